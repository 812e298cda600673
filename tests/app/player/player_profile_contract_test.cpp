// The profile's contract page without widgets: the details of the current and the renewed contract with and
// without a salary cap, the salary seasons of one-way, two-way and tryout contracts, the rights rows and the draft
// rows, with leagues, clubs and drafts that are gone or leagues without rules.
#include "app/player/player_profile_contract.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "support/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// One season's pay as a test writes it. A minor salary of -1 marks a one-way season, so `{1000000,
// -1}` pays 1,000,000 and has no separate minor figure, while `{2000000, 1000000}` is two-way.
struct SalarySlot
{
    int32_t major;
    int32_t minor;
};

// Holds the world, one player and the helpers that give him contracts and draft rows. Members are
// public because the case tables reach them through a `ProfileContractTest&` inside lambdas, and
// C++ does not let a derived test class use protected members through a reference to its base.
class ProfileContractTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // The season labels are built from this year: 2020 gives "2020/21" for a current
        // contract's first row and "2021/22" for a renewal's.
        g_WorldState->current_year = 2020;
        club0 = world.teams.at(0);
        club1 = world.teams.at(1);
        player = world.addFictionalPlayer(club0, 0, POSITION_CENTRE, 5, 27);
        // Rights and draft history start empty, so the row tests see just the entries they add
        // themselves.
        player->ClearLeagueRights();
        player->ClearDraftHistory();
        reset();
        // The name matters twice: the termination clause shows it, and it sorts after "Alpine
        // League" in the rights test.
        world.league->m_sName = QStringLiteral("Northern Hockey League");
    }
    // Before each case: no contract, with his organisation, a cap, rights kept without an age limit.
    void reset()
    {
        // Clearing the list ends the life of every `Contract&` handed out by `addContract`. The
        // retired flag, the organisation, the league rights and the draft history are not put back
        // here; a test that changes them between cases has to restore them itself.
        player->Contracts.clear();
        player->teamId = club0->id;
        world.rules->SalaryCap = 80000000;
        world.rules->MinimumSalary = 500000;
        world.rules->LeagueRights = true;
        world.rules->MaximumAge = 0;
    }
    void TearDown() override
    {
        // `addDraft` allocates the drafts with `new` and the global list keeps raw pointers.
        // `qDeleteAll` frees them but leaves the pointers in place, so the list must be cleared
        // too. An emptied list also lets the next test's drafts count from 0 again.
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
    }

    // Appends a contract and fills one salary slot per entry of `seasons`, with the major salary
    // in column 0 and the minor in column 1. The returned reference points into the player's own
    // list, so use it before that list is cleared.
    Contract& addContract(uint16_t status, int32_t teamId, const QList<SalarySlot>& seasons)
    {
        player->AddContract();
        Contract& contract = player->Contracts.last();
        contract.Status = status;
        contract.TeamId = teamId;
        for (int i = 0; i < seasons.size(); ++i) {
            contract.SetSalary(i, 0, seasons.at(i).major);
            contract.SetSalary(i, 1, seasons.at(i).minor);
        }
        return contract;
    }
    // Adds one draft history row. `round` and `overall` are stored counting from zero: the page
    // shows round 1 as 2 and overall 40 as 41. `draftId` is the draft's position in `g_DraftList`.
    void addDraftRow(int32_t draftId, int32_t year, int32_t round, int32_t overall, int32_t teamId)
    {
        player->AddDraftHistoryRow();
        const int row = player->GetDraftHistoryCount() - 1;
        // The order here is the column order of the record, in which the club comes before the
        // overall pick, unlike in the parameter list.
        const int32_t values[CPlayer::kDraftHistoryColumns] = {draftId, year, round, 0, teamId, overall, 0};
        for (int c = 0; c < CPlayer::kDraftHistoryColumns; ++c)
            player->SetDraftRecordValue(row, c, values[c]);
    }
    Draft* addDraft(const QString& name)
    {
        auto* draft = new Draft;
        draft->SetName(name);
        g_DraftList.append(draft);
        return draft;
    }
    // The ending that a contract type's text carries after its name, a space and the league's
    // abbreviation in brackets.
    QString leagueTag() const { return QStringLiteral(" (%1)").arg(world.league->GetAbbreviation()); }

    rkv_test::FixtureWorld world;
    CTeam* club0 = nullptr;
    CTeam* club1 = nullptr;
    CPlayer* player = nullptr;
};

