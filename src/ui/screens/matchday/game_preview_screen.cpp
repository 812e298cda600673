// GamePreviewScreen: construction, the match-up boxes and the two roads into the game.
#include "ui/screens/matchday/game_preview_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "app/matchday/game_preview_figures.h"
#include "app/matchday/game_preview_roads.h"
#include "app/matchday/match_up_figures.h"
#include "app/matchday/pregame_notes.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/upper_area_texts.h"
#include "foundation/globals.h"
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QVariant>
#include <QtWidgets/QPushButton>

// Fills the match-up panels from the game prepared in g_CSim and offers two ways into it.
// Construction lays the panels out once, takes the two teams and ends with updateScreen, which can
// run again to refill the boxes for those same teams. Either button then enters the game: one
// initialises the engine and asks for the live screen, the other plays the game through and emits
// closeMatch. Both share m_gameEntered, so whichever is pressed first shuts out the other.
GamePreviewScreen::GamePreviewScreen(QWidget* parent)
    : ScreenBase(parent, ScreenId::GamePreview), m_historyValue(subjectClub())
{
    buildWidgets();
}

GamePreviewScreen::~GamePreviewScreen() = default;

void GamePreviewScreen::saveHistoryState()
{
    // The value is the one taken at construction, so a later change of the subject club does not
    // alter the history entry.
    pushScreenHistory({m_historyValue}, ScreenId::GamePreview);
}

void GamePreviewScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // The geometry must be set before the panels are built, because their width comes from it: a
    // parent 1280 wide gives 1280 - 330 = 950.
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    // The teams are needed by the button text and by updateScreen below. Without an engine they
    // stay null and updateScreen returns early.
    if (g_CSim) {
        m_homeTeam = g_CSim->homeTeam;
        m_awayTeam = g_CSim->awayTeam;
    }
    m_panels.build(this, tr("STARTING GOALIES"), tr("PREGAME NOTES"), width() - 330);
    m_panels.firstButton->setText(previewWatchButtonText(m_homeTeam, m_awayTeam));
    connect(m_panels.firstButton, &QPushButton::clicked, this, &GamePreviewScreen::openGameSlot);
    m_panels.secondButton->setText(tr("SIM GAME"));
    connect(m_panels.secondButton, &QPushButton::clicked, this, &GamePreviewScreen::simGameSlot);
    updateScreen();
}

void GamePreviewScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    // Setting the geometry here can bring another resize event; the comparison ends that second
    // pass.
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        if (geometry() != wanted)
            setGeometry(wanted);
    }
}

void GamePreviewScreen::updateScreen()
{
    const Game* game = g_CSim ? g_CSim->game : nullptr;
    // Without a prepared game or its teams there is nothing to preview: the boxes keep their titles.
    if (!game || !m_homeTeam || !m_awayTeam)
        return;
    m_league = matchUpLeague(*game, m_homeTeam);
    // Without a world state the title falls back to the game's own date.
    const QDate today = g_WorldState ? g_WorldState->current_date : game->GetDate();
    m_panels.setTitle(tr("%1 Preview: %2 (%3) at %4 (%5)")
                          .arg(weekdayDateText(today), m_awayTeam->GetFullName(), m_awayTeam->GetRecordPointsShortText(),
                               m_homeTeam->GetFullName(), m_homeTeam->GetRecordPointsShortText()));
    m_panels.fillLogos(m_awayTeam, m_homeTeam);
    m_panels.fillMeetings(tr("MOST RECENT MEETINGS"), 175, matchUpMeetingRows(*game, m_league));
    m_panels.fillRankings(matchUpRankings(*game, m_league, m_homeTeam, m_awayTeam, true));
    // The flag picks the side: false is the away team, true the home team.
    m_panels.fillPlayerSide(MatchUpPanels::GOALIES, false, previewGoalieSide(*game, m_awayTeam, g_CSim->awayGoalie));
    m_panels.fillPlayerSide(MatchUpPanels::GOALIES, true, previewGoalieSide(*game, m_homeTeam, g_CSim->homeGoalie));
    const PreviewStarPlayers stars = previewStarPlayers(*game, m_league, m_homeTeam, m_awayTeam);
    m_panels.fillPlayerSide(MatchUpPanels::STARS, false, previewStarSide(*game, m_awayTeam, stars.away));
    m_panels.fillPlayerSide(MatchUpPanels::STARS, true, previewStarSide(*game, m_homeTeam, stars.home));
    m_panels.fillInjuries(matchUpInjuries(m_homeTeam, m_awayTeam));
    m_panels.appendNotes(preGameNotes(*g_CSim, m_league));
}

void GamePreviewScreen::openGameSlot()
{
    if (m_gameEntered || !g_CSim || !g_CSim->game)
        return;
    // Set before the engine starts and not cleared again here, so one screen enters its game once.
    m_gameEntered = true;
    g_CSim->initGame();
    openScreen(ScreenRequest::game());
}

void GamePreviewScreen::simGameSlot()
{
    if (m_gameEntered || !g_CSim || !g_CSim->game)
        return;
    m_gameEntered = true;
    // The simulation comes before the signal, so whoever handles closeMatch finds it already run.
    simulatePreparedGame(*g_CSim);
    emit closeMatch();
}
