// Statistics report: plays many games between generated clubs of different strength and prints what an average
// team does in a game, to be held against real hockey. With --equal every club is of one quality (--quality,
// 5 by default), so that the engine's averages can be read apart from the spread of club strength. The flow of the
// games follows: how they stand after regulation and with two minutes left, the goal rates of the last ten minutes
// by the score, and the overtime's goal rate.
//
//   game_statistics_report [--games N] [--teams N] [--seed N] [--equal [--quality N]] [--lines]
//
// --lines adds the ice time and points of each forward line and defence pair as the engine built them.
#include "foundation/random_generator.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/result_signature.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/leagues/standings_order.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Totals {
    long games = 0;
    long teamGames = 0;  // two per game
    long goals = 0;
    long shotsOnGoal = 0;
    long shotsAgainst = 0;  // faced by goalies
    long goalsAgainst = 0;  // allowed by goalies
    long powerPlayChances = 0;
    long powerPlayGoals = 0;
    long penaltyMinutes = 0;
    long minors = 0;  // minors and double minors
    long majors = 0;
    long misconducts = 0;  // misconducts and game misconducts
    long fights = 0;
    long hits = 0;
    long blockedShots = 0;
    long faceoffs = 0;
    long overtimeGames = 0;
    long shootoutGames = 0;
    long emptyNetGoals = 0;
    long homeWins = 0;
    long strongerWins = 0;  // games between clubs of different strength won by the stronger one
    long unevenGames = 0;
    // The margin at the end of regulation (0, 1, 2, 3 or more), and without its empty-net goals.
    long margins[4] = {}, marginsGuarded[4] = {};
    // The overtime: its shots on goal and goals, its seconds played, and its goals by strength (even, power play,
    // short-handed).
    long overtimeShots = 0;
    long overtimeGoals = 0;
    long overtimeSeconds = 0;
    long overtimeGoalsBy[3] = {};
    // The third period's last ten minutes, by the score of the moment (level, one apart, more): seconds and goals.
    double lateSeconds[3] = {};
    long lateGoals[3] = {};
    // Games level, one or two goals apart with two minutes left, and of them those level after regulation.
    long twoMinutesLeft[3] = {}, levelFrom[3] = {};
    // Ice time of the game lines' members (seconds, all and at even strength), by line and pair, summed over sides.
    double lineIce[4] = {}, lineEven[4] = {}, pairIce[4] = {}, pairEven[4] = {};
    double linePoints[4] = {}, pairPoints[4] = {};
    long lineSides = 0;
};

int argument(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    }
    return fallback;
}

bool flag(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return true;
    }
    return false;
}

double perTeamGame(long value, const Totals& t)
{
    return t.teamGames ? double(value) / double(t.teamGames) : 0.0;
}

double percent(long part, long whole)
{
    return whole ? 100.0 * double(part) / double(whole) : 0.0;
}

// The game's flow from its events, in the order they came: the margin at the end of regulation, the score of each
// moment of the third period's last ten minutes and its goals, the score with two minutes left, and the
// overtime's goals and seconds (those of its length when no goal ended it).
void readGameFlow(const Game& game, uint16_t homeId, int overtimeLength, Totals& t)
{
    int score[2] = {};     // away, home
    int openNet[2] = {};   // the goals into a guarded net
    int lateFrom = 600;    // the late part's start into the third period, then its last goal's time
    int twoLeft = -1;      // the margin with two minutes left, once seen
    bool overtimeGoal = false;
    for (const GameEvent* event : game.m_lEvents) {
        if (!event || event->m_nPeriod > 4 || (event->m_nKind != 1 && event->m_nKind != 2))
            continue;
        if (event->m_nPeriod == 4) {
            ++t.overtimeShots;
            if (event->m_nKind != 2)
                continue;
            ++t.overtimeGoals;
            ++t.overtimeGoalsBy[std::min(2, std::max(0, (event->m_nSubKind - 1) % 4))];
            if (!overtimeGoal)
                t.overtimeSeconds += event->m_nTime;
            overtimeGoal = true;
            continue;
        }
        if (event->m_nKind != 2)
            continue;
        const int apart = std::abs(score[1] - score[0]);
        if (event->m_nPeriod == 3 && event->m_nTime >= 1080 && twoLeft < 0)
            twoLeft = apart;
        if (event->m_nPeriod == 3 && event->m_nTime >= 600) {
            t.lateSeconds[std::min(2, apart)] += event->m_nTime - lateFrom;
            ++t.lateGoals[std::min(2, apart)];
            lateFrom = event->m_nTime;
        }
        const int side = event->m_nTeamId == homeId ? 1 : 0;
        ++score[side];
        if (event->m_nSubKind < 4)
            ++openNet[side];
    }
    const int apart = std::abs(score[1] - score[0]);
    t.lateSeconds[std::min(2, apart)] += 1200 - lateFrom;
    if (twoLeft < 0)
        twoLeft = apart;
    if (twoLeft <= 2) {
        ++t.twoMinutesLeft[twoLeft];
        if (apart == 0)
            ++t.levelFrom[twoLeft];
    }
    ++t.margins[std::min(3, apart)];
    ++t.marginsGuarded[std::min(3, std::abs(openNet[1] - openNet[0]))];
    if (!overtimeGoal)
        t.overtimeSeconds += overtimeLength;
}

}  // namespace

