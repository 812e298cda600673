// CLeague levels: the level text, the required reputation, rating and ability levels and the engine values.
#include "world/leagues/league.h"

#include "foundation/globals.h"
#include "world/players/player.h"
#include "world/rating_level_sums.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QVector>
#include <algorithm>
#include <cmath>
#include <functional>
#include <cmath>

namespace {

// The rating group that judges a position: 0 goalie, 1-2 defence, 3 and above forwards.
int groupOfPosition(uint16_t position)
{
    if (position == 0)
        return RATING_GOALIE;
    return position <= 2 ? RATING_DEFENSE : RATING_OFFENSE;
}

// A level on the 0-1000 scale shown on the 20-point scale, halves rounded up.
uint16_t twentyScale(uint16_t value)
{
    // Adding 25, half a step, before the division does the rounding: 724 becomes 749 / 50 = 14,
    // 725 becomes 750 / 50 = 15, and 1000 gives 20.
    return uint16_t((uint32_t(value) + 25) / 50);
}

}  // namespace

QString CLeague::GetLevelText() const
{
    QString text;
    switch (m_iLeagueType) {
    case LEAGUE_MAJOR_JUNIOR: text = QStringLiteral("Major Junior League"); break;
    case LEAGUE_EUROPEAN_JUNIOR: text = QStringLiteral("European Junior League"); break;
    case LEAGUE_COLLEGE: text = QStringLiteral("College League"); break;
    case LEAGUE_JUNIOR_A: text = QStringLiteral("Junior A League"); break;
    case LEAGUE_SENIOR: text = QStringLiteral("Senior League"); break;
    default: text = QStringLiteral("Junior League"); break;
    }
    if (m_bGeneric)
        text += QStringLiteral(" (Generic)");
    return text;
}

uint16_t CLeague::GetRequiredReputation() const
{
    // In any game mode other than 0 no league asks for a reputation, whatever its level.
    if (g_WorldState && g_WorldState->game_mode != 0)
        return 0;
    // The top step needs a level of exactly 1.0; 0.99 already falls to 55. The steps must be
    // tested from the highest down, since each one accepts everything above its bound.
    if (m_dLevel == 1.0)
        return 70;
    if (m_dLevel >= 0.75)
        return 55;
    if (m_dLevel >= 0.5)
        return 31;
    if (m_dLevel >= 0.25)
        return 11;
    return 0;
}

void CLeague::CalculateAbilityLevels()
{
    QVector<uint16_t> values;
    int64_t sum = 0;
    for (const CPlayer* player : g_PlayerList) {
        if (!player)
            continue;
        // A player belongs to the league through his club, so one without a club is left out of
        // the values.
        const CTeam* team = teamAt(g_TeamList, player->teamId);
        if (team && team->leagueId == m_iId) {
            values.append(player->Overall);
            sum += player->Overall;
        }
    }
    if (values.isEmpty()) {
        // A league without players takes its offence rating levels column by column, which also
        // spares the average below a division by zero. The loop relies on the columns from
        // RATING_MIN to RATING_MAX being consecutive.
        for (int column = RATING_MIN; column <= RATING_MAX; ++column)
            m_nAbilityLevels[column] = GetRatingLevel(RATING_OFFENSE, column);
        return;
    }
    // Both ends of the sorted list are used below: the fifth value from the bottom for the minimum
    // and the last five for the maximum.
    std::sort(values.begin(), values.end());
    const int64_t average = sum / values.size();
    // Taking the fifth lowest keeps up to four very weak players from setting the minimum. With
    // fewer than five players there is no such value and 9999 is stored.
    const uint16_t minimum = values.size() >= 5 ? values.at(4) : uint16_t(9999);
    int64_t topSum = 0;
    for (int i = 0; i < 5 && i < values.size(); ++i)
        topSum += values.at(values.size() - 1 - i);
    // A top-five mean of 770 gives 770 * 0.95 = 731.5, cut to 731. The inner division is a
    // whole-number one, so the mean loses its fraction before the factor is applied.
    const int64_t maximum = int64_t(std::trunc(double(topSum / 5) * 0.95));
    // Good lies 65 percent of the way from the average to the maximum: with 500 and 731 that is
    // 231 * 0.65 + 500 = 650.15, stored as 650.
    const int64_t good = int64_t(std::trunc(double(maximum - average) * 0.65 + double(average)));
    m_nAbilityLevels[RATING_MIN] = minimum;
    m_nAbilityLevels[RATING_AVERAGE] = uint16_t(average);
    m_nAbilityLevels[RATING_GOOD] = uint16_t(good);
    m_nAbilityLevels[RATING_MAX] = uint16_t(maximum);
}

