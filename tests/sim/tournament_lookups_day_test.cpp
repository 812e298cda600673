// Two leagues played day by day with their past tournament editions kept in the world's list: each league's
// tournament lookups and each club's recent games, read through the lists by league, are what a walk over every
// edition finds, also after a new edition is added and after a cup takes its host's league; and the players'
// career sums after their games, the figures taken once, are the sums recomputed line by line.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "sim/continue_driver.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/teams/team_recent_games.h"
#include "world/tournaments/tournament.h"
#include "world/person_services.h"
#include "world/world_state.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

constexpr int kLookupClubs = 4;
constexpr int kLookupRounds = 2 * (kLookupClubs - 1);
constexpr int kLookupDays = 12;

QDate day(int n)
{
    return FixtureWorld::kToday.addDays(n);
}

// A played game between two clubs of a league on a date.
Game* playedGame(int32_t leagueId, int32_t tournamentId, int id, const QDate& date, int home, int away)
{
    auto* game = new Game;
    game->m_iId = id;
    game->m_iLeagueId = leagueId;
    game->m_iTournamentId = tournamentId;
    game->m_Date = date;
    game->m_nHomeTeamId = uint16_t(home);
    game->m_nAwayTeamId = uint16_t(away);
    game->m_nType = GAME_PLAYOFFS;
    game->m_bPlayed = true;
    return game;
}

// What the lookups gave before the lists by league: the first edition of the whole list that passes.
template <typename Test>
CTournament* walkedFirst(Test test)
{
    for (CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament && test(*tournament))
            return tournament;
    return nullptr;
}

// Relegation, pre-relegation and club competitions: no playoff of the league itself.
bool nonPlayoffType(int32_t type)
{
    for (const int32_t code : {25, 27, 30, 31, 32, 34, 37, 38, 39, 78, 81, 85, 92, 94, 96, 97})
        if (type == code)
            return true;
    return false;
}

// The club's games since a date and its last played game, by a walk over the league's schedule and every edition.
void walkedGamesSince(const CTeam& team, const QDate& date, uint16_t& count, Game*& last)
{
    const QDate today = worldCurrentDate();
    count = 0;
    last = nullptr;
    const auto visit = [&](Game* game) {
        if (!game || (game->m_nHomeTeamId != team.id && game->m_nAwayTeamId != team.id))
            return;
        if (game->GetDate() > date && game->GetDate() < today)
            ++count;
        if (game->m_bPlayed && (!last || game->GetDate() > last->GetDate()))
            last = game;
    };
    for (Game* game : g_LeagueList.at(team.leagueId)->m_lGames)
        visit(game);
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        if (tournament && tournament->m_iLeagueId == team.leagueId)
            for (Game* game : tournament->m_lGames)
                visit(game);
}

