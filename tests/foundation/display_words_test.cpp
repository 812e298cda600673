// Tests of the display words: code lists and the bands of rating, chemistry and reputation words.
#include "foundation/display_words.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// GoogleTest prints a std::string as readable text when a check fails. A null QString becomes an
// empty string here, so these checks don't tell null from empty.
std::string s(const QString& value)
{
    return value.toStdString();
}

TEST(DisplayWords, BandsChangeAtTheirBounds)
{
    // Many of the values sit on either side of a bound: rating 2 is still "Very Poor" and 3 is
    // "Poor", chemistry 49 has no word and 50 is "Good". A rating above 20 gives "-". The flag of
    // reputationText chooses a phrase to go inside a sentence instead of a title.
    const struct {
        QString got;
        const char* expected;
    } cases[] = {
        {ratingWord(0), "Very Poor"},       {ratingWord(2), "Very Poor"},   {ratingWord(3), "Poor"},
        {ratingWord(10), "Average"},        {ratingWord(11), "Above Average"}, {ratingWord(20), "Excellent"},
        {ratingWord(21), "-"},              {ratingBandName(4), "very_low"}, {ratingBandName(5), "low"},
        {ratingBandName(8), "low"},         {ratingBandName(10), ""},       {ratingBandName(12), "high"},
        {ratingBandName(16), "very_high"},  {chemistryWord(49), "-"},       {chemistryWord(50), "Good"},
        {chemistryWord(93), "Excellent"},   {chemistryWord(94), "Great"},   {chemistryWord(99), "Legendary"},
        {reputationText(0, false), "Totally Unknown"}, {reputationText(0, true), "as a totally unknown manager"},
        {reputationText(5, false), "Unknown"}, {reputationText(6, false), "Relatively Unknown"},
        {reputationText(98, false), "Famous"}, {reputationText(99, false), "Legendary"},
        {reputationText(100, true), "a legendary manager"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(c.got), c.expected);
}

TEST(DisplayWords, OverallRatingLevels)
{
    // Upper bounds belong to the lower level: 200 is level 0 and 201 is level 1, 700 is level 8
    // and 701 is level 9. The negative rating is expected at level 9, not 0.
    const int cases[][2] = {{0, 0},   {200, 0}, {201, 1}, {300, 1}, {301, 2}, {550, 6},
                            {551, 7}, {650, 7}, {700, 8}, {701, 9}, {1000, 9}, {-5, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(overallRatingLevel(int16_t(c[0])), c[1]) << c[0];
}

TEST(DisplayWords, CodeListsAndTheirEnds)
{
    // Each list is tried at its ends. Code 14 is the last player type and 15 gives an empty text,
    // which matches the 15 entries of the menu order.
    EXPECT_EQ(s(playerTypeText(0)), "None");
    EXPECT_EQ(s(playerTypeText(14)), "Backup Goalie");
    EXPECT_EQ(s(playerTypeText(15)), "");
    EXPECT_EQ(s(playerTypeDescription(0)), "");
    EXPECT_EQ(s(playerTypeDescription(8)), "The player is to play a physical game and intimidate the opposition.<br>");
    EXPECT_EQ(playerTypeMenuOrder().size(), 15);
    EXPECT_EQ(s(teamRoleText(8)), "Depth");
    EXPECT_EQ(s(teamRoleDescription(0)), "");
    EXPECT_EQ(s(tacticalRoleText(12)), "Two-Way Forward");
    // -1 is a real choice for lines and for the training focus, with the text "None"; for market
    // sizes it is out of range and gives an empty text.
    EXPECT_EQ(s(lineName(-1)), "None");
    EXPECT_EQ(s(lineName(14)), "2nd 4 on 4");
    EXPECT_EQ(s(lineName(15)), "");
    EXPECT_EQ(s(staffJobText(0)), "GM / Head Coach");
    EXPECT_EQ(s(trainingFocusText(-1)), "None");
    EXPECT_EQ(s(trainingFocusText(12)), "New Pos. RW");
    EXPECT_EQ(s(fanLoyaltyText(4)), "Fanatic");
    EXPECT_EQ(s(marketSizeText(5)), "Huge");
    EXPECT_EQ(s(marketSizeText(-1)), "");
    // The codes have a gap: 3 has no text although the higher 7 has one.
    EXPECT_EQ(s(gameKindText(3)), "");
    EXPECT_EQ(s(gameKindText(7)), "Away");
    EXPECT_EQ(s(draftPickText(1)), "1st round pick");
    EXPECT_EQ(s(draftPickText(4)), "4th round pick");
    EXPECT_EQ(s(draftPickText(21)), "21th round pick");
}

TEST(DisplayWords, PlayoffFormats)
{
    // QList compares order as well as content, so a choice that moves within the list fails too.
    EXPECT_EQ(playoffFormatChoices(7, 2, 0), (QList<int16_t>{76, 9, 77, 72, 89}));
    EXPECT_EQ(playoffFormatChoices(16, 2, 4), (QList<int16_t>{76, 9, 77, 72, 89, 26, 91, 19, 18, 2}));
    EXPECT_EQ(playoffFormatChoices(8, 1, 2), (QList<int16_t>{76, 9, 77, 89, 26, 7, 90}));
    EXPECT_TRUE(playoffFormatChoices(1, 0, 0).isEmpty());
    EXPECT_EQ(s(playoffFormatText(77)), "3 Teams, Top 1 bye in 1st round");
    EXPECT_EQ(s(playoffFormatText(3)), "");
    EXPECT_EQ(playoffRoundsBeforeFinal(19), 3);
    EXPECT_EQ(playoffRoundsBeforeFinal(89), 2);
    EXPECT_EQ(playoffRoundsBeforeFinal(72), 1);
    EXPECT_EQ(playoffRoundsBeforeFinal(76), 9);
}

TEST(DisplayWords, CapitalizedWords)
{
    // Runs of blanks shrink to one and those at the ends go. Just the first character of a word is
    // raised and the rest is kept, so "cUP" becomes "CUP". A leading digit has no capital form,
    // which leaves "3rd" as it is.
    const std::vector<std::pair<QString, QString>> cases = {
        {"left  wing", "Left Wing"},
        {"   a   b   ", "A B"},
        {"mcDonald cUP", "McDonald CUP"},
        {"already Capital", "Already Capital"},
        {"x", "X"},
        {"é", "\u00C9"},
        {"3rd line", "3rd Line"},
        {"", ""},
        {"    ", ""},
        // Only blanks separate words.
        {"jean-luc\tpicard", "Jean-luc\tpicard"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s(capitalizeWords(c.first)), s(c.second)) << "input \"" << s(c.first) << "\"";
    // The loop can't show this case, as s() turns null and empty into the same text.
    EXPECT_TRUE(capitalizeWords(QString()).isEmpty());
}

TEST(DisplayWords, ScreensShareOneObjectName)
{
    EXPECT_EQ(s(screenObjectName()), "HomeScreen");
}

}  // namespace
