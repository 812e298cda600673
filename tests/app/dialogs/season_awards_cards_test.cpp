// The end-of-season awards page's cards: the season's winners of the manager's league with their figures.
#include "app/dialogs/season_awards_cards.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

// Gives each test its own league with rosters and helpers that write award rows and season lines
// directly, in the layout seasonAwardCards() reads.
class SeasonAwardsCardsTest : public ::testing::Test
{
protected:
    SeasonAwardsCardsTest()
    {
        world.generateRosters(5);
        season = g_WorldState->current_year;
    }
    // This body runs before the members are destroyed, so the league is still there to be emptied.
    // The retired list is global: without the clear the next test would find deleted players in
    // it, and its retired winner would no longer be at index 0.
    ~SeasonAwardsCardsTest() override
    {
        qDeleteAll(world.league->m_lAwards);
        world.league->m_lAwards.clear();
        for (CPlayer* player : g_RetiredPlayerList)
            delete player;
        g_RetiredPlayerList.clear();
    }

    // Appends to the league's awards; the order of these calls is the order in which the cards are
    // expected.
    Award* addAward(uint16_t type, const QString& name)
    {
        auto* award = new Award;
        award->m_nType = type;
        award->m_sName = name;
        world.league->m_lAwards.append(award);
        return award;
    }
    // A winner row is four numbers in one flat list, so the row counter has to grow with each
    // append. For kind 0 the person is an active player's id, for kind 1 an index into the retired
    // list.
    static void addRow(Award* award, int year, int person, int kind)
    {
        award->m_lWinners << -1 << year << person << kind;
        ++award->m_iWinnerRows;
    }
    // The games played are fixed at 10 and plus/minus is not set, hence the "GP: 10" and "+/-: 0"
    // in the expected texts.
    static void addLine(CPlayer* player, int year, int league, int kind, int tournament, int goals, int assists)
    {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(year);
        line->leagueId = uint16_t(league);
        line->gameKind = uint16_t(kind);
        line->competitionId = tournament;
        line->gamesPlayed = 10;
        line->goals = uint16_t(goals);
        line->assists = uint16_t(assists);
        player->SkaterSeasonLines.append(line);
    }
    // An index from 0 to 3 gives the first skater of the team at that place, so different indexes
    // give players of different clubs. The roster is chosen once, before the index is counted
    // down, and goalies do not lower it. Returns null when no skater is found, which the tests
    // assert against.
    CPlayer* skater(int index) const
    {
        for (CPlayer* player : world.rosterOf(world.teams.at(index % 4)))
            if (player->IsSkater() && index-- < 4)
                return player;
        return nullptr;
    }

    FixtureWorld world;
    int season = 0;
};

