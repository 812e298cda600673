// What the hiring routines of the general manager, head coach and coaching staff share: the chains of vacancies.
#pragma once

#include <QtCore/QString>
#include <cstdint>

class CPersonal;
class CTeam;

namespace team_hiring {

// One cascade of hirings: a dismissal or vacancy starts it, and every hire that leaves a hole elsewhere lets that
// club hire in turn, which may start further chains (a head coach hired away as an assistant, an assistant hired
// away as a head coach). Hires only move people towards other clubs, so a sound world ends every chain quickly;
// damaged farm links or a ring of off-season moves could keep it going, so a cascade stops after a bounded
// number of follow-up hirings and leaves the last hole open (with a trace line) rather than running forever.
class CascadeScope
{
public:
    CascadeScope();
    ~CascadeScope();
    CascadeScope(const CascadeScope&) = delete;
    CascadeScope& operator=(const CascadeScope&) = delete;
};

// Whether one more follow-up hiring may run in the running cascade; false (traced) once the budget is spent.
bool mayContinue(const char* routine, const CTeam& team);

// The chains (each opens its own scope): the general manager's from `team` (the first call not chained), the
// head coach's, and the coaching staff's from the team's first vacant post (the first call free staff or not
// as `chainedFirst` says; follow-ups only at clubs no human runs). The general manager's first call is chained
// (no human is offered the post) when `chainedFirst` is set, as for a post the day advance finds empty.
void runGeneralManagerChain(CTeam& team, bool chainedFirst = false);
void runHeadCoachChain(CTeam& team);
void runAssistantCoachChain(CTeam& team, bool chainedFirst);

// The staff member's id (his index in g_PersonalList); -1 when he is not in it.
int32_t staffIdOf(const CPersonal* person);
// He leaves the club he works for: its coaching-staff slots and its head-coach and general-manager posts lose
// him, and his running job ends today. Nothing without a club.
void leaveClub(CPersonal& person, int32_t staffId, CTeam* club);
// A job history entry at the club from today.
void startJob(CPersonal& person, const CTeam& club);
// When the club's staff costs exceed its staff budget, the budget is raised to cover them.
void coverStaffBudget(CTeam& club);

}  // namespace team_hiring
