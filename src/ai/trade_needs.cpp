// The fifteen trade needs of the computer clubs and the trade proposals to human managers: each handler looks
// for a club with the need and a partner that can fill it, and hands the exchange to makeComputerTrade.
#include "ai/trade_planner.h"
#include "foundation/routine_clock.h"

#include "ai/trade_offer.h"
#include "ai/trade_support.h"
#include "database/database.h"
#include "news/trade_news.h"
#include "world/club_members.h"
#include "world/orders/player_ranking_orders.h"

#include <algorithm>
#include <functional>

using namespace trade_ai;

namespace {

// Both limits are inclusive: an event exactly 14 days ahead is inside the horizon, one 15 days
// ahead is not.
constexpr int kDraftPickHorizonDays = 14;

// Passes no observing club, so an order built on this figure does not change with the club that is
// looking. Use it for ordering rosters; the bars in the needs compare abilitySeenBy instead.
double trueAbility(const CPlayer* player)
{
    return player->GetPerceivedAbility(nullptr, nullptr);
}

// Keeps the same signature as trueAbility, because sortedRoster takes either one as a plain
// function pointer.
double truePotential(const CPlayer* player)
{
    return player->GetPerceivedPotential(nullptr, nullptr);
}

// Two clubs may rate the same player differently, so the club passed matters: the surplus tests
// ask for the partner's view of its own men, the target searches for the proposer's view of what
// it would get.
double abilitySeenBy(const CPlayer* player, const CTeam* team)
{
    return player->GetPerceivedAbility(team, nullptr);
}

// The roster ordered by a true value, ties by last name.
QList<CPlayer*> sortedRoster(const CTeam& team, double (*value)(const CPlayer*), bool bestFirst)
{
    QList<CPlayer*> roster;
    for (CPlayer* player : team.franchiseRoster)
        if (player) {
            // sortValue is a scratch field on the shared player object. A second call for the same
            // roster overwrites it, so after two calls only the order of the first list still
            // holds, not the values in its players.
            player->sortValue = value(player);
            roster.append(player);
        }
    std::stable_sort(roster.begin(), roster.end(), bestFirst ? LessBySortValueDesc : LessBySortValueAsc);
    return roster;
}

// Keeps a player out of two open deals at once. Null gives false, but the position tests
// dereference their argument, so a caller with a raw roster must check for null before those.
bool available(const CPlayer* player)
{
    return player && !player->HasTryoutContract() && !player->IsInOpenTradeOffer();
}

// A null league counts as not junior, so this test cannot stand in for a null check; the needs
// test the pointer themselves.
bool isJuniorLeague(const CLeague* league)
{
    return league && league->m_iLeagueType != -1;
}

// Every club that can add a contract may propose and be asked; the others neither.
void markByContractRoom(const QList<CTeam*>& teams)
{
    RKV_TIME_ROUTINE("trade turn: clubs by contract room");
    for (CTeam* team : teams) {
        // The two marks live on the shared club objects and are rewritten for each club here, so
        // nothing an earlier search closed carries over into the next one.
        const bool room = team->HasContractRoom(1, true);
        team->proposerOpen = room ? 1 : 0;
        team->partnerClosed = room ? 0 : 1;
    }
}

bool isProtected(const CPlayer& player, const CTeam& proposer)
{
    // The contract may be null, in which case its clauses and type are skipped. The test on
    // FranchiseId keeps a negative club id from matching a favourite team. The disliked team is
    // compared with the proposer, so the same player can be protected from one club and not from
    // another.
    const Contract* contract = player.GetContract(false, false);
    return player.RosterStatus == 1 ||
           (player.FranchiseId >= 0 &&
            (player.FranchiseId == player.GetFavouriteTeam() || player.FranchiseId == player.GetFavouriteTeam2())) ||
           player.GetDislikedTeam() == proposer.id ||
           (contract && (contract->NoTradeClause || contract->NoMovementClause ||
                         contract->Type == CONTRACT_TYPE_ENTRY_LEVEL)) ||
           joinedLately(player) || player.TradedThisSeason || player.IsUntouchableProspect();
}

// A protected player is still taken on a draw of 0.9 or more.
bool passesProtection(const CPlayer& player, const CTeam& proposer)
{
    // The draw is made only for a protected player, and anew on each call. Asking twice about one
    // player can therefore give two answers and would change his chance, so a deal should ask
    // once.
    return !isProtected(player, proposer) || uniform() >= 0.9;
}

using PositionTest = std::function<bool(const CPlayer*)>;

// The paying club's prospect for a weak receiving club: never one of its two best prospects.
CPlayer* prospectPayment(const CTeam& paying, const CTeam& receiving, const CLeague* league, double threshold,
                         const PositionTest& playsNeed, bool injuryAndJoiningTests)
{
    RKV_TIME_ROUTINE("trade turn: prospect payment");
    // The start values are sentinels. With fewer than two players through the filters, second
    // stays at -1.0 and the closing test fails, so a club with a single usable prospect pays
    // nothing.
    CPlayer* candidate = nullptr;
    double lowest = 99.0;
    double highest = -1.0;
    double second = -1.0;
    // Only a player whose rights in the league the paying club holds can be paid: the list by rights holder and
    // league holds all of them, in list order, without the rights it holds in other leagues, which pile up.
    for (const int32_t place : playerPlacesWithRightsOf(paying.id, league->GetId())) {
        CPlayer* x = g_PlayerList.at(place);
        if (!x || x->retired || x->GetLeagueRightsTeam(league->GetId()) != paying.id)
            continue;
        // A player of the kind being sought is no payment, since giving him up would reopen the
        // hole the deal is meant to fill.
        if (x->GetAge() >= 25 || x->HasTryoutContract() || x->IsInOpenTradeOffer() || playsNeed(x))
            continue;
        if (isJuniorLeague(league) && x->Position == 0)
            continue;
        if (!receiving.IsEligiblePlayer(x, true, false))
            continue;
        // The needs run through runNeed set this flag; the trading block search does not, so there
        // an injured or newly joined prospect can still be the payment.
        if (injuryAndJoiningTests && (x->InjuryDaysLeft >= 20 || joinedLately(*x)))
            continue;
        // In a junior league the paying club may hold rights to someone who plays elsewhere. He is
        // passed over as soon as one of his rights entries belongs to a club in a league of a
        // higher level.
        if (isJuniorLeague(league) && x->FranchiseId != paying.id) {
            bool strongerRights = false;
            for (const LeagueRightsEntry& entry : x->LeagueRights) {
                const CTeam* holder = clubAt(entry.TeamId);
                const CLeague* other = leagueOf(holder);
                strongerRights = strongerRights || (other && other->m_dLevel > league->m_dLevel);
            }
            if (strongerRights)
                continue;
        }
        // Ranks the two best among the players that passed the filters above, not among all the
        // club's prospects. A value equal to the highest goes into second.
        const double p = x->GetPerceivedPotential(&paying, nullptr);
        if (p > highest) {
            second = highest;
            highest = p;
        } else if (p > second) {
            second = p;
        }
        // Looks for the cheapest prospect that still beats the threshold; of equal ones the first
        // in list order stays.
        if (p > threshold && p < lowest) {
            lowest = p;
            candidate = x;
        }
    }
    // The strict comparison is what spares the two best. With potentials 8.0, 7.0 and 6.2 and a
    // threshold of 5.5, lowest is 6.2 and second 7.0, so the 6.2 man is paid. With only 8.0 and
    // 7.0, lowest equals second and the result is null.
    return candidate && lowest < second ? candidate : nullptr;
}

// A roster player of the paying club for a middle or strong receiving club: not among its three best
// prospects nor its `keep` best players.
CPlayer* rosterPayment(const CTeam& paying, const CTeam& receiving, const CLeague* league, double threshold, int keep,
                       const PositionTest& playsNeed, bool injuryTest, bool juniorGoalieRule)
{
    RKV_TIME_ROUTINE("trade turn: roster payment");
    // The potential order must be copied out before the ability sort, which reuses sortValue on
    // the same players.
    const QList<CPlayer*> byPotential = sortedRoster(paying, truePotential, true);
    const QList<CPlayer*> bestProspects = byPotential.mid(0, 3);
    const QList<CPlayer*> byAbility = sortedRoster(paying, trueAbility, false);
    // The list runs from weakest to strongest, so stopping `keep` places before its end shields
    // the best players. With 23 players and keep 3, places 0 to 19 are looked at; with keep as
    // large as the roster or larger, none are and the result is null.
    for (int i = 0; i < byAbility.size() - keep; ++i) {
        CPlayer* y = byAbility.at(i);
        if (bestProspects.contains(y) || playsNeed(y))
            continue;
        if (juniorGoalieRule && isJuniorLeague(league) && y->Position == 0)
            continue;
        // The order comes from the true ability but the threshold is held against the paying
        // club's own view. The first man to pass is thus the weakest in true terms, not
        // necessarily in the club's eyes.
        if (abilitySeenBy(y, &paying) <= threshold || !available(y) || !receiving.IsEligiblePlayer(y, true, false))
            continue;
        if ((injuryTest && y->InjuryDaysLeft >= 20) || joinedLately(*y))
            continue;
        return y;
    }
    return nullptr;
}

// The common shape of the goalie, defence and forward needs.
struct NeedShape
{
    // The callbacks must be set before runNeed is called, as calling an empty std::function
    // throws.
    std::function<bool(const CTeam& proposer)> needs;
    std::function<bool(const CTeam& partner, const CTeam& proposer)> surplus;
    std::function<CPlayer*(const CTeam& partner, const CTeam& proposer)> target;
    PositionTest playsNeed;
    // This and the two flags below have no default, so each need must set them. They only reach
    // rosterPayment; a weak partner is paid through prospectPayment, which does not use them.
    int keep;
    bool juniorGoalieRule;
    bool paymentInjuryTest;
    // Set it when target draws for protection itself; otherwise runNeed would draw a second time
    // for the same player.
    bool targetChecksProtection = false;  // the target search applies the protection rule itself
};

bool runNeed(QList<CTeam*>& teams, CLeague* league, const NeedShape& shape)
{
    // Done once per call, not per proposer: a partner closed during one proposer's search stays
    // closed for the proposers drawn after it.
    markByContractRoom(teams);
    for (;;) {
        CTeam* proposer = pickRandomProposerTeam(teams, false);
        if (!proposer)
            return false;
        if (!shape.needs(*proposer)) {
            // Each dead end closes a club before the next draw. A new exit from these loops must
            // do the same, or the same club could be drawn again and the search might not end.
            proposer->proposerOpen = 0;
            continue;
        }
        for (;;) {
            CTeam* partner = pickRandomTradePartner(teams, proposer);
            if (!partner) {
                proposer->proposerOpen = 0;
                break;
            }
            // The surplus is asked first, so a partner that cannot spare anyone never has its
            // roster searched for a target.
            CPlayer* target = shape.surplus(*partner, *proposer) ? shape.target(*partner, *proposer) : nullptr;
            if (!target || (!shape.targetChecksProtection && !passesProtection(*target, *proposer))) {
                partner->partnerClosed = 1;
                continue;
            }
            // What the partner wants back depends on its tier. If the proposer sees the target at
            // 8.0, a weak partner (tier 0) takes a prospect with potential above 8.0, while
            // another takes a roster player with ability above 8.25.
            const double threshold = abilitySeenBy(target, proposer);
            CPlayer* payment =
                partner->competitiveTier == 0
                    ? prospectPayment(*proposer, *partner, league, threshold, shape.playsNeed, true)
                    : rosterPayment(*proposer, *partner, league, threshold + 0.25, shape.keep, shape.playsNeed,
                                    shape.paymentInjuryTest, shape.juniorGoalieRule);
            if (!payment) {
                partner->partnerClosed = 1;
                continue;
            }
            // The first player goes to the proposer and the second to the partner. TradeBlockTrade
            // keeps the same order with its own roles.
            makeComputerTrade(target, payment, proposer, partner, league);
            return true;
        }
    }
}

// The lowest-rated (proposer's view) of the partner's players that a test accepts, above a floor; with
// laterEqualWins a later player of equal value replaces the held one.
CPlayer* lowestAbove(const QList<CPlayer*>& players, const CTeam& proposer, double floor,
                     const std::function<bool(const CPlayer*)>& accepts, bool laterEqualWins = false)
{
    CPlayer* chosen = nullptr;
    double chosenValue = 0.0;
    for (CPlayer* player : players) {
        // The list may hold null entries and the rating comes after this test, so a test passed in
        // must reject null itself.
        if (!accepts(player))
            continue;
        const double value = abilitySeenBy(player, &proposer);
        if (value <= floor)
            continue;
        // By default the first of several equal players is kept, which makes the result depend on
        // roster order.
        if (!chosen || value < chosenValue || (laterEqualWins && value == chosenValue)) {
            chosen = player;
            chosenValue = value;
        }
    }
    return chosen;
}

int countCapable(const CTeam& team, const std::function<bool(const CPlayer*)>& ofKind, double above)
{
    // Counts strictly above the bar and in the club's own view, so a player rated exactly at the
    // bar does not count towards depth.
    int count = 0;
    // The rating is asked before the open offers (a walk of every offer): all four tests only read, so the
    // count is the same in either order, and most players fail the rating.
    for (const CPlayer* player : team.franchiseRoster)
        if (player && ofKind(player) && abilitySeenBy(player, &team) > above && available(player))
            ++count;
    return count;
}

bool isDefenceman(const CPlayer* player)
{
    // Compares the listed position, whereas the forward needs go by GetBestPosition.
    return player->Position == 1 || player->Position == 2;
}

QList<CPlayer*> firstAvailable(const CTeam& team, const std::function<bool(const CPlayer*)>& ofKind, int n)
{
    // Picks the best by true ability, which may differ from the club's own order. The result can
    // be shorter than n, so callers check its size before indexing.
    QList<CPlayer*> found;
    for (CPlayer* player : sortedRoster(team, trueAbility, true))
        if (found.size() < n && ofKind(player) && available(player))
            found.append(player);
    return found;
}

}  // namespace

