// The salary obligations rows: contract seasons into columns, a next contract after a last year, cap hits cut to
// whole numbers at each addition, the totals and cap-space rows (none without a cap), every player of the
// organisation whatever filter another screen left, and nothing for a club without league rules.
#include "app/roster/salary_obligations.h"
#include "ai/trade_world.h"
#include "foundation/chelper.h"

namespace {

using rkv_test::TradeWorld;

class Obligations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        club = w.addClub(true, "Human");
        farm = w.addClub(false, "Farm");
        w.rules->SalaryCap = 80000000;
        w.rules->RestrictedFas = true;
    }
    void TearDown() override
    {
        if (g_CHelper)
            g_CHelper->ResetFilter();
    }
    // A player on a contract of the given season salaries from slot 0, now in season `current`.
    CPlayer* signed_(int position, const QVector<int32_t>& salaries, int current = 0)
    {
        CPlayer* player = w.addPlayer(club, position, 6.0, 25, 0, 0);
        Contract& contract = player->Contracts.last();
        contract.CurrentSeason = uint16_t(current);
        for (int i = 0; i < salaries.size(); ++i)
            contract.SetSalary(i, 0, salaries.at(i));
        return player;
    }
    static const SalaryObligationRow* rowOf(const QVector<SalaryObligationRow>& rows, const QString& label)
    {
        for (const SalaryObligationRow& row : rows)
            if (row.total && row.label == label)
                return &row;
        return nullptr;
    }

    TradeWorld w;
    CTeam* club = nullptr;
    CTeam* farm = nullptr;
};

TEST_F(Obligations, ThreeCapHitsOfAFractionSumToTheWholeNumbersTheyShow)
{
    int64_t total = 0;
    const int64_t expected[] = {1500000, 3000000, 4500000};
    for (int64_t sum : expected) {
        total = addCapHitToTotal(total, 1500000.6);
        EXPECT_EQ(total, sum);
    }
    // Contracts of five seasons whose cap hit is their average salary; every season column shows it.
    const QVector<int32_t> seasons = {1500000, 1500000, 1500002, 1500002, 1500001};
    for (int i = 0; i < 3; ++i)
        signed_(3 + i, seasons);
    const QVector<SalaryObligationRow> rows = salaryObligationRows(club, true);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first().amounts.at(0), 1500001);
    EXPECT_EQ(rows.first().amounts.at(4), 1500001);
    const SalaryObligationRow* forwards = rowOf(rows, QStringLiteral("TOTAL FORWARDS"));
    ASSERT_NE(forwards, nullptr);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(forwards->amounts.at(k), 4500003) << "season " << k;
    EXPECT_EQ(forwards->amounts.at(5), 0);
    const SalaryObligationRow* space = rowOf(rows, QStringLiteral("SALARY CAP SPACE"));
    const SalaryObligationRow* dif = rowOf(rows, QStringLiteral("SALARY CAP DIF."));
    ASSERT_NE(space, nullptr);
    ASSERT_NE(dif, nullptr);
    EXPECT_EQ(space->amounts.at(0), dif->amounts.at(0));
    EXPECT_EQ(space->amounts.at(1), 80000000 - 4500003);
    // Salary mode: the salaries themselves and no cap rows.
    const QVector<SalaryObligationRow> salaries = salaryObligationRows(club, false);
    EXPECT_EQ(rowOf(salaries, QStringLiteral("TOTAL FORWARDS"))->amounts.at(2), 3 * 1500002);
    EXPECT_EQ(rowOf(salaries, QStringLiteral("SALARY CAP SPACE")), nullptr);
    // A league without a cap: the cap hits and totals, but no room against a cap it does not have.
    w.rules->SalaryCap = 0;
    const QVector<SalaryObligationRow> uncapped = salaryObligationRows(club, true);
    EXPECT_EQ(rowOf(uncapped, QStringLiteral("TOTAL FORWARDS"))->amounts.at(0), 4500003);
    ASSERT_NE(rowOf(uncapped, QStringLiteral("TOTAL TEAM")), nullptr);
    for (const char* room : {"SALARY CAP SPACE", "SALARY CAP DIF."})
        EXPECT_EQ(rowOf(uncapped, QString::fromLatin1(room)), nullptr) << room;
}

