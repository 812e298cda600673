// Screens opened, replaced and reopened from the back/next history through BaseScreen's common opening road,
// with small screens of the test's own on the real start-up's BaseScreen and top bar.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/shell/base_screen.h"
#include "app/shell/screen_base.h"
#include "support/widgets/shell_fixture.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/upper_area.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// A screen whose whole state is one number, its page.
class PageScreen : public ScreenBase
{
public:
    PageScreen(QWidget* parent, int id, int page) : ScreenBase(parent, screenIdOfNumber(id)), page(page) {}
    void saveHistoryState() override { pushScreenHistory({page}, screenId()); }
    void updateScreen() override { ++refreshes; }

    int page;
    int refreshes = 0;
};

// Stands in for the start screen: keeps no history.
class MenuScreen : public PageScreen
{
public:
    explicit MenuScreen(QWidget* parent) : PageScreen(parent, 90, 0) {}
    void saveHistoryState() override {}
};

PageScreen* asPage(ScreenBase* s)
{
    return static_cast<PageScreen*>(s);
}

class ScreenFramework : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fx.start());
        base = fx.baseScreen();
        ASSERT_TRUE(base);
        base->installScreen(new MenuScreen(base));
        // A game has been loaded: ten empty slots.
        resetScreenHistory();
    }

    // The opener of a page screen, as a screen's own opener would be written.
    ScreenBase* open(int id, bool hist, int page = 0, int* storedOnSame = nullptr,
                     std::function<bool(const ScreenHistoryEntry&)> fits = {})
    {
        BaseScreen::ScreenOpening o;
        o.id = screenIdOfNumber(id);
        o.hist = hist;
        BaseScreen* b = base;
        o.build = [b, id, page] { return new PageScreen(b, id, page); };
        o.restore = [b, id](const ScreenHistoryEntry& e) { return new PageScreen(b, id, historyInt(e, 0, 0)); };
        o.fits = std::move(fits);
        o.store = [page, storedOnSame](ScreenBase* s, BaseScreen::ScreenRoad road) {
            if (road == BaseScreen::ScreenRoad::Same) {
                asPage(s)->page = page;
                if (storedOnSame)
                    ++*storedOnSame;
            }
        };
        o.tab = [](ScreenBase* s) { return asPage(s)->page; };
        return base->openScreen(o);
    }
    // What the top bar's back and forward commands do: move the cursor, then ask the opener of the slot's screen.
    ScreenBase* back()
    {
        const int id = screenNumber(historyBack());
        return id < 0 ? nullptr : open(id, true);
    }
    ScreenBase* forward()
    {
        const int id = screenNumber(historyForward());
        return id < 0 ? nullptr : open(id, true);
    }
    static void processDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    std::vector<int> storedIds() const
    {
        std::vector<int> ids;
        for (int i = 0; i < g_HistoryCount; ++i)
            ids.push_back(screenNumber(g_ScreenHistory.at(i).screenId));
        return ids;
    }
    PageScreen* current() const { return asPage(base->currentScreen()); }

    rkv_test::ShellFixture fx;
    BaseScreen* base = nullptr;
};

// The finance, team edit, league info and manager options screens: each refreshes when asked for again.
constexpr int S1 = 6, S2 = 18, S3 = 27, S4 = 31;

}  // namespace

TEST_F(ScreenFramework, OpenThreeGoBackForwardAndOpenAFourth)
{
    QPointer<ScreenBase> menu = base->currentScreen();
    open(S1, false, 1);
    processDeletes();
    EXPECT_TRUE(menu.isNull());          // the closed screen is gone...
    EXPECT_EQ(g_HistoryCount, 0);        // ...and the start menu stored nothing
    QPointer<ScreenBase> s1 = open(S2, false, 2);
    open(S3, false, 3);
    processDeletes();
    EXPECT_EQ(storedIds(), (std::vector<int>{S1, S2}));
    EXPECT_EQ(g_HistoryCursor, 2);
    EXPECT_EQ(screenNumber(current()->screenId()), S3);

    // Back: S2 is rebuilt from its slot; S3 is stored after it once the event loop has deleted it.
    QPointer<ScreenBase> s3 = base->currentScreen();
    ASSERT_TRUE(back());
    EXPECT_EQ(screenNumber(current()->screenId()), S2);
    EXPECT_EQ(current()->page, 2);
    EXPECT_EQ(g_HistoryCount, 2);  // not yet: S3 is still alive
    processDeletes();
    EXPECT_TRUE(s3.isNull());
    EXPECT_EQ(storedIds(), (std::vector<int>{S1, S2, S3}));
    EXPECT_EQ(g_HistoryCursor, 1);

    current()->page = 22;
    ASSERT_TRUE(forward());
    processDeletes();
    EXPECT_EQ(screenNumber(current()->screenId()), S3);
    EXPECT_EQ(current()->page, 3);
    EXPECT_EQ(historyInt(g_ScreenHistory.at(1), 0), 2);  // the push of S2 was skipped
    EXPECT_EQ(g_HistoryCursor, 2);

    ASSERT_TRUE(back());
    processDeletes();
    current()->page = 24;
    open(S4, false, 4);
    processDeletes();
    EXPECT_EQ(storedIds(), (std::vector<int>{S1, S2}));
    EXPECT_EQ(historyInt(g_ScreenHistory.at(1), 0), 24);
    EXPECT_EQ(g_ScreenHistory.at(2).screenId, ScreenId::None);
    EXPECT_EQ(g_HistoryCursor, 2);
    EXPECT_FALSE(canGoForwardInHistory());
    EXPECT_EQ(screenNumber(current()->screenId()), S4);
}

