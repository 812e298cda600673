// ManagerNewsScreen: the manager's inbox (and the news of one team or league): the dated message list, the open
// message with its answer links, and up to two fact boxes on what it concerns.
#pragma once

#include "app/news/inbox_list.h"
#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QList>
#include <QtCore/QUrl>

class BackgroundLabel;
class ComboBox;
class HeaderLabel;
class LeagueNewsLabel;
class Message;
class NewsFactLabel;
class PersonnelNewsLabel;
class PlayerContextMenu;
class PlayerNewsLabel;
class QLabel;
class QTextBrowser;
class QTreeWidgetItem;
class Table;
class TeamNewsLabel;
struct ScreenHistoryEntry;
typedef unsigned short USHORT;

class ManagerNewsScreen : public ScreenBase
{
    Q_OBJECT

public:
    // Fresh: the message to show (-1 lets the refresh choose), the filter "All Messages", the inbox mode.
    ManagerNewsScreen(QWidget* parent, int messageId);
    // From a history entry: message, filter, remembered row, team and league values.
    ManagerNewsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~ManagerNewsScreen() override;

    void saveHistoryState() override;

    // The mode: team news when teamId is 0 or more, else league news when leagueId is, else the inbox.
    void setMode(int teamId, int leagueId);
    void setCurrentMessage(int messageId) { m_currentMessage = messageId; }
    int teamNewsTeam() const { return m_teamNewsTeam; }
    int leagueNewsLeague() const { return m_leagueNewsLeague; }
    InboxMode mode() const { return inboxModeOf(m_teamNewsTeam, m_leagueNewsLeague); }
    int currentMessage() const { return m_currentMessage; }
    int filterCode() const { return m_filterCode; }
    int rememberedRow() const { return m_rememberedRow; }
    const QList<Message*>& listedMessages() const { return m_messages; }

signals:
    void updateActionMenu(ScreenId screenId, qint32 current_message);
    void updateUpperAreaNewsIcon();
    void openLabelLink(QUrl link);
    void openLabelLink(QString link);
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();
    // The top bar's message commands follow what the list offers.
    void enableReadAllMessages(bool val);
    void enableDeleteAllMessages(bool val);
    void enableDeleteMessages(bool val);

public slots:
    void updateScreen() override;
    void changeNewsItem(QTreeWidgetItem* item, int column);
    void newsFilterSlot(int iNumber);
    void nextMessage();
    void prevMessage();
    // Home and End: the list's first and last message.
    void firstMessage();
    void lastMessage();
    void deleteMessage();
    void deleteAllMessages();
    void readAllMessages();
    void openContextMenuSlot();
    void OpenPlayerPopupSlot(int player, bool retired);

protected:
    // The fact line follows its labels' styles: the team colours restyle them after the screen is built.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The fact line's captions and values side by side, each as wide as its styled font needs.
    void placeFacts();
    // manager_news_screen.cpp
    void buildWidgets();
    void placeBoxes();
    // manager_news_screen_refresh.cpp
    void fillList();
    void showMessage(Message* message);
    void buildRows();
    void showFactBoxes(const InboxFacts& facts, bool messageShown);
    void clearMessageText();
    // manager_news_screen_actions.cpp
    void stepToRow(int row);  // Page Down and Up: the message of that row becomes current

    int m_teamNewsTeam = -1;
    int m_leagueNewsLeague = -1;
    int m_currentMessage = -1;
    int m_filterCode = kInboxAllMessages;
    int m_rememberedRow = 0;
    QList<Message*> m_messages;
    QVector<InboxRow> m_rows;

    BackgroundLabel* m_listBox = nullptr;
    QLabel* m_header = nullptr;
    ComboBox* m_filter = nullptr;
    Table* m_table = nullptr;
    BackgroundLabel* m_messageBox = nullptr;
    HeaderLabel* m_idCaption = nullptr;
    HeaderLabel* m_idValue = nullptr;
    QLabel* m_statusValue = nullptr;
    QLabel* m_typeValue = nullptr;
    QLabel* m_statusCaption = nullptr;
    QLabel* m_typeCaption = nullptr;
    QLabel* m_dateValue = nullptr;
    QLabel* m_subject = nullptr;
    QTextBrowser* m_text = nullptr;
    BackgroundLabel* m_infoBoxes[2] = {};
    PlayerNewsLabel* m_playerPanels[2] = {};
    PersonnelNewsLabel* m_staffPanels[2] = {};
    TeamNewsLabel* m_teamPanels[2] = {};
    LeagueNewsLabel* m_leaguePanels[2] = {};
    PlayerContextMenu* m_playerMenu = nullptr;
};
