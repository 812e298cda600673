// TeamTableNavigation: the naming page's choice of league, conference and division, and the club rows it lists.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <array>
#include <cstdint>

class CLeague;
class CTeam;
class City;
class State;

// A league in one column of the naming page: its id and how many divisions each of its first three conferences
// has (a league without conferences counts its divisions in conference 0).
struct NavigationLeague
{
    int32_t leagueId = -1;
    int conferences = 0;
    int divisions = 0;  // over all conferences
    std::array<int, 3> divisionsInConference{{0, 0, 0}};
};
NavigationLeague navigationLeagueOf(const CLeague& league);

// A club as the table sees it: its index in the team list, its league, and its conference and division slot.
struct TeamTableEntry
{
    int32_t teamIndex = -1;
    int32_t leagueId = -1;
    bool active = true;
    int32_t conference = -1;
    int32_t division = -1;
};
QVector<TeamTableEntry> teamTableEntries(const QList<CTeam*>& teams);

// A listed club: its row's widgets are named with teamIndex and leagueId ("_TeamName%1_%2") and placed at y.
struct TeamTableRow
{
    int32_t teamIndex = -1;
    int32_t leagueId = -1;
    int y = 0;
};

// The layout of a club row: its nine widgets, in order, with their x and width; all 20 high, rows 22 apart.
struct TeamTableColumn
{
    const char* objectName;  // with %1 the club's index and %2 its league's id
    int x;
    int width;
};
const std::array<TeamTableColumn, 9>& teamTableColumns();
constexpr int kTeamRowPitch = 22;
constexpr int kTeamRowHeight = 20;
constexpr int kTeamTableWidth = 1024;

// The buttons and editors one column shows. Indexes: conference and division buttons 0 to 2 ("Conference 1" to
// "Conference 3", "Division 1" to "Division 3"); the conference editor 0 to 2 ("conf1".."conf3"); the division
// editor 0 to 8 ("div0".."div8"), -1 where none is shown.
struct NavigationColumnView
{
    std::array<bool, 3> conferenceButtonShown{{false, false, false}};
    std::array<bool, 3> conferenceButtonSelected{{false, false, false}};
    std::array<bool, 3> divisionButtonShown{{false, false, false}};
    std::array<bool, 3> divisionButtonSelected{{false, false, false}};
    int shownConferenceEditor = -1;
    int shownDivisionEditor = -1;
};

// The navigation of the naming page over up to three columns (column 0 is the level's edited league, columns 1
// and 2 the second and third junior leagues). The selection slots change the selected conference and division
// and what the page shows; showConfAndDiv lists the matching clubs.
class TeamTableNavigation
{
public:
    TeamTableNavigation(QVector<NavigationLeague> columns, QVector<TeamTableEntry> teams);

    // Lists the active clubs of the column's league that match the selected conference and division (-1 matches
    // all), 22 pixels apart from y 0. A league without conferences (the third junior league among them) is listed
    // without a conference filter: the selected conference becomes -1.
    void showConfAndDiv(int column);
    // "League 1" to "League 3" (column 0 to 2): that league's editor, its first conference, division slot 0.
    void selectLeague(int column);
    // Conference button k (1 to 3) of a column: the division selection moves into that conference keeping its
    // place within the conference, then the clubs are listed. resetDivision (conference 1 only) selects its first
    // division.
    void selectConference(int column, int k, bool resetDivision = false);
    // Division button k (1 to 3) of a column; with list false the clubs are not listed again.
    void selectDivision(int column, int k, bool list = true);

    int32_t selectedConference = -1;
    int32_t selectedDivision = -1;
    int selectedLeague = 0;     // column of the league chosen with the league buttons
    int shownLeagueEditor = 0;  // "league1" .. "league3" as 0 .. 2
    std::array<NavigationColumnView, 3> view;
    QVector<TeamTableRow> listedRows;
    int tableHeight = 0;  // 22 times the listed clubs

    int columnCount() const { return m_columns.size(); }

private:
    const NavigationLeague* league(int column) const;

    QVector<NavigationLeague> m_columns;
    QVector<TeamTableEntry> m_teams;
};

// The division slot a division editor stands for: editor conference * 3 + k names slot conference * 4 + k.
int divisionSlotOfEditor(int editorIndex);
// The editor that names a division slot; -1 for slot 3 of a conference, which has no editor.
int divisionEditorOfSlot(int slot);

// The cities offered for a club of that nation (an index of the nation list), in city-list order, as
// "name, state abbreviation": the cities whose state belongs to the nation. Cities without a valid state are
// never offered; an invalid nation offers nothing.
QStringList cityChoicesForNation(int32_t nationIndex, const QList<City*>& cities, const QList<State*>& states,
                                 int nationCount);