TEST_F(Obligations, SeasonsFillTheirColumnsAndTheNextContractFollowsALastYear)
{
    CPlayer* later = signed_(1, {100000, 200000, 300000, 310000, 320000}, 2);  // slots 2 to 4: columns 1 to 3
    later->UnrestrictedAtEnd = false;
    CPlayer* renewing = signed_(0, {900000});                          // one year left, then a new contract
    renewing->AddContract();
    Contract& next = renewing->Contracts.last();
    next.TeamId = club->id;
    next.Status = CONTRACT_STATUS_NEXT;
    next.Type = CONTRACT_TYPE_STANDARD;
    for (int i = 0; i < 3; ++i)
        next.SetSalary(next.CurrentSeason + i, 0, 1000000 + i);
    renewing->UnrestrictedAtEnd = true;
    const QVector<SalaryObligationRow> rows = salaryObligationRows(club, false);
    const SalaryObligationRow* laterRow = nullptr;
    const SalaryObligationRow* renewingRow = nullptr;
    for (const SalaryObligationRow& row : rows) {
        laterRow = row.playerId == later->id ? &row : laterRow;
        renewingRow = row.playerId == renewing->id ? &row : renewingRow;
    }
    ASSERT_NE(laterRow, nullptr);
    ASSERT_NE(renewingRow, nullptr);
    EXPECT_TRUE(laterRow->shown.mid(0, 3) == QVector<bool>({true, true, true}));
    EXPECT_FALSE(laterRow->shown.at(3));
    EXPECT_EQ(laterRow->amounts.at(2), 320000);
    EXPECT_TRUE(laterRow->label.endsWith(QStringLiteral("(RFA)")));
    EXPECT_TRUE(renewingRow->label.endsWith(QStringLiteral("(UFA)")));
    if (renewing->GetContract(true, false)) {
        EXPECT_EQ(renewingRow->amounts.at(0), 900000);
        EXPECT_EQ(renewingRow->amounts.at(1), 1000000);
        EXPECT_EQ(renewingRow->amounts.at(3), 1000002);
    }
    // The roster total is the three groups added.
    const QVector<SalaryObligationRow> sums = salaryObligationRows(club, true);
    for (int k = 0; k < kObligationSeasons; ++k)
        EXPECT_EQ(rowOf(sums, QStringLiteral("TOTAL ROSTER"))->amounts.at(k),
                  rowOf(sums, QStringLiteral("TOTAL FORWARDS"))->amounts.at(k) +
                      rowOf(sums, QStringLiteral("TOTAL DEFENSEMEN"))->amounts.at(k) +
                      rowOf(sums, QStringLiteral("TOTAL GOALTENDERS"))->amounts.at(k));
}

TEST_F(Obligations, EveryOrganisationPlayerCountsWhateverFilterWasLeftAndAClubWithoutRulesHasNoRows)
{
    signed_(4, {1000000, 1000000});
    CPlayer* away = signed_(4, {500000, 500000});
    away->teamId = farm->id;  // plays for the farm club, under contract with the organisation
    CHelper helper;
    CHelper* previous = g_CHelper;
    g_CHelper = &helper;
    helper.filter.center = false;  // a filter another screen left: no centres
    const QVector<SalaryObligationRow> rows = salaryObligationRows(club, false);
    g_CHelper = previous;
    bool listed = false;
    for (const SalaryObligationRow& row : rows)
        listed = listed || row.playerId == away->id;
    EXPECT_TRUE(listed);
    EXPECT_EQ(rowOf(rows, QStringLiteral("TOTAL TEAM"))->amounts.at(0), 1500000);
    EXPECT_EQ(rowOf(rows, QStringLiteral("TOTAL ROSTER"))->amounts.at(0), 1000000);

    const int32_t rules = w.league->m_nRulesIndex;
    w.league->m_nRulesIndex = 999;
    EXPECT_TRUE(salaryObligationRows(club, false).isEmpty());
    w.league->m_nRulesIndex = rules;
    EXPECT_TRUE(salaryObligationRows(nullptr, true).isEmpty());
    EXPECT_EQ(salaryObligationHeaders(2020).first(), QStringLiteral("2020/2021"));
    EXPECT_EQ(salaryObligationHeaders(2020).size(), kObligationSeasons);
}

}  // namespace
