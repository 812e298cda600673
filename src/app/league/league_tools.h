// The commissioner's one-click tools of the rules editor: each acts at once on the players, staff or schedule of
// one league.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>

class CLeague;
class CPlayer;

// The league's players: active, not retired, whose organisation is a club of the league.
QList<CPlayer*> leagueToolPlayers(const CLeague& league);

// Each returns how many players, clubs or staff it changed.
int allocateRandomContracts(const CLeague& league);
int resetLeagueInjuries(const CLeague& league);
int resetLeagueHappiness(const CLeague& league);
int runComputerManagerOnClubs(const CLeague& league);
// Both name tools call `step` (may be empty) once per person looked at, so a window can repaint.
int giveRandomPlayerNames(const CLeague& league, const std::function<void(int)>& step = {});
int giveRandomStaffNames(const CLeague& league, const std::function<void(int)>& step = {});
int clearLeagueRosters(const CLeague& league);

// A new schedule for the league; the title and text of the message that reports it.
struct ScheduleToolResult
{
    bool ok = false;
    QString title;
    QString text;
};
ScheduleToolResult generateLeagueSchedule(CLeague& league);
bool exportLeagueSchedule(CLeague& league);
