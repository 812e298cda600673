// CPersonal: making a fictional staff member, his missing ratings, his reputation and the fixed rating sets.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/leagues/top_league.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/region.h"
#include "world/staff_day_places.h"
#include "world/state.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cmath>

namespace {

// The nation is held as an unsigned 16-bit number, so a missing one cannot be -1. Code that reads
// it checks with Nation::get before using it as an index.
constexpr uint16_t kNoNation = 9999;

double u()
{
    return g_Random.rand();
}

int32_t trunc32(double value)
{
    return int32_t(std::trunc(value));
}

const City* cityAt(int32_t index)
{
    return index >= 0 ? g_CityList.value(index, nullptr) : nullptr;
}

// The nation of a city's state; 9999 when the city, its state or the state's nation is missing.
uint16_t nationOfCity(int32_t cityIndex)
{
    const City* city = cityAt(cityIndex);
    const State* state = city ? city->GetState() : nullptr;
    return state && Nation::get(state->nationIndex) ? uint16_t(state->nationIndex) : kNoNation;
}

void traceGeneration(const QString& what, int32_t value)
{
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("CreateFictionalStaff - ") + what, QString::number(value));
}

// The index of the largest of five values compared as unsigned 16-bit numbers. With highFirst ties go to the
// higher index, else to the lower.
uint16_t largestOfFive(const int32_t (&values)[5], bool highFirst)
{
    // The search starts at the favoured end and replaces the best only on a strictly larger value,
    // which is what settles ties. {3, 7, 7, 1, 0} gives 2 with highFirst and 1 without.
    int best = highFirst ? 4 : 0;
    for (int step = 1; step < 5; ++step) {
        const int i = highFirst ? 4 - step : step;
        if (uint16_t(values[i]) > uint16_t(values[best]))
            best = i;
    }
    return uint16_t(best);
}

// The style preferences follow the league's scoring and fighting: a league of many goals breeds offensive
// staff, one of many fights physical staff.
void drawLeaguePreferences(CPersonal& person, const CLeague& league)
{
    const double goals = league.GetGoalsPerGame();
    // Each entry is drawn from 0 up to its own ceiling and the largest wins, so the ceilings act
    // as odds. At 6 goals a game they are 40, 160, 200, 240 and 60 for indexes 0 to 4, which makes
    // 3 the likeliest result; fewer goals shift the weight towards the low indexes.
    int32_t offence[5];
    offence[4] = trunc32(10.0 * goals * u());
    offence[3] = trunc32(40.0 * goals * u());
    offence[2] = trunc32(200.0 * u());
    offence[1] = trunc32(40.0 * (10.0 - goals) * u());
    offence[0] = trunc32(10.0 * (10.0 - goals) * u());
    person.offensivePreference = largestOfFive(offence, true);

    const double fights = league.m_dEngineTargets[16];  // the fights per game
    // The scale runs the other way here: index 0 is the physical end. At 0.5 fights a game the
    // ceilings are 50, 100, 100, 40 and 20 for indexes 0 to 4.
    int32_t physical[5];
    physical[0] = trunc32(100.0 * fights * u());
    physical[1] = trunc32(200.0 * fights * u());
    physical[2] = trunc32(100.0 * u());
    physical[3] = trunc32(200.0 * (0.7 - fights) * u());
    physical[4] = trunc32(100.0 * (0.7 - fights) * u());
    person.physicalPreference = largestOfFive(physical, false);
}

// 4 plus five times the sum of four draws: 4 to 24, most often near 14.
uint16_t drawPatience()
{
    double sum = 0.0;
    for (int i = 0; i < 4; ++i)
        sum += u();
    return uint16_t(trunc32(4.0 + 5.0 * sum));
}

