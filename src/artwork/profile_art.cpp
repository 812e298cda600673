// The player profile's pictures: rating bars, the injury heat map, the rating circles and the scouting icons.
#include "profile_art.h"

#include "artwork_common.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPolygonF>

#include <cmath>

namespace {

using namespace artwork;

// The track and each filled bar share this size, so a fill laid over the track at the same origin
// lines up with it.
constexpr int kBarWidth = 240;
constexpr int kBarHeight = 16;
// drawPart's coordinates are fixed pixels in this frame, so other numbers here would crop or pad
// the figure, not scale it.
constexpr int kFigureWidth = 150;
constexpr int kFigureHeight = 300;

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so the fill must come before any painting.
    image.fill(Qt::transparent);
    return image;
}

// The track behind every bar: light, so that the black number over its start reads on any skin.
QImage barTrack()
{
    QImage image = transparentImage(kBarWidth, kBarHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xb4, 0xc0, 0xcc), 1));
    p.setBrush(QColor(0xdd, 0xe4, 0xea));
    // The half-pixel inset centres the 1-pixel outline on whole pixels: with a width of 239 the
    // right edge lies at 239.5, inside the last column.
    p.drawRoundedRect(QRectF(0.5, 0.5, kBarWidth - 1, kBarHeight - 1), 3, 3);
    return image;
}

// Pale bands from weak (red) to outstanding (ice blue), pale enough for black digits.
QColor barColour(int rating)
{
    // Each limit is inclusive and the tests run upwards, so 9 fails the first and lands in the
    // second band; whatever exceeds 16 takes the last colour.
    if (rating <= 5)
        return QColor(0xea, 0x8f, 0x86);
    if (rating <= 9)
        return QColor(0xf2, 0xb8, 0x72);
    if (rating <= 13)
        return QColor(0xec, 0xd9, 0x7c);
    if (rating <= 16)
        return QColor(0x9c, 0xd6, 0x97);
    return QColor(0x86, 0xd6, 0xf2);
}

QImage bar(int rating)
{
    QImage image = transparentImage(kBarWidth, kBarHeight);
    // A rating of 0 still yields a full-size, fully transparent picture, so the caller can save a
    // file for it like for the others.
    if (rating <= 0)
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel stays free at either end for the track's outline, which leaves 238 to share out:
    // rating 10 fills 119 pixels, rating 20 all 238. The division by 20.0 keeps the fraction, so
    // rating 1 is 11.9 wide.
    const qreal filled = (kBarWidth - 2) * rating / 20.0;
    QLinearGradient shade(0, 0, 0, kBarHeight);
    shade.setColorAt(0, barColour(rating).lighter(110));
    shade.setColorAt(1, barColour(rating).darker(108));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(1, 1, filled, kBarHeight - 2), 3, 3);
    return image;
}

// A new part needs a case in drawPart, a place in figure's list and a file name in
// drawProfileArt's table.
enum class Part { Head, Torso, Legs, Arms };

// One body part of the front-view figure, in the figure's 150 x 300 frame.
void drawPart(QPainter& p, Part part, const QColor& colour)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Each case sets its own pen, because figure() sends several parts through one painter and the
    // limbs leave a wide pen behind. The shapes mirror about x = 75, half the frame's width.
    switch (part) {
    case Part::Head:
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QRectF(56, 6, 38, 44));
        break;
    case Part::Torso: {
        // Clockwise from the neck, which starts at y = 50 where the head's ellipse ends, over the
        // right shoulder and down to the hips at y = 160.
        QPainterPath torso;
        torso.moveTo(66, 50);
        torso.lineTo(84, 50);
        torso.lineTo(86, 58);
        torso.cubicTo(104, 60, 110, 64, 110, 76);
        torso.lineTo(104, 160);
        torso.lineTo(46, 160);
        torso.lineTo(40, 76);
        torso.cubicTo(40, 64, 46, 60, 64, 58);
        torso.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(torso);
        break;
    }
    case Part::Legs:
        // The legs are thick strokes; the round caps add 12 pixels past each end, so they reach
        // from about y = 156, overlapping the hips, to 296, just inside the frame.
        p.setPen(QPen(colour, 24, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(61, 168), QPointF(56, 284));
        p.drawLine(QPointF(89, 168), QPointF(94, 284));
        break;
    case Part::Arms:
        // At the shoulder the 16-pixel stroke spans x = 24 to 40 and so touches the torso's edge
        // at 40.
        p.setPen(QPen(colour, 16, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(32, 76), QPointF(20, 170));
        p.drawLine(QPointF(118, 76), QPointF(130, 170));
        break;
    }
}

