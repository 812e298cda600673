// The include rules of src/: every include from one folder into another is one the README's table allows, or one
// of the named knot within its count of files, no folder below the widget layer includes Qt Widgets, and the match
// engine calls nothing the simulated day's room defines.
#include "layout/source_text.h"
#include "support/test_environment.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

using rkv_layout::checkoutFolder;
using rkv_layout::codeOnly;
using rkv_layout::readFile;
using rkv_layout::writeFile;

// The knot may shrink but not grow: a new include against the table is a fault, not a new row.
constexpr int kKnotRowsAtMost = 7;
// The records look themselves up; what of the world still includes the open game triggers storylines, loads logos
// and pictures, reads league events, posts messages, keeps the Hall of Fame and fills trade offer slots.
constexpr int kWorldFilesIncludingTheOpenGameAtMost = 24;

struct IncludeRules
{
    std::map<QString, std::set<QString>> allowed;  // folder -> the folders it may include
    std::set<std::pair<QString, QString>> knot;    // (folder, folder it includes against the table)
    std::map<std::pair<QString, QString>, int> knotFilesAtMost;  // a knot row's count of files, when it gives one
    QStringList errors;                            // what could not be read
};

// The folder a rule speaks of, from a path under src/: its first folder, with the shell (app/shell) apart from
// the screens' rules (app/<family>). Empty for a file directly in src/.
QString ruleFolder(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() < 2)
        return QString();
    if (parts[0] == QLatin1String("app"))
        return parts.size() > 2 && parts[1] == QLatin1String("shell") ? QStringLiteral("app/shell") : QStringLiteral("app");
    return parts[0];
}

// The folders in backticks of one table cell; a dash is none.
QStringList cellFolders(const QString& cell)
{
    QStringList folders;
    static const QRegularExpression ticked(QStringLiteral("`([^`]+)`"));
    auto it = ticked.globalMatch(cell);
    while (it.hasNext())
        folders << it.next().captured(1);
    return folders;
}

// Reads the README's two tables: the rows after the line "Which folder may include which" ("| `folder` | `a`, `b` |")
// and the rows after the line that starts "The knot" ("| `folder` | `a` | 12 |": includes the first table does not
// allow, kept by name, with the most files of the folder that may make them).
IncludeRules readIncludeRules(const QString& readmeText)
{
    IncludeRules rules;
    enum { Before, Table, Knot } part = Before;
    for (const QString& raw : readmeText.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("Which folder may include which"))) {
            part = Table;
            continue;
        }
        if (part != Before && line.startsWith(QLatin1String("The knot"))) {
            part = Knot;
            continue;
        }
        if (part == Before || !line.startsWith(QLatin1Char('|')))
            continue;
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() < 4)
            continue;
        const QStringList from = cellFolders(cells[1]);
        if (from.size() != 1)
            continue;  // the header and the separator row
        bool counted = false;
        const int filesAtMost = cells.size() > 4 ? cells[3].trimmed().toInt(&counted) : 0;
        for (const QString& to : cellFolders(cells[2])) {
            if (part == Table) {
                rules.allowed[from[0]].insert(to);
            } else {
                rules.knot.insert({from[0], to});
                if (counted)
                    rules.knotFilesAtMost[{from[0], to}] = filesAtMost;
            }
        }
        if (part == Table)
            rules.allowed[from[0]];  // a row of "—" allows nothing, but names the folder
    }
    if (rules.allowed.empty())
        rules.errors << QStringLiteral("no table of which folder may include which");
    return rules;
}

struct IncludeCheck
{
    QStringList faults;
    std::set<std::pair<QString, QString>> knotUsed;
    std::map<std::pair<QString, QString>, std::set<QString>> knotFiles;  // the files that make each knot include
    std::map<std::pair<QString, QString>, std::set<QString>> includers;  // (folder, header of another) -> files
    int files = 0;             // the files read
    int foldersCrossed = 0;    // their includes into another folder
};

