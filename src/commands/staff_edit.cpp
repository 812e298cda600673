// The staff editor's record: its fields, loading it from a staff member, checking it and saving it with a change of
// club.
#include "commands/staff_edit.h"

#include "database/database.h"
#include "database/name_draw.h"
#include "foundation/globals.h"
#include "foundation/text_checks.h"
#include "world/personal.h"
#include "world/staff_day_places.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>

namespace {

// Turns one staff member into a plain editor record and back. A single table of rows ties each
// numeric field to its place in the staff object, and loading, checking and writing all walk that
// table. A save loads a second record of what is stored now and compares the two, so only
// differences are checked. All refusals come before the first write. The change of club comes
// last, because it works on the job, salary and contract years the staff member then holds.
QString tr(const char* text)
{
    return QCoreApplication::translate("PersonalEditScreen", text);
}

// One editor field with the staff member it reads and writes. Exactly one of the two member
// pointers is set in each row, since the fields are stored in two integer widths.
struct StaffRow
{
    StaffEditField field;
    uint16_t CPersonal::*u16 = nullptr;
    int32_t CPersonal::*i32 = nullptr;
};

// The order here is the order staffEditFields hands out. A new numeric field needs only a row here
// to be loaded, checked and saved.
const QVector<StaffRow>& staffRows()
{
    static const QVector<StaffRow> table = {
        {{"_Contentment", "Confidence", 0, 100, false}, &CPersonal::confidence, nullptr},
        {{"_Reputation", "Reputation", 0, 100, false}, &CPersonal::reputation, nullptr},
        {{"_Tactic", "Offensive Preference", 0, 4, false}, &CPersonal::offensivePreference, nullptr},
        {{"_PlayerPreference", "Physical Preference", 0, 7, false}, &CPersonal::physicalPreference, nullptr},
        {{"_Salary", "Salary", 0, 9999999, false}, nullptr, &CPersonal::salary},
        {{"_ConLength", "Contract Length", 0, 10, false}, &CPersonal::contractYears, nullptr},
        {{"_Patience", "Patience", 1, 20, true}, &CPersonal::patience, nullptr},
        {{"_NegotiatingSkill", "Negotiating Skill", 1, 20, true}, &CPersonal::negotiating, nullptr},
        {{"_PlayerManagement", "Player Management", 1, 20, true}, &CPersonal::playerManagement, nullptr},
        {{"_CoachOff", "Coaching Forwards", 1, 20, true}, &CPersonal::coachingForwards, nullptr},
        {{"_CoachDef", "Coaching Defense", 1, 20, true}, &CPersonal::coachingDefense, nullptr},
        {{"_CoachG", "Coaching Goalies", 1, 20, true}, &CPersonal::coachingGoalies, nullptr},
        {{"_CoachPro", "Coaching Prospects", 1, 20, true}, &CPersonal::coachingProspects, nullptr},
        {{"_DefensiveSkills", "Defensive Skills", 1, 20, true}, &CPersonal::defensiveSkills, nullptr},
        {{"_OffensiveSkills", "Offensive Skills", 1, 20, true}, &CPersonal::offensiveSkills, nullptr},
        {{"_PhysicalTraining", "Physical Training", 1, 20, true}, &CPersonal::physicalTraining, nullptr},
        {{"_ScoutAbilities", "Scouting Abilities", 1, 20, true}, &CPersonal::evaluateAbilities, nullptr},
        {{"_ScoutPotential", "Scouting Potential", 1, 20, true}, &CPersonal::evaluatePotential, nullptr},
        {{"_Tactics", "Tactics", 1, 20, true}, &CPersonal::tactics, nullptr},
        {{"_IngameTactics", "Ingame Tactics", 1, 20, true}, &CPersonal::ingameTactics, nullptr},
        {{"_Discipline", "Discipline", 1, 20, true}, &CPersonal::discipline, nullptr},
        {{"_Motivation", "Motivation", 1, 20, true}, &CPersonal::motivation, nullptr},
        {{"_SelfPreservation", "Self-preservation", 1, 20, true}, &CPersonal::selfPreservation, nullptr},
    };
    return table;
}

// A null member pointer tests false, so a row without a 16-bit member is read through the 32-bit
// one.
int readValue(const CPersonal& staff, const StaffRow& row)
{
    return row.u16 ? int(staff.*row.u16) : int(staff.*row.i32);
}

// The narrowing cast does no checking of its own: 65536 would become 0. saveStaffEdit therefore
// tests each changed value against its row's range first, and the 16-bit rows end at 100 or below.
void writeValue(CPersonal& staff, const StaffRow& row, int value)
{
    if (row.u16)
        staff.*row.u16 = uint16_t(value);
    else
        staff.*row.i32 = value;
}

// Reuses an entry that already holds this text. Only when none is found does it call the add
// function passed in, which decides whether a first, last or nickname is created.
NameEntry* nameEntryFor(const QString& text, NameEntry* (*add)(const QString&))
{
    if (NameEntry* entry = FindNameEntry(text, false, -1))
        return entry;
    return add(text);
}

// He leaves his club: its slots that name him are freed, his job ends and his contract goes.
void leaveClub(CPersonal& staff, CTeam& club)
{
    // The club's staff slots are cleared for every job; the two leading posts are handled
    // separately below.
    club.RemoveStaffMember(staff.id);
    if (staff.job == JOB_GM_HEAD_COACH || staff.job == JOB_GENERAL_MANAGER || staff.job == JOB_HEAD_COACH) {
        if (club.headCoachId == staff.id)
            club.headCoachId = -1;
        if (club.generalManagerId == staff.id)
            club.generalManagerId = -1;
    }
    // From here on he has no contract, so a caller that wants to keep the salary and years must
    // copy them before calling.
    staff.teamId = -1;
    staff.salary = 0;
    staff.contractYears = 0;
    staff.CloseJobHistoryEntry();
}

// Empties the posts held by this id, even when the id is out of date. A holder who really works
// here leaves in full; if he is missing or belongs to another club, his own data stays untouched
// and only the club's references go.
void releaseFromClub(int staffId, CTeam& club)
{
    if (CPersonal* holder = CPersonal::get(staffId))
        if (holder->teamId == club.id)
            leaveClub(*holder, club);
    // leaveClub clears these posts only for the three leading jobs, so they are tested again here
    // for a holder with another job or no record at this club.
    if (club.headCoachId == staffId)
        club.headCoachId = -1;
    if (club.generalManagerId == staffId)
        club.generalManagerId = -1;
}

// He joins the club in the post his job names, releasing whoever holds it.
void joinClub(CPersonal& staff, CTeam& club)
{
    // The posts are settled before his own team is set. A job without a case here takes no post
    // and releases nobody.
    switch (staff.job) {
    case JOB_GM_HEAD_COACH:
        if (club.generalManagerId >= 0 && club.generalManagerId != staff.id)
            releaseFromClub(club.generalManagerId, club);
        // If one man held both posts, his release above has already set this id to -1. With 12 in
        // both posts, the first release empties both and this test skips a second one.
        if (club.headCoachId >= 0 && club.headCoachId != staff.id)
            releaseFromClub(club.headCoachId, club);
        club.generalManagerId = staff.id;
        club.headCoachId = staff.id;
        // The club's human flag follows whoever takes the general manager's post; the head coach
        // case below leaves it alone.
        club.humanTeam = staff.humanManager;
        break;
    case JOB_GENERAL_MANAGER:
        if (club.generalManagerId >= 0 && club.generalManagerId != staff.id)
            releaseFromClub(club.generalManagerId, club);
        club.generalManagerId = staff.id;
        club.humanTeam = staff.humanManager;
        break;
    case JOB_HEAD_COACH:
        if (CPersonal* coach = CPersonal::get(club.headCoachId)) {
            // A coach who is also general manager gives up only the bench: his job changes, while
            // his team, contract and general manager's post stay.
            if (coach->id != staff.id && coach->job == JOB_GM_HEAD_COACH)
                coach->job = JOB_GENERAL_MANAGER;  // he keeps the general manager's post
            else if (coach->id != staff.id)
                releaseFromClub(coach->id, club);
        }
        club.headCoachId = staff.id;
        break;
    default: break;
    }
    staff.teamId = club.id;
    staff_day_places::noteClubGiven(staff);  // the editor may give a retired man a club
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    // The history entry records the salary he has at this moment, so the contract must be in place
    // before joinClub is called. Without a world state the date is invalid and year, month and day
    // are 0.
    staff.AddJobHistoryEntry(club.id, staff.salary, today.year(), today.month(), today.day());
}

}  // namespace

