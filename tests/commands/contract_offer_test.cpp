// The contract talks without a window: a free agent met, asked and submitted who signs on his day of decision, an
// expiring player renewed, the refusals at the set-up, the offered money counted once, and another club's accepted
// offer sheet matched or let go from the screen's command and from the inbox's answers.
#include "commands/contract_offer.h"
#include "app/contracts/contract_offer_view.h"
#include "app/contracts/transfer_centre.h"
#include "commands/contract_commands.h"
#include "commands/contract_talks_fixture.h"

#include "ai/trade_offer.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "news/offer_sheet_letters.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using ContractTalks = rkv_test::ContractTalksWorld;

QDate stateDate()
{
    return g_WorldState->current_date;
}

TEST_F(ContractTalks, AFreeAgentMetAskedAndSubmittedSignsOnHisDay)
{
    CPlayer* player = freeAgent();
    QString error;
    auto talks = ContractOfferTalks::open(player->id, true, &error);
    ASSERT_TRUE(talks) << error.toStdString();
    EXPECT_FALSE(talks->existingOffer());
    const Contract* offer = talks->offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Status, CONTRACT_STATUS_OFFER);
    EXPECT_GE(offer->RoundsLeft, 10);
    EXPECT_LE(offer->RoundsLeft, 19);
    const int32_t moneyBefore = club->offeredMoneySum;
    const ContractOfferView first = refreshContractOffer(*talks, false);
    EXPECT_FALSE(first.blocked) << first.message.toStdString();
    EXPECT_TRUE(first.actions.askForResponse);
    EXPECT_FALSE(first.actions.submitOffer);

    const ContractOfferTalks::Demand demand = talks->meetDemand();
    EXPECT_FALSE(demand.overBudget);
    talks->setLength(demand.terms.length);
    ASSERT_TRUE(talks->askForResponse(demand.terms)) << "his own demand is accepted";
    EXPECT_EQ(club->offeredMoneySum, moneyBefore + demand.terms.major[0]);
    // Asking again replaces the offer's share instead of adding a second one.
    talks->askForResponse(demand.terms);
    EXPECT_EQ(club->offeredMoneySum, moneyBefore + demand.terms.major[0]);
    const ContractOfferView answered = refreshContractOffer(*talks, false);
    EXPECT_TRUE(answered.actions.submitOffer);
    EXPECT_FALSE(answered.actions.askForResponse);
    EXPECT_EQ(talks->submit(demand.terms), OfferSubmitResult::Submitted) << "the off-season: he decides later";
    EXPECT_EQ(club->offeredMoneySum, moneyBefore + demand.terms.major[0]) << "counted once";
    const int32_t payrollBefore = club->GetPayroll(true, false, false);

    int days = 0;
    while (player->FranchiseId != club->id && days < 10) {
        AdvanceWorldDate();
        ++days;
    }
    ASSERT_EQ(player->FranchiseId, club->id) << "signed with the club within ten days";
    EXPECT_GE(days, 1);
    const Contract* current = player->GetContract(false, false);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->TeamId, club->id);
    EXPECT_EQ(current->GetSalary(current->CurrentSeason, 0), demand.terms.major[0]);
    EXPECT_GT(club->GetPayroll(true, false, false), payrollBefore);
    EXPECT_EQ(club->offeredMoneySum, moneyBefore) << "the signed offer left the offered money";
}

// No season of the manager's offer goes above the league's largest single salary (a fifth of a 64.3 M cap), which the
// computer clubs and the players' demands keep to; without a cap the ceiling is the money and 20 M; a star asking
// more than the largest salary is told why the money does not reach him.
TEST_F(ContractTalks, TheOfferKeepsToTheLeaguesLargestSingleSalary)
{
    struct Case {
        int32_t cap;
        int32_t largest;
    };
    const Case cases[] = {{64300000, 12860000}, {0, 20000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cap);
        world.rules->SalaryCap = c.cap;
        world.rules->MaxSalaryPercent = 20;
        club->playerBudget = 90000000;
        CPlayer* player = freeAgent(9.0);
        auto talks = ContractOfferTalks::open(player->id, true, nullptr);
        ASSERT_TRUE(talks);
        EXPECT_EQ(talks->majorRange(1).maximum, std::min(c.largest, talks->budget()));
        for (int season = 1; season <= kOfferSeasonSlots; ++season)
            EXPECT_LE(talks->majorRange(season).maximum, c.largest) << "season " << season;
        talks->offer()->Demand = c.largest + 1000000;
        if (c.largest <= talks->budget())
            EXPECT_EQ(offerSalaryCeilingNote(*talks),
                      QStringLiteral("No club may pay him more than the league's largest single salary, %1.")
                          .arg(moneyToString(c.largest)));
        talks->leave();
    }
}

