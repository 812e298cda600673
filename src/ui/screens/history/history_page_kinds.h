// The history page kinds a league (or tournament) and a club both have: record boards, top-100 lists, the season
// draft, the player and staff indexes and the single-game records. Each kind is one class; its scope gives what
// differs (whose records, the header's words, where the links go), and each screen is the kind under its scope and
// screen id. A kind is built fresh (no history entry) or from the entry of a return through the history, which
// brings back what the page showed.
#pragma once

#include "foundation/screen_id.h"
#include "ui/screens/history/history_page.h"

#include <QtCore/QVector>

class ComboBox;
class Draft;
class PagerLabel;

// Record boards (league 75, club 68): the season record and the career record of every statistic, skaters or
// goalies; each board's two links open its top-100 lists.
class HistoryBoardsPage : public HistoryPage
{
    Q_OBJECT

public:
    HistoryBoardsPage(QWidget* parent, const ScreenHistoryEntry* entry, HistoryScope scope, ScreenId screenId);
    void saveHistoryState() override;
    // 0 skaters, 1 goalies (the league's name for it, and the club's).
    int kind() const { return m_kind; }
    int view() const { return m_kind; }

public slots:
    void updateScreen() override;
    void TableContentSlot(int index);
    void openBoardLinkSlot(const QString& text);

private:
    void build();
    template <class Row>
    void showBoards(const QVector<Row>& boards);
    int m_kind = 0;
    ComboBox* m_kindBox = nullptr;
};

// The top 100 of one statistic: careers (league 78, club 69) or single seasons (league 79, club 70).
class HistoryTopListPage : public HistoryPage
{
    Q_OBJECT

public:
    HistoryTopListPage(QWidget* parent, const ScreenHistoryEntry* entry, HistoryScope scope, ScreenId screenId,
                       int stat = -1);
    void saveHistoryState() override;
    int stat() const { return m_stat; }
    bool seasons() const;

public slots:
    void updateScreen() override;

private:
    void build();
    template <class Row>
    void showRows(const QVector<Row>& rows);
    int m_stat = -1;
    QString m_caption;
};

// The season draft (league 84, club 87): every pick of a season's draft with his later figures, skaters' or
// goalies'; the league's from its draft, the club's own picks.
class HistoryDraftPage : public HistoryPage
{
    Q_OBJECT

public:
    // A fresh page opens on `year` (the league's on its last recorded season when negative, the club's on the
    // running one) and the league's on the draft at `draftId` of the draft list.
    HistoryDraftPage(QWidget* parent, const ScreenHistoryEntry* entry, HistoryScope scope, ScreenId screenId,
                     int year = -1, int draftId = -1);
    void saveHistoryState() override;
    int tableSet() const { return m_tableSet; }
    // Asked for again while on view: the page turns to the request's season and, on a league's page, to its draft
    // (the league's own for -1), as a fresh page would open; a request without a season keeps the one on view.
    // The refill that follows shows it.
    void turnTo(int year, int draftId);

public slots:
    void updateScreen() override;
    void TableSetSlot(int number);
    void openLinkSlot(const QString& text) override;

private:
    void build();
    void offerLeagueSeasons();
    void showLeaguePicks();
    void showClubPicks();
    // The picks' header, every title to the left, the columns after `widths` hidden.
    void setPickColumns(const QList<int>& widths, const QStringList& labels);
    // A pick's row: round and overall (centred), position, then his figures from the sixth column on.
    TableItem* addPick(int round, int overall, const QString& position, const QVector<QString>& figures);
    int m_tableSet = 0;
    Draft* m_draft = nullptr;
    bool m_keepDraft = false;
    ComboBox* m_setBox = nullptr;
};

// The player index (league 80, club 71): every player with games in the league (or tournament) or for the club,
// with his totals there; the league's a hundred to a page, the club's by the initial of the last name.
class HistoryPlayerIndexPage : public HistoryPage
{
    Q_OBJECT

public:
    HistoryPlayerIndexPage(QWidget* parent, const ScreenHistoryEntry* entry, HistoryScope scope, ScreenId screenId);
    void saveHistoryState() override;
    int page() const { return m_page; }
    int content() const { return m_content; }
    int gameKind() const { return m_gameKind; }

public slots:
    void updateScreen() override;
    // A choice of any of the selectors: the page shows what they name.
    void TableFilterSlot(int index);
    void nextTab();
    void prevTab();
    void changeTab(int value);

private:
    void build();
    void showLeagueIndex();
    void showClubIndex();
    int m_content = 0;
    int m_gameKind = 1;  // 1 regular season, 5 playoffs
    int m_page = 0;
    int m_rows = 0;
    int m_letter = 0;  // 0 every player, 1 to 26 "A" to "Z"
    ComboBox* m_contentBox = nullptr;
    ComboBox* m_splitBox = nullptr;
    ComboBox* m_letterBox = nullptr;
    PagerLabel* m_pager = nullptr;
};

