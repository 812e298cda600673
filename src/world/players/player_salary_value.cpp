// What a player is worth in money: his salary value in a league, his asking salary, the per-league asking list
// of free agents and his trade rating.
#include "world/players/player.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "world/continent.h"
#include "world/game_settings.h"
#include "world/leagues/top_league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player_contract_support.h"
#include "world/players/player_template.h"
#include "world/stat_lines.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a player's ability, character, contract status and season lines into money, and into a
// rating for trades. The salary value starts from the ability placed on a league's four salary
// levels, is bent by the negotiating club, and is then corrected by a scan of past seasons before
// floors and ceilings close it. The asking salary builds on that value with contract-type rules
// and the pay of an earlier or current contract. A yearly renewal stores one asking figure per
// league for players without an organisation. The trade rating is separate: it shares only the
// salary levels and the rounding helper.
constexpr uint16_t kRegularSeasonLine = 1;

// Drops the fraction toward zero, so 1999.9 becomes 1999. The salary steps cut after each factor,
// which means that reordering factors can shift the result by a few units.
int32_t cut(double value)
{
    return int32_t(std::trunc(value));
}

int gamesPerTeamOf(const CLeague* league)
{
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    // Without rules the season counts as 9999 games, so tests for a share of a season practically
    // never pass and games scaled by its length add next to nothing.
    return rules ? rules->GetGamesPerTeam() : 9999;
}

// The base value of an ability on the scale of the four salary levels.
int32_t baseValue(double e, const CLeague& scale)
{
    // Levels are numbered 1 to 4 from lowest to highest. With good 3,000,000 and star 5,000,000,
    // upper is 4,000,000, so an ability of 9.0 gives 3,500,000 and one of 10.0 gives 4,500,000.
    const double poor = contracts::salaryLevel(scale, 1);
    const double average = contracts::salaryLevel(scale, 2);
    const double good = contracts::salaryLevel(scale, 3);
    const double star = contracts::salaryLevel(scale, 4);
    const double upper = cut((good + star) / 2.0);
    const double middle = cut((average + good) / 2.0);
    // Above 10.5 the value keeps growing in proportion instead of stopping at the star level: an
    // ability of 11.55 is worth 1.1 times star.
    if (e > 10.5)
        return cut(star * e / 10.5);
    if (e > 9.5)
        return cut(upper + (star - upper) * (e - 9.5));
    if (e > 8.5)
        return cut(good + (upper - good) * (e - 8.5));
    if (e > 7.0)
        return cut(middle + (good - middle) * (e - 7.0));
    if (e > 6.0)
        return cut(poor + (average - poor) * (e - 6.0));
    return cut(poor);
}

// What his recent seasons say, gathered from the newest line to the oldest.
struct SeasonScan
{
    // A multiplier for standout recent seasons; 1.0 changes nothing.
    double jump = 1.0;
    // Plain games of the last two years, while the weighted sum reaches back three years and is
    // scaled to an 82-game season.
    int total = 0;
    double weighted = 0.0;
    double lastAverage = 0.0;
    int games = 0;
    double averageSum = 0.0;
    int averageCount = 0;
    bool solid = false;
    // Starts below any real level, so the first league that passes the strength test is taken at
    // once.
    double strongLevel = -1.0;
    int32_t strongFloor = 0;
    int strongGames = 0;
    int lines = 0;
    int ownGames = 0;
    double bestRecent = 0.0;
    bool many = false;
};

int skaterPoints(const SkaterSeasonLine& line)
{
    return line.goals + line.assists;
}

// Goalie lines need this overload because the scan is one template and both branches must compile;
// the goalie flag keeps the call from being reached for them.
int skaterPoints(const GoalieSeasonLine&)
{
    return 0;
}

