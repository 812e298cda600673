// The uniform pictures' rules: marker colours, logo stamping, picture names, default helmet designs and the crop.
#include "faces/face_uniforms.h"

#include "foundation/file_utils.h"
#include "foundation/globals.h"
#include "world/teams/team.h"

#include <QtGui/QImage>

#include <algorithm>

// Turns template pictures into a team's uniform pieces, names the picture files and manages the
// default helmet designs. For a piece, uniformMarkerColours picks three colours, colourTemplate
// puts them in place of the markers, and stampLogo adds the logo; the logo has to come last, since
// its own coloured pixels would otherwise be taken for markers. The helmet designs are held in
// this list, which owns them and is refilled by load_helmets. The remaining functions recolour,
// crop and flip finished pictures.
QList<DefaultHelmet*> g_HelmetList;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// A team colour, or the fallback when the team has none set.
QColor teamColour(const CTeam* team, int slot, const QColor& fallback)
{
    // A default-made QColor is invalid, so a null team and an unset colour both end at the
    // fallback.
    const QColor c = team ? team->defaultUniformColours[slot] : QColor();
    return c.isValid() ? c : fallback;
}

void put(uint8_t* px, const QColor& c)
{
    px[0] = uint8_t(c.red());
    px[1] = uint8_t(c.green());
    px[2] = uint8_t(c.blue());
    px[3] = 255;
}

}  // namespace

// A jersey takes its colours from slots 2, 3 and 4 of the team's uniform colours; the other pieces
// use slot 0 for red and fixed black and white for the rest. An unset slot 0, 2 or 3 falls back to
// the team's primary or secondary colour, and then to white or black.
UniformMarkers uniformMarkerColours(int kind, const CTeam* team)
{
    if (!team) {
        if (kind == UNIFORM_JERSEY)
            return {kWhite, kWhite, kBlack};
        if (kind == UNIFORM_CAP)
            return {kWhite, kWhite, kWhite};
        return {kWhite, kBlack, kBlack};
    }
    if (kind == UNIFORM_JERSEY)
        return {teamColour(team, 2, team->primaryColour.isValid() ? team->primaryColour : kWhite),
                teamColour(team, 3, team->secondaryColour.isValid() ? team->secondaryColour : kBlack),
                teamColour(team, 4, kWhite)};
    return {teamColour(team, 0, team->primaryColour.isValid() ? team->primaryColour : kWhite), kBlack, kWhite};
}

void colourTemplate(RgbaImage& image, const UniformMarkers& colours)
{
    // The loops write through image.at for the full width and height, so a buffer shorter than
    // that is refused.
    if (image.pixels.size() < size_t(image.width) * size_t(image.height) * 4)
        return;
    for (int x = 0; x < image.width; ++x)
        for (int y = 0; y < image.height; ++y) {
            uint8_t* px = image.at(x, y);
            // All three tests are made before the first write, because put changes the same bytes.
            // Otherwise a red marker painted white would then count as green and blue as well. A
            // pixel (255, 0, 255) ends in the blue marker's colour, while a black one keeps its
            // bytes, alpha included.
            const bool r = px[0] > 0, g = px[1] > 0, b = px[2] > 0;
            if (r)
                put(px, colours.red);
            if (g)
                put(px, colours.green);
            if (b)
                put(px, colours.blue);
        }
}

void stampLogo(RgbaImage& image, const QImage& logo, int kind)
{
    if (logo.isNull() || (kind != UNIFORM_JERSEY && kind != UNIFORM_CAP))
        return;
    const bool jersey = kind == UNIFORM_JERSEY;
    const int size = jersey ? 100 : 50;
    // The aspect ratio is ignored, so a logo that is not square is stretched to fill the square.
    // RGBA8888 fixes the byte order to red, green, blue, alpha on every platform, which the byte
    // access below relies on.
    const QImage scaled = logo.scaled(size, size, Qt::IgnoreAspectRatio,
                                      jersey ? Qt::SmoothTransformation : Qt::FastTransformation)
                              .convertToFormat(QImage::Format_RGBA8888);
    const int left = jersey ? 460 : 83, top = jersey ? 590 : 260;
    for (int y = 0; y < scaled.height(); ++y) {
        const uchar* line = scaled.constScanLine(y);
        for (int x = 0; x < scaled.width(); ++x) {
            const uchar* p = line + x * 4;
            const int tx = x + left, ty = y + top;
            // The bounds are tested per pixel, so a logo that crosses the edge is cut there: on a
            // picture 512 wide, logo column 60 of a jersey would land at 520 and is skipped.
            if (p[3] <= 10 || tx < 0 || ty < 0 || tx >= image.width || ty >= image.height)
                continue;
            uint8_t* t = image.at(tx, ty);
            t[0] = p[0];
            t[1] = p[1];
            t[2] = p[2];
            t[3] = 255;
        }
    }
}

// Any kind outside the first four is treated as a jacket, here and in uniformPictureName.
QString uniformTemplateName(int kind)
{
    switch (kind) {
    case UNIFORM_JERSEY: return QStringLiteral("upper.bmp");
    case UNIFORM_HELMET: return QStringLiteral("helmet.bmp");
    case UNIFORM_GOALIE_HELMET: return QStringLiteral("helmet_g.bmp");
    case UNIFORM_CAP: return QStringLiteral("cap.bmp");
    default: return QStringLiteral("jacket.png");
    }
}

