// The contract offer screen in the running program: the top bar's road opens it for the selected player, its boxes
// show the club's money and the offer, the top bar's negotiation commands reach its slots and follow its states, a
// free agent's demand met, asked and submitted goes back and waits for his day, a matched offer sheet opens the
// home screen, and a stale selection shows its reason without making an offer.
#include "commands/contract_offer.h"
#include "app/shell/base_screen.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "news/inbox_answers.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/contracts/contract_offer_screen.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ContractOfferScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<rkv_test::OpenGame>(fx);
        base = game->base;
        ASSERT_NE(base, nullptr);
        base->closeDialog();
        settle();
        game->world->generateRosters();
        game->world->league->m_nSeasonPhase = SEASON_OFFSEASON;
        game->world->rules->FreeAgents = true;
        club = game->world->teams.at(0);
        club->playerBudget = 60000000;
        g_CurrentTeam = club->id;
        g_CurrentLeagueId = uint16_t(game->world->league->m_iId);
        resetScreenHistory();
        base->upperArea()->SetUpperArea();
        base->upperArea()->UpdateUpperArea();
    }
    void TearDown() override
    {
        base->closeCurrentScreen();
        settle();
        game.reset();
        fx.stop();
    }
    CPlayer* freeAgent()
    {
        CPlayer* player = game->world->addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 5, 27, game->world->league);
        player->FranchiseId = -1;
        player->AcceptsTwoWay = true;
        player->SetLeagueRightsTeam(game->world->league->GetId(), RIGHTS_RELEASED);
        return player;
    }
    ContractOfferScreen* openFor(int32_t playerId)
    {
        g_SelectedPlayerId = playerId;
        openScreen(ScreenRequest::contractOffer().withStrip());
        settle();
        return qobject_cast<ContractOfferScreen*>(base->currentScreen());
    }
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    template <class W>
    static W* child(QWidget* screen, const char* name)
    {
        return screen->findChild<W*>(QLatin1String(name));
    }

    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    CTeam* club = nullptr;
};

TEST_F(ContractOfferScreenTest, AFreeAgentsDemandMetAskedAndSubmittedWaitsForHisDay)
{
    rkv_test::ConnectionGuard guard;
    CPlayer* player = freeAgent();
    UpperArea* bar = base->upperArea();
    QSignalSpy ask(bar, SIGNAL(enableAskForResponse(bool)));
    QSignalSpy submit(bar, SIGNAL(enableSubmitOffer(bool)));
    // The roster first: the submitted offer goes back to it.
    openScreen(ScreenRequest::roster(-1, -1).withStrip());
    settle();
    ContractOfferScreen* screen = openFor(player->id);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->screenId(), ScreenId::ContractOffer);
    ASSERT_FALSE(ask.isEmpty());
    EXPECT_TRUE(ask.last().at(0).toBool()) << "asking is open";
    ASSERT_FALSE(submit.isEmpty());
    EXPECT_FALSE(submit.last().at(0).toBool()) << "nothing to submit before he answers";
    // The boxes.
    ASSERT_NE(child<QLabel>(screen, "PayrollBudget"), nullptr);
    EXPECT_FALSE(child<QLabel>(screen, "PayrollSpare")->text().isEmpty());
    ASSERT_NE(child<ComboBox>(screen, "LengthCombo"), nullptr);
    ASSERT_NE(child<ComboBox>(screen, "RoleCombo"), nullptr);
    EXPECT_EQ(child<ComboBox>(screen, "RoleCombo")->count(), 15);
    EXPECT_EQ(child<ComboBox>(screen, "SubRoleCombo")->count(), 9);
    ASSERT_NE(child<MoneySpinBox>(screen, "major1"), nullptr);
    ASSERT_NE(child<QCheckBox>(screen, "NTC"), nullptr);

    // The commands come from the top bar.
    emit bar->meetContractDemand();
    settle();
    const int32_t demand = screen->talks()->offer()->Demand;
    EXPECT_EQ(child<MoneySpinBox>(screen, "major1")->value(),
              qBound(screen->talks()->majorRange(1).minimum, demand, screen->talks()->majorRange(1).maximum));
    const QString moneyBefore = child<QLabel>(screen, "PayrollSpare")->text();
    emit bar->askForRespond();
    settle();
    EXPECT_TRUE(submit.last().at(0).toBool()) << "he accepted: the offer may be submitted";
    EXPECT_NE(child<QLabel>(screen, "PayrollSpare")->text(), moneyBefore) << "the asked offer counts in the money";
    // A changed salary needs a new answer.
    child<MoneySpinBox>(screen, "major1")->setValue(child<MoneySpinBox>(screen, "major1")->value() + 50000);
    EXPECT_FALSE(submit.last().at(0).toBool());
    emit bar->meetContractDemand();
    emit bar->askForRespond();
    settle();
    ASSERT_TRUE(submit.last().at(0).toBool());
    emit bar->submitContractOffer();
    settle();
    const int index = club->GetContractOffer(player->id);
    ASSERT_GE(index, 0);
    const Contract& offer = player->Contracts.at(index);
    EXPECT_TRUE(offer.WillSign) << "submitted: standing until his day";
    EXPECT_TRUE(offer.ScreenFlag);
    EXPECT_GT(offer.DaysUntilAnswer, 0);
    settle();
    EXPECT_EQ(qobject_cast<ContractOfferScreen*>(base->currentScreen()), nullptr) << "back to the screen before";
}