// Runs over the lines once and fills the scan for one target league. The year is the calendar year
// of today, and the goalie flag must match the kind of line passed in.
template <class Line>
void scanSeasons(const QList<Line*>& lines, const CLeague& league, bool goalie, bool scoringSkater, int year,
                 SeasonScan& scan)
{
    const int leagueGames = gamesPerTeamOf(&league);
    for (int i = lines.size() - 1; i >= 0; --i) {
        const Line* line = lines.at(i);
        if (!line)
            continue;
        const CLeague* played = CLeague::get(line->leagueId);
        const bool regular = line->gameKind == kRegularSeasonLine;
        const bool leagueLine = line->competitionId == -1;
        const int gp = line->gamesPlayed;
        // Only leagues at least as strong as the target league count as evidence here. For a
        // league of level 0.9, seasons at 0.9 or 1.0 count and one at 0.7 does not.
        if (regular && played && league.m_dLevel <= played->m_dLevel && leagueLine) {
            const int g = gamesPerTeamOf(played);
            if (line->year == year - 1 || line->year == year - 2) {
                if (goalie) {
                    // The guards let the multiplier rise but never fall, so the better of the two
                    // years stands whichever is read first. In an 82-game league a goalie needs 70
                    // games for 1.3, and a scoring skater needs 91 points for 1.35.
                    if (gp > 0.85 * g)
                        scan.jump = 1.3;
                    else if (gp >= 0.65 * g && scan.jump < 1.2)
                        scan.jump = 1.2;
                    else if (gp >= 0.15 * g && scan.jump < 1.1)
                        scan.jump = 1.1;
                } else if (scoringSkater) {
                    const int points = skaterPoints(*line);
                    if (points > 1.1 * g)
                        scan.jump = 1.35;
                    else if (points >= 0.9 * g && scan.jump < 1.2)
                        scan.jump = 1.25;
                    else if (points >= 0.5 * g && scan.jump < 1.1)
                        scan.jump = 1.15;
                }
                scan.total += gp;
                // Makes leagues of different length comparable: 34 games in a 68-game season count
                // as 41.
                scan.weighted += 82.0 / g * gp;
            } else if (line->year == year - 3) {
                scan.weighted += 82.0 / g * gp;
            }
            if (line->year == year - 1 && gp > 0)
                scan.lastAverage = line->gameRating / gp;
            scan.games += gp;
            // The line holds a rating summed over its games, so it is divided by them; lines
            // without games are left out to avoid dividing by zero.
            if (gp > 0 && line->gameRating > 0.0) {
                scan.averageSum += line->gameRating / gp;
                ++scan.averageCount;
            }
            if (gp >= g / 2 && line->gameRating >= 65.0)
                scan.solid = true;
        }
        // Kept apart from the tests above: any league of level 0.8 or more counts, even one weaker
        // than the target. The strongest league supplies the salary floor, and on equal level the
        // one with the higher lowest salary wins.
        if (regular && played && played->m_dLevel >= 0.8) {
            const int32_t floor = contracts::salaryLevel(*played, 1);
            if (played->m_dLevel > scan.strongLevel || (played->m_dLevel == scan.strongLevel && floor > scan.strongFloor)) {
                scan.strongLevel = played->m_dLevel;
                scan.strongFloor = floor;
            }
            scan.strongGames += gp;
        }
        if (regular && leagueLine)
            ++scan.lines;
        if (played == &league && leagueLine) {
            scan.ownGames = gp;
            // More than half a season is required, which also keeps the divisor above zero.
            if ((line->year == year || line->year == year - 1) && gp > leagueGames / 2)
                scan.bestRecent = std::max(scan.bestRecent, line->gameRating / gp);
        }
    }
}

// The seasons of the last year in the team's records: wins (regulation, overtime and twice the shoot-out wins)
// over all, read from its last record of that year.
double winShareLastYear(const CTeam& team, int lastYear)
{
    double wins = 0.0;
    double games = 0.0;
    for (const TeamSeasonRecord* record : team.seasonRecords) {
        if (!record || record->seasonYear != lastYear)
            continue;
        wins += record->regulationWins + record->overtimeWins + 2.0 * record->shootoutWins;
        games = record->regulationWins + record->regulationLosses + record->ties + record->overtimeWins +
                record->overtimeLosses + record->shootoutWins + record->shootoutLosses;
    }
    // A negative result means no games on record for that year; the caller then leaves the salary
    // alone.
    return games != 0.0 ? wins / games : -1.0;
}

}  // namespace

