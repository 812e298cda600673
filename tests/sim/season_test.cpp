// A season of two leagues and a playoff played day by day as the continue driver plays it, saved and loaded in
// the middle: every game is played once, and standings, players' season lines and series add up at the end.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/continue_driver.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QMap>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using rkv_test::FixtureWorld;

// The count must be even and at least four: scheduleDoubleRoundRobin pairs the clubs off
// completely in each round, and leaguePlayoffBracket reads the fourth club of the standings. With
// six clubs a round has three games.
constexpr int kSeasonClubsPerLeague = 6;
// Each club plays once a round, so this is also the number of games per club, 10, and it is what
// the rules receive as RegSeasonGames.
constexpr int kSeasonRounds = 2 * (kSeasonClubsPerLeague - 1);  // a double round robin
// The bracket is drawn from the standings, so this day must lie after the first league's last
// round on day 9; otherwise the four participants would come from unfinished standings.
constexpr int kSeasonPlayoffStartDay = 12;                 // the first league plays on days 0-9
// Days 0 to 14 are simulated before the save. By then the playoff has begun on day 12 and the
// second league has played the rounds of days 0 to 14, with days 16 and 18 still to come, so both
// are saved half done.
constexpr int kSaveAfterDays = 15;                   // the second league plays every other day, days 0-18
// The bound on the day loop: a playoff that does not end fails an assertion instead of running on
// forever.
constexpr int kSeasonLastDay = 80;                         // no season of this world lasts longer
constexpr uint8_t kSemiFinalWins = 3;                // best of five
constexpr uint8_t kFinalWins = 4;                    // best of seven

// The first league's playoff: the four best of its standings (points, then the lower id) meet first against
// fourth and second against third; the winners meet in the final.
void leaguePlayoffBracket(CTournament& playoff)
{
    QList<TournamentSeries>* round = playoff.GetRoundSeries(playoff.m_iCurrentRound);
    if (!round)
        return;
    // Clearing first means that drawing the same round again rebuilds it instead of adding its
    // series twice.
    round->clear();
    if (playoff.m_iCurrentRound == playoff.m_iFirstRound) {
        QList<CTeam*> clubs;
        for (CTeam* team : qAsConst(g_TeamList))
            if (team->leagueId == playoff.m_iLeagueId)
                clubs.append(team);
        // The sort is stable, so clubs level on points keep their order in g_TeamList. An unstable
        // sort could seed such clubs differently from one run to another build of the library.
        std::stable_sort(clubs.begin(), clubs.end(), [](const CTeam* a, const CTeam* b) {
            return a->currentStatLine.points > b->currentStatLine.points;
        });
        // Filling the participants also marks the playoff as started: simulateOneDay takes a
        // non-empty list as the sign that the draw has been made.
        playoff.m_lParticipants = clubs.mid(0, 4);
        // The order of the two series matters, because the winner of the first becomes m_pTeam1 of
        // the final and the winner of the second m_pTeam2, which
        // expectSeriesDecidedByTheWinsNeeded checks.
        round->append(TournamentSeries{clubs.at(0), clubs.at(3)});
        round->append(TournamentSeries{clubs.at(1), clubs.at(2)});
        return;
    }
    // Round numbers count down towards the final, so the round just finished has the number one
    // higher than the current one.
    const QList<TournamentSeries>* previous = playoff.GetRoundSeries(uint16_t(playoff.m_iCurrentRound + 1));
    // Neighbouring series feed one series of the next round: with two semi-finals the loop runs
    // once, for i = 0, and appends the final. A missing previous round leaves the new one empty.
    for (int i = 0; previous && i + 1 < previous->size(); i += 2)
        round->append(TournamentSeries{previous->at(i).Winner(), previous->at(i + 1).Winner()});
}

// The three ways are kept apart because each has its own columns in the standings and its own
// entries in the point rules.
enum class Decided { Regulation, Overtime, Shootout };

// How a game was decided, from its score and its events: only a one-goal game can have gone past regulation.
Decided howDecided(const Game& game)
{
    // A 4-2 game is settled here without a look at its events; a 3-2 game goes on to the questions
    // below.
    if (std::abs(int(game.m_nHomeGoals) - int(game.m_nAwayGoals)) != 1)
        return Decided::Regulation;
    // The shootout is asked about first, so a game that has both an overtime and a shootout counts
    // as a shootout.
    if (game.HasShootout())
        return Decided::Shootout;
    return game.HasOvertime() ? Decided::Overtime : Decided::Regulation;
}

