// The player profile's summary page: its texts, lists and the recent-seasons table.
#include "app/player/player_profile_summary.h"

#include "app/player/player_profile_links.h"
#include "app/tables/player_table_statistics_cells.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/concern.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/orders/person_orders.h"
#include "world/person.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/stat_lines.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPair>
#include <algorithm>

namespace {

// Builds display-ready texts, rows and table cells from a player's game data. The public functions
// take const input, return new values and keep nothing between calls, so they can be called in any
// order; what they share is the world's league, team, concern and injury lookups. The longest path
// is the seasons table: recentSeasonsTable picks the columns and a cell builder for skater or
// goalie, seasonRows sorts and filters the season lines, and each row is the cells of leadCells
// followed by the figures.
QString tr(const char* text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks below; under another context
    // the lookup finds nothing and the English source text is shown.
    return QCoreApplication::translate("PlayerInfoScreen", text);
}

// The place (1 for the first) of the player on a list; 0 when he is not on it.
int placeOn(const QList<PlayerValueEntry>& list, int playerId)
{
    // The first match counts, so a player listed twice gets his better place.
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).playerId == playerId)
            return i + 1;
    // Places start at 1, so callers can use the result directly as a condition.
    return 0;
}

constexpr uint16_t kRegularSeason = 1;
// One less than the seasons the window spans: a player with games in all five loses the oldest.
constexpr int kShownSeasons = 4;
// Subtracted from the current year, the bound itself included: for 2024 the years 2020 to 2024
// pass.
constexpr int kSeasonWindow = 4;     // the current season and the four before it
constexpr int kSeasonNamedLeague = 3;  // a historical game names its divisions season by season

const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

ProfileTableCell textCell(const QString& text)
{
    ProfileTableCell cell;
    cell.text = text;
    return cell;
}

ProfileTableCell numberCell(int value)
{
    ProfileTableCell cell;
    cell.value = value;
    return cell;
}

ProfileTableCell linkCell(const QString& link)
{
    ProfileTableCell cell;
    cell.link = link;
    return cell;
}

QString leagueAbbreviation(const CLeague& league, int season, const CTeam& team)
{
    // Without a world state the game counts as not historical and the league's plain abbreviation
    // is used.
    const bool historical = g_WorldState && g_WorldState->game_mode == 2;
    if (historical && league.GetId() == kSeasonNamedLeague)
        return league.GetAbbreviation(uint16_t(season), &team);
    return league.GetAbbreviation();
}

// Season, age, team and league: the first four cells of both tables.
QVector<ProfileTableCell> leadCells(const CPlayer& player, int season, const CTeam& team, int leagueId)
{
    // Every path must append exactly four cells, because the figures are joined on behind them and
    // the headers are matched by position alone.
    QVector<ProfileTableCell> cells;
    cells.append(textCell(seasonText(uint16_t(season))));
    cells.append(numberCell(player.GetAgeForSeason(season, 2)));
    // Shared by both links: team 12 in season 2024 gets the key "12_2024".
    const QString seasonKey = QStringLiteral("_%1").arg(season);
    cells.append(linkCell(profileLinkText(QStringLiteral("Team"), QString::number(team.GetId()) + seasonKey,
                                          team.GetFullName(season))));
    const CLeague* league = CLeague::get(leagueId);
    // A league that cannot be found still fills its cell, with a plain "-"; leaving it out would
    // shift every figure one column to the left.
    cells.append(league ? linkCell(profileLinkText(QStringLiteral("League"), QString::number(leagueId) + seasonKey,
                                                   leagueAbbreviation(*league, season, team)))
                        : textCell(QStringLiteral("-")));
    return cells;
}

QVector<ProfileTableCell> skaterCells(const SkaterTotals& t)
{
    // Eight figures in the order of the skater headers from "GP" to "ATOI"; a change here needs
    // the same change in recentSeasonsTable.
    return {numberCell(t.GamesPlayed),    numberCell(t.Goals),     numberCell(t.Assists),
            numberCell(t.Points),         numberCell(t.PenaltyMinutes), numberCell(t.PlusMinus),
            numberCell(t.GameWinningGoals), textCell(averageTimeOnIceText(t))};
}

