// The contract offer screen in the running program: the top bar's road opens it for the selected player, its boxes
// show the club's money and the offer, the top bar's negotiation commands reach its slots and follow its states, a
// free agent's demand met, asked and submitted goes back and waits for his day, a matched offer sheet opens the
// home screen, a refused demand or match tells its reason and keeps the talks, the two-way box shows and hides the
// minor-league salaries, and a stale selection shows its reason without making an offer.
#include "commands/contract_offer.h"
#include "app/news/inbox_list.h"
#include "app/shell/base_screen.h"
#include "app/shell/link_dispatcher.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "news/inbox_answers.h"
#include "foundation/globals.h"
#include "support/dialog_requests.h"
#include "world/personal.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/contracts/contract_offer_screen.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "world/leagues/draft.h"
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
    CPlayer* playerWithOfferSheet();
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

// A restricted free agent whose rights the club holds, with another club's accepted offer sheet of two seasons
// at 800,000 for the club to answer.
CPlayer* ContractOfferScreenTest::playerWithOfferSheet()
{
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
    return player;
}

TEST_F(ContractOfferScreenTest, AMatchedOfferSheetOpensTheHomeScreen)
{
    rkv_test::ConnectionGuard guard;
    CPlayer* player = playerWithOfferSheet();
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

// The top bar's Meet Demand and Match Offer on talks that refuse them: the manager hears the reason, the talks
// stay on view with the sheet's terms, and the player stays where he was.
TEST_F(ContractOfferScreenTest, ARefusedDemandOrMatchTellsItsReasonAndKeepsTheTalks)
{
    rkv_test::ConnectionGuard guard;
    struct Case
    {
        const char* what;
        void (UpperArea::*command)();
        bool sheetWithdrawn;  // the other club took its sheet back after the screen showed it
        QString reason;
    };
    const Case cases[] = {
        {"meet demand while answering a sheet", &UpperArea::meetContractDemand, false,
         QStringLiteral("The club answers another club's offer sheet.")},
        {"match a sheet no longer there", &UpperArea::matchOfferSheet, true,
         QStringLiteral("No other club's offer sheet waits for an answer.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDialogHost dialogs;
        CPlayer* player = playerWithOfferSheet();
        const int sheet = player->Contracts.size() - 1;  // the talks add the club's own offer after it
        const int32_t franchise = player->FranchiseId;
        ContractOfferScreen* screen = openFor(player->id);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->talks(), nullptr);
        ASSERT_TRUE(screen->talks()->matchMode());
        if (c.sheetWithdrawn) {
            player->Contracts[sheet].Status = CONTRACT_STATUS_WITHDRAWN;
            screen->talks()->findOfferSheet();
        }
        dialogs.messages.clear();
        emit(base->upperArea()->*c.command)();
        settle();
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages.value(0).title, QStringLiteral("Attention!"));
        EXPECT_EQ(dialogs.messages.value(0).text, c.reason);
        EXPECT_EQ(base->currentScreen(), screen) << "the talks stay on view";
        EXPECT_EQ(child<MoneySpinBox>(screen, "major2")->value(), 800000) << "the boxes keep the sheet's terms";
        EXPECT_EQ(player->FranchiseId, franchise);
        // Another screen in between: the next case's talks open afresh.
        openScreen(ScreenRequest::roster(-1, -1).withStrip());
        settle();
    }
}

// With a farm club the offer may be two-way: ticking the box shows the minor-league salaries and unticking it
// hides them again, the offer following the box each time.
TEST_F(ContractOfferScreenTest, TheTwoWayBoxShowsAndHidesTheMinorLeagueSalaries)
{
    rkv_test::ConnectionGuard guard;
    game->world->rules->ContractValue1 = 0;   // any age may sign one-way
    game->world->rules->ContractValue2 = 99;  // and two-way
    game->world->addLeague(1);
    CTeam* farm = game->world->teams.last();
    farm->active = true;
    farm->parentTeams[0] = club->id;
    ASSERT_EQ(club->GetFarmTeam(1), farm->id);
    CPlayer* player = freeAgent();
    ContractOfferScreen* screen = openFor(player->id);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->talks(), nullptr);
    auto* twoWay = child<QCheckBox>(screen, "TwoWay");
    const MoneySpinBox* minors = child<MoneySpinBox>(screen, "minor1");
    ASSERT_NE(twoWay, nullptr);
    ASSERT_NE(minors, nullptr);
    ASSERT_TRUE(twoWay->isEnabled());
    if (twoWay->isChecked()) {
        twoWay->click();
        settle();
    }
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked ? "ticked" : "unticked");
        twoWay->click();
        settle();
        EXPECT_EQ(twoWay->isChecked(), ticked);
        EXPECT_EQ(screen->talks()->offer()->TwoWay, ticked);
        EXPECT_EQ(minors->isVisibleTo(screen), ticked);
    }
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
    base->links()->openFollowUp(inboxAnswerFollowUp(1, 17));  // "Negotiate Offer"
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

