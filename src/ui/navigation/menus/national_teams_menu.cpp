// NationalTeamsMenu: building the panel's WORLD column and acting on its entries.
#include "ui/navigation/menus/national_teams_menu.h"

#include "ui/widgets/request_entries.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

NationalTeamsMenu::NationalTeamsMenu(QWidget* upperArea) : DropDownMenu(upperArea)
{
    createDialog();
}

void NationalTeamsMenu::createDialog()
{
    addHeader(570, 125, tr("WORLD"), "upperAreaText");
    const struct
    {
        int y;
        const char* text;
        const char* slot;
        const char* request;
    } entries[] = {
        {30, "Hall of Fame", SLOT(openHallOfFameSlot()), "openHofScreen(bool,int)"},
        {45, "GM Leaders", SLOT(openGmLeadersSlot()), "openGmLeaderboardsScreen(bool)"},
        {60, "Explore Game World", SLOT(openExploreGameWorldSlot()), "openWorldScreen(bool)"},
        {75, "World Ranking", SLOT(openWorldRankingSlot()), "openWorldRankingScreen(bool)"},
    };
    for (const auto& e : entries) {
        QPushButton* entry = addEntry(570, e.y, 125, 15, tr(e.text));
        connect(entry, SIGNAL(clicked()), this, e.slot);
        bindRequest(entry, RequestSender::TopBar, e.request);
    }
    updateDialog();
}

void NationalTeamsMenu::updateDialog()
{
    applyPanelStyle();
}

void NationalTeamsMenu::openHallOfFameSlot() { emit openHofScreen(false, 0); }
void NationalTeamsMenu::openGmLeadersSlot() { emit openGmLeaderboardsScreen(false); }
void NationalTeamsMenu::openExploreGameWorldSlot() { emit openWorldScreen(false); }
void NationalTeamsMenu::openWorldRankingSlot() { emit openWorldRankingScreen(false); }
