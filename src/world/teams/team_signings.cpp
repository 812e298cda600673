// CTeam's computer signings: the ready-made offer or junior signing, the cheap free-agent signing, and the two
// calculations behind every contract: the longest allowed length and the promised team role.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "world/club_members.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/contract.h"
#include "world/players/open_offers.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"

#include <algorithm>

namespace {

// Null when the club has no league or its id lies outside the list, which callers test for
// themselves.
CLeague* leagueOf(const CTeam& team)
{
    return team.leagueId >= 0 ? g_LeagueList.value(team.leagueId, nullptr) : nullptr;
}

// Passes a null league through, so the call can be chained on leagueOf and the caller need test
// only the rules.
const LeagueRules* rulesOf(const CLeague* league)
{
    return league ? g_RulesList.value(league->GetRulesIndex(), nullptr) : nullptr;
}

// Counts calendar years and ignores the birthday: born in December 2000, a player is 20 from 1
// January 2020.
int ageByYear(const CPlayer& player)
{
    return worldCurrentDate().year() - player.birthDate.year();
}

// One draw in [0, 1] from the full 32-bit value, both ends possible.
double unitDraw()
{
    return double(g_Random.randInt()) / 4294967295.0;
}

// trunc(low + span x draw), kept within low .. low + span - 1 (a draw of exactly 1 would reach one past it).
int drawnCount(int low, int span)
{
    // With low 1 and span 3 the draws give 1, 2 or 3; a draw of exactly 1 gives 4 and is cut back
    // to 3.
    return std::min(low + span - 1, int(low + span * unitDraw()));
}

// The short-contract rule: its kind (1 active) and the age up to which it holds, kept in the first two
// contract limits of the rules sheet.
uint16_t shortContractRuleKind(const LeagueRules& rules)
{
    return rules.ContractLimits[0];
}

uint16_t shortContractAgeLimit(const LeagueRules& rules)
{
    return rules.ContractLimits[1];
}

// The share of his asking level that a computer club offers. Each bound is exclusive, so a
// potential of exactly 8.5 still gets 0.95.
double potentialFactor(double potential)
{
    if (potential > 8.5)
        return 1.0;
    if (potential > 8.0)
        return 0.95;
    if (potential > 7.5)
        return 0.9;
    if (potential > 7.0)
        return 0.85;
    if (potential > 6.5)
        return 0.75;
    if (potential > 6.0)
        return 0.5;
    return 0.25;
}

// Position 0 is a goalie, 1 and 2 are defencemen, anything higher a forward. A player already
// listed is not added twice.
void addToPositionList(CTeam& team, CPlayer* player)
{
    const int best = player->GetBestPosition();
    QList<CPlayer*>& list = best == 0 ? team.rosterGoalies : (best <= 2 ? team.rosterDefencemen : team.rosterForwards);
    if (!list.contains(player))
        list.append(player);
}

}  // namespace

// Starts from ten years and narrows that by the league's age limit, the short-contract rule and
// the club's own or other-club maximum. Returns 0 when no contract is possible or the rules can't
// be found, so callers that need a season must raise it themselves, as KiSignCheapFreeAgent does.
uint16_t CTeam::GetMaxContractLength(const CPlayer* player, bool checkOverageCount, bool nextSeason) const
{
    if (!player) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("GetMaxContractLength - Player -> NULL "));
        return 0;
    }
    const LeagueRules* rules = rulesOf(leagueOf(*this));
    if (!rules)
        return 0;
    int length = 10;
    const int age = ageByYear(*player);
    if (rules->MaximumAge < 99) {
        int limit = rules->MaximumAge;
        // Where overage places exist, the last year of age is held back. Without checkOverageCount
        // this happens uncounted; with it, only once the club is over its number.
        if (rules->OveragePlayers > 0 &&
            (!checkOverageCount || CountOveragePlayers(nextSeason) > rules->OveragePlayers))
            --limit;
        // The current season counts as a year unless the contract starts next season: at 18 with a
        // limit of 20 that is 3 years now, or 2 from next season.
        length = std::min(10, nextSeason ? limit - age : limit - age + 1);
    }
    // Sets the length outright instead of lowering it, so the age result above no longer matters;
    // the club maximum below still applies.
    if (shortContractRuleKind(*rules) == 1 && age <= shortContractAgeLimit(*rules))
        length = 4;
    length = std::min<int>(length, player->FranchiseId == id ? rules->MaxContractYearsOwn : rules->MaxContractYearsOther);
    // A player past the age limit gives a negative length (25 against 20 gives -4), which would
    // wrap to a huge number in the unsigned result.
    return uint16_t(std::max(0, length));
}

