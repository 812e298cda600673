// The staff and scouting pages' entries: the club's staff, free staff, scouts, staff profiles and scouting lists.
#include "app/shell/screen_host.h"
#include "app/shell/page_opening.h"
#include "app/navigation/screen_row.h"
#include "app/shell/screen_entries.h"

#include "app/navigation/screen_history.h"
#include "ui/dialogs/sign_staff_dialog.h"
#include "ui/navigation/upper_area.h"
#include "ui/screens/player/personal_edit_screen.h"
#include "ui/screens/scouting/active_scouting_screen.h"
#include "ui/screens/scouting/central_scouting_screen.h"
#include "ui/screens/scouting/scouting_screen.h"
#include "ui/screens/scouting/staff_free_agents_screen.h"
#include "ui/screens/scouting/staff_info_screen.h"
#include "ui/screens/scouting/team_staff_screen.h"

namespace {

using namespace screen_rows;

// The staff of the club on view, the free staff who would join it, its scouts and the profile of
// the staff member the request names (else the selected one); fresh, from the history, or the one on view refreshed.
void openTeamStaff(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::TeamStaff;
    opening.hist = hist;
    opening.build = [shell]() { return new TeamStaffScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new TeamStaffScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<TeamStaffScreen*>(screen), ScreenHost::kRowL | ScreenHost::kRowU5);
        auto* staff = static_cast<TeamStaffScreen*>(screen);
        QObject::connect(staff, &TeamStaffScreen::signStaffAsked, shell->widget(), [shell](int message, int member) {
            shell->openDialog(DialogRequest::signStaff(message, member));
        });
        QObject::connect(staff, &TeamStaffScreen::scoutJobAsked, shell->widget(),
                         [shell](int scout) { shell->openDialog(DialogRequest::addScoutJob(scout)); });
    };
    shell->openScreen(opening);
}

void openStaffFreeAgents(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::StaffFreeAgents;
    opening.hist = hist;
    opening.build = [shell]() { return new StaffFreeAgentsScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new StaffFreeAgentsScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<StaffFreeAgentsScreen*>(screen), ScreenHost::kRowL | ScreenHost::kRowU5);
        QObject::connect(static_cast<StaffFreeAgentsScreen*>(screen), &StaffFreeAgentsScreen::signStaffAsked, shell->widget(),
                [shell](int message, int member) { shell->openDialog(DialogRequest::signStaff(message, member)); });
    };
    shell->openScreen(opening);
}

void openScouting(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::Scouting;
    opening.hist = hist;
    opening.build = [shell]() { return new ScoutingScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new ScoutingScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) {
        connectStandardRows(shell, static_cast<ScoutingScreen*>(screen), ScreenHost::kRowA | ScreenHost::kRowU5);
        QObject::connect(static_cast<ScoutingScreen*>(screen), &ScoutingScreen::scoutJobAsked, shell->widget(),
                [shell](int scout) { shell->openDialog(DialogRequest::addScoutJob(scout)); });
        if (!shell->upperArea())
            return;
        auto* scouting = static_cast<ScoutingScreen*>(screen);
        QObject::connect(shell->upperArea(), &UpperArea::kiAssignScouts, scouting, &ScoutingScreen::AssignScouts);
        QObject::connect(shell->upperArea(), &UpperArea::clearScoutJobs, scouting, &ScoutingScreen::ClearScouts);
    };
    shell->openScreen(opening);
}

void openStaffInfo(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    int staff = r.staff;
    // The staff strip's Profile tab names nobody: from the editor it is the profile of the person edited, whoever
    // was selected since (a letter answered meanwhile).
    if (staff < 0 && !hist) {
        if (auto* editor = qobject_cast<PersonalEditScreen*>(shell->currentScreen())) {
            staff = editor->staffId();
            selectStaff(staff);
        }
    }
    ScreenOpening opening;
    opening.id = ScreenId::StaffInfo;
    opening.hist = hist;
    // The navigator made the request's member the selection: the profile is built for him.
    opening.build = [shell]() { return new StaffInfoScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new StaffInfoScreen(entry, shell->widget()); };
    // Asked for again on view for a member the request names: the page turns to him before its refresh.
    opening.store = [staff](ScreenBase* screen, ScreenRoad road) {
        if (road == ScreenRoad::Same && staff >= 0)
            static_cast<StaffInfoScreen*>(screen)->takeStaff(staff);
    };
    shell->openScreen(opening);
}

