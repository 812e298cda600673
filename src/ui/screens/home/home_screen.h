// HomeScreen: the human manager's front page, seven boxes whose contents the user picks.
#pragma once

#include "app/shell/screen_base.h"

class HomescreenLabel;
class PlayerContextMenu;

class HomeScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit HomeScreen(QWidget* parent);
    ~HomeScreen() override;

    void saveHistoryState() override;
    HomescreenLabel* box(int number) const;  // 1 to 7

signals:
    void openLabelLink(QString link);
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();

public slots:
    void updateScreen() override;
    // The player menu for the screen's player; its actions come with the roster screens.
    void openPlayerContextMenu();
    // The hover card of a player row in box 2 to 7: the table's point moved into the page.
    void OpenPlayerPopupSlotTwo(int player, bool retired);
    void OpenPlayerPopupSlotThree(int player, bool retired);
    void OpenPlayerPopupSlotFour(int player, bool retired);
    void OpenPlayerPopupSlotFive(int player, bool retired);
    void OpenPlayerPopupSlotSix(int player, bool retired);
    void OpenPlayerPopupSlotSeven(int player, bool retired);

private:
    void selectManagersTeam();
    void relayPlayerPopup(int box, int player, bool retired);

    PlayerContextMenu* m_playerMenu = nullptr;
    HomescreenLabel* m_boxes[7] = {};
};
