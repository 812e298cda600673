// Creating a fictional player for the commissioner: the dialog's nation, the command, the new player selected.
#include "app/league/create_player.h"

#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "world/nation.h"
#include "world/players/player.h"

int defaultCreatePlayerNation()
{
    int found = -1;
    for (int i = 0; i < g_NationList.size(); ++i)
        if (g_NationList.at(i) && g_NationList.at(i)->GetName() == QLatin1String("The United States"))
            found = i;
    return found >= 0 ? found : 0;
}

CPlayer* createCommissionerPlayer(const CreatePlayerChoice& choice)
{
    CPlayer* player = nullptr;
    (void)commands::createPlayer(choice, &player);  // creating is never refused
    g_SelectedPlayerId = player->id;
    return player;
}