QVector<ProfileTableCell> goalieCells(const GoalieTotals& t)
{
    // Nine figures in the order of the goalie headers from "GP" to "SV%". Time, average and
    // percentage are formatted here and go in as texts, the counts as integers.
    return {numberCell(t.GamesPlayed),
            textCell(clockText(t.TimePlayed, true)),
            numberCell(t.Wins),
            numberCell(t.Losses),
            numberCell(t.Shutouts),
            numberCell(t.GoalsAgainst),
            numberCell(t.ShotsAgainst),
            textCell(numberText(2, t.GoalsAgainstAverage)),
            textCell(fractionText(t.SavePercentage))};
}

// The walk over his season lines, newest first: regular seasons of the window with games, counting distinct
// seasons until the fifth; rows come out oldest first.
template <class Totals, class Line, class Less, class Figures>
ProfileTableRows seasonRows(const CPlayer& player, const QList<Line*>& stored, int currentYear,
                            Less newerFirst, Figures figures)
{
    // Works on a copy without the null entries, so the player's own list keeps its order and the
    // loop below can dereference every line.
    QList<Line*> lines;
    for (Line* line : stored)
        if (line)
            lines.append(line);
    // Newest first is what lets the loop stop at the fifth season. The sort is stable, so lines
    // the comparison treats as equal stay in stored order.
    std::stable_sort(lines.begin(), lines.end(), newerFirst);
    ProfileTableRows rows;
    int seasons = 0;
    // A year no season has, so the first line with games always counts as a new season.
    int previous = 9999;
    for (const Line* line : qAsConst(lines)) {
        if (int(line->year) < currentYear - kSeasonWindow || line->gameKind != kRegularSeason)
            continue;
        // Fresh totals for each line: the lines of one season are not added up, so two clubs in a
        // season give two rows.
        Totals totals;
        totals.AddSeasonLine(*line);
        // Tested before the season is counted, so a season without games does not use up one of
        // the four places.
        if (totals.GamesPlayed == 0)
            continue;
        // The counter moves only when the year changes. With lines of 2024, 2024, 2023, 2022, 2021
        // and 2020 it reads 1, 1, 2, 3, 4, and 2020 makes it 5 and ends the walk.
        if (totals.Year != previous && ++seasons > kShownSeasons)
            break;
        previous = totals.Year;
        const CTeam* team = CTeam::get(totals.TeamId);
        // The season has already been counted here, so one whose clubs are all gone still takes a
        // place and fewer than four seasons may be shown.
        if (!team)
            continue;
        rows.append(leadCells(player, totals.Year, *team, totals.LeagueId) + figures(totals));
    }
    // Turns the whole list around, so rows within one season also swap their order.
    std::reverse(rows.begin(), rows.end());
    return rows;
}

// The season and the team read from the left, the figures (the age among them) from the right; every cell
// lies like its header.
QVector<ProfileTableColumn> columns(const QVector<QPair<const char*, int>>& headersAndWidths)
{
    QVector<ProfileTableColumn> out;
    for (int i = 0; i < headersAndWidths.size(); ++i) {
        ProfileTableColumn column;
        column.header = tr(headersAndWidths.at(i).first);
        column.width = headersAndWidths.at(i).second;
        // Columns 0 and 2 are the season and the team in both tables; moving either in the header
        // lists means changing these indices.
        column.headerAlignment = (i == 0 || i == 2) ? kLeft : kRight;
        column.cellAlignment = column.headerAlignment;
        out.append(column);
    }
    return out;
}

}  // namespace

