// Tests of the player's career curve, growth rates, attribute growth and decline, height, weight and positions.
#include "foundation/trace_log.h"
#include "database/database.h"
#include "news/message.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/game_settings.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_template.h"

#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

QDate g_todayPlayerDevelopment(2017, 8, 15);
uint16_t g_mode = 0;
QDate todayPlayerDevelopment() { return g_todayPlayerDevelopment; }
uint16_t gameMode() { return g_mode; }

// Skater attribute indexes of the development routines.
constexpr int kAgility = 1;
constexpr int kStamina = 4;
constexpr int kFighting = 6;
constexpr int kAggression = 7;
constexpr int kTemperament = 13;
constexpr int kPassing = 16;
constexpr int kShootingAccuracy = 18;
constexpr int kShotBlocking = 25;
// Goalie indexes.
constexpr int kGoalieAggression = 0;
constexpr int kGoalieStamina = 5;
constexpr int kLowShots = 15;

void setAll(CPlayer& p, uint16_t v)
{
    for (uint16_t* a : {&p.Screening, &p.GettingOpen, &p.Passing, &p.Puckhandling, &p.ShootingAccuracy,
                        &p.ShootingRange, &p.OffensiveRead, &p.Checking, &p.Faceoffs, &p.Hitting, &p.Positioning,
                        &p.ShotBlocking, &p.Stickchecking, &p.DefensiveRead, &p.GPositioning, &p.GPassing,
                        &p.GPokecheck, &p.Blocker, &p.Glove, &p.Rebound, &p.Recovery, &p.GPuckhandling, &p.LowShots,
                        &p.GSkating, &p.Reflexes, &p.Acceleration, &p.Agility, &p.Balance, &p.Speed, &p.Stamina,
                        &p.Strength, &p.Fighting, &p.Aggression, &p.Determination, &p.Teamplayer, &p.Leadership,
                        &p.Professionalism, &p.Bravery, &p.Temperament, &p.GoalieStamina, &p.MentalToughness})
        *a = v;
}

uint16_t* offensive(CPlayer& p, int i)
{
    uint16_t* group[7] = {&p.Screening, &p.GettingOpen, &p.Passing, &p.Puckhandling, &p.ShootingAccuracy,
                          &p.ShootingRange, &p.OffensiveRead};
    return group[i];
}

int offensiveSum(CPlayer& p)
{
    int s = 0;
    for (int i = 0; i < 7; ++i)
        s += *offensive(p, i);
    return s;
}

int defensiveSum(const CPlayer& p)
{
    return p.Checking + p.Faceoffs + p.Hitting + p.Positioning + p.ShotBlocking + p.Stickchecking + p.DefensiveRead;
}

int goalieSum(const CPlayer& p)
{
    return p.GPositioning + p.GPassing + p.GPokecheck + p.Blocker + p.Glove + p.Rebound + p.Recovery +
           p.GPuckhandling + p.LowShots + p.GSkating + p.Reflexes;
}

int physicalSum(const CPlayer& p)
{
    return p.Acceleration + p.Agility + p.Balance + p.Speed + p.Stamina + p.Strength + p.Fighting;
}

// The n-th roll(N) the program-wide generator gives after seedPlayerDevelopment s, read from a generator of its own.
std::vector<double> drawsAfter(uint32_t s, int n)
{
    RandomGenerator copy;
    copy.seed(s);
    copy.reload();
    std::vector<double> u;
    for (int i = 0; i < n; ++i)
        u.push_back(copy.rand());
    return u;
}

int rollOf(double u, int n)
{
    return 1 + int(std::floor(n * u));
}

void seedPlayerDevelopment(uint32_t s)
{
    g_Random.seed(s);
    g_Random.reload();
}

// The first seedPlayerDevelopment from `from` on whose first draw gives a roll(n) that the test wants.
template <typename Pred>
uint32_t seedWhereFirstRoll(int n, Pred wanted, uint32_t from = 1)
{
    for (uint32_t s = from;; ++s) {
        if (wanted(rollOf(drawsAfter(s, 1)[0], n)))
            return s;
    }
}

class PlayerDevelopment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_todayPlayerDevelopment = QDate(2017, 8, 15);
        g_mode = 0;
        g_PersonWorldServices.currentDate = &todayPlayerDevelopment;
        g_PersonWorldServices.gameMode = &gameMode;
        g_GameSettings = &m_settings;
        for (const char* name : {"TecOffPla Centre", "EnfPhy Winger", "PhyTwo Defenceman", "Goaltender", "Empty"}) {
            auto* t = new PlayerTemplate;
            t->name = QString::fromLatin1(name);
            for (int n = 1; n <= PlayerTemplate::kValueCount; ++n)
                t->SetValue(n, QLatin1String(name) == QLatin1String("Empty") ? 0 : 10);
            g_PlayerTemplateList.append(t);
        }
        seedPlayerDevelopment(20170815);
    }

    void TearDown() override
    {
        qDeleteAll(g_PlayerTemplateList);
        g_PlayerTemplateList.clear();
        g_HumanManagerList.clear();
        g_GameSettings = nullptr;
        g_PersonWorldServices.currentDate = nullptr;
        g_PersonWorldServices.gameMode = nullptr;
        g_trace_mode = false;
    }

    // A skater of the given age on todayPlayerDevelopment's date, all attributes 10, 6 ft and 180 lb.
    std::unique_ptr<CPlayer> skater(int age, int position = POSITION_CENTRE, int templateIndex = 0)
    {
        auto p = std::make_unique<CPlayer>();
        p->birthDate = g_todayPlayerDevelopment.addYears(-age);
        p->Position = position;
        p->TemplateIndex = templateIndex;
        p->SetPositionRating(position, 0, 20);
        setAll(*p, 10);
        p->Ambition = 10;
        p->Aging = 10;
        p->Consistency = 10;
        p->Coachability = 10;
        p->height = 72;
        p->weight = 180;
        return p;
    }

    std::unique_ptr<CPlayer> goalie(int age)
    {
        return skater(age, POSITION_GOALIE, 3);
    }

    GameSettings m_settings;
};

// ---- Career curve ----

