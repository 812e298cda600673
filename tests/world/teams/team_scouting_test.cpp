// Scouting: the assignment texts, the scouting area and weekly quota, the scouting passes and their texts, the
// computer's scout assignments and the weeks of scouting that follow them, and the central scouts.
#include "support/fixture_world.h"
#include "world/leagues/league_test_helpers.h"

#include "world/city.h"
#include "world/continent.h"
#include "world/world_state.h"
#include "world/leagues/draft.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/scout_report.h"

#include <gtest/gtest.h>

#include <QtCore/QtAlgorithms>
#include <algorithm>
#include <cmath>

namespace {

QDate g_scoutingToday;
QDate scoutingToday()
{
    return g_scoutingToday;
}

// The world's date as the staff and player code read it, for the length of a test.
struct TodayHook {
    explicit TodayHook(const QDate& date) : previous(g_PersonWorldServices.currentDate)
    {
        set(date);
        g_PersonWorldServices.currentDate = &scoutingToday;
    }
    ~TodayHook() { g_PersonWorldServices.currentDate = previous; }
    void set(const QDate& date)
    {
        g_scoutingToday = date;
        if (g_WorldState)
            g_WorldState->current_date = date;
    }
    QDate (*previous)();
};

CPersonal* addScout(int32_t teamId, uint16_t abilities, uint16_t potential, const QString& lastName)
{
    auto* scout = new CPersonal;
    scout->id = g_PersonalList.size();
    scout->teamId = teamId;
    scout->job = JOB_SCOUT;
    scout->evaluateAbilities = abilities;
    scout->evaluatePotential = potential;
    Q_UNUSED(lastName);
    g_PersonalList.append(scout);
    return scout;
}

struct StaffCleanup {
    ~StaffCleanup()
    {
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
};

// The default row a scout-this-player action gives, with the days left as asked.
void giveDefaultRow(CPersonal& scout, int32_t days)
{
    scout.SetScoutingAssignment(-1, -1, -1, -1, -1, -1, -1, false, false, 0, 99, 0, 99, days, true, false, false, 0,
                                false, false, false);
}

TEST(ScoutingAssignmentTexts, LengthLeftReadsInWeeks)
{
    rkv_test::LeagueWorld world;
    CPersonal scout;
    EXPECT_EQ(scout.GetScoutingAssignmentText(), QStringLiteral("No Assignment"));
    EXPECT_EQ(scout.GetScoutingLengthText(), QStringLiteral("-"));
    const struct {
        int32_t days;
        const char* text;
    } cases[] = {{105, "15 Weeks"}, {106, "16 Weeks"}, {9999, "Permanent"}, {0, "-"}, {7, "1 Week"}, {8, "2 Weeks"},
                 {112, "16 Weeks"}};
    for (const auto& c : cases) {
        giveDefaultRow(scout, c.days);
        EXPECT_EQ(scout.GetScoutingLengthText(), QLatin1String(c.text)) << c.days;
    }
    // A single-player assignment without a player, a shortlist and the free agents.
    EXPECT_EQ(scout.GetScoutingAssignmentText(), QStringLiteral("No Assignment"));
    scout.SetScoutingAssignment(-1, -1, -1, -1, -1, -1, -1, false, false, 0, 99, 0, 99, 7, true, false, true, 0,
                                false, false, false);
    EXPECT_EQ(scout.GetScoutingAssignmentText(), QStringLiteral("Short List"));
}

// A small geography: Canada and Sweden, one state each, a city each, the "Rest of World", a region of the
// Canadian state and a region of both nations.
class ScoutingArea : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            auto* nation = new Nation;
            nation->id = i;
            nation->name = i == 0 ? QStringLiteral("Canada") : QStringLiteral("Sweden");
            g_NationList.append(nation);
            auto* state = new State;
            state->id = 10 + i;
            state->nationIndex = i;
            g_StateList.append(state);
            auto* city = new City;
            city->id = i;
            city->index = i;
            city->stateIndex = i;
            g_CityList.append(city);
        }
        rest = addRegion(QStringLiteral("Rest of World"), {}, {g_NationList[0], g_NationList[1]});
        east = addRegion(QStringLiteral("Canada East"), {g_StateList[0]}, {});
        both = addRegion(QStringLiteral("North"), {}, {g_NationList[0], g_NationList[1]});
        league = world.addLeague();
        club = world.addTeam(league->m_iId);
        club->cityId = 0;
        club->playerBudget = 25000000;
        national = world.addTeam(league->m_iId);
        national->cityId = 1;
        national->nationId = 0;
        national->playerBudget = 25000000;
        scout = addScout(club->id, 10, 10, QStringLiteral("Area"));
        scout->scoutingStateId = 10;
        scout->scoutingRegionId = -1;
    }
    void TearDown() override
    {
        qDeleteAll(g_RegionList);
        g_RegionList.clear();
        qDeleteAll(g_CityList);
        g_CityList.clear();
        qDeleteAll(g_StateList);
        g_StateList.clear();
        qDeleteAll(g_NationList);
        g_NationList.clear();
    }
    Region* addRegion(const QString& name, const QList<State*>& states, const QList<Nation*>& nations)
    {
        auto* region = new Region;
        region->id = g_RegionList.size();
        region->name = name;
        region->states = states;
        region->nations = nations;
        region->byStates = !states.isEmpty();
        g_RegionList.append(region);
        return region;
    }

    rkv_test::LeagueWorld world;
    StaffCleanup staff;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CTeam* national = nullptr;
    CPersonal* scout = nullptr;
    Region* rest = nullptr;
    Region* east = nullptr;
    Region* both = nullptr;
};

