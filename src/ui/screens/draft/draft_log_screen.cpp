// DraftLogScreen: the season and content boxes, the draft-details rows and the statistics of the drafted players.
#include "ui/screens/draft/draft_log_screen.h"

#include "app/draft/draft_log.h"
#include "app/tables/player_table_cells.h"
#include "database/database.h"
#include "foundation/app_globals.h"
#include "foundation/screen_history.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>

namespace {

constexpr int kIdColumn = 16;

}  // namespace

DraftLogScreen::DraftLogScreen(QWidget* parent) : ScreenBase(parent, kDraftLogScreenId)
{
    m_draftId = g_SelectedDraftId;
    m_leagueId = g_CurrentLeagueId;
    g_SortColumn = 1;
    m_season = draftLogDefaultSeason(DATABASE::GetDraft(m_draftId), DATABASE::GetLeague(m_leagueId));
    buildUi();
}

DraftLogScreen::DraftLogScreen(const ScreenHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kDraftLogScreenId)
{
    m_draftId = historyInt(entry, 0, g_SelectedDraftId);
    m_leagueId = historyInt(entry, 1, g_CurrentLeagueId);
    m_currentRow = std::max(0, historyInt(entry, 2, 0));
    m_season = historyInt(entry, 3, draftLogDefaultSeason(DATABASE::GetDraft(m_draftId), DATABASE::GetLeague(m_leagueId)));
    m_content = std::clamp(historyInt(entry, 4, 0), 0, 2);
    buildUi();
}

DraftLogScreen::~DraftLogScreen() = default;

void DraftLogScreen::saveHistoryState()
{
    pushScreenHistory({m_draftId, m_leagueId, m_currentRow, m_season, m_content}, screenId());
}

void DraftLogScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_box = new BackgroundLabel(this, QString());
    if (auto* title = m_box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
        title->hide();
    m_box->setGeometry(5, 5, width() - 10, height() - 10);
    const int TW = width() - 10;
    m_details = new Table(m_box);
    m_details->setObjectName(QStringLiteral("alternate_row_color"));
    m_details->setAlternatingRowColors(true);
    auto* header = new Header(m_details);
    header->setObjectName(QStringLiteral("Header"));
    m_details->setHeader(header);
    m_details->setGeometry(0, 35, TW, height() - 53);
    m_table = new PlayerTable(m_box);
    m_table->setObjectName(QStringLiteral("alternate_row_color"));
    auto* playerHeader = new HeaderPlayerTable(m_table);
    playerHeader->setObjectName(QStringLiteral("Header"));
    m_table->setHeader(playerHeader);
    m_table->initSorting();
    m_table->setIconSize(QSize(70, 15));
    m_table->statsScope = 1;
    m_table->setGeometry(0, 35, TW, height() - 53);
    connect(playerHeader, SIGNAL(changeEnter(int)), m_table, SLOT(prepareTooltip(int)));
    m_seasonBox = new ComboBox(m_box);
    m_seasonBox->setGeometry(TW - 155, 4, 150, 27);
    m_contentBox = new ComboBox(m_box);
    m_contentBox->setGeometry(TW - 310, 4, 150, 27);
    m_contentBox->view()->setMinimumHeight(66);
    m_contentBox->addItem(tr("Draft Info"));
    m_contentBox->addItem(tr("Skater Stats"));
    m_contentBox->addItem(tr("Goalie Stats"));
    fillSeasons();
    connect(m_details, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(OpenPlayerSlot(QTreeWidgetItem*,int)));
    connect(m_table, SIGNAL(itemClicked(QTreeWidgetItem*,int)), this, SLOT(OpenPlayerSlot(QTreeWidgetItem*,int)));
    connect(m_table, SIGNAL(ClosePlayerPopup()), this, SIGNAL(ClosePlayerPopup()));
    connect(m_table, SIGNAL(BackSlotClicked()), this, SIGNAL(BackSlotClicked()));
    connect(m_table, SIGNAL(NextSlotClicked()), this, SIGNAL(NextSlotClicked()));
    connect(m_seasonBox, SIGNAL(activated(int)), this, SLOT(TableContentSlot(int)));
    connect(m_contentBox, SIGNAL(activated(int)), this, SLOT(TableSetSlot(int)));
    updateScreenSlot();
}

void DraftLogScreen::fillSeasons()
{
    m_seasonBox->clear();
    const QList<DraftLogSeason> seasons = draftLogSeasons(DATABASE::GetLeague(m_leagueId));
    for (const DraftLogSeason& entry : seasons)
        m_seasonBox->addItem(entry.text, entry.value);
    m_seasonBox->setCurrentIndex(draftLogSeasonIndex(seasons, m_season));
}

void DraftLogScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (!m_box)
        return;
    m_box->setGeometry(5, 5, width() - 10, height() - 10);
    m_details->setGeometry(0, 35, width() - 10, height() - 53);
    m_table->setGeometry(0, 35, width() - 10, height() - 53);
    m_seasonBox->move(width() - 165, 4);
    m_contentBox->move(width() - 320, 4);
}

void DraftLogScreen::updateScreen()
{
    m_draftId = g_SelectedDraftId;
    m_season = draftLogDefaultSeason(DATABASE::GetDraft(m_draftId), DATABASE::GetLeague(m_leagueId));
    fillSeasons();
    updateScreenSlot();
}

void DraftLogScreen::updateScreenSlot()
{
    m_draftId = g_SelectedDraftId;
    const Draft* draft = DATABASE::GetDraft(m_draftId);
    const CLeague* league = DATABASE::GetLeague(m_leagueId);
    if (draft)
        m_seasonBox->setEnabled(!draft->m_bInitialDraft && !draft->m_bExpansionDraft);
    const QList<DraftLogEntry> entries = draftLogPlayers(draft, league, m_season);
    m_players.clear();
    m_retired.clear();
    for (const DraftLogEntry& entry : entries) {
        m_players << entry.player;
        m_retired << entry.retired;
        entry.player->listRank = entry.row;
    }
    g_BrowseList = m_players;
    m_contentBox->setCurrentIndex(m_content);
    if (m_content == 0) {
        m_table->hide();
        m_details->clear();
        m_details->setColumns({60, 50, 220, 50, 50, 0, 200},
                              {tr("PICK"), tr("RND"), tr("PLAYER"), tr("POS"), tr("AGE"), tr("DRAFTED BY"),
                               tr("DRAFT")});
        m_details->setColumnCount(kIdColumn + 2);
        for (int hidden = 7; hidden < kIdColumn + 2; ++hidden)
            m_details->setColumnHidden(hidden, true);
        m_details->setHeaderStyle();
        for (const DraftLogRow& row : draftLogRows(entries)) {
            auto* item = new TableItem(m_details);
            item->setData(0, Qt::DisplayRole, row.pick);
            item->setData(1, Qt::DisplayRole, row.round);
            item->setText(2, row.player);
            item->setText(3, row.position);
            item->setData(4, Qt::DisplayRole, row.age);
            item->setText(5, row.draftedBy);
            item->setText(6, row.draftName);
            item->setText(kIdColumn, QString::number(row.playerId));
            item->setText(kIdColumn + 1, row.retired ? QStringLiteral("1") : QStringLiteral("0"));
            item->isRetired = row.retired ? 1 : 0;
            for (int column : {0, 1, 3, 4})
                item->setTextAlignment(column, Qt::AlignCenter);
        }
        m_details->show();
    } else {
        m_details->hide();
        m_table->hide();
        m_table->clear();
        m_table->players = m_players;
        m_table->tableKind = m_content == 1 ? PLAYER_TABLE_STATS_SUMMARY : PLAYER_TABLE_GOALIE_STATS;
        m_table->seasonYear = m_season;
        if (league)
            m_table->statsLeagueId = league->GetId();
        g_SortAscending = 1;
        g_IdColumn = uint16_t(std::max(0, playerTableIdColumn(m_table->tableKind)));
        sortPlayerTableAsStored(*m_table);
        m_table->show();
    }
    QTreeWidget* shown = m_content == 0 ? static_cast<QTreeWidget*>(m_details) : m_table;
    if (m_currentRow >= 0 && m_currentRow < shown->topLevelItemCount())
        shown->scrollToItem(shown->topLevelItem(m_currentRow));
}

void DraftLogScreen::TableContentSlot(int number)
{
    m_season = m_seasonBox->itemData(number).toInt();
    updateScreenSlot();
}

void DraftLogScreen::TableSetSlot(int number)
{
    m_content = std::clamp(number, 0, 2);
    updateScreenSlot();
}

void DraftLogScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column)
{
    QTreeWidget* shown = m_content == 0 ? static_cast<QTreeWidget*>(m_details) : m_table;
    m_currentRow = std::max(0, shown->indexOfTopLevelItem(shown->currentItem()));
    if (!item || column != 0)
        return;
    const int idColumn = m_content == 0 ? kIdColumn : g_IdColumn;
    g_SelectedPlayerId = item->text(idColumn).toInt();
    const bool retired = item->text(idColumn + 1) == QLatin1String("1");
    g_BrowseList = m_content == 0 ? m_players : m_table->players;
    emit openPlayerInfoScreen(false, retired, 0);
}