// A nation of the league's clubs, drawn by the share of the clubs it holds. Each share is rounded to whole
// percent (halves up) and the last nation met takes what is left of 100; -1 when no club has a nation.
int32_t drawClubNation(const CLeague& league)
{
    QList<int32_t> nations;
    QList<int> counts;
    int clubs = 0;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active || team->leagueId != league.m_iId)
            continue;
        // Counted before the nation is known, so a club without one still enlarges the divisor.
        // Its share ends up with the last nation in the list.
        ++clubs;
        const Nation* nation = team->GetNation();
        const int32_t index = nation ? g_NationList.indexOf(const_cast<Nation*>(nation)) : -1;
        if (index < 0)
            continue;
        const int at = nations.indexOf(index);
        if (at >= 0) {
            ++counts[at];
        } else {
            nations.append(index);
            counts.append(1);
        }
    }
    QList<int> shares;
    int total = 0;
    for (int count : qAsConst(counts)) {
        const int share = int(std::floor(100.0 * count / clubs + 0.5));
        shares.append(share);
        total += share;
    }
    // Three nations with one club in three each round to 33, 33 and 33; the last is lifted to 34
    // so that the shares add up to 100. The order in which clubs stand in the team list therefore
    // decides who gets the remainder.
    if (!shares.isEmpty())
        shares.last() += 100 - total;
    // The draw is matched against the running total of the shares: with 60 and 40, values 0 to 59
    // pick the first nation and 60 to 99 the second.
    const int d = trunc32(100.0 * u());
    int running = 0;
    for (int i = 0; i < nations.size(); ++i) {
        running += shares.at(i);
        if (running > d)
            return nations.at(i);
    }
    return -1;
}

const Region* firstRegionNamed(const QString& name)
{
    for (const Region* region : qAsConst(g_RegionList))
        if (region && region->name == name)
            return region;
    return nullptr;
}

// The weights stand in the order in which AddPhilosophy takes them, so reordering one side means
// reordering the other. The name doubles as the key by which AddMissingStandardPhilosophies
// recognises a row.
struct PhilosophyRow {
    const char* name;
    uint16_t weights[6];  // offensive skill, offensive mental, defensive skill, defensive mental, goalie skill,
                          // goalie mental
};

// The category named first weighs 2, the one named second 1.
const PhilosophyRow kStandardPhilosophies[] = {
    {"Offensive Skill / Offensive Mental", {2, 1, 0, 0, 0, 0}},
    {"Offensive Skill / Defensive Skill", {2, 0, 1, 0, 0, 0}},
    {"Offensive Skill / Defensive Mental", {2, 0, 0, 1, 0, 0}},
    {"Offensive Mental / OffensiveSkill", {1, 2, 0, 0, 0, 0}},
    {"Offensive Mental / Defensive Skill", {0, 2, 1, 0, 0, 0}},
    {"Offensive Mental / Defensive Mental", {0, 2, 0, 1, 0, 0}},
    {"Defensive Skill / Defensive Mental", {0, 0, 2, 1, 0, 0}},
    {"Defensive Skill / Offensive Skill", {1, 0, 2, 0, 0, 0}},
    {"Defensive Skill / Offensive Mental", {0, 1, 2, 0, 0, 0}},
    {"Defensive Mental / Defensive Skill", {0, 0, 1, 2, 0, 0}},
    {"Defensive Mental / Offensive Skill", {1, 0, 0, 2, 0, 0}},
    {"Defensive Mental / Offensive Mental", {0, 1, 0, 2, 0, 0}},
    {"Goalie Skill / Goalie Mental", {0, 0, 0, 0, 2, 1}},
    {"Goalie Mental / Goalie Skill", {0, 0, 0, 0, 1, 2}},
};

}  // namespace

// Adds the whole table without looking at what the person already holds. It suits a newly made
// coach; for one who may have some of them, use AddMissingStandardPhilosophies.
void CPersonal::AddStandardPhilosophies()
{
    for (const PhilosophyRow& row : kStandardPhilosophies)
        AddPhilosophy(QString::fromLatin1(row.name), row.weights[0], row.weights[1], row.weights[2],
                      row.weights[3], row.weights[4], row.weights[5]);
}

// Compares by name alone, so a philosophy with a standard name but other weights is left as it is.
// Renaming a row in the table would give existing coaches a second entry beside the old one.
void CPersonal::AddMissingStandardPhilosophies()
{
    for (const PhilosophyRow& row : kStandardPhilosophies) {
        const QString name = QString::fromLatin1(row.name);
        const bool held = std::any_of(philosophies.cbegin(), philosophies.cend(),
                                      [&name](const StaffPhilosophy& p) { return p.name == name; });
        if (!held)
            AddPhilosophy(name, row.weights[0], row.weights[1], row.weights[2], row.weights[3], row.weights[4],
                          row.weights[5]);
    }
}

