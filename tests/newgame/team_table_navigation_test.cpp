// Tests of the naming page's navigation: league, conference and division choice and the clubs it lists.
#include "newgame/team_table_navigation.h"

#include "world/city.h"
#include "world/leagues/league_test_helpers.h"
#include "world/state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Three leagues as on the junior level: league 2 with 2 conferences of 2 divisions (slots 0, 1, 4, 5), league 3
// the same, league 4 without conferences and with 3 divisions (slots 0, 1, 2). Each division slot holds two
// active clubs; league 2 also has an inactive club and a club of another league sits among them.
class NavigationTest : public ::testing::Test
{
protected:
    // Integer division gives a slot's conference: 0 and 1 divide by 4 to conference 0, 4 and 5 to
    // conference 1. The list therefore runs league 2 (positions 0 to 7), league 3 (8 to 15),
    // league 4 (16 to 21), and the last two entries are the ones a listing of league 2 has to
    // leave out.
    NavigationTest()
    {
        for (int32_t leagueId : {2, 3}) {
            for (int slot : {0, 1, 4, 5})
                addClubs(leagueId, slot / 4, slot);
        }
        for (int slot : {0, 1, 2})
            addClubs(4, -1, slot);
        teams.append(TeamTableEntry{int32_t(teams.size()), 2, false, 0, 0});
        teams.append(TeamTableEntry{int32_t(teams.size()), 7, true, 0, 0});
    }

    void addClubs(int32_t leagueId, int32_t conference, int32_t division)
    {
        // The list's size before the append becomes the club's teamIndex, so index and position
        // agree; listed() relies on that when it looks a row's club up with teams.at().
        for (int i = 0; i < 2; ++i)
            teams.append(TeamTableEntry{int32_t(teams.size()), leagueId, true, conference, division});
    }

    // The inner array counts divisions per conference, here 2 + 2 + 0, and adds up to the 4
    // divisions given before it.
    static NavigationLeague twoByTwo(int32_t id) { return NavigationLeague{id, 2, 4, {{2, 2, 0}}}; }

    TeamTableNavigation juniorLevel() const
    {
        // League 4 has 0 conferences, yet its 3 divisions stand in the first place of the
        // per-conference array, the place a first conference would use.
        return TeamTableNavigation({twoByTwo(2), twoByTwo(3), NavigationLeague{4, 0, 3, {{3, 0, 0}}}}, teams);
    }

    // The clubs listed, as "league:conference/division" of each row, checking the rows' y on the way.
    QStringList listed(const TeamTableNavigation& nav) const
    {
        // The layout checks are EXPECTs, so a wrong y or height is reported and the rows are still
        // returned for the caller's own comparison.
        QStringList out;
        for (int i = 0; i < nav.listedRows.size(); ++i) {
            const TeamTableRow& row = nav.listedRows.at(i);
            EXPECT_EQ(row.y, i * kTeamRowPitch);
            const TeamTableEntry& team = teams.at(row.teamIndex);
            out << QStringLiteral("%1:%2/%3").arg(team.leagueId).arg(team.conference).arg(team.division);
        }
        EXPECT_EQ(nav.tableHeight, nav.listedRows.size() * kTeamRowPitch);
        return out;
    }

    QVector<TeamTableEntry> teams;
};

TEST_F(NavigationTest, WithoutASelectionEveryActiveClubOfTheLeagueIsListed)
{
    TeamTableNavigation nav = juniorLevel();
    nav.showConfAndDiv(0);
    EXPECT_EQ(listed(nav), QStringList({"2:0/0", "2:0/0", "2:0/1", "2:0/1", "2:1/4", "2:1/4", "2:1/5", "2:1/5"}));
    // Together with the height check in listed() this fixes the row pitch at 22: eight rows make
    // 176.
    EXPECT_EQ(nav.tableHeight, 8 * 22);
}

