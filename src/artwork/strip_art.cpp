// The sub-menu strip's pictures of the default skin: the band behind the tabs and the line between two tabs.
#include "artwork_common.h"
#include "strip_art.h"

#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <cstdio>

namespace {

using namespace artwork;

const QColor kStripTop(0x22, 0x2a, 0x34);
const QColor kStripBottom(0x18, 0x1e, 0x26);
const QColor kStripEdge(0x2a, 0x33, 0x3e);

// 30 high like the strip; the style stretches it across the strip's width, keeping the 2-pixel bottom edge.
QImage stripBand()
{
    QImage image(64, 30, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient fill(0, 0, 0, 28);
    fill.setColorAt(0, kStripTop);
    fill.setColorAt(1, kStripBottom);
    p.fillRect(QRect(0, 0, 64, 28), fill);
    p.fillRect(QRect(0, 28, 64, 2), kStripEdge);
    // A faint ice-blue line along the top, where the strip meets the top bar.
    QColor line = kIce;
    line.setAlpha(40);
    p.fillRect(QRect(0, 0, 64, 1), line);
    return image;
}

// Black at 20 percent, fading out at both ends, so the line reads as a groove between two tabs.
QImage separator()
{
    QImage image(1, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QLinearGradient fill(0, 0, 0, 30);
    fill.setColorAt(0, QColor(0, 0, 0, 0));
    fill.setColorAt(0.25, QColor(0, 0, 0, 51));
    fill.setColorAt(0.75, QColor(0, 0, 0, 51));
    fill.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(image.rect(), fill);
    return image;
}

}  // namespace

bool drawSubMenuStripArt(const QString& skinFolder)
{
    return artwork::savePicture(stripBand(), skinFolder + QStringLiteral("/sub_menu_strip.png")) &&
           artwork::savePicture(separator(), skinFolder + QStringLiteral("/dark_overlay_20.png"));
}