// Works on one running amount through ordered steps: ability on a scale, character and club,
// season history, then floors and ceilings. Later steps override earlier ones, so moving one
// changes who wins. The club may be null, and a league without rules gives 0.
int32_t CPlayer::CalculateSalaryValue(const CLeague* league, const CTeam* team, bool asSeenByTeam, bool ownScaleOnly,
                                      bool entryTerms) const
{
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!rules) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("CalculateSalaryValue - League -> NULL "));
        return 0;
    }
    const CLeague* scale = league;
    // Doubles as a marker: -1 means the amount is on the league's own scale, 0 means it was priced
    // on the top league's scale, and a positive number is a real floor set further down.
    int32_t floor = -1;
    double e = 0.0;
    if (asSeenByTeam) {
        e = GetPerceivedAbility(team, league);
    } else if (Ability <= 6.4 || ownScaleOnly) {
        e = GetPerceivedAbility(nullptr, league);
    } else {
        // Better players are priced by their true ability on the top league's scale, so a weaker
        // league has to compete with what he could earn there.
        e = Ability;
        if (const CLeague* top = findTopLeague())
            scale = top;
        if (scale != league)
            floor = 0;
    }
    const int age = GetAge();
    const int physicalPeak = g_GameSettings ? g_GameSettings->physical_peak_age : 23;
    // Young players are paid partly for their promise. At 19, with ability 6 and potential 8, the
    // gain is 6 * 0.075 * 2 = 0.9.
    if (age <= physicalPeak)
        e += (25 - age) * 0.075 * (PotentialRating - Ability);
    // A Greed of 10 is neutral; 20 asks for 10 percent more.
    int32_t m = cut(baseValue(e, *scale) * (0.9 + Greed / 100.0));

    const QDate today = contracts::today();
    if (floor == 0) {
        const int month = today.month();
        // The discount from the top league's price depends on the season: from April to September
        // anyone gets it, from October to December it takes 7.0 or more, and from January to March
        // 8.0 or more. Otherwise the undiscounted amount goes on and no floor is set.
        if ((month < 10 || e >= 7.0) && (month > 3 || e >= 8.0)) {
            m = e < 7.0 ? cut(m / 2.5) : (e < 8.0 ? cut(m * 0.5) : cut(m / 1.5));
            floor = m;
        }
    }

    // Personal feelings and bargaining count only when the player names his price to a club, not
    // when the club makes its own estimate.
    if (team && !asSeenByTeam) {
        if (team->GetId() == teamId)
            m = cut(m * (1.1 - Loyalty / 100.0));
        if (team->GetId() == GetFavouriteTeam())
            m = cut(m * 0.95);
        else if (team->GetId() == GetDislikedTeam())
            m = cut(m * 1.3);
        const double share = winShareLastYear(*team, today.year() - 1);
        // Winning clubs get him cheaper, the more so the more ambitious he is: a share of 0.6 with
        // Ambition 20 takes off 6 percent.
        if (share >= 0.0)
            m = cut(m * (1.0 - share * Ambition / 200.0));
        if (const CPersonal* manager = CPersonal::get(team->GetGeneralManager()))
            m = cut(m * (1.1 - manager->negotiating / 100.0));
        if (const Nation* teamNation = team->GetNation()) {
            const int32_t nationIndex = g_NationList.indexOf(const_cast<Nation*>(teamNation));
            if (nationIndex == nation || nationIndex == secondNation) {
                m = cut(m * 0.9);
            } else if (league->m_dLevel < 1.0) {
                // Below the top level, a club on a continent that is neither of his nations' pays
                // 20 percent more.
                const QString continent = contracts::continentNameOfNation(nationIndex);
                if (continent != contracts::continentNameOfNation(this->nation) &&
                    continent != contracts::continentNameOfNation(secondNation))
                    m = cut(m * 1.2);
            }
        }
    }

    SeasonScan scan;
    const bool goalie = Position == POSITION_GOALIE;
    // Without a template no season is scanned, so the scan keeps its defaults and the corrections
    // based on history further down do not apply.
    if (const PlayerTemplate* tmpl = PlayerTemplate::get(TemplateIndex)) {
        const bool scoringSkater = tmpl->number == 0 || tmpl->number == 2;
        if (goalie)
            scanSeasons(GoalieSeasonLines, *league, true, false, today.year(), scan);
        else
            scanSeasons(SkaterSeasonLines, *league, false, scoringSkater, today.year(), scan);
        scan.many = scan.lines > 2 || (goalie && GoalieSeasonLines.size() > 2);
        m = cut(m * scan.jump);
        const double star = contracts::salaryLevel(*league, 4);
        // Measured on the signing league's own star level, even when the price came from the top
        // league's scale.
        if (m > 1.15 * star)
            m = cut(1.15 * star);
    }
    const double average = scan.averageCount > 0 ? scan.averageSum / scan.averageCount : 0.0;

    const int leagueGames = rules->GetGamesPerTeam();
    const double level2 = contracts::salaryLevel(*league, 2);
    const double level3 = contracts::salaryLevel(*league, 3);
    if (entryTerms) {
        if (m > contracts::salaryLevel(*scale, 2))
            m = cut(m * 0.9);
    } else if (scan.many) {
        // Established players skip the reduction for thin experience. For others 172 weighted
        // games of a skater give a factor of 0.8, and the factor never falls below one half.
        const bool established = age >= physicalPeak && (!rules->RestrictedFas || UnrestrictedAtEnd) &&
                                 scan.weighted >= 2.0 * leagueGames;
        if (!established)
            m = cut(m * std::clamp(scan.weighted / (goalie ? 125.0 : 215.0), 0.5, 1.0));
        // Zero means no cap. The first matching case decides, from too few games overall, through
        // too few in the last two years, to weak average ratings; a cap can only lower the amount.
        double cap = 0.0;
        if (scan.games < 0.9 * leagueGames)
            cap = 0.4 * (contracts::salaryLevel(*league, 1) + level2);
        else if (scan.total < leagueGames)
            cap = level2;
        else if (average > 0.0) {
            if (average < 58.0 && scan.lastAverage > 0.0 && scan.lastAverage < 68.0)
                cap = 0.5 * (level2 + level3);
            else if (average < 63.0 && scan.lastAverage > 0.0 && scan.lastAverage < 73.0)
                cap = 0.6 * (level2 + level3);
        }
        if (cap > 0.0 && cap < m)
            m = cut(cap);
        // Comes after the cap so that a strong recent season in this very league can lift the
        // amount again: with a second level of 1,000,000 and a best average of 82, 900,000 becomes
        // 1,200,000.
        if (scan.ownGames > leagueGames / 2) {
            if (scan.bestRecent >= 85.0 && m < 1.4 * level2)
                m = cut(1.4 * level2);
            else if (scan.bestRecent >= 80.0 && m < 1.2 * level2)
                m = cut(1.2 * level2);
            else if (scan.bestRecent >= 75.0 && m < level2)
                m = cut(1.2 * level2);
            else if (scan.bestRecent >= 70.0 && m < 0.8 * level2)
                m = cut(1.2 * level2);
        }
    }

    const double seen = GetPerceivedAbility(team, league);
    // Ambitious top players want extra from a club with fewer than three season records: 20
    // percent, or 40 percent from the age of 30.
    if (contracts::gameMode() == 0 && team && league->m_dLevel == 1.0 && seen >= 8.0 && Ambition >= 10 &&
        team->seasonRecords.size() < 3)
        m = cut(m * (age >= 30 ? 1.4 : 1.2));
    // A player of 23 or older with 100 games in strong leagues does not go below the lowest salary
    // level of the strongest one.
    if (age >= 23 && scan.strongGames >= 100 && m < scan.strongFloor)
        m = scan.strongFloor;
    if (seen < 9.5) {
        // Scales the ceiling with ability as the club sees it: with a star level of 5,000,000, a
        // seen ability of 7.6 allows at most 4,000,000.
        m = std::min(m, cut(contracts::salaryLevel(*league, 4) * seen / 9.5));
        const int firstYear = g_WorldState ? g_WorldState->start_year : 0;
        if (contracts::seasonYear() > firstYear && !scan.solid && m > level3)
            m = int32_t(level3);
    }
    // Restores the discounted top-league price if the history steps pushed the amount below it.
    // The entry-level and young-player ceilings that follow can still go lower.
    if (floor >= 1 && m < floor)
        m = floor;
    if (entryTerms && age <= 22 && rules->SalaryCap > 0)
        m = std::min(m, cut(rules->SalaryCap * 0.012671232876712329));
    // Applied after the salary-cap share, so the league minimum wins over it.
    m = std::max(m, rules->MinimumSalary);
    if (league->m_iLeagueType == LEAGUE_SENIOR && league->m_dLevel < 0.9 && age <= 21 && m > level2)
        return int32_t(level2);
    return m;
}