QString uniformPictureName(int kind, const CTeam* team)
{
    if (!team) {
        switch (kind) {
        case UNIFORM_JERSEY: return QStringLiteral("default_jersey.png");
        case UNIFORM_HELMET: return QStringLiteral("default_helmet.png");
        case UNIFORM_GOALIE_HELMET: return QStringLiteral("default_helmet_g.png");
        case UNIFORM_CAP: return QStringLiteral("default_cap.png");
        default: return QStringLiteral("default_jacket.png");
        }
    }
    // The two helmet kinds differ only in the last argument, which is true for the goalie helmet.
    switch (kind) {
    case UNIFORM_JERSEY: return team->GetJerseyFileName(true);
    case UNIFORM_HELMET: return team->GetHelmetFileName(true, false, false, false);
    case UNIFORM_GOALIE_HELMET: return team->GetHelmetFileName(true, false, false, true);
    case UNIFORM_CAP: return team->GetCapFileName();
    default: return team->GetJacketFileName();
    }
}

QString jerseyDisplacementName(const CTeam* team)
{
    if (!team)
        return QStringLiteral("default_jersey_disp.png");
    QString name = team->GetJerseyFileName(true);
    // The insertion point is four characters from the end, which fits a dot and a three-letter
    // extension: "abc.png" becomes "abc_d.png".
    name.insert(name.size() - 4, QStringLiteral("_d"));
    return name;
}

bool uniformInJerseyFolder(int kind)
{
    return kind == UNIFORM_JERSEY || kind == UNIFORM_JACKET;
}

// Designs are appended and what the list already holds stays, so a caller who wants a fresh list
// empties it first. Files that do not fit or do not load are skipped without changing the result,
// and two files with the same id both get an entry.
bool load_helmets_from(const QDir& folder, QList<DefaultHelmet*>& list)
{
    const QString prefix = QStringLiteral("helmet_default_");
    for (const QString& file : folder.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (!file.startsWith(prefix) || file.indexOf(QLatin1Char('_'), prefix.size()) < 0 || file.size() < prefix.size() + 5)
            continue;
        bool ok = false;
        const int id = file.mid(prefix.size()).section(QLatin1Char('_'), 0, 0).toInt(&ok);
        if (!ok || id <= 0)
            continue;
        const QImage picture(folder.filePath(file));
        if (picture.isNull())
            continue;
        // The underscore after the id: in "helmet_default_7_Two Stripes.png" it is at 16, so the
        // id is 7 and the name "Two Stripes". Further underscores stay in the name.
        const int third = file.indexOf(QLatin1Char('_'), prefix.size());
        auto* helmet = new DefaultHelmet;
        helmet->id = id;
        helmet->name = file.mid(third + 1, file.size() - 4 - third - 1);
        helmet->fileName = file;
        helmet->image = toRgbaImage(picture);
        list.append(helmet);
    }
    return true;
}

bool load_helmets()
{
    // Clearing comes before the folder test, so a missing uniforms folder leaves an empty list and
    // not the designs of an earlier load.
    clear_helmets();
    if (g_UniformsDir.path().isEmpty() || !g_UniformsDir.exists())
        return true;
    return load_helmets_from(g_UniformsDir, g_HelmetList);
}

bool helmet_exists(int id)
{
    return std::any_of(g_HelmetList.begin(), g_HelmetList.end(), [id](const DefaultHelmet* h) { return h && h->id == id; });
}

void clear_helmets()
{
    qDeleteAll(g_HelmetList);
    g_HelmetList.clear();
}

void recolour_image(RgbaImage& image, const QColor& c1, const QColor& c2, const QColor& c3)
{
    if (image.pixels.size() < size_t(image.width) * size_t(image.height) * 4)
        return;
    for (size_t p = 0; p + 3 < image.pixels.size(); p += 4) {
        uint8_t* px = image.pixels.data() + p;
        // Only nearly full channels count as markers, and red is asked first: white (255, 255,
        // 255) takes c1, while (240, 0, 0) stays as it is. That differs from colourTemplate, where
        // any value above 0 counts and blue wins.
        const QColor* c = px[0] > 250 ? &c1 : px[1] > 250 ? &c2 : px[2] > 250 ? &c3 : nullptr;
        if (!c)
            continue;
        px[0] = uint8_t(c->red());
        px[1] = uint8_t(c->green());
        px[2] = uint8_t(c->blue());
    }
}

QImage cropPortrait(const QImage& rendering, int width, int height)
{
    if (rendering.isNull())
        return QImage();
    // Rows 48 to 511 make 464 rows. The cut is 512 / 464 = 1.103 wide to high and 170 × 154 is
    // 1.104, so ignoring the aspect ratio hardly distorts the face at that size.
    return rendering.copy(0, 48, 512, 464).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Source and target must be different images: in a picture of 4 rows, row 0 is written to row 3
// before row 3 is read. Flipping twice gives the original order.
void flipRgbaImage(const RgbaImage& source, RgbaImage& target)
{
    if (target.width != source.width || target.height != source.height)
        target.resize(source.width, source.height);
    const size_t row = size_t(source.width) * 4;
    // A source with too few bytes is not copied, but by then the target may already have been
    // resized.
    if (source.pixels.size() < row * size_t(source.height))
        return;
    for (int y = 0; y < source.height; ++y)
        std::copy_n(source.pixels.data() + size_t(y) * row, row, target.pixels.data() + size_t(source.height - 1 - y) * row);
}
