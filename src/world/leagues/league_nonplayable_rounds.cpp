// CLeague::SimulateNonPlayableRound: one statistical round of a league that is not simulated game by game.
// No games are played; every participating player gets a stat line drawn from his ratings and the league's
// figures.
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/club_members.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QVector>

#include <algorithm>
#include <cmath>

namespace {

// Gives a league's players one round of statistics without playing any games. For each club it
// gathers the active players, weights the goalies, draws goals, assists, penalties and ice time
// for the skaters, and then decides which goalies play and how they fared. Numbers go into both
// the round's game line and the season line. Clubs are not paired with opponents, and a goalie's
// result is drawn separately from his team-mates' goals, so the totals of a round need not agree
// with each other.
constexpr int kRegularSeason = 1;
constexpr int64_t kBestGoalieBonus = 1000000;
constexpr int kGoalieSeconds = 3600;

double u()
{
    return g_Random.rand();
}

bool isDefenceman(const CPlayer& player)
{
    return player.Position == POSITION_LEFT_DEFENCE || player.Position == POSITION_RIGHT_DEFENCE;
}

// Draws while a fresh draw stays below v, each success a third as likely as the one before.
uint16_t geometricCount(double v)
{
    // A v of 0.6 gives a chance of 0.6 for the first, 0.2 for the second and about 0.07 for the
    // third. A v above 1 makes the first certain and still shrinks from there, so the loop ends.
    uint16_t count = 0;
    while (u() < v) {
        ++count;
        v /= 3.0;
    }
    return count;
}

int roundHalfUp(double value)
{
    // Halves go up: 2.5 becomes 3 and -2.5 becomes -2.
    return int(std::floor(value + 0.5));
}

// Ice-time base by perceived ability band: forwards and defencemen.
int iceTimeBase(double ability, bool defence)
{
    static const int kForward[5] = {19, 17, 14, 9, 1};
    static const int kDefence[5] = {22, 20, 15, 10, 5};
    // The limits are strict, so an ability of exactly 9 falls into the second band: 17 for a
    // forward, 20 for a defenceman.
    const int band = ability > 9 ? 0 : ability > 8 ? 1 : ability > 7 ? 2 : ability > 6 ? 3 : 4;
    return defence ? kDefence[band] : kForward[band];
}

// One goalie of the current club with his share of the draw; the best one's weight includes the
// bonus.
struct GoalieSlot
{
    CPlayer* player;
    int64_t weight;
};

}  // namespace

