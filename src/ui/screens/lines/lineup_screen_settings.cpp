// LineupScreen: the "GLOBAL TACTICS", "TACTICS" and "GOALIE STARTS" boxes, their refresh and their setters.
#include "ui/screens/lines/lineup_screen.h"

#include "app/lines/lineup_rules.h"
#include "app/lines/team_lines_editing.h"
#include "app/tactics/tactic_picker_rules.h"
#include "commands/lines_commands.h"
#include "commands/tactics_commands.h"
#include "foundation/globals.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "world/game_settings.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QScrollArea>

#include <algorithm>

namespace {

// The label is created as a child of `parent`, so callers may ignore the returned pointer.
BoxRowLabel* rowCaption(QWidget* parent, const QString& text, const QRect& place, const QString& tooltip)
{
    auto* caption = new BoxRowLabel(parent);
    caption->setText(text);
    caption->setGeometry(place);
    caption->setToolTip(tooltip);
    return caption;
}

GoalieStartRanges currentGoalieStartRanges()
{
    // Without a world the ranges are those of a game that is not historical, in year 0. Building
    // and refreshing the goalie boxes both come through here, so they work from the same rule.
    const bool historical = g_WorldState && g_WorldState->game_mode == 2;
    return goalieStartRanges(historical, g_WorldState ? g_WorldState->current_year : 0);
}

}  // namespace

void LineupScreen::buildGlobalTactics()
{
    const int t = m_tacticsBox->width();
    const int th = m_tacticsBox->height();
    m_globalTacticsArea = new QScrollArea(m_globalTacticsBox);
    m_globalTacticsArea->setObjectName(QStringLiteral("scheduleArea"));
    m_globalTacticsArea->setGeometry(0, 50, t, th - 50);
    m_globalTacticsArea->setFrameShape(QFrame::NoFrame);
    m_globalTacticsArea->setWidgetResizable(false);
    m_globalTacticsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent: setWidget below hands it to the scroll area, which then owns it.
    // Its height is fixed at 595, and since the area does not resize it, a lower view scrolls.
    auto* content = new QLabel;
    content->setObjectName(QStringLiteral("transparent"));
    content->resize(t, 595);

    // All the combos share one slot, which tells them apart by sender(). The activated signal is
    // used because it stays silent when the refresh sets an index.
    for (ComboBox* combo : buildGlobalTacticRows(content, t, "LineupScreen"))
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, &LineupScreen::SetGlobalTactic);
    m_globalTacticsArea->setWidget(content);
}

// Lays out one row per goalie start weight. The captions, goalieStartBoxNames() and the weight
// numbers must run in the same order, since the row index is used for all three; a change in one
// alone puts a caption beside the wrong setting.
void LineupScreen::buildGoalieStarts()
{
    static const char* const kCaptions[7] = {
        "Start the hottest goalie:",  "Start the best-rested goalie:", "Alternate goalies in back-to-back games:",
        "Always start a goalie again after a shutout:", "Start the best goalie:", "Backup start frequency:",
        "Stick with the starter during the playoffs:"};
    QWidget* box = m_goalieStartsBox;
    const GoalieStartRanges ranges = currentGoalieStartRanges();
    const QStringList names = goalieStartBoxNames();
    for (int weight = 0; weight < 7; ++weight) {
        // Weight 0 stands at 35 and weight 6 at 185, so the lock row below follows at 210.
        const int y = 35 + 25 * weight;
        rowCaption(box, tr(kCaptions[weight]), QRect(5, y, 275, 25), QString());
        auto* spin = new SpinBox(box);
        spin->setObjectName(names.at(weight));
        spin->setGeometry(280, y + 2, 50, 21);
        // The full scale of 0 to 4 stands unless goalieStartRange writes other bounds for this
        // weight.
        int low = 0;
        int high = 4;
        goalieStartRange(ranges, weight, low, high);
        spin->setRange(low, high);
        // Range first, then the team's value, then the connection: building the box writes nothing.
        spin->setValue(m_team ? goalieStartShown(*m_team, weight, ranges) : low);
        // Unlike a combo's activated, valueChanged also fires when code sets the value. That is
        // why the refresh in showGoalieStarts has to block signals.
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &LineupScreen::ChangeGoalieStart);
    }
    rowCaption(box, tr("Lock Settings:"), QRect(5, 210, 275, 25), QString());
    auto* lock = new QCheckBox(tr("Prevents the AI from changing these choices."), box);
    lock->setObjectName(QStringLiteral("LockSettings"));
    // The check box's text runs to the box's edge, so that it reads whole on the narrower windows too.
    lock->setGeometry(280, 212, std::max(275, box->width() - 290), 21);
    // Set before the connection for the same reason as the spin boxes: setChecked emits
    // stateChanged when the state changes.
    lock->setChecked(m_team && m_team->goalieRotationLock);
    connect(lock, &QCheckBox::stateChanged, this, &LineupScreen::LockGoalieStartSettings);
    rowCaption(box, tr("Use goalie start settings:"), QRect(5, 235, 275, 25), QString());
    auto* use = new QCheckBox(box);
    use->setObjectName(QStringLiteral("UseSettings"));
    use->setGeometry(280, 237, 275, 21);
    // Read from the game's settings, not from the team.
    use->setChecked(g_GameSettings && g_GameSettings->goalie_start);
    connect(use, &QCheckBox::stateChanged, this, &LineupScreen::UseGoalieStartSettings);
    auto* note = new BoxRowLabel(box);
    note->setObjectName(QStringLiteral("lineupGoalieStartsNote"));
    note->setWordWrap(true);
    note->setGeometry(5, 285, box->width() - 10, 75);
    note->setText(tr("These settings determine the way in which your starting goalie will be chosen for each game. "
                     "A setting of 0 means this factor will be completely ignored while choosing the starter, while "
                     "4 will place a very high degree of importance on that factor. A choice will be made based on "
                     "the way you've weighted each category and the current status of your team's goalies. Some "
                     "categories may have their range of priorities further limited by the era the game is taking "
                     "place in. Note that you can always manually override the chosen starter on the pre-game "
                     "strategy screen."));
}

