// The profile page's lists: the central-scouting place, the own scouting level, the heat map, the contentment
// rows, the injury status, the chemistry partners and the recent seasons of a traded skater and a goalie.
#include "app/player/player_profile_summary.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/profile_world.h"
#include "world/concern.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

namespace {

// Fixture around a fresh profile world. Concerns and injury types live in global lists that
// outlast a test, so whatever a test adds there has to be taken out again: `TearDown` does it for
// concerns, the injury test does it for its own type.
class ProfileSummaryTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The concerns leave the global list before they are deleted, otherwise the list would
        // keep dangling pointers for the next test.
        for (Concern* concern : qAsConst(concerns))
            g_ConcernList.removeOne(concern);
        qDeleteAll(concerns);
        for (QList<PlayerValueEntry>& list : league()->m_lScoutingLists)
            list.clear();
    }
    CLeague* league() { return fx.world.league; }
    // A concern kind of its own; its index in the concern list is the kind a player holds.
    uint16_t concern(const QString& name, int happiness)
    {
        auto* c = new Concern;
        // The id is read before the append, so it is the index the concern is about to get.
        // Players refer to a concern by that index, so the two must agree.
        c->id = g_ConcernList.size();
        c->category = name;
        c->description = name + QStringLiteral(" (why)");
        c->happinessChange = happiness;
        g_ConcernList.append(c);
        concerns.append(c);
        return uint16_t(c->id);
    }
    void hold(CPlayer* player, const QList<uint16_t>& kinds)
    {
        // The list is flat, with two numbers for each concern: the kind and a second value, here
        // 30. Kinds 4 and 7 give 4, 30, 7, 30 with a count of 2, so the count is that of the pairs
        // and not the length of the list.
        player->HappinessModifiers.clear();
        for (uint16_t kind : kinds)
            player->HappinessModifiers << kind << 30;
        player->HappinessModifierCount = uint16_t(kinds.size());
    }
    // Puts the player at `place` (1 for the first) of a scouting list, behind others.
    void place(int list, CPlayer* player, int at)
    {
        QList<PlayerValueEntry>& items = league()->m_lScoutingLists[list];
        // Fillers are added until `at - 1` entries stand in front: for place 3 in an empty list
        // two fillers go in and the player lands at index 2. The list must hold fewer than `at`
        // entries beforehand, otherwise he simply goes to its end.
        while (items.size() < at - 1) {
            PlayerValueEntry other;
            other.playerId = 100000 + items.size();
            items.append(other);
        }
        PlayerValueEntry item;
        item.playerId = player->id;
        items.append(item);
    }
    static QStringList texts(const QVector<ContentmentLine>& lines)
    {
        QStringList out;
        for (const ContentmentLine& line : lines)
            out.append(line.text);
        return out;
    }

    rkv_test::ProfileWorld fx;
    QList<Concern*> concerns;
};

TEST_F(ProfileSummaryTest, TheFirstListThatHoldsHimNamesHisPlace)
{
    CPlayer* player = fx.skater;
    // He is on no list yet, which gives the fallback text.
    EXPECT_EQ(centralScoutingListText(*player), "Not Scouted");
    // The watch list is filled first, yet list 2 gives the text below. The order in which the
    // lists are searched decides, not the order in which they were filled or the better place.
    place(CLeague::kWatchList, player, 5);
    place(2, player, 3);  // European skaters
    EXPECT_EQ(centralScoutingListText(*player), "EU Skater #3");
    for (QList<PlayerValueEntry>& list : league()->m_lScoutingLists)
        list.clear();

    // Lists 0 to 3 are North American skaters and goalies, then European skaters and goalies; 4 to
    // 7 repeat that order for midseason. The watch list shows a letter in place of a number: A up
    // to place 31, B from 32 to 91 and C from 92. The futures list shows neither.
    const struct
    {
        int list;
        int at;
        const char* text;
    } cases[] = {
        {3, 1, "EU Goalies #1"},
        {0, 12, "NA Skater #12"},
        {1, 2, "NA Goalies #2"},
        {6, 4, "Midseason EU Skater #4"},
        {7, 1, "Midseason EU Goalies #1"},
        {4, 9, "Midseason NA Skater #9"},
        {5, 3, "Midseason NA Goalies #3"},
        {CLeague::kWatchList, 31, "Watch List A"},
        {CLeague::kWatchList, 32, "Watch List B"},
        {CLeague::kWatchList, 91, "Watch List B"},
        {CLeague::kWatchList, 92, "Watch List C"},
        {CLeague::kFuturesList, 40, "Futures List"},
    };
    for (const auto& c : cases) {
        place(c.list, player, c.at);
        EXPECT_EQ(centralScoutingListText(*player), QLatin1String(c.text)) << c.list << " #" << c.at;
        // Each case must leave its list empty. A player left behind could hide the list of the
        // next case, and `place` needs a short list to reach its position.
        league()->m_lScoutingLists[c.list].clear();
    }
}

