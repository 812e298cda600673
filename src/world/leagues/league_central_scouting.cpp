// CLeague central scouting: the futures list of draft prospects, the central scouts' day of work and the
// lookups of the ranking lists.
#include "world/leagues/league.h"

#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/nation.h"
#include "world/orders/player_ranking_orders.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

// North-American: the league of the club he plays for belongs to the United States or Canada.
bool isNorthAmerican(const CPlayer& player)
{
    // A player without a club, or whose club has no league or known nation, counts as not
    // North-American and so lands in the European groups below. The nation's name must match
    // exactly, article included.
    const CTeam* team = CTeam::get(player.teamId);
    const CLeague* league = team ? CLeague::get(team->leagueId) : nullptr;
    const Nation* nation = league ? g_NationList.value(league->m_nNationIndex, nullptr) : nullptr;
    return nation && (nation->GetName() == QLatin1String("The United States") ||
                      nation->GetName() == QLatin1String("Canada"));
}

// Gives the first entry for the player. The found flag tells a missing player from one whose
// stored estimate really is 0.0.
double lookup(const QList<PlayerValueEntry>& list, int32_t playerId, bool second, bool& found)
{
    for (const PlayerValueEntry& item : list)
        if (item.playerId == playerId) {
            found = true;
            return second ? item.secondEstimate : item.firstEstimate;
        }
    found = false;
    return 0.0;
}

// Positions in m_lScoutingLists where two runs of four lists begin: 4 to 7 for midseason, 0 to 3
// for the final ranking. Within a run the order is North-American skaters, North-American goalies,
// European skaters, European goalies. GetCentralScoutingValue uses 4 to 7 as plain numbers, so
// these must change together.
constexpr int kMidseasonFirst = 4;
constexpr int kFinalFirst = 0;

// The bureau's score of a prospect: its best report's second value, his perceived potential without one.
double bureauScore(const CLeague& league, const CPlayer& player)
{
    const ScoutReport* report = league.GetCentralScoutingReport(&player);
    return report ? report->perceivedPotential : player.GetPerceivedPotential(nullptr, nullptr);
}

// Uses the same report as bureauScore, so for a player with a report the stored second estimate is
// the value he was sorted by.
PlayerValueEntry bureauItem(const CLeague& league, const CPlayer& player)
{
    PlayerValueEntry item;
    item.playerId = player.id;
    if (const ScoutReport* report = league.GetCentralScoutingReport(&player)) {
        item.firstEstimate = report->perceivedAbility;
        item.secondEstimate = report->perceivedPotential;
    } else {
        item.firstEstimate = player.GetPerceivedAbility(nullptr, nullptr);
        item.secondEstimate = player.GetPerceivedPotential(nullptr, nullptr);
    }
    return item;
}

// The players of a list, scored and sorted highest first (ties by last name); an id naming nobody is skipped.
QList<CPlayer*> rankedPlayers(const CLeague& league, const QList<PlayerValueEntry>& list)
{
    QList<CPlayer*> ranked;
    for (const PlayerValueEntry& item : list) {
        CPlayer* player = CPlayer::get(item.playerId);
        if (!player || player->IsSlotFree())
            continue;
        // The score is kept on the shared player object and the next ranking overwrites it, so it
        // must be used for sorting before another ranking runs.
        player->sortValue = bureauScore(league, *player);
        ranked.append(player);
    }
    std::stable_sort(ranked.begin(), ranked.end(), LessBySortValueDesc);
    return ranked;
}

}  // namespace

