// An image rendered through a graphics effect (a colorize or shadow effect applied to a picture, not a widget).
#pragma once

#include <QtGui/QImage>

class QGraphicsEffect;

// A new image of the same size (32-bit ARGB, transparent where the effect leaves nothing) showing `image` under
// `effect`; the effect is deleted before the function returns. A null image gives a null image; without an effect
// the image itself comes back.
QImage applyGraphicsEffect(const QImage& image, QGraphicsEffect* effect);
