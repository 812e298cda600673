// Players develop and age over simulated days: the development engine's points and lotteries, the clubs' month-end
// and training-camp development with the manager's reports, the ageing decline, the month-end reset and the dated
// player steps, the daily pass's markers, the retirements of 1 January and 30 June, faces, and the letters.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/message.h"
#include "sim/day_advance.h"
#include "sim/player_development.h"
#include "sim/season_change.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/face_data.h"
#include "world/face_holders.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/preseason_eve.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/walk_prefetch.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QMap>
#include <QtCore/QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using rkv_test::FixtureWorld;

QDate stateDateDevelopmentDay()
{
    return g_WorldState->current_date;
}

int attributeSum(const CPlayer& p)
{
    return p.GetOffensiveRating(false) + p.GetDefensiveRating(false) + p.GetPhysicalRating(false) +
           p.GetMentalRating(false) + p.GetGoalieRating(false);
}

// Two played leagues of four clubs each (league 0 with the human club) and a third league that is not played.
class DevelopmentDay : public ::testing::Test
{
protected:
    DevelopmentDay()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar()), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        settings.enable_development = true;
        g_SimScreenShown = false;
        m_db = new DATABASE(QStringLiteral("DevelopmentDay.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
        g_PersonWorldServices.currentDate = &stateDateDevelopmentDay;
        second = world.addLeague(4);
        background = world.addLeague(2);
        world.generateRosters(5);
        for (CLeague* league : g_LeagueList) {
            league->m_bPlayable = league != background;
            league->m_nSeasonPhase = SEASON_PRESEASON;
            // Far from every tested day: the change of season stays out of these tests.
            league->m_FreeAgencyDate = QDate(2030, 7, 1);
        }
        club = world.teams.at(0);
        for (CTeam* team : world.teams)
            if (team != club)
                team->generalManagerId = addStaff(JOB_GENERAL_MANAGER, team)->id;
        manager = addStaff(JOB_GENERAL_MANAGER, club);
        manager->humanManager = true;
        club->generalManagerId = manager->id;
        club->humanTeam = true;
        g_CurrentManagerIndex = manager->id;
        g_Random.seed(6701);
        g_Random.reload();
    }
    ~DevelopmentDay() override
    {
        g_PersonWorldServices.currentDate = nullptr;
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        g_DATABASE = nullptr;
        setLeagueEventCalendar(m_previousCalendar);
        g_CurrentManagerIndex = m_previousManager;
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    CPersonal* addStaff(int job, CTeam* team)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = team ? team->id : -1;
        person->reputation = 40;
        person->birthDate = FixtureWorld::kToday.addYears(-45);
        person->nation = CTeam::kNoNation;
        person->salary = team ? 100000 : 0;
        person->contractYears = 3;
        if (team)
            person->AddJobHistoryEntry(team->id, person->salary, 2015, 7, 1);
        g_PersonalList.append(person);
        return person;
    }

    void setDate(const QDate& date) { g_WorldState->current_date = date; }
    // Advances day by day until the world date is `last`, then runs `last` itself.
    void advanceThrough(const QDate& last)
    {
        while (g_WorldState->current_date <= last)
            AdvanceWorldDate();
    }
    void addEvent(int type, CLeague* league, const QDate& date)
    {
        addLeagueEvent(m_db->m_lLeagueEvents, date, type, league->m_iId, QString(), 0);
    }
    QList<const Message*> letters(const QString& title) const
    {
        QList<const Message*> found;
        for (const Message* m : qAsConst(m_db->m_lMessages))
            if (m && m->GetTitle() == title)
                found.append(m);
        return found;
    }
    QList<CPlayer*> playersOf(const CTeam* team) const
    {
        QList<CPlayer*> players;
        for (CPlayer* p : qAsConst(g_PlayerList))
            if (p && !p->IsSlotFree() && !p->retired && p->GetTeamId() == team->id)
                players.append(p);
        return players;
    }
    // A player whose decline is certain this month: old, quick to age and long past every peak.
    void makeOld(CPlayer* p)
    {
        p->birthDate = g_WorldState->current_date.addYears(-38);
        p->Aging = 1;
        p->PeakAgeMonths = p->PhysicalPeakAgeMonths = p->MentalPeakAgeMonths = 300;
        std::fill(std::begin(p->DeclineBalances), std::end(p->DeclineBalances), -7.0);
    }

    FixtureWorld world{4};
    CSim sim;
    GameSettings settings;
    DATABASE* m_db = nullptr;
    CLeague* second = nullptr;
    CLeague* background = nullptr;
    CTeam* club = nullptr;
    CPersonal* manager = nullptr;

private:
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    SaveSlotIndex m_index;
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
    int32_t m_previousManager;
};

// ---- The development engine, one call at a time.

// A skater of 25 whose speed is his rate alone: no cap, no peak factor, settled, far from his potential.
// A concern row held for 60 days, as the happiness upkeep keeps it.
void holdConcern(CPlayer* p, uint16_t kind)
{
    p->HappinessModifiers << kind << 60;
    p->HappinessModifierCount = uint16_t(p->HappinessModifiers.size() / 2);
}

CPlayer* plainSkater(FixtureWorld& world, CTeam* team)
{
    CPlayer* p = world.addFictionalPlayer(team, 0, POSITION_CENTRE, 5, 25);
    p->OffensivePotential = p->DefensivePotential = p->GoaliePotential = 1000;
    p->PeakAgeMonths = p->PhysicalPeakAgeMonths = p->MentalPeakAgeMonths = 40 * 12;
    p->PrimeAgeMonths = uint16_t(p->GetAge() * 12 - 30);  // 30 months past his prime: factor 1
    p->HappinessModifiers.clear();
    p->HappinessModifierCount = 0;
    std::fill(std::begin(p->GrowthRates), std::end(p->GrowthRates), 0.0);
    std::fill(std::begin(p->DevelopmentPoints), std::end(p->DevelopmentPoints), 0.0);
    // His mind is not his strongest side (that would cut its speed to a twentieth).
    p->Aggression = p->Determination = p->Teamplayer = p->Leadership = p->Professionalism = p->Bravery =
        p->Temperament = 1;
    p->MonthlyAttributeGains.clear();
    return p;
}

