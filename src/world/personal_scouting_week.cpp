// CPersonal: the scout's weekly step, the central scout's weekly step and the candidate filter of an assignment.
#include "world/personal.h"

#include "foundation/globals.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/orders/player_ranking_orders.h"
#include "world/person_services.h"
#include "world/personal_scouting.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/staff_player_lists.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>

namespace {

// Runs an assignment one weekly step at a time. A step builds the candidate list if it is empty,
// with IsPlayerInAssignment as the filter and orderCandidates for the order, then pickCandidates
// writes reports up to the week's quota, and finishWeek counts down the days and gives the result.
// The list and scoutingPosition stay on the scout between steps, so each week goes on where the
// last one stopped. The club's step and the central step share this path and differ in pool,
// quota, report owner and shortlist.
constexpr uint16_t kFullLevel = 4;
// These numbers must match the order in which SetScoutingAssignment writes the row. Columns 9 to
// 12, the limits of ability and potential, are read by plain number further down.
constexpr int kColRegion = 0, kColLeague = 1, kColTeam = 2, kColDraft = 3, kColBornFrom = 4, kColBornTo = 5,
              kColPosition = 6, kColRights = 7, kColOrder = 8, kColDays = 13, kColQuantity = 14,
              kColForeigners = 15, kColShortlist = 16, kColFrequency = 17, kColFreeAgents = 18,
              kColAutoShortlist = 19, kColImpending = 20;

// Reads row 0 and cuts the value to a whole number. Without a row it gives 0, which the tests
// below would take as region 0 and as every flag on, so the weekly steps check hasAssignment
// before they come here.
int32_t column(const CPersonal& scout, int c)
{
    return int32_t(scout.GetScoutingAssignmentValue(0, uint16_t(c)));
}

bool isRegion(const CPersonal& s) { return column(s, kColRegion) != -1; }
// Also true for a single team, whose row holds its league as well; IsPlayerInAssignment then
// narrows the league down to that team.
bool isLeague(const CPersonal& s) { return column(s, kColRegion) == -1 && column(s, kColLeague) != -1; }
// A draft counts as a kind of its own only without a region, league or team. Beside one of those
// it is an extra filter on the players they select.
bool isDraftOnly(const CPersonal& s)
{
    return column(s, kColDraft) != -1 && column(s, kColRegion) == -1 && column(s, kColLeague) == -1 &&
           column(s, kColTeam) == -1;
}
bool isShortlist(const CPersonal& s) { return column(s, kColShortlist) == 0; }
bool isFreeAgents(const CPersonal& s) { return column(s, kColFreeAgents) == 0; }
// Region, league, draft, shortlist or free agents: the kinds whose candidates come from a pool.
bool isPoolKind(const CPersonal& s)
{
    return isRegion(s) || isLeague(s) || isDraftOnly(s) || isShortlist(s) || isFreeAgents(s);
}
// No pool is ever built for this kind: its candidates are the ones ScoutPlayer put in the list.
bool isSinglePlayer(const CPersonal& s)
{
    return !isPoolKind(s) && column(s, kColTeam) == -1;
}

// Whether a report is due on this step, by the "Report back every" option and the days since the start.
uint16_t reportDue(const CPersonal& scout, qint64 days)
{
    // The result is 1 when a report is due. With steps seven days apart the parity of the days
    // flips each time, so option 1 reports every other step: days 7, 14 and 21 give 0, 1 and 0.
    switch (column(scout, kColFrequency)) {
    case 0: return 1;
    case 1: return days % 2 == 0 ? 1 : 0;
    case 2: return days % 28 == 0 ? 1 : 0;
    case 3: return uint16_t(days) % 56 == 0 ? 1 : 0;
    default: return 0;
    }
}

// The report the pass writes to: the club's (teamId) or the central one (-1), created when missing.
ScoutReport* findReport(CPlayer& player, int32_t teamId)
{
    for (ScoutReport* report : qAsConst(player.ScoutReports))
        if (report && report->teamId == teamId)
            return report;
    // A null result leaves the creation to pickCandidates.
    return nullptr;
}

// The picks of one week over the candidates; the report team is null for central scouting.
void pickCandidates(CPersonal& scout, int quota, const CTeam* team, bool withShortlist)
{
    // With a quota of 3 and candidates F, A, B, C, D, where F already has a full report, the step
    // passes F at no cost, writes reports on A, B and C, and leaves the position at D for the next
    // week.
    int n = quota;
    while (n > 0 && scout.scoutingPosition < scout.scoutCandidates.size()) {
        // The list holds ids, so a player who no longer exists comes back as null. He has used up
        // a pick by then, since the count is lowered first.
        CPlayer* player = CPlayer::get(scout.scoutCandidates.at(scout.scoutingPosition));
        ++scout.scoutingPosition;
        --n;
        if (!player)
            continue;
        // Keeps the list free of duplicates when quality scouting comes back to the same player.
        if (!scout.scoutedPlayers.contains(player->id)) {
            scout.scoutedPlayers.append(player->id);
            staff_player_lists::noteMayGrow();
        }
        ScoutReport* report = findReport(*player, team ? team->id : -1);
        if (!report) {
            report = new ScoutReport;
            player->ScoutReports.append(report);
            // The index is the report's place in the player's list, so it can be set only after
            // the append.
            report->reportIndex = player->ScoutReports.size() - 1;
            report->GenerateText(player, team, &scout, true, true);
        } else if (report->level >= kFullLevel) {
            ++n;  // a fully scouted player does not use up a pick
            continue;
        } else {
            report->GenerateText(player, team, &scout, false, true);
        }
        // The option is stored inverted, so any value but 0 means the player is not put on a
        // shortlist.
        if (!withShortlist || column(scout, kColAutoShortlist) != 0)
            continue;
        CPersonal* manager = CPersonal::get(team ? team->GetGeneralManager() : -1);
        // Only a human general manager gets the player on his list, and only if both he and the
        // scout hold a shortlist.
        if (manager && manager->humanManager && !scout.shortlists.isEmpty() && !manager->shortlists.isEmpty())
            manager->AddToShortlist(0, player);
    }
}

// Steps 5 to 7 of the weekly step: the length, the result and the reset of quality scouting.
uint16_t finishWeek(CPersonal& scout, qint64 days, int32_t& playerId)
{
    const double left = scout.GetScoutingAssignmentValue(0, kColDays);
    // 9999 stands for a permanent assignment and is never counted down. The size test keeps the
    // write inside the row, because a missing column can be read as 0 but not written.
    if (left > 0.0 && left < 9999.0 && scout.scoutingAssignment.size() > kColDays)
        scout.scoutingAssignment[kColDays] = left - 7.0;
    uint16_t result;
    // Read again after the countdown: 14 days become 7 after one step and 0 after the next, which
    // gives 2. An assignment with no candidates gives 2 at once, even a permanent one. The
    // assignment itself is not cleared here.
    if (scout.GetScoutingAssignmentValue(0, kColDays) <= 0.0 || scout.scoutCandidates.isEmpty())
        result = 2;
    else
        result = reportDue(scout, days);
    // The caller's playerId is left untouched for the other kinds and when nothing is due.
    if ((result == 1 || result == 2) && isSinglePlayer(scout) && !scout.scoutCandidates.isEmpty())
        playerId = scout.scoutCandidates.first();
    // Quality scouting goes back to the top of the list until a report is due, so the same best
    // players gain more reports. On a due report the position stays, and the next step moves on to
    // the players after them.
    if (column(scout, kColQuantity) == 0 && result == 0)
        scout.scoutingPosition = 0;
    return result;
}

// Half of a rating as the club sees it.
double half(double value) { return value / 2.0; }

bool passesDraft(const CPlayer& player, const Draft& draft)
{
    // The active leagues that use this draft as their first or second one, at most three, in the
    // order of the league list. Their clubs decide whether the player is still free to be drafted.
    QList<const CLeague*> leagues;
    for (const CLeague* league : qAsConst(g_LeagueList))
        if (league && league->IsActive() &&
            (league->m_iDraftIndex == draft.m_iId || league->m_iSecondDraftIndex == draft.m_iId)) {
            leagues.append(league);
            if (leagues.size() == 3)
                break;
        }
    // A draft that no active league uses lets nobody through.
    if (leagues.isEmpty() || player.retired || player.playerFlag || player.nation == 9999)
        return false;
    const CTeam* organisation = CTeam::get(player.FranchiseId);
    for (const CLeague* league : qAsConst(leagues)) {
        // Rights held by any club of one of these leagues rule the player out, not only those of
        // the scout's own club.
        if (player.GetLeagueRightsTeam(league->m_iId) != -1)
            return false;
        if (organisation && organisation->leagueId == league->m_iId)
            return false;
    }
    // A junior status of 0 on the draft means that it takes players of every status.
    if (draft.m_nJuniorStatus != 0 && draft.m_nJuniorStatus != player.JuniorStatus)
        return false;
    if (draft.IsPlayerEligible(player, true) && draft.IsAgeEligible(player, false, false))
        return true;
    const WorldState* world = g_WorldState;
    // A second chance with a different age test, only in game mode 2, once the draft's date has
    // passed and for a draft without a second nation region. The last route below needs that
    // second region, so a draft can use one of the two but not both.
    if (draft.IsPlayerEligible(player, true) && !draft.m_bSecondNationRegion && world && world->game_mode == 2 &&
        draft.GetDate() < worldCurrentDate() && draft.IsAgeEligible(player, false, true))
        return true;
    return draft.m_bSecondNationRegion && draft.IsPlayerEligible(player, false) &&
           draft.IsAgeEligible(player, true, false);
}

}  // namespace

