// Draws the fictional wizard's guide (a goaltender mascot who holds up the step's number), its two speech bubbles
// and the three looks of the tab buttons.
#include "artwork_common.h"
#include "artwork/wizard_art.h"

#include <QtCore/QDir>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>

namespace {

using namespace artwork;

QImage transparentImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The guide stands at the bottom right of the page: helmet, jersey with the step's number, stick and pads.
QImage guide(int step)
{
    QImage image = transparentImage(380, 747);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A soft ice glow behind the figure.
    QRadialGradient glow(QPointF(230, 420), 230);
    QColor ice = kIce;
    ice.setAlpha(40);
    glow.setColorAt(0, ice);
    glow.setColorAt(1, Qt::transparent);
    p.fillRect(image.rect(), glow);

    // Legs and pads.
    p.setPen(QPen(kDeep, 3));
    p.setBrush(kIcePale);
    p.drawRoundedRect(QRectF(170, 520, 52, 170), 18, 18);
    p.drawRoundedRect(QRectF(238, 520, 52, 170), 18, 18);
    p.setBrush(kNight);
    p.drawRoundedRect(QRectF(160, 680, 72, 26), 10, 10);
    p.drawRoundedRect(QRectF(228, 680, 72, 26), 10, 10);
    // Jersey.
    QPainterPath jersey;
    jersey.moveTo(150, 330);
    jersey.cubicTo(180, 300, 280, 300, 310, 330);
    jersey.lineTo(335, 450);
    jersey.lineTo(300, 455);
    jersey.lineTo(300, 540);
    jersey.lineTo(160, 540);
    jersey.lineTo(160, 455);
    jersey.lineTo(125, 450);
    jersey.closeSubpath();
    QLinearGradient cloth(0, 300, 0, 540);
    cloth.setColorAt(0, kIce);
    cloth.setColorAt(1, kNavy);
    p.setBrush(cloth);
    p.drawPath(jersey);
    p.setPen(QPen(kIcePale, 8));
    p.drawLine(QPointF(162, 505), QPointF(298, 505));
    // The step's number on the chest.
    QFont number(QStringLiteral("Roboto"));
    number.setPixelSize(84);
    number.setBold(true);
    p.setFont(number);
    p.setPen(kIcePale);
    p.drawText(QRectF(160, 360, 140, 120), Qt::AlignCenter, QString::number(step));
    // Head and helmet with its cage.
    p.setPen(QPen(kDeep, 3));
    p.setBrush(QColor(0xe8, 0xc9, 0xa8));
    p.drawEllipse(QPointF(230, 265), 46, 50);
    p.setBrush(kSlate);
    QPainterPath helmet;
    helmet.moveTo(182, 270);
    helmet.cubicTo(180, 190, 280, 190, 278, 270);
    helmet.lineTo(262, 250);
    helmet.lineTo(198, 250);
    helmet.closeSubpath();
    p.drawPath(helmet);
    p.setPen(QPen(kEdge, 3));
    for (int x = 205; x <= 255; x += 12)
        p.drawLine(QPointF(x, 252), QPointF(x, 305));
    p.drawLine(QPointF(198, 272), QPointF(262, 272));
    p.drawLine(QPointF(202, 292), QPointF(258, 292));
    // Stick held up on the right, blade on the ice.
    p.setPen(QPen(QColor(0xb0, 0x7a, 0x45), 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(320, 430), QPointF(340, 690));
    p.setPen(QPen(kNight, 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(340, 690), QPointF(300, 700));
    // Glove.
    p.setPen(QPen(kDeep, 3));
    p.setBrush(kGoalRed);
    p.drawEllipse(QPointF(322, 440), 22, 22);
    return image;
}

// A rounded bubble with a tail towards the guide; drawn to stretch by its border.
QImage bubble(bool alternate)
{
    QImage image = transparentImage(120, 90);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(3, 3, 104, 84), 16, 16);
    QPainterPath tail;
    if (alternate) {
        tail.moveTo(104, 30);
        tail.lineTo(118, 40);
        tail.lineTo(104, 50);
    } else {
        tail.moveTo(104, 58);
        tail.lineTo(118, 80);
        tail.lineTo(90, 84);
    }
    tail.closeSubpath();
    path = path.united(tail);
    QColor fill = kPanel;
    fill.setAlpha(235);
    p.setBrush(fill);
    p.setPen(QPen(kIce, 2));
    p.drawPath(path);
    return image;
}

// The tab buttons: "up" the selected tab, "disabled" a tab not selected, "over" under the pointer.
QImage tab(const QColor& top, const QColor& bottom, const QColor& edge)
{
    QImage image = transparentImage(100, 30);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, 30);
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    p.setBrush(shade);
    p.setPen(QPen(edge, 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 99, 29), 4, 4);
    return image;
}

}  // namespace

bool drawWizardArt(const QString& skinFolder)
{
    const QString buttons = skinFolder + QStringLiteral("/buttons");
    if (!QDir().mkpath(buttons))
        return false;
    bool ok = true;
    for (int step = 1; step <= 4 && ok; ++step)
        ok = savePicture(guide(step), skinFolder + QStringLiteral("/wizard_assistant_step_%1.png").arg(step));
    ok = ok && savePicture(bubble(false), skinFolder + QStringLiteral("/speech_bubble.png")) &&
         savePicture(bubble(true), skinFolder + QStringLiteral("/speech_bubble_alt.png"));
    ok = ok && savePicture(tab(kNavy, kSlate, kEdge), buttons + QStringLiteral("/filter_button_disabled.png")) &&
         savePicture(tab(kIce.darker(130), kNavy, kIce), buttons + QStringLiteral("/filter_button_up.png")) &&
         savePicture(tab(kIce, kIce.darker(160), kIcePale), buttons + QStringLiteral("/filter_button_over.png"));
    return ok;
}
