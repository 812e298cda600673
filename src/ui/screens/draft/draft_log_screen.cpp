// DraftLogScreen: the season and content boxes and the player table of the drafted players.
#include "ui/screens/draft/draft_log_screen.h"

#include "app/draft/draft_log.h"
#include "app/tables/player_table_cells.h"
#include "app/tables/player_table_list_cells.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/team_league_menu_entries.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>

// Both constructors fill the draft, league, season, row and view members first and then call
// buildUi, which creates the widgets and ends in updateScreenSlot. That refresh also runs after
// each choice in the two boxes, and it rebuilds the player table from those members and the shared
// sort and browse globals.
DraftLogScreen::DraftLogScreen(QWidget* parent, int draft) : ScreenBase(parent, ScreenId::DraftLog)
{
    // A fresh log starts in the order of the picks; later refreshes keep the user's sort.
    g_SortColumn = 1;
    g_SortAscending = 1;
    // Must come before buildUi, whose first refresh already reads the draft, league and season set
    // here.
    takeDraft(draft);
    buildUi();
}

DraftLogScreen::DraftLogScreen(const ScreenHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, ScreenId::DraftLog)
{
    // The indexes follow the order in saveHistoryState. Draft and league are read first because
    // the season's default is worked out from them.
    m_draftId = historyInt(entry, 0, -1);
    m_leagueId = historyInt(entry, 1, subjectLeague());
    m_currentRow = std::max(0, historyInt(entry, 2, 0));
    m_season = historyInt(entry, 3, draftLogDefaultSeason(Draft::get(m_draftId), CLeague::get(m_leagueId)));
    // The view is added to the base table kind in updateScreenSlot, so a stored value outside 0 to
    // 2 would select a kind that is not a draft log.
    m_content = std::clamp(historyInt(entry, 4, 0), 0, 2);
    buildUi();
}

DraftLogScreen::~DraftLogScreen() = default;

void DraftLogScreen::saveHistoryState()
{
    // The position of each value is its key for the restoring constructor, so a new value belongs
    // at the end.
    pushScreenHistory({m_draftId, m_leagueId, m_currentRow, m_season, m_content}, screenId());
}

void DraftLogScreen::takeDraft(int draft)
{
    m_leagueId = subjectLeague();
    const CLeague* league = CLeague::get(m_leagueId);
    // No draft named: the first of the league's logs, as the TEAM panel lists them.
    if (draft < 0) {
        const Draft* first = draftLogCommandDraft(league, 0);
        // With no log to show, the id stays -1.
        draft = first ? first->m_iId : -1;
    }
    m_draftId = draft;
    m_season = draftLogDefaultSeason(Draft::get(m_draftId), league);
    m_currentRow = 0;
}

void DraftLogScreen::buildUi()
{
    setObjectName(QStringLiteral("HomeScreen"));
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_box = new BackgroundLabel(this, QString());
    if (auto* title = m_box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly))
        title->hide();
    // The box leaves a margin of 5 pixels on each side; resizeEvent repeats these sums and has to
    // change together with them.
    m_box->setGeometry(5, 5, width() - 10, height() - 10);
    const int TW = width() - 10;
    m_table = new PlayerTable(m_box);
    m_table->setObjectName(QStringLiteral("alternate_row_color"));
    auto* playerHeader = new HeaderPlayerTable(m_table);
    playerHeader->setObjectName(QStringLiteral("Header"));
    m_table->setHeader(playerHeader);
    m_table->initSorting();
    m_table->setIconSize(QSize(70, 15));
    m_table->statsScope = 1;
    // A league's list: the header keeps the program's colours, not a club's.
    m_table->useTeamColors = 0;
    // The top 35 pixels are left to the two choice boxes. At a height of 700 the table is 647 high
    // and ends at 682, 8 pixels above the bottom of the 690 pixel box.
    m_table->setGeometry(0, 35, TW, height() - 53);
    connect(playerHeader, &HeaderPlayerTable::changeEnter, m_table, &PlayerTable::prepareTooltip);
    m_seasonBox = new ComboBox(m_box);
    m_seasonBox->setGeometry(TW - 155, 4, 150, 27);
    m_contentBox = new ComboBox(m_box);
    m_contentBox->setGeometry(TW - 310, 4, 150, 27);
    m_contentBox->view()->setMinimumHeight(66);
    // The order of the items is the meaning of m_content: 0 draft details, 1 skaters, 2 goalies.
    m_contentBox->addItem(tr("Draft Info"));
    m_contentBox->addItem(tr("Skater Stats"));
    m_contentBox->addItem(tr("Goalie Stats"));
    fillSeasons();
    connect(m_table, &PlayerTable::itemClicked, this, &DraftLogScreen::OpenPlayerSlot);
    connect(m_table, &PlayerTable::ClosePlayerPopup, this, &DraftLogScreen::ClosePlayerPopup);
    connect(m_table, &PlayerTable::BackSlotClicked, this, &DraftLogScreen::BackSlotClicked);
    connect(m_table, &PlayerTable::NextSlotClicked, this, &DraftLogScreen::NextSlotClicked);
    connect(m_seasonBox, qOverload<int>(&ComboBox::activated), this, &DraftLogScreen::TableContentSlot);
    connect(m_contentBox, qOverload<int>(&ComboBox::activated), this, &DraftLogScreen::TableSetSlot);
    updateScreenSlot();
}

