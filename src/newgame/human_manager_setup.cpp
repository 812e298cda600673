// HumanManagerSetup: adding, storing, showing and removing human managers, and the online-league rule.
#include "newgame/human_manager_setup.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace
{
// A rolled rating: trunc(8 r + 5) for a uniform r in [0, 1], so 5 to 12, and 13 only for the highest draw.
uint16_t rollRating()
{
    // The divisor is the largest 32-bit value, which puts the draw between 0 and 1 inclusive. A
    // draw of 0.5 gives 8 x 0.5 + 5 = 9.
    const double r = double(g_Random.randInt()) / 4294967295.0;
    return uint16_t(8.0 * r + 5.0);
}

bool isHuman(const CPersonal* person)
{
    return person && person->humanManager;
}
}  // namespace

// Clears the human flag on all staff first, so the setup begins with exactly one human manager,
// the one added here. The birth date must be initialised before that, because addManager copies
// it.
HumanManagerSetup::HumanManagerSetup() : birth(GetCurrentYear() - kYoungestManagerAge)
{
    for (CPersonal* staff : qAsConst(g_PersonalList))
        if (staff)
            staff->humanManager = false;
    addManager();
}

// The current manager is kept as an index and looked up on each call. The index must therefore be
// corrected whenever the list is renumbered, as removeManager does.
CPersonal* HumanManagerSetup::manager() const
{
    return CPersonal::get(m_managerIndex);
}

// An id that is not a human manager is ignored. Otherwise the page's entries are overwritten from
// the record, so changes to the manager shown before are lost unless saveChanges was called first.
void HumanManagerSetup::showManager(int32_t staffId)
{
    if (!isHuman(CPersonal::get(staffId)))
        return;
    m_managerIndex = staffId;
    loadEntries();
}

void HumanManagerSetup::addManager()
{
    CPersonal* person = appendHumanManager();
    m_managerIndex = person->id;
    // The draw order is behaviour: the program-wide generator rolls these eleven in this order.
    uint16_t* rolled[] = {&person->negotiating,      &person->playerManagement,  &person->coachingForwards,
                          &person->coachingDefense,  &person->coachingGoalies,   &person->coachingProspects,
                          &person->defensiveSkills,  &person->offensiveSkills,   &person->physicalTraining,
                          &person->evaluateAbilities, &person->evaluatePotential};
    for (uint16_t* rating : rolled)
        *rating = rollRating();
    storeManagerNames(*person, QStringLiteral("Joe"), QStringLiteral("Average"), QString());
    person->AddStandardPhilosophies();
    // A new manager starts with the date the page holds at this moment, and loadEntries below
    // reads it back from his record.
    person->birthDate = birth.date;
    const bool all[8] = {true, true, true, true, true, true, true, true};
    person->AddLeagueSubscription(0, all);
    loadEntries();
}

// The return value speaks only of the password. A problem with the names goes to m_namesProblem,
// and the other entries are stored even when the two passwords differ.
HumanManagerSetup::PasswordResult HumanManagerSetup::saveChanges()
{
    CPersonal* person = manager();
    if (!person)
        return PasswordResult::Kept;
    m_namesProblem = storeManagerNames(*person, entries.firstName, entries.lastName, entries.nickName);
    person->birthDate = birth.date;
    person->nation = entries.nation;
    person->job = entries.job == 0 ? 0 : 1;
    person->humanManager = true;
    person->commissionerMode = entries.commissioner;
    // One setting for the whole game and not per manager: the manager saved last decides it.
    if (g_GameSettings)
        g_GameSettings->blind_mode = entries.fogOfWar;
    // With a club chosen, the league's required reputation replaces the entered one. Without a
    // club the entry counts, held to 0 to 100, so 130 becomes 100 and -5 becomes 0.
    if (const CTeam* team = CTeam::get(m_teamId)) {
        const CLeague* league = CLeague::get(team->GetLeagueId());
        person->reputation = league ? league->GetRequiredReputation() : 0;
    } else {
        person->reputation = uint16_t(qBound(0, entries.reputation, 100));
    }
    person->mayBeDismissed = !entries.cannotBeFired;

    if (!entries.usePassword) {
        person->usePassword = false;
        // Unticking the box also erases the stored password, so ticking it again later does not
        // bring the old one back.
        person->SetPassword(QString());
        return PasswordResult::Cleared;
    }
    // Returns before the flag below is set, so after a mismatch the record's use of a password is
    // unchanged as well.
    if (entries.password1 != entries.password2)
        return PasswordResult::Mismatch;  // the stored password stays as it was until the two agree
    person->usePassword = true;
    // Two empty fields mean no change, since loadEntries leaves them blank even when a password is
    // stored. If none was ever stored, the flag is now on without a password, which
    // passwordProblem reports.
    if (entries.password1.isEmpty())
        return PasswordResult::Kept;
    person->SetPassword(entries.password1);
    return PasswordResult::Set;
}

void HumanManagerSetup::loadEntries()
{
    const CPersonal* person = manager();
    if (!person)
        return;
    // A record without a valid date leaves the date already on the page.
    birth.date = person->birthDate.isValid() ? person->birthDate : birth.date;
    // A chosen club that cannot be found is shown as no club, -1. The record itself is not changed
    // here.
    m_teamId = CTeam::get(newJobTeam(*person)) ? newJobTeam(*person) : -1;
    entries.firstName = person->firstName ? person->firstName->name : QString();
    entries.lastName = person->lastName ? person->lastName->name : QString();
    entries.nickName = person->nickName ? person->nickName->name : QString();
    entries.nation = person->nation;
    entries.job = person->job == 0 ? 0 : 1;
    entries.commissioner = person->commissionerMode;
    entries.fogOfWar = g_GameSettings && g_GameSettings->blind_mode;
    entries.cannotBeFired = !person->mayBeDismissed;
    entries.reputation = person->reputation;
    entries.usePassword = person->usePassword;
    // A stored password is never shown.
    entries.password1.clear();
    entries.password2.clear();
}

