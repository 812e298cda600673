// The CSV export of the shipped opening world, started as a new user starts it: sixteen files a spreadsheet opens
// with aligned columns, ids that name the world's objects, and UTF-8 text.
#include "database/csv_export.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "support/new_game_workplace.h"
#include "support/opening_season.h"
#include "support/shipped_save.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTextCodec>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

// The records of a CSV file, quotes undone (a quoted field may hold ";", quotes and line breaks).
QList<QStringList> csvRecords(const QString& text)
{
    // A one-pass state machine: quoted says whether separators count as text. For example
    // a;"b;""c""" and a line feed give one record of two fields, a and b;"c".
    QList<QStringList> rows;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // The doubled quote has to be tested before the single one, or the first of the pair
            // would end the field. The extra step of i skips the second quote, so the pair adds
            // one character.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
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
        } else if (c == QLatin1Char('\n')) {
            // The last field has no separator after it, so the line feed closes both field and
            // record: n separators make n + 1 fields, and a blank line makes a record with one
            // empty field.
            fields << field;
            rows << fields;
            fields.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    // Only a line feed outside quotes adds a record; text after the last one is not returned.
    return rows;
}

TEST(OpeningDayCsvExport, WritesSixteenAlignedUtf8FilesWhoseIdsNameTheWorld)
{
    rkv_test::NewGameWorkplace workplace;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
    const rkv_test::OpeningGame game = rkv_test::openShippedSave(progress, messages);
    ASSERT_NE(game.club, nullptr) << qPrintable(game.error);
    g_Random.seed(20170815);

    RecordingProgressSink exportProgress;
    const CsvExportResult result = createCsvExport(openGameFolder(), exportProgress);
    ASSERT_TRUE(result.ok()) << qPrintable(result.failedFiles.join(QLatin1Char(',')));
    EXPECT_TRUE(result.folder.endsWith(QLatin1String(".lg/exports/csv"))) << qPrintable(result.folder);
    // The literal pins the number of steps apart from kCsvExportStepCount, which the loop below
    // follows.
    EXPECT_EQ(exportProgress.steps.size(), 16u);

    QSet<QString> teamIds;
    // Inactive clubs count too, since a row may name one; only null entries are passed over. Ids
    // are kept as text and so must match the file's field exactly.
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team)
            teamIds.insert(QString::number(team->GetId()));
    // A row that gives -1 as its club is accepted.
    teamIds.insert(QStringLiteral("-1"));
    QSet<QString> leagueIds;
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league)
            leagueIds.insert(QString::number(league->GetId()));
    leagueIds.insert(QStringLiteral("-1"));

    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    for (int i = 0; i < kCsvExportStepCount; ++i) {
        const char* name = csvExportSteps()[i].fileName;
        QFile file(QDir(result.folder).filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        // The state makes the codec count undecodable bytes; the text alone would only show
        // replacement characters.
        QTextCodec::ConverterState state;
        const QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
        EXPECT_EQ(state.invalidChars, 0) << name;
        // The file was opened without QIODevice::Text, so a carriage return would still be in the
        // bytes on every platform.
        EXPECT_FALSE(bytes.contains('\r')) << name;
        const QList<QStringList> rows = csvRecords(text);
        ASSERT_FALSE(rows.isEmpty()) << name;
        const QStringList& header = rows.first();
        // The leading player, team and league id columns name objects of the world.
        const int teamColumn = header.indexOf(QStringLiteral("Team Id"));
        const int leagueColumn = header.indexOf(QStringLiteral("League Id"));
        int misaligned = 0;
        int badIds = 0;
        for (int r = 1; r < rows.size(); ++r) {
            const QStringList& row = rows.at(r);
            // A row of another length is left out before the lookups below, which use positions
            // taken from the header and could run past its end.
            if (row.size() != header.size()) {
                ++misaligned;
                continue;
            }
            // indexOf gives -1 for a file without this column, and the check is then skipped.
            if (teamColumn >= 0 && !teamIds.contains(row.at(teamColumn)))
                ++badIds;
            if (leagueColumn >= 0 && !leagueIds.contains(row.at(leagueColumn)))
                ++badIds;
            bool number = false;
            // Every data row must start with a whole number; an empty first field fails the
            // conversion.
            row.at(0).toInt(&number);
            if (!number)
                ++badIds;
        }
        EXPECT_EQ(misaligned, 0) << name;
        EXPECT_EQ(badIds, 0) << name;
    }
    // The world's figures are there: every active club and the players on their rosters.
    QFile teams(QDir(result.folder).filePath(QStringLiteral("team_data.csv")));
    ASSERT_TRUE(teams.open(QIODevice::ReadOnly));
    int active = 0;
    for (const CTeam* team : qAsConst(g_TeamList))
        active += team && team->active;
    // The 1 is the header record: 31 active clubs would need 32 records.
    EXPECT_EQ(csvRecords(QString::fromUtf8(teams.readAll())).size(), 1 + active);
    QFile bios(QDir(result.folder).filePath(QStringLiteral("player_bio.csv")));
    ASSERT_TRUE(bios.open(QIODevice::ReadOnly));
    EXPECT_GT(csvRecords(QString::fromUtf8(bios.readAll())).size(), 1000);
}

}  // namespace