// Takes the larger of two figures: one from the salary value and the type of his next contract,
// the other from his earlier pay. The second may draw random numbers, so repeated calls can differ
// and each such call advances the shared generator.
int32_t CPlayer::GetAskingSalary(const CLeague* league, const CTeam* team, bool ownScaleOnly, bool entryTerms) const
{
    if (!league)
        return 0;
    int32_t value = CalculateSalaryValue(league, team, false, ownScaleOnly, entryTerms);
    const uint16_t type = GetContractNextTyp(league->GetId());
    const int32_t level1 = contracts::salaryLevel(*league, 1);
    int32_t asked = 0;
    if (type == CONTRACT_TYPE_STANDARD) {
        // A restricted player does not ask for less than the qualifying offer he could expect.
        if (FranchiseId >= 0 && !UnrestrictedAtEnd) {
            const int32_t qualifying = GetQualifyingOffer(league);
            if (qualifying > value)
                value = qualifying;
        }
        asked = roundMoney(std::max(value, level1), true);
    } else if (type == CONTRACT_TYPE_ENTRY_LEVEL) {
        const LeagueRules* rules = contracts::rulesOfLeague(league);
        if (rules && rules->EntryLevelMax > 0)
            value = std::min(value, rules->EntryLevelMax);
        asked = roundMoney(std::max(value, level1), true);
    }

    const int age = GetAge();
    int32_t veteran = 0;
    if (FranchiseId < 0) {
        // A free agent over 30 starts from three quarters of his last contract: after an average
        // of 2,000,000 he asks for at least about 1,500,000.
        if (const Contract* last = GetLastEndedContract(); last && age > 30)
            veteran = cut(last->GetAverageSalary(false) * 0.75);
    } else if (team && team->GetId() == FranchiseId) {
        if (const Contract* current = GetContract(false, false)) {
            const double average = current->GetAverageSalary(false);
            // At 32 and 33 neither branch applies, so the current contract sets no lower bound.
            // From 34 on the fixed share falls with age, from 0.7 to 0.65 and, from 37, to 0.4,
            // before the draw is added.
            if (age < 32) {
                veteran = cut(average * (1.05 + g_Random.randScaled(0.05)));
            } else if (age >= 34) {
                const double r = g_Random.randScaled(0.3);
                const double base = age == 34 ? 0.7 : (age <= 36 ? 0.65 : 0.4);
                veteran = cut(average * (base + r));
            }
        }
    }
    return asked < veteran ? roundMoney(veteran, true) : asked;
}

