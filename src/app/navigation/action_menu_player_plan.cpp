// The action menu's player profile section: scouting, the editing of an own player, contract and trade entries,
// roster moves, waivers and rights, decided from the player's situation.
#include "app/navigation/action_menu_support.h"

#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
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

const QString kIcons = QStringLiteral("player_menu/");

// An entry whose screen the window cannot open yet shows disabled and turns live once it can.
ActionMenuEntry reaching(ActionMenuEntry e, const ScreenRequest& request)
{
    e.enabled = screenCanOpen(request.screen);
    e.awaitsScreen = !e.enabled;
    return e;
}

ActionMenuEntry contractEntry(const QString& text)
{
    return reaching(entry(-1, text, kIcons + QStringLiteral("icon_renew_contract.png")), ScreenRequest::contractOffer());
}

ActionMenuEntry tradeEntry(int code, const QString& text)
{
    return reaching(entry(code, text, kIcons + QStringLiteral("icon_trade_offer.png")), ScreenRequest::tradeOffer());
}

QString teamAndLeague(const char* pattern, const CTeam* team)
{
    const CLeague* league = leagueOf(team);
    return tr(pattern).arg(team ? team->GetAbbreviation() : QString(),
                           league ? league->m_sAbbreviation : QString());
}

ActionMenuEntry submenu(ActionSlot slot, const QString& text, const QString& icon)
{
    ActionMenuEntry e = slotEntry(slot, text, icon);
    e.submenu = true;
    return e;
}

ActionMenuEntry valueEntry(int value, const QString& text)
{
    return entry(value, text);
}

// The free jersey numbers of the team, "#07" and "#23", ten to a group's submenu ("#01 – #09") so that no list
// runs off the screen.
ActionMenuEntry jerseySubmenu(const CTeam& team)
{
    ActionMenuEntry menu = submenu(ActionSlot::ChangeNumber, tr("Change Jersey Number"),
                                   kIcons + QStringLiteral("icon_change_jersey_no.png"));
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
    ActionMenuEntry menu =
        submenu(ActionSlot::SetScout, tr("Assign Scout"), kIcons + QStringLiteral("icon_assign_scout.png"));
    for (const CPersonal* scout : qAsConst(scouts)) {
        if (scout->hasAssignment != 0)
            continue;
        ActionMenuEntry e = valueEntry(scout->id, scout->GetFullName());
        e.flagNation = scout->GetNationIndex() == 9999 ? -1 : int32_t(scout->GetNationIndex());
        menu.children.append(e);
    }
    plan.entries.append(menu);
}

bool renewable(CPlayer& player)
{
    const Contract* current = player.GetContract(false, false);
    return current && current->GetYearsLeft() == 1 && !player.GetContract(true, false);
}

void addOwnPlayerEntries(ActionMenuPlan& plan, CPlayer& player, const CTeam& team, const CLeague* humanLeague,
                         bool& jerseyMenu)
{
    // The forwards' types first, then the defencemen's, then the goalies'.
    static const int kTypeOrder[] = {0, 1, 2, 3, 4, 6, 10, 7, 8, 11, 5, 9, 12, 13, 14};
    ActionMenuEntry types = submenu(ActionSlot::SetRole, tr("Change Major Role"),
                                    kIcons + QStringLiteral("icon_change_team_role.png"));
    for (int type : kTypeOrder)
        types.children.append(valueEntry(type, playerTypeText(int16_t(type))));
    plan.entries.append(types);

    if (humanLeague && humanLeague->m_nSeasonPhase == SEASON_OFFSEASON) {
        ActionMenuEntry roles = submenu(ActionSlot::SetSupRole, tr("Change Sup. Role"),
                                        kIcons + QStringLiteral("icon_change_team_role.png"));
        for (int role = 0; role <= 8; ++role)
            roles.children.append(valueEntry(role, teamRoleText(int16_t(role))));
        plan.entries.append(roles);
    }

    static const char* const kPositions[] = {"Goalie", "Left Defense", "Right Defense",
                                             "Left Wing", "Center", "Right Wing"};
    ActionMenuEntry positions = submenu(ActionSlot::SetPosition, tr("Set Position To"),
                                        kIcons + QStringLiteral("icon_change_position.png"));
    for (int position = 0; position < 6; ++position)
        if (position != player.Position)
            positions.children.append(valueEntry(position, tr(kPositions[position])));
    plan.entries.append(positions);

    plan.entries.append(jerseySubmenu(team));
    jerseyMenu = true;

    if (player.RosterStatus != 5) {
        if (player.Dressed)
            plan.entries.append(slotEntry(ActionSlot::ScratchPlayer, tr("Scratch Player"),
                                          kIcons + QStringLiteral("icon_scratch_player.png")));
        else
            plan.entries.append(
                slotEntry(ActionSlot::DressPlayer, tr("Dress Player"), QStringLiteral("icon_dressed.png")));
    }
    if (player.GetBestPosition() != 0) {
        if (team.captain != player.id)
            plan.entries.append(
                slotEntry(ActionSlot::AppointCaptain, tr("Appoint Captain"), QStringLiteral("star_gold.png")));
        if (team.firstAlternateCaptain != player.id)
            plan.entries.append(slotEntry(ActionSlot::AppointAssistantOne, tr("Appoint Assistant 1"),
                                          QStringLiteral("star_silver.png")));
        if (team.secondAlternateCaptain != player.id)
            plan.entries.append(slotEntry(ActionSlot::AppointAssistantTwo, tr("Appoint Assistant 2"),
                                          QStringLiteral("star_silver.png")));
    }
    const Contract* current = player.GetContract(false, false);
    if ((current && current->Type != CONTRACT_TYPE_JUNIOR && renewable(player)) || player.GetFranchiseId() == -1)
        plan.entries.append(contractEntry(tr("Offer New Contract")));
}

