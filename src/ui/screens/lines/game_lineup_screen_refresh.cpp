// GameLineupScreen: the refresh from the running game, the slots with their highlight, the roles and the view's page.
#include "ui/screens/lines/game_lineup_screen.h"

#include "app/lines/game_lineup_rules.h"
#include "app/lines/lineup_rules.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "engine/tactic.h"
#include "ui/screens/lines/slot_board_widgets.h"
#include "ui/widgets/drag_labels.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/teams/team.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// Redraws the editor from the running game and answers clicks on the slots. updateScreen settles
// the shown side, the user's rights and the game length, then calls the methods that fill the
// table, slots, boxes and tactics. ShowPlayer is the smaller refresh used after an edit or a
// highlight, and it carries on into ShowRoles and updateHeader. The shared state is m_home,
// m_ownTeam, m_view and m_highlightedPlayer, so these must be right before a redraw.
const QString kSlotNormal = QStringLiteral(
    "QLabel#lineupDrop{ background-color: rgba(255, 255, 255, 100); border-radius: 3px; color: #000000; "
    "font-family: Roboto; font-size: 13px; font-weight: bold; padding-left: 2px; padding-right: 2px; }");
// Differs from the normal look only in its text colour. Both sheets select on the object name
// lineupDrop, so a slot with another name would take neither.
const QString kSlotHighlighted = QStringLiteral(
    "QLabel#lineupDrop{ background-color: rgba(255, 255, 255, 100); border-radius: 3px; color: #3333FF; "
    "font-family: Roboto; font-size: 13px; font-weight: bold; padding-left: 2px; padding-right: 2px; }");

// The game's role list behind each of the board's ten role-box lists.
constexpr int kRoleListOfBoxes[10] = {
    ROLES_FORWARDS_OFFENSIVE,  ROLES_FORWARDS_DEFENSIVE,  ROLES_DEFENCE_OFFENSIVE,   ROLES_DEFENCE_DEFENSIVE,
    ROLES_POWER_PLAY_5_ON_4,   ROLES_POWER_PLAY_5_ON_3,   ROLES_POWER_PLAY_4_ON_3,   ROLES_PENALTY_KILL_4_ON_5,
    ROLES_PENALTY_KILL_3_ON_5, ROLES_PENALTY_KILL_3_ON_4,
};

}  // namespace

