// The league's monthly honours and the letters of the league's season calendar: the league's rules for a new
// manager, trading and transfer deadlines, the cap cushion, the salary floor, farm waivers and off-ice incidents.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>

class CLeague;
class LeagueRules;
class CPersonal;
class CPlayer;
class CTeam;

// The league's skater and goalie of the month with their clubs (text categories 445 and 446).
void PostPlayersOfTheMonthNews(CPlayer* skater, CPlayer* goalie, CTeam* skaterTeam, CTeam* goalieTeam,
                               CLeague* league);
// A player of the manager's club had an off-ice incident (text categories 521 and 522); the manager answers it.
void PostOffIceIncidentMessage(CPersonal* manager, CPlayer* player, CTeam* team);
// The off-season cap cushion ends on the regular-season start.
void PostCapReminderMessage(CTeam* team, CPersonal* manager, int32_t salaryCap, const QDate& seasonStart);
// The cap has been widened for the off-season.
void PostCapExpandedMessage(CTeam* team, CPersonal* manager);
// Tomorrow the farm players of the club who must clear waivers (the caller's list) are placed on waivers.
void PostFarmWaiversWarningMessage(CTeam* team, CPersonal* manager, const QList<CPlayer*>& players);

// To the manager who takes over the club: the league's rules (text categories 248 and 249) and one sentence on
// its deadline, salary cap and salary floor. Sends nothing without league, club or manager.
void PostLeagueRulesNews(CLeague* league, CTeam* club, CPersonal* manager);
// To the current human manager: the league's trading deadline (trades true) or transfer deadline is today, or
// is five days ahead. Sends nothing for a league without rules or without a current human manager.
void PostDeadlineTodayMessage(CLeague* league, bool trades);
void PostDeadlineNearingMessage(CLeague* league, bool trades);
// To the club's manager when its payroll (with the current cap penalty) lies below the league's salary floor;
// nothing otherwise, or without a floor.
void PostSalaryFloorWarningMessage(CPersonal* manager, CTeam* club, const LeagueRules* rules);
