// Pictures of the team pages (home, data sheet, transaction log, depth chart and the club card over the roster) at
// 1440 x 900 and 1920 x 1080 in the started program on the X server, each passing the structural layout check.
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "app/shell/screen_base.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/team/team_info_screen.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/standings_order.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds one season in the started program, photographs four team pages and the club card over the
// roster, and checks each for layout problems. pictures() runs once per window size: it starts the
// shell at that size, opens a game, lets fillSeason() write the world and only then sets the club
// on view and rebuilds the top bar. Each page then goes through openScreen(), settle(), save() and
// layoutProblems(). The drafts sit in the global g_DraftList, so each run empties it before the
// game closes.
class TeamPagesOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp() keeps the test body from running, so under another Qt platform
        // plugin the test counts as skipped and not as failed.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }

    // A season under way: results and points, goals, two injuries, a signing and a release, a farm club.
    static void fillSeason(rkv_test::OpenGame& game)
    {
        rkv_test::FixtureWorld& world = *game.world;
        // The new league's clubs go to the end of world.teams, so last() has to be read straight
        // after this call to get a farm club.
        CLeague* farmLeague = world.addLeague(2);
        CTeam* farm = world.teams.last();
        // The link is stored as a club id and not as a pointer: club 0 becomes the farm club's
        // first parent.
        farm->parentTeams[0] = world.teams.at(0)->id;
        (void)farmLeague;
        world.generateRosters();
        const QColor colours[] = {QColor(0x1d, 0x42, 0x8a), QColor(0xa6, 0x19, 0x2e), QColor(0x00, 0x6d, 0x4f),
                                  QColor(0xf4, 0x7a, 0x38), QColor(0x6f, 0x26, 0x3d), QColor(0x11, 0x11, 0x11)};
        for (CTeam* team : qAsConst(world.teams)) {
            // The modulus must match the number of colours: team 7 takes entry 1, and a shorter
            // array would be read past its end.
            team->primaryColour = colours[team->id % 6];
            team->secondaryColour = QColor(0xc8, 0xc8, 0xc8);
            team->textColour = QColor(Qt::white);
            team->logo = std::make_unique<QImage>(30, 30, QImage::Format_ARGB32);
            // A new QImage has undefined pixels until it is filled.
            team->logo->fill(team->primaryColour);
            TeamStatLine& line = team->currentStatLine;
            // For team 3 the lines below give 6 wins, 2 losses and 1 overtime loss, so 2 * 6 + 1 =
            // 13 points, with 29 goals for, 22 against and 301 shots. Goals against need a team id
            // of 25 or less, since a negative result would wrap in uint16_t.
            line.regulationWins = uint16_t(3 + team->id % 4);
            line.regulationLosses = uint16_t(2 + team->id % 3);
            line.overtimeLosses = uint16_t(team->id % 2);
            line.points = uint16_t(2 * line.regulationWins + line.overtimeLosses);
            line.statCounters[TeamCounter::Goals] = uint16_t(20 + 3 * team->id);
            line.statCounters[TeamCounter::GoalsAgainst] = uint16_t(25 - team->id);
            line.statCounters[TeamCounter::Shots] = uint16_t(280 + 7 * team->id);
        }
        // Season lines of the first club's players for its leaders.
        int n = 0;
        for (CPlayer* player : world.rosterOf(world.teams.at(0))) {
            auto* line = new SkaterSeasonLine;
            line->year = uint16_t(g_WorldState->current_year);
            line->teamId = uint16_t(world.teams.at(0)->id);
            line->leagueId = uint16_t(world.league->m_iId);
            line->gameKind = 1;
            line->competitionId = -1;
            line->gamesPlayed = 5;
            // The remainders spread the figures so that the leaders differ: the players n = 0 to 4
            // get 0, 1, 2, 3, 4 goals and 0, 5, 3, 1, 6 assists.
            line->goals = uint16_t((n * 7) % 6);
            line->assists = uint16_t((n * 5) % 7);
            player->SkaterSeasonLines << line;
            ++n;
        }
        const QDate today = g_WorldState->current_date;
        // Club 0 plays every second day, changing between the two sides: tomorrow clubs 1 and 0,
        // on day 3 clubs 0 and 2, on day 5 clubs 3 and 0, up to day 15.
        for (int i = 0; i < 8; ++i)
            game.addLeagueGame(today.addDays(1 + 2 * i), i % 2 ? 0 : 1 + i % 3, i % 2 ? 1 + i % 3 : 0);
        const QList<CPlayer*> roster = world.rosterOf(world.teams.at(0));
        // A draft of two rounds in June, one pick traded to the first club, and a retired and an honoured number.
        auto* draft = new Draft;
        // The id is the index the draft gets when it is appended below, and the league refers to
        // its draft by that index.
        draft->m_iId = g_DraftList.size();
        draft->m_sName = QStringLiteral("Fixture Entry Draft");
        draft->m_nRounds = 2;
        draft->m_Date = QDate(g_WorldState->current_date.year() + 1, 6, 25);
        g_DraftList << draft;
        world.league->m_iDraftIndex = draft->m_iId;
        // Only clubs of the main league get picks, so the farm league's clubs stay out of the
        // draft.
        for (CTeam* team : qAsConst(world.teams))
            if (team->GetLeagueId() == world.league->m_iId)
                team->InitDraftPicks(false);
        // Uses the year of the draft's date, and follows InitDraftPicks() so that the picks exist
        // before one changes owner.
        world.teams.at(2)->SetPickOwner(draft->m_Date.year(), 2, int16_t(world.teams.at(0)->id));
        // Guards at(5) below, as QList::at() needs an index inside the list.
        if (roster.size() > 5) {
            RetiredNumber retired;
            retired.number = 9;
            retired.personId = roster.at(4)->id;
            // A copy of the retired number; kind, number and person are all replaced, while the
            // first entry keeps its default kind.
            RetiredNumber honoured = retired;
            honoured.kind = RetiredNumber::Honoured;
            honoured.number = 27;
            honoured.personId = roster.at(5)->id;
            world.teams.at(0)->retiredNumbers = {retired, honoured};
        }
        if (roster.size() > 3) {
            roster.at(2)->InjuryId = 0;
            roster.at(2)->InjuryDaysLeft = 12;
            PlayerTransaction signing;
            signing.Date = today.addDays(-10);
            signing.Kind = 0;
            signing.PersonId = roster.at(3)->id;
            signing.ToTeamId = world.teams.at(0)->id;
            signing.Text = QStringLiteral("Free Agent Signing");
            roster.at(3)->Transactions << signing;
            // The copy keeps the signing's date, ten days ago; -1 as the new club means that he
            // went to none.
            PlayerTransaction release = signing;
            release.Kind = 7;
            release.PersonId = roster.at(1)->id;
            release.FromTeamId = world.teams.at(0)->id;
            release.ToTeamId = -1;
            release.Text = QStringLiteral("Released");
            roster.at(1)->Transactions << release;
            // A retirement, which names the club he retired from.
            PlayerTransaction retirement = signing;
            // ToTeamId still holds club 0 from the copied signing, and that is where a retirement
            // carries its club; FromTeamId is -1.
            retirement.Kind = 6;
            retirement.PersonId = roster.at(0)->id;
            retirement.FromTeamId = -1;
            retirement.Text.clear();
            roster.at(0)->Transactions << retirement;
        }
    }

    void pictures(const QSize& size)
    {
        // Adds the window size to every failure message below, as both sizes run through the same
        // code.
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        // The program starts at the window size the player chose: a window resized afterwards keeps a top bar
        // laid out for the first size. 1440 x 900 is the window a 1920 x 1080 screen gives by itself.
        fx.chooseWindow(size);
        {
            rkv_test::OpenGame game(fx);
            BaseScreen* base = game.base;
            // A failed ASSERT leaves only this function, so the run for the other size still
            // starts.
            ASSERT_NE(base, nullptr);
            Main* window = fx.window();
            ASSERT_EQ(window->size(), size);
            base->closeDialog();
            fillSeason(game);
            g_CurrentTeam = game.world->teams.at(0)->id;
            g_CurrentLeagueId = uint16_t(game.world->league->m_iId);
            resetScreenHistory();
            base->upperArea()->SetUpperArea();
            base->upperArea()->UpdateUpperArea();
            const struct
            {
                const char* name;
                ScreenRequest request;
            } pages[] = {{"team_home", ScreenRequest::teamHome().withStrip()},
                         {"team_data", ScreenRequest::teamData().withStrip()},
                         {"team_transactions", ScreenRequest::teamTransactions().withStrip()},
                         {"depth_charts", ScreenRequest::depthCharts().withStrip()}};
            for (const auto& page : pages) {
                openScreen(page.request);
                settle();
                ASSERT_NE(base->currentScreen(), nullptr) << page.name;
                save(window, page.name, size);
                const QStringList problems = rkv_test::layoutProblems(base->currentScreen());
                EXPECT_TRUE(problems.isEmpty()) << page.name << "\n" << problems.join('\n').toStdString();
            }
            // No club is named in the request, so the roster shows the one on view, club 0.
            openScreen(ScreenRequest::roster(-1, -1).withStrip());
            settle();
            // A missing button is not reported here but by the check for the card below, which
            // then finds none.
            if (auto* button = base->currentScreen()->findChild<QPushButton*>(QStringLiteral("teamInfoButton")))
                button->click();
            settle();
            // Searched from the base screen, because the card lies over the roster and need not be
            // a child of it.
            auto* card = base->findChild<TeamInfoScreen*>();
            ASSERT_NE(card, nullptr);
            save(window, "team_info_card", size);
            const QStringList cardProblems = rkv_test::layoutProblems(card);
            EXPECT_TRUE(cardProblems.isEmpty()) << cardProblems.join('\n').toStdString();
            // Deleting the card at once also takes it out of its parent's children, so it is not
            // deleted a second time with them.
            delete card;
            base->closeCurrentScreen();
            // Screens closed with deleteLater() are destroyed here, while the world they show
            // still exists.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The league lets go of its draft index before the drafts are deleted, and the cleared
            // list makes the next run's draft start at index 0 again.
            game.world->league->m_iDraftIndex = -1;
            qDeleteAll(g_DraftList);
            g_DraftList.clear();
        }
        // Comes after the block, so that the game is closed before the shell stops.
        fx.stop();
    }
    static void settle()
    {
        // processEvents() alone may leave deleteLater() objects waiting, so their events are sent
        // by hand. Several rounds with pauses, about 100 ms in all, let events that were posted by
        // earlier ones arrive too.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
    static void save(QWidget* window, const char* name, const QSize& size)
    {
        // grab() renders the widget with its children and does not copy the screen, so other
        // windows cannot cover the picture.
        const QPixmap shot = window->grab();
        ASSERT_FALSE(shot.isNull());
        // The size is part of the name, as in team_home_1440x900.png, so the second run does not
        // overwrite the first.
        const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                             QStringLiteral("/%1_%2x%3.png").arg(QLatin1String(name)).arg(size.width()).arg(size.height());
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
    }
};

}  // namespace

TEST_F(TeamPagesOnX, EveryPageAtBothSizes)
{
    pictures(QSize(1440, 900));
    pictures(QSize(1920, 1080));
}
