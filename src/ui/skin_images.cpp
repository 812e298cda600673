// Pictures of the current skin's "images" folder.
#include "ui/skin_images.h"

#include "foundation/skin_paths.h"

#include <QtCore/QString>
#include <QtGui/QPixmapCache>

QPixmap skinImage(const QString& fileName)
{
    const QString path = skinPath() + QStringLiteral("images/") + fileName;
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        picture = QPixmap(path);
        QPixmapCache::insert(path, picture);
    }
    return picture;
}
