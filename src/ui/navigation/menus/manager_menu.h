// ManagerMenu: the MANAGER panel of the top bar: the manager's options, board, jobs, honours and rankings.
#pragma once

#include "ui/navigation/menus/drop_down_menu.h"

class ManagerMenu : public DropDownMenu
{
    Q_OBJECT

public:
    explicit ManagerMenu(QWidget* upperArea);

signals:
    void openManagerOptionsScreen(bool hist);
    void openBoardConfidenceScreen(bool hist);
    void openJobOffersScreen(bool hist);
    void openHofScreen(bool hist, int id);
    void openGmLeaderboardsScreen(bool hist);
    void openWorldScreen(bool hist);
    void openWorldRankingScreen(bool hist);
    void openQuestionDialog(int id);
    void openAddRemoveGmsDialog();
    void openCreateTeamFileDialog();
    void openEndOfCareerDialog();
    void openSelectGmDialog(bool start);
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);

public slots:
    void createDialog();
    void updateDialog();
};
