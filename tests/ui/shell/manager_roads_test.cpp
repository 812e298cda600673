// The manager's own roads on the shipped opening world, walked in the running program as he clicks them: contract
// talks from a player's action menu to a signed contract that the roster and the payroll show, for one of his own
// players and for a free agent; a trade offered from the trade screen, answered, finalised and seen on both rosters;
// a computer club's proposal answered from the inbox after "Discuss Trade"; "Next Month" with his own lines and an
// injured player dressed; the letters about his players' numbers answered from the letter the stop opens; draft day
// with the draft his. One new game serves the suite; each test loads it afresh.
#include "ai/trade_history.h"
#include "app/draft/draft_board.h"
#include "ai/trade_offer.h"
#include "app/contracts/signing_lists.h"
#include "app/contracts/transfer_centre.h"
#include "app/roster/salary_obligations.h"
#include "app/news/inbox_list.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/screen_base.h"
#include "app/trades/trade_browse_list.h"
#include "commands/trade_offer_rules.h"
#include "database/database.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/user_messages.h"
#include "news/message.h"
#include "news/roster_letters.h"
#include "news/trade_news.h"
#include "sim/continue_driver.h"
#include "sim/day_advance.h"
#include "support/opening_season.h"
#include "support/shipped_save.h"
#include "support/test_environment.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/dialogs/jersey_number_dialogs.h"
#include "ui/dialogs/load_game_dialog.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/navigation/menus/sim_menu.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/contracts/contract_offer_screen.h"
#include "ui/screens/draft/draft_screen.h"
#include "ui/screens/home/home_screen.h"
#include "ui/widgets/home_box.h"
#include "ui/tables/player_table.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/news/manager_news_screen.h"
#include "ui/screens/player/player_info_screen.h"
#include "ui/screens/trades/trade_offer_screen.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QHeaderView>
#include <QtTest/QTest>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

