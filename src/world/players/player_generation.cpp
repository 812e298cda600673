// CPlayer generation of whole fictional players and draft prospects, completion of missing data, and the
// shared finishing steps (injury proneness, reputation, scouting error, junior status, national team).
#include "foundation/trace_log.h"
#include "database/name_draw.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/world_lookups.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cmath>

namespace {

// Stands for "no nation" in the nation fields: a regional national team carries it as its
// nationId, and a league whose m_nNationIndex is this value or above gives its players no nation.
// isValidNation turns it down as long as the nation list stays shorter than this number.
constexpr uint16_t kNoNation = 9999;

// All draws made directly in this code go through the one shared generator, so adding, removing or
// reordering a call shifts each result after it for the same generator state. The formulas below
// treat the result as a fraction between 0 and 1.
double r()
{
    return g_Random.rand();
}

// Cuts towards zero, not down: 4.7 gives 4 and -4.7 gives -4. In draws that straddle zero, such as
// the scouting error, 0 therefore covers twice the width of its neighbours.
int32_t trunc32(double value)
{
    return int32_t(std::trunc(value));
}

bool isValidNation(int32_t index)
{
    // The range test must come before at(), and the last test is needed because a slot inside the
    // range may hold a null pointer.
    return index >= 0 && index < g_NationList.size() && g_NationList.at(index);
}

bool isValidCity(int32_t index)
{
    return index >= 0 && index < g_CityList.size() && g_CityList.at(index);
}

const LeagueRules* rulesOf(const CLeague* league)
{
    return league ? g_RulesList.value(league->m_nRulesIndex, nullptr) : nullptr;
}

QString templateName(const CPlayer& player)
{
    const PlayerTemplate* tmpl =
        player.TemplateIndex >= 0 ? g_PlayerTemplateList.value(player.TemplateIndex, nullptr) : nullptr;
    // Without a template the name is empty, so it contains neither "Off" nor "Def" and
    // CompletePlayerData uses the balanced split.
    return tmpl ? tmpl->name : QString();
}

// Birth date for an age: month first, then the day, each from one draw.
void setBirthDateFromAge(CPerson& person, int age)
{
    // Works on calendar years alone. If the drawn birthday is still to come this year, the player
    // is one year younger than asked, which is why some callers move the year back afterwards.
    const int year = worldCurrentDate().year() - age;
    const int month = std::min(12, trunc32(1.0 + 12.0 * r()));
    // Taken from the drawn year and month, so February offers 29 days in a leap year and 28
    // otherwise.
    const int days = QDate(year, month, 1).daysInMonth();
    const int day = std::min(days, trunc32(1.0 + r() * days));
    person.birthDate = QDate(year, month, day);
}

// One year earlier; a 29 February becomes the 28th rather than an invalid date.
void moveBirthYearEarlier(CPerson& person)
{
    person.birthDate = person.birthDate.addYears(-1);
}

// Running totals in ascending order; the gap between two neighbours is the share of one height.
// The first entry belongs to 65 and the thirteenth to 77. A draw of 0.4 first falls below 0.514,
// the seventh entry, and gives 71, which has a share of 0.514 - 0.313, about 20 percent.
constexpr double kAdultHeightBounds[] = {0.001, 0.008, 0.034, 0.079, 0.164, 0.313, 0.514,
                                         0.694, 0.834, 0.924, 0.974, 0.995, 0.999};

uint16_t drawAdultHeight()
{
    const double f = r();
    uint16_t height = 65;
    for (double bound : kAdultHeightBounds) {
        if (f < bound)
            return height;
        ++height;
    }
    return height;  // 78
}

// Same scheme as the adult table, but with seventeen entries that start at 60. A draw of 0.5 gives
// 68 here and 71 in the adult table. Adding or removing an entry moves the tallest height, since
// it comes from the count.
constexpr double kJuniorHeightBounds[] = {0.001, 0.01,  0.024, 0.074, 0.112, 0.168, 0.28,  0.418, 0.536,
                                          0.668, 0.786, 0.878, 0.924, 0.966, 0.984, 0.992, 0.998};

uint16_t drawJuniorHeight()
{
    const double f = r();
    uint16_t height = 60;
    for (double bound : kJuniorHeightBounds) {
        if (f < bound)
            return height;
        ++height;
    }
    return height;  // 77
}

const CLeague* leagueOfTeam(const CTeam* team)
{
    return team && team->leagueId >= 0 ? g_LeagueList.value(team->leagueId, nullptr) : nullptr;
}

// The age a club-bound generator gives: the prospect age less one when fixed, else drawn in the rules' range.
int clubPlayerAge(const LeagueRules& rules, bool fixed)
{
    // A maximum of 99 counts as no limit and is replaced by 35 for the draw.
    int top = rules.MaximumAge == 99 ? 35 : rules.MaximumAge;
    // A league that allows overage players keeps its last year out of the normal draw.
    if (rules.OveragePlayers > 0)
        --top;
    // A minimum of 0 means none is set; the range then starts at 20, or just below the top where
    // that is lower.
    const int low = rules.MinimumAge == 0 ? std::min(top - 1, 20) : rules.MinimumAge;
    // The minimum is applied last and wins if the limits clash. With a prospect age of 18 and
    // limits of 16 to 20, the result is 17. The lowered top above plays no part here.
    if (fixed)
        return std::max(std::min(int(rules.ProspectsAge) - 1, rules.MaximumAge), rules.MinimumAge);
    // The top is an open end: 16 to 20 yields 16, 17, 18 or 19 for a draw below 1.
    return trunc32(low + (top - low) * r());
}

// The junior contract a club-bound generator gives: the current contract with the club, paid by the league's
// kind.
void giveJuniorContract(CPlayer& player, int32_t teamId, const CLeague* league)
{
    player.AddContract();
    // The contract just added is fetched again to be filled in; if none comes back, the player is
    // left without these terms.
    Contract* contract = player.GetContract(false, false);
    if (!contract)
        return;
    contract->Type = CONTRACT_TYPE_JUNIOR;
    contract->TeamId = teamId;
    // A missing league is paid like any league that is not major junior, at 1000.
    contract->SetSalary(0, 0, league && league->m_iLeagueType == LEAGUE_MAJOR_JUNIOR ? 3000 : 1000);
}

uint16_t roundedWeight(uint16_t height, double factor)
{
    // Rounds halves up, so 71 at 2.5 is 177.5 and becomes 178. The weights in CompletePlayerData
    // and GenerateTryoutPlayer are cut instead.
    return uint16_t(std::floor(height * factor + 0.5));
}

// Draws the person's names from the open world's geography (GenerateWorldPersonName).
void drawName(CPerson& person)
{
    GenerateWorldPersonName(&person);
}

// The name-table entry of a typed name (the newest of that kind of name), added when it is missing.
NameEntry* typedName(const QString& text, bool first)
{
    // Runs from the end so that the latest entry wins among duplicates. Nicknames are passed over,
    // and a first name never matches a last name with the same text.
    for (int i = g_NameTable.size() - 1; i >= 0; --i) {
        NameEntry* entry = g_NameTable.at(i);
        if (entry && entry->isFirstName == first && !entry->isNickName && entry->name == text)
            return entry;
    }
    return first ? AddFirstName(text) : AddLastName(text);
}

// The national team of a nation: its own, else a regional team whose region holds it; -1 when none.
int32_t nationalTeamIndexOf(int32_t nationIndex)
{
    // The whole list is searched for the nation's own team first, so a regional team that stands
    // earlier in the list cannot take its place.
    for (int i = 0; i < g_NationalTeamList.size(); ++i) {
        const CTeam* team = g_NationalTeamList.at(i);
        if (team && team->nationId == nationIndex)
            return i;
    }
    for (int i = 0; i < g_NationalTeamList.size(); ++i) {
        const CTeam* team = g_NationalTeamList.at(i);
        // A regional team is one with no nation but a represented region. The team abbreviated EUR
        // is left out, so a nation found only in its region gets -1.
        if (!team || team->nationId != kNoNation || team->representedRegionId < 0 ||
            team->abbreviation == QLatin1String("EUR"))
            continue;
        for (const Region* region : g_RegionList) {
            if (region && region->id == team->representedRegionId && region->ContainsNationIndex(nationIndex))
                return i;
        }
    }
    return -1;
}

// A level lowered by a young senior player's lack of years: max(0, trunc((20 + 11r)·(21 - yd))), at least 1.
int youthPenalty(int yd)
{
    // With yd at 18 the loss is between 60 and 93; from 21 on it is 0. Each call draws again, so
    // offence and defence lose different amounts. The floor of 1 is kept by the callers, after
    // they subtract.
    return std::max(0, trunc32((20.0 + 11.0 * r()) * (21 - yd)));
}

uint16_t atLeastOne(double value)
{
    // Limits the value before the cast, because a negative or too large double has no valid
    // uint16_t form.
    return value < 1.0 ? 1 : uint16_t(std::min(65535.0, std::trunc(value)));
}

// Completion table of a skater's empty secondary rows (rows LD, RD, LW, C, RW) by best position.
constexpr uint16_t kCompletionRows[6][5] = {
    {0, 0, 0, 0, 0}, {0, 14, 8, 5, 5}, {14, 0, 5, 5, 8}, {8, 5, 0, 10, 12}, {8, 8, 10, 0, 10}, {5, 8, 12, 10, 0}};

// Used by CompletePlayerData when no height is set. It starts at 68 and reaches 76 past the last
// bound; a draw of 0.5 falls below 0.64, the fifth entry, and gives 72.
constexpr double kCompletionHeightBounds[] = {0.03, 0.1, 0.24, 0.43, 0.64, 0.82, 0.92, 0.98};

}  // namespace