// Every include of the .h and .cpp files under `srcRoot` checked against the rules.
IncludeCheck checkIncludes(const QString& srcRoot, const IncludeRules& rules)
{
    IncludeCheck check;
    const QDir root(srcRoot);
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*([\"<])([^\">]+)[\">]"));
    static const QRegularExpression widgets(QStringLiteral("^(QtWidgets/|QtOpenGL/|QWidget|QApplication|QMainWindow)"));
    QDirIterator files(srcRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = root.relativeFilePath(files.next());
        const QString from = ruleFolder(path);
        if (from.isEmpty())
            continue;
        if (rules.allowed.find(from) == rules.allowed.end()) {
            check.faults << QStringLiteral("%1: the folder %2 has no row in the table").arg(path, from);
            continue;
        }
        const bool widgetLayer = from == QLatin1String("ui") || from == QLatin1String("app/shell");
        QFile file(files.filePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            check.faults << QStringLiteral("%1: cannot be read").arg(path);
            continue;
        }
        ++check.files;
        QTextStream in(&file);
        int lineNumber = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            ++lineNumber;
            const QRegularExpressionMatch m = include.match(line);
            if (!m.hasMatch())
                continue;
            const QString target = m.captured(2);
            if (m.captured(1) == QLatin1String("<")) {
                if (!widgetLayer && widgets.match(target).hasMatch())
                    check.faults << QStringLiteral("%1:%2: includes <%3>, a widget header below the widget layer")
                                        .arg(path)
                                        .arg(lineNumber)
                                        .arg(target);
                continue;
            }
            const QString to = ruleFolder(target);
            if (to.isEmpty() || to == from || !root.exists(target.section(QLatin1Char('/'), 0, 0)))
                continue;  // a file of the same folder, a generated file or one outside src/
            ++check.foldersCrossed;
            check.includers[{from, target}].insert(path);
            if (rules.allowed.at(from).count(to))
                continue;
            if (rules.knot.count({from, to})) {
                check.knotUsed.insert({from, to});
                check.knotFiles[{from, to}].insert(path);
                continue;
            }
            check.faults << QStringLiteral("%1:%2: includes %3, but %4 may not include %5")
                                .arg(path)
                                .arg(lineNumber)
                                .arg(target, from, to);
        }
    }
    return check;
}

// The code of the .h or .cpp files of one folder of the source tree, by their paths under it.
std::map<QString, QString> folderCode(const QString& srcRoot, const QString& folder, const QStringList& patterns)
{
    std::map<QString, QString> code;
    const QDir root(srcRoot);
    QDirIterator files(srcRoot + QLatin1Char('/') + folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        code[root.relativeFilePath(path)] = codeOnly(readFile(path));
    }
    return code;
}

// The functions the simulated day's room (sim/) defines: the members of CSim defined there and the functions its
// headers declare, less the names the engine defines as well (an engine function of that name is its own).
std::set<QString> simRoomFunctions(const QString& srcRoot)
{
    std::set<QString> names;
    static const QRegularExpression member(QStringLiteral("^[A-Za-z_][\\w:<>,*& ]*?\\bCSim::(~?\\w+)\\s*\\("),
                                           QRegularExpression::MultilineOption);
    static const QRegularExpression declared(
        QStringLiteral("^(?!(?:class|struct|enum|using|typedef|namespace|return|template)\\b)"
                       "[A-Za-z_][\\w:<>,*& ]*?[\\s*&](\\w+)\\s*\\("),
        QRegularExpression::MultilineOption);
    static const QRegularExpression defined(
        QStringLiteral("^[A-Za-z_][\\w:<>,*& ]*?[\\s*&:](\\w+)\\s*\\([^;{]*\\)\\s*(?:const\\s*)?\\{"),
        QRegularExpression::MultilineOption);
    for (const auto& file : folderCode(srcRoot, QStringLiteral("sim"), {QStringLiteral("*.cpp")}))
        for (auto it = member.globalMatch(file.second); it.hasNext();)
            names.insert(it.next().captured(1));
    for (const auto& file : folderCode(srcRoot, QStringLiteral("sim"), {QStringLiteral("*.h")}))
        for (auto it = declared.globalMatch(file.second); it.hasNext();)
            names.insert(it.next().captured(1));
    names.erase(QStringLiteral("CSim"));
    for (const auto& file : folderCode(srcRoot, QStringLiteral("engine"), {QStringLiteral("*.cpp")}))
        for (auto it = defined.globalMatch(file.second); it.hasNext();)
            names.erase(it.next().captured(1));
    return names;
}