int main(int argc, char** argv)
{
    const int games = argument(argc, argv, "--games", 2000);
    const int teamCount = argument(argc, argv, "--teams", 16);
    const uint32_t seed = uint32_t(argument(argc, argv, "--seed", 20200815));

    const bool equal = flag(argc, argv, "--equal");
    const int equalQuality = std::min(10, argument(argc, argv, "--quality", 5));

    rkv_test::FixtureApplication app(argc, argv);
    rkv_test::FixtureWorld world(teamCount, seed);
    // A realistic spread: from weak to strong clubs, every strength several times over; or one strength.
    const QList<int> qualities = equal ? QList<int>{equalQuality} : QList<int>{4, 5, 5, 6, 6, 7};
    world.generateRosters(qualities);
    world.readyForGames();

    GameSettings settings;
    GameSettings* const previousSettings = g_GameSettings;
    g_GameSettings = &settings;
    CSim sim;
    CSim* const previousSim = g_CSim;
    g_CSim = &sim;

    Totals t;
    for (int i = 0; i < games; ++i) {
        // Every pairing in turn, home and away alternating.
        const int home = i % teamCount;
        const int away = (home + 1 + (i / teamCount) % (teamCount - 1)) % teamCount;
        CTeam* clubs[2] = {world.teams.at(away), world.teams.at(home)};  // index 1 home
        long chancesBefore[2];
        for (int side : {0, 1})
            chancesBefore[side] = clubs[side]->currentStatLine.statCounters[TeamCounter::PowerPlayChances];

        Game game;
        rkv_test::readyLeagueGame(game, world.league, clubs[1], clubs[0], 0);
        sim.playGame(world.league, &game, nullptr, false, true);

        ++t.games;
        t.teamGames += 2;
        t.goals += game.m_nHomeGoals + game.m_nAwayGoals;
        if (sim.overtimeCount > 0 || sim.wentToShootout)
            ++t.overtimeGames;
        if (sim.wentToShootout)
            ++t.shootoutGames;
        if (game.m_nHomeGoals > game.m_nAwayGoals)
            ++t.homeWins;
        const int homeQuality = qualities.at(home % qualities.size());
        const int awayQuality = qualities.at(away % qualities.size());
        if (homeQuality != awayQuality) {
            ++t.unevenGames;
            if ((homeQuality > awayQuality) == (game.m_nHomeGoals > game.m_nAwayGoals))
                ++t.strongerWins;
        }
        const int overtimeMinutes = sim.leagueRules ? int(sim.leagueRules->LengthOvertime) : 0;
        readGameFlow(game, uint16_t(clubs[1]->GetId()), sim.overtimeCount * overtimeMinutes * 60, t);
        for (int side : {0, 1})
            t.powerPlayChances += clubs[side]->currentStatLine.statCounters[TeamCounter::PowerPlayChances] -
                                  chancesBefore[side];
        // Each dressed player's newest game line is this game's.
        for (const CPlayer* player : qAsConst(game.m_lPlayers)) {
            if (player->IsSkater()) {
                if (player->SkaterStatLines.isEmpty())
                    continue;
                const SkaterGameLine& line = *player->SkaterStatLines.last();
                t.shotsOnGoal += line.shotsOnGoal;
                t.powerPlayGoals += line.powerPlayGoals;
                t.penaltyMinutes += line.penaltyMinutes;
                t.minors += line.extraCountersC[0];
                t.majors += line.extraCountersC[1];
                t.misconducts += line.extraCountersC[2] + line.extraCountersC[3];
                t.fights += line.fights;
                t.hits += line.hits;
                t.blockedShots += line.shotsBlocked;
                t.faceoffs += line.faceoffsWon;
            } else if (!player->GoalieStatLines.isEmpty()) {
                const GoalieGameLine& line = *player->GoalieStatLines.last();
                t.shotsAgainst += line.shotsAgainst;
                t.goalsAgainst += line.goalsAgainst;
                t.emptyNetGoals += line.emptyNetGoals;
            }
        }
        // The game lines as the engine built them: ice time of each line's and pair's members.
        for (int side : {0, 1}) {
            ++t.lineSides;
            for (int group = 0; group < 2; ++group) {
                const QVector<CPlayer*>& list = sim.unitPlayers[side][group == 0 ? PLAYERS_FORWARDS : PLAYERS_DEFENCE];
                const int size = group == 0 ? 3 : 2;
                for (int i = 0; i < list.size() && i < 4 * size; ++i) {
                    const CPlayer* player = list.at(i);
                    if (!player || player->SkaterStatLines.isEmpty())
                        continue;
                    const SkaterGameLine& line = *player->SkaterStatLines.last();
                    const double all = line.timeOnIce / double(size);
                    const double even = (line.timeOnIce - line.powerPlayTimeOnIce - line.shorthandedTimeOnIce) /
                                        double(size);
                    (group == 0 ? t.lineIce : t.pairIce)[i / size] += all;
                    (group == 0 ? t.lineEven : t.pairEven)[i / size] += even;
                    (group == 0 ? t.linePoints : t.pairPoints)[i / size] += line.goals + line.assists;
                }
            }
        }
        // The recorded game holds its events in one block: the game frees them, each as it was made.
        game.ClearEvents();
        // A day between this game and the next, as a season gives it: tired clubs would play games of more line
        // changes and goals than any of a season.
        rkv_test::FixtureWorld::restADay();
    }

    if (equal)
        std::printf("%ld games between %d clubs all of quality %d (seed %u); per team per game:\n", t.games,
                    teamCount, equalQuality, seed);
    else
        std::printf("%ld games between %d clubs of qualities 4-7 (seed %u); per team per game:\n", t.games,
                    teamCount, seed);
    std::printf("  goals                 %6.2f\n", perTeamGame(t.goals, t));
    std::printf("  shots on goal         %6.2f\n", perTeamGame(t.shotsOnGoal, t));
    std::printf("  save percentage       %6.3f\n",
                t.shotsAgainst ? 1.0 - double(t.goalsAgainst) / double(t.shotsAgainst) : 0.0);
    std::printf("  power-play chances    %6.2f\n", perTeamGame(t.powerPlayChances, t));
    std::printf("  power-play percentage %6.1f\n", percent(t.powerPlayGoals, t.powerPlayChances));
    std::printf("  penalty minutes       %6.2f\n", perTeamGame(t.penaltyMinutes, t));
    std::printf("    minors              %6.2f\n", perTeamGame(t.minors, t));
    std::printf("    majors              %6.3f\n", perTeamGame(t.majors, t));
    std::printf("    misconducts         %6.3f\n", perTeamGame(t.misconducts, t));
    std::printf("    fights              %6.3f\n", perTeamGame(t.fights, t));
    std::printf("  hits                  %6.2f\n", perTeamGame(t.hits, t));
    std::printf("  blocked shots         %6.2f\n", perTeamGame(t.blockedShots, t));
    std::printf("  faceoffs won          %6.2f\n", perTeamGame(t.faceoffs, t));
    std::printf("  empty-net goals       %6.3f\n", perTeamGame(t.emptyNetGoals, t));
    std::printf("per game:\n");
    std::printf("  to overtime           %5.1f %%\n", percent(t.overtimeGames, t.games));
    std::printf("  to the shoot-out      %5.1f %%\n", percent(t.shootoutGames, t.games));
    std::printf("  overtime games decided in the shoot-out %5.1f %% of %ld\n", percent(t.shootoutGames, t.overtimeGames),
                t.overtimeGames);
    std::printf("  empty-net goals       %6.3f\n", t.games ? double(t.emptyNetGoals) / double(t.games) : 0.0);
    std::printf("  home wins             %5.1f %%\n", percent(t.homeWins, t.games));
    std::printf("  margin after regulation 0/1/2/3+ goals: %.1f %.1f %.1f %.1f %% (without empty-net goals: %.1f %.1f "
                "%.1f %.1f %%)\n",
                percent(t.margins[0], t.games), percent(t.margins[1], t.games), percent(t.margins[2], t.games),
                percent(t.margins[3], t.games), percent(t.marginsGuarded[0], t.games),
                percent(t.marginsGuarded[1], t.games), percent(t.marginsGuarded[2], t.games),
                percent(t.marginsGuarded[3], t.games));
    for (int k = 0; k < 3; ++k)
        std::printf("  %s with two minutes left: %5.1f %% of games, %5.1f %% of them level after regulation\n",
                    k == 0 ? "level    " : k == 1 ? "one apart" : "two apart", percent(t.twoMinutesLeft[k], t.games),
                    percent(t.levelFrom[k], t.twoMinutesLeft[k]));
    for (int k = 0; k < 3; ++k)
        std::printf("  the last ten minutes %s: %.1f minutes a game, %.2f goals per 60 minutes\n",
                    k == 0 ? "level" : k == 1 ? "one apart" : "two or more apart", t.lateSeconds[k] / 60.0 / t.games,
                    t.lateSeconds[k] > 0 ? t.lateGoals[k] * 3600.0 / t.lateSeconds[k] : 0.0);
    std::printf("  regulation            %6.2f goals per 60 minutes\n",
                t.games ? double(t.goals - t.overtimeGoals - t.shootoutGames) / double(t.games) : 0.0);
    std::printf("  overtime              %6.2f goals and %.2f shots on goal per 5 minutes (%ld goals in %.0f minutes: "
                "%ld even, %ld power play, %ld short-handed)\n",
                t.overtimeSeconds ? t.overtimeGoals * 300.0 / t.overtimeSeconds : 0.0,
                t.overtimeSeconds ? t.overtimeShots * 300.0 / t.overtimeSeconds : 0.0, t.overtimeGoals,
                t.overtimeSeconds / 60.0, t.overtimeGoalsBy[0], t.overtimeGoalsBy[1], t.overtimeGoalsBy[2]);
    if (flag(argc, argv, "--lines") && t.lineSides) {
        std::printf("  a line's or pair's ice time a game (minutes per member, all / even strength; points):\n   ");
        for (int k = 0; k < 4; ++k)
            std::printf(" line %d %.1f/%.1f %.2f", k + 1, t.lineIce[k] / 60.0 / t.lineSides,
                        t.lineEven[k] / 60.0 / t.lineSides, t.linePoints[k] / t.lineSides);
        std::printf("\n   ");
        for (int k = 0; k < 4; ++k)
            std::printf(" pair %d %.1f/%.1f %.2f", k + 1, t.pairIce[k] / 60.0 / t.lineSides,
                        t.pairEven[k] / 60.0 / t.lineSides, t.pairPoints[k] / t.lineSides);
        std::printf("\n");
    }
    if (t.unevenGames)
        std::printf("  favourite wins        %5.1f %% of %ld games between clubs of different quality\n",
                    percent(t.strongerWins, t.unevenGames), t.unevenGames);
    else
        std::printf("  favourite wins          -   (every club of one quality)\n");

    g_CSim = previousSim;
    g_GameSettings = previousSettings;
    return 0;
}
