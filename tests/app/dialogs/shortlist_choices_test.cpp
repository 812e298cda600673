// The shortlist dialogs without widgets: which names a list may take, the clear question, and creating, clearing
// and deleting the human manager's lists, with every bad index or missing manager changing nothing.
#include "app/dialogs/shortlist_choices.h"

#include "commands/staff_commands.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "world/personal.h"
#include "world/shortlist.h"

#include <gtest/gtest.h>

namespace {

// Puts a manager with three lists into the global person list and makes him the current one,
// because the functions under test find their manager through those globals.
class ShortlistChoices : public ::testing::Test
{
protected:
    ShortlistChoices()
    {
        manager = new CPersonal;
        g_PersonalList.append(manager);
        // He was appended last, so this index finds him even if the list already held others.
        g_CurrentManagerIndex = g_PersonalList.size() - 1;
        for (const char* name : {"Prospects", "Goalies", "Trade Bait"})
            manager->CreateShortlist(QString::fromLatin1(name));
        // Only the list at index 1 holds players, so clearing it, or failing to, can be seen.
        manager->shortlists.at(1)->players = {4, 8, 15};
    }
    // The manager leaves the global list before he is deleted, so no dangling pointer stays there.
    // The index is reset as well, since one test leaves it at 4711.
    ~ShortlistChoices() override
    {
        g_PersonalList.removeAll(manager);
        delete manager;
        g_CurrentManagerIndex = 0;
    }

    // The names in list order, so a comparison shows additions, removals and shifted positions at
    // once.
    QStringList names() const
    {
        QStringList list;
        for (const Shortlist* shortlist : manager->shortlists)
            list << shortlist->name;
        return list;
    }

    CPersonal* manager = nullptr;
};

}  // namespace

TEST_F(ShortlistChoices, NamesMustHoldSomethingAndFitTheField)
{
    // Blank names are refused, but spaces around a real name are not. The last two cases stand on
    // either side of the limit: exactly the maximum length passes, one character more does not.
    const struct
    {
        QString name;
        bool acceptable;
    } cases[] = {
        {"Prospects", true},
        {"", false},
        {"   ", false},
        {" Depth ", true},  // kept as typed
        {QString(commands::kShortlistNameMaxLength, QLatin1Char('x')), true},
        {QString(commands::kShortlistNameMaxLength + 1, QLatin1Char('x')), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commands::isShortlistNameAcceptable(c.name), c.acceptable) << c.name.toStdString();
}

TEST_F(ShortlistChoices, TheClearQuestionCountsThePlayersFromTwoOn)
{
    // None and one share the plain question; the count is named from two on, with a thousands
    // separator in larger numbers.
    EXPECT_EQ(clearShortlistQuestion(0), QStringLiteral("Do you want to clear this shortlist?"));
    EXPECT_EQ(clearShortlistQuestion(1), QStringLiteral("Do you want to clear this shortlist?"));
    EXPECT_EQ(clearShortlistQuestion(2), QStringLiteral("Do you want to remove all 2 players from this shortlist?"));
    EXPECT_EQ(clearShortlistQuestion(1234),
              QStringLiteral("Do you want to remove all 1,234 players from this shortlist?"));
}

TEST_F(ShortlistChoices, CreateClearAndDeleteActOnTheManagersLists)
{
    // The name is already taken by the list at index 0: duplicates are allowed, and the new list
    // goes to the end, empty.
    EXPECT_TRUE(createManagerShortlist(QStringLiteral("Prospects")));
    EXPECT_EQ(names(), (QStringList{"Prospects", "Goalies", "Trade Bait", "Prospects"}));
    EXPECT_TRUE(manager->shortlists.last()->players.isEmpty());

    // Clearing removes the players but keeps the list, its name and its place.
    EXPECT_TRUE(clearManagerShortlist(1));
    EXPECT_TRUE(manager->shortlists.at(1)->players.isEmpty());
    EXPECT_EQ(manager->shortlists.at(1)->name, QStringLiteral("Goalies"));

    // Deleting moves the later lists down by one, so an index taken before is no longer valid for
    // the same list: "Goalies" goes from 1 to 0.
    EXPECT_TRUE(deleteManagerShortlist(0));
    EXPECT_EQ(names(), (QStringList{"Goalies", "Trade Bait", "Prospects"}));
    EXPECT_EQ(managerShortlist(0)->name, QStringLiteral("Goalies"));
}

TEST_F(ShortlistChoices, BadNamesIndexesAndAMissingManagerChangeNothing)
{
    const QStringList before = names();
    EXPECT_FALSE(createManagerShortlist(QString()));
    EXPECT_FALSE(createManagerShortlist(QString(commands::kShortlistNameMaxLength + 1, QLatin1Char('y'))));
    // With three lists the valid indexes are 0 to 2, so 3 is the first one past the end.
    for (int index : {-1, 3, 4711}) {
        EXPECT_FALSE(clearManagerShortlist(index)) << index;
        EXPECT_FALSE(deleteManagerShortlist(index)) << index;
        EXPECT_EQ(managerShortlist(index), nullptr) << index;
    }
    EXPECT_EQ(names(), before);
    EXPECT_EQ(manager->shortlists.at(1)->players.size(), 3);

    // An index outside the person list means there is no manager. The calls below use a valid name
    // and the valid list index 1, so only the missing manager can make them fail. The fixture's
    // own pointer still reaches the lists to show them unchanged.
    g_CurrentManagerIndex = 4711;
    EXPECT_EQ(shortlistManager(), nullptr);
    EXPECT_FALSE(createManagerShortlist(QStringLiteral("Depth")));
    EXPECT_FALSE(clearManagerShortlist(1));
    EXPECT_FALSE(deleteManagerShortlist(1));
    EXPECT_EQ(managerShortlist(1), nullptr);
    EXPECT_EQ(names(), before);
    EXPECT_EQ(manager->shortlists.at(1)->players.size(), 3);
}
