// LeagueStatsScreen: the statistics of the league on view (or of the tournament in tournament mode): skater and
// goalie leaders, player statistics, team statistics and attendance.
#pragma once

#include "app/league/league_stats.h"
#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QList>

// Shows league-wide numbers through three tables, a player, a team and an attendance one, and two
// lists of leader boxes. What is on view is kept in one LeagueStatsState, which the getters expose
// read-only. The private fill methods do the work, each for the LeagueStatsScope handed to it, so
// a caller settles the scope before it fills anything. Player clicks leave the screen as signals
// carrying a player number and a retired flag.
class BackgroundLabel;
class CTeam;
class ComboBox;
class LeagueLeadersLabel;
class PlayerContextMenu;
class PlayerListToolBar;
class PlayerTable;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class SpinBox;
class Table;
class TeamTable;
struct ScreenHistoryEntry;

class LeagueStatsScreen : public ScreenBase
{
    Q_OBJECT

public:
    LeagueStatsScreen(QWidget* parent, int view);
    // Takes its starting point from a history entry instead of an explicit view number.
    LeagueStatsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~LeagueStatsScreen() override;

    void saveHistoryState() override;

    int view() const { return m_state.view; }
    // The view an opener asks for; -1 keeps the one shown.
    void setView(int view);
    // Returned by reference, so a caller sees later changes and must not keep it beyond the
    // screen's life.
    const LeagueStatsState& state() const { return m_state; }
    PlayerTable* playerTable() const { return m_playerTable; }
    TeamTable* teamTable() const { return m_teamTable; }
    Table* attendanceTable() const { return m_attendanceTable; }
    const QList<LeagueLeadersLabel*>& skaterBoxes() const { return m_skaterBoxes; }
    const QList<LeagueLeadersLabel*>& goalieBoxes() const { return m_goalieBoxes; }

signals:
    void updateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal, int gameMenu, bool retired,
                             bool hnn, int year, int tournament_id);
    void openLabelLink(QString link);
    // Shares its name with a slot below that takes a tree item and a column. A connect by member
    // pointer must therefore pick the overload, for instance with qOverload<int, bool>.
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();

public slots:
    void updateScreen() override;
    void TableContentSlot(int iNumber);
    void TeamTableContentSlot(int iNumber);
    void OpenPlayerTableSlot(QTreeWidgetItem* item, int column);
    void TableSplitSlot(int number);
    void ChangeMinGpSlot(int val);
    void openPlayerContextMenu();
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);
    void OpenPlayerPopupTwo(QTreeWidgetItem* item, int column);
    // Takes the player directly, where the overload above starts from a clicked row and column.
    void OpenPlayerPopupTwo(int player, bool retired);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    void placeBoxes();
    // One method serves both kinds of leaders; the flag tells goalies from skaters.
    void fillLeaders(bool goalies, const LeagueStatsScope& scope);
    void fillPlayerStats(const LeagueStatsScope& scope);
    void fillTeamStats(const LeagueStatsScope& scope);
    void fillAttendance(const LeagueStatsScope& scope);
    void fillTeamFilter(const LeagueStatsScope& scope);

    LeagueStatsState m_state;
    int m_idColumn = 19;
    // The widget pointers start out null, so code that may run before the widgets are built has to
    // test them.
    BackgroundLabel* m_playerPage = nullptr;
    BackgroundLabel* m_teamPage = nullptr;
    PlayerTable* m_playerTable = nullptr;
    TeamTable* m_teamTable = nullptr;
    Table* m_attendanceTable = nullptr;
    ComboBox* m_contentBox = nullptr;
    ComboBox* m_gameTypeBox = nullptr;
    QLabel* m_minGamesLabel = nullptr;
    SpinBox* m_minGamesBox = nullptr;
    QPushButton* m_filterButton = nullptr;
    PlayerListToolBar* m_toolBar = nullptr;
    ComboBox* m_teamFilterBox = nullptr;
    ComboBox* m_teamContentBox = nullptr;
    PlayerContextMenu* m_playerMenu = nullptr;
    // The lists hold plain pointers; clearing one does not delete the boxes in it.
    QList<LeagueLeadersLabel*> m_skaterBoxes;
    QList<LeagueLeadersLabel*> m_goalieBoxes;
};