// Rebuilds the watch list from the top 180 of the futures list in three tiers: places 1 to 30, 31
// to 60 and 61 to 180. The futures list must be filled first.
void CLeague::RankCentralScoutingWatchList()
{
    const QList<CPlayer*> ranked = rankedPlayers(*this, m_lScoutingLists[kFuturesList]);
    QList<PlayerValueEntry>& out = m_lScoutingLists[kWatchList];
    out.clear();
    static const int kBounds[4] = {0, 30, 60, 180};
    for (int tier = 0; tier < 3; ++tier) {
        // Both bounds are cut to the number of ranked players. With 45 of them the tiers cover 0
        // to 30, 30 to 45 and 45 to 45, the last one empty.
        const int from = std::min<int>(kBounds[tier], ranked.size());
        const int to = std::min<int>(kBounds[tier + 1], ranked.size());
        QList<CPlayer*> group = ranked.mid(from, to - from);
        // Inside a tier the order is by last name, so an entry's place shows its tier but not its
        // exact rank.
        std::stable_sort(group.begin(), group.end(), LessByLastName);
        for (const CPlayer* player : qAsConst(group))
            out.append(bureauItem(*this, *player));
    }
}

// Splits the futures list, best score first, into the four midseason lists. Each list stops
// growing at its cap, so the lowest scores are the ones left out. Running it again replaces the
// earlier midseason ranking.
void CLeague::RankMidseasonCentralScouting()
{
    static const int kCaps[4] = {420, 60, 300, 30};
    for (int i = 0; i < 4; ++i)
        m_lScoutingLists[kMidseasonFirst + i].clear();
    for (const CPlayer* player : rankedPlayers(*this, m_lScoutingLists[kFuturesList])) {
        // The group depends on the nation of the club's league, so a player without a club is left
        // out.
        if (!CTeam::get(player->teamId))
            continue;
        // Region gives 0 or 2 and a goalie adds 1. A European goalie gets 2 + 1 = 3, which is list
        // 7 with a cap of 30.
        const int group = (isNorthAmerican(*player) ? 0 : 2) + (player->Position == POSITION_GOALIE ? 1 : 0);
        QList<PlayerValueEntry>& list = m_lScoutingLists[kMidseasonFirst + group];
        if (list.size() < kCaps[group])
            list.append(bureauItem(*this, *player));
    }
}

// Scores the players of each midseason list afresh and writes them in their new order to the final
// list of the same group. It needs RankMidseasonCentralScouting to have run. It appends without
// clearing, so lists 0 to 3 are expected to be empty, as UpdateCentralScouting leaves them.
void CLeague::RankFinalCentralScouting()
{
    for (int i = 0; i < 4; ++i)
        for (const CPlayer* player : rankedPlayers(*this, m_lScoutingLists[kMidseasonFirst + i]))
            m_lScoutingLists[kFinalFirst + i].append(bureauItem(*this, *player));
}

// Starts the bureau's lists over: empties all of them, then fills the futures list with undrafted
// prospects who fit the league's draft. The other lists stay empty until their ranking methods
// run. Without a draft the futures list stays empty too.
void CLeague::UpdateCentralScouting()
{
    for (QList<PlayerValueEntry>& list : m_lScoutingLists)
        list.clear();
    const Draft* draft = Draft::get(m_iDraftIndex);
    if (!draft)
        return;
    QList<CPlayer*> candidates;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired || player->InRetiredList)
            continue;
        // Players whose rights a club holds in this league are out, and so, just below, are those
        // whose franchise already plays in it.
        if (player->GetLeagueRightsTeam(m_iId) != -1 || player->nation == 9999)
            continue;
        const CTeam* franchise = CTeam::get(player->FranchiseId);
        if (franchise && franchise->leagueId == m_iId)
            continue;
        if (draft->FitsDraft(*player, false))
            candidates.append(player);
    }
    // Sorting comes before the caps so that each group keeps its highest-rated players. Equal
    // ratings keep the order of the player list.
    std::stable_sort(candidates.begin(), candidates.end(), LessByOverallRatingDesc);
    // Caps: North-American skaters and goalies, European skaters and goalies.
    static const int kCaps[4] = {420, 60, 300, 30};
    int counts[4] = {0, 0, 0, 0};
    QList<PlayerValueEntry>& futures = m_lScoutingLists[kFuturesList];
    for (const CPlayer* player : qAsConst(candidates)) {
        if (!CTeam::get(player->teamId))
            continue;
        const int group = (isNorthAmerican(*player) ? 0 : 2) + (player->Position == POSITION_GOALIE ? 1 : 0);
        // A full group skips the player but does not end the loop, because later candidates may
        // belong to a group that still has room.
        if (counts[group] >= kCaps[group])
            continue;
        ++counts[group];
        PlayerValueEntry item;
        item.playerId = player->id;
        if (const ScoutReport* report = GetCentralScoutingReport(player)) {
            item.firstEstimate = report->perceivedAbility;
            item.secondEstimate = report->perceivedPotential;
        } else {
            item.firstEstimate = player->GetPerceivedAbility(nullptr, nullptr);
            item.secondEstimate = player->GetPerceivedPotential(nullptr, nullptr);
        }
        futures.append(item);
    }
}

