// The live game's panels without widgets: player statistics rows, goalie cards, the event card, duels and momentum.
#include "app/match/live_game_panels.h"

#include "app/matchday/final_score_figures.h"

#include "database/database.h"
#include "engine/sim.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "world/injury_type.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/penalty_type.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PlayerStatsBox", text);
}

QString eventTr(const char* text)
{
    return QCoreApplication::translate("EventBox", text);
}

const QString kDash = QStringLiteral("-");

}  // namespace

// ---- Player statistics

QList<int> playerStatsWidths()
{
    // "TOT" takes 46 pixels: an ice time such as "21:05" needs them in the table's font.
    return {40, -110, 40, 40, 40, 32, 32, 32, 32, 32, 32, 32, 32, 46};
}

// The fourteen headers stand in the column order of playerStatsWidths() and of the skater rows
// from playerStatsCells(); a column added or moved in one has to be changed in all three. Without
// a team the name column's header is empty.
QStringList playerStatsHeaders(const CTeam* shownTeam)
{
    return {tr("POS"), shownTeam ? shownTeam->GetNickname().toUpper() : QString(), tr("GR"), tr("OGR"), tr("DGR"),
            tr("G"), tr("A"), tr("+/-"), tr("S"), tr("SB"), tr("PIM"), tr("Hits"), tr("SHF"), tr("TOT")};
}

// A line the player carries from the running game comes first. Only when he has none and the game
// is already played is the line fetched through the final score lookup; otherwise the result is
// null and the table shows dashes.
const SkaterGameLine* skaterLineOfGame(const CPlayer& player, const Game* game)
{
    if (player.GameSkaterLine || !game || !game->m_bPlayed)
        return player.GameSkaterLine;
    return finalScoreSkaterLine(player, *game, finalScoreLeague(*game, CTeam::get(game->m_nHomeTeamId)));
}

// Works as skaterLineOfGame() does, with the goalie's line; the statistics table and the goalie
// cards both read through it.
const GoalieGameLine* goalieLineOfGame(const CPlayer& player, const Game* game)
{
    if (player.GameGoalieLine || !game || !game->m_bPlayed)
        return player.GameGoalieLine;
    return finalScoreGoalieLine(player, *game, finalScoreLeague(*game, CTeam::get(game->m_nHomeTeamId)));
}

