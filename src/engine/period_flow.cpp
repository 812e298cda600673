// CSim: the flow around the play: period starts, the end of periods and of regulation, overtime, the two-leg
// total-goals rounds, the shoot-out and the end of the game, with the game-flow lines ("**").
#include "foundation/trace_log.h"
#include "engine/play_by_play_texts.h"
#include "engine/sim.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

namespace {

// Carries a game from period to period, through overtime and the shoot-out, to its end. The
// methods share periodIndex (0 to 2 regulation, 3 overtime, 4 shoot-out), gameState and
// clockSeconds. clockOut reads them with the score and the league rules, then either sets up the
// next period, which periodStart opens, or starts the shoot-out or ends the game. In the
// shoot-out, shootoutAttempt plays one attempt per call until shootoutDecided reports a winner; it
// then leaves the clock at 0 and a state from which clockOut calls endGame. Text lines are
// appended beside these steps and do not steer them.
const QString kFlow = QStringLiteral("**");

// A skater line's shoot-out counters, which the totals read as shoot-out goals and attempts.
uint16_t& shootoutGoals(SkaterGameLine& line)
{
    // Returned by reference so that the caller can assign through it; slot 0 holds goals and slot
    // 1 attempts, and both must stay in step with the code that reads the totals.
    return line.extraCountersA[0];
}
uint16_t& shootoutAttempts(SkaterGameLine& line)
{
    return line.extraCountersA[1];
}

// A missing player counts as 0, so the shoot-out formulas still work when no goalie is in the net.
uint16_t gameValue(const CPlayer* player, int attribute)
{
    return player ? player->GameAttributes[attribute] : 0;
}

}  // namespace

// Expects periodIndex to be already advanced: clockOut and beginOvertime set it together with the
// clock, and this method then clears the play and leaves the game at a face-off.
void CSim::periodStart()
{
    currentZone = previousZone = kCentreIceZone;
    // Drops the pointers of the last play, so that the new period does not begin with an old
    // carrier or passer.
    puckCarrier = previousPuckCarrier = lastPasser = secondLastPasser = nullptr;
    currentActionKind = -1;
    playDetail = playDetail2 = 0;
    homePeriodGoalsAgainst = homeEarlyGoalsAgainst = homeLateGoalsAgainst = 0;
    awayPeriodGoalsAgainst = awayEarlyGoalsAgainst = awayLateGoalsAgainst = 0;
    if (periodIndex != 0)
        fullChangeDue = true;
    settleBenchRest();
    if (game)
        for (CPlayer* player : game->m_lPlayers)
            if (player && player->Position != POSITION_GOALIE)
                player->RestoreGameEnergy(0, true);

    const int homeGoals = game ? game->m_nHomeGoals : 0;
    const int awayGoals = game ? game->m_nAwayGoals : 0;
    switch (periodIndex) {
    case 0: {
        if (!keepLines)
            break;
        stepLines.append(kFlow + pbpText1(game));
        stepLines.append(kFlow + pbpText447(game, homeTeam, awayTeam));
        stepLines.append(kFlow + pbpText448(game));
        for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
            const CPlayer* goalie = goalieOf(side);
            if (!goalie)
                continue;
            const GoalieSeasonLine* season = goalie->GameGoalieSeasonLine;
            // A goalie with no season line, or with at most 1 game on it, gets the first-start
            // line; the other branch is reached with 2 or more games.
            if (!season || season->gamesPlayed <= 1) {
                stepLines.append(kFlow + phrase("It is the first start of the season for %1.").arg(goalie->GetLastName()));
            } else {
                stepLines.append(kFlow + pbpText449(game, goalie, teamOf(side)));
                stepLines.append(kFlow + pbpText450(game, goalie));
            }
        }
        stepLines.append(kFlow + phrase("We are ready to drop the puck!"));
        break;
    }
    case 1:
    case 2: {
        if (!keepLines)
            break;
        const QString ordinal = periodIndex == 1 ? QStringLiteral("second") : QStringLiteral("third");
        if (homeGoals == awayGoals) {
            stepLines.append(kFlow + phrase("We are back for the %1 period. The game is tied at %2").arg(ordinal).arg(homeGoals));
        } else {
            // The four strings fill %1 to %4 in one call, and the two numbers then take the lowest
            // markers left, %5 and %6. The home score comes first even when the home team trails:
            // at 1 to 3 the line says "trail" and ends "1 - 3".
            stepLines.append(kFlow + phrase("We are back for the %1 period. The home-team %2 %3 the %4 %5 - %6")
                                         .arg(ordinal, homeTeam ? homeTeam->GetNickname() : QString(),
                                              homeGoals > awayGoals ? QStringLiteral("lead") : QStringLiteral("trail"),
                                              awayTeam ? awayTeam->GetNickname() : QString())
                                         .arg(homeGoals)
                                         .arg(awayGoals));
        }
        break;
    }
    case 3:
        // Set outside the keepLines test because it affects play, not just text. A value of
        // overtimeSkaters other than 5 or 4 gives 3 on 3.
        strengthSituation = overtimeSkaters == 5 ? STRENGTH_5_ON_5
                            : overtimeSkaters == 4 ? STRENGTH_4_ON_4
                                                   : STRENGTH_3_ON_3;
        if (keepLines)
            stepLines.append(kFlow + phrase("We are back for Overtime. The game is tied at %1").arg(homeGoals));
        break;
    default:
        break;
    }
    gameState = GAME_STATE_FACEOFF;
    stepSeconds = 0;
}

