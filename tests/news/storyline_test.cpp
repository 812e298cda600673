// Storyline file round trip and damaged input, the condition tests and the casting of storyline roles.
#include "database/storyline_conditions.h"
#include "database/storyline_file.h"
#include "database/storyline_roles.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/storyline.h"
#include "support/test_environment.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds storylines and a small world in memory, runs the engine's save, load, validation,
// condition and role matching functions over them, and compares the results. The file tests work
// in a temporary folder and read back through an engine, so what they check has passed through the
// disk. The world tests fill the global lists in SetUp, with each object's id equal to its
// position, and empty them in TearDown, because those lists outlive a single test. The import test
// at the end goes the other way in: without a saved file, the load reads XML from the user's or
// the program's folders.
STORYLINE* makeStoryline(const QString& id, int usage)
{
    auto* s = new STORYLINE;
    s->id = id;
    s->total_usage_counter = usage;
    s->random_frequency = 100;
    s->trigger_events = {28, 30};
    s->data_objects.append({SOT_PLAYER, {{18, 20}}, true});
    auto* a = new ARTICLE;
    a->id = 1;
    a->subject = QStringLiteral("Subject");
    a->text = QStringLiteral("Text");
    a->effects = new ArticleEffects;
    a->effects->injury = true;
    a->effects->player_modifiers[3] = -2;
    s->articles.append(a);
    return s;
}

class StorylineFileTest : public ::testing::Test
{
protected:
    // The save and load functions take the folder and use this name inside it, so a test that
    // writes this path by hand controls what the next load reads.
    QString file() const { return m_dir.filePath(QStringLiteral("storylines.dat")); }
    QTemporaryDir m_dir;
    STORYLINE_ENGINE m_engine;
};

TEST_F(StorylineFileTest, RoundTripLeavesOutDisabledStorylines)
{
    // The usage counts 2, 0 and 1 are out of order on purpose: with C disabled, the load has to
    // turn A, B into B, A.
    m_engine.storylines << makeStoryline(QStringLiteral("A"), 2) << makeStoryline(QStringLiteral("B"), 0)
                        << makeStoryline(QStringLiteral("C"), 1);
    m_engine.storylines[2]->disabled = true;
    m_engine.chances[7] = 123;
    ASSERT_TRUE(saveStorylinesFile(m_engine, m_dir.path()));

    // A second engine, so that nothing checked below can be left over from the one that was saved.
    STORYLINE_ENGINE loaded;
    ASSERT_TRUE(loadStorylines(&loaded, m_dir.path(), true));
    ASSERT_EQ(loaded.storylines.size(), 2);
    EXPECT_EQ(loaded.storylines[0]->id, QStringLiteral("B"));  // ordered by usage
    EXPECT_EQ(loaded.storylines[1]->id, QStringLiteral("A"));
    const STORYLINE* a = loaded.storylines[1];
    EXPECT_EQ(a->trigger_events, QList<int32_t>({28, 30}));
    // The sizes are asserted, not just expected, because the lines after them index into these
    // lists.
    ASSERT_EQ(a->data_objects.size(), 1);
    EXPECT_TRUE(a->data_objects[0].main_actor);
    EXPECT_EQ(a->data_objects[0].conditions[0].value, 20);
    ASSERT_EQ(a->articles.size(), 1);
    ASSERT_NE(a->articles[0]->effects, nullptr);
    EXPECT_TRUE(a->articles[0]->effects->injury);
    // A negative value away from index 0 shows that both sign and position survive the file.
    EXPECT_EQ(a->articles[0]->effects->player_modifiers[3], -2);
    EXPECT_EQ(loaded.chances[7], 123);
}

TEST_F(StorylineFileTest, OutOfRangeChancesAndEventIds)
{
    // The file is written by hand because it needs values out of range. The third number, 3,
    // counts the pairs of event id and chance that follow: 4 with 12000, 120 with 1, 5 with 9999.
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QDataStream out(&f);
    out << int32_t(0) << int32_t(0) << int32_t(3) << int32_t(4) << int32_t(12000) << int32_t(120) << int32_t(1)
        << int32_t(5) << int32_t(9999);
    // Closed before the load, so that the buffered bytes are on disk when the file is opened a
    // second time.
    f.close();
    ASSERT_TRUE(loadStorylines(&m_engine, m_dir.path(), true));
    // 12000 is out of range and becomes 5000, not the nearest limit; 9999 is still in range and
    // stays.
    EXPECT_EQ(m_engine.chances[4], 5000);
    // This pair follows the one with the unusable id 120. It arrives only if the load skips that
    // id together with its value and reads on.
    EXPECT_EQ(m_engine.chances[5], 9999);
}

