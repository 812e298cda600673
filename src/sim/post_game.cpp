// The post-game pass: goalie decisions and shutouts, the game-winning goal, career milestones, three stars, line
// chemistry, and for every player his statistics, ice-time and hot-streak counters, record books and team
// statistics with the game's power plays.
#include "engine/sim.h"

#include "database/database.h"
#include "foundation/random_generator.h"
#include "news/game_performance_news.h"
#include "world/leagues/game.h"
#include "world/leagues/power_play_chances.h"
#include "world/leagues/standings_order.h"
#include "world/personal.h"
#include "world/stat_lines.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

// A roll from 1 to below 101 on a raw draw.
double roll()
{
    return double(g_Random.randInt()) / 4294967296.0 * 100.0 + 1.0;
}

int sideOf(const CPlayer* player)
{
    return player->GameIsHome ? SIDE_HOME : SIDE_AWAY;
}

// Whether another goalie of the side, in the game's player list, spent time in net.
bool otherGoalieOfSidePlayed(const Game& game, const CPlayer* goalie, int side)
{
    for (const CPlayer* other : game.m_lPlayers) {
        if (!other || other == goalie || other->Position != 0 || !other->GameGoalieLine || sideOf(other) != side)
            continue;
        if (other->GameGoalieLine->timePlayed > 0)
            return true;
    }
    return false;
}

// Every skater lined up at even strength off his best position learns a little of the position of his slot (his
// first slot counts): forward lines hold left wing, centre and right wing, defence pairs left and right defence.
void learnLinedUpPositions(CSim& sim)
{
    static constexpr int kForwardSlots[3] = {POSITION_LEFT_WING, POSITION_CENTRE, POSITION_RIGHT_WING};
    static constexpr int kDefenceSlots[2] = {POSITION_LEFT_DEFENCE, POSITION_RIGHT_DEFENCE};
    constexpr int kMostLinedUp = 40;
    for (int side = 0; side < 2; ++side) {
        const CPlayer* seen[kMostLinedUp] = {};
        int seenCount = 0;
        auto visit = [&](CPlayer* player, int position) {
            if (!player || player->Position == POSITION_GOALIE)
                return;
            if (std::find(seen, seen + seenCount, player) != seen + seenCount)
                return;
            if (seenCount < kMostLinedUp)
                seen[seenCount++] = player;
            if (player->GetBestPosition() != position)
                player->LearnPosition(position);
        };
        const QVector<CPlayer*>& forwards = sim.unitPlayers[side][PLAYERS_FORWARDS];
        for (int i = 0; i < forwards.size(); ++i)
            visit(forwards.at(i), kForwardSlots[i % 3]);
        const QVector<CPlayer*>& defence = sim.unitPlayers[side][PLAYERS_DEFENCE];
        for (int i = 0; i < defence.size(); ++i)
            visit(defence.at(i), kDefenceSlots[i % 2]);
    }
}

int iceTime(const SkaterGameLine& line)
{
    return line.timeOnIce + line.powerPlayTimeOnIce + line.shorthandedTimeOnIce;
}

constexpr uint16_t kGoalEvent = 2;

// The scorer of the winner's goal after as many as the loser scored: the goal events of the game in their order (a
// shoot-out's goals come last, and a game decided by one credits no winning goal).
CPlayer* gameWinningScorer(const Game& game)
{
    const int home = game.m_nHomeGoals;
    const int away = game.m_nAwayGoals;
    if (home == away)
        return nullptr;
    const uint16_t winner = home > away ? game.m_nHomeTeamId : game.m_nAwayTeamId;
    const int needed = std::min(home, away) + 1;
    int goals = 0;
    for (const GameEvent* event : game.m_lEvents) {
        if (!event || event->m_nKind != kGoalEvent || event->m_nTeamId != winner)
            continue;
        if (++goals == needed)
            return CPlayer::get(event->m_iPlayer1);
    }
    return nullptr;
}

}  // namespace

