// GameScreen: construction (sounds, background, timers, buttons, panels) and the roads to the other in-game pages.
#include "ui/screens/matchday/game_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_request.h"
#include "app/match/match_panel_rules.h"
#include "app/matchday/live_game_setup.h"
#include "database/trophy_pictures.h"
#include "sim/live_game_pacing.h"
#include "engine/sim.h"
#include "ui/screens/match/panels/box_score_box.h"
#include "ui/screens/match/panels/event_box.h"
#include "ui/screens/match/panels/game_field_box.h"
#include "ui/screens/match/panels/game_menu_box.h"
#include "ui/screens/match/panels/game_text_box_small.h"
#include "ui/screens/match/panels/goalies_box.h"
#include "ui/screens/match/panels/lines_box.h"
#include "ui/screens/match/panels/play_by_play_box.h"
#include "ui/screens/match/panels/player_stats_box.h"
#include "ui/screens/match/panels/scale_box.h"
#include "ui/screens/match/panels/select_lines_box.h"
#include "ui/sound_effect.h"
#include "ui/widgets/request_entries.h"
#include "ui/widgets/table.h"
#include "world/game_settings.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QPushButton>
#include <algorithm>

GameScreen::GameScreen(QWidget* parent)
    : ScreenBase(parent, ScreenId::Game)
{
    m_crowd = new SoundEffect(this);
    m_goalHorn = new SoundEffect(this);
    m_boo = new SoundEffect(this);
    loadSounds();

    const LiveGameSpeeds speeds = storedLiveGameSpeeds();
    // Without a game to watch the screen shows its buttons and panels, and its slots do nothing.
    if (g_CSim && g_CSim->game) {
        g_CSim->stopAtStoppages = liveGameStoppages();
        // The pacing sets the live-game flag; the game waits for PLAY.
        m_pacing = std::make_unique<LiveGamePacing>(*g_CSim, speeds.clockLevel, speeds.playByPlayLevel,
                                                    speeds.watchMode);
    }

    g_SortRoleNumber1 = g_SortRoleNumber2 = g_SortRoleNumber3 = g_SortRoleNumber4 = -1;

    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    grabKeyboard();

    createBackground();
    int width = g_ContentWidth;
    int height = g_ContentHeight;
    if (width <= 0 || height <= 0) {
        // Without the shell's content area the screen fills its parent.
        width = parent ? parent->width() : 1280;
        height = parent ? parent->height() : 768;
    }
    setGeometry(0, 0, width, height);
    createTimers();

    const LiveGameCoaching coaching = currentLiveGameCoaching();
    m_watchOnly = coaching.watchOnly;
    if (g_GameSettings)
        g_GameSettings->hide_strategy_button = m_watchOnly;
    if (m_pacing) {
        m_pacing->userCoaches = !coaching.watchOnly;
        m_pacing->homeUserControlled = coaching.homeCoached;
        m_pacing->awayUserControlled = coaching.awayCoached;
        m_pacing->hasFieldPanel = true;
    }

    createButtons();
    createPanels();
}

GameScreen::~GameScreen()
{
    for (SoundEffect* sound : {m_crowd, m_goalHorn, m_boo})
        sound->stop();
    // A game left without END GAME (the road home) must not leave the engine in its live mode for the games the
    // day simulation plays next.
    if (m_pacing && g_CSim) {
        m_pacing->settle();
        g_CSim->liveGameShown = false;
    }
}

ScaleBox* GameScreen::scaleBox() const { return m_scaleBox; }
GoaliesBox* GameScreen::goaliesBox() const { return m_goaliesBox; }
PlayerStatsBox* GameScreen::playerStatsBox() const { return m_playerStatsBox; }
EventBox* GameScreen::eventBox() const { return m_eventBox; }
GameFieldBox* GameScreen::gameFieldBox() const { return m_gameFieldBox; }
LinesBox* GameScreen::linesBox() const { return m_linesBox; }
void GameScreen::setLinesBox(LinesBox* box) { m_linesBox = box; }

void GameScreen::loadSounds()
{
    m_crowd->load(crowdSoundPath(), SoundEffect::kLoopForever, 1.0);
    m_boo->load(booSoundPath(), 1, 1.0);
    if (g_CSim && g_CSim->homeTeam)
        m_goalHorn->load(goalHornPath(g_CSim->homeTeam), 1, 1.0);
}

