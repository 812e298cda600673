// The staff tables' column orders: every column of every kind a strict weak order over members with ties, without
// a nation and without records; the keys' directions, bands and tie-breaks; the career sums without wrapping.
#include "support/mini_world.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/orders/staff_table_orders.h"
#include "world/personal.h"
#include "world/staff_career_totals.h"
#include "world/stat_lines.h"

#include <gtest/gtest.h>

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <deque>
#include <memory>
#include <vector>

namespace {

// Staff start from neutral values, so a test sets just the fields its column reads. The orders
// take a StaffTableView besides the two members, because the club columns depend on the team on
// view.
class StaffTableOrdersTest : public ::testing::Test
{
protected:
    CPersonal* staff(const QString& last)
    {
        names.emplace_back();
        names.back().name = last;
        people.push_back(std::make_unique<CPersonal>());
        CPersonal* person = people.back().get();
        person->SetLastName(&names.back());
        // The starting nation 9999 counts as no nation, and the nation test relies on that
        // default; the starting job 4 is a scout's.
        person->nation = 9999;
        person->birthCity = -1;
        person->scoutingRegionId = -1;
        person->scoutingStateId = -1;
        person->hasAssignment = 0;
        person->job = 4;
        person->salary = 0;
        person->reputation = 0;
        person->evaluateAbilities = 0;
        person->evaluatePotential = 0;
        return person;
    }
    StaffSeasonRecord* record(CPersonal* person, uint16_t year, uint16_t teamId, uint16_t games, uint16_t kind = 1)
    {
        // The record goes into the person's own list and is returned as well, so a caller can set
        // further fields such as wins on the spot.
        auto* r = new StaffSeasonRecord;
        r->year = year;
        r->teamId = teamId;
        r->leagueId = 0;
        r->gameKind = kind;
        r->gamesPlayed = games;
        person->seasonRecords.append(r);
        return r;
    }
    static QStringList lastNames(const QList<CPersonal*>& list)
    {
        QStringList out;
        for (const CPersonal* p : list)
            out.append(p ? p->GetLastName() : QStringLiteral("(none)"));
        return out;
    }
    static void setAssignment(CPersonal* person, double days)
    {
        person->hasAssignment = 1;
        person->scoutingAssignment.clear();
        // The entries must exist before the indexes 13, 16 and 18 are written, so the whole row is
        // first rebuilt with -1.0; clearing it lets the helper run again on the same person.
        for (int i = 0; i < CPersonal::kAssignmentColumns; ++i)
            person->scoutingAssignment.append(-1.0);
        person->scoutingAssignment[16] = 1.0;  // not the short list
        person->scoutingAssignment[18] = 0.0;  // not one player
        person->scoutingAssignment[13] = days;
    }

