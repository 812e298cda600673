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

// Turns a tournament's groups into standings blocks: headers, columns, numbered rows and at most
// one separator in each. tournamentGroupBlocks picks the groups and the rules by mode and type,
// groupTeams fetches the teams in table order, and groupBlock builds the block from them. Missing
// rules are passed along as null and leave a block without a separator.
bool typeIn(int32_t type, std::initializer_list<int32_t> codes)
{
    return std::find(codes.begin(), codes.end(), type) != codes.end();
}

// An index outside the list gives null, so a tournament or league without valid rules needs no
// test at the callers.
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
    // The header call wants an index, so the pointer is looked up in the list again; null rules
    // become -1. The const_cast serves the lookup alone, and nothing is written through it.
    tournament.GetGroupTableHeader(headers, rules ? int32_t(g_RulesList.indexOf(const_cast<LeagueRules*>(rules))) : -1,
                                   uint16_t(headerGroup), &block.columns);
    block.headers = headers;
    // Headers and columns are parallel lists, so the streak must be appended to both. This comes
    // before the rows because the block is handed to standingsRow.
    block.headers.append(QCoreApplication::translate("QObject", "STRK"));
    block.columns.append(StandingsColumn::Streak);
    int position = 0;
    // Null teams are skipped before the position is raised, so the numbering has no gaps: after a
    // null second entry, the third entry gets position 2.
    for (CTeam* team : table) {
        if (!team)
            continue;
        block.rows.append(standingsRow(*team, team->summaryStatLine, ++position, block, rules,
                                       StandingsCounting::Group, userTeamId));
    }
    // With 12 rows and a line at 4 the separator is at row 4, or with a pre-relegation round at
    // row 8, with four rows after it. A block of 3 rows would give -1, which the test for marked >
    // 0 turns into no separator.
    const int standingsLine = rules ? rules->GetStandingsLinePosition() : 0;
    int marked = -1;
    if (line != GroupLine::None && standingsLine > 0)
        marked = line == GroupLine::AtLineOrBelow && preRelegation ? block.rows.size() - standingsLine : standingsLine;
    for (StandingsRow& row : block.rows)
        row.separator = marked > 0 && row.position == marked;
    return block;
}

}  // namespace

// The national page prefers the tournament's own rules and falls back to the league's. The result
// can still be null.
const LeagueRules* groupTableRules(const CTournament& tournament, const CLeague* league, bool nationalPage)
{
    if (nationalPage) {
        if (const LeagueRules* own = rulesAtIndex(tournament.m_iRulesId))
            return own;
    }
    return league ? rulesAtIndex(league->GetRulesIndex()) : nullptr;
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
        // Stays 0 for types without several groups, which then go on to the one-table test.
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
        // The teams come from group 0, but the header shows the title of group 1.
        if (oneTable && !tournament->m_lGroup1.isEmpty())
            blocks.append(groupBlock(*tournament, groupTeams(*tournament, 0), 1, rules, user, GroupLine::AtLine, false));
        return blocks;
    }

    if (mode < kStandingsPlayoffs || mode > kStandingsPreRelegation)
        return blocks;
    const LeagueRules* rules = groupTableRules(*tournament, league, false);
    if (type == 81) {
        // Every group gets a block here, even an empty one, whereas the selected-tournament page
        // above drops empty groups.
        for (int group = 1; group <= CTournament::kGroupCount; ++group)
            blocks.append(groupBlock(*tournament, groupTeams(*tournament, group), group, rules, user, GroupLine::None,
                                     false));
        return blocks;
    }
    if (tournament->HasGroupStage()) {
        // The pre-relegation tournament moves the separator so that it is counted from the bottom
        // of the table.
        const bool preRelegation = league && league->GetPreRelegationTournament();
        blocks.append(groupBlock(*tournament, groupTeams(*tournament, 0), 0, rules, user, GroupLine::AtLineOrBelow,
                                 preRelegation));
        return blocks;
    }
    // For these types the bracket page places a bracket under this one table.
    if (typeIn(type, {27, 31, 38, 96}))
        blocks.append(groupBlock(*tournament, groupTeams(*tournament, 0), 0, rules, user, GroupLine::AtLine, false));
    return blocks;
}
