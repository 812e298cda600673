// AddManagerDialog: "Set Up Your Manager" for one or more human managers of a world complete in memory, on one page.
#pragma once

#include "ui/dialogs/base_dialog.h"

class AddManagerDialog : public BaseDialog
{
    Q_OBJECT

public:
    AddManagerDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button,
         QString help_button);

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void openMessageDialogLong(QString title, QString displayText, QString ok_button, QString cancel_button,
                               QString help_button);
    void StartGame();
    void closeAddManagerDialog();

public slots:
    void okReactionSlot() override;
};
