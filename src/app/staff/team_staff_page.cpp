// The rules of the club staff, staff free agents and scouting pages: persons, values, lists and menu entries.
#include "app/staff/team_staff_page.h"

#include "app/navigation/screen_request.h"
#include "commands/staff_commands.h"
#include "app/staff/staff_contract_terms.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/display_words.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

// Looks every text up under the one context "TeamStaffScreen", so a source string changed here no
// longer matches its translation entry and shows untranslated. Placeholders such as %1 are filled
// in by the callers after the lookup.
QString tr(const char* text)
{
    return QCoreApplication::translate("TeamStaffScreen", text);
}

// An id is an index into g_PersonalList. Both an id outside the list, -1 included, and a null
// entry inside it come back as nullptr, so a caller has only the pointer to check.
CPersonal* staffAt(int32_t index)
{
    return index >= 0 && index < g_PersonalList.size() ? g_PersonalList.at(index) : nullptr;
}

// The flag value of a person's nation: the nation index, or the text "-" without one.
StaffPageValue nationValue(const QString& name, const CPersonal& member)
{
    StaffPageValue v{name, QString(), -1};
    // Both tests must pass: the index lies below 9999 and Nation::get finds a nation there. With a
    // flag set the text stays empty, so valueOf gives an empty text for such a label.
    if (member.nation < 9999 && Nation::get(member.nation))
        v.nationFlag = member.nation;
    else
        v.text = tr("-");
    return v;
}

// A negative year from StaffContractExpiryYear stands for no year to show and becomes the dash.
// The league may be null here, because the fallback in BuildTeamStaffPage can also find none.
QString expiryText(const CPersonal& member, const CLeague* league, const QDate& today)
{
    const int year = StaffContractExpiryYear(member, league, today);
    return year < 0 ? tr("-") : QString::number(year);
}

bool worksFor(const CPersonal* member, const CTeam* team)
{
    return member && team && member->teamId == team->id;
}

}  // namespace

ClubLeadingPersons FindClubLeadingPersons(int32_t teamId)
{
    ClubLeadingPersons found;
    for (CPersonal* member : qAsConst(g_PersonalList)) {
        if (!member || member->teamId != teamId)
            continue;
        // With the list order general manager A, GM / head coach B, general manager C, A is taken
        // first, B then overwrites both posts, and C is passed over because the post is already
        // filled. The two fields then hold the same pointer, which BuildTeamStaffPage relies on to
        // choose the third box.
        switch (member->job) {
        case JOB_TEAM_OWNER:
            found.owner = member;
            break;
        case JOB_GENERAL_MANAGER:
            if (!found.generalManager)
                found.generalManager = member;
            break;
        case JOB_HEAD_COACH:
            if (!found.headCoach)
                found.headCoach = member;
            break;
        case JOB_GM_HEAD_COACH:
            found.generalManager = member;
            found.headCoach = member;
            break;
        default:
            break;
        }
    }
    return found;
}

QString StaffLinkHtml(const CPersonal& member)
{
    // The id is filled in first and the name last, so a percent sign inside a name is not taken
    // for a placeholder by a later arg call.
    return QStringLiteral("<a href=personal#%1 style=\"color: #3EC6EF;text-decoration:none\">%2</a>")
        .arg(member.GetId())
        .arg(member.GetFullName());
}

QList<CPersonal*> ClubStaffList(int32_t teamId)
{
    // The list holds the same pointers as g_PersonalList and copies no person. A team id of -1
    // would collect everybody without a club.
    QList<CPersonal*> list;
    for (CPersonal* member : qAsConst(g_PersonalList))
        if (member && member->teamId == teamId)
            list.append(member);
    return list;
}

QString TeamStaffPage::valueOf(const QString& objectName) const
{
    // The first entry with the name wins. An empty result does not prove that the name is missing,
    // since a value shown as a flag also has an empty text.
    for (const StaffPageValue& v : values)
        if (v.objectName == objectName)
            return v.text;
    return QString();
}