struct PeakCase {
    int position;
    int32_t off, def, goa;
    int expected;  // from a peak of 300 months
};

TEST_F(PlayerDevelopment, PotentialMovesThePeakEarlierByTheBands)
{
    // Worked by hand: c = peak - d(P), b = peak - f(S, P), the peak becomes min(c, b).
    const PeakCase cases[] = {
        {POSITION_CENTRE, 500, 400, 0, 288},       // P 500: d 12; S 900: b 300
        {POSITION_CENTRE, 620, 500, 0, 280},       // P 620: d 20
        {POSITION_CENTRE, 720, 700, 0, 244},       // P 720: d 36 -> 264; S 1420: b 300 - (51 + 5)
        {POSITION_CENTRE, 780, 520, 0, 243},       // P 780: d 52 + 5; S 1300: b 300 - 43
        {POSITION_CENTRE, 820, 700, 0, 227},       // P 820: d 54 + 10 -> 236; S 1520: b 300 - (63 + 10)
        {POSITION_LEFT_DEFENCE, 600, 700, 0, 264}, // P = max(600, 700 - 40) = 660: d 26 -> 274; S 1300: b 264
        {POSITION_GOALIE, 800, 750, 750, 233},     // P = goalie 750: d 37 -> 263; S of off + def 1550: b 300 - 67
        {POSITION_CENTRE, 1000, 1000, 0, 214},     // P 1000: d 76 -> 224; S 2000: b 300 - (76 + 10)
    };
    const uint32_t s = seedWhereFirstRoll(100, [](int r) { return r <= 85; });
    for (const PeakCase& c : cases) {
        auto p = skater(20, c.position);
        p->OffensivePotential = c.off;
        p->DefensivePotential = c.def;
        p->GoaliePotential = c.goa;
        p->PeakAgeMonths = 300;
        seedPlayerDevelopment(s);
        p->AdjustPeakForPotential();
        EXPECT_EQ(p->PeakAgeMonths, c.expected) << c.off << "/" << c.def << "/" << c.goa;
    }
}

TEST_F(PlayerDevelopment, PeakStaysOnARollAbove85)
{
    auto p = skater(20);
    p->OffensivePotential = 900;
    p->DefensivePotential = 900;
    p->PeakAgeMonths = 300;
    seedPlayerDevelopment(seedWhereFirstRoll(100, [](int r) { return r > 85; }));
    p->AdjustPeakForPotential();
    EXPECT_EQ(p->PeakAgeMonths, 300);
}

TEST_F(PlayerDevelopment, CareerCurveOfAForwardFollowsTheDrawsInOrder)
{
    // Forward aged 20 (240 months), all composites 500, potentials 700/600/0, Ambition and Aging 10,
    // new world: no move for potential. The draws in order: roll(80) skill peak, roll(80) physical peak,
    // roll(24) mental peak, five factors, four roll(72), the surprise roll and maybe its second.
    auto p = skater(20);
    p->OffensivePotential = 700;
    p->DefensivePotential = 600;
    p->PotentialSurprise = 0;
    p->Milestones.DeclineStartAges[2] = 25;
    const uint32_t s = 4242;
    const std::vector<double> u = drawsAfter(s, 14);
    seedPlayerDevelopment(s);
    p->InitCareerCurve(true);

    const int peak = 12 * 24 + 2 * 20 - rollOf(u[0], 80);
    EXPECT_EQ(p->PeakAgeMonths, peak);
    EXPECT_EQ(p->PhysicalPeakAgeMonths, 12 * 23 - 40 + rollOf(u[1], 80));
    EXPECT_EQ(p->MentalPeakAgeMonths, 12 * 24 + 24 + rollOf(u[2], 24));
    const int m = p->GetAgeInMonths();
    ASSERT_EQ(m, 240);
    // Mental: lead 2 x 500 - 500 - 500 = 0, room 210.
    EXPECT_DOUBLE_EQ(p->BaseGrowthRates[0],
                     std::max(0.75, 210.0 / std::max(12, p->MentalPeakAgeMonths - m) * (0.8 + 0.25 * u[3])));
    EXPECT_DOUBLE_EQ(p->BaseGrowthRates[1], 325.0 / std::max(12, p->PhysicalPeakAgeMonths - m) * (0.8 + 0.25 * u[4]));
    EXPECT_DOUBLE_EQ(p->BaseGrowthRates[2], 200.0 / std::max(12, peak - m) * (0.8 + 0.25 * u[5]));
    EXPECT_DOUBLE_EQ(p->BaseGrowthRates[3], 100.0 / std::max(12, peak - m) * (0.8 + 0.25 * u[6]));
    EXPECT_DOUBLE_EQ(p->BaseGrowthRates[4], 0.0);
    // Season rates of a skater below 23.
    EXPECT_DOUBLE_EQ(p->GrowthRates[0], p->BaseGrowthRates[0] * 0.85);
    EXPECT_DOUBLE_EQ(p->GrowthRates[1], p->BaseGrowthRates[1]);
    EXPECT_DOUBLE_EQ(p->GrowthRates[2], p->BaseGrowthRates[2]);
    EXPECT_DOUBLE_EQ(p->GrowthRates[3], p->BaseGrowthRates[3]);

    std::vector<int> steps = {rollOf(u[8], 72), rollOf(u[9], 72), rollOf(u[10], 72), rollOf(u[11], 72)};
    std::sort(steps.begin(), steps.end());
    int prime = uint16_t(peak - steps[1] - steps[2]);
    prime = std::min(std::max(prime, 192), 216 + 12 * (700 / 90));
    EXPECT_EQ(p->PrimeAgeMonths, prime);

    const double first = 1 + 100 * u[12];
    const int surprise = first <= 10 ? (1 + 100 * u[13] <= 50 ? 1 : 2) : 0;
    EXPECT_EQ(p->PotentialSurprise, surprise);
    EXPECT_EQ(p->Milestones.DeclineStartAges[2], 0);  // cleared

    // The generator moved exactly as far as the draws above.
    const int used = first <= 10 ? 14 : 13;
    RandomGenerator copy;
    copy.seed(s);
    copy.reload();
    for (int i = 0; i < used; ++i)
        copy.randInt();
    EXPECT_EQ(g_Random.randInt(), copy.randInt());
}

