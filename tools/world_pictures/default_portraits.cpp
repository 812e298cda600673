// The default portraits: grey silhouettes of a skater, a goalie and a staff member for people without a picture.

// They stand where a face would stand, at the face renderer's size and framing: the head centred below the top
// edge, the shoulders widening only further down, so the club badge the top bar lays over the upper left corner
// covers nothing. Neutral greys on transparency read on the top bar's dark box and on the news boxes alike.
#include "picture_drawing.h"
#include "world_pictures.h"

#include <QtCore/QDir>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace world_pictures {

namespace {

const QColor kFigureTop(0xa9, 0xb1, 0xba);
const QColor kFigureBottom(0x6c, 0x74, 0x7e);
const QColor kRim(0xe6, 0xea, 0xee, 120);
const QColor kDetail(0x3e, 0x44, 0x4c, 170);
const QColor kDetailSoft(0x3e, 0x44, 0x4c, 90);

QImage blankPortrait()
{
    QImage image(kPortraitWidth, kPortraitHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QBrush figureBrush(const QColor& top = kFigureTop, const QColor& bottom = kFigureBottom)
{
    QLinearGradient gradient(0, 0, 0, kPortraitHeight);
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(1.0, bottom);
    return QBrush(gradient);
}

// The figure filled with the grey, its outline lit faintly so it stands off a dark box.
void fillFigure(QPainter& painter, const QPainterPath& figure, const QBrush& brush)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPath(figure);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kRim, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(figure);
}

void detailPen(QPainter& painter, const QColor& colour, double width)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// The upper body from the neck's foot (y = top) down to the bottom edge; shoulderWidth is half the span at the
// shoulders, bulk how far the shoulders rise above the straight line (pads lift them).
QPainterPath upperBody(double top, double neckHalf, double shoulderHalf, double bulk)
{
    const double cx = kPortraitWidth / 2.0;
    const double bottom = kPortraitHeight + 2;
    QPainterPath body;
    body.moveTo(cx - shoulderHalf - 6, bottom);
    body.lineTo(cx - shoulderHalf - 2, top + 26);
    body.cubicTo(cx - shoulderHalf + 2, top + 8 - bulk, cx - neckHalf - 22, top - bulk / 2, cx - neckHalf, top);
    body.lineTo(cx + neckHalf, top);
    body.cubicTo(cx + neckHalf + 22, top - bulk / 2, cx + shoulderHalf - 2, top + 8 - bulk, cx + shoulderHalf + 2,
                 top + 26);
    body.lineTo(cx + shoulderHalf + 6, bottom);
    body.closeSubpath();
    return body;
}

QPainterPath ellipse(const QRectF& r)
{
    QPainterPath p;
    p.addEllipse(r);
    return p;
}

QPainterPath roundedRect(const QRectF& r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

}  // namespace

QImage drawSkaterPortrait()
{
    QImage image = blankPortrait();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double cx = kPortraitWidth / 2.0;

    // Helmet over the head, the neck and the padded shoulders under the jersey make one figure.
    QPainterPath figure = upperBody(106, 16, 66, 10);
    figure = figure.united(roundedRect(QRectF(cx - 12, 88, 24, 22), 6));                 // neck
    figure = figure.united(ellipse(QRectF(cx - 24, 42, 48, 60)));                         // face and chin
    QPainterPath helmet;
    helmet.moveTo(cx - 31, 76);
    helmet.cubicTo(cx - 34, 44, cx - 22, 26, cx, 26);
    helmet.cubicTo(cx + 22, 26, cx + 34, 44, cx + 31, 76);
    helmet.lineTo(cx + 24, 80);
    helmet.lineTo(cx + 22, 66);
    helmet.lineTo(cx - 22, 66);
    helmet.lineTo(cx - 24, 80);
    helmet.closeSubpath();
    figure = figure.united(helmet);
    fillFigure(painter, figure, figureBrush());

    // The helmet's rim and vents, the visor across the eyes.
    detailPen(painter, kDetail, 2.0);
    painter.drawLine(QPointF(cx - 25, 64), QPointF(cx + 25, 64));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDetailSoft);
    painter.drawRoundedRect(QRectF(cx - 2, 31, 4, 13), 2, 2);
    painter.drawRoundedRect(QRectF(cx - 15, 34, 4, 11), 2, 2);
    painter.drawRoundedRect(QRectF(cx + 11, 34, 4, 11), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3e, 0x44, 0x4c, 80));
    painter.drawRoundedRect(QRectF(cx - 23, 65, 46, 11), 4, 4);
    // Ear guards, and the chin strap between them under the chin.
    detailPen(painter, kDetailSoft, 1.6);
    painter.drawEllipse(QRectF(cx - 30, 68, 8, 10));
    painter.drawEllipse(QRectF(cx + 22, 68, 8, 10));
    QPainterPath strap;
    strap.moveTo(cx - 25, 78);
    strap.quadTo(cx - 20, 99, cx, 100);
    strap.quadTo(cx + 20, 99, cx + 25, 78);
    painter.drawPath(strap);

