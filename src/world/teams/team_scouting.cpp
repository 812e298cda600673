// CTeam scouting: the club's reports, its estimate through its scouts, complete reports on drafted players, the
// scouting levels, the draft list lookups and the scouts' weekly work of a day.
#include "world/teams/team.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "news/scouting_news.h"
#include "world/city.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/nation.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/scout_report.h"

#include <algorithm>

namespace {

// The new report belongs to the player's list, from which RemoveTeamScoutReports later deletes it.
// The index is its position there, so it can be set only after the append.
ScoutReport* appendReport(CPlayer* player)
{
    auto* report = new ScoutReport;
    player->ScoutReports.append(report);
    report->reportIndex = player->ScoutReports.size() - 1;
    return report;
}

// One common state is enough; empty entries are skipped.
bool sharesState(const Region& a, const Region& b)
{
    for (const State* state : a.states)
        if (state && b.ContainsState(*state))
            return true;
    return false;
}

// The looser test of the two: GenerateScoutReport falls back on it when no state is shared.
bool sharesNation(const Region& a, const Region& b)
{
    for (const Nation* nation : a.nations)
        if (nation && b.ContainsNation(*nation))
            return true;
    return false;
}

}  // namespace

bool CTeam::HasScoutReport(const CPlayer* player) const
{
    return GetScoutReport(player) != nullptr;
}

// Places the player's hometown in a region, scores the club's assigned scouts against that region
// or his league, and passes the best scores to the report's estimate. Nothing is written when no
// scout scores for ability, so an existing report then stays as it was.
void CTeam::GenerateScoutReport(CPlayer* player)
{
    if (!player)
        return;
    // His hometown: the city (or, without one, the region) of the club he plays for, else his birth city.
    const City* city = nullptr;
    const Region* hometownRegion = nullptr;
    const CTeam* playsFor = g_TeamList.value(player->teamId, nullptr);
    if (playsFor) {
        if (playsFor->cityId == -1)
            hometownRegion = Region::find(playsFor->homeRegionId);
        else
            city = City::get(playsFor->cityId);
    } else {
        city = City::get(player->birthCity);
    }
    if (!city && !hometownRegion) {
        if (!playsFor && g_trace_mode)
            writeTraceLine(QStringLiteral("Generate Scout Report - %1 Hometown -> NULL ").arg(player->GetFullName()));
        return;
    }

    // The scouting region S and the local region H of the hometown.
    const Region* S = nullptr;
    const Region* H = hometownRegion;
    if (city) {
        // The first region of each kind in list order wins: S is by states, H is not. The loop can
        // stop as soon as both are known.
        for (const Region* region : qAsConst(g_RegionList)) {
            if (!region || !region->ContainsCity(*city))
                continue;
            if (region->byStates && !S)
                S = region;
            else if (!region->byStates && !H)
                H = region;
            if (S && H)
                break;
        }
    } else {
        // A shared state settles S at once, while a shared nation is provisional and only the next
        // region by states may still replace it. With a nation match followed by a state match,
        // the second wins; with an unrelated region between them, the nation match stays.
        bool byNationOnly = false;
        for (const Region* region : qAsConst(g_RegionList)) {
            if (!region || !region->byStates)
                continue;
            if (sharesState(*hometownRegion, *region)) {
                S = region;
                break;
            }
            if (byNationOnly)
                break;  // the one region after a nation-only match had its chance
            if (sharesNation(*hometownRegion, *region)) {
                S = region;
                byNationOnly = true;
            }
        }
    }

    // A scout counts for the hometown when his region assignment covers the scouting region, or his league
    // assignment covers the league the player plays in.
    const int32_t playerLeague = playsFor ? playsFor->leagueId : -1;
    double bestAbility = 0.0, bestPotential = 0.0;
    CPersonal* bestScout = nullptr;
    for (CPersonal* staff : qAsConst(g_PersonalList)) {
        if (!staff || staff->teamId != id || staff->job != JOB_SCOUT || !staff->hasAssignment)
            continue;
        const int32_t regionValue = int32_t(staff->GetScoutingAssignmentValue(0, 0));
        const int32_t leagueValue = int32_t(staff->GetScoutingAssignmentValue(0, 1));
        int rows = 0;
        if (regionValue >= 0 && S && Region::find(regionValue) == S)
            ++rows;
        else if (regionValue < 0 && leagueValue >= 0 && leagueValue == playerLeague)
            ++rows;
        // With one matching row a rating of 20 gives 5 * 20 / 25 = 4. Without a match rows is 0,
        // the score is 0, and the strict comparison below keeps that scout from being chosen.
        double F = 5.0 * rows * (staff->evaluateAbilities / 25.0);
        double G = 5.0 * rows * (staff->evaluatePotential / 25.0);
        // Knowing the local region doubles both scores, so the 4 of the example becomes 8.
        if (Region::find(staff->scoutingRegionId) == H) {
            F *= 2.0;
            G *= 2.0;
        }
        if (F > bestAbility) {
            bestAbility = F;
            bestScout = staff;
        }
        // The best potential score is kept apart from the scout, so it may come from a different
        // person than bestScout, who is chosen by ability alone.
        bestPotential = std::max(bestPotential, G);
    }
    if (!(bestAbility > 0.0) && !(bestPotential > 0.0))
        return;
    ScoutReport* report = GetScoutReport(player);
    // Reached with a potential score but no ability score; without a scout to sign it no report is
    // made.
    if (!bestScout)
        return;
    if (!report)
        report = appendReport(player);
    report->Estimate(player, this, bestAbility, bestPotential);
    report->scout = bestScout;
}

