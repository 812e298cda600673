// The player menu's icons of the built default skin: every one loads, and the menu shows them beside its entries;
// the live game's active-zone mask is there too.
#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/test_environment.h"
#include "support/widgets/connection_guard.h"
#include "ui/skin_images.h"
#include "ui/widgets/player_context_menu.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

// The program folders' data folder pointed at the data folder the build lays out beside the program.
class BuiltSkin
{
public:
    // The copy taken here holds the whole list, its length included, so the destructor can undo
    // both the new entry and any entries appended below.
    BuiltSkin() : m_previous(g_FolderList)
    {
        // An entry can be assigned only if the list is longer than its index, hence `<=`: for an
        // index of 3 the loop runs until there are four entries. A list that is long enough
        // already stays as it is.
        while (g_FolderList.size() <= DUDA_APP_DATA)
            g_FolderList.append(QString());
        g_FolderList[DUDA_APP_DATA] = QDir(rkv_test::ProgramEnvironment::builtProgramFolder()).filePath(QStringLiteral("data"));
        // The pixmap cache is shared by the whole process, so a picture cached under the previous
        // folder could otherwise stand in for one of the built skin.
        QPixmapCache::clear();
    }
    ~BuiltSkin()
    {
        // The folders go back first and the cache is emptied after them, so a later test neither
        // looks in the built folder nor gets pixmaps kept from it.
        g_FolderList = m_previous;
        QPixmapCache::clear();
    }

private:
    QStringList m_previous;
};

TEST(PlayerMenuIcons, EveryIconOfTheBuiltSkinLoads)
{
    BuiltSkin skin;
    struct Case
    {
        const char* name;
        // A function pointer, not a finished pixmap: the icon is made inside the loop, where the
        // skin is in place and the failure message can name it.
        QPixmap (*icon)();
    };
    const Case cases[] = {
        {"addToShortlist", addToShortlistIcon},
        {"removeFromShortlist", removeFromShortlistIcon},
        {"removeOffer", removeOfferIcon},
        {"toInjuryList", toInjuryListIcon},
        {"toActiveRoster", toActiveRosterIcon},
        {"toReserveList", toReserveListIcon},
        {"claimPlayer", claimPlayerIcon},
        {"withdrawClaim", withdrawClaimIcon},
        {"assignScout", assignScoutIcon},
        {"changeTeamRole", changeTeamRoleIcon},
        {"changePosition", changePositionIcon},
        {"renewContract", renewContractIcon},
        {"tradeOffer", tradeOfferIcon},
        {"moveToMajor", moveToMajorIcon},
        {"toFarmTeam", toFarmTeamIcon},
        {"buyoutRights", buyoutRightsIcon},
        {"removeFromTradeBlock", removeFromTradeBlockIcon},
        {"placeOnTradeBlock", placeOnTradeBlockIcon},
        {"lapsePlayerRights", lapsePlayerRightsIcon},
        {"scratchPlayer", scratchPlayerIcon},
        {"changeJerseyNumber", changeJerseyNumberIcon},
        {"dressed", dressedIcon},
    };
    for (const Case& c : cases) {
        const QPixmap pixmap = c.icon();
        // A null pixmap has width 0 and fails both checks. They are EXPECTs, so one run reports
        // all the icons that fail.
        EXPECT_FALSE(pixmap.isNull()) << c.name;
        EXPECT_GE(pixmap.width(), 16) << c.name;
    }
    EXPECT_FALSE(starIcon(true).isNull());
    EXPECT_FALSE(starIcon(false).isNull());
    EXPECT_NE(starIcon(true).toImage(), starIcon(false).toImage());

    // The active zone: black where the zone is clear, something else where the team's colour shows.
    const QImage zone(QDir(g_FolderList[DUDA_APP_DATA]).filePath(QStringLiteral("skins/default/game/active_zone.png")));
    // The pixel reads below need a loaded image, so a null one ends the test here.
    ASSERT_FALSE(zone.isNull());
    // QColor built from a pixel value ignores alpha, so only red, green and blue are compared in
    // this file.
    EXPECT_EQ(QColor(zone.pixel(0, 0)).name(), QStringLiteral("#000000"));
    EXPECT_NE(QColor(zone.pixel(zone.width() / 2, zone.height() / 2)).name(), QStringLiteral("#000000"));

    // As the game field takes it: clear around, the team's colour (or grey) inside.
    CTeam team;
    team.primaryColour = QColor(QStringLiteral("#C83A3A"));
    struct ZoneCase
    {
        const CTeam* team;
        const char* colour;
    };
    // The expected names are in lower case because QColor::name() writes them so, though the
    // team's colour was given as #C83A3A. The null team covers the grey case.
    for (const ZoneCase& c : {ZoneCase{&team, "#c83a3a"}, ZoneCase{nullptr, "#a3a3a3"}}) {
        const QImage image = activeZoneImage(c.team);
        // The same positions are read in both images, which makes sense only while the sizes
        // match.
        ASSERT_EQ(image.size(), zone.size());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(QColor(image.pixel(zone.width() / 2, zone.height() / 2)).name(), QLatin1String(c.colour));
        EXPECT_EQ(qAlpha(image.pixel(zone.width() / 2, zone.height() / 2)), 255);
    }
}

TEST(PlayerMenuIcons, TheMenuShowsItsIconsBesideTheEntries)
{
    BuiltSkin skin;
    rkv_test::ConnectionGuard guard;
    rkv_test::FixtureWorld world(4);
    world.generateRosters();
    auto* manager = new CPersonal;
    manager->teamId = world.teams.at(0)->id;
    manager->job = 0;
    // The manager is appended before the index is taken, so size() - 1 is his own place. He runs
    // the first club, while the player selected below belongs to the second.
    g_PersonalList.append(manager);
    g_CurrentManagerIndex = g_PersonalList.size() - 1;
    PlayerContextMenu menu(nullptr);
    g_SelectedPlayerId = world.rosterOf(world.teams.at(1)).first()->id;
    ASSERT_TRUE(menu.rebuild());
    int withIcon = 0;
    // The texts are matched exactly. One of the three entries may be absent, but each one found
    // must carry an icon.
    for (const char* text : {"Add To Shortlist", "Claim Player", "Trade Offer"})
        for (QAction* action : menu.actions())
            if (action->text() == QLatin1String(text)) {
                EXPECT_FALSE(action->icon().isNull()) << text;
                ++withIcon;
            }
    EXPECT_GE(withIcon, 2);
    // The pointer leaves the global list before the object is deleted, so the list never holds a
    // dangling entry.
    g_PersonalList.removeAll(manager);
    delete manager;
    g_CurrentManagerIndex = -1;
    g_SelectedPlayerId = -1;
}

}  // namespace
