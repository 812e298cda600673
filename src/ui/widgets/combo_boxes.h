// The program's combo boxes: each a class of its own for the style sheet, drawn on a common style of its own.
#pragma once

#include "ui/widgets/input_focus.h"

#include <QtWidgets/QComboBox>
#include <memory>

class QCommonStyle;

using ComboInput = FocusInput<QComboBox, FocusRule::MouseOnly, FocusGrab::LiftBaseScreen>;

class ComboBox : public ComboInput
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);
    ~ComboBox() override;

private:
    // The platform's native combo drawing never applies; the style sheet draws on this style.
    std::unique_ptr<QCommonStyle> m_style;
};

class ComboBoxYellow : public ComboInput
{
    Q_OBJECT

public:
    explicit ComboBoxYellow(QWidget* parent = nullptr);
    ~ComboBoxYellow() override;

private:
    std::unique_ptr<QCommonStyle> m_style;
};

class LineComboBox : public ComboInput
{
    Q_OBJECT

public:
    explicit LineComboBox(QWidget* parent = nullptr);
};
