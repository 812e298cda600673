// The text drags of the program's widgets.
#include "ui/widgets/text_drag.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>

QDrag* makeTextDrag(QObject* source, const QString& text)
{
    auto* drag = new QDrag(source);
    auto* mime = new QMimeData;
    mime->setText(text);
    drag->setMimeData(mime);
    return drag;
}
