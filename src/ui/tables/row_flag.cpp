// The tables' row flags, scaled once for each flag picture.
#include "ui/tables/row_flag.h"

#include "world/nation.h"

#include <QtCore/QHash>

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