bool TradeDayPlanner::TradeForGoodGoalie(CLeague* league)
{
    // Junior leagues leave here, so the junior goalie rule set below changes nothing for this
    // need.
    if (!league || isJuniorLeague(league))
        return false;
    NeedShape shape;
    shape.needs = [](const CTeam& proposer) {
        const CPlayer* best = proposer.GetBestGoalie();
        // A club with no goalie at all, or whose best is in an open offer, reports no need.
        if (!best || best->IsInOpenTradeOffer())
            return false;
        // Strong clubs ask for more: a best goalie seen at 7.2 is a need for a club of tier 2 but
        // not for one of the other tiers.
        return abilitySeenBy(best, &proposer) < (proposer.competitiveTier == 2 ? 7.5 : 7.0);
    };
    shape.surplus = [](const CTeam& partner, const CTeam&) {
        // Two goalies above the bar are required so that one is left after the deal, as a goalie
        // is not accepted as payment.
        const QList<CPlayer*> goalies = firstAvailable(partner, [](const CPlayer* p) { return p->Position == 0; }, 2);
        return goalies.size() == 2 && abilitySeenBy(goalies.at(0), &partner) > 7.5 &&
               abilitySeenBy(goalies.at(1), &partner) > 7.5;
    };
    shape.target = [](const CTeam& partner, const CTeam& proposer) {
        // Takes the least good goalie who still clears 7.5 in the proposer's eyes, so the partner
        // tends to keep its better one.
        return lowestAbove(partner.franchiseRoster, proposer, 7.5, [&proposer](const CPlayer* p) {
            return p && p->Position == 0 && available(p) && proposer.IsEligiblePlayer(p, true, false) &&
                   p->InjuryDaysLeft < 20;
        });
    };
    shape.playsNeed = [](const CPlayer* p) { return p->Position == 0; };
    shape.keep = 3;
    shape.juniorGoalieRule = true;
    shape.paymentInjuryTest = true;
    return runNeed(teams, league, shape);
}

