// Small one-colour pictures written into temporary game folders, so a loaded picture tells which file it came from.
#pragma once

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

}  // namespace rkv_test
