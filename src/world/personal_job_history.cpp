// CPersonal: the staff member's job history rows.
#include "world/person_services.h"
#include "world/personal.h"
#include "world/staff_departures.h"

void CPersonal::AddJobHistoryEntry(int32_t teamId, int32_t salary, int32_t year, int32_t month, int32_t day)
{
    jobHistory << teamId << salary << year << month << day << -1 << -1 << -1;
    jobHistoryCount = static_cast<uint16_t>(jobHistory.size() / kJobHistoryRowLength);
}

void CPersonal::CloseJobHistoryEntry()
{
    // The row count comes from the list itself: a damaged count read from a save must not reach past it.
    const int rows = jobHistory.size() / kJobHistoryRowLength;
    if (rows <= 0)
        return;
    const QDate today = worldCurrentDate();
    const int base = (rows - 1) * kJobHistoryRowLength;
    jobHistory[base + 5] = today.year();
    jobHistory[base + 6] = today.month();
    jobHistory[base + 7] = today.day();
    noteJobEnded(*this);
}

int32_t CPersonal::GetJobHistoryValue(int row, int column) const
{
    if (row < 0 || column < 0 || column >= kJobHistoryRowLength)
        return 0;
    const int index = row * kJobHistoryRowLength + column;
    return index < jobHistory.size() ? jobHistory.at(index) : 0;
}

void CPersonal::SetLastJobSalary(int32_t newSalary)
{
    const int rows = jobHistory.size() / kJobHistoryRowLength;
    if (rows <= 0)
        return;
    jobHistory[(rows - 1) * kJobHistoryRowLength + 1] = newSalary;
}

QDate CPersonal::GetLatestJobStart() const
{
    QDate latest;
    const int rows = jobHistory.size() / kJobHistoryRowLength;
    for (int row = 0; row < rows; ++row) {
        const int base = row * kJobHistoryRowLength;
        const int32_t year = jobHistory.at(base + 2);
        const int32_t month = jobHistory.at(base + 3);
        const int32_t day = jobHistory.at(base + 4);
        if (year < 0 || month < 0 || day < 0)
            continue;
        // A row whose values make no calendar date (month 0 of an unfilled import) cannot be the latest.
        const QDate start(year, month, day);
        if (start.isValid() && (!latest.isValid() || start > latest))
            latest = start;
    }
    return latest;
}

void CPersonal::ResetPairList()
{
    storedIntList2.clear();
    for (int pair = 0; pair < 10; ++pair)
        storedIntList2 << -1 << 0;
    storedWord6 = 10;
}

void CPersonal::ClearPairList()
{
    storedIntList2.clear();
    storedWord6 = 0;
}