const QVector<StaffEditField>& staffEditFields()
{
    // Built once from the rows on first use, so the returned reference stays valid and both lists
    // keep the same order.
    static const QVector<StaffEditField> fields = [] {
        QVector<StaffEditField> out;
        for (const StaffRow& row : staffRows())
            out.append(row.field);
        return out;
    }();
    return fields;
}

// An unknown id gives a record with valid still false, which saveStaffEdit refuses.
StaffEditRecord loadStaffEdit(int staffId)
{
    StaffEditRecord r;
    const CPersonal* staff = CPersonal::get(staffId);
    if (!staff)
        return r;
    r.valid = true;
    r.staffId = staffId;
    loadPersonEditBasics(r, *staff);
    r.nation = staff->nation;
    r.retired = staff->retired;
    r.humanManager = staff->humanManager;
    r.clubId = staff->teamId;
    for (const StaffRow& row : staffRows())
        r.values.insert(QLatin1String(row.field.key), readValue(*staff, row));
    return r;
}

// Refuses with an error and no change, or writes and returns saved as true. Some entries that
// cannot be taken, such as retiring a human manager, add a note and let the rest be saved.
EditSaveResult saveStaffEdit(const StaffEditRecord& r)
{
    EditSaveResult result;
    CPersonal* staff = CPersonal::get(r.staffId);
    if (!staff || !r.valid) {
        result.error = tr("There is no staff member %1 to save.").arg(r.staffId);
        return result;
    }
    // This snapshot must be taken before any write, as every later test for a change compares with
    // it.
    const StaffEditRecord stored = loadStaffEdit(r.staffId);
    for (const StaffEditField& field : staffEditFields()) {
        const QString key = QLatin1String(field.key);
        // A key absent from the record counts as unchanged.
        const int value = r.values.value(key, stored.values.value(key));
        // Only a changed value must fit the range. A stored Patience of 0 does not block saving
        // another field, but typing 21 is refused.
        if (value != stored.values.value(key) && (value < field.minimum || value > field.maximum)) {
            result.error = tr("%1 must lie between %2 and %3; %4 was not saved.")
                               .arg(tr(field.header))
                               .arg(field.minimum)
                               .arg(field.maximum)
                               .arg(value);
            return result;
        }
    }
    if (r.nation != stored.nation && (r.nation < 0 || r.nation >= g_NationList.size())) {
        result.error = tr("Nationality names no nation.");
        return result;
    }
    if (r.clubId != stored.clubId && r.clubId != -1 && !CTeam::get(r.clubId)) {
        result.error = tr("Current Team names no club.");
        return result;
    }
    // Someone who works for a club holds a contract: a length or a salary typed down to 0 for him would leave him
    // at the club without one (a contract that runs out at the season's end is the season's to end, not an edit's).
    const bool atClub = !(r.retired && !staff->humanManager) && CTeam::get(r.clubId);
    const auto typedToNothing = [&](const char* key) {
        const QString k = QLatin1String(key);
        const int value = r.values.value(k, stored.values.value(k));
        // A 0 that was stored already passes while he stays at the club. The same 0 is refused
        // when he moves, because he would join the new club with it.
        return value == 0 && (value != stored.values.value(k) || r.clubId != stored.clubId);
    };
    if (atClub && (typedToNothing("_ConLength") || typedToNothing("_Salary"))) {
        result.error = tr("A staff member at a club needs a contract of at least one year and a salary; nothing was "
                          "saved.");
        return result;
    }

    // A typed name that would show as another is refused before anything is written.
    const QString names = personNamesProblem(r.firstName != stored.firstName ? r.firstName : QString(),
                                             r.lastName != stored.lastName ? r.lastName : QString(),
                                             r.nickName != stored.nickName ? r.nickName : QString());
    if (!names.isEmpty()) {
        result.error = names + QLatin1Char(' ') + tr("Nothing was saved.");
        return result;
    }
    if (r.firstName != stored.firstName) {
        const QString text = r.firstName.trimmed().isEmpty() ? QStringLiteral("Joe") : r.firstName.trimmed();
        staff->SetFirstName(nameEntryFor(text, &AddFirstName));
    }
    if (r.lastName != stored.lastName) {
        const QString text = r.lastName.trimmed().isEmpty() ? QStringLiteral("Average") : r.lastName.trimmed();
        staff->SetLastName(nameEntryFor(text, &AddLastName));
    }
    if (r.nickName != stored.nickName)
        staff->SetNickName(r.nickName.trimmed().isEmpty() ? nullptr : nameEntryFor(r.nickName.trimmed(), &AddNickName));
    saveBirthCityAndDate(*staff, r.city, stored.city,
                         r.birthYear != stored.birthYear || r.birthMonth != stored.birthMonth ||
                             r.birthDay != stored.birthDay,
                         r.birthYear, r.birthMonth, r.birthDay, &result.notes);
    staff->nation = uint16_t(r.nation);
    // Salary and contract length are written here, before the change of club reads them.
    for (const StaffRow& row : staffRows()) {
        const QString key = QLatin1String(row.field.key);
        const int value = r.values.value(key, stored.values.value(key));
        if (value != stored.values.value(key))
            writeValue(*staff, row, value);
    }
    const bool retires = r.retired && !staff->humanManager;
    // Reads the retired flag before it is overwritten below, so the note appears only when the
    // tick is new.
    if (r.retired && staff->humanManager && !staff->retired)
        result.notes << tr("The human manager does not retire: his Retired tick was not saved.");
    staff->retired = retires;
    // Retiring overrides the club chosen in the record.
    const int clubId = retires ? -1 : r.clubId;
    CTeam* oldClub = CTeam::get(staff->teamId);
    CTeam* newClub = CTeam::get(clubId);
    // With the same club on both sides neither block runs: the contract edits stand and no
    // job-history entry is opened or closed.
    if (oldClub && oldClub != newClub) {
        // Leaving for another club keeps the contract typed in; leaving for none ends it.
        const int salary = staff->salary;
        const uint16_t years = staff->contractYears;
        // This zeroes the contract. For a move with 500000 and 3 years, both are put back below
        // before joinClub enters the salary in the job history.
        leaveClub(*staff, *oldClub);
        if (newClub) {
            staff->salary = salary;
            staff->contractYears = years;
        }
    }
    if (newClub && newClub != oldClub)
        joinClub(*staff, *newClub);
    result.saved = true;
    return result;
}
