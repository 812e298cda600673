// The player tables' rules without widgets: paging, the width rule, the viewer's context, and the columns and cells
// of the info views (kind 0, and kind 49 for a national team's roster).
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <QtCore/qnamespace.h>
#include <QtGui/QColor>

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class LeagueRules;

// Column sets (PlayerTable::tableKind) that have their columns and rows here.
enum PlayerTableKind : int {
    PLAYER_TABLE_INFO = 0,             // "Info": contract and waiver columns
    PLAYER_TABLE_BIOGRAPHY = 1,        // "Biography"
    PLAYER_TABLE_HEALTH = 3,           // "Health Status"
    PLAYER_TABLE_SKATER_RATINGS = 4,   // "Skater Ratings"
    PLAYER_TABLE_GOALIE_RATINGS = 5,   // "Goalie Ratings"
    PLAYER_TABLE_MENTAL = 6,           // "Mental Ratings"
    PLAYER_TABLE_PHYSICAL = 7,         // "Physical Ratings"
    PLAYER_TABLE_OFFENSIVE = 8,        // "Offensive Ratings"
    PLAYER_TABLE_DEFENSIVE = 9,        // "Defensive Ratings"
    PLAYER_TABLE_GOALIE_DETAIL = 10,   // "Goaltending Ratings", the detailed goalie set
    PLAYER_TABLE_STATS_SUMMARY = 11,   // "Stats: Summary"
    PLAYER_TABLE_STATS_OFFENSE = 12,   // "Stats: Offense"
    PLAYER_TABLE_STATS_DEFENSE = 13,   // "Stats: Defense"
    PLAYER_TABLE_STATS_PENALTIES = 14, // "Stats: Penalties"
    PLAYER_TABLE_STATS_ICE_TIME = 15,  // "Stats: Time On Ice"
    PLAYER_TABLE_STATS_ADVANCED = 16,  // "Stats: Advanced"
    PLAYER_TABLE_GOALIE_STATS = 18,    // "Goalie Stats"
    PLAYER_TABLE_CONTRACT = 19,        // "Contract"
    PLAYER_TABLE_TRAINING = 20,        // "Training"
    PLAYER_TABLE_DRAFT_RIGHTS = 21,    // "Draft Info" of the unsigned draftees: preference, deadline, pick
    PLAYER_TABLE_DRAFT_CLASS = 27,     // "Draft Info" of a draft class: list place, origin, stars, report level
    PLAYER_TABLE_DRAFT_LOG = 40,       // the draft log's "Draft Info": round, pick, talent, clubs
    PLAYER_TABLE_DRAFT_LOG_SKATERS = 41,  // the draft log's "Skater Stats"
    PLAYER_TABLE_DRAFT_LOG_GOALIES = 42,  // the draft log's "Goalie Stats"
    PLAYER_TABLE_CENTRAL_FUTURES = 45, // central scouting's "Futures List"
    PLAYER_TABLE_CENTRAL_WATCH = 46,   // central scouting's "Watch List", graded
    PLAYER_TABLE_CENTRAL_SKATERS = 47, // a ranking's skater list
    PLAYER_TABLE_CENTRAL_GOALIES = 48, // a ranking's goalie list
    PLAYER_TABLE_NATIONAL_INFO = 49    // "Info" of a national team: height, weight and shooting side instead
};

constexpr int kPlayerTablePageSize = 100;

// The slice of the list one page shows, and the page the table keeps afterwards.
struct PlayerTablePage {
    int first = 0;
    int count = 0;
    int page = -1;
};

// Page -1 shows the whole list; page p the positions 100 p to 100 p + 99 that exist. A page whose first position
// lies at or beyond the end of the list (any other negative page too) falls back to page 0 and the whole list.
PlayerTablePage playerTablePage(int listSize, int page);

// Section sizes for a width list and the table's width: a negative entry is a fixed width of that many pixels, the
// others are weights that share what is left of the width less 20 pixels (the scroll bar) in proportion, truncated;
// the last section takes the remainder (a fixed last section its pixels and the remainder). Example: -50, -50,
// -175, 3, 3, 2 in 700 pixels give 50, 50, 175, 151, 151, 103.
QList<int> playerTableSectionSizes(const QList<int>& widths, int tableWidth);

// One visible column: its header label (already translated), its width entry and its alignments.
struct PlayerTableColumn {
    QString label;
    int width = 0;
    Qt::Alignment headerAlignment = Qt::AlignLeft;
    Qt::Alignment cellAlignment = Qt::AlignLeft;
};

// The columns of the info views for the window's width (the name column widens from 1360 pixels), the first-column
// mode ("DRE" below 2, "CTR" from 2) and the rules of the shown club's league ("CAP HIT" instead of "SALARY" with a
// salary cap above 0). Empty for another kind.
QList<PlayerTableColumn> infoViewColumns(int kind, int windowWidth, int firstColumnMode, const LeagueRules* rules);

// The first column of the info, profile, statistics and draft class views, left-aligned at the width entry: "DRE"
// in first-column modes 0 and 1 (the dressed icon, the row number), "CTR" from 2 (the days on the injured list).
PlayerTableColumn playerTableFirstColumn(int firstColumnMode, int width);

