// The skin's style sheet and its sub-button style templates.
#pragma once

#include <QtCore/QString>

// The font every style names.
extern const char* const kSkinFontName;  // "Roboto"

// Replaces "[%SKINPATH]" by the skin folder and "[%FONTNAME]" by the font name, ignoring letter case.
QString fillSkinPlaceholders(QString text, const QString& skinFolder);

// Reads "default.qss" of the skin folder (Latin-1, cut at the first zero byte) with its placeholders filled. When
// the file is missing, cannot be read or is damaged (isWholeStyleSheet), the style sheet built into the program
// is used instead, with a trace line and a program-data notice for the user.
QString loadStyleSheet(const QString& skinFolder);

// Whether a style sheet's bytes are whole: at least one rule, every brace paired outside comments and quoted
// texts, every comment and quoted text closed.
bool isWholeStyleSheet(const QByteArray& bytes);
// The style sheet the program ships, as built into it (its placeholders not filled).
QString shippedStyleSheetText();

// Reads "sub_buttons.txt" of the skin folder into the settings' eighteen style templates and fills the skin
// placeholders of the first fourteen. False, changing nothing, when the file is missing or unreadable.
bool readSubButtonFile(const QString& skinFolder);
