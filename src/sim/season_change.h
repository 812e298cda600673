// The change of season's own steps besides the leagues' share: old mail, national rosters, owners, junior clubs,
// staff retiring by age and leaving owners, the free staff pool, and the seam that posts a season's score.
#pragma once

#include <QtCore/QDate>
#include <cstdint>

class CPersonal;
class CPlayer;
class Nation;
class CTeam;
struct DayContext;

// Where the human manager's season score goes; the online client installs one. Without one nothing is posted.
class SeasonScoreReporter
{
public:
    virtual ~SeasonScoreReporter() = default;
    virtual void postSeasonScore(const CPersonal& manager) = 0;
};
// The installed reporter (null: none); the caller keeps ownership.
void setSeasonScoreReporter(SeasonScoreReporter* reporter);
SeasonScoreReporter* seasonScoreReporter();

// Every human manager's mail of the old season is closed: every message dated before June of the current year
// (any earlier year included) loses its inbox link, and a trade offer it carries lapses. June's mail and later
// stays. Returns the number of inbox links closed.
int closeOldManagerMail(const QDate& today);
// Scores the human manager's season through the reporter, when one is installed.
void reportHumanSeasonScore();
// A historical game whose season is its history's last (2016) runs on its own from then on: the game mode
// becomes 1 and league 0 gets an entry draft of its own when it has none. Any other game is left alone. Returns
// whether the mode changed.
bool reachHistoricalPresent();
constexpr int32_t kHistoricalPresentSeason = 2016;
// Every national team's national roster is emptied.
void emptyNationalRosters();
// A fictional owner of the club, appended to the staff list, named after the club's nation when its city names
// one. Returns him.
CPersonal* createClubOwner(CTeam& club);
// Every active club without an owner gets one.
void giveClubsOwners(const DayContext& day);
// The generated junior clubs (generic leagues that are not senior leagues) are filled up to their roster size
// with generated juniors. Returns the number of juniors made.
int fillGeneratedJuniorClubs();
// The share of a draft prospect's potentials that a junior club's youngster keeps. Development carries a young
// player to his potentials (the top league's skaters made in the world stand at their skill potentials by 21,
// where the invented pros stand at 0.97 of theirs) and the top league takes the best of each generation: at the
// full potentials the generations grown up in the world outgrow the invented players they replace, and the top
// league's mean ability climbs season after season. Even at 0.95 its dressed skaters' mean climbed from 6.8 to 7.5
// in fifteen seasons (their 10th percentile from 5.4 to 6.3) while its best held: the third and fourth lines grew
// as good as the second, and the stars' points went to them. At 0.92 the late league still shared its points out
// too evenly: over seasons 16-20 of a twenty-season run its top scorer made 108 points a season, its 10th 84, and
// two skaters a season reached 100; at 0.90, with more exceptional prospects below, 114 and 125, 91 and 99, and 4
// and 9 (two seeds). The opening world's junior clubs keep the share they were matched to (the world-data tool).
constexpr double kJuniorProspectPotentialShare = 0.90;
// A goalie's potential keeps the larger share: the skaters' depth is what grew, and goalies cut with them left a
// club of a played league short of a dressed team.
constexpr double kJuniorGoaliePotentialShare = 0.95;
// The player's skill potentials cut to the first share (or the one given), his goalie potential to the goalie's.
void cutToJuniorProspectShare(CPlayer& player, double skaterShare = kJuniorProspectPotentialShare);
// A draft prospect's skill potentials (offence and defence) add up to 1004-1564, most often near the middle of
// 1284; cut to the share above, no new youngster's would pass 1407, while the stars the opening world starts with
// stand at 1500-1650. Before the cut, a new youngster's distance from that middle is widened by this factor (his
// split kept, never below the levels he plays at): the generations keep their mean and hold as many future stars
// as the world loses to age.
constexpr double kJuniorProspectPotentialMiddle = 1284.0;
constexpr double kJuniorProspectPotentialSpread = 1.35;
void spreadJuniorProspectPotentials(CPlayer& player);
// Even spread, hardly one skater in a thousand of the yearly intake has the skill potentials (offence and defence
// together, about 1500-1650) of the opening world's great players, while those, most of them past thirty, fade with age
// (56 skaters of ability 8.5 or more at the start, 11 five seasons on): the world would not make them again. So a few
// of each intake are exceptional: the chance is the nation's share of people at the top talent level times this factor
// (Canada, at 0.00195, about 1 in 64 of its juniors; a weak hockey nation next to none). At 5 the junior share of 0.90
// above (the opening world's juniors cut to it too) left the top league's dressed skaters' 90th percentile 0.33-0.36
// below the first season's by seasons 16-20, as the cut thins the band just under the great players; at 8 it ends 0.05
// below and 0.17 above it (two seeds). Ten made the world's great players outnumber the opening world's within fifteen
// seasons and go on growing. An exceptional skater's skill potentials add up to a total drawn evenly in the range below
// (his split kept, never lowered), after the cut to the junior share: development carries a young player to his
// potentials, so these are the totals he reaches. The range reaches past the opening world's best: the league those
// players grow into is deeper than the opening one (its dressed skaters' mean ability climbs from 6.8 to about 7.5
// while the top holds), and a game measures a player against the league's level and his linemates, so a great player of
// the opening world's totals scores a fifth less there. With the range's top at 1800 the top league's scoring leader
// of seasons 16-20 made 114 and 125 points on average (two seeds), at the low end of real leaders; at 1900 he makes
// 126, 130 and 119 (three seeds), with the early seasons' leaders unchanged within the seeds' spread and the dressed
// skaters' 90th percentile of seasons 16-20 0.16 and 0.22 above the first season's and 0.13 below it.
constexpr int kTopTalentLevel = 10;  // the last of the ten talent levels the world sources give a nation
constexpr double kExceptionalProspectsPerTopTalent = 8.0;
constexpr double kExceptionalProspectLowest = 1500.0;
constexpr double kExceptionalProspectHighest = 1900.0;
// A skater's chance of being exceptional: the factor above times his nation's top-talent share (none without one).
double exceptionalProspectChance(const Nation* home);
// The exceptional skater's new total, drawn in the range above; a skater already past the drawn total keeps his.
// Returns whether he has skill potentials at all.
bool raiseToExceptionalTotal(CPlayer& player);
// One draw for every skater: the exceptional one gets his new total. Returns whether he is exceptional.
bool raiseExceptionalJuniorProspect(CPlayer& player, const Nation* home);
// The yearly intake's exceptional prospects, drawn evenly. A draw per skater made from 2 to 25 a season over a
// twenty-season run (161 on one seed, 202 on another), lumps that grow into the league's stars, while the dressed
// skaters' 90th percentile of seasons 16-20 ended 0.28 below the first season's on the first seed and 0.36 above it
// on the second. Instead each skater adds his chance to a running credit that starts at one draw for the intake, and
// he is exceptional each time the credit passes a whole one: the intake makes its expected count give or take one,
// and each skater still has his own chance of being the one. Three seeds now make the same 6-17 a season (the
// intake's size and nations move it), and their 90th percentiles of seasons 16-20 end 0.26 above, 0.20 below and
// 0.11 above the first season's: what is left of the spread is the growth and the careers of the players made, not
// their count.
class ExceptionalProspectCredit
{
public:
    explicit ExceptionalProspectCredit(double start, double scale = 1.0) : m_credit(start), m_scale(scale) {}
    // The skater's chance, times the intake's scale, added; true when the credit passes a whole one, which he takes.
    bool take(double chance);
    double credit() const { return m_credit; }
    double scale() const { return m_scale; }

private:
    double m_credit;
    double m_scale;
};
// The yearly intake's exceptional prospects answer the world's present stock of stars: its great skaters (active,
// of ability 8.5 or more) and the exceptional prospects on their way (active skaters of 18 or younger whose skill
// potentials add up to 1500 or more). The intake scales every skater's chance by the opening world's stock against
// the present one, squared, within a half and twice: a world short of stars makes more, a world rich in them fewer.
// - A fixed rate left the top of the talent to chance: the exceptional prospects of twenty seasons were the same
//   186-189 on every seed, yet how many grew into great players was not, and the top league's dressed skaters' 90th
//   percentile of seasons 16-20 ended 0.26 above the first season's on one seed and 0.20 below it on another.
// - The prospects on their way count beside the great players because a prospect takes four to six years to become
//   one: counting the great players alone, a world short of them kept making more until the first of those came of
//   age, and overshot (that seed's 90th percentile of seasons 16-20 ended 0.54 above the first season's). Counting
//   them, the stock answers an intake in the year it is made: from the second change on it stayed within 62-81
//   against its 73 (two seeds, counted at the change), the scale within 0.81 and 1.39.
// - With it, seasons 16-20's 90th percentile ends 0.04 and 0.20 above the first season's, 0.11 below and 0.27 above
//   it on four seeds (0.26 above, 0.20 below, 0.11 and 0.16 above before): the count of great skaters still wanders
//   by about seven between seeds, as the prospects made grow and age at their own pace.
// - The stock is a count, not a share of the active players: these swing by thousands within a year (the national
//   teams' pools empty at the January draw and fill again at the change), while the stars stay at their clubs.
// It is counted once a year at the change of season, before the players' next season, and never saved.
constexpr double kGreatSkaterAbility = 8.5;
constexpr int kRisingProspectOldest = 18;
constexpr int kRisingProspectSkillPotential = 1500;
constexpr int kOpeningStarStock = 73;  // the shipped world's opening day: 56 great skaters and 17 such prospects
constexpr double kStarStockPower = 2.0;
constexpr double kExceptionalProspectScaleLowest = 0.5;
constexpr double kExceptionalProspectScaleHighest = 2.0;
// The world's stock of stars now: its great skaters and the exceptional prospects on their way.
int countStarStock();
// The intake's scale on its exceptional prospects' chances for the given stock (the highest without any).
double exceptionalProspectScale(int starStock);
// The great skaters already in the world age at a pace their count answers: on every day of the decline (a
// month's end, a league's eve) the world's great skaters are counted, and every skater of ability 7.5 or more
// (kGreatSkaterAgeingFrom) past his peak loses his skills and his body at (count / 56)^4 of the plain pace, held
// between a half and twice. A world rich in great players sees its ageing ones fade sooner and makes room for the
// next; a world short of them keeps its veterans at the top a while longer.
// - The intake's answer takes four to six years to show, and the count of great skaters of seasons 16-20 still
//   wandered by about seven between seeds with it alone: 49-56 on one, 59-67 on another, and the top league's
//   dressed skaters' 90th percentile of seasons 16-20 ended 0.04 and 0.20 above the first season's, 0.11 below
//   and 0.27 above it on four seeds. The ageing answers within the season.
// - Skaters from 7.5 age at the pace, not only the great ones: those just below them are the ones that make the
//   top of a club's lineup next. From 8.0 the count still ran up to 61 late on one seed and its 90th percentile
//   ended 0.12 above the first season's.
// - The fourth power: the square moved too little (the 90th percentile's difference stayed at +0.16 and +0.18 on
//   two seeds), as a skater past his peak loses only a few points a season at the plain pace.
// - With it, seasons 16-20's 90th percentile ends 0.03 below, 0.03 below, 0.03 above and 0.08 above the first
//   season's on the same four seeds, and their great skaters of seasons 16-20 number 51-59, 54-59, 52-55 and 56-59.
// It makes no draw of its own and is never saved: it is counted afresh on each such day, from the saved world.
constexpr int kOpeningGreatSkaters = 56;  // the shipped world's opening day
constexpr double kGreatSkaterAgeingPower = 4.0;
constexpr double kGreatSkaterAgeingPaceLowest = 0.5;
constexpr double kGreatSkaterAgeingPaceHighest = 2.0;
// The world's great skaters now: active skaters of ability 8.5 or more.
int countGreatSkaters();
// The pace of the great skaters' ageing for the given count of them (the lowest without any).
double greatSkaterAgeingPace(int greatSkaters);

