// GameLineupScreen: the global tactics pane and the tactics pane, on the running game's copy of the shown side.
#include "ui/screens/lines/game_lineup_screen.h"

#include "app/lines/team_lines_editing.h"
#include "app/tactics/game_tactic_settings.h"
#include "app/tactics/tactic_picker_rules.h"
#include "engine/sim.h"
#include "engine/tactic.h"
#include "foundation/globals.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QScrollArea>

void GameLineupScreen::buildGlobalTactics()
{
    QWidget* pane = m_globalTacticsPane;
    const int p = pane->width();
    auto* area = new QScrollArea(pane);
    area->setObjectName(QStringLiteral("scheduleArea"));
    area->setGeometry(0, 50, p, std::max(100, height() - 245));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows stand on the pane's own background, not on the scroll area's light one.
    area->setStyleSheet(QStringLiteral("QScrollArea#scheduleArea, QWidget#qt_scrollarea_viewport, "
                                       "QLabel#transparent { background: transparent; }"));
    auto* content = new QLabel;
    content->setObjectName(QStringLiteral("transparent"));
    content->resize(p, 595);
    for (ComboBox* combo : buildGlobalTacticRows(content, p, "GameLineupScreen")) {
        connect(combo, qOverload<int>(&ComboBox::activated), this, &GameLineupScreen::SetGlobalTactic);
        m_globalTacticCombos.append(combo);
    }
    area->setWidget(content);
}

void GameLineupScreen::loadGlobalTactics()
{
    const CSim* sim = g_CSim;
    for (ComboBox* combo : qAsConst(m_globalTacticCombos)) {
        const QSignalBlocker block(combo);
        const int position = sim ? gameGlobalTacticPosition(*sim, m_home, combo->objectName()) : -1;
        // A value that is none of the list's leaves the list where it was.
        if (position >= 0)
            combo->setCurrentIndex(position);
        combo->setEnabled(m_ownTeam && sim);
    }
}

void GameLineupScreen::SetGlobalTactic(int)
{
    auto* combo = qobject_cast<ComboBox*>(sender());
    CSim* sim = g_CSim;
    if (!combo || !sim || !m_ownTeam)
        return;
    const QString name = combo->objectName();
    const bool group = name.contains(QLatin1String("_fo_")) || name.startsWith(QLatin1String("line_matching"));
    if (storeGameGlobalTactic(*sim, m_home, name, combo->currentIndex()) && group)
        updateScreen();  // the line that gave up its value shows the old one
}

void GameLineupScreen::buildTacticPages()
{
    m_tacticInfo = buildTacticInfoPages(m_tacticsPane, QRect(0, 35, m_tacticsPane->width(), std::max(100, height() - 230)),
                                        true, "GameLineupScreen");
    for (BasicButtonLabel* name : qAsConst(m_tacticInfo.names))
        connect(name, &BasicButtonLabel::labelClicked, this, &GameLineupScreen::OpenTacticDialog);
}

void GameLineupScreen::ShowTacticInfo()
{
    const CSim* sim = g_CSim;
    const CTactic* tactics[4] = {};
    if (sim)
        for (int type = 0; type < 4; ++type)
            tactics[type] = sim->gameTactics[m_home ? SIDE_HOME : SIDE_AWAY][type];
    showTacticInfoPages(m_tacticInfo, m_view, tactics);
    // Only the user's own side picks its tactics, and only where the view has a tactic of the name's kind.
    for (BasicButtonLabel* name : qAsConst(m_tacticInfo.names))
        if (name)
            name->setCursor(m_ownTeam && sim && tacticPickerTypeOf(m_view, name->objectName()) >= 0
                                ? Qt::PointingHandCursor
                                : Qt::ArrowCursor);
}

void GameLineupScreen::OpenTacticDialog()
{
    const QObject* label = sender();
    if (!m_ownTeam || !g_CSim || !label)
        return;
    const int type = tacticPickerTypeOf(m_view, label->objectName());
    if (type >= 0)
        emit openTacticDialogGame(USHORT(type), m_home);
}
