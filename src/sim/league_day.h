// The leagues' share of a simulated day: the passes the day advance runs over the league list, in its order.
#pragma once

class CTournament;
class QDate;

// Second pass (after the waiver countdown of the first): from October to April a non-playable league that has
// rounds left accrues its daily share of a round and marks a round due once a whole one has gathered.
void accrueLeagueRounds(const QDate& today);
// End of the third pass: tomorrow's pre-season start switches a league to the pre-season; otherwise tomorrow's
// regular-season start switches it to the regular season.
void switchLeagueSeasonPhases(const QDate& today);
// Season-change day: every active league that is not in the offseason yet starts it.
void startLeagueOffseasons();
// Season-change day, once the new season's conference and division names are set.
void clearLeagueLogoCaches();
// While today's games are played: a league whose own post-season tournament starts today, and every active
// league taking part in a club tournament (types 38, 78, 97) that starts today, starts its post-season.
void startLeaguePostseasons(const QDate& today);
// The same for one tournament starting today: its own league, or for a club tournament (types 38, 78, 97) every
// active league taking part.
void startLeaguePostseasonsOf(const CTournament& tournament);
