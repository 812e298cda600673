// PlayerListToolBar: the row over a player list (FILTER, the page switch, the list's choices) and the list itself.
#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class ComboBox;
struct LeagueRosterEntry;
class PagerLabel;
class PlayerTable;
class QPushButton;

// A player list as the list screens show it: alternate rows, the player header with its tooltips, sorting on,
// icons `iconHeight` high beside 70 wide; the club colours stay off the header unless `teamColors`.
PlayerTable* makePlayerList(QWidget* parent, int iconHeight, bool teamColors = false);

// The tool bar lies over the top of a list: FILTER at its left (5, 5, 70 by 25), the page switch beside it
// (80, 7), and the choices from its right edge leftwards, the first added the rightmost. It is as high as its
// choices reach and paints nothing of its own. What a screen shows between them (a caption, a count) it makes as
// a child of the bar, in the bar's coordinates.
class PlayerListToolBar : public QWidget
{
    Q_OBJECT

public:
    struct Shape
    {
        bool filter = true;    // the FILTER button
        bool pager = false;    // the page switch
        int choiceY = 4;       // the choices' top and height
        int choiceHeight = 27;
        int rightMargin = 5;   // from the right edge to the rightmost choice
        int gap = 5;           // between two choices
    };

    PlayerListToolBar(QWidget* parent, const Shape& shape);

    QPushButton* filterButton() const { return m_filter; }
    PagerLabel* pager() const { return m_pager; }
    // The column-set choice (the first added with addContentChoice) and the season-part choice.
    ComboBox* contentBox() const { return m_content; }
    ComboBox* splitBox() const { return m_split; }

    // A further choice `width` wide left of those added before; its open list is at least `listHeight` high.
    ComboBox* addChoice(int width, int listHeight);
    // The choice of the list's column sets.
    ComboBox* addContentChoice(int width, int listHeight);
    // "Regular Season" (1) or "Playoffs" (5) of the statistics sets; hidden until a statistics set shows.
    ComboBox* addSplitChoice(int width, int listHeight);

    // Lays the bar at (x, y) over a list `width` wide.
    void place(int x, int y, int width);

    // The column-set choice with `entries` (a separator for each entry without a set) at `index`, the season-part
    // choice beside it when `columnSet` shows statistics. Tells whether it does.
    bool showColumnSets(const QList<LeagueRosterEntry>& entries, int columnSet, int index);
    // The same with the league lists' sets.
    bool showLeagueRosterSets(int columnSet, bool fogOfWar);
    // The season part the choice shows: 5 the playoffs, anything else the regular season.
    void showSplit(int split);

private:
    void layoutChoices();

    Shape m_shape;
    QPushButton* m_filter = nullptr;
    PagerLabel* m_pager = nullptr;
    ComboBox* m_content = nullptr;
    ComboBox* m_split = nullptr;
    QList<ComboBox*> m_choices;  // from the right
    QList<int> m_widths;
};
