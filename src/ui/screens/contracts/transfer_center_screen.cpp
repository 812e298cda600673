// TransferCenterScreen: its four boxes, the refresh from the core's free-agent centre, the simulation look and the
// clicks on its tables.
#include "ui/screens/contracts/transfer_center_screen.h"

#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/contracts/transfer_centre.h"
#include "app/navigation/screen_table.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/chelper.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "app/navigation/screen_history.h"
#include "foundation/settings.h"
#include "sim/continue_driver.h"
#include "ui/screens/player_list_screen_parts.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_list_tool_bar.h"
#include "ui/widgets/pager_label.h"
#include "ui/widgets/player_context_menu.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// Highest index of the simulation pictures. UpdateTransferCenter runs m_frame from 1 up to it and
// then starts again at 1, so picture 0 is not used.
constexpr int kLastFrame = 72;
// Begins with a space because teamLink writes the link target without quotes: the space ends the
// target, and the closing bracket at the end finishes the opening tag.
const QString kLinkStyle = QStringLiteral(" style=\"color: #3EC6EF;text-decoration:none\">");

CPersonal* manager()
{
    return CPersonal::get(g_CurrentManagerIndex);
}

// Club 12 gets the target Team#12, the form that openLabelLinkSlot takes apart again.
QString teamLink(const CTeam& team)
{
    return QStringLiteral("<a href=Team#%1").arg(team.id) + kLinkStyle + team.GetAbbreviation() +
           QStringLiteral("</a>");
}

}  // namespace

// With start_sim the first list fill asks for the quick list, and the first UpdateTransferCenter
// call gives the screen its simulation look, with choices and table clicks off. After that
// UpdateTransferCenter turns the picture, and UpdateTransferCenterTables refreshes the other boxes
// while the free-agent list stands still. Without start_sim, changes of column set, split or page
// go through updateScreen, which refills the list. The id and sort columns are globals that other
// list screens set too, so they are given their values here, before buildScreen draws the first
// rows.
TransferCenterScreen::TransferCenterScreen(QWidget* parent, bool start_sim) : ScreenBase(parent, ScreenId::TransferCenter)
{
    m_quickList = start_sim;
    m_firstUpdate = start_sim;
    g_IdColumn = 1;
    g_SortColumn = 1;
    g_SortAscending = 1;
    if (g_CHelper)
        g_CHelper->ResetFilter();
    m_teamId = subjectClub();
    buildScreen();
}

// Stored values are brought into range before buildScreen uses them: negative sets, pages and rows
// become 0, a sort column below 1 becomes 1, and a split other than 5 becomes 1.
TransferCenterScreen::TransferCenterScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::TransferCenter)
{
    m_teamId = historyInt(entry, 0, subjectClub());
    m_columnSet = std::max(0, historyInt(entry, 1, 0));
    m_reserved = historyInt(entry, 2, 1);
    m_split = historyInt(entry, 3, 1) == 5 ? 5 : 1;
    g_SortColumn = uint16_t(std::max(1, historyInt(entry, 4, 1)));
    g_SortAscending = historyInt(entry, 5, 1) != 0 ? 1 : 0;
    // The stored simulation flag [6] is not taken back: a screen rebuilt from the history is outside the
    // simulation and shows its full list.
    m_page = std::max(0, historyInt(entry, 7, 0));
    m_listRow = std::max(0, historyInt(entry, 8, 0));
    m_signingsRow = std::max(0, historyInt(entry, 9, 0));
    // Without this the first fill would replace the restored sort by the default one when the set
    // is 0 or 11.
    m_keepSort = true;
    setAttribute(Qt::WA_AlwaysShowToolTips);
    buildScreen();
}

TransferCenterScreen::~TransferCenterScreen() = default;

void TransferCenterScreen::saveHistoryState()
{
    // The constructor reads these back by position, so a new value belongs at the end. The last
    // two are the rows noted by the click slots, which updateScreen scrolls to.
    pushScreenHistory({int(subjectClub()), m_columnSet, m_reserved, m_split, int(g_SortColumn), g_SortAscending != 0,
                       m_simFlag, m_page, m_listRow, m_signingsRow},
                      ScreenId::TransferCenter);
}