TEST_F(PlayerDevelopment, PeakAgesByPositionAndSettings)
{
    // With the same draws a goalie's skill peak is 21-40 % and a defenceman's 6-10 % later than a forward's.
    for (uint32_t s = 1; s <= 200; ++s) {
        auto forward = skater(25, POSITION_LEFT_WING);
        auto defence = skater(25, POSITION_RIGHT_DEFENCE);
        auto keeper = goalie(25);
        seedPlayerDevelopment(s);
        forward->InitCareerCurve(true);
        seedPlayerDevelopment(s);
        defence->InitCareerCurve(true);
        seedPlayerDevelopment(s);
        keeper->InitCareerCurve(true);
        const double f = forward->PeakAgeMonths;
        EXPECT_GE(keeper->PeakAgeMonths, std::round(f * 1.21));
        EXPECT_LE(keeper->PeakAgeMonths, std::round(f * 1.41));
        EXPECT_GE(defence->PeakAgeMonths, std::round(f * 1.06));
        EXPECT_LE(defence->PeakAgeMonths, std::round(f * 1.11));
        // 12 x 24 + 2 x 20 - roll(80), the roll reaching 81 only on a draw of exactly 1.
        EXPECT_GE(forward->PeakAgeMonths, 288 + 40 - 81);
        EXPECT_LE(forward->PeakAgeMonths, 288 + 40 - 1);
        EXPECT_GE(forward->PhysicalPeakAgeMonths, 276 - 40 + 1);
        EXPECT_LE(forward->PhysicalPeakAgeMonths, 276 - 40 + 81);
        EXPECT_GE(forward->MentalPeakAgeMonths, 288 + 24 + 1);
        EXPECT_LE(forward->MentalPeakAgeMonths, 288 + 24 + 25);
        // The prime lies between 192 and the cap of his potential.
        EXPECT_GE(forward->PrimeAgeMonths, 192);
        EXPECT_LE(forward->PrimeAgeMonths, 216);
    }
    m_settings.player_peak_age = 30;
    m_settings.physical_peak_age = 28;
    auto p = skater(25);
    p->InitCareerCurve(true);
    EXPECT_GE(p->PeakAgeMonths, 360 + 40 - 81);
    EXPECT_GE(p->PhysicalPeakAgeMonths, 336 - 40 + 1);
    EXPECT_GE(p->MentalPeakAgeMonths, 360 + 24 + 1);
}

TEST_F(PlayerDevelopment, PrimeIsCappedByPotentialAndANegativeDifferenceEndsAtTheCap)
{
    auto p = skater(25);
    p->OffensivePotential = 900;  // cap 216 + 12 x 10 = 336
    p->InitCareerCurve(true);
    EXPECT_LE(p->PrimeAgeMonths, 336);
    EXPECT_GE(p->PrimeAgeMonths, 192);

    // A peak below the two middle steps wraps as 16 bits and ends at the cap.
    m_settings.player_peak_age = 0;
    auto young = skater(25);
    young->Ambition = 1;
    young->Aging = 1;
    young->OffensivePotential = 450;  // cap 216 + 12 x 5 = 276
    young->InitCareerCurve(true);
    EXPECT_EQ(young->PeakAgeMonths, 0);
    EXPECT_EQ(young->PrimeAgeMonths, 276);
}

TEST_F(PlayerDevelopment, RatesWithoutRoomToGrowAndPastThePeak)
{
    // Potentials at or below the composites: no skill growth, still 0.75 of mental growth.
    auto p = skater(35);
    setAll(*p, 20);
    p->OffensivePotential = 900;
    p->DefensivePotential = 1000;
    p->GoaliePotential = 0;
    p->InitCareerCurve(true);
    EXPECT_EQ(p->BaseGrowthRates[2], 0.0);
    EXPECT_EQ(p->BaseGrowthRates[3], 0.0);
    EXPECT_EQ(p->BaseGrowthRates[4], 0.0);
    EXPECT_GE(p->BaseGrowthRates[0], 0.75);
    // Past every peak the room is spread over 12 months: 325 / 12 x F at most for the physical rate.
    EXPECT_LE(p->BaseGrowthRates[1], 325.0 / 12 * 1.05);
    EXPECT_TRUE(std::isfinite(p->BaseGrowthRates[1]));
    // Season rates from 28 on: physical and offensive at half.
    EXPECT_DOUBLE_EQ(p->GrowthRates[1], p->BaseGrowthRates[1] * 0.5);

    // Past the skill peak with room to grow: the offensive room over 12 months.
    auto q = skater(35);
    q->OffensivePotential = 620;
    const uint32_t s = 77;
    const std::vector<double> u = drawsAfter(s, 9);
    seedPlayerDevelopment(s);
    q->InitCareerCurve(true);
    EXPECT_DOUBLE_EQ(q->BaseGrowthRates[2], 120.0 / 12 * (0.8 + 0.25 * u[5]));
    EXPECT_DOUBLE_EQ(q->GrowthRates[2], q->BaseGrowthRates[2] * 0.5);
}

TEST_F(PlayerDevelopment, SurpriseIsOnlyRolledBelow27AndNeverCleared)
{
    int surprises = 0;
    for (uint32_t s = 1; s <= 400; ++s) {
        auto older = skater(27);
        older->PotentialSurprise = 2;
        seedPlayerDevelopment(s);
        older->InitCareerCurve(false);
        EXPECT_EQ(older->PotentialSurprise, 2);

        auto young = skater(18);
        young->PotentialSurprise = 0;
        seedPlayerDevelopment(s);
        young->InitCareerCurve(false);
        surprises += young->PotentialSurprise != 0;
    }
    // A chance of 10 in 100.
    EXPECT_GT(surprises, 20);
    EXPECT_LT(surprises, 70);
}

