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
    void openRosterLimitDialog(int answer, int team);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void openOfferContractScreen(bool hist);
    void openTradeOfferScreen(bool hist);
    void openRosterScreen(bool hist, int roster, int shortlist);
    void openLeagueRosterScreen(bool hist, int roster);
    void openManagerNewsScreen(bool hist, int messageId, int teamId, int leagueId);
    void openFinanceScreen(bool hist);
    void openTransferCenterScreen(bool hist, bool start_sim);
    void openLeagueStatsScreen(bool hist, int id);
    void openStandingsScreen(bool hist, int id);
    void openScheduleScreen(bool hist, bool nat_tournament);

public slots:
    void updateScreen() override;
    void openStandingsSlot();
    void openScheduleSlot();
    // The player menu for g_SelectedPlayerId; its actions come with the roster screens.
    void openPlayerContextMenu();

private:
    void selectManagersTeam();

    PlayerContextMenu* m_playerMenu = nullptr;
    HomescreenLabel* m_boxes[7] = {};
};
