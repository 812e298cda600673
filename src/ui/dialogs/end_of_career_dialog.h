// EndOfCareerDialog: the summary of the retiring manager's career; its OK carries the retirement out.
#pragma once

#include "ui/dialogs/base_dialog.h"

class EndOfCareerDialog : public BaseDialog
{
    Q_OBJECT

public:
    EndOfCareerDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button);

signals:
    // The careers' file could not be written: the text says so (the career is kept and written again later).
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void updateManagerMenu();

public slots:
    void okReactionSlot() override;

private:
    bool m_done = false;
};
