// DraftPick and the club's two draft-pick tables: lookups, owners, filling, rolling and fitting to the rounds.
#include "world/teams/draft_pick.h"

#include "foundation/trace_log.h"
#include "world/teams/team.h"

// Copies the pick out, so changing the result leaves the table as it was. Pick 2 starts at value 6
// and needs a table of at least 9 values; an incomplete group at the end is not a pick.
DraftPick DraftPick::At(const QVector<int16_t>& table, int pickNumber)
{
    DraftPick pick;
    const int first = pickNumber * kValuesPerPick;
    if (pickNumber < 0 || first + kValuesPerPick > table.size())
        return pick;
    pick.year = table.at(first + Year);
    pick.round = table.at(first + Round);
    pick.owner = table.at(first + Owner);
    return pick;
}

// The order must match the Field numbers, because At and PickValue find each value by its offset
// within the group of three.
void DraftPick::AppendTo(QVector<int16_t>& table) const
{
    table << year << round << owner;
}

// ---------------------------------------------------------------------------------------------------------
// The club's pick tables

namespace {

void traceIndexOutOfRange(const char* operation)
{
    if (g_trace_mode)
        writeTraceLine(QString::fromLatin1(operation) + QStringLiteral(" -> index out of range "), QString());
}

bool pickInTable(const QVector<int16_t>& table, int pickNumber)
{
    // The product is taken in 64 bits, so a very large pick number cannot overflow and pass the
    // size test.
    return pickNumber >= 0 && int64_t(pickNumber) * DraftPick::kValuesPerPick + DraftPick::kValuesPerPick <= table.size();
}

}  // namespace

// Answers -1 for a pick or a field out of range, after a trace line under the caller's name. An
// owner stored as -1 reads the same, so the value alone does not tell the two cases apart.
int16_t CTeam::PickValue(const QVector<int16_t>& table, int pickNumber, int field, const char* traceName)
{
    if (!pickInTable(table, pickNumber) || field < 0 || field >= DraftPick::kValuesPerPick) {
        traceIndexOutOfRange(traceName);
        return -1;
    }
    return table.at(pickNumber * DraftPick::kValuesPerPick + field);
}

// Only the owner can be changed this way; year and round stay as they were appended. A pick out of
// range leaves the table untouched.
bool CTeam::SetPickValue(QVector<int16_t>& table, int pickNumber, int16_t owner, const char* traceName)
{
    if (!pickInTable(table, pickNumber)) {
        traceIndexOutOfRange(traceName);
        return false;
    }
    table[pickNumber * DraftPick::kValuesPerPick + DraftPick::Owner] = owner;
    return true;
}

int16_t CTeam::GetDraftPicks(int pickNumber, int field) const
{
    return PickValue(draftPicks, pickNumber, field, "GetDraftPicks");
}

int16_t CTeam::GetDraftTwoPicks(int pickNumber, int field) const
{
    return PickValue(draftTwoPicks, pickNumber, field, "GetDaftPicks");
}

void CTeam::SetDraftPicksDirect(int pickNumber, int16_t owner)
{
    SetPickValue(draftPicks, pickNumber, owner, "SetDraftPicksDirect");
}

void CTeam::SetDraftTwoPicksDirect(int pickNumber, int16_t owner)
{
    SetPickValue(draftTwoPicks, pickNumber, owner, "SetDaftPicksDirect");
}

// The count serves only as an empty test; the walk itself is bounded by the table's size. The
// first pick with this year and round decides, and -1 means that none matched or that the pick has
// no owner.
int32_t CTeam::FindPickOwner(const QVector<int16_t>& table, uint16_t count, int year, int round)
{
    if (count == 0)
        return -1;
    const int picks = table.size() / DraftPick::kValuesPerPick;
    for (int n = 0; n < picks; ++n) {
        const DraftPick pick = DraftPick::At(table, n);
        if (pick.year == year && pick.round == round)
            return pick.owner;
    }
    return -1;
}

int32_t CTeam::GetPickOwner(int year, int round) const
{
    return FindPickOwner(draftPicks, pickCount, year, round);
}

int32_t CTeam::GetPickTwoOwner(int year, int round) const
{
    return FindPickOwner(draftTwoPicks, pickTwoCount, year, round);
}