void TransferCenterScreen::buildScreen()
{
    setObjectName(QStringLiteral("HomeScreen"));
    placeInContentArea(this);
    const int W = width();

    m_stop = new QPushButton(tr("Press ESC or click to stop sim!"), this);
    m_stop->setObjectName(QStringLiteral("action_button"));
    // A style sheet's font reaches the button when it is polished. Measured before that, the width
    // could be too small for the text.
    m_stop->ensurePolished();
    const int stopWidth = std::max(200, m_stop->fontMetrics().horizontalAdvance(m_stop->text()) + 24);
    m_stop->setGeometry(W - 5 - stopWidth, 0, stopWidth, 23);
    m_stop->hide();
    m_animation = new QLabel(this);
    m_animation->setObjectName(QStringLiteral("sim_animation"));
    // Ends 10 pixels before the button: with W = 1000 and a 200 pixel button, the button starts at
    // 795 and the picture runs from 5 to 785.
    m_animation->setGeometry(5, 0, std::max(0, m_stop->x() - 15), 25);
    m_animation->hide();

    m_listBox = new BackgroundLabel(this, QString());
    m_offersBox = new BackgroundLabel(this, QString());
    m_financesBox = new BackgroundLabel(this, tr("FINANCES"));
    m_signingsBox = new BackgroundLabel(this, QString());
    // The finances box is left out because it is the one with a title to show.
    for (BackgroundLabel* box : {m_listBox, m_offersBox, m_signingsBox})
        if (auto* title = box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
            title->hide();
    placeBoxes();

    m_menu = PlayerContextMenu::forScreen(this);
    // Refreshes after the menu's actions keep the list's order.
    disconnect(m_menu, &PlayerContextMenu::updateActiveSceen, this, nullptr);
    // The disconnect above drops whatever link this signal already has to the screen. Left in
    // place, it would run beside the new one, without m_keepSort raised.
    connect(m_menu, &PlayerContextMenu::updateActiveSceen, this, &TransferCenterScreen::updateScreenFromContextMenu);

    const int LW = m_listBox->width();
    const int LH = m_listBox->height();
    m_list = makePlayerList(m_listBox, 15);
    m_list->statsScope = m_split;
    m_list->setGeometry(0, 35, LW, LH - 43);

    PlayerListToolBar::Shape shape;
    shape.pager = true;
    m_toolBar = new PlayerListToolBar(m_listBox, shape);
    m_toolBar->place(0, 0, LW);
    m_contentBox = m_toolBar->addContentChoice(150, 270);
    m_splitBox = m_toolBar->addSplitChoice(150, 35);
    m_filterButton = m_toolBar->filterButton();
    m_pager = m_toolBar->pager();
    // The caption as wide as its text needs in the skin's font, the count right after it.
    auto* signedCaption = new BoxAlternateRowLabel(m_toolBar);
    signedCaption->setText(tr("CONTRACTS SIGNED: "));
    signedCaption->ensurePolished();
    const int captionWidth = std::max(160, signedCaption->fontMetrics().horizontalAdvance(signedCaption->text()) + 24);
    signedCaption->setGeometry(315, 5, captionWidth, 25);
    m_contracts = new BoxAlternateRowLabel(m_toolBar);
    m_contracts->setObjectName(QStringLiteral("contracts_signed"));
    // At the least caption width of 160 the count starts at 315 + 160 + 3 = 478; a longer
    // translation moves it to the right.
    m_contracts->setGeometry(315 + captionWidth + 3, 5, 150, 25);

    m_offers = new Table(m_offersBox);
    m_offers->setObjectName(QStringLiteral("alternate_row_color"));
    auto* offersHeader = new Header(m_offers);
    offersHeader->setObjectName(QStringLiteral("Header"));
    m_offers->setHeader(offersHeader);
    m_offers->setIconSize(QSize(70, 15));
    m_offers->setGeometry(0, 5, m_offersBox->width(), m_offersBox->height() - 10);
    connect(offersHeader, &Header::changeEnter, m_offers, &Table::prepareTooltip);

    m_signings = new Table(m_signingsBox);
    m_signings->setObjectName(QStringLiteral("NoHover"));
    auto* signingsHeader = new Header(m_signings);
    signingsHeader->setObjectName(QStringLiteral("Header"));
    m_signings->setHeader(signingsHeader);
    // The signings table takes no focus or selection and has no click slot. Its player and team
    // cells lead on through link labels instead.
    m_signings->setFocusPolicy(Qt::NoFocus);
    m_signings->setSelectionMode(QAbstractItemView::NoSelection);
    m_signings->setIconSize(QSize(70, 15));
    m_signings->setGeometry(0, 5, m_signingsBox->width(), m_signingsBox->height() - 10);
    connect(signingsHeader, &Header::changeEnter, m_signings, &Table::prepareTooltip);

    // The finances: captions 30 % and values 20 % of the box, two pairs a row.
    const int FW = m_financesBox->width();
    // V is the caption width and Y the value width. A box 500 wide gives 150 and 100, so the
    // second pair of columns starts at 250.
    const int V = int(FW * 0.6 * 0.5);
    const int Y = int(FW * 0.4 * 0.5);
    const QVector<TransferCentreMoneyRow> rows = transferCentreMoneyCaptions();
    for (int i = 0; i < rows.size(); ++i) {
        // The first four rows fill the left pair from the top and the next four the right pair:
        // index 5 lands in row 1 on the right, at y = 55. The grid has room for eight; a ninth
        // would fall on the place of the fifth.
        const int row = i % 4;
        const int x = i < 4 ? 0 : V + Y;
        const int y = 35 + 20 * row;
        // Even and odd rows get different label classes, which gives the striped look. Caption and
        // value of a row share the class, so the stripe runs across both.
        const auto rowLabel = [&]() -> QLabel* {
            if (row % 2 == 0)
                return new BoxAlternateRowLabel(m_financesBox);
            return new BoxRowLabel(m_financesBox);
        };
        QLabel* caption = rowLabel();
        caption->setText(rows.at(i).caption);
        caption->setGeometry(x, y, V, 20);
        QLabel* value = rowLabel();
        // fillFinances finds the label again by this name, so the captions and the later values
        // must use the same object names.
        value->setObjectName(rows.at(i).objectName);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setGeometry(x + V, y, Y, 20);
    }

    connect(m_list, &PlayerTable::itemClicked, this, &TransferCenterScreen::OpenPlayerSlot);
    connect(m_list, &PlayerTable::itemEntered, this,
            qOverload<QTreeWidgetItem*, int>(&TransferCenterScreen::OpenPlayerPopup));
    connect(m_list, &PlayerTable::ClosePlayerPopup, this, &TransferCenterScreen::ClosePlayerPopup);
    connect(m_offers, &Table::itemClicked, this, &TransferCenterScreen::OpenPlayerTwoSlot);
    connect(m_list, &PlayerTable::BackSlotClicked, this, &TransferCenterScreen::BackSlotClicked);
    connect(m_list, &PlayerTable::NextSlotClicked, this, &TransferCenterScreen::NextSlotClicked);
    for (Table* table : {m_offers, m_signings}) {
        connect(table, &Table::BackSlotClicked, this, &TransferCenterScreen::BackSlotClicked);
        connect(table, &Table::NextSlotClicked, this, &TransferCenterScreen::NextSlotClicked);
    }
    connect(m_contentBox, qOverload<int>(&ComboBox::activated), this, &TransferCenterScreen::TableContentSlot);
    connect(m_splitBox, qOverload<int>(&ComboBox::activated), this, &TransferCenterScreen::TableSplitSlot);
    connect(m_filterButton, &QPushButton::clicked, this, [] { showFilterDialog(); });
    connect(m_pager, &PagerLabel::nextButtonClicked, this, &TransferCenterScreen::nextTab);
    connect(m_pager, &PagerLabel::prevButtonClicked, this, &TransferCenterScreen::prevTab);
    connect(m_stop, &QPushButton::clicked, this, &TransferCenterScreen::StopSim);
    m_frame = 1;
    updateScreen();
}

// Worked through for 1000 by 700: a is 333 and b is 155. The list covers y 25 to 358, the offers
// 363 to 518 and the finances 523 to 695. The signings stand on the right from x 510 to 995 and y
// 363 to 695, so both halves end 5 pixels above the lower edge.
void TransferCenterScreen::placeBoxes()
{
    const int W = width();
    const int H = height();
    const int a = int(H / 2.1);
    const int b = int(H / 4.5);
    m_listBox->setGeometry(5, 25, W - 10, a);
    m_offersBox->setGeometry(5, a + 30, W / 2, b);
    m_financesBox->setGeometry(5, a + b + 35, W / 2, H - a - b - 40);
    m_signingsBox->setGeometry(W / 2 + 10, a + 30, W - W / 2 - 15, H - a - 35);
    // The titles span their boxes, not the default width.
    for (BackgroundLabel* box : {m_listBox, m_offersBox, m_financesBox, m_signingsBox})
        if (auto* title = box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
            title->setGeometry(0, 5, box->width(), 20);
}

void TransferCenterScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        // setGeometry with a new size leads to another resize event, so the comparison is what
        // ends the round.
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    // placeInContentArea can resize the screen before buildScreen has created the boxes.
    if (m_listBox)
        placeBoxes();
}

// Refreshes the whole screen, or while m_simFlag is raised leaves the free-agent list with its
// rows and only disables it. Without a club or its league it returns early and the old content
// stays.
void TransferCenterScreen::updateScreen()
{
    CTeam* club = CTeam::get(subjectClub());
    CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
    if (!club || !league)
        return;
    // The sort roles have to be set before fillFreeAgents, which sorts the table by the global
    // settings.
    clearTableSortRoles();
    g_SortRolePositionName = 1;
    g_SortRoleLastName = 2;
    if (!m_simFlag) {
        m_offers->setHeaderStyle(club);
        m_signings->setHeaderStyle(club);
        fillFreeAgents(*club, *league);
        m_list->setEnabled(true);
    } else {
        m_list->setEnabled(false);
    }
    // Comes after the list because fillFreeAgents may replace m_columnSet, and the box has to show
    // the set that is really in use.
    fillComboBox();
    fillSignings(*league);
    fillOffers(*club);
    fillFinances(*club);
    m_contracts->setText(transferCentreContractsText(*club));
    // Both flags hold for one refresh. They are cleared after the fills, since fillSignings still
    // reads m_simFlag and fillFreeAgents reads m_keepSort, so a caller has to raise them again
    // before the next refresh.
    m_simFlag = false;
    m_keepSort = false;
    // The tables may be shorter than when the rows were noted, so a row beyond the end is ignored.
    if (m_listRow >= 0 && m_listRow < m_list->topLevelItemCount())
        m_list->scrollToItem(m_list->topLevelItem(m_listRow));
    if (m_signingsRow >= 0 && m_signingsRow < m_signings->topLevelItemCount())
        m_signings->scrollToItem(m_signings->topLevelItem(m_signingsRow));
}

// Replaces the global browse list as well as the table's players, and nextTab takes its page limit
// from that global list.
void TransferCenterScreen::fillFreeAgents(CTeam& club, const CLeague& league)
{
    m_list->hide();
    m_list->clear();
    g_BrowseList = transferCentreFreeAgents(league, m_teamId >= 0 ? m_teamId : club.id, m_quickList);
    // The quick list serves a single fill; later refills ask for the list without it.
    m_quickList = false;
    const int rows = g_BrowseList.size();
    // The page is checked against the new number of rows before the pager and the table receive
    // it, so both show the same page.
    m_page = transferCentrePage(m_page, rows);
    m_pager->SetPageOfRows(m_page, rows);
    m_list->players = g_BrowseList;
    const bool fog = listsUnderFogOfWar();
    m_columnSet = transferCentreEffectiveSet(m_columnSet, fog);
    m_list->page = m_page;
    m_list->tableKind = m_columnSet;
    m_list->firstColumnMode = 0;
    m_list->statsScope = m_split;
    if (m_columnSet >= 11)
        m_list->statsLeagueId = league.GetId();
    m_idColumn = leagueRosterIdColumn(m_columnSet);
    // Set 0 opens sorted by column 15 and set 11 by column 6 unless the order is to be kept. If
    // set 0 is sorted by column 3 and the user turns the page, nextTab raises m_keepSort and 3
    // stays; choosing set 0 in the box leaves the flag down and goes back to 15.
    if (!m_keepSort && m_columnSet == 0) {
        g_SortColumn = 15;
        g_SortAscending = 1;
    } else if (!m_keepSort && m_columnSet == 11) {
        g_SortColumn = 6;
        g_SortAscending = 1;
    }
    // The id column follows from the set chosen above and must be stored before the sort. The
    // click slots read the player id from the same column.
    g_IdColumn = uint16_t(m_idColumn);
    sortPlayerTableAsStored(*m_list);
    m_list->show();
}

void TransferCenterScreen::fillComboBox()
{
    const bool fog = listsUnderFogOfWar();
    m_toolBar->showColumnSets(transferCentreEntries(fog), m_columnSet, transferCentreIndexOf(m_columnSet, fog));
    m_toolBar->showSplit(m_split);
}

// Fills one row for each signing shown, in the order transferCentreSignings gives. While m_simFlag
// is raised the names and teams are plain text and the number of rows is capped, which spares
// building link labels at each refresh.
void TransferCenterScreen::fillSignings(const CLeague& league)
{
    m_signings->hide();
    m_signings->clear();
    m_signings->setColumns({85, 35, 0, 50, 100, 110, 55, 10},
                           {tr("DATE"), tr("POS"), tr("SIGNINGS"), tr("TEAM"), tr("ANNUAL"), tr("TOTAL"), tr("YEARS"),
                            QString()});
    m_signings->setColumnHidden(7, true);
    const QList<TransferCentreSigning> signings = transferCentreSignings(league, worldCurrentDate());
    const bool plain = m_simFlag;
    const int shown = plain ? std::min<int>(signings.size(), kTransferCentreSimSignings) : signings.size();
    for (int i = 0; i < shown; ++i) {
        const TransferCentreSigning& s = signings.at(i);
        const Contract* contract = s.player->GetContract(false, false);
        const CTeam* team = CTeam::get(s.teamId);
        auto* item = new TableItem(m_signings);
        item->setText(0, numericDateText(s.date));
        item->setText(1, s.player->GetPositionShort(false));
        // Without a contract the salary, total and years cells stay empty and the row is still
        // shown.
        if (contract) {
            item->setText(4, moneyToString(contract->GetAverageSalary(false)));
            item->setText(5, moneyToString(contract->GetTotalValue()));
            item->setText(6, QString::number(contract->GetYearsLeft()));
        }
        item->setText(7, QString::number(s.player->id));
        if (plain) {
            item->setText(2, s.player->GetFullName());
            item->setText(3, team ? team->GetAbbreviation() : QString());
        } else {
            // The label covers column 2 in place of an item text, so the name can be clicked as a
            // link.
            auto* name = new QLabel(QString(s.player->GetLinkHtml(LINK_FULL_NAME)), this);
            name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            connect(name, &QLabel::linkActivated, this, &TransferCenterScreen::openLabelLink);
            m_signings->setItemWidget(item, 2, name);
            if (team) {
                auto* link = new QLabel(teamLink(*team), this);
                link->setObjectName(QStringLiteral("table_click"));
                link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                connect(link, &QLabel::linkActivated, this, &TransferCenterScreen::openLabelLinkSlot);
                m_signings->setItemWidget(item, 3, link);
            }
        }
        // Total and years are right-aligned, the columns before them left-aligned. The hidden id
        // column is left out.
        for (int c = 0; c < 7; ++c)
            item->setTextAlignment(c, (c >= 5 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    m_signings->show();
}

// Offers are listed only when the current manager runs this club. Otherwise the table keeps its
// headings and has no rows.
void TransferCenterScreen::fillOffers(CTeam& club)
{
    m_offers->hide();
    m_offers->clear();
    m_offers->setColumns({50, 0, 100, 60, 50, 60, 10},
                         {tr("POS"), tr("OPEN OFFERS"), tr("ANNUAL"), tr("YEARS"), tr("TOP"), tr("ACTIVE"), QString()});
    m_offers->setColumnHidden(6, true);
    const CPersonal* own = manager();
    if (own && own->GetTeamId() == club.id) {
        for (const TransferCentreOffer& row : transferCentreOffers(club)) {
            auto* item = new TableItem(m_offers);
            const CTeam* top = CTeam::get(row.topOfferTeamId);
            item->setText(0, row.player->GetPositionShort(false));
            item->setText(1, row.player->GetFullName());
            item->setText(2, moneyToString(row.offer->GetAverageSalary(false)));
            item->setText(3, QString::number(row.offer->GetYearsLeft()));
            // The dash stands for a top offer whose team is not found.
            item->setText(4, top ? top->GetAbbreviation() : QStringLiteral("-"));
            item->setText(5, row.active ? tr("YES") : tr("NO"));
            // OpenPlayerTwoSlot reads the player id from this hidden column, so the index 6 has to
            // be the same in both places.
            item->setText(6, QString::number(row.player->id));
            item->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
            item->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(4, Qt::AlignCenter);
            item->setTextAlignment(5, Qt::AlignCenter);
            // An inactive offer is greyed in the six visible columns and can still be clicked.
            if (!row.active)
                for (int c = 0; c < 6; ++c)
                    item->setForeground(c, QColor(95, 95, 95));
        }
    }
    m_offers->show();
}

void TransferCenterScreen::fillFinances(CTeam& club)
{
    for (const TransferCentreMoneyRow& row : transferCentreMoney(club, manager())) {
        // The labels were made in buildScreen; a value whose name has no label there is skipped.
        auto* label = m_financesBox->findChild<QLabel*>(row.objectName);
        if (!label)
            continue;
        label->setText(row.value);
        // At 0 the colour of the last refresh stays.
        // Shades of red and green that read on the dark box.
        if (row.colour == 1)
            label->setStyleSheet(QStringLiteral("QLabel { color : #f85149; }"));
        else if (row.colour == 2)
            label->setStyleSheet(QStringLiteral("QLabel { color : #3fb950; }"));
    }
}

// Keeps the user's sort through the refresh that follows a menu action; a plain updateScreen would
// bring back the default for sets 0 and 11.
void TransferCenterScreen::updateScreenFromContextMenu()
{
    m_keepSort = true;
    updateScreen();
}

void TransferCenterScreen::TableContentSlot(int number)
{
    // The number is a position in the box, and the set behind it depends on fog of war, just as
    // when fillComboBox filled the box.
    const int set = transferCentreColumnSetAt(number, listsUnderFogOfWar());
    takeColumnSetChoice(m_columnSet, set);
    updateScreen();
}

void TransferCenterScreen::TableSplitSlot(int number)
{
    m_split = gameTypeOfEntry(m_splitBox, number);
    m_list->statsScope = m_split;
    updateScreen();
}

// The rows of both tables are noted before the checks, so the history can bring the view back to
// them. With no current item the index is -1 and is stored as 0. Column 0 opens the player's page,
// another column the menu.
void TransferCenterScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    m_listRow = std::max(0, m_list->indexOfTopLevelItem(m_list->currentItem()));
    m_signingsRow = std::max(0, m_signings->indexOfTopLevelItem(m_signings->currentItem()));
    if (!item || m_simLook)
        return;
    const int id = item->text(m_idColumn).toInt();
    if (column != 0) {
        selectPlayer(id);  // the menu's player
        m_menu->openContextMenu(nullptr);
        return;
    }
    // Restores the table's players as the list to browse, since the global may have been changed
    // elsewhere in the meantime.
    g_BrowseList = m_list->players;
    openScreen(ScreenRequest::playerInfo(id, false, 0).withStrip());
}

// Works like OpenPlayerSlot for the offers, but takes the id from the fixed hidden column and
// leaves g_BrowseList as it is.
void TransferCenterScreen::OpenPlayerTwoSlot(QTreeWidgetItem* item, int column)
{
    m_listRow = std::max(0, m_list->indexOfTopLevelItem(m_list->currentItem()));
    m_signingsRow = std::max(0, m_signings->indexOfTopLevelItem(m_signings->currentItem()));
    if (!item || m_simLook)
        return;
    const int id = item->text(6).toInt();
    if (column != 0) {
        selectPlayer(id);  // the menu's player
        m_menu->openContextMenu(nullptr);
        return;
    }
    openScreen(ScreenRequest::playerInfo(id, false, 0).withStrip());
}

void TransferCenterScreen::OpenPlayerPopup(QTreeWidgetItem* item, int column)
{
    relayRowPopup(this, item, column, m_idColumn);
}

void TransferCenterScreen::UpdateTransferCenter(bool do_animation_only)
{
    (void)do_animation_only;
    UpdateTransferCenter();
}

// Advances the simulation picture by one. The first call on a screen opened with start_sim also
// colours the label and switches the controls off; later calls stop after the picture.
void TransferCenterScreen::UpdateTransferCenter()
{
    m_simFlag = true;
    if (m_firstUpdate) {
        const CPersonal* own = manager();
        const CTeam* team = own ? CTeam::get(own->GetTeamId()) : nullptr;
        // The club's primary colour is used unless its secondary colour is white. In that case, or
        // when the manager has no team, the text is black.
        const QString colour = team && team->GetSecondaryColor().name() != QStringLiteral("#ffffff")
                                   ? team->GetPrimaryColor().name()
                                   : QStringLiteral("#000000");
        m_animation->setStyleSheet(QStringLiteral("QLabel { background-color: transparent; color: %1; border-right: "
                                                  "1px transparent; border-left: 1px transparent; font-family: "
                                                  "Roboto; font-size: 13px; font-weight: bold; }")
                                       .arg(colour));
    }
    // After picture 72 the counter stands at 73, which this check turns back to 1 before the array
    // is read.
    if (m_frame < 1 || m_frame > kLastFrame)
        m_frame = 1;
    if (g_CHelper) {
        const QPixmap& picture = g_CHelper->simAnimationIcons[m_frame];
        // A picture taller than the label is scaled down with its proportions kept: one 50 high in
        // the 25 pixel label is halved in both directions. A smaller one is left at its size.
        m_animation->setPixmap(picture.height() > m_animation->height()
                                   ? picture.scaledToHeight(m_animation->height(), Qt::SmoothTransformation)
                                   : picture);
    }
    ++m_frame;
    // m_firstUpdate is set only by start_sim and cleared at the end of this method, so the changes
    // below happen once.
    if (!m_firstUpdate)
        return;
    m_animation->show();
    m_stop->show();
    m_stop->raise();
    m_contentBox->setEnabled(false);
    m_splitBox->setEnabled(false);
    m_filterButton->setEnabled(false);
    // The pages rest with the list while days run.
    m_pager->setEnabled(false);
    m_menu->setEnabled(false);
    m_list->setObjectName(QStringLiteral("NoHover"));
    m_list->setStyleSheet(QStringLiteral("PlayerTable::item:hover { background-color: transparent;}"));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    if (g_CSettings) {
        m_offers->header()->setStyleSheet(g_CSettings->style_table_header_normal);
        m_signings->header()->setStyleSheet(g_CSettings->style_table_header_normal);
    }
    // From here on the two player click slots return without opening a page or a menu.
    m_simLook = true;
    m_firstUpdate = false;
}

// Raising m_simFlag first makes updateScreen skip the free-agent list and refresh the signings,
// offers, finances and contract count.
void TransferCenterScreen::UpdateTransferCenterTables()
{
    m_simFlag = true;
    updateScreen();
}

void TransferCenterScreen::nextTab()
{
    if (m_page < transferCentreLastPage(g_BrowseList.size())) {
        ++m_page;
        // Without this, sets 0 and 11 would fall back to their default sort and the next page
        // would belong to a different order.
        m_keepSort = true;
        updateScreen();
    }
}

void TransferCenterScreen::prevTab()
{
    // Pages count from 0, so the first page has nothing before it.
    if (m_page > 0) {
        --m_page;
        m_keepSort = true;
        updateScreen();
    }
}

void TransferCenterScreen::StopSim()
{
    // Sends a request to stop; the screen's own simulation look is not changed here.
    if (manager())
        requestContinueStop();
}

// Team#12 is cut after the hash sign, 12 becomes the id, and that club's roster opens. Text
// without the word Team is ignored.
void TransferCenterScreen::openLabelLinkSlot(QString text)
{
    if (!text.contains(QStringLiteral("Team")))
        return;
    const int hash = text.indexOf(QLatin1Char('#'));
    const QString tail = hash < 0 ? text : text.mid(hash + 1);
    // An empty number would turn into 0 in toInt and be taken for a club id.
    if (hash >= 0 && tail.isEmpty())
        return;
    const int id = tail.toInt();
    // An id that matches no club opens nothing.
    if (id < 0 || !CTeam::get(id))
        return;
    openScreen(ScreenRequest::roster(-1, -1).ofClub(id));
}
