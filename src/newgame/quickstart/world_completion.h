// The completion of a world taken from a master database: playoff links, All-Star teams, schedules, drafts,
// staff and the league rules keyed on a league, each a step the quick-start builder runs in its order.
#pragma once

#include <QtCore/QDate>
#include <cstdint>

class CLeague;
class CPerson;
class CTeam;
class Region;
class ProgressSink;

namespace master {

// A player's development bias is 0 to 5; his master record marks one nobody set with 99 (or 0). The player record
// keeps it in its spare stored value (`CPlayer::StoredValueD`), which nothing else uses.
constexpr int32_t kDevelopmentBiasNotSet = 99;

// A player whose club or organisation is an inactive club loses both.
void unlinkPlayersOfInactiveClubs();

// Each rating level that the record of a league in use leaves at 0 is the first league's, the league's gap for
// that group below it (the skill groups' minimum is the first league's own).
void fillLeagueLevels();

// Every league in use dresses two defencemen for each of its defence pairs, seven for three pairs when its
// rules allow an active roster of 23 or more.
void dressLeagueDefencePairs();

// Every player in order: what his master record leaves out completed for the league he plays in; his position
// from his position ratings; except on the historical start his attributes built from his group targets and
// template (where they are given, else generated afresh), potentials below his ratings raised past them and
// his overall rating summed; his ability and potential ratings, his junior preference, and a development bias
// drawn for a player born in 1993 or earlier who has none (not on the historical start).
void settlePlayerRatings(bool historical, ProgressSink& progress);

// Every club of a playable league gets the players it owns as its franchise roster.
void buildFranchiseRosters();

// Each of the club's four tactics the computer's choice for its roster and head coach; where none of a kind rates,
// the first of that kind.
void chooseClubTactics(CTeam& team);

// Every active club of a playable league made ready for its first game day: roster within its limit, its tactics
// chosen, dressed, lined up, captains and trading block (not on the historical start), rights past the age limit
// released, its protected list cleared, a budget when it has none, its active roster updated.
void prepareClubsForFirstGame(bool historical, ProgressSink& progress);

// A player of two clubs of playable leagues who is in no franchise roster joins his organisation's when he
// plays for one of its affiliates, else the roster of the club he plays for.
void checkFranchiseRosters();

// A player rated both as goalie and as skater keeps the side he is better at.
void settleGoaliesAndSkaters();

// Each league's playoff tournament (named by its rules) is linked back to the league.
void linkPlayoffTournaments();

// Two All-Star teams for every playable league, appended in league order (team type 1, id = position).
void createAllStarTeams();

// The schedule of every playable league (from a schedule file when one fits, else generated) with the dated
// events of its season; none for the historical start.
void createLeagueSchedules(bool historical);

// Every draft's date moves to the season after `worldYear`, keeping month and day.
void moveDraftDates(int32_t worldYear);

// --- Clubs, regions, rules, leagues and drafts set up for the season of `worldYear`, then the players'
// contracts and origins, and (after the clubs' preparation) the scouting regions.

// Every active club takes its nation and region from its league, or (in a league of clubs from several nations)
// its nation from its home city's state.
void setClubNationsAndRegions();

// The league rules get their waiver exemption tables (with waivers) and entry-level contract lengths (with
// entry-level contracts), appended to what they hold; both deadlines move into the season of `worldYear`.
void completeLeagueRules(int32_t worldYear);

// Every league in use has its ability levels worked out; its rules' offer-sheet and free-agency dates are
// two weeks and one week before its off-season.
void settleLeagueLevelsAndRulesDates();

// A parent or affiliate slot naming an inactive club is emptied.
void clearInactiveParentClubs();

// The players of a feeder league's club go to its first parent club (seven) and its second (seven more), on
// a standard contract of 10000 a season with that club; only active clubs named in the first two parent slots
// take players, so a feeder club without one keeps its own. A player without a contract gets one from his new
// club and is not counted.
void moveFeederPlayersToParents();

// The region a person without club, nation or city is taken to be born in (none when the world lacks it).
const Region* freeAgentBirthRegion();

// A player's or staff member's birth nation and city: a city of his nation when he has a nation; his city's
// nation when he has a city; else, with a club, his club's league's nation (or one drawn from its region) and a
// city of it; else, without a club, a city of `freeAgentRegion` and its nation.
void settleBirthNationAndCity(CPerson& person, const Region* freeAgentRegion);

// Every player's organisation, the contract he needs, the league rights he has lost by age, his draft history
// rows of clubs that are gone, his birth nation and city, his reputation and the loan team of his contract.
void settlePlayerContractsAndOrigins(ProgressSink& progress);

// The state-based scouting regions the clubs' scouts work in, made from the master data's regions, with the
// order in which each looks at the others.
void addScoutingRegions();

// Every active club gets the staff it must have (general manager and owner; in a playable league a head
// coach, an assistant coach and two scouts), then 110 unemployed staff join the pool; every league enters
// the off-season.
void addMissingStaff();

// Contract years, salary, job history, origin and cleared regular-season points of every staff member;
// the clubs' head-coach and general-manager seats follow their staff.
void completeStaffContracts();

// The days of the league's contract year up to `today` (from its free-agency date a year back); 0 when that
// year has not begun, or without a league or date.
int32_t contractDaysSoFar(const CLeague* league, const QDate& today);

// Every staff member of an active club is paid his wage for the days of the contract year so far (not on the
// historical start).
void payStaffWagesSoFar(bool historical);

// A playable league whose rules hold player rights but which has neither draft gives them up.
void dropRightsWithoutDrafts();

// Each club of a playable league has its expiring contracts marked, its plan value set to 1 and, except on the
// historical start, its training assigned.
void prepareClubsForSeason(bool historical);

// Every playable league's ticket price becomes the average of its active clubs' prices; a league without
// active clubs keeps its own.
void setAverageTicketPrices();

// --- The season's settings, contracts, budgets and preparation, after the ticket prices

// Every head coach holds the standard player-evaluation philosophies (each once).
void giveCoachesPhilosophies();

// Every league's award list gets the sixteen season awards appended.
void giveLeaguesSeasonAwards();

// Except on the historical start, each player of an active organisation: his current contract signed a year
// earlier, the minor option where the league of that rule allows it, at least the minimum salary while he plays
// for an affiliate, and his salary paid for the days of the contract year so far.
void adjustPlayerContracts(bool historical);

// Rating levels of the leagues in use, sudden death in every rules record and the current team (the club of the
// staff member at the current-manager index).
void settleLeagueSettings();

// Each active club's player budget raised to at least half its league's average, then its staff budget set.
void raiseTeamBudgets();

// Rights held by each player's organisation where its league keeps rights, a free agent's current contracts
// ended today, team roles, and every draft record's pick completed with released rights for a drafting club
// that holds none.
void preparePlayersForSeason();

// Each active club's secondary roles, shown abbreviation, conference by division and (except on the historical
// start) monthly salary bookings of the contract year so far; readable text colours; tournament keys.
void prepareTeamsForSeason(bool historical);

// Playoff season lines without a tournament get their league's playoff tournament; a role template that does
// not fit a player's position gives way to one that does.
void fixPlayoffStatLines();

// Untouched staff ratings drawn, an empty back/next history, the playable leagues' post-season dates.
void settleStaffRatings();

// The last steps, after the scouting regions. The dated entries of every playable league's season (its
// All-Star game, season and pre-season start, deadlines, post-season rounds, free agency, drafts and offer
// sheets) and the first world tournament; entries the schedule routine already made are moved to their dates,
// not added twice. None on the historical start.
void addLeagueCalendars(bool historical);

// The jersey number pools, then every club's players numbered afresh, the oldest first.
void assignFreshJerseyNumbers();

// A scout without a scouting area scouts the state he was born in.
void giveScoutsTheirHomeState();

// The historical start drops every player's next contract; the others settle each player's rights league.
void settleRightsLeagues(bool historical);

// A major-junior prospect of 16 to 20 whose rights no club of the three major-junior leagues holds has them
// released in the league whose region holds his birth city (only when all three leagues are in the world);
// every prospect's junior preference is then chosen. Not on the historical start.
void releaseMajorJuniorRights(bool historical);

}  // namespace master
