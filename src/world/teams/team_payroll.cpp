// CTeam's money figures: payroll in salaries and cap hits, the salary cap of today, cap space, free money,
// remaining salary, national TV revenue, league ranks, the swap test and the offer-sheet readiness flag.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/players/contract.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/club_members.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"

#include <QtCore/QDate>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const CLeague* leagueOf(const CTeam& team)
{
    return team.leagueId >= 0 ? g_LeagueList.value(team.leagueId, nullptr) : nullptr;
}

const LeagueRules* rulesOf(const CLeague* league)
{
    return league ? g_RulesList.value(league->GetRulesIndex(), nullptr) : nullptr;
}

// Money sums run in 64 bits and come back clamped, so a large roster cannot wrap a club's figures around.
int32_t clampMoney(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t clampMoney(double value)
{
    if (!(value == value))
        return 0;
    return int32_t(std::clamp<double>(std::trunc(value), std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::max()));
}

bool holdsTryout(const CPlayer& player)
{
    return player.HasTryoutContract();
}

// The contract the payroll counts (GetContract(false, false): the first current one, looked for past the ended
// contracts a long career piles up), null when he holds a tryout contract, which counts nowhere (the kept answer of
// FirstTryoutContract), or no current one. The payroll asks it of every organisation player of every club several
// times a day.
const Contract* countedContract(const CPlayer& player)
{
    return holdsTryout(player) ? nullptr : player.GetContract(false, false);
}

// Calls f(salary) with the current season's salary of each player under contract with the club's organisation, in
// list order: the minor one for a player away from it, none for a tryout or without a current contract.
template <class F>
void forEachSeasonSalary(const CTeam& club, F&& f)
{
    for (const int32_t place : organisationPlayerPlaces(club.id)) {
        const CPlayer* player = g_PlayerList.at(place);
        if (!player || player->FranchiseId != club.id || player->retired)
            continue;
        const Contract* contract = countedContract(*player);
        if (!contract)
            continue;
        const int kind = player->teamId == player->FranchiseId ? 0 : 1;
        f(std::max<int32_t>(0, contract->GetSalary(contract->CurrentSeason, kind)));
    }
}

// The first season of a contract that follows on (a signed extension) or the second of the running one.
int32_t committedSalary(const Contract& contract, int slot, bool useMinor)
{
    const int32_t minor = contract.GetSalary(slot, 1);
    if (useMinor && minor > 0)
        return minor;
    return std::max<int32_t>(0, contract.GetSalary(slot, 0));
}

QString rankSuffix(int rank, bool twenties)
{
    const int key = twenties && rank > 20 && rank < 24 ? rank - 20 : rank;
    switch (key) {
    case 1: return QStringLiteral("st");
    case 2: return QStringLiteral("nd");
    case 3: return QStringLiteral("rd");
    default: return QStringLiteral("th");
    }
}

template <class Amount>
QString rankText(const CTeam& team, Amount amount, bool twenties)
{
    int rank = 1;
    bool shared = false;
    const int64_t own = amount(team);
    for (const CTeam* other : qAsConst(g_TeamList)) {
        if (!other || other == &team || !other->active || other->leagueId != team.leagueId)
            continue;
        const int64_t value = amount(*other);
        if (value > own)
            ++rank;
        else if (value == own)
            shared = true;
    }
    return QString::number(rank) + rankSuffix(rank, twenties) + (shared ? QStringLiteral("*") : QString());
}

}  // namespace

int32_t leagueNationalTvMoney(const CLeague& league)
{
    return league.m_iSharedRevenue;
}

