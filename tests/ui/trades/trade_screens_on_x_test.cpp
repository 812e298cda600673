// Pictures of the trade offer screen with both sides filled, the search in both tabs and the salary obligations in
// both modes, at 1440 x 900 and 1920 x 1080 in the started program on the X server, each passing the structural
// layout check.
#include "ai/trade_offer.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "commands/trade_offer_rules.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/button_label.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/trades/trade_offer_screen.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fills a world with contracts, staff names, a salary cap and a draft, then photographs and checks
// the trade offer, the search and the salary obligations. pictures() runs once per window size
// with a shell and game of its own: fillWorld() prepares the data, the screens are opened through
// requests or strip tabs, and settle() precedes each shoot(), which saves the window and checks
// the current screen. Offers, search hits and drafts are global lists, so they are emptied while
// the game is open; the name entries are freed last.
class TradeScreensOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pictures need a real X window, so any other Qt platform plugin skips the test before
        // its body runs.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }

    static void fillWorld(rkv_test::OpenGame& game)
    {
        rkv_test::FixtureWorld& world = *game.world;
        world.generateRosters();
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            player->AddContract();
            // AddContract() appends, so last() is the contract just made. The reference must be
            // used before another contract is added to this player.
            Contract& contract = player->Contracts.last();
            contract.TeamId = player->FranchiseId;
            contract.Status = CONTRACT_STATUS_CURRENT;
            contract.Type = CONTRACT_TYPE_STANDARD;
            // Length and pay vary by player id: player 6 gets 1 + 2 = 3 seasons at 600000 + 25000
            // * 6 = 750000, player 47 gets 4 seasons at 775000. The highest salary is 1575000.
            for (int season = 0; season < 1 + player->id % 4; ++season)
                contract.SetSalary(contract.CurrentSeason + season, 0, 600000 + 25000 * (player->id % 40));
        }
        // Club 0 is the one played by a human; pictures() uses it as the own side of the trade.
        world.teams.at(0)->humanTeam = true;
        // The staff of the fixture with names, one of them accented, for the staff tab.
        const char* const first[] = {"Åke", "Mikael", "Jonas", "Petr", "Lauri", "Tomas"};
        const char* const last[] = {"Sjöström", "Berglund", "Hedman", "Novák", "Koivu", "Lindqvist"};
        int n = 0;
        // The list can hold null entries, and persons who already have a last name keep theirs.
        for (CPersonal* person : qAsConst(g_PersonalList))
            if (person && person->GetLastName().isEmpty()) {
                // Both names use the same n, so they stay paired and repeat after six persons.
                // fromUtf8() decodes the accented letters whatever the locale is.
                person->SetFirstName(name(QString::fromUtf8(first[n % 6])));
                person->SetLastName(name(QString::fromUtf8(last[n % 6])));
                // A person's nation is kept as an index and not as a pointer.
                person->nation = uint16_t(rkv_test::FixtureWorld::nationIndex(world.sweden));
                ++n;
            }
        const QColor colours[] = {QColor(0x1d, 0x42, 0x8a), QColor(0xa6, 0x19, 0x2e), QColor(0x00, 0x6d, 0x4f),
                                  QColor(0xf4, 0x7a, 0x38)};
        for (CTeam* team : qAsConst(world.teams)) {
            team->primaryColour = colours[team->id % 4];
            team->secondaryColour = QColor(0xc8, 0xc8, 0xc8);
            team->textColour = QColor(Qt::white);
            team->logo = std::make_unique<QImage>(30, 30, QImage::Format_ARGB32);
            team->logo->fill(team->primaryColour);
        }
        world.rules->Trading = true;
        world.rules->TradingDeadline = false;
        world.rules->SalaryCap = 75000000;
        // Each club carries its own copy of the cap, so setting the league rule alone would not
        // reach it.
        for (CTeam* team : qAsConst(world.teams))
            team->regularSeasonSalaryCap = world.rules->SalaryCap;  // as the season's start fixes it
        auto* draft = new Draft;
        // Taken before the append, so it equals the draft's index in the list, which the league
        // stores below.
        draft->m_iId = g_DraftList.size();
        draft->m_sName = QStringLiteral("Fixture Entry Draft");
        draft->m_nRounds = 2;
        draft->m_Date = QDate(g_WorldState->current_date.year() + 1, 6, 25);
        g_DraftList << draft;
        world.league->m_iDraftIndex = draft->m_iId;
        // Done once the league points to its draft; the trade below puts a pick of each club on
        // the table.
        for (CTeam* team : qAsConst(world.teams))
            if (team->GetLeagueId() == world.league->m_iId)
                team->InitDraftPicks(false);
    }

    // Makes a name entry that names() keeps. The caller gets a bare pointer, which stays valid
    // until pictures() deletes the list's entries at its end.
    static NameEntry* name(const QString& text)
    {
        names().append(new NameEntry);
        names().last()->name = text;
        return names().last();
    }
    static QList<NameEntry*>& names()
    {
        // The list holds pointers, so it may grow without moving entries already given to persons.
        static QList<NameEntry*> list;
        return list;
    }

    void pictures(const QSize& size)
    {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        {
            rkv_test::OpenGame game(fx);
            BaseScreen* base = game.base;
            ASSERT_NE(base, nullptr);
            Main* window = fx.window();
            // The window is expected to open at 1440 x 900 by itself, so only the larger size is
            // set. Equal minimum and maximum sizes fix the window there, and the check below
            // covers both cases.
            if (size.width() == 1920) {
                g_WindowWidth = uint16_t(size.width());
                g_WindowHeight = uint16_t(size.height());
                window->setMinimumSize(size);
                window->setMaximumSize(size);
                window->setGeometry(0, 0, size.width(), size.height());
                base->setGeometry(0, 0, size.width(), size.height());
                QCoreApplication::processEvents();
            }
            ASSERT_EQ(window->size(), size);
            base->closeDialog();
            fillWorld(game);
            CTeam* own = game.world->teams.at(0);
            CTeam* partner = game.world->teams.at(1);
            // The partner is on view and not the own club, so the trade screen opens with it as
            // the other side.
            g_CurrentTeam = partner->id;
            g_CurrentLeagueId = uint16_t(game.world->league->m_iId);
            g_CurrentTradeOfferId = -1;
            resetScreenHistory();
            UpperArea* bar = base->upperArea();
            bar->SetUpperArea();
            bar->UpdateUpperArea();

            // The trade screen with both sides filled: two players, a pick and money against two players and a
            // pick, the club on view as the partner.
            g_CurrentTeam = partner->id;
            openScreen(ScreenRequest::tradeOffer().withStrip());
            settle();
            // The cast gives null if another screen opened, so the check below also proves that
            // the right one is shown.
            auto* trade = qobject_cast<TradeOfferScreen*>(base->currentScreen());
            ASSERT_NE(trade, nullptr);
            TradeOffer* offer = trade->offer();
            ASSERT_NE(offer, nullptr);
            const QList<CPlayer*> mine = game.world->rosterOf(own);
            const QList<CPlayer*> theirs = game.world->rosterOf(partner);
            // Each roster must have at least two players, as at(i) does not accept an index past
            // the end.
            for (int i = 0; i < 2; ++i) {
                addTradeItem(*offer, own->id, TRADE_BROWSE_PLAYERS, mine.at(i)->id);
                addTradeItem(*offer, partner->id, TRADE_BROWSE_PLAYERS, theirs.at(i)->id);
            }
            // Nothing here sets the partner directly; the check makes sure that the offer is with
            // the club on view before the picks go in.
            ASSERT_EQ(offer->partnerTeamId, partner->id);
            // A pick has no player id, so -1 stands in that place; the last argument is the club,
            // here each side's own.
            addTradeItem(*offer, own->id, TRADE_BROWSE_PICKS, -1, 0, own->id);
            addTradeItem(*offer, partner->id, TRADE_BROWSE_PICKS, -1, 1, partner->id);
            setTradeMoney(*offer, 0, 250000);
            // The items went straight into the offer and not through the screen, which therefore
            // has to be refreshed before its picture.
            trade->updateScreen();
            settle();
            shoot(window, base, "trade_offer", size);

            // The search in both tabs.
            openScreen(ScreenRequest::search(0).withStrip());
            settle();
            shoot(window, base, "search_players", size);
            ASSERT_NE(bar->subMenuStrip, nullptr);
            // The staff tab is opened with a click on the strip's button, so the change of tab is
            // exercised as well.
            if (QPushButton* staff = bar->subMenuStrip->findChild<QPushButton*>(QStringLiteral("_searchStaff")))
                staff->click();
            settle();
            shoot(window, base, "search_staff", size);

            // The salary obligations in cap hits (a league with a cap opens so), then in salaries.
            g_CurrentTeam = own->id;
            openScreen(ScreenRequest::salaryObligations(true).withStrip());
            settle();
            shoot(window, base, "salary_obligations_cap_hit", size);
            // The strip is read from the bar again, because the search's strip has given way to
            // this screen's.
            if (QPushButton* salary = bar->subMenuStrip->findChild<QPushButton*>(QStringLiteral("_salaryObligations")))
                salary->click();
            settle();
            shoot(window, base, "salary_obligations_salary", size);

            // The open screen goes first, and its delayed deletion is carried out, so that no
            // screen outlives the offers and drafts deleted below.
            base->closeCurrentScreen();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            qDeleteAll(g_TradeOfferList);
            g_TradeOfferList.clear();
            // The hit lists name persons of this world, which goes with the fixture.
            g_PlayerSearchList.clear();
            g_StaffSearchList.clear();
            g_CurrentTradeOfferId = -1;
            // Cleared before the drafts go, so that the league does not keep an index into an
            // emptied list.
            game.world->league->m_iDraftIndex = -1;
            qDeleteAll(g_DraftList);
            g_DraftList.clear();
        }
        fx.stop();
        // The persons were given these entries, so they are freed only after the game's block has
        // ended and the shell has stopped. Clearing the list keeps the next run from deleting them
        // twice.
        qDeleteAll(names());
        names().clear();
    }
    static void settle()
    {
        // Closing and opening screens posts further events, so one pass may not be enough; five
        // rounds with 20 ms pauses let deletions, layout and painting finish.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
    static void shoot(QWidget* window, BaseScreen* base, const char* name, const QSize& size)
    {
        // Stops before the layout check below, which needs a screen to look at.
        ASSERT_NE(base->currentScreen(), nullptr) << name;
        const QPixmap shot = window->grab();
        ASSERT_FALSE(shot.isNull());
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/%1_%2x%3.png").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        // Runs after the picture is saved, so a screen with layout problems still leaves its image
        // to look at.
        const QStringList problems = rkv_test::layoutProblems(base->currentScreen());
        EXPECT_TRUE(problems.isEmpty()) << name << "\n" << problems.join('\n').toStdString();
    }
};

}  // namespace

TEST_F(TradeScreensOnX, EveryScreenAtBothSizes)
{
    // The second run builds its world afresh and relies on the first having emptied the global
    // lists.
    pictures(QSize(1440, 900));
    pictures(QSize(1920, 1080));
}
