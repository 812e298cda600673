// The jersey number dialogs in the running program, opened by the inbox's "Assign Numbers" and "Review Changes":
// a newcomer given the number a teammate wears, the teammate choosing another, CANCEL leaving the next one without
// a number, an unofficially retired number, and a request for another number agreed to.
#include "app/news/inbox_list.h"
#include "app/shell/base_screen.h"
#include "app/shell/link_dispatcher.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "news/inbox_answers.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/jersey_number_dialogs.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The answer codes of the numbers letters' links.
constexpr int kAssignNumbersAnswer = 23;
constexpr int kChangeNumbersAnswer = 24;

class JerseyNumberDialogs : public ::testing::Test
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
        club = game->world->teams.at(0);
        g_CurrentTeam = club->id;
        roster = game->world->rosterOf(club);
        for (int i = 0; i < roster.size(); ++i) {
            roster.at(i)->JerseyNumber = uint16_t(60 + i);  // every number from 60 on worn, the rest free
            roster.at(i)->PreferredNumber = 0;
            roster.at(i)->NumberProposal = 0;
        }
    }
    void TearDown() override
    {
        base->closeDialog();
        settle();
        game.reset();
        fx.stop();
    }
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    template <class Dialog>
    Dialog* open(int answerCode)
    {
        base->links()->openFollowUp(inboxAnswerFollowUp(-1, answerCode));
        settle();
        return qobject_cast<Dialog*>(base->currentDialog());
    }
    QPushButton* button(BaseDialog* dialog, const char* name)
    {
        return dialog->panel()->findChild<QPushButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }
    // The number's entry in the menu or in one of its groups of ten.
    QAction* numberAction(QMenu* menu, int number)
    {
        for (QAction* action : menu->actions()) {
            if (action->menu()) {
                if (QAction* inGroup = numberAction(action->menu(), number))
                    return inGroup;
            } else if (action->data().toInt() == number) {
                return action;
            }
        }
        return nullptr;
    }
    // The longest list of entries the menu or one of its submenus opens: a long list runs off the window.
    static int longestList(const QMenu* menu)
    {
        int longest = menu->actions().size();
        for (const QAction* action : menu->actions())
            if (action->menu())
                longest = std::max(longest, longestList(action->menu()));
        return longest;
    }

    rkv_test::ShellFixture fx;
    std::unique_ptr<rkv_test::OpenGame> game;
    BaseScreen* base = nullptr;
    CTeam* club = nullptr;
    QList<CPlayer*> roster;
};

TEST_F(JerseyNumberDialogs, ANewcomerTakesAWornNumberAndTheHolderChoosesAnother)
{
    rkv_test::ConnectionGuard guard;
    CPlayer* newcomer = roster.at(0);
    CPlayer* holder = roster.at(1);
    CPlayer* next = roster.at(2);
    newcomer->JerseyNumber = 0;
    newcomer->PreferredNumber = 61;  // the holder's
    holder->PreferredNumber = 61;
    next->JerseyNumber = 0;
    next->PreferredNumber = 8;

    auto* dialog = open<AssignNumbersDialog>(kAssignNumbersAnswer);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->pending(), (QList<CPlayer*>{newcomer, next}));
    EXPECT_EQ(dialog->view().holder, holder);
    auto* hint = dialog->panel()->findChildren<QLabel*>(QStringLiteral("hint_box")).value(0);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->text().contains(QStringLiteral("This number already belongs to %1.").arg(holder->GetFullName())));
    QAction* desired = dialog->numberMenu()->actions().value(0);
    ASSERT_NE(desired, nullptr);
    EXPECT_EQ(desired->text(), QStringLiteral("Desired Number (#61)"));
    // The "Other" list holds free numbers only: not the worn ones, not the next newcomer's 8.
    EXPECT_EQ(numberAction(dialog->otherMenu(), 63), nullptr);
    EXPECT_EQ(numberAction(dialog->otherMenu(), 8), nullptr);
    EXPECT_NE(numberAction(dialog->otherMenu(), 7), nullptr);
    // Some ninety free numbers, ten to a group.
    EXPECT_LE(longestList(dialog->otherMenu()), 10);
    QPushButton* ok = button(dialog, "dialog_button_ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isVisible());

    desired->trigger();
    EXPECT_EQ(ok->text(), QStringLiteral("ASSIGN"));
    EXPECT_TRUE(ok->isVisible());
    ok->click();
    settle();
    EXPECT_EQ(ok->text(), QStringLiteral("CONTINUE"));
    EXPECT_EQ(newcomer->JerseyNumber, 61);
    EXPECT_EQ(holder->JerseyNumber, 0);  // his preferred number is gone: he chooses
    EXPECT_FALSE(ok->isEnabled());
    QAction* holderPick = numberAction(dialog->holderMenu(), 7);
    ASSERT_NE(holderPick, nullptr);
    EXPECT_LE(longestList(dialog->holderMenu()), 10);
    holderPick->trigger();
    EXPECT_EQ(holder->JerseyNumber, 7);
    EXPECT_TRUE(ok->isEnabled());
    ok->click();  // "CONTINUE": the next newcomer
    settle();
    ASSERT_EQ(dialog->view().player, next);
    EXPECT_FALSE(ok->isVisible());

    // Choosing and then cancelling leaves him without a number.
    QAction* eight = numberAction(dialog->numberMenu(), 8);
    ASSERT_NE(eight, nullptr);
    eight->trigger();
    EXPECT_EQ(next->JerseyNumber, 8);
    button(dialog, "dialog_button")->click();
    settle();
    EXPECT_EQ(base->currentDialog(), nullptr);
    EXPECT_EQ(next->JerseyNumber, 0);
    EXPECT_EQ(newcomer->JerseyNumber, 61);
}

