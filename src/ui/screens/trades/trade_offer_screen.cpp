// TradeOfferScreen: its two constructors, the panels and widgets with their geometry, the team box, the resize
// rule and the history entry.
#include "ui/screens/trades/trade_offer_screen.h"

#include "app/navigation/dialog_request.h"
#include "ai/trade_offer.h"
#include "app/trades/trade_offer_view.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/trades/trade_clubs.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "app/navigation/screen_history.h"
#include "ui/drop_shadow.h"
#include "ui/screens/player_list_screen_parts.h"
#include "ui/screens/team/team_panels.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_list_tool_bar.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "ui/widgets/text_inputs.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <algorithm>

// Sets up the page on which a trade offer is started or reopened. Both constructors settle the
// clubs, the view settings and the offer first and then run buildScreen, which reads them while it
// makes the widgets. The offer is held by id, with -1 for none, and holdOffer keeps the member,
// the global copy and the opening request in step. The sort order lives in globals, so a fresh
// page resets it and a restored one writes it back. Sizes inside the panels derive from the
// panels, which must therefore be placed first.
TradeOfferScreen::TradeOfferScreen(QWidget* parent, int32_t offerId) : ScreenBase(parent, ScreenId::TradeOffer)
{
    m_ownClub = tradeOwnClub();
    m_browseTeamId = m_ownClub ? m_ownClub->id : -1;
    g_IdColumn = 1;
    g_SortColumn = 1;
    g_SortAscending = 1;
    // An offer closed meanwhile (a stale id) is no offer to show: a new one starts.
    holdOffer(tradeOfferToReopen(offerId, m_ownClub) ? offerId : -1);
    // Taken after holdOffer has dropped a stale id and before buildScreen, because fillTeamCombo
    // uses it to decide whether the team box shows a single club.
    m_openedWithOffer = m_offerId >= 0;
    buildScreen();
}

TradeOfferScreen::TradeOfferScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::TradeOffer)
{
    // The browse club is often the partner: the club traded for is the user's, as on the way in.
    m_ownClub = tradeOwnClub();
    // The indexes 0 to 10 follow the order in saveHistoryState. A missing value falls back to the
    // default given here, which for the browse club is the user's own club.
    m_browseTeamId = historyInt(entry, 0, m_ownClub ? m_ownClub->id : -1);
    m_columnSet = uint16_t(qMax(0, historyInt(entry, 1, 0)));
    // Bounded to 0 to 3 before the cast; a stored -1 would otherwise turn into 65535.
    m_browseKind = uint16_t(qBound(0, historyInt(entry, 2, 0), 3));
    m_immediateMode = historyInt(entry, 3, 0) != 0;
    // Just the two values of the split box are let through: 5 stays 5, and anything else, such as
    // 3, becomes 1.
    m_split = historyInt(entry, 4, 1) == 5 ? 5 : 1;
    m_transferMode = historyInt(entry, 5, 0) != 0;
    g_SortColumn = historyInt(entry, 6, 1);
    g_SortAscending = historyInt(entry, 7, 1) ? 1 : 0;
    // Stored as plain ints with their sign: -1 ("nothing chosen yet") comes back as -1, not as 65535.
    m_contentIndex = historyInt(entry, 8, -1);
    m_browseRow = qMax(0, historyInt(entry, 9, 0));
    m_openedWithOffer = historyInt(entry, 10, 0) != 0;
    m_keepSort = true;
    // The offer's id is not among the stored ints. It travels as the item of the entry's request,
    // and is trusted as an offer id only when that request was for this screen.
    const int32_t kept = entry.request.screen == ScreenId::TradeOffer ? int32_t(entry.request.item) : -1;
    holdOffer(tradeOfferToReopen(kept, m_ownClub) ? kept : -1);
    // When the offer can no longer be reopened the page starts a new one, so it must not count as
    // opened with an offer, neither in the team box nor in the next history entry.
    if (m_offerId < 0)
        m_openedWithOffer = false;
    buildScreen();
}