TEST_F(ScoutingArea, RestOfWorldIsNeverInsideAnArea)
{
    scout->scoutingRegionId = both->id;
    const struct {
        const Region* region;
        bool scoutArea, nationalHome;
    } cases[] = {{rest, false, false}, {east, true, false}, {both, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region->name.toStdString());
        EXPECT_EQ(scout->IsInScoutingArea(c.region, nullptr, nullptr), c.scoutArea);
        EXPECT_EQ(national->IsInHomeArea(c.region, nullptr, nullptr), c.nationalHome);
        EXPECT_FALSE(club->IsInHomeArea(c.region, nullptr, nullptr));  // a club has no home area
    }
}

TEST_F(ScoutingArea, WeeklyQuotaFollowsBudgetAndArea)
{
    const struct {
        int32_t budget;
        const Region* region;
        bool nationalTeam;
        uint16_t quota;
    } cases[] = {{25000000, rest, false, 3},  {25000000, both, false, 6},  {25000000, both, true, 12},
                 {120000000, both, true, 20}, {5000000, rest, false, 3},   {40000000, rest, false, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.budget);
        CTeam* team = c.nationalTeam ? national : club;
        team->playerBudget = c.budget;
        scout->teamId = team->id;
        EXPECT_EQ(scout->GetPlayersPerWeek(c.region, nullptr, nullptr), c.quota);
    }
}

// One skater of a club, scouted by a scout of that club.
class ScoutingPasses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        league = world.addLeague();
        club = world.addTeam(league->m_iId);
        player = world.addPlayer(club->id);
        player->Position = 4;
        player->Ability = 6.0;
        player->PotentialRating = 8.0;
        player->birthDate = QDate(2000, 1, 1);
        player->Aging = 30;
        scout = addScout(club->id, 15, 15, QStringLiteral("Scout"));
        std::fill(std::begin(league->m_nLevelGaps), std::end(league->m_nLevelGaps), uint16_t(0));
    }
    ScoutReport* newReport()
    {
        auto* report = new ScoutReport;
        player->ScoutReports.append(report);
        report->reportIndex = player->ScoutReports.size() - 1;
        return report;
    }

    rkv_test::LeagueWorld world;
    TodayHook today{QDate(2020, 1, 15)};
    StaffCleanup staff;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
    CPlayer* player = nullptr;
    CPersonal* scout = nullptr;
};