// A damaged file loads nothing of it: it is kept aside as "storylines.dat.damaged", the load goes on as for a game
// without the file, and its first import error says so. A backup's folder is only read: the file stays.
TEST_F(StorylineFileTest, DamagedFilesLoadNothingAndAreKeptAside)
{
    m_engine.storylines << makeStoryline(QStringLiteral("A"), 0) << makeStoryline(QStringLiteral("B"), 0);
    ASSERT_TRUE(saveStorylinesFile(m_engine, m_dir.path()));
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();

    // Three depths of damage: half the file, a cut inside the second 32-bit number, and no bytes
    // at all. An empty file counts as damaged too, not as a missing one.
    const QByteArray damaged[] = {whole.left(whole.size() / 2), whole.left(6), QByteArray()};
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        QFile w(file());
        ASSERT_TRUE(w.open(QIODevice::WriteOnly | QIODevice::Truncate));
        w.write(bytes);
        w.close();
        const QString kept = file() + QStringLiteral(".damaged");
        // The read-only load has to come first: it leaves the file in place for the second load,
        // which moves it away.
        for (const bool readOnly : {true, false}) {
            SCOPED_TRACE(readOnly ? "a backup's folder" : "the game's folder");
            STORYLINE_ENGINE engine;
            // The engine starts with old content to show what a failed load replaces: the
            // storylines and the earlier errors go, while the chance of 77 stays.
            engine.storylines << makeStoryline(QStringLiteral("old"), 0);
            engine.chances[3] = 77;
            engine.import_errors << QStringLiteral("an earlier import's error");
            EXPECT_TRUE(loadStorylines(&engine, m_dir.path(), true, readOnly));
            EXPECT_TRUE(engine.storylines.isEmpty());
            EXPECT_EQ(engine.chances[3], 77);
            ASSERT_FALSE(engine.import_errors.isEmpty());
            // Holds in both rounds, since the name of the file kept aside begins with the same
            // text; the check on ".damaged" further down tells the two apart.
            EXPECT_TRUE(engine.import_errors.first().contains(QStringLiteral("storylines.dat")))
                << engine.import_errors.first().toStdString();
            EXPECT_FALSE(engine.import_errors.contains(QStringLiteral("an earlier import's error")));
            EXPECT_EQ(engine.import_errors.first().contains(QStringLiteral("storylines.dat.damaged")), !readOnly);
            // Wherever the file ends up, its bytes must be the ones written, so that nothing of
            // the damaged data is lost.
            QFile aside(readOnly ? file() : kept);
            ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
            EXPECT_EQ(aside.readAll(), bytes);
            EXPECT_EQ(QFile::exists(kept), !readOnly);
        }
        EXPECT_FALSE(QFile::exists(file()));
        // Without this, the next round's read-only load would find a kept file from this round and
        // fail the check that none exists.
        ASSERT_TRUE(QFile::remove(kept));
    }
}

TEST_F(StorylineFileTest, StorylinesOffLeaveTheListEmpty)
{
    m_engine.storylines << makeStoryline(QStringLiteral("A"), 0);
    // With storylines switched off the load still succeeds, though no file was ever written, and
    // it drops what the engine already held.
    EXPECT_TRUE(loadStorylines(&m_engine, m_dir.path(), false));
    EXPECT_TRUE(m_engine.storylines.isEmpty());
    // A null engine is the one case here in which the load reports failure; damaged files and
    // switched off storylines both return true.
    EXPECT_FALSE(loadStorylines(nullptr, m_dir.path(), true));
}

