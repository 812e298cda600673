// Tests of the text template reader and the text engine's lifetime: categories, variants, texts, conditions,
// chances, exclusion links, and damaged or odd template files.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/texts/text_engine.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

// QString::toStdString gives UTF-8, which lets the results be compared with the u8 literals of the
// table below and printed readably by a failing expectation.
std::string text(const QString& value)
{
    return value.toStdString();
}

// One line per category: "cat <id>: " then each variant as "[<id> "<text>" chance=.. x1 x2 if(id=value)
// m1(<id>/<category>) m2(..)]". A variant whose category copy is wrong is marked "!cat".
QString describe(const QList<TEXT_CATEGORY*>& categories)
{
    // Every field is printed only when it differs from its default, so a missing mark is a finding
    // too: "[2 ""]" for a variant written with a chance of 0 shows that the reader left the chance
    // unset. No categories give an empty string, which is what the row for an empty file expects.
    QStringList lines;
    for (const TEXT_CATEGORY* category : categories) {
        QString line = QStringLiteral("cat %1:").arg(category->id);
        for (const TEXT_OBJECT* object : category->objects) {
            // The text goes in last on purpose. Each arg() call replaces the lowest placeholder
            // left in the string, so a "%1" inside a template's own text would be taken for a
            // placeholder if another arg() followed.
            line += QStringLiteral(" [%1 \"%2\"").arg(object->id).arg(object->text);
            // -1.0 stands for no chance given. QString::arg prints a double in its short form, so
            // 30.0 appears as "30" and 0.5 as "0.5" in the expected strings.
            if (object->usage_chance != -1.0)
                line += QStringLiteral(" chance=%1").arg(object->usage_chance);
            if (object->only_once_per_x1)
                line += QStringLiteral(" x1");
            if (object->only_once_per_x2)
                line += QStringLiteral(" x2");
            for (const TEXT_CONDITION& condition : object->conditions)
                line += QStringLiteral(" if(%1=%2)").arg(condition.id).arg(condition.value);
            // The links are raw pointers to other variants, so the categories must still exist
            // when this runs. Both lists are printed one after the other, not in file order:
            // MUTEX2, MUTEX1, MUTEX2 in the file comes out as m1, m2, m2.
            for (const TEXT_OBJECT* other : object->exclusion_list1)
                line += QStringLiteral(" m1(%1/%2)").arg(other->id).arg(other->category_id);
            for (const TEXT_OBJECT* other : object->exclusion_list2)
                line += QStringLiteral(" m2(%1/%2)").arg(other->id).arg(other->category_id);
            // A variant carries a copy of its category's number. No expected string contains this
            // mark, so a reader that sets the copy wrongly fails every row that has such a
            // variant.
            if (object->category_id != category->id)
                line += QStringLiteral(" !cat");
            line += QLatin1Char(']');
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// Gives each test its own set of program folders with an empty text folder in it, and tracing
// switched on. Tests put a template there with writeTemplate() and then read it, either through
// TextFileReader or through a TextEngine that finds the folder by itself.
class TextTemplateFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        closeTraceFile();
        // The trace switch is a global shared with the other tests of the program, so its value is
        // kept here and put back in TearDown, also after a test that changed it itself.
        m_traceWas = g_trace_mode;
        g_trace_mode = true;
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(QDir().mkpath(textFolder()));
    }
    void TearDown() override { g_trace_mode = m_traceWas; }

    QString textFolder() const { return m_folders.folder(DUDA_CUST_DATA) + QStringLiteral("/text"); }

    // ASSERT macros need a function returning void, and they leave only this function: after a
    // failed write the calling test goes on, already marked as failed. Truncating matters because
    // tests write several templates in turn, and the rest of a longer one would otherwise follow a
    // shorter one. The file is closed, and with that flushed, when the QFile goes out of scope, so
    // it can be read as soon as this returns.
    void writeTemplate(const QByteArray& content)
    {
        QFile file(textFolder() + QStringLiteral("/english.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    }

    // Being a member, it is built before SetUp and destroyed after TearDown, so the folders last
    // for the whole test.
    rkv_test::ScopedProgramFolders m_folders;
    bool m_traceWas = false;
};

// One template and what reading it must give. The two flags are independent: an unknown attribute
// leaves a trace line although the file loads, and a file that fails still has categories to
// compare, namely those read before the damage.
struct TemplateCase {
    const char* name;
    const char* xml;
    const char* categories;  // describe() of the engine after loading
    bool loads;              // what Load returns
    bool traced;             // whether a trace line is written
};

const TemplateCase kTemplateCases[] = {
    {"categories and variants in file order",
     R"x(<?xml version="1.0"?><TEXT_FILE fileversion="1.2"><CAT id="3"><OBJ id="1" text="a"/><OBJ id="2" text="b"/></CAT>)x"
     R"x(<CAT id="7"><OBJ id="5" text="c"/></CAT></TEXT_FILE>)x",
     "cat 3: [1 \"a\"] [2 \"b\"]\ncat 7: [5 \"c\"]", true, false},
    {"a category without variants and two categories with one id are kept",
     R"x(<TEXT_FILE><CAT id="1"/><CAT id="2"><OBJ id="1" text="x"/></CAT><CAT id="2"><OBJ id="1" text="y"/></CAT></TEXT_FILE>)x",
     "cat 1:\ncat 2: [1 \"x\"]\ncat 2: [1 \"y\"]", true, false},
    {"the current category outlives its end tag",
     R"x(<TEXT_FILE><CAT id="4"></CAT><OBJ id="9" text="late"/></TEXT_FILE>)x", "cat 4: [9 \"late\"]", true, false},
    {"a variant without attributes has the defaults and can be named by a link",
     R"x(<TEXT_FILE><CAT id="1"><OBJ/><OBJ id="3"><MUTEX1 dont_use_id="0"/></OBJ></CAT></TEXT_FILE>)x",
     "cat 1: [0 \"\"] [3 \"\" m1(0/1)]", true, false},
    {"a TXT child replaces the text attribute",
     R"x(<TEXT_FILE><CAT id="1"><OBJ id="1" text="attribute"><TXT>child</TXT></OBJ></CAT></TEXT_FILE>)x",
     "cat 1: [1 \"child\"]", true, false},
    {"the last non-empty TXT wins and an empty one changes nothing",
     R"x(<TEXT_FILE><CAT id="1"><OBJ id="1"><TXT>one</TXT><TXT>two</TXT><TXT></TXT></OBJ></CAT></TEXT_FILE>)x",
     "cat 1: [1 \"two\"]", true, false},
    {"a TXT of whitespace replaces the text with it",
     "<TEXT_FILE><CAT id=\"1\"><OBJ id=\"1\" text=\"a\"><TXT> \n </TXT></OBJ></CAT></TEXT_FILE>",
     "cat 1: [1 \" \n \"]", true, false},
    {"CDATA is text and markup inside TXT ends the text",
     R"x(<TEXT_FILE><CAT id="1"><OBJ id="1"><TXT>a<![CDATA[<b>]]>c<i>lost</i>lost too</TXT></OBJ></CAT></TEXT_FILE>)x",
     "cat 1: [1 \"a<b>c\"]", true, true},
    {"a TXT outside a variant is dropped",
     R"x(<TEXT_FILE><CAT id="1"><TXT>stray</TXT><OBJ id="1" text="kept"/><TXT>after</TXT></CAT></TEXT_FILE>)x",
     "cat 1: [1 \"kept\"]", true, false},
    {"escaped quotes lose the backslash and a doubled (nl) is a paragraph break",
     R"x(<TEXT_FILE><CAT id="1"><OBJ id="1"><TXT>say \"hi\", it\'s(nl)(nl)next(nl)line (NL)(NL)</TXT></OBJ>)x"
     R"x(<OBJ id="2" text="(nl)(nl)(nl)"/></CAT></TEXT_FILE>)x",
     "cat 1: [1 \"say \"hi\", it's<br><br>next(nl)line (NL)(NL)\"] [2 \"<br><br>(nl)\"]", true, false},
    {"text beyond ASCII is kept",
     u8"<TEXT_FILE><CAT id=\"1\"><OBJ id=\"1\" text=\"S\u00f6derstr\u00f6m &amp; co\"/></CAT></TEXT_FILE>",
     u8"cat 1: [1 \"S\u00f6derstr\u00f6m & co\"]", true, false},
    {"usage chances: positive values are kept, anything else means none",
     R"x(<TEXT_FILE><CAT id="1"><OBJ id="1" usage_chance_for_game="30"/><OBJ id="2" usage_chance_for_game="0"/>)x"
     R"x(<OBJ id="3" usage_chance_for_game="-5"/><OBJ id="4" usage_chance_for_game="0.5"/><OBJ id="5" usage_chance="40"/>)x"
     R"x(<OBJ id="6" usage_chance_for_game=" 150 "/></CAT></TEXT_FILE>)x",
     "cat 1: [1 \"\" chance=30] [2 \"\"] [3 \"\"] [4 \"\" chance=0.5] [5 \"\"] [6 \"\" chance=150]", true, false},
    {"once-per flags are set by any number but 0",
     R"x(<TEXT_FILE><CAT id="1"><OBJ id="1" only_once_per_x1="2" only_once_per_x2="0"/>)x"
     R"x(<OBJ id="2" only_once_per_x1="0" only_once_per_x2="-1"/><OBJ id="3" only_once_per_x1="1" only_once_per_x2="1"/>)x"
     R"x(</CAT></TEXT_FILE>)x",
     "cat 1: [1 \"\" x1] [2 \"\" x2] [3 \"\" x1 x2]", true, false},
    {"conditions in file order",
     R"x(<TEXT_FILE><CAT id="1"><OBJ id="1"><COND id="5" value="30"/><COND id="53" value="0"/><COND id="17" value="2.5"/>)x"
     R"x(</OBJ><OBJ id="2"/></CAT></TEXT_FILE>)x",
     "cat 1: [1 \"\" if(5=30) if(53=0) if(17=2.5)] [2 \"\"]", true, false},
    {"exclusion links name the first earlier variant with the id, across categories and itself",
     R"x(<TEXT_FILE><CAT id="1"><OBJ id="7"/><OBJ id="8"><MUTEX1 dont_use_id="7"/></OBJ></CAT>)x"
     R"x(<CAT id="2"><OBJ id="7"/><OBJ id="9"><MUTEX2 dont_use_id="7"/><MUTEX1 dont_use_id="8"/><MUTEX2 dont_use_id="9"/>)x"
     R"x(</OBJ></CAT></TEXT_FILE>)x",
     "cat 1: [7 \"\"] [8 \"\" m1(7/1)]\ncat 2: [7 \"\"] [9 \"\" m1(8/1) m2(7/1) m2(9/2)]", true, false},
    {"unknown elements around and inside are passed over; names are case-sensitive",
     R"x(<root><TEXT_FILE fileversion="x"><group><CAT id="1"><OBJ id="1" text="a"><note/></OBJ><obj id="2" text="b"/>)x"
     R"x(</CAT></group></TEXT_FILE></root>)x",
     "cat 1: [1 \"a\"]", true, true},

    // Damaged or doubtful input: the documented tolerant reading, a trace line, and false where the file fails.
    {"an exclusion naming a later variant has no effect",
     R"x(<TEXT_FILE><CAT id="1"><OBJ id="1"><MUTEX1 dont_use_id="2"/></OBJ><OBJ id="2"/></CAT></TEXT_FILE>)x",
     "cat 1: [1 \"\"] [2 \"\"]", true, true},
    {"a value on an exclusion link is not taken",
     R"x(<TEXT_FILE><CAT id="1"><OBJ id="1"><COND id="5" value="1"/></OBJ><OBJ id="2"><MUTEX1 dont_use_id="1" value="9"/>)x"
     R"x(</OBJ></CAT></TEXT_FILE>)x",
     "cat 1: [1 \"\" if(5=1)] [2 \"\" m1(1/1)]", true, true},
    {"unknown attributes are ignored",
     R"x(<TEXT_FILE><CAT id="1" colour="red"><OBJ id="1" speed="3" text="a"/></CAT></TEXT_FILE>)x",
     "cat 1: [1 \"a\"]", true, true},
    {"numbers that are no numbers, or too large, read as 0",
     R"x(<TEXT_FILE><CAT id="99999999999"><OBJ id="12abc" only_once_per_x1="yes" usage_chance_for_game="1e400"/>)x"
     R"x(<OBJ id="0x10" usage_chance_for_game="nan"><COND id="1" value="inf"/><COND id="2" value="3,5"/></OBJ>)x"
     R"x(</CAT></TEXT_FILE>)x",
     "cat 0: [0 \"\"] [0 \"\" if(1=0) if(2=0)]", true, true},
    {"a variant before the first category and conditions or links outside a variant are skipped",
     R"x(<TEXT_FILE><OBJ id="1" text="orphan"><COND id="1" value="1"/></OBJ><CAT id="1"><COND id="2" value="1"/>)x"
     R"x(<MUTEX1 dont_use_id="1"/><OBJ id="2"/></CAT></TEXT_FILE>)x",
     "cat 1: [2 \"\"]", true, true},
    {"a category without id is set apart; a condition without id is skipped, without value it is 0",
     R"x(<TEXT_FILE><CAT id="1"><OBJ id="1"/></CAT><CAT><OBJ id="2"><COND value="4"/><COND id="6"/></OBJ></CAT></TEXT_FILE>)x",
     "cat 1: [1 \"\"]\ncat -1: [2 \"\" if(6=0)]", true, true},
    {"malformed XML keeps what was read before the damage",
     R"x(<TEXT_FILE><CAT id="1"><OBJ id="1" text="kept"/></CAT><CAT id="2"><OBJ id="2" text="too"></CAT>)x"
     R"x(<CAT id="3"><OBJ id="3"/></CAT></TEXT_FILE>)x",
     "cat 1: [1 \"kept\"]\ncat 2: [2 \"too\"]", false, true},
    {"a file cut short keeps what was read", R"x(<TEXT_FILE><CAT id="1"><OBJ id="1" text="a"/><OBJ id="2")x",
     "cat 1: [1 \"a\"]", false, true},
    {"an empty file", "", "", false, true},
    {"entities that expand without bound are refused",
     R"x(<?xml version="1.0"?><!DOCTYPE TEXT_FILE [<!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">)x"
     R"x(<!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">)x"
     R"x(<!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;"><!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;">)x"
     R"x(<!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;"><!ENTITY g "&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;">]>)x"
     R"x(<TEXT_FILE><CAT id="1"><OBJ id="1"><TXT>&g;</TXT></OBJ></CAT></TEXT_FILE>)x",
     "cat 1: [1 \"\"]", false, true},
};

