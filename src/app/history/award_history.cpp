// The league history awards table: the groups' columns, the winners season by season and their figure lines.
#include "app/history/award_history.h"

#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/person.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>

namespace {

// Builds the awards table of a league or tournament from the winner rows kept in its awards.
// columnsOf fixes which award type stands in each column and how its winner is read.
// awardHistoryTable walks the seasons; for each matching winner row cellText finds the person, and
// figureLine sums his season and writes the figures. The sums pass through the player object's own
// totals, so the text has to be made right after the summing. awardGroupsOffered uses the same
// columns to tell which groups have something to show.
QString tr(const char* text)
{
    return QCoreApplication::translate("LeagueHistoryAwardsScreen", text);
}

// Where a winner's figures come from. ByPosition decides winner by winner: goalie totals for
// position 0, skater totals otherwise.
enum class Lines { Skater, Goalie, ByPosition, Staff };
// Which text is written. General and TournamentMvp have a goalie and a skater form; the others
// have one, so their column must name the matching Lines value.
enum class Figures { Goals, Points, PlusMinus, PointsPlusMinus, Goalie, SavePct, GoalsAgainst, General, TournamentMvp, Wins };

struct Column
{
    uint16_t type;
    Lines lines;
    Figures figures;
};

// The order here is the column order: titles, descriptions and cells are all indexed by it. An
// unknown group gives no columns, which awardHistoryTable answers with a table that is not shown.
QVector<Column> columnsOf(int group)
{
    switch (group) {
    case 0:
        return {{AWARDS_TYPE_GOALS, Lines::Skater, Figures::Goals},
                {AWARDS_TYPE_POINTS, Lines::Skater, Figures::Points},
                {AWARDS_TYPE_PLUS_MINUS, Lines::Skater, Figures::PlusMinus},
                {AWARDS_TYPE_BEST_DEF, Lines::Skater, Figures::PointsPlusMinus},
                {AWARDS_TYPE_BEST_DEF_FORWARD, Lines::Skater, Figures::PointsPlusMinus}};
    case 1:
        return {{AWARDS_TYPE_BEST_GOALIE, Lines::Goalie, Figures::Goalie},
                {AWARDS_TYPE_SAVE_PERC, Lines::Goalie, Figures::SavePct},
                {AWARDS_TYPE_GOALS_AGAINST, Lines::Goalie, Figures::GoalsAgainst}};
    case 2:
        return {{AWARDS_TYPE_MVP, Lines::ByPosition, Figures::General},
                {AWARDS_TYPE_PLAYOFF_MVP, Lines::ByPosition, Figures::General},
                {AWARDS_TYPE_BEST_ROOKIE, Lines::ByPosition, Figures::General},
                {AWARDS_TYPE_BEST_GM, Lines::Staff, Figures::Wins}};
    case 3:
        return {{AWARDS_TYPE_SPORTSMANSHIP, Lines::ByPosition, Figures::General},
                {AWARDS_TYPE_DEDICATION, Lines::ByPosition, Figures::General},
                {AWARDS_TYPE_LEADERSHIP, Lines::ByPosition, Figures::General},
                {AWARDS_TYPE_PLAYERS_MVP, Lines::ByPosition, Figures::General},
                {AWARDS_TYPE_BEST_COACH, Lines::Staff, Figures::Wins}};
    case kTournamentAwardGroup:
        return {{AWARDS_TYPE_TOURNAMENT_MVP, Lines::ByPosition, Figures::TournamentMvp},
                {AWARDS_TYPE_TOURNAMENT_BEST_GOALIE, Lines::Goalie, Figures::Goalie},
                {AWARDS_TYPE_TOURNAMENT_BEST_DEF, Lines::Skater, Figures::PointsPlusMinus},
                {AWARDS_TYPE_TOURNAMENT_BEST_FORWARD, Lines::Skater, Figures::PointsPlusMinus}};
    default:
        return {};
    }
}

QString goalieLine(const GoalieTotals& g)
{
    return tr("GP: ") + QString::number(g.GamesPlayed) + tr(" SV%: ") + fractionText(g.SavePercentage) + tr(" SO: ") +
           QString::number(g.Shutouts);
}

QString pointsPlusMinus(const SkaterTotals& s)
{
    return tr("Points: ") + QString::number(s.Points) + tr(" Plus/Minus: ") + QString::number(s.PlusMinus);
}

// What the summing is narrowed to. cellText sets either the league or the tournament key and
// leaves the other at -1.
struct Filter
{
    int32_t season, league, kind, tournament;
};

// Changes the player: the sums land in his totals and are read back through the two references.
// Only the half chosen by `goalie` is summed for this filter, so a figure may be taken from that
// half alone.
QString figureLine(CPlayer& player, const Column& column, const Filter& f)
{
    // A Goalie column sums goalie lines whatever the winner's position; the position matters only
    // for ByPosition.
    const bool goalie = column.lines == Lines::Goalie || (column.lines == Lines::ByPosition && player.Position == 0);
    if (goalie)
        player.SumGoalieSeasonStats(f.season, f.league, -1, f.kind, f.tournament);
    else
        player.SumSkaterSeasonStats(f.season, f.league, -1, f.kind, f.tournament);
    const SkaterTotals& s = player.SkaterTotals();
    const GoalieTotals& g = player.GoalieTotals();
    switch (column.figures) {
    case Figures::Goals: return tr("Goals: ") + QString::number(s.Goals);
    case Figures::Points: return tr("Points: ") + QString::number(s.Points);
    case Figures::PlusMinus: return tr("Plus/Minus: ") + QString::number(s.PlusMinus);
    case Figures::PointsPlusMinus: return pointsPlusMinus(s);
    case Figures::Goalie: return goalieLine(g);
    case Figures::SavePct: return tr("Save Perc.: ") + fractionText(g.SavePercentage);
    case Figures::GoalsAgainst: return tr(" Goals Against: ") + QString::number(g.GoalsAgainst);
    case Figures::TournamentMvp: return goalie ? goalieLine(g) : pointsPlusMinus(s);
    case Figures::General:
        if (goalie)
            return tr("GP: ") + QString::number(g.GamesPlayed) + tr(" Save Perc.: ") + fractionText(g.SavePercentage) +
                   tr(" Shutouts: ") + QString::number(g.Shutouts);
        return tr("GP: ") + QString::number(s.GamesPlayed) + tr(" Points: ") + QString::number(s.Points) +
               tr(" Plus/Minus: ") + QString::number(s.PlusMinus);
    case Figures::Wins: break;
    }
    return QString();
}

// The playoff tournament whose lines hold season s: this calendar year's while the running playoffs started in
// the current season year, else the one starting in the year after s.
const CTournament* playoffOfSeason(const CLeague& league, int32_t season)
{
    const CTournament* running = league.GetPlayoffTournament();
    const int currentSeason = g_WorldState ? g_WorldState->current_year : 0;
    // Having no running playoffs counts as not started this year. With current_year 2016 and
    // running playoffs that start in 2017, season 2015 looks up 2016; once the running ones start
    // in 2016, it looks up 2015. Game mode 2 and a missing world state use the season's own year.
    if (g_WorldState && g_WorldState->game_mode != 2 && !(running && running->m_dateStart.year() == currentSeason))
        return league.GetPlayoffTournamentOfYear(uint16_t(season + 1));
    return league.GetPlayoffTournamentOfYear(uint16_t(season));
}

// An empty result means the winner could not be resolved; the caller then leaves the cell as it
// was.
QString cellText(const Award& award, int row, const Column& column, const CLeague* league,
                 const CTournament* tournament)
{
    // A winner row holds the season at 1, the person's index at 2 and, for players, the list that
    // index belongs to at 3.
    const int32_t season = award.GetWinnerValue(uint16_t(row), 1);
    const int32_t person = award.GetWinnerValue(uint16_t(row), 2);
    const int32_t kind = award.GetWinnerValue(uint16_t(row), 3);
    if (column.lines == Lines::Staff) {
        CPersonal* staff = CPersonal::get(person);
        if (!staff)
            return QString();
        QString text = staff->GetLinkHtml(LINK_FULL_NAME);
        // Without a record for this league and season the cell holds the link alone, with no wins
        // line.
        if (const StaffSeasonRecord* record = staff->FindSeasonRecord(league ? league->m_iId : -1, -1, -1, season, 1))
            text += QStringLiteral("<br>") + tr("Wins: ") + QString::number(record->wins) + QStringLiteral("<br>");
        return text;
    }
    // The index means nothing without the kind: the same number names different people in the two
    // lists. An index outside the chosen list gives an empty cell.
    const QList<CPlayer*>& list = kind == 0 ? g_PlayerList : g_RetiredPlayerList;
    CPlayer* player = person >= 0 && person < list.size() ? list.at(person) : nullptr;
    if (!player)
        return QString();
    // The default suits a league award: the league's lines of game kind 1. Tournament awards
    // replace it with kind 10 and the playoff MVP with kind 5, both narrowed by the tournament's
    // key instead of the league.
    Filter filter{season, league ? league->m_iId : -1, 1, -1};
    if (tournament) {
        filter = {season, -1, 10, tournament->m_iKey};
    } else if (column.type == AWARDS_TYPE_PLAYOFF_MVP) {
        const CTournament* playoff = league ? playoffOfSeason(*league, season) : nullptr;
        // Without the playoff tournament there are no lines to sum, and the winner's name is left
        // out as well.
        if (!playoff)
            return QString();
        filter = {season, -1, 5, playoff->m_iKey};
    }
    const uint32_t flags = LINK_FULL_NAME | LINK_CAREER | (kind != 0 ? LINK_RETIRED : 0u);
    return player->GetLinkHtml(flags) + QStringLiteral("<br>") + figureLine(*player, column, filter) +
           QStringLiteral("<br>");
}

}  // namespace

