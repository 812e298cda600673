// CTeam: the change to the offseason: ticket price, competitive tier, next season's budgets, the local TV deal, the
// season's money counters, the owner's review and the over-age release.
#include "world/teams/team.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "news/board_news.h"
#include "news/text_category_news.h"
#include "world/arena.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/orders/player_ranking_orders.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>
#include <cmath>

namespace {

// An index outside the league list, such as -1, gives null; the callers treat that as a club
// without a league.
CLeague* leagueOfTeam(const CTeam& team)
{
    const int32_t index = team.GetLeagueId();
    return index >= 0 && index < g_LeagueList.size() ? g_LeagueList.at(index) : nullptr;
}

const LeagueRules* rulesOfLeague(const CLeague* league)
{
    return league && league->m_nRulesIndex < g_RulesList.size() ? g_RulesList.at(league->m_nRulesIndex) : nullptr;
}

CPersonal* ownerOf(const CTeam& team)
{
    const int32_t index = team.GetOwner();
    return index >= 0 && index < g_PersonalList.size() ? g_PersonalList.at(index) : nullptr;
}

void trace(const char* routine, const QString& text)
{
    if (g_trace_mode)
        writeTraceLine(QString::fromLatin1(routine), text);
}

// A whole amount from a real: truncated, kept inside the int range, never below 0.
int32_t wholeMoney(double value)
{
    // NaN is not equal to itself, so the first test catches it. Converting NaN or a value beyond
    // the int range would be undefined, hence this test and the upper limit below.
    if (!(value == value) || value <= 0.0)
        return 0;
    return int32_t(std::min(value, 2147483647.0));
}

// Brings sums figured in 64 bits back to the range 0 to 2147483647.
int32_t clampMoney(int64_t value)
{
    return int32_t(std::clamp<int64_t>(value, 0, 2147483647));
}

void lowerConfidence(CPersonal& owner, int amount)
{
    // The subtraction is done in int because an unsigned value would wrap round: 30 less 45 must
    // end at 0.
    owner.confidence = uint16_t(std::max(0, int(owner.confidence) - amount));
}

// The integer part of a uniform value in [0, span).
int drawWhole(double span)
{
    // A span of 5 gives 0 to 4, which is why the callers add the lowest value they want: 1 +
    // drawWhole(5.0) is 1 to 5.
    return int(std::trunc(span * g_Random.rand()));
}

// A share of an amount in whole percent, figured in integers so that a limit such as 140 % of a cap is exact.
int32_t percentShare(int32_t amount, int percent)
{
    // The product needs 64 bits: 140 percent of 50,000,000 passes through 7,000,000,000 before the
    // division.
    return clampMoney(int64_t(amount) * percent / 100);
}

// k percent of a revenue, applied as whole hundredths.
int32_t percentOf(int32_t revenue, int k)
{
    // Dividing first keeps the product small but drops the last two digits: 8 percent of
    // 12,345,678 is 123,456 * 8 = 987,648.
    return revenue / 100 * k;
}

// The human manager a human-run club's letters go to: its general manager when a user plays him, else the first
// user's manager working for the club.
CPersonal* humanManagerOf(const CTeam& team)
{
    const int32_t gm = team.GetGeneralManager();
    CPersonal* manager = gm >= 0 && gm < g_PersonalList.size() ? g_PersonalList.at(gm) : nullptr;
    if (manager && manager->humanManager && !manager->staffRetired)
        return manager;
    for (CPersonal* person : qAsConst(g_HumanManagerList))
        if (person && !person->staffRetired && person->GetTeamId() == team.GetId())
            return person;
    return nullptr;
}

// The four revenues of a played game this club hosted.
int64_t homeRevenue(const Game* game, int32_t teamId)
{
    if (!game || !game->m_bPlayed || game->m_nHomeTeamId != teamId)
        return 0;
    // The cast of the first amount makes the whole sum 64-bit.
    return int64_t(game->m_iGateRevenue) + game->m_iConcessionsRevenue + game->m_iMerchandisingRevenue +
           game->m_iLuxuryBoxRevenue;
}

}  // namespace