bool TradeDayPlanner::TradeForBackupGoalie(CLeague* league)
{
    if (!league || isJuniorLeague(league))
        return false;
    NeedShape shape;
    shape.needs = [](const CTeam& proposer) {
        const CPlayer* second = proposer.GetSecondBestGoalie();
        return second && !second->IsInOpenTradeOffer() && abilitySeenBy(second, &proposer) < 6.0;
    };
    shape.surplus = [](const CTeam& partner, const CTeam& proposer) {
        const CPlayer* second = proposer.GetSecondBestGoalie();
        // The bar moves with the proposer's own backup: if he is seen at 5.4, each of the
        // partner's three best available goalies must be above 5.9 in the partner's view.
        const double bar = (second ? abilitySeenBy(second, &proposer) : 0.0) + 0.5;
        const QList<CPlayer*> goalies = firstAvailable(partner, [](const CPlayer* p) { return p->Position == 0; }, 3);
        if (goalies.size() < 3)
            return false;
        for (const CPlayer* goalie : goalies)
            if (abilitySeenBy(goalie, &partner) <= bar)
                return false;
        return true;
    };
    shape.target = [](const CTeam& partner, const CTeam& proposer) {
        CPlayer* chosen = nullptr;
        double chosenValue = 0.0;
        for (CPlayer* p : partner.franchiseRoster) {
            if (!p || p->Position != 0 || !available(p) || p->InjuryDaysLeft >= 20)
                continue;
            const double value = abilitySeenBy(p, &proposer);
            // Both ends of the range are included. The upper end keeps this need from taking a
            // starter; of equal goalies the later one in the roster wins.
            if (value >= 6.0 && value <= 7.0 && (!chosen || value <= chosenValue)) {
                chosen = p;
                chosenValue = value;
            }
        }
        return chosen;
    };
    shape.playsNeed = [](const CPlayer* p) { return p->Position == 0; };
    // A backup is worth less than a starter, so the ten best players are shielded here instead of
    // three.
    shape.keep = 10;
    shape.juniorGoalieRule = true;
    shape.paymentInjuryTest = false;
    return runNeed(teams, league, shape);
}

