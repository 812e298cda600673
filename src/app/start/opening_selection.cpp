// What the window shows first of a world just opened.
#include "app/start/opening_selection.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QVector>

// Each function sets a global the window reads first: g_CurrentTeam, an index into the clubs with
// -1 for none, or the screen history.
void selectFirstClubAfterLoad(bool loaded)
{
    g_CurrentTeam = loaded && !g_TeamList.isEmpty() ? 0 : -1;
}

void selectManagersClub()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    g_CurrentTeam = manager && CTeam::get(manager->teamId) ? manager->teamId : -1;
}

void selectManagersClubOrFirst()
{
    if (CPersonal::get(g_CurrentManagerIndex))
        selectManagersClub();
    else
        g_CurrentTeam = g_TeamList.isEmpty() ? -1 : 0;
}

// The slots are appended without clearing, so the history must be empty beforehand; a second call
// would double them.
void openScreenHistorySlots()
{
    for (int i = 0; i < kScreenHistorySlots; ++i)
        g_ScreenHistory.append(ScreenHistoryEntry());
    g_ScreenHistory.squeeze();
}
