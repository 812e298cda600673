// A season's post-season: which competition the year names (playoffs, pre-playoffs, interleague, relegation) and
// its series round by round, or when a national-team edition starts.
#include "app/history/league_history.h"

#include "app/standings/group_tables.h"
#include "app/standings/standings_rows.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>


namespace {

// The league may stand on either side of a relegation competition, so both league fields are
// compared. The first one that starts in the given calendar year is returned.
CTournament* relegationOfYear(const CLeague& league, int year)
{
    for (CTournament* t : g_TournamentList)
        if (t && CTournament::IsRelegationType(t->m_iType) && t->m_dateStart.year() == year &&
            (t->m_iLeagueId == league.m_iId || t->m_iSecondLeagueId == league.m_iId))
            return t;
    return nullptr;
}

// Asks the league for its club tournament of the year first, then searches for one that was held,
// began a year earlier and includes the league. The caller passes the season plus one: season 2015
// asks for 2016, and the search looks for a start in 2015.
CTournament* interleagueOfYear(const CLeague& league, int year)
{
    if (CTournament* t = league.GetClubTournamentOfYear(uint16_t(year)))
        return t;
    for (CTournament* t : g_TournamentList)
        if (t && t->IsClubTournament() && !t->m_bNotHeld && t->m_dateStart.year() == year - 1 &&
            t->IncludesLeague(league.m_iId))
            return t;
    return nullptr;
}

// Appends the series of one round under the given number, keeping their order. An empty round adds
// nothing, so the numbers in the result can have gaps.
void addRound(LeagueHistoryPlayoffs& out, const QList<TournamentSeries>& round, int number)
{
    for (const TournamentSeries& s : round) {
        LeagueHistorySeries series;
        series.round = number;
        series.teams[0] = s.m_pTeam1;
        series.teams[1] = s.m_pTeam2;
        series.wins[0] = s.m_iWins1;
        series.wins[1] = s.m_iWins2;
        out.series.append(series);
    }
}

}  // namespace

// Finds the competition first and then copies its series. When none is found the result has a null
// tournament and no series. In the tournament view kind is ignored and the subject's key selects
// the edition of the year.
LeagueHistoryPlayoffs leagueHistoryPlayoffs(const LeagueHistorySubject& subject, int year, int kind)
{
    LeagueHistoryPlayoffs out;
    if (subject.tournamentView) {
        if (subject.tournament)
            out.tournament = CTournament::findOfSeason(subject.tournament->m_iKey, uint16_t(year));
        // An edition still to come is returned with its message and no series. The tournament
        // stays set, so callers must look at notStarted as well, as leagueHistoryBracketPage does.
        if (out.tournament && out.tournament->m_dateStart > GetCurrentDate()) {
            out.notStarted = true;
            out.message = QCoreApplication::translate("LeagueHistorySeasonPlayoffsScreen", "The %1 starts on %2")
                              .arg(out.tournament->GetNameWithoutYear().trimmed(), dateText(out.tournament->m_dateStart, true));
            return out;
        }
    } else if (subject.league) {
        const CLeague& league = *subject.league;
        const CTournament* running = league.GetPlayoffTournament();
        // The shift applies to whichever season is asked for. If the league's present playoffs
        // start in current_year, season 2020 looks for 2020; if they do not, or there are none, it
        // looks for 2021.
        const int offset =
            running && g_WorldState && running->m_dateStart.year() == g_WorldState->current_year ? 0 : 1;
        const int wanted = uint16_t(year + offset);
        if (kind == 2)
            out.tournament = interleagueOfYear(league, uint16_t(year + 1));
        else if (kind == 3)
            out.tournament = relegationOfYear(league, wanted);
        else
            out.tournament = league.GetPlayoffTournamentOfYear(uint16_t(wanted));
    }
    if (!out.tournament)
        return out;
    const CTournament& t = *out.tournament;
    // Pre-playoffs lie in rounds 4 to 7 of the same tournament as the playoffs and are numbered
    // from 0 again, so a series number alone does not tell the two apart.
    if (kind == 1 && !subject.tournamentView) {
        addRound(out, t.m_lRound4, 0);
        addRound(out, t.m_lRound5, 1);
        addRound(out, t.m_lRound6, 2);
        addRound(out, t.m_lRound7, 3);
    } else {
        addRound(out, t.m_lRound0, 0);
        addRound(out, t.m_lRound1, 1);
        addRound(out, t.m_lRound2, 2);
        addRound(out, t.m_lRound3, 3);
    }
    return out;
}

