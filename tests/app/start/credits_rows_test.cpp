// The credits' columns: how many rows each makes, the heading beside each section's first name only, and the notices.
#include "app/start/credits_rows.h"

#include <gtest/gtest.h>

// Checks how credit sections are flattened into display rows and what the notice lines hold. The
// first two tests pass sections through creditRows, one with the program's own two lists and fixed
// counts, the other with a small made-up list and a translation function. The last reads the
// notices alone, and no state passes between the tests.
TEST(CreditsRows, ColumnsHoldTheirSectionsNamesAndSpacers)
{
    struct Case
    {
        const QVector<CreditSection>& sections;
        QVector<int> names;
        // Needs as many entries as names, since both are read with the section's index.
        QVector<int> spacers;
        // Names plus spacers over the sections: 17 + 5 = 22 in the first case, 66 + 8 = 74 in the
        // second.
        int rows;
        bool colons;
    };
    const Case cases[] = {
        {teamCreditSections(), {2, 1, 7, 1, 4, 2}, {1, 1, 1, 1, 1, 0}, 22, false},
        {researchCreditSections(), {21, 1, 1, 8, 32, 3}, {2, 1, 1, 1, 1, 2}, 74, true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.sections.size(), c.names.size());
        for (int i = 0; i < c.sections.size(); ++i) {
            const CreditSection& s = c.sections.at(i);
            EXPECT_EQ(s.names.size(), c.names.at(i)) << s.heading;
            EXPECT_EQ(s.spacerRows, c.spacers.at(i)) << s.heading;
            EXPECT_EQ(QString::fromUtf8(s.heading).endsWith(QLatin1Char(':')), c.colons) << s.heading;
            for (const QString& name : s.names)
                EXPECT_FALSE(name.trimmed().isEmpty()) << s.heading;
        }
        const QVector<CreditRow> rows = creditRows(c.sections);
        // A wrong count ends the test here, because the walk below indexes rows without a bound of
        // its own.
        ASSERT_EQ(rows.size(), c.rows);
        // Walking the rows section by section: the heading on the first name's row, then names with empty
        // headings, then fully empty spacer rows.
        int at = 0;
        for (const CreditSection& s : c.sections) {
            for (int n = 0; n < s.names.size(); ++n, ++at) {
                EXPECT_EQ(rows.at(at).heading, n == 0 ? QString::fromUtf8(s.heading) : QString()) << at;
                EXPECT_EQ(rows.at(at).name, s.names.at(n)) << at;
            }
            for (int k = 0; k < s.spacerRows; ++k, ++at)
                EXPECT_TRUE(rows.at(at).heading.isEmpty() && rows.at(at).name.isEmpty()) << at;
        }
        EXPECT_EQ(at, c.rows);
    }
}

TEST(CreditsRows, HeadingsGoThroughTheTranslationAndAnEmptySectionKeepsItsHeading)
{
    const QVector<CreditSection> sections = {{"First", {"A", "B"}, 1}, {"Empty", {}, 0}};
    const QVector<CreditRow> rows =
        creditRows(sections, [](const char* text) { return QStringLiteral("<%1>").arg(QLatin1String(text)); });
    // First gives two name rows and a spacer, Empty one row for its heading alone: 2 + 1 + 1 = 4.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.at(0).heading, QStringLiteral("<First>"));
    // Plain empty: a missing heading sent through the function would come back as a bare pair of
    // brackets.
    EXPECT_EQ(rows.at(1).heading, QString());
    EXPECT_EQ(rows.at(3).heading, QStringLiteral("<Empty>"));
    EXPECT_EQ(rows.at(3).name, QString());
}

TEST(CreditsRows, TwoNoticeLinesTheSecondWithTheWebAddress)
{
    const QStringList lines = creditNoticeLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).contains(QLatin1String("fictional")));
    EXPECT_TRUE(lines.at(1).contains(QLatin1String("https://")));
}
