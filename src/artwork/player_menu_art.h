// The player menu's icons of the default skin and the live game's active-zone mask.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The files of the player menu's icons in the skin's "icons/player_menu" folder, in the order they are drawn.
QStringList playerMenuIconFiles();

// Draws the icons (twenty files: the active roster's and the major team's entries share one) into "<skin>/icons/player_menu" and the mask "<skin>/game/active_zone.png" (black where the
// zone is clear, white where the team's colour shows). False when a file cannot be written.
bool drawPlayerMenuArt(const QString& skinFolder);
