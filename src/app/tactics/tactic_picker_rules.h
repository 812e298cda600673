// The tactic pickers' rules without widgets: the captions, the familiarity circles and the boxes' placement; the
// current tactics and the role lists a change clears are the tactic commands' (commands/tactic_slots.h).
#pragma once

#include "commands/tactic_slots.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

// The header of the picker of a tactic type: "AVAILABLE OFFENSIVE TACTICS" ... ; empty outside 0-3.
QString tacticPickerCaption(int type);
// The caption of a tactic box in the in-game picker, by type: "Offense Tactic", "Defense Tactic", "Power Play
// Tactic", "Penalty Kill Tactic"; empty outside 0-3.
QString tacticTypeCaption(int type);

// The familiarity circles a box shows (red, orange, light orange, yellow, green in order): red always, orange
// below 50, light orange below 30, yellow below 20, green at 0. Returns how many of the five show (1-5).
int familiarityCircles(int familiarity);

// The place of the index-th box in the picker's content (three to a row), and the content's height for
// `count` boxes; `game` for the in-game picker's shorter boxes.
int tacticBoxHeight(bool game);
QPoint tacticBoxPosition(int index, bool game);
int tacticContentHeight(int count, bool game);

// The tactic type a click on a tactics pane's tactic name asks the picker for, by the lines editor's view (0 even
// strength, 1 power play, 2 penalty killing) and the name label's object name (containing "Def": the defensive
// tactic); -1, no picker, in every other view.
int tacticPickerTypeOf(int view, const QString& labelName);
