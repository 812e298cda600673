// The bracket pages without widgets: grids, layouts and sizes, the fill of every box, icons and short data.
#include "app/standings/bracket_slots.h"

#include "app/standings/standings_rows.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QtAlgorithms>
#include <gtest/gtest.h>

namespace {

constexpr int W = 1440;
constexpr int H = 665;  // a 1440 x 900 window under the top bar

// A box's fill as "round/series", "round/empty" for a special box.
QMap<QString, QString> fillsOf(const BracketPage& page)
{
    // Every pairing takes four steps of a fill's offset, so an offset of 12 reads as series 3. The
    // labels are the keys: two fills of one box would collapse into one entry, so a size check on
    // the result counts distinct boxes.
    QMap<QString, QString> fills;
    for (const BracketFill& f : page.fills)
        fills.insert(f.label, f.emptyList ? QStringLiteral("%1/empty").arg(f.round)
                                          : QStringLiteral("%1/%2").arg(f.round).arg(f.offset / 4));
    return fills;
}

// The pointer leads into the page's own list, so it holds only while that page lives and is not
// assigned anew. A label without a fill gives nullptr; callers that dereference the result at once
// count on the box being filled.
const BracketFill* fillOf(const BracketPage& page, const char* label)
{
    for (const BracketFill& f : page.fills)
        if (f.label == QLatin1String(label))
            return &f;
    return nullptr;
}

// Builds a whole expected flag set for comparison with ==. The booleans go by position: flags(0,
// true, true, false, true) sets unused, shiftScore and relegation and leaves qualifier off.
BracketFlags flags(uint16_t season, bool unused, bool shift, bool qualifier, bool relegation)
{
    BracketFlags f;
    f.season = season;
    f.unused = unused;
    f.shiftScore = shift;
    f.qualifier = qualifier;
    f.relegation = relegation;
    return f;
}

// The fixture league's eight clubs and tournaments of it built round by round.
class Brackets : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // add() leaves its tournaments to this list. qDeleteAll() frees them without emptying it,
        // so clear() must follow, or the next test would find dangling pointers and its first id
        // would not be 0.
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
    }

    CTournament* add(int32_t type, uint16_t firstRound)
    {
        auto* t = new CTournament;
        t->m_iId = g_TournamentList.size();
        t->m_iType = type;
        t->m_iFirstRound = firstRound;
        t->m_iLeagueId = world.league->m_iId;
        g_TournamentList.append(t);
        return t;
    }

    // Sets the format of a round (the stored formats run 3, 2, 1, 0, 7, 6, 5, 4) and gives it `series` pairings.
    void play(CTournament* t, int round, int series, uint8_t format = 4)
    {
        // Each half of the eight stored formats runs backwards: round 3 goes to index 0, round 0
        // to 3, round 7 to 4 and round 4 to 7. Only rounds 0 to 7 have a place of their own; 8
        // would land on index 3, that of round 0.
        const int index = round <= 3 ? 3 - round : 11 - round;
        t->m_iSeriesFormat[index] = format;
        QList<TournamentSeries>* list = t->GetRoundSeries(uint16_t(round));
        // Playing a round a second time replaces its pairings instead of adding to them; the
        // third-place test relies on this when it goes from one series to two.
        list->clear();
        for (int s = 0; s < series; ++s) {
            TournamentSeries pairing;
            // Eight series would need sixteen teams, so the clubs come round again: series 4 takes
            // clubs 0 and 1, as series 0 does.
            pairing.m_pTeam1 = world.teams.at((2 * s) % 8);
            pairing.m_pTeam2 = world.teams.at((2 * s + 1) % 8);
            pairing.m_iWins1 = 4;
            pairing.m_iWins2 = uint8_t(s % 4);
            list->append(pairing);
        }
    }

    rkv_test::FixtureWorld world{8};
};

}  // namespace

