// The orders of a person's lists: season lines, transactions, beard styles and the players of a game.
#pragma once

class BeardStyle;
class CPlayer;
class GoalieSeasonLine;
class SkaterSeasonLine;
struct PlayerTransaction;

// Less-than predicates: true when a goes before b; strict weak orders. A null element goes after every record
// and ties with other null elements.

// The newest season first; within a season the later stint (the higher sequence number) first.
bool LessBySkaterLineSeasonDesc(const SkaterSeasonLine* a, const SkaterSeasonLine* b);
bool LessByGoalieLineSeasonDesc(const GoalieSeasonLine* a, const GoalieSeasonLine* b);
// Their mirror: the oldest season first; within a season the earlier stint (the lower sequence number) first.
bool LessBySkaterLineSeason(const SkaterSeasonLine* a, const SkaterSeasonLine* b);
bool LessByGoalieLineSeason(const GoalieSeasonLine* a, const GoalieSeasonLine* b);

// Newest first, the smaller kind code first on one day; and its exact mirror, oldest first with the greater
// kind code first. An invalid date counts as older than every valid one.
bool LessByTransactionDateDesc(const PlayerTransaction& a, const PlayerTransaction& b);
bool LessByTransactionDateAsc(const PlayerTransaction& a, const PlayerTransaction& b);

// The style name A to Z by UTF-16 code units.
bool LessByBeardName(const BeardStyle* a, const BeardStyle* b);

// More goals, or more goals and assists, in the running game first; a player without a line of the running game
// counts as none.
bool LessByGameGoals(const CPlayer* a, const CPlayer* b);
bool LessByGamePoints(const CPlayer* a, const CPlayer* b);
// The two orders of the players about a shot, the greater game value first: the screening value (who screens
// the goalie) and the strength value (the defender who ties him up).
bool LessByShotValue1(const CPlayer* a, const CPlayer* b);
bool LessByShotValue2(const CPlayer* a, const CPlayer* b);
