// GameLineupScreen: the role boxes' click (the role picker of the slot) and right click (the role taken away).
#include "ui/screens/lines/game_lineup_screen.h"

#include "app/tactics/role_picker_rules.h"
#include "engine/sim.h"
#include "ui/screens/lines/slot_board_widgets.h"

void GameLineupScreen::OpenRoleDialog()
{
    auto* box = qobject_cast<RoleLabel*>(sender());
    if (!m_ownTeam || !box || box->line >= ROLE_UNIT_KIND_COUNT)
        return;
    emit openRoleDialogGame(box->line, box->spot, box->offensive, m_home);
}

void GameLineupScreen::RemoveRoleSlot()
{
    if (!m_ownTeam)
        return;
    auto* box = qobject_cast<RoleLabel*>(sender());
    // Only the game's copy of the side changes: an in-game edit never reaches the team's stored roles.
    if (box && g_CSim)
        clearGameRole(*g_CSim, m_home, box->line, box->spot, box->offensive);
    ShowRoles();
}
