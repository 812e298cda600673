// The link texts of the player profile's tables and histories: one form for every scheme.
#pragma once

#include <QtCore/QString>

class CLeague;
class CTeam;

// "<a href=" + scheme + "#" + key + " style=\"color: #3EC6EF;text-decoration:none;font-weight:bold\">" + text +
// "</a>". The schemes "Team", "League" and "Score" are the profile's own; every other goes to the link dispatcher.
QString profileLinkText(const QString& scheme, const QString& key, const QString& text);

// The dispatcher's "team#<id>" link with the club's full name of that season (-1 the current names); "-" for no
// team.
QString profileTeamLink(const CTeam* team, int season = -1);
// The dispatcher's "league#<id>" link with the league's name; "-" for no league.
QString profileLeagueLink(const CLeague* league);
