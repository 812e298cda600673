// ManagerNewsScreen: the refresh: the list and its rows, the open message marked read, and the fact boxes.
#include "ui/screens/news/manager_news_screen.h"

#include "app/navigation/app_globals.h"
#include "commands/news_commands.h"
#include "database/database.h"
#include "foundation/date_text.h"
#include "news/message.h"
#include "ui/widgets/elided_text.h"
#include "ui/widgets/news_labels.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextBrowser>

namespace {

// Each refresh settles the list and its current message first, then opens that message, and only
// then builds the rows and the fact boxes from the result. The order matters because choosing the
// list can replace m_currentMessage, and showing a message can mark it read. Both the text pane
// and the highlighted row follow m_currentMessage, while m_rememberedRow carries the scroll
// position from one rebuild to the next. The rows are thrown away and made anew each time, so no
// item pointer may be kept across a refresh.
const char* const kDateRowStyle =
    "QLabel{ background-color: %1; color: #FEFEF4; font-family: Roboto; font-size: 14px; padding-left: 5px; "
    "padding-right: 5px; margin-top: 12px; margin-bottom: 12px}";
// Holds no %1, so it is used as it stands, without arg().
const char* const kDateRowStyleWithoutTeam =
    "QLabel{ background-color: #002e5f; color: #FEFEF4; font-family: Roboto; font-size: 14px; padding-left: 5px; "
    "padding-right: 5px; margin-top: 12px; margin-bottom: 12px }";
// The style's margins of 12 above and below leave 20 of these 44 pixels for the 14px date text.
constexpr int kDateRowHeight = 44;
constexpr int kMessageRowHeight = 60;

// Null without a manager; callers test the result and fall back to the default look or skip the
// step.
CTeam* managersTeam(const CPersonal* manager)
{
    return manager ? CTeam::get(manager->GetTeamId()) : nullptr;
}

}  // namespace

void ManagerNewsScreen::updateScreen()
{
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (CTeam* team = managersTeam(manager)) {
        m_idCaption->setStyle(team);
        m_idValue->setStyle(team);
    }
    fillList();

    // Looked up only after fillList(), which may have swapped a stale or unset id for another. Ids
    // below 1 mean no message: the text pane is then left alone and the fact boxes stay hidden.
    Message* message = g_DATABASE && m_currentMessage >= 1 ? g_DATABASE->GetMessage(m_currentMessage) : nullptr;
    InboxFacts facts;
    if (message) {
        facts = inboxFacts(*message);
        showMessage(message);
    }
    // Runs after showMessage(), so the new row labels are filled once the opened message has been
    // marked read.
    buildRows();
    showFactBoxes(facts, message != nullptr);
}

void ManagerNewsScreen::fillList()
{
    m_messages = inboxListedMessages(mode(), m_teamNewsTeam, m_leagueNewsLeague, m_filterCode);
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    // A message that is gone (a stale history entry or link) gives way to the one the list opens with.
    if (m_currentMessage >= 1 && !(g_DATABASE && g_DATABASE->GetMessage(m_currentMessage)))
        m_currentMessage = -1;
    // Only -1 asks for a choice; 0 stays as "none". A message that exists but is filtered out of
    // the list also stays open.
    if (m_currentMessage == -1 && !m_messages.isEmpty())
        m_currentMessage = firstInboxMessageId(m_messages);
    // News of a team or league stops here: it neither answers the mail reminder nor touches the
    // top bar's message commands.
    if (mode() != InboxMode::Inbox)
        return;
    // Opening the inbox answers the club's reminder of unread mail, on which the day advance stops.
    if (CTeam* team = managersTeam(manager))
        (void)commands::answerUnreadMail(*team);  // never refused
    emit updateActionMenu(ScreenId::ManagerNews, m_currentMessage);
    // Covers the listed messages only, so the filter counts. A message without a link to this
    // manager is not unread for him.
    bool unread = false;
    for (const Message* m : qAsConst(m_messages)) {
        const MessageLink* link = manager && g_DATABASE ? g_DATABASE->FindMessageLink(m->id, manager->GetId()) : nullptr;
        unread = unread || (link && !link->read);
    }
    emit enableReadAllMessages(unread);
    emit enableDeleteAllMessages(!m_messages.isEmpty());
    // An open message that the current filter hides is not in m_messages, so the delete command
    // goes off although its text is still shown.
    emit enableDeleteMessages(m_messages.contains(g_DATABASE ? g_DATABASE->GetMessage(m_currentMessage) : nullptr));
}

void ManagerNewsScreen::showMessage(Message* message)
{
    m_text->setHtml(inboxMessageText(*message));
    placeFacts();
    m_idValue->setText(QString::number(message->id));
    m_idValue->show();
    if (mode() == InboxMode::Inbox) {
        CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
        const MessageLink* link = manager && g_DATABASE ? g_DATABASE->FindMessageLink(message->id, manager->GetId())
                                                        : nullptr;
        // Read state belongs to the link between message and manager, so without a link nothing is
        // marked. The news icon is told only when markInboxMessageRead() reports true.
        if (link) {
            if (markInboxMessageRead(message->id, manager))
                emit updateUpperAreaNewsIcon();
            m_statusValue->setText(tr("Read"));
        }
    }
    m_statusValue->setVisible(!m_statusValue->text().isEmpty());
    m_typeValue->setText(messageCategoryName(message->category));
    m_typeValue->setVisible(!m_typeValue->text().isEmpty());
    m_subject->setText(elideText(message->GetTitle(), m_subject));
    m_subject->setVisible(!m_subject->text().isEmpty());
    m_dateValue->setText(dateText(message->date, true));
    m_dateValue->setVisible(message->date.isValid());
    // Replaces the shared browse list with the players linked in this body, so it changes with
    // each message shown.
    g_BrowseList = inboxLinkedPlayers(message->GetBody());
}

