// The orders of staff members and their season records: the hiring order by sort key, the coaching posts' orders
// and the records by year.
#include "world/name_table.h"
#include "world/orders/staff_orders.h"
#include "world/personal.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace {

// Each test gets its own fixture, which owns the staff and their name entries until the test ends;
// the lists under test borrow raw pointers and may hold null for a missing member.
class StaffOrdersTest : public ::testing::Test
{
protected:
    CPersonal* staff(const QString& last, int32_t key = 0)
    {
        // The deque matters here: growing at its end leaves earlier entries where they are, so the
        // address given to SetLastName stays valid as more staff are added.
        names.emplace_back();
        names.back().name = last;
        people.push_back(std::make_unique<CPersonal>());
        CPersonal* person = people.back().get();
        person->SetLastName(&names.back());
        person->sortKey = key;
        return person;
    }
    static QStringList lastNames(const QList<CPersonal*>& list)
    {
        QStringList out;
        for (const CPersonal* p : list)
            out.append(p ? p->GetLastName() : QStringLiteral("(none)"));
        return out;
    }

    std::deque<NameEntry> names;
    std::vector<std::unique_ptr<CPersonal>> people;
};

TEST_F(StaffOrdersTest, CandidatesGoByTheGreaterSortKeyThenByLastNameAndAMissingOneLast)
{
    // Moss leads with 85, Baker and Young tie on 70 and fall back to the name, and Abel's -5 still
    // stands before the null, so a missing member does not count as key 0.
    QList<CPersonal*> list = {staff(QStringLiteral("Young"), 70), nullptr, staff(QStringLiteral("Baker"), 70),
                              staff(QStringLiteral("Moss"), 85), staff(QStringLiteral("Abel"), -5)};
    std::sort(list.begin(), list.end(), LessByStaffSortKey);
    EXPECT_EQ(lastNames(list), (QStringList{"Moss", "Baker", "Young", "Abel", "(none)"}));
}

TEST_F(StaffOrdersTest, CoachingOrdersReadTheirOwnRatingAndLeaveEqualRatingsTied)
{
    CPersonal* goalies = staff(QStringLiteral("Zorn"));
    CPersonal* forwards = staff(QStringLiteral("Abel"));
    // The two ratings run opposite ways, 18 against 9 and 7 against 16, so an order that read the
    // wrong field would fail one of the checks.
    goalies->coachingGoalies = 18;
    forwards->coachingGoalies = 9;
    goalies->coachingForwards = 7;
    forwards->coachingForwards = 16;
    goalies->coachingDefense = forwards->coachingDefense = 12;
    EXPECT_TRUE(LessByGoalieCoaching(goalies, forwards));
    EXPECT_TRUE(LessByOffenceCoaching(forwards, goalies));
    EXPECT_FALSE(LessByDefenceCoaching(goalies, forwards) || LessByDefenceCoaching(forwards, goalies))
        << "no name tie-break";
    EXPECT_TRUE(LessByDefenceCoaching(goalies, nullptr));
    EXPECT_FALSE(LessByDefenceCoaching(nullptr, goalies));
}

TEST_F(StaffOrdersTest, StaffOrdersAreStrictWeakOrders)
{
    std::vector<const CPersonal*> items;
    // Members 0 and 6 share both the name Adams and the key 0, which makes a full tie.
    static const char* const kLast[] = {"Adams", "Adams", "", "berg", "Berg", "Cole", "Adams", "Dunn"};
    for (int i = 0; i < 8; ++i) {
        CPersonal* p = staff(QString::fromLatin1(kLast[i]), i % 3);
        p->coachingGoalies = uint16_t(i % 2);
        p->coachingForwards = uint16_t(i % 3);
        p->coachingDefense = uint16_t(i % 4);
        items.push_back(p);
    }
    items.push_back(nullptr);
    items.push_back(nullptr);
    for (auto order : {LessByStaffSortKey, LessByGoalieCoaching, LessByOffenceCoaching, LessByDefenceCoaching})
        for (const CPersonal* a : items)
            for (const CPersonal* b : items) {
                // With a and b the same member this also proves that nothing goes before itself.
                EXPECT_FALSE(order(a, b) && order(b, a));
                for (const CPersonal* c : items) {
                    if (order(a, b) && order(b, c)) {
                        EXPECT_TRUE(order(a, c));
                    }
                    // Two members tie when neither goes first. std::sort needs ties to carry over
                    // from a-b and b-c to a-c, or its behaviour is undefined.
                    const bool tieAB = !order(a, b) && !order(b, a);
                    const bool tieBC = !order(b, c) && !order(c, b);
                    if (tieAB && tieBC) {
                        EXPECT_TRUE(!order(a, c) && !order(c, a));
                    }
                }
            }
}

TEST(StaffRecordOrders, SeasonRecordsGoByYearTheEarlierFirst)
{
    StaffSeasonRecord r2019, r2017, r2018;
    r2019.year = 2019;
    r2017.year = 2017;
    r2018.year = 2018;
    // The null starts in the middle, so the sort has to move it to the end.
    QList<StaffSeasonRecord*> list = {&r2019, nullptr, &r2017, &r2018};
    std::sort(list.begin(), list.end(), LessByRecordYear);
    EXPECT_EQ(list, (QList<StaffSeasonRecord*>{&r2017, &r2018, &r2019, nullptr}));
}

}  // namespace
