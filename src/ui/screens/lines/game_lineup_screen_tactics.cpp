// GameLineupScreen: the global tactics pane, loaded from and written to the running game's copy of the shown side.
#include "ui/screens/lines/game_lineup_screen.h"

#include "app/lines/team_lines_editing.h"
#include "app/tactics/game_tactic_settings.h"
#include "engine/sim.h"
#include "engine/tactic.h"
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
    for (ComboBox* combo : buildGlobalTacticRows(content, p, "GameLineupScreen")) {
        connect(combo, SIGNAL(activated(int)), this, SLOT(SetGlobalTactic(int)));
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
    QWidget* pane = m_tacticsPane;
    const int p = pane->width();
    struct Row {
        int y;
        const char* caption;  // nullptr: a value or description row without a caption
        bool section;
        const char* value;  // the value label's object name; nullptr none
        int kind;           // 0 name, 1 description, 2 value
    };
    static const Row kEven[] = {{0, "Offense Tactic", true, "TacticNameIngame", 0},
                                {25, "Description", true, nullptr, 0},
                                {50, nullptr, false, "TacticDescription", 1},
                                {200, "Offensive Zone Entry", false, "OffZoneEntry", 2},
                                {225, "Shoot / Pass Preference", false, "ShotPassPreference", 2},
                                {275, "Defense Tactic", true, "TacticNameIngameDef", 0},
                                {300, "Description", true, nullptr, 0},
                                {325, nullptr, false, "TacticDescriptionDef", 1},
                                {475, "Physical Instructions", false, "Physical", 2},
                                {500, "Forechecking", false, "Forechecking", 2}};
    static const Row kPowerPlay[] = {{0, "Power Play Tactic", true, "TacticNameIngamePP", 0},
                                     {25, "Description", true, nullptr, 0},
                                     {50, nullptr, false, "TacticDescriptionPP", 1},
                                     {200, "Offensive Zone Entry", false, "OffZoneEntryPP", 2},
                                     {225, "Shoot / Pass Preference", false, "ShotPassPreferencePP", 2}};
    static const Row kShorthanded[] = {{0, "Shorthanded Tactic", true, "TacticNameIngamePK", 0},
                                       {25, "Description", true, nullptr, 0},
                                       {50, nullptr, false, "TacticDescriptionPK", 1},
                                       {200, "Physical Instructions", false, "PhysicalPK", 2},
                                       {225, "Forechecking", false, "ForecheckingPK", 2}};
    const struct {
        const Row* rows;
        int count;
        int height;
    } pages[3] = {{kEven, 10, 550}, {kPowerPlay, 5, 275}, {kShorthanded, 5, 275}};
    for (int i = 0; i < 3; ++i) {
        auto* area = new QScrollArea(pane);
        area->setObjectName(QStringLiteral("scheduleArea"));
        area->setGeometry(0, 35, p, std::max(100, height() - 230));
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(false);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setStyleSheet(QStringLiteral("QScrollArea#scheduleArea, QWidget#qt_scrollarea_viewport, "
                                           "QLabel#transparent { background: transparent; }"));
        auto* content = new QLabel;
        content->setObjectName(QStringLiteral("transparent"));
        content->resize(p, pages[i].height);
        for (int r = 0; r < pages[i].count; ++r) {
            const Row& row = pages[i].rows[r];
            if (row.caption) {
                BoxRowLabel* label = caption(content, tr(row.caption), QRect(5, row.y, 210, 25), QString());
                if (row.section)
                    label->setObjectName(QStringLiteral("sub_header"));
            }
            if (!row.value)
                continue;
            auto* value = new BoxRowLabel(content);
            value->setObjectName(QLatin1String(row.value));
            // A side without a tactic of the kind shows a dash, not an empty row.
            value->setText(QStringLiteral("-"));
            if (row.kind == 1) {
                value->setGeometry(5, row.y, p - 25, 125);
                value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                value->setWordWrap(true);
            } else {
                value->setGeometry(215, row.y, p - 235, row.kind == 0 ? 25 : 23);
            }
        }
        area->setWidget(content);
        m_tacticPages[i] = area;
    }
}

void GameLineupScreen::ShowTacticInfo()
{
    // Power play and penalty killing show their own page; 5 on 5 and the special lines the even-strength one.
    const int page = m_view == 1 ? 1 : m_view == 2 ? 2 : 0;
    for (int i = 0; i < 3; ++i)
        if (m_tacticPages[i])
            m_tacticPages[i]->setVisible(i == page);
    const CSim* sim = g_CSim;
    if (!sim)
        return;
    const int side = m_home ? SIDE_HOME : SIDE_AWAY;
    const struct {
        const char* name;
        const char* description;
        const char* first;
        int firstKind;
        const char* second;
        int secondKind;
    } blocks[4] = {{"TacticNameIngame", "TacticDescription", "OffZoneEntry", 0, "ShotPassPreference", 1},
                   {"TacticNameIngameDef", "TacticDescriptionDef", "Physical", 2, "Forechecking", 3},
                   {"TacticNameIngamePP", "TacticDescriptionPP", "OffZoneEntryPP", 0, "ShotPassPreferencePP", 1},
                   {"TacticNameIngamePK", "TacticDescriptionPK", "PhysicalPK", 2, "ForecheckingPK", 3}};
    for (int type = 0; type < 4; ++type) {
        const CTactic* tactic = sim->gameTactics[side][type];
        // A missing tactic leaves its block as it was.
        if (!tactic)
            continue;
        const auto label = [this](const char* name) { return findChild<BoxRowLabel*>(QLatin1String(name)); };
        const auto styleValue = [tactic](int kind) {
            switch (kind) {
            case 0: return int(tactic->zoneEntry);
            case 1: return int(tactic->shotOrPass);
            case 2: return int(tactic->physical);
            default: return int(tactic->forechecking);
            }
        };
        if (BoxRowLabel* name = label(blocks[type].name))
            name->setText(tactic->name.isEmpty() ? QStringLiteral("-") : tactic->name);
        if (BoxRowLabel* description = label(blocks[type].description))
            description->setText(tactic->description.isEmpty() ? QStringLiteral("-") : tactic->description);
        const QString first = tacticStyleText(blocks[type].firstKind, styleValue(blocks[type].firstKind));
        const QString second = tacticStyleText(blocks[type].secondKind, styleValue(blocks[type].secondKind));
        if (BoxRowLabel* value = label(blocks[type].first); value && !first.isEmpty())
            value->setText(first);
        if (BoxRowLabel* value = label(blocks[type].second); value && !second.isEmpty())
            value->setText(second);
    }
}