TEST_F(ProfileContractTest, CurrentContractDetails)
{
    struct Case
    {
        const char* name;
        // Receives the fixture as an argument, so the table can be built once and each case
        // applied later, after `reset()`.
        std::function<void(ProfileContractTest&)> setUp;
        bool withRules;
        const char* type;  // the type's name before the league; empty: no type text
        // The type's text stays blank in here, as it is compared through `type` and `leagueTag()`
        // instead.
        ContractDetailTexts expected;
    };
    // The average of the two seasons used below: (1,000,000 + 2,000,000) / 2.
    const QString m1500 = moneyToString(1500000);
    const std::vector<Case> cases = {
        {"no contract", [](ProfileContractTest&) {}, true, "", {"Average Salary", "", "", "", "", "", ""}},
        {"league without rules",
         [](ProfileContractTest& t) { t.addContract(CONTRACT_STATUS_CURRENT, t.club0->id, {{1000000, -1}}); }, false, "",
         {"Average Salary", "", "", "", "", "", ""}},
        {"current contract under a cap",
         [](ProfileContractTest& t) {
             Contract& c = t.addContract(CONTRACT_STATUS_CURRENT, t.club0->id, {{1000000, -1}, {2000000, -1}});
             c.NoTradeClause = true;
             // The clause is stored as a league id and shown as that league's name. The cases that
             // leave it unset expect "None".
             c.TerminationLeague = t.world.league->m_iId;
         },
         true, "Standard", {"Cap Hit", m1500, "2 year(s)", "", "Northern Hockey League", "Yes", "No"}},
        // Without a cap he is counted with real figures while he plays for his organisation...
        {"no cap, with his organisation",
         [](ProfileContractTest& t) {
             // A cap of 0 means no cap, which also turns the caption from "Cap Hit" to "Average
             // Salary".
             t.world.rules->SalaryCap = 0;
             Contract& c = t.addContract(CONTRACT_STATUS_CURRENT, t.club0->id, {{1000000, -1}, {2000000, -1}});
             c.NoMovementClause = true;
         },
         true, "Standard", {"Average Salary", m1500, "2 year(s)", "", "None", "No", "Yes"}},
        // ... and with the minimum salary while he plays for another club.
        {"no cap, with another club",
         [](ProfileContractTest& t) {
             t.world.rules->SalaryCap = 0;
             t.addContract(CONTRACT_STATUS_CURRENT, t.club0->id, {{1000000, -1}, {2000000, -1}});
             // The contract still belongs to `club0` while he plays for `club1`. That difference
             // replaces the average of 1,500,000 with the 500,000 minimum salary set in `reset()`.
             t.player->teamId = t.club1->id;
         },
         true, "Standard", {"Average Salary", moneyToString(500000), "2 year(s)", "", "None", "No", "No"}},
        // A tryout shows before the contract of status current; its cap hit is that of the current contract.
        {"tryout", [](ProfileContractTest& t) { t.player->AddTryoutContract(t.club0->id); }, true, "Tryout",
         {"Cap Hit", moneyToString(0), "1 year(s)", "", "None", "No", "No"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before `setUp`, since earlier cases leave behind contracts, a cap of 0 or
        // another club.
        reset();
        c.setUp(*this);
        // Looked up after `setUp`, because the case adds the contract that this pointer refers to.
        const Contract* contract = player->GetContract(false, true);
        const ContractDetailTexts texts =
            currentContractDetails(player, contract, c.withRules ? world.rules : nullptr);
        EXPECT_EQ(texts.salaryCaption, c.expected.salaryCaption);
        EXPECT_EQ(texts.salary, c.expected.salary);
        EXPECT_EQ(texts.length, c.expected.length);
        EXPECT_EQ(texts.terminationClause, c.expected.terminationClause);
        EXPECT_EQ(texts.noTrade, c.expected.noTrade);
        EXPECT_EQ(texts.noMovement, c.expected.noMovement);
        EXPECT_EQ(texts.type, *c.type ? QLatin1String(c.type) + leagueTag() : QString());
    }
}

TEST_F(ProfileContractTest, RenewedContractDetails)
{
    // The renewal's own cap hit (here a fixed one) under a cap, its average major salary without one.
    Contract& next = addContract(CONTRACT_STATUS_NEXT, club0->id, {{3000000, -1}, {3500000, -1}, {4000000, -1}});
    // The three salaries average 3,500,000, so a shown 3,100,000 can come from this field and not
    // from the average.
    next.FixedCapHit = 3100000;
    next.NoTradeClause = true;
    ContractDetailTexts texts = renewedContractDetails(player, &next, world.rules);
    EXPECT_EQ(texts.salaryCaption, "Cap Hit");
    EXPECT_EQ(texts.salary, moneyToString(3100000));
    EXPECT_EQ(texts.length, "3 year(s)");
    EXPECT_EQ(texts.noTrade, "Yes");
    EXPECT_EQ(texts.type, QStringLiteral("Standard") + leagueTag());

    // The fixed cap hit is still set but no longer counts: (3,000,000 + 3,500,000 + 4,000,000) / 3
    // gives 3,500,000.
    world.rules->SalaryCap = 0;
    texts = renewedContractDetails(player, &next, world.rules);
    EXPECT_EQ(texts.salaryCaption, "Average Salary");
    EXPECT_EQ(texts.salary, moneyToString(3500000));

    // A retired player keeps no current contract but still shows a renewal; neither without rules.
    player->retired = true;
    EXPECT_EQ(currentContractDetails(player, nullptr, world.rules).salary, QString());
    EXPECT_EQ(renewedContractDetails(player, &next, world.rules).salary, moneyToString(3500000));
    // Without rules the caption falls back to "Average Salary" and the amount stays empty, the
    // same result as for a current contract in a league without rules.
    EXPECT_EQ(renewedContractDetails(player, &next, nullptr).salaryCaption, "Average Salary");
    EXPECT_EQ(renewedContractDetails(player, &next, nullptr).salary, QString());
    EXPECT_EQ(renewedContractDetails(nullptr, &next, world.rules).length, QString());
}

TEST_F(ProfileContractTest, SalaryHeaderNamesTheOrganisationsLeague)
{
    const QString abbreviation = world.league->GetAbbreviation();
    EXPECT_EQ(contractSalaryHeader(player), abbreviation + " Salary");
    // No league has this id, so there is no abbreviation to show and the header uses the general
    // word.
    club0->leagueId = 999;
    EXPECT_EQ(contractSalaryHeader(player), "Standard Salary");
    // The league is restored first, so that the missing organisation alone explains the next
    // fallback. His `teamId` still names `club0` at that point, which shows that the header
    // follows `FranchiseId`.
    club0->leagueId = world.league->m_iId;
    player->FranchiseId = -1;
    EXPECT_EQ(contractSalaryHeader(player), "Standard Salary");
    EXPECT_EQ(contractSalaryHeader(nullptr), "Standard Salary");
}

TEST_F(ProfileContractTest, SeasonRowsOfTheCurrentContractAndTheRenewal)
{
    const QString m1 = moneyToString(1000000), m2 = moneyToString(2000000), m3 = moneyToString(3000000);
    const QString minor = moneyToString(400000);

    // No contract: no rows.
    EXPECT_TRUE(contractSeasonRows(nullptr).isEmpty());
    EXPECT_TRUE(renewedSeasonRows(nullptr).isEmpty());

    // A contract in its second season: the past season is left out, the rows count from this season; a two-way
    // slot shows its minor salary, a one-way slot its major salary in the minors column.
    Contract& current = addContract(CONTRACT_STATUS_CURRENT, club0->id,
                                    {{500000, 500000}, {1000000, 400000}, {2000000, -1}});
    // Counts from zero: slot 0 is past, slot 1 becomes the 2020/21 row and slot 2 the 2021/22 row.
    current.CurrentSeason = 1;
    QVector<ContractSeasonRow> rows = contractSeasonRows(&current);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].season, "2020/21");
    EXPECT_EQ(rows[0].major, m1);
    EXPECT_EQ(rows[0].minor, minor);
    EXPECT_EQ(rows[1].season, "2021/22");
    EXPECT_EQ(rows[1].major, m2);
    EXPECT_EQ(rows[1].minor, m2);

    // A slot without salary inside the contract stays empty.
    current.SetSalary(2, 0, -1);
    current.SetSalary(3, 0, 3000000);
    current.SetSalary(4, 0, 3000000);
    rows = contractSeasonRows(&current);
    // The size fits the four slots that hold a salary (0, 1, 3 and 4) less the one past season, 4
    // - 1 = 3. The rows are then slots 1, 2 and 3, with the empty slot 2 in the middle.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].major, QString());
    EXPECT_EQ(rows[1].minor, QString());
    EXPECT_EQ(rows[2].major, m3);

    // A tryout: one season at no salary.
    player->Contracts.clear();
    // `current` referred into the list that was just cleared and must not be used from here on.
    player->AddTryoutContract(club0->id);
    rows = contractSeasonRows(player->GetContract(false, true));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].major, moneyToString(0));
    EXPECT_EQ(rows[0].minor, moneyToString(0));

    // The renewal counts from next season and names its club; a club that is gone leaves the team cell empty.
    Contract& next = addContract(CONTRACT_STATUS_NEXT, club1->id, {{3000000, -1}, {2000000, 1000000}});
    // The renewal is with `club1` while he plays for `club0`, so the team cell has to come from
    // the contract. Its second slot is two-way, hence the 1,000,000 in the minors column.
    rows = renewedSeasonRows(&next);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].season, "2021/22");
    EXPECT_EQ(rows[0].team, club1->GetAbbreviation());
    EXPECT_EQ(rows[0].major, m3);
    EXPECT_EQ(rows[0].minor, m3);
    EXPECT_EQ(rows[1].season, "2022/23");
    EXPECT_EQ(rows[1].minor, m1);
    // An unknown club empties the team cell but does not remove the row.
    next.TeamId = 999;
    EXPECT_EQ(renewedSeasonRows(&next).at(0).team, QString());
}

