// Attributes of a player of the historical data for a season: fill, fit by career phase, caps and the Fighting rule.
#include "foundation/globals.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

constexpr uint16_t CPlayer::*kSkaterMental[7] = {&CPlayer::Aggression,   &CPlayer::Professionalism, &CPlayer::Bravery,
                                                 &CPlayer::Determination, &CPlayer::Leadership,      &CPlayer::Teamplayer,
                                                 &CPlayer::Temperament};
constexpr uint16_t CPlayer::*kPhysical[7] = {&CPlayer::Acceleration, &CPlayer::Agility, &CPlayer::Balance,
                                             &CPlayer::Fighting,     &CPlayer::Speed,   &CPlayer::Stamina,
                                             &CPlayer::Strength};
constexpr uint16_t CPlayer::*kOffensive[7] = {&CPlayer::GettingOpen,  &CPlayer::OffensiveRead, &CPlayer::Passing,
                                              &CPlayer::Puckhandling, &CPlayer::Screening,     &CPlayer::ShootingAccuracy,
                                              &CPlayer::ShootingRange};
constexpr uint16_t CPlayer::*kDefensive[7] = {&CPlayer::Checking, &CPlayer::DefensiveRead, &CPlayer::Faceoffs,
                                              &CPlayer::Hitting,  &CPlayer::Stickchecking, &CPlayer::Positioning,
                                              &CPlayer::ShotBlocking};
constexpr uint16_t CPlayer::*kGoalie[11] = {&CPlayer::Blocker,       &CPlayer::Glove,    &CPlayer::LowShots,
                                            &CPlayer::GPassing,      &CPlayer::GPokecheck, &CPlayer::GPositioning,
                                            &CPlayer::GPuckhandling, &CPlayer::Rebound,  &CPlayer::Recovery,
                                            &CPlayer::Reflexes,      &CPlayer::GSkating};

template <int N>
int sumOf(const CPlayer& p, uint16_t CPlayer::*const (&group)[N])
{
    int s = 0;
    for (auto f : group)
        s += p.*f;
    return s;
}

template <int N>
void setAllPlayerHistoricalTemplate(CPlayer& p, uint16_t CPlayer::*const (&group)[N], uint16_t v)
{
    for (auto f : group)
        p.*f = v;
}

class HistoricalTemplate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_state.current_year = 1985;
        m_saved = g_WorldState;
        g_WorldState = &m_state;
        // 0: every value 10; 1: "Tec" forward; 2: "Phy"; 3: every value 0; 4: "Bal"; 5: values 10, mental group 0.
        for (const char* name : {"Flat Winger", "TecOff Centre", "PhyTwo Defenceman", "Zero Winger", "BalTwo Winger",
                                 "Quiet Winger"}) {
            auto* t = new PlayerTemplate;
            t->name = QString::fromLatin1(name);
            const bool zero = QLatin1String(name) == QLatin1String("Zero Winger");
            for (int n = 1; n <= PlayerTemplate::kValueCount; ++n)
                t->SetValue(n, zero ? 0 : 10);
            if (QLatin1String(name) == QLatin1String("Quiet Winger"))
                for (int n : {7, 12, 13, 14, 15, 16, 27})
                    t->SetValue(n, 0);
            g_PlayerTemplateList.append(t);
        }
    }

    void TearDown() override
    {
        qDeleteAll(g_PlayerTemplateList);
        g_PlayerTemplateList.clear();
        g_WorldState = m_saved;
    }

    // A skater with every attribute 10 and a career 1975 - 1980 - 1984 - 1990 - 1994.
    std::unique_ptr<CPlayer> skater(int templateIndex = 0)
    {
        auto p = std::make_unique<CPlayer>();
        p->TemplateIndex = templateIndex;
        p->Position = POSITION_CENTRE;
        for (auto f : kSkaterMental)
            p.get()->*f = 10;
        setAllPlayerHistoricalTemplate(*p, kPhysical, 10);
        setAllPlayerHistoricalTemplate(*p, kOffensive, 10);
        setAllPlayerHistoricalTemplate(*p, kDefensive, 10);
        setAllPlayerHistoricalTemplate(*p, kGoalie, 10);
        p->HistDebutYear = 1975;
        p->HistBreakthroughYear = 1980;
        p->HistPrimeYear = 1984;
        p->HistDeclineYear = 1990;
        p->HistLateYear = 1994;
        p->Aging = 10;
        return p;
    }

    WorldState m_state;
    WorldState* m_saved = nullptr;
};

TEST_F(HistoricalTemplate, WithoutATemplateNothingChanges)
{
    for (int index : {-1, 99}) {
        auto p = skater(index);
        p->HistOffence = 800;
        p->Aging = 3;
        p->Adaptability = 0;
        p->ApplyHistoricalTemplate(true);
        EXPECT_EQ(p->Aging, 3) << index;
        EXPECT_EQ(p->Adaptability, 0) << index;
        EXPECT_EQ(sumOf(*p, kOffensive), 70) << index;
        EXPECT_EQ(p->OffensivePotential, 0) << index;
    }
}