class TournamentLookupsDayTest : public ::testing::Test
{
protected:
    TournamentLookupsDayTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousCalendar(leagueEventCalendar()),
          m_previousDatabase(g_DATABASE)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_DATABASE = &db;
        settings.autosave_frequency = 4;
        setLeagueEventCalendar(&db.m_lLeagueEvents);
        world.addLeague(kLookupClubs);
        for (LeagueRules* rules : qAsConst(g_RulesList))
            rules->RegSeasonGames = kLookupRounds;
        world.generateRosters(5);
        world.readyForGames();
        for (CLeague* league : qAsConst(g_LeagueList))
            scheduleRoundRobin(*league);
        // Past editions of both leagues' playoffs, finished, the leagues' editions taking turns in the list; one
        // of the first league's ends after a date the clubs' recent games ask about, so it is read again.
        for (int season = 0; season < 6; ++season)
            for (int32_t leagueId : {0, 1}) {
                CTournament* past = addEdition(leagueId, 26);
                past->m_bArchived = true;
                const QDate end = season == 5 && leagueId == 0 ? day(-3) : day(-300 + 50 * season);
                const int home = leagueId * kLookupClubs;
                past->m_lGames.append(playedGame(leagueId, past->m_iId, 0, end.addDays(-2), home, home + 1));
                past->m_lGames.append(playedGame(leagueId, past->m_iId, 1, end, home + 2, home + 3));
            }
        // This season's: the first league's playoff and the second's relegation round, not yet played.
        addEdition(0, 26)->m_dateStart = day(40);
        addEdition(1, 25)->m_dateStart = day(40);
    }
    ~TournamentLookupsDayTest() override
    {
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
        }
        for (CTournament* tournament : g_TournamentList)
            qDeleteAll(tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        db.ClearMessages();
        setLeagueEventCalendar(m_previousCalendar);
        g_DATABASE = m_previousDatabase;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    static CTournament* addEdition(int32_t leagueId, int32_t type)
    {
        auto* edition = new CTournament;
        edition->m_iId = g_TournamentList.size();
        edition->m_iKey = leagueId * 10 + type;
        edition->m_iType = type;
        edition->m_iLeagueId = leagueId;
        edition->m_dateStart = day(-320);
        g_TournamentList.append(edition);
        return edition;
    }

    // Each pair of clubs meets once at home and once away, a round a day from day 0.
    static void scheduleRoundRobin(CLeague& league)
    {
        QList<int> ids;
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team->leagueId == league.m_iId)
                ids.append(team->id);
        for (int round = 0; round < kLookupRounds; ++round) {
            const int r = round % (kLookupClubs - 1);
            QList<int> order{ids.first()};
            for (int i = 0; i < kLookupClubs - 1; ++i)
                order.append(ids.at(1 + (i + r) % (kLookupClubs - 1)));
            for (int i = 0; i < kLookupClubs / 2; ++i) {
                int home = order.at(i), away = order.at(kLookupClubs - 1 - i);
                if (round >= kLookupClubs - 1)
                    std::swap(home, away);
                auto* game = new Game;
                game->m_iId = league.m_lGames.size();
                game->m_iLeagueId = league.m_iId;
                game->m_iTournamentId = -1;
                game->m_Date = day(round);
                game->m_nHomeTeamId = uint16_t(home);
                game->m_nAwayTeamId = uint16_t(away);
                game->m_nType = GAME_REGULAR_SEASON;
                league.m_lGames.append(game);
            }
        }
    }

    // Every league's lookups and every club's recent games against the walks; counts the clubs with a last game.
    int expectLookupsAsWalked()
    {
        int withLastGame = 0;
        const int year = g_WorldState->current_date.year();
        for (const CLeague* league : qAsConst(g_LeagueList)) {
            const int32_t id = league->m_iId;
            EXPECT_EQ(league->GetPlayoffTournament(), walkedFirst([id](const CTournament& t) {
                          return t.IsRunning() && t.m_iLeagueId == id && !nonPlayoffType(t.m_iType);
                      })) << id;
            EXPECT_EQ(league->GetRelegationTournament(), walkedFirst([id](const CTournament& t) {
                          return t.IsRunning() && t.IsRelegationTournament() && t.m_iLeagueId == id;
                      })) << id;
            EXPECT_EQ(league->GetPreRelegationTournament(), walkedFirst([id](const CTournament& t) {
                          return t.IsRunning() && t.m_iType == 31 && t.m_iLeagueId == id;
                      })) << id;
            for (int y : {year - 1, year})
                EXPECT_EQ(league->GetPlayoffTournamentOfYear(uint16_t(y)), walkedFirst([id, y](const CTournament& t) {
                              return t.m_iLeagueId == id && t.m_dateStart.year() == y && t.IsPlayoffType();
                          })) << id << " " << y;
        }
        for (const CTeam* club : qAsConst(g_TeamList)) {
            for (int back : {1, 7, 30}) {
                const QDate since = g_WorldState->current_date.addDays(-back);
                uint16_t count = 0, walkedCount = 0;
                Game* last = nullptr;
                Game* walkedLast = nullptr;
                teamGamesSinceAndLastGame(*club, since, count, last);
                walkedGamesSince(*club, since, walkedCount, walkedLast);
                EXPECT_EQ(count, walkedCount) << club->id << " " << back;
                EXPECT_EQ(last, walkedLast) << club->id << " " << back;
                EXPECT_EQ(club->CountGamesSince(since), walkedCount) << club->id << " " << back;
                withLastGame += last != nullptr;
            }
            EXPECT_EQ(club->GetLastGame(), [&] {
                uint16_t count = 0;
                Game* last = nullptr;
                walkedGamesSince(*club, g_WorldState->current_date, count, last);
                return last;
            }()) << club->id;
        }
        return withLastGame;
    }

    FixtureWorld world{kLookupClubs};
    CSim sim;
    GameSettings settings;
    DATABASE db{QString()};

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
    DATABASE* m_previousDatabase;
};