TeamStaffPage BuildTeamStaffPage(const CTeam& team, const QDate& today)
{
    TeamStaffPage page;
    const CLeague* league = CLeague::get(team.GetLeagueId());
    // The team's own league comes first, then the current one. It is used only for the contract
    // expiry texts, so a null league does not stop the page from being built.
    if (!league)
        league = CLeague::get(g_CurrentLeagueId);
    const ClubLeadingPersons persons = FindClubLeadingPersons(team.id);
    // Adds plain text values, with -1 for no flag. Nationality values of a person go through
    // nationValue instead, which may set the flag.
    auto add = [&page](const QString& name, const QString& text) { page.values.append({name, text, -1}); };
    const QString dash = tr("-");

    if (const CPersonal* owner = persons.owner) {
        add(QStringLiteral("TeamownerName"), StaffLinkHtml(*owner));
        add(QStringLiteral("TeamownerAge"), QString::number(owner->GetAge()));
        page.values.append(nationValue(QStringLiteral("TeamownerNat"), *owner));
        add(QStringLiteral("TeamownerConf"), owner->GetConfidenceText());
        add(QStringLiteral("TeamownerPatience"), owner->GetPatienceText(false));
    } else {
        // The branch for an empty post writes the same object names as the filled one, as in the
        // boxes below. A name added to one branch belongs in the other too, or the page has no
        // value for that label when the post changes between filled and empty.
        for (const char* name : {"TeamownerName", "TeamownerAge", "TeamownerNat", "TeamownerConf", "TeamownerPatience"})
            add(QLatin1String(name), dash);
    }

    if (const CPersonal* gm = persons.generalManager) {
        add(QStringLiteral("GeneralManagerName"), StaffLinkHtml(*gm));
        add(QStringLiteral("GeneralManagerAge"), QString::number(gm->GetAge()));
        page.values.append(nationValue(QStringLiteral("GeneralManagerNat"), *gm));
        add(QStringLiteral("GeneralManagerSalary"), moneyToString(gm->salary));
        add(QStringLiteral("_SignedThrough"), expiryText(*gm, league, today));
    } else {
        for (const char* name : {"GeneralManagerName", "GeneralManagerAge", "GeneralManagerNat", "GeneralManagerSalary",
                                 "_SignedThrough"})
            add(QLatin1String(name), dash);
    }

    const CPersonal* coach = persons.headCoach;
    // This compares pointers, so it holds for one person in both posts and also for two nulls. A
    // club with a general manager but no head coach has different pointers: the title stays "HEAD
    // COACH" and the values below become dashes. The assistant comes from the team's own field,
    // not from the pass over the staff list.
    if (persons.headCoach == persons.generalManager) {
        page.coachBoxTitle = tr("ASSISTANT COACH");
        coach = staffAt(team.GetAssistantCoach());
    } else {
        page.coachBoxTitle = tr("HEAD COACH");
    }
    if (coach) {
        add(QStringLiteral("CoachName"), StaffLinkHtml(*coach));
        add(QStringLiteral("CoachAge"), QString::number(coach->GetAge()));
        page.values.append(nationValue(QStringLiteral("CoachNat"), *coach));
        add(QStringLiteral("CoachSalary"), moneyToString(coach->salary));
        add(QStringLiteral("_SignedThroughCoach"), expiryText(*coach, league, today));
    } else {
        // This placeholder has a space on each side and is not translated, unlike the dash used
        // for the owner and general manager, so a comparison with "-" does not match it.
        for (const char* name : {"CoachName", "CoachAge", "CoachNat", "CoachSalary", "_SignedThroughCoach"})
            add(QLatin1String(name), QStringLiteral(" - "));
    }

    const int32_t payroll = team.GetStaffPayroll();
    add(QStringLiteral("StuffBudget"), moneyToString(team.staffBudget));
    add(QStringLiteral("StuffPayroll"), moneyToString(payroll));
    add(QStringLiteral("StaffCompensations"), moneyToString(team.staffCompensation));
    // The budget is widened to 64 bits before the first subtraction, so no step overflows, and the
    // result is clamped back to 32 bits. A budget of 2,000,000 with compensations of 300,000 and a
    // payroll of 1,500,000 leaves 200,000; a payroll of 1,900,000 gives -200,000, so overspending
    // shows as a negative amount.
    add(QStringLiteral("StaffPayrollSpare"),
        moneyToString(int32_t(qBound<int64_t>(INT32_MIN, int64_t(team.staffBudget) - team.staffCompensation - payroll,
                                              INT32_MAX))));

    // The specialist posts: a post naming nobody counts as empty.
    struct Post {
        // Index into the team's coachingStaffSlots.
        int slot;
        // Start of the object names of the rating labels; the loop appends "_val", "_pro", "_off"
        // and "_def".
        const char* prefix;
        const char* nameLabel;
        // Pointer to the rating member that fills the "_val" label, which lets one loop read a
        // different rating for each post.
        uint16_t CPersonal::*value;
        // Whether the post also gets the "_off" and "_def" values.
        bool trainings;
    };
    static const Post posts[] = {
        {COACH_SLOT_GOALIE, "GoalieCoach", "GoalieCoachName", &CPersonal::coachingGoalies, false},
        {COACH_SLOT_DEFENSIVE, "DefenseCoach", "DefenseCoachName", &CPersonal::coachingDefense, true},
        {COACH_SLOT_OFFENSIVE, "OffenseCoach", "OffenseCoachName", &CPersonal::coachingForwards, true},
        {COACH_SLOT_SKILL, "PhyCoach", "PhyCoachName", &CPersonal::physicalTraining, false},
    };
    for (const Post& post : posts) {
        // A slot holding -1 or an index outside the staff list gives a null holder, and each value
        // of the post becomes a dash. The "DefenseCoach" row yields DefenseCoachName,
        // DefenseCoach_val, DefenseCoach_pro, DefenseCoach_off and DefenseCoach_def; the
        // "GoalieCoach" row stops after "_pro".
        const CPersonal* holder = staffAt(team.coachingStaffSlots[post.slot]);
        const QString prefix = QLatin1String(post.prefix);
        add(QLatin1String(post.nameLabel), holder ? StaffLinkHtml(*holder) : dash);
        add(prefix + QStringLiteral("_val"), holder ? ratingWord(holder->*post.value) : dash);
        add(prefix + QStringLiteral("_pro"), holder ? ratingWord(holder->coachingProspects) : dash);
        if (post.trainings) {
            add(prefix + QStringLiteral("_off"), holder ? ratingWord(holder->offensiveSkills) : dash);
            add(prefix + QStringLiteral("_def"), holder ? ratingWord(holder->defensiveSkills) : dash);
        }
    }
    // The trainer's slot is handled apart from the table because its box shows age and nation and
    // a single skill.
    if (const CPersonal* physio = staffAt(team.coachingStaffSlots[COACH_SLOT_TRAINER])) {
        add(QStringLiteral("PhysioName"), StaffLinkHtml(*physio));
        add(QStringLiteral("PhysioAge"), QString::number(physio->GetAge()));
        page.values.append(nationValue(QStringLiteral("PhysioNat"), *physio));
        add(QStringLiteral("PhysioSkill"), ratingWord(physio->trainerSkill));
    } else {
        for (const char* name : {"PhysioName", "PhysioAge", "PhysioNat", "PhysioSkill"})
            add(QLatin1String(name), QStringLiteral(" - "));
    }

    page.tableTitle = tr("%1 STAFF").arg(team.GetName(false).toUpper());
    page.staff = ClubStaffList(team.id);
    return page;
}

