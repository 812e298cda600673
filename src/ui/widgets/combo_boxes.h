// The program's combo boxes: each a class of its own for the style sheet, drawn on a common style of its own.
#pragma once

#include "ui/widgets/input_focus.h"

#include <QtWidgets/QComboBox>
#include <memory>

class QCommonStyle;

using ComboInput = FocusInput<QComboBox, FocusRule::MouseOnly, FocusGrab::LiftBaseScreen>;

// A combo box drawn on a common style of its own: the platform's native combo drawing never applies, so the
// style sheet draws on this style.
class StyledComboInput : public ComboInput
{
public:
    explicit StyledComboInput(QWidget* parent);
    ~StyledComboInput() override;

    // The list opens at least as wide as its widest entry, so that no entry is cut.
    void showPopup() override;

    // The width at which the closed box shows each of its entries whole beside its arrow, in its skin's font and
    // padding, and never less than `minimumWidth`.
    int widthForEntries(int minimumWidth) const;

private:
    std::unique_ptr<QCommonStyle> m_style;
};

class ComboBox : public StyledComboInput
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr) : StyledComboInput(parent) {}
};

class ComboBoxYellow : public StyledComboInput
{
    Q_OBJECT

public:
    explicit ComboBoxYellow(QWidget* parent = nullptr) : StyledComboInput(parent) {}
};

class LineComboBox : public ComboInput
{
    Q_OBJECT

public:
    explicit LineComboBox(QWidget* parent = nullptr);
};
