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

// The human club's offer chosen while he waits: the letter says he will sign when his answer is due, not that he
// has signed, and he stays a free agent. A better offer before that day takes him, and the human club is told; an
// offer he answers at once gets the signing's letter alone.
TEST_F(OfferDays, TheHumanClubChosenHearsHeWillSignAndThenWhatHappened)
{
    CPlayer* player = w.addFreeAgent(6.0);
    player->PrefersStrongerLeague = false;
    w.addOffer(player, w.computerClub, 1000000, 2, 3);
    w.addOffer(player, w.humanClub, 1300000, 2, 3);
    w.world.state.current_date = QDate(2020, 7, 25);
    DayContext first;
    first.today = w.world.state.current_date;
    daySecondPlayerPass(first);
    ASSERT_EQ(w.inboxCount(21), 1);
    for (const Message* m : qAsConst(w.db.m_lMessages))
        if (m && m->textId == 21) {
            EXPECT_FALSE(m->GetBody().contains(QStringLiteral("I have signed"))) << qPrintable(m->GetBody());
            EXPECT_TRUE(m->GetBody().contains(QStringLiteral("I will sign"))) << qPrintable(m->GetBody());
        }
    EXPECT_EQ(player->FranchiseId, -1) << "chosen, not yet signed";

    // A better offer of the computer club comes before his answer is due: he signs there, the human club hears.
    w.addOffer(player, w.thirdClub, 2000000, 2, 0);
    EXPECT_EQ(daysUntilSigned(player, QDate(2020, 7, 26)), 0);
    EXPECT_EQ(player->FranchiseId, w.thirdClub->id);
    EXPECT_EQ(w.inboxCount(11), 0);
    EXPECT_EQ(w.inboxCount(15), 1) << "the human club hears from him that he went elsewhere, once";

    // An offer answered at once: only the signing's letter.
    CPlayer* quick = w.addFreeAgent(6.0);
    w.addOffer(quick, w.humanClub, 3000000, 2, 3);
    EXPECT_EQ(daysUntilSigned(quick, QDate(2020, 7, 10)), 0);
    EXPECT_EQ(quick->FranchiseId, w.humanClub->id);
    EXPECT_EQ(w.inboxCount(11), 1);
    EXPECT_EQ(w.inboxCount(21), 1) << "no letter that he chose the offer he signed the same day";
}

struct AskingCase
{
    const char* name;
    QDate date;
    uint16_t phase;
    int32_t minimum;
    int32_t expected;
};

// A computer club whose active roster is full places its new signing on its farm club the day he signs: he wears a
// number no farm teammate wears, though the club itself has nobody in his preferred one.
TEST_F(OfferDays, ASigningPlacedOnTheFarmClubWearsANumberNoFarmTeammateWears)
{
    CLeague* farmLeague = w.world.addLeague();
    farmLeague->m_dLevel = 0.8;
    CTeam* farm = w.world.addTeam(farmLeague->GetId());
    farm->parentTeams[0] = w.computerClub->id;
    w.rules->ActiveRoster = 2;
    w.league->m_nRosterGoalies = 0;
    w.league->m_nRosterForwards = 0;
    w.addRosterPlayer(w.computerClub, 20, 6.5);
    w.addRosterPlayer(w.computerClub, 21, 6.5);
    CPlayer* farmMate = w.addRosterPlayer(farm, 19, 5.0);
    CPlayer* player = w.addFreeAgent(6.0);
    player->PreferredNumber = 19;
    w.addOffer(player, w.computerClub, 3000000, 2, 3);  // a big offer of early July: he answers at once
    w.computerClub->offeredMoneySum = 3000000;

    ASSERT_EQ(daysUntilSigned(player, QDate(2020, 7, 10)), 0);

    ASSERT_EQ(player->FranchiseId, w.computerClub->id);
    ASSERT_EQ(player->GetTeamId(), farm->id) << "the club's roster is full: he goes to its farm club";
    EXPECT_NE(player->JerseyNumber, 0);
    EXPECT_NE(player->JerseyNumber, farmMate->JerseyNumber) << "number worn twice on the farm club";
}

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