TEST_F(PlayerDevelopment, HistoricalPeakComesFromThePeakYear)
{
    g_mode = 2;
    auto p = skater(20, POSITION_GOALIE);
    p->HistPrimeYear = uint16_t(p->birthDate.year() + 27);
    p->InitCareerCurve(false);
    EXPECT_EQ(p->PeakAgeMonths, 12 * 27);  // no position scaling, no move for potential

    // A fictional player of a historical world has no peak year: he gets the standard curve.
    auto fictional = skater(20);
    fictional->InitCareerCurve(false);
    EXPECT_GE(fictional->PeakAgeMonths, 200);
    EXPECT_LE(fictional->PeakAgeMonths, 330);
}

TEST_F(PlayerDevelopment, WeeklyDevelopmentRatesUpToThePeakAge)
{
    auto p = skater(17);  // born 15 Aug 2000: 2557 days, 365 weeks to his 24th birthday
    p->OffensivePotential = 700;
    p->DefensivePotential = 600;
    p->GoaliePotential = 0;
    p->SetDevelopmentRates();
    EXPECT_DOUBLE_EQ(p->DevelopmentRates[0], 200 * 140.0 / 1000 / 365);
    EXPECT_DOUBLE_EQ(p->DevelopmentRates[1], 100 * 140.0 / 1000 / 365);
    EXPECT_DOUBLE_EQ(p->DevelopmentRates[2], -500 * 220.0 / 1000 / 365);  // may be negative

    for (int age : {24, 30}) {
        auto old = skater(age);
        old->DevelopmentRates[0] = 9.0;
        old->OffensivePotential = 900;
        old->SetDevelopmentRates();
        EXPECT_EQ(old->DevelopmentRates[0], 9.0) << age;
    }
}

TEST_F(PlayerDevelopment, SeasonRatesMoveTogetherWithinTheConsistencyBand)
{
    struct Band {
        uint16_t consistency;
        double bound;
    };
    for (const Band& band : {Band{20, 0.01}, Band{10, 0.26}, Band{1, 0.485}}) {
        double widest = 0.0;
        for (uint32_t s = 1; s <= 300; ++s) {
            auto p = skater(25);
            p->Consistency = band.consistency;
            const double base[5] = {1.0, 2.0, 3.0, 4.0, 5.0};
            std::copy(std::begin(base), std::end(base), p->BaseGrowthRates);
            seedPlayerDevelopment(s);
            p->RedrawGrowthRates();
            const double factor = p->GrowthRates[0];
            for (int i = 0; i < 5; ++i)
                EXPECT_DOUBLE_EQ(p->GrowthRates[i], base[i] * factor);
            EXPECT_LE(std::abs(factor - 1.0), band.bound + 1e-12);
            widest = std::max(widest, std::abs(factor - 1.0));
        }
        EXPECT_GT(widest, band.bound * 0.9) << band.consistency;
    }
}

// ---- Growth and decline steps ----

TEST_F(PlayerDevelopment, AttributeAt20GrowsAboutOnceInTen)
{
    int grown = 0;
    for (int i = 0; i < 2000; ++i) {
        auto p = skater(20);
        p->Passing = 20;
        p->ImproveAttribute(kPassing);
        grown += p->Passing == 21;
        EXPECT_EQ(p->MonthlyAttributeGains.size(), p->Passing == 21 ? 1 : 0);
    }
    EXPECT_GT(grown, 140);
    EXPECT_LT(grown, 260);

    auto p = skater(20);
    p->ImproveAttribute(kPassing);
    EXPECT_EQ(p->Passing, 11);
    ASSERT_EQ(p->MonthlyAttributeGains.size(), 1);
    EXPECT_EQ(p->MonthlyAttributeGains[0], kPassing);
}

TEST_F(PlayerDevelopment, GoalieStaminaGainsTwoPointsUntilProneness)
{
    auto g = goalie(22);
    g->GoalieStamina = 10;
    g->ImproveAttribute(kGoalieStamina);
    EXPECT_EQ(g->GoalieStamina, 12);
    ASSERT_EQ(g->MonthlyAttributeGains.size(), 1);
    EXPECT_EQ(g->MonthlyAttributeGains[0], kGoalieStamina);

    // From 15 on a roll(12) below his proneness stops it at one point, which is not recorded.
    auto prone = goalie(22);
    prone->GoalieStamina = 14;
    prone->InjuryProneness = 14;  // roll(12) is at most 13
    prone->ImproveAttribute(kGoalieStamina);
    EXPECT_EQ(prone->GoalieStamina, 15);
    EXPECT_TRUE(prone->MonthlyAttributeGains.isEmpty());

    auto sturdy = goalie(22);
    sturdy->GoalieStamina = 16;
    sturdy->InjuryProneness = 1;  // roll(12) is never below 1
    sturdy->ImproveAttribute(kGoalieStamina);
    EXPECT_EQ(sturdy->GoalieStamina, 18);
}

