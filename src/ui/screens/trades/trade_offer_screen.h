// TradeOfferScreen (screen 19): the offer in hand between the user's club and one other club, its two sides, the
// summary with the scout's view and the answer, the browse list of either club's players, rights and picks, and
// the commands that propose and carry out the offer.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QList>
#include <QtCore/QVector>
#include <cstdint>

class BackgroundLabel;
class CTeam;
class ComboBox;
class HeaderPlayerTable;
class MoneySpinBox;
class PlayerTable;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
class Table;
class TextEdit;
class TradeOffer;
struct ScreenHistoryEntry;
struct TradeContentEntry;
typedef unsigned short USHORT;

class TradeOfferScreen : public ScreenBase
{
    Q_OBJECT

public:
    // The offer of that id, or a new one for the user's club when it is -1 (or names no offer to reopen).
    explicit TradeOfferScreen(QWidget* parent, int32_t offerId = -1);
    // The offer the slot's request names; the shell refuses a slot whose offer is no longer there to reopen
    // (tradeOfferToReopen) before it builds one, so a new offer here is for the user's club.
    TradeOfferScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TradeOfferScreen() override;

    void saveHistoryState() override;

    // The offer on view; null once it has been carried out.
    TradeOffer* offer() const;
    int32_t offerId() const { return m_offerId; }
    // The request the page is shown for names the offer on view, so that its history slot reopens that offer.
    // The opener calls it once the shell has noted the request: a new offer is made before, while it is built.
    void noteOfferInRequest();
    int browseTeamId() const { return m_browseTeamId; }
    int browseKind() const { return m_browseKind; }
    int contentIndex() const { return m_contentIndex; }
    int partnerTeamId() const { return m_partnerTeamId; }
    bool transferMode() const { return m_transferMode; }
    bool immediateMode() const { return m_immediateMode; }
    QString summaryText() const;
    PlayerTable* browseList() const { return m_playerList; }
    Table* pickList() const { return m_pickList; }
    Table* sideTable(int side) const { return side == 0 ? m_sideOne : m_sideTwo; }
    ComboBox* contentCombo() const { return m_contentCombo; }
    ComboBox* teamCombo() const { return m_teamCombo; }
    // The row the next Add takes (what a right click on the browse list stores).
    void storeBrowseRow(int personId, int pickIndex, int issuerId);

signals:
    void updateActionMenu(ScreenId screenId, qint32 message);
    void enableOfferTrade(bool val);
    void enableFinalizeTrade(bool val);
    void enableForceTrade(bool val);
    void OpenPlayerPopup(int playerId, bool retired);
    void ClosePlayerPopup();

public slots:
    void updateScreen() override;
    // "Offer Trade": proposes the offer (graded at once, or sent and answered after some days).
    void OfferTradeSlot();

    void IniNewTrade();
    void UpdateCombos();
    void SelectTeamSlot(int index);
    void TableContentSlot(int index);
    void TableSetSlot(int index);
    void ShowTable();
    void OpenPlayerSlot(QTreeWidgetItem* item, int button);
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);
    void OpenContextMenu();
    void AddPlayerSlot();
    void AddRightsSlot();
    void AddPickSlot();
    void AddPickTwoSlot();
    void OpenPlayerOneSlot(QTreeWidgetItem* item, int button);
    void OpenPlayerTwoSlot(QTreeWidgetItem* item, int button);
    void RemoveOneSlot();
    void RemoveTwoSlot();
    void AddMoneyOneToTrade();
    void AddMoneyTwoToTrade();
    void GenerateEvenNumber();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // trade_offer_screen.cpp
    void buildScreen();
    void placeScreen();
    void placePanels();
    void buildSide(int side);
    void fillTeamCombo();
    void showMessage(const QString& text);
    // trade_offer_screen_refresh.cpp
    void fillSideTable(int side, TradeOffer& offer);
    QVector<TradeContentEntry> contentEntries() const;
    void selectContent(int index);
    // trade_offer_screen_actions.cpp
    void addItem(int kind);
    void openSideRow(int side, QTreeWidgetItem* item, int button);
    void removeFrom(int side);
    // The offer on view from now on, which the top bar's trade commands act on (g_CurrentTradeOfferId).
    void holdOffer(int32_t offerId);

    int32_t m_offerId = -1;
    CTeam* m_ownClub = nullptr;
    CTeam* m_managersClub = nullptr;
    CTeam* m_partnerClub = nullptr;
    int m_browseTeamId = -1;
    int m_partnerTeamId = -1;
    uint16_t m_columnSet = 0;
    uint16_t m_browseKind = 0;
    uint16_t m_idColumn = 19;
    int m_contentIndex = -1;
    uint16_t m_split = 1;
    bool m_immediateMode = false;
    bool m_transferMode = false;
    bool m_keepSort = false;
    int m_storedPickIndex = -1;
    int m_storedDraftNumber = -1;
    int m_storedIssuerId = -1;
    int m_previousMoney[2] = {0, 0};
    int m_browseRow = 0;
    bool m_openedWithOffer = false;
    bool m_browsePartnerFirst = false;
    QList<CTeam*> m_teamList;

    BackgroundLabel* m_infoPanel = nullptr;
    BackgroundLabel* m_bottomPanel = nullptr;
    BackgroundLabel* m_sidePanels[2] = {nullptr, nullptr};
    ComboBox* m_teamCombo = nullptr;
    QLabel* m_teamLabel = nullptr;
    TextEdit* m_summary = nullptr;
    PlayerTable* m_playerList = nullptr;
    HeaderPlayerTable* m_playerHeader = nullptr;
    Table* m_pickList = nullptr;
    ComboBox* m_contentCombo = nullptr;
    ComboBox* m_columnCombo = nullptr;
    ComboBox* m_splitCombo = nullptr;
    Table* m_sideOne = nullptr;
    Table* m_sideTwo = nullptr;
    QLabel* m_moneyLabels[2] = {nullptr, nullptr};
    MoneySpinBox* m_moneyBoxes[2] = {nullptr, nullptr};
    QPushButton* m_confirmButtons[2] = {nullptr, nullptr};
    QMenu* m_addMenu = nullptr;
    QMenu* m_removeMenus[2] = {nullptr, nullptr};
};
