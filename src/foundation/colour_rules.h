// The colours that rate a value on the screens, and a colour as a style sheet's rgba() text.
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