TEST_F(ProfileContractTest, RightsRows)
{
    CLeague* second = world.addLeague(2);
    second->m_sName = QStringLiteral("Alpine League");
    LeagueRules* secondRules = LeagueRules::get(second->GetRulesIndex());
    ASSERT_NE(secondRules, nullptr);
    secondRules->LeagueRights = true;
    secondRules->MaximumAge = 0;
    // Read from the player, so the two age limit cases stay exactly one year apart around his real
    // age.
    const int age = player->GetAge();

    struct Case
    {
        const char* name;
        std::function<void(ProfileContractTest&, CLeague*, LeagueRules*)> setUp;
        // Joining the cells into one text per row lets a single list comparison check content,
        // number and order of the rows.
        QStringList expected;  // "league|team|id"
    };
    const QString first = world.league->GetName();
    const QString holder = club0->GetFullName(-1);
    const QString own = first + "|" + holder + "|" + QString::number(club0->id);
    const std::vector<Case> cases = {
        {"a club holds them", [](ProfileContractTest& t, CLeague*, LeagueRules*) {
             t.player->SetLeagueRightsTeam(t.world.league->m_iId, t.club0->id);
         }, {own}},
        {"open to all, sorted by league name", [](ProfileContractTest& t, CLeague* l2, LeagueRules*) {
             t.player->SetLeagueRightsTeam(t.world.league->m_iId, t.club0->id);
             // This entry is added second but expected first, which shows that the rows follow the
             // league name and not the order of entry.
             t.player->SetLeagueRightsTeam(l2->m_iId, RIGHTS_RELEASED);
         }, {"Alpine League|All|-1", own}},
        {"the club is gone", [](ProfileContractTest& t, CLeague*, LeagueRules*) {
             t.player->SetLeagueRightsTeam(t.world.league->m_iId, 999);
         }, {}},
        {"the league is gone", [](ProfileContractTest& t, CLeague*, LeagueRules*) {
             t.player->SetLeagueRightsTeam(999, t.club0->id);
         }, {}},
        {"an inactive league", [](ProfileContractTest& t, CLeague* l2, LeagueRules*) {
             // Released rights in this league give an "Alpine League" row in the case above. This
             // case and the next ones change one condition each, so an empty result can be put
             // down to that condition.
             l2->m_bActive = false;
             t.player->SetLeagueRightsTeam(l2->m_iId, RIGHTS_RELEASED);
         }, {}},
        {"a league without rules", [](ProfileContractTest& t, CLeague* l2, LeagueRules*) {
             l2->m_nRulesIndex = 999;
             t.player->SetLeagueRightsTeam(l2->m_iId, RIGHTS_RELEASED);
         }, {}},
        {"rules without rights", [](ProfileContractTest& t, CLeague* l2, LeagueRules* r2) {
             r2->LeagueRights = false;
             t.player->SetLeagueRightsTeam(l2->m_iId, RIGHTS_RELEASED);
         }, {}},
        {"past the age limit", [age](ProfileContractTest& t, CLeague* l2, LeagueRules* r2) {
             // One year below his age drops the row, while a limit equal to his age keeps it: the
             // limit itself still counts as inside.
             r2->MaximumAge = age - 1;
             t.player->SetLeagueRightsTeam(l2->m_iId, RIGHTS_RELEASED);
         }, {}},
        {"at the age limit", [age](ProfileContractTest& t, CLeague* l2, LeagueRules* r2) {
             r2->MaximumAge = age;
             t.player->SetLeagueRightsTeam(l2->m_iId, RIGHTS_RELEASED);
         }, {"Alpine League|All|-1"}},
        // Only as many entries as there are leagues are read.
        {"entries past the league count", [](ProfileContractTest& t, CLeague* l2, LeagueRules*) {
             // Two entries for unknown leagues use up the number of entries that are read. The
             // third would give a row on its own but lies past that count.
             t.player->SetLeagueRightsTeam(997, t.club0->id);
             t.player->SetLeagueRightsTeam(998, t.club0->id);
             t.player->SetLeagueRightsTeam(l2->m_iId, RIGHTS_RELEASED);
         }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->ClearLeagueRights();
        second->m_bActive = true;
        // Cases overwrite the index with 999, so it is found again from the rules object's
        // position in the global list. All of the second league's settings must be back before
        // `setUp` changes one of them.
        second->m_nRulesIndex = uint16_t(g_RulesList.indexOf(secondRules));
        secondRules->LeagueRights = true;
        secondRules->MaximumAge = 0;
        c.setUp(*this, second, secondRules);
        QStringList got;
        for (const ContractRightsRow& row : contractRightsRows(player))
            got << row.league + "|" + row.team + "|" + QString::number(row.teamId);
        EXPECT_EQ(got, c.expected);
    }
    EXPECT_TRUE(contractRightsRows(nullptr).isEmpty());
}

TEST_F(ProfileContractTest, DraftRows)
{
    // The order of these two calls gives the ids used below: "Summer Draft" is 0 and "Entry Draft"
    // is 1.
    addDraft(QStringLiteral("Summer Draft"));
    addDraft(QStringLiteral("Entry Draft"));
    CTeam* club2 = world.teams.at(2);
    addDraftRow(0, 2017, 0, 4, club1->id);
    addDraftRow(1, 2019, 1, 40, club2->id);
    // This row and the three after it each have one broken link, either the draft or the club, and
    // each must be left out whole instead of showing an empty cell.
    addDraftRow(5, 2018, 0, 2, club1->id);   // the draft is gone
    addDraftRow(0, 2018, 0, 2, 999);         // the club is gone
    addDraftRow(-1, 2018, 0, 2, club1->id);  // no draft
    addDraftRow(1, 2018, 0, 2, -1);          // no club

    const QVector<ContractDraftRow> rows = contractDraftRows(player);
    ASSERT_EQ(rows.size(), 2);
    // Added after the Summer Draft row but expected before it, so the rows do not keep the order
    // of entry.
    EXPECT_EQ(rows[0].draft, "Entry Draft");
    EXPECT_EQ(rows[0].year, 2019);
    // Stored as round 1 and overall 40; both are shown one higher. The other row turns 0 and 4
    // into 1 and 5.
    EXPECT_EQ(rows[0].round, 2);
    EXPECT_EQ(rows[0].overall, 41);
    EXPECT_EQ(rows[0].team, club2->GetAbbreviation());
    EXPECT_EQ(rows[0].teamId, club2->id);
    EXPECT_EQ(rows[0].draftId, 1);
    EXPECT_EQ(rows[1].draft, "Summer Draft");
    EXPECT_EQ(rows[1].round, 1);
    EXPECT_EQ(rows[1].overall, 5);
    EXPECT_EQ(rows[1].teamId, club1->id);
    EXPECT_EQ(rows[1].draftId, 0);
    EXPECT_TRUE(contractDraftRows(nullptr).isEmpty());
}

}  // namespace
