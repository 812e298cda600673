// The staff editor's rules: an unchanged record saves every staff member unchanged; an impossible birth date and an
// unknown city keep the old values and say so; a value out of range is refused; a general manager moved to
// another club releases that club's general manager, and the move survives a save and reload.
#include "commands/staff_edit.h"

#include "commands/editor_world.h"

namespace {

using StaffEdit = rkv_test::EditorWorld;

TEST_F(StaffEdit, AnUnchangedRecordSavesEveryStaffMemberUnchanged)
{
    for (CPersonal* staff : g_PersonalList) {
        const QByteArray before = bytes(*staff);
        const EditSaveResult result = saveStaffEdit(loadStaffEdit(staff->id));
        ASSERT_TRUE(result.saved) << result.error.toStdString();
        EXPECT_TRUE(result.notes.isEmpty());
        EXPECT_EQ(bytes(*staff), before) << "staff member " << staff->id;
    }
}

TEST_F(StaffEdit, AnImpossibleBirthDateAndAnUnknownCityKeepTheOldValues)
{
    CPersonal* staff = CPersonal::get(club(1)->generalManagerId);
    const QDate born = staff->birthDate;
    StaffEditRecord record = loadStaffEdit(staff->id);
    record.birthMonth = 2;
    record.birthDay = 31;
    record.city = QStringLiteral("Atlantis");
    record.values[QStringLiteral("_Tactics")] = 17;
    const EditSaveResult result = saveStaffEdit(record);
    ASSERT_TRUE(result.saved);
    ASSERT_EQ(result.notes.size(), 2);
    EXPECT_TRUE(result.notes.join(' ').contains(QLatin1String("31 February")));
    EXPECT_TRUE(result.notes.join(' ').contains(QLatin1String("Atlantis")));
    EXPECT_EQ(staff->birthDate, born);
    EXPECT_EQ(staff->birthCity, 0);
    EXPECT_EQ(staff->tactics, 17);
}

TEST_F(StaffEdit, AValueOutOfRangeIsRefusedNamingTheField)
{
    CPersonal* staff = CPersonal::get(club(1)->generalManagerId);
    const QByteArray before = bytes(*staff);
    StaffEditRecord record = loadStaffEdit(staff->id);
    record.values[QStringLiteral("_Motivation")] = 21;
    record.firstName = QStringLiteral("Changed");
    const EditSaveResult result = saveStaffEdit(record);
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(result.error.contains(QLatin1String("Motivation")));
    EXPECT_EQ(bytes(*staff), before);
}

TEST_F(StaffEdit, ANameThatWouldShowAsAnotherIsRefusedAndWritesNothing)
{
    CPersonal* staff = CPersonal::get(club(1)->generalManagerId);
    const QByteArray before = bytes(*staff);
    for (const QString& typed : {QStringLiteral("Lind\u202Eqvist"), QStringLiteral("\u200B\u2060")}) {
        StaffEditRecord record = loadStaffEdit(staff->id);
        record.firstName = typed;
        record.values[QStringLiteral("_Tactics")] = 17;
        const EditSaveResult result = saveStaffEdit(record);
        EXPECT_FALSE(result.saved);
        EXPECT_TRUE(result.error.startsWith(QLatin1String("A first name "))) << result.error.toStdString();
        EXPECT_EQ(bytes(*staff), before);
    }
}

TEST_F(StaffEdit, AGeneralManagerMovedToAnotherClubReleasesItsGeneralManager)
{
    CPersonal* mover = CPersonal::get(club(1)->generalManagerId);
    CPersonal* released = CPersonal::get(club(2)->generalManagerId);
    StaffEditRecord record = loadStaffEdit(mover->id);
    record.clubId = club(2)->id;
    record.values[QStringLiteral("_Salary")] = 250000;
    ASSERT_TRUE(saveStaffEdit(record).saved);
    EXPECT_EQ(club(2)->generalManagerId, mover->id);
    EXPECT_EQ(club(1)->generalManagerId, -1);
    EXPECT_EQ(mover->teamId, club(2)->id);
    EXPECT_EQ(mover->salary, 250000);
    EXPECT_EQ(released->teamId, -1);
    EXPECT_EQ(released->salary, 0);
    const int moverId = mover->id;
    ASSERT_TRUE(saveAndReload());
    EXPECT_EQ(CTeam::get(2)->generalManagerId, moverId);
    EXPECT_EQ(CPersonal::get(moverId)->teamId, 2);
    EXPECT_EQ(CPersonal::get(moverId)->salary, 250000);
}

TEST_F(StaffEdit, AHumanManagerCannotBeRetired)
{
    StaffEditRecord record = loadStaffEdit(manager->id);
    record.retired = true;
    const EditSaveResult result = saveStaffEdit(record);
    ASSERT_TRUE(result.saved);
    EXPECT_FALSE(manager->retired);
    EXPECT_EQ(manager->teamId, club(0)->id);
    ASSERT_EQ(result.notes.size(), 1) << "the tick that was not kept is told";
    EXPECT_TRUE(result.notes.first().contains(QLatin1String("Retired")));
}

// Someone at a club keeps a contract: a length or a salary typed down to 0, or a move to a club without either, is
// refused and nothing is saved; a contract that runs out is left for the season to end.
TEST_F(StaffEdit, AStaffMemberAtAClubKeepsAContractOfAYearAndASalary)
{
    CPersonal* staff = CPersonal::get(club(1)->generalManagerId);
    ASSERT_GT(staff->contractYears, 0);
    ASSERT_GT(staff->salary, 0);
    struct Case {
        const char* what;
        const char* key;
    } cases[] = {{"no years", "_ConLength"}, {"no salary", "_Salary"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = bytes(*staff);
        StaffEditRecord record = loadStaffEdit(staff->id);
        record.values[QLatin1String(c.key)] = 0;
        const EditSaveResult result = saveStaffEdit(record);
        EXPECT_FALSE(result.saved);
        EXPECT_TRUE(result.error.contains(QLatin1String("at least one year"))) << result.error.toStdString();
        EXPECT_EQ(bytes(*staff), before);
    }
    // Leaving the club, no contract is needed.
    StaffEditRecord leaving = loadStaffEdit(staff->id);
    leaving.clubId = -1;
    leaving.values[QStringLiteral("_ConLength")] = 0;
    leaving.values[QStringLiteral("_Salary")] = 0;
    EXPECT_TRUE(saveStaffEdit(leaving).saved);
    EXPECT_EQ(staff->teamId, -1);
    // Back to a club with nothing typed: refused until a contract is.
    StaffEditRecord joining = loadStaffEdit(staff->id);
    joining.clubId = club(1)->id;
    EXPECT_FALSE(saveStaffEdit(joining).saved);
    joining.values[QStringLiteral("_ConLength")] = 2;
    joining.values[QStringLiteral("_Salary")] = 300000;
    ASSERT_TRUE(saveStaffEdit(joining).saved);
    EXPECT_EQ(staff->teamId, club(1)->id);
    EXPECT_EQ(staff->contractYears, 2);
}

}  // namespace