// The staff index (league 81, club 72) and the managers' rankings of the world (89, under the league's top bar),
// every general manager or coach with his record, on the staff table.
class HistoryStaffIndexPage : public HistoryPage
{
    Q_OBJECT

public:
    HistoryStaffIndexPage(QWidget* parent, const ScreenHistoryEntry* entry, HistoryScope scope, ScreenId screenId);
    void saveHistoryState() override;
    int kind() const { return m_staffKind; }

public slots:
    void updateScreen() override;

private:
    bool world() const { return screenId() == ScreenId::GmLeaderboards; }
};

// Single-game records: 25 record boxes of the league or tournament (76) and of its rookies (77), or of the club
// (88) in its four variants (regular season or playoffs, everyone or rookies).
class HistoryGameRecordsPage : public HistoryPage
{
    Q_OBJECT

public:
    HistoryGameRecordsPage(QWidget* parent, const ScreenHistoryEntry* entry, HistoryScope scope, ScreenId screenId);
    void saveHistoryState() override;
    QVector<TeamHistoryLeadersBox*> boxes() const { return m_recordBoxes; }

    bool rookie() const { return m_rookie; }
    bool playoffs() const { return m_playoffs; }
    void setVariant(bool rookie, bool playoffs);
    // The strip's tab of the club's variant: 0 regular season, 1 rookies, 2 playoffs, 3 playoff rookies.
    int variantTab() const { return (m_playoffs ? 2 : 0) + (m_rookie ? 1 : 0); }

public slots:
    void updateScreen() override;

private:
    void build();
    bool m_rookie = false;
    bool m_playoffs = false;
};

// ---- The screens: each kind under its scope and screen id

class LeagueHistoryLeaderboardsScreen
    : public ScopedHistoryPage<HistoryBoardsPage, HistoryScope::League, ScreenId::LeagueHistoryLeaderboards>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};

class TeamHistoryLeaderboardsScreen
    : public ScopedHistoryPage<HistoryBoardsPage, HistoryScope::Club, ScreenId::TeamHistoryLeaderboards>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};

class LeagueHistoryLeaderboardsCareerScreen
    : public ScopedHistoryPage<HistoryTopListPage, HistoryScope::League, ScreenId::LeagueHistoryLeaderboardsCareer>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};

class LeagueHistoryLeaderboardsSeasonScreen
    : public ScopedHistoryPage<HistoryTopListPage, HistoryScope::League, ScreenId::LeagueHistoryLeaderboardsSeason>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};

class TeamHistoryLeaderboardsCareerScreen
    : public ScopedHistoryPage<HistoryTopListPage, HistoryScope::Club, ScreenId::TeamHistoryLeaderboardsCareer>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};

class TeamHistoryLeaderboardsSeasonScreen
    : public ScopedHistoryPage<HistoryTopListPage, HistoryScope::Club, ScreenId::TeamHistoryLeaderboardsSeason>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};

class LeagueHistorySeasonDraftScreen
    : public ScopedHistoryPage<HistoryDraftPage, HistoryScope::League, ScreenId::LeagueHistorySeasonDraft>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};

class TeamHistorySeasonDraftScreen
    : public ScopedHistoryPage<HistoryDraftPage, HistoryScope::Club, ScreenId::TeamHistorySeasonDraft>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};

class LeagueHistoryPlayerindexScreen
    : public ScopedHistoryPage<HistoryPlayerIndexPage, HistoryScope::League, ScreenId::LeagueHistoryPlayerindex>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};

class TeamHistoryPlayerindexScreen
    : public ScopedHistoryPage<HistoryPlayerIndexPage, HistoryScope::Club, ScreenId::TeamHistoryPlayerindex>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};

class LeagueHistoryStaffindexScreen
    : public ScopedHistoryPage<HistoryStaffIndexPage, HistoryScope::League, ScreenId::LeagueHistoryStaffindex>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};

class TeamHistoryStaffindexScreen
    : public ScopedHistoryPage<HistoryStaffIndexPage, HistoryScope::Club, ScreenId::TeamHistoryStaffindex>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};

class GmLeaderboardsScreen
    : public ScopedHistoryPage<HistoryStaffIndexPage, HistoryScope::League, ScreenId::GmLeaderboards>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};

class LeagueHistoryGameRecordsScreen
    : public ScopedHistoryPage<HistoryGameRecordsPage, HistoryScope::League, ScreenId::LeagueHistoryGameRecords>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};

class LeagueHistoryGameRecordsRookieScreen
    : public ScopedHistoryPage<HistoryGameRecordsPage, HistoryScope::League, ScreenId::LeagueHistoryGameRecordsRookie>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};

class TeamHistoryGameRecordsScreen
    : public ScopedHistoryPage<HistoryGameRecordsPage, HistoryScope::Club, ScreenId::TeamHistoryGameRecords>
{
    Q_OBJECT
    using ScopedHistoryPage::ScopedHistoryPage;
};
