// A computer club's compliance buyout and its trading block, on small fixtures: the buyout thresholds, the
// trading block's limit of six, the playoffs, the deadline, cap trouble, and the standings fifths.
#include "world/leagues/league_test_helpers.h"
#include "world/person_services.h"
#include "world/players/contract.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::LeagueWorld;

// Ages are reckoned on the world state's date.
QDate stateDateTeamTradingBlock()
{
    return g_WorldState->current_date;
}

class TradingBlockWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_PersonWorldServices.currentDate = &stateDateTeamTradingBlock;
        league = world.addLeague();
        league->m_iLeagueType = -1;  // a senior league
        league->m_nSeasonPhase = SEASON_OFFSEASON;
        league->m_iSalaryAnchors[1] = 1000000;  // second salary level
        league->m_iSalaryAnchors[2] = 2000000;  // high
        league->m_iSalaryAnchors[3] = 4000000;  // top
        rules = g_RulesList.last();
        rules->Trading = true;
        rules->SalaryCap = 0;
        rules->ActiveRoster = 0;
        rules->EligibleSkater = 18;
        rules->EligibleGoalies = 2;
        rules->TradingDeadline = true;
        rules->TradingDeadlineDate = QDate(2020, 1, 1);  // passed
        club = world.addTeam(league->m_iId);
        other = world.addTeam(league->m_iId);
    }
    void TearDown() override { g_PersonWorldServices.currentDate = nullptr; }
    // A healthy player of the club's organisation on a contract of `years` seasons at `capHit`, signed a year
    // ago, playing for the club.
    CPlayer* add(int position, int age, int32_t capHit, uint16_t overall = 500, int years = 1)
    {
        CPlayer* player = world.addPlayer(club->id, overall);
        player->FranchiseId = club->id;
        player->Position = position;
        player->InjuryId = -1;
        player->birthDate = QDate(2020 - age, 1, 1);
        player->Ability = 5.0;
        player->AddContract();
        Contract& contract = player->Contracts.last();
        contract.TeamId = club->id;
        contract.Status = CONTRACT_STATUS_CURRENT;
        contract.FixedCapHit = capHit;
        contract.CreatedDate = QDate(2019, 1, 1);
        for (int season = 0; season < years; ++season)
            contract.SetSalary(season, 0, capHit);
        club->franchiseRoster.append(player);
        return player;
    }
    QList<CPlayer*> block() const { return league->m_lTradingBlock; }

    LeagueWorld world;
    CLeague* league = nullptr;
    LeagueRules* rules = nullptr;
    CTeam* club = nullptr;
    CTeam* other = nullptr;
};

// ---- Compliance buyout ----