// Whether the name that follows this code is called (an expression goes on) rather than declared (a type, a
// "*" or "&" after one, or a template's ">" comes before it).
bool isCallAfter(QString before)
{
    static const QRegularExpression qualified(QStringLiteral("\\bCSim\\s*::\\s*$"));
    before.remove(qualified);
    while (!before.isEmpty() && before.back().isSpace())
        before.chop(1);
    if (before.isEmpty())
        return true;
    const QChar last = before.back();
    const QChar beforeLast = before.size() > 1 ? before[before.size() - 2] : QChar();
    if (last.isLetterOrNumber() || last == QLatin1Char('_')) {
        static const QRegularExpression word(QStringLiteral("(\\w+)$"));
        static const QStringList goesOn = {QStringLiteral("return"), QStringLiteral("else"), QStringLiteral("case"),
                                           QStringLiteral("throw"), QStringLiteral("new")};
        return goesOn.contains(word.match(before).captured(1));
    }
    if (last == QLatin1Char('>'))
        return beforeLast == QLatin1Char('-');  // "->" calls, "QList<int>" declares
    if (last == QLatin1Char('*') || last == QLatin1Char('&'))
        return !(beforeLast.isLetterOrNumber() || beforeLast == QLatin1Char('_') || beforeLast == QLatin1Char('>'));
    if (last == QLatin1Char(':'))
        return beforeLast != QLatin1Char(':') && !before.endsWith(QLatin1String("public:")) &&
               !before.endsWith(QLatin1String("private:")) && !before.endsWith(QLatin1String("protected:"));
    return last != QLatin1Char('~');
}

// The calls from the engine's files into a function of the simulated day's room, as "file:line: name".
QStringList engineCallsIntoSim(const QString& srcRoot)
{
    QStringList calls;
    const std::set<QString> simNames = simRoomFunctions(srcRoot);
    static const QRegularExpression named(QStringLiteral("\\b(\\w+)\\s*\\("));
    const QStringList patterns = {QStringLiteral("*.h"), QStringLiteral("*.cpp")};
    for (const auto& file : folderCode(srcRoot, QStringLiteral("engine"), patterns)) {
        for (auto it = named.globalMatch(file.second); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (!simNames.count(m.captured(1)))
                continue;
            const int start = m.capturedStart(1);
            const int lineStart = file.second.lastIndexOf(QLatin1Char('\n'), start - 1) + 1;
            // The code before the name back to the statement's start: its line, and the lines before it when the
            // name opens a line.
            QString before = file.second.mid(lineStart, start - lineStart);
            if (before.trimmed().isEmpty()) {
                const int end = lineStart - 1;
                int from = end;
                while (from > 0 && file.second[from].isSpace())
                    --from;
                before = file.second.mid(std::max(0, from - 200), from + 1 - std::max(0, from - 200));
            }
            if (isCallAfter(before))
                calls << QStringLiteral("%1:%2: %3")
                             .arg(file.first)
                             .arg(file.second.left(start).count(QLatin1Char('\n')) + 1)
                             .arg(m.captured(1));
        }
    }
    return calls;
}
}  // namespace

