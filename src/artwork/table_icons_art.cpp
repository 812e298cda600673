// The list icons of the default skin: stars, the dressed mark, injury crosses and mood faces.
#include "table_icons_art.h"

#include "artwork_common.h"

#include <QtCore/QDir>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

using namespace artwork;

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QPainterPath starPath(const QRectF& r)
{
    QPainterPath path;
    const QPointF c = r.center();
    const qreal outer = r.width() / 2;
    const qreal inner = outer * 0.45;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal radius = i % 2 == 0 ? outer : inner;
        const QPointF point(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// A star of 50 by 50 pixels (the labels scale it down); a half star keeps its left half. A metal star is shaded
// from a light top to a dark foot, so that a pale metal still reads as a filled star on the lists' light rows.
QImage star(const QColor& fill, const QColor& edge, bool half, bool metal = false)
{
    QImage image = transparentImage(50, 50);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = starPath(QRectF(2, 3, 46, 46));
    if (half)
        p.setClipRect(QRectF(0, 0, 25, 50));
    p.setPen(QPen(edge, 2.5));
    if (metal) {
        QLinearGradient shade(QPointF(0, 3), QPointF(0, 49));
        shade.setColorAt(0.0, fill.lighter(125));
        shade.setColorAt(0.45, fill);
        shade.setColorAt(1.0, fill.darker(135));
        p.setBrush(shade);
    } else {
        p.setBrush(fill);
    }
    p.drawPath(path);
    return image;
}

// A tick in a green disc: the player is in the lineup.
QImage dressed()
{
    QImage image = transparentImage(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x9d, 0x4f));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4.5, 8.2), QPointF(7, 10.8), QPointF(11.6, 5.2)}));
    return image;
}

// A white cross on a red disc (injured) or an amber one (lightly injured, may play).
QImage injuryCross(const QColor& disc)
{
    QImage image = transparentImage(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 3.5, 3, 9));
    p.drawRect(QRectF(3.5, 6.5, 9, 3));
    return image;
}

