// StartFictionalGameDialog: the NEW CUSTOM GAME wizard, whose pages read their fields back into the fictional world builder.
#pragma once

#include "newgame/fictional_world_builder.h"
#include "newgame/league_structure.h"
#include "newgame/rules_limits.h"
#include "newgame/team_table_navigation.h"
#include "ui/dialogs/base_dialog.h"

#include <QtCore/QString>
#include <array>
#include <memory>

class CLeague;
class ComboBox;
class QCheckBox;
class QPushButton;
class QScrollArea;
class QSignalMapper;
class ProgressSink;
class UserMessages;

// The wizard over FictionalWorldBuilder: a format page, the structure page with the club grid, the parent clubs
// of a farm league, the rules page and the ready page, for up to three levels (main, farm, junior). The pages only
// show and collect values; every world change is the builder's, and its failure texts go to the message dialog.
class StartFictionalGameDialog : public BaseDialog
{
    Q_OBJECT

public:
    // The size is always 1024 x 768; width and height are not used.
    StartFictionalGameDialog(QWidget* parent, int width, int height, QString title, QString displayText,
                             QString ok_button, QString cancel_button, QString help_button);
    ~StartFictionalGameDialog() override;

    // The game counts achievements; set by the opener, written into the game settings with the game.
    bool m_bCareerMode = false;
    // 0 format, 1 structure and clubs, 2 parent clubs, 3 playoffs and rules, 5 game ready.
    int m_iStep = 0;
    // 0 main league, 1 farm league, 2 junior level.
    uint16_t m_nLeague = 0;
    // Each level uses the shipped world's own league(s) of that level.
    std::array<bool, 3> m_bPreDefinedStructure{{true, true, true}};
    bool m_bGameNameRejected = false;

    FictionalWorldBuilder* builder() const { return m_builder.get(); }
    // The quick start the wizard builds from (the opening world's unless a caller sets another before import).
    QString quickStartFolder;

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    void closeStartDialog();

public slots:
    void updateDialog() {}
    // Builds or refills the page of m_iStep and m_nLeague.
    void createDialog();
    // Reads the quick start's base world; a missing or damaged one is told and the wizard closes.
    void import();
    void selectPreDefinedStructure(int row);
    void changeStartYear(int year);
    void changeTeamNation(const QString& teamIndex);
    void GameNameChanged(QString text);
    void ActiveRosterChanged();
    void PlayersDressedChanged();
    void MinAgeChanged();
    void changeTrading();
    void changeTradingDeadlineDate();
    void changeTradingDeadline();
    void changeTransferDeadlineDate();
    void changeSalaryCap();
    void changeSalaryFloor();
    void changeSalaryCapActive();
    void changeSalaryFloorActive();
    void addLeagueSlot();
    // Clears the world without saving and closes the wizard.
    void cancelSlot();
    // Every input of the custom structure (clubs, games, conferences, divisions) refreshes the whole of it.
    void updateCustomStructureSlot();
    void okReactionSlot() override;

private:
    // Pages (start_fictional_game_dialog_pages.cpp and start_fictional_game_dialog_rules.cpp).
    void showOnly(QWidget* page, QWidget* area = nullptr);
    void setTitle(const QString& text);
    void makeStepButtons(QWidget* page, QPushButton*& next, QPushButton*& cancel);
    void makeGuide(QWidget* page, const char* picture, int x);
    void buildFormatPage();
    void refillFormatPage();
    void fillStructureList(const QVector<StructureChoice>& choices, int current);
    void showCustomFields();
    void buildStructurePage();
    void buildTeamGrid(const QList<CLeague*>& leagues);
    void showNavigation();
    // A League tab (0-2) clicked.
    void selectLeagueTab(int set);
    // A Conference (1-3) or, with conference 0, a Division (1-3) tab of a set clicked.
    void selectTab(int set, int conference, int division);
    void buildParentsPage();
    void buildRulesPage();
    void showLimits();
    void readLimitField(const char* name);
    void showRulesOf(int league);
    void buildReadyPage();

    // Reading the pages back (start_fictional_game_dialog.cpp).
    bool confirmFormat();
    bool confirmStructure();
    bool confirmParents();
    bool confirmRules();
    void confirmGame();
    bool report(const FictionalStepResult& result);
    QList<CLeague*> levelLeagues() const;
    QString tabStyle(bool selected) const;

    template <class W>
    W* field(QWidget* under, const QString& name) const
    {
        return under ? under->findChild<W*>(name) : nullptr;
    }

    // Empties the world the wizard built and sets the game mode back (CANCEL, or the wizard closed otherwise).
    void clearWorld();
    // The game was made and handed to the manager set-up: the world is the new game's.
    bool m_handedOver = false;

    std::unique_ptr<ProgressSink> m_progress;
    std::unique_ptr<UserMessages> m_messages;
    std::unique_ptr<FictionalWorldBuilder> m_builder;
    int m_messagesShown = 0;

    WizardStructure m_structure;
    RulesPage m_rules;
    FictionalRules m_levelRules;
    std::unique_ptr<TeamTableNavigation> m_navigation;
    QList<CLeague*> m_tabLeagues;

    QWidget* m_pFormatPage = nullptr;
    QWidget* m_pStructurePage = nullptr;
    QWidget* m_pTeamGrid = nullptr;
    QScrollArea* m_pTeamGridArea = nullptr;
    QWidget* m_pParentTeamsPage = nullptr;
    QWidget* m_pParentTeamsContent = nullptr;
    QScrollArea* m_pParentTeamsArea = nullptr;
    QWidget* m_pRulesPage = nullptr;
    QWidget* m_pRulesContent = nullptr;
    QScrollArea* m_pRulesArea = nullptr;
    QWidget* m_pReadyPage = nullptr;
    QSignalMapper* m_pTeamNationMapper = nullptr;

    // Each page's NEXT STEP and CANCEL pair, made once and reconnected to nothing else.
    QPushButton* m_next[4] = {};
    QPushButton* m_cancel[4] = {};
    QPushButton* m_leagueButtons[3] = {};
    QPushButton* m_confButtons[3][3] = {};  // by set, then tab
    QPushButton* m_divButtons[3][3] = {};
    QPushButton* m_rulesButtons[3] = {};
    QString m_sTabStyle;
    QString m_sSelectedTabStyle;
};
