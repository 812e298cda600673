// The tournament group tables of the standings screen: groups by type and page, rows and separators.
#include "app/standings/group_tables.h"

#include "app/standings/standings_rows.h"

#include "foundation/chelper.h"
#include "world/texts/game_texts.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <initializer_list>

namespace {

bool isHeader(const QString& header, const char* key)
{
    return header == QCoreApplication::translate("QObject", key);
}

bool typeIn(int32_t type, std::initializer_list<int32_t> codes)
{
    return std::find(codes.begin(), codes.end(), type) != codes.end();
}

const LeagueRules* rulesAtIndex(int32_t index)
{
    return index >= 0 && index < g_RulesList.size() ? g_RulesList.at(index) : nullptr;
}

// How a block marks its separator row.
enum class GroupLine
{
    None,
    AtLine,         // the row at the rules' standings line position
    AtLineOrBelow,  // the same, or with a pre-relegation round that many rows above the end of the block
};

QList<CTeam*> groupTeams(const CTournament& tournament, int group)
{
    QList<CTeam*> teams;
    tournament.GetGroupTable(teams, uint16_t(group), 0);
    return teams;
}

// One block: `table` gives the teams in order, `headerGroup` the group whose title the header shows.
StandingsBlock groupBlock(const CTournament& tournament, const QList<CTeam*>& table, int headerGroup,
                          const LeagueRules* rules, int32_t userTeamId, GroupLine line, bool preRelegation)
{
    StandingsBlock block;
    block.centred = true;
    QList<QString> headers;
    tournament.GetGroupTableHeader(headers, rules ? int32_t(g_RulesList.indexOf(const_cast<LeagueRules*>(rules))) : -1,
                                   uint16_t(headerGroup));
    block.headers = headers;
    block.headers.append(QCoreApplication::translate("QObject", "STRK"));
    int position = 0;
    for (CTeam* team : table) {
        if (!team)
            continue;
        StandingsRow row;
        row.position = ++position;
        row.team = team;
        row.teamId = team->GetId();
        row.teamKind = team->teamType;
        row.userTeam = userTeamId >= 0 && team->GetId() == userTeamId;
        row.cells = groupTableCells(*team, row.position, block.headers, rules);
        block.rows.append(row);
    }
    const int standingsLine = rules ? rules->GetStandingsLinePosition() : 0;
    int marked = -1;
    if (line != GroupLine::None && standingsLine > 0)
        marked = line == GroupLine::AtLineOrBelow && preRelegation ? block.rows.size() - standingsLine : standingsLine;
    for (StandingsRow& row : block.rows)
        row.separator = marked > 0 && row.position == marked;
    return block;
}

}  // namespace

const LeagueRules* groupTableRules(const CTournament& tournament, const CLeague* league, bool nationalPage)
{
    if (nationalPage) {
        if (const LeagueRules* own = rulesAtIndex(tournament.m_iRulesId))
            return own;
    }
    return league ? rulesAtIndex(league->GetRulesIndex()) : nullptr;
}

QVector<StandingsCell> groupTableCells(const CTeam& team, int position, const QStringList& headers,
                                       const LeagueRules* rules)
{
    return groupTableCells(team, team.summaryStatLine, position, headers, rules);
}

