// The match-up screens' background: a dark backdrop split between the two teams.
#include "match_up_art.h"

#include "artwork_common.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>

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

}  // namespace

bool drawMatchUpArt(const QString& skinFolder)
{
    const QString folder = skinFolder + QStringLiteral("/match_day");
    if (!QDir().mkpath(folder))
        return false;
    return savePicture(matchUpBackground(), folder + QStringLiteral("/match_up_bg.png"));
}