TEST_F(ScreenFramework, TheScreenOnViewTakesItsSameScreenRoad)
{
    // Refresh: stored and refreshed, not rebuilt.
    ScreenBase* finance = open(6, false, 1);
    int stored = 0;
    const int refreshes = asPage(finance)->refreshes;
    EXPECT_EQ(open(6, false, 5, &stored), finance);
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(asPage(finance)->page, 5);
    EXPECT_EQ(asPage(finance)->refreshes, refreshes + 1);

    // Keep: the screen on view is left as it is, neither rebuilt nor refreshed.
    ScreenBase* schedule = open(42, false, 1);
    processDeletes();
    const int scheduleRefreshes = asPage(schedule)->refreshes;
    EXPECT_EQ(open(42, false, 7, &stored), schedule);
    EXPECT_EQ(asPage(schedule)->refreshes, scheduleRefreshes);
    EXPECT_EQ(asPage(schedule)->page, 1);

    // Nothing: the trade screen asked for again stays exactly as it is.
    ScreenBase* trade = open(19, false, 1);
    const int tradeRefreshes = asPage(trade)->refreshes;
    EXPECT_EQ(open(19, false, 8, &stored), trade);
    EXPECT_EQ(asPage(trade)->page, 1);
    EXPECT_EQ(asPage(trade)->refreshes, tradeRefreshes);
}

TEST_F(ScreenFramework, NothingIsBuiltWithoutAScreenOnView)
{
    base->closeCurrentScreen();
    processDeletes();
    EXPECT_EQ(open(6, false), nullptr);
    EXPECT_EQ(base->currentScreen(), nullptr);
    EXPECT_TRUE(base->findChildren<PageScreen*>().isEmpty());
}

TEST_F(ScreenFramework, TheTopBarIsFilledAndTheStripTabMarked)
{
    UpperArea* bar = base->upperArea();
    ASSERT_TRUE(bar);
    // The settings screen fills the top bar with the game menu.
    open(59, false, 0);
    EXPECT_EQ(bar->headlineLabel()->text(), QStringLiteral("GAME SETUP"));

    // The staff strip: tab 0 for the team staff screen, tab 1 for the staff free agents.
    bar->subMenuStrip = new ButtonLabel(bar, 30, false);
    auto* staff = bar->subMenuStrip->findChild<QPushButton*>(QStringLiteral("_teamStaff"));
    auto* agents = bar->subMenuStrip->findChild<QPushButton*>(QStringLiteral("_staffFreeAgents"));
    ASSERT_TRUE(staff && agents);
    open(23, false);
    ASSERT_FALSE(bar->subMenuStrip->styleActive.isEmpty());
    EXPECT_EQ(staff->styleSheet(), bar->subMenuStrip->styleActive);
    EXPECT_NE(agents->styleSheet(), bar->subMenuStrip->styleActive);
    open(24, false);
    EXPECT_EQ(agents->styleSheet(), bar->subMenuStrip->styleActive);
    EXPECT_NE(staff->styleSheet(), bar->subMenuStrip->styleActive);
}

TEST_F(ScreenFramework, AHistorySlotThatNoLongerFitsShowsTheErrorAndKeepsTheScreen)
{
    open(S1, false, 1);
    open(S2, false, 2);
    processDeletes();
    // The slot's screen now names something the world no longer has.
    const int id = screenNumber(historyBack());
    ASSERT_EQ(id, S1);
    ScreenBase* shown = base->currentScreen();
    EXPECT_EQ(open(id, true, 0, nullptr, [](const ScreenHistoryEntry&) { return false; }), shown);
    processDeletes();
    EXPECT_EQ(base->currentScreen(), shown);
    auto* message = qobject_cast<MessageDialog*>(base->currentDialog());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->findChild<QLabel*>(QStringLiteral("dialog_text"))->text(),
              QStringLiteral("Page History Error: page_id 6 not found"));

    // A history request whose slot holds another screen is refused the same way.
    base->closeDialog();
    processDeletes();
    EXPECT_EQ(open(S4, true), shown);
    ASSERT_TRUE(base->currentDialog());
}

TEST_F(ScreenFramework, TheOpenDialogStaysAboveANewScreenAndBackNextAreRelayed)
{
    open(S1, false);
    base->openMessageDialog(QStringLiteral("Title"), QStringLiteral("Text"), QStringLiteral("OK"), QString(), QString());
    QWidget* dialog = base->currentDialog();
    ASSERT_TRUE(dialog);
    ScreenBase* screen = open(S2, false);
    const QObjectList children = base->children();
    EXPECT_GT(children.indexOf(dialog), children.indexOf(screen));

    QSignalSpy backs(base->topBarRequests(), &TopBarRequests::BackSlotClicked);
    QSignalSpy nexts(base->topBarRequests(), &TopBarRequests::NextSlotClicked);
    emit screen->BackSlotClicked();
    emit screen->NextSlotClicked();
    EXPECT_EQ(backs.count(), 1);
    EXPECT_EQ(nexts.count(), 1);
}