// An entry-level offer's minor-league salary boxes keep to the league's entry-level minor maximum (70,000 in a major
// league), its major boxes to the entry-level maximum, and Meet Demand's minor salaries (an eleventh of a demand of
// 880,000) to it as well; rules without a minor maximum leave the minor boxes at the major ones' ceiling.
TEST_F(ContractTalks, AnEntryLevelOffersMinorSalariesKeepToTheEntryLevelMinorMaximum)
{
    world.addLeague(1);
    CTeam* farm = world.teams.last();
    farm->active = true;
    farm->parentTeams[0] = club->id;
    struct Case {
        int32_t minorMax;
        int32_t expected;
        int32_t metMinor;
    };
    const Case cases[] = {{70000, 70000, 70000}, {0, 925000, 80000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minorMax);
        world.rules->EntryLevelMax = 925000;
        world.rules->ContractAmount3 = c.minorMax;
        club->playerBudget = 90000000;
        CPlayer* player = freeAgent();
        auto talks = ContractOfferTalks::open(player->id, true, nullptr);
        ASSERT_TRUE(talks);
        talks->offer()->Type = CONTRACT_TYPE_ENTRY_LEVEL;
        for (int season = 1; season <= 3; ++season) {
            EXPECT_EQ(talks->majorRange(season).maximum, 925000) << "season " << season;
            EXPECT_EQ(talks->minorRange(season).maximum, c.expected) << "season " << season;
        }
        player->AcceptsTwoWay = true;
        talks->offer()->Demand = 880000;
        const ContractOfferTalks::Demand demand = talks->meetDemand();
        ASSERT_GE(demand.terms.length, 1);
        EXPECT_EQ(demand.terms.minor[0], c.metMinor);
        talks->leave();
    }
}

// The negotiation's commands check first: nothing is submitted before he has accepted, and a closed offer is
// neither asked about nor submitted; each refusal says why and leaves the offer and the offered money as they were.
TEST_F(ContractTalks, TheCommandsRefuseWithTheTalksReasonAndChangeNothing)
{
    CPlayer* player = freeAgent();
    QString error;
    auto talks = ContractOfferTalks::open(player->id, true, &error);
    ASSERT_TRUE(talks) << error.toStdString();
    ContractOfferTalks::Demand demand;
    ASSERT_TRUE(commands::meetDemand(*talks, &demand));
    EXPECT_EQ(talks->length(), demand.terms.length);
    const int32_t moneyBefore = club->offeredMoneySum;

    OfferSubmitResult result = OfferSubmitResult::Signed;
    const CommandResult early = commands::submitOffer(*talks, demand.terms, &result);
    EXPECT_FALSE(early);
    EXPECT_EQ(early.reason, QStringLiteral("He has not accepted these terms."));
    EXPECT_EQ(result, OfferSubmitResult::Signed) << "untouched";
    EXPECT_EQ(club->offeredMoneySum, moneyBefore);
    EXPECT_FALSE(talks->offer()->WillSign);

    bool accepted = false;
    ASSERT_TRUE(commands::askForResponse(*talks, demand.terms, &accepted));
    EXPECT_TRUE(accepted) << "his own demand";
    ASSERT_TRUE(commands::submitOffer(*talks, demand.terms, &result));
    EXPECT_EQ(result, OfferSubmitResult::Submitted);
    EXPECT_FALSE(commands::matchOfferSheet(*talks)) << "no other club's sheet";

    talks->offer()->Status = CONTRACT_STATUS_WITHDRAWN;
    const int32_t moneyAfter = club->offeredMoneySum;
    for (const CommandResult& closed :
         {commands::askForResponse(*talks, demand.terms), commands::submitOffer(*talks, demand.terms)}) {
        EXPECT_FALSE(closed);
        EXPECT_FALSE(closed.reason.isEmpty());
    }
    EXPECT_EQ(club->offeredMoneySum, moneyAfter);
    EXPECT_EQ(talks->offer()->Status, CONTRACT_STATUS_WITHDRAWN);
}