// Returns fourteen cells for every set, in the layout the set asks for; cells a set does not use
// stay invalid variants. The position and name are filled first, so a player without a line still
// has them beside his dashes.
QVector<QVariant> playerStatsCells(const CPlayer& player, int set, const Game* game, uint32_t heldIceSeconds)
{
    QVector<QVariant> cells(14);
    cells[0] = player.GetPositionShort(false);
    cells[1] = set == STATS_SET_SKATERS ? player.GetShortName() : player.GetFullName();
    const int last = set == STATS_SET_GOALIES ? 8 : 13;
    if (set == STATS_SET_GOALIES) {
        const GoalieGameLine* line = goalieLineOfGame(player, game);
        if (!line) {
            for (int c = 2; c <= last; ++c)
                cells[c] = kDash;
            return cells;
        }
        cells[2] = player.GameRating;
        cells[3] = int(line->shotsAgainst);
        cells[4] = int(line->goalsAgainst);
        // Saves are the shots against less the goals against: 30 shots with 2 goals give 28.
        cells[5] = int(line->shotsAgainst) - int(line->goalsAgainst);
        // The save share is worked out in double, 28 of 30 being about 0.933. Without a shot the
        // division is skipped and a fixed text stands in.
        cells[6] = line->shotsAgainst > 0
                       ? fractionText(double(int(line->shotsAgainst) - int(line->goalsAgainst)) / line->shotsAgainst)
                       : QStringLiteral(".000");
        cells[7] = clockText(line->timePlayed, false);
        cells[8] = int(line->gamesStarted);
        return cells;
    }
    const SkaterGameLine* line = skaterLineOfGame(player, game);
    if (!line) {
        for (int c = 2; c <= last; ++c)
            cells[c] = kDash;
        return cells;
    }
    if (set == STATS_SET_FACEOFFS) {
        cells[2] = int(line->faceoffsWon);
        // Lost faceoffs are not stored but derived: 12 won of 20 give 8 lost.
        cells[3] = int(line->faceoffs) - int(line->faceoffsWon);
        // The factor 100.0 makes this a floating-point division, so 12 of 20 gives 60 instead of
        // an integer division's 0. A player without faceoffs gets a dash, which also avoids
        // dividing by zero.
        cells[4] = line->faceoffs > 0 ? numberText(1, double(line->faceoffsWon) * 100.0 / line->faceoffs) : kDash;
        cells[5] = int(line->fights);
        cells[6] = int(line->fightsWon);
        return cells;
    }
    cells[2] = numberText(1, player.GameRating);
    cells[3] = numberText(1, player.GameOffensiveRating);
    cells[4] = numberText(1, player.GameDefensiveRating);
    cells[5] = int(line->goals);
    cells[6] = int(line->assists);
    cells[7] = int(line->plusMinus);
    cells[8] = int(line->shotsOnGoal);
    cells[9] = int(line->shotsBlocked);
    cells[10] = int(line->penaltyMinutes);
    cells[11] = int(line->hits);
    cells[12] = int(line->extraCountersD[1]);
    // The held seconds go to one of the three, as a 32-bit wrapping sum: so are they added to the total.
    const int32_t total = line->timeOnIce + line->powerPlayTimeOnIce + line->shorthandedTimeOnIce;
    // The addition is done unsigned, where wrapping is defined, and only the result goes back to
    // signed. With 1200 stored and 65 held seconds the clock gets 1265, which is 21 minutes and 5
    // seconds.
    cells[13] = clockText(int32_t(uint32_t(total) + heldIceSeconds), false);
    return cells;
}

// Keeps the order of the game's own player list and skips null entries; without a game the list is
// empty.
QList<CPlayer*> playerStatsPlayers(const Game* game, bool homeSide, int set)
{
    QList<CPlayer*> players;
    if (!game)
        return players;
    for (CPlayer* player : game->m_lPlayers) {
        if (!player || bool(player->GameIsHome) != homeSide)
            continue;
        // Two yes/no values are compared: for the goalie set a skater makes them equal and is
        // dropped, for every other set a goalie does.
        if ((set == STATS_SET_GOALIES) == player->IsSkater())
            continue;
        players.append(player);
    }
    return players;
}

// Compares pointers, so the player must be the same object the sim holds in its on-ice list, not a
// copy of him.
bool playerOnIce(const CSim& sim, const CPlayer* player, bool homeSide)
{
    if (!player)
        return false;
    const int side = homeSide ? SIDE_HOME : SIDE_AWAY;
    for (const CPlayer* onIce : sim.playersOnIce[side])
        if (onIce == player)
            return true;
    return false;
}

// ---- Goalies

GoalieCardValues goalieCardValues(const CPlayer* goalie, const Game* game)
{
    GoalieCardValues values;
    if (!goalie)
        return values;
    const uint16_t level = goalie->StreakCounter;
    // Either hot icons or the cold icon is set, never both: a counter of 3 gives three hot icons,
    // while 0 or anything above 5 gives the cold one.
    if (level >= 1 && level <= 5)
        values.hotIcons = level;
    else
        values.coldIcon = true;
    // The line may be null, for instance before a game has been played, and both counts then read
    // 0.
    const GoalieGameLine* line = goalieLineOfGame(*goalie, game);
    values.goalsAgainst = QString::number(line ? line->goalsAgainst : 0);
    values.shotsAgainst = QString::number(line ? line->shotsAgainst : 0);
    values.gameRating = numberText(1, goalie->GameRating);
    return values;
}