// A no-trade or no-movement clause keeps him out of every trade, as the clubs' own trading treats it.
bool tradeClause(CPlayer& player)
{
    const Contract* current = player.GetContract(false, false);
    return current && (current->NoTradeClause || current->NoMovementClause);
}

void addContractAndTrade(ActionMenuPlan& plan, CPlayer& player, CTeam& human, int32_t managerTeamId,
                         const CLeague* humanLeague, bool& jerseyMenu)
{
    const int32_t organisation = player.GetFranchiseId();
    if (managerTeamId >= 0 && player.GetTeamId() == managerTeamId) {
        addOwnPlayerEntries(plan, player, human, humanLeague, jerseyMenu);
    } else if (organisation == -1 || organisation == managerTeamId) {
        if (renewable(player))
            plan.entries.append(contractEntry(tr("Offer New Contract")));
        else if (organisation == -1 && human.CanSignPlayer(&player, true))
            plan.entries.append(contractEntry(tr("Offer Contract")));
    } else if (human.CanSignPlayer(&player, true)) {
        plan.entries.append(contractEntry(tr("Offer Contract")));
    } else if (human.IsTradePossible(&player) && !tradeClause(player)) {
        plan.entries.append(tradeEntry(-2, tr("Make Trade Offer")));
    } else if (human.IsTransferPossible(&player)) {
        plan.entries.append(tradeEntry(-3, tr("Make Transfer Offer")));
    } else {
        plan.entries.append(contractEntry(tr("Offer Contract")));
    }
}