int32_t CTeam::GetPayroll(bool organisation, bool capHits, bool wholeCapPayroll) const
{
    if (organisation && !capHits)
        return clampMoney(int64_t(GetRemainingExpenses(true)) + playerExpensesToDate);

    if (!organisation) {
        int64_t sum = 0;
        // The club's players in list order, from the lists by club instead of a walk over every player.
        for (const int32_t place : playerPlacesOfClub(id)) {
            const CPlayer* player = g_PlayerList.at(place);
            if (player && player->teamId == id && !player->retired && !holdsTryout(*player))
                sum += player->GetCurrentSalary(false, false);
        }
        return clampMoney(sum);
    }

    double main = 0.0;
    double injured = 0.0;
    // Only the club's own count, in list order: those under contract with it or playing for it.
    for (const int32_t place : organisationPlayerPlaces(id)) {
        const CPlayer* player = g_PlayerList.at(place);
        if (!player || (player->FranchiseId != id && player->teamId != id) || player->retired)
            continue;
        const Contract* contract = countedContract(*player);
        if (!contract)
            continue;
        double amount = 0.0;
        if (player->FranchiseId == id)
            amount = contract->GetCapHit(player, true, false, false, false, true);
        else if (player->teamId == id)
            amount = contract->GetCapHit(player, false, false, false, false, true);
        else
            continue;
        if (player->RosterStatus == 0 || player->RosterStatus == 2)
            main += amount;
        else if (player->RosterStatus == 1 || player->RosterStatus == 5)
            injured += amount;
    }
    const LeagueRules* rules = rulesOf(leagueOf(*this));
    if (!rules)
        return clampMoney(main);
    const double floor = rules->SalaryFloor;
    const double penalty = CurrentCapPenalty();
    if (!wholeCapPayroll && main + penalty >= floor)
        return clampMoney(main);
    if (wholeCapPayroll || main + injured <= floor)
        return clampMoney(main + injured);
    return clampMoney(penalty < 0 ? floor - penalty : floor);
}

int32_t CTeam::GetRemainingExpenses(bool prorated) const
{
    const CLeague* league = leagueOf(*this);
    if (!league)
        return 0;
    const QDate today = worldCurrentDate();
    const QDate counting = today.addDays(1).day() == 1 ? today : QDate(today.year(), today.month(), 1);
    int64_t days = counting.daysTo(league->m_FreeAgencyDate);
    if (days < 0)
        days = 30;
    if (!prorated)
        return clampMoney(days * int64_t(todaysPlayerSalaries));

    int64_t total = 0;
    forEachSeasonSalary(*this, [&](int32_t salary) {
        total = clampMoney(double(salary) / 365.0 * double(days) + double(total));
    });
    return clampMoney(total);
}

int64_t CTeam::GetSeasonSalaries() const
{
    int64_t total = 0;
    forEachSeasonSalary(*this, [&](int32_t salary) { total += salary; });
    return total;
}

int32_t clubContractSalaries(const CTeam& club)
{
    int64_t sum = 0;
    for (const int32_t place : playerPlacesOfOrganisation(club.id)) {
        const CPlayer* player = g_PlayerList.at(place);
        if (!player || player->retired || player->IsSlotFree() || player->FranchiseId != club.id)
            continue;
        const Contract* contract = countedContract(*player);
        if (contract && contract->TeamId == club.id)
            sum += std::max(0, player->GetCurrentSalary(false, false));
    }
    return clampMoney(sum);
}

int32_t CTeam::GetSalaryCap(bool allowOverage, bool withOverage) const
{
    const CLeague* league = leagueOf(*this);
    const LeagueRules* rules = rulesOf(league);
    const int32_t cap = rules ? rules->SalaryCap : 0;
    if (cap < 1)
        return 0;
    if (league->m_nSeasonPhase == SEASON_REGULAR)
        return regularSeasonSalaryCap;
    if (!withOverage)
        return cap;
    double percentage = 10.0;
    const QDate today = worldCurrentDate();
    if (allowOverage && !humanTeam && today.month() >= 7) {
        const int64_t days = today.daysTo(league->m_FirstGameDate);
        if (days <= 7)
            percentage = 2.5;
        else if (days <= 14)
            percentage = 5.0;
        else if (days <= 21)
            percentage = 7.5;
    }
    return clampMoney(double(cap / 100) * percentage + double(cap));
}

