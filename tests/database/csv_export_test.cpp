// The world's CSV export on the fixture world: field quoting, the sixteen files and their columns, the steps it
// reports, the standings' losses rule, the retired files and the files it cannot write.
#include "database/csv_export.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "support/file_size_limit.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextCodec>
#include <gtest/gtest.h>

namespace {

// The fields of one CSV line, quotes undone.
QStringList splitCsvLine(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

// The records of a CSV text (a quoted field may hold a line break); the header first.
QList<QStringList> readCsv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QList<QStringList> rows;
    QString record;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == QLatin1Char('\n') && !quoted) {
            rows << splitCsvLine(record);
            record.clear();
        } else {
            record += c;
        }
    }
    if (!record.isEmpty())
        rows << splitCsvLine(record);
    return rows;
}

class CsvExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gameFolder.isValid());
        world.generateRosters(5);
        csv = QDir(gameFolder.path()).filePath(QStringLiteral("exports/csv"));
    }
    void TearDown() override
    {
        for (CPlayer* player : qAsConst(retired)) {
            g_RetiredPlayerList.removeOne(player);
            delete player;
        }
    }

    CsvExportResult exportWorld() { return createCsvExport(gameFolder.path(), progress); }
    QList<QStringList> rows(const char* file) const { return readCsv(QDir(csv).filePath(QLatin1String(file))); }
    // The row of a file whose first column holds the id; empty when none.
    QStringList rowOf(const char* file, int id) const
    {
        for (const QStringList& row : rows(file))
            if (row.value(0) == QString::number(id))
                return row;
        return {};
    }
    static int column(const QStringList& header, const char* name) { return header.indexOf(QLatin1String(name)); }

    rkv_test::ScopedSettings settings;
    rkv_test::FixtureWorld world{4};
    QTemporaryDir gameFolder;
    QString csv;
    RecordingProgressSink progress;
    QList<CPlayer*> retired;
};