void scouting::orderCandidates(const CPersonal& scout, QList<CPlayer*>& players)
{
    // The flag for ability is stored inverted, so 1 means that potential decides.
    const bool byPotential = column(scout, kColOrder) == 1;
    // The comparison reads sortValue, a field shared by every sort that uses it, so it has to be
    // filled for each player right before sorting. The list must not hold null.
    for (CPlayer* player : qAsConst(players))
        player->sortValue = byPotential ? player->GetPerceivedPotential(nullptr, nullptr)
                                        : player->GetPerceivedAbility(nullptr, nullptr);
    std::stable_sort(players.begin(), players.end(), LessBySortValueDesc);
    if (column(scout, kColQuantity) != 1)
        return;
    const CTeam* team = CTeam::get(scout.teamId);
    // No report counts as level 0, so unknown players come first. A scout without a club sees 0
    // for everyone, and overall rating alone then decides.
    auto levelOf = [team](const CPlayer* player) {
        const ScoutReport* report = team ? team->GetScoutReport(player) : nullptr;
        return report ? int(report->level) : 0;
    };
    // This sort is stable too, so players equal in both level and overall rating keep the order of
    // the first sort.
    std::stable_sort(players.begin(), players.end(), [&](const CPlayer* a, const CPlayer* b) {
        const int la = levelOf(a), lb = levelOf(b);
        if (la != lb)
            return la < lb;
        return a->Overall > b->Overall;
    });
}

