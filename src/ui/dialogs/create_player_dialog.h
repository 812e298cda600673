// CreatePlayerDialog: the commissioner's new player: name or a random one, position, quality, age and nation.
#pragma once

#include "ui/dialogs/base_dialog.h"

class CreatePlayerDialog : public BaseDialog
{
    Q_OBJECT

public:
    CreatePlayerDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button,
                       QString help_button);

signals:
    void updateMainScreen();
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);

public slots:
    void okReactionSlot() override;
};
