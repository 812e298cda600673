// The orders with which the world ranks players: by their own values, by the sort keys a routine fills, by a statistic.
#pragma once

class CPerson;
class CPlayer;

// Less-than predicates over player pointers: true when a goes before b. Each is a strict weak order, handed to
// unstable or stable sorts alike; players equal on every key keep no defined order.
//
// Shared rules:
// - Texts compare by their UTF-16 code units, case-sensitive, without locale (capitals before small letters);
//   "last name" means CPerson::GetLastName (the empty text when he has none).
// - A missing player (null entry) goes after every player, and two missing players tie; this holds in the orders
//   whose missing player has a fixed key too (9999 in ascending, 0 in descending orders): a player whose key
//   lies beyond the fixed key still goes before the missing one, so that the missing one is always last.
//   LessByScoutReport is the exception: it counts a missing player as level 0 with true ability 0.0.
// - A double that is not a number (NaN) goes after every number in either direction, and ties with another NaN.

// ---- By a player's own values; ties by last name A to Z ----

// Perceived ability and potential as the player's own values (asked with no club and no league).
bool LessByPerceivedAbilityAsc(const CPlayer* a, const CPlayer* b);
bool LessByPerceivedAbilityDesc(const CPlayer* a, const CPlayer* b);
bool LessByPerceivedPotentialAsc(const CPlayer* a, const CPlayer* b);
bool LessByPerceivedPotentialDesc(const CPlayer* a, const CPlayer* b);
// The overall ability rating (Overall) and the overall potential rating (PotentialOverall).
bool LessByOverallRatingDesc(const CPlayer* a, const CPlayer* b);
bool LessByOverallRatingAsc(const CPlayer* a, const CPlayer* b);
bool LessByPotentialRatingAsc(const CPlayer* a, const CPlayer* b);
bool LessByPotentialRatingDesc(const CPlayer* a, const CPlayer* b);
// The greater physical or mental rating first (without projection).
bool LessByPhysicalRating(const CPlayer* a, const CPlayer* b);
bool LessByMentalRating(const CPlayer* a, const CPlayer* b);
// The younger first.
bool LessByAge(const CPlayer* a, const CPlayer* b);
// The smaller position code first: unset (-1), G, LD, RD, LW, C, RW.
bool LessByPosition(const CPlayer* a, const CPlayer* b);
// Players and staff alike: the last name alone, the full name ("first last") alone.
bool LessByLastName(const CPerson* a, const CPerson* b);
bool LessByFullName(const CPerson* a, const CPerson* b);
// The smaller level of the report the human manager's club wrote on the player first (0 without a report, a
// club or a manager), then the greater true ability; no name tie-break.
bool LessByScoutReport(const CPlayer* a, const CPlayer* b);

// ---- By the scratch keys the calling routine fills ----
// The player's two sort keys are pickKey and pickTieKey, his two sort values sortValue and secondSortValue.

// The greater first key, then the greater second key; and the mirror, the smaller first. No name tie-break.
bool LessBySortKeysDesc(const CPlayer* a, const CPlayer* b);
bool LessBySortKeysAsc(const CPlayer* a, const CPlayer* b);
// The greater first key, then the greater first sort value.
bool LessBySortKeyAndValue(const CPlayer* a, const CPlayer* b);
// The first sort value, the greater or the smaller first, then the last name; the second sort value, the greater
// first, then the last name.
bool LessBySortValueDesc(const CPlayer* a, const CPlayer* b);
bool LessBySortValueAsc(const CPlayer* a, const CPlayer* b);
bool LessBySecondSortValue(const CPlayer* a, const CPlayer* b);
// The greater second key (the votes), then the full name in reverse text order (Z before A).
bool LessByHallOfFameVotes(const CPlayer* a, const CPlayer* b);

// ---- By a season statistic of the totals the caller summed; the greater first unless told, ties by last name ----

