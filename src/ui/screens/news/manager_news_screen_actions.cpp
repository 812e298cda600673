// ManagerNewsScreen: the user's commands: a row clicked, the filter, Page Down and Up, read and delete, the
// player menu and hover card of the message text.
#include "ui/screens/news/manager_news_screen.h"

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "news/message.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_context_menu.h"
#include "ui/widgets/styled_labels.h"
#include "world/personal.h"

#include <QtWidgets/QTreeWidgetItem>

void ManagerNewsScreen::changeNewsItem(QTreeWidgetItem* item, int)
{
    if (!item)
        return;  // a click below the last row
    m_rememberedRow = -1;
    const QVariant id = item->data(0, Qt::UserRole);
    if (id.isValid())
        m_currentMessage = id.toInt();
    updateScreen();
}

void ManagerNewsScreen::newsFilterSlot(int iNumber)
{
    const QVector<InboxFilterEntry>& entries = inboxFilterEntries();
    if (iNumber < 0 || iNumber >= entries.size())
        return;
    m_filterCode = entries.at(iNumber).code;
    updateScreen();
}

void ManagerNewsScreen::nextMessage()
{
    stepToRow(nextInboxMessageRow(m_rows, m_rememberedRow));
}

void ManagerNewsScreen::prevMessage()
{
    stepToRow(prevInboxMessageRow(m_rows, m_rememberedRow));
}

void ManagerNewsScreen::firstMessage()
{
    stepToRow(nextInboxMessageRow(m_rows, -1));
}

void ManagerNewsScreen::lastMessage()
{
    stepToRow(prevInboxMessageRow(m_rows, m_rows.size()));
}

void ManagerNewsScreen::stepToRow(int row)
{
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).isDateRow())
        return;  // no message row that way
    m_currentMessage = m_rows.at(row).message->id;
    m_rememberedRow = row;
    updateScreen();
}

void ManagerNewsScreen::deleteMessage()
{
    if (m_messages.isEmpty()) {
        m_currentMessage = 0;
        clearMessageText();
    }
    Message* message = g_DATABASE && m_currentMessage >= 1 ? g_DATABASE->GetMessage(m_currentMessage) : nullptr;
    if (message && deleteInboxMessage(message, m_messages.contains(message), CPersonal::get(g_CurrentManagerIndex)))
        emit updateUpperAreaNewsIcon();
    m_currentMessage = -1;
    updateScreen();
}

void ManagerNewsScreen::deleteAllMessages()
{
    deleteAllInboxMessages(m_messages, CPersonal::get(g_CurrentManagerIndex));
    emit updateUpperAreaNewsIcon();
    m_currentMessage = -1;
    clearMessageText();
    updateScreen();
}

void ManagerNewsScreen::readAllMessages()
{
    // The news icon follows the counter at once, as it does when one message is read.
    if (readAllInboxMessages(m_messages, CPersonal::get(g_CurrentManagerIndex)) > 0)
        emit updateUpperAreaNewsIcon();
    updateScreen();
}

void ManagerNewsScreen::openContextMenuSlot()
{
    emit ClosePlayerPopup();
    m_playerMenu->openContextMenu();
}

void ManagerNewsScreen::OpenPlayerPopupSlot(int player, bool retired)
{
    // The text's point is in the message box's terms; the card opens in the page's.
    g_PopupAnchor += QPoint(m_listBox->width() + 10, -20);
    emit OpenPlayerPopup(player, retired);
}