QString goalieNameText(const CPlayer* goalie)
{
    return goalie ? goalie->GetMatchLabelText(true, false, false)
                  : QCoreApplication::translate("GoaliesBox", "Empty Net");
}

// ---- Event card

int runningGoalStreak(const CPlayer& player, int32_t leagueId)
{
    // Returns the first entry that fits the league, is a goal streak and has not ended; ended
    // streaks are passed over, and 0 means none is running.
    for (const StatusEntry& entry : player.StatusEntries)
        if (entry.LeagueId == leagueId && entry.Kind == STREAK_GOALS && !entry.Ended)
            return entry.Count;
    return 0;
}

namespace {

// Both conditions are needed: a recovering player at stage 3 does not count as slightly injured.
// The injury card and its info line share this test, so they agree.
bool slightlyInjured(const CPlayer& player)
{
    return player.InjuryRecovering && player.InjuryStage <= 2;
}

// "%1 got hurt on the play." with what follows for him; empty when nobody was hurt in the step.
QString injuryLine(const EventStep& step)
{
    const CPlayer* hurt = step.injured;
    // An injured player whose injury id is negative counts as not hurt, and the empty text keeps
    // the info line hidden.
    if (!hurt || hurt->GetInjuryId() < 0)
        return QString();
    // Being out of the game outweighs a slight injury, so such a player is reported as leaving.
    const bool stays = !hurt->outOfGame && slightlyInjured(*hurt);
    return eventTr("%1 got hurt on the play.").arg(hurt->GetFullName()) +
           (stays ? eventTr(" He stays in the game.") : eventTr(" He leaves the game."));
}

// A name on the card: his full name as a "player_game#" link, which the live game passes on.
QString nameLink(const CPlayer& player)
{
    return player.GetGameLink(true);
}

QString nameLinkOr(const CPlayer* player)
{
    return player ? nameLink(*player) : kDash;
}

}  // namespace

// Gathers what the event card needs from the sim's current step, so eventCardContent() works
// without the sim itself. The players and the game are taken over as pointers and are not owned by
// the step.
EventStep eventStepOf(const CSim& sim)
{
    EventStep step;
    step.injured = sim.lastInjuredPlayer;
    step.penalized = sim.penalizedPlayer;
    step.carrier = sim.puckCarrier;
    step.passer = sim.lastPasser;
    step.secondPasser = sim.secondLastPasser;
    step.actionKind = sim.currentActionKind;
    step.outcome = sim.playDetail;
    step.detail = sim.playDetail2;
    step.penaltyType = sim.stepPenaltyType;
    step.game = sim.game;
    // Without a league the id is -1, which eventCardContent() takes as a reason to leave out the
    // goal streak.
    step.leagueId = sim.league ? sim.league->m_iId : -1;
    return step;
}