// One player at 30: score = 500,000 x years + cap hit + (7 - ability) x 3,000,000 (no seasons with the club).
TEST_F(TradingBlockWorld, TheWorstContractIsBoughtOutOnlyAtThreeMillionBelowAbilitySevenAndAHalf)
{
    struct Case
    {
        const char* name;
        double ability;
        int32_t capHit;
        int years;
        bool boughtOut;
    };
    const Case cases[] = {
        {"score 2,999,999: nobody", 7.0, 2499999, 1, false},
        {"score 3,000,000", 7.0, 2500000, 1, true},
        {"ability 7.5 whatever the score", 7.5, 9000000, 1, false},
        {"ability just below 7.5", 7.49, 9000000, 1, true},
        {"40,000,000 left", 6.0, 4000000, 10, true},
        {"more than 40,000,000 left", 6.0, 4000001, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (CPlayer* player : club->franchiseRoster)
            player->FranchiseId = -1;
        club->franchiseRoster.clear();
        CPlayer* player = add(POSITION_CENTRE, 30, c.capHit, 500, c.years);
        player->Ability = c.ability;
        const int32_t penaltyBefore = club->CurrentCapPenalty();

        club->KiBuyOutContract();

        EXPECT_EQ(player->teamId == -1, c.boughtOut);
        EXPECT_EQ(player->GetContract(false, false) == nullptr, c.boughtOut);
        EXPECT_EQ(club->CurrentCapPenalty(), penaltyBefore);  // no buyout costs
    }
}

TEST_F(TradingBlockWorld, OnlyTheWorstDealIsTriedAndTheCaptainRarelyIsIt)
{
    // The worst deal is rated 7.5 and stays; the next worst, who would qualify, is not tried.
    CPlayer* star = add(POSITION_CENTRE, 30, 9000000);
    star->Ability = 7.5;
    CPlayer* next = add(POSITION_CENTRE, 30, 4000000);
    next->Ability = 6.0;
    club->KiBuyOutContract();
    EXPECT_EQ(star->teamId, club->id);
    EXPECT_EQ(next->teamId, club->id);

    // Two equal deals: the captain's scores 2,000,000 less, so the other one goes.
    star->Ability = 6.0;
    star->Contracts.last().FixedCapHit = 4000000;
    club->captain = star->id;
    club->KiBuyOutContract();
    EXPECT_EQ(star->teamId, club->id);
    EXPECT_EQ(next->teamId, -1);
}

TEST_F(TradingBlockWorld, SeasonsWithTheClubAndLastSeasonsRatingCount)
{
    // Two equal deals; one has three league seasons with the club (+300,000), the other one season with a
    // strong average rating (95 over more than a season's games: +100,000 - 500,000): the first is the worse
    // deal. A cup line with the club, met last, is neither a season nor the rating read.
    CPlayer* veteran = add(POSITION_LEFT_DEFENCE, 30, 3000000);
    CPlayer* performer = add(POSITION_LEFT_DEFENCE, 30, 3000000);
    for (int year : {2016, 2017, 2018}) {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(year);
        line->teamId = uint16_t(club->id);
        line->competitionId = -1;
        line->gamesPlayed = 60;
        veteran->SkaterSeasonLines.append(line);
    }
    auto* line = new SkaterSeasonLine;
    line->year = 2019;
    line->teamId = uint16_t(club->id);
    line->competitionId = -1;
    line->gamesPlayed = 83;  // more than the 82 games of a season
    line->gameRating = 95.0 * 83;
    performer->SkaterSeasonLines.append(line);
    // A tournament line with the club is no season with it.
    auto* cup = new SkaterSeasonLine;
    cup->year = 2019;
    cup->teamId = uint16_t(club->id);
    cup->competitionId = 4;
    cup->gamesPlayed = 90;
    cup->gameRating = 10.0 * 90;
    performer->SkaterSeasonLines.append(cup);

    club->KiBuyOutContract();

    EXPECT_EQ(veteran->teamId, -1);
    EXPECT_EQ(performer->teamId, club->id);
}

// ---- Trading block ----

TEST_F(TradingBlockWorld, AtMostSixWeakestFirstAndNobodyDuringThePlayoffs)
{
    // Ten veterans, not dressed: each is listed by the rules for more than a month before the deadline.
    QList<CPlayer*> veterans;
    for (int i = 0; i < 10; ++i)
        veterans.append(add(POSITION_CENTRE, 30, 500000, uint16_t(400 + 10 * i)));
    veterans.at(1)->TradedThisSeason = true;                       // not again this season
    club->firstAlternateCaptain = veterans.at(2)->id;              // no captain goes
    CPlayer* tryout = add(POSITION_CENTRE, 30, 0, 300);            // on a tryout: never a candidate,
    tryout->AddTryoutContract(club->id);                           // and his entry stays
    league->AddFromTradingBlock(tryout);
    CPlayer* otherClubs = world.addPlayer(other->id, 100);
    otherClubs->FranchiseId = other->id;
    league->AddFromTradingBlock(otherClubs);

    club->KiUpdateTradingBlock();

    const QList<CPlayer*> expected{tryout,          otherClubs,      veterans.at(0), veterans.at(3),
                                   veterans.at(4), veterans.at(5), veterans.at(6), veterans.at(7)};
    EXPECT_EQ(block(), expected);

    // In the playoffs the club's entries come off and none goes on.
    league->m_nSeasonPhase = SEASON_PLAYOFFS;
    club->KiUpdateTradingBlock();
    EXPECT_EQ(block(), (QList<CPlayer*>{tryout, otherClubs}));

    // Without trading nothing is touched at all.
    league->m_nSeasonPhase = SEASON_OFFSEASON;
    club->KiUpdateTradingBlock();
    rules->Trading = false;
    const QList<CPlayer*> before = block();
    league->m_nSeasonPhase = SEASON_PLAYOFFS;
    club->KiUpdateTradingBlock();
    EXPECT_EQ(block(), before);
}

TEST_F(TradingBlockWorld, APassedDeadlineCountsAsMoreThanAMonthAway)
{
    // Veterans of the club's own roster, not dressed, not yet 31: listed only by the rules for more than a
    // month before the deadline; closer to it they would have to play elsewhere.
    for (int i = 0; i < 3; ++i)
        add(POSITION_CENTRE, 29, 500000, uint16_t(400 + i));
    struct Case
    {
        const char* name;
        QDate deadline;
        int listed;
    };
    const Case cases[] = {
        {"deadline passed", QDate(2020, 1, 1), 3},
        {"deadline in 40 days", QDate(2020, 2, 24), 3},
        {"deadline in 31 days", QDate(2020, 2, 15), 3},
        {"deadline in 30 days", QDate(2020, 2, 14), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rules->TradingDeadlineDate = c.deadline;
        club->KiUpdateTradingBlock();
        EXPECT_EQ(block().size(), c.listed);
    }
}

TEST_F(TradingBlockWorld, CapTroubleListsTwoExpensivePlayersThenTheOtherRulesGoOn)
{
    rules->SalaryCap = 1000000;
    // Young dressed players: no rule but the cap's lists them.
    QList<CPlayer*> expensive;
    for (int i = 0; i < 4; ++i) {
        CPlayer* player = add(POSITION_CENTRE, 22, 5000000, uint16_t(400 + i));
        player->Dressed = true;
        expensive.append(player);
    }
    // A cheap veteran, not dressed, listed by the rule for more than a month before the deadline.
    CPlayer* veteran = add(POSITION_CENTRE, 30, 500000, 450);

    club->KiUpdateTradingBlock();

    EXPECT_EQ(block(), (QList<CPlayer*>{expensive.at(0), expensive.at(1), veteran}));
}

TEST_F(TradingBlockWorld, GoaliesOnlyInASeniorLeagueAndNeverWhenDressed)
{
    CPlayer* dressedGoalie = add(POSITION_GOALIE, 30, 500000, 300);
    dressedGoalie->Dressed = true;
    CPlayer* spareGoalie = add(POSITION_GOALIE, 30, 500000, 310);
    club->KiUpdateTradingBlock();
    EXPECT_EQ(block(), (QList<CPlayer*>{spareGoalie}));

    league->m_iLeagueType = 0;  // a junior league: no goalie is a candidate
    club->KiUpdateTradingBlock();
    EXPECT_TRUE(block().isEmpty());
}

TEST_F(TradingBlockWorld, StandingsFifthsOfAConference)
{
    QList<CTeam*> clubs{club, other};
    for (int i = 2; i < 10; ++i)
        clubs.append(world.addTeam(league->m_iId));
    for (int i = 0; i < clubs.size(); ++i) {
        clubs.at(i)->active = true;
        clubs.at(i)->currentStatLine.points = uint16_t(100 - 5 * i);
    }
    CTeam* elsewhere = world.addTeam(league->m_iId);
    elsewhere->conferenceIndex = 1;
    elsewhere->currentStatLine.points = 1;  // in another conference: not counted

    QList<uint16_t> tiers;
    for (const CTeam* team : clubs)
        tiers.append(team->GetStandingsQuintile());
    EXPECT_EQ(tiers, (QList<uint16_t>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5}));
    EXPECT_EQ(elsewhere->GetStandingsQuintile(), 1);  // alone in its conference
}

}  // namespace
