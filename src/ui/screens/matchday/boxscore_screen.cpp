// BoxscoreScreen: the selection, the scroll area and the content label of one game's box score.
#include "ui/screens/matchday/boxscore_screen.h"

#include "app/navigation/app_globals.h"
#include "app/matchday/box_score_selection.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/matchday/scroll_box_label.h"

#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

constexpr int kAreaTop = 53;
constexpr int kScrollMargin = 50;

}  // namespace

BoxscoreScreen::BoxscoreScreen(QWidget* parent) : ScreenBase(parent, ScreenId::Boxscore) {}

BoxscoreScreen::BoxscoreScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::Boxscore), m_fromHistory(true)
{
    const BoxScoreHistoryState state = boxScoreHistoryState(entry);
    m_leagueIndex = state.selection.league;
    m_tournamentIndex = state.selection.tournament;
    m_gameIndex = state.selection.game;
    m_scrollPosition = state.scrollPosition;
    m_allStar = state.selection.allStar;
}

BoxscoreScreen::~BoxscoreScreen() = default;

void BoxscoreScreen::saveHistoryState()
{
    if (m_scrollArea)
        m_scrollPosition = m_scrollArea->verticalScrollBar()->value();
    BoxScoreSelection selection;
    selection.league = m_leagueIndex;
    selection.tournament = m_tournamentIndex;
    selection.game = m_gameIndex;
    selection.allStar = m_allStar;
    pushScreenHistory(boxScoreHistoryValues(selection, m_scrollPosition), ScreenId::Boxscore);
}

void BoxscoreScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    setGeometry(g_ContentX, g_ContentY, g_ContentWidth, g_ContentHeight);
    m_areaHeight = g_ContentHeight - 30;
    if (!m_fromHistory) {
        // The game the opener selected (the all-star flag is the opener's own); from then on the screen's own.
        const BoxScoreSelection selected = selectedBoxScoreGame();
        m_leagueIndex = selected.league;
        m_gameIndex = selected.game;
        m_tournamentIndex = selected.tournament;
    }
    rebuild();
}

void BoxscoreScreen::takeGame(const BoxScoreSelection& game)
{
    m_leagueIndex = game.league;
    m_gameIndex = game.game;
    m_tournamentIndex = game.tournament;
    m_allStar = game.allStar;
    m_scrollPosition = 0;
}

void BoxscoreScreen::updateScreen()
{
    m_areaHeight = g_ContentHeight - 30;
    rebuild();
}

void BoxscoreScreen::rebuild()
{
    delete m_label;
    m_label = nullptr;
    delete m_scrollArea;
    m_scrollArea = nullptr;

    m_label = new ScrollBoxLabel(this);
    m_label->allStar = m_allStar;
    connect(m_label, &ScrollBoxLabel::openLabelLink, this, &BoxscoreScreen::openLabelLink);
    connect(m_label, &ScrollBoxLabel::BackSlotClicked, this, &BoxscoreScreen::BackSlotClicked);
    connect(m_label, &ScrollBoxLabel::NextSlotClicked, this, &BoxscoreScreen::NextSlotClicked);
    m_label->leagueIndex = m_leagueIndex;
    m_label->gameIndex = m_gameIndex;
    m_label->tournamentIndex = m_tournamentIndex;
    m_label->SetBoxscore();

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("boxscoreArea"));
    if (!m_plainStyle) {
        // A plain style under the skin's rules, the same on every platform.
        m_plainStyle = new QCommonStyle;
        m_plainStyle->setParent(this);
    }
    m_scrollArea->setStyle(m_plainStyle);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area ends at the screen's lower edge.
    m_scrollArea->setGeometry(0, kAreaTop, g_ContentWidth, qMax(0, qMin(m_areaHeight - 20, g_ContentHeight - kAreaTop)));
    // The label's place inside the area is the area's to keep: moved off the top, it would hide its lower end.
    m_label->resize(g_ContentWidth - 20, m_label->contentHeight);
    m_scrollArea->setWidget(m_label);
    m_label->show();
    m_scrollArea->show();
    // The area knows its viewport only once it is shown: a screen still hidden scrolls when it is shown.
    m_scrollPending = !isVisible();
    if (!m_scrollPending)
        m_scrollArea->ensureVisible(0, m_scrollPosition, kScrollMargin, kScrollMargin);
}

void BoxscoreScreen::showEvent(QShowEvent* event)
{
    ScreenBase::showEvent(event);
    if (m_scrollPending && m_scrollArea) {
        m_scrollPending = false;
        m_scrollArea->ensureVisible(0, m_scrollPosition, kScrollMargin, kScrollMargin);
    }
}

void BoxscoreScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (QWidget* parent = parentWidget())
        setGeometry(g_ContentX, g_ContentY, parent->width(), parent->height() - g_UpperAreaHeight);
}
