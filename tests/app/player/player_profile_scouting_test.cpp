// The profile's scouting report page without widgets: the texts of a club's report, of a central-scouting report
// and of no report.
#include "app/player/player_profile_scouting.h"
#include "foundation/date_text.h"
#include "world/personal.h"
#include "world/teams/scout_report.h"

#include <gtest/gtest.h>

namespace {

// The index of each kind is its slot in `report.texts`: 0 holds the strengths and 5 the role,
// which the page calls the recommendation. The tag in front makes every text unique, so a swapped
// slot shows up. The scout is left for the caller to set.
ScoutReport reportWithTexts(const QString& tag)
{
    ScoutReport report;
    const char* kinds[6] = {"strengths", "weaknesses", "personality", "ability", "potential", "role"};
    for (int i = 0; i < 6; ++i)
        report.texts[i] = tag + " " + kinds[i];
    report.updateDate = QDate(2020, 11, 3);
    return report;
}

TEST(ProfileScoutingTexts, EachBoxReadsItsTextOfTheReportShown)
{
    CPersonal clubScout;
    clubScout.teamId = 2;
    CPersonal centralScout;
    // A scout with team -1 is reported as "Central Scouting", while a scout with a club is
    // reported by his full name.
    centralScout.teamId = -1;
    // The expected date comes from the same formatter, so these cases check the sentence around
    // the date and not its format.
    const QString date = dateText(QDate(2020, 11, 3), false);

    struct Case
    {
        const char* name;
        const char* tag;
        CPersonal* scout;
        QString info;
    };
    const Case cases[] = {
        {"club report", "club", &clubScout, "This report was last updated on " + date + " by " + clubScout.GetFullName()},
        {"central report", "central", &centralScout, "This report was last updated on " + date + " by Central Scouting"},
        {"report without scout", "plain", nullptr, "This report was last updated on " + date},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoutReport report = reportWithTexts(c.tag);
        // The null scout of the last case drops the whole " by ..." part, but the date stays.
        report.scout = c.scout;
        const ScoutingReportTexts texts = scoutingReportTexts(&report);
        const QString tag = QLatin1String(c.tag);
        EXPECT_EQ(texts.strengths, tag + " strengths");
        EXPECT_EQ(texts.weaknesses, tag + " weaknesses");
        EXPECT_EQ(texts.personality, tag + " personality");
        EXPECT_EQ(texts.ability, tag + " ability");
        EXPECT_EQ(texts.potential, tag + " potential");
        EXPECT_EQ(texts.recommendation, tag + " role");
        EXPECT_EQ(texts.reportInfo, c.info);
    }
}

TEST(ProfileScoutingTexts, NoReportShowsNoInfoInEveryBox)
{
    // A null report is a valid argument and fills all seven texts, the info line included, with
    // the same placeholder.
    const ScoutingReportTexts texts = scoutingReportTexts(nullptr);
    for (const QString& text : {texts.personality, texts.strengths, texts.weaknesses, texts.ability, texts.potential,
                                texts.recommendation, texts.reportInfo})
        EXPECT_EQ(text, "No Info Available");
}

}  // namespace
