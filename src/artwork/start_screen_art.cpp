// Draws the start screen's pictures: the arena background, the product, maker and partner logos, the menu tiles
// in their normal, hovered and disabled looks, the two conference pictures and one logo for each club of the strip.
#include "artwork_common.h"
#include "artwork/start_screen_art.h"

#include "app/start/start_screen_clubs.h"

#include <QtCore/QDir>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

using namespace artwork;


// The colour comes in by value, so the shared palette constants stay as they are. The given
// opacity replaces any alpha the colour had and isn't multiplied with it.
QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(alpha);
    return c;
}

QImage transparentImage(int w, int h)
{
    // Premultiplied alpha is the format QPainter blends into fastest; the fill is needed because a
    // new image's pixels are undefined.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QFont font(qreal pixels, int weight, qreal spacing = 0)
{
    // If the family isn't installed, Qt substitutes another, and the text's widths change with it.
    QFont f(QStringLiteral("Roboto"));
    // A size in pixels keeps the text independent of the build machine's screen resolution, which
    // a point size would not. Fractions are rounded, as Qt takes whole pixels here.
    f.setPixelSize(qRound(pixels));
    f.setWeight(weight);
    if (spacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return f;
}

// ---- Background ------------------------------------------------------------------------------------------------

// An arena seen from behind one goal: spotlights above, the ice sheet running away from the viewer below, and its
// lines crossing it at their depths.
QImage background()
{
    const int w = 1920, h = 1200;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // This gradient covers the whole picture first; the ice, lines, beams and glows are then
    // blended over it in order, so moving a layer changes the result.
    QLinearGradient air(0, 0, 0, h);
    air.setColorAt(0, kDeep);
    air.setColorAt(0.55, QColor(0x16, 0x1d, 0x26));
    air.setColorAt(1, kDeep);
    p.fillRect(image.rect(), air);

    // The ice: a trapezoid from the far boards (y0) to below the picture's edge.
    const qreal y0 = 640, y1 = h + 60, farHalf = 620, nearHalf = 1500, cx = w / 2.0;
    // Squaring the depth crowds distant lines together as perspective does: depth 0.5 gives y =
    // 640 + 620 * 0.25 = 795 and a half width of 620 + 880 * 0.25 = 840. Both values follow the
    // same square, so the sheet's sides are straight and lines from u = -1 to 1 end exactly on
    // them.
    auto at = [&](qreal u, qreal depth) {  // u across (-1..1), depth 0 far .. 1 near
        const qreal y = y0 + (y1 - y0) * depth * depth;
        const qreal half = farHalf + (nearHalf - farHalf) * depth * depth;
        return QPointF(cx + u * half, y);
    };
    QPainterPath sheet;
    sheet.moveTo(at(-1, 0));
    sheet.lineTo(at(1, 0));
    // The near corners lie outside the picture, at x = -540 and 2460 and y = 1260, so the near
    // edge never shows.
    sheet.lineTo(at(1, 1));
    sheet.lineTo(at(-1, 1));
    sheet.closeSubpath();
    // The gradient ends at the picture's lower edge rather than the sheet's, so its full range is
    // visible.
    QLinearGradient ice(0, y0, 0, h);
    ice.setColorAt(0, QColor(0x24, 0x33, 0x41));
    ice.setColorAt(1, QColor(0x15, 0x1d, 0x26));
    p.fillPath(sheet, ice);
    // The far boards as a thin bright edge.
    p.setPen(QPen(withAlpha(kIcePale, 0.18), 3));
    p.drawLine(at(-1, 0), at(1, 0));
    // Lines across the ice: goal line, blue line, centre line, blue line, each at its depth.
    const struct
    {
        qreal depth;
        QColor colour;
        qreal width;
    } lines[] = {{0.06, kGoalRed, 2}, {0.28, kIce, 6}, {0.5, kGoalRed, 7}, {0.72, kIce, 9}};
    for (const auto& l : lines) {
        p.setPen(QPen(withAlpha(l.colour, 0.16), l.width * (0.5 + l.depth)));
        p.drawLine(at(-1, l.depth), at(1, l.depth));
    }
    // The centre circle, flattened by the view.
    const QPointF centre = at(0, 0.5);
    // The radius is 16% of the ice's half width at the centre line's depth: 840 * 0.16, about 134
    // pixels across and, at 0.32 of that, 43 in height.
    const qreal rx = (at(1, 0.5).x() - cx) * 0.16;
    p.setPen(QPen(withAlpha(kIce, 0.14), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, rx, rx * 0.32);

    // Spotlights hanging over the ice and their cones.
    for (int i = 0; i < 6; ++i) {
        // Six lamps from x = 260 to 1660, evenly placed about the middle at 960.
        const qreal x = 260 + i * 280;
        QLinearGradient cone(0, 0, 0, y0 + 200);
        cone.setColorAt(0, withAlpha(kIcePale, 0.07));
        cone.setColorAt(1, withAlpha(kIcePale, 0.0));
        QPainterPath beam;
        beam.moveTo(x - 14, 40);
        beam.lineTo(x + 14, 40);
        // The foot of each beam shifts away from the middle by 12% of the lamp's distance from it,
        // so the outer beams lean outwards: the lamp at 260 lights a patch centred on 176.
        beam.lineTo(x + 150 + (x - cx) * 0.12, y0 + 200);
        beam.lineTo(x - 150 + (x - cx) * 0.12, y0 + 200);
        beam.closeSubpath();
        p.fillPath(beam, cone);
        QRadialGradient lamp(QPointF(x, 40), 60);
        lamp.setColorAt(0, withAlpha(kIcePale, 0.55));
        lamp.setColorAt(0.2, withAlpha(kIce, 0.22));
        lamp.setColorAt(1, withAlpha(kIce, 0.0));
        // The square just encloses the gradient's radius of 60, where the light has faded to
        // nothing, so no hard edge shows.
        p.fillRect(QRectF(x - 60, -20, 120, 120), lamp);
    }
    // The light pooled in the middle of the ice, and a vignette that keeps the edges quiet behind the menu.
    QRadialGradient pool(centre, 900);
    pool.setColorAt(0, withAlpha(kIce, 0.09));
    pool.setColorAt(1, withAlpha(kIce, 0.0));
    p.fillRect(image.rect(), pool);
    QRadialGradient vignette(QPointF(cx, h * 0.45), w * 0.75);
    // The first stop at 0.55 of the radius of 1440 leaves everything within 792 pixels of the
    // centre untouched; beyond that it darkens. It goes on last so that it dims the beams and the
    // ice alike.
    vignette.setColorAt(0.55, withAlpha(Qt::black, 0.0));
    vignette.setColorAt(1, withAlpha(Qt::black, 0.55));
    p.fillRect(image.rect(), vignette);
    return image;
}

// ---- Marks -----------------------------------------------------------------------------------------------------

// Two crossed sticks over a puck, in a box of the given size centred on c.
void drawSticks(QPainter& p, const QPointF& c, qreal size, const QColor& stick, const QColor& puck)
{
    const qreal s = size / 256.0;
    // The saved state brings back the caller's transform, pen and brush after the shift and
    // scaling below.
    p.save();
    // The coordinates below belong to a 256-pixel box whose middle is 128, so this puts that
    // middle on c. The shift must come before the scaling, as it is given in the caller's pixels.
    p.translate(c.x() - 128 * s, c.y() - 128 * s);
    p.scale(s, s);
    // The pen is scaled along with the shape: in the product logo's box of 118 it comes out at
    // about 7.4 pixels.
    p.setPen(QPen(stick, 16, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(70, 60), QPointF(160, 190));
    p.drawLine(QPointF(186, 60), QPointF(96, 190));
    p.drawLine(QPointF(160, 190), QPointF(196, 190));
    p.drawLine(QPointF(96, 190), QPointF(60, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(puck);
    p.drawEllipse(QRectF(100, 192, 56, 22));
    p.restore();
}

QImage productLogo()
{
    QImage image = transparentImage(660, 156);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The badge.
    const QRectF badge(6, 8, 140, 140);
    QLinearGradient fill(badge.topLeft(), badge.bottomLeft());
    fill.setColorAt(0, QColor(0x1f, 0x3b, 0x55));
    fill.setColorAt(1, kNight);
    p.setBrush(fill);
    p.setPen(QPen(kIce, 6));
    p.drawEllipse(badge);
    drawSticks(p, badge.center(), 118, kIcePale, kIce);
    // The word mark and the line under it.
    p.setPen(QColor(0xfe, 0xfe, 0xf4));
    p.setFont(font(76, QFont::Black, 3));
    // The box ends at the picture's right edge, 170 + 490 = 660, so longer text or a wider font
    // would be cut off.
    p.drawText(QRectF(170, 6, 490, 96), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("RINKVALE"));
    p.setPen(kIce);
    // The smaller line is spaced more widely, 7.5 pixels a letter against 3, to run out to a
    // length nearer the word mark's.
    p.setFont(font(25, QFont::Medium, 7.5));
    p.drawText(QRectF(174, 100, 486, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("HOCKEY MANAGEMENT"));
    return image;
}

// The maker's mark: a grove of three fir trees on a disc.
QImage makerLogo()
{
    QImage image = transparentImage(60, 62);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(withAlpha(kIcePale, 0.85), 2.5));
    p.setBrush(withAlpha(kNavy, 0.9));
    p.drawEllipse(QRectF(2, 3, 56, 56));
    // Draws one tree standing on base, its measures being shares of the height, so a single number
    // sets its size.
    auto tree = [&](qreal x, qreal base, qreal height, const QColor& colour) {
        QPainterPath path;
        for (int tier = 0; tier < 3; ++tier) {
            // Each tier starts 22% of the height below the one above and is wider: for the middle
            // tree, 36 high on base 50, the tops lie at 14, 21.9 and 29.8 and the half widths are
            // 7.9, 11.2 and 14.4.
            const qreal top = base - height + tier * height * 0.22;
            const qreal half = height * (0.22 + tier * 0.09);
            path.moveTo(x, top);
            path.lineTo(x + half, top + height * 0.42);
            path.lineTo(x - half, top + height * 0.42);
            path.closeSubpath();
        }
        p.fillPath(path, colour);
        p.fillRect(QRectF(x - 1.5, base - height * 0.12, 3, height * 0.16), colour);
    };
    tree(20, 46, 26, withAlpha(kIce, 0.8));
    tree(40, 46, 26, withAlpha(kIce, 0.8));
    // The tall middle tree goes last so that it stands in front of the two translucent ones.
    tree(30, 50, 36, kIcePale);
    return image;
}

// The player-database partner: a scouting lens over rising bars.
QImage databasePartnerLogo()
{
    QImage image = transparentImage(106, 40);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(withAlpha(kIcePale, 0.8), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 1, 104, 38), 8, 8);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        // The bars grow by 5 pixels, from 8 to 28, and share the foot line y = 32, as the top edge
        // is worked out from the height. The last and tallest one takes the ice colour.
        const qreal height = 8 + i * 5;
        p.setBrush(withAlpha(i == 4 ? kIce : kIcePale, 0.85));
        p.drawRoundedRect(QRectF(12 + i * 11, 32 - height, 7, height), 2, 2);
    }
    p.setPen(QPen(kIce, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(withAlpha(kIce, 0.2));
    p.drawEllipse(QPointF(82, 17), 9, 9);
    // The handle starts at the lens's rim, where the 3.5-pixel strokes overlap and leave no gap.
    p.drawLine(QPointF(89, 24), QPointF(96, 31));
    return image;
}

// The other partner: a quill on a shield.
QImage partnerLogo()
{
    QImage image = transparentImage(80, 66);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shield;
    // The outline goes down the right side to the point at (40, 64) and back up the left, mirrored
    // about x = 40.
    shield.moveTo(40, 2);
    shield.lineTo(70, 10);
    shield.cubicTo(70, 38, 58, 54, 40, 64);
    shield.cubicTo(22, 54, 10, 38, 10, 10);
    shield.closeSubpath();
    p.setPen(QPen(withAlpha(kIcePale, 0.85), 2.5));
    p.setBrush(withAlpha(kNavy, 0.9));
    p.drawPath(shield);
    QPainterPath feather;
    feather.moveTo(28, 52);
    feather.cubicTo(30, 34, 40, 18, 54, 12);
    feather.cubicTo(52, 28, 44, 42, 28, 52);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kIce, 0.9));
    p.drawPath(feather);
    p.setPen(QPen(kIcePale, 2, Qt::SolidLine, Qt::RoundCap));
    // The shaft starts below the feather's foot at (28, 52), so its lower end sticks out as the
    // nib.
    p.drawLine(QPointF(24, 57), QPointF(46, 26));
    return image;
}

// ---- Menu tiles ------------------------------------------------------------------------------------------------

enum class Picture { None, Play, Rink, Trophy, Jersey, Medal };
// drawTiles saves a normal and a hovered picture for each entry of its table, but a disabled one
// only for the small tile.
enum class TileLook { Normal, Hover, Disabled };

// The line drawing of a menu entry inside the box r.
void drawPicture(QPainter& p, Picture picture, const QRectF& r, const QColor& colour)
{
    // The pen and brush set here must not leak into the tile's painter, hence the save and the
    // restore at the end; each case has to leave through break to reach it.
    p.save();
    // The line width follows the box but doesn't fall below 2 pixels: a box 44 wide would give 1.7
    // and gets 2, one 128 wide gets 4.9.
    p.setPen(QPen(colour, std::max<qreal>(2, r.width() / 26), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF c = r.center();
    switch (picture) {
    case Picture::None:
        break;
    case Picture::Play: {
        // The shorter side sets the size, so the circle stays round in any box; taking 2 off the
        // radius keeps the stroke inside.
        const qreal d = std::min(r.width(), r.height());
        p.drawEllipse(c, d / 2 - 2, d / 2 - 2);
        QPainterPath triangle;
        // The triangle reaches 0.22 d to the right but 0.14 d to the left, which puts its centre
        // of area close to the circle's centre instead of left of it.
        triangle.moveTo(c.x() - d * 0.14, c.y() - d * 0.2);
        triangle.lineTo(c.x() + d * 0.22, c.y());
        triangle.lineTo(c.x() - d * 0.14, c.y() + d * 0.2);
        triangle.closeSubpath();
        p.setBrush(colour);
        p.drawPath(triangle);
        break;
    }
    case Picture::Rink: {
        // A rink from above, standing upright, with its lines, the circles and a puck at centre ice.
        const qreal radius = r.width() * 0.3;
        p.drawRoundedRect(r, radius, radius);
        p.drawLine(QPointF(r.left(), c.y()), QPointF(r.right(), c.y()));
        for (qreal f : {0.34, 0.66})
            p.drawLine(QPointF(r.left(), r.top() + r.height() * f), QPointF(r.right(), r.top() + r.height() * f));
        // Measured by the width, the short side of the upright rink, so that the circles don't run
        // into the boards.
        const qreal circle = r.width() * 0.17;
        p.drawEllipse(c, circle, circle);
        for (qreal fx : {0.28, 0.72})
            for (qreal fy : {0.17, 0.83})
                p.drawEllipse(QPointF(r.left() + r.width() * fx, r.top() + r.height() * fy), circle * 0.8, circle * 0.8);
        // The goal lines are inset by 12% of the width because the boards still curve at this
        // height: in the 128 x 186 box the corner there is about 11 pixels in and the line starts
        // at 15.
        for (qreal f : {0.06, 0.94})
            p.drawLine(QPointF(r.left() + r.width() * 0.12, r.top() + r.height() * f),
                       QPointF(r.right() - r.width() * 0.12, r.top() + r.height() * f));
        // Everything before this is outline only; the brush is set late so that just the puck is
        // filled.
        p.setBrush(colour);
        p.drawEllipse(c, circle * 0.2, circle * 0.2);
        break;
    }
    case Picture::Trophy: {
        const qreal w = r.width(), h = r.height();
        QPainterPath cup;
        // The path runs along the rim and returns to its start through the bowl, so no closing
        // call is needed.
        cup.moveTo(r.left() + w * 0.22, r.top() + h * 0.08);
        cup.lineTo(r.right() - w * 0.22, r.top() + h * 0.08);
        cup.cubicTo(r.right() - w * 0.22, r.top() + h * 0.48, c.x() + w * 0.1, r.top() + h * 0.6, c.x(),
                    r.top() + h * 0.6);
        cup.cubicTo(c.x() - w * 0.1, r.top() + h * 0.6, r.left() + w * 0.22, r.top() + h * 0.48,
                    r.left() + w * 0.22, r.top() + h * 0.08);
        p.drawPath(cup);
        // Handles, stem and the stepped base.
        p.drawArc(QRectF(r.left() + w * 0.04, r.top() + h * 0.12, w * 0.3, h * 0.26), 90 * 16, 180 * 16);
        // Angles run counter-clockwise from three o'clock: the left handle spans 90 to 270
        // degrees, this one -90 to 90, so both bulge away from the cup.
        p.drawArc(QRectF(r.right() - w * 0.34, r.top() + h * 0.12, w * 0.3, h * 0.26), -90 * 16, 180 * 16);
        p.drawLine(QPointF(c.x(), r.top() + h * 0.6), QPointF(c.x(), r.top() + h * 0.78));
        p.drawRect(QRectF(c.x() - w * 0.16, r.top() + h * 0.78, w * 0.32, h * 0.08));
        p.drawRect(QRectF(c.x() - w * 0.24, r.top() + h * 0.86, w * 0.48, h * 0.1));
        break;
    }
    case Picture::Jersey: {
        const qreal w = r.width(), h = r.height();
        QPainterPath shirt;
        // Clockwise from the left of the neck: the curved collar, the right sleeve, the hem, then
        // the left sleeve, with the same shares of the width on both sides.
        shirt.moveTo(r.left() + w * 0.36, r.top() + h * 0.06);
        shirt.quadTo(c.x(), r.top() + h * 0.2, r.right() - w * 0.36, r.top() + h * 0.06);
        shirt.lineTo(r.right() - w * 0.02, r.top() + h * 0.22);
        shirt.lineTo(r.right() - w * 0.1, r.top() + h * 0.46);
        shirt.lineTo(r.right() - w * 0.22, r.top() + h * 0.42);
        shirt.lineTo(r.right() - w * 0.22, r.bottom() - h * 0.04);
        shirt.lineTo(r.left() + w * 0.22, r.bottom() - h * 0.04);
        shirt.lineTo(r.left() + w * 0.22, r.top() + h * 0.42);
        shirt.lineTo(r.left() + w * 0.1, r.top() + h * 0.46);
        shirt.lineTo(r.left() + w * 0.02, r.top() + h * 0.22);
        shirt.closeSubpath();
        p.drawPath(shirt);
        // The stripes across the body and the pencil that draws them.
        for (qreal f : {0.62, 0.72})
            p.drawLine(QPointF(r.left() + w * 0.22, r.top() + h * f), QPointF(r.right() - w * 0.22, r.top() + h * f));
        p.drawLine(QPointF(r.right() - w * 0.06, r.top() + h * 0.56), QPointF(r.right() - w * 0.34, r.top() + h * 0.9));
        break;
    }
    case Picture::Medal: {
        const qreal w = r.width(), h = r.height();
        p.drawLine(QPointF(c.x() - w * 0.22, r.top()), QPointF(c.x() - w * 0.04, r.top() + h * 0.4));
        p.drawLine(QPointF(c.x() + w * 0.22, r.top()), QPointF(c.x() + w * 0.04, r.top() + h * 0.4));
        // The disc hangs just under the ribbons' ends: in the 70 x 100 box its radius is 21 and
        // its top lies 43 down, while the ribbons stop at 40.
        const QPointF m(c.x(), r.top() + h * 0.64);
        const qreal radius = std::min(w, h) * 0.3;
        p.drawEllipse(m, radius, radius);
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // The first corner points straight up and the others follow every 36 degrees, in turn
            // at the full radius and at 0.4 of it.
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            const qreal rr = (i % 2 ? 0.4 : 1.0) * radius * 0.62;
            const QPointF pt(m.x() + rr * std::cos(a), m.y() + rr * std::sin(a));
            if (i == 0)
                star.moveTo(pt);
            else
                star.lineTo(pt);
        }
        star.closeSubpath();
        p.setBrush(colour);
        p.drawPath(star);
        break;
    }
    }
    p.restore();
}

// A menu entry's face: a dark glass panel with an ice edge on the left (normal), lit ice (hovered: the captions turn
// black on it), or a flat grey panel (disabled). The picture stays clear of the caption on the left.
QImage tile(int w, int h, Picture picture, const QRectF& pictureBox, TileLook look)
{
    QImage image = transparentImage(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset lets the 1-pixel border cover whole pixels and stay sharp under
    // antialiasing.
    const QRectF box(0.5, 0.5, w - 1, h - 1);
    QLinearGradient fill(0, 0, w, h);
    QColor edge, accent, line;
    // Each look has to set both gradient stops and the edge, accent and line colours; a look that
    // misses one would be drawn with an invalid colour.
    switch (look) {
    case TileLook::Normal:
        // An alpha of 232 out of 255 lets a little of the background through; the hovered look is
        // opaque.
        fill.setColorAt(0, QColor(0x22, 0x2c, 0x38, 232));
        fill.setColorAt(1, QColor(0x14, 0x1a, 0x22, 232));
        edge = withAlpha(kEdge, 0.9);
        accent = kIce;
        line = withAlpha(kIce, 0.38);
        break;
    case TileLook::Hover:
        fill.setColorAt(0, QColor(0xee, 0xf9, 0xfd));
        fill.setColorAt(1, QColor(0x8a, 0xdc, 0xf5));
        edge = kIce;
        accent = kNavy;
        line = withAlpha(kNavy, 0.3);
        break;
    case TileLook::Disabled:
        fill.setColorAt(0, QColor(0x18, 0x1d, 0x24, 220));
        fill.setColorAt(1, QColor(0x13, 0x17, 0x1d, 220));
        edge = withAlpha(kEdge, 0.45);
        accent = withAlpha(kEdge, 0.6);
        line = withAlpha(kEdge, 0.5);
        break;
    }
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawRect(box);
    // Painted after the border, so the accent covers the border's left side; the menu picture then
    // comes on top of everything.
    p.fillRect(QRectF(0, 0, 5, h), accent);
    drawPicture(p, picture, pictureBox, line);
    return image;
}

// One row of drawTiles's table. The name becomes part of the file name, and the picture's box is
// in the tile's own pixels; it stays empty where no picture is drawn.
struct TileSpec
{
    const char* name;
    int w, h;
    Picture picture;
    QRectF pictureBox;
};

bool drawTiles(const QString& folder)
{
    // The order matters: the disabled look below takes the small tile by its index, 5, so rows may
    // be added only after it unless that index changes too.
    const TileSpec tiles[] = {
        {"continue", 354, 72, Picture::Play, QRectF(296, 14, 44, 44)},
        {"new_game", 354, 386, Picture::Rink, QRectF(192, 176, 128, 186)},
        {"historical_game", 354, 150, Picture::Trophy, QRectF(272, 32, 70, 92)},
        {"custom_game", 354, 150, Picture::Jersey, QRectF(258, 34, 84, 90)},
        {"historical_challenge", 354, 150, Picture::Medal, QRectF(266, 28, 70, 100)},
        {"small", 227, 60, Picture::None, QRectF()},
    };
    bool ok = true;
    for (const TileSpec& t : tiles) {
        const QString base = folder + QStringLiteral("/tile_") + QLatin1String(t.name);
        // Once ok is false the && skips the painting as well as the saving, so the remaining
        // rounds do nothing.
        ok = ok && artwork::savePicture(tile(t.w, t.h, t.picture, t.pictureBox, TileLook::Normal), base + QStringLiteral(".png")) &&
             artwork::savePicture(tile(t.w, t.h, t.picture, t.pictureBox, TileLook::Hover), base + QStringLiteral("_hover.png"));
    }
    const TileSpec& small = tiles[5];
    ok = ok && artwork::savePicture(tile(small.w, small.h, Picture::None, small.pictureBox, TileLook::Disabled),
                    folder + QStringLiteral("/tile_small_disabled.png"));
    // The round back button of the achievements and rankings pages.
    for (TileLook look : {TileLook::Normal, TileLook::Hover}) {
        // The button is painted here and not by tile(), because it is a disc with an arrow instead
        // of a rectangle with an accent.
        QImage image = transparentImage(72, 72);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const bool hover = look == TileLook::Hover;
        p.setPen(QPen(hover ? kIce : withAlpha(kEdge, 0.9), 2));
        p.setBrush(hover ? QColor(0xd8, 0xf1, 0xfa) : QColor(0x22, 0x2c, 0x38, 232));
        p.drawEllipse(QRectF(2, 2, 68, 68));
        p.setPen(QPen(hover ? kNavy : kIcePale, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Two strokes meet at the left, at (26, 36), on the disc's middle height; the round caps
        // make the corner look joined.
        p.drawLine(QPointF(42, 20), QPointF(26, 36));
        p.drawLine(QPointF(26, 36), QPointF(42, 52));
        // The image is saved while p is still in scope, so the painter must be ended first. In the
        // functions that return their image the painter ends by itself on leaving.
        p.end();
        ok = ok && artwork::savePicture(image, folder + (hover ? QStringLiteral("/back_button_hover.png") : QStringLiteral("/back_button.png")));
    }
    return ok;
}

// ---- Logo strip ------------------------------------------------------------------------------------------------

// A stable number from a name (the same on every build), so each club keeps its colours and shape.
quint32 nameHash(const QString& name)
{
    // The FNV-1a scheme, taken over whole 16-bit characters instead of bytes. Overflow is
    // intended: unsigned arithmetic wraps, the same on every platform. Qt's own qHash may be
    // seeded differently in each run and so would not do here. An empty name returns the starting
    // value.
    quint32 h = 2166136261u;
    for (QChar ch : name) {
        h ^= ch.unicode();
        h *= 16777619u;
    }
    return h;
}

// Returns the closed outline of one of five shapes fitted to r. clubLogo calls it twice with the
// same kind, for the edge and for the smaller body, so a shape has to depend on r alone. Kinds
// other than 0 to 3 give the diamond.
QPainterPath clubShape(int kind, const QRectF& r)
{
    QPainterPath path;
    const QPointF c = r.center();
    switch (kind) {
    case 0:
        path.addEllipse(r);
        break;
    case 1: {  // shield
        path.moveTo(r.left(), r.top() + r.height() * 0.08);
        // The control point lies above r, but a quadratic curve goes only halfway towards it: the
        // top's middle is 2% of the height below r's upper edge, so the shield stays inside.
        path.quadTo(c.x(), r.top() - r.height() * 0.04, r.right(), r.top() + r.height() * 0.08);
        path.lineTo(r.right(), r.top() + r.height() * 0.5);
        path.cubicTo(r.right(), r.top() + r.height() * 0.78, c.x() + r.width() * 0.2, r.bottom() - r.height() * 0.06,
                     c.x(), r.bottom());
        path.cubicTo(c.x() - r.width() * 0.2, r.bottom() - r.height() * 0.06, r.left(), r.top() + r.height() * 0.78,
                     r.left(), r.top() + r.height() * 0.5);
        path.closeSubpath();
        break;
    }
    case 2:
        path.addRoundedRect(r, r.width() * 0.2, r.height() * 0.2);
        break;
    case 3: {  // hexagon
        for (int i = 0; i < 6; ++i) {
            // Starting at 30 degrees puts corners at the top and bottom and upright sides left and
            // right, so the hexagon fills r's height but only about 87% of its width.
            const qreal a = M_PI / 6 + i * M_PI / 3;
            const QPointF pt(c.x() + r.width() / 2 * std::cos(a), c.y() + r.height() / 2 * std::sin(a));
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        path.closeSubpath();
        break;
    }
    default: {  // diamond with rounded sides
        path.moveTo(c.x(), r.top());
        // A straight side would pass through 75% of the width and 25% of the height; this control
        // point pushes the middle out to 81.5% and 18.5%, which gives the rounded look.
        path.quadTo(r.right() - r.width() * 0.12, r.top() + r.height() * 0.12, r.right(), c.y());
        path.quadTo(r.right() - r.width() * 0.12, r.bottom() - r.height() * 0.12, c.x(), r.bottom());
        path.quadTo(r.left() + r.width() * 0.12, r.bottom() - r.height() * 0.12, r.left(), c.y());
        path.quadTo(r.left() + r.width() * 0.12, r.top() + r.height() * 0.12, c.x(), r.top());
        path.closeSubpath();
        break;
    }
    }
    return path;
}

// A club's mark: a shape in its main colour with a trim edge, a band across and its initials.
QImage clubLogo(const QString& club)
{
    // The hash picks by position, so reordering or resizing this table or the next gives clubs
    // other colours.
    static const QColor mains[] = {
        QColor(0x1d, 0x3f, 0x8a), QColor(0x8c, 0x1c, 0x24), QColor(0x0f, 0x5e, 0x45), QColor(0x4b, 0x25, 0x78),
        QColor(0xb3, 0x4a, 0x12), QColor(0x12, 0x4e, 0x66), QColor(0x2a, 0x2f, 0x36), QColor(0x6b, 0x1d, 0x4f),
        QColor(0x23, 0x6e, 0x2a), QColor(0x0e, 0x2f, 0x5a), QColor(0x7a, 0x5a, 0x12), QColor(0xa0, 0x1e, 0x3c),
    };
    static const QColor trims[] = {
        QColor(0xf2, 0xc1, 0x2e), QColor(0xf4, 0xf4, 0xf0), QColor(0x9f, 0xd8, 0xef), QColor(0xe8, 0x7a, 0x2c),
        QColor(0xc8, 0xcf, 0xd6), QColor(0x7c, 0xe0, 0xa0),
    };
    const quint32 h = nameHash(club);
    // The hash is split like a number with mixed digits, 12 colours, then 6 trims, then 5 shapes,
    // so the choices don't move in step. For h = 1000 these are 1000 % 12 = 4, 83 % 6 = 5 and 13 %
    // 5 = 3, a hexagon. The divisors 12 and 72 and the moduli must match the tables' sizes.
    const QColor main = mains[h % 12];
    const QColor trim = trims[(h / 12) % 6];
    const int kind = int((h / 72) % 5);
    // Empty parts are dropped, so double spaces cause no empty word. The first and last words
    // count: three words give two letters, and a single word gives its first letter twice. A name
    // without words must skip first() and last(), which need a non-empty list.
    const QStringList words = club.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString initials = words.isEmpty() ? QString()
                                             : QString(words.first().at(0)) + QString(words.last().at(0));

    QImage image = transparentImage(128, 128);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF outer(6, 6, 116, 116);
    const QPainterPath edge = clubShape(kind, outer);
    p.fillPath(edge, trim);
    // The same shape, 8 pixels smaller on each side, is laid over the trim and leaves it visible
    // as the edge.
    const QPainterPath body = clubShape(kind, outer.adjusted(8, 8, -8, -8));
    p.fillPath(body, main);
    // A band across the body in the trim colour, clipped to the body.
    p.save();
    // Without the clip the band would run across the full 128 pixels, over the trim and the
    // transparent corners; the restore lifts it before the letters are drawn.
    p.setClipPath(body);
    p.fillRect(QRectF(0, 78, 128, 12), withAlpha(trim, 0.85));
    p.restore();
    QFont f = font(50, QFont::Black);
    p.setFont(f);
    p.setPen(Qt::black);
    // The shadow is the same text in black at 35%, 2 pixels right and down. The opacity must
    // return to 1 before the real letters, or they would be faint too.
    p.setOpacity(0.35);
    p.drawText(QRectF(2, 4, 128, 110), Qt::AlignCenter, initials);
    p.setOpacity(1);
    p.setPen(QColor(0xfe, 0xfe, 0xf4));
    p.drawText(QRectF(0, 2, 128, 110), Qt::AlignCenter, initials);
    return image;
}

// A conference's pennant: a banner with its letter and an arrow pointing to its side of the map.
QImage conferencePicture(bool west)
{
    QImage image = transparentImage(180, 130);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(10, 8, 160, 114);
    QPainterPath banner;
    banner.moveTo(r.left(), r.top());
    banner.lineTo(r.right(), r.top());
    // The sides end 18 pixels above the lowest point, which forms the pennant's tip in the middle.
    banner.lineTo(r.right(), r.bottom() - 18);
    banner.lineTo(r.center().x(), r.bottom());
    banner.lineTo(r.left(), r.bottom() - 18);
    banner.closeSubpath();
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, west ? QColor(0x1f, 0x3b, 0x55) : QColor(0x4a, 0x1f, 0x28));
    fill.setColorAt(1, kNight);
    p.setPen(QPen(west ? kIce : kGoalRed, 5));
    p.setBrush(fill);
    p.drawPath(banner);
    p.setPen(kIcePale);
    p.setFont(font(58, QFont::Black));
    p.drawText(QRectF(r.left(), r.top() + 4, r.width(), 70), Qt::AlignCenter,
               west ? QStringLiteral("W") : QStringLiteral("E"));
    // The arrow under the letter.
    const qreal y = r.top() + 80, dir = west ? -1 : 1, cx = r.center().x();
    p.setPen(QPen(west ? kIce : kGoalRed, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The factor dir mirrors the arrow: for the west the shaft runs from x = 120 to its tip at 60,
    // for the east the other way. Both barbs start at the tip and go back 12 pixels.
    p.drawLine(QPointF(cx - 30 * dir, y), QPointF(cx + 30 * dir, y));
    p.drawLine(QPointF(cx + 30 * dir, y), QPointF(cx + 18 * dir, y - 10));
    p.drawLine(QPointF(cx + 30 * dir, y), QPointF(cx + 18 * dir, y + 10));
    return image;
}

// The login strip's register link: a skater's head and shoulders with a yellow plus, drawn twice the size it is
// shown at.
QImage registerIcon()
{
    QImage image = transparentImage(40, 42);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFE, 0xFE, 0xF4));
    p.drawEllipse(QRectF(9, 4, 16, 16));
    QPainterPath shoulders;
    shoulders.moveTo(2, 40);
    // The shoulders mirror about x = 17, the middle of the head above them.
    shoulders.cubicTo(2, 26, 9, 22, 17, 22);
    shoulders.cubicTo(25, 22, 32, 26, 32, 40);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setBrush(QColor(0xfa, 0xba, 0x14));
    // Both bars of the plus are centred on (31, 30), over the right shoulder, so they are painted
    // after it.
    p.drawRect(QRectF(29, 22, 4, 16));
    p.drawRect(QRectF(23, 28, 16, 4));
    return image;
}

}  // namespace

bool drawStartScreenArt(const QString& skinFolder)
{
    const QString strip = skinFolder + QStringLiteral("/entry_screen");
    // Creates the skin folder too if it is missing, as the strip's folder lies inside it; the
    // pictures saved straight into the skin folder rely on that.
    if (!QDir().mkpath(strip))
        return false;
    // The chain stops at the first picture that can't be saved, and those after it are not even
    // painted.
    bool ok = artwork::savePicture(background(), skinFolder + QStringLiteral("/start_screen_bg.png")) &&
              artwork::savePicture(productLogo(), skinFolder + QStringLiteral("/start_menu_logo.png")) &&
              artwork::savePicture(makerLogo(), skinFolder + QStringLiteral("/maker_logo.png")) &&
              artwork::savePicture(databasePartnerLogo(), skinFolder + QStringLiteral("/database_partner_logo.png")) &&
              artwork::savePicture(partnerLogo(), skinFolder + QStringLiteral("/partner_logo.png")) && drawTiles(skinFolder) &&
              artwork::savePicture(registerIcon(), skinFolder + QStringLiteral("/register_icon.png")) &&
              artwork::savePicture(conferencePicture(true), strip + QLatin1Char('/') + westernConferencePicture()) &&
              artwork::savePicture(conferencePicture(false), strip + QLatin1Char('/') + easternConferencePicture());
    // The clubs and their file names come from the start screen's own header, so a club added to
    // that list gets its logo here without a change to this code.
    for (const QString& club : startScreenClubs())
        ok = ok && artwork::savePicture(clubLogo(club), strip + QLatin1Char('/') + startScreenLogoFileName(club));
    return ok;
}