void CLeague::CalculateRatingLevels()
{
    // One pass over the players gathers every sum. Retired players are left out, and just the
    // average column and the two shooting ranges are written; the minimum, good and maximum
    // columns keep their values.
    RatingLevelSums sums;
    for (const CPlayer* player : g_PlayerList) {
        if (!player || player->retired)
            continue;
        const CTeam* team = teamAt(g_TeamList, player->teamId);
        if (!team || team->leagueId != m_iId)
            continue;
        sums.add(*player);
    }
    // All clubs of the league count here, active or not, because goalieLevel takes the number of
    // clubs where the other levels take a number of players.
    int64_t clubs = 0;
    for (const CTeam* team : g_TeamList)
        if (team && team->leagueId == m_iId)
            ++clubs;
    const auto mean = &RatingLevelSums::roundedMean;
    // The mental level is shared out among all players, while physical, offence and defence are
    // divided by the skaters alone. Each sum must be paired with the count of the players it was
    // built from.
    SetRatingLevel(RATING_MENTAL, RATING_AVERAGE, mean(sums.mental, sums.players));
    SetRatingLevel(RATING_PHYSICAL, RATING_AVERAGE, mean(sums.physical, sums.skaters));
    SetRatingLevel(RATING_OFFENSE, RATING_AVERAGE, mean(sums.offense, sums.skaters));
    SetRatingLevel(RATING_DEFENSE, RATING_AVERAGE, mean(sums.defense, sums.skaters));
    SetRatingLevel(RATING_GOALIE, RATING_AVERAGE, sums.goalieLevel(clubs));
    m_nForwardShootingRange = mean(sums.forwardRange, sums.forwards);
    m_nDefenceShootingRange = mean(sums.defenceRange, sums.defencemen);
}

uint16_t CLeague::GetMaxRatingLevel(uint16_t position) const
{
    return GetRatingLevel(groupOfPosition(position), RATING_MAX);
}

uint16_t CLeague::GetMinRatingLevel(uint16_t position) const
{
    return GetRatingLevel(groupOfPosition(position), RATING_MIN);
}

uint16_t CLeague::GetGoodRatingLevel(uint16_t position, bool withMentalPhysical) const
{
    // The wider type holds the sum of three 16-bit levels without wrapping. With mental and
    // physical included, levels of 700, 640 and 610 give 1950 / 3 = 650.
    const uint32_t value = GetRatingLevel(groupOfPosition(position), RATING_GOOD);
    if (!withMentalPhysical)
        return uint16_t(value);
    return uint16_t((value + GetRatingLevel(RATING_MENTAL, RATING_GOOD) + GetRatingLevel(RATING_PHYSICAL, RATING_GOOD)) / 3);
}

uint16_t CLeague::GetAverageRatingLevel(uint16_t position, bool withMentalPhysical) const
{
    // Works as GetGoodRatingLevel does, on the average column, and the division drops the
    // remainder here as well.
    const uint32_t value = GetRatingLevel(groupOfPosition(position), RATING_AVERAGE);
    if (!withMentalPhysical)
        return uint16_t(value);
    return uint16_t(
        (value + GetRatingLevel(RATING_MENTAL, RATING_AVERAGE) + GetRatingLevel(RATING_PHYSICAL, RATING_AVERAGE)) / 3);
}

// These short getters give the stored levels on the 20-point scale, for reading alone; a value
// taken from here must not be written back as a level, which is kept on the 0-1000 scale.
uint16_t CLeague::GetMentalMin() const { return twentyScale(GetRatingLevel(RATING_MENTAL, RATING_MIN)); }
uint16_t CLeague::GetMentalAverage() const { return twentyScale(GetRatingLevel(RATING_MENTAL, RATING_AVERAGE)); }
uint16_t CLeague::GetPhysicalAverage() const { return twentyScale(GetRatingLevel(RATING_PHYSICAL, RATING_AVERAGE)); }
uint16_t CLeague::GetPhysicalGood() const { return twentyScale(GetRatingLevel(RATING_PHYSICAL, RATING_GOOD)); }
uint16_t CLeague::GetOffenseAverage() const { return twentyScale(GetRatingLevel(RATING_OFFENSE, RATING_AVERAGE)); }
uint16_t CLeague::GetOffenseMax() const { return twentyScale(GetRatingLevel(RATING_OFFENSE, RATING_MAX)); }
uint16_t CLeague::GetDefenseAverage() const { return twentyScale(GetRatingLevel(RATING_DEFENSE, RATING_AVERAGE)); }
uint16_t CLeague::GetGoalieAverage() const { return twentyScale(GetRatingLevel(RATING_GOALIE, RATING_AVERAGE)); }
uint16_t CLeague::GetGoalieGood() const { return twentyScale(GetRatingLevel(RATING_GOALIE, RATING_GOOD)); }
uint16_t CLeague::GetGoalieMax() const { return twentyScale(GetRatingLevel(RATING_GOALIE, RATING_MAX)); }

