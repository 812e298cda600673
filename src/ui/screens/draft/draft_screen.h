// DraftScreen (28): one draft of one league, its pool or the manager's draft list in a paged player table, the
// picks still to come, the picks made today and the action menu's draft commands.
#pragma once

#include "app/draft/draft_pick_flow.h"
#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QVariant>

class BackgroundLabel;
class ComboBox;
class PagerLabel;
class PlayerListToolBar;
class PlayerTable;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
class Table;
struct ScreenHistoryEntry;

typedef unsigned short USHORT;

class DraftScreen : public ScreenBase
{
    Q_OBJECT

public:
    // The page of that draft, in its own league when the league on view holds another; -1: the league's draft of
    // today, else its own draft.
    DraftScreen(QWidget* parent, int32_t draft);
    DraftScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~DraftScreen() override;
    void saveHistoryState() override;

    int32_t draftId() const { return m_draftId; }
    int32_t leagueId() const { return m_leagueId; }
    // Asked for again on view with another draft (a draft link, a panel's draft entry): the page turns to it, from
    // its first page, and is refreshed.
    void showDraft(int32_t draft);
    PlayerTable* table() const { return m_table; }
    Table* orderTable() const { return m_orderTable; }
    Table* picksTable() const { return m_picksTable; }
    QLabel* infoLabel() const { return m_infoLabel; }
    QMenu* contextMenu() const { return m_menu; }
    int page() const { return m_page; }
    int content() const { return m_content; }
    int columnSet() const { return m_columnSet; }
    // The path "draft.csv" is written to; tests point it elsewhere.
    static void setDraftCsvPath(const QString& path);

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void updateActionMenu(ScreenId screenId, qint32 current_message);
    void enableFinishDraft(bool val);
    void enableCpuFinishDraft(bool val);
    void enablePickUntilHuman(bool val);
    void enableForfeitPick(bool val);
    void enableNextPick(bool val);
    void enableUseDraftList(bool val);
    void enableClearDraftList(bool val);
    void enableProtectPlayer(bool val);
    void enableFinishRoundWithDraftList(bool val);
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();

public slots:
    void updateScreen() override;
    void prevTab();
    void nextTab();
    void TableContentSlot(int number);
    void TableSetSlot(int number);
    void TableSplitSlot(int number);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerSlotTwo(QTreeWidgetItem* item, int column);
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);
    void openContextMenu();
    void AddToDraftListSlot();
    void RemoveFromDraftListSlot();
    void ChangeDraftListPositionSlot(QAction* action);
    void AddToShortlist(QAction* action);
    void RemoveFromShortlist(QAction* action);
    // The picks and draft actions.
    void DraftPlayerSlot();
    void FinalizePick();
    void ContinueSlot();
    void ContinueUntilHumanSlot();
    void ForfeitPickSlot();
    void UseDraftListSlot();
    void ClearDraftListSlot();
    void finishRoundWithDraftListSlot();
    void KiFinishDraftSlot();
    void FinishDraftWarningSlot();
    void FinishDraftSlot();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    // The draft and its league, as the fresh page and showDraft take them.
    void takeDraft(int32_t draft);
    // The league's next draft in place of the season's once that is held (a historical game's drafts are yearly).
    void followComingDraft();
    void placeWidgets();
    DraftFlowState flowState();
    // Shows what an action answered and refreshes with the sort kept when something moved.
    void afterAction(const DraftActionResult& result);
    void fillOrderTable(const DraftBoardContext& context);
    void fillPicksTable(const DraftBoardContext& context);
    void applyActionStates(const DraftBoardContext& context);
    void attention(const QString& text);

    int32_t m_leagueId = -1;
    int32_t m_draftId = -1;
    int m_columnSet = 27;
    int m_content = 0;
    int m_seasonPart = 1;
    int m_page = 0;
    bool m_keepSort = false;
    bool m_protectionDone = false;
    bool m_askedForProtection = false;
    int m_currentRow = 0;
    int m_idColumn = 18;
    BackgroundLabel* m_topBox = nullptr;
    BackgroundLabel* m_leftBox = nullptr;
    BackgroundLabel* m_rightBox = nullptr;
    QPushButton* m_filterButton = nullptr;
    PagerLabel* m_pager = nullptr;
    PlayerListToolBar* m_toolBar = nullptr;
    QLabel* m_roundLabel = nullptr;
    QLabel* m_payrollLabel = nullptr;
    QLabel* m_infoLabel = nullptr;
    ComboBox* m_seasonBox = nullptr;
    ComboBox* m_setBox = nullptr;
    ComboBox* m_contentBox = nullptr;
    PlayerTable* m_table = nullptr;
    Table* m_orderTable = nullptr;
    Table* m_picksTable = nullptr;
    QMenu* m_menu = nullptr;
};
