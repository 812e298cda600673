// Team table cells and sort keys: every figure is worked out once per club and both the cell and its key come from it.
#include "app/tables/team_table_columns.h"

#include "foundation/number_text.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <limits>

namespace {

// Positions of the counters in TeamStatLine::statCounters.
enum Counter
{
    kGoals = 0,
    kGoalsAgainst = 1,
    kPenaltyMinutes = 2,
    kPowerPlayGoals = 3,
    kPowerPlayGoalsAgainst = 4,
    kShorthandedGoals = 5,
    kShorthandedGoalsAgainst = 6,
    kPowerPlayChances = 7,
    kTimesShorthanded = 8,
    kShots = 9,
    // Index 10 has no name here because no column uses it, so the numbering skips from 9 to 11.
    kHits = 11,
    kFaceoffs = 12,
    kFaceoffsWon = 13,
    kShotsAgainst = 14,
    kShotsBlocked = 15,
    kTakeaways = 16,
    kGiveaways = 17,
};

// Lies below every finite figure and equals itself, so blank cells tie with each other and leave
// the order to the names. NaN would break the sort's comparison.
constexpr double kBlank = -std::numeric_limits<double>::infinity();

QString tr(const char* text)
{
    return QCoreApplication::translate("TeamTable", text);
}

// Must match the number of entries that figures and teamTableHeaders produce for the same set,
// since sortTeamTableTeams uses it as the bound for indexing the keys.
int columnCount(int columnSet)
{
    return columnSet == 1 ? 11 : 17;
}

// One cell as shown together with the number it sorts by. A Figure left at its defaults sorts as
// blank.
struct Figure
{
    QString text;
    double key = kBlank;
};

Figure whole(int value)
{
    return {QString::number(value), double(value)};
}

// A per-game or percentage figure: the value the text shows (rounded to its decimals) is the key.
Figure decimal(int decimals, double value)
{
    const QString text = numberText(decimals, value);
    return {text, text.toDouble()};
}

Figure blank()
{
    return {QStringLiteral("-"), kBlank};
}

// Builds one club's row in the order of teamTableHeaders. A column added or moved here has to
// change there and in columnCount as well.
QList<Figure> figures(const CTeam& team, const TeamStatLine& line, int columnSet, bool tournament)
{
    const uint16_t* c = line.statCounters;
    const int gp = line.GetGamesPlayed();
    // Without games the key is 0 and not kBlank, so such a club ranks level with one that really
    // averages 0.00.
    auto perGame = [gp](int value) { return gp > 0 ? decimal(2, double(value) / gp) : Figure{QStringLiteral("0.00"), 0.0}; };
    QList<Figure> out;
    out.append({QString(), kBlank});  // the row number
    // The key is a placeholder: sorting by this column compares the names themselves.
    out.append({team.GetFullName(-1), 0.0});
    if (columnSet == 1) {
        out.append(perGame(c[kPenaltyMinutes]));
        out.append(whole(c[kPowerPlayChances]));
        out.append(whole(c[kPowerPlayGoals]));
        // The conversion to double comes before the division, which would otherwise cut to 0. 5
        // goals from 20 chances give 25.0. Without chances the cell is blank, which keeps it apart
        // from a true 0.0.
        out.append(c[kPowerPlayChances] > 0 ? decimal(1, double(c[kPowerPlayGoals]) / c[kPowerPlayChances] * 100.0) : blank());
        out.append(whole(c[kShorthandedGoalsAgainst]));
        out.append(whole(c[kTimesShorthanded]));
        out.append(whole(c[kPowerPlayGoalsAgainst]));
        // The share of shorthanded situations that brought no goal against: 40 times with 8 goals
        // against give 32 / 40, so 80.0.
        out.append(c[kTimesShorthanded] > 0
                       ? decimal(1, double(int(c[kTimesShorthanded]) - int(c[kPowerPlayGoalsAgainst])) / c[kTimesShorthanded] * 100.0)
                       : blank());
        out.append(whole(c[kShorthandedGoals]));
        return out;
    }
    out.append(whole(gp));
    out.append(whole(c[kGoals]));
    out.append(perGame(c[kGoals]));
    out.append(whole(c[kGoalsAgainst]));
    out.append(perGame(c[kGoalsAgainst]));
    out.append(whole(c[kShots]));
    out.append(perGame(c[kShots]));
    out.append(whole(c[kShotsAgainst]));
    out.append(perGame(c[kShotsAgainst]));
    if (gp == 0)
        out.append({QStringLiteral("0.0"), 0.0});
    else
        out.append(decimal(1, c[kFaceoffs] > 0 ? double(c[kFaceoffsWon]) / c[kFaceoffs] * 100.0 : 0.0));
    out.append(whole(c[kShotsBlocked]));
    out.append(whole(c[kHits]));
    out.append(whole(c[kTakeaways]));
    out.append(whole(c[kGiveaways]));
    // Taken from the club and not from the stat line, so it does not belong to a tournament's
    // record. There the cell stays empty and all clubs tie on it.
    out.append(tournament ? Figure{QString(), kBlank} : whole(team.injuryDays));
    return out;
}

}  // namespace

