// Table header style sheets: the club's colours in the team template only with the setting on and a club.
#include "app/tables/table_header_style.h"
#include "support/scoped_globals.h"
#include "world/teams/team.h"

#include <gtest/gtest.h>

// Fills all four style settings with different texts, so each result shows which template was
// chosen: plain or team colours, general table or player table. Both the setting and a club are
// needed for the coloured one; taking away either falls back to the plain text of the same table
// type.
TEST(TableHeaderStyle, TeamColoursReplaceEveryPlaceholderOnlyWithAClubAndTheSetting)
{
    rkv_test::ScopedSettings scoped;
    CSettings& s = scoped.settings;
    s.style_table_header_normal = QStringLiteral("plain");
    s.style_playertable_header_normal = QStringLiteral("players plain");
    // [TEXT] stands here twice to show that every occurrence is replaced, and [text] shows that
    // the match is case-sensitive.
    s.style_table_header_team_color = QStringLiteral("[BACKGROUND]/[BORDER]/[TEXT]/[TEXT]/[text]");
    s.style_playertable_header_team_color = QStringLiteral("players [BACKGROUND] [TEXT]");
    CTeam team;
    team.primaryColour = QColor(1, 2, 3);
    // Given as AB, CD, EF to pin the lower-case form "#abcdef" in the style sheet.
    team.secondaryColour = QColor(0xAB, 0xCD, 0xEF);
    team.textColour = QColor(255, 255, 255);

    s.team_colors = true;
    EXPECT_EQ(tableHeaderStyleSheet(&team, false), QStringLiteral("#010203/#abcdef/#ffffff/#ffffff/[text]"));
    EXPECT_EQ(tableHeaderStyleSheet(&team, true), QStringLiteral("players #010203 #ffffff"));
    EXPECT_EQ(tableHeaderStyleSheet(nullptr, false), QStringLiteral("plain"));
    EXPECT_EQ(tableHeaderStyleSheet(nullptr, true), QStringLiteral("players plain"));
    s.team_colors = false;
    EXPECT_EQ(tableHeaderStyleSheet(&team, false), QStringLiteral("plain"));
    EXPECT_EQ(tableHeaderStyleSheet(&team, true), QStringLiteral("players plain"));
}

// A club whose text colour hardly differs from its primary colour still gets readable headers: white on dark,
// black on light; a text colour that stands out is kept.
TEST(TableHeaderStyle, AHeadersTextStandsOutFromItsBackground)
{
    // Two pairs with clear contrast keep their text colour; the three close pairs, one of them
    // identical, switch to white or black by the background.
    const struct
    {
        QColor background;
        QColor text;
        QColor shown;
    } cases[] = {
        {QColor(0, 45, 98), QColor(255, 255, 255), QColor(255, 255, 255)},
        {QColor(250, 250, 250), QColor(20, 20, 20), QColor(20, 20, 20)},
        {QColor(20, 20, 20), QColor(30, 30, 40), QColor(Qt::white)},
        {QColor(255, 255, 255), QColor(240, 240, 200), QColor(Qt::black)},
        {QColor(0, 45, 98), QColor(0, 45, 98), QColor(Qt::white)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readableTextColour(c.background, c.text), c.shown) << qPrintable(c.background.name()) << " "
                                                                      << qPrintable(c.text.name());
    rkv_test::ScopedSettings scoped;
    scoped.settings.style_table_header_team_color = QStringLiteral("[BACKGROUND] [TEXT]");
    scoped.settings.team_colors = true;
    CTeam team;
    // Background and text are both white, so the replacement must reach the finished style sheet:
    // [TEXT] becomes #000000 instead of the club's own colour.
    team.primaryColour = QColor(255, 255, 255);
    team.secondaryColour = QColor(0, 0, 0);
    team.textColour = QColor(255, 255, 255);
    EXPECT_EQ(tableHeaderStyleSheet(&team, false), QStringLiteral("#ffffff #000000")) << "white on white reads blank";
}