// The offensive group's sum (from 70) for a level at his best of 700 by season and flag: the target level is
// the career phase's, its sum level / 50 x 7, the difference's fraction dropped.
TEST_F(HistoricalTemplate, OffensiveSumFollowsTheCareerPhase)
{
    struct Case {
        int season;
        bool current;
        int expectedSum;
    };
    const Case cases[] = {
        {1978, true, 78},   // before the breakthrough: 700 - 100 - 2 x 20 = 560 -> 78.4
        {1979, false, 84},  // next season's breakthrough, measured from 1979: 700 - 5 x 18.75 -> 84.875
        {1982, true, 92},   // breakthrough: 700 - 2 x 18.75 = 662.5 -> 92.75
        {1986, true, 98},   // prime: 700 -> 98
        {1983, false, 98},  // next season (1984) is the prime
        {1992, true, 84},   // decline: 700 - 8 x 12.5 = 600 -> 84
        {1994, true, 84},   // the late years at S = Y4: 700 - 100 = 600
        {1998, true, 70},   // 700 - 100 - 4 x 25 = 500 -> 70: no change
    };
    for (const Case& c : cases) {
        m_state.current_year = c.season;
        auto p = skater();
        p->HistOffence = 700;
        p->ApplyHistoricalTemplate(c.current);
        EXPECT_EQ(sumOf(*p, kOffensive), c.expectedSum) << c.season << " " << c.current;
        EXPECT_EQ(p->OffensivePotential, 700) << c.season;
    }
}

TEST_F(HistoricalTemplate, PrimeFitsEveryGroupAndWritesThePotentials)
{
    m_state.current_year = 1986;
    auto g = skater();
    g->Position = POSITION_GOALIE;
    g->HistGoalie = 600;
    g->HistDefence = 400;
    g->HistMental = 500;
    g->HistPhysical = 550;
    g->ApplyHistoricalTemplate(true);
    EXPECT_EQ(sumOf(*g, kGoalie), 132);  // 600 / 50 x 11
    EXPECT_EQ(g->GoaliePotential, 600);
    EXPECT_EQ(g->DefensivePotential, 400);
    EXPECT_EQ(sumOf(*g, kDefensive), 56);
    EXPECT_EQ(g->Aggression + g->Professionalism + g->Determination + g->Leadership + g->Teamplayer +
                  g->GoalieStamina + g->MentalToughness,
              70);
    EXPECT_EQ(sumOf(*g, kPhysical), 77);
}

// Lowering: the mental and physical groups drop the target sum's fraction first, the others the difference's.
TEST_F(HistoricalTemplate, LoweringRoundsByGroup)
{
    m_state.current_year = 1986;
    struct Case {
        int level;  // 475 -> target sum 66.5
        int expectedPhysical, expectedOffensive;
    };
    for (const Case& c : {Case{475, 66, 67}, Case{450, 63, 63}}) {
        auto p = skater();
        p->HistPhysical = c.level;
        p->HistOffence = c.level;
        p->ApplyHistoricalTemplate(true);
        EXPECT_EQ(sumOf(*p, kPhysical), c.expectedPhysical) << c.level;
        EXPECT_EQ(sumOf(*p, kOffensive), c.expectedOffensive) << c.level;
    }
}

TEST_F(HistoricalTemplate, LoweringStopsWhenEveryAttributeIsOne)
{
    m_state.current_year = 2010;  // far past the late years: the target is negative
    auto p = skater();
    setAllPlayerHistoricalTemplate(*p, kOffensive, 1);
    p->Passing = 3;
    p->HistOffence = 300;
    p->ApplyHistoricalTemplate(true);
    EXPECT_EQ(sumOf(*p, kOffensive), 7);
}

// Raising never takes an attribute past 20: the point goes to the next one, and the walk ends when the
// whole group is full.
TEST_F(HistoricalTemplate, RaisingCapsAtTwentyAndPassesThePointOn)
{
    m_state.current_year = 1986;
    struct Case {
        int level;
        uint16_t passing;
        int expectedSum;
        uint16_t expectedPassing;
    };
    const Case cases[] = {
        {800, 19, 112, 20},   // 42 points from 70; Passing takes one, the others the rest
        {1000, 10, 140, 20},  // the full 70 points: every attribute 20
    };
    for (const Case& c : cases) {
        auto p = skater();
        setAllPlayerHistoricalTemplate(*p, kOffensive, 10);
        p->Passing = c.passing;
        p->GettingOpen = c.passing == 19 ? 1 : 10;
        p->HistOffence = uint16_t(c.level);
        p->ApplyHistoricalTemplate(true);
        for (auto f : kOffensive)
            EXPECT_LE(p.get()->*f, 20) << c.level;
        EXPECT_EQ(p->Passing, c.expectedPassing) << c.level;
        EXPECT_EQ(sumOf(*p, kOffensive), std::min(140, c.expectedSum)) << c.level;
    }
    // A level beyond the scale (damaged data) asks for more than a full group: every attribute 20, then stop.
    auto p = skater();
    p->HistOffence = 1200;
    p->ApplyHistoricalTemplate(true);
    EXPECT_EQ(sumOf(*p, kOffensive), 140);
}

