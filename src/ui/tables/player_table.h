// PlayerTable: the list widget of every player list, which sorts its own players by a column and builds one page of rows.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtWidgets/QTreeWidget>
#include <cstdint>

class CPlayer;
class CTournament;
class Draft;
class CTeam;
class QDrag;
class QSignalMapper;
struct PlayerTableColumn;
struct PlayerTableContext;

// How a screen uses it: create the table and a HeaderPlayerTable (setHeader), call initSorting, connect the header's
// changeEnter(int) to prepareTooltip(int) and the table's signals to its slots, fill players and the context
// members, set g_IdColumn and g_DragIdColumn for the kind (playerTableIdColumn), then sortPlayerTableAsStored.
// Every later click on a header section sorts and rebuilds. Rows and row widgets die with each rebuild.
class PlayerTable : public QTreeWidget
{
    Q_OBJECT

public:
    explicit PlayerTable(QWidget* parent = nullptr);
    ~PlayerTable() override;

    // Context team back to g_CurrentTeam; the header shows its sort indicator and sorts on a section click.
    void initSorting();
    // Rebuilds the header and the page of rows for tableKind; firstColumnMode is stored into the member.
    void buildRows(int firstColumnMode, int statsScope);
    // Section sizes by the width rule (playerTableSectionSizes) for the table's width, then the labels (an empty
    // list hides the header). Always true.
    bool setColumns(const QList<int>& widths, const QStringList& labels, int tableWidth);

    uint16_t firstColumnMode = 0;    // column 0: 0 dressed icon ("DRE"), 1 row number, 2 or more injured-list days ("CTR")
    uint8_t showTeamInName = 0;      // names carry the team's abbreviation instead of the role markers
    int statsLeagueId = -1;          // league of the statistics columns
    int clickedColumn = -1;          // column under the pointer at the last left release
    int teamId = -1;                 // context team; below 0 the current team
    CTournament* scopeObject = nullptr;  // tournament of statistics scope 10
    Draft* draftContext = nullptr;   // the entry draft some kinds show
    int page = -1;                   // page shown; -1 every row
    int seasonYear = -1;             // season of the context team's record that names the context league; below 0 now
    uint8_t useTeamColors = 1;       // the header may take the context team's colours
    QList<CPlayer*> players;         // not owned; in display order once sorted
    uint8_t previousSeason = 0;      // statistics of the season before the current year
    int dragStartPos[2] = {0, 0};    // the press that armed a drag
    QSignalMapper* trainingMappers[5] = {};  // mental, physical, offensive, defensive, goalie
    QPixmap dragPixmap;              // 180 x 20: the dragged player's name
    QString hoveredHeaderText;       // header text of the column last hovered
    int statsScope = 1;              // competition scope of the statistics columns (10: scopeObject)
    int tableKind = 0;               // the column set
    // The team the screen shows when it is not a club of the club list (an All-Star or national team); null: the
    // club g_CurrentTeam.
    CTeam* shownTeam = nullptr;

public slots:
    // Sorts players by the column under the header's indicator, stores the column and order in g_SortColumn and
    // g_SortAscending and rebuilds. A column without an order leaves the players as they are.
    void customSortByColumn(int column);
    void prepareTooltip(int col);

signals:
    void dragStarted(int player);
    // A drag began on a player whom this list does not let go (not dressed, in a club's list): the screen says why.
    void dragRefused(int player);
    void BackSlotClicked();
    void NextSlotClicked();
    void ClosePlayerPopup();
    void SelectPlayer(int player);
    void changeMentalTraining(const QString& value);
    void changePhysicalTraining(const QString& value);
    void changeOffensiveTraining(const QString& value);
    void changeDefensiveTraining(const QString& value);
    void changeGoalieTraining(const QString& value);

protected:
    // With dragging on, a left press on a row arms a drag when its player is dressed or the shown team is not a
    // club (All-Star and national teams drag anyone).
    void mousePressEvent(QMouseEvent* event) override;
    // Left: itemClicked(row, 0) and clickedColumn (with dragging on, not after the pointer moved a drag's distance
    // from the press: that was a drag, not a click); right: itemClicked(row, 1); back and forward step the screen
    // history while it can; other buttons nothing.
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Remembers the pointer for popups; the first small move after an armed press drags "0/<id>" with the
    // player's name as picture and emits dragStarted.
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Runs a prepared drag (copy action); tests stand in for it.
    virtual void runDrag(QDrag* drag);

private:
    // The block of kinds 0 and 49 (player_table_info_views.cpp).
    void buildInfoView(const PlayerTableContext& context, int scope);
    // The biography, health, rating, attribute, contract and training views (player_table_profile_views.cpp).
    void buildProfileView(const PlayerTableContext& context);
    // The statistics views, kinds 11 to 16 and 18 (player_table_statistics_views.cpp).
    void buildStatisticsView(const PlayerTableContext& context, int scope);
    // The draft class (kind 27) and draft rights (kind 21) views (player_table_draft_views.cpp).
    void buildDraftClassView(const PlayerTableContext& context);
    void buildDraftRightsView(const PlayerTableContext& context);
    // The draft log (kinds 40 to 42) and central scouting (kinds 45 to 48) views (player_table_list_views.cpp).
    void buildDraftLogView(const PlayerTableContext& context);
    void buildCentralScoutingView(const PlayerTableContext& context);
    // The player of a row's drag id column in the active list, or null.
    CPlayer* dragPlayerOf(const QTreeWidgetItem* item) const;
    // The header of a view: sizes, labels and alignments of the visible columns, then the hidden ones; returns the
    // kind's id column.
    int applyColumns(const QList<PlayerTableColumn>& columns);
    // Columns 3 to 5 of a row: the injury mark (only with `injuryMark`), the nation's flag and the mood icon.
    void placePersonMarks(QTreeWidgetItem* item, const CPlayer& player, bool injuryMark, const QString& injuryToolTip,
                          int nationIndex);
    // Columns after the visible ones up to the hidden values (id, retired flag, list rank from `idColumn` on),
    // all hidden; the visible ones shown again where an earlier kind hid them.
    void addHiddenColumns(int visible, int idColumn);
    // Stores the hidden values of a row and marks a retired player's row.
    void setHiddenValues(QTreeWidgetItem* item, const CPlayer& player, int idColumn);

    bool m_dragArmed = false;
    // With dragging on: where the left button went down, and the player a drag was refused for (-1 none); a
    // release far from the press ends a drag gesture, not a click.
    QPoint m_pressAt;
    bool m_leftDown = false;
    int m_refusedPlayer = -1;
};

// For screens that carry the sort from screen to screen: sets the header's indicator from g_SortColumn and
// g_SortAscending and sorts by its section (customSortByColumn), which rebuilds the rows.
void sortPlayerTableAsStored(PlayerTable& table);
