// CTeam's contract extensions: the computer prices and shapes a player's next contract and signs it at once,
// tenders a restricted player a qualifying offer, or gives up on him; and the two counts its budget reads.
#include "database/database.h"
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "news/storyline.h"
#include "news/text_category_news.h"
#include "world/club_members.h"
#include "world/players/contract.h"
#include "world/players/player_contract_support.h"
#include "world/teams/team_money.h"
#include "world/teams/team_offer_support.h"

#include <algorithm>
#include <cmath>

namespace {

// Settles one player's next contract in a single pass. KiExtendContract has the player open a
// draft contract with his demands, works out a length, a salary and the most the club will pay,
// and then takes one of three ways: sign at his price, tender what the budget allows, or remove
// the draft. The budget leans on the two counts at the end, CountExtensions for contracts already
// agreed and GetOpenOfferCapHits for offers still out, so changing what either counts changes who
// gets extended.
constexpr int32_t kLastingModifier = 9999;
constexpr uint16_t kEventSigned = 17;
constexpr int32_t kStorylineExtension = 44;
constexpr int32_t kDisappointment = -15;

// The promised team roles the length rules name (the others keep the wished length).
enum TeamRole : uint16_t { kKeyPlayer = 0, kCorePlayer = 1, kNormalPlayer = 2, kBackupPlayer = 3 };

// The extension's length before the random adjustment (ages are exact).
int extensionLength(uint16_t role, int age, int asked, int d)
{
    // A positive league default replaces the player's wish altogether. With a default of 3, a key
    // player gets 4 years at 28, 3 at 33 and 2 at 37. The result can fall to zero or below for a
    // short default, which the caller lifts back to 1.
    if (d > 0) {
        switch (role) {
        case kKeyPlayer: return age >= 37 ? d - 1 : (age < 30 ? d + 1 : d);
        case kCorePlayer: return age >= 36 ? d - 1 : (age < 30 ? d + 1 : d);
        case kNormalPlayer: return age >= 36 ? d - 2 : (age >= 32 ? d - 1 : d);
        case kBackupPlayer: return age > 30 ? 1 : d;
        default: return d;
        }
    }
    // Without a league default the wish stands, trimmed for age: a key player asking for 5 years
    // gets 4 at 34 and 3 at 38, while one of 25 asking for 2 gets 3.
    const int a = asked;
    switch (role) {
    case kKeyPlayer:
    case kCorePlayer: {
        const int oldest = role == kKeyPlayer ? 37 : 36;
        const int older = role == kKeyPlayer ? 33 : 32;
        if (age >= oldest && a >= 4)
            return 3;
        if (age >= older && a >= 5)
            return 4;
        if (age < 30 && a < 3)
            return a + 1;
        return a;
    }
    case kNormalPlayer:
        if (age >= 36 && a >= 3)
            return 2;
        if (age >= 32 && a >= 4)
            return 3;
        if (age >= 29 && a >= 5)
            return 4;
        return a;
    case kBackupPlayer: return age > 30 && a > 1 ? 1 : a;
    default: return a;
    }
}

int32_t truncated(double value)
{
    // The clamp must come before the cast, since converting a double outside the int32 range is
    // undefined.
    return int32_t(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

}  // namespace

void CTeam::KiExtendContract(CPlayer* player)
{
    CLeague* league = contracts::leagueOfTeam(this);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!player || !league || !rules) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("KiExtendContract - Player -> NULL "));
        return;
    }
    // The size before the call is the only sign of whether a draft contract was added, as the
    // call's result is not read.
    const int before = player->Contracts.size();
    player->SetNewContractOfferIni(id);
    if (player->Contracts.size() <= before || player->Contracts.last().Status == CONTRACT_STATUS_DECLINED)
        return;
    // An index is kept rather than a reference because it stays valid if the list of contracts is
    // moved in memory by the calls that follow.
    const int index = player->Contracts.size() - 1;

    const uint16_t role = GetPromisedTeamRole(player->id);
    const int32_t terminationLeague = offers::terminationLeagueFor(*player, *this);
    // This ceiling holds whatever the cap says. Each clause he wants but his role does not earn
    // raises it by 15 percent to make up for the refusal: from 900,000 to about 1,035,000 for one
    // and about 1,190,000 for both.
    double limit = std::trunc(0.9 * GetAvailableMoneyExtensions());
    bool noTrade = false;
    bool noMovement = false;
    if (player->Contracts.at(index).WantsNoTradeClause) {
        noTrade = offers::grantsClauseByTeamRole(role);
        if (!noTrade)
            limit = std::trunc(limit * 1.15);
    }
    if (player->Contracts.at(index).WantsNoMovementClause) {
        noMovement = offers::grantsClauseByTeamRole(role);
        if (!noMovement)
            limit = std::trunc(limit * 1.15);
    }
    int64_t asked = std::max(player->Contracts.at(index).Demand, rules->MinimumSalary);

    int length = extensionLength(role, player->GetAge(), player->Contracts.at(index).DemandedYears,
                                 contracts::defaultContractLength(*league));
    // Draws from 35 to 60 leave the length alone. The club's maximum is applied after the draw so
    // that a lucky year cannot exceed it, and the floor of 1 comes after that.
    const int percentage = offers::percentDraw();
    if (percentage < 35)
        ++length;
    else if (percentage > 60 && length > 1)
        --length;
    length = std::min<int>(length, GetMaxContractLength(player, true, true));
    length = std::max(length, 1);
    const bool minorOption = offers::grantsMinorOption(*player, *league, *rules, *this);

    double budget = 0;
    // Under a cap, 65 million say, with 12 million free next season and 1 million in open offers,
    // the budget is the lower of 10.8 - 1 = 9.8 and 65 / 6.5 = 10 million. Open offers can push it
    // below zero, which ends in giving up on him.
    if (rules->SalaryCap <= 0) {
        budget = std::trunc(0.8 * GetAvailableMoneyExtensions());
    } else {
        const double cap = rules->SalaryCap;
        const double seen = player->GetPerceivedAbility(this, nullptr);
        const double nextSpace = GetSalaryCapSpareNext(false);
        // Only a player who can leave freely or has little potential is dropped for lack of cap
        // space. A restricted player with potential still gets a budget, however little space is
        // left.
        const bool givesUp = player->UnrestrictedAtEnd || player->GetPerceivedPotential(this, nullptr) < 8.5;
        if (givesUp && seen < 7.0 && nextSpace < 0.15 * cap && CountExtensions() >= 3)
            budget = 0;
        else if (givesUp && nextSpace < 0.075 * cap && seen < 8.5)
            budget = 0;
        else
            budget = std::min(0.9 * nextSpace - GetOpenOfferCapHits(), cap / 6.5);
    }
    budget = std::min(budget, limit);

    const bool twoWay = player->AcceptsTwoWay;
    int32_t minor = 0;
    if (twoWay) {
        // Minor pay is a whole percentage of the demand: a draw of 0.5 gives int(11.5) = 11, so
        // 800,000 asked makes 88,000.
        minor = int32_t(int(10 + 3 * offers::unitDraw()) * (asked / 100));
        length = std::min(length, 3);
    }
    // The seasons must fit the slots left after the contract's current season, so this limit comes
    // after the other changes to the length.
    length = std::min(length, Contract::kSlotCount - int(player->Contracts.at(index).CurrentSeason));
    const int32_t major = roundMoney(int32_t(asked), true);
    if (!twoWay)
        minor = major;
    budget = std::min(budget, 1.2 * league->m_iSalaryAnchors[kHighSalaryAnchor]);
    LimitOfferByTopSalaries(budget, player);

    // The reference is taken only now, past the calls that price the contract, and must not be
    // used once RemoveLastContract has run.
    Contract& offer = player->Contracts[index];
    // Both the signed contract and the tender get their common terms here. OwnOrganisation also
    // keeps a tender out of GetOpenOfferCapHits, which skips such offers.
    const auto shape = [&](uint16_t status, int32_t ceiling) {
        offer.Status = status;
        offer.Type = CONTRACT_TYPE_STANDARD;
        offer.EntryLevelValue = ceiling;
        offer.TeamStanding = role;
        offer.TerminationLeague = terminationLeague;
        offer.NoTradeClause = noTrade;
        offer.NoMovementClause = noMovement;
        offer.TwoWayOffered = minorOption;
        offer.DaysUntilAnswer = 0;
        offer.OwnOrganisation = true;
        if (twoWay)
            offer.TwoWay = true;
    };

    // The price must lie strictly below the budget. He is then paid his demand, and the budget
    // serves only as the upper bound when the salary is spread over the seasons.
    if (major < budget) {
        offers::fillSeasons(offer, length, major, minor);
        offers::applySalaryStructure(offer, length, major, int64_t(budget), !twoWay, *rules);
        shape(CONTRACT_STATUS_NEXT, major);
        offer.LastResponse = false;
        offer.ResponseFlag = true;
        offer.NewProposal = false;
        // The signed next contract carries today's date: the date of his last extension.
        offer.CreatedDate = contracts::today();
        if (player->GetPerceivedAbility(nullptr, nullptr) > 8.5)
            PostContractSignedNews(player, this, league, &offer);
        if (offer.NoTradeClause || offer.NoMovementClause)
            offer.BuildNoTradeList(*player);
        player->AddHappinessModifier(kEventSigned, kLastingModifier);
        player->AwaitingAnswer = false;
        player->AddTransaction(TRANSACTION_EXTENSION, player->id, -1, id, QObject::tr("Extension Signed"), -1);
        if (g_DATABASE)
            g_DATABASE->TriggerStorylineEvent(kStorylineExtension,
                                              {{league, SOT_LEAGUE}, {this, SOT_TEAM}, {player, SOT_PLAYER}});
        return;
    }

    const int32_t tender = truncated(budget);
    // A tender of nothing keeps no rights worth keeping: the club gives up on him instead.
    if (!player->UnrestrictedAtEnd && tender > 0 && player->GetQualifyingOffer(league) <= budget) {
        length = std::max(length, offers::qualifyingOfferLength(*rules));
        offers::fillSeasons(offer, length, tender, std::min(minor, tender));
        // The tendered money is booked at once, because the player has yet to answer and the club
        // must not spend it twice.
        offeredMoneySum += tender;
        shape(CONTRACT_STATUS_OFFER, tender);
        offer.LastResponse = true;
        offer.ResponseFlag = true;
        offer.NewProposal = true;
        player->AwaitingAnswer = true;
        PostQualifyingOfferNews(player, this);
        return;
    }
    // The draft contract added at the start has to go, or he would keep an unfinished contract on
    // his list.
    player->RemoveLastContract();
    player->AdjustHappiness(kDisappointment);
}