// Ranks the player by Overall among the club's active players and turns his place into a role
// number, lower being better at first. An unknown player gets 2.
uint16_t CTeam::GetPromisedTeamRole(int32_t playerId) const
{
    const CPlayer* player = playerId >= 0 ? g_PlayerList.value(playerId, nullptr) : nullptr;
    if (!player)
        return 2;
    QList<CPlayer*> list;
    for (const int32_t place : playerPlacesOfClub(id))
        if (CPlayer* other = g_PlayerList.at(place); other && other->teamId == id && !other->retired)
            list.append(other);
    // He is added whether or not he already plays here, so an own player stands in the list twice
    // and the loop below must not stop at his first entry.
    list.append(const_cast<CPlayer*>(player));
    // Writes to the shared player objects although the method is const: any sortValue a caller had
    // prepared is lost.
    for (CPlayer* other : list)
        other->sortValue = other->Overall;
    // The stable sort leaves players of equal rank in list order, so the entry added last stays
    // behind them.
    std::stable_sort(list.begin(), list.end(), LessBySortValueDesc);

    const bool goalie = player->GetBestPosition() == 0;
    uint16_t role = 3;
    int appearances = 0;
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i) != player)
            continue;
        ++appearances;
        uint16_t found = i < 2 ? 0 : (i < 6 ? 1 : (i < 17 ? 2 : 3));
        if (goalie && appearances == 2) {
            if (found > 2)
                found = 2;
            else if (found == 2)
                found = 3;
        }
        role = found;
    }
    const LeagueRules* rules = rulesOf(leagueOf(*this));
    if (rules && rules->MaximumAge > 30 && player->GetAge() < 21)
        role = role == 2 ? 4 : 5;
    return role;
}