// ---- Shared finishing steps. ----

void CPlayer::DrawInjuryProneness()
{
    // Four draws of 1 to 8 are sorted and the middle two added, which drops the extremes and
    // favours middling results between 2 and 16. Draws of 7, 2, 8 and 3 sort to 2, 3, 7, 8 and
    // give 10.
    int draws[4];
    for (int& d : draws)
        d = trunc32(1.0 + 8.0 * r());
    std::sort(std::begin(draws), std::end(draws));
    InjuryProneness = uint16_t(draws[1] + draws[2]);
    for (uint16_t* region : {&ProneLeg, &ProneTorso, &ProneArm, &ProneHead}) {
        const int c = trunc32(1.0 + 100.0 * r());
        // An even chance decides whether a body region lies above or below the general value.
        // Because of the cut, a general value of 10 gives 10 to 13 on the upper side and mostly 6
        // to 9 on the lower. The floor of 0 matters for small values, which would otherwise go
        // negative and wrap in the cast.
        const int value = c <= 50 ? trunc32(InjuryProneness + 4.0 * r())
                                  : std::max(0, trunc32(InjuryProneness - 4.0 * r()));
        *region = uint16_t(value);
    }
    for (uint16_t* region : {&ProneLeg, &ProneTorso, &ProneArm, &ProneHead})
        *region = std::min<uint16_t>(*region, 20);
}

