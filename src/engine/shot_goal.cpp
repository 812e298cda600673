// CSim: a goal: its lines, ratings, statistics and event, the beaten goalie's form and hook, the score and an
// overtime decision.
#include "foundation/trace_log.h"
#include "engine/play_by_play_texts.h"
#include "engine/step_text.h"
#include "engine/shot_support.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/leagues/standings_order.h"
#include "world/teams/team.h"

#include <cmath>

using namespace shots;

namespace {

// Sheet column of a game value: the player id comes first.
int sheetColumn(int attribute)
{
    return attribute + 1;
}

int32_t seasonGoals(const CPlayer* player)
{
    // A player without a season line counts as having no goals yet.
    return player->GameSkaterSeasonLine ? player->GameSkaterSeasonLine->goals : 0;
}

int32_t seasonAssists(const CPlayer* player)
{
    return player->GameSkaterSeasonLine ? player->GameSkaterSeasonLine->assists : 0;
}

}  // namespace

// Builds the lines from figures that don't yet include this goal: resolveGoal calls it before it
// adds statistics or raises the score, hence the many additions of one. Moving the call later
// would make the numbers one too high. The scorer must not be null.
QString CSim::goalTexts(int s, const CPlayer* scorer, const CPlayer* goalie, bool breakaway, bool deke) const
{
    StepText text(*this);
    text += QStringLiteral("#&&");
    // An empty net takes precedence over the breakaway and deke flags.
    if (!goalie)
        text += pbpLine506(game, scorer);
    else if (!breakaway)
        text += pbpLine241(game, scorer, goalie);
    else
        text += deke ? pbpLine468(game, scorer, goalie) : pbpLine466(game, scorer, goalie);

    const int gameGoals = scorer->GameSkaterLine ? scorer->GameSkaterLine->goals : 0;
    // The count excludes the present goal, so 1 selects " second" at index 0, and 2 selects "
    // third" and adds the hat-trick line. A first goal gets no line here.
    if (gameGoals > 0) {
        static const char* const ordinals[] = {" second", " third", " fourth", " fifth",
                                               " sixth",  " seventh", " eight", " ninth"};
        text += phrase("#That was his");
        // Eight earlier goals select the last entry; the check keeps higher counts from reading
        // past the array.
        if (gameGoals <= 8)
            text += phrase(ordinals[gameGoals - 1]);
        text += phrase(" goal of the night");
        text += gameGoals == 2 ? phrase(". It is the hattrick!") : QStringLiteral("!");
    }

    // Without a game the wording is that of the regular season. A type that matches none of the
    // four tests below adds no line about the season.
    const int type = game ? int(game->GetType()) : int(GAME_REGULAR_SEASON);
    const int n = seasonGoals(scorer);
    if (n == 0) {
        if (type == GAME_REGULAR_SEASON)
            text += phrase("#It's his first goal this season...");
        else if (type == GAME_PLAYOFFS)
            text += phrase("#It's his first goal in this playoffs...");
        else if (type == GAME_RELEGATION)
            text += phrase("#It's his first goal in the relegation...");
        else if (type == GAME_PRESEASON)
            text += phrase("#It's his first goal in pre-season...");
    } else {
        const QString number = QString::number(n + 1);
        if (type == GAME_REGULAR_SEASON)
            text += phrase("#It's goal number %1 this season.").arg(number);
        else if (type == GAME_PLAYOFFS)
            text += phrase("#It's goal number %1 in the playoffs.").arg(number);
        else if (type == GAME_RELEGATION)
            text += phrase("#It's goal number %1 in relegation.").arg(number);
        else if (type == GAME_PRESEASON)
            text += phrase("#It's goal number %1 in the pre-season.").arg(number);
    }

    if (!lastPasser && !secondLastPasser) {
        text += phrase("#The goal was unassisted.");
    } else {
        // Each passer's last name and his assists of the season, "Name (12)", written piece by piece into the
        // step's line rather than through a pattern filled in.
        const auto assist = [&text, this](const CPlayer* passer) {
            text += passer->GetLastName();
            text += QStringLiteral(" (");
            // This goal's assist is credited only after the text is built, so it is added here.
            text += QString::number(seasonAssists(passer) + 1);
            text += QLatin1Char(')');
        };
        if (lastPasser) {
            text += phrase("#He was assisted by ");
            assist(lastPasser);
        }
        if (secondLastPasser) {
            text += phrase(" and ");
            assist(secondLastPasser);
        }
        text += QLatin1Char('.');
    }

    const int home = game ? game->m_nHomeGoals : 0;
    const int away = game ? game->m_nAwayGoals : 0;
    // Both values are from before the goal: h belongs to the scoring side, other to its opponent.
    const int h = s == SIDE_HOME ? home : away;
    const int other = s == SIDE_HOME ? away : home;
    const CTeam* scoringTeam = teamOf(s);
    const CTeam* otherTeam = teamOf(1 - s);
    const QString scoringName = scoringTeam ? scoringTeam->GetName(true) : QString();
    const QString otherName = otherTeam ? otherTeam->GetName(true) : QString();
    // With the opponent on 3, an h of 2 ties the game, 3 gives the one goal lead at 4 - 3, and 4 a
    // two goal lead. An h of 1 pulls within one, and 0 still trails by two.
    if (h + 1 == other) {
        text += phrase("#The game is now tied at %1").arg(other);
    } else if (h + 1 > other) {
        const char* line = h == other       ? "#%1 takes the one goal lead. The new score is %2 - %3."
                           : h == other + 1 ? "#%1 with a two goal lead now. The new score is %2 - %3."
                                            : "#%1 with a comfortable lead now. The new score is %2 - %3.";
        text += phrase(line).arg(scoringName).arg(h + 1).arg(other);
    } else if (h + 1 == other - 1) {
        text += phrase("#%1 pulls within just one goal. The new score is %2 - %3.").arg(scoringName).arg(h + 1).arg(other);
    } else if (h + 1 == other - 2) {
        text += phrase("#%1 still trails by two goals. The new score is %2 - %3.").arg(scoringName).arg(h + 1).arg(other);
    } else {
        // The scoring side is still at least three behind, so the line names the other team and
        // puts that team's goals first.
        text += phrase("#%1 still with a comfortable lead. The new score is %2 - %3.").arg(otherName).arg(other).arg(h + 1);
    }

    text += s == SIDE_HOME ? QStringLiteral("#\u00a7\u00a7") : QStringLiteral("#");
    text += phrase("And we'll have a faceoff.");
    return text;
}

