// The pages of a league's or national-team tournament's history: the seasons overview and one season.
#pragma once

#include "foundation/screen_id.h"
#include "ui/screens/history/league_history_page.h"
#include "ui/widgets/bracket_board.h"

#include <QtCore/QHash>
#include <QtCore/QVector>

class BackgroundLabelTransparent;
class PlayoffStandartLabel;
class QScrollArea;
class TeamHistoryLeadersBox;
struct LeagueHistoryPlayoffs;
struct StandingsBlock;

// Seasons overview (73): every season with its champion (or medallists), per-game averages and attendance;
// the three most frequent champions and the all-time leaders.
class LeagueHistoryCareerScreen : public LeagueHistoryPage
{
    Q_OBJECT

public:
    explicit LeagueHistoryCareerScreen(QWidget* parent);
    LeagueHistoryCareerScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~LeagueHistoryCareerScreen() override;
    void saveHistoryState() override;

public slots:
    void updateScreen() override;

private:
    void build();
    void fillChampions(const struct LeagueHistoryCareer& career);
    BackgroundLabel* m_champions = nullptr;
    QVector<TeamHistoryLeadersBox*> m_leaders;
};

// One season (83): its champion, leaders and every club's season statistics with a totals row.
class LeagueHistorySeasonScreen : public LeagueHistoryPage
{
    Q_OBJECT

public:
    LeagueHistorySeasonScreen(QWidget* parent, int year);
    LeagueHistorySeasonScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    void saveHistoryState() override;

    ComboBox* yearBox() const { return m_yearBox; }

public slots:
    void updateScreen() override;
    void OpenTeamSlot(QTreeWidgetItem* item, int column);

protected:
    void openTeam(CTeam* team) override;

private:
    void build();
    void placeTotals();
    BackgroundLabel* m_champion = nullptr;
    QLabel* m_championName = nullptr;
    QLabel* m_championIcon = nullptr;
    QVector<TeamHistoryLeadersBox*> m_leaders;
    QVector<QLabel*> m_totals;
};

// Final standings of a season (85) by division, conference or league, with the names and marks of that season.
class LeagueHistorySeasonStandingsScreen : public LeagueHistoryPage
{
    Q_OBJECT

public:
    LeagueHistorySeasonStandingsScreen(QWidget* parent, int year);
    LeagueHistorySeasonStandingsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    void saveHistoryState() override;

    int grouping() const { return m_grouping; }
    ComboBox* groupingBox() const { return m_groupingBox; }

public slots:
    void updateScreen() override;
    void TableContentSlot(int index);
    void OpenTeamSlot(QTreeWidgetItem* item, int column);

protected:
    void openTeam(CTeam* team) override;

private:
    void build();
    int m_grouping = 0;
    ComboBox* m_groupingBox = nullptr;
    QLabel* m_legend = nullptr;
};

// A season's post-season (86): the playoffs, pre-playoffs, interleague round or relegation round of the league, or
// the national-team edition: a knockout drawn as its bracket (two conferences meeting in the final, or one bracket
// of one to four rounds) with the trophy; group stages and table formats as their tables of that season with the
// knockout that followed drawn below them; a knockout without a drawn round listed round by round; an edition that
// has not begun says when it starts.
class LeagueHistorySeasonPlayoffsScreen : public LeagueHistoryPage
{
    Q_OBJECT

public:
    LeagueHistorySeasonPlayoffsScreen(QWidget* parent, int year, int kind);
    LeagueHistorySeasonPlayoffsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    void saveHistoryState() override;

    int kind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }
    CTournament* competition() const { return m_competition; }
    BackgroundLabel* messageBox() const { return m_message; }
    QScrollArea* bracketArea() const { return m_bracketArea; }
    QLabel* bracketCanvas() const { return m_bracketCanvas; }

public slots:
    void updateScreen() override;

protected:
    void openTeam(CTeam* team) override;
    void layoutTop() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void buildBrackets();
    void fillRounds(const LeagueHistoryPlayoffs& playoffs, bool tournamentView);
    void fillGroups(const QVector<StandingsBlock>& groups, const QString& target);
    bool showBrackets(const LeagueHistoryPlayoffs& playoffs, bool tournamentView);
    bool showGroupPage(const LeagueHistoryPlayoffs& playoffs, bool tournamentView);
    // The table's panel on the scrolled canvas (group pages) or on the page itself (everything else).
    void putPanelOnCanvas(bool onCanvas);
    int rowsHeight() const;
    int pageWidth(int contentHeight) const;
    QScrollArea* m_bracketArea = nullptr;
    QLabel* m_bracketCanvas = nullptr;
    BracketBoard m_brackets;
    QSize m_filledSize;
    QRect m_canvasPanel;  // the tables' panel on the canvas of a group page
    int m_kind = 0;
    CTournament* m_competition = nullptr;
    BackgroundLabel* m_message = nullptr;
    QLabel* m_messageText = nullptr;
};
