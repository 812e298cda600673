// How many trades, proposals and transfers a league sees today, and the league's daily trade and transfer turn.
#include "ai/trade_planner.h"
#include "foundation/routine_clock.h"

#include "ai/trade_support.h"
#include "database/database.h"
#include "world/leagues/league_event.h"

#include <QtCore/QtMath>

using namespace trade_ai;

namespace {

// Must match the cases 0 to 14 of RunNeed and the length of kHalf, since the turn draws k from
// this range and uses it for both.
constexpr int kNeedCount = 15;
constexpr int kTransferNeedCount = 5;
constexpr int32_t kDraftEventType = 8;

bool isJulyFirst(const QDate& date)
{
    return date.month() == 7 && date.day() == 1;
}

int roll1000()
{
    return int(g_Random.randScaled(1000.0));
}

int roll100()
{
    return int(g_Random.randScaled(100.0));
}

// One draw decides a count of 0 or 1: roll against a threshold.
int oneIf(int roll, double threshold)
{
    // The threshold is rounded before the comparison, so 0.4 becomes 0 and even a roll of 0 fails,
    // while 7.5 becomes 8 and the rolls 0 to 7 pass.
    return roll < qRound(threshold) ? 1 : 0;
}

// The day's count for trades (transfers false) or transfers; proposals scale the count by a quarter.
int countToday(const CLeague* league, int teamCount, bool transfers, bool proposals)
{
    const LeagueRules* rules = rulesOf(league);
    // The base rate that the branches below scale: 30 teams at a frequency of 3 give b = 3.0.
    const double b = teamCount * (league->m_nTradeFrequency / 30.0);
    const double share = proposals ? 0.25 : 1.0;
    // Transfers are half as frequent as trades far from the deadline.
    const double slow = transfers && !proposals ? 0.374 : 0.187;
    const bool hasDeadline = rules && (transfers ? rules->TransferDeadline : rules->TradingDeadline);
    const QDate deadline = rules ? (transfers ? rules->TransferDeadlineDate : rules->TradingDeadlineDate) : QDate();
    const QDate now = today();
    if (!hasDeadline) {
        const int roll = int(g_Random.rand() * 1000.0);
        const double noDeadline = transfers && !proposals ? 0.2 : 0.1;
        return oneIf(roll, b / noDeadline * share);
    }
    if (now < league->GetRegularSeasonEnd()) {
        // With b = 3 a plain trade day passes at 16 in 1000 from 22 days out, at 6 in 100 from 12
        // days out and at 12 in 100 in the last eleven days. On deadline day the count is drawn
        // directly, from 2.1 up to about 4.2 and then truncated. After the deadline d is negative
        // and the count stays 0.
        const qint64 d = now.daysTo(deadline);
        int count = 0;
        if (d >= 22) {
            count = oneIf(roll1000(), b / slow * share);
        } else if (d >= 12) {
            count = oneIf(roll100(), (transfers && !proposals ? b : b * 2.0) * share);
        } else if (d >= 1) {
            count = oneIf(roll100(), (transfers && !proposals ? b * 1.95 : b * 3.9) * share);
        } else if (d == 0) {
            const double low = transfers && !proposals ? 0.35 : 0.7;
            const double spread = transfers && !proposals ? 0.3 : 0.7;
            count = int((low + g_Random.randScaled(spread)) * b * share);
        }
        if (isJulyFirst(now))
            count += proposals ? 2 : 8;
        return count;
    }
    // After the regular season the same shape is keyed on the draft.
    const Draft* draft = draftOf(league);
    const QDate reference = draft ? draft->GetDate() : QDate(now.year(), 6, 30);
    const qint64 e = now.daysTo(reference);
    // Plain transfers drop out once the draft is 21 days away or less; trades and both kinds of
    // proposals go on up to draft day.
    const bool tradeLike = !transfers || proposals;
    if (e >= 22)
        return oneIf(roll1000(), b / slow * share);
    if (e >= 8)
        return tradeLike ? oneIf(roll1000(), b / 0.187 * share) : 0;
    if (e >= 1)
        return tradeLike ? oneIf(roll100(), b * 2.0 * share) : 0;
    if (e == 0)
        return tradeLike ? int((0.3 + g_Random.randScaled(0.3)) * b * share) : 0;
    return 0;
}

}  // namespace

bool TradeDayPlanner::PlanTradesToday(CLeague* league, bool proposals)
{
    // Cleared before the null check, so a planner used a second time never keeps clubs of an
    // earlier league. A null league leaves tradesToday as it was.
    teams.clear();
    if (!league)
        return true;
    league->GetTeams(teams);
    tradesToday = countToday(league, teams.size(), false, proposals);
    return true;
}

bool TransferDayPlanner::PlanTransfersToday(CLeague* league, bool proposals)
{
    teams.clear();
    if (!league)
        return true;
    league->GetTeams(teams);
    transfersToday = countToday(league, teams.size(), true, proposals);
    return true;
}