TEST_F(TournamentLookupsDayTest, LeaguesFindTheirEditionsAsAWalkOverEveryEditionDoesDayByDay)
{
    CTournament* cup = nullptr;
    int withLastGame = 0;
    for (int n = 0; n < kLookupDays; ++n) {
        withLastGame += expectLookupsAsWalked();
        if (n == 3) {
            // A new edition of the second league's playoff comes into the list, running, before its old one.
            CTournament* renewed = addEdition(1, 26);
            renewed->m_dateStart = day(45);
            EXPECT_EQ(g_LeagueList.at(1)->GetPlayoffTournament(), renewed)
                << "an edition added after the lookups were read is found";
        }
        if (n == 5) {
            // A club cup of the second league's clubs, its league not yet set, takes its host's league.
            cup = addEdition(-1, 26);
            cup->m_dateStart = day(60);
            CTournament* second = addEdition(1, 31);
            second->m_bArchived = true;
            cup->m_lSubTournaments.append(second->m_iId);
            EXPECT_NE(g_LeagueList.at(1)->GetPlayoffTournament(), cup);
            cup->CalculateHostTeam();
            ASSERT_EQ(cup->m_iLeagueId, 1) << "the host is a club of the second league";
            // Its game, dated after the clubs' league games, becomes the two clubs' last.
            Game* cupGame = playedGame(1, cup->m_iId, 0, day(9), kLookupClubs, kLookupClubs + 1);
            cup->m_lGames.append(cupGame);
            EXPECT_EQ(g_TeamList.at(kLookupClubs)->GetLastGame(), cupGame)
                << "the cup's games are read for its new league";
        }
        sim.simulateDay(false);
        sortRecordBoards();
        AdvanceWorldDate();
        withLastGame += expectLookupsAsWalked();
    }
    ASSERT_NE(cup, nullptr);
    EXPECT_GT(withLastGame, 0) << "the clubs played games on the way";
    int played = 0;
    for (const CLeague* league : qAsConst(g_LeagueList))
        for (const Game* game : league->m_lGames)
            played += game->m_bPlayed;
    EXPECT_EQ(played, 2 * kLookupRounds * kLookupClubs / 2) << "every league game of the season was played";
}


// A skater's career in his league, summed line by line with the figures after each, as the totals did before they
// took their figures once.
SkaterTotals careerLineByLine(const CPlayer& player, int32_t league)
{
    SkaterTotals totals;
    for (const SkaterSeasonLine* line : player.SkaterSeasonLines)
        if (line && line->leagueId == uint16_t(league) && (line->gameKind == 1 || line->gameKind == 0))
            totals.AddSeasonLine(*line);
    return totals;
}

