// CPlayer's side record of totals: made by the first sum that adds a line, let go of with the record, at his
// archiving and, for the retired players, once the passes that summed them are done.
#include "world/players/player.h"

#include "foundation/globals.h"

#include <atomic>

namespace {
// The side records made for players of the retired list, and their count at the last release: the release walks
// that list only when the count moved since.
struct RetiredTotalsCount
{
    std::atomic<uint64_t> made{0};
    uint64_t releasedAt = 0;
};
RetiredTotalsCount g_retiredTotals;
}  // namespace

const ::SkaterTotals CPlayer::kNoSkaterTotals{};
const ::GoalieTotals CPlayer::kNoGoalieTotals{};

CPlayer::TotalsRecord& CPlayer::TakeTotals()
{
    if (!m_totals) {
        m_totals = new TotalsRecord();
        if (InRetiredList)
            g_retiredTotals.made.fetch_add(1, std::memory_order_relaxed);
    }
    return *m_totals;
}

void CPlayer::ReleaseTotals()
{
    delete m_totals;
    m_totals = nullptr;
}

::SkaterTotals& CPlayer::SkaterSumTarget()
{
    if (m_totals)
        return m_totals->skater;
    thread_local ::SkaterTotals scratch;
    return scratch;
}

::GoalieTotals& CPlayer::GoalieSumTarget()
{
    if (m_totals)
        return m_totals->goalie;
    thread_local ::GoalieTotals scratch;
    return scratch;
}

void CPlayer::KeepSkaterSum(const ::SkaterTotals& sum)
{
    if (!m_totals && sum.Additions != 0)
        TakeTotals().skater = sum;
}

void CPlayer::KeepGoalieSum(const ::GoalieTotals& sum)
{
    if (!m_totals && sum.Additions != 0)
        TakeTotals().goalie = sum;
}

void CPlayer::RestoreSkaterTotals(const ::SkaterTotals& totals)
{
    if (m_totals || totals.Additions != 0)
        TakeTotals().skater = totals;
}

void CPlayer::RestoreGoalieTotals(const ::GoalieTotals& totals)
{
    if (m_totals || totals.Additions != 0)
        TakeTotals().goalie = totals;
}

void CPlayer::ClearSkaterTotals()
{
    if (m_totals)
        m_totals->skater.Clear();
}

void CPlayer::ClearGoalieTotals()
{
    if (m_totals)
        m_totals->goalie.Clear();
}

uint64_t CPlayer::RetiredTotalsMade()
{
    return g_retiredTotals.made.load(std::memory_order_relaxed);
}

void CPlayer::ReleaseRetiredPlayersTotals()
{
    const uint64_t made = RetiredTotalsMade();
    if (made == g_retiredTotals.releasedAt)
        return;
    g_retiredTotals.releasedAt = made;
    for (CPlayer* player : qAsConst(g_RetiredPlayerList))
        if (player && player->m_totals)
            player->ReleaseTotals();
}
