// PlayerContextMenu: the right-click menu of a player, rebuilt at every opening from his situation.
#pragma once

#include <QtWidgets/QMenu>

class PlayerContextMenu : public QMenu
{
    Q_OBJECT

public:
    explicit PlayerContextMenu(QWidget* parent);
    // The menu of a screen: its refresh goes to the screen's updateScreen() slot and its requests are relayed as
    // the screen's signals of the same signatures.
    static PlayerContextMenu* forScreen(QWidget* screen);

    // Rebuilds the items for g_SelectedPlayerId and the human manager; false when no menu is shown for him.
    bool rebuild();

signals:
    void updateActiveSceen();  // the world changed: the screen refreshes (the name is the one screens connect)
    void openRosterLimitDialog(int answer, int team);
    void openOfferContractScreen(bool hist = false);
    void openTradeOfferScreen(bool hist);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    // Rebuilds the menu and shows it at the mouse cursor; nothing for a player without a menu.
    void openContextMenu();
};