// The club's room under the cap this season: the cap of today (the in-season cap in the regular season, else the
// league's cap with its cushion) less the organisation's cap hits and this season's cap penalty (buy-outs,
// retained salaries). With allowOverage false it is the room the league's rule leaves (the day's stop for a payroll
// over the cap, a trade's completion), and the one figure every screen shows as the club's cap space.
int32_t CTeam::GetSalaryCapSpare(bool allowOverage) const
{
    const LeagueRules* rules = rulesOf(leagueOf(*this));
    if (rules && rules->SalaryCap < 1)
        return kNoCapSpace;
    return clampMoney(int64_t(GetSalaryCap(allowOverage, true)) - GetPayroll(true, true, false) - CurrentCapPenalty());
}

int32_t CTeam::GetSalaryCapSpareNext(bool minorRate) const
{
    const LeagueRules* rules = rulesOf(leagueOf(*this));
    if (!rules || rules->SalaryCap < 1)
        return kNoCapSpace;
    // Only a player holding a contract with the club can add to the sum; the list by contract holds all of them.
    int64_t sum = 0;
    for (const int32_t place : playerPlacesWithContractOf(id)) {
        const CPlayer* player = g_PlayerList.at(place);
        if (!player || player->retired)
            continue;
        const bool useMinor = minorRate && (player->teamId != player->FranchiseId || player->RosterStatus == 3);
        const uint16_t yearsLeft = player->GetContractYearsLeft(true);
        if (yearsLeft == 1) {
            const Contract* next = player->GetContract(true, false);
            if (next && next->TeamId == id)
                sum += committedSalary(*next, next->CurrentSeason, useMinor);
        } else if (yearsLeft > 1) {
            const Contract* current = player->GetContract(false, false);
            if (current && current->TeamId == id)
                sum += committedSalary(*current, current->CurrentSeason + 1, useMinor);
        }
    }
    return clampMoney(int64_t(rules->SalaryCap) - NextCapPenalty() - offeredMoneySum - sum);
}

int32_t CTeam::GetAvailableMoneyFas(bool prorated) const
{
    return clampMoney(int64_t(playerBudget) + transferFeesIn - CurrentCapPenalty() - transferFeesOut - offeredMoneySum -
                      playerExpensesToDate - GetRemainingExpenses(prorated));
}

int32_t CTeam::GetAvailableMoneyExtensions() const
{
    int64_t money = int64_t(playerBudget) - GetPayroll(true, false, false);
    for (const int32_t place : playerPlacesOfOrganisation(id)) {
        const CPlayer* player = g_PlayerList.at(place);
        if (!player || player->retired || player->FranchiseId != id)
            continue;
        const Contract* current = player->GetContract(false, false);
        if (current && current->GetYearsLeft() == 1 && !player->GetContract(true, false))
            money += std::max<int32_t>(0, current->GetSalary(current->CurrentSeason, 0));
    }
    return clampMoney(money);
}

QString CTeam::GetBudgetRankText() const
{
    return rankText(*this, [](const CTeam& team) { return int64_t(team.playerBudget); }, true);
}

QString CTeam::GetPayrollRankText() const
{
    return rankText(*this, [](const CTeam& team) { return int64_t(clubContractSalaries(team)); }, false);
}

int32_t CTeam::GetNationalTvRevenue() const
{
    const CLeague* league = leagueOf(*this);
    if (!league)
        return 0;
    // A league without active clubs shares its money with nobody.
    const int32_t teams = league->GetNumberOfTeams(-1, -1);
    if (teams <= 0)
        return 0;
    return clampMoney(double(leagueNationalTvMoney(*league) / teams) * nationalTvShare);
}

