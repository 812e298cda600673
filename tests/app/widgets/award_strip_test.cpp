// The award strip's entries: awards counted per league with their seasons, the retired list's winner rows, All-Star
// games before honoured numbers, leagues not in use or with fewer awards, the pictures and the sixteen slots.
#include "app/widgets/award_strip.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "world/leagues/award.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

// Gives awards, All-Star games and retired numbers to one active and one retired player and checks
// the entries awardStripEntries makes of them. Two leagues, FHL and FL2, each hold the standard
// awards, so the tests can tell counting within a league from counting across leagues. The second
// argument of awardStripEntries says whether the player is of the retired list, which matters
// because both players can have the same id. Awards, games and the retired player are created here
// and freed in TearDown.
class AwardStrip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        second = world.addLeague(2);
        for (CLeague* league : {world.league, second})
            league->m_lAwards = createStandardLeagueAwards();
        player = world.addFictionalPlayer(world.teams.at(0), 0, POSITION_CENTRE, 5, 27);
        retired = new CPlayer;
        // The id is the index he gets in the retired list, so it must be read before the append.
        retired->id = g_RetiredPlayerList.size();
        retired->InRetiredList = 1;
        g_RetiredPlayerList.append(retired);
    }
    void TearDown() override
    {
        for (CLeague* league : {world.league, second}) {
            qDeleteAll(league->m_lAwards);
            league->m_lAwards.clear();
            qDeleteAll(league->m_lAllStarGames);
            league->m_lAllStarGames.clear();
        }
        // He leaves the list before he is deleted, so the list never holds a dangling pointer.
        // Entries that other code put there stay.
        g_RetiredPlayerList.removeAll(retired);
        delete retired;
    }
    // The index is the place in the list made by createStandardLeagueAwards; at() needs it to be
    // in range, so a shortened list must not be asked for its later awards.
    Award* award(CLeague* league, int index) { return league->m_lAwards.at(index); }
    // A winner row of the retired list.
    static void addRetiredWinner(Award* to, int season, int retiredIndex)
    {
        to->AddWinner(season, retiredIndex);
        // AddWinner has just appended the row, and its last value is set to 1 to mark the id as
        // one of the retired list. This must follow directly, since a further winner would become
        // the last row.
        to->m_lWinners.last() = 1;
    }
    void addAllStarGame(CLeague* league, const QDate& date, CPlayer* with)
    {
        auto* game = new Game;
        game->m_Date = date;
        game->m_nType = GAME_ALL_STAR;
        // A null player gives a game that took place without him.
        if (with)
            game->m_lPlayers.append(with);
        league->m_lAllStarGames.append(game);
    }

    rkv_test::FixtureWorld world{4};
    CLeague* second = nullptr;
    CPlayer* player = nullptr;
    CPlayer* retired = nullptr;
};

TEST_F(AwardStrip, NothingWonNothingShown)
{
    // An All-Star game without the player and an award won by the next id must both leave the
    // strip empty.
    addAllStarGame(world.league, QDate(2020, 1, 25), nullptr);
    award(world.league, 0)->AddWinner(2018, player->id + 1);
    EXPECT_TRUE(awardStripEntries(player, false).isEmpty());
    EXPECT_TRUE(awardStripEntries(nullptr, false).isEmpty());
}

TEST_F(AwardStrip, TwiceMostValuableInOneLeagueIsOneEntryWithBothSeasons)
{
    award(world.league, 0)->AddWinner(2016, player->id);
    award(world.league, 0)->AddWinner(2018, player->id);
    award(second, 0)->AddWinner(2017, player->id);
    // The league's second kind of award is added last; sorted by league first it would stand
    // before the other league's MVP, but it has to come third.
    award(world.league, 7)->AddWinner(2018, player->id);

    const QVector<AwardStripEntry> entries = awardStripEntries(player, false);
    ASSERT_EQ(entries.size(), 3);
    // Award by award, and within an award league by league.
    EXPECT_EQ(entries.at(0).toolTip, QStringLiteral("MVP: 2017 (FHL) / 2019 (FHL)"));
    // The figure counts the wins behind the entry. The tooltip names a season by the year it ends,
    // so 2016 and 2018 appear as 2017 and 2019.
    EXPECT_EQ(entries.at(0).figure, 2);
    EXPECT_EQ(entries.at(1).toolTip, QStringLiteral("MVP: 2018 (FL2)"));
    EXPECT_EQ(entries.at(1).figure, 1);
    EXPECT_EQ(entries.at(2).toolTip, QStringLiteral("Goal Scorer Award: 2019 (FHL)"));
}

TEST_F(AwardStrip, RetiredPlayerIsMatchedByTheRetiredListsRows)
{
    // The active player with the same id as the retired one shares nothing with him.
    ASSERT_EQ(retired->id, player->id);
    // Both rows hold the same id in the same award and differ in the mark of the retired list.
    // Season 2010 must go to the active player as 2011, and 2012 to the retired one as 2013, with
    // neither seeing the other's.
    award(world.league, 2)->AddWinner(2010, player->id);
    addRetiredWinner(award(world.league, 2), 2012, retired->id);

    QVector<AwardStripEntry> entries = awardStripEntries(retired, true);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.at(0).toolTip, QStringLiteral("Goalie of the Year: 2013 (FHL)"));
    entries = awardStripEntries(player, false);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.at(0).toolTip, QStringLiteral("Goalie of the Year: 2011 (FHL)"));
}