// Moves the goalie's four sheet values down or up by one after a goal, or leaves them. A first
// draw above 0.33 ends it at once; otherwise a second draw is held against his mental toughness.
void CSim::changeGoalieForm(CPlayer* goalie)
{
    if (g_Random.rand() > 0.33)
        return;
    const int r = int(1.0 + 20.0 * g_Random.rand());
    // Toughness counts relative to the league level. With 14 against a level of 12, t is 12, so a
    // draw of 12 or more shakes him and a lower one doesn't.
    const int t = int(goalie->GameAttributes[GAME_MENTAL_TOUGHNESS]) - int(leagueMentalLevel) + 10;
    const int goalsAgainst = goalie->GameGoalieLine ? goalie->GameGoalieLine->goalsAgainst : 0;
    const bool shaken = r >= t;
    // An unshaken goalie improves only while he has let in fewer than three. resolveGoal adds the
    // present goal to his statistics before it calls this.
    if (!shaken && goalsAgainst >= 3)
        return;
    // The mark is set before the search, so it stands even if no row carries this goalie's id.
    markGameSheetChanged();
    for (QVector<int32_t>& row : gameSheet) {
        if (row.isEmpty() || row.first() != goalie->GetId())
            continue;
        for (int attribute : {GAME_G_POSITIONING, GAME_REBOUND, GAME_RECOVERY, GAME_REFLEXES}) {
            const int column = sheetColumn(attribute);
            if (column >= row.size())
                continue;
            // The values stay between 1 and 20: one already at its limit is left as it is while
            // the others still move.
            if (shaken && row[column] > 1)
                --row[column];
            else if (!shaken && row[column] < 20)
                ++row[column];
        }
        return;
    }
}