bool ManagerMayOpenStaffMenu(const CPersonal* manager)
{
    return manager && (manager->job == JOB_GM_HEAD_COACH || manager->job == JOB_GENERAL_MANAGER ||
                       manager->SeesAllRatings());
}

QVector<StaffMenuEntry> TeamStaffMenuEntries(const CPersonal* manager, const CTeam* shown, const CPersonal* member)
{
    QVector<StaffMenuEntry> entries;
    // The null tests stand first because the comparisons after them dereference all three
    // pointers.
    if (!manager || !shown || !member || manager->teamId != shown->id || member->teamId != manager->teamId)
        return entries;
    using A = StaffMenuAction;
    switch (member->job) {
    case JOB_SCOUT:
        entries.append({tr("Release Scout"), A::ReleaseScout, true});
        entries.append({tr("Assign Job"), A::AssignJob, true});
        break;
    case JOB_HEAD_COACH:
        entries.append({tr("Release Head Coach"), A::ReleaseHeadCoach, true});
        break;
    case JOB_ASSISTANT_COACH:
        entries.append({tr("Release Assistant Coach"), A::ReleaseAssistantCoach, true});
        entries.append({tr("Assign Goalie Coach"), A::AssignGoalieCoach, true});
        entries.append({tr("Assign Defensive Coach"), A::AssignDefensiveCoach, true});
        entries.append({tr("Assign Offensive Coach"), A::AssignOffensiveCoach, true});
        entries.append({tr("Assign Skill Coach"), A::AssignSkillCoach, true});
        break;
    case JOB_TRAINER:
        entries.append({tr("Release Trainer"), A::ReleaseTrainer, true});
        break;
    default:
        // Returning here instead of breaking skips the renewal entry below, so owners, general
        // managers and other jobs get an empty menu even in the last year of a contract.
        return entries;
    }
    // Shared by all the jobs handled above and added last. A scout with one contract year left
    // gets "Release Scout", "Assign Job" and "Renew Contract"; with two years left only the first
    // two.
    if (member->contractYears == 1)
        entries.append({tr("Renew Contract"), A::RenewContract, true});
    return entries;
}

CommandResult AssignSpecialistPost(CTeam& team, int slot, int32_t staffId)
{
    // The checks and the change both lie in the command, so the caller has to look at the result
    // to learn of a refusal.
    return commands::assignCoachingPost(team, slot, staffId);
}