TEST_F(ProfileSummaryTest, OwnScoutingLevelLetters)
{
    EXPECT_EQ(ownScoutingLevelText(nullptr), "Not Scouted");
    ScoutReport report;
    // Indexed by level. Levels 0 and 1 share the D, so a report of level 0 still differs from
    // having no report, which reads "Not Scouted".
    const char* letters[] = {"D", "D", "C", "B", "A"};
    for (uint16_t level = 0; level <= 4; ++level) {
        report.level = level;
        EXPECT_EQ(ownScoutingLevelText(&report), QStringLiteral("Scouting Level %1").arg(letters[level])) << level;
    }
}

TEST_F(ProfileSummaryTest, HeatMapLevelsAndPictures)
{
    // Both ends of each band are listed. The bands are four values wide, except the lowest, which
    // also takes the 0: 4 is still level 0 and 5 is already level 1.
    const std::pair<uint16_t, int> levels[] = {{0, 0},  {4, 0},  {5, 1},  {8, 1},  {9, 2},
                                               {12, 2}, {13, 3}, {16, 3}, {17, 4}, {20, 4}};
    for (const auto& c : levels)
        EXPECT_EQ(heatMapLevel(c.first), c.second) << c.first;

    CPlayer* player = fx.skater;
    // The values sit on band edges and give the levels 0, 1, 3 and 4. Each part gets a different
    // level, so a mix-up of two parts would show in the picture names.
    player->ProneHead = 4;
    player->ProneTorso = 5;
    player->ProneLeg = 16;
    player->ProneArm = 17;
    const QVector<HeatMapLayer> layers = heatMapLayers(*player);
    ASSERT_EQ(layers.size(), 4);
    const char* names[] = {"heat_map_head", "heat_map_torso", "heat_map_legs", "heat_map_arms"};
    // Level 0 has no picture, but its layer is still returned with an empty image name, so there
    // are four layers in a fixed order.
    const char* images[] = {"", "in_torso_1.png", "in_legs_3.png", "in_arms_4.png"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(layers.at(i).objectName, QLatin1String(names[i]));
        EXPECT_EQ(layers.at(i).imageName, QLatin1String(images[i]));
    }
}

TEST_F(ProfileSummaryTest, ContentmentKeepsFourOfEachSideInHisOrder)
{
    CPlayer* player = fx.skater;
    hold(player, {});
    ContentmentRows rows = contentmentRows(*player);
    // A side without entries gets one row that reads "None" and is not left empty.
    EXPECT_EQ(texts(rows.positive), QStringList{"None"});
    EXPECT_EQ(texts(rows.negative), QStringList{"None"});

    const uint16_t p1 = concern("Playing Time", 5), p2 = concern("Winning Team", 3), p3 = concern("Captaincy", 1);
    const uint16_t p4 = concern("Home Town", 2), p5 = concern("Big Contract", 4);
    // A change of 0 counts as negative, as "Wrong Level" shows; only values above 0 go to the
    // positive side.
    const uint16_t n1 = concern("Wrong Level", 0), n2 = concern("Benched", -5);
    // 60000 is no index in the concern list and is skipped without taking a row. `p5` is the fifth
    // positive one and falls out although its 4 is more than the 3, 1 and 2 of others that stay:
    // the rows follow his own order and are not sorted by strength.
    hold(player, {p1, n1, p2, 60000, p3, p4, n2, p5});
    rows = contentmentRows(*player);
    EXPECT_EQ(texts(rows.positive), (QStringList{"Playing Time", "Winning Team", "Captaincy", "Home Town"}));
    EXPECT_EQ(texts(rows.negative), (QStringList{"Wrong Level", "Benched"}));
    EXPECT_EQ(rows.negative.at(1).toolTip, "Benched (why)");

    // A count beyond the rows that are there reads only those.
    player->HappinessModifierCount = 40;
    // The count claims 40 pairs where only 8 exist, so the reader has to stop at the end of the
    // list as well as at the count.
    EXPECT_EQ(contentmentRows(*player).positive.size(), kContentmentRowsPerSide);
}