// The whole figure in the colour of the sturdiest level.
QImage figure()
{
    QImage image = transparentImage(kFigureWidth, kFigureHeight);
    QPainter p(&image);
    for (Part part : {Part::Head, Part::Torso, Part::Legs, Part::Arms})
        drawPart(p, part, QColor(0x4f, 0x8f, 0x6a));
    return image;
}

// Levels 1 to 4: durable, normal, vulnerable, fragile.
QColor levelColour(int level)
{
    static const QColor colours[] = {QColor(0xb9, 0xc9, 0x5a), QColor(0xf2, 0xc1, 0x4e), QColor(0xee, 0x8a, 0x3c),
                                     QColor(0xd6, 0x45, 0x3d)};
    // Levels outside 1 to 4 are clamped before indexing: 0 reads the first colour and 7 the last.
    return colours[qBound(1, level, 4) - 1];
}

QImage bodyPart(Part part, int level)
{
    // The picture keeps the whole figure's frame though it holds one part, so it can be laid over
    // figure() without an offset.
    QImage image = transparentImage(kFigureWidth, kFigureHeight);
    QPainter p(&image);
    drawPart(p, part, levelColour(level));
    return image;
}

// A dark disc with a gold arc for 0.5 to 5.0 stars; the screen writes the value over it.
QImage ratingCircle(int halves)
{
    QImage image = transparentImage(160, 160);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The 14-pixel pen runs along a radius of 66 and covers 59 to 73, which stays within the
    // disc's radius of 76.
    const QRectF ring(14, 14, 132, 132);
    p.setPen(Qt::NoPen);
    p.setBrush(kSlate);
    p.drawEllipse(QRectF(4, 4, 152, 152));
    p.setPen(QPen(kEdge, 14, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring);
    // With no half stars only the empty ring shows.
    if (halves > 0) {
        p.setPen(QPen(QColor(0xf2, 0xc1, 0x4e), 14, Qt::SolidLine, Qt::RoundCap));
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock, so
        // this starts at twelve and the minus sign runs it clockwise. Seven halves give 4032
        // sixteenths, or 252 degrees; ten close the circle.
        p.drawArc(ring, 90 * 16, -int(360 * 16 * halves / 10.0));
    }
    return image;
}


// The scouting report's six box icons, 100 pixels square on a round slate badge: a head (personality), a jersey
// (current role), arrows up and down (strengths, weaknesses), a star (ability) and a rising line (potential).
enum class ScoutingIcon { Personality, CurrentRole, Strength, Weakness, Ability, Potential };

QImage scoutingIcon(ScoutingIcon kind)
{
    QImage image = transparentImage(100, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kEdge, 4));
    p.setBrush(kSlate);
    p.drawEllipse(QRectF(4, 4, 92, 92));
    // From here the glyphs are filled in ice without an outline; cases that need another look
    // change the pen or brush themselves.
    p.setPen(Qt::NoPen);
    p.setBrush(kIce);
    switch (kind) {
    case ScoutingIcon::Personality:
        p.drawEllipse(QRectF(36, 22, 28, 30));
        // The half turn from 0 to 180 degrees keeps the ellipse's upper half: shoulders with a
        // flat lower edge at y = 78.
        p.drawPie(QRectF(24, 56, 52, 44), 0, 180 * 16);
        break;
    case ScoutingIcon::CurrentRole: {
        QPainterPath jersey;
        jersey.moveTo(38, 24);
        jersey.lineTo(20, 34);
        jersey.lineTo(26, 48);
        jersey.lineTo(33, 45);
        jersey.lineTo(33, 76);
        jersey.lineTo(67, 76);
        jersey.lineTo(67, 45);
        jersey.lineTo(74, 48);
        jersey.lineTo(80, 34);
        jersey.lineTo(62, 24);
        jersey.quadTo(50, 34, 38, 24);
        p.drawPath(jersey);
        break;
    }
    case ScoutingIcon::Strength:
    case ScoutingIcon::Weakness: {
        const bool up = kind == ScoutingIcon::Strength;
        p.setBrush(up ? QColor(0x4f, 0xbf, 0x7a) : kGoalRed);
        // The two arrows mirror about y = 50: up has its tip at 20 and its tail at 80, down the
        // reverse.
        const double tip = up ? 20 : 80, base = up ? 48 : 52, tail = up ? 80 : 20;
        const QPointF arrow[] = {{50, tip}, {76, base}, {60, base}, {60, tail}, {40, tail}, {40, base}, {24, base}};
        p.drawPolygon(arrow, 7);
        break;
    }
    case ScoutingIcon::Ability: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Even steps are the points, odd ones the notches. Step 0 has the angle -90 degrees,
            // which is up because y grows downwards, so the first point is (50, 20).
            const double r = i % 2 ? 14 : 32;
            const double a = 3.14159265358979 * (i / 5.0 - 0.5);
            star << QPointF(50 + r * std::cos(a), 52 + r * std::sin(a));
        }
        p.setBrush(QColor(0xf2, 0xc1, 0x4e));
        p.drawPolygon(star);
        break;
    }
    case ScoutingIcon::Potential:
        p.setPen(QPen(kIce, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{24, 70}, {42, 54}, {56, 62}, {76, 32}}));
        p.setPen(Qt::NoPen);
        p.setBrush(kIce);
        // The line's end at (76, 32) lies inside this triangle, so the arrow head hides its round
        // cap.
        p.drawPolygon(QPolygonF({{80, 24}, {80, 44}, {62, 30}}));
        break;
    }
    return image;
}

}  // namespace

