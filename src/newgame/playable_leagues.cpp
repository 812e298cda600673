// Which leagues a new world plays in full: the shown leagues and their nations, the coupled switches and the preparation the choice ends with.
#include "newgame/playable_leagues.h"

#include "database/database.h"
#include "world/record_book.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "database/world_queries.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/nation.h"
#include "world/orders/league_orders.h"
#include "world/orders/nation_orders.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <algorithm>

namespace PlayableLeagues
{
namespace
{
// Sets one league as the user's choice would.
void setChoice(CLeague& league, bool playable)
{
    league.m_bPlayable = playable;
    setDeselected(league, !playable);
}
}  // namespace

QList<CLeague*> shownLeagues()
{
    QList<CLeague*> shown;
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league && league->m_bActive && league->m_bPlayable)
            shown.append(league);
    // Level 1.0 is the top level and lower leagues have smaller levels: the highest level first.
    std::stable_sort(shown.begin(), shown.end(), LessByLeagueLevelDesc);
    return shown;
}

Nation* leagueNation(const CLeague& league)
{
    if (league.m_nNationIndex == 9999)
        return nullptr;
    return Nation::get(league.m_nNationIndex);
}

QList<NationGroup> nationGroups(const QList<CLeague*>& shown)
{
    QList<NationGroup> groups;
    for (Nation* nation : qAsConst(g_NationList))
        if (nation && nation->HasPlayableLeague())
            groups.append(NationGroup{nation, {}});
    std::stable_sort(groups.begin(), groups.end(), [](const NationGroup& a, const NationGroup& b) {
        return LessByNationName(a.nation, b.nation);
    });
    for (NationGroup& group : groups)
        for (CLeague* league : shown) {
            const Nation* of = leagueNation(*league);
            if (league->m_bActive && league->m_bPlayable && league->m_iId >= kFirstSwitchableId && of &&
                of->id == group.nation->id)
                group.leagues.append(league);
        }
    return groups;
}

bool hasCheckBox(const QList<NationGroup>& groups, int32_t leagueId)
{
    for (const NationGroup& group : groups)
        for (const CLeague* league : group.leagues)
            if (league->m_iId == leagueId)
                return true;
    return false;
}

const Couplings& defaultCouplings()
{
    // The shipped world's ladders: its two base leagues, its three major-junior leagues, and the junior series
    // under the elite series of its nation (the world's own file says the same).
    static const Couplings table = {
        {QStringLiteral("NCHL"), QStringLiteral("FHL")},
        {{QStringLiteral("PJHL"), QStringLiteral("LJL"), QStringLiteral("GLJL")}},
        {
            {true, {"SJS"}, {"SES"}},
            {false, {"SES"}, {"SJS"}},
        },
    };
    return table;
}

bool isLocked(const CLeague& league, const Couplings& couplings)
{
    return couplings.locked.contains(league.GetAbbreviation());
}

QStringList coupledAbbreviations(const QString& abbreviation, bool selected, const Couplings& couplings)
{
    QStringList follow;
    for (const QStringList& group : couplings.together)
        if (group.contains(abbreviation))
            for (const QString& other : group)
                if (other != abbreviation && !follow.contains(other))
                    follow.append(other);
    for (const CouplingRow& row : couplings.rows)
        if (row.selected == selected && row.triggers.contains(abbreviation)) {
            for (const QString& other : row.follow)
                if (!follow.contains(other))
                    follow.append(other);
            break;
        }
    return follow;
}

QList<int32_t> changePlayable(const QList<NationGroup>& groups, int32_t leagueId, bool playable,
                              const Couplings& couplings)
{
    QList<int32_t> changed;
    CLeague* switched = CLeague::get(leagueId);
    if (!switched || !hasCheckBox(groups, leagueId))
        return changed;
    setChoice(*switched, playable);
    changed.append(leagueId);
    // The base leagues are fixed: a coupled abbreviation that names one of them (a world may reuse a ladder's
    // abbreviation for its top leagues) leaves it as it is.
    for (const QString& abbreviation : coupledAbbreviations(switched->GetAbbreviation(), playable, couplings))
        for (CLeague* league : qAsConst(g_LeagueList))
            if (league && league->m_bActive && league->m_iId >= kFirstSwitchableId &&
                league->GetAbbreviation() == abbreviation) {
                setChoice(*league, playable);
                if (!changed.contains(league->m_iId))
                    changed.append(league->m_iId);
            }
    return changed;
}

void setAll(const QList<CLeague*>& shown, bool playable)
{
    for (CLeague* league : shown)
        if (league->m_bActive && league->m_iId >= kFirstSwitchableId)
            setChoice(*league, playable);
}

// The league record keeps the user's deselection in its stored flag m_bReserved10.
bool isDeselected(const CLeague& league)
{
    return league.m_bReserved10;
}

void setDeselected(CLeague& league, bool deselected)
{
    league.m_bReserved10 = deselected;
}

void prepare(const QList<CLeague*>& shown, DATABASE* database, ProgressSink& progress)
{
    const QString processing = QStringLiteral("Processing");
    progress.open(5);
    progress.update(1, processing);

    auto notPlayable = [](int32_t leagueId) {
        const CLeague* league = CLeague::get(leagueId);
        return league && !league->m_bPlayable;
    };
    for (CTournament* tournament : qAsConst(g_TournamentList)) {
        if (!tournament)
            continue;
        if (notPlayable(tournament->m_iLeagueId)) {
            tournament->m_bNotHeld = true;
            continue;
        }
        CTournament* linked = CTournament::get(tournament->m_iLinkedTournamentId);
        if (linked && notPlayable(linked->m_iLeagueId)) {
            tournament->m_iLinkedTournamentId = -1;
            tournament->m_bNotHeld = true;
            linked->m_bNotHeld = true;
        }
    }
    progress.update(2, processing);

    for (CLeague* league : shown) {
        if (league->m_bPlayable) {
            league->SetPostseasonDates();
            league->GetLogo();
            continue;
        }
        if (database)
            for (LeagueEvent* event : qAsConst(database->m_lLeagueEvents))
                if (event && event->league == league->m_iId)
                    event->done = true;
        league->ClearSchedule();
        // Players of a senior league the user switched off may still be signed, but only in the summer window.
        if (isDeselected(*league) && league->m_iLeagueType == LEAGUE_SENIOR)
            for (CLeague* other : qAsConst(g_LeagueList))
                if (other && other->m_bPlayable && league->m_iId < other->m_lLeagueRelations.size())
                    other->m_lLeagueRelations[league->m_iId] = RELATION_SIGNING_WINDOW;
    }
    progress.update(3, processing);

    const int half = countPlayableTeams() / 2;
    for (int i = 0; i < g_TeamList.size(); ++i) {
        if (i == half)
            progress.update(4, processing);
        CTeam* team = g_TeamList.at(i);
        CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
        if (!team || !team->active || !league)
            continue;
        if (league->m_bPlayable)
            team->GetLogo();
        else
            team->franchiseRoster.clear();
    }
    // A quick start carries no record books of its own: the playable leagues, their clubs and the national teams
    // get blank ones now that the playable set is fixed, or their history's boards would stay empty for good.
    if (g_RecordLists.isEmpty())
        DATABASE::CreateRecordBooks(true);
    progress.close();
}
}