TEST_F(ScoutingPasses, ErrorsNarrowTowardThePlayersOwnErrorAndTheLevelStopsAtFour)
{
    const struct {
        int32_t error;
    } cases[] = {{0}, {-20}, {20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        player->ScoutingError = c.error;
        ScoutReport* report = newReport();
        double previous = std::abs(double(c.error));
        for (int pass = 0; pass < 6; ++pass) {
            report->GenerateText(player, club, scout, pass == 0, true);
            EXPECT_LE(std::abs(report->abilityError), previous);
            EXPECT_LE(std::abs(report->potentialError), std::abs(double(c.error)));
            // Never past the player's own error on the other side of zero.
            if (c.error < 0) {
                EXPECT_GE(report->abilityError, c.error);
            }
            previous = std::abs(report->abilityError);
            EXPECT_GE(report->perceivedPotential, report->perceivedAbility);
        }
        EXPECT_EQ(report->level, 4);
        EXPECT_EQ(report->teamId, club->id);
        EXPECT_EQ(report->updateDate, world.state.current_date);
        for (int t = 0; t < 6; ++t) {
            if (t != 2) {  // the character text may stay empty
                EXPECT_FALSE(report->texts[t].isEmpty()) << t;
            }
        }
        if (c.error == 0) {
            EXPECT_EQ(report->abilityError, 0.0);
            EXPECT_DOUBLE_EQ(report->perceivedAbility, player->Ability);  // the league term is 0 here
            EXPECT_DOUBLE_EQ(report->perceivedPotential, player->PotentialRating);
        }
    }
}

TEST_F(ScoutingPasses, AReportWithoutScoutIsLeftAloneAndTheFooterNamesTheAuthor)
{
    ScoutReport* report = newReport();
    report->GenerateText(player, club, nullptr, true, true);
    EXPECT_EQ(report->level, 0);
    EXPECT_FALSE(report->updateDate.isValid());
    EXPECT_TRUE(report->GetUpdateText().startsWith(QStringLiteral("This report was last updated on")));
    EXPECT_FALSE(report->GetUpdateText().contains(QStringLiteral(" by ")));

    // The refresh of a report without a scout, or of a player no longer active, changes nothing.
    report->abilityError = 10.0;
    report->GenerateComparisonText();
    EXPECT_EQ(report->abilityError, 10.0);
    report->scout = scout;
    player->retired = true;
    report->GenerateComparisonText();
    EXPECT_EQ(report->abilityError, 10.0);
    EXPECT_TRUE(report->texts[3].isEmpty());
    player->retired = false;

    report->GenerateText(player, club, scout, true, true);
    EXPECT_TRUE(report->GetUpdateText().endsWith(QStringLiteral(" by ") + scout->GetFullName()));
    scout->teamId = -1;
    EXPECT_TRUE(report->GetUpdateText().endsWith(QStringLiteral(" by Central Scouting")));
}

TEST_F(ScoutingPasses, CompleteReportAndScoutingLevels)
{
    auto* manager = addScout(club->id, 12, 9, QStringLiteral("Manager"));
    manager->job = JOB_GENERAL_MANAGER;
    club->generalManagerId = manager->id;
    club->UpdateScoutAbilitiesLevel();
    club->UpdateScoutPotentialLevel();
    EXPECT_EQ(club->abilityScoutingLevel, 27);
    EXPECT_EQ(club->potentialScoutingLevel, 24);

    // A computer-run manager gets no complete report; a human one gets four passes.
    EXPECT_EQ(club->CompleteScoutReport(player), nullptr);
    manager->humanManager = true;
    manager->teamId = club->id;
    ScoutReport* report = club->CompleteScoutReport(player);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->level, 4);
    EXPECT_EQ(club->GetScoutReport(player), report);
    EXPECT_TRUE(club->HasScoutReport(player));
    // Four passes renew the report more than twice: it carries the detail flag.
    EXPECT_TRUE(club->HasReliableScoutReport(player));
    report->reliable = false;
    EXPECT_FALSE(club->HasReliableScoutReport(player));
    EXPECT_TRUE(club->HasScoutReport(player));
    club->RemoveTeamScoutReports();
    EXPECT_FALSE(club->HasScoutReport(player));
    EXPECT_FALSE(club->HasReliableScoutReport(player));
}

// The fixture world with regions of states: Canada's, the United States', the Nordic one of Sweden and Finland
// and Japan's. The first club (Canadian) gets seven idle scouts who know every region of the IIHF members.
class ComputerScouting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fx.generateRosters(5);
        canada = addRegion(QStringLiteral("Canada East"), {fx.states[0]});
        usa = addRegion(QStringLiteral("United States"), {fx.states[1]});
        nordic = addRegion(QStringLiteral("Nordic"), {fx.states[2], fx.states[3]});
        japan = addRegion(QStringLiteral("Japan"), {fx.states[4]});
        club = fx.teams[0];
        club->playerBudget = 25000000;
        const char* names[] = {"Ames", "Brook", "Cole", "Dunn", "Eady", "Ford", "Gray"};
        for (int i = 0; i < 7; ++i) {
            CPersonal* scout = addScout(club->id, uint16_t(20 - 2 * i), uint16_t(4 + 2 * i), QLatin1String(names[i]));
            scout->scoutingRegionId = fx.iihf->id;
            scout->scoutingStateId = -1;
            scouts.append(scout);
        }
    }
    void TearDown() override
    {
        for (Region* region : {canada, usa, nordic, japan}) {
            g_RegionList.removeOne(region);
            delete region;
        }
    }
    Region* addRegion(const QString& name, const QList<State*>& states)
    {
        auto* region = new Region;
        region->id = 100 + g_RegionList.size();
        region->name = name;
        region->states = states;
        region->byStates = true;
        g_RegionList.append(region);
        return region;
    }
    static int32_t regionOf(const CPersonal* scout) { return int32_t(scout->GetScoutingAssignmentValue(0, 0)); }
    static int32_t leagueOf(const CPersonal* scout) { return int32_t(scout->GetScoutingAssignmentValue(0, 1)); }

    rkv_test::FixtureWorld fx{4};
    TodayHook today{rkv_test::FixtureWorld::kToday};
    StaffCleanup staff;
    QList<CPersonal*> scouts;
    Region* canada = nullptr;
    Region* usa = nullptr;
    Region* nordic = nullptr;
    Region* japan = nullptr;
    CTeam* club = nullptr;
};

