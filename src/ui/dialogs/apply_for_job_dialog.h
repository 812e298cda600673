// ApplyForJobDialog: the three contracts a club offers the human manager; OK takes the chosen one.
#pragma once

#include "ui/dialogs/contract_choice_dialog.h"
#include "world/job_application.h"

class ApplyForJobDialog : public ContractChoiceDialog
{
    Q_OBJECT

public:
    // The club is the one the request named (the club the user applied to), the manager the one in control
    // (g_CurrentManagerIndex).
    ApplyForJobDialog(QWidget* parent, int32_t club, QString title, QString text, QString ok_button,
                      QString cancel_button);

    // The inbox letter the application answers; -1 none.
    void setCurrentMessage(int messageId) { m_messageId = messageId; }
    int currentMessage() const { return m_messageId; }
    int club() const { return m_club; }
    const JobContractOptions& options() const { return m_options; }

signals:
    void updateMainScreen();
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void ReloadTeamLeaueMenu();
    void UpdateUpperArea();

public slots:
    void okReactionSlot() override;

private:
    int m_messageId = -1;
    int m_club = -1;
    JobContractOptions m_options;
};
