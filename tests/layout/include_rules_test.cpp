// The include rules of src/: every include from one folder into another is one the README's table allows, or one
// of the named knot, and no folder below the widget layer includes Qt Widgets.
#include "support/test_environment.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace {

// The knot may shrink but not grow: a new include against the table is a fault, not a new row.
constexpr int kKnotRowsAtMost = 8;

struct IncludeRules
{
    std::map<QString, std::set<QString>> allowed;  // folder -> the folders it may include
    std::set<std::pair<QString, QString>> knot;    // (folder, folder it includes against the table)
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
// and the rows after the line that starts "The knot" ("| `folder` | `a`, `b` |": includes the first table does not
// allow, kept by name).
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
        for (const QString& to : cellFolders(cells[2])) {
            if (part == Table)
                rules.allowed[from[0]].insert(to);
            else
                rules.knot.insert({from[0], to});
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
            if (rules.allowed.at(from).count(to))
                continue;
            if (rules.knot.count({from, to})) {
                check.knotUsed.insert({from, to});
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

QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString checkoutFolder()
{
    return QDir(rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/..")).canonicalPath();
}

bool writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(text.toUtf8());
    return true;
}

}  // namespace

TEST(IncludeRules, EveryIncludeOfTheSourcesKeepsTheReadmesTable)
{
    const QString readme = readFile(checkoutFolder() + QStringLiteral("/README.md"));
    ASSERT_FALSE(readme.isEmpty());
    const IncludeRules rules = readIncludeRules(readme);
    ASSERT_TRUE(rules.errors.isEmpty()) << rules.errors.join(QLatin1Char('\n')).toStdString();

    // The rules the layout stands on, whatever else the table says.
    for (const char* core : {"platform", "foundation", "world", "database", "engine", "sim", "ai", "news", "newgame"}) {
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
    // A row of the knot that no include needs any more leaves the list.
    for (const auto& row : rules.knot)
        EXPECT_TRUE(check.knotUsed.count(row)) << row.first.toStdString() << " -> " << row.second.toStdString()
                                               << " is no longer needed: take it out of the README's knot";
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