    // The jersey's collar, and where the shoulder pads meet the sleeves.
    detailPen(painter, kDetail, 2.0);
    QPainterPath collar;
    collar.moveTo(cx - 17, 107);
    collar.quadTo(cx, 126, cx + 17, 107);
    painter.drawPath(collar);
    detailPen(painter, kDetailSoft, 1.8);
    QPainterPath seams;
    seams.moveTo(cx - 46, 112);
    seams.quadTo(cx - 52, 130, cx - 50, 156);
    seams.moveTo(cx + 46, 112);
    seams.quadTo(cx + 52, 130, cx + 50, 156);
    painter.drawPath(seams);
    // Two stripes across the chest, as on a jersey.
    detailPen(painter, kDetailSoft, 3.0);
    painter.drawLine(QPointF(cx - 36, 142), QPointF(cx + 36, 142));
    painter.end();
    return image;
}

QImage drawGoaliePortrait()
{
    QImage image = blankPortrait();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double cx = kPortraitWidth / 2.0;

    // Broad chest protector and shoulder caps; the mask sits on a throat guard.
    QPainterPath figure = upperBody(104, 18, 70, 18);
    figure = figure.united(ellipse(QRectF(cx - 76, 100, 46, 34)));  // shoulder caps
    figure = figure.united(ellipse(QRectF(cx + 30, 100, 46, 34)));
    QPainterPath guard;
    guard.moveTo(cx - 14, 96);
    guard.lineTo(cx + 14, 96);
    guard.lineTo(cx + 10, 118);
    guard.quadTo(cx, 122, cx - 10, 118);
    guard.closeSubpath();
    figure = figure.united(guard);
    QPainterPath mask;
    mask.moveTo(cx, 24);
    mask.cubicTo(cx + 24, 24, cx + 34, 44, cx + 32, 70);
    mask.cubicTo(cx + 30, 92, cx + 16, 104, cx, 106);
    mask.cubicTo(cx - 16, 104, cx - 30, 92, cx - 32, 70);
    mask.cubicTo(cx - 34, 44, cx - 24, 24, cx, 24);
    mask.closeSubpath();
    figure = figure.united(mask);
    fillFigure(painter, figure, figureBrush());

    // The mask's outline and its cage: bars before the eyes and the mouth.
    detailPen(painter, kDetail, 2.0);
    painter.drawPath(mask);
    const QRectF cage(cx - 18, 54, 36, 42);
    painter.setBrush(QColor(0x3e, 0x44, 0x4c, 70));
    painter.drawRoundedRect(cage, 9, 9);
    detailPen(painter, kDetail, 1.5);
    for (const double x : {cx - 9.0, cx, cx + 9.0})
        painter.drawLine(QPointF(x, cage.top() + 1), QPointF(x, cage.bottom() - 1));
    for (const double y : {66.0, 80.0})
        painter.drawLine(QPointF(cage.left() + 1, y), QPointF(cage.right() - 1, y));
    // The backplate's strap behind the mask.
    detailPen(painter, kDetailSoft, 1.6);
    painter.drawLine(QPointF(cx - 31, 60), QPointF(cx - 20, 56));
    painter.drawLine(QPointF(cx + 31, 60), QPointF(cx + 20, 56));

    // The throat guard's edge, the shoulder caps and the chest protector's padded rows.
    detailPen(painter, kDetail, 1.8);
    painter.drawLine(QPointF(cx - 12, 108), QPointF(cx + 12, 108));
    painter.drawArc(QRectF(cx - 76, 100, 46, 34), 20 * 16, 150 * 16);
    painter.drawArc(QRectF(cx + 30, 100, 46, 34), 10 * 16, 150 * 16);
    detailPen(painter, kDetailSoft, 1.8);
    for (const double y : {128.0, 142.0}) {
        QPainterPath row;
        row.moveTo(cx - 40, y);
        row.quadTo(cx, y + 6, cx + 40, y);
        painter.drawPath(row);
    }
    painter.drawLine(QPointF(cx, 122), QPointF(cx, 156));
    // The arm pads' segments outside the chest.
    for (const double y : {138.0, 150.0}) {
        painter.drawLine(QPointF(cx - 68, y), QPointF(cx - 50, y - 2));
        painter.drawLine(QPointF(cx + 68, y), QPointF(cx + 50, y - 2));
    }
    painter.end();
    return image;
}

