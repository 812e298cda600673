// The playoff formats the wizard's rules page offers by team count, conferences and divisions, and the farm
// level's structure list after the top league's choice.
#include "foundation/display_words.h"
#include "newgame/league_structure.h"

#include <gtest/gtest.h>

TEST(PlayoffFormats, TheFormatsThatFitALeagueInTheirOrder)
{
    struct Row
    {
        int teams, conferences, divisions;
        QList<int16_t> codes;
    };
    const Row rows[] = {
        {1, 0, 0, {}},
        {2, 0, 0, {76}},
        {4, 2, 0, {76, 9, 77, 72}},
        {6, 0, 0, {76, 9, 77, 89}},
        {8, 0, 2, {76, 9, 77, 89, 26, 7, 90}},
        {12, 2, 4, {76, 9, 77, 72, 89, 26, 91}},
        {16, 2, 4, {76, 9, 77, 72, 89, 26, 91, 19, 18, 2}},
        {31, 2, 4, {76, 9, 77, 72, 89, 26, 91, 19, 18, 2}},
        {16, 0, 2, {76, 9, 77, 89, 26, 7, 90, 19}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.teams << " teams, " << row.conferences << "/" << row.divisions);
        EXPECT_EQ(playoffFormatChoices(row.teams, row.conferences, row.divisions), row.codes);
        for (int16_t code : row.codes)
            EXPECT_FALSE(playoffFormatText(code).isEmpty()) << code;
    }
    EXPECT_EQ(playoffFormatText(2), QStringLiteral("16 Teams, 4 per Div"));
    EXPECT_TRUE(playoffFormatText(3).isEmpty());
}

TEST(PlayoffFormats, TheFarmListFollowsTheTopLeague)
{
    // The shipped top league of 31 clubs: the shipped farm league alone, named by its own abbreviation.
    const QVector<StructureChoice> shipped = farmStructureChoices(31, true, {QStringLiteral("FHL")});
    ASSERT_EQ(shipped.size(), 1);
    EXPECT_EQ(shipped.at(0).code, StructureCode::LevelDefault);
    EXPECT_EQ(shipped.at(0).label, QStringLiteral("2017 FHL"));
    // A top league of the user's own: "Custom" and the presets of as many clubs.
    struct Row
    {
        int teams;
        QVector<int> codes;
    };
    for (const Row& row : {Row{31, {34}}, Row{30, {0, 1, 2}}, Row{16, {15}}, Row{25, {}}, Row{14, {16, 17, 18, 19, 20, 21}}}) {
        SCOPED_TRACE(row.teams);
        const QVector<StructureChoice> choices = farmStructureChoices(row.teams, false);
        ASSERT_EQ(choices.size(), row.codes.size() + 1);
        EXPECT_EQ(choices.at(0).code, StructureCode::Custom);
        for (int i = 0; i < row.codes.size(); ++i)
            EXPECT_EQ(choices.at(i + 1).code, row.codes.at(i));
    }
}
