// Pictures of the current skin's "images" and "icons" folders.
#include "ui/skin_images.h"

#include "foundation/skin_paths.h"

#include <QtCore/QString>
#include <QtGui/QPixmapCache>

namespace {

// Long lists show hundreds of stars: each picture is read from the skin once.
QPixmap skinPicture(const QString& path)
{
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        picture = QPixmap(path);
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

}  // namespace

QPixmap skinImage(const QString& fileName)
{
    return skinPicture(skinPath() + QStringLiteral("images/") + fileName);
}

QPixmap skinIcon(const QString& fileName)
{
    return skinPicture(skinPath() + QStringLiteral("icons/") + fileName);
}