QImage drawStaffPortrait()
{
    QImage image = blankPortrait();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double cx = kPortraitWidth / 2.0;

    // The head and the neck in the figure's grey.
    QPainterPath head = ellipse(QRectF(cx - 24, 30, 48, 62));
    head = head.united(ellipse(QRectF(cx - 29, 56, 9, 15)));  // ears
    head = head.united(ellipse(QRectF(cx + 20, 56, 9, 15)));
    head = head.united(roundedRect(QRectF(cx - 13, 80, 26, 28), 6));
    fillFigure(painter, head, figureBrush());
    // Hair: a darker cap over the crown with a side parting.
    QPainterPath hair;
    hair.moveTo(cx - 25, 60);
    hair.cubicTo(cx - 28, 34, cx - 12, 26, cx + 2, 27);
    hair.cubicTo(cx + 18, 27, cx + 28, 38, cx + 25, 60);
    hair.cubicTo(cx + 22, 48, cx + 16, 42, cx + 6, 42);
    hair.cubicTo(cx - 4, 42, cx - 10, 40, cx - 14, 37);
    hair.cubicTo(cx - 18, 44, cx - 22, 50, cx - 25, 60);
    hair.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5a, 0x61, 0x6a));
    painter.drawPath(hair);

    // The suit: a darker jacket over the shoulders, the shirt's V and the tie.
    const QPainterPath jacket = upperBody(104, 15, 64, 4);
    fillFigure(painter, jacket, figureBrush(QColor(0x6e, 0x76, 0x80), QColor(0x48, 0x4f, 0x58)));
    QPainterPath shirt;
    shirt.moveTo(cx - 15, 103);
    shirt.lineTo(cx + 15, 103);
    shirt.lineTo(cx, 148);
    shirt.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd6, 0xdb, 0xe0));
    painter.drawPath(shirt);
    QPainterPath tie;
    tie.moveTo(cx - 5, 108);
    tie.lineTo(cx + 5, 108);
    tie.lineTo(cx + 3, 114);
    tie.lineTo(cx + 7, 140);
    tie.lineTo(cx, 148);
    tie.lineTo(cx - 7, 140);
    tie.lineTo(cx - 3, 114);
    tie.closeSubpath();
    painter.setBrush(QColor(0x3a, 0x40, 0x48));
    painter.drawPath(tie);
    // The collar's points.
    painter.setBrush(QColor(0xe8, 0xec, 0xf0));
    QPainterPath points;
    points.moveTo(cx - 15, 102);
    points.lineTo(cx - 4, 108);
    points.lineTo(cx - 9, 116);
    points.closeSubpath();
    points.moveTo(cx + 15, 102);
    points.lineTo(cx + 4, 108);
    points.lineTo(cx + 9, 116);
    points.closeSubpath();
    painter.drawPath(points);
    // The lapels, notched, down to the button.
    detailPen(painter, QColor(0x2e, 0x33, 0x3a, 190), 1.8);
    QPainterPath lapels;
    lapels.moveTo(cx - 17, 104);
    lapels.lineTo(cx - 24, 118);
    lapels.lineTo(cx - 18, 121);
    lapels.lineTo(cx - 1, 152);
    lapels.moveTo(cx + 17, 104);
    lapels.lineTo(cx + 24, 118);
    lapels.lineTo(cx + 18, 121);
    lapels.lineTo(cx + 1, 152);
    painter.drawPath(lapels);
    // A pocket square's edge and the sleeves' seams.
    detailPen(painter, QColor(0x2e, 0x33, 0x3a, 110), 1.6);
    painter.drawLine(QPointF(cx + 30, 134), QPointF(cx + 46, 132));
    painter.drawLine(QPointF(cx - 50, 116), QPointF(cx - 54, 156));
    painter.drawLine(QPointF(cx + 50, 116), QPointF(cx + 54, 156));
    painter.end();
    return image;
}

bool writeDefaultPortraits(const QString& folder, QString* error)
{
    QDir dir(folder);
    if (folder.isEmpty() || !dir.mkpath(QStringLiteral("."))) {
        if (error)
            *error = QStringLiteral("Cannot create the folder %1 for the default portraits").arg(folder);
        return false;
    }
    return savePng(drawSkaterPortrait(), dir.filePath(QLatin1String(kDefaultSkaterPortrait)), error) &&
           savePng(drawGoaliePortrait(), dir.filePath(QLatin1String(kDefaultGoaliePortrait)), error) &&
           savePng(drawStaffPortrait(), dir.filePath(QLatin1String(kDefaultStaffPortrait)), error);
}

}  // namespace world_pictures