// A junior club's youngster of the given age, invented as a draft class's prospect is, his potentials spread and
// cut as above, with his ratings and career curve; a skater is exceptional when he passes the intake's credit.
// Returns whether he is exceptional.
bool inventJuniorProspect(CPlayer& player, const Nation* home, int age, ExceptionalProspectCredit& exceptional);
// The junior clubs' yearly intake in a normal game whose world has no generic junior league (the shipped world,
// whose junior leagues are played): every active club of a junior league fills the places its roster size leaves
// open with new prospects of the league's youngest age, invented by nation and talent as a draft class's are,
// in removed players' places first. The count made.
// The exceptional prospects' chances are scaled by the given scale (the change of season's answer to the world's
// stock of great young skaters).
int fillJuniorClubsWithProspects(double exceptionalScale = 1.0);
// Every player's asking salaries per league are worked out afresh for the new season (none for a player of an
// organisation, removed or retired), after his own season update. Returns the number of players priced.
int renewPlayerLeagueValues(const DayContext& day);
// Staff of retiring age may retire (news, replacement in the pool and the hiring chains for the post); owners
// past their years leave their club to a new owner. Returns the number of staff who retired or left.
int retireAndReplaceStaff(const DayContext& day);
// The pool of free staff is topped up to 50 general managers, 50 head coaches, 75 assistant coaches and 75
// scouts. Returns the number of staff made.
int topUpFreeStaffPool();
// The posts the clubs hold open for the human manager (their offers to him, the job market's open posts) lapse at
// the change of season: from the next day each such club fills its general manager's post as any vacancy, by the
// computer's own chain, which passes over him. Returns the number of posts that lapsed.
int lapseStandingJobOffers();
// The computer's clubs of the played leagues fill every assistant coach's post still empty (the offence's, the
// defence's, the goalies' and the skills' coach) from the free staff, but in a historical game. Returns the number
// of posts filled.
int fillEmptyAssistantPosts();