void CPlayer::AddAskingSalaryForLeague(int32_t leagueId)
{
    const CLeague* league = CLeague::get(leagueId);
    if (!league || !league->m_bPlayable) {
        // The zero keeps the list aligned: a league's position in the list is its id, so skipping
        // an entry would shift those after it.
        AskingSalaries.append(0);
        return;
    }
    int32_t asked = GetAskingSalary(league, nullptr, false, false);
    if (const Contract* last = GetLastEndedContract())
        asked = std::max(asked, cut(last->GetAverageSalary(false) * 0.5));
    AskingSalaries.append(asked);
}

// Ends junior status once he is 21 and plays for a club in a senior league; without such a club he
// keeps it.
void CPlayer::UpdateForNewSeason()
{
    if (JuniorStatus == JUNIOR_STATUS_NONE || GetAge() < 21)
        return;
    const CTeam* club = CTeam::get(teamId);
    const CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
    if (league && league->m_iLeagueType == LEAGUE_SENIOR)
        JuniorStatus = JUNIOR_STATUS_NONE;
}

// Rebuilds the list from empty, in order of league id. It stays empty for free slots, retired
// players and those with an organisation, so check its size before indexing.
void CPlayer::RenewLeagueValues()
{
    AskingSalaries.clear();
    if (IsSlotFree() || retired)
        return;
    // Must stay ahead of the organisation test, or players under an organisation would never lose
    // their junior status here.
    UpdateForNewSeason();
    if (contracts::organisationOf(*this))
        return;
    for (int league = 0; league < g_LeagueList.size(); ++league)
        AddAskingSalaryForLeague(league);
}

