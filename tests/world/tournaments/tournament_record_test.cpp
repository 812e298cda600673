// Tests of the tournament record: constructor defaults, round look-ups, group sizes and the next edition.
#include "world/tournaments/tournament.h"

#include "world/tournaments/tournament_test_helpers.h"
#include "world/leagues/league_rules.h"

#include <gtest/gtest.h>

using rkv_test::TournamentWorld;

// Pins the values that a record has before anything is set. Other tests lean on them: the rating
// level tests tell a computed level from an untouched one by the default 13.
TEST(TournamentRecord, NewRecordHoldsItsDefaults)
{
    const CTournament t;
    EXPECT_EQ(t.m_iId, -1);
    EXPECT_EQ(t.m_iKey, -1);
    EXPECT_EQ(t.m_iType, -1);
    EXPECT_EQ(t.m_iLinkedTournamentId, -1);
    EXPECT_TRUE(t.m_dateStart.isNull());
    EXPECT_EQ(t.m_iLeagueId, -1);
    EXPECT_EQ(t.m_iSecondLeagueId, -1);
    EXPECT_EQ(t.m_iHostCityId, -1);
    EXPECT_EQ(t.m_iSecondHostCityId, -1);
    EXPECT_FALSE(t.m_bHomeAndAway);
    for (int32_t arena : t.m_iArenaId)
        EXPECT_EQ(arena, -1);
    EXPECT_EQ(t.m_pHostTeam, nullptr);
    EXPECT_EQ(t.m_iCurrentRound, 0);
    EXPECT_EQ(t.m_iFirstRound, 0);
    EXPECT_TRUE(t.m_bActive);
    EXPECT_FALSE(t.m_bNotHeld);
    EXPECT_FALSE(t.m_bArchived);
    // Indexed by array position, not by round. Both halves are uniform, so rounds 0 to 3 rest 2
    // days and rounds 4 to 7 rest 0 whichever way each half is ordered.
    const uint8_t rest[8] = {2, 2, 2, 2, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t.m_iSeriesFormat[i], 0);
        EXPECT_EQ(t.m_iSeriesRestDays[i], rest[i]) << i;
        EXPECT_EQ(t.m_iRoundBreakDays[i], 1);
    }
    EXPECT_EQ(t.m_iCarriedSetting1, 0);
    EXPECT_EQ(t.m_iCarriedSetting2, 1);
    EXPECT_EQ(t.m_iRulesId, -1);
    // The first five entries are the levels that CalculateRatingLevels overwrites; the last one,
    // 3, is also what a copied edition must end up with.
    const uint16_t settings[13] = {13, 13, 13, 13, 13, 0, 0, 0, 0, 0, 0, 0, 3};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(t.m_iEngineSetting[i], settings[i]) << i;
    EXPECT_DOUBLE_EQ(t.m_dEngineTarget[0], 14.17);
    EXPECT_DOUBLE_EQ(t.m_dEngineTarget[15], 109.52);
    EXPECT_DOUBLE_EQ(t.m_dEngineTarget[16], 0.4);
    EXPECT_DOUBLE_EQ(t.m_dEngineTarget[21], 7.09);
    for (int i = 22; i < 25; ++i)
        EXPECT_EQ(t.m_dEngineTarget[i], 0.0);
    // The default code is one character, U+00FF, so a new record's code is not an empty string.
    EXPECT_EQ(t.m_sCode, QString(QChar(0x00FF)));
    EXPECT_EQ(t.m_pLogo, nullptr);
    EXPECT_TRUE(t.m_sName.isEmpty());
    EXPECT_TRUE(t.m_sExtraName.isEmpty());
}

