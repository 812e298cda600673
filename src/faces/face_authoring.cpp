// The authored face controls and the drawn hair and beard styles.
#include "faces/face_authoring.h"

#include <QtCore/QFile>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>

const AuthoredStyle kAuthoredHairStyles[6] = {
    {1, "short_crop"}, {2, "side_part"}, {3, "long_curly"}, {4, "buzz"}, {5, "flow"}, {6, "slick_back"},
};
const AuthoredStyle kAuthoredBeardStyles[5] = {
    {1, "stubble"}, {2, "goatee"}, {3, "full"}, {4, "mutton_chops"}, {5, "moustache"},
};

namespace {

constexpr int kSymmetric = 64;
constexpr int kAsymmetric = 16;
constexpr int kTexture = 32;
constexpr int kShapeControls = 24;

// A smooth direction over the coordinates, different for every seed, of unit length.
FaceControl patternControl(int seed, float base, int from, int to, int n)
{
    FaceControl c;
    c.base = base;
    c.direction.assign(size_t(n), 0.0f);
    double norm = 0.0;
    for (int i = from; i < to; ++i) {
        const float v = float(std::sin(0.37 * (i + 1) * (seed + 1) + 0.11 * seed));
        c.direction[size_t(i)] = v;
        norm += double(v) * v;
    }
    const float scale = norm > 0.0 ? float(1.0 / std::sqrt(norm)) : 0.0f;
    for (float& v : c.direction)
        v *= scale;
    return c;
}

QColor shaded(QColor tone, int alpha)
{
    tone.setAlpha(alpha);
    return tone;
}

}  // namespace

QColor authoredHairTone(int colour)
{
    switch (colour) {
    case 1: return QColor(28, 24, 22);
    case 2: return QColor(92, 60, 36);
    case 3: return QColor(150, 64, 30);
    case 4: return QColor(214, 184, 120);
    default: return QColor(168, 166, 160);
    }
}

FaceControls authoredFaceControls()
{
    FaceControls c;
    c.symmetricShapes = kSymmetric;
    c.asymmetricShapes = kAsymmetric;
    c.textureValues = kTexture;
    const int n = c.coordinateCount();
    const int symEnd = kSymmetric, asymEnd = kSymmetric + kAsymmetric;
    for (int g = 0; g < FaceControls::kGroups; ++g) {
        c.averages[size_t(g)].assign(size_t(n), 0.0f);
        // The race groups' shapes differ by phase; their skin values by frequency, so that the four groups' tones
        // are independent of each other and the skin tint can bring each group to its own tone.
        for (int i = 0; i < n; ++i)
            c.averages[size_t(g)][size_t(i)] = 0.2f * float(std::cos(0.5 * i)) +
                                               (g == 0 ? 0.0f
                                                : i < asymEnd ? 0.15f * float(std::sin(g * 1.3 + i))
                                                              : 0.15f * float(std::cos(0.9 * g * (i - asymEnd + 1))));
    }
    int seed = 1;
    for (int g = 0; g < FaceControls::kGroups; ++g) {
        // Ages count in years from 25; one year moves the face a fortieth of a unit.
        c.age[size_t(g)][0] = patternControl(seed++, 25.0f, 0, symEnd, n);
        c.age[size_t(g)][1] = patternControl(seed++, 25.0f, symEnd, asymEnd, n);
        for (auto& d : c.age[size_t(g)])
            for (float& v : d.direction)
                v *= 0.025f;
        for (auto& pair : c.race[size_t(g)]) {
            pair[0] = patternControl(seed++, 0.0f, 0, symEnd, n);
            pair[1] = patternControl(seed++, 0.0f, symEnd, asymEnd, n);
        }
    }
    c.generic = patternControl(seed++, 0.0f, 0, n, n);
    for (int i = 0; i < kShapeControls; ++i)
        c.shapes.push_back(patternControl(seed++, 0.0f, 0, symEnd, n));
    // Through the file, so the controls are loaded as the face system's are.
    FaceControls loaded;
    loaded.loadFromBytes(c.toBytes());
    return loaded;
}