// Fighting takes a raised point by the template's name; when taken, it is treated like the others.
TEST_F(HistoricalTemplate, FightingByTemplateName)
{
    m_state.current_year = 1986;
    struct Case {
        int templateIndex;
        uint16_t fighting;
        uint16_t expected;
    };
    const Case cases[] = {
        {0, 5, 5},    // no Bal/Tec/Phy/Enf: passed over
        {1, 5, 9},    // Tec: points while at most 8
        {2, 5, 16},   // Phy: a point on every pass (77 points, 11 passes)
        {4, 5, 11},   // Bal: points while at most 10
        {4, 12, 12},  // Bal above 10: passed over
    };
    for (const Case& c : cases) {
        auto p = skater(c.templateIndex);
        setAllPlayerHistoricalTemplate(*p, kPhysical, 5);
        p->Fighting = c.fighting;
        p->HistPhysical = 800;  // target sum 112: many passes
        p->ApplyHistoricalTemplate(true);
        EXPECT_EQ(p->Fighting, c.expected) << c.templateIndex << " " << c.fighting;
        EXPECT_LE(p->Acceleration, 20);
    }
}

TEST_F(HistoricalTemplate, FillFromTheTemplateScaledToTheGroupLevel)
{
    m_state.current_year = 1986;
    struct Case {
        int templateIndex;
        bool someSet;
        uint16_t mentalLevel;
        uint16_t expectedFilled;
    };
    const Case cases[] = {
        {0, false, 600, 10},  // unset group: the template's values as they are
        {0, true, 600, 12},   // some set: 10 / 500 x 600
        {0, true, 0, 0},      // group level 0 and no historical level: scaled to 0
        {3, true, 600, 0},    // a template group summing to 0 fills unscaled (0), no division by zero
        {5, true, 600, 0},    // only the mental group of the template is 0
    };
    for (const Case& c : cases) {
        auto p = skater(c.templateIndex);
        setAllPlayerHistoricalTemplate(*p, kSkaterMental, 0);
        if (c.someSet)
            p->Aggression = 14;
        p->MentalLevel = c.mentalLevel;
        p->ApplyHistoricalTemplate(true);
        EXPECT_EQ(p->Leadership, c.expectedFilled) << c.templateIndex << " " << c.mentalLevel;
        EXPECT_EQ(p->Temperament, c.expectedFilled) << c.templateIndex;
        EXPECT_EQ(p->MentalLevel, c.mentalLevel);
    }
}

TEST_F(HistoricalTemplate, AStandInGroupLevelIsZeroAgainAfterwards)
{
    m_state.current_year = 1986;
    auto p = skater();
    setAllPlayerHistoricalTemplate(*p, kSkaterMental, 0);
    p->Aggression = 14;
    p->HistMental = 750;
    p->MentalLevel = 0;
    p->ApplyHistoricalTemplate(true);
    EXPECT_EQ(p->MentalLevel, 0);
    EXPECT_EQ(sumOf(*p, kSkaterMental), 105);  // filled to 15 each by 750, then fitted to 750 / 50 x 7
}

TEST_F(HistoricalTemplate, ASkaterGetsNoGoalieFit)
{
    m_state.current_year = 1986;
    auto p = skater();
    setAllPlayerHistoricalTemplate(*p, kGoalie, 0);
    p->HistOffence = 700;
    p->HistGoalie = 500;
    p->ApplyHistoricalTemplate(true);
    EXPECT_EQ(p->HistGoalie, 0);
    EXPECT_EQ(p->GoaliePotential, 0);
    EXPECT_EQ(sumOf(*p, kGoalie), 110);  // filled from the template only
}

TEST_F(HistoricalTemplate, PersonalityFillAndAging)
{
    struct Case {
        uint16_t aging;
        uint16_t expected;
    };
    for (const Case& c : {Case{3, 1}, Case{10, 7}, Case{1, 7}, Case{0, 7}, Case{4, 1}}) {
        auto p = skater();
        p->Aging = c.aging;
        p->Adaptability = 0;
        p->Loyalty = 4;
        p->InjuryProneness = 0;
        p->ApplyHistoricalTemplate(true);
        EXPECT_EQ(p->Aging, c.expected) << c.aging;
        EXPECT_EQ(p->Adaptability, 10);
        EXPECT_EQ(p->InjuryProneness, 10);
        EXPECT_EQ(p->Loyalty, 4);
    }
}

}  // namespace