void GameLineupScreen::updateScreen()
{
    CSim* sim = g_CSim;
    m_game = sim ? sim->game : nullptr;
    // Without a game this is false, so later reads take the away side.
    m_home = m_game && int(m_game->GetHomeTeamId()) == m_shownTeamId;

    // The command buttons and the score.
    const GameLineupButtons buttons = gameLineupButtons(m_pregame);
    m_continueButton->setVisible(buttons.continueShown);
    m_returnButton->setVisible(buttons.returnToGameShown);
    m_leaveButton->setVisible(buttons.leaveGameShown);
    if (buttons.scoresShown && m_game) {
        m_scores[0]->setText(QString::number(m_game->m_nAwayGoals));
        m_scores[1]->setText(QString::number(m_game->m_nHomeGoals));
        m_scores[0]->show();
        m_scores[1]->show();
    }

    m_subHeader->setText(m_shownTeam ? m_shownTeam->GetFullName() : QString());
    m_manager = gameLineupManager();

    // The coaching advantage names the team that has it, whichever team is shown.
    if (sim) {
        // Only a value above zero picks the home team; zero and negative values pick the away
        // team.
        const CTeam* advantage = sim->coachEdgeSide > 0 ? sim->homeTeam : sim->awayTeam;
        const QString name = advantage ? advantage->GetFullName() : QString();
        for (const char* labelName : {"tac_adavantage1", "tac_adavantage2", "tac_adavantage3"})
            if (auto* label = findChild<QLabel*>(QLatin1String(labelName)))
                label->setText(name);
    }

    // Two different tests: this one only chooses the legend bars, while m_ownTeam below also takes
    // in whether a human coaches the game and decides if the slots and ice-time boxes accept
    // input.
    const bool own = isOwnTeam(m_shownTeam, m_manager);
    for (int i = 0; i < 3; ++i) {
        m_legendBarsA[i]->setVisible(own);
        m_legendBarsB[i]->setVisible(!own);
    }

    m_ownTeam = isCoachedOwnTeam(m_shownTeam, m_manager, sim && sim->humanCoachesGame != 0);

    // Cleared first so that a team without a valid league doesn't keep the league and rules of the
    // team shown before.
    m_league = nullptr;
    m_rules = nullptr;
    if (m_shownTeam && m_shownTeam->leagueId >= 0 && m_shownTeam->leagueId < g_LeagueList.size())
        m_league = g_LeagueList.at(m_shownTeam->leagueId);
    if (m_league && m_league->GetRulesIndex() < g_RulesList.size())
        m_rules = g_RulesList.at(m_league->GetRulesIndex());
    // Without rules the last length stands; the game's own rules give it when the team's league has none.
    const LeagueRules* lengthRules = m_rules ? m_rules : sim ? sim->leagueRules : nullptr;
    // The length is taken only while the user's side is shown. As long as it is still 0, the
    // ice-time code works with 60 instead.
    if (m_ownTeam && lengthRules)
        m_gameLength = USHORT(lineupGameLength(lengthRules));
    // These calls need m_ownTeam and m_gameLength from above. The box maximum must also be set
    // before ShowIcetime writes the targets, since a spin box cuts a value down to its current
    // maximum.
    enableIceTimeBoxes();
    enableSlotEditing();

    ShowLineupTable();
    ShowPlayer();
    ShowIcetime();
    ShowRoles();
    loadGlobalTactics();
    ShowTacticInfo();
}

void GameLineupScreen::ShowPlayer()
{
    const CSim* sim = g_CSim;
    for (int family = 0; family < LINE_UNIT_FAMILY_COUNT; ++family) {
        for (int n = 0; n < m_board.slotLabels[family].size(); ++n) {
            LineupLabel* slot = m_board.slotLabels[family].at(n);
            // The player is looked up by the slot's position n in its family. Without a simulation
            // every slot is drawn as empty.
            const CPlayer* player = sim ? gameSlotPlayer(*sim, family, m_home, n) : nullptr;
            if (player) {
                slot->setText(player->GetShortName());
                slot->m_iPlayerId = player->id;
            } else {
                slot->setText(tr(emptySlotText(family, n).toLatin1().constData()));
                // Empty slots hold -1 while m_highlightedPlayer starts at -2, so no empty slot is
                // highlighted before the first click.
                slot->m_iPlayerId = -1;
            }
            // An injured player keeps the normal look in the game: he may only be moved out.
            slot->setStyleSheet(slot->m_iPlayerId == m_highlightedPlayer ? kSlotHighlighted : kSlotNormal);
            if (family == FAMILY_GOALIE)
                slot->ShowHeatLevel();
        }
    }
    // Roles and header come after the slots because both depend on who plays where. Every edit
    // that ends in ShowPlayer therefore brings the role boxes and advantage figures up to date as
    // well.
    ShowRoles();
    updateHeader();
}

