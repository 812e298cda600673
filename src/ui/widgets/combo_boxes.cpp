// The program's combo boxes.
#include "ui/widgets/combo_boxes.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOptionComboBox>

StyledComboInput::StyledComboInput(QWidget* parent)
    : ComboInput(parent), m_style(std::make_unique<QCommonStyle>())
{
    setStyle(m_style.get());
}

// The box lets go of its style before the style goes.
StyledComboInput::~StyledComboInput()
{
    setStyle(nullptr);
}

void StyledComboInput::showPopup()
{
    QAbstractItemView* list = view();
    list->ensurePolished();
    int entries = list->sizeHintForColumn(modelColumn()) + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        entries += list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(qMax(width(), entries));
    ComboInput::showPopup();
}

int StyledComboInput::widthForEntries(int minimumWidth) const
{
    ensurePolished();
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        int entry = fontMetrics().horizontalAdvance(itemText(i));
        if (!itemIcon(i).isNull())
            entry += iconSize().width() + 4;
        widest = qMax(widest, entry);
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    // The text field is the box less its frame, padding and arrow, whatever the width; the label is drawn a pixel
    // in from each side of it.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return qMax(minimumWidth, width() - field.width() + widest + 2);
}

LineComboBox::LineComboBox(QWidget* parent) : ComboInput(parent) {}