TEST_F(DevelopmentDay, PointsBelowTheThresholdStayAndAFullThresholdIsSpentOnOneRaise)
{
    using player_development::kSevenGroupThreshold;
    struct Case {
        double before, rate;
        int raises;
        double after;
    } cases[] = {
        {0.0, kSevenGroupThreshold - 0.001, 0, kSevenGroupThreshold - 0.001},
        {0.0, kSevenGroupThreshold, 1, 0.0},
        {3.0, kSevenGroupThreshold - 1.0, 1, 2.0 - (kSevenGroupThreshold - kSevenGroupThreshold)},
        {2.0, 1.0, 0, 3.0},
    };
    for (const Case& c : cases) {
        CPlayer* p = plainSkater(world, nullptr);
        p->GrowthRates[3] = c.rate;  // the defence group
        p->DevelopmentPoints[3] = c.before;
        developPlayers({p}, nullptr);
        SCOPED_TRACE(c.before + c.rate);
        EXPECT_NEAR(p->DevelopmentPoints[3], c.before + c.rate >= kSevenGroupThreshold
                                                 ? c.before + c.rate - kSevenGroupThreshold
                                                 : c.before + c.rate,
                    1e-9);
        // A raise in the group is recorded with a defence code (21-27), unless the attribute refused to grow.
        for (uint16_t code : p->MonthlyAttributeGains) {
            EXPECT_GE(code, 21);
            EXPECT_LE(code, 27);
        }
        EXPECT_LE(p->MonthlyAttributeGains.size(), c.raises);
    }
}

TEST_F(DevelopmentDay, APlayerWithoutTemplateIsSkippedAndTheOthersStillDevelop)
{
    CPlayer* first = plainSkater(world, nullptr);
    CPlayer* without = plainSkater(world, nullptr);
    CPlayer* last = plainSkater(world, nullptr);
    for (CPlayer* p : {first, without, last})
        p->GrowthRates[1] = 1.0;
    without->TemplateIndex = -1;
    CPlayer* outOfRange = plainSkater(world, nullptr);
    outOfRange->GrowthRates[1] = 1.0;
    outOfRange->TemplateIndex = 99999;
    developPlayers({first, without, outOfRange, last}, nullptr);
    EXPECT_DOUBLE_EQ(first->DevelopmentPoints[1], 1.0);
    EXPECT_DOUBLE_EQ(without->DevelopmentPoints[1], 0.0);
    EXPECT_DOUBLE_EQ(outOfRange->DevelopmentPoints[1], 0.0);
    EXPECT_DOUBLE_EQ(last->DevelopmentPoints[1], 1.0) << "the players after him develop";
}

TEST_F(DevelopmentDay, NearHisPotentialASkaterMayLoseHisPointsByHisCoachability)
{
    using player_development::kSevenGroupThreshold;
    struct Case {
        uint16_t coachability;
        bool kept;  // the points are spent (not lost) on every draw
    } cases[] = {{0, false}, {21, true}};
    for (const Case& c : cases) {
        CPlayer* p = plainSkater(world, nullptr);
        p->OffensivePotential = 10;  // OFF above 0.95 x his potential
        p->Coachability = c.coachability;
        p->GrowthRates[3] = kSevenGroupThreshold + 1.0;
        developPlayers({p}, nullptr);
        EXPECT_NEAR(p->DevelopmentPoints[3], c.kept ? 1.0 : 0.0, 1e-9) << c.coachability;
    }
}

TEST_F(DevelopmentDay, ACallWithoutClubUsesOnlyAgePeakCapAndSettlingIn)
{
    // An 18-year-old, settled, with training factors and happiness that a club's call would use.
    CPlayer* alone = plainSkater(world, nullptr);
    alone->birthDate = g_WorldState->current_date.addYears(-18).addDays(-10);
    alone->PrimeAgeMonths = uint16_t(18 * 12 + 30);  // 30 months before his prime: factor 1
    std::fill(std::begin(alone->TrainingFactors), std::end(alone->TrainingFactors), 3.0);
    alone->happiness = 0;
    alone->GrowthRates[1] = 1.0;
    developPlayers({alone}, nullptr);
    EXPECT_NEAR(alone->DevelopmentPoints[1], 1.45, 1e-9) << "rate x the age factor of 18";

    // A settling-in concern slows him.
    CPlayer* settling = plainSkater(world, nullptr);
    settling->GrowthRates[1] = 1.0;
    holdConcern(settling, 34);
    ASSERT_TRUE(settling->HasHappinessModifier(34));
    developPlayers({settling}, nullptr);
    EXPECT_NEAR(settling->DevelopmentPoints[1], 0.6, 1e-9);

    // A club of a played league multiplies by the training factor and happiness too.
    CPlayer* member = plainSkater(world, club);
    member->GrowthRates[1] = 1.0;
    member->TrainingFactors[1] = 2.0;
    member->happiness = 45;
    developPlayers({member}, club);
    EXPECT_NEAR(member->DevelopmentPoints[1], 2.0, 1e-9) << "physical: training and happiness only";
}

TEST(DevelopmentAgeFactors, TablesOfSkatersAndGoalies)
{
    const double skaters[] = {1.0, 1.1, 1.15, 1.2, 1.3, 1.45, 1.3, 1.15, 1.0};
    const double goalies[] = {1.0, 1.0, 1.0, 1.0, 1.25, 1.4, 1.3, 1.15, 1.0};
    for (int age = 13; age <= 21; ++age) {
        EXPECT_DOUBLE_EQ(player_development::skaterAgeFactor(age), skaters[age - 13]) << age;
        EXPECT_DOUBLE_EQ(player_development::goalieAgeFactor(age), goalies[age - 13]) << age;
    }
}

// ---- The clubs' development through the day advance.

TEST_F(DevelopmentDay, OnAMonthEndEveryClubDevelopsAndTheManagerGetsTheReportWithADeclineLine)
{
    setDate(QDate(2020, 10, 30));
    CPlayer* old = playersOf(club).first();
    makeOld(old);
    // Every club's players gather points (a raise may or may not fall in one month).
    auto gathered = [](const CPlayer* p) {
        return std::accumulate(std::begin(p->DevelopmentPoints), std::end(p->DevelopmentPoints), 0.0) +
               p->MonthlyAttributeGains.size();
    };
    QHash<const CPlayer*, double> before;
    for (CPlayer* p : qAsConst(g_PlayerList))
        if (p && !p->IsSlotFree())
            before.insert(p, gathered(p));
    AdvanceWorldDate();  // the 30th: nothing
    EXPECT_TRUE(letters(QStringLiteral("Development Report")).isEmpty());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_DOUBLE_EQ(gathered(it.key()), it.value());
    AdvanceWorldDate();  // the 31st
    QSet<int32_t> clubsGrown;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (it.key()->MonthlyAttributeGains.isEmpty() ? gathered(it.key()) != it.value() : true)
            clubsGrown.insert(it.key()->GetTeamId());
    for (const CTeam* team : world.teams)
        EXPECT_TRUE(clubsGrown.contains(team->id)) << "club " << team->id << " develops, played league or not";
    const QList<const Message*> reports = letters(QStringLiteral("Development Report"));
    ASSERT_EQ(reports.size(), 1);
    const QString body = reports.first()->GetBody();
    EXPECT_TRUE(body.contains(QStringLiteral(" + "))) << qPrintable(body);
    EXPECT_TRUE(body.contains(QStringLiteral(" - 1"))) << "the old player's decline line: " << qPrintable(body);
    // Only the human club's players are in it.
    for (const CTeam* team : world.teams) {
        if (team == club)
            continue;
        for (const CPlayer* p : playersOf(team))
            EXPECT_FALSE(body.contains(p->GetLinkHtml(LINK_FULL_NAME))) << qPrintable(p->GetFullName());
    }
    EXPECT_TRUE(letters(QStringLiteral("Training Camp Development Report")).isEmpty());
}

