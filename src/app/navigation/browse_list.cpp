// The player browse list with wrap-around.
#include "app/navigation/browse_list.h"

#include "app/navigation/app_globals.h"
#include "world/players/player.h"

#include <QtCore/QList>

namespace {

// Keeps the list that player pages step through, and the position in it, in the shared
// g_BrowseList and g_BrowseIndex. Keys stand in for player pointers while a list is stored, and
// restoring looks the players up again. A restore leaves the index at -1, so a sync call has to
// follow.
int g_restores = 0;

}  // namespace

void syncBrowseIndex(int playerId)
{
    g_BrowseIndex = -1;
    for (int i = 0; i < g_BrowseList.size(); ++i) {
        const CPlayer* p = g_BrowseList.at(i);
        if (p && p->GetId() == playerId) {
            g_BrowseIndex = i;
            return;
        }
    }
}

void syncBrowseIndexToPlayer(const CPlayer* player)
{
    // Compares pointers, not ids; the const_cast only satisfies indexOf's parameter type.
    g_BrowseIndex = player ? int32_t(g_BrowseList.indexOf(const_cast<CPlayer*>(player))) : -1;
}

CPlayer* GetNextBrowsePlayer()
{
    const int n = g_BrowseList.size();
    if (n == 0)
        return nullptr;
    // An index left over from a longer list counts like one past the end.
    const int next = g_BrowseIndex + 1;
    return g_BrowseList.at(next >= 0 && next < n ? next : 0);
}

CPlayer* GetPreviousBrowsePlayer()
{
    const int n = g_BrowseList.size();
    if (n == 0)
        return nullptr;
    int previous = g_BrowseIndex - 1;
    if (previous < 0 || previous >= n)
        previous = n - 1;
    return g_BrowseList.at(previous);
}

QList<int32_t> browseListKeys()
{
    QList<int32_t> keys;
    keys.reserve(g_BrowseList.size());
    for (const CPlayer* player : qAsConst(g_BrowseList))
        if (player)
            keys.append(player->GetId() * 2 + (player->InRetiredList ? 1 : 0));
    return keys;
}

void restoreBrowseList(const QList<int32_t>& keys)
{
    QList<CPlayer*> players;
    players.reserve(keys.size());
    for (const int32_t key : keys) {
        // A negative key would otherwise pass for an active player: -1 / 2 rounds to id 0.
        if (key < 0)
            continue;
        // Undoes browseListKeys: key 15 is retired player 7, key 14 active player 7.
        CPlayer* player = key % 2 == 1 ? CPlayer::getRetired(key / 2) : CPlayer::get(key / 2);
        if (player)
            players.append(player);
    }
    g_BrowseList = players;
    g_BrowseIndex = -1;
    ++g_restores;
}

int browseListRestores()
{
    return g_restores;
}