namespace {

// A player of the club in the last year of his contract, whom the talks open as a renewal in the season.
CPlayer* expiringPlayer(CTeam* club, bool starQuality)
{
    for (CPlayer* player : g_PlayerList) {
        if (!player || player->teamId != club->id || player->Position == POSITION_GOALIE)
            continue;
        player->FranchiseId = club->id;
        Contract* current = player->GetContract(false, false);
        if (!current) {
            player->AddContract();
            current = &player->Contracts.last();
            current->TeamId = club->id;
            current->Status = CONTRACT_STATUS_CURRENT;
        }
        for (int slot = 0; slot < 2; ++slot)
            current->SetSalary(slot, 0, 1500000);
        current->CurrentSeason = uint16_t(current->GetLength() - 1);
        player->birthDate = g_WorldState->current_date.addYears(-29);
        if (starQuality)
            player->PotentialOverall = 1000;  // he asks for a clause
        return player;
    }
    return nullptr;
}

// Renewing in the season as a user does it: Meet Demand ticks the clause he asks for, so his answer is yes; Submit
// Offer says what became of it; his profile's renewed-contract box shows the submitted terms while he decides; and
// opening Renew Contract again shows the standing offer instead of starting new talks over it.
TEST_F(ContractOfferScreenTest, ARenewalMeetsHisClauseIsToldWhenSubmittedAndStandsWhenOpenedAgain)
{
    rkv_test::ConnectionGuard guard;
    RecordingDialogHost dialogs;
    game->world->league->m_nSeasonPhase = SEASON_REGULAR;
    game->world->rules->Trading = true;
    // He is the club's general manager: a player asks a club run by a user for his clauses.
    game->manager->id = g_CurrentManagerIndex;
    club->generalManagerId = g_CurrentManagerIndex;
    CPlayer* player = expiringPlayer(club, true);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->GetContract(false, false)->GetYearsLeft(), 1);
    UpperArea* bar = base->upperArea();
    QSignalSpy ask(bar, SIGNAL(enableAskForResponse(bool)));
    QSignalSpy submit(bar, SIGNAL(enableSubmitOffer(bool)));
    QSignalSpy meet(bar, SIGNAL(enableMeedDemand(bool)));