// "Meet Demand" meets his demand whatever the club's own choice of roles for him: a depth or fringe supplementary
// role he holds against an offer, or no major role, would have him turn down his own demand.
TEST_F(ContractTalks, HisDemandMetIsAcceptedWhateverRolesTheClubWouldChooseForHim)
{
    struct Case {
        const char* name;
        int16_t demandedRole;
        uint16_t demandedSupplementaryRole;
    };
    for (const Case c : {Case{"a depth role", -1, 8}, Case{"a fringe prospect's role", -1, 6},
                         Case{"no supplementary role", -1, 0}}) {
        SCOPED_TRACE(c.name);
        CPlayer* player = freeAgent();
        auto talks = ContractOfferTalks::open(player->id, true, nullptr);
        ASSERT_TRUE(talks);
        Contract* offer = talks->offer();
        ASSERT_NE(offer, nullptr);
        offer->DemandedRole = c.demandedRole;
        offer->MajorRole = 0;
        offer->DemandedSupplementaryRole = c.demandedSupplementaryRole;
        const ContractOfferTalks::Demand demand = talks->meetDemand();
        ASSERT_FALSE(demand.overBudget);
        EXPECT_NE(demand.terms.role, 0) << "a major role that fits him";
        talks->setLength(demand.terms.length);
        EXPECT_TRUE(talks->askForResponse(demand.terms)) << "his own demand is accepted";
        EXPECT_TRUE(refreshContractOffer(*talks, false).actions.submitOffer);
    }
}

// The free-agent centre through simulated July days: the submitted offer stands among the club's open offers and
// in its offered money, and on his day of decision he moves to the league's signings and the money rows follow.
TEST_F(ContractTalks, TheCentreFollowsTheSimulatedJulyDays)
{
    world.rules->SalaryCap = 80000000;
    CPlayer* player = freeAgent();
    auto talks = ContractOfferTalks::open(player->id, true, nullptr);
    ASSERT_TRUE(talks);
    const ContractOfferTalks::Demand demand = talks->meetDemand();
    talks->setLength(demand.terms.length);
    ASSERT_TRUE(talks->askForResponse(demand.terms));
    ASSERT_EQ(talks->submit(demand.terms), OfferSubmitResult::Submitted);
    const auto rowOf = [&](const char* name) {
        for (const TransferCentreMoneyRow& row : transferCentreMoney(*club, manager))
            if (row.objectName == QLatin1String(name))
                return row.value;
        return QString();
    };
    const auto offered = [&]() {
        for (const TransferCentreOffer& o : transferCentreOffers(*club))
            if (o.player == player)
                return o.active;
        return false;
    };
    const auto signedHere = [&]() {
        for (const TransferCentreSigning& s : transferCentreSignings(*world.league, stateDate()))
            if (s.player == player)
                return s.teamId == club->id;
        return false;
    };
    EXPECT_TRUE(offered()) << "a submitted offer is standing";
    EXPECT_FALSE(signedHere());
    const QString offeredMoney = rowOf("OfferedContracts");
    EXPECT_EQ(offeredMoney, moneyToString(club->offeredMoneySum));
    EXPECT_GT(club->GetOfferedCapHit(), 0) << "the off-season counts the standing offer against the cap";
    const QString payrollBefore = rowOf("CurrentPayroll");
    const QString activeBefore = rowOf("PayrollActiveRoster");

    int days = 0;
    while (!signedHere() && days < 10) {
        AdvanceWorldDate();
        ++days;
    }
    ASSERT_TRUE(signedHere()) << "listed among the league's signings on his day";
    EXPECT_EQ(stateDate().month(), 7);
    EXPECT_FALSE(offered()) << "no longer an open offer";
    EXPECT_NE(rowOf("OfferedContracts"), offeredMoney);
    EXPECT_NE(rowOf("CurrentPayroll"), payrollBefore);
    EXPECT_NE(rowOf("PayrollActiveRoster"), activeBefore) << "his cap hit moved from the offers to the payroll";
    EXPECT_EQ(club->GetOfferedCapHit(), 0);
}

