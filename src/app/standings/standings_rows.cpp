// The standings pages and the league tables' blocks, rows, separators and the user's mark.
#include "app/standings/standings_rows.h"

#include "foundation/chelper.h"
#include "world/texts/game_texts.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <algorithm>

namespace {

// Builds the standings tables as plain blocks of rows and cells. leagueStandingsBlocks picks the
// tables for a page, leagueBlock gets headers, columns and ordered teams from the league, and
// standingsRow with standingsCells turns each team's counters into cells. A block's columns must
// be filled before its rows, because the cells follow them one for one; separators are set last,
// by position. Page numbers, column widths and alignment are settled by small functions that keep
// no state.
const LeagueRules* rulesOf(const CLeague* league)
{
    if (!league)
        return nullptr;
    const uint16_t index = league->GetRulesIndex();
    // An index past the end of the list gives null, just as a missing league does; standingsCells
    // then takes both loss point values as 0.
    return index < g_RulesList.size() ? g_RulesList.at(index) : nullptr;
}

// Compares position numbers, not indexes, so a position no row has, such as the -1 of
// conferenceSeparatorPosition, marks nothing.
void markRows(StandingsBlock& block, const QVector<int>& positions)
{
    for (StandingsRow& row : block.rows)
        if (positions.contains(row.position))
            row.separator = true;
}

StandingsBlock leagueBlock(CLeague& league, int32_t conference, int32_t division, int32_t userTeamId)
{
    StandingsBlock block;
    QList<QString> headers;
    // This call also fills block.columns, which standingsRow reads below, so it has to come first.
    // It takes division before conference, while GetStandings takes conference before division;
    // both are integers, so a swap would still compile.
    league.GetStandingsHeaders(headers, division, conference, &block.columns);
    block.headers = headers;
    QList<CTeam*> teams;
    league.GetStandings(teams, conference, division);
    const LeagueRules* rules = rulesOf(&league);
    int position = 0;
    for (CTeam* team : teams) {
        if (!team)
            continue;
        // The position is raised only after the null check, so skipped entries leave no gap: a
        // team, a null and a team are numbered 1 and 2.
        block.rows.append(standingsRow(*team, team->currentStatLine, ++position, block, rules,
                                       StandingsCounting::League, userTeamId));
    }
    return block;
}

}  // namespace

StandingsCell standingsNumberCell(int value, bool bold)
{
    StandingsCell cell;
    cell.text = QString::number(value);
    cell.value = value;
    cell.bold = bold;
    return cell;
}

StandingsCell standingsTextCell(const QString& value, bool bold)
{
    StandingsCell cell;
    cell.text = value;
    cell.value = value;
    cell.bold = bold;
    return cell;
}

uint16_t standingsRemainder(int total, int part)
{
    // The subtraction is done in int and clamped before the cast: 3 - 5 gives 0, where casting -2
    // directly would give 65534.
    return uint16_t(std::max(0, total - part));
}

bool isStandingsPage(int mode)
{
    // Relies on the page numbers running without a gap from the division page to the selected
    // tournament.
    return mode >= kStandingsDivision && mode <= kStandingsSelectedTournament;
}

int correctedStandingsMode(int mode, int conferences, int divisions)
{
    if (mode >= kStandingsPlayoffs || mode < 0)
        return mode;
    // Has to be tested first: with neither conferences nor divisions, the next test would send the
    // division page to a conference page that has no tables.
    if (conferences == 0 && divisions == 0)
        return kStandingsLeague;
    if (divisions == 0 && mode == kStandingsDivision)
        return kStandingsConference;
    // With 4 divisions and no conferences, mode 1 becomes 0, while mode 2 passes through
    // unchanged.
    if (divisions > 0 && conferences == 0 && mode == kStandingsConference)
        return kStandingsDivision;
    return mode;
}

int standingsModeToSet(int requested, bool screenOnView)
{
    // For example, mode 6 is taken while the screen is on view, but gives -1 on a screen just
    // built.
    if (screenOnView)
        return isStandingsPage(requested) ? requested : -1;
    switch (requested) {
    case kStandingsDivision:
    case kStandingsConference:
    case kStandingsLeague:
    case kStandingsPlayoffs:
    case kStandingsSelectedTournament: return requested;
    default: return -1;
    }
}

QList<int> standingsColumnWidths(int headerCount)
{
    // Each list holds exactly as many widths as its case number; a new case must keep to that so
    // that no header is left without a width.
    switch (headerCount) {
    case 13: return {35, 35, -170, 55, 50, 55, 60, 55, 60, 60, 55, 60, 60};
    case 14: return {35, 35, -170, 55, 50, 55, 60, 55, 60, 60, 55, 60, 60, 60};
    case 15: return {35, 35, -170, 55, 50, 55, 60, 60, 55, 60, 60, 55, 60, 60, 60};
    case 16: return {35, 35, -170, 55, 50, 55, 60, 60, 55, 60, 60, 55, 60, 60, 60, 50};
    // All four optional columns of a league's rules: one more result column beside the others.
    case 17: return {35, 35, -170, 55, 50, 55, 60, 60, 60, 55, 60, 60, 55, 60, 60, 60, 50};
    default: break;
    }
    // Other counts start with these three widths, cut short if need be, and continue with 55: 2
    // gives {35, 35}, 5 gives {35, 35, -170, 55, 55}. The clamp to 0 matters because mid with a
    // length of -1 would return the whole list.
    const QList<int> lead = {35, 35, -170};
    QList<int> widths = lead.mid(0, std::max(0, headerCount));
    for (int i = widths.size(); i < headerCount; ++i)
        widths.append(55);
    return widths;
}

