// Small one-colour pictures written into temporary game folders, so a loaded picture tells which file it came from.
#pragma once

#include "foundation/chelper.h"

#include <QtCore/QDir>
#include <QtGui/QColor>
#include <QtGui/QImage>

namespace rkv_test {

inline QImage solid(const QColor& colour, int size = 4)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

inline QColor colourOf(const QImage& image)
{
    return image.isNull() ? QColor() : QColor(image.pixel(0, 0));
}

inline bool writePng(const QDir* folder, const QString& name, const QColor& colour)
{
    return solid(colour).save(folder->filePath(name), "PNG");
}

// Whether the picture is one of the program's default portraits (the helper's silhouettes), not a person's own.
inline bool isDefaultPortrait(const QImage& picture)
{
    if (!g_CHelper || picture.isNull())
        return false;
    const QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    for (const QImage* fallback : {&g_CHelper->defaultSkaterPicture, &g_CHelper->defaultGoaliePicture,
                                   &g_CHelper->defaultPersonnelPicture})
        if (!fallback->isNull() && fallback->convertToFormat(QImage::Format_ARGB32) == shown)
            return true;
    return false;
}

}  // namespace rkv_test