struct MayAnswerCase
{
    const char* name;
    uint16_t phase;
    int32_t asking;           // his asking salary in the league, -1 for none
    int32_t offerStatus;      // his one contract's status, -1 for none
    bool attached;
    bool mayAnswer;
};

// The day's pass asks a player to look at his offers only when the look may change something: the players it
// passes over are exactly those the look would leave as they are.
TEST_F(OfferDays, AFreeAgentIsPassedOverOnlyWhenHisLookAtHisOffersWouldLeaveHimAsHeIs)
{
    w.rules->MinimumSalary = 500000;
    const MayAnswerCase cases[] = {
        {"no offer, the league's season runs", SEASON_REGULAR, 1000000, -1, false, false},
        {"no offer, off-season, asking above the minimum", SEASON_OFFSEASON, 1000000, -1, false, true},
        {"no offer, off-season, asking at the minimum", SEASON_OFFSEASON, 500000, -1, false, false},
        {"no offer, off-season, asking below the minimum", SEASON_OFFSEASON, 400000, -1, false, true},
        {"no offer, off-season, no asking in the league", SEASON_OFFSEASON, -1, -1, false, false},
        {"a declined offer only, at the minimum", SEASON_OFFSEASON, 500000, CONTRACT_STATUS_DECLINED, false, false},
        {"a standing offer in the season", SEASON_REGULAR, 500000, CONTRACT_STATUS_OFFER, false, true},
        {"an ended contract only, in the season", SEASON_REGULAR, 1000000, CONTRACT_STATUS_ENDED, false, false},
        {"of an organisation, no offer", SEASON_OFFSEASON, 1000000, -1, true, false},
        {"of an organisation, an open offer", SEASON_REGULAR, 1000000, CONTRACT_STATUS_OFFER, true, true},
    };
    for (const MayAnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        w.league->m_nSeasonPhase = c.phase;
        w.world.state.current_date = QDate(2020, 8, 10);
        CPlayer* player = c.attached ? w.addRosterPlayer(w.thirdClub, 40, 6.0) : w.addFreeAgent(6.0);
        if (c.attached) {
            Contract current;
            current.TeamId = w.thirdClub->id;
            current.Status = CONTRACT_STATUS_CURRENT;
            current.SetSalary(0, 0, 800000);
            player->Contracts.append(current);
        }
        player->AskingSalaries = QList<int32_t>{c.asking};
        if (c.offerStatus >= 0) {
            Contract& offer = w.addOffer(player, w.computerClub, 1000000, 2, 3);
            offer.Status = uint16_t(c.offerStatus);
            w.computerClub->offeredMoneySum = c.offerStatus == CONTRACT_STATUS_OFFER ? 1000000 : 0;
        }
        const bool mayAnswer = player->MayAnswerOffers(CPlayer::AskingFallToday());
        EXPECT_EQ(mayAnswer, c.mayAnswer);
        const QList<int32_t> asking = player->AskingSalaries;
        QList<QVector<int>> contracts;
        for (const Contract& contract : qAsConst(player->Contracts))
            contracts.append({contract.Status, contract.WillSign, contract.ChosenOffer, contract.DaysUntilAnswer});
        const int32_t money = w.computerClub->offeredMoneySum;
        player->ProcessContractOffers();
        QList<QVector<int>> after;
        for (const Contract& contract : qAsConst(player->Contracts))
            after.append({contract.Status, contract.WillSign, contract.ChosenOffer, contract.DaysUntilAnswer});
        const bool changed = player->AskingSalaries != asking || after != contracts ||
                             w.computerClub->offeredMoneySum != money;
        // A player of an organisation may weigh another club's offer and keep to none of it.
        if (!c.attached || !c.mayAnswer)
            EXPECT_EQ(changed, c.mayAnswer) << "passed over exactly when his look changes nothing";
        player->retired = true;  // out of the following rows
        if (c.attached)
            w.thirdClub->franchiseRoster.removeAll(player);
    }
}

}  // namespace
