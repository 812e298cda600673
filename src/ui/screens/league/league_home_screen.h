// LeagueHomeScreen: the front page of the league on view: an information box of four modes and four leader boxes.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QList>
#include <QtCore/QRect>

class BackgroundLabel;
class CLeague;
class ComboBox;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class Table;
struct ScreenHistoryEntry;

class LeagueHomeScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit LeagueHomeScreen(QWidget* parent);
    // From a history entry: the mode and division it kept; the league shown is the one on view.
    LeagueHomeScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~LeagueHomeScreen() override;

    void saveHistoryState() override;

    int infoMode() const { return m_infoMode; }
    int infoContent() const { return m_infoContent; }
    CLeague* league() const { return m_league; }

signals:
    void openLabelLink(QString link);
    void ClosePlayerPopup();

public slots:
    void updateScreen() override;
    void openStandingsSlot();
    void openEventsSlot();
    void openInjuriesSlot();
    void openTransactionsSlot();
    void ShowInfoTable();
    void TableContentSlot(int number);
    void OpenTeamSlot(QTreeWidgetItem* item, int column);
    void openLabelLinkSlot(QString text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    void setMode(int mode);
    void styleButtons();
    void fillBoards();
    void clearTables();
    void showStandings();
    void showEvents();
    void showTransactions();
    void showInjuries();
    QLabel* teamLinkLabel(const QString& link);
    QLabel* personLinkLabel(const QString& link);

    uint16_t m_leagueId = 0;
    int16_t m_infoMode = 0;
    int32_t m_infoContent = 0;
    CLeague* m_league = nullptr;
    BackgroundLabel* m_infoBox = nullptr;
    ComboBox* m_infoContentBox = nullptr;
    Table* m_infoTable = nullptr;
    Table* m_noHoverTable = nullptr;
    QRect m_infoTableRect;
    QPushButton* m_standingsButton = nullptr;
    QPushButton* m_eventsButton = nullptr;
    QPushButton* m_transactionsButton = nullptr;
    QPushButton* m_injuriesButton = nullptr;
    BackgroundLabel* m_topSkatersBox = nullptr;
    BackgroundLabel* m_topGoaliesBox = nullptr;
    BackgroundLabel* m_teamScoringBox = nullptr;
    BackgroundLabel* m_teamDefendingBox = nullptr;

    // The widgets of one board, in the core's board order.
    struct BoardWidgets
    {
        QLabel* picture = nullptr;
        QLabel* title = nullptr;
        QList<QLabel*> names;
        QList<QLabel*> values;
    };
    QList<BoardWidgets> m_boards;
};
