// The start screen's record pages without widgets: the card grids and the rows of the user's careers.
#include "app/start/start_records.h"
#include "world/stat_lines.h"
#include "world/user_career.h"

#include <gtest/gtest.h>

namespace {

TEST(CardGrids, ZeroThreeAndFourCards)
{
    // Both grids have three columns. With 86 cards the last index is 85, so row 28 and column 1: x
    // is 310 on the start page and 420 on the achievements screen. The start page steps 140 pixels
    // per row and the screen 150. The screen's height fits cards / 3 * 150 + 140 in whole numbers,
    // so 3 cards already give 290 and 86 give 28 * 150 + 140 = 4340.
    const struct
    {
        int cards;
        int startHeight;
        QRect startLast;
        int screenHeight;
        QRect screenLast;
    } cases[] = {
        {0, 94, QRect(), 140, QRect()},
        {3, 140, QRect(610, 0, 290, 130), 290, QRect(840, 0, 410, 140)},
        {4, 280, QRect(10, 140, 290, 130), 290, QRect(0, 150, 410, 140)},
        {86, 29 * 140, QRect(310, 28 * 140, 290, 130), 4340, QRect(420, 28 * 150, 410, 140)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        const CardGrid page = startPageCardGrid(c.cards);
        ASSERT_EQ(page.cards.size(), c.cards);
        EXPECT_EQ(page.contentHeight, c.startHeight);
        const CardGrid screen = achievementsScreenCardGrid(c.cards);
        ASSERT_EQ(screen.cards.size(), c.cards);
        EXPECT_EQ(screen.contentHeight, c.screenHeight);
        // last() must not be called on an empty list, so the row without cards stops at the
        // heights. QRect::bottom() is top + height - 1, hence the + 1 below: four cards end at 140
        // + 130 = 270, inside the height of 280.
        if (c.cards > 0) {
            EXPECT_EQ(page.cards.last(), c.startLast);
            EXPECT_EQ(screen.cards.last(), c.screenLast);
            // The page's content holds every card whole.
            EXPECT_LE(page.cards.last().bottom() + 1, page.contentHeight);
        }
    }
}

// Returns a record made with new, which the caller puts into a list that has to free it. Kind 1 is
// what the sums below count and kind 5 is left out. The numbers are narrowed to 16 bits, so they
// must lie between 0 and 65535.
StaffSeasonRecord* season(int year, int kind, int score, int wins, int losses, int otl, bool champion = false)
{
    auto* record = new StaffSeasonRecord;
    record->year = uint16_t(year);
    record->gameKind = uint16_t(kind);
    record->score = uint16_t(score);
    record->wins = uint16_t(wins);
    record->losses = uint16_t(losses);
    record->overtimeLosses = uint16_t(otl);
    record->champion = champion;
    return record;
}

TEST(RankingRows, YearsCountTheSeasonsAndAnEmptyCareerShowsADash)
{
    QList<UserCareer*> careers;
    auto* fiveSeasons = new UserCareer;
    fiveSeasons->name = QStringLiteral("Ilmari Sandvik");
    fiveSeasons->reputation = 60;
    for (int year = 2010; year <= 2014; ++year)
        fiveSeasons->seasons.append(season(year, 1, 20, 40, 30, 12, year == 2012));
    fiveSeasons->seasons.append(season(2012, 5, 9, 12, 4, 0, true));  // play-offs never count
    careers.append(fiveSeasons);
    // This career has a single record, of kind 5, so it still gets a row, but with zeros and a
    // dash for the years.
    auto* empty = new UserCareer;
    empty->name = QStringLiteral("Tove Marklund");
    empty->seasons.append(season(2019, 5, 3, 1, 4, 0));
    careers.append(empty);
    auto* one = new UserCareer;
    one->name = QStringLiteral("Ansel Kerrow");
    one->seasons.append(season(2018, 1, 15, 41, 33, 8));
    careers.append(one);
    // A null entry is skipped: four entries give three rows. qDeleteAll below copes with it, since
    // deleting a null pointer does nothing.
    careers.append(nullptr);

    const QList<RankingRow> rows = rankingRows(careers);
    ASSERT_EQ(rows.size(), 3);
    // Ordered by YEARS, fewest first.
    EXPECT_EQ(rows.at(0).name, QStringLiteral("Tove Marklund"));
    EXPECT_EQ(rows.at(0).fromTo, QStringLiteral("-"));
    EXPECT_EQ(rows.at(0).years, 0);
    EXPECT_EQ(rows.at(0).games, 0);
    EXPECT_EQ(rows.at(0).score, 0);
    EXPECT_EQ(rows.at(1).fromTo, QStringLiteral("2018-2018"));
    EXPECT_EQ(rows.at(1).years, 1);
    // Games are wins, losses and overtime losses together: 41 + 33 + 8 = 82.
    EXPECT_EQ(rows.at(1).games, 82);
    const RankingRow& five = rows.at(2);
    EXPECT_EQ(five.fromTo, QStringLiteral("2010-2014"));
    EXPECT_EQ(five.years, 5) << "2010 to 2014 are five seasons";
    // Five seasons of 20 points each. The play-off record's 9 points, 12 wins and title are left
    // out, so the championships stay at 1 although two records of 2012 carry the mark.
    EXPECT_EQ(five.score, 100);
    EXPECT_EQ(five.championships, 1);
    EXPECT_EQ(five.wins, 200);
    EXPECT_EQ(five.losses, 150);
    EXPECT_EQ(five.overtimeLosses, 60);
    EXPECT_EQ(five.games, 410);
    EXPECT_FALSE(five.reputation.isEmpty());
    qDeleteAll(careers);
}

TEST(CareerSums, OnlyRegularSeasonsCountAndMarksAreCounted)
{
    QList<StaffSeasonRecord*> seasons;
    seasons.append(season(2001, 1, 30, 50, 25, 7, true));
    seasons.append(season(2001, 5, 12, 12, 8, 0, true));
    seasons.append(season(2002, 1, 25, 44, 30, 8));
    seasons.last()->managerOfYear = true;
    // The kind 5 record in the middle is passed over, including its title. The other two give a
    // score of 30 + 25 = 55 and 94 wins + 55 losses + 15 overtime losses = 164 games.
    const CareerSums sums = sumCareer(seasons);
    EXPECT_EQ(sums.score, 55);
    EXPECT_EQ(sums.wins, 94);
    EXPECT_EQ(sums.losses, 55);
    EXPECT_EQ(sums.games, 164);
    EXPECT_EQ(sums.championships, 1);
    EXPECT_EQ(sums.managerOfYear, 1);
    EXPECT_EQ(sums.seasons, 2);
    EXPECT_EQ(sumCareer({}).games, 0);
    qDeleteAll(seasons);
}

}  // namespace