bool LessBySkaterFaceoffs(const CPlayer* a, const CPlayer* b);
bool LessBySkaterFaceoffsWon(const CPlayer* a, const CPlayer* b);
bool LessBySkaterShotsBlocked(const CPlayer* a, const CPlayer* b);
bool LessBySkaterPlusMinus(const CPlayer* a, const CPlayer* b);
bool LessBySkaterPenaltyMinutes(const CPlayer* a, const CPlayer* b);
bool LessBySkaterHits(const CPlayer* a, const CPlayer* b);
bool LessBySkaterFightsWon(const CPlayer* a, const CPlayer* b);
bool LessBySkaterGoals(const CPlayer* a, const CPlayer* b);
bool LessBySkaterAssists(const CPlayer* a, const CPlayer* b);
bool LessBySkaterGamesPlayed(const CPlayer* a, const CPlayer* b);
// Points, then more goals, then fewer games played, then the last name.
bool LessBySkaterPoints(const CPlayer* a, const CPlayer* b);
// Power-play and short-handed points: goals and assists of the kind added as a 16-bit sum.
bool LessBySkaterPowerPlayPoints(const CPlayer* a, const CPlayer* b);
bool LessBySkaterShortHandedPoints(const CPlayer* a, const CPlayer* b);
bool LessBySkaterShots(const CPlayer* a, const CPlayer* b);
// Average time on ice per game.
bool LessBySkaterTimeOnIce(const CPlayer* a, const CPlayer* b);
bool LessBySkaterPowerPlayGoals(const CPlayer* a, const CPlayer* b);
bool LessBySkaterShortHandedGoals(const CPlayer* a, const CPlayer* b);
bool LessBySkaterWinningGoals(const CPlayer* a, const CPlayer* b);
bool LessByGoalieWins(const CPlayer* a, const CPlayer* b);
bool LessByGoalieLosses(const CPlayer* a, const CPlayer* b);
bool LessByGoalieTiesOvertimeLosses(const CPlayer* a, const CPlayer* b);
// Time on ice in seconds.
bool LessByGoalieTimeOnIce(const CPlayer* a, const CPlayer* b);
// The most goals against first.
bool LessByGoalieGoalsAgainst(const CPlayer* a, const CPlayer* b);
bool LessByGoalieSaves(const CPlayer* a, const CPlayer* b);
bool LessByGoalieShutouts(const CPlayer* a, const CPlayer* b);
bool LessByGoalieGoals(const CPlayer* a, const CPlayer* b);
bool LessByGoalieAssists(const CPlayer* a, const CPlayer* b);
bool LessByGoaliePenaltyMinutes(const CPlayer* a, const CPlayer* b);
bool LessByGoalieGamesPlayed(const CPlayer* a, const CPlayer* b);
bool LessByGoaliePoints(const CPlayer* a, const CPlayer* b);
// The smallest goals-against average first.
bool LessByGoalieGoalsAgainstAverage(const CPlayer* a, const CPlayer* b);
bool LessByGoalieSavePercentage(const CPlayer* a, const CPlayer* b);

// ---- The statistic orders by code ----

using PlayerOrder = bool (*)(const CPlayer*, const CPlayer*);

// The order of a statistic code: 501 to 614 as listed with the orders above (501 faceoffs ... 614 save
// percentage). Null for any other code.
PlayerOrder StatCodeOrder(int code);

// The routines that rank their lists by a statistic code, each with its own set of codes.
enum class LeadersRoutine {
    // A league's career leaders and a club's career leaderboard: every code, 800 to 809 too.
    CareerLeaders,
    // A tournament's all-time leaders: as the career leaders, but 613 and 614 stay unsorted.
    TournamentAllTimeLeaders,
    // A league's or a tournament's season leaders: every code but 520.
    SeasonLeaders,
    // A club's season leaderboard: 502, 510 to 512, 518 to 521, 528, 529, 601, 602, 607, 611, 613 and 614.
    TeamSeasonLeaderboard,
};

// The order the routine sorts with for the code; null when it leaves the list in the order it was filled.
// Codes 800 to 809 (a statistic the caller stores in the sort keys) sort with LessBySortKeysDesc.
PlayerOrder LeadersOrder(LeadersRoutine routine, int code);
