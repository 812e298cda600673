// The backgrounds of a club, a league or the default, from the open game's backgrounds folder.
#include "app/navigation/app_globals.h"
#include "app/shell/base_screen.h"
#include "database/database.h"
#include "support/widgets/shell_fixture.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

// Drives updateBackground on one real shell screen, first with no game open and then with a game
// whose folder holds a picture for one club. The outcome is read back from the style sheets of two
// labels and from the two global ids. The calls share that screen and those globals, so each row
// of the table also shows that the row before it leaves nothing behind.
TEST(ShellBackground, ClubLeagueOrDefault)
{
    rkv_test::ShellFixture fx;
    fx.start();
    BaseScreen* screen = fx.baseScreen();
    auto* background = screen->findChild<QLabel*>(QStringLiteral("background_label"));
    ASSERT_TRUE(background);

    // No game: the skin's own background, no club's or league's.
    screen->updateBackground(nullptr, nullptr);
    EXPECT_FALSE(background->isVisible());
    EXPECT_EQ(g_BackgroundTeamId, -1);

    g_DATABASE = new DATABASE(QStringLiteral("Backgrounds.lg"));
    ASSERT_TRUE(g_DATABASE->CreateGameFolders());
    const QString folder = g_DATABASE->m_pScreenBackgroundDir->absolutePath();
    // Opening for writing creates an empty file, so the choice can rest only on its name:
    // "Harbour" and "Hawks" give harbour_hawks.png.
    QFile(folder + QStringLiteral("/harbour_hawks.png")).open(QIODevice::WriteOnly);
    CTeam withPicture;
    withPicture.id = 3;
    withPicture.name = QStringLiteral("Harbour");
    withPicture.nickname = QStringLiteral("Hawks");
    CTeam without;
    without.id = 4;
    without.name = QStringLiteral("Lakeside");
    CLeague league;
    league.m_iId = 1;
    league.m_sName = QStringLiteral("Northern League");

    struct Case
    {
        CTeam* team;
        CLeague* league;
        const char* file;
        // The ids expected afterwards: 3 for the club whose picture is found, -2 for a club or
        // league given without one, -1 where none was used.
        int teamId;
        int leagueId;
    };
    const Case cases[] = {
        {&withPicture, &league, "harbour_hawks", 3, -1},  // the club wins over the league
        {&without, nullptr, "default", -2, -1},
        {nullptr, &league, "default", -1, -2},
        {nullptr, nullptr, "default", -1, -1},
    };
    for (const Case& c : cases) {
        screen->updateBackground(c.team, c.league);
        EXPECT_TRUE(background->isVisible()) << c.file;
        EXPECT_EQ(background->styleSheet(),
                  QStringLiteral("QLabel{ border-image: url(%1/%2.png) stretch;}").arg(folder, QLatin1String(c.file)));
        // The corner takes the same base name with "_l", here harbour_hawks_l.png, though the test
        // writes no such file.
        EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("corner_label"))->styleSheet(),
                  QStringLiteral("QLabel{ border-image: url(%1/%2_l.png) stretch;}").arg(folder, QLatin1String(c.file)));
        EXPECT_EQ(g_BackgroundTeamId, c.teamId) << c.file;
        EXPECT_EQ(g_BackgroundLeagueId, c.leagueId) << c.file;
    }
}
