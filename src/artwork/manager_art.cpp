// Draws the manager pictures: head-and-shoulders portraits in suit and tie, each with its own face, hair and
// colours, on the skin's dark panel.
#include "manager_art.h"

#include "artwork_common.h"

#include <QtCore/QDir>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>

namespace {

using namespace artwork;

// Twice the size the page shows them at (117 x 143), so they stay sharp when scaled.
constexpr int kWidth = 234;
constexpr int kHeight = 286;
// Dividing by 2.0 keeps this a real number, 117.0. Right-hand shapes mirror left-hand ones either
// as kMid + d against kMid - d or as kWidth - x against x. Many coordinates below are plain
// numbers fitted to this size, such as the hair's 64 and 170, so changing kWidth alone would pull
// the picture apart.
constexpr qreal kMid = kWidth / 2.0;

// Both drawHairBack and drawHairFront switch on this without a default, so a new style needs a
// case in each or that layer stays empty.
enum class Hair { Short, SidePart, Bald, SweptBack, Curly };

// The table below fills this by position. Swapping two colours or two of the flags still compiles
// and only shows in the picture.
struct Manager
{
    QColor skin;
    // Also colours the beard, the moustache and, darkened, the brows, so it matters for a bald
    // manager too.
    QColor hair;
    Hair style;
    QColor suit;
    QColor shirt;
    QColor tie;
    bool glasses;
    bool beard;
    bool moustache;
};

// The position in this table gives the file number: the first entry becomes manager_01.png.
// Inserting an entry anywhere but at the end renumbers the pictures after it.
const Manager kManagers[] = {
    {QColor(0xf1, 0xd0, 0xb0), QColor(0x4a, 0x33, 0x22), Hair::SidePart, QColor(0x1d, 0x2b, 0x4a), QColor(0xf4, 0xf6, 0xf8), kGoalRed, false, false, false},
    {QColor(0xc6, 0x8e, 0x62), QColor(0x1b, 0x16, 0x14), Hair::Short, QColor(0x2e, 0x31, 0x36), QColor(0xdd, 0xe8, 0xf4), kIce, false, true, false},
    {QColor(0xf3, 0xd6, 0xbe), QColor(0xb8, 0xb8, 0xb4), Hair::SweptBack, QColor(0x15, 0x17, 0x1b), QColor(0xf4, 0xf6, 0xf8), QColor(0xc9, 0xa2, 0x3c), true, false, false},
    {QColor(0x8d, 0x5a, 0x3b), QColor(0x15, 0x12, 0x10), Hair::Bald, QColor(0x3b, 0x3f, 0x4c), QColor(0xf4, 0xf6, 0xf8), QColor(0x2f, 0x7d, 0x4f), false, false, true},
    {QColor(0xea, 0xc0, 0x9a), QColor(0xc8, 0x9b, 0x4e), Hair::Short, QColor(0x22, 0x3d, 0x5e), QColor(0xe6, 0xee, 0xf6), QColor(0x7a, 0x1f, 0x2b), false, false, false},
    {QColor(0xd9, 0xa7, 0x7e), QColor(0x7a, 0x3e, 0x22), Hair::Curly, QColor(0x33, 0x3a, 0x33), QColor(0xf4, 0xf6, 0xf8), QColor(0x3e, 0x6f, 0xb0), true, false, false},
    {QColor(0x6b, 0x43, 0x2b), QColor(0xd8, 0xd6, 0xd0), Hair::Short, QColor(0x1f, 0x22, 0x2a), QColor(0xf4, 0xf6, 0xf8), kGoalRed, false, true, false},
    {QColor(0xe8, 0xbe, 0x9c), QColor(0x6a, 0x6a, 0x68), Hair::SidePart, QColor(0x4a, 0x3a, 0x33), QColor(0xe9, 0xe4, 0xd8), kNavy, true, false, true},
};

// The factor is a percentage that divides the brightness: 100 changes nothing and 150 leaves two
// thirds of it.
QColor shade(const QColor& colour, int factor)
{
    return colour.darker(factor);
}

void drawBackground(QPainter& p)
{
    QLinearGradient wall(0, 0, 0, kHeight);
    wall.setColorAt(0, kPanel);
    wall.setColorAt(1, kNight);
    p.fillRect(QRectF(0, 0, kWidth, kHeight), wall);
    // The glow is centred behind the head. Beyond its radius of 140 the transparent end colour
    // carries on, so the corners keep the plain wall.
    QRadialGradient glow(QPointF(kMid, 110), 140);
    QColor ice = kIce;
    ice.setAlpha(55);
    glow.setColorAt(0, ice);
    glow.setColorAt(1, Qt::transparent);
    p.fillRect(QRectF(0, 0, kWidth, kHeight), glow);
}

// Paints from back to front: the shirt lies on the jacket, the collar and tie on the shirt, and
// the lapels come late to cover the raw edges of both.
void drawSuit(QPainter& p, const Manager& m)
{
    // Shoulders.
    QPainterPath suit;
    // The right half repeats the left with kWidth - x, so the collar edge at 84 has its partner at
    // 150.
    suit.moveTo(0, kHeight);
    suit.lineTo(4, 250);
    suit.cubicTo(10, 222, 40, 208, 84, 200);
    suit.lineTo(kWidth - 84, 200);
    suit.cubicTo(kWidth - 40, 208, kWidth - 10, 222, kWidth - 4, 250);
    suit.lineTo(kWidth, kHeight);
    suit.closeSubpath();
    QLinearGradient cloth(0, 200, 0, kHeight);
    cloth.setColorAt(0, m.suit.lighter(130));
    cloth.setColorAt(1, m.suit);
    // This outline pen stays set for every shape in the method; only the brush changes.
    p.setPen(QPen(kDeep, 2));
    p.setBrush(cloth);
    p.drawPath(suit);
    // Shirt between the lapels.
    QPainterPath shirt;
    shirt.moveTo(86, 200);
    shirt.lineTo(kMid, 272);
    shirt.lineTo(kWidth - 86, 200);
    shirt.closeSubpath();
    p.setBrush(m.shirt);
    p.drawPath(shirt);
    // Collar points.
    p.setBrush(m.shirt.darker(108));
    p.drawPolygon(QPolygonF({QPointF(92, 196), QPointF(kMid - 2, 212), QPointF(104, 228)}));
    p.drawPolygon(QPolygonF({QPointF(kWidth - 92, 196), QPointF(kMid + 2, 212), QPointF(kWidth - 104, 228)}));
    // Tie: knot and blade.
    p.setBrush(m.tie);
    p.drawPolygon(QPolygonF({QPointF(kMid - 10, 210), QPointF(kMid + 10, 210), QPointF(kMid + 6, 226),
                             QPointF(kMid - 6, 226)}));
    // The blade widens from 12 at the knot to 28 at y 272 and ends in a point on the picture's
    // lower edge. The lapels then cover its two wide corners.
    p.drawPolygon(QPolygonF({QPointF(kMid - 6, 226), QPointF(kMid + 6, 226), QPointF(kMid + 14, 272),
                             QPointF(kMid, kHeight), QPointF(kMid - 14, 272)}));
    // Lapels.
    p.setBrush(shade(m.suit, 125));
    p.drawPolygon(QPolygonF({QPointF(84, 200), QPointF(kMid - 4, 276), QPointF(kMid - 18, kHeight),
                             QPointF(70, 246), QPointF(84, 226)}));
    p.drawPolygon(QPolygonF({QPointF(kWidth - 84, 200), QPointF(kMid + 4, 276), QPointF(kMid + 18, kHeight),
                             QPointF(kWidth - 70, 246), QPointF(kWidth - 84, 226)}));
    // A pocket square on the left breast.
    p.setBrush(m.shirt);
    // Left is the wearer's left, so the square sits on the right of the picture, from x 172 to
    // 194.
    p.drawPolygon(QPolygonF({QPointF(kWidth - 62, 250), QPointF(kWidth - 40, 250), QPointF(kWidth - 44, 242),
                             QPointF(kWidth - 52, 246), QPointF(kWidth - 58, 241)}));
}

// Must run before the ears and face are drawn: they cover the middle of this shape and leave only
// a rim of hair showing. drawHairFront adds the hairline later.
void drawHairBack(QPainter& p, const Manager& m)
{
    p.setPen(Qt::NoPen);
    p.setBrush(m.hair);
    switch (m.style) {
    case Hair::Curly:
        // Nine overlapping circles with centres from x 70 to 164.4. The outer two on each side sit
        // 22 and 8 lower, which bends the row into an arch over the head.
        for (int i = 0; i < 9; ++i)
            p.drawEllipse(QPointF(70 + i * 11.8, 70 + (i == 0 || i == 8 ? 22 : (i == 1 || i == 7 ? 8 : 0))), 17, 17);
        break;
    case Hair::SweptBack:
    case Hair::Short:
    case Hair::SidePart:
        // The top of this ellipse is at y 46, 8 above the crown of the face, so hair shows all
        // round the head.
        p.drawEllipse(QPointF(kMid, 104), 56, 58);
        break;
    case Hair::Bald:
        // The fringe behind the ears.
        p.drawEllipse(QPointF(kMid, 116), 54, 24);
        break;
    }
}

// Runs after the face so that the hair overlaps the forehead. In the three drawn outlines the
// first curve is the outside of the hair and the next ones lead back along the hairline.
void drawHairFront(QPainter& p, const Manager& m)
{
    p.setPen(QPen(m.hair.darker(115), 2));
    p.setBrush(m.hair);
    switch (m.style) {
    case Hair::Short: {
        QPainterPath top;
        top.moveTo(64, 112);
        // A curve reaches only three quarters of the way to control points at equal height: from
        // 112 toward 26 gives a top at y 47.5. The hairline's middle is at y 78, which leaves
        // forehead above the brows.
        top.cubicTo(58, 26, 176, 26, 170, 112);
        top.cubicTo(160, 86, 140, 76, kMid, 78);
        top.cubicTo(94, 76, 74, 86, 64, 112);
        p.drawPath(top);
        break;
    }
    case Hair::SidePart: {
        QPainterPath top;
        top.moveTo(63, 116);
        top.cubicTo(54, 22, 180, 20, 171, 116);
        top.cubicTo(166, 90, 150, 82, 132, 80);
        top.cubicTo(110, 86, 84, 80, 63, 116);
        p.drawPath(top);
        // The parting is a lighter stroke, so it has to follow the filled shape.
        p.setPen(QPen(m.hair.lighter(160), 2));
        p.drawLine(QPointF(96, 60), QPointF(92, 84));
        break;
    }
    case Hair::SweptBack: {
        QPainterPath top;
        top.moveTo(64, 108);
        top.cubicTo(60, 28, 174, 28, 170, 108);
        top.cubicTo(164, 80, 150, 68, kMid, 70);
        top.cubicTo(84, 68, 70, 80, 64, 108);
        p.drawPath(top);
        p.setPen(QPen(m.hair.darker(130), 2));
        // Four strokes, at x 96, 110, 124 and 138, lean slightly to suggest combed hair.
        for (int x = 96; x <= 138; x += 14)
            p.drawLine(QPointF(x, 70), QPointF(x + 4, 56));
        break;
    }
    case Hair::Bald:
        break;
    case Hair::Curly:
        // The centres are 13.2 apart with a radius of 12, so the curls overlap into a closed
        // fringe; the two end curls hang 8 lower.
        for (int i = 0; i < 6; ++i)
            p.drawEllipse(QPointF(84 + i * 13.2, 72 + (i == 0 || i == 5 ? 8 : 0)), 12, 12);
        break;
    }
}

// Neck, narrowing under the jaw; the collar closes round it.
void drawNeck(QPainter& p, const Manager& m)
{
    p.setPen(Qt::NoPen);
    // Darker than the face, so the neck reads as lying in the jaw's shadow. Its top at y 160
    // disappears behind the chin, which reaches y 180.
    p.setBrush(shade(m.skin, 118));
    p.drawPolygon(QPolygonF({QPointF(kMid - 19, 160), QPointF(kMid + 19, 160), QPointF(kMid + 24, 214),
                             QPointF(kMid - 24, 214)}));
}

// The order is the layering: back hair, ears, face, beard, front hair, then the features, with the
// glasses on top.
void drawFace(QPainter& p, const Manager& m)
{
    drawHairBack(p, m);
    // Ears, then the face over them.
    p.setPen(QPen(shade(m.skin, 150), 2));
    p.setBrush(m.skin);
    p.drawEllipse(QPointF(kMid - 50, 122), 10, 16);
    p.drawEllipse(QPointF(kMid + 50, 122), 10, 16);
    QPainterPath face;
    // The three curves end where they began, so the outline is closed without an extra step.
    face.moveTo(kMid - 48, 96);
    face.cubicTo(kMid - 50, 40, kMid + 50, 40, kMid + 48, 96);
    face.cubicTo(kMid + 50, 150, kMid + 30, 178, kMid, 180);
    face.cubicTo(kMid - 30, 178, kMid - 50, 150, kMid - 48, 96);
    // The centre lies 14 left of the middle, so the light seems to fall from that side.
    QRadialGradient light(QPointF(kMid - 14, 100), 80);
    light.setColorAt(0, m.skin.lighter(108));
    light.setColorAt(1, m.skin);
    p.setBrush(light);
    p.drawPath(face);
    if (m.beard) {
        QPainterPath beard;
        // The lower edge reaches y 186, 6 below the chin, and the upper edge returns at y 150. The
        // smile crosses this area and is therefore drawn later.
        beard.moveTo(kMid - 47, 120);
        beard.cubicTo(kMid - 44, 170, kMid - 24, 184, kMid, 186);
        beard.cubicTo(kMid + 24, 184, kMid + 44, 170, kMid + 47, 120);
        beard.cubicTo(kMid + 40, 146, kMid + 24, 150, kMid, 150);
        beard.cubicTo(kMid - 24, 150, kMid - 40, 146, kMid - 47, 120);
        p.setPen(Qt::NoPen);
        p.setBrush(m.hair);
        p.drawPath(beard);
    }
    drawHairFront(p, m);
    // Brows, eyes and nose.
    p.setPen(QPen(m.hair.darker(120), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kMid - 30, 104), QPointF(kMid - 10, 102));
    p.drawLine(QPointF(kMid + 10, 102), QPointF(kMid + 30, 104));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf7, 0xf7, 0xf2));
    p.drawEllipse(QPointF(kMid - 20, 117), 8, 5);
    p.drawEllipse(QPointF(kMid + 20, 117), 8, 5);
    p.setBrush(QColor(0x2a, 0x22, 0x1c));
    // Both pupils sit 1 to the right of their eye's centre, so the pair looks slightly aside; they
    // are not meant to mirror each other.
    p.drawEllipse(QPointF(kMid - 19, 117), 3.5, 3.5);
    p.drawEllipse(QPointF(kMid + 21, 117), 3.5, 3.5);
    p.setPen(QPen(shade(m.skin, 140), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath nose;
    nose.moveTo(kMid - 2, 120);
    nose.cubicTo(kMid - 6, 132, kMid - 10, 138, kMid - 4, 142);
    nose.lineTo(kMid + 6, 141);
    p.drawPath(nose);
    if (m.moustache) {
        p.setPen(Qt::NoPen);
        p.setBrush(m.hair);
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock. 0 to
        // 180 degrees keeps the upper half of the ellipse, with its flat side at y 151.
        p.drawChord(QRectF(kMid - 20, 142, 40, 18), 0, 180 * 16);
    }
    // A quiet smile.
    p.setPen(QPen(QColor(0x7a, 0x3a, 0x32), 3, Qt::SolidLine, Qt::RoundCap));
    // Starts at 200 degrees and sweeps 140 to 340, through the bottom of the ellipse, which turns
    // the mouth up at the ends.
    p.drawArc(QRectF(kMid - 16, 144, 32, 16), 200 * 16, 140 * 16);
    if (m.glasses) {
        p.setPen(QPen(QColor(0x20, 0x20, 0x24), 3));
        // An alpha of 30 out of 255 only tints the lenses, so the eyes already drawn stay visible.
        p.setBrush(QColor(255, 255, 255, 30));
        p.drawRoundedRect(QRectF(kMid - 34, 106, 28, 22), 6, 6);
        p.drawRoundedRect(QRectF(kMid + 6, 106, 28, 22), 6, 6);
        p.drawLine(QPointF(kMid - 6, 114), QPointF(kMid + 6, 114));
        p.drawLine(QPointF(kMid - 34, 112), QPointF(kMid - 47, 110));
        p.drawLine(QPointF(kMid + 34, 112), QPointF(kMid + 47, 110));
    }
}

// The neck comes before the suit so that the collar overlaps it, and the face comes last so that
// the chin overlaps the neck.
QImage portrait(const Manager& m)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before anything is blended onto it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawBackground(p);
    drawNeck(p, m);
    drawSuit(p, m);
    drawFace(p, m);
    p.setPen(QPen(kEdge, 3));
    p.setBrush(Qt::NoBrush);
    // The inset is half the pen's width of 3, so the frame covers exactly the outer 3 pixels and
    // none of it is cut off.
    p.drawRect(QRectF(1.5, 1.5, kWidth - 3, kHeight - 3));
    return image;
}

}  // namespace

// Stops at the first picture that fails; those saved before it stay on disk.
bool drawManagerPictures(const QString& dataFolder)
{
    const QString folder = QDir(dataFolder).filePath(QStringLiteral("manager_pics"));
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "could not make %s\n", qPrintable(folder));
        return false;
    }
    // Raised before each use, so numbering starts at 1; the width of 2 with a zero as filler turns
    // 1 into "01".
    int n = 0;
    for (const Manager& m : kManagers)
        if (!savePicture(portrait(m), QDir(folder).filePath(QStringLiteral("manager_%1.png").arg(++n, 2, 10, QLatin1Char('0')))))
            return false;
    return true;
}