TEST_F(ComputerScouting, IdleScoutsGetTheirJobsInOrderAndScoutThePlayersOfTheirAreas)
{
    club->KiAssignScoutJobs();
    for (const CPersonal* scout : scouts)
        ASSERT_TRUE(scout->hasAssignment) << scout->GetLastName().toStdString();
    // Best ability first: the own league, then the home region for abilities; the best judge of potential takes
    // the home region's prospects; then the rivals' regions, the rest of the continent and the world, the spread.
    EXPECT_EQ(leagueOf(scouts[0]), club->leagueId);
    EXPECT_EQ(regionOf(scouts[0]), -1);
    EXPECT_EQ(regionOf(scouts[1]), canada->id);
    EXPECT_EQ(scouts[1]->GetScoutingAssignmentValue(0, 8), 0.0);  // by ability
    EXPECT_EQ(regionOf(scouts[6]), canada->id);
    EXPECT_EQ(scouts[6]->GetScoutingAssignmentValue(0, 8), 1.0);  // by potential
    const QList<int32_t> rest = {regionOf(scouts[5]), regionOf(scouts[4]), regionOf(scouts[3]),
                                 regionOf(scouts[2])};
    EXPECT_EQ(rest, (QList<int32_t>{usa->id, nordic->id, japan->id, usa->id}));
    EXPECT_EQ(scouts[2]->GetScoutingAssignmentValue(0, 14), 0.0);  // the spread scouts for quality
    // A second call leaves busy scouts alone.
    const QList<double> before = scouts[3]->scoutingAssignment;
    club->KiAssignScoutJobs();
    EXPECT_EQ(scouts[3]->scoutingAssignment, before);

    // Sixteen weeks of scouting from the first of September; the club gives idle scouts new jobs every day. The
    // club is computer-run, so no letter is written: its scouts do their weekly work and finished assignments end.
    const QDate start(2020, 9, 1);
    for (int day = 0; day <= 16 * 7; ++day) {
        today.set(start.addDays(day));
        club->KiAssignScoutJobs();
        for (CPersonal* scout : qAsConst(g_PersonalList)) {
            if (!scout || scout->teamId != club->id || scout->job != JOB_SCOUT || !scout->hasAssignment ||
                scout->assignmentStart.daysTo(g_scoutingToday) < 0 ||
                scout->assignmentStart.daysTo(g_scoutingToday) % 7 != 0)
                continue;
            int32_t playerId = -1;
            if (scout->RunScoutingWeek(playerId) == 2)
                scout->ClearScoutingAssignment();
        }
    }
    int reports = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        const ScoutReport* report = club->GetScoutReport(player);
        if (!report)
            continue;
        ++reports;
        EXPECT_GE(report->level, 1);
        EXPECT_LE(report->level, 4);
        // The estimate is never further off than the player's own scouting error.
        EXPECT_LE(std::abs(report->abilityError), std::abs(double(player->ScoutingError)) + 1e-9);
        EXPECT_FALSE(report->texts[0].isEmpty());
    }
    EXPECT_GT(reports, 20);

    // A quality scout reporting every fourth week goes over the best players of his region again and again:
    // their reports reach level 4 and stay there, and the club's view of them sharpens.
    CPersonal* quality = scouts[1];
    quality->SetScoutingAssignment(canada->id, -1, -1, -1, -1, -1, -1, false, true, 0, 99, 0, 99, 9999, true, false,
                                   false, 2, false, false, false);
    today.set(start.addDays(16 * 7 + 1));
    const QDate from = g_scoutingToday;
    const CPlayer* best = nullptr;
    double firstError = 0.0;
    for (int day = 0; day <= 10 * 7; ++day) {
        today.set(from.addDays(day));
        int32_t playerId = -1;
        if (from.daysTo(g_scoutingToday) % 7 == 0)
            quality->RunScoutingWeek(playerId);
        if (!best && !quality->scoutCandidates.isEmpty()) {
            best = g_PlayerList.value(quality->scoutCandidates.first());
            firstError = std::abs(club->GetScoutReport(best)->abilityError);
        }
    }
    ASSERT_NE(best, nullptr);
    const ScoutReport* report = club->GetScoutReport(best);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->level, 4);
    EXPECT_LE(std::abs(report->abilityError), firstError);
    for (int t = 0; t < 6; ++t) {
        if (t != 2) {
            EXPECT_FALSE(report->texts[t].isEmpty()) << t;
        }
    }
}