// The id is the place in g_PersonalList, so it is taken from the size just before the append. Both
// must happen before CreateFictionalStaff, which writes that id into the club's seats; the place
// index is told once the person is complete.
CPersonal* CPersonal::AppendFictionalStaff(int32_t newJob, int32_t teamIndex, CLeague* league)
{
    auto* person = new CPersonal;
    person->id = g_PersonalList.size();
    g_PersonalList.append(person);
    person->CreateFictionalStaff(newJob, teamIndex, league);
    staff_day_places::noteAppended();
    return person;
}

// Fills a new person step by step, each building on the last: nation and job feed the ratings, the
// ratings feed the reputation, and the reputation feeds the salary. The league argument matters
// just for the nation of someone without a club. A newJob of -1 lets the ratings choose between
// assistant coach and scout.
void CPersonal::CreateFictionalStaff(int32_t newJob, int32_t teamIndex, CLeague* league)
{
    const bool historical = worldGameMode() == 2;
    CTeam* team = CTeam::get(teamIndex);
    if (teamIndex >= 0 && !team)
        traceGeneration(QStringLiteral("Team -> NULL "), teamIndex);
    CLeague* home = team ? CLeague::get(team->leagueId) : nullptr;
    // Without a club, or when the club's league cannot be found, the top league supplies the style
    // preferences. If there is none either, the preferences are drawn evenly.
    if (!team || !home)
        home = findTopLeague();

    // Gives 1 to 9, or 10 when the draw is exactly 1.
    playerManagement = uint16_t(trunc32(9.0 * u() + 1.0));
    negotiating = uint16_t(trunc32(9.0 * u() + 1.0));
    if (home) {
        drawLeaguePreferences(*this, *home);
    } else {
        offensivePreference = uint16_t(trunc32(5.0 * u()));
        physicalPreference = uint16_t(trunc32(5.0 * u()));
    }
    patience = drawPatience();
    financialPatience = drawPatience();

    int age = newJob == JOB_TEAM_OWNER || teamIndex != 0 ? trunc32(30.0 * u() + 41.0) : trunc32(20.0 * u() + 35.0);
    // In historical games everyone but an owner is held to 50 at most: a drawn 63 becomes 50, so
    // many of them share that age.
    if (historical && age > 50 && newJob != JOB_TEAM_OWNER)
        age = 50;
    SetRandomBirthDate(age);

    // A team index that names no club makes a free staff member rather than one pointing at nothing.
    teamId = team ? teamIndex : -1;
    job = newJob;

    CLeague* nationLeague = league;
    if (!nationLeague && historical)
        nationLeague = g_LeagueList.value(0, nullptr);

    if (team && home) {
        const City* teamCity = cityAt(team->cityId);
        if (!teamCity) {
            if (const Region* region = Region::find(team->homeRegionId)) {
                birthCity = region->PickRandomCity(false);
                nation = nationOfCity(birthCity);
            }
        } else {
            nation = nationOfCity(team->cityId);
            // The birthplace is drawn from the whole nation, so club staff need not come from the
            // club's own city.
            if (nation != kNoNation)
                birthCity = g_NationList.at(nation)->PickRandomCity(false);
        }
        // Used when neither the club's city nor its home region led to a nation. It sets the
        // nation but leaves the birth city untouched.
        if (!Nation::get(nation) && Nation::get(home->m_nNationIndex))
            nation = home->m_nNationIndex;
    } else if (nationLeague) {
        // Outside historical games one staff member in ten comes from anywhere.
        if (historical || u() > 0.1) {
            // A result of -1 fails the Nation::get test, and the person goes on to the fallback
            // below.
            const int32_t drawn = drawClubNation(*nationLeague);
            if (Nation::get(drawn)) {
                nation = uint16_t(drawn);
                birthCity = g_NationList.at(drawn)->PickRandomCity(false);
            }
        }
    }
    // Catches everyone still without a nation: the one in ten left out above, free staff with no
    // league, and failed lookups. The region is found by its exact name, so renaming it in the
    // data would leave these people without a nation and with nothing but a trace line.
    if (!Nation::get(nation)) {
        const Region* members = firstRegionNamed(QStringLiteral("IIHF Members"));
        const int32_t drawn = members ? members->PickRandomNation(true) : -1;
        if (Nation::get(drawn)) {
            nation = uint16_t(drawn);
            birthCity = g_NationList.at(drawn)->PickRandomCity(false);
            const City* city = cityAt(birthCity);
            if (const State* state = city ? city->GetState() : nullptr) {
                scoutingStateId = state->id;
                if (const Region* region = state->PickRandomRegion())
                    scoutingRegionId = region->id;
            }
        } else {
            traceGeneration(QStringLiteral("Nation -> NULL "), drawn);
        }
    }

    // Has to follow the nation, which sets the level, and the job, which sets the bonuses.
    // Reputation is left out because it is worked out further down, once the club is known to be
    // active.
    GenerateMissingRatings(false);
    reputation = 0;
    if (job == -1) {
        // Half the sum of four coaching ratings is weighed against two evaluation ratings plus 5.
        // Coaching of 8, 6, 7 and 9 gives 15: evaluations of 4 and 5 make 14 and an assistant
        // coach, while 5 and 5 make 15 and a scout, since a tie goes to the scout.
        const int coaching = (coachingGoalies + coachingDefense + coachingForwards + coachingProspects) / 2;
        job = evaluateAbilities + evaluatePotential + 5 < coaching ? JOB_ASSISTANT_COACH : JOB_SCOUT;
    }
    if (job == JOB_SCOUT) {
        evaluateAbilities = std::max<uint16_t>(evaluateAbilities, 10);
        evaluatePotential = std::max<uint16_t>(evaluatePotential, 10);
        // A scout knows the part of the world he comes from: without an area of his own (only the fallback above
        // gives one), his birth city's state is his area, which the staff tables show as his region and the
        // scouting dialog and the computer's assignments judge him by. Nothing is drawn for it.
        if (scoutingRegionId == -1 && scoutingStateId == -1)
            if (const City* city = cityAt(birthCity))
                if (const State* state = State::get(city->stateIndex))
                    scoutingStateId = state->id;
    }

    GenerateWorldPersonName(this);

    if (team) {
        const QDate today = worldCurrentDate();
        AddJobHistoryEntry(teamIndex, salary, today.year(), today.month(), today.day());
        // In a club's seat -1 means vacant, so a person who has not been given an id must not be
        // written there.
        if (id < 0) {
            traceGeneration(QStringLiteral("no staff id for the seat of team "), teamIndex);
        } else if (job == JOB_HEAD_COACH) {
            team->headCoachId = id;
        } else if (job == JOB_GENERAL_MANAGER) {
            team->generalManagerId = id;
        } else if (job == JOB_GM_HEAD_COACH) {
            team->headCoachId = id;
            team->generalManagerId = id;
        } else if (job == JOB_TRAINER) {
            team->coachingStaffSlots[COACH_SLOT_TRAINER] = id;
        }
        if (team->active) {
            contractYears = uint16_t(trunc32(4.0 * u() + 1.0));
            // Reputation has to be set before GetSalaryDemand reads it. General managers get 0
            // here and head coaches get 0 from CalculateReputation, so both start on the league's
            // base salary.
            if (job == JOB_GENERAL_MANAGER)
                reputation = 0;
            else
                CalculateReputation();
            salary = GetSalaryDemand(home);
        }
    } else {
        salary = 0;
        contractYears = 0;
    }

    if (job == JOB_GM_HEAD_COACH || job == JOB_HEAD_COACH)
        AddStandardPhilosophies();
}

