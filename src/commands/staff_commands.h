// The user's commands on staff members: a scout sent to watch a player, the manager's own options (the injury
// filters, do-not-disturb, the commissioner's mode, coaching the games, whether he may be dismissed, the auto-play
// stops, the club tasks and farm clubs he runs, his password and his news subscriptions) and his shortlists.
#pragma once

#include "commands/manager_options.h"
#include "commands/command_result.h"

#include <QtCore/QString>

class CPersonal;
class CPlayer;
class CTeam;

namespace commands {

// The refusals' codes of the scouts' commands: the club knows all about the player; no such scout.
constexpr int kHeavilyScouted = 1;
constexpr int kNoScout = 2;

// Sends the scout to watch the player (and his teammates after him), as the player menu does. Refused when the
// club's report on the player is already complete.
CommandResult sendScoutToPlayer(CPersonal* scout, const CPlayer& player, const CTeam* club);
// Puts the player first on the scout's list of players to see, as the profile does; a scout without a job gets
// the open assignment first. Refused as above.
// Both check the club's report before the scout.
CommandResult putFirstOnScoutsList(CPersonal* scout, const CPlayer& player, const CTeam* club);

CommandResult setInjuryFilter(CPersonal& manager, int filter);
CommandResult setDayToDayFilter(CPersonal& manager, int filter);
CommandResult setDoNotDisturb(CPersonal& manager, bool on);
CommandResult setCommissionerMode(CPersonal& manager, bool on);
CommandResult setCoachesGames(CPersonal& manager, bool on);
CommandResult setMayBeDismissed(CPersonal& manager, bool may);
// How the farm club uses its players: CTeam::kUseBestProspects to CTeam::kUseBestPlayers.
CommandResult setFarmPlayerUsage(CTeam& farm, int usage);
// One stop condition of an auto-play run (the ids of AutoPlayStop); refused for an id that names none.
CommandResult setAutoPlayStopOn(CPersonal& manager, int id, bool on);
// Hands the club task to the assistant (himself false) or takes it back, with what follows (see
// setRunsTaskHimself); the scouting is handed over when the options close.
CommandResult setRunsTask(CPersonal& manager, ClubTask task, bool himself);
CommandResult handScoutingOver(const CPersonal& manager);
// Gives the club's coaching staff post `slot` (one of its COACH_SLOT_COUNT) to the staff member; refused for no such
// post or person.
CommandResult assignCoachingPost(CTeam& club, int slot, int32_t staffId);
// The owner's first offer to the manager in the job talks: salary, years and the rounds of talks his mood allows;
// no deal agreed yet.
CommandResult openOwnerTalks(CPersonal& owner, int32_t salary, uint16_t years, uint16_t rounds);
// Whether he runs the farm club himself.
CommandResult setRunsFarm(CPersonal& manager, CTeam& farm, bool himself);
// The password step when the options close; done whether or not it changed.
CommandResult choosePassword(CPersonal& manager, bool usePassword, const QString& first, const QString& second);
// A news subscription's category flags written (`add`: a missing one is added), or the subscription removed;
// refused when there is none to write or remove.
CommandResult writeNewsSubscription(CPersonal& manager, int kind, int32_t id, const bool flags[8], bool add);
CommandResult removeNewsSubscription(CPersonal& manager, int kind, int32_t id);

// The manager's shortlists, by their index in his lists. A new list's name is kept as typed (two lists may share
// one); the name field takes no more than kShortlistNameMaxLength characters.
constexpr int kShortlistNameMaxLength = 40;
// Not empty, not only blanks, at most kShortlistNameMaxLength characters.
bool isShortlistNameAcceptable(const QString& name);
// A new empty list, last; refused for a name it may not take.
CommandResult createShortlist(CPersonal& manager, const QString& name);
// The list's players go, its name stays; or the list goes and the later ones move up by one. Refused for an index
// outside his lists.
CommandResult clearShortlist(CPersonal& manager, int index);
CommandResult deleteShortlist(CPersonal& manager, int index);
// The player put on the list, or taken off it. Refused for an index outside his lists, a player who has retired
// (adding), one who stands on it already (adding) or does not (taking off).
CommandResult addToShortlist(CPersonal& manager, int index, const CPlayer& player);
CommandResult removeFromShortlist(CPersonal& manager, int index, const CPlayer& player);
// Takes him off every list; refused when he stands on none.
CommandResult removeFromShortlists(CPersonal& manager, const CPlayer& player);

}  // namespace commands