// The format arrays run round 3, 2, 1, 0, 7, 6, 5, 4; the break days run round 0 to 7.
TEST(TournamentRecord, RoundLookupsFollowTheArrayOrders)
{
    CTournament t;
    // Each array gets its own range of tens, so a wrong result shows both which array was read and
    // at which index. For round 2 the expected values are 11, 21 and 32.
    for (int i = 0; i < 8; ++i) {
        t.m_iSeriesFormat[i] = uint8_t(10 + i);
        t.m_iSeriesRestDays[i] = uint8_t(20 + i);
        t.m_iRoundBreakDays[i] = 30 + i;
    }
    // Each block of four is reversed, which equals round XOR 3: round 5 reads index 6. Code that
    // writes the format or rest days directly must use this index, while break days use the round
    // itself.
    const int formatIndex[8] = {3, 2, 1, 0, 7, 6, 5, 4};
    for (uint16_t round = 0; round < 8; ++round) {
        EXPECT_EQ(t.GetRoundFormat(round), 10 + formatIndex[round]) << round;
        EXPECT_EQ(t.GetRoundRestDays(round), 20 + formatIndex[round]) << round;
        EXPECT_EQ(t.GetRoundBreakDays(round), 30 + round) << round;
    }
    EXPECT_EQ(t.GetRoundSeries(0), &t.m_lRound0);
    EXPECT_EQ(t.GetRoundSeries(4), &t.m_lRound4);
    EXPECT_EQ(t.GetRoundSeries(7), &t.m_lRound7);
    // Rounds 8 and 9 have no series list, so callers must be ready for null. The format of round 9
    // is 0 and does not come from the eight-entry array.
    EXPECT_EQ(t.GetRoundSeries(8), nullptr);
    EXPECT_EQ(t.GetRoundSeries(9), nullptr);
    EXPECT_EQ(t.GetRoundFormat(9), 0);
    // A negative entry is not a number of days, so the look-up answers 7 in its place. The series
    // schedule tests show such an entry choosing a weekday.
    t.m_iRoundBreakDays[2] = -3;
    EXPECT_EQ(t.GetRoundBreakDays(2), 7);
}

TEST(TournamentRecord, GroupSizeByTypeAndFirstRound)
{
    struct Case { int32_t type; uint16_t firstRound; uint16_t size; };
    // The type can settle the size whatever the first round is: type 31 gives 8 for rounds 2 and
    // 9. For type 0, rounds 0 to 3 give 2, 4, 8 and 16, doubling each time, and rounds 4 and 8
    // give 0. Types 5 and 87 both start in round 4 here, yet give 4 and 6.
    const Case cases[] = {
        {31, 2, 8},  {31, 9, 8},  {0, 0, 2},  {0, 1, 4},  {0, 2, 8},  {0, 3, 16}, {25, 9, 4}, {85, 9, 4},
        {92, 9, 4},  {94, 9, 4},  {32, 9, 6}, {39, 9, 8}, {45, 9, 0}, {0, 8, 0},  {5, 4, 4},  {24, 7, 4},
        {21, 5, 6},  {28, 6, 6},  {87, 4, 6}, {0, 4, 0},
    };
    for (const Case& c : cases) {
        CTournament t;
        t.m_iType = c.type;
        t.m_iFirstRound = c.firstRound;
        EXPECT_EQ(t.GetGroupSize(), c.size) << "type " << c.type << " first round " << c.firstRound;
    }
}

TEST(TournamentRecord, WinnerRuleFavoursTeamTwoUntilTeamOneLeads)
{
    TournamentWorld world(2, 0);
    auto series = rkv_test::makeSeries(TournamentWorld::club(0), TournamentWorld::club(1), 2, 2);
    // At 2:2 the second team is returned, so Winner() gives a team even for a level series and
    // cannot be used to tell whether it is decided.
    EXPECT_EQ(series.Winner(), TournamentWorld::club(1));
    series.m_iWins1 = 3;
    EXPECT_EQ(series.Winner(), TournamentWorld::club(0));
    EXPECT_EQ(series.Loser(), TournamentWorld::club(1));
}