// Also used for repeated overtimes: periodIndex stays 3 each time and overtimeCount tells them
// apart. With minutes = 5 both the clock and the period length become 300 seconds.
void CSim::beginOvertime(uint16_t minutes)
{
    clockSeconds = periodSeconds = int32_t(minutes) * 60;
    periodIndex = 3;
    stepSeconds = 0;
    ++overtimeCount;
    gameState = GAME_STATE_PERIOD_START;
    computeCoachEdges(true);
}

// The branches run in order of periodIndex, and the earlier ones return. The switch at the end
// therefore handles the shoot-out states and sudden death, which the overtime branch lets through.
void CSim::clockOut()
{
    const int homeGoals = game ? game->m_nHomeGoals : 0;
    const int awayGoals = game ? game->m_nAwayGoals : 0;
    // An aggregate of -1 means that no total-goals score applies. Otherwise the aggregate, not
    // this game's score, decides whether play goes on.
    const bool aggregate = homeAggregateGoals != -1;
    const bool playoffRules = usesPlayoffRules();

    if (periodIndex == 0 || periodIndex == 1) {
        // The text must be built before periodIndex goes up, or it would name the period about to
        // start.
        if (keepLines)
            stepLines.append(kFlow + phrase("That's the end of the ") + (periodIndex == 0 ? phrase("first period") : phrase("second period")));
        clockSeconds = periodSeconds = int32_t(leagueRules ? leagueRules->PeriodLength : 20) * 60;
        stepSeconds = 0;
        ++periodIndex;
        gameState = GAME_STATE_PERIOD_START;
        computeCoachEdges(true);
        return;
    }

    if (periodIndex == 2) {
        if (aggregate) {
            if (homeAggregateGoals != awayAggregateGoals) {
                endGame();
            } else {
                if (keepLines)
                    stepLines.append(kFlow + phrase("The game is tied and we go to overtime"));
                beginOvertime(leagueRules ? leagueRules->LengthOvertimePO : 0);
            }
            return;
        }
        // A first leg may end level, because the tie is settled on the total. For example, 2 - 2
        // ends here with firstLegOfTotalGoals set, but otherwise goes on to the overtime check.
        if (homeGoals != awayGoals || firstLegOfTotalGoals) {
            endGame();
            return;
        }
        const uint16_t minutes =
            leagueRules ? (playoffRules ? leagueRules->LengthOvertimePO : leagueRules->LengthOvertime) : 0;
        // A length of 0, from the rules or because there are none, means no overtime, so the tied
        // game stands.
        if (minutes == 0) {
            endGame();
            return;
        }
        if (keepLines)
            stepLines.append(kFlow + phrase("The game is tied and we go to overtime"));
        beginOvertime(minutes);
        return;
    }

    // The three excluded states mean that the way to finish is already settled. Without this test
    // a game waiting for its shoot-out would be announced again instead of reaching the switch
    // below.
    if (periodIndex == 3 && gameState != GAME_STATE_SUDDEN_DEATH && gameState != GAME_STATE_SHOOTOUT_DUE &&
        gameState != GAME_STATE_SHOOTOUT_DECIDED) {
        if (aggregate) {
            if (homeAggregateGoals == awayAggregateGoals)
                announceShootout();
            else
                endGame();
            return;
        }
        // The missing-rules test also protects the branches below, which read leagueRules without
        // checking it.
        if (homeGoals != awayGoals || !leagueRules) {
            endGame();
            return;
        }
        // OvertimeDraw takes precedence over the shoot-out. With PenaltyShots at 3, a tie ends the
        // game if OvertimeDraw is set and goes to a shoot-out if not; with both unset another
        // overtime begins.
        if (!playoffRules) {
            if (!leagueRules->OvertimeDraw && leagueRules->PenaltyShots != 0) {
                announceShootout();
            } else if (leagueRules->OvertimeDraw) {
                endGame();
            } else {
                if (keepLines)
                    stepLines.append(kFlow + phrase("The game is still tied and we continue overtime"));
                beginOvertime(leagueRules->LengthOvertime);
            }
        } else {
            // Same precedence with the PO settings, but the shoot-out starts at once instead of
            // passing through GAME_STATE_SHOOTOUT_DUE.
            if (leagueRules->OvertimeDrawPO) {
                endGame();
            } else if (leagueRules->PenaltyShotsPO > 0) {
                if (keepLines)
                    stepLines.append(kFlow + phrase("Overtime is over, we go into the Shutout!"));
                startShootout();
            } else {
                if (keepLines)
                    stepLines.append(kFlow + phrase("The game is still tied and we continue overtime"));
                beginOvertime(leagueRules->LengthOvertimePO);
            }
        }
        return;
    }

    switch (gameState) {
    case GAME_STATE_SHOOTOUT_DUE:
        if (keepLines)
            stepLines.append(kFlow + phrase("The game will be decided in a shootout."));
        startShootout();
        break;
    case GAME_STATE_SUDDEN_DEATH:
    case GAME_STATE_SHOOTOUT_DECIDED:
        endGame();
        break;
    default:
        break;
    }
}

