// Hiring and dismissing a club's general manager and head coach: promotions, the world-wide search, job offers to
// an unemployed human, the chains of vacancies, and the test for local staff.
#include "world/teams/team.h"

#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/deferred_work.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "database/world_queries.h"
#include "engine/tactic.h"
#include "news/storyline.h"
#include "news/text_category_news.h"
#include "world/club_members.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/orders/staff_orders.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/staff_day_places.h"
#include "world/region.h"
#include "world/stat_lines.h"
#include "world/teams/team_hiring_support.h"
#include "world/world_state.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <algorithm>
#include <cmath>
#include <vector>

namespace team_hiring {

namespace {
int s_cascadeDepth = 0;
int s_cascadeSteps = 0;
}  // namespace

CascadeScope::CascadeScope()
{
    // A cascade moves staff between clubs, which may be those of games still being played.
    awaitGamesInPlay();
    if (s_cascadeDepth++ == 0)
        s_cascadeSteps = 0;
}

CascadeScope::~CascadeScope()
{
    --s_cascadeDepth;
}

bool mayContinue(const char* routine, const CTeam& team)
{
    // Every club may be served a few times (a general manager, a head coach and assistants) in one cascade.
    const int budget = 4 * g_TeamList.size() + 16;
    if (++s_cascadeSteps <= budget)
        return true;
    if (g_trace_mode)
        writeTraceLine(QString::fromLatin1(routine) + QStringLiteral(" - hiring chain stopped "), team.GetName());
    return false;
}

int32_t staffIdOf(const CPersonal* person)
{
    return CPersonal::placeOf(person);
}

void leaveClub(CPersonal& person, int32_t staffId, CTeam* club)
{
    if (!club)
        return;
    club->RemoveStaffMember(staffId);
    person.CloseJobHistoryEntry();
    if (club->headCoachId == staffId)
        club->headCoachId = -1;
    if (club->generalManagerId == staffId)
        club->generalManagerId = -1;
}

void startJob(CPersonal& person, const CTeam& club)
{
    const QDate today = worldCurrentDate();
    person.AddJobHistoryEntry(club.id, person.salary, today.year(), today.month(), today.day());
}

void coverStaffBudget(CTeam& club)
{
    const int32_t payroll = club.GetStaffPayroll();
    if (club.staffBudget - club.staffCompensation - payroll < 0)
        club.staffBudget = club.staffCompensation + payroll;
}

void runGeneralManagerChain(CTeam& team, bool chainedFirst)
{
    CascadeScope scope;
    QSet<const CTeam*> served{&team};
    CTeam* next = team.KiHireGeneralManager(chainedFirst);
    while (next) {
        // A club comes back only through damaged farm links; its post stays open instead of circling.
        if (served.contains(next)) {
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("KiHireGeneralManager - chain returned to a served club "),
                               next->GetName());
            break;
        }
        if (!mayContinue("KiHireGeneralManager", *next))
            break;
        served.insert(next);
        next = next->KiHireGeneralManager(true);
    }
}

void runHeadCoachChain(CTeam& team)
{
    CascadeScope scope;
    QSet<const CTeam*> served{&team};
    CTeam* next = team.KiHireHeadCoach();
    while (next) {
        if (served.contains(next)) {
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("KiHireHeadCoach - chain returned to a served club "), next->GetName());
            break;
        }
        if (!mayContinue("KiHireHeadCoach", *next))
            break;
        served.insert(next);
        next = next->KiHireHeadCoach();
    }
}

void runAssistantCoachChain(CTeam& team, bool chainedFirst)
{
    CascadeScope scope;
    CTeam* next = team.KiHireAssistantCoach(chainedFirst, team.GetVacantStaffJob());
    while (next && !next->IsHumanControlled()) {
        if (!mayContinue("KiHireAssistantCoach", *next))
            break;
        next = next->KiHireAssistantCoach(true, next->GetVacantStaffJob());
    }
}

}  // namespace team_hiring

