// The default portraits: a player or staff member without a picture shows the helper's portrait of his kind, and
// the portraits come from the open game's picture folders, then the user's data, then the default data.
#include "database/database.h"
#include "database/load_completion.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "support/open_world_hooks.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "support/test_pictures.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

using rkv_test::colourOf;

const QColor kSkaterColour(20, 60, 200);
const QColor kGoalieColour(200, 30, 30);
const QColor kStaffColour(30, 160, 60);

// A helper object of its own for the test, the open game's hooks installed and private program folders.
class DefaultPortraits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousHelper = g_CHelper;
        g_CHelper = &helper;
    }
    void TearDown() override { g_CHelper = m_previousHelper; }

    void giveHelperPictures()
    {
        helper.defaultSkaterPicture = rkv_test::solid(kSkaterColour, 8);
        helper.defaultGoaliePicture = rkv_test::solid(kGoalieColour, 8);
        helper.defaultPersonnelPicture = rkv_test::solid(kStaffColour, 8);
    }
    static QString makeFolder(const QString& path)
    {
        QDir().mkpath(path);
        return path;
    }
    QString userMisc() const { return makeFolder(folders.folder(DUDA_USER_DATA) + QStringLiteral("/misc")); }
    QString shippedMisc() const { return makeFolder(folders.folder(DUDA_APP) + QStringLiteral("/default_data/misc")); }

    rkv_test::ScopedProgramFolders folders;
    rkv_test::ScopedOpenWorldHooks hooks;
    CHelper helper;

private:
    CHelper* m_previousHelper = nullptr;
};

TEST_F(DefaultPortraits, APlayerWithoutAPictureShowsTheDefaultPortraitOfHisPosition)
{
    giveHelperPictures();
    CPlayer player;
    player.Position = POSITION_GOALIE;
    EXPECT_EQ(colourOf(player.GetPortrait()), kGoalieColour);
    for (const int position : {POSITION_LEFT_DEFENCE, POSITION_RIGHT_DEFENCE, POSITION_LEFT_WING, POSITION_CENTRE,
                               POSITION_RIGHT_WING}) {
        player.Position = position;
        EXPECT_EQ(colourOf(player.GetPortrait()), kSkaterColour) << position;
    }
}

TEST_F(DefaultPortraits, AStaffMemberWithoutAPhotoShowsTheDefaultStaffPortrait)
{
    giveHelperPictures();
    CPersonal staff;
    EXPECT_EQ(colourOf(staff.GetPhotoPixmap()), kStaffColour);
}

TEST_F(DefaultPortraits, WithoutLoadedPortraitsOrWithoutTheHelperThePicturesStayEmpty)
{
    CPlayer player;
    player.Position = POSITION_GOALIE;
    CPersonal staff;
    EXPECT_TRUE(player.GetPortrait().isNull());
    EXPECT_TRUE(staff.GetPhotoPixmap().isNull());
    giveHelperPictures();
    g_CHelper = nullptr;
    EXPECT_TRUE(player.GetPortrait().isNull());
    EXPECT_TRUE(staff.GetPhotoPixmap().isNull());
}

// The user's copy wins; one missing or unreadable there is read from the default data; one found nowhere is empty.
TEST_F(DefaultPortraits, TheProgramsPortraitsComeFromTheUserDataThenTheDefaultData)
{
    const QDir user(userMisc());
    const QDir shipped(shippedMisc());
    ASSERT_TRUE(rkv_test::writePng(&user, QStringLiteral("default_player_skater.png"), QColor(1, 2, 3)));
    ASSERT_TRUE(rkv_test::writeTestFile(user.filePath(QStringLiteral("default_player_goalie.png")), "not a picture"));
    ASSERT_TRUE(rkv_test::writePng(&shipped, QStringLiteral("default_player_skater.png"), QColor(4, 5, 6)));
    ASSERT_TRUE(rkv_test::writePng(&shipped, QStringLiteral("default_player_goalie.png"), QColor(7, 8, 9)));
    ASSERT_FALSE(defaultDataFolder().isEmpty());

    helper.LoadDefaultPictures();
    EXPECT_EQ(colourOf(helper.defaultSkaterPicture), QColor(1, 2, 3));
    EXPECT_EQ(colourOf(helper.defaultGoaliePicture), QColor(7, 8, 9));
    EXPECT_TRUE(helper.defaultPersonnelPicture.isNull());
    EXPECT_EQ(CHelper::DefaultPictureFolders(), QStringList({user.path(), shipped.path()}));
}

// A saved game's own portrait stands in for the program's while it is open; the next game without one shows the
// program's again.
TEST_F(DefaultPortraits, AGamesOwnPortraitStandsForThatGameOnly)
{
    const QDir shipped(shippedMisc());
    for (const char* name : {"default_player_skater.png", "default_player_goalie.png", "default_personnel.png"})
        ASSERT_TRUE(rkv_test::writePng(&shipped, QLatin1String(name), QColor(90, 90, 90)));
    const QDir players(makeFolder(folders.root() + QStringLiteral("/own/player_pics")));
    const QDir personnel(makeFolder(folders.root() + QStringLiteral("/own/personnel_pics")));
    ASSERT_TRUE(rkv_test::writePng(&players, QStringLiteral("default_player_goalie.png"), kGoalieColour));
    ASSERT_TRUE(rkv_test::writePng(&personnel, QStringLiteral("default_personnel.png"), kStaffColour));
    {
        DATABASE own(QStringLiteral("Own.lg"));
        own.m_pPlayerPicsDir = new QDir(players);
        own.m_pPersonnelPicsDir = new QDir(personnel);
        loadDefaultPictures(own);
    }
    EXPECT_EQ(colourOf(helper.defaultGoaliePicture), kGoalieColour);
    EXPECT_EQ(colourOf(helper.defaultPersonnelPicture), kStaffColour);
    EXPECT_EQ(colourOf(helper.defaultSkaterPicture), QColor(90, 90, 90));

    const QDir empty(makeFolder(folders.root() + QStringLiteral("/plain/player_pics")));
    {
        DATABASE plain(QStringLiteral("Plain.lg"));
        plain.m_pPlayerPicsDir = new QDir(empty);
        loadDefaultPictures(plain);
    }
    for (const QImage* picture :
         {&helper.defaultSkaterPicture, &helper.defaultGoaliePicture, &helper.defaultPersonnelPicture})
        EXPECT_EQ(colourOf(*picture), QColor(90, 90, 90));

    // A game closed leaves the program's portraits for a game made next without a load (a custom or historical one).
    DATABASE own(QStringLiteral("Own.lg"));
    own.m_pPlayerPicsDir = new QDir(players);
    own.m_pPersonnelPicsDir = new QDir(personnel);
    loadDefaultPictures(own);
    ASSERT_EQ(colourOf(helper.defaultPersonnelPicture), kStaffColour);
    own.CloseGame(false);
    for (const QImage* picture :
         {&helper.defaultSkaterPicture, &helper.defaultGoaliePicture, &helper.defaultPersonnelPicture})
        EXPECT_EQ(colourOf(*picture), QColor(90, 90, 90));
}

}  // namespace
