// Column title tool tips: exact matching of titles (blanks and letter case count) and the texts of a few columns.
#include "foundation/column_tooltips.h"

#include <gtest/gtest.h>

TEST(ColumnToolTips, TitlesMatchExactlyWithBlanksAndLetterCase)
{
    struct Case
    {
        const char* title;
        const char* text;
    };
    // A blank at the end makes another title: "SOG" means shots on goal and "SOG " shootout goals,
    // and "S/G" and "S/G " differ in the same way. Trimming or folding the titles before the
    // lookup would merge such pairs and show the wrong text.
    const Case cases[] = {
        {"POS", "Position"},
        {"ST.", "Status"},
        {"CTR", "Counter (Days remaining on injured list)"},
        {"DRE", "Dressed: Whether the player is in the lineup for the team's next game."},
        {"SOG", "Shots on Goal"},
        {"SOG ", "Shootout Goals"},
        {"S/G", "Shots / Games Played"},
        {"S/G ", "Shifts per Game"},
        {"AGE", "Age"},
        {"PEN", "Penalties"},
        {"PEN/G", "Minor Penalties per Game"},
        {"SB/G", "Shots Blocked / Games Played"},
        {"EV", "Time On Ice Even Strength"},
        {"TOIES", "Time On Ice Even Strength"},
        {"HITS", "Hits"},
        {"Hits", "Hits"},
        {"HT", "Hits"},
        {"Phyiscal", "Physical Development"},
        {"Lvl", "Scouting Level: e = not scouted, a = accurately scouted"},
        {"CAP HIT", "The amount the player's contract counts against the league's salary cap."},
        {"GR", "Game Rating: A numerical indicator on a scale of 1-100 that measures how effectively the player is "
               "performing his assigned role. <br>"},
        // Unknown titles, other letter case and the empty title give no tool tip.
        {"pos", ""},
        {"Pos", ""},
        {"POS ", ""},
        {"Physical", ""},
        {"XYZ", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(columnHeaderToolTip(QString::fromUtf8(c.title)), QString::fromUtf8(c.text)) << '"' << c.title << '"';
}

TEST(ColumnToolTips, NameGivesTheLegendOfTheNameMarks)
{
    const QString legend = columnHeaderToolTip(QStringLiteral("NAME"));
    // Just the start and the end of the legend are fixed here, so lines between them can change
    // without touching this test. The <br> tags are part of the text.
    EXPECT_TRUE(legend.startsWith(QStringLiteral("(C) Team Captain <br>(A) Alternate Captain <br>"))) << legend.toStdString();
    EXPECT_TRUE(legend.endsWith(QStringLiteral("(OA) Overage player <br>(*) Rookie"))) << legend.toStdString();
    // With a blank on both sides this is a title of its own, with a longer text than the plain
    // "AGE", which gives just "Age".
    EXPECT_EQ(columnHeaderToolTip(QStringLiteral(" AGE ")),
              QStringLiteral("The player's age in years during that season, calculated on December 31 of the year the "
                             "season begins in.<br>"));
}

TEST(ColumnToolTips, EveryTitleOfTheInfoViewsHasATip)
{
    // An unknown title gives an empty text rather than an error, so a title that is respelled in a
    // view would silently lose its tip. The list has to hold each title exactly as shown, full
    // stops included, as in "ST." and "FIT.".
    for (const char* title : {"DRE", "CTR", "POS", "NAME", "ST.", "NAT", "HAP", "AGE", "FIT.", "NR", "SALARY",
                              "CAP HIT", "LENGTH", "CON.", "WAIV", "GR", "ABILITY", "POTENTIAL", "Lvl"})
        EXPECT_FALSE(columnHeaderToolTip(QLatin1String(title)).isEmpty()) << title;
}