bool CTeam::CanAffordPlayerSwap(int32_t incomingPlayer, int32_t outgoingPlayer, bool checkMoney, bool checkFloor) const
{
    const CLeague* league = leagueOf(*this);
    const LeagueRules* rules = rulesOf(league);
    const int32_t cap = rules ? rules->SalaryCap : 0;
    const int32_t floor = rules ? rules->SalaryFloor : 0;
    const int64_t penalty = CurrentCapPenalty();
    const bool countCap = cap > 0 || checkFloor;

    int64_t money = 0;
    if (checkMoney)
        money = int64_t(playerBudget) + transferFeesIn - penalty - transferFeesOut - offeredMoneySum -
                playerExpensesToDate - GetRemainingExpenses(false);
    int64_t capSum = 0;
    if (countCap) {
        for (const CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player || player->retired || player->FranchiseId != id)
                continue;
            if (const Contract* contract = player->GetContract(false, false))
                capSum += int64_t(contract->GetCapHit(player, true, false, false, false, true));
        }
    }
    const auto capHitOf = [](const CPlayer* player) -> int64_t {
        const Contract* contract = player->GetContract(false, false);
        return contract ? int64_t(contract->GetCapHit(player, true, false, false, false, true)) : 0;
    };
    if (const CPlayer* incoming = incomingPlayer >= 0 ? g_PlayerList.value(incomingPlayer, nullptr) : nullptr) {
        const bool hasOrganisation = incoming->FranchiseId >= 0;
        const int64_t asking = hasOrganisation ? 0 : incoming->GetAskingSalary(league, this);
        if (checkMoney)
            money -= hasOrganisation ? incoming->GetCurrentSalary(false, true) : asking;
        // He comes to play for this club: his contract counts its whole hit here, not what it counts where he
        // stands now (nothing while buried on a farm club, the farm club his waivers send him to included). The
        // organisation's own player already counts that in the sum.
        if (countCap && hasOrganisation) {
            const Contract* contract = incoming->GetContract(false, false);
            capSum += contract ? int64_t(contract->GetCapHitWithClub()) : 0;
            if (incoming->FranchiseId == id && !incoming->retired)
                capSum -= capHitOf(incoming);
        } else if (countCap) {
            capSum += asking;
        }
    }
    if (const CPlayer* outgoing = outgoingPlayer >= 0 ? g_PlayerList.value(outgoingPlayer, nullptr) : nullptr) {
        if (checkMoney)
            money += outgoing->GetCurrentSalary(false, true);
        if (countCap)
            capSum -= capHitOf(outgoing);
    }
    if (checkMoney && money <= 0)
        return false;
    if (cap > 0 && capSum + penalty > cap)
        return false;
    if (checkFloor && floor > 0)
        return capSum + penalty >= floor;
    return true;
}

void CTeam::UpdateOfferSheetReadiness()
{
    offerSheetReady = true;
    const CLeague* league = leagueOf(*this);
    const LeagueRules* rules = rulesOf(league);
    if (!rules || !rules->RestrictedFas) {
        offerSheetReady = false;
        return;
    }
    int64_t room = 0;
    if (rules->SalaryCap > 0)
        room = int64_t(GetSalaryCap(true, true)) - CurrentCapPenalty() - GetPayroll(true, true, false);
    else
        room = int64_t(playerBudget) + transferFeesIn - CurrentCapPenalty() - transferFeesOut - offeredMoneySum -
               playerExpensesToDate - GetRemainingExpenses(true);
    if (1.75 * double(league->m_iSalaryAnchors[kHighSalaryAnchor]) > double(room)) {
        offerSheetReady = false;
        return;
    }
    if (league->m_iDraftIndex < 0 || !g_DraftList.value(league->m_iDraftIndex, nullptr))
        return;
    const int year = worldCurrentDate().year();
    for (int y = year + 1; y <= year + 3; ++y) {
        if (GetPickOwner(y, 1) != id) {
            offerSheetReady = false;
            return;
        }
    }
    const int32_t ownerIndex = GetOwner();
    const CPersonal* owner = ownerIndex >= 0 ? g_PersonalList.value(ownerIndex, nullptr) : nullptr;
    if (!owner)
        return;
    const double x = 10.0 + g_Random.randScaled(12.0);
    if (x > owner->financialPatience)
        offerSheetReady = false;
}
