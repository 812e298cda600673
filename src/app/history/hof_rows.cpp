// The Hall of Fame screen's rows: each inductee's regular-season lines summed line by line through the totals.
#include "app/history/hof_rows.h"

#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/stat_lines.h"

#include <algorithm>

namespace {

// Turns the induction list into table rows for one mode. hofRows picks the retired players whose
// best position fits, then fillSkater or fillGoalie adds up their season lines of this game kind
// and widens the row's years through span. The order of the sums must match the header and width
// lists, so a column change touches all three.
constexpr int kRegularSeason = 1;

// Relies on the 9999 and 0 a new row starts with: a first line of 1998 sets both years to 1998.
void span(HofRow& row, int year)
{
    row.firstYear = std::min(row.firstYear, year);
    row.lastYear = std::max(row.lastYear, year);
}

void fillSkater(const CPlayer& player, HofRow& row)
{
    // 16-bit sums, as the lines keep them; plus-minus signed.
    uint16_t s[12] = {};
    // Kept apart from the unsigned sums, where a total of -5 would read as 65531.
    int32_t plusMinus = 0;
    for (const SkaterSeasonLine* line : player.SkaterSeasonLines) {
        if (!line || line->gameKind != kRegularSeason)
            continue;
        // A fresh object for each line, so that it holds this line's figures alone; a shared one
        // would count earlier lines again.
        SkaterTotals t;
        t.AddSeasonLine(*line);
        const uint16_t v[12] = {t.GamesPlayed,       t.Goals,           t.Assists,          t.Points,
                                t.PenaltyMinutes,    t.PowerPlayGoals,  t.PowerPlayAssists, t.ShorthandedGoals,
                                t.ShorthandedAssists, t.GameWinningGoals, t.Shots,           t.Hits};
        for (int i = 0; i < 12; ++i)
            s[i] = uint16_t(s[i] + v[i]);
        plusMinus += t.PlusMinus;
        span(row, line->year);
    }
    // GP, G, A, PTS, PIM, +/-, PP G, PP A, SH G, SH A, GWG, SOG, HIT.
    row.sums = {s[0], s[1], s[2], s[3], s[4], plusMinus, s[5], s[6], s[7], s[8], s[9], s[10], s[11]};
}

void fillGoalie(const CPlayer& player, HofRow& row)
{
    int64_t games = 0, time = 0, wins = 0, losses = 0, ties = 0, emptyNet = 0, shutouts = 0, against = 0, shots = 0;
    for (const GoalieSeasonLine* line : player.GoalieSeasonLines) {
        if (!line || line->gameKind != kRegularSeason)
            continue;
        GoalieTotals t;
        t.AddSeasonLine(*line);
        games += t.GamesPlayed;
        time += t.TimePlayed;
        wins += t.Wins;
        losses += t.Losses;
        ties += t.TiesOrOvertimeLosses;
        emptyNet += t.EmptyNetGoalsAgainst;
        shutouts += t.Shutouts;
        against += t.GoalsAgainst;
        shots += t.ShotsAgainst;
        span(row, line->year);
    }
    // GP, Min (as text), W, L, T/OL, ENG, SO, GA, SA.
    row.sums = {games, time, wins, losses, ties, emptyNet, shutouts, against, shots};
    // The raw time stays in the sums as a number; this is its text, made from the time narrowed to
    // 32 bits.
    row.minutes = clockText(int32_t(time), true);
}

}  // namespace

QStringList hofColumnHeaders(int mode)
{
    // The first five columns come from the row's own fields, so the first sum belongs to column 5,
    // "GP".
    if (mode == kHofSkaters)
        return {"POS", "PLAYER", "NAT", "FY", "LY", "GP", "G", "A", "PTS", "PIM", "+/-", "PP G", "PP A", "SH G",
                "SH A", "GWG", "SOG", "HIT"};
    if (mode == kHofGoalies)
        return {"POS", "PLAYER", "NAT", "FY", "LY", "GP", "Min", "W", "L", "T/OL", "ENG", "SO", "GA", "SA"};
    return {};
}

QVector<int> hofColumnWidths(int mode)
{
    if (mode == kHofSkaters)
        return {45, -1, 50, 75, 75, 50, 50, 45, 45, 45, 45, 50, 40, 50, 40, 35, 35, 35};
    if (mode == kHofGoalies)
        return {45, -1, 50, 75, 75, 50, 50, 50, 50, 50, 50, 50, 50, 50};
    return {};
}

QList<HofRow> hofRows(int mode)
{
    QList<HofRow> rows;
    if (mode != kHofSkaters && mode != kHofGoalies)
        return rows;
    const QList<int32_t>& inductees = g_HallOfFame.m_lInductees;
    // The list is stored in pairs. Only the first value of each is read, as the player's index,
    // and an unpaired last value is skipped.
    for (int i = 0; i + 1 < inductees.size(); i += 2) {
        const int32_t id = inductees.at(i);
        const CPlayer* player = id >= 0 && id < g_RetiredPlayerList.size() ? g_RetiredPlayerList.at(id) : nullptr;
        // Best position 0 is a goalie; the player is dropped when that and the mode disagree.
        if (!player || (player->GetBestPosition() == 0) != (mode == kHofGoalies))
            continue;
        HofRow row;
        row.playerId = id;
        row.position = player->GetPositionShort(false);
        row.name = player->GetFullName();
        row.nationIndex = player->nation < g_NationList.size() ? int(player->nation) : -1;
        if (mode == kHofSkaters)
            fillSkater(*player, row);
        else
            fillGoalie(*player, row);
        rows.append(row);
    }
    return rows;
}

int hofDefaultSortColumn(int mode)
{
    // Counted from 0 in the header lists, so a column inserted before "PTS" or "W" moves these
    // numbers.
    return mode == kHofGoalies ? 7 : 8;
}
