// The final-score screen without widgets: the result and record texts, the goalies of record, each side's best
// skater, the three stars and the post-game notes of one finished game.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

class CLeague;
class CPlayer;
class CSim;
class CTeam;
class Game;
class GoalieGameLine;
class SkaterGameLine;

// A side's goalie of record and his figures in this game ("GOALIES" box: "Result", "Shots Against", "Saves",
// "Goals Against").
struct FinalScoreGoalie {
    const CPlayer* player = nullptr;  // null: no goalie of record; the name and value labels stay empty
    QString nameLine;                 // "%1 #%2": full name, jersey number
    QString decision;                 // "W", "L", "OTL", "T"
    bool hasLine = false;             // the figures below come from his goalie line for this game
    int shotsAgainst = 0;
    int saves = 0;
    int goalsAgainst = 0;
};

// A side's best skater of the game ("GR", "Goals", "Assists", "Points", "+/-").
struct FinalScoreSkater {
    const CPlayer* player = nullptr;  // null: the side has no star
    QString nameLine;                 // "%1 #%2"
    int gameRating = 0;               // rounded half away from zero
    int goals = 0;
    int assists = 0;
    int points = 0;
    int plusMinus = 0;
};

// One team's side of the screen; index 0 of FinalScoreFigures::sides is the away team, 1 the home team.
struct FinalScoreSide {
    const CTeam* team = nullptr;
    QString fullName;
    QString abbreviation;
    QString resultText;  // "%1 - %2 W", "... OTL", "... SOW", "... T": the winner's score first
    QString recordText;  // "%1, %2 Pts"; empty without a league
    FinalScoreGoalie goalie;
    FinalScoreSkater star;
    const CPlayer* iceTimeLeader = nullptr;
    int iceTimeSeconds = 0;  // the leader's even-strength, power-play and short-handed seconds
};

// One of the game's three stars as the post-game notes and the star rows name him.
struct FinalScoreStar {
    const CPlayer* player = nullptr;  // null: the star's id names nobody
    QString fullName;
    QString abbreviation;    // of the side he played for
    bool goalie = false;
    bool hasLine = false;    // he has a stat line for this game
    QString statText;        // "%1g, %2a" or "%1/%2 saves"; empty without a line
    QString savePercentage;  // a goalie's ".915"; ".000" when he faced no shots
};

struct FinalScoreFigures {
    const Game* game = nullptr;  // null: no game to show, everything below empty
    const CLeague* league = nullptr;
    QString header;  // "%1: %2 (%3, %4) at %5 (%6, %7)"
    FinalScoreSide sides[2];
    FinalScoreStar stars[3];
    const CPlayer* gameWinningScorer = nullptr;
    // The post-game notes: rich-text paragraphs, appended to the panel one by one.
    QStringList notes;
};

// The league the game's figures are read in: the league at the game's league index, else the home team's league;
// null when neither names one.
const CLeague* finalScoreLeague(const Game& game, const CTeam* homeTeam);

// The player's line for this game under the final score's keys: a national-team game no league, the game's
// tournament and kind 10; an all-star game the league, no tournament and kind 2; any other the league, the game's
// tournament (or none) and any kind. Null when he has none, or without a league where one is needed.
const SkaterGameLine* finalScoreSkaterLine(const CPlayer& player, const Game& game, const CLeague* league);
const GoalieGameLine* finalScoreGoalieLine(const CPlayer& player, const Game& game, const CLeague* league);

// Everything the final-score screen shows of the simulation's current, recorded game, its teams and goalies of
// record. The game is recorded on the simulation's roads (the live game's end, SIM GAME) before the screen reads
// these. Writes only the players' scratch values: the sort value of those in the performance lists and the career
// totals the milestones sum. Without a game or a team the result is empty.
FinalScoreFigures finalScoreFigures(const CSim& sim);

// The result texts and the decisions of the two sides, away first: the overtime events come before the
// shoot-out's, so a shoot-out after overtime counts as decided in overtime.
struct FinalScoreResult {
    QString text[2];
    QString decision[2];
    enum Goalie { WINNER, LOSER, OVERTIME_LOSER, TIE_AWAY, TIE_HOME } goalie[2] = {WINNER, WINNER};
};
FinalScoreResult finalScoreResult(const Game& game);

// The post-game notes' career milestone entry for one total: the milestone (a multiple of 50 from 100 on) the
// total reached in this game, standing at most five short before it; 0 when none.
int careerMilestoneReached(int careerTotal, int thisGame);