void settleManagerRoads()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class ManagerRoads : public ::testing::Test
{
protected:
    // The program and the new game, once for the suite: the game is saved, and each test loads it.
    static void SetUpTestSuite()
    {
        fx = new rkv_test::ShellFixture();
        Main* window = fx->start();
        if (!window || !fx->baseScreen())
            return;
        fx->baseScreen()->closeDialog();
        settleManagerRoads();
        // The new game of the shipped quick start, from the run's shared save of it; each test loads it.
        gameFolder = rkv_test::placeShippedSave(&setUpError);
    }
    static void TearDownTestSuite()
    {
        if (fx) {
            if (fx->baseScreen() && fx->baseScreen()->currentDialog())
                fx->baseScreen()->closeDialog();
            settleManagerRoads();
            fx->stop();
        }
        delete fx;
        fx = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(fx, nullptr);
        ASSERT_FALSE(gameFolder.isEmpty()) << qPrintable(setUpError);
        base = fx->baseScreen();
        ASSERT_NE(base, nullptr);
        bar = base->upperArea();
        ASSERT_NE(bar, nullptr);
        if (base->currentDialog())
            base->closeDialog();
        base->openDialog(DialogRequest::loadGame());
        auto* dialog = qobject_cast<LoadGameDialog*>(base->currentDialog());
        ASSERT_NE(dialog, nullptr);
        emit dialog->closeLoadGameDialog(gameFolder);
        settleManagerRoads();
        ASSERT_NE(current<HomeScreen>(), nullptr) << qPrintable(messageText());
        club = CTeam::get(g_CurrentTeam);
        ASSERT_NE(club, nullptr);
        manager = findHumanSide().manager;
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override
    {
        if (base && base->currentDialog())
            base->closeDialog();
        settleManagerRoads();
    }

    template <class Screen>
    Screen* current() const
    {
        return qobject_cast<Screen*>(base->currentScreen());
    }
    QString messageText() const
    {
        BaseDialog* dialog = base->currentDialog();
        auto* text = dialog ? dialog->findChild<QLabel*>(QStringLiteral("dialog_text")) : nullptr;
        return text ? text->text() : QString();
    }
    // Closes a message the last step showed; its text, empty for none.
    QString closeMessage()
    {
        if (!base->currentDialog())
            return QString();
        const QString text = messageText();
        base->closeDialog();
        settleManagerRoads();
        return text;
    }
    QAction* action(const QString& text) const
    {
        if (QMenu* menu = bar->actionMenu())
            for (QAction* a : menu->actions())
                if (a->text() == text)
                    return a;
        return nullptr;
    }
    // The top bar's action menu entry as the user chooses it: only an enabled entry does anything.
    bool choose(const QString& text)
    {
        QAction* a = action(text);
        if (!a || !a->isEnabled())
            return false;
        a->trigger();
        settleManagerRoads();
        return true;
    }
    QStringList actionTexts() const
    {
        QStringList texts;
        if (QMenu* menu = bar->actionMenu())
            for (QAction* a : menu->actions())
                texts << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (disabled: %1)").arg(a->toolTip()));
        return texts;
    }
    void openProfile(const CPlayer* player)
    {
        g_SelectedPlayerId = player->id;
        base->openScreen(ScreenRequest::playerInfo(-1, false, PlayerInfoScreen::ProfilePage));
        settleManagerRoads();
    }
    // The talks as he walks them: Meet Demand, Ask For Response, then Submit Offer once it is open.
    void talk(const CPlayer* player, const QString& entry)
    {
        openProfile(player);
        ASSERT_NE(current<PlayerInfoScreen>(), nullptr);
        ASSERT_TRUE(choose(entry)) << qPrintable(actionTexts().join(", "));
        ASSERT_NE(current<ContractOfferScreen>(), nullptr) << qPrintable(messageText());
        std::printf("[ talks    ] %s: %s | %s\n", qPrintable(player->GetFullName()),
                    qPrintable(actionTexts().join(", ")),
                    qPrintable(current<ContractOfferScreen>()->findChild<QLabel*>("clip_content_background")->text()));
        EXPECT_TRUE(choose(QStringLiteral("Meet Demand"))) << qPrintable(actionTexts().join(", "));
        std::printf("[ talks    ] demand: %s\n", qPrintable(closeMessage()));
        EXPECT_TRUE(choose(QStringLiteral("Ask For Response"))) << qPrintable(actionTexts().join(", "));
        std::printf("[ talks    ] asked: %s | %s\n", qPrintable(actionTexts().join(", ")),
                    qPrintable(current<ContractOfferScreen>()->findChild<QLabel*>("clip_content_background")->text()));
        ASSERT_TRUE(choose(QStringLiteral("Submit Offer"))) << qPrintable(actionTexts().join(", "));
        std::printf("[ talks    ] submitted: %s\n", qPrintable(closeMessage()));
        EXPECT_EQ(current<ContractOfferScreen>(), nullptr) << "the submitted offer goes back";
    }
    // The letter that waits for his answer (the one given, else the first), answered in the inbox by its first
    // answer in the action menu.
    void answerWaitingLetter(int32_t only = -1)
    {
        for (const Message* message : qAsConst(g_DATABASE->m_lMessages)) {
            const MessageLink* link = message ? g_DATABASE->FindMessageLink(message->id, manager->GetId()) : nullptr;
            if (!link || !link->popUp || link->done || message->hidden)
                continue;
            const TradeOffer* offer = message->action >= 0 ? TradeOffer::get(message->action) : nullptr;
            std::printf("[ waiting  ] %d read %d %s %s offer status %d %s\n", message->action, int(link->read),
                        qPrintable(message->date.toString(Qt::ISODate)), qPrintable(message->GetTitle()),
                        offer ? int(offer->status) : -9,
                        offer ? qPrintable(offer->date.toString(Qt::ISODate)) : "");
        }
        for (const Message* message : qAsConst(g_DATABASE->m_lMessages)) {
            const MessageLink* link = message ? g_DATABASE->FindMessageLink(message->id, manager->GetId()) : nullptr;
            if (!link || !link->popUp || link->done || message->hidden)
                continue;
            const bool asks = message->action < 0 && message->action != -1 ? true
                              : (!link->read && message->action == -1);
            if (!asks || (only >= 0 && message->id != only))
                continue;
            base->openScreen(ScreenRequest::news(message->id, -1, -1));
            settleManagerRoads();
            const QList<QAction*> entries = bar->actionMenu()->actions();
            std::printf("[ letter   ] %d %s: %s\n", message->action, qPrintable(message->GetTitle()),
                        qPrintable(actionTexts().join(", ")));
            if (entries.size() > 3) {
                entries.at(3)->trigger();
            } else {
                // An answer the menu does not carry: the letter's own link, as he clicks it in the letter.
                const QString text = inboxMessageText(*message);
                const int at = text.indexOf(QLatin1String("pmanswer#"));
                ASSERT_GE(at, 0) << "the letter offers an answer: " << qPrintable(text.right(300));
                const int end = text.indexOf(QLatin1Char(' '), at);
                emit bar->openLabelLink(text.mid(at, end - at));
            }
            settleManagerRoads();
            answerDialog();
            closeMessage();
            return;
        }
    }
    // The dialog an answer opens, taken as he takes it: the numbers dialog with the number it offers first (the
    // one the player asks for, else the first other one) and its ASSIGN and CONTINUE, for a teammate who gives up
    // his number the first one offered to him; the change requests with Yes; any other dialog with its OK.
    void answerDialog()
    {
        for (int step = 0; step < 300 && base->currentDialog(); ++step) {
            BaseDialog* dialog = base->currentDialog();
            auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"));
            if (step == 0)
                std::printf("[ answered ] %s\n", dialog->metaObject()->className());
            if (auto* assign = qobject_cast<AssignNumbersDialog*>(dialog)) {
                if (ok && (ok->isHidden() || !ok->isEnabled())) {
                    // The numbers come ten to a submenu: the first one offered, in whichever group.
                    const std::function<QAction*(QMenu*)> firstNumber = [&firstNumber](QMenu* menu) -> QAction* {
                        for (QAction* a : menu->actions()) {
                            if (a->menu()) {
                                if (QAction* inner = firstNumber(a->menu()))
                                    return inner;
                            } else if (a->data().isValid()) {
                                return a;
                            }
                        }
                        return nullptr;
                    };
                    if (QAction* a = firstNumber(assign->holderMenu())) {
                        emit assign->holderMenu()->triggered(a);
                    } else if (QAction* a = firstNumber(assign->numberMenu())) {
                        emit assign->numberMenu()->triggered(a);
                    } else if (QAction* a = firstNumber(assign->otherMenu())) {
                        emit assign->numberMenu()->triggered(a);
                    } else {
                        // Nobody left to number: the dialog says so, and CANCEL closes it.
                        QMetaObject::invokeMethod(dialog, "cancelReactionSlot");
                        settleManagerRoads();
                        continue;
                    }
                    settleManagerRoads();
                }
            }
            if (ok && !ok->isHidden() && ok->isEnabled())
                ok->click();
            else
                QMetaObject::invokeMethod(dialog, "okReactionSlot");
            settleManagerRoads();
        }
        EXPECT_EQ(base->currentDialog(), nullptr) << "the answer's dialog is done";
    }
    // The PLAY menu's entry of that text, clicked; false when the menu does not show it.
    bool playMenu(const char* text)
    {
        bar->OpenSimMenu();
        settleManagerRoads();
        auto* menu = bar->findChild<SimMenu*>(QStringLiteral("UpperAreaMenu"));
        if (!menu)
            return false;
        for (QPushButton* button : menu->findChildren<QPushButton*>())
            if (button->text() == QLatin1String(text)) {
                button->click();
                settleManagerRoads();
                return true;
            }
        return false;
    }
    // FINISH TODAY / CONTINUE pressed until `done` holds, the stops' notes closed (on his game day, whose game the
    // road is not about, the PLAY menu's "Next Week"); false when it never did.
    template <class Done>
    bool continueUntil(Done done, int presses)
    {
        QPushButton* finishToday = bar->finishTodayButton();
        for (int press = 0; press < presses; ++press) {
            if (done())
                return true;
            const QString told = closeMessage();
            std::printf("[ continue ] %s %s\n", qPrintable(g_WorldState->current_date.toString(Qt::ISODate)),
                        qPrintable(told));
            if (finishToday->text().trimmed() == QLatin1String("PLAY GAME")) {
                if (!playMenu("Next Week"))
                    return false;
                continue;
            }
            finishToday->click();
            settleManagerRoads();
        }
        return done();
    }

    static rkv_test::ShellFixture* fx;
    static QString gameFolder;
    static QString setUpError;
    BaseScreen* base = nullptr;
    UpperArea* bar = nullptr;
    CTeam* club = nullptr;
    CPersonal* manager = nullptr;
};

rkv_test::ShellFixture* ManagerRoads::fx = nullptr;
QString ManagerRoads::gameFolder;
QString ManagerRoads::setUpError;

}  // namespace

