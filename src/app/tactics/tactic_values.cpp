// The 31 tactic values by unit: texts, value indexes, and storing through the lines editors' ice-time rule.
#include "app/tactics/tactic_values.h"

#include "app/lines/lineup_rules.h"
#include "commands/line_settings.h"
#include "engine/tactic_template.h"

#include <QtCore/QCoreApplication>

namespace {

// Tells what each tactic unit is called and which two tactic values belong to it, and stores one
// edited value in the caller's array. The lookups read one constant table by unit number.
// setTacticValue writes the single choices directly after a check, while an ice-time value goes
// through a temporary array in box order, where the lines editors' rule is applied, and then back.
QString tr(const char* text)
{
    return QCoreApplication::translate("TacticValues", text);
}

struct Unit {
    const char* text;
    int forwards;
    int defence;
};

// The row number is the unit number callers pass, so the order must stay. Unit 8, for example, is
// "1st PK 4 on 5" with the values 21 and 24; -1 marks a unit without ice-time values.
const Unit kUnits[kTacticUnitCount] = {
    {"1st Line", 5, 9},        {"2nd Line", 6, 10},       {"3rd Line", 7, 11},       {"4th Line", 8, 12},
    {"1st PP 5 on 4", 13, 15}, {"2nd PP 5 on 4", 14, 16}, {"1st PP 5 on 3", 17, 19}, {"2nd PP 5 on 3", 18, 20},
    {"1st PK 4 on 5", 21, 24}, {"2nd PK 4 on 5", 22, 25}, {"3rd PK 4 on 5", 23, 26}, {"1st PK 3 on 5", 27, 29},
    {"2nd PK 3 on 5", 28, 30}, {"1st 4 on 4", -1, -1},    {"2nd 4 on 4", -1, -1},
};

constexpr int kFirstTarget = TacticTemplate::FIRST_ICE_TIME_TARGET;
constexpr int kTargets = TacticTemplate::kClubTargetCount;

}  // namespace

QString tacticUnitText(int unit)
{
    return unit >= 0 && unit < kTacticUnitCount ? tr(kUnits[unit].text) : QString();
}

int tacticUnitForwardsValue(int unit)
{
    return unit >= 0 && unit < kTacticUnitCount ? kUnits[unit].forwards : -1;
}

int tacticUnitDefenceValue(int unit)
{
    return unit >= 0 && unit < kTacticUnitCount ? kUnits[unit].defence : -1;
}

bool setTacticValue(uint16_t values[31], int index, int value, int regulationMinutes)
{
    if (index == TacticTemplate::SHOT_TARGETING) {
        if (value < 0 || value > 3)
            return false;
        values[index] = uint16_t(value);
        return true;
    }
    if (index == TacticTemplate::PULL_GOALIE_ONE_GOAL || index == TacticTemplate::PULL_GOALIE_TWO_GOALS) {
        // A negative position means the value is no step of this pull.
        if (pullGoaliePosition(value, index == TacticTemplate::PULL_GOALIE_TWO_GOALS) < 0)
            return false;
        values[index] = uint16_t(value);
        return true;
    }
    if (index < kFirstTarget || index >= kFirstTarget + kTargets)
        return false;
    // The block's targets in the lines editors' box order: their one rule rebalances the group.
    uint16_t boxes[42] = {};
    for (int position = 0; position < kTargets; ++position)
        boxes[iceTimeBoxOfStoredPosition(position)] = values[kFirstTarget + position];
    if (!setIceTimeTargetByBox(boxes, iceTimeBoxOfStoredPosition(index - kFirstTarget), value, regulationMinutes))
        return false;
    // The whole block goes back, because the rule may have changed other boxes of the group too. A
    // refused value has returned before this, so the caller's array is still untouched.
    for (int position = 0; position < kTargets; ++position)
        values[kFirstTarget + position] = boxes[iceTimeBoxOfStoredPosition(position)];
    return true;
}

QStringList shotTargetingTexts()
{
    return {tr("Variable"), tr("High-Glove"), tr("High-Stick"), tr("Low Shots")};
}

QStringList pullGoalieTexts()
{
    return {tr("Very Fast"), tr("Fast"), tr("Normal"), tr("Slow"), tr("Very Slow")};
}