TEST_F(NavigationTest, ConferenceOneKeepsTheDivisionsPlace)
{
    TeamTableNavigation nav = juniorLevel();
    // Slot 5 is the second division of conference 1 (4 + 1). Button 1 leads to conference 0, where
    // the second division is slot 1.
    nav.selectedConference = 1;
    nav.selectedDivision = 5;
    nav.selectConference(0, 1);
    EXPECT_EQ(nav.selectedConference, 0);
    EXPECT_EQ(nav.selectedDivision, 1);
    EXPECT_EQ(listed(nav), QStringList({"2:0/1", "2:0/1"}));
    EXPECT_EQ(nav.view[0].shownDivisionEditor, 1);
    // The button flags count places within the conference, not slots: slot 1 of conference 0
    // lights the middle of the three.
    EXPECT_EQ(nav.view[0].divisionButtonSelected, (std::array<bool, 3>{{false, true, false}}));
    EXPECT_EQ(nav.view[0].conferenceButtonSelected, (std::array<bool, 3>{{true, false, false}}));
}

TEST_F(NavigationTest, ButtonsAndEditorsFollowTheConferenceChoice)
{
    // One choice of a conference button: the selection before it, the button pressed, and the
    // state of column 0 expected after it. Buttons count from 1, conferences and slots from 0.
    struct Row
    {
        const char* name;
        int conference, division;  // the selection before
        int k;                     // the conference button
        bool reset;
        int selectedDivision;
        std::array<bool, 3> conferenceShown, divisionShown;
        int conferenceEditor, divisionEditor;
        const char* firstListed;
    };
    // Slot 1 moved to conference 1 becomes 4 + 1 = 5, which is editor 3 + 1 = 4. In the second row
    // slot 5 would become slot 1, but the reset puts it at 0. In the third, -1 is no slot to move,
    // so the whole conference is listed, beginning with slot 4.
    const std::vector<Row> rows{
        {"conference 2 from division 1 of conference 1", 0, 1, 2, false, 5, {{true, true, false}},
         {{true, true, false}}, 1, 4, "2:1/5"},
        {"conference 1 with a reset", 1, 5, 1, true, 0, {{true, true, false}}, {{true, true, false}}, 0, 0,
         "2:0/0"},
        {"no division chosen stays so", 0, -1, 2, false, -1, {{true, true, false}}, {{true, true, false}}, 1, -1,
         "2:1/4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TeamTableNavigation nav = juniorLevel();
        nav.selectedConference = row.conference;
        nav.selectedDivision = row.division;
        nav.selectConference(0, row.k, row.reset);
        EXPECT_EQ(nav.selectedConference, row.k - 1);
        EXPECT_EQ(nav.selectedDivision, row.selectedDivision);
        EXPECT_EQ(nav.view[0].conferenceButtonShown, row.conferenceShown);
        EXPECT_EQ(nav.view[0].divisionButtonShown, row.divisionShown);
        EXPECT_EQ(nav.view[0].shownConferenceEditor, row.conferenceEditor);
        EXPECT_EQ(nav.view[0].shownDivisionEditor, row.divisionEditor);
        // This has to be an ASSERT: first() below needs a list that isn't empty.
        ASSERT_FALSE(nav.listedRows.isEmpty());
        EXPECT_EQ(listed(nav).first(), QString::fromLatin1(row.firstListed));
        // The other columns show nothing of theirs.
        for (int other : {1, 2}) {
            EXPECT_EQ(nav.view[other].conferenceButtonShown, (std::array<bool, 3>{{false, false, false}}));
            EXPECT_EQ(nav.view[other].shownConferenceEditor, -1);
        }
    }
}

TEST_F(NavigationTest, DivisionTwoOfConferenceThree)
{
    TeamTableNavigation nav = juniorLevel();
    // The slot is worked out from the selected conference without asking whether the league has
    // it: 2 * 4 + 1 = 9 for button 2. The editor counts three to a conference, 2 * 3 + 1 = 7.
    nav.selectedConference = 2;
    nav.selectDivision(0, 2);
    EXPECT_EQ(nav.selectedDivision, 9);
    EXPECT_EQ(nav.view[0].shownDivisionEditor, 7);
    EXPECT_TRUE(nav.listedRows.isEmpty());  // the league has no third conference
}

TEST_F(NavigationTest, LeagueTwoShowsItsFirstDivision)
{
    TeamTableNavigation nav = juniorLevel();
    // The argument is the league's column, not its id: column 1 holds league 3. Unlike a plain
    // showConfAndDiv without a selection, this picks conference 0 and division 0, so two clubs are
    // listed instead of eight.
    nav.selectLeague(1);
    EXPECT_EQ(nav.selectedLeague, 1);
    EXPECT_EQ(nav.shownLeagueEditor, 1);
    EXPECT_EQ(nav.selectedConference, 0);
    EXPECT_EQ(nav.selectedDivision, 0);
    EXPECT_EQ(listed(nav), QStringList({"3:0/0", "3:0/0"}));
    EXPECT_EQ(nav.view[1].shownDivisionEditor, 0);
    // Column 0 is blanked when another league is chosen; otherwise two leagues' buttons and
    // editors would stand on the page together.
    EXPECT_EQ(nav.view[0].shownDivisionEditor, -1);
    EXPECT_EQ(nav.view[0].conferenceButtonShown, (std::array<bool, 3>{{false, false, false}}));
}

// The third junior league has no conferences: its clubs are listed by division alone.
TEST_F(NavigationTest, TheLeagueWithoutConferencesListsByDivision)
{
    TeamTableNavigation nav = juniorLevel();
    nav.selectLeague(2);
    EXPECT_EQ(nav.selectedConference, -1);
    EXPECT_EQ(listed(nav), QStringList({"4:-1/0", "4:-1/0"}));
    EXPECT_EQ(nav.view[2].divisionButtonShown, (std::array<bool, 3>{{true, true, true}}));

    // With no conference selected (-1) the slot is just the button less one: button 3 gives slot
    // 2, without a negative conference shifting it.
    nav.selectDivision(2, 3);
    EXPECT_EQ(nav.selectedDivision, 2);
    EXPECT_EQ(nav.view[2].shownDivisionEditor, 2);
    EXPECT_EQ(listed(nav), QStringList({"4:-1/2", "4:-1/2"}));

    // Its conference button, pressed after a division was chosen, keeps that division.
    nav.selectConference(2, 1);
    EXPECT_EQ(nav.selectedDivision, 2);
    EXPECT_EQ(listed(nav), QStringList({"4:-1/2", "4:-1/2"}));
}

TEST_F(NavigationTest, ALevelWithOneLeagueIgnoresTheOtherColumns)
{
    TeamTableNavigation nav({twoByTwo(2)}, teams);
    // The navigation holds one league, so column 1 has none behind it and the selection stays at
    // 0. The calls for columns 2 and 1 below must likewise leave the table empty instead of
    // reaching past the league list.
    nav.selectLeague(1);
    EXPECT_EQ(nav.selectedLeague, 0);
    nav.selectConference(2, 1);
    nav.showConfAndDiv(1);
    EXPECT_TRUE(nav.listedRows.isEmpty());
    EXPECT_EQ(nav.tableHeight, 0);
    // Button 4 would compute to slot 3, which belongs to no editor, so the press is dropped and
    // the division stays unselected.
    nav.selectDivision(0, 4);  // no fourth division button
    EXPECT_EQ(nav.selectedDivision, -1);
}

TEST(NavigationEditors, DivisionEditorsAndSlots)
{
    // Slots go four to a conference and editors three, so each conference adds one to the gap:
    // editor 5 is 1 * 3 + 2 and slot 1 * 4 + 2 = 6, editor 8 is 2 * 3 + 2 and slot 2 * 4 + 2 = 10.
    const std::vector<std::pair<int, int>> pairs{{0, 0}, {2, 2}, {3, 4}, {5, 6}, {7, 9}, {8, 10}};
    for (const auto& [editor, slot] : pairs) {
        EXPECT_EQ(divisionSlotOfEditor(editor), slot) << editor;
        EXPECT_EQ(divisionEditorOfSlot(slot), editor) << slot;
    }
    // Slots 3, 7 and 11 are the unused fourth places of the three conferences; -1 means no
    // selection and 12 lies past the last conference.
    for (int slot : {-1, 3, 7, 11, 12})
        EXPECT_EQ(divisionEditorOfSlot(slot), -1) << slot;
}

TEST(NavigationRows, NineWidgetsInARow)
{
    const auto& columns = teamTableColumns();
    EXPECT_STREQ(columns.front().objectName, "_TeamName%1_%2");
    EXPECT_STREQ(columns.back().objectName, "_TeamArenaCap%1_%2");
    // Starts at 1 because each column is held against the one before. Touching is allowed,
    // overlapping is not: after a column at x 0 of width 10 the next may begin at 10, not at 9.
    for (size_t i = 1; i < columns.size(); ++i)
        EXPECT_GT(columns[i].x, columns[i - 1].x + columns[i - 1].width - 1) << columns[i].objectName;
    EXPECT_LE(columns.back().x + columns.back().width, kTeamTableWidth);
}

TEST(NavigationWorld, LeaguesAndClubsFromTheWorld)
{
    rkv_test::LeagueWorld world;
    CLeague* league = world.addLeague();
    league->SetConferenceName(0, QStringLiteral("East"));
    league->SetConferenceName(1, QStringLiteral("West"));
    // The names set here are what the counts below rest on: slots 0, 1 and 2 fall in conference 0
    // and slot 4 in conference 1, which gives 3, 1, 0 and 4 in total.
    for (int slot : {0, 1, 2, 4})
        league->SetDivisionName(uint16_t(slot), QStringLiteral("D%1").arg(slot));
    CTeam* first = world.addTeam(league->m_iId);
    first->conferenceIndex = 1;
    first->divisionIndex = 4;
    CTeam* second = world.addTeam(league->m_iId);
    second->active = false;

    const NavigationLeague nav = navigationLeagueOf(*league);
    EXPECT_EQ(nav.leagueId, league->m_iId);
    EXPECT_EQ(nav.conferences, 2);
    EXPECT_EQ(nav.divisions, 4);
    EXPECT_EQ(nav.divisionsInConference, (std::array<int, 3>{{3, 1, 0}}));

    // The inactive club stays in the entries with its flag down. Dropping it here would shift the
    // positions behind it; leaving it out is the listing's work.
    const QVector<TeamTableEntry> entries = teamTableEntries(g_TeamList);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0).teamIndex, 0);
    EXPECT_EQ(entries.at(0).conference, 1);
    EXPECT_EQ(entries.at(0).division, 4);
    EXPECT_FALSE(entries.at(1).active);
}