QString HeadCoachDismissalRefusalText(const CTeam& team, const CPersonal& coach)
{
    if (const CPersonal* owner = staffAt(team.GetOwner()))
        return tr("%1 does not feel that there is any reason to fire %2 at this time.")
            .arg(owner->GetFullName(), coach.GetFullName());
    // A single arg call replaces the lowest-numbered placeholder present, so the coach's name
    // fills %2 although the text has no %1.
    return tr("Team Ownership does not feel that there is any reason to fire %2 at this time.")
        .arg(coach.GetFullName());
}

QList<CPersonal*> StaffFreeAgentsFor(const CTeam& team, int jobFilter)
{
    QList<CPersonal*> list;
    if (!CLeague::get(team.GetLeagueId()))
        return list;
    for (CPersonal* member : qAsConst(g_PersonalList)) {
        if (!member || member->teamId != -1 || member->retired || member->staffRetired)
            continue;
        if (member->job == JOB_GM_HEAD_COACH || member->job == JOB_GENERAL_MANAGER || member->job == JOB_TEAM_OWNER)
            continue;
        // The general manager and owner jobs are already dropped above, so a filter naming one of
        // them gives an empty list.
        if (jobFilter != -1 && member->job != jobFilter)
            continue;
        // Willingness is asked only of persons who passed every test above, and it depends on the
        // club, so the list can differ from team to team.
        if (member->IsWillingToJoin(&team))
            list.append(member);
    }
    return list;
}

QVector<StaffMenuEntry> StaffFreeAgentMenuEntries(const CPersonal* manager, const CTeam* shown,
                                                  const CPersonal* member)
{
    QVector<StaffMenuEntry> entries;
    // Only members of the shown club itself are turned away here. Somebody under contract
    // elsewhere passes, and the head coach case alone asks for a person without a team.
    if (!manager || !shown || !member || manager->teamId != shown->id || member->teamId == shown->id)
        return entries;
    using A = StaffMenuAction;
    switch (member->job) {
    case JOB_SCOUT:
        entries.append({tr("Hire Scout"), A::HireScout, true});
        break;
    case JOB_HEAD_COACH:
        if (member->teamId == -1) {
            const CPersonal* coach = CPersonal::get(shown->headCoachId);
            // The post counts as taken only if all three conditions hold. With headCoachId 12 and
            // a manager whose id is 7, the entry is disabled while person 12 works for this club;
            // it is enabled if 12 names nobody or has another team id, or if headCoachId is 7.
            const bool taken = shown->headCoachId != manager->GetId() && coach && coach->teamId == shown->id;
            entries.append({tr("Hire Head Coach"), A::HireHeadCoach, !taken});
        }
        break;
    case JOB_ASSISTANT_COACH:
        entries.append({tr("Hire Assistant Coach"), A::HireAssistantCoach, true});
        break;
    case JOB_TRAINER:
        entries.append({tr("Hire Trainer"), A::HireTrainer, shown->coachingStaffSlots[COACH_SLOT_TRAINER] == -1});
        break;
    default:
        break;
    }
    return entries;
}

bool ScoutingPageShown(const CPersonal* manager, const CTeam* team)
{
    return manager && team && manager->teamId == team->id;
}

QVector<StaffMenuEntry> ScoutMenuEntries(const CPersonal* manager, const CTeam* shown, const CPersonal* member)
{
    QVector<StaffMenuEntry> entries;
    // The order matters: the first test rules out a null team and worksFor a null member, so the
    // job can be read afterwards.
    if (!ScoutingPageShown(manager, shown) || !worksFor(member, shown) || member->job != JOB_SCOUT)
        return entries;
    entries.append({tr("Assign Job"), StaffMenuAction::AssignJob, true});
    entries.append({tr("Clear Job"), StaffMenuAction::ClearJob, true});
    return entries;
}

CTeam* StaffPagesCurrentTeam()
{
    // The view flag decides how the id is read, so g_CurrentTeam has a meaning only together with
    // g_NationalTeamsView.
    return clubOrNationalTeam(g_CurrentTeam, g_NationalTeamsView);
}

bool StaffPagesRestoreTeam(int teamId)
{
    if (teamId < 0)
        return false;
    // The id is resolved against the view in force now, so g_NationalTeamsView must already have
    // its intended value when this is called. g_CurrentTeam is written only after a team was
    // found.
    const CTeam* team = clubOrNationalTeam(teamId, g_NationalTeamsView);
    if (team)
        g_CurrentTeam = team->GetId();
    return team != nullptr;
}