TEST_F(ManagerRoads, AnExpiringPlayerIsRenewedBySubmitOffer)
{
    std::printf("[ date     ] %s phase %d\n", qPrintable(g_WorldState->current_date.toString(Qt::ISODate)),
                CLeague::get(club->GetLeagueId())->m_nSeasonPhase);
    // An unhappy player who may leave freely may not talk about staying: the renewal is walked with one who will.
    QList<CPlayer*> expiring = upcomingFreeAgents(*club);
    expiring.erase(std::remove_if(expiring.begin(), expiring.end(),
                                  [](const CPlayer* p) { return p->UnrestrictedAtEnd && p->GetHappiness() < 50; }),
                   expiring.end());
    ASSERT_FALSE(expiring.isEmpty());
    CPlayer* player = expiring.first();
    const auto nextSeasonOwed = [&]() -> int64_t {
        for (const SalaryObligationRow& row : salaryObligationRows(club, false))
            if (row.playerId == player->id)
                return row.amounts.at(1);
        return -1;
    };
    EXPECT_EQ(nextSeasonOwed(), 0) << "nothing owed him next season before the renewal";
    ASSERT_NO_FATAL_FAILURE(talk(player, QStringLiteral("Offer New Contract")));
    ASSERT_TRUE(continueUntil([&] { return player->GetContract(true, false) != nullptr; }, 20));
    EXPECT_EQ(player->GetContract(true, false)->TeamId, club->id);
    EXPECT_EQ(player->GetFranchiseId(), club->id);
    EXPECT_GT(nextSeasonOwed(), 0) << "the salary obligations show next season's salary";
}