// Tries the card kinds in a fixed order: injury when asked for, then goal, then penalty. When
// nothing fits, or no player is known, the card comes back with its defaults.
EventCardContent eventCardContent(const EventStep& step, bool injury)
{
    EventCardContent card;
    // An injured player goes before a penalized one, and the puck carrier is the last choice; the
    // goal branch below corrects this for its own case.
    CPlayer* player = step.injured ? step.injured : (step.penalized ? step.penalized : step.carrier);
    if (!player)
        return card;
    if (injury) {
        const InjuryType* type = InjuryType::get(player->GetInjuryId());
        // An injury id that names no type ends here with a default card; it does not go on to the
        // goal or penalty tests.
        if (!type)
            return card;
        card.kind = EventCardContent::Injury;
        card.title = eventTr("INJURY");
        card.titleStyle = QStringLiteral(
            "QLabel { color: #313131; font-family: Masque; font-size: 24px; background: transparent; }");
        card.captions = {eventTr("Player"), eventTr("Injury"), eventTr("Severity"), QString()};
        card.values = {nameLink(*player), type->GetName(),
                       slightlyInjured(*player) && !player->outOfGame ? eventTr("Slightly Injured")
                                                                      : eventTr("Seriously Injured"),
                       QString()};
        card.info = injuryLine(step);
        card.infoShown = !card.info.isEmpty();
        return card;
    }
    // These are the outcome and detail codes stoppageText() also reads as a goal, so a change here
    // belongs there too.
    const bool goal = step.outcome == 5 || step.detail == 13 || step.detail == 14 || step.detail == 25;
    if (goal) {
        // The choice above prefers the injured player, but a goal belongs to the carrier. Without
        // this a scorer's goal would be shown under the name of whoever was hurt in the same step.
        if (step.injured && step.carrier)
            player = step.carrier;
        card.kind = EventCardContent::Goal;
        card.title = eventTr("GOAL");
        card.titleStyle = QStringLiteral(
            "QLabel { color: #658713; font-family: Masque; font-size: 24px; background: transparent; }");
        // Both lines can be missing, and the count then shows 0; a game count of 0 also keeps the
        // streak text away.
        const int gameGoals = player->GameSkaterLine ? player->GameSkaterLine->goals : 0;
        const int seasonGoals = player->GameSkaterSeasonLine ? player->GameSkaterSeasonLine->goals : 0;
        card.captions = {eventTr("Scorer"), eventTr("Goals (Game)"), eventTr("Goals (Season)"), QString()};
        card.values = {nameLink(*player), QString::number(gameGoals), QString::number(seasonGoals), QString()};
        card.secondCaptions = {eventTr("Assist 1"), eventTr("Assist 2")};
        card.secondValues = {nameLinkOr(step.passer), nameLinkOr(step.secondPasser)};
        // There is one info line, and an injury takes it before a goal streak.
        if (step.injured) {
            card.info = injuryLine(step);
            card.infoShown = !card.info.isEmpty();
        } else if (step.game && step.leagueId >= 0 && step.game->GetType() == GAME_REGULAR_SEASON && gameGoals == 1) {
            // The added 1 stands for this game, and the test for exactly one goal keeps a second
            // goal from announcing it again. A stored streak of 5 becomes 6 and is shown; one of 4
            // becomes 5 and is not.
            const int streak = runningGoalStreak(*player, step.leagueId) + 1;
            if (streak > 5) {
                card.info = eventTr("%1 extends his goal streak to %2 games!").arg(player->GetFullName()).arg(streak);
                card.infoShown = true;
            }
        }
        return card;
    }
    const bool penalty = step.actionKind == 1 || step.actionKind == 2 || step.outcome == 7 || step.outcome == 8;
    // A penalty without a known type leaves the card at its defaults, since name, kind and minutes
    // are all read from the type.
    if (penalty && step.penaltyType) {
        const PenaltyType* type = step.penaltyType;
        card.kind = EventCardContent::Penalty;
        card.title = eventTr("PENALTY");
        card.titleStyle = QStringLiteral(
            "QLabel { color: #fab400; font-family: Masque; font-size: 24px; background: transparent; }");
        card.captions = {eventTr("Player"), eventTr("Penalty"), eventTr("Type"), eventTr("Duration")};
        card.values = {nameLink(*player), type->name, type->GetKindText(),
                       eventTr("%1 Minutes").arg(type->CreditedMinutes())};
    }
    return card;
}

// ---- Tactical advantage

int momentumLevel(int momentum)
{
    // The limits rise from test to test, so the first match is the right band and the order must
    // stay. The bands mirror each other around zero: -1 to 1 is level 0, 2 and 3 level 1, 4 to 6
    // level 2, 7 and more level 3.
    if (momentum <= -7)
        return -3;
    if (momentum <= -4)
        return -2;
    if (momentum <= -2)
        return -1;
    if (momentum <= 1)
        return 0;
    if (momentum <= 3)
        return 1;
    if (momentum <= 6)
        return 2;
    return 3;
}

// The sign is spelled out in the object name: level 2 gives "GameMomentum2" and level -2
// "GameMomentumMinus2".
QString momentumObjectName(int level)
{
    return level >= 0 ? QStringLiteral("GameMomentum%1").arg(level) : QStringLiteral("GameMomentumMinus%1").arg(-level);
}

