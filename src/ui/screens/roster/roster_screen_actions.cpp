// RosterScreen: row clicks (profile, dress or scratch, context menu), the player card on hover, the training
// marks, the pager, the column-set, game-type and shortlist choices and the shortlist buttons.
#include "ui/screens/roster/roster_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/browse_list.h"
#include "app/roster/roster_column_sets.h"
#include "app/roster/roster_pages.h"
#include "app/roster/roster_row_actions.h"
#include "database/database.h"
#include "ui/tables/player_table.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/player_context_menu.h"
#include "world/game_settings.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtGui/QCursor>
#include <QtWidgets/QTreeWidgetItem>

int RosterScreen::idOf(const QTreeWidgetItem* item) const
{
    bool ok = false;
    const int id = item ? item->text(m_idColumn).toInt(&ok) : -1;
    return ok ? id : -1;
}

void RosterScreen::OpenPlayerSlot(QTreeWidgetItem* item, int button)
{
    if (!item)
        return;
    m_row = m_table->indexOfTopLevelItem(item);
    const int id = idOf(item);
    if (!CPlayer::get(id))
        return;
    if (button != 0) {
        emit ClosePlayerPopup();
        selectPlayer(id);
        m_contextMenu->openContextMenu();
        return;
    }
    if (m_table->clickedColumn != 0 || m_table->firstColumnMode != 0) {
        // The profile pages through the players as the table shows them, and keeps them after the roster closes.
        g_BrowseList = m_table->players;
        syncBrowseIndex(id);
        m_listSaved = false;
        emit ClosePlayerPopup();
        openScreen(ScreenRequest::playerInfo(id, false, 0).withStrip());
        return;
    }
    const RosterDressOutcome outcome = toggleRosterDress(id);
    switch (outcome) {
    case RosterDressOutcome::Scratched:
        selectPlayer(id);
        updateScreen();
        break;
    case RosterDressOutcome::Dressed:
        updateScreen();
        break;
    case RosterDressOutcome::DressedLimit:
    case RosterDressOutcome::ForeignerLimit:
        // About the row's player, whatever is selected when the answer comes.
        askRosterLimit(rosterLimitRequest(outcome), m_team ? m_team->id : -1,
                       DialogSubject::selection().withPlayer(id));
        break;
    case RosterDressOutcome::Nothing:
        break;
    }
}

void RosterScreen::OpenPlayerPopup(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    if (column != 2) {
        emit ClosePlayerPopup();
        return;
    }
    const int id = idOf(item);
    if (id < 0)
        return;
    // The card opens beside the pointer on the row, in this screen's coordinates (the top bar is added when it is
    // placed); a pointer outside the row (a row entered from the keyboard) puts it at the name's cell.
    const QRect row = m_table->visualItemRect(item);
    QPoint at = m_table->viewport()->mapFromGlobal(QCursor::pos());
    if (!row.contains(at))
        at = QPoint(m_table->columnViewportPosition(column) + 40, row.center().y());
    g_PopupAnchor = m_table->viewport()->mapTo(this, QPoint(at.x(), row.top()));
    emit OpenPlayerPopup(id, false);
}

void RosterScreen::toggleMark(const QString& value, int mark)
{
    if (toggleTrainingMark(value, TrainingMark(mark), g_BrowseList))
        updateScreen();
}

void RosterScreen::changeMentalTraining(const QString& value) { toggleMark(value, int(TrainingMark::Mental)); }
void RosterScreen::changePhysicalTraining(const QString& value) { toggleMark(value, int(TrainingMark::Physical)); }
void RosterScreen::changeOffensiveTraining(const QString& value) { toggleMark(value, int(TrainingMark::Offensive)); }
void RosterScreen::changeDefensiveTraining(const QString& value) { toggleMark(value, int(TrainingMark::Defensive)); }
void RosterScreen::changeGoalieTraining(const QString& value) { toggleMark(value, int(TrainingMark::Goalie)); }

void RosterScreen::prevTab()
{
    const int page = steppedListPage(m_page, -1, g_BrowseList.size());
    if (page == m_page)
        return;
    m_page = uint16_t(page);
    updateScreen();
}

void RosterScreen::nextTab()
{
    const int page = steppedListPage(m_page, 1, g_BrowseList.size());
    if (page == m_page)
        return;
    m_page = uint16_t(page);
    updateScreen();
}

void RosterScreen::TableContentSlot(int index)
{
    const int columnSet = rosterColumnSetAt(index, g_GameSettings && g_GameSettings->blind_mode);
    if (columnSet >= 0)
        m_columnSet = uint16_t(columnSet);
    g_SortColumn = 1;
    updateScreen();
}

void RosterScreen::TableSplitSlot(int index)
{
    bool ok = false;
    const int gameType = m_gameTypeCombo->itemData(index).toInt(&ok);
    if (ok) {
        m_gameType = uint16_t(gameType);
        m_table->statsScope = gameType;
    }
    updateScreen();
}

void RosterScreen::SelectShortlistSlot(int index)
{
    bool ok = false;
    const int shortlist = m_shortlistCombo->itemData(index).toInt(&ok);
    if (ok)
        m_shortlistIndex = shortlist;
    updateScreen();
}

void RosterScreen::openClearShorlistSlot()
{
    emit clearShortlistAsked(m_shortlistIndex);
}

void RosterScreen::openDeleteShorlistSlot()
{
    emit deleteShortlistAsked(m_shortlistIndex);
}

void RosterScreen::openTeamInfoSlot()
{
    if (m_team)
        emit teamInfoAsked();
}