TEST_F(ProfileSummaryTest, InjuryStatus)
{
    CPlayer* player = fx.goalie;
    player->InjuryId = -1;
    InjuryStatusRows rows = injuryStatusRows(*player);
    EXPECT_FALSE(rows.injured);
    EXPECT_EQ(rows.status, "Ok");
    EXPECT_EQ(rows.date, "-");
    EXPECT_EQ(rows.diagnosis, "-");
    EXPECT_EQ(rows.recovery, "-");

    auto* type = new InjuryType;
    // Lower case and repeated blanks are deliberate input: the diagnosis below has single blanks
    // and a capital at each word.
    type->name = QStringLiteral("torn   knee ligament");
    g_InjuryTypeList.append(type);
    // An injury is held as an index into the global type list, so the type just appended is the
    // last one.
    player->InjuryId = g_InjuryTypeList.size() - 1;
    player->InjuryDate = QDate(2021, 1, 3);
    player->InjuryRecovering = false;
    // One value for each form of the text: days alone, a range of weeks (20 days lie between 2 and
    // 3 weeks), and a time too long to name.
    const std::pair<uint16_t, const char*> recoveries[] = {{5, "Day-to-Day"}, {20, "2-3 weeks"}, {400, "Indefinite"}};
    for (const auto& recovery : recoveries) {
        player->InjuryDaysLeft = recovery.first;
        rows = injuryStatusRows(*player);
        EXPECT_TRUE(rows.injured);
        EXPECT_EQ(rows.status, "Major Injury (Game Unavailable)");
        EXPECT_EQ(rows.date, "January 3rd, 2021");
        EXPECT_EQ(rows.diagnosis, "Torn Knee Ligament");
        EXPECT_EQ(rows.recovery, QLatin1String(recovery.second));
    }
    // The same injury goes on with its recovering flag set and a stage of 1, and the status then
    // allows him to play.
    player->InjuryRecovering = true;
    player->InjuryStage = 1;
    EXPECT_EQ(injuryStatusRows(*player).status, "Recovering (Game Available)");

    // An injury whose type is gone shows no details.
    player->InjuryId = g_InjuryTypeList.size() + 5;
    // The index now points past the end of the type list. The rows read as for a healthy player,
    // although his id is not -1.
    rows = injuryStatusRows(*player);
    EXPECT_FALSE(rows.injured);
    EXPECT_EQ(rows.diagnosis, "-");
    // The player lets go of the index first, then the type leaves the global list and is deleted.
    // The checks above are EXPECTs, which don't end the test on failure, so this cleanup is
    // reached even then.
    player->InjuryId = -1;
    g_InjuryTypeList.removeOne(type);
    delete type;
}