using namespace team_hiring;

namespace {

enum class Search { GeneralManager, HeadCoach };

// Held in vectors: the searches read every free member of the staff, whose number grows with the years, and a
// list of these would allocate each candidate apart.
struct Candidate
{
    CPersonal* person = nullptr;
    int32_t id = -1;
    int score = 0;  // the hiring score
};

void sortCandidates(std::vector<Candidate>& list)
{
    // The best score first, equal scores by last name: each candidate's score is his staff sort key.
    for (const Candidate& candidate : qAsConst(list))
        candidate.person->sortKey = candidate.score;
    std::stable_sort(list.begin(), list.end(),
                     [](const Candidate& a, const Candidate& b) { return LessByStaffSortKey(a.person, b.person); });
}

// The first `count` candidates as sortCandidates orders them (every candidate gets his score as his staff sort key),
// the others after them in no order.
void sortBestCandidates(std::vector<Candidate>& list, int count)
{
    for (const Candidate& candidate : qAsConst(list))
        candidate.person->sortKey = candidate.score;
    const int sorted = std::min(count, int(list.size()));
    std::partial_sort(list.begin(), list.begin() + sorted, list.end(), [](const Candidate& a, const Candidate& b) {
        if (LessByStaffSortKey(a.person, b.person))
            return true;
        if (LessByStaffSortKey(b.person, a.person))
            return false;
        return a.id < b.id;
    });
}

CPersonal* currentHumanManager()
{
    return CPersonal::get(g_CurrentManagerIndex);
}

// A human manager who may not be dismissed keeps his post, whether or not he is the one in control: in a game of
// several managers each one's own setting counts.
bool isProtectedHuman(const CPersonal& person)
{
    return person.humanManager && !person.mayBeDismissed;
}

int32_t currentYear()
{
    return g_WorldState ? g_WorldState->current_year : worldCurrentDate().year();
}

// Whether at least 14 days have passed since his last hiring, dismissal or job offer (never dated: long ago).
bool fortnightSinceJobEvent(const CPersonal& person)
{
    return !person.lastJobChange.isValid() || person.lastJobChange.daysTo(worldCurrentDate()) >= 14;
}

// Whether one of his finished jobs was with the club and ended in the current year or the five before.
bool leftClubRecently(const CPersonal& person, int32_t teamId)
{
    const int rows = person.jobHistory.size() / CPersonal::kJobHistoryRowLength;
    const int32_t since = currentYear() - 5;
    for (int row = rows - 1; row >= 0; --row) {
        const int32_t endYear = person.GetJobHistoryValue(row, 5);
        const bool ended = endYear >= 0 && person.GetJobHistoryValue(row, 6) >= 0 &&
                           person.GetJobHistoryValue(row, 7) >= 0;
        if (ended && person.GetJobHistoryValue(row, 0) == teamId && endYear >= since)
            return true;
    }
    return false;
}

int continentOf(const Nation* nation)
{
    return nation ? int(nation->continentIndex) : -1;
}

// The share of a score lost to a foreign nation and then to a foreign continent.
int foreignerPenalties(int score, const Nation* teamNation, const Nation* personNation)
{
    if (!teamNation || !personNation || teamNation == personNation)
        return score;
    score -= int(std::trunc(score * 5 / 100.0));
    if (continentOf(teamNation) != continentOf(personNation))
        score -= int(std::trunc(score * 20 / 100.0));
    return score;
}

// The world-wide search (both posts): candidates are scored, the best five get a random bonus, the best wins.
CPersonal* searchCandidates(const CTeam& team, const CLeague& league, Search search, bool chained)
{
    const bool gm = search == Search::GeneralManager;
    const double level = league.m_dLevel;
    const Nation* teamNation = team.GetNation();
    std::vector<Candidate> list;
    // Retired men are never hired: the search reads the kept places of the members who may work, in list order.
    const QVector<int> places = staff_day_places::mayWorkPlaces();
    for (const int i : places) {
        CPersonal* person = g_PersonalList.value(i, nullptr);
        // Persons out of play are never hired, whatever their staff flags say.
        if (!person || person->staffRetired || person->retired)
            continue;
        const int32_t job = person->job;
        const bool searched = gm ? (job == JOB_GM_HEAD_COACH || job == JOB_GENERAL_MANAGER ||
                                    job == JOB_HEAD_COACH || job == JOB_SCOUT)
                                 : (job == JOB_HEAD_COACH || job == JOB_ASSISTANT_COACH || job == JOB_SCOUT);
        if (!searched)
            continue;
        const bool human = gm && person->humanManager;
        const CLeague* hisLeague = nullptr;
        if (person->teamId >= 0) {
            const CTeam* hisTeam = CTeam::get(person->teamId);
            if (!hisTeam || !hisTeam->active)
                continue;
            // A human-run club's staff keep the posts its manager gave them: the computer hires none of them away,
            // for a manager's seat no more than for a coach's (his scout left for a general manager's post the day
            // his report came in). The human manager himself may still be offered a job.
            if (!human && hisTeam->IsHumanControlled())
                continue;
            hisLeague = CLeague::get(hisTeam->leagueId);
        }
        if (!human && !(person->reputation < 100.0 * level))
            continue;
        if (hisLeague) {
            const double hisLevel = hisLeague->m_dLevel;
            const bool manager = job == JOB_GM_HEAD_COACH || job == JOB_GENERAL_MANAGER || job == JOB_HEAD_COACH;
            if (manager && hisLevel >= level)
                continue;
            if (!manager && (hisLevel < level || hisLeague->m_nSeasonPhase != SEASON_OFFSEASON))
                continue;
            if (human && hisLevel >= level)
                continue;
        }
        if (leftClubRecently(*person, team.id))
            continue;

        double factor = 1.0;
        if (gm)
            factor = job == JOB_HEAD_COACH ? 0.8 : job == JOB_SCOUT ? 0.9 : 1.0;
        else
            factor = job == JOB_SCOUT ? 0.8 : job == JOB_ASSISTANT_COACH ? 0.9 : 1.0;
        int score = int(std::trunc(person->reputation * factor));
        const int age = person->GetAge();
        if (age > 50)
            score -= (!gm && league.m_iLeagueType != LEAGUE_SENIOR) ? 2 * (age - 50) : age - 50;
        if (team.localStaffPreference > 0 && team.IsStaffFromTeamRegion(person))
            score += 5 * int(team.localStaffPreference);
        score = foreignerPenalties(score, teamNation, Nation::get(person->nation));
        if (!gm && job == JOB_ASSISTANT_COACH && person->coachingGoalies > 10)
            score -= 2 * (int(person->coachingGoalies) - 10);
        if (human) {
            const uint16_t r = person->reputation;
            const double f = r < 30 ? 0.7 : r < 50 ? 0.8 : r < 70 ? 0.85 : 1.0;
            if ((f >= level || f < lowestPlayableLevel()) && fortnightSinceJobEvent(*person))
                score += 99;
            else
                score += 20;
        }
        list.push_back({person, i, score});
    }
    // Only the head of the sorted list is read: five candidates, past the human managers who may be passed over.
    // The stable order is that of the score, the last name and the place in the staff list, so those are sorted out
    // of the pool (which grows with the unemployed staff of the years) and the rest is left as it is.
    int humans = 0;
    for (const Candidate& candidate : qAsConst(list))
        humans += candidate.person->humanManager ? 1 : 0;
    sortBestCandidates(list, 5 + humans);

    std::vector<Candidate> taken;
    bool humanMet = false;
    for (Candidate& candidate : list) {
        if (taken.size() == 5)
            break;
        double bonus = 50.0;
        if (gm && candidate.person->humanManager) {
            if (chained || humanMet)
                continue;
            humanMet = true;
            bonus = fortnightSinceJobEvent(*candidate.person) ? 99.0 : 75.0;
        }
        candidate.score = int(std::trunc(candidate.score + g_Random.rand() * bonus));
        taken.push_back(candidate);
    }
    if (taken.empty())
        return nullptr;
    sortCandidates(taken);
    return taken.front().person;
}

// The computer's hire takes the post: he leaves his former club, and joins this one at his demand.
void takeOnHire(CTeam& team, const CLeague& league, CPersonal& hire, int32_t hireId, int32_t job)
{
    CTeam* former = CTeam::get(hire.teamId);
    // The season with the club he leaves is marked as left.
    if (former) {
        if (StaffSeasonRecord* record =
                hire.FindSeasonRecord(former->leagueId, -1, former->id, currentYear(), 1))
            record->fired = true;
        former->RemoveStaffMember(hireId);
        hire.CloseJobHistoryEntry();
        if (former != &team) {
            if (former->headCoachId == hireId)
                former->headCoachId = -1;
            if (former->generalManagerId == hireId)
                former->generalManagerId = -1;
        }
    }
    setStaffClub(hire, team.id);
    staff_day_places::noteClubGiven(hire);
    if (job == JOB_GENERAL_MANAGER)
        team.generalManagerId = hireId;
    else
        team.headCoachId = hireId;
    hire.job = job;
    hire.salary = hire.GetSalaryDemand(&league);
    hire.contractYears = uint16_t(std::trunc(g_Random.rand() * 4.0 + 1.0));
    startJob(hire, team);
}

void triggerStory(int32_t event, CLeague* league, CPersonal* person, int32_t personKind, CTeam* team)
{
    if (g_DATABASE)
        g_DATABASE->TriggerStorylineEvent(event, {{league, SOT_LEAGUE}, {person, personKind}, {team, SOT_TEAM}});
}

// The promotion of the general manager: up to three of the club's scouts and a farm club's general manager
// draw against each other; only a strict winner is promoted.
CPersonal* promoteGeneralManager(const CTeam& team, bool chained)
{
    QList<CPersonal*> ranked;
    // A scout of the club holds a club, so he is among the kept places of the members who may work, in list order:
    // the retired staff of the years are not read.
    const QVector<int> places = staff_day_places::mayWorkPlaces();
    for (const int i : places) {
        CPersonal* person = g_PersonalList.value(i, nullptr);
        if (!person || person->teamId != team.id || person->job != JOB_SCOUT || person->staffRetired ||
            person->retired || (chained && person->humanManager))
            continue;
        int at = ranked.size();
        while (at > 0 && ranked.at(at - 1)->reputation < person->reputation)
            --at;
        ranked.insert(at, person);
    }
    while (ranked.size() > 3)
        ranked.removeLast();

    CPersonal* farmManager = nullptr;
    bool farmFound = false;
    for (int n = 1; n <= CTeam::kParentSlots; ++n) {
        const CTeam* farm = CTeam::get(team.GetFarmTeam(n));
        const CLeague* farmLeague = farm ? CLeague::get(farm->leagueId) : nullptr;
        if (!farmLeague || !(farmLeague->m_dLevel > 0.0))
            continue;
        farmFound = true;
        farmManager = CPersonal::get(farm->GetGeneralManager());
    }
    if (farmFound && farmManager && !farmManager->staffRetired && !farmManager->retired &&
        !(chained && farmManager->humanManager) && !ranked.contains(farmManager)) {
        int at = ranked.size();
        while (at > 0 && ranked.at(at - 1)->reputation < farmManager->reputation)
            --at;
        ranked.insert(at, farmManager);
        while (ranked.size() > 3)
            ranked.removeLast();
    }

    int s[3] = {0, 0, 0};
    for (int i = 0; i < ranked.size(); ++i)
        s[i] = int(std::trunc(g_Random.rand() * 20.0 + ranked.at(i)->reputation));
    for (int i = 0; i < ranked.size(); ++i) {
        bool strict = true;
        for (int j = 0; j < 3; ++j)
            if (j != i && !(s[i] > s[j]))
                strict = false;
        if (strict)
            return ranked.at(i);
    }
    return nullptr;
}

// The promotion of the head coach: the club's assistant coaches and a farm club's head coach, the four with
// the best reputation drawing for the post.
CPersonal* promoteHeadCoach(const CTeam& team)
{
    std::vector<Candidate> list;
    // Only the club's own men count: the kept places of the members who may work hold them all, in list order.
    const QVector<int> places = staff_day_places::mayWorkPlaces();
    for (const int i : places) {
        CPersonal* person = g_PersonalList.value(i, nullptr);
        if (person && person->teamId == team.id && person->job == JOB_ASSISTANT_COACH && !person->staffRetired &&
            !person->retired)
            list.push_back({person, i, person->reputation});
    }
    int32_t farmCoachId = -1;
    bool farmFound = false;
    for (int n = 1; n <= CTeam::kParentSlots; ++n) {
        const CTeam* farm = CTeam::get(team.GetFarmTeam(n));
        const CLeague* farmLeague = farm ? CLeague::get(farm->leagueId) : nullptr;
        if (!farmLeague || !(farmLeague->m_dLevel > 0.0) || farm->IsHumanControlled())
            continue;
        farmFound = true;
        farmCoachId = farm->headCoachId;
    }
    CPersonal* farmCoach = farmFound ? CPersonal::get(farmCoachId) : nullptr;
    if (farmCoach && !farmCoach->staffRetired && !farmCoach->retired && !farmCoach->humanManager)
        list.push_back({farmCoach, farmCoachId, farmCoach->reputation});
    if (list.empty())
        return nullptr;
    sortCandidates(list);
    while (list.size() > 4)
        list.pop_back();
    for (Candidate& candidate : list) {
        int s = int(std::trunc(g_Random.rand() * 20.0 + candidate.person->reputation));
        if (candidate.person->coachingGoalies > 10)
            s -= 2 * (int(candidate.person->coachingGoalies) - 10);
        candidate.score = s;
    }
    sortCandidates(list);
    return list.front().person;
}

CLeague* hiringLeague(const CTeam& team, const char* routine)
{
    CLeague* league = CLeague::get(team.leagueId);
    if (!league && g_trace_mode)
        writeTraceLine(QString::fromLatin1(routine) + QStringLiteral(" - League -> NULL "), team.GetName());
    return league;
}

// His former club refills what he left, by the job he had there.
void refillScout(CTeam* former)
{
    if (former && !former->IsHumanControlled())
        former->KiHireStaff(JOB_SCOUT);
}

}  // namespace

