// TeamLeagueMenu: the TEAM + LEAGUE CONTROLS panel of the top bar: the club and league selectors with their arrows
// and the entries to every club and league screen.
#pragma once

#include "ui/navigation/menus/drop_down_menu.h"

#include <QtCore/QList>

class CLeague;
class CTeam;
class QAction;
class QMenu;
typedef unsigned short USHORT;

class TeamLeagueMenu : public DropDownMenu
{
    Q_OBJECT

public:
    explicit TeamLeagueMenu(QWidget* upperArea);

signals:
    void updateMainScreen(bool retired, bool keep_retired_from_screen);
    void updateUpperArea(int nation, int league, CTeam* t, int player, int personal, int gameMenu, bool retired,
                         bool hnn, int year, int tournament);
    void updateSubButtons(int id);

public slots:
    void createDialog();
    // The selectors: an entry of the league or team menu, or null from the arrows (the selection is then set).
    void SelectLeague(QAction* action);
    void selectTeam(QAction* action);
    // The panel opened: a national team selected elsewhere gives way to a club.
    void updateTeam();
    void AdjustTextColor(CTeam* t) override;

    void openLeagueHomeScreen();
    void openTeamHomeScreen();
    void openRosterSlot();
    void openLinesSlot();
    void openTacticsSlot();
    void openDepthChartsSlot();
    void openWorldPopup();
    void openTeamHistoryCareerSlot();
    void openStandingsSlot();
    void openLeagueScheduleSlot();
    void openLeagueStatsSlot();
    void openCentralScoutingSlot();
    void openTeamScheduleSlot();
    void openTransferCenterSlot();
    void openTradeOfferSlot();
    void openSalaryObligationsSlot();
    void openFinanceSlot();
    void openScoutingSlot();
    void openPersonnelSlot();
    void openUnsignedDrafteesSlot();
    void openTeamDataSlot();
    void openLeagueDataSlot();
    void openPossibleFreeAgentsSlot();
    void openLeagueRosterSlot();
    void openTeamTransactionsSlot();
    void openLeagueEventsSlot();
    void openLeagueInfoSlot();
    void openMilestoneWatchSlot();
    void openDraftLogSlot();
    void openDraftLogTwoSlot();
    void openDraftLogThreeSlot();
    void openLeagueEditSlot();
    void openTeamEditSlot();
    void openLeagueSettingsSlot();
    void openLeagueHistorySlot();

    void leagueBackSlot();
    void leagueNextSlot();
    void teamBackSlot();
    void teamNextSlot();

    void openDraftScreen();
    void openDraftProtectionSlot();
    void openEditReleasePlayersSlot();
    void openNextSeasonSlot();
    void updateDialog();

public:
    // The selectors and their lists as the last refresh made them (read by the tests and the arrows).
    QPushButton* leagueSelector() const { return m_leagueSelector; }
    QPushButton* teamSelector() const { return m_teamSelector; }
    QMenu* leagueMenu() const { return m_leagueMenu; }
    QMenu* teamMenu() const { return m_teamMenu; }
    const QList<CLeague*>& leagueList() const { return m_leagueList; }
    const QList<CTeam*>& teamList() const { return m_teamList; }
    const QList<CTeam*>& farmList() const { return m_farmList; }
    int leaguePosition() const { return m_leaguePosition; }
    int teamPosition() const { return m_teamPosition; }

private:
    void openDraftLog(int entry);
    void stepLeague(int position);
    void stepTeam(int position);
    void updatePanelStyle();
    void updateEntries();
    void updateLists();
    void updateSelectors();

    QPushButton* m_leagueSelector = nullptr;
    QPushButton* m_teamSelector = nullptr;
    QMenu* m_leagueMenu = nullptr;
    QMenu* m_teamMenu = nullptr;
    QList<QPushButton*> m_iconButtonsByName;  // roster, lines, depth, schedule, history
    QList<QPushButton*> m_textEntries;        // the column headers and entries that take the entry style
    QPushButton* m_tradeOffer = nullptr;
    QPushButton* m_draftLogs[3] = {nullptr, nullptr, nullptr};
    QLabel* m_eventIcon = nullptr;
    QLabel* m_eventHeader = nullptr;
    QPushButton* m_draftEntry = nullptr;
    QPushButton* m_protectionEntry = nullptr;
    QPushButton* m_releaseEntry = nullptr;
    QPushButton* m_nextSeasonEntry = nullptr;

    QList<CLeague*> m_leagueList;
    QList<CTeam*> m_teamList;
    QList<CTeam*> m_farmList;
    int m_leaguePosition = 0;
    int m_teamPosition = 0;
};
