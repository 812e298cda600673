// The action menu's shared look-ups and entry makers, for its fill and dispatch files only.
#pragma once

#include "app/navigation/action_menu_plan.h"

class CLeague;
class CPersonal;
class CTeam;
class LeagueRules;

namespace actionmenu {

QString tr(const char* text);
// The human manager (g_CurrentManagerIndex), his team and that team's league; null when missing.
CPersonal* humanManager();
CTeam* humanTeam();
CLeague* leagueOf(const CTeam* team);
LeagueRules* rulesOf(const CLeague* league);

ActionMenuEntry entry(int code, const QString& text, const QString& icon = QString());
ActionMenuEntry slotEntry(ActionSlot slot, const QString& text, const QString& icon = QString());

// The player profile's section (action_menu_player_plan.cpp).
void planPlayerSection(ActionMenuPlan& plan, bool retired);

}  // namespace actionmenu
