// CTeam's contract year: when a club may extend its expiring contracts, the computer's extension of the first
// due player, the renewed offers of a human-run club, and whether the club holds an open offer at all.
#include "ai/trade_offer.h"
#include "foundation/routine_clock.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/text_category_news.h"
#include "world/club_members.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_contract_support.h"
#include "world/players/player_walk_prefetch.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <cmath>

namespace {

// The share of unrestricted players who would still talk about an extension (a percentage).
constexpr int kResignChance = 75;
// A counter that was never set counts as this many rounds.
constexpr int32_t kUnsetNegotiationCounter = 99;

bool isHistorical()
{
    return contracts::gameMode() == 2;
}

// A player is content when happy; an unhappy one only by a draw weighted by his happiness.
bool isContent(const CPlayer& player)
{
    if (player.happiness > 49)
        return true;
    if (player.happiness < 16)
        return false;
    return double(player.happiness) * g_Random.rand() > 14.0;
}

bool inOpenTrade(const CPlayer& player)
{
    for (const TradeOffer* offer : qAsConst(g_TradeOfferList))
        if (offer && offer->status != TRADE_STATUS_CLOSED && offer->ContainsPlayer(player))
            return true;
    return false;
}

// The player's games of the spring (this season's regular-season lines) or of last season.
int gamesForExtension(CPlayer& player, const QDate& today)
{
    const bool goalie = player.Position == POSITION_GOALIE;
    if (today.month() <= 6) {
        if (goalie) {
            player.SumGoalieStats(-1, -1, -1, 1, -1);
            return player.GoalieTotals().GamesPlayed;
        }
        player.SumSkaterStats(-1, -1, -1, 1, -1);
        return player.SkaterTotals().GamesPlayed;
    }
    const int lastYear = contracts::seasonYear() - 1;
    if (goalie) {
        player.SumGoalieSeasonStats(lastYear, -1, -1, GAME_REGULAR_SEASON, -1);
        return player.GoalieTotals().GamesPlayed;
    }
    player.SumSkaterSeasonStats(lastYear, -1, -1, GAME_REGULAR_SEASON, -1);
    return player.SkaterTotals().GamesPlayed;
}

int32_t firstMajorSalary(const Contract& contract)
{
    return std::max<int32_t>(0, contract.GetSalary(0, 0));
}

void reopen(Contract& offer, int32_t counter)
{
    offer.Score = counter;
    offer.RoundsLeft = uint16_t(std::trunc(7.0 + 5.0 * g_Random.rand()));
    offer.Status = CONTRACT_STATUS_OFFER;
}

}  // namespace

QDate CTeam::GetContractExtensionDate(QDate& date) const
{
    const CLeague* league = contracts::leagueOfTeam(this);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    date = QDate();
    if (!league)
        return date;
    const int32_t window = rules ? rules->ExtensionWindow : -12;
    date = window >= 0 ? league->m_FreeAgencyDate.addDays(-window) : league->m_FreeAgencyDate.addMonths(window);
    return date;
}

bool CTeam::HasOpenContractOffer() const
{
    // Asked of most clubs every day, and most have none: that answer is kept until a contract names the club, one of
    // its offers opens or the player list changes. The list walked below grows over a season with the players who
    // held a contract with the club when it was taken.
    const ContractOffersStamp stamp = contractOffersStamp(id);
    if (stamp == noOpenOfferStamp)
        return false;
    if (hasOpenContractOfferInList()) {
        noOpenOfferStamp = ContractOffersStamp();
        return true;
    }
    noOpenOfferStamp = stamp;
    return false;
}

bool CTeam::hasOpenContractOfferInList() const
{
    const ClubPlaces places = playerPlacesWithContractOf(id);
    for (int n = 0; n < places.size(); ++n) {
        walk_prefetch::contractsAhead(places, n);
        const int32_t place = places.at(n);
        const CPlayer* player = g_PlayerList.at(place);
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        for (int i = player->FirstLiveContract(); i < player->Contracts.size(); ++i)
            if (player->Contracts.at(i).TeamId == id && player->Contracts.at(i).Status == CONTRACT_STATUS_OFFER)
                return true;
    }
    return false;
}

