// Free agents and their offers over simulated summer days: which offer he keeps, how long he waits before he
// answers, the letters of the human club, the signing, and the asking salary of a player nobody wants.
#include "sim/day_advance.h"
#include "world/players/signing_world.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::SigningWorld;

class OfferDays : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(w.engineLoaded); }

    // Runs the day's offer pass from the date on, one day after the other, until the player has an organisation;
    // the number of days passed before the day he signed, -1 when he had not signed after `limit` days.
    int daysUntilSigned(CPlayer* player, const QDate& start, int limit = 10)
    {
        for (int day = 0; day < limit; ++day) {
            w.world.state.current_date = start.addDays(day);
            DayContext context;
            context.today = w.world.state.current_date;
            daySecondPlayerPass(context);
            if (player->FranchiseId != -1)
                return day;
        }
        return -1;
    }

    SigningWorld w;
};

struct AnswerCase
{
    const char* name;
    QDate date;
    double level;
    int32_t salary;
    int expectedDay;
};

TEST_F(OfferDays, HeAnswersAfterHisDaysUnlessTheDateAndMoneyCallForAnEarlyAnswer)
{
    // The second salary level is 2,200,000; the offers wait 3 days.
    const AnswerCase cases[] = {
        {"top league, big offer, early July: at once", QDate(2020, 7, 10), 1.0, 3000000, 0},
        {"top league, big offer, late July: waits", QDate(2020, 7, 25), 1.0, 3000000, 3},
        {"top league, small offer, early July: waits", QDate(2020, 7, 10), 1.0, 1000000, 3},
        {"lower league, small offer, late August: at once", QDate(2020, 8, 20), 0.9, 1000000, 0},
        {"lower league, small offer, early July: waits", QDate(2020, 7, 10), 0.9, 1000000, 3},
        {"lower league, big offer, late August: waits", QDate(2020, 8, 20), 0.9, 3000000, 3},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        w.league->m_dLevel = c.level;
        CPlayer* player = w.addFreeAgent(6.0);
        w.addOffer(player, w.computerClub, c.salary, 2, 3);
        w.computerClub->offeredMoneySum = c.salary;

        EXPECT_EQ(daysUntilSigned(player, c.date), c.expectedDay);
        const Contract* contract = player->GetContract(false, false);
        ASSERT_NE(contract, nullptr);
        EXPECT_EQ(contract->TeamId, w.computerClub->id);
        EXPECT_EQ(player->FranchiseId, w.computerClub->id);
        EXPECT_EQ(w.computerClub->offeredMoneySum, 0);
        ASSERT_FALSE(player->Transactions.isEmpty());
        EXPECT_EQ(player->Transactions.last().Text, QStringLiteral("Free Agent Signing"));
        // Once signed he is no longer looked at as a free agent.
        EXPECT_EQ(daysUntilSigned(player, c.date.addDays(10), 2), 0);
        EXPECT_EQ(player->GetContract(false, false), contract);
    }
}

TEST_F(OfferDays, OfTwoEqualOffersHeKeepsTheFirstAndTheHumanClubHearsOnceThatItLost)
{
    CPlayer* player = w.addFreeAgent(6.0);
    player->PrefersStrongerLeague = false;
    w.addOffer(player, w.computerClub, 1000000, 2, 3);
    w.addOffer(player, w.humanClub, 1000000, 2, 3);

    EXPECT_EQ(daysUntilSigned(player, QDate(2020, 7, 25)), 3);

    EXPECT_EQ(player->FranchiseId, w.computerClub->id);
    EXPECT_EQ(player->Contracts.at(0).Status, CONTRACT_STATUS_CURRENT);
    EXPECT_EQ(player->Contracts.at(1).Status, CONTRACT_STATUS_DECLINED);
    EXPECT_EQ(w.inboxCount(15), 1) << "the losing human club's letter, sent once";
    EXPECT_EQ(w.inboxCount(21), 0);
    EXPECT_EQ(w.computerClub->offeredMoneySum, 0);
    EXPECT_EQ(w.humanClub->offeredMoneySum, 0);
}

