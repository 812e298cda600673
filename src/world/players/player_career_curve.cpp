// CPlayer career curve: peak and prime ages, base and season growth rates, weekly development rates.
#include "world/players/player.h"

#include "foundation/random_generator.h"
#include "world/game_settings.h"
#include "world/person_services.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint16_t kHistoricalGame = 2;

// 1 + floor(n x u) with u in the closed [0, 1]: n + 1 only when u is exactly 1.
int roll(int n)
{
    // Draws normally run from 1 to n, so roll(72) gives 1 to 72.
    return 1 + int(std::floor(double(n) * g_Random.rand()));
}

int playerPeakAge()
{
    return g_GameSettings ? g_GameSettings->player_peak_age : 24;
}

int physicalPeakAge()
{
    return g_GameSettings ? g_GameSettings->physical_peak_age : 23;
}

uint16_t toMonths(double months)
{
    // The limits come before the cast because converting an out-of-range double to uint16_t is
    // undefined. Fractions of a month are dropped.
    return months <= 0.0 ? 0 : months >= 65535.0 ? 65535 : uint16_t(months);
}

// Room to grow spread over the months left to a peak; a peak reached or passed still spreads over a year.
double monthlyRate(double room, int peakMonths, int ageMonths, double factor)
{
    // A room of 240 with 60 months left gives 4 a month before the factor; with 5 months left it
    // is divided by 12 and gives 20.
    return room / double(std::max(12, peakMonths - ageMonths)) * factor;
}

}  // namespace

// Peaks are set first because the base rates divide by the months left to them, and the prime age
// is later counted back from the final PeakAgeMonths. In both rate arrays the slots are mental,
// physical, offensive, defensive and goalie. Each random factor has its own statement, which fixes
// the order of draws; moving one changes the results for a given random sequence.
void CPlayer::InitCareerCurve(bool newWorld)
{
    Milestones = CareerMilestones();

    const int age = GetAge();
    const int birthYear = birthDate.year();
    // A player without a historical career (a fictional one in a historical world) has no peak year to go by.
    const bool historicalPeak = worldGameMode() == kHistoricalGame && HistPrimeYear > birthYear;
    if (historicalPeak) {
        PeakAgeMonths = toMonths(12.0 * (HistPrimeYear - birthYear));
    } else {
        int spread = 50;
        // The first match wins, so from 19 on potential no longer matters. The 700 branch repeats
        // the default to keep high offensive potential out of the last test. At 18 or younger,
        // offence 650 with defence 500 gives 80, with defence 499 it stays 50.
        if (age > 18)
            spread = 80;
        else if (OffensivePotential > 700)
            spread = 50;
        else if (DefensivePotential >= OffensivePotential - 150)
            spread = 80;
        // With a peak age of 24 and Ambition and Aging both 10 this is 288 + 40 = 328, less 1 to
        // 80 months for the wide spread.
        int peak = 12 * playerPeakAge() + 2 * (Ambition + Aging) - roll(spread);
        // Goalies peak 21 to 40 percent later and defencemen 6 to 10 percent, so 300 months become
        // 363 to 420 or 318 to 330.
        if (Position == POSITION_GOALIE)
            peak = int(std::round(peak * (1.0 + (20 + roll(20)) / 100.0)));
        else if (Position == POSITION_LEFT_DEFENCE || Position == POSITION_RIGHT_DEFENCE)
            peak = int(std::round(peak * (1.0 + (5 + roll(5)) / 100.0)));
        // Stored before the adjustment, which reads and rewrites PeakAgeMonths.
        PeakAgeMonths = toMonths(peak);
        if (!newWorld)
            AdjustPeakForPotential();
    }

    PhysicalPeakAgeMonths = toMonths(12 * physicalPeakAge() - 40 + roll(80));
    MentalPeakAgeMonths = toMonths(12 * playerPeakAge() + 24 + roll(24));

    const bool goalie = Position == POSITION_GOALIE;
    const int months = GetAgeInMonths();
    const int off = GetOffensiveRating(false);
    const int def = GetDefensiveRating(false);
    const int phy = GetPhysicalRating(false);
    const int men = GetMentalRating(false);
    const int goa = GetGoalieRating(false);

    const int mentalTarget = age < 16 ? 260 : 210;
    // The goalie's single rating is doubled to match the scale of the skater's two. A skater with
    // mental 500, offence 450 and defence 430 leads by 120, which leaves 90 of a target of 210.
    const int lead = goalie ? 2 * (men - goa) : 2 * men - off - def;
    const int mentalRoom = std::clamp(mentalTarget - std::max(0, lead), 0, mentalTarget);
    const double mentalFactor = 0.8 + 0.25 * g_Random.rand();
    // Mental growth never falls below 0.75, even with no room left; the other four rates can reach
    // zero.
    BaseGrowthRates[0] = std::max(0.75, monthlyRate(mentalRoom, MentalPeakAgeMonths, months, mentalFactor));

    const int physicalRoom = std::max(0, 325 - std::max(0, 2 * phy - off - def));
    const double physicalFactor = 0.8 + 0.25 * g_Random.rand();
    BaseGrowthRates[1] = std::max(0.0, monthlyRate(physicalRoom, PhysicalPeakAgeMonths, months, physicalFactor));

    const double offensiveFactor = 0.8 + 0.25 * g_Random.rand();
    BaseGrowthRates[2] =
        std::max(0.0, monthlyRate(std::max(0, OffensivePotential - off), PeakAgeMonths, months, offensiveFactor));
    const double defensiveFactor = 0.8 + 0.25 * g_Random.rand();
    BaseGrowthRates[3] =
        std::max(0.0, monthlyRate(std::max(0, DefensivePotential - def), PeakAgeMonths, months, defensiveFactor));
    const double goalieFactor = 0.8 + 0.25 * g_Random.rand();
    BaseGrowthRates[4] =
        std::max(0.0, monthlyRate(std::max(0, GoaliePotential - goa), PeakAgeMonths, months, goalieFactor));

    // These cuts touch only GrowthRates. RedrawGrowthRates starts again from BaseGrowthRates, so
    // they last until it is called.
    const double bodyFactor = age >= 28 ? 0.5 : age >= 23 ? 0.6 : 1.0;
    GrowthRates[0] = goalie ? BaseGrowthRates[0] : BaseGrowthRates[0] * 0.85;
    GrowthRates[1] = BaseGrowthRates[1] * bodyFactor;
    GrowthRates[2] = BaseGrowthRates[2] * bodyFactor;
    GrowthRates[3] = BaseGrowthRates[3];
    GrowthRates[4] = BaseGrowthRates[4];

    int steps[4];
    for (int& s : steps)
        s = roll(72);
    // Sorting lets the two middle rolls be used and the extremes dropped. Rolls of 10, 30, 40 and
    // 70 put the prime 70 months before the peak.
    std::sort(std::begin(steps), std::end(steps));
    // The difference is taken as 16 bits on purpose: a peak earlier than the two steps wraps high and ends at
    // the cap below.
    const uint16_t prime = uint16_t(PeakAgeMonths - steps[1] - steps[2]);
    const int potential = goalie ? GoaliePotential : std::max(OffensivePotential, DefensivePotential);
    // The cap grows a year for each full 90 points of potential: 700 gives 216 + 84 = 300 months.
    const int cap = 216 + 12 * int(std::floor(potential / 90.0));
    PrimeAgeMonths = toMonths(std::min<int>(std::max<int>(prime, 192), cap));

    if (age < 27) {
        const double first = 1.0 + 100.0 * g_Random.rand();
        // About 9 percent of players under 27 pass this test, and only they use up the second
        // draw.
        if (first <= 10.0) {
            const double second = 1.0 + 100.0 * g_Random.rand();
            PotentialSurprise = second <= 50.0 ? 1 : 2;
        }
    }
}