TEST_F(DevelopmentDay, TheEveOfThePreseasonDevelopsInFourPassesOncePerPlayerAcrossTwoLeagues)
{
    // League 0's camp opens on 10 September, the second league's on 20 September.
    addEvent(kPreseasonStartEvent, world.league, QDate(2020, 9, 10));
    addEvent(kPreseasonStartEvent, second, QDate(2020, 9, 20));
    setDate(QDate(2020, 8, 31));
    AdvanceWorldDate();  // 31 August: no development (the month is excluded, and no eve)
    EXPECT_TRUE(letters(QStringLiteral("Training Camp Development Report")).isEmpty());
    for (CPlayer* p : playersOf(club))
        EXPECT_FALSE(p->SeasonFlag);

    advanceThrough(QDate(2020, 9, 8));
    CPlayer* mover = playersOf(club).last();
    EXPECT_FALSE(mover->SeasonFlag);
    AdvanceWorldDate();  // 9 September, league 0's eve
    ASSERT_EQ(letters(QStringLiteral("Training Camp Development Report")).size(), 1);
    for (CPlayer* p : playersOf(club))
        EXPECT_TRUE(p->SeasonFlag) << "in camp";
    for (CTeam* team : world.teams) {
        if (team->GetLeagueId() != second->m_iId)
            continue;
        for (CPlayer* p : playersOf(team))
            EXPECT_FALSE(p->SeasonFlag) << "the second league's camp is later";
    }

    // He moves to a club of the second league: its camp leaves him out.
    CTeam* other = world.teams.at(4);
    ASSERT_EQ(other->GetLeagueId(), second->m_iId);
    club->franchiseRoster.removeOne(mover);
    mover->teamId = mover->FranchiseId = other->id;
    other->franchiseRoster.append(mover);
    std::fill(std::begin(mover->GrowthRates), std::end(mover->GrowthRates), 5.0);
    std::fill(std::begin(mover->DevelopmentPoints), std::end(mover->DevelopmentPoints), 0.0);
    CPlayer* stayer = playersOf(other).last();
    ASSERT_NE(stayer, mover);
    for (CPlayer* p : {mover, stayer})
        p->PeakAgeMonths = p->PhysicalPeakAgeMonths = p->MentalPeakAgeMonths = 40 * 12;
    std::fill(std::begin(stayer->GrowthRates), std::end(stayer->GrowthRates), 5.0);
    std::fill(std::begin(stayer->DevelopmentPoints), std::end(stayer->DevelopmentPoints), 0.0);
    advanceThrough(QDate(2020, 9, 19));  // the second league's eve
    EXPECT_DOUBLE_EQ(mover->DevelopmentPoints[0], 0.0) << "one camp a season";
    EXPECT_GT(stayer->DevelopmentPoints[0] + stayer->MonthlyAttributeGains.size(), 0.0);
}

TEST_F(DevelopmentDay, WithoutAPreseasonEventTheLastDayOfAugustIsTheEve)
{
    setDate(QDate(2020, 8, 31));
    EXPECT_EQ(preseasonEveDate(world.league, QDate(2020, 8, 31)), QDate(2020, 8, 31));
    AdvanceWorldDate();
    EXPECT_EQ(letters(QStringLiteral("Training Camp Development Report")).size(), 1);
    EXPECT_TRUE(letters(QStringLiteral("Development Report")).isEmpty());
    for (CPlayer* p : playersOf(club))
        EXPECT_TRUE(p->SeasonFlag);
}

TEST_F(DevelopmentDay, SummerMonthEndsAgeButNobodyDevelops)
{
    setDate(QDate(2020, 7, 31));
    CPlayer* old = playersOf(club).first();
    makeOld(old);
    const int before = attributeSum(*old);
    AdvanceWorldDate();
    for (CPlayer* p : qAsConst(g_PlayerList)) {
        if (!p)
            continue;
        EXPECT_TRUE(p->MonthlyAttributeGains.isEmpty()) << "no development in July";
    }
    EXPECT_LT(attributeSum(*old), before) << "the decline runs";
    const QList<const Message*> reports = letters(QStringLiteral("Development Report"));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports.first()->GetBody().contains(QStringLiteral(" + ")));
}

// A month end ages the great skaters at the pace the world's count of them gives, and the others at the plain pace:
// a world that holds none makes a skater of 8.0 lose half of a plain veteran's month, one of twice the opening world's
// count twice as much (both at the pace's bounds). An eve between month ends is a development day of the same pace.
TEST_F(DevelopmentDay, AMonthEndAgesTheGreatSkatersByTheWorldsCountOfThem)
{
    QList<CPlayer*> skaters;
    for (CPlayer* p : playersOf(club))
        if (p->Position != POSITION_GOALIE && skaters.size() < 2)
            skaters.append(p);
    ASSERT_EQ(skaters.size(), 2);
    CPlayer* great = skaters.at(0);
    CPlayer* plain = skaters.at(1);
    // The small world's other players are gone: it holds no great skater of its own.
    for (CPlayer* p : qAsConst(g_PlayerList))
        if (p && p != great && p != plain)
            p->retired = true;
    great->Ability = plain->Ability = 5.0;
    const auto monthsLoss = [&](const QDate& day) {
        for (CPlayer* p : skaters) {
            makeOld(p);
            p->DeclineBalances[2] = -3.0;  // the offence: no point is lowered this month at either bound
        }
        great->Ability = kGreatSkaterAgeingFrom + 0.5;  // below the great skaters' 8.5: he is not counted
        plain->Ability = kGreatSkaterAgeingFrom - 0.5;
        setDate(day);
        AdvanceWorldDate();
        return (-3.0 - great->DeclineBalances[2]) / (-3.0 - plain->DeclineBalances[2]);
    };
    ASSERT_EQ(countGreatSkaters(), 0);
    EXPECT_NEAR(monthsLoss(QDate(2020, 8, 31)), kGreatSkaterAgeingPaceLowest, 0.02) << "the eve of the pre-season";
    EXPECT_NEAR(monthsLoss(QDate(2020, 10, 31)), kGreatSkaterAgeingPaceLowest, 0.02);
    for (int n = 0; n < 2 * kOpeningGreatSkaters; ++n) {
        CPlayer* star = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 9, 24);
        star->Ability = 9.0;
    }
    ASSERT_GE(countGreatSkaters(), 2 * kOpeningGreatSkaters);
    EXPECT_NEAR(monthsLoss(QDate(2020, 11, 30)), kGreatSkaterAgeingPaceHighest, 0.04);
}

