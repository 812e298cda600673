// StartGameDialog: the start-game wizard's window — database, league detail, create user, select team — over
// the rules of QuickStartWizard.
#pragma once

#include "app/start/quick_start_wizard.h"

#include <QtWidgets/QWidget>

class QTableWidget;
class QTreeWidgetItem;
class Table;

class StartGameDialog : public QWidget
{
    Q_OBJECT

public:
    explicit StartGameDialog(QWidget* parent);
    ~StartGameDialog() override;

    int currentPage = QuickStartWizard::DatabasePage;
    QuickStartWizard& wizard() { return m_wizard; }
    // Tests and screenshots look at the league-detail page before it is finished.
    static bool s_holdLeagueDetail;

signals:
    void CreateGame();
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);

public slots:
    void ContinueSlot();
    void CreateScreen();
    void SelectNation(int iNumber);
    void SelectRosterSet(int iNumber);
    void SelectFavTeamLeague(int iNumber);
    void SelectFavTeam(int iNumber);
    void SelectLeague(int iNumber);
    void UpdateScreen();
    void ChangeTeamSlot(QTreeWidgetItem* item, int column);
    void ShowDatabase(int iNumber);
    void NextPicSlot();
    void PrevPicSlot();
    void HistoricalStart();
    void OpeningDayStart();
    void Final2014Start();
    void Current2015Start();
    // The wizard is left: what the import put in the world goes, and the window closes.
    void CloseSlot();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void removeWidgets(const QStringList& names);
    void showPicture();

    QuickStartWizard m_wizard;
    int managerNation = 0;
    int shownLeague = 0;
    int listedLeague = -1;  // the league whose clubs the team list holds
    int favTeamLeague = 0;
    int managerPicIndex = 0;
    int favTeam = -1;
    int selectedTeam = -1;
    int rosterSet = 0;
    Table* teamList = nullptr;
    Table* rosterTable = nullptr;
    QTableWidget* leagueDetailTable = nullptr;
    QStringList managerPictures;
};