TEST_F(ManagerRoads, AFreeAgentIsSignedBySubmitOffer)
{
    const CLeague* league = CLeague::get(club->GetLeagueId());
    const QList<CPlayer*> free = transferCentreFreeAgents(*league, club->id, false);
    ASSERT_FALSE(free.isEmpty());
    CPlayer* player = nullptr;
    for (CPlayer* p : free)
        if (!player && p->GetAge() >= 22)
            player = p;
    ASSERT_NE(player, nullptr);
    const int32_t payroll = club->GetPayroll(false, false, false);
    ASSERT_NO_FATAL_FAILURE(talk(player, QStringLiteral("Offer Contract")));
    ASSERT_TRUE(continueUntil([&] { return player->GetFranchiseId() == club->id; }, 20));
    EXPECT_TRUE(club->franchiseRoster.contains(player)) << "the roster shows him";
    EXPECT_GT(club->GetPayroll(false, false, false), payroll) << "and the payroll his salary";
}

namespace {

// A skater of the club under contract: its best (or weakest) by the overall rating.
CPlayer* skaterOf(const CTeam* team, bool best)
{
    CPlayer* found = nullptr;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired || player->FranchiseId != team->id ||
            player->teamId != team->id || player->Position == POSITION_GOALIE || !player->GetContract(false, false))
            continue;
        const Contract* contract = player->GetContract(false, false);
        if (contract->NoTradeClause || contract->NoMovementClause)
            continue;
        if (!found || (best ? player->Overall > found->Overall : player->Overall < found->Overall))
            found = player;
    }
    return found;
}

// The club's skater rated at least as high as `match` whose salary is nearest his.
CPlayer* asGoodForTheMoney(const CTeam* team, const CPlayer* match)
{
    const auto salary = [](const CPlayer* p) {
        const Contract* c = p->GetContract(false, false);
        return c ? int64_t(c->GetSalary(c->CurrentSeason, 0)) : 0;
    };
    CPlayer* found = nullptr;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired || player->FranchiseId != team->id ||
            player->teamId != team->id || player->Position == POSITION_GOALIE || !player->GetContract(false, false) ||
            player->Overall < match->Overall)
            continue;
        const Contract* contract = player->GetContract(false, false);
        if (contract->NoTradeClause || contract->NoMovementClause)
            continue;
        if (!found || std::llabs(salary(player) - salary(match)) < std::llabs(salary(found) - salary(match)))
            found = player;
    }
    return found;
}

CTeam* leaguePartner(const CTeam* own)
{
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == own->leagueId && team != own)
            return team;
    return nullptr;
}

const Message* letterAbout(int32_t offerId)
{
    const Message* letter = nullptr;
    for (const Message* message : qAsConst(g_DATABASE->m_lMessages))
        if (message && message->action == offerId)
            letter = message;
    return letter;
}

}  // namespace