QString centralScoutingListText(const CPlayer& player)
{
    // Only the league with id 0 is asked, whichever league the player is in.
    const CLeague* league = CLeague::get(0);
    if (!league)
        return tr("Not Scouted");
    // The rankings are kept North-American skaters, goalies, then European skaters, goalies (final, then
    // midseason); the profile names the European ones first.
    static const struct
    {
        // Index into the league's m_lScoutingLists. The order of the rows, not this number,
        // decides which list is tried first.
        int list;
        // Only marked here and translated at each call, so the static table holds no text of one
        // particular language.
        const char* text;
    } kRankings[] = {
        {2, QT_TRANSLATE_NOOP("PlayerInfoScreen", "EU Skater #%1")},
        {3, QT_TRANSLATE_NOOP("PlayerInfoScreen", "EU Goalies #%1")},
        {0, QT_TRANSLATE_NOOP("PlayerInfoScreen", "NA Skater #%1")},
        {1, QT_TRANSLATE_NOOP("PlayerInfoScreen", "NA Goalies #%1")},
        {6, QT_TRANSLATE_NOOP("PlayerInfoScreen", "Midseason EU Skater #%1")},
        {7, QT_TRANSLATE_NOOP("PlayerInfoScreen", "Midseason EU Goalies #%1")},
        {4, QT_TRANSLATE_NOOP("PlayerInfoScreen", "Midseason NA Skater #%1")},
        {5, QT_TRANSLATE_NOOP("PlayerInfoScreen", "Midseason NA Goalies #%1")},
    };
    // The first list that holds him wins: a player on both list 0 and list 4 reads "NA Skater",
    // not the midseason text. Place 0 is false and moves on to the next row.
    for (const auto& ranking : kRankings)
        if (const int place = placeOn(league->m_lScoutingLists[ranking.list], player.id))
            return tr(ranking.text).arg(place);
    // Reached only when none of the eight rankings holds him. Place 31 still reads A, 32 to 91
    // read B and 92 onwards C.
    if (const int place = placeOn(league->m_lScoutingLists[CLeague::kWatchList], player.id)) {
        if (place <= 31)
            return tr("Watch List A");
        return place <= 91 ? tr("Watch List B") : tr("Watch List C");
    }
    if (placeOn(league->m_lScoutingLists[CLeague::kFuturesList], player.id))
        return tr("Futures List");
    return tr("Not Scouted");
}

QString ownScoutingLevelText(const ScoutReport* report)
{
    if (!report)
        return tr("Not Scouted");
    // Both ends are open: a level of 0 or below still reads D and anything above 3 reads A.
    const char* letter = report->level <= 1 ? "D" : report->level == 2 ? "C" : report->level == 3 ? "B" : "A";
    return tr("Scouting Level %1").arg(QLatin1String(letter));
}

int heatMapLevel(uint16_t tendency)
{
    // The bounds are tested from the top down, so each test needs only its lower limit: 13 fails
    // the first, passes the second and gives 3.
    if (tendency >= 17)
        return 4;
    if (tendency >= 13)
        return 3;
    if (tendency >= 9)
        return 2;
    return tendency >= 5 ? 1 : 0;
}

QVector<HeatMapLayer> heatMapLayers(const CPlayer& player)
{
    const struct
    {
        // Goes into the object name as well as the picture name, so renaming a part affects both.
        const char* part;
        uint16_t tendency;
    } parts[] = {{"head", player.ProneHead}, {"torso", player.ProneTorso}, {"legs", player.ProneLeg},
                 {"arms", player.ProneArm}};
    QVector<HeatMapLayer> layers;
    for (const auto& part : parts) {
        HeatMapLayer layer;
        layer.objectName = QStringLiteral("heat_map_%1").arg(QLatin1String(part.part));
        const int level = heatMapLevel(part.tendency);
        // A head tendency of 13 gives level 3 and "in_head_3.png". At level 0 the name stays empty
        // but the layer is still appended, so the result has four entries in any case.
        if (level > 0)
            layer.imageName = QStringLiteral("in_%1_%2.png").arg(QLatin1String(part.part)).arg(level);
        layers.append(layer);
    }
    return layers;
}

