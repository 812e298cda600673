// The contract offer screen's rules: the salary boxes' rounding and steps, the money box, what keeps the salary
// below his demand, the offer-sheet question and the refresh's message box and command states.
#include "app/contracts/contract_offer_view.h"

#include "app/office/cap_today.h"
#include "commands/contract_commands.h"
#include "foundation/number_text.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/contract_talks.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ContractOfferScreen", text);
}

QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

int currentYear()
{
    return g_WorldState ? int(g_WorldState->current_year) : today().year();
}

// Whether one of the league's drafts may still take the player: this season's when it is still to be held, or
// next season's. A player no draft can take any more (too old, or from outside its areas) holds no rights
// and is free to sign.
bool draftCanStillTake(const CLeague& league, const CPlayer& player)
{
    for (const int32_t index : {league.GetDraftIndex(), league.GetSecondDraftIndex()}) {
        const Draft* draft = index >= 0 ? Draft::get(index) : nullptr;
        if (draft && ((!draft->m_bFinished && draft->FitsDraft(player, false)) || draft->FitsDraft(player, true)))
            return true;
    }
    return false;
}

}  // namespace

int32_t roundOfferSalary(int32_t value)
{
    return value <= 0 ? value : roundMoney(value, true);
}

int32_t offerSalaryStep(int32_t value)
{
    if (value < 50000)
        return 1000;
    if (value < 100000)
        return 5000;
    if (value < 3000000)
        return 50000;
    return 100000;
}

QVector<OfferMoneyRow> offerMoneyRows(const ContractOfferTalks& talks)
{
    const CTeam* team = talks.team();
    const LeagueRules* rules = talks.rules();
    const bool cap = rules->SalaryCap > 0;
    const int32_t compensation = team->GetPlayerCompensation();
    // The organisation's cap hits, as Finances counts them (not the salaries of the players who play for the club).
    const int32_t capHits = team->GetPayroll(true, true, false);
    const int32_t spare =
        talks.ownOrganisation() ? team->GetAvailableMoneyExtensions() : team->GetAvailableMoneyFas(true);
    // The cap that applies today and the room under it that the game enforces, as Finances shows them: in the
    // off-season the cap carries the 10 % the league allows until the regular season starts (the letter that
    // tells of it), in season it is the club's cap.
    const CapToday today = capTodayOf(*team);
    const int32_t capSpare = today.room;
    // Only the summer's cushion is the off-season's cap: a club's in-season cap grown above the league's (by the
    // injured players' overage) is the regular season's.
    const CLeague* league = CLeague::get(team->GetLeagueId());
    const bool offSeasonCap =
        today.cap > rules->SalaryCap && league && league->m_nSeasonPhase != SEASON_REGULAR;
    const auto colourOf = [](int32_t v) { return v < 0 ? 1 : 2; };
    const QString none = QStringLiteral("-");
    return {
        {tr("Payroll Budget"), QStringLiteral("PayrollBudget"), moneyToString(team->playerBudget), 0},
        {tr("Current Payroll"), QStringLiteral("CurrentPayroll"), moneyToString(clubContractSalaries(*team)),
         0},
        {tr("Compensation"), QStringLiteral("PlayerCompensations"), moneyToString(compensation), 0},
        {tr("Transfer Fees In"), QStringLiteral("TransferFeesIn"), moneyToString(team->transferFeesIn), 0},
        {tr("Transfer Fees Out"), QStringLiteral("TransferFeesOut"), moneyToString(team->transferFeesOut), 0},
        {tr("Money Remaining"), QStringLiteral("PayrollSpare"), moneyToString(spare), colourOf(spare)},
        // What stands between the budget, the payroll and the money remaining: for a renewal the salaries of the
        // contracts that end this season (free again for next season), else what the open offers hold.
        talks.ownOrganisation()
            ? OfferMoneyRow{tr("Expiring Contracts"), QStringLiteral("ExpiringContracts"),
                            moneyToString(int32_t(std::max<int64_t>(
                                INT32_MIN, std::min<int64_t>(INT32_MAX, int64_t(spare) - team->playerBudget +
                                                                            team->GetPayroll(true, false, false))))),
                            0}
            : OfferMoneyRow{tr("Held for Open Offers"), QStringLiteral("HeldForOffers"),
                            moneyToString(team->offeredMoneySum), 0},
        {tr("Cap Hit"), QStringLiteral("PayrollActiveRoster"), cap ? moneyToString(capHits) : none, 0},
        {tr("Cap Hit Penalties"), QStringLiteral("CapHitPenalties"), cap ? moneyToString(compensation) : none, 0},
        {offSeasonCap ? tr("Salary Cap (Off-Season)") : tr("Salary Cap"), QStringLiteral("SalaryCap"),
         cap ? moneyToString(today.cap) : tr("No Salary Cap"), 0},
        {tr("Money Remaining"), QStringLiteral("SalaryCapSpare"), cap ? moneyToString(capSpare) : none,
         cap ? colourOf(capSpare) : 0},
    };
}