const char* awardGroupName(int group)
{
    static const char* const names[kAwardGroupCount] = {"Skater Awards", "Goalie Awards", "Misc Awards",
                                                        "Misc Awards 2"};
    // The tournament group is -1 and so gets the empty text instead of indexing the array.
    return group >= 0 && group < kAwardGroupCount ? names[group] : "";
}

QVector<int> awardGroupsOffered(const CLeague* league)
{
    // Both lists are gathered in one pass. A group is appended at most once, after all its columns
    // and awards were looked at, which keeps the lists ascending and free of duplicates.
    QVector<int> withWinners, given;
    if (league)
        for (int g = 0; g < kAwardGroupCount; ++g) {
            bool won = false, gives = false;
            for (const Column& column : columnsOf(g))
                for (const Award* award : league->m_lAwards) {
                    if (!award || award->m_nType != column.type)
                        continue;
                    // Winners count even when the award is no longer enabled, so a discontinued
                    // award keeps its group on offer.
                    won = won || award->m_iWinnerRows > 0;
                    gives = gives || award->m_bEnabled;
                }
            if (won)
                withWinners.append(g);
            if (gives)
                given.append(g);
        }
    if (!withWinners.isEmpty())
        return withWinners;
    if (!given.isEmpty())
        return given;
    // The result is never empty; offeredAwardGroup relies on that when it takes the first entry.
    return {0};
}