TEST_F(ManagerRoads, AnOfferedTradeIsAnsweredFinalizedAndShownOnBothRosters)
{
    CTeam* partner = leaguePartner(club);
    ASSERT_NE(partner, nullptr);
    CPlayer* theirs = skaterOf(partner, false);
    ASSERT_NE(theirs, nullptr);
    CPlayer* mine = asGoodForTheMoney(club, theirs);  // an offer they take
    ASSERT_NE(mine, nullptr);
    openProfile(theirs);
    ASSERT_TRUE(choose(QStringLiteral("Make Trade Offer"))) << qPrintable(actionTexts().join(", "));
    TradeOfferScreen* screen = current<TradeOfferScreen>();
    ASSERT_NE(screen, nullptr) << qPrintable(messageText());
    TradeOffer* offer = screen->offer();
    ASSERT_NE(offer, nullptr);
    const int32_t offerId = offer->id;
    screen->TableContentSlot(tradeContentIndexOf(tradeContentEntries(club, partner), club->id, TRADE_BROWSE_PLAYERS));
    screen->storeBrowseRow(mine->id, -1, -1);
    screen->AddPlayerSlot();
    ASSERT_TRUE(offer->proposerPlayers.contains(mine->id));
    std::printf("[ trade    ] before: %s\n", qPrintable(actionTexts().join(", ")));
    ASSERT_TRUE(choose(QStringLiteral("Offer Trade"))) << qPrintable(actionTexts().join(", "));
    const QString sent = closeMessage();
    std::printf("[ trade    ] offered: %s\n", qPrintable(sent));
    EXPECT_TRUE(sent.contains(partner->GetFullName(-1))) << "he is told where his offer went and when the answer comes: "
                                                          << qPrintable(sent);
    offer = TradeOffer::get(offerId);
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->status, TRADE_STATUS_BY_HUMAN);

    ASSERT_TRUE(continueUntil([&] { return offer->status != TRADE_STATUS_BY_HUMAN; }, 20));
    const Message* letter = letterAbout(offerId);
    ASSERT_NE(letter, nullptr) << "the answer reaches the inbox";
    std::printf("[ trade    ] answer %d: %s\n", int(offer->status), qPrintable(letter->GetBody().left(300)));
    ASSERT_TRUE(offer->status == TRADE_STATUS_AGREED || offer->status == TRADE_STATUS_REFUSED);
    const bool accepted = offer->status == TRADE_STATUS_AGREED;
    closeMessage();
    base->openScreen(ScreenRequest::news(letter->id, -1, -1));
    settleManagerRoads();
    if (accepted) {
        EXPECT_TRUE(actionTexts().contains(QStringLiteral("Complete Trade"))) << qPrintable(actionTexts().join(", "));
    }
    // Back on the trade screen from the letter, as he discusses the answer again.
    ASSERT_TRUE(choose(QStringLiteral("Discuss Trade Again"))) << qPrintable(actionTexts().join(", "));
    ASSERT_NE(current<TradeOfferScreen>(), nullptr) << qPrintable(messageText());
    EXPECT_EQ(current<TradeOfferScreen>()->offer(), offer);
    if (accepted) {
        // Accepted: "Finalize Trade" carries it out.
        ASSERT_TRUE(choose(QStringLiteral("Finalize Trade"))) << qPrintable(actionTexts().join(", "));
    } else {
        // Refused: nothing is to finalize, and the commissioner's "Force Trade" carries it out all the same.
        EXPECT_FALSE(action(QStringLiteral("Finalize Trade"))->isEnabled()) << "nothing to finalize after a refusal";
        manager->commissionerMode = true;
        current<TradeOfferScreen>()->updateScreen();
        settleManagerRoads();
        ASSERT_TRUE(choose(QStringLiteral("Force Trade"))) << qPrintable(actionTexts().join(", "));
    }
    std::printf("[ trade    ] finalized: %s\n", qPrintable(closeMessage()));
    EXPECT_EQ(mine->FranchiseId, partner->id);
    EXPECT_EQ(theirs->FranchiseId, club->id);
    EXPECT_TRUE(club->franchiseRoster.contains(theirs));
    EXPECT_FALSE(club->franchiseRoster.contains(mine));
    EXPECT_TRUE(partner->franchiseRoster.contains(mine));
    EXPECT_FALSE(partner->franchiseRoster.contains(theirs));
}

TEST_F(ManagerRoads, AComputerClubsProposalKeepsItsAnswersAfterDiscussTradeAndIsCompletedFromTheInbox)
{
    CTeam* partner = leaguePartner(club);
    ASSERT_NE(partner, nullptr);
    CPlayer* theirs = skaterOf(partner, true);
    CPlayer* mine = skaterOf(club, false);
    ASSERT_NE(theirs, nullptr);
    ASSERT_NE(mine, nullptr);
    // Their proposal, as the day's trading writes it: their player for his.
    TradeOffer* offer = DATABASE::NewTradeOffer();
    offer->date = g_WorldState->current_date;
    offer->proposerTeamId = partner->id;
    offer->partnerTeamId = club->id;
    offer->proposerPlayers.append(theirs->id);
    offer->partnerPlayers.append(mine->id);
    offer->mainPlayerId = mine->id;
    offer->isTrade = true;
    offer->status = TRADE_STATUS_PROPOSED;
    const int32_t offerId = offer->id;
    PostTradeProposalMessage(partner, club, offer);
    const Message* letter = letterAbout(offerId);
    ASSERT_NE(letter, nullptr);

    base->openScreen(ScreenRequest::news(letter->id, -1, -1));
    settleManagerRoads();
    ASSERT_NE(current<ManagerNewsScreen>(), nullptr);
    const QStringList answers = actionTexts();
    ASSERT_TRUE(answers.contains(QStringLiteral("Complete Trade"))) << qPrintable(answers.join(", "));
    ASSERT_TRUE(choose(QStringLiteral("Discuss Trade"))) << qPrintable(answers.join(", "));
    ASSERT_NE(current<TradeOfferScreen>(), nullptr) << qPrintable(messageText());
    EXPECT_EQ(current<TradeOfferScreen>()->offer(), TradeOffer::get(offerId));
    std::printf("[ proposal ] discussed: %s\n", qPrintable(actionTexts().join(", ")));
    // Back to the letter without a counter-offer: it still asks for his answer.
    base->openScreen(ScreenRequest::news(letter->id, -1, -1));
    settleManagerRoads();
    EXPECT_TRUE(actionTexts().contains(QStringLiteral("Complete Trade"))) << qPrintable(actionTexts().join(", "));
    EXPECT_TRUE(actionTexts().contains(QStringLiteral("Reject Trade"))) << qPrintable(actionTexts().join(", "));
    EXPECT_TRUE(inboxMessageText(*letter).contains(QStringLiteral("Complete Trade"))) << "the letter's own links";
    ASSERT_TRUE(choose(QStringLiteral("Complete Trade"))) << qPrintable(actionTexts().join(", "));
    std::printf("[ proposal ] completed: %s\n", qPrintable(closeMessage()));
    EXPECT_EQ(theirs->FranchiseId, club->id);
    EXPECT_EQ(mine->FranchiseId, partner->id);
    EXPECT_TRUE(club->franchiseRoster.contains(theirs));
    EXPECT_TRUE(partner->franchiseRoster.contains(mine));
}

