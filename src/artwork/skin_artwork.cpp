// Draws the pictures of the default skin at build time: the window icon, the background, the dialog panel, the
// progress animation, the frames of the simulation animation the lists' icons and the live game's backgrounds,
// rink, flags and heat icons, and the manager pictures of the quick-start builder.
#include "artwork_common.h"
#include "gif_writer.h"
#include "match_panels_art.h"
#include "live_game_art.h"
#include "manager_art.h"
#include "match_up_art.h"
#include "player_menu_art.h"
#include "profile_art.h"
#include "rink_art.h"
#include "start_screen_art.h"
#include "strip_art.h"
#include "table_icons_art.h"
#include "top_bar_art.h"
#include "wizard_art.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

using namespace artwork;


// A rink seen from above: boards, centre line, blue lines and the face-off circles.
void drawRink(QPainter& p, const QRectF& r, qreal alpha)
{
    // Radii and pen widths follow the height and positions follow both sides, so the drawing
    // scales with r; its proportions suit a rectangle about twice as wide as high.
    const qreal radius = r.height() * 0.28;
    QColor board = kIcePale;
    board.setAlphaF(alpha);
    p.setPen(QPen(board, r.height() * 0.012));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, radius, radius);
    QColor red = kGoalRed;
    // The alpha belongs to each stroke, not to the drawing as a whole, so places where lines cross
    // come out a little stronger.
    red.setAlphaF(alpha);
    QColor blue = kIce;
    blue.setAlphaF(alpha);
    p.setPen(QPen(red, r.height() * 0.014));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.setPen(QPen(blue, r.height() * 0.014));
    for (qreal f : {0.35, 0.65})
        p.drawLine(QPointF(r.left() + r.width() * f, r.top()), QPointF(r.left() + r.width() * f, r.bottom()));
    p.setPen(QPen(board, r.height() * 0.008));
    const qreal circle = r.height() * 0.17;
    p.drawEllipse(r.center(), circle, circle);
    for (qreal fx : {0.18, 0.82})
        for (qreal fy : {0.3, 0.7})
            p.drawEllipse(QPointF(r.left() + r.width() * fx, r.top() + r.height() * fy), circle, circle);
    p.setPen(QPen(red, r.height() * 0.008));
    // The goal lines stop 8% short of the boards to stay clear of the round corners. In the 1600 x
    // 800 rink the corner at that x reaches down about 40 pixels and the line starts at 64.
    for (qreal f : {0.06, 0.94})
        p.drawLine(QPointF(r.left() + r.width() * f, r.top() + r.height() * 0.08),
                   QPointF(r.left() + r.width() * f, r.bottom() - r.height() * 0.08));
}

QImage background()
{
    // The format has no alpha and the image starts unfilled; the gradient over the whole rectangle
    // sets each pixel before the faint layers go on.
    QImage image(1920, 1200, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, kSlate);
    sky.setColorAt(1, kNight);
    p.fillRect(image.rect(), sky);
    QRadialGradient glow(QPointF(image.width() * 0.5, image.height() * 0.45), image.width() * 0.6);
    QColor ice = kIce;
    ice.setAlpha(26);
    glow.setColorAt(0, ice);
    glow.setColorAt(1, Qt::transparent);
    p.fillRect(image.rect(), glow);
    // The rink is centred on the picture at (960, 600) and drawn last, over the glow.
    drawRink(p, QRectF(160, 200, 1600, 800), 0.07);
    return image;
}

QImage panel()
{
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    // The area outside the rounded corners stays transparent, so this fill can't be left out.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, image.height());
    fill.setColorAt(0, kPanel);
    fill.setColorAt(1, kSlate);
    p.setBrush(fill);
    p.setPen(QPen(kEdge, 1.5));
    p.drawRoundedRect(QRectF(1, 1, 94, 94), 9, 9);
    // The accent line along the top edge.
    p.setPen(Qt::NoPen);
    p.setBrush(kIce);
    // The accent runs from x = 10 to 86, just the straight stretch between the two corners of
    // radius 9.
    p.drawRoundedRect(QRectF(10, 1.5, 76, 3), 1.5, 1.5);
    return image;
}

QImage icon()
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 256);
    fill.setColorAt(0, QColor(0x1f, 0x3b, 0x55));
    fill.setColorAt(1, kNight);
    p.setBrush(fill);
    p.setPen(QPen(kIce, 8));
    // Half of the 8-pixel pen falls outside the rectangle, so the border covers 4 to 12 and isn't
    // cut at the picture's edge.
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
    // Two crossed sticks and a puck.
    p.setPen(QPen(kIcePale, 16, Qt::SolidLine, Qt::RoundCap));
    // Both shafts come first, then the blades from their lower ends; the two sticks mirror about x
    // = 128.
    p.drawLine(QPointF(70, 60), QPointF(160, 190));
    p.drawLine(QPointF(186, 60), QPointF(96, 190));
    p.drawLine(QPointF(160, 190), QPointF(196, 190));
    p.drawLine(QPointF(96, 190), QPointF(60, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0a, 0x0c, 0x10));
    p.drawEllipse(QRectF(100, 196, 56, 22));
    p.setBrush(kIce);
    // The lighter top sits 6 pixels above the dark ellipse, which leaves a dark rim below it as
    // the puck's side.
    p.drawEllipse(QRectF(100, 190, 56, 20));
    return image;
}