TEST(CsvField, QuotesOnlyWhatWouldShiftTheColumns)
{
    struct Case
    {
        const char* value;
        const char* written;
    };
    const Case cases[] = {
        {"Lindqvist", "Lindqvist"},
        {"", ""},
        {"Saint; Pierre", "\"Saint; Pierre\""},
        {"The \"Rocket\"", "\"The \"\"Rocket\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
        {"Åsa Öberg", "Åsa Öberg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvField(QString::fromUtf8(c.value)), QString::fromUtf8(c.written)) << c.value;
    CsvLine line;
    line << "a;b" << 3 << QString() << "c";
    EXPECT_EQ(line.text(), QStringLiteral("\"a;b\";3;;c\n"));
}

// A text that opens as a formula would (=, +, -, @, a tab or a carriage return) gets a leading quote, so a
// spreadsheet shows it instead of running it; plain numbers, negative ones too, stay numbers.
TEST(CsvField, ATextASpreadsheetWouldRunAsAFormulaShowsAsItIs)
{
    struct Case
    {
        const char* value;
        const char* written;
    };
    const Case cases[] = {
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1+cmd", "'+1+cmd"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTab", "'\tTab"},
        {"\rReturn", "\"'\rReturn\""},
        {"-", "'-"},
        {"Jean-Luc", "Jean-Luc"},
        {"-5", "-5"},
        {"-3.25", "-3.25"},
        {"-.050", "-.050"},
        {"-1e-05", "-1e-05"},
        {"+7", "+7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvField(QString::fromUtf8(c.value)), QString::fromUtf8(c.written)) << c.value;
    CsvLine line;
    line << -5 << (long long)-7 << "=1+1";
    EXPECT_EQ(line.text(), QStringLiteral("-5;-7;'=1+1\n"));
    // The header's own names stay as they are.
    CsvLine header;
    header.heading("+/-").heading("Goals; Assists");
    EXPECT_EQ(header.text(), QStringLiteral("+/-;\"Goals; Assists\"\n"));
}

TEST_F(CsvExportTest, WritesTheSixteenFilesInOrderWithEveryLineAsWideAsItsHeader)
{
    // A name with the separator, a quote and a non-Latin letter must keep its line's columns and its letters.
    world.teams[1]->nickname = QStringLiteral("Saint; \"Ö\" Pierre");
    const CsvExportResult result = exportWorld();
    EXPECT_TRUE(result.ok()) << qPrintable(result.failedFiles.join(QLatin1Char(',')));
    EXPECT_EQ(result.folder, QDir(csv).absolutePath());

    ASSERT_EQ(progress.opened, std::vector<int>{19});
    EXPECT_EQ(progress.closed, 1);
    ASSERT_EQ(progress.steps.size(), 16u);
    const int values[16] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13, 14, 15, 16, 17, 18};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(progress.steps[i].step, values[i]) << i;
        EXPECT_EQ(progress.steps[i].text, QString::fromLatin1(csvExportSteps()[i].text)) << i;
        const QList<QStringList> file = rows(csvExportSteps()[i].fileName);
        ASSERT_FALSE(file.isEmpty()) << csvExportSteps()[i].fileName;
        for (int r = 1; r < file.size(); ++r)
            EXPECT_EQ(file[r].size(), file[0].size()) << csvExportSteps()[i].fileName << " line " << r + 1;
    }
    EXPECT_EQ(progress.steps[9].text, QStringLiteral("Create Standings"));

    const QList<QStringList> teams = rows("team_data.csv");
    ASSERT_EQ(teams.size(), 1 + world.teams.size());
    EXPECT_EQ(teams[0].mid(0, 5), (QStringList{"Team Id", "League Id", "Name", "Nickname", "Abbr"}));
    EXPECT_EQ(teams[2][3], QStringLiteral("Saint; \"Ö\" Pierre"));
    EXPECT_EQ(teams[2][column(teams[0], "Parent Team 1")], QStringLiteral("-1"));
    EXPECT_TRUE(teams[2][column(teams[0], "Primary Color")].startsWith(QLatin1Char('#')));
    EXPECT_EQ(rows("standings.csv")[0][2], QStringLiteral("Team"));
    EXPECT_EQ(rows("player_skater_stats.csv")[0][7], QString::fromUtf8("±"));
    EXPECT_EQ(rows("player_ratings.csv")[0].size(), 60);
    EXPECT_EQ(rows("league_data.csv").value(1), (QStringList{"0", world.league->GetName(),
                                                              world.league->GetAbbreviation(), "1.00"}));

    // Every active player once in the bios and the ratings; without a contract his contract fields are empty.
    int active = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        active += player && !player->IsSlotFree() && !player->retired;
    EXPECT_EQ(rows("player_bio.csv").size(), 1 + active);
    EXPECT_EQ(rows("player_ratings.csv").size(), 1 + active);
    CPlayer* player = world.rosterOf(world.teams[0]).first();
    player->Contracts.clear();
    player->birthDate = QDate(1987, 3, 9);
    ASSERT_TRUE(exportPlayerBioCsv(QDir(csv), false));
    const QStringList bio = rowOf("player_bio.csv", player->id);
    const QStringList bioHeader = rows("player_bio.csv")[0];
    EXPECT_EQ(bio.value(column(bioHeader, "Date Of Birth")), QStringLiteral("1987-3-9"));
    EXPECT_EQ(bio.value(column(bioHeader, "Contract Length")), QString());
    EXPECT_EQ(bio.value(column(bioHeader, "Salary")), QString());
    EXPECT_EQ(bio.value(column(bioHeader, "Team Id")), QString::number(world.teams[0]->GetId()));

    // A player of the organisation on a three-year contract: "Salary" is what he is paid this season, with the
    // club (the major salary) and on the farm (the minor salary of his two-way contract), never the farm league's
    // minimum or a buried cap hit of nothing.
    CPlayer* organisation = world.rosterOf(world.teams[0]).last();
    organisation->Contracts.clear();
    organisation->AddContract();
    Contract& three = organisation->Contracts.last();
    three.TeamId = world.teams[0]->GetId();
    three.Status = CONTRACT_STATUS_CURRENT;
    three.Type = CONTRACT_TYPE_STANDARD;
    three.CurrentSeason = 0;
    for (int slot = 0; slot < Contract::kSlotCount; ++slot) {
        three.SetSalary(slot, 0, slot < 3 ? 750000 : -1);
        three.SetSalary(slot, 1, slot < 3 ? 90000 : -1);
    }
    const struct {
        const char* name;
        int32_t playsFor;
        const char* salary;
    } places[] = {{"with the club", world.teams[0]->GetId(), "750000"}, {"on the farm", world.teams[1]->GetId(), "90000"}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        organisation->teamId = place.playsFor;
        organisation->FranchiseId = world.teams[0]->GetId();
        ASSERT_TRUE(exportPlayerBioCsv(QDir(csv), false));
        const QStringList row = rowOf("player_bio.csv", organisation->id);
        EXPECT_EQ(row.value(column(bioHeader, "Contract Length")), QStringLiteral("3"));
        EXPECT_EQ(row.value(column(bioHeader, "Salary")), QLatin1String(place.salary));
    }

    // A second run rewrites the same files.
    const QList<QStringList> before = rows("schedules.csv");
    EXPECT_TRUE(exportWorld().ok());
    EXPECT_EQ(rows("schedules.csv"), before);
}

TEST_F(CsvExportTest, StandingsCountALossAfterRegulationOnlyWhereItEarnsNothing)
{
    struct Case
    {
        int overtimeLossPoints;
        int shootoutLossPoints;
        int losses;
    };
    // Three regulation losses, two in overtime, one in the shootout.
    const Case cases[] = {{1, 0, 4}, {0, 1, 5}, {1, 1, 3}, {0, 0, 6}};
    CTeam* team = world.teams[0];
    team->currentStatLine.regulationLosses = 3;
    team->currentStatLine.overtimeLosses = 2;
    team->currentStatLine.shootoutLosses = 1;
    team->currentStatLine.regulationWins = 4;
    for (const Case& c : cases) {
        world.rules->PointsLossOvertime = c.overtimeLossPoints;
        world.rules->PointsLossPenaltys = c.shootoutLossPoints;
        QDir(csv).mkpath(QStringLiteral("."));
        ASSERT_TRUE(exportStandingsCsv(QDir(csv)));
        const QList<QStringList> file = rows("standings.csv");
        ASSERT_EQ(file.size(), 1 + world.teams.size());
        bool found = false;
        for (const QStringList& row : file)
            if (row.value(2) == team->GetFullName()) {
                found = true;
                EXPECT_EQ(row.value(column(file[0], "Losses")).toInt(), c.losses) << c.overtimeLossPoints;
                EXPECT_EQ(row.value(column(file[0], "OTL")).toInt(), 2);
                EXPECT_EQ(row.value(column(file[0], "Games Played")).toInt(), 10);
                EXPECT_EQ(row.value(column(file[0], "Wins")).toInt(), 4);
            }
        EXPECT_TRUE(found);
    }
}

TEST_F(CsvExportTest, GoalieFiguresWithoutShotsOrTimeAreEmptyAndMissingIdsAreMinusOne)
{
    CPlayer* goalie = nullptr;
    for (CPlayer* player : world.rosterOf(world.teams[0]))
        if (!player->IsSkater())
            goalie = player;
    ASSERT_NE(goalie, nullptr);
    auto addLine = [&](int32_t seconds, uint16_t shots) {
        auto* line = new GoalieGameLine;
        line->teamId = uint16_t(world.teams[0]->GetId());
        line->leagueId = uint16_t(world.league->GetId());
        line->gameKind = 1;
        line->gamesPlayed = 1;
        line->timePlayed = seconds;
        line->shotsAgainst = shots;
        goalie->GoalieStatLines.append(line);
    };
    struct Case
    {
        int32_t seconds;
        uint16_t shots;
        const char* minutes;
        bool average;
        bool savePercentage;
    };
    const Case cases[] = {{0, 0, "0", false, false}, {3600, 0, "60", true, false}, {3600, 30, "60", true, true}};
    for (const Case& c : cases) {
        qDeleteAll(goalie->GoalieStatLines);
        goalie->GoalieStatLines.clear();
        addLine(c.seconds, c.shots);
        QDir(csv).mkpath(QStringLiteral("."));
        ASSERT_TRUE(exportGoalieStatsCsv(QDir(csv)));
        const QStringList header = rows("player_goalie_stats.csv").value(0);
        const QStringList row = rowOf("player_goalie_stats.csv", goalie->id);
        ASSERT_EQ(row.size(), header.size()) << c.seconds;
        EXPECT_EQ(row[column(header, "Minuted Played")], QLatin1String(c.minutes));
        EXPECT_EQ(row[column(header, "Goals Against Average")].isEmpty(), !c.average) << c.seconds;
        EXPECT_EQ(row[column(header, "Save Percentage")].isEmpty(), !c.savePercentage) << c.shots;
        EXPECT_FALSE(row.join(QLatin1Char(';')).contains(QLatin1String("nan"))) << c.seconds;
    }

    // A season line without a team writes -1, not the unsigned 65535; its kind's name closes the line.
    auto* season = new GoalieSeasonLine;
    season->teamId = 0xFFFF;
    season->leagueId = 0;
    season->gameKind = 5;
    season->timePlayed = 3600;
    goalie->GoalieSeasonLines.append(season);
    ASSERT_TRUE(exportGoalieCareerStatsCsv(QDir(csv), false));
    const QStringList header = rows("player_goalie_career_stats.csv").value(0);
    const QStringList row = rowOf("player_goalie_career_stats.csv", goalie->id);
    ASSERT_EQ(row.size(), header.size());
    EXPECT_EQ(row[4], QStringLiteral("-1"));  // the line's "Team Id" after the player's three ids and "Year"
    EXPECT_EQ(row[column(header, "Min")], QStringLiteral("3600"));
    EXPECT_EQ(row.last(), QStringLiteral("Playoffs"));
}

TEST_F(CsvExportTest, RetiredFilesHoldRetiredPlayersOnlyAndDeletedEntriesNowhere)
{
    auto* veteran = new CPlayer;
    veteran->id = g_RetiredPlayerList.size();
    veteran->retired = true;
    veteran->Position = POSITION_CENTRE;
    auto* line = new SkaterSeasonLine;
    line->year = 2015;
    line->gameKind = 3;  // a kind without a name
    line->plusMinus = -3;
    veteran->SkaterSeasonLines.append(line);
    g_RetiredPlayerList.append(veteran);
    retired << veteran;
    auto* removed = new CPlayer;
    removed->id = g_RetiredPlayerList.size();
    removed->retired = true;
    removed->SetSlotFree(true);
    g_RetiredPlayerList.append(removed);
    retired << removed;
    CPlayer* deletedActive = world.rosterOf(world.teams[1]).first();
    deletedActive->SetSlotFree(true);

    ASSERT_TRUE(exportWorld().ok());
    const QList<QStringList> bios = rows("player_retired_bio.csv");
    ASSERT_EQ(bios.size(), 2);
    EXPECT_EQ(bios[0].size(), 9);
    EXPECT_EQ(bios[0][0], QStringLiteral("Retired Player Id"));
    EXPECT_EQ(bios[1][0], QString::number(veteran->id));
    const QList<QStringList> career = rows("player_skater_retired_career_stats.csv");
    ASSERT_EQ(career.size(), 2);
    EXPECT_EQ(career[1][column(career[0], "+/-")], QStringLiteral("-3"));
    EXPECT_EQ(career[1].last(), QString());
    for (const char* file : {"player_bio.csv", "player_ratings.csv", "player_skater_career_stats.csv",
                             "player_goalie_career_stats.csv", "player_injuries.csv"})
        EXPECT_TRUE(rowOf(file, deletedActive->id).isEmpty()) << file;
    deletedActive->SetSlotFree(false);
}

// A write that fails part-way, as on a full disk, leaves the file as it was, never cut off.
TEST_F(CsvExportTest, AFileThatCannotBeWrittenWholeKeepsItsOldContents)
{
    ASSERT_TRUE(exportWorld().ok());
    const QString path = QDir(csv).filePath(QStringLiteral("team_data.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    ASSERT_GT(before.size(), 64);
    world.teams.at(0)->name = QStringLiteral("Renamed");

    // A file-size limit makes every write past 64 bytes fail as a full disk would, whoever runs the test.
    const bool written = rkv_test::writeUnderSizeLimit(64, [this] { return exportTeamsCsv(QDir(csv)); });

    EXPECT_FALSE(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
    EXPECT_EQ(QDir(csv).entryList(QDir::Files).size(), kCsvExportStepCount) << "nothing left aside";
}

TEST_F(CsvExportTest, NamesTheFilesItCannotWrite)
{
    // A folder in the way of one file: that file fails, the others are written.
    ASSERT_TRUE(QDir().mkpath(QDir(csv).filePath(QStringLiteral("standings.csv"))));
    CsvExportResult result = exportWorld();
    EXPECT_EQ(result.failedFiles, QStringList{QStringLiteral("standings.csv")});
    EXPECT_EQ(rows("team_data.csv").size(), 1 + world.teams.size());

    // A file where the export folder belongs: nothing can be written, and every file is named.
    QTemporaryDir other;
    ASSERT_TRUE(QDir(other.path()).mkpath(QStringLiteral("exports")));
    QFile blocker(QDir(other.path()).filePath(QStringLiteral("exports/csv")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    result = createCsvExport(other.path(), progress);
    EXPECT_TRUE(result.folder.isEmpty());
    EXPECT_EQ(result.failedFiles.size(), 16);
    EXPECT_FALSE(result.ok());
    // No game folder at all.
    EXPECT_EQ(createCsvExport(QString(), progress).failedFiles.size(), 16);
}

}  // namespace
