// RosterLimitDialog: the roster-move question or refusal of a code for the player asked about; OK carries the move out.
#pragma once

#include "app/navigation/dialog_request.h"
#include "ui/dialogs/base_dialog.h"

class CTeam;
class QLabel;

class RosterLimitDialog : public BaseDialog
{
    Q_OBJECT

public:
    // The opener passes the title "Attention!", an empty text and the texts "Yes" and "No"; the dialog builds its
    // message from the code, the team (-1 none), the subject's player and the human manager. The subject's club and
    // league are the page's the user asked from, which the top bar shows after the move.
    RosterLimitDialog(QWidget* parent, int answer, int team, const DialogSubject& subject, QString title,
                      QString text, QString ok_button, QString cancel_button);

    int answer() const { return m_answer; }
    int team() const { return m_team; }
    const DialogSubject& subject() const { return m_subject; }

signals:
    void ReloadRosterScreen();
    void UpdateMainScreen();
    void UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal);
    void UpdateWaiverWidget();
    void openTradeEligibleAnswer(int team, int player);

public slots:
    void okReactionSlot() override;

private:
    int m_answer;
    int m_team;
    DialogSubject m_subject;
    QLabel* m_message = nullptr;
};
