// The contract box's rows: the expiry year around the season's end, and the seven rows for free agents, tryouts,
// renewals, retired players, leagues without rules or cap and clubs that are gone.
#include "app/widgets/player_contract_panel_rows.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QDate>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The salary is written to one slot per year, from slot 0 on. The number of filled slots acts as
// the contract's length, so the expected expiry years below follow from the years argument.
Contract contractOfPlayerContractPanelRows(int teamId, int years, uint16_t status = CONTRACT_STATUS_CURRENT, int32_t salary = 1'500'000)
{
    Contract contract;
    contract.Status = status;
    contract.Type = CONTRACT_TYPE_STANDARD;
    contract.TeamId = teamId;
    for (int slot = 0; slot < years; ++slot)
        contract.SetSalary(slot, 0, salary);
    return contract;
}

TEST(ContractExpiry, YearFollowsTheMonthOfTheSeasonsEnd)
{
    const Contract oneYear = contractOfPlayerContractPanelRows(0, 1);
    const Contract threeYears = contractOfPlayerContractPanelRows(0, 3, CONTRACT_STATUS_NEXT);
    // After the June season end the running season ends next year; up to June it ends this year.
    EXPECT_EQ(contractExpiryYear(oneYear, QDate(2017, 8, 15), 6), 2018);
    // June is still the month of the season's end, so the contract runs out this year. Eleven days
    // later, on July 1st, the month is past 6 and the year moves on to 2019.
    EXPECT_EQ(contractExpiryYear(oneYear, QDate(2018, 6, 20), 6), 2018);
    EXPECT_EQ(contractExpiryYear(oneYear, QDate(2018, 7, 1), 6), 2019);
    // The same day with a season ending in July gives 2018 again: the month passed in decides, not
    // a fixed one.
    EXPECT_EQ(contractExpiryYear(oneYear, QDate(2018, 7, 1), 7), 2018);

    EXPECT_EQ(contractExpiryText(oneYear, nullptr, QDate(2017, 8, 15), 6), QStringLiteral("2018"));
    // The renewal begins where the running contract ends, so its three years give 2018 + 3 = 2021.
    EXPECT_EQ(contractExpiryText(oneYear, &threeYears, QDate(2017, 8, 15), 6), QStringLiteral("2018, Renewed: 2021"));
    EXPECT_EQ(contractExpiryText(oneYear, &threeYears, QDate(2018, 3, 1), 6), QStringLiteral("2018, Renewed: 2021"));
    // A renewal signed with two years still to run starts after them.
    EXPECT_EQ(contractExpiryText(contractOfPlayerContractPanelRows(0, 2), &threeYears, QDate(2017, 8, 15), 6),
              QStringLiteral("2019, Renewed: 2022"));
}

// League 0 with a cap, restricted free agency from 27 and the manager's club 0; league 1 without rules.
class ContractRows : public ::testing::Test
{
public:  // the cases' set-ups reach the fixture through a reference
    void SetUp() override
    {
        // This points at the fixture's own rules, so a case that changes a field through it
        // changes what the rows are computed from.
        rules = world.rules;
        rules->SalaryCap = 80'000'000;
        rules->RestrictedFas = true;
        rules->RestrictedAge = 27;
        ruleless = world.addLeague(1);
        // An index that names no rules entry. The club of this league then shows "-" for the cap
        // hit.
        ruleless->m_nRulesIndex = 999;
        manager = new CPersonal;
        manager->teamId = club(0)->GetId();
        g_PersonalList.append(manager);
        // The manager was just appended, so the last index makes him the current one. His club
        // decides the free-agent row of a player without an organisation.
        g_CurrentManagerIndex = g_PersonalList.size() - 1;

        player = world.addFictionalPlayer(club(0), 0, POSITION_CENTRE, 5, 24);
        freshPlayer();
    }
    // A player of club 0 without contracts or rights, exempt from waivers until 2022 ("No (2022)").
    void freshPlayer()
    {
        // The cases share one player and one set of rules, so whatever a case changes has to be
        // put back here. A new case that touches another field needs its reset added.
        placeWith(club(0)->GetId());
        player->Contracts.clear();
        player->LeagueRights.clear();
        player->UnrestrictedAtEnd = false;
        player->WaiverSeason = 2022;
        player->RosterStatus = 0;
        // Thirty days past the birthday keeps him at a full 24 years, clear of the day on which
        // his age changes.
        player->birthDate = rkv_test::FixtureWorld::kToday.addYears(-24).addDays(-30);
        // The case without a cap sets this to 0, which would otherwise carry over to a case placed
        // after it.
        rules->SalaryCap = 80'000'000;
    }
    void TearDown() override
    {
        // The list holds a plain pointer, so he is taken out before he is deleted. The index goes
        // back to 0 because it pointed at his entry.
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = 0;
    }
    CTeam* club(int i) { return world.teams.at(i); }
    void placeWith(int teamId)
    {
        // Club and organisation move together here. With -1 the player has neither, which is how
        // the cases make a free agent.
        player->teamId = teamId;
        player->FranchiseId = teamId;
    }

