// HighlightsBox: the rows of the shown highlights that pass the filter kept in the program settings.
#include "ui/screens/match/panels/highlights_box.h"

#include "app/match/live_game_panels.h"
#include "commands/match_commands.h"
#include "engine/sim.h"
#include "foundation/settings.h"
#include "foundation/skin_paths.h"
#include "world/leagues/game.h"
#include "world/stat_lines.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace {

Game* runningGame()
{
    return g_CSim ? g_CSim->game : nullptr;
}

bool g_defaultFilter[8] = {true, true, true, true, true, true, true, true};

bool* highlightFilter()
{
    return g_CSettings ? g_CSettings->highlight_filter : g_defaultFilter;
}

}  // namespace

HighlightsBox::HighlightsBox(QWidget* parent)
    : Module(parent)
{
    createBox();
}

void HighlightsBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    m_height = 0;
    auto* header = new QLabel(tr("HIGHLIGHTS"), this);
    header->setObjectName(QStringLiteral("GameHeader"));
    header->setGeometry(0, 0, 300, 23);
    auto* filter = new QLabel(tr("FILTER"), this);
    filter->setObjectName(QStringLiteral("white"));
    filter->setGeometry(5, 35, 135, 21);

    struct Box {
        int index;
        const char* text;
        int x, y;
    };
    const Box boxes[] = {{0, QT_TR_NOOP("1ST PERIOD"), 10, 56},    {5, QT_TR_NOOP("EVEN STRENGTH"), 150, 56},
                         {1, QT_TR_NOOP("2ND PERIOD"), 10, 77},    {6, QT_TR_NOOP("POWER PLAY"), 150, 77},
                         {2, QT_TR_NOOP("3RD PERIOD"), 10, 98},    {7, QT_TR_NOOP("SHORT HANDED"), 150, 98},
                         {3, QT_TR_NOOP("OVERTIME"), 10, 119},     {4, QT_TR_NOOP("PENALTY SHOTS"), 10, 140}};
    const bool* flags = highlightFilter();
    for (const Box& b : boxes) {
        auto* box = new QCheckBox(tr(b.text), this);
        box->setObjectName(QStringLiteral("game_checkbox"));
        box->setGeometry(b.x, b.y, 140, 21);
        box->setChecked(flags[b.index]);
        box->setFocusPolicy(Qt::NoFocus);
        m_filters[b.index] = box;
        if (b.index != 4)
            connect(box, &QCheckBox::stateChanged, this, &HighlightsBox::setFilter);
    }
    // The penalty-shot box stays hidden; its flag keeps the value stored in the settings.
    m_filters[4]->hide();

    m_area = new QScrollArea(this);
    m_area->setObjectName(QStringLiteral("scheduleArea"));
    m_area->setGeometry(5, 175, 295, 540);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setWidgetResizable(false);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* style = new QCommonStyle;
    style->setParent(m_area);
    m_area->setStyle(style);
    m_content = new QLabel(this);
    m_content->setObjectName(QStringLiteral("transparent"));
    updateHighlights();
}

QList<QLabel*> HighlightsBox::rowTexts() const
{
    QList<QLabel*> texts;
    for (int i = 0; i < m_rows.size(); i += 2)
        texts.append(m_rows.at(i));
    return texts;
}

void HighlightsBox::addRow(int index, bool finished)
{
    Q_UNUSED(finished);
    const Game* game = runningGame();
    const GameEvent* event = game ? game->m_lShownHighlights.value(index) : nullptr;
    if (!event || !highlightPasses(*event, highlightFilter()))
        return;
    const HighlightRow row = highlightRow(*event, index + 1, *game);
    if (row.number == 0)
        return;
    auto* text = new QLabel(m_content);
    text->setObjectName(QStringLiteral("GameHighlight"));
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setWordWrap(true);
    text->setText(row.text);
    connect(text, &QLabel::linkActivated, this, &HighlightsBox::openLabelLink);
    // A row whose names wrap onto more lines than its usual height holds grows, and the next goes below it.
    text->ensurePolished();
    const int height = std::max(row.height, text->heightForWidth(235));
    text->setGeometry(40, m_height, 235, height);
    text->show();
    m_rows.append(text);
    auto* picture = new QLabel(m_content);
    picture->setObjectName(QStringLiteral("GameHighlight"));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    picture->setPixmap(QPixmap(highlightFlagFile(skinPath(), row.goal, row.homeShooter)));
    picture->setGeometry(0, m_height, 40, height);
    picture->show();
    m_rows.append(picture);
    m_height += height;
}

void HighlightsBox::finish()
{
    // The rows end at 275; the list is as wide as the room beside the scroll bar, so that none of it lies hidden.
    m_content->setGeometry(0, 0, std::min(300, m_area->width() - m_area->verticalScrollBar()->sizeHint().width()),
                           m_height);
    m_content->show();
    if (m_area->widget() != m_content)
        m_area->setWidget(m_content);
    // The area takes its new range only at its next layout; set it now, so that the list ends on its newest row.
    m_area->verticalScrollBar()->setRange(0, std::max(0, m_height - m_area->viewport()->height()));
    m_area->verticalScrollBar()->setValue(m_height);
}

void HighlightsBox::updateHighlights()
{
    if (!m_content)
        return;
    qDeleteAll(m_rows);
    m_rows.clear();
    m_content->clear();
    m_height = 0;
    if (const Game* game = runningGame())
        for (int i = 0; i < game->m_lShownHighlights.size(); ++i)
            addRow(i, false);
    finish();
}

void HighlightsBox::addHighlights()
{
    // Collects every event of the game as the shown highlights, numbered by their place; the rows follow from the
    // rebuild (updateHighlights) that the screen calls next.
    Game* game = runningGame();
    if (!game)
        return;
    (void)commands::showAllHighlights(*game);  // never refused
}

void HighlightsBox::addHighlight()
{
    Game* game = runningGame();
    if (game && commands::showLatestHighlight(*game)) {
        addRow(game->m_lShownHighlights.size() - 1, true);
    }
    finish();
}

void HighlightsBox::setFilter()
{
    bool* flags = highlightFilter();
    // The hidden penalty-shot box is not the user's choice: its flag keeps its value, so shoot-out events stay.
    for (int i = 0; i < 8; ++i)
        if (i != 4)
            flags[i] = m_filters[i]->isChecked();
    emit showRinkFlags();
    updateHighlights();
}