// The table passed in is only searched. The write goes through the setter chosen by `second`, so
// that flag must name the same table. Only the first match changes, and without a match nothing
// does.
void CTeam::SetTableOwner(QVector<int16_t>& table, uint16_t count, int year, int round, int16_t owner, bool second)
{
    if (count == 0)
        return;
    const int picks = table.size() / DraftPick::kValuesPerPick;
    for (int n = 0; n < picks; ++n) {
        const DraftPick pick = DraftPick::At(table, n);
        if (pick.year == year && pick.round == round) {
            if (second)
                SetDraftTwoPicksDirect(n, owner);
            else
                SetDraftPicksDirect(n, owner);
            return;
        }
    }
}

void CTeam::SetPickOwner(int year, int round, int16_t owner)
{
    SetTableOwner(draftPicks, pickCount, year, round, owner, false);
}

void CTeam::SetPickTwoOwner(int year, int round, int16_t owner)
{
    SetTableOwner(draftTwoPicks, pickTwoCount, year, round, owner, true);
}

// Rebuilds the table with the club as owner of every pick, season by season and with rounds
// ascending inside a season. RollPickTable relies on the oldest season standing first, and earlier
// trades of picks are lost here.
void CTeam::FillPickTable(bool second, int baseYear, int rounds)
{
    QVector<int16_t>& table = second ? draftTwoPicks : draftPicks;
    uint16_t& count = second ? pickTwoCount : pickCount;
    table.clear();
    count = 0;
    for (int season = 0; season < kPickTableSeasons; ++season)
        for (int round = 1; round <= rounds; ++round) {
            DraftPick{int16_t(baseYear + season), int16_t(round), int16_t(id)}.AppendTo(table);
            ++count;
        }
}

void CTeam::RollPickTable(bool second, int rounds, int appendYear)
{
    // The pick count stays: with a full table as many picks come as go.
    QVector<int16_t>& table = second ? draftTwoPicks : draftPicks;
    // The first `rounds` picks are taken to be the oldest season. With 7 rounds, 21 values leave
    // the front and 7 picks of appendYear join the end, owned by the club. A shorter table gives
    // up only what it has.
    const int remove = qMin(rounds, int(table.size() / DraftPick::kValuesPerPick));
    if (remove * DraftPick::kValuesPerPick >= table.size())
        table.clear();
    else
        table.remove(0, remove * DraftPick::kValuesPerPick);
    for (int round = 1; round <= rounds; ++round)
        DraftPick{int16_t(appendYear), int16_t(round), int16_t(id)}.AppendTo(table);
}

// Brings the table to a new number of rounds while keeping the owners of the picks that stay. An
// empty table, or one whose count already fits, is left alone.
void CTeam::FitPickTable(bool second, int rounds)
{
    QVector<int16_t>& table = second ? draftTwoPicks : draftPicks;
    uint16_t& count = second ? pickTwoCount : pickCount;
    const int full = kPickTableSeasons * rounds;
    const int picks = table.size() / DraftPick::kValuesPerPick;
    if (count > full) {
        QVector<int16_t> kept;
        uint16_t keptCount = 0;
        for (int n = 0; n < picks; ++n) {
            const DraftPick pick = DraftPick::At(table, n);
            // Going from 9 rounds to 7 drops rounds 8 and 9 of each season. The picks kept are
            // counted anew, as the old count no longer holds.
            if (pick.round <= rounds) {
                pick.AppendTo(kept);
                ++keptCount;
            }
        }
        table = kept;
        count = keptCount;
    } else if (count > 0 && count < full) {
        // The rounds per season follow from the count, which presumes that each season holds
        // equally many.
        const int roundsHeld = count / kPickTableSeasons;
        QVector<int16_t> fitted;
        uint16_t fittedCount = count;
        for (int n = 0; n < picks; ++n) {
            const DraftPick pick = DraftPick::At(table, n);
            pick.AppendTo(fitted);
            // The missing rounds go in right after the season's last held round, so the seasons
            // stay together and in order for a later roll. From 7 rounds to 9, each round 7 is
            // followed by rounds 8 and 9 of the same year, owned by the club.
            if (pick.round == roundsHeld)
                for (int round = roundsHeld + 1; round <= rounds; ++round) {
                    DraftPick{pick.year, int16_t(round), int16_t(id)}.AppendTo(fitted);
                    ++fittedCount;
                }
        }
        table = fitted;
        count = fittedCount;
    }
}
