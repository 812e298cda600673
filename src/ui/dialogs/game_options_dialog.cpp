// GameOptionsDialog: its rows, each control given its state before it is connected, so building it sends nothing.
#include "ui/dialogs/game_options_dialog.h"

#include "app/match/game_options.h"
#include "app/matchday/live_game_setup.h"
#include "engine/sim.h"
#include "foundation/settings.h"
#include "ui/drop_shadow.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <algorithm>

// Sets up the frame only. The rows are made by createScreen, which has to be called separately.
GameOptionsDialog::GameOptionsDialog(QWidget* parent, QString title, QString displayText, QString ok_button,
                                     QString cancel_button)
    : BaseDialog(parent, 600, 350, title, displayText, ok_button, cancel_button, QString(), 0)
{
    m_panel->setGraphicsEffect(makeDropShadow());
}

// Adds the rows from the settings, the simulator and the break flags as they stand at this moment,
// so the flags must be set before the call. A second call would lay a second set of controls over
// the first.
void GameOptionsDialog::createScreen()
{
    auto caption = [this](const QString& text, int y) {
        auto* label = new BoxRowLabel(m_panel);
        label->setGeometry(35, y, 175, 23);
        label->setText(text);
    };
    auto combo = [this](const QString& name, int y) {
        auto* box = new ComboBoxYellow(m_panel);
        box->setObjectName(name);
        box->setGeometry(215, y, 150, 23);
        // setStyle does not take ownership of a style, so it is made a child of its box and is
        // deleted with it.
        auto* plain = new QCommonStyle;
        plain->setParent(box);
        box->setStyle(plain);
        box->view()->setMinimumHeight(120);
        return box;
    };
    // Without settings both speeds fall back to level 2 and the watch mode to 4.
    const int pbpLevel = g_CSettings ? g_CSettings->pbp_speed : 2;
    const int clockLevel = g_CSettings ? g_CSettings->clock_speed : 2;
    const int watchMode = g_CSettings ? g_CSettings->watch_mode : 4;

    caption(tr("Play By Play Speed"), 75);
    ComboBoxYellow* pbp = combo(QStringLiteral("pbp_speed"), 75);
    for (const QString& item : gameSpeedItems())
        pbp->addItem(item);
    // The speed level doubles as the row number. A level above 4, say 7, selects -1, which leaves
    // the box blank.
    pbp->setCurrentIndex(pbpLevel <= 4 ? pbpLevel : -1);
    // activated fires on the user's choice and not on setCurrentIndex. qOverload picks the version
    // that passes the row number.
    connect(pbp, qOverload<int>(&ComboBoxYellow::activated), this, &GameOptionsDialog::setPbPSpeed);

    caption(tr("Clock Speed"), 100);
    ComboBoxYellow* clock = combo(QStringLiteral("clock_speed"), 100);
    for (const QString& item : gameSpeedItems())
        clock->addItem(item);
    clock->setCurrentIndex(clockLevel <= 4 ? clockLevel : -1);
    connect(clock, qOverload<int>(&ComboBoxYellow::activated), this, &GameOptionsDialog::setClockSpeed);

    caption(tr("Watch Mode"), 125);
    ComboBoxYellow* watch = combo(QStringLiteral("watch_mode"), 125);
    for (const WatchModeItem& item : watchModeItems())
        watch->addItem(item.text, item.mode);
    // The setting holds a mode, not a row, so it is translated here and translated back in
    // SelectWatchMode.
    watch->setCurrentIndex(rowOfWatchMode(watchMode));
    connect(watch, qOverload<int>(&ComboBoxYellow::activated), this, &GameOptionsDialog::SelectWatchMode);

    // One line of the table below: the caption, the object name, the height, the starting state
    // and the slot told of changes.
    struct Check {
        const char* caption;
        const char* name;
        int y;
        bool checked;
        void (GameOptionsDialog::*member)(qint32);
    };
    // The stoppage state comes from the running simulator and is off without one; the other five
    // come from the dialog's own flags. QT_TR_NOOP only marks the captions, and tr translates them
    // in the loop.
    const Check checks[] = {
        {QT_TR_NOOP("Game Stoppages"), "game_stoppages", 150, g_CSim && g_CSim->stopAtStoppages,
         &GameOptionsDialog::changeBreaksSlot},
        {QT_TR_NOOP("Break Goals"), "break_goals", 175, breakGoals, &GameOptionsDialog::changeBreakGoals},
        {QT_TR_NOOP("Break Penalties"), "break_penalties", 200, breakPenalties,
         &GameOptionsDialog::changeBreakPenalties},
        {QT_TR_NOOP("Break Injuries"), "break_injuries", 225, breakInjuries, &GameOptionsDialog::changeBreakInjuries},
        {QT_TR_NOOP("Break Goalie Change"), "break_goalie_change", 250, breakGoalieChanges,
         &GameOptionsDialog::changeBreakGoalieChanges},
        {QT_TR_NOOP("Show Puck Location"), "show_puck_location", 275, showPuckLocation,
         &GameOptionsDialog::changeShowPuckLocation},
    };
    // Each list is as wide as its longest entry in the skin's type ("Average Highlights" whole), 150 at least.
    for (ComboBoxYellow* box : {pbp, clock, watch}) {
        // Polishing first makes the size hint use the skin's font. A hint of 180 widens the box to
        // 180, while one of 120 leaves it at 150.
        box->ensurePolished();
        box->resize(std::max(150, box->sizeHint().width()), box->height());
    }
    for (const Check& c : checks) {
        caption(tr(c.caption), c.y);
        auto* box = new QCheckBox(m_panel);
        box->setObjectName(QLatin1String(c.name));
        box->setGeometry(215, c.y, 150, 23);
        box->setChecked(c.checked);
        connect(box, &QCheckBox::stateChanged, this, c.member);
    }
}

// Receives a row and sends on its mode; a negative result means the row has no mode, and nothing
// is sent.
void GameOptionsDialog::SelectWatchMode(qint32 val)
{
    const int mode = watchModeOfRow(val);
    if (mode >= 0)
        emit setWatchMode(mode);
}

// A ticked box reports 2, not 1, hence the comparison with 0. The choice is stored and also given
// to the simulator, if there is one, so it counts in the current game.
void GameOptionsDialog::changeBreaksSlot(qint32 val)
{
    storeLiveGameStoppages(val != 0);
    if (g_CSim)
        g_CSim->stopAtStoppages = val != 0;
}

// Reads nothing from the controls, because their slots were told of each change as it was made.
void GameOptionsDialog::okReactionSlot()
{
    emit closeDialog();
}