void GameScreen::createBackground()
{
    const int windowWidth = g_WindowWidth > 0 ? int(g_WindowWidth) : (parentWidget() ? parentWidget()->width() : 0);
    const QString arena = arenaBackgroundPath(g_CSim ? g_CSim->homeTeam : nullptr, windowWidth);
    if (!arena.isEmpty()) {
        setObjectName(QStringLiteral("Gamescreen"));
        setStyleSheet(QStringLiteral("QWidget#Gamescreen{ border-image : url(%1) stretch; }").arg(arena));
    } else {
        setObjectName(gameScreenObjectName(windowWidth));
    }
}

void GameScreen::createTimers()
{
    // Each start of a timer gives one call of its slot; the slots start the next stage.
    struct Stage {
        QTimer** timer;
        void (GameScreen::*slot)();
    };
    const Stage stages[] = {{&m_clockTimer, &GameScreen::updateClock},
                            {&m_goalFlashTimer, &GameScreen::updateGoalText},
                            {&m_stepTimer, &GameScreen::simStep},
                            {&m_stepStartTimer, &GameScreen::simStepStart},
                            {&m_playByPlayTimer, &GameScreen::updatePbpSlot}};
    for (const Stage& stage : stages) {
        *stage.timer = new QTimer(this);
        (*stage.timer)->setSingleShot(true);
        connect(*stage.timer, &QTimer::timeout, this, stage.slot);
    }
}