    // A new fixture object is built for each test, so changes to the world's rules and players end
    // with the test that made them.
    rkv_test::FixtureWorld world{4};
    LeagueRules* rules = nullptr;
    CLeague* ruleless = nullptr;
    CPersonal* manager = nullptr;
    CPlayer* player = nullptr;
};

TEST_F(ContractRows, EachRowForEachKindOfContract)
{
    // Used as a club id that none of the fixture's teams has.
    const int gone = 999;
    struct Case
    {
        const char* name;
        // Receives the fixture by reference and runs after freshPlayer(), so a case states only
        // how it differs from the plain player.
        std::function<void(ContractRows&)> setUp;
        bool retired;
        int linkTeam;  // -1: the plain text `team`
        const char* team;
        const char* salary;
        const char* capHit;
        const char* expiry;
        const char* waiver;
        const char* freeAgent;
    } cases[] = {
        {"free agent", [](ContractRows& t) { t.placeWith(-1); }, false, -1, "Free Agent", "-", "-", "-", "-",
         "Restricted FA"},
        {"tryout before the contract", [](ContractRows& t) {
             // Two years would read 2022, as in the next case, yet this row expects 2021, the link
             // of club 1 and a cap hit of $0. Only the salary is the amount set here.
             t.player->Contracts.append(contractOfPlayerContractPanelRows(t.club(2)->GetId(), 2));
             t.player->AddTryoutContract(t.club(1)->GetId());
         },
         false, 1, nullptr, "$1,500,000", "$0", "2021", "No (2022)", "Restricted FA"},
        {"current with a renewal", [](ContractRows& t) {
             Contract current = contractOfPlayerContractPanelRows(t.club(0)->GetId(), 2);
             // Set apart from the salary on purpose: the row must show 2,750,000 and not the
             // 1,500,000 paid per year.
             current.FixedCapHit = 2'750'000;
             t.player->Contracts.append(current);
             // The renewal adds to the expiry text, 2022 + 3 = 2025, but its salary of 3,000,000
             // must not replace the current one.
             t.player->Contracts.append(contractOfPlayerContractPanelRows(t.club(0)->GetId(), 3, CONTRACT_STATUS_NEXT, 3'000'000));
             t.player->WaiverSeason = 2019;
         },
         false, 0, nullptr, "$1,500,000", "$2,750,000", "2022, Renewed: 2025", "Yes (2019)", "Unrestricted FA"},
        {"retired", [](ContractRows& t) {
             t.placeWith(-1);
             // He still has a contract, yet the rows show "-": the retired argument outweighs what
             // the player's contracts say.
             t.player->Contracts.append(contractOfPlayerContractPanelRows(t.club(0)->GetId(), 2));
         },
         true, -1, "Retired", "-", "-", "-", "-", "-"},
        {"league without rules", [](ContractRows& t) {
             // The league added in SetUp brought its club to the end of the list, at index 4,
             // which is the linkTeam expected below.
             CTeam* club = t.world.teams.last();
             t.placeWith(club->GetId());
             t.player->Contracts.append(contractOfPlayerContractPanelRows(club->GetId(), 1));
         },
         false, 4, nullptr, "$1,500,000", "-", "2021", "No (2022)", "Restricted FA"},
        {"club that is gone", [gone](ContractRows& t) {
             t.placeWith(gone);
             // The salary comes from the contract alone and stays. Expiry and waiver turn to "-"
             // although the contract has two years and WaiverSeason is set.
             t.player->Contracts.append(contractOfPlayerContractPanelRows(gone, 2));
         },
         false, -1, "-", "$1,500,000", "-", "-", "-", "Restricted FA"},
        {"league without a cap", [](ContractRows& t) {
             t.rules->SalaryCap = 0;
             t.player->Contracts.append(contractOfPlayerContractPanelRows(t.club(0)->GetId(), 1));
             // At 24 with one year left he would come out as restricted; this flag alone turns the
             // row to unrestricted.
             t.player->UnrestrictedAtEnd = true;
         },
         false, 0, nullptr, "$1,500,000", "-", "2021", "No (2022)", "Unrestricted FA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the case's setUp, or the contracts of the previous case would still
        // be in the list.
        freshPlayer();
        c.setUp(*this);
        const ContractPanelRows rows = contractPanelRows(player, c.retired);
        if (c.linkTeam >= 0) {
            // linkTeam is a position in world.teams, while the link carries the club's id, so the
            // id is looked up here.
            const CTeam* team = world.teams.at(c.linkTeam);
            // The space after the number closes the id, so that id 1 doesn't also match a link to
            // 10.
            EXPECT_TRUE(rows.team.startsWith(QStringLiteral("<a href=team#%1 ").arg(team->GetId())))
                << rows.team.toStdString();
            EXPECT_TRUE(rows.team.contains(QStringLiteral(">%1</a>").arg(team->GetName()))) << rows.team.toStdString();
        } else {
            EXPECT_EQ(rows.team, QLatin1String(c.team));
        }
        EXPECT_EQ(rows.salary, QLatin1String(c.salary));
        EXPECT_EQ(rows.capHit, QLatin1String(c.capHit));
        EXPECT_EQ(rows.expiry, QLatin1String(c.expiry));
        EXPECT_EQ(rows.waiver, QLatin1String(c.waiver));
        EXPECT_EQ(rows.freeAgentType, QLatin1String(c.freeAgent));
        EXPECT_FALSE(rows.minorOptionShown);
    }
}

TEST_F(ContractRows, NullPlayerLeavesEveryRowEmpty)
{
    const ContractPanelRows rows = contractPanelRows(nullptr, false);
    for (const QString& text : {rows.team, rows.salary, rows.capHit, rows.expiry, rows.waiver, rows.freeAgentType})
        EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(rows.minorOptionShown);
}

TEST_F(ContractRows, RestrictedFreeAgencyCountsTheRenewalAndHisAge)
{
    player->Contracts.append(contractOfPlayerContractPanelRows(club(0)->GetId(), 1));
    player->Contracts.append(contractOfPlayerContractPanelRows(club(0)->GetId(), 2, CONTRACT_STATUS_NEXT));
    // 2 years + 1 + 24 = 27 does not exceed 27; at 25 he becomes unrestricted.
    player->birthDate = rkv_test::FixtureWorld::kToday.addYears(-24).addDays(-30);
    EXPECT_EQ(contractPanelRows(player, false).freeAgentType, QStringLiteral("Restricted FA"));
    player->birthDate = rkv_test::FixtureWorld::kToday.addYears(-25).addDays(-30);
    // One year of contract, two of renewal and his age now make 1 + 2 + 25 = 28, which exceeds the
    // limit of 27.
    EXPECT_EQ(contractPanelRows(player, false).freeAgentType, QStringLiteral("Unrestricted FA"));

    // Rules without restricted free agents have none to tell.
    rules->RestrictedFas = false;
    EXPECT_EQ(contractPanelRows(player, false).freeAgentType, QStringLiteral("-"));

    // Without an organisation the manager's league decides: unrestricted only when nobody there holds his rights.
    rules->RestrictedFas = true;
    placeWith(-1);
    player->Contracts.clear();
    player->UnrestrictedAtEnd = true;
    EXPECT_EQ(contractPanelRows(player, false).freeAgentType, QStringLiteral("Unrestricted FA"));
    // UnrestrictedAtEnd is still set, so this shows that rights held by a club in the manager's
    // league come first.
    player->SetLeagueRightsTeam(world.league->GetId(), club(2)->GetId());
    EXPECT_EQ(contractPanelRows(player, false).freeAgentType, QStringLiteral("Restricted FA"));
    // A manager without a club has no league to ask.
    manager->teamId = -1;
    EXPECT_EQ(contractPanelRows(player, false).freeAgentType, QStringLiteral("-"));
}

TEST_F(ContractRows, MinorOptionOnlyWhereTheOrganisationsLeagueUsesIt)
{
    Contract contract = contractOfPlayerContractPanelRows(club(0)->GetId(), 2);
    contract.TwoWayOffered = true;
    player->Contracts.append(contract);
    // The contract has the option, but the rules don't use it, so the row stays hidden.
    EXPECT_FALSE(contractPanelRows(player, false).minorOptionShown);

    rules->MinorOption = true;
    ContractPanelRows rows = contractPanelRows(player, false);
    EXPECT_TRUE(rows.minorOptionShown);
    EXPECT_EQ(rows.minorOption, QStringLiteral("Yes"));
    // The rows are a snapshot taken when the function ran, so they are computed again after each
    // change to the player or the rules.
    player->Contracts.first().TwoWayOffered = false;
    EXPECT_EQ(contractPanelRows(player, false).minorOption, QStringLiteral("No"));
    // Still with his organisation but without a contract.
    player->Contracts.clear();
    rows = contractPanelRows(player, false);
    EXPECT_TRUE(rows.minorOptionShown);
    EXPECT_EQ(rows.minorOption, QStringLiteral("No"));
}

}  // namespace