void CTeam::KiExtendContracts()
{
    RKV_TIME_ROUTINE("CTeam::KiExtendContracts");
    CLeague* league = contracts::leagueOfTeam(this);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (expiringContracts.isEmpty() || !league || !rules)
        return;
    const QDate today = contracts::today();
    const bool seasonOver = today > league->GetRegularSeasonEnd();

    // The first due player who is not part of an open trade; a list of traded players waits.
    int index = -1;
    for (int i = 0; i < expiringContracts.size(); ++i) {
        const CPlayer* candidate = CPlayer::get(expiringContracts.at(i));
        if (!candidate || !inOpenTrade(*candidate)) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    CPlayer* player = CPlayer::get(expiringContracts.takeAt(index));
    if (!player)
        return;
    // Once the regular season is over, the league hears of a good player still under contract with the club whose
    // contract runs out without an extension (a player who has left the club is no longer its news).
    const auto keyContractNews = [&]() {
        if (seasonOver && !isHistorical() && player->GetPerceivedAbility(this, league) > 7.0)
            PostKeyContractNews(player, this);
    };
    // A player who has left the club, or whose next contract is signed already (one traded here with it), is not
    // offered another: a second next contract would stand beside the one he signed.
    if (player->FranchiseId != id || player->GetContract(true, false))
        return;
    const uint16_t length = GetMaxContractLength(player, true, true);
    if (player->retired || length == 0)
        return;
    const Contract* current = player->GetContract(false, false);
    if (!current || current->TeamId != id)
        return;
    if (player->UnrestrictedAtEnd && !isHistorical() && !isContent(*player)) {
        keyContractNews();
        return;
    }
    int r = int(g_Random.rand() * 100.0);
    switch (player->SecondRole) {
    case 1: r -= 20; break;
    case 2:
    case 4: r -= 15; break;
    case 6:
    case 8: r += 15; break;
    default: break;
    }
    if (player->UnrestrictedAtEnd && !isHistorical() && r >= kResignChance) {
        keyContractNews();
        return;
    }
    const int age = player->GetAge();
    const bool weak = age >= 24   ? player->GetPerceivedAbility(this, nullptr) < 7.0
                      : age >= 21 ? player->GetPerceivedPotential(this, nullptr) < 7.0
                                  : false;
    const double games = rules->GetGamesPerTeam();
    const bool spring = today.month() <= 6;
    const bool goalie = player->Position == POSITION_GOALIE;
    const double share = spring ? (goalie ? 0.1 : 0.2) : (goalie ? 0.15 : 0.3);
    const bool littlePlay = gamesForExtension(*player, today) <= games * share;
    if (weak && littlePlay) {
        keyContractNews();
        return;
    }
    if (league->m_iLeagueType != LEAGUE_SENIOR) {
        // Junior and college clubs extend at a fixed salary for the longest length they may give.
        player->SetNewContractOfferIni(id);
        Contract& next = player->Contracts.last();
        const int32_t salary = league->m_iLeagueType == LEAGUE_MAJOR_JUNIOR ||
                                       league->m_iLeagueType == LEAGUE_EUROPEAN_JUNIOR
                                   ? 3000
                                   : 1000;
        for (int season = 0; season < length && season < Contract::kSlotCount; ++season) {
            next.SetSalary(season, 0, salary);
            next.SetSalary(season, 1, salary);
        }
        next.Status = CONTRACT_STATUS_NEXT;
        next.CreatedDate = today;
        return;
    }
    KiExtendContract(player);
}

void CTeam::ReopenExpiringOffers()
{
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired || player->FranchiseId != id)
            continue;
        const Contract* current = player->GetContract(false, false);
        if (!current || current->GetYearsLeft() != 1 || player->GetContract(true, false))
            continue;
        for (Contract& offer : player->Contracts) {
            if (offer.TeamId != id || offer.OfferSheet)
                continue;
            const bool declined = offer.Status == CONTRACT_STATUS_DECLINED;
            const bool lapsed = offer.Status == CONTRACT_STATUS_OFFER && offer.RoundsLeft == 0;
            if (!declined && !lapsed)
                continue;
            if (offer.Demand > 0) {
                // A lapsed offer still holds its money in the open offers; a declined one gave it back.
                if (declined)
                    offeredMoneySum += firstMajorSalary(offer);
                const Contract* ownCurrent = player->GetContract(false, false);
                const int32_t counter =
                    ownCurrent && ownCurrent->Score >= 0 ? ownCurrent->Score : kUnsetNegotiationCounter;
                reopen(offer, counter);
                PostAutoContractMessage(player, this);
            }
            break;
        }
    }
}

void CTeam::ReopenRejectedOffers()
{
    const CLeague* league = contracts::leagueOfTeam(this);
    if (!league)
        return;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired || player->FranchiseId != -1)
            continue;
        const int32_t rights = player->GetLeagueRightsTeam(league->m_iId);
        if (rights != -1 && rights != id)
            continue;
        Contract* offer = GetRejectedOffer(player);
        if (!offer || !CTeam::get(offer->TeamId) || !CTeam::get(offer->TeamId)->IsAiControlled(2) ||
            offer->Demand <= 0)
            continue;
        // Each open offer is counted once in the money in open offers: a lapsed one never gave its share back.
        const bool declined = offer->Status == CONTRACT_STATUS_DECLINED;
        reopen(*offer, (offer->Score >= 0 ? offer->Score : kUnsetNegotiationCounter) + 1);
        offer->NewProposal = false;
        offer->ScreenFlag = false;
        if (declined)
            offeredMoneySum += firstMajorSalary(*offer);
        PostAutoContractMessage(player, this);
    }
}
