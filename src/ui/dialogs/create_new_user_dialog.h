// CreateNewUserDialog: "ONLINE REGISTRATION": user name, e-mail address and password with their confirmations.
// Register sends the form through the online client once it is complete and consistent; otherwise the dialog says
// what is wrong and stays open.
#pragma once

#include "ui/dialogs/base_dialog.h"

class QLabel;

class CreateNewUserDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit CreateNewUserDialog(QWidget* parent);

public slots:
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    QString field(const char* name) const;
    QLabel* m_problem = nullptr;
};
