// A junior club that signs a free agent holding senior clubs' open offers: their offers close and free the money
// they held, a manager's club hears he turned it down, and the next day a computer club makes offers again.
#include "foundation/routine_clock.h"
#include "sim/day_advance.h"
#include "world/players/signing_world.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using rkv_test::SigningWorld;

// The body text of the letter a manager gets when a player turns his offer down.
constexpr int32_t kOfferDeclinedBody = 15;

// How many times the day called the club routine.
int64_t callsOf(const char* name)
{
    for (const routine_clock::Routine& routine : routine_clock::routines())
        if (routine.name && std::strcmp(routine.name, name) == 0)
            return routine.calls;
    return 0;
}

TEST(JuniorSigningOffers, TheSeniorClubsOffersCloseAndTheComputerClubOffersAgainTheNextDay)
{
    SigningWorld w;
    ASSERT_TRUE(w.engineLoaded);
    CLeague* juniorLeague = w.world.addLeague();
    juniorLeague->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
    juniorLeague->m_nSeasonPhase = SEASON_OFFSEASON;
    LeagueRules* juniorRules = g_RulesList.at(juniorLeague->GetRulesIndex());
    juniorRules->MaximumAge = 20;
    juniorRules->ActiveRoster = 40;
    CTeam* juniorClub = w.world.addTeam(juniorLeague->GetId());
    juniorClub->name = QStringLiteral("Junior Club");

    // A seventeen-year-old free agent with offers of the computer club and of the manager's club.
    CPlayer* prospect = w.addFreeAgent(7.0);
    prospect->birthDate = QDate(2003, 2, 1);
    ASSERT_TRUE(prospect->IsJuniorStatusCompatible(juniorLeague));
    w.addOffer(prospect, w.computerClub, 1500000, 2, 3);
    w.addOffer(prospect, w.humanClub, 1400000, 2, 3);
    ASSERT_TRUE(w.computerClub->HasOpenContractOffer());
    const int declinedLetters = w.inboxCount(kOfferDeclinedBody);

    // The computer club still wants a centre besides the one it waits on.
    CTeam* club = w.computerClub;
    club->playerBudget = 60000000;
    club->freeAgentNeeds = {POSITION_CENTRE, 2 + 98, POSITION_CENTRE, 2};
    club->freeAgentNeedRows = 2;

    juniorClub->KiSignPlayer(prospect);

    ASSERT_EQ(prospect->FranchiseId, juniorClub->id);
    for (const CTeam* senior : {w.computerClub, w.humanClub}) {
        SCOPED_TRACE(senior->id);
        const int index = senior->GetContractOffer(prospect->id);
        EXPECT_TRUE(index < 0 || prospect->Contracts.at(index).Status == CONTRACT_STATUS_DECLINED);
        EXPECT_EQ(senior->offeredMoneySum, 0) << "the closed offer holds no money";
        EXPECT_FALSE(senior->HasOpenContractOffer());
    }
    EXPECT_EQ(w.inboxCount(kOfferDeclinedBody), declinedLetters + 1) << "the manager hears his offer was turned down";

    // The next day of free agency the computer club, no longer waiting on an answer, goes back to making offers
    // for its open need instead of reviewing answers that will not come.
    w.league->m_bPlayable = true;
    w.world.state.current_date = QDate(2020, 7, 2);
    routine_clock::clear();
    DayContext day;
    day.today = w.world.state.current_date;
    dayClubRoutines(day);
    EXPECT_EQ(callsOf("CTeam::KiMakeFreeAgentOffers"), 1) << "the computer club makes offers again";
    EXPECT_EQ(callsOf("CTeam::KiSignFreeAgents"), 0) << "no club waits on an offer";
}

}  // namespace