CTeam* CTeam::KiHireGeneralManager(bool chained)
{
    CLeague* league = hiringLeague(*this, "KiHireGeneralManager");
    if (!league)
        return nullptr;
    const double x = 100.0 * g_Random.rand();
    const CPersonal* human = currentHumanManager();
    const bool humanWaits = human && human->teamId < 0 && !chained;
    CPersonal* chosen = nullptr;
    if (x < 20.0 && !humanWaits)
        chosen = promoteGeneralManager(*this, chained);
    if (!chosen)
        chosen = searchCandidates(*this, *league, Search::GeneralManager, chained);
    if (!chosen)
        return nullptr;

    if (chosen->humanManager) {
        // He is offered the post; he takes it only when he accepts.
        PostJobOfferMessage(this, chosen);
        gmOfferFlag = true;
        chosen->lastJobChange = worldCurrentDate();
        return nullptr;
    }

    const int32_t hireId = staffIdOf(chosen);
    const int32_t formerJob = chosen->job;
    CTeam* former = CTeam::get(chosen->teamId);
    takeOnHire(*this, *league, *chosen, hireId, JOB_GENERAL_MANAGER);
    triggerStory(65, league, chosen, SOT_GENERAL_MANAGER, this);
    coverStaffBudget(*this);
    PostManagementHiredNews(this, chosen, true);
    gmOfferFlag = false;
    if (CPersonal* owner = CPersonal::get(GetOwner()))
        owner->confidence = 70;

    if (!former || former == this) {
        if (formerJob == JOB_SCOUT)
            refillScout(former);
        return nullptr;
    }
    switch (formerJob) {
    case JOB_GENERAL_MANAGER:
        return former;
    case JOB_HEAD_COACH:
        runHeadCoachChain(*former);
        return nullptr;
    case JOB_SCOUT:
        refillScout(former);
        return nullptr;
    case JOB_GM_HEAD_COACH:
        // He ran both posts there: both are refilled, as when such a manager is dismissed.
        if (mayContinue("KiHireGeneralManager", *former)) {
            runGeneralManagerChain(*former);
            if (former->headCoachId < 0)
                runHeadCoachChain(*former);
        }
        return nullptr;
    default:
        return nullptr;
    }
}

