// The player actions' table: one row per action with its labels, icon, the action menu's slot or code, and the
// command each runs with the refusal it shows, the same for the right-click menu and the action menu.
#include "app/widgets/player_actions.h"

#include "app/navigation/app_globals.h"
#include "app/widgets/player_menu_plan.h"
#include "commands/player_commands.h"
#include "commands/roster_commands.h"
#include "commands/staff_commands.h"
#include "commands/trade_commands.h"
#include "database/database.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/roster_moves.h"
#include "world/teams/team.h"
#include "world/teams/team_roster_support.h"

#include <QtCore/QCoreApplication>

namespace {

// Each menu keeps the translation context its texts always had.
QString say(const PlayerActionTarget& target, const char* text)
{
    return QCoreApplication::translate(target.menu == PlayerMenu::ActionMenu ? "UpperArea" : "PlayerContextMenu",
                                       text);
}

ActionRequest message(const QString& title, const QString& text, const QString& ok, const QString& cancel,
                      bool longText = false)
{
    ActionRequest r = actionRequest(longText ? ActionRequest::MessageLong : ActionRequest::Message);
    r.texts[0] = title;
    r.texts[1] = text;
    r.texts[2] = ok;
    r.texts[3] = cancel;
    return r;
}

// A refusal of the player commands: its reason under "Attention!" with the single "CANCEL" button.
ActionRequest attention(const PlayerActionTarget& target, const QString& reason, bool longText = false)
{
    return message(say(target, "Attention!"), reason, QString(), say(target, "CANCEL"), longText);
}

ActionRequest screen(const ScreenRequest& screen)
{
    ActionRequest r = actionRequest(ActionRequest::OpenScreen);
    r.screen = screen;
    return r;
}

ActionRequest rosterLimit(int answer, const CTeam* team)
{
    return actionRequest(ActionRequest::RosterLimit, answer, team ? team->id : -1);
}

int32_t idOf(const CTeam* team)
{
    return team ? team->id : -1;
}

// The editing commands: the value chosen in the submenu, marked the manager's own move; a value the command
// refuses changes nothing and asks for nothing.
ActionRequests setRole(const PlayerActionTarget& t, int value)
{
    if (!commands::setPlayerRole(*t.player, value))
        return {};
    (void)commands::noteUserMove(*t.player);  // never refused
    return {refreshRequest()};
}

ActionRequests setSupplementaryRole(const PlayerActionTarget& t, int value)
{
    if (!commands::setPlayerSecondRole(*t.player, value))
        return {};
    (void)commands::noteUserMove(*t.player);  // never refused
    return {refreshRequest()};
}

// The top bar shows the position and number: it describes him afresh.
ActionRequests setPosition(const PlayerActionTarget& t, int value)
{
    if (!commands::setPlayerPosition(*t.player, value))
        return {};
    (void)commands::noteUserMove(*t.player);  // never refused
    return {actionRequest(ActionRequest::TopBarPlayer, t.player->id), refreshRequest()};
}

ActionRequests setNumber(const PlayerActionTarget& t, int value)
{
    if (!commands::setJerseyNumber(*t.player, value))
        return {};
    (void)commands::noteUserMove(*t.player);  // never refused
    return {actionRequest(ActionRequest::TopBarPlayer, t.player->id), refreshRequest()};
}

// Any refusal (a player scouted in full already, a scout gone or busy) is told; the scout's new job shows at once.
ActionRequests assignScout(const PlayerActionTarget& t, int value)
{
    const CommandResult sent = commands::sendScoutToPlayer(CPersonal::get(value), *t.player, t.userTeam);
    if (!sent)
        return {attention(t, sent.reason)};
    return {refreshRequest()};
}

ActionRequests shortlist(const PlayerActionTarget& t, int value, bool adding)
{
    if (!t.manager)
        return {};
    const CommandResult done = adding ? commands::addToShortlist(*t.manager, value, *t.player)
                                      : commands::removeFromShortlist(*t.manager, value, *t.player);
    if (!done)
        return {attention(t, done.reason)};
    return {refreshRequest()};
}

ActionRequests addToShortlist(const PlayerActionTarget& t, int value)
{
    return shortlist(t, value, true);
}

ActionRequests removeFromShortlist(const PlayerActionTarget& t, int value)
{
    return shortlist(t, value, false);
}

ActionRequests replaceWith(const PlayerActionTarget& t, int value)
{
    const CPlayer* candidate = CPlayer::get(value);
    if (!t.team || !candidate)
        return {};
    g_SelectedPlayerId = t.player->id;
    // The menu lists other players only as candidates: he never replaces himself.
    (void)commands::replaceInLines(*t.team, *t.player, *candidate);
    return {refreshRequest()};
}

ActionRequests removeFromLines(const PlayerActionTarget& t, int)
{
    if (!t.team)
        return {};
    (void)commands::removeFromLines(*t.team, *t.player);  // never refused
    return {refreshRequest()};
}

ActionRequests appoint(const PlayerActionTarget& t, int slot)
{
    if (!t.team)
        return {};
    const CommandResult appointed = commands::appointCaptain(*t.team, *t.player, slot);
    if (!appointed)
        return {attention(t, appointed.reason)};
    return {refreshRequest()};
}

ActionRequests appointCaptain(const PlayerActionTarget& t, int) { return appoint(t, 0); }
ActionRequests appointAssistantOne(const PlayerActionTarget& t, int) { return appoint(t, 1); }
ActionRequests appointAssistantTwo(const PlayerActionTarget& t, int) { return appoint(t, 2); }

ActionRequests scratch(const PlayerActionTarget& t, int)
{
    if (!t.team)
        return {};
    (void)commands::scratchPlayer(*t.player);  // never refused
    return {refreshRequest()};
}

// Dressing within the league's limits and never an injured player who cannot play: a refusal is the roster
// question of its code (an injury is about him, not his club).
ActionRequests dress(const PlayerActionTarget& t, int)
{
    const CommandResult dressed = commands::dressPlayer(*t.player);
    if (!dressed)
        return {rosterLimit(dressed.code, dressed.code == rostermoves::kInjured ? nullptr : t.team)};
    return {refreshRequest()};
}

// The decisions the roster question asks and carries out on OK, marked the manager's own move where they move him.
ActionRequests askMarked(const PlayerActionTarget& t, int code, const CTeam* team)
{
    (void)commands::noteUserMove(*t.player);  // never refused
    return {rosterLimit(code, team)};
}

ActionRequests placeOnTradeBlock(const PlayerActionTarget& t, int)
{
    return askMarked(t, rostermoves::kPlaceOnTradeList, t.franchise);
}

ActionRequests removeFromTradeBlock(const PlayerActionTarget& t, int)
{
    return askMarked(t, rostermoves::kRemoveFromTradeList, t.franchise);
}

ActionRequests makeTradeEligible(const PlayerActionTarget& t, int)
{
    return askMarked(t, rostermoves::kOfferToWaiverTeams, t.franchise);
}

ActionRequests toInjuryList(const PlayerActionTarget& t, int)
{
    return askMarked(t, rostermoves::kToInjuryList, t.franchise);
}

ActionRequests buyoutRights(const PlayerActionTarget&, int)
{
    return {rosterLimit(rostermoves::kRelease, nullptr)};
}

ActionRequests complianceBuyout(const PlayerActionTarget&, int)
{
    return {rosterLimit(rostermoves::kComplianceBuyout, nullptr)};
}

ActionRequests shopPlayer(const PlayerActionTarget&, int)
{
    return {rosterLimit(rostermoves::kShopPlayer, nullptr)};
}

ActionRequests lapseRights(const PlayerActionTarget& t, int)
{
    if (!t.userTeam)
        return {};
    return {rosterLimit(rostermoves::kLapseRights, t.userTeam)};
}

// The contract offer's screen for him; the action menu's request reads the selected player.
ActionRequests contractScreen(const PlayerActionTarget& t)
{
    const ScreenRequest offer =
        t.menu == PlayerMenu::ActionMenu ? ScreenRequest::contractOffer() : ScreenRequest::contractOffer(t.player->id);
    return {actionRequest(ActionRequest::CloseStrip), screen(offer)};
}

bool foreignerLimitReached(const CPlayer& player, const CTeam& userTeam)
{
    const CLeague* league = roster::leagueOf(&userTeam);
    return league && league->IsPlayerForeigner(&player, &userTeam) && !userTeam.CheckForeignerLimit();
}

ActionRequests renewContract(const PlayerActionTarget& t, int)
{
    if (!t.userTeam)
        return {};
    return contractScreen(t);
}

// Another organisation's player (or a free agent): the signing's refusal, or the foreigner limit, is told and
// the offer's screen stays shut.
ActionRequests offerContract(const PlayerActionTarget& t, int)
{
    CTeam* user = t.userTeam;
    if (!user)
        return {};
    if (t.player->GetFranchiseId() == user->id)
        return contractScreen(t);
    if (!user->CanSignPlayer(t.player, true))
        return {attention(t, user->CheckPlayerSigning(t.player), t.menu == PlayerMenu::ActionMenu)};
    if (foreignerLimitReached(*t.player, *user))
        return {attention(t, say(t, "Too many Foreigners on the Active Roster."))};
    return contractScreen(t);
}

ActionRequests openOffer(const PlayerActionTarget& t, bool transfer)
{
    if (!t.userTeam)
        return {};
    int32_t offerId = -1;
    const CommandResult opened = commands::openTradeOffer(*t.player, t.userTeam, transfer, &offerId);
    if (!opened)
        return {attention(t, opened.reason)};
    return {actionRequest(ActionRequest::CloseStrip), screen(ScreenRequest::tradeOffer(offerId))};
}

ActionRequests tradeOffer(const PlayerActionTarget& t, int) { return openOffer(t, false); }
ActionRequests transferOffer(const PlayerActionTarget& t, int) { return openOffer(t, true); }

ActionRequests removeOffer(const PlayerActionTarget& t, int)
{
    if (t.userTeam && rostermoves::WithdrawContractOffer(*t.userTeam, *t.player))
        return {refreshRequest()};
    return {};
}

ActionRequests toActiveRoster(const PlayerActionTarget& t, int)
{
    (void)commands::noteUserMove(*t.player);  // never refused
    return {rosterLimit(rostermoves::ActiveRosterCode(*t.player), t.team)};
}

// A move between the organisation's clubs, towards a club that exists; a move down asks about his minor option
// and no-movement clause first.
ActionRequests moveToTeam(const PlayerActionTarget& t, int32_t targetId, bool minorsCheck)
{
    const CTeam* target = CTeam::get(targetId);
    if (!target)
        return {};
    (void)commands::noteUserMove(*t.player);  // never refused
    return {rosterLimit(rostermoves::MoveToTeamCode(*t.player, targetId, minorsCheck), target)};
}

// Up to the manager's club: his own players only; a farm club's own player is told why not.
ActionRequests toMajorTeam(const PlayerActionTarget& t, int)
{
    if (t.userTeam) {
        const CommandResult allowed = commands::callUpRefusal(*t.player, *t.userTeam);
        if (!allowed)
            return {attention(t, allowed.reason, t.menu == PlayerMenu::ActionMenu)};
    }
    return moveToTeam(t, idOf(t.franchise), false);
}

ActionRequests toFarmTeam(const PlayerActionTarget& t, int)
{
    if (!t.franchise || t.farm < 1 || t.farm > 8)
        return {};
    return moveToTeam(t, t.franchise->GetFarmTeam(t.farm), true);
}

// The junior club his contract assigns him to; a club at its foreigner limit cannot take him.
ActionRequests assignToLoanTeam(const PlayerActionTarget& t, int)
{
    const Contract* contract = t.player->GetContract(false, false);
    const CTeam* loan = contract ? CTeam::get(contract->JuniorTeamId) : nullptr;
    if (!loan)
        return {};
    if (!loan->IsEligiblePlayer(t.player, true, true))
        return {message(say(t, "Warning"),
                        say(t, "Transaction not possible. The %1 have reached their foreigner limit.")
                            .arg(loan->GetFullName()),
                        QString(), say(t, "CANCEL"))};
    return moveToTeam(t, loan->id, true);
}

ActionRequests toReserveList(const PlayerActionTarget& t, int)
{
    const int code = rostermoves::ReserveListCode(*t.player);
    return askMarked(t, code, code == rostermoves::kNoMinorOption ? t.franchise : nullptr);
}

// Each menu keeps its own confirmation texts; a refusal is the claim command's reason.
ActionRequests claim(const PlayerActionTarget& t, int)
{
    if (!t.userTeam)
        return {};
    const CommandResult claimed = commands::claimOffWaivers(*t.userTeam, *t.player);
    const bool actionMenu = t.menu == PlayerMenu::ActionMenu;
    const QString done = say(t, actionMenu ? "%1 Claimed!" : "%1 claimed!").arg(t.player->GetFullName());
    return {message(say(t, "Waiver!"), claimed ? done : claimed.reason,
                    actionMenu ? QStringLiteral("Ok") : say(t, "OK"), QString()),
            refreshRequest()};
}

ActionRequests withdrawClaim(const PlayerActionTarget& t, int)
{
    if (!t.userTeam)
        return {};
    const CommandResult withdrawn = commands::withdrawWaiverClaim(*t.userTeam, *t.player);
    const bool actionMenu = t.menu == PlayerMenu::ActionMenu;
    return {message(say(t, "Waiver!"), withdrawn ? say(t, "Claim Removed") : withdrawn.reason,
                    actionMenu ? QStringLiteral("Ok") : say(t, "OK"), QString()),
            refreshRequest()};
}

ActionRequests addToNationalTeam(const PlayerActionTarget& t, int)
{
    if (!t.nationalTeam)
        return {};
    switch (rostermoves::AddToNationalRoster(*t.nationalTeam, *t.player)) {
    case rostermoves::kNationalSkaters:
        return {message(say(t, "Attention"), say(t, "Already 20 Skaters assigned."), say(t, "OK"), QString())};
    case rostermoves::kNationalGoalies:
        return {message(say(t, "Attention"), say(t, "Already 3 Goalies assigned."), say(t, "OK"), QString())};
    case rostermoves::kNationalAdded:
        break;
    }
    return {refreshRequest()};
}

ActionRequests removeFromNationalTeam(const PlayerActionTarget& t, int)
{
    if (!t.nationalTeam)
        return {};
    rostermoves::RemoveFromNationalRoster(*t.nationalTeam, *t.player);
    return {refreshRequest()};
}

// When each menu offers an action. The right-click menu keeps an entry's place and shows it disabled where it
// cannot act; the top bar's action menu lists only what it can do.
using Offer = PlayerActionOffer;
using Facts = PlayerMenuFacts;

Offer enabledIf(bool live)
{
    return live ? Offer::Enabled : Offer::Disabled;
}

Offer shownIf(bool shown)
{
    return shown ? Offer::Enabled : Offer::Absent;
}

// The right-click menu edits, dresses and gives letters to the players of the user's club and its affiliates.
bool controlled(const Facts& f)
{
    return f.controlled && f.hasTeam && f.hasUserTeam;
}

// A free agent (no club, no organisation) has no captaincy, dressed list, trading block or rights to buy out:
// the right-click menu leaves those entries out instead of showing them without use.
bool freeAgent(const Facts& f)
{
    return !f.hasTeam && !f.hasFranchise;
}

bool dressable(const Facts& f)
{
    return f.hasTeam && f.hasUserTeam && !f.onWaivers && controlled(f);
}

// The user's own contracted player: his rights cannot lapse and his club cannot claim him.
bool ownContract(const Facts& f)
{
    return f.hasUserTeam && f.hasFranchise && f.franchiseIsUserTeam;
}

bool claimable(const Facts& f)
{
    return f.hasUserTeam && f.hasFranchise && !f.franchiseIsUserTeam && f.sameLeagueAsUserTeam && f.onWaivers;
}

// The action menu works on an active player under contract (no tryout): it edits the players of the club
// itself, and moves those of its own organisation who are not on waivers.
bool activeContract(const Facts& f)
{
    return f.playerExists && !f.retired && !f.tryoutContract && f.hasUserTeam;
}

bool ownPlayer(const Facts& f)
{
    return activeContract(f) && f.teamIsUserTeam;
}

bool rosterMoves(const Facts& f)
{
    return activeContract(f) && f.franchiseIsUserTeam && !f.onWaivers;
}

// A claim needs a contract slot beyond the club's open claims; taking one back needs none (the claim that took
// the last free slot can be withdrawn).
bool waiverClaims(const Facts& f)
{
    return f.playerExists && f.hasUserTeam && f.hasUserLeague && f.rosterStatus == 2 && f.hasFranchise &&
           !f.franchiseIsUserTeam && f.sameLeagueAsUserTeam;
}

Offer offerAssignScout(const Facts& f, PlayerMenu menu)
{
    if (menu == PlayerMenu::RightClick)
        return enabledIf(f.hasUserTeam && !f.scoutingByAssistant);
    return shownIf(f.playerExists && f.hasUserTeam && !f.franchiseIsUserTeam);
}

Offer offerEditing(const Facts& f, PlayerMenu menu)
{
    return menu == PlayerMenu::RightClick ? enabledIf(controlled(f)) : shownIf(ownPlayer(f));
}

// The club numbers its own players; the commissioner numbers anybody's.
Offer offerJerseyNumber(const Facts& f, PlayerMenu menu)
{
    if (menu == PlayerMenu::RightClick)
        return enabledIf(controlled(f) && f.commissionerMode);
    return shownIf(ownPlayer(f) || (f.playerExists && f.commissionerMode && f.hasTeam));
}

// The right-click menu reads his own league's season, the action menu the user's.
Offer offerSupplementaryRole(const Facts& f, PlayerMenu menu)
{
    if (menu == PlayerMenu::RightClick)
        return enabledIf(controlled(f) && f.hasLeague && f.offseason);
    return shownIf(ownPlayer(f) && f.userLeagueOffseason);
}

// Picked up from waivers with the other claiming clubs still waiting, the organisation offers him to them first.
Offer offerMakeTradeEligible(const Facts& f, PlayerMenu menu)
{
    const bool restricted = f.waiverTradeRestriction && f.hasRules && f.franchiseIsUserTeam;
    return shownIf(restricted && (menu == PlayerMenu::RightClick || rosterMoves(f)));
}

// Never a goalie, nor the holder of the letter already.
Offer offerCaptaincy(const Facts& f, PlayerMenu menu, int slot)
{
    if (menu == PlayerMenu::RightClick) {
        if (freeAgent(f))
            return Offer::Absent;
        return enabledIf(f.hasTeam && !f.captainSlot[slot] && !f.goalieByBestPosition && controlled(f));
    }
    return shownIf(ownPlayer(f) && !f.goalieByBestPosition && !f.captainSlot[slot]);
}

Offer offerCaptain(const Facts& f, PlayerMenu menu) { return offerCaptaincy(f, menu, 0); }
Offer offerAssistantOne(const Facts& f, PlayerMenu menu) { return offerCaptaincy(f, menu, 1); }
Offer offerAssistantTwo(const Facts& f, PlayerMenu menu) { return offerCaptaincy(f, menu, 2); }

// Called up to a national team he is not the club's to dress or scratch.
Offer offerScratch(const Facts& f, PlayerMenu menu)
{
    if (!f.dressed)
        return Offer::Absent;
    if (menu == PlayerMenu::RightClick)
        return freeAgent(f) ? Offer::Absent : enabledIf(dressable(f) && f.rosterStatus != 5);
    return shownIf(ownPlayer(f) && f.rosterStatus != 5);
}

Offer offerDress(const Facts& f, PlayerMenu menu)
{
    if (f.dressed)
        return Offer::Absent;
    if (menu == PlayerMenu::RightClick)
        return freeAgent(f) || f.rosterStatus != 0 ? Offer::Absent : enabledIf(dressable(f));
    return shownIf(ownPlayer(f) && f.rosterStatus != 5);
}

// The right-click menu keeps the block for rules with transfers only; the action menu follows the rules' one
// switch for trading.
Offer offerTradeBlock(const Facts& f, PlayerMenu menu, bool onBlock)
{
    if (f.onTradingBlock != onBlock)
        return Offer::Absent;
    if (menu == PlayerMenu::RightClick) {
        if (freeAgent(f))
            return Offer::Absent;
        return enabledIf(f.hasTeam && !f.tryoutContract && f.hasRules &&
                         (f.rulesAllowTrading || f.rulesAllowTransfers) && f.franchiseIsUserTeam);
    }
    return shownIf(rosterMoves(f) && f.hasRules && f.rulesAllowTrading);
}

Offer offerRemoveFromTradeBlock(const Facts& f, PlayerMenu menu) { return offerTradeBlock(f, menu, true); }
Offer offerPlaceOnTradeBlock(const Facts& f, PlayerMenu menu) { return offerTradeBlock(f, menu, false); }

// The right-click menu buys out the affiliates' players too.
Offer offerBuyout(const Facts& f, PlayerMenu menu)
{
    if (menu == PlayerMenu::RightClick) {
        if (freeAgent(f))
            return Offer::Absent;
        return enabledIf(f.hasFranchise && !f.onWaivers && (f.franchiseIsUserTeam || f.userTeamIsParentOfTeam));
    }
    return shownIf(rosterMoves(f));
}

Offer offerLapseRights(const Facts& f, PlayerMenu menu)
{
    if (menu == PlayerMenu::RightClick)
        return ownContract(f) ? Offer::Absent : enabledIf(f.hasUserTeam && f.userTeamHoldsRights);
    return shownIf(f.playerExists && f.hasUserTeam && f.userTeamHoldsRights && f.hasFranchise &&
                   !f.franchiseIsUserTeam);
}

// The right-click menu keeps both entries in place for anybody else's player and needs no free slot.
Offer offerClaim(const Facts& f, PlayerMenu menu)
{
    if (menu == PlayerMenu::RightClick)
        return ownContract(f) ? Offer::Absent : enabledIf(claimable(f) && !f.userClaimed);
    return shownIf(waiverClaims(f) && !f.userClaimed && f.claimSlotFree);
}

Offer offerWithdrawClaim(const Facts& f, PlayerMenu menu)
{
    if (menu == PlayerMenu::RightClick)
        return ownContract(f) ? Offer::Absent : enabledIf(claimable(f) && f.userClaimed);
    return shownIf(waiverClaims(f) && f.userClaimed);
}

// The deals. The right-click menu leaves them to a general manager and renews once the extension date is
// reached; the action menu offers them to any manager and renews a contract in its last year at once. For
// another organisation's player each menu offers one deal: a contract where one can be signed, else a trade,
// else a transfer, else the contract offer that explains why none can be made.
bool rightClickDeals(const Facts& f)
{
    return f.hasUserTeam && f.generalManager && !f.tryoutContract;
}

// The action menu: his organisation is the user's club, or he has none.
bool ownOrNoOrganisation(const Facts& f)
{
    return !f.hasFranchise || f.franchiseIsUserTeam;
}

// A no-trade or no-movement clause keeps him out of every trade, as the clubs' own trading treats it.
bool actionMenuTrade(const Facts& f)
{
    return f.tradePossible && !f.tradeClause;
}

Offer offerRenewContract(const Facts& f, PlayerMenu menu)
{
    if (menu == PlayerMenu::RightClick)
        return shownIf(rightClickDeals(f) && f.hasFranchise && f.franchiseIsUserTeam && f.renewable);
    if (!activeContract(f))
        return Offer::Absent;
    if (f.teamIsUserTeam)
        return shownIf((f.contractLastYear && !f.juniorContract) || !f.hasFranchise);
    return shownIf(ownOrNoOrganisation(f) && f.contractLastYear);
}

Offer offerNewContract(const Facts& f, PlayerMenu menu)
{
    if (menu == PlayerMenu::RightClick)
        return shownIf(rightClickDeals(f) && !(f.hasFranchise && f.franchiseIsUserTeam) &&
                       (f.canOfferContract || (!f.tradePossible && !f.transferPossible)));
    if (!activeContract(f) || f.teamIsUserTeam)
        return Offer::Absent;
    if (ownOrNoOrganisation(f))
        return shownIf(!f.contractLastYear && !f.hasFranchise && f.canOfferContract);
    return shownIf(f.canOfferContract || (!actionMenuTrade(f) && !f.transferPossible));
}

Offer offerTrade(const Facts& f, PlayerMenu menu)
{
    if (menu == PlayerMenu::RightClick)
        return shownIf(rightClickDeals(f) && !(f.hasFranchise && f.franchiseIsUserTeam) && !f.canOfferContract &&
                       f.tradePossible);
    return shownIf(activeContract(f) && !f.teamIsUserTeam && !ownOrNoOrganisation(f) && !f.canOfferContract &&
                   actionMenuTrade(f));
}

Offer offerTransfer(const Facts& f, PlayerMenu menu)
{
    if (menu == PlayerMenu::RightClick)
        return shownIf(rightClickDeals(f) && !(f.hasFranchise && f.franchiseIsUserTeam) && !f.canOfferContract &&
                       !f.tradePossible && f.transferPossible);
    return shownIf(activeContract(f) && !f.teamIsUserTeam && !ownOrNoOrganisation(f) && !f.canOfferContract &&
                   !actionMenuTrade(f) && f.transferPossible);
}

// The action menu moves the players of the user's own organisation between its club, its first and second farm
// teams and the junior club of his contract; a club without those farm teams uses the reserve list.
bool firstFarmTeams(const Facts& f)
{
    return f.farmTeamsOpen.contains(1) || f.farmTeamsOpen.contains(2);
}

// The right-click menu brings him back from the injury list where the rules limit the active roster; the action
// menu from the reserve list of a club without a first or second farm team.
Offer offerToActiveRoster(const Facts& f, PlayerMenu menu)
{
    if (menu == PlayerMenu::RightClick)
        return f.hasRules && f.rulesHaveRosterLimit && f.rosterStatus == 1 ? enabledIf(controlled(f))
                                                                          : Offer::Absent;
    return shownIf(rosterMoves(f) && f.teamIsUserTeam && !firstFarmTeams(f) && f.rosterStatus == 3);
}

// The entries the right-click menu alone shows; the action menu never offers them.
Offer rightClickOnly(PlayerMenu menu, Offer offer)
{
    return menu == PlayerMenu::RightClick ? offer : Offer::Absent;
}

// The right-click menu's title row, in its club mode.
Offer offerHeader(const Facts& f, PlayerMenu menu)
{
    return rightClickOnly(menu, f.nationalMode ? Offer::Absent : Offer::Disabled);
}

// The manager's shortlists, in both of the right-click menu's modes.
Offer offerShortlist(const Facts&, PlayerMenu menu)
{
    return rightClickOnly(menu, Offer::Enabled);
}

// His place in the lines, for a dressed player; another player takes it only in the user's own club.
Offer offerReplaceWith(const Facts& f, PlayerMenu menu)
{
    return rightClickOnly(menu, enabledIf(f.hasTeam && f.teamIsUserTeam && f.dressed));
}

Offer offerRemoveFromLines(const Facts& f, PlayerMenu menu)
{
    return rightClickOnly(menu, shownIf(f.dressed));
}

Offer offerComplianceBuyout(const Facts& f, PlayerMenu menu)
{
    return rightClickOnly(menu, shownIf(f.complianceBuyoutDay && f.hasLeague && f.hasFranchise &&
                                        f.franchiseIsUserTeam));
}

// Shopping a player is the rules' trading, up to the deadline and three times.
Offer offerShopPlayer(const Facts& f, PlayerMenu menu)
{
    return rightClickOnly(menu, enabledIf(f.hasFranchise && f.franchiseIsUserTeam && !f.onWaivers && f.hasRules &&
                                          f.rulesAllowTrading && f.shopDeadlineOpen && f.shopUses <= 2));
}

// Taking back an offer out to him goes with the deals.
Offer offerRemoveOffer(const Facts& f, PlayerMenu menu)
{
    return rightClickOnly(menu, shownIf(rightClickDeals(f) && f.pendingOffer));
}

// Where the rules limit the active roster, an injured player of the clubs the menu moves goes to the injury list.
Offer offerToInjuryList(const Facts& f, PlayerMenu menu)
{
    if (!f.hasRules || !f.rulesHaveRosterLimit || f.rosterStatus == 1)
        return Offer::Absent;
    return rightClickOnly(menu, enabledIf(f.injured && controlled(f)));
}

// The national team's roster, in the right-click menu's national mode: a player of no list joins it; one on it
// leaves it on the tournament's first day, or later once an injury keeps him out.
Offer offerAddToNationalTeam(const Facts& f, PlayerMenu menu)
{
    return rightClickOnly(menu, shownIf(f.nationalMode && !f.onNationalRoster && f.rosterStatus == 0));
}

Offer offerRemoveFromNationalTeam(const Facts& f, PlayerMenu menu)
{
    return rightClickOnly(menu, shownIf(f.nationalMode && f.onNationalRoster && f.nationalRemovalAllowed));
}

// The moves between the organisation's clubs. The right-click menu moves the players of the user's organisation,
// and of the organisation it is a farm team of (to its first and second farm teams only), who are neither on
// waivers nor on loan; for another organisation's player on the user's club it offers only the reserve list.
bool rightClickMoves(const Facts& f)
{
    return f.hasUserTeam && f.hasFranchise && !f.onWaivers && !f.onLoan &&
           (f.franchiseIsUserTeam || f.userTeamIsParentOfFranchise);
}

// Another organisation's player on the user's club, which the right-click menu does not move otherwise.
bool rightClickHeldPlayer(const Facts& f)
{
    return f.hasUserTeam && f.hasFranchise && !f.onWaivers && !f.franchiseIsUserTeam && f.teamIsUserTeam &&
           !rightClickMoves(f);
}

// From the reserve list he goes back to the major team of an organisation without farm teams, or to the first or
// second farm team whose reserve list he is on.
bool backFromReserve(const Facts& f)
{
    return f.rosterStatus == 3 && (rightClickMoves(f) || rightClickHeldPlayer(f));
}

QVector<int> majorTeamMoves(const Facts& f, PlayerMenu menu, PlayerMovePlace place)
{
    bool offered = false;
    if (menu == PlayerMenu::ActionMenu)
        offered = place == PlayerMovePlace::AmongMoves && rosterMoves(f) &&
                  (f.teamFarmNumber == 1 || f.teamFarmNumber == 2);
    else if (place == PlayerMovePlace::AmongMoves)
        offered = rightClickMoves(f) && !f.teamIsUserTeam;
    else
        offered = backFromReserve(f) && !f.franchiseHasFarmTeams;
    return offered ? QVector<int>{0} : QVector<int>();
}

// Each farm team other than his own: the right-click menu lists all eight of the user's organisation's, the action
// menu the first two.
QVector<int> farmTeamMoves(const Facts& f, PlayerMenu menu, PlayerMovePlace place)
{
    QVector<int> farms;
    if (place == PlayerMovePlace::BackFromReserve) {
        if (menu == PlayerMenu::RightClick && backFromReserve(f) && f.franchiseHasFarmTeams && !f.teamHasFarmTeams &&
            (f.teamFarmNumber == 1 || f.teamFarmNumber == 2))
            farms.append(f.teamFarmNumber);
        return farms;
    }
    const bool moves = menu == PlayerMenu::RightClick ? rightClickMoves(f) : rosterMoves(f);
    if (!moves || !f.canGoToAffiliate)
        return farms;
    const int last = menu == PlayerMenu::RightClick && f.franchiseIsUserTeam ? 8 : 2;
    for (int farm : f.farmTeamsOpen)
        if (farm >= 1 && farm <= last)
            farms.append(farm);
    return farms;
}

Offer offerMoves(const Facts& f, PlayerMenu menu,
                 QVector<int> (*moves)(const Facts&, PlayerMenu, PlayerMovePlace))
{
    return shownIf(!moves(f, menu, PlayerMovePlace::AmongMoves).isEmpty() ||
                   !moves(f, menu, PlayerMovePlace::BackFromReserve).isEmpty());
}

Offer offerMajorTeam(const Facts& f, PlayerMenu menu)
{
    return offerMoves(f, menu, majorTeamMoves);
}

Offer offerFarmTeam(const Facts& f, PlayerMenu menu)
{
    return offerMoves(f, menu, farmTeamMoves);
}

// A player who cannot go down to a farm team goes to the junior club of his contract where it can take him: the
// action menu asks that of the club's own players, and counts him against the junior club's foreigner limit.
Offer offerLoanTeam(const Facts& f, PlayerMenu menu)
{
    if (f.canGoToAffiliate)
        return Offer::Absent;
    if (menu == PlayerMenu::RightClick)
        return shownIf(rightClickMoves(f) && !f.tryoutContract && f.loanTeamEligible);
    return shownIf(rosterMoves(f) && f.teamIsUserTeam && firstFarmTeams(f) && f.loanTeamEligibleCountingForeigners);
}

// The reserve list: the right-click menu's where no farm team takes him; the action menu's for the active player
// of a club without a first or second farm team.
Offer offerReserveList(const Facts& f, PlayerMenu menu)
{
    if (menu == PlayerMenu::ActionMenu)
        return shownIf(rosterMoves(f) && f.teamIsUserTeam && !firstFarmTeams(f) && f.rosterStatus == 0);
    if (f.rosterStatus == 3)
        return Offer::Absent;
    return shownIf((rightClickMoves(f) && (!f.franchiseHasFarmTeams || !f.teamHasFarmTeams)) ||
                   (rightClickHeldPlayer(f) && !f.franchiseHasFarmTeams));
}

#define PM "player_menu/"
using K = PlayerMenuItem;
using S = ActionSlot;

// In the right-click menu's order. A row without an action menu slot or code is the right-click menu's alone.
const QVector<PlayerAction> kActions = {
    {K::Header, QT_TRANSLATE_NOOP("PlayerContextMenu", "PLAYER MENU"), nullptr, nullptr, nullptr, false, S::None, 0,
     nullptr, offerHeader, K::Header},
    {K::AssignScout, QT_TRANSLATE_NOOP("PlayerContextMenu", "Assign Scout"), nullptr, PM "icon_assign_scout.png",
     nullptr, true, S::SetScout, 0, assignScout, offerAssignScout, K::AssignScout},
    {K::ChangePosition, QT_TRANSLATE_NOOP("PlayerContextMenu", "Change Position"),
     QT_TRANSLATE_NOOP("UpperArea", "Set Position To"), PM "icon_change_position.png", nullptr, true, S::SetPosition,
     0, setPosition, offerEditing, K::ChangePosition},
    {K::ChangeJerseyNumber, QT_TRANSLATE_NOOP("PlayerContextMenu", "Change Jersey Number"), nullptr,
     PM "icon_change_jersey_no.png", nullptr, true, S::ChangeNumber, 0, setNumber,
     offerJerseyNumber, K::ChangeJerseyNumber},
    {K::ChangeMajorRole, QT_TRANSLATE_NOOP("PlayerContextMenu", "Change Major Role"), nullptr,
     PM "icon_change_team_role.png", nullptr, true, S::SetRole, 0, setRole, offerEditing, K::ChangeMajorRole},
    {K::ChangeSupplementaryRole, QT_TRANSLATE_NOOP("PlayerContextMenu", "Change Supplementary Role"),
     QT_TRANSLATE_NOOP("UpperArea", "Change Sup. Role"), PM "icon_change_team_role.png", nullptr, true,
     S::SetSupRole, 0, setSupplementaryRole, offerSupplementaryRole, K::ChangeSupplementaryRole},
    {K::AddToShortlist, QT_TRANSLATE_NOOP("PlayerContextMenu", "Add To Shortlist"), nullptr,
     PM "icon_add_to_shortlist.png", nullptr, true, S::None, 0, addToShortlist, offerShortlist, K::AddToShortlist},
    {K::RemoveFromShortlist, QT_TRANSLATE_NOOP("PlayerContextMenu", "Remove From Shortlist"), nullptr,
     PM "icon_remove_from_shortlist.png", nullptr, true, S::None, 0, removeFromShortlist, offerShortlist,
     K::RemoveFromShortlist},
    {K::ReplaceWith, QT_TRANSLATE_NOOP("PlayerContextMenu", "Replace With..."), nullptr, "icon_dressed.png", nullptr,
     true, S::None, 0, replaceWith, offerReplaceWith, K::ReplaceWith},
    {K::RemoveFromLines, QT_TRANSLATE_NOOP("PlayerContextMenu", "Remove From Lines"), nullptr,
     PM "icon_scratch_player.png", nullptr, false, S::None, 0, removeFromLines, offerRemoveFromLines,
     K::RemoveFromLines},
    {K::MakeTradeEligible, QT_TRANSLATE_NOOP("PlayerContextMenu", "Make player trade eligible"), nullptr, nullptr,
     nullptr, false, S::MakeTradeEligible, 0, makeTradeEligible, offerMakeTradeEligible, K::MakeTradeEligible},
    {K::AppointCaptain, QT_TRANSLATE_NOOP("PlayerContextMenu", "Appoint Captain"), nullptr, "star_gold.png", nullptr,
     false, S::AppointCaptain, 0, appointCaptain, offerCaptain, K::AppointCaptain},
    {K::AppointAssistantOne, QT_TRANSLATE_NOOP("PlayerContextMenu", "Appoint Assistant 1"), nullptr,
     "star_silver.png", nullptr, false, S::AppointAssistantOne, 0, appointAssistantOne,
     offerAssistantOne, K::AppointAssistantOne},
    {K::AppointAssistantTwo, QT_TRANSLATE_NOOP("PlayerContextMenu", "Appoint Assistant 2"), nullptr,
     "star_silver.png", nullptr, false, S::AppointAssistantTwo, 0, appointAssistantTwo,
     offerAssistantTwo, K::AppointAssistantTwo},
    {K::ScratchPlayer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Scratch Player"), nullptr,
     PM "icon_scratch_player.png", nullptr, false, S::ScratchPlayer, 0, scratch, offerScratch, K::ScratchPlayer},
    {K::DressPlayer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Dress Player"), nullptr, "icon_dressed.png", nullptr,
     false, S::DressPlayer, 0, dress, offerDress, K::DressPlayer},
    {K::RemoveFromTradeBlock, QT_TRANSLATE_NOOP("PlayerContextMenu", "Remove From Trade Block"), nullptr,
     PM "icon_remove_from_trade_block.png", nullptr, false, S::RemoveFromTradeList, 0, removeFromTradeBlock,
     offerRemoveFromTradeBlock,
     K::RemoveFromTradeBlock},
    {K::PlaceOnTradeBlock, QT_TRANSLATE_NOOP("PlayerContextMenu", "Place On Trade Block"), nullptr,
     PM "icon_place_on_trade_block.png", nullptr, false, S::PlaceOnTradeList, 0, placeOnTradeBlock,
     offerPlaceOnTradeBlock,
     K::PlaceOnTradeBlock},
    {K::BuyoutRights, QT_TRANSLATE_NOOP("PlayerContextMenu", "Buyout Rights"), nullptr, PM "icon_buyout_rights.png",
     nullptr, false, S::ReleasePlayer, 0, buyoutRights, offerBuyout, K::BuyoutRights},
    {K::ComplianceBuyout, QT_TRANSLATE_NOOP("PlayerContextMenu", "Compliance Buyout"), nullptr,
     PM "icon_lapse_player_rights.png", nullptr, false, S::None, 0, complianceBuyout, offerComplianceBuyout,
     K::ComplianceBuyout},
    {K::LapsePlayerRights, QT_TRANSLATE_NOOP("PlayerContextMenu", "Lapse Player Rights"), nullptr,
     PM "icon_lapse_player_rights.png", nullptr, false, S::None, -14, lapseRights,
     offerLapseRights, K::LapsePlayerRights},
    {K::ShopPlayer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Shop Player (%1/3)"), nullptr, PM "icon_buyout_rights.png",
     nullptr, false, S::None, 0, shopPlayer, offerShopPlayer, K::ShopPlayer},
    // The action menu renews through the offer's code -1, whose command opens the offer at once for a contract of
    // his own club; its entry then reads "Offer New Contract".
    {K::RenewContract, QT_TRANSLATE_NOOP("PlayerContextMenu", "Renew Contract"),
     QT_TRANSLATE_NOOP("UpperArea", "Offer New Contract"), PM "icon_renew_contract.png", nullptr, false, S::None, 0,
     renewContract, offerRenewContract, K::RenewContract},
    {K::OfferContract, QT_TRANSLATE_NOOP("PlayerContextMenu", "Offer Contract"), nullptr, PM "icon_renew_contract.png",
     nullptr, false, S::None, -1, offerContract, offerNewContract, K::OfferContract},
    {K::TradeOffer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Trade Offer"),
     QT_TRANSLATE_NOOP("UpperArea", "Make Trade Offer"), PM "icon_trade_offer.png", nullptr, false, S::None, -2,
     tradeOffer, offerTrade, K::TradeOffer},
    {K::TransferOffer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Transfer Offer"),
     QT_TRANSLATE_NOOP("UpperArea", "Make Transfer Offer"), PM "icon_trade_offer.png", nullptr, false, S::None, -3,
     transferOffer, offerTransfer, K::TransferOffer},
    {K::RemoveOffer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Remove Offer"), nullptr, PM "icon_remove_offer.png",
     nullptr, false, S::None, 0, removeOffer, offerRemoveOffer, K::RemoveOffer},
    {K::ToActiveRoster, QT_TRANSLATE_NOOP("PlayerContextMenu", "To Active Roster"), nullptr,
     PM "icon_to_major_team.png", nullptr, false, S::None, -10, toActiveRoster,
     offerToActiveRoster, K::ToActiveRoster},
    {K::ToInjuryList, QT_TRANSLATE_NOOP("PlayerContextMenu", "To Injury List"), nullptr,
     PM "icon_to_injury_list.png", nullptr, false, S::None, 0, toInjuryList, offerToInjuryList,
     K::ToInjuryList},
    {K::ToMajorTeam, QT_TRANSLATE_NOOP("PlayerContextMenu", "To %1 (%2)"), nullptr, PM "icon_to_major_team.png",
     nullptr, false, S::None, -9, toMajorTeam, offerMajorTeam, K::ToMajorTeam,
     majorTeamMoves},
    // The action menu's codes -6 and -7 are the first and second farm team.
    {K::ToFarmTeam, QT_TRANSLATE_NOOP("PlayerContextMenu", "To %1 (%2)"), nullptr, PM "icon_to_farm_team.png",
     nullptr, false, S::None, -6, toFarmTeam, offerFarmTeam, K::ToFarmTeam,
     farmTeamMoves},
    {K::AssignToLoanTeam, QT_TRANSLATE_NOOP("PlayerContextMenu", "Assign to %1 (%2)"), nullptr,
     PM "icon_to_farm_team.png", nullptr, false, S::None, -11, assignToLoanTeam, offerLoanTeam,
     K::AssignToLoanTeam},
    {K::ToReserveList, QT_TRANSLATE_NOOP("PlayerContextMenu", "To Reserve List"),
     QT_TRANSLATE_NOOP("UpperArea", "Move To Reserve"), PM "icon_to_reserve_list.png", PM "icon_to_farm_team.png",
     false, S::None, -8, toReserveList, offerReserveList, K::ToReserveList},
    {K::ClaimPlayer, QT_TRANSLATE_NOOP("PlayerContextMenu", "Claim Player"), nullptr, PM "icon_claim_player.png",
     nullptr, false, S::None, -12, claim, offerClaim, K::ClaimPlayer},
    {K::WithdrawClaim, QT_TRANSLATE_NOOP("PlayerContextMenu", "Withdraw Claim"), nullptr,
     PM "icon_withdraw_claim.png", nullptr, false, S::None, -13, withdrawClaim, offerWithdrawClaim, K::WithdrawClaim},
    {K::AddToNationalTeam, QT_TRANSLATE_NOOP("PlayerContextMenu", "Add Player"), nullptr, nullptr, nullptr, false,
     S::None, 0, addToNationalTeam, offerAddToNationalTeam,
     K::AddToNationalTeam},
    {K::RemoveFromNationalTeam, QT_TRANSLATE_NOOP("PlayerContextMenu", "Remove Player"), nullptr, nullptr, nullptr,
     false, S::None, 0, removeFromNationalTeam, offerRemoveFromNationalTeam,
     K::RemoveFromNationalTeam},
};

#undef PM

}  // namespace