// The column after the visible ones that holds a row's player id (then the retired flag and the list rank): 19 for
// the info, biography and statistics views (kinds 0, 1, 11 to 16 and 49), so that one id column serves them all;
// the other roster views have their own (contract 16, health 9, training 17, ratings 14, 12, 10 and 16, goalie
// statistics 18, kind 26 17, the draft log 16, central scouting 19); -1 for other kinds.
int playerTableIdColumn(int kind);

// Who looks at a player table and which club it shows.
struct PlayerTableContext {
    CPersonal* manager = nullptr;     // the human manager
    CTeam* managerTeam = nullptr;     // his club, null without one
    CTeam* currentTeam = nullptr;     // the team whose screens are shown
    CTeam* contextTeam = nullptr;     // the table's own team, else the current team
    CLeague* contextLeague = nullptr;
    const LeagueRules* contextRules = nullptr;
    CLeague* managerLeague = nullptr;
    bool nationalTeam = false;        // the current team is a national team: no role markers, every player dressed
};

// The league whose season a team's table shows: that of its season record of the year when the year is 0 or more
// and the record exists, else its current league; null without team or league.
CLeague* playerTableContextLeague(const CTeam* team, int seasonYear);

// The context: the manager at g_CurrentManagerIndex, the current team (shownTeam when a screen shows a team of
// another list, an All-Star or national team, else the club g_CurrentTeam), the context team (the club teamId when
// it is 0 or more, else the current team) and its league and rules for the season year.
PlayerTableContext playerTableContext(int teamId, int seasonYear, CTeam* shownTeam);

// The competition kind of the info view's game-rating columns. Kind 0 takes the statistics scope from the context
// league's phase when there is one (pre-season 4, regular season 1, playoffs 5, any other phase 1), else the
// screen's scope; scope 4 asks for pre-season games (1), 5 for the playoffs (3), any other the regular season (2).
// Kind 49 counts every game of the league but All-Star games (0).
int infoViewCompetition(int kind, int statsScope, const CLeague* contextLeague);

// The amount of the salary column: "-" without a current contract or with a tryout contract; 0 as money for a
// contract with another club when neither his organisation nor his club is the context team; else his cap hit
// asked as the contract's and the context's league and his organisation decide.
QString infoViewMoneyText(const CPlayer& player, const PlayerTableContext& context);
// The years left of his current contract (an extension not added), or "-" as above.
QString infoViewLengthText(const CPlayer& player);
// His organisation's abbreviation, or "-" without one.
QString infoViewOrganisationText(const CPlayer& player);
// The manager's club's scouting level of him: empty without a club, "E" without a report, "D" for level 1 or
// less, "C", "B", "A" for 2 to 4, empty above.
QString scoutingLevelLetter(const CPlayer& player, const CTeam* managerTeam);
// The tool tip of the injury mark of an injured player whose injury type exists, else empty. The club form reads
// "name, expected absence (availability)" with "left" after the absence for 8 to 120 days; the national form
// "name (duration left)".
QString injuryToolTipText(const CPlayer& player, bool nationalForm);
// The manager's club holds his rights in its league while he plays elsewhere: the name turns green.
bool rightsHeldByManager(const CPlayer& player, const CTeam* managerTeam);
// The name colour of an info view: red for every name of kind 49; grey for roster status 5 outside a national
// team; green by the rights rule; invalid (the table's own colour) otherwise.
QColor infoViewNameColour(const CPlayer& player, int kind, const PlayerTableContext& context);

// What a row of an info view needs besides the player.
struct PlayerRowOptions {
    int kind = PLAYER_TABLE_INFO;
    int firstColumnMode = 0;
    int rowNumber = 1;  // 1 for the first row of every page
    bool showTeamInName = false;
    int statsLeagueId = -1;
    int competition = 2;  // infoViewCompetition
};

// The cells of one row, ready to place.
struct PlayerRowCells {
    QVector<QVariant> values;     // display data per visible column: texts, numbers for the age and jersey number
    QColor nameColour;            // of column 2; invalid: the table's own colour
    bool dressedIcon = false;     // first column mode 0: the dressed icon (every player of a national team)
    bool injured = false;         // column 3 shows the injury mark instead of the absence code
    QString injuryToolTip;
    int nationIndex = -1;         // the flag of column 4; -1 when his nation is not in the nation list
};

// The status, position and name cells (columns 0 to 2) that open a row of the info, profile and statistics views.
// By the first-column mode: 0 the dressed icon, which the result asks for (every player of a national team, else a
// dressed player not of roster status 5); 1 the row number; 2 or more the days left on the injured list. The name
// carries his club with showTeamInName and the club's league in brackets for a nameLeague of 0 or more.
bool fillPlayerLeadCells(QVector<QVariant>& values, const CPlayer& player, int firstColumnMode, int rowNumber,
                         bool showTeamInName, int nameLeague, const PlayerTableContext& context);

// The game-rating columns sum his statistics, which replaces his totals.
PlayerRowCells infoViewRow(CPlayer& player, const PlayerRowOptions& options, const PlayerTableContext& context);