class NextEdition : public ::testing::Test
{
protected:
    // The world's date, 1 July 2020, is the day against which an edition counts as past or coming.
    TournamentWorld world{4, 0, QDate(2020, 7, 1)};
};

TEST_F(NextEdition, CarriesTheFormatAndSettingsButNotTheResults)
{
    CTournament* previous = TournamentWorld::addTournament(45, 77, QDate(2020, 5, 1));
    previous->m_sName = "Cup 2020";
    previous->m_sExtraName = "extra";
    previous->m_iLinkedTournamentId = -1;
    previous->m_iLeagueId = 3;
    previous->m_iSecondLeagueId = 4;
    previous->m_bHomeAndAway = true;
    previous->m_iCarriedSetting1 = 11;
    previous->m_iCarriedSetting2 = 12;
    previous->m_iRulesId = 2;
    previous->m_sCode = "X";
    previous->m_iHostCityId = 8;
    previous->m_iSecondHostCityId = 9;
    previous->m_iFirstRound = 9;
    // The first round is 9 and the current round 0, as after a finished tournament. The copy must
    // therefore start at 9 and not take over the old current round.
    previous->m_iCurrentRound = 0;
    for (int i = 0; i < 4; ++i)
        previous->m_iArenaId[i] = 40 + i;
    for (int i = 0; i < 8; ++i) {
        previous->m_iSeriesFormat[i] = uint8_t(i % 5);
        previous->m_iSeriesRestDays[i] = uint8_t(i + 1);
        // Negative break days must arrive unchanged; a copy made through GetRoundBreakDays would
        // turn them into 7.
        previous->m_iRoundBreakDays[i] = -i;
    }
    for (int i = 0; i < 13; ++i)
        previous->m_iEngineSetting[i] = uint16_t(100 + i);
    for (int i = 0; i < 25; ++i)
        previous->m_dEngineTarget[i] = 0.5 * i;
    // From here on the previous edition gets a participant, a series, a host team and a cleared
    // active flag. None of these may reach the next edition.
    previous->m_lParticipants << TournamentWorld::club(0);
    previous->m_lRound0 << rkv_test::makeSeries(TournamentWorld::club(0), TournamentWorld::club(1), 4, 1);
    previous->m_pHostTeam = TournamentWorld::club(2);
    previous->m_bActive = false;

    // The new record is in the tournament list before the copy, so it already has its own id, 1,
    // which the copy must keep. The key 77 is shared by both editions.
    CTournament* next = TournamentWorld::addTournament();
    next->CopyFromPreviousEdition(*previous);

    EXPECT_EQ(next->m_iId, 1);
    EXPECT_EQ(next->m_iKey, 77);
    EXPECT_EQ(next->m_sName, "Cup 2020");
    EXPECT_EQ(next->m_sExtraName, "extra");
    EXPECT_EQ(next->m_iType, 45);
    EXPECT_EQ(next->m_iLeagueId, 3);
    EXPECT_EQ(next->m_iSecondLeagueId, 4);
    EXPECT_TRUE(next->m_bHomeAndAway);
    EXPECT_EQ(next->m_iCarriedSetting1, 11);
    EXPECT_EQ(next->m_iCarriedSetting2, 12);
    EXPECT_EQ(next->m_iRulesId, 2);
    EXPECT_EQ(next->m_sCode, "X");
    EXPECT_EQ(next->m_iHostCityId, 8);
    EXPECT_EQ(next->m_iSecondHostCityId, 9);
    EXPECT_EQ(next->m_iFirstRound, 9);
    EXPECT_EQ(next->m_iCurrentRound, 9);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(next->m_iArenaId[i], 40 + i);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(next->m_iSeriesFormat[i], i % 5);
        EXPECT_EQ(next->m_iSeriesRestDays[i], i + 1);
        EXPECT_EQ(next->m_iRoundBreakDays[i], -i);
    }
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(next->m_iEngineSetting[i], 100 + i) << i;
    EXPECT_EQ(next->m_iEngineSetting[12], 3);  // whatever the previous edition held
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(next->m_dEngineTarget[i], 0.5 * i);

    // The previous edition began on 1 May 2020, but the new one gets no date from the copy.
    EXPECT_TRUE(next->m_dateStart.isNull());
    EXPECT_TRUE(next->m_lParticipants.isEmpty());
    EXPECT_TRUE(next->m_lRound0.isEmpty());
    EXPECT_EQ(next->m_pHostTeam, nullptr);
    EXPECT_TRUE(next->m_bActive);
    EXPECT_FALSE(next->m_bArchived);
}