void DraftLogScreen::fillSeasons()
{
    m_seasonBox->clear();
    const QList<DraftLogSeason> seasons = draftLogSeasons(CLeague::get(m_leagueId));
    // Each item carries its season value as data, which TableContentSlot reads back; the position
    // in the box is not the season.
    for (const DraftLogSeason& entry : seasons)
        m_seasonBox->addItem(entry.text, entry.value);
    m_seasonBox->setCurrentIndex(draftLogSeasonIndex(seasons, m_season));
}

void DraftLogScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    // m_box is null until buildUi creates it, so an earlier resize has nothing to lay out.
    if (!m_box)
        return;
    m_box->setGeometry(5, 5, width() - 10, height() - 10);
    m_table->setGeometry(0, 35, width() - 10, height() - 53);
    m_seasonBox->move(width() - 165, 4);
    m_contentBox->move(width() - 320, 4);
}

void DraftLogScreen::updateScreen()
{
    fillSeasons();
    updateScreenSlot();
}

// Reads only the members, so callers change m_season or m_content first and then call this. It
// leaves the season box's items alone; updateScreen refills those beforehand.
void DraftLogScreen::updateScreenSlot()
{
    // The window's selected draft follows the log on view: the table's sort and the draft questions read it.
    g_SelectedDraftId = m_draftId;
    const Draft* draft = Draft::get(m_draftId);
    const CLeague* league = CLeague::get(m_leagueId);
    // An initial or expansion draft locks the season choice. Without a draft the box keeps its
    // present state.
    if (draft)
        m_seasonBox->setEnabled(!draft->m_bInitialDraft && !draft->m_bExpansionDraft);
    const QList<DraftLogEntry> entries = draftLogPlayers(draft, league, m_season);
    m_players = draftLogTablePlayers(entries);
    // The totals are summed before the table is filled, for the players drafted in this league
    // only.
    if (league)
        sumDraftLogTotals(m_players, league->GetId());
    g_BrowseList = m_players;
    m_contentBox->setCurrentIndex(m_content);
    m_table->hide();
    m_table->clear();
    m_table->players = m_players;
    m_table->tableKind = PLAYER_TABLE_DRAFT_LOG + m_content;
    m_table->seasonYear = m_season;
    m_table->draftContext = Draft::get(m_draftId);
    if (league)
        m_table->statsLeagueId = league->GetId();
    // The id column depends on the table kind, so it is worked out again whenever the view
    // changes.
    g_IdColumn = uint16_t(playerTableIdColumn(m_table->tableKind));
    g_DragIdColumn = g_IdColumn;
    // The players, kind, season, draft and league have to be on the table before this call.
    sortPlayerTableAsStored(*m_table);
    m_table->show();
    // A remembered row can lie beyond a shorter list: row 40 of a list with 30 players leaves the
    // table unscrolled.
    if (m_currentRow >= 0 && m_currentRow < m_table->topLevelItemCount())
        m_table->scrollToItem(m_table->topLevelItem(m_currentRow));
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
    // With no current item the index is -1, which becomes row 0. The row is kept for the next
    // refresh and the history.
    m_currentRow = std::max(0, m_table->indexOfTopLevelItem(m_table->currentItem()));
    if (!item || column != 0)
        return;
    const int idColumn = playerTableIdColumn(m_table->tableKind);
    // The column after the player id holds "1" for a retired player.
    const bool retired = item->text(idColumn + 1) == QLatin1String("1");
    // Other screens write this global too, so it is set again to this table's players before the
    // player page opens.
    g_BrowseList = m_table->players;
    openScreen(ScreenRequest::playerInfo(item->text(idColumn).toInt(), retired, 0).withStrip());
}
