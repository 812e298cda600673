// ManagerSetupDialog: what the two "Set Up Your Manager" dialogs report to the shell alike.
#pragma once

#include "ui/dialogs/base_dialog.h"

// The progress of the game's initialisation, its long messages, the start of the game and the dialog's close go out
// through the same signals from either set-up, so the shell wires both the same way.
class ManagerSetupDialog : public BaseDialog
{
    Q_OBJECT

public:
    using BaseDialog::BaseDialog;

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void openMessageDialogLong(QString title, QString displayText, QString ok_button, QString cancel_button,
                               QString help_button);
    void StartGame();
    void closeAddManagerDialog();
};