// Cities offered for a nation: those whose state belongs to it, in list order; none without a valid state.
TEST(NavigationCities, CitiesOfTheClubsNation)
{
    auto state = [](int32_t nation, const char* abbreviation) {
        State s;
        s.nationIndex = nation;
        s.abbreviation = QString::fromLatin1(abbreviation);
        return s;
    };
    State quebec = state(0, "QC");
    State ontario = state(0, "ON");
    State newYork = state(1, "NY");
    // A city's stateIndex is a position in this list, so the order matters, and the null at
    // position 3 is there for the orphan city to point at.
    const QList<State*> states{&quebec, &ontario, &newYork, nullptr};
    auto city = [](const char* name, int32_t stateIndex) {
        City c;
        c.name = QString::fromUtf8(name);
        c.stateIndex = stateIndex;
        return c;
    };
    City montreal = city("Montréal", 0);
    City buffalo = city("Buffalo", 2);
    City toronto = city("Toronto", 1);
    // Index 9 lies past the end of the states, while the orphan's index 3 is in range but meets
    // the null entry; both must be passed over without a crash.
    City lost = city("Nowhere", 9);
    City orphan = city("Orphan", 3);
    const QList<City*> cities{&montreal, &buffalo, &toronto, &lost, &orphan, nullptr};

    // The last argument is the number of nations: with 3, nation 2 is valid but has no states, and
    // nation 3 is already out of range. Buffalo sits between the two Canadian cities to show that
    // the list order survives the filter.
    EXPECT_EQ(cityChoicesForNation(0, cities, states, 3), QStringList({"Montréal, QC", "Toronto, ON"}));
    EXPECT_EQ(cityChoicesForNation(1, cities, states, 3), QStringList({"Buffalo, NY"}));
    EXPECT_TRUE(cityChoicesForNation(2, cities, states, 3).isEmpty());   // a nation without states
    EXPECT_TRUE(cityChoicesForNation(3, cities, states, 3).isEmpty());   // not a nation
    EXPECT_TRUE(cityChoicesForNation(-1, cities, states, 3).isEmpty());
}

}  // namespace
