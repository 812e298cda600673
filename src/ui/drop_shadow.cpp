// The shadows that dialogs and panels put under themselves.
#include "ui/drop_shadow.h"

#include <QtWidgets/QGraphicsDropShadowEffect>

// Builds parentless shadow effects, a new one at each call, because a widget deletes the effect
// set on it and two widgets cannot share one.
QGraphicsDropShadowEffect* makeDropShadow()
{
    auto* effect = new QGraphicsDropShadowEffect;
    effect->setColor(QColor(49, 49, 49, 255));
    effect->setBlurRadius(30);
    effect->setOffset(2, 2);
    return effect;
}

QGraphicsDropShadowEffect* makeSmallDropShadow()
{
    auto* effect = new QGraphicsDropShadowEffect;
    effect->setColor(QColor(0, 0, 0, 76));
    effect->setOffset(1, 2);
    return effect;
}
