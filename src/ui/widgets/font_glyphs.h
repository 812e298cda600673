// Whether the program's font draws a text, for the core's rule of typed names (g_NameTextServices).
#pragma once

#include <QtCore/QString>

// True when the application's font, with the fallback fonts Qt draws with, has a glyph for every visible character
// of the text (blanks and format characters are not asked).
bool programFontDrawsText(const QString& text);
// Fills g_NameTextServices with it; the window does so once its font is set.
void installFontGlyphCheck();
