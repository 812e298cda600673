// SimMenu: the PLAY panel of the top bar: the continue targets, the calendar events and today's game.
#pragma once

#include "ui/navigation/menus/drop_down_menu.h"

class SimMenu : public DropDownMenu
{
    Q_OBJECT

public:
    explicit SimMenu(QWidget* upperArea);

signals:
    void progressWorld(int type);
    void openGameScreen();
    void openGamePreviewScreen();
    void openGameLineupScreen(bool pregame);
    void openSimToDateDialog();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void createDialog();
    void updateDialog();
    void disableSimMenu();
    void enableSimMenu();
};
