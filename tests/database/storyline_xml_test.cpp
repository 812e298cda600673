// Storyline XML files: what a well-formed file yields, redefinitions across files, and damaged files that change
// nothing, also through the game's first load of its storylines.
#include "database/database.h"
#include "news/storyline.h"
#include "news/storyline_xml.h"
#include "support/test_environment.h"
#include "foundation/globals.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two tests share this document: one checks how each odd value in it is read, the other loads it
// as the storyline that damaged files must leave alone. Its four data objects and three articles
// are counted in both, so adding or removing one means changing both tests. In a raw string the
// backslash before &quot; reaches the reader as it stands.
const char* const kContractStory = R"(<?xml version="1.0" encoding="UTF-8"?>
<STORYLINES>
  <STORYLINE id="contract_talk" trigger_events=" Rule_5_Draft , ,season_start, no_such_event" random_frequency="50000"
             only_in_season="1" storyline_happens_only_once="1" person_age_min="30">
    <DATA_OBJECT type=" player " main_actor="1" person_age_min="30" player_position="7" team_city_id="4"/>
    <DATA_OBJECT type="general_manager" person_age_min="40"/>
    <DATA_OBJECT type="Coach" coach_reputation="2"/>
    <DATA_OBJECT type="TEAM" team_city_id="4"/>
    <ARTICLE id="1" wait_days_min="5" wait_days_max="2" in_game_message="7" talent_modifier="7" morale_decrease="0"
             suspension="1" injury="1" player_speed_modifier="-3" team_chemistry="300" person_age_max="35">
      <SUBJECT>[%player_name]	wants  a   new deal</SUBJECT>
      <TEXT>First line(nl)(nl)second	line</TEXT>
      <INJURY_DESCRIPTION>sore wrist</INJURY_DESCRIPTION>
    </ARTICLE>
    <ARTICLE id="2" previous_ids="3,,5" text="He said \&quot;no\&quot;(nl)(nl)  twice"/>
    <ARTICLE id="3" previous_ids="4,">
      <REPLY>Give him the money</REPLY>
    </ARTICLE>
  </STORYLINE>
  <STORYLINE_EVENT event_id="28" frequency="12000"/>
  <STORYLINE_EVENT event_id="130" frequency="10"/>
</STORYLINES>
)";

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder and a
// fresh engine. Within one test the engine keeps what earlier reads put into it, which the tests
// on redefinition and damage depend on.
class StorylineXmlTest : public ::testing::Test
{
protected:
    // Returns the full path for the reader. The local QFile is closed when the function returns,
    // so the content is on disk before the caller opens it. A second call with the same name
    // replaces the file, and Truncate keeps no tail of a longer earlier one.
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, because ASSERT_TRUE returns without a value and does not
        // compile in a function that returns a QString.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }
    QTemporaryDir m_dir;
    STORYLINE_ENGINE m_engine;
};

