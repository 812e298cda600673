// ManagerModel: creating the manager's record, the personal page's values and its birth date, and the page flow.
#include "newgame/manager_model.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/text_checks.h"
#include "database/name_draw.h"
#include "world/city.h"
#include "world/game_settings.h"
#include "world/hist_challenges.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDateTime>

namespace
{
// The birth date the combos chose, or the first of the chosen month when that day does not exist.
QDate validOrFirst(int year, int month, int day)
{
    const QDate date(year, month, day);
    return date.isValid() ? date : QDate(year, month, 1);
}

// The entry of the name table for a typed name: the last entry with that text, added first when the table has
// none (as a first, last or nick name).
NameEntry* lookUpName(const QString& text, NameEntry* (*add)(const QString&), int32_t& id)
{
    if (!FindNameEntry(text, false, -1))
        add(text);
    id = NameEntry::findIndex(text);
    return NameEntry::get(id);
}
}  // namespace

QString managerNamesProblem(const QString& firstName, const QString& lastName, const QString& nickName)
{
    return personNamesProblem(firstName, lastName, nickName);
}

QString storeManagerNames(CPersonal& person, const QString& firstName, const QString& lastName, const QString& nickName)
{
    const QString problem = managerNamesProblem(firstName, lastName, nickName);
    if (!problem.isEmpty())
        return problem;
    const QString last = lastName.isEmpty() ? QStringLiteral("Average") : lastName;
    const QString first = firstName.isEmpty() ? QStringLiteral("Joe") : firstName;
    int32_t id = -1;
    person.lastName = lookUpName(last, AddLastName, id);
    person.lastNameId = id;
    person.firstName = lookUpName(first, AddFirstName, id);
    person.firstNameId = id;
    if (nickName.isEmpty()) {
        person.nickName = nullptr;
        person.nickNameId = -1;
    } else {
        person.nickName = lookUpName(nickName, AddNickName, id);
        person.nickNameId = id;
    }
    return QString();
}

QList<int> BirthDateChoice::years() const
{
    QList<int> list;
    for (int i = 0; i < 70; ++i)
        list.append(latestYear - i);
    return list;
}

void BirthDateChoice::editYear(int index)
{
    date = validOrFirst(latestYear - index, date.month(), date.day());
}

void BirthDateChoice::editMonth(int index)
{
    date = validOrFirst(date.year(), index + 1, date.day());
}

void BirthDateChoice::editDay(int index)
{
    date = validOrFirst(date.year(), date.month(), index + 1);
}

int32_t newJobTeam(const CPersonal& person)
{
    return person.personValue1;
}

void setNewJobTeam(CPersonal& person, int32_t teamId)
{
    person.personValue1 = teamId;
}

ManagerModel::ManagerModel()
{
    m_birth = BirthDateChoice(GetCurrentYear() - kYoungestManagerAge);
    // Only the manager made here is a human manager; a career that ended asks for a restart in the running world.
    for (CPersonal* staff : qAsConst(g_PersonalList)) {
        if (!staff || !staff->humanManager)
            continue;
        staff->humanManager = false;
        if (staff->staffRetired)
            m_careerRestart = true;
    }
    createManager();
    applyGmTemplate(0);
    applyCoachTemplate(0);
    if (g_GameSettings && g_GameSettings->hist_challenge) {
        const int32_t club = g_GameSettings->hist_challenge->GetTeamId();
        if (club >= 0)
            selectTeam(club);
        m_teamLocked = true;
    }
}

CPersonal* appendHumanManager()
{
    auto* person = new CPersonal;
    g_PersonalList.append(person);
    person->id = g_PersonalList.size() - 1;
    person->humanManager = true;
    person->nation = 174;
    setNewJobTeam(*person, -1);
    person->job = 0;
    return person;
}

void ManagerModel::createManager()
{
    CPersonal* person = appendHumanManager();
    m_managerIndex = person->id;
    person->secondNation = 9999;
    storeManagerNames(*person, QStringLiteral("Joe"), QStringLiteral("Average"), QString());

    // The fourteen philosophies every staff member starts with. ("Goalie Skill / Goalie Mental" weighs goalie
    // skill first, as its name says; an older table gave it the weights of "Goalie Mental / Goalie Skill".)
    person->AddStandardPhilosophies();
    person->birthDate = m_birth.date;
    // Stop on injuries of at least a week, on players who may come off the injury list, on personal
    // messages and on trade proposals; not on day-to-day injuries.
    person->breakOnInjury = true;
    person->injuryFilter = 3;
    person->breakOnDayToDayInjury = false;
    person->dayToDayFilter = 0;
    person->breakOnInjuryListReturn = true;
    person->breakOnPersonalMessage = true;
    person->breakOnTradeProposal = true;
}