TEST_F(SeasonAwardsCardsTest, WinnersOfTheSeasonInAwardOrderWithTheirFigures)
{
    CPlayer* first = skater(0);
    CPlayer* second = skater(1);
    ASSERT_TRUE(first && second);
    // Different goals and points for the two skaters, 70 points against 41 goals, show both whose
    // line was read and which figure the award picks.
    addLine(first, season, world.league->m_iId, 1, -1, 30, 40);
    addLine(second, season, world.league->m_iId, 1, -1, 41, 10);

    // A retired winner: his row's kind names the retired list.
    auto* retired = new CPlayer;
    retired->Position = POSITION_CENTRE;
    addLine(retired, season, world.league->m_iId, 1, -1, 5, 6);
    // The only entry of the retired list, so index 0 with kind 1 names him; the fixture's
    // destructor deletes him.
    g_RetiredPlayerList.append(retired);

    Award* mvp = addAward(AWARDS_TYPE_MVP, QStringLiteral("Most Valuable Player"));
    addRow(mvp, season - 1, first->GetId(), 0);  // last season's: no card
    addRow(mvp, season, first->GetId(), 0);
    Award* gm = addAward(AWARDS_TYPE_BEST_GM, QStringLiteral("Executive of the Year"));
    // The row is of the right season, yet an award for general managers gives no card.
    addRow(gm, season, 0, 0);
    // Two awards of one type, each with its own card.
    Award* goals = addAward(AWARDS_TYPE_GOALS, QStringLiteral("Goal Crown"));
    addRow(goals, season, second->GetId(), 0);
    Award* goalsAgain = addAward(AWARDS_TYPE_GOALS, QStringLiteral("Sniper Prize"));
    addRow(goalsAgain, season, second->GetId(), 0);
    Award* veteran = addAward(AWARDS_TYPE_LEADERSHIP, QStringLiteral("Captain's Cup"));
    addRow(veteran, season, 0, 1);
    addRow(veteran, season, 77, 1);        // outside the retired list: skipped
    addRow(veteran, season, 100000, 0);    // outside the active list: skipped

    const QList<AwardCard> cards = seasonAwardCards(world.league, season);
    // Six rows of this season leave four cards: the manager's row and the two persons outside
    // their lists drop out.
    ASSERT_EQ(cards.size(), 4);
    EXPECT_EQ(cards.at(0).awardName, QStringLiteral("Most Valuable Player"));
    EXPECT_EQ(cards.at(0).winner, first);
    EXPECT_EQ(cards.at(0).statLine, QStringLiteral("GP: 10 Points: 70 +/-: 0"));
    EXPECT_EQ(cards.at(1).statLine, QStringLiteral("Goals: 41"));
    EXPECT_EQ(cards.at(2).awardName, QStringLiteral("Sniper Prize"));
    EXPECT_EQ(cards.at(2).statLine, QStringLiteral("Goals: 41"));
    EXPECT_TRUE(cards.at(3).retired);
    EXPECT_EQ(cards.at(3).winner, retired);
    EXPECT_EQ(cards.at(3).statLine, QStringLiteral("GP: 10 Points: 11 +/-: 0"));
    // The fourth card still stands in the first row: 25 + 3 * 240 = 745, with 20 pixels between
    // cards 220 wide.
    EXPECT_EQ(cards.at(3).frame, QRect(25 + 3 * 240, 5, 220, 133));

    EXPECT_TRUE(seasonAwardCards(nullptr, season).isEmpty()) << "no league, no cards";
}

TEST_F(SeasonAwardsCardsTest, ThePlayoffMvpShowsHisPlayoffGames)
{
    CPlayer* star = skater(2);
    ASSERT_TRUE(star);
    // Without a running play-off tournament every play-off line of the season counts.
    addLine(star, season, world.league->m_iId, 1, -1, 20, 20);
    // Game kind 5 marks the play-off line. It counts although its league id is not the league's
    // own: 8 + 9 = 17 points in 10 games, with nothing from the regular season's 40 points.
    addLine(star, season, 9999, 5, 3, 8, 9);
    Award* award = addAward(AWARDS_TYPE_PLAYOFF_MVP, QStringLiteral("Playoff MVP"));
    addRow(award, season, star->GetId(), 0);

    const QList<AwardCard> cards = seasonAwardCards(world.league, season);
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards.first().statLine, QStringLiteral("GP: 10 Points: 17 +/-: 0"));
}

TEST(AwardCardFrames, FourToARowAndTheContentTakesTheLastRow)
{
    // Columns are 240 apart and rows 176, so index 4 returns to x = 25 and moves down to y = 5 +
    // 176 = 181.
    EXPECT_EQ(awardCardFrame(0), QRect(25, 5, 220, 133));
    EXPECT_EQ(awardCardFrame(3), QRect(745, 5, 220, 133));
    EXPECT_EQ(awardCardFrame(4), QRect(25, 181, 220, 133));
    EXPECT_EQ(awardCardsContentHeight(0), 0);
    // The height follows from the top of the last row in use: five cards reach into the second
    // row, giving 181 + 101 + 63 = 345, below that card's lower edge at 314. No cards take no
    // height.
    EXPECT_EQ(awardCardsContentHeight(5), 181 + 101 + 63);
}

}  // namespace