TEST_F(OfferDays, ABetterOfferOfTheHumanClubIsChosenTheComputerOfferStaysOpenAndHeSignsWithTheHumanClub)
{
    CPlayer* player = w.addFreeAgent(6.0);
    player->PrefersStrongerLeague = false;
    w.addOffer(player, w.computerClub, 1000000, 2, 3);
    w.addOffer(player, w.humanClub, 1300000, 2, 3);

    w.world.state.current_date = QDate(2020, 7, 25);
    DayContext first;
    first.today = w.world.state.current_date;
    daySecondPlayerPass(first);
    EXPECT_TRUE(player->Contracts.at(1).ChosenOffer);
    EXPECT_EQ(w.inboxCount(21), 1) << "the human club hears that it was chosen";
    // The computer club's offer passed over in the off-season stays open but no longer stands; open, it holds
    // its money until it closes.
    EXPECT_EQ(player->Contracts.at(0).Status, CONTRACT_STATUS_OFFER);
    EXPECT_FALSE(player->Contracts.at(0).WillSign);
    EXPECT_EQ(w.computerClub->offeredMoneySum, 1000000);

    EXPECT_EQ(daysUntilSigned(player, QDate(2020, 7, 26)), 2);
    EXPECT_EQ(player->FranchiseId, w.humanClub->id);
    EXPECT_EQ(player->GetTeamId(), w.humanClub->id) << "a human club's new player joins its team at once";
    EXPECT_EQ(player->Contracts.at(0).Status, CONTRACT_STATUS_DECLINED);
    EXPECT_EQ(w.inboxCount(11), 1) << "his letter that he accepts";
    EXPECT_EQ(w.inboxCount(21), 1);
    EXPECT_EQ(w.computerClub->offeredMoneySum, 0);
    EXPECT_EQ(w.humanClub->offeredMoneySum, 0);
}

struct AskingCase
{
    const char* name;
    QDate date;
    uint16_t phase;
    int32_t minimum;
    int32_t expected;
};

TEST_F(OfferDays, AFreeAgentWithoutOffersAsksLessEachOffSeasonDayButNeverBelowTheMinimum)
{
    const AskingCase cases[] = {
        {"July: 1.5 percent less", QDate(2020, 7, 10), SEASON_OFFSEASON, 500000, 985000},
        {"August: 1 percent less", QDate(2020, 8, 10), SEASON_OFFSEASON, 500000, 990000},
        {"the minimum replaces a lower figure", QDate(2020, 7, 10), SEASON_OFFSEASON, 995000, 995000},
        {"not while the league's season runs", QDate(2020, 7, 10), SEASON_REGULAR, 500000, 1000000},
    };
    for (const AskingCase& c : cases) {
        SCOPED_TRACE(c.name);
        w.league->m_nSeasonPhase = c.phase;
        w.rules->MinimumSalary = c.minimum;
        CPlayer* player = w.addFreeAgent(6.0);
        EXPECT_EQ(daysUntilSigned(player, c.date, 1), -1);
        EXPECT_EQ(player->AskingSalaries.value(w.league->GetId()), c.expected);
        player->retired = true;  // out of the following rows
    }

    w.league->m_nSeasonPhase = SEASON_OFFSEASON;
    w.rules->MinimumSalary = 900000;
    CPlayer* player = w.addFreeAgent(6.0);
    int32_t previous = player->AskingSalaries.at(0);
    for (int day = 0; day < 40; ++day) {
        daysUntilSigned(player, QDate(2020, 7, 1).addDays(day), 1);
        const int32_t now = player->AskingSalaries.at(0);
        EXPECT_LE(now, previous);
        EXPECT_GE(now, 900000);
        previous = now;
    }
    EXPECT_EQ(previous, 900000);
}

}  // namespace