// Leaves periodIndex and the clock alone; the shoot-out itself starts when clockOut next runs and
// finds GAME_STATE_SHOOTOUT_DUE.
void CSim::announceShootout()
{
    currentZone = previousZone = kCentreIceZone;
    if (keepLines) {
        stepLines.append(kFlow + phrase("The overtime is over!"));
        stepLines.append(kFlow + phrase("The final score is %1 - %2.")
                                     .arg(game ? game->m_nHomeGoals : 0)
                                     .arg(game ? game->m_nAwayGoals : 0));
        stepLines.append(kFlow + phrase("We go to the shootout."));
    }
    gameState = GAME_STATE_SHOOTOUT_DUE;
}

void CSim::startShootout()
{
    // The clock is held at 1, neither run out nor at the -1 of a finished game, until
    // shootoutAttempt sets it to 0 on a decision.
    clockSeconds = periodSeconds = 1;
    stepSeconds = 0;
    gameState = GAME_STATE_SHOOTOUT;
    periodIndex = 4;
    wentToShootout = true;
}

void CSim::endGame()
{
    const int homeGoals = game ? game->m_nHomeGoals : 0;
    const int awayGoals = game ? game->m_nAwayGoals : 0;
    // The closing lines are words only; the game ends the same without them.
    if (keepLines) {
        stepLines.append(kFlow + phrase("The game is over"));
        if (homeGoals > awayGoals)
            stepLines.append(kFlow + phrase("The final score is %1 - %2 for %3")
                                         .arg(homeGoals)
                                         .arg(awayGoals)
                                         .arg(homeTeam ? homeTeam->GetName(true) : QString()));
        else if (awayGoals > homeGoals)
            stepLines.append(kFlow + phrase("The final score is %1 - %2 for %3")
                                         .arg(awayGoals)
                                         .arg(homeGoals)
                                         .arg(awayTeam ? awayTeam->GetName(true) : QString()));
        else
            stepLines.append(kFlow + phrase("The final score is %1 - %2").arg(homeGoals).arg(awayGoals));
    }
    // This negative value marks the game as over, so it must be set whether or not lines are kept.
    // gameState and periodIndex keep their last values.
    clockSeconds = -1;
}

// Gives the number of attempts per side before sudden death. A result of 0 makes shootoutDecided
// compare the goals from the first completed pair.
int CSim::shootoutRounds() const
{
    if (!game || !leagueRules)
        return 0;
    switch (game->m_nType) {
    case GAME_REGULAR_SEASON:
    case GAME_PRESEASON:
    case GAME_RELEGATION:
        return leagueRules->PenaltyShots;
    case GAME_PLAYOFFS:
        return leagueRules->PenaltyShotsPO;
    case GAME_NATIONAL_TOURNAMENT:
        return usesPlayoffRules() ? leagueRules->PenaltyShotsPO : leagueRules->PenaltyShots;
    default:
        return 0;  // the All-Star game goes to sudden death at once
    }
}