TEST(BracketGrid, EveryBoxLiesInsideItsContainerAndTrophiesAreNotCutAtTheTop)
{
    for (int containerWidth : {1435, 1275}) {
        const struct {
            BracketContainer kind;
            int count;
        } containers[] = {{BracketContainer::Standard, 31}, {BracketContainer::TwoConference, 16},
                          {BracketContainer::Group, 38}};
        for (const auto& c : containers) {
            const QVector<BracketGridPlace> grid = bracketGrid(c.kind, containerWidth);
            EXPECT_EQ(grid.size(), c.count);
            QSet<QString> names;
            for (const BracketGridPlace& p : grid) {
                EXPECT_FALSE(names.contains(p.name)) << p.name.toStdString();
                names.insert(p.name);
                EXPECT_GE(p.rect.top(), 0) << p.name.toStdString();
                EXPECT_GE(p.rect.left(), 0) << p.name.toStdString();
                EXPECT_LE(p.rect.right(), containerWidth - 10) << p.name.toStdString() << " at " << containerWidth;
            }
        }
    }
    const QVector<BracketGridPlace> standard = bracketGrid(BracketContainer::Standard, 1435);
    const auto rectOf = [&standard](const char* name) {
        for (const BracketGridPlace& p : standard)
            if (p.name == QLatin1String(name))
                return p.rect;
        return QRect();
    };
    // Integer division: 1435 / 4 is 358, which leaves w = 351. The last column then starts at 3 *
    // 351 + 18 = 1071 and ends at 1421, inside the limit of 1425 tested above.
    const int w = 1435 / 4 - 7;
    EXPECT_EQ(rectOf("r4_game8"), QRect(5, 5 + 108 * 7, w, 106));
    EXPECT_EQ(rectOf("r1_game1"), QRect(3 * w + 18, 278, w, 318));
    // The trophy is 300 wide and centred on the final's box: 1071 + 175 - 150 = 1096. It reaches
    // down to 426 while that box starts at 278, so the two overlap; the next test compares boxes
    // only.
    EXPECT_EQ(rectOf("ChampIcon2"), QRect(3 * w + 18 + w / 2 - 150, 103, 300, 324));
    EXPECT_EQ(rectOf("ChampIcon5").top(), 0);
    EXPECT_EQ(rectOf("r1_game2_c1_r3"), QRect(w / 2 + 2 * w + 13, 641, w, 106));
}

TEST(BracketGrid, TheBoxesOfEachLayoutLieApartWithinItsHeight)
{
    const QVector<BracketGridPlace> grid = bracketGrid(BracketContainer::Standard, 1435);
    // Each entry lists boxes that are shown together and the height the page gives that layout.
    // Boxes of different layouts are not compared with each other, since a page shows one layout
    // at a time.
    const struct {
        QStringList boxes;
        int height;
    } layouts[] = {
        {{"r4_game1", "r4_game2", "r4_game3", "r4_game4", "r4_game5", "r4_game6", "r4_game7", "r4_game8", "r3_game1",
          "r3_game2", "r3_game3", "r3_game4", "r2_game1", "r2_game2", "r1_game1"},
         867},
        {{"r3_game1_c1_r3", "r3_game2_c1_r3", "r3_game3_c1_r3", "r3_game4_c1_r3", "r2_game1_c1_r3", "r2_game2_c1_r3",
          "r1_game1_c1_r3", "r1_game2_c1_r3"},
         747},
        {{"r2_game1_c1_r2", "r2_game2_c1_r2", "r1_game1_c1_r2"}, 429},
    };
    for (const auto& layout : layouts) {
        QVector<QRect> rects;
        for (const BracketGridPlace& p : grid)
            if (layout.boxes.contains(p.name))
                rects.append(p.rect);
        ASSERT_EQ(rects.size(), layout.boxes.size());
        for (int i = 0; i < rects.size(); ++i) {
            // bottom() is the last row inside the box: r4_game8 starts at 761, is 106 high and so
            // ends at 866, exactly the 867 - 1 allowed.
            EXPECT_LE(rects[i].bottom(), layout.height - 1) << layout.boxes.at(i).toStdString();
            for (int j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].intersects(rects[j])) << layout.boxes.at(i).toStdString() << " "
                                                            << layout.boxes.at(j).toStdString();
        }
    }
}

