// League queries: schedule, trading block, tournaments and standings wiring, draft values, money, counts, foreigners.
#include "world/leagues/league_test_helpers.h"

#include "foundation/trace_log.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/nation.h"
#include "world/players/player_ratings.h"
#include "world/region.h"
#include "world/tournaments/tournament.h"

#include "support/mini_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <algorithm>
#include <vector>

namespace {

// Fixture for questions put to one league. A test fills the league with games, teams and
// tournaments through the helpers and compares the answers with values worked out by hand. The
// helpers allocate with new and leave the objects in the league's or the global lists, and the
// destructor frees them from there. The world's first league has id 0, which is why teams are also
// added with a plain 0.
class LeagueQueriesTest : public ::testing::Test
{
protected:
    ~LeagueQueriesTest() override
    {
        // The games go before the tournament that lists them, since they can only be reached
        // through it. All of this runs while `world` still exists, because members are destroyed
        // after the destructor's body.
        for (CTournament* tournament : g_TournamentList) {
            qDeleteAll(tournament->m_lGames);
            tournament->m_lGames.clear();
        }
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        for (CLeague* each : g_LeagueList) {
            qDeleteAll(each->m_lGames);
            each->m_lGames.clear();
            qDeleteAll(each->m_lAllStarGames);
            each->m_lAllStarGames.clear();
        }
    }

    // Appends a game whose id equals its index, the rule RemoveGame has to restore. Home and away
    // are bare ids: the default 0 and 1 need no such teams in the world as long as the test looks
    // only at dates and counts.
    Game* addGame(uint16_t type, const QDate& date, bool played = false, uint16_t home = 0, uint16_t away = 1)
    {
        auto* game = new Game;
        game->m_nType = type;
        game->m_Date = date;
        game->m_bPlayed = played;
        game->m_nHomeTeamId = home;
        game->m_nAwayTeamId = away;
        game->m_iId = league->m_lGames.size();
        league->m_lGames.append(game);
        return game;
    }

    // The list position decides which tournament is found first, so the order of the calls matters
    // in tests with several of them. Tests may delete and clear the list themselves between cases.
    CTournament* addTournament(int32_t type, int32_t leagueId)
    {
        auto* tournament = new CTournament;
        tournament->m_iId = g_TournamentList.size();
        tournament->m_iType = type;
        tournament->m_iLeagueId = leagueId;
        g_TournamentList.append(tournament);
        return tournament;
    }

    QList<CTeam*> addTeams(int count)
    {
        QList<CTeam*> teams;
        for (int i = 0; i < count; ++i)
            teams.append(world.addTeam(league->m_iId));
        return teams;
    }