TradeOfferScreen::~TradeOfferScreen() = default;

void TradeOfferScreen::saveHistoryState()
{
    // An offer closed by the time the page is left (carried out from the top bar, cancelled by another trade) is
    // stored as none: its id goes to the next offer made. The request changed here is the one the push stores.
    if (!tradeOfferToReopen(m_offerId, m_ownClub)) {
        ScreenRequest shown = openingRequest();
        shown.item = -1;
        setOpeningRequest(shown);
    }
    // Eleven values, read back by position in the history constructor. Inserting one in the middle
    // would shift the meaning of those after it, so both places must change together.
    pushScreenHistory({m_browseTeamId, int(m_columnSet), int(m_browseKind), m_immediateMode ? 1 : 0, int(m_split),
                       m_transferMode ? 1 : 0, g_SortColumn, int(g_SortAscending), m_contentIndex, m_browseRow,
                       m_openedWithOffer ? 1 : 0},
                      ScreenId::TradeOffer);
}

// Looked up by id on each call and not cached, so no pointer outlives its offer here. The result
// can be null, and fillTeamCombo tests it before use.
TradeOffer* TradeOfferScreen::offer() const
{
    return TradeOffer::get(m_offerId);
}

// The one place here that changes the held offer. The member is set first because
// noteOfferInRequest copies the id from it.
void TradeOfferScreen::holdOffer(int32_t offerId)
{
    m_offerId = offerId;
    g_CurrentTradeOfferId = offerId;
    noteOfferInRequest();
}

void TradeOfferScreen::noteOfferInRequest()
{
    // Before the shell has noted the request (while the screen is built) there is none to name it in.
    if (openingRequest().screen != ScreenId::TradeOffer)
        return;
    // Works on a copy: the request is read, its item replaced and the whole handed back, which
    // leaves its other fields as they were.
    ScreenRequest shown = openingRequest();
    shown.item = m_offerId;
    setOpeningRequest(shown);
}

// Gives an empty string while the summary widget has not been built.
QString TradeOfferScreen::summaryText() const
{
    return m_summary ? m_summary->toPlainText() : QString();
}

void TradeOfferScreen::placeScreen()
{
    placeInContentArea(this);
}