// Runs each row twice, first through the reader alone, which shows the file's own order and the
// untouched start values, then through an engine's Load, which builds on the reader and prepares
// the categories for play.
TEST_F(TextTemplateFile, ReadsEachDocumentAsExpected)
{
    // All rows share one fixture and overwrite the same file. The scoped trace adds the row's name
    // to a failure message, as the line number alone would not tell the rows apart.
    for (const TemplateCase& c : kTemplateCases) {
        SCOPED_TRACE(c.name);
        writeTemplate(QByteArray(c.xml));
        // The reader keeps the file's order and fresh per-game state.
        QList<TEXT_CATEGORY*> read;
        QString version;
        TextFileReader reader(read, version);
        // The count is taken just before Read and compared as a difference, because lines from
        // earlier rows may still be pending.
        const int tracedBefore = pendingTraceLineCount();
        EXPECT_EQ(reader.Read(textFolder(), QStringLiteral("english.xml")), c.loads);
        EXPECT_EQ(text(describe(read)), c.categories);
        EXPECT_EQ(pendingTraceLineCount() > tracedBefore, c.traced);
        for (const TEXT_CATEGORY* category : read) {
            // -1 means that no variant has been lined up yet. The reader leaves it so, and it is
            // the engine's Load that moves it to 0, as checked further down.
            EXPECT_EQ(category->current_index, -1);
            EXPECT_EQ(category->last_used_object_id, -1);
            EXPECT_FALSE(category->restricted);
            EXPECT_EQ(category->context, nullptr);
            for (const TEXT_OBJECT* object : category->objects) {
                EXPECT_TRUE(object->active);
                EXPECT_EQ(object->use_count, 0);
                EXPECT_FALSE(object->used_x1 || object->used_x2);
                // -1 is neither of the results a tested condition could have, so a variant just
                // read counts as not yet judged.
                EXPECT_EQ(object->condition_result, -1);
                // Each template is taken apart as it is read, so that no line of a game parses one.
                EXPECT_TRUE(object->parsed.parses(object->text));
            }
        }

        // Loading reads the same and, when the file is sound, readies every category for the first game.
        TextEngine engine;
        EXPECT_EQ(engine.Load(), c.loads);
        // This must be a fatal check, because the loop below uses one index for both lists.
        ASSERT_EQ(engine.Categories().size(), read.size());
        for (int i = 0; i < read.size(); ++i) {
            const TEXT_CATEGORY* loaded = engine.Categories().at(i);
            EXPECT_EQ(loaded->id, read.at(i)->id);
            // Only the number of variants is compared, not their order: loading also shuffles the
            // variants within a category, while the categories stay in file order.
            EXPECT_EQ(loaded->objects.size(), read.at(i)->objects.size());
            // A category without variants has nothing to point at, and a file that failed is not
            // readied, so the index is checked for neither.
            if (c.loads && !loaded->objects.isEmpty()) {
                EXPECT_EQ(loaded->current_index, 0);
            }
        }
        // The list holds raw pointers that belong to the test, including those of a file that
        // failed halfway. They go last, since the comparisons above still follow them.
        qDeleteAll(read);
    }
}

