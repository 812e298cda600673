// Pictures of the hover card on a real window (a skater beside the pointer, a goalie near the lower right corner)
// at both window sizes, with the structural layout check of the card.
#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/shell_fixture.h"
#include "ui/widgets/player_popup_card.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_ratings.h"
#include "world/stat_lines.h"
#include "foundation/settings.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

using namespace player_ratings;

// Spreads a sum over the slots of a group as evenly as whole numbers allow: the first sum % N
// slots get one more than the rest. Over five slots, 98 gives 20, 20, 20, 19, 19. N comes from the
// array itself, so the total stays exact if a group changes its length. The sum must not be
// negative, as the fields are written as uint16_t.
template <std::size_t N>
void setGroup(CPlayer& player, const AttributeSlot (&group)[N], int sum)
{
    for (std::size_t i = 0; i < N; ++i)
        player.*(group[i].field) = uint16_t(sum / int(N) + (int(i) < sum % int(N) ? 1 : 0));
}

// A flag of two bands in the nation's own colours, so that the picture shows where the flags sit.
QPixmap bandFlag(const QColor& top, const QColor& bottom)
{
    QPixmap flag(18, 12);
    QPainter painter(&flag);
    painter.fillRect(0, 0, 18, 6, top);
    painter.fillRect(0, 6, 18, 6, bottom);
    return flag;
}

// The world of the pictures: two clubs in their colours, a skater with four seasons (one split by a trade) and
// a goalie with three, and the human manager of the first club.
class CardWorld
{
public:
    CardWorld() : world(3)
    {
        // The rosters must exist before a skater and a goalie are picked from them further down.
        world.generateRosters();
        // One row for each club, main colour first. The loop indexes this table by club, so a
        // world with more than three clubs needs more rows.
        const QColor colours[][2] = {{QColor(0, 45, 98), QColor(200, 16, 46)},
                                     {QColor(0, 104, 71), QColor(255, 255, 255)},
                                     {QColor(120, 0, 30), QColor(240, 180, 0)}};
        for (int i = 0; i < world.teams.size(); ++i) {
            world.teams.at(i)->primaryColour = colours[i][0];
            world.teams.at(i)->secondaryColour = colours[i][1];
            world.teams.at(i)->textColour = QColor(Qt::white);
            world.teams.at(i)->displayAbbreviation = world.teams.at(i)->GetAbbreviation();
        }
        world.canada->flag = bandFlag(Qt::red, Qt::white);
        world.sweden->flag = bandFlag(QColor(0, 106, 167), QColor(254, 204, 0));
        manager = new CPersonal;
        manager->teamId = world.teams.at(0)->id;
        manager->humanManager = true;
        g_PersonalList.append(manager);
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        // The global points at a member of this object, so it is valid only as long as the
        // CardWorld lives; the destructor clears it.
        g_DATABASE = &database;

        skater = world.rosterOf(world.teams.at(0)).last();
        // The second nation is stored as a position in the nations list, not as a pointer or an
        // id.
        skater->secondNation = uint16_t(world.nations.indexOf(world.sweden));
        setGroup(*skater, kOffensive, 98);
        setGroup(*skater, kDefensive, 60);
        setGroup(*skater, kPhysical, 80);
        setGroup(*skater, kSkaterMental, 120);
        const int lg = world.league->m_iId;
        // Four lines cover three seasons. 2019 has two, told apart by sequence 0 and 1 and by
        // club: 41 and 20 games make 61, 17 and 6 goals make 23, 22 and 8 assists make 30. The
        // negative plus/minus values give the card signed numbers to show.
        addSkater(2019, world.teams.at(0)->id, lg, 0, 41, 17, 22, 12, 9);
        addSkater(2019, world.teams.at(2)->id, lg, 1, 20, 6, 8, 4, -3);
        addSkater(2018, world.teams.at(2)->id, lg, 0, 78, 24, 31, 18, 11);
        addSkater(2017, world.teams.at(2)->id, lg, 0, 66, 12, 19, 30, -4);

        goalie = world.rosterOf(world.teams.at(1)).first();
        // The figures shift with the year so that the rows can be told apart: games run 40, 41, 42
        // and goals against 95, 98, 101 from 2017 to 2019.
        for (int year = 2017; year <= 2019; ++year) {
            auto* line = new GoalieSeasonLine;
            line->year = uint16_t(year);
            line->teamId = uint16_t(world.teams.at(1)->id);
            line->leagueId = uint16_t(lg);
            line->gameKind = 1;
            line->gamesPlayed = uint16_t(40 + year - 2017);
            line->timePlayed = line->gamesPlayed * 3540;
            line->goalsAgainst = uint16_t(95 + 3 * (year - 2017));
            line->shotsAgainst = 1150;
            line->shutouts = 3;
            line->wins = 22;
            line->losses = 14;
            line->tiesOvertimeLosses = 4;
            goalie->GoalieSeasonLines.append(line);
        }
    }
    // Runs before the members are destroyed, so the globals let go of the database and the manager
    // while both still exist.
    ~CardWorld()
    {
        g_DATABASE = nullptr;
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = -1;
    }

