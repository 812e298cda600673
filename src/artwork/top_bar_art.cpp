// Draws the top bar's pictures: the button glyphs of its navigation and calendar panels, the finish-today icon and
// the action menu's arrow, into "upper_area" of the skin.
#include "artwork_common.h"
#include "top_bar_art.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cstdio>
#include <functional>

namespace {

using namespace artwork;

// Draws small pictures in memory and saves them as PNG files in one folder. drawTopBarArt pairs
// every glyph function with three colours; drawGlyph prepares the image, the pen and an inset
// square, and the glyph function only strokes its lines inside that square. The two single icons
// set up an image and a painter of their own, with coordinates in fixed pixels. Saving stops at
// the first failure, which comes back as false.
const QColor kGlyph(0xe6, 0xed, 0xf3);
const QColor kGlyphHover(0x3e, 0xc6, 0xef);
const QColor kGlyphOff(0x5b, 0x68, 0x75);

using Glyph = std::function<void(QPainter&, const QRectF&)>;

// All measures are shares of the size. At 40 the pen is 4.4 wide and the square runs from 7.2 to
// 32.8, so the half pen width that spills over its edge (2.2) still fits in the margin.
QImage drawGlyph(int size, const QColor& colour, const Glyph& glyph)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill, stray pixels would show around
    // the lines.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, size * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    glyph(p, QRectF(size * 0.18, size * 0.18, size * 0.64, size * 0.64));
    return image;
}

// The point sits a quarter of the width inside the square and the open ends a fifth inside the
// other edge. At size 40 the left one has its tip at x 13.6 and its ends at 27.68.
void chevron(QPainter& p, const QRectF& r, bool left)
{
    const qreal tip = left ? r.left() + r.width() * 0.25 : r.right() - r.width() * 0.25;
    const qreal back = left ? r.right() - r.width() * 0.2 : r.left() + r.width() * 0.2;
    p.drawPolyline(QPolygonF({QPointF(back, r.top()), QPointF(tip, r.center().y()), QPointF(back, r.bottom())}));
}

void house(QPainter& p, const QRectF& r)
{
    p.drawPolyline(QPolygonF({QPointF(r.left(), r.top() + r.height() * 0.45), QPointF(r.center().x(), r.top()),
                              QPointF(r.right(), r.top() + r.height() * 0.45)}));
    // The walls start at 45% of the height, where the roof's ends lie, and are inset 15% on each
    // side so that the roof overhangs them.
    p.drawRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.45, r.width() * 0.7, r.height() * 0.55));
}

void paper(QPainter& p, const QRectF& r)
{
    p.drawRect(r);
    for (qreal f : {0.3, 0.55, 0.8})
        p.drawLine(QPointF(r.left() + r.width() * 0.2, r.top() + r.height() * f),
                   QPointF(r.right() - r.width() * 0.2, r.top() + r.height() * f));
}

void lens(QPainter& p, const QRectF& r)
{
    const qreal d = r.width() * 0.65;
    p.drawEllipse(QRectF(r.left(), r.top(), d, d));
    // At 45 degrees the circle's rim lies at about 0.854 of its diameter on both axes, so a handle
    // that starts at 0.85 touches the rim without crossing the glass.
    p.drawLine(QPointF(r.left() + d * 0.85, r.top() + d * 0.85), r.bottomRight());
}

void bookmark(QPainter& p, const QRectF& r)
{
    // The fourth point lies a quarter of the height above the bottom edge and cuts the ribbon's
    // notch.
    p.drawPolygon(QPolygonF({r.topLeft() + QPointF(r.width() * 0.2, 0), r.topRight() - QPointF(r.width() * 0.2, 0),
                             r.bottomRight() - QPointF(r.width() * 0.2, 0), QPointF(r.center().x(), r.bottom() - r.height() * 0.25),
                             r.bottomLeft() + QPointF(r.width() * 0.2, 0)}));
}

// Two arrow heads, the continue command's mark.
QImage finishTodayIcon()
{
    QImage image(22, 22, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Each head is 8 wide, so the first one's tip meets the second one's back at x 11 and 3 pixels
    // stay free on both sides.
    for (qreal x : {3.0, 11.0})
        p.drawPolygon(QPolygonF({QPointF(x, 5), QPointF(x + 8, 11), QPointF(x, 17)}));
    return image;
}

// The downward arrow on the action menu's button.
QImage actionMenuIcon()
{
    QImage image(24, 22, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGlyph, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(6, 8), QPointF(12, 14), QPointF(18, 8)}));
    return image;
}

}  // namespace

bool drawTopBarArt(const QString& skinFolder)
{
    const QString folder = skinFolder + QStringLiteral("/upper_area");
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return false;
    // The chevron needs its direction bound by a lambda; the other functions already have the
    // signature of a Glyph.
    const struct
    {
        const char* name;
        Glyph glyph;
    } glyphs[] = {
        {"back", [](QPainter& p, const QRectF& r) { chevron(p, r, true); }},
        {"next", [](QPainter& p, const QRectF& r) { chevron(p, r, false); }},
        {"home", house},
        {"news", paper},
        {"search", lens},
        {"bookmarks", bookmark},
    };
    // Each glyph in its three states: normal, under the mouse and disabled.
    const struct
    {
        const char* suffix;
        QColor colour;
    } states[] = {{"", kGlyph}, {"_hover", kGlyphHover}, {"_disabled", kGlyphOff}};
    bool ok = true;
    // Once a save fails, the && skips both drawing and saving of the rest; files written before
    // stay. The name is glyph plus suffix, such as "back_hover.png".
    for (const auto& g : glyphs)
        for (const auto& s : states)
            ok = ok && artwork::savePicture(drawGlyph(40, s.colour, g.glyph),
                                   folder + QStringLiteral("/%1%2.png").arg(QLatin1String(g.name), QLatin1String(s.suffix)));
    return ok && artwork::savePicture(finishTodayIcon(), folder + QStringLiteral("/finish_today_icon.png")) &&
           artwork::savePicture(actionMenuIcon(), folder + QStringLiteral("/icon_action_menu_button_up.png"));
}
