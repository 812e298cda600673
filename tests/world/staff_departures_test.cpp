// Tests of the lists of staff who left each club this year or season: the same places as a walk over every staff
// member, and kept up to date through a job's end, a change of year or season and the staff list's changes.
#include "foundation/globals.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/staff_departures.h"

#include <QtCore/QDate>
#include <gtest/gtest.h>

namespace {

QDate g_departuresToday(2020, 11, 3);

class StaffDepartures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clearStaff();
        g_departuresToday = QDate(2020, 11, 3);
        g_PersonWorldServices.currentDate = [] { return g_departuresToday; };
    }
    void TearDown() override
    {
        clearStaff();
        g_PersonWorldServices = PersonWorldServices();
    }
    static void clearStaff()
    {
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
    }
    // A staff member at the end of the list with the given rows: (team, end year, end month); an end month below
    // 0 leaves the end date incomplete.
    struct Row {
        int32_t team;
        int32_t endYear;
        int32_t endMonth;
    };
    static CPersonal* addStaff(std::initializer_list<Row> rows)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        for (const Row& row : rows) {
            person->AddJobHistoryEntry(row.team, 1000, row.endYear - 2, 7, 1);
            const int at = person->jobHistory.size() - CPersonal::kJobHistoryRowLength;
            person->jobHistory[at + 5] = row.endYear;
            person->jobHistory[at + 6] = row.endMonth;
            person->jobHistory[at + 7] = 12;
        }
        g_PersonalList.append(person);
        return person;
    }
    // The walk the lists stand for: every staff member with a complete end date in the year or season.
    static QVector<int32_t> walked(int32_t team, int year, int season)
    {
        QVector<int32_t> places;
        for (int32_t place = 0; place < g_PersonalList.size(); ++place) {
            const CPersonal* person = g_PersonalList.at(place);
            const int rows = person ? person->jobHistory.size() / CPersonal::kJobHistoryRowLength : 0;
            for (int row = 0; row < rows; ++row) {
                const int32_t end = person->GetJobHistoryValue(row, 5);
                if (person->GetJobHistoryValue(row, 0) == team && end >= 0 && person->GetJobHistoryValue(row, 6) >= 0
                    && person->GetJobHistoryValue(row, 7) >= 0 && (end == year || end == season)) {
                    places.append(place);
                    break;
                }
            }
        }
        return places;
    }
    // The kept list with the places that no longer answer left out (a caller reads each person afresh).
    static QVector<int32_t> kept(int32_t team, int year, int season)
    {
        QVector<int32_t> places;
        const QVector<int32_t> found = staffPlacesLeftClub(team, year, season);
        const QVector<int32_t> truth = walked(team, year, season);
        for (int32_t place : found)
            if (truth.contains(place))
                places.append(place);
        return places;
    }
};

TEST_F(StaffDepartures, MatchTheWalkOverEveryStaffMember)
{
    addStaff({{3, 2020, 5}});                    // left club 3 this year
    addStaff({{3, 2019, 5}, {4, 2020, 2}});      // left 3 last season, 4 this year
    addStaff({{3, 2020, -1}});                   // an incomplete end date
    addStaff({{4, 2016, 5}});                    // long ago
    addStaff({{3, 2020, 1}, {3, 2020, 8}});      // twice this year: listed once
    g_PersonalList.append(nullptr);
    addStaff({{5, 2019, 9}});
    const struct {
        int32_t team;
        int year;
        int season;
    } cases[] = {{3, 2020, 2020}, {3, 2020, 2019}, {4, 2020, 2020}, {4, 2016, 2016}, {5, 2020, 2019}, {6, 2020, 2020}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "team " << c.team << ", year " << c.year << ", season " << c.season);
        EXPECT_EQ(staffPlacesLeftClub(c.team, c.year, c.season), walked(c.team, c.year, c.season));
    }
}

TEST_F(StaffDepartures, FollowAJobsEndTheYearAndTheStaffList)
{
    CPersonal* coach = addStaff({});
    coach->AddJobHistoryEntry(7, 1000, 2018, 7, 1);
    addStaff({{7, 2020, 3}});
    EXPECT_EQ(staffPlacesLeftClub(7, 2020, 2020), QVector<int32_t>({1}));

    coach->CloseJobHistoryEntry();  // ends today, in 2020: the list takes him in place
    EXPECT_EQ(staffPlacesLeftClub(7, 2020, 2020), QVector<int32_t>({0, 1}));

    // A new year asks for other ends.
    g_departuresToday = QDate(2021, 1, 2);
    EXPECT_EQ(kept(7, 2021, 2020), walked(7, 2021, 2020));
    EXPECT_EQ(kept(7, 2021, 2021), QVector<int32_t>());

    // A member joins with a finished job; one leaves the list.
    addStaff({{7, 2021, 1}});
    EXPECT_EQ(kept(7, 2021, 2021), QVector<int32_t>({2}));
    // A place given to another member: the list's length stays, the one removed has the lists taken again.
    CPersonal* newcomer = addStaff({{7, 2021, 2}});
    g_PersonalList.removeLast();
    delete g_PersonalList.at(0);
    newcomer->id = 0;
    g_PersonalList[0] = newcomer;
    EXPECT_EQ(kept(7, 2021, 2021), QVector<int32_t>({0, 2}));
}

}  // namespace