bool TradeDayPlanner::TradeForGoodDefenceman(CLeague* league)
{
    if (!league)
        return false;
    NeedShape shape;
    shape.needs = [](const CTeam& proposer) {
        const CPlayer* second = proposer.GetNthBestDefenceman(2);
        return second && !second->IsInOpenTradeOffer() && abilitySeenBy(second, &proposer) < 7.5;
    };
    shape.surplus = [](const CTeam& partner, const CTeam&) {
        const QList<CPlayer*> best = firstAvailable(partner, isDefenceman, 2);
        if (best.size() == 2 && abilitySeenBy(best.at(0), &partner) > 7.25 && abilitySeenBy(best.at(1), &partner) > 7.25)
            return true;
        // A second way in for a weak club: one defenceman above 8.0 is enough if he is at least
        // 31, even when nobody good stands behind him.
        return partner.competitiveTier == 0 && !best.isEmpty() && abilitySeenBy(best.first(), &partner) > 8.0 &&
               best.first()->GetAge() > 30;
    };
    // The return type is spelled out because the lambda returns both a CPlayer* and nullptr, which
    // cannot be deduced to one type.
    shape.target = [](const CTeam& partner, const CTeam& proposer) -> CPlayer* {
        QList<CPlayer*> candidates;
        for (CPlayer* p : sortedRoster(partner, trueAbility, true))
            if (isDefenceman(p) && available(p) && proposer.IsEligiblePlayer(p, true, false) && p->InjuryDaysLeft < 20 &&
                abilitySeenBy(p, &proposer) > 8.0)
                candidates.append(p);
        // Turns the order round to cheapest first. The sort is stable, so equal players keep the
        // order sortedRoster gave them.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const CPlayer* a, const CPlayer* b) { return trueAbility(a) < trueAbility(b); });
        // Each candidate gets his own protection draw, so a refused one leads on to the next
        // better defenceman instead of closing the partner.
        for (CPlayer* p : candidates)
            if (passesProtection(*p, proposer))
                return p;
        return nullptr;
    };
    shape.playsNeed = isDefenceman;
    shape.keep = 3;
    shape.juniorGoalieRule = false;
    shape.paymentInjuryTest = true;
    shape.targetChecksProtection = true;
    return runNeed(teams, league, shape);
}