// Adds one round to the lines of every club in this league. Calling it twice for the same round
// counts the round twice in the season lines.
void CLeague::SimulateNonPlayableRound(uint16_t round)
{
    const LeagueRules* rules = LeagueRules::get(m_nRulesIndex);
    // Falling back to 18 also keeps the divisions below away from zero.
    const int skaters = rules && rules->EligibleSkater > 0 ? rules->EligibleSkater : 18;
    const double* t = m_dEngineTargets;
    // Half the sum of four targets, spread over the lineup: a sum of 7.2 with 18 skaters gives
    // 0.2. It drives both the skaters' goals and the goalies' results.
    const double g = (t[3] + t[4] + t[5] + t[13]) / (2.0 * skaters);
    const double shotShare = (t[0] + t[1] + t[2] + t[3] + t[4] + t[5] + t[12] + t[13]) / skaters;
    const double strengthBase = 1950.0 - 3.0 * m_nLevelGaps[RATING_OFFENSE] - m_nLevelGaps[RATING_PHYSICAL];
    // The level divides the goalies' ratings later, so a level of 0 or less is replaced by 1.
    const double level = m_dLevel > 0.0 ? m_dLevel : 1.0;

    // Each club's players who are not retired, in the players' order, from the kept lists by club (taken again
    // only after a change of club); the round moves nobody between clubs.
    QVector<CPlayer*> clubPlayers;
    QVector<GoalieSlot> goalies;
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || team->leagueId != m_iId)
            continue;
        // Empties the vector for the next club while keeping its memory.
        clubPlayers.resize(0);
        if (team->id >= 0)
            for (const int32_t place : playerPlacesOfClub(team->id)) {
                CPlayer* player = g_PlayerList.at(place);
                if (player && !player->retired && player->teamId == team->id)
                    clubPlayers.append(player);
            }
        // 1. Goalie weights: the best goalie carries a bonus that makes him play nearly every round.
        goalies.resize(0);
        // Starts with the bonus because exactly one goalie will carry it; total then equals the
        // sum of all slot weights.
        int64_t total = kBestGoalieBonus;
        int best = -1;
        for (CPlayer* player : clubPlayers) {
            if (player->Position != POSITION_GOALIE)
                continue;
            const int64_t sum = int64_t(player->GetGoalieRating(false)) + player->GetMentalRating(false);
            const int64_t weight = sum * sum;
            total += weight;
            goalies.append({player, weight});
            // The leader is compared without his bonus, and the bonus moves along when he is
            // overtaken. Plain weights of 40000 and 90000 end as 40000 and 1090000 of 1130000,
            // about 96 percent for the better goalie. On a tie the earlier one keeps it.
            if (best < 0 || weight > goalies.at(best).weight - (best >= 0 ? kBestGoalieBonus : 0)) {
                if (best >= 0)
                    goalies[best].weight -= kBestGoalieBonus;
                best = goalies.size() - 1;
                goalies[best].weight += kBestGoalieBonus;
            }
        }

        // 2. Skaters.
        for (CPlayer* player : clubPlayers) {
            if (player->Position == POSITION_GOALIE)
                continue;
            // A stored value of 0 gives a chance of 0.80 to take part, 100 gives 0.90.
            const double plays = 1.0 - (20.0 - std::floor(player->InjuryProneness / 10.0)) / 100.0;
            if (!(u() < plays))
                continue;
            player->AddManualSkaterGameLine(round);
            // Must follow the call above, since the round's line is taken from the end of the
            // list.
            SkaterGameLine* game = player->SkaterStatLines.isEmpty() ? nullptr : player->SkaterStatLines.last();
            SkaterSeasonLine* season = player->FindSkaterSeasonLine(m_iId, -1, team->id, kRegularSeason);
            if (!game || !season)
                continue;
            ++season->gamesPlayed;
            const bool defence = isDefenceman(*player);
            const double tendency = player->PassShootTendency;
            // The factors for the two positions average 1, for goals and for assists alike, so
            // they shift scoring between forwards and defencemen.
            const double goalBase = (defence ? 0.42 : 1.58) * g;
            const double assistBase = (defence ? 0.78 : 1.22) * g * m_dAssistsPerGoal;
            // A tendency of 10 leaves both bases unchanged. At 20 goals fall to half and assists
            // rise to one and a half times; at 0 it is the reverse.
            const double eG = 0.5 * goalBase * (1.0 + (20.0 - tendency) / 10.0);
            const double eA = 0.5 * assistBase * (1.0 + tendency / 10.0);
            const double q = strengthBase > 0.0
                                 ? (player->GetPhysicalRating(false) + 2.0 * player->GetOffensiveRating(false)) / strengthBase
                                 : 0.0;
            // Squaring holds weak players down: 0.5 gives 0.25. Above 1 growth is linear, 1.2
            // giving 1.4, and both branches meet at 1.
            double strength = q <= 1.0 ? q * q : 2.0 * (q - 1.0) + 1.0;
            if (defence)
                strength *= 1.5;
            const uint16_t goals = geometricCount(eG * strength);
            const uint16_t assists = geometricCount(eA * strength);
            game->goals += goals;
            season->goals += goals;
            game->assists += assists;
            season->assists += assists;

            // Penalty minutes from temperament and aggression, split into misconducts, majors and minors.
            const double k = (20.0 - player->Temperament + 2.0 * player->Aggression) / 3.0;
            double f = k < 18.0 ? 0.007 * k : 0.119 + 0.05 * (k - 17.0);
            f *= t[21] / 6.27;
            if (f < 0.027)
                f = player->Aggression / 100.0 + 0.27;
            int minutes = roundHalfUp(u() * f * 280.0 / skaters);
            int penalty = 0;
            // 27 minutes split into 10, 5 and 10 with 2 left over, which the steps below add as a
            // minor. A remainder of 3 counts as 2, and a single minute becomes 2 or nothing.
            while (minutes >= 5) {
                if (minutes >= 10) {
                    penalty += 10;
                    minutes -= 10;
                }
                if (minutes >= 5) {
                    penalty += 5;
                    minutes -= 5;
                }
            }
            if (minutes == 4)
                penalty += 4;
            else if (minutes == 3 || minutes == 2)
                penalty += 2;
            else if (minutes == 1 && u() <= 0.5)
                penalty += 2;
            game->penaltyMinutes += uint16_t(penalty);
            season->penaltyMinutes += uint16_t(penalty);

            // Ice time by his ability as his club sees him.
            const double ability = player->GetPerceivedAbility(team, this);
            // The draw adds 1 to 11 minutes to the base: a forward with base 14 gets 15 to 25.
            const double total = 10.0 * u() + 1.0 + iceTimeBase(ability, defence);
            const int powerPlay = int(total * (defence ? 0.07 : 0.1));
            const int shortHanded = int(total * (defence ? 0.13 : 0.09));
            // Even strength takes what the truncated shares leave, so the three parts add up to
            // the whole minutes: 20.6 for a forward gives 2, 1 and 17.
            const int even = int(total) - powerPlay - shortHanded;
            game->timeOnIce += even * 60;
            season->timeOnIce += even * 60;
            game->powerPlayTimeOnIce += powerPlay * 60;
            season->powerPlayTimeOnIce += powerPlay * 60;
            game->shorthandedTimeOnIce += shortHanded * 60;
            season->shorthandedTimeOnIce += shortHanded * 60;
        }

        // 3. Goalies.
        bool onePlayed = false;
        int64_t running = 0;
        for (const GoalieSlot& slot : qAsConst(goalies)) {
            // x is drawn anew for each goalie while running grows. At the last one running equals
            // total, so he plays if nobody before him did, provided u() stays below 1.
            const int64_t x = int64_t(u() * double(total));
            running += slot.weight;
            bool plays;
            if (m_bGeneric)
                plays = int(100.0 * u()) < int(52.0 + 30.0 * u());
            else
                plays = !onePlayed && x < running;
            if (!plays)
                continue;
            // Set before the lines are checked, so a goalie without a line still uses up his
            // club's turn.
            onePlayed = true;
            CPlayer* goalie = slot.player;
            goalie->AddManualGoalieGameLine(round);
            GoalieGameLine* game = goalie->GoalieStatLines.isEmpty() ? nullptr : goalie->GoalieStatLines.last();
            GoalieSeasonLine* season = goalie->FindGoalieSeasonLine(m_iId, -1, team->id, kRegularSeason);
            if (!game || !season)
                continue;
            ++season->gamesPlayed;
            game->timePlayed += kGoalieSeconds;
            season->timePlayed += kGoalieSeconds;
            // A higher league level asks for higher ratings to reach the same figure. The cap of
            // 1.22 limits how far a strong goalie lowers the chance of a goal.
            const double save =
                std::min(1.22, (goalie->GetMentalRating(false) + 3.0 * goalie->GetGoalieRating(false)) / (level * 650.0 * 4.0));
            // With g at 0.2, a save figure of 1 leaves 0.2 per draw and the cap about 0.16. A
            // figure of 0 or less lets in a goal on every draw.
            const double chance = save > 0.0 ? g / save : 1.0;
            int against = 0;
            for (int i = 0; i < skaters; ++i)
                against += u() <= chance ? 1 : 0;
            int scored = 0;
            for (int i = 0; i < skaters; ++i)
                scored += u() <= g ? 1 : 0;
            if (against == 0) {
                ++game->shutouts;
                ++season->shutouts;
            }
            // Level scores are split by a draw: about half become wins, and the rest reach the
            // last branch as ties or overtime losses.
            if (scored > against || (scored == against && u() < 0.5)) {
                ++game->wins;
                ++season->wins;
            } else if (scored < against) {
                ++game->losses;
                ++season->losses;
            } else {
                ++game->tiesOvertimeLosses;
                ++season->tiesOvertimeLosses;
            }
            double shots = 0.0;
            for (int i = 0; i < skaters; ++i)
                shots += u() * shotShare;
            // Shots may not fall below the goals let in, or the goalie would have a negative
            // number of saves.
            const int shotsAgainst = std::max(against, int(std::ceil(shots)));
            game->goalsAgainst += uint16_t(against);
            season->goalsAgainst += uint16_t(against);
            game->shotsAgainst += uint16_t(shotsAgainst);
            season->shotsAgainst += uint16_t(shotsAgainst);
        }
    }
}