// What a club's standings should show, counted from its played games.
struct Standing {
    // The zero defaults matter: QMap creates a Standing on the first access to a club, and the
    // counts are added up from there.
    int regulationWins = 0, overtimeWins = 0, shootoutWins = 0;
    int regulationLosses = 0, overtimeLosses = 0, shootoutLosses = 0;
    int points = 0;
    int games = 0;
};

// The key a season line shares with the game lines it sums.
using LineKey = std::tuple<int, int, int, int, int>;
// Game lines and season lines carry the same five fields, so one template serves both. The player
// is not in the key, so a map keyed by it must hold the lines of a single player.
template <class Line>
LineKey keyOf(const Line& line)
{
    return LineKey(line.year, line.teamId, line.leagueId, line.gameKind, line.competitionId);
}

// Plays on global lists and global pointers, which the constructor turns to its own members and
// the destructor turns back. The loaded world replaces the built one in the same globals, so
// checks must look objects up again after saveCloseAndLoad and not keep pointers across it.
class SeasonTest : public ::testing::Test
{
protected:
    SeasonTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar())
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;  // never: this test saves by itself
        g_SimScreenShown = false;
        open();

        // The fixture world already holds one league of six clubs; this adds the second, so
        // g_LeagueList.at(1) and g_RulesList.at(1) exist below.
        world.addLeague(kSeasonClubsPerLeague);
        // Two point systems: two points for any win in the first league, three for a regulation win in the second.
        for (LeagueRules* rules : qAsConst(g_RulesList)) {
            rules->RegSeasonGames = kSeasonRounds;
            // In the first league a regulation game hands out 2 points and a longer one 3. In the
            // second both hand out 3, split 3-0 or 2-1. Applying the wrong league's rules
            // therefore changes a club's total.
            rules->PointsWinOvertime = rules->PointsWinPenaltys = 2;
            rules->PointsLossOvertime = rules->PointsLossPenaltys = 1;
            rules->PointsDraw = 1;
        }
        g_RulesList.at(0)->PointsWin = 2;
        g_RulesList.at(1)->PointsWin = 3;
        world.generateRosters(QList<int>{4, 5, 6});
        world.readyForGames();
        scheduleDoubleRoundRobin(*g_LeagueList.at(0), 1);
        scheduleDoubleRoundRobin(*g_LeagueList.at(1), 2);

        auto* playoff = new CTournament;
        playoff->m_iId = 0;
        playoff->m_iKey = 5;
        playoff->m_iType = 26;  // a league playoff
        playoff->m_iLeagueId = 0;
        playoff->m_lLeagues.append(g_LeagueList.at(0));
        playoff->m_iFirstRound = ROUND_SEMI_FINALS;
        // The format array runs against the round numbers: the semi-finals, numbered one above the
        // final, take the entry just before the final's. Each entry holds the wins needed, not the
        // number of games.
        playoff->m_iSeriesFormat[3 - ROUND_SEMI_FINALS] = kSemiFinalWins;
        playoff->m_iSeriesFormat[3 - ROUND_FINAL] = kFinalWins;
        playoff->m_dateStart = day(kSeasonPlayoffStartDay);
        playoff->m_bActive = true;  // enabled: it is played once its start date comes
        g_TournamentList.append(playoff);
        // The start of a playoff round calls this global hook to fill in its series. The
        // destructor has to take it out again, or later tests in the same process would draw their
        // tournaments with this bracket.
        g_TournamentTableServices.participants = leaguePlayoffBracket;
    }
    ~SeasonTest() override
    {
        g_TournamentTableServices.participants = nullptr;
        // Closing comes while g_DATABASE, the settings and the simulation still point at this
        // test's objects; they are handed back only after the world is gone.
        m_db->CloseGame(false);  // frees the whole world, the loaded one as well as the built one
        world.relinkWorld();
        delete m_db;
        g_DATABASE = nullptr;
        setLeagueEventCalendar(m_previousCalendar);
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    // A game object for the game folder, as the new-game and load-game screens make one.
    void open()
    {
        // The new object overwrites m_db, so a caller that already has one must delete it first,
        // as saveCloseAndLoad does.
        m_db = new DATABASE(QStringLiteral("Season.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        // The calendar lives inside the database object, so the global pointer must move with
        // every new one; otherwise it would point into the deleted object.
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
    }

    static QDate day(int n) { return FixtureWorld::kToday.addDays(n); }
    // Looked up on each call, because closing the game frees the tournament and loading makes
    // another. On an empty list value(0) gives null.
    static CTournament* playoff() { return g_TournamentList.value(0); }

    // The circle method: round r pairs the clubs opposite each other while all but the first rotate; the second
    // half repeats the first with home and away exchanged. Round r is played on day r * spacing.
    static void scheduleDoubleRoundRobin(CLeague& league, int spacing)
    {
        // The ids are collected from the team list and not counted from zero, since the second
        // league's clubs do not start at id 0.
        QList<int> ids;
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team->leagueId == league.m_iId)
                ids.append(team->id);
        const int n = ids.size();
        for (int round = 0; round < 2 * (n - 1); ++round) {
            // The round within its half: with six clubs, round 7 repeats the pairings of r = 2.
            const int r = round % (n - 1);
            // The first club stays put and the others shift by r places. For ids 0 to 5 and r = 1
            // the order is 0, 2, 3, 4, 5, 1, which pairs 0 with 1, 2 with 5 and 3 with 4.
            QList<int> order{ids.first()};
            for (int i = 0; i < n - 1; ++i)
                order.append(ids.at(1 + (i + r) % (n - 1)));
            for (int i = 0; i < n / 2; ++i) {
                int home = order.at(i), away = order.at(n - 1 - i);
                // The fixed first club would be at home in the whole first half, so its pair is
                // turned round in odd rounds. The second half inverts the choice, which gives each
                // pairing one game at either club and the first club five home and five away
                // games.
                if ((round >= n - 1) != (r % 2 == 1 && i == 0))
                    std::swap(home, away);
                auto* game = new Game;
                // Taken before the append, so a game's id is its index in the league's list.
                game->m_iId = league.m_lGames.size();
                game->m_iLeagueId = league.m_iId;
                game->m_iTournamentId = -1;
                game->m_Date = day(round * spacing);
                game->m_nHomeTeamId = uint16_t(home);
                game->m_nAwayTeamId = uint16_t(away);
                game->m_nType = GAME_REGULAR_SEASON;
                league.m_lGames.append(game);
            }
        }
    }

    // One day as the continue driver runs it: the day's games, the record boards, the date advance. Notes the
    // days the playoff starts and ends.
    void simulateOneDay()
    {
        // The date is read before AdvanceWorldDate moves it, so both noted dates name the day that
        // was simulated.
        const QDate today = g_WorldState->current_date;
        // The playoff is active from the constructor on, long before its start date, so m_bActive
        // alone does not tell that it is running; drawn participants do.
        const bool running = playoff()->m_bActive && !playoff()->m_lParticipants.isEmpty();
        sim.simulateDay(false);
        sortRecordBoards();
        if (playoffStarted.isNull() && !playoff()->m_lParticipants.isEmpty())
            playoffStarted = today;
        if (running && !playoff()->m_bActive)
            playoffEnded = today;
        AdvanceWorldDate();
    }

    // Saves the game, closes it, and loads it into a new game object, as the user does through the menus.
    void saveCloseAndLoad()
    {
        // A failing ASSERT leaves only this helper, not the test that called it. The caller must
        // therefore look at HasFatalFailure before it goes on.
        ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
        m_db->CloseGame(false);
        world.relinkWorld();
        // Empty lists here show that whatever the snapshot finds later came from the file and is
        // not left over from the built world.
        ASSERT_TRUE(g_TeamList.isEmpty() && g_PlayerList.isEmpty() && g_TournamentList.isEmpty());
        delete m_db;
        open();
        ASSERT_TRUE(m_db->LoadGame(false)) << m_db->LastError().toStdString();
        world.relinkWorld();
    }

    // The facts a save must keep, compared whole before and after.
    struct Snapshot {
        QDate date;
        QList<int> points;
        QList<int> gamesPlayed;
        // Counts league games only; the playoff's games are counted below whether they have been
        // played or not.
        int playedGames = 0;
        int playoffGames = 0;
        QList<int> seriesWins;
        int players = 0;
        int goals = 0;
        int gameLines = 0;
        // A field added to Snapshot must be compared here and filled in snapshot(), or a loss of
        // that fact on saving goes unnoticed.
        bool operator==(const Snapshot& o) const
        {
            return date == o.date && points == o.points && gamesPlayed == o.gamesPlayed &&
                   playedGames == o.playedGames && playoffGames == o.playoffGames && seriesWins == o.seriesWins &&
                   players == o.players && goals == o.goals && gameLines == o.gameLines;
        }
    };
    // Reads nothing but the global lists, so the same code serves the built and the loaded world.
    // The per-club values follow the order of g_TeamList, so clubs loaded in another order would
    // generally show as a difference too.
    static Snapshot snapshot()
    {
        Snapshot s;
        s.date = g_WorldState->current_date;
        for (const CTeam* team : qAsConst(g_TeamList)) {
            s.points.append(team->currentStatLine.points);
            s.gamesPlayed.append(team->currentStatLine.GetGamesPlayed());
        }
        for (const CLeague* league : qAsConst(g_LeagueList))
            for (const Game* game : league->m_lGames)
                s.playedGames += game->m_bPlayed;
        if (const CTournament* t = playoff()) {
            s.playoffGames = t->m_lGames.size();
            // Both rounds are dereferenced without a test, so GetRoundSeries must return a list
            // even for a round whose series are not drawn yet.
            for (uint16_t round : {ROUND_SEMI_FINALS, ROUND_FINAL})
                for (const TournamentSeries& series : *t->GetRoundSeries(round))
                    s.seriesWins << series.m_iWins1 << series.m_iWins2;
        }
        s.players = g_PlayerList.size();
        for (const CPlayer* player : qAsConst(g_PlayerList)) {
            for (const SkaterSeasonLine* line : player->SkaterSeasonLines)
                s.goals += line->goals;
            s.gameLines += player->SkaterStatLines.size() + player->GoalieStatLines.size();
        }
        return s;
    }

    void expectEveryGamePlayedOnce() const;
    void expectStandingsFromTheResults() const;
    void expectSeasonLinesSumTheGameLines() const;
    void expectSeriesDecidedByTheWinsNeeded() const;

    // Declared first, so it is built before the other members and destroyed after them.
    FixtureWorld world{kSeasonClubsPerLeague};
    CSim sim;
    GameSettings settings;
    QDate playoffStarted;
    QDate playoffEnded;

private:
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    SaveSlotIndex m_index;
    // Owned by the fixture through a plain pointer: saveCloseAndLoad replaces the object and the
    // destructor deletes the last one.
    DATABASE* m_db = nullptr;
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
};

void SeasonTest::expectEveryGamePlayedOnce() const
{
    int leagueGames = 0;
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        // 6 / 2 * 10 = 30 games for each league.
        ASSERT_EQ(league->m_lGames.size(), kSeasonClubsPerLeague / 2 * kSeasonRounds);
        for (const Game* game : league->m_lGames) {
            EXPECT_TRUE(game->m_bPlayed) << "league " << league->m_iId << " game " << game->m_iId;
            EXPECT_NE(game->m_nHomeGoals, game->m_nAwayGoals) << "no game ends level";
            ++leagueGames;
        }
    }
    for (const Game* game : qAsConst(playoff()->m_lGames))
        EXPECT_TRUE(game->m_bPlayed) << "playoff game " << game->m_iId;
    // Every club played each league game once: its standings count them.
    for (const CTeam* team : qAsConst(g_TeamList))
        EXPECT_EQ(team->currentStatLine.GetGamesPlayed(), kSeasonRounds) << "club " << team->id;
    // A player has at most one game line per game, and only for played games of his club.
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        // The key here holds the game's sequence in place of the year and club, so every game has
        // its own entry and a count of two means that the player was credited twice.
        QMap<LineKey, int> lines;
        // Generic, because skater and goalie lines are different types. Both count into the same
        // map, so a player with one line of each kind for the same game fails as well.
        const auto count = [&](auto* line) {
            ++lines[LineKey(line->leagueId, line->gameKind, line->competitionId, line->sequence, 0)];
        };
        for (const SkaterGameLine* line : player->SkaterStatLines)
            count(line);
        for (const GoalieGameLine* line : player->GoalieStatLines)
            count(line);
        for (auto it = lines.cbegin(); it != lines.cend(); ++it)
            ASSERT_EQ(it.value(), 1) << "player " << player->id << " has two lines of game "
                                     << std::get<3>(it.key()) << " (league " << std::get<0>(it.key()) << ")";
    }
    // Evaluated from the left: 2 * 6 = 12, 12 / 2 = 6, 6 * 10 = 60 games in both leagues.
    EXPECT_EQ(leagueGames, 2 * kSeasonClubsPerLeague / 2 * kSeasonRounds);
}