bool TradeDayPlanner::RunNeed(int k, CLeague* league)
{
    switch (k) {
    case 0:
        return TradeBlockTrade(league);
    case 1:
        return TradeForGoodGoalie(league);
    case 2:
        return TradeForBackupGoalie(league);
    case 3:
        return TradeForGoodDefenceman(league);
    case 4:
        return TradeForDepthDefenceman(league);
    case 5:
    case 7:
    case 9:
        // Odd k from 5 to 9 map to 3, 4 and 5, as in 3 + (9 - 5) / 2 = 5; the even ones from 6 to
        // 10 give the same three values for depth forwards.
        return TradeForGoodForward(league, 3 + (k - 5) / 2);
    case 6:
    case 8:
    case 10:
        return TradeForDepthForward(league, 3 + (k - 6) / 2);
    case 11:
        return TradeDraftPicks(league);
    case 12:
        return TradeDraftPicksAtDeadline(league);
    case 13:
        return TradeDraftPicksAtDraft(league);
    case 14:
        return TradeForDepthGoalie(league);
    default:
        return false;
    }
}

void runLeagueTradeTurn(CLeague* league, void (*progress)())
{
    RKV_TIME_ROUTINE("runLeagueTradeTurn");
    if (!league)
        return;
    const QDate now = today();
    // On 1 and 2 July the whole turn waits while the draft event is today or still ahead. With the
    // event on 2 July both days are skipped.
    if (now.month() == 7 && (now.day() == 1 || now.day() == 2) && g_DATABASE) {
        const LeagueEvent* draftEvent = g_DATABASE->FindLeagueEvent(kDraftEventType, league->GetId(), -1);
        if (draftEvent && draftEvent->date >= now)
            return;
    }
    if (league->m_nSeasonPhase == SEASON_PLAYOFFS)
        return;
    const LeagueRules* rules = rulesOf(league);
    if (!rules)
        return;

    // Deadline day itself still counts here, but the proposals to human managers below need a day
    // strictly before it, as KiAnswerTradeOffer refuses from that day on.
    if (rules->Trading && (!rules->TradingDeadline || now <= rules->TradingDeadlineDate)) {
        TradeDayPlanner planner;
        planner.PlanTradesToday(league, false);
        // The half needs go ahead only on a second draw below 0.5.
        static const bool kHalf[kNeedCount] = {false, true, false, true, false, true, false, true,
                                               false, true, false, false, false, false, false};
        bool on[kNeedCount];
        std::fill(std::begin(on), std::end(on), true);
        int made = 0;
        // The loop body runs before its condition is tested, so without this check a day planned
        // with no trades would still attempt one.
        if (planner.tradesToday > 0) {
            do {
                if (std::none_of(std::begin(on), std::end(on), [](bool flag) { return flag; }))
                    break;
                const int k = int(g_Random.rand() * kNeedCount);
                // The test on k covers a draw of exactly 1.0, which would index past the arrays. A
                // need that fails the second draw stays on and may come up again; one that finds
                // no trade is off for the day, which is what ends the loop when the planned number
                // can't be reached.
                if (k < kNeedCount && on[k] && (!kHalf[k] || g_Random.rand() < 0.5)) {
                    if (planner.RunNeed(k, league))
                        ++made;
                    else
                        on[k] = false;
                }
                if (progress)
                    progress();
            } while (made < planner.tradesToday);
        }
        if (!rules->TradingDeadline || now < rules->TradingDeadlineDate) {
            // Overwrites tradesToday with the proposal count. That count limits attempts, whether
            // or not a proposal comes about.
            planner.PlanTradesToday(league, true);
            for (int i = 0; i < planner.tradesToday; ++i)
                planner.ProposeTradeToHumanManager(league);
        }
    }

    const bool historical = g_WorldState && g_WorldState->game_mode == 2;
    if (rules->TransfersInLeague + rules->TransfersOtherLeagues > 0 && !historical &&
        (!rules->TransferDeadline || now <= rules->TransferDeadlineDate)) {
        TransferDayPlanner planner;
        planner.PlanTransfersToday(league, false);
        bool on[kTransferNeedCount];
        std::fill(std::begin(on), std::end(on), true);
        int made = 0;
        if (planner.transfersToday > 0) {
            do {
                if (std::none_of(std::begin(on), std::end(on), [](bool flag) { return flag; }))
                    break;
                if (progress)
                    progress();
                const int k = int(g_Random.rand() * kTransferNeedCount);
                // The continue jumps to the loop condition, where made is unchanged, so a wasted
                // draw just leads to another one. Progress is reported before the draw and so
                // covers these rounds too.
                if (k >= kTransferNeedCount || !on[k])
                    continue;
                // k of 2, 3 and 4 become 3, 4 and 5, the same forward values that RunNeed passes.
                const bool done = k == 0   ? planner.TransferForGoalie(league)
                                  : k == 1 ? planner.TransferForDefenceman(league)
                                           : planner.TransferForForward(league, uint16_t(k + 1));
                if (done)
                    ++made;
                else
                    on[k] = false;
            } while (made < planner.transfersToday);
        }
        if ((!rules->TransferDeadline || now < rules->TransferDeadlineDate) && league->HasHumanPlayerOnTradingBlock()) {
            planner.PlanTransfersToday(league, true);
            for (int i = 0; i < planner.transfersToday; ++i)
                planner.ProposeTransfer(league);
        }
    }
}
