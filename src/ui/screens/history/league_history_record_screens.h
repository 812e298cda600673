// The league history pages of records and lists: record boards with their top-100 lists, the season draft, the
// player and staff indexes, the milestone watch, single-game records, All-Star games and the managers' rankings.
// Each is a thin view over app/history/league_history_records.h.
#pragma once

#include "ui/screens/history/league_history_page.h"

#include <QtCore/QVector>

class CPlayer;
class ComboBox;
class Draft;
class PagerLabel;
class PersonnelTable;
class TeamHistoryLeadersBox;

constexpr int kMilestoneWatchScreenId = 61;
constexpr int kLeagueHistoryAllstarScreenId = 74;
constexpr int kLeagueHistoryLeaderboardsScreenId = 75;
constexpr int kLeagueHistoryGameRecordsScreenId = 76;
constexpr int kLeagueHistoryGameRecordsRookieScreenId = 77;
constexpr int kLeagueHistoryLeaderboardsCareerScreenId = 78;
constexpr int kLeagueHistoryLeaderboardsSeasonScreenId = 79;
constexpr int kLeagueHistoryPlayerindexScreenId = 80;
constexpr int kLeagueHistoryStaffindexScreenId = 81;
constexpr int kLeagueHistorySeasonDraftScreenId = 84;
constexpr int kGmLeaderboardsScreenId = 89;

// The pages of this file: a person's link goes on to the program's link dispatcher, the rest to the family's.
class LeagueRecordPage : public LeagueHistoryPage
{
    Q_OBJECT

public:
    LeagueRecordPage(QWidget* parent, int screenId);

signals:
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);

public slots:
    void openLinkSlot(const QString& text) override;

protected:
    // A player's name cell and flag cell.
    void setPlayerCell(TableItem* item, int column, const CPlayer* player);
    void setFlagCell(TableItem* item, int column, uint16_t nation);
    // The progress dialog of a long collection: opened by its first report, closed by `closeProgress`.
    void progress(int step, int steps);
    void closeProgress();

private:
    bool m_progressOpen = false;
};

// Record boards (75): the season record and the career record of every statistic, skaters or goalies.
class LeagueHistoryLeaderboardsScreen : public LeagueRecordPage
{
    Q_OBJECT

public:
    explicit LeagueHistoryLeaderboardsScreen(QWidget* parent);
    LeagueHistoryLeaderboardsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~LeagueHistoryLeaderboardsScreen() override;
    void saveHistoryState() override;
    int kind() const { return m_kind; }

public slots:
    void updateScreen() override;
    void TableContentSlot(int index);
    void openBoardLinkSlot(const QString& text);

private:
    void build();
    int m_kind = 0;
    int m_stat = -1;
    ComboBox* m_kindBox = nullptr;
};

// The top 100 of one statistic: careers (78) or single seasons (79).
class LeagueHistoryLeaderListScreen : public LeagueRecordPage
{
    Q_OBJECT

public:
    LeagueHistoryLeaderListScreen(QWidget* parent, int stat, int screenId);
    LeagueHistoryLeaderListScreen(const ScreenHistoryEntry& entry, QWidget* parent, int screenId);
    ~LeagueHistoryLeaderListScreen() override;
    void saveHistoryState() override;
    int stat() const { return m_stat; }

public slots:
    void updateScreen() override;

private:
    bool seasons() const { return screenId() == kLeagueHistoryLeaderboardsSeasonScreenId; }
    void build();
    int m_stat = -1;
    QString m_caption;
};

class LeagueHistoryLeaderboardsCareerScreen
    : public FixedIdPage<LeagueHistoryLeaderListScreen, kLeagueHistoryLeaderboardsCareerScreenId>
{
    Q_OBJECT

public:
    using FixedIdPage::FixedIdPage;
};

class LeagueHistoryLeaderboardsSeasonScreen
    : public FixedIdPage<LeagueHistoryLeaderListScreen, kLeagueHistoryLeaderboardsSeasonScreenId>
{
    Q_OBJECT

public:
    using FixedIdPage::FixedIdPage;
};

