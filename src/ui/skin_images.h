// Pictures of the current skin, read once each: its "images" folder (the profile's rating bars and heat map) and
// its "icons" folder (stars, rating circles, the scouting icons, the player menu's icons).
#pragma once

#include <QtGui/QImage>
#include <QtGui/QPixmap>

class CTeam;

class QString;

// An empty picture when the file is missing or unreadable.
QPixmap skinImage(const QString& fileName);
QPixmap skinIcon(const QString& fileName);

// The player menu's icons, from the skin's "icons/player_menu" folder.
QPixmap addToShortlistIcon();
QPixmap removeFromShortlistIcon();
QPixmap removeOfferIcon();
QPixmap toInjuryListIcon();
QPixmap toActiveRosterIcon();
QPixmap toReserveListIcon();
QPixmap claimPlayerIcon();
QPixmap withdrawClaimIcon();
QPixmap assignScoutIcon();
QPixmap changeTeamRoleIcon();
QPixmap changePositionIcon();
QPixmap renewContractIcon();
QPixmap tradeOfferIcon();
QPixmap moveToMajorIcon();
QPixmap toFarmTeamIcon();
QPixmap buyoutRightsIcon();
QPixmap removeFromTradeBlockIcon();
QPixmap placeOnTradeBlockIcon();
QPixmap lapsePlayerRightsIcon();
QPixmap scratchPlayerIcon();
QPixmap changeJerseyNumberIcon();
// The dressed mark ("icon_dressed.png"), and the captain's gold or an assistant's silver star.
QPixmap dressedIcon();
QPixmap starIcon(bool gold);
// The zone the puck is in, for the game field: the default skin's "game/active_zone.png" with its black pixels
// made transparent and every other pixel in the team's primary colour (grey "#A3A3A3" without a team); an empty
// image when the file cannot be read.
QImage activeZoneImage(const CTeam* team);