// A face whose colour and mouth follow the mood: mouth from -1 (frown) to 1 (smile).
QImage moodFace(const QColor& colour, qreal mouth)
{
    QImage image = transparentImage(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x24, 0x30));
    p.drawEllipse(QRectF(4.6, 5, 2, 2.2));
    p.drawEllipse(QRectF(9.4, 5, 2, 2.2));
    QPainterPath smile;
    smile.moveTo(4.5, 10.5 - mouth);
    smile.quadTo(8, 10.5 + 2.5 * mouth, 11.5, 10.5 - mouth);
    p.setPen(QPen(QColor(0x1b, 0x24, 0x30), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    return image;
}

// A green tick or a grey cross in a dark disc: a season-score category that applies or does not.
// The season score's marks: a green tick for a good category that applied, a red tick for a bad one that
// applied, a grey cross for one that did not.
enum class ScoreMarkKind { Earned, Suffered, Missed };

QImage scoreMark(ScoreMarkKind kind)
{
    QImage image = transparentImage(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor fill = kind == ScoreMarkKind::Earned     ? QColor(0x2e, 0xb8, 0x5c)
                        : kind == ScoreMarkKind::Suffered ? QColor(0xd0, 0x3a, 0x32)
                                                          : QColor(0x4a, 0x52, 0x5e);
    p.setBrush(fill);
    p.drawEllipse(QRectF(1, 1, 18, 18));
    p.setPen(QPen(QColor(0xfe, 0xfe, 0xf4), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (kind != ScoreMarkKind::Missed) {
        QPainterPath tick;
        tick.moveTo(5.5, 10.5);
        tick.lineTo(8.5, 13.5);
        tick.lineTo(14.5, 6.5);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    } else {
        p.drawLine(QPointF(6.5, 6.5), QPointF(13.5, 13.5));
        p.drawLine(QPointF(13.5, 6.5), QPointF(6.5, 13.5));
    }
    return image;
}

// An achievement medal of 64 by 64: the family's colour in a ring of the medal's metal; a medal not yet won is a
// grey outline.
QImage achievementMedal(const QColor& family, int level)
{
    QImage image = transparentImage(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    static const QColor metals[] = {QColor(0xc0, 0x7a, 0x3a), QColor(0xb9, 0xc4, 0xcf), QColor(0xf2, 0xb8, 0x1c)};
    const bool won = level >= 1 && level <= 3;
    const QColor ring = won ? metals[level - 1] : QColor(0x5a, 0x62, 0x6e);
    p.setPen(QPen(ring, 5));
    p.setBrush(won ? family : QColor(0x2a, 0x30, 0x38));
    p.drawEllipse(QRectF(5, 5, 54, 54));
    p.setPen(Qt::NoPen);
    p.setBrush(won ? ring.lighter(120) : QColor(0x44, 0x4a, 0x54));
    p.drawPath(starPath(QRectF(18, 17, 28, 28)));
    return image;
}

}  // namespace

bool drawTableIconArt(const QString& skinFolder)
{
    const QString icons = skinFolder + QStringLiteral("/icons");
    if (!QDir().mkpath(icons))
        return false;
    const QColor gold(0xf2, 0xb8, 0x1c);
    // The ability stars' silver: a steel grey dark enough to stand out from the rows as the gold does.
    const QColor silver(0x8c, 0x99, 0xa8);
    struct Mood
    {
        const char* name;
        QColor colour;
        qreal mouth;
    };
    const Mood moods[] = {
        {"great", QColor(0x2e, 0xb8, 0x5c), 1.0},        {"very_good", QColor(0x7c, 0xc8, 0x4a), 0.8},
        {"good", QColor(0xb8, 0xd4, 0x3c), 0.5},         {"undecided", QColor(0xf0, 0xd0, 0x40), 0.0},
        {"unhappy", QColor(0xf0, 0xa0, 0x3c), -0.5},     {"very_unhappy", QColor(0xe8, 0x6a, 0x34), -0.8},
        {"angry", QColor(0xd8, 0x34, 0x2c), -1.0},
    };
    auto save = [&icons](const QImage& image, const QString& name) {
        return savePicture(image, icons + QLatin1Char('/') + name + QStringLiteral(".png"));
    };
    bool ok = save(star(gold, gold.darker(140), false), QStringLiteral("star_gold")) &&
              save(star(silver, silver.darker(160), false, true), QStringLiteral("star_silver")) &&
              save(star(gold, gold.darker(140), true), QStringLiteral("star_half_gold")) &&
              save(star(silver, silver.darker(160), true, true), QStringLiteral("star_half_silver")) &&
              save(dressed(), QStringLiteral("icon_dressed")) &&
              save(injuryCross(kGoalRed), QStringLiteral("player_status_injured")) &&
              save(injuryCross(QColor(0xe8, 0x9a, 0x2c)), QStringLiteral("player_status_lightly_injured"));
    ok = ok && save(scoreMark(ScoreMarkKind::Earned), QStringLiteral("check")) &&
         save(scoreMark(ScoreMarkKind::Suffered), QStringLiteral("check_bad")) &&
         save(scoreMark(ScoreMarkKind::Missed), QStringLiteral("miss"));
    const struct
    {
        const char* name;
        QColor colour;
    } families[] = {{"awards", QColor(0x8a, 0x3c, 0x2c)},        {"international", QColor(0x2c, 0x5c, 0x9a)},
                    {"league", QColor(0x2c, 0x7a, 0x4c)},        {"player", QColor(0x6a, 0x3c, 0x8a)},
                    {"transaction", QColor(0x8a, 0x6c, 0x2c)}};
    for (const auto& family : families)
        for (int level = 0; level <= 3; ++level)
            ok = ok && save(achievementMedal(family.colour, level),
                            QLatin1String(family.name) + QLatin1Char('_') +
                                (level == 0 ? QStringLiteral("n") : QString::number(level)));
    for (const Mood& mood : moods)
        ok = ok && save(moodFace(mood.colour, mood.mouth), QStringLiteral("player_mood_") + QLatin1String(mood.name));
    return ok;
}
