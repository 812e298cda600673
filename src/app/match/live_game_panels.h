// What the live game's panels and the in-game statistics screen show, worked out without widgets: player statistics
// rows, goalie cards, the event card, duel edges and momentum, highlight rows and their filter, rink marker places,
// the team comparison and the penalty box rows.
#pragma once

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>

#include <array>
#include <cstdint>

class CPersonal;
class CPlayer;
class CSim;
class CTeam;
class Game;
class GameEvent;
class GoalieGameLine;
class SkaterGameLine;
class PenaltyType;

// ---- Player statistics panel

// The hidden column of a player statistics row that carries the player's id.
constexpr int kPlayerStatsIdColumn = 21;
// The column sets: 0 the skaters' game line, 1 faceoffs and fights, 2 goalies.
enum PlayerStatsSet : uint16_t { STATS_SET_SKATERS = 0, STATS_SET_FACEOFFS = 1, STATS_SET_GOALIES = 2 };

// The set-0 columns: widths (below 1 stretches) and captions, the name column headed by the team's nickname.
QList<int> playerStatsWidths();
QStringList playerStatsHeaders(const CTeam* shownTeam);

// The cells 0 to 13 of one player's row in a set. An int or double QVariant is a number the table sorts as such,
// a QString a text, and an invalid QVariant a cell the set leaves as it is.
// game, when given, supplies the recorded line once the final whistle has taken the running one.
// heldIceSeconds: the seconds on the ice the running game holds for him, not on his line yet (added to his total).
QVector<QVariant> playerStatsCells(const CPlayer& player, int set, const Game* game = nullptr,
                                   uint32_t heldIceSeconds = 0);

// A player's line of the game: the running one while the game is played, the recorded one after the final whistle;
// null when he has neither.
const SkaterGameLine* skaterLineOfGame(const CPlayer& player, const Game* game);
const GoalieGameLine* goalieLineOfGame(const CPlayer& player, const Game* game);

// The game's players of one side (home or away) that belong to the set, in the game's list order.
QList<CPlayer*> playerStatsPlayers(const Game* game, bool homeSide, int set);

// Whether the player stands on the ice for the side now.
bool playerOnIce(const CSim& sim, const CPlayer* player, bool homeSide);

// ---- Goalies panel

struct GoalieCardValues {
    int hotIcons = 0;       // hot icons 1 to n shown
    bool coldIcon = false;  // one cold icon instead
    QString goalsAgainst;   // empty for an empty net
    QString shotsAgainst;
    QString gameRating;
};
// The figures of a goalie's card; all empty and no icon for an empty net (null goalie). A goalie without a line of
// this game shows 0 against and his rating.
GoalieCardValues goalieCardValues(const CPlayer* goalie, const Game* game = nullptr);
// The name line: his full name as a "player_game#" link, or "Empty Net".
QString goalieNameText(const CPlayer* goalie);

// ---- Event card

struct EventCardContent {
    enum Kind { None, Goal, Penalty, Injury };
    Kind kind = None;
    QString title;
    QString titleStyle;
    // The first column's four rows (caption, value); a row with an empty caption is hidden.
    std::array<QString, 4> captions;
    std::array<QString, 4> values;
    // The second column (goals only): "Assist 1" and "Assist 2".
    std::array<QString, 2> secondCaptions;
    std::array<QString, 2> secondValues;
    bool infoShown = false;  // the information line is set (to info)
    QString info;
};
// What the card reads of the engine's last step.
struct EventStep {
    CPlayer* injured = nullptr;
    CPlayer* penalized = nullptr;
    CPlayer* carrier = nullptr;       // the scorer of a goal
    CPlayer* passer = nullptr;        // the first assistant
    CPlayer* secondPasser = nullptr;  // the second
    int actionKind = -1;
    int outcome = 0;  // 5 goal, 7 and 8 a penalty drawn
    int detail = 0;   // 13, 14 and 25 goal
    const PenaltyType* penaltyType = nullptr;
    const Game* game = nullptr;
    int32_t leagueId = -1;  // -1 without a league
};
EventStep eventStepOf(const CSim& sim);
// The card of the step; injury asks for the injury card. Kind None means the card keeps what it shows. The players'
// names in the values are "player_game#" links (an absent assistant is "-"); the information line is plain text.
EventCardContent eventCardContent(const EventStep& step, bool injury);
// The player's running goal streak in the league (0 when none runs).
int runningGoalStreak(const CPlayer& player, int32_t leagueId);