// "Next Month" from the PLAY menu for a manager who sets his own lines, with a dressed player out injured: it
// reaches the first of the next month, stopping at most once for each thing he may mend, never twice on one day for
// the same.
TEST_F(ManagerRoads, NextMonthWithHisOwnLinesAndAnInjuredPlayerDressedRunsToTheMonthsEnd)
{
    manager->aiLineups = false;
    // His games are simulated (Show Games off): a run that waits for the games he coaches is the game day's road.
    manager->coachGames = false;
    ASSERT_FALSE(club->IsAiControlled(0));
    // Every player of his wears a number: the letter about players without one, and its daily return, are the
    // numbers' own road, not this one's.
    club->AssignTeamJerseyNumbers();
    CPlayer* hurt = nullptr;
    for (CPlayer* player : club->franchiseRoster)
        if (!hurt && player && player->GetTeamId() == club->id && player->Dressed && player->IsSkater() &&
            player->RosterStatus == 0)
            hurt = player;
    ASSERT_NE(hurt, nullptr);
    hurt->InjuryId = 0;
    hurt->InjuryDaysLeft = 40;
    ASSERT_FALSE(club->HasNoInjuredPlayerDressed());
    const QDate target = continueTargetDate(PROGRESS_MONTH, g_WorldState->current_date, false, QDate());

    QStringList told;
    QString previous;
    for (int press = 0; press < 12 && g_WorldState->current_date < target; ++press) {
        const QDate before = g_WorldState->current_date;
        ASSERT_TRUE(playMenu("Next Month"));
        const QString stop = g_WorldState->current_date.toString(Qt::ISODate) + QLatin1Char(' ') + closeMessage();
        told << stop;
        std::printf("[ month    ] %s\n", qPrintable(stop));
        if (stop.contains(QLatin1String("needs a response"))) {
            ASSERT_NO_FATAL_FAILURE(answerWaitingLetter());
        }
        if (g_WorldState->current_date == before) {
            EXPECT_NE(stop, previous) << "the same stop twice on one day";
        }
        previous = stop;
    }
    EXPECT_EQ(g_WorldState->current_date, target) << qPrintable(told.join(QLatin1Char('\n')));
    EXPECT_FALSE(hurt->Dressed && !hurt->IsGameAvailable()) << "no injured player of his is left dressed";
}

