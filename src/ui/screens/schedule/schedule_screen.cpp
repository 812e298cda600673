// ScheduleScreen: building the screen, its history entry, its placement and the date steps.
#include "ui/screens/schedule/schedule_screen.h"

#include "app/navigation/app_globals.h"
#include "app/schedule/schedule_day.h"
#include "app/navigation/screen_history.h"
#include "app/navigation/screen_request.h"
#include "foundation/globals.h"
#include "ui/screens/schedule/schedule_scroll_label.h"
#include "ui/widgets/styled_labels.h"
#include "world/person_services.h"

#include <QtWidgets/QCommonStyle>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

#include <algorithm>

namespace {

constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 25;
constexpr int kButtonStep = 105;
constexpr int kPanelTop = 35;

// The buttons of the top row from right to left; the date label stands between NEXT DAY and PREV DAY.
struct StepButton
{
    const char* caption;
    void (ScheduleScreen::*slot)();
};
const StepButton kStepButtons[] = {
    {QT_TRANSLATE_NOOP("ScheduleScreen", "NEXT MONTH"), &ScheduleScreen::nextMonthSlot},
    {QT_TRANSLATE_NOOP("ScheduleScreen", "NEXT WEEK"), &ScheduleScreen::nextWeekSlot},
    {QT_TRANSLATE_NOOP("ScheduleScreen", "NEXT DAY"), &ScheduleScreen::nextDaySlot},
    {QT_TRANSLATE_NOOP("ScheduleScreen", "PREV DAY"), &ScheduleScreen::prevDaySlot},
    {QT_TRANSLATE_NOOP("ScheduleScreen", "PREV WEEK"), &ScheduleScreen::prevWeekSlot},
    {QT_TRANSLATE_NOOP("ScheduleScreen", "PREV MONTH"), &ScheduleScreen::prevMonthSlot},
};

}  // namespace

ScheduleScreen::ScheduleScreen(QWidget* parent) : ScreenBase(parent, ScreenId::Schedule)
{
    m_leagueIndex = subjectLeague();
    g_ScheduleDate = worldCurrentDate();
    buildWidgets();
}

ScheduleScreen::ScheduleScreen(const ScreenHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, ScreenId::Schedule)
{
    const ScheduleHistoryState state = scheduleHistoryState(entry);
    m_leagueIndex = state.leagueIndex >= 0 && state.leagueIndex <= 0xFFFF ? uint16_t(state.leagueIndex) : 0xFFFF;
    m_tournamentMode = state.tournamentMode;
    g_ScheduleDate = state.date;
    buildWidgets();
}

ScheduleScreen::~ScheduleScreen() = default;

void ScheduleScreen::saveHistoryState()
{
    pushScreenHistory(scheduleHistoryValues(m_leagueIndex, g_ScheduleDate, m_tournamentMode), ScreenId::Schedule);
}

void ScheduleScreen::buildWidgets()
{
    setObjectName(QStringLiteral("HomeScreen"));
    int i = 0;
    for (const StepButton& b : kStepButtons) {
        auto* button = new QPushButton(tr(b.caption), this);
        button->setObjectName(QStringLiteral("action_button"));
        connect(button, &QPushButton::clicked, this, b.slot);
        m_stepButtons[i++] = button;
    }
    m_dateLabel = new QLabel(this);
    m_dateLabel->setObjectName(QStringLiteral("title_label_no_bg_white"));
    m_dateLabel->setAlignment(Qt::AlignCenter);
    m_dateLabel->setText(scheduleDateText(g_ScheduleDate));

    m_background = new BackgroundLabel(this, QString());
    m_background->setObjectName(QStringLiteral("no_bg"));
    if (auto* title = m_background->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->hide();

    m_scrollArea = new QScrollArea(m_background);
    m_scrollArea->setObjectName(QStringLiteral("scheduleArea"));
    // A plain style under the skin's rules, the same on every platform.
    m_plainStyle = new QCommonStyle;
    m_plainStyle->setParent(this);
    m_scrollArea->setStyle(m_plainStyle);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    placeWidgets();
}

void ScheduleScreen::placeWidgets()
{
    if (QWidget* parent = parentWidget())
        setGeometry(g_ContentX, g_ContentY, parent->width(), parent->height() - g_UpperAreaHeight);
    const int w = width();
    const int h = height();

    // The top row from the right edge leftwards: three NEXT buttons, the date, three PREV buttons.
    int x = w - kButtonStep;
    for (int i = 0; i < kStepButtonCount; ++i) {
        if (i == 3) {
            m_dateLabel->setGeometry(x, 5, kButtonWidth, kButtonHeight);
            x -= kButtonStep;
        }
        m_stepButtons[i]->setGeometry(x, 6, kButtonWidth, kButtonHeight);
        x -= kButtonStep;
    }

    m_background->setGeometry(5, kPanelTop, std::max(0, w - 10), std::max(0, h - kPanelTop - 5));
    // The area keeps 5 pixels inside the panel's edges, so that the cells do not touch its border.
    m_scrollArea->setGeometry(5, 5, std::max(0, m_background->width() - 8), std::max(0, m_background->height() - 10));
    if (m_grid)
        m_grid->placeCells(gridWidth(), gridMinimumHeight());
}

int ScheduleScreen::gridWidth() const
{
    return std::max(0, m_background->width() - 25);
}

int ScheduleScreen::gridMinimumHeight() const
{
    return m_scrollArea->height();
}

void ScheduleScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    if (m_background)
        placeWidgets();
}

void ScheduleScreen::step(ScheduleStep by, bool forward)
{
    g_ScheduleDate = stepScheduleDate(g_ScheduleDate, by, forward);
    updateScreen();
}

void ScheduleScreen::nextDaySlot() { step(ScheduleStep::Day, true); }
void ScheduleScreen::prevDaySlot() { step(ScheduleStep::Day, false); }
void ScheduleScreen::nextWeekSlot() { step(ScheduleStep::Week, true); }
void ScheduleScreen::prevWeekSlot() { step(ScheduleStep::Week, false); }
void ScheduleScreen::nextMonthSlot() { step(ScheduleStep::Month, true); }
void ScheduleScreen::prevMonthSlot() { step(ScheduleStep::Month, false); }

// The framework's opener closes this screen when the requested page opens; its deletion stores the history entry
// once. Closing here would leave the framework without a screen on view while the page does not exist.
void ScheduleScreen::openLeagueInfoSlot() { openScreen(ScreenRequest::leagueInfo().withStrip()); }
void ScheduleScreen::openLeagueStandingsSlot() { openScreen(ScreenRequest::standings(-1).withStrip()); }
void ScheduleScreen::openLeagueDraftSlot() { openScreen(ScreenRequest::draft().withStrip()); }
void ScheduleScreen::openLeagueRosterSlot() { openScreen(ScreenRequest::leagueRoster(-5).withStrip()); }
