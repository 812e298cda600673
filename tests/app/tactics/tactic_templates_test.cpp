// The tactic templates without widgets: unused ids after a removal, lookups by id, the removal clearing every team's
// plan, the template file written and read back, and the damaged files that add nothing.
#include "app/tactics/tactic_templates.h"

#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "support/file_size_limit.h"
#include "support/fixture_world.h"
#include "world/teams/team.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Templates live in the process-wide g_TacticTemplateList, so each test must leave it empty.
// Otherwise the next test would not start at id 0, and its list sizes would be off.
class TemplateList : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // qDeleteAll frees the templates but leaves their pointers in the list, so the clear has
        // to follow. The list owns the templates; tests only borrow the pointers.
        qDeleteAll(g_TacticTemplateList);
        g_TacticTemplateList.clear();
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty bytes, so a caller must check for emptiness
        // before it relies on the content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        // The file closes when this local goes out of scope, so the bytes are on disk before the
        // caller imports the path. WriteOnly also truncates, so a shorter content leaves no tail
        // of an earlier one.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Compares everything but the id, because an import hands out an id of its own and would never
    // match on it.
    static bool sameContent(const TacticTemplate& a, const TacticTemplate& b)
    {
        if (a.name != b.name || a.templateVersion != b.templateVersion || a.tag != b.tag)
            return false;
        for (int i = 0; i < TacticTemplate::kSettingCount; ++i)
            if (a.settings[i] != b.settings[i])
                return false;
        for (int c = 0; c < TacticTemplate::kChartCount; ++c)
            if (a.zoneCharts[c] != b.zoneCharts[c])
                return false;
        return true;
    }

    // googletest builds a fresh fixture object per test, so every test has its own folder, removed
    // with its files when the fixture is destroyed. Creation can fail, hence the isValid checks
    // before use.
    QTemporaryDir folder;
};

}  // namespace

TEST_F(TemplateList, NewTemplatesTakeUnusedIdsAndLookupsGoById)
{
    rkv_test::FixtureWorld world(2);
    CTeam* team = world.teams.at(0);
    TacticTemplate* first = appendNewTacticTemplate();
    TacticTemplate* second = appendNewTacticTemplate();
    TacticTemplate* third = appendNewTacticTemplate();
    EXPECT_EQ(first->id, 0);
    EXPECT_EQ(third->id, 2);
    EXPECT_EQ(third->name, QStringLiteral("Template 2"));
    // The two templates get different values so that a load of the wrong one shows: 30 must arrive
    // in the team, not 45.
    second->settings[TacticTemplate::PULL_GOALIE_ONE_GOAL] = 45;
    third->settings[TacticTemplate::PULL_GOALIE_ONE_GOAL] = 30;
    ASSERT_TRUE(removeTacticTemplate(second));
    // After a removal the next id is still unused and a lookup by id finds the right template.
    TacticTemplate* fourth = appendNewTacticTemplate();
    // Ids 0 and 2 are left after the removal. An id taken from the list's size would be 2 and
    // collide with the third template, so 3 is expected.
    EXPECT_EQ(fourth->id, 3);
    EXPECT_EQ(tacticTemplateById(1), nullptr);
    ASSERT_TRUE(loadTemplateIntoTeam(2, *team));
    EXPECT_EQ(team->tacticSettings[TacticTemplate::PULL_GOALIE_ONE_GOAL], 30);
    EXPECT_FALSE(loadTemplateIntoTeam(1, *team));
    // The refused load of the removed id must leave the 30 from the earlier load in place.
    EXPECT_EQ(team->tacticSettings[TacticTemplate::PULL_GOALIE_ONE_GOAL], 30);
}