// Below senior level the player is signed on the spot. In a senior league he only receives an
// offer, which waits for his answer with its money held in offeredMoneySum.
void CTeam::KiSignPlayer(CPlayer* player)
{
    CLeague* league = leagueOf(*this);
    const LeagueRules* rules = rulesOf(league);
    if (!player || !league || !rules)
        return;

    if (league->m_iLeagueType != LEAGUE_SENIOR) {
        if (!player->IsJuniorStatusCompatible(league))
            return;
        // Looked up before his organisation changes, because the transaction entry further down
        // still needs the former club's name and id.
        CTeam* formerOrganisation = player->FranchiseId >= 0 ? g_TeamList.value(player->FranchiseId, nullptr) : nullptr;
        if (formerOrganisation) {
            player->RemoveFromFranchiseRoster();
            player->SetLeagueRightsTeam(formerOrganisation->leagueId, RIGHTS_RELEASED);
        }
        // The club he plays for can differ from the organisation that holds him, so its lists,
        // lines and captaincy are cleared separately, while he still points to it.
        if (CTeam* playsFor = player->teamId >= 0 ? g_TeamList.value(player->teamId, nullptr) : nullptr) {
            playsFor->RemoveFromRosterLists(player);
            playsFor->RemoveFromLines(player->id);
            playsFor->RemoveCaptain(player->id);
        }
        // Signed here, he takes none of the senior clubs' open offers: each club's offer closes and frees the money
        // it held, as when he signs with one of them. Left open, an offer to a player gone to a junior club kept
        // its club from making any other offer for the rest of the summer.
        turnDownOpenOffers(*player);
        setPlayerClub(*player, id);
        AssignJerseyNumber(player);
        setPlayerOrganisation(*player, id);
        player->CreateNewContract(true, 0, false, false);
        player->RosterStatus = 0;
        if (Contract* current = player->GetContract(false, false)) {
            current->MajorRole = ChoosePrimaryRole(player);
            current->SupplementaryRole = ChooseSecondaryRole(player);
        }
        if (rules->LeagueRights)
            player->SetLeagueRightsTeam(leagueId, id);
        if (formerOrganisation)
            player->AddTransaction(0, player->id, formerOrganisation->id, id,
                                   QObject::tr("Signed from %1").arg(formerOrganisation->GetName()), -1);
        else
            player->AddTransaction(0, player->id, -1, id, QObject::tr("Signing"), -1);
        AddToFranchiseRoster(player);
        storedPlayerList2.removeAll(player);
        return;
    }

    const bool entryLevel = player->IsEntryLevelEligible(this);
    int64_t base = entryLevel ? rules->EntryLevelMax : 0;
    const int before = player->Contracts.size();
    player->SetNewContractOfferIni(id);
    // If no offer was added, last() would return some older contract, or fail on an empty list,
    // and the code below would overwrite it.
    if (player->Contracts.size() <= before)
        return;
    Contract& offer = player->Contracts.last();
    if (!entryLevel)
        base = offer.Demand;
    // Keeps the figure before the potential discount; it is stored as the offer's Demand, above
    // the salary actually proposed.
    const int32_t ceiling = int32_t(base);
    // A base of 2,000,000 and a perceived potential of 7.2 give 0.85, so 1,700,000 before
    // rounding. The league minimum is applied after the discount, which could otherwise fall below
    // it.
    base = int64_t(double(base) * potentialFactor(player->GetPerceivedPotential(this, nullptr)));
    const int32_t major = roundMoney(int32_t(std::max<int64_t>(base, rules->MinimumSalary)), true);
    // The draw gives 0 to 99, so the minor salary is 10% of the major one in about half of the
    // cases, and 12.5% or 15% in about a quarter each.
    const int percentage = std::min(99, int(100.0 * unitDraw()));
    const double minorShare = percentage > 75 ? 0.15 : (percentage > 50 ? 0.125 : 0.10);
    const int32_t share = roundMoney(int32_t(double(major) * minorShare), true);
    const int32_t minor = entryLevel ? rules->EntryLevelMinorSalary(share) : share;
    offer.DaysUntilAnswer = drawnCount(1, 3);
    offer.RoundsLeft = uint16_t(drawnCount(3, 5));

    int years = 1;
    if (entryLevel) {
        // The last row whose age he has reached wins, so the rows must rise by age. With rows of
        // 18 for 3 years and 22 for 2, a player of 23 gets 2; if none fits, it stays at 1.
        const int exactAge = player->GetAge();
        for (uint16_t row = 0; row < rules->EntryLevelRows; ++row)
            if (rules->GetEntryLevelValue(row, 0) <= exactAge)
                years = rules->GetEntryLevelValue(row, 1);
    } else {
        years = drawnCount(1, 3);
    }
    years = std::min<int>(years, rules->MaxContractYearsOwn);
    // A contract needs at least one season with a salary; a league without a length limit set still gets one.
    years = std::clamp(years, 1, Contract::kSlotCount - int(offer.CurrentSeason));
    for (int slot = offer.CurrentSeason; slot < offer.CurrentSeason + years; ++slot) {
        offer.SetSalary(slot, 0, major);
        offer.SetSalary(slot, 1, minor);
    }
    offer.TeamStanding = GetPromisedTeamRole(player->id);
    offer.TerminationLeague = -1;
    offer.Demand = ceiling;
    offer.Type = entryLevel ? CONTRACT_TYPE_ENTRY_LEVEL : CONTRACT_TYPE_STANDARD;
    offer.Status = CONTRACT_STATUS_OFFER;
    offer.OwnOrganisation = false;
    offer.NewProposal = false;
    offer.LastResponse = true;
    offer.ResponseFlag = true;
    offer.MajorRole = ChoosePrimaryRole(player);
    offer.SupplementaryRole = ChooseSecondaryRole(player);
    offer.TwoWay = offer.IsTwoWayUnder(rules);
    // Only one season's major salary is held, however long the offer runs. Whoever declines the
    // offer must give back the same amount.
    offeredMoneySum += major;
    storedPlayerList2.removeAll(player);
}

