// CreateManagerDialog: "Set Up Your Manager" for one new manager, over its challenge, personal, expansion, news and ratings pages.
#pragma once

#include "ui/dialogs/manager_setup_dialog.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <memory>

class CheckBoxYellow;
class ComboBoxYellow;
class CLeague;
class CPersonal;
class ManagerModel;
class QAction;
class QCompleter;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

class CreateManagerDialog : public ManagerSetupDialog
{
    Q_OBJECT

public:
    CreateManagerDialog(QWidget* parent, QString title, QString displayText, QString ok_button, QString cancel_button,
         QString help_button);
    ~CreateManagerDialog() override;

    // The manager being set up and his pages' state (tests and the shell read it).
    ManagerModel& model() const { return *m_model; }

public slots:
    void EditBirthdayYear(int index);
    void EditBirthdayMonth(int index);
    void EditBirthdayDay(int index);
    void SelectTeam(QAction* action);
    void updateDialog();
    void updateTeamMenu();
    void ReDraftSlot();
    void selectFiredSlot(int val);
    void UseChallengeMode();
    void saveChanges(bool updateDialog = true);
    void changeNewsSubsription(int val);

    void change_rep_combo();
    void change_gm_template(int val);
    void change_coach_template(int val);

    void okReactionSlot() override;
    // BACK: the page before the current one (the news page from the ratings page, then the expansion or the
    // personal page); the button shows only where there is one.
    void backSlot();

private:
    // Construction of the pages (create_manager_dialog_pages.cpp, create_manager_dialog_ratings.cpp).
    void buildChallengePage();
    void buildPersonalPage();
    void buildExpansionPage();
    void buildNewsPage();
    void buildRatingsPage();
    void fillDateCombos();
    void fillTeamMenu(bool rebuilt);
    void showNewsPage();
    void showRatingsPage();
    void refreshRatingLabels();
    // "+" / "-" of one rating (index into the rating table); the page is refreshed when the points moved.
    void raiseRating(int rating);
    void lowerRating(int rating);
    // The last OK: the game initialisation with this dialog's progress and message signals.
    void startGame();
    // Shows BACK on the pages that have one before them, above the page shown.
    void updateBackButton();

    std::unique_ptr<ManagerModel> m_model;

    ComboBoxYellow* yearCombo = nullptr;
    ComboBoxYellow* monthCombo = nullptr;
    ComboBoxYellow* dayCombo = nullptr;
    ComboBoxYellow* reputationCombo = nullptr;
    ComboBoxYellow* jobCombo = nullptr;
    ComboBoxYellow* offensivePreferenceCombo = nullptr;
    ComboBoxYellow* physicalPreferenceCombo = nullptr;
    ComboBoxYellow* gmTemplateCombo = nullptr;
    ComboBoxYellow* coachTemplateCombo = nullptr;
    CheckBoxYellow* cannotBeFiredBox = nullptr;
    QMenu* teamMenu = nullptr;
    QLabel* gmTemplateName = nullptr;
    QLabel* gmTemplateText = nullptr;
    QLabel* coachTemplateName = nullptr;
    QLabel* coachTemplateText = nullptr;
    QPushButton* teamButton = nullptr;
    QLabel* challengePage = nullptr;
    QLabel* personalPage = nullptr;
    QLabel* expansionPage = nullptr;
    QLabel* ratingsPage = nullptr;
    QLabel* newsPage = nullptr;
    QTableWidget* newsTable = nullptr;
    QList<CLeague*> newsLeagues;
    QCompleter* cityCompleter = nullptr;
    QPushButton* actualRosterButton = nullptr;
    QPushButton* reDraftButton = nullptr;
    QPushButton* yesButton = nullptr;
    QPushButton* noButton = nullptr;
    QPushButton* backButton = nullptr;
    bool m_running = false;  // the game initialisation is under way: a second OK waits for it
    bool m_prepared = false; // the world was prepared but its save failed: OK tries the save again
};