bool standingsCellLeftAligned(const StandingsBlock& block, int column)
{
    return !block.centred && column >= 0 && column <= 2;
}

int32_t markedTeamId(const CPersonal* manager, bool nationalTeams)
{
    if (!manager)
        return -1;
    return nationalTeams ? manager->nationalTeamId : manager->GetTeamId();
}

// First decides where overtime and shootout losses go when the table lacks a column for them, then
// walks the columns in order and appends one cell for each.
QVector<StandingsCell> standingsCells(const CTeam& team, const TeamStatLine& s, int position,
                                      const QVector<StandingsColumn>& columns, const LeagueRules* rules,
                                      StandingsCounting counting)
{
    // Under group counting this is false, which switches off the win split and all the moving of
    // losses below.
    const bool league = counting == StandingsCounting::League;
    // Where each result is counted: a league table shows every result exactly once under the columns it has.
    const bool winsSplit = league && columns.contains(StandingsColumn::ExtraWins);
    const bool overtimeColumn = columns.contains(StandingsColumn::OvertimeLosses);
    const bool shootoutColumn = columns.contains(StandingsColumn::ShootoutLosses);
    const int32_t overtimeLossPoints = rules ? rules->PointsLossOvertime : 0;
    const int32_t shootoutLossPoints = rules ? rules->PointsLossPenaltys : 0;
    // With 3 overtime and 2 shootout losses, no shootout column and 1 point for either loss, the
    // overtime column shows 5. If a shootout loss earns 0 points, it shows 3 and the 2 go to the
    // losses.
    const bool shootoutInOvertime = league && !shootoutColumn && overtimeColumn && shootoutLossPoints > 0 &&
                                    shootoutLossPoints == overtimeLossPoints;
    // Exactly the league tables without a shootout column that the previous test turned down, so a
    // shootout loss is neither dropped nor counted twice.
    const bool shootoutInLosses = league && !shootoutColumn && !shootoutInOvertime;
    const bool overtimeInLosses = league && !overtimeColumn;

    // With 20 regulation, 4 overtime and 3 shootout wins this is 27; a split league table shows 20
    // and 7 instead.
    const int allWins = s.regulationWins + s.overtimeWins + s.shootoutWins;
    const int homeWins = s.homeRegulationWins + s.homeOvertimeWins + s.homeShootoutWins;
    const int extraLosses = s.overtimeLosses + s.shootoutLosses;
    const int homeExtraLosses = s.homeOvertimeLosses + s.homeShootoutLosses;
    // A shoot-out counts as one goal: for its winner and against its loser, so that a league's goals for and
    // against sum to the same total.
    const int goalsFor = s.statCounters[TeamCounter::Goals] + s.shootoutWins;
    const int goalsAgainst = s.statCounters[TeamCounter::GoalsAgainst] + s.shootoutLosses;

    QVector<StandingsCell> cells;
    cells.reserve(columns.size());
    // Every case appends exactly one cell. A new column must do the same, or the cells after it
    // slide under the wrong headers.
    for (const StandingsColumn column : columns) {
        switch (column) {
        case StandingsColumn::Position: cells.append(standingsNumberCell(position, true)); break;
        // The empty cell keeps the place under the logo header; the row's team supplies the
        // picture.
        case StandingsColumn::Logo: cells.append(standingsTextCell(QString())); break;
        case StandingsColumn::Title: cells.append(standingsTextCell(team.GetFullName(-1), true)); break;
        case StandingsColumn::GamesPlayed:
            cells.append(standingsNumberCell(league ? s.GetGamesPlayed() : allWins + s.regulationLosses + extraLosses));
            break;
        case StandingsColumn::Wins: cells.append(standingsNumberCell(winsSplit ? s.regulationWins : allWins)); break;
        case StandingsColumn::ExtraWins: cells.append(standingsNumberCell(s.overtimeWins + s.shootoutWins)); break;
        case StandingsColumn::Losses:
            cells.append(standingsNumberCell(s.regulationLosses + (overtimeInLosses ? s.overtimeLosses : 0) +
                                             (shootoutInLosses ? s.shootoutLosses : 0)));
            break;
        case StandingsColumn::OvertimeLosses:
            cells.append(standingsNumberCell(s.overtimeLosses + (shootoutInOvertime ? s.shootoutLosses : 0)));
            break;
        case StandingsColumn::ShootoutLosses: cells.append(standingsNumberCell(s.shootoutLosses)); break;
        case StandingsColumn::Ties: cells.append(standingsNumberCell(s.ties)); break;
        case StandingsColumn::Points: cells.append(standingsNumberCell(s.points, true)); break;
        case StandingsColumn::Percentage:
            cells.append(standingsTextCell(fractionText(team.GetPointsPercentage()), true));
            break;
        case StandingsColumn::GoalsFor: cells.append(standingsNumberCell(goalsFor)); break;
        case StandingsColumn::GoalsAgainst: cells.append(standingsNumberCell(goalsAgainst)); break;
        case StandingsColumn::Difference: cells.append(standingsNumberCell(goalsFor - goalsAgainst)); break;
        case StandingsColumn::Home:
            // The record text gets overtime and shootout losses as one number, whatever loss
            // columns the table has.
            cells.append(standingsTextCell(homeAwayRecordText(rules, uint16_t(homeWins), s.homeRegulationLosses,
                                                              uint16_t(homeExtraLosses), s.homeTies)));
            break;
        case StandingsColumn::Away:
            // Away results are the totals less the home results: 27 wins with 15 at home leave 12
            // away.
            cells.append(standingsTextCell(homeAwayRecordText(
                rules, standingsRemainder(allWins, homeWins),
                standingsRemainder(s.regulationLosses, s.homeRegulationLosses),
                standingsRemainder(extraLosses, homeExtraLosses), standingsRemainder(s.ties, s.homeTies))));
            break;
        case StandingsColumn::Shootouts:
            cells.append(standingsTextCell(CHelper::GetPairText(s.shootoutWins, s.shootoutLosses)));
            break;
        case StandingsColumn::Streak: cells.append(standingsTextCell(team.GetStreakText())); break;
        }
    }
    return cells;
}

