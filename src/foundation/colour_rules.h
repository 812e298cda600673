// The colours that rate a value on the screens, a colour as a style sheet's rgba() text, and readable text and
// fills on the skin's dark strips.
#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>

// A reputation (0-100) from deep red through black to green: up to 10, 30, 50, 65, 80, 90, 98 and above.
QColor reputationColor(int reputation);
// The same eight colours for a 0-20 rating: up to 4, 6, 8, 10, 12, 14, 16 and above.
QColor ratingColor(int rating);
// The colour name of an attribute (1-20) in HTML text: red below 5, orange to 8, none (the text's own colour)
// to 11, blue to 15, green from 16.
QString ratingColorName(int rating);
// "rgba(r,g,b,a)" with the components 0-255.
QString rgbaText(const QColor& colour);

// The contrast of two colours as the ratio of their relative luminances (1 alike, 21 black on white).
double contrastRatio(const QColor& a, const QColor& b);
// The text colour for a background: the preferred one where it reads (a ratio of 3 or more, enough for the
// strips' bold captions), else white or black, whichever reads better.
QColor readableTextOn(const QColor& background, const QColor& preferred);
// A team colour as the fill of a marked tab on the skin's near-black strips: the colour itself, or, where it is
// near-black too, the same hue lifted to a mid brightness, so that the marked tab stands out from the others.
QColor tabFillOnDarkStrip(const QColor& colour);
