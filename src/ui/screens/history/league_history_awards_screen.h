// LeagueHistoryAwardsScreen: a league's award winners season by season in four award groups, or a tournament's.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

class BackgroundLabel;
class CLeague;
class CTeam;
class CTournament;
class ComboBox;
class Header;
class QTreeWidgetItem;
class Table;
struct ScreenHistoryEntry;

class LeagueHistoryAwardsScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit LeagueHistoryAwardsScreen(QWidget* parent);
    // From a history entry: the league, the tournament and the award group on view then.
    LeagueHistoryAwardsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~LeagueHistoryAwardsScreen() override;

    void saveHistoryState() override;
    // Builds the widgets and refills; the opener sets the group first.
    void buildUi();

    int awardGroup() const { return m_awardGroup; }
    void setAwardGroup(int group) { m_awardGroup = group; }
    Table* table() const { return m_table; }
    ComboBox* groupBox() const { return m_groupBox; }

signals:
    void openLabelLink(QString link);
    void updateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal, int gameMenu, bool retired,
                             bool hnn, int year, int tournament_id);

public slots:
    void TableContentSlot(int index);
    void updateScreen() override;
    void OpenStaffSlot(QTreeWidgetItem* item, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_awardGroup = 0;
    CLeague* m_league = nullptr;
    CTournament* m_tournament = nullptr;
    // No column holds a staff member's number (a winner's cell is a link label of its own): OpenStaffSlot opens
    // nothing.
    int m_staffColumn = -1;
    Header* m_header = nullptr;
    Table* m_table = nullptr;
    BackgroundLabel* m_box = nullptr;
    ComboBox* m_groupBox = nullptr;
};
