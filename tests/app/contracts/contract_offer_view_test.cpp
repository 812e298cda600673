// The contract offer screen's rules: a player the draft may still take is not yet drafted, the salary rounding and
// steps, and the money box without a cap and with the cap of the day.
#include "app/contracts/contract_offer_view.h"
#include "commands/contract_talks_fixture.h"

#include "foundation/number_text.h"
#include "world/leagues/draft.h"

#include <gtest/gtest.h>

namespace {

using ContractTalks = rkv_test::ContractTalksWorld;

// In a league with a draft a player whose rights nobody holds is not yet drafted only while the draft may still
// take him. A free agent of 26 is past the draft's ages: he holds no rights and the talks are open to every club.
TEST_F(ContractTalks, OnlyAPlayerTheDraftMayStillTakeIsNotYetDrafted)
{
    auto* draft = new Draft;
    draft->m_iId = g_DraftList.size();
    draft->m_Date = QDate(2021, 6, 25);
    draft->m_nCutoffMonth = 9;
    draft->m_nCutoffDay = 15;
    draft->m_iMinimumAgeOne = 18;
    draft->m_iMaximumAgeOne = 20;
    g_DraftList << draft;
    const int32_t draftIndexBefore = world.league->m_iDraftIndex;
    world.league->m_iDraftIndex = draft->m_iId;
    world.rules->MinimumAge = 0;
    struct Case {
        const char* name;
        QDate birth;
        bool notYetDrafted;
    };
    const Case cases[] = {{"a free agent of 26", QDate(1994, 3, 1), false},
                          {"a youngster of 17 the draft will take next June", QDate(2003, 3, 1), true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CPlayer* player = freeAgent();
        player->birthDate = k.birth;
        player->SetLeagueRightsTeam(world.league->GetId(), RIGHTS_NOBODY);
        auto talks = ContractOfferTalks::open(player->id, true, nullptr);
        ASSERT_TRUE(talks);
        const ContractOfferView view = refreshContractOffer(*talks, false);
        EXPECT_EQ(view.message.contains(QLatin1String("has not yet been drafted!")), k.notYetDrafted)
            << view.message.toStdString();
        EXPECT_EQ(view.blocked, k.notYetDrafted);
        if (!k.notYetDrafted) {
            EXPECT_TRUE(view.actions.askForResponse) << "he can be talked to";
            EXPECT_EQ(talks->offer()->Status, CONTRACT_STATUS_OFFER);
        }
    }
    world.league->m_iDraftIndex = draftIndexBefore;
    g_DraftList.removeAll(draft);
    delete draft;
}

TEST_F(ContractTalks, SalariesRoundUpByTheirSize)
{
    const struct
    {
        int32_t typed, rounded;
    } rows[] = {{9901, 10000}, {123456, 125000}, {1234567, 1240000}, {250000, 250000}, {1000, 1000}};
    for (const auto& r : rows)
        EXPECT_EQ(roundOfferSalary(r.typed), r.rounded) << r.typed;
    EXPECT_EQ(offerSalaryStep(40000), 1000);
    EXPECT_EQ(offerSalaryStep(60000), 5000);
    EXPECT_EQ(offerSalaryStep(2000000), 50000);
    EXPECT_EQ(offerSalaryStep(3000000), 100000);
}

TEST_F(ContractTalks, TheMoneyBoxWithoutACapShowsDashes)
{
    world.rules->SalaryCap = 0;
    auto talks = ContractOfferTalks::open(freeAgent()->id, true, nullptr);
    ASSERT_TRUE(talks);
    const QVector<OfferMoneyRow> rows = offerMoneyRows(*talks);
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows.at(7).value, QStringLiteral("-"));
    EXPECT_EQ(rows.at(8).value, QStringLiteral("-"));
    EXPECT_EQ(rows.at(9).value, QStringLiteral("No Salary Cap"));
    EXPECT_EQ(rows.at(10).value, QStringLiteral("-"));
    EXPECT_EQ(rows.at(5).objectName, QStringLiteral("PayrollSpare"));
    EXPECT_EQ(rows.at(6).objectName, QStringLiteral("HeldForOffers"));
    EXPECT_EQ(rows.at(5).colour, club->GetAvailableMoneyFas(true) < 0 ? 1 : 2);
}

// The cap rows show the cap that applies today: in the off-season with the league's 10 % allowance that its letter
// announces, in the regular season the club's cap, also once it has grown above the league's; only the off-season's
// cushion reads "Salary Cap (Off-Season)", a club's in-season cap above the league's "Salary Cap". "Cap Hit" is the
// organisation's cap hits and the money remaining the room under the cap that the game enforces.
TEST_F(ContractTalks, TheMoneyBoxShowsTheCapOfTheDay)
{
    world.rules->SalaryCap = 80000000;
    const struct
    {
        uint16_t phase;
        int32_t inSeasonCap;
        const char* caption;
        int32_t cap;
    } cases[] = {{SEASON_OFFSEASON, 80000000, "Salary Cap (Off-Season)", 88000000},
                 {SEASON_REGULAR, 80000000, "Salary Cap", 80000000},
                 {SEASON_REGULAR, 81250000, "Salary Cap", 81250000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cap);
        world.league->m_nSeasonPhase = c.phase;
        club->regularSeasonSalaryCap = c.inSeasonCap;
        auto talks = ContractOfferTalks::open(freeAgent()->id, true, nullptr);
        ASSERT_TRUE(talks);
        const QVector<OfferMoneyRow> rows = offerMoneyRows(*talks);
        ASSERT_EQ(rows.size(), 11);
        EXPECT_EQ(rows.at(7).value, moneyToString(club->GetPayroll(true, true, false)));
        EXPECT_EQ(rows.at(9).caption, QLatin1String(c.caption));
        EXPECT_EQ(rows.at(9).value, moneyToString(c.cap));
        EXPECT_EQ(rows.at(10).caption, QLatin1String("Money Remaining"));
        EXPECT_EQ(rows.at(10).value, moneyToString(c.cap - club->GetPlayerCompensation() -
                                                   club->GetPayroll(true, true, false)));
        EXPECT_EQ(rows.at(10).value, moneyToString(club->GetSalaryCapSpare(false)));
    }
}

}  // namespace
