// SimMenu: building the panel from the world's contents and passing each entry's mode to the top bar.
#include "ui/navigation/menus/sim_menu.h"

#include "app/matchday/match_day_game.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/sim_menu_entries.h"
#include "database/database.h"
#include "engine/sim.h"
#include "sim/continue_driver.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include "ui/widgets/buttons.h"
#include "ui/navigation/upper_area.h"
#include "ui/widgets/request_entries.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QVariant>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

const char* const kModeProperty = "simMode";
// The rows lie 15 apart: an entry as high as its row, so that neighbours do not overlap.
constexpr int kRowHeight = 15;

// The widths of the today column, kept inside the panel on narrow windows.
int fitWidth(const QWidget* panel, int x, int width)
{
    return qMax(0, qMin(width, panel->width() - x - 5));
}

}  // namespace

SimMenu::SimMenu(QWidget* upperArea)
    : DropDownMenu(upperArea)
{
    createDialog();
}

void SimMenu::createDialog()
{
    addHeader(8, 135, tr("AUTO-PLAY UNTIL..."));
    m_nextGame = addEntry(5, 30, 135, kRowHeight, tr("Next Game"));
    m_date = addEntry(5, 45, 135, kRowHeight, tr("Specific Date"));
    m_week = addEntry(5, 60, 135, kRowHeight, tr("Next Week"));
    m_month = addEntry(5, 75, 135, kRowHeight, tr("Next Month"));
    m_year = addEntry(5, 90, 135, kRowHeight, tr("Next Year"));
    connect(m_nextGame, &QPushButton::clicked, this, &SimMenu::simToGameSlot);
    connect(m_date, &QPushButton::clicked, this, &SimMenu::simToDateSlot);
    bindDialogRequest(m_date, DialogRequest::simToDate());
    connect(m_week, &QPushButton::clicked, this, &SimMenu::simWeekSlot);
    connect(m_month, &QPushButton::clicked, this, &SimMenu::simMonthSlot);
    connect(m_year, &QPushButton::clicked, this, &SimMenu::simYearSlot);
    for (QPushButton* entry : {m_nextGame, m_week, m_month, m_year})
        bindSignalRequest(entry, QMetaMethod::fromSignal(&UpperArea::progressWorld));

    // As wide as its entries, so that it ends before the today column.
    addHeader(153, kSimMenuEventWidth, tr("AUTO-PLAY TO EVENT..."), "upperAreaText2");

    m_todayHeader = addHeader(638, 275, tr("TODAY'S GAME"), "upperAreaText3");
    m_todayIcon = findChildren<QLabel*>(QStringLiteral("upper_area_info_icon")).value(0);
    m_playButton = addEntry(638, 30, 135, kRowHeight, tr("Play Game"));
    connect(m_playButton, &QPushButton::clicked, this, &SimMenu::startGame);
    bindScreenRequest(m_playButton, ScreenRequest::gameLineup(true));

    for (int number = 1; number <= kEventEntries; ++number) {
        auto* entry = new UpperAreaButton(this);
        entry->setObjectName(QStringLiteral("upperAreaButton_%1").arg(number));
        entry->setFlat(true);
        entry->setCursor(Qt::PointingHandCursor);
        entry->hide();
    }
    updateDialog(true);
}

QPushButton* SimMenu::eventEntry(int number) const
{
    return findChild<QPushButton*>(QStringLiteral("upperAreaButton_%1").arg(number), Qt::FindDirectChildrenOnly);
}

void SimMenu::updateDialog()
{
    updateDialog(false);
}

