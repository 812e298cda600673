// HistoryPage: the frame every history page shares (panel, table, selectors, link and figure cells, resize).
#pragma once

#include "app/shell/screen_base.h"

#include <QtCore/QRect>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>
#include <utility>

class BackgroundLabel;
class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class CTournament;
class ComboBox;
class Header;
class PersonnelTable;
class QLabel;
class QTreeWidgetItem;
class RowWidgetsInView;
class Table;
class TableItem;
class TeamHistoryLeadersBox;
struct LeagueHistorySubject;
struct ScreenHistoryEntry;

// The eight boxes over the table of the overview and season pages: two rows of four, the last of each row filling
// up to the right edge, and the table's panel below them. `boxes` holds the first row then the second.
struct HistoryBoxGrid {
    QVector<QRect> boxes;
    QRect panel;
};
HistoryBoxGrid historyBoxGrid(int width, int height);
// Gives a titled box's title line the box's width (it is made wider than any box).
void fitBoxTitle(QWidget* box);

// Whose history a page shows: a league's (or, in the national-teams view, a tournament's) or one club's.
enum class HistoryScope { League, Club };

// The history pages of a club and of a league or tournament build on this frame: the screen sits on the content
// rectangle; a titled-less panel holds the table, 35 px below its top under a row of selectors, which line up from
// the panel's top right, and 5 px below it on a page without any;
// link cells are labels whose links reach the page's `openLinkSlot`; rows that name a player keep him in hidden
// columns. `resizeEvent` follows the parent and re-lays out what sits above the panel (`layoutTop`).
class HistoryPage : public ScreenBase
{
    Q_OBJECT

public:
    HistoryPage(QWidget* parent, ScreenId screenId, HistoryScope scope);
    ~HistoryPage() override;

    HistoryScope scope() const { return m_scope; }
    bool clubScope() const { return m_scope == HistoryScope::Club; }
    // The subject on view: a league or tournament (league scope), a club (club scope); null when none.
    CLeague* league() const { return m_league; }
    CTournament* tournament() const { return m_tournament; }
    CTeam* team() const { return m_team; }

    Table* table() const { return m_table; }
    BackgroundLabel* panel() const { return m_panel; }
    PersonnelTable* staffTable() const { return m_staffTable; }
    // The season on view of the pages of one season (-1 on the others).
    int year() const { return m_year; }

signals:
    void openLabelLink(QString link);
    void OpenPlayerPopup(int player, bool retired);
    void ClosePlayerPopup();
    void updateYear(int year);
    void updateUpperAreaInfo(int nation, int league, CTeam* t, int player, int personal, int gameMenu, bool retired,
                             bool hnn, int year, int tournament_id);
    void OpenProgressBar(int max);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString desc);

public slots:
    // A link of the page's cells: a person's page is the program's to open, the rest the subject's
    // (`openSubjectLink`).
    virtual void openLinkSlot(const QString& text);
    // A click on a row whose hidden columns name a player.
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    // A choice of the season box (`m_yearBox`, the year its item's data): the page shows that season and tells it.
    void SelectYearSlot(int index);
    // The staff list's choice, 0 general managers and 1 coaches: the page shows it afresh.
    void StaffKindSlot(int index);
    // A click on a staff row (either button) opens the person's profile.
    void OpenStaffSlot(QTreeWidgetItem* item, int column);

public:
    // A club link of a league's page: the club is selected; by default its history opens, pages of a season open
    // its season.
    virtual void openTeam(CTeam* team);