// Builds a contract and signs the player at once, with no waiting for an answer. A negative
// maxSalary or minSalary means no such bound. Returns the salary of one season, or 0 if nothing
// could be signed.
int32_t CTeam::KiSignCheapFreeAgent(CPlayer* player, int32_t maxSalary, int32_t minSalary, bool countAsProspect,
                                    bool atMinimumSalary)
{
    CLeague* league = leagueOf(*this);
    const LeagueRules* rules = rulesOf(league);
    if (!player || !league || !rules)
        return 0;
    // An earlier offer from this club is closed first and its money released, or the same player
    // would be counted twice in offeredMoneySum.
    for (Contract& contract : player->LiveContracts()) {
        if (contract.Status == CONTRACT_STATUS_OFFER && contract.TeamId == id) {
            contract.Status = CONTRACT_STATUS_DECLINED;
            offeredMoneySum -= std::max<int32_t>(0, contract.GetSalary(contract.CurrentSeason, 0));
        }
    }
    // The new contract's place is kept as an index, since a reference could go stale when the list
    // grows.
    const int index = player->Contracts.size();
    {
        const ContractClubsKept kept(*player);
        player->AddContract();
        player->Contracts[index].TeamId = id;
    }
    player->SetContractDemand(index, false, false);

    int64_t salary = atMinimumSalary ? rules->MinimumSalary : player->Contracts.at(index).Demand;
    // Falls back to the minimum when next season's room is tight: with a cap of 80 million and a
    // minimum of 750,000, that is any spare room under 14.25 million.
    if (rules->SalaryCap > 0 &&
        0.15 * rules->SalaryCap > double(GetSalaryCapSpareNext(false)) - 3.0 * rules->MinimumSalary)
        salary = rules->MinimumSalary;
    // The later bound wins: a demand of 2,000,000 with a maximum of 1,000,000 and a minimum of
    // 1,200,000 ends at 1,200,000.
    if (maxSalary >= 0)
        salary = std::min<int64_t>(salary, maxSalary);
    if (minSalary >= 0)
        salary = std::max<int64_t>(salary, minSalary);
    salary = std::max<int64_t>(salary, rules->MinimumSalary);
    // A league without a high salary level set would otherwise pay nothing at all.
    const int32_t high = league->m_iSalaryAnchors[kHighSalaryAnchor];
    // Comes last, so the league's high level overrides even minSalary.
    if (high > 0)
        salary = std::min<int64_t>(salary, high);

    const bool senior = league->m_iLeagueType == LEAGUE_SENIOR;
    int years = 1;
    // Junior pay is a flat sum that discards all the salary steps above.
    if (!senior) {
        salary = league->m_iLeagueType == LEAGUE_MAJOR_JUNIOR ? 3000 : 1000;
        years = rules->MaximumAge >= 99 ? drawnCount(1, 4) : GetMaxContractLength(player, false, false);
        // GetMaxContractLength may return 0, and the loop below would then write no season at all.
        years = std::clamp(years, 1, 9);
    }
    Contract& contract = player->Contracts[index];
    for (int slot = contract.CurrentSeason; slot < contract.CurrentSeason + years; ++slot) {
        contract.SetSalary(slot, 0, int32_t(salary));
        contract.SetSalary(slot, 1, int32_t(salary));
    }
    contract.MajorRole = ChoosePrimaryRole(player);
    contract.SupplementaryRole = ChooseSecondaryRole(player);
    contract.TwoWay = contract.IsTwoWayUnder(rules);
    contract.TerminationLeague = -1;
    contract.Type = senior ? CONTRACT_TYPE_STANDARD : CONTRACT_TYPE_JUNIOR;
    // The contract goes into SignWithTeam as an open offer with its money already counted, the
    // state in which KiSignPlayer leaves its offers.
    contract.Status = CONTRACT_STATUS_OFFER;
    offeredMoneySum += int32_t(salary);
    if (countAsProspect)
        ++prospectCount;
    if (league->IsPlayerForeigner(player, this))
        ++foreignerCount;
    addToPositionList(*this, player);
    player->SignWithTeam(&player->Contracts[index], true, true);
    return int32_t(salary);
}
