// Texts shortened to fit the widget that shows them.
#include "ui/widgets/elided_text.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

QString elideText(const QString& text, const QWidget* widget)
{
    if (!widget)
        return text;
    return widget->fontMetrics().elidedText(text, Qt::ElideRight, widget->width());
}