// Called from the build and from each later resize; it reads the screen's own size, so placeScreen
// has to run first. With 1400 by 800 the info panel gets int(1400 / 1.75) = 800 by 400, and the
// bottom panel starts at y 410 with a height of 385, which leaves 5 pixels below.
void TradeOfferScreen::placePanels()
{
    const int W = width();
    const int H = height();
    m_infoPanel->setGeometry(5, 5, int(W / 1.75), H / 2);
    const int w0 = m_infoPanel->width();
    const int h0 = m_infoPanel->height();
    m_bottomPanel->setGeometry(5, h0 + 10, W - 10, H - h0 - 15);
    // With that size the side panels start at x 810 and are 585 wide. The first is 200 high and
    // ends at y 205; the second starts at 207 and is 196 high, ending at 403.
    m_sidePanels[0]->setGeometry(w0 + 10, 5, W - w0 - 15, h0 / 2);
    m_sidePanels[1]->setGeometry(w0 + 10, m_sidePanels[0]->height() + 7, W - w0 - 15, h0 / 2 - 4);
    for (BackgroundLabel* panel : {m_bottomPanel, m_sidePanels[0], m_sidePanels[1]})
        fitPanelTitle(panel);
    // The title of the info panel leaves the right of its line to the team box and its label.
    if (auto* title = m_infoPanel->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
        title->setGeometry(0, 5, qMax(0, int(w0 / 1.5) - 120), 20);
}

// Makes one half of the trade, with 0 as the first side and 1 as the second; the slots, object
// names and money limit follow from that number. It needs the side panels already placed and
// m_managersClub already set.
void TradeOfferScreen::buildSide(int side)
{
    BackgroundLabel* panel = m_sidePanels[side];
    const int w = panel->width();
    const int h = panel->height();
    auto* table = new Table(panel);
    table->setObjectName(QStringLiteral("alternate_row_color"));
    auto* header = new Header(table);
    header->setObjectName(QStringLiteral("Header"));
    table->setHeader(header);
    // Leaves the bottom strip to the money row. In a panel 200 high the table ends at 5 + 163 =
    // 168 and the row starts at 170.
    table->setGeometry(0, 5, w, h - 37);
    table->setSortingEnabled(false);
    table->setDragEnabled(true);
    connect(table, &Table::itemClicked, this,
            side == 0 ? &TradeOfferScreen::OpenPlayerOneSlot : &TradeOfferScreen::OpenPlayerTwoSlot);
    (side == 0 ? m_sideOne : m_sideTwo) = table;

    auto* label = new BoxAlternateRowLabel(panel);
    label->setObjectName(side == 0 ? QStringLiteral("money_label_one") : QStringLiteral("money_label_two"));
    label->setText(tr("Money"));
    label->setGeometry(0, h - 30, w / 2, 25);
    m_moneyLabels[side] = label;
    auto* box = new MoneySpinBox(panel);
    box->setObjectName(side == 0 ? QStringLiteral("money_one") : QStringLiteral("money_two"));
    box->setGeometry(w / 2, h - 29, w / 2 - 105, 23);
    // The first side's limit depends on the manager's club, the second side's is a constant. The
    // range is set before valueChanged is connected, so this setup does not call
    // GenerateEvenNumber.
    box->setRange(0, side == 0 ? tradeMoneyLimitOne(m_managersClub) : kTradeMoneyLimitTwo);
    // Without keyboard tracking, typing 250 reports one change when the entry is finished, instead
    // of 2, 25 and 250 in turn.
    box->setKeyboardTracking(false);
    connect(box, qOverload<int>(&MoneySpinBox::valueChanged), this, &TradeOfferScreen::GenerateEvenNumber);
    m_moneyBoxes[side] = box;
    // The amount is handed to the trade's own slot on this click, separately from the value change
    // handled above.
    auto* confirm = makeActionButton(tr("Confirm"), panel, QRect(w - 100, h - 30, 95, 25), actionButtonStyle());
    connect(confirm, &QPushButton::clicked, this,
            side == 0 ? &TradeOfferScreen::AddMoneyOneToTrade : &TradeOfferScreen::AddMoneyTwoToTrade);
    m_confirmButtons[side] = confirm;
    m_removeMenus[side] = new QMenu(this);
}

// The order matters: the screen gets its size, then the manager's club is found, then the panels
// are made and placed, since the widths read below come from them. The sides need both the club
// and the panels. The team box is filled near the end, just before the page either starts a new
// trade or shows the held one.
void TradeOfferScreen::buildScreen()
{
    setObjectName(QStringLiteral("HomeScreen"));
    placeScreen();
    m_managersClub = tradeManagersClub();
    m_infoPanel = new BackgroundLabel(this, tr("TRADE INFO"));
    m_bottomPanel = new BackgroundLabel(this, QString());
    m_sidePanels[0] = new BackgroundLabel(this, QString());
    m_sidePanels[1] = new BackgroundLabel(this, QString());
    placePanels();
    const int w0 = m_infoPanel->width();
    const int h0 = m_infoPanel->height();
    // The split between title and team box, at two thirds of the panel. For a width of 800 it is
    // 533: the box runs from 533 to 795, its label from 423 to 523, and the title set in
    // placePanels ends at 413.
    const int c = int(w0 / 1.5);

    m_teamCombo = new ComboBox(m_infoPanel);
    m_teamCombo->setObjectName(QStringLiteral("team_combo"));
    m_teamCombo->setGeometry(c, 5, w0 - c - 5, 22);
    m_teamCombo->view()->setMinimumHeight(75);
    connect(m_teamCombo, qOverload<int>(&ComboBox::activated), this, &TradeOfferScreen::SelectTeamSlot);
    m_teamLabel = new BoxAlternateRowLabel(m_infoPanel);
    m_teamLabel->setText(tr("Select Team"));
    m_teamLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_teamLabel->setGeometry(c - 110, 5, 100, 22);
    m_summary = new TextEdit(m_infoPanel);
    m_summary->setObjectName(QStringLiteral("trade"));
    m_summary->setReadOnly(true);
    m_summary->setGeometry(0, 32, w0, h0 - 37);

    const int wb = m_bottomPanel->width();
    const int hb = m_bottomPanel->height();
    m_playerList = makePlayerList(m_bottomPanel, 15, true);
    // An unchecked cast: it relies on makePlayerList giving the list a HeaderPlayerTable as its
    // header.
    m_playerHeader = static_cast<HeaderPlayerTable*>(m_playerList->header());
    m_playerList->setGeometry(0, 33, wb, hb - 42);
    m_playerList->teamId = -1;
    m_playerList->statsScope = m_split;
    connectPlayerListToScreen(m_playerList, this);
    m_pickList = new Table(m_bottomPanel);
    m_pickList->setObjectName(QStringLiteral("alternate_row_color"));
    auto* pickHeader = new Header(m_pickList);
    pickHeader->setObjectName(QStringLiteral("Header"));
    m_pickList->setHeader(pickHeader);
    // The same rectangle as the player list. The two tables share one place, which is why this one
    // starts hidden.
    m_pickList->setGeometry(0, 33, wb, hb - 42);
    m_pickList->setUniformRowHeights(true);
    m_pickList->setIconSize(QSize(70, 15));
    m_pickList->setSortingEnabled(true);
    connect(m_pickList, &Table::itemClicked, this, &TradeOfferScreen::OpenPlayerSlot);
    m_pickList->hide();

    m_contentCombo = new ComboBox(m_bottomPanel);
    m_contentCombo->setObjectName(QStringLiteral("content_combo"));
    m_contentCombo->view()->setMinimumHeight(80);
    m_contentCombo->setGraphicsEffect(makeSmallDropShadow());
    connect(m_contentCombo, qOverload<int>(&ComboBox::activated), this, &TradeOfferScreen::TableContentSlot);
    m_columnCombo = new ComboBox(m_bottomPanel);
    m_columnCombo->setObjectName(QStringLiteral("column_sets"));
    m_columnCombo->view()->setMinimumHeight(250);
    m_columnCombo->setGraphicsEffect(makeSmallDropShadow());
    connect(m_columnCombo, qOverload<int>(&ComboBox::activated), this, &TradeOfferScreen::TableSetSlot);
    m_splitCombo = new ComboBox(m_bottomPanel);
    m_splitCombo->setObjectName(QStringLiteral("split_combo"));
    // The item data are the values m_split can take, 1 and 5. The index set below must follow the
    // order in which the two items are added.
    m_splitCombo->addItem(tr("Regular Season"), 1);
    m_splitCombo->addItem(tr("Playoffs"), 5);
    m_splitCombo->view()->setMinimumHeight(34);
    m_splitCombo->setCurrentIndex(m_split == 5 ? 1 : 0);
    m_splitCombo->setEnabled(false);
    m_splitCombo->hide();

    buildSide(0);
    buildSide(1);
    m_addMenu = new QMenu(this);

    // Has to run before the branch below, because it settles the partner club, the content index
    // and whether the partner's players come first.
    fillTeamCombo();
    if (m_offerId < 0)
        IniNewTrade();
    else
        UpdateCombos();
}

// Gathers the active clubs of one league, fills the box with the possible partners and settles
// m_partnerTeamId. An offer on hold decides the partner; without one, the club on view is taken if
// it is another club of the same league.
void TradeOfferScreen::fillTeamCombo()
{
    m_teamList.clear();
    // The manager's club decides the league, then the user's own club. With neither, the league is
    // -1.
    const int league = m_managersClub ? m_managersClub->GetLeagueId() : (m_ownClub ? m_ownClub->GetLeagueId() : -1);
    // qAsConst keeps the loop from detaching the shared list, which would copy it.
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->IsActive() && team->GetLeagueId() == league)
            m_teamList.append(team);
    // Clubs with the same full name keep their order from g_TeamList, so the list comes out the
    // same each time.
    std::stable_sort(m_teamList.begin(), m_teamList.end(),
                     [](const CTeam* a, const CTeam* b) { return a->GetFullName() < b->GetFullName(); });
    m_teamCombo->clear();
    int defaultPartner = -1;
    const CTeam* mine = m_managersClub ? m_managersClub : m_ownClub;
    for (CTeam* team : qAsConst(m_teamList)) {
        // The user's club stays in m_teamList but is left out of the box, so a position in the box
        // is not a position in the list. The club's id is stored as item data for that reason.
        if (team == mine)
            continue;
        m_teamCombo->addItem(team->GetFullName(), team->id);
        if (defaultPartner < 0)
            defaultPartner = team->id;
    }
    TradeOffer* current = offer();
    int preselect = -1;
    if (current)
        preselect = current->partnerTeamId;
    else if (const CTeam* shown = CTeam::get(subjectClub()); shown && shown != mine &&
                                                                     shown->GetLeagueId() == league)
        preselect = shown->id;
    // A partner chosen on the way in (the club on view) shows its players first.
    m_browsePartnerFirst = m_contentIndex == -1 && preselect >= 0;
    // Must follow the test above: -1 means that nothing has been chosen yet, and that is lost once
    // the index becomes 0.
    if (m_contentIndex == -1)
        m_contentIndex = 0;
    const int entry = m_teamCombo->findData(preselect);
    if (!current) {
        // When the wanted club is not in the box, the first entry is shown and defaultPartner, the
        // id of that same entry, becomes the partner, so box and member agree. With no clubs
        // listed the partner stays -1.
        m_teamCombo->setCurrentIndex(entry >= 0 ? entry : 0);
        m_partnerTeamId = entry >= 0 ? preselect : defaultPartner;
    } else {
        // An offer's partner that is not listed gives entry -1, which leaves the box without a
        // selection; the partner is then taken from the offer itself.
        m_teamCombo->setCurrentIndex(entry);
        m_partnerTeamId = entry >= 0 ? m_teamCombo->itemData(entry).toInt() : current->partnerTeamId;
        if (m_partnerTeamId != current->partnerTeamId && m_partnerTeamId != current->proposerTeamId)
            m_partnerTeamId = current->partnerTeamId;
    }
    // An offer begun on this page keeps the full list. For a reopened one the other side is
    // picked: if the user's club is 4, an offer from 4 to 9 and one from 9 to 4 both show club 9.
    if (current && m_openedWithOffer) {
        // The offer names its clubs: the box shows the other club alone (a club of another league included).
        CTeam* other = CTeam::get(mine && current->proposerTeamId == mine->id ? current->partnerTeamId
                                                                                      : current->proposerTeamId);
        m_teamCombo->clear();
        if (other)
            m_teamCombo->addItem(other->GetFullName(), other->id);
        // The club can still be changed while the offer has no main player, that is, while the id
        // is negative; after that the box is locked.
        m_teamCombo->setEnabled(current->mainPlayerId < 0);
    }
}

void TradeOfferScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    // Comes before placePanels, which works from the screen's new width and height.
    placeScreen();
    if (m_infoPanel)
        placePanels();
}

// An empty text opens no dialog, so a caller can pass on a message without testing it first.
void TradeOfferScreen::showMessage(const QString& text)
{
    if (!text.isEmpty())
        showMessageDialog(tr("Attention!"), text, QString(), tr("CANCEL"));
}
