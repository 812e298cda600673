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

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// The header texts come translated in this context; a column is known by its translated text.
bool isHeader(const QString& header, const char* key)
{
    return header == QCoreApplication::translate("QObject", key);
}

const LeagueRules* rulesOf(const CLeague* league)
{
    if (!league)
        return nullptr;
    const uint16_t index = league->GetRulesIndex();
    return index < g_RulesList.size() ? g_RulesList.at(index) : nullptr;
}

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
    league.GetStandingsHeaders(headers, division, conference);
    block.headers = headers;
    QList<CTeam*> teams;
    league.GetStandings(teams, conference, division);
    const LeagueRules* rules = rulesOf(&league);
    int position = 0;
    for (CTeam* team : teams) {
        if (!team)
            continue;
        StandingsRow row;
        row.position = ++position;
        row.team = team;
        row.teamId = team->GetId();
        row.teamKind = team->teamType;
        row.userTeam = userTeamId >= 0 && team->GetId() == userTeamId;
        row.cells = leagueStandingsCells(*team, row.position, block.headers, &league, rules);
        block.rows.append(row);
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
    return uint16_t(std::max(0, total - part));
}

bool isStandingsPage(int mode)
{
    return mode >= kStandingsDivision && mode <= kStandingsSelectedTournament;
}

int correctedStandingsMode(int mode, int conferences, int divisions)
{
    if (mode >= kStandingsPlayoffs || mode < 0)
        return mode;
    if (conferences == 0 && divisions == 0)
        return kStandingsLeague;
    if (divisions == 0 && mode == kStandingsDivision)
        return kStandingsConference;
    if (divisions > 0 && conferences == 0 && mode == kStandingsConference)
        return kStandingsDivision;
    return mode;
}

