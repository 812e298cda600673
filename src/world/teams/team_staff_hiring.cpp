// The computer's hiring of scouts and of the coaching staff: free staff for a job, assistants for the five posts.
#include "world/teams/team.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "world/club_members.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/orders/staff_orders.h"
#include "world/personal.h"
#include "world/staff_day_places.h"
#include "world/teams/team_hiring_support.h"

#include <QtCore/QList>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace team_hiring;

namespace {

// The coaching-staff slot of a post type (1 goalie coach .. 5 trainer); -1 for type 0 and unknown types.
int slotOfPost(int postType)
{
    switch (postType) {
    case 1:
        return COACH_SLOT_GOALIE;
    case 2:
        return COACH_SLOT_DEFENSIVE;
    case 3:
        return COACH_SLOT_OFFENSIVE;
    case 4:
        return COACH_SLOT_SKILL;
    case 5:
        return COACH_SLOT_TRAINER;
    default:
        return -1;
    }
}

// The skill a post asks for; -1 for the posts filled by reputation alone.
int postSkill(const CPersonal& person, int postType)
{
    switch (postType) {
    case 1:
        return person.coachingGoalies;
    case 2:
        return person.defensiveSkills + person.coachingDefense;
    case 3:
        return person.offensiveSkills + person.coachingForwards;
    case 4:
        return person.physicalTraining;
    default:
        return -1;
    }
}

// Held in vectors: the searches read every free member of the staff, whose number grows with the years, and a
// list of these would allocate each candidate apart.
struct Candidate
{
    CPersonal* person;
    int score;
};

bool bestCandidateFirst(const Candidate& a, const Candidate& b)
{
    if (LessByStaffSortKey(a.person, b.person))
        return true;
    if (LessByStaffSortKey(b.person, a.person))
        return false;
    return a.person->id < b.person->id;
}

void sortCandidates(std::vector<Candidate>& list)
{
    // The best score first, equal scores by last name, then the earlier staff id, so that a second sort never
    // depends on the order of the first: each candidate's score is his staff sort key.
    for (const Candidate& candidate : qAsConst(list))
        candidate.person->sortKey = candidate.score;
    std::sort(list.begin(), list.end(), bestCandidateFirst);
}

// The `count` best of the list in the order sortCandidates gives them, the others dropped. The order is a total one,
// so only the best are sorted out of a pool of candidates that grows with the unemployed staff of the years;
// every candidate still gets his score as his staff sort key.
void keepBestCandidates(std::vector<Candidate>& list, int count)
{
    for (const Candidate& candidate : qAsConst(list))
        candidate.person->sortKey = candidate.score;
    const int kept = std::min(count, int(list.size()));
    std::partial_sort(list.begin(), list.begin() + kept, list.end(), bestCandidateFirst);
    list.erase(list.begin() + kept, list.end());
}

}  // namespace

int CTeam::GetVacantStaffJob() const
{
    static const int kOrder[5][2] = {{COACH_SLOT_OFFENSIVE, 3}, {COACH_SLOT_DEFENSIVE, 2}, {COACH_SLOT_GOALIE, 1},
                                     {COACH_SLOT_SKILL, 4},     {COACH_SLOT_TRAINER, 5}};
    for (const auto& entry : kOrder)
        if (!CPersonal::get(coachingStaffSlots[entry[0]]))
            return entry[1];
    return 0;
}

void CTeam::KiHireStaff(int32_t job)
{
    const CLeague* league = CLeague::get(leagueId);
    const int32_t money = staffBudget - staffCompensation - GetStaffPayroll();
    CPersonal* affordable = nullptr;
    int32_t affordableDemand = 0;
    int lowestSum = 0;
    CPersonal* cheapest = nullptr;
    int32_t cheapestDemand = 9999999;
    // Retired men are never hired: the search reads the kept places of the members who may work, in list order.
    const QVector<int> places = staff_day_places::mayWorkPlaces();
    for (const int place : places) {
        CPersonal* person = g_PersonalList.value(place, nullptr);
        if (!person || person->teamId >= 0 || person->job != job || person->staffRetired || person->retired ||
            person->humanManager)
            continue;
        const int32_t demand = person->GetSalaryDemand(league);
        if (demand < money) {
            const int sum = person->evaluateAbilities + person->evaluatePotential;
            if (!affordable || sum < lowestSum) {
                affordable = person;
                affordableDemand = demand;
                lowestSum = sum;
            }
        } else if (!affordable && demand < cheapestDemand) {
            cheapest = person;
            cheapestDemand = demand;
        }
    }
    CPersonal* hire = affordable ? affordable : cheapest;
    if (!hire) {
        CPersonal::AppendFictionalStaff(job, id);
        return;
    }
    setStaffClub(*hire, id);
    staff_day_places::noteClubGiven(*hire);
    hire->salary = affordable ? affordableDemand : 3000;
    startJob(*hire, *this);
}