void ManagerNewsScreen::clearMessageText()
{
    m_text->clear();
}

void ManagerNewsScreen::buildRows()
{
    m_table->hide();
    // Deletes the old items and their labels, including the one just clicked; changeNewsItem()
    // therefore reads the id from its item before it refreshes.
    m_table->clear();
    m_rows = inboxRows(m_messages);
    const CTeam* team = managersTeam(CPersonal::get(g_CurrentManagerIndex));
    const QString dateStyle = team ? QString::fromLatin1(kDateRowStyle).arg(team->GetPrimaryColor().name())
                                   : QString::fromLatin1(kDateRowStyleWithoutTeam);
    // The rows fill the list's width, less the scroll bar when they are more than the list shows. (The view's own
    // width is not laid out yet while the table is hidden.)
    int rowsHeight = 0;
    // Two date rows and nine messages need 2 * 44 + 9 * 60 = 628 pixels; in a table 600 high the
    // scroll bar's width then comes off every row.
    for (const InboxRow& row : qAsConst(m_rows))
        rowsHeight += row.isDateRow() ? kDateRowHeight : kMessageRowHeight;
    const int rowWidth =
        m_table->width() - (rowsHeight > m_table->height() ? m_table->verticalScrollBar()->sizeHint().width() : 0);
    QTreeWidgetItem* remembered = nullptr;
    for (int i = 0; i < m_rows.size(); ++i) {
        const InboxRow& row = m_rows.at(i);
        auto* item = new QTreeWidgetItem(m_table);
        if (row.isDateRow()) {
            auto* label = new QLabel(dateText(row.date, true));
            label->setObjectName(QStringLiteral("news_date_row"));
            label->setStyleSheet(dateStyle);
            item->setSizeHint(0, QSize(rowWidth, kDateRowHeight));
            m_table->setItemWidget(item, 0, label);
        } else {
            Message* message = row.message;
            auto* label = new NewsItemLabel(nullptr);
            label->resize(rowWidth, kMessageRowHeight);
            const bool personal = message->delivery == DeliverToRecipient;
            const bool current = message->id == m_currentMessage;
            // Style sheet selectors on an object name are matched when the widget is polished, so
            // the name is set while the label is new and not yet in the table.
            if (current)
                label->setObjectName(personal ? QStringLiteral("selected_pm") : QStringLiteral("selected"));
            else if (personal)
                label->setObjectName(QStringLiteral("pm"));
            label->SetMessage(message);
            // Date rows carry no id; a click on one gives changeNewsItem() an invalid value and
            // leaves the current message as it was.
            item->setData(0, Qt::UserRole, message->id);
            item->setSizeHint(0, QSize(rowWidth, kMessageRowHeight));
            m_table->setItemWidget(item, 0, label);
            if (current && m_rememberedRow != -1)
                m_rememberedRow = i;
        }
    }
    // A value of -1, or a row past the end of a list that has shrunk, gives no item and so no
    // scrolling.
    if (m_rememberedRow >= 0 && m_rememberedRow < m_table->topLevelItemCount())
        remembered = m_table->topLevelItem(m_rememberedRow);
    if (remembered)
        m_table->scrollToItem(remembered, QAbstractItemView::PositionAtBottom);
    m_table->show();
}

void ManagerNewsScreen::showFactBoxes(const InboxFacts& facts, bool messageShown)
{
    // Everything is hidden first, since the next message may need another kind of panel in the
    // same box, or fewer boxes.
    for (int i = 0; i < 2; ++i) {
        m_playerPanels[i]->hide();
        m_staffPanels[i]->hide();
        m_teamPanels[i]->hide();
        m_leaguePanels[i]->hide();
        m_infoBoxes[i]->hide();
    }
    if (!messageShown)
        return;
    const QVector<InboxFactBox> boxes = inboxFactBoxes(facts);
    // The panel arrays hold two entries, so inboxFactBoxes() must return no more than two boxes.
    for (int i = 0; i < boxes.size(); ++i) {
        const InboxFactBox& box = boxes.at(i);
        QWidget* panel = nullptr;
        // Each kind has to set panel, which is used without a test below; a new kind needs its own
        // case here.
        switch (box.kind) {
        case InboxFactBox::Team:
            m_teamPanels[i]->SetTeam(box.team);
            panel = m_teamPanels[i];
            break;
        case InboxFactBox::Player:
            m_playerPanels[i]->SetPlayer(box.player);
            panel = m_playerPanels[i];
            break;
        case InboxFactBox::Staff:
            m_staffPanels[i]->SetPersonnel(box.staff);
            panel = m_staffPanels[i];
            break;
        case InboxFactBox::League:
            m_leaguePanels[i]->SetLeague(box.league);
            panel = m_leaguePanels[i];
            break;
        }
        panel->show();
        m_infoBoxes[i]->show();
    }
}
