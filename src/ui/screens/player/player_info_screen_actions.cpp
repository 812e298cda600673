// PlayerInfoScreen: the slots of its actions: browsing, the scout, the waiver claim, the linked screens.
#include "ui/screens/player/player_info_screen.h"

void PlayerInfoScreen::openPlayerSeasonstatsSlot() {}
void PlayerInfoScreen::openPlayerCareerstatsSlot() {}
void PlayerInfoScreen::openPlayerScoutingSlot() {}
void PlayerInfoScreen::openPlayerContractSlot() {}
void PlayerInfoScreen::openPlayerRatingsSlot() {}
void PlayerInfoScreen::openPlayerEditSlot() {}
void PlayerInfoScreen::openPlayerHistorySlot() {}
void PlayerInfoScreen::openTradeOfferSlot() {}
void PlayerInfoScreen::openTransferSlot() {}
void PlayerInfoScreen::openWaiverPickSlot() {}
void PlayerInfoScreen::openScoutingSlot() {}
void PlayerInfoScreen::openSetPositionMenu() {}
void PlayerInfoScreen::openActionMenu() {}
void PlayerInfoScreen::setPosition(QAction*) {}
void PlayerInfoScreen::setRole() {}
void PlayerInfoScreen::setAction() {}
void PlayerInfoScreen::OpenTeamSlot(QTreeWidgetItem*, int) {}
void PlayerInfoScreen::OpenDraftInfoSlot(QTreeWidgetItem*, int) {}
void PlayerInfoScreen::load_prev_player() {}
void PlayerInfoScreen::load_next_player() {}
void PlayerInfoScreen::addToShortListSlot() {}
void PlayerInfoScreen::removeFromShortListSlot() {}
void PlayerInfoScreen::moveToTeam() {}
void PlayerInfoScreen::moveToActiveRoster() {}
void PlayerInfoScreen::LentPlayer() {}
void PlayerInfoScreen::setScout(QAction*) {}

void PlayerInfoScreen::TableSetSlotHistory(int number)
{
    m_historyView = number;
    updateScreen();
}

void PlayerInfoScreen::TableSetSlotCareerStats(int number)
{
    m_careerView = uint16_t(number);
    updateScreen();
}

void PlayerInfoScreen::TableSplitSlot(int number)
{
    m_careerGameType = uint16_t(number);
    updateScreen();
}

void PlayerInfoScreen::openWebpage() {}
void PlayerInfoScreen::changeScoutSlot() {}
