// LeagueEventsScreen: the coming dates of the league on view and of the tournaments that concern it.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

class BackgroundLabel;
class Table;
struct ScreenHistoryEntry;

class LeagueEventsScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit LeagueEventsScreen(QWidget* parent);
    LeagueEventsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~LeagueEventsScreen() override;

    void saveHistoryState() override;
    Table* table() const { return m_eventsTable; }

signals:

public slots:
    void updateScreen() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();

    uint16_t m_leagueId = 0;
    BackgroundLabel* m_eventsBox = nullptr;
    Table* m_eventsTable = nullptr;
};