// The version is kept as text: "2.9 beta" would not survive being read as a number. Before the
// first load it is empty.
TEST_F(TextTemplateFile, KeepsTheFileVersionAsWritten)
{
    writeTemplate(R"x(<TEXT_FILE fileversion="2.9 beta"><CAT id="1"/></TEXT_FILE>)x");
    TextEngine engine;
    EXPECT_TRUE(engine.FileVersion().isEmpty());
    ASSERT_TRUE(engine.Load());
    EXPECT_EQ(engine.FileVersion(), QStringLiteral("2.9 beta"));
}

TEST_F(TextTemplateFile, TracesNothingWhenTheTraceLogIsOff)
{
    // SetUp switched tracing on, so it is switched off again here. The template has a bad number,
    // an unknown attribute, a link that finds nothing and a tag cut short. The reading must come
    // out as it would with tracing, with the bad id as 0 and the result false, but without a
    // single trace line.
    g_trace_mode = false;
    writeTemplate(R"x(<TEXT_FILE><CAT id="x" junk="1"><OBJ><MUTEX1 dont_use_id="5"/></OBJ></CAT><broken)x");
    const int tracedBefore = pendingTraceLineCount();
    TextEngine engine;
    EXPECT_FALSE(engine.Load());
    EXPECT_EQ(text(describe(engine.Categories())), "cat 0: [0 \"\"]");
    EXPECT_EQ(pendingTraceLineCount(), tracedBefore);
}

