// Pictures of the current skin, read once each: its "images" folder (the profile's rating bars and heat map) and
// its "icons" folder (stars, rating circles, the scouting icons).
#pragma once

#include <QtGui/QPixmap>

class QString;

// An empty picture when the file is missing or unreadable.
QPixmap skinImage(const QString& fileName);
QPixmap skinIcon(const QString& fileName);
