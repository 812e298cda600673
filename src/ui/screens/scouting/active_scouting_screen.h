// ActiveScoutingScreen (47): the players each scout of the club has seen lately, in the player table with a column
// set of the user's choice, and the player quick actions on a right click.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

class BackgroundLabel;
class ComboBox;
class PlayerListToolBar;
class PlayerTable;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
struct ScreenHistoryEntry;

class ActiveScoutingScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit ActiveScoutingScreen(QWidget* parent);
    ActiveScoutingScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~ActiveScoutingScreen() override;
    void saveHistoryState() override;

    PlayerTable* table() const { return m_table; }
    ComboBox* scoutBox() const { return m_scoutBox; }
    QMenu* quickMenu() const { return m_menu; }
    int scoutId() const { return m_scoutId; }

public slots:
    void updateScreen() override;
    void changeScoutSlot(int number);
    void TableContentSlot(int number);
    void TableSplitSlot(int number);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    // The player quick actions.
    void openContextMenu();
    void openOfferContractSlot();
    void openTradeOfferSlot();
    void openTransferSlot();
    void addToShortListSlot();
    void removeFromShortListSlot();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    void attention(const QString& text);
    // The shortlist entry: him onto the first list or off every list, or the refusal told.
    void toggleShortlist();

    int m_teamId = -1;
    int m_scoutId = -1;
    int m_content = 0;
    int m_split = 1;
    int m_currentRow = 0;
    int m_idColumn = 19;
    BackgroundLabel* m_box = nullptr;
    QPushButton* m_filterButton = nullptr;
    ComboBox* m_splitBox = nullptr;
    ComboBox* m_contentBox = nullptr;
    ComboBox* m_scoutBox = nullptr;
    PlayerListToolBar* m_toolBar = nullptr;
    PlayerTable* m_table = nullptr;
    QLabel* m_countLabel = nullptr;
    QMenu* m_menu = nullptr;
};