bool CSim::creditShutout(int side)
{
    CPlayer*& netSlot = side == SIDE_HOME ? homeGoalie : awayGoalie;
    // A goalie pulled for an extra attacker goes back into his net before the test.
    if (!netSlot && pulledGoalie && sideOf(pulledGoalie) == side)
        netSlot = pulledGoalie;
    CPlayer* goalie = netSlot;
    if (!goalie || otherGoalieOfSidePlayed(*game, goalie, side))
        return false;
    goalieStatDelta = GoalieGameLine();
    goalieStatDelta.shutouts = 1;
    goalie->AddGoalieGameStats(goalieStatDelta, game, true);
    goalie->UpdateGameRating(68);
    return true;
}

void CSim::postGameAchievements()
{
    if (!game)
        return;
    const int type = game->m_nType;
    const bool regularSeason = type == GAME_REGULAR_SEASON;
    const int homeGoals = game->m_nHomeGoals;
    const int awayGoals = game->m_nAwayGoals;

    // Decisions of the goalies of record.
    CPlayer* const deciders[5] = {winningGoalie, losingGoalie, shootoutLossGoalie, tieGoalieHome, tieGoalieAway};
    for (int i = 0; i < 5; ++i) {
        if (!deciders[i])
            continue;
        goalieStatDelta = GoalieGameLine();
        if (i == 0)
            goalieStatDelta.wins = 1;
        else if (i == 1)
            goalieStatDelta.losses = 1;
        else
            goalieStatDelta.tiesOvertimeLosses = 1;
        deciders[i]->AddGoalieGameStats(goalieStatDelta, game, true);
    }

    // The engine names the goal that last broke a tie; the game-winning goal is the one that put the winner ahead
    // for good: its goal after as many as the loser scored in all (in a 6-3 win the 4th, not the 1-0 goal).
    winningGoalScorer = gameWinningScorer(*game);
    if (winningGoalScorer && !game->HasShootout()) {
        statDelta = SkaterGameLine();
        statDelta.gameWinningGoals = 1;
        winningGoalScorer->AddSkaterGameStats(statDelta, game);
    }

    shutoutCredited[SIDE_HOME] = awayGoals == 0 && creditShutout(SIDE_HOME);
    shutoutCredited[SIDE_AWAY] = homeGoals == 0 && creditShutout(SIDE_AWAY);
    CPlayer* overtimeShutout = nullptr;
    if (shootoutLossGoalie && (homeGoals == 1 || awayGoals == 1)) {
        const int side = sideOf(shootoutLossGoalie);
        const bool blanked = (side == SIDE_AWAY && homeGoals == 1) || (side == SIDE_HOME && awayGoals == 1);
        if (blanked && !otherGoalieOfSidePlayed(*game, shootoutLossGoalie, side)) {
            goalieStatDelta = GoalieGameLine();
            goalieStatDelta.shutouts = 1;
            shootoutLossGoalie->AddGoalieGameStats(goalieStatDelta, game, true);
            overtimeShutout = shootoutLossGoalie;
        }
    }

    // Milestones read the totals with this game's decisions and shutouts in them, and the lines of the game,
    // which the pass below lets go.
    if (regularSeason)
        for (CPlayer* player : game->m_lPlayers)
            if (player)
                player->CheckCareerMilestones(game->m_iLeagueId, game);

    // The human manager hears when his players took part in an All-Star or national-team game.
    if (type == GAME_ALL_STAR || type == GAME_NATIONAL_TOURNAMENT) {
        CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
        CTeam* club = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
        if (club)
            for (const CPlayer* player : game->m_lPlayers)
                if (player && player->teamId == club->id) {
                    PostParticipationNews(manager, club, game);
                    break;
                }
    }
    // Big nights in any game; streaks in the regular season.
    for (CPlayer* player : game->m_lPlayers)
        if (player && player->GameSkaterLine)
            PostPlayerNightNews(player, game);

    if (game->FirstStar() == -1)
        selectThreeStars();

    for (int side = 0; side < 2; ++side) {
        CTeam* team = teamOf(side);
        for (int kind = 0; kind < 3; ++kind)
            gameCoaches[side][kind] = team ? team->GetBestStaffByRating(kind) : nullptr;
    }

    keepPairPartners();
    for (CPlayer* player : game->m_lPlayers)
        updateLineChemistry(player);
    forgetPairPartners();

    const double expectedGoalsAgainst = goalWeightClose + goalWeightMedium + goalWeightLong + reboundGoalWeight;
    for (CPlayer* p : game->m_lPlayers) {
        if (!p)
            continue;
        const int side = sideOf(p);
        CTeam* own = teamOf(side);
        CTeam* other = teamOf(1 - side);
        const bool sideWon = side == SIDE_HOME ? homeGoals > awayGoals : awayGoals > homeGoals;

        if (p->GameSkaterLine) {
            const SkaterGameLine& line = *p->GameSkaterLine;
            if (regularSeason && p->Position != 0) {
                const bool forward = p->Position >= 3;
                const int t = iceTime(line);
                if ((forward && t <= 599) || (!forward && t <= 719))
                    p->IceTimeCounter = uint16_t(p->IceTimeCounter + 3);
                else
                    p->IceTimeCounter = uint16_t(qMax(0, int(p->IceTimeCounter) - 10));
            }
            checkSingleGameRecords(p);
            checkCareerLeaderboards(p);
            checkSeasonLeaderboards(p);
            // The game costs him condition by the endurance he has left (the in-game fatigue of his game copies
            // ends with the game): the condition the roster shows and the next game's endurance start from.
            p->LoseConditionAfterGame();

            const uint16_t role = p->Role;
            if (line.goals + line.assists == 0 && role >= 1 && role <= 5)
                p->UpdateGameRating(69);
            if (line.goals == 0 && role == 3)
                p->UpdateGameRating(70);
            if (line.assists == 0 && (role == 2 || role == 5))
                p->UpdateGameRating(71);
            if (line.hits == 0 && (role == 7 || role == 11))
                p->UpdateGameRating(72);
            if (line.takeaways == 0 && (role == 10 || role == 11 || role == 12))
                p->UpdateGameRating(73);
            if ((p->Position == 1 || p->Position == 2) && line.takeaways == 0 && line.shotsBlocked == 0)
                p->UpdateGameRating(74);
            if (line.faceoffsWon < int(line.faceoffs) - int(line.faceoffsWon) && p->GetBestPosition() == 4)
                p->UpdateGameRating(75);

            statDelta = SkaterGameLine();
            statDelta.gameRating = p->GameRating;
            statDelta.ratingDoubles[0] = p->GameOffensiveRating;
            statDelta.ratingDoubles[1] = p->GameDefensiveRating;
            p->AddSkaterGameStats(statDelta, game);

            if (regularSeason) {
                if (own)
                    own->currentStatLine.AddSkaterGame(*p->GameSkaterLine);
                if (other)
                    other->currentStatLine.statCounters[14] =
                        uint16_t(other->currentStatLine.statCounters[14] + p->GameSkaterLine->shotsOnGoal);
            } else {
                if (own)
                    own->AddSkaterLineToStatRecord(*p->GameSkaterLine, type, game->m_iTournamentId);
                if (other)
                    other->AddShotLineToStatRecord(*p->GameSkaterLine, type, game->m_iTournamentId);
            }
        }

        if (p->GameGoalieLine) {
            const GoalieGameLine& g = *p->GameGoalieLine;
            const int saves = int(g.shotsAgainst) - int(g.goalsAgainst);
            const bool shutoutGoalie =
                (shutoutCredited[side] && p == goalieOf(side)) || (overtimeShutout && p == overtimeShutout);
            int raise = 0;
            if (shutoutGoalie)
                raise = 100;
            else if (saves >= 55)
                raise = 80;
            else if (saves >= 45)
                raise = 60;
            else if (saves >= 35)
                raise = 40;
            else if (p == winningGoalie)
                raise = 10;
            const double ga = g.goalsAgainst;
            const double e = expectedGoalsAgainst;
            int cool = 0;
            if (ga >= e + 1.5)
                cool = 100;
            else if (otherGoalieOfSidePlayed(*game, p, side) && g.gamesStarted == 1)
                cool = 100;
            else if (ga >= e + 1.0)
                cool = 80;
            else if (ga >= e + 0.5)
                cool = 60;
            else if (ga >= e - 0.5)
                cool = 40;
            else if (p == losingGoalie || p == shootoutLossGoalie)
                cool = 30;
            if (roll() <= raise)
                p->StreakCounter = uint16_t(p->StreakCounter + 1);
            if (p->StreakCounter != 0 && roll() < cool)
                p->StreakCounter = uint16_t(p->StreakCounter - 1);
            p->StreakCounter = qMin<uint16_t>(p->StreakCounter, 5);

            checkSingleGameRecords(p);
            checkCareerLeaderboards(p);
            checkSeasonLeaderboards(p);

            if (g.gamesStarted == 1) {
                p->IceTimeCounter = 0;
            } else {
                if (p->StreakCounter != 0 && p->IceTimeCounter != 0 && p->IceTimeCounter % 3 == 0 && roll() < 80)
                    p->StreakCounter = uint16_t(p->StreakCounter - 1);
                p->IceTimeCounter = uint16_t(p->IceTimeCounter + 1);
            }
            if (g.timePlayed >= 60 && sideWon)
                p->UpdateGameRating(76);

            goalieStatDelta = GoalieGameLine();
            goalieStatDelta.gameRating = p->GameRating;
            p->AddGoalieGameStats(goalieStatDelta, game, false);

            if (regularSeason) {
                if (own) {
                    uint16_t* c = own->currentStatLine.statCounters;
                    c[1] = uint16_t(c[1] + g.goalsAgainst + g.emptyNetGoals);
                    c[4] = uint16_t(c[4] + g.extraCounters[0]);
                    c[6] = uint16_t(c[6] + g.extraCounters[1]);
                }
            } else if (own) {
                own->AddGoalieLineToStatRecord(g, type, game->m_iTournamentId);
            }
            // His freshness falls with the minutes he played; the bench costs him nothing.
            if (g.timePlayed > 0)
                p->TireGoalie(g.timePlayed / 60);
        }

        p->GameSkaterLine = nullptr;
        p->GameSkaterSeasonLine = nullptr;
        p->GameGoalieLine = nullptr;
        p->GameGoalieSeasonLine = nullptr;
    }

    // The power plays, by the rule the box score reads (its stoppages' penalties), into the season's counters or
    // the record of the game's competition (playoffs, relegation, a tournament), whose team statistics show them.
    // A game of no competition (pre-season, exhibition) adds none: the team pages read a competition's record.
    if (regularSeason || game->m_iTournamentId >= 0) {
        const GamePowerPlayChances chances = gamePowerPlayChances(*game);
        for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
            CTeam* team = teamOf(side);
            if (!team)
                continue;
            const int own = side == SIDE_HOME ? chances.home : chances.away;
            const int other = side == SIDE_HOME ? chances.away : chances.home;
            if (regularSeason) {
                uint16_t* c = team->currentStatLine.statCounters;
                c[TeamCounter::PowerPlayChances] = uint16_t(c[TeamCounter::PowerPlayChances] + own);
                c[TeamCounter::TimesShorthanded] = uint16_t(c[TeamCounter::TimesShorthanded] + other);
            } else {
                team->AddPowerPlaysToStatRecord(own, other, type, game->m_iTournamentId);
            }
        }
    }

    learnLinedUpPositions(*this);

    homePairTimes.clear();
    awayPairTimes.clear();
    forgetPairStepPlaces();
    homePenalties.clear();
    awayPenalties.clear();
    gameLists.clear();
}