void CPlayer::InitReputation()
{
    // Past 20 the reputation is always redrawn from the current overall value: 400 gives a base of
    // 25 and a result from 25 to 39. The generators call this after CalculateOverallRating.
    if (GetAge() > 20) {
        const int base = std::max(0, Overall / 10 - 15);
        Reputation = uint16_t(trunc32(base + 15.0 * r()));
        return;
    }
    // Younger players are judged by potential, and a reputation already at or above the base is
    // kept. A potential of 500 gives a base of 20, so a lower reputation is redrawn from 20 to 34.
    // Below 300 the base is not positive and nothing changes.
    const int base = PotentialOverall / 10 - 30;
    if (int(Reputation) < base)
        Reputation = uint16_t(trunc32(base + 15.0 * r()));
}

void CPlayer::RollScoutingError()
{
    int v = ScoutingError;
    // In this mode an existing error keeps its sign and is rescaled to between nothing and just
    // under 1.25 times its size, so 8 becomes 0 to 9. Only an error of 0 gets a fresh small draw.
    if (worldGameMode() == 2) {
        if (v > 0)
            ScoutingError = trunc32(1.25 * v * r());
        else if (v < 0)
            ScoutingError = -trunc32(1.25 * -v * r());
        else
            ScoutingError = trunc32(11.0 * r() - 5.0);
        return;
    }
    // Two draws are added, so small errors are more common than large ones and the sum stays
    // within 40 either way.
    const int a = trunc32(41.0 * r() - 20.0);
    v = trunc32(a + 41.0 * r() - 20.0);
    const int age = GetAge();
    // Each year from 15 up to the player's age brings the error closer to zero without crossing
    // it. At 20 the steps are 1, 1, 1, 1 and 2, so 15 becomes 9. By 28 the steps add up to 40,
    // which wipes out any error drawn above.
    for (int year = 15; year < age && v != 0; ++year) {
        const int step = year <= 18 ? 1 : year <= 20 ? 2 : year <= 22 ? 3 : year <= 24 ? 4 : year <= 27 ? year - 20 : 0;
        v = v > 0 ? std::max(0, v - step) : std::min(0, v + step);
    }
    // Only overrating is capped for nations of other continents; negative errors stay as they are,
    // as does any error when the continent cannot be found.
    if (isValidNation(nation) && v > 10) {
        const Continent* continent = g_ContinentList.value(g_NationList.at(nation)->continentIndex, nullptr);
        if (continent && continent->name != QLatin1String("Europe") && continent->name != QLatin1String("North America"))
            v = 10;
    }
    ScoutingError = v;
}