// Works only for a club whose general manager is a human manager, and gives null otherwise. An
// existing report is run through four text passes again, even if the club has no best scout; a new
// one is created only when there is a scout.
ScoutReport* CTeam::CompleteScoutReport(CPlayer* player)
{
    const CPersonal* manager = g_PersonalList.value(GetGeneralManager(), nullptr);
    if (!player || !manager || !manager->humanManager)
        return nullptr;
    ScoutReport* report = nullptr;
    // The report is looked up by the manager's club, not by this club's id.
    for (ScoutReport* candidate : qAsConst(player->ScoutReports))
        if (candidate && candidate->teamId == manager->teamId) {
            report = candidate;
            break;
        }
    CPersonal* scout = g_PersonalList.value(GetBestScout(true), nullptr);
    if (report) {
        for (int pass = 0; pass < 4; ++pass)
            report->GenerateText(player, this, scout, false, true);
        return report;
    }
    if (!scout)
        return nullptr;
    report = appendReport(player);
    // Only the first pass over a new report sets the fourth argument; the passes over an existing
    // report leave it false throughout.
    for (int pass = 0; pass < 4; ++pass)
        report->GenerateText(player, this, scout, pass == 0, true);
    return report;
}

// Adds the general manager's rating to that of the best single scout, so more scouts do not raise
// the level: a manager at 12 with scouts at 15 and 9 gives 27. A missing manager or scout counts
// as 0, and idle scouts count too.
void CTeam::UpdateScoutAbilitiesLevel()
{
    const CPersonal* manager = g_PersonalList.value(GetGeneralManager(), nullptr);
    int best = 0;
    for (const CPersonal* staff : qAsConst(g_PersonalList))
        if (staff && staff->teamId == id && staff->job == JOB_SCOUT)
            best = std::max<int>(best, staff->evaluateAbilities);
    abilityScoutingLevel = uint16_t((manager ? manager->evaluateAbilities : 0) + best);
}

