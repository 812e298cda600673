// The world's CSV export: sixteen semicolon-separated files for spreadsheets, and the command that writes them.
#pragma once

#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtCore/QStringList>

class ProgressSink;

// One line of a CSV file under construction: fields are joined by ";" and a field holding ";", a quote or a line
// break is quoted (inner quotes doubled), so a name like "Saint; Pierre" keeps the columns of its line aligned.
class CsvLine
{
public:
    CsvLine& operator<<(const QString& field);
    CsvLine& operator<<(const char* field) { return *this << QString::fromUtf8(field); }
    CsvLine& operator<<(int value);
    CsvLine& operator<<(unsigned value);
    CsvLine& operator<<(long long value);
    // An empty field (a value that does not apply).
    CsvLine& empty() { return *this << QString(); }
    // A column's name of the header line: the program's own text ("+/-" among them), written as it is, only quoted
    // where it must be.
    CsvLine& heading(const char* name);
    // The line with its closing line feed.
    const QString& text();

private:
    CsvLine& append(const QString& written);

    QString m_text;
    bool m_first = true;
};

// The form of one field: quoted when it holds the separator, a quote or a line break; a text that a spreadsheet
// would run as a formula (one that opens with "=", "+", "-", "@", a tab or a carriage return and is not a plain
// number) gets a leading "'", so it shows as it is.
QString csvField(const QString& value);

// The writers, each one file in `folder`, written aside and put in place whole; false when the file cannot be
// written (its old contents then stay).
// The files are UTF-8 text with "\n" line ends and no byte-order mark.
bool exportPlayerBioCsv(const QDir& folder, bool retired);
bool exportPlayerRatingsCsv(const QDir& folder);
bool exportSkaterStatsCsv(const QDir& folder);
bool exportGoalieStatsCsv(const QDir& folder);
bool exportPlayerInjuriesCsv(const QDir& folder);
bool exportPersonnelCsv(const QDir& folder);
bool exportTeamsCsv(const QDir& folder);
bool exportLeaguesCsv(const QDir& folder);
bool exportSchedulesCsv(const QDir& folder);
bool exportStandingsCsv(const QDir& folder);
bool exportInjuryTypesCsv(const QDir& folder);
bool exportSkaterCareerStatsCsv(const QDir& folder, bool retired);
bool exportGoalieCareerStatsCsv(const QDir& folder, bool retired);

// One step of the export: its progress value and text, the file it writes.
struct CsvExportStep
{
    int progress;
    const char* text;  // untranslated; the window translates it
    const char* fileName;
};
// The sixteen steps in the order the export writes them; the progress runs to kCsvExportProgressMaximum.
constexpr int kCsvExportStepCount = 16;
constexpr int kCsvExportProgressMaximum = 19;
const CsvExportStep* csvExportSteps();

struct CsvExportResult
{
    QString folder;           // "<game folder>/exports/csv"; empty when it could not be made
    QStringList failedFiles;  // the files that could not be written, in export order
    bool ok() const { return !folder.isEmpty() && failedFiles.isEmpty(); }
};

// Makes "exports/csv" in the game folder and writes the sixteen files there, reporting each step to `progress`
// before its file (a window's sink lets pending events run there). A folder that cannot be made fails every file.
CsvExportResult createCsvExport(const QString& gameFolder, ProgressSink& progress);

// The open game's folder: "<saved games>/<game folder name>"; empty without an open game.
QString openGameFolder();
