// BaseScreen: the roads between the match-day screens, from the pre-game lines to the final score.
#include "app/shell/base_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/object_slots.h"
#include "app/shell/screen_base.h"
#include "app/shell/top_bar_wiring.h"
#include "database/database.h"
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "ui/navigation/upper_area.h"
#include "ui/dialogs/game_options_dialog.h"
#include "ui/screens/lines/game_lineup_screen.h"
#include "ui/screens/matchday/game_final_screen.h"
#include "ui/screens/matchday/game_preview_screen.h"
#include "ui/screens/matchday/game_report_playerstats_screen.h"
#include "ui/screens/matchday/game_report_screen.h"
#include "ui/screens/matchday/game_screen.h"
#include "ui/screens/matchday/game_stats_screen.h"
#include "world/players/player.h"

#include <QtCore/QByteArray>
#include <QtCore/QMetaObject>
#include <initializer_list>

namespace {

constexpr uint16_t kTopBarHeight = 235;

// One request of a match-day screen, or one command of BaseScreen to the live game, by text signature; a member
// with `toSignal` is a signal of the receiver.
struct Link
{
    const char* signal;
    const char* member;
    bool toSignal = false;
};

bool declaresSignal(const QObject* object, const char* signature)
{
    return object->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}

// The in-game pages, the overlays and some dialogs come later: a request whose receiver is not part of the program
// yet stays unconnected until it is (and so never warns of a missing slot).
template <class Links>
void connectPresent(QObject* sender, QObject* receiver, const Links& links)
{
    for (const Link& link : links) {
        if (!declaresSignal(sender, link.signal))
            continue;
        if (link.toSignal ? !declaresSignal(receiver, link.member) : !hasSlot(receiver, link.member))
            continue;
        const QByteArray signal = "2" + QMetaObject::normalizedSignature(link.signal);
        const QByteArray member = (link.toSignal ? "2" : "1") + QMetaObject::normalizedSignature(link.member);
        QObject::connect(sender, signal.constData(), receiver, member.constData());
    }
}

// The top bar goes while the match day is on view and comes back after; without a top bar there is nothing to do.
void hideTopBar(BaseScreen& base)
{
    if (!base.upperArea())
        return;
    g_UpperAreaHeight = 0;
    base.showUpperArea(false);
}

void showTopBar(BaseScreen& base)
{
    if (!base.upperArea())
        return;
    g_UpperAreaHeight = kTopBarHeight;
    base.showUpperArea(true);
}

void connectPresent(QObject* sender, QObject* receiver, std::initializer_list<Link> links)
{
    connectPresent<std::initializer_list<Link>>(sender, receiver, links);
}

// What answers the live game's buttons: the pages it asks the navigator for, named by BaseScreen's opener of
// each, and the game options, which its signal reaches (connected in openGameScreen). A button is live only where
// its member exists.
const Link kLiveGameAnswers[] = {
    {"openGameLineupScreen(bool)", "openGameLineupScreen(bool)"},
    {"openGameStatsScreen()", "openGameStatsScreen()"},
    {"openGameReportScreen()", "openGameReportScreen()"},
    {"optionsAsked(bool,bool,bool,bool,bool)", "openGameOptionsDialog(bool,bool,bool,bool,bool)"},
};

}  // namespace

bool liveGameRequestAnswered(const QByteArray& signature)
{
    for (const Link& link : kLiveGameAnswers) {
        if (QMetaObject::normalizedSignature(link.signal) != signature)
            continue;
        const QByteArray member = QMetaObject::normalizedSignature(link.member);
        return BaseScreen::staticMetaObject.indexOfSlot(member.constData()) >= 0;
    }
    return false;
}

void BaseScreen::openGameLineupScreen(bool pregame)
{
    closeCurrentScreen();
    hideTopBar(*this);
    computeContentArea();
    auto* screen = new GameLineupScreen(this);
    connectPresent(screen, this,
                   {{"openGameScreen()", "openGameScreen()"},
                    {"openGamePreviewScreen()", "openGamePreviewScreen()"},
                    {"openMessageDialog(QString,QString,QString,QString,QString)",
                     "openMessageDialog(QString,QString,QString,QString,QString)"},
                    {"openMessageDialogLong(QString,QString,QString,QString,QString)",
                     "openMessageDialogLong(QString,QString,QString,QString,QString)"},
                    {"openGameReportPlayerstatsScreen()", "openGameReportPlayerstatsScreen()"},
                    {"openRoleDialogGame(USHORT,USHORT,bool,bool)", "openRoleDialogGame(USHORT,USHORT,bool,bool)"},
                    {"openTacticDialogGame(USHORT,bool)", "openTacticDialogGame(USHORT,bool)"},
                    {"return_from_game()", "ReturnFromGameSlot()"},
                    {"OpenPlayerPopup(int,bool)", "OpenPlayerPopup(int,bool)"},
                    {"ClosePlayerPopup()", "ClosePlayerPopup()"}});
    m_currentScreen = screen;
    screen->setPregame(pregame);
    screen->updateScreen();
    // Built above the live game screen, which stays as it is during a break's line changes.
    screen->show();
    screen->raise();
}

void BaseScreen::openGameLineupScreen()
{
    openGameLineupScreen(true);
}

void BaseScreen::openGamePreviewScreen()
{
    closeCurrentScreen();
    hideTopBar(*this);
    computeContentArea();
    // The preview fills itself when it is built, from the game the match day's entry prepared.
    auto* screen = new GamePreviewScreen(this);
    // PLAY asks the navigator for the live game; SIM GAME ends on the final score.
    connect(screen, &GamePreviewScreen::closeMatch, this, &BaseScreen::openGameFinalScreen);
    m_currentScreen = screen;
    screen->show();
    screen->raise();
}

