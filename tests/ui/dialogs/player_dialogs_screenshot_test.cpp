// The real window on the X server: a staff question over the home screen of a small game at both window sizes, a hire
// the club can pay and one it cannot, and the player-list filter; each picture kept and checked for widgets outside
// their parents, overlapping boxes and empty labels.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "support/staff_question_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/filter_dialog.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/navigation/upper_area.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace {

class PlayerDialogsOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }

    // Lets the window paint, grabs it, keeps the picture and checks the layout of the window and the dialog.
    static void grabAndCheck(QWidget* window, QWidget* dialog, const QString& name)
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
        const QPixmap picture = window->grab();
        ASSERT_FALSE(picture.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() + QLatin1Char('/') + name;
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        const QStringList problems = rkv_test::layoutProblems(dialog);
        EXPECT_TRUE(problems.isEmpty()) << name.toStdString() << ":\n" << problems.join('\n').toStdString();
    }
};

}  // namespace

TEST_F(PlayerDialogsOnX, AStaffQuestionOverTheHomeScreenAtBothSizes)
{
    const QSize sizes[] = {QSize(1440, 900), QSize(1280, 768)};
    for (const QSize& size : sizes) {
        const QString suffix = QStringLiteral("%1x%2.png").arg(size.width()).arg(size.height());
        SCOPED_TRACE(suffix.toStdString());
        rkv_test::ShellFixture fx;
        Main* window = fx.startForWindow(size);
        ASSERT_EQ(window->size(), size);
        BaseScreen* base = fx.baseScreen();
        base->closeDialog();
        {
            rkv_test::StaffQuestionWorld staff;
            staff.world.generateRosters();
            g_DATABASE = new DATABASE(QStringLiteral("Question Game.lg"));
            g_DATABASE->m_bGameLoaded = true;
            staff.manager->coachGames = true;
            base->showUpperArea(true);
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            base->openHomeScreen(false);
            ASSERT_NE(base->currentScreen(), nullptr);

            // The larger window: a new head coach the club can pay, with the one he replaces; the smaller: a scout
            // it cannot, with the red line and CANCEL alone.
            const bool affordable = size.width() == 1440;
            staff.select(affordable ? staff.freeCoach : staff.freeScout);
            staff.setMoneyRemaining(affordable ? 2000000 : 0);
            const CPersonal* hired = affordable ? staff.freeCoach : staff.freeScout;
            base->openDialog(DialogRequest::question(affordable ? 0 : 2, QString(), DialogSubject::ofStaff(hired->id)));
            auto* question = qobject_cast<QuestionDialog*>(base->currentDialog());
            ASSERT_NE(question, nullptr);
            auto* warning = question->findChild<QLabel*>(QStringLiteral("question_warning"));
            EXPECT_EQ(warning != nullptr, !affordable);
            grabAndCheck(window, question, QStringLiteral("question_dialog_") + suffix);
            base->closeDialog();

            base->openDialog(DialogRequest::filter());
            auto* filter = qobject_cast<FilterDialog*>(base->currentDialog());
            ASSERT_NE(filter, nullptr);
            grabAndCheck(window, filter, QStringLiteral("filter_dialog_") + suffix);
            base->closeDialog();

            base->closeCurrentScreen();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            delete g_DATABASE;
            g_DATABASE = nullptr;
        }
        fx.stop();
    }
}