void LineupScreen::showGlobalTactics()
{
    if (!m_team)
        return;
    // Positions set here emit no activation: the setters do not run.
    for (const GlobalTacticRow& row : globalTacticRows()) {
        auto* combo = findChild<QComboBox*>(row.combo);
        // A negative position means there is nothing to select for this combo, which then keeps
        // its entry.
        const int position = globalTacticPosition(*m_team, row.combo);
        if (combo && position >= 0)
            combo->setCurrentIndex(position);
    }
}

void LineupScreen::showGoalieStarts()
{
    const GoalieStartRanges ranges = currentGoalieStartRanges();
    const QStringList names = goalieStartBoxNames();
    for (int weight = 0; weight < 7; ++weight)
        if (auto* spin = findChild<QSpinBox*>(names.at(weight))) {
            // Shown at the nearest bound of the range, the team's value stays until the user changes the box.
            const QSignalBlocker quiet(spin);
            // With a range of 0 to 2, a team value of 4 shows as 2. Without the blocker that 2
            // would reach ChangeGoalieStart and replace the 4 just by showing the page.
            spin->setValue(m_team ? goalieStartShown(*m_team, weight, ranges) : spin->minimum());
        }
    if (auto* lock = findChild<QCheckBox*>(QStringLiteral("LockSettings"))) {
        // Blocked so that showing another team's lock does not call LockGoalieStartSettings.
        const QSignalBlocker quiet(lock);
        lock->setChecked(m_team && m_team->goalieRotationLock);
    }
    if (auto* use = findChild<QCheckBox*>(QStringLiteral("UseSettings"))) {
        const QSignalBlocker quiet(use);
        use->setChecked(g_GameSettings && g_GameSettings->goalie_start);
    }
}

void LineupScreen::SetGlobalTactic(int)
{
    // sender() is set only while a signal is being delivered; a direct call finds no combo and
    // returns.
    auto* combo = qobject_cast<QComboBox*>(sender());
    if (!m_editable || !m_team || !combo)
        return;
    // In these groups the lines hold different values, so taking a value for one line changes
    // another line as well.
    const bool permutation = combo->objectName().contains(QLatin1String("_fo_")) ||
                             combo->objectName().startsWith(QLatin1String("line_matching"));
    // Other combos already show the user's choice, so they need no refresh; a refused command does
    // not cause one either.
    if (commands::setGlobalTactic(*m_team, combo->objectName(), combo->currentIndex()) && permutation)
        updateScreen();  // the line that gave up its value shows the old one
}

// The box's place in goalieStartBoxNames() is the weight number sent to the command. This reverses
// the naming in buildGoalieStarts, so both must use the same list.
void LineupScreen::ChangeGoalieStart()
{
    auto* spin = qobject_cast<QSpinBox*>(sender());
    if (!m_editable || !m_team || !spin)
        return;
    // The spin box is one of the screen's own goalie start boxes: the setting exists, nothing to refuse.
    (void)commands::setGoalieStart(*m_team, goalieStartBoxNames().indexOf(spin->objectName()), spin->value());
}

void LineupScreen::LockGoalieStartSettings()
{
    auto* lock = findChild<QCheckBox*>(QStringLiteral("LockSettings"));
    if (m_editable && m_team && lock)
        (void)commands::setGoalieRotationLock(*m_team, lock->isChecked());  // never refused
}

void LineupScreen::UseGoalieStartSettings()
{
    // A setting of the whole game: it changes whichever team is shown.
    auto* use = findChild<QCheckBox*>(QStringLiteral("UseSettings"));
    // Neither m_editable nor m_team is tested, and enableInputs leaves this box alone, so it can
    // be used whatever team is shown.
    if (g_GameSettings && use)
        (void)commands::setUseGoalieStartSettings(*g_GameSettings, use->isChecked());  // never refused
}

void LineupScreen::ShowTacticInfo()
{
    const UnitTitleTactics inForce = teamTitleTactics(m_team);
    // The order offence, defence, power play, penalty kill is the tactic type number by which
    // showTacticInfoPages picks names, labels and pages.
    const CTactic* tactics[4] = {inForce.offence, inForce.defence, inForce.powerPlay, inForce.penaltyKill};
    showTacticInfoPages(m_tacticInfo, lineupPage(m_page), tactics);
    // Only a name that opens a picker looks like one.
    for (BasicButtonLabel* name : qAsConst(m_tacticInfo.names))
        if (name)
            name->setCursor(m_editable && tacticPickerTypeOf(lineupPage(m_page), name->objectName()) >= 0
                                ? Qt::PointingHandCursor
                                : Qt::ArrowCursor);
}

void LineupScreen::OpenTacticDialog()
{
    const QObject* label = sender();
    if (!m_editable || !label)
        return;
    // The same test decides the cursor in ShowTacticInfo, so a name that shows the hand is one
    // that opens the picker. The sign is checked before the cast, since -1 would turn into 65535
    // as a USHORT.
    const int type = tacticPickerTypeOf(lineupPage(m_page), label->objectName());
    if (type >= 0)
        emit tacticPickerAsked(USHORT(type));
}