QVector<StandingsCell> groupTableCells(const CTeam& team, const TeamStatLine& s, int position,
                                       const QStringList& headers, const LeagueRules* rules)
{
    const int wins = s.regulationWins + s.overtimeWins + s.shootoutWins;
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
            cells.append(standingsNumberCell(wins + s.regulationLosses + extraLosses));
        else if (isHeader(h, "W"))
            cells.append(standingsNumberCell(wins));
        else if (isHeader(h, "L"))
            cells.append(standingsNumberCell(s.regulationLosses));
        else if (isHeader(h, "OT"))
            cells.append(standingsNumberCell(s.overtimeLosses));
        else if (isHeader(h, "Loss PS"))
            cells.append(standingsNumberCell(s.shootoutLosses));
        else if (isHeader(h, "PTS"))
            cells.append(standingsNumberCell(s.points, true));
        else if (isHeader(h, "GF"))
            cells.append(standingsNumberCell(goalsFor));
        else if (isHeader(h, "GA"))
            cells.append(standingsNumberCell(goalsAgainst));
        else if (isHeader(h, "DIFF"))
            cells.append(standingsNumberCell(goalsFor - goalsAgainst));
        else if (isHeader(h, "HOME"))
            cells.append(standingsTextCell(homeAwayRecordText(rules, uint16_t(homeWins), s.homeRegulationLosses,
                                                 uint16_t(homeExtraLosses), s.homeTies)));
        else if (isHeader(h, "AWAY"))
            cells.append(standingsTextCell(homeAwayRecordText(rules, standingsRemainder(wins, homeWins),
                                                 standingsRemainder(s.regulationLosses, s.homeRegulationLosses),
                                                 standingsRemainder(extraLosses, homeExtraLosses),
                                                 standingsRemainder(s.ties, s.homeTies))));
        else if (isHeader(h, "S/O"))
            cells.append(standingsTextCell(CHelper::GetPairText(s.shootoutWins, s.shootoutLosses)));
        else if (isHeader(h, "STRK"))
            cells.append(standingsTextCell(team.GetStreakText()));
        else
            cells.append(standingsTextCell(QString()));
    }
    return cells;
}

QVector<StandingsBlock> tournamentGroupBlocks(CTournament* tournament, int mode, const CLeague* league,
                                              const CPersonal* manager)
{
    QVector<StandingsBlock> blocks;
    if (!tournament)
        return blocks;
    const int32_t type = tournament->m_iType;
    const bool national = tournament->IsNationalTeamTournament();
    const int32_t user = markedTeamId(manager, national);

    if (mode == kStandingsSelectedTournament) {
        const LeagueRules* rules = groupTableRules(*tournament, league, true);
        int lastGroup = 0;
        if (typeIn(type, {40, 45, 51, 57, 63, 64}))
            lastGroup = 2;
        else if (typeIn(type, {41, 42, 43, 44}))
            lastGroup = 3;
        if (lastGroup > 0) {
            for (int group = 1; group <= lastGroup; ++group) {
                const QList<CTeam*> teams = groupTeams(*tournament, group);
                if (!teams.isEmpty())
                    blocks.append(groupBlock(*tournament, teams, group, rules, user, GroupLine::AtLine, false));
            }
            return blocks;
        }
        const bool oneTable = (type >= 46 && type <= 50) || (type >= 52 && type <= 56) ||
                              (type >= 58 && type <= 62) || (type >= 65 && type <= 70);
        if (oneTable && !tournament->m_lGroup1.isEmpty())
            blocks.append(groupBlock(*tournament, groupTeams(*tournament, 0), 1, rules, user, GroupLine::AtLine, false));
        return blocks;
    }

    if (mode < kStandingsPlayoffs || mode > kStandingsPreRelegation)
        return blocks;
    const LeagueRules* rules = groupTableRules(*tournament, league, false);
    if (type == 81) {
        for (int group = 1; group <= CTournament::kGroupCount; ++group)
            blocks.append(groupBlock(*tournament, groupTeams(*tournament, group), group, rules, user, GroupLine::None,
                                     false));
        return blocks;
    }
    if (tournament->HasGroupStage()) {
        const bool preRelegation = league && league->GetPreRelegationTournament();
        blocks.append(groupBlock(*tournament, groupTeams(*tournament, 0), 0, rules, user, GroupLine::AtLineOrBelow,
                                 preRelegation));
        return blocks;
    }
    if (typeIn(type, {27, 31, 38, 96}))
        blocks.append(groupBlock(*tournament, groupTeams(*tournament, 0), 0, rules, user, GroupLine::AtLine, false));
    return blocks;
}
