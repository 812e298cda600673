// RgbaImage, the face code's picture record, and its conversions from and to QImage.
#pragma once

#include <cstdint>
#include <vector>

class QImage;

// width × height pixels, four bytes each (red, green, blue, alpha), row after row from the top.
struct RgbaImage
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    void resize(int w, int h);
    uint8_t* at(int x, int y) { return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
    const uint8_t* at(int x, int y) const { return pixels.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
};

RgbaImage toRgbaImage(const QImage& image);
QImage toQImage(const RgbaImage& image);