double CLeague::GetGoalsPerGame() const
{
    // In the targets, slots 3 to 5 are the goals of shot kinds 1 to 3 and slot 13 those of kind 4.
    // The saved shots of kinds 1 to 3 are in slots 0 to 2.
    return m_dEngineTargets[3] + m_dEngineTargets[4] + m_dEngineTargets[5] + m_dEngineTargets[13];
}

double CLeague::GetShotsPerGame() const
{
    // Goals are shots too, so the total takes saved shots and goals together: slots 0 to 5 for
    // kinds 1 to 3, then 12 and 13.
    double sum = 0.0;
    for (int i = 0; i <= 5; ++i)
        sum += m_dEngineTargets[i];
    return sum + m_dEngineTargets[12] + m_dEngineTargets[13];
}

bool CLeague::GoalsPerGameRange(double& lowest, double& highest) const
{
    // With no goals in kinds 1 to 3 there is nothing to scale, so no range exists and both outputs
    // are left untouched.
    const double share = m_dEngineTargets[3] + m_dEngineTargets[4] + m_dEngineTargets[5];
    if (share <= 0.0)
        return false;
    // Each kind's saved shots give up what its goals gain: they must stay above 0.
    double most = -1.0;
    for (int kind = 0; kind < 3; ++kind) {
        const double goals = m_dEngineTargets[3 + kind];
        if (goals <= 0.0)
            continue;
        // SetGoalsPerGame gives a kind its old share of the new goals, and that may not exceed the
        // kind's saved shots plus goals. With 20 saved, 2 goals and a share of 5, the limit is 22
        // * 5 / 2 = 55.
        const double limit = (m_dEngineTargets[kind] + goals) * share / goals;
        // The kind that runs out of saved shots first sets the limit for all. The -1 marks "none
        // yet", and a positive share ensures that at least one kind replaces it.
        most = most < 0.0 ? limit : std::min(most, limit);
    }
    const double fixed = m_dEngineTargets[13];
    // Both ends are moved a hundredth inside the open range: fixed goals of 0.30 give a lowest of
    // 0.31, and a limit of 55.30 a highest of 55.29. The 1e-6 keeps a tiny floating-point error
    // from shifting the result by a whole hundredth.
    lowest = std::floor(fixed * 100.0 + 1e-6) / 100.0 + 0.01;
    highest = std::ceil((fixed + most) * 100.0 - 1e-6) / 100.0 - 0.01;
    return highest >= lowest;
}

// Goals move between shot kinds 1-3 in proportion to their current share; each kind keeps its shot total by
// giving the difference to (or taking it from) its saved shots. Kind 4 stays as it is.
void CLeague::SetGoalsPerGame(double goalsPerGame)
{
    // The share must be taken before the loop, which overwrites the slots it is summed from.
    const double share = m_dEngineTargets[3] + m_dEngineTargets[4] + m_dEngineTargets[5];
    if (share == 0.0)
        return;
    const double goalsToShare = goalsPerGame - m_dEngineTargets[13];
    for (int kind = 0; kind < 3; ++kind) {
        const double oldGoals = m_dEngineTargets[3 + kind];
        const double newGoals = goalsToShare * oldGoals / share;
        m_dEngineTargets[3 + kind] = newGoals;
        // Goals of 1, 2 and 3 with 0.5 fixed and a target of 7.1 leave 6.6 to share, so they
        // become 1.1, 2.2 and 3.3. The saved shots fall by 0.1, 0.2 and 0.3, and GetShotsPerGame
        // stays the same.
        m_dEngineTargets[kind] -= newGoals - oldGoals;
    }
}
