// The jersey number dialogs of the human club: "Assign Numbers" gives each player without a number one, with the
// reactions; "Change Numbers" answers the players' requests for another number.
#pragma once

#include "app/dialogs/jersey_number_choices.h"
#include "ui/dialogs/base_dialog.h"

#include <QtCore/QList>

class CPlayer;
class CTeam;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

class AssignNumbersDialog : public BaseDialog
{
    Q_OBJECT

public:
    // messageId: the letter whose answer this is (-1 none); CANCEL with players still waiting reopens it.
    AssignNumbersDialog(QWidget* parent, int messageId);

    QMenu* numberMenu() const { return m_numberMenu; }
    QMenu* otherMenu() const { return m_otherMenu; }
    QMenu* holderMenu() const { return m_holderMenu; }
    const QList<CPlayer*>& pending() const { return m_pending; }
    const AssignNumberView& view() const { return m_view; }

signals:
    void updateMainScreen();

public slots:
    void showReaction();
    void updateDialog();
    void ChangeNumber(QAction* action);
    void ChangeNumberDirect(QAction* action);
    void okReactionSlot() override;
    void cancelReactionSlot() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* okButton() const;
    QPushButton* cancelButton() const;

    int m_messageId = -1;
    CTeam* m_team = nullptr;
    QList<CPlayer*> m_pending;
    AssignNumberView m_view;
    bool m_reactionShown = false;
    QLabel* m_hint = nullptr;
    QLabel* m_reaction = nullptr;
    QPushButton* m_numberButton = nullptr;
    QMenu* m_numberMenu = nullptr;
    QMenu* m_otherMenu = nullptr;
    QPushButton* m_holderButton = nullptr;
    // The panel as tall as what it shows: the question, the number box, the player's answer and the holder's box
    // one under another, the buttons under them.
    void fitToContent();
    QMenu* m_holderMenu = nullptr;
};

class ChangeNumbersDialog : public BaseDialog
{
    Q_OBJECT

public:
    ChangeNumbersDialog(QWidget* parent, int messageId);

    const QList<CPlayer*>& requests() const { return m_requests; }

signals:
    void updateMainScreen();

public slots:
    void updateDialog();
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    void next();

    int m_messageId = -1;
    CTeam* m_team = nullptr;
    QList<CPlayer*> m_requests;
    QLabel* m_text = nullptr;
};