QStringList teamTableHeaders(int columnSet)
{
    if (columnSet == 1)
        return {QString(), tr("TEAM"), tr("PIM/G"), tr("PP Ch"), tr("PPG"), tr("PP%"), tr("SH GA"),
                tr("SH Ch"), tr("PP GA"), tr("PK%"), tr("SHG")};
    return {QString(), tr("TEAM"), tr("GP"), tr("G"), tr("G/G"), tr("GA"), tr("GA/G"), tr("S"), tr("S/G"),
            tr("SA"), tr("SA/G"), tr("FO%"), tr("SB"), tr("H"), tr("TkA"), tr("GvA"), tr("InD")};
}

// Two fixed entries, then one equal width for each remaining column: nine of 75 in set 1, fifteen
// of 55 otherwise.
QList<int> teamTableWidths(int columnSet)
{
    QList<int> widths = {50, -1};
    const int width = columnSet == 1 ? 75 : 55;
    for (int c = 2; c < columnCount(columnSet); ++c)
        widths.append(width);
    return widths;
}

// The pointer refers to a record the club holds and can be null for a tournament, so callers check
// it before reading.
const TeamStatLine* teamTableStatLine(const CTeam& team, const CTournament* tournament)
{
    if (!tournament)
        return &team.currentStatLine;
    // Without a world state the year asked for is -1.
    return team.FindCompetitionRecord(tournament->m_iKey, g_WorldState ? g_WorldState->current_year : -1);
}

// The output lists are cleared before the line is checked, so a false result leaves them empty and
// not with a previous club's cells. On success texts and keys run in parallel, one entry per
// column.
bool teamTableCells(const CTeam& team, int columnSet, const CTournament* tournament, TeamTableCells& out)
{
    const TeamStatLine* line = teamTableStatLine(team, tournament);
    out.texts.clear();
    out.keys.clear();
    if (!line)
        return false;
    for (const Figure& figure : figures(team, *line, columnSet == 1 ? 1 : 0, tournament != nullptr)) {
        out.texts.append(figure.text);
        out.keys.append(figure.key);
    }
    return true;
}