TEST(IncludeRules, EveryIncludeOfTheSourcesKeepsTheReadmesTable)
{
    const QString readme = readFile(checkoutFolder() + QStringLiteral("/README.md"));
    ASSERT_FALSE(readme.isEmpty());
    const IncludeRules rules = readIncludeRules(readme);
    ASSERT_TRUE(rules.errors.isEmpty()) << rules.errors.join(QLatin1Char('\n')).toStdString();

    // The rules the layout stands on, whatever else the table says.
    for (const char* core :
         {"platform", "foundation", "world", "database", "engine", "sim", "ai", "news", "newgame", "commands"}) {
        ASSERT_TRUE(rules.allowed.count(QLatin1String(core))) << core;
        for (const char* above : {"ui", "app/shell", "app", "services"})
            EXPECT_FALSE(rules.allowed.at(QLatin1String(core)).count(QLatin1String(above))) << core << " -> " << above;
    }
    const std::set<QString>& foundation = rules.allowed.at(QStringLiteral("foundation"));
    EXPECT_EQ(foundation, std::set<QString>{QStringLiteral("platform")});
    EXPECT_FALSE(rules.allowed.at(QStringLiteral("engine")).count(QStringLiteral("sim")));
    for (const auto& row : rules.knot) {
        EXPECT_NE(row.first, QStringLiteral("foundation")) << "the base has no knot";
        EXPECT_NE(row.first, QStringLiteral("platform")) << "the base has no knot";
        EXPECT_FALSE(row.first == QLatin1String("engine") && row.second == QLatin1String("sim"));
        for (const char* above : {"ui", "app/shell", "app", "services"})
            EXPECT_NE(row.second, QLatin1String(above)) << row.first.toStdString();
    }
    EXPECT_LE(int(rules.knot.size()), kKnotRowsAtMost) << "the knot may shrink, not grow";

    const IncludeCheck check = checkIncludes(checkoutFolder() + QStringLiteral("/src"), rules);
    EXPECT_GT(check.files, 1000);
    EXPECT_GT(check.foldersCrossed, 2000);
    EXPECT_TRUE(check.faults.isEmpty()) << check.faults.join(QLatin1Char('\n')).toStdString();
    // A row of the knot that no include needs any more leaves the list; one that is needed keeps to its count.
    for (const auto& row : rules.knot) {
        EXPECT_TRUE(check.knotUsed.count(row)) << row.first.toStdString() << " -> " << row.second.toStdString()
                                               << " is no longer needed: take it out of the README's knot";
        ASSERT_TRUE(rules.knotFilesAtMost.count(row)) << row.first.toStdString() << " -> " << row.second.toStdString()
                                                      << ": the knot's row gives no count of files";
        const auto files = check.knotFiles.find(row);
        const int made = files == check.knotFiles.end() ? 0 : int(files->second.size());
        EXPECT_LE(made, rules.knotFilesAtMost.at(row))
            << row.first.toStdString() << " -> " << row.second.toStdString() << ": the knot may shrink, not grow";
    }
    const auto openGame = check.includers.find({QStringLiteral("world"), QStringLiteral("database/database.h")});
    const int openGameFiles = openGame == check.includers.end() ? 0 : int(openGame->second.size());
    EXPECT_LE(openGameFiles, kWorldFilesIncludingTheOpenGameAtMost)
        << "a record looks itself up (CTeam::get and the others), not through the open game";
}

// The window's state (its geometry, the selection the screens share, the tables' sort state and the back/next
// history) lives with the screens' rules; the core takes what it needs of the selection as parameters.
TEST(IncludeRules, TheWindowsStateLivesAboveTheCore)
{
    const QString srcRoot = checkoutFolder() + QStringLiteral("/src");
    const QDir root(srcRoot);
    for (const char* header : {"app/navigation/app_globals.h", "app/navigation/screen_history.h"})
        EXPECT_TRUE(root.exists(QLatin1String(header))) << header;
    for (const char* gone : {"foundation/app_globals.h", "foundation/screen_history.h"})
        EXPECT_FALSE(root.exists(QLatin1String(gone))) << gone << " would put the window's state in the base";
    static const QRegularExpression windowState(
        QStringLiteral("^\\s*#\\s*include\\s*\"[^\"]*(app_globals|screen_history)\\.h\""));
    const QStringList core = {QStringLiteral("platform"), QStringLiteral("foundation"), QStringLiteral("world"),
                              QStringLiteral("database"), QStringLiteral("engine"), QStringLiteral("sim"),
                              QStringLiteral("ai"), QStringLiteral("news"), QStringLiteral("newgame"),
                              QStringLiteral("services"), QStringLiteral("faces")};
    int files = 0;
    QStringList faults;
    for (const QString& folder : core) {
        QDirIterator it(root.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            ++files;
            const QStringList lines = readFile(path).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i)
                if (windowState.match(lines.at(i)).hasMatch())
                    faults << QStringLiteral("%1:%2: %3")
                                  .arg(root.relativeFilePath(path))
                                  .arg(i + 1)
                                  .arg(lines.at(i));
        }
    }
    EXPECT_GT(files, 500);
    EXPECT_TRUE(faults.isEmpty()) << "the core includes the window's state:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