TEST_F(ContractTalks, AnExpiringPlayerRenewedGetsHisNextContract)
{
    ASSERT_FALSE(world.rosterOf(club).isEmpty());
    CPlayer* player = world.rosterOf(club).first();
    lastContractYear(player, club);
    player->UnrestrictedAtEnd = true;
    auto talks = ContractOfferTalks::open(player->id, true, nullptr);
    ASSERT_TRUE(talks);
    EXPECT_TRUE(talks->ownOrganisation());
    EXPECT_EQ(offerStartYear(*talks), 2021) << "a renewal starts next season";
    EXPECT_EQ(talks->budget(), club->GetAvailableMoneyExtensions());
    const ContractOfferTalks::Demand demand = talks->meetDemand();
    talks->setLength(demand.terms.length);
    talks->askForResponse(demand.terms);
    talks->submit(demand.terms);
    for (int d = 0; d < 3 && !player->GetContract(true, false); ++d)
        AdvanceWorldDate();
    const Contract* next = player->GetContract(true, false);
    ASSERT_NE(next, nullptr) << "the day's look at his offers made it his next contract";
    EXPECT_EQ(next->TeamId, club->id);
    EXPECT_EQ(next->Status, CONTRACT_STATUS_NEXT);
}

TEST_F(ContractTalks, RefusalsAtTheSetUpAndInTheMessageBox)
{
    struct Case
    {
        const char* name;
        std::function<void(CPlayer*)> arrange;
        uint16_t status;
        const char* message;  // part of the message box; null: not checked
    };
    const Case cases[] = {
        {"released by the club 119 days ago", [&](CPlayer* p) { releaseOn(p, club, QDate(2020, 7, 2).addDays(-119)); },
         CONTRACT_STATUS_DECLINED, nullptr},
        {"his contract with the club ran out on 30 June", [&](CPlayer* p) { releaseOn(p, club, QDate(2020, 6, 30)); },
         CONTRACT_STATUS_OFFER, nullptr},
        {"released by another club", [&](CPlayer* p) { releaseOn(p, world.teams.at(1), QDate(2020, 6, 1)); },
         CONTRACT_STATUS_OFFER, nullptr},
        {"the contract maximum is reached", [&](CPlayer*) { world.rules->ContractMaximum = 1; },
         CONTRACT_STATUS_WITHDRAWN, "Contract Maximum Limit reached."},
        {"too young for the league", [&](CPlayer* p) { p->birthDate = QDate(2005, 1, 1); world.rules->MinimumAge = 18; },
         CONTRACT_STATUS_WITHDRAWN, "is too young!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        world.rules->ContractMaximum = 0;
        world.rules->MinimumAge = 0;
        CPlayer* player = freeAgent();
        k.arrange(player);
        auto talks = ContractOfferTalks::open(player->id, true, nullptr);
        ASSERT_TRUE(talks);
        const ContractOfferView view = refreshContractOffer(*talks, false);
        EXPECT_EQ(talks->offer()->Status, k.status);
        if (k.status == CONTRACT_STATUS_DECLINED) {
            EXPECT_EQ(talks->offer()->RoundsLeft, 0);
            EXPECT_FALSE(view.actions.askForResponse);
        }
        if (k.message) {
            EXPECT_TRUE(view.message.contains(QLatin1String(k.message))) << view.message.toStdString();
            EXPECT_TRUE(view.blocked);
            EXPECT_FALSE(view.actions.submitOffer || view.actions.askForResponse || view.actions.meetDemand);
        }
    }
}

// A player of the club who is free to leave at the end of his contract and unhappy there will not talk about
// staying: the offer is broken off at once and his answer says why. Happy, restricted or another club's, he talks.
TEST_F(ContractTalks, AnUnhappyPlayerFreeToLeaveWillNotTalkAboutRenewing)
{
    struct Case
    {
        const char* name;
        bool ownPlayer;
        bool unrestricted;
        int happiness;
        bool refuses;
    };
    const Case cases[] = {
        {"unhappy, free to leave", true, true, 10, true},
        {"at the lowest mood that still refuses", true, true, 15, true},
        {"content, free to leave", true, true, 50, false},
        {"unhappy, restricted", true, false, 10, false},
        {"unhappy free agent of no club", false, true, 10, false},
    };
    const QList<CPlayer*> roster = world.rosterOf(club);
    ASSERT_GE(roster.size(), int(sizeof cases / sizeof cases[0]));
    int next = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CPlayer* player = k.ownPlayer ? roster.at(next++) : freeAgent();
        if (k.ownPlayer)
            lastContractYear(player, club);
        player->UnrestrictedAtEnd = k.unrestricted;
        player->happiness = k.happiness;
        auto talks = ContractOfferTalks::open(player->id, true, nullptr);
        ASSERT_TRUE(talks);
        ASSERT_EQ(talks->ownOrganisation(), k.ownPlayer);
        const ContractOfferView view = refreshContractOffer(*talks, false);
        const bool testsTheMarket =
            view.message.contains(QStringLiteral("I don't want to renew my contract. I will test the market."));
        EXPECT_EQ(testsTheMarket, k.refuses) << view.message.toStdString();
        EXPECT_EQ(talks->offer()->Status, k.refuses ? CONTRACT_STATUS_DECLINED : CONTRACT_STATUS_OFFER);
        if (k.refuses) {
            EXPECT_EQ(talks->offer()->Demand, -98);
            EXPECT_EQ(talks->offer()->RoundsLeft, 0) << "no mood left to talk";
            EXPECT_FALSE(view.actions.askForResponse);
        }
        talks->leave();
    }
}