// One engine goes through all the stages, because what it holds from the stage before is part of
// what is tested.
TEST_F(TextTemplateFile, FailsWithoutTheTextFolderOrTheFile)
{
    TextEngine engine;
    int tracedBefore = pendingTraceLineCount();
    EXPECT_FALSE(engine.Load());  // the folder exists, the file does not
    EXPECT_TRUE(engine.Categories().isEmpty());
    EXPECT_GT(pendingTraceLineCount(), tracedBefore);

    // A sound load gives the engine one category, so that the next stage can show whether a failed
    // load drops it.
    writeTemplate(R"x(<TEXT_FILE><CAT id="1"><OBJ id="1"/></CAT></TEXT_FILE>)x");
    ASSERT_TRUE(engine.Load());
    ASSERT_EQ(engine.Categories().size(), 1);

    // Without the folder the engine keeps what it has.
    ASSERT_TRUE(QDir(textFolder()).removeRecursively());
    // Taken anew, since the first failure has already added to the count.
    tracedBefore = pendingTraceLineCount();
    EXPECT_FALSE(engine.Load());
    EXPECT_EQ(engine.Categories().size(), 1);
    EXPECT_GT(pendingTraceLineCount(), tracedBefore);

    // With no custom-data folder set, a "text" folder in the working folder is not taken.
    const QStringList folders = g_FolderList;
    g_FolderList.clear();
    EXPECT_FALSE(engine.Load());
    g_FolderList = folders;
}

