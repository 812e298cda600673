// The short and the long message box.
#pragma once

#include "ui/dialogs/base_dialog.h"

// Message boxes laid out entirely in their constructors: the short one grows with its text, the
// long one has a fixed size and a slot that emits the close signal.
class MessageDialog : public BaseDialog
{
    Q_OBJECT

public:
    MessageDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button,
                  QString help_button);
};

class MessageDialogLong : public BaseDialog
{
    Q_OBJECT

public:
    MessageDialogLong(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button,
                      QString help_button);

public slots:
    void closeSlot();
};