// The season draft (84): every pick of a season's draft with his later figures, skaters' or goalies'.
class LeagueHistorySeasonDraftScreen : public LeagueRecordPage
{
    Q_OBJECT

public:
    LeagueHistorySeasonDraftScreen(QWidget* parent, int year, int draftId);
    LeagueHistorySeasonDraftScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~LeagueHistorySeasonDraftScreen() override;
    void saveHistoryState() override;
    int tableSet() const { return m_tableSet; }

public slots:
    void updateScreen() override;
    void TableSetSlot(int number);
    void openLinkSlot(const QString& text) override;

private:
    void build();
    int m_tableSet = 0;
    Draft* m_draft = nullptr;
    bool m_keepDraft = false;
    ComboBox* m_setBox = nullptr;
};

// The player index (80): every player with games in the league (or tournament), 100 to a page.
class LeagueHistoryPlayerindexScreen : public LeagueRecordPage
{
    Q_OBJECT

public:
    explicit LeagueHistoryPlayerindexScreen(QWidget* parent);
    LeagueHistoryPlayerindexScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~LeagueHistoryPlayerindexScreen() override;
    void saveHistoryState() override;
    int page() const { return m_page; }
    int content() const { return m_content; }
    int gameKind() const { return m_gameKind; }

public slots:
    void updateScreen() override;
    void TableContentSlot(int index);
    void TableSplitSlot(int index);
    void nextTab();
    void prevTab();
    void changeTab(int value);

private:
    void build();
    int m_content = 0;
    int m_gameKind = 1;
    int m_page = 0;
    int m_rows = 0;
    ComboBox* m_contentBox = nullptr;
    ComboBox* m_splitBox = nullptr;
    PagerLabel* m_pager = nullptr;
};

// The staff index (81) and the managers' rankings of the world (89), both on the staff table.
class LeagueStaffRankingScreen : public LeagueRecordPage
{
    Q_OBJECT

public:
    LeagueStaffRankingScreen(QWidget* parent, int screenId);
    LeagueStaffRankingScreen(const ScreenHistoryEntry& entry, QWidget* parent, int screenId);
    ~LeagueStaffRankingScreen() override;
    void saveHistoryState() override;
    int kind() const { return m_staffKind; }

public slots:
    void updateScreen() override;

private:
    bool world() const { return screenId() == kGmLeaderboardsScreenId; }
};

class LeagueHistoryStaffindexScreen
    : public FixedIdPage<LeagueStaffRankingScreen, kLeagueHistoryStaffindexScreenId>
{
    Q_OBJECT

public:
    using FixedIdPage::FixedIdPage;
};

class GmLeaderboardsScreen
    : public FixedIdPage<LeagueStaffRankingScreen, kGmLeaderboardsScreenId>
{
    Q_OBJECT

public:
    using FixedIdPage::FixedIdPage;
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

// Single-game records (76) and those of the rookies (77): 25 record boxes.
class LeagueHistoryGameRecordsScreen : public LeagueRecordPage
{
    Q_OBJECT

public:
    explicit LeagueHistoryGameRecordsScreen(QWidget* parent, int screenId = kLeagueHistoryGameRecordsScreenId);
    LeagueHistoryGameRecordsScreen(const ScreenHistoryEntry& entry, QWidget* parent,
                                   int screenId = kLeagueHistoryGameRecordsScreenId);
    ~LeagueHistoryGameRecordsScreen() override;
    void saveHistoryState() override;
    QVector<TeamHistoryLeadersBox*> boxes() const { return m_recordBoxes; }

public slots:
    void updateScreen() override;

private:
    bool rookie() const { return screenId() == kLeagueHistoryGameRecordsRookieScreenId; }
    void build();
};

class LeagueHistoryGameRecordsRookieScreen
    : public FixedIdPage<LeagueHistoryGameRecordsScreen, kLeagueHistoryGameRecordsRookieScreenId>
{
    Q_OBJECT

public:
    using FixedIdPage::FixedIdPage;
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
