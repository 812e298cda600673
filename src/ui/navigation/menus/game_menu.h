// GameMenu: the GAME panel of the top bar: saving, quick starts, the start screen and leaving the game.
#pragma once

#include "ui/navigation/menus/drop_down_menu.h"

class GameMenu : public DropDownMenu
{
    Q_OBJECT

public:
    explicit GameMenu(QWidget* upperArea);

signals:
    void openGameSettingsScreen(bool hist, int id);
    void openStartScreenFromGame();
    void openSaveAsDialog();
    void openSelectGmDialog(bool start);
    void openSaveQuickstartDialog();
    void openCreateTeamFileDialog();
    void openAddRemoveGmsDialog();
    void CloseGame();
    void OpenProgressBar(int max);
    void CloseProgressBar();

public slots:
    void createDialog();
};