bool TradeDayPlanner::TradeForDepthDefenceman(CLeague* league)
{
    if (!league)
        return false;
    NeedShape shape;
    shape.needs = [](const CTeam& proposer) { return countCapable(proposer, isDefenceman, 6.5) < 5; };
    // The gap between fewer than 5 and at least 7 keeps the partner out of need: it drops from 7
    // to 6, and the payment is never a defenceman.
    shape.surplus = [](const CTeam& partner, const CTeam&) { return countCapable(partner, isDefenceman, 6.5) >= 7; };
    shape.target = [](const CTeam& partner, const CTeam& proposer) {
        return lowestAbove(partner.franchiseRoster, proposer, 6.5, [&proposer](const CPlayer* p) {
            return p && isDefenceman(p) && available(p) && p->InjuryDaysLeft < 20 && proposer.IsEligiblePlayer(p, true, false);
        });
    };
    shape.playsNeed = isDefenceman;
    shape.keep = 10;
    shape.juniorGoalieRule = true;
    shape.paymentInjuryTest = true;
    return runNeed(teams, league, shape);
}

bool TradeDayPlanner::TradeForGoodForward(CLeague* league, int position)
{
    if (!league)
        return false;
    // Captures the position by value, because copies of this test are stored in the shape's
    // callbacks.
    auto atPosition = [position](const CPlayer* p) { return p->GetBestPosition() == position; };
    NeedShape shape;
    shape.needs = [](const CTeam& proposer) {
        // The need is judged on the third best forward of any position; the position passed in
        // only steers what the partner must have to spare and which player is taken.
        const CPlayer* third = proposer.GetThirdBestForward();
        return third && !third->IsInOpenTradeOffer() && abilitySeenBy(third, &proposer) < 7.75;
    };
    shape.surplus = [atPosition](const CTeam& partner, const CTeam&) {
        const QList<CPlayer*> best = firstAvailable(partner, atPosition, 2);
        if (best.size() == 2 && abilitySeenBy(best.at(0), &partner) > 7.5 && abilitySeenBy(best.at(1), &partner) > 7.5)
            return true;
        return partner.competitiveTier == 0 && !best.isEmpty() && abilitySeenBy(best.first(), &partner) > 7.5 &&
               best.first()->GetAge() > 30;
    };
    shape.target = [atPosition](const CTeam& partner, const CTeam& proposer) {
        // Capturing by reference is fine here, since lowestAbove finishes with the test before the
        // captured names go out of scope.
        return lowestAbove(partner.franchiseRoster, proposer, 7.5, [&](const CPlayer* p) {
            return p && atPosition(p) && available(p) && proposer.IsEligiblePlayer(p, true, false) && p->InjuryDaysLeft < 20;
        });
    };
    shape.playsNeed = atPosition;
    shape.keep = 3;
    shape.juniorGoalieRule = true;
    shape.paymentInjuryTest = true;
    return runNeed(teams, league, shape);
}