TEST_F(ContractTalks, BreakingOffTheTalksWithdrawsTheOfferAndKeepsThemBlocked)
{
    auto talks = ContractOfferTalks::open(freeAgent()->id, true, nullptr);
    ASSERT_TRUE(talks);
    ASSERT_FALSE(talks->blocked());
    ASSERT_EQ(talks->offer()->Status, CONTRACT_STATUS_OFFER);
    EXPECT_TRUE(commands::breakOffTalks(*talks).ok);
    EXPECT_TRUE(talks->blocked());
    EXPECT_EQ(talks->offer()->Status, CONTRACT_STATUS_WITHDRAWN);
    EXPECT_TRUE(refreshContractOffer(*talks, false).blocked) << "a later refresh keeps them broken off";
    const CommandResult asked = commands::askForResponse(*talks, talks->termsFromOffer());
    EXPECT_FALSE(asked.ok);
    EXPECT_FALSE(asked.reason.isEmpty());
    EXPECT_EQ(talks->offer()->Status, CONTRACT_STATUS_WITHDRAWN);
}

TEST_F(ContractTalks, BadInputGivesAReasonAndNoOffer)
{
    CPlayer* player = freeAgent();
    const int contracts = player->Contracts.size();
    QString error;
    EXPECT_FALSE(ContractOfferTalks::open(999999, true, &error));
    EXPECT_FALSE(error.isEmpty());
    manager->teamId = -1;
    EXPECT_FALSE(ContractOfferTalks::open(player->id, true, &error));
    EXPECT_EQ(error, QStringLiteral("You do not manage a club."));
    manager->teamId = club->id;
    g_CurrentManagerIndex = -1;
    EXPECT_FALSE(ContractOfferTalks::open(player->id, true, &error));
    g_CurrentManagerIndex = manager->id;
    EXPECT_EQ(player->Contracts.size(), contracts) << "no offer made";
    // Reopening resumes the club's offer instead of making a second one.
    auto talks = ContractOfferTalks::open(player->id, true, nullptr);
    ASSERT_TRUE(talks);
    talks.reset();
    auto again = ContractOfferTalks::open(player->id, true, nullptr);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->existingOffer());
    EXPECT_FALSE(again->firstEntry());
    EXPECT_EQ(player->Contracts.size(), contracts + 1);
}

// The human club holds the rights of a restricted free agent who accepted another club's offer sheet.
class OfferSheetAnswers : public ContractTalks
{
protected:
    void SetUp() override
    {
        world.rules->RestrictedFas = true;
        world.rules->LeagueRights = true;
        offering = world.teams.at(1);
        player = freeAgent(4.0);
        player->JuniorTeamLeague = world.league->GetId();
        player->SetLeagueRightsTeam(world.league->GetId(), club->id);
        Contract sheet;
        sheet.TeamId = offering->id;
        sheet.Status = CONTRACT_STATUS_OFFER;
        sheet.WillSign = true;
        sheet.OfferSheet = true;
        for (int slot = 0; slot < 3; ++slot) {
            sheet.SetSalary(slot, 0, 900000);
            sheet.SetSalary(slot, 1, -1);
        }
        sheet.Index = player->Contracts.size();
        player->Contracts.append(sheet);
        offering->offeredMoneySum += 900000;
        player->AwaitingAnswer = true;
    }
    CTeam* offering = nullptr;
    CPlayer* player = nullptr;
};

