// UpperArea: the inbox's buttons in the bottom action row and the confirmation before every message is deleted.
#include "ui/navigation/upper_area.h"

#include "app/navigation/dialog_request.h"
#include "ui/dialogs/question_dialog.h"

#include <QtWidgets/QPushButton>

void UpperArea::showInboxButtons()
{
    // The inbox's enable signals reach the buttons; each connection is made once.
    connect(this, &UpperArea::enableReadAllMessages, m_readAllButton, &QWidget::setEnabled, Qt::UniqueConnection);
    connect(this, &UpperArea::enableDeleteAllMessages, m_deleteAllButton, &QWidget::setEnabled,
            Qt::UniqueConnection);
    connect(this, &UpperArea::enableDeleteMessages, m_deleteButton, &QWidget::setEnabled, Qt::UniqueConnection);
    for (QPushButton* button : {m_subscriptionsButton, m_deleteButton, m_deleteAllButton, m_readAllButton}) {
        button->show();
        button->raise();
    }
}

QPushButton* UpperArea::inboxButton(int index) const
{
    switch (index) {
    case 0: return m_readAllButton;
    case 1: return m_deleteAllButton;
    case 2: return m_deleteButton;
    case 3: return m_subscriptionsButton;
    default: return nullptr;
    }
}

void UpperArea::openAllMessagesSlot()
{
    // Every message of the list goes, with the offers they carry: the user confirms first.
    askQuestion(QuestionDialog::kDeleteAllMessages);
}
