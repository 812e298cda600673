// ManagerOptionsScreen: the manager's profile switches, news subscriptions, auto-play stops and who runs each task
// of his club and farm clubs; every control writes its setting at once.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

class BackgroundLabel;
class CLeague;
class CTeam;
class CTournament;
class ComboBox;
class QCheckBox;
class QScrollArea;
struct ScreenHistoryEntry;

typedef unsigned short USHORT;

class ManagerOptionsScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit ManagerOptionsScreen(QWidget* parent);
    ManagerOptionsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    // Hands the scouting over when this visit gave it to the assistant, and applies the password choice.
    ~ManagerOptionsScreen() override;

    void saveHistoryState() override;
    QScrollArea* subscriptionArea() const { return m_area; }

signals:
    // An ADD button of the subscriptions (0 clubs, 1 leagues, 2 tournaments): the shell opens the picker.
    void addSubscriptionAsked(USHORT kind);
    // A subscription's edit button: the shell opens its news settings (one of the three is set).
    void subscriptionEditAsked(CLeague* league, CTeam* team, CTournament* tournament);

public slots:
    void updateScreen() override;
    void changeSubsciptions(int id);
    void changeInjuryFilter(int index);
    void changeDtdFilter(int index);
    void changeDoNotDisturb(int state);
    void changeCommishState(int state);
    void changeScoutingSetting(int index);
    void changeTrainingSetting(int index);
    void changeLineupSetting(int index);
    void changeRosterMovesSetting(int index);
    void changeTransactionSetting(int index);
    void changeTradeSetting(int index);
    void changeDraftSetting(int index);
    void changeCoachGames(int state);
    void changeControlFarmTeam(int state);
    // The farm club's player usage ("Use Best Prospects", "Balanced", "Use Best Players").
    void changeFarmPlayerUsageSetting(int index);
    void setTeamControl(bool human);
    void AddLeagueSubscriptionsSlot();
    void AddTeamSubscriptionsSlot();
    void AddTournamentSubscriptionsSlot();
    void editLeagueSubscriptionsSlot();
    void editTeamSubscriptionsSlot();
    void editTournamentSubscriptionsSlot();
    void removeLeagueSubscriptionsSlot();
    void removeTeamSubscriptionsSlot();
    void removeTournamentSubscriptionsSlot();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();
    void layoutBoxes();
    void editSubscription(int kind);
    void removeSubscriptionOf(int kind);

    int m_managerIndex = -1;
    bool m_scoutingHanded = false;
    BackgroundLabel* m_profile = nullptr;
    BackgroundLabel* m_news = nullptr;
    BackgroundLabel* m_control = nullptr;
    BackgroundLabel* m_stops = nullptr;
    ComboBox* m_injury = nullptr;
    ComboBox* m_dtd = nullptr;
    QScrollArea* m_area = nullptr;
};