TEST_F(AwardStrip, AllStarGamesBeforeRetiredAndHonouredNumbers)
{
    CTeam* club = world.teams.at(2);
    CTeam* other = world.teams.at(5);
    // A retired number stores its owner as one value for active and retired people, so the index
    // in the retired list has to be converted first.
    const int32_t person = RetiredNumber::PersonOfRetiredPlayer(retired->id);
    club->retiredNumbers.append({2012, 19, RetiredNumber::Retired, person});
    other->retiredNumbers.append({2013, 91, RetiredNumber::Honoured, person});
    addAllStarGame(world.league, QDate(2009, 1, 24), retired);
    addAllStarGame(second, QDate(2011, 1, 29), retired);
    // The second league's later game was played without him and must not add 2012 to the tooltip.
    addAllStarGame(second, QDate(2012, 1, 28), nullptr);

    const QVector<AwardStripEntry> entries = awardStripEntries(retired, true);
    ASSERT_EQ(entries.size(), 3);
    // All-Star games show the calendar year of their date, unlike awards: January 2009 stays 2009.
    EXPECT_EQ(entries.at(0).toolTip, QStringLiteral("All-Star: 2009 (FHL) / 2011 (FL2)"));
    EXPECT_EQ(entries.at(0).figure, 2);
    EXPECT_EQ(entries.at(1).toolTip, QStringLiteral("Number retired by %1").arg(club->GetFullName()));
    // For a number entry the figure is the jersey number, 19 here, and not a count.
    EXPECT_EQ(entries.at(1).figure, 19);
    EXPECT_EQ(entries.at(2).toolTip, QStringLiteral("Number honoured by %1").arg(other->GetFullName()));
    EXPECT_EQ(entries.at(2).figure, 91);
    club->retiredNumbers.clear();
    other->retiredNumbers.clear();
}

TEST_F(AwardStrip, LeaguesNotInUseStaffAwardsAndShorterAwardListsArePassedOver)
{
    award(world.league, 5)->AddWinner(2018, player->id);  // general manager of the year: a staff award
    award(second, 3)->AddWinner(2018, player->id);
    // The first league lacks its later awards; the second league's still count.
    qDeleteAll(world.league->m_lAwards.mid(2));
    // The awards from index 2 on were deleted through a temporary copy of the list's end, so the
    // list is cut to its first two as well; otherwise TearDown would delete them again.
    world.league->m_lAwards = world.league->m_lAwards.mid(0, 2);
    QVector<AwardStripEntry> entries = awardStripEntries(player, false);
    ASSERT_EQ(entries.size(), 1);
    // The first league has no award at index 3, yet the search goes on to the second league and
    // finds the win there.
    EXPECT_EQ(entries.at(0).toolTip, QStringLiteral("Defenceman of the Year: 2019 (FL2)"));

    // The win is still recorded, but a league not in use adds no entry.
    second->m_bActive = false;
    EXPECT_TRUE(awardStripEntries(player, false).isEmpty());
    second->m_bActive = true;
}

TEST_F(AwardStrip, SixteenEntriesAtMost)
{
    // Eleven awards in two leagues make 22 entries, more than the sixteen slots; index 5, the
    // general manager's award, is left out.
    for (int index : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11})
        for (CLeague* league : {world.league, second})
            award(league, index)->AddWinner(2015, player->id);
    addAllStarGame(world.league, QDate(2016, 1, 30), player);
    ASSERT_EQ(awardStripEntries(player, false).size(), kAwardStripSlots);
    // All-Star entries come after the awards, so the cut takes the last six awards and the
    // All-Star game with them.
    EXPECT_FALSE(awardStripEntries(player, false).last().toolTip.startsWith(QStringLiteral("All-Star")));
}

TEST_F(AwardStrip, PicturesFromTheOpenGamesFolderAndEmptyWhenMissing)
{
    rkv_test::ScopedProgramFolders folders;
    // The name given to the database is also the name of its folder below the saved games, where
    // the pictures are looked for.
    g_DATABASE = new DATABASE(QStringLiteral("Strip Pictures.lg"));
    const QString pictures = baseFolder(DUDA_SAVEDGAMES) + QStringLiteral("/Strip Pictures.lg/graphics/award_pics");
    ASSERT_TRUE(QDir().mkpath(pictures));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    ASSERT_TRUE(image.save(pictures + QStringLiteral("/award_mvp.png")));

    award(world.league, 0)->AddWinner(2018, player->id);
    award(world.league, 1)->AddWinner(2018, player->id);
    addAllStarGame(world.league, QDate(2019, 1, 26), player);
    QVector<AwardStripEntry> entries = awardStripEntries(player, false);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.at(0).picturePath, pictures + QStringLiteral("/award_mvp.png"));
    EXPECT_TRUE(entries.at(1).picturePath.isEmpty());  // no playoff picture in the folder
    EXPECT_TRUE(entries.at(2).picturePath.isEmpty());

    ASSERT_TRUE(image.save(pictures + QStringLiteral("/award_asg.png")));
    // The same call now finds the new file, so an earlier miss is not remembered.
    entries = awardStripEntries(player, false);
    EXPECT_EQ(entries.at(2).picturePath, pictures + QStringLiteral("/award_asg.png"));
    delete g_DATABASE;
    // The pointer is program-wide; left set, it would lead later code to a deleted database.
    g_DATABASE = nullptr;
}

}  // namespace
