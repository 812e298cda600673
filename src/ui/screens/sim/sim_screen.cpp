// SimScreen: building the screen, the progress reports, the run's days and the stop button.
#include "ui/screens/sim/sim_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/screen_table.h"
#include "app/navigation/upper_area_texts.h"
#include "app/sim/sim_screen_games.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "sim/continue_driver.h"
#include "ui/widgets/schedule_game_box.h"
#include "world/world_state.h"

#include <algorithm>

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

namespace {

constexpr int kLastFrame = 72;
constexpr int kCellWidth = 408;
constexpr int kCellHeight = 100;
constexpr int kCellStepX = 418;
constexpr int kCellStepY = 110;
constexpr int kProgressWidth = 420;

}  // namespace

SimScreen::SimScreen(QWidget* parent) : ScreenBase(parent, ScreenId::Sim)
{
    m_leagueIndex = subjectLeague() == 0xFFFF ? -1 : int(subjectLeague());
    m_league = m_leagueIndex >= 0 && m_leagueIndex < g_LeagueList.size() ? g_LeagueList.at(m_leagueIndex) : nullptr;

    setObjectName(QStringLiteral("HomeScreen"));
    if (parent)
        setGeometry(g_ContentX, g_ContentY, parent->width(), parent->height() - g_UpperAreaHeight);
    const int w = width();
    const int h = height();

    // The stop button at the right edge, 200 pixels wide or as wide as its caption needs; the strip ends before it
    // rather than running under it.
    m_stop = new QPushButton(tr("Press ESC or click to stop sim!"), this);
    m_stop->setObjectName(QStringLiteral("action_button"));
    m_stop->ensurePolished();
    const int stopWidth = std::max(200, m_stop->fontMetrics().horizontalAdvance(m_stop->text()) + 24);
    m_stop->setGeometry(w - 5 - stopWidth, 0, stopWidth, 23);
    connect(m_stop, &QPushButton::clicked, this, &SimScreen::StopSim);

    // The run's days beside the stop button: how many of them are done and the date the world stands on.
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("sim_progress"));
    const int progressWidth = std::min(kProgressWidth, std::max(0, m_stop->x() - 20) / 2);
    m_progress->setGeometry(m_stop->x() - 10 - progressWidth, 0, progressWidth, 23);
    m_progress->setTextVisible(true);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setFormat(QString());

    m_animation = new QLabel(this);
    m_animation->setObjectName(QStringLiteral("sim_animation"));
    m_animation->setGeometry(5, 0, std::max(0, m_progress->x() - 15), 25);
    m_animation->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_cellArea = new QLabel(this);
    m_cellArea->setGeometry(0, 30, w, h - 30);

    // In the cell area, where the cells would stand: 90 pixels from the top of the screen.
    m_emptyDay = new QLabel(tr("No Games Today"), m_cellArea);
    m_emptyDay->setAlignment(Qt::AlignCenter);
    m_emptyDay->setGeometry(0, 60, w, 30);
    m_emptyDay->hide();

    // The cells wrap before the parent's right edge: three a row in a 1280-pixel window, four in 1920.
    const int rowWidth = parent ? parent->width() : w;
    int x = 5;
    int y = 5;
    for (int i = 0, n = simScreenCellCount(m_league); i < n; ++i) {
        auto* cell = new GameLabel(m_cellArea);
        cell->setGeometry(x, y, kCellWidth, kCellHeight);
        cell->CreateBox();
        // The cells have no background picture of their own.
        cell->m_boxScore->hide();
        cell->hide();
        m_cells.append(cell);
        x += kCellStepX;
        if (x + kCellWidth + 5 > rowWidth) {
            x = 5;
            y += kCellStepY;
        }
    }
    UpdateSimScreen(false, false);
}

void SimScreen::UpdateSimScreen(bool standings, bool do_animation_only)
{
    if (m_frame < 1 || m_frame > kLastFrame)
        m_frame = 1;
    if (g_CHelper) {
        if (m_frames.isEmpty())
            m_frames.resize(kLastFrame + 1);
        QPixmap& shown = m_frames[m_frame];
        if (shown.isNull()) {
            const QPixmap& picture = g_CHelper->simAnimationIcons[m_frame];
            shown = picture.height() > m_animation->height()
                        ? picture.scaledToHeight(m_animation->height(), Qt::SmoothTransformation)
                        : picture;
        }
        m_animation->setPixmap(shown);
    }
    ++m_frame;
    if (do_animation_only) {
        countSimScreenCall(g_SimScreenCalls.animationOnly);
        return;
    }
    countSimScreenCall(standings ? g_SimScreenCalls.standings : g_SimScreenCalls.other);
    if (m_league && standings)
        fillCells();
}

void SimScreen::fillCells()
{
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    const QList<ScheduleGameKey> games = simScreenGames(m_league, m_leagueIndex, today);
    const int shown = std::min(int(games.size()), int(m_cells.size()));
    for (int j = 0; j < shown; ++j) {
        GameLabel* cell = m_cells.at(j);
        const ScheduleGameKey& key = games.at(j);
        cell->m_iGameType = key.gameType;
        cell->m_bNationalTeams = false;
        cell->m_iTournament = key.tournament;
        cell->m_iGameIndex = key.gameIndex;
        cell->UpdateBox(true);
        cell->show();
    }
    for (int j = shown; j < m_cells.size(); ++j)
        m_cells.at(j)->hide();
    m_emptyDay->setVisible(games.isEmpty());
}

void SimScreen::StopSim()
{
    requestContinueStop();
}

void SimScreen::startRun(const QDate& from, const QDate& target)
{
    m_runStart = from;
    m_runHasTarget = target.isValid() && target > from;
    m_progress->setRange(0, m_runHasTarget ? int(from.daysTo(target)) : 1);
    m_progress->setValue(0);
    showProgress(from);
}

void SimScreen::dayDone(const QDate& newDate)
{
    if (m_runHasTarget)
        m_progress->setValue(std::min(m_progress->maximum(), int(m_runStart.daysTo(newDate))));
    showProgress(newDate);
}

void SimScreen::followWorldDate(const QDate& date)
{
    if (m_runStart.isValid() && date.isValid() && date >= m_runStart)
        dayDone(date);
}

void SimScreen::showProgress(const QDate& date)
{
    // The day in progress, the one the world stands on (the last once all are done).
    const int done = m_runStart.isValid() ? int(m_runStart.daysTo(date)) : 0;
    const int day = m_runHasTarget ? std::min(done + 1, m_progress->maximum()) : done + 1;
    QString text = m_runHasTarget ? tr("Day %1 of %2").arg(day).arg(m_progress->maximum()) : tr("Day %1").arg(day);
    // The bar paints its own text: "%" would be read as one of its placeholders.
    text += QStringLiteral("  \u00b7  ") + weekdayDateText(date);
    text.replace(QLatin1Char('%'), QStringLiteral("%%"));
    m_progress->setFormat(text);
}
