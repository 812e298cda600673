// CreateManagerDialog: "Set Up Your Manager" for one new manager, over its challenge, personal, expansion, news and ratings pages.
#pragma once

#include "ui/dialogs/base_dialog.h"

class CreateManagerDialog : public BaseDialog
{
    Q_OBJECT

public:
    CreateManagerDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button,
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
