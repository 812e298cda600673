// The search screen's rules: a search typed without accents and in lower case finds the accented capitalised name
// (players only), the empty search lists everyone active and retired, the filtered hits, the pages of 100 and the
// column sets with and without blind mode.
#include "app/roster/player_search.h"
#include "app/roster/roster_pages.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "world/name_table.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The fixture owns the people and names a test makes, while the global lists the searches read and
// fill hold bare pointers to them.
class SearchRules : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the global lists let go of
        // the people while these still exist.
        g_PlayerList.clear();
        g_RetiredPlayerList.clear();
        g_PersonalList.clear();
        g_PlayerSearchList.clear();
        g_StaffSearchList.clear();
        qDeleteAll(m_names);
    }
    NameEntry* name(const QString& text)
    {
        m_names.append(new NameEntry);
        m_names.last()->name = text;
        return m_names.last();
    }
    // Works for players and staff alike, as both take their names as NameEntry pointers. The
    // returned pointer stays valid when the vector grows, because growing moves the unique_ptr and
    // not the person it owns.
    template <typename T>
    T* named(std::vector<std::unique_ptr<T>>& owner, const QString& first, const QString& last)
    {
        owner.push_back(std::make_unique<T>());
        T* person = owner.back().get();
        person->SetFirstName(name(first));
        person->SetLastName(name(last));
        return person;
    }
    QList<NameEntry*> m_names;
    std::vector<std::unique_ptr<CPlayer>> m_players;
    std::vector<std::unique_ptr<CPersonal>> m_staff;
};

TEST_F(SearchRules, AccentsAndCapitalsAreIgnoredForPlayersOnly)
{
    CPlayer* ake = named(m_players, QStringLiteral("ÅKE"), QStringLiteral("Sjöström"));
    CPlayer* other = named(m_players, QStringLiteral("Erik"), QStringLiteral("Lund"));
    CPlayer* retired = named(m_players, QStringLiteral("Åke"), QStringLiteral("Sjöberg"));
    g_PlayerList << ake << other;
    g_RetiredPlayerList << retired;
    CPersonal* coach = named(m_staff, QStringLiteral("Åke"), QStringLiteral("Sjöström"));
    g_PersonalList << coach;

    // The lists are compared in order, so active players must come before retired ones. "AKE SJÖ"
    // matches the start of both surnames and finds two; "ake sjostrom" leaves out Sjöberg and
    // finds one.
    const struct
    {
        QString text;
        QList<CPlayer*> players;
    } cases[] = {
        {QStringLiteral("ake sjostrom"), {ake}},
        {QStringLiteral("AKE SJÖ"), {ake, retired}},
        {QStringLiteral("sjo"), {ake, retired}},
        {QString(), {ake, other, retired}},  // the empty search lists every active and retired player
        {QStringLiteral("nobody"), {}},
    };
    for (const auto& c : cases) {
        // Each run must replace the earlier hits: "nobody" follows the search that found all three
        // and still has to end empty.
        runPlayerSearch(c.text);
        EXPECT_EQ(g_PlayerSearchList, c.players) << c.text.toStdString();
    }
    EXPECT_EQ(retired->SortFlag, 1);  // marked retired for the table
    // For staff the accents count: the plain spelling finds nobody, while the accented one finds
    // the coach even in lower case.
    runStaffSearch(QStringLiteral("ake sjostrom"));
    EXPECT_TRUE(g_StaffSearchList.isEmpty());
    runStaffSearch(QStringLiteral("åke sjöström"));
    EXPECT_EQ(g_StaffSearchList, QList<CPersonal*>{coach});
    EXPECT_EQ(searchStatusText(3), QStringLiteral("Number of players: 3"));
    EXPECT_EQ(staffSearchStatusText(2), QStringLiteral("Number of staff: 2"));
}

TEST_F(SearchRules, HitsPassTheFilterAndFillPagesOfAHundred)
{
    for (int i = 0; i < 5; ++i)
        g_PlayerList << named(m_players, QStringLiteral("Jan"), QStringLiteral("Berg%1").arg(i));
    runPlayerSearch(QStringLiteral("jan"));
    // The test sets no filter of its own, so all five hits are expected to pass.
    EXPECT_EQ(filteredPlayerHits().size(), 5);
    const struct
    {
        // Pages are the hits divided by 100 and rounded up, but at least one: 101 hits need 2
        // pages, 200 still fit on 2, and 0 hits keep a single empty page.
        int hits, pages;
    } cases[] = {{0, 1}, {1, 1}, {100, 1}, {101, 2}, {200, 2}, {300, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(listPageCount(c.hits), c.pages) << c.hits;
        // "Next" never reaches an empty page.
        EXPECT_EQ(steppedListPage(c.pages - 1, 1, c.hits), c.pages - 1) << c.hits;
    }
}

TEST_F(SearchRules, TheColumnSetsWithAndWithoutBlindMode)
{
    const QList<RosterComboEntry> normal = searchComboEntries(false);
    const QList<RosterComboEntry> blind = searchComboEntries(true);
    // The sizes are asserted first because the at() calls below need these positions to exist.
    ASSERT_EQ(normal.size(), 19);
    ASSERT_EQ(blind.size(), 13);
    for (int separator : {3, 6, 12})
        EXPECT_TRUE(normal.at(separator).separator()) << separator;
    for (int separator : {3, 6})
        EXPECT_TRUE(blind.at(separator).separator()) << separator;
    // Blind mode has six entries fewer, all ahead of this one, so column set 11 moves from
    // position 13 to 7. Set 18 moves from 18 to 12 in the same way.
    EXPECT_EQ(searchColumnSetAt(13, false), 11);
    EXPECT_EQ(searchColumnSetAt(7, true), 11);
    // Position 3 is a separator and stands for no column set, hence -1.
    EXPECT_EQ(searchColumnSetAt(3, false), -1);
    EXPECT_EQ(searchComboIndexOf(18, false), 18);
    EXPECT_EQ(searchComboIndexOf(18, true), 12);
    EXPECT_EQ(searchComboIndexOf(6, true), 0);  // a detailed set has no entry in blind mode
    EXPECT_EQ(searchComboIndexOf(1, false), 0);  // nor has the biography here
}

}  // namespace