// The central scouting list `id` (0 futures, 1 watch, 2 midterm, 3 final ranking) of the league on view
//; back and next reopen the futures list.
void openCentralScouting(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    const int id = r.page;
    ScreenOpening opening;
    opening.id = ScreenId::CentralScouting;
    opening.hist = hist;
    opening.build = [shell]() { return new CentralScoutingScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new CentralScoutingScreen(entry, shell->widget()); };
    // Back and next reopen the futures list; every other road shows the list asked for.
    opening.store = [id](ScreenBase* screen, ScreenRoad road) {
        static_cast<CentralScoutingScreen*>(screen)->setList(road == ScreenRoad::History ? 0 : id);
    };
    opening.tab = [](ScreenBase* screen) { return static_cast<CentralScoutingScreen*>(screen)->list(); };
    opening.connect = [shell](ScreenBase* screen) { connectStandardRows(shell, static_cast<CentralScoutingScreen*>(screen), ScreenHost::kPlayerListRows); };
    shell->openScreen(opening);
}

// The players the scouts of the club on view have scouted, with the player quick actions.
void openActiveScouting(ScreenHost* shell, const ScreenRequest& r)
{
    const bool hist = r.history;
    ScreenOpening opening;
    opening.id = ScreenId::ActiveScouting;
    opening.hist = hist;
    opening.build = [shell]() { return new ActiveScoutingScreen(shell->widget()); };
    opening.restore = [shell](const ScreenHistoryEntry& entry) { return new ActiveScoutingScreen(entry, shell->widget()); };
    opening.connect = [shell](ScreenBase* screen) { connectStandardRows(shell, static_cast<ActiveScoutingScreen*>(screen), ScreenHost::kPlayerListRows); };
    shell->openScreen(opening);
}

const ScreenEntries kEntries{
    {&openTeamStaff, Row(ScreenId::TeamStaff, "TeamStaffScreen", S::Refresh, T::Team).tab(0)
            .rebuilt()
            .strip(30, {ScreenId::TeamStaff, ScreenId::StaffFreeAgents}).r},
    {&openStaffFreeAgents, Row(ScreenId::StaffFreeAgents, "StaffFreeAgentsScreen", S::Refresh, T::Team).tab(1)
            .rebuilt()
            .strip(31, {ScreenId::TeamStaff, ScreenId::StaffFreeAgents}).r},
    {&openScouting, Row(ScreenId::Scouting, "ScoutingScreen", S::Refresh, T::Team).tab(0).calls(kAm)
            .rebuilt()
            .strip(33, {ScreenId::Scouting, ScreenId::ActiveScouting}).r},
    {&openStaffInfo, Row(ScreenId::StaffInfo, "StaffInfoScreen", S::Refresh, T::Staff).tab(0).calls(kAm | kPm)
            .rebuilt([](bool) { return ScreenRequest::staffInfo(); })
            .strip(14, {ScreenId::StaffInfo, ScreenId::PersonalEdit}).r},
    {&openCentralScouting, Row(ScreenId::CentralScouting, "CentralScoutingScreen", S::Refresh, T::League).valueTab().refresh(B::BeforeShow)
            .rebuilt([](bool) { return ScreenRequest::centralScouting(0); })
            .strip(37, {ScreenId::CentralScouting}).r},
    {&openActiveScouting, Row(ScreenId::ActiveScouting, "ActiveScoutingScreen", S::Refresh, T::Team).tab(1)
            .rebuilt()
            .strip(34, {ScreenId::Scouting, ScreenId::ActiveScouting}).r},
};

}  // namespace