void GameLineupScreen::ShowRoles()
{
    const CSim* sim = g_CSim;
    if (!sim)
        return;
    // The opponent is found as 1 - side, which requires SIDE_HOME and SIDE_AWAY to be 0 and 1.
    const int side = m_home ? SIDE_HOME : SIDE_AWAY;
    const bool home = m_home;
    // The boxes of the shown side rate its players and mark the roles that counter the other side's tactics.
    showRoleBoxes(
        m_board, sim->teamOf(side), sim->teamOf(1 - side),
        [sim, home](int family, int slot) { return gameSlotPlayer(*sim, family, home, slot); },
        [sim, side](int kind, int slot, bool offensive) {
            // Kinds 0 and 1 have an offensive and a defensive list each, later kinds just one.
            // Kind 1 defensive gives 2 * 1 + 1 = 3, ROLES_DEFENCE_DEFENSIVE; kind 2 gives 4,
            // ROLES_POWER_PLAY_5_ON_4, whatever the offensive flag says. Kind 7 reaches the last
            // entry, 9.
            const int list = kind < 2 ? 2 * kind + (offensive ? 0 : 1) : kind + 2;
            if (list < 0 || list >= 10)
                return -1;
            const QVector<PlayerRole*>& roles = sim->unitRoles[side][kRoleListOfBoxes[list]];
            // A slot outside the list and a null entry both end as -1, meaning no role.
            const PlayerRole* role = slot >= 0 && slot < roles.size() ? roles.at(slot) : nullptr;
            return role ? int(role->id) : -1;
        });
}

void GameLineupScreen::updateHeader()
{
    CSim* sim = g_CSim;
    if (sim) {
        // The advantage figures follow the lines, roles and tactics as they stand now.
        sim->computeTeamRatings();
        sim->computeRatingDifferences();
    }
    // Any view but the first three shows the special lines.
    const int page = m_view <= 2 ? m_view : 3;
    // The page switch comes before the check for a simulation, so the views can be changed without
    // one; the titles then stay as they were.
    for (int i = 0; i < 4; ++i)
        m_pages[i]->setVisible(i == page);
    if (!sim)
        return;

    const int side = m_home ? SIDE_HOME : SIDE_AWAY;
    UnitTitleTactics tactics;
    tactics.offence = sim->gameTactics[side][TACTIC_OFFENCE];
    tactics.defence = sim->gameTactics[side][TACTIC_DEFENCE];
    tactics.powerPlay = sim->gameTactics[side][TACTIC_POWER_PLAY];
    tactics.penaltyKill = sim->gameTactics[side][TACTIC_PENALTY_KILL];
    tactics.withFigures = true;
    tactics.offenceFigure = m_home ? sim->homeAttackDiff : sim->awayAttackDiff;
    tactics.defenceFigure = m_home ? sim->homeDefendDiff : sim->awayDefendDiff;
    tactics.powerPlayFigure = m_home ? sim->homePowerPlayDiff : sim->awayPowerPlayDiff;
    tactics.penaltyKillFigure = m_home ? sim->homePenaltyKillDiff : sim->awayPenaltyKillDiff;
    // Only the panels of the page shown take new titles.
    struct Title {
        int page;
        int panel;
        int box;
    };
    // Ties each unit panel to its page and title box. With page 1 shown, the three power play rows
    // match and the other panels keep their titles until their page is shown.
    static constexpr Title kTitles[] = {
        {0, PANEL_EVEN_STRENGTH, UNIT_BOX_EVEN_STRENGTH},          {1, PANEL_POWER_PLAY_5_ON_4, UNIT_BOX_PP_5_ON_4},
        {1, PANEL_POWER_PLAY_5_ON_3, UNIT_BOX_PP_5_ON_3},          {1, PANEL_POWER_PLAY_4_ON_3, UNIT_BOX_PP_4_ON_3},
        {2, PANEL_PENALTY_KILL_4_ON_5, UNIT_BOX_PK_4_ON_5},        {2, PANEL_PENALTY_KILL_3_ON_5, UNIT_BOX_PK_3_ON_5},
        {2, PANEL_PENALTY_KILL_3_ON_4, UNIT_BOX_PK_3_ON_4},        {3, PANEL_4_ON_4, UNIT_BOX_4_ON_4},
        {3, PANEL_3_ON_3, UNIT_BOX_3_ON_3},
    };
    for (const Title& title : kTitles)
        if (title.page == page && m_unitPanels[title.panel])
            m_unitPanels[title.panel]->SetTitle(lineupUnitTitle(title.box, tactics));
}