TEST_F(ProfileSummaryTest, ChemistryPartnersFromFiftyOn)
{
    CPlayer* player = fx.skater;
    CPlayer* mate = fx.world.rosterOf(fx.club0).at(3);
    player->LineChemistry.clear();
    // Seven values for six rows: the last, 120, is cut off. 49 lies just below the limit and 50 on
    // it, 69 is already "Very Good", and 255 is the largest value a `uint8_t` can hold.
    const uint8_t values[] = {49, 50, 68, 69, 99, 255, 120};
    for (uint8_t value : values)
        player->LineChemistry.append({mate, value});
    // The entry with 68 would be strong enough, but without a line mate there is nobody to link
    // to, so its row stays hidden.
    player->LineChemistry[2].LineMate = nullptr;
    const QVector<ChemistryRow> rows = chemistryRows(*player);
    ASSERT_EQ(rows.size(), kChemistryRows);
    // Hidden entries keep their row: the partner with 50 stays in row 1 and doesn't move up to row
    // 0.
    const bool shown[] = {false, true, false, true, true, true};
    const char* words[] = {"", "Good", "", "Very Good", "Legendary", "Legendary"};
    for (int i = 0; i < kChemistryRows; ++i) {
        EXPECT_EQ(rows.at(i).shown, shown[i]) << i;
        EXPECT_EQ(rows.at(i).text, QLatin1String(words[i])) << i;
        EXPECT_EQ(rows.at(i).link.contains(QStringLiteral("player#%1").arg(mate->id)), shown[i]) << i;
    }
    EXPECT_TRUE(rows.at(1).link.contains(mate->GetFullName()));
    player->LineChemistry.clear();
    for (const ChemistryRow& row : chemistryRows(*player))
        EXPECT_FALSE(row.shown);
}

TEST_F(ProfileSummaryTest, RecentSeasonsOfTheTradedSkater)
{
    const ProfileTable table = recentSeasonsTable(*fx.skater, 2020);
    QStringList headers;
    for (const ProfileTableColumn& column : table.columns)
        headers.append(column.header);
    EXPECT_EQ(headers.join('|'), "SEASON| AGE |TEAM|LG|GP|G|A|PTS|PIM|+/-|GWG|ATOI");
    EXPECT_EQ(table.columns.at(2).width, -100);
    EXPECT_EQ(table.columns.at(1).headerAlignment, Qt::AlignRight | Qt::AlignVCenter);
    // Every cell lies like its header: the league's abbreviation too.
    for (const ProfileTableColumn& column : table.columns)
        EXPECT_EQ(column.cellAlignment, column.headerAlignment) << column.header.toStdString();
    EXPECT_EQ(table.columns.at(3).cellAlignment, Qt::AlignRight | Qt::AlignVCenter);

    // Regular seasons only (no 2019 playoffs), oldest first, and the traded season in the order he played it.
    ASSERT_EQ(table.rows.size(), 4);
    // A season split by a trade gives one row per club, so 2020/21 appears twice, with 3 games and
    // then 2. Three seasons therefore make four rows.
    const struct
    {
        const char* season;
        int team;
        int games;
    } expected[] = {{"2018/19", fx.club1->id, 78}, {"2019/20", fx.club1->id, 80}, {"2020/21", fx.club1->id, 3},
                    {"2020/21", fx.club0->id, 2}};
    for (int r = 0; r < 4; ++r) {
        const QVector<ProfileTableCell>& cells = table.rows.at(r);
        ASSERT_EQ(cells.size(), 12);
        EXPECT_EQ(cells.at(0).text, QLatin1String(expected[r].season)) << r;
        // The start years of the four rows are 2018, 2019, 2020 and 2020. The age and the links
        // are checked for that year, since club and league links carry the season after the
        // underscore.
        const int year = 2018 + (r < 2 ? r : 2);
        EXPECT_EQ(cells.at(1).value.toInt(), fx.skater->GetAgeForSeason(year, 2)) << r;
        EXPECT_TRUE(cells.at(2).link.startsWith(QStringLiteral("<a href=Team#%1_%2 ").arg(expected[r].team).arg(year)))
            << cells.at(2).link.toStdString();
        EXPECT_TRUE(cells.at(2).link.contains(CTeam::get(expected[r].team)->GetFullName(year)));
        EXPECT_TRUE(cells.at(3).link.startsWith(QStringLiteral("<a href=League#%1_%2 ").arg(league()->m_iId).arg(year)));
        EXPECT_EQ(cells.at(4).value.toInt(), expected[r].games) << r;
    }
    // 2018: 19 goals, 27 assists; ATOI 17:00 a game.
    EXPECT_EQ(table.rows.at(0).at(7).value.toInt(), 46);
    EXPECT_EQ(table.rows.at(0).at(11).text, "17:00");
}