// Touches just the ratings that are 0 and leaves none of those it fills at 0, because the bonus is
// at least 1. Calling it again therefore changes no rating.
void CPersonal::GenerateMissingRatings(bool withReputation)
{
    const Nation* home = Nation::get(nation);
    const int n = home ? 2 * home->GetLevelForShare(0.0001) : 10;
    // With no known nation n is 10 and g is 7, so a coach's coaching ratings come out at 3 to 9
    // and other people's at 1 to 7. The minimum of 2 keeps some spread for the weakest nations,
    // and the cap of 20 inside fill holds for the strongest.
    const int g = std::max(2, trunc32(0.75 * n));
    const bool coach = job == JOB_GM_HEAD_COACH || job == JOB_HEAD_COACH || job == JOB_ASSISTANT_COACH;
    const int coachBonus = coach ? 3 : 1;
    const int scoutBonus = job == JOB_SCOUT ? 3 : 1;
    auto fill = [g](uint16_t& rating, int bonus) {
        if (rating == 0)
            rating = uint16_t(std::min(20, trunc32(g * u()) + bonus));
    };
    fill(evaluateAbilities, scoutBonus);
    fill(evaluatePotential, scoutBonus);
    fill(coachingGoalies, coachBonus);
    fill(coachingDefense, coachBonus);
    fill(coachingForwards, coachBonus);
    fill(coachingProspects, coachBonus);
    fill(tactics, coachBonus);
    fill(discipline, 3);
    fill(selfPreservation, 3);
    fill(storedRating, 3);
    fill(ingameTactics, coachBonus);
    fill(motivation, 3);
    fill(offensiveSkills, coachBonus);
    fill(defensiveSkills, coachBonus);
    fill(physicalTraining, coachBonus);
    if (job == JOB_TRAINER)
        fill(trainerSkill, 3);

    // A reputation already present is kept, and people without an existing club are skipped.
    if (withReputation && reputation == 0 && CTeam::get(teamId) && job != JOB_GENERAL_MANAGER)
        CalculateReputation();
}

