// The program's combo boxes.
#include "ui/widgets/combo_boxes.h"

#include <QtWidgets/QCommonStyle>

ComboBox::ComboBox(QWidget* parent) : ComboInput(parent), m_style(std::make_unique<QCommonStyle>())
{
    setStyle(m_style.get());
}

// The box lets go of its style before the style goes.
ComboBox::~ComboBox()
{
    setStyle(nullptr);
}

ComboBoxYellow::ComboBoxYellow(QWidget* parent) : ComboInput(parent), m_style(std::make_unique<QCommonStyle>())
{
    setStyle(m_style.get());
}

ComboBoxYellow::~ComboBoxYellow()
{
    setStyle(nullptr);
}

LineComboBox::LineComboBox(QWidget* parent) : ComboInput(parent) {}
