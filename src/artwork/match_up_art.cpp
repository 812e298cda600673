// The match day's backgrounds: a dark backdrop split between the two teams, and an arena bowl around the rink.
#include "match_up_art.h"

#include "artwork_common.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>
#include <cmath>

namespace {

using namespace artwork;

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// The rink from above in faint lines: boards, centre red line, blue lines, the centre circle and the creases.
void drawRinkLines(QPainter& p, const QRectF& r, int alpha)
{
    const qreal radius = r.height() * 0.28;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kIcePale, alpha), r.height() * 0.01));
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(withAlpha(kGoalRed, alpha), r.height() * 0.012));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.setPen(QPen(withAlpha(kIce, alpha), r.height() * 0.012));
    for (qreal f : {0.35, 0.65})
        p.drawLine(QPointF(r.left() + r.width() * f, r.top()), QPointF(r.left() + r.width() * f, r.bottom()));
    p.setPen(QPen(withAlpha(kIcePale, alpha), r.height() * 0.007));
    const qreal circle = r.height() * 0.17;
    p.drawEllipse(r.center(), circle, circle);
}

// The preview and final score: two halves, cool on the visitors' side and warm on the home side, meeting in a
// slanted seam of light behind the centre.
QImage matchUpBackground()
{
    QImage image(1920, 1200, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient base(0, 0, 0, image.height());
    base.setColorAt(0, kSlate);
    base.setColorAt(1, kDeep);
    p.fillRect(image.rect(), base);

    QRadialGradient away(QPointF(image.width() * 0.18, image.height() * 0.4), image.width() * 0.55);
    away.setColorAt(0, withAlpha(kIce, 40));
    away.setColorAt(1, Qt::transparent);
    p.fillRect(image.rect(), away);
    QRadialGradient home(QPointF(image.width() * 0.82, image.height() * 0.6), image.width() * 0.55);
    home.setColorAt(0, withAlpha(kGoalRed, 34));
    home.setColorAt(1, Qt::transparent);
    p.fillRect(image.rect(), home);

    QPainterPath seam;
    seam.moveTo(image.width() * 0.53, 0);
    seam.lineTo(image.width() * 0.57, 0);
    seam.lineTo(image.width() * 0.47, image.height());
    seam.lineTo(image.width() * 0.43, image.height());
    seam.closeSubpath();
    QLinearGradient light(image.width() * 0.43, 0, image.width() * 0.57, 0);
    light.setColorAt(0, Qt::transparent);
    light.setColorAt(0.5, withAlpha(kIcePale, 22));
    light.setColorAt(1, Qt::transparent);
    p.fillPath(seam, light);

    drawRinkLines(p, QRectF(200, 260, 1520, 700), 16);
    return image;
}

// The live game: the stands in rows of dim spectators above the boards and the ice below, kept dim enough for
// the panels laid over it.
QImage arena(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient stands(0, 0, 0, height);
    stands.setColorAt(0, kDeep);
    stands.setColorAt(0.45, kNight);
    stands.setColorAt(1, kSlate);
    p.fillRect(image.rect(), stands);

    // The crowd: dots on curved rows, brighter towards the ice. A fixed pattern, so every build draws the same.
    const qreal boards = height * 0.52;
    uint32_t seed = 12345u;
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1u << 24);
    };
    p.setPen(Qt::NoPen);
    const int rows = 14;
    for (int row = 0; row < rows; ++row) {
        const qreal y = boards - 18 - row * (boards - 40) / rows;
        const qreal size = width / 320.0 * (1.0 - row * 0.03);
        const int alpha = 90 + (rows - row) * 8;
        for (qreal x = 4 + next() * 6; x < width; x += size * 2.2 + next() * 4) {
            const qreal bend = std::pow((x - width / 2.0) / (width / 2.0), 2) * height * 0.05;
            const QColor shirt = next() < 0.5 ? kEdge : (next() < 0.5 ? kNavy : QColor(0x4a, 0x3a, 0x3a));
            p.setBrush(withAlpha(shirt, alpha));
            p.drawEllipse(QPointF(x, y + bend), size, size);
        }
    }

    // The boards with their rail, then the ice with a glow under the lights.
    const QRectF ice(-width * 0.1, boards, width * 1.2, height * 0.9);
    p.setBrush(kIcePale);
    p.drawRoundedRect(ice.adjusted(0, -10, 0, 0), width * 0.2, width * 0.08);
    QLinearGradient iceFill(0, boards, 0, height);
    iceFill.setColorAt(0, QColor(0xa8, 0xbf, 0xcc));
    iceFill.setColorAt(1, QColor(0x5f, 0x78, 0x88));
    p.setBrush(iceFill);
    p.drawRoundedRect(ice, width * 0.2, width * 0.08);
    p.setBrush(kNavy);
    p.drawRect(QRectF(0, boards - 10, width, 6));
    // Perspective markings: the red centre line and the two blue lines.
    p.setPen(QPen(withAlpha(kGoalRed, 150), width / 200.0));
    p.drawLine(QPointF(width / 2.0, boards), QPointF(width / 2.0, height));
    p.setPen(QPen(withAlpha(QColor(0x2a, 0x5c, 0xa8), 150), width / 240.0));
    p.drawLine(QPointF(width * 0.3, boards), QPointF(width * 0.18, height));
    p.drawLine(QPointF(width * 0.7, boards), QPointF(width * 0.82, height));
    p.setPen(QPen(withAlpha(kGoalRed, 120), width / 400.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(width / 2.0, boards + (height - boards) * 0.45), width * 0.09, (height - boards) * 0.22);

    // Darkened corners keep the panels laid over the picture readable.
    QRadialGradient vignette(QPointF(width / 2.0, height / 2.0), width * 0.7);
    vignette.setColorAt(0.6, Qt::transparent);
    vignette.setColorAt(1, withAlpha(kDeep, 170));
    p.fillRect(image.rect(), vignette);
    return image;
}

}  // namespace

bool drawMatchUpArt(const QString& skinFolder)
{
    const QString folder = skinFolder + QStringLiteral("/match_day");
    if (!QDir().mkpath(folder))
        return false;
    return savePicture(matchUpBackground(), folder + QStringLiteral("/match_up_bg.png")) &&
           savePicture(arena(1280, 768), folder + QStringLiteral("/game_screen_1280.png")) &&
           savePicture(arena(1920, 1080), folder + QStringLiteral("/game_screen_1920.png"));
}