TEST(IncludeRules, AnIncludeAgainstTheTableOrAWidgetHeaderInTheCoreIsAFault)
{
    const QString readme = QStringLiteral(
        "Which folder may include which:\n\n| folder | may include |\n|---|---|\n| `foundation` | — |\n"
        "| `world` | `foundation` |\n| `ui` | `world`, `foundation` |\n\n"
        "The knot, by name:\n\n| folder | includes |\n|---|---|\n| `foundation` | `ui` |\n");
    const IncludeRules rules = readIncludeRules(readme);
    ASSERT_TRUE(rules.errors.isEmpty());
    EXPECT_EQ(rules.allowed.at(QStringLiteral("foundation")).size(), 0u);
    EXPECT_EQ(rules.knot.size(), 1u);

    struct Case
    {
        const char* file;
        const char* text;
        int faults;
    };
    const Case cases[] = {
        {"world/a.cpp", "#include \"world/b.h\"\n#include \"foundation/c.h\"\n", 0},  // own folder and below
        {"foundation/a.cpp", "#include \"world/b.h\"\n", 1},                           // the base above itself
        {"foundation/b.cpp", "#include \"ui/d.h\"\n", 0},                              // on the knot
        {"world/c.cpp", "#include <QtWidgets/QWidget>\n", 1},                          // widgets below the layer
        {"ui/d.h", "#include <QtWidgets/QWidget>\n#include \"world/b.h\"\n", 0},
        {"news/e.cpp", "#include \"world/b.h\"\n", 1},                                 // a folder without a row
    };
    for (const Case& c : cases) {
        QTemporaryDir src;
        ASSERT_TRUE(src.isValid());
        for (const char* folder : {"foundation", "world", "ui", "news"})
            ASSERT_TRUE(QDir(src.path()).mkpath(QLatin1String(folder)));
        ASSERT_TRUE(writeFile(src.path() + QLatin1Char('/') + QLatin1String(c.file), QLatin1String(c.text)));
        const IncludeCheck check = checkIncludes(src.path(), rules);
        EXPECT_EQ(check.faults.size(), c.faults) << c.file << ": " << check.faults.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(IncludeRules, TheEngineCallsNothingOfTheSimulatedDaysRoom)
{
    const QString src = checkoutFolder() + QStringLiteral("/src");
    const std::set<QString> simNames = simRoomFunctions(src);
    // What the room defines: the game's one recording, its preparation and the day.
    for (const char* name : {"recordGameOnce", "recordGameResult", "prepareGame", "simulateDay", "finishLiveGame"})
        EXPECT_TRUE(simNames.count(QLatin1String(name))) << name;
    const QStringList calls = engineCallsIntoSim(src);
    EXPECT_TRUE(calls.isEmpty()) << "the engine plays a game; the sim room prepares and records it:\n"
                                 << calls.join(QLatin1Char('\n')).toStdString();
}

TEST(IncludeRules, ACallFromTheEngineIntoTheSimRoomIsFound)
{
    struct Case
    {
        const char* engineFile;
        const char* text;
        int calls;
    };
    const Case cases[] = {
        // The class's header declares the room's members: no call.
        {"engine/sim.h", "class CSim {\npublic:\n    bool recordGameOnce(bool s);\n    static Game* at(int i);\n};", 0},
        // An inline member of the header that records the game.
        {"engine/sim.h", "class CSim {\n    bool finish()\n    {\n        return recordGameOnce(true);\n    }\n};", 1},
        {"engine/step.cpp", "void CSim::step()\n{\n    if (done)\n        prepare(), s->recordGameOnce(0);\n}\n", 1},
        {"engine/step.cpp", "void CSim::step()\n{\n    CSim::dayGames();\n    x = y *\n        dayGames(1);\n}\n", 2},
        // Comments and texts name it freely; the engine's own function of a name the room uses is its own.
        {"engine/step.cpp", "// recordGameOnce(true) records it\nvoid f() { log(\"recordGameOnce(\"); }\n", 0},
        {"engine/step.cpp", "static int helper(int a) { return a; }\nint CSim::g() { return helper(2); }\n", 0},
    };
    for (const Case& c : cases) {
        QTemporaryDir src;
        ASSERT_TRUE(src.isValid());
        ASSERT_TRUE(writeFile(src.path() + QStringLiteral("/sim/result.cpp"),
                              QStringLiteral("bool CSim::recordGameOnce(bool screen)\n{\n    return true;\n}\n"
                                             "void CSim::dayGames(int n)\n{\n}\n")));
        ASSERT_TRUE(writeFile(src.path() + QStringLiteral("/sim/helpers.h"), QStringLiteral("int helper(int a);\n")));
        ASSERT_TRUE(writeFile(src.path() + QLatin1Char('/') + QLatin1String(c.engineFile), QLatin1String(c.text)));
        const QStringList calls = engineCallsIntoSim(src.path());
        EXPECT_EQ(calls.size(), c.calls) << c.text << calls.join(QLatin1Char('\n')).toStdString();
    }
}
