// The Hall of Fame's yearly election played through the day advance from 30 April to 1 August on a small world of
// retired players: the selection, the manager's nomination and votes, the ballots and runoffs, the counts, the
// induction; the scores as tables; save and load in the middle of June; a damaged block.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/hall_of_fame_letters.h"
#include "news/message.h"
#include "sim/day_advance.h"
#include "sim/hall_of_fame_election.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/stat_lines.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Advancing the world works off the day it leaves, so the selection dated here runs in the step
// from 1 May to 2 May.
const QDate kFirstMay(2021, 5, 1);

// One season line in the making. The defaults describe a full season in league 0 outside any
// tournament, so an entry usually names just goals, assists and plus-minus.
struct Career {
    int goals = 0;
    int assists = 0;
    int plusMinus = 0;
    int games = 82;
    int leagueId = 0;
    int tournamentId = -1;
};

// Puts a small world, a database and one human manager behind the program's globals. Each test
// retires its own players, then either moves the calendar or calls the Hall of Fame directly. The
// database is replaced at every reload, so tests carry ids over a reload and not pointers.
class HallOfFameTest : public ::testing::Test
{
protected:
    // The initialiser list reads the old globals before the body points them at the fixture's own
    // members; the destructor needs those values to put them back.
    HallOfFameTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar()), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        // The Hall of Fame is a global that outlives a test, so candidates, inductees or changed
        // minimums from an earlier test have to go before this one starts.
        g_HallOfFame.reset();
        open();
        // The scale factor is this number divided by 84, so the minimums apply unscaled unless a
        // test changes it.
        world.rules->RegSeasonGames = 84;  // a scale factor of 1
        auto* manager = new CPersonal;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        // The id equals the place in the list, which is also the current manager index used to
        // look up his message links.
        manager->id = g_CurrentManagerIndex;
        manager->humanManager = true;
        // A top international tournament, whose lines count for a European's score.
        auto* worlds = new CTournament;
        // Career entries with tournament id 0 refer to this tournament.
        worlds->m_iId = 0;
        worlds->m_iType = 40;
        g_TournamentList.append(worlds);
        // The world starts on 30 April, one step before the day of the selection, so a test can
        // also see that nothing happens too early.
        g_WorldState->current_date = kFirstMay.addDays(-1);
        g_WorldState->current_year = 2020;
    }
    // The database is closed and deleted while the globals still point at the fixture. The earlier
    // pointers return last, but before the members they replace are destroyed, which happens after
    // this body.
    ~HallOfFameTest() override
    {
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        g_DATABASE = nullptr;
        g_HallOfFame.reset();
        setLeagueEventCalendar(m_previousCalendar);
        g_CurrentManagerIndex = m_previousManager;
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    // Creates the database and points both the global and the league calendar at it. The calendar
    // is a list inside the database object, so it must be set anew with each database. The caller
    // deletes the old one first, because m_db is simply overwritten.
    void open()
    {
        m_db = new DATABASE(QStringLiteral("Hall.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
    }

    // Plays a full save, close and reload, with a new database object in between. Pointers to
    // players and messages taken earlier are not to be used afterwards. A failed save returns
    // early with the old database still open, so the destructor can close it as usual.
    bool saveCloseAndLoad()
    {
        if (!m_db->SaveGame()) {
            ADD_FAILURE() << m_db->LastError().toStdString();
            return false;
        }
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        open();
        const bool loaded = m_db->LoadGame(false);
        EXPECT_TRUE(loaded) << m_db->LastError().toStdString();
        world.relinkWorld();
        return loaded;
    }

    // A retired player (his id his place in the retired list) with one regular-season line per career entry.
    CPlayer* retire(int nation, int position, int daysBeforeMay, const QList<Career>& careers)
    {
        // The new player is expected at the end of the active list, from which he is taken at
        // once, so he stands in one list and not in both.
        world.addFictionalPlayer(nullptr, nation, position, 5, 40);
        CPlayer* player = g_PlayerList.takeLast();
        // The id is the list size before the append, so the first retired player gets 0 and
        // g_RetiredPlayerList.at(id) finds him. Many checks below rely on that.
        player->id = g_RetiredPlayerList.size();
        player->retired = true;
        player->InRetiredList = 1;
        player->Position = position;
        player->RetirementDate = kFirstMay.addDays(-daysBeforeMay);
        // Any lines the fixture gave him are deleted, since they would add to the career that the
        // test spells out.
        qDeleteAll(player->SkaterSeasonLines);
        player->SkaterSeasonLines.clear();
        qDeleteAll(player->GoalieSeasonLines);
        player->GoalieSeasonLines.clear();
        // The lines get consecutive years from 2000 on, one for each career entry.
        int year = 2000;
        for (const Career& c : careers) {
            auto* line = new SkaterSeasonLine;
            line->year = uint16_t(year++);
            line->leagueId = uint16_t(c.leagueId);
            line->competitionId = c.tournamentId;
            line->gameKind = 1;
            line->gamesPlayed = uint16_t(c.games);
            line->goals = uint16_t(c.goals);
            line->assists = uint16_t(c.assists);
            line->plusMinus = int16_t(c.plusMinus);
            player->SkaterSeasonLines.append(line);
        }
        g_RetiredPlayerList.append(player);
        return player;
    }

    // A retired goalie with one regular-season line of the league.
    CPlayer* retiredGoalie(int leagueId, int games, int shotsAgainst, int goalsAgainst)
    {
        // With no career entries he has no skater lines, and 2000 days of retirement put him well
        // past the three-year wait.
        CPlayer* goalie = retire(0, 0, 2000, {});
        auto* line = new GoalieSeasonLine;
        line->year = 2001;
        line->leagueId = uint16_t(leagueId);
        line->gameKind = 1;
        line->gamesPlayed = uint16_t(games);
        line->shotsAgainst = uint16_t(shotsAgainst);
        line->goalsAgainst = uint16_t(goalsAgainst);
        goalie->GoalieSeasonLines.append(line);
        return goalie;
    }

    // A forward of the top league whose score is `score` (goals above the minimum of 375).
    CPlayer* forward(int score, int nation = 0, int daysBeforeMay = 2000)
    {
        // All his points are goals: forward(10) has 375 + 10 = 385 goals and no assists, which is
        // 10 above the minimum.
        return retire(nation, 3, daysBeforeMay, {{375 + score, 0, 0}});
    }

    // A European forward scored only through the international tournament: `score` goals above 375.
    CPlayer* european(int score)
    {
        // League 99 is not among the fixture's leagues, so the line can count only through
        // tournament 0.
        return retire(2, 4, 2000, {{375 + score, 0, 0, 10, 99, 0}});
    }

    // Works off every day before the given date and stops with that date's own work still to come:
    // advanceTo(2 June) includes 1 June. A date already reached does nothing.
    void advanceTo(const QDate& date)
    {
        while (g_WorldState->current_date < date)
            AdvanceWorldDate();
    }

    // Compares whole titles and passes over null entries; each match adds one.
    int lettersTitled(const QString& title) const
    {
        int n = 0;
        for (const Message* m : qAsConst(m_db->m_lMessages))
            n += m && m->GetTitle() == title;
        return n;
    }

    // The loop runs on after a match, so the latest in list order wins, and null means there is
    // none. The message belongs to the database and is gone after a reload.
    const Message* lastLetterTitled(const QString& title) const
    {
        const Message* found = nullptr;
        for (const Message* m : qAsConst(m_db->m_lMessages))
            if (m && m->GetTitle() == title)
                found = m;
        return found;
    }

    // Whether the manager's inbox entry of the letter is dealt with (a letter that is stops no run).
    bool letterDone(int32_t messageId) const
    {
        // A missing link also gives false, so a true result shows both that the letter reached him
        // and that it is done.
        const MessageLink* link = m_db->FindMessageLink(messageId, g_CurrentManagerIndex);
        return link && link->done;
    }

    // The candidate list is flat, three numbers to a candidate: id, score, votes. The bound i + 2
    // keeps the loop from reading a triple that is cut short.
    static QList<int32_t> candidateIds()
    {
        QList<int32_t> ids;
        for (int i = 0; i + 2 < g_HallOfFame.m_lCandidates.size(); i += 3)
            ids << g_HallOfFame.m_lCandidates.at(i);
        return ids;
    }

    // Returns -1 for a player who is no candidate, which keeps him apart from a candidate with 0
    // votes.
    static int32_t votesOf(int32_t id)
    {
        for (int i = 0; i + 2 < g_HallOfFame.m_lCandidates.size(); i += 3)
            if (g_HallOfFame.m_lCandidates.at(i) == id)
                return g_HallOfFame.m_lCandidates.at(i + 2);
        return -1;
    }

    // Declared first, so it is constructed before the world and the database and destroyed after
    // them.
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    FixtureWorld world{2};
    CSim sim;
    GameSettings settings;
    SaveSlotIndex m_index;
    // Owned by the fixture and replaced by open(); deleted in the destructor or just before a
    // reload.
    DATABASE* m_db = nullptr;

private:
    // These five are borrowed from whatever ran before and are only put back, not deleted.
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
    int32_t m_previousManager;
};

// The factor is the season length over 84 with a floor of one half: 30 games would give 0.357 and
// yield 0.5, while 168 games give 2.0 without a cap. In game mode 1 the length does not matter and
// the factor is 1.
TEST_F(HallOfFameTest, TheScaleFactorFollowsTheFirstLeaguesSeasonLength)
{
    const struct {
        int games;
        uint16_t mode;
        double f;
    } cases[] = {{82, 0, 82.0 / 84.0}, {48, 0, 48.0 / 84.0}, {30, 0, 0.5}, {168, 0, 2.0}, {30, 1, 1.0}};
    for (const auto& c : cases) {
        world.rules->RegSeasonGames = uint16_t(c.games);
        g_WorldState->game_mode = c.mode;
        EXPECT_DOUBLE_EQ(hallOfFameScaleFactor(), c.f) << c.games << " games, mode " << c.mode;
    }
    // The last row leaves mode 1 behind, so the mode is put back before the teardown.
    g_WorldState->game_mode = 0;
}

TEST_F(HallOfFameTest, ScoresCountOnlyWhatLiesStrictlyAboveTheScaledMinimums)
{
    // 400 games: above half the minimum of 775, below the minimum itself; 925 saves of 1000 shots: 0.925.
    CPlayer* goalie = retiredGoalie(0, 400, 1000, 75);
    // Each row gives one career and both of its scores, of which the European flag decides which
    // one is filled. For 1012 points the total lies 12 above its minimum and the 712 assists 87
    // above theirs, making 99. A tournament's goals count in full: 376 give 1.
    const struct {
        const char* what;
        CPlayer* player;
        bool european;
        double f;
        int top;
        int europe;
    } cases[] = {
        {"900 points", retire(0, 3, 2000, {{300, 600, 0}}), false, 1.0, 0, 0},
        {"1012 points", retire(0, 3, 2000, {{300, 712, 0}}), false, 1.0, 12 + 87, 0},
        {"376 goals", retire(0, 3, 2000, {{376, 0, 0}}), false, 1.0, 1, 0},
        {"375 goals", retire(0, 3, 2000, {{375, 0, 0}}), false, 1.0, 0, 0},
        {"376 goals at f 0.5", retire(0, 3, 2000, {{376, 0, 0}}), false, 0.5, 188, 0},
        {"a defenceman's 201 goals", retire(0, 1, 2000, {{201, 0, 0}}), false, 1.0, 1, 0},
        {"a goalie's .925", goalie, false, 1.0, 15, 0},
        // European leagues count 0.8 of a skater's figures, truncated: 470 goals give 376, 469 give 375.
        {"470 goals in league 3", retire(2, 3, 2000, {{470, 0, 0, 82, 3}}), true, 1.0, 0, 1},
        {"469 goals in league 3", retire(2, 3, 2000, {{469, 0, 0, 82, 3}}), true, 1.0, 0, 0},
        {"376 goals at the worlds", retire(2, 3, 2000, {{376, 0, 0, 10, 99, 0}}), true, 1.0, 0, 1},
        {"a North American at the worlds", retire(0, 3, 2000, {{376, 0, 0, 10, 99, 0}}), false, 1.0, 0, 0},
    };
    // League ids 2 to 5 are European leagues; the fixture's first league is id 0, so league 3 must exist.
    while (g_LeagueList.size() < 4)
        world.addLeague(2)->m_dLevel = 2.0;
    // The function leaves its results in the player's two sort values. The casts drop fractions:
    // at a factor of 0.5 the goal minimum is 187.5, so 376 goals lie 188.5 above it and the row
    // expects 188.
    for (const auto& c : cases) {
        scoreHallOfFameCandidate(*c.player, c.f, c.european);
        EXPECT_EQ(int(c.player->sortValue), c.top) << c.what;
        EXPECT_EQ(int(c.player->secondSortValue), c.europe) << c.what;
    }
}

// Most retired players never played a line that counts (a lower league's, a North American's abroad): the election
// gives them the score of a career of nought without summing their lines, which must be what summing them gives,
// also under a minimum that even a career of nought passes.
TEST_F(HallOfFameTest, CareersWithoutACountedLineScoreAsCareersOfNought)
{
    // League 1 is a second-level league, outside the European ones: its lines count for nobody. League 3 is a
    // European league: its lines count for a European's score (0.8 of his goals), not for a North American's.
    while (g_LeagueList.size() < 4)
        world.addLeague(2)->m_dLevel = 2.0;
    const int32_t star = forward(10)->id;
    // 0.8 of 470 goals is 376, one above the minimum, so he shows that a counted European line
    // still gets its score.
    const int32_t europeanAtHome = retire(2, 3, 2000, {{470, 0, 0, 82, 3}})->id;
    const int32_t northAmericanInEurope = retire(0, 3, 2000, {{900, 900, 300, 82, 3}})->id;
    const int32_t minorForward = retire(0, 3, 2000, {{900, 900, 300, 82, 1}})->id;
    const int32_t europeanAbroad = retire(2, 3, 2000, {{900, 900, 300, 82, 1}})->id;
    const int32_t northAmericanAtTheWorlds = retire(0, 3, 2000, {{900, 900, 300, 10, 99, 0}})->id;
    // He saved 19000 of 20000 shots, or 0.950. That would beat the minimum of 0.91 if league 1
    // counted, so a score of 0 shows that his line was left out.
    const int32_t minorGoalie = retiredGoalie(1, 900, 20000, 1000)->id;
    const struct {
        const char* what;
        double minSavePct;
        int32_t starScore;
        int32_t minorGoalieScore;  // 0: no candidate
    } cases[] = {
        {"the minimums as shipped", 0.91, 10, 0},
        // A save percentage of nought lies above the minimum: every goalie's career counts a tenth above it.
        {"a save percentage minimum below nought", -0.1, 10, 100},
    };
    for (const auto& c : cases) {
        // With the minimum at -0.1 a percentage of 0 lies 0.1 above it, and thousandths are
        // counted, hence 100.
        g_HallOfFame.m_dMinSvPctGoalies = c.minSavePct;
        // The date is set back so that each row holds its own election in the step out of 1 May.
        g_WorldState->current_date = kFirstMay;
        AdvanceWorldDate();
        // QMap::value gives 0 for a missing key, which is how a goalie who is no candidate matches
        // the 0 in the table.
        QMap<int32_t, int32_t> scores;
        for (int i = 0; i + 2 < g_HallOfFame.m_lCandidates.size(); i += 3)
            scores[g_HallOfFame.m_lCandidates.at(i)] = g_HallOfFame.m_lCandidates.at(i + 1);
        EXPECT_EQ(scores.value(star), c.starScore) << c.what;
        EXPECT_EQ(scores.value(europeanAtHome), 1) << c.what;
        EXPECT_EQ(scores.value(minorGoalie), c.minorGoalieScore) << c.what;
        // Here contains is asked, because value could not tell a missing player from one listed
        // with a score of 0.
        for (const int32_t id : {minorForward, europeanAbroad, northAmericanAtTheWorlds, northAmericanInEurope})
            EXPECT_FALSE(scores.contains(id)) << c.what << ": player " << id;
        // Summing his lines gives what the election gave him.
        for (const int32_t id :
             {minorForward, europeanAbroad, northAmericanAtTheWorlds, northAmericanInEurope, minorGoalie}) {
            CPlayer* player = g_RetiredPlayerList.at(id);
            // The election's scores are copied first, since scoring the player again overwrites
            // them. Both must then agree exactly, without a tolerance.
            const double given[2] = {player->sortValue, player->secondSortValue};
            scoreHallOfFameCandidate(*player, 1.0, id == europeanAbroad);
            EXPECT_EQ(player->sortValue, given[0]) << c.what << ": player " << id;
            EXPECT_EQ(player->secondSortValue, given[1]) << c.what << ": player " << id;
        }
    }
}

TEST_F(HallOfFameTest, AYearOfSelectionBallotCountAndInductionThroughTheDayAdvance)
{
    // The voters draw from this generator, so a fixed seed makes the ballots repeatable.
    g_Random.seed(143);
    // Ids only: the players are new objects after every load.
    QList<int32_t> stars;
    // The scores rise with the index, so stars[3] ranks first and stars[0] fourth.
    for (int i = 0; i < 4; ++i)
        stars << forward(1000 + 10 * i)->id;
    // Scores 1 to 15. With the four stars and the 16 of the next player they make a top list of
    // twenty, of which the six lowest, 1 to 6, are left over.
    for (int i = 0; i < 15; ++i)
        forward(1 + i);
    // The wait is counted as 1095 days, leap day or not. This player retired 1096 days before 1
    // May and is in; the next one, at 1095 days, is out although his score would put him first.
    const int32_t justEligible = forward(16, 0, 3 * 365 + 1)->id;
    const int32_t notYet = forward(5000, 0, 3 * 365)->id;
    const int32_t inducted = forward(6000)->id;
    // Inductees are stored in pairs of id and year, and the count is of pairs. His score of 6000
    // would win him a place, so his absence later comes from being a member already.
    g_HallOfFame.m_lInductees = {inducted, 2015};
    g_HallOfFame.m_nInducteeCount = 1;
    QList<int32_t> europeans;
    for (int score : {100, 90, 80, 70})
        europeans << european(score)->id;

    advanceTo(kFirstMay);
    EXPECT_EQ(g_HallOfFame.m_nCandidateCount, 0) << "nothing before 1 May";
    advanceTo(kFirstMay.addDays(1));
    const QList<int32_t> ids = candidateIds();
    // An assertion, because the checks that follow read fixed places of the list.
    ASSERT_EQ(ids.size(), 17);
    EXPECT_EQ(g_HallOfFame.m_nCandidateCount, 17);
    // The three best Europeans first, then fourteen by the top-league score, best first.
    EXPECT_EQ(ids.mid(0, 3), europeans.mid(0, 3));
    EXPECT_EQ(ids.mid(3, 4), (QList<int32_t>{stars[3], stars[2], stars[1], stars[0]}));
    EXPECT_TRUE(ids.contains(justEligible)) << "retired a day more than three years";
    EXPECT_FALSE(ids.contains(notYet)) << "retired exactly three years";
    EXPECT_FALSE(ids.contains(inducted));
    EXPECT_FALSE(ids.contains(europeans[3]));
    // Twenty in the top list, fourteen taken: the six left are the suggestions, and the manager is asked.
    EXPECT_EQ(g_HallOfFame.m_nSuggestionCount, 6);
    // Two numbers to a suggestion with the id first, so the ids stand at 0, 2, 4 and so on.
    EXPECT_EQ(g_HallOfFame.m_lSuggestions.size(), 12);
    EXPECT_EQ(lettersTitled(QStringLiteral("Select a Hall of Fame Nominee")), 1);
    const Message* nomination = lastLetterTitled(QStringLiteral("Select a Hall of Fame Nominee"));
    ASSERT_NE(nomination, nullptr);
    EXPECT_EQ(nomination->action, letterAction(InboxAnswerKind::HofNomination));
    EXPECT_TRUE(nomination->GetBody().contains(QStringLiteral("<a href=player_retired#%1 ").arg(stars[0])));

    // The manager nominates one suggestion; it stands once, and he nominates once.
    const int32_t nominee = g_HallOfFame.m_lSuggestions.at(0);
    // The first nomination uses up the manager's turn: repeating it fails, and so does naming
    // another suggestion. The candidates grow from 17 to 18.
    EXPECT_TRUE(g_HallOfFame.NominateCandidate(nominee));
    EXPECT_FALSE(g_HallOfFame.NominateCandidate(nominee));
    EXPECT_FALSE(g_HallOfFame.NominateCandidate(g_HallOfFame.m_lSuggestions.at(2)));
    EXPECT_EQ(g_HallOfFame.m_nCandidateCount, 18);
    EXPECT_FALSE(g_HallOfFame.ManagerMayVote()) << "no ballot before June";

    const int32_t nominationId = nomination->id;
    EXPECT_FALSE(letterDone(nominationId)) << "the nomination letter waits for him in May";
    // This step includes 1 June, the day of the first ballot.
    advanceTo(QDate(2021, 6, 2));
    EXPECT_EQ(g_HallOfFame.m_nSuggestionCount, 0);
    EXPECT_TRUE(letterDone(nominationId)) << "nominations close with the first ballot: the letter stops no run";
    EXPECT_EQ(lettersTitled(QStringLiteral("Hall of Fame Vote")), 1);
    const int32_t ballotId = lastLetterTitled(QStringLiteral("Hall of Fame Vote"))->id;
    EXPECT_FALSE(letterDone(ballotId));
    int total = 0;
    for (int32_t id : candidateIds())
        total += votesOf(id);
    EXPECT_EQ(total, 17 * 4) << "seventeen voters, four votes each";
    // Seventeen votes for each of four stars are all 68 votes cast, so every other candidate still
    // stands at 0 when the manager votes.
    for (int32_t star : stars)
        EXPECT_EQ(votesOf(star), 17);
    // His vote: one each, four at most, once per ballot.
    EXPECT_TRUE(g_HallOfFame.ManagerMayVote());
    // The repeated id counts once. The ballot is then closed to him, although he used one of his
    // four votes.
    EXPECT_TRUE(g_HallOfFame.CastManagerVotes({europeans[0], europeans[0]}));
    EXPECT_FALSE(g_HallOfFame.CastManagerVotes({europeans[1]}));
    EXPECT_EQ(votesOf(europeans[0]), 1);
    EXPECT_EQ(votesOf(europeans[1]), 0);

    // The save falls between the ballot of 1 June and its count on 8 June, when votes are cast but
    // nobody is elected yet.
    advanceTo(QDate(2021, 6, 5));
    const QList<int32_t> candidatesBefore = g_HallOfFame.m_lCandidates;
    ASSERT_TRUE(saveCloseAndLoad());
    EXPECT_EQ(g_HallOfFame.m_nCandidateCount, 18);
    EXPECT_EQ(g_HallOfFame.m_lCandidates, candidatesBefore) << "candidates, scores and votes";
    EXPECT_FALSE(g_HallOfFame.ManagerMayVote()) << "his ballot is kept with the game";

    // The count takes the four stars out of 18 candidates. Of the 14 left, 13 have no votes, and
    // the one with the manager's single vote is the last with votes, so he goes too.
    advanceTo(QDate(2021, 6, 9));
    EXPECT_TRUE(letterDone(ballotId)) << "a counted ballot waits for nobody";
    ASSERT_EQ(g_HallOfFame.m_lElected.size(), 4);
    // The elected are held as pointers to the players. After the reload above they must be the new
    // objects in the retired list, so pointers are compared, best score first.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g_HallOfFame.m_lElected.at(i), g_RetiredPlayerList.at(stars[3 - i]));
    // The count dropped every candidate without a vote and the last one with votes: nobody is left.
    EXPECT_EQ(g_HallOfFame.m_nCandidateCount, 0);
    EXPECT_TRUE(g_HallOfFame.m_lCandidates.isEmpty());

    advanceTo(QDate(2021, 6, 20));
    ASSERT_TRUE(saveCloseAndLoad());
    ASSERT_EQ(g_HallOfFame.m_lElected.size(), 4) << "the elected wait for July across a load";
    // This runs the days up to 30 July, and the next advance adds 31 July, the day of the
    // induction.
    advanceTo(QDate(2021, 7, 31));
    EXPECT_EQ(lettersTitled(QStringLiteral("Hall of Fame Runoff")), 0) << "a full class needs no runoff";
    EXPECT_EQ(g_HallOfFame.m_nInducteeCount, 1);
    advanceTo(QDate(2021, 8, 1));
    EXPECT_TRUE(g_HallOfFame.m_lElected.isEmpty());
    ASSERT_EQ(g_HallOfFame.m_nInducteeCount, 5);
    // The first pair is the member of 2015, so the new class starts at place 2.
    EXPECT_EQ(g_HallOfFame.m_lInductees.mid(2),
              (QList<int32_t>{stars[3], 2021, stars[2], 2021, stars[1], 2021, stars[0], 2021}));
    EXPECT_TRUE(g_RetiredPlayerList.at(stars[0])->IsInHallOfFame());
}

// Watches the election day by day and tells what happened from the outside: a changed round number
// means a ballot, a changed number of candidates or elected means a count.
TEST_F(HallOfFameTest, RunoffsOnEvenDaysCountsOnOddDaysUntilTheClassIsFullOrNobodyIsLeft)
{
    g_Random.seed(6119);
    for (int i = 0; i < 9; ++i)
        forward(10);  // equal scores: the voters' draws decide
    // The ballot of 1 June has been held and its count is still to come, hence nine candidates in
    // round 1.
    advanceTo(QDate(2021, 6, 8));
    ASSERT_EQ(g_HallOfFame.m_nCandidateCount, 9);
    uint16_t round = g_HallOfFame.m_nBallotRound;
    EXPECT_EQ(round, 1);
    int runoffs = 0;
    int lastCount = g_HallOfFame.m_nCandidateCount;
    // In each pass d is the day being worked off, so the world stands on the day after d when the
    // checks run.
    for (QDate d(2021, 6, 8); d <= QDate(2021, 7, 1); d = d.addDays(1)) {
        // Taken before the step, because the day's own count may fill the class or use up the
        // candidates.
        const bool openBefore = g_HallOfFame.m_lElected.size() < 4 && g_HallOfFame.m_nCandidateCount > 0;
        const int electedBefore = g_HallOfFame.m_lElected.size();
        advanceTo(d.addDays(1));
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        const bool ballot = g_HallOfFame.m_nBallotRound != round;
        round = g_HallOfFame.m_nBallotRound;
        const bool counted = g_HallOfFame.m_nCandidateCount != lastCount || int(g_HallOfFame.m_lElected.size()) != electedBefore;
        lastCount = g_HallOfFame.m_nCandidateCount;
        // 8 June is even too, but it belongs to the count of the first ballot, so runoffs start on
        // 10 June.
        if (d.month() == 6 && d.day() > 8 && openBefore && d.day() % 2 == 0) {
            EXPECT_TRUE(ballot);
            ++runoffs;
        } else {
            EXPECT_FALSE(ballot);
        }
        if (d.month() == 7 || (d.day() > 8 && (!openBefore || d.day() % 2 == 0))) {
            EXPECT_FALSE(counted);
        }
        // On an open election the count falls on 8 June and on the odd days of June after it, one
        // day after each runoff.
        if (d.day() == 8 || (d.month() == 6 && openBefore && d.day() % 2 == 1)) {
            EXPECT_TRUE(counted) << "every count drops at least the last one with votes";
        }
    }
    // Without at least one runoff the loop would have checked little, so the seed has to lead to
    // one.
    EXPECT_GT(runoffs, 0);
    EXPECT_EQ(lettersTitled(QStringLiteral("Hall of Fame Runoff")), runoffs);
    EXPECT_LE(g_HallOfFame.m_lElected.size(), 4);
    const int elected = g_HallOfFame.m_lElected.size();
    advanceTo(QDate(2021, 8, 1));
    // There were no members before, so the total equals the class elected in June.
    EXPECT_EQ(g_HallOfFame.m_nInducteeCount, elected);
}

// The switch is turned off for the whole run to 1 August, then on again for an election called
// directly. The two forwards have 395 and 435 goals, so a goal minimum of 400 lets one of them
// through.
TEST_F(HallOfFameTest, ADisabledHallOfFameHoldsNoElectionAndTheUsersMinimumsStay)
{
    forward(20);
    const int32_t strong = forward(60)->id;
    g_HallOfFame.m_nMinGoalsOff = 400;  // set on the settings screen
    g_HallOfFame.m_nInductionType = 0;
    advanceTo(QDate(2021, 8, 1));
    EXPECT_EQ(g_HallOfFame.m_nCandidateCount, 0);
    EXPECT_EQ(lettersTitled(QStringLiteral("Hall of Fame Vote")), 0);
    g_HallOfFame.m_nInductionType = 1;
    electHallOfFame();
    EXPECT_EQ(g_HallOfFame.m_nMinGoalsOff, 400) << "the election reads the minimums, it does not put them back";
    EXPECT_EQ(candidateIds(), QList<int32_t>{strong}) << "only the 435-goal forward is above 400";
}

// The candidates are written by hand and no election runs, so the votes counted come from the
// manager alone. He may give four less the number already elected, for example 2 with two elected.
TEST_F(HallOfFameTest, TheManagersVotesHoldTheLimitAtEveryCount)
{
    QList<int32_t> ids;
    for (int i = 0; i < 6; ++i)
        ids << forward(10 + i)->id;
    for (int32_t id : ids)
        g_HallOfFame.m_lCandidates << id << 10 << 0;
    g_HallOfFame.m_nCandidateCount = 6;
    g_HallOfFame.m_nBallotRound = 2;
    const struct {
        int elected;
        int counted;
    } cases[] = {{0, 4}, {2, 2}, {3, 1}, {4, 0}};
    for (const auto& c : cases) {
        g_HallOfFame.m_lElected.clear();
        for (int i = 0; i < c.elected; ++i)
            g_HallOfFame.m_lElected << g_RetiredPlayerList.at(ids.at(i));
        // Starts at the first vote field and goes from triple to triple, clearing the votes of the
        // row before.
        for (int i = 2; i < g_HallOfFame.m_lCandidates.size(); i += 3)
            g_HallOfFame.m_lCandidates[i] = 0;
        // A vote round of 0 differs from ballot round 2, which opens the ballot to him again for
        // each row.
        g_HallOfFame.m_nManagerVoteRound = 0;
        // Eight ids are handed in: six candidates, one of them a second time, and one that no
        // player has. The extra two must not raise the count, and with four elected nothing is
        // counted at all.
        g_HallOfFame.CastManagerVotes(ids + QList<int32_t>{ids.at(5), 9999});
        int total = 0;
        for (int32_t id : ids)
            total += votesOf(id);
        EXPECT_EQ(total, c.counted) << c.elected << " elected";
        EXPECT_FALSE(g_HallOfFame.ManagerMayVote());
    }
}

TEST_F(HallOfFameTest, TheRunoffLetterNamesThePlacesLeftAndNobodyWithoutNominees)
{
    const QList<int32_t> ids = {forward(10)->id, forward(11)->id, forward(12)->id, forward(13)->id};
    // With the candidate list empty no letter is posted.
    postHofRunoffMessage(g_PersonalList.last());
    EXPECT_EQ(lettersTitled(QStringLiteral("Hall of Fame Runoff")), 0);
    // One candidate stands and three are elected, which leaves 4 - 3 = 1 place for the letter to
    // name.
    g_HallOfFame.m_lCandidates = {ids.at(3), 13, 0};
    g_HallOfFame.m_nCandidateCount = 1;
    for (int i = 0; i < 3; ++i)
        g_HallOfFame.m_lElected << g_RetiredPlayerList.at(ids.at(i));
    postHofRunoffMessage(g_PersonalList.last());
    // A null manager is accepted and gets no letter, so the total stays at one.
    postHofRunoffMessage(nullptr);
    ASSERT_EQ(lettersTitled(QStringLiteral("Hall of Fame Runoff")), 1);
    const QString body = lastLetterTitled(QStringLiteral("Hall of Fame Runoff"))->GetBody();
    EXPECT_TRUE(body.contains(QStringLiteral("You can select up to 1 players, or none at all.")));
    EXPECT_TRUE(body.contains(g_RetiredPlayerList.at(ids.at(3))->GetFullName()));
}

TEST_F(HallOfFameTest, ADamagedBlockFailsTheLoadByNameAndACountThatDisagreesIsMended)
{
    const int32_t a = forward(10)->id, b = forward(20)->id;
    g_HallOfFame.m_lCandidates = {a, 10, 3, b, 20, 1};
    // The load counts the six numbers as two triples and keeps that, not the stored 9.
    g_HallOfFame.m_nCandidateCount = 9;  // disagrees with its two triples
    ASSERT_TRUE(saveCloseAndLoad());
    EXPECT_EQ(g_HallOfFame.m_nCandidateCount, 2);
    EXPECT_EQ(g_HallOfFame.m_lCandidates, (QList<int32_t>{a, 10, 3, b, 20, 1}));

    // A candidate list cut short of its last triple: the file is written past the save's own check.
    g_HallOfFame.m_lCandidates = {a, 10, 3, b};
    QFile file(m_db->m_pGameDir->filePath(QStringLiteral("world.dat")));
    // Only world.dat is overwritten; the other files are still those of the good save above, so
    // the failure can be traced to this block.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&file);
    ASSERT_TRUE(m_db->WriteWorld(out));
    // Closing writes out what the file still buffers, so the load sees the complete damaged file.
    file.close();
    // The same steps as in saveCloseAndLoad but without its save, which would replace the damaged
    // file or refuse it.
    m_db->CloseGame(false);
    world.relinkWorld();
    delete m_db;
    open();
    EXPECT_FALSE(m_db->LoadGame(false));
    // The error has to name both the file and the block, so that the user can tell what is broken.
    EXPECT_TRUE(m_db->LastError().contains(QStringLiteral("world.dat"))) << m_db->LastError().toStdString();
    EXPECT_TRUE(m_db->LastError().contains(QStringLiteral("Hall of Fame"))) << m_db->LastError().toStdString();
    EXPECT_TRUE(g_HallOfFame.m_lCandidates.isEmpty()) << "a failed load leaves nothing of the block";
    world.relinkWorld();
}

}  // namespace
