// The inbox rows and fact boxes without widgets: the row's icon from the manager's inbox link, the team a person
// belongs to, the team box's facts and the league's champion.
#include "app/news/news_label_texts.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "news/message.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

// A link that is flagged and not done gives Important even when read. Once it is done, or if it
// was never flagged, the read mark alone decides. A link addressed to someone else counts as no
// link.
TEST(NewsItemIcon, TheManagersLinkDecidesImportantReadUnreadOrNone)
{
    DATABASE* previous = g_DATABASE;
    DATABASE db{QString()};
    // The icon lookup finds links through this global, so the local database has to be installed
    // before the first call.
    g_DATABASE = &db;
    struct Case
    {
        const char* name;
        int personId;  // the link's receiver
        bool popUp;
        bool done;
        bool read;
        NewsIcon expected;
    };
    const Case cases[] = {
        {"flagged, open", 3, true, false, false, NewsIcon::Important},
        {"flagged, open and read", 3, true, false, true, NewsIcon::Important},
        {"flagged and done, read", 3, true, true, true, NewsIcon::Read},
        {"flagged and done, unread", 3, true, true, false, NewsIcon::Unread},
        {"read", 3, false, false, true, NewsIcon::Read},
        {"unread", 3, false, false, false, NewsIcon::Unread},
        {"another manager's link", 4, true, false, false, NewsIcon::None},
    };
    int id = 1;
    for (const Case& c : cases) {
        Message message;
        // The links of earlier rows stay in the database, so each row takes a fresh id. The last
        // row's message 7, for example, has only the link of person 4, and asking for person 3
        // must find nothing.
        message.id = id;
        auto* link = new MessageLink;
        link->messageId = id;
        link->personId = c.personId;
        link->popUp = c.popUp;
        link->done = c.done;
        link->read = c.read;
        db.AddMessageLink(link);
        EXPECT_EQ(newsItemIcon(message, 3), c.expected) << c.name;
        ++id;
    }
    // Put back before the local database goes out of scope, or the global would point at a
    // destroyed object. Message 1 still has its link for person 3 in that database and gave
    // Important above, so None below shows that the lookup follows the global.
    g_DATABASE = previous;
    Message message;
    message.id = 1;
    EXPECT_EQ(newsItemIcon(message, 3), NewsIcon::None) << "no open game";

    EXPECT_EQ(newsIconPath(NewsIcon::Important), QStringLiteral("/skins/default/icons/icon_news_important.png"));
    EXPECT_EQ(newsIconPath(NewsIcon::Read), QStringLiteral("/skins/default/icons/icon_news_read.png"));
    EXPECT_EQ(newsIconPath(NewsIcon::Unread), QStringLiteral("/skins/default/icons/icon_news_unread.png"));
    EXPECT_TRUE(newsIconPath(NewsIcon::None).isEmpty());
}

namespace {

class NewsFacts : public ::testing::Test
{
protected:
    // National teams are allocated by the tests and handed to the global list. They are deleted
    // here so that a failed expectation cannot leave them behind for the next test.
    void TearDown() override
    {
        qDeleteAll(g_NationalTeamList);
        g_NationalTeamList.clear();
    }
    rkv_test::FixtureWorld world{3};
};

}  // namespace

// Having no club and having a club id that finds no team both read as "Free Agent", for players
// and staff alike.
TEST_F(NewsFacts, APersonsTeamOrFreeAgent)
{
    world.generateRosters();
    CPlayer* player = world.rosterOf(world.teams.at(1)).first();
    EXPECT_EQ(newsTeamText(*player), world.teams.at(1)->GetFullName());
    CPlayer* freeAgent = world.addFictionalPlayer(nullptr, 0, -1, 5);
    EXPECT_EQ(newsTeamText(*freeAgent), QStringLiteral("Free Agent"));
    CPersonal coach;
    coach.teamId = 999;  // a club that no longer exists
    EXPECT_EQ(newsTeamText(coach), QStringLiteral("Free Agent"));
}

TEST_F(NewsFacts, AClubShowsLeagueAndRecordOtherTeamsTheirWorldRank)
{
    CTeam* club = world.teams.at(0);
    club->currentStatLine.points = 1;
    const TeamNewsFacts clubFacts = teamNewsFacts(*club);
    EXPECT_TRUE(clubFacts.showsLeague);
    EXPECT_EQ(clubFacts.league, world.league->GetName());
    // Only the end of the record is compared: one point is spelled out as "1 Point", while 7 gives
    // "7 Pts".
    EXPECT_TRUE(clubFacts.record.endsWith(QStringLiteral(", 1 Point"))) << clubFacts.record.toStdString();
    club->currentStatLine.points = 7;
    EXPECT_TRUE(teamNewsFacts(*club).record.endsWith(QStringLiteral(", 7 Pts")));

    // A club whose league is gone and national teams show the rank; outside the divisions " - ".
    CTeam homeless;
    homeless.leagueId = 77;
    homeless.nationalTeamCategory = -1;
    EXPECT_FALSE(teamNewsFacts(homeless).showsLeague);
    EXPECT_EQ(teamNewsFacts(homeless).worldRank, QStringLiteral(" - "));
    auto* national = new CTeam;
    national->teamType = TEAM_TYPE_NATIONAL;
    // The national team gets the id of a league that exists, so showsLeague can be false only
    // because of the team type, not because the lookup failed.
    national->leagueId = world.league->m_iId;
    g_NationalTeamList.append(national);
    // Categories 0 to 5 are the divisions: 6 is the first value past them, 9 lies further out and
    // -1 is below. The loop after this one takes both ends of the valid range, 0 and 5.
    for (int category : {6, 9, -1}) {
        national->nationalTeamCategory = category;
        const TeamNewsFacts facts = teamNewsFacts(*national);
        EXPECT_FALSE(facts.showsLeague) << category;
        EXPECT_EQ(facts.worldRank, QStringLiteral(" - ")) << category;
    }
    for (int category : {0, 5}) {
        national->nationalTeamCategory = category;
        // The expected text comes from GetWorldRanking itself, so this checks that the rank is
        // shown, not how it is worked out.
        EXPECT_EQ(teamNewsFacts(*national).worldRank, QString::number(national->GetWorldRanking())) << category;
    }
}

TEST_F(NewsFacts, TheChampionOfLastSeasonOrNone)
{
    // Without a champion's record the text is empty, not a placeholder such as the " - " of the
    // world rank.
    EXPECT_TRUE(leagueChampionText(*world.league).isEmpty());
    CTeam* champion = world.teams.at(2);
    auto* record = new TeamSeasonRecord(champion->id);
    record->seasonYear = 2019;
    record->leagueId = world.league->m_iId;
    record->champion = true;
    // The champion is found through the club's own season records, so adding the record to the
    // club is enough and the league itself is left unchanged.
    champion->seasonRecords.append(record);
    EXPECT_EQ(leagueChampionText(*world.league), champion->GetFullName());
}
