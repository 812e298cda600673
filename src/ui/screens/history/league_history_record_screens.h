// The league history pages of records and lists: record boards with their top-100 lists, the season draft, the
// player and staff indexes, the milestone watch, single-game records, All-Star games and the managers' rankings.
// Each is a thin view over app/history/league_history_records.h; the kinds a club's history has too are in
// history_page_kinds.h.
#pragma once

#include "foundation/screen_id.h"
#include "ui/screens/history/history_page_kinds.h"
#include "ui/screens/history/league_history_page.h"

#include <QtCore/QVector>

class TeamHistoryLeadersBox;

// The pages of this file: a league's pages whose person links go on to the program's link dispatcher.
class LeagueRecordPage : public HistoryPage
{
    Q_OBJECT

public:
    LeagueRecordPage(QWidget* parent, ScreenId screenId);
};

// The milestone watch (61): skaters or goalies close to a career mark in the league.
class MilestoneWatchScreen : public LeagueRecordPage
{
    Q_OBJECT

public:
    MilestoneWatchScreen(QWidget* parent, int goalies);
    MilestoneWatchScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~MilestoneWatchScreen() override;
    void saveHistoryState() override;
    int goalies() const { return m_goalies; }

public slots:
    void updateScreen() override;
    void setGoalies();
    void setSkater();

protected:
    // A club of the watch opens its roster.
    void openTeam(CTeam* team) override;

private:
    void build();
    int m_goalies = 0;
};

// All-Star games (74): the league's games and its All-Star career leaders.
class LeagueHistoryAllstarScreen : public LeagueRecordPage
{
    Q_OBJECT

public:
    explicit LeagueHistoryAllstarScreen(QWidget* parent);
    LeagueHistoryAllstarScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~LeagueHistoryAllstarScreen() override;
    void saveHistoryState() override;

signals:

public slots:
    void updateScreen() override;
    void openLinkSlot(const QString& text) override;

protected:
    void layoutTop() override;

private:
    void build();
    QVector<TeamHistoryLeadersBox*> m_leaders;
};