TEST_F(Brackets, SixteenTeamsFillFifteenBoxesUnderTheLeaguesTrophy)
{
    CTournament* t = add(4, 3);
    play(t, 3, 8);  // only the first round has a format: the later rounds are filled all the same
    const BracketPage page = tournamentBracketPage(t, kStandingsPlayoffs, W, H, 0);
    EXPECT_TRUE(page.showStandard);
    EXPECT_FALSE(page.showBackground || page.showTwoConference || page.showGroup);
    EXPECT_EQ(page.standard, QRect(0, 0, W - 10, 867));
    EXPECT_EQ(page.contentHeight, 877);
    EXPECT_EQ(page.champIcon, QStringLiteral("ChampIcon2"));
    EXPECT_TRUE(page.leagueTrophy);
    const QMap<QString, QString> fills = fillsOf(page);
    // 8 + 4 + 2 + 1 boxes. The box names count rounds from 1 at the final while the tournament
    // counts from 0, so the r4 boxes show round 3; games count from 1 and series from 0 in the
    // same way.
    ASSERT_EQ(fills.size(), 15);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(fills.value(QStringLiteral("r4_game%1").arg(k + 1)), QStringLiteral("3/%1").arg(k));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(fills.value(QStringLiteral("r3_game%1").arg(k + 1)), QStringLiteral("2/%1").arg(k));
    EXPECT_EQ(fills.value(QStringLiteral("r2_game2")), QStringLiteral("1/1"));
    EXPECT_EQ(fills.value(QStringLiteral("r1_game1")), QStringLiteral("0/0"));
    for (const BracketFill& f : page.fills)
        EXPECT_TRUE(f.flags == flags(0, true, true, false, false)) << f.label.toStdString();
    // The pre-playoff page of the same format reads rounds 7 to 4; its fifth first-round box is set apart.
    play(t, 7, 8);
    const BracketPage pre = tournamentBracketPage(t, kStandingsPrePlayoffs, W, H, 0);
    EXPECT_EQ(fillsOf(pre).value(QStringLiteral("r4_game1")), QStringLiteral("7/0"));
    EXPECT_EQ(fillsOf(pre).value(QStringLiteral("r1_game1")), QStringLiteral("4/0"));
    EXPECT_TRUE(fillOf(pre, "r4_game5")->flags == flags(1, true, false, false, false));
}

TEST_F(Brackets, EightTeamsShowTheThirdPlaceGameOnlyWhenTheFinalsListHoldsOne)
{
    CTournament* t = add(26, 2);
    play(t, 2, 4);
    play(t, 1, 2);
    play(t, 0, 1);
    BracketPage page = tournamentBracketPage(t, kStandingsPlayoffs, W, H, 0);
    EXPECT_EQ(page.standard.height(), 747);
    EXPECT_EQ(page.contentHeight, 757);
    EXPECT_EQ(page.champIcon, QStringLiteral("ChampIcon4"));
    QMap<QString, QString> fills = fillsOf(page);
    EXPECT_EQ(fills.size(), 7);
    EXPECT_EQ(fills.value(QStringLiteral("r3_game4_c1_r3")), QStringLiteral("2/3"));
    EXPECT_EQ(fills.value(QStringLiteral("r1_game1_c1_r3")), QStringLiteral("0/0"));
    EXPECT_FALSE(fills.contains(QStringLiteral("r1_game2_c1_r3")));

    play(t, 0, 2);  // the final and the game for third place
    fills = fillsOf(tournamentBracketPage(t, kStandingsPlayoffs, W, H, 0));
    EXPECT_EQ(fills.value(QStringLiteral("r1_game2_c1_r3")), QStringLiteral("0/1"));

    // The pre-playoff page never shows it, and its final tells the winner that he advances.
    play(t, 6, 4);
    // With two series in round 4, the missing second box below cannot be put down to a short list,
    // only to the page. Round 5 is left unset.
    play(t, 4, 2);
    page = tournamentBracketPage(t, kStandingsPrePlayoffs, W, H, 0);
    fills = fillsOf(page);
    EXPECT_EQ(fills.value(QStringLiteral("r3_game1_c1_r3")), QStringLiteral("6/0"));
    EXPECT_FALSE(fills.contains(QStringLiteral("r1_game2_c1_r3")));
    EXPECT_TRUE(fillOf(page, "r1_game1_c1_r3")->flags == flags(0, true, true, true, false));
}

