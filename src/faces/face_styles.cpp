// The hair and beard styles' loader, default weights and painting.
#include "faces/face_styles.h"

#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "world/beard_style.h"

#include <QtCore/QDir>
#include <QtGui/QImage>

#include <algorithm>

namespace {

// Loads hair and beard pictures from their folders into owned lists and paints a chosen style and
// colour onto a face texture. Each loader empties its lists before it looks for the folder, so a
// failed load leaves them empty. Beards fill two lists in the same order: the pictures that are
// painted, and the BeardStyle entries that carry the weights. Painting finds a style by id, checks
// every condition before the first pixel, and blends by the picture's alpha.
const FaceStyle* findStyle(const QList<FaceStyle*>& styles, int id)
{
    for (const FaceStyle* s : styles)
        if (s && s->id == id)
            return s;
    return nullptr;
}

bool hasSize(const RgbaImage& image, int w, int h)
{
    // Width and height alone do not prove that the pixels are there; the buffer must hold four
    // bytes for each, because the painting loops read without further checks.
    return image.width == w && image.height == h && image.pixels.size() == size_t(w) * size_t(h) * 4;
}

// a × P + (255 − a) × T over red, green and blue, alpha made opaque.
void blend(uint8_t* t, const uint8_t* p)
{
    // The picture's alpha is the weight: 200 over 100 with alpha 128 gives (200 * 128 + 100 * 127)
    // / 255 = 150. The sums are made in int, as they would not fit a byte. With alpha 0 the
    // texture pixel stays as it was, its own alpha included.
    const int a = p[3];
    if (a <= 0)
        return;
    for (int c = 0; c < 3; ++c)
        t[c] = uint8_t((p[c] * a + t[c] * (255 - a)) / 255);
    t[3] = 255;
}

// A style's name from its file: every letter that starts the text or follows a non-letter upper-cased
// ("long_curly" -> "Long_Curly").
QString styleName(const QString& text)
{
    // Digits and signs count as non-letters too, so "long2curly" becomes "Long2Curly". Letters
    // inside a word keep their case.
    QString name = text;
    bool start = true;
    for (QChar& c : name) {
        if (c.isLetter()) {
            if (start)
                c = c.toUpper();
            start = false;
        } else {
            start = true;
        }
    }
    return name;
}

// The style folder under the custom-data folder's "facegen"; empty, with a trace line, when a level is missing.
QString styleFolder(const QString& sub)
{
    QDir dir(baseFolder(DUDA_CUST_DATA));
    // A QDir made from an empty path means the working directory, so the empty base folder is
    // ruled out before cd could find a "facegen" there.
    if (baseFolder(DUDA_CUST_DATA).isEmpty() || !dir.cd(QStringLiteral("facegen"))) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("load_beards - Could not open facegen folder"));
        return QString();
    }
    if (!dir.cd(sub)) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("load_beards - Could not open %1 folder").arg(sub));
        return QString();
    }
    return dir.path();
}

}  // namespace

// The two lists own their styles, which clear_hairs and clear_beards delete; a pointer taken from
// them does not survive a reload.
QList<FaceStyle*> g_HairList;
QList<FaceStyle*> g_BeardPictureList;

bool load_hairs()
{
    // The assignment below replaces the list's pointers without deleting them, so the old styles
    // must be freed first.
    clear_hairs();
    const QString folder = styleFolder(QStringLiteral("hair"));
    if (folder.isEmpty())
        return false;
    g_HairList = loadFaceStyles(folder, QStringLiteral("hair"));
    return true;
}

bool load_beards()
{
    clear_beards();
    const QString folder = styleFolder(QStringLiteral("facial_hair"));
    if (folder.isEmpty())
        return false;
    loadBeardStyles(folder, g_BeardPictureList, g_BeardStyleList);
    return true;
}

void clear_hairs()
{
    qDeleteAll(g_HairList);
    g_HairList.clear();
}

// The two beard lists hold separate objects for the same styles, so both are deleted together to
// keep their order in step.
void clear_beards()
{
    qDeleteAll(g_BeardPictureList);
    g_BeardPictureList.clear();
    qDeleteAll(g_BeardStyleList);
    g_BeardStyleList.clear();
}

