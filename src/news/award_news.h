// The award news of the season's end: the finalists of a league award, a tournament award's winner, and the
// league's all-league and all-rookie teams.
#pragma once

#include <QtCore/QString>

class Award;
class CLeague;
class CPersonal;
class CPerson;
class CPlayer;
class CTournament;

// The three finalists of a player award (or, for the staff member, of a staff award), listed by full name;
// nothing is sent when one of them has no club.
void PostAwardNominees(CLeague* league, const Award* award, CPlayer* first, CPlayer* second, CPlayer* third);
void PostStaffAwardNominees(CLeague* league, const Award* award, CPersonal* first, CPersonal* second, CPersonal* third);
// The winner of a tournament award (kinds 16 to 19).
void PostTournamentAwardNews(const Award* award, CTournament* tournament, CPlayer* winner);
// The league's all-league first and second teams, and its all-rookie team, from this season's winner rows.
void PostAllLeagueTeamsNews(CLeague* league);
void PostRookieTeamNews(CLeague* league);
// The inline link of a person: "<a href=player#" for a player, else "<a href=personal#", with the link style.
QString awardPersonLink(const CPerson& person);
