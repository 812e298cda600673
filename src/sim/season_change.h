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
// player to his potentials and the top league takes the best of each generation, so at the full potentials the
// generations grown up in the world outgrow the invented players they replace and the league's depth climbs season
// after season, sharing the stars' points out. The opening world's junior clubs keep the share they were matched to
// (the world-data tool).
constexpr double kJuniorProspectPotentialShare = 0.90;
// A goalie's potential keeps the larger share: the skaters' depth is what grew, and goalies cut with them left a
// club of a played league short of a dressed team.
constexpr double kJuniorGoaliePotentialShare = 0.95;
// The player's skill potentials cut to the first share (or the one given), his goalie potential to the goalie's.
void cutToJuniorProspectShare(CPlayer& player, double skaterShare = kJuniorProspectPotentialShare);
// Cut to the share above, no new youngster would reach the opening world's stars' skill potentials; before the cut,
// a new youngster's distance from the prospects' middle is widened by this factor (his split kept, never below the
// levels he plays at), so that the generations keep their mean and hold as many future stars as the world loses.
constexpr double kJuniorProspectPotentialMiddle = 1284.0;
constexpr double kJuniorProspectPotentialSpread = 1.35;
void spreadJuniorProspectPotentials(CPlayer& player);
// Even spread, hardly any skater of the yearly intake has the skill potentials of the opening world's great
// players, who fade with age: the world would not make them again. So a few of each intake are exceptional: the
// chance is the nation's share of people at the top talent level times this factor. An exceptional skater's skill
// potentials add up to a total drawn evenly in the range below (his split kept, never lowered), after the cut to the
// junior share. The range reaches past the opening world's best because the league those players grow into is deeper
// than the opening one, and a game measures a player against the league's level.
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
// The yearly intake's exceptional prospects. A draw per skater would make lumps that grow into the league's stars;
// instead each skater adds his chance to a running credit that starts at one draw for the intake, and he is
// exceptional each time the credit passes a whole one: the intake makes its expected count give or take one, and
// each skater still has his own chance of being the one.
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
// The prospects on their way count because a prospect takes years to become a star: counting the great players
// alone, a world short of them would keep making more until the first came of age, and overshoot. The stock is a
// count, not a share of the active players, which swing by thousands within a year. It is counted once a year at the
// change of season, before the players' next season, and never saved.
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
// The great skaters already in the world age at a pace their count answers, since the intake's answer above takes
// years to show: on every day of the decline (a month's end, a league's eve) the world's great skaters are counted,
// and every skater of ability 7.5 or more (kGreatSkaterAgeingFrom; those just below the great ones make the top of a
// lineup next) past his peak loses his skills and his body at (count / 56)^4 of the plain pace, held between a half
// and twice. A world rich in great players sees its ageing ones fade sooner; a world short of them keeps its veterans
// at the top a while longer. It makes no draw of its own and is never saved: it is counted afresh on each such day.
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