// Loading into an engine in use must start from nothing. The second template links to id 1, which
// existed only in the first, so a leftover variant would show up as an m1 mark in the description.
TEST_F(TextTemplateFile, ReloadingReplacesTheCategories)
{
    writeTemplate(R"x(<TEXT_FILE><CAT id="1"><OBJ id="1"><COND id="1" value="1"/></OBJ></CAT></TEXT_FILE>)x");
    TextEngine engine;
    ASSERT_TRUE(engine.Load());
    writeTemplate(R"x(<TEXT_FILE><CAT id="2"><OBJ id="2"><MUTEX1 dont_use_id="1"/></OBJ></CAT></TEXT_FILE>)x");
    ASSERT_TRUE(engine.Load());
    // The old variant 1 is gone, so the new link finds nothing.
    EXPECT_EQ(text(describe(engine.Categories())), "cat 2: [2 \"\"]");
    engine.Clear();
    EXPECT_TRUE(engine.Categories().isEmpty());
}

// The reader appends to the list it is given and looks for linked ids in the whole of it, not just
// in the file being read. Here the list starts with a hand-made category 1, and the file adds
// category 2, whose variant 3 names variant 1.
TEST(TextFileReader, LinksCanNameVariantsAlreadyInTheList)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("extra.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"x(<TEXT_FILE><CAT id="2"><OBJ id="3"><MUTEX2 dont_use_id="1"/></OBJ></CAT></TEXT_FILE>)x");
    file.close();

    QList<TEXT_CATEGORY*> categories;
    // Set beforehand to show that a file without a version attribute leaves the caller's value
    // alone.
    QString version = QStringLiteral("kept");
    categories.append(new TEXT_CATEGORY(1));
    categories.first()->objects.append(new TEXT_OBJECT);
    categories.first()->objects.first()->id = 1;
    categories.first()->objects.first()->category_id = 1;
    {
        // The reader works on references to the list and the version, and the inner block ends it
        // before the results are examined, so the categories are seen to outlive it.
        TextFileReader reader(categories, version);
        EXPECT_TRUE(reader.Read(folder.path(), QStringLiteral("extra.xml")));
        EXPECT_TRUE(reader.ErrorText().isEmpty());
        // The same reader is used again for a file that does not exist. The description compared
        // afterwards also shows that this failure neither removed nor added a category.
        EXPECT_FALSE(reader.Read(folder.path(), QStringLiteral("missing.xml")));
        EXPECT_TRUE(reader.ErrorText().contains(QStringLiteral("missing.xml")));
    }
    EXPECT_EQ(text(describe(categories)), "cat 1: [1 \"\"]\ncat 2: [3 \"\" m2(1/1)]");
    EXPECT_EQ(version, QStringLiteral("kept"));  // no fileversion attribute, no change
    qDeleteAll(categories);
}

