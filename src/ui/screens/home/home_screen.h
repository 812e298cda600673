// HomeScreen: the human manager's front page, seven boxes whose contents the user picks.
#pragma once

#include "app/shell/screen_base.h"

class HomescreenLabel;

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
    // The player menu comes with the roster screens' actions; until then a right click offers nothing.
    void openPlayerContextMenu() {}

private:
    void selectManagersTeam();

    HomescreenLabel* m_boxes[7] = {};
};