void CPlayer::AssignJuniorStatus()
{
    // Drawn even when the status is already set, so the number of draws does not depend on it.
    const double f = r();
    const CTeam* team = teamId >= 0 ? g_TeamList.value(teamId, nullptr) : nullptr;
    const CLeague* league = team && team->leagueId >= 0 ? g_LeagueList.value(team->leagueId, nullptr) : nullptr;
    if (JuniorStatus == JUNIOR_STATUS_NONE) {
        const int canada = findNationByName(Nation::kCanadaName);
        const int usa = findNationByName(Nation::kUnitedStatesName);
        // College takes 17 percent of Canadians and 80 percent of Americans, with the rest going
        // to major junior. For other nations European junior is the usual result, but better
        // players reach North America more often: 40 percent against 6.
        if (canada >= 0 && nation == canada)
            JuniorStatus = f < 0.17 ? JUNIOR_STATUS_COLLEGE : JUNIOR_STATUS_MAJOR_JUNIOR;
        else if (usa >= 0 && nation == usa)
            JuniorStatus = f < 0.8 ? JUNIOR_STATUS_COLLEGE : JUNIOR_STATUS_MAJOR_JUNIOR;
        else if (PotentialRating < 5.2 && Ability < 2.0)
            JuniorStatus = f < 0.02   ? JUNIOR_STATUS_COLLEGE
                           : f < 0.06 ? JUNIOR_STATUS_MAJOR_JUNIOR
                                      : JUNIOR_STATUS_EUROPEAN_JUNIOR;
        else
            JuniorStatus = f < 0.1   ? JUNIOR_STATUS_COLLEGE
                           : f < 0.4 ? JUNIOR_STATUS_MAJOR_JUNIOR
                                     : JUNIOR_STATUS_EUROPEAN_JUNIOR;
    }
    // Without a league the drawn or earlier status stands.
    if (!league)
        return;
    // The current league overrides the status, except that a junior A club leaves a college player
    // as he is.
    if (league->m_iLeagueType == LEAGUE_COLLEGE)
        JuniorStatus = JUNIOR_STATUS_COLLEGE;
    else if (league->m_iLeagueType == LEAGUE_JUNIOR_A && JuniorStatus != JUNIOR_STATUS_COLLEGE)
        JuniorStatus = JUNIOR_STATUS_MAJOR_JUNIOR;
    else if (league->m_iLeagueType == LEAGUE_MAJOR_JUNIOR)
        JuniorStatus = JUNIOR_STATUS_MAJOR_JUNIOR;
}

// ---- Completing missing data. ----

