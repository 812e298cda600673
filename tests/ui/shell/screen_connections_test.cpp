// The connection rows of a screen: the standard rows by code, on the real start-up's BaseScreen and top bar.
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"
#include "app/shell/screen_base.h"
#include "app/shell/standard_rows.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/dialogs/progress_dialog.h"
#include "ui/navigation/upper_area.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

class CTeam;
typedef unsigned short USHORT;

// A screen that asks for things the way real screens do.
class AskingScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit AskingScreen(QWidget* parent) : ScreenBase(parent, ScreenId::Finance) {}
    void saveHistoryState() override {}
    int refreshes = 0;

signals:
    void openMessageDialog(QString, QString, QString, QString, QString);
    void OpenProgressBar(int);
    void UpdateProgressBar(int, QString);
    void CloseProgressBar();
    void updateActionMenu(ScreenId, qint32);
    void UpdateUpperAreaInfo(int, int, CTeam*, int, int);

public slots:
    void updateScreen() override { ++refreshes; }
};

namespace {

class ScreenConnections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fx.start());
        base = fx.baseScreen();
        screen = new AskingScreen(base);
        base->installScreen(screen);
    }
    rkv_test::ShellFixture fx;
    BaseScreen* base = nullptr;
    AskingScreen* screen = nullptr;
};

}  // namespace

TEST_F(ScreenConnections, StandardRowsReachTheirReceiversAndUndeclaredOnesAreSkipped)
{
    // Every code: the screen declares only M, G, A and U5; the others are skipped, not warned about.
    connectStandardRows(base, screen, BaseScreen::kRowL | BaseScreen::kRowK |
                                                BaseScreen::kRowK3 | BaseScreen::kRowM | BaseScreen::kRowH |
                                                BaseScreen::kRowG | BaseScreen::kRowQ | BaseScreen::kRowF |
                                                BaseScreen::kRowR | BaseScreen::kRowA | BaseScreen::kRowU5 |
                                                BaseScreen::kRowU7 | BaseScreen::kRowU9 | BaseScreen::kRowU10);
    emit screen->openMessageDialog(QStringLiteral("T"), QStringLiteral("Text"), QStringLiteral("OK"), QString(),
                                   QString());
    EXPECT_TRUE(qobject_cast<MessageDialog*>(base->currentDialog()));
    emit screen->OpenProgressBar(3);
    EXPECT_TRUE(base->progressDialog());
    emit screen->CloseProgressBar();
    EXPECT_FALSE(base->progressDialog());
    // The top bar rows reach the top bar's own forms (a disconnect finds only a connection that was made).
    UpperArea* bar = base->upperArea();
    EXPECT_TRUE(QObject::disconnect(screen, &AskingScreen::updateActionMenu, bar, nullptr));
    EXPECT_TRUE(QObject::disconnect(screen, &AskingScreen::UpdateUpperAreaInfo, bar, nullptr));
}

#include "screen_connections_test.moc"