int standingsModeToSet(int requested, bool screenOnView)
{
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
    switch (headerCount) {
    case 13: return {35, 35, -170, 55, 50, 55, 60, 55, 60, 60, 55, 60, 60};
    case 14: return {35, 35, -170, 55, 50, 55, 60, 55, 60, 60, 55, 60, 60, 60};
    case 15: return {35, 35, -170, 55, 50, 55, 60, 60, 55, 60, 60, 55, 60, 60, 60};
    case 16: return {35, 35, -170, 55, 50, 55, 60, 60, 55, 60, 60, 55, 60, 60, 60, 50};
    // All four optional columns of a league's rules: one more result column beside the others.
    case 17: return {35, 35, -170, 55, 50, 55, 60, 60, 60, 55, 60, 60, 55, 60, 60, 60, 50};
    default: break;
    }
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

QVector<StandingsCell> leagueStandingsCells(const CTeam& team, int position, const QStringList& headers,
                                            const CLeague* league, const LeagueRules* rules)
{
    const TeamStatLine& s = team.currentStatLine;
    const int32_t overtimeLossPoints = rules ? rules->PointsLossOvertime : 0;
    const int32_t shootoutLossPoints = rules ? rules->PointsLossPenaltys : 0;
    // The optional columns the headers carry decide where each result is counted, so that every result appears
    // exactly once.
    bool winsSplit = false, overtimeColumn = false, shootoutColumn = false;
    for (const QString& header : headers) {
        winsSplit = winsSplit || isHeader(header, "W O/S");
        overtimeColumn = overtimeColumn || isHeader(header, "OT");
        shootoutColumn = shootoutColumn || isHeader(header, "LOSS PS");
    }
    const bool shootoutInOvertime =
        !shootoutColumn && overtimeColumn && shootoutLossPoints > 0 && shootoutLossPoints == overtimeLossPoints;
    const bool shootoutInLosses = !shootoutColumn && !shootoutInOvertime;

    const int allWins = s.regulationWins + s.overtimeWins + s.shootoutWins;
    const int homeWins = s.homeRegulationWins + s.homeOvertimeWins + s.homeShootoutWins;
    const int extraLosses = s.overtimeLosses + s.shootoutLosses;
    const int homeExtraLosses = s.homeOvertimeLosses + s.homeShootoutLosses;
    const int goalsFor = s.statCounters[TeamCounter::Goals] + s.shootoutWins;
    const int goalsAgainst = s.statCounters[TeamCounter::GoalsAgainst];

    QVector<StandingsCell> cells;
    cells.reserve(headers.size());
    for (int column = 0; column < headers.size(); ++column) {
        const QString& h = headers.at(column);
        if (column == 0)
            cells.append(standingsNumberCell(position, true));
        else if (column == 1)
            cells.append(standingsTextCell(QString()));  // the logo
        else if (column == 2)
            cells.append(standingsTextCell(team.GetFullName(-1), true));
        else if (isHeader(h, "GP"))
            cells.append(standingsNumberCell(team.GetGamesPlayed()));
        else if (isHeader(h, "W"))
            cells.append(standingsNumberCell(winsSplit ? s.regulationWins : allWins));
        else if (isHeader(h, "W O/S"))
            cells.append(standingsNumberCell(s.overtimeWins + s.shootoutWins));
        else if (isHeader(h, "L"))
            cells.append(standingsNumberCell(s.regulationLosses + (overtimeColumn ? 0 : s.overtimeLosses) +
                                (shootoutInLosses ? s.shootoutLosses : 0)));
        else if (isHeader(h, "OT"))
            cells.append(standingsNumberCell(s.overtimeLosses + (shootoutInOvertime ? s.shootoutLosses : 0)));
        else if (isHeader(h, "LOSS PS"))
            cells.append(standingsNumberCell(s.shootoutLosses));
        else if (isHeader(h, "T"))
            cells.append(standingsNumberCell(s.ties));
        else if (isHeader(h, "PTS"))
            cells.append(standingsNumberCell(s.points, true));
        else if (isHeader(h, "PCT"))
            cells.append(standingsTextCell(fractionText(team.GetPointsPercentage()), true));
        else if (isHeader(h, "GF"))
            cells.append(standingsNumberCell(goalsFor));
        else if (isHeader(h, "GA"))
            cells.append(standingsNumberCell(goalsAgainst));
        else if (isHeader(h, "DIFF"))
            cells.append(standingsNumberCell(goalsFor - goalsAgainst));
        else if (isHeader(h, "HOME"))
            cells.append(standingsTextCell(ConvertHomeAwayRecordToString(league, uint16_t(homeWins), s.homeRegulationLosses,
                                                            uint16_t(homeExtraLosses), s.homeTies)));
        else if (isHeader(h, "AWAY"))
            cells.append(standingsTextCell(ConvertHomeAwayRecordToString(
                league, standingsRemainder(allWins, homeWins), standingsRemainder(s.regulationLosses, s.homeRegulationLosses),
                standingsRemainder(extraLosses, homeExtraLosses), standingsRemainder(s.ties, s.homeTies))));
        else if (isHeader(h, "S/O"))
            cells.append(standingsTextCell(CHelper::GetPairText(s.shootoutWins, s.shootoutLosses)));
        else
            cells.append(standingsTextCell(QString()));
    }
    return cells;
}

int conferenceSeparatorPosition(const CLeague& league)
{
    const CTournament* playoffs = league.GetPlayoffTournament();
    if (!playoffs || playoffs->GetBracketGrouping() != 1)
        return -1;
    if (playoffs->m_iType == 0 && league.GetNumberOfConferences() > 0)
        return -1;
    const int half = playoffs->GetFirstRoundTeamCount() / 2;
    return half > 0 ? half : -1;
}

QVector<int> leagueSeparatorPositions(const CLeague& league)
{
    QVector<int> positions;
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
    const int32_t user = markedTeamId(manager, false);
    switch (mode) {
    case kStandingsDivision:
        for (int division = 0; division < CLeague::kDivisionSlots; ++division)
            if (!league->GetDivisionName(division).isEmpty())
                blocks.append(leagueBlock(*league, -1, division, user));
        break;
    case kStandingsConference: {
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
        blocks.append(leagueBlock(*league, -1, -1, user));
        markRows(blocks.last(), leagueSeparatorPositions(*league));
        break;
    default: break;
    }
    return blocks;
}
