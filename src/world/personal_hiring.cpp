// A human manager's way in and out of a club: hired, leaving, taking a club over, and the job offers he receives
// while he has none.
#include "world/personal.h"
#include "world/staff_day_places.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/league_news.h"
#include "news/text_category_news.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t personIndex(const CPersonal* person)
{
    return CPersonal::placeOf(person);
}

void addTodayToJobHistory(CPersonal& person, int32_t teamId, int32_t salary)
{
    const QDate today = worldCurrentDate();
    person.AddJobHistoryEntry(teamId, salary, today.year(), today.month(), today.day());
}

// The general manager seat and the head coach seat of the club lose the person.
void vacateManagementSeats(CTeam& team, int32_t staffId)
{
    if (team.headCoachId == staffId)
        team.headCoachId = -1;
    if (team.generalManagerId == staffId)
        team.generalManagerId = -1;
}

// The person who runs the club: the holder of its general manager seat, else its first general manager.
int32_t runningManagerOf(const CTeam& team)
{
    if (CPersonal::get(team.generalManagerId))
        return team.generalManagerId;
    return team.FindGeneralManagerIndex();
}

// A club lets its general manager or head coach go: his contract ends and his season record is marked.
void dismissFromClub(CPersonal& person, int32_t staffId, CTeam& team)
{
    person.teamId = -1;
    vacateManagementSeats(team, staffId);
    person.salary = 0;
    person.contractYears = 0;
    const int32_t season = g_WorldState ? g_WorldState->current_year : 0;
    if (StaffSeasonRecord* record = person.FindSeasonRecord(team.GetLeagueId(), -1, team.id, season, 1))
        record->fired = true;
    team.RemoveStaffMember(staffId);
    person.CloseJobHistoryEntry();
}

void rebuildTacticKnowledge(CTeam& team)
{
    team.tacticFamiliarity.clear();
    team.InitTacticKnowledge();
}

}  // namespace

bool CPersonal::IsWillingToJoin(const CTeam* team) const
{
    const CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    if (!league)
        return false;
    const double level = league->m_dLevel;
    if (level > 0.9)
        return true;
    if (level > 0.75)
        return reputation < 75;
    if (level > 0.6)
        return reputation < 50;
    if (level > 0.5)
        return reputation < 40;
    if (level > 0.4)
        return reputation < 35;
    return reputation < 20;
}

void CPersonal::HireByTeam(CTeam* team, bool postRulesNews, bool keepHeadCoach)
{
    if (!team)
        return;
    const int32_t me = personIndex(this);
    teamId = team->id;
    staff_day_places::noteClubGiven(*this);
    if (!(keepHeadCoach && team->headCoachId >= 0))
        team->headCoachId = me;
    team->generalManagerId = me;

    CLeague* league = CLeague::get(team->GetLeagueId());
    salary = GetSalaryDemand(league);
    contractYears = uint16_t(std::trunc(2.0 * (double(g_Random.randInt()) / 4294967296.0) + 2.0));
    // A former job still open in his history ends today, so that only the new one runs.
    if (GetJobHistoryValue(jobHistory.size() / kJobHistoryRowLength - 1, 5) == -1)
        CloseJobHistoryEntry();
    addTodayToJobHistory(*this, team->id, salary);

    team->humanTeam = true;
    team->gmOfferFlag = false;
    PostManagerHiredNews(team, this, league);
    // The new manager hears the rules of his league: its limits and deadlines.
    if (postRulesNews)
        PostLeagueRulesNews(league, team, this);
    RebuildDelegation();
    rebuildTacticKnowledge(*team);
}

void CPersonal::LeaveTeam()
{
    CTeam* team = CTeam::get(teamId);
    if (!team)
        return;
    const int32_t me = personIndex(this);
    PostManagerResignedNews(team, this);

    salary = 0;
    contractYears = 0;
    teamId = -1;
    vacateManagementSeats(*team, me);

    team->humanTeam = false;
    // The club's reports on players leave with the manager who ordered them.
    team->RemoveTeamScoutReports();
    team->RemoveStaffMember(me);
    CloseJobHistoryEntry();

    delegation.clear();
    lastJobChange = worldCurrentDate();
}