TEST_F(StorylineXmlTest, AWellFormedFileGivesStorylinesRolesArticlesAndChances)
{
    QString error;
    ASSERT_TRUE(readStorylineXmlFile(m_engine, write("a.xml", kContractStory), &error));
    EXPECT_TRUE(error.isEmpty());
    ASSERT_EQ(m_engine.storylines.size(), 1);
    const STORYLINE* s = m_engine.storylines.first();
    EXPECT_EQ(s->id, QStringLiteral("contract_talk"));
    // Names are trimmed and matched without regard to case, so " Rule_5_Draft " gives 28 and
    // "season_start" gives 30. The blank piece between the commas adds no entry either.
    EXPECT_EQ(s->trigger_events, QList<int32_t>({28, 30}));  // the unknown piece is skipped
    // The file says 50000; the frequency is capped at 10000.
    EXPECT_EQ(s->random_frequency, 10000);
    // The storyline element takes season and once conditions, not person ones.
    ASSERT_EQ(s->conditions.size(), 2);
    // Code 1 comes from only_in_season and 79 from storyline_happens_only_once. The person_age_min
    // on the same element leaves no condition and no error.
    EXPECT_EQ(s->conditions[0].code, 1);
    EXPECT_EQ(s->conditions[1].code, 79);

    ASSERT_EQ(s->data_objects.size(), 4);
    const DataObjectSpec& player = s->data_objects[0];
    EXPECT_EQ(player.type, SOT_PLAYER);
    EXPECT_TRUE(player.main_actor);
    ASSERT_EQ(player.conditions.size(), 2);  // the team condition does not belong to a player
    // Code 18 is person_age_min with its value 30, and 60 is player_position. They stand in the
    // order of the attributes.
    EXPECT_EQ(player.conditions[0].code, 18);
    EXPECT_EQ(player.conditions[0].value, 30);
    EXPECT_EQ(player.conditions[1].code, 60);
    EXPECT_EQ(s->data_objects[1].type, SOT_GENERAL_MANAGER);
    EXPECT_TRUE(s->data_objects[1].conditions.isEmpty());
    // The unknown type "Coach" becomes SOT_NONE, but the object keeps its place in the list, so
    // the team after it is still at index 3.
    EXPECT_EQ(s->data_objects[2].type, SOT_NONE);
    EXPECT_TRUE(s->data_objects[2].conditions.isEmpty());
    EXPECT_EQ(s->data_objects[3].type, SOT_TEAM);
    ASSERT_EQ(s->data_objects[3].conditions.size(), 1);

    ASSERT_EQ(s->articles.size(), 3);
    const ARTICLE* first = s->articles[0];
    EXPECT_EQ(first->wait_days_min, 5);
    // A maximum below the minimum is raised to it: 5 and 2 in the file become 5 and 5.
    EXPECT_EQ(first->wait_days_max, 5);
    // Any such number counts as a plain yes: 7 is stored as 1.
    EXPECT_EQ(first->in_game_message, 1);
    // Tabs and runs of spaces shrink to a single space, here in an element's text; article 2 shows
    // the same for an attribute.
    EXPECT_EQ(first->subject, QStringLiteral("[%player_name] wants a new deal"));
    EXPECT_EQ(first->text, QStringLiteral("First line<br><br>second line"));
    ASSERT_EQ(first->conditions.size(), 1);
    EXPECT_EQ(first->conditions[0].code, 19);
    ASSERT_NE(first->effects, nullptr);
    EXPECT_EQ(first->effects->talent, 0);  // out of range
    // The attribute's presence is enough for a decrease: even "0" gives -1.
    EXPECT_EQ(first->effects->morale, -1);
    // The article asks for both an injury and a suspension; only the injury is kept.
    EXPECT_TRUE(first->effects->injury);
    EXPECT_FALSE(first->effects->suspension);
    EXPECT_EQ(first->effects->player_modifiers[6], -3);
    // Only the low byte is kept: 300 is 256 + 44, so 44 is stored.
    EXPECT_EQ(first->effects->team_chemistry, 300 & 0xff);
    EXPECT_EQ(first->effects->injury_description, QStringLiteral("sore wrist"));
    // Unlike the trigger list, an empty piece between two commas counts here and becomes 0. A
    // comma at the end adds nothing, as "4," in article 3 shows.
    EXPECT_EQ(s->articles[1]->previous_ids, QList<int32_t>({3, 0, 5}));
    // The backslashes before the quotes are dropped, and the two spaces after the line breaks
    // become one.
    EXPECT_EQ(s->articles[1]->text, QStringLiteral("He said \"no\"<br><br> twice"));
    // An article without effect attributes has no effects object at all, so code that uses effects
    // has to test the pointer first.
    EXPECT_EQ(s->articles[1]->effects, nullptr);
    EXPECT_EQ(s->articles[2]->previous_ids, QList<int32_t>({4}));
    EXPECT_EQ(s->articles[2]->reply, QStringLiteral("Give him the money"));
    EXPECT_TRUE(s->interactive);
    // Article 3 answers article 4, which does not exist: the storyline is disabled, not dropped.
    EXPECT_TRUE(s->disabled);
    // An event's chance is not capped at 10000 the way a storyline's random_frequency is.
    EXPECT_EQ(m_engine.chances[28], 12000);
    EXPECT_TRUE(m_engine.import_errors.isEmpty());
}

