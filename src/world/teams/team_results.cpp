// A club's side of a game result: standings points by its league's rules, its general manager, its competition
// records and the additions of game lines into them.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/club_members.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/world_state.h"

namespace {

const LeagueRules* rulesOfTeamLeague(const CTeam& team)
{
    const int32_t leagueId = team.leagueId;
    if (leagueId < 0 || leagueId >= g_LeagueList.size() || !g_LeagueList.at(leagueId))
        return nullptr;
    const uint16_t rulesIndex = g_LeagueList.at(leagueId)->GetRulesIndex();
    return rulesIndex < g_RulesList.size() ? g_RulesList.at(rulesIndex) : nullptr;
}

// Point values are ints in the rules record but count as their low 16 bits.
uint16_t rulesPoints(const CTeam& team, int32_t LeagueRules::*field)
{
    const LeagueRules* rules = rulesOfTeamLeague(team);
    return rules ? uint16_t(rules->*field) : uint16_t(0);
}

int32_t currentSeason()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

// 3 playoffs, 5 relegation, 4 all-star, 2 national-team games; everything else shares kind 255.
int statRecordKind(int gameType)
{
    switch (gameType) {
    case GAME_PLAYOFFS: return 5;
    case GAME_RELEGATION: return 8;
    case GAME_ALL_STAR: return 2;
    case GAME_NATIONAL_TOURNAMENT: return 10;
    default: return 255;
    }
}

void add16(uint16_t& counter, int value)
{
    counter = uint16_t(counter + value);
}

}  // namespace

uint16_t CTeam::GetWinPoints() const { return rulesPoints(*this, &LeagueRules::PointsWin); }
uint16_t CTeam::GetOvertimeWinPoints() const { return rulesPoints(*this, &LeagueRules::PointsWinOvertime); }
uint16_t CTeam::GetShootoutWinPoints() const { return rulesPoints(*this, &LeagueRules::PointsWinPenaltys); }
uint16_t CTeam::GetOvertimeLossPoints() const { return rulesPoints(*this, &LeagueRules::PointsLossOvertime); }
uint16_t CTeam::GetShootoutLossPoints() const { return rulesPoints(*this, &LeagueRules::PointsLossPenaltys); }
uint16_t CTeam::GetTiePoints() const { return rulesPoints(*this, &LeagueRules::PointsDraw); }

void CTeam::AddWinPoints() { add16(currentStatLine.points, GetWinPoints()); }
void CTeam::AddOvertimeWinPoints() { add16(currentStatLine.points, GetOvertimeWinPoints()); }
void CTeam::AddShootoutWinPoints() { add16(currentStatLine.points, GetShootoutWinPoints()); }
void CTeam::AddOvertimeLossPoints() { add16(currentStatLine.points, GetOvertimeLossPoints()); }
void CTeam::AddShootoutLossPoints() { add16(currentStatLine.points, GetShootoutLossPoints()); }
void CTeam::AddTiePoints() { add16(currentStatLine.points, GetTiePoints()); }

int32_t CTeam::FindGeneralManagerIndex() const
{
    if (gmOfferFlag)
        return -1;
    for (const int32_t i : staffPlacesOfTeam(*this)) {
        const CPersonal* person = g_PersonalList.at(i);
        if (!person || person->retired || person->staffRetired || !holdsStaffPostOf(*person, *this))
            continue;
        if (person->job == JOB_GM_HEAD_COACH || person->job == JOB_GENERAL_MANAGER)
            return i;
    }
    return -1;
}

TeamStatLine* CTeam::FindStatRecord(int32_t competitionId, int32_t kind, int32_t season) const
{
    for (TeamStatLine* record : competitionRecords) {
        if (!record)
            continue;
        if ((competitionId == -1 || record->tournamentId == competitionId) && record->kind == kind &&
            (season == -1 || record->season == season))
            return record;
    }
    return nullptr;
}

TeamStatLine* CTeam::StatRecordFor(int kind, int32_t competitionId)
{
    const int32_t season = currentSeason();
    if (TeamStatLine* found = FindStatRecord(competitionId, kind, season))
        return found;
    auto* record = new TeamStatLine();
    record->kind = uint16_t(kind);
    record->tournamentId = competitionId;
    record->season = uint16_t(season);
    competitionRecords.append(record);
    return record;
}

void CTeam::AddCompetitionGameTotals(const TeamStatLine& record, const Game& game)
{
    const int kind = game.m_nType == GAME_RELEGATION ? 8 : game.m_nType == GAME_NATIONAL_TOURNAMENT ? 10 : 5;
    StatRecordFor(kind, game.m_iTournamentId)->Add(record);
}

CPersonal* CTeam::GetBestStaffByRating(int kind) const
{
    CPersonal* best = nullptr;
    uint16_t bestRating = 0;
    for (const int32_t i : staffPlacesOfTeam(*this)) {
        CPersonal* person = g_PersonalList.at(i);
        if (!person || !holdsStaffPostOf(*person, *this))
            continue;
        const uint16_t rating = kind == 0   ? person->coachingGoalies
                                : kind == 1 ? person->coachingDefense
                                            : person->coachingForwards;
        if (rating > bestRating) {
            bestRating = rating;
            best = person;
        }
    }
    return best;
}

void CTeam::AddSkaterLineToStatRecord(const SkaterGameLine& line, int gameType, int32_t competitionId)
{
    uint16_t* c = StatRecordFor(statRecordKind(gameType), competitionId)->statCounters;
    add16(c[0], line.goals);
    add16(c[2], line.penaltyMinutes);
    add16(c[3], line.powerPlayGoals);
    add16(c[5], line.shorthandedGoals);
    add16(c[9], line.shotsOnGoal);
    add16(c[10], line.extraCountersD[0]);  // missed shots
    add16(c[11], line.hits);
    add16(c[12], line.faceoffs);
    add16(c[15], line.shotsBlocked);
    add16(c[16], line.takeaways);
    add16(c[17], line.giveaways);
    add16(c[18], line.penaltyMinutes / 2);
    add16(c[19], line.assists);
    add16(c[13], line.faceoffsWon);
}

void CTeam::AddShotLineToStatRecord(const SkaterGameLine& line, int gameType, int32_t competitionId)
{
    add16(StatRecordFor(statRecordKind(gameType), competitionId)->statCounters[14], line.shotsOnGoal);
}

void CTeam::AddGoalieLineToStatRecord(const GoalieGameLine& line, int gameType, int32_t competitionId)
{
    uint16_t* c = StatRecordFor(statRecordKind(gameType), competitionId)->statCounters;
    // The goalie line keeps no goals, assists or penalty minutes of its own, so only what it allowed is booked:
    // goals against, then the power-play and short-handed goals against. The goals scored into the net he had
    // left are the side's goals against too, as the running season's totals count them: without them a side's
    // goals against fell short of the other side's goals, and a tournament table's goal difference with them.
    add16(c[1], line.goalsAgainst + line.emptyNetGoals);
    add16(c[4], line.extraCounters[0]);
    add16(c[6], line.extraCounters[1]);
}

void CTeam::AddPowerPlaysToStatRecord(int chances, int timesShorthanded, int gameType, int32_t competitionId)
{
    uint16_t* c = StatRecordFor(statRecordKind(gameType), competitionId)->statCounters;
    add16(c[7], chances);
    add16(c[8], timesShorthanded);
}
