// SignStaffDialog: "Negotiate Contract": the three contracts a staff member names the club, or why he will not
// sign; OK signs the chosen one through the staff signing command.
#pragma once

#include "app/staff/staff_contract_terms.h"
#include "foundation/screen_id.h"
#include "ui/dialogs/contract_choice_dialog.h"

typedef unsigned short USHORT;

class SignStaffDialog : public ContractChoiceDialog
{
    Q_OBJECT

public:
    // The staff member is the one the request named; the club the manager's own.
    SignStaffDialog(QWidget* parent, int32_t staff, QString title, QString text, QString ok_button,
                    QString cancel_button);

    // The inbox letter the signing answers; -1 none.
    void setCurrentMessage(int messageId) { m_messageId = messageId; }
    int currentMessage() const { return m_messageId; }
    const StaffContractTerms& terms() const { return m_terms; }

signals:
    void updateMainScreen();
    void updateActionMenu(ScreenId screenId, qint32 currentMessage = -1);

public slots:
    void okReactionSlot() override;

private:
    int m_messageId = -1;
    int m_staffId = -1;
    int m_club = -1;
    StaffContractTerms m_terms;
};