// The caller owns the returned styles. The directory listing is unsorted, and the first usable
// file of an id decides the style's name and which picture fills in for absent colours.
QList<FaceStyle*> loadFaceStyles(const QString& folder, const QString& prefix)
{
    QList<FaceStyle*> styles;
    const QDir dir(folder);
    const QString start = prefix + QLatin1Char('_');
    for (const QString& file : dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        // Prefix, id, colour and name need at least three underscores; more may follow inside the
        // name.
        if (!file.startsWith(start) || file.count(QLatin1Char('_')) < 3 || file.size() < 4)
            continue;
        const QStringList fields = file.split(QLatin1Char('_'));
        bool idOk = false, colourOk = false;
        const int id = fields.value(1).toInt(&idOk);
        const int colour = fields.value(2).toInt(&colourOk);
        // The other colours of an id are loaded with its first file, so later files of that id are
        // passed over here.
        if (!idOk || !colourOk || id < 1 || colour < 1 || colour > 5 || findStyle(styles, id))
            continue;
        const QImage picture(dir.filePath(file));
        if (picture.isNull())
            continue;
        // Position of the third underscore, the one before the name. In "hair_12_2_long_curly.png"
        // it is 9; cutting the four characters of the extension leaves "long_curly", which becomes
        // "Long_Curly".
        const int third = file.indexOf(QLatin1Char('_'), file.indexOf(QLatin1Char('_'), start.size()) + 1);
        auto* style = new FaceStyle;
        style->id = id;
        style->name = styleName(file.mid(third + 1, file.size() - 4 - third - 1));
        style->images[size_t(colour - 1)] = toRgbaImage(picture);
        const QString rest = file.mid(third);  // "_long_curly.png"
        for (int other = 1; other <= 5; ++other) {
            if (other == colour)
                continue;
            // A variant must share the id, the name and the extension, for example
            // "hair_12_3_long_curly.png" beside the file above. A file that does not load gives a
            // null QImage and the first picture is used.
            const QImage variant(dir.filePath(QStringLiteral("%1_%2_%3%4").arg(prefix).arg(id).arg(other).arg(rest)));
            style->images[size_t(other - 1)] = variant.isNull() ? style->images[size_t(colour - 1)] : toRgbaImage(variant);
        }
        styles.append(style);
    }
    return styles;
}

void loadBeardStyles(const QString& folder, QList<FaceStyle*>& pictures, QList<BeardStyle*>& beards)
{
    qDeleteAll(pictures);
    pictures = loadFaceStyles(folder, QStringLiteral("beard"));
    // Sorting comes before the beard list is built, so position i means the same style in both
    // lists. Equal names keep their listing order.
    std::stable_sort(pictures.begin(), pictures.end(), [](const FaceStyle* a, const FaceStyle* b) { return a->name < b->name; });
    qDeleteAll(beards);
    beards.clear();
    for (const FaceStyle* style : pictures) {
        auto* beard = new BeardStyle;
        beard->id = style->id;
        beard->name = style->name;
        beards.append(beard);
    }
    set_default_beard_weights(beards);
}

void set_default_beard_weights(QList<BeardStyle*>& beards)
{
    if (beards.isEmpty())
        return;
    // The empty list was ruled out above, which prevents a division by zero. 20 styles get 25
    // each; with 600 the division gives 0 and the minimum of 1 applies.
    const int16_t weight = int16_t(std::max(1, 500 / beards.size()));
    for (BeardStyle* beard : beards)
        if (beard)
            beard->weight = weight;
}

bool apply_hair(RgbaImage& texture, int styleId, int colour, const QList<FaceStyle*>& styles)
{
    if (styleId < 1)
        return true;
    if (colour < 1 || colour > 5)
        return false;
    const FaceStyle* style = findStyle(styles, styleId);
    if (!style)
        return false;
    // The colour check above keeps this index within 0 to 4. Unlike for beards, a picture of the
    // wrong size is not replaced by another colour's.
    const RgbaImage& p = style->images[size_t(colour - 1)];
    if (!hasSize(p, kHairPictureSize, kHairPictureSize))
        return false;
    // A smaller texture takes just the part of the picture that fits; on a larger one the picture
    // covers the top left 512 × 512.
    const int w = std::min(texture.width, kHairPictureSize), h = std::min(texture.height, kHairPictureSize);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            blend(texture.at(x, y), p.at(x, y));
    return true;
}

bool apply_beard(RgbaImage& texture, int styleId, int colour, const QList<FaceStyle*>& styles)
{
    if (styleId < 1)
        return true;
    if (colour < 1 || colour > 5)
        return false;
    const FaceStyle* style = findStyle(styles, styleId);
    if (!style)
        return false;
    const RgbaImage* p = &style->images[size_t(colour - 1)];
    if (!hasSize(*p, kBeardPictureWidth, kBeardPictureHeight)) {
        p = nullptr;
        // When the wanted colour has the wrong size, the first picture that fits is taken in
        // colour order, so the beard may appear in another colour rather than not at all.
        for (const RgbaImage& other : style->images)
            if (hasSize(other, kBeardPictureWidth, kBeardPictureHeight)) {
                p = &other;
                break;
            }
        if (!p)
            return false;
    }
    // A texture too small for the beard's place is left as it is.
    if (texture.width < kBeardLeft + kBeardPictureWidth || texture.height < kBeardTop + kBeardPictureHeight)
        return false;
    // The picture covers columns 26 to 485 and rows 272 to 491, which a 512 × 512 texture
    // contains.
    for (int y = 0; y < kBeardPictureHeight; ++y)
        for (int x = 0; x < kBeardPictureWidth; ++x)
            blend(texture.at(kBeardLeft + x, kBeardTop + y), p->at(x, y));
    return true;
}