void SeasonTest::expectStandingsFromTheResults() const
{
    QMap<int, Standing> expected;
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        // The rules are found through the league's own index and not through its id.
        const LeagueRules& rules = *g_RulesList.at(league->m_nRulesIndex);
        for (const Game* game : league->m_lGames) {
            // A level score would count as an away win here; expectEveryGamePlayedOnce, which runs
            // first, reports such a score.
            const bool homeWon = game->m_nHomeGoals > game->m_nAwayGoals;
            // QMap keeps its nodes in place, so this reference stays valid when the next line
            // inserts the loser's entry. A hash table could move the entry on growing.
            Standing& winner = expected[homeWon ? game->m_nHomeTeamId : game->m_nAwayTeamId];
            Standing& loser = expected[homeWon ? game->m_nAwayTeamId : game->m_nHomeTeamId];
            ++winner.games;
            ++loser.games;
            switch (howDecided(*game)) {
            case Decided::Regulation:
                ++winner.regulationWins;
                ++loser.regulationLosses;
                winner.points += rules.PointsWin;
                break;
            case Decided::Overtime:
                ++winner.overtimeWins;
                ++loser.overtimeLosses;
                winner.points += rules.PointsWinOvertime;
                loser.points += rules.PointsLossOvertime;
                break;
            case Decided::Shootout:
                ++winner.shootoutWins;
                ++loser.shootoutLosses;
                winner.points += rules.PointsWinPenaltys;
                loser.points += rules.PointsLossPenaltys;
                break;
            }
        }
    }
    // Added up from the winners' counts alone, so each long game counts once and not once per
    // club.
    int pastRegulation = 0;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        SCOPED_TRACE(testing::Message() << "club " << team->id);
        const TeamStatLine& line = team->currentStatLine;
        // value() returns a copy, which the const reference keeps alive to the end of the loop
        // body. A club without any game gets zeros and fails the check of the games below.
        const Standing& want = expected.value(team->id);
        EXPECT_EQ(want.games, kSeasonRounds);
        EXPECT_EQ(line.regulationWins, want.regulationWins);
        EXPECT_EQ(line.regulationLosses, want.regulationLosses);
        EXPECT_EQ(line.overtimeWins, want.overtimeWins);
        EXPECT_EQ(line.overtimeLosses, want.overtimeLosses);
        EXPECT_EQ(line.shootoutWins, want.shootoutWins);
        EXPECT_EQ(line.shootoutLosses, want.shootoutLosses);
        EXPECT_EQ(line.ties, 0);
        EXPECT_EQ(line.points, want.points);
        pastRegulation += want.overtimeWins + want.shootoutWins;
    }
    // Without such games the overtime and shootout columns would be compared as zero with zero and
    // prove nothing.
    EXPECT_GT(pastRegulation, 0) << "some of sixty games go past regulation";
}

