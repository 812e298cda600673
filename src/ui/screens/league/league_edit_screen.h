// LeagueEditScreen: the commissioner's rules editor of the current league: names, engine targets, awards and tools
// on the Info page, roster, league, contract and game rules on the Rules page, and SAVE.
#pragma once

#include "app/league/league_rules_form.h"
#include "app/league/league_structure_edit.h"
#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QList>
#include <QtCore/QString>

class BackgroundLabel;
class CLeague;
class LeagueRules;
class QAction;
class QLabel;
class QPushButton;
class QScrollArea;
struct ScreenHistoryEntry;

class LeagueEditScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit LeagueEditScreen(QWidget* parent);
    LeagueEditScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~LeagueEditScreen() override;

    void saveHistoryState() override;

    int page() const { return m_page; }
    void setPage(int page) { m_page = uint16_t(page); }
    CLeague* league() const { return m_league; }
    // The fields as the user sees them now.
    LeagueRulesForm readFields() const;
    // The text the info box shows: the editing rule, or why the league cannot be edited.
    QString notice() const;
    const LeagueStructureEdit& structure() const { return m_structure; }

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);
    // EXPAND LEAGUE and CREATE PLAYER of the commissioner's tools: the shell opens their dialogs.
    void expansionAsked(int league);
    void newPlayerAsked();
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void updateLeagueEditScreen();
    void showActiveWidget();
    void openLeagueWidget();
    void openRulesWidget();
    void openNamesWidget();
    void openFinanceWidget();
    void openPlayoffWidget();
    void saveSlot();
    void calcContractSlot();
    void resetInjuriesSlot();
    void resetContentmentSlot();
    void eraseCareerStatsSlot();
    void cpuManagerSlot();
    void expandLeagueSlot();
    void createPlayerSlot();
    void exportScheduleSlot();
    void generateScheduleSlot();
    void randomPlayerNamesSlot();
    void randomPersonnelNamesSlot();
    void clearRosterSlot();
    void SelectLeague(QAction* action);
    // The league's two drafts: the choice from "_DraftOneCombo" / "_DraftTwoCombo" and the fill of their fields.
    void setDraftOne(int id);
    void setDraftTwo(int id);
    void updateDraftOne();
    void updateDraftTwo();
    void add_team_slot(int index);
    void remove_conf_slot(int index);
    void remove_div_slot(int index);
    void add_div_slot(int index);
    void add_conf_slot();
    void remove_team_slot(int index);
    void remove_team_slot_final(int index);
    void removePlayoffsSlot();
    void removePrePlayoffsSlot();
    void removeRelegationSlot();
    void removeInterleagueSlot();
    void TradingDeadlineDateChanged();
    void MinAgeChanged();
    void MaxAgeChanged();
    void PlayersDressedChanged();
    void ActiveRosterChanged();
    void changeSalaryFloor();
    void changeSalaryCap();
    void changeSalaryFloorActive();
    void changeSalaryCapActive();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    void buildLeaguePage();
    void buildToolsBox();
    void buildAwardsBox();
    void buildRulesPage();
    void placeBoxes();
    void fillFields(const LeagueRulesForm& form);
    void fillDraftFields(int draftIndex, bool second);
    bool commissioner() const;
    template <class T>
    T* field(const char* object) const
    {
        return findChild<T*>(QLatin1String(object));
    }

    uint16_t m_page = 0;
    int m_leagueIndex = 0;
    int m_selectedLeagueId = -1;
    int m_draftOneIndex = -1;  // in g_DraftList; the league's first draft when the league is loaded
    int m_draftTwoIndex = -1;
    CLeague* m_league = nullptr;
    LeagueRules* m_rules = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_calculateButton = nullptr;
    QPushButton* m_expandButton = nullptr;
    QPushButton* m_createPlayerButton = nullptr;
    QPushButton* m_leagueButton = nullptr;
    QList<QPushButton*> m_toolButtons;
    LeagueStructureEdit m_structure;
    LeagueRulesForm m_stored;  // the values as stored, before any clamping
    LeagueRulesForm m_shown;   // the values as the fields showed them after loading
    QString m_problem;
    BackgroundLabel* m_leagueDetailsBox = nullptr;
    BackgroundLabel* m_toolsBox = nullptr;
    BackgroundLabel* m_rosterRulesBox = nullptr;
    BackgroundLabel* m_leagueRulesBox = nullptr;
    BackgroundLabel* m_contractRulesBox = nullptr;
    BackgroundLabel* m_gameRulesBox = nullptr;
    BackgroundLabel* m_playoffRulesBox = nullptr;
    BackgroundLabel* m_awardsBox = nullptr;
    BackgroundLabel* m_infoBox = nullptr;
    QScrollArea* m_awardsArea = nullptr;
    QLabel* m_awardsLabel = nullptr;
    QLabel* m_infoText = nullptr;
};
