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
    ASSERT_TRUE(saveStaffEdit(record).saved);
    EXPECT_FALSE(manager->retired);
    EXPECT_EQ(manager->teamId, club(0)->id);
}

}  // namespace
