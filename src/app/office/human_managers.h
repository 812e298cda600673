// The human managers of a hot-seat game without widgets: the list, a new manager, a manager handed back to the
// computer or moved to another club, the password check and the switch of the manager in control.
#pragma once

#include "world/job_application.h"

#include <QtCore/QList>
#include <QtCore/QString>

class CLeague;
class CPersonal;
class CTeam;

struct HumanManagerRow
{
    int32_t id = -1;  // his index in the staff list
    QString name;
    QString team;  // "-" without a club
};

// The staff members with the human flag, in staff-list order.
QList<CPersonal*> humanManagers();
QList<HumanManagerRow> humanManagerRows();
// The staff member a row's id names; null outside the staff list.
CPersonal* humanManagerById(int32_t id);

// The manager in control (g_CurrentManagerIndex) plays in commissioner mode: only he removes or moves managers.
bool humanManagersEditable();

// A new human manager without a club: Joe Average, born 1 January 1980, GM / Head Coach, the standard philosophies,
// every team task his own; his nation is the one of index 174 when the world has it, else the nation of the
// manager in control, else the first nation. Appended to the staff list.
CPersonal* addHumanManager();

// Hands a manager back to the computer: human flag and password cleared; he leaves his club, which hires a general
// manager (and head coach) of the computer. Refused, with the reason, for the manager in control, for one who is
// no human manager, and without commissioner mode; empty on success.
QString removeHumanManager(CPersonal* manager);

// Moves a human manager to a club (null: stays as he is, "Start Unemployed"). Refused, with the reason, without
// commissioner mode, for a club another human runs, and when the club has nobody to hand it over; empty on success.
QString moveHumanManager(CPersonal* manager, CTeam* team);

// Whether the typed text opens the selected manager: he has no password, or it is his, or it is the password of the
// first staff member in commissioner mode who has one. No manager: false.
bool humanManagerPasswordAccepted(const CPersonal* manager, const QString& typed);

// The manager becomes the one in control: the selection follows his club, its league and that league's nation;
// without a club (or a club without league) the first club of the team list, league 0 and the nation called "The
// United States", or the first nation when the world has no such nation.
void activateHumanManager(CPersonal* manager);

// The step of the scouting walk's progress: 100 players up to 1,000 active players, else 250.
int humanManagerScoutingStep(int activePlayers);

// The first reports of a club a manager added in the dialog has taken over: a draft of its league that is not
// finished yet gets a report on every eligible player; then the club's best scout looks at every active player of
// its league's organisations or whose league rights it holds (in a fictional world at every active player): four
// looks at its own organisation's players and those it holds the rights to, two or three at the others. Then every
// report of the club gets its comparison text.
void writeAddedManagerReports(CTeam& club, const JobChangeProgress& progress = {});
