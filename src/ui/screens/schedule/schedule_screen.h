// ScheduleScreen: the league calendar, one date's games of the selected league (or of the selected national-team
// tournament) as game cells in a grid, with the date stepped by a day, a week or a month.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <cstdint>

class BackgroundLabel;
class QLabel;
class QPushButton;
class QScrollArea;
class QStyle;
class ScrollLabel;
struct ScreenHistoryEntry;
enum class ScheduleStep;

class ScheduleScreen : public ScreenBase
{
    Q_OBJECT

public:
    // Fresh: the selected league, the world's current date; league mode until the opener sets the mode.
    explicit ScheduleScreen(QWidget* parent);
    // From a history entry: its date and its mode; the league and tournament are the selected ones.
    ScheduleScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~ScheduleScreen() override;

    void saveHistoryState() override;

    void setTournamentMode(bool on) { m_tournamentMode = on; }
    bool tournamentMode() const { return m_tournamentMode; }
    int gameCount() const { return m_gameCount; }
    QLabel* dateLabel() const { return m_dateLabel; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    // The content of the last refresh, null before the first.
    ScrollLabel* grid() const { return m_grid; }

signals:
    void openHelpPage(int id);

public slots:
    void nextDaySlot();
    void prevDaySlot();
    void nextWeekSlot();
    void prevWeekSlot();
    void nextMonthSlot();
    void prevMonthSlot();
    void updateScreen() override;
    // The league family's pages, asked of the navigator with their family's strip; no control of the screen asks
    // for them. The framework closes the screen when the page opens, and the screen's state then enters the
    // history.
    void openLeagueInfoSlot();
    void openLeagueStandingsSlot();
    void openLeagueDraftSlot();
    void openLeagueRosterSlot();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();
    // The background panel and the scroll area in the screen's size, the cells in rows that fit.
    void placeWidgets();
    void step(ScheduleStep step, bool forward);
    int gridWidth() const;
    int gridMinimumHeight() const;

    static constexpr int kStepButtonCount = 6;
    QPushButton* m_stepButtons[kStepButtonCount] = {};
    bool m_tournamentMode = false;
    uint16_t m_leagueIndex = 0xFFFF;  // kept for the history entry
    QScrollArea* m_scrollArea = nullptr;
    QLabel* m_dateLabel = nullptr;
    uint16_t m_gameCount = 0;
    BackgroundLabel* m_background = nullptr;
    QStyle* m_plainStyle = nullptr;  // owned by the screen
    ScrollLabel* m_grid = nullptr;   // owned by the scroll area
};