// Expects the size of the lead as a positive number and measures it against the coach's
// ingameTactics. With a value of 12, leads up to 6 are green, up to 8 yellow, up to 12 orange and
// larger ones red. Without a coach the answer is green.
QString edgeColourName(int edge, const CPersonal* headCoach)
{
    if (!headCoach)
        return QStringLiteral("large_text_green");
    const int r = headCoach->ingameTactics;
    if (edge <= r / 2)
        return QStringLiteral("large_text_green");
    // Compared in double so the limit keeps its fraction: a value of 10 gives about 6.67, so 6 is
    // yellow and 7 orange. The green limit above is an integer division instead.
    if (double(edge) <= double(r) / 1.5)
        return QStringLiteral("large_text_yellow");
    if (edge <= r)
        return QStringLiteral("large_text_orange");
    return QStringLiteral("large_text_red");
}

const CPersonal* teamHeadCoach(const CTeam* team)
{
    return team ? CPersonal::get(team->GetHeadCoachId()) : nullptr;
}

// The raw shot difference of the period; momentumLevel() takes such a number and sorts it into -3
// to 3.
int engineMomentum(const CSim& sim)
{
    return sim.periodShotDifference;
}

// Builds the four duels in a fixed order: home attack, home power play, away attack, away power
// play, each against the opponent's matching defence. The caption, the figures and the coaches of
// a duel come from one row of the table, so they cannot drift apart.
std::array<DuelView, 4> duelViews(const CSim& sim)
{
    // The shown abbreviation, else the stored one for a club that has none of its own to show.
    const auto shown = [](const CTeam* team) {
        if (!team)
            return QString();
        return (team->displayAbbreviation.isEmpty() ? team->GetAbbreviation() : team->displayAbbreviation).toUpper();
    };
    const QString home = shown(sim.homeTeam);
    const QString away = shown(sim.awayTeam);
    const CPersonal* homeCoach = teamHeadCoach(sim.homeTeam);
    const CPersonal* awayCoach = teamHeadCoach(sim.awayTeam);
    struct Source {
        QString caption;
        int attacker;
        int defender;
        const CPersonal* attackerCoach;
        const CPersonal* defenderCoach;
    };
    const Source sources[4] = {
        {QStringLiteral("%1 OFF vs %2 DEF").arg(home, away), sim.homeAttackDiff, sim.awayDefendDiff, homeCoach,
         awayCoach},
        {QStringLiteral("%1 PP vs %2 PK").arg(home, away), sim.homePowerPlayDiff, sim.awayPenaltyKillDiff, homeCoach,
         awayCoach},
        {QStringLiteral("%1 OFF vs %2 DEF").arg(away, home), sim.awayAttackDiff, sim.homeDefendDiff, awayCoach,
         homeCoach},
        {QStringLiteral("%1 PP vs %2 PK").arg(away, home), sim.awayPowerPlayDiff, sim.homePenaltyKillDiff, awayCoach,
         homeCoach},
    };
    std::array<DuelView, 4> duels;
    for (int i = 0; i < 4; ++i) {
        const Source& s = sources[i];
        DuelView& d = duels[size_t(i)];
        d.caption = s.caption;
        d.attacker = s.attacker;
        d.defender = s.defender;
        // Equal values leave the duel's side and colour names at their defaults. With 14 against 9
        // the attacker leads by 5, and that 5 is coloured by his own coach's value.
        const int diff = s.attacker - s.defender;
        if (diff > 0) {
            d.edgeSide = 1;
            d.attackerName = edgeColourName(diff, s.attackerCoach);
        } else if (diff < 0) {
            d.edgeSide = -1;
            // The difference is negated because edgeColourName() compares upwards from small
            // leads; a negative number would pass its first limit and come out green.
            d.defenderName = edgeColourName(-diff, s.defenderCoach);
        }
    }
    return duels;
}