// Turns the goals let in into a pressure value, lowers it by what speaks for keeping the goalie,
// and draws against the rest. It only raises the side's change request and doesn't swap the
// goalies itself. Without a backup there is neither a request nor a line.
QString CSim::considerGoalieHook(int d, CPlayer* goalie)
{
    StepText text(*this);
    CPlayer* const backup = d == SIDE_HOME ? homeBackupGoalie : awayBackupGoalie;
    if (!backup)
        return text;
    const int periodGoals = d == SIDE_HOME ? homePeriodGoalsAgainst : awayPeriodGoalsAgainst;
    const int earlyGoals = d == SIDE_HOME ? homeEarlyGoalsAgainst : awayEarlyGoalsAgainst;
    const int lateGoals = d == SIDE_HOME ? homeLateGoalsAgainst : awayLateGoalsAgainst;
    const int hookGoals = d == SIDE_HOME ? homeGoalieHookGoals : awayGoalieHookGoals;
    const int gameGoals = goalie->GameGoalieLine ? goalie->GameGoalieLine->goalsAgainst : 0;

    // More than three goals in the period or more than two early ones give 60, both together 80.
    // Each of the next two tests adds 20 to existing pressure or starts it at 60. Four in the
    // period, three of them early, and a total above the hook limit make 100.
    int pressure = periodGoals > 3 ? 60 : 0;
    if (earlyGoals > 2)
        pressure = periodGoals > 3 ? 80 : 60;
    if (gameGoals > hookGoals)
        pressure = pressure != 0 ? pressure + 20 : 60;
    if (lateGoals > 3)
        pressure = pressure != 0 ? pressure + 20 : 60;
    if (pressure != 0 && textOn)
        text += pbpLine451(game, goalie);

    // A backup who is the better goalie doesn't raise the pressure, because the gap stops at zero.
    // An ability lead of 4 takes off 12.
    const int gap = std::max(0, int((goalie->Ability - backup->Ability) * 3.0));
    int allowance = 0;
    if (league) {
        const double sum = league->GetGoalsPerGame();
        // High-scoring leagues are more patient: an average of 7.1 goals gives 1.1 * 5 = 5.5,
        // rounded up to an allowance of 6.
        if (sum >= 6.0)
            allowance = int(std::ceil((sum - 6.0) * 5.0));
    }
    const double v = g_Random.rand() * 100.0 + 1.0;
    // Pressure of 80 less toughness 12, gap 12 and allowance 6 leaves 50, so a v of up to 50
    // requests the change. Without pressure the limit is zero or lower, which v, starting from 1,
    // doesn't reach.
    if (v <= pressure - int(goalie->GameAttributes[GAME_MENTAL_TOUGHNESS]) - gap - allowance) {
        (d == SIDE_HOME ? homeGoalieChangeRequested : awayGoalieChangeRequested) = true;
        if (textOn) {
            text += QLatin1Char('#');
            text += pbpLine453(game, goalie, backup);
        }
    } else if (pressure != 0 && textOn) {
        text += QLatin1Char('#');
        text += pbpLine452(game, goalie);
    }
    return text;
}

// Keeps the goalies of record in step with the score and must run after the goal is counted. The
// beaten goalie may be null after an empty-net goal, which leaves no losing goalie.
void CSim::settleGoaliesOfRecord(int s, CPlayer* beaten)
{
    const int home = game ? game->m_nHomeGoals : 0;
    const int away = game ? game->m_nAwayGoals : 0;
    const int lead = s == SIDE_HOME ? home - away : away - home;
    // Only a goal that takes the lead or ties the game changes the record. At 1-0 the goalies are
    // set, 2-0 and 2-1 leave them, 2-2 replaces them with the tie pair, and 3-2 names a winner and
    // a loser afresh.
    if (lead == 1) {
        winningGoalie = goalieOf(s);
        losingGoalie = beaten;
        tieGoalieHome = nullptr;
        tieGoalieAway = nullptr;
    } else if (lead == 0) {
        tieGoalieHome = homeGoalie;
        tieGoalieAway = awayGoalie;
        winningGoalie = nullptr;
        losingGoalie = nullptr;
    }
}

