// The lines' settings the lines and tactics commands store: the ice-time targets and their groups, the global
// tactics' values and the goalie starts, with the stores' own encodings (the ice-time boxes' order, the global
// tactics' settings) that the screens read them by.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>

#include <cstdint>

class CSim;
class CTeam;

// ---- Ice-time targets ----
// Each of the 42 ice-time boxes shows one target, known by the box's number (forward lines 0-3, defence pairs
// 4-7, then the forwards' and defence shares of every special unit). The team and the running game store the
// targets in another order (IceTimeTargetPosition); these two maps turn one into the other.
int iceTimeStoredPosition(int box);
int iceTimeBoxOfStoredPosition(int position);

// The boxes of the group a box belongs to, in the order the rebalancing follows (the member after the last is
// the first); empty outside 0-41. The forward lines and the defence pairs add up to the game length, every
// special group to 100.
QVector<int> iceTimeGroupOf(int box);
int iceTimeGroupSum(int box, int gameLength);

// One block of targets that share a sum, in cycle order: member `changed` takes `value` (held to 0..sum) and the
// members after it give or take the difference, the next one first, so the block adds up to `sum` again and no
// member falls below 0. Any block size works; the editors use blocks of two, three and four.
void rebalanceIceTimeBlock(QVector<int>& members, int changed, int value, int sum);

// Stores `value` as the target of `box` in 42 targets kept in box order and rebalances its group. False, and
// nothing changes, for a box outside 0-41.
bool setIceTimeTargetByBox(uint16_t targets[42], int box, int value, int gameLength);

// The 42 targets in box order, read from and written back to their stores: the team's own targets, or the
// running game's copy of one side.
void teamIceTimeByBox(const CTeam& team, uint16_t targets[42]);
void storeTeamIceTimeByBox(CTeam& team, const uint16_t targets[42]);
void gameIceTimeByBox(const CSim& sim, bool home, uint16_t targets[42]);
void storeGameIceTimeByBox(CSim& sim, bool home, const uint16_t targets[42]);

// ---- The global tactics ----
// The face-off priorities and the line matching keep each group of four a permutation of 1-4: line `line` (0-3)
// takes `position` + 1 and the line that held that value takes the line's old one. False for a line or position
// outside 0-3 (nothing changes).
bool choosePriority(uint16_t group[4], int line, int position);

// How the team stores the setting behind a combo of the global tactics box, known by the setting's name: its index
// in the team's settings (-1 none), the combo's positions (0: the name is none of the box's), whether it holds a
// goalie-pull time in seconds (pullGoalieSeconds of the position) and, for the face-off priorities and the line
// matching, the first setting of its group of four, which stays a permutation of 1-4 (-1 for the other settings,
// which hold the position itself).
struct GlobalTacticSetting {
    int setting = -1;
    int positions = 0;
    bool pullTime = false;
    bool twoGoalsDown = false;
    int groupStart = -1;
};
GlobalTacticSetting globalTacticSetting(const QString& combo);
// Stores the combo's position: the four plain settings the position itself, the pull times their seconds, the
// priorities and the line matching position + 1 keeping their group a permutation. False, nothing changed, for a
// position outside the combo or a combo that is none of the box.
bool storeGlobalTactic(CTeam& team, const QString& combo, int position);

// ---- Goalie starts ----
// Stores one of the seven weights, in the team's order; false for a weight outside 0-6 or a value below 0.
bool storeGoalieStart(CTeam& team, int weight, int value);
