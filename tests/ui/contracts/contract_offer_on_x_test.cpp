// Pictures of the contract offer screen (a free agent after his demand was met and asked, and an offer sheet to
// match) and of the club's upcoming free agents and unsigned draftees, at 1440 x 900 and 1920 x 1080 in the started
// program on the X server, each passing the structural check.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/contracts/contract_offer_screen.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/texts/text_engine.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ContractOfferOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
    void pictures(const QSize& size)
    {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        // The program starts at the window size the player chose, so that the top bar spans the picture: 1440 x 900
        // is the window a 1920 x 1080 screen gives by itself, a larger window the chosen size on a screen of it.
        fx.chooseWindow(size);
        {
            rkv_test::OpenGame game(fx);
            BaseScreen* base = game.base;
            ASSERT_NE(base, nullptr);
            Main* window = fx.window();
            ASSERT_EQ(window->size(), size);
            base->closeDialog();
            rkv_test::FixtureWorld& world = *game.world;
            world.addLeague(2);
            world.teams.last()->parentTeams[0] = world.teams.at(0)->id;
            world.generateRosters();
            world.league->m_nSeasonPhase = SEASON_OFFSEASON;
            world.rules->FreeAgents = true;
            world.rules->SalaryCap = 80000000;
            world.rules->MinimumSalary = 500000;
            CTeam* club = world.teams.at(0);
            club->playerBudget = 60000000;
            for (CTeam* team : qAsConst(world.teams)) {
                team->logo = std::make_unique<QImage>(30, 30, QImage::Format_ARGB32);
                team->logo->fill(QColor(0x1d, 0x42, 0x8a));
            }
            g_CurrentTeam = club->id;
            g_CurrentLeagueId = uint16_t(world.league->m_iId);
            resetScreenHistory();
            base->upperArea()->SetUpperArea(0, 0);
            base->upperArea()->UpdateUpperArea();
            UpperArea* bar = base->upperArea();
            // The player's answers come from the game's texts, as in a loaded game.
            TextEngine* previousTexts = g_TextEngine;
            auto texts = std::make_unique<TextEngine>();
            struct Restore
            {
                TextEngine* previous;
                ~Restore() { g_TextEngine = previous; }
            } restore{previousTexts};
            g_TextEngine = texts->Load() ? texts.get() : previousTexts;

            CPlayer* player = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 6, 26, world.league);
            player->FranchiseId = -1;
            player->AcceptsTwoWay = true;
            player->SetLeagueRightsTeam(world.league->GetId(), RIGHTS_RELEASED);
            g_SelectedPlayerId = player->id;
            openScreen(ScreenRequest::contractOffer().withStrip());
            settle();
            ASSERT_NE(qobject_cast<ContractOfferScreen*>(base->currentScreen()), nullptr);
            emit bar->meetContractDemand();
            emit bar->askForRespond();
            settle();
            check(window, base, "contract_offer", size);

            // An offer sheet of another club to a restricted player whose rights the club holds.
            world.rules->RestrictedFas = true;
            world.rules->LeagueRights = true;
            CPlayer* restricted = world.addFictionalPlayer(nullptr, 0, POSITION_LEFT_DEFENCE, 6, 24, world.league);
            restricted->FranchiseId = -1;
            restricted->JuniorTeamLeague = world.league->GetId();
            restricted->SetLeagueRightsTeam(world.league->GetId(), club->id);
            Contract sheet;
            sheet.TeamId = world.teams.at(1)->id;
            sheet.Status = CONTRACT_STATUS_OFFER;
            sheet.WillSign = true;
            sheet.OfferSheet = true;
            for (int slot = 0; slot < 3; ++slot)
                sheet.SetSalary(slot, 0, 1750000);
            restricted->Contracts.append(sheet);
            openScreen(ScreenRequest::teamHome().withStrip());
            settle();
            g_SelectedPlayerId = restricted->id;
            openScreen(ScreenRequest::contractOffer().withStrip());
            settle();
            check(window, base, "contract_offer_match", size);
            // The club's signing lists: two expiring contracts, and the restricted player as an unsigned draftee.
            const QList<CPlayer*> roster = world.rosterOf(club);
            for (int i = 0; i < roster.size() && i < 2; ++i) {
                roster.at(i)->Contracts.clear();
                roster.at(i)->AddContract();
                Contract& c = roster.at(i)->Contracts.last();
                c.TeamId = club->id;
                c.Status = CONTRACT_STATUS_CURRENT;
                for (int slot = 0; slot < Contract::kSlotCount; ++slot)
                    c.SetSalary(slot, 0, slot == 0 ? 950000 : -1);
            }
            // A renewal the club submitted to one of them, waiting for his answer: the talks opened again show
            // it standing, and his profile's contract page shows its terms.
            CPlayer* renewing = roster.value(0);
            ASSERT_NE(renewing, nullptr);
            renewing->FranchiseId = club->id;
            Contract renewal;
            renewal.TeamId = club->id;
            renewal.Status = CONTRACT_STATUS_OFFER;
            renewal.OwnOrganisation = true;
            renewal.WillSign = true;
            renewal.ScreenFlag = true;
            renewal.NoMovementClause = true;
            for (int slot = 0; slot < 4; ++slot)
                renewal.SetSalary(slot, 0, 2450000);
            renewing->Contracts.append(renewal);
            openScreen(ScreenRequest::teamHome().withStrip());
            settle();
            g_SelectedPlayerId = renewing->id;
            openScreen(ScreenRequest::contractOffer().withStrip());
            settle();
            check(window, base, "contract_offer_submitted", size);
            openScreen(ScreenRequest::playerInfo(renewing->id, false, 3).withStrip());
            settle();
            checkProfile(window, base, "profile_contract_renewal", size);
            openScreen(ScreenRequest::possibleFreeAgents().withStrip());
            settle();
            check(window, base, "upcoming_free_agents", size);
            openScreen(ScreenRequest::unsignedDraftees().withStrip());
            settle();
            check(window, base, "unsigned_draftees", size);
            base->closeCurrentScreen();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
        // The player's details are the player pages' shared panel, checked with those pages; here the screen's own
        // boxes (or the whole list screen).
        QList<QWidget*> parts;
        for (const char* box : {"financial_box", "message_box", "offer_box"})
            if (QWidget* w = base->currentScreen()->findChild<QWidget*>(QLatin1String(box)))
                parts << w;
        if (parts.isEmpty())
            parts << base->currentScreen();
        for (QWidget* part : parts) {
            const QStringList problems = rkv_test::layoutProblems(part);
            EXPECT_TRUE(problems.isEmpty()) << name << "\n" << problems.join('\n').toStdString();
            const QStringList cut = rkv_test::cutTexts(part);
            EXPECT_TRUE(cut.isEmpty()) << name << "\n" << cut.join('\n').toStdString();
        }
    }
    // The profile's contract page: the picture, and the renewed-contract box read whole.
    static void checkProfile(QWidget* window, BaseScreen* base, const char* name, const QSize& size)
    {
        ASSERT_NE(base->currentScreen(), nullptr) << name;
        const QPixmap shot = window->grab();
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/%1_%2x%3.png").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        const QLabel* type = base->currentScreen()->findChild<QLabel*>(QStringLiteral("BoxRowContent_TypeRe"));
        ASSERT_NE(type, nullptr) << name;
        QWidget* box = type->parentWidget();
        const QStringList cut = rkv_test::cutTexts(box);
        EXPECT_TRUE(cut.isEmpty()) << name << "\n" << cut.join('\n').toStdString();
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
};

}  // namespace

TEST_F(ContractOfferOnX, TheOfferAndTheSheetToMatchAtBothSizes)
{
    pictures(QSize(1440, 900));
    pictures(QSize(1920, 1080));
}
