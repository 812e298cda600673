// GameReportScreen: its button, the sheet's refresh and the sheet's road to the in-game player card.
#include "ui/screens/matchday/game_report_screen.h"

#include "app/matchday/box_score_sections.h"
#include "database/database.h"
#include "engine/sim.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/screen_history.h"
#include "world/leagues/game.h"
#include "world/players/player.h"

#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

#include <algorithm>

namespace {

// Shows the running game's box score as a sheet in a scroll area below one button. The button is
// made once, in buildScreen, while updateScreen discards the sheet and its area and builds both
// anew. A pick in the sheet's first column selects the player and emits playerStatsAsked, which
// the screen passes on along with the sheet's label links.
constexpr int kAreaTop = 53;

}  // namespace

ScrollBoxGameLabel::ScrollBoxGameLabel(QWidget* parent) : ScrollBoxLabel(parent) {}

void ScrollBoxGameLabel::SetBoxscore()
{
    // leagueIndex must be set before this call; updateScreen does so on each new sheet.
    build(runningGameBoxScore(leagueIndex));
}

void ScrollBoxGameLabel::openPlayer(int32_t id, int column)
{
    // A row whose player is gone opens nothing (never another player's card).
    if (column != 0 || !CPlayer::get(id))
        return;
    // The selection comes first, so receivers of the signal find this player already selected.
    selectPlayer(id);
    emit playerStatsAsked(id);
}

GameReportScreen::GameReportScreen(QWidget* parent) : ScreenBase(parent, ScreenId::GameReport)
{
    // Read once, before the build, and kept as the value saveHistoryState pushes.
    m_teamId = runningGameReportTeamId();
    buildScreen();
}

GameReportScreen::~GameReportScreen() = default;

void GameReportScreen::saveHistoryState()
{
    pushScreenHistory({QVariant(m_teamId)}, ScreenId::GameReport);
}

void GameReportScreen::buildScreen()
{
    setObjectName(QStringLiteral("HomeScreen"));
    int width = g_ContentWidth;
    int height = g_ContentHeight;
    if (width <= 0 || height <= 0) {
        width = parentWidget() ? parentWidget()->width() : 1280;
        height = parentWidget() ? parentWidget()->height() : 768;
    }
    setGeometry(g_ContentX, g_ContentY, width, height);
    const Game* game = g_CSim ? g_CSim->game : nullptr;
    // The phase is decided once: a played game goes on to the final score, a running one back to the game.
    if (game && game->m_bPlayed) {
        m_button = new QPushButton(tr("CONTINUE"), this);
        m_button->setObjectName(QStringLiteral("tab_first"));
        // 78 pixels at the least, wider where the skin's bold caption needs it.
        m_button->ensurePolished();
        // A caption 50 pixels wide keeps the minimum of 78; one of 70 gets 70 + 16 = 86.
        m_button->setGeometry(10, 10, std::max(78, m_button->fontMetrics().horizontalAdvance(m_button->text()) + 16), 20);
        connect(m_button, &QPushButton::clicked, this, [] { openScreen(ScreenRequest::gameFinal()); });
    } else {
        m_button = new QPushButton(QStringLiteral("RETURN TO GAME"), this);
        m_button->setObjectName(QStringLiteral("filter_button"));
        m_button->setGeometry(width / 2 - 55, 10, 150, 20);
        connect(m_button, &QPushButton::clicked, this, [] { openScreen(ScreenRequest::game()); });
    }
    // Must be set before updateScreen, which caps the scroll area with it. At height 700 the cap
    // is 725 - 57 = 668, but the screen's edge allows only 700 - 53 = 647, so 647 is used; if the
    // screen has grown to 800, the cap of 668 decides.
    m_areaHeight = height + 25;
    updateScreen();
}

void GameReportScreen::updateScreen()
{
    m_leagueIndex = runningGameLeagueIndex();
    // The sheet goes first because the scroll area owns it: deleting the area first would destroy
    // the sheet too and leave m_sheet dangling for a second delete. Since both die at once, do not
    // call this from a handler of the sheet's own signals.
    delete m_sheet;
    m_sheet = nullptr;
    delete m_scrollArea;
    m_scrollArea = nullptr;

    m_sheet = new ScrollBoxGameLabel(this);
    connect(m_sheet, &ScrollBoxGameLabel::openLabelLink, this, &GameReportScreen::openLabelLink);
    connect(m_sheet, &ScrollBoxGameLabel::playerStatsAsked, this, &GameReportScreen::playerStatsAsked);
    m_sheet->leagueIndex = m_leagueIndex;
    m_sheet->SetBoxscore();

    const int width = this->width();
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("boxscoreArea"));
    // QWidget::setStyle takes no ownership, so the screen owns the style and reuses it for each
    // new area.
    if (!m_plainStyle) {
        m_plainStyle = new QCommonStyle;
        m_plainStyle->setParent(this);
    }
    m_scrollArea->setStyle(m_plainStyle);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area ends at the screen's lower edge.
    m_scrollArea->setGeometry(0, kAreaTop, width, qMax(0, qMin(m_areaHeight - 57, height() - kAreaTop)));
    // contentHeight is read only after SetBoxscore has built the sheet. The area does not resize
    // its widget, so the size must be given here.
    m_sheet->resize(width - 13, m_sheet->contentHeight);
    m_scrollArea->setWidget(m_sheet);
    // On a refresh the screen is already visible, and Qt keeps children added to a visible parent
    // hidden until they are shown.
    m_sheet->show();
    m_scrollArea->show();
}
