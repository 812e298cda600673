// The program's spin boxes.
#include "ui/widgets/spin_boxes.h"

SpinBox::SpinBox(QWidget* parent) : SpinInput(parent) {}

SpinBoxYellow::SpinBoxYellow(QWidget* parent) : SpinInput(parent) {}

MoneySpinBox::MoneySpinBox(QWidget* parent) : SpinInput(parent), m_locale(QLocale::system()) {}

QString MoneySpinBox::textFromValue(int value) const
{
    return m_locale.toString(value);
}

DoubleSpinBoxYellow::DoubleSpinBoxYellow(QWidget* parent) : QDoubleSpinBox(parent) {}
