// The icon of an achievement in the achievements list: its family, its medal and the skin it comes from.
#include "foundation/globals.h"
#include "news/achievements.h"
#include "support/test_environment.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the state of an achievement and the icon file its style sheet should name.
struct IconCase {
    uint16_t kind;
    bool achieved;
    uint16_t level;
    const char* file;  // nullptr: no style sheet
};

class AchievementIconTest : public ::testing::TestWithParam<IconCase>
{
protected:
    // Built before each case and destroyed after it, so it is in place whenever the test asks for
    // the data folder.
    rkv_test::ScopedProgramFolders m_folders;
};

TEST_P(AchievementIconTest, FamilyAndMedalPickTheIconOfTheCurrentSkin)
{
    const IconCase c = GetParam();
    CAchievements achievement;
    achievement.kind = c.kind;
    achievement.achieved = c.achieved;
    achievement.level = c.level;
    const QString sheet = achievement.GetIconStyleSheet();
    if (!c.file) {
        EXPECT_TRUE(sheet.isEmpty()) << qPrintable(sheet);
        return;
    }
    // Both values go into one arg call, which fills the markers in a single pass, so a percent
    // sign in the folder path is not taken for a marker.
    const QString expected = QStringLiteral("QLabel { border-image: url(%1/skins/default/icons/%2)}")
                                 .arg(baseFolder(DUDA_APP_DATA), QLatin1String(c.file));
    EXPECT_EQ(sheet, expected);
}

// An achievement that is not achieved gets the "_n" icon whatever its level, even 7. An achieved
// one needs a level from 1 to 3, so 0 and 4 give no style sheet, and neither does kind 6.
INSTANTIATE_TEST_SUITE_P(Kinds, AchievementIconTest,
                         ::testing::Values(IconCase{0, true, 1, "awards_1.png"},
                                           IconCase{1, true, 2, "international_2.png"},
                                           IconCase{2, true, 3, "league_3.png"},
                                           IconCase{3, false, 2, "player_n.png"},
                                           IconCase{4, false, 7, "transaction_n.png"},
                                           // the historical challenges share the awards icons
                                           IconCase{5, true, 1, "awards_1.png"},
                                           IconCase{6, true, 1, nullptr},
                                           IconCase{0, true, 0, nullptr},
                                           IconCase{2, true, 4, nullptr}));

}  // namespace