// The tournament view wins over kind, and an unknown kind is shown as playoffs.
int leagueHistoryBracketMode(bool tournamentView, int kind)
{
    if (tournamentView)
        return kStandingsSelectedTournament;
    switch (kind) {
    case 1: return kStandingsPrePlayoffs;
    case 2: return kStandingsTournament;
    case 3: return kStandingsRelegation;
    default: return kStandingsPlayoffs;
    }
}

// Lays out the bracket for the competition found by leagueHistoryPlayoffs. With no competition, or
// one that has not started, an empty page comes back.
BracketPage leagueHistoryBracketPage(const LeagueHistoryPlayoffs& playoffs, bool tournamentView, int kind, int year,
                                     int width, int height, int rowsHeight)
{
    if (!playoffs.tournament || playoffs.notStarted)
        return BracketPage();
    BracketPage page = tournamentBracketPage(playoffs.tournament, leagueHistoryBracketMode(tournamentView, kind),
                                             width, height, rowsHeight);
    // A past season's boxes name the clubs as they were called that year.
    for (BracketFill& fill : page.fills)
        fill.flags.season = uint16_t(year);
    // A past edition of four knockout rounds ends in two series, the final and the third-place game, and no trophy
    // stands over either.
    if (tournamentView && playoffs.tournament->m_iType == 41)
        page.champIcon.clear();
    return page;
}

// Gives one slot for each fill in the same order, so a slot and its fill share an index. Slots
// without a series are kept, with hasSeries left unset.
QVector<LeagueHistoryBracketSlot> leagueHistoryBracketSlots(const BracketPage& page, const CTournament& tournament)
{
    QVector<LeagueHistoryBracketSlot> cells;
    for (const BracketFill& fill : page.fills) {
        LeagueHistoryBracketSlot slot;
        slot.box = fill.label;
        slot.round = fill.round;
        if (!fill.emptyList) {
            const QVector<int32_t> list = tournament.GetBracketRound(uint16_t(fill.round));
            // A series takes four consecutive values: team, wins, team, wins. Offset 4 reads
            // entries 4 to 7 and needs a list of at least 8; a shorter list leaves the slot
            // without a series.
            if (fill.offset >= 0 && fill.offset + 3 < list.size()) {
                slot.hasSeries = true;
                slot.teamIds[0] = list.at(fill.offset);
                slot.wins[0] = list.at(fill.offset + 1);
                slot.teamIds[1] = list.at(fill.offset + 2);
                slot.wins[1] = list.at(fill.offset + 3);
            }
        }
        cells.append(slot);
    }
    return cells;
}