TEST_F(OfferSheetAnswers, TheScreensMatchTakesOverTheSheetAndClosesIt)
{
    auto talks = ContractOfferTalks::open(player->id, true, nullptr);
    ASSERT_TRUE(talks);
    const ContractOfferView view = refreshContractOffer(*talks, false);
    ASSERT_TRUE(view.matchMode);
    EXPECT_EQ(view.message, QStringLiteral("Do you want to match this offer?"));
    EXPECT_TRUE(view.actions.matchOffer);
    EXPECT_FALSE(view.actions.submitOffer || view.actions.askForResponse || view.actions.meetDemand);
    EXPECT_EQ(talks->termsFromOffer().length, 3);
    ASSERT_TRUE(talks->matchOfferSheet());
    EXPECT_EQ(player->FranchiseId, club->id);
    const Contract* current = player->GetContract(false, false);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->TeamId, club->id);
    EXPECT_EQ(current->GetYearsLeft(), 3);
    EXPECT_EQ(offering->offeredMoneySum, 0) << "the other club's sheet no longer stands";
    for (const Contract& c : player->Contracts)
        EXPECT_FALSE(c.Status == CONTRACT_STATUS_OFFER && c.TeamId == offering->id);
    // The day's decisions cannot sign him elsewhere afterwards.
    AdvanceWorldDate();
    EXPECT_EQ(player->FranchiseId, club->id);
}

// A sheet the other club withdrew, or one no longer to be signed, after the talks opened is not matched: the
// talks found it when they opened, and the player stays a free agent.
TEST_F(OfferSheetAnswers, ASheetNoLongerStandingWhenMatchIsAskedIsNotMatched)
{
    const std::function<void(Contract&)> overtaken[] = {
        [](Contract& c) { c.Status = CONTRACT_STATUS_WITHDRAWN; },
        [](Contract& c) { c.WillSign = false; },
    };
    // The talks add the club's own offer after it: the sheet is found by its club.
    const auto sheet = [this]() -> Contract& {
        for (Contract& c : player->Contracts)
            if (c.OfferSheet && c.TeamId == offering->id)
                return c;
        return player->Contracts.first();
    };
    for (const auto& change : overtaken) {
        sheet().Status = CONTRACT_STATUS_OFFER;
        sheet().WillSign = true;
        auto talks = ContractOfferTalks::open(player->id, true, nullptr);
        ASSERT_TRUE(talks);
        ASSERT_TRUE(refreshContractOffer(*talks, false).matchMode);
        ASSERT_TRUE(sheet().OfferSheet);
        change(sheet());
        EXPECT_FALSE(commands::matchOfferSheet(*talks));
        EXPECT_LT(player->FranchiseId, 0) << "he signed a sheet that no longer stood";
    }
}

TEST_F(OfferSheetAnswers, TheInboxsAnswersMatchOrLetHimGo)
{
    EXPECT_FALSE(AnswerOfferSheetLetter(InboxAnswerCode::MatchOfferSheet, player->id, offering))
        << "only the rights holder matches";
    ASSERT_TRUE(AnswerOfferSheetLetter(InboxAnswerCode::MatchOfferSheet, player->id, club));
    EXPECT_EQ(player->FranchiseId, club->id);
    EXPECT_FALSE(player->AwaitingAnswer);
    EXPECT_FALSE(AnswerOfferSheetLetter(InboxAnswerCode::MatchOfferSheet, player->id, club))
        << "nothing left to answer";
}

TEST_F(OfferSheetAnswers, NotMatchedHeSignsWithTheOfferingClub)
{
    ASSERT_TRUE(AnswerOfferSheetLetter(InboxAnswerCode::DontMatchOfferSheet, player->id, club));
    EXPECT_EQ(player->FranchiseId, offering->id);
    EXPECT_FALSE(AnswerOfferSheetLetter(InboxAnswerCode::DontMatchOfferSheet, 999999, club)) << "a sender who is gone";
}

}  // namespace