bool CSim::shootoutDecided(int homeGoals, int awayGoals, int homeAttempts, int awayAttempts, int rounds,
                           bool homeShootsNext)
{
    // Once both sides have used their rounds, a lead counts when home is next to shoot. With home
    // shooting first, that means away has had its reply.
    if (homeAttempts >= rounds && awayAttempts >= rounds)
        return homeShootsNext && homeGoals != awayGoals;
    // Before that, a side wins early when its lead exceeds the attempts the other has left. With 3
    // rounds, 2 - 0 after two attempts each is decided, as 2 > 0 + 1; 1 - 0 is not.
    return homeGoals > awayGoals + (rounds - awayAttempts) || awayGoals > homeGoals + (rounds - homeAttempts);
}

// Returns null when no eligible skater is left, which shootoutAttempt takes as the sign to begin
// the list again. Although const, it writes shootoutRankKey on the players it considers.
CPlayer* CSim::pickShootoutShooter(int side) const
{
    if (!game)
        return nullptr;
    // A player hurt out of the game, or ejected, takes no attempt: the manager's lines leave his shoot-out place
    // empty, and a computer-coached side's sixth shooter and later ones are picked here too.
    CPlayer* best = nullptr;
    for (CPlayer* player : game->m_lPlayers) {
        if (!player || player->Position == POSITION_GOALIE || player->tookShootoutAttempt ||
            int(player->GameIsHome) != side || player->outOfGame)
            continue;
        // The shoot-out skills rank the shooters.
        player->shootoutRankKey = uint16_t(player->GameAttributes[GAME_SHOOTING_ACCURACY] +
                                           player->GameAttributes[GAME_PUCKHANDLING] +
                                           player->GameAttributes[GAME_AGILITY]);
        // Equal keys go to the last name that sorts first, so the choice does not depend on list
        // order unless the names match too.
        if (!best || player->shootoutRankKey > best->shootoutRankKey ||
            (player->shootoutRankKey == best->shootoutRankKey && player->GetLastName() < best->GetLastName()))
            best = player;
    }
    return best;
}

// The two options each get their own random draw, deke first; swapping the draws would change the
// outcome for the same random sequence. Equal totals give a deke.
bool CSim::shootoutChoosesShot(const CPlayer* shooter, const CPlayer* goalie)
{
    const int deke = int(20.0 * g_Random.rand() + 1.0 + gameValue(shooter, GAME_AGILITY) +
                         gameValue(shooter, GAME_PUCKHANDLING) + gameValue(goalie, GAME_G_POSITIONING));
    const int shot = int(20.0 * g_Random.rand() + 1.0 + gameValue(shooter, GAME_SHOOTING_ACCURACY) +
                         gameValue(shooter, GAME_SHOOTING_RANGE) + gameValue(goalie, GAME_REFLEXES));
    return shot > deke;
}