// Passes a player through a chain of tests, each of which can only turn him down: availability,
// the kind of assignment, ratings, age and position, the league's rules and last the draft. A
// single-player assignment selects nobody here.
bool CPersonal::IsPlayerInAssignment(const CPlayer* player) const
{
    if (!player || player->playerFlag || player->retired || player->InjuryDaysLeft > 0)
        return false;
    const CTeam* T = CTeam::get(teamId);
    // Central scouting has no club, so this test and the league's rules below are skipped for it.
    if (T) {
        const ScoutReport* report = T->GetScoutReport(player);
        if (report && report->level >= kFullLevel)
            return false;
    }

    // Selection by the kind of assignment.
    const CTeam* U = CTeam::get(player->teamId);
    bool selected = false;
    if (U && isRegion(*this)) {
        const Region* R = Region::find(column(*this, kColRegion));
        const City* city = City::get(U->cityId);
        const Region* ownRegion = Region::find(U->homeRegionId);
        // The club's city decides if it is known; only without one does its home region stand in.
        selected = R && (city ? R->ContainsCity(*city) : (ownRegion && R->Overlaps(*ownRegion)));
    } else if (U && isLeague(*this)) {
        const int32_t wantedTeam = column(*this, kColTeam);
        selected = U->leagueId == column(*this, kColLeague) && (wantedTeam == -1 || U->id == wantedTeam);
    } else if (isShortlist(*this)) {
        // The shortlist is that of the current manager, not of the scout or his club's manager.
        const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
        selected = manager && manager->IsOnShortlist(player, -1);
    } else if (isFreeAgents(*this)) {
        selected = player->FranchiseId == -1;
    }
    // Takes everyone at this point, with or without a club; the draft test at the end makes the
    // real choice.
    if (isDraftOnly(*this))
        selected = true;
    if (!selected)
        return false;

    // Priorities.
    const double A = half(player->GetPerceivedAbility(T, nullptr));
    const double P = half(player->GetPerceivedPotential(T, nullptr));
    // Both ratings must lie within their limits, the limits included. They are compared with half
    // the perceived value, so a perceived 7 counts as 3.5.
    if (A < GetScoutingAssignmentValue(0, 9) || A > GetScoutingAssignmentValue(0, 10) ||
        P < GetScoutingAssignmentValue(0, 11) || P > GetScoutingAssignmentValue(0, 12))
        return false;
    const int32_t bornFrom = column(*this, kColBornFrom), bornTo = column(*this, kColBornTo);
    const int born = player->birthDate.year();
    // Both years are included, and -1 leaves that end open.
    if ((bornFrom != -1 && born < bornFrom) || (bornTo != -1 && born > bornTo))
        return false;
    const int best = player->GetBestPosition();
    switch (column(*this, kColPosition)) {
    case 1: if (player->Position != POSITION_GOALIE) return false; break;
    case 2: if (player->Position == POSITION_GOALIE) return false; break;
    case 3: if (!player->IsDefenceman()) return false; break;
    case 4: if (player->Position < 3) return false; break;
    case 5: case 6: case 7: case 8: case 9:
        // Codes 5 to 9 ask for best positions 1 to 5, so code 7 wants position 3. Codes outside 1
        // to 9 do not filter at all.
        if (best != column(*this, kColPosition) - 4)
            return false;
        break;
    default: break;
    }

    // The rules of the club's league.
    const CLeague* L = T ? CLeague::get(T->leagueId) : nullptr;
    if (L) {
        if (column(*this, kColRights) == 0) {
            const int32_t holder = player->GetLeagueRightsTeam(L->m_iId);
            if (holder >= 0 && holder != T->id)
                return false;
            const LeagueRules* rules = g_RulesList.value(L->GetRulesIndex(), nullptr);
            // A maximum age of 99 or more means no limit. The limit itself is already too old:
            // with a maximum of 20, a player of 19 passes and one of 20 does not.
            if (rules && rules->GetMaximumAge() < 99 && int(player->GetAge()) >= rules->GetMaximumAge())
                return false;
        }
        if (column(*this, kColForeigners) == 0 && L->IsPlayerForeigner(player, T))
            return false;
    }
    if (column(*this, kColImpending) == 0 && player->GetContractYearsLeft(true) >= 2)
        return false;
    const int32_t draftIndex = column(*this, kColDraft);
    if (draftIndex == -1)
        return true;
    const Draft* draft = Draft::get(draftIndex);
    return draft && passesDraft(*player, *draft);
}