void CPlayer::CompletePlayerData(const CLeague* league, bool fixedBase, bool bonus, bool makePotentials)
{
    // Fills what is still empty and keeps most values already set, so callers choose what to fix
    // by setting it first. The exceptions are a best position rating below 20, an age outside the
    // rules, a lone offence or defence level, and potentials outside their limits.
    const LeagueRules* rules = rulesOf(league);

    int best = 0;
    // The strict comparison lets the lower row win a tie.
    for (int row = 1; row < POSITION_COUNT; ++row) {
        if (GetPositionRating(uint16_t(row), 0) > GetPositionRating(uint16_t(best), 0))
            best = row;
    }
    const uint16_t bestRating = GetPositionRating(uint16_t(best), 0);
    // With no rating at all a position is picked at random by SetPrimaryPosition, and the row it
    // returns steers the steps below.
    if (bestRating == 0)
        best = SetPrimaryPosition(-1);
    else if (bestRating < 20)
        SetPositionRating(uint16_t(best), 0, 20);
    // Goalies get no secondary positions. A skater best at left defence gets 14 at right defence,
    // 8 at left wing and 5 at centre and right wing, each only where the rating is still 0.
    if (best != POSITION_GOALIE) {
        for (int row = 1; row < POSITION_COUNT; ++row) {
            if (GetPositionRating(uint16_t(row), 0) == 0 && kCompletionRows[best][row - 1] != 0)
                SetPositionRating(uint16_t(row), 0, kCompletionRows[best][row - 1]);
        }
    }
    if (Shoots == SHOOTS_NOT_SET)
        RollShoots();

    if (rules) {
        const int age = GetAge();
        if (age > rules->MaximumAge || age < rules->MinimumAge - 1) {
            const int top = rules->MaximumAge == 99 ? 35 : rules->MaximumAge;
            const int low = rules->MinimumAge == 0 ? std::min(top - 1, 20) : rules->MinimumAge;
            const int a = trunc32(low + (top - low) * r());
            const int year = worldCurrentDate().year() - a;
            const int month = trunc32(12.0 * r() + 1.0);
            const int safeMonth = std::clamp(month, 1, 12);
            const int days = QDate(year, safeMonth, 1).daysInMonth();
            const int day = std::clamp(trunc32(1.0 + r() * days), 1, days);
            birthDate = QDate(year, safeMonth, day);
        }
    }

    // The nation must be settled before the city, which is drawn from it.
    if (!isValidNation(nation))
        AssignBirthplace();
    if (!isValidCity(birthCity) && isValidNation(nation))
        birthCity = g_NationList.at(nation)->PickRandomCity(false);

    if (height == 0) {
        const double f = r();
        height = 68;
        for (double bound : kCompletionHeightBounds) {
            if (f < bound)
                break;
            ++height;
        }
    }
    // Depends on the height filled in just above: 72 gives 165 to 230.
    if (weight == 0)
        weight = uint16_t(trunc32((2.3 + 0.9 * r()) * height));
    // The archetype has to be known before the levels, since its template name decides the split
    // between offence and defence.
    if (TemplateIndex < 0)
        PickArchetype(-1);
    // Levels need the gaps of a league, so without one both levels and potentials stay untouched.
    if (!league)
        return;

    const bool senior = league->m_iLeagueType == LEAGUE_SENIOR;
    // Read after the birth date may have been replaced. It is a difference of calendar years and
    // can be one more than the player's age.
    const int yd = worldCurrentDate().year() - birthDate.year();
    // These gaps are subtracted from the base levels, so a larger gap means a weaker league. The
    // RATING_ constants index the array.
    const uint16_t* quality = league->m_nLevelGaps;  // Mental, Physical, Offense, Defense, Goalie
    // The league's cap on made-up levels of a generic league.
    const double genericCap = 1.1 * league->m_nReservedLevel;
    const bool goalie = GetBestPosition() == POSITION_GOALIE;
    const QString name = templateName(*this);

    if (!goalie) {
        // The two levels share one total, so if either is missing both are drawn again.
        if (OffenceLevel == 0 || DefenceLevel == 0) {
            int total = 900;
            if (!fixedBase) {
                // Two draws of 425 to 700 make a total of 850 to 1400, most often near the middle.
                // The fixed total is 900.
                const int first = trunc32(425.0 + 276.0 * r());
                total = first + trunc32(425.0 + 276.0 * r());
            }
            int offence;
            int defence;
            // An offensive archetype takes 51 to 51.6 percent of the total: of 900 that is 459 to
            // 464, and defence gets the rest. Defensive archetypes mirror this, and others give
            // offence 49 to 52 percent.
            if (name.contains(QLatin1String("Off"))) {
                offence = trunc32((0.51 + 0.006 * r()) * total);
                defence = total - offence;
            } else if (name.contains(QLatin1String("Def"))) {
                defence = trunc32((0.51 + 0.006 * r()) * total);
                offence = total - defence;
            } else {
                offence = trunc32((0.49 + 0.03 * r()) * total);
                defence = total - offence;
            }
            if (senior) {
                offence = std::max(1, offence - youthPenalty(yd));
                defence = std::max(1, defence - youthPenalty(yd));
            }
            // The floor of 1 keeps a large gap from producing a negative number that would wrap in
            // uint16_t, and also keeps the level from counting as missing later.
            offence = std::max(1, offence - quality[RATING_OFFENSE]);
            defence = std::max(1, defence - quality[RATING_DEFENSE]);
            if (league->m_bGeneric) {
                if (offence > genericCap)
                    offence = trunc32(genericCap);
                if (defence > genericCap)
                    defence = trunc32(genericCap);
            }
            OffenceLevel = uint16_t(offence);
            DefenceLevel = uint16_t(defence);
        }
        if (PhysicalLevel == 0) {
            // The offence gap is added back before the physical gap is taken off, so each gap
            // counts once. With offence 400, gaps of 100 and 50 and the lowest factor, 320 + 100 -
            // 50 gives 370; the limit would be 750.
            double v = (0.8 + 0.3 * r()) * OffenceLevel + quality[RATING_OFFENSE] - quality[RATING_PHYSICAL];
            v = std::min(v, 800.0 - quality[RATING_PHYSICAL]);
            PhysicalLevel = atLeastOne(v);
        }
        if (MentalLevel == 0) {
            const int base = fixedBase ? 450 : trunc32(450.0 + 301.0 * r());
            int mental = std::max(1, base - quality[RATING_MENTAL]);
            if (senior)
                mental = std::max(1, mental - youthPenalty(yd));
            MentalLevel = uint16_t(mental);
        }
    } else {
        if (GoalieLevel == 0) {
            const int base = fixedBase ? 450 : trunc32(450.0 + 301.0 * r());
            int level = std::max(1, base - quality[RATING_GOALIE]);
            if (senior)
                level = std::max(1, level - youthPenalty(yd));
            if (league->m_bGeneric)
                level = std::min(level, trunc32(genericCap));
            GoalieLevel = uint16_t(level);
        }
        // A goalie's mental level follows his goalie level at 90 to 105 percent, so it must come
        // second.
        if (MentalLevel == 0)
            MentalLevel = uint16_t(trunc32((0.9 + 0.15 * r()) * GoalieLevel));
    }

    if (!makePotentials)
        return;
    // The nation's strength limits how far made-up potentials can reach; a player without a valid
    // nation is held to 300.
    const int cap = isValidNation(nation) ? 72 * g_NationList.at(nation)->GetLevelForShare(0.0005) : 300;
    const auto complete = [&](int32_t& potential, uint16_t level, bool withBonus) {
        // Adds 5 to 20 points for each year short of 23, or 10 to 25 with the bonus. At 17 with 10
        // points a year, level 400 gives 460; from 23 on the potential equals the level.
        if (potential == 0) {
            const int k = trunc32(5.0 + 16.0 * r());
            const int kk = withBonus ? k + 5 : k;
            potential = level + std::max(0, (23 - yd) * kk);
        }
        // The level is applied last, so a potential never ends up below it, even where the
        // nation's cap is lower.
        potential = std::max<int32_t>(std::min(potential, cap), level);
    };
    if (!goalie) {
        complete(OffensivePotential, OffenceLevel, bonus);
        complete(DefensivePotential, DefenceLevel, false);
    } else {
        complete(GoaliePotential, GoalieLevel, bonus);
    }
}