TEST_F(TemplateList, TheTeamsValuesGoIntoATemplateAndAllFifteenUnitsComeBack)
{
    rkv_test::FixtureWorld world(2);
    CTeam* team = world.teams.at(0);
    // Each slot gets a value of its own, 100 upwards, so that two swapped or shifted slots cannot
    // pass unnoticed.
    for (int i = 0; i < kTacticValueCount; ++i)
        team->tacticSettings[i] = uint16_t(100 + i);
    TacticTemplate* saved = appendTeamValuesAsTemplate(*team);
    for (int i = 0; i < kTacticValueCount; ++i)
        EXPECT_EQ(saved->settings[i], 100 + i) << i;
    // Beyond the 31 values the template keeps its defaults.
    EXPECT_EQ(saved->settings[TacticTemplate::FOUR_ON_FOUR_SHARES], TacticTemplate().settings[TacticTemplate::FOUR_ON_FOUR_SHARES]);
    // Zeroing the team first proves that the values compared below come from the template and are
    // not simply left over.
    for (int i = 0; i < kTacticValueCount; ++i)
        team->tacticSettings[i] = 0;
    ASSERT_TRUE(loadTemplateIntoTeam(saved->id, *team));
    for (int i = 0; i < kTacticValueCount; ++i)
        EXPECT_EQ(team->tacticSettings[i], 100 + i) << i;
}

TEST_F(TemplateList, ARemovalClearsItsIdFromEveryTeamsPlan)
{
    rkv_test::FixtureWorld world(3);
    TacticTemplate* kept = appendNewTacticTemplate();
    TacticTemplate* removed = appendNewTacticTemplate();
    for (CTeam* team : world.teams) {
        // Each plan holds both ids in neighbouring entries, so the test sees that the removed one
        // is cleared and also that the kept one survives.
        setGamePlanEntry(*team, 8, uint16_t(removed->id));
        setGamePlanEntry(*team, 9, uint16_t(kept->id));
    }
    // The id is copied before the removal, so the pointer need not be read once its template has
    // left the list.
    const int removedId = removed->id;
    ASSERT_TRUE(removeTacticTemplate(removed));
    for (CTeam* team : world.teams) {
        EXPECT_EQ(gamePlanEntry(*team, 8), kNoPlanTemplate);
        EXPECT_EQ(gamePlanEntry(*team, 9), kept->id);
    }
    EXPECT_EQ(tacticTemplateById(removedId), nullptr);
    // A template of another version is not removed.
    kept->templateVersion = 10;
    EXPECT_FALSE(removeTacticTemplate(kept));
    EXPECT_EQ(g_TacticTemplateList.size(), 1);
}

TEST_F(TemplateList, AnExportReadsBackEqualAndASecondExportOfTheNameIsRefused)
{
    ASSERT_TRUE(folder.isValid());
    TacticTemplate* exported = appendNewTacticTemplate();
    exported->name = QStringLiteral("Trap");
    // One setting and one cell deep inside a chart are changed, so the comparison after the import
    // covers stored data and not just two sets of defaults.
    exported->settings[40] = 3;
    exported->zoneCharts[5].zones[7][2] = 11;
    ASSERT_EQ(exportTacticTemplate(*exported, folder.path()), TemplateExport::Exported);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Trap_tactic_template.dat"));
    const QByteArray bytes = read(path);
    // The file has 4930 fixed bytes plus two for each UTF-16 unit of the name: "Trap" makes 4938.
    // A new or resized field in the format changes the fixed part.
    EXPECT_EQ(bytes.size(), 4930 + 2 * exported->name.size());
    EXPECT_EQ(exportTacticTemplate(*exported, folder.path()), TemplateExport::NameExists);
    // A refused export must not touch the existing file, so its bytes are compared with those read
    // before.
    EXPECT_EQ(read(path), bytes);

    TacticTemplate* imported = importTacticTemplate(path);
    ASSERT_NE(imported, nullptr);
    EXPECT_TRUE(sameContent(*imported, *exported));
    // Its own id was taken here: it gets an unused one.
    EXPECT_NE(imported->id, exported->id);
    // The import must also register the template under its new id, so that plans and loads can
    // find it.
    EXPECT_EQ(tacticTemplateById(imported->id), imported);
    EXPECT_EQ(g_TacticTemplateList.size(), 2);
}

