// The tables' row flags, scaled once for each flag picture.
#include "ui/tables/row_flag.h"

#include "world/nation.h"

#include <QtCore/QHash>
#include <QtGui/QPainter>

QPixmap rowFlag(const Nation* nation)
{
    const QPixmap flag = nation ? nation->GetFlag() : QPixmap();
    if (flag.isNull())
        return QPixmap();
    // Keyed by the picture, so a flag loaded anew is scaled anew.
    static QHash<qint64, QPixmap> scaled;
    auto found = scaled.find(flag.cacheKey());
    if (found == scaled.end())
        found = scaled.insert(flag.cacheKey(), flag.scaled(kRowFlagWidth, kRowFlagHeight, Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation));
    return found.value();
}

QPixmap boxedFlag(const Nation* nation, const QSize& box)
{
    const QPixmap flag = nation ? nation->GetFlag() : QPixmap();
    if (flag.isNull() || box.isEmpty())
        return QPixmap();
    static QHash<QString, QPixmap> boxed;
    const QString key = QStringLiteral("%1:%2x%3").arg(flag.cacheKey()).arg(box.width()).arg(box.height());
    auto found = boxed.find(key);
    if (found == boxed.end()) {
        const QPixmap scaled = flag.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmap canvas(box);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.drawPixmap((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2, scaled);
        painter.end();
        found = boxed.insert(key, canvas);
    }
    return found.value();
}