bool CPersonal::TakeOverTeam(CTeam* team)
{
    if (!team)
        return false;
    const int32_t me = personIndex(this);
    CPersonal* owner = CPersonal::get(team->GetOwner());
    const int32_t managerId = runningManagerOf(*team);
    CPersonal* manager = CPersonal::get(managerId);
    // A club without an owner or a general manager has nobody to hand it over: it is left alone.
    if (!owner || !manager || manager == this) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("TakeOverTeam - Owner or General Manager -> NULL "), team->GetName());
        return false;
    }
    const int32_t coachId = team->headCoachId != managerId ? team->headCoachId : -1;
    CPersonal* coach = coachId != me ? CPersonal::get(coachId) : nullptr;

    dismissFromClub(*manager, managerId, *team);
    if (coach)
        dismissFromClub(*coach, coachId, *team);

    // His former club runs on without him; nobody else holds his seats there.
    if (CTeam* former = CTeam::get(teamId)) {
        former->humanTeam = false;
        vacateManagementSeats(*former, me);
        former->RemoveStaffMember(me);
    }

    teamId = team->id;
    staff_day_places::noteClubGiven(*this);
    team->headCoachId = me;
    team->generalManagerId = me;
    owner->confidence = 70;
    team->gmOfferFlag = false;

    salary = 100000;
    contractYears = 5;
    addTodayToJobHistory(*this, team->id, 100000);

    owner->offerSalary = 0;
    owner->offerYears = 0;
    owner->talkRoundsLeft = 0;
    owner->dealAgreed = false;
    lastDemandSalary = 0;
    lastDemandYears = 0;

    PostManagerHiredNews(team, this, CLeague::get(team->GetLeagueId()));

    if (team->staffBudget - team->staffCompensation - team->GetStaffPayroll() < 0)
        team->staffBudget += 50000 + team->staffCompensation;
    team->humanTeam = true;
    RebuildDelegation();
    // The tactics he knows, as for a manager hired (and for every human manager's club at a load).
    rebuildTacticKnowledge(*team);
    return true;
}

double CPersonal::GetJobOfferLevelFloor() const
{
    return reputation < 30 ? 0.0 : reputation < 50 ? 0.5 : reputation < 70 ? 0.71 : 0.85;
}

double CPersonal::GetJobOfferLevelCeiling() const
{
    return reputation < 30 ? 0.7 : reputation < 50 ? 0.8 : reputation < 70 ? 0.85 : 1.0;
}

CTeam* CPersonal::SeekJobOffer()
{
    const double floor = GetJobOfferLevelFloor();
    const double ceiling = GetJobOfferLevelCeiling();
    struct Candidate {
        CTeam* team;
        uint16_t confidence;
    };
    QList<Candidate> candidates;
    // Passes from the reputation's band outwards; a later pass runs only when the earlier ones found nobody.
    for (int pass = 1; pass <= 4 && candidates.isEmpty(); ++pass) {
        for (CTeam* team : qAsConst(g_TeamList)) {
            if (!team || !team->active || team->humanTeam)
                continue;
            const CLeague* league = CLeague::get(team->GetLeagueId());
            if (!league || !league->m_bActive || !league->m_bPlayable)
                continue;
            const double level = league->m_dLevel;
            const bool inBand = pass <= 2 ? (floor <= level && level <= ceiling)
                                          : pass == 3 ? level <= ceiling : level < 1.0;
            if (!inBand)
                continue;
            // Only a club with an owner and a general manager can offer the post.
            const CPersonal* owner = CPersonal::get(team->GetOwner());
            if (!owner || !CPersonal::get(runningManagerOf(*team)))
                continue;
            candidates.append({team, owner->confidence});
        }
    }
    if (candidates.isEmpty())
        return nullptr;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.confidence < b.confidence; });

    CTeam* team = candidates.first().team;
    const int32_t managerId = runningManagerOf(*team);
    CPersonal* manager = CPersonal::get(managerId);
    team->staffCompensation += int32_t(manager->salary / 4);
    dismissFromClub(*manager, managerId, *team);

    PostJobOfferMessage(team, this);
    team->gmOfferFlag = true;
    lastJobChange = worldCurrentDate();
    return team;
}