TEST_F(TemplateList, DamagedFilesAreInvalidAndAddNothing)
{
    ASSERT_TRUE(folder.isValid());
    TacticTemplate* exported = appendNewTacticTemplate();
    exported->name = QStringLiteral("Box");
    ASSERT_EQ(exportTacticTemplate(*exported, folder.path()), TemplateExport::Exported);
    const QByteArray good = read(QDir(folder.path()).filePath(QStringLiteral("Box_tactic_template.dat")));
    // All damaged variants are cut from or patched into these bytes. An empty array here would
    // make them meaningless, so the test stops.
    ASSERT_FALSE(good.isEmpty());

    QByteArray wrongTag = good;
    wrongTag[40] = 'X';  // inside the tag "rkv3_tactic_template"
    QByteArray hugeName = good;
    // The name's byte count (at offset 70) far beyond the file.
    hugeName[70] = char(0x7F);
    QByteArray oddName = good;
    // This is the count's lowest byte. "Box" takes 6 bytes, so it becomes 7, which is no whole
    // number of two-byte characters.
    oddName[73] = char(oddName[73] + 1);
    // The template itself is intact here; the three extra bytes alone must make the import refuse
    // the file.
    QByteArray longer = good + QByteArray(3, '\0');
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},     {"wrong tag", wrongTag},        {"cut short", good.left(good.size() - 1)},
        {"cut in the name", good.left(72)}, {"name beyond the file", hugeName}, {"odd name length", oddName},
        {"longer than one template", longer}, {"header only", good.left(22)},
    };
    // The exported template is still in the list, so the count to keep is 1, not 0.
    const int before = g_TacticTemplateList.size();
    for (const auto& c : cases) {
        // All cases run through the same lines, so the trace adds the case's name to a failure
        // message.
        SCOPED_TRACE(c.name);
        const QString path = QDir(folder.path()).filePath(QStringLiteral("damaged.dat"));
        write(path, c.bytes);
        EXPECT_EQ(importTacticTemplate(path), nullptr);
        EXPECT_EQ(g_TacticTemplateList.size(), before);
    }
    EXPECT_EQ(importTacticTemplate(QDir(folder.path()).filePath(QStringLiteral("missing.dat"))), nullptr);
    // A different data version or record version in the header imports normally.
    QByteArray otherHeader = good;
    otherHeader[21] = 7;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("other.dat"));
    write(path, otherHeader);
    EXPECT_NE(importTacticTemplate(path), nullptr);
}

