// The league's monthly honours and the letters of the league's season calendar: cap cushion, farm waivers and
// off-ice incidents.
#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>

class CLeague;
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