// A manager who runs his roster himself is asked about his players' numbers: a player without one and a player who
// asks for another. Days of FINISH TODAY leave one letter about the numbers waiting, not one a day; "Next Month"
// stops for each waiting letter with the inbox open on it, each is answered in one step there and stops no run
// again, and the run reaches the month's end.
TEST_F(ManagerRoads, NumberLettersStopNextMonthOnceEachAndAreAnsweredFromTheLetterShown)
{
    manager->aiRosterMoves = false;
    manager->aiLineups = true;
    manager->coachGames = false;  // his games simulated: the run's stops are the letters' alone
    ASSERT_FALSE(club->IsAiControlled(1));
    club->AssignTeamJerseyNumbers();
    QList<CPlayer*> own;
    for (CPlayer* player : club->franchiseRoster)
        if (player && player->GetTeamId() == club->id && player->RosterStatus == 0)
            own << player;
    ASSERT_GE(own.size(), 2);
    CPlayer* newcomer = own.at(0);
    CPlayer* asking = own.at(1);
    newcomer->JerseyNumber = 0;
    uint16_t wanted = 0;
    for (uint16_t n = 2; n < 99 && !wanted; ++n)
        if (club->IsJerseyNumberAvailable(n))
            wanted = n;
    ASSERT_NE(wanted, 0);
    const auto waitingLetters = [&](int32_t action) {
        int waiting = 0;
        for (const Message* message : qAsConst(g_DATABASE->m_lMessages)) {
            const MessageLink* link = message ? g_DATABASE->FindMessageLink(message->id, manager->GetId()) : nullptr;
            waiting += link && !link->done && !link->deleted && message->action == action;
        }
        return waiting;
    };

    const QDate start = g_WorldState->current_date;
    ASSERT_TRUE(continueUntil([&] { return g_WorldState->current_date >= start.addDays(3); }, 20));
    EXPECT_EQ(waitingLetters(letterAction(InboxAnswerKind::AssignNumbers)), 1)
        << "one letter about the numbers waits, however many days";
    // His request, as the season's start writes it.
    asking->NumberProposal = wanted;
    PostNumberRequestsMessage(club, {asking});

    const QDate target = continueTargetDate(PROGRESS_MONTH, g_WorldState->current_date, false, QDate());
    QStringList told;
    QList<int32_t> letterStops;  // the letter each stop for an answer opened on
    for (int press = 0; press < 12 && g_WorldState->current_date < target; ++press) {
        ASSERT_TRUE(playMenu("Next Month"));
        const auto* news = current<ManagerNewsScreen>();
        const Message* shown = news ? g_DATABASE->GetMessage(news->currentMessage()) : nullptr;
        const QString stop = g_WorldState->current_date.toString(Qt::ISODate) + QLatin1Char(' ') + closeMessage();
        told << stop;
        std::printf("[ numbers  ] %s | shown: %s\n", qPrintable(stop), shown ? qPrintable(shown->GetTitle()) : "-");
        if (!stop.contains(QLatin1String("needs a response")))
            continue;
        ASSERT_NE(shown, nullptr) << "the inbox opens on the letter that waits";
        EXPECT_FALSE(letterStops.contains(shown->id)) << "a letter answered stops no run again";
        letterStops << shown->id;
        const MessageLink* link = g_DATABASE->FindMessageLink(shown->id, manager->GetId());
        ASSERT_NE(link, nullptr);
        EXPECT_FALSE(link->done) << qPrintable(shown->GetTitle());
        ASSERT_NO_FATAL_FAILURE(answerWaitingLetter(shown->id));
    }
    EXPECT_EQ(g_WorldState->current_date, target) << qPrintable(told.join(QLatin1Char('\n')));
    EXPECT_GE(letterStops.size(), 2) << qPrintable(told.join(QLatin1Char('\n')));
    EXPECT_NE(newcomer->JerseyNumber, 0);
    EXPECT_EQ(asking->JerseyNumber, wanted);
    EXPECT_EQ(waitingLetters(letterAction(InboxAnswerKind::AssignNumbers)), 0);
    EXPECT_EQ(waitingLetters(letterAction(InboxAnswerKind::NumberRequests)), 0);
}