StandingsRow standingsRow(CTeam& team, const TeamStatLine& line, int position, const StandingsBlock& block,
                          const LeagueRules* rules, StandingsCounting counting, int32_t userTeamId)
{
    StandingsRow row;
    row.position = position;
    row.team = &team;
    row.teamId = team.GetId();
    row.teamKind = team.teamType;
    // The first test keeps a userTeamId of -1, meaning no team to mark, from matching a team whose
    // own id is -1.
    row.userTeam = userTeamId >= 0 && team.GetId() == userTeamId;
    // The cells are built from the block's columns as they are now, so columns added to the block
    // later would have no cells in this row.
    row.cells = standingsCells(team, line, position, block.columns, rules, counting);
    return row;
}

int conferenceSeparatorPosition(const CLeague& league)
{
    const CTournament* playoffs = league.GetPlayoffTournament();
    if (!playoffs || playoffs->GetBracketGrouping() != 1)
        return -1;
    if (playoffs->m_iType == 0 && league.GetNumberOfConferences() > 0)
        return -1;
    // A first round of 16 teams puts the line under position 8. Fewer than 2 teams halve to 0,
    // which is no position, so -1 is returned.
    const int half = playoffs->GetFirstRoundTeamCount() / 2;
    return half > 0 ? half : -1;
}

QVector<int> leagueSeparatorPositions(const CLeague& league)
{
    QVector<int> positions;
    // Lines at 0 or below do not apply, and equal ones are kept once: 8, 12 and 12 give {8, 12}.
    for (int line : {league.GetPlayoffLinePosition(), league.GetPrePlayoffLinePosition(),
                     league.GetRelegationLinePosition()})
        if (line > 0 && !positions.contains(line))
            positions.append(line);
    return positions;
}

QVector<StandingsBlock> leagueStandingsBlocks(CLeague* league, int mode, const CPersonal* manager)
{
    QVector<StandingsBlock> blocks;
    if (!league)
        return blocks;
    // League tables hold clubs, so the manager's club is marked here even if he also has a
    // national team.
    const int32_t user = markedTeamId(manager, false);
    switch (mode) {
    case kStandingsDivision:
        // Walks all the slots and skips the unnamed ones, so names may have gaps between them; the
        // blocks come out in slot order.
        for (int division = 0; division < CLeague::kDivisionSlots; ++division)
            if (!league->GetDivisionName(division).isEmpty())
                blocks.append(leagueBlock(*league, -1, division, user));
        break;
    case kStandingsConference: {
        // Worked out once, since the same line applies to each conference; -1 leaves all the
        // tables without one.
        const int line = conferenceSeparatorPosition(*league);
        for (int conference = 0; conference < CLeague::kConferenceSlots; ++conference) {
            if (league->GetConferenceName(conference).isEmpty())
                continue;
            blocks.append(leagueBlock(*league, conference, -1, user));
            markRows(blocks.last(), {line});
        }
        break;
    }
    case kStandingsLeague:
        // -1 for both conference and division asks for the whole league as one table.
        blocks.append(leagueBlock(*league, -1, -1, user));
        markRows(blocks.last(), leagueSeparatorPositions(*league));
        break;
    default: break;
    }
    return blocks;
}
