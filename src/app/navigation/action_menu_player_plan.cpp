// The action menu's player profile section: scouting, the editing of an own player, contract and trade entries,
// roster moves, waivers and rights, decided from the player's situation.
#include "app/navigation/action_menu_support.h"

#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "app/widgets/player_actions.h"
#include "app/widgets/player_menu_plan.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>

namespace actionmenu {

namespace {

// An entry of a player action: its label and icon in this menu from the player actions' table, and its code (a
// plain entry) or its handler slot (a submenu or an entry with a handler of its own).
ActionMenuEntry action(PlayerMenuItem kind, int code = 0)
{
    const PlayerAction* row = playerAction(kind);
    ActionMenuEntry e = row && row->slot != ActionSlot::None
                            ? slotEntry(row->slot, QString())
                            : entry(code ? code : playerActionCode(kind), QString());
    e.text = playerActionLabel(kind, PlayerMenu::ActionMenu);
    e.icon = playerActionIcon(kind, PlayerMenu::ActionMenu);
    e.submenu = row && row->submenu;
    e.playerAction = int(kind);
    return e;
}

// A "To %1 (%2)" or "Assign to %1 (%2)" entry with the team's and its league's abbreviations.
ActionMenuEntry teamAction(PlayerMenuItem kind, int code, const CTeam* team)
{
    ActionMenuEntry e = action(kind, code);
    const CLeague* league = leagueOf(team);
    e.text = e.text.arg(team ? team->GetAbbreviation() : QString(), league ? league->m_sAbbreviation : QString());
    return e;
}

// An entry whose screen the window cannot open yet shows disabled and turns live once it can.
ActionMenuEntry reaching(ActionMenuEntry e, const ScreenRequest& request)
{
    e.enabled = screenCanOpen(request.screen);
    e.awaitsScreen = !e.enabled;
    return e;
}

// The offer's code -1 renews a contract of his own club ("Offer New Contract") or offers one.
ActionMenuEntry contractEntry(PlayerMenuItem kind)
{
    return reaching(action(kind, playerActionCode(PlayerMenuItem::OfferContract)), ScreenRequest::contractOffer());
}

ActionMenuEntry tradeEntry(PlayerMenuItem kind)
{
    return reaching(action(kind), ScreenRequest::tradeOffer());
}

ActionMenuEntry valueEntry(int value, const QString& text)
{
    return entry(value, text);
}

// The free jersey numbers of the team, "#07" and "#23", ten to a group's submenu ("#01 – #09") so that no list
// runs off the screen.
ActionMenuEntry jerseySubmenu(const CTeam& team)
{
    ActionMenuEntry menu = action(PlayerMenuItem::ChangeJerseyNumber);
    QVector<int> free;
    for (int number = 1; number <= 99; ++number)
        if (team.IsJerseyNumberAvailable(uint16_t(number)))
            free.append(number);
    for (const JerseyNumberGroup& group : jerseyNumberGroups(free)) {
        ActionMenuEntry groupEntry;
        groupEntry.text = group.label;
        groupEntry.submenu = true;
        for (int number : group.numbers)
            groupEntry.children.append(valueEntry(number, jerseyNumberText(number)));
        menu.children.append(groupEntry);
    }
    return menu;
}

void addScoutMenu(ActionMenuPlan& plan, const CTeam& human)
{
    QVector<const CPersonal*> scouts;
    for (const CPersonal* staff : qAsConst(g_PersonalList))
        if (staff && staff->GetTeamId() == human.id && staff->job == JOB_SCOUT)
            scouts.append(staff);
    std::stable_sort(scouts.begin(), scouts.end(),
                     [](const CPersonal* a, const CPersonal* b) { return a->GetFullName() < b->GetFullName(); });
    ActionMenuEntry menu = action(PlayerMenuItem::AssignScout);
    for (const CPersonal* scout : qAsConst(scouts)) {
        if (scout->hasAssignment != 0)
            continue;
        ActionMenuEntry e = valueEntry(scout->id, scout->GetFullName());
        e.flagNation = scout->GetNationIndex() == 9999 ? -1 : int32_t(scout->GetNationIndex());
        menu.children.append(e);
    }
    plan.entries.append(menu);
}

// Whether this menu offers the kind for the player, as its row says.
bool offers(PlayerMenuItem kind, const PlayerMenuFacts& facts)
{
    return playerActionOffer(kind, facts, PlayerMenu::ActionMenu) == PlayerActionOffer::Enabled;
}

// The editing of a player: his type, role, position and number, the dressed list and the letters. The number
// stands with the other edits where they are offered (the club's own player) and after the roster moves otherwise
// (the commissioner's numbering of anybody's).
void addEditingEntries(ActionMenuPlan& plan, CPlayer& player, const PlayerMenuFacts& facts, bool& jerseyMenu)
{
    using K = PlayerMenuItem;
    // The forwards' types first, then the defencemen's, then the goalies'.
    static const int kTypeOrder[] = {0, 1, 2, 3, 4, 6, 10, 7, 8, 11, 5, 9, 12, 13, 14};
    if (offers(K::ChangeMajorRole, facts)) {
        ActionMenuEntry types = action(K::ChangeMajorRole);
        for (int type : kTypeOrder)
            types.children.append(valueEntry(type, playerTypeText(int16_t(type))));
        plan.entries.append(types);
    }

    if (offers(K::ChangeSupplementaryRole, facts)) {
        ActionMenuEntry roles = action(K::ChangeSupplementaryRole);
        for (int role = 0; role <= 8; ++role)
            roles.children.append(valueEntry(role, teamRoleText(int16_t(role))));
        plan.entries.append(roles);
    }

    static const char* const kPositions[] = {"Goalie", "Left Defense", "Right Defense",
                                             "Left Wing", "Center", "Right Wing"};
    if (offers(K::ChangePosition, facts)) {
        ActionMenuEntry positions = action(K::ChangePosition);
        for (int position = 0; position < 6; ++position)
            if (position != player.Position)
                positions.children.append(valueEntry(position, tr(kPositions[position])));
        plan.entries.append(positions);
    }

    if (offers(K::ChangeMajorRole, facts) && offers(K::ChangeJerseyNumber, facts))
        if (const CTeam* team = CTeam::get(player.GetTeamId())) {
            plan.entries.append(jerseySubmenu(*team));
            jerseyMenu = true;
        }

    for (K kind : {K::ScratchPlayer, K::DressPlayer, K::AppointCaptain, K::AppointAssistantOne,
                   K::AppointAssistantTwo})
        if (offers(kind, facts))
            plan.entries.append(action(kind));
}

// The deal the player is offered: a renewal, a contract, a trade or a transfer. An entry whose screen the window
// cannot open yet shows disabled.
void addDeals(ActionMenuPlan& plan, const PlayerMenuFacts& facts)
{
    using K = PlayerMenuItem;
    for (K kind : {K::RenewContract, K::OfferContract})
        if (offers(kind, facts))
            plan.entries.append(contractEntry(kind));
    for (K kind : {K::TradeOffer, K::TransferOffer})
        if (offers(kind, facts))
            plan.entries.append(tradeEntry(kind));
}

// The moves between the organisation's clubs, each entry under the club it goes to; the first and second farm
// teams' entries carry codes of their own.
void addRosterMoves(ActionMenuPlan& plan, const CPlayer& player, const PlayerMenuFacts& facts)
{
    using K = PlayerMenuItem;
    for (K kind : {K::ToActiveRoster, K::ToReserveList})
        if (offers(kind, facts))
            plan.entries.append(action(kind));
    const CTeam* human = humanTeam();
    if (!playerActionMoves(K::ToMajorTeam, facts, PlayerMenu::ActionMenu, PlayerMovePlace::AmongMoves).isEmpty())
        plan.entries.append(teamAction(K::ToMajorTeam, 0, human));
    for (int farm : playerActionMoves(K::ToFarmTeam, facts, PlayerMenu::ActionMenu, PlayerMovePlace::AmongMoves))
        if (human && (farm == 1 || farm == 2))
            plan.entries.append(teamAction(K::ToFarmTeam, farm == 1 ? -6 : -7, CTeam::get(human->GetFarmTeam(farm))));
    if (offers(K::AssignToLoanTeam, facts)) {
        const Contract* current = player.GetContract(false, false);
        plan.entries.append(teamAction(K::AssignToLoanTeam, 0, current ? CTeam::get(current->JuniorTeamId) : nullptr));
    }
}

}  // namespace

void placePlayerActions(ActionMenuPlan& plan, const PlayerMenuFacts& facts, const QVector<PlayerAction>& rows)
{
    for (const PlayerAction& row : rows) {
        if (!placesItself(row) || row.offered(facts, PlayerMenu::ActionMenu) != PlayerActionOffer::Enabled)
            continue;
        int at = plan.entries.size();
        for (int i = 0; i < plan.entries.size(); ++i)
            if (plan.entries.at(i).playerAction == int(row.after))
                at = i + 1;
        plan.entries.insert(at, action(row.kind));
    }
}

void planPlayerSection(ActionMenuPlan& plan, bool retired)
{
    plan.width = 175;
    CPlayer* player = retired ? CPlayer::getRetired(g_SelectedPlayerId) : CPlayer::get(g_SelectedPlayerId);
    if (!player)
        return;
    CTeam* human = humanTeam();
    bool jerseyMenu = false;
    // The player's situation, which the table's rows read to say what this menu offers.
    const PlayerMenuFacts facts =
        retired ? PlayerMenuFacts() : gatherPlayerMenuFacts(g_SelectedPlayerId, g_CurrentManagerIndex);

    using K = PlayerMenuItem;
    // A retired player's profile offers nothing: every command works on the active list.
    if (human && offers(K::AssignScout, facts))
        addScoutMenu(plan, *human);
    addEditingEntries(plan, *player, facts, jerseyMenu);

    addDeals(plan, facts);
    addRosterMoves(plan, *player, facts);
    for (K kind : {K::BuyoutRights, K::MakeTradeEligible, K::RemoveFromTradeBlock, K::PlaceOnTradeBlock})
        if (offers(kind, facts))
            plan.entries.append(action(kind));
    if (!jerseyMenu && offers(K::ChangeJerseyNumber, facts))
        if (const CTeam* team = CTeam::get(player->GetTeamId()))
            plan.entries.append(jerseySubmenu(*team));
    for (K kind : {K::WithdrawClaim, K::ClaimPlayer, K::LapsePlayerRights})
        if (offers(kind, facts))
            plan.entries.append(action(kind));
    if (!retired)
        placePlayerActions(plan, facts, playerActions());
}

}  // namespace actionmenu
