// UpperArea: the Back and Next buttons, which walk the screen history and re-open the screen of the entry reached.
#include "ui/navigation/upper_area.h"

#include "app/navigation/screen_history.h"
#include "app/navigation/screen_table.h"

#include <QtCore/QMetaObject>

void UpperArea::BackSlot()
{
    if (!canGoBackInHistory())
        return;
    reopenHistoryEntry(historyBack());
}

void UpperArea::NextSlot()
{
    if (!canGoForwardInHistory())
        return;
    reopenHistoryEntry(historyForward());
}

// Whether BaseScreen can open the screen of that id: the id has a row and the opener of the row exists. An entry
// whose screen cannot be opened (an id that names no screen, a screen this program does not have) gets the
// history error, where a silent request would leave the user wondering why nothing happened.
static bool screenCanBeOpened(const QObject* receiver, int screenId)
{
    const ScreenTableRow* row = screenTableRow(screenId);
    if (!row || !receiver || !*row->slot)
        return false;
    return receiver->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(row->slot).constData()) >= 0;
}

void UpperArea::reopenHistoryEntry(int screenId)
{
    closeSubMenuStrip();
    bool known = screenCanBeOpened(parent(), screenId);
    if (known) {
        switch (screenId) {
        case 0: openRosterScreenSlot(true, -1, -1); break;
        case 1: emit openOfficeScreen(true); break;
        case 2: openTacticsScreenSlot(true); break;
        case 3: openTacticDepthChartsScreenSlot(true); break;
        case 4: openTacticTemplatesScreenSlot(true); break;
        case 5: emit openGameTacticScreen(true); break;
        case 6: openFinanceScreenSlot(true); break;
        case 7: openLinupScreenSlot(true, 0); break;
        case 9: openStandingsScreenSlot(true); break;
        case 10: openLeagueScheduleScreenSlot(true, false); break;
        case 12: emit openManagerNewsScreen(true, -1, -1, -1); break;
        case 13: {
            // The strip is built for the list of the entry's player.
            const ScreenHistoryEntry* entry = historyEntryUnderCursor();
            openPlayerInfoScreenSlot(true, entry && historyInt(*entry, 1, 0) != 0, -1);
            break;
        }
        case 15: emit openPlayerEditScreen(true, false, 0); break;
        case 16: emit openPersonalEditScreen(true); break;
        case 17: openLeagueEditScreenSlot(true, 0); break;
        case 18: openTeamEditScreenSlot(true); break;
        case 19: openTradeOfferScreenSlot(true); break;
        case 20: openSearchScreenSlot(true, 0); break;
        case 23: openTeamStaffScreenSlot(true); break;
        case 24: openStaffFreeAgentsScreenSlot(true); break;
        case 26: openScoutingScreenSlot(true); break;
        case 27: openLeagueInfoScreenSlot(true); break;
        case 28: emit openDraftScreen(true); break;
        case 29: openStaffInfoScreenSlot(true); break;
        case 31: openManagerOptionsScreenSlot(true); break;
        case 32: emit openContractOfferScreen(true); break;
        case 36: openLeagueRosterScreenSlot(true, 0); break;
        case 37: openProtectPlayersScreenSlot(true); break;
        case 38: emit openRemovePlayersScreen(true); break;
        case 39: emit openLeagueHomeScreen(true); break;
        case 40: emit openTeamHomeScreen(true); break;
        case 41: openSalaryObligationsScreenSlot(true, false); break;
        case 42: openTeamScheduleScreenSlot(true); break;
        case 43: openPossibleFreeAgentsScreenSlot(true); break;
        case 45: openLeagueStatsScreenSlot(true, 0); break;
        case 46: openUnsignedDrafteesScreenSlot(true); break;
        case 47: openActiveScoutingScreenSlot(true); break;
        case 48: openDraftLogScreenSlot(true); break;
        case 49: emit openBoxscoreScreen(true, false); break;
        case 51: openLeagueSettingsScreenSlot(true); break;
        case 52: openWorldScreenSlot(true); break;
        case 53: openWorldRankingScreenSlot(true); break;
        case 54: openTransferCenterScreenSlot(true, false); break;
        case 55: openTransferSummaryScreenSlot(true); break;
        case 56: openJobOffersScreenSlot(true); break;
        case 57: emit openApplyForJobScreen(true); break;
        case 58: openTeamTransactionsScreenSlot(true); break;
        case 59: openGameSettingsScreenSlot(true, 0); break;
        case 61: openMilestoneWatchScreenSlot(true, 0); break;
        case 62: openHofScreenSlot(true, 0); break;
        case 63: emit openGameStatsScreen(true); break;
        case 65: openBoardConfidenceScreenSlot(true); break;
        case 66: openTeamHistoryCareerScreenSlot(true); break;
        case 67: openTeamHistorySeasonScreenSlot(true, -1); break;
        case 68: openTeamHistoryLeaderboardsScreenSlot(true); break;
        case 69: openTeamHistoryLeaderboardsCareerScreenSlot(true, -1); break;
        case 70: openTeamHistoryLeaderboardsSeasonScreenSlot(true, -1); break;
        case 71: openTeamHistoryPlayerindexScreenSlot(true); break;
        case 72: openTeamHistoryStaffindexScreenSlot(true); break;
        case 73: openLeagueHistoryCareerScreenSlot(true); break;
        case 74: openLeagueHistoryAllstarScreenSlot(true); break;
        case 75: openLeagueHistoryLeaderboardsScreenSlot(true); break;
        case 76: openLeagueHistoryGameRecordsScreenSlot(true); break;
        case 77: openLeagueHistoryGameRecordsRookieScreenSlot(true); break;
        case 78: openLeagueHistoryLeaderboardsCareerScreenSlot(true, -1); break;
        case 79: openLeagueHistoryLeaderboardsSeasonScreenSlot(true, -1); break;
        case 80: openLeagueHistoryPlayerindexScreenSlot(true); break;
        case 81: openLeagueHistoryStaffindexScreenSlot(true); break;
        case 82: openLeagueHistoryAwardsScreenSlot(true); break;
        case 83: openLeagueHistorySeasonScreenSlot(true, -1); break;
        case 84: openLeagueHistorySeasonDraftScreenSlot(true, -1, -1); break;
        case 85: openLeagueHistorySeasonStandingsScreenSlot(true, -1); break;
        case 86: openLeagueHistorySeasonPlayoffsScreenSlot(true, -1, 0); break;
        case 87: openTeamHistorySeasonDraftScreenSlot(true, -1); break;
        case 88: openTeamHistoryGameRecordsScreenSlot(true, false, false); break;
        case 89: emit openGmLeaderboardsScreen(true); break;
        case 93: openCentralScoutingScreenSlot(true, 0); break;
        case 94: openDepthChartsScreenSlot(true); break;
        case 95: openTeamHistoryAlumniScreenSlot(true); break;
        case 96: openTeamDataScreenSlot(true); break;
        case 97: openLeagueDataScreenSlot(true); break;
        case 98: openTeamHistoryJerseyNumbersScreenSlot(true); break;
        default: known = false; break;
        }
    }
    if (!known)
        emit openMessageDialog(tr("Error!"), historyErrorText(screenId), tr("OK"), QString(), QString());
    UpdateUpperArea();
}
