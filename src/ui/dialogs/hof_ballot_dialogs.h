// The Hall of Fame ballot dialogs: the nomination of one more player and the vote on the ballot's candidates.
#pragma once

#include "ui/dialogs/base_dialog.h"

#include <QtCore/QList>
#include <cstdint>

class QAbstractButton;
class QButtonGroup;

// "HOF Voting": a check box per candidate, at most as many checked as places are open.
class VoteForHofDialog : public BaseDialog
{
    Q_OBJECT

public:
    // messageId: the letter whose answer this is (-1 none); its reply is appended on OK.
    VoteForHofDialog(QWidget* parent, int messageId);

signals:
    void updateMainScreen();

public slots:
    void updateOkButton();
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    int m_messageId;
    int m_allowed;
    QList<QAbstractButton*> m_boxes;
    QList<int32_t> m_ids;
};

// "Nominate Player": a radio button per suggestion not yet on the ballot, the first one checked.
class NominateForHofDialog : public BaseDialog
{
    Q_OBJECT

public:
    NominateForHofDialog(QWidget* parent, int messageId);

signals:
    void updateMainScreen();

public slots:
    void okReactionSlot() override;
    void cancelReactionSlot() override;

private:
    int m_messageId;
    QList<QAbstractButton*> m_choices;
    QList<int32_t> m_ids;
};
