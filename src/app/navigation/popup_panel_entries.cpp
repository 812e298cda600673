// The complex popup's league, team and play panels as values over the world and the program-wide selection.
#include "app/navigation/popup_panel_entries.h"

#include "database/database.h"
#include "database/world_queries.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "sim/day_advance.h"
#include "world/leagues/league.h"
#include "world/leagues/league_calendar_support.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/orders/nation_orders.h"
#include "world/game_settings.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

bool commissioner()
{
    const HumanSide human = findHumanSide();
    // Without a human manager nobody is commissioner, so the entries that depend on it stay off.
    return human.manager && human.manager->commissionerMode;
}

}  // namespace

bool popupTradingOpen(const CLeague* league)
{
    // No league leads to no rules and so to closed trading, which lets callers pass null.
    const LeagueRules* rules = league ? league_calendar::rulesOf(*league) : nullptr;
    if (!rules || !rules->Trading)
        return false;
    // Without a deadline trading stays open. With one, the deadline day still counts: a deadline
    // of 10 March is open on 10 March and closed on 11 March.
    return !rules->TradingDeadline || rules->TradingDeadlineDate >= league_calendar::today();
}

TeamPanelState teamPanelState()
{
    TeamPanelState state;
    state.clubs = teamMenuClubs(int32_t(g_CurrentLeagueId));
    CTeam* team = CTeam::get(g_CurrentTeam);
    // A missing or inactive selection falls back to the first active team of the whole team list,
    // which need not be in the current league. If there is none, team stays null and the tests
    // below cope with that.
    if (!team || !team->active) {
        team = nullptr;
        for (CTeam* candidate : g_TeamList)
            if (candidate && candidate->active) {
                team = candidate;
                break;
            }
    }
    state.team = team;
    // The clubs come from the current league and the team from its own selection, so the team may
    // be absent from the list. Then current keeps its initial value.
    if (team)
        for (int i = 0; i < state.clubs.size(); ++i)
            if (state.clubs.at(i) == team)
                state.current = i;
    const HumanSide human = findHumanSide();
    // The test for a team comes first: without it, a manager without a club and a null team would
    // compare as equal.
    const bool own = team && human.team == team;
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    state.tradingBlock = popupTradingOpen(league);
    // The trading block can be seen for any club while trading is open, but a trade also needs the
    // team to be the human manager's own.
    state.trade = own && state.tradingBlock;
    state.freeAgents = own;
    state.edit = commissioner();
    return state;
}

QList<LeaguePanelNation> leaguePanelNations()
{
    QList<const Nation*> nations;
    // Runs by index because nationHasLeague takes a position in the nation list, not a nation.
    for (int i = 0; i < g_NationList.size(); ++i)
        if (g_NationList.at(i) && nationHasLeague(i, false))
            nations.append(g_NationList.at(i));
    std::stable_sort(nations.begin(), nations.end(), LessByNationName);
    QList<LeaguePanelNation> result;
    for (const Nation* nation : nations) {
        LeaguePanelNation entry;
        entry.nation = nation;
        for (CLeague* league : g_LeagueList) {
            if (!league || !league->m_bActive || league->m_nNationIndex >= g_NationList.size())
                continue;
            const Nation* own = g_NationList.at(league->m_nNationIndex);
            // Nations are compared by id. Each league that passes goes to exactly one of the two
            // lists, in the order of the league list.
            if (!own || own->id != nation->id)
                continue;
            (league->m_bPlayable ? entry.playable : entry.others).append(league);
        }
        result.append(entry);
    }
    return result;
}

QList<CLeague*> leaguePanelGenericLeagues()
{
    QList<CLeague*> leagues;
    // These are picked by their own flag, regardless of nation, and keep the order of the league
    // list.
    for (CLeague* league : g_LeagueList)
        if (league && league->m_bActive && league->m_bGeneric)
            leagues.append(league);
    return leagues;
}

LeaguePanelState leaguePanelState()
{
    LeaguePanelState state;
    state.league = CLeague::get(g_CurrentLeagueId);
    // Set before the early return, so a commissioner has the settings even when no league is
    // selected.
    state.settings = commissioner();
    if (!state.league)
        return state;
    // Editing needs both the commissioner and the off-season; settings alone is open in every
    // phase.
    state.edit = state.settings && state.league->m_nSeasonPhase == SEASON_OFFSEASON;
    state.logs = draftLogColumn(state.league);
    state.events = todaysLeagueEvent(int32_t(g_CurrentLeagueId), findHumanSide().team, g_SelectedDraftId);
    state.tradingBlock = popupTradingOpen(state.league);
    return state;
}

PlayPanelLayout playPanelLayout()
{
    PlayPanelLayout layout;
    layout.contents = simMenuContents();
    const SimMenuContents& contents = layout.contents;
    const bool challenge = g_GameSettings && g_GameSettings->challenge_mode;
    // A running vertical position that each shown row moves down. With a team, no play text and no
    // challenge mode it goes 99 (untilY), 120 (nextGameY), 141 (dateY).
    int y = 99;
    layout.playText = contents.playText;
    if (!layout.playText.isEmpty())
        y += 23;
    layout.untilY = y;
    // The next-game row and the play text exclude each other. With a play text y is 122 at untilY
    // and 143 at dateY, with no row in between.
    if (contents.context.team && layout.playText.isEmpty()) {
        y += 21;
        layout.nextGameShown = true;
        layout.nextGameY = y;
    }
    // In challenge mode the date entries are hidden and take no row, so dateY only serves as the
    // base for the events below.
    if (!challenge)
        y += 21;
    layout.dateY = y;
    layout.dateShown = layout.monthShown = layout.yearShown = !challenge;
    layout.eventHeaderY = y + 86;
    int row = y + 107;
    // An event without a command would be an entry that does nothing: only the runnable ones are listed.
    for (SimMenuEvent event : contents.events) {
        // Skipped before row moves on, so the listed events stay 21 apart without gaps.
        if (!event.hasMode)
            continue;
        event.place = QPoint(20, row);
        layout.events.append(event);
        row += 21;
    }
    // The panel ends below its last entry: without events below the year entry, and the events header goes.
    layout.height = (layout.events.isEmpty() ? y + 63 + 20 : row) + 14;
    return layout;
}