// Relates all spectators of the played regular-season home games to the seats on offer, using the
// arena's present capacity for every game. Three games with 29,400 visitors in 10,000 seats give
// 98. The result may exceed 100, and BeginOffseason caps it itself.
int32_t CTeam::GetAttendancePercentage() const
{
    const CLeague* league = leagueOfTeam(*this);
    const Arena* arena = g_ArenaList.value(arenaId, nullptr);
    if (!league || !arena)
        return 0;
    int64_t games = 0;
    int64_t sum = 0;
    for (const Game* game : league->m_lGames) {
        if (!game || !game->m_bPlayed || game->m_nType != GAME_REGULAR_SEASON || game->m_nHomeTeamId != id)
            continue;
        ++games;
        sum += game->m_iAttendance;
    }
    const double seats = double(games) * double(arena->capacity);
    // Covers both no home games and an arena without capacity, either of which would divide by
    // zero.
    if (seats == 0.0)
        return 0;
    return int32_t(std::round(double(sum) / seats * 100.0));
}

// Sets the tier for next season and moves the owner's goal along with it: a rise lowers the goal
// number, a fall raises it. Only nextCompetitiveTier is written, since CalculateBudgets still has
// to compare it with the current tier.
uint16_t CTeam::UpdateCompetitiveTier()
{
    // The running lines are zeroed by the season's archive before the change of season: the fifth is that of
    // the season just archived.
    const uint16_t q = GetStandingsQuintile(true);
    uint16_t& g = ownersGoal;
    switch (competitiveTier) {
    // The tier moves one step at most, and each move keeps the goal within its own bound: a rise
    // from tier 0 does not take it below 1, and a rise from tier 1 not below 0.
    case 0:
        if (q <= 2) {
            nextCompetitiveTier = 1;
            if (g > 1)
                --g;
        } else {
            nextCompetitiveTier = 0;
        }
        break;
    case 1:
        if (q == 1) {
            nextCompetitiveTier = 2;
            if (g > 0)
                --g;
        } else if (q == 4) {
            // A fall from tier 1 stops the goal at 4, one from tier 2 at 3. A goal of 2 thus
            // becomes 3 in either case.
            nextCompetitiveTier = 0;
            if (g < 4)
                ++g;
        } else {
            nextCompetitiveTier = 1;
        }
        break;
    case 2:
        if (q == 3 || q == 4) {
            nextCompetitiveTier = 1;
            if (g < 3)
                ++g;
        } else {
            nextCompetitiveTier = 2;
        }
        break;
    default:
        break;
    }
    return g;
}