bool TradeDayPlanner::TradeForDepthForward(CLeague* league, int position)
{
    if (!league)
        return false;
    auto atPosition = [position](const CPlayer* p) { return p->GetBestPosition() == position; };
    NeedShape shape;
    // With 2 capable men at the position a club is in need. A partner with 5 gives one and still
    // has 4, above the need bar.
    shape.needs = [atPosition](const CTeam& proposer) { return countCapable(proposer, atPosition, 6.5) < 3; };
    shape.surplus = [atPosition](const CTeam& partner, const CTeam&) { return countCapable(partner, atPosition, 6.5) >= 5; };
    shape.target = [atPosition](const CTeam& partner, const CTeam& proposer) {
        return lowestAbove(partner.franchiseRoster, proposer, 6.5, [&](const CPlayer* p) {
            return p && atPosition(p) && available(p) && p->InjuryDaysLeft < 20 && proposer.IsEligiblePlayer(p, true, false);
        });
    };
    shape.playsNeed = atPosition;
    shape.keep = 10;
    shape.juniorGoalieRule = true;
    shape.paymentInjuryTest = true;
    return runNeed(teams, league, shape);
}

bool TradeDayPlanner::TradeBlockTrade(CLeague* league)
{
    if (!league)
        return false;
    markByContractRoom(teams);
    for (;;) {
        CTeam* proposer = pickRandomProposerTeam(teams, false);
        if (!proposer)
            return false;
        CPlayer* block = nullptr;
        double blockValue = 0.0;
        // The block is shared by the whole league, so the club's own players are filtered out of
        // it. The one the proposer itself rates highest is offered; of equals the first stays.
        for (CPlayer* p : league->m_lTradingBlock) {
            if (!p || p->FranchiseId != proposer->id || !available(p) ||
                !proposer->KiCheckPlayerMinMaxAge(p, false, false) || hasCareerEndingInjury(*p) ||
                p->InjuryDaysLeft >= 20)
                continue;
            const double value = abilitySeenBy(p, proposer);
            if (!block || value > blockValue) {
                block = p;
                blockValue = value;
            }
        }
        if (!block) {
            proposer->proposerOpen = 0;
            continue;
        }
        for (;;) {
            CTeam* partner = pickRandomTradePartner(teams, proposer);
            if (!partner) {
                proposer->proposerOpen = 0;
                break;
            }
            // Accepts no player as being of the needed kind, so the payment searches rule nobody
            // out by position.
            const PositionTest anyPosition = [](const CPlayer*) { return false; };
            // The roles are turned round from runNeed: the partner pays and the proposer receives.
            // If the block player is seen at 7.0, a weak partner must give a prospect with
            // potential above 7.0, another a player with ability above 7.25 from outside its eight
            // best.
            CPlayer* payment = partner->competitiveTier == 0
                                   ? prospectPayment(*partner, *proposer, league, blockValue, anyPosition, false)
                                   : rosterPayment(*partner, *proposer, league, blockValue + 0.25, 8, anyPosition,
                                                   true, true);
            if (!payment || !passesProtection(*payment, *proposer)) {
                partner->partnerClosed = 1;
                continue;
            }
            makeComputerTrade(payment, block, proposer, partner, league);
            return true;
        }
    }
}

