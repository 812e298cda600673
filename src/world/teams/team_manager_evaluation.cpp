// CTeam: the owner's verdict on the general manager and the head coach after each decided game.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/text_category_news.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/staff_departures.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QVarLengthArray>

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

// The club's losses in the league's counted games, read in one walk of the game list and asked for as often as a
// loss's two parts need: the general manager's part and the head coach's each count the losses since their own
// man's start. The game list is not touched between the two parts (they post news and move the owner's
// confidence; a dismissal makes the caller walk again all the same).
class LossRecord
{
public:
    LossRecord(const CLeague& league, int32_t teamId) : m_league(league), m_teamId(teamId) {}

    // Losses dated after `start` (every loss with a null start) and the current losing run.
    LossWalk since(const QDate& start)
    {
        if (!m_walked)
            walk();
        LossWalk result;
        result.losingRun = m_losingRun;
        result.countedGames = m_countedGames;
        for (const QDate& date : qAsConst(m_lossDates))
            if (!start.isValid() || date > start)
                ++result.lossesSinceStart;
        return result;
    }

    // Called after a dismissal: the next question walks the games again.
    void forget() { m_walked = false; }

private:
    void walk()
    {
        m_walked = true;
        m_lossDates.clear();
        m_losingRun = 0;
        m_countedGames = 0;
        bool runOpen = true;
        for (int i = m_league.m_lGames.size() - 1; i >= 0; --i) {
            const Game* game = m_league.m_lGames.at(i);
            if (!counts(game))
                continue;
            ++m_countedGames;
            if (!plays(*game, m_teamId))
                continue;
            if (lostBy(*game, m_teamId)) {
                m_lossDates.append(game->m_Date);
                if (runOpen)
                    ++m_losingRun;
            } else {
                runOpen = false;
            }
        }
    }

    const CLeague& m_league;
    const int32_t m_teamId;
    bool m_walked = false;
    int m_losingRun = 0;
    int m_countedGames = 0;
    QVarLengthArray<QDate, 128> m_lossDates;  // newest first
};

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

// Whether a general manager or a head coach left the club this year or this season: over the staff whose job is
// general manager or head coach, in list order, their job-history entries with a complete end date in this year
// or season and the club's id. Asked for the general manager's part (both jobs, a person's entries read only
// while the other job's flag is not set: so only the first person found sets his flag) and for the head coach's
// (head coaches alone). One walk gives both answers; a dismissal makes the caller ask again.
struct Departures {
    bool managerLeft = false;      // both jobs read: a general manager found first
    bool coachLeft = false;        // both jobs read: a head coach found first
    bool coachLeftAlone = false;   // head coaches alone: any head coach found
};

bool leftClubRecently(const CPersonal& person, int32_t teamId, int year, int season)
{
    const int rows = person.jobHistory.size() / CPersonal::kJobHistoryRowLength;
    for (int row = 0; row < rows; ++row) {
        const int32_t endYear = person.GetJobHistoryValue(row, 5);
        if (endYear < 0 || person.GetJobHistoryValue(row, 6) < 0 || person.GetJobHistoryValue(row, 7) < 0)
            continue;
        if ((endYear != year && endYear != season) || person.GetJobHistoryValue(row, 0) != teamId)
            continue;
        return true;
    }
    return false;
}

Departures recentDepartures(int32_t teamId)
{
    Departures found;
    const int year = worldCurrentDate().year();
    const int season = g_WorldState ? g_WorldState->current_year : year;
    // Only the staff who ended a job with the club this year or season can answer, so the walk goes over them
    // alone, in list order as the whole list would.
    for (const int32_t place : staffPlacesLeftClub(teamId, year, season)) {
        const CPersonal* person = g_PersonalList.value(place);
        if (!person)
            continue;
        const bool manager = person->job == JOB_GENERAL_MANAGER;
        const bool coach = person->job == JOB_HEAD_COACH;
        if (!manager && !coach)
            continue;
        if (manager && found.managerLeft)
            continue;  // a second general manager found changes no answer
        if (!leftClubRecently(*person, teamId, year, season))
            continue;
        if (coach) {
            found.coachLeftAlone = true;
            if (!found.managerLeft)
                found.coachLeft = true;
            break;  // both answers are decided: the first found set his flag, and a head coach is found
        }
        found.managerLeft = true;  // no head coach was found before him: that would have ended the walk
    }
    return found;
}

// The departures of a loss, walked on the first question.
class DepartureRecord
{
public:
    explicit DepartureRecord(int32_t teamId) : m_teamId(teamId) {}
    const Departures& get()
    {
        if (!m_walked) {
            m_found = recentDepartures(m_teamId);
            m_walked = true;
        }
        return m_found;
    }
    void forget() { m_walked = false; }

private:
    const int32_t m_teamId;
    bool m_walked = false;
    Departures m_found;
};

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
    const LeagueRules* rules = LeagueRules::get(league->GetRulesIndex());
    const CTournament* playoffs = league->GetPlayoffTournament();
    const bool qualifies = playoffs && playoffs->tournamentEligibility(this);
    const TeamSeasonRecord* last = GetLastSeasonRecord();
    const bool champion = last && last->champion;
    const double goalTerm = 2.0 * ownersGoal;
    DepartureRecord departures(id);   // walked at most once per part that asks, again after a dismissal
    LossRecord losses(*league, id);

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
            const bool managerLeft = departures.get().managerLeft;
            const bool coachLeft = departures.get().coachLeft;
            double score = -2;
            if (managerLeft)
                score -= 30;
            if (coachLeft)
                score -= 10;
            const LossWalk walk = losses.since(newestJobStart(*manager));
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
            const LossWalk walk = losses.since(QDate());
            score += walk.losingRun + gamesLeftReduction(walk) + contractReduction(*manager);
            if (roll() + goalTerm < score) {
                FireGeneralManager();
                gmOnNotice = false;
                departures.forget();  // the dismissal and the posts it refills write jobs and job histories
                losses.forget();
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
    if (!coachOnNotice) {
        const bool coachLeft = departures.get().coachLeftAlone;
        double score = coachLeft ? -8 : 2;
        const LossWalk walk = losses.since(newestJobStart(*coach));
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
        const bool coachLeft = departures.get().coachLeftAlone;
        double score = coachLeft ? 3 : 23;
        if (champion)
            score = coachLeft ? -22 : -2;
        if (playoffs && qualifies)
            score -= 20;
        const LossWalk walk = losses.since(QDate());
        if (!coachLeft)
            score += walk.losingRun;
        score += gamesLeftReduction(walk) + contractReduction(*coach);
        if (roll() + goalTerm < score) {
            FireHeadCoach();
            coachOnNotice = false;
        }
    }
}