ContentmentRows contentmentRows(const CPlayer& player)
{
    ContentmentRows rows;
    // The modifiers are a flat list with two numbers per concern, hence the half. Taking the
    // smaller count keeps the loop within the list when the stored counter is larger: a counter of
    // 5 over 6 numbers gives 3 rows.
    const int count = std::min<int>(player.HappinessModifierCount, player.HappinessModifiers.size() / 2);
    for (int row = 0; row < count; ++row) {
        const Concern* concern = Concern::get(player.GetHappinessModifierValue(row, 0));
        if (!concern)
            continue;
        // A change of exactly 0 falls on the negative side.
        QVector<ContentmentLine>& side = concern->happinessChange < 1 ? rows.negative : rows.positive;
        // A full side drops further concerns, but the loop goes on because the other side may
        // still have room.
        if (side.size() < kContentmentRowsPerSide)
            side.append({QCoreApplication::translate("CPlayer", concern->category.toUtf8().constData()),
                         concern->description});
    }
    // Filled in only after the loop, so "None" never stands beside a real concern or takes one of
    // its places.
    if (rows.positive.isEmpty())
        rows.positive.append({tr("None"), QString()});
    if (rows.negative.isEmpty())
        rows.negative.append({tr("None"), QString()});
    return rows;
}

InjuryStatusRows injuryStatusRows(const CPlayer& player)
{
    InjuryStatusRows rows;
    const InjuryType* type = InjuryType::get(player.GetInjuryId());
    // The lookup alone decides: an injury id without a known type counts as not injured.
    rows.injured = type != nullptr;
    // Set before the early return, because the status is shown with and without an injury.
    rows.status = player.GetInjuryStateText();
    if (!type) {
        rows.date = rows.diagnosis = rows.recovery = QStringLiteral("-");
        return rows;
    }
    rows.date = dateText(player.InjuryDate, true);
    rows.diagnosis = capitalizeWords(type->GetName());
    rows.recovery = player.GetInjuryDurationText();
    return rows;
}

QVector<ChemistryRow> chemistryRows(const CPlayer& player)
{
    // Starts with all six rows hidden. A skipped entry leaves its row hidden in place, so later
    // partners do not move up and row i belongs to entry i.
    QVector<ChemistryRow> rows(kChemistryRows);
    for (int i = 0; i < kChemistryRows && i < player.LineChemistry.size(); ++i) {
        const ChemistryEntry& entry = player.LineChemistry.at(i);
        // The null test has to come first, since the next one calls into the partner. A value of
        // 49 hides the row, 50 shows it.
        if (!entry.LineMate || entry.LineMate->IsSlotFree() || entry.Value < 50)
            continue;
        rows[i].shown = true;
        rows[i].link = entry.LineMate->GetLinkHtml(LINK_FULL_NAME);
        rows[i].text = chemistryWord(entry.Value);
    }
    return rows;
}

ProfileTable recentSeasonsTable(const CPlayer& player, int currentYear)
{
    ProfileTable table;
    if (player.IsSkater()) {
        // Twelve headers for the four lead cells and the eight of skaterCells. The negative width
        // marks the team column as the one that stretches.
        table.columns = columns({{"SEASON", 85},
                                 {" AGE ", 45},
                                 {"TEAM", -100},
                                 {"LG", 40},
                                 {"GP", 45},
                                 {"G", 45},
                                 {"A", 45},
                                 {"PTS", 45},
                                 {"PIM", 45},
                                 {"+/-", 45},
                                 {"GWG", 45},
                                 {"ATOI", 65}});
        table.rows = seasonRows<SkaterTotals>(player, player.SkaterSeasonLines, currentYear,
                                              LessBySkaterLineSeasonDesc, skaterCells);
    } else {
        // Thirteen headers for the four lead cells and the nine of goalieCells.
        table.columns = columns({{"SEASON ", 85},
                                 {"Age", 35},
                                 {"TEAM", -100},
                                 {"LG", 35},
                                 {"GP", 35},
                                 {"MIN", 60},
                                 {"W", 40},
                                 {"L", 40},
                                 {"SO", 40},
                                 {"GA", 40},
                                 {"SA", 40},
                                 {"GAA", 40},
                                 {"SV%", 50}});
        table.rows = seasonRows<GoalieTotals>(player, player.GoalieSeasonLines, currentYear,
                                              LessByGoalieLineSeasonDesc, goalieCells);
    }
    return table;
}