// Central scouting in a league of Canada with a draft open to every nation and age.
class CentralScouting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* nation = new Nation;
        nation->id = 0;
        nation->name = QStringLiteral("Canada");
        g_NationList.append(nation);
        draft = new Draft;
        draft->m_iId = 0;
        draft->m_nNationOne = 9999;
        draft->m_iRegionOne = -1;
        draft->m_iMinimumAgeOne = -1;
        draft->m_iMaximumAgeOne = -1;
        draft->m_bSecondNationRegion = false;
        draft->m_Date = QDate(2020, 6, 25);
        g_DraftList.append(draft);
        league = world.addLeague();
        league->m_iDraftIndex = 0;
        league->m_nNationIndex = 0;
        other = world.addLeague();
        other->m_nNationIndex = 0;
        club = world.addTeam(other->m_iId);
        // The club's city lies in Canada, which the central scouts' region covers.
        auto* state = new State;
        state->id = 5;
        state->nationIndex = 0;
        g_StateList.append(state);
        auto* city = new City;
        city->index = 0;
        city->stateIndex = 0;
        g_CityList.append(city);
        club->cityId = 0;
        auto* region = new Region;
        region->id = 0;
        region->name = QStringLiteral("Canada");
        region->nations = {nation};
        g_RegionList.append(region);
    }
    void TearDown() override
    {
        qDeleteAll(g_RegionList);
        g_RegionList.clear();
        qDeleteAll(g_CityList);
        g_CityList.clear();
        qDeleteAll(g_StateList);
        g_StateList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
        qDeleteAll(g_NationList);
        g_NationList.clear();
        qDeleteAll(league->m_lCentralScouts);
        league->m_lCentralScouts.clear();
    }
    CPlayer* addProspect(uint16_t overall, int position = 4)
    {
        CPlayer* player = world.addPlayer(club->id, overall);
        player->Position = uint16_t(position);
        player->nation = 0;
        player->birthDate = QDate(2002, 3, 1);
        player->Ability = 3.0 + overall / 100.0;
        player->PotentialRating = 6.0;
        player->ScoutingError = 10;
        return player;
    }

    rkv_test::LeagueWorld world;
    TodayHook today{QDate(2020, 1, 15)};
    StaffCleanup staff;
    Draft* draft = nullptr;
    CLeague* league = nullptr;
    CLeague* other = nullptr;
    CTeam* club = nullptr;
};

TEST_F(CentralScouting, TheFuturesListTakesThe420BestNorthAmericanSkaters)
{
    for (int i = 0; i < 1000; ++i)
        addProspect(uint16_t(i % 500));
    CPlayer* goalie = addProspect(900, 0);
    CPlayer* noTeam = addProspect(999);
    noTeam->teamId = -1;
    league->UpdateCentralScouting();
    const QList<PlayerValueEntry>& futures = league->m_lScoutingLists[CLeague::kFuturesList];
    ASSERT_EQ(futures.size(), 421);
    EXPECT_EQ(futures.first().playerId, goalie->id);
    EXPECT_GE(g_PlayerList[futures.last().playerId]->Overall, 289);  // the best 420 skaters, best first
    EXPECT_EQ(league->GetFuturesListValue(noTeam->id, false), 0.0);
    EXPECT_DOUBLE_EQ(league->GetFuturesListValue(goalie->id, true), goalie->GetPerceivedPotential(nullptr, nullptr));
    EXPECT_EQ(league->GetFuturesListValue(-5, false), 0.0);

    // Value lookups: a goalie ranked only in the European midseason list.
    league->m_lScoutingLists[7].append({goalie->id, 2.5, 3.5});
    EXPECT_EQ(league->GetCentralScoutingValue(goalie->id, true), 3.5);
    EXPECT_EQ(league->GetCentralScoutingValue(goalie->id, false), 2.5);
    EXPECT_EQ(league->GetCentralScoutingValue(99999, false), 0.0);
    league->m_lScoutingLists[CLeague::kWatchList].append({goalie->id, 1.0, 2.0});
    EXPECT_EQ(league->GetWatchListValue(goalie->id, true), 2.0);
}

