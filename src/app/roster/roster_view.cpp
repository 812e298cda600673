// The roster screen's player lists by view, the shortlist rules and its history entry.
#include "app/roster/roster_view.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "database/player_lists.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

bool passesFilter(const CPlayer* player)
{
    // Without a `g_CHelper` there is no filter to ask, so every player passes.
    return !g_CHelper || g_CHelper->PlayerPassesFilter(player);
}

// The waiver list holds {player id, days left} pairs; an empty entry has a negative id.
QList<CPlayer*> waiverPlayers(const CLeague& league)
{
    QList<CPlayer*> list;
    // The step of two reads the ids at 0, 2, 4 and passes over the days left.
    for (int i = 0; i < league.m_vWaivers.size(); i += 2) {
        CPlayer* player = league.m_vWaivers.at(i) >= 0 ? CPlayer::get(league.m_vWaivers.at(i)) : nullptr;
        if (player && passesFilter(player))
            list.append(player);
    }
    return list;
}

QList<CPlayer*> tradingBlockPlayers(const CLeague& league, const CTeam& team)
{
    QList<CPlayer*> list;
    // Compares the franchise, not the team the player plays for, so the list covers the whole
    // organisation.
    for (CPlayer* player : league.m_lTradingBlock)
        if (player && player->GetFranchiseId() == team.GetId() && passesFilter(player))
            list.append(player);
    return list;
}

QList<CPlayer*> collected(int kind, const CTeam* team, int shortlistIndex)
{
    // The result arrives in the shared `g_PlayerResultList`. It is returned by value, so a later
    // collection doesn't change the list the caller holds.
    collectPlayerList(kind, team, true, nullptr, true, shortlistIndex);
    return g_PlayerResultList;
}

}  // namespace

CTeam* rosterCurrentTeam()
{
    return clubOrNationalTeam(g_CurrentTeam, g_NationalTeamsView);
}

CTeam* rosterManagerTeam()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    return manager ? CTeam::get(manager->GetTeamId()) : nullptr;
}

int rosterEffectiveView(const CTeam* team, int view)
{
    if (view != ROSTER_VIEW_SHORTLIST)
        return view;
    // The test for a team is needed: a null team and a missing manager's club would compare as
    // equal.
    return team && rosterManagerTeam() == team ? view : int(ROSTER_VIEW_ACTIVE);
}

int rosterShortlistIndex(int index, int count)
{
    if (index < 0)
        index = 0;
    // With 3 shortlists an index of 7 becomes 2; with none, 0 becomes -1.
    return qMin(index, count - 1);
}

QList<CPlayer*> rosterViewPlayers(const CTeam* team, int view, int shortlistIndex)
{
    if (!team)
        return {};
    // The kind of team is tested before the view, so a farm-team id or a club view left over from
    // a club still gives a national or All-Star team its own roster.
    if (team->teamType != TEAM_TYPE_CLUB) {
        if (view == ROSTER_VIEW_NATIONAL_CANDIDATES)
            return collected(PLAYER_LIST_NATIONAL_CANDIDATES, team, shortlistIndex);
        return team->nationalRoster;
    }
    if (view >= 0)
        return collected(PLAYER_LIST_ROSTER, CTeam::get(view), -1);
    const CLeague* league = CLeague::get(team->GetLeagueId());
    if (view == ROSTER_VIEW_WAIVERS)
        return league ? waiverPlayers(*league) : QList<CPlayer*>();
    if (view == ROSTER_VIEW_TRADING_BLOCK)
        return league ? tradingBlockPlayers(*league, *team) : QList<CPlayer*>();
    // The remaining negative codes are passed on unchanged as the list kind, so these `RosterView`
    // values must agree with the kinds `collectPlayerList` knows.
    return collected(view, team, shortlistIndex);
}

int rosterTableMode(int view)
{
    return view == ROSTER_VIEW_INJURED ? 2 : 0;
}

int rosterColumnSetForView(int view)
{
    switch (view) {
    case ROSTER_VIEW_CONTRACTS: return 19;
    case ROSTER_VIEW_INJURED: return 3;
    default: return 0;
    }
}

// The order is the storage format: `rosterHistoryState` reads the values back by position, so both
// functions must change together.
QList<QVariant> rosterHistoryValues(const RosterHistoryState& s)
{
    return {s.teamId, s.reserved1, s.reserved2, s.view, s.columnSet, s.sortColumn, s.reserved3, s.gameType,
            s.sortAscending ? 1 : 0, s.row, s.teamType};
}

RosterHistoryState rosterHistoryState(const ScreenHistoryEntry& entry)
{
    RosterHistoryState s;
    // Each field is passed as its own fallback, so the defaults stay in the struct alone.
    s.teamId = historyInt(entry, 0, s.teamId);
    s.reserved1 = historyInt(entry, 1, s.reserved1);
    s.reserved2 = historyInt(entry, 2, s.reserved2);
    s.view = historyInt(entry, 3, s.view);
    s.columnSet = historyInt(entry, 4, s.columnSet);
    s.sortColumn = historyInt(entry, 5, s.sortColumn);
    s.reserved3 = historyInt(entry, 6, s.reserved3);
    s.gameType = historyInt(entry, 7, s.gameType);
    s.sortAscending = historyInt(entry, 8, 1) != 0;
    // A negative row is raised to 0, the first row.
    s.row = qMax(0, historyInt(entry, 9, s.row));
    s.teamType = historyInt(entry, 10, s.teamType);
    return s;
}

CTeam* rosterHistoryTeam(const RosterHistoryState& state)
{
    if (state.teamId < 0)
        return nullptr;
    // The id alone is not enough: clubs, All-Star teams and national teams are looked up
    // separately, so the stored type decides which lookup the number belongs to.
    switch (state.teamType) {
    case TEAM_TYPE_CLUB: return CTeam::get(state.teamId);
    case TEAM_TYPE_ALL_STAR: return CTeam::getAllStar(state.teamId);
    case TEAM_TYPE_NATIONAL: return CTeam::getNational(state.teamId);
    default: return nullptr;
    }
}
