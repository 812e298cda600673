// The staff contract terms without widgets: who is not interested, the money a contract must fit into, the seeded
// lengths with their bonuses and the expiry year.
#include "app/staff/staff_contract_terms.h"

#include "foundation/number_text.h"
#include "support/staff_question_world.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::StaffQuestionWorld;

class StaffContract : public ::testing::Test
{
protected:
    ~StaffContract() override
    {
        for (CTournament* t : qAsConst(tournaments))
            g_TournamentList.removeAll(t);
        qDeleteAll(tournaments);
    }
    // The demand he names from the generator's present state, which is put back afterwards (the terms draw it
    // first), so that the next terms draw the same demand.
    int32_t demandNow(const CPersonal* member)
    {
        uint32_t words[RandomGenerator::N];
        int32_t remaining = 0;
        g_Random.getState(words, remaining);
        const int32_t demand = StaffContractTermsFor(*member, *staff.team).demand;
        g_Random.setState(words, remaining);
        return demand;
    }
    // A running playoff of the club's league that the club has won.
    void makeClubChampion()
    {
        auto* playoffs = new CTournament;
        playoffs->m_iType = 1;
        playoffs->m_iLeagueId = staff.team->GetLeagueId();
        playoffs->m_bNotHeld = false;
        playoffs->m_bArchived = false;
        TournamentSeries final;
        final.m_pTeam1 = staff.team;
        final.m_pTeam2 = staff.world.teams.at(1);
        final.m_iWins1 = 50;
        final.m_iWins2 = 0;
        playoffs->m_lRound0 = {final};
        g_TournamentList.prepend(playoffs);  // found before any other playoff of the league
        tournaments.append(playoffs);
    }

    StaffQuestionWorld staff;
    QList<CTournament*> tournaments;
};

TEST_F(StaffContract, AStaffMemberAboveTheLeagueIsNotInterestedButNobodyRefusesTheTopLeague)
{
    staff.freeCoach->reputation = 60;
    staff.world.league->m_dLevel = 0.5;
    StaffContractTerms terms = StaffContractTermsFor(*staff.freeCoach, *staff.team);
    EXPECT_EQ(terms.state, StaffTermsState::NotInterested);
    EXPECT_EQ(terms.heading, QStringLiteral("Signing not Possible!"));
    EXPECT_EQ(terms.message, QStringLiteral("Maren Lindqvist is not interested."));
    EXPECT_TRUE(terms.optionTexts.isEmpty());
    staff.freeCoach->reputation = 50;  // not above 50
    EXPECT_NE(StaffContractTermsFor(*staff.freeCoach, *staff.team).state, StaffTermsState::NotInterested);
    staff.world.league->m_dLevel = 1.0;
    staff.freeCoach->reputation = 100;
    EXPECT_NE(StaffContractTermsFor(*staff.freeCoach, *staff.team).state, StaffTermsState::NotInterested);
}

TEST_F(StaffContract, ADemandEqualToTheFreeMoneyIsAffordableOneMoreIsNot)
{
    staff.world.league->m_dLevel = 1.0;
    uint32_t words[RandomGenerator::N];
    int32_t remaining = 0;
    g_Random.getState(words, remaining);  // each try below draws the same demand
    const int32_t demand = demandNow(staff.freeScout);
    ASSERT_GT(demand, 0);
    staff.setMoneyRemaining(demand);
    StaffContractTerms terms = StaffContractTermsFor(*staff.freeScout, *staff.team);
    EXPECT_EQ(terms.state, StaffTermsState::Offered);
    EXPECT_EQ(terms.demand, demand);
    g_Random.setState(words, remaining);
    staff.setMoneyRemaining(demand - 1);
    terms = StaffContractTermsFor(*staff.freeScout, *staff.team);
    EXPECT_EQ(terms.demand, demand);
    EXPECT_EQ(terms.state, StaffTermsState::CannotAfford);
    EXPECT_EQ(terms.message, QStringLiteral("You can't afford to sign Teo Varga. His demand is too high."));
}

