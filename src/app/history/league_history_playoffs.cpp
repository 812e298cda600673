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

#include <algorithm>

namespace {

CTournament* relegationOfYear(const CLeague& league, int year)
{
    for (CTournament* t : g_TournamentList)
        if (t && CTournament::IsRelegationType(t->m_iType) && t->m_dateStart.year() == year &&
            (t->m_iLeagueId == league.m_iId || t->m_iSecondLeagueId == league.m_iId))
            return t;
    return nullptr;
}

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

LeagueHistoryPlayoffs leagueHistoryPlayoffs(const LeagueHistorySubject& subject, int year, int kind)
{
    LeagueHistoryPlayoffs out;
    if (subject.tournamentView) {
        if (subject.tournament)
            out.tournament = DATABASE::FindTournamentOfSeason(subject.tournament->m_iKey, uint16_t(year));
        if (out.tournament && out.tournament->m_dateStart > GetCurrentDate()) {
            out.notStarted = true;
            out.message = QCoreApplication::translate("LeagueHistorySeasonPlayoffsScreen", "The %1 starts on %2")
                              .arg(out.tournament->GetNameWithoutYear().trimmed(), dateText(out.tournament->m_dateStart, true));
            return out;
        }
    } else if (subject.league) {
        const CLeague& league = *subject.league;
        const CTournament* running = league.GetPlayoffTournament();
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

QVector<LeagueHistoryBracketSlot> leagueHistoryBracketSlots(const BracketPage& page, const CTournament& tournament)
{
    QVector<LeagueHistoryBracketSlot> cells;
    for (const BracketFill& fill : page.fills) {
        LeagueHistoryBracketSlot slot;
        slot.box = fill.label;
        slot.round = fill.round;
        if (!fill.emptyList) {
            const QVector<int32_t> list = tournament.GetBracketRound(uint16_t(fill.round));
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

QVector<StandingsBlock> leagueHistoryGroupTables(const CTournament* edition, int year)
{
    QVector<StandingsBlock> blocks;
    if (!edition || edition->m_iType < 40 || edition->m_iType > 44)
        return blocks;
    const int groups = edition->m_iType == 40 ? 2 : 3;
    const QList<CTeam*>* members[] = {&edition->m_lGroup1, &edition->m_lGroup2, &edition->m_lGroup3};
    const LeagueRules* rules = groupTableRules(*edition, nullptr, true);
    const int rulesIndex = rules ? int(g_RulesList.indexOf(const_cast<LeagueRules*>(rules))) : -1;
    for (int g = 0; g < groups; ++g) {
        struct Entry {
            CTeam* team;
            TeamStatLine line;
        };
        QVector<Entry> entries;
        for (CTeam* team : *members[g]) {
            if (!team)
                continue;
            const TeamStatLine* record = team->FindCompetitionRecord(edition->m_iKey, year);
            entries.append(Entry{team, record ? *record : TeamStatLine()});
        }
        if (entries.isEmpty())
            continue;
        const auto goals = [](const TeamStatLine& s) {
            return int(s.statCounters[TeamCounter::Goals]) + s.shootoutWins;
        };
        std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            if (a.line.points != b.line.points)
                return a.line.points > b.line.points;
            const int da = goals(a.line) - a.line.statCounters[TeamCounter::GoalsAgainst];
            const int db = goals(b.line) - b.line.statCounters[TeamCounter::GoalsAgainst];
            if (da != db)
                return da > db;
            return goals(a.line) > goals(b.line);
        });
        StandingsBlock block;
        block.centred = true;
        QList<QString> headers;
        edition->GetGroupTableHeader(headers, rulesIndex, uint16_t(g + 1));
        block.headers = headers;
        const int line = rules ? rules->GetStandingsLinePosition() : 0;
        for (const Entry& e : entries) {
            StandingsRow row;
            row.position = block.rows.size() + 1;
            row.team = e.team;
            row.teamId = e.team->GetId();
            row.teamKind = e.team->teamType;
            row.cells = groupTableCells(*e.team, e.line, row.position, block.headers, rules);
            row.separator = line > 0 && row.position == line;
            block.rows.append(row);
        }
        blocks.append(block);
    }
    return blocks;
}