TEST_F(Brackets, FourTeamsTwoTeamsAndNoRoundAtAll)
{
    CTournament* t = add(8, 1);
    play(t, 1, 2);
    BracketPage page = tournamentBracketPage(t, kStandingsPlayoffs, W, H, 0);
    EXPECT_EQ(page.standard.height(), 429);
    EXPECT_EQ(page.champIcon, QStringLiteral("ChampIcon5"));
    // Only round 1 was set, yet the final's box is asked for, with series 0 of a round that has
    // neither format nor pairings. Comparing the whole map also proves that no further box is
    // filled.
    EXPECT_EQ(fillsOf(page), (QMap<QString, QString>{{"r2_game1_c1_r2", "1/0"}, {"r2_game2_c1_r2", "1/1"},
                                                     {"r1_game1_c1_r2", "0/0"}}));
    // A relegation final of type 30 waits with an empty box that names the way down.
    t->m_iType = 30;
    page = tournamentBracketPage(t, kStandingsPlayoffs, W, H, 0);
    const BracketFill* placeholder = fillOf(page, "r1_game1_c1_r2");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->emptyList);
    EXPECT_TRUE(placeholder->flags == flags(0, true, true, false, true));

    // A first round of 0 means the final alone: one fill, placed in the final's box of the
    // four-team layout.
    CTournament* final = add(23, 0);
    play(final, 0, 1, 1);
    page = tournamentBracketPage(final, kStandingsPlayoffs, W, H, 0);
    EXPECT_EQ(page.champIcon, QStringLiteral("ChampIcon6"));
    EXPECT_EQ(fillsOf(page), (QMap<QString, QString>{{"r1_game1_c1_r2", "0/0"}}));

    CTournament* none = add(8, 1);  // no round has a format
    page = tournamentBracketPage(none, kStandingsPlayoffs, W, H, 0);
    EXPECT_FALSE(page.showStandard);
    EXPECT_TRUE(page.fills.isEmpty());
    EXPECT_TRUE(page.champIcon.isEmpty());
}

TEST_F(Brackets, TwoConferencesShowTheSecondHalfOfEachRoundOnTheLeft)
{
    world.league->SetConferenceName(0, QStringLiteral("East"));
    world.league->SetConferenceName(1, QStringLiteral("West"));
    CTournament* t = add(0, 3);
    play(t, 3, 8);
    play(t, 2, 4);
    play(t, 1, 2);
    play(t, 0, 1);
    const BracketPage page = tournamentBracketPage(t, kStandingsPlayoffs, W, H, 0);
    EXPECT_TRUE(page.showTwoConference);
    EXPECT_FALSE(page.showStandard);
    EXPECT_EQ(page.twoConference, QRect(0, 0, W - 10, H - 10));
    EXPECT_EQ(page.contentHeight, H);
    EXPECT_EQ(page.champIcon, QStringLiteral("ChampIcon1"));
    const QMap<QString, QString> fills = fillsOf(page);
    EXPECT_EQ(fills.size(), 15);
    // Series 4 to 7 go to boxes 1 to 4 and series 0 to 3 to boxes 5 to 8: with k = 0, game1 shows
    // 3/4 and game5 shows 3/0.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(fills.value(QStringLiteral("2confs_r4_game%1").arg(k + 1)), QStringLiteral("3/%1").arg(k + 4));
        EXPECT_EQ(fills.value(QStringLiteral("2confs_r4_game%1").arg(k + 5)), QStringLiteral("3/%1").arg(k));
    }
    // The same swap with four series and then two: box 1 starts at the second half, so at series 2
    // here and at series 1 in the round after. The final has no halves and keeps series 0.
    EXPECT_EQ(fills.value(QStringLiteral("2confs_r3_game1")), QStringLiteral("2/2"));
    EXPECT_EQ(fills.value(QStringLiteral("2confs_r3_game4")), QStringLiteral("2/1"));
    EXPECT_EQ(fills.value(QStringLiteral("2confs_r2_game1")), QStringLiteral("1/1"));
    EXPECT_EQ(fills.value(QStringLiteral("2confs_r2_game2")), QStringLiteral("1/0"));
    EXPECT_EQ(fills.value(QStringLiteral("2confs_r1_game1")), QStringLiteral("0/0"));
    // A round not played leaves its boxes empty (hidden) here.
    t->m_iSeriesFormat[0] = 0;
    EXPECT_FALSE(fillsOf(tournamentBracketPage(t, kStandingsPlayoffs, W, H, 0))
                     .contains(QStringLiteral("2confs_r4_game1")));
    // A third conference, or a format seeded otherwise, makes it one bracket again.
    world.league->SetConferenceName(2, QStringLiteral("North"));
    EXPECT_TRUE(tournamentBracketPage(t, kStandingsPlayoffs, W, H, 0).showStandard);
}