// The entry draft of a senior league whose rules set no ages: the futures list ranks players of draft age only,
// however good the unsigned veterans of other leagues are.
TEST_F(CentralScouting, TheFuturesListOfALeagueWithoutAgeLimitsHoldsDraftAgedPlayersOnly)
{
    LeagueRules* rules = g_RulesList[league->m_nRulesIndex];
    rules->MinimumAge = 0;
    rules->MaximumAge = 99;
    draft->SetUpFictional(QStringLiteral("Crown League Entry Draft"), *rules, false, *league);
    draft->m_Date = QDate(2020, 6, 25);
    const struct {
        const char* label;
        QDate birth;
        bool listed;
    } cases[] = {
        {"17 at the draft", QDate(2003, 3, 1), false},
        {"18 at the draft", QDate(2002, 3, 1), true},
        {"20 at the draft", QDate(2000, 3, 1), true},
        {"21 at the draft", QDate(1999, 3, 1), false},
        {"30 at the draft", QDate(1990, 3, 1), false},
        {"36 at the draft", QDate(1984, 3, 1), false},
    };
    QList<CPlayer*> players;
    for (const auto& c : cases) {
        CPlayer* player = addProspect(900);  // the veterans are the best players of all
        player->birthDate = c.birth;
        players.append(player);
    }
    league->UpdateCentralScouting();
    const QList<PlayerValueEntry>& futures = league->m_lScoutingLists[CLeague::kFuturesList];
    for (int i = 0; i < players.size(); ++i) {
        const bool listed = std::any_of(futures.begin(), futures.end(), [&](const PlayerValueEntry& item) {
            return item.playerId == players.at(i)->id;
        });
        EXPECT_EQ(listed, cases[i].listed) << cases[i].label;
    }
}

TEST_F(CentralScouting, ScoutsWorkWeeklyOutsideTheSummerAtMostFourteenAWeek)
{
    for (int i = 0; i < 20; ++i)
        addProspect(uint16_t(100 + i));
    league->UpdateCentralScouting();
    league->m_lScoutingLists[CLeague::kFuturesList].append({99999, 0.0, 0.0});  // names no player
    auto* scout = new CPersonal;
    scout->evaluateAbilities = 12;
    scout->evaluatePotential = 12;
    scout->teamId = -1;
    scout->scoutingRegionId = 0;
    league->m_lCentralScouts.append(scout);

    // July: nothing at all.
    today.set(QDate(2020, 7, 10));
    league->RunCentralScouts();
    EXPECT_FALSE(scout->hasAssignment);
    // A day in September gives the default assignment; four days later nothing happens.
    today.set(QDate(2020, 9, 1));
    league->RunCentralScouts();
    ASSERT_TRUE(scout->hasAssignment);
    EXPECT_EQ(scout->GetScoutingAssignmentValue(0, 13), 112.0);
    today.set(QDate(2020, 9, 5));
    league->RunCentralScouts();
    int reported = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        reported += player->GetUnownedScoutReport() ? 1 : 0;
    EXPECT_EQ(reported, 0);
    // The seventh day: fourteen of the twenty prospects get a central report.
    today.set(QDate(2020, 9, 8));
    league->RunCentralScouts();
    for (const CPlayer* player : qAsConst(g_PlayerList))
        reported += player->GetUnownedScoutReport() ? 1 : 0;
    EXPECT_EQ(reported, 14);
    CPlayer* top = g_PlayerList[19];  // the best prospect comes first
    EXPECT_EQ(club->GetScoutReport(top), nullptr);  // no club report is made
    ScoutReport* report = top->GetUnownedScoutReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->teamId, -1);
    EXPECT_EQ(report->scout, scout);
    EXPECT_EQ(league->GetCentralScoutingReport(top), report);
}

}  // namespace
