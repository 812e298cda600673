// The live game's rink seen from above at the panels' sizes, its 24 zones lit one at a time, the highlight flags
// and the goalies' heat icons.
#include "rink_art.h"

#include "artwork_common.h"

#include <QtCore/QDir>
#include <QtCore/QtMath>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>

namespace {

using namespace artwork;

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The boards' outline of a rink filling the picture.
QPainterPath boardsPath(const QSizeF& size)
{
    QPainterPath boards;
    const qreal corner = size.height() * 0.22;
    boards.addRoundedRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3), corner, corner);
    return boards;
}

// A rink seen from above, ends left and right, scaled to the picture. The end-zone circles, the neutral-zone dots
// and the centre sit where the rink panel puts its face-off markers (on the 640 x 320 picture: circles round
// (122, 89) and (518, 231), neutral dots at x 249 and 391, centre (320, 160)).
QImage topDownRink(int width, int height)
{
    QImage image = transparentImage(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width;
    const qreal h = height;
    const qreal unit = h / 320.0;
    const QPainterPath boards = boardsPath(QSizeF(w, h));
    QLinearGradient sheen(0, 0, 0, h);
    sheen.setColorAt(0, QColor(0xf2, 0xf8, 0xfb));
    sheen.setColorAt(0.5, QColor(0xe8, 0xf2, 0xf7));
    sheen.setColorAt(1, QColor(0xdb, 0xe8, 0xf0));
    p.fillPath(boards, sheen);
    p.setClipPath(boards);

    const QColor red(0xc8, 0x3a, 0x3a);
    const QColor blue(0x2a, 0x5d, 0xb0);
    auto x = [w](qreal fraction) { return w * fraction; };
    auto y = [h](qreal fraction) { return h * fraction; };
    // Goal lines, blue lines and the centre line.
    p.setPen(QPen(red, 2 * unit));
    for (qreal f : {0.06, 0.94})
        p.drawLine(QLineF(x(f), 0, x(f), h));
    p.setPen(QPen(blue, 7 * unit));
    for (qreal f : {0.35, 0.65})
        p.drawLine(QLineF(x(f), 0, x(f), h));
    p.setPen(QPen(red, 5 * unit));
    p.drawLine(QLineF(x(0.5), 0, x(0.5), h));
    p.setPen(QPen(Qt::white, 1.2 * unit, Qt::DashLine));
    p.drawLine(QLineF(x(0.5), 0, x(0.5), h));

    // The centre circle and its dot.
    p.setPen(QPen(blue, 2 * unit));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x(0.5), y(0.5)), 44 * unit, 44 * unit);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(QPointF(x(0.5), y(0.5)), 3.5 * unit, 3.5 * unit);
    // The four end-zone circles with their dots and hash marks.
    for (qreal fx : {122.0 / 640, 518.0 / 640})
        for (qreal fy : {89.0 / 320, 231.0 / 320}) {
            const QPointF centre(x(fx), y(fy));
            p.setPen(QPen(red, 2 * unit));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(centre, 40 * unit, 40 * unit);
            for (qreal side : {-1.0, 1.0}) {
                p.drawLine(QLineF(centre.x() - 8 * unit, centre.y() + side * 40 * unit, centre.x() - 8 * unit,
                                  centre.y() + side * 47 * unit));
                p.drawLine(QLineF(centre.x() + 8 * unit, centre.y() + side * 40 * unit, centre.x() + 8 * unit,
                                  centre.y() + side * 47 * unit));
            }
            p.setPen(Qt::NoPen);
            p.setBrush(red);
            p.drawEllipse(centre, 4.5 * unit, 4.5 * unit);
        }
    // The neutral-zone dots.
    for (qreal fx : {249.0 / 640, 391.0 / 640})
        for (qreal fy : {89.0 / 320, 231.0 / 320})
            p.drawEllipse(QPointF(x(fx), y(fy)), 4 * unit, 4 * unit);
    // The creases and the nets behind the goal lines.
    for (int end : {0, 1}) {
        const qreal goalLine = x(end == 0 ? 0.06 : 0.94);
        const qreal facing = end == 0 ? 1 : -1;
        QPainterPath crease;
        crease.moveTo(goalLine, y(0.5) - 16 * unit);
        crease.cubicTo(goalLine + facing * 22 * unit, y(0.5) - 16 * unit, goalLine + facing * 22 * unit,
                       y(0.5) + 16 * unit, goalLine, y(0.5) + 16 * unit);
        crease.closeSubpath();
        p.setPen(QPen(red, 1.5 * unit));
        p.setBrush(QColor(0x7f, 0xb8, 0xe6));
        p.drawPath(crease);
        p.setPen(QPen(red.darker(130), 2 * unit));
        p.setBrush(QColor(0xf6, 0xf6, 0xf6));
        const qreal depth = 9 * unit;
        p.drawRoundedRect(QRectF(end == 0 ? goalLine - depth : goalLine, y(0.5) - 9 * unit, depth, 18 * unit),
                          3 * unit, 3 * unit);
    }
    p.setClipping(false);
    p.setPen(QPen(QColor(0x5b, 0x68, 0x75), 3 * unit));
    p.setBrush(Qt::NoBrush);
    p.drawPath(boards);
    return image;
}

// The eight groups of three zones along the rink, as fractions of its length: the boundaries lie midway between
// the places where the rink panel puts its zone squares.
const qreal kZoneBoundaries[9] = {0.0,          82.5 / 640,  152.5 / 640, 237.5 / 640, 323.0 / 640,
                                  407.0 / 640,  491.0 / 640, 562.5 / 640, 1.0};