void BaseScreen::openGameScreen()
{
    closeCurrentScreen();
    if (m_gameScreen) {
        // Back from a page or the in-game lines: the same game goes on where it was.
        m_gameScreen->show();
        m_gameScreen->raise();
        return;
    }
    hideTopBar(*this);
    computeContentArea();
    releaseKeyboard();
    auto* screen = new GameScreen(this);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // The pages and the "Finish Game?" question it asks of the navigator and the dialog host; the rest here.
    // Leaving the live game for the home screen brings the top bar back, as leaving the pre-game lines does.
    connect(screen, &GameScreen::gameLeft, this, &BaseScreen::ReturnFromGameSlot);
    connect(screen, &GameScreen::optionsAsked, this, &BaseScreen::openGameOptionsDialog);
    connect(screen, &GameScreen::openLabelLink, this, qOverload<QString>(&BaseScreen::openLabelLink));
    connect(screen, &GameScreen::playerStatsAsked, this, &BaseScreen::openGameReportPlayerstatsScreen);
    connect(screen, &GameScreen::prepareForClose, this, &BaseScreen::closeGameScreen);
    connect(screen, &GameScreen::closeMatch, this, &BaseScreen::openGameFinalScreen);
    // The answer to the question and the game options' switches.
    connect(this, &BaseScreen::simToEnd, screen, &GameScreen::simToEnd);
    connect(this, &BaseScreen::setPbPSpeed, screen, &GameScreen::SetPbPSpeedSlot);
    connect(this, &BaseScreen::setClockSpeed, screen, &GameScreen::SetClockSpeedSlot);
    connect(this, &BaseScreen::changeBreakGoals, screen, &GameScreen::changeBreakGoals);
    connect(this, &BaseScreen::changeBreakPenalties, screen, &GameScreen::changeBreakPenalties);
    connect(this, &BaseScreen::changeBreakInjuries, screen, &GameScreen::changeBreakInjuries);
    connect(this, &BaseScreen::changeBreakGoalieChanges, screen, &GameScreen::changeBreakGoalieChanges);
    connect(this, &BaseScreen::changeShowPuckLocation, screen, &GameScreen::changeShowPuckLocation);
    connect(this, &BaseScreen::setWatchMode, screen, &GameScreen::setWatchMode);
    m_gameScreen = screen;
    screen->show();
    screen->raise();
}

void BaseScreen::openGameFinalScreen()
{
    closeCurrentScreen();
    // The final score fills itself when it is built; the top bar stays hidden until CONTINUE.
    auto* screen = new GameFinalScreen(this);
    // CONTINUE closes the game; the report is asked of the navigator.
    connect(screen, &GameFinalScreen::closeMatch, this, &BaseScreen::closeGameScreen);
    // The report of a game simulated at once would have no live game to lie over.
    screen->showReportButton(m_gameScreen != nullptr);
    if (m_gameScreen)
        m_gameScreen->hide();
    m_currentScreen = screen;
    screen->show();
    screen->raise();
}

void BaseScreen::openGameStatsScreen()
{
    if (!m_gameScreen)
        return;
    closeCurrentScreen();
    // Its way back to the game goes by the navigator.
    auto* screen = new GameStatsScreen(this);
    m_gameScreen->hide();
    m_currentScreen = screen;
    screen->show();
    screen->raise();
}

void BaseScreen::openGameReportScreen()
{
    closeCurrentScreen();
    if (!m_gameScreen)
        return;
    // Its button goes by the navigator; a player row asks for his card of this game.
    auto* screen = new GameReportScreen(this);
    connect(screen, &GameReportScreen::playerStatsAsked, this, &BaseScreen::openGameReportPlayerstatsScreen);
    m_gameScreen->hide();
    m_currentScreen = screen;
    screen->show();
    screen->raise();
}

void BaseScreen::openGameReportPlayerstatsScreen()
{
    closeCurrentScreen();
    if (!m_gameScreen || !CPlayer::get(g_SelectedPlayerId))
        return;
    // Its return button asks the navigator for the game, or for the final score of a game played.
    auto* card = new GameReportPlayerstatsScreen(this);
    m_gameScreen->hide();
    m_currentScreen = card;
    card->show();
    card->raise();
}

void BaseScreen::openGameOptionsDialog(bool breakGoals, bool breakPenalties, bool breakInjuries,
                                       bool breakGoalieChanges, bool showPuckLocation)
{
    auto* dialog = new GameOptionsDialog(this, tr("GAME OPTIONS"), QString(), tr("OK"), QString());
    // The dialog's changes reach the live game through BaseScreen's signals of the same names.
    for (const char* signal : {SIGNAL(setPbPSpeed(qint32)), SIGNAL(setClockSpeed(qint32)), SIGNAL(setWatchMode(qint32)),
                               SIGNAL(changeBreakGoals(qint32)), SIGNAL(changeBreakPenalties(qint32)),
                               SIGNAL(changeBreakInjuries(qint32)), SIGNAL(changeBreakGoalieChanges(qint32)),
                               SIGNAL(changeShowPuckLocation(qint32))})
        connect(dialog, signal, this, signal);
    dialog->breakGoals = breakGoals;
    dialog->breakPenalties = breakPenalties;
    dialog->breakInjuries = breakInjuries;
    dialog->breakGoalieChanges = breakGoalieChanges;
    dialog->showPuckLocation = showPuckLocation;
    dialog->createScreen();
    showDialog(dialog);
}

void BaseScreen::ReturnFromGameSlot()
{
    showTopBar(*this);
    computeContentArea();
    // The home opener closes the lines editor and a live game screen when there is one.
    openHomeScreen(false);
}