TEST_F(StorylineXmlTest, ALaterFileExtendsAStorylineOfTheSameId)
{
    // The expectations need this file to be read before 2_second.xml, which the number prefixes
    // are there to give. In the other order article 2 would end with the subject "Two".
    write("1_first.xml", R"(<S><STORYLINE id="S1" trigger_events="season_start" random_frequency="40">
        <DATA_OBJECT type="PLAYER" person_age_min="20"/>
        <ARTICLE id="1" subject="One" text="First"/>
        <ARTICLE id="2" previous_ids="1" person_age_max="30" subject="Two" text="Second"/></STORYLINE></S>)");
    write("2_second.xml", R"(<S><STORYLINE id="S1">
        <DATA_OBJECT type="TEAM"/>
        <ARTICLE id="2" previous_ids="7" person_age_min="22" subject="Two  again" text="Second(nl)(nl)again" retirement="1"/>
        <ARTICLE id="3" previous_ids="2" subject="Three" text="Third"/></STORYLINE></S>)");
    write("notes.txt", "<not xml");  // only "*.xml" files are read
    importStorylineXmlFolder(&m_engine, m_dir.path());

    ASSERT_EQ(m_engine.storylines.size(), 1);
    const STORYLINE* s = m_engine.storylines.first();
    EXPECT_EQ(s->trigger_events, QList<int32_t>({30}));  // the later file names none: the list stays
    EXPECT_EQ(s->random_frequency, 0);                    // the later file does not give it
    // Data objects are appended, not matched by type or position: the player from the first file,
    // then the team from the second.
    ASSERT_EQ(s->data_objects.size(), 2);
    ASSERT_EQ(s->articles.size(), 3);
    const ARTICLE* two = s->FindArticle(2);
    // The ids of both files are joined, 1 from the first and 7 from the second, while subject and
    // text are replaced.
    EXPECT_EQ(two->previous_ids, QList<int32_t>({1, 7}));
    // One condition from each file: the maximum age of 30 and the minimum age of 22.
    ASSERT_EQ(two->conditions.size(), 2);
    EXPECT_EQ(two->subject, QStringLiteral("Two again"));
    EXPECT_EQ(two->text, QStringLiteral("Second<br><br>again"));
    // The first file gave article 2 no effects, so the object is created when the later file
    // brings retirement.
    ASSERT_NE(two->effects, nullptr);
    EXPECT_TRUE(two->effects->retirement);
    EXPECT_EQ(s->FindArticle(3)->subject, QStringLiteral("Three"));
    EXPECT_TRUE(m_engine.import_errors.isEmpty());
}