TEST_F(NextEdition, RepointsSubTournamentsToTheirComingEditions)
{
    // 0 and 1 are two editions of competition 5 (past and coming); 2 is competition 9 with no coming edition.
    TournamentWorld::addTournament(41, 5, QDate(2020, 2, 1));
    TournamentWorld::addTournament(41, 5, QDate(2021, 2, 1));
    // This is id 2, which has already been held. Its only later edition is id 3, which starts
    // today, so a link to 2 has nothing to move to.
    TournamentWorld::addTournament(42, 9, QDate(2020, 1, 1));
    // A coming edition of competition 9 that starts today does not count: it must lie after today.
    TournamentWorld::addTournament(42, 9, QDate(2020, 7, 1));
    CTournament* previous = TournamentWorld::addTournament(45, 3, QDate(2020, 5, 1));
    // Covers each outcome: 0 moves to 1, the coming edition with the same key; 2 stays; 99 and -1
    // match no tournament and pass through unchanged.
    previous->m_lSubTournaments << 0 << 2 << 99 << -1;

    CTournament* next = TournamentWorld::addTournament();
    next->CopyFromPreviousEdition(*previous);
    EXPECT_EQ(next->m_lSubTournaments, (QList<int32_t>{1, 2, 99, -1}));
    // The source list must stay as it was, since the previous edition keeps pointing to the
    // sub-tournaments it really had.
    EXPECT_EQ(previous->m_lSubTournaments, (QList<int32_t>{0, 2, 99, -1}));
}

// The copy also changes records other than the new edition: league rules and linked tournaments
// that name the previous id are moved on. The previous id is 0 and the new one 4.
TEST_F(NextEdition, RepointsRulesAndLiveLinksToTheNewEdition)
{
    CTournament* previous = TournamentWorld::addTournament(0, 1);
    CTournament* linkedLive = TournamentWorld::addTournament(25, 2);
    linkedLive->m_iLinkedTournamentId = previous->m_iId;
    CTournament* linkedArchived = TournamentWorld::addTournament(25, 2);
    linkedArchived->m_iLinkedTournamentId = previous->m_iId;
    // Archived and not-held tournaments belong to the past, so their link must go on naming the
    // old edition.
    linkedArchived->m_bArchived = true;
    CTournament* linkedNotHeld = TournamentWorld::addTournament(25, 2);
    linkedNotHeld->m_iLinkedTournamentId = previous->m_iId;
    linkedNotHeld->m_bNotHeld = true;
    auto* ownRules = new LeagueRules;
    ownRules->PlayoffsTournament = previous->m_iId;
    auto* otherRules = new LeagueRules;
    otherRules->PlayoffsTournament = 7;
    g_RulesList << ownRules << otherRules;

    CTournament* next = TournamentWorld::addTournament();
    next->CopyFromPreviousEdition(*previous);
    EXPECT_EQ(ownRules->PlayoffsTournament, next->m_iId);
    EXPECT_EQ(otherRules->PlayoffsTournament, 7);
    EXPECT_EQ(linkedLive->m_iLinkedTournamentId, next->m_iId);
    EXPECT_EQ(linkedArchived->m_iLinkedTournamentId, previous->m_iId);
    EXPECT_EQ(linkedNotHeld->m_iLinkedTournamentId, previous->m_iId);
}
