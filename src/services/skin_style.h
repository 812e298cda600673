// The skin's style sheet and its sub-button style templates.
#pragma once

#include <QtCore/QString>

// The font every style names.
extern const char* const kSkinFontName;  // "Roboto"

// Replaces "[%SKINPATH]" by the skin folder and "[%FONTNAME]" by the font name, ignoring letter case.
QString fillSkinPlaceholders(QString text, const QString& skinFolder);

// Reads "default.qss" of the skin folder (Latin-1, cut at the first zero byte) with its placeholders filled.
// Empty, with a trace line, when the file is missing or cannot be read.
QString loadStyleSheet(const QString& skinFolder);

// Reads "sub_buttons.txt" of the skin folder into the settings' eighteen style templates and fills the skin
// placeholders of the first fourteen. False, changing nothing, when the file is missing or unreadable.
bool readSubButtonFile(const QString& skinFolder);
