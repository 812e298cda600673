// The world-data tool: builds the opening world from the readable sources with the program's own routines and
// writes it as the quick start "OpeningDay.quick".
#pragma once

#include "newgame/world_sources.h"

class Arena;
class CLeague;
class CPlayer;
class CTeam;
class CTournament;
class LeagueRules;
class WorldState;
class RandomGenerator;

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <cstdint>

namespace world_data {

struct Options
{
    QString sourceFolder;       // "data/world-src"
    QString defaultDataFolder;  // "data/default_data" (its "database" holds the files the program reads)
    QString outputFolder;       // the quick-start folder to write, ".../quickstart_games/OpeningDay.quick"
    uint32_t seed = 20170701;
    bool pictures = true;  // draw the world's logos, uniforms, trophies and awards into "graphics"
    // The program's "database" folder, to write the two master databases into ("master", "master_2014");
    // empty: none are written.
    QString masterFolder;
    // The historical database "Historical.quick" instead of the opening world; the small variant keeps only the
    // clubs marked for it (a few of each league, those of the dispersals among them), for tests.
    bool historical = false;
    bool smallVariant = false;
};

// The world's date: before the pre-season of its first season.
inline QDate openingDate()
{
    return QDate(2017, 7, 1);
}

// Builds the whole world in the program's lists, in a fixed order, from a generator seeded with the options'
// seed, and writes it through the quick-start writer into a folder beside the output that takes the output's
// name only when everything was written. A source row that breaks a rule stops the build: the problem names
// its file, line and rule, and no output folder is left behind. The lists are emptied again either way.
bool buildOpeningDay(const Options& options, SourceProblem& problem);

// The tables read one by one into the program's lists (each appends; false with the problem set). Exposed for
// the tests; buildOpeningDay calls them in its pinned order.
bool readPlayerTemplates(const QString& folder, SourceProblem& problem);
bool readPlayerRoles(const QString& folder, SourceProblem& problem);
bool readTactics(const QString& folder, SourceProblem& problem);
bool readTacticTemplates(const QString& folder, SourceProblem& problem);
bool readInjuryTypes(const QString& folder, SourceProblem& problem);
// Leagues with their rules (rules record i for league i); `kinds` receives each league's set-up kind.
bool readLeagues(const QString& folder, QList<uint16_t>& kinds, SourceProblem& problem);
// The rules of every league read by readLeagues, from "league_rules.csv" (row i for league i): players dressed,
// roster sizes, the lowest salary and the salary levels, the cap and floor, the points, the overtime and shoot-out
// and the playoffs' overtime; the limits the new-game rules page sets alike follow from them.
bool readLeagueRules(const QString& folder, const QList<uint16_t>& kinds, SourceProblem& problem);
bool readArenas(const QString& folder, SourceProblem& problem);
// The clubs of "teams.csv" (after the leagues, arenas and geography), each placed by the club set-up.
bool readClubs(const QString& folder, const QList<uint16_t>& kinds, SourceProblem& problem);
// The playoffs and cups of "tournaments.csv" (after the clubs); a league's playoffs are named in its rules.
bool readTournaments(const QString& folder, SourceProblem& problem);
// The entry drafts of "drafts.csv" (after the clubs), each named in its league.
bool readDrafts(const QString& folder, SourceProblem& problem);
// The central scouts of "central_scouts.csv" (after the people): one row per scout, his league (one with an entry
// draft) and the region he covers; each joins his league's central scouting bureau, employed by no club.
bool readCentralScouts(const QString& folder, SourceProblem& problem);

// The people of the world (after the clubs, tournaments and drafts), in a pinned order: every active club's
// staff with its general manager and head coach, the players of every club but the farm clubs (a top-league
// club's roster holds its farm club's players, who are sent down by the roster check), the top league's clubs
// evened at the top of their rosters (evenTopLeagueClubs) and their stars in their prime (primeTopLeagueStars),
// the entry drafts'
// prospects from the first third of each draft league's clubs, past draft picks of the top league's players,
// payrolls fitted to the means, the roster check, coaching slots, draft picks, team roles and the two
// All-Star teams.
void fillClubs();

// Raises each top-league club's budget to a tenth above the salaries it owes over the coming season, where the
// budget drawn with its market and fans falls short; returns the budgets (player, staff) it replaced.
QHash<CTeam*, QPair<int32_t, int32_t>> coverSeasonSalaries();
// The strength a club's skaters carry onto the ice: its twelve best forwards weighed by the share of the
// even-strength time of the line each would skate on (.36, .32, .21, .11), its six best defencemen by their pair's
// (.40, .33, .27); abilities as they stand, goalies left out.
double lineupStrength(const QList<CPlayer*>& roster);
// The widest gap evenTopLeagueClubs leaves between the top league's strongest and weakest club.
constexpr double kLineupStrengthBand = 1.0;
// A junior club's players come to the talent of the yearly intake that follows them. Invented on the ladder of
// quality every club's roster is made on, the junior clubs would hold a third of the world's skaters of skill
// potential 1380 or more (331 of 988, the top league 276) and carry them into the top league as they grow up;
// the intake's prospects keep a share of the potentials a draft prospect is invented with, and so do they, their
// group levels with them. They keep 0.92, the share the intake kept when they were matched to it: they grow up into
// the league of the first seasons, still the opening world's invented players, whose depth the lower share of the
// later intake answers. (At the intake's 0.90 the opening world's payrolls also came out otherwise, and one club
// opened its new game over the cap.) The ladder tops out below the great players' totals (a junior club's best
// skater comes to about 1450 after the cut), so the intake's exceptional prospects are drawn for them too, at the
// intake's rate by each junior's nation: without them the five birth years between the opening world's stars and
// the intake's first exceptional prospects held no future star at all (17 of the opening world's juniors are
// exceptional now, aged 16 to 18). Their draws come from `prospects`, a generator of their own seeded with
// kOpeningProspectsSeed; a club of a senior league is left alone.
constexpr double kOpeningJuniorPotentialShare = 0.92;
constexpr uint32_t kOpeningProspectsSeed = 20170701u;
void matchJuniorsToIntake(CTeam& club, RandomGenerator& prospects);
// The top league's clubs (those of league 0 among `clubs`) trade their leading skaters, a position's four best
// forwards or three best defencemen for another club's of the same position, each taking his contract, rights and
// roster place, until their lineup strengths lie within kLineupStrengthBand (or no trade draws them closer). Made
// for the opening world's rosters as invented, before payrolls and roster checks.
void evenTopLeagueClubs(const QList<CTeam*>& clubs);
// The opening world's players are invented at any age from 18 to 40, each at the level his age gives him, so the
// top league would open with most of its stars past 30 and lose much of its top end to ageing within three
// seasons. Each top-league club's kPrimedStars best skaters of kStarAgeFrom or more change birth dates with the
// club's lesser skaters of the same kind (forward or defenceman) aged kPrimeAgeFrom to kPrimeAgeTo, the nearest to
// the middle of that span first; the club keeps the ages it was invented with, its stars open in their prime, and
// both players' career curves are drawn again for their new ages. Nobody stands behind the opening world's stars:
// the senior players' ages put 8 % of them under 24 (in season 1, 6 % of the top league's dressed skaters), and
// the junior clubs' players are 16 to 18 and, but for the few exceptional ones, of lesser totals. With the stars of
// 29 or more moved to 23-28, the great skaters (8.5 or more) opened at 26.8 years on average, at the turn from
// growth to decline (a year's ability change in season 1: +0.03 at 24-27, -0.14 at 28-31), and the top end went with
// them: 56 great skaters in season 1, 24 in season 5, the dressed skaters' 90th percentile from 8.30 to 7.94 and
// the 10th scorer's points of seasons 1-5 at 91.7 (six seeds), until the yearly intake's own stars came of age.
// Moved from 27 on to 21-26 they open at 25.4 and hold the top end through the years before those stars arrive:
// the 90th percentile stays at 8.27-8.43 through season 5 and the 10th scorer of seasons 1-5 makes 95.6 points.
constexpr int kPrimedStars = 6;
constexpr int kStarAgeFrom = 27;
constexpr int kPrimeAgeFrom = 21;
constexpr int kPrimeAgeTo = 26;
void primeTopLeagueStars(const QList<CTeam*>& clubs);
// One national team for each hockey nation and each nation a new game names; category 0 (the top
// championship) to 5 by the nations' depth of talent.
void createNationalTeams();
// The championship category of the national team ranked `rank` (0 the best): sixteen in the top one, then
// twelve in each division, the rest in the last (5).
int nationalTeamCategory(int rank);

// The history's records for the master database: its leagues with their own and their seasons' rules, the
// playoffs, the clubs with a season record per season, the arenas and the players with their season lines, built
// by readHistoricalWorld beside the opening world (whose lists are set aside meanwhile and put back). Owns them.
struct HistoricalPart
{
    HistoricalPart() = default;
    ~HistoricalPart();
    HistoricalPart(const HistoricalPart&) = delete;
    HistoricalPart& operator=(const HistoricalPart&) = delete;