QString offerSalaryCeilingNote(const ContractOfferTalks& talks)
{
    const CTeam* team = talks.team();
    const LeagueRules* rules = talks.rules();
    const Contract* c = talks.offer();
    if (!c || talks.matchMode() || c->Type == CONTRACT_TYPE_JUNIOR ||
        (c->Type == CONTRACT_TYPE_ENTRY_LEVEL && rules->EntryLevelMax > 0))
        return QString();
    const OfferSalaryRange range = talks.majorRange(1);
    // His demand is out of reach when it is above the money (the range never goes below the minimum salary, so
    // a club with less than that left can still type the minimum but not pay it).
    if (c->Demand <= range.maximum && c->Demand <= talks.budget())
        return QString();
    // Above the league's largest single salary, which the money would reach: no more money buys it.
    const int32_t largest = LeagueRules::MaxSingleSalaryOf(rules);
    if (c->Demand > largest && largest <= talks.budget())
        return tr("No club may pay him more than the league's largest single salary, %1.").arg(moneyToString(largest));
    QString note;
    if (talks.ownOrganisation()) {
        note = tr("You can offer at most %1 for next season: that is your money for renewals.")
                   .arg(moneyToString(std::max(0, talks.budget())));
    } else {
        note = tr("You can offer at most %1: your money for free agents is %2")
                   .arg(moneyToString(std::max(0, talks.budget())), moneyToString(team->GetAvailableMoneyFas(true)));
        if (team->offeredMoneySum > 0)
            note += tr(", after %1 held for your open contract offers").arg(moneyToString(team->offeredMoneySum));
        note += QLatin1Char('.');
    }
    note += QLatin1Char(' ') + tr("Withdraw an open offer, trade salary away or release a player to offer more.");
    return note;
}

int offerStartYear(const ContractOfferTalks& talks)
{
    // A renewal starts next season; so does any contract signed once the league's season is over and before the
    // change of season moves the season year on (June's draft picks and free agents).
    const bool seasonOver = talks.league() && talks.league()->m_nSeasonPhase == SEASON_OFFSEASON && today().isValid() &&
                            today().year() > currentYear();
    return currentYear() + (talks.ownOrganisation() || seasonOver ? 1 : 0);
}

QString offerSheetQuestion(const ContractOfferTalks& talks)
{
    if (!talks.offer() || !talks.league())
        return QString();
    return talks.player()->GetOfferSheetCompensationText(talks.team());
}

