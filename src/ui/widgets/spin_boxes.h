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

// Money fields: the whole number with the system locale's digit grouping, no currency sign.
class MoneySpinBox : public SpinInput
{
    Q_OBJECT

public:
    explicit MoneySpinBox(QWidget* parent = nullptr);

protected:
    QString textFromValue(int value) const override;

private:
    QLocale m_locale;
};

class DoubleSpinBoxYellow : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit DoubleSpinBoxYellow(QWidget* parent = nullptr);
};
