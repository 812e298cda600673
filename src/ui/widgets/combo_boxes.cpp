// The program's combo boxes.
#include "ui/widgets/combo_boxes.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QScrollBar>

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

LineComboBox::LineComboBox(QWidget* parent) : ComboInput(parent) {}
