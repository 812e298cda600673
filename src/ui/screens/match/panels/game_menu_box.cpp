// GameMenuBox: the control bar's buttons and their states.
#include "ui/screens/match/panels/game_menu_box.h"

#include "app/navigation/dialog_request.h"
#include "engine/sim.h"
#include "sim/game_recording.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

constexpr int kEndOfGameQuestion = 14;  // "Finish Game?"

}  // namespace

GameMenuBox::GameMenuBox(QWidget* parent)
    : Module(parent)
{
    createBox();
}

void GameMenuBox::createBox()
{
    if (m_play)
        return;  // built once
    setObjectName(QStringLiteral("GameBox"));
    m_header = new QLabel(tr("CONTROLS"), this);
    m_header->setObjectName(QStringLiteral("GameHeader"));
    m_header->setGeometry(0, 5, 232, 23);
    m_header->hide();
    // Without a focus policy of its own a button would take the keyboard focus when clicked;
    // NoFocus leaves it where it was.
    auto button = [this](const QString& text, int x, int width) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QStringLiteral("GameControlButton"));
        b->setGeometry(x, 5, width, 20);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    // PLAY and STOP occupy the same place and emit the same StartGame, so only one may be visible,
    // and the receiver must know itself whether to start or stop.
    m_play = button(tr("PLAY"), 5, 108);
    connect(m_play, &QPushButton::clicked, this, &GameMenuBox::StartGame);
    m_stop = button(tr("STOP"), 5, 108);
    connect(m_stop, &QPushButton::clicked, this, &GameMenuBox::StartGame);
    m_stop->hide();
    m_simToEnd = button(tr("SIM END"), 118, 108);
    // Unlike its neighbours this button runs a slot instead of emitting a signal directly, because
    // a question comes before the simulation.
    connect(m_simToEnd, &QPushButton::clicked, this, &GameMenuBox::SimToEndSlot);
    m_simToPeriodEnd = button(tr("SIM PERIOD END"), 231, 111);
    connect(m_simToPeriodEnd, &QPushButton::clicked, this, &GameMenuBox::simToPeriodEnd);
    m_endGame = button(tr("END GAME"), 344, 108);
    connect(m_endGame, &QPushButton::clicked, this, &GameMenuBox::finishGame);
    m_endGame->hide();
}

void GameMenuBox::updateMenu() {}

void GameMenuBox::setMenu() {}

void GameMenuBox::closeGame()
{
    emit gameLeft();
}

// True offers PLAY, for a game that stands still; false offers STOP. Setting both in one place
// keeps exactly one of the pair shown.
void GameMenuBox::changePlayButton(bool show)
{
    m_stop->setVisible(!show);
    m_play->setVisible(show);
}

// Switches the bar to its final state: play and stop are greyed, both simulation buttons give way
// to END GAME. No method of this class reverses it. The result is recorded only with the clock at
// -1; at any other value just the buttons change.
void GameMenuBox::finishGameSlot()
{
    m_play->setEnabled(false);
    m_stop->setEnabled(false);
    m_simToEnd->hide();
    m_simToPeriodEnd->hide();
    m_endGame->show();
    // The result goes into the standings and statistics now, once: a game already recorded is left alone, and the
    // stars the end of the game picked are kept.
    if (g_CSim && g_CSim->clockSeconds == -1)
        finishLiveGame(*g_CSim);
}

void GameMenuBox::SimToEndSlot()
{
    askQuestion(kEndOfGameQuestion);
}

// Hands the state to the engine unchanged; without an engine the request is dropped.
void GameMenuBox::changeBreaks(int state)
{
    if (g_CSim)
        g_CSim->changeBreaks(state);
}