// The daily pass answers once a day whether any league has its eve; the answer must agree with each league's own
// eve on every day, and a player's development day must follow his own league's eve.
TEST_F(DevelopmentDay, TheDaysOwnEveTestAgreesWithEveryLeaguesEve)
{
    addEvent(kPreseasonStartEvent, world.league, QDate(2020, 9, 10));
    addEvent(kPreseasonStartEvent, second, QDate(2020, 9, 20));
    EXPECT_TRUE(mayBeAnEveToday(QDate(2020, 9, 3))) << "without the daily pass every day may be an eve";
    const PreseasonEveMemory memory;
    for (QDate day(2020, 8, 25); day <= QDate(2020, 9, 25); day = day.addDays(1)) {
        bool anyEve = false;
        for (const CLeague* league : qAsConst(g_LeagueList))
            anyEve = anyEve || preseasonEveDate(league, day) == day;
        EXPECT_EQ(mayBeAnEveToday(day), anyEve) << qPrintable(day.toString(Qt::ISODate));
        EXPECT_EQ(mayBeAnEveToday(day), anyEve) << "asked twice on " << qPrintable(day.toString(Qt::ISODate));
    }
    EXPECT_FALSE(mayBeAnEveToday(QDate()));
    // A start added for a later day is seen once that day's eve comes.
    addEvent(kPreseasonStartEvent, background, QDate(2020, 10, 5));
    EXPECT_TRUE(mayBeAnEveToday(QDate(2020, 10, 4)));
    EXPECT_FALSE(mayBeAnEveToday(QDate(2020, 10, 5)));
}

TEST_F(DevelopmentDay, APlayersDevelopmentDayIsHisOwnLeaguesEveBetweenMonthEnds)
{
    addEvent(kPreseasonStartEvent, world.league, QDate(2020, 9, 10));
    addEvent(kPreseasonStartEvent, second, QDate(2020, 9, 20));
    CPlayer* first = playersOf(club).first();
    CTeam* other = world.teams.at(4);
    ASSERT_EQ(other->GetLeagueId(), second->m_iId);
    CPlayer* later = playersOf(other).first();
    // The development day clears this flag; each day starts with it set.
    const auto runDay = [&](const QDate& day) {
        setDate(day);
        first->Training.LastFlags[0] = later->Training.LastFlags[0] = true;
        AdvanceWorldDate();
        return std::make_pair(!first->Training.LastFlags[0], !later->Training.LastFlags[0]);
    };
    struct Case {
        QDate day;
        bool firstDevelops;
        bool laterDevelops;
    };
    const Case cases[] = {
        {QDate(2020, 9, 2), false, false},  {QDate(2020, 9, 8), false, false},
        {QDate(2020, 9, 9), true, false},   {QDate(2020, 9, 10), false, false},
        {QDate(2020, 9, 18), false, false}, {QDate(2020, 9, 19), false, true},
        {QDate(2020, 9, 21), false, false}, {QDate(2020, 10, 31), true, true},
    };
    for (const Case& c : cases) {
        const auto developed = runDay(c.day);
        EXPECT_EQ(developed.first, c.firstDevelops) << qPrintable(c.day.toString(Qt::ISODate));
        EXPECT_EQ(developed.second, c.laterDevelops) << qPrintable(c.day.toString(Qt::ISODate));
    }
}

TEST_F(DevelopmentDay, SeptemberEndSoonAfterTheEveIsNoAgeingDay)
{
    addEvent(kPreseasonStartEvent, world.league, QDate(2020, 9, 20));
    EXPECT_FALSE(isAgeingDay(world.league, QDate(2020, 9, 30)));
    EXPECT_TRUE(isAgeingDay(second, QDate(2020, 9, 30))) << "without the event the eve is 31 August";
    EXPECT_TRUE(isAgeingDay(world.league, QDate(2020, 9, 19)));
    EXPECT_FALSE(isAgeingDay(world.league, QDate(2020, 10, 30)));
    EXPECT_TRUE(isAgeingDay(world.league, QDate(2020, 10, 31)));
}

TEST_F(DevelopmentDay, ASeasonOfMonthEndsRaisesTheYoungAndLowersTheOldAndNoAttributeFallsBelowOne)
{
    setDate(QDate(2020, 7, 1));
    QList<CPlayer*> young, old;
    for (CPlayer* p : qAsConst(g_PlayerList)) {
        if (!p || p->IsSlotFree())
            continue;
        if (young.size() < 12 && p->GetTeamId() >= 0) {
            p->birthDate = QDate(2001, 3, 1);
            p->PeakAgeMonths = p->PhysicalPeakAgeMonths = p->MentalPeakAgeMonths = 27 * 12;
            p->OffensivePotential = p->DefensivePotential = p->GoaliePotential = 900;
            for (int i = 0; i < 5; ++i)
                p->GrowthRates[i] = 3.0;
            young.append(p);
        } else if (old.size() < 12 && p->GetTeamId() >= 0) {
            p->birthDate = QDate(1985, 3, 1);
            p->Aging = 8;
            p->PeakAgeMonths = p->PhysicalPeakAgeMonths = p->MentalPeakAgeMonths = 27 * 12;
            old.append(p);
        }
    }
    auto total = [](const QList<CPlayer*>& players) {
        return std::accumulate(players.begin(), players.end(), 0,
                               [](int sum, const CPlayer* p) { return sum + attributeSum(*p); });
    };
    const int youngBefore = total(young);
    const int oldBefore = total(old);
    advanceThrough(QDate(2021, 6, 29));
    EXPECT_GT(total(young), youngBefore);
    EXPECT_LT(total(old), oldBefore);
    for (const CPlayer* p : qAsConst(g_PlayerList)) {
        if (!p || p->IsSlotFree())
            continue;
        for (uint16_t v : {p->Acceleration, p->Agility, p->Speed, p->Stamina, p->Passing, p->Checking,
                           p->Determination, p->Reflexes})
            EXPECT_GE(v, 1);
    }
}