void GameScreen::createButtons()
{
    const int x0 = (width() - 1280) / 2;
    auto button = [this](const QString& text, int x, int w, void (GameScreen::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QStringLiteral("GameControlButton"));
        b->setGeometry(x, 10, w, 20);
        b->setFocusPolicy(Qt::NoFocus);
        if (slot)
            connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    m_gameButton = button(tr("GAME"), x0 + 10, 65, nullptr);
    m_strategyButton = button(tr("STRATEGY"), x0 + 10 + 65 + 5, 100, &GameScreen::openGameLineupScreenSlot);
    // STATS takes STRATEGY's place when the user only watches.
    const int statsX = m_watchOnly ? m_strategyButton->x() : m_strategyButton->geometry().right() + 1 + 5;
    m_strategyButton->setVisible(!m_watchOnly);
    m_statsButton = button(tr("STATS"), statsX, 75, &GameScreen::openGameStatsSlot);
    m_boxScoreButton = button(tr("BOX SCORE"), m_statsButton->geometry().right() + 1 + 5, 90,
                              &GameScreen::openGameReportSlot);
    m_optionsButton = button(tr("OPTIONS"), m_boxScoreButton->geometry().right() + 1 + 5, 90,
                             &GameScreen::openOptionsDialogSlot);
    // A page that is not built yet leaves its button in place, disabled. GAME is the page on view. The pages are
    // named by their screen requests, the options by the screen's signal.
    bindScreenRequest(m_strategyButton, ScreenRequest::gameLineup(false));
    bindScreenRequest(m_statsButton, ScreenRequest::gameStats());
    bindScreenRequest(m_boxScoreButton, ScreenRequest::gameReport());
    bindSignalRequest(m_optionsButton, QMetaMethod::fromSignal(&GameScreen::optionsAsked));
}

void GameScreen::createPanels()
{
    const int W = width();
    const int H = height();
    const int x0 = (W - 1280) / 2;

    m_menuBox = new GameMenuBox(this);
    m_menuBox->setGeometry(x0 + 450, 5, 817, 30);
    // The road home leaves the game as it stands: the pages that open next read its players at once.
    connect(m_menuBox, &GameMenuBox::gameLeft, this, [this] {
        if (m_pacing && g_CSim)
            m_pacing->settle();
        emit gameLeft();
    });
    connect(m_menuBox, &GameMenuBox::StartGame, this, &GameScreen::startStopSim);
    connect(m_menuBox, &GameMenuBox::finishGame, this, &GameScreen::FinishGame);
    connect(m_menuBox, &GameMenuBox::simToEnd, this, &GameScreen::simToEnd);
    connect(m_menuBox, &GameMenuBox::simToPeriodEnd, this, &GameScreen::simToPeriodEnd);
    connect(m_menuBox, &GameMenuBox::SetClockSpeed, this, &GameScreen::SetClockSpeedSlot);

    m_boxScoreBox = new BoxScoreBox(this);
    m_boxScoreBox->setGeometry(x0 + 5, 40, 780, 150);

    m_scaleBox = new ScaleBox(this);
    m_scaleBox->setGeometry(x0 + 790, 40, 485, 150);

    m_textBox = new GameTextBoxSmall(this);
    m_textBox->setGeometry(5, H - 50, W - 10, 45);
    m_textBox->createBox();
    const int textHeight = m_textBox->height();

    m_playByPlayBox = new PlayByPlayBox(this);
    m_playByPlayBox->setGeometry(5, 195, W / 2, H - textHeight - 205);
    m_playByPlayBox->createBox();

    m_goaliesBox = new GoaliesBox(this);
    m_goaliesBox->setGeometry(W / 2 + 10, H - textHeight - 165, W - W / 2 - 15, 155);
    m_goaliesBox->createBox();
    connect(m_goaliesBox, &GoaliesBox::openLabelLink, this, &GameScreen::openPlayerLinkSlot);
    const int goalieHeight = m_goaliesBox->height();

    m_playerStatsBox = new PlayerStatsBox(this);
    m_playerStatsBox->setGeometry(W / 2 + 10, 195, W - W / 2 - 15, H - goalieHeight - textHeight - 210);
    m_playerStatsBox->createBox();
    connect(m_playerStatsBox, &PlayerStatsBox::playerPicked, this, &GameScreen::openPlayerInfoGameSlot);

    m_selectLinesBox = new SelectLinesBox(this);
    m_selectLinesBox->setGeometry(m_playerStatsBox->geometry());
    m_selectLinesBox->createBox();
    m_selectLinesBox->hide();
    connect(m_selectLinesBox, &SelectLinesBox::openLabelLink, this, &GameScreen::openPlayerLinkSlot);

    // The event card covers the top of the highlights column while it shows an event, and the rink lies above the
    // ticker during replays: both are shown over the other panels on purpose. The card spans the whole column, so
    // that no piece of the rows it covers shows beside it.
    m_eventBox = new EventBox(this);
    m_eventBox->setGeometry(5, 195, std::max(640, m_playByPlayBox->width()), 150);
    m_eventBox->setProperty("overlay", true);
    m_eventBox->hide();
    connect(m_eventBox, &EventBox::openLabelLink, this, &GameScreen::openPlayerLinkSlot);

    // The rink lies over the right-hand panels, centred on them: the newest rows of the highlights column, at its
    // bottom, stay in sight beside it while play runs. A screen too narrow for that keeps it inside its right edge.
    m_gameFieldBox = new GameFieldBox(this);
    const QRect right = m_playerStatsBox->geometry();
    m_gameFieldBox->setGeometry(std::min(right.x() + (right.width() - 640) / 2, W - 5 - 640), m_textBox->y() - 330,
                                640, 320);
    m_gameFieldBox->setProperty("overlay", true);
    m_gameFieldBox->hide();
}

void GameScreen::keyReleaseEvent(QKeyEvent* event)
{
    ScreenBase::keyReleaseEvent(event);
}

void GameScreen::stopIfRunning()
{
    if (m_pacing && m_pacing->running)
        startStopSim();
    else if (m_pacing)
        m_pacing->settle();  // a paused game may still hold its steps: what opens next reads and writes them
}

void GameScreen::openGameLineupScreenSlot()
{
    if (m_strategyButton && !m_strategyButton->isEnabled())
        return;  // the game is over and recorded
    stopIfRunning();
    openScreen(ScreenRequest::gameLineup(false));
    hide();
}

void GameScreen::openGameStatsSlot()
{
    stopIfRunning();
    openScreen(ScreenRequest::gameStats());
}

void GameScreen::openGameReportSlot()
{
    stopIfRunning();
    openScreen(ScreenRequest::gameReport());
}

void GameScreen::openPlayerLinkSlot(QString link)
{
    stopIfRunning();
    emit openLabelLink(link);
}

void GameScreen::openPlayerInfoGameSlot(int player)
{
    stopIfRunning();
    emit playerStatsAsked(player);
}

void GameScreen::openOptionsDialogSlot()
{
    stopIfRunning();
    if (m_pacing)
        emit optionsAsked(m_pacing->breakGoals, m_pacing->breakPenalties, m_pacing->breakInjuries,
                          m_pacing->breakGoalieChanges, m_pacing->showPuckLocation);
    else
        emit optionsAsked(true, false, false, false, true);
}

void GameScreen::openGameLineupSlot()
{
    stopIfRunning();
    openScreen(ScreenRequest::gameLineup(true));
}

void GameScreen::closePopup()
{
    emit prepareForClose();
    close();
}

void GameScreen::changeView()
{
    m_view = m_view == 1 ? 2 : 1;
}
