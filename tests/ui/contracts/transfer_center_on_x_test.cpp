// Pictures of the free-agent centre (free agents, open offers, recent signings and money) and of its summary (club
// blocks with players added and lost, the ranking), at 1440 x 900 and 1920 x 1080 in the started program on the X
// server, each passing the structural check.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "ai/trade_history.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/contracts/transfer_center_screen.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fills a made-up summer market and takes three pictures per window size: the free-agent centre,
// the same centre while the simulation display is open, and the summary. pictures() sets up the
// league, its rules and the date, and fillMarket() then adds players, offers, signings and a trade
// dated back from that day. check() saves the window and tests the layout of the screen current at
// that moment. The trade entries live in a global list that pictures() empties before the next
// size.
class TransferCenterOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp means that the body does not run, so no window is opened on another
        // platform.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
    // Appends a contract and keeps earlier ones, so callers clear the list first. The salary fills
    // the slots below years and -1 the rest: with years 2, slots 0 and 1 are paid.
    static void contractWith(CPlayer* p, const CTeam* club, int32_t salary, int years, uint16_t status)
    {
        p->AddContract();
        Contract& c = p->Contracts.last();
        c.TeamId = club->id;
        c.Status = status;
        c.WillSign = true;
        for (int slot = 0; slot < Contract::kSlotCount; ++slot)
            c.SetSalary(slot, 0, slot < years ? salary : -1);
    }
    static void fillMarket(rkv_test::FixtureWorld& world)
    {
        CTeam* club = world.teams.at(0);
        // Read once as the base for the dates below, so the caller must set the current date
        // first.
        const QDate today = g_WorldState->current_date;
        for (int i = 0; i < 30; ++i) {
            // The remainders spread the values over the 30 players: 3 to 6 in one argument and 22
            // to 33 in the next.
            CPlayer* p = world.addFictionalPlayer(nullptr, 0, -1, 3 + i % 4, 22 + i % 12, world.league);
            p->FranchiseId = -1;
            p->Contracts.clear();
            p->SetLeagueRightsTeam(world.league->GetId(), RIGHTS_RELEASED);
            if (i < 6)
                contractWith(p, club, 650000 + 125000 * i, 1 + i % 3, CONTRACT_STATUS_OFFER);
            if (i == 2)
                p->Contracts.last().WillSign = false;
        }
        // Signings of the last weeks across the league, one of them a loss of the club.
        for (int i = 0; i < 12; ++i) {
            // The remainder wraps around in a league of fewer than twelve teams.
            CTeam* to = world.teams.at(i % world.teams.size());
            CPlayer* p = world.addFictionalPlayer(to, 0, -1, 4 + i % 3, 24 + i, world.league);
            p->Contracts.clear();
            contractWith(p, to, 900000 + 350000 * i, 1 + i % 4, CONTRACT_STATUS_CURRENT);
            PlayerTransaction t;
            // The signings lie three days apart, from today back to 33 days ago for i = 11.
            t.Date = today.addDays(-3 * i);
            t.Kind = TRANSACTION_SIGNING;
            t.PersonId = p->id;
            t.ToTeamId = to->id;
            p->Transactions << t;
            // True for i = 1, 5 and 9: these players also have a contract that ended elsewhere a
            // day before they signed.
            if (i % 4 == 1) {
                PlayerTransaction ended;
                ended.Date = t.Date.addDays(-1);
                ended.Kind = TRANSACTION_CONTRACT_ENDED;
                ended.PersonId = p->id;
                // For an ended contract this field carries the club he left, here the one after
                // his new club: for i = 1 he leaves team 2 and joins team 1.
                ended.ToTeamId = world.teams.at((i + 1) % world.teams.size())->id;
                // Appended after the signing although dated before it, so the list is not in date
                // order.
                p->Transactions << ended;
            }
        }
        const QList<CPlayer*> roster = world.rosterOf(world.teams.at(1));
        // first() needs a roster that isn't empty.
        if (!roster.isEmpty()) {
            auto* trade = new TradeHistoryEntry;
            trade->date = today.addDays(-10);
            trade->teamA = club->id;
            trade->teamB = world.teams.at(1)->id;
            // He is already on team 1's roster, which fits a trade ten days ago that sent him
            // there from the club.
            trade->playersToB << roster.first()->id;
            // The global list holds the raw pointer until pictures() deletes the entries.
            g_TradeHistoryList << trade;
        }
    }
    void pictures(const QSize& size)
    {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        fx.chooseWindow(size);
        {
            rkv_test::OpenGame game(fx);
            BaseScreen* base = game.base;
            ASSERT_NE(base, nullptr);
            Main* window = fx.window();
            // The picture's file name carries the requested size, so the window must really have
            // it.
            ASSERT_EQ(window->size(), size);
            base->closeDialog();
            rkv_test::FixtureWorld& world = *game.world;
            world.generateRosters();
            world.league->m_nSeasonPhase = SEASON_OFFSEASON;
            world.rules->FreeAgents = true;
            world.rules->SalaryCap = 80000000;
            world.rules->ContractMaximum = 50;
            CTeam* club = world.teams.at(0);
            club->playerBudget = 60000000;
            for (CTeam* team : qAsConst(world.teams)) {
                team->logo = std::make_unique<QImage>(30, 30, QImage::Format_ARGB32);
                team->logo->fill(QColor(0x1d, 0x42, 0x8a));
                team->primaryColour = QColor(0x1d, 0x42, 0x8a);
                team->secondaryColour = QColor(Qt::white);
                team->textColour = QColor(Qt::white);
            }
            g_WorldState->current_date = QDate(2020, 7, 20);
            // Comes after the date, which its transactions count back from, and after the rosters,
            // from which it takes the traded player.
            fillMarket(world);
            g_CurrentTeam = club->id;
            g_CurrentLeagueId = uint16_t(world.league->m_iId);
            resetScreenHistory();
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            openScreen(ScreenRequest::transferCenter(false).withStrip());
            settle();
            auto* centre = qobject_cast<TransferCenterScreen*>(base->currentScreen());
            ASSERT_NE(centre, nullptr);
            check(window, base, "transfer_centre", size);
            base->openSimScreen();
            // The centre stays the current screen underneath, so check() tests its layout again
            // with the simulation display open.
            base->updateSimScreen(-1, false, true, false);
            settle();
            check(window, base, "transfer_centre_simulating", size);
            openScreen(ScreenRequest::transferSummary().withStrip());
            settle();
            // Makes sure that the summary is what the next picture shows, as check() itself
            // accepts whichever screen is current.
            ASSERT_NE(qobject_cast<TransferSummaryScreen*>(base->currentScreen()), nullptr);
            check(window, base, "transfer_summary", size);
            base->closeCurrentScreen();
            // The closed screen is deleted before the trade entries are freed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            qDeleteAll(g_TradeHistoryList);
            // qDeleteAll() frees the entries but leaves their pointers in the list, and the second
            // size uses the same list.
            g_TradeHistoryList.clear();
        }
        fx.stop();
    }
    static void check(QWidget* window, BaseScreen* base, const char* name, const QSize& size)
    {
        ASSERT_NE(base->currentScreen(), nullptr) << name;
        const QPixmap shot = window->grab();
        ASSERT_FALSE(shot.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/%1_%2x%3.png").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        // EXPECT is used from here on, so one run reports both layout problems and cut texts.
        const QStringList problems = rkv_test::layoutProblems(base->currentScreen());
        EXPECT_TRUE(problems.isEmpty()) << name << "\n" << problems.join('\n').toStdString();
        const QStringList cut = rkv_test::cutTexts(base->currentScreen());
        EXPECT_TRUE(cut.isEmpty()) << name << "\n" << cut.join('\n').toStdString();
    }
    static void settle()
    {
        // Repeated rounds also catch events posted while earlier ones are handled, and the waits
        // give timers 100 ms in total.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
};

}  // namespace

TEST_F(TransferCenterOnX, TheCentreAndTheSummaryAtBothSizes)
{
    // Both sizes start from a fresh shell and game, so the market is built anew for the second.
    pictures(QSize(1440, 900));
    pictures(QSize(1920, 1080));
}
