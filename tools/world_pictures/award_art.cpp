// Award pictures: a medal on a ribbon with a letters-free symbol of the honour.

// A star for the most valuable player, a mask for the goalie, a net for the scorer and so on: symbols read in
// every language.
#include "picture_drawing.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>
#include <cmath>

namespace world_pictures {

namespace {

constexpr double kPi = 3.14159265358979323846;

QPainterPath star(const QPointF& c, double outer, double inner)
{
    QPainterPath p;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -kPi / 2 + i * kPi / 5;
        const QPointF q(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r);
        i == 0 ? p.moveTo(q) : p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

// Shapes are joined by union, so that holes cut into one of them stay open and overlaps never cancel.
void addPath(QPainterPath& p, const QPainterPath& piece)
{
    p = p.united(piece);
}

void addEllipse(QPainterPath& p, const QRectF& r)
{
    QPainterPath piece;
    piece.addEllipse(r);
    addPath(p, piece);
}

void addRect(QPainterPath& p, const QRectF& r)
{
    QPainterPath piece;
    piece.addRect(r);
    addPath(p, piece);
}

void addRoundedRect(QPainterPath& p, const QRectF& r, double rx, double ry)
{
    QPainterPath piece;
    piece.addRoundedRect(r, rx, ry);
    addPath(p, piece);
}

// The symbol of an award kind, centred on (64, 78) within a radius of about 26.
QPainterPath symbol(int code)
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    const QPointF c(64, 78);
    switch (code) {
    case 0:  // most valuable player: a star
        addPath(p, star(c, 24, 10));
        break;
    case 1: {  // playoff most valuable player: a cup
        p.moveTo(48, 60);
        p.lineTo(80, 60);
        p.cubicTo(80, 80, 72, 88, 64, 88);
        p.cubicTo(56, 88, 48, 80, 48, 60);
        p.closeSubpath();
        addRect(p, QRectF(61, 86, 6, 8));
        addRoundedRect(p, QRectF(52, 93, 24, 7), 2, 2);
        QPainterPath handles;
        handles.addEllipse(QRectF(40, 62, 14, 14));
        handles.addEllipse(QRectF(74, 62, 14, 14));
        QPainterPath holes;
        holes.addEllipse(QRectF(44, 66, 6, 6));
        holes.addEllipse(QRectF(78, 66, 6, 6));
        addPath(p, handles.subtracted(holes));
        break;
    }
    case 2: {  // best goalie: a mask with its cage
        QPainterPath mask;
        mask.addRoundedRect(QRectF(44, 54, 40, 48), 18, 18);
        QPainterPath opening;
        opening.addRoundedRect(QRectF(52, 70, 24, 22), 6, 6);
        addPath(p, mask.subtracted(opening));
        for (const double x : {58.0, 64.0, 70.0})
            addRect(p, QRectF(x - 1, 70, 2, 22));
        addRect(p, QRectF(52, 80, 24, 2));
        break;
    }
    case 3:  // best defenceman: a shield
    case 6: {  // best defensive forward: a shield crossed by a stick
        p.moveTo(44, 56);
        p.lineTo(84, 56);
        p.lineTo(84, 76);
        p.cubicTo(84, 92, 72, 100, 64, 104);
        p.cubicTo(56, 100, 44, 92, 44, 76);
        p.closeSubpath();
        if (code == 6) {
            QPainterPath stick;
            stick.addRoundedRect(QRectF(-3, -34, 6, 62), 2, 2);
            stick.addRoundedRect(QRectF(-3, 22, 16, 6), 2, 2);
            QTransform t;
            t.translate(64, 80);
            t.rotate(35);
            QPainterPath cut;
            cut.addPath(t.map(stick));
            p = p.subtracted(t.map([] { QPainterPath gap; gap.addRoundedRect(QRectF(-6, -38, 12, 70), 3, 3); return gap; }()));
            addPath(p, cut);
        }
        break;
    }
    case 4:  // rookie: a rising star with streaks
        addPath(p, star(c + QPointF(6, -6), 18, 7.5));
        for (int i = 0; i < 3; ++i)
            addRoundedRect(p, QRectF(38 + i * 5, 82 + i * 7, 22 - i * 4, 4), 2, 2);
        break;
    case 5: {  // general manager: a necktie
        p.moveTo(58, 54);
        p.lineTo(70, 54);
        p.lineTo(67, 63);
        p.lineTo(74, 94);
        p.lineTo(64, 104);
        p.lineTo(54, 94);
        p.lineTo(61, 63);
        p.closeSubpath();
        break;
    }
    case 7: {  // goals: a puck flying into a net
        QPainterPath net;
        net.addRect(QRectF(50, 56, 36, 30));
        QPainterPath inside;
        inside.addRect(QRectF(54, 60, 28, 26));
        addPath(p, net.subtracted(inside));
        for (int i = 1; i < 4; ++i) {
            addRect(p, QRectF(54 + i * 7 - 0.75, 60, 1.5, 26));
            addRect(p, QRectF(54, 60 + i * 6.5 - 0.75, 28, 1.5));
        }
        addEllipse(p, QRectF(34, 92, 22, 9));
        addRoundedRect(p, QRectF(56, 95, 18, 3), 1.5, 1.5);
        break;
    }
    case 8:  // points: a plus with a small star
        addRoundedRect(p, QRectF(44, 72, 32, 10), 3, 3);
        addRoundedRect(p, QRectF(55, 61, 10, 32), 3, 3);
        addPath(p, star(QPointF(82, 62), 9, 4));
        break;
    case 9:  // plus-minus: a plus over a bar
        addRoundedRect(p, QRectF(48, 62, 32, 8), 3, 3);
        addRoundedRect(p, QRectF(60, 50, 8, 32), 3, 3);
        addRoundedRect(p, QRectF(48, 92, 32, 8), 3, 3);
        break;
    case 10: {  // save percentage: a catching glove's pocket over a puck
        QPainterPath glove;
        glove.addEllipse(QRectF(42, 54, 44, 44));
        QPainterPath pocket;
        pocket.addEllipse(QRectF(52, 64, 24, 24));
        addPath(p, glove.subtracted(pocket));
        addEllipse(p, QRectF(57, 72, 14, 8));
        for (int i = 0; i < 3; ++i)
            addRoundedRect(p, QRectF(46 + i * 12, 48 - (i == 1 ? 4 : 0), 8, 12), 3, 3);
        break;
    }
    case 11: {  // fewest goals against: a padlock
        QPainterPath shackle;
        shackle.addRoundedRect(QRectF(50, 50, 28, 34), 14, 14);
        QPainterPath inner;
        inner.addRoundedRect(QRectF(56, 56, 16, 30), 8, 8);
        addPath(p, shackle.subtracted(inner));
        QPainterPath body;
        body.addRoundedRect(QRectF(44, 72, 40, 30), 5, 5);
        QPainterPath hole;
        hole.addEllipse(QRectF(61, 80, 6, 6));
        hole.addRect(QRectF(62.5, 84, 3, 9));
        addPath(p, body.subtracted(hole));
        break;
    }
    default:  // All-Star: a big star between two small ones
        addPath(p, star(c + QPointF(0, 2), 20, 8));
        addPath(p, star(c + QPointF(-24, -10), 8, 3.3));
        addPath(p, star(c + QPointF(24, -10), 8, 3.3));
        break;
    }
    return p;
}

struct MedalColours
{
    QColor light, mid, dark;
};

}  // namespace

QImage drawAwardPicture(int code)
{
    // Gold for the great honours, silver for the statistical titles, a red and blue ribbon for the All-Stars.
    const bool silver = code >= 7 && code <= 11;
    const MedalColours metal = silver ? MedalColours{QColor(0xf6, 0xf8, 0xfa), QColor(0xb9, 0xc0, 0xc8), QColor(0x5e, 0x66, 0x70)}
                                      : MedalColours{QColor(0xff, 0xf0, 0xb0), QColor(0xe2, 0xb0, 0x36), QColor(0x86, 0x5a, 0x10)};
    const QColor ribbons[] = {QColor(0x12, 0x3c, 0x8c), QColor(0xb0, 0x1e, 0x2a), QColor(0x1a, 0x6e, 0x3c),
                              QColor(0x5a, 0x2a, 0x86), QColor(0x0e, 0x7c, 0x9a), QColor(0x2a, 0x2e, 0x36)};
    NameSeed seed(uint64_t(code + 1000));
    const QColor left = code < 0 ? QColor(0xb0, 0x1e, 0x2a) : ribbons[seed.below(6)];
    const QColor right = code < 0 ? QColor(0x12, 0x3c, 0x8c) : Qt::white;

    QImage image(kAwardSize, kAwardSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The ribbon: two strips meeting behind the medal.
    for (const int side : {-1, 1}) {
        QPainterPath strip;
        strip.moveTo(64 + side * 6, 44);
        strip.lineTo(64 + side * 42, 2);
        strip.lineTo(64 + side * 20, 2);
        strip.lineTo(64 - side * 14, 44);
        strip.closeSubpath();
        painter.setPen(QPen(shade(side < 0 ? left : right, 60), 1.5));
        painter.setBrush(side < 0 ? left : right);
        painter.drawPath(strip);
        painter.setPen(QPen(side < 0 ? right : left, 3));
        painter.drawLine(QPointF(64 + side * 31, 2), QPointF(64 + side * -4, 44));
    }
    // The medal with a raised rim.
    QRadialGradient disc(QPointF(52, 64), 56);
    disc.setColorAt(0.0, metal.light);
    disc.setColorAt(0.55, metal.mid);
    disc.setColorAt(1.0, metal.dark);
    painter.setPen(QPen(metal.dark, 2));
    painter.setBrush(disc);
    painter.drawEllipse(QPointF(64, 78), 46, 46);
    QLinearGradient rim(0, 40, 0, 118);
    rim.setColorAt(0.0, metal.dark);
    rim.setColorAt(1.0, metal.light);
    painter.setPen(QPen(QBrush(rim), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(64, 78), 38, 38);
    // The symbol, struck into the metal: a light edge below, the dark relief on it.
    const QPainterPath mark = symbol(code);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawPath(mark.translated(0.8, 1.2));
    painter.setBrush(shade(metal.dark, 80));
    painter.drawPath(mark);
    painter.end();
    return image;
}

}  // namespace world_pictures
