// A club with staff for the yes/no questions: a human general manager of the first club, its head coach, an
// assistant who is also its trainer, and a free head coach and scout to hire; the money left for staff is set by
// hand. Everything it adds to the global lists goes again with it.
#pragma once

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace rkv_test {

class StaffQuestionWorld
{
public:
    StaffQuestionWorld()
    {
        g_Random.seed(4242);
        team = world.teams.at(0);
        // Staff demands in this league are drawn around these salaries.
        world.league->m_iFinancialValueA = 600000;
        world.league->m_iFinancialValueB = 600000;
        manager = addStaff("Dana", "Kovacs", JOB_GENERAL_MANAGER, team->id, 0);
        manager->humanManager = true;
        manager->nationalTeamId = -1;
        g_CurrentManagerIndex = manager->id;
        headCoach = addStaff("Pavel", "Rusnak", JOB_HEAD_COACH, team->id, 400000);
        team->headCoachId = headCoach->id;
        assistant = addStaff("Olli", "Tammi", JOB_ASSISTANT_COACH, team->id, 80000);
        team->coachingStaffSlots[COACH_SLOT_OFFENSIVE] = assistant->id;
        team->coachingStaffSlots[COACH_SLOT_TRAINER] = assistant->id;
        freeCoach = addStaff("Maren", "Lindqvist", JOB_HEAD_COACH, -1, 0);
        freeScout = addStaff("Teo", "Varga", JOB_SCOUT, -1, 0);
        setMoneyRemaining(1000000);
    }
    ~StaffQuestionWorld()
    {
        for (CPersonal* person : qAsConst(m_staff))
            g_PersonalList.removeAll(person);
        qDeleteAll(m_staff);
        qDeleteAll(m_names);
        g_SelectedStaffId = -1;
        g_CurrentManagerIndex = 0;
    }
    StaffQuestionWorld(const StaffQuestionWorld&) = delete;
    StaffQuestionWorld& operator=(const StaffQuestionWorld&) = delete;

    CPersonal* addStaff(const char* first, const char* last, int32_t job, int32_t teamId, int32_t salary)
    {
        auto* person = new CPersonal;
        person->firstName = name(first);
        person->lastName = name(last);
        person->job = job;
        person->teamId = teamId;
        person->salary = salary;
        person->reputation = 60;
        person->nationalTeamId = -1;
        person->id = g_PersonalList.size();
        g_PersonalList.append(person);
        m_staff.append(person);
        return person;
    }
    void select(const CPersonal* person) { g_SelectedStaffId = person ? person->id : -1; }
    // The club's staff budget set so that exactly this much is left after compensations and payroll.
    void setMoneyRemaining(int32_t remaining)
    {
        team->staffCompensation = 0;
        team->staffBudget = remaining + team->GetStaffPayroll();
    }

    FixtureWorld world;
    CTeam* team = nullptr;
    CPersonal* manager = nullptr;
    CPersonal* headCoach = nullptr;
    CPersonal* assistant = nullptr;
    CPersonal* freeCoach = nullptr;
    CPersonal* freeScout = nullptr;

private:
    NameEntry* name(const char* text)
    {
        auto* entry = new NameEntry;
        entry->name = QString::fromLatin1(text);
        m_names.append(entry);
        return entry;
    }

    QList<CPersonal*> m_staff;
    QList<NameEntry*> m_names;
};

}  // namespace rkv_test