// Zone 1-24 lit on a transparent picture the size of the rink: zones 1-3 at the left end, the first of each group
// along the top boards.
QImage activeZone(int zone, int width, int height)
{
    QImage image = transparentImage(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipPath(boardsPath(QSizeF(width, height)));
    const int group = (zone - 1) / 3;
    const int lane = (zone - 1) % 3;
    const QRectF area(width * kZoneBoundaries[group], height * lane / 3.0,
                      width * (kZoneBoundaries[group + 1] - kZoneBoundaries[group]), height / 3.0);
    QColor fill = kIce;
    fill.setAlpha(120);
    p.setPen(QPen(QColor(0x1a, 0x8c, 0xb8), 2));
    p.setBrush(fill);
    p.drawRoundedRect(area.adjusted(2, 2, -2, -2), 6, 6);
    // A puck in the middle of the zone.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0b, 0x0e, 0x12));
    p.drawEllipse(area.center(), 6, 4);
    return image;
}

// A pennant on a pole for a highlight row: goals wave a larger flag with a puck on it.
QImage highlightFlag(const QColor& colour, bool goal)
{
    QImage image = transparentImage(30, 30);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xc9, 0xd4, 0xde), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 3), QPointF(7, 27));
    QPainterPath pennant;
    const qreal length = goal ? 21 : 17;
    const qreal depth = goal ? 14 : 11;
    pennant.moveTo(8, 4);
    pennant.cubicTo(8 + length * 0.4, 2, 8 + length * 0.7, 6, 8 + length, 4 + depth * 0.45);
    pennant.lineTo(8, 4 + depth);
    pennant.closeSubpath();
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(colour);
    p.drawPath(pennant);
    if (goal) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(14, 4 + depth * 0.45), 3, 2.2);
    }
    return image;
}

// The heat icons of a goalie's card: a flame for a hot streak, a snowflake for a cold one.
QImage flame()
{
    QImage image = transparentImage(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath outer;
    outer.moveTo(16, 2);
    outer.cubicTo(22, 9, 27, 14, 26, 21);
    outer.cubicTo(25, 27, 20, 30, 16, 30);
    outer.cubicTo(11, 30, 6, 27, 6, 21);
    outer.cubicTo(6, 16, 10, 14, 11, 9);
    outer.cubicTo(13, 12, 14, 13, 15, 14);
    outer.cubicTo(16, 9, 15, 6, 16, 2);
    QLinearGradient fire(0, 2, 0, 30);
    fire.setColorAt(0, QColor(0xff, 0x5a, 0x2a));
    fire.setColorAt(1, QColor(0xd8, 0x2c, 0x1c));
    p.setPen(QPen(QColor(0x8a, 0x1c, 0x10), 1));
    p.setBrush(fire);
    p.drawPath(outer);
    QPainterPath inner;
    inner.moveTo(16, 14);
    inner.cubicTo(20, 18, 22, 21, 21, 24);
    inner.cubicTo(20, 27, 18, 28, 16, 28);
    inner.cubicTo(13, 28, 11, 26, 11, 23);
    inner.cubicTo(11, 20, 14, 18, 16, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd2, 0x3f));
    p.drawPath(inner);
    return image;
}

QImage snowflake()
{
    QImage image = transparentImage(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x4a, 0x7a));
    p.drawEllipse(QPointF(0, 0), 15, 15);
    p.setPen(QPen(QColor(0xd8, 0xf1, 0xfa), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int arm = 0; arm < 6; ++arm) {
        p.drawLine(QPointF(0, 0), QPointF(0, -11));
        p.drawLine(QPointF(0, -7), QPointF(-3.5, -10));
        p.drawLine(QPointF(0, -7), QPointF(3.5, -10));
        p.rotate(60);
    }
    return image;
}

}  // namespace

bool drawRinkArt(const QString& skinFolder)
{
    const QString game = skinFolder + QStringLiteral("/game");
    const QString icons = skinFolder + QStringLiteral("/icons");
    if (!QDir().mkpath(game) || !QDir().mkpath(icons))
        return false;
    bool ok = savePicture(topDownRink(640, 320), game + QStringLiteral("/rink.png")) &&
              savePicture(topDownRink(540, 270), game + QStringLiteral("/zone_rink.png"));
    for (int zone = 1; ok && zone <= 24; ++zone)
        ok = savePicture(activeZone(zone, 540, 270),
                         game + QStringLiteral("/zone_%1_active.png").arg(zone, 2, 10, QLatin1Char('0')));
    // Home shooters fly red goal and yellow shot flags, away shooters blue and green ones.
    ok = ok && savePicture(highlightFlag(QColor(0xd8, 0x34, 0x2c), true), game + QStringLiteral("/flag_red_goal.png")) &&
         savePicture(highlightFlag(QColor(0x2a, 0x6c, 0xd0), true), game + QStringLiteral("/flag_blue_goal.png")) &&
         savePicture(highlightFlag(QColor(0xf2, 0xc8, 0x2c), false), game + QStringLiteral("/flag_yellow.png")) &&
         savePicture(highlightFlag(QColor(0x3c, 0xb8, 0x5c), false), game + QStringLiteral("/flag_green.png"));
    ok = ok && savePicture(flame(), icons + QStringLiteral("/player_status_hot.png")) &&
         savePicture(snowflake(), icons + QStringLiteral("/player_status_cold.png"));
    return ok;
}
