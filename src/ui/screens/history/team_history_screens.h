// The pages of a club's history: seasons, one season, leaderboards and their top-100 lists, the player and staff
// indexes, draft picks by year, game records, alumni and jersey numbers. Each is a thin view over app/history.
#pragma once

#include "ui/screens/history/team_history_page.h"

#include <QtCore/QVector>

class Draft;
class PersonnelTable;
class QLabel;

constexpr int kTeamHistoryCareerScreenId = 66;
constexpr int kTeamHistorySeasonScreenId = 67;
constexpr int kTeamHistoryLeaderboardsScreenId = 68;
constexpr int kTeamHistoryLeaderboardsCareerScreenId = 69;
constexpr int kTeamHistoryLeaderboardsSeasonScreenId = 70;
constexpr int kTeamHistoryPlayerindexScreenId = 71;
constexpr int kTeamHistoryStaffindexScreenId = 72;
constexpr int kTeamHistorySeasonDraftScreenId = 87;
constexpr int kTeamHistoryGameRecordsScreenId = 88;
constexpr int kTeamHistoryAlumniScreenId = 95;
constexpr int kTeamHistoryJerseyNumbersScreenId = 98;

// A titled box of three linked names and values (a leader box) or of one value.
class TeamHistoryLeadersBox;

// Seasons overview (66): every season's record, finish, attendance and titles; championships; all-time leaders.
class TeamHistoryCareerScreen : public TeamHistoryPage
{
    Q_OBJECT

public:
    explicit TeamHistoryCareerScreen(QWidget* parent);
    TeamHistoryCareerScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamHistoryCareerScreen() override;
    void saveHistoryState() override;

public slots:
    void updateScreen() override;
    void placeTotals();


private:
    void build();
    BackgroundLabel* m_championships = nullptr;
    QLabel* m_championCount = nullptr;
    QVector<TeamHistoryLeadersBox*> m_leaders;
    QVector<QLabel*> m_totals;
};

// One season (67): its summary, leaders and the statistics table with its totals.
class TeamHistorySeasonScreen : public TeamHistoryPage
{
    Q_OBJECT

public:
    TeamHistorySeasonScreen(QWidget* parent, int year);
    TeamHistorySeasonScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamHistorySeasonScreen() override;
    void saveHistoryState() override;

    int content() const { return m_content; }
    int split() const { return m_split; }

public slots:
    void updateScreen() override;
    void TableContentSlot(int index);
    void TableSplitSlot(int index);

protected:
    void layoutTop() override;

private:
    void build();
    int m_content = 0;
    int m_split = 1;
    BackgroundLabel* m_summary = nullptr;
    QLabel* m_recordValue = nullptr;
    QLabel* m_playoffsValue = nullptr;
    QLabel* m_championValue = nullptr;
    QVector<TeamHistoryLeadersBox*> m_leaders;
    ComboBox* m_splitBox = nullptr;
    ComboBox* m_contentBox = nullptr;
    QVector<QLabel*> m_totals;
};

// Leaderboards hub (68): season record and career leader of every statistic, skaters or goalies.
class TeamHistoryLeaderboardsScreen : public TeamHistoryPage
{
    Q_OBJECT

public:
    explicit TeamHistoryLeaderboardsScreen(QWidget* parent);
    TeamHistoryLeaderboardsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamHistoryLeaderboardsScreen() override;
    void saveHistoryState() override;
    int view() const { return m_view; }

public slots:
    void updateScreen() override;
    void TableContentSlot(int index);
    void openBoardLinkSlot(const QString& text);

private:
    void build();
    int m_view = 0;
    ComboBox* m_viewBox = nullptr;
};

// Career leaders (69) and single-season leaders (70) of one statistic: the hundred best.
class TeamHistoryLeaderListScreen : public TeamHistoryPage
{
    Q_OBJECT

public:
    TeamHistoryLeaderListScreen(QWidget* parent, int stat, int screenId);
    TeamHistoryLeaderListScreen(const ScreenHistoryEntry& entry, QWidget* parent, int screenId);
    ~TeamHistoryLeaderListScreen() override;
    void saveHistoryState() override;
    int stat() const { return m_stat; }
    bool seasons() const { return screenId() == kTeamHistoryLeaderboardsSeasonScreenId; }

public slots:
    void updateScreen() override;

private:
    void build();
    int m_stat = -1;
    QString m_title;
};

class TeamHistoryLeaderboardsCareerScreen
    : public FixedIdPage<TeamHistoryLeaderListScreen, kTeamHistoryLeaderboardsCareerScreenId>
{
    Q_OBJECT

public:
    using FixedIdPage::FixedIdPage;
};