// ---- The generators. ----

void CPlayer::GenerateFictionalPlayer(const CLeague* league, const Nation* home, int32_t position, uint16_t quality,
                                      const QString& firstNameText, const QString& lastNameText, int32_t age)
{
    // Builds a player without a club or contract. Potentials come from the quality, levels from
    // potentials and age, and attributes are then fitted to the levels, so those calls must keep
    // their order.
    const LeagueRules* rules = rulesOf(league);
    const bool senior = league && league->m_iLeagueType == LEAGUE_SENIOR;
    const bool top = league && league->m_dLevel == 1.0;
    SetSlotFree(false);
    retired = false;
    InUse = true;

    SetPrimaryPosition(position);
    FillSecondaryPositions(true);
    RollShoots();

    // An age of 0 asks for a draw. For a senior league three draws are summed, which spreads ages
    // from 18 to 39 and gathers them around 29.
    if (age == 0) {
        if (senior) {
            const double r1 = r(), r2 = r(), r3 = r();
            age = trunc32(18.0 + 7.0 * r1 + 7.0 * r2 + 8.0 * r3);
        } else if (rules) {
            age = trunc32(16.0 + (rules->MaximumAge - rules->MinimumAge) * r());
        } else {
            age = trunc32(18.0 + 12.0 * r());
        }
    }
    // Also limits an age passed in by the caller. Staying one below the maximum leaves room for
    // the year that may be added next.
    if (rules)
        age = std::max(std::min(age, rules->MaximumAge - 1), rules->MinimumAge);
    setBirthDateFromAge(*this, age);
    // Unlike in GenerateDraftProspect, the year moves back even if the birthday has passed, so the
    // player may be a year older than drawn, but not past the maximum.
    if (rules && GetAge() < rules->MaximumAge)
        moveBirthYearEarlier(*this);

    nation = home ? uint16_t(home->index) : kNoNation;
    birthCity = home ? home->PickRandomCity(false) : -1;

    height = uint16_t(drawAdultHeight() + (top ? 1 : 0));
    weight = roundedWeight(height, senior ? 2.4 + 0.7 * r() : 2.2 + 0.8 * r());
    // Cut to 0 to 99, so 0 and 1 give a 2 percent chance.
    if (trunc32(100.0 * r()) < 2)
        SecondNationality();

    // Typed names count only as a pair; if one is empty, both are drawn.
    if (!firstNameText.isEmpty() && !lastNameText.isEmpty()) {
        SetFirstName(typedName(firstNameText, true));
        SetLastName(typedName(lastNameText, false));
    } else {
        drawName(*this);
    }

    PickArchetype(quality);
    PotentialsFromQuality(league, quality, false);
    LevelsFromAge(top);
    FitAttributesToLevels();
    AttributeShuffle();
    PersonalityVariation();
    RollDefaultNumber();

    CalculateOverallRating(true);
    UpdateAbilityRating(true);
    UpdateAbilityRating(false);
    RollScoutingError();
    InitReputation();

    CreatedYear = uint16_t(worldCurrentDate().year());
    DrawInjuryProneness();
    if (isValidNation(nation))
        NationalTeamIndex = nationalTeamIndexOf(nation);
    InitCareerCurve(false);
    IniTeamRoles();
}

