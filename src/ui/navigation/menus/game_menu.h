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
    void CloseGame();
    void openSaveQuickstartDialog();
    void openSaveAsDialog();
    void openCreateTeamFileDialog();
    void openSelectGmDialog(bool start);
    void openStartScreenFromGame();
    void openAddRemoveGmsDialog();
    // A save that failed is told (the top bar passes it to the message dialog).
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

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
    // The frame's rule: "_black" picture names for dark text, and the entries' text colour.
    void AdjustTextColor(CTeam* team) override;

private:
    QList<QToolButton*> m_entries;
};
