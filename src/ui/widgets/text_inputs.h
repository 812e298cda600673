// The program's line and text edits.
#pragma once

#include "ui/widgets/input_focus.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

using LineInput = FocusInput<QLineEdit, FocusRule::AnyButWindow, FocusGrab::LiftBaseScreen>;
using TextInput = FocusInput<QTextEdit, FocusRule::AnyButWindow, FocusGrab::LiftBaseScreen>;

class LineEdit : public LineInput
{
    Q_OBJECT

public:
    explicit LineEdit(QWidget* parent = nullptr);
};

class LineEditYellow : public LineInput
{
    Q_OBJECT

public:
    explicit LineEditYellow(QWidget* parent = nullptr);
};

class TextEditFocus : public TextInput
{
    Q_OBJECT

public:
    explicit TextEditFocus(QWidget* parent = nullptr);
};

// A read-mostly text box: a mouse release over it does nothing (no link opens, no selection is copied).
class TextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TextEdit(QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