TEST(StorylineValidation, BrokenStorylinesAreDisabled)
{
    STORYLINE_ENGINE engine;
    // Appends to the storyline added last, so each new STORYLINE has to be in the list before its
    // articles are added.
    auto add = [&](int id, QList<int32_t> previous, const char* reply) {
        auto* a = new ARTICLE;
        a->id = id;
        a->previous_ids = previous;
        a->reply = QString::fromLatin1(reply);
        engine.storylines.last()->articles.append(a);
    };
    engine.storylines << new STORYLINE;  // a reply whose predecessor does not exist
    add(1, {}, "");
    add(2, {9}, "Yes");
    engine.storylines << new STORYLINE;  // its own predecessor
    add(1, {1}, "");
    engine.storylines << new STORYLINE;  // a question with a successor lacking a reply
    add(1, {}, "");
    add(2, {1}, "Yes");
    add(3, {1}, "");
    engine.storylines << new STORYLINE;  // sound
    add(1, {}, "");
    add(2, {1}, "Yes");
    // One call judges all four, so a broken storyline must not affect the sound one behind it.
    engine.ValidateStorylines();
    EXPECT_TRUE(engine.storylines[0]->disabled);
    EXPECT_TRUE(engine.storylines[1]->disabled);
    EXPECT_TRUE(engine.storylines[2]->disabled);
    EXPECT_FALSE(engine.storylines[3]->disabled);
    // Validation sets these marks itself: article 2 follows article 1 and carries the reply "Yes",
    // which makes article 1 a question and the storyline interactive.
    EXPECT_TRUE(engine.storylines[3]->articles[0]->question);
    EXPECT_TRUE(engine.storylines[3]->interactive);
}

// A small league: teams 0 and 1 in league 0 (team 0 has two players, team 1 one), team 2 in league 1.
class StorylineWorldTest : public ::testing::Test
{
protected:
    // Ids and list positions are kept equal throughout, because the tests use one number for both,
    // as in g_LeagueList[league] and the index of an event slot.
    void SetUp() override
    {
        // The world pointer is global and m_world dies with the fixture, so the old pointer is
        // kept for TearDown to put back.
        m_savedWorld = g_WorldState;
        g_WorldState = &m_world;
        m_world.current_date = QDate(2018, 3, 5);  // a Monday
        // Differs from the year of current_date, as in the spring of a season that began the year
        // before, so that the year conditions can be told apart.
        m_world.current_year = 2017;
        for (int i = 0; i < 2; ++i) {
            auto* league = new CLeague;
            league->m_iId = i;
            league->m_bActive = true;
            league->m_bPlayable = true;
            league->m_nSeasonPhase = 0;
            g_LeagueList << league;
        }
        for (int i = 0; i < 3; ++i) {
            auto* team = new CTeam;
            team->id = i;
            team->leagueId = i < 2 ? 0 : 1;
            g_TeamList << team;
        }
        for (int teamId : {0, 0, 1, 2}) {
            auto* player = new CPlayer;
            // Read before the append, so the size is the player's own position: 0 and 1 play for
            // team 0, 2 for team 1 and 3 for team 2.
            player->id = g_PlayerList.size();
            player->teamId = teamId;
            // -1 stands for no injury. An injured player fails every list that holds a condition,
            // which would hide what the cases test.
            player->InjuryId = -1;
            player->RosterStatus = 0;
            g_PlayerList << player;
        }
        auto* coach = new CPersonal;
        coach->id = 0;
        coach->teamId = 0;
        coach->job = JOB_HEAD_COACH;
        g_PersonalList << coach;
        // Roles are picked at random; a fixed seed makes a failing pick come back on the next run.
        g_Random.seed(4711);
    }
    // Deleting leaves dangling pointers in the lists, so each one is cleared as well. Leftover
    // entries would also shift the positions that the next test relies on.
    void TearDown() override
    {
        qDeleteAll(g_PlayerList);
        g_PlayerList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_LeagueList);
        g_LeagueList.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        g_WorldState = m_savedWorld;
    }
    // Slot 0 carries the league in which the event happened and the other slots stay empty; the
    // roles are cast into the slots from 1 on. Each call returns a fresh block, so one match
    // cannot colour the next.
    StorylineEventSlots eventOf(int league)
    {
        StorylineEventSlots block;
        block.entries[0] = {g_LeagueList[league], SOT_LEAGUE, league, 0};
        return block;
    }
    WorldState m_world;
    WorldState* m_savedWorld = nullptr;
    STORYLINE_ENGINE m_engine;
};