TEST_F(Brackets, GroupTableFormatsPutTheirBracketUnderTheTable)
{
    CTournament* t = add(96, 1);
    play(t, 1, 2);
    BracketPage page = tournamentBracketPage(t, kStandingsRelegation, W, H, 0);
    EXPECT_TRUE(page.showBackground && page.showGroup);
    EXPECT_FALSE(page.showStandard);
    // With H = 665 the integer third is 221: the background ends at 271, the table inside it at
    // 256, and the group bracket begins at 281, ten below the background.
    EXPECT_EQ(page.background, QRect(0, 0, W - 10, H / 3 + 50));
    EXPECT_EQ(page.group, QRect(0, H / 3 + 60, W - 10, H - H / 3 + 125));
    EXPECT_EQ(page.table, QRect(0, 0, W - 10, H / 3 + 35));
    EXPECT_TRUE(page.champIcon.isEmpty());  // type 96 shows no trophy
    EXPECT_EQ(fillsOf(page), (QMap<QString, QString>{{"group_r2_game1", "1/0"}, {"group_r2_game2", "1/1"},
                                                     {"group_r1_game1", "1/empty"}}));
    // The final's box stands empty under round 1, the last round set. Compared with the
    // placeholder of type 30 only unused differs: it is off here.
    EXPECT_TRUE(fillOf(page, "group_r1_game1")->flags == flags(0, false, true, false, true));

    // Type 27: quarter-finals whose first two pairings wait for their second team move the later ones up.
    CTournament* cup = add(27, 2);
    play(cup, 2, 4);
    cup->m_lRound2[0].m_pTeam2 = nullptr;
    cup->m_lRound2[1].m_pTeam2 = nullptr;
    page = tournamentBracketPage(cup, kStandingsRelegation, W, H, 0);
    EXPECT_EQ(page.champIcon, QStringLiteral("ChampIcon7"));
    EXPECT_FALSE(page.leagueTrophy);
    QMap<QString, QString> fills = fillsOf(page);
    // While neither of the first two pairings has its second team, series 1 to 3 go to boxes 3, 4
    // and 2. Once series 1 has both teams it is back in box 2, though series 0 still waits.
    EXPECT_EQ(fills.value(QStringLiteral("group_r3_game1")), QStringLiteral("2/0"));
    EXPECT_EQ(fills.value(QStringLiteral("group_r3_game3")), QStringLiteral("2/1"));
    EXPECT_EQ(fills.value(QStringLiteral("group_r3_game4")), QStringLiteral("2/2"));
    EXPECT_EQ(fills.value(QStringLiteral("group_r3_game2")), QStringLiteral("2/3"));
    cup->m_lRound2[1].m_pTeam2 = world.teams.at(7);
    fills = fillsOf(tournamentBracketPage(cup, kStandingsRelegation, W, H, 0));
    EXPECT_EQ(fills.value(QStringLiteral("group_r3_game2")), QStringLiteral("2/1"));
    // A quarter-final list too short to tell is read no further than it reaches.
    cup->m_lRound2 = {cup->m_lRound2.first()};
    cup->m_lRound2[0].m_pTeam2 = nullptr;
    fills = fillsOf(tournamentBracketPage(cup, kStandingsRelegation, W, H, 0));
    EXPECT_EQ(fills.value(QStringLiteral("group_r3_game2")), QStringLiteral("2/1"));  // shown undecided
}

