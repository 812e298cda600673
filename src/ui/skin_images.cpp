// Pictures of the current skin's "images" and "icons" folders, the player menu's icons among them.
#include "ui/skin_images.h"

#include "foundation/skin_paths.h"
#include "world/teams/team.h"

#include <QtCore/QString>
#include <QtGui/QPixmapCache>

namespace {

// Long lists show hundreds of stars: each picture is read from the skin once.
QPixmap skinPicture(const QString& path)
{
    QPixmap picture;
    // The full path is the key, so the same file name in two skin folders gives two separate
    // entries. QPixmapCache is limited in size and may drop a picture, which is then read from
    // disk again. Like QPixmap itself, it belongs to the GUI thread.
    if (!QPixmapCache::find(path, &picture)) {
        picture = QPixmap(path);
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

}  // namespace

QPixmap skinImage(const QString& fileName)
{
    // The parts are joined without a separator, so skinPath() has to end with one.
    return skinPicture(skinPath() + QStringLiteral("images/") + fileName);
}

QPixmap skinIcon(const QString& fileName)
{
    return skinPicture(skinPath() + QStringLiteral("icons/") + fileName);
}

namespace {

QPixmap playerMenuIcon(const char* file)
{
    return skinIcon(QStringLiteral("player_menu/") + QLatin1String(file));
}

}  // namespace

QPixmap addToShortlistIcon()
{
    return playerMenuIcon("icon_add_to_shortlist.png");
}

QPixmap removeFromShortlistIcon()
{
    return playerMenuIcon("icon_remove_from_shortlist.png");
}

QPixmap removeOfferIcon()
{
    return playerMenuIcon("icon_remove_offer.png");
}

QPixmap toInjuryListIcon()
{
    return playerMenuIcon("icon_to_injury_list.png");
}

QPixmap toActiveRosterIcon()
{
    // The same file as in moveToMajorIcon(): both share one cached picture, and replacing the file
    // changes both icons.
    return playerMenuIcon("icon_to_major_team.png");
}

QPixmap toReserveListIcon()
{
    return playerMenuIcon("icon_to_reserve_list.png");
}

QPixmap claimPlayerIcon()
{
    return playerMenuIcon("icon_claim_player.png");
}

QPixmap withdrawClaimIcon()
{
    return playerMenuIcon("icon_withdraw_claim.png");
}

QPixmap assignScoutIcon()
{
    return playerMenuIcon("icon_assign_scout.png");
}

QPixmap changeTeamRoleIcon()
{
    return playerMenuIcon("icon_change_team_role.png");
}

QPixmap changePositionIcon()
{
    return playerMenuIcon("icon_change_position.png");
}

QPixmap renewContractIcon()
{
    return playerMenuIcon("icon_renew_contract.png");
}

QPixmap tradeOfferIcon()
{
    return playerMenuIcon("icon_trade_offer.png");
}

QPixmap moveToMajorIcon()
{
    return playerMenuIcon("icon_to_major_team.png");
}

QPixmap toFarmTeamIcon()
{
    return playerMenuIcon("icon_to_farm_team.png");
}

QPixmap buyoutRightsIcon()
{
    return playerMenuIcon("icon_buyout_rights.png");
}

QPixmap removeFromTradeBlockIcon()
{
    return playerMenuIcon("icon_remove_from_trade_block.png");
}

QPixmap placeOnTradeBlockIcon()
{
    return playerMenuIcon("icon_place_on_trade_block.png");
}

QPixmap lapsePlayerRightsIcon()
{
    return playerMenuIcon("icon_lapse_player_rights.png");
}

QPixmap scratchPlayerIcon()
{
    return playerMenuIcon("icon_scratch_player.png");
}

QPixmap changeJerseyNumberIcon()
{
    return playerMenuIcon("icon_change_jersey_no.png");
}

QPixmap dressedIcon()
{
    return skinIcon(QStringLiteral("icon_dressed") + QStringLiteral(".png"));
}

QPixmap starIcon(bool gold)
{
    return skinIcon(gold ? QStringLiteral("star_gold.png") : QStringLiteral("star_silver.png"));
}

QImage activeZoneImage(const CTeam* team)
{
    QImage source;
    // Read from the default skin and not cached, so each call loads and decodes the file again.
    if (!source.load(defaultSkinPath() + QStringLiteral("game/active_zone.png"), "PNG"))
        return QImage();
    // With 32 bits per pixel in ARGB order, each scan line can be read and written as an array of
    // QRgb.
    QImage zone = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb colour = (team ? team->GetPrimaryColor() : QColor(QStringLiteral("#A3A3A3"))).rgba();
    for (int y = 0; y < zone.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(zone.scanLine(y));
        // The mask drops the alpha, so only red, green and blue decide. 0xFF000000 gives 0 and
        // becomes transparent, while 0xFF010101 gives 0x010101 and takes the full team colour. The
        // pixel's own alpha is not kept, so soft edges in the picture come out hard.
        for (int x = 0; x < zone.width(); ++x)
            line[x] = (line[x] & 0x00FFFFFFu) == 0 ? qRgba(0, 0, 0, 0) : colour;
    }
    return zone;
}
