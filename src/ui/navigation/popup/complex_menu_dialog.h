// ComplexMenuDialog: the large popup over the whole window with one panel of entries: the league (kind 0), team (1),
// world "LEAGUES OF THE WORLD" (2, the top bar's world button), manager (3) and play (4) panels. Any other kind is
// an empty popup that a click closes.
#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class CTeam;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QAction;
class QRect;
typedef unsigned short USHORT;

class ComplexMenuDialog : public QWidget
{
    Q_OBJECT

public:
    ComplexMenuDialog(QWidget* parent, int menu);

    QWidget* panel() const { return m_panel; }

signals:
    void closeComplexMenu();
    void ReloadTeamLeaueMenu();
    void updateMainScreen();
    void ReloadUpperArea();
    void updateUpperArea(int nation, int league, CTeam* team, int player, int personal);
    // The play panel's.
    void progressWorld(int type);

protected:
    // A press outside the panel closes the popup.
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_panel = nullptr;
};

// What every panel of the popup shares: its style name and place in the container, the styled background, and the
// request to close the popup.
class ComplexMenuPanel : public QWidget
{
    Q_OBJECT

public:
    ComplexMenuPanel(QWidget* container, const char* styleName, const QRect& place);

signals:
    void closeComplexMenu();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A panel whose choice of league or club changes the selection that the shell's upper area and main screen show.
class ComplexMenuChoicePanel : public ComplexMenuPanel
{
    Q_OBJECT

public:
    using ComplexMenuPanel::ComplexMenuPanel;

signals:
    void ReloadTeamLeaueMenu();
    void updateMainScreen();
    void updateUpperArea(int nation, int league, CTeam* team, int player, int personal);
};

// The world panel: every league of the world by nation on its first page, the junior and generic leagues that are
// not played on its second; a league's button selects it for the league screens and closes the popup. Columns past
// the panel's right edge scroll.
class GameMenuDialog : public ComplexMenuChoicePanel
{
    Q_OBJECT

public:
    explicit GameMenuDialog(QWidget* container);

    QWidget* firstPage() const { return m_firstPage; }
    QWidget* secondPage() const { return m_secondPage; }

signals:
    void ReloadUpperArea();

public slots:
    void createDialog();
    void LeagueChangedSlot(const QString& text);
    void nextSlot();
    void prevSlot();

private:
    QWidget* m_firstPage = nullptr;
    QWidget* m_secondPage = nullptr;
};

// The manager panel: his home, options, news, owner confidence, club, jobs, resignation, Hall of Fame and world.
class ManagerMenuDialog : public ComplexMenuPanel
{
    Q_OBJECT

public:
    explicit ManagerMenuDialog(QWidget* container);

public slots:
    void createDialog();
    void openManagerNewsSlot();
    void openManagerHomeSlot();
    void openBoardConfidenceSlot();
    void openManagerOptionsSlot();
    void openHomeScreenSlot();
    void openWorldScreenSlot();
    void openHofScreenSlot();
    void openAchievementsSlot();
    void openJobOffersSlot();
    void resignSlot();
};

// The league panel: the league choice by nation, and the selected league's basics, transactions, today's draft,
// protection and release entries, draft logs, info and commissioner entries. Choosing a league keeps it open.
class LeagueMenuDialog : public ComplexMenuChoicePanel
{
    Q_OBJECT

public:
    explicit LeagueMenuDialog(QWidget* container);

    QMenu* leagueMenu() const { return m_leagueMenu; }

public slots:
    void createDialog();
    void updateDialog();
    void SelectLeague(QAction* action);
    void openHomeSlot();
    void openStandingsSlot();
    void openScheduleSlot();
    void openLeagueStatsSlot();
    void openFreeAgentsSlot();
    void openTradeListSlot();
    void openWaiverSlot();
    void openOfferSheetsSlot();
    void openLeagueNewsSlot();
    void openLeagueEventsSlot();
    void openMilestoneWatchSlot();
    void openHistoryLeagueSlot();
    void openInfoSlot();
    void openSettingsSlot();
    void openLeagueEditSlot();
    void openDraftScreenSlot();
    void openDraftProtectionSlot();
    void openEditReleasePlayersSlot();
    void openDraftLogSlot();
    void openDraftLogTwoSlot();
    void openDraftLogThreeSlot();

private:
    void openDraftLog(int entry);

    QMenu* m_leagueMenu = nullptr;
    QPushButton* m_leagueButton = nullptr;
    QPushButton* m_logs[3] = {nullptr, nullptr, nullptr};
    QLabel* m_eventsHeader = nullptr;
    QPushButton* m_draft = nullptr;
    QPushButton* m_protection = nullptr;
    QPushButton* m_release = nullptr;
    QPushButton* m_tradingBlock = nullptr;
    QPushButton* m_settings = nullptr;
    QPushButton* m_edit = nullptr;
};

// The team panel: the club choice of the selected league, and that club's basics, management, transactions, front
// office and reports. Choosing a club keeps it open.
class TeamMenuDialog : public ComplexMenuChoicePanel
{
    Q_OBJECT

public:
    explicit TeamMenuDialog(QWidget* container);

public slots:
    void createDialog();
    void updateDialog();
    void selectTeam(int row);
    void openTeamHomeSlot();
    void openTeamScheduleSlot();
    void openRosterSlot();
    void openLineupSlot();
    void openTacticSlot();
    void openFreeAgentsSlot();
    void openInjuryListSlot();
    void openWaiverSlot();
    void openTradePlayersSlot();
    void openTradeListSlot();
    void openUnsignedDrafteesSlot();
    void openFinanceSlot();
    void openSalaryObligationsSlot();
    void openPossibleFreeAgentsSlot();
    void openScoutingSlot();
    void openTeamStaffSlot();
    void openTeamNewsSlot();
    void openTeamTransactionsSlot();
    void openHistoryTeamSlot();
    void openTeamEditSlot();

private:
    QComboBox* m_teams = nullptr;
    QPushButton* m_trade = nullptr;
    QPushButton* m_tradingBlock = nullptr;
    QPushButton* m_freeAgents = nullptr;
    QPushButton* m_edit = nullptr;
};

// The play panel "PLAY MENU": finish today, play today's own game, auto-play until a fixed horizon or until one of
// the coming events of the manager's league. It uses the PLAY menu's commands.
class SimMenuDialog : public ComplexMenuPanel
{
    Q_OBJECT

public:
    explicit SimMenuDialog(QWidget* container);

signals:
    void progressWorld(int type);

public slots:
    void createDialog();
    // Places the rows and lists the coming events afresh; a second run replaces the event entries of the first.
    void updateDialog();
    void simDay();
    void simToDateSlot();
    void simToGameSlot();
    void simWeekSlot();
    void simMonthSlot();
    void simYearSlot();
    void simToEventSlot();
    void startGame();

private:
    // Closes the popup, then asks for the run: the entries would not follow the world once it moves.
    void progress(int mode);

    QPushButton* m_play = nullptr;
    QPushButton* m_nextGame = nullptr;
    QPushButton* m_date = nullptr;
    QPushButton* m_week = nullptr;
    QPushButton* m_month = nullptr;
    QPushButton* m_year = nullptr;
    QLabel* m_untilIcon = nullptr;
    QLabel* m_untilHeader = nullptr;
    QLabel* m_eventIcon = nullptr;
    QLabel* m_eventHeader = nullptr;
    QList<QPushButton*> m_events;
};
