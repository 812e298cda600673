// Uniform textures in the club's colours: jersey, skater and goalie helmets, the staff's jacket and the cap.

// They are laid out flat, as the face renderer's textures are.
#include "picture_drawing.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>
#include <cmath>

namespace world_pictures {

namespace {

// The face renderer puts a team's logo here on a jersey it paints itself; ours puts it in the same place.
constexpr int kJerseyLogoX = 460;
constexpr int kJerseyLogoY = 590;
constexpr int kJerseyLogoSize = 100;
constexpr int kCapLogoX = 83;
constexpr int kCapLogoY = 260;
constexpr int kCapLogoSize = 50;

// Horizontal bands of a stripe pattern, from top to bottom: (height, colour index 0 main, 1 second, 2 third).
struct Band
{
    int height;
    int colour;
};

QList<Band> stripePattern(int kind)
{
    switch (kind) {
    case 0: return {{34, 1}, {16, 2}, {34, 1}};
    case 1: return {{14, 2}, {52, 1}, {14, 2}};
    case 2: return {{18, 1}, {10, 0}, {18, 2}, {10, 0}, {18, 1}};
    default: return {{60, 1}, {12, 2}};
    }
}

void drawBands(QPainter& painter, const QRect& area, int top, const QList<Band>& bands, const QColor* colours)
{
    int y = top;
    for (const Band& band : bands) {
        painter.fillRect(QRect(area.left(), y, area.width(), band.height), colours[band.colour]);
        y += band.height;
    }
}

// Shading across the cloth: a little darker at the sides, where it folds away.
void drawFolds(QPainter& painter, const QRect& area)
{
    QLinearGradient folds(area.left(), 0, area.right(), 0);
    folds.setColorAt(0.0, QColor(0, 0, 0, 60));
    folds.setColorAt(0.2, QColor(0, 0, 0, 0));
    folds.setColorAt(0.8, QColor(0, 0, 0, 0));
    folds.setColorAt(1.0, QColor(0, 0, 0, 60));
    painter.fillRect(area, folds);
}

// The crest, stamped as the face renderer stamps it: scaled to a square, every pixel with some opacity written
// fully opaque, pixels outside the picture left out.
void stampLogo(QImage& image, const QImage& logo, const QPoint& at, int size, Qt::TransformationMode mode)
{
    if (logo.isNull())
        return;
    const QImage crest =
        logo.convertToFormat(QImage::Format_ARGB32).scaled(size, size, Qt::IgnoreAspectRatio, mode);
    for (int y = 0; y < crest.height(); ++y)
        for (int x = 0; x < crest.width(); ++x) {
            const QRgb pixel = crest.pixel(x, y);
            if (qAlpha(pixel) > 10 && image.rect().contains(x + at.x(), y + at.y()))
                image.setPixel(x + at.x(), y + at.y(), pixel | 0xff000000u);
        }
}

}  // namespace

QImage drawJersey(const QColor& mainIn, const QColor& secondIn, const QColor& thirdIn, const QImage& logo,
                  const QString& seedName)
{
    const QColor main = validOr(mainIn, QColor(0xb0, 0x1e, 0x2a));
    QColor second = validOr(secondIn, Qt::white);
    if (tooClose(second, main))
        second = contrastOn(main);
    QColor third = validOr(thirdIn, QColor(0x14, 0x18, 0x20));
    if (tooClose(third, second))
        third = tooClose(main, contrastOn(second)) ? shade(main, 55) : contrastOn(second);
    const QColor colours[3] = {main, second, third};
    NameSeed seed(seedName + QStringLiteral("/jersey"));
    const QList<Band> pattern = stripePattern(seed.below(4));

    QImage image(kJerseySize, kJerseySize, QImage::Format_ARGB32);
    image.fill(main);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRect body(200, 0, 624, kJerseySize);
    const QRect leftSleeve(0, 0, 200, kJerseySize);
    const QRect rightSleeve(824, 0, 200, kJerseySize);
    // Sleeve and hem stripes.
    for (const QRect& sleeve : {leftSleeve, rightSleeve})
        drawBands(painter, sleeve, 560, pattern, colours);
    drawBands(painter, body, 850, pattern, colours);
    painter.fillRect(QRect(0, kJerseySize - 28, kJerseySize, 28), second);
    // Cuffs.
    painter.fillRect(QRect(0, kJerseySize - 70, 200, 42), third);
    painter.fillRect(QRect(824, kJerseySize - 70, 200, 42), third);

    // The shoulder yoke in the second colour, piped in the third.
    QPainterPath yoke;
    yoke.moveTo(0, 0);
    yoke.lineTo(kJerseySize, 0);
    yoke.lineTo(kJerseySize, 150);
    yoke.quadTo(kJerseySize / 2, 270, 0, 150);
    yoke.closeSubpath();
    painter.setPen(QPen(third, 14));
    painter.setBrush(second);
    painter.drawPath(yoke);

    // The laced V-neck.
    QPainterPath collar;
    collar.moveTo(400, -10);
    collar.lineTo(624, -10);
    collar.lineTo(512, 200);
    collar.closeSubpath();
    painter.setPen(QPen(second, 18));
    painter.setBrush(third);
    painter.drawPath(collar);
    painter.setPen(QPen(second, 5));
    for (int y = 40; y < 170; y += 34)
        painter.drawLine(QPointF(512 - (180 - y) * 0.35, y), QPointF(512 + (180 - y) * 0.35, y + 14));

    // Seams between body and sleeves.
    painter.setPen(QPen(shade(main, 70), 4));
    painter.drawLine(200, 0, 200, kJerseySize);
    painter.drawLine(824, 0, 824, kJerseySize);
    for (const QRect& part : {leftSleeve, rightSleeve, body})
        drawFolds(painter, part);
    painter.end();

    stampLogo(image, logo, QPoint(kJerseyLogoX, kJerseyLogoY), kJerseyLogoSize, Qt::SmoothTransformation);
    return image;
}

QImage drawHelmet(const QColor& mainIn, const QColor& secondIn, bool goalie, const QString& seedName)
{
    const QColor main = validOr(mainIn, QColor(0x20, 0x2c, 0x44));
    QColor second = validOr(secondIn, Qt::white);
    if (tooClose(second, main))
        second = contrastOn(main);
    NameSeed seed(seedName + (goalie ? QStringLiteral("/mask") : QStringLiteral("/helmet")));

    QImage image(kHelmetSize, kHelmetSize, QImage::Format_ARGB32);
    image.fill(main);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Laid out on a 512 grid and drawn at the picture's size.
    painter.scale(kHelmetSize / 512.0, kHelmetSize / 512.0);
    const QColor black(0x10, 0x12, 0x16);

    if (!goalie) {
        // A centre stripe edged in black, vents near the crown and the black ear pieces and clips below.
        const int width = 50 + seed.below(3) * 14;
        painter.fillRect(QRect(256 - width / 2 - 6, 0, width + 12, 420), black);
        painter.fillRect(QRect(256 - width / 2, 0, width, 420), second);
        if (seed.below(2))
            painter.fillRect(QRect(256 - 5, 0, 10, 420), main);
        painter.setPen(Qt::NoPen);
        painter.setBrush(black);
        for (int i = 0; i < 4; ++i) {
            const int x = i < 2 ? 56 + i * 80 : 320 + (i - 2) * 80;
            painter.drawRoundedRect(QRectF(x, 70, 56, 22), 11, 11);
        }
        painter.drawRect(QRect(0, 420, 512, 92));
        painter.setBrush(QColor(0x55, 0x5a, 0x62));
        for (const int x : {60, 436})
            painter.drawEllipse(QPointF(x, 400), 14, 14);
    } else {
        // Mask art: sweeping bands in the second colour over the shell, a cage frame and the chin in black.
        const int art = seed.below(3);
        painter.setPen(QPen(black, 8));
        painter.setBrush(second);
        for (const int side : {-1, 1}) {
            QPainterPath sweep;
            const double x0 = 256 + side * 40;
            if (art == 0) {  // flames rising from the chin
                sweep.moveTo(x0, 470);
                for (int k = 0; k < 4; ++k) {
                    const double x = x0 + side * (40 + k * 45);
                    sweep.quadTo(x - side * 10, 380 - k * 20, x + side * 15, 150 + k * 40);
                    sweep.quadTo(x + side * 5, 320 - k * 15, x + side * 30, 470);
                }
            } else if (art == 1) {  // two wide swooshes
                sweep.moveTo(x0, 60);
                sweep.cubicTo(x0 + side * 200, 80, x0 + side * 230, 260, x0 + side * 210, 470);
                sweep.lineTo(x0 + side * 130, 470);
                sweep.cubicTo(x0 + side * 150, 280, x0 + side * 110, 150, x0, 120);
            } else {  // a stripe over the crown with a star on each cheek
                sweep.addRect(QRectF(side > 0 ? 256 : 196, 0, 60, 300));
                const QPointF c(256 + side * 150, 300);
                for (int i = 0; i < 10; ++i) {
                    const double r = i % 2 ? 24 : 60;
                    const double a = -1.5707963 + i * 0.62831853;
                    const QPointF q(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r);
                    i == 0 ? sweep.moveTo(q) : sweep.lineTo(q);
                }
            }
            sweep.closeSubpath();
            painter.drawPath(sweep);
        }
        // The cage opening's frame and the chin cup.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(black, 12));
        painter.drawRoundedRect(QRectF(176, 180, 160, 200), 50, 50);
        painter.setPen(QPen(QColor(0xc8, 0xcc, 0xd2), 6));
        for (int x = 212; x < 330; x += 29)
            painter.drawLine(x, 186, x, 374);
        for (int y = 230; y < 374; y += 48)
            painter.drawLine(182, y, 330, y);
        painter.fillRect(QRect(0, 440, 512, 72), black);
    }
    // A gloss over the shell, brightest at the crown (a gradient down the picture: it costs the file little).
    QLinearGradient gloss(0, 0, 0, 420);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(0.7, QColor(255, 255, 255, 0));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(QRect(0, 0, 512, 420), gloss);
    painter.end();
    return image;
}

QImage drawJacket(const QColor& mainIn, const QColor& trimIn)
{
    const QColor main = validOr(mainIn, QColor(0x20, 0x2c, 0x44));
    QColor trim = validOr(trimIn, Qt::white);
    if (tooClose(trim, main))
        trim = contrastOn(main);
    const QColor black(0x10, 0x12, 0x16);
    QImage image(kJacketSize, kJacketSize, QImage::Format_ARGB32);
    image.fill(main);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A stand-up collar and the zip in black, piping in the trim colour down the front and round the cuffs.
    painter.fillRect(QRect(0, 0, kJacketSize, 54), black);
    painter.fillRect(QRect(0, 54, kJacketSize, 8), trim);
    painter.fillRect(QRect(250, 54, 12, kJacketSize - 54), black);
    painter.setPen(QPen(trim, 6));
    painter.drawLine(238, 62, 238, kJacketSize);
    painter.drawLine(274, 62, 274, kJacketSize);
    painter.fillRect(QRect(0, kJacketSize - 40, 110, 40), black);
    painter.fillRect(QRect(kJacketSize - 110, kJacketSize - 40, 110, 40), black);
    painter.fillRect(QRect(0, kJacketSize - 48, 110, 8), trim);
    painter.fillRect(QRect(kJacketSize - 110, kJacketSize - 48, 110, 8), trim);
    drawFolds(painter, QRect(0, 0, kJacketSize, kJacketSize));
    painter.end();
    return image;
}

QImage drawCap(const QColor& mainIn, const QColor& trimIn, const QImage& logo)
{
    const QColor main = validOr(mainIn, QColor(0x20, 0x2c, 0x44));
    QColor trim = validOr(trimIn, Qt::white);
    if (tooClose(trim, main))
        trim = contrastOn(main);
    QImage image(kCapWidth, kCapHeight, QImage::Format_ARGB32);
    image.fill(main);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Crown panels with their seams, a button on top, and the peak below in the trim colour.
    painter.setPen(QPen(shade(main, 70), 3));
    for (int x = 43; x < kCapWidth; x += 43)
        painter.drawLine(x, 0, x, 380);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trim);
    painter.drawEllipse(QPointF(kCapWidth / 2.0, 24), 14, 14);
    painter.fillRect(QRect(0, 380, kCapWidth, 132), trim);
    painter.fillRect(QRect(0, 372, kCapWidth, 8), shade(trim, 60));
    QLinearGradient gloss(0, 0, 0, 372);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 40));
    gloss.setColorAt(0.6, QColor(255, 255, 255, 0));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(QRect(0, 0, kCapWidth, 372), gloss);
    painter.end();
    stampLogo(image, logo, QPoint(kCapLogoX, kCapLogoY), kCapLogoSize, Qt::FastTransformation);
    return image;
}

}  // namespace world_pictures
