// What a click in the roster's first column and the five training columns change: dressing and scratching within
// the league's limits, and the training marks with their one-player rules.
#pragma once

#include <QtCore/QList>

class CPlayer;

// The outcome of a click on the dressed column.
enum class RosterDressOutcome {
    Nothing,          // no player, no manager's club, on waivers, another organisation's player, or not available
    Scratched,
    Dressed,
    DressedLimit,     // the dressed maximum is reached, or the league has no rules: the roster-limit request 10
    ForeignerLimit    // the dressed foreigners are at the limit and he is one: the roster-limit request 11
};

// The roster-limit request of an outcome (10 or 11), -1 for none.
int rosterLimitRequest(RosterDressOutcome outcome);

// Dresses or scratches the player with this id when he plays for the human manager's club or one of its farm
// teams and is not on waivers. A dressed player is scratched; an undressed one of a roster status other than 5
// who is available for games is dressed within the limits.
RosterDressOutcome toggleRosterDress(int playerId);

// The five training marks in the order of the Training columns.
enum class TrainingMark { Mental = 0, Physical = 1, Offensive = 2, Defensive = 3, Goalie = 4 };

// Toggles a mark of the player with this id. Among the listed players at most one skater carries the mental mark
// and at most one player the goalie mark: marking one takes it from the others first (a goalie's mental mark
// leaves the skaters' alone). False, and nothing changed, when the id names no player.
bool toggleTrainingMark(int playerId, TrainingMark mark, const QList<CPlayer*>& listed);
// The same with the player id as the table sends it (decimal text).
bool toggleTrainingMark(const QString& playerId, TrainingMark mark, const QList<CPlayer*>& listed);