// ---- Month-end reset and the dated steps.

TEST_F(DevelopmentDay, MonthEndResetsComputerTrainingGrowsTheYoungAndTrainsPositionsOutsidePlayedLeagues)
{
    setDate(QDate(2020, 11, 30));
    CPlayer* own = playersOf(club).first();
    CPlayer* computers = playersOf(world.teams.at(1)).first();
    manager->aiTraining = false;
    own->Training.FirstFlags[2] = true;
    computers->Training.FirstFlags[2] = true;
    QList<CPlayer*> young;
    for (CPlayer* p : qAsConst(g_PlayerList))
        if (p && !p->IsSlotFree() && young.size() < 40) {
            p->birthDate = QDate(2005, 1, 1);
            p->height = 66;
            young.append(p);
        }
    AdvanceWorldDate();
    EXPECT_TRUE(own->Training.FirstFlags[2]) << "the human manager's programme stays";
    EXPECT_FALSE(computers->Training.FirstFlags[2]) << "the computer sets it again";
    const int grown = int(std::count_if(young.begin(), young.end(), [](const CPlayer* p) { return p->height > 66; }));
    EXPECT_GT(grown, 0);
    EXPECT_LT(grown, young.size());

    // 5 December: players of the league that is not played train their positions; the others do not.
    QHash<const CPlayer*, QVector<uint16_t>> ratings;
    for (CPlayer* p : qAsConst(g_PlayerList))
        if (p && !p->IsSlotFree()) {
            p->Coachability = 100;  // every draw trains
            ratings.insert(p, p->PositionRatings);
        }
    advanceThrough(QDate(2020, 12, 5));
    int trained = 0;
    for (auto it = ratings.begin(); it != ratings.end(); ++it) {
        const CTeam* team = CTeam::get(it.key()->GetTeamId());
        const bool changed = it.key()->PositionRatings != it.value();
        if (team && team->GetLeagueId() == background->m_iId)
            trained += changed;
        else
            EXPECT_FALSE(changed) << it.key()->GetFullName().toStdString();
    }
    EXPECT_GT(trained, 0);
}

TEST_F(DevelopmentDay, TheFirstOfJuneFreesCollegePlayersOfEighteenToTwentyOne)
{
    setDate(QDate(2021, 6, 1));
    struct Case {
        int age;
        uint16_t status;
        bool freed;
    } cases[] = {{17, JUNIOR_STATUS_COLLEGE, false}, {18, JUNIOR_STATUS_COLLEGE, true},
                 {21, JUNIOR_STATUS_COLLEGE, true},  {22, JUNIOR_STATUS_COLLEGE, false},
                 {19, JUNIOR_STATUS_MAJOR_JUNIOR, false}};
    QList<CPlayer*> players;
    for (const Case& c : cases) {
        CPlayer* p = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 5, 20);
        p->birthDate = QDate(2021 - c.age, 1, 1);
        p->JuniorStatus = c.status;
        p->JuniorTeamLeague = 2;
        players.append(p);
    }
    AdvanceWorldDate();
    for (int i = 0; i < players.size(); ++i)
        EXPECT_EQ(players.at(i)->JuniorTeamLeague, cases[i].freed ? -1 : 2) << cases[i].age;
}

TEST_F(DevelopmentDay, StaffHearOfExpiringContractsOnlyOnThe25thAndThe20thDayBefore)
{
    world.league->m_FreeAgencyDate = QDate(2021, 1, 30);
    manager->contractYears = 1;
    CPersonal* coach = addStaff(JOB_HEAD_COACH, club);
    coach->contractYears = 1;
    CPersonal* owner = addStaff(JOB_TEAM_OWNER, club);
    owner->contractYears = 1;
    setDate(QDate(2021, 1, 1));
    QMap<QDate, int> lettersOn;
    while (g_WorldState->current_date < QDate(2021, 1, 20)) {
        const QDate today = g_WorldState->current_date;
        const int before = m_db->m_lMessages.size();
        AdvanceWorldDate();
        int count = 0;
        for (int i = before; i < m_db->m_lMessages.size(); ++i) {
            // The answer codes of the manager's extension offer and of a staff member's request.
            const int32_t action = m_db->m_lMessages.at(i)->action;
            count += action == -10 || action == -9;
        }
        if (count)
            lettersOn.insert(today, count);
    }
    EXPECT_EQ(lettersOn.keys(), (QList<QDate>{QDate(2021, 1, 5), QDate(2021, 1, 10)}));
}

// ---- The daily pass.

TEST_F(DevelopmentDay, TheDailyPassForgetsOldOffersAsksForInjuryListReturnsAndNamesTheReadyPlayer)
{
    setDate(QDate(2020, 10, 10));
    CPlayer* fee = playersOf(world.teams.at(1)).first();
    fee->askingFee = 500000;
    fee->askingFeeDate = QDate(2020, 9, 9);
    CPlayer* recent = playersOf(world.teams.at(1)).at(1);
    recent->askingFee = 500000;
    recent->askingFeeDate = QDate(2020, 9, 20);
    // A healed player on a computer club's injury list with a day of his minimum stay left.
    CTeam* computer = world.teams.at(2);
    CPlayer* healed = playersOf(computer).first();
    healed->RosterStatus = 1;
    healed->InjuryId = -1;
    healed->InjuredReserveDaysLeft = 2;
    // The same at the human club.
    CPlayer* ready = playersOf(club).first();
    ready->RosterStatus = 1;
    ready->InjuryId = -1;
    ready->InjuredReserveDaysLeft = 1;
    computer->returningPlayersFlag = false;

    AdvanceWorldDate();
    EXPECT_EQ(fee->askingFee, 0) << "30 days after the last bid";
    EXPECT_EQ(recent->askingFee, 500000);
    EXPECT_EQ(healed->InjuredReserveDaysLeft, 1);
    EXPECT_FALSE(computer->returningPlayersFlag) << "the minimum stay runs";
    EXPECT_EQ(ready->InjuredReserveDaysLeft, 0);
    EXPECT_EQ(club->returnedPlayerToReport, ready->id);

    // The next day the computer club's player may come back: its roster routine takes him.
    healed->InjuredReserveDaysLeft = 1;
    computer->returningPlayersFlag = false;
    CPlayer* injured = playersOf(computer).at(1);
    injured->RosterStatus = 1;
    injured->InjuredReserveDaysLeft = 0;
    injured->InjuryId = 0;
    injured->InjuryDaysLeft = 40;
    g_WorldState->current_date = QDate(2020, 10, 11);
    DayContext day;
    day.today = g_WorldState->current_date;
    day.human = findHumanSide();
    dayPlayerPass(day);
    EXPECT_TRUE(computer->returningPlayersFlag);
}