TEST_F(JerseyNumberDialogs, AnUnofficiallyRetiredNumberIsOfferedWithTheFansWarningAndRetiredOnesNever)
{
    rkv_test::ConnectionGuard guard;
    CPlayer* legend = roster.at(3);
    CPlayer* newcomer = roster.at(0);
    newcomer->JerseyNumber = 0;
    newcomer->PreferredNumber = 12;
    club->retiredNumbers = {RetiredNumber{2011, 12, RetiredNumber::Honoured, RetiredNumber::PersonOfActivePlayer(legend->id)},
                            RetiredNumber{2001, 9, RetiredNumber::Retired, -1}};
    club->fans = 1;
    auto* dialog = open<AssignNumbersDialog>(kAssignNumbersAnswer);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->view().unofficiallyRetired);
    auto* hint = dialog->panel()->findChildren<QLabel*>(QStringLiteral("hint_box")).value(0);
    EXPECT_TRUE(hint->text().contains(QStringLiteral("in honour of %1").arg(legend->GetFullName())));
    EXPECT_EQ(numberAction(dialog->otherMenu(), 9), nullptr);
    numberAction(dialog->numberMenu(), 12)->trigger();
    button(dialog, "dialog_button_ok")->click();
    settle();
    EXPECT_EQ(newcomer->JerseyNumber, 12);
    EXPECT_EQ(club->fans, 0);  // the fans' outrage; never below "Disloyal"
    EXPECT_FALSE(club->IsNumberUnofficiallyRetired(12));
    EXPECT_TRUE(club->IsNumberRetired(9));
    const QList<QLabel*> labels = dialog->panel()->findChildren<QLabel*>(QStringLiteral("hint_box"));
    ASSERT_EQ(labels.size(), 2);
    EXPECT_TRUE(labels.at(1)->text().contains(QStringLiteral("which had been unofficially retired to honour")));
    button(dialog, "dialog_button_ok")->click();  // "CONTINUE" after the last one closes
    settle();
    EXPECT_EQ(base->currentDialog(), nullptr);
}

TEST_F(JerseyNumberDialogs, ReviewChangesAgreesToARequestAndClosesAfterTheLast)
{
    rkv_test::ConnectionGuard guard;
    CPlayer* asks = roster.at(0);
    asks->NumberProposal = 17;
    auto* dialog = open<ChangeNumbersDialog>(kChangeNumbersAnswer);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->requests(), QList<CPlayer*>{asks});
    auto* text = dialog->panel()->findChild<QLabel*>(QStringLiteral("hint_box"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("%1 would like to change his number to 17. Do you agree?").arg(asks->GetFullName()));
    QPushButton* yes = button(dialog, "dialog_button_ok");
    EXPECT_EQ(yes->text(), QStringLiteral("Yes"));
    EXPECT_EQ(button(dialog, "dialog_button")->text(), QStringLiteral("No"));
    yes->click();
    settle();
    EXPECT_EQ(asks->JerseyNumber, 17);
    EXPECT_EQ(asks->NumberProposal, 0);
    EXPECT_EQ(base->currentDialog(), nullptr);
}

}  // namespace
