// ManagerMenu: the MANAGER panel of the top bar: the manager's options, board, jobs, honours and rankings.
#pragma once

#include "ui/navigation/menus/drop_down_menu.h"

class ManagerMenu : public DropDownMenu
{
    Q_OBJECT

public:
    explicit ManagerMenu(QWidget* upperArea);

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);

public slots:
    void createDialog();
    void updateDialog();
    void ManagerOptionsSlot();
    void openOwnerConfidenceSlot();
    void openAvailableJobsSlot();
    void openHallOfFameSlot();
    void openAchievementsSlot();
    void openGmLeadersSlot();
    void openExploreGameWorldSlot();
    void openWorldRankingSlot();
    void openResignSlot();
    void openResignNatSlot();
    void openRetireSlot();
    // Writes the world's sixteen CSV files into the open game's folder, showing each step.
    void createCsvSlot();

public:
    // The entries whose showing depends on the manager and the game (read by the tests).
    QPushButton* csvEntry() const { return m_csvEntry; }
    QPushButton* hallOfFameEntry() const { return m_hallOfFameEntry; }
    QPushButton* confidenceEntry() const { return m_confidenceEntry; }
    QPushButton* resignEntry() const { return m_resignEntry; }
    QPushButton* nationalResignEntry() const { return m_nationalResignEntry; }
    QPushButton* achievementsEntry() const { return m_achievementsEntry; }
    QPushButton* retireEntry() const { return m_retireEntry; }
    QPushButton* humanGmsEntry() const { return m_humanGmsEntry; }
    QPushButton* selectGmEntry() const { return m_selectGmEntry; }

private:
    QPushButton* m_optionsEntry = nullptr;
    QPushButton* m_csvEntry = nullptr;
    QPushButton* m_confidenceEntry = nullptr;
    QPushButton* m_jobsEntry = nullptr;
    QPushButton* m_hallOfFameEntry = nullptr;  // only outside a standard game
    QPushButton* m_resignEntry = nullptr;
    QPushButton* m_nationalResignEntry = nullptr;
    QPushButton* m_achievementsEntry = nullptr;
    QPushButton* m_retireEntry = nullptr;
    QPushButton* m_selectGmEntry = nullptr;
    QPushButton* m_humanGmsEntry = nullptr;
    QPushButton* m_onlineEntry = nullptr;
    bool m_exporting = false;  // the CSV export is running
};
