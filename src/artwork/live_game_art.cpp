// The live game screen's backgrounds: stands and lights above a floodlit sheet of ice, kept dark for the panels.
#include "live_game_art.h"

#include "artwork_common.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>

namespace {

using namespace artwork;

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// The stands: rows of faint heads in a band at the top, thinning toward the ice.
void drawStands(QPainter& p, const QRectF& band)
{
    p.setPen(Qt::NoPen);
    const int rows = 9;
    const qreal rowHeight = band.height() / rows;
    uint32_t seed = 12345;
    for (int row = 0; row < rows; ++row) {
        const qreal y = band.top() + row * rowHeight + rowHeight * 0.5;
        const qreal size = rowHeight * (0.22 + 0.03 * row);
        const int alpha = 10 + row * 2;
        for (qreal x = band.left() + size; x < band.right(); x += size * 2.6) {
            seed = seed * 1103515245u + 12345u;
            const qreal jitter = ((seed >> 16) % 100) / 100.0 - 0.5;
            const QColor shade = (seed >> 8) % 7 == 0 ? withAlpha(kIce, alpha) : withAlpha(kIcePale, alpha);
            p.setBrush(shade);
            p.drawEllipse(QPointF(x + jitter * size, y + jitter * size * 0.6), size, size);
        }
    }
}

// The ice seen from the stands: a trapezium with its boards, red and blue lines and the centre circle.
void drawIce(QPainter& p, const QRectF& r)
{
    const qreal inset = r.width() * 0.12;
    QPainterPath ice;
    ice.moveTo(r.left() + inset, r.top());
    ice.lineTo(r.right() - inset, r.top());
    ice.lineTo(r.right(), r.bottom());
    ice.lineTo(r.left(), r.bottom());
    ice.closeSubpath();
    QLinearGradient sheet(0, r.top(), 0, r.bottom());
    sheet.setColorAt(0, withAlpha(kIcePale, 20));
    sheet.setColorAt(1, withAlpha(kIcePale, 44));
    p.setPen(QPen(withAlpha(kIcePale, 70), r.height() * 0.008));
    p.setBrush(sheet);
    p.drawPath(ice);

    // Along the ice the lines run from far to near; lengthwise positions scale with the trapezium.
    auto along = [&](qreal g) {
        const QPointF far(r.left() + inset + (r.width() - 2 * inset) * g, r.top());
        const QPointF near(r.left() + r.width() * g, r.bottom());
        return QLineF(far, near);
    };
    p.setPen(QPen(withAlpha(kGoalRed, 90), r.height() * 0.012));
    p.drawLine(along(0.5));
    p.setPen(QPen(withAlpha(kIce, 90), r.height() * 0.014));
    p.drawLine(along(0.34));
    p.drawLine(along(0.66));
    p.setPen(QPen(withAlpha(kGoalRed, 60), r.height() * 0.006));
    p.drawLine(along(0.07));
    p.drawLine(along(0.93));
    p.setPen(QPen(withAlpha(kIcePale, 60), r.height() * 0.006));
    p.setBrush(Qt::NoBrush);
    const QPointF centre(r.center().x(), r.top() + r.height() * 0.55);
    p.drawEllipse(centre, r.width() * 0.075, r.height() * 0.16);
    p.setBrush(withAlpha(kIce, 90));
    p.drawEllipse(centre, r.width() * 0.005, r.height() * 0.012);
}

QImage liveGameBackground(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient arena(0, 0, 0, height);
    arena.setColorAt(0, kDeep);
    arena.setColorAt(0.45, kNavy.darker(160));
    arena.setColorAt(1, kNight);
    p.fillRect(image.rect(), arena);

    drawStands(p, QRectF(0, height * 0.03, width, height * 0.32));
    // Floodlights over the ice.
    for (qreal f : {0.2, 0.5, 0.8}) {
        QRadialGradient light(QPointF(width * f, height * 0.02), width * 0.28);
        light.setColorAt(0, withAlpha(kIcePale, 34));
        light.setColorAt(1, Qt::transparent);
        p.fillRect(image.rect(), light);
    }
    drawIce(p, QRectF(width * 0.04, height * 0.38, width * 0.92, height * 0.54));
    // A darker foot under the play-by-play line.
    QLinearGradient foot(0, height * 0.86, 0, height);
    foot.setColorAt(0, Qt::transparent);
    foot.setColorAt(1, withAlpha(kDeep, 230));
    p.fillRect(QRectF(0, height * 0.86, width, height * 0.14), foot);
    return image;
}

}  // namespace

bool drawLiveGameArt(const QString& skinFolder)
{
    return savePicture(liveGameBackground(1280, 768), skinFolder + QStringLiteral("/live_game_1280.png")) &&
           savePicture(liveGameBackground(1920, 1080), skinFolder + QStringLiteral("/live_game_1920.png"));
}
