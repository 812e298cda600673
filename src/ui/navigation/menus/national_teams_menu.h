// NationalTeamsMenu: the INTERNATIONAL panel of the top bar; its WORLD column opens the Hall of Fame, the general
// managers' leaderboard, the world's nations and the world ranking.
#pragma once

#include "ui/navigation/menus/drop_down_menu.h"

class NationalTeamsMenu : public DropDownMenu
{
    Q_OBJECT

public:
    explicit NationalTeamsMenu(QWidget* upperArea);

signals:
    void openHofScreen(bool hist, int id);
    void openGmLeaderboardsScreen(bool hist);
    void openWorldScreen(bool hist);
    void openWorldRankingScreen(bool hist);

public slots:
    void createDialog();
    void updateDialog();
    void openHallOfFameSlot();
    void openGmLeadersSlot();
    void openExploreGameWorldSlot();
    void openWorldRankingSlot();
};