// Sums the raw counters first and works out percentages and averages from the sums, so clubs with
// more games weigh more than they would in an average of the clubs' figures. Null clubs and clubs
// without a line are skipped.
QStringList teamTableTotals(const QList<CTeam*>& teams, int columnSet, const CTournament* tournament)
{
    // The array size and the loop bound below belong together, and statCounters must hold at least
    // as many counters.
    uint64_t sums[23] = {};
    int gamesPlayed = 0;
    for (const CTeam* team : teams) {
        const TeamStatLine* line = team ? teamTableStatLine(*team, tournament) : nullptr;
        if (!line)
            continue;
        for (int i = 0; i < 23; ++i)
            sums[i] += line->statCounters[i];
        gamesPlayed += line->GetGamesPlayed();
    }
    // Every game counts for two clubs.
    const int n = gamesPlayed / 2;
    // Divides by games and not by club appearances, so the figure covers both sides: two clubs
    // with 82 games each and 492 goals together give n = 82 and "6.00". The second argument is the
    // text shown when n is 0.
    auto perGame = [n](uint64_t sum, const char* none) {
        return n > 0 ? numberText(2, double(sum) / n) : QString::fromLatin1(none);
    };
    QStringList cells = {QString(), tr("Total")};
    if (columnSet == 1) {
        // Follows the header order of set 1. The last cell is a per-game figure, while the clubs'
        // own rows show the count there.
        cells << perGame(sums[kPenaltyMinutes], "0.00") << QString::number(sums[kPowerPlayChances])
              << QString::number(sums[kPowerPlayGoals])
              << (sums[kPowerPlayChances] > 0
                      ? numberText(1, double(sums[kPowerPlayGoals]) / sums[kPowerPlayChances] * 100.0)
                      : QStringLiteral("-"))
              << QString::number(sums[kShorthandedGoalsAgainst]) << QString::number(sums[kTimesShorthanded])
              << QString::number(sums[kPowerPlayGoalsAgainst])
              << (sums[kTimesShorthanded] > 0
                      ? numberText(1, (double(sums[kTimesShorthanded]) - double(sums[kPowerPlayGoalsAgainst])) /
                                          sums[kTimesShorthanded] * 100.0)
                      : QStringLiteral("-"))
              << perGame(sums[kShorthandedGoals], "-");
        return cells;
    }
    // The games cell shows n, the halved count. The faceoff share is a fixed text because each
    // faceoff won by one club is lost by another. Blocks, hits, takeaways and giveaways are per
    // game here, unlike in the clubs' rows.
    cells << QString::number(n) << QString::number(sums[kGoals]) << perGame(sums[kGoals], "0.00")
          << QString::number(sums[kGoalsAgainst]) << perGame(sums[kGoalsAgainst], "0.00")
          << QString::number(sums[kShots]) << perGame(sums[kShots], "0.00")
          << QString::number(sums[kShotsAgainst]) << perGame(sums[kShotsAgainst], "0.00")
          << (n > 0 ? QStringLiteral("50.0") : QStringLiteral("-")) << perGame(sums[kShotsBlocked], "-")
          << perGame(sums[kHits], "-") << perGame(sums[kTakeaways], "-") << perGame(sums[kGiveaways], "-")
          << QStringLiteral("-");
    return cells;
}

void sortTeamTableTeams(QList<CTeam*>& teams, int columnSet, int column, bool ascending, const CTournament* tournament)
{
    const int set = columnSet == 1 ? 1 : 0;
    // Column 0, the row number, and columns outside the set leave the list as it is. This also
    // keeps the index into the keys below within range.
    if (column <= 0 || column >= columnCount(set))
        return;
    // Holds everything the comparison reads, gathered once per club, so the figures are not worked
    // out again at each comparison.
    struct Keyed
    {
        CTeam* team;
        bool hasLine;
        double key;
        QString name;
    };
    QList<Keyed> keyed;
    keyed.reserve(teams.size());
    for (CTeam* team : qAsConst(teams)) {
        TeamTableCells cells;
        // The null check has to come first, as teamTableCells takes the club by reference.
        const bool hasLine = team && teamTableCells(*team, set, tournament, cells);
        keyed.append({team, hasLine, hasLine ? cells.keys.at(column) : kBlank, team ? team->GetFullName(-1) : QString()});
    }
    const bool byName = column == 1;
    std::sort(keyed.begin(), keyed.end(), [ascending, byName](const Keyed& a, const Keyed& b) {
        // Decided before the direction is looked at, so clubs without a line stay at the end
        // either way.
        if (a.hasLine != b.hasLine)
            return a.hasLine;
        if (byName) {
            if (a.name != b.name)
                return ascending ? a.name < b.name : a.name > b.name;
        } else if (a.key != b.key) {
            // With ascending set, figures run from the largest down, while names run from A to Z.
            // Equal figures are ordered by name from A to Z in both directions.
            return ascending ? a.key > b.key : a.key < b.key;
        } else if (a.name != b.name) {
            return a.name < b.name;
        }
        // std::sort does not keep the order of equal elements, so the id settles clubs with the
        // same key and name and gives the same result every time.
        const int ia = a.team ? a.team->id : -1;
        const int ib = b.team ? b.team->id : -1;
        return ia < ib;
    });
    // The list keeps its size and its clubs, null entries included; only the positions change.
    for (int i = 0; i < keyed.size(); ++i)
        teams[i] = keyed.at(i).team;
}
