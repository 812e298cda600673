// NationalTeamsMenu: the INTERNATIONAL panel of the top bar: a nation, one of its national teams and a tournament of
// the season, each with a selector and arrows; icons to the team's and the tournament's screens; the WORLD column
// with the Hall of Fame, the general managers' leaderboard, the world's nations and the world ranking.
#pragma once

#include "ui/navigation/menus/drop_down_menu.h"

#include <QtCore/QList>

class CTeam;
class CTournament;
class Nation;
class QAction;
class QMenu;
typedef unsigned short USHORT;

class NationalTeamsMenu : public DropDownMenu
{
    Q_OBJECT

public:
    explicit NationalTeamsMenu(QWidget* upperArea);

    QPushButton* nationSelector() const { return m_nationSelector; }
    QPushButton* teamSelector() const { return m_teamSelector; }
    QPushButton* tournamentSelector() const { return m_tournamentSelector; }
    QMenu* nationMenu() const { return m_nationMenu; }
    QMenu* teamMenu() const { return m_teamMenu; }
    QMenu* tournamentMenu() const { return m_tournamentMenu; }
    const QList<Nation*>& nationList() const { return m_nationList; }
    const QList<CTeam*>& teamList() const { return m_teamList; }
    const QList<CTournament*>& tournamentList() const { return m_tournamentList; }

signals:
    void updateUpperArea(int nation, int league, CTeam* team, int player, int personal, int gameMenuDisplayId,
                         bool retired, bool hnn, int year, int tournament);
    void updateMainScreen(bool retired, bool keep_retired_from_screen);

public slots:
    void createDialog();
    void updateDialog();
    void SelectNation(QAction* action);
    void selectTeam(QAction* action);
    // The panel opened: a club or a team of another nation gives way to a national team of the selected nation, a
    // tournament that is not a national-team one to the first national-team tournament.
    void updateTeam();
    void SelectTournament(QAction* action);
    void openRosterSlot();
    void openLinesSlot();
    void openTacticsSlot();
    void openTeamScheduleSlot();
    void openTeamHistoryCareerSlot();
    void openTournamentStandingsSlot();
    void openTournamentScheduleSlot();
    void openTournamentHistorySlot();
    void openTournamentStatsSlot();
    void nationBackSlot();
    void nationNextSlot();
    void teamBackSlot();
    void teamNextSlot();
    void tournamentBackSlot();
    void tournamentNextSlot();
    void openExploreGameWorldSlot();
    void openWorldRankingSlot();
    void openHallOfFameSlot();
    void openGmLeadersSlot();
    // The selectors take the dark or light look of the panel's text, as the icons do.
    void AdjustTextColor(CTeam* team) override;

private:
    void stepNation(int position);
    void stepTeam(int position);
    void stepTournament(int position);

    QPushButton* m_nationSelector = nullptr;
    QPushButton* m_teamSelector = nullptr;
    QPushButton* m_tournamentSelector = nullptr;
    QMenu* m_nationMenu = nullptr;
    QMenu* m_teamMenu = nullptr;
    QMenu* m_tournamentMenu = nullptr;
    QList<Nation*> m_nationList;
    QList<CTeam*> m_teamList;
    QList<CTournament*> m_tournamentList;
    int m_nationPosition = 0;
    int m_teamPosition = 0;
    int m_tournamentPosition = 0;
};