// Sums each player's game lines again with AddGame and compares the totals with the stored season
// lines. This needs the single-game lines of the whole season, so it must run before a change of
// season releases them.
void SeasonTest::expectSeasonLinesSumTheGameLines() const
{
    int checkedLines = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        SCOPED_TRACE(testing::Message() << "player " << player->id);
        QMap<LineKey, SkaterSeasonLine> skaterSums;
        for (const SkaterGameLine* line : player->SkaterStatLines)
            skaterSums[keyOf(*line)].AddGame(*line);
        ASSERT_EQ(player->SkaterSeasonLines.size(), skaterSums.size()) << "a season line for each competition";
        for (const SkaterSeasonLine* season : player->SkaterSeasonLines) {
            // Asked before the lookup, because operator[] would insert an empty sum for an unknown
            // key and turn a missing competition into a row of wrong numbers.
            ASSERT_TRUE(skaterSums.contains(keyOf(*season)));
            const SkaterSeasonLine& sum = skaterSums[keyOf(*season)];
            EXPECT_EQ(season->gamesPlayed, sum.gamesPlayed);
            EXPECT_EQ(season->goals, sum.goals);
            EXPECT_EQ(season->assists, sum.assists);
            EXPECT_EQ(season->penaltyMinutes, sum.penaltyMinutes);
            EXPECT_EQ(season->powerPlayGoals, sum.powerPlayGoals);
            EXPECT_EQ(season->shorthandedGoals, sum.shorthandedGoals);
            EXPECT_EQ(season->gameWinningGoals, sum.gameWinningGoals);
            EXPECT_EQ(season->shotsOnGoal, sum.shotsOnGoal);
            EXPECT_EQ(season->hits, sum.hits);
            EXPECT_EQ(season->faceoffs, sum.faceoffs);
            EXPECT_EQ(season->faceoffsWon, sum.faceoffsWon);
            EXPECT_EQ(season->fights, sum.fights);
            EXPECT_EQ(season->plusMinus, sum.plusMinus);
            EXPECT_EQ(season->timeOnIce, sum.timeOnIce);
            // The rating is a floating-point sum, so it is compared with a tolerance while the
            // counts must match exactly.
            EXPECT_NEAR(season->gameRating, sum.gameRating, 1e-6);
            ++checkedLines;
        }
        QMap<LineKey, GoalieSeasonLine> goalieSums;
        for (const GoalieGameLine* line : player->GoalieStatLines)
            goalieSums[keyOf(*line)].AddGame(*line);
        for (const GoalieSeasonLine* season : player->GoalieSeasonLines) {
            ASSERT_TRUE(goalieSums.contains(keyOf(*season)));
            const GoalieSeasonLine& sum = goalieSums[keyOf(*season)];
            EXPECT_EQ(season->gamesPlayed, sum.gamesPlayed);
            EXPECT_EQ(season->gamesStarted, sum.gamesStarted);
            EXPECT_EQ(season->wins, sum.wins);
            EXPECT_EQ(season->losses, sum.losses);
            EXPECT_EQ(season->tiesOvertimeLosses, sum.tiesOvertimeLosses);
            EXPECT_EQ(season->shutouts, sum.shutouts);
            EXPECT_EQ(season->goalsAgainst, sum.goalsAgainst);
            EXPECT_EQ(season->shotsAgainst, sum.shotsAgainst);
            EXPECT_EQ(season->timePlayed, sum.timePlayed);
            ++checkedLines;
        }
    }
    // More lines than players means that at least one player has two or more, which a season
    // without playoff lines would hardly give.
    EXPECT_GT(checkedLines, int(g_PlayerList.size())) << "players have lines of the league and of the playoff";
}

