// AddManagerDialog: "Set Up Your Manager" for one or more human managers of a world complete in memory, on one page.
#pragma once

#include "ui/dialogs/manager_setup_dialog.h"

#include <memory>

class HumanManagerSetup;
class LineComboBox;
class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QTreeWidgetItem;
class Table;

class AddManagerDialog : public ManagerSetupDialog
{
    Q_OBJECT

public:
    AddManagerDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button,
         QString help_button);
    ~AddManagerDialog() override;

    // The managers being set up (tests and the shell read it).
    HumanManagerSetup& setup() const { return *m_setup; }
    bool initRefused() const { return m_initRefused; }

public slots:
    void EditBirthdayYear(int index);
    void EditBirthdayMonth(int index);
    void EditBirthdayDay(int index);
    void SelectTeam(QAction* action);
    void change_rep_combo();
    void updateDialog();
    void OpenManagerSlot(QTreeWidgetItem* item, int column);
    void openContextMenu();
    void removeManagerSlot();
    void addManagerSlot();
    void updateTeamMenu();
    void saveChanges(bool updateDialog = true);

    void okReactionSlot() override;

private:
    void buildPage();
    void fillDateCombos();
    void fillTeamMenu(bool rebuilt);
    // Stores the page; false when the two password fields disagree (the user has been told, nothing changed).
    bool storePage();
    void startGame();

    std::unique_ptr<HumanManagerSetup> m_setup;
    LineComboBox* yearCombo = nullptr;
    LineComboBox* monthCombo = nullptr;
    LineComboBox* dayCombo = nullptr;
    LineComboBox* reputationCombo = nullptr;
    LineComboBox* jobCombo = nullptr;
    QCheckBox* commissionerBox = nullptr;
    QCheckBox* fogOfWarBox = nullptr;
    QCheckBox* cannotBeFiredBox = nullptr;
    QCheckBox* usePasswordBox = nullptr;
    QMenu* teamMenu = nullptr;
    QMenu* contextMenu = nullptr;
    Table* managerTable = nullptr;
    QPushButton* teamButton = nullptr;
    QPushButton* addManagerButton = nullptr;
    bool m_initRefused = false;
    bool m_running = false;  // the game initialisation is under way: a second OK waits for it
    bool m_prepared = false; // the world was prepared but its save failed: OK tries the save again
    bool m_refreshing = false;  // the page is being filled: its widgets' signals store nothing
};