const QVector<PlayerAction>& playerActions()
{
    return kActions;
}

bool placesItself(const PlayerAction& row)
{
    return row.offered && row.after != row.kind;
}

PlayerActionOffer playerActionOffer(PlayerMenuItem kind, const PlayerMenuFacts& facts, PlayerMenu menu)
{
    const PlayerAction* row = playerAction(kind);
    return row && row->offered ? row->offered(facts, menu) : PlayerActionOffer::Absent;
}

QVector<int> playerActionMoves(PlayerMenuItem kind, const PlayerMenuFacts& facts, PlayerMenu menu,
                               PlayerMovePlace place)
{
    const PlayerAction* row = playerAction(kind);
    return row && row->moves ? row->moves(facts, menu, place) : QVector<int>();
}

const PlayerAction* playerAction(PlayerMenuItem kind)
{
    for (const PlayerAction& row : kActions)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

const PlayerAction* playerActionForSlot(ActionSlot slot)
{
    if (slot == ActionSlot::None)
        return nullptr;
    for (const PlayerAction& row : kActions)
        if (row.slot == slot)
            return &row;
    return nullptr;
}

const PlayerAction* playerActionForCode(int code)
{
    if (code == -7)
        code = -6;  // the second farm team's entry
    if (code >= 0)
        return nullptr;
    for (const PlayerAction& row : kActions)
        if (row.code == code || (!row.code && placesItself(row) && playerActionCode(row.kind) == code))
            return &row;
    return nullptr;
}

int playerActionCode(PlayerMenuItem kind)
{
    const PlayerAction* row = playerAction(kind);
    if (row && row->code)
        return row->code;
    // A row the table places itself carries a code of its kind, below every code of the action menu's own.
    return -100 - int(kind);
}

QString playerActionLabel(PlayerMenuItem kind, PlayerMenu menu)
{
    const PlayerAction* row = playerAction(kind);
    if (!row)
        return QString();
    if (menu == PlayerMenu::ActionMenu)
        return QCoreApplication::translate("UpperArea", row->actionLabel ? row->actionLabel : row->label);
    return QCoreApplication::translate("PlayerContextMenu", row->label);
}

QString playerActionIcon(PlayerMenuItem kind, PlayerMenu menu)
{
    const PlayerAction* row = playerAction(kind);
    if (!row)
        return QString();
    const char* icon = menu == PlayerMenu::ActionMenu && row->actionIcon ? row->actionIcon : row->icon;
    return icon ? QString::fromLatin1(icon) : QString();
}

PlayerActionTarget actionMenuTarget()
{
    PlayerActionTarget t;
    t.menu = PlayerMenu::ActionMenu;
    t.player = CPlayer::get(g_SelectedPlayerId);
    t.manager = CPersonal::get(g_CurrentManagerIndex);
    t.userTeam = t.manager && t.manager->GetTeamId() >= 0 ? CTeam::get(t.manager->GetTeamId()) : nullptr;
    if (t.player) {
        t.team = CTeam::get(t.player->GetTeamId());
        t.franchise = CTeam::get(t.player->GetFranchiseId());
    }
    return t;
}

ActionRequests runPlayerAction(PlayerMenuItem kind, const PlayerActionTarget& target, int value)
{
    const PlayerAction* row = playerAction(kind);
    if (!row || !row->run || !target.player)
        return {};
    return row->run(target, value);
}
