// Playoff trophies: a polished cup on a wooden plinth, its style and metal chosen from the league's name.
#include "picture_drawing.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace world_pictures {

namespace {

// Paints a trophy on a transparent canvas from back to front: the plinth, one of three cup
// designs, then a sparkle. The seed text fixes style, metal and wood, so the same name gives the
// same trophy. Shapes use absolute pixel positions for a 300 x 324 picture centred on x = 150, and
// the stem and the tower both stand on the plinth's top edge at y = 262. The three tones of the
// metal feed the gradients and outlines throughout.
struct Metal
{
    QColor light, mid, dark;
};

const Metal kSilver{QColor(0xf4, 0xf6, 0xf8), QColor(0xb8, 0xbf, 0xc7), QColor(0x6a, 0x72, 0x7c)};
const Metal kGold{QColor(0xff, 0xf1, 0xb8), QColor(0xe0, 0xb2, 0x3c), QColor(0x8a, 0x60, 0x14)};

// A cylinder's shine across the given horizontal span: dark edges, a bright band left of the middle.
QLinearGradient shine(const Metal& metal, double left, double right)
{
    // The gradient runs in painter coordinates, not relative to the shape, so callers must pass
    // the shape's own left and right edges for the shine to fit it.
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.0, metal.dark);
    g.setColorAt(0.28, metal.light);
    g.setColorAt(0.5, metal.mid);
    g.setColorAt(0.85, metal.dark);
    g.setColorAt(1.0, metal.mid);
    return g;
}

void drawPlinth(QPainter& painter, const Metal& metal, const QColor& wood)
{
    QPainterPath plinth;
    // The sides slope evenly about x = 150, from 144 wide at the top to 172 at the base.
    plinth.moveTo(78, 262);
    plinth.lineTo(222, 262);
    plinth.lineTo(236, 318);
    plinth.lineTo(64, 318);
    plinth.closeSubpath();
    QLinearGradient grain(64, 0, 236, 0);
    grain.setColorAt(0.0, shade(wood, 60));
    grain.setColorAt(0.35, shade(wood, 125));
    grain.setColorAt(1.0, shade(wood, 70));
    painter.setPen(QPen(shade(wood, 45), 2));
    painter.setBrush(grain);
    painter.drawPath(plinth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade(wood, 140));
    painter.drawRect(QRectF(78, 262, 144, 5));
    // The engraved plate.
    painter.setBrush(shine(metal, 112, 188));
    painter.setPen(QPen(metal.dark, 1.5));
    painter.drawRoundedRect(QRectF(112, 280, 76, 24), 3, 3);
    painter.setPen(QPen(metal.dark, 1.2));
    for (const double y : {287.0, 292.0, 297.0})
        painter.drawLine(QPointF(122, y), QPointF(178, y));
}

void drawStem(QPainter& painter, const Metal& metal, double top)
{
    QPainterPath stem;
    // The top parameter moves only the neck and its collar; the foot stays at y = 262 to meet the
    // plinth. Callers start the neck 4 pixels above the bowl's lowest point, so the bowl painted
    // afterwards hides the joint.
    stem.moveTo(138, top);
    stem.lineTo(162, top);
    stem.cubicTo(160, 230, 176, 246, 192, 252);
    stem.lineTo(196, 262);
    stem.lineTo(104, 262);
    stem.lineTo(108, 252);
    stem.cubicTo(124, 246, 140, 230, 138, top);
    stem.closeSubpath();
    painter.setPen(QPen(metal.dark, 1.5));
    painter.setBrush(shine(metal, 104, 196));
    painter.drawPath(stem);
    painter.setBrush(shine(metal, 128, 172));
    painter.drawRoundedRect(QRectF(128, top + 16, 44, 12), 5, 5);
}

}  // namespace