TEST_F(PlayerDevelopment, GrowthLimitsOfSingleAttributes)
{
    // Fighting below the template's cap always grows ("Tec": 9); an enforcer at his cap 18 about 3 in 10.
    auto tec = skater(20, POSITION_CENTRE, 0);
    tec->Fighting = 8;
    tec->ImproveAttribute(kFighting);
    EXPECT_EQ(tec->Fighting, 9);
    int enforcerGains = 0;
    int otherGains = 0;
    for (int i = 0; i < 1000; ++i) {
        auto enf = skater(20, POSITION_LEFT_WING, 1);
        enf->Fighting = 18;
        enf->ImproveAttribute(kFighting);
        enforcerGains += enf->Fighting == 19;
        auto other = skater(20, POSITION_LEFT_WING, 0);
        other->Fighting = 9;
        other->ImproveAttribute(kFighting);
        otherGains += other->Fighting == 10;
    }
    EXPECT_GT(enforcerGains, 230);
    EXPECT_LT(enforcerGains, 370);
    EXPECT_GT(otherGains, 140);  // roll(75) <= 15: one in five
    EXPECT_LT(otherGains, 260);

    // Aggression of a technical player above 7 grows one in ten; an enforcer's always.
    int limited = 0;
    for (int i = 0; i < 1000; ++i) {
        auto p = skater(20, POSITION_CENTRE, 0);
        p->Aggression = 8;
        p->ImproveAttribute(kAggression);
        limited += p->Aggression == 9;
    }
    EXPECT_GT(limited, 60);
    EXPECT_LT(limited, 140);
    auto enf = skater(20, POSITION_CENTRE, 1);  // "EnfPhy": free below 13
    enf->Aggression = 12;
    enf->ImproveAttribute(kAggression);
    EXPECT_EQ(enf->Aggression, 13);
    int physicalAt13 = 0;
    for (int i = 0; i < 1000; ++i) {
        auto p = skater(20, POSITION_LEFT_DEFENCE, 2);  // "PhyTwo" from 13 on: limited
        p->Aggression = 13;
        p->ImproveAttribute(kAggression);
        physicalAt13 += p->Aggression == 14;
    }
    EXPECT_GT(physicalAt13, 60);
    EXPECT_LT(physicalAt13, 140);

    // Temperament below 20 - Aggression always grows.
    auto calm = skater(20);
    calm->Aggression = 5;
    calm->Temperament = 14;
    calm->ImproveAttribute(kTemperament);
    EXPECT_EQ(calm->Temperament, 15);

    // A defenceman's shot blocking is free; a forward's from 10 on grows about 16 in 100.
    auto d = skater(20, POSITION_LEFT_DEFENCE, 2);
    d->ShotBlocking = 12;
    d->ImproveAttribute(kShotBlocking);
    EXPECT_EQ(d->ShotBlocking, 13);
    int forwardBlocks = 0;
    for (int i = 0; i < 1000; ++i) {
        auto f = skater(20);
        f->ShotBlocking = 12;
        f->ImproveAttribute(kShotBlocking);
        forwardBlocks += f->ShotBlocking == 13;
    }
    EXPECT_GT(forwardBlocks, 110);
    EXPECT_LT(forwardBlocks, 220);

    // A goalie's aggression grows one in ten.
    int goalieAggression = 0;
    for (int i = 0; i < 1000; ++i) {
        auto g = goalie(20);
        g->ImproveAttribute(kGoalieAggression);
        goalieAggression += g->Aggression == 11;
    }
    EXPECT_GT(goalieAggression, 60);
    EXPECT_LT(goalieAggression, 140);
}

TEST_F(PlayerDevelopment, StaminaGrowthAddsWeight)
{
    auto p = skater(20);
    p->weight = 150;  // BMI 20.3: steps of 3; Stamina + Strength 21 > 9 x 2
    p->ImproveAttribute(kStamina);
    EXPECT_EQ(p->Stamina, 11);
    EXPECT_GE(p->weight, 150 + 9);
    EXPECT_LE(p->weight, 150 + 24);
}

TEST_F(PlayerDevelopment, OutOfRangeIndexesChangeNothingAndDrawNothing)
{
    auto p = skater(20);
    auto g = goalie(20);
    RandomGenerator copy;
    copy.seed(20170815);
    copy.reload();
    for (int index : {-1, 28, 1000}) {
        p->ImproveAttribute(index);
        EXPECT_EQ(p->DecreaseAttribute(index), QString());
    }
    for (int index : {-1, 18}) {
        g->ImproveAttribute(index);
        EXPECT_EQ(g->DecreaseAttribute(index), QString());
    }
    EXPECT_TRUE(p->MonthlyAttributeGains.isEmpty());
    EXPECT_EQ(g_Random.randInt(), copy.randInt());
}

TEST_F(PlayerDevelopment, DecreaseTextsAndFloors)
{
    struct Case {
        bool goalie;
        int index;
        QString text;
    };
    const Case cases[] = {
        {false, kAgility, QStringLiteral("Agility - 1")},
        {false, kShootingAccuracy, QStringLiteral("Accuracy - 1")},
        {false, 15, QStringLiteral("Getting Open - 1")},
        {false, kShotBlocking, QStringLiteral("Shot Blocking - 1")},
        {true, kGoalieStamina, QStringLiteral("Stamina - 1")},
        {true, 6, QStringLiteral("Mental Toughness - 1")},
        {true, 7, QStringLiteral("Positioning - 1")},
        {true, kLowShots, QStringLiteral("Low Shots - 1")},
        {true, 17, QStringLiteral("Reflexes - 1")},
    };
    for (const Case& c : cases) {
        auto p = c.goalie ? goalie(30) : skater(30);
        EXPECT_EQ(p->DecreaseAttribute(c.index), c.text);
    }

    auto p = skater(30);
    p->Passing = 1;
    EXPECT_EQ(p->DecreaseAttribute(kPassing), QString());
    EXPECT_EQ(p->Passing, 1);
    p->ShootingAccuracy = 10;
    p->DecreaseAttribute(kShootingAccuracy);
    EXPECT_EQ(p->ShootingAccuracy, 9);

    // Temperament of 14 or more always drops; Aggression only on roll(10) = 1.
    p->Temperament = 14;
    EXPECT_EQ(p->DecreaseAttribute(kTemperament), QStringLiteral("Temperament - 1"));
    int aggressionDrops = 0;
    for (int i = 0; i < 1000; ++i) {
        auto q = skater(30);
        aggressionDrops += !q->DecreaseAttribute(kAggression).isEmpty();
    }
    EXPECT_GT(aggressionDrops, 60);
    EXPECT_LT(aggressionDrops, 140);
}

TEST_F(PlayerDevelopment, LosingAgilityMayAddWeight)
{
    int heavier = 0;
    for (int i = 0; i < 200; ++i) {
        auto p = skater(30);
        p->weight = 150;  // BMI 20.3: three pounds on rand() < 0.6
        p->DecreaseAttribute(kAgility);
        EXPECT_EQ(p->Agility, 9);
        EXPECT_TRUE(p->weight == 150 || p->weight == 153);
        heavier += p->weight == 153;
    }
    EXPECT_GT(heavier, 90);
    EXPECT_LT(heavier, 150);
}

// ---- Weight and height ----

