// CPersonal: the owner's monthly and season-end review of his club's general manager.
#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/board_news.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/standings_order.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <algorithm>
#include <cmath>

namespace {

// The review's draws divide the 32-bit value by 2^32, so they stay below 1.
double reviewDraw()
{
    return double(g_Random.randInt()) / 4294967296.0;
}

void traceReview(const QString& what, int32_t value)
{
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("ReviewGeneralManager - ") + what, QString::number(value));
}

// The club's place among the active clubs of its league and conference in the league's standings order
// (1-based, 99 when absent) and the number of those clubs.
void conferencePlace(const CLeague& league, const CTeam& club, int& place, int& count)
{
    QList<CTeam*> clubs;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == league.m_iId && team->conferenceIndex == club.conferenceIndex)
            clubs.append(team);
    std::stable_sort(clubs.begin(), clubs.end(),
                     StandingsByPercentage(league) ? LessByStandingsPercentage : LessByStandingsPoints);
    count = clubs.size();
    const int at = clubs.indexOf(const_cast<CTeam*>(&club));
    place = at >= 0 ? at + 1 : 99;
}

// The grade 1 (best fifth) to 5 of a place among n clubs; the bounds are strict and in floating point.
uint16_t standingGrade(int place, int n)
{
    if (place < 0.2 * n)
        return 1;
    if (place < 0.4 * n)
        return 2;
    if (place < 0.6 * n)
        return 3;
    if (place < 0.8 * n)
        return 4;
    return 5;
}

bool goalMetByGrade(uint16_t grade, uint16_t goal)
{
    switch (grade) {
    case 1:
        return goal != 0;
    case 2:
        return goal >= 2;
    case 3:
        return goal >= 3;
    case 4:
        return goal >= 4;
    default:
        return false;
    }
}

// The playoff race moves the grade of a club whose goal is the title, the playoffs or the playoff race by its
// distance g (in wins' worth of points) to the playoff places.
void applyPlayoffRace(uint16_t goal, double g, uint16_t& grade, bool& goalMet)
{
    if (goal == 0) {
        if (g > 0 && grade < 5)
            grade = 5;
        else if (g > -5 && grade < 4)
            grade = 4;
    } else if (goal == 1) {
        if (g < -5 && grade >= 3)
            grade = 2;
        else if (g <= 0 && grade >= 4)
            grade = 3;
        else if ((g <= 5 && grade == 5) || (g > 10 && grade < 4))
            grade = 4;
        goalMet = g <= 0;
    } else if (goal == 2) {
        if (g < -5 && grade >= 2)
            grade = 1;
        else if (g <= 0 && grade >= 3)
            grade = 2;
        else if (g <= 5 && grade >= 4)
            grade = 3;
        else if (g > 15 && grade < 4)
            grade = 4;
        if (g <= 0)
            goalMet = true;
    }
}

// What a month moves the confidence by before the random step; v is the owner's impatience.
int monthlyChange(uint16_t goal, uint16_t grade, int v)
{
    static const int kTop[5] = {8, 10, 12, 14, 15};
    static const int kRest[5][4] = {{5, 3, -3, -5}, {8, 4, -2, -4}, {10, 5, 0, -2}, {12, 7, 3, 0}, {13, 8, 4, 0}};
    const int row = std::min<int>(goal, 4);
    if (grade <= 1)
        return kTop[row];
    return kRest[row][std::min<int>(grade, 5) - 2] - v;
}

// The season-end factor: playoff result f (-1 missed) when the league held playoffs, else the standing grade.
double seasonEndFactor(uint16_t goal, bool withPlayoffs, int32_t f, uint16_t grade, uint16_t patience)
{
    static const double kMissed[3][4] = {{0.9, 0.85, 0.8, 0.75}, {0.97, 0.9, 0.85, 0.8}, {0.99, 0.95, 0.9, 0.87}};
    static const double kReached[4][4] = {
        {1.25, 1.1, 0.95, 0.9}, {1.3, 1.2, 1.1, 1.05}, {1.35, 1.25, 1.15, 1.1}, {1.5, 1.35, 1.25, 1.2}};
    static const double kByGrade[4][5] = {{1.1, 1.05, 0.9, 0.85, 0.8},
                                          {1.15, 1.075, 0.93, 0.86, 0.82},
                                          {1.17, 1.1, 0.95, 0.91, 0.89},
                                          {1.25, 1.2, 1.1, 0.95, 0.92}};
    const int row = std::min<int>(goal, 3);  // goals 3, 4 and any other share the last row
    const int gradeColumn = std::clamp<int>(grade, 1, 5) - 1;
    if (!withPlayoffs)
        return kByGrade[row][gradeColumn];
    if (f >= 0)
        return kReached[row][std::min<int>(f, 3)];
    if (row == 3)
        return kByGrade[row][gradeColumn];
    const int patienceColumn = patience >= 16 ? 0 : patience >= 11 ? 1 : patience >= 6 ? 2 : 3;
    return kMissed[row][patienceColumn];
}