QImage drawPlayoffTrophy(const QString& seedName, bool generic)
{
    NameSeed seed(seedName + QStringLiteral("/trophy"));
    // The draws run in a fixed order: style, metal, wood. Adding or swapping one would change the
    // trophies that existing names get. A generic trophy draws nothing and takes the handled cup,
    // silver and the first wood.
    const int style = generic ? 0 : seed.below(3);
    // Any non-zero draw means silver, so about one named trophy in three is gold.
    const Metal& metal = generic || seed.below(3) ? kSilver : kGold;
    const QColor woods[] = {QColor(0x5a, 0x3a, 0x22), QColor(0x2a, 0x22, 0x1e), QColor(0x3c, 0x24, 0x1c)};
    const QColor wood = woods[generic ? 0 : seed.below(3)];

    QImage image(kTrophyWidth, kTrophyHeight, QImage::Format_ARGB32);
    // A new QImage of a given size has undefined pixels, so it must be cleared before anything is
    // painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawPlinth(painter, metal, wood);

    if (style == 0) {
        // The classic cup with two handles.
        drawStem(painter, metal, 196);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(metal.dark, 14, Qt::SolidLine, Qt::RoundCap));
        // Qt measures arcs in sixteenths of a degree, anticlockwise from three o'clock. This one
        // runs from 60 to 260 degrees round the left side; the next mirrors it from -80 to 120.
        painter.drawArc(QRectF(28, 62, 84, 96), 60 * 16, 200 * 16);
        painter.drawArc(QRectF(188, 62, 84, 96), -80 * 16, 200 * 16);
        // The same arcs again with a narrower pen leave a dark rim of 3 pixels on each side. The
        // bowl comes later so that it covers the handles' upper ends.
        painter.setPen(QPen(metal.mid, 8, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(QRectF(28, 62, 84, 96), 60 * 16, 200 * 16);
        painter.drawArc(QRectF(188, 62, 84, 96), -80 * 16, 200 * 16);
        QPainterPath bowl;
        bowl.moveTo(62, 52);
        bowl.lineTo(238, 52);
        bowl.cubicTo(236, 150, 200, 196, 150, 200);
        bowl.cubicTo(100, 196, 64, 150, 62, 52);
        bowl.closeSubpath();
        painter.setPen(QPen(metal.dark, 2));
        painter.setBrush(shine(metal, 62, 238));
        painter.drawPath(bowl);
        // The dark ellipse is the cup's open mouth, and the light outline over it becomes the rim.
        painter.setBrush(shade(metal.dark, 80));
        painter.drawEllipse(QRectF(62, 42, 176, 22));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(metal.light, 3));
        painter.drawEllipse(QRectF(62, 42, 176, 22));
        // A band round the bowl.
        painter.setPen(QPen(metal.dark, 2));
        // Only the lower half of the ellipse is drawn, so the band seems to pass round the front.
        painter.drawArc(QRectF(74, 96, 152, 26), 180 * 16, 180 * 16);
    } else if (style == 1) {
        // A tall chalice with a lid and a star on top.
        drawStem(painter, metal, 206);
        QPainterPath bowl;
        bowl.moveTo(96, 70);
        bowl.lineTo(204, 70);
        bowl.cubicTo(204, 160, 180, 204, 150, 210);
        bowl.cubicTo(120, 204, 96, 160, 96, 70);
        bowl.closeSubpath();
        painter.setPen(QPen(metal.dark, 2));
        painter.setBrush(shine(metal, 96, 204));
        painter.drawPath(bowl);
        painter.drawRoundedRect(QRectF(88, 58, 124, 16), 6, 6);
        QPainterPath lid;
        lid.moveTo(100, 58);
        lid.cubicTo(110, 24, 190, 24, 200, 58);
        lid.closeSubpath();
        painter.setBrush(shine(metal, 100, 200));
        painter.drawPath(lid);
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 7 : 17;
            // Ten corners 36 degrees apart alternate between radius 17 and 7, which makes five
            // points. Starting at -90 degrees turns the first one upwards, as y grows downwards.
            const double a = -1.5707963 + i * 0.62831853;
            const QPointF q(150 + std::cos(a) * r, 16 + std::sin(a) * r);
            // The first corner must move instead of drawing a line, or the path would gain an edge
            // from the origin.
            i == 0 ? star.moveTo(q) : star.lineTo(q);
        }
        star.closeSubpath();
        painter.setBrush(metal.light);
        painter.drawPath(star);
        painter.setPen(QPen(metal.dark, 2));
        painter.drawLine(QPointF(110, 120), QPointF(190, 120));
    } else {
        // A tiered tower of bands under a small bowl.
        const double bands[][2] = {{226, 34}, {194, 32}, {164, 30}, {136, 28}};
        double y = 262;
        for (const auto& band : bands) {
            const double width = band[0] * 0.78;
            // y is moved up first because it serves as the tier's top edge: from 262 it goes to
            // 228, 196, 166 and 138.
            y -= band[1];
            painter.setPen(QPen(metal.dark, 1.5));
            painter.setBrush(shine(metal, 150 - width / 2, 150 + width / 2));
            painter.drawRect(QRectF(150 - width / 2, y, width, band[1]));
            painter.setPen(QPen(metal.dark, 1));
            // The ridges start 10 pixels inside the left edge and stop at least 6 short of the
            // right one.
            for (double x = 150 - width / 2 + 10; x < 150 + width / 2 - 6; x += 14)
                painter.drawLine(QPointF(x, y + 6), QPointF(x, y + band[1] - 6));
        }
        painter.setPen(QPen(metal.dark, 2));
        painter.setBrush(shine(metal, 128, 172));
        // The neck and the bowl's base build on the y left by the loop, 138, so the neck spans 114
        // to 138 and a change to the tier heights moves both. The bowl's rim at 56 is fixed.
        painter.drawRect(QRectF(132, y - 24, 36, 24));
        QPainterPath bowl;
        bowl.moveTo(84, 56);
        bowl.lineTo(216, 56);
        bowl.cubicTo(214, 110, 190, 136, 150, y - 22);
        bowl.cubicTo(110, 136, 86, 110, 84, 56);
        bowl.closeSubpath();
        painter.setBrush(shine(metal, 84, 216));
        painter.drawPath(bowl);
        painter.setBrush(shade(metal.dark, 80));
        painter.drawEllipse(QRectF(84, 48, 132, 18));
    }
    // A sparkle on the metal.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    QPainterPath sparkle;
    // The centre shifts with the style so that the sparkle lands on the bowl: (108, 100), (124,
    // 100) or (108, 80).
    const QPointF c(style == 1 ? 124 : 108, style == 2 ? 80 : 100);
    sparkle.moveTo(c + QPointF(0, -14));
    // Using the centre as control point bends each side inwards, giving a thin four-pointed star
    // 28 high and 8 wide.
    sparkle.quadTo(c, c + QPointF(4, 0));
    sparkle.quadTo(c, c + QPointF(0, 14));
    sparkle.quadTo(c, c + QPointF(-4, 0));
    sparkle.quadTo(c, c + QPointF(0, -14));
    painter.drawPath(sparkle);
    painter.end();
    return image;
}

}  // namespace world_pictures