    // Declared first and so destroyed last, the small world outlives the staff whose nation and
    // city numbers refer to it.
    rkv_test::MiniWorld geography;
    std::deque<NameEntry> names;
    std::vector<std::unique_ptr<CPersonal>> people;
    StaffTableView view;  // the league and club on view
};

TEST_F(StaffTableOrdersTest, EveryColumnOfEveryKindIsAStrictWeakOrder)
{
    view.teamId = 3;
    std::vector<const CPersonal*> items;
    static const char* const kLast[] = {"Adams", "Adams", "", "berg", "Berg", "Cole", "Adams", "Dunn", "Eck"};
    for (int i = 0; i < 9; ++i) {
        CPersonal* p = staff(QString::fromLatin1(kLast[i]));
        p->job = i % 8;
        p->nation = i % 3 == 0 ? 9999 : uint16_t(i % 2);
        p->birthCity = i % 4 == 0 ? -1 : i % 3;
        p->salary = (i % 3) * 100000;
        p->reputation = uint16_t(i % 2 * 50);
        p->evaluateAbilities = uint16_t(9 + i % 3);
        p->evaluatePotential = uint16_t(i % 4 * 5);
        p->scoutingRegionId = i % 5 == 0 ? 77 : (i % 5 == 1 ? 1 : -1);
        p->scoutingStateId = i % 2 ? 100 : -1;
        if (i % 3 == 1)
            setAssignment(p, i == 4 ? 9999.0 : 14.0);
        if (i % 2 == 0)  // half of them have no records at all
            continue;
        // Members 1 and 7 end up with the same seasons, 2011 and 2012, and the same 10 + 20 games,
        // which gives the career columns a tie between two members who have records.
        record(p, uint16_t(2010 + i % 3), uint16_t(i % 2 ? 3 : 5), uint16_t(10 * (i % 3)));
        record(p, uint16_t(2012), 3, 20)->champion = i % 3 == 0;
    }
    items.push_back(nullptr);
    // The ranges run past the real tables: kind 10 and the columns beyond a kind's last have no
    // order, yet StaffTableLess must still answer without contradicting itself.
    for (int kind = 0; kind <= 10; ++kind)
        for (int column = 0; column <= 14; ++column)
            for (bool ascending : {true, false}) {
                auto less = [&](const CPersonal* a, const CPersonal* b) {
                    return StaffTableLess(kind, column, ascending, a, b, view);
                };
                for (const CPersonal* a : items) {
                    // 11 kinds, 15 columns and 2 directions make 330 orders, each tried on 1000
                    // triples, so ASSERT stops at the first contradiction instead of flooding the
                    // output.
                    ASSERT_FALSE(less(a, a)) << kind << "/" << column;
                    for (const CPersonal* b : items) {
                        ASSERT_FALSE(less(a, b) && less(b, a)) << kind << "/" << column;
                        for (const CPersonal* c : items) {
                            if (less(a, b) && less(b, c)) {
                                ASSERT_TRUE(less(a, c)) << kind << "/" << column;
                            }
                            // Ties have to be transitive too. Rating bands are a risk here: if 9
                            // tied with 10 and 10 with 11 while 9 went before 11, sorting would be
                            // undefined.
                            const bool tieAB = !less(a, b) && !less(b, a);
                            const bool tieBC = !less(b, c) && !less(c, b);
                            if (tieAB && tieBC) {
                                ASSERT_TRUE(!less(a, c) && !less(c, a)) << kind << "/" << column;
                            }
                        }
                    }
                }
            }
}

TEST_F(StaffTableOrdersTest, ColumnsWithAndWithoutAnOrder)
{
    // lastColumn is the highest column with an order; each kind is tried from 0 up to it, then one
    // step past either end.
    const struct {
        int kind;
        int lastColumn;
    } cases[] = {{0, 9}, {1, 7}, {2, 11}, {3, 10}, {4, 12}, {5, 7}, {6, 12}, {7, 13}, {8, 11}, {9, 12}};
    for (const auto& c : cases) {
        for (int column = 0; column <= c.lastColumn; ++column)
            EXPECT_TRUE(StaffTableHasOrder(c.kind, column)) << c.kind << "/" << column;
        EXPECT_FALSE(StaffTableHasOrder(c.kind, c.lastColumn + 1)) << c.kind;
        EXPECT_FALSE(StaffTableHasOrder(c.kind, -1)) << c.kind;
    }
    EXPECT_FALSE(StaffTableHasOrder(10, 0));
    QList<CPersonal*> list = {staff("Zorn"), staff("Abel")};
    // Kind 0 ends at column 9, so column 12 is refused, and the list must come back as it went in:
    // Zorn still before Abel.
    EXPECT_FALSE(SortStaffTable(list, 0, 12, true, view));
    EXPECT_EQ(lastNames(list), (QStringList{"Zorn", "Abel"}));
}

TEST_F(StaffTableOrdersTest, EqualSalariesGoByLastNameUnderBothIndicators)
{
    CPersonal* moss = staff("Moss");
    CPersonal* abel = staff("Abel");
    CPersonal* rich = staff("Rich");
    moss->salary = abel->salary = 200000;
    rich->salary = 900000;
    QList<CPersonal*> list = {moss, rich, abel};
    // Ascending means the greatest salary first here. The direction turns the salary key but not
    // the name, so the descending list is not the mirror of the ascending one.
    ASSERT_TRUE(SortStaffTable(list, 0, 5, true, view));
    EXPECT_EQ(lastNames(list), (QStringList{"Rich", "Abel", "Moss"}));
    ASSERT_TRUE(SortStaffTable(list, 0, 5, false, view));
    EXPECT_EQ(lastNames(list), (QStringList{"Abel", "Moss", "Rich"}));
}

TEST_F(StaffTableOrdersTest, StaffWithoutANationStandFirstAscendingAndLastDescending)
{
    CPersonal* none1 = staff("Nobody");
    CPersonal* none2 = staff("Anybody");
    CPersonal* canadian = staff("Cole");
    canadian->nation = 0;  // Canada
    CPersonal* swede = staff("Berg");
    swede->nation = 2;  // Sweden
    CPersonal* unknown = staff("Lost");
    unknown->nation = 55;  // names no nation
    QList<CPersonal*> list = {canadian, none1, swede, unknown, none2};
    ASSERT_TRUE(SortStaffTable(list, 0, 3, true, view));
    // Three members have no nation and fill places 0 to 2; the check starts at place 3 because the
    // test leaves their order among themselves open.
    EXPECT_EQ(lastNames(list.mid(3)), (QStringList{"Cole", "Berg"}));
    ASSERT_TRUE(SortStaffTable(list, 0, 3, false, view));
    EXPECT_EQ(lastNames(list.mid(0, 2)), (QStringList{"Berg", "Cole"}));
    EXPECT_EQ(list.size(), 5);
    // 9999 and 55 tie both ways although the names differ, so this column has no name tie-break
    // for members without a nation.
    EXPECT_FALSE(StaffTableLess(0, 3, true, none1, unknown, view) || StaffTableLess(0, 3, true, unknown, none1, view));
}

TEST_F(StaffTableOrdersTest, RatingBandsNineAndTenAreEqualSoThePotentialDecides)
{
    CPersonal* nine = staff("Nine");
    CPersonal* ten = staff("Ten");
    nine->evaluateAbilities = 9;
    ten->evaluateAbilities = 10;
    // Nine's potential of 18 beats 4 although Ten's ability is the greater number, which shows
    // that 9 and 10 fall in one band.
    nine->evaluatePotential = 18;
    ten->evaluatePotential = 4;
    EXPECT_TRUE(StaffTableLess(1, 5, true, nine, ten, view));
    EXPECT_TRUE(StaffTableLess(5, 6, true, nine, ten, view));
    ten->evaluatePotential = 18;  // same bands: last name
    EXPECT_TRUE(StaffTableLess(1, 5, true, nine, ten, view));
    EXPECT_TRUE(StaffTableLess(1, 5, false, nine, ten, view));
    ten->evaluateAbilities = 14;  // another band: the ability decides
    EXPECT_TRUE(StaffTableLess(1, 5, true, ten, nine, view));
    EXPECT_TRUE(StaffTableLess(1, 5, false, nine, ten, view));
}

TEST_F(StaffTableOrdersTest, AssignmentsGoZToASoNoAssignmentComesBeforeFreeAgents)
{
    CPersonal* idle = staff("Idle");
    CPersonal* busy = staff("Busy");
    CPersonal* permanent = staff("Ever");
    setAssignment(busy, 21.0);
    setAssignment(permanent, 9999.0);
    // The expected order rests on this text: read from Z to A, it comes after the text of a member
    // who has no assignment.
    ASSERT_EQ(busy->GetScoutingAssignmentText(), QStringLiteral("Free Agents"));
    QList<CPersonal*> list = {busy, idle};
    ASSERT_TRUE(SortStaffTable(list, 5, 4, true, view));
    EXPECT_EQ(lastNames(list), (QStringList{"Idle", "Busy"}));
    list = {idle, busy, permanent};
    ASSERT_TRUE(SortStaffTable(list, 5, 5, true, view));
    // Column 5 goes by days, the most first: 9999, then 21, then the member with none.
    EXPECT_EQ(lastNames(list), (QStringList{"Ever", "Busy", "Idle"}));
    ASSERT_TRUE(SortStaffTable(list, 5, 5, false, view));
    EXPECT_EQ(lastNames(list), (QStringList{"Idle", "Busy", "Ever"}));
}

TEST_F(StaffTableOrdersTest, JobRankPutsOwnersFirstAndTrainersAndCommissionersAfterScouts)
{
    CPersonal* trainer = staff("Trainer");
    trainer->job = 7;
    CPersonal* commissioner = staff("Alder");
    commissioner->job = 6;
    CPersonal* owner = staff("Owner");
    owner->job = 3;
    CPersonal* scout = staff("Scout");
    scout->job = 4;
    CPersonal* coach = staff("Coach");
    coach->job = 2;
    // The rank is not the job number, since owner 3 stands before coach 2, and not the name, since
    // Alder would then lead.
    QList<CPersonal*> list = {trainer, commissioner, scout, owner, coach};
    ASSERT_TRUE(SortStaffTable(list, 0, 1, true, view));
    EXPECT_EQ(lastNames(list), (QStringList{"Owner", "Coach", "Scout", "Alder", "Trainer"}));
}

TEST_F(StaffTableOrdersTest, TheClubHistoryViewCountsOnlyTheSeasonsWithTheCurrentClub)
{
    view.teamId = 3;
    CPersonal* stayer = staff("Stayer");
    CPersonal* mover = staff("Mover");
    record(stayer, 2015, 3, 82)->wins = 40;
    record(mover, 2016, 3, 82)->wins = 30;
    record(mover, 2010, 8, 82)->wins = 60;  // another club
    record(mover, 2016, 3, 10, 5)->wins = 10;  // playoffs never count
    // 30 leaves out the 60 wins with club 8, 90 adds them, and neither includes the 10 playoff
    // wins.
    EXPECT_EQ(StaffCareerTotalsFor(*mover, 9, view).wins, 30u);
    EXPECT_EQ(StaffCareerTotalsFor(*mover, 7, view).wins, 90u);
    QList<CPersonal*> list = {mover, stayer};
    ASSERT_TRUE(SortStaffTable(list, 9, 4, true, view));  // "W"
    EXPECT_EQ(lastNames(list), (QStringList{"Stayer", "Mover"}));
    ASSERT_TRUE(SortStaffTable(list, 7, 4, true, view));
    EXPECT_EQ(lastNames(list), (QStringList{"Mover", "Stayer"}));
    // "FROM-TO" sorts by the seasons the view shows: with the club the mover came later.
    ASSERT_TRUE(SortStaffTable(list, 9, 1, true, view));
    // Ascending puts the later first season on top: 2016 against 2015 with the club, but 2010
    // against 2015 once the other club counts.
    EXPECT_EQ(lastNames(list), (QStringList{"Mover", "Stayer"}));
    ASSERT_TRUE(SortStaffTable(list, 7, 1, true, view));
    EXPECT_EQ(lastNames(list), (QStringList{"Stayer", "Mover"}));
}

TEST_F(StaffTableOrdersTest, EqualFirstSeasonsGoByTheLaterLastSeason)
{
    CPersonal* longer = staff("Zed");
    CPersonal* shorter = staff("Abe");
    record(longer, 2015, 1, 10);
    record(longer, 2021, 1, 10);
    record(shorter, 2015, 1, 10);
    record(shorter, 2019, 1, 10);
    EXPECT_TRUE(StaffTableLess(7, 1, true, longer, shorter, view));
    // Descending turns the last season as well, unlike a name tie-break: 2019 now goes before
    // 2021.
    EXPECT_TRUE(StaffTableLess(7, 1, false, shorter, longer, view));
}

TEST_F(StaffTableOrdersTest, CareerSumsDoNotWrapPastSixteenBits)
{
    CPersonal* big = staff("Big");
    CPersonal* small = staff("Small");
    // Three times 30000 is 90000; in sixteen bits that would wrap to 24464, less than Small's
    // 30000, and both columns would sort the wrong way.
    for (int year = 0; year < 3; ++year)
        record(big, uint16_t(2000 + year), 1, 30000)->points = 30000;
    record(small, 2000, 1, 30000)->points = 30000;
    const StaffCareerTotals t = StaffCareerTotalsFor(*big, 7, view);
    EXPECT_EQ(t.games, 90000u);
    EXPECT_EQ(t.points, 90000u);
    EXPECT_EQ(t.firstYear, 2000);
    EXPECT_EQ(t.lastYear, 2002);
    EXPECT_TRUE(StaffTableLess(7, 3, true, big, small, view));
    EXPECT_TRUE(StaffTableLess(7, 8, true, big, small, view));
}

TEST_F(StaffTableOrdersTest, MembersWithoutRecordsStandLastAscendingAndAmongThemselvesByName)
{
    CPersonal* none1 = staff("Young");
    CPersonal* none2 = staff("Abel");
    CPersonal* played = staff("Moss");
    record(played, 2014, 1, 5);
    QList<CPersonal*> list = {none1, played, none2};
    ASSERT_TRUE(SortStaffTable(list, 7, 3, true, view));
    EXPECT_EQ(lastNames(list), (QStringList{"Moss", "Abel", "Young"}));
    ASSERT_TRUE(SortStaffTable(list, 7, 3, false, view));
    // Turning the direction moves the members without records to the front, but Abel stays before
    // Young.
    EXPECT_EQ(lastNames(list), (QStringList{"Abel", "Young", "Moss"}));
    // The record with team 1 is still there; with no team on view kind 9 has nothing to match it
    // against.
    view.teamId = -1;  // no club: the club view's set is empty
    EXPECT_EQ(StaffCareerTotalsFor(*played, 9, view).games, 0u);
    EXPECT_FALSE(StaffCareerSetAvailable(9, view));
}

}  // namespace