// The club's played regular-season games of the last 30 days: wins, regulation losses and the rest (ties and
// losses after regulation).
struct MonthRecord
{
    int wins = 0;
    int losses = 0;
    int rest = 0;
    int games() const { return wins + losses + rest; }
};

MonthRecord monthRecord(const CLeague& league, const CTeam& club, const QDate& today)
{
    MonthRecord record;
    const QDate since = today.addDays(-30);
    const int32_t id = club.id;
    for (const Game* game : league.m_lGames) {
        if (!game || !game->m_bPlayed || game->m_nType != GAME_REGULAR_SEASON)
            continue;
        if (game->m_Date < since || game->m_Date > today)
            continue;
        const bool home = game->m_nHomeTeamId == id;
        if (!home && game->m_nAwayTeamId != id)
            continue;
        const int own = home ? game->m_nHomeGoals : game->m_nAwayGoals;
        const int against = home ? game->m_nAwayGoals : game->m_nHomeGoals;
        if (own > against) {
            ++record.wins;
            continue;
        }
        bool beyondRegulation = false;
        for (const GameEvent* event : game->m_lEvents)
            if (event && event->m_nPeriod >= 4) {
                beyondRegulation = true;
                break;
            }
        if (own < against && !beyondRegulation)
            ++record.losses;
        else
            ++record.rest;
    }
    return record;
}

// The grade of the month's results for the owner's goal.
uint16_t resultsGrade(uint16_t goal, int w, int l)
{
    double f[4] = {1.75, 1.25, 1.0, 0.55};
    if (goal == 0) {
        const double g0[4] = {2.0, 1.5, 1.0, 0.7};
        std::copy(g0, g0 + 4, f);
    } else if (goal >= 3) {
        const double g3[4] = {1.5, 1.0, 0.7, 0.4};
        std::copy(g3, g3 + 4, f);
    }
    for (int i = 0; i < 4; ++i)
        if (w > f[i] * l)
            return uint16_t(i + 1);
    return 5;
}

}  // namespace

void CPersonal::ReviewGeneralManager(bool seasonEnd)
{
    CTeam* club = CTeam::get(teamId);
    if (!club || id == g_CurrentManagerIndex)
        return;
    CPersonal* manager = CPersonal::get(club->GetGeneralManager());
    if (!manager)
        return;
    const CLeague* league = CLeague::get(club->leagueId);
    if (!league) {
        traceReview(QStringLiteral("League -> NULL "), club->leagueId);
        return;
    }
    const QDate today = worldCurrentDate();

    const QDate seasonStart = league->GetRegularSeasonStart();
    const bool earlySeason = !(seasonStart <= today) || seasonStart.daysTo(today) < 32;

    // A general manager new in his post is given a month; one without a dated job is judged as settled.
    const QDate started = manager->GetLatestJobStart();
    if (started.isValid() && started.daysTo(today) < 30)
        return;

    const uint16_t goal = club->ownersGoal;
    int place = 99;
    int clubs = 0;
    conferencePlace(*league, *club, place, clubs);
    uint16_t grade = standingGrade(place, clubs);
    bool goalMet = goalMetByGrade(grade, goal);

    const CTournament* playoffs = league->GetPlayoffTournament();
    if (playoffs && goal <= 2) {
        double gap = club->GetPointsBehindPlayoffLine();
        if (const LeagueRules* rules = g_RulesList.value(league->m_nRulesIndex, nullptr)) {
            if (rules->PointsWin == 1)
                gap *= 3.0;
            else if (rules->PointsWin == 2)
                gap *= 1.5;
        }
        applyPlayoffRace(goal, gap, grade, goalMet);
    }

    if (seasonEnd) {
        const int32_t finish = playoffs ? playoffs->GetFinishingRound(club->id) : -1;
        const double factor = seasonEndFactor(goal, playoffs != nullptr, finish, grade, patience);
        // Not limited here: the next monthly review brings a value above 100 back.
        confidence = uint16_t(std::trunc(confidence * factor));
        return;
    }

    const int v = std::max(0, (20 - int(patience)) / 3);
    double value = int(confidence) + monthlyChange(goal, grade, v);
    const double r = reviewDraw();
    const double r2 = reviewDraw();
    value += r < 0.5 ? 2.0 * r2 : -2.0 * r2;
    confidence = uint16_t(std::clamp(std::trunc(value), 0.0, 100.0));

    if (!club->IsHumanControlled())
        return;
    const MonthRecord month = monthRecord(*league, *club, today);
    if (month.games() < 4)
        return;
    const uint16_t results = earlySeason ? grade : resultsGrade(goal, month.wins, month.losses);
    const QString record = QStringLiteral("%1-%2-%3").arg(month.wins).arg(month.losses).arg(month.rest);
    PostMonthlyBoardUpdate(manager, club, grade, results, record, goalMet);
}
