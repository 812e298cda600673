// GameFinalScreen: construction and the filling of the final score.
#include "ui/screens/matchday/game_final_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "app/matchday/final_score_figures.h"
#include "app/matchday/final_score_sides.h"
#include "app/matchday/match_up_figures.h"
#include "engine/sim.h"
#include "sim/game_recording.h"
#include "world/teams/team.h"

#include <QtWidgets/QPushButton>

GameFinalScreen::GameFinalScreen(QWidget* parent)
    : ScreenBase(parent, ScreenId::GameFinal)
{
    buildWidgets();
}

void GameFinalScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    if (parentWidget())
        setGeometry(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
    m_panels.build(this, tr("GOALIES"), tr("POSTGAME NOTES"), width() - 320);
    m_panels.firstButton->setText(tr("CONTINUE"));
    connect(m_panels.firstButton, &QPushButton::clicked, this, &GameFinalScreen::FinishGame);
    // The game report leads back here once the game is played; without a way there nothing builds this screen
    // a second time for the same game.
    m_panels.secondButton->setText(tr("BOXSCORE"));
    connect(m_panels.secondButton, &QPushButton::clicked, this, [] { openScreen(ScreenRequest::gameReport()); });
    m_panels.secondButton->hide();
    updateScreen();
}

void GameFinalScreen::showReportButton(bool shown)
{
    m_panels.secondButton->setVisible(shown);
}

void GameFinalScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (parentWidget()) {
        const QRect wanted(g_ContentX, g_ContentY, parentWidget()->width(), parentWidget()->height() - g_UpperAreaHeight);
        if (geometry() != wanted)
            setGeometry(wanted);
    }
}

void GameFinalScreen::updateScreen()
{
    if (!g_CSim || !g_CSim->game)
        return;
    // The screen records nothing itself: the live game's end and SIM GAME have recorded the game. A game over
    // that reaches the score unrecorded (the live game left by a page rather than by its end) is finished on the
    // live game's own road, which records a game once; a game left before its end stays unrecorded.
    if (g_CSim->clockSeconds == -1)
        finishLiveGame(*g_CSim);
    const FinalScoreFigures figures = finalScoreFigures(*g_CSim);
    if (!figures.game)
        return;
    const Game& game = *figures.game;
    m_panels.setTitle(figures.header);
    m_panels.fillLogos(g_CSim->awayTeam, g_CSim->homeTeam);
    m_panels.fillMeetings(tr("LAST GAMES"), 120, matchUpMeetingRows(game, figures.league));
    m_panels.fillRankings(matchUpRankings(game, figures.league, g_CSim->homeTeam, g_CSim->awayTeam, false));
    m_panels.fillPlayerSide(MatchUpPanels::GOALIES, false, finalScoreGoalieSide(figures.sides[0]));
    m_panels.fillPlayerSide(MatchUpPanels::GOALIES, true, finalScoreGoalieSide(figures.sides[1]));
    m_panels.fillPlayerSide(MatchUpPanels::STARS, false, finalScoreStarSide(figures.sides[0]));
    m_panels.fillPlayerSide(MatchUpPanels::STARS, true, finalScoreStarSide(figures.sides[1]));
    m_panels.fillInjuries(matchUpInjuries(g_CSim->homeTeam, g_CSim->awayTeam));
    m_panels.appendNotes(figures.notes);
}

void GameFinalScreen::FinishGame()
{
    if (m_finished)
        return;
    m_finished = true;
    emit closeMatch();
}
