// The player menu's icons of the default skin, simple glyphs in the skin's ice blue, and the active-zone mask.
#include "player_menu_art.h"

#include "artwork_common.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>
#include <functional>

namespace {

using namespace artwork;

// The glyphs below use plain coordinates on a 32 by 32 grid, so changing this resizes the canvas
// but does not scale the drawings.
constexpr int kIconSize = 32;

const QColor kGreen(0x4c, 0xc2, 0x6a);
const QColor kGold(0xf0, 0xc0, 0x40);

// The fill is needed because a new QImage has undefined pixels, which would show around the glyph.
QImage blankIcon()
{
    QImage image(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Round caps reach half the pen's width past a line's end, so a line must stop at least that far
// from the icon's edge to avoid being cut.
QPen strokePen(const QColor& colour, qreal width = 3.0)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A list with three lines, the base of the shortlist, trade-block and injury-list icons.
void drawList(QPainter& p, const QColor& colour)
{
    p.setPen(strokePen(colour, 2.5));
    // The rows lie at y 8, 15 and 22 and end at x 18, which leaves the right side free for a
    // second glyph.
    for (int row = 0; row < 3; ++row)
        p.drawLine(QPointF(4, 8 + row * 7), QPointF(18, 8 + row * 7));
}

// r is half the length of an arm. With the centre at x 24 and r 6 the bar runs from 18 to 30, and
// its cap ends at 31.5, just inside the icon.
void drawPlus(QPainter& p, const QPointF& c, qreal r, const QColor& colour)
{
    p.setPen(strokePen(colour, 3.0));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
}

// Takes the same centre and r as drawPlus, so the icons of an add and remove pair line up.
void drawMinus(QPainter& p, const QPointF& c, qreal r, const QColor& colour)
{
    p.setPen(strokePen(colour, 3.0));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
}

// Here r is measured along each axis, so an arm is about 1.4 times as long as in drawPlus: r 5
// gives roughly 7.
void drawCross(QPainter& p, const QPointF& c, qreal r, const QColor& colour)
{
    p.setPen(strokePen(colour, 3.0));
    p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
    p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
}

// An arrow from one point to another with an open head.
void drawArrow(QPainter& p, const QPointF& from, const QPointF& to, const QColor& colour)
{
    p.setPen(strokePen(colour, 3.0));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal length = std::sqrt(d.x() * d.x() + d.y() * d.y());
    // Two equal points would divide by zero; the head then points right.
    const QPointF u = length > 0 ? d / length : QPointF(1, 0);
    // n is u turned by a right angle and spreads the two strokes of the head to either side of the
    // shaft.
    const QPointF n(-u.y(), u.x());
    // Each stroke goes 7 back and 6 sideways. For an arrow from (16, 28) to (16, 5), u is (0, -1)
    // and n is (1, 0), so the strokes end at (22, 12) and (10, 12).
    p.drawLine(to, to - u * 7 + n * 6);
    p.drawLine(to, to - u * 7 - n * 6);
}

// Leaves the painter without a pen and with a filled brush, so whatever is drawn next has to set
// its own.
void drawPerson(QPainter& p, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(16, 9), 5, 5);
    QPainterPath body;
    body.moveTo(6, 28);
    body.quadTo(6, 16, 16, 16);
    body.quadTo(26, 16, 26, 28);
    body.closeSubpath();
    p.drawPath(body);
}

void drawDocument(QPainter& p, const QColor& colour)
{
    p.setPen(strokePen(colour, 2.0));
    // Without this a brush left by an earlier glyph would fill the page.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(7, 3, 18, 26), 2, 2);
    for (int row = 0; row < 3; ++row)
        p.drawLine(QPointF(11, 10 + row * 5), QPointF(21, 10 + row * 5));
}

void drawCoin(QPainter& p, const QColor& colour)
{
    p.setPen(strokePen(colour, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 12, 12);
    QFont font;
    // A size in pixels keeps the sign fitted to the ring whatever the device's resolution; a size
    // in points would vary with it.
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
    // Text is drawn with the current pen, so the sign takes the ring's colour.
    p.drawText(QRectF(0, 0, kIconSize, kIconSize), Qt::AlignCenter, QStringLiteral("$"));
}

using Drawer = std::function<void(QPainter&)>;

// Ties a file name to the code that paints it. The painter passed in works on a cleared icon with
// antialiasing switched on.
struct IconArt
{
    const char* file;
    // Calling an empty std::function throws, so both loops over the table test this first and pass
    // over an entry without one.
    Drawer draw;
};

// Built once, on the first call, and shared by playerMenuIconFiles and drawPlayerMenuArt, so the
// names reported and the files drawn come from the same table. Within an entry later calls paint
// over earlier ones.
const QList<IconArt>& iconArts()
{
    static const QList<IconArt> arts = {
        {"icon_add_to_shortlist.png", [](QPainter& p) { drawList(p, kIcePale); drawPlus(p, {24, 22}, 6, kGreen); }},
        {"icon_remove_from_shortlist.png",
         [](QPainter& p) { drawList(p, kIcePale); drawMinus(p, {24, 22}, 6, kGoalRed); }},
        {"icon_remove_offer.png", [](QPainter& p) { drawDocument(p, kIcePale); drawCross(p, {23, 23}, 5, kGoalRed); }},
        {"icon_to_injury_list.png",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kGoalRed);
             // Two bars of 8 by 24 cross at the icon's centre, (16, 16). They are filled without a
             // pen, which keeps the corners square.
             p.drawRect(QRectF(12, 4, 8, 24));
             p.drawRect(QRectF(4, 12, 24, 8));
         }},
        {"icon_to_major_team.png", [](QPainter& p) { drawArrow(p, {16, 28}, {16, 5}, kGreen); }},
        {"icon_to_reserve_list.png", [](QPainter& p) { drawList(p, kIcePale); drawArrow(p, {24, 8}, {24, 27}, kIce); }},
        {"icon_claim_player.png", [](QPainter& p) { drawPerson(p, kIce); drawPlus(p, {25, 7}, 5, kGreen); }},
        {"icon_withdraw_claim.png", [](QPainter& p) { drawPerson(p, kIce); drawMinus(p, {25, 7}, 5, kGoalRed); }},
        {"icon_assign_scout.png",
         [](QPainter& p) {
             p.setPen(strokePen(kIce, 3.0));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(13, 13), 8, 8);
             // The handle starts where the ring's lower right edge lies, about 5.7 from its centre
             // on each axis, so the two join.
             p.drawLine(QPointF(19, 19), QPointF(28, 28));
         }},
        {"icon_change_team_role.png",
         [](QPainter& p) {
             drawPerson(p, kIce);
             p.setPen(Qt::NoPen);
             p.setBrush(kGold);
             // Comes after the figure so that the badge covers the shoulder's lower right corner.
             p.drawEllipse(QPointF(25, 25), 5, 5);
         }},
        {"icon_change_position.png",
         [](QPainter& p) {
             drawArrow(p, {4, 11}, {27, 11}, kIce);
             drawArrow(p, {28, 22}, {5, 22}, kIcePale);
         }},
        {"icon_renew_contract.png",
         [](QPainter& p) {
             drawDocument(p, kIcePale);
             p.setPen(strokePen(kGreen, 3.0));
             // The two strokes of the tick meet at (21, 27) and lie over the document's lower
             // right corner.
             p.drawLine(QPointF(17, 23), QPointF(21, 27));
             p.drawLine(QPointF(21, 27), QPointF(29, 17));
         }},
        {"icon_trade_offer.png",
         [](QPainter& p) {
             drawArrow(p, {5, 9}, {26, 9}, kGreen);
             drawArrow(p, {27, 23}, {6, 23}, kGoalRed);
         }},
        {"icon_to_farm_team.png", [](QPainter& p) { drawArrow(p, {16, 4}, {16, 27}, kGold); }},
        {"icon_buyout_rights.png", [](QPainter& p) { drawCoin(p, kGold); }},
        {"icon_remove_from_trade_block.png",
         [](QPainter& p) {
             p.setPen(strokePen(kIcePale, 2.5));
             p.setBrush(Qt::NoBrush);
             // The box ends at x 20, where the sign beside it begins; the place and remove icons
             // share this layout.
             p.drawRect(QRectF(4, 8, 16, 16));
             drawMinus(p, {25, 16}, 5, kGoalRed);
         }},
        {"icon_place_on_trade_block.png",
         [](QPainter& p) {
             p.setPen(strokePen(kIcePale, 2.5));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(4, 8, 16, 16));
             drawPlus(p, {25, 16}, 5, kGreen);
         }},
        {"icon_lapse_player_rights.png",
         [](QPainter& p) {
             p.setPen(strokePen(kIcePale, 2.5));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(16, 16), 12, 12);
             p.setPen(strokePen(kGoalRed, 3.0));
             // The slash ends about 11.3 from the centre, so it meets the ring of radius 12
             // without sticking out beyond it.
             p.drawLine(QPointF(8, 24), QPointF(24, 8));
         }},
        {"icon_scratch_player.png", [](QPainter& p) { drawPerson(p, kEdge); drawCross(p, {16, 16}, 9, kGoalRed); }},
        {"icon_change_jersey_no.png",
         [](QPainter& p) {
             QPainterPath jersey;
             jersey.moveTo(10, 4);
             jersey.lineTo(3, 9);
             jersey.lineTo(6, 14);
             jersey.lineTo(9, 12);
             jersey.lineTo(9, 29);
             jersey.lineTo(23, 29);
             jersey.lineTo(23, 12);
             jersey.lineTo(26, 14);
             jersey.lineTo(29, 9);
             jersey.lineTo(22, 4);
             // Closes the outline with the neckline: the control point at y 8 makes the collar dip
             // to y 6 in the middle.
             jersey.quadTo(16, 8, 10, 4);
             p.setPen(strokePen(kIcePale, 1.5));
             p.setBrush(kNavy);
             p.drawPath(jersey);
             QFont font;
             font.setPixelSize(13);
             font.setBold(true);
             p.setFont(font);
             // The number would otherwise take the outline's pen colour.
             p.setPen(kIce);
             p.drawText(QRectF(9, 11, 14, 16), Qt::AlignCenter, QStringLiteral("9"));
         }},
    };
    return arts;
}