TEST_F(Brackets, TheClubTournamentOfEightGroupsShowsNoFinalUntilItsFormatIsSet)
{
    CTournament* t = add(81, 9);
    play(t, 3, 8, 1);
    play(t, 2, 4, 1);
    play(t, 1, 2, 1);
    // This value, 1400, drives every rectangle of the page: the bracket starts at 1485 and, being
    // 870 high, ends at 2355, five short of the content height of 2360.
    const int h = 8 * 7 * 25;
    BracketPage page = tournamentBracketPage(t, kStandingsTournament, W, H, h);
    EXPECT_EQ(page.background, QRect(0, 0, W - 10, h + 10));
    EXPECT_EQ(page.group, QRect(0, h + 85, W - 10, 870));
    EXPECT_EQ(page.table, QRect(0, 0, W - 10, h + 10));
    EXPECT_EQ(page.contentHeight, h + 960);
    EXPECT_EQ(page.champIcon, QStringLiteral("ChampIcon8"));
    QMap<QString, QString> fills = fillsOf(page);
    // 8 + 4 + 2 boxes. A final without a format is left out here, where the standard bracket fills
    // it; setting the format of round 0 below adds it.
    EXPECT_EQ(fills.size(), 14);
    EXPECT_EQ(fills.value(QStringLiteral("r4_group_g8")), QStringLiteral("3/7"));
    EXPECT_FALSE(fills.contains(QStringLiteral("r1_group_g1")));
    play(t, 0, 1, 1);
    fills = fillsOf(tournamentBracketPage(t, kStandingsTournament, W, H, h));
    EXPECT_EQ(fills.value(QStringLiteral("r1_group_g1")), QStringLiteral("0/0"));
}

TEST_F(Brackets, NationalTournamentsBelowTheirGroupTables)
{
    const int h = 250;
    // Three groups, then four knockout rounds: the second set of boxes, the third-place game beside the final.
    CTournament* olympics = add(41, 9);
    // Gives 8, 4 and 2 series to rounds 3, 2 and 1, and two to round 0 in place of 1 << 0, so that
    // the third-place game has a pairing.
    for (int round = 3; round >= 0; --round)
        play(olympics, round, round == 0 ? 2 : 1 << round);
    BracketPage page = tournamentBracketPage(olympics, kStandingsSelectedTournament, W, H, h);
    EXPECT_TRUE(page.showBackground && page.showGroup);
    EXPECT_EQ(page.background, QRect(0, 0, W - 10, h + 10));
    EXPECT_EQ(page.group, QRect(0, h + 85, W - 10, 600));
    EXPECT_EQ(page.contentHeight, h + 690);
    EXPECT_EQ(page.champIcon, QStringLiteral("ChampIcon8"));
    EXPECT_FALSE(page.leagueTrophy);
    QMap<QString, QString> fills = fillsOf(page);
    EXPECT_EQ(fills.size(), 12);
    EXPECT_EQ(fills.value(QStringLiteral("group_r4_game4")), QStringLiteral("3/3"));
    EXPECT_EQ(fills.value(QStringLiteral("group_r3-2_game1")), QStringLiteral("2/0"));
    EXPECT_EQ(fills.value(QStringLiteral("group_r2-2_game2")), QStringLiteral("1/1"));
    EXPECT_EQ(fills.value(QStringLiteral("group_r1-2_game1")), QStringLiteral("0/0"));
    EXPECT_EQ(fills.value(QStringLiteral("group_r1-2_game2")), QStringLiteral("0/1"));
    EXPECT_FALSE(fills.contains(QStringLiteral("group_r3_game1")));

    CTournament* worlds = add(45, 9);
    play(worlds, 2, 4);
    play(worlds, 1, 2);
    play(worlds, 0, 2);
    // Type 45 puts its quarter-finals in boxes 1, 3, 4 and 2 although both teams of each pairing
    // are known, so here the order does not depend on waiting teams as it does for type 27.
    fills = fillsOf(tournamentBracketPage(worlds, kStandingsSelectedTournament, W, H, h));
    EXPECT_EQ(fills, (QMap<QString, QString>{{"group_r3_game1", "2/0"}, {"group_r3_game3", "2/1"},
                                             {"group_r3_game4", "2/2"}, {"group_r3_game2", "2/3"},
                                             {"group_r2_game1", "1/0"}, {"group_r2_game2", "1/1"},
                                             {"group_r1_game1", "0/0"}, {"group_r1_game2", "0/1"}}));

    CTournament* summer = add(63, 9);
    play(summer, 2, 4);
    // All four fills come from round 2: series 0 goes to the box that held the final above, and
    // series 1 to 3 each move up one box.
    fills = fillsOf(tournamentBracketPage(summer, kStandingsSelectedTournament, W, H, h));
    EXPECT_EQ(fills, (QMap<QString, QString>{{"group_r3_game1", "2/1"}, {"group_r3_game2", "2/2"},
                                             {"group_r3_game3", "2/3"}, {"group_r1_game1", "2/0"}}));

    CTournament* cup = add(40, 9);
    play(cup, 1, 2);
    page = tournamentBracketPage(cup, kStandingsSelectedTournament, W, H, h);
    EXPECT_EQ(page.group, QRect(0, h + 75, W - 10, 510));
    EXPECT_EQ(page.contentHeight, h + 570);
    EXPECT_EQ(fillsOf(page), (QMap<QString, QString>{{"group_r2_game1", "1/0"}, {"group_r2_game2", "1/1"}}));

    // A lower division plays its table only.
    page = tournamentBracketPage(add(48, 9), kStandingsSelectedTournament, W, H, h);
    EXPECT_TRUE(page.showBackground);
    EXPECT_FALSE(page.showGroup);
    EXPECT_EQ(page.contentHeight, h + 20);
    EXPECT_TRUE(page.fills.isEmpty());
    // A league's playoff chosen as the national teams' tournament shows nothing.
    page = tournamentBracketPage(add(26, 2), kStandingsSelectedTournament, W, H, h);
    EXPECT_FALSE(page.showBackground || page.showGroup || page.showStandard);
    EXPECT_EQ(page.contentHeight, 0);
}