CTeam* CTeam::KiHireHeadCoach()
{
    CLeague* league = hiringLeague(*this, "KiHireHeadCoach");
    if (!league)
        return nullptr;
    const double x = 100.0 * g_Random.rand();
    CPersonal* chosen = nullptr;
    if (x < 40.0)
        chosen = promoteHeadCoach(*this);
    if (!chosen)
        chosen = searchCandidates(*this, *league, Search::HeadCoach, false);
    if (!chosen) {
        CPersonal::AppendFictionalStaff(JOB_HEAD_COACH, id);
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("New Head Coach"), QString());
        return nullptr;
    }

    const int32_t hireId = staffIdOf(chosen);
    const int32_t formerJob = chosen->job;
    CTeam* former = CTeam::get(chosen->teamId);
    takeOnHire(*this, *league, *chosen, hireId, JOB_HEAD_COACH);
    triggerStory(69, league, chosen, SOT_MANAGER, this);
    // The new coach brings his own tactics.
    CTactic** tacticSlots[4] = {&offenceTactic, &defenceTactic, &powerPlayTactic, &penaltyKillTactic};
    for (int kind = 0; kind < 4; ++kind)
        if (CTactic* tactic = CTactic::get(KiChooseTactic(kind)))
            *tacticSlots[kind] = tactic;
    coverStaffBudget(*this);
    PostManagementHiredNews(this, chosen, false);

    if (!former)
        return nullptr;
    switch (formerJob) {
    case JOB_HEAD_COACH:
        return former != this ? former : nullptr;
    case JOB_ASSISTANT_COACH:
        if (!former->IsHumanControlled())
            runAssistantCoachChain(*former, false);
        return nullptr;
    case JOB_SCOUT:
        refillScout(former);
        return nullptr;
    case JOB_GM_HEAD_COACH:
        // A farm club's general manager who also coached leaves both posts open there.
        if (former != this && mayContinue("KiHireHeadCoach", *former)) {
            runGeneralManagerChain(*former);
            if (former->headCoachId < 0)
                runHeadCoachChain(*former);
        }
        return nullptr;
    default:
        return nullptr;
    }
}

