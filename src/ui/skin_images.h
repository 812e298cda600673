// Pictures of the current skin's "images" folder, read once each: the profile's rating bars and heat map.
#pragma once

#include <QtGui/QPixmap>

class QString;

// An empty picture when the file is missing or unreadable.
QPixmap skinImage(const QString& fileName);