bool drawProfileArt(const QString& skinFolder)
{
    const QString images = skinFolder + QStringLiteral("/images");
    const QString icons = skinFolder + QStringLiteral("/icons");
    if (!QDir().mkpath(images) || !QDir().mkpath(icons))
        return false;
    bool ok = savePicture(barTrack(), images + QStringLiteral("/rating_bar_bg.png"));
    // Two digits with a leading zero: rating 7 becomes "rating_bar_07.png". The test of ok ends
    // the loop at the first file that fails.
    for (int rating = 0; ok && rating <= 20; ++rating)
        ok = savePicture(bar(rating), images + QStringLiteral("/rating_bar_%1.png").arg(rating, 2, 10, QLatin1Char('0')));
    ok = ok && savePicture(figure(), images + QStringLiteral("/heat_map_bg.png"));
    const struct
    {
        Part part;
        const char* name;
    } parts[] = {{Part::Head, "head"}, {Part::Torso, "torso"}, {Part::Legs, "legs"}, {Part::Arms, "arms"}};
    for (const auto& part : parts)
        for (int level = 1; ok && level <= 4; ++level)
            ok = savePicture(bodyPart(part.part, level),
                             images + QStringLiteral("/in_%1_%2.png").arg(QLatin1String(part.name)).arg(level));
    for (int halves = 0; ok && halves <= 10; ++halves)
        ok = savePicture(ratingCircle(halves),
                         icons + QStringLiteral("/ap_circle_%1.png").arg(halves * 5, 2, 10, QLatin1Char('0')));
    const struct
    {
        ScoutingIcon kind;
        const char* name;
    } scouting[] = {{ScoutingIcon::Personality, "personality"}, {ScoutingIcon::CurrentRole, "current_role"},
                    {ScoutingIcon::Strength, "strength"},       {ScoutingIcon::Weakness, "weakness"},
                    {ScoutingIcon::Ability, "ability"},         {ScoutingIcon::Potential, "potential"}};
    for (const auto& icon : scouting)
        ok = ok && savePicture(scoutingIcon(icon.kind),
                               icons + QStringLiteral("/scouting_icon_%1.png").arg(QLatin1String(icon.name)));
    return ok;
}
