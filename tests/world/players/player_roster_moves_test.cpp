// The player's side of roster moves: the send-down to the junior club holding his rights, absences, line
// numbers and the college stay.
#include "support/world_date_hook.h"
#include "world/leagues/league_test_helpers.h"

#include <gtest/gtest.h>

namespace {

// A senior league with a club, a major-junior league with the club holding the player's junior rights.
struct SendDownWorld
{
    // Puts the player on the senior club in every place a send-down has to clear: both roster
    // lists, the captaincy, a forward slot, and the dressed and status fields. His junior rights
    // are left unset so that a test can try the refusal first.
    SendDownWorld()
    {
        senior = world.addLeague();
        junior = world.addLeague();
        junior->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
        club = world.addTeam(senior->m_iId);
        juniorClub = world.addTeam(junior->m_iId);
        player = world.addPlayer(club->id);
        player->FranchiseId = club->id;
        player->DefaultNumber = 17;
        club->franchiseRoster.append(player);
        club->rosterForwards.append(player);
        club->captain = player->id;
        club->SetForwardSlot(player->id, 4);
        player->Dressed = true;
        player->RosterStatus = 1;
    }

    // The hook is declared after the world, so it is constructed second and destroyed first. The
    // pointers below come from the world's add calls, and the tests do not delete them.
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CLeague* senior;
    CLeague* junior;
    CTeam* club;
    CTeam* juniorClub;
    CPlayer* player;
};

TEST(PlayerRosterMoves, SendDownGoesToTheJuniorClubHoldingHisRights)
{
    SendDownWorld w;
    EXPECT_EQ(w.player->GetLineNumber(), 1);  // the fifth forward slot is on the second line
    EXPECT_FALSE(w.player->SendDown(w.club));  // nobody holds his junior rights
    EXPECT_EQ(w.player->GetTeamId(), w.club->id);

    // The rights are kept per league, so they are set under the junior league's id. They are the
    // only thing changed between the refused call and the one that succeeds, and they outlast the
    // move.
    w.player->SetLeagueRightsTeam(w.junior->m_iId, w.juniorClub->id);
    ASSERT_TRUE(w.player->SendDown(w.club));
    EXPECT_EQ(w.player->GetTeamId(), w.juniorClub->id);
    EXPECT_FALSE(w.club->franchiseRoster.contains(w.player));
    EXPECT_FALSE(w.club->rosterForwards.contains(w.player));
    EXPECT_TRUE(w.juniorClub->franchiseRoster.contains(w.player));
    EXPECT_EQ(w.club->captain, -1);
    // 99 is the answer once he no longer has a slot; the slot itself goes back to -1.
    EXPECT_EQ(w.player->GetLineNumber(), 99);
    EXPECT_EQ(w.club->GetForwardSlot(4), -1);
    EXPECT_FALSE(w.player->Dressed);
    EXPECT_EQ(w.player->RosterStatus, 0);
    EXPECT_EQ(w.player->GetLeagueRightsTeam(w.junior->m_iId), w.juniorClub->id);
    ASSERT_FALSE(w.player->Transactions.isEmpty());
    const PlayerTransaction& sent = w.player->Transactions.last();
    EXPECT_EQ(sent.Kind, TRANSACTION_SENT_DOWN);
    EXPECT_EQ(sent.FromTeamId, w.juniorClub->id);  // the junior club first, the club he leaves second
    EXPECT_EQ(sent.ToTeamId, w.club->id);
}

TEST(PlayerRosterMoves, AbsencesKeepOneOfEachKindAndNeverVacationWithDuty)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CPlayer* player = world.addPlayer();
    // Reads the list afresh at each call, so the same helper shows the kinds in their stored order
    // after every step.
    const auto kinds = [player] {
        QList<int32_t> list;
        for (const AbsenceEntry& absence : player->Absences)
            list << absence.Kind;
        return list;
    };
    player->AddAbsence(ABSENCE_VACATION);
    player->AddAbsence(ABSENCE_VACATION);
    EXPECT_EQ(kinds(), (QList<int32_t>{ABSENCE_VACATION}));
    // The duty pushes the vacation out instead of joining it, whereas the unfit entry added next
    // stands beside the duty.
    player->AddAbsence(ABSENCE_INTERNATIONAL);
    EXPECT_EQ(kinds(), (QList<int32_t>{ABSENCE_INTERNATIONAL}));
    player->AddAbsence(ABSENCE_UNFIT);
    ASSERT_EQ(player->Absences.size(), 2);
    // The length is checked as a range from 14 to 34, both ends included, not as one fixed number.
    EXPECT_GE(player->Absences.last().Count, 14);
    EXPECT_LE(player->Absences.last().Count, 34);
    player->RemoveAbsence(ABSENCE_INTERNATIONAL);
    EXPECT_EQ(kinds(), (QList<int32_t>{ABSENCE_UNFIT}));
}

TEST(PlayerRosterMoves, AfterAMoveASeasonThatIsOverMeansVacation)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CLeague* league = world.addLeague();
    CTeam* club = world.addTeam(league->m_iId);
    CPlayer* player = world.addPlayer(club->id);
    // Appended directly, without AddAbsence and its rules. Together with the non-zero status it
    // gives the reset something to clear.
    player->Absences.append(AbsenceEntry{ABSENCE_INTERNATIONAL, 0});
    player->RosterStatus = 5;
    league->m_nSeasonPhase = SEASON_REGULAR;
    player->ResetAbsences();
    EXPECT_TRUE(player->Absences.isEmpty());
    EXPECT_EQ(player->RosterStatus, 0);
    EXPECT_TRUE(club->rosterChanged);
    // The second phase starts with the vacation left by the first, so a size of 1 also shows that
    // repeated resets do not pile up entries.
    for (uint16_t phase : {SEASON_OFFSEASON, SEASON_PLAYOFFS}) {
        league->m_nSeasonPhase = phase;
        player->ResetAbsences();
        ASSERT_EQ(player->Absences.size(), 1) << phase;  // no tournament holds the club
        EXPECT_EQ(player->Absences.first().Kind, ABSENCE_VACATION);
    }
}

TEST(PlayerRosterMoves, CollegeStayNeverWrapsPastTwentyOne)
{
    rkv_test::LeagueWorld world;
    rkv_test::WorldDateHook today;
    CPlayer* player = world.addPlayer();
    player->Ability = 5.0;
    for (int age : {18, 21, 22}) {
        // The birthday was yesterday, so he has fully reached the age in question.
        player->birthDate = world.state.current_date.addYears(-age).addDays(-1);
        player->RollCollegeStay();
        SCOPED_TRACE(age);
        EXPECT_GE(player->JuniorValue, 1);
        // The upper bound is 44 at 18 and 11 at 21. At 22 the age is held at 21, which again gives
        // 11; without that the years left would be negative.
        EXPECT_LE(player->JuniorValue, (21 - std::min(age, 21)) * 11 + 11);
    }
    player->birthDate = world.state.current_date.addYears(-23);
    player->RollCollegeStay();
    // The roll for age 22 left at least 1 here, so the 0 must come from this call.
    EXPECT_EQ(player->JuniorValue, 0);
}

}  // namespace
