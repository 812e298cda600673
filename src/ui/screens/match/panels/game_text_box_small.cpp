// GameTextBoxSmall: the ticker's line in neutral or team colours.
#include "ui/screens/match/panels/game_text_box_small.h"

#include "app/match/match_panel_rules.h"
#include "engine/sim.h"
#include "foundation/settings.h"

#include <QtWidgets/QLabel>

GameTextBoxSmall::GameTextBoxSmall(QWidget* parent)
    : Module(parent)
{
}

// May be called again after a resize: the label is created once, then fitted to the panel's
// present width. The geometry must therefore be set beforehand.
void GameTextBoxSmall::createBox()
{
    setObjectName(QStringLiteral("GameBoxTransparent"));
    if (!m_text) {
        m_text = new QLabel(this);
        m_text->setObjectName(QStringLiteral("PbpText"));
    }
    m_text->setGeometry(0, 0, width(), 45);
    m_text->setAlignment(Qt::AlignCenter);
    // Gives the empty ticker its style at once, before the first play arrives.
    updateText(QString(), true, true, -1, true, true);
}

// Does nothing until createBox has made the label, so an early line is lost, not queued.
void GameTextBoxSmall::updateText(QString text, bool neutral, bool end, int game_event, bool puck_possession,
                                  bool start_possession)
{
    if (!m_text)
        return;
    const CTeam* home = g_CSim ? g_CSim->homeTeam : nullptr;
    const CTeam* away = g_CSim ? g_CSim->awayTeam : nullptr;
    const TickerColours colours =
        tickerColours(neutral, end, game_event, puck_possession, start_possession, home, away);
    // The style is rebuilt with each line, since the colours depend on that line's event and
    // possession.
    m_text->setStyleSheet(tickerStyleSheet(g_CSettings ? g_CSettings->style_pbp : QString(), colours));
    m_text->setText(text);
}
