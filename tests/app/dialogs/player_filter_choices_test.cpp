// The player-list filter dialog without widgets: the boxes' ranges and what OK writes back, the nationality list,
// the league menu's blocks and order, and the league button's text.
#include "app/dialogs/player_filter_choices.h"

#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "world/leagues/league.h"
#include "world/nation.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// Reduces league pointers to their names in list order, so that one comparison checks both content
// and sorting and a failure prints readable text.
QStringList leagueNames(const QList<CLeague*>& leagues)
{
    QStringList names;
    for (const CLeague* league : leagues)
        names << league->GetName();
    return names;
}

QStringList nationNames(const QList<FilterLeagueNation>& nations)
{
    QStringList names;
    for (const FilterLeagueNation& nation : nations)
        names << nation.name;
    return names;
}

}  // namespace

// Runs one filter through the dialog's values and back twice, first unedited and then edited. The
// steps build on each other, so their order matters.
TEST(PlayerFilterChoices, BoxesShowTheFilterWithinTheirRangesAndOkWritesThemBack)
{
    struct Case
    {
        double value;
        FilterBoxRange range;
        double shown;
    };
    // Values outside a range go to its nearer end, so 7.0 becomes 6.0 for the minimum stars. NaN
    // compares false with every number and has no nearer end; it must come out as the lower bound,
    // 13.
    const Case cases[] = {
        {99.0, kFilterMaxStarsRange, 8.0}, {-2.0, kFilterMinStarsRange, 0.0}, {3.5, kFilterMinStarsRange, 3.5},
        {7.0, kFilterMinStarsRange, 6.0},  {0.0, kFilterAgeRange, 13.0},      {std::nan(""), kFilterAgeRange, 13.0},
        {120.0, kFilterAgeRange, 99.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clampToFilterBox(c.value, c.range), c.shown) << c.value;

    // The default filter: the two maximum boxes at the top of their range, and OK stores that 8.0.
    PlayerFilter filter;
    // A marker value: both calls that write the dialog back must leave it at 2.
    filter.selectedLeague = 2;
    FilterDialogValues values = filterDialogValues(filter);
    EXPECT_EQ(values.minAge, 13);
    EXPECT_EQ(values.maxAge, 99);
    EXPECT_EQ(values.maxAbility, 8.0);
    EXPECT_EQ(values.maxPotential, 8.0);
    applyFilterDialogValues(filter, values);
    EXPECT_EQ(filter.maxAbility, 8.0);
    EXPECT_EQ(filter.maxPotential, 8.0);

    values.minAge = 18;
    values.minPotential = 2.5;
    // Position 0 is written to goalie and position 4 to center. The left defender is checked as
    // well, to show that a box left alone keeps its value.
    values.positions[0] = false;
    values.positions[4] = false;
    values.signable = true;
    // Only ufa is cleared; rfa must stay true, so the two flags are written independently.
    values.ufa = false;
    values.rookie = true;
    values.nation = 3;
    applyFilterDialogValues(filter, values);
    EXPECT_EQ(filter.minAge, 18);
    EXPECT_EQ(filter.minPotential, 2.5);
    EXPECT_FALSE(filter.goalie);
    EXPECT_TRUE(filter.leftDefender);
    EXPECT_FALSE(filter.center);
    EXPECT_TRUE(filter.signable);
    EXPECT_FALSE(filter.ufa);
    EXPECT_TRUE(filter.rfa);
    EXPECT_TRUE(filter.rookie);
    EXPECT_EQ(filter.selectedNation, 3);
    EXPECT_EQ(filter.selectedLeague, 2) << "the league is chosen in its menu, not written by OK";
    // And back: what was written shows again.
    values = filterDialogValues(filter);
    EXPECT_EQ(values.minAge, 18);
    EXPECT_FALSE(values.positions[0]);
    EXPECT_EQ(values.nation, 3);

    // Zero already counts as a real value here; only the -1 case is closed.
    EXPECT_FALSE(filterRookieChoiceOpen(-1));
    EXPECT_TRUE(filterRookieChoiceOpen(0));
}

TEST(PlayerFilterChoices, NationalityListByFullNameAfterTheDash)
{
    // The list is built without arguments, from the world's global data, so the fixture has to
    // exist before the call.
    rkv_test::FixtureWorld world;
    const QList<FilterNationItem> items = filterNationItems();
    QStringList texts;
    for (const FilterNationItem& item : items)
        texts << item.text;
    // "The United States" stands among the names that begin with T.
    EXPECT_EQ(texts, (QStringList{" - ", "Canada", "Finland", "Japan", "Sweden", "The United States"}));
    EXPECT_EQ(items.first().nationId, -1);
    // Each row carries its nation's own index, not its place in the list; the dash carries -1.
    EXPECT_EQ(items.at(1).nationId, world.canada->GetIndex());
    EXPECT_EQ(items.last().nationId, world.usa->GetIndex());
}

// Builds one league for each rule of the menu, then compares the groups by name. The leagues are
// added out of alphabetical order, so the sorted result cannot come from insertion order.
TEST(PlayerFilterChoices, LeagueMenuGroupsNationsByPlayableLeaguesAndListsGenericOnes)
{
    rkv_test::FixtureWorld world;
    const auto league = [&world](const char* name, const Nation* nation, bool playable, bool active = true,
                                 bool generic = false) {
        CLeague* added = world.addLeague(0);
        added->m_sName = QString::fromLatin1(name);
        // 9999 stands for no nation, so such a league can be listed only through its generic flag.
        // Nowhere League is playable but not generic, and appears in none of the expected lists.
        added->m_nNationIndex = nation ? uint16_t(nation->GetIndex()) : 9999;
        added->m_bPlayable = playable;
        added->m_bActive = active;
        added->m_bGeneric = generic;
        return added;
    };
    world.league->m_bActive = false;  // the fixture's own league is out of this
    league("Prairie League", world.canada, false);
    league("Northern Senior League", world.canada, true);
    league("Atlantic League", world.canada, true);
    league("Coast League", world.usa, true);
    league("Allsvenska Div", world.sweden, false);
    league("Suomi Sarja", world.finland, true, false);  // not active: Finland is left out
    league("Open League", nullptr, false, true, true);
    league("Nowhere League", nullptr, true);

    const FilterLeagueMenu menu = filterLeagueMenu();
    // "The United States" is placed by the rest of its name.
    EXPECT_EQ(nationNames(menu.playableNations), (QStringList{"Canada", "The United States"}));
    // One playable league is enough to put a nation in the first group, and its other leagues
    // follow it there, as Prairie League does under Canada. Sweden has only an unplayable league
    // and lands here.
    EXPECT_EQ(nationNames(menu.otherNations), QStringList{"Sweden"});
    ASSERT_EQ(menu.playableNations.size(), 2);
    EXPECT_EQ(leagueNames(menu.playableNations.at(0).playable),
              (QStringList{"Atlantic League", "Northern Senior League"}));
    EXPECT_EQ(leagueNames(menu.playableNations.at(0).others), QStringList{"Prairie League"});
    EXPECT_EQ(menu.playableNations.at(0).nationId, world.canada->GetIndex());
    EXPECT_TRUE(menu.otherNations.at(0).playable.isEmpty());
    EXPECT_EQ(leagueNames(menu.otherNations.at(0).others), QStringList{"Allsvenska Div"});
    EXPECT_EQ(leagueNames(menu.generic), QStringList{"Open League"});

    EXPECT_EQ(filterLeagueButtonText(-1), QStringLiteral("All Leagues"));
    // An id that no league has reads the same as -1, so a stale selection still gives a usable
    // button text.
    EXPECT_EQ(filterLeagueButtonText(4711), QStringLiteral("All Leagues"));
    EXPECT_EQ(filterLeagueButtonText(menu.generic.first()->GetId()), QStringLiteral("Open League"));
}