    rkv_test::LeagueWorld world;  // today 15 January 2020
    // Must be declared after `world`: members are initialised in the order of declaration, and
    // this initialiser already calls it.
    CLeague* league = world.addLeague();
};

// ---- Schedule

TEST_F(LeagueQueriesTest, SeasonDatesWithoutRegularSeasonGamesUseTheSentinels)
{
    addGame(GAME_PRESEASON, QDate(2019, 9, 20));
    // Without a regular-season game the start lies far in the future and the end far in the past,
    // so the start is later than the end. Callers doing date arithmetic have to expect this pair.
    EXPECT_EQ(league->GetRegularSeasonStart(), QDate(2999, 1, 1));
    EXPECT_EQ(league->GetRegularSeasonEnd(), QDate(1900, 1, 1));
    EXPECT_EQ(league->GetSeasonEndDate(), QDate(1900, 1, 1));
    EXPECT_TRUE(league->HasPreseasonGames());
    // No games to divide by: the progress is a plain 0 and not the result of a division by zero.
    EXPECT_EQ(league->GetRegularSeasonProgress(), 0.0);
}

TEST_F(LeagueQueriesTest, SeasonDatesAndProgressFollowTheRegularSeasonGames)
{
    addGame(GAME_PRESEASON, QDate(2019, 9, 1), true);
    // 40 games four days apart, the first ten played. The last falls 39 x 4 = 156 days after 1
    // October 2019, on 5 March 2020. The played preseason game before them and the playoff game
    // after them must change neither the dates nor the share.
    for (int i = 0; i < 40; ++i)
        addGame(GAME_REGULAR_SEASON, QDate(2019, 10, 1).addDays(i * 4), i < 10);
    addGame(GAME_PLAYOFFS, QDate(2020, 6, 1));
    EXPECT_EQ(league->GetRegularSeasonStart(), QDate(2019, 10, 1));
    EXPECT_EQ(league->GetRegularSeasonEnd(), QDate(2019, 10, 1).addDays(156));
    // A percentage and not a fraction: 10 of 40 games are 25.0.
    EXPECT_DOUBLE_EQ(league->GetRegularSeasonProgress(), 25.0);
    EXPECT_EQ(league->GetRegularSeasonLength(), 156);
    // From 15 January to 5 March 2020 it is 50 days with the leap day; one is taken off, so the
    // answer is 49.
    EXPECT_EQ(league->GetDaysLeftInRegularSeason(), int(QDate(2020, 1, 15).daysTo(QDate(2020, 3, 5))) - 1);
}

TEST_F(LeagueQueriesTest, RemoveGameRenumbersTheGamesBehindIt)
{
    for (int i = 0; i < 10; ++i)
        addGame(GAME_REGULAR_SEASON, QDate(2019, 10, 1).addDays(i));
    Game* removed = league->m_lGames.at(3);
    // RemoveGame only takes the game out of the list and does not delete it, so the pointer is
    // fetched first and freed by the test. The games behind move up by one and their ids with
    // them: the old game 4 becomes game 3.
    league->RemoveGame(3);
    delete removed;
    ASSERT_EQ(league->GetGameCount(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(league->GetGame(i)->m_iId, i);
    // An index outside 0 to 8 is ignored. After the first removal, 9 is exactly the size and so
    // the nearest invalid index.
    league->RemoveGame(9);   // past the end
    league->RemoveGame(-1);  // before the start
    EXPECT_EQ(league->GetGameCount(), 9);
}

TEST_F(LeagueQueriesTest, TodaysGameIsTheFirstUnplayedGameOfTheTeamToday)
{
    addGame(GAME_REGULAR_SEASON, QDate(2020, 1, 15), true, 2, 3);
    addGame(GAME_REGULAR_SEASON, QDate(2020, 1, 16), false, 2, 3);
    // The two games before it must be passed over, one because it is already played and the other
    // because it is tomorrow. Home and away are swapped here, so both sides have to be searched.
    Game* today = addGame(GAME_REGULAR_SEASON, QDate(2020, 1, 15), false, 3, 2);
    EXPECT_EQ(league->GetTodaysGame(2), today);
    EXPECT_EQ(league->GetTodaysGame(3), today);
    EXPECT_EQ(league->GetTodaysGame(4), nullptr);
    EXPECT_TRUE(league->IsGameToday(2));
    EXPECT_FALSE(league->IsGameToday(1));
}

TEST_F(LeagueQueriesTest, AllStarGameOfAnEarlierYearIsNotCurrent)
{
    EXPECT_EQ(league->GetCurrentAllStarGame(), nullptr);
    auto* old = new Game;
    old->m_Date = QDate(2019, 1, 25);
    league->m_lAllStarGames.append(old);
    EXPECT_EQ(league->GetCurrentAllStarGame(), nullptr);
    auto* current = new Game;
    // The date lies ten days after today and still counts: the year decides, not whether the game
    // has been played.
    current->m_Date = QDate(2020, 1, 25);
    league->m_lAllStarGames.append(current);
    EXPECT_EQ(league->GetCurrentAllStarGame(), current);
}

TEST_F(LeagueQueriesTest, DivisionAndConferenceGamesCountTheReferenceTeamsOpponents)
{
    league->SetConferenceName(0, QStringLiteral("East"));
    league->SetDivisionName(0, QStringLiteral("North"));
    league->SetDivisionName(1, QStringLiteral("South"));
    QList<CTeam*> teams = addTeams(4);
    // Seen from team 0: team 1 shares conference and division, team 2 only the conference, and
    // team 3 neither. Each kind of opponent therefore lands in a different count.
    teams[0]->conferenceIndex = teams[1]->conferenceIndex = teams[2]->conferenceIndex = 0;
    teams[0]->divisionIndex = teams[1]->divisionIndex = 0;
    teams[2]->divisionIndex = 1;
    teams[3]->conferenceIndex = 1;
    teams[3]->divisionIndex = 4;
    addGame(GAME_PRESEASON, QDate(2019, 9, 1), false, 3, 0);  // not a regular-season game
    addGame(GAME_REGULAR_SEASON, QDate(2019, 10, 1), false, 0, 1);  // reference team 0
    addGame(GAME_REGULAR_SEASON, QDate(2019, 10, 2), false, 1, 0);
    addGame(GAME_REGULAR_SEASON, QDate(2019, 10, 3), false, 0, 2);
    addGame(GAME_REGULAR_SEASON, QDate(2019, 10, 4), false, 3, 0);
    addGame(GAME_REGULAR_SEASON, QDate(2019, 10, 5), false, 1, 2);  // without the reference team
    league->CountDivisionGames();
    league->CountConferenceGames();
    // The two meetings with team 1 are division games. The one with team 2 is the only conference
    // game, so division games are not counted there a second time. Team 3, the preseason game and
    // the game between teams 1 and 2 add nothing.
    EXPECT_EQ(league->m_nDivisionGames, 2);
    EXPECT_EQ(league->m_nConferenceGames, 1);

    // With no division names the league has no divisions, even though the teams keep their
    // divisionIndex, and the count falls back to 0.
    league->SetDivisionName(0, QString());
    league->SetDivisionName(1, QString());
    league->CountDivisionGames();
    EXPECT_EQ(league->m_nDivisionGames, 0);
}

// ---- Trading block

TEST_F(LeagueQueriesTest, TradingBlockKeepsOneEntryPerPlayer)
{
    CTeam* computer = world.addTeam(0);
    CTeam* human = world.addTeam(0);
    human->humanTeam = true;
    CPlayer* first = world.addPlayer(computer->id);
    CPlayer* second = world.addPlayer(computer->id);
    CPlayer* teamless = world.addPlayer(-1);
    // Five calls leave three entries: the repeated player is kept once and null is ignored, but a
    // player without a team is accepted.
    league->AddFromTradingBlock(first);
    league->AddFromTradingBlock(first);
    league->AddFromTradingBlock(nullptr);
    league->AddFromTradingBlock(teamless);
    league->AddFromTradingBlock(second);
    ASSERT_EQ(league->m_lTradingBlock.size(), 3);
    EXPECT_FALSE(league->HasHumanOnTradingBlock());
    // The player stays on the block and only his club changes. The answer changes with it, so it
    // is worked out from the current teams at each call and not stored when he is added.
    second->teamId = human->id;
    EXPECT_TRUE(league->HasHumanOnTradingBlock());
    league->RemoveFromTradingBlock(first);
    league->RemoveFromTradingBlock(nullptr);
    EXPECT_EQ(league->m_lTradingBlock, (QList<CPlayer*>{teamless, second}));
}

// ---- Tournaments and the standings

TEST_F(LeagueQueriesTest, PlayoffTournamentIsTheFirstRunningPlayoffOfTheLeague)
{
    // Each tournament before the real playoffs fails for one reason: another league, another type,
    // archived, or not held. Only when one passes all four tests does the league have a playoff.
    CTournament* other = addTournament(1, 5);
    CTournament* relegation = addTournament(25, league->m_iId);
    CTournament* archived = addTournament(1, league->m_iId);
    archived->m_bArchived = true;
    CTournament* notHeld = addTournament(1, league->m_iId);
    notHeld->m_bNotHeld = true;
    EXPECT_EQ(league->GetPlayoffTournament(), nullptr);
    CTournament* playoffs = addTournament(2, league->m_iId);
    EXPECT_EQ(league->GetPlayoffTournament(), playoffs);
    EXPECT_EQ(league->GetRelegationTournament(), relegation);
    EXPECT_EQ(league->GetPromotionTournament(), nullptr);
    // One tournament can serve two leagues: the relegation of the league in m_iLeagueId and the
    // promotion of the one in m_iSecondLeagueId. Here both name the same league, so both queries
    // find it.
    relegation->m_iSecondLeagueId = league->m_iId;
    EXPECT_EQ(league->GetPromotionTournament(), relegation);
    Q_UNUSED(other);
}

TEST_F(LeagueQueriesTest, SeasonEndDateFollowsTheRunningPlayoffs)
{
    addGame(GAME_REGULAR_SEASON, QDate(2020, 4, 1));
    CTournament* playoffs = addTournament(2, league->m_iId);
    playoffs->m_dateStart = QDate(2020, 4, 10);
    // The length is asked from the tournament itself, so the test fixes only the rule, start plus
    // duration, and not how long a format lasts.
    const int days = playoffs->GetDurationDays();
    EXPECT_EQ(league->GetSeasonEndDate(), QDate(2020, 4, 10).addDays(days));
}

// A league of two divisions with two teams each, points 40, 30, 20, 10; teams 0 and 2 in division 0.
class PlayoffStandingsTest : public LeagueQueriesTest
{
protected:
    PlayoffStandingsTest()
    {
        league->SetConferenceName(0, QStringLiteral("Only"));
        league->SetDivisionName(0, QStringLiteral("North"));
        league->SetDivisionName(1, QStringLiteral("South"));
        teams = addTeams(4);
        const uint16_t points[] = {40, 30, 20, 10};
        const int32_t divisions[] = {0, 1, 0, 1};
        for (int i = 0; i < 4; ++i) {
            teams[i]->conferenceIndex = 0;
            teams[i]->divisionIndex = divisions[i];
            teams[i]->currentStatLine.points = points[i];
        }
    }
    // Reads the positions in the order the teams were created and not in table order, so entry 0
    // belongs to the team with 40 points and entry 3 to the one with 10.
    std::vector<uint16_t> positions() const
    {
        std::vector<uint16_t> out;
        for (const CTeam* team : teams)
            out.push_back(team->GetStandingsPosition());
        return out;
    }
    QList<CTeam*> teams;
};

TEST_F(PlayoffStandingsTest, GetStandingsSeedsByThePlayoffTournament)
{
    struct Case {
        const char* name;
        int32_t type;  // -1: no playoff tournament
        uint16_t seeding;
        std::vector<uint16_t> expected;
    };
    // Teams 0 and 1 lead their divisions with 40 and 30 points, so putting leaders first gives the
    // same order as points alone. The cases differ in numbering: with mode 0 the second leader
    // gets 3, the others 4 and 5, and position 2 stays unused.
    const Case cases[] = {
        {"no playoffs: division leaders first", -1, 0, {1, 2, 3, 4}},
        {"seeding mode 0", 2, 0, {1, 3, 4, 5}},
        {"seeding mode 1", 2, 1, {1, 2, 3, 4}},
        {"type 0 numbers plainly whatever the mode", 0, 0, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts without tournaments; a playoff left from the previous one would be
        // found first and decide the seeding.
        for (CTournament* tournament : g_TournamentList)
            delete tournament;
        g_TournamentList.clear();
        if (c.type >= 0)
            addTournament(c.type, league->m_iId)->m_iCarriedSetting2 = c.seeding;
        QList<CTeam*> list;
        league->GetStandings(list, -1, -1);
        EXPECT_EQ(positions(), c.expected);
        EXPECT_EQ(list.size(), 4);
    }
}

TEST_F(PlayoffStandingsTest, RunningTypeZeroPlayoffNumbersPlainlyInCalculateStandings)
{
    // Without a playoff this method leaves position 2 unused, while GetStandings in the test above
    // numbers 1 to 4 in the same situation. Code that mixes the two must not expect equal
    // positions.
    league->CalculateStandings(-1, -1, 0, false);
    EXPECT_EQ(positions(), (std::vector<uint16_t>{1, 3, 4, 5}));
    CTournament* playoffs = addTournament(0, league->m_iId);
    league->CalculateStandings(-1, -1, 0, false);
    // Of the running playoffs only the type matters here: type 0 closes the gap and numbers 1 to
    // 4. Archiving it brings the gap back at the next call.
    EXPECT_EQ(positions(), (std::vector<uint16_t>{1, 2, 3, 4}));
    playoffs->m_bArchived = true;  // set aside: no longer the league's playoff
    league->CalculateStandings(-1, -1, 0, false);
    EXPECT_EQ(positions(), (std::vector<uint16_t>{1, 3, 4, 5}));
}

TEST_F(LeagueQueriesTest, ChampionTeamComesFromThePlayoffsOrLastSeasonsRecord)
{
    QList<CTeam*> teams = addTeams(3);
    EXPECT_EQ(league->GetChampionTeam(), nullptr);
    // Today is in January 2020, so a record of 2019 with the champion flag is last season's. It
    // answers for as long as the current playoffs have no winner.
    auto* record = new TeamSeasonRecord(teams[2]->id);
    record->seasonYear = 2019;
    record->leagueId = league->m_iId;
    record->champion = true;
    teams[2]->seasonRecords.append(record);
    EXPECT_EQ(league->GetChampionTeam(), teams[2]);

    CTournament* playoffs = addTournament(2, league->m_iId);
    // The value is the number of wins that decides the series, so 3-3 is still open and the record
    // of 2019 goes on answering.
    playoffs->m_iSeriesFormat[3] = 4;  // final: best of seven
    TournamentSeries final;
    final.m_pTeam1 = teams[0];
    final.m_pTeam2 = teams[1];
    final.m_iWins1 = 3;
    final.m_iWins2 = 3;
    playoffs->m_lRound0.append(final);
    EXPECT_EQ(league->GetChampionTeam(), teams[2]);  // undecided final
    // The list holds its own copy of the series, so the win has to be added to the entry in the
    // list; changing the local variable would have no effect.
    playoffs->m_lRound0[0].m_iWins2 = 4;
    EXPECT_EQ(league->GetChampionTeam(), teams[1]);
}

TEST_F(LeagueQueriesTest, TournamentsDecidedWaitsForEveryConcernedTournament)
{
    EXPECT_TRUE(league->AreTournamentsDecided());
    CTournament* knockout = addTournament(2, league->m_iId);
    knockout->m_iFirstRound = 0;
    // One win is enough to decide the final, so the 1-0 series appended below settles the
    // tournament.
    knockout->m_iSeriesFormat[3] = 1;
    EXPECT_FALSE(league->AreTournamentsDecided());  // no final yet
    knockout->m_lRound0.append(TournamentSeries{world.addTeam(0), world.addTeam(0), 1, 0});
    EXPECT_TRUE(league->AreTournamentsDecided());

    // This league is not the tournament's own league 7 but is in its m_lLeagues, which is enough
    // to make the league wait for it.
    CTournament* groups = addTournament(38, 7);  // another league's, included through its league list
    groups->m_iFirstRound = 9;
    groups->m_lLeagues.append(league);
    groups->m_dateStart = QDate(2020, 2, 1);
    EXPECT_FALSE(league->AreTournamentsDecided());  // before its start
    // Started and without a single game: there is nothing left to wait for, so it counts as
    // decided.
    groups->m_dateStart = QDate(2020, 1, 1);
    EXPECT_TRUE(league->AreTournamentsDecided());
    auto* game = new Game;
    groups->m_lGames.append(game);
    EXPECT_FALSE(league->AreTournamentsDecided());  // its last game is still to be played
    game->m_bPlayed = true;
    EXPECT_TRUE(league->AreTournamentsDecided());
    // The flag is tested before the games: even with its last game unplayed again, the tournament
    // no longer holds the league back.
    groups->m_bNotHeld = true;
    game->m_bPlayed = false;
    EXPECT_TRUE(league->AreTournamentsDecided());  // a tournament not held concerns nobody
}

TEST_F(LeagueQueriesTest, StandingsLinePositionsByTournamentType)
{
    addTeams(16);
    struct Case {
        int32_t relegationType;  // -1 none
        int32_t playoffType;     // -1 none
        uint16_t rulesLine;
        int relegationLine, prePlayoffLine, playoffLine;
    };
    // With 16 teams a line is the position above which a team is clear of it. Relegation types 27,
    // 25 and 34 take 4, 2 and 1 teams off, giving 12, 14 and 15. Without such a tournament the
    // rules' 3 teams give 13. Playoff type 21 admits 6 directly and plays for places down to 10. A
    // line that does not exist is -1.
    const Case cases[] = {
        {27, -1, 0, 12, -1, -1}, {25, 21, 0, 14, 10, 6}, {34, 24, 0, 15, 12, 4}, {85, 20, 0, -1, -1, 16},
        {-1, 33, 3, 13, -1, 8},  {-1, 2, 0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.relegationType << "/" << c.playoffType);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        if (c.relegationType >= 0)
            addTournament(c.relegationType, league->m_iId);
        if (c.playoffType >= 0)
            addTournament(c.playoffType, league->m_iId);
        // Written in every case, the zeros included, so that the 3 of one case does not carry over
        // into the next.
        g_RulesList.at(league->m_nRulesIndex)->RelegationTeams = c.rulesLine;
        EXPECT_EQ(league->GetRelegationLinePosition(), c.relegationLine);
        EXPECT_EQ(league->GetPrePlayoffLinePosition(), c.prePlayoffLine);
        EXPECT_EQ(league->GetPlayoffLinePosition(), c.playoffLine);
    }
}

// ---- Draft values

TEST_F(LeagueQueriesTest, PickValueOfRoundTwoForThirdPlacedTeamIsEntryEighteen)
{
    QList<CTeam*> teams = addTeams(10);
    for (int i = 0; i < 10; ++i) {
        teams[i]->currentStatLine.points = uint16_t(100 - i);
        teams[i]->currentStatLine.regulationWins = 30;  // 30 games played: the running season counts
    }
    auto* draft = new Draft;
    draft->m_nRounds = 3;
    g_DraftList.append(draft);
    for (int i = 0; i < 30; ++i)
        draft->m_lPickValues.append(100.0 - i);
    // Picks run against the table: third of ten picks 10 - 3 + 1 = 8th in a round. In round 2 that
    // is pick 10 + 8 = 18, index 17, worth 83. The last team in round 1 has the very first pick,
    // index 0, worth 100.
    EXPECT_DOUBLE_EQ(league->GetDraftPickValue(2, teams[2], draft), 100.0 - 17);
    EXPECT_DOUBLE_EQ(league->GetDraftPickValue(1, teams[9], draft), 100.0);
}

TEST_F(LeagueQueriesTest, PickValueTableTakesTheYoungestAndRanksThemByPotential)
{
    QList<CTeam*> teams = addTeams(2);
    // The player born in 1980 has the second highest potential, and the teamless one below would
    // have the highest. If either were counted, the table would be wrong near its top and not only
    // at its end.
    const double potentials[] = {3.0, 9.0, 5.0, 7.0, 8.5, 1.0};
    const int birthYears[] = {2000, 2001, 2002, 2003, 1980, 2004};  // the 1980 player is too old to count
    std::vector<double> seen;
    for (int i = 0; i < 6; ++i) {
        CPlayer* player = world.addPlayer(teams[i % 2]->id);
        player->PotentialRating = potentials[i];
        player->ScoutingError = 0;
        player->birthDate = QDate(birthYears[i], 6, 1);
        // The expected values come from GetPerceivedPotential and not from the raw numbers,
        // because that is what the table has to rank by.
        if (birthYears[i] > 1980)
            seen.push_back(player->GetPerceivedPotential(nullptr, nullptr));
    }
    world.addPlayer(-1)->PotentialRating = 10.0;  // no team: not counted
    std::sort(seen.begin(), seen.end(), std::greater<double>());
    auto* draft = new Draft;
    draft->m_nRounds = 2;
    g_DraftList.append(draft);
    league->BuildPickValueTable(draft);
    // 2 teams x 2 rounds = 4 values, from the 5 youngest players ranked by potential.
    ASSERT_EQ(draft->m_lPickValues.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(draft->m_lPickValues.at(i), seen.at(size_t(i))) << i;

    draft->m_nRounds = 4;  // more picks than players: the rest are worth 0
    league->BuildPickValueTable(draft);
    // The table is rebuilt, not extended: 2 teams x 4 rounds give 8 values and not 4 + 8. Five
    // players fill indices 0 to 4, and indices 5 to 7 are filled with 0 so that every pick has a
    // value.
    ASSERT_EQ(draft->m_lPickValues.size(), 8);
    EXPECT_DOUBLE_EQ(draft->m_lPickValues.at(4), seen.at(4));
    EXPECT_EQ(draft->m_lPickValues.at(5), 0.0);
}

TEST_F(LeagueQueriesTest, CurrentExpansionDraftIsThisYearsDraftOfTheLeague)
{
    // Three drafts, each of the first two failing one condition: no expansion draft, and an
    // expansion draft of the right league but of 2019. Being first in the list must not be enough.
    auto* entry = new Draft;
    auto* earlier = new Draft;
    earlier->m_bExpansionDraft = true;
    earlier->m_iExpansionLeagueId = league->m_iId;
    earlier->m_nSeasonYear = 2019;
    auto* current = new Draft;
    current->m_bExpansionDraft = true;
    current->m_iExpansionLeagueId = league->m_iId;
    current->m_nSeasonYear = 2020;
    g_DraftList << entry << earlier << current;
    EXPECT_EQ(league->GetCurrentExpansionDraft(), current);
}

// ---- Money, counts and lists

TEST_F(LeagueQueriesTest, SalaryLevelScoreScale)
{
    league->m_iSalaryAnchors[1] = 1000000;  // average
    league->m_iSalaryAnchors[2] = 3000000;  // high
    league->m_iSalaryAnchors[3] = 5000000;  // top; high + top = 8,000,000
    struct Case {
        int32_t salary;
        double score;
    };
    // A salary is scaled from the highest step it reaches: 5,000,000 is worth 9, half of high plus
    // top (4,000,000) is worth 8, a quarter of it (2,000,000) 7.5 and the average 6. So 6,000,000
    // gives 6 / 5 x 9 = 10.8 and 1,500,000 gives 1.5 x 6 = 9.
    const Case cases[] = {
        {5000000, 9.0},           // exactly the top salary
        {6000000, 6.0 / 5 * 9},   // above the top
        {4000000, 8.0},           // mid-point of high and top
        {3000000, 3.0 / 2 * 7.5}, // a quarter of high + top lies below the high salary
        {2000000, 7.5},
        {1500000, 1.5 * 6},
        {1000000, 6.0},
        {500000, 2.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(league->GetSalaryLevelScore(c.salary), c.score) << c.salary;
    league->m_iSalaryAnchors[3] = 0;  // no scale: no division by zero
    EXPECT_EQ(league->GetSalaryLevelScore(1000000), 0.0);
}

TEST_F(LeagueQueriesTest, RatingPointsRoundHalfAwayFromZero)
{
    // The level adds 50 times its value, 0.75 x 50 = 37.5, and the average salary one point per
    // 10,000.
    league->m_dLevel = 0.75;
    league->m_iSalaryAnchors[1] = 1255000;  // 37.5 + 125.5 = 163
    EXPECT_EQ(league->GetRatingPoints(), 163);
    league->m_iSalaryAnchors[1] = 1250000;  // 37.5 + 125 = 162.5
    // 162.5 must become 163. Rounding halves to the nearest even number would give 162, which is
    // what this second value is there to tell apart.
    EXPECT_EQ(league->GetRatingPoints(), 163);
}

TEST_F(LeagueQueriesTest, BudgetAveragesAndCounts)
{
    QList<CTeam*> teams = addTeams(4);
    teams[0]->playerBudget = 10;
    teams[1]->playerBudget = 21;
    teams[2]->playerBudget = 0;
    teams[3]->playerBudget = 100;
    teams[3]->active = false;
    teams[0]->staffBudget = 4;
    teams[1]->staffBudget = 7;
    teams[2]->staffBudget = 100;
    teams[0]->conferenceIndex = teams[1]->conferenceIndex = 1;
    teams[1]->divisionIndex = teams[3]->divisionIndex = 5;
    // Only active teams with a player budget count: (10 + 21) / 2 = 15.5, cut to 15. The next
    // figure includes the team with budget 0: 31 / 3, cut to 10.
    EXPECT_EQ(league->GetAverageTeamBudget(), 15);
    EXPECT_EQ(league->GetAverageBudgetAllTeams(), 10);
    // (4 + 7) / 2 = 5.5, cut to 5. Team 2 is left out in spite of its staff budget of 100, as it
    // has no player budget.
    EXPECT_EQ(league->GetAverageStaffBudget(), 5);
    EXPECT_EQ(league->CountTeamsInConference(1), 2);
    // Teams 1 and 3 are both in division 5, but team 3 is inactive and is not counted.
    EXPECT_EQ(league->CountTeamsInDivision(5), 1);
    EXPECT_FALSE(league->HasAffiliatedTeams());
    // Uses a late slot and the id 0 on purpose: all the slots have to be searched, and 0 is a
    // valid team id, not a sign for none.
    teams[2]->parentTeams[6] = 0;
    EXPECT_TRUE(league->HasAffiliatedTeams());

    CLeague* empty = world.addLeague();
    EXPECT_EQ(empty->GetAverageTeamBudget(), 0);
}

TEST_F(LeagueQueriesTest, SeasonRecordsCountByYearConferenceAndDivision)
{
    QList<CTeam*> teams = addTeams(2);
    auto addRecord = [](CTeam* team, int32_t year, int32_t leagueId, int32_t conference, int32_t division) {
        auto* record = new TeamSeasonRecord(team->id);
        record->seasonYear = year;
        record->leagueId = leagueId;
        record->conferenceIndex = conference;
        record->divisionIndex = division;
        team->seasonRecords.append(record);
    };
    addRecord(teams[0], 2017, 0, 0, 1);
    addRecord(teams[1], 2017, 0, 1, 2);
    addRecord(teams[1], 2016, 0, 1, 2);
    addRecord(teams[0], 2017, 3, 0, 1);  // another league
    // The year passed is that of the season after: 2018 counts the records of 2017. A -1 for
    // conference or division means any, and two given filters must both match. The record of
    // league 3 stays out of every count.
    EXPECT_EQ(league->CountSeasonRecords(2018, -1, -1), 2);
    EXPECT_EQ(league->CountSeasonRecords(2018, 1, -1), 1);
    EXPECT_EQ(league->CountSeasonRecords(2018, 0, 2), 0);
    EXPECT_EQ(league->CountSeasonRecords(2017, -1, 2), 1);
}

TEST_F(LeagueQueriesTest, InjuredPlayerIdsFillTwentySlots)
{
    CTeam* team = world.addTeam(0);
    CTeam* elsewhere = world.addTeam(1);
    std::vector<int32_t> injured;
    // Even numbers are injured: 0, 2, 4 and 6. Number 4 is retired, so three remain. The expected
    // ids are collected by the same conditions in the order of creation, which is the order the
    // league must return.
    for (int i = 0; i < 8; ++i) {
        CPlayer* player = world.addPlayer(i == 5 ? elsewhere->id : team->id);
        player->InjuryId = i % 2 == 0 ? 3 : -1;
        if (i == 4)
            player->retired = true;
        if (player->InjuryId >= 0 && !player->retired && player->teamId == team->id)
            injured.push_back(player->id);
    }
    ASSERT_EQ(injured.size(), 3u);
    const QVector<int32_t> ids = league->GetInjuredPlayerIds();
    // The result always has 20 entries, so readers can index it without asking for its size; the
    // unused ones hold -1.
    ASSERT_EQ(ids.size(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ids.at(i), i < 3 ? injured.at(size_t(i)) : -1) << i;
}

TEST_F(LeagueQueriesTest, AbbreviationOfAPastSeasonComesFromItsHistoricalDivision)
{
    league->m_sAbbreviation = QStringLiteral("NOW");
    // Two texts per division, the name and then the abbreviation. Division 1 therefore starts at
    // index 2, and its abbreviation is at 2 x 1 + 1 = 3, which is OLD2.
    league->m_vHistoricalDivisionNames = {QStringLiteral("Old One"), QStringLiteral("OLD1"), QStringLiteral("Old Two"),
                                          QStringLiteral("OLD2")};
    league->m_nHistoricalDivisionCount = 2;
    league->m_vSeasonTable = QVector<uint16_t>(CLeague::kSeasonTableColumns, 9999);
    league->m_vSeasonTable[0] = 2015;
    league->m_vSeasonTable[9] = 1;  // division slot 0 used historical division 1
    league->m_nSeasonTableRows = 1;
    CTeam* team = world.addTeam(0);
    team->divisionIndex = 0;
    auto* record = new TeamSeasonRecord(team->id);
    record->seasonYear = 2015;
    record->divisionIndex = 1;
    team->seasonRecords.append(record);

    EXPECT_EQ(league->GetAbbreviation(), QStringLiteral("NOW"));
    // The past is consulted only when year and team are both given and the team has a record of
    // that year with a valid division. If any of these is missing, the current abbreviation is the
    // answer.
    EXPECT_EQ(league->GetAbbreviation(2015, nullptr), QStringLiteral("NOW"));
    EXPECT_EQ(league->GetAbbreviation(2015, team), QStringLiteral("OLD2"));
    EXPECT_EQ(league->GetAbbreviation(2014, team), QStringLiteral("NOW"));  // no record of that season
    record->divisionIndex = -1;
    EXPECT_EQ(league->GetAbbreviation(2015, team), QStringLiteral("NOW"));
}

TEST_F(LeagueQueriesTest, SeasonAbbreviationIsTheEntryOfTheSeasonsLastTableRow)
{
    league->m_sAbbreviation = QStringLiteral("NOW");
    QVector<uint16_t> table;
    // 2014 appears twice, in rows 1 and 2. The texts belong to rows and not to years, so the
    // search must find the row first, and the later one wins.
    for (uint16_t year : {2013, 2014, 2014, 2015, 2016}) {
        QVector<uint16_t> row(CLeague::kSeasonTableColumns, 9999);
        row[0] = year;
        table += row;
    }
    league->m_vSeasonTable = table;
    league->m_nSeasonTableRows = 5;
    // Row 3 (2015) has an empty entry and row 4 (2016) none at all.
    league->m_lTextsB = {QStringLiteral("OLD"), QStringLiteral("-"), QStringLiteral("MID"), QString()};

    EXPECT_EQ(league->GetSeasonAbbreviation(2013), QStringLiteral("OLD"));
    EXPECT_EQ(league->GetSeasonAbbreviation(2014), QStringLiteral("MID"));  // the year's last row
    EXPECT_EQ(league->GetSeasonAbbreviation(2015), QStringLiteral("NOW"));
    // Row 4 lies beyond the four texts, so the index has to be checked against the text list and
    // not only against the table.
    EXPECT_EQ(league->GetSeasonAbbreviation(2016), QStringLiteral("NOW"));
    EXPECT_EQ(league->GetSeasonAbbreviation(2012), QStringLiteral("NOW"));  // not in the table
    EXPECT_EQ(league->GetSeasonAbbreviation(0), QStringLiteral("NOW"));
    EXPECT_EQ(league->GetSeasonAbbreviation(-1), QStringLiteral("NOW"));
    // A dash counts as no entry, just as an empty text does, and the current abbreviation is used
    // in its place.
    league->m_lTextsB[2] = QStringLiteral("-");
    EXPECT_EQ(league->GetSeasonAbbreviation(2014), QStringLiteral("NOW"));
}

TEST_F(LeagueQueriesTest, SeasonPhaseTextsAndChildLeagues)
{
    const char* texts[] = {"Regular Season", "Playoffs", "Offseason", "Preseason", ""};
    // Phase 4 is one past the known phases and gives an empty text instead of reading beyond them.
    for (uint16_t phase = 0; phase < 5; ++phase) {
        league->m_nSeasonPhase = phase;
        EXPECT_EQ(league->GetSeasonPhaseText(), QString::fromLatin1(texts[phase]));
    }
    CLeague* inactive = world.addLeague();
    inactive->m_iParentLeagueId = 0;
    inactive->m_bActive = false;
    CLeague* child = world.addLeague();
    child->m_iParentLeagueId = 0;
    // Children are counted from 1, and inactive ones are not counted, so the second league added
    // is the first child. Asking for one too many gives -1.
    EXPECT_EQ(league->GetChildLeague(1), child->m_iId);
    EXPECT_EQ(league->GetChildLeague(2), -1);
}

// ---- Foreigners

class ForeignerTest : public LeagueQueriesTest
{
protected:
    ForeignerTest()
    {
        team->cityId = 0;  // Montréal, Canada
        g_RulesList.at(league->m_nRulesIndex)->ForeignLimitLeagueNation = 4;
        g_RulesList.at(league->m_nRulesIndex)->ForeignLimitOtherNation = 4;
        g_RulesList.at(league->m_nRulesIndex)->MaxForeignPlayers = 4;
    }
    // Pass 9999 as the second nation for a player who has only one. Each call adds another player
    // to the club, so nothing is carried over between the expectations.
    CPlayer* playerOf(uint16_t nation, uint16_t second)
    {
        CPlayer* player = world.addPlayer(team->id);
        player->nation = nation;
        player->secondNation = second;
        return player;
    }
    rkv_test::MiniWorld geography;
    CTeam* team = world.addTeam(0);
};

TEST_F(ForeignerTest, ByNation)
{
    EXPECT_FALSE(league->IsPlayerForeigner(playerOf(0, 9999), team));
    // The second nation is enough: 0 is the club's own, so a player of nation 2 who also holds it
    // is no foreigner.
    EXPECT_FALSE(league->IsPlayerForeigner(playerOf(2, 0), team));
    EXPECT_TRUE(league->IsPlayerForeigner(playerOf(2, 1), team));
    // A player without any nation matches nothing and counts as a foreigner, whereas a missing
    // player or a club without a nation gives false.
    EXPECT_TRUE(league->IsPlayerForeigner(playerOf(9999, 9999), team));
    EXPECT_FALSE(league->IsPlayerForeigner(nullptr, team));
    team->cityId = -1;  // no nation: nobody is a foreigner
    EXPECT_FALSE(league->IsPlayerForeigner(playerOf(2, 1), team));
}

TEST_F(ForeignerTest, NoLimitMeansNoForeigners)
{
    // 99 stands for no limit. All three rules are lifted, and the same nations that made a
    // foreigner in the test above no longer do.
    g_RulesList.at(league->m_nRulesIndex)->MaxForeignPlayers = 99;
    g_RulesList.at(league->m_nRulesIndex)->ForeignLimitLeagueNation = 99;
    g_RulesList.at(league->m_nRulesIndex)->ForeignLimitOtherNation = 99;
    EXPECT_FALSE(league->IsPlayerForeigner(playerOf(2, 1), team));
}

TEST_F(ForeignerTest, ByRegion)
{
    league->m_bForeignByRegion = true;
    league->m_iRegionId = 3;  // North America
    EXPECT_FALSE(league->IsPlayerForeigner(playerOf(1, 9999), team));
    EXPECT_FALSE(league->IsPlayerForeigner(playerOf(2, 0), team));
    EXPECT_TRUE(league->IsPlayerForeigner(playerOf(2, 9999), team));
    // The last three checks use the same kind of player, a foreigner under the league's region 3.
    // The club's region 1 takes precedence and lets him in; with neither region set there is
    // nothing to compare with, and nobody is a foreigner.
    team->homeRegionId = 1;  // the club's own region wins: IIHF members
    EXPECT_FALSE(league->IsPlayerForeigner(playerOf(2, 9999), team));
    team->homeRegionId = -1;
    league->m_iRegionId = -1;
    EXPECT_FALSE(league->IsPlayerForeigner(playerOf(2, 9999), team));
}

// ---- Rating levels

void setGroup(CPlayer* player, const player_ratings::AttributeSlot* group, int count, uint16_t value)
{
    for (int i = 0; i < count; ++i) {
        uint16_t CPlayer::*field = group[i].field;
        (*player).*field = value;
    }
}

// Gives every attribute the same value, so group ratings rise and fall with it and the best and
// worst player are known in advance. Returns the player for further changes, such as retiring him.
CPlayer* ratedPlayer(rkv_test::LeagueWorld& world, int32_t teamId, int32_t position, uint16_t value)
{
    using namespace player_ratings;
    CPlayer* player = world.addPlayer(teamId);
    player->Position = position;
    player->PositionRatings.fill(0);
    // There are two entries per position, hence the factor 2. All others are zeroed first, so he
    // is a player of this one position and counts in one group only.
    player->PositionRatings[position * 2] = 50;
    setGroup(player, kOffensive, 7, value);
    setGroup(player, kDefensive, 7, value);
    setGroup(player, kGoalie, 11, value);
    setGroup(player, kPhysical, 7, value);
    setGroup(player, kSkaterMental, 7, value);
    setGroup(player, kGoalieMental, 7, value);
    player->ShootingRange = value;
    return player;
}

TEST_F(LeagueQueriesTest, RatingLevelsAverageTheLeaguesPlayersByGroup)
{
    CTeam* team = world.addTeam(0);
    CTeam* other = world.addTeam(1);
    std::vector<CPlayer*> skaters = {ratedPlayer(world, team->id, 4, 10), ratedPlayer(world, team->id, 3, 14),
                                     ratedPlayer(world, team->id, 1, 6)};
    // Three goalies; only two per club count, the best two.
    std::vector<CPlayer*> goalies = {ratedPlayer(world, team->id, 0, 8), ratedPlayer(world, team->id, 0, 16),
                                     ratedPlayer(world, team->id, 0, 12)};
    ratedPlayer(world, other->id, 4, 20);                    // another league
    ratedPlayer(world, team->id, 4, 20)->retired = true;     // retired

    league->CalculateRatingLevels();

    // Rounds halves up, as the league must, and returns the type the levels are stored in.
    auto mean = [](double sum, int count) { return uint16_t(std::floor(sum / count + 0.5)); };
    double mental = 0, offense = 0, defense = 0, physical = 0;
    for (CPlayer* p : skaters) {
        mental += p->GetMentalRating(false);
        offense += p->GetOffensiveRating(false);
        defense += p->GetDefensiveRating(false);
        physical += p->GetPhysicalRating(false);
    }
    // The mental rating takes in everyone, the third goalie included: 3 skaters + 3 goalies = 6.
    // Offense, defense and physical divide by the 3 skaters, and only the goalie rating is limited
    // to the best two, those built with 16 and 12.
    for (CPlayer* p : goalies)
        mental += p->GetMentalRating(false);
    // If the ratings came out as 0, every mean would be 0 and the comparisons below would pass
    // without proving anything.
    ASSERT_GT(offense, 0.0);
    EXPECT_EQ(league->GetRatingLevel(RATING_MENTAL, RATING_AVERAGE), mean(mental, 6));
    EXPECT_EQ(league->GetRatingLevel(RATING_OFFENSE, RATING_AVERAGE), mean(offense, 3));
    EXPECT_EQ(league->GetRatingLevel(RATING_DEFENSE, RATING_AVERAGE), mean(defense, 3));
    EXPECT_EQ(league->GetRatingLevel(RATING_PHYSICAL, RATING_AVERAGE), mean(physical, 3));
    EXPECT_EQ(league->GetRatingLevel(RATING_GOALIE, RATING_AVERAGE),
              mean(goalies[1]->GetGoalieRating(false) + goalies[2]->GetGoalieRating(false), 2));
    // The skaters at positions 4 and 3 count as forwards, (10 + 14) / 2 = 12, and the one at
    // position 1 as a defender, 6. The players with 20, retired or in another league, would raise
    // both if counted.
    EXPECT_EQ(league->m_nForwardShootingRange, 12);
    EXPECT_EQ(league->m_nDefenceShootingRange, 6);
}

TEST_F(LeagueQueriesTest, RatingLevelsOfAnEmptyLeagueAreZero)
{
    // Old values are planted first, so the zeros below show that the method writes its result even
    // with no player to average and does not simply leave the fields alone.
    league->SetRatingLevel(RATING_GOALIE, RATING_AVERAGE, 500);
    league->m_nForwardShootingRange = 9;
    league->CalculateRatingLevels();
    EXPECT_EQ(league->GetRatingLevel(RATING_GOALIE, RATING_AVERAGE), 0);
    EXPECT_EQ(league->GetRatingLevel(RATING_MENTAL, RATING_AVERAGE), 0);
    EXPECT_EQ(league->m_nForwardShootingRange, 0);
}

}  // namespace

namespace {

// ---- The 1967 expansion draft's second protection

struct ReprotectLog
{
    // Records the ids of the clubs that were allowed to protect again. The hook captures nothing,
    // so the list must have static storage, and it therefore outlives each step: clear it before
    // every check.
    static QList<int32_t>& teams()
    {
        static QList<int32_t> list;
        return list;
    }
};

TEST(DraftNextPick, ExpansionDraftOf1967LetsMarkedClubsProtectAgain)
{
    rkv_test::LeagueWorld world;
    world.state.current_date = QDate(1967, 6, 6);
    CTeam* marked = world.addTeam(0);
    CTeam* human = world.addTeam(0);
    CTeam* unmarked = world.addTeam(0);
    marked->workingFlag2 = true;
    human->workingFlag2 = true;
    human->humanTeam = true;
    Q_UNUSED(unmarked);
    // Replaces a global hook, so the test sees the calls without running a real protection. The
    // last line puts the default services back; otherwise later tests in this process would still
    // call this one.
    g_DraftServices.reprotect = [](CTeam& team, Draft&) { ReprotectLog::teams().append(team.id); };
    ReprotectLog::teams().clear();

    Draft draft;
    draft.m_bExpansionDraft = true;
    draft.m_nRounds = 20;
    // With one pick per round, each NextPick call moves the draft into the next round, so the
    // calls can be read as round numbers.
    draft.m_nPicksPerRound = 1;
    draft.NextPick(false);  // into round 1
    // Of the three clubs only one is both marked and run by the computer. Its mark is used up by
    // the call, so the test sets it again before each following step.
    EXPECT_EQ(ReprotectLog::teams(), QList<int32_t>{marked->id});
    EXPECT_FALSE(marked->workingFlag2);
    EXPECT_TRUE(human->workingFlag2);  // a human club keeps its mark

    marked->workingFlag2 = true;
    ReprotectLog::teams().clear();
    draft.NextPick(false);  // round 2
    draft.NextPick(false);  // round 3: no second protection
    // Two picks, but one entry: the mark set above is good for a single protection.
    EXPECT_EQ(ReprotectLog::teams(), QList<int32_t>{marked->id});

    marked->workingFlag2 = true;
    ReprotectLog::teams().clear();
    // Jumps ahead by setting the round directly, so that the next pick opens round 6.
    draft.m_nRound = 5;
    draft.NextPick(true);  // round 6 with every club
    // With true, the human club is included and loses its mark too. The order is that of the team
    // list, and the unmarked club is still left out.
    EXPECT_EQ(ReprotectLog::teams(), (QList<int32_t>{marked->id, human->id}));
    EXPECT_FALSE(human->workingFlag2);

    world.state.current_date = QDate(1968, 6, 6);  // any other year: nothing
    marked->workingFlag2 = true;
    ReprotectLog::teams().clear();
    draft.NextPick(false);
    EXPECT_TRUE(ReprotectLog::teams().isEmpty());
    // The mark survives as well: in another year the step is skipped as a whole, not just the call
    // to the hook.
    EXPECT_TRUE(marked->workingFlag2);
    g_DraftServices = DraftServices();
}

}  // namespace