CTeam* CTeam::KiHireAssistantCoach(bool freeOnly, int postType)
{
    const CLeague* league = CLeague::get(leagueId);
    if (!league) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("KiHireAssistantCoach - League -> NULL "), GetName());
        return nullptr;
    }
    const double level = league->m_dLevel;
    const double reach = std::max(11.0, 90.0 * level);
    const Nation* teamNation = GetNation();
    std::vector<Candidate> list;
    // Retired men are never hired: the search reads the kept places of the members who may work, in list order.
    const QVector<int> places = staff_day_places::mayWorkPlaces();
    for (const int place : places) {
        CPersonal* person = g_PersonalList.value(place, nullptr);
        if (!person || person->staffRetired || person->retired || person->humanManager)
            continue;
        const int32_t job = person->job;
        if (job != JOB_HEAD_COACH && job != JOB_SCOUT && job != JOB_ASSISTANT_COACH)
            continue;
        if (person->teamId >= 0) {
            const CTeam* club = CTeam::get(person->teamId);
            const CLeague* hisLeague = club ? CLeague::get(club->leagueId) : nullptr;
            if (freeOnly || !club || !club->active || !hisLeague)
                continue;
            // A human manager's staff keep the contracts he gave them (a renewal among them): the computer hires
            // them away from no human-run club, as it takes no coach or manager from one.
            if (club->IsHumanControlled())
                continue;
            const bool coachFromBelow = job == JOB_HEAD_COACH && hisLeague->m_dLevel < level;
            const bool staffInOffseason = job != JOB_HEAD_COACH && !(level > hisLeague->m_dLevel) &&
                                          hisLeague->m_nSeasonPhase == SEASON_OFFSEASON;
            if (!coachFromBelow && !staffInOffseason)
                continue;
        }
        if (!(person->reputation < reach))
            continue;
        int score = job == JOB_SCOUT ? int(std::trunc(0.8 * person->reputation)) : int(person->reputation);
        const int age = person->GetAge();
        if (age > 50)
            score -= league->m_iLeagueType == LEAGUE_SENIOR ? age - 50 : 2 * (age - 50);
        if (localStaffPreference > 0 && IsStaffFromTeamRegion(person))
            score += 5 * int(localStaffPreference);
        const Nation* hisNation = Nation::get(person->nation);
        if (teamNation && hisNation && teamNation != hisNation) {
            score -= score * 5 / 100;
            if (teamNation->continentIndex != hisNation->continentIndex)
                score -= score * 20 / 100;
        }
        list.push_back({person, score});
    }

    const int slot = slotOfPost(postType);
    if (list.empty()) {
        CPersonal* created = CPersonal::AppendFictionalStaff(JOB_ASSISTANT_COACH, id);
        // The new assistant takes the open post, so that the club does not look for him again.
        if (slot >= 0 && created->teamId == id)
            coachingStaffSlots[slot] = created->id;
        return nullptr;
    }
    keepBestCandidates(list, 20);
    if (postType >= 1 && postType <= 4) {
        for (Candidate& candidate : list)
            candidate.score = postSkill(*candidate.person, postType);
        sortCandidates(list);
    }

    CPersonal* hire = list.front().person;
    const int32_t hireId = staffIdOf(hire);
    const int32_t formerJob = hire->job;
    CTeam* former = CTeam::get(hire->teamId);
    leaveClub(*hire, hireId, former);
    setStaffClub(*hire, id);
    staff_day_places::noteClubGiven(*hire);
    hire->job = JOB_ASSISTANT_COACH;
    hire->salary = hire->GetSalaryDemand(league);
    startJob(*hire, *this);
    coverStaffBudget(*this);
    if (slot >= 0)
        coachingStaffSlots[slot] = hireId;

    if (!former)
        return nullptr;
    switch (formerJob) {
    case JOB_HEAD_COACH:
        if (former != this)
            runHeadCoachChain(*former);
        return nullptr;
    case JOB_SCOUT:
        if (!former->IsHumanControlled())
            former->KiHireStaff(JOB_SCOUT);
        return nullptr;
    default:
        // An assistant leaves a post behind him, at another club or at this one when he moves between its own
        // posts: the chain fills it next, since only a departure starts a search and a post left now would stay
        // empty for good.
        return former;
    }
}