    ContractOfferScreen* screen = openFor(player->id);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->talks(), nullptr);
    ASSERT_TRUE(screen->talks()->ownOrganisation());
    const Contract* asked = screen->talks()->offer();
    const bool wantsMovement = asked->WantsNoMovementClause;
    const bool wantsTrade = asked->WantsNoTradeClause;
    ASSERT_TRUE(wantsMovement || wantsTrade) << "a star of 29 asks for a clause";

    emit bar->meetContractDemand();
    settle();
    EXPECT_EQ(child<QCheckBox>(screen, "NMC")->isChecked(), wantsMovement);
    EXPECT_EQ(child<QCheckBox>(screen, "NTC")->isChecked(), wantsTrade);
    emit bar->askForRespond();
    settle();
    const QString answer = child<QLabel>(screen, "clip_content_background")->text();
    EXPECT_FALSE(answer.contains(QStringLiteral("Clause"))) << qPrintable(answer);
    ASSERT_FALSE(submit.isEmpty());
    ASSERT_TRUE(submit.last().at(0).toBool()) << "his demand met, he takes it: " << qPrintable(answer);

    dialogs.messages.clear();
    emit bar->submitContractOffer();
    settle();
    const int index = club->GetContractOffer(player->id);
    ASSERT_GE(index, 0);
    const Contract submitted = player->Contracts.at(index);
    EXPECT_TRUE(submitted.WillSign);
    EXPECT_EQ(submitted.NoMovementClause, wantsMovement);
    ASSERT_EQ(dialogs.messages.size(), 1) << "Submit Offer answers";
    EXPECT_TRUE(dialogs.messages.first().text.contains(player->GetFullName())) << qPrintable(dialogs.messages.first().text);
    EXPECT_TRUE(dialogs.messages.first().text.contains(QStringLiteral("submitted")))
        << qPrintable(dialogs.messages.first().text);

    // His profile, contract page: the renewed-contract box holds the submitted terms.
    g_SelectedPlayerId = player->id;
    openScreen(ScreenRequest::playerInfo(player->id, false, 3).withStrip());
    settle();
    QWidget* profile = base->currentScreen();
    ASSERT_NE(profile, nullptr);
    const auto* renewedSalary = child<QLabel>(profile, "BoxRowContent_AverageSalaryRe");
    ASSERT_NE(renewedSalary, nullptr);
    EXPECT_FALSE(renewedSalary->text().isEmpty()) << "the submitted renewal shows while he decides";
    const auto* renewedType = child<QLabel>(profile, "BoxRowContent_TypeRe");
    ASSERT_NE(renewedType, nullptr);
    EXPECT_TRUE(renewedType->text().contains(QStringLiteral("answer"))) << qPrintable(renewedType->text());

    // Renew Contract again: the standing offer, said so, with nothing to ask or submit over it.
    screen = openFor(player->id);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->talks(), nullptr);
    EXPECT_EQ(club->GetContractOffer(player->id), index) << "no new talks";
    const QString standing = child<QLabel>(screen, "clip_content_background")->text();
    EXPECT_TRUE(standing.contains(QStringLiteral("submitted"))) << qPrintable(standing);
    EXPECT_FALSE(ask.last().at(0).toBool());
    EXPECT_FALSE(submit.last().at(0).toBool());
    EXPECT_FALSE(meet.last().at(0).toBool());
    EXPECT_FALSE(child<MoneySpinBox>(screen, "major1")->isEnabled()) << "its terms are shown, not edited";
    EXPECT_FALSE(child<QCheckBox>(screen, "NMC")->isEnabled());
    emit bar->askForRespond();
    emit bar->submitContractOffer();
    settle();
    ASSERT_GE(club->GetContractOffer(player->id), 0);
    const Contract& kept = player->Contracts.at(club->GetContractOffer(player->id));
    EXPECT_TRUE(kept.WillSign) << "the submitted offer stands";
    EXPECT_EQ(kept.GetSalary(kept.CurrentSeason, 0), submitted.GetSalary(submitted.CurrentSeason, 0));
}

}  // namespace

