// AboutDialog: the program's version line and a few lines on what it is, with OK to close it. It changes nothing.
#pragma once

#include "ui/dialogs/base_dialog.h"

class AboutDialog : public BaseDialog
{
    Q_OBJECT

public:
    AboutDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button);

public slots:
    void okReactionSlot() override;
    void updateDialog() {}
};
