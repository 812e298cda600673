// GameStatsScreen: its widgets and the refresh of the comparison table, the highlights and the rink.
#include "ui/screens/matchday/game_stats_screen.h"

#include "app/match/live_game_panels.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "ui/screens/match/panels/game_field_box.h"
#include "ui/screens/match/panels/highlights_box.h"
#include "ui/widgets/table.h"
#include "world/leagues/game.h"
#include "world/teams/team.h"

#include <QtWidgets/QPushButton>

// Builds the comparison page once and refills it from the game that g_CSim holds. The constructor
// takes the teams from the engine, lays out the rink with the table below it and the highlights
// beside it, and then calls updateScreen. That call reads the current Game again, so repeating it
// brings the table, the highlights and the shots up to date. Without an engine the teams stay null
// and the table is left empty.
GameStatsScreen::GameStatsScreen(QWidget* parent)
    : ScreenBase(parent, ScreenId::GameStats)
{
    if (g_CSim) {
        m_homeTeam = g_CSim->homeTeam;
        m_awayTeam = g_CSim->awayTeam;
        // The home side wins when both teams are human, and it is also the fallback when neither
        // is; the id stays -1 without a team.
        CTeam* own = m_homeTeam && m_homeTeam->humanTeam ? m_homeTeam
                     : (m_awayTeam && m_awayTeam->humanTeam ? m_awayTeam : m_homeTeam);
        m_teamId = own ? own->GetId() : -1;
    }
    setObjectName(QStringLiteral("HomeScreen"));
    int width = g_ContentWidth;
    int height = g_ContentHeight;
    // An unset content area falls back to the parent's size, or to 1280 x 768 without a parent.
    if (width <= 0 || height <= 0) {
        width = parent ? parent->width() : 1280;
        height = parent ? parent->height() : 768;
    }
    setGeometry(g_ContentX, g_ContentY, width, height);
    setAttribute(Qt::WA_AlwaysShowToolTips);

    auto* back = new QPushButton(tr("RETURN TO GAME"), this);
    back->setObjectName(QStringLiteral("filter_button"));
    back->setGeometry(width / 2 - 55, 10, 150, 20);
    connect(back, &QPushButton::clicked, this, [] { openScreen(ScreenRequest::game()); });

    m_rink = new GameFieldBox(this);
    m_rink->setGeometry(0, 45, 640, 325);
    m_rink->show();

    m_header = new Header(this);
    m_header->setObjectName(QStringLiteral("Header"));
    m_table = new Table(this);
    m_table->setGeometry(0, 45 + m_rink->height(), 640, height - 45 - m_rink->height() - 2);
    m_table->setHeader(m_header);
    connect(m_header, &Header::changeEnter, m_table, &Table::prepareTooltip);

    m_highlights = new HighlightsBox(this);
    m_highlights->setGeometry(m_rink->width() + 5, 45, 300, height - 45);
    m_highlights->show();
    connect(m_highlights, &HighlightsBox::showRinkFlags, m_rink, &GameFieldBox::show_flags);
    // Comes last, because the refresh uses the table, the highlights and the rink without null
    // checks.
    updateScreen();
}

void GameStatsScreen::updateScreen()
{
    const Game* game = g_CSim ? g_CSim->game : nullptr;
    m_table->hide();
    m_table->clear();
    clearTableSortRoles();
    if (game) {
        m_table->setColumns({190, 0, 190},
                            {m_awayTeam ? m_awayTeam->GetFullName(-1).toUpper() : QString(), tr("STAT"),
                             m_homeTeam ? m_homeTeam->GetFullName(-1).toUpper() : QString()});
        for (const TeamStatRow& row : teamStatRows(*game)) {
            auto* item = new TableItem(m_table);
            item->setData(0, Qt::DisplayRole, row.away);
            item->setText(1, row.caption);
            // Away goes left and home right, matching the header captions set above.
            item->setData(2, Qt::DisplayRole, row.home);
            for (int c = 0; c < 3; ++c)
                item->setTextAlignment(c, Qt::AlignCenter);
        }
        m_table->setHeaderStyle();
    }
    m_table->show();
    m_highlights->addHighlights();
    m_highlights->updateHighlights();
    m_rink->show_shots();
}