void CTeam::FireGeneralManager()
{
    const int32_t managerId = GetGeneralManager();
    CPersonal* manager = CPersonal::get(managerId);
    if (!manager || isProtectedHuman(*manager))
        return;
    CascadeScope scope;
    const bool heldHeadCoach = headCoachId == managerId;
    const QDate today = worldCurrentDate();
    if (humanTeam) {
        PostGeneralManagerFiredNews(this, manager);
        manager->stopSimulation = 2;  // released by his club
        humanTeam = false;
        manager->lastJobChange = today;
        tacticFamiliarity.clear();
    } else {
        PostStaffFiredNews(this, manager, true);
    }
    CLeague* league = CLeague::get(leagueId);
    triggerStory(66, league, manager, SOT_GENERAL_MANAGER, this);

    if (ownersGoal == 0)
        ownersGoal = 2;
    else if (ownersGoal == 1 || ownersGoal == 2)
        ownersGoal = 3;
    else if (ownersGoal == 3)
        ownersGoal = 4;

    staffCompensation += GetStaffCompensation(managerId);
    manager->salary = 0;
    manager->contractYears = 0;
    setStaffClub(*manager, -1);
    if (StaffSeasonRecord* record = manager->FindSeasonRecord(leagueId, -1, id, currentYear(), 1))
        record->fired = true;
    leaveClub(*manager, managerId, this);

    runGeneralManagerChain(*this);
    // A manager who also held the head coach's post (by his job, or by sitting in it) leaves both to refill.
    if ((manager->job == JOB_GM_HEAD_COACH || heldHeadCoach) && headCoachId < 0)
        runHeadCoachChain(*this);
}