// An absence or a concern that runs out in the daily pass leaves his list as a new empty one, holding no block of
// its own: every later day's pass reads the list's size, and from a block of its own that is a read from memory.
TEST_F(DevelopmentDay, AnAbsenceOrAConcernThatRunsOutLeavesNoBlockOfItsOwn)
{
    setDate(QDate(2020, 10, 10));
    CPlayer* unfit = playersOf(club).at(1);
    AbsenceEntry absence;
    absence.Kind = ABSENCE_UNFIT;
    absence.Count = 1;
    unfit->Absences = {absence};
    CPlayer* unhappy = playersOf(club).at(2);
    unhappy->HappinessModifiers = {3, 1};  // too little ice time, for one more day
    unhappy->HappinessModifierCount = 1;
    CPlayer* staying = playersOf(club).at(3);
    absence.Count = 5;
    staying->Absences = {absence};

    AdvanceWorldDate();
    EXPECT_TRUE(unfit->Absences.isEmpty());
    EXPECT_EQ(walk_prefetch::blockOf(unfit->Absences), walk_prefetch::blockOf(QList<AbsenceEntry>()));
    EXPECT_FALSE(unhappy->HasHappinessModifier(3));
    EXPECT_EQ(unhappy->HappinessModifiers.capacity(), 0);
    ASSERT_EQ(staying->Absences.size(), 1) << "an absence with days left stays";
    EXPECT_EQ(staying->Absences.first().Count, 4);
}

// ---- Retirements.

TEST_F(DevelopmentDay, OnTheFirstOfJanuaryOnlyUnattachedCandidatesDrawTheirRetirement)
{
    setDate(QDate(2021, 1, 1));
    struct Case {
        int age;
        uint16_t aging;
        int potentials;  // offensive and defensive each
        bool attached;
        bool retires;  // certain either way: the draw (1-101) is below 104, or no draw at all
    } cases[] = {
        {75, 1, 600, false, true},    // too old for his "Aging": a candidate, 75 - 1 + 30 = 104
        {25, 10, 600, true, false},   // attached: never on 1 January
        {25, 10, 450, false, false},  // young with high potentials and healthy: no candidate at 25 - 10 + 30
        {73, 1, 300, false, true},    // low potentials and old: 102
    };
    QList<CPlayer*> players;
    for (const Case& c : cases) {
        CPlayer* p = world.addFictionalPlayer(c.attached ? club : nullptr, 0, POSITION_CENTRE, 5, 30);
        p->birthDate = QDate(2021 - c.age, 1, 1).addDays(-5);
        p->Aging = c.aging;
        p->OffensivePotential = p->DefensivePotential = c.potentials;
        p->InjuryId = -1;
        players.append(p);
    }
    AdvanceWorldDate();
    for (int i = 0; i < players.size(); ++i)
        EXPECT_EQ(players.at(i)->retired, cases[i].retires) << i;

    // A world on its own (mode 1) has no 1 January draw.
    g_WorldState->game_mode = 1;
    CPlayer* p = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 5, 30);
    p->birthDate = QDate(1940, 1, 1);
    p->Aging = 1;
    setDate(QDate(2022, 1, 1));
    AdvanceWorldDate();
    EXPECT_FALSE(p->retired);
    g_WorldState->game_mode = 0;
}

TEST_F(DevelopmentDay, OnThirtiethJuneThePointsDecideWhoDrawsAndTheRetiredAreArchived)
{
    // Every club's rating levels as a bar that a rating test can be made to pass or fail.
    for (CLeague* league : g_LeagueList)
        for (int group = 0; group < 5; ++group) {
            league->SetRatingLevel(group, 0, 2000);
            league->SetRatingLevel(group, 1, 2000);
        }
    setDate(QDate(2021, 6, 30));
    struct Case {
        int age;
        uint16_t aging;
        bool attached;  // without a contract: no season left
        bool retires;   // certain either way: no draw, or a draw (1-101) below 102 or more
    } cases[] = {
        {45, 15, false, true},   // unattached 1, 40+ 1, 45+ 1: r < 45 + 60
        {31, 15, false, false},  // below the limit of 15 + 17
        {50, 15, true, true},    // 40+ and 45+: r < 50 + 60
        {35, 15, true, false},   // past the limit, but only the rating point
    };
    QList<CPlayer*> players;
    for (const Case& c : cases) {
        CPlayer* p = world.addFictionalPlayer(c.attached ? club : nullptr, 0, POSITION_CENTRE, 5, 30);
        p->birthDate = QDate(2021 - c.age, 1, 1);
        p->Aging = c.aging;
        p->InjuryId = -1;
        p->RosterStatus = 0;
        players.append(p);
    }
    // A player who has played in a played league is kept in the retired list.
    auto* line = new SkaterSeasonLine;
    line->year = 2020;
    line->teamId = uint16_t(club->id);
    line->leagueId = uint16_t(world.league->m_iId);
    players.first()->SkaterSeasonLines.append(line);
    const int archivedBefore = g_RetiredPlayerList.size();
    const int32_t firstId = players.first()->id;
    AdvanceWorldDate();
    for (int i = 0; i < players.size(); ++i)
        EXPECT_EQ(players.at(i)->retired, cases[i].retires) << i;
    EXPECT_TRUE(players.at(0)->InRetiredList) << "archived on the day";
    EXPECT_TRUE(g_PlayerList.at(firstId)->IsSlotFree()) << "his place holds a free record";
    EXPECT_EQ(g_RetiredPlayerList.size(), archivedBefore + 1);
    EXPECT_TRUE(players.at(2)->IsSlotFree()) << "a player of no played league leaves no record";
}