// Draft day with "Draft Players" his: "Next Month" stops on the day with the draft screen open and drafts nothing
// for him, and a second "Next Month" waits again; he lets the computer pick to his turn from the top bar's menu and
// makes each of his picks by clicking the player's entry and answering the question; the next run passes the day.
TEST_F(ManagerRoads, DraftDayWithTheDraftHisOpensTheDraftScreenAndWaitsForHisPicksMadeByClicking)
{
    manager->aiDraft = false;
    manager->aiLineups = true;
    club->AssignTeamJerseyNumbers();
    CLeague* league = CLeague::get(club->GetLeagueId());
    ASSERT_NE(league, nullptr);
    Draft* draft = Draft::get(league->m_iDraftIndex);
    ASSERT_NE(draft, nullptr);
    ASSERT_FALSE(draft->m_lPool.isEmpty());
    // The league's entry draft the day after tomorrow.
    const QDate day = g_WorldState->current_date.addDays(2);
    draft->m_Date = day;
    for (LeagueEvent* event : g_DATABASE->m_lLeagueEvents)
        if (event && event->type == 2 && event->league == league->m_iId)
            event->date = day;
    const auto draftedByHim = [&] {
        int drafted = 0;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            for (int row = 0; player && row < player->GetDraftHistoryCount(); ++row)
                drafted += player->GetDraftHistoryValue(row, 0) == draft->m_iId &&
                           player->GetDraftHistoryValue(row, 1) == day.year() &&
                           player->GetDraftHistoryValue(row, 4) == club->id;
        return drafted;
    };

    QStringList told;
    for (int press = 0; press < 8 && !(g_WorldState->current_date == day && current<DraftScreen>()); ++press) {
        ASSERT_TRUE(playMenu("Next Month"));
        const QString stop = g_WorldState->current_date.toString(Qt::ISODate) + QLatin1Char(' ') + closeMessage();
        told << stop;
        std::printf("[ draft    ] %s\n", qPrintable(stop));
        if (stop.contains(QLatin1String("needs a response"))) {
            ASSERT_NO_FATAL_FAILURE(answerWaitingLetter());
        }
    }
    ASSERT_EQ(g_WorldState->current_date, day) << qPrintable(told.join(QLatin1Char('\n')));
    ASSERT_NE(current<DraftScreen>(), nullptr) << "the draft screen asks for his pick";
    ASSERT_GT(draft->GetOrderCount(), 0);
    EXPECT_FALSE(draft->m_bFinished);
    EXPECT_EQ(draftedByHim(), 0);

    // A prospect's profile opened by a click on his name, and Back: the draft page again, as the stop opened it.
    {
        auto* pool = current<DraftScreen>()->findChild<PlayerTable*>();
        ASSERT_NE(pool, nullptr);
        ASSERT_GT(pool->topLevelItemCount(), 0);
        QTreeWidgetItem* first = pool->topLevelItem(0);
        const QRect cell = pool->visualItemRect(first);
        QTest::mouseClick(pool->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(pool->header()->sectionPosition(0) + 10, cell.center().y()));
        settleManagerRoads();
        ASSERT_NE(current<PlayerInfoScreen>(), nullptr) << "his name opens his profile";
        ASSERT_TRUE(canGoBackInHistory());
        bar->BackSlot();
        settleManagerRoads();
        EXPECT_NE(current<DraftScreen>(), nullptr) << "Back returns to the draft page";
    }

    // The home page's task for the day leads to this draft, not to a page saying the league has none.
    base->openHomeScreen(false);
    settleManagerRoads();
    ASSERT_NE(current<HomeScreen>(), nullptr);
    {
        HomescreenLabel* tasks = current<HomeScreen>()->box(7);
        ASSERT_NE(tasks, nullptr);
        auto* text = tasks->findChild<QLabel*>(QStringLiteral("transparent"));
        ASSERT_NE(text, nullptr);
        const QString html = text->text();
        const int sentence = html.indexOf(QLatin1String("It's draft day"));
        ASSERT_GE(sentence, 0) << qPrintable(html);
        const int href = html.indexOf(QLatin1String("href="), sentence);
        ASSERT_GE(href, 0) << qPrintable(html);
        const QString link = html.mid(href + 5, html.indexOf(QLatin1Char(' '), href) - href - 5);
        std::printf("[ draft    ] task link %s\n", qPrintable(link));
        g_SelectedDraftId = -1;  // whatever draft the window showed last
        emit text->linkActivated(link);
        settleManagerRoads();
        ASSERT_NE(current<DraftScreen>(), nullptr) << qPrintable(link);
        auto* info = current<DraftScreen>()->findChild<QLabel*>(QStringLiteral("_DraftInfoText"));
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(info->text().contains(QLatin1String("has no draft"))) << qPrintable(info->text());
        EXPECT_EQ(draftBoardContext(league->m_iId, draft->m_iId).runsToday, true);
    }

    // Another "Next Month" from elsewhere: the day waits for him, on the draft screen.
    base->openHomeScreen(false);
    settleManagerRoads();
    ASSERT_TRUE(playMenu("Next Month"));
    closeMessage();
    EXPECT_EQ(g_WorldState->current_date, day);
    ASSERT_NE(current<DraftScreen>(), nullptr);
    EXPECT_FALSE(draft->m_bFinished);
    EXPECT_EQ(draftedByHim(), 0) << "nobody drafts for him";

    int made = 0;
    for (int turn = 0; turn < 4 * int(draft->m_nRounds) && !draft->m_bFinished; ++turn) {
        ASSERT_NE(current<DraftScreen>(), nullptr);
        if (draftBoardContext(league->m_iId, draft->m_iId).onTheClock != club) {
            if (!choose(QStringLiteral("Pick Until Human")))
                break;  // none of his picks is left
            closeMessage();
            continue;
        }
        CPlayer* chosen = draft->m_lPool.first();
        current<DraftScreen>()->selectPlayer(chosen->id);  // his row chosen
        current<DraftScreen>()->openContextMenu();
        QAction* pick = nullptr;
        for (QAction* entry : current<DraftScreen>()->contextMenu()->actions())
            if (entry->text() == QStringLiteral("Pick %1").arg(chosen->GetShortName()))
                pick = entry;
        ASSERT_NE(pick, nullptr);
        pick->trigger();
        settleManagerRoads();
        auto* question = qobject_cast<QuestionDialog*>(base->currentDialog());
        ASSERT_NE(question, nullptr);
        question->okReactionSlot();
        settleManagerRoads();
        closeMessage();
        ++made;
        EXPECT_EQ(draftedByHim(), made);
        EXPECT_EQ(chosen->GetDraftHistoryValue(chosen->GetDraftHistoryCount() - 1, 4), club->id);
    }
    EXPECT_GE(made, 1);
    std::printf("[ draft    ] his picks: %d of %d rounds\n", made, int(draft->m_nRounds));

    // His picks made, the run passes the draft day; nothing more is drafted for him.
    for (int press = 0; press < 4 && g_WorldState->current_date == day; ++press) {
        ASSERT_TRUE(playMenu("Next Month"));
        const QString stop = closeMessage();
        std::printf("[ draft    ] after: %s %s\n", qPrintable(g_WorldState->current_date.toString(Qt::ISODate)),
                    qPrintable(stop));
        if (stop.contains(QLatin1String("needs a response"))) {
            ASSERT_NO_FATAL_FAILURE(answerWaitingLetter());
        }
    }
    EXPECT_GT(g_WorldState->current_date, day);
    EXPECT_TRUE(draft->m_bFinished);
    EXPECT_EQ(draftedByHim(), made);
}
