// CTeam: the owner's verdict on the general manager and the head coach after each decided game.
#include "world/teams/team.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/text_category_news.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

namespace {

// A real number from 1 to below 101.
double roll()
{
    return double(g_Random.randInt()) / 4294967296.0 * 100.0 + 1.0;
}

bool counts(const Game* game)
{
    return game && game->m_bPlayed && game->m_nType != GAME_PRESEASON;
}

bool plays(const Game& game, int32_t teamId)
{
    return game.m_nHomeTeamId == teamId || game.m_nAwayTeamId == teamId;
}

bool wonBy(const Game& game, int32_t teamId)
{
    return game.m_nHomeTeamId == teamId ? game.m_nHomeGoals > game.m_nAwayGoals
                                         : game.m_nAwayGoals > game.m_nHomeGoals;
}

bool lostBy(const Game& game, int32_t teamId)
{
    return game.m_nHomeTeamId == teamId ? game.m_nHomeGoals < game.m_nAwayGoals
                                         : game.m_nAwayGoals < game.m_nHomeGoals;
}

// The club's straight wins counted from the league's last game backwards (the game being recorded is not yet
// marked played, so this sees the results before it).
int recentWins(const CLeague& league, int32_t teamId)
{
    int wins = 0;
    for (int i = league.m_lGames.size() - 1; i >= 0; --i) {
        const Game* game = league.m_lGames.at(i);
        if (!counts(game) || !plays(*game, teamId))
            continue;
        if (!wonBy(*game, teamId))
            break;
        ++wins;
    }
    return wins;
}

struct LossWalk {
    int lossesSinceStart = 0;
    int losingRun = 0;
    int countedGames = 0;
};

// Losses dated after `start` (every loss with a null start) and the current losing run.
LossWalk walkLosses(const CLeague& league, int32_t teamId, const QDate& start)
{
    LossWalk walk;
    bool runOpen = true;
    for (int i = league.m_lGames.size() - 1; i >= 0; --i) {
        const Game* game = league.m_lGames.at(i);
        if (!counts(game))
            continue;
        ++walk.countedGames;
        if (!plays(*game, teamId))
            continue;
        if (lostBy(*game, teamId)) {
            if (!start.isValid() || game->m_Date > start)
                ++walk.lossesSinceStart;
            if (runOpen)
                ++walk.losingRun;
        } else {
            runOpen = false;
        }
    }
    return walk;
}

// The start of the person's newest job; a null date without one.
QDate newestJobStart(const CPersonal& person)
{
    const int rows = person.jobHistory.size() / CPersonal::kJobHistoryRowLength;
    if (rows <= 0)
        return QDate();
    const QDate start(person.GetJobHistoryValue(rows - 1, 2), person.GetJobHistoryValue(rows - 1, 3),
                      person.GetJobHistoryValue(rows - 1, 4));
    return start.isValid() ? start : QDate();
}

// Whether a general manager (managerLeft) or a head coach (coachLeft) left the club this year or this season.
// coachesOnly looks at head coaches alone.
void recentDepartures(int32_t teamId, bool coachesOnly, bool& managerLeft, bool& coachLeft)
{
    managerLeft = coachLeft = false;
    const int year = worldCurrentDate().year();
    const int season = g_WorldState ? g_WorldState->current_year : year;
    for (const CPersonal* person : qAsConst(g_PersonalList)) {
        if (!person)
            continue;
        const bool manager = person->job == JOB_GENERAL_MANAGER;
        const bool coach = person->job == JOB_HEAD_COACH;
        if (!(coach || (manager && !coachesOnly)))
            continue;
        const int rows = person->jobHistory.size() / CPersonal::kJobHistoryRowLength;
        for (int row = 0; row < rows; ++row) {
            if ((coach && managerLeft) || (!coach && coachLeft))
                break;  // this person's rows could only set the flag already set
            const int32_t endYear = person->GetJobHistoryValue(row, 5);
            if (endYear < 0 || person->GetJobHistoryValue(row, 6) < 0 || person->GetJobHistoryValue(row, 7) < 0)
                continue;
            if ((endYear != year && endYear != season) || person->GetJobHistoryValue(row, 0) != teamId)
                continue;
            if (coach)
                coachLeft = true;
            else
                managerLeft = true;
        }
    }
}

uint16_t confidenceForScore(double score)
{
    const struct {
        double atMost;
        uint16_t confidence;
    } steps[] = {{-40, 100}, {-30, 90}, {-20, 80}, {-10, 70}, {-5, 60}, {0, 50}, {5, 40}, {10, 30}, {15, 20}};
    for (const auto& step : steps)
        if (score <= step.atMost)
            return step.confidence;
    return 10;
}

}  // namespace