TEST_F(StorylineWorldTest, LeagueConditionCases)
{
    struct Case {
        int code, value, phase;
        bool passes;
    };
    // Code 1 shows how value works as a yes or no: at phase 2 the value 0 passes and 1 fails,
    // while at phase 0 the value 1 passes. Other rows rest on the date set in SetUp: for code 81
    // the value 1 passes on that Monday and 2 fails.
    const Case cases[] = {
        {1, 0, 2, true},     {1, 1, 0, true},     {1, 1, 2, false},   {2, 1, 2, true},    {3, 1, 0, false},
        {188, 1, 0, false},  {188, 1, 3, true},   {189, 1, 3, false}, {190, 1, 2, false}, {4, 2017, 0, true},
        {5, 2016, 0, false}, {6, 2017, 0, true},  {7, 2018, 0, true}, {8, 2017, 0, false}, {9, 2018, 0, true},
        {10, 4, 0, false},   {11, 3, 0, true},    {12, 3, 0, true},   {81, 1, 0, true},   {81, 2, 0, false},
        {205, 0, 0, true},   {206, 1, 0, false},  {207, 1, 0, false}, {17, 5, 0, true},
    };
    CLeague* league = g_LeagueList[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " value " << c.value);
        // All cases share one league, so its phase is set anew before each check.
        league->m_nSeasonPhase = uint16_t(c.phase);
        EXPECT_EQ(CheckLeagueConditions(league, {{c.code, int16_t(c.value)}}), c.passes);
    }
    // An empty list asks for nothing and passes even without a league; a single condition is
    // enough to fail it.
    EXPECT_TRUE(CheckLeagueConditions(nullptr, {}));
    EXPECT_FALSE(CheckLeagueConditions(nullptr, {{1, 0}}));
}

