// The game tables beside a master database's tables: written by the world-data tool, read by the import.
#include "master_game_tables.h"

#include "database/database.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "foundation/stream_utils.h"
#include "master_stream.h"
#include "world/injury_type.h"
#include "world/players/player_role.h"

#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <functional>

namespace master {

namespace {

// Ties the word that names a file to the functions that read, write and check its list, so writing
// and reading walk the same rows and cannot drift apart in order or naming.
struct GameTable
{
    const char* word;
    std::function<bool(QDataStream&)> read;
    std::function<bool(QDataStream&)> write;
    std::function<bool()> filled;  // what a world cannot play without
};

const QList<GameTable>& gameTables()
{
    // Built on the first call. The lambdas capture nothing and reach the global lists when they
    // run, so they work on the world of that moment. Templates and injuries may be empty, as their
    // check returns true; tactics and roles may not.
    static const QList<GameTable> tables = {
        {"tactic_templates", [](QDataStream& in) { return readTacticTemplatesFile(in, g_TacticTemplateList); },
         [](QDataStream& out) { return writeTacticTemplatesFile(out, g_TacticTemplateList); },
         [] { return true; }},
        {"tactics", [](QDataStream& in) { return readTacticsFile(in, g_TacticList); },
         [](QDataStream& out) { return writeTacticsFile(out, g_TacticList); }, [] { return !g_TacticList.isEmpty(); }},
        {"roles",
         [](QDataStream& in) { return readPlayerRolesFile(in, g_PlayerRoleList, &g_iPlayerRoleFileVersion); },
         [](QDataStream& out) { return writePlayerRolesFile(out, g_PlayerRoleList); },
         [] { return !g_PlayerRoleList.isEmpty(); }},
        {"injuries", [](QDataStream& in) { return readInjuryTypes(in, g_InjuryTypeList, &g_iInjuryFileVersion); },
         [](QDataStream& out) { return writeInjuryTypes(out, g_InjuryTypeList); }, [] { return true; }},
    };
    return tables;
}

template <class T>
void emptyList(QList<T*>& list)
{
    // qDeleteAll() frees the objects but leaves their pointers in the list, so the clear() has to
    // follow.
    qDeleteAll(list);
    list.clear();
}

}  // namespace

const QStringList& gameTableWords()
{
    // Taken from the table rows once, so a new row shows up here without a second list to keep in
    // step.
    static const QStringList words = [] {
        QStringList all;
        for (const GameTable& table : gameTables())
            all << QLatin1String(table.word);
        return all;
    }();
    return words;
}

void clearGameTables()
{
    emptyList(g_TacticTemplateList);
    emptyList(g_TacticList);
    emptyList(g_PlayerRoleList);
    emptyList(g_InjuryTypeList);
}

bool writeGameTables(const QString& infoPath, QString& error)
{
    for (const GameTable& table : gameTables()) {
        const QString path = tablePath(infoPath, QLatin1String(table.word));
        // QSaveFile writes to a temporary file and replaces the target at commit(), so a return
        // before that keeps the old file. This holds for one file at a time: tables written
        // earlier in the loop are already replaced.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            error = QStringLiteral("%1 cannot be written").arg(QFileInfo(path).fileName());
            return false;
        }
        QDataStream out(&file);
        // The flush before the commit: a write error that first shows when the buffer is flushed inside commit()
        // is not reported by it, and the cut file would replace the whole one.
        if (!table.write(out) || !file.flush() || !file.commit()) {
            error = QStringLiteral("%1 cannot be written").arg(QFileInfo(path).fileName());
            return false;
        }
    }
    return true;
}

bool readGameTables(const QString& infoPath, QString& error)
{
    clearGameTables();
    for (const GameTable& table : gameTables()) {
        const QString path = tablePath(infoPath, QLatin1String(table.word));
        const QString name = QFileInfo(path).fileName();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("%1 is missing or cannot be read").arg(name);
            clearGameTables();
            return false;
        }
        QDataStream in(&file);
        // Bytes left over after the table count as damage too, so a file longer than its records
        // is refused like a short one.
        const bool read = table.read(in) && streamOk(in) && in.atEnd();
        // The emptiness check runs after a good read, and `read` then picks the message: "holds no
        // records" for a whole but empty file, "is damaged" otherwise.
        if (!read || !table.filled()) {
            error = read ? QStringLiteral("%1 holds no records").arg(name) : QStringLiteral("%1 is damaged").arg(name);
            // Drops the tables read before this one as well: with damaged roles, the templates and
            // tactics already loaded go too.
            clearGameTables();
            return false;
        }
    }
    return true;
}

}  // namespace master
