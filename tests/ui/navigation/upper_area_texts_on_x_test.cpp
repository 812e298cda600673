// The top bar and its TEAM + LEAGUE CONTROLS panel on the X server with the names of the shipped world: every
// league and club name fits the bar's lines and the panel's selectors at both window sizes, and the pictures of the
// longest are kept for people to look at.
#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "app/shell/main_window.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/layout_check.h"
#include "support/widgets/open_game.h"
#include "support/widgets/shell_fixture.h"
#include "ui/navigation/menus/team_league_menu.h"
#include "ui/navigation/upper_area.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// One column of a table of the world's sources, by its title.
QStringList sourceColumn(const char* file, const char* title)
{
    QStringList values;
    QFile source(rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/world-src/") +
                 QLatin1String(file));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    QTextStream in(&source);
    in.setCodec("UTF-8");
    // The header line gives the column's index. A title that isn't there gives -1, so the loop
    // never runs and the list stays empty, as it does when the file can't be opened.
    const int column = in.readLine().split(QLatin1Char(',')).indexOf(QLatin1String(title));
    while (column >= 0 && !in.atEnd()) {
        const QStringList cells = in.readLine().split(QLatin1Char(','));
        // Rows that are too short or have an empty cell are left out, so an index into the result
        // matches a row of the table only while no row was skipped.
        if (column < cells.size() && !cells.at(column).isEmpty())
            values.append(cells.at(column));
    }
    return values;
}

// The longest of the names by their count of characters: the one kept in the picture.
QString longest(const QStringList& names)
{
    // Only a strictly longer name replaces the best so far, so the first of several equally long
    // names wins. An empty list gives an empty string.
    QString best;
    for (const QString& name : names)
        if (name.size() > best.size())
            best = name;
    return best;
}

class UpperAreaTextsOnX : public ::testing::Test
{
protected:
    // A skip raised in SetUp also keeps the test body from running, so on other platforms no
    // window is built.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X server of the test command";
    }

    static void settle()
    {
        // Five rounds of 20 ms give layouts and repaints that trigger one another about 100 ms to
        // finish before the picture is taken.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
};

}  // namespace

TEST_F(UpperAreaTextsOnX, EveryLeagueAndClubNameOfTheShippedWorldFitsTheBarAndTheLeaguePanel)
{
    const QStringList leagues = sourceColumn("leagues.csv", "name");
    const QStringList cities = sourceColumn("teams.csv", "city_name");
    const QStringList nicknames = sourceColumn("teams.csv", "nickname");
    // Without these counts an unreadable table would leave the loops below with nothing to check,
    // and first() must not be called on an empty list.
    ASSERT_GT(leagues.size(), 10);
    ASSERT_GT(cities.size(), 100);
    ASSERT_TRUE(leagues.contains(QStringLiteral("Northern Crown Hockey League")));

    for (const QSize& size : {QSize(1920, 1080), QSize(1440, 900)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        rkv_test::ShellFixture fx;
        // The size has to be in the fixture before OpenGame is built on it. Only the larger pass
        // sets a resolution, "1920 * 1080"; the smaller one keeps the fixture's own value.
        fx.screen = fx.available = size;
        if (size.width() > 1440)
            fx.resolution = QStringLiteral("%1 * %2").arg(size.width()).arg(size.height());
        {
            rkv_test::OpenGame game(fx, 4);
            Main* window = fx.window();
            ASSERT_EQ(window->size(), size);
            game.base->closeDialog();
            CLeague* league = game.world->league;
            CTeam* club = game.world->teams.at(0);
            // The globals select the same league and club objects that barProblems renames, so the
            // new names are the ones on view.
            g_CurrentLeagueId = uint16_t(league->m_iId);
            g_CurrentTeam = club->GetId();
            game.bar->SetUpperArea();

            game.bar->OpenLeagueMenu();
            auto* panel = game.bar->findChild<TeamLeagueMenu*>();
            ASSERT_NE(panel, nullptr);
            EXPECT_TRUE(panel->isVisible());
            // Writes the names into the live league and club, refreshes bar and panel and returns
            // the texts that are cut off. The panel is a descendant of the bar, so one check
            // starting at the bar can cover both. updateDialog is called by its name as a string,
            // so renaming it would not stop the build.
            auto barProblems = [&](const QString& leagueName, const QString& city, const QString& nickname) {
                league->m_sName = leagueName;
                club->name = city;
                club->nickname = nickname;
                game.bar->UpdateUpperArea();
                QMetaObject::invokeMethod(panel, "updateDialog");
                return rkv_test::cutTexts(game.bar);
            };
            QStringList problems;
            for (const QString& name : leagues)
                problems += barProblems(name, cities.first(), nicknames.first());
            // The clubs with the longest names, city and nickname together.
            QList<int> clubs;
            // Indices are sorted rather than names, so each city stays with its own nickname. A
            // city of 9 characters with a nickname of 6 counts 15 and comes before a pair of 14.
            for (int i = 0; i < cities.size() && i < nicknames.size(); ++i)
                clubs.append(i);
            std::sort(clubs.begin(), clubs.end(), [&](int a, int b) {
                return cities.at(a).size() + nicknames.at(a).size() > cities.at(b).size() + nicknames.at(b).size();
            });
            for (int i = 0; i < clubs.size() && i < 12; ++i)
                problems += barProblems(leagues.first(), cities.at(clubs.at(i)), nicknames.at(clubs.at(i)));
            // The fixed names are checked again on each call, so the same problem can turn up many
            // times.
            problems.removeDuplicates();
            EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();

            // The longest city and the longest nickname may belong to different clubs. This mix
            // serves only the picture, so its result is not checked.
            barProblems(longest(leagues), longest(cities), longest(nicknames));
            settle();
            const QPixmap picture = game.bar->grab();
            ASSERT_FALSE(picture.isNull());
            const QString path = rkv_test::ProgramEnvironment::artefactFolder() +
                                 QStringLiteral("/upper_area_long_names_%1x%2.png").arg(size.width()).arg(size.height());
            EXPECT_TRUE(picture.save(path)) << path.toStdString();
        }
        fx.stop();
    }
}
