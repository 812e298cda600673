// PlayerInfoScreen: the slots of its actions: browsing, the scout, the waiver claim, the linked screens.
#include "ui/screens/player/player_info_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/browse_list.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/player/player_profile_context.h"
#include "commands/player_commands.h"
#include "commands/roster_commands.h"
#include "commands/staff_commands.h"
#include "services/web_addresses.h"
#include "database/database.h"
#include "platform/platform.h"
#include "world/leagues/draft.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTreeWidgetItem>

namespace {

// A number in a column of a clicked row (text or display data); -1 when the cell holds none.
int rowNumber(const QTreeWidgetItem* item, int column)
{
    bool ok = false;
    const int value = item->data(column, Qt::DisplayRole).toInt(&ok);
    return ok ? value : -1;
}

}  // namespace

void PlayerInfoScreen::openPage(int page)
{
    // The strip's road: the profile's own strip is kept, with this player and his list.
    openScreen(ScreenRequest::playerInfo(m_playerId, m_retired, page).withStrip());
}

void PlayerInfoScreen::openPlayerSeasonstatsSlot()
{
    openPage(SeasonPage);
}

void PlayerInfoScreen::openPlayerCareerstatsSlot()
{
    openPage(CareerPage);
}

void PlayerInfoScreen::openPlayerScoutingSlot()
{
    openPage(ScoutingPage);
}

void PlayerInfoScreen::openPlayerContractSlot()
{
    openPage(ContractPage);
}

void PlayerInfoScreen::openPlayerRatingsSlot()
{
    openPage(RatingsPage);
}

void PlayerInfoScreen::openPlayerEditSlot()
{
    openScreen(ScreenRequest::playerEdit(m_playerId));
}

void PlayerInfoScreen::openPlayerHistorySlot()
{
    openPage(HistoryPage);
}

// The deals, the transfer and the scouting screen are offered by the top bar's action menu, not here.
void PlayerInfoScreen::openTradeOfferSlot() {}
void PlayerInfoScreen::openTransferSlot() {}
void PlayerInfoScreen::openScoutingSlot() {}

void PlayerInfoScreen::openWaiverPickSlot()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    CTeam* team = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
    if (!team) {
        showMessageDialog(tr("Attention!"), tr("You need a team of your own to claim a player off waivers."),
                          QString(), tr("CANCEL"));
        return;
    }
    // A retired player's id names someone else in the active list: there is nobody to claim.
    if (!m_player || m_retired)
        return;
    const CommandResult claimed = commands::claimOffWaivers(*team, *m_player);
    if (!claimed) {
        showMessageDialog(tr("Attention!"), claimed.reason, QString(), tr("CANCEL"));
        return;
    }
    emit waiverClaimPlaced(18);
}

// The profile offers no action or position menu of its own: the top bar's action menu carries those entries.
void PlayerInfoScreen::openSetPositionMenu() {}
void PlayerInfoScreen::openActionMenu() {}

void PlayerInfoScreen::setPosition(QAction* action)
{
    if (!action || !m_player)
        return;
    bool ok = false;
    const int position = action->data().toInt(&ok);
    if (!ok || !commands::setPlayerPosition(*m_player, position))
        return;
    emit updateUpperAreaInfo(-1, -1, nullptr, m_player->GetId(), -1, -1, false);
    updateScreen();
}

void PlayerInfoScreen::setRole() {}
void PlayerInfoScreen::setAction() {}

void PlayerInfoScreen::OpenTeamSlot(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    const int teamId = rowNumber(item, 6);
    if (teamId < 0 || !CTeam::get(teamId))
        return;
    openScreen(ScreenRequest::roster(-1, -1).ofClub(teamId).inNationalView(false));
}

void PlayerInfoScreen::OpenDraftInfoSlot(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    const int teamId = rowNumber(item, 6);
    const CTeam* team = teamId >= 0 ? CTeam::get(teamId) : nullptr;
    if (!team)
        return;
    const Draft* draft = Draft::get(rowNumber(item, 7));
    const int year = rowNumber(item, 1);
    // An expansion draft is shown in its own year; an entry draft belongs to the season before its June.
    const ScreenRequest shown = draft && draft->m_bExpansionDraft
                                    ? ScreenRequest::leagueHistorySeasonDraft(year, draft->m_iId)
                                    : ScreenRequest::leagueHistorySeasonDraft(year - 1, -1);
    openScreen(ScreenRequest(shown).withStrip().ofClub(teamId).inNationalView(false).ofLeague(team->GetLeagueId()));
}

void PlayerInfoScreen::load_prev_player()
{
    CPlayer* player = GetPreviousBrowsePlayer();
    if (!player)
        return;
    // A browse list may hold a player of the retired list: he is read from his own list.
    m_retired = player->InRetiredList != 0;
    m_playerId = player->GetId();
    selectPlayer(m_playerId);
    emit updateUpperAreaInfo(-1, -1, nullptr, m_playerId, -1, -1, m_retired);
    updateScreen();
}

void PlayerInfoScreen::load_next_player()
{
    CPlayer* player = GetNextBrowsePlayer();
    if (!player)
        return;
    m_retired = player->InRetiredList != 0;
    m_playerId = player->GetId();
    selectPlayer(m_playerId);
    emit updateUpperAreaInfo(-1, -1, nullptr, m_playerId, -1, -1, m_retired);
    updateScreen();
}

void PlayerInfoScreen::addToShortListSlot() {}
void PlayerInfoScreen::removeFromShortListSlot() {}
void PlayerInfoScreen::moveToTeam() {}
void PlayerInfoScreen::moveToActiveRoster() {}
void PlayerInfoScreen::LentPlayer() {}

void PlayerInfoScreen::setScout(QAction* action)
{
    if (!action)
        return;
    bool ok = false;
    const int scoutId = action->data().toInt(&ok);
    CPersonal* scout = ok ? CPersonal::get(scoutId) : nullptr;
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const CTeam* team = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
    if (!m_player)
        return;
    // A retired player is not scouted (no scout for him); the club's complete report is told of all the same.
    const CommandResult listed = commands::putFirstOnScoutsList(m_retired ? nullptr : scout, *m_player, team);
    if (listed.code == commands::kHeavilyScouted)
        showMessageDialog(tr("Attention!"), tr("This player has already been heavily scouted."), QString(),
                          tr("CANCEL"));
}

int PlayerInfoScreen::chosenComboValue(int index) const
{
    const auto* combo = qobject_cast<const QComboBox*>(sender());
    if (!combo || index < 0 || index >= combo->count())
        return index;
    bool ok = false;
    const int value = combo->itemData(index).toInt(&ok);
    return ok ? value : index;
}

void PlayerInfoScreen::TableSetSlotHistory(int number)
{
    m_historyView = chosenComboValue(number);
    updateScreen();
}

void PlayerInfoScreen::TableSetSlotCareerStats(int number)
{
    m_careerView = uint16_t(chosenComboValue(number));
    updateScreen();
}

void PlayerInfoScreen::TableSplitSlot(int number)
{
    m_careerGameType = uint16_t(chosenComboValue(number));
    updateScreen();
}

void PlayerInfoScreen::openWebpage()
{
    if (!m_player || m_player->LinkedId <= 0)
        return;
    const QUrl page = playerDatabasePage(playerDatabaseSite(), m_player->LinkedId);
    if (page.isValid())
        platform::openUrl(page);
}

void PlayerInfoScreen::changeScoutSlot()
{
    const PlayerProfileContext context = resolvePlayerProfileContext(m_playerId, m_retired);
    m_chosenReport = switchedChosenReport(m_chosenReport, context);
    updateScreen();
}
