// A historical game's expansion drafts at the change of season: dating, entrants, order and calendar events.
#include "sim/historical_expansion_drafts.h"

#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>

namespace {

constexpr int kHistoricalMode = 2;
constexpr int kTopLeague = 0;
constexpr int kSeventiesLeague = 1;
constexpr int kSeventiesExpansionSeason = 1973;  // league 1's only expansion follows this season
constexpr int32_t kProtectionDeadlineEvent = 7;
constexpr int32_t kExpansionDraftEvent = 8;
// The seasons after which clubs entered league 0 through an expansion draft.
constexpr int kExpansionSeasons[] = {1966, 1969, 1971, 1973, 1978, 1990, 1991, 1992, 1997, 1998, 1999};

// The gate for both public steps: a world, game mode 2, and the hist_expansion_draft option
// switched on. Null globals count as no.
bool holdsExpansionDrafts()
{
    return g_WorldState && g_WorldState->game_mode == kHistoricalMode && g_GameSettings &&
           g_GameSettings->hist_expansion_draft;
}

bool expansionSeason(int season)
{
    for (int each : kExpansionSeasons)
        if (each == season)
            return true;
    return false;
}

// The caller passes the season that follows the ending one, so the change after 1966 looks for a
// draft of 1967. The first match in g_DraftList wins; null means that none exists.
Draft* expansionDraftOf(int leagueId, int seasonYear)
{
    for (Draft* draft : qAsConst(g_DraftList))
        if (draft && draft->m_bExpansionDraft && draft->m_iExpansionLeagueId == leagueId &&
            int(draft->m_nSeasonYear) == seasonYear)
            return draft;
    return nullptr;
}

}  // namespace

void HistoricalExpansionDrafts::noteLeagueClubs()
{
    // Emptied before the gate is tested, so that clubs noted at an earlier change of season cannot
    // linger when this one holds no drafts.
    m_clubsBefore.clear();
    m_noted = holdsExpansionDrafts();
    if (!m_noted)
        return;
    for (const CTeam* club : qAsConst(g_TeamList))
        if (club && club->active && (club->leagueId == kTopLeague || club->leagueId == kSeventiesLeague))
            m_clubsBefore[club->leagueId].insert(club->id);
}

// Compares the noted clubs with those active now, so it has to run after noteLeagueClubs and the
// import. It also needs current_year to be still the ending season: 1973 leads to the drafts of
// 1974.
void HistoricalExpansionDrafts::prepare()
{
    if (!holdsExpansionDrafts() || !m_noted)
        return;
    const int season = g_WorldState->current_year;
    QList<int> leagues;
    if (expansionSeason(season))
        leagues.append(kTopLeague);
    // 1973 is also among kExpansionSeasons, so at that change both leagues are handled, league 0
    // first.
    if (season == kSeventiesExpansionSeason)
        leagues.append(kSeventiesLeague);
    for (int leagueId : qAsConst(leagues)) {
        CLeague* league = leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
        Draft* draft = league ? expansionDraftOf(leagueId, season + 1) : nullptr;
        if (!draft) {
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("Expansion Draft - no draft found!"));
            continue;
        }
        // The clubs that came into the league with this change of season are the ones that draft.
        const QSet<int> before = m_clubsBefore.value(leagueId);
        // A club that was inactive when noted counts as an entrant too. If nothing was noted for
        // the league, the set is empty and every active club in it is marked.
        for (CTeam* club : qAsConst(g_TeamList))
            if (club && club->active && club->leagueId == leagueId && !before.contains(club->id)) {
                club->SetExpansionTeam(true);
                club->protectedList.clear();
            }
        draft->m_Date = QDate(season + 1, 7, 2);
        draft->m_bFinished = false;
        draft->m_nRound = 0;
        draft->m_nPick = 0;
        const int quotas = draft->m_nGoalieRounds + draft->m_nSkaterRounds + draft->m_nForwardRounds +
                           draft->m_nDefenceRounds;
        // Raises the round count to the sum of the position quotas and never lowers it: quotas of
        // 2, 0, 10 and 8 turn 15 rounds into 20, while 25 stay 25.
        if (draft->m_nRounds < quotas)
            draft->m_nRounds = uint16_t(quotas);
        // Built only once the entrants are marked and the number of rounds is settled.
        draft->buildDraftOrder(league, nullptr, nullptr);
        // Without a calendar the draft is still dated and ordered; just the two events are left
        // out.
        if (QList<LeagueEvent*>* events = leagueEventCalendar()) {
            addLeagueEvent(*events, draft->m_Date, kExpansionDraftEvent, leagueId, draft->GetName(), -1);
            addLeagueEvent(*events, QDate(season + 1, 7, 1), kProtectionDeadlineEvent, leagueId,
                           QCoreApplication::translate("QObject", "Submit Protection Lists"), -1);
        }
    }
}