    QList<CLeague*> leagues;
    QList<LeagueRules*> rules;
    QList<CTournament*> tournaments;
    QList<CTeam*> teams;
    QList<Arena*> arenas;
    QList<CPlayer*> players;
};
bool buildHistoricalPart(const Options& options, WorldState& state, HistoricalPart& history, SourceProblem& problem);

// Writes the built world as the two master databases below `folder`: "master" with every league, club and person,
// and after them the history's records (each table's records follow the opening world's, their references moved
// by its counts; the history's clubs come before the national teams), and "master_2014" with the leagues of the
// set-up kinds top and farm (`kinds`: each league's) and theirs. The second changes the references of the records
// it keeps (the build ends after it).
bool writeMasterDatabases(const QString& folder, const QList<uint16_t>& kinds, HistoricalPart& history,
                          SourceProblem& problem);

// The historical database from "historical/" of the sources (after the geography, names and base tables): the
// four leagues with their season tables and historical names, a rules record per league season, the playoff and
// final templates, the clubs with a season record per season and their colours by season, the drafts of each
// year and the players of every season with their season lines, career years and the Hall of Fame. The state's
// date steps through the seasons while the players are made.
bool readHistoricalWorld(const Options& options, WorldState& state, SourceProblem& problem);

// The pictures of every name a club of the history plays under (logos and uniforms in the colours it then wore),
// with the leagues', trophies' and awards' pictures, under the graphics folder. After the database is written:
// the clubs are left in the names they were drawn in last.
bool writeHistoricalGraphics(const QString& graphicsFolder, QString* error);

// Our historical challenges ("historical/challenges.csv", each club playing every season of its challenge) as
// the file "hist_challenges.dat" at the target path; after readHistoricalWorld of the whole history.
bool writeHistoricalChallenges(const QString& sourceFolder, const QString& target, SourceProblem& problem);

// Empties every world list the build fills.
void clearWorldLists();

}  // namespace world_data