// The same sum for the potential ratings; the best scout here may be another one than for ability.
void CTeam::UpdateScoutPotentialLevel()
{
    const CPersonal* manager = g_PersonalList.value(GetGeneralManager(), nullptr);
    int best = 0;
    for (const CPersonal* staff : qAsConst(g_PersonalList))
        if (staff && staff->teamId == id && staff->job == JOB_SCOUT)
            best = std::max<int>(best, staff->evaluatePotential);
    potentialScoutingLevel = uint16_t((manager ? manager->evaluatePotential : 0) + best);
}

int CTeam::GetDraftListRank(const CPlayer* player) const
{
    const int at = draftList.indexOf(const_cast<CPlayer*>(player));
    // Ranks start at 1 and 0 means not listed. Testing the player as well keeps a null argument
    // from matching an empty entry.
    return player && at >= 0 ? at + 1 : 0;
}

// Acts only if the club has a place in this draft's order. The entry is matched by player id, and
// only the first match goes.
void CTeam::RemoveFromDraftList(const CPlayer* player, const Draft* draft)
{
    if (!player || !draft || !draft->m_vOrder.contains(id))
        return;
    for (int i = 0; i < draftList.size(); ++i)
        if (draftList.at(i) && draftList.at(i)->id == player->id) {
            draftList.removeAt(i);
            return;
        }
}

void CTeam::RemoveTeamScoutReports()
{
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        // Walks backwards because takeAt moves the later entries down; going forwards would skip
        // the report after each one removed. The entry leaves the list before it is deleted, so no
        // dangling pointer remains there.
        for (int i = player->ScoutReports.size() - 1; i >= 0; --i)
            if (player->ScoutReports.at(i) && player->ScoutReports.at(i)->teamId == id)
                delete player->ScoutReports.takeAt(i);
    }
}

// Runs the week for each scout whose assignment is due today, posts one common letter, and only
// then frees the scouts who have finished. Meant to be called daily: a day left out loses the week
// of the scouts due on it.
void CTeam::CollectScoutingReports()
{
    const QDate today = worldCurrentDate();
    if (!humanTeam || today.month() == 7 || today.month() == 8)
        return;
    QList<CPersonal*> reporting, finished;
    QList<CPlayer*> singledOut;
    for (CPersonal* scout : qAsConst(g_PersonalList)) {
        // A scout without an assignment row has nothing to work on this week.
        if (!scout || scout->teamId != id || scout->job != JOB_SCOUT || !scout->hasAssignment)
            continue;
        const qint64 days = scout->assignmentStart.daysTo(today);
        // A scout reports on the weekday he started: days 0, 7, 14 and so on. A start in the
        // future gives a negative count and is passed over.
        if (days < 0 || days % 7 != 0)
            continue;
        int32_t playerId = -1;
        const uint16_t result = scout->RunScoutingWeek(playerId);
        // Result 0 leaves nothing to report and 2 also ends the assignment; any other value only
        // puts the scout in the letter.
        if (result == 0)
            continue;
        // The scouts and players are parallel lists, so each reporting scout must add exactly one
        // entry to both.
        reporting.append(scout);
        // An empty entry when the call left no player: the letter skips it.
        singledOut.append(g_PlayerList.value(playerId, nullptr));
        if (result == 2)
            finished.append(scout);
    }
    if (!reporting.isEmpty())
        PostScoutingReports(reporting, singledOut);
    // The rows are cleared after the letter, so the finished scouts still have them while it is
    // posted. Each scout is freed and planned for in turn; those later in the list keep their old
    // rows meanwhile and still count as cover for their regions.
    for (CPersonal* scout : qAsConst(finished)) {
        scout->ClearScoutingAssignment();
        if (humanTeam && IsAiControlled(TASK_SCOUTING))
            KiAssignScoutJobs();
    }
}

// Has the same effect as ClearScoutJobs.
void CTeam::ClearScoutAssignments()
{
    for (CPersonal* scout : qAsConst(g_PersonalList))
        if (scout && scout->teamId == id && scout->job == JOB_SCOUT)
            scout->ClearScoutingAssignment();
}