TEST_F(PlayerDevelopment, WeightGainByBodyMass)
{
    struct Case {
        uint16_t weight;
        uint16_t stamina;
        bool strength;
        int low, high;
    };
    const Case cases[] = {
        {250, 20, true, 0, 0},     // BMI 33.9 above 29: nothing
        {150, 20, true, 9, 24},    // BMI 20.3: s 3; S 40 > 9 x 2: floor(3 x (3 + 5u))
        {200, 20, true, 3, 8},     // BMI 27.1: s 1; S 40 > 18: floor(3 + 5u)
        {200, 2, true, 1, 1},      // S 4; 200 > 2.6 x 72: one step
        {180, 2, true, 1, 4},      // S 4; 180 <= 187.2: floor(1 + 3u)
        {180, 20, false, 0, 1},    // BMI 24.4: one pound on rand() < 0.6
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 50; ++i) {
            auto p = skater(25);
            p->weight = c.weight;
            p->Stamina = c.stamina;
            p->Strength = c.stamina;
            p->GainWeight(true, c.strength);
            EXPECT_GE(p->weight - c.weight, c.low) << c.weight << " " << c.stamina;
            EXPECT_LE(p->weight - c.weight, c.high) << c.weight << " " << c.stamina;
        }
    }
    // A goalie counts his goalie stamina and pokecheck.
    auto g = goalie(25);
    g->weight = 200;
    g->Stamina = 1;
    g->Strength = 1;
    g->GainWeight(false, true);
    EXPECT_GE(g->weight, 203);

    // Historical games and an unknown height leave the weight alone.
    auto noHeight = skater(25);
    noHeight->height = 0;
    noHeight->GainWeight(true, true);
    EXPECT_EQ(noHeight->weight, 180);
    g_mode = 2;
    auto hist = skater(25);
    hist->GainWeight(true, true);
    EXPECT_EQ(hist->weight, 180);
}

TEST_F(PlayerDevelopment, GrowingTallerByHeightAndAge)
{
    auto countGrowth = [&](int height, int age, int trials) {
        int grown = 0;
        for (int i = 0; i < trials; ++i) {
            auto p = skater(age);
            p->height = uint16_t(height);
            p->GrowTaller();
            EXPECT_LE(p->height, height + 1);
            grown += p->height == height + 1;
        }
        return grown;
    };
    const int tall14 = countGrowth(79, 14, 5000);  // 4 %
    EXPECT_GT(tall14, 140);
    EXPECT_LT(tall14, 260);
    const int short15 = countGrowth(55, 15, 1000);  // the row of 64 and below: 40 %
    EXPECT_GT(short15, 340);
    EXPECT_LT(short15, 460);
    EXPECT_EQ(countGrowth(84, 14, 500), 0);
    EXPECT_EQ(countGrowth(83, 16, 500), 0);
    EXPECT_EQ(countGrowth(81, 20, 500), 0);
    EXPECT_EQ(countGrowth(66, 21, 500), 0);
    EXPECT_EQ(countGrowth(66, 13, 500), 0);
    g_mode = 2;
    EXPECT_EQ(countGrowth(60, 14, 500), 0);
}

// ---- Positions ----

TEST_F(PlayerDevelopment, TrainingRaisesTheBestUnmasteredPosition)
{
    auto p = skater(22, POSITION_LEFT_WING);
    p->Coachability = 101;  // every roll(100) is below
    p->SetPositionRating(POSITION_CENTRE, 0, 15);
    p->SetPositionRating(POSITION_RIGHT_WING, 0, 19);
    p->TrainPositions();
    EXPECT_EQ(p->GetPositionRating(POSITION_LEFT_WING, 0), 19);
    EXPECT_EQ(p->GetPositionRating(POSITION_RIGHT_WING, 0), 20);
    EXPECT_EQ(p->GetPositionRating(POSITION_CENTRE, 0), 15);
    EXPECT_EQ(p->Position, POSITION_RIGHT_WING);
    p->TrainPositions();
    EXPECT_EQ(p->GetPositionRating(POSITION_LEFT_WING, 0), 20);  // back to 20, the first of the equals
    EXPECT_EQ(p->GetPositionRating(POSITION_RIGHT_WING, 0), 19);
    EXPECT_EQ(p->Position, POSITION_LEFT_WING);

    auto never = skater(22);
    never->Coachability = 0;
    for (int i = 0; i < 500; ++i)
        never->TrainPositions();
    EXPECT_EQ(never->GetPositionRating(POSITION_LEFT_DEFENCE, 0), 0);
    EXPECT_EQ(never->Position, POSITION_CENTRE);

    // A goalie stays a goalie.
    auto g = goalie(22);
    g->Coachability = 101;
    g->SetPositionRating(POSITION_LEFT_WING, 0, 19);
    g->TrainPositions();
    EXPECT_EQ(g->GetPositionRating(POSITION_LEFT_WING, 0), 19);
    EXPECT_EQ(g->GetPositionRating(POSITION_GOALIE, 0), 20);
    EXPECT_EQ(g->Position, POSITION_GOALIE);
}

TEST_F(PlayerDevelopment, LearningAPlayedPosition)
{
    // Coachability 0: a chance of 5 (4 rolls of 100), a forward on defence 2 (1 roll).
    int learned = 0;
    int onDefence = 0;
    for (int i = 0; i < 5000; ++i) {
        auto p = skater(22);
        p->Coachability = 0;
        p->LearnPosition(POSITION_RIGHT_WING);
        learned += p->GetPositionRating(POSITION_RIGHT_WING, 0) == 1;
        p->LearnPosition(POSITION_LEFT_DEFENCE);
        onDefence += p->GetPositionRating(POSITION_LEFT_DEFENCE, 0) == 1;
    }
    EXPECT_GT(learned, 130);
    EXPECT_LT(learned, 270);
    EXPECT_GT(onDefence, 20);
    EXPECT_LT(onDefence, 85);

    // Mastering: the played position becomes 20 and the natural one drops to 19.
    auto p = skater(22, POSITION_CENTRE);
    p->Coachability = 400;
    p->SetPositionRating(POSITION_LEFT_WING, 0, 19);
    p->LearnPosition(POSITION_LEFT_WING);
    EXPECT_EQ(p->GetPositionRating(POSITION_LEFT_WING, 0), 20);
    EXPECT_EQ(p->GetPositionRating(POSITION_CENTRE, 0), 19);
    EXPECT_EQ(p->Position, POSITION_LEFT_WING);
    p->LearnPosition(POSITION_LEFT_WING);  // already 20
    EXPECT_EQ(p->GetPositionRating(POSITION_LEFT_WING, 0), 20);
    p->LearnPosition(POSITION_GOALIE);
    p->LearnPosition(6);
    EXPECT_EQ(p->GetPositionRating(POSITION_GOALIE, 0), 0);
}