bool TradeDayPlanner::TradeForDepthGoalie(CLeague* league)
{
    RKV_TIME_ROUTINE("trade turn: depth goalie for picks");
    Draft* draft = draftOf(league);
    if (!draft)
        return false;
    for (CTeam* team : teams) {
        team->proposerOpen = 1;
        team->partnerClosed = team->HasContractRoom(1, false) ? 0 : 1;
    }
    // Only picks of the following year count: with 2030 as the current year, those marked 2031.
    const int year = (g_WorldState ? g_WorldState->current_year : today().year()) + 1;
    struct HeldPick
    {
        // The club whose table lists the pick, which need not be its present owner. The index is
        // zero-based within that table.
        CTeam* home;
        int index;
        int round;
        double value;
    };
    for (;;) {
        CTeam* proposer = pickRandomProposerTeam(teams, false);
        if (!proposer)
            return false;
        QList<HeldPick> picks;
        int early = 0;
        // A traded pick stays in its home club's table with a changed owner, so all tables of the
        // league must be walked to find what the proposer holds.
        for (CTeam* home : qAsConst(g_TeamList)) {
            if (!home || home->leagueId != league->GetId())
                continue;
            const int count = home->draftPicks.size() / DraftPick::kValuesPerPick;
            for (int i = 0; i < count; ++i) {
                if (home->GetDraftPicks(i, DraftPick::Owner) != proposer->id ||
                    home->GetDraftPicks(i, DraftPick::Year) != year)
                    continue;
                const int round = home->GetDraftPicks(i, DraftPick::Round);
                // A negative round is raised to 0 before the conversion; as uint16_t, -1 would
                // become 65535.
                picks.append({home, i, round, league->GetDraftPickValue(uint16_t(std::max(round, 0)), home, draft)});
                if (round >= 1 && round <= 3)
                    ++early;
            }
        }
        const CPlayer* second = proposer->GetSecondBestGoalie();
        // Only a club with at least three picks in rounds 1 to 3 may spend one on a backup, and
        // only if its present one is seen at 6.2 or lower.
        const bool needs = early >= 3 && second && !second->IsInOpenTradeOffer() && abilitySeenBy(second, proposer) <= 6.2;
        if (!needs) {
            proposer->proposerOpen = 0;
            continue;
        }
        for (;;) {
            CTeam* partner = pickRandomTradePartner(teams, proposer);
            if (!partner) {
                proposer->proposerOpen = 0;
                break;
            }
            CPlayer* two = partner->GetNthBestGoalie(2);
            CPlayer* three = partner->GetNthBestGoalie(3);
            if (!two || !three || two->HasTryoutContract() || three->HasTryoutContract() ||
                abilitySeenBy(three, partner) < 6.2) {
                partner->partnerClosed = 1;
                continue;
            }
            // The older of the second and third goalie is offered; at equal age it is the third.
            CPlayer* target = two->GetAge() > three->GetAge() ? two : three;
            const double v = abilitySeenBy(target, partner);
            // Points into picks, so that list must not change while the pointer is in use. The
            // dearest pick not worth more than the goalie wins: with v at 6.3 and picks worth 5.0,
            // 6.0 and 6.8, the 6.0 one is paid.
            const HeldPick* payment = nullptr;
            for (const HeldPick& pick : picks)
                if (pick.value <= v && (!payment || pick.value > payment->value))
                    payment = &pick;
            if (!payment) {
                partner->partnerClosed = 1;
                continue;
            }
            // The pick is named by its place in its home club's table (1-based).
            if (makePlayerForPickTrade(payment->home, payment->index + 1, target, partner, proposer, league))
                return true;
            // A refused deal closes only this partner; the proposer goes on to ask others.
            partner->partnerClosed = 1;
        }
    }
}

bool TradeDayPlanner::TradeDraftPicks(CLeague* league)
{
    const LeagueRules* rules = rulesOf(league);
    const QDate now = today();
    // The deadline is tested first, so it takes precedence when the draft is within the horizon
    // too.
    if (rules && rules->TradingDeadline && now.daysTo(rules->TradingDeadlineDate) <= kDraftPickHorizonDays)
        return TradeDraftPicksAtDeadline(league);
    const Draft* draft = draftOf(league);
    // The lower limit lets a draft held today count and one already past drop out.
    if (draft && now.daysTo(draft->GetDate()) >= 0 && now.daysTo(draft->GetDate()) <= kDraftPickHorizonDays)
        return TradeDraftPicksAtDraft(league);
    // The general search: only weak clubs would propose; no offer is built (see the note on these needs).
    for (CTeam* team : teams) {
        team->proposerOpen = team->competitiveTier == 0 ? 1 : 0;
        team->partnerClosed = team->HasContractRoom(1, false) ? 0 : 1;
    }
    return false;
}

bool TradeDayPlanner::TradeDraftPicksAtDeadline(CLeague*)
{
    for (CTeam* team : teams) {
        team->proposerOpen = 1;
        team->partnerClosed = team->HasContractRoom(1, false) ? 0 : 1;
    }
    return false;
}

bool TradeDayPlanner::TradeDraftPicksAtDraft(CLeague*)
{
    for (CTeam* team : teams) {
        team->proposerOpen = 1;
        team->partnerClosed = team->HasContractRoom(1, false) ? 0 : 1;
    }
    return false;
}

