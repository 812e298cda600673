// The program's combo boxes.
#include "ui/widgets/combo_boxes.h"

#include <QtWidgets/QCommonStyle>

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

LineComboBox::LineComboBox(QWidget* parent) : ComboInput(parent) {}
