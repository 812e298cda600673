// Checks of texts the program reads or is given: whether a file's bytes are text, and whether a typed name shows
// as what it is.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// True when the bytes are UTF-8 text: well formed, and without nul or other control bytes than tab, line feed
// and carriage return. Random bytes in place of a text file fail it at once.
bool isPlainText(const QByteArray& bytes);

// What the core asks of the window about names (the font is the window's).
struct NameTextServices
{
    // True when the program's font, with the fallbacks the window draws with, has a glyph for every character of
    // the text. Empty without a window: every character then counts as drawn.
    bool (*fontDrawsText)(const QString& text) = nullptr;
};
extern NameTextServices g_NameTextServices;

// The one rule for a name a user types (a game's, a quick start's, a manager's or a person's): empty when the name
// shows as what it is, else the reason, which names what to change. Refused: a direction control (the
// right-to-left override U+202E and its kin U+202A-U+202D, U+2066-U+2069, U+200E, U+200F, U+061C), which makes
// the text after it show reversed or moved ("Lock1.lg" for "Lock\u202Egl.1"); a name of invisible characters
// alone (blanks, zero-width spaces and joiners, other format characters), which shows as nothing; and characters
// the program's font cannot draw, which show as boxes. `noun` names the name ("game name", "manager's first
// name"). An empty name is left to the caller's own rule.
QString nameDisplayProblem(const QString& name, const QString& noun);

// The rule for a person's three typed names, each trimmed: the first reason of nameDisplayProblem, for the "first
// name", "last name" or "nick name"; empty when all three show as typed.
QString personNamesProblem(const QString& firstName, const QString& lastName, const QString& nickName);
