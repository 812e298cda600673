// CTeam's contract offers: lookups over the offers it made, the rights test before a player may accept, and
// offer sheets (the compensation in draft picks, the rights holder's match and the hand-over of the picks).
#include "world/teams/team.h"

#include "foundation/trace_log.h"
#include "world/club_members.h"
#include "world/leagues/draft.h"
#include "foundation/globals.h"
#include "news/news_frame.h"
#include "news/offer_sheet_letters.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_contract_support.h"

#include <algorithm>
#include <optional>

namespace {

// The lookups below report a missing player, league or club here and then go on with a fallback
// answer, so outside trace mode nothing tells that one was missing.
void trace(const QString& text)
{
    if (g_trace_mode)
        writeTraceLine(text);
}

// Own picks an offer sheet costs, by round, for each of the league's six salary brackets (the ladder the
// compensation text reads out).
struct PickCounts
{
    int first = 0;
    int second = 0;
    int third = 0;
};

// Lowest bracket first, each entry as first, second and third round counts: {2, 1, 1} is two
// first-round picks, one second and one third. The position is the bracket number, so the order
// must follow the salary anchors.
constexpr PickCounts kBracketPicks[contracts::kOfferSheetBrackets] = {
    {0, 0, 1}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {2, 1, 1}, {3, 0, 0}};

// The picks a yearly salary costs: the highest bracket whose threshold it exceeds; none below the lowest.
PickCounts picksForSalary(const CLeague* league, int32_t salary)
{
    if (!league)
        return {};
    // Walked from the top because a high salary exceeds the lower thresholds too. A salary above
    // the third threshold but not the fourth gives bracket 2, {1, 0, 1}; one equal to a threshold
    // stays in the bracket below.
    for (int bracket = contracts::kOfferSheetBrackets - 1; bracket >= 0; --bracket)
        if (salary > league->m_iSalaryAnchors[contracts::kFirstOfferSheetBracket + bracket])
            return kBracketPicks[bracket];
    return {};
}

// The same strict comparison as the lowest bracket of picksForSalary, so the letters and the picks
// start at the same salary.
bool needsCompensation(const CLeague* league, int32_t salary)
{
    return league && salary > league->m_iSalaryAnchors[contracts::kFirstOfferSheetBracket];
}

// Picks are counted from the draft after today's date, as the compensation text names them.
int firstPickYear()
{
    return contracts::today().year() + 1;
}

// The offer a player accepted from the club: open, chosen and standing.
Contract* acceptedOffer(CPlayer& player, int32_t teamId)
{
    for (Contract& contract : player.LiveContracts())
        if (contract.Status == CONTRACT_STATUS_OFFER && contract.TeamId == teamId && contract.ChosenOffer &&
            contract.WillSign)
            return &contract;
    return nullptr;
}

int32_t firstSeasonSalary(const Contract& offer)
{
    // The season the offer starts with, at the major rate (kind 0); a negative entry counts as
    // nothing.
    return std::max<int32_t>(0, offer.GetSalary(offer.CurrentSeason, 0));
}

}  // namespace

// The result is an index into the player's whole contract list, not a count from his first live
// one, or -1 when this club has no offer standing.
int CTeam::GetContractOffer(int32_t playerId) const
{
    const CPlayer* player = CPlayer::get(playerId);
    if (!player) {
        trace(QStringLiteral("GetContractOffer - Player -> NULL "));
        return -1;
    }
    for (int i = player->FirstLiveContract(); i < player->Contracts.size(); ++i) {
        const Contract& contract = player->Contracts.at(i);
        if (contract.Status == CONTRACT_STATUS_OFFER && contract.TeamId == id)
            return i;
    }
    return -1;
}

// Cap hits of the offers players mean to sign with this club. Offer sheets stay out, and in the
// regular season the answer is 0.
int32_t CTeam::GetOfferedCapHit() const
{
    const CLeague* league = CLeague::get(GetLeagueId());
    if (!league || league->m_nSeasonPhase == SEASON_REGULAR)
        return 0;
    double sum = 0.0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired)
            continue;
        for (const Contract& contract : player->LiveContracts())
            if (contract.Status == CONTRACT_STATUS_OFFER && contract.TeamId == id && contract.WillSign &&
                !contract.OfferSheet)
                sum += contract.GetCapHit(player, true, false, false, false, false);
    }
    // Adding 0.5 before the cut rounds to the nearest unit: 1000.6 becomes 1001. The limit comes
    // before the conversion, since a double beyond the integer range has no defined result.
    return int32_t(std::min<double>(sum + 0.5, INT32_MAX));
}