TEST_F(TemplateList, FileNamesStayInsideTheTemplateFolderAndUnwritableFoldersAreReported)
{
    EXPECT_EQ(tacticTemplateFileName(QStringLiteral("Trap")), QStringLiteral("Trap_tactic_template.dat"));
    // One name combines both kinds of separator, a climb to the parent folder and a colon, and
    // none of them may reach the file name.
    const QString unsafe = tacticTemplateFileName(QStringLiteral("../../etc/x:y\\z"));
    EXPECT_FALSE(unsafe.contains(QLatin1Char('/')));
    EXPECT_FALSE(unsafe.contains(QLatin1Char('\\')));
    EXPECT_FALSE(unsafe.contains(QLatin1String("..")));
    EXPECT_FALSE(unsafe.contains(QLatin1Char(':')));
    // An empty name still needs a file, so a fixed word takes its place before the suffix.
    EXPECT_EQ(tacticTemplateFileName(QString()), QStringLiteral("template_tactic_template.dat"));
    // The limit is counted in UTF-8 bytes because common file systems cap a name at 255 bytes, not
    // characters. The suffix has to fit inside it as well.
    EXPECT_LE(tacticTemplateFileName(QString(400, QLatin1Char('a'))).toUtf8().size(), 255);

    ASSERT_TRUE(folder.isValid());
    TacticTemplate* exported = appendNewTacticTemplate();
    exported->name = QStringLiteral("../escape");
    ASSERT_EQ(exportTacticTemplate(*exported, folder.path()), TemplateExport::Exported);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    // Taken literally, the name would place the file beside the folder. The export succeeds, but
    // its single file lies inside and nothing appears one level up.
    EXPECT_FALSE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("../escape_tactic_template.dat"))));
    // A missing folder is reported and not created. An empty folder path gets the same answer.
    EXPECT_EQ(exportTacticTemplate(*exported, QDir(folder.path()).filePath(QStringLiteral("no/such"))),
              TemplateExport::NotWritten);
    EXPECT_EQ(exportTacticTemplate(*exported, QString()), TemplateExport::NotWritten);

    // A disk that refuses the file's last bytes: the export is told as not written and leaves no file behind.
    QTemporaryDir full;
    ASSERT_TRUE(full.isValid());
    exported->name = QStringLiteral("Trap");
    EXPECT_FALSE(rkv_test::writeUnderSizeLimit(16, [&] {
        return exportTacticTemplate(*exported, full.path()) == TemplateExport::Exported;
    }));
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would also
    // fail the test.
    EXPECT_TRUE(QDir(full.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// The period counts from 0. Periods 0 and 1 are one part each, while period 2 is split: with a
// length of 1200, clock 601 is still part 2 and 600 is already part 3. Later periods give part 3
// whatever the clock and length, even with both at zero.
TEST(GamePlanRules, PartsAndScoreSituations)
{
    const struct {
        int period, clock, length, part;
    } parts[] = {{0, 1200, 1200, 0}, {1, 10, 1200, 1}, {2, 1200, 1200, 2}, {2, 601, 1200, 2},
                 {2, 600, 1200, 3}, {2, 0, 1200, 3},   {3, 300, 300, 3},    {4, 0, 0, 3}};
    for (const auto& p : parts)
        EXPECT_EQ(gamePlanPart(p.period, p.clock, p.length), p.part) << p.period << " " << p.clock;
    // The situation follows the goal difference, first score minus second: +4 gives 0, +1 gives 1,
    // level gives 2, -1 gives 3 and -4 gives 4.
    EXPECT_EQ(gamePlanScoreSituation(5, 1), 0);
    EXPECT_EQ(gamePlanScoreSituation(3, 2), 1);
    EXPECT_EQ(gamePlanScoreSituation(2, 2), 2);
    EXPECT_EQ(gamePlanScoreSituation(1, 2), 3);
    EXPECT_EQ(gamePlanScoreSituation(0, 4), 4);
}

#include "app/lines/lineup_rules.h"
#include "app/tactics/tactic_values.h"

TEST(TacticValues, ThePanelAndTheLinesEditorKeepOneStoreOfTheTargets)
{
    rkv_test::FixtureWorld world(2);
    CTeam* team = world.teams.at(0);
    // The panel's forwards of the first line: the four lines rebalance to 60 minutes.
    ASSERT_TRUE(setTacticValue(team->tacticSettings, tacticUnitForwardsValue(0), 30, 60));
    uint16_t boxes[42];
    // The boxes are a copy of the team's targets in the editor's order. Changes to them reach the
    // team only through storeTeamIceTimeByBox.
    teamIceTimeByBox(*team, boxes);
    EXPECT_EQ(boxes[0], 30);
    EXPECT_EQ(boxes[0] + boxes[1] + boxes[2] + boxes[3], 60);
    // The lines editor's power-play box shows in the panel's value.
    const int ppForwards = tacticUnitForwardsValue(4);
    // Stored ice-time positions start five places into the tactic values, so 5 is taken off before
    // the position is turned into a box.
    const int box = iceTimeBoxOfStoredPosition(ppForwards - 5);
    ASSERT_TRUE(setIceTimeTargetByBox(boxes, box, 70, 60));
    storeTeamIceTimeByBox(*team, boxes);
    EXPECT_EQ(team->tacticSettings[ppForwards], 70);
    // The other power-play unit was never set directly: the pair shares 100, so 70 for one leaves
    // 30 for the other.
    EXPECT_EQ(team->tacticSettings[tacticUnitForwardsValue(5)], 30);
    // The penalty-kill triple adds up to 100.
    ASSERT_TRUE(setTacticValue(team->tacticSettings, tacticUnitDefenceValue(8), 50, 60));
    EXPECT_EQ(team->tacticSettings[24] + team->tacticSettings[25] + team->tacticSettings[26], 100);
    // Bad values change nothing.
    EXPECT_FALSE(setTacticValue(team->tacticSettings, 0, 4, 60));
    EXPECT_FALSE(setTacticValue(team->tacticSettings, 3, 61, 60));
    // Value 3 accepts 45, which shows that the 61 before it was refused for its size and not for
    // its index.
    EXPECT_TRUE(setTacticValue(team->tacticSettings, 3, 45, 60));
    EXPECT_FALSE(setTacticValue(team->tacticSettings, 1, 1, 60));
    EXPECT_EQ(tacticUnitForwardsValue(13), -1);
    EXPECT_EQ(tacticUnitText(11), QStringLiteral("1st PK 3 on 5"));
}