void addRosterMoves(ActionMenuPlan& plan, CPlayer& player, CTeam& human)
{
    const QString up = kIcons + QStringLiteral("icon_to_major_team.png");
    const QString down = kIcons + QStringLiteral("icon_to_farm_team.png");
    const int32_t farm1 = human.GetFarmTeam(1);
    const int32_t farm2 = human.GetFarmTeam(2);
    const int32_t teamId = player.GetTeamId();
    if (teamId == human.id && farm1 < 0 && farm2 < 0) {
        if (player.RosterStatus == 3)
            plan.entries.append(entry(-10, tr("To Active Roster"), up));
        else if (player.RosterStatus == 0)
            plan.entries.append(entry(-8, tr("Move To Reserve"), down));
    } else {
        if (teamId >= 0 && (teamId == farm1 || teamId == farm2))
            plan.entries.append(entry(-9, teamAndLeague("To %1 (%2)", &human), up));
        if (player.CanBeAssignedToAffiliate()) {
            if (const CTeam* farm = farm1 >= 0 && teamId != farm1 ? CTeam::get(farm1) : nullptr)
                plan.entries.append(entry(-6, teamAndLeague("To %1 (%2)", farm), down));
            if (const CTeam* farm = farm2 >= 0 && teamId != farm2 ? CTeam::get(farm2) : nullptr)
                plan.entries.append(entry(-7, teamAndLeague("To %1 (%2)", farm), down));
        } else if (!player.GetTryoutContract() && teamId == human.id) {
            const Contract* current = player.GetContract(false, false);
            const CTeam* assigned =
                current && current->JuniorTeamId >= 0 && current->JuniorTeamId != human.id
                    ? CTeam::get(current->JuniorTeamId)
                    : nullptr;
            if (assigned && assigned->IsEligiblePlayer(&player, true, false))
                plan.entries.append(entry(-11, teamAndLeague("Assign to %1 (%2)", assigned), down));
        }
    }
    plan.entries.append(slotEntry(ActionSlot::ReleasePlayer, tr("Buyout Rights"),
                                  kIcons + QStringLiteral("icon_buyout_rights.png")));

    const CTeam* organisation = CTeam::get(player.GetFranchiseId());
    const LeagueRules* rules = rulesOf(leagueOf(organisation));
    const bool claimed = player.WaiverFlags[0] && !player.WaiverFlags[1] && !player.OfferTeams.isEmpty();
    if (claimed) {
        if (!rules)
            return;
        if (!rules->OptionFlag2 && organisation == &human)
            plan.entries.append(slotEntry(ActionSlot::MakeTradeEligible, tr("Make player trade eligible")));
    }
    // The rules have one switch for trading, which the trading block follows.
    if (rules && rules->Trading) {
        if (player.IsOnTradingBlock())
            plan.entries.append(slotEntry(ActionSlot::RemoveFromTradeList, tr("Remove From Trade Block"),
                                          kIcons + QStringLiteral("icon_remove_from_trade_block.png")));
        else
            plan.entries.append(slotEntry(ActionSlot::PlaceOnTradeList, tr("Place On Trade Block"),
                                          kIcons + QStringLiteral("icon_place_on_trade_block.png")));
    }
}

void addWaiversAndRights(ActionMenuPlan& plan, CPlayer& player, CTeam& human, const CLeague* humanLeague,
                         int32_t managerTeamId)
{
    const CTeam* organisation = CTeam::get(player.GetFranchiseId());
    if (humanLeague && player.RosterStatus == 2 && organisation != &human && organisation &&
        organisation->GetLeagueId() == human.GetLeagueId() &&
        human.GetFreeContractSlots(false) - int(human.CountWaiverClaims()) >= 1) {
        if (human.CheckWaiverForPlayer(player.id))
            plan.entries.append(entry(-13, tr("Withdraw Claim")));
        else
            plan.entries.append(entry(-12, tr("Claim Player")));
    }
    if (managerTeamId >= 0 && player.GetLeagueRightsTeam(human.GetLeagueId()) == managerTeamId && organisation &&
        organisation != &human)
        plan.entries.append(entry(-14, tr("Lapse Player Rights"),
                                  kIcons + QStringLiteral("icon_lapse_player_rights.png")));
}

}  // namespace

void planPlayerSection(ActionMenuPlan& plan, bool retired)
{
    plan.width = 175;
    CPlayer* player = retired ? CPlayer::getRetired(g_SelectedPlayerId) : CPlayer::get(g_SelectedPlayerId);
    if (!player)
        return;
    const CPersonal* manager = humanManager();
    CTeam* human = humanTeam();
    const int32_t managerTeamId = manager ? manager->GetTeamId() : -1;
    const CLeague* humanLeague = leagueOf(human);
    bool jerseyMenu = false;

    // A retired player's profile offers nothing: every command works on the active list.
    if (human && managerTeamId >= 0 && player->GetFranchiseId() != managerTeamId && !retired)
        addScoutMenu(plan, *human);

    if (!player->GetTryoutContract() && !player->retired && !retired) {
        if (human)
            addContractAndTrade(plan, *player, *human, managerTeamId, humanLeague, jerseyMenu);
        if (human && managerTeamId >= 0 && player->GetFranchiseId() == managerTeamId && !player->IsOnWaivers())
            addRosterMoves(plan, *player, *human);
    }
    if (manager && manager->commissionerMode && !jerseyMenu && !retired)
        if (const CTeam* team = CTeam::get(player->GetTeamId()))
            plan.entries.append(jerseySubmenu(*team));
    if (human && !retired)
        addWaiversAndRights(plan, *player, *human, humanLeague, managerTeamId);
}

}  // namespace actionmenu
