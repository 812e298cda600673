// The tactic pickers' rules: captions, the familiarity circles and the boxes' placement.
#include "app/tactics/tactic_picker_rules.h"

#include "engine/tactic.h"

#include <QtCore/QCoreApplication>

namespace {

// Holds the fixed captions, thresholds and pixel sums behind the tactic pickers as functions
// without state. Position and content height both depend on the game flag, so a caller must pass
// the same flag to each for the boxes to fit their content.
QString tr(const char* text)
{
    return QCoreApplication::translate("TacticPicker", text);
}

}  // namespace

QString tacticPickerCaption(int type)
{
    switch (type) {
    case TACTIC_OFFENCE: return tr("AVAILABLE OFFENSIVE TACTICS");
    case TACTIC_DEFENCE: return tr("AVAILABLE DEFENSIVE TACTICS");
    case TACTIC_POWER_PLAY: return tr("AVAILABLE POWER PLAY TACTICS");
    case TACTIC_PENALTY_KILL: return tr("AVAILABLE PENALTY KILLING TACTICS");
    default: return QString();
    }
}

QString tacticTypeCaption(int type)
{
    switch (type) {
    case TACTIC_OFFENCE: return tr("Offense Tactic");
    case TACTIC_DEFENCE: return tr("Defense Tactic");
    case TACTIC_POWER_PLAY: return tr("Power Play Tactic");
    case TACTIC_PENALTY_KILL: return tr("Penalty Kill Tactic");
    default: return QString();
    }
}

int familiarityCircles(int familiarity)
{
    // Zero needs its own test first, as it would also pass the next one and give 4; 25 gives 3.
    if (familiarity == 0)
        return 5;
    if (familiarity < 20)
        return 4;
    if (familiarity < 30)
        return 3;
    if (familiarity < 50)
        return 2;
    return 1;
}

int tacticBoxHeight(bool game)
{
    return game ? 200 : 310;
}

QPoint tacticBoxPosition(int index, bool game)
{
    if (index < 0)
        return QPoint(0, 0);
    // Box 4 is column 1, row 1: (363, 315), or (363, 205) in a game.
    return QPoint((index % 3) * (358 + 5), (index / 3) * (tacticBoxHeight(game) + 5));
}

int tacticContentHeight(int count, bool game)
{
    // The height grows by a whole row after each completed row of three.
    const int rows = count > 0 ? count / 3 : 0;
    // In a game, two boxes need 205 and seven need 205 + 2 * 205 = 615.
    return (game ? 205 : 315) + rows * (game ? 205 : 335);
}

int tacticPickerTypeOf(int view, const QString& labelName)
{
    switch (view) {
    // Only this view looks at the label; the match is case-sensitive and may be anywhere in the
    // name.
    case 0: return labelName.contains(QLatin1String("Def")) ? 1 : 0;
    case 1: return 2;
    case 2: return 3;
    default: return -1;
    }
}
