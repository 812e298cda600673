// What a loaded saved game gets after its files are read: the default pictures, repairs of what older saves
// left inconsistent, and (for a new game made from a quick start) full national-team pools.
#pragma once

class DATABASE;

// Every national team with a nation gets at least 10 goalies, 20 defencemen and 30 forwards of its age
// group among the active players; missing ones are generated (free player slots are reused first). Part of
// making a new game from a quick start, never of loading a saved one.
void topUpNationalTeamPools();
// The default skater, goalie and staff pictures anew, when the helper exists: each from the game's picture folder
// when it holds one, else the program's (so one game's own picture never stays for the next).
void loadDefaultPictures(const DATABASE& db);
// A human-controlled club whose general manager is a computer staff member lets him go (his job ends today)
// and gives the post to the first human staff member of the club.
void releaseComputerManagersOfHumanTeams();
// Human-controlled clubs without a tactic familiarity list get one from their head coach.
void initHumanTacticKnowledge();
// A scouting report of a club that no longer exists, or about another player than the one holding it, is
// dropped with a trace line; the remaining reports are numbered by their place again.
void dropOrphanScoutReports();
// A club's waiver claim on a player who no longer stands on its league's waiver list is freed: older saves kept
// such claims after the player had left waivers, each holding one of the club's ten claim slots for good.
void dropStaleWaiverClaims();