void SimMenu::updateDialog(bool start)
{
    applyPanelStyle();
    const SimMenuContents contents = simMenuContents();
    // The columns' places follow the panel's width, which the window gives, not the day's events.
    const int step = simMenuColumnStep(width());

    if (contents.listsEvents) {
        for (int number = 1; number <= kEventEntries; ++number) {
            QPushButton* entry = eventEntry(number);
            entry->hide();
            entry->setProperty(kModeProperty, QVariant());
            disconnect(entry, &QPushButton::clicked, this, nullptr);
        }
        m_eventsShown = contents.events.size();
        const int entryWidth = step - 5;
        for (int i = 0; i < contents.events.size(); ++i) {
            const SimMenuEvent& event = contents.events.at(i);
            QPushButton* entry = eventEntry(i + 1);
            entry->setGeometry(simMenuPlaceX(event.place.x(), step), event.place.y(), entryWidth, kRowHeight);
            // A name longer than the entry (a narrow window) is elided there and shows whole in its tool tip.
            const bool longer = entry->fontMetrics().horizontalAdvance(event.text) > entryWidth - 4;
            entry->setText(longer ? entry->fontMetrics().elidedText(event.text, Qt::ElideRight, entryWidth - 4)
                                  : event.text);
            entry->setToolTip(longer ? event.text : QString());
            entry->show();
            // An event without a target of its own is listed but cannot be run to: it shows disabled.
            entry->setEnabled(event.hasMode && (start || !m_running));
            if (event.hasMode) {
                entry->setProperty(kModeProperty, event.mode);
                connect(entry, &QPushButton::clicked, this, &SimMenu::simToEventSlot);
                bindSignalRequest(entry, QMetaMethod::fromSignal(&UpperArea::progressWorld));
            }
        }
    }

    const int x = simMenuPlaceX(contents.todayX, step);
    if (m_todayIcon)
        m_todayIcon->setGeometry(x - 14, 12, 9, 9);
    m_todayHeader->setGeometry(x, 5, fitWidth(this, x, 275), 25);

    m_todaysGame = contents.today.game;
    m_todaysTournament = contents.today.tournament;
    if (!contents.playText.isEmpty()) {
        // On a narrow window the column is cut short: the text is elided there and whole in the tool tip.
        const int width = fitWidth(this, x, 240);
        m_playButton->setGeometry(x, 30, width, kRowHeight);
        m_playButton->setText(m_playButton->fontMetrics().elidedText(contents.playText, Qt::ElideRight, width - 4));
        m_playButton->setToolTip(contents.playText);
        m_playButton->show();
    } else {
        m_playButton->hide();
    }

    QPushButton* const fixed[] = {m_nextGame, m_date, m_week, m_month, m_year};
    for (int i = 0; i < contents.targets.size(); ++i) {
        const SimTargetEntry& target = contents.targets.at(i);
        fixed[i]->setGeometry(5, target.y, 135, kRowHeight);
        fixed[i]->setVisible(target.visible);
        if (fixed[i] == m_nextGame)
            m_nextGameUsable = target.enabled;
        fixed[i]->setEnabled(target.enabled && (start || !m_running));
    }
}

void SimMenu::simDay()
{
    emit progressWorld(PROGRESS_CONTINUE);
}

void SimMenu::simToDateSlot()
{
    requestDialog(DialogRequest::simToDate());
}

void SimMenu::simToGameSlot()
{
    emit progressWorld(PROGRESS_TO_GAME);
}

void SimMenu::simWeekSlot()
{
    emit progressWorld(PROGRESS_WEEK);
}

void SimMenu::simMonthSlot()
{
    emit progressWorld(PROGRESS_MONTH);
}

void SimMenu::simYearSlot()
{
    emit progressWorld(PROGRESS_YEAR);
}

void SimMenu::simToEventSlot()
{
    const QVariant mode = sender() ? sender()->property(kModeProperty) : QVariant();
    if (mode.isValid())
        emit progressWorld(mode.toInt());
}

void SimMenu::startGame()
{
    if (prepareTodaysOwnGame())
        openScreen(ScreenRequest::gameLineup(true));
}

void SimMenu::setEntriesEnabled(bool enabled)
{
    m_running = !enabled;
    for (QPushButton* entry : {m_date, m_week, m_month, m_year, m_playButton})
        setEntryEnabled(entry, enabled);
    // The entries that cannot act now stay disabled when a run ends.
    setEntryEnabled(m_nextGame, enabled && m_nextGameUsable);
    for (int number = 1; number <= qMin(m_eventsShown, int(kEventEntries)); ++number) {
        QPushButton* entry = eventEntry(number);
        entry->setEnabled(enabled && entry->property(kModeProperty).isValid());
    }
}

void SimMenu::disableSimMenu()
{
    setEntriesEnabled(false);
}

void SimMenu::enableSimMenu()
{
    setEntriesEnabled(true);
}
