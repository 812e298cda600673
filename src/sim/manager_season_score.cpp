// The human managers' season scores at the season's end and the rating points they are spent as.
#include "sim/manager_season_score.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/team_season_close.h"
#include "world/personal.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QHash>

#include <algorithm>

namespace {

struct StoredScore
{
    const CPersonal* manager = nullptr;
    uint32_t world = 0;  // closedWorlds() when it was made
    ManagerSeasonScore score;
};

// One score per manager: the season's, replaced by the next season's. Kept with the manager it was made for and the
// world he was in, so a score of a closed game never stands for a person of another, even one the next world holds
// at the same place and address.
QHash<int32_t, StoredScore>& scores()
{
    static QHash<int32_t, StoredScore> table;
    return table;
}

int32_t worldSeason()
{
    return g_WorldState ? g_WorldState->current_year : -1;
}

CPersonal* humanManagerAt(int32_t index)
{
    if (index < 0 || index >= g_PersonalList.size())
        return nullptr;
    CPersonal* person = g_PersonalList.at(index);
    return person && person->humanManager && !person->staffRetired ? person : nullptr;
}

}  // namespace

uint16_t ratingPointsForScore(int total)
{
    return total > 0 ? uint16_t(total / kSeasonScorePerRatingPoint) : 0;
}

ManagerSeasonScore* managerSeasonScore(int32_t personIndex)
{
    auto it = scores().find(personIndex);
    if (it == scores().end() || it->score.season != worldSeason())
        return nullptr;
    const CPersonal* person =
        personIndex >= 0 && personIndex < g_PersonalList.size() ? g_PersonalList.at(personIndex) : nullptr;
    return person && person == it->manager && it->world == closedWorlds() ? &it->score : nullptr;
}

void clearManagerSeasonScores()
{
    scores().clear();
}

const ManagerSeasonScore* scoreManagerSeason(int32_t personIndex)
{
    if (ManagerSeasonScore* made = managerSeasonScore(personIndex))
        return made;
    CPersonal* manager = humanManagerAt(personIndex);
    if (!manager || !g_WorldState)
        return nullptr;

    StoredScore stored;
    stored.manager = manager;
    stored.world = closedWorlds();
    ManagerSeasonScore& score = stored.score;
    score.personIndex = personIndex;
    score.season = worldSeason();

    CTeam* team = CTeam::get(manager->teamId);
    CLeague* league = team ? CLeague::get(team->GetLeagueId()) : nullptr;
    StaffSeasonRecord* record =
        league ? manager->FindSeasonRecord(league->m_iId, -1, manager->teamId, score.season, 1) : nullptr;
    const int careerNow = manager->GetCareerScore();
    score.careerBefore = careerNow - (record ? record->score : 0);
    if (record) {
        // First and last place read the club's record of this season: it is closed now, once, and the league's
        // own close of the season keeps it.
        closeTeamSeasonEarly(*league, *team);
        score.hasRecord = true;
        int total = kSeasonScoreBase;
        for (int c = 0; c < kSeasonScoreCategories; ++c) {
            score.categories[c] = manager->ScoreSeasonEvent(c, record, false);
            total += score.categories[c];
        }
        score.total = total;
        // Set, not added: the season's score is this total however often it is asked for.
        record->score = uint16_t(std::max(0, std::min(total, 65535)));
        manager->UpdateReputationFromRecords();
    }
    score.pointsLeft = ratingPointsForScore(score.total);
    scores().insert(personIndex, stored);
    return &scores()[personIndex].score;
}

void scoreManagerSeasonsAtSeasonEnd()
{
    for (int32_t i = 0; i < g_PersonalList.size(); ++i) {
        const CPersonal* person = g_PersonalList.at(i);
        if (person && person->humanManager && !person->staffRetired && person->teamId >= 0)
            scoreManagerSeason(i);
    }
}

uint16_t& managerRating(CPersonal& manager, int rating)
{
    switch (rating) {
    case 0: return manager.negotiating;
    case 1: return manager.discipline;
    case 2: return manager.selfPreservation;
    case 3: return manager.playerManagement;
    case 4: return manager.coachingGoalies;
    case 5: return manager.coachingDefense;
    case 6: return manager.coachingForwards;
    case 7: return manager.coachingProspects;
    case 8: return manager.physicalTraining;
    case 9: return manager.defensiveSkills;
    case 10: return manager.offensiveSkills;
    case 11: return manager.tactics;
    case 12: return manager.ingameTactics;
    default: return manager.motivation;
    }
}

void openRatingPoints(ManagerSeasonScore& score, CPersonal& manager)
{
    if (score.startValuesTaken)
        return;
    for (int r = 0; r < kManagerRatingCount; ++r)
        score.startValues[r] = managerRating(manager, r);
    score.startValuesTaken = true;
}

bool raiseRating(ManagerSeasonScore& score, CPersonal& manager, int rating)
{
    if (score.spendingClosed || !score.startValuesTaken || rating < 0 || rating >= kManagerRatingCount)
        return false;
    uint16_t& value = managerRating(manager, rating);
    if (score.pointsLeft == 0 || value >= kManagerRatingMax)
        return false;
    --score.pointsLeft;
    ++value;
    return true;
}

bool lowerRating(ManagerSeasonScore& score, CPersonal& manager, int rating)
{
    if (score.spendingClosed || !score.startValuesTaken || rating < 0 || rating >= kManagerRatingCount)
        return false;
    uint16_t& value = managerRating(manager, rating);
    if (value <= score.startValues[rating])
        return false;
    ++score.pointsLeft;
    --value;
    return true;
}

void closeRatingPoints(ManagerSeasonScore& score)
{
    score.pointsLeft = 0;
    score.spendingClosed = true;
}