// Starts from the ability the second club sees and adds or subtracts for contract, age, injury and
// promise, using the salary levels and rules of the first club's league. Without those rules it
// gives 0.
double CPlayer::GetTradeRating(const CTeam* a, const CTeam* b) const
{
    const CLeague* league = contracts::leagueOfTeam(a);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!rules) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("GetTradeRating - League -> NULL "));
        return 0.0;
    }
    const double ability = GetPerceivedAbility(b, nullptr);
    const double potential = GetPerceivedPotential(b, nullptr);
    double v = ability;
    const Contract* contract = GetContract(false, false);
    if (contract) {
        int32_t salary = contract->GetAverageSalary(false);
        // Goalies are judged as if paid 30 percent more, so the same salary can demand a higher
        // ability.
        if (Position == POSITION_GOALIE)
            salary = cut(salary * 1.3);
        const double l1 = contracts::salaryLevel(*league, 1);
        const double l2 = contracts::salaryLevel(*league, 2);
        const double l3 = contracts::salaryLevel(*league, 3);
        const double l4 = contracts::salaryLevel(*league, 4);
        // Translates the salary into the ability expected for it, from 4 to 9, to compare with the
        // ability seen.
        const double k = salary >= l4 ? 9 : salary >= (l3 + l4) / 2 ? 8 : salary >= l3 ? 7 : salary >= l2 ? 6
                                                                                        : salary >= l1 ? 5 : 4;
        const int years = contract->GetYearsLeft();
        if (ability > k)
            v = ability + std::min(1.0, years * 0.05 * (ability - k));
        else if (ability < k)
            v = ability - (years / 12.0 + 1.25 * ability / k);
    }
    const int ageByYear = contracts::seasonYear() - birthDate.year();
    if (ageByYear == rules->GetMaximumAge())
        v -= rules->OveragePlayers == 0 ? 0.75 : 1.0;
    else if (ageByYear == rules->GetMaximumAge() - 1)
        v -= 1.0;
    if (contract && contract->GetYearsLeft() == 1 && UnrestrictedAtEnd)
        v -= 0.25;
    if (InjuryId >= 0) {
        if (InjuryDaysLeft > 84)
            v -= 0.75;
        else if (InjuryDaysLeft > 28)
            v -= 0.25;
    }
    const CTeam* organisation = contracts::organisationOf(*this);
    if (const CPersonal* manager = organisation ? CPersonal::get(organisation->GetGeneralManager()) : nullptr)
        v += manager->negotiating / 50;
    const int age = GetAge();
    if (a != organisation)
        v -= age >= 20 ? 0.2 : 0.1;
    // Promise counts less with age and not at all after 25: a gap of 2 adds 1.8 at 20 but 1.2 at
    // 25.
    if (potential > ability) {
        if (age <= 20)
            v += (potential - ability) * 0.9;
        else if (age <= 23)
            v += (potential - ability) * 0.8;
        else if (age <= 25)
            v += (potential - ability) * 0.6;
    }
    // Comes last so that it scales the whole rating, including the additions and deductions: at 34
    // he keeps 90 percent.
    if (age > 29)
        v = v * (100 - 2 * (age - 29)) / 100.0;
    return v;
}
