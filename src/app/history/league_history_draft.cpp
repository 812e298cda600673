// A league's draft of one season: the seasons offered and every pick with his later figures in the league.
#include "app/history/league_history_records.h"

#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/career_walk.h"
#include "world/players/player.h"
#include "world/players/player_totals.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("LeagueHistorySeasonDraftScreen", text);
}

enum DraftColumn { kDraftId = 0, kDraftYear, kDraftRound, kDraftPickInRound, kDraftPickingClub, kDraftOverall,
                   kDraftFromClub };

// An id outside the team list, negative ones included, gives nullptr, so a pick can end up without
// a drafting club or a club it came from, and readers of those two row fields must expect null.
CTeam* clubAt(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

// One matching row of a player's draft history. The row index is kept so that the second pass can
// read the remaining columns after sorting, and overall holds the stored figure, which is one less
// than the figure shown.
struct Pick {
    CPlayer* player;
    int row;
    int overall;
};

}  // namespace

// Collects the distinct years in column 0 of the league's season table and returns them in
// ascending order. A null league or a missing world state gives an empty list.
QVector<int> leagueHistoryDraftSeasons(const CLeague* league)
{
    QVector<int> years;
    if (!league || !g_WorldState)
        return years;
    const int current = g_WorldState->current_year;
    for (int r = 0; r < league->m_nSeasonTableRows; ++r) {
        const int y = league->GetSeasonTableValue(r, 0);
        // The running season is left out: with a current year of 2024, 2023 is offered and 2024 is
        // not. Years that fill several table rows are taken once.
        if (y >= 1947 && y < current && !years.contains(y))
            years.append(y);
    }
    std::sort(years.begin(), years.end());
    return years;
}

// Turns a season into the year its draft is stored under. In game modes 1 and 2 that is the
// season's own year, otherwise the next one, so 2010 becomes 2011 in mode 0. Without a world state
// mode 0 is assumed.
int leagueHistoryDraftYear(int seasonYear)
{
    const int mode = g_WorldState ? g_WorldState->game_mode : 0;
    return mode == 1 || mode == 2 ? seasonYear : seasonYear + 1;
}

// Builds the table in two passes: first it gathers the matching history rows of the walked careers
// and sorts them, then it turns each pick into a row. Set 0 shows skater figures and set 1 goalie
// figures; another set, or a null league or draft, gives a table without headers.
LeagueHistoryDraftTable leagueHistoryDraftPicks(const CLeague* league, const Draft* draft, int seasonYear, int set)
{
    LeagueHistoryDraftTable table;
    if (!league || !draft || (set != 0 && set != 1))
        return table;
    // The column order is shared with the rows. Only GP and the five figures after it go into
    // row.cells; the columns before and after are filled from named fields of the row, so a new
    // figure must be added to both the headers and the cells.
    table.headers = QStringList{tr("RND"), tr("OVER."), tr("POS"), draft->GetName().toUpper(), tr("Nat"), tr("GP")};
    if (set == 0)
        table.headers << tr("G") << tr("A") << tr("P") << tr("PIM") << tr("+/-");
    else
        table.headers << tr("W") << tr("L") << tr("T/OL") << tr("GAA") << tr("SV%");
    table.headers << tr("TEAM") << tr("FROM");

    const int year = leagueHistoryDraftYear(seasonYear);
    QVector<const Draft*> drafts;
    // In game mode 2 the picks of the league's drafts are merged into one table, and the draft
    // passed in then only names the player column. In other modes it is the sole draft searched.
    if (g_WorldState && g_WorldState->game_mode == 2) {
        for (const Draft* d : qAsConst(g_DraftList))
            if (d && d->GetLeagueIndex() == league->m_iId)
                drafts.append(d);
    } else {
        drafts.append(draft);
    }
    // Each matching row of a player's draft history is a pick of its own.
    QVector<Pick> picks;
    auto look = [&](CPlayer* p) {
        for (const Draft* d : qAsConst(drafts))
            for (int r = 0; r < p->GetDraftHistoryCount(); ++r)
                if (p->GetDraftHistoryValue(r, kDraftId) == d->m_iId &&
                    p->GetDraftHistoryValue(r, kDraftYear) == year)
                    picks.append({p, r, p->GetDraftHistoryValue(r, kDraftOverall)});
    };
    forEachCareer([&look](CPlayer* p, bool) { look(p); });
    // Picks go by overall number, then by history row. Those equal in both keep the order of the
    // career walk because the sort is stable.
    std::stable_sort(picks.begin(), picks.end(), [](const Pick& a, const Pick& b) {
        return a.overall != b.overall ? a.overall < b.overall : a.row < b.row;
    });

    for (const Pick& pick : qAsConst(picks)) {
        CPlayer* p = pick.player;
        LeagueHistoryDraftRow row;
        row.player = p;
        row.retired = p->InRetiredList != 0;
        row.historyRow = pick.row;
        // Rounds and overall numbers are stored from zero, so a stored round of 0 is shown as 1.
        row.round = p->GetDraftHistoryValue(pick.row, kDraftRound) + 1;
        row.overall = pick.overall + 1;
        row.position = p->GetPositionShort(false);
        row.link = leagueHistoryPlayerLink(*p);
        row.nation = p->GetNationIndex();
        row.draftingTeam = clubAt(p->GetDraftHistoryValue(pick.row, kDraftPickingClub));
        row.fromTeam = clubAt(p->GetDraftHistoryValue(pick.row, kDraftFromClub));
        const bool goalie = p->Position == POSITION_GOALIE;
        // The sums are written into the player himself, and s and g refer to that storage. They
        // must be read before another sum runs on the same player. Both are summed since the games
        // column follows his position while the other figures follow the set.
        p->SumCareerSkaterStats(league->m_iId, 1, -1, -1);
        p->SumCareerGoalieStats(league->m_iId, 1, -1, -1);
        const SkaterTotals& s = p->SkaterTotals();
        const GoalieTotals& g = p->GoalieTotals();
        // A goalie listed in the skater set still shows his games in goal here, followed by his
        // skater figures.
        row.cells.append(QString::number(goalie ? g.GamesPlayed : s.GamesPlayed));
        if (set == 0) {
            row.cells << QString::number(s.Goals) << QString::number(s.Assists) << QString::number(s.Points)
                      << QString::number(s.PenaltyMinutes) << QString::number(s.PlusMinus);
        } else {
            row.cells << QString::number(g.Wins) << QString::number(g.Losses)
                      << QString::number(g.TiesOrOvertimeLosses) << numberText(2, g.GoalsAgainstAverage)
                      << fractionText(g.SavePercentage);
        }
        table.rows.append(row);
    }
    return table;
}