// Stores the result as well as returning it, and draws anew on each call. Scout ratings of 12 and
// 14 give a = 13: at 30 that means 26 plus the draw, at 40 it is 51, at 52 it is 60. The draw adds
// up to 10 points.
uint16_t CPersonal::CalculateReputation()
{
    int a = 0;
    switch (job) {
    case JOB_GM_HEAD_COACH:
    case JOB_HEAD_COACH:
        // Head coaches start from nothing whatever their ratings, so calling this on an
        // established one wipes his reputation.
        reputation = 0;
        return reputation;
    case JOB_TEAM_OWNER:
        a = 10;
        break;
    case JOB_SCOUT:
        a = (evaluateAbilities + evaluatePotential) / 2;
        break;
    case JOB_ASSISTANT_COACH:
        // The best of the three position ratings counts, so a specialist is not marked down for
        // the other two; work with prospects makes up the other half.
        a = (std::max({coachingGoalies, coachingDefense, coachingForwards}) + coachingProspects) / 2;
        break;
    case JOB_TRAINER:
        a = trainerSkill;
        break;
    default:
        break;
    }
    const int age = GetAge();
    int b = 2 * a;
    if (age >= 50)
        b = 3 * (a + 7);
    else if (age >= 35)
        b = 3 * (a + 4);
    reputation = uint16_t(trunc32(b + 10.0 * u()));
    return reputation;
}

void CPersonal::RandomizeDefaultRatings()
{
    uint16_t* const ratings[] = {&patience,          &negotiating,       &playerManagement, &financialPatience,
                                 &coachingForwards,  &coachingDefense,   &coachingGoalies,  &coachingProspects,
                                 &offensiveSkills,   &defensiveSkills,   &physicalTraining, &evaluateAbilities,
                                 &evaluatePotential, &discipline,        &selfPreservation, &storedRating,
                                 &motivation,        &ingameTactics,     &tactics};
    // All nineteen ratings must still be exactly 10 for the person to count as never rated. One
    // differing value leaves him untouched, so the check has to finish before the first rating is
    // overwritten.
    for (const uint16_t* rating : ratings)
        if (*rating != 10)
            return;
    // Gives 6 to 15, centred near the old default of 10, or 16 when the draw is exactly 1.
    for (uint16_t* rating : ratings)
        *rating = uint16_t(trunc32(10.0 * u() + 6.0));
}

void CPersonal::SetStartingManagerRatings()
{
    negotiating = 5;
    playerManagement = 5;
    discipline = 5;
    selfPreservation = 5;
    storedRating = 5;
    coachingDefense = 4;
    coachingForwards = 4;
    coachingGoalies = 4;
    coachingProspects = 4;
    offensiveSkills = 4;
    defensiveSkills = 4;
    physicalTraining = 4;
    ingameTactics = 4;
    motivation = 4;
    tactics = 14;
    // GenerateMissingRatings reads a 0 as missing, so running it after this method would replace
    // these two with drawn values. Patience is not among the ratings it fills and would stay at 0.
    evaluateAbilities = 0;
    evaluatePotential = 0;
    patience = 0;
}
