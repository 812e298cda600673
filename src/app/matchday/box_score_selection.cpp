// The box score's selection, its history entry and the refresh's league.
#include "app/matchday/box_score_selection.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/teams/team.h"

// Carries the box score's choice of game between the program-wide indices and a screen-history
// entry, and finds the manager's league for a refresh. The history entry is purely positional, so
// boxScoreHistoryValues and boxScoreHistoryState have to keep the same order of five values.
BoxScoreSelection selectedBoxScoreGame()
{
    BoxScoreSelection selection;
    // The global marks "no league" with 0xFFFF; unconverted it would pass for league index 65535.
    selection.league = g_CurrentLeagueId == 0xFFFF ? -1 : int(g_CurrentLeagueId);
    selection.tournament = g_CurrentTournamentIndex;
    selection.game = g_CurrentGameIndex;
    return selection;
}

QList<QVariant> boxScoreHistoryValues(const BoxScoreSelection& selection, int scrollPosition)
{
    return {selection.league, selection.tournament, selection.game, scrollPosition, selection.allStar};
}

BoxScoreHistoryState boxScoreHistoryState(const ScreenHistoryEntry& entry)
{
    BoxScoreHistoryState state;
    state.selection.league = historyInt(entry, 0, -1);
    state.selection.tournament = historyInt(entry, 1, -1);
    state.selection.game = historyInt(entry, 2, -1);
    state.scrollPosition = qMax(0, historyInt(entry, 3, 0));
    state.selection.allStar = historyInt(entry, 4, 0) != 0;
    return state;
}

bool boxScoreManagerLeague(int& league)
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (!manager || manager->GetTeamId() < 0)
        return false;
    const CTeam* team = CTeam::get(manager->GetTeamId());
    if (!team || !CLeague::get(team->leagueId))
        return false;
    // Written only on success, so on a false return the caller's variable keeps its old value.
    league = team->leagueId;
    return true;
}
