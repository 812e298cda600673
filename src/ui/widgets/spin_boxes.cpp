// The program's spin boxes.
#include "ui/widgets/spin_boxes.h"

#include "foundation/number_text.h"

SpinBox::SpinBox(QWidget* parent) : SpinInput(parent) {}

SpinBoxYellow::SpinBoxYellow(QWidget* parent) : SpinInput(parent) {}

MoneySpinBox::MoneySpinBox(QWidget* parent) : SpinInput(parent) {}

QString MoneySpinBox::textFromValue(int value) const
{
    return moneyToString(value);
}

int MoneySpinBox::valueFromText(const QString& text) const
{
    return moneyFromText(text);
}

QValidator::State MoneySpinBox::validate(QString& input, int& pos) const
{
    (void)pos;
    for (const QChar c : input)
        if (c.isDigit())
            return QValidator::Acceptable;
    return QValidator::Intermediate;
}

DoubleSpinBoxYellow::DoubleSpinBoxYellow(QWidget* parent) : QDoubleSpinBox(parent) {}