// Gives 0 when nothing is due, 1 for a report and 2 when the time is up or no candidates are left.
uint16_t CPersonal::RunScoutingWeek(int32_t& playerId)
{
    const CTeam* team = CTeam::get(teamId);
    const QDate today = worldCurrentDate();
    if (!hasAssignment || !team || !CLeague::get(team->leagueId) || assignmentStart.daysTo(today) < 5)
        return 0;
    const qint64 days = assignmentStart.daysTo(today);
    const int quota = GetPlayersPerWeek(Region::find(column(*this, kColRegion)),
                                        CLeague::get(column(*this, kColLeague)),
                                        CTeam::get(column(*this, kColTeam)));
    // The pool is built once and then kept, so later changes in a player's club or contract do not
    // take him off the list.
    if (scoutCandidates.isEmpty() && isPoolKind(*this)) {
        scoutedPlayers.clear();
        QList<CPlayer*> pool;
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (IsPlayerInAssignment(player))
                pool.append(player);
        scouting::orderCandidates(*this, pool);
        for (const CPlayer* player : qAsConst(pool))
            scoutCandidates.append(player->id);
        staff_player_lists::noteMayGrow();
    }
    if (isSinglePlayer(*this) && !scoutCandidates.isEmpty())
        scoutedPlayers.clear();
    pickCandidates(*this, quota, team, true);
    return finishWeek(*this, days, playerId);
}

// Works without a club: reports are filed under team -1, the quota is a fixed 14 and nobody goes
// on a shortlist. The pool comes from the league's futures list instead of all players; without a
// league it stays empty and the step ends with 2.
uint16_t CPersonal::RunCentralScoutingWeek(int32_t& playerId, const CLeague* league)
{
    const QDate today = worldCurrentDate();
    if (!hasAssignment || assignmentStart.daysTo(today) < 5)
        return 0;
    const qint64 days = assignmentStart.daysTo(today);
    if (scoutCandidates.isEmpty() && isPoolKind(*this) && league) {
        scoutedPlayers.clear();
        QList<CPlayer*> pool;
        for (const PlayerValueEntry& entry : league->m_lScoutingLists[CLeague::kFuturesList]) {
            // An entry that names no player is passed over.
            CPlayer* player = g_PlayerList.value(entry.playerId, nullptr);
            if (player && IsPlayerInAssignment(player))
                pool.append(player);
        }
        scouting::orderCandidates(*this, pool);
        for (const CPlayer* player : qAsConst(pool))
            scoutCandidates.append(player->id);
        staff_player_lists::noteMayGrow();
    }
    if (isSinglePlayer(*this) && !scoutCandidates.isEmpty())
        scoutedPlayers.clear();
    pickCandidates(*this, 14, nullptr, false);
    return finishWeek(*this, days, playerId);
}
