// CPersonal: the manager's shortlists of players, held by player id.
#include "world/personal.h"

#include "world/players/player.h"
#include "world/shortlist.h"
#include "world/staff_player_lists.h"

namespace {

// Gives null for an index outside the list, and the slot itself may hold null, so callers make one
// null check for both.
Shortlist* shortlistAt(const QList<Shortlist*>& lists, int index)
{
    return index >= 0 && index < lists.size() ? lists.at(index) : nullptr;
}

}  // namespace

void CPersonal::CreateShortlist(const QString& shortlistName)
{
    shortlists.append(new Shortlist(shortlistName));
    staff_player_lists::noteMayGrow();
}

void CPersonal::DeleteShortlist(int index)
{
    if (index < 0 || index >= shortlists.size())
        return;
    // takeAt removes the pointer before the delete, so the list never holds a dead one. Later
    // shortlists move down by one place: after deleting index 1, the former index 2 is 1.
    delete shortlists.takeAt(index);
}

void CPersonal::ClearShortlist(int index)
{
    if (Shortlist* list = shortlistAt(shortlists, index))
        list->players.clear();
}

void CPersonal::AddToShortlist(int index, const CPlayer* player)
{
    Shortlist* list = shortlistAt(shortlists, index);
    if (list && player)
        list->players.append(player->GetId());
}

void CPersonal::RemoveFromShortlist(int index, const CPlayer* player)
{
    Shortlist* list = shortlistAt(shortlists, index);
    if (list && player)
        list->players.removeOne(player->GetId());
}

void CPersonal::RemoveFromAllShortlists(const CPlayer* player)
{
    if (!player)
        return;
    // qAsConst keeps the loop from detaching the Qt list, which would copy it if shared.
    for (Shortlist* list : qAsConst(shortlists))
        if (list)
            list->players.removeOne(player->GetId());
}

bool CPersonal::IsOnShortlist(const CPlayer* player, int index) const
{
    if (!player)
        return false;
    // A negative index asks about all the shortlists together. One past the end finds no list and
    // gives false.
    if (index >= 0) {
        const Shortlist* list = shortlistAt(shortlists, index);
        return list && list->players.contains(player->GetId());
    }
    for (const Shortlist* list : shortlists)
        if (list && list->players.contains(player->GetId()))
            return true;
    return false;
}