TEST_F(ContractOfferScreenTest, AMatchedOfferSheetOpensTheHomeScreen)
{
    rkv_test::ConnectionGuard guard;
    game->world->rules->RestrictedFas = true;
    game->world->rules->LeagueRights = true;
    CPlayer* player = freeAgent();
    CTeam* offering = game->world->teams.at(1);
    player->JuniorTeamLeague = game->world->league->GetId();
    player->SetLeagueRightsTeam(game->world->league->GetId(), club->id);
    Contract sheet;
    sheet.TeamId = offering->id;
    sheet.Status = CONTRACT_STATUS_OFFER;
    sheet.WillSign = true;
    sheet.OfferSheet = true;
    for (int slot = 0; slot < 2; ++slot)
        sheet.SetSalary(slot, 0, 800000);
    player->Contracts.append(sheet);
    QSignalSpy match(base->upperArea(), SIGNAL(enableMatchOffer(bool)));
    ContractOfferScreen* screen = openFor(player->id);
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(match.isEmpty());
    EXPECT_TRUE(match.last().at(0).toBool());
    EXPECT_FALSE(child<ComboBox>(screen, "LengthCombo")->isEnabled());
    EXPECT_EQ(child<ComboBox>(screen, "LengthCombo")->currentData().toInt(), 2) << "the sheet's length";
    EXPECT_EQ(child<MoneySpinBox>(screen, "major2")->value(), 800000);
    EXPECT_EQ(child<QLabel>(screen, "clip_content_background")->text(), QStringLiteral("Do you want to match this offer?"));
    emit base->upperArea()->matchOfferSheet();
    settle();
    EXPECT_EQ(player->FranchiseId, club->id);
    EXPECT_EQ(qobject_cast<ContractOfferScreen*>(base->currentScreen()), nullptr) << "the home screen";
}

TEST_F(ContractOfferScreenTest, AStaleSelectionShowsItsReasonAndMakesNoOffer)
{
    rkv_test::ConnectionGuard guard;
    QSignalSpy ask(base->upperArea(), SIGNAL(enableAskForResponse(bool)));
    ContractOfferScreen* screen = openFor(987654);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->talks(), nullptr);
    EXPECT_EQ(child<QLabel>(screen, "clip_content_background")->text(), QStringLiteral("This player cannot be found."));
    ASSERT_FALSE(ask.isEmpty());
    EXPECT_FALSE(ask.last().at(0).toBool());
    emit base->upperArea()->submitContractOffer();  // nothing to submit; no crash
    settle();
}

}  // namespace

namespace {

TEST_F(ContractOfferScreenTest, TheInboxsNegotiateOfferOpensTheTalksWithTheLettersPlayer)
{
    rkv_test::ConnectionGuard guard;
    CPlayer* player = freeAgent();
    g_SelectedPlayerId = player->id;
    base->openInboxAnswerFollowUp(1, int(InboxFollowUp::ContractOffer));
    settle();
    auto* screen = qobject_cast<ContractOfferScreen*>(base->currentScreen());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->talks(), nullptr);
    EXPECT_EQ(screen->talks()->player(), player);
    // Opening it again while it is on view changes nothing.
    openScreen(ScreenRequest::contractOffer().withStrip());
    settle();
    EXPECT_EQ(base->currentScreen(), screen);
}

}  // namespace
