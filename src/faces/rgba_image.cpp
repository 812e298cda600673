// RgbaImage conversions.
#include "faces/rgba_image.h"

#include <QtGui/QImage>

#include <cstring>

// Pictures cross between Qt and RgbaImage one row at a time, because RgbaImage packs its rows
// tightly while a QImage may have a longer stride.
void RgbaImage::resize(int w, int h)
{
    // Negative sizes become 0 before the casts, which would otherwise turn them into huge unsigned
    // counts.
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
    pixels.assign(size_t(width) * size_t(height) * 4, 0);
}

RgbaImage toRgbaImage(const QImage& image)
{
    RgbaImage out;
    if (image.isNull())
        return out;
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    out.resize(rgba.width(), rgba.height());
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.at(0, y), rgba.constScanLine(y), size_t(out.width) * 4);
    return out;
}

QImage toQImage(const RgbaImage& image)
{
    // A buffer shorter than its stated size would be read past its end; 2 by 3 pixels need 24
    // bytes.
    if (image.isEmpty() || image.pixels.size() < size_t(image.width) * size_t(image.height) * 4)
        return QImage();
    QImage out(image.width, image.height, QImage::Format_RGBA8888);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(out.scanLine(y), image.at(0, y), size_t(image.width) * 4);
    return out;
}
