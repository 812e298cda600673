// The tables' row flags, scaled once for each flag picture and size.
#include "ui/tables/row_flag.h"

#include "world/nation.h"

#include <QtCore/QHash>
#include <QtCore/QPair>
#include <QtGui/QPainter>

namespace {

enum class FlagForm { Scaled, Boxed };

// The nation's flag within `box` in its own proportions, as is or centred on a clear picture of the box's size;
// each picture made once, keyed by the flag picture so that a flag loaded anew is made anew.
QPixmap flagPicture(const Nation* nation, const QSize& box, FlagForm form)
{
    const QPixmap flag = nation ? nation->GetFlag() : QPixmap();
    if (flag.isNull() || box.isEmpty())
        return QPixmap();
    using Key = QPair<qint64, qint64>;  // the picture, then the box's size and the form
    static QHash<Key, QPixmap> made;
    const Key key(flag.cacheKey(), (qint64(box.width()) << 32) | (qint64(box.height()) << 1) | qint64(form));
    auto found = made.find(key);
    if (found == made.end()) {
        QPixmap picture = flag.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (form == FlagForm::Boxed) {
            QPixmap canvas(box);
            canvas.fill(Qt::transparent);
            QPainter painter(&canvas);
            painter.drawPixmap((box.width() - picture.width()) / 2, (box.height() - picture.height()) / 2, picture);
            painter.end();
            picture = canvas;
        }
        found = made.insert(key, picture);
    }
    return found.value();
}

}  // namespace

QPixmap rowFlag(const Nation* nation)
{
    return flagPicture(nation, QSize(kRowFlagWidth, kRowFlagHeight), FlagForm::Scaled);
}

QPixmap boxedFlag(const Nation* nation, const QSize& box)
{
    return flagPicture(nation, box, FlagForm::Boxed);
}
