// TacticSettingsBox: ten caption rows; the line row follows the unit the user's side has on the ice.
#include "ui/screens/match/panels/tactic_settings_box.h"

#include "app/lines/game_lineup_rules.h"
#include "app/match/on_ice_panels.h"
#include "engine/sim.h"
#include "foundation/display_words.h"

#include <QtWidgets/QLabel>

TacticSettingsBox::TacticSettingsBox(QWidget* parent)
    : Module(parent)
{
    createBox();
}

// Places everything at fixed positions, so it can run from the constructor before the panel has
// its geometry.
void TacticSettingsBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    auto* header = new QLabel(tr("TACTICS"), this);
    header->setObjectName(QStringLiteral("GameHeader"));
    header->setGeometry(0, 0, 232, 23);
    struct Caption {
        const char* text;
        int y;
    };
    // Indexed by Row, so the order must match that enum. After the line row the captions stand 23
    // pixels apart, from 61 to 245. The texts are only marked here; tr translates them when the
    // labels are made.
    static const Caption kCaptions[ROW_COUNT] = {
        {QT_TR_NOOP("Line"), 28},
        {QT_TR_NOOP("Shoot/Pass Pref."), 61},
        {QT_TR_NOOP("Phy. Instructions"), 84},
        {QT_TR_NOOP("Off. Zone Entry"), 107},
        {QT_TR_NOOP("Checking Effort"), 130},
        {QT_TR_NOOP("Off. Risk-Taking"), 153},
        {QT_TR_NOOP("Tempo"), 176},
        {QT_TR_NOOP("Shot Targeting"), 199},
        {QT_TR_NOOP("Pull Goalie (down 1)"), 222},
        {QT_TR_NOOP("Pull Goalie (down 2)"), 245},
    };
    for (int row = 0; row < ROW_COUNT; ++row) {
        auto* caption = new QLabel(tr(kCaptions[row].text), this);
        caption->setObjectName(QStringLiteral("GameNormal"));
        caption->setGeometry(5, kCaptions[row].y, 128, 20);
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("GameNormal"));
        value->setGeometry(133, kCaptions[row].y, 94, 20);
        m_values[size_t(row)] = value;
    }
    updateBox();
}

// Sets the line row from the unit on the ice of the side that tacticSettingsShowHome picks for the
// user's team. Before createBox has made the labels it returns at once.
void TacticSettingsBox::updateBox(CPlayer* p)
{
    Q_UNUSED(p)
    if (!m_values[ROW_LINE])
        return;
    // Without a game the line row shows the name that lineName gives for -1.
    if (!g_CSim) {
        m_values[ROW_LINE]->setText(lineName(-1));
        return;
    }
    const CTeam* userTeam = userGameTeam(*g_CSim, gameLineupManager());
    if (tacticSettingsShowHome(*g_CSim, userTeam)) {
        m_values[ROW_LINE]->setText(lineName(int16_t(unitOnIce(*g_CSim, SIDE_HOME))));
        // Starts after ROW_LINE so that the text just set survives; the nine setting rows are
        // emptied.
        for (int row = ROW_LINE + 1; row < ROW_COUNT; ++row)
            m_values[size_t(row)]->clear();
    } else {
        m_values[ROW_LINE]->setText(lineName(int16_t(unitOnIce(*g_CSim, SIDE_AWAY))));
    }
}
