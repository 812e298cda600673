// EndOfCareerDialog: the summary of the retiring manager's career; its OK carries the retirement out.
#pragma once

#include "ui/dialogs/base_dialog.h"

class EndOfCareerDialog : public BaseDialog
{
    Q_OBJECT

public:
    EndOfCareerDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button);

signals:
    void updateManagerMenu();

public slots:
    void okReactionSlot() override;

private:
    bool m_done = false;
};
