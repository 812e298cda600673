// The league events page's rows from the world's calendar, with the lottery row before a lottery draft.
#include "app/league/league_events.h"

#include "database/database.h"
#include "foundation/date_text.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// The draft event type is what leagueEventsPageRows looks for when it decides whether a lottery
// row is due.
constexpr int kDraftEvent = 2;

// An event filed under the league itself passes at once, whatever its date. The later tests are
// for events of another league or of none, which must name a tournament through their parameter.
bool concernsLeague(const LeagueEvent& event, const CLeague& league)
{
    if (event.league == league.GetId())
        return true;
    // The bound is strict, so a foreign event dated on the season's last day is already left out.
    if (!(event.date < league.GetSeasonEndDate()))
        return false;
    const CTournament* tournament = event.parameter >= 0 ? CTournament::get(event.parameter) : nullptr;
    if (!tournament)
        return false;
    if (tournament->IsNationalTeamTournament())
        return true;
    switch (tournament->m_iType) {
    case 38: case 78: case 81: case 97: return tournament->InvolvesLeague(league.GetId());
    default: return false;
    }
}

}  // namespace

QList<LeagueEventRow> leagueEventsPageRows(const CLeague& league, const QList<LeagueEvent*>& events, const QDate& today)
{
    QList<const LeagueEvent*> taken;
    for (const LeagueEvent* event : events)
        if (event && !event->done && event->date.isValid() && concernsLeague(*event, league))
            taken.append(event);
    // The stable sort keeps events of the same day in their calendar order.
    std::stable_sort(taken.begin(), taken.end(),
                     [](const LeagueEvent* a, const LeagueEvent* b) { return a->date < b->date; });
    const Draft* firstDraft = league.m_iDraftIndex >= 0 ? Draft::get(league.m_iDraftIndex) : nullptr;
    const bool lottery = firstDraft && firstDraft->m_nOrderType == DRAFT_ORDER_LOTTERY;
    QList<LeagueEventRow> rows;
    for (const LeagueEvent* event : qAsConst(taken)) {
        if (event->date < today)
            continue;
        // A lottery draft dated 26 June first yields a row for 25 June whose last field is true,
        // then the draft's own row with false.
        if (event->type == kDraftEvent && lottery) {
            const QDate eve = event->date.addDays(-1);
            rows.append({eve, dateText(eve, true), QCoreApplication::translate("LeagueEventsScreen", "Draft Lottery"), true});
        }
        rows.append({event->date, dateText(event->date, true), event->text, false});
    }
    return rows;
}
