// The day advance's development work: the month-end reset, each club's monthly and training-camp development,
// the adjustment report, the cleared-waivers letter and the staff contract reminders.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QList>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;

// The players of every club by club id, in world-list order: built once on a development day for the clubs of
// leagues that are not played, whose players are not kept in franchise rosters.
using PlayersByClub = QHash<int32_t, QList<CPlayer*>>;
PlayersByClub playersByClub();

// Whether the club develops today (a month end outside June to August, or its league's pre-season eve) and, if
// so, its development: the computer's training focus, then one pass (four on the eve) of training factors and
// developPlayers over its players. On the eve a player develops in camp once a season. `others` is filled on
// first use for a league that is not played.
bool clubDevelopsToday(const CLeague& league, const QDate& today);
void developClub(CTeam& club, const CLeague& league, const QDate& today, PlayersByClub& others,
                 bool& othersBuilt);

// On the 2nd of a month: the human-run club's report on its newly arrived players still settling in.
void postAdjustmentReport(CTeam& club, const QDate& today);
// The human club's letter of the players who cleared unconditional waivers, each named once.
void postClearedWaivers(CTeam& club);
// On the 1st of a month: the club's goalie rotation when the computer chooses it.
void chooseMonthlyGoalieRotation(CTeam& club, const QDate& today);

// A staff member's contract reminders: the human manager 25 days before his league's free-agent filing date,
// a staff member of a human club 20 days before it.
void postStaffContractReminder(CPersonal& person, const QDate& today);
