// DepthChartsScreen: the club on view by position, its prospects and the draft picks it owns.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

// Shows one team's depth chart, prospects and draft picks in three boxed tables. Both constructors
// build the widgets and then call updateScreen, which looks up the team on view again and refills
// the tables, or just clears them when there is no league. Link and row clicks end in a request
// for the player screen, while hovering over a player link is passed on as a popup signal.
class BackgroundLabel;
class CTeam;
class QLabel;
class QTreeWidgetItem;
class Table;
struct ScreenHistoryEntry;

class DepthChartsScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit DepthChartsScreen(QWidget* parent);
    DepthChartsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~DepthChartsScreen() override;

    void saveHistoryState() override;
    CTeam* team() const { return m_team; }
    Table* depthTable() const { return m_depth; }
    Table* prospectsTable() const { return m_prospects; }
    Table* picksTable() const { return m_picks; }

signals:
    void OpenPlayerPopup(int player, bool retired = false);
    void ClosePlayerPopup();

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void openLabelLinkSlot(QString text);
    void OpenPlayerPopup(QString text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();
    void layoutBoxes();
    QLabel* linkLabel(const QString& text);

    int m_teamId = -1;
    CTeam* m_team = nullptr;
    BackgroundLabel* m_depthBox = nullptr;
    BackgroundLabel* m_prospectsBox = nullptr;
    BackgroundLabel* m_picksBox = nullptr;
    Table* m_depth = nullptr;
    Table* m_prospects = nullptr;
    Table* m_picks = nullptr;
    int m_idColumn = 8;
    // Carried in history slots 1, 2 and 5 between saveHistoryState and the restoring constructor.
    int m_placeholders[3] = {-1, 21, 0};
};