void CPlayer::GenerateDraftProspect(const Nation* home)
{
    // Takes no league or quality: potentials are drawn in their own mode, and levels come from the
    // potentials instead of from age.
    MadeAsProspect = true;
    // Shares are 10 percent goalies, 15 for each defence side and 20 for each forward position.
    const int t = trunc32(100.0 * r());
    const int32_t position = t < 10   ? POSITION_GOALIE
                             : t < 25 ? POSITION_LEFT_DEFENCE
                             : t < 40 ? POSITION_RIGHT_DEFENCE
                             : t < 60 ? POSITION_LEFT_WING
                             : t < 80 ? POSITION_CENTRE
                                      : POSITION_RIGHT_WING;
    // The rating must be set before GetBestPosition, which reads the position back from the
    // ratings.
    SetPositionRating(uint16_t(position), 0, 20);
    Position = GetBestPosition();
    FillSecondaryPositions(true);
    RollShoots();

    bool juniorLeagues = false;
    // A single active league that is not senior is enough to start prospects at 14; otherwise they
    // start at 17, taller by one and slightly heavier.
    for (const CLeague* league : g_LeagueList)
        juniorLeagues = juniorLeagues || (league && league->IsActive() && league->m_iLeagueType != LEAGUE_SENIOR);
    const int age = juniorLeagues ? 14 : 17;
    setBirthDateFromAge(*this, age);
    // Corrects only a birthday still to come, so the player has the intended age today.
    if (GetAge() < age)
        moveBirthYearEarlier(*this);

    nation = home ? uint16_t(home->index) : kNoNation;
    birthCity = home ? home->PickRandomCity(false) : -1;

    height = drawAdultHeight();
    double factor;
    if (!juniorLeagues) {
        height = uint16_t(height + 1);
        factor = 2.3 + 0.7 * r();
    } else {
        factor = 2.2 + 0.8 * r();
    }
    weight = roundedWeight(height, factor);

    PickArchetype(-1);
    PotentialsFromQuality(nullptr, 0, true);
    LevelsFromPotential(juniorLeagues);
    FitAttributesToLevels();
    AttributeShuffle();
    PersonalityVariation();
    RollDefaultNumber();

    if (trunc32(100.0 * r()) < 2)
        SecondNationality();
    drawName(*this);

    CalculateOverallRating(true);
    UpdateAbilityRating(true);
    UpdateAbilityRating(false);
    RollScoutingError();
    InitReputation();
    CreatedYear = uint16_t(worldCurrentDate().year());
    DrawInjuryProneness();
    NationalTeamIndex = home ? nationalTeamIndexOf(home->index) : -1;
    InitCareerCurve(false);
    IniTeamRoles();
}

void CPlayer::GenerateGenericTeamPlayer(const CTeam* team, bool bonus)
{
    const CLeague* league = leagueOfTeam(team);
    const LeagueRules* rules = rulesOf(league);
    // Checked before the slot is claimed, so a team without a league or rules leaves the record as
    // it was.
    if (!team || !rules) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("GenerateGenericTeamPlayer - League -> NULL "));
        return;
    }
    SetSlotFree(false);
    retired = false;
    InUse = true;

    const Region* region = nullptr;
    for (const Region* candidate : g_RegionList) {
        if (candidate && team->homeRegionId >= 0 && candidate->id == team->homeRegionId) {
            region = candidate;
            break;
        }
    }
    const State* teamState = isValidCity(team->cityId) ? g_CityList.at(team->cityId)->GetState() : nullptr;
    if (region) {
        // The city is drawn first and the nation read from its state, so the two agree even if the
        // region spans several nations.
        birthCity = region->PickRandomCity(false);
        if (isValidCity(birthCity)) {
            if (const State* state = g_CityList.at(birthCity)->GetState())
                nation = uint16_t(state->nationIndex);
        }
    } else if (teamState) {
        nation = uint16_t(teamState->nationIndex);
        birthCity = teamState->PickRandomCity(false);
    }
    // Fallback when neither region nor state gave a city: the league's nation is preferred to that
    // of the team's city.
    if (!isValidCity(birthCity)) {
        if (league->m_nNationIndex < kNoNation)
            nation = league->m_nNationIndex;
        else if (teamState)
            nation = uint16_t(teamState->nationIndex);
        if (nation < kNoNation && isValidNation(nation))
            birthCity = g_NationList.at(nation)->PickRandomCity(false);
    }

    // Set before AssignJuniorStatus, which finds the league through teamId.
    teamId = team->id;
    FranchiseId = team->id;
    // Leagues with a real maximum age get the fixed prospect age; only those with 99 draw from a
    // range.
    setBirthDateFromAge(*this, clubPlayerAge(*rules, rules->MaximumAge < 99));

    // Position, body, levels and potentials are all left to this call, so birth date and nation
    // have to be in place by now.
    CompletePlayerData(league, false, bonus, true);
    Position = GetBestPosition();
    FitAttributesToLevels();
    ScaleMentalByPotential();
    giveJuniorContract(*this, team->id, league);

    DrawInjuryProneness();
    drawName(*this);
    InitCareerCurve(false);
    SetDevelopmentRates();
    CalculateOverallRating(true);
    UpdateAbilityRating(true);
    UpdateAbilityRating(false);
    RollScoutingError();
    AssignJuniorStatus();
    if (isValidNation(nation))
        NationalTeamIndex = nationalTeamIndexOf(nation);
}

