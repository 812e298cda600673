// ComplexMenuDialog: the large popup over the whole window with one panel of entries; the world panel "LEAGUES OF
// THE WORLD" (kind 2, the top bar's world button) and the manager panel (kind 3). Kinds 0, 1 and 4 (league, team
// and play panels) have no panel in this program yet: the popup then stays empty and a click closes it.
#pragma once

#include <QtWidgets/QWidget>

class CTeam;
class QSignalMapper;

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
    void openManagerNewsScreen(bool hist, int messageId, int teamId, int leagueId);
    void openHomeScreen(bool hist);
    void openManagerOptionsScreen(bool hist);
    void openTeamHomeScreen(bool hist);
    void openBoardConfidenceScreen(bool hist);
    void openWorldScreen(bool hist);
    void openWorldRankingScreen(bool hist);
    void openHofScreen(bool hist, int id);
    void openJobOffersScreen(bool hist);
    void openQuestionDialog(int question);

protected:
    // A press outside the panel closes the popup.
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_panel = nullptr;
};

// The world panel: every league of the world by nation on its first page, the junior and generic leagues that are
// not played on its second; a league's button selects it for the league screens and closes the popup. Columns past
// the panel's right edge scroll.
class GameMenuDialog : public QWidget
{
    Q_OBJECT

public:
    explicit GameMenuDialog(QWidget* container);

    QWidget* firstPage() const { return m_firstPage; }
    QWidget* secondPage() const { return m_secondPage; }

signals:
    void ReloadTeamLeaueMenu();
    void updateMainScreen();
    void ReloadUpperArea();
    void updateUpperArea(int nation, int league, CTeam* team, int player, int personal);
    void closeComplexMenu();

public slots:
    void createDialog();
    void LeagueChangedSlot(const QString& text);
    void nextSlot();
    void prevSlot();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_firstPage = nullptr;
    QWidget* m_secondPage = nullptr;
};

// The manager panel: his home, options, news, owner confidence, club, jobs, resignation, Hall of Fame and world.
class ManagerMenuDialog : public QWidget
{
    Q_OBJECT

public:
    explicit ManagerMenuDialog(QWidget* container);

signals:
    void closeComplexMenu();
    void openManagerNewsScreen(bool hist, int messageId, int teamId, int leagueId);
    void openHomeScreen(bool hist);
    void openManagerOptionsScreen(bool hist);
    void openTeamHomeScreen(bool hist);
    void openBoardConfidenceScreen(bool hist);
    void openWorldScreen(bool hist);
    void openWorldRankingScreen(bool hist);
    void openHofScreen(bool hist, int id);
    void openJobOffersScreen(bool hist);
    void openQuestionDialog(int question);

public slots:
    void createDialog();
    void openManagerNewsSlot();
    void openManagerHomeSlot();
    void openBoardConfidenceSlot();
    void openManagerOptionsSlot();
    void openHomeScreenSlot();
    void openWorldScreenSlot();
    void openHofScreenSlot();
    void openJobOffersSlot();
    void resignSlot();

protected:
    void paintEvent(QPaintEvent* event) override;
};
