// TeamTableNavigation: league, conference and division selection of the naming page and the clubs it lists.
#include "newgame/team_table_navigation.h"

#include "world/city.h"
#include "world/leagues/league.h"
#include "world/state.h"
#include "world/teams/team.h"

#include <utility>

// Leagues and clubs are first copied into plain records, and TeamTableNavigation then works on
// those records alone. A league choice runs on into a conference choice, which settles the
// division and finally rebuilds the listed rows. The selected conference and division are shared
// by all three columns, while the button and editor states are kept per column. Divisions are
// numbered in slots of four per conference but their editors in threes, so the two numbers must be
// converted and not mixed.
NavigationLeague navigationLeagueOf(const CLeague& league)
{
    NavigationLeague result;
    result.leagueId = league.GetId();
    result.conferences = league.GetNumberOfConferences();
    result.divisions = league.GetNumberOfDivisions();
    for (int c = 0; c < 3; ++c)
        result.divisionsInConference[c] = league.GetNumberOfDivisionsInConference(c);
    return result;
}

QVector<TeamTableEntry> teamTableEntries(const QList<CTeam*>& teams)
{
    QVector<TeamTableEntry> entries;
    // The entry stores the position in the incoming list, not its own: with a null at position 0,
    // the first entry carries index 1. Rows can therefore be traced back to the club list.
    for (int i = 0; i < teams.size(); ++i) {
        const CTeam* team = teams.at(i);
        if (!team)
            continue;
        entries.append(TeamTableEntry{i, team->GetLeagueId(), team->active, team->conferenceIndex,
                                      team->divisionIndex});
    }
    return entries;
}

const std::array<TeamTableColumn, 9>& teamTableColumns()
{
    // Each column starts two units after the previous one ends, as in 10 + 135 + 2 = 147, so
    // widening one means shifting all that follow.
    static const std::array<TeamTableColumn, 9> columns{{
        {"_TeamName%1_%2", 10, 135},
        {"_TeamNickName%1_%2", 147, 135},
        {"_TeamAbb%1_%2", 284, 50},
        {"_TeamNation%1_%2", 336, 170},
        {"_TeamCity%1_%2", 508, 120},
        // The market list is as wide as its longest word, "Very Small", with the list's arrow.
        {"_TeamMarket%1_%2", 630, 100},
        {"_TeamFans%1_%2", 732, 90},
        {"_TeamArena%1_%2", 824, 90},
        {"_TeamArenaCap%1_%2", 916, 90},
    }};
    return columns;
}

TeamTableNavigation::TeamTableNavigation(QVector<NavigationLeague> columns, QVector<TeamTableEntry> teams)
    : m_columns(std::move(columns)), m_teams(std::move(teams))
{
    // The view arrays are indexed with columns 0 to 2. Cutting the leagues to three makes league()
    // return null for any higher column, which stops the selection methods before they index the
    // view.
    if (m_columns.size() > 3)
        m_columns.resize(3);
}

const NavigationLeague* TeamTableNavigation::league(int column) const
{
    return column >= 0 && column < m_columns.size() ? &m_columns.at(column) : nullptr;
}

void TeamTableNavigation::showConfAndDiv(int column)
{
    // The old list is dropped before the column is checked, so an unknown column leaves an empty
    // table and not the previous league's clubs.
    listedRows.clear();
    tableHeight = 0;
    const NavigationLeague* shown = league(column);
    if (!shown)
        return;
    // Clubs of a league without conferences carry none, so a conference filter would hide them all.
    if (column == 2 || shown->conferences == 0)
        selectedConference = -1;
    // A selection of -1 switches its filter off. The division filter compares slot numbers, so a
    // club in the second conference's first division must carry 4, not 0.
    for (const TeamTableEntry& team : m_teams) {
        if (!team.active || team.leagueId != shown->leagueId)
            continue;
        if (selectedConference != -1 && team.conference != selectedConference)
            continue;
        if (selectedDivision != -1 && team.division != selectedDivision)
            continue;
        // The offset uses the row count before the append: the first row lies at 0 and the third
        // at twice kTeamRowPitch.
        listedRows.append(TeamTableRow{team.teamIndex, team.leagueId, listedRows.size() * kTeamRowPitch});
    }
    tableHeight = listedRows.size() * kTeamRowPitch;
}

void TeamTableNavigation::selectLeague(int column)
{
    if (!league(column))
        return;
    selectedLeague = column;
    shownLeagueEditor = column;
    selectConference(column, 1, true);
}

