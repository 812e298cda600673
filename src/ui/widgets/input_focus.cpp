// The focus handlers shared by the program's inputs.
#include "ui/widgets/input_focus.h"

#include "app/navigation/app_globals.h"

#include <QtWidgets/QWidget>

bool handlesFocusIn(FocusRule rule, Qt::FocusReason reason)
{
    if (rule == FocusRule::MouseOnly)
        return reason == Qt::MouseFocusReason;
    return reason != Qt::ActiveWindowFocusReason;
}

bool handlesFocusOut(FocusRule rule, Qt::FocusReason reason)
{
    // Switching to another window and back leaves the state as it is.
    if (reason == Qt::ActiveWindowFocusReason)
        return false;
    // A combo box keeps the focus in effect while its own list is open; every other loss, the Tab key included,
    // ends the typing state, or the global keys would stay dead until another input lost the focus.
    if (rule == FocusRule::MouseOnly)
        return reason != Qt::PopupFocusReason;
    return true;
}

QWidget* findBaseScreen(const QWidget* input)
{
    for (QWidget* w = input ? input->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w->objectName() == QLatin1String("BaseScreen"))
            return w;
    }
    return nullptr;
}

void inputFocusGained(QWidget* input, FocusGrab grab)
{
    g_bInputHasFocus = true;
    if (grab == FocusGrab::Own) {
        input->grabKeyboard();
    } else if (QWidget* base = findBaseScreen(input)) {
        base->releaseKeyboard();
    }
}

void inputFocusLost(QWidget* input)
{
    g_bInputHasFocus = false;
    input->releaseKeyboard();
    if (QWidget* base = findBaseScreen(input))
        base->grabKeyboard();
}