void CSim::endGameOnGoal(int s, CPlayer* beaten)
{
    gameState = GAME_STATE_SUDDEN_DEATH;
    // The clock must be saved before it is set to zero, or the time of the deciding goal is lost.
    decidedClock = clockSeconds;
    clockSeconds = 0;
    winningGoalie = goalieOf(s);
    // The beaten goalie is recorded here rather than as the losing goalie, which is cleared along
    // with the tie pair, so that he stands in one role only.
    shootoutLossGoalie = beaten;
    losingGoalie = nullptr;
    tieGoalieHome = nullptr;
    tieGoalieAway = nullptr;
}

// Books a goal in a fixed order: text first, then ratings, statistics and the event, and the score
// last, because the earlier steps compare against the score before the goal. The caller must have
// settled the carrier, who is the scorer, and both passers.
QString CSim::resolveGoal(int s, uint16_t type, bool breakaway, bool deke)
{
    const int d = 1 - s;
    CPlayer* const goalie = goalieOf(d);
    CPlayer* const scorer = puckCarrier;

    if (playDetail == 0)
        playDetail = 5;
    else if (playDetail == 11)
        playDetail2 = 13;
    else if (playDetail == 12)
        playDetail2 = 14;
    else if (playDetail == 23)
        playDetail2 = 25;
    StepText text(*this);

    if (g_trace_mode && ((scorer && (scorer == lastPasser || scorer == secondLastPasser)) ||
                         (lastPasser && lastPasser == secondLastPasser)))
        writeTraceLine(QString(), QStringLiteral("MATCH ENGINE - Scorer and Assist are the same!"));

    // Without a scorer the lines, statistics and event are skipped, but the goal still counts in
    // the score below.
    if (!scorer) {
        if (g_trace_mode)
            writeTraceLine(QString(), QStringLiteral("SIM - Not able to determine Goal Scorer"));
    } else {
        // Each goal that breaks a tie overwrites the name, so the last such goal stands. In 1-0,
        // 1-1, 2-1, 3-1 it is the scorer of the 2-1.
        if (game && game->m_nHomeGoals == game->m_nAwayGoals)
            winningGoalScorer = scorer;

        // Home goals get a second assist from the first capable passer on the ice.
        if (s == SIDE_HOME && !secondLastPasser) {
            for (CPlayer* player : playersOnIce[SIDE_HOME]) {
                if (player && player->GameAttributes[GAME_PASSING] > 20 && player != scorer &&
                    player != lastPasser) {
                    secondLastPasser = player;
                    break;
                }
            }
        }

        if (textOn)
            text += goalTexts(s, scorer, goalie, breakaway, deke);

        // Strength is seen from the scoring side here and in all that follows, including the
        // goalie's figures.
        const Strength strength = strengthOf(strengthSituation, s);
        scorer->UpdateGameRating(goalie ? 0 : 52);
        const uint16_t actingCode = strength == EVEN ? 60 : strength == SHORT_HANDED ? 62 : 64;
        const uint16_t otherCode = strength == EVEN ? 60 : strength == SHORT_HANDED ? 63 : 65;
        if (actionPlayer)
            actionPlayer->UpdateGameRating(actingCode);
        for (CPlayer* player : playersOnIce[d]) {
            if (player && player != actionPlayer)
                player->UpdateGameRating(otherCode);
        }

        // The event begun here is filled in step by step and stored only by appendShotEvent
        // further down, so every id must be written between the two calls.
        startShotEvent(2, s);
        // Even strength gives 1, power play 2 and short-handed 3; an empty net adds 4, so a
        // power-play goal into an empty net is 6.
        eventScratch.m_nSubKind = uint16_t((strength == EVEN ? 1 : strength == POWER_PLAY ? 2 : 3) + (goalie ? 0 : 4));
        const int otherMinors = d == SIDE_HOME ? homeMinorsInBox : awayMinorsInBox;
        if (otherMinors != 0 && strength != EVEN)
            (d == SIDE_HOME ? homePenaltyRelease : awayPenaltyRelease) = true;
        // One delta object serves the scorer, the assistants and the plus-minus in turn. It has to
        // be cleared before each use, or the scorer's goal would also be added to the next player.
        statDelta.Clear();
        statDelta.shotsOnGoal = 1;
        statDelta.goals = 1;
        if (strength == POWER_PLAY)
            statDelta.powerPlayGoals = 1;
        else if (strength == SHORT_HANDED)
            statDelta.shorthandedGoals = 1;
        // This works only because the score hasn't been raised yet.
        if (game && game->m_nHomeGoals == 0 && game->m_nAwayGoals == 0)
            statDelta.firstGoals = 1;  // the goal that opens the scoring
        scorer->AddSkaterGameStats(statDelta, game);
        // A power play that goes on after the goal is the one already counted when its penalties were called.

        if (strength == EVEN)
            creditShotForAndAgainst(s, SHOTS_FOR, SHOTS_AGAINST, GOALS_FOR, GOALS_AGAINST);

        eventScratch.m_iPlayer1 = scorer->GetId();
        const ShotPoint point = pickShotLocation(type, breakaway);
        eventScratch.m_nDetail1 = uint16_t(point.x);
        eventScratch.m_nDetail2 = uint16_t(point.y);
        if (goalie)
            eventScratch.m_iGoalieId = goalie->GetId();
        // The order matters: the last passer gets the first assist's rating and the event's second
        // player field, the one before him the other rating and the third field. Into an empty net
        // both get the same rating.
        CPlayer* const assistants[2] = {lastPasser, secondLastPasser};
        for (int i = 0; i < 2; ++i) {
            CPlayer* const assistant = assistants[i];
            if (!assistant)
                continue;
            assistant->UpdateGameRating(goalie ? (i == 0 ? 1 : 77) : 53);
            statDelta.Clear();
            statDelta.assists = 1;
            if (strength == POWER_PLAY)
                statDelta.powerPlayAssists = 1;
            else if (strength == SHORT_HANDED)
                statDelta.shorthandedAssists = 1;
            assistant->AddSkaterGameStats(statDelta, game);
            (i == 0 ? eventScratch.m_iPlayer2 : eventScratch.m_iPlayer3) = assistant->GetId();
        }

        // A power-play goal changes ratings only. At even strength or short-handed, everyone in
        // the two on-ice lists also gets plus or minus one.
        if (strength == POWER_PLAY) {
            for (CPlayer* player : stepOnIce[s])
                player->UpdateGameRating(3);
            for (CPlayer* player : stepOnIce[d])
                player->UpdateGameRating(32);
        } else {
            for (int side : {s, d}) {
                statDelta.Clear();
                statDelta.plusMinus = side == s ? 1 : -1;
                for (CPlayer* player : stepOnIce[side]) {
                    player->AddSkaterGameStats(statDelta, game);
                    player->UpdateGameRating(side == s ? 2 : 31);
                }
            }
        }

        if (goalie) {
            // Indexes 0 to 2 and index 3, the overtime, have separate rating codes; any other
            // period gives the goalie none.
            if (periodIndex >= 0 && periodIndex <= 2)
                goalie->UpdateGameRating(47);
            else if (periodIndex == 3)
                goalie->UpdateGameRating(48);
            goalieStatDelta = GoalieGameLine();
            goalieStatDelta.shotsAgainst = 1;
            goalieStatDelta.goalsAgainst = 1;
            // A power play of the scoring side is a power-play goal against for this goalie.
            if (strength == POWER_PLAY)
                powerPlayGoalsAgainst(goalieStatDelta) = 1;
            else if (strength == SHORT_HANDED)
                shortHandedGoalsAgainst(goalieStatDelta) = 1;
            goalie->AddGoalieGameStats(goalieStatDelta, game, true);
            // The counters must rise before considerGoalieHook reads them, so that this goal
            // weighs in its decision. Overtime goals neither count there nor lead to a hook.
            if (periodIndex < 3) {
                ++(d == SIDE_HOME ? homePeriodGoalsAgainst : awayPeriodGoalsAgainst);
                // Early means the first period with more than 600 seconds on the clock, late the
                // third with fewer than 600. A goal at exactly 600 is in neither count.
                if (periodIndex == 0 && clockSeconds > 600)
                    ++(d == SIDE_HOME ? homeEarlyGoalsAgainst : awayEarlyGoalsAgainst);
                if (periodIndex == 2 && clockSeconds < 600)
                    ++(d == SIDE_HOME ? homeLateGoalsAgainst : awayLateGoalsAgainst);
                // An all-star game changes no form and hooks no goalie. Without a game object both
                // steps still run.
                if (!game || game->GetType() != GAME_ALL_STAR) {
                    changeGoalieForm(goalie);
                    text += considerGoalieHook(d, goalie);
                }
            }
        } else if (pulledGoalie) {
            // The pulled goalie is charged with an empty-net goal but with no shot or goal
            // against, since he wasn't in the net.
            goalieStatDelta = GoalieGameLine();
            goalieStatDelta.emptyNetGoals = 1;
            // The side's power-play and short-handed goals against are summed from its goalies' lines, and an
            // empty-net goal on a power play (or short-handed) is one of them: without it the side's penalty kill
            // missed a goal the other side's power play counts.
            if (strength == POWER_PLAY)
                powerPlayGoalsAgainst(goalieStatDelta) = 1;
            else if (strength == SHORT_HANDED)
                shortHandedGoalsAgainst(goalieStatDelta) = 1;
            pulledGoalie->AddGoalieGameStats(goalieStatDelta, game, true);
        }
        // By now the scorer, the assistants and the goalie have all put their ids into the event.
        appendShotEvent();
    }

    // The score, and the decision it may bring.
    if (game)
        ++(s == SIDE_HOME ? game->m_nHomeGoals : game->m_nAwayGoals);
    // An aggregate of -1 means none is kept, so it must not be counted up: it would turn into 0
    // and look like a real total.
    int32_t& aggregate = s == SIDE_HOME ? homeAggregateGoals : awayAggregateGoals;
    if (aggregate != -1)
        ++aggregate;

    if (periodIndex == 3) {
        if (homeAggregateGoals == -1 && awayAggregateGoals == -1) {
            const int type = game ? int(game->GetType()) : int(GAME_REGULAR_SEASON);
            const bool playoffRules = type == GAME_PLAYOFFS || type == GAME_RELEGATION;
            // Playoff and relegation games follow their own sudden-death rule. Without league
            // rules, overtime isn't sudden death.
            const bool suddenDeath =
                leagueRules && (playoffRules ? leagueRules->SuddenDeathPO : leagueRules->SuddenDeath);
            if (suddenDeath) {
                if (scorer)
                    scorer->UpdateGameRating(11);
                // The goal is already counted, so 2-2 has become 3-2 and the difference of one
                // ends the game. Without a game object the difference is 0 and play goes on.
                const int difference = game ? std::abs(int(game->m_nHomeGoals) - int(game->m_nAwayGoals)) : 0;
                if (difference == 1)
                    endGameOnGoal(s, goalie);
            } else {
                // Overtime that is played out continues after the goal, so only the goalies of
                // record are brought up to date.
                settleGoaliesOfRecord(s, goalie);
            }
        } else {
            if (scorer)
                scorer->UpdateGameRating(11);
            // With aggregates in use, the totals decide and not the score of this game.
            if (std::abs(homeAggregateGoals - awayAggregateGoals) == 1)
                endGameOnGoal(s, goalie);
        }
    } else {
        settleGoaliesOfRecord(s, goalie);
    }

    // endGameOnGoal has already moved the state on, so a decided game gets no faceoff. Otherwise
    // play restarts at centre ice.
    if (gameState == GAME_STATE_PLAY) {
        gameState = GAME_STATE_FACEOFF;
        currentZone = kCentreIceZone;
    }
    return text;
}