TEST_F(PlayerDevelopment, PositionNewsGoesToTheManagerOfTheOrganisation)
{
    DATABASE db(QStringLiteral("Positions.lg"));
    DATABASE* previous = g_DATABASE;
    g_DATABASE = &db;
    CPersonal manager;
    manager.humanManager = true;
    manager.teamId = 7;
    manager.id = g_PersonalList.size();
    g_HumanManagerList.append(&manager);
    g_PersonalList.append(&manager);
    auto p = skater(22);
    p->Coachability = 400;
    p->FranchiseId = 7;
    p->LearnPosition(POSITION_LEFT_WING);
    ASSERT_EQ(db.m_lMessages.size(), 1);
    EXPECT_EQ(db.m_lMessages.first()->recipientId, manager.id);
    ASSERT_EQ(db.m_lMessageLinks.size(), 1);
    EXPECT_EQ(db.m_lMessageLinks.first()->personId, manager.id);
    p->FranchiseId = 8;
    p->LearnPosition(POSITION_LEFT_WING);
    EXPECT_EQ(db.m_lMessages.size(), 1);
    g_PersonalList.removeOne(&manager);
    g_DATABASE = previous;
}

// ---- Monthly decline ----

TEST_F(PlayerDevelopment, SkillDeclineOnePointPerBalanceThreshold)
{
    // Aging 10: b = 1.5 whatever the roll. Offence loses 1.65 a month and defence 1.5 against -50/7: one
    // point each every fifth month. A goalie loses 1.5 against -50/11: one point every fourth month.
    auto p = skater(32);
    p->PeakAgeMonths = 300;
    const int off = offensiveSum(*p);
    const int def = defensiveSum(*p);
    QStringList lost;
    for (int month = 1; month <= 60; ++month) {
        const QString text = p->DeclineSkills(true);
        if (!text.isEmpty())
            lost.append(text.split(QStringLiteral(", ")));
        if (month == 4) {
            EXPECT_EQ(offensiveSum(*p), off);
        }
    }
    EXPECT_EQ(offensiveSum(*p), off - 12);
    EXPECT_EQ(defensiveSum(*p), def - 12);
    EXPECT_EQ(lost.size(), 24);
    for (const QString& t : lost)
        EXPECT_TRUE(t.endsWith(QStringLiteral(" - 1"))) << t.toStdString();
    EXPECT_EQ(p->Milestones.DeclineStartAges[0], 32);
    EXPECT_EQ(p->Milestones.DeclineStartAges[1], 32);
    EXPECT_EQ(p->Milestones.DeclineStartAges[2], 32);

    auto g = goalie(32);
    g->PeakAgeMonths = 400;  // later than his age: no start age yet
    const int gs = goalieSum(*g);
    for (int month = 1; month <= 60; ++month)
        EXPECT_EQ(g->DeclineSkills(false), QString());
    EXPECT_EQ(goalieSum(*g), gs - 15);
    EXPECT_EQ(g->Milestones.DeclineStartAges[2], 0);
}

// The pace scales each month's loss: at twice the pace offence loses 3.3 and defence 3.0 a month against -50/7, a
// point each every third month; at half the pace 0.825 and 0.75, a point every ninth and every tenth month. The
// physical loss of 2.62-2.68 a month, doubled, lowers a point every other month.
TEST_F(PlayerDevelopment, TheDeclinesPaceScalesTheMonthsLoss)
{
    const auto lossesOverFiveYears = [this](double pace) {
        auto p = skater(32);
        p->PeakAgeMonths = 300;
        const int off = offensiveSum(*p), def = defensiveSum(*p), phy = physicalSum(*p);
        for (int month = 1; month <= 60; ++month) {
            p->DeclineSkills(false, pace);
            p->DeclinePhysical(false, pace);
        }
        return std::array<int, 3>{off - offensiveSum(*p), def - defensiveSum(*p), phy - physicalSum(*p)};
    };
    EXPECT_EQ(lossesOverFiveYears(1.0), (std::array<int, 3>{12, 12, 20}));
    EXPECT_EQ(lossesOverFiveYears(2.0), (std::array<int, 3>{20, 20, 30}));
    EXPECT_EQ(lossesOverFiveYears(0.5), (std::array<int, 3>{6, 6, 10}));
}

TEST_F(PlayerDevelopment, PhysicalAndMentalDecline)
{
    // Physical: 35/12 x (1 - 0.092 x (r/100 + 0.9)) with proneness 8 is 2.62-2.68: a point every third month.
    auto p = skater(33);
    p->PhysicalPeakAgeMonths = 276;
    p->MentalPeakAgeMonths = 420;
    const int phy = physicalSum(*p);
    for (int month = 1; month <= 60; ++month)
        p->DeclinePhysical(false);
    EXPECT_EQ(physicalSum(*p), phy - 20);
    EXPECT_EQ(p->Milestones.DeclineStartAges[3], 33);

    // Mental: 1.68-2.0 a month: a point every fourth or fifth month; Aggression drops only on roll(10) = 1.
    const int men = p->Determination + p->Teamplayer + p->Leadership + p->Professionalism + p->Bravery +
                    p->Temperament + p->Aggression;
    int points = 0;
    for (int month = 1; month <= 60; ++month)
        points += !p->DeclineMental(true).isEmpty();
    const int menAfter = p->Determination + p->Teamplayer + p->Leadership + p->Professionalism + p->Bravery +
                         p->Temperament + p->Aggression;
    EXPECT_EQ(men - menAfter, points);
    EXPECT_GE(points, 5);
    EXPECT_LE(points, 15);
    EXPECT_EQ(p->Milestones.DeclineStartAges[4], 0);  // 396 months < 420

    // A goalie's physical decline does nothing: his first seven indexes are mental.
    auto g = goalie(33);
    g->DeclineBalances[1] = -7.0;
    EXPECT_EQ(g->DeclinePhysical(true), QString());
    EXPECT_EQ(g->DeclineBalances[1], -7.0);
}

