// CSim: the rating differences with the coaches' bonus and the momentum of the score, and the coach edges.
#include "engine/sim.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/stat_lines.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QtGlobal>
#include <cmath>

namespace {

// The head coach of a team: the staff entry at its head-coach index; null when the index leads nowhere.
const CPersonal* headCoachOf(const CTeam* team)
{
    if (!team)
        return nullptr;
    const int32_t index = team->GetHeadCoachId();
    if (index < 0 || index >= g_PersonalList.size())
        return nullptr;
    return g_PersonalList.at(index);
}

// The two weights of a coaching style; a style outside 0..4 weighs nothing.
void styleWeights(int style, double& a, double& b)
{
    static const double kWeights[5][2] = {{0.8, 1.2}, {0.9, 1.1}, {1.0, 1.0}, {1.1, 0.9}, {1.2, 0.8}};
    if (style < 0 || style > 4) {
        a = b = 0.0;
        return;
    }
    a = kWeights[style][0];
    b = kWeights[style][1];
}

// Whether a tally has taken in every event of the game as it stands: eventTally would then give it unchanged (the
// same fields it checks, and its walk from the counted events finds none), so it is used as it is. The tally's type
// is the sim's own, hence deduced.
template <class Tally>
bool tallyTakesInEveryEvent(const Tally& tally, const Game* game)
{
    const QList<GameEvent*>& events = game->m_lEvents;
    return tally.game == game && tally.counted > 0 && tally.counted == events.size() &&
           tally.first == events.first() && tally.teams[1] == game->m_nHomeTeamId &&
           tally.teams[0] == game->m_nAwayTeamId;
}

}  // namespace

const CSim::EventTally& CSim::eventTally() const
{
    const QList<GameEvent*>& events = game->m_lEvents;
    const GameEvent* first = events.isEmpty() ? nullptr : events.first();
    if (tally.game != game || tally.counted > events.size() || (tally.counted > 0 && tally.first != first) ||
        tally.teams[1] != game->m_nHomeTeamId || tally.teams[0] != game->m_nAwayTeamId) {
        tally = EventTally();
        tally.game = game;
        tally.teams[1] = game->m_nHomeTeamId;
        tally.teams[0] = game->m_nAwayTeamId;
    }
    tally.first = first;
    // The momentum reads the counts alone: only an event that moves one of them drops it.
    for (int i = tally.counted; i < events.size(); ++i) {
        const GameEvent* event = events.at(i);
        if (!event || (event->m_nKind != 1 && event->m_nKind != 2) || event->m_nPeriod >= EventTally::kPeriods)
            continue;
        for (int home : {0, 1}) {
            if (event->m_nTeamId != tally.teams[home])
                continue;
            ++tally.shots[home][event->m_nPeriod];
            if (event->m_nKind == 2)
                ++tally.goals[home][event->m_nPeriod];
            tally.momentumKnown = false;
        }
    }
    tally.counted = events.size();
    return tally;
}

int CSim::periodShots(bool home, int periodNumber) const
{
    if (!game)
        return 0;
    if (periodNumber < 0 || periodNumber >= EventTally::kPeriods)
        return game->CountShots(home, false, uint16_t(periodNumber));
    return eventTally().shots[home ? 1 : 0][periodNumber];
}

int CSim::periodGoals(bool home, int periodNumber) const
{
    if (!game)
        return 0;
    if (periodNumber < 0 || periodNumber >= EventTally::kPeriods)
        return game->CountGoals(home, uint16_t(periodNumber));
    return eventTally().goals[home ? 1 : 0][periodNumber];
}

double CSim::momentum(int side) const
{
    const bool home = side == SIDE_HOME;
    const int current = periodIndex + 1;
    const int previous = periodIndex;
    // The running counts are brought up to date once for all eight figures.
    const EventTally* counts = game ? &eventTally() : nullptr;
    const auto shots = [&](bool forHome, int period) {
        if (!counts || period < 0 || period >= EventTally::kPeriods)
            return periodShots(forHome, period);
        return counts->shots[forHome ? 1 : 0][period];
    };
    const auto goals = [&](bool forHome, int period) {
        if (!counts || period < 0 || period >= EventTally::kPeriods)
            return periodGoals(forHome, period);
        return counts->goals[forHome ? 1 : 0][period];
    };
    const auto term = [&](int period) {
        return (shots(home, period) - shots(!home, period)) / 10.0 + (goals(home, period) - goals(!home, period));
    };
    return (3.0 * term(current) + term(previous)) * 0.25;
}

