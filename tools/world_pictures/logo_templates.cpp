// The emblem templates of the random-logo routine: 100 pairs of a plate (layer A) and a device (layer B).

// Drawn in grey on transparency, so that the routine's tint turns black into the chosen colour and keeps white
// white.
#include "picture_drawing.h"
#include "world_pictures.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QLinearGradient>
#include <cmath>

namespace world_pictures {

namespace {

// Builds the layers of the logo templates and writes them as PNG files. writeLogoTemplates runs
// through the pair numbers, and drawLogoTemplate splits each number into a plate kind, a device
// kind and a variant. Layer A stacks the same platePath in shrinking rectangles, and the other
// layer fills a devicePath cut to the innermost plate. Sizes are fractions of the rectangle handed
// in, so both layers of a pair line up only while they start from the same inset. Nothing is kept
// between calls, so a pair number always gives the same picture.
constexpr int kShapes = 10;
constexpr int kDevices = 10;
constexpr double kPi = 3.14159265358979323846;

// The outline of plate kind `shape` inside the rectangle.
QPainterPath platePath(int shape, const QRectF& r)
{
    // Each kind stays inside r and scales with it, so the same kind drawn in a smaller rectangle
    // nests in the larger one. A number without a case of its own gives the oval.
    QPainterPath p;
    const double l = r.left(), t = r.top(), w = r.width(), h = r.height(), cx = r.center().x();
    switch (shape) {
    case 0:  // classic shield: straight top, sides curving into a point
        p.moveTo(l, t + h * 0.06);
        // The control point lies above the rectangle, but the curve does not: at its middle it
        // reaches 0.25 * 0.06 + 0.5 * -0.04 + 0.25 * 0.06 = 0.01 of the height below the top.
        p.quadTo(cx, t - h * 0.04, l + w, t + h * 0.06);
        p.lineTo(l + w, t + h * 0.45);
        p.cubicTo(l + w, t + h * 0.75, cx + w * 0.2, t + h * 0.9, cx, t + h);
        p.cubicTo(cx - w * 0.2, t + h * 0.9, l, t + h * 0.75, l, t + h * 0.45);
        p.closeSubpath();
        break;
    case 1:
        p.addEllipse(r);
        break;
    case 2:  // heater shield: wide top, long point
        p.moveTo(l, t);
        p.lineTo(l + w, t);
        p.cubicTo(l + w, t + h * 0.55, cx + w * 0.25, t + h * 0.85, cx, t + h);
        p.cubicTo(cx - w * 0.25, t + h * 0.85, l, t + h * 0.55, l, t);
        p.closeSubpath();
        break;
    case 3:  // hexagon, point up
        for (int i = 0; i < 6; ++i) {
            // The first corner is at -90 degrees, which is up because y grows downwards. The sides
            // then lie at cos 30 degrees, about 0.87 of the half width, so this plate's bounding
            // box is narrower than r and its device comes out smaller.
            const double a = -kPi / 2 + i * kPi / 3;
            const QPointF q(cx + std::cos(a) * w / 2, r.center().y() + std::sin(a) * h / 2);
            i == 0 ? p.moveTo(q) : p.lineTo(q);
        }
        p.closeSubpath();
        break;
    case 4: {  // diamond with softened corners
        QPolygonF d;
        d << QPointF(cx, t) << QPointF(l + w, r.center().y()) << QPointF(cx, t + h) << QPointF(l, r.center().y());
        p.addPolygon(d);
        p.closeSubpath();
        break;
    }
    case 5:
        p.addRoundedRect(r.adjusted(w * 0.04, h * 0.04, -w * 0.04, -h * 0.04), w * 0.2, h * 0.2);
        break;
    case 6:  // badge: flat top, bevelled shoulders, point below
        p.moveTo(l + w * 0.15, t);
        p.lineTo(l + w * 0.85, t);
        p.lineTo(l + w, t + h * 0.15);
        p.lineTo(l + w, t + h * 0.62);
        p.lineTo(cx, t + h);
        p.lineTo(l, t + h * 0.62);
        p.lineTo(l, t + h * 0.15);
        p.closeSubpath();
        break;
    case 7:  // octagon
        for (int i = 0; i < 8; ++i) {
            const double a = kPi / 8 + i * kPi / 4;
            // Dividing by cos(pi / 8) turns a distance to the flat sides into one to the corners.
            // With the corners starting at 22.5 degrees the sides stand upright and level, at 0.97
            // of the half width and half height.
            const QPointF q(cx + std::cos(a) * w / 2 / std::cos(kPi / 8) * 0.97,
                            r.center().y() + std::sin(a) * h / 2 / std::cos(kPi / 8) * 0.97);
            i == 0 ? p.moveTo(q) : p.lineTo(q);
        }
        p.closeSubpath();
        p = p.intersected([&] { QPainterPath box; box.addRect(r); return box; }());
        break;
    case 8:  // shield with a notched, three-pointed top
        p.moveTo(l, t);
        p.lineTo(l + w * 0.25, t + h * 0.08);
        p.lineTo(cx, t);
        p.lineTo(l + w * 0.75, t + h * 0.08);
        p.lineTo(l + w, t);
        p.lineTo(l + w, t + h * 0.5);
        p.cubicTo(l + w, t + h * 0.78, cx + w * 0.15, t + h * 0.92, cx, t + h);
        p.cubicTo(cx - w * 0.15, t + h * 0.92, l, t + h * 0.78, l, t + h * 0.5);
        p.closeSubpath();
        break;
    default:  // upright oval
        p.addEllipse(r.adjusted(w * 0.1, 0, -w * 0.1, 0));
        break;
    }
    return p;
}

// A square centred on the picture. The margin has to stay below half of kLogoSize, or the size
// turns negative.
QRectF inset(double margin)
{
    return QRectF(margin, margin, kLogoSize - 2 * margin, kLogoSize - 2 * margin);
}

// Walks 2 * points corners, alternating between the outer and the inner radius. Five points give
// ten corners 36 degrees apart, and the default rotation sets the first tip upright.
QPainterPath starPath(const QPointF& c, double outer, double inner, int points, double rotation = -kPi / 2)
{
    QPainterPath p;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 ? inner : outer;
        const double a = rotation + i * kPi / points;
        const QPointF q(c.x() + std::cos(a) * radius, c.y() + std::sin(a) * radius);
        i == 0 ? p.moveTo(q) : p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

// The bar is built around the origin, so the turn is about its own centre. Qt applies the rotation
// to the points before the translation, although translate is called first. Positive degrees turn
// clockwise on the screen.
QPainterPath rotatedRect(const QPointF& c, double length, double width, double degrees)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(-length / 2, -width / 2, length, width), width / 3, width / 3);
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(degrees);
    return t.map(p);
}

// The device of kind `device` with the variant v (0-9) of the pair.
QPainterPath devicePath(int device, int v, const QRectF& body)
{
    QPainterPath p;
    // Parts that overlap and run the same way round stay filled under this rule, as the mountain
    // peaks do. The default odd-even rule would leave holes where two of them meet.
    p.setFillRule(Qt::WindingFill);
    const QPointF c = body.center();
    const double s = body.width();
    switch (device) {
    case 0:  // one big star, or a big star with two small ones
        p.addPath(starPath(c + QPointF(0, s * 0.03), s * 0.34, s * 0.14, 5));
        if (v % 2) {
            p.addPath(starPath(c + QPointF(-s * 0.33, -s * 0.22), s * 0.09, s * 0.037, 5));
            p.addPath(starPath(c + QPointF(s * 0.33, -s * 0.22), s * 0.09, s * 0.037, 5));
        }
        break;
    case 1: {  // a sash of two or three diagonal stripes
        const int stripes = 2 + v % 2;
        // Variants 0, 3, 6 and 9 rise to the right, the others fall. Variant 3, for example, gives
        // three rising stripes offset by -0.26, 0 and 0.26 of the width. Their length of 1.6
        // widths runs past the plate and relies on the caller's clip.
        const double angle = v % 3 == 0 ? -35 : 35;
        for (int i = 0; i < stripes; ++i)
            p.addPath(rotatedRect(c + QPointF((i - (stripes - 1) / 2.0) * s * 0.26, 0), s * 1.6, s * 0.13, angle));
        break;
    }
    case 2: {  // stacked chevrons
        const int count = 2 + v % 2;
        for (int i = 0; i < count; ++i) {
            // A step of 0.22 against a thickness of 0.1 leaves 0.12 of the width between chevrons.
            // With three of them the lowest point is 0.56 below the centre, so a square plate's
            // clip trims it.
            const double y = c.y() - s * 0.18 + i * s * 0.22;
            QPainterPath chevron;
            chevron.moveTo(c.x() - s * 0.42, y);
            chevron.lineTo(c.x(), y + s * 0.2);
            chevron.lineTo(c.x() + s * 0.42, y);
            chevron.lineTo(c.x() + s * 0.42, y + s * 0.1);
            chevron.lineTo(c.x(), y + s * 0.3);
            chevron.lineTo(c.x() - s * 0.42, y + s * 0.1);
            chevron.closeSubpath();
            p.addPath(chevron);
        }
        break;
    }
    case 3: {  // crossed sticks over a puck
        for (const double sign : {-1.0, 1.0}) {
            QPainterPath stick = rotatedRect(c + QPointF(0, -s * 0.04), s * 0.86, s * 0.07, sign * 55);
            // the blade: a short foot at the lower end
            QPainterPath blade;
            blade.addRoundedRect(QRectF(-s * 0.02, -s * 0.05, s * 0.16, s * 0.09), s * 0.03, s * 0.03);
            QTransform t;
            // These offsets follow from the stick: half its length, 0.43, gives 0.43 * cos 55 =
            // 0.25 across and 0.43 * sin 55 - 0.04 = 0.31 down. A new length or angle needs new
            // offsets. The blade sits at the lower end of the stick that the other pass lays.
            t.translate(c.x() - sign * s * 0.25, c.y() + s * 0.31);
            t.scale(-sign, 1);
            stick.addPath(t.map(blade));
            p.addPath(stick);
        }
        p.addEllipse(QRectF(c.x() - s * 0.13, c.y() + s * 0.12, s * 0.26, s * 0.11));
        break;
    }
    case 4: {  // lightning bolt
        QPolygonF bolt;
        // The sign mirrors the bolt left to right; even variants get -1.
        const double k = v % 2 ? 1.0 : -1.0;
        bolt << QPointF(c.x() + k * s * 0.08, c.y() - s * 0.44) << QPointF(c.x() - k * s * 0.24, c.y() + s * 0.06)
             << QPointF(c.x() - k * s * 0.02, c.y() + s * 0.04) << QPointF(c.x() - k * s * 0.12, c.y() + s * 0.44)
             << QPointF(c.x() + k * s * 0.26, c.y() - s * 0.1) << QPointF(c.x() + k * s * 0.03, c.y() - s * 0.08);
        p.addPolygon(bolt);
        p.closeSubpath();
        break;
    }
    case 5: {  // mountain peaks
        const int peaks = 2 + v % 2;
        for (int i = 0; i < peaks; ++i) {
            const double x = c.x() + (i - (peaks - 1) / 2.0) * s * 0.3;
            // The taller peak is the right one of two (index 1) or the middle one of three (also
            // index 1).
            const double height = (i == peaks / 2 ? 0.55 : 0.4) * s;
            QPolygonF peak;
            peak << QPointF(x - s * 0.26, c.y() + s * 0.3) << QPointF(x, c.y() + s * 0.3 - height)
                 << QPointF(x + s * 0.26, c.y() + s * 0.3);
            p.addPolygon(peak);
            p.closeSubpath();
        }
        p.addRect(QRectF(body.left(), c.y() + s * 0.3, s, s * 0.06));
        break;
    }
    case 6: {  // crown
        QPolygonF crown;
        const double y0 = c.y() + s * 0.2, y1 = c.y() - s * 0.24;
        crown << QPointF(c.x() - s * 0.36, y0) << QPointF(c.x() - s * 0.4, y1) << QPointF(c.x() - s * 0.18, c.y() - s * 0.02)
              << QPointF(c.x(), y1 - s * 0.06) << QPointF(c.x() + s * 0.18, c.y() - s * 0.02)
              << QPointF(c.x() + s * 0.4, y1) << QPointF(c.x() + s * 0.36, y0);
        p.addPolygon(crown);
        p.closeSubpath();
        p.addRect(QRectF(c.x() - s * 0.38, y0 + s * 0.04, s * 0.76, s * 0.08));
        // One ball stands above each tip. The middle tip is 0.06 higher than the outer ones, so
        // its ball has to be raised by the same amount.
        for (const double x : {-0.4, 0.0, 0.4})
            p.addEllipse(QPointF(c.x() + x * s, (x == 0.0 ? y1 - s * 0.06 : y1) - s * 0.03), s * 0.045, s * 0.045);
        break;
    }
    case 7: {  // waves
        const int waves = 2 + v % 2;
        for (int i = 0; i < waves; ++i) {
            const double y = c.y() - s * 0.16 + i * s * 0.19;
            QPainterPath wave;
            // The band overruns the body by 4 on both sides, so that its ends and their white
            // outline, 2.5 wide, fall outside the clip.
            wave.moveTo(body.left() - 4, y);
            for (int k = 0; k < 4; ++k) {
                const double x0 = body.left() - 4 + k * (s + 8) / 4;
                wave.quadTo(x0 + (s + 8) / 8, y - s * 0.09, x0 + (s + 8) / 4, y);
            }
            wave.lineTo(body.right() + 4, y + s * 0.08);
            // The lower edge runs back from right to left, so the arches are taken in reverse and
            // each ends at its own left side. Both its end points and its control point lie 0.08
            // of the width below those of the upper edge, which keeps the band evenly thick.
            for (int k = 3; k >= 0; --k) {
                const double x0 = body.left() - 4 + k * (s + 8) / 4;
                wave.quadTo(x0 + (s + 8) / 8, y - s * 0.01, x0, y + s * 0.08);
            }
            wave.closeSubpath();
            p.addPath(wave);
        }
        break;
    }
    case 8: {  // a ring with stars along its upper arc
        QPainterPath ring;
        ring.addEllipse(c, s * 0.36, s * 0.36);
        QPainterPath hole;
        hole.addEllipse(c, s * 0.27, s * 0.27);
        // The hole is cut out of the ring's area, so it stays open whatever the fill rule.
        p = p.united(ring.subtracted(hole));
        // One big star in the ring, or three in a row with the middle one raised.
        if (v % 2) {
            p = p.united(starPath(c, s * 0.2, s * 0.085, 5));
        } else {
            for (const double x : {-0.13, 0.0, 0.13})
                p = p.united(starPath(c + QPointF(x * s, x == 0.0 ? -s * 0.03 : s * 0.02), x == 0.0 ? s * 0.1 : s * 0.07,
                                      x == 0.0 ? s * 0.042 : s * 0.03, 5));
        }
        break;
    }
    default: {  // a puck flying off, with speed lines behind it
        const double k = v % 2 ? 1.0 : -1.0;
        const QPointF puck = c + QPointF(k * s * 0.14, s * 0.02);
        QPainterPath side;
        side.addRect(QRectF(puck.x() - s * 0.22, puck.y() - s * 0.02, s * 0.44, s * 0.12));
        side.addEllipse(QRectF(puck.x() - s * 0.22, puck.y() + s * 0.02, s * 0.44, s * 0.2));
        p = p.united(side);
        QPainterPath top;
        top.addEllipse(QRectF(puck.x() - s * 0.22, puck.y() - s * 0.12, s * 0.44, s * 0.2));
        // A gap between the puck's face and its side, so that the face reads as a lit surface.
        QPainterPath rim;
        rim.addEllipse(QRectF(puck.x() - s * 0.235, puck.y() - s * 0.135, s * 0.47, s * 0.23));
        // The order matters: the rim is cut first and the face added afterwards, or the cut would
        // take the face away too. The rim is 0.015 of the width larger on every side, and that is
        // the gap left.
        p = p.subtracted(rim).united(top);
        for (int i = 0; i < 3; ++i) {
            QPainterPath line;
            const double y = puck.y() - s * 0.1 + i * s * 0.11;
            const double length = s * (0.3 - (i == 1 ? 0 : 0.08));
            // The lines trail behind the puck. Flying right, their right ends align 0.28 left of
            // its centre, so the length is subtracted; flying left, their left ends align on the
            // other side.
            const double x = k > 0 ? puck.x() - s * 0.28 - length : puck.x() + s * 0.28;
            line.addRoundedRect(QRectF(x, y, length, s * 0.06), s * 0.03, s * 0.03);
            p = p.united(line);
        }
        break;
    }
    }
    return p;
}

QImage emptyLayer()
{
    QImage image(kLogoSize, kLogoSize, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

// Pair numbers count from 1, and those out of range are clamped to the nearest valid one. Any
// layer other than 'A' gives the device.
QImage drawLogoTemplate(int pair, char layer)
{
    const int index = qBound(1, pair, kTemplatePairs) - 1;
    // Pair 24 has index 23: plate 3, variant 2 and device (2 + 23) % 10 = 5, a hexagon with two
    // peaks. Without the row number added, a plate would meet the same device in every row.
    const int shape = index % kShapes;
    // Every plate meets every device once over the hundred pairs.
    const int device = (index / kShapes + index) % kDevices;
    const int variant = index / kShapes;
    QImage image = emptyLayer();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPainterPath body = platePath(shape, inset(17));
    if (layer == 'A') {
        // A dark edge, a white rim, and a body that is full colour below and lighter at the top.
        painter.setBrush(QColor(40, 40, 40));
        // The plates go from the largest to the smallest, each leaving only a narrow band of the
        // one before. Another order would bury the inner ones.
        painter.drawPath(platePath(shape, inset(3)));
        painter.setBrush(Qt::white);
        painter.drawPath(platePath(shape, inset(8)));
        painter.setBrush(QColor(25, 25, 25));
        painter.drawPath(platePath(shape, inset(13)));
        // The gradient's ends match the margin of 17 used for body, so a change of that margin
        // belongs here too.
        QLinearGradient gloss(0, 17, 0, kLogoSize - 17);
        gloss.setColorAt(0.0, QColor(90, 90, 90));
        gloss.setColorAt(0.45, QColor(20, 20, 20));
        gloss.setColorAt(1.0, QColor(0, 0, 0));
        painter.setBrush(gloss);
        painter.drawPath(body);
    } else {
        // The clip holds back devices that reach beyond the plate, such as the sash and the waves.
        painter.setClipPath(body);
        const QPainterPath emblem = devicePath(device, variant, body.boundingRect());
        // A white outline keeps the device apart from the plate whatever the two colours are.
        painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        // The outline is drawn before the fill, which covers its inner half and leaves about 2.5
        // of the 5 units showing around the device.
        painter.drawPath(emblem);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPath(emblem);
    }
    // Ending the painter first releases the image before it is returned.
    painter.end();
    return image;
}

bool writeLogoTemplates(const QString& folder, QString* error)
{
    QDir dir(folder);
    // An empty name is refused because QDir would take it as the current directory. mkpath also
    // creates missing parent folders and succeeds when the folder exists already.
    if (folder.isEmpty() || !dir.mkpath(QStringLiteral("."))) {
        if (error)
            *error = QStringLiteral("Cannot make the logo template folder %1").arg(folder);
        return false;
    }
    for (int pair = 1; pair <= kTemplatePairs; ++pair)
        for (const char layer : {'A', 'B'}) {
            // Four digits with leading zeros keep the names in numeric order: pair 7 with layer B
            // becomes logo_0007_B.png.
            const QString name = QStringLiteral("logo_%1_%2.png").arg(pair, 4, 10, QLatin1Char('0')).arg(QLatin1Char(layer));
            // The first failed save ends the run, and the files written before it stay in the
            // folder.
            if (!savePng(drawLogoTemplate(pair, layer), dir.filePath(name), error))
                return false;
        }
    return true;
}

}  // namespace world_pictures