bool CTeam::GetIsContractOfferClosed(int32_t playerId) const
{
    const CPlayer* player = CPlayer::get(playerId);
    if (!player) {
        trace(QStringLiteral("GetIsContractOfferClosed - Player -> NULL "));
        return false;
    }
    // Goes through the whole list, not only the live contracts, so a declined offer is found
    // wherever it stands.
    for (const Contract& contract : player->Contracts)
        if (contract.TeamId == id && contract.Status == CONTRACT_STATUS_DECLINED)
            return true;
    return false;
}

Contract* CTeam::GetRejectedOffer(CPlayer* player) const
{
    if (!player) {
        trace(QStringLiteral("GetRejectedOffer - Player -> NULL "));
        return nullptr;
    }
    for (Contract& contract : player->Contracts) {
        if (contract.TeamId != id)
            continue;
        // An offer with no rounds left counts as rejected though its status is still open;
        // GetIsContractOfferClosed answers for the declined status alone.
        if (contract.Status == CONTRACT_STATUS_DECLINED ||
            (contract.Status == CONTRACT_STATUS_OFFER && contract.RoundsLeft == 0))
            return &contract;
    }
    return nullptr;
}

uint16_t CTeam::CountOpenContractOffers() const
{
    uint16_t count = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        // The club's own players are left out, so extension offers do not count. What is counted
        // is offers, not players.
        if (!player || player->IsSlotFree() || player->retired || player->FranchiseId == id)
            continue;
        for (const Contract& contract : player->LiveContracts())
            if (contract.Status == CONTRACT_STATUS_OFFER && contract.TeamId == id && contract.WillSign)
                ++count;
    }
    return count;
}

bool CTeam::CheckPlayerRights(const CPlayer* player) const
{
    const CLeague* league = contracts::leagueOfTeam(this);
    if (!league) {
        trace(QStringLiteral("CheckPlayerRights - LeagueId -1"));
        return false;
    }
    if (!player) {
        trace(QStringLiteral("CheckPlayerRights - Player -> NULL "));
        return false;
    }
    // In a league without a draft nobody's rights stand in the way, so every player passes.
    if (!Draft::get(league->m_iDraftIndex))
        return true;
    const int32_t holder = player->GetLeagueRightsTeam(league->GetId());
    return holder == id || holder == RIGHTS_RELEASED;
}

CTeam* CTeam::GetRightsHolder(const CPlayer* player) const
{
    const CLeague* league = contracts::leagueOfTeam(this);
    if (!player || !league)
        return nullptr;
    return CTeam::get(player->GetLeagueRightsTeam(league->GetId()));
}

// Without a rights holder there is nobody to compensate and the answer is no. With one, a salary
// below the lowest bracket costs no picks and passes.
bool CTeam::CanPayOfferSheetCompensation(const CPlayer* player, int32_t salary) const
{
    if (!GetRightsHolder(player))
        return false;
    const PickCounts picks = picksForSalary(contracts::leagueOfTeam(this), salary);
    const int year = firstPickYear();
    // Several picks of one round come from successive drafts. For {2, 1, 1} in 2030 the club must
    // own its first-round picks of 2031 and 2032, and its second and third of 2031.
    const auto ownsNext = [this, year](int round, int count) {
        for (int k = 0; k < count; ++k)
            if (GetPickOwner(year + k, round) != id)
                return false;
        return true;
    };
    return ownsNext(1, picks.first) && ownsNext(2, picks.second) && ownsNext(3, picks.third);
}