// Writes the choice to the manager's record at once, unlike the other entries, which wait for
// saveChanges. An unknown club is stored as -1.
void HumanManagerSetup::selectTeam(int32_t teamId)
{
    m_teamId = CTeam::get(teamId) ? teamId : -1;
    if (CPersonal* person = manager())
        setNewJobTeam(*person, m_teamId);
}

int HumanManagerSetup::humanManagerCount()
{
    int count = 0;
    for (const CPersonal* staff : qAsConst(g_PersonalList))
        if (isHuman(staff))
            ++count;
    return count;
}

bool HumanManagerSetup::removeManager()
{
    // Only a human manager is removed, and never the last one: the page always shows somebody.
    if (!isHuman(manager()) || humanManagerCount() < 2)
        return false;
    // Taking the record out moves everybody behind it down one place, so the ids are rewritten to
    // equal the indexes again. After removing index 40, the person who was 41 becomes 40.
    delete g_PersonalList.takeAt(m_managerIndex);
    for (int i = 0; i < g_PersonalList.size(); ++i)
        if (CPersonal* staff = g_PersonalList.at(i))
            staff->id = i;
    // The search runs from the end, so the last human manager in the list is shown next. One is
    // sure to be found, because at least two existed before the removal.
    for (int i = g_PersonalList.size() - 1; i >= 0; --i)
        if (isHuman(g_PersonalList.at(i))) {
            m_managerIndex = i;
            break;
        }
    // Must follow the new index; the entries still hold the removed manager's data until this
    // call.
    loadEntries();
    return true;
}

QList<HumanManagerSetup::Row> HumanManagerSetup::managerRows()
{
    QList<Row> rows;
    for (int i = 0; i < g_PersonalList.size(); ++i) {
        const CPersonal* staff = g_PersonalList.at(i);
        if (!isHuman(staff))
            continue;
        const CTeam* team = CTeam::get(newJobTeam(*staff));
        QString text = staff->GetFullName() + QStringLiteral(" (");
        text += newJobTeam(*staff) < 0 || !team ? QCoreApplication::translate("HumanManagerSetup", "no team")
                                                : team->GetFullName();
        text += staff->commissionerMode ? QStringLiteral(", commissioner)") : QStringLiteral(")");
        // The row carries the staff id, which is the value showManager expects. The text has the
        // form "name (club, commissioner)", with "no team" in place of a missing club.
        rows.append({staff->id, text});
    }
    return rows;
}

// Judges all human managers together by their chosen clubs. Those without a club are not counted,
// and with fewer than two on clubs the answer is Allowed even if the one club is a farm or junior
// club.
HumanManagerSetup::OnlineRule HumanManagerSetup::onlineLeagueRule()
{
    int onClubs = 0;
    bool farm = false;
    bool junior = false;
    for (const CPersonal* staff : qAsConst(g_PersonalList)) {
        if (!isHuman(staff))
            continue;
        const CTeam* team = CTeam::get(newJobTeam(*staff));
        if (!team)
            continue;
        ++onClubs;
        // A club with a parent counts as a farm club and its league is not looked at; only clubs
        // without a parent are tested for a league type other than senior.
        if (team->HasParentTeam()) {
            farm = true;
        } else {
            const CLeague* league = CLeague::get(team->GetLeagueId());
            if (league && league->m_iLeagueType != LEAGUE_SENIOR)
                junior = true;
        }
    }
    if (onClubs < 2)
        return OnlineRule::Allowed;
    // The farm rule is reported first: one manager on a farm club and one on a junior club gives
    // FarmClub, and the junior message appears only once the farm club is gone.
    if (farm)
        return OnlineRule::FarmClub;
    return junior ? OnlineRule::JuniorClub : OnlineRule::Allowed;
}

// Names the first human manager in list order whose box is ticked while no password is stored. An
// empty string means there is none, so after a correction the check has to be run again to find
// the next.
QString HumanManagerSetup::passwordProblem()
{
    for (const CPersonal* staff : qAsConst(g_PersonalList))
        if (isHuman(staff) && staff->usePassword && staff->passwordVerifier.isEmpty())
            return QCoreApplication::translate("HumanManagerSetup",
                                               "%1 has \"Use Password\" ticked but no password. Please enter the "
                                               "password in both fields, or untick \"Use Password\".")
                .arg(staff->GetFullName());
    return QString();
}

QString HumanManagerSetup::onlineLeagueMessage(OnlineRule rule)
{
    switch (rule) {
    case OnlineRule::FarmClub:
        return QCoreApplication::translate("HumanManagerSetup",
                                           "It's not possible to manage farm teams in an online league. Please remove "
                                           "all GMs from farm teams and assign them to other teams.");
    case OnlineRule::JuniorClub:
        return QCoreApplication::translate("HumanManagerSetup",
                                           "It's not possible to manage junior league teams in an online league. "
                                           "Please remove all GMs from junior league teams and assign them to other "
                                           "teams.");
    case OnlineRule::Allowed:
        break;
    }
    // Reached for Allowed, so an empty text means there is nothing to report.
    return QString();
}