class TeamHistoryLeaderboardsSeasonScreen
    : public FixedIdPage<TeamHistoryLeaderListScreen, kTeamHistoryLeaderboardsSeasonScreenId>
{
    Q_OBJECT

public:
    using FixedIdPage::FixedIdPage;
};

// Player index (71): every player who played for the club with his totals for it.
class TeamHistoryPlayerindexScreen : public TeamHistoryPage
{
    Q_OBJECT

public:
    explicit TeamHistoryPlayerindexScreen(QWidget* parent);
    TeamHistoryPlayerindexScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamHistoryPlayerindexScreen() override;
    void saveHistoryState() override;

public slots:
    void updateScreen() override;
    void TableFilterSlot(int index);

private:
    void build();
    int m_content = 0;
    int m_split = 1;
    int m_letter = 0;  // 0 every player, 1 to 26 "A" to "Z"
    ComboBox* m_splitBox = nullptr;
    ComboBox* m_contentBox = nullptr;
    ComboBox* m_letterBox = nullptr;
};

// Staff index (72): every general manager or coach of the club with his record there.
class TeamHistoryStaffindexScreen : public TeamHistoryPage
{
    Q_OBJECT

public:
    explicit TeamHistoryStaffindexScreen(QWidget* parent);
    TeamHistoryStaffindexScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamHistoryStaffindexScreen() override;
    void saveHistoryState() override;

public slots:
    void updateScreen() override;
};

// Draft picks by year (87).
class TeamHistorySeasonDraftScreen : public TeamHistoryPage
{
    Q_OBJECT

public:
    TeamHistorySeasonDraftScreen(QWidget* parent, int year);
    TeamHistorySeasonDraftScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamHistorySeasonDraftScreen() override;
    void saveHistoryState() override;

public slots:
    void updateScreen() override;
    void TableSetSlot(int index);

private:
    void build();
    int m_set = 0;
    ComboBox* m_setBox = nullptr;
};

// Game records (88): the club's single-game records of the regular season, rookies or the playoffs.
class TeamHistoryGameRecordsScreen : public TeamHistoryPage
{
    Q_OBJECT

public:
    explicit TeamHistoryGameRecordsScreen(QWidget* parent);
    TeamHistoryGameRecordsScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamHistoryGameRecordsScreen() override;
    void saveHistoryState() override;

    bool rookie() const { return m_rookie; }
    bool playoffs() const { return m_playoffs; }
    void setVariant(bool rookie, bool playoffs);
    // The strip's tab of the variant: 0 regular season, 1 rookies, 2 playoffs, 3 playoff rookies.
    int variantTab() const { return (m_playoffs ? 2 : 0) + (m_rookie ? 1 : 0); }

public slots:
    void updateScreen() override;

private:
    void build();
    bool m_rookie = false;
    bool m_playoffs = false;
};

// Alumni (95): active alumni, or the players drafted from the club.
class TeamHistoryAlumniScreen : public TeamHistoryPage
{
    Q_OBJECT

public:
    explicit TeamHistoryAlumniScreen(QWidget* parent);
    TeamHistoryAlumniScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamHistoryAlumniScreen() override;
    void saveHistoryState() override;

public slots:
    void updateScreen() override;
    void TableContentSlot(int index);
    void TableDraftSlot(int index);

private:
    void build();
    int m_content = 0;
    Draft* m_draft = nullptr;
    ComboBox* m_contentBox = nullptr;
    ComboBox* m_draftBox = nullptr;
};

// Jersey numbers (98): who wore each number for the club.
class TeamHistoryJerseyNumbersScreen : public TeamHistoryPage
{
    Q_OBJECT

public:
    explicit TeamHistoryJerseyNumbersScreen(QWidget* parent);
    TeamHistoryJerseyNumbersScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TeamHistoryJerseyNumbersScreen() override;
    void saveHistoryState() override;

public slots:
    void updateScreen() override;

private:
    void build();
};

// A titled box of rows: a leader box (three linked names with values), a record box or the championship count.
class TeamHistoryLeadersBox : public QWidget
{
    Q_OBJECT

public:
    TeamHistoryLeadersBox(QWidget* parent, int rows);
    void setTitle(const QString& title);
    void setRow(int row, const QString& name, const QString& value);
    void setNote(const QString& text);

signals:
    void openLabelLink(QString link);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    BackgroundLabel* m_box = nullptr;
    QVector<QLabel*> m_names;
    QVector<QLabel*> m_values;
    QLabel* m_note = nullptr;
};