// Derives next season's budgets from the present ones, the tier change and the season's balance.
// It must run after UpdateCompetitiveTier and before BeginOffseason clears the fees and expenses,
// which it reads.
void CTeam::CalculateBudgets()
{
    const int32_t ob = playerBudget;
    const int32_t osb = staffBudget;
    double f = 1.0;
    if (competitiveTier == 1 && nextCompetitiveTier == 0)
        f = 0.95;
    else if (competitiveTier == 1 && nextCompetitiveTier == 2)
        f = 1.05;
    else if (competitiveTier == 0 && nextCompetitiveTier == 1)
        f = 1.05;
    else if (competitiveTier == 0 && nextCompetitiveTier == 2)
        f = 1.1;
    else if (competitiveTier == 2 && nextCompetitiveTier == 1)
        f = 0.95;
    else if (competitiveTier == 2 && nextCompetitiveTier == 0)
        f = 0.9;

    const CLeague* league = leagueOfTeam(*this);
    if (g_WorldState && g_WorldState->game_mode == 2) {
        if (!league) {
            trace("CTeam::CalculateBudgets", QStringLiteral("team %1 has no league").arg(id));
            return;
        }
        // The league's figure of the season is far below what its clubs pay their players: as when the club was
        // set up, the budget is at least the salaries it owes plus a twentieth, or it could sign nobody.
        int32_t budget = wholeMoney(f * league->m_iFinancialValueB);
        const double floor = 1.05 * double(GetSeasonSalaries());
        if (floor > budget)
            budget = wholeMoney(floor);
        // A club that had no budget gives no ratio to follow: its staff budget keeps its level.
        const double r = ob > 0 ? double(budget) / double(ob) : 1.0;
        // The staff budget follows the player budget but falls by at most 5 percent: a ratio of
        // 0.8 is taken as 0.95. If the result does not cover the present staff payroll, that
        // payroll plus 5 percent replaces it.
        int32_t staff = wholeMoney(std::max(r, 0.95) * osb);
        const int32_t staffPayroll = GetStaffPayroll();
        if (staff < staffPayroll)
            staff = wholeMoney(1.05 * staffPayroll);
        playerBudget = roundMoney(budget, true);
        staffBudget = roundMoney(staff, true);
        return;
    }

    double b = f * ob;
    const double s = f * osb;
    const int64_t expenses =
        int64_t(CurrentCapPenalty()) + transferFeesOut + playerExpensesToDate + GetRemainingExpenses(true);
    // What the season left of the old player budget, with incoming fees added; a negative value is
    // an overspend.
    const int64_t leftOver = int64_t(ob) - expenses + transferFeesIn;

    CPersonal* owner = ownerOf(*this);
    if (!owner) {
        // Without an owner a fixed 30 percent carries over, and a deficit lowers the budget by the
        // same share.
        b += 0.3 * double(leftOver);
    } else {
        const uint16_t p = owner->financialPatience;
        double share;
        if (leftOver > 0) {
            // A patient owner returns more of a surplus and, in the other branch, takes back less
            // of a deficit. At patience 7, a surplus of 1,000,000 adds 300,000 while an equal
            // deficit costs 200,000.
            share = p >= 9 ? 0.35 : p >= 7 ? 0.3 : p >= 5 ? 0.25 : p >= 3 ? 0.2 : 0.1;
        } else {
            const double deficit = double(int64_t(-leftOver));
            // The loss of confidence grows with the deficit as a share of the old budget: an
            // overspend of 12 percent costs 20 points.
            const int fall = deficit < 0.10 * ob   ? 10
                             : deficit < 0.15 * ob ? 20
                             : deficit < 0.20 * ob ? 30
                             : deficit < 0.25 * ob ? 40
                             : deficit < 0.33 * ob ? 45
                             : deficit < 0.50 * ob ? 50
                                                   : 65;
            lowerConfidence(*owner, fall);
            share = p >= 9 ? 0.1 : p >= 7 ? 0.2 : p >= 5 ? 0.25 : p >= 3 ? 0.3 : 0.35;
        }
        b += share * double(leftOver);
    }

    // Every home game counts once, league schedule and playoffs alike.
    int64_t revenue = 0;
    if (league) {
        for (const Game* game : league->m_lGames)
            revenue += homeRevenue(game, id);
        if (const CTournament* playoffs = league->GetPlayoffTournament())
            for (const Game* game : playoffs->m_lGames)
                revenue += homeRevenue(game, id);
    }
    // The expenses here are the same sum as above, set against television money, incoming fees and
    // home revenue.
    const int64_t profit = int64_t(GetNationalTvRevenue()) + localTvRevenue + transferFeesIn + revenue - expenses;
    if (profit > 0) {
        // Losses weigh more than profits: a profit of 12 percent of the old budget multiplies b by
        // 1.03, a loss of 12 percent by 0.85. Up to 5 percent either way changes nothing.
        if (profit > 0.20 * ob)
            b *= 1.05;
        else if (profit > 0.10 * ob)
            b *= 1.03;
        else if (profit > 0.05 * ob)
            b *= 1.01;
    } else if (profit < 0) {
        const double loss = double(-profit);
        if (loss > 0.20 * ob)
            b *= 0.8;
        else if (loss > 0.10 * ob)
            b *= 0.85;
        else if (loss > 0.05 * ob)
            b *= 0.9;
    }

    double budget = b;
    if (owner) {
        const int32_t salaries = GetPayroll(true, false, false);
        // An owner covers salaries beyond the budget but may lose confidence: with b at 100 and
        // salaries at 115, the excess of 15 costs 10 points and the budget becomes 115. An excess
        // of up to a tenth costs none.
        if (b < salaries) {
            const double excess = salaries - b;
            const int fall = excess > 0.25 * b ? 20 : excess > 0.20 * b ? 15 : excess > 0.10 * b ? 10 : 0;
            lowerConfidence(*owner, fall);
            budget = salaries;
        }
    }
    int32_t player = roundMoney(wholeMoney(budget), true);

    const LeagueRules* rules = rulesOfLeague(league);
    const int32_t cap = rules ? rules->SalaryCap : 0;
    const int32_t floor = rules ? rules->SalaryFloor : 0;
    // The ceiling comes after the salary cover, so a payroll above 140 percent of the cap is not
    // fully met. Without a cap the budget may grow by at most 5 percent.
    if (cap > 0)
        player = std::min(player, percentShare(cap, 140));
    else
        player = std::min(player, percentShare(ob, 105));

    // The staff budget stays within 5 percent of the old one, so a factor of 0.9 ends at 0.95. The
    // inner max keeps the upper bound from falling below the lower, which std::clamp requires.
    const int32_t staff = roundMoney(
        std::clamp(wholeMoney(s), percentShare(osb, 95), std::max(percentShare(osb, 95), percentShare(osb, 105))),
        true);

    // The minimum is applied last and so overrides the ceiling above. A club with a parent team
    // gets no minimum.
    if (!HasParentTeam()) {
        if (floor > 0)
            player = std::max(player, percentShare(floor, 125));
        else
            player = std::max(player, percentShare(ob, 95));
    }
    playerBudget = player;
    staffBudget = staff;
}