TEST_F(StorylineWorldTest, PlayerAndPersonConditionCases)
{
    CPlayer* p = g_PlayerList[0];
    p->Greed = 12;
    p->Leadership = 15;
    p->nation = 3;
    p->Position = 4;  // centre
    p->weight = 180;
    p->height = 72;
    // His 28th birthday is one day after the current date of 5 March 2018. He is still 27, so code
    // 18 passes with 27 and fails with 28; a plain difference of the years would get this wrong.
    p->birthDate = QDate(1990, 3, 6);
    struct Case {
        QList<StorylineCondition> list;
        bool passes;
    };
    // Limits include their own value: with a Greed of 12, code 20 passes at 12 and fails at 13.
    // Conditions in one list must all hold, so {20, 10} with {52, 4} fails on the nation alone,
    // which is 3.
    const Case cases[] = {
        {{{20, 12}}, true},           {{{20, 13}}, false},       {{{24, 150}}, true},
        {{{25, 149}}, false},         {{{52, 3}}, true},         {{{20, 10}, {52, 4}}, false},
        {{{85, 3}}, false},           {{{85, 4}}, true},         {{{60, 7}}, true},
        {{{60, 8}}, false},           {{{60, int16_t(p->GetBestPosition())}}, true},         {{{60, 12}}, true},
        {{{18, 27}}, true},           {{{18, 28}}, false},       {{{19, 27}}, true},
        {{{109, 0}}, true},           {{{28, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.list.last().code << " value " << c.list.last().value);
        EXPECT_EQ(CheckPlayerConditions(p, c.list, false, &m_engine), c.passes);
    }
    // An injured player fails every non-empty list, even one asking for an injury.
    p->InjuryId = 2;
    EXPECT_FALSE(CheckPlayerConditions(p, {{109, 1}}, false, &m_engine));
    // The injury counts only once there is a condition to test; an empty list lets him through.
    EXPECT_TRUE(CheckPlayerConditions(p, {}, false, &m_engine));
    p->InjuryId = -1;
    // The age of 0 asks for next to nothing, so it is the missing person that fails here.
    EXPECT_FALSE(CheckPersonCondition(nullptr, {18, 0}));
}

TEST_F(StorylineWorldTest, LeadingRoleExcludesMainActors)
{
    // The slots hold object, kind, index and main actor mark. Both the player and the owner are
    // marked as main actors, so only the kind of slot can make their results differ.
    auto* story = new ONGOING_STORY;
    story->entries[1] = {g_PlayerList[1], SOT_PLAYER, 1, 1};
    story->entries[2] = {g_PersonalList[0], SOT_OWNER, 0, 1};
    m_engine.ongoing_stories << story;
    EXPECT_TRUE(HasLeadingRole(&m_engine, SRK_PLAYER, g_PlayerList[1]));
    EXPECT_FALSE(HasLeadingRole(&m_engine, SRK_PLAYER, g_PlayerList[0]));
    // The same undemanding condition is asked twice and only the flag changes, so the refusal
    // comes from his leading role and not from the condition.
    EXPECT_FALSE(CheckPlayerConditions(g_PlayerList[1], {{20, 0}}, true, &m_engine));
    EXPECT_TRUE(CheckPlayerConditions(g_PlayerList[1], {{20, 0}}, false, &m_engine));
    // Owners sit in owner-kind slots, which the staff question never matches.
    EXPECT_TRUE(CheckPersonnelConditions(g_PersonalList[0], {{146, 0}}, true, &m_engine));
    // Without an engine there are no ongoing stories, so nobody leads one.
    EXPECT_FALSE(HasLeadingRole(nullptr, SRK_PLAYER, g_PlayerList[1]));
    // A finished story, which no save keeps, leads nobody: a reloaded game and the game played on choose alike.
    story->finished = true;
    // The engine holds a pointer to this same story, so the mark just set takes effect at once.
    EXPECT_FALSE(HasLeadingRole(&m_engine, SRK_PLAYER, g_PlayerList[1]));
    EXPECT_TRUE(CheckPlayerConditions(g_PlayerList[1], {{20, 0}}, true, &m_engine));
}

TEST_F(StorylineWorldTest, RolesWithoutEventLeagueOrCandidatesDoNotMatch)
{
    StorylineEventSlots empty;
    // The role has no conditions, so it is the missing league in slot 0 that stops the match.
    EXPECT_FALSE(MatchStorylineRoles(&m_engine, {{SOT_PLAYER, {}, false}}, &empty, false));
    STORYLINE noRoles;
    StorylineEventSlots block = eventOf(0);
    // With no roles to cast, not even the engine is needed; the same call fails below as soon as
    // there is one role.
    EXPECT_TRUE(storylineRoleCallback(nullptr, &noRoles, &block, false));
    STORYLINE withRoles;
    withRoles.data_objects.append({SOT_PLAYER, {}, false});
    EXPECT_FALSE(storylineRoleCallback(nullptr, &withRoles, &block, false));
    // A player role whose condition nobody meets.
    EXPECT_FALSE(MatchStorylineRoles(&m_engine, {{SOT_PLAYER, {{52, 99}}, false}}, &block, false));
    EXPECT_EQ(block.entries[1].type, 0);  // untouched
}

TEST_F(StorylineWorldTest, PlayerAndTeamMateComeFromOneTeam)
{
    const QList<DataObjectSpec> roles = {{SOT_PLAYER, {}, true}, {SOT_TEAM_MATE, {}, false}};
    int matched = 0;
    // The first pick is random, and one of the three players in league 0 has no team mate, so
    // several rounds are run and the matching ones checked.
    for (int round = 0; round < 20; ++round) {
        StorylineEventSlots block = eventOf(0);
        if (!MatchStorylineRoles(&m_engine, roles, &block, false))
            continue;  // the player of team 1 has no team mate
        ++matched;
        // The slots hold untyped pointers. The kind has to be asserted before the casts below,
        // which are only valid for players.
        ASSERT_EQ(block.entries[1].type, SOT_PLAYER);
        ASSERT_EQ(block.entries[2].type, SOT_TEAM_MATE);
        // No role asks for a team: the match adds the one shared by both players behind the cast
        // roles.
        ASSERT_EQ(block.entries[3].type, SOT_TEAM);
        auto* player = static_cast<CPlayer*>(block.entries[1].object);
        auto* mate = static_cast<CPlayer*>(block.entries[2].object);
        EXPECT_EQ(block.entries[1].main_actor, 1);
        EXPECT_NE(player, mate);
        EXPECT_EQ(player->teamId, 0);
        EXPECT_EQ(mate->teamId, 0);
        EXPECT_EQ(block.entries[3].object, g_TeamList[0]);
        EXPECT_EQ(block.entries[0].object, g_LeagueList[0]);
    }
    // Guards against an empty success: if every round were skipped, none of the checks above would
    // have run.
    EXPECT_GT(matched, 0);
}

TEST_F(StorylineWorldTest, KnownTeamGivesItsHeadCoachWithoutTest)
{
    StorylineEventSlots block = eventOf(0);
    block.entries[1] = {g_TeamList[0], SOT_TEAM, 0, 0};
    const QList<DataObjectSpec> roles = {{SOT_MANAGER, {{146, 1}}, false}};  // he has a team: fails the test
    ASSERT_TRUE(MatchStorylineRoles(&m_engine, roles, &block, false));
    // The first role takes slot 1, where the event had its team, and the team moves behind the
    // roles to slot 2 instead of being lost.
    EXPECT_EQ(block.entries[1].type, SOT_MANAGER);
    EXPECT_EQ(block.entries[1].object, g_PersonalList[0]);
    EXPECT_EQ(block.entries[2].type, SOT_TEAM);  // left over from the event
}

TEST_F(StorylineWorldTest, RelinkClearsIndexesPastTheList)
{
    auto* story = new ONGOING_STORY;
    // Kind and index together name an object: league 1 and player 2 are to be found again in the
    // lists without any pointer.
    story->entries[0] = {nullptr, SOT_LEAGUE, 1, 0};
    story->entries[1] = {nullptr, SOT_PLAYER, 2, 1};
    // Index 40 lies past the four players. The made-up pointer is not null, so the check shows
    // that a stale one is cleared; it must not be dereferenced.
    story->entries[2] = {reinterpret_cast<void*>(1), SOT_PLAYER, 40, 0};
    m_engine.ongoing_stories << story;
    RelinkOngoingStories(&m_engine);
    EXPECT_EQ(story->entries[0].object, g_LeagueList[1]);
    EXPECT_EQ(story->entries[1].object, g_PlayerList[2]);
    EXPECT_EQ(story->entries[2].object, nullptr);
}

}  // namespace

namespace {

// A failed ASSERT leaves only this helper: the test is marked as failed, but its caller runs on.
// The folder is made each time, since the test removes it between rounds.
void writeXml(const QString& folder, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/stories.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

}  // namespace

// A damaged storyline file of the user's data is told with its line, and the program's own copy in the default
// data stands in for it; without a copy the game has none of its storylines, and says so.
TEST(StorylineImport, ADamagedStorylineFileIsToldAndTheDefaultDataCopyStandsIn)
{
    rkv_test::ScopedProgramFolders folders;
    const QString user = folders.folder(DUDA_CUST_DATA) + QStringLiteral("/storylines");
    const QString shipped = folders.folder(DUDA_APP) + QStringLiteral("/default_data/storylines");
    const QByteArray good =
        R"(<S><STORYLINE id="ok" random_frequency="10"><ARTICLE id="1" subject="A" text="B"/></STORYLINE></S>)";
    // XML does not allow a bare "&" in an attribute. It stands in the third line of the text,
    // which is the line number the error has to name.
    const QByteArray damaged = "<S>\n<STORYLINE id=\"mine\">\n<ARTICLE id=\"1\" subject=\"Fish & chips\"/>\n</STORYLINE></S>";
    for (const bool withCopy : {true, false}) {
        SCOPED_TRACE(withCopy ? "with the program's copy" : "without a copy");
        // Removed in both rounds, so that no copy from an earlier round can stand in when there
        // should be none.
        QDir(shipped).removeRecursively();
        writeXml(user, damaged);
        if (withCopy)
            writeXml(shipped, good);
        // A new, empty game folder holds no saved storylines file, which is what sends the load to
        // the XML folders.
        QTemporaryDir game;
        STORYLINE_ENGINE engine;
        // Damage in the user's file does not fail the load; it is told through import_errors
        // alone.
        EXPECT_TRUE(loadStorylines(&engine, game.path(), true));
        ASSERT_FALSE(engine.import_errors.isEmpty());
        EXPECT_TRUE(engine.import_errors.first().contains(QStringLiteral("stories.xml")))
            << engine.import_errors.first().toStdString();
        EXPECT_TRUE(engine.import_errors.first().contains(QStringLiteral("line 3"))) << engine.import_errors.first().toStdString();
        if (withCopy) {
            // The copy replaces the damaged file as a whole: only "ok" comes in, and nothing of
            // "mine", although its opening tag was readable.
            ASSERT_EQ(engine.storylines.size(), 1);
            EXPECT_EQ(engine.storylines.first()->id, QStringLiteral("ok"));
            EXPECT_EQ(engine.import_errors.last(), QStringLiteral("The program's own copy of the storylines is used."));
        } else {
            EXPECT_TRUE(engine.storylines.isEmpty());
        }
    }
}
