// The player profile's own link schemes, the tournament of a game's key, and the outside player database's pages.
#include "app/player/player_profile_links.h"
#include "services/web_addresses.h"
#include "foundation/globals.h"
#include "world/leagues/game.h"
#include "foundation/settings.h"
#include "world/tournaments/tournament.h"

#include <gtest/gtest.h>

TEST(PlayerProfileLinks, TargetsAreReadByTheirWordAndKey)
{
    using K = ProfileLink::Kind;
    const struct
    {
        const char* target;
        K kind;
        int first, season, key, league, type;
    } cases[] = {
        {"Team#4_2019", K::Team, 4, 2019, -1, -1, -1},
        {"Team#0_2020", K::Team, 0, 2020, -1, -1, -1},
        {"Team#7", K::Team, 7, -1, -1, -1, -1},
        {"League#2_2018", K::League, 2, 2018, -1, -1, -1},
        {"Score#12_-1_0_1", K::Score, 12, -1, -1, 0, -1},
        {"Score#3_5_-1_5", K::Score, 3, -1, 5, -1, -1},
        {"Score#0_-1_0_4", K::Score, 0, -1, -1, 0, 4},
        {"Score#9", K::Score, 9, -1, -1, -1, -1},
        // The first word found decides, in the order Team, League, Score.
        {"LeagueTeam#1_2000", K::Team, 1, 2000, -1, -1, -1},
        {"ScoreLeague#1_2000", K::League, 1, 2000, -1, -1, -1},
        // A first id below 0 or unreadable, no key, or none of the words: nothing.
        {"Team#-3_2019", K::None, -1, -1, -1, -1, -1},
        {"Score#-1_4_0_4", K::None, -1, -1, -1, -1, -1},
        {"League#x_2019", K::None, -1, -1, -1, -1, -1},
        {"Team", K::None, -1, -1, -1, -1, -1},
        {"team#4", K::None, -1, -1, -1, -1, -1},
        {"player#4", K::None, -1, -1, -1, -1, -1},
        {"", K::None, -1, -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        const ProfileLink link = parseProfileLink(QString::fromLatin1(c.target));
        EXPECT_EQ(link.kind, c.kind) << c.target;
        EXPECT_EQ(link.first, c.first) << c.target;
        EXPECT_EQ(link.season, c.season) << c.target;
        EXPECT_EQ(link.tournamentKey, c.key) << c.target;
        EXPECT_EQ(link.league, c.league) << c.target;
        EXPECT_EQ(link.gameType, c.type) << c.target;
    }
}

TEST(PlayerProfileLinks, OnlyTheTargetsSchemeMakesALinkTheProfilesOwn)
{
    const QString style = QStringLiteral(" style=\"color: #3EC6EF;text-decoration:none;font-weight:bold\">");
    const struct
    {
        QString anchor;
        bool own;
    } cases[] = {
        {QStringLiteral("<a href=Team#3_2019") + style + QStringLiteral("Fairhaven</a>"), true},
        {QStringLiteral("<a href=League#0_2019") + style + QStringLiteral("NCHL</a>"), true},
        {QStringLiteral("<a href=\"Score#1_-1_0_1\"") + style + QStringLiteral("3-2</a>"), true},
        {QStringLiteral("<a href=team#3") + style + QStringLiteral("Team Nordia</a>"), false},
        {QStringLiteral("<a href=player#3") + style + QStringLiteral("League Leader</a>"), false},
        {QStringLiteral("<a href=game_result#3") + style + QStringLiteral("Score</a>"), false},
        {QStringLiteral("Team#3_2019"), true},
        {QStringLiteral("plain text"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isProfileOwnLink(c.anchor), c.own) << c.anchor.toStdString();
}

TEST(PlayerProfileLinks, AGamesTournamentIsTheLastEditionOfItsKeyWithGames)
{
    // Editions of key 6: 0 with games, 1 without, 2 with games, 3 without; key 8 has none with games.
    QList<CTournament*> added;
    const struct
    {
        int key;
        bool games;
    } editions[] = {{6, true}, {6, false}, {6, true}, {6, false}, {8, false}};
    for (const auto& e : editions) {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iKey = e.key;
        if (e.games)
            t->m_lGames.append(new Game);
        g_TournamentList.append(t);
        added.append(t);
    }
    EXPECT_EQ(profileScoreTournament(6), added.at(2)->m_iId);
    EXPECT_EQ(profileScoreTournament(8), -1);
    EXPECT_EQ(profileScoreTournament(77), -1);
    EXPECT_EQ(profileScoreTournament(-1), -1);
    for (CTournament* t : added) {
        g_TournamentList.removeOne(t);
        qDeleteAll(t->m_lGames);
        t->m_lGames.clear();
        delete t;
    }
}

TEST(PlayerDatabasePage, OnlyAKnownIdOnAPlainWebSiteGivesAnAddress)
{
    const struct
    {
        const char* site;
        int id;
        const char* page;  // empty: no address
    } cases[] = {
        {"https://players.example.org/", 4711, "https://players.example.org/player.php?player=4711"},
        {"https://players.example.org", 12, "https://players.example.org/player.php?player=12"},
        {"http://example.org/db", 3, "http://example.org/db/player.php?player=3"},
        {"https://players.example.org/", 0, ""},
        {"https://players.example.org/", -1, ""},
        {"file:///etc/passwd", 5, ""},
        {"javascript:alert(1)", 5, ""},
        {"https://user:secret@example.org/", 5, ""},
        {"https://example.org/?next=evil", 5, ""},
        {"https://example.org/#top", 5, ""},
        {"not an address", 5, ""},
        {"", 5, ""},
    };
    for (const auto& c : cases) {
        const QUrl url = playerDatabasePage(QString::fromLatin1(c.site), c.id);
        EXPECT_EQ(url.toString(), QString::fromLatin1(c.page)) << c.site << " " << c.id;
    }
}

TEST(PlayerDatabasePage, TheSettingsSiteWinsOverTheBuilds)
{
    CSettings* previous = g_CSettings;
    CSettings settings;
    g_CSettings = &settings;
    const QString built = playerDatabaseSite();
    EXPECT_TRUE(playerDatabasePage(built, 1).isValid()) << built.toStdString();
    settings.player_database_site = QStringLiteral("  https://hockey.example.net/  ");
    EXPECT_EQ(playerDatabaseSite(), QStringLiteral("https://hockey.example.net/"));
    g_CSettings = previous;
}
