// The top bar's pictures, drawn into the skin folder by the skin generator.
#pragma once

#include <QtCore/QString>

// Writes the top bar's pictures into "upper_area" of the skin folder; false when one cannot be written.
bool drawTopBarArt(const QString& skinFolder);
