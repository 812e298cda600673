// The picture generator's shared helpers: the name-seeded generator, colours, the layer tint and the PNG writer.
#include "picture_drawing.h"

#include <QtCore/QFileInfo>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>

namespace world_pictures {

namespace {

// Turns names into repeatable random numbers and gives the drawing code its colour arithmetic,
// logo compositing and PNG output. A text is hashed to a 64-bit seed, which NameSeed steps
// through, so a choice depends on the text and on how many draws came before it. A logo is made by
// tinting two template layers and painting the second over the first. The template cache is the
// one piece of state here that outlives a call.
uint64_t fnv1a(const QByteArray& bytes)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        hash ^= uint8_t(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

int luminance(const QColor& c)
{
    // The weights add up to 1000, so the result stays within 0 to 255.
    return (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000;
}

}  // namespace

NameSeed::NameSeed(const QString& text) : NameSeed(fnv1a(text.toUtf8()))
{
}

uint32_t NameSeed::next()
{
    // splitmix64: small, fast and the same on every platform.
    uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    // The upper half of the mixed 64 bits is returned; every call moves the state on, so the order
    // of draws matters.
    return uint32_t((z ^ (z >> 31)) >> 32);
}

int NameSeed::below(int n)
{
    // When n is below 1 nothing is drawn, so the sequence does not advance.
    return n < 1 ? 0 : int(next() % uint32_t(n));
}

double NameSeed::unit()
{
    return double(next()) / 4294967296.0;
}

QColor contrastOn(const QColor& background)
{
    // For example, (176, 30, 42) has luminance 75 and gets the light colour.
    return luminance(background) > 150 ? QColor(0x14, 0x18, 0x20) : QColor(0xf4, 0xf6, 0xf8);
}

QColor validOr(const QColor& colour, const QColor& fallback)
{
    if (!colour.isValid())
        return fallback;
    QColor opaque = colour.toRgb();
    opaque.setAlpha(255);
    return opaque;
}

bool tooClose(const QColor& a, const QColor& b)
{
    const int dr = a.red() - b.red();
    const int dg = a.green() - b.green();
    const int db = a.blue() - b.blue();
    // Squared distances avoid a root; two colours exactly 60 apart in one channel already count as
    // distinct.
    return dr * dr + dg * dg + db * db < 60 * 60;
}

QColor shade(const QColor& colour, int percent)
{
    const QColor rgb = colour.toRgb();
    if (percent >= 100) {
        // Lighten towards white, so that black and dark colours lighten too.
        const double t = qMin(1.0, (percent - 100) / 100.0);
        // At 125 per cent a channel of 0 becomes 63; from 200 per cent on the result is white.
        return QColor(int(rgb.red() + (255 - rgb.red()) * t), int(rgb.green() + (255 - rgb.green()) * t),
                      int(rgb.blue() + (255 - rgb.blue()) * t), rgb.alpha());
    }
    const double t = qMax(0, percent) / 100.0;
    return QColor(int(rgb.red() * t), int(rgb.green() * t), int(rgb.blue() * t), rgb.alpha());
}

QImage tintLayer(const QImage& layer, const QColor& colour)
{
    if (layer.isNull())
        return QImage();
    // This format keeps colour unmultiplied by alpha, so faint pixels give their true grey, and
    // lets a row be read as QRgb.
    QImage image = layer.convertToFormat(QImage::Format_ARGB32);
    const int cr = colour.red();
    const int cg = colour.green();
    const int cb = colour.blue();
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x];
            const int grey = qGray(pixel);
            // Black takes the tint colour and white stays white; grey 128 with channel 100 gives
            // 178.
            const auto screen = [grey](int c) { return 255 - (255 - grey) * (255 - c) / 255; };
            row[x] = qRgba(screen(cr), screen(cg), screen(cb), qAlpha(pixel));
        }
    }
    return image;
}

int pairForName(const QString& name)
{
    return 1 + NameSeed(name).below(kTemplatePairs);
}

namespace {

// The template layers a world's logos are composed from, drawn once each.
const QImage& cachedLayer(int pair, char layer)
{
    static QImage layers[kTemplatePairs][2];
    // Out-of-range pairs are clamped: 0 uses the first pair and 101 the last.
    const int index = qBound(1, pair, kTemplatePairs) - 1;
    QImage& slot = layers[index][layer == 'A' ? 0 : 1];
    // A null image marks a layer not yet drawn.
    if (slot.isNull())
        slot = drawLogoTemplate(index + 1, layer);
    return slot;
}

}  // namespace

QImage composeLogo(int pair, const QColor& first, const QColor& second)
{
    QImage logo = tintLayer(cachedLayer(pair, 'A'), first);
    const QImage device = tintLayer(cachedLayer(pair, 'B'), second);
    QPainter painter(&logo);
    // Both tinted images are separate from the cache, so painting here leaves the templates
    // unchanged.
    painter.drawImage(logo.rect(), device, device.rect());
    painter.end();
    return logo;
}

bool savePng(const QImage& image, const QString& path, QString* error)
{
    QImage clean = image;
    // Text chunks would carry whatever the drawing left in them; the pixels alone make the file.
    for (const QString& key : clean.textKeys())
        clean.setText(key, QString());
    QImageWriter writer(path, "png");
    // A null image fails before the writer is asked, which is why the message below supplies its
    // own reason.
    if (!image.isNull() && writer.write(clean))
        return true;
    if (error)
        *error = QStringLiteral("Cannot write the picture %1: %2")
                     .arg(QFileInfo(path).absoluteFilePath(),
                          image.isNull() ? QStringLiteral("nothing was drawn") : writer.errorString());
    return false;
}

}  // namespace world_pictures
