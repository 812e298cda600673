// The shadows that dialogs and panels put under themselves.
#pragma once

class QGraphicsDropShadowEffect;

// Grey (49, 49, 49), blur 30, offset (2, 2); the widget given it takes ownership.
QGraphicsDropShadowEffect* makeDropShadow();
// Black at alpha 76, offset (1, 2), default blur.
QGraphicsDropShadowEffect* makeSmallDropShadow();