void SeasonTest::expectSeriesDecidedByTheWinsNeeded() const
{
    const CTournament* t = playoff();
    for (uint16_t round : {ROUND_SEMI_FINALS, ROUND_FINAL}) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const uint8_t needed = round == ROUND_FINAL ? kFinalWins : kSemiFinalWins;
        const QList<TournamentSeries>& list = *t->GetRoundSeries(round);
        ASSERT_EQ(list.size(), round == ROUND_FINAL ? 1 : 2);
        for (const TournamentSeries& series : list) {
            ASSERT_TRUE(series.m_pTeam1 && series.m_pTeam2);
            // Together with the next check this allows one winner only: in a semi-final 3-1
            // passes, while 3-3 and 4-1 fail.
            EXPECT_EQ(std::max(series.m_iWins1, series.m_iWins2), needed);
            EXPECT_LT(std::min(series.m_iWins1, series.m_iWins2), needed);
            // The series' games are exactly those its wins count: none after it was decided.
            int games = 0, wins1 = 0;
            for (const Game* game : t->m_lGames) {
                // A club plays in one series per round, so the round and the home club are enough
                // to find a series' games; the away club is then checked and not used as a filter.
                // Club ids serve as positions in g_TeamList.
                if (game->m_iRound != round || !series.HasTeam(g_TeamList.value(game->m_nHomeTeamId)))
                    continue;
                EXPECT_TRUE(series.HasTeam(g_TeamList.value(game->m_nAwayTeamId)));
                ++games;
                const int winner = game->m_nHomeGoals > game->m_nAwayGoals ? game->m_nHomeTeamId : game->m_nAwayTeamId;
                // Only the first club's wins are counted. As the number of games must equal the
                // sum of both win counts, the second club's wins follow from it.
                wins1 += winner == series.m_pTeam1->id;
            }
            EXPECT_EQ(games, series.m_iWins1 + series.m_iWins2);
            EXPECT_EQ(wins1, series.m_iWins1);
        }
    }
    // The finalists are the semi-final winners, and the champion is the final's winner.
    const QList<TournamentSeries>& semis = *t->GetRoundSeries(ROUND_SEMI_FINALS);
    // The size checks in the loop have returned early if a series was missing, so first() here and
    // at(1) below have something to read.
    const TournamentSeries& finalSeries = t->GetRoundSeries(ROUND_FINAL)->first();
    EXPECT_EQ(finalSeries.m_pTeam1, semis.at(0).Winner());
    EXPECT_EQ(finalSeries.m_pTeam2, semis.at(1).Winner());
    EXPECT_EQ(t->GetChampion(), finalSeries.Winner()->id);
}