TEST_F(PlayerDevelopment, DeclineFavoursTheStrongestAttributesUnlessTheTemplateIsEmpty)
{
    auto lossesOfTheTopAttribute = [&](int templateIndex) {
        int top = 0;
        for (int i = 0; i < 700; ++i) {
            auto p = skater(33, POSITION_CENTRE, templateIndex);
            for (int a = 0; a < 7; ++a)
                *offensive(*p, a) = 2;
            p->Screening = 20;
            p->DeclineBalances[2] = -7.0;  // this month's amount crosses the threshold
            p->DeclineSkills(false);
            top += p->Screening == 19;
        }
        return top;
    };
    // With the template's composite far above any template value, each weight is 2 x value: 40 of 64.
    const int weighted = lossesOfTheTopAttribute(0);
    EXPECT_GT(weighted, 380);
    EXPECT_LT(weighted, 500);
    // A template whose group is all 0: every attribute weighs 1.
    const int uniform = lossesOfTheTopAttribute(4);
    EXPECT_GT(uniform, 60);
    EXPECT_LT(uniform, 145);
}

TEST_F(PlayerDevelopment, AttributesNeverDeclineBelowOne)
{
    auto p = skater(38);
    setAll(*p, 2);
    for (int month = 0; month < 240; ++month) {
        p->DeclineSkills(false);
        p->DeclinePhysical(false);
        p->DeclineMental(false);
    }
    EXPECT_EQ(offensiveSum(*p), 7);
    EXPECT_EQ(defensiveSum(*p), 7);
    EXPECT_EQ(physicalSum(*p), 7);
    for (uint16_t v : {p->Determination, p->Teamplayer, p->Leadership, p->Professionalism, p->Bravery})
        EXPECT_EQ(v, 1);
}

// ---- Careers over seasons ----

// One simulated month of a player the way the day advance treats him: height, growth points, decline
// after the peaks (the day advance's tests), and a game played at a second position.
void simulateMonth(CPlayer& p)
{
    const int age = p.GetAge();
    if (age <= 20)
        p.GrowTaller();
    const int months = age * 12;
    if (months < p.PeakAgeMonths) {
        for (int index : {kPassing, kShootingAccuracy, 21, 24, kStamina})
            p.ImproveAttribute(index);
    }
    if (months > 0.6 * p.PeakAgeMonths + 14 * p.Aging)
        p.DeclineSkills(false);
    if (0.95 * months > 0.6 * p.PhysicalPeakAgeMonths + 14 * p.Aging)
        p.DeclinePhysical(false);
    if (months > p.MentalPeakAgeMonths + 11.5 * p.Aging)
        p.DeclineMental(false);
    p.LearnPosition(POSITION_RIGHT_WING);
    p.MonthlyAttributeGains.clear();
}

struct CareerResult {
    std::vector<int> values;
    bool operator==(const CareerResult& o) const { return values == o.values; }
};

CareerResult runCareer(uint32_t s, int startAge, int years)
{
    g_todayPlayerDevelopment = QDate(2017, 8, 31);
    seedPlayerDevelopment(s);
    CPlayer p;
    p.birthDate = QDate(2017 - startAge, 3, 10);
    p.Position = POSITION_CENTRE;
    p.TemplateIndex = 0;
    p.SetPositionRating(POSITION_CENTRE, 0, 20);
    setAll(p, 8);
    p.Ambition = 12;
    p.Aging = 9;
    p.Consistency = 12;
    p.Coachability = 14;
    p.OffensivePotential = 750;
    p.DefensivePotential = 600;
    p.height = 68;
    p.weight = 150;
    p.InitCareerCurve(false);
    p.SetDevelopmentRates();
    for (int month = 0; month < years * 12; ++month) {
        g_todayPlayerDevelopment = g_todayPlayerDevelopment.addMonths(1);
        g_todayPlayerDevelopment = QDate(g_todayPlayerDevelopment.year(), g_todayPlayerDevelopment.month(), g_todayPlayerDevelopment.daysInMonth());
        if (g_todayPlayerDevelopment.month() == 6)
            p.RedrawGrowthRates();
        simulateMonth(p);
    }
    CareerResult r;
    r.values = {p.PeakAgeMonths, p.PhysicalPeakAgeMonths, p.MentalPeakAgeMonths, p.PrimeAgeMonths,
                p.height,        p.weight,                p.Position,            p.GetPositionRating(5, 0),
                offensiveSum(p), defensiveSum(p),         physicalSum(p),        int(p.GrowthRates[2] * 1e6)};
    return r;
}

TEST_F(PlayerDevelopment, YoungPlayerGrowsAndLearnsOverSeasons)
{
    const CareerResult r = runCareer(99, 15, 5);
    EXPECT_GT(r.values[4], 68);             // taller
    EXPECT_LE(r.values[4], 84);
    EXPECT_GT(r.values[5], 150);            // heavier
    EXPECT_GT(r.values[7], 0);              // right wing learned
    EXPECT_GT(r.values[8], 7 * 8);          // offence grew
    EXPECT_GT(r.values[9], 7 * 8);          // defence grew
}

TEST_F(PlayerDevelopment, VeteranDeclinesAfterThePrime)
{
    const CareerResult r = runCareer(5, 33, 4);
    EXPECT_LT(r.values[8], 7 * 8);
    EXPECT_LT(r.values[9], 7 * 8);
    EXPECT_LT(r.values[10], 7 * 8);
    EXPECT_EQ(r.values[4], 68);  // no longer growing
}

TEST_F(PlayerDevelopment, SameSeedSameCareer)
{
    const CareerResult a = runCareer(1234, 17, 6);
    const CareerResult b = runCareer(1234, 17, 6);
    EXPECT_TRUE(a == b);
    const CareerResult c = runCareer(1235, 17, 6);
    EXPECT_FALSE(a == c);
}

}  // namespace
