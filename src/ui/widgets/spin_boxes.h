// The program's spin boxes. While one has the focus it holds the keyboard grab itself.
#pragma once

#include "ui/widgets/input_focus.h"

#include <QtCore/QLocale>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>

using SpinInput = FocusInput<QSpinBox, FocusRule::AnyButWindow, FocusGrab::Own>;

class SpinBox : public SpinInput
{
    Q_OBJECT

public:
    explicit SpinBox(QWidget* parent = nullptr);
};

class SpinBoxYellow : public SpinInput
{
    Q_OBJECT

public:
    explicit SpinBoxYellow(QWidget* parent = nullptr);
};

// Money fields: the amount in the program's one money text ("$500,000", by the currency setting), no prefix; a
// typed amount is read back from its digits.
class MoneySpinBox : public SpinInput
{
    Q_OBJECT

public:
    explicit MoneySpinBox(QWidget* parent = nullptr);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& pos) const override;
};

class DoubleSpinBoxYellow : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit DoubleSpinBoxYellow(QWidget* parent = nullptr);
};
