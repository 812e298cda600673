// The historical quick start's players file: read, linked to the world's clubs and names, placed in the list.
#include "database/historical_players_file.h"

#include "database/base_world_import.h"
#include "database/name_draw.h"
#include "foundation/globals.h"
#include "world/club_members.h"
#include "world/name_table.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>

namespace historical_players {

namespace {

// A club of the history that is not in the world: kept as its id, it could name another club of the world.
constexpr int32_t kNoClub = 0xFFFF;

QString tr(const char* text)
{
    return QCoreApplication::translate("DATABASE", text);
}

NameEntry* nameAt(int32_t index)
{
    return index >= 0 && index < g_NameTable.size() ? g_NameTable.at(index) : nullptr;
}

// The first entry of the table with this text of the kind (first or last name), else a new one.
NameEntry* defaultName(const QString& text, bool firstName)
{
    for (NameEntry* entry : qAsConst(g_NameTable))
        if (entry && entry->name == text && entry->isFirstName == firstName && !entry->isNickName)
            return entry;
    return firstName ? AddFirstName(text) : AddLastName(text);
}

}  // namespace

bool readFile(QList<CPlayer*>& players, QString* error)
{
    const QString folder = historicalQuickStartFolder();
    const QString path = folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("players.dat"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("The historical players file \"%1\" cannot be opened.").arg(path);
        return false;
    }
    QDataStream in(&file);
    QList<CPlayer*> read;
    // The reader checks the version and that the count fits in the bytes left before it makes a record.
    if (!readPlayersFile(in, read, false)) {
        qDeleteAll(read);
        if (error)
            *error = tr("The historical players file \"%1\" is damaged, cut short or of another version.").arg(path);
        return false;
    }
    players.append(read);
    return true;
}

void linkSeasonLineClubs(const QList<CPlayer*>& players)
{
    QHash<int32_t, int32_t> clubById;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && !clubById.contains(team->databaseId))
            clubById.insert(team->databaseId, team->id);
    for (CPlayer* player : players) {
        if (!player)
            continue;
        for (SkaterSeasonLine* line : qAsConst(player->SkaterSeasonLines))
            if (line)
                line->teamId = uint16_t(clubById.value(line->teamId, kNoClub));
        for (GoalieSeasonLine* line : qAsConst(player->GoalieSeasonLines))
            if (line)
                line->teamId = uint16_t(clubById.value(line->teamId, kNoClub));
    }
}

void linkNames(CPlayer& player)
{
    player.firstName = nameAt(player.firstNameId);
    player.lastName = nameAt(player.lastNameId);
    player.nickName = nameAt(player.nickNameId);
    if (player.nickName && player.nickName->name == QLatin1String("NULL"))
        player.nickName = nullptr;
    if (!player.nickName)
        player.nickNameId = 0;
    if (!player.firstName || player.firstName->name.isEmpty())
        player.firstName = defaultName(QStringLiteral("Jim"), true);
    if (!player.lastName)
        player.lastName = defaultName(QStringLiteral("Unknown"), false);
    else if (player.lastName->name.isEmpty())
        player.lastName = defaultName(QStringLiteral("Smith"), false);
    if (player.firstName)
        player.firstNameId = player.firstName->id;
    if (player.lastName)
        player.lastNameId = player.lastName->id;
}

QSet<QString> historicalIdsInWorld()
{
    QSet<QString> ids;
    for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList})
        for (const CPlayer* p : *list)
            if (p && !p->HistoricalId.isEmpty())
                ids.insert(p->HistoricalId);
    return ids;
}

void SlotPlacer::place(CPlayer* player)
{
    for (; m_next < g_PlayerList.size(); ++m_next) {
        CPlayer* old = g_PlayerList.at(m_next);
        if (old && old->IsSlotFree() && old->retired) {
            delete old;
            g_PlayerList[m_next] = player;
            notePlayerPlaceReplaced();
            player->id = m_next++;
            return;
        }
    }
    g_PlayerList.append(player);
    player->id = g_PlayerList.size() - 1;
    m_next = g_PlayerList.size();
}

}  // namespace historical_players
