// RosterScreen::updateScreen: the view's players, the table's column set, page and sort, the status line, the
// column-set and game-type combos and the shortlist widgets.
#include "ui/screens/roster/roster_screen.h"

#include "app/navigation/app_globals.h"
#include "app/roster/roster_column_sets.h"
#include "app/roster/roster_pages.h"
#include "app/roster/roster_status_line.h"
#include "app/roster/roster_view.h"
#include "database/database.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/pager_label.h"
#include "ui/widgets/table.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/shortlist.h"
#include "world/teams/team.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

bool blindMode()
{
    return g_GameSettings && g_GameSettings->blind_mode;
}

}  // namespace

void RosterScreen::updateScreen()
{
    // The club (or national team) the screen is shown for: the roster-limit dialog and the player menu refresh it
    // without handing it the selection, which may name another club by then.
    CTeam* team = subjectTeam();
    if (!team)
        return;
    const CLeague* league = CLeague::get(team->GetLeagueId());
    // A club's limits and statistics belong to its league; All-Star and national teams list their own players.
    if (team->teamType == TEAM_TYPE_CLUB && !league)
        return;
    m_team = team;
    m_view = rosterEffectiveView(team, m_view);

    emit UpdateUpperAreaInfo(-1, -1, team, -1, -1);
    emit updateActionMenu(ScreenId::Roster, -1);

    clearTableSortRoles();
    g_SortRolePositionName = 1;
    g_SortRoleLastName = 2;
    m_reserved2 = 0;
    g_BrowseList.clear();

    const bool nationalTeam = team->teamType == TEAM_TYPE_NATIONAL;
    refreshShortlistWidgets(m_view == ROSTER_VIEW_SHORTLIST, nationalTeam);

    g_BrowseList = rosterViewPlayers(team, m_view, m_shortlistIndex);
    if (nationalTeam && m_columnSet == 0)
        m_columnSet = 49;

    m_page = uint16_t(clampListPage(m_page, g_BrowseList.size()));
    m_pager->SetPage(m_page, true);

    m_table->players = g_BrowseList;
    applyTableSettings(league ? league->GetId() : -1);

    QHeaderView* header = m_table->header();
    const Qt::SortOrder order = g_SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
    header->setSortIndicator(g_SortColumn, order);
    m_table->customSortByColumn(header->sortIndicatorSection());
    header->setSortIndicator(g_SortColumn, g_SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    header->setSortIndicatorShown(true);

    m_numberLabel->setText(rosterStatusText(rosterStatusValues(team, m_view, g_BrowseList)));

    m_table->show();
    refillColumnCombo();
    m_gameTypeCombo->setVisible(rosterIsStatisticsSet(m_columnSet));
    switch (m_gameType) {
    case 1: m_gameTypeCombo->setCurrentIndex(0); break;
    case 5: m_gameTypeCombo->setCurrentIndex(1); break;
    case 4: m_gameTypeCombo->setCurrentIndex(2); break;
    default: break;
    }

    if (m_row >= 0 && m_row < m_table->topLevelItemCount())
        m_table->scrollToItem(m_table->topLevelItem(m_row));
}

void RosterScreen::refreshShortlistWidgets(bool shortlistView, bool nationalTeam)
{
    QPushButton* const buttons[] = {m_createButton, m_clearButton, m_deleteButton};
    m_pager->setVisible(nationalTeam || shortlistView);
    m_teamInfoButton->setVisible(!shortlistView && !nationalTeam && m_team);
    if (!shortlistView) {
        m_shortlistCombo->hide();
        for (QPushButton* button : buttons)
            button->hide();
        return;
    }
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const int count = manager ? manager->shortlists.size() : 0;
    m_shortlistCombo->clear();
    for (int i = 0; i < count; ++i) {
        const Shortlist* shortlist = manager->shortlists.at(i);
        m_shortlistCombo->addItem(shortlist ? shortlist->name : QString(), i);
    }
    m_shortlistIndex = rosterShortlistIndex(m_shortlistIndex, count);
    const int entry = m_shortlistCombo->findData(m_shortlistIndex);
    if (entry >= 0)
        m_shortlistCombo->setCurrentIndex(entry);
    m_shortlistCombo->show();
    for (QPushButton* button : buttons)
        button->show();
    m_deleteButton->setEnabled(count >= 2);
}

void RosterScreen::applyTableSettings(int leagueId)
{
    m_table->firstColumnMode = uint16_t(rosterTableMode(m_view));
    m_table->shownTeam = m_team && m_team->teamType != TEAM_TYPE_CLUB ? m_team : nullptr;
    const RosterTableSettings settings = rosterTableSettings(m_columnSet);
    if (!settings.known)
        return;
    m_table->tableKind = m_columnSet;
    m_table->page = m_page;
    m_idColumn = settings.idColumn;
    g_IdColumn = uint16_t(settings.idColumn);
    g_DragIdColumn = g_IdColumn;
    if (settings.passLeague)
        m_table->statsLeagueId = leagueId;
    m_table->statsScope = m_gameType;
    if (settings.sortOnColumn6) {
        g_SortAscending = 1;
        g_SortColumn = 6;
    }
}

void RosterScreen::refillColumnCombo()
{
    const bool blind = blindMode();
    m_columnCombo->clear();
    for (const RosterComboEntry& entry : rosterComboEntries(blind)) {
        if (entry.separator())
            m_columnCombo->insertSeparator(m_columnCombo->count());
        else
            m_columnCombo->addItem(tr(entry.label));
    }
    m_columnCombo->setCurrentIndex(rosterComboIndexOf(m_columnSet, blind));
    placeCombos();
}

void RosterScreen::placeCombos()
{
    // The column sets stand at the table's right edge, the game types left of them; each box is as wide as its
    // widest entry needs, at least the 150 pixels of the screen's other boxes, and as tall as a line of its font
    // needs, so that no letter's tail is cut.
    const int right = m_table->width() - 1;
    const int columns = m_columnCombo->widthForEntries(150);
    m_columnCombo->setGeometry(right - columns, 5, columns, qMax(24, m_columnCombo->sizeHint().height()));
    const int gameTypes = m_gameTypeCombo->widthForEntries(150);
    m_gameTypeCombo->setGeometry(m_columnCombo->x() - 9 - gameTypes, 5, gameTypes,
                                 qMax(25, m_gameTypeCombo->sizeHint().height()));
}