TEST_F(Brackets, ClubFinalsUseTheStandardBracketAndGroupStagesTheirTableAlone)
{
    CTournament* final = add(97, 0);
    play(final, 0, 1, 1);
    BracketPage page = tournamentBracketPage(final, kStandingsTournament, W, H, 0);
    EXPECT_TRUE(page.showStandard);
    EXPECT_FALSE(page.showBackground);
    EXPECT_EQ(page.champIcon, QStringLiteral("ChampIcon6"));

    CTournament* groups = add(25, 9);  // a relegation group: its table fills the page
    // The final has a format and a pairing and still no bracket appears: for this type the page
    // shows only the table.
    play(groups, 0, 1);
    page = tournamentBracketPage(groups, kStandingsRelegation, W, H, 0);
    EXPECT_TRUE(page.showBackground);
    EXPECT_FALSE(page.showStandard || page.showGroup || page.showTwoConference);
    EXPECT_EQ(page.table, QRect(0, 0, W - 10, H - 25));
    EXPECT_EQ(page.contentHeight, H);
    EXPECT_TRUE(page.fills.isEmpty());
}

TEST_F(Brackets, MissingDataGivesAnEmptyPage)
{
    BracketPage page = tournamentBracketPage(nullptr, kStandingsPlayoffs, W, H, 0);
    EXPECT_FALSE(page.showBackground || page.showStandard || page.showTwoConference || page.showGroup);
    EXPECT_TRUE(page.fills.isEmpty());
    CTournament* t = add(4, 3);
    play(t, 3, 8);
    EXPECT_TRUE(tournamentBracketPage(t, kStandingsLeague, W, H, 0).fills.isEmpty());
    // Rounds without series: the boxes are still asked for (they show undecided series).
    t->m_lRound3.clear();
    page = tournamentBracketPage(t, kStandingsPlayoffs, W, H, 0);
    EXPECT_EQ(page.fills.size(), 15);
    EXPECT_TRUE(t->GetBracketRound(3).isEmpty());
    EXPECT_EQ(standardBracketHeight(*t, false), 867);
    // Rounds 4 to 7 have no format in this tournament, so the bracket of the pre-playoff has no
    // height.
    EXPECT_EQ(standardBracketHeight(*t, true), 0);
}