TEST_F(StorylineXmlTest, ADamagedFileIsNamedAndNothingOfItIsTaken)
{
    // A good file goes in first, so that a damaged one has a loaded storyline it could wrongly
    // extend.
    ASSERT_TRUE(readStorylineXmlFile(m_engine, write("good.xml", kContractStory)));
    // Taken from the engine instead of written as a number, so the test does not depend on the
    // default chance. A leaked change would show as 1, the frequency in the first two cases.
    const int32_t chanceBefore = m_engine.chances[40];
    struct Case {
        const char* what;
        const char* xml;
    };
    // The first two cases hold complete elements ahead of the damage. A reader that applied
    // elements as it met them would already have added "new" or changed chance 40 before the
    // parser reported the error.
    const Case cases[] = {
        {"cut short", R"(<S><STORYLINE id="new"><ARTICLE id="1" subject="A"/></STORYLINE><STORYLINE id="contract_talk">
                          <DATA_OBJECT type="TEAM"/><STORYLINE_EVENT event_id="40" frequency="1"/><ARTICLE id="9")"},
        {"mismatched tags", R"(<S><STORYLINE_EVENT event_id="40" frequency="1"/><STORYLINE id="new"><ARTICLE id="1">
                                <SUBJECT>A</TEXT></ARTICLE></STORYLINE></S>)"},
        {"a stray ampersand", R"(<S><STORYLINE id="new"><ARTICLE id="1" subject="Fish & chips"/></STORYLINE></S>)"},
        {"two roots", R"(<S><STORYLINE id="new"/></S><S/>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        // The engine is shared by all cases; without this the comparison with a one-entry list
        // below would fail from the second case on.
        m_engine.import_errors.clear();
        EXPECT_FALSE(readStorylineXmlFile(m_engine, write("bad.xml", c.xml), &error));
        EXPECT_TRUE(error.contains(QStringLiteral("bad.xml"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("line"))) << error.toStdString();
        // The same message goes to the caller's string and to the engine's list, once.
        EXPECT_EQ(m_engine.import_errors, QStringList({error}));
        // Nothing half: no new storyline, no extension of the loaded one, no chance changed.
        ASSERT_EQ(m_engine.storylines.size(), 1);
        EXPECT_EQ(m_engine.storylines.first()->data_objects.size(), 4);
        EXPECT_EQ(m_engine.storylines.first()->articles.size(), 3);
        EXPECT_EQ(m_engine.chances[40], chanceBefore);
    }
}

TEST_F(StorylineXmlTest, TheFirstLoadImportsTheGoodFilesAndKeepsTheResult)
{
    // Declared first, so it is destroyed last, after the database and the files that work inside
    // these folders.
    rkv_test::ScopedProgramFolders folders;
    QDir custom(baseFolder(DUDA_CUST_DATA));
    ASSERT_TRUE(custom.mkpath(QStringLiteral("storylines")));
    QFile good(custom.filePath(QStringLiteral("storylines/good.xml")));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(R"(<S><STORYLINE id="ok" random_frequency="10"><ARTICLE id="1" subject="A" text="B"/></STORYLINE></S>)");
    // This QFile stays in scope through the load, so it has to be closed by hand for its buffered
    // bytes to reach the disk.
    good.close();
    QFile bad(custom.filePath(QStringLiteral("storylines/bad.xml")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Only the closing root tag is missing. The storyline itself is complete, and still nothing of
    // it may be taken.
    bad.write(R"(<S><STORYLINE id="half"><ARTICLE id="1" subject="A" text="B"/></STORYLINE>)");
    bad.close();

    DATABASE db(QStringLiteral("Stories.lg"));
    db.CreateGameFolders();
    // One damaged file does not make the load fail: it returns true, and the error is found only
    // in import_errors.
    ASSERT_TRUE(db.load_storylines());
    ASSERT_EQ(db.m_pStorylineEngine->storylines.size(), 1);
    EXPECT_EQ(db.m_pStorylineEngine->storylines.first()->id, QStringLiteral("ok"));
    ASSERT_EQ(db.m_pStorylineEngine->import_errors.size(), 1);
    EXPECT_TRUE(db.m_pStorylineEngine->import_errors.first().contains(QStringLiteral("bad.xml")));
    EXPECT_TRUE(db.m_pGameDir->exists(QStringLiteral("storylines.dat")));

    // The next load reads the game's own file and does not import again.
    ASSERT_TRUE(QFile::remove(good.fileName()));
    // With good.xml gone, a new import could find only the damaged file, so "ok" has to survive
    // without it. The size of 1 also shows that loading again does not add a second copy.
    ASSERT_TRUE(db.load_storylines());
    ASSERT_EQ(db.m_pStorylineEngine->storylines.size(), 1);
    EXPECT_EQ(db.m_pStorylineEngine->storylines.first()->id, QStringLiteral("ok"));
}

TEST(StorylineXmlNames, ConditionContextsAndEventNames)
{
    // The context says where the attribute stands: a SOT_ value for a data object of that type, 0
    // for the storyline element, -1 for an article. A code of 0 means the condition is not taken
    // there, so person_age_min gives 18 for a player and 0 for a team.
    struct Case {
        const char* name;
        int32_t context;
        int32_t code;
    };
    const Case cases[] = {
        {"person_age_min", SOT_PLAYER, 18},       {"person_age_min", SOT_MANAGER, 18},
        {"person_age_min", SOT_OWNER, 18},        {"person_age_min", SOT_DOCTOR, 18},
        {"person_age_min", -1, 18},               {"person_age_min", SOT_LEAGUE, 0},
        {"person_age_min", SOT_TEAM, 0},          {"person_age_min", 0, 0},
        {"storyline_happens_only_once", 0, 79},   {"storyline_happens_only_once", -1, 0},
        {"  Team_Record_MIN ", SOT_OTHER_TEAM, 69}, {"owner_patience_min", SOT_MANAGER, 0},
        {"owner_patience_min", SOT_OWNER, 75},    {"coach_reputation", SOT_BENCH_COACH, 203},
        {"only_in_season", SOT_HIGHER_LEAGUE, 1}, {"league_supports_tragedy", 0, 207},
        {"player_is_real_person", SOT_TEAM_MATE, 193}, {"player_is_real_person", SOT_GENERAL_MANAGER, 0},
        {"no_such_condition", -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storylineConditionCode(QString::fromLatin1(c.name), c.context), c.code)
            << c.name << " in " << c.context;
    EXPECT_EQ(storylineEventId(QStringLiteral(" Rule_5_Draft ")), 28);
    EXPECT_EQ(storylineEventId(QStringLiteral("reliever_of_year")), 98);
    EXPECT_EQ(storylineEventId(QStringLiteral("")), 0);
}


// The counterpart to the extension test: what a later file leaves out is kept, except
// random_frequency, which follows the later file each time. Here it goes from 40 to 60; left out,
// it would become 0.
TEST_F(StorylineXmlTest, ARedefinitionWithoutTriggersOrEffectsKeepsWhatWasRead)
{
    write("1_first.xml", R"(<S><STORYLINE id="S1" trigger_events="player_traded" random_frequency="40">
        <ARTICLE id="1" subject="One" text="First" injury="1" injury_length="4"/></STORYLINE></S>)");
    write("2_second.xml", R"(<S><STORYLINE id="S1" random_frequency="60">
        <ARTICLE id="1" subject="One again" text="First again"/></STORYLINE></S>)");
    importStorylineXmlFolder(&m_engine, m_dir.path());
    ASSERT_EQ(m_engine.storylines.size(), 1);
    const STORYLINE* s = m_engine.storylines.first();
    EXPECT_FALSE(s->disabled);
    EXPECT_EQ(s->trigger_events, QList<int32_t>({46}));
    EXPECT_EQ(s->random_frequency, 60);
    const ARTICLE* one = s->FindArticle(1);
    // The second file gives article 1 no effects, so the injury and its length of 4 must survive
    // while the subject changes.
    ASSERT_NE(one->effects, nullptr);
    EXPECT_TRUE(one->effects->injury);
    EXPECT_EQ(one->effects->injury_length, 4);
    EXPECT_EQ(one->subject, QStringLiteral("One again"));
}

// This test checks data rather than code, so editing a shipped storyline can make it fail. The
// loop holds every storyline and article to the basic rules, and the flags ask that each feature
// of the format is used at least once across the whole set.
TEST(ShippedStorylines, TheGamesOwnStorylinesReadWholeAndUseTheFormat)
{
    const QString folder =
        rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/default_data/storylines");
    ASSERT_TRUE(QDir(folder).exists());
    STORYLINE_ENGINE engine;
    importStorylineXmlFolder(&engine, folder);
    EXPECT_TRUE(engine.import_errors.isEmpty()) << engine.import_errors.join(QLatin1Char('\n')).toStdString();
    // Without a minimum, an empty folder would pass the checks in the loop, since it would never
    // run.
    ASSERT_GE(engine.storylines.size(), 5);
    bool triggered = false, daily = false, question = false, waits = false, alternatives = false, effects = false;
    for (const STORYLINE* s : engine.storylines) {
        EXPECT_FALSE(s->disabled) << s->id.toStdString();
        // A storyline that leaves out random_frequency is read with 0, so this also catches a
        // forgotten attribute.
        EXPECT_GT(s->random_frequency, 0) << s->id.toStdString();
        (s->trigger_events.isEmpty() ? daily : triggered) = true;
        for (const ARTICLE* a : s->articles) {
            EXPECT_FALSE(a->subject.isEmpty()) << s->id.toStdString() << " #" << a->id;
            EXPECT_FALSE(a->text.isEmpty()) << s->id.toStdString() << " #" << a->id;
            // A question counts only when the engine finds at least one reply to it.
            question = question || (a->question && !engine.replyOptions(s->id, a->id).isEmpty());
            waits = waits || a->wait_days_max > 0;
            alternatives = alternatives || storylineArticleHasAlternatives(*a);
            effects = effects || a->effects;
        }
    }
    EXPECT_TRUE(triggered);
    EXPECT_TRUE(daily);
    EXPECT_TRUE(question);
    EXPECT_TRUE(waits);
    EXPECT_TRUE(alternatives);
    EXPECT_TRUE(effects);
}

}  // namespace