// The day's retirements leave the clubs' stored and draft lists once the day's pass is over, the players who stay
// keeping their order there.
TEST_F(DevelopmentDay, TheDaysRetiredLeaveTheClubsStoredAndDraftListsAndTheOthersKeepTheirOrder)
{
    for (const QDate& date : {QDate(2021, 1, 1), QDate(2021, 6, 30)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        setDate(date);
        // Free agents: one far too old for his "Aging" (retires on either day: 104 and more), one young with high
        // potentials (no draw on 1 January, below the limit on 30 June).
        const auto add = [&](int age, uint16_t aging) {
            CPlayer* p = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 5, 30);
            p->birthDate = QDate(date.year() - age, 1, 1).addDays(-5);
            p->Aging = aging;
            p->OffensivePotential = p->DefensivePotential = 450;
            p->InjuryId = -1;
            p->RosterStatus = 0;
            return p;
        };
        CPlayer* stays = add(25, 10);
        CPlayer* goes = add(75, 1);
        CPlayer* staysToo = add(24, 10);
        CPlayer* goesToo = add(76, 1);
        const QList<CPlayer*> held{stays, goes, staysToo, goesToo};
        QList<CTeam*> clubs;
        for (CTeam* team : qAsConst(g_TeamList))
            if (team && clubs.size() < 2)
                clubs.append(team);
        ASSERT_EQ(clubs.size(), 2);
        for (CTeam* team : clubs)
            for (QList<CPlayer*>* list : {&team->storedPlayerList1, &team->storedPlayerList2, &team->storedPlayerList3,
                                          &team->storedPlayerList4, &team->draftList})
                *list = held;
        AdvanceWorldDate();
        EXPECT_TRUE(goes->retired);
        EXPECT_TRUE(goesToo->retired);
        EXPECT_FALSE(stays->retired);
        EXPECT_FALSE(staysToo->retired);
        const QList<CPlayer*> left{stays, staysToo};
        for (CTeam* team : clubs)
            for (const QList<CPlayer*>* list : {&team->storedPlayerList1, &team->storedPlayerList2,
                                                &team->storedPlayerList3, &team->storedPlayerList4, &team->draftList})
                EXPECT_EQ(*list, left) << "club " << team->id;
        for (CTeam* team : clubs)
            for (QList<CPlayer*>* list : {&team->storedPlayerList1, &team->storedPlayerList2, &team->storedPlayerList3,
                                          &team->storedPlayerList4, &team->draftList})
                list->clear();
    }
}

TEST_F(DevelopmentDay, AHistoricalGameWithImportedDevelopmentDrawsNoRetirement)
{
    g_WorldState->game_mode = 2;
    settings.hist_development = 0;
    setDate(QDate(2021, 6, 30));
    CPlayer* p = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 5, 30);
    p->birthDate = QDate(1960, 1, 1);
    p->Aging = 1;
    AdvanceWorldDate();
    EXPECT_FALSE(p->retired);
    g_WorldState->game_mode = 0;
}

// ---- Faces and letters.

TEST_F(DevelopmentDay, OverAYearSomeFacesGreyAndPhotofitFacesNeverChange)
{
    setDate(QDate(2020, 9, 1));
    QList<CPlayer*> faces;
    CPlayer* photofit = nullptr;
    for (CPlayer* p : qAsConst(g_PlayerList)) {
        if (!p || p->IsSlotFree() || faces.size() >= 60)
            continue;
        p->SetFace(new FaceData(p->id, 0));
        p->face->hairColour = 1;
        p->face->grayAge = 20;
        p->birthDate = QDate(1980, 5, 5);
        if (!photofit) {
            photofit = p;
            p->face->fromPhotofit = true;
        }
        faces.append(p);
    }
    // A year of person upkeep alone: each day draws once per face.
    DayContext day;
    for (int i = 0; i < 365; ++i)
        dayPersonUpkeep(day);
    const int grey = int(std::count_if(faces.begin(), faces.end(), [](const CPlayer* p) { return p->face->hairColour == 5; }));
    EXPECT_GT(grey, 0);
    EXPECT_EQ(photofit->face->hairColour, 1);
}

// The face ageing the day runs for every staff member and player: a face's state, for comparing two runs.
struct FaceState {
    int32_t hair;
    int32_t beard;
    int16_t style;
    bool operator==(const FaceState& o) const { return hair == o.hair && beard == o.beard && style == o.style; }
};

TEST_F(DevelopmentDay, TheFaceAgeingOfTheHoldersGivesTheDrawsOfAWalkOverEveryStaffMemberAndPlayer)
{
    setDate(QDate(2020, 9, 1));
    // Faces given out of list order: players from the back, staff members between them, one retired for good.
    QList<CPerson*> holders;
    QList<CPlayer*> players;
    for (CPlayer* p : qAsConst(g_PlayerList))
        if (p && !p->IsSlotFree())
            players.append(p);
    ASSERT_GE(players.size(), 30);
    CPersonal* retiredMan = addStaff(JOB_HEAD_COACH, nullptr);
    retiredMan->staffRetired = true;
    for (int i = 0; i < 30; ++i) {
        CPerson* person = players.at(players.size() - 1 - i * (players.size() / 30));
        if (i % 5 == 0)
            person = i == 10 ? static_cast<CPerson*>(retiredMan) : static_cast<CPerson*>(addStaff(JOB_SCOUT, club));
        person->SetFace(new FaceData(person->id, 0));
        person->face->hairColour = 2;
        person->face->grayAge = 20;
        person->birthDate = QDate(1970, 5, 5);
        holders.append(person);
    }
    // A retired player's face is not the day's to age.
    CPlayer* retiredPlayer = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 5, 30);
    g_PlayerList[retiredPlayer->id] = nullptr;
    retiredPlayer->id = g_RetiredPlayerList.size();
    g_RetiredPlayerList.append(retiredPlayer);
    retiredPlayer->SetFace(new FaceData(retiredPlayer->id, 0));
    retiredPlayer->face->hairColour = 2;
    retiredPlayer->face->grayAge = 20;
    retiredPlayer->birthDate = QDate(1970, 5, 5);
    const auto states = [&holders] {
        QList<FaceState> out;
        for (const CPerson* person : holders)
            out.append({person->face->hairColour, person->face->beardColour, person->face->beardStyle});
        return out;
    };
    const QList<FaceState> before = states();
    const RandomGenerator start = ActiveRandom::current();

    // The walk over both lists, as a reference.
    for (int day = 0; day < 730; ++day) {
        for (CPersonal* person : qAsConst(g_PersonalList))
            if (person)
                person->AgeFace();
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player)
                player->AgeFace();
    }
    const QList<FaceState> walked = states();
    const uint32_t walkedNext = g_Random.randInt();
    EXPECT_NE(walked, before);

    // The day's phase, from the same faces and draws.
    for (int i = 0; i < holders.size(); ++i) {
        holders.at(i)->face->hairColour = before.at(i).hair;
        holders.at(i)->face->beardColour = before.at(i).beard;
        holders.at(i)->face->beardStyle = before.at(i).style;
    }
    ActiveRandom::current() = start;
    DayContext day;
    for (int i = 0; i < 730; ++i)
        dayPersonUpkeep(day);
    EXPECT_EQ(states(), walked);
    EXPECT_EQ(g_Random.randInt(), walkedNext);
    EXPECT_EQ(retiredPlayer->face->hairColour, 2);

    // A face set on the record itself, which the index does not know of, is aged too: the lists are read whole.
    CPlayer* unindexed = players.at(1);
    ASSERT_EQ(unindexed->face, nullptr);
    unindexed->face = new FaceData(unindexed->id, 0);
    unindexed->face->hairColour = 2;
    unindexed->face->grayAge = 20;
    unindexed->birthDate = QDate(1970, 5, 5);
    for (int i = 0; i < 730 && unindexed->face->hairColour != 5; ++i)
        dayPersonUpkeep(day);
    EXPECT_EQ(unindexed->face->hairColour, 5);
}