namespace {

// Opening the talks with an unhappy player of the club who is free to leave: the message box gives his answer, he
// will test the market, and the top bar offers no asking, meeting or submitting.
TEST_F(ContractOfferScreenTest, AnUnhappyPlayerFreeToLeaveSaysHeWillTestTheMarket)
{
    rkv_test::ConnectionGuard guard;
    game->world->league->m_nSeasonPhase = SEASON_REGULAR;
    game->manager->id = g_CurrentManagerIndex;
    club->generalManagerId = g_CurrentManagerIndex;
    CPlayer* player = expiringPlayer(club, false);
    ASSERT_NE(player, nullptr);
    player->UnrestrictedAtEnd = true;
    player->happiness = 10;
    UpperArea* bar = base->upperArea();
    QSignalSpy ask(bar, SIGNAL(enableAskForResponse(bool)));
    QSignalSpy submit(bar, SIGNAL(enableSubmitOffer(bool)));

    ContractOfferScreen* screen = openFor(player->id);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->talks(), nullptr);
    ASSERT_TRUE(screen->talks()->ownOrganisation());
    EXPECT_EQ(screen->talks()->offer()->Status, CONTRACT_STATUS_DECLINED);
    const QString answer = child<QLabel>(screen, "clip_content_background")->text();
    EXPECT_TRUE(answer.contains(QStringLiteral("I don't want to renew my contract. I will test the market.")))
        << qPrintable(answer);
    ASSERT_FALSE(ask.isEmpty());
    EXPECT_FALSE(ask.last().at(0).toBool());
    ASSERT_FALSE(submit.isEmpty());
    EXPECT_FALSE(submit.last().at(0).toBool());
}

// In late June, the season over and the change of season still ahead, the club opens talks with its own draft
// pick of 18: he asks on entry terms (a first contract, within the small share of the cap the rules leave a young
// player), not the price an established free agent would ask, and the offer's first season is the coming one.
TEST_F(ContractOfferScreenTest, TheClubsDraftPickAsksEntryTermsForAContractOfTheComingSeason)
{
    rkv_test::ConnectionGuard guard;
    CLeague* league = game->world->league;
    game->world->rules->SalaryCap = 64300000;
    game->world->rules->LeagueRights = false;
    const int32_t levels[4] = {550000, 2200000, 5500000, 8700000};
    for (int i = 0; i < 4; ++i)
        league->m_iSalaryAnchors[i] = levels[i];
    auto* draft = new Draft;
    draft->m_iId = g_DraftList.size();
    g_DraftList.append(draft);
    league->m_iDraftIndex = draft->m_iId;
    const int season = g_WorldState->current_year;
    g_WorldState->current_date = QDate(season + 1, 6, 27);
    CPlayer* pick = freeAgent();
    pick->birthDate = QDate(season - 17, 3, 1);  // 18
    pick->Ability = pick->PotentialRating = 8.5;
    pick->AddDraftHistoryRow();
    const int row = pick->GetDraftHistoryCount() - 1;
    const int32_t values[CPlayer::kDraftHistoryColumns] = {draft->m_iId, season + 1, 0, 2, club->id, 2, -1};
    for (int column = 0; column < CPlayer::kDraftHistoryColumns; ++column)
        pick->SetDraftRecordValue(row, column, values[column]);
    pick->SetLeagueRightsTeam(league->GetId(), club->id);
    // The price he would ask as an established free agent.
    while (pick->AskingSalaries.size() <= league->GetId())
        pick->AskingSalaries.append(0);
    pick->AskingSalaries[league->GetId()] = 4380000;

    ContractOfferScreen* screen = openFor(pick->id);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->talks(), nullptr);
    const Contract* offer = screen->talks()->offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_GT(offer->Demand, 0);
    EXPECT_LT(offer->Demand, 900000) << "entry terms: about 1.27 % of the cap";
    const QLabel* first = child<QLabel>(screen, "moneymajor1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), QStringLiteral("%1 %2/%3").arg(league->GetAbbreviation()).arg(season + 1).arg(season + 2))
        << "the coming season, not the one just ended";

    base->closeCurrentScreen();
    settle();
    league->m_iDraftIndex = -1;
    g_DraftList.removeAll(draft);
    delete draft;
}

}  // namespace
