// The picks of a running draft that the day advance and the draft screen share: which club makes a slot's pick,
// the computer's picks from the current slot on, the per-club limit of an expansion draft and the one end of a draft.
#pragma once

#include <QtCore/QList>
#include <cstdint>
#include <functional>

class CLeague;
class CPlayer;
class CTeam;
class Draft;

// Who makes an entry draft's pick: the holder of the slot club's pick when he is active and plays in the slot
// club's league, else the slot club (Active); or the holder as the pick table names him (Raw). Expansion and
// initial drafts always pick by the order's club.
enum class DraftOwnerRule : uint8_t { Active, Raw };

// The order entry that serves (round, pick): an order of one round serves every round.
int draftOrderSlot(const Draft& draft, int round, int pick);
// round × picks per round + pick.
int draftCurrentSlot(const Draft& draft);
// The draft is the league's second entry draft (its picks come from the second pick table).
bool isSecondDraftOf(const Draft& draft, const CLeague& league);
// An expansion or initial draft, where the order's club picks.
bool draftPicksByOrder(const Draft& draft);
// The club that makes the pick of (round, pick) by the rule; null when the slot is past the order or names no club.
CTeam* draftSlotClub(const Draft& draft, const CLeague& league, int round, int pick, DraftOwnerRule rule);
// The club that makes the current pick by the rule; null when the slot is past the order or names no club (such a
// slot passes).
CTeam* draftPickingClub(const Draft& draft, const CLeague& league, DraftOwnerRule rule);
// Every round used, or the current slot past the order.
bool draftIsOver(const Draft& draft);

// The per-club limit of an expansion draft: the losses are counted again from the players' draft histories of
// this draft in the year, and a club at the limit keeps its remaining players out of the pool.
void countExpansionLosses(Draft& draft, int year);
void closeClubAtLimit(Draft& draft, const CTeam& club);
// A computer or human expansion pick took a player from `loser`.
void noteExpansionLoss(Draft& draft, CTeam* loser);
// The club that lost the player to this draft's pick just made: the club his last draft-history row names, when
// that row is this draft's (his club, or the holder of his rights when only they were taken); null otherwise.
CTeam* expansionLoserOf(const CPlayer& player, const Draft& draft);

// The first player of the club's draft list still in the pool; null when none is.
CPlayer* firstListedInPool(const CTeam& club, const Draft& draft);
// The club takes the first listed player still in the pool (DraftFromList), counting an expansion loss; false,
// changing nothing, when no listed player is left.
bool takeFirstListed(Draft& draft, CTeam& club);

// One computer pick for the current slot (the club by the rule, nothing when none): with `listFirst` the club's
// draft list first. Counts an expansion loss. Does not advance. True when a club was found.
bool makeComputerPick(Draft& draft, const CLeague& league, DraftOwnerRule rule, bool listFirst);

struct DraftRunOptions
{
    DraftOwnerRule rule = DraftOwnerRule::Active;
    bool toEndOfRound = false;      // else to the end of the draft
    bool listFirst = false;         // each club's draft list before the computer's choice
    int32_t passTeamId = -1;        // this club's picks pass without a player
    bool nextPickAllTeams = true;   // the flag handed to Draft::NextPick
    // Asked before each pick; true stops the run there.
    std::function<bool()> stopBefore;
    // After each pick (toEndOfRound: the pick's index in the round) or each round (its counter).
    std::function<void(int)> progress;
};
// The computer's picks from the current slot on. A slot of no club passes. Returns the picks made; the draft
// advances one slot per pick or pass. Does not end the draft.
int runComputerPicks(Draft& draft, const CLeague& league, const DraftRunOptions& options);

// The end of a draft, the same for every road and once: the manager's letter (when his club plays in one of the
// draft's leagues), the entry draft's calendar events a year on for each of its leagues, the open trade offers that
// name picks of its tables lapsed, Draft::Finish, and after an expansion draft the clubs' roster checks. False, changing nothing, for a finished draft.
bool concludeDraft(Draft& draft, CLeague& league);