TEST_F(ProfileSummaryTest, RecentSeasonsWindowAndGoneClubs)
{
    CPlayer* player = fx.skater;
    // The lambda captures the pointer, so each line stays with the player and the calls below
    // build on each other. Their order matters.
    auto addLine = [player](int year, int team, int games, int sequence) {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(year);
        line->teamId = uint16_t(team);
        line->leagueId = uint16_t(0);
        line->gameKind = 1;
        line->sequence = uint16_t(sequence);
        line->gamesPlayed = uint16_t(games);
        player->SkaterSeasonLines.append(line);
    };
    // Builds the table anew at each call and gives one season text per row, so a traded season
    // shows up twice in the result.
    auto seasons = [player](int currentYear) {
        QStringList out;
        for (const auto& cells : recentSeasonsTable(*player, currentYear).rows)
            out.append(cells.at(0).text);
        return out.join(',');
    };
    // The two oldest seasons are appended last, after the fixture's own. They still come out first
    // below, so the table sorts by year and doesn't rely on the order of the lines.
    addLine(2016, fx.club2->id, 10, 0);
    addLine(2017, fx.club2->id, 10, 0);
    // Four seasons at most: 2016, the fifth, is not shown.
    EXPECT_EQ(seasons(2020), "2017/18,2018/19,2019/20,2020/21,2020/21");
    // The window is the season and the four before it.
    EXPECT_EQ(seasons(2022), "2018/19,2019/20,2020/21,2020/21");
    // A season without games takes no place among the four.
    addLine(2021, fx.club2->id, 0, 0);
    // The window for 2021 runs from 2017 to 2021. The empty 2021 line is ignored, which leaves
    // 2017 room as the fourth season.
    EXPECT_EQ(seasons(2021), "2017/18,2018/19,2019/20,2020/21,2020/21");
    // A club beyond the list is left out, though its season counts.
    addLine(2021, 4000, 4, 1);
    // With 4 games, 2021 now takes one of the four places and pushes out 2017. Its only club with
    // games can't be found, so no row is made for it and just three seasons remain visible.
    EXPECT_EQ(seasons(2021), "2018/19,2019/20,2020/21,2020/21");
}

TEST_F(ProfileSummaryTest, RecentSeasonsOfTheGoalie)
{
    const ProfileTable table = recentSeasonsTable(*fx.goalie, 2020);
    QStringList headers;
    for (const ProfileTableColumn& column : table.columns)
        headers.append(column.header);
    // The goalie table has its own columns and its own spacing in the headers. The cell numbers
    // below follow this order: 4 is GP, 5 is MIN, 11 is GAA and 12 is SV%.
    EXPECT_EQ(headers.join('|'), "SEASON |Age|TEAM|LG|GP|MIN|W|L|SO|GA|SA|GAA|SV%");
    EXPECT_EQ(table.columns.at(1).cellAlignment, Qt::AlignRight | Qt::AlignVCenter);
    ASSERT_EQ(table.rows.size(), 2);
    const QVector<ProfileTableCell>& first = table.rows.at(0);
    EXPECT_EQ(first.at(0).text, "2019/20");
    EXPECT_EQ(first.at(4).value.toInt(), 52);
    // Minutes are shown here as a whole number, not as minutes and seconds like a skater's ATOI.
    EXPECT_EQ(first.at(5).text, "3000");
    EXPECT_EQ(first.at(6).value.toInt(), 27);
    // 131 * 60 / 3000 = 2.62, and 1349 / 1480 = 0.9115 is shown with three decimals and no leading
    // zero.
    EXPECT_EQ(first.at(11).text, "2.62");  // 131 goals in 3000 minutes
    EXPECT_EQ(first.at(12).text, ".911");  // 1349 saves of 1480 shots
    EXPECT_EQ(table.rows.at(1).at(0).text, "2020/21");
    EXPECT_EQ(table.rows.at(1).at(4).value.toInt(), 2);
}

}  // namespace
