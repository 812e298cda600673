// The keyboard-focus convention of the program's inputs: while one of them has the focus, g_bInputHasFocus is set
// and BaseScreen's keyboard grab is lifted, so typed keys reach the input and the global shortcuts stay quiet.
#pragma once

#include <QtCore/Qt>
#include <QtGui/QFocusEvent>

class QWidget;

// Which focus events an input class takes part in.
enum class FocusRule
{
    MouseOnly,      // combo boxes: the focus taken by a mouse click; any loss except to a popup or another window
    AnyButWindow,   // text and number inputs: every reason except the window's own activation
};

// Who holds the keyboard grab while the input has the focus.
enum class FocusGrab
{
    LiftBaseScreen,  // BaseScreen's grab is released
    Own,             // the input grabs the keyboard itself (which replaces BaseScreen's grab)
};

bool handlesFocusIn(FocusRule rule, Qt::FocusReason reason);
bool handlesFocusOut(FocusRule rule, Qt::FocusReason reason);

// The first ancestor named "BaseScreen", or null.
QWidget* findBaseScreen(const QWidget* input);

// Focus gained: the flag is set and the grab goes as `grab` says.
void inputFocusGained(QWidget* input, FocusGrab grab);
// Focus lost: the flag is cleared, the input's own grab released and BaseScreen's grab given back.
void inputFocusLost(QWidget* input);

// An input class with the convention's focus handlers; the Qt base's own focus handling always runs afterwards.
template <class Base, FocusRule Rule, FocusGrab Grab>
class FocusInput : public Base
{
public:
    explicit FocusInput(QWidget* parent) : Base(parent) {}

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        if (handlesFocusIn(Rule, event->reason()))
            inputFocusGained(this, Grab);
        Base::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        if (handlesFocusOut(Rule, event->reason()))
            inputFocusLost(this);
        Base::focusOutEvent(event);
    }
};
