// The world's pictures drawn by our own generator: logo templates, nation flags and the open world's graphics.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class CTeam;

// Every picture here is deterministic: the same input gives the same bytes (no time stamps, any variation
// seeded from names rather than from the program-wide generator, unless the game's own routine draws from it).
namespace world_pictures {

// Writes the 100 pairs of two-layer emblem templates ("logo_0001_A.png", "logo_0001_B.png", ...) the random
// logo routine tints with a club's colours into the folder (created when missing).
bool writeLogoTemplates(const QString& folder, QString* error);

// Rasterises every "<abbreviation>.svg" of the source folder into "<abbreviation>.png" in the out folder.
// A missing folder or a picture that cannot be read stops the run with an error naming the file.
bool writeNationFlags(const QString& svgFolder, const QString& outFolder, QString* error);

// The default portraits, under the names the program loads them by from the user data's "misc" folder.
constexpr const char* kDefaultSkaterPortrait = "default_player_skater.png";
constexpr const char* kDefaultGoaliePortrait = "default_player_goalie.png";
constexpr const char* kDefaultStaffPortrait = "default_personnel.png";
// Writes the three default portraits into the folder (created when missing).
bool writeDefaultPortraits(const QString& folder, QString* error);

// Writes the open world's pictures (the DATABASE globals) under the graphics folder: league and club logos,
// uniforms (jerseys, jackets, caps, helmets), trophies and awards, each in its own sub folder.
bool writeWorldGraphics(const QString& graphicsFolder, QString* error);
// The same with only the clubs named (in their order) among the clubs: the national and All-Star teams as above.
bool writeWorldGraphics(const QString& graphicsFolder, QString* error, const QList<CTeam*>& clubs);

}  // namespace world_pictures
