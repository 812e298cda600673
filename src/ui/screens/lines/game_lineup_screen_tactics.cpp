// GameLineupScreen: the global tactics pane, loaded from and written to the running game's copy of the shown side.
#include "ui/screens/lines/game_lineup_screen.h"

#include "app/lines/team_lines_editing.h"
#include "app/tactics/game_tactic_settings.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QScrollArea>

namespace {

BoxRowLabel* caption(QWidget* parent, const QString& text, const QRect& place, const QString& tooltip)
{
    auto* label = new BoxRowLabel(parent);
    label->setText(text);
    label->setGeometry(place);
    label->setToolTip(tooltip);
    return label;
}

}  // namespace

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
    int y = 30;
    for (const GlobalTacticRow& row : globalTacticRows()) {
        if (!row.heading.isEmpty()) {
            y += 5;
            caption(content, tr(row.heading.toLatin1().constData()), QRect(5, y, 210, 25), QString())
                ->setObjectName(QStringLiteral("sub_header"));
            y += 25;
        }
        caption(content, tr(row.caption.toLatin1().constData()), QRect(5, y, 210, 25),
                tr(row.tooltip.toLatin1().constData()));
        auto* combo = new ComboBox(content);
        combo->setObjectName(row.combo);
        const bool translated = !row.combo.startsWith(QLatin1String("off_zone")) &&
                                !row.combo.startsWith(QLatin1String("def_zone")) &&
                                !row.combo.startsWith(QLatin1String("line_matching"));
        for (const QString& entry : row.entries)
            combo->addItem(translated ? tr(entry.toLatin1().constData()) : entry);
        combo->setGeometry(215, y, p - 235, 23);
        combo->setCurrentIndex(0);
        connect(combo, SIGNAL(activated(int)), this, SLOT(SetGlobalTactic(int)));
        m_globalTacticCombos.append(combo);
        y += 25;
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