TEST_F(DevelopmentDay, TheDayAgesTheFacesOfStaffAndPlayersAndAFaceLetGoLeavesTheIndex)
{
    setDate(QDate(2020, 9, 1));
    QList<CPerson*> holders;
    QList<CPerson*> staff;
    for (CPlayer* p : qAsConst(g_PlayerList)) {
        if (!p || p->IsSlotFree() || holders.size() >= 40)
            continue;
        holders.append(p);
        staff.append(addStaff(JOB_SCOUT, club));
        holders.append(staff.last());
    }
    for (CPerson* person : holders) {
        person->SetFace(new FaceData(person->id, 0));
        person->face->hairColour = 2;
        person->face->grayAge = 20;
        person->birthDate = QDate(1970, 5, 5);
    }
    // Let go, he leaves the index: the others are still aged by the day itself.
    const int indexed = face_holders::count();
    EXPECT_GE(indexed, holders.size());
    holders.takeLast()->SetFace(nullptr);
    EXPECT_EQ(face_holders::count(), indexed - 1);
    for (int i = 0; i < 60; ++i)
        AdvanceWorldDate();
    const auto greyed = [&holders, &staff](bool ofStaff) {
        return std::count_if(holders.begin(), holders.end(), [&staff, ofStaff](const CPerson* p) {
            return staff.contains(const_cast<CPerson*>(p)) == ofStaff && p->face->hairColour == 5;
        });
    };
    EXPECT_GT(greyed(true), 0);
    EXPECT_GT(greyed(false), 0);
}

TEST_F(DevelopmentDay, TheAdjustmentReportComesOnTheSecondAndAClearedPlayerIsNamedOnce)
{
    setDate(QDate(2020, 11, 1));
    CPlayer* newcomer = playersOf(club).first();
    holdConcern(newcomer, 33);
    CPlayer* cleared = playersOf(club).at(1);
    club->storedPlayerList4.append(cleared);
    AdvanceWorldDate();  // the 1st
    EXPECT_TRUE(letters(QStringLiteral("Coach Reports on New Players")).isEmpty());
    AdvanceWorldDate();  // the 2nd
    EXPECT_EQ(letters(QStringLiteral("Coach Reports on New Players")).size(), 1);
    // The cleared player stays on the list the release dialog reads, and is named once.
    for (int i = 0; i < 3; ++i)
        AdvanceWorldDate();
    EXPECT_EQ(letters(QStringLiteral("Players cleared Unconditional Waivers")).size(), 1);
}

}  // namespace

namespace {

TEST_F(DevelopmentDay, AHistoricalGameDevelopsItsUnattachedPlayersAtTheMonthEnd)
{
    g_WorldState->game_mode = 2;
    settings.hist_development = 1;
    setDate(QDate(2020, 11, 30));
    CPlayer* free = plainSkater(world, nullptr);
    free->GrowthRates[1] = 1.0;
    AdvanceWorldDate();
    EXPECT_NEAR(free->DevelopmentPoints[1], 1.78, 1e-9) << "without club in a historical game: x 1.78";
    g_WorldState->game_mode = 0;
}

TEST_F(DevelopmentDay, GrowthCodesOutsideThePlayersTableAreLeftOutOfTheReport)
{
    CPlayer* goalie = world.addFictionalPlayer(club, 0, POSITION_GOALIE, 5, 24);
    goalie->MonthlyAttributeGains = {5, 5, 21, 99, 17};
    EXPECT_EQ(goalie->GetMonthlyGrowthText(), QStringLiteral("Stamina + 2, Reflexes + 1"));
    CPlayer* skater = plainSkater(world, club);
    skater->MonthlyAttributeGains = {0, 22, 0, 28};
    EXPECT_EQ(skater->GetMonthlyGrowthText(), QStringLiteral("Acceleration + 2, Faceoffs + 1"));
}

}  // namespace

namespace {

// A college player whose rights a club of the second league has held since its draft two seasons ago: on
// 15 August the daily pass releases them; a day earlier it does not.
TEST_F(DevelopmentDay, DraftRightsOfACollegePlayerLapseOn15August)
{
    auto* draft = new Draft;
    draft->m_iId = g_DraftList.size();
    g_DraftList.append(draft);
    second->m_iDraftIndex = draft->m_iId;
    background->m_iLeagueType = LEAGUE_COLLEGE;
    background->m_sAbbreviation = QStringLiteral("CCHA");
    CTeam* college = world.teams.last();
    ASSERT_EQ(college->GetLeagueId(), background->m_iId);
    CPlayer* p = playersOf(college).first();
    CTeam* holder = world.teams.at(4);
    p->SetLeagueRightsTeam(second->m_iId, holder->id);
    p->AddDraftHistoryRow();
    p->SetDraftRecordValue(p->DraftHistoryCount - 1, 0, draft->m_iId);
    p->SetDraftRecordValue(p->DraftHistoryCount - 1, 1, 2018);
    g_WorldState->current_year = 2020;
    setDate(QDate(2021, 8, 14));
    AdvanceWorldDate();
    EXPECT_EQ(p->GetLeagueRightsTeam(second->m_iId), holder->id);
    AdvanceWorldDate();  // 15 August
    EXPECT_EQ(p->GetLeagueRightsTeam(second->m_iId), int32_t(RIGHTS_RELEASED));
    g_DraftList.removeOne(draft);
    delete draft;
    second->m_iDraftIndex = -1;
}

}  // namespace
