// TeamHomeScreen: the dashboard of the club on view: standings, next games, leaders, rankings, injuries, form
// and affiliations in nine panels.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <array>

// Declares a club dashboard widget that the team entries construct in two ways, fresh or from a
// history entry. ScreenBase drives it through two overrides: updateScreen refreshes the page and
// saveHistoryState stores it. The team and table pointers handed out are plain pointers that start
// as null.
class BackgroundLabel;
class CTeam;
class QTreeWidgetItem;
class Table;
struct ScreenHistoryEntry;
struct TeamHomePage;

class TeamHomeScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit TeamHomeScreen(QWidget* parent);
    TeamHomeScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamHomeScreen() override;

    void saveHistoryState() override;
    // Null until a club has been assigned, so a caller tests the result before using it.
    CTeam* team() const { return m_team; }
    Table* standingsTable() const { return m_standings; }
    Table* nextGamesTable() const { return m_nextGames; }

signals:
    void openLabelLink(QString link);
    void UpdateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal);

public slots:
    void updateScreen() override;
    void OpenTeamSlot(QTreeWidgetItem* item, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();
    void layoutPanels();
    void buildLabelRows();
    void fillPanels(const TeamHomePage& page);
    void fillTables(const TeamHomePage& page);

    // -1 stands for no club; it is the default until an id is set.
    int m_teamId = -1;
    CTeam* m_team = nullptr;
    Table* m_standings = nullptr;
    Table* m_nextGames = nullptr;
    // The empty braces set all nine pointers to null, so a panel not yet built can be told from a
    // built one.
    std::array<BackgroundLabel*, 9> m_panels{};
};