void CTeam::FireHeadCoach()
{
    CascadeScope scope;
    const int32_t coachId = headCoachId;
    CPersonal* coach = CPersonal::get(coachId);
    if (coach && !isProtectedHuman(*coach)) {
        if (generalManagerId == coachId) {
            // He also runs the club: letting him go empties both posts, which the general manager's dismissal
            // refills.
            FireGeneralManager();
            if (coach->teamId != id && headCoachId < 0)
                runHeadCoachChain(*this);
        } else {
            PostStaffFiredNews(this, coach, false);
            if (ownersGoal < 4)
                ++ownersGoal;
            staffCompensation += GetStaffCompensation(coachId);
            coach->salary = 0;
            coach->contractYears = 0;
            setStaffClub(*coach, -1);
            RemoveStaffMember(coachId);
            triggerStory(70, CLeague::get(leagueId), coach, SOT_MANAGER, this);
            if (StaffSeasonRecord* record = coach->FindSeasonRecord(leagueId, -1, id, currentYear(), 1))
                record->fired = true;
            coach->CloseJobHistoryEntry();
            headCoachId = -1;
            runHeadCoachChain(*this);
        }
    }

    // The assistants of the dismissed staff face the draw in staff-list order; those hired during the
    // refills are not among them.
    QList<int32_t> assistants;
    const QVector<int> places = staff_day_places::mayWorkPlaces();  // the club's men are all among them
    for (const int i : places) {
        const CPersonal* person = g_PersonalList.value(i, nullptr);
        if (person && person->teamId == id && person->job == JOB_ASSISTANT_COACH)
            assistants.append(i);
    }
    for (int32_t assistantId : qAsConst(assistants)) {
        CPersonal* assistant = CPersonal::get(assistantId);
        if (!assistant || assistant->teamId != id || assistant->job != JOB_ASSISTANT_COACH)
            continue;  // hired away meanwhile
        if (1.0 + 100.0 * g_Random.rand() > 50.0)
            continue;
        setStaffClub(*assistant, -1);
        assistant->salary = 0;
        RemoveStaffMember(assistantId);
        assistant->CloseJobHistoryEntry();
        runAssistantCoachChain(*this, false);
    }
}

bool CTeam::IsStaffFromTeamRegion(const CPersonal* person) const
{
    if (!person)
        return false;
    const CLeague* league = CLeague::get(leagueId);
    int32_t regionId = homeRegionId;
    if (regionId == -1)
        regionId = league ? league->m_iRegionId : -1;
    if (regionId == -1) {
        if (person->nation == kNoNation)
            return true;
        return league && person->nation == league->m_nNationIndex;
    }
    const Region* region = Region::find(regionId);
    if (!region || person->nation == kNoNation)
        return true;
    return region->ContainsNationIndex(person->nation);
}

void CTeam::ReleaseNationalTeamManager()
{
    if (teamType != TEAM_TYPE_NATIONAL)
        return;
    if (CPersonal* manager = CPersonal::get(GetGeneralManager()))
        manager->nationalTeamId = -1;
}
