// The manager's own options: the stops of an auto-play run, who runs each task of his club and its farm clubs,
// his profile switches and his news subscriptions. Each setter writes the manager's record (or a club) at once.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>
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
// Whether the setting may be changed: training and lineups not by a general manager without the coach's job;
// lineups, roster moves, transactions, trades and draft not in a historical challenge.
bool taskSettingOpen(const CPersonal& manager, ClubTask task, bool historicalChallenge);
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

// One news subscription row of the options page.
struct SubscriptionRow
{
    int kind = 0;  // 0 league, 1 club, 2 tournament
    int32_t id = -1;
    QString name;
};
// Leagues, then clubs, then tournaments, each in list order; entries naming nothing are left out (and kept).
QVector<SubscriptionRow> subscriptionRows(const CPersonal& manager);
// Removes the first subscription of the kind with that id; false when there is none.
bool removeSubscription(CPersonal& manager, int kind, int32_t id);

// Sets the eight category flags of the subscription of the kind (0 league, 1 club, 2 tournament) to that id. A
// missing one is added when `add` holds, else nothing changes; false then. Never a second entry for one id.
bool writeSubscription(CPersonal& manager, int kind, int32_t id, const bool flags[8], bool add);
// The league, club or tournament lists of the add-subscription dialog: playable leagues by name, a league's
// active clubs by name, the national-team tournaments once each (their season key) by name.
struct SubscriptionChoice
{
    int32_t id = -1;
    QString name;
};
QVector<SubscriptionChoice> subscribableLeagues();
QVector<SubscriptionChoice> subscribableClubs(int32_t leagueId);
QVector<SubscriptionChoice> subscribableTournaments();

// The profile's texts.
struct ManagerProfile
{
    QString firstName;
    QString lastName;
    QString nickName;
    QString birth;  // "<date> (Age n)"
    QString nationality;
    QString team;  // "Unemployed" without a club
};
ManagerProfile managerProfile(const CPersonal& manager);

// The password step when the options close: unchecked clears it; checked with two equal, non-empty entries sets
// it (stored as a salted verifier); anything else leaves it as it is. True when it changed.
bool applyPasswordChoice(CPersonal& manager, bool usePassword, const QString& first, const QString& second);