// One frame of the spinner the simulation screen shows: an arc of fading ticks turned by 5 degrees a frame.
QImage simFrame(int frame)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(32, 32);
    // Seventy-two frames of 5 degrees make a full turn, so frame 72 looks like frame 0 and leads
    // on to frame 1 without a jump. Another frame count in main needs another angle here.
    p.rotate(frame * 5.0);
    for (int i = 0; i < 12; ++i) {
        QColor c = kIce;
        // The opacity climbs from 0.15 at the first tick to 1 at the last. Rotation is clockwise
        // on screen, so the brightest tick leads and the tail fades behind it.
        c.setAlphaF(0.15 + 0.85 * (i / 11.0));
        p.setPen(QPen(c, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -26), QPointF(0, -16));
        // Twelve steps of 30 degrees bring the painter back to the frame's own angle, at which the
        // puck below is drawn.
        p.rotate(30);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kIcePale);
    p.drawEllipse(QPointF(0, 0), 7, 4);
    return image;
}

QVector<QColor> progressPalette()
{
    // A ramp from the panel colour to the ice colour and on to white covers every shade the frames use.
    QVector<QColor> palette;
    // Step 0 is exactly the slate colour and step 95 exactly the ice colour, since the divisor is
    // one less than the count.
    for (int i = 0; i < 96; ++i) {
        const qreal t = i / 95.0;
        palette.append(QColor::fromRgbF(kSlate.redF() + (kIce.redF() - kSlate.redF()) * t,
                                        kSlate.greenF() + (kIce.greenF() - kSlate.greenF()) * t,
                                        kSlate.blueF() + (kIce.blueF() - kSlate.blueF()) * t));
    }
    // Counting from 1 avoids a second entry for the ice colour; step 32 is white. The palette ends
    // with 96 + 32 = 128 colours, within the 256 a GIF colour table can hold.
    for (int i = 1; i <= 32; ++i) {
        const qreal t = i / 32.0;
        palette.append(QColor::fromRgbF(kIce.redF() + (1 - kIce.redF()) * t, kIce.greenF() + (1 - kIce.greenF()) * t,
                                        kIce.blueF() + (1 - kIce.blueF()) * t));
    }
    return palette;
}

// A puck gliding along a track from left to right and back, with a fading trail.
QVector<QImage> progressFrames()
{
    const int count = 24;
    QVector<QImage> frames;
    for (int f = 0; f < count; ++f) {
        QImage image(540, 30, QImage::Format_RGB32);
        image.fill(kSlate);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QColor track = kIce;
        track.setAlphaF(0.25);
        p.setPen(Qt::NoPen);
        p.setBrush(track);
        p.drawRoundedRect(QRectF(20, 13, 500, 4), 2, 2);
        // The cosine eases the puck at both ends: frame 0 gives 0, frame 6 gives 0.5 and x = 270,
        // frame 12 gives 1 and x = 500. Frame 24 would equal frame 0, so the loop stops at 23 and
        // the animation closes without a repeated frame.
        const qreal phase = (1 - std::cos(2 * M_PI * f / count)) / 2;
        const qreal x = 40 + phase * 460;
        // The sine is the sign of the movement: at frame 18 it is -1, the puck moves left and the
        // trail lies to its right.
        const qreal direction = std::sin(2 * M_PI * f / count) >= 0 ? 1 : -1;
        // The farthest spot goes first, 45 pixels behind at opacity 0.12, and the nearest last at
        // 0.6, so brighter spots and then the puck cover fainter ones.
        for (int t = 5; t >= 1; --t) {
            QColor c = kIce;
            c.setAlphaF(0.12 * (6 - t));
            p.setBrush(c);
            p.drawEllipse(QPointF(x - direction * t * 9, 15), 9, 6);
        }
        p.setBrush(kIcePale);
        p.drawEllipse(QPointF(x, 15), 10, 7);
        frames.append(image);
    }
    return frames;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt's fonts need a QGuiApplication, so it must exist before any picture with text is drawn.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        // Exit code 2 means a missing argument, 1 a picture or folder that could not be written, 0
        // success.
        return 2;
    }
    const QDir data(QString::fromLocal8Bit(argv[1]));
    const QString skin = data.filePath(QStringLiteral("skins/default"));
    const QString sim = skin + QStringLiteral("/sim_animation");
    // mkpath also creates the parents, so this one call makes the skin folder that the next
    // pictures are saved in.
    if (!QDir().mkpath(sim))
        return 1;
    bool ok = artwork::savePicture(background(), skin + QStringLiteral("/background.png")) &&
              artwork::savePicture(panel(), skin + QStringLiteral("/popup_bg.png")) &&
              artwork::savePicture(icon(), skin + QStringLiteral("/rkv_icon.png"));
    // Each step runs only while ok holds, so the first failure skips the rest of the drawing.
    ok = ok && drawTopBarArt(skin);
    ok = ok && drawSubMenuStripArt(skin);
    // Frames count from 1, giving "001.png" to "072.png".
    for (int frame = 1; ok && frame <= 72; ++frame)
        ok = artwork::savePicture(simFrame(frame), sim + QStringLiteral("/%1.png").arg(frame, 3, 10, QLatin1Char('0')));
    ok = ok && drawStartScreenArt(skin);
    ok = ok && drawTableIconArt(skin);
    ok = ok && drawProfileArt(skin);
    ok = ok && drawMatchPanelsArt(skin);
    ok = ok && drawLiveGameArt(skin);
    ok = ok && drawRinkArt(skin);
    ok = ok && drawMatchUpArt(skin);
    ok = ok && drawPlayerMenuArt(skin);
    ok = ok && drawWizardArt(skin);
    // The manager pictures and the progress animation go by the data folder, not the skin folder.
    ok = ok && drawManagerPictures(data.path());
    if (ok && !writeGifAnimation(data.filePath(QStringLiteral("progress.gif")), progressFrames(), progressPalette(), 5)) {
        std::fprintf(stderr, "could not write progress.gif\n");
        ok = false;
    }
    return ok ? 0 : 1;
}
