// TacticDepthChartsScreen: the twenty boxes of the game plan, their refresh and the storing of the plan.
#include "ui/screens/tactics/tactic_depth_charts_screen.h"

#include "app/navigation/app_globals.h"
#include "app/tactics/game_plan_rules.h"
#include "database/database.h"
#include "engine/game_plan.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/team/team_panels.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtWidgets/QAbstractItemView>

// Shows the game plan as a grid of twenty combo boxes and stores it again as soon as the manager
// picks an entry. Both constructors settle the club, build the widgets once and then fill them
// through updateScreen, which can run again at any time. The position of a box in m_choices is
// also its position in the plan, for reading and for storing alike, so the order in which build
// appends the boxes must stay. updateScreen sets m_team, which SetDepthCharts and saveHistoryState
// then use.
TacticDepthChartsScreen::TacticDepthChartsScreen(QWidget* parent) : ScreenBase(parent, ScreenId::TacticDepthCharts)
{
    m_teamId = subjectClub();
    build();
    updateScreen();
}

TacticDepthChartsScreen::TacticDepthChartsScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::TacticDepthCharts)
{
    m_teamId = historyInt(entry, 0, -1);
    build();
    updateScreen();
}

TacticDepthChartsScreen::~TacticDepthChartsScreen() = default;

void TacticDepthChartsScreen::saveHistoryState()
{
    // The club id goes into slot 0, where the restoring constructor reads it; m_teamId stands in
    // when no team is on view.
    pushScreenHistory({m_team ? m_team->GetId() : m_teamId, 0}, ScreenId::TacticDepthCharts);
}

void TacticDepthChartsScreen::build()
{
    setObjectName(QStringLiteral("HomeScreen"));
    setMouseTracking(true);
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_box = new BackgroundLabel(this, tr("TACTIC GAMEPLAN"));
    m_box->setGeometry(5, 5, width() - 10, int(height() / 1.35));
    fitPanelTitle(m_box);
    const QList<QPair<QString, int>> entries = gamePlanChoices();
    for (int i = 0; i < 20; ++i) {
        // Five boxes fill a column before the next one starts: box 7 has p = 1 and s = 2, so it
        // stands at x 360 and y 132.
        const int p = i / 5;
        const int s = i % 5;
        auto* combo = new ComboBox(m_box);
        combo->setObjectName(QStringLiteral("game_plan_%1").arg(i));
        combo->setGeometry(180 + 180 * p, 72 + 30 * s, 175, 28);
        combo->view()->setMinimumHeight(200);
        for (const auto& entry : entries)
            combo->addItem(entry.first, entry.second);
        // activated comes only from the user's own choice, so the setCurrentIndex calls in
        // updateScreen do not store the plan.
        connect(combo, qOverload<int>(&ComboBox::activated), this, &TacticDepthChartsScreen::SetDepthCharts);
        m_choices.append(combo);
    }
    for (int p = 0; p < 4; ++p) {
        auto* header = new QLabel(gamePlanPartText(p), m_box);
        header->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
        // The longest part's name takes two lines.
        header->setWordWrap(true);
        header->setGeometry(185 + 180 * p, 28, 175, 42);
    }
    for (int s = 0; s < 5; ++s) {
        QLabel* row = s % 2 == 0 ? static_cast<QLabel*>(new BoxAlternateRowLabel(m_box))
                                 : static_cast<QLabel*>(new BoxRowLabel(m_box));
        row->setText(gamePlanSituationText(s));
        row->setGeometry(5, 72 + 30 * s, 175, 28);
    }
    auto* explanation = new QLabel(m_box);
    explanation->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
    // The lowest row ends at 72 + 120 + 28 = 220, so the text starts just under the grid.
    explanation->setGeometry(180, 229, 720, 70);
    explanation->setWordWrap(true);
    explanation->setText(tr("Choose the tactic template that you want your team to use in each of these game "
                            "situations.  If one is not set, your team will use the one currently loaded on the "
                            "Tactics screen."));
}

void TacticDepthChartsScreen::updateScreen()
{
    // A national team's page reads its index in the national-team list, not as a club id.
    m_team = subjectTeam();
    const bool editable = tacticsEditable(m_team, CPersonal::get(g_CurrentManagerIndex));
    for (int i = 0; i < m_choices.size(); ++i) {
        ComboBox* combo = m_choices.at(i);
        combo->setEnabled(editable);
        combo->setVisible(editable);
        // A stored id that no listed template has leaves the box without a current entry.
        combo->setCurrentIndex(m_team ? combo->findData(int(gamePlanEntry(*m_team, i))) : -1);
    }
}

void TacticDepthChartsScreen::SetDepthCharts(int)
{
    // The right to edit is asked again at the moment of the choice, not taken from the last
    // refresh.
    if (!m_team || !tacticsEditable(m_team, CPersonal::get(g_CurrentManagerIndex)))
        return;
    QList<int> values;
    // All the boxes are read, not only the changed one. A box without a current entry adds -1, so
    // the list keeps one value for each box in plan order.
    for (ComboBox* combo : qAsConst(m_choices))
        values.append(combo->currentIndex() >= 0 ? combo->currentData().toInt() : -1);
    storeGamePlanChoices(*m_team, values);
}