// Builds one standings block per group of an edition, using the figures of the given season. It
// temporarily changes the teams' summary lines, so nothing else should read them until they are
// restored inside the loop.
QVector<StandingsBlock> leagueHistoryGroupTables(const CTournament* edition, int year, const CLeague* league)
{
    QVector<StandingsBlock> blocks;
    if (!edition)
        return blocks;
    const int32_t type = edition->m_iType;
    // The absence of a league is what selects the national-team branch; the edition itself is not
    // asked.
    const bool national = league == nullptr;
    // Which lists become tables (0 all participants), whose rules head them and where the separator goes.
    QVector<int> groups;
    bool noLine = false;
    bool fromBottom = false;
    if (national) {
        if (type == 40 || type == 45 || type == 51 || type == 57 || type == 63 || type == 64)
            groups = {1, 2};
        else if (type >= 41 && type <= 44)
            groups = {1, 2, 3};
        else if ((type >= 46 && type <= 50) || (type >= 52 && type <= 56) || (type >= 58 && type <= 62) ||
                 (type >= 65 && type <= 70))
            groups = {1};
    } else if (type == 81) {
        groups = {1, 2, 3, 4, 5, 6, 7, 8};
        noLine = true;
    } else if (edition->HasGroupStage() || edition->HasGroupAndBracket()) {
        groups = {0};
        // The line is counted from the bottom only when the edition has a group stage and the
        // league's pre-relegation tournament exists and is not of a playoff type.
        const CTournament* pre = edition->HasGroupStage() ? league->GetPreRelegationTournament() : nullptr;
        fromBottom = pre && !pre->IsPlayoffType();
    }
    if (groups.isEmpty())
        return blocks;
    const LeagueRules* rules = groupTableRules(*edition, league, national);
    // The header call takes the rules as an index into g_RulesList. It is -1 when there are no
    // rules or they are not in that list.
    const int rulesIndex = rules ? int(g_RulesList.indexOf(const_cast<LeagueRules*>(rules))) : -1;
    const int line = rules && !noLine ? rules->GetStandingsLinePosition() : 0;
    for (int group : groups) {
        // The edition's own order of that season (points, then its tie-breaks), from the records of that season;
        // the teams' summary counters, which the running tables own, are given back afterwards.
        QList<CTeam*> teams;
        // The list is a copy, so removing null teams below leaves the edition's own list
        // untouched. Group 8 is reached through the default case.
        switch (group) {
        case 0: teams = edition->m_lParticipants; break;
        case 1: teams = edition->m_lGroup1; break;
        case 2: teams = edition->m_lGroup2; break;
        case 3: teams = edition->m_lGroup3; break;
        case 4: teams = edition->m_lGroup4; break;
        case 5: teams = edition->m_lGroup5; break;
        case 6: teams = edition->m_lGroup6; break;
        case 7: teams = edition->m_lGroup7; break;
        default: teams = edition->m_lGroup8; break;
        }
        teams.removeAll(nullptr);
        // Empty groups are skipped, except for type 81, which still gets a block for each of its
        // eight groups.
        if (teams.isEmpty() && type != 81)
            continue;
        // The snapshot must be taken before GetGroupTable, which leaves the season's figures in
        // the teams' summary lines. Its entries run parallel to teams.
        QVector<TeamStatLine> kept;
        kept.reserve(teams.size());
        for (CTeam* team : qAsConst(teams))
            kept.append(team->summaryStatLine);
        QList<CTeam*> order;
        edition->GetGroupTable(order, uint16_t(group), uint16_t(year));
        // The season's figures are copied in table order before the restore below wipes them from
        // the teams. The rows have to use these copies.
        QVector<TeamStatLine> lines;
        lines.reserve(order.size());
        for (CTeam* team : qAsConst(order))
            lines.append(team->summaryStatLine);
        for (int i = 0; i < teams.size(); ++i)
            teams.at(i)->summaryStatLine = kept.at(i);

        StandingsBlock block;
        block.centred = true;
        QList<QString> headers;
        // This call also fills block.columns, so it comes before the rows, which are built from
        // the block.
        edition->GetGroupTableHeader(headers, rulesIndex, uint16_t(group), &block.columns);
        block.headers = headers;
        // From the bottom, 10 teams with a line of 2 give position 8, leaving two teams below the
        // separator; from the top, a line of 4 gives position 4. A result of zero or less draws no
        // separator.
        const int marked = line <= 0 ? -1 : fromBottom ? order.size() - line : line;
        for (int i = 0; i < order.size(); ++i) {
            StandingsRow row = standingsRow(*order.at(i), lines.at(i), i + 1, block, rules, StandingsCounting::Group);
            row.separator = marked > 0 && row.position == marked;
            block.rows.append(row);
        }
        blocks.append(block);
    }
    return blocks;
}