void CSim::computeRatingDifferences()
{
    homeAttackDiff = evOffensiveOffence[SIDE_HOME] - evCounterOffensive[SIDE_AWAY];
    homeDefendDiff = evDefensiveOffence[SIDE_HOME] - evCounterDefensive[SIDE_AWAY];
    homePowerPlayDiff = powerPlayOffence[SIDE_HOME] - penaltyKillCounter[SIDE_AWAY];
    homePenaltyKillDiff = penaltyKillOffence[SIDE_HOME] - powerPlayCounter[SIDE_AWAY];
    awayAttackDiff = evOffensiveOffence[SIDE_AWAY] - evCounterOffensive[SIDE_HOME];
    awayDefendDiff = evDefensiveOffence[SIDE_AWAY] - evCounterDefensive[SIDE_HOME];
    awayPowerPlayDiff = powerPlayOffence[SIDE_AWAY] - penaltyKillCounter[SIDE_HOME];
    awayPenaltyKillDiff = penaltyKillOffence[SIDE_AWAY] - powerPlayCounter[SIDE_HOME];

    const auto addToHome = [this](int amount) {
        homeAttackDiff += amount;
        homeDefendDiff += amount;
        homePowerPlayDiff += amount;
        homePenaltyKillDiff += amount;
    };
    const auto addToAway = [this](int amount) {
        awayAttackDiff += amount;
        awayDefendDiff += amount;
        awayPowerPlayDiff += amount;
        awayPenaltyKillDiff += amount;
    };
    if (const CPersonal* coach = headCoachOf(homeTeam))
        addToHome(coach->ingameTactics);
    if (const CPersonal* coach = headCoachOf(awayTeam))
        addToAway(coach->ingameTactics);

    // Each side's momentum is rounded on its own: +0.5 gives one side 1 while -0.5 gives the other 0. The away
    // side's momentum is the home side's negated to the last bit (every difference is negated, and division,
    // sums and products round the same way on either sign), so the tally is walked once.
    // The momentum reads only the running counts of two periods: while the tally takes in nothing new and the
    // period stays, it is the one worked out last.
    double homeMomentum = 0.0;
    const EventTally* counts = nullptr;
    if (game)
        counts = tallyTakesInEveryEvent(tally, game) ? &tally : &eventTally();
    if (counts && counts->momentumKnown && counts->momentumPeriod == periodIndex) {
        homeMomentum = counts->homeMomentum;
    } else {
        homeMomentum = momentum(SIDE_HOME);
        if (counts && periodIndex >= 0 && periodIndex + 1 < EventTally::kPeriods) {
            tally.momentumKnown = true;
            tally.momentumPeriod = periodIndex;
            tally.homeMomentum = homeMomentum;
        }
    }
    addToHome(qRound(homeMomentum));
    addToAway(qRound(-homeMomentum));
}

void CSim::computeCoachEdges(bool withShots)
{
    const CPersonal* homeCoach = headCoachOf(homeTeam);
    const CPersonal* awayCoach = headCoachOf(awayTeam);
    if (!homeCoach || !awayCoach)
        return;

    // The period that has just ended; every overtime period looks back at the third.
    const int previous = periodIndex;
    const double shotEdge =
        withShots ? (periodShots(true, previous) - periodShots(false, previous)) / 10.0 : 0.0;

    double a = 0.0, b = 0.0;
    styleWeights(homeCoach->offensivePreference, a, b);
    const double t = homeCoach->tactics;
    homeCoachEdge = qRound(t * a + 1 + t * b + 1 + shotEdge);

    styleWeights(awayCoach->offensivePreference, a, b);
    const double u = awayCoach->tactics;
    awayCoachEdge = qRound(u * a + u * b - shotEdge);

    homeCoachEdge = int32_t(std::trunc(g_Random.rand() * 5 + 1 + homeCoachEdge));
    awayCoachEdge = int32_t(std::trunc(g_Random.rand() * 5 + 1 + awayCoachEdge));
    coachEdgeSide = homeCoachEdge < awayCoachEdge ? -1 : 1;
}

int32_t CSim::computePeriodShotDifference() const
{
    const int current = periodIndex + 1;
    // Both sides' counts come from one bringing up to date of the running tally, as each side's own would give.
    if (game && current >= 0 && current < EventTally::kPeriods) {
        const EventTally& counts = tallyTakesInEveryEvent(tally, game) ? tally : eventTally();
        return counts.shots[1][current] - counts.shots[0][current];
    }
    return periodShots(true, current) - periodShots(false, current);
}