int offeredAwardGroup(const CLeague* league, int group)
{
    const QVector<int> offered = awardGroupsOffered(league);
    return offered.contains(group) ? group : offered.first();
}

AwardHistoryTable awardHistoryTable(const CLeague* league, const CTournament* tournament, int group)
{
    AwardHistoryTable table;
    // The league goes first when both are given; from here on at most one of the two is set.
    if (league)
        tournament = nullptr;
    const QVector<Column> columns = columnsOf(tournament ? kTournamentAwardGroup : group);
    // The tournament group is refused for a league explicitly, because columnsOf would return
    // columns for it.
    if ((!league && !tournament) || columns.isEmpty() || (league && group == kTournamentAwardGroup))
        return table;
    table.shown = true;
    const QList<Award*>& awards = league ? league->m_lAwards : tournament->m_lAwards;
    const int n = columns.size();
    table.titles.resize(n);
    table.descriptions.resize(n);
    for (const Award* award : awards)
        for (int k = 0; award && k < n; ++k)
            if (award->m_nType == columns.at(k).type) {
                // With several awards of one type the last one names the column, in step with the
                // cells, where the last winner shows. A column without any award keeps its empty
                // texts.
                table.titles[k] = award->m_bEnabled ? award->m_sName : tr("NO AWARD");
                table.descriptions[k] = QStringLiteral("(") + award->m_sShortName + QStringLiteral(")");
            }
    const int first = league ? 1900 : 1901;
    // Leagues run to the current season year, tournaments to the calendar year. Without a world
    // state the end is 0, below the first year, so the table has no rows.
    const int last = !g_WorldState ? 0
                     : league      ? g_WorldState->current_year
                                   : g_WorldState->current_date.year();
    for (int s = first; s <= last; ++s) {
        bool anyWinner = false;
        // The test of anyWinner in the condition does more than save time: without it a later row
        // of another season would set the flag back to false. Awards of other groups count too, so
        // a row can have only empty cells.
        for (const Award* award : awards)
            for (int r = 0; award && r < award->m_iWinnerRows && !anyWinner; ++r)
                anyWinner = award->GetWinnerValue(uint16_t(r), 1) == s;
        if (!anyWinner)
            continue;
        AwardHistoryRow row;
        row.season = s;
        row.seasonLabel = league ? seasonText(uint16_t(s)) : QString::number(s);
        row.cells.resize(n);
        // A later winner of a cell replaces an earlier one: the last row of the last award of the type shows.
        for (const Award* award : awards)
            for (int k = 0; award && k < n; ++k) {
                if (award->m_nType != columns.at(k).type)
                    continue;
                for (int r = 0; r < award->m_iWinnerRows; ++r) {
                    if (award->GetWinnerValue(uint16_t(r), 1) != s)
                        continue;
                    const QString text = cellText(*award, r, columns.at(k), league, tournament);
                    // A winner who cannot be resolved does not wipe out the text of an earlier
                    // one.
                    if (!text.isEmpty())
                        row.cells[k] = text;
                }
            }
        table.rows.append(row);
    }
    return table;
}
