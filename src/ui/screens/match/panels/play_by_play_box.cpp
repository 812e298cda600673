// PlayByPlayBox: the highlights column's rows, appended as the game goes on.
#include "ui/screens/match/panels/play_by_play_box.h"

#include "commands/match_commands.h"
#include "engine/sim.h"
#include "ui/widgets/styled_labels.h"
#include "world/leagues/game.h"

#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>

namespace {

constexpr int kEventRowHeight = 140;
constexpr int kStoppageRowHeight = 70;

Game* runningGame()
{
    return g_CSim ? g_CSim->game : nullptr;
}

}  // namespace

PlayByPlayBox::PlayByPlayBox(QWidget* parent)
    : Module(parent)
{
}

void PlayByPlayBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    m_nextTop = 0;
    auto* header = new QLabel(tr("HIGHLIGHTS"), this);
    header->setObjectName(QStringLiteral("GameHeader"));
    header->setGeometry(0, 0, width(), 23);

    m_area = new QScrollArea(this);
    m_area->setObjectName(QStringLiteral("scheduleArea"));
    m_area->setGeometry(5, 35, width() - 5, height() - 40);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setWidgetResizable(false);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A plain style of its own, so that the style sheet draws the scroll bar rather than the platform.
    auto* style = new QCommonStyle;
    style->setParent(m_area);
    m_area->setStyle(style);

    m_content = new QLabel;
    m_content->setObjectName(QStringLiteral("transparent"));
    updateHighlights();
}

int PlayByPlayBox::rowWidth() const
{
    // The rows fill the viewport beside the always-shown scroll bar, so none is cut on the right.
    return m_area ? m_area->width() - m_area->verticalScrollBar()->sizeHint().width() : width();
}

void PlayByPlayBox::showContent()
{
    m_content->setGeometry(0, 0, rowWidth(), m_nextTop);
    m_content->show();
    if (m_area->widget() != m_content)
        m_area->setWidget(m_content);
    m_area->verticalScrollBar()->setRange(0, std::max(0, m_nextTop - m_area->viewport()->height()));
    m_area->verticalScrollBar()->setValue(m_nextTop);
}

void PlayByPlayBox::addEventRow(const GameEvent* event)
{
    auto* row = new GamePbPLabel(m_content);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->setGeometry(0, m_nextTop, rowWidth(), kEventRowHeight);
    row->setEvent(event);
    row->show();
    // A card whose texts need more room than the usual height has grown: the next one goes below it.
    m_nextTop += row->height();
}

void PlayByPlayBox::updateHighlights()
{
    if (!m_content)
        return;
    m_content->clear();
    qDeleteAll(m_content->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly));
    m_nextTop = 0;
    m_eventsShown = 0;
    if (Game* game = runningGame()) {
        // The rows follow the game's own order of events, each once: the shown list is shared with the statistics
        // screen's highlights, which add to it too, so it may hold an event twice or out of its time. An entry the
        // game no longer holds is dropped; the next events to add are those after the last one shown.
        QList<GameEvent*> kept;
        int shownUpTo = 0;
        for (int i = 0; i < game->m_lEvents.size(); ++i) {
            GameEvent* event = game->m_lEvents.at(i);
            if (!event || !game->m_lShownHighlights.contains(event) || kept.contains(event))
                continue;
            kept.append(event);
            addEventRow(event);
            shownUpTo = i + 1;
        }
        (void)commands::keepShownHighlights(*game, kept);  // never refused
        m_eventsShown = shownUpTo;
    }
    showContent();
}

void PlayByPlayBox::addHighlights()
{
    Game* game = runningGame();
    if (!m_content || !game)
        return;
    bool added = false;
    while (m_eventsShown < game->m_lEvents.size()) {
        GameEvent* event = game->m_lEvents.at(m_eventsShown);
        (void)commands::showHighlight(*game, event);  // an event of the game's own list: nothing to refuse
        addEventRow(event);
        ++m_eventsShown;
        added = true;
    }
    if (added)
        showContent();
}

void PlayByPlayBox::addStoppage(int type)
{
    if (!m_content)
        return;
    auto* row = new GamePbPLabelSmall(m_content);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->setGeometry(0, m_nextTop, rowWidth(), kStoppageRowHeight);
    row->setStoppage(type);
    row->show();
    m_nextTop += row->height();
    showContent();
}