// Stands apart from the fixture and handles the global engine itself, as opening and closing a
// game does. It expects a null pointer at the start, so a test that left an engine behind would be
// noticed here.
TEST(TextEngineLifetime, ExistsOnlyWhileAGameIsOpen)
{
    EXPECT_EQ(g_TextEngine, nullptr);

    rkv_test::ScopedProgramFolders folders;
    // This local name hides the text() helper of the file for the rest of the test.
    const QString text = folders.folder(DUDA_CUST_DATA) + QStringLiteral("/text");
    ASSERT_TRUE(QDir().mkpath(text));
    QFile file(text + QStringLiteral("/english.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The variants carry a condition and links of both kinds, one of them to the variant itself.
    // Deleting the engine must free each record once and not follow the links.
    file.write(R"x(<TEXT_FILE><CAT id="1"><OBJ id="1" text="a"><COND id="1" value="2"/></OBJ>)x"
               R"x(<OBJ id="2"><MUTEX1 dont_use_id="1"/><MUTEX2 dont_use_id="2"/></OBJ></CAT></TEXT_FILE>)x");
    file.close();

    // Opening a game twice replaces the engine; closing it deletes every record (the leak check sees the rest).
    for (int opening = 0; opening < 2; ++opening) {
        // In the first round the pointer is null and delete does nothing; in the second it frees
        // the engine of the first round.
        delete g_TextEngine;
        g_TextEngine = new TextEngine;
        EXPECT_TRUE(g_TextEngine->Load());
        EXPECT_EQ(g_TextEngine->Categories().size(), 1);
    }
    delete g_TextEngine;
    // delete leaves the old address in the pointer, and the global is shared with the other tests,
    // so it has to be set to null by hand.
    g_TextEngine = nullptr;
    EXPECT_EQ(g_TextEngine, nullptr);
}

TEST(TextReplacementContext, ClearEmptiesEverySlot)
{
    TextReplacementContext context;
    // Only its address is used, to give the slots an object pointer that is not null.
    const int dummy = 0;
    // Two slots away from the start are filled with an object, a kind and a value. Neither 5 nor 0
    // equals the -1 of an empty slot, so a Clear that skipped the value would be caught.
    context.slot[3] = {&dummy, 8, 5};
    context.slot[9] = {&dummy, 2, 0};
    context.Clear();
    for (const auto& entry : context.slot) {
        EXPECT_EQ(entry.object, nullptr);
        EXPECT_EQ(entry.kind, TextReplacementContext::kKindNone);
        EXPECT_EQ(entry.value, -1);
    }
}

}  // namespace

// A damaged template file is told with its line, a missing one as missing; the program's own copy in the default
// data stands in for either, and without a good copy a damaged file refuses the game rather than filling it with
// error texts (a missing one is told and the game plays without texts).
TEST_F(TextTemplateFile, ADamagedFileIsToldWithItsLineAndTheDefaultDataCopyStandsIn)
{
    // The program's own copy lies under the program folder, apart from the custom-data folder that
    // writeTemplate() fills, so each row can set up the two files independently.
    const QString shipped = m_folders.folder(DUDA_APP) + QStringLiteral("/default_data/text");
    const QByteArray good = R"x(<TEXT_FILE><CAT id="7"><OBJ id="1" text="From the program"/></CAT></TEXT_FILE>)x";
    const QByteArray broken = "<TEXT_FILE>\n<CAT id=\"1\">\n<OBJ id=\"1\">x</OBJ>\n</WRONG>\n</TEXT_FILE>";
    // The rows hold plain pointers into the two byte arrays above, which therefore have to live as
    // long as the table. A null in the last field means that the categories are not compared.
    struct Case {
        const char* what;
        const char* user;     // null: no file
        const char* program;  // null: no default-data copy
        bool loads;
        bool refuses;
        const char* problem;  // the start of the user's message; null: none
        const char* categories;
    };
    const Case cases[] = {
        {"a damaged file and a good copy", broken.constData(), good.constData(), true, false,
         "The text file english.xml is damaged at line 4: ", "cat 7: [1 \"From the program\"]"},
        {"a damaged file and no copy", broken.constData(), nullptr, false, true,
         "The text file english.xml is damaged at line 4: ", nullptr},
        {"a damaged file and a damaged copy", broken.constData(), broken.constData(), false, true,
         "The text file english.xml is damaged at line 4: ", nullptr},
        {"a missing file and a good copy", nullptr, good.constData(), true, false,
         "The text file english.xml is missing.", "cat 7: [1 \"From the program\"]"},
        {"a missing file and no copy", nullptr, nullptr, false, false, "The text file english.xml is missing.",
         nullptr},
        {"a good file", good.constData(), nullptr, true, false, nullptr, "cat 7: [1 \"From the program\"]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The results of both removals are ignored, since in many rows there is nothing to remove.
        // Without them a file of an earlier row would remain and stand in where this row expects
        // none.
        QFile::remove(textFolder() + QStringLiteral("/english.xml"));
        QDir(shipped).removeRecursively();
        if (c.user)
            writeTemplate(QByteArray(c.user));
        if (c.program) {
            ASSERT_TRUE(QDir().mkpath(shipped));
            // The file lives in this block only, so it is closed and written out before the engine
            // loads below.
            QFile file(shipped + QStringLiteral("/english.xml"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.program);
        }
        TextEngine engine;
        EXPECT_EQ(engine.Load(), c.loads);
        EXPECT_EQ(engine.LoadRefusesGame(), c.refuses);
        if (c.problem) {
            EXPECT_TRUE(engine.LoadProblem().startsWith(QLatin1String(c.problem))) << text(engine.LoadProblem());
            // The end of the message tells the user what follows from the problem. A row that
            // loads despite it names the program's copy, one that refuses says that the game
            // cannot start, and the row with neither, a missing file without a copy, says that
            // letters and news have no texts.
            const QString ending = c.loads     ? QStringLiteral(" The program's own copy of the texts is used.")
                                   : c.refuses ? QStringLiteral(" The game cannot start without its texts.")
                                               : QStringLiteral(" Letters and news have no texts.");
            EXPECT_TRUE(engine.LoadProblem().endsWith(ending)) << text(engine.LoadProblem());
        } else {
            EXPECT_TRUE(engine.LoadProblem().isEmpty()) << text(engine.LoadProblem());
        }
        if (c.categories) {
            EXPECT_EQ(text(describe(engine.Categories())), c.categories);
        }
    }
}