// The mask of the zone the puck is in: clear (black) around, the team's colour (white) in a rounded third.
QImage activeZone()
{
    QImage image(240, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    // Smoothing would put grey pixels along the rounded corners; without it the mask holds only
    // black and white.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Leaves a black margin of 8 on all four sides of the 240 by 200 picture.
    p.drawRoundedRect(QRectF(8, 8, 224, 184), 40, 40);
    return image;
}

}  // namespace

// Gives bare file names in the table's order, without the folder that drawPlayerMenuArt puts in
// front of them.
QStringList playerMenuIconFiles()
{
    QStringList files;
    for (const IconArt& art : iconArts())
        if (art.draw)
            files << QString::fromLatin1(art.file);
    return files;
}

// Makes both folders before drawing anything, then stops at the first file that fails and leaves
// the earlier ones in place.
bool drawPlayerMenuArt(const QString& skinFolder)
{
    const QString icons = skinFolder + QStringLiteral("/icons/player_menu");
    const QString game = skinFolder + QStringLiteral("/game");
    if (!QDir().mkpath(icons) || !QDir().mkpath(game))
        return false;
    for (const IconArt& art : iconArts()) {
        if (!art.draw)
            continue;
        QImage image = blankIcon();
        // Each icon gets a new painter, so no pen, brush or font carries over from the one before
        // and the hints must be set again.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        art.draw(p);
        // Finishes painting before the image is saved; the painter would otherwise stay active on
        // it until the end of the loop body.
        p.end();
        if (!savePicture(image, icons + QLatin1Char('/') + QLatin1String(art.file)))
            return false;
    }
    // The mask comes last, so true means that it and every icon before it were saved.
    return savePicture(activeZone(), game + QStringLiteral("/active_zone.png"));
}