// One day of work for the league's scouts, with none in July and August. A scout on assignment
// works on every seventh day counted from his own start date, so the scouts need not all work on
// the same day.
void CLeague::RunCentralScouts()
{
    const QDate today = worldCurrentDate();
    if (today.month() == 7 || today.month() == 8)
        return;
    QList<CPersonal*> finished;
    for (CPersonal* scout : qAsConst(m_lCentralScouts)) {
        if (!scout)
            continue;
        const qint64 days = scout->assignmentStart.daysTo(today);
        // Day 0 counts as well: an assignment begun on 1 March is worked on 1, 8 and 15 March.
        if (scout->hasAssignment && days % 7 == 0) {
            int32_t playerId = -1;
            // A result of 2 marks the assignment as finished. It is cleared only after the loop,
            // so the check below does not replace it on the same day; the next run does.
            if (scout->RunCentralScoutingWeek(playerId, this) == 2)
                finished.append(scout);
        }
        // An idle scout is sent back to his own scouting region.
        if (!scout->hasAssignment)
            scout->SetScoutingAssignment(scout->scoutingRegionId, -1, -1, -1, -1, -1, -1, false, false, 0.0, 99.0,
                                         0.0, 99.0, 112, true, false, false, 0, false, false, false);
    }
    for (CPersonal* scout : qAsConst(finished))
        scout->ClearScoutingAssignment();
}

// The bureau's highest-level report on the player, or null. Only players on the futures list have
// one, so the list must hold the player before this is asked.
ScoutReport* CLeague::GetCentralScoutingReport(const CPlayer* player) const
{
    if (!player)
        return nullptr;
    const QList<PlayerValueEntry>& futures = m_lScoutingLists[kFuturesList];
    const bool listed = std::any_of(futures.begin(), futures.end(),
                                    [player](const PlayerValueEntry& item) { return item.playerId == player->id; });
    if (!listed)
        return nullptr;
    ScoutReport* best = nullptr;
    // A report counts when it belongs to no team and its scout still works for this league. At
    // equal levels the first one stays.
    for (ScoutReport* report : player->ScoutReports)
        if (report && report->teamId == -1 && report->scout && m_lCentralScouts.contains(report->scout) &&
            (!best || report->level > best->level))
            best = report;
    return best;
}

// Reads the midseason lists: 4 then 6 for a skater, 5 then 7 for a goalie. A player in neither, or
// an unknown id, gives 0.0.
double CLeague::GetCentralScoutingValue(int32_t playerId, bool second) const
{
    const CPlayer* player = g_PlayerList.value(playerId, nullptr);
    if (!player || player->IsSlotFree())
        return 0.0;
    const bool goalie = player->Position == POSITION_GOALIE;
    bool found = false;
    const double value = lookup(m_lScoutingLists[goalie ? 5 : 4], playerId, second, found);
    // The second list is searched only when the first lacks the player; a stored 0.0 in the first
    // is returned as it is.
    return found ? value : lookup(m_lScoutingLists[goalie ? 7 : 6], playerId, second, found);
}

double CLeague::GetWatchListValue(int32_t playerId, bool second) const
{
    bool found = false;
    // A player who is not listed gives 0.0, the same as a stored zero, since the found flag is
    // dropped here.
    return lookup(m_lScoutingLists[kWatchList], playerId, second, found);
}

double CLeague::GetFuturesListValue(int32_t playerId, bool second) const
{
    bool found = false;
    return lookup(m_lScoutingLists[kFuturesList], playerId, second, found);
}