void CSim::shootoutAttempt()
{
    currentZone = previousZone = kCentreIceZone;
    const int rounds = shootoutRounds();
    const int side = homeShootsNext ? SIDE_HOME : SIDE_AWAY;
    int32_t& attempts = side == SIDE_HOME ? homeShootoutAttempts : awayShootoutAttempts;
    // Counted before a shooter is found, so a side with nobody able to shoot still uses up its
    // attempt and the shoot-out can move on.
    ++attempts;
    stepPossession = side;
    possessionSide = uint8_t(side);

    CPlayer* shooter = nullptr;
    // The prepared list has five places, so attempts 1 to 5 read slots 0 to 4. A sixth attempt, or
    // an empty slot, falls through to the picker.
    if (attempts - 1 < 5)
        shooter = shootoutShooters[side][attempts - 1];
    if (!shooter)
        shooter = pickShootoutShooter(side);
    if (!shooter) {
        if (g_trace_mode)
            writeTraceLine(QString(), QStringLiteral("Sim Game - missing SO player"));
        // Everybody has shot: the round starts again from the best shooter.
        if (game)
            for (CPlayer* player : game->m_lPlayers)
                if (player && int(player->GameIsHome) == side)
                    player->tookShootoutAttempt = false;
        shooter = pickShootoutShooter(side);
    }
    CPlayer* goalie = goalieOf(1 - side);

    if (shooter) {
        if (keepLines)
            stepLines.append(pbpText508(game, shooter, teamOf(side)));
        const bool shot = shootoutChoosesShot(shooter, goalie);
        const int target = int(g_Random.randScaled(100) + 1);
        int chance;
        if (shot) {
            // When shooter and goalie have the same Shoots value, the blocker range shrinks from
            // 40 to 20. A target of 30 then meets the glove instead of the blocker.
            const int limit = goalie && shooter->Shoots == goalie->Shoots ? 20 : 40;
            const int guard = target <= limit ? gameValue(goalie, GAME_BLOCKER)
                              : target <= 60  ? gameValue(goalie, GAME_GLOVE)
                                              : gameValue(goalie, GAME_LOW_SHOTS);
            // Accuracy counts twice. With accuracy 70, goalie agility 65 and a guard of 70 the
            // chance is 140 - 65 - 70 + 31 = 36, so a draw of up to 36 scores.
            chance = 2 * gameValue(shooter, GAME_SHOOTING_ACCURACY) - gameValue(goalie, GAME_AGILITY) - guard + 31;
            if (textOn)
                stepLines.append(pbpText465(game, shooter, goalie));
        } else {
            const int guard = target <= 20 ? gameValue(goalie, GAME_BLOCKER)
                              : target <= 40 ? gameValue(goalie, GAME_GLOVE)
                                             : gameValue(goalie, GAME_LOW_SHOTS);
            chance = gameValue(shooter, GAME_AGILITY) + gameValue(shooter, GAME_PUCKHANDLING) -
                     gameValue(goalie, GAME_G_POSITIONING) - guard + 31;
            if (textOn)
                stepLines.append(pbpText464(game, shooter, goalie));
        }
        // The floor keeps a weak shooter from having no chance: a computed -34 becomes 3. There is
        // no upper limit.
        if (chance < 3)
            chance = 3;
        const double r = g_Random.randScaled(100) + 1.0;
        const bool goal = r <= chance;

        shooter->UpdateGameRating(goal ? 12 : 30);
        if (goalie)
            goalie->UpdateGameRating(goal ? 49 : 43);
        if (goal)
            ++(side == SIDE_HOME ? homeShootoutGoals : awayShootoutGoals);
        // Starts from a blank event so that nothing from the previous one remains; the fields must
        // be filled before recordEvent runs.
        eventScratch = GameEvent();
        eventScratch.m_nKind = goal ? 2 : 1;
        eventScratch.m_iPlayer1 = shooter->GetId();
        // The goalie faced the attempt: a saved one is his save in the highlights.
        eventScratch.m_iGoalieId = goalie ? goalie->GetId() : -1;
        eventScratch.m_nTeamId = teamOf(side) ? uint16_t(teamOf(side)->GetId()) : 0;
        // Stored counting from 1, so the shoot-out, periodIndex 4, is recorded as period 5.
        eventScratch.m_nPeriod = uint16_t(periodIndex + 1);
        if (game)
            recordEvent();
        // The attempt counts in the shooter's statistics: his shoot-out goals and attempts.
        statDelta.Clear();
        shootoutGoals(statDelta) = goal ? 1 : 0;
        shootoutAttempts(statDelta) = 1;
        shooter->AddSkaterGameStats(statDelta, game);
        if (textOn) {
            if (goal)
                stepLines.append(shot ? pbpText466(game, shooter, goalie) : pbpText468(game, shooter, goalie));
            else
                stepLines.append(shot ? pbpText467(game, shooter, goalie) : pbpText469(game, shooter, goalie));
        }
        // Set for prepared shooters as well as picked ones, so the picker passes over them until
        // the side's list is reset.
        shooter->tookShootoutAttempt = true;
    }
    // Must come before the decision test, which uses the next shooter to tell whether a pair of
    // attempts is complete.
    homeShootsNext = side == SIDE_AWAY;

    if (!shootoutDecided(homeShootoutGoals, awayShootoutGoals, homeShootoutAttempts, awayShootoutAttempts, rounds,
                         homeShootsNext))
        return;

    const int winner = homeShootoutGoals > awayShootoutGoals ? SIDE_HOME : SIDE_AWAY;
    // The winner gets exactly one goal, whatever the shoot-out tally: a 2 - 2 game won 3 - 1 in
    // the shoot-out ends 3 - 2.
    if (game) {
        if (winner == SIDE_HOME)
            ++game->m_nHomeGoals;
        else
            ++game->m_nAwayGoals;
    }
    winningGoalie = goalieOf(winner);
    shootoutLossGoalie = goalieOf(1 - winner);
    // The loser is credited through shootoutLossGoalie, so the ordinary loss and tie pointers are
    // cleared to keep the game from having two kinds of result.
    losingGoalie = tieGoalieHome = tieGoalieAway = nullptr;
    clockSeconds = 0;
    gameState = GAME_STATE_SHOOTOUT_DECIDED;
}
