// The action menu's shared look-ups and entry makers, for its fill and dispatch files only.
#pragma once

#include "app/navigation/action_menu_plan.h"

class CLeague;
class CPersonal;
class CTeam;
class LeagueRules;
struct PlayerAction;
struct PlayerMenuFacts;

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
// Adds the rows that place themselves (their `after` another kind) that can act, each after its anchor's last
// entry and at the end without one; the section does so with the player actions' table. This menu shows only what
// can act, so a row offered disabled is left out.
void placePlayerActions(ActionMenuPlan& plan, const PlayerMenuFacts& facts, const QVector<PlayerAction>& rows);

}  // namespace actionmenu