TEST_F(SeasonTest, TwoLeaguesAndAPlayoffPlayedDayByDaySurviveASaveInTheMiddle)
{
    // A fixed seed makes the run repeatable, which matters for the check that some games go past
    // regulation.
    g_Random.seed(2021);
    g_Random.reload();
    for (int n = 0; n < kSaveAfterDays; ++n) {
        ASSERT_EQ(g_WorldState->current_date, day(n));
        simulateOneDay();
    }
    ASSERT_EQ(playoffStarted, day(kSeasonPlayoffStartDay));
    ASSERT_TRUE(playoff()->m_bActive) << "the playoff is under way at the save";
    // The schedule is appended round by round, so the last game belongs to day 18, three days
    // after the date of the save.
    ASSERT_FALSE(g_LeagueList.at(1)->m_lGames.last()->m_bPlayed) << "the second league is in mid-season";
    // Before its start the playoff had no games; once started, its first games come from tomorrow on.
    for (const Game* game : qAsConst(playoff()->m_lGames))
        EXPECT_GT(game->m_Date, day(kSeasonPlayoffStartDay));

    const Snapshot before = snapshot();
    saveCloseAndLoad();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(snapshot() == before) << "the loaded world is the saved one";
    // The settings object is not part of the compared world. Had loading changed the frequency,
    // the rest of the run could start saving by itself.
    EXPECT_EQ(settings.autosave_frequency, 4);

    // Goes on until the end of the playoff has been noted or the bound is reached. The run must
    // also pass day 18, since expectEveryGamePlayedOnce asks for every game of the second league
    // as well.
    for (int n = kSaveAfterDays; n < kSeasonLastDay && (playoff()->m_bActive || playoffEnded.isNull()); ++n)
        simulateOneDay();
    // A few quiet days more: nothing is played twice.
    for (int n = 0; n < 3; ++n)
        simulateOneDay();

    ASSERT_FALSE(playoff()->m_bActive) << "the playoff ends within " << kSeasonLastDay << " days";
    // A null QDate compares less than any valid date, so the first game already replaces it.
    QDate lastPlayoffGame;
    for (const Game* game : qAsConst(playoff()->m_lGames))
        lastPlayoffGame = std::max(lastPlayoffGame, game->m_Date);
    EXPECT_EQ(playoffStarted, day(kSeasonPlayoffStartDay));
    EXPECT_EQ(playoffEnded, lastPlayoffGame) << "the playoff closes on the day of its deciding game";
    EXPECT_EQ(playoff()->m_lParticipants.size(), 4);

    expectEveryGamePlayedOnce();
    expectStandingsFromTheResults();
    expectSeasonLinesSumTheGameLines();
    expectSeriesDecidedByTheWinsNeeded();
}

}  // namespace
