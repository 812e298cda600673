// The award rules' tables: dedication's games and adjustments, the MVP walks, goalie scores that win nothing,
// the defence slots' missing places, and the leaderboards' minimum games and orders.
#include "world/leagues/league_test_helpers.h"

#include "foundation/trace_log.h"
#include "world/club_members.h"
#include "world/leagues/award.h"
#include "world/leagues/award_rules.h"
#include "world/leagues/league.h"
#include "world/leagues/league_leaders.h"
#include "world/leagues/season_players.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace rkv_test;

namespace {

TEST(AwardRules, DedicationNeedsThreeQuartersOfTheGames)
{
    const struct { int games, needed; } cases[] = {{82, 61}, {60, 45}, {10, 7}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(award_rules::DedicationGamesNeeded(c.games), c.needed) << c.games;
}

TEST(AwardRules, DedicationCountsLongInjuriesOfTheWindowAndAPastWinOnce)
{
    // Calendar year 2021: the window is January-June 2020 and July-December 2019.
    const struct { int days, year, month, bonus; } cases[] = {
        {61, 2020, 6, 20}, {60, 2020, 6, 0}, {90, 2020, 7, 0}, {90, 2019, 7, 20}, {90, 2019, 6, 0}, {90, 2021, 1, 0}};
    for (const auto& c : cases) {
        CPlayer player;
        player.InjuryHistory = {1, c.days, c.year, c.month, 1};
        player.InjuryHistoryCount = 1;
        EXPECT_EQ(award_rules::DedicationInjuryBonus(player, 2021), c.bonus) << c.days << " days " << c.year << "-" << c.month;
    }
    CPlayer twice;
    twice.InjuryHistory = {1, 70, 2020, 2, 1, 2, 80, 2019, 11, 3};
    twice.InjuryHistoryCount = 2;
    EXPECT_EQ(award_rules::DedicationInjuryBonus(twice, 2021), 40);

    Award award;
    award.AddWinner(2017, 7);
    award.AddWinner(2018, 7);
    award.AddWinner(2019, 8);
    EXPECT_EQ(award_rules::PastWinnerPenalty(award, 7), 40) << "two wins cost 40 once";
    EXPECT_EQ(award_rules::PastWinnerPenalty(award, 9), 0);
}

TEST(AwardRules, MvpWalksStopAtThreeForwardsAndTwoDefencemen)
{
    const struct { const char* order; bool tournament; int taken; } cases[] = {
        {"FFFDFD", false, 6}, {"FFFDFD", true, 6}, {"FFFFDDFD", false, 6}, {"FFFFDDFD", true, 8},
        {"DDFFF", false, 5}, {"FF", false, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(award_rules::CountMvpSkaterPicks(QString::fromLatin1(c.order), c.tournament), c.taken)
            << c.order << (c.tournament ? " tournament" : " playoffs");
}

// A goalie's national-team line of the tournament with the key.
void addTournamentGoalieLine(CPlayer& player, int32_t year, int32_t key, uint16_t games, uint16_t wins)
{
    auto* line = new GoalieSeasonLine;
    line->year = uint16_t(year);
    line->gameKind = 10;
    line->competitionId = key;
    line->leagueId = 9999;
    line->gamesPlayed = games;
    line->wins = wins;
    line->goalsAgainst = 12;
    line->timePlayed = games * 3600;
    player.GoalieSeasonLines.append(line);
}

TEST(AwardRules, ATournamentGoalieScoringZeroOrLessWinsNothing)
{
    LeagueWorld world;
    CTournament tournament;
    tournament.m_iKey = 3;
    Award award;
    award.m_nType = AWARDS_TYPE_TOURNAMENT_BEST_GOALIE;
    CPlayer* weak = world.addPlayer();
    weak->Position = POSITION_GOALIE;
    weak->Ability = 0.0;
    addTournamentGoalieLine(*weak, world.state.current_year, 3, 3, 0);
    computeAwardWinners(&award, nullptr, &tournament);
    EXPECT_EQ(award.m_iWinnerRows, 0) << "a score of 0 or less wins nothing";

    CPlayer* good = world.addPlayer();
    good->Position = POSITION_GOALIE;
    good->Ability = 6.0;
    addTournamentGoalieLine(*good, world.state.current_year, 3, 3, 2);
    CPlayer* once = world.addPlayer();  // one game is too few
    once->Position = POSITION_GOALIE;
    once->Ability = 9.0;
    addTournamentGoalieLine(*once, world.state.current_year, 3, 1, 1);
    computeAwardWinners(&award, nullptr, &tournament);
    ASSERT_EQ(award.m_iWinnerRows, 1);
    EXPECT_EQ(award.GetWinnerValue(0, 2), good->GetId());
    computeAwardWinners(&award, nullptr, &tournament);
    EXPECT_EQ(award.m_iWinnerRows, 1) << "once a season";
}

TEST(AwardRules, DefenceSlotsTraceEachMissingPlace)
{
    const struct { int defencemen; uint16_t type; int recorded; int traced; } cases[] = {
        {3, AWARDS_TYPE_POSTSEASON_ALLSTAR_DEF_2, 1, 1}, {2, AWARDS_TYPE_POSTSEASON_ALLSTAR_DEF_2, 0, 2},
        {4, AWARDS_TYPE_POSTSEASON_ALLSTAR_DEF_2, 2, 0}, {1, AWARDS_TYPE_POSTSEASON_ALLSTAR_DEF_1, 1, 1}};
    for (const auto& c : cases) {
        LeagueWorld world;
        CLeague* league = world.addLeague(20);
        CTeam* club = world.addTeam(league->m_iId);
        for (int i = 0; i < c.defencemen; ++i) {
            CPlayer* p = world.addPlayer(club->id);
            p->Position = POSITION_LEFT_DEFENCE;
            auto* line = new SkaterSeasonLine;
            line->year = uint16_t(world.state.current_year);
            line->leagueId = uint16_t(league->m_iId);
            line->gameKind = 1;
            line->gamesPlayed = 10;
            p->SkaterSeasonLines.append(line);
        }
        Award award;
        award.m_nType = c.type;
        const bool tracing = g_trace_mode;
        g_trace_mode = true;
        const int before = pendingTraceLineCount();
        computeAwardWinners(&award, league, nullptr);
        const int traced = pendingTraceLineCount() - before;
        g_trace_mode = tracing;
        EXPECT_EQ(award.m_iWinnerRows, c.recorded) << c.defencemen << " defencemen, kind " << c.type;
        EXPECT_EQ(traced, c.traced) << c.defencemen << " defencemen, kind " << c.type;
    }
}

// A regular season's goalie line in the league, a good one: wins and shutouts, few goals against.
void addLeagueGoalieLine(CPlayer& player, int32_t year, int32_t leagueId, uint16_t wins)
{
    auto* line = new GoalieSeasonLine;
    line->year = uint16_t(year);
    line->gameKind = 1;
    line->competitionId = -1;
    line->leagueId = uint16_t(leagueId);
    line->gamesPlayed = 40;
    line->wins = wins;
    line->shutouts = 3;
    line->goalsAgainst = 80;
    line->shotsAgainst = 1200;
    line->timePlayed = 40 * 3600;
    player.GoalieSeasonLines.append(line);
}

// Short of three candidates the finalists are the ones there are: two goalies give two rows and the trace of the
// missing place; the letter needs all three. A goalie who turns up later changes nothing that season.
TEST(AwardRules, TwoGoaliesAreTwoFinalistsAndTheMissingPlaceIsTraced)
{
    LeagueWorld world;
    CLeague* league = world.addLeague(20);
    CTeam* club = world.addTeam(league->m_iId);
    const int32_t year = world.state.current_year;
    QList<CPlayer*> goalies;
    for (int i = 0; i < 2; ++i) {
        CPlayer* goalie = world.addPlayer(club->id);
        goalie->Position = POSITION_GOALIE;
        goalie->Ability = 5.0 + i;
        addLeagueGoalieLine(*goalie, year, league->m_iId, uint16_t(20 + 5 * i));
        goalies.append(goalie);
    }
    Award award;
    award.m_nType = AWARDS_TYPE_BEST_GOALIE;
    const bool tracing = g_trace_mode;
    g_trace_mode = true;
    const int before = pendingTraceLineCount();
    computeAwardNominees(&award, league);
    const int traced = pendingTraceLineCount() - before;
    ASSERT_EQ(award.m_iNomineeRows, 2);
    EXPECT_EQ(award.GetNomineeValue(0, 2), goalies.at(1)->GetId()) << "the better goalie first";
    EXPECT_EQ(award.GetNomineeValue(1, 2), goalies.at(0)->GetId());
    EXPECT_EQ(award.GetNomineeValue(0, 1), year);
    EXPECT_EQ(traced, 1) << "the missing finalist is traced once";

    CPlayer* late = world.addPlayer(club->id);
    late->Position = POSITION_GOALIE;
    late->Ability = 9.0;
    addLeagueGoalieLine(*late, year, league->m_iId, 30);
    computeAwardNominees(&award, league);
    g_trace_mode = tracing;
    EXPECT_EQ(award.m_iNomineeRows, 2) << "a season's finalists are named once";
}

TEST(Leaderboards, MinimumGamesFromThePlayedGamesPerTeam)
{
    const struct { int played, teams, minimum; } cases[] = {
        {41, 20, 0}, {600, 20, 10}, {620, 20, 25}, {0, 20, 0}, {90, 10, 3}, {12, 0, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(leaders::MinimumGames(c.played, c.teams), c.minimum) << c.played << " games, " << c.teams << " teams";
}

TEST(Leaderboards, PointsTiesGoByGoalsThenFewerGamesThenNameAndId)
{
    LeagueWorld world;
    const struct { uint16_t points, goals, games; } rows[] = {{50, 20, 70}, {50, 25, 80}, {50, 20, 60}, {60, 1, 82}, {50, 20, 60}};
    QList<CPlayer*> list;
    for (const auto& r : rows) {
        CPlayer* p = world.addPlayer();
        p->EditSkaterTotals().Points = r.points;
        p->EditSkaterTotals().Goals = r.goals;
        p->EditSkaterTotals().GamesPlayed = r.games;
        list.prepend(p);  // the list's own order must not matter
    }
    leaders::SortByCode(list, 521);
    QList<int32_t> ids;
    for (const CPlayer* p : list)
        ids << p->GetId();
    EXPECT_EQ(ids, (QList<int32_t>{3, 1, 2, 4, 0}));
}

TEST(Leaderboards, GoalsAgainstAverageLowestFirstSavePercentageHighestFirst)
{
    LeagueWorld world;
    QList<CPlayer*> list;
    for (double gaa : {3.1, 2.2, 2.9}) {
        CPlayer* p = world.addPlayer();
        p->EditGoalieTotals().GoalsAgainstAverage = gaa;
        p->EditGoalieTotals().SavePercentage = 1.0 - gaa / 10.0;
        list.append(p);
    }
    leaders::SortByCode(list, 613);
    EXPECT_EQ(list.at(0)->GetId(), 1);
    EXPECT_EQ(list.at(2)->GetId(), 0);
    leaders::SortByCode(list, 614);
    EXPECT_EQ(list.at(0)->GetId(), 1);
    EXPECT_EQ(list.at(2)->GetId(), 0);
}

TEST(Leaderboards, SeasonBoardOfALeagueCountsPlayersPastTheMinimum)
{
    LeagueWorld world;
    CLeague* league = world.addLeague(20);
    CTeam* club = world.addTeam(league->m_iId);
    const struct { uint16_t games, goals; } rows[] = {{3, 1}, {5, 4}, {0, 0}};
    for (const auto& r : rows) {
        CPlayer* p = world.addPlayer(club->id);
        p->Position = POSITION_CENTRE;
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(world.state.current_year);
        line->leagueId = uint16_t(league->m_iId);
        line->gameKind = 1;
        line->gamesPlayed = r.games;
        line->goals = r.goals;
        p->SkaterSeasonLines.append(line);
    }
    QList<CPlayer*> board;
    league->GetSeasonLeaders(board, 518, 0, false);  // no game played: minimum 0, more than 0 games
    ASSERT_EQ(board.size(), 2);
    EXPECT_EQ(board.at(0)->GetId(), 1);
    EXPECT_EQ(board.at(1)->GetId(), 0);
}

// Who played in a league's season, read through the award scope: the same players as the walk over the world list
// for each league, kept while the scope lives (for the awards of one day) and read afresh after it, so a player who
// played his first game in the league since is among them; a year's change reads the new season's players.
TEST(AwardRules, ThePlayersOfALeaguesSeasonAreThoseAWalkFindsInAndOutOfTheAwardScope)
{
    LeagueWorld world;
    CLeague* first = world.addLeague(20);
    CLeague* second = world.addLeague(20);
    CTeam* club = world.addTeam(first->m_iId);
    const auto playIn = [&](CPlayer* p, const CLeague* league, int32_t year) {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(year);
        line->leagueId = uint16_t(league->m_iId);
        line->gameKind = 1;
        line->gamesPlayed = 1;
        p->SkaterSeasonLines.append(line);
    };
    const int32_t year = world.state.current_year;
    CPlayer* a = world.addPlayer(club->id);
    CPlayer* b = world.addPlayer(club->id);
    CPlayer* c = world.addPlayer(club->id);
    playIn(a, first, year);
    playIn(b, second, year);
    playIn(c, first, year - 1);  // last season's line only
    const auto byWalk = [&](const CLeague* league) {
        QList<CPlayer*> players;
        for (CPlayer* p : qAsConst(g_PlayerList))
            if (p && p->PlayedInLeagueSeason(league->m_iId, world.state.current_year))
                players << p;
        return players;
    };
    {
        const AwardSeasonPlayersScope scope;
        EXPECT_EQ(award_rules::PlayersOfLeagueSeason(*first), byWalk(first));
        EXPECT_EQ(award_rules::PlayersOfLeagueSeason(*second), byWalk(second));
        EXPECT_EQ(award_rules::PlayersOfLeagueSeason(*first), (QList<CPlayer*>{a}));
    }
    playIn(c, first, year);  // his first game of the season, after the scope
    EXPECT_EQ(award_rules::PlayersOfLeagueSeason(*first), byWalk(first));
    EXPECT_EQ(award_rules::PlayersOfLeagueSeason(*first), (QList<CPlayer*>{a, c}));
    {
        const AwardSeasonPlayersScope scope;
        EXPECT_EQ(award_rules::PlayersOfLeagueSeason(*first), byWalk(first));
        world.state.current_year = year + 1;  // another season's players are read for it, not the kept ones
        EXPECT_EQ(award_rules::PlayersOfLeagueSeason(*first), byWalk(first));
        EXPECT_TRUE(award_rules::PlayersOfLeagueSeason(*first).isEmpty());
    }
    world.state.current_year = year;
}

// Who played in a league's season, read past what earlier walks learnt of the careers' earlier seasons: the same
// players as the walk over every line, through lines appended after the earlier ones (of any year, a null line
// among them), a list cut and refilled in place, a record's dropped lines, a place given another player, and the
// year moving on; the players' order is the list's, goalies' lines counting as skaters' do.
TEST(AwardRules, ThePlayersOfALeaguesSeasonReadPastEarlierSeasonsAreThoseOfTheWholeWalk)
{
    LeagueWorld world;
    CLeague* first = world.addLeague(20);
    CLeague* second = world.addLeague(20);
    CTeam* club = world.addTeam(first->m_iId);
    const int32_t year = world.state.current_year;
    const auto skaterLine = [](CPlayer* p, const CLeague* league, int32_t season) {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(season);
        line->leagueId = uint16_t(league->m_iId);
        p->SkaterSeasonLines.append(line);
    };
    const auto goalieLine = [](CPlayer* p, const CLeague* league, int32_t season) {
        auto* line = new GoalieSeasonLine;
        line->year = uint16_t(season);
        line->leagueId = uint16_t(league->m_iId);
        p->GoalieSeasonLines.append(line);
    };
    std::vector<CPlayer*> players;
    for (int i = 0; i < 6; ++i) {
        CPlayer* p = world.addPlayer(club->id);
        for (int season = year - 8; season < year; ++season)  // careers of earlier seasons in both leagues
            skaterLine(p, season % 2 ? first : second, season);
        players.push_back(p);
    }
    const auto byWalk = [](const CLeague* league, int32_t season) {
        QList<CPlayer*> out;
        for (CPlayer* p : qAsConst(g_PlayerList))
            if (p && p->PlayedInLeagueSeason(league->m_iId, season))
                out << p;
        return out;
    };
    // The season asked stays the same from one step to the next, so each step reads past what the last one learnt.
    const auto same = [&](const char* step) {
        for (const CLeague* league : {first, second})
            EXPECT_EQ(playersOfLeagueSeason(league->m_iId, year), byWalk(league, year))
                << step << ", league " << league->m_iId;
    };
    same("careers of earlier seasons only");
    skaterLine(players[0], first, year);
    goalieLine(players[1], second, year);
    same("two played this season");
    EXPECT_EQ(playersOfLeagueSeason(first->m_iId, year), (QList<CPlayer*>{players[0]}));
    // After the earlier seasons the walks passed over: a line of an earlier season, a null line, another line of an
    // earlier season, then this one's.
    skaterLine(players[2], second, year - 3);
    players[2]->SkaterSeasonLines.append(nullptr);
    skaterLine(players[2], second, year - 2);
    skaterLine(players[2], first, year);
    same("lines appended past the earlier ones");
    // The null line filled in place with one of this season.
    const int hole = players[2]->SkaterSeasonLines.indexOf(nullptr);
    ASSERT_GE(hole, 0);
    players[2]->SkaterSeasonLines[hole] = new SkaterSeasonLine;
    players[2]->SkaterSeasonLines[hole]->year = uint16_t(year);
    players[2]->SkaterSeasonLines[hole]->leagueId = uint16_t(second->m_iId);
    same("a null line filled in");
    // A list cut back and refilled in place: its first line is another.
    qDeleteAll(players[3]->SkaterSeasonLines);
    players[3]->SkaterSeasonLines.clear();
    skaterLine(players[3], first, year);
    same("a list made anew");
    // A record's lines dropped for another player of his place; then the place given another record.
    // The new player's lines lie where the dropped ones lay, one of them of this season.
    CPlayer* moved = players[4];
    const QList<SkaterSeasonLine*> reused = moved->SkaterSeasonLines;
    moved->SkaterSeasonLines.clear();
    notePlayerLinesDropped(*moved);
    reused[3]->year = uint16_t(year);
    reused[3]->leagueId = uint16_t(first->m_iId);
    moved->SkaterSeasonLines = reused;
    goalieLine(moved, second, year);
    same("lines dropped");
    CPlayer* newcomer = world.addPlayer(club->id);
    skaterLine(newcomer, first, year);
    std::swap(g_PlayerList[moved->id], g_PlayerList[newcomer->id]);
    notePlayerPlaceReplaced();
    same("places swapped");
    std::swap(g_PlayerList[moved->id], g_PlayerList[newcomer->id]);
    notePlayerPlaceReplaced();
    for (const CLeague* league : {first, second})
        for (const int32_t season : {year - 1, 0, year})
            EXPECT_EQ(playersOfLeagueSeason(league->m_iId, season), byWalk(league, season))
                << "league " << league->m_iId << ", season " << season;
    world.state.current_year = year + 1;  // the next season: nobody yet
    for (const CLeague* league : {first, second})
        EXPECT_TRUE(playersOfLeagueSeason(league->m_iId, year + 1).isEmpty());
    skaterLine(players[5], second, year + 1);
    EXPECT_EQ(playersOfLeagueSeason(second->m_iId, year + 1), (QList<CPlayer*>{players[5]}));
    same("the next season");
    world.state.current_year = year;
}

// A record whose lines are dropped (cleared for reuse) forgets its kept answer: a line made later for its new player
// may lie where a dropped one lay, which the kept answer's check by address cannot tell from the old line.
TEST(PlayedInLeague, DroppedLinesTakeTheKeptAnswerWithThem)
{
    CPlayer player;
    auto* line = new SkaterSeasonLine;
    line->leagueId = 1;
    player.SkaterSeasonLines.append(line);
    ASSERT_TRUE(player.HasPlayedInLeague(1));
    // The lines are dropped, and the new player's first line lies where the old one did.
    player.SkaterSeasonLines.clear();
    notePlayerLinesDropped(player);
    line->leagueId = 2;
    player.SkaterSeasonLines.append(line);
    EXPECT_FALSE(player.HasPlayedInLeague(1));
    EXPECT_FALSE(player.HasSeasonLineInLeague(1, 0));
    EXPECT_TRUE(player.HasSeasonLineInLeague(2, 0));
    qDeleteAll(player.SkaterSeasonLines);
    player.SkaterSeasonLines.clear();
}

// Whether a player has played in a league, as it is kept from one question to the next: after each way his
// season lines change (appended, put between others, taken from the front, replaced at the end, cleared), the
// answer for the league asked again and again, and for leagues asked in turn, is the walk over every line's.
TEST(PlayedInLeague, TheKeptAnswerIsTheWalksAfterEachChangeOfTheLines)
{
    const auto skaterLine = [](int32_t league) {
        auto* line = new SkaterSeasonLine;
        line->leagueId = uint16_t(league);
        return line;
    };
    const auto goalieLine = [](int32_t league) {
        auto* line = new GoalieSeasonLine;
        line->leagueId = uint16_t(league);
        return line;
    };
    const std::function<void(CPlayer&)> changes[] = {
        [](CPlayer&) {},
        [&](CPlayer& p) { p.SkaterSeasonLines.append(skaterLine(1)); },
        [&](CPlayer& p) { p.SkaterSeasonLines.append(skaterLine(2)); },
        [&](CPlayer& p) { p.GoalieSeasonLines.append(goalieLine(3)); },
        [&](CPlayer& p) { p.SkaterSeasonLines.append(skaterLine(2)); },
        [](CPlayer& p) { delete p.SkaterSeasonLines.takeFirst(); },  // his only line of league 1
        [&](CPlayer& p) { p.SkaterSeasonLines.insert(1, skaterLine(1)); },  // a line put between two others
        [&](CPlayer& p) {  // the last line replaced by one of another league
            delete p.SkaterSeasonLines.takeLast();
            p.SkaterSeasonLines.append(skaterLine(3));
        },
        [](CPlayer& p) { p.SkaterSeasonLines.append(nullptr); },
        [](CPlayer& p) {
            qDeleteAll(p.SkaterSeasonLines);
            p.SkaterSeasonLines.clear();
        },
        [](CPlayer& p) {
            qDeleteAll(p.GoalieSeasonLines);
            p.GoalieSeasonLines.clear();
        },
        [&](CPlayer& p) { p.GoalieSeasonLines.append(goalieLine(1)); },
    };
    for (const std::vector<int32_t>& asked : {std::vector<int32_t>{1}, {2}, {3}, {1, 2, 3}, {3, 3, 1}}) {
        CPlayer player;
        int step = 0;
        for (const auto& change : changes) {
            SCOPED_TRACE(step++);
            change(player);
            for (const int32_t league : asked) {
                EXPECT_EQ(player.HasPlayedInLeague(league), player.PlayedInLeagueSeason(league, 0)) << league;
                EXPECT_EQ(player.HasSeasonLineInLeague(league, 0), player.PlayedInLeagueSeason(league, 0)) << league;
            }
        }
        qDeleteAll(player.SkaterSeasonLines);
        player.SkaterSeasonLines.clear();
        qDeleteAll(player.GoalieSeasonLines);
        player.GoalieSeasonLines.clear();
    }
}

}  // namespace
