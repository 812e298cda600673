// ManagerModel's news page: the leagues of its rows, the rows as the manager's subscriptions hold them, and the
// rewrite of his league subscriptions from the rows.
#include "newgame/manager_model.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/news_subscription.h"
#include "world/personal.h"

#include <algorithm>

// Unlike the team menu, this list does not ask whether a league is active, only whether it is
// playable. Leagues with equal abbreviations keep their list order.
QList<CLeague*> ManagerModel::newsLeagues()
{
    QList<CLeague*> leagues;
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bPlayable)
            leagues.append(league);
    std::stable_sort(leagues.begin(), leagues.end(),
                     [](const CLeague* a, const CLeague* b) { return a->m_sAbbreviation < b->m_sAbbreviation; });
    return leagues;
}

QVector<ManagerModel::NewsRow> ManagerModel::newsRows(const QList<CLeague*>& leagues) const
{
    QVector<NewsRow> rows;
    const CPersonal* person = manager();
    for (CLeague* league : leagues) {
        NewsRow row;
        row.league = league;
        // Without a manager or a league all eight categories read false, but the row is still
        // added, so rows and leagues keep matching positions.
        for (int category = 0; category < 8; ++category)
            row.categories[category] = person && league && person->IsSubscribed(league->m_iId, -1, -1, category);
        rows.append(row);
    }
    return rows;
}

// The rows replace the whole set of league subscriptions: a league without a row loses its
// subscription.
void ManagerModel::writeNewsRows(const QVector<NewsRow>& rows)
{
    CPersonal* person = manager();
    if (!person)
        return;
    // qDeleteAll frees the objects but leaves their pointers in the list, so the list must be
    // cleared before new subscriptions are added.
    qDeleteAll(person->leagueSubscriptions);
    person->leagueSubscriptions.clear();
    for (const NewsRow& row : rows)
        if (row.league)
            person->AddLeagueSubscription(row.league->m_iId, row.categories);
}