void CTeam::EvaluateManagerAfterGame(bool won)
{
    CPersonal* manager = g_PersonalList.value(GetGeneralManager());
    CPersonal* owner = g_PersonalList.value(GetOwner());
    CPersonal* coach = g_PersonalList.value(headCoachId);
    const CLeague* league = g_LeagueList.value(leagueId);
    if (!league)
        return;  // every part walks the league's games
    const LeagueRules* rules = DATABASE::GetRules(league->GetRulesIndex());
    const CTournament* playoffs = league->GetPlayoffTournament();
    const bool qualifies = playoffs && playoffs->tournamentEligibility(this);
    const TeamSeasonRecord* last = GetLastSeasonRecord();
    const bool champion = last && last->champion;
    const double goalTerm = 2.0 * ownersGoal;

    auto gamesLeftReduction = [&](const LossWalk& walk) {
        return league->m_lGames.size() - walk.countedGames <= 10 ? -20 : 0;
    };
    auto contractReduction = [](const CPersonal& person) {
        return person.contractYears > 1 ? 5 - 5 * int(person.contractYears) : 0;
    };

    if (manager && (!manager->humanManager || manager->mayBeDismissed)) {
        if (won) {
            if (gmOnNotice && recentWins(*league, id) >= 2) {
                gmOnNotice = false;
                if (owner)
                    owner->confidence = 10;
            }
        } else if (!gmOnNotice) {
            bool managerLeft = false;
            bool coachLeft = false;
            recentDepartures(id, false, managerLeft, coachLeft);
            double score = -2;
            if (managerLeft)
                score -= 30;
            if (coachLeft)
                score -= 10;
            const LossWalk walk = walkLosses(*league, id, newestJobStart(*manager));
            if (!managerLeft) {
                score += walk.losingRun;
                if (manager->humanManager && manager->job == JOB_GENERAL_MANAGER && coachOnNotice) {
                    score += walk.losingRun;
                    if (walk.losingRun == 5)
                        PostLosingStreakNews(this, coach, manager);
                }
            }
            const uint16_t halfSeason = uint16_t(rules ? rules->GetGamesPerTeam() : 0) / 2;
            if (uint16_t(walk.lossesSinceStart) > halfSeason)
                score += uint16_t(walk.lossesSinceStart) - halfSeason;
            const TeamStatLine& s = currentStatLine;
            const int results = s.regulationWins + s.regulationLosses + s.overtimeWins + s.overtimeLosses +
                                s.shootoutWins + s.shootoutLosses;
            if (results < 20)
                score += 2 * results - 40;
            if (champion)
                score -= 10;
            if (playoffs)
                score += qualifies ? -5 : 5;
            if (owner)
                owner->confidence = confidenceForScore(score);
            if (roll() + goalTerm < score) {
                gmOnNotice = true;
                PostManagerOnNoticeNews(this, manager, true);
            }
        } else {
            double score = 18;
            if (owner)
                owner->confidence = 0;
            if (champion)
                score = -7;
            if (playoffs && qualifies)
                score -= 20;
            const LossWalk walk = walkLosses(*league, id, QDate());
            score += walk.losingRun + gamesLeftReduction(walk) + contractReduction(*manager);
            if (roll() + goalTerm < score) {
                FireGeneralManager();
                gmOnNotice = false;
            }
        }
    }

    // The dismissal above may have refilled the posts: look the head coach up again.
    coach = g_PersonalList.value(headCoachId);
    if (!coach || coach->job == JOB_GM_HEAD_COACH)
        return;
    if (won) {
        if (coachOnNotice && recentWins(*league, id) >= 2)
            coachOnNotice = false;
        return;
    }
    bool managerLeft = false;
    bool coachLeft = false;
    if (!coachOnNotice) {
        recentDepartures(id, true, managerLeft, coachLeft);
        double score = coachLeft ? -8 : 2;
        const LossWalk walk = walkLosses(*league, id, newestJobStart(*coach));
        if (!coachLeft)
            score += walk.losingRun;
        const uint16_t halfSeason = uint16_t(rules ? rules->GetGamesPerTeam() : 0) / 2;
        if (uint16_t(walk.lossesSinceStart) > halfSeason)
            score += uint16_t(walk.lossesSinceStart) - halfSeason;
        const TeamStatLine& s = currentStatLine;
        const int results = s.regulationWins + s.regulationLosses + s.overtimeWins + s.overtimeLosses +
                            s.shootoutWins + s.shootoutLosses;
        if (results < 20)
            score += 2 * results - 40;
        if (champion)
            score -= 10;
        if (playoffs)
            score += qualifies ? -5 : 5;
        if (roll() + goalTerm < score) {
            coachOnNotice = true;
            PostManagerOnNoticeNews(this, coach, false);
        }
    } else if (!IsHumanControlled()) {
        recentDepartures(id, true, managerLeft, coachLeft);
        double score = coachLeft ? 3 : 23;
        if (champion)
            score = coachLeft ? -22 : -2;
        if (playoffs && qualifies)
            score -= 20;
        const LossWalk walk = walkLosses(*league, id, QDate());
        if (!coachLeft)
            score += walk.losingRun;
        score += gamesLeftReduction(walk) + contractReduction(*coach);
        if (roll() + goalTerm < score) {
            FireHeadCoach();
            coachOnNotice = false;
        }
    }
}