bool TradeDayPlanner::ProposeTradeToHumanManager(CLeague* league)
{
    RKV_TIME_ROUTINE("trade turn: proposal to a human manager");
    if (!league)
        return false;
    for (CTeam* team : teams) {
        // Lack of contract room closes only a club whose trades the computer runs; a club with a
        // human in charge of trades stays open without room.
        const bool closed = !team->HasContractRoom(1, true) && team->IsAiControlled(TASK_TRADES);
        team->proposerOpen = closed ? 0 : 1;
        team->partnerClosed = closed ? 1 : 0;
    }
    for (;;) {
        CTeam* human = pickRandomProposerTeam(teams, true);
        if (!human)
            return false;
        CPlayer* wanted = pickRandomTradablePlayer(human);
        if (!wanted || hasCareerEndingInjury(*wanted)) {
            human->proposerOpen = 0;
            continue;
        }
        // The age decides the yardstick for the whole proposal: at 23 the wanted player and
        // everyone offered for him are measured by potential, from 24 on by ability, all in the
        // human club's view.
        const bool young = wanted->GetAge() < 24;
        const double m = young ? wanted->GetPerceivedPotential(human, nullptr) : abilitySeenBy(wanted, human);
        // One bidder is drawn per human club. If it can offer nothing, the human club is closed
        // and no second bidder is tried.
        CTeam* bidder = pickRandomTradePartner(teams, human);
        if (!bidder) {
            human->proposerOpen = 0;
            continue;
        }
        const double u = uniform();
        // Clubs of tier 0 and tier 2 may add a pick, the latter on a much wider range of draws;
        // other tiers offer players only.
        const bool withPick = (bidder->competitiveTier == 0 && u < 0.25) || (bidder->competitiveTier == 2 && u < 0.75);
        // The offer is created before a payment is known, so a way out after this point has to
        // close it, as the branch without payment does.
        TradeOffer* offer = DATABASE::NewTradeOffer();
        offer->date = today();
        offer->proposerTeamId = bidder->id;
        offer->partnerTeamId = human->id;
        // A better negotiator aims lower: a skill of 20 takes 0.5 off, so a player measured at 8.0
        // is bid for at 7.5.
        const double x = m - negotiatingOf(bidder) / 40.0;
        double target = x;
        if (withPick) {
            // The pick takes what it is worth off the value still to reach; the player covers the rest.
            target = addBalancingPick(offer, bidder, x);
        }
        auto measureOf = [young, human](const CPlayer* p) {
            return young ? p->GetPerceivedPotential(human, nullptr) : abilitySeenBy(p, human);
        };
        QList<CPlayer*> qualifying;
        for (CPlayer* p : sortedRoster(*bidder, young ? truePotential : trueAbility, true)) {
            const double measure = measureOf(p);
            // The offered player must stay below the value still to reach and may not exceed 7.0,
            // however high the target is. A goalie is only offered for a goalie, a skater for a
            // skater.
            if (measure > 7.0 || measure >= target || (p->Position == 0) != (wanted->Position == 0))
                continue;
            // The last condition concerns the wanted player, not p: if he was already traded this
            // season, nobody qualifies and the offer is closed below.
            if (!available(p) || !human->KiCheckPlayerMinMaxAge(p, false, false) || p->InjuryDaysLeft >= 20 ||
                p->IsTradeProtected(p->GetContract(false, false)) || wanted->TradedThisSeason)
                continue;
            qualifying.append(p);
        }
        // Every qualifying player is equally eligible here, so the sorting above gives no one an
        // advantage by rank.
        CPlayer* payment = pickUniformly(qualifying, [](CPlayer*) { return true; });
        if (!payment) {
            offer->status = TRADE_STATUS_CLOSED;
            human->proposerOpen = 0;
            continue;
        }
        offer->proposerPlayers.append(payment->id);
        if (withPick && draftOf(league)) {
            // A small top-up pick when the player leaves much of the value open.
            const double remainder = target - measureOf(payment);
            int best = -1;
            double bestValue = 0.0;
            const int count = bidder->draftPicks.size() / DraftPick::kValuesPerPick;
            for (int i = 0; i < count; ++i) {
                // Only picks from the bidder's own table that it still owns are considered. The
                // second test keeps the balancing pick from being added twice.
                if (bidder->GetDraftPicks(i, DraftPick::Owner) != bidder->id || offer->ContainsPick(i, bidder->id, true))
                    continue;
                const int round = bidder->GetDraftPicks(i, DraftPick::Round);
                const double value = league->GetDraftPickValue(uint16_t(std::max(round, 0)), bidder, draftOf(league));
                // The top-up must cover more than half of the gap without closing it, and the
                // cheapest such pick is used. With a remainder of 1.0, picks worth 0.4, 0.6 and
                // 0.8 lead to the 0.6 one.
                if (value > remainder / 2.0 && value < remainder && (best < 0 || value < bestValue)) {
                    best = i;
                    bestValue = value;
                }
            }
            if (best >= 0)
                offer->AddProposerPick(best, bidder->id);
        }
        // The bidder is the offer's proposer, so the wanted player belongs on the partner's side.
        // He is also the main player of the offer.
        offer->partnerPlayers.append(wanted->id);
        offer->mainPlayerId = wanted->id;
        // Set once both sides are filled in, before the offer is handed over for the message.
        offer->status = TRADE_STATUS_AGREED;
        PostTradeProposalMessage(bidder, human, offer);
        return true;
    }
}
