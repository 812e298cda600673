// An image rendered through a graphics effect in a scene of its own.
#include "ui/effect_image.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsEffect>
#include <QtWidgets/QGraphicsPixmapItem>
#include <QtWidgets/QGraphicsScene>

QImage applyGraphicsEffect(const QImage& image, QGraphicsEffect* effect)
{
    if (image.isNull()) {
        delete effect;
        return QImage();
    }
    if (!effect)
        return image;
    QGraphicsScene scene;
    auto* item = new QGraphicsPixmapItem(QPixmap::fromImage(image));
    // The item owns the effect from here on; the scene deletes both when it goes.
    item->setGraphicsEffect(effect);
    scene.addItem(item);
    QImage result(image.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    const QRectF area(0, 0, image.width(), image.height());
    scene.render(&painter, area, area, Qt::KeepAspectRatio);
    return result;
}