void expectSameTotals(const SkaterTotals& a, const SkaterTotals& b, int32_t playerId)
{
    EXPECT_EQ(a.Year, b.Year) << playerId;
    EXPECT_EQ(a.LeagueId, b.LeagueId) << playerId;
    EXPECT_EQ(a.Order, b.Order) << playerId;
    EXPECT_EQ(a.GamesPlayed, b.GamesPlayed) << playerId;
    EXPECT_EQ(a.Goals, b.Goals) << playerId;
    EXPECT_EQ(a.Points, b.Points) << playerId;
    EXPECT_EQ(a.Faceoffs, b.Faceoffs) << playerId;
    EXPECT_EQ(a.PlusMinus, b.PlusMinus) << playerId;
    EXPECT_EQ(a.EvenStrengthTime, b.EvenStrengthTime) << playerId;
    // The figures bit for bit.
    for (const auto field : {&SkaterTotals::GameRatingSum, &SkaterTotals::OffensiveRatingSum, &SkaterTotals::PDO,
                             &SkaterTotals::CorsiOn, &SkaterTotals::GoalsForPer60, &SkaterTotals::CorsiRelative,
                             &SkaterTotals::FaceoffPercentage, &SkaterTotals::AverageTimeOnIce,
                             &SkaterTotals::ShootingPercentage})
        EXPECT_EQ(std::memcmp(&(a.*field), &(b.*field), sizeof(double)), 0) << playerId << " " << a.*field << " "
                                                                            << b.*field;
}

TEST_F(TournamentLookupsDayTest, CareerSumsAfterTheGamesAreTheSumsLineByLine)
{
    // Earlier seasons in the league before this one's games: some with every count, one whose games wrap the
    // count past 65,535, so that its sum is taken again line by line.
    int withPast = 0;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || !player->IsSkater() || player->teamId < 0)
            continue;
        const int32_t league = g_TeamList.at(player->teamId)->leagueId;
        for (int back = 1; back <= 3; ++back) {
            auto* line = new SkaterSeasonLine;
            line->year = uint16_t(g_WorldState->current_year - back);
            line->teamId = uint16_t(player->teamId);
            line->leagueId = uint16_t(league);
            line->gameKind = 1;
            line->gamesPlayed = uint16_t(player->id == 5 ? 30000 : 60 + back + player->id % 7);
            line->goals = uint16_t(back * 3 + player->id % 11);
            line->assists = uint16_t(back * 5);
            line->faceoffs = uint16_t(player->id % 3 == 0 ? 0 : 400 + back);
            line->faceoffsWon = uint16_t(line->faceoffs / 2);
            line->shotsOnGoal = uint16_t(100 + back);
            line->timeOnIce = 60 * 900 + back;
            line->gameRating = 0.1 * back + player->id * 0.01;
            line->ratingDoubles[0] = 0.3 / back;
            player->SkaterSeasonLines.insert(0, line);
        }
        ++withPast;
    }
    ASSERT_GT(withPast, 10);
    ASSERT_EQ(g_PlayerList.at(5)->IsSkater() && g_PlayerList.at(5)->teamId >= 0, true);
    for (int n = 0; n < kLookupDays; ++n) {
        sim.simulateDay(false);
        sortRecordBoards();
        AdvanceWorldDate();
    }
    int compared = 0;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || !player->IsSkater() || player->teamId < 0)
            continue;
        const int32_t league = g_TeamList.at(player->teamId)->leagueId;
        player->SumCareerSkaterStats(league, 1, -1, -1);
        expectSameTotals(player->SkaterTotals(), careerLineByLine(*player, league), player->id);
        EXPECT_EQ(player->CareerFirstSeason, g_WorldState->current_year - 3) << player->id;
        compared += player->SkaterTotals().GamesPlayed > 3 * 60;
    }
    EXPECT_GT(compared, 10) << "the games of the season were summed with the earlier seasons";
    EXPECT_LT(g_PlayerList.at(5)->SkaterTotals().GamesPlayed, 30000) << "his count wrapped past 65,535";
}

}  // namespace