ContractOfferView refreshContractOffer(ContractOfferTalks& talks, bool lengthChanged, const QString& shownMessage)
{
    ContractOfferView v;
    Contract* c = talks.offer();
    if (!c)
        return v;
    CPlayer* player = talks.player();
    CTeam* team = talks.team();
    CLeague* league = talks.league();
    const LeagueRules* rules = talks.rules();
    bool breakOff = false;
    // Command states from the offer.
    const bool sheet = talks.isOfferSheetOffer();
    const auto submitChoice = [&](OfferActionStates& a) {
        a.submitOfferSheet = sheet && !talks.ownOrganisation();
        a.submitOffer = !a.submitOfferSheet;
    };
    if (c->Status == CONTRACT_STATUS_DECLINED || (c->OfferSheet && c->TeamId == team->id && c->WillSign) ||
        (sheet && c->RoundsLeft == 0)) {
        v.actions.submitOffer = v.actions.submitOfferSheet = v.actions.askForResponse = false;
    } else if (!c->WillSign && !talks.accepted()) {
        v.actions.askForResponse = true;
    } else {
        submitChoice(v.actions);
        v.actions.askForResponse = false;
    }
    const bool restrictedOwn = rules->RestrictedFas && !player->UnrestrictedAtEnd && talks.ownOrganisation();
    if (restrictedOwn) {
        v.actions.submitOffer = true;
        v.actions.submitOfferSheet = false;
    }
    v.twoWayForced = talks.entryLevelWithFarm();
    v.twoWayChecked = v.twoWayForced || c->TwoWay;

    talks.findOfferSheet();
    if (talks.submittedAtOpen() && !talks.matchMode()) {
        v.message = talks.submittedText(OfferSubmitResult::Submitted);
        v.actions = OfferActionStates();
        v.actions.meetDemand = v.actions.askForResponse = v.actions.submitOffer = v.actions.submitOfferSheet = false;
        v.actions.resetChanges = false;
        v.lengthFixed = true;
        v.twoWayEnabled = false;
        v.blocked = false;
        v.mood = c->RoundsLeft;
        return v;
    }
    if (talks.matchMode()) {
        v.matchMode = true;
        v.message = tr("Do you want to match this offer?");
        v.actions = OfferActionStates();
        v.actions.meetDemand = v.actions.askForResponse = false;
        v.actions.matchOffer = true;
        v.lengthFixed = true;
        v.twoWayEnabled = false;
        v.twoWayChecked = talks.offerSheet()->TwoWay;
        return v;
    }

    // The message box, unless only the length changed.
    const QString name = player->GetFullName();
    const auto block = [&](const QString& text) {
        v.message = text;
        v.actions.submitOffer = v.actions.submitOfferSheet = v.actions.askForResponse = v.actions.meetDemand = false;
        breakOff = true;
    };
    if (!lengthChanged) {
        v.mood = c->RoundsLeft;
        bool done = false;
        if (talks.firstEntry() && !talks.ownOrganisation() && !team->IsProtected(player) &&
            rules->PlayerProtectedList > 0 &&
            team->CountOpenContractOffers() + team->CountProtectedList() > rules->PlayerProtectedList) {
            block(tr("Not enough free space on the Protected List."));
            done = true;
        }
        if (!done && talks.firstEntry() && !talks.ownOrganisation() && rules->ContractMaximum > 0 &&
            !team->HasContractRoom(team->CountOpenContractOffers() + 1, true)) {
            block(tr("Contract Maximum Limit reached."));
            done = true;
        }
        if (!done && !talks.ownOrganisation() && talks.overseas() && !player->IsWillingToSignWith(team)) {
            block(tr("%1 is not willing to consider overseas offers right now.").arg(name));
            done = true;
        }
        if (!done && (!team->KiCheckPlayerMinMaxAge(player, true, false) || talks.maximumLength() < 1)) {
            if (currentYear() - player->birthDate.year() < rules->MinimumAge) {
                block(tr("%1 is too young!").arg(name));
                done = true;
            } else if (talks.maximumLength() < 1) {
                block(tr("%1 is too old!").arg(name));
                done = true;
            } else {
                v.message = shownMessage;
                done = true;
            }
        }
        const bool draftLeague = league->GetDraftIndex() != -1 || league->GetSecondDraftIndex() != -1;
        const int32_t rights = player->GetLeagueRightsTeam(league->GetId());
        if (!done && draftLeague && rights != RIGHTS_RELEASED && rights != team->id && !talks.ownOrganisation() &&
            (rights >= 0 || draftCanStillTake(*league, *player))) {
            const bool restricted = player->IsRestrictedByOtherTeam(team);
            if (rights < 0) {
                v.message = tr("%1 has not yet been drafted!").arg(name);
                submitChoice(v.actions);
                v.actions.askForResponse = true;
            } else {
                const CTeam* holder = CTeam::get(rights);
                v.message = tr("The %1 own the league rights of %2!")
                                .arg(holder ? holder->GetFullName() : QString(), name);
                if (rules->RestrictedFas && restricted && c->Type != CONTRACT_TYPE_JUNIOR) {
                    v.message += QStringLiteral("<br>") + negotiationReply(player, talks.offerIndex());
                    if (!c->WillSign && talks.accepted())
                        v.message += QStringLiteral("<br>") + tr("Please submit your offer sheet!");
                } else {
                    submitChoice(v.actions);
                    v.actions.askForResponse = true;
                }
            }
            if (!restricted) {
                breakOff = true;
                v.actions.submitOffer = v.actions.submitOfferSheet = false;
            }
            done = true;
        }
        if (!done) {
            if (c->Type == CONTRACT_TYPE_JUNIOR) {
                if (c->Status == CONTRACT_STATUS_OFFER)
                    v.message = tr("%1 is eligible for a junior contract. To sign him use Submit Offer.").arg(name);
                else if (player->JuniorStatus == JUNIOR_STATUS_COLLEGE)
                    v.message = tr("Sorry, I prefer to go to college.");
                else if (player->JuniorStatus == JUNIOR_STATUS_EUROPEAN_JUNIOR)
                    v.message = tr("Sorry, I prefer to play in Europe.");
            } else {
                v.message = negotiationReply(player, talks.offerIndex());
                if (!c->WillSign && talks.accepted())
                    v.message += QStringLiteral("<br>") + tr("Please submit your offer!");
                const QString ceiling = offerSalaryCeilingNote(talks);
                if (!ceiling.isEmpty())
                    v.message += QStringLiteral("<br><br>") + ceiling;
            }
        }
    } else {
        v.messageChanged = false;
        v.message = shownMessage;
        v.mood = c->RoundsLeft;
    }
    // A rule that forbids the offer ends the talks: the offer is withdrawn, on this refresh and every later one.
    if (breakOff || talks.blocked())
        (void)commands::breakOffTalks(talks);  // the offer was found above: never refused
    v.blocked = talks.blocked();
    if (c->Type == CONTRACT_TYPE_ENTRY_LEVEL) {
        talks.setLength(c->DemandedYears);
        v.lengthFixed = true;
    }
    // The two-way box.
    if (!player->IsTwoWayEligible(league) || (team->GetFarmTeam(1) < 0 && team->GetFarmTeam(2) < 0) ||
        c->BridgeContract) {
        v.twoWayEnabled = false;
    } else if (!player->IsOneWayEligible(league)) {
        v.twoWayChecked = true;
        v.twoWayForced = true;
        v.twoWayEnabled = false;
    }
    if (v.twoWayForced)
        v.twoWayEnabled = false;
    // A junior offer needs no answer.
    if (c->WillSign && c->Type == CONTRACT_TYPE_JUNIOR && c->Status != CONTRACT_STATUS_DECLINED && !talks.blocked()) {
        v.lengthFixed = true;
        v.twoWayEnabled = false;
        submitChoice(v.actions);
        v.actions.askForResponse = v.actions.meetDemand = false;
    }
    return v;
}
