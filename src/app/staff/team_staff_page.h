// What the club staff, staff free agents and scouting pages show and offer: the club's leading persons, the box
// values, the staff lists, the context-menu entries by job and contract year, the posts and the scouts' jobs.
#pragma once

#include "commands/command_result.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CPersonal;
class CTeam;

// The owner, general manager and head coach of a club, found in one pass over the staff list: a later owner
// replaces an earlier one; the first general manager and the first head coach count; a GM / head coach is both,
// replacing any found before.
struct ClubLeadingPersons {
    CPersonal* owner = nullptr;
    CPersonal* generalManager = nullptr;
    CPersonal* headCoach = nullptr;
};
ClubLeadingPersons FindClubLeadingPersons(int32_t teamId);

// The staff link of a name value: "<a href=personal#<id> style=...>full name</a>".
QString StaffLinkHtml(const CPersonal& member);

// Every staff member whose team id is the club's, whatever his job, in staff-list order.
QList<CPersonal*> ClubStaffList(int32_t teamId);

// One value label of a page: its object name, its text, and the nation whose flag it shows instead (-1: none).
struct StaffPageValue {
    QString objectName;
    QString text;
    int nationFlag = -1;
};

// The club staff page's boxes: every value by object name, the third box's title ("HEAD COACH" or "ASSISTANT
// COACH" when the general manager coaches the club himself, or there is neither) and the table's title.
struct TeamStaffPage {
    QVector<StaffPageValue> values;
    QString coachBoxTitle;
    QString tableTitle;
    QList<CPersonal*> staff;
    // The value of an object name; the empty text when the page has none.
    QString valueOf(const QString& objectName) const;
};
TeamStaffPage BuildTeamStaffPage(const CTeam& team, const QDate& today);

// The commands of the staff pages' menus.
enum class StaffMenuAction {
    ReleaseScout,
    AssignJob,
    ClearJob,
    ReleaseHeadCoach,
    ReleaseAssistantCoach,
    AssignGoalieCoach,
    AssignDefensiveCoach,
    AssignOffensiveCoach,
    AssignSkillCoach,
    ReleaseTrainer,
    RenewContract,
    HireScout,
    HireHeadCoach,
    HireAssistantCoach,
    HireTrainer,
};
struct StaffMenuEntry {
    QString text;
    StaffMenuAction action = StaffMenuAction::ReleaseScout;
    bool enabled = true;
};

// Whether the manager may open a staff row's menu: he is a general manager (job 0 or 1) or sees all ratings.
bool ManagerMayOpenStaffMenu(const CPersonal* manager);

// The club staff page's menu for a member: entries only when the manager's club is the shown club and the member
// works for it; by job (scout, head coach, assistant coach, trainer), and "Renew Contract" in a contract's last year.
QVector<StaffMenuEntry> TeamStaffMenuEntries(const CPersonal* manager, const CTeam* shown, const CPersonal* member);

// Puts the member into one of the club's five specialist posts (COACH_SLOT_...), whatever he held before and
// whoever held the post: the page's post entries. Refused, with the reason to show, for a post outside the five or
// an id naming nobody.
CommandResult AssignSpecialistPost(CTeam& team, int slot, int32_t staffId);

// The owner's refusal to fire the head coach when the club has not approved a dismissal.
QString HeadCoachDismissalRefusalText(const CTeam& team, const CPersonal& coach);

// The free staff who would join the club: no team, not a GM / head coach, general manager or owner, willing
// (CPersonal::IsWillingToJoin), not retired, and of the job filter's job (-1: every job). Empty without a league.
QList<CPersonal*> StaffFreeAgentsFor(const CTeam& team, int jobFilter);

// The free agents page's menu: entries only when the manager's club is the shown club and the member does not work
// for it. "Hire Head Coach" is disabled while the club's head-coach post holds somebody other than the manager who
// works for the club; "Hire Trainer" while the trainer post is filled.
QVector<StaffMenuEntry> StaffFreeAgentMenuEntries(const CPersonal* manager, const CTeam* shown,
                                                  const CPersonal* member);

// Whether the scouting page shows the club's scouts: only to the manager of that club.
bool ScoutingPageShown(const CPersonal* manager, const CTeam* team);

// The scouting page's menu: "Assign Job" and "Clear Job", only for a scout of the manager's own club on its page.
QVector<StaffMenuEntry> ScoutMenuEntries(const CPersonal* manager, const CTeam* shown, const CPersonal* member);

// The club the staff pages show: the national team of the id in the national teams' view, else the club.
CTeam* StaffPagesCurrentTeam();
// A staff page brought back from the screen history shows the club it was left on: the stored id becomes the
// current team when it names a club of the view (true); otherwise (an id that names no club) the current team stays.
bool StaffPagesRestoreTeam(int teamId);
