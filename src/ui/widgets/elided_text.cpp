// Texts shortened to fit the widget that shows them.
#include "ui/widgets/elided_text.h"

#include <QtCore/QtMath>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QWidget>

// Measures texts in a widget's own font and makes them fit. elideText only cuts, at the widget's
// current width, while fitText first shrinks the font through the widget's style sheet and cuts
// what is still too wide. buttonTextRoom works out the pixels a button has for its text.
QString elideText(const QString& text, const QWidget* widget)
{
    if (!widget)
        return text;
    return widget->fontMetrics().elidedText(text, Qt::ElideRight, widget->width());
}

QString fitText(QWidget* widget, const QString& text, int room, int smallestPixelSize)
{
    if (!widget)
        return text;
    // Back to the skin's size before measuring: the last text may have shrunk the font.
    if (!widget->styleSheet().isEmpty())
        widget->setStyleSheet(QString());
    // Applies the skin before the font is read; otherwise the measuring could use an unstyled
    // font.
    widget->ensurePolished();
    QFont font = widget->font();
    const int natural = QFontInfo(font).pixelSize();
    int size = natural;
    // A pixel to spare: a rich-text label lays out its text with fractional widths.
    auto width = [&text](const QFont& f) { return qCeil(QFontMetricsF(f).horizontalAdvance(text)) + 1; };
    // From 16 down to 12 the loop stops at 12 without measuring it, so the width is checked again
    // below.
    while (size > smallestPixelSize && width(font) > room) {
        --size;
        font.setPixelSize(size);
    }
    if (size != natural)
        widget->setStyleSheet(QStringLiteral("font-size: %1px;").arg(size));
    const QString shown = width(font) > room ? QFontMetrics(font).elidedText(text, Qt::ElideRight, room - 1) : text;
    // Clears the tool tip when the text fits, so an earlier long name does not linger.
    widget->setToolTip(shown == text ? QString() : text);
    return shown;
}

int buttonTextRoom(const QPushButton* button)
{
    if (!button)
        return 0;
    button->ensurePolished();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->menu())
        option.features |= QStyleOptionButton::HasMenu;
    int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    // Contents 100 wide with a 16-pixel icon leave 80: the icon and a 4-pixel gap.
    if (!option.icon.isNull())
        room -= option.iconSize.width() + 4;
    if (button->menu())
        room -= button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    return room;
}
