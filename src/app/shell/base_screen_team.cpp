// BaseScreen: opening the team pages (home, data sheet, transaction log, depth chart) and the club's card.
#include "app/shell/base_screen.h"
#include "app/shell/standard_rows.h"

#include "app/navigation/screen_history.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/team/depth_charts_screen.h"
#include "ui/screens/team/team_data_screen.h"
#include "ui/screens/team/team_home_screen.h"
#include "ui/screens/team/team_info_screen.h"
#include "ui/screens/team/team_transactions_screen.h"

void BaseScreen::openTeamHomeScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::TeamHome;
    opening.hist = hist;
    opening.build = [this]() { return new TeamHomeScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TeamHomeScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<TeamHomeScreen*>(screen), kRowL | kRowU5);
    };
    openScreen(opening);
}

void BaseScreen::openTeamDataScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::TeamData;
    opening.hist = hist;
    opening.build = [this]() { return new TeamDataScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TeamDataScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<TeamDataScreen*>(screen), kRowL | kRowU5);
    };
    openScreen(opening);
}

void BaseScreen::openTeamTransactionsScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::TeamTransactions;
    opening.hist = hist;
    opening.build = [this]() { return new TeamTransactionsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new TeamTransactionsScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) {
        connectStandardRows(static_cast<TeamTransactionsScreen*>(screen), kRowL | kRowG | kRowU5);
    };
    openScreen(opening);
}

void BaseScreen::openDepthChartsScreen(bool hist)
{
    ScreenOpening opening;
    opening.id = ScreenId::DepthCharts;
    opening.hist = hist;
    opening.build = [this]() { return new DepthChartsScreen(this); };
    opening.restore = [this](const ScreenHistoryEntry& entry) { return new DepthChartsScreen(entry, this); };
    opening.connect = [this](ScreenBase* screen) { connectStandardRows(static_cast<DepthChartsScreen*>(screen), kRowK); };
    openScreen(opening);
}

void BaseScreen::openTeamInfoScreen()
{
    if (!m_upperArea)
        return;  // no game open
    auto* card = new TeamInfoScreen(this);
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->show();
    card->raise();
}
