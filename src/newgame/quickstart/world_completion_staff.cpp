// The staff side of completing an imported world: the staff every club must have, the unemployed pool, and
// each staff member's contract, salary, job history and origin; then the clubs made ready for the first season.
#include "newgame/quickstart/world_completion.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <algorithm>

namespace master {

namespace {

// A team index of -1 with a null league makes an unemployed staff member, which is how the pool at
// the end of addMissingStaff is filled.
void addStaff(int32_t job, int32_t teamIndex, CLeague* league)
{
    CPersonal::AppendFictionalStaff(job, teamIndex, league);
}

CLeague* leagueOf(const CTeam& team)
{
    return CLeague::get(team.leagueId);
}

// Gives a null date while there is no world state; contractDaysSoFar turns that into 0 days, so no
// wages are paid.
QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

}  // namespace

// Works in two steps: it tallies the staff already at clubs, then walks the clubs and fills the
// gaps. The tallies are keyed by the staff's teamId and looked up by position in g_TeamList, so
// the two must agree.
void addMissingStaff()
{
    // One pass over the staff for every club's scouts and coaches, instead of one per club.
    QHash<int32_t, int> scouts;
    QSet<int32_t> coached;
    for (const CPersonal* staff : qAsConst(g_PersonalList)) {
        if (!staff || staff->teamId < 0)
            continue;
        if (staff->job == JOB_SCOUT)
            ++scouts[staff->teamId];
        // Either job counts as a head coach, so a club whose manager also coaches gets no second
        // one.
        if (staff->job == JOB_HEAD_COACH || staff->job == JOB_GM_HEAD_COACH)
            coached.insert(staff->teamId);
    }
    for (int k = 0; k < g_TeamList.size(); ++k) {
        CTeam* team = g_TeamList.at(k);
        if (!team || !team->active)
            continue;
        CLeague* league = leagueOf(*team);
        if (team->GetGeneralManager() == -1)
            addStaff(JOB_GENERAL_MANAGER, k, league);
        if (team->GetOwner() == -1)
            addStaff(JOB_TEAM_OWNER, k, league);
        // Each active club gets a manager and an owner, even without a league; coaches and scouts
        // are only for clubs of playable leagues.
        if (!league || !league->m_bPlayable)
            continue;
        if (!coached.contains(k))
            addStaff(JOB_HEAD_COACH, k, league);
        if (team->GetAssistantCoach() == -1)
            addStaff(JOB_ASSISTANT_COACH, k, league);
        // A club missing from the tally counts as 0 and gets two scouts; with one scout the loop
        // starts at 1 and adds one, and with two or more it adds none.
        for (int s = scouts.value(k); s < 2; ++s)
            addStaff(JOB_SCOUT, k, league);
    }
    // Twenty rounds of three jobs make 60 unemployed, and the scouts below bring the pool to 110.
    for (int i = 0; i < 20; ++i)
        for (int32_t job : {JOB_GENERAL_MANAGER, JOB_HEAD_COACH, JOB_ASSISTANT_COACH})
            addStaff(job, -1, nullptr);
    for (int i = 0; i < 50; ++i)
        addStaff(JOB_SCOUT, -1, nullptr);
    for (CLeague* league : qAsConst(g_LeagueList))
        if (league)
            league->m_nSeasonPhase = 2;
}

void completeStaffContracts()
{
    const QDate date = today();
    const Region* freeAgentRegion = freeAgentBirthRegion();
    for (CPersonal* staff : qAsConst(g_PersonalList)) {
        if (!staff)
            continue;
        const int32_t t = staff->teamId;
        // A team index outside the list means unemployed, so pay and years are cleared. Staff of
        // an inactive club match neither branch and keep their values.
        if (t < 0 || t >= g_TeamList.size()) {
            staff->salary = 0;
            staff->contractYears = 0;
        } else if (CTeam* team = g_TeamList.at(t); team && team->active) {
            CLeague* league = leagueOf(*team);
            // The conversion drops the fraction: a draw of 2.7 becomes 3.7 and so 3 years. The
            // added 1 keeps a draw below 1 from giving no years.
            staff->contractYears = uint16_t(g_Random.randScaled(4.0) + 1.0);
            if (staff->reputation == 0 && staff->job != JOB_GENERAL_MANAGER)
                staff->CalculateReputation();
            // A history row is running when column 0 names this club and column 5 is -1; its
            // column 1 supplies the salary. If several rows match, the last one wins.
            bool running = false;
            const int rows = staff->jobHistory.size() / CPersonal::kJobHistoryRowLength;
            for (int row = 0; row < rows; ++row) {
                if (staff->GetJobHistoryValue(row, 0) == t && staff->GetJobHistoryValue(row, 5) == -1) {
                    running = true;
                    staff->salary = staff->GetJobHistoryValue(row, 1);
                }
            }
            // A new entry is opened only when none is running, so that an imported job is not
            // listed twice.
            if (!running) {
                staff->salary = staff->GetSalaryDemand(league);
                staff->AddJobHistoryEntry(team->id, staff->salary, date.year(), date.month(), date.day());
            } else if (staff->salary == 0) {
                staff->salary = staff->GetSalaryDemand(league);
            }
            // A manager who also coaches passes both tests and fills both posts. Where two staff
            // hold the same post at a club, the later in the list is kept.
            if (staff->job == JOB_HEAD_COACH || staff->job == JOB_GM_HEAD_COACH)
                team->headCoachId = staff->id;
            if (staff->job == JOB_GENERAL_MANAGER || staff->job == JOB_GM_HEAD_COACH)
                team->generalManagerId = staff->id;
        }
        // Where he comes from, as for the players: the staff pages and the scouts' home states read it.
        settleBirthNationAndCity(*staff, freeAgentRegion);
        QList<StaffSeasonRecord*> regular;
        staff->CollectSeasonRecords(regular, -1, -1, 1, -1);
        for (StaffSeasonRecord* record : qAsConst(regular))
            if (record)
                record->points = 0;
    }
}

// Counts from one year before the league's free-agency date: with 1 July 2025 and today 1
// September 2024, the year began on 1 July 2024 and 62 days are due.
int32_t contractDaysSoFar(const CLeague* league, const QDate& today)
{
    if (!league || !league->m_FreeAgencyDate.isValid() || !today.isValid())
        return 0;
    // A contract year that has not begun yet (a free-agency date more than a year ahead) has paid nothing.
    return int32_t(std::max<qint64>(0, league->m_FreeAgencyDate.addYears(-1).daysTo(today)));
}

// Nothing here remembers an earlier call, so a second one would go through the same days again.
// Salaries must be settled by completeStaffContracts beforehand.
void payStaffWagesSoFar(bool historical)
{
    if (historical)
        return;
    const QDate date = today();
    for (CPersonal* staff : qAsConst(g_PersonalList)) {
        const CTeam* team = staff ? CTeam::get(staff->teamId) : nullptr;
        if (!team || !team->active)
            continue;
        const int32_t days = contractDaysSoFar(leagueOf(*team), date);
        for (int32_t d = 0; d < days; ++d)
            staff->PayDailySalary();
    }
}

void prepareClubsForSeason(bool historical)
{
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active)
            continue;
        const CLeague* league = leagueOf(*team);
        if (!league || !league->m_bPlayable)
            continue;
        team->UpdateExpiringContracts();
        team->storedValue1 = 1;  // the club's plan value
        // Only the training choice depends on the historical flag; the contract update and plan
        // value apply either way.
        if (!historical)
            team->KiAssignTraining(false);
    }
}

}  // namespace master
