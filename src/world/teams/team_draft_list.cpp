// CTeam: taking a drafted or retired player off the club's own ranked draft list.
#include "world/teams/team.h"

#include "world/leagues/draft.h"
#include "world/players/player.h"

void CTeam::RemoveFromDraftList(const CPlayer* player, const Draft* draft)
{
    if (!player || !draft)
        return;
    // A club takes part in a draft when the draft's pick order names it.
    if (!draft->m_vOrder.contains(id))
        return;
    for (int i = 0; i < draftList.size(); ++i) {
        const CPlayer* entry = draftList.at(i);
        if (entry && entry->id == player->id) {
            draftList.removeAt(i);
            return;
        }
    }
}