void CPlayer::AdjustPeakForPotential()
{
    // About 15 percent of players keep their peak unchanged.
    if (roll(100) > 85)
        return;
    const int p = Position == POSITION_GOALIE ? GoaliePotential : std::max(OffensivePotential, DefensivePotential - 40);
    int d;
    if (p <= 600)
        d = p / 40;
    else if (p <= 650)
        d = p / 30;
    else if (p <= 700)
        d = p / 25;
    else if (p <= 750)
        d = p / 20;
    else if (p <= 800)
        d = p / 15 + 5;
    else
        d = p / 15 + 10;
    const int peak = PeakAgeMonths;
    const int byPotential = peak - d;

    // The two cuts are alternatives and the larger one wins. Offence 720 and defence 680 give p =
    // 720, cuts of 36 and 56, and so a peak 56 months earlier.
    const int sum = OffensivePotential + DefensivePotential;
    int byBoth = peak;
    if (sum >= 1500)
        byBoth = peak - (p / 13 + 10);
    else if (sum >= 1400)
        byBoth = peak - (p / 14 + 5);
    else if (sum >= 1300)
        byBoth = peak - p / 18;
    PeakAgeMonths = toMonths(std::min(byPotential, byBoth));
}

void CPlayer::SetDevelopmentRates()
{
    const QDate peakDay = birthDate.addYears(playerPeakAge());
    // Whole weeks only: with fewer than seven days left this is 0, and the early return avoids a
    // division by zero and keeps the old rates.
    const qint64 weeks = worldCurrentDate().daysTo(peakDay) / 7;
    if (weeks <= 0 || !peakDay.isValid())
        return;
    const double w = double(weeks);
    // Spreads 14 percent of the gap over the weeks left, 22 percent for goaltending. A gap of 200
    // over 100 weeks gives 0.28 a week; a rating above its potential gives a negative rate.
    DevelopmentRates[0] = (OffensivePotential - GetOffensiveRating(false)) * 140.0 / 1000.0 / w;
    DevelopmentRates[1] = (DefensivePotential - GetDefensiveRating(false)) * 140.0 / 1000.0 / w;
    DevelopmentRates[2] = (GoaliePotential - GetGoalieRating(false)) * 220.0 / 1000.0 / w;
}

void CPlayer::RedrawGrowthRates()
{
    // Higher Consistency narrows the swing: at 10 it is at most 26 percent either way, at 20 at
    // most 1. One factor scales all five rates, always from the base, so repeated calls do not
    // compound.
    const double x = (51.0 - 2.5 * Consistency) * g_Random.rand() / 100.0;
    const double factor = roll(100) > 50 ? 1.0 + x : 1.0 - x;
    for (int i = 0; i < 5; ++i)
        GrowthRates[i] = BaseGrowthRates[i] * factor;
}