protected:
    // Every refill begins here: the club, league or tournament afresh from the page's subject, then no table orders
    // left. A league's page also tells the top bar (with `year`, -1 for none); a subject kept in a history entry's
    // values never overrides the one the page is shown for.
    void takeSubject(int year = -1);
    // The history values every page starts with (league scope: the league id and the tournament index, -1 when
    // none; club scope: the club id), and reading them back: the place of the page's own first value.
    QList<QVariant> subjectHistory() const;
    int restoreSubject(const ScreenHistoryEntry& entry);
    // Stores the page under its screen id: the subject's values, then the page's own.
    void pushPageHistory(const QList<QVariant>& own = {});
    // The subject's links. League: years ("Season#y", "NTSeason#y") open the season page, clubs ("Team#id",
    // "team#id", "nationalteam#id") go to `openTeam`, anything else does nothing. Club: a season ("Season#year", a
    // national team's "SeasonNT#year##tournament"), a league or tournament ("League#id", "NatTournament#id");
    // anything else goes on as a link of the program.
    void openSubjectLink(const QString& text);
    void openClubLink(const QString& text);
    // The national-teams view the page is shown in: the club is a national team, the league's place is taken by a
    // tournament.
    bool nationalView() const;
    // The league or tournament a league's page is shown for.
    LeagueHistorySubject leagueSubject() const;
    // A player's name cell (his career link) and his nation's flag cell.
    void setPlayerCell(TableItem* item, int column, const CPlayer* player);
    // The same cell from his link made earlier (`leagueHistoryPlayerLink`).
    void setPlayerCell(TableItem* item, int column, const QString& link);
    void setFlagCell(TableItem* item, int column, uint16_t nation);
    // The progress dialog of a long collection: opened by its first report, closed by `closeProgress`.
    void progress(int step, int steps);
    void closeProgress();

    void resizeEvent(QResizeEvent* event) override;
    // The frame: panel at (5, top, w - 10, h - top - 5), the table at `tableTop` inside it, 10 px above its
    // bottom; a page with a table of its own builds the panel alone.
    void buildFrame(int top = 5, bool plainTable = true);
    // A selector at the panel's top right, `slot` places from the right (0 the rightmost). The first one opens the
    // selectors' row above the table.
    ComboBox* addSelector(int slot, const QStringList& items, int width = 180);
    // Where the table starts in the panel: under the selectors' row on a page that has selectors, else at the
    // panel's top, with no empty band above the header.
    int tableTop() const;
    // Moves the table (or the staff list) to `tableTop`, its bottom where it was.
    void fitTableUnderSelectors();
    // A link label as a cell's widget; its links go to `openLinkSlot`.
    QLabel* setLinkCell(TableItem* item, int column, const QString& html, const char* name = "TableClick");
    // The width a column of such link cells needs for the widest of `htmls` in their look, `margin` kept clear
    // at their left; never below `least`. Cells built as they come into view are measured before they are built.
    int linkColumnWidth(const QStringList& htmls, int least, int margin = 0, const char* name = "TableClick") const;
    // The cell widgets of a row built once the row comes into view (RowWidgetsInView), at once without the
    // page's own table.
    void buildWhenInView(TableItem* item, std::function<void()> build);
    // Builds the waiting rows in view; nothing when none waits.
    void buildRowsInView();
    // A figure cell: whole numbers sort as numbers, formatted figures (averages, times) as their text.
    static void setFigureCell(TableItem* item, int column, const QString& text, double key);
    // Re-lays out what lies above the panel when the screen changes size (by default the box grid or the records'
    // boxes, if any).
    virtual void layoutTop();
    // The boxes of the grid (first row, then second), then the panel under them.
    void buildBoxGrid(const QVector<QWidget*>& boxes, bool plainTable = true);
    // `count` titled boxes of `rows` rows, each named `name` with its number for the "%1"; their links go to the
    // page's `openLinkSlot` (`toPage`) or straight on to the program's links.
    QVector<TeamHistoryLeadersBox*> addLeaderBoxes(int count, int rows, const QString& name, bool toPage);
    // The single-game records' boxes, five to a row over the whole page, each of `rows` rows, linked as
    // `addLeaderBoxes`.
    void buildRecordGrid(int count, int rows, bool toPage);
    // Every refill begins here: no column of another table's special orders stays in force.
    void resetTableOrders();

    // The table's top in the panel under the selectors' row, and on a page without selectors.
    static constexpr int kSelectorRowHeight = 35;
    static constexpr int kPlainTableTop = 5;

    // Hidden columns of the rows that name a player.
    static constexpr int kIdColumn = 26;
    static constexpr int kRetiredColumn = 27;
    void markPlayerRow(TableItem* item, int playerId, bool retired);

    // The header of a history table: the visible widths and titles, then narrow untitled columns up to `count`,
    // hidden from `hiddenFrom` on.
    static void setHistoryColumns(Table* table, QList<int> widths, QStringList labels, int hiddenFrom,
                                  int count = kRetiredColumn + 1);
    // The header of a top-100 list: rank, player, nation (`nationTitle`), season or games (`countTitle`) and the
    // statistic's title, the hidden player columns after them.
    void setTopListHeader(const QString& nationTitle, const QString& countTitle, const QString& statTitle);
    // The staff pages' list in the panel (no hover, no selection, the pages' own header look) with the choice of
    // general managers or coaches (`m_staffKind`) at the panel's top right; the builder ends with a refresh.
    void buildStaffList();
    // Fills the staff list with `staff` in columns of `tableKind`, in the order the last sorted table left.
    void showStaff(const QList<CPersonal*>& staff, int tableKind);

    BackgroundLabel* m_panel = nullptr;
    Header* m_header = nullptr;
    Table* m_table = nullptr;
    int m_panelTop = 5;
    QList<ComboBox*> m_selectors;
    QVector<QWidget*> m_gridBoxes;
    QVector<TeamHistoryLeadersBox*> m_recordBoxes;
    int m_year = -1;
    ComboBox* m_yearBox = nullptr;
    int m_staffKind = 0;
    PersonnelTable* m_staffTable = nullptr;
    ComboBox* m_staffKindBox = nullptr;
    CLeague* m_league = nullptr;
    CTournament* m_tournament = nullptr;
    CTeam* m_team = nullptr;

private:
    HistoryScope m_scope;
    bool m_progressOpen = false;
    RowWidgetsInView* m_rowsInView = nullptr;  // the plain table's waiting rows
};

// The club a history page of that club index shows: the club, or in the national-teams view the national team
// (null when none).
CTeam* teamHistorySelectedTeam(int club);
// The history pages treat the selected club as a national team (entered from the national teams menu).
bool teamHistoryNationalMode();
// Reads a club id of a history slot: the club at that place of the club list, null when none.
CTeam* teamHistoryTeamOf(const ScreenHistoryEntry& entry, int index);
// The national-teams view shows a tournament, else a league is on view.
bool leagueHistoryTournamentView();
// The league or tournament of a league's page shown for that subject.
LeagueHistorySubject leagueHistorySubjectOf(const ScreenSubject& subject);

// The season a page opens on: `year`, or the world's current year when it is negative (negative still without a
// world).
int historyPageYear(int year);
// The number after the first "#" of a link, -1 when nothing (or something negative or not a number) follows it.
int historyLinkNumber(const QString& text);

// A page kind of both families shown for one scope under one screen id: a class of its own, so that the screen
// table and the window tell the screens apart, built fresh from the parent and the opener's values, or from a
// history entry and the parent.
template <class Page, HistoryScope Scope, ScreenId Id>
class ScopedHistoryPage : public Page
{
public:
    template <class... Args>
    explicit ScopedHistoryPage(QWidget* parent, Args&&... args)
        : Page(parent, nullptr, Scope, Id, std::forward<Args>(args)...)
    {
    }
    ScopedHistoryPage(const ScreenHistoryEntry& entry, QWidget* parent) : Page(parent, &entry, Scope, Id) {}
};
