// LeagueRosterScreen: the list's widgets, its fill from the core's league lists, the pages and the clicks on rows.
#include "ui/screens/league/league_roster_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "database/database.h"
#include "foundation/chelper.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/pager_label.h"
#include "ui/widgets/player_context_menu.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"

#include <QtCore/QVariant>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QPushButton>

LeagueRosterScreen::LeagueRosterScreen(QWidget* parent, int kind) : ScreenBase(parent, kLeagueRosterScreenId)
{
    m_state.league = g_CurrentLeagueId;
    m_state.kind = leagueRosterKindFor(kind, -5);
    g_IdColumn = 1;
    g_SortColumn = 16;
    g_SortAscending = 1;
    if (g_CHelper)
        g_CHelper->ResetFilter();
    buildUi();
}

LeagueRosterScreen::LeagueRosterScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kLeagueRosterScreenId)
{
    m_state = leagueRosterStateFrom(entry.values);
    g_SortColumn = m_state.sortColumn;
    g_SortAscending = m_state.ascending ? 1 : 0;
    m_keepState = true;
    buildUi();
}

LeagueRosterScreen::~LeagueRosterScreen() = default;

void LeagueRosterScreen::saveHistoryState()
{
    LeagueRosterState state = m_state;
    state.sortColumn = g_SortColumn;
    state.ascending = g_SortAscending != 0;
    pushScreenHistory(leagueRosterStateValues(state), kLeagueRosterScreenId);
}

void LeagueRosterScreen::setListKind(int kind)
{
    m_state.kind = leagueRosterKindFor(kind, m_state.kind);
}

bool LeagueRosterScreen::fogOfWar() const
{
    return g_GameSettings && g_GameSettings->blind_mode;
}

void LeagueRosterScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    const int W = width();
    const int H = height();
    m_box = new BackgroundLabel(this, QString());
    m_box->setGeometry(5, 5, W - 10, H - 10);
    const int BW = m_box->width();
    const int BH = m_box->height();
    m_contextMenu = PlayerContextMenu::forScreen(this);
    m_table = new PlayerTable(m_box);
    m_table->setObjectName(QStringLiteral("alternate_row_color"));
    auto* header = new HeaderPlayerTable(m_table);
    header->setObjectName(QStringLiteral("Header"));
    m_table->setHeader(header);
    m_table->initSorting();
    m_table->statsScope = m_state.gameType;
    m_table->setIconSize(QSize(70, 15));
    m_table->useTeamColors = 0;
    m_table->setGeometry(0, 35, BW, BH - 68);
    connect(header, SIGNAL(changeEnter(int)), m_table, SLOT(prepareTooltip(int)));
    m_countLabel = new QLabel(m_box);
    m_countLabel->setObjectName(QStringLiteral("NumberLabel"));
    m_countLabel->setGeometry(0, BH - 23, BW, 23);
    const int TW = m_table->width();
    m_contentBox = new ComboBox(m_box);
    m_contentBox->setGeometry(TW - 155, 5, 150, 25);
    m_contentBox->view()->setMinimumHeight(285);
    m_gameTypeBox = new ComboBox(m_box);
    m_gameTypeBox->setGeometry(TW - 310, 5, 150, 25);
    m_gameTypeBox->view()->setMinimumHeight(34);
    m_gameTypeBox->addItem(tr("Regular Season"), 1);
    m_gameTypeBox->addItem(tr("Playoffs"), 5);
    m_gameTypeBox->hide();
    m_filterButton = new QPushButton(tr("FILTER"), m_box);
    m_filterButton->setObjectName(QStringLiteral("action_button"));
    m_filterButton->setGeometry(5, 5, 70, 25);
    m_pager = new PagerLabel(m_box);
    m_pager->setGeometry(80, 7, 225, 20);

    connect(m_table, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(OpenPlayerSlot(QTreeWidgetItem*,int)));
    connect(m_table, SIGNAL(itemEntered(QTreeWidgetItem*,int)), this, SLOT(OpenPlayerPopup(QTreeWidgetItem*,int)));
    connect(m_table, SIGNAL(ClosePlayerPopup()), this, SIGNAL(ClosePlayerPopup()));
    connect(m_table, SIGNAL(BackSlotClicked()), this, SIGNAL(BackSlotClicked()));
    connect(m_table, SIGNAL(NextSlotClicked()), this, SIGNAL(NextSlotClicked()));
    connect(m_contentBox, SIGNAL(activated(int)), this, SLOT(TableContentSlot(int)));
    connect(m_gameTypeBox, SIGNAL(activated(int)), this, SLOT(TableSplitSlot(int)));
    connect(m_filterButton, SIGNAL(clicked()), this, SIGNAL(openFilterDialog()));
    connect(m_pager, SIGNAL(nextButtonClicked()), this, SLOT(nextTab()));
    connect(m_pager, SIGNAL(prevButtonClicked()), this, SLOT(prevTab()));
    updateScreen();
}

void LeagueRosterScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        if (geometry() != wanted)
            setGeometry(wanted);
    }
    if (m_box)
        m_box->setGeometry(5, 5, width() - 10, height() - 10);
}

void LeagueRosterScreen::updateScreen()
{
    m_state.league = g_CurrentLeagueId;
    m_league = CLeague::get(m_state.league);
    m_table->hide();
    m_table->clear();
    clearTableSortRoles();
    g_SortRolePositionName = 1;
    g_SortRoleLastName = 2;

    g_BrowseList = leagueRosterPlayers(m_state.kind, m_league);
    const int rows = g_BrowseList.size();
    m_state.page = leagueRosterPage(m_state.page, rows);
    m_pager->SetPageOfRows(m_state.page, rows);
    m_table->players = g_BrowseList;

    // Under Fog of War a detailed rating set (from the history, say) gives way to "Info": hidden ratings never show.
    const bool fog = fogOfWar();
    m_state.columnSet = leagueRosterEffectiveSet(m_state.columnSet, fog);
    m_table->showTeamInName = 1;
    m_table->page = m_state.page;
    m_table->tableKind = m_state.columnSet;
    m_table->statsScope = m_state.gameType;
    if (m_state.columnSet >= 11)
        m_table->statsLeagueId = m_league ? m_league->GetId() : -1;
    m_idColumn = leagueRosterIdColumn(m_state.columnSet);
    m_table->firstColumnMode = 0;
    if (m_state.columnSet == 11 && !m_keepState) {
        g_SortColumn = 6;
        g_SortAscending = 1;
    }
    g_IdColumn = uint16_t(m_idColumn);
    sortPlayerTableAsStored(*m_table);
    m_countLabel->setText(tr("Number of players: %1 / -").arg(rows));
    m_table->show();

    m_contentBox->clear();
    for (const LeagueRosterEntry& entry : leagueRosterEntries(fog)) {
        if (entry.columnSet < 0)
            m_contentBox->insertSeparator(m_contentBox->count());
        else
            m_contentBox->addItem(tr(entry.label));
    }
    const int index = leagueRosterIndexOf(m_state.columnSet, fog);
    m_contentBox->setCurrentIndex(index);
    bool statistics = false;
    for (const LeagueRosterEntry& entry : leagueRosterEntries(fog))
        statistics = statistics || (entry.columnSet == m_state.columnSet && entry.statistics);
    m_gameTypeBox->setVisible(statistics);
    m_gameTypeBox->setCurrentIndex(m_state.gameType == 5 ? 1 : 0);
    m_keepState = false;
    if (m_state.currentRow >= 0 && m_state.currentRow < m_table->topLevelItemCount())
        m_table->scrollToItem(m_table->topLevelItem(m_state.currentRow));
}

void LeagueRosterScreen::TableContentSlot(int number)
{
    const int set = leagueRosterColumnSetAt(number, fogOfWar());
    if (set >= 0)
        m_state.columnSet = set;
    g_SortColumn = 1;
    updateScreen();
}

void LeagueRosterScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    m_state.currentRow = std::max(0, m_table->indexOfTopLevelItem(m_table->currentItem()));
    if (!item)
        return;
    g_SelectedPlayerId = item->text(m_idColumn).toInt();
    if (column == 0) {
        g_BrowseList = m_table->players;
        openScreen(ScreenRequest::playerInfo(-1, false, 0).withStrip());
    } else if (m_contextMenu) {
        m_contextMenu->openContextMenu(nullptr);
    }
}

void LeagueRosterScreen::TableSplitSlot(int number)
{
    m_state.gameType = m_gameTypeBox->itemData(number).toInt() == 5 ? 5 : 1;
    m_table->statsScope = m_state.gameType;
    updateScreen();
}

void LeagueRosterScreen::OpenPlayerPopup(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    if (column != 2) {
        emit ClosePlayerPopup();
        return;
    }
    const int id = item->text(m_idColumn).toInt();
    if (id >= 0)
        emit OpenPlayerPopup(id, false);
}

void LeagueRosterScreen::nextTab()
{
    if (m_state.page + 1 < std::max(1, (g_BrowseList.size() + 99) / 100)) {
        ++m_state.page;
        m_keepState = true;
        updateScreen();
    }
}

void LeagueRosterScreen::prevTab()
{
    if (m_state.page > 0) {
        --m_state.page;
        m_keepState = true;
        updateScreen();
    }
}
