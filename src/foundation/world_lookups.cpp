// Lookups of world records by name over the world lists.
#include "foundation/world_lookups.h"

#include "foundation/globals.h"
#include "world/nation.h"
#include "world/players/player_template.h"

// Both searches walk a world list from the front, skip empty slots and return the index of the
// first match; on a miss only the nation search answers with an impossible index.
int findNationByName(const QString& name)
{
    for (int i = 0; i < g_NationList.size(); ++i) {
        if (g_NationList.at(i) && g_NationList.at(i)->name == name)
            return i;
    }
    return -1;
}

int findPlayerTemplateByName(const QString& part)
{
    for (int i = 0; i < g_PlayerTemplateList.size(); ++i) {
        if (g_PlayerTemplateList.at(i) && g_PlayerTemplateList.at(i)->name.contains(part, Qt::CaseSensitive))
            return i;
    }
    return 0;
}