// Shared by all the click handlers below. The label is used directly as an index here, while the
// editing code searches by m_usLabel, so a slot's label must equal its position in the family's
// list. Being unsigned, it needs only the upper check: a list of 12 accepts 0 to 11.
void GameLineupScreen::highlightSlot(int family, USHORT label)
{
    const QVector<LineupLabel*>& list = m_board.slotLabels[family];
    if (label >= list.size())
        return;
    // A ticked player goes into every slot clicked; the tick and the highlight stay.
    const int ticked = tickedPlayer();
    // Id 0 counts as a player; only -1 means that nothing is ticked. placeOnSlot redraws by itself
    // when it succeeds, and for a side the user can't edit the click just redraws the board.
    if (ticked >= 0) {
        if (m_ownTeam)
            placeOnSlot(family, label, ticked);
        else
            ShowPlayer();
        return;
    }
    // The highlight is kept as a player id, not a slot, so the player lights up in every unit he
    // belongs to.
    m_highlightedPlayer = list.at(label)->m_iPlayerId;
    ShowPlayer();
}

// This handler and the ones after it only add the family, which the click signal doesn't carry.
// The family named here must match the method's place in kHighlightSlots.
void GameLineupScreen::HighlightPlayerOffenseLineLabel(USHORT label)
{
    highlightSlot(FAMILY_OFFENSE_LINE, label);
}

void GameLineupScreen::HighlightPlayerDefenseLineLabel(USHORT label)
{
    highlightSlot(FAMILY_DEFENSE_LINE, label);
}

void GameLineupScreen::HighlightPlayerPPOneLabel(USHORT label)
{
    highlightSlot(FAMILY_POWERPLAY_ONE, label);
}

void GameLineupScreen::HighlightPlayerPPTwoLabel(USHORT label)
{
    highlightSlot(FAMILY_POWERPLAY_TWO, label);
}

void GameLineupScreen::HighlightPlayerFourOnThreeLabel(USHORT label)
{
    highlightSlot(FAMILY_FOUR_ON_THREE, label);
}

void GameLineupScreen::HighlightPlayerPKOneLabel(USHORT label)
{
    highlightSlot(FAMILY_PENALTY_KILLING_ONE, label);
}

void GameLineupScreen::HighlightPlayerPKTwoLabel(USHORT label)
{
    highlightSlot(FAMILY_PENALTY_KILLING_TWO, label);
}

void GameLineupScreen::HighlightPlayerThreeOnFourLabel(USHORT label)
{
    highlightSlot(FAMILY_THREE_ON_FOUR, label);
}

void GameLineupScreen::HighlightPlayerEvenStrengthLabel(USHORT label)
{
    highlightSlot(FAMILY_EVEN_STRENGTH, label);
}

void GameLineupScreen::HighlightPlayerThreeOnThreeLabel(USHORT label)
{
    highlightSlot(FAMILY_THREE_ON_THREE, label);
}

// A ticked player clicked into this family can be refused with kSkaterInGoal, in which case
// placeOnSlot shows the message and the board stays as it was.
void GameLineupScreen::HighlightPlayerGoalieLabel(USHORT label)
{
    highlightSlot(FAMILY_GOALIE, label);
}

void GameLineupScreen::HighlightPlayerExtraAttackerLabel(USHORT label)
{
    highlightSlot(FAMILY_EXTRA_ATTACKER, label);
}

// A new family needs a forwarder like this one and an entry in kHighlightSlots. The table's size
// is fixed by LINE_UNIT_FAMILY_COUNT, so an entry left out at its end would be a null method
// pointer.
void GameLineupScreen::HighlightPlayerShootoutLabel(USHORT label)
{
    highlightSlot(FAMILY_SHOOTOUT, label);
}