TEST_F(StaffContract, ARenewalFitsIntoTheMoneyWithHisOwnSalaryLeftOut)
{
    staff.world.league->m_dLevel = 1.0;
    staff.setMoneyRemaining(0);  // the payroll already holds his 400,000
    EXPECT_EQ(StaffMoneyForContract(*staff.team, staff.headCoach), 400000);
    EXPECT_EQ(StaffMoneyForContract(*staff.team, staff.freeCoach), 0);
    staff.headCoach->salary = 0;
    const int32_t demand = demandNow(staff.headCoach);
    staff.headCoach->salary = demand;
    staff.setMoneyRemaining(0);  // every dollar of the budget is paid out, his own salary among them
    EXPECT_EQ(StaffContractTermsFor(*staff.headCoach, *staff.team).state, StaffTermsState::Offered);
}

TEST_F(StaffContract, SalariesAndLengthsWithoutAndWithBothBonuses)
{
    staff.world.league->m_dLevel = 1.0;
    staff.freeScout->reputation = 0;  // a draw of exactly 0 is all but impossible
    g_Random.seed(11);
    StaffContractTerms terms = StaffContractTermsFor(*staff.freeScout, *staff.team);
    ASSERT_TRUE(terms.offered());
    EXPECT_EQ(terms.seasons[0], 1);
    EXPECT_EQ(terms.seasons[1], 2);
    EXPECT_EQ(terms.seasons[2], 3);
    EXPECT_EQ(terms.salaries[0], terms.demand);
    EXPECT_EQ(terms.salaries[1], roundMoney(int32_t(terms.demand * 0.95), true));
    EXPECT_EQ(terms.salaries[2], roundMoney(int32_t(terms.demand * 0.9), true));
    ASSERT_EQ(terms.optionTexts.size(), 3);
    EXPECT_EQ(terms.optionTexts.at(0), QStringLiteral("%1 for 1 season").arg(moneyToString(terms.demand)));
    EXPECT_EQ(terms.optionTexts.at(2), QStringLiteral("%1 for 3 seasons").arg(moneyToString(terms.salaries[2])));

    staff.freeScout->reputation = 100;  // the reputation bonus is certain at level 1.0
    makeClubChampion();
    g_Random.seed(11);
    terms = StaffContractTermsFor(*staff.freeScout, *staff.team);
    ASSERT_TRUE(terms.offered());
    EXPECT_EQ(terms.seasons[0], 3);
    EXPECT_EQ(terms.seasons[1], 4);
    EXPECT_EQ(terms.seasons[2], 5);
    EXPECT_EQ(terms.optionTexts.at(0), QStringLiteral("%1 for 3 seasons").arg(moneyToString(terms.demand)));
}

TEST_F(StaffContract, TheExpiryYearCountsTheContractMonthOnce)
{
    CLeague* league = staff.world.league;
    league->m_FreeAgencyDate = QDate(2017, 7, 1);  // contracts end in June
    EXPECT_EQ(StaffContractEndMonth(league), 6);
    staff.headCoach->contractYears = 2;
    const struct {
        QDate today;
        int year;
    } cases[] = {{QDate(2017, 3, 15), 2018}, {QDate(2017, 6, 20), 2018}, {QDate(2017, 8, 1), 2019}};
    for (const auto& c : cases)
        EXPECT_EQ(StaffContractExpiryYear(*staff.headCoach, league, c.today), c.year) << c.today.toString().toStdString();
    staff.headCoach->contractYears = 0;
    EXPECT_EQ(StaffContractExpiryYear(*staff.headCoach, league, QDate(2017, 3, 15)), -1);
    staff.freeCoach->contractYears = 2;
    EXPECT_EQ(StaffContractExpiryYear(*staff.freeCoach, league, QDate(2017, 3, 15)), -1) << "no team";
    EXPECT_EQ(StaffContractEndMonth(nullptr), 6);
}

}  // namespace