// Lists the players who will be over-age next year and releases those beyond the number the league
// allows. A league whose rules give 0 over-age places is left alone.
void CTeam::ReleaseOverageSurplus()
{
    const LeagueRules* rules = rulesOfLeague(leagueOfTeam(*this));
    if (!rules || rules->OveragePlayers == 0)
        return;
    const int limit = rules->OveragePlayers;
    const int nextYear = (g_WorldState ? g_WorldState->current_year : 0) + 1;
    QList<CPlayer*> overage;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree() && !player->retired && player->FranchiseId == id &&
            nextYear - int(player->GetBirthYear()) >= rules->MaximumAge)
            overage.append(player);
    // The list is complete before anyone is released, so Release does not run while the player
    // list is being walked.
    std::stable_sort(overage.begin(), overage.end(), LessByPerceivedAbilityDesc);
    // The strongest go: a junior club keeps its weakest over-age players, who are the least likely to be wanted
    // as seniors.
    for (int i = 0; i + limit < overage.size(); ++i)
        overage.at(i)->Release(true, false);
}

// Closes the ended season for one club. The order matters: prices, tiers and budgets read the
// season's figures first, and only then are the television deal renewed, the counters cleared and
// the roster checked.
void CTeam::BeginOffseason()
{
    CLeague* league = leagueOfTeam(*this);
    if (!league)
        trace("CTeam::BeginOffseason", QStringLiteral("team %1 has no league").arg(id));
    const LeagueRules* rules = rulesOfLeague(league);

    storedPlayerList3.clear();
    injuryDays = 0;

    const int32_t attendance = GetAttendance(false, true);
    // A season without attendance keeps the previous average.
    if (attendance > 0)
        averageHomeAttendance = attendance;

    if (g_WorldState && g_WorldState->game_mode == 0) {
        // A crowd above the arena's capacity is a sell-out like a full house.
        const int32_t p = std::min(GetAttendancePercentage(), 100);
        // A full house adds at least 1 and up to 6, while 98 or 99 percent adds exactly 1. From 60
        // to 97 the price stays; below that it falls, but the reductions stop at 1.
        if (p == 100)
            ticketPrice += 1.0 + 5.0 * g_Random.rand();
        else if (p >= 98)
            ticketPrice += 1.0;
        else if (p < 30)
            ticketPrice = std::max(1.0, ticketPrice - 2.0);
        else if (p < 60)
            ticketPrice = std::max(1.0, ticketPrice - 1.0);
    }

    // Kept before UpdateCompetitiveTier changes the goal, so that PostSeasonReview judges the
    // season by the goal that applied to it.
    endedSeasonGoal = ownersGoal;
    if (league && league->m_bPlayable) {
        UpdateCompetitiveTier();
        CalculateBudgets();
    }

    // The list moves on by one season: the oldest entry leaves and a zero joins at the end, so its
    // length stays the same unless it was empty.
    if (!capPenalties.isEmpty())
        capPenalties.removeFirst();
    capPenalties.append(0);

    // A deal with more than one season left only counts down. Otherwise a club with local
    // television income gets a new one of 1 to 5 seasons, while a club with none is skipped.
    if (localTvSeasonsLeft > 1) {
        --localTvSeasonsLeft;
    } else if (localTvRevenue > 0) {
        localTvSeasonsLeft = uint16_t(1 + drawWhole(5.0));
        const CTournament* playoffs = league ? league->GetPlayoffTournament() : nullptr;
        int k = 0;  // the change in percent, negative for a fall
        if (playoffs) {
            const int32_t round = playoffs->GetFinishingRound(id);
            // Without a finishing round the income usually falls: three times in four by 5 to 14
            // percent, otherwise it rises by 1 to 5. Round 2 brings a sure rise of 8 to 15
            // percent.
            if (round == -1) {
                if (g_Random.rand() >= 0.75)
                    k = 1 + drawWhole(5.0);
                else
                    k = -(5 + drawWhole(10.0));
            } else if (round == 2) {
                k = 8 + drawWhole(8.0);
            } else {
                if (g_Random.rand() >= 0.75)
                    k = -(1 + drawWhole(5.0));
                else
                    k = 5 + drawWhole(10.0);
            }
        } else {
            // Used when the league has no playoff tournament. A code outside 1 to 5 leaves k at 0,
            // so the deal is renewed at its old amount.
            switch (seasonResultCode) {
            case 1: k = 8 + drawWhole(8.0); break;
            case 2:
                if (g_Random.rand() >= 0.75)
                    k = -(1 + drawWhole(5.0));
                else
                    k = 5 + drawWhole(10.0);
                break;
            case 3:
                if (g_Random.rand() >= 0.5)
                    k = -(5 + drawWhole(10.0));
                else
                    k = 5 + drawWhole(10.0);
                break;
            case 4:
                if (g_Random.rand() >= 0.75)
                    k = 1 + drawWhole(5.0);
                else
                    k = -(5 + drawWhole(10.0));
                break;
            case 5: k = -(1 + drawWhole(5.0)); break;
            default: break;
            }
        }
        // percentOf gets a positive k in both branches. At 2,000,000 and k = -7 it gives 20,000 *
        // 7 = 140,000, leaving 1,860,000.
        localTvRevenue =
            k >= 0 ? clampMoney(int64_t(localTvRevenue) + percentOf(localTvRevenue, k))
                   : clampMoney(int64_t(localTvRevenue) - percentOf(localTvRevenue, -k));
        PostClubFinanceNews(this);
    }

    // The new tier takes effect only now, because CalculateBudgets needed the old one beside it.
    competitiveTier = nextCompetitiveTier;
    // 100 matches no case of the television switch, so an old result cannot affect a later
    // renewal.
    seasonResultCode = 100;

    playerSalariesThisMonth = 0.0;
    staffSalariesThisMonth = 0.0;
    // Cleared only after CalculateBudgets has charged these amounts to the ended season.
    playerExpensesToDate = 0;
    staffExpensesToDate = 0;
    transferFeesOut = 0;
    transferFeesIn = 0;

    // Without rules the cap is 0, and the roster check below is then skipped.
    regularSeasonSalaryCap = rules ? rules->SalaryCap : 0;
    if (!rules)
        trace("CTeam::BeginOffseason", QStringLiteral("team %1: no league rules").arg(id));
    if (regularSeasonSalaryCap > 0 && league && league->m_bPlayable && IsAiControlled(1))
        KiCheckRoster(true);

    UpdateExpiringContracts();
    UpdateScoutAbilitiesLevel();
    UpdateScoutPotentialLevel();

    // Comes last, so it works on the roster left by the roster check and the contract update.
    ReleaseOverageSurplus();
}

// Expects BeginOffseason to have stored the ended season's goal and falls back on the current goal
// if none is stored.
void CTeam::PostSeasonReview()
{
    const uint16_t goal = endedSeasonGoal == kEmptySlot ? ownersGoal : endedSeasonGoal;
    // The stored goal is used once; emptying it keeps a later review from judging by an old
    // season.
    endedSeasonGoal = kEmptySlot;
    if (humanTeam) {
        if (CPersonal* manager = humanManagerOf(*this))
            PostSeasonBoardReview(manager, this, goal);
        else
            trace("CTeam::PostSeasonReview", QStringLiteral("team %1: no human manager").arg(id));
    }
    // The reset follows the board's review, which is thus posted while the ended season's
    // confidence still stands. It applies to computer clubs as well.
    if (CPersonal* owner = ownerOf(*this))
        owner->confidence = 100;
}