void TeamTableNavigation::selectConference(int column, int k, bool resetDivision)
{
    const NavigationLeague* shown = league(column);
    if (!shown || k < 1 || k > 3)
        return;
    // The division keeps its place within its conference (slots 4c to 4c+3) as it moves into conference k.
    if (shown->divisions > 0 && selectedDivision >= 0)
        selectedDivision = 4 * (k - 1) + selectedDivision % 4;
    // For example, division slot 5 is place 1 of conference 1; with k = 3 it has become 4 * 2 + 1
    // = 9. A selection of -1 is left alone.
    selectedConference = k - 1;
    // Only the first conference can reset the division to its first slot; a move to another one
    // keeps the carried place.
    if (k == 1 && resetDivision)
        selectedDivision = 0;

    NavigationColumnView& own = view[column];
    // With two divisions in the conference, buttons 0 and 1 are shown. The first conference button
    // stays on show even for a league without conferences.
    for (int j = 0; j < 3; ++j) {
        own.divisionButtonShown[j] = shown->divisionsInConference[k - 1] >= j + 1;
        own.conferenceButtonSelected[j] = j == k - 1;
        own.conferenceButtonShown[j] = j == 0 || shown->conferences >= j + 1;
    }
    own.shownConferenceEditor = k - 1;

    // Place 3 of a conference has no button, so such a slot, like -1, matches nothing here. The
    // call passes false because the list is rebuilt once at the end.
    for (int j = 0; j < 3; ++j) {
        if (selectedDivision == 4 * (k - 1) + j) {
            for (int b = 0; b < 3; ++b)
                own.divisionButtonSelected[b] = b == j;
            selectDivision(column, j + 1, false);
            break;
        }
    }

    for (int other = 0; other < 3; ++other) {
        if (other == column)
            continue;
        NavigationColumnView& hidden = view[other];
        hidden.conferenceButtonShown = {{false, false, false}};
        hidden.conferenceButtonSelected = {{false, false, false}};
        hidden.divisionButtonShown = {{false, false, false}};
        hidden.divisionButtonSelected = {{false, false, false}};
        hidden.shownConferenceEditor = -1;
    }
    // This must come last: it may set selectedConference to -1, while selectDivision above still
    // needs k - 1 to compute the slot.
    showConfAndDiv(column);
}

void TeamTableNavigation::selectDivision(int column, int k, bool list)
{
    if (column < 0 || column > 2 || k < 1 || k > 3)
        return;
    // With conference 1 selected and k = 2 the slot is 5, and the editor below is 4. Without a
    // conference both are 1.
    selectedDivision = selectedConference == -1 ? k - 1 : 4 * selectedConference + (k - 1);
    for (int c = 0; c < 3; ++c) {
        view[c].shownDivisionEditor = -1;
        view[c].divisionButtonSelected = {{false, false, false}};
    }
    view[column].shownDivisionEditor = selectedConference == -1 ? k - 1 : 3 * selectedConference + (k - 1);
    view[column].divisionButtonSelected[k - 1] = true;
    if (list && league(column))
        showConfAndDiv(column);
}

// Editor 4 gives 1 * 4 + 1 = slot 5. The result always skips the fourth place of a conference.
int divisionSlotOfEditor(int editorIndex)
{
    return (editorIndex / 3) * 4 + editorIndex % 3;
}

// Reverses divisionSlotOfEditor: slot 5 gives editor 4. Slot 3 and slots from 12 up have no editor
// and give -1.
int divisionEditorOfSlot(int slot)
{
    if (slot < 0 || slot % 4 == 3 || slot / 4 > 2)
        return -1;
    return (slot / 4) * 3 + slot % 4;
}

QStringList cityChoicesForNation(int32_t nationIndex, const QList<City*>& cities, const QList<State*>& states,
                                 int nationCount)
{
    QStringList choices;
    if (nationIndex < 0 || nationIndex >= nationCount)
        return choices;
    for (const City* city : cities) {
        if (!city || city->stateIndex < 0 || city->stateIndex >= states.size())
            continue;
        // Choices keep the order of the city list. Both texts are inserted by one arg call, so a
        // percent sign in a city name is not taken for a placeholder.
        const State* state = states.at(city->stateIndex);
        if (state && state->nationIndex == nationIndex)
            choices.append(QStringLiteral("%1, %2").arg(city->name, state->abbreviation));
    }
    return choices;
}
