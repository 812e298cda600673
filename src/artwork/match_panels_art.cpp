// The live game panels' pictures: the small rink on which a highlight card marks the event's zone.
#include "match_panels_art.h"

#include "artwork_common.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr int kWidth = 140;
constexpr int kHeight = 70;

QImage smallRink()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ice(1.5, 1.5, kWidth - 3, kHeight - 3);
    QPainterPath boards;
    boards.addRoundedRect(ice, 16, 16);
    QLinearGradient sheen(0, 0, 0, kHeight);
    sheen.setColorAt(0, QColor(0xf4, 0xf9, 0xfc));
    sheen.setColorAt(1, QColor(0xdc, 0xe9, 0xf1));
    p.fillPath(boards, sheen);
    p.setClipPath(boards);

    const QColor red(0xc8, 0x3a, 0x3a);
    const QColor blue(0x2a, 0x5d, 0xb0);
    // Goal lines, blue lines and the red centre line.
    p.setPen(QPen(red, 1));
    p.drawLine(QLineF(10, 2, 10, kHeight - 2));
    p.drawLine(QLineF(kWidth - 10, 2, kWidth - 10, kHeight - 2));
    p.setPen(QPen(blue, 3));
    p.drawLine(QLineF(48, 2, 48, kHeight - 2));
    p.drawLine(QLineF(kWidth - 48, 2, kWidth - 48, kHeight - 2));
    p.setPen(QPen(red, 2, Qt::DashLine));
    p.drawLine(QLineF(kWidth / 2.0, 2, kWidth / 2.0, kHeight - 2));
    // The centre circle and the four end-zone circles with their dots.
    p.setPen(QPen(blue, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kWidth / 2.0, kHeight / 2.0), 9, 9);
    p.setPen(QPen(red, 1));
    for (double x : {24.0, kWidth - 24.0})
        for (double y : {19.0, kHeight - 19.0}) {
            p.drawEllipse(QPointF(x, y), 8, 8);
            p.setBrush(red);
            p.drawEllipse(QPointF(x, y), 1.2, 1.2);
            p.setBrush(Qt::NoBrush);
        }
    // The creases in front of the goals.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7f, 0xb8, 0xe6));
    p.drawPie(QRectF(10 - 5, kHeight / 2.0 - 5, 10, 10), -90 * 16, 180 * 16);
    p.drawPie(QRectF(kWidth - 10 - 5, kHeight / 2.0 - 5, 10, 10), 90 * 16, 180 * 16);
    p.setClipping(false);
    p.setPen(QPen(artwork::kEdge, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(boards);
    return image;
}

}  // namespace

bool drawMatchPanelsArt(const QString& skinFolder)
{
    const QString folder = skinFolder + QStringLiteral("/game");
    if (!QDir().mkpath(folder))
        return false;
    return artwork::savePicture(smallRink(), folder + QStringLiteral("/pbp_rink.png"));
}
