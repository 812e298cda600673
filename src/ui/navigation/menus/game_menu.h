// GameMenu: the GAME panel of the top bar: saving, quick starts, the start screen and leaving the game.
#pragma once

#include "ui/navigation/menus/drop_down_menu.h"

#include <QtCore/QList>

class QToolButton;

class GameMenu : public DropDownMenu
{
    Q_OBJECT

public:
    explicit GameMenu(QWidget* upperArea);

signals:
    void ReloadUpperArea();
    void closeComplexMenu();
    void OpenProgressBar(int max);
    // The database's own steps while it saves.
    void UpdateProgressBar(int step, QString desc);
    void CloseProgressBar();

public slots:
    void createDialog();
    void SaveGame();
    void SaveAs();
    void CreateTeamFile();
    void SelectGm();
    void ManageOnlineLeague();
    void SaveQuickstart();
    void openGameSettingsSlot();
    void openStartScreenSlot();
    void AddRemoveGms();
    // The quit confirmation.
    void ExitGame();
    // The frame's rule: "_black" picture names for dark text, and the entries' text colour.
    void AdjustTextColor(CTeam* team) override;

private:
    QList<QToolButton*> m_entries;
};