bool CTeam::WillMatchOfferSheet(const CPlayer* player, const Contract* offer) const
{
    const CLeague* league = contracts::leagueOfTeam(this);
    if (!player || !offer || !league)
        return false;
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    // The club goes up to a tenth above its own valuation: a player valued at 2,000,000 is matched
    // up to a cap hit of 2,200,000, if the room allows it.
    const int64_t value = int64_t(1.1 * double(player->CalculateSalaryValue(league, this, true, false, false)));
    int64_t room = 0;
    // Under a cap the offers already made are taken off here, because the payroll counts current
    // contracts only.
    if (rules && rules->SalaryCap > 0)
        room = int64_t(GetSalaryCap(true, true)) - CurrentCapPenalty() - GetPayroll(true, true, false) - offeredMoneySum;
    else
        room = GetAvailableMoneyFas(true);  // the offered money is already taken off there
    const int64_t capHit = int64_t(offer->GetCapHit(player, true, false, false, false, false));
    return capHit >= 0 && value >= capHit && room >= capHit;
}

void CTeam::TakeOverOfferSheet(Contract& offer)
{
    CTeam* offering = CTeam::get(offer.TeamId);
    if (!offering) {
        trace(QStringLiteral("match_offer_sheet: contract -> no team"));
        // With the club itself standing in, the subtraction and the addition below cancel out and
        // its sum stays as it was.
        offering = this;
    }
    const int32_t salary = firstSeasonSalary(offer);
    // The offer's share of the offered money moves with it: the sum over both clubs stays.
    offering->offeredMoneySum -= salary;
    offer.OfferSheet = false;
    offer.Status = CONTRACT_STATUS_OFFER;
    offer.TeamId = id;
    offeredMoneySum += salary;
}

void CTeam::match_offer_sheet(CPlayer* player, Contract* offer)
{
    if (!offer)
        return;
    if (!player) {
        trace(QStringLiteral("match_offer_sheet - Player -> NULL "));
        return;
    }
    {
        // Where the sheet is one of his contracts, the lists by contract club move his place to this club instead
        // of being taken again from every player (a sheet kept elsewhere names its clubs as any change does).
        std::optional<ContractClubsKept> kept;
        // Compared by address, not by content: only the very record in his list counts, not an
        // equal copy. The guard ends with this block, before the signing below.
        if (std::any_of(player->Contracts.cbegin(), player->Contracts.cend(),
                        [offer](const Contract& contract) { return &contract == offer; }))
            kept.emplace(*player);
        TakeOverOfferSheet(*offer);
    }
    // Comes after the takeover, so the signing finds this club in the contract and no offer sheet
    // flag.
    player->SignWithTeam(offer, false, false);  // the matched news tells of it
}

void CTeam::PayOfferSheetCompensation(int32_t playerId)
{
    // Cleared before any test, so the flag falls even when no compensation turns out to be due.
    offerSheetReady = false;
    CPlayer* player = CPlayer::get(playerId);
    if (!player) {
        trace(QStringLiteral("PayOfferSheetCompensation - Player -> NULL "));
        return;
    }
    CTeam* former = GetRightsHolder(player);
    if (!former || former == this)
        return;
    const CLeague* league = contracts::leagueOfTeam(this);
    // Brackets go by the average salary of the accepted offer. It must still have offer status
    // when this runs; otherwise the salary counts as 0.
    const Contract* offer = acceptedOffer(*player, id);
    const int32_t salary = offer ? offer->GetAverageSalary(false) : 0;
    const PickCounts picks = picksForSalary(league, salary);
    const int year = firstPickYear();
    // Takes the same years and rounds as CanPayOfferSheetCompensation, but does not ask who owns
    // the picks.
    const auto handOver = [this, former, year](int round, int count) {
        for (int k = 0; k < count; ++k)
            SetPickOwner(year + k, round, int16_t(former->id));
    };
    handOver(1, picks.first);
    handOver(2, picks.second);
    handOver(3, picks.third);
    const QString text = player->GetOfferSheetCompensationText(this);
    if (!needsCompensation(league, salary))
        return;
    // Two separate tests: when people run both clubs, each gets its own message.
    if (IsHumanControlled())
        PostCompensationPaidMessage(player, former, managerOfClub(this), text);
    if (former->IsHumanControlled())
        PostSigningCompensationNews(this, player, managerOfClub(former), text);
}
