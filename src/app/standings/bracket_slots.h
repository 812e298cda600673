// The standings screen's bracket pages without widgets: grids, layouts, sizes, box fills and champion icons.
#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CLeague;
class CTournament;

enum class BracketContainer : uint8_t
{
    Standard,       // one bracket of up to sixteen teams
    TwoConference,  // the two conferences' brackets meeting in the final in the middle
    Group,          // the brackets under group tables (national tournaments, group formats)
};

// One box or icon of a container's grid, in the container's coordinates.
struct BracketGridPlace
{
    QString name;
    QRect rect;
    bool icon = false;  // a champion icon
};

// The fixed grid of a container built `containerWidth` pixels wide (the screen width less 5). A champion icon
// whose place would begin above the container begins at its top, so the trophy is not cut.
QVector<BracketGridPlace> bracketGrid(BracketContainer container, int containerWidth);

// The five flags of a box's fill, in the order the series box takes them.
struct BracketFlags
{
    uint16_t season = 0;
    bool unused = false;
    bool shiftScore = false;
    bool qualifier = false;
    bool relegation = false;
    bool operator==(const BracketFlags& o) const;
};

// One box to fill and show: the series at `offset` (four numbers a series) of the round's list, or, with
// `emptyList`, the round's special box without a series (the final's placeholder).
struct BracketFill
{
    QString label;
    int round = 0;
    int offset = 0;
    bool emptyList = false;
    BracketFlags flags;
};

// What a tournament page shows below its group tables: the containers with their places in the content label,
// the boxes filled (every other box of the containers is hidden) and the champion icon.
struct BracketPage
{
    bool showBackground = false;  // the table's panel
    bool showStandard = false;
    bool showTwoConference = false;
    bool showGroup = false;
    QRect background;
    QRect table;  // in the background
    QRect standard;
    QRect twoConference;
    QRect group;
    int contentHeight = 0;
    QVector<BracketFill> fills;
    QString champIcon;          // empty: no icon
    bool leagueTrophy = false;  // the league's own playoff trophy, else the generic picture
};

// The page of a tournament for the modes 3 to 9 with the screen's width W and height H; `rowsHeight` is the height
// of the group table rows shown above (0 without). Mode 4 is the pre-playoff page of the same tournament. A
// missing tournament, a type that mode 9 does not show, or another mode gives a page with nothing shown.
BracketPage tournamentBracketPage(const CTournament* tournament, int mode, int W, int H, int rowsHeight);

// The rounds a standard or two-conference bracket reads, first round first: 3, 2, 1, 0 or on the pre-playoff
// page 7, 6, 5, 4.
QVector<int> bracketRounds(bool prePlayoffs);
// The standard bracket's height for its first played round: 867 for sixteen teams, 747 for eight, 429 for four
// or two; 0 when no round is played.
int standardBracketHeight(const CTournament& tournament, bool prePlayoffs);
