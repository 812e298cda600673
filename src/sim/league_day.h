// The leagues' share of a simulated day: the passes the day advance runs over the league list, in its order.
#pragma once

class CLeague;
class CTeam;
class CTournament;
class QDate;

// Second pass (after the waiver countdown of the first): from October to April a non-playable league that has
// rounds left accrues its daily share of a round and marks a round due once a whole one has gathered.
void accrueLeagueRounds(const QDate& today);
// Season-change day, once the new season's conference and division names are set.
void clearLeagueLogoCaches();
// While today's games are played, for a tournament starting today: its own league, when it is the league's
// post-season tournament, or for a club tournament (types 38, 78, 97) every active league taking part, starts its
// post-season.
void startLeaguePostseasonsOf(const CTournament& tournament);

// First pass: every playable league whose rules enable waivers counts its waiver list down.
void countDownLeagueWaivers();
// The league loop's steps for one active league, in the loop's order. Injuries outside games, outside the
// offseason when injuries are on.
void rollLeagueInjuriesOutsideGames(CLeague& league);
// A league that is not played plays its due round (October to April) instead of the playable steps.
void playBackgroundRound(CLeague& league, const QDate& today);
// The dated steps of a playable league after its trades: the deadline's block clear, the 30 June game average,
// the All-Star rosters, the calendar's storyline days, the cap and farm-waiver letters, the farm players placed
// on waivers, the players of the month, the deadline letters (the human's league only), the central scouts'
// day and their three lists, and the split schedule.
void runPlayableLeagueDay(CLeague& league, const QDate& today, bool humanLeague);
// Tomorrow's pre-season start switches the league to the pre-season; otherwise tomorrow's regular-season start
// switches it to the regular season.
// On the pre-season's eve a playable league's computer-run clubs (and a human club whose manager is only its
// general manager) choose their tactics; on the regular season's eve the club cup gets its host, the clubs hear
// their players' number requests and set their goalie rotation, and the goalies' hot streaks cool by a step.
void switchLeagueSeasonPhase(CLeague& league, const QDate& today);
// Whether the computer chooses the club's tactics at the pre-season start, and that choice of all four.
bool computerChoosesTactics(const CTeam& team);
void chooseSeasonTactics(CTeam& team);
// On the day of a playable league's last scheduled game, outside its play-offs, the trading and transfer
// deadlines move a year on.
void shiftLeagueDeadlines(CLeague& league, const QDate& today);
// The league's own pre-season, regular-season, free-agent filing and offer-sheet events of today fall again on
// the same day next year (events for every league are left alone).
void repeatLeagueCalendar(CLeague& league, const QDate& today);
// Whether the players of the month are named today: the month's last day in the regular season or playoffs,
// unless the regular season starts this month on the 15th or later or ends this month before the 16th.
bool playersOfTheMonthDue(const CLeague& league, const QDate& today);
// November 1 (not in a historical game): the free agents are offered to the active non-playable leagues that
// are not college leagues, then those with an active roster size enforce it.
void offerFreeAgentsInNovember(const QDate& today);
// August 31: the playable leagues, top level first, complete their rosters.
void completeRostersOnAugust31(const QDate& today);
// Season-change day, after the year has been raised: the non-playable leagues' season-end moves (top level
// first), their roster limits (lowest level first), then the size cap of generic organisations.
void runSeasonEndLeagueMoves();

// Season-change day, first of the leagues' steps: every active league writes its season into the history and,
// unless it is there already, starts its offseason.
void closeLeagueSeasons();
// The league of the world's first leagues (an index of the league list) that folds at the end of the given
// season of a historical game, -1 when none does: the second league after 1925, the first after 1978.
int foldingLeagueOf(int seasonYear);
// Season-change day, after the leagues have closed their seasons: in a historical game the league that folds
// at the end of the season that ends now is dissolved.
void dissolveFoldingLeagues();
// Season-change day, after the leagues' tournaments are renewed and before the season-end moves: the world's
// year moves on to the new season.
void raiseWorldYear();
// Season-change day, after the players' next-season step: every active league changes its season.
void changeLeagueSeasons();
// Season-change day, after the tournaments' next editions: outside a historical game every active playable
// league renews its own tournaments; then every active playable league dates its post-season.
void renewLeagueTournaments();
