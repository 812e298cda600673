// TransferCenterScreen (54): the free-agent market of the club's league on one screen (the free agents it may
// sign, its open offers, the league's recent signings, its money), followed day by day while the off-season is
// simulated; and TransferSummaryScreen (55): every club's players added and lost in the last 90 days, ranked.
#pragma once

#include "app/contracts/transfer_summary.h"
#include "app/shell/screen_base.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <vector>

class BackgroundLabel;
class CTeam;
class ComboBox;
class PagerLabel;
class PlayerContextMenu;
class PlayerListToolBar;
class PlayerTable;
class QLabel;
class QPushButton;
class QScrollArea;
class QTreeWidgetItem;
class Table;
struct ScreenHistoryEntry;

class TransferCenterScreen : public ScreenBase
{
    Q_OBJECT

public:
    TransferCenterScreen(QWidget* parent, bool start_sim);
    TransferCenterScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TransferCenterScreen() override;
    void saveHistoryState() override;

    // Enters the simulation look at the next step (the continue driver starts on this screen).
    void startSimulationLook() { m_firstUpdate = true; }
    bool simulationLook() const { return m_simLook; }
    int page() const { return m_page; }
    int columnSet() const { return m_columnSet; }
    PlayerTable* list() const { return m_list; }
    Table* offersTable() const { return m_offers; }
    Table* signingsTable() const { return m_signings; }

signals:
    void openLabelLink(QString link);
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();

public slots:
    void updateScreen() override;
    void updateScreenFromContextMenu();
    void TableContentSlot(int number);
    void TableSplitSlot(int number);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerTwoSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);
    void UpdateTransferCenter(bool do_animation_only);
    void UpdateTransferCenter();
    void UpdateTransferCenterTables();
    void nextTab();
    void prevTab();
    void StopSim();
    void openLabelLinkSlot(QString text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildScreen();
    void placeBoxes();
    void fillFreeAgents(CTeam& club, const class CLeague& league);
    void fillComboBox();
    void fillSignings(const class CLeague& league);
    void fillOffers(CTeam& club);
    void fillFinances(CTeam& club);

    int m_teamId = -1;
    int m_columnSet = 0;
    int m_reserved = 1;
    int m_split = 1;
    int m_idColumn = 19;
    int m_page = 0;
    bool m_simFlag = false;
    bool m_quickList = false;
    bool m_firstUpdate = false;
    bool m_simLook = false;
    bool m_keepSort = false;
    int m_listRow = 0;
    int m_signingsRow = 0;
    int m_frame = 1;

    QLabel* m_animation = nullptr;
    QPushButton* m_stop = nullptr;
    BackgroundLabel* m_listBox = nullptr;
    BackgroundLabel* m_offersBox = nullptr;
    BackgroundLabel* m_financesBox = nullptr;
    BackgroundLabel* m_signingsBox = nullptr;
    PlayerContextMenu* m_menu = nullptr;
    PlayerTable* m_list = nullptr;
    ComboBox* m_contentBox = nullptr;
    ComboBox* m_splitBox = nullptr;
    QPushButton* m_filterButton = nullptr;
    PagerLabel* m_pager = nullptr;
    PlayerListToolBar* m_toolBar = nullptr;
    QLabel* m_contracts = nullptr;
    Table* m_offers = nullptr;
    Table* m_signings = nullptr;
};

class TransferSummaryScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit TransferSummaryScreen(QWidget* parent);
    TransferSummaryScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TransferSummaryScreen() override;
    void saveHistoryState() override;

    Table* rankingTable() const { return m_ranking; }
    QLabel* blockContent() const { return m_content; }

signals:
    void openLabelLink(QString link);

public slots:
    void updateScreen() override;
    void openLabelLinkSlot(QString text);
    void open_label_link(QString link);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildScreen();
    // The club blocks the scroll area shows (and the next one) are built when they first come into view: a
    // league's thirty-odd blocks of two tables each took most of a second to build at once.
    void buildVisibleBlocks();
    void buildBlock(int index);

    int m_teamId = -1;
    int m_rankingRow = 0;
    int m_scrollValue = 0;
    BackgroundLabel* m_blockBox = nullptr;
    BackgroundLabel* m_rankingBox = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_content = nullptr;
    Table* m_ranking = nullptr;
    QList<TransferSummaryClub> m_clubs;  // the blocks' clubs as the last refresh found them
    std::vector<char> m_blockBuilt;      // by block
    CTeam* m_headerClub = nullptr;       // the club whose colours the tables' headers take
};