void CPlayer::GenerateTryoutPlayer(int32_t position, int32_t team, bool fixedAge)
{
    // Clears what an earlier use of the record may have left: injuries, rights, roster state and
    // links. The club is set too, since the league is found through it.
    JerseyNumber = 0;
    PreferredNumber = 0;
    Nickname2.clear();
    InjuryId = -1;
    InjuryDaysLeft = 0;
    contentment = 60;
    InjuredReserveDaysLeft = 0;
    DraftHistoryCount = 0;
    ClearLeagueRights();
    ContractState = 1;
    Fitness = 100;
    Dressed = false;
    RosterStatus = 0;
    WantedTerminationLeague = -1;
    DemandMode = 2;
    PrefersStrongerLeague = true;
    LinkedId = -1;
    personValue1 = -1;
    personValue2 = -1;
    personValue3 = -1;
    SetSlotFree(false);
    retired = false;
    InUse = true;
    teamId = team;
    FranchiseId = team;

    const CLeague* league = leagueOfTeam(team >= 0 ? g_TeamList.value(team, nullptr) : nullptr);
    const LeagueRules* rules = rulesOf(league);
    if (!rules) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("GenerateTryoutPlayer - League -> NULL "));
        return;
    }
    setBirthDateFromAge(*this, clubPlayerAge(*rules, fixedAge));

    // The range test also keeps -1 from turning into 65535 in the cast.
    if (position >= 0 && position < POSITION_COUNT)
        SetPositionRating(uint16_t(position), 0, 20);
    Position = GetBestPosition();
    FillSecondaryPositions(false);
    RollShoots();
    AssignBirthplace();

    height = drawAdultHeight();
    weight = uint16_t(trunc32(height * (2.1 + 0.9 * r())));

    DrawInjuryProneness();
    PickArchetype(-1);
    // Height, weight and archetype are already set and are kept. The fixed base starts from a
    // total of 900, or 450 for a goalie, in place of the wider random draw, and no bonus is given.
    CompletePlayerData(league, true, false, true);
    FitAttributesToLevels();
    ScaleMentalByPotential();
    RollDefaultNumber();

    if (trunc32(100.0 * r()) < 2)
        SecondNationality();
    drawName(*this);
    SetDevelopmentRates();
    CalculateOverallRating(true);
    UpdateAbilityRating(true);
    UpdateAbilityRating(false);
    RollScoutingError();
    InitReputation();
    // Follows the rating updates because the status of players from outside Canada and the United
    // States depends on Ability and PotentialRating.
    AssignJuniorStatus();
    CreatedYear = uint16_t(worldCurrentDate().year());
    if (isValidNation(nation))
        NationalTeamIndex = nationalTeamIndexOf(nation);
    InitCareerCurve(false);
}

void CPlayer::GenerateJuniorPlayer(int32_t team, int32_t age, bool capped)
{
    teamId = team;
    FranchiseId = team;
    SetSlotFree(false);
    MadeAsProspect = true;
    retired = false;
    InUse = true;
    // Younger ages are raised to 14; there is no upper limit here.
    setBirthDateFromAge(*this, std::max(age, 14));

    SetPrimaryPosition(-1);
    FillSecondaryPositions(false);
    RollShoots();
    AssignBirthplace();

    height = drawJuniorHeight();
    weight = roundedWeight(height, 1.6 + 1.4 * r());

    DrawInjuryProneness();
    PickArchetype(-1);
    // Potentials come first, as the levels are derived from them and the attributes from the
    // levels.
    JuniorPotentials(capped);
    JuniorLevelsFromPotential();
    FitAttributesToLevels();
    JuniorPersonalityVariation();
    ScaleMentalByPotential();
    // Shifts the fitted strength by the distance from a height of 70, so 8 at height 65 becomes 3.
    // The sum is made in int because it can go negative, then held to 1 to 14.
    Strength = uint16_t(std::clamp(int(height) - 70 + int(Strength), 1, 14));

    RollDefaultNumber();
    // Counts from 1 to 100, so the chance is 1 percent, half that of the other generators.
    if (trunc32(1.0 + 100.0 * r()) <= 1)
        SecondNationality();
    drawName(*this);
    AssignJuniorStatus();
    SetDevelopmentRates();

    // May be null for a negative or unknown team; the contract then pays the lower salary and no
    // roles are chosen.
    CTeam* club = team >= 0 ? g_TeamList.value(team, nullptr) : nullptr;
    giveJuniorContract(*this, team, leagueOfTeam(club));

    CalculateOverallRating(true);
    UpdateAbilityRating(true);
    UpdateAbilityRating(false);
    RollScoutingError();
    InitReputation();
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("%1,%2").arg(GetFullName()).arg(GoaliePotential));

    CreatedYear = uint16_t(worldCurrentDate().year());
    if (club) {
        // The club picks the roles once ratings are complete, in place of the IniTeamRoles call
        // that ends GenerateFictionalPlayer and GenerateDraftProspect.
        Role = club->ChoosePrimaryRole(this);
        SecondRole = club->ChooseSecondaryRole(this);
    }
    InitCareerCurve(false);
}
