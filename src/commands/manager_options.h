// The manager's own options as the commands write them: the stops of an auto-play run, who runs each task of his
// club and its farm clubs, his password and his news subscriptions. Each setter writes the manager's record (or a
// club) at once; each reader gives the setting as it stands. What the options page shows besides is its rules'
// (app/office/manager_options_view.h).
#pragma once

#include <QtCore/QString>
#include <cstdint>

class CPersonal;
class CTeam;

// The stop conditions, by the ids of their check boxes.
enum class AutoPlayStop { Injury = 11, DayToDayInjury = 12, InjuryListReturn = 13, PersonalMessage = 14, TradeProposal = 15 };
bool autoPlayStop(const CPersonal& manager, int id);
// False for an id that names no stop condition (nothing written).
bool setAutoPlayStop(CPersonal& manager, int id, bool on);

// The club tasks the manager can hand to his assistant.
enum class ClubTask { Scouting, Training, Lineups, RosterMoves, Transactions, Trades, Draft };
// True when the manager runs the task himself.
bool runsTaskHimself(const CPersonal& manager, ClubTask task);
// Hands the task to the assistant (himself false) or takes it back. Handing over the transactions closes the
// club's open contract offers, handing over the training sets the club's training at once; scouting is handed
// over when the options close (see handScoutingToAssistant).
void setRunsTaskHimself(CPersonal& manager, ClubTask task, bool himself);
// The assistant gives the idle scouts their jobs: for a manager with a club whose scouting is the computer's.
void handScoutingToAssistant(const CPersonal& manager);

// His farm clubs: whether he runs one himself, and the switch for that club's own block of settings (lineups,
// tactics, roster moves, transactions and training). A farm club without a block gets one. The follow-up acts on
// that club: its open offers are closed when the computer now signs for it, its training set when the computer
// trains it.
bool runsFarmClub(const CPersonal& manager, const CTeam& farm);
void setRunsFarmClub(CPersonal& manager, CTeam& farm, bool himself);

// Removes the first subscription of the kind with that id; false when there is none.
bool removeSubscription(CPersonal& manager, int kind, int32_t id);
// Sets the eight category flags of the subscription of the kind (0 league, 1 club, 2 tournament) to that id. A
// missing one is added when `add` holds, else nothing changes; false then. Never a second entry for one id.
bool writeSubscription(CPersonal& manager, int kind, int32_t id, const bool flags[8], bool add);

// The password step when the options close: unchecked clears it; checked with two equal, non-empty entries sets
// it (stored as a salted verifier); anything else leaves it as it is. True when it changed.
bool applyPasswordChoice(CPersonal& manager, bool usePassword, const QString& first, const QString& second);