// ---- Tactical advantage panel

// The momentum scale's level -3 to 3 from the engine's momentum value.
int momentumLevel(int momentum);
// The momentum label's object name for a level: "GameMomentum2", "GameMomentumMinus1".
QString momentumObjectName(int level);
// The colour class of an edge (> 0) against the edge team's head coach (null: none).
QString edgeColourName(int edge, const CPersonal* headCoach);
// The team's head coach, null when its id does not resolve.
const CPersonal* teamHeadCoach(const CTeam* team);

struct DuelView {
    QString caption;
    int attacker = 0;
    int defender = 0;
    int edgeSide = 0;  // 1 the attacker has the edge, -1 the defender, 0 none
    QString attackerName = QStringLiteral("large_text");
    QString defenderName = QStringLiteral("large_text");
};
// The four duels: home offence against away defence, home power play against away penalty kill, then the away team's.
std::array<DuelView, 4> duelViews(const CSim& sim);
// The engine's momentum: home shots on goal in the period minus the away team's.
int engineMomentum(const CSim& sim);

// ---- Highlights panel and rink panel

// The highlight filter's eight flags: periods 1-3, overtime, penalty shots, even strength, power play, short-handed.
bool highlightPasses(const GameEvent& event, const bool filter[8]);

struct HighlightRow {
    int number = 0;  // index in the shown highlights + 1
    bool goal = false;
    bool homeShooter = false;
    QString text;
    int height = 0;
};
// The team one of the game's team ids names: the ids of a national teams' game number the national teams, those of
// an all-star game the all-star teams, any other game's the clubs; null when the list has no such team.
CTeam* teamOfGame(const Game& game, int32_t teamId);
// The side the player plays for in the game (a national team's or an all-star team's player is not on his club's):
// null when he is not one of the game's players.
CTeam* sideOfPlayerInGame(const Game& game, const CPlayer& player);
// The row of a shot or goal (kind 1 or 2) of the game; number 0 for any other kind. The shooter's side is the one
// the event is recorded for. Players that do not resolve count as absent.
HighlightRow highlightRow(const GameEvent& event, int number, const Game& game);
// The flag picture's file under the skin folder (which ends in "/").
QString highlightFlagFile(const QString& skinFolder, bool goal, bool homeShooter);

// The rink's zone marker: top-left corner on the 640 x 320 picture, and which marker (home, away, neutral, none).
struct ZoneMarker {
    enum Which { Hidden, Home, Away, Neutral };
    Which which = Hidden;
    QPoint position;
};
ZoneMarker zoneMarker(int zone, bool neutral, bool end, bool breakaway, int gameState, int gameEvent,
                      bool puckPossessionHome, bool startPossessionHome, bool engineHomeHasPuck,
                      bool engineHomeHadPuckAtStart);
// The marker templates with the team's colours (default colours when the team is null).
QString markerStyle(const QString& templ, const CTeam* team, bool goal);

// ---- Team statistics (the in-game statistics screen and the team statistics panel)

struct TeamStatRow {
    QString caption;
    int away = 0;
    int home = 0;
};
// Power plays of each side, by the rule of the box score and the season's counters (gamePowerPlayChances).
void countPowerPlays(const Game& game, uint16_t homeTeamId, int& homePowerPlays, int& awayPowerPlays);
// The thirteen rows from the game's record and its players' game lines.
QVector<TeamStatRow> teamStatRows(const Game& game);

// ---- Penalty box panel

// The penalty box's four rows, top first, each the id of the player it shows or -1 when free.
using PenaltyBoxSlots = std::array<int32_t, 4>;
constexpr PenaltyBoxSlots kEmptyPenaltyBox = {-1, -1, -1, -1};
// A row's text: his name as a "player_game#" link, the time left and his line of this game; empty once his penalty
// has ended, so that an ended penalty clears its row.
QString penaltyBoxText(const CPlayer& player);
// Gives the player the first free row; a player who already has a row keeps that one. The row, or -1 when all four
// are taken.
int addPenaltyBoxPlayer(PenaltyBoxSlots& boxRows, const CPlayer& player);
// One refresh: with a penalty counted in the box, every penalised player of the game (most time left first, then
// by id) keeps or takes a row and a row whose penalty has ended is freed; with none counted every row is freed.
void refreshPenaltyBox(PenaltyBoxSlots& boxRows, const QList<CPlayer*>& gamePlayers, bool penaltiesInBox);