QImage drawHairStyle(int styleIndex, int colour)
{
    QImage image(512, 512, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor tone = authoredHairTone(colour);
    // The face texture's scalp lies across its top; each style covers it to another depth and shape.
    const int depth[6] = {120, 140, 190, 90, 230, 150};
    const int d = depth[std::abs(styleIndex) % 6];
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(512, 0);
    path.lineTo(512, d);
    path.cubicTo(400, d - 40 + 10 * (styleIndex % 3), 112, d - 40, 0, d);
    path.closeSubpath();
    p.setBrush(shaded(tone, styleIndex == 3 ? 150 : 235));
    p.drawPath(path);
    if (styleIndex == 2)  // curls along the edge
        for (int x = 10; x < 512; x += 36)
            p.drawEllipse(QPointF(x, d - 14 + 8 * std::sin(x * 0.2)), 18, 18);
    if (styleIndex == 1) {  // the parting
        p.setBrush(QColor(0, 0, 0, 0));
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawRect(180, 0, 6, d - 30);
    }
    return image;
}

QImage drawBeardStyle(int styleIndex, int colour)
{
    QImage image(460, 220, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor tone = authoredHairTone(colour);
    switch (std::abs(styleIndex) % 5) {
    case 0:  // stubble: a light shade over the jaw
        p.setBrush(shaded(tone, 70));
        p.drawEllipse(QRectF(40, 20, 380, 190));
        break;
    case 1:  // goatee
        p.setBrush(shaded(tone, 220));
        p.drawEllipse(QRectF(175, 40, 110, 40));
        p.drawEllipse(QRectF(195, 110, 70, 100));
        break;
    case 2:  // full
        p.setBrush(shaded(tone, 225));
        p.drawEllipse(QRectF(20, 10, 420, 205));
        p.setBrush(QColor(0, 0, 0, 0));
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawEllipse(QRectF(170, 70, 120, 40));  // the mouth stays clear
        break;
    case 3:  // mutton chops
        p.setBrush(shaded(tone, 220));
        p.drawEllipse(QRectF(10, 0, 110, 200));
        p.drawEllipse(QRectF(340, 0, 110, 200));
        break;
    default:  // moustache
        p.setBrush(shaded(tone, 230));
        p.drawEllipse(QRectF(150, 30, 160, 45));
        break;
    }
    return image;
}

bool writeAuthoredFaceData(const QDir& facegen)
{
    if (!facegen.mkpath(QStringLiteral("hair")) || !facegen.mkpath(QStringLiteral("facial_hair")))
        return false;
    QFile controls(facegen.filePath(QStringLiteral("si.ctl")));
    const QByteArray bytes = authoredFaceControls().toBytes();
    if (!controls.open(QIODevice::WriteOnly) || controls.write(bytes) != bytes.size())
        return false;
    controls.close();
    // The default face: the average of every face.
    FaceControls loaded;
    loaded.loadFromBytes(bytes);
    FgFace average;
    FgFaceCoordC(&loaded).copyInto(average);
    QFile defaultFace(facegen.filePath(QStringLiteral("fg0.fg")));
    const QByteArray face = average.encode();
    if (!defaultFace.open(QIODevice::WriteOnly) || defaultFace.write(face) != face.size())
        return false;
    defaultFace.close();
    auto save = [&](const QString& folder, const char* prefix, const AuthoredStyle& style, int colour, const QImage& picture) {
        const QString name = QStringLiteral("%1_%2_%3_%4.png").arg(QLatin1String(prefix)).arg(style.id).arg(colour).arg(QLatin1String(style.name));
        return picture.save(QDir(facegen.filePath(folder)).filePath(name), "PNG");
    };
    for (int colour = 1; colour <= 5; ++colour) {
        for (int i = 0; i < 6; ++i)
            if (!save(QStringLiteral("hair"), "hair", kAuthoredHairStyles[i], colour, drawHairStyle(i, colour)))
                return false;
        for (int i = 0; i < 5; ++i)
            if (!save(QStringLiteral("facial_hair"), "beard", kAuthoredBeardStyles[i], colour, drawBeardStyle(i, colour)))
                return false;
    }
    return true;
}