CPersonal* ManagerModel::manager() const
{
    return CPersonal::get(m_managerIndex);
}

void ManagerModel::saveChanges()
{
    CPersonal* person = manager();
    if (!person)
        return;
    m_namesProblem = storeManagerNames(*person, entries.firstName, entries.lastName, entries.nickName);
    person->birthDate = m_birth.date;
    person->nation = entries.nation;
    person->secondNation = entries.secondNation;
    for (int i = 0; i < g_CityList.size(); ++i) {
        const City* city = g_CityList.at(i);
        if (city && city->GetFullName() == entries.city) {
            person->birthCity = i;
            break;
        }
    }
    person->reputation = 0;
    person->job = entries.job == 0 ? 0 : 1;
    person->humanManager = true;
    person->commissionerMode = false;
    if (g_GameSettings)
        g_GameSettings->blind_mode = false;
    person->usePassword = false;
    person->SetPassword(QString());
}

void ManagerModel::loadEntries()
{
    const CPersonal* person = manager();
    if (!person)
        return;
    m_birth.date = person->birthDate;
    m_teamId = newJobTeam(*person);
    entries.firstName = person->firstName ? person->firstName->name : QString();
    entries.lastName = person->lastName ? person->lastName->name : QString();
    entries.nickName = person->nickName ? person->nickName->name : QString();
    entries.nation = person->nation;
    entries.secondNation = person->secondNation;
    entries.job = person->job == 0 ? 0 : 1;
}

QList<int> ManagerModel::birthYears() const
{
    return m_birth.years();
}

int ManagerModel::daysInBirthMonth() const
{
    return m_birth.daysInMonth();
}

void ManagerModel::editBirthdayYear(int index)
{
    m_birth.editYear(index);
}

void ManagerModel::editBirthdayMonth(int index)
{
    m_birth.editMonth(index);
}

void ManagerModel::editBirthdayDay(int index)
{
    m_birth.editDay(index);
}

void ManagerModel::selectTeam(int32_t teamId)
{
    m_teamId = CTeam::get(teamId) ? teamId : -1;
    if (CPersonal* person = manager())
        setNewJobTeam(*person, m_teamId);
    saveChanges();
}

QString ManagerModel::teamButtonTextFor(int32_t teamId)
{
    const CTeam* team = CTeam::get(teamId);
    return team ? team->GetFullName() : QStringLiteral("Start Unemployed");
}

bool ManagerModel::next()
{
    switch (m_page) {
    case ChallengePage:
        m_page = PersonalPage;
        if (g_GameSettings)
            g_GameSettings->challenge_mode = challengeMode;
        if (g_WorldState)
            g_WorldState->created_time = QDateTime::currentMSecsSinceEpoch();
        loadEntries();
        return false;
    case PersonalPage:
        if (!m_namesProblem.isEmpty())
            return false;  // the names are typed again first
        if (expansionClubChosen()) {
            m_page = ExpansionPage;
            return false;
        }
        m_page = NewsPage;
        subscribeNews();
        return false;
    case ExpansionPage:
        m_page = NewsPage;
        subscribeNews();
        return false;
    case NewsPage:
        break;
    case RatingsPage:
        return true;
    }
    m_page = RatingsPage;
    if (CPersonal* person = manager())
        person->SetStartingManagerRatings();
    subscribeNews();
    return false;
}

bool ManagerModel::back()
{
    switch (m_page) {
    case RatingsPage: m_page = NewsPage; return true;
    case NewsPage: m_page = expansionClubChosen() ? ExpansionPage : PersonalPage; return true;
    case ExpansionPage: m_page = PersonalPage; return true;
    case PersonalPage:
    case ChallengePage: return false;
    }
    return false;
}

bool ManagerModel::expansionClubChosen() const
{
    const CTeam* team = CTeam::get(m_teamId);
    return team && team->GetAbbreviationKey() == QLatin1String("P197") && g_WorldState && g_WorldState->game_mode == 0;
}
