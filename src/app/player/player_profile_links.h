// The player profile's link texts in its tables and histories, and its own link schemes "Team#team_season",
// "League#league_season" and "Score#game_tournamentKey_league_gameType" read back from a clicked target.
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

// A clicked target of one of the profile's own schemes.
struct ProfileLink
{
    enum Kind
    {
        None,    // none of the three words, or a first id below 0
        Team,    // first = team id, season = the season year
        League,  // first = league id, season = the season year
        Score    // first = game id; tournamentKey, league and gameType as written
    };
    Kind kind = None;
    int first = -1;
    int season = -1;          // -1 when the link carries none
    int tournamentKey = -1;   // -1 a league game
    int league = -1;
    int gameType = -1;        // 4 the All-Star game; any other written type reads as -1
};

// The words are matched case-sensitively in the order "Team", "League", "Score"; the key is the text after the
// first "#", split at "_". A missing or unreadable number reads as -1.
ProfileLink parseProfileLink(const QString& target);

// Whether a link label's text (the whole "<a href=...>" anchor) leads to one of the profile's own schemes. Only
// the target's scheme counts: a shown text such as "Team Nordia" with a player target is not one of them.
bool isProfileOwnLink(const QString& anchor);

// The tournament a "Score" link's key names: searching the tournament list from its end, the id of the last
// tournament with that key whose game list is not empty; -1 when there is none or the key is below 0.
int profileScoreTournament(int tournamentKey);