    // Members are built in this order and destroyed in reverse, so the world is there before the
    // database and outlasts it.
    rkv_test::FixtureWorld world;
    DATABASE database{QString()};
    CPersonal* manager = nullptr;
    CPlayer* skater = nullptr;
    CPlayer* goalie = nullptr;

private:
    // Appends one season line to the skater, who must be set before the first call. The counts are
    // narrowed to unsigned 16 bits; plus/minus is cast to a signed type because it can be below
    // zero, such as -3.
    void addSkater(int year, int team, int league, int sequence, int games, int goals, int assists, int pim,
                   int plusMinus)
    {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(year);
        line->teamId = uint16_t(team);
        line->leagueId = uint16_t(league);
        line->gameKind = 1;
        line->sequence = uint16_t(sequence);
        line->gamesPlayed = uint16_t(games);
        line->goals = uint16_t(goals);
        line->assists = uint16_t(assists);
        line->penaltyMinutes = uint16_t(pim);
        line->plusMinus = int16_t(plusMinus);
        skater->SkaterSeasonLines.append(line);
    }
};

class PlayerCardOnX : public ::testing::Test
{
protected:
    // A skip in SetUp() keeps the test body from running, so on another platform the test counts
    // as skipped, not failed.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }
};

// Gives layout and paint events that trigger further events several rounds to finish: five passes
// with a wait of 20 ms each, so at least about 100 ms.
void settlePlayerPopupCardScreenshot()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
}

}  // namespace

TEST_F(PlayerCardOnX, ASkaterBesideThePointerAndAGoalieInTheCorner)
{
    const QSize sizes[] = {QSize(1440, 900), QSize(1280, 768)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        // Each size gets a shell of its own, started and stopped within one pass of the loop, so
        // nothing of the first window carries over to the second.
        rkv_test::ShellFixture fx;
        Main* window = fx.startForWindow(size);
        // The corner anchor and the picture's file name are worked out from the requested size, so
        // a window of another size would make them wrong.
        ASSERT_EQ(window->size(), size);
        BaseScreen* base = fx.baseScreen();
        base->closeDialog();
        {
            // The inner block ends the CardWorld before fx.stop(), so its globals are reset while
            // the shell is still running.
            CardWorld game;
            g_CSettings->team_colors = true;
            const struct
            {
                CPlayer* player;
                QPoint anchor;
                const char* name;
            } shots[] = {
                {game.skater, QPoint(300, 120), "skater"},
                {game.goalie, QPoint(size.width() - 60, size.height() - 80), "goalie"},
            };
            for (const auto& shot : shots) {
                // Set before show(), which is handed only the player's id and a flag, not a
                // position.
                g_PopupAnchor = shot.anchor;
                base->playerCard()->show(shot.player->id, false);
                auto* card = base->findChild<PlayerPopupLabel*>(QStringLiteral("PlayerPopupLabel"));
                ASSERT_NE(card, nullptr);
                ASSERT_TRUE(card->isVisible());
                // The whole card has to lie within the screen, which matters most for the goalie's
                // anchor near the corner.
                EXPECT_TRUE(base->rect().contains(card->geometry()));
                settlePlayerPopupCardScreenshot();
                const QPixmap picture = window->grab();
                ASSERT_FALSE(picture.isNull());
                const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                     QStringLiteral("/player_card_%1_%2x%3.png")
                                         .arg(QLatin1String(shot.name))
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(picture.save(path)) << path.toStdString();
                const QString cardPath = rkv_test::ProgramEnvironment::artefactFolder() +
                                         QStringLiteral("/player_card_%1_alone.png").arg(QLatin1String(shot.name));
                EXPECT_TRUE(card->grab().save(cardPath)) << cardPath.toStdString();
                // Each problem found is one string, so an empty list means the check passed;
                // otherwise the failure message lists them line by line.
                const QStringList problems = rkv_test::layoutProblems(card);
                EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
                // Hidden again so that the next isVisible() check proves the next show() and not
                // this one.
                base->playerCard()->hide();
            }
        }
        fx.stop();
    }
}