uint16_t CTeam::CountExtensions() const
{
    uint16_t count = 0;
    for (const CPlayer* player : franchiseRoster)
        if (player && player->GetContract(true, false))
            ++count;
    // Only players on the franchise roster are looked at, and each counts once, whatever the
    // length or salary of his next contract.
    return count;
}

int32_t CTeam::GetOpenOfferCapHits() const
{
    const CLeague* league = contracts::leagueOfTeam(this);
    if (!league || league->m_nSeasonPhase == SEASON_REGULAR)
        return 0;
    // The list by contract keeps list order, so the sum adds up as it always did.
    double sum = 0;
    for (const int32_t place : playerPlacesWithContractOf(id)) {
        const CPlayer* player = g_PlayerList.at(place);
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        // A player can hold several offers from the club, and each one adds to the sum. Offers
        // without ResponseFlag, and those to the club's own players, are left out.
        for (int i = player->FirstLiveContract(); i < player->Contracts.size(); ++i) {
            const Contract& contract = player->Contracts.at(i);
            if (contract.Status == CONTRACT_STATUS_OFFER && contract.TeamId == id && contract.ResponseFlag &&
                !contract.OwnOrganisation)
                sum += contract.GetCapHit(player, true, false, false, false, true);
        }
    }
    // Adding up in double and cutting once at the end keeps a large total from overflowing int32.
    return truncated(sum);
}
