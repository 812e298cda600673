// CentralScoutingScreen: the region box and the list's rows from the core's central scouting lists, the clicks and
// the shared player menu.
#include "ui/screens/scouting/central_scouting_screen.h"

#include "app/scouting/central_scouting.h"
#include "database/database.h"
#include "foundation/app_globals.h"
#include "foundation/screen_history.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_context_menu.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>

namespace {

constexpr int kIdColumn = 19;

}  // namespace

CentralScoutingScreen::CentralScoutingScreen(QWidget* parent) : ScreenBase(parent, kCentralScoutingScreenId)
{
    m_leagueId = g_CurrentLeagueId;
    buildUi();
}

CentralScoutingScreen::CentralScoutingScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kCentralScoutingScreenId)
{
    m_leagueId = historyInt(entry, 0, g_CurrentLeagueId);
    m_region = std::clamp(historyInt(entry, 1, 0), 0, 3);
    buildUi();
}

CentralScoutingScreen::~CentralScoutingScreen() = default;

void CentralScoutingScreen::saveHistoryState()
{
    pushScreenHistory({m_leagueId, m_region}, screenId());
}

void CentralScoutingScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_box = new BackgroundLabel(this, QString());
    if (auto* title = m_box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
        title->hide();
    m_table = new Table(m_box);
    m_table->setObjectName(QStringLiteral("alternate_row_color"));
    m_table->setAlternatingRowColors(true);
    auto* header = new Header(m_table);
    header->setObjectName(QStringLiteral("Header"));
    m_table->setHeader(header);
    m_regionBox = new ComboBox(m_box);
    m_regionBox->view()->setMinimumHeight(70);
    for (const QString& region : centralScoutingRegions())
        m_regionBox->addItem(region);
    m_regionBox->hide();
    m_menu = PlayerContextMenu::forScreen(this);
    resizeEvent(nullptr);
    connect(m_table, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(OpenPlayerTableSlot(QTreeWidgetItem*,int)));
    connect(m_table, SIGNAL(ClosePlayerPopup()), this, SIGNAL(ClosePlayerPopup()));
    connect(m_table, SIGNAL(BackSlotClicked()), this, SIGNAL(BackSlotClicked()));
    connect(m_table, SIGNAL(NextSlotClicked()), this, SIGNAL(NextSlotClicked()));
    connect(m_regionBox, SIGNAL(activated(int)), this, SLOT(TableContentSlot(int)));
}

void CentralScoutingScreen::resizeEvent(QResizeEvent* event)
{
    if (event)
        ScreenBase::resizeEvent(event);
    if (!m_box)
        return;
    m_box->setGeometry(5, 5, width() - 11, height() - 10);
    m_table->setGeometry(5, 40, width() - 21, height() - 55);
    m_regionBox->setGeometry(m_table->width() - 185, 4, 185, 27);
}

void CentralScoutingScreen::updateScreen()
{
    m_leagueId = g_CurrentLeagueId;
    const CLeague* league = DATABASE::GetLeague(m_leagueId);
    if (m_list < 0 || m_list > 3)
        return;
    m_regionBox->setVisible(centralScoutingByRegion(m_list));
    m_regionBox->setCurrentIndex(m_region);
    m_table->hide();
    m_table->clear();
    clearTableSortRoles();
    m_table->setColumns({50, 220, 50, 50, 60, 0, 90, 90},
                        {tr("RANK"), tr("PLAYER"), tr("POS"), tr("AGE"), tr("NAT"), tr("TEAM"), tr("ABILITY"),
                         tr("POTENTIAL")});
    m_table->setColumnCount(kIdColumn + 1);
    for (int hidden = 8; hidden <= kIdColumn; ++hidden)
        m_table->setColumnHidden(hidden, true);
    m_table->setHeaderStyle();
    m_players.clear();
    int shown = 0;
    for (const CentralScoutingRow& row : centralScoutingRows(league, m_list, m_region)) {
        ++shown;
        m_players << row.player;
        auto* item = new TableItem(m_table);
        // The futures list is not ranked: its rows are only counted.
        item->setData(0, Qt::DisplayRole, row.rank > 0 ? row.rank : shown);
        item->setText(1, row.name);
        item->setText(2, row.position);
        item->setData(3, Qt::DisplayRole, row.age);
        item->setText(4, row.nation);
        item->setText(5, row.team);
        item->setText(6, centralScoutingEstimate(row.firstEstimate));
        item->setText(7, centralScoutingEstimate(row.secondEstimate));
        item->setText(kIdColumn, QString::number(row.player->id));
        for (int column : {0, 2, 3, 4, 6, 7})
            item->setTextAlignment(column, Qt::AlignCenter);
    }
    // The bureau's order is the browse order of the profile's previous and next.
    g_BrowseList = m_players;
    m_table->show();
}

void CentralScoutingScreen::TableContentSlot(int iNumber)
{
    m_region = std::clamp(iNumber, 0, 3);
    updateScreen();
}

void CentralScoutingScreen::OpenPlayerTableSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    g_SelectedPlayerId = item->text(kIdColumn).toInt();
    emit ClosePlayerPopup();
    if (column == 0)
        emit openPlayerInfoScreen(false, false, 0);
    else if (m_menu)
        m_menu->openContextMenu(nullptr);
}
