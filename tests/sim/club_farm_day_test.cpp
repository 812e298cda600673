// The farm routines of a senior club over simulated days: the roster balance with its farm teams on the 3rd and
// in the summer, the send-downs on the 21st, the surplus of a roster without a size on the 5th, the weekly
// exchange of prospects on Wednesdays, the trading block on 2 July, and the salary cap the call-ups, waiver claims
// and the season's opening keep.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "sim/day_advance.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/teams/team.h"
#include "world/teams/team_roster_support.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rkv_test::FixtureWorld;

QDate stateDate()
{
    return g_WorldState->current_date;
}

// A senior club (league 0, with one rival) and its two farm teams: the first in a league of level 0.6, the second
// in one of level 0.4. Every rating is seen without scouting error, so abilities are the ones set here.
class FarmDay
{
public:
    FarmDay()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar()), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        g_SimScreenShown = false;
        g_CurrentManagerIndex = -1;
        m_db = new DATABASE(QStringLiteral("FarmDay.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
        g_PersonWorldServices.currentDate = &stateDate;  // moves and ages read the world's date, as in a game
        CLeague* first = world.addLeague(1);
        CLeague* second = world.addLeague(1);
        first->m_dLevel = 0.6;
        second->m_dLevel = 0.4;
        world.generateRosters(5);
        club = world.teams.at(0);
        farm1 = world.teams.at(world.teams.size() - 2);
        farm2 = world.teams.at(world.teams.size() - 1);
        farm1->parentTeams[0] = club->id;
        farm2->parentTeams[0] = club->id;
        for (CLeague* league : g_LeagueList) {
            league->m_bPlayable = true;
            league->m_nSeasonPhase = SEASON_REGULAR;
            std::fill(std::begin(league->m_nLevelGaps), std::end(league->m_nLevelGaps), uint16_t(0));
            std::fill(std::begin(league->m_nRatingLevels), std::end(league->m_nRatingLevels), uint16_t(0));
        }
        for (LeagueRules* rules : g_RulesList) {
            rules->Trading = false;
            rules->ActiveRoster = 99;
        }
        for (CPlayer* player : g_PlayerList) {
            player->ScoutingError = 0;
            player->Ability = 6.0;
        }
        g_Random.seed(5801);
        g_Random.reload();
    }
    ~FarmDay()
    {
        g_PersonWorldServices.currentDate = nullptr;
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        g_DATABASE = nullptr;
        setLeagueEventCalendar(m_previousCalendar);
        g_CurrentManagerIndex = m_previousManager;
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    // A young player of the club's organisation who plays for `team`.
    CPlayer* prospect(CTeam* team, int position, double ability, int age = 20)
    {
        CPlayer* player = world.addFictionalPlayer(team, 0, position, 5, age);
        team->franchiseRoster.removeOne(player);
        player->FranchiseId = club->id;
        club->franchiseRoster.append(player);
        player->ScoutingError = 0;
        player->Ability = ability;
        player->PotentialRating = ability;
        return player;
    }
    // The club's last forward leaves the game, so its roster check has a place to fill; false without a forward.
    bool retireAForward()
    {
        CPlayer* gone = nullptr;
        for (CPlayer* player : world.rosterOf(club))
            if (player->IsForward())
                gone = player;
        if (!gone)
            return false;
        club->RemoveFromRosterLists(gone);
        club->franchiseRoster.removeOne(gone);
        gone->teamId = -1;
        gone->FranchiseId = -1;
        gone->Contracts.clear();
        gone->retired = true;
        return true;
    }
    // Runs the day advance once on `date`.
    void advanceOn(const QDate& date)
    {
        g_WorldState->current_date = date;
        g_WorldState->current_year = date.month() >= 7 ? date.year() : date.year() - 1;
        AdvanceWorldDate();
    }
    void setPhase(uint16_t phase)
    {
        for (CLeague* league : g_LeagueList)
            league->m_nSeasonPhase = phase;
    }
    // The club's general manager becomes a human who keeps the given tasks.
    void humanClub(bool transactionsByComputer, bool rosterMovesByComputer)
    {
        auto* manager = new CPersonal;
        manager->id = g_PersonalList.size();
        manager->teamId = club->id;
        manager->job = JOB_GENERAL_MANAGER;
        manager->humanManager = true;
        manager->aiTransactions = transactionsByComputer;
        manager->aiRosterMoves = rosterMovesByComputer;
        manager->aiTrades = false;
        g_PersonalList.append(manager);
        club->generalManagerId = manager->id;
        club->humanTeam = true;
    }
    static bool movedOn(const CPlayer* player, const QString& text, const QDate& date, const CTeam* to)
    {
        for (const PlayerTransaction& t : player->Transactions)
            if (t.Text == text && t.Date == date && (!to || t.ToTeamId == to->id))
                return true;
        return false;
    }

    FixtureWorld world{2};
    CSim sim;
    GameSettings settings;
    DATABASE* m_db = nullptr;
    CTeam* club = nullptr;
    CTeam* farm1 = nullptr;
    CTeam* farm2 = nullptr;

private:
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    SaveSlotIndex m_index;
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
    int32_t m_previousManager;
};

const QString kPromoted = QStringLiteral("Player Promoted");
const QString kSentDown = QStringLiteral("Sent Down");

TEST(ClubFarmDay, TheBalanceCallsUpTheBestFarmProspectOnItsDays)
{
    struct Row {
        const char* name;
        QDate date;
        uint16_t phase;
        bool development;
        int human;  // 0 computer club, 1 human who keeps his transactions, 2 human who leaves them to the computer
        bool promoted;
    };
    const std::vector<Row> rows = {
        {"3 October, regular season", QDate(2020, 10, 3), SEASON_REGULAR, true, 0, true},
        {"4 October", QDate(2020, 10, 4), SEASON_REGULAR, true, 0, false},
        {"3 October without development", QDate(2020, 10, 3), SEASON_REGULAR, false, 0, false},
        {"3 October in the pre-season", QDate(2020, 10, 3), SEASON_PRESEASON, true, 0, false},
        {"10 July, off-season", QDate(2021, 7, 10), SEASON_OFFSEASON, true, 0, true},
        {"25 August without development", QDate(2020, 8, 25), SEASON_OFFSEASON, false, 0, true},
        {"26 August", QDate(2020, 8, 26), SEASON_OFFSEASON, true, 0, false},
        {"3 October, human club", QDate(2020, 10, 3), SEASON_REGULAR, true, 1, false},
        {"3 October, human club leaving transactions", QDate(2020, 10, 3), SEASON_REGULAR, true, 2, true},
    };
    for (const Row& row : rows) {
        FarmDay w;
        w.setPhase(row.phase);
        w.settings.enable_development = row.development;
        if (row.human)
            w.humanClub(row.human == 2, false);
        CPlayer* best = w.prospect(w.farm1, 3, 8.0);
        // Within 0.25 of the club's players (all 6.0): after the one free place he would need a swap.
        CPlayer* second = w.prospect(w.farm1, 4, 6.25);
        w.advanceOn(row.date);
        EXPECT_EQ(FarmDay::movedOn(best, kPromoted, row.date, w.club), row.promoted) << row.name;
        // A league without a roster limit gives one free place to a club short of its dressed players and five.
        EXPECT_FALSE(FarmDay::movedOn(second, kPromoted, row.date, w.club)) << row.name;
    }
}

TEST(ClubFarmDay, TwoGoaliesTakeNoThirdButASwapIsStrictAndHappensOnce)
{
    struct Row {
        const char* name;
        int position;
        double ability;      // the candidate's
        int activeRoster;    // 99: no limit
        bool promoted;
    };
    // The club's weakest player of every group has ability 5.0, the others 6.0.
    const std::vector<Row> rows = {
        {"a skater into the free place", 3, 5.1, 99, true},
        {"a goalie 0.25 better, two goalies", 0, 5.25, 99, false},
        {"a goalie 0.5 better, two goalies: swapped", 0, 5.5, 99, true},
        {"a forward 0.25 better, no free place", 3, 5.25, 22, false},
        {"a forward 0.26 better, no free place: swapped", 3, 5.26, 22, true},
        {"a defenceman 1.0 better than the weakest forward only", 1, 5.75, 22, false},
    };
    const QDate day(2020, 11, 3);
    for (const Row& row : rows) {
        FarmDay w;
        w.world.rules->ActiveRoster = uint16_t(row.activeRoster);
        int clubGoalies = 0;
        for (int group = 0; group < 3; ++group) {
            CPlayer* weakest = nullptr;
            for (CPlayer* p : w.world.rosterOf(w.club)) {
                const int g = p->Position == 0 ? 0 : (p->Position <= 2 ? 1 : 2);
                if (g == group && !weakest)
                    weakest = p;
            }
            ASSERT_NE(weakest, nullptr);
            weakest->Ability = 5.0;
        }
        // The weakest defenceman is 5.0; a defenceman candidate 5.75 beats him: only the forward case stays.
        if (row.position == 1)
            for (CPlayer* p : w.world.rosterOf(w.club))
                if (p->IsDefenceman())
                    p->Ability = 6.0;
        for (CPlayer* p : w.world.rosterOf(w.club))
            if (p->Position == 0)
                ++clubGoalies;
        ASSERT_EQ(clubGoalies, 2) << row.name;
        CPlayer* candidate = w.prospect(w.farm1, row.position, row.ability);
        CPlayer* next = w.prospect(w.farm1, row.position, row.ability - 0.01);
        w.advanceOn(day);
        EXPECT_EQ(FarmDay::movedOn(candidate, kPromoted, day, w.club), row.promoted) << row.name;
        EXPECT_FALSE(FarmDay::movedOn(next, kPromoted, day, w.club)) << row.name << ": one move a call";
    }
}

TEST(ClubFarmDay, OnTheTwentyFirstTheFirstFarmSendsDownWhoIsNoBetterThanTheSecondLeague)
{
    struct Row {
        const char* name;
        uint16_t overall;
        bool dressed;
        bool injured;
        int age;
        bool sentDown;
    };
    const std::vector<Row> rows = {
        {"below the second league's top level", 500, false, false, 20, true},
        {"at it", 600, false, false, 20, true},
        {"above it", 601, false, false, 20, false},
        {"dressed", 500, true, false, 20, false},
        {"injured", 500, false, true, 20, false},
        {"at the peak age", 500, false, false, 24, false},
    };
    const QDate day(2020, 10, 21);
    for (const Row& row : rows) {
        FarmDay w;
        CLeague* second = g_LeagueList.at(w.farm2->GetLeagueId());
        second->SetRatingLevel(RATING_OFFENSE, RATING_MAX, 600);
        CPlayer* p = w.prospect(w.farm1, 3, 5.0, row.age);
        p->Overall = row.overall;
        p->Dressed = row.dressed;
        if (row.injured) {
            p->InjuryId = 1;
            p->InjuryDaysLeft = 30;
        }
        w.advanceOn(day);
        EXPECT_EQ(FarmDay::movedOn(p, kSentDown, day, w.farm2), row.sentDown) << row.name;
        EXPECT_EQ(p->GetTeamId() == w.farm2->id, row.sentDown) << row.name;
    }
}

TEST(ClubFarmDay, OnWednesdaysTheWeakerFarmsBestProspectChangesPlacesWithTheStrongersWeakest)
{
    struct Row {
        const char* name;
        QDate date;
        uint16_t phase;
        int strongPosition;  // of the stronger team's prospect; the weaker one's is a forward
        double strongValue;
        bool exchanged;
    };
    const std::vector<Row> rows = {
        {"Wednesday", QDate(2020, 10, 7), SEASON_REGULAR, 3, 5.0, true},
        {"Tuesday", QDate(2020, 10, 6), SEASON_REGULAR, 3, 5.0, false},
        {"Wednesday in the off-season", QDate(2020, 7, 8), SEASON_OFFSEASON, 3, 5.0, false},
        {"a defenceman above", QDate(2020, 10, 7), SEASON_REGULAR, 1, 5.0, false},
        {"the stronger team's prospect is better", QDate(2020, 10, 7), SEASON_REGULAR, 3, 7.5, false},
        {"equal values", QDate(2020, 10, 7), SEASON_REGULAR, 3, 7.0, false},
    };
    for (const Row& row : rows) {
        FarmDay w;
        w.setPhase(row.phase);
        // The balance and the send-downs stay out of this: the club has no free place and nobody to send.
        CPlayer* rising = w.prospect(w.farm2, 3, 7.0);
        CPlayer* risingToo = w.prospect(w.farm2, 4, 6.9);
        CPlayer* falling = w.prospect(w.farm1, row.strongPosition, row.strongValue);
        for (CPlayer* p : {rising, risingToo, falling})
            p->Overall = 999;  // above every level: the 21st would not send them on
        w.advanceOn(row.date);
        EXPECT_EQ(rising->GetTeamId() == w.farm1->id, row.exchanged) << row.name;
        EXPECT_EQ(falling->GetTeamId() == w.farm2->id, row.exchanged) << row.name;
        EXPECT_EQ(FarmDay::movedOn(rising, kPromoted, row.date, w.farm1), row.exchanged) << row.name;
        EXPECT_EQ(FarmDay::movedOn(falling, kSentDown, row.date, w.farm2), row.exchanged) << row.name;
        EXPECT_EQ(risingToo->GetTeamId(), w.farm2->id) << row.name << ": one exchange a pair";
    }
}

TEST(ClubFarmDay, AHumanClubExchangesOnlyWhenItLeavesItsRosterMovesToTheComputer)
{
    for (bool rosterMovesByComputer : {false, true}) {
        FarmDay w;
        w.humanClub(false, rosterMovesByComputer);
        CPlayer* rising = w.prospect(w.farm2, 3, 7.0);
        CPlayer* falling = w.prospect(w.farm1, 3, 5.0);
        w.advanceOn(QDate(2020, 10, 14));
        EXPECT_EQ(rising->GetTeamId() == w.farm1->id, rosterMovesByComputer);
        EXPECT_EQ(falling->GetTeamId() == w.farm2->id, rosterMovesByComputer);
    }
}

TEST(ClubFarmDay, OnSecondJulyTheComputerClubsRebuildTheirTradingBlock)
{
    struct Row {
        const char* name;
        bool trading;
        bool human;
        bool rebuilt;
    };
    const std::vector<Row> rows = {
        {"trades allowed", true, false, true},
        {"no trades in the league", false, false, false},
        {"a human club that keeps its trades", true, true, false},
    };
    const QDate day(2021, 7, 2);
    for (const Row& row : rows) {
        FarmDay w;
        w.setPhase(SEASON_OFFSEASON);
        w.world.rules->Trading = row.trading;
        if (row.human)
            w.humanClub(true, true);
        // Captains are never listed: a rebuilt block no longer holds him.
        w.club->KiAssignCaptains(true, false);
        CPlayer* captain = CPlayer::get(w.club->captain);
        ASSERT_NE(captain, nullptr) << row.name;
        w.world.league->AddFromTradingBlock(captain);
        w.advanceOn(day);
        EXPECT_EQ(!w.world.league->m_lTradingBlock.contains(captain), row.rebuilt) << row.name;
    }
}

}  // namespace

namespace {

TEST(ClubFarmDay, ThreeFarmTeamsMakeTwoExchangesInOneWednesday)
{
    FarmDay w;
    CLeague* third = w.world.addLeague(1);
    third->m_dLevel = 0.2;
    third->m_bPlayable = true;
    third->m_nSeasonPhase = SEASON_REGULAR;
    g_RulesList.last()->Trading = false;
    CTeam* farm3 = w.world.teams.last();
    farm3->parentTeams[0] = w.club->id;
    // Levels 0.6 (farm1), 0.4 (farm2) and 0.2 (farm3): the pairs are farm3/farm2 and farm2/farm1.
    CPlayer* fromThird = w.prospect(farm3, 3, 7.0);
    CPlayer* inSecond = w.prospect(w.farm2, 3, 6.0);
    CPlayer* inFirst = w.prospect(w.farm1, 3, 5.0);
    for (CPlayer* p : {fromThird, inSecond, inFirst})
        p->Overall = 999;
    w.advanceOn(QDate(2020, 10, 7));
    // The first pair sends the third team's best up and the second team's weakest down; the second pair then
    // compares the second team's players anew.
    EXPECT_EQ(inSecond->GetTeamId(), farm3->id);
    EXPECT_EQ(fromThird->GetTeamId(), w.farm1->id);
    EXPECT_EQ(inFirst->GetTeamId(), w.farm2->id);
}

}  // namespace

namespace {

TEST(ClubFarmDay, TheSwappedOutPlayerGoesDownOnWaiversOrStays)
{
    struct Row {
        const char* name;
        uint16_t waiverSeason;  // 9998: exempt this season; 2000: he must clear waivers
        bool farmTakesHim;
        bool sentDown;
        bool onWaivers;
    };
    const std::vector<Row> rows = {
        {"exempt from waivers: straight to the first farm team", 9998, true, true, false},
        {"needs waivers: on the list, bound for the first farm team", 2000, true, false, true},
        // He must be able to join the first farm team before anybody moves.
        {"too old for the first farm team: no swap at all", 9998, false, false, false},
    };
    const QDate day(2020, 11, 3);
    for (const Row& row : rows) {
        FarmDay w;
        w.world.rules->ActiveRoster = 22;  // no free place: the candidate can only come by a swap
        CPlayer* weakest = nullptr;
        for (CPlayer* p : w.world.rosterOf(w.club))
            if (p->Position >= 3 && !weakest)
                weakest = p;
        ASSERT_NE(weakest, nullptr);
        weakest->Ability = 5.0;
        weakest->WaiverSeason = row.waiverSeason;
        if (!weakest->GetContract(false, false)) {
            weakest->AddContract();
            weakest->Contracts.last().TeamId = w.club->id;
            weakest->Contracts.last().Status = CONTRACT_STATUS_CURRENT;
        }
        ASSERT_TRUE(weakest->CanBeAssignedToAffiliate()) << row.name;
        if (!row.farmTakesHim)
            g_RulesList.at(g_LeagueList.at(w.farm1->GetLeagueId())->m_nRulesIndex)->MaximumAge = 19;
        CPlayer* candidate = w.prospect(w.farm1, 3, 7.0, 19);
        w.advanceOn(day);
        EXPECT_EQ(FarmDay::movedOn(candidate, kPromoted, day, w.club), row.farmTakesHim) << row.name;
        EXPECT_EQ(FarmDay::movedOn(weakest, kSentDown, day, w.farm1), row.sentDown) << row.name;
        EXPECT_EQ(weakest->GetTeamId(), row.sentDown ? w.farm1->id : w.club->id) << row.name;
        EXPECT_EQ(w.world.league->HasWaiverEntry(weakest->id), row.onWaivers) << row.name;
        if (row.onWaivers) {
            EXPECT_EQ(weakest->WaiverClaimTeam, w.farm1->id) << row.name;
        }
    }
}

// Without an active-roster size, on the 5th of a month a club over its dressed targets plus three sends its
// weakest undressed players who need no waivers to its first farm team; on other days nobody goes.
TEST(ClubFarmDay, OnTheFifthAClubWithoutARosterSizeSendsItsWeakestSurplusDown)
{
    FarmDay w;
    QList<CPlayer*> extras;
    const double abilities[] = {4.9, 3.0, 4.5, 3.5, 4.0};
    for (double ability : abilities) {
        CPlayer* extra = w.world.addFictionalPlayer(w.club, 0, POSITION_CENTRE, 5, 27);
        extra->ScoutingError = 0;
        extra->Ability = ability;
        extra->WaiverSeason = 9998;  // exempt from waivers this season
        if (!extra->GetContract(false, false)) {
            extra->AddContract();
            extra->Contracts.last().TeamId = w.club->id;
            extra->Contracts.last().Status = CONTRACT_STATUS_CURRENT;
        }
        extras.append(extra);
    }
    for (CPlayer* extra : qAsConst(extras))
        ASSERT_TRUE(extra->CanBeAssignedToAffiliate());
    const QDate eve(2020, 11, 4);
    const QDate fifth(2020, 11, 5);
    w.advanceOn(eve);
    for (CPlayer* extra : qAsConst(extras))
        EXPECT_EQ(extra->GetTeamId(), w.club->id) << "nobody goes down on the 4th";
    w.advanceOn(fifth);
    // 27 players against 2 + 7 + 13 + 3: two too many, the two weakest go.
    const bool expected[] = {false, true, false, true, false};
    for (int i = 0; i < extras.size(); ++i) {
        SCOPED_TRACE(abilities[i]);
        EXPECT_EQ(FarmDay::movedOn(extras.at(i), kSentDown, fifth, w.farm1), expected[i]);
        EXPECT_EQ(extras.at(i)->GetTeamId(), expected[i] ? w.farm1->id : w.club->id);
        EXPECT_EQ(extras.at(i)->GetFranchiseId(), w.club->id) << "he stays in the organisation";
    }
}

// The promotions of a change of season: an organisation player of the farm team better than the club's weakest of
// his position comes up while the whole cap hit he brings up fits the room left (not the nothing he counts on the
// farm); a dearer one before him is passed over.
TEST(ClubFarmDay, APromotionThatWouldBreakTheCapIsSkippedAndACheaperOneFollows)
{
    FarmDay w;
    for (CPlayer* own : w.world.rosterOf(w.club))
        own->Overall = 500;
    const auto withCapHit = [&](CPlayer* player, int32_t capHit) {
        player->Overall = 900;
        player->WaiverSeason = 9998;  // exempt from waivers this season
        if (!player->GetContract(false, false)) {
            player->AddContract();
            player->Contracts.last().Status = CONTRACT_STATUS_CURRENT;
        }
        Contract* contract = player->GetContract(false, false);
        contract->TeamId = w.club->id;
        contract->FixedCapHit = capHit;
        return player;
    };
    CPlayer* dear = withCapHit(w.prospect(w.farm1, POSITION_CENTRE, 7.0, 24), 2000000);
    CPlayer* cheap = withCapHit(w.prospect(w.farm1, POSITION_CENTRE, 7.0, 24), 1000000);
    ASSERT_LT(dear->id, cheap->id) << "the dearer one is met first";
    LeagueRules* rules = g_RulesList.at(w.world.league->m_nRulesIndex);
    rules->SalaryCap = w.club->GetPayroll(false, true, false) + w.club->CurrentCapPenalty() + 1500000;
    // Down on the farm neither counts against the club's cap; up they count their whole hit.
    EXPECT_EQ(roster::capHitOf(dear), 0);
    EXPECT_EQ(-dear->GetCapHitChangeOnAssignment(false), 2000000);
    EXPECT_EQ(-cheap->GetCapHitChangeOnAssignment(false), 1000000);
    w.club->KiPromotePlayers();
    EXPECT_EQ(dear->GetTeamId(), w.farm1->id) << "his cap hit would break the cap";
    EXPECT_EQ(cheap->GetTeamId(), w.club->id);
    EXPECT_TRUE(FarmDay::movedOn(cheap, kPromoted, g_WorldState->current_date, w.club));
    EXPECT_EQ(cheap->RosterStatus, 0);
}

// A club a little over the cap in the regular season ends its roster check with one or two players on the farm
// (the one whose cap hit covers the overage and, in the unprotected second run, one more; the places they leave
// are filled again), not with its whole roster there. What a move relieves is read before he moves: read after
// it, on the farm, he counts nothing here and the overage never fell.
TEST(ClubFarmDay, AClubJustOverTheCapSendsDownWhatTheOverageAsksNotItsRoster)
{
    FarmDay w;
    CLeague* league = w.world.league;
    LeagueRules* rules = g_RulesList.at(league->m_nRulesIndex);
    rules->MinimumSalary = 0;
    rules->BuriedCapRelief = 0;
    league->m_iSalaryAnchors[0] = 500000;
    league->m_iSalaryAnchors[1] = 2000000;  // the cap relief's release and salary-dump bars lie far above
    int i = 0;
    for (CPlayer* player : w.world.rosterOf(w.club)) {
        player->WaiverSeason = 9998;  // exempt from waivers this season: a move goes straight to the farm
        if (!player->GetContract(false, false)) {
            player->AddContract();
            player->Contracts.last().Status = CONTRACT_STATUS_CURRENT;
        }
        Contract* contract = player->GetContract(false, false);
        contract->TeamId = w.club->id;
        contract->FixedCapHit = 1000000 + 10000 * i++;
    }
    // One forward has left the game, so the check has a place to fill (a tryout, which the cap does not count)
    // and looks at the cap after it.
    ASSERT_TRUE(w.retireAForward());
    rules->SalaryCap = w.club->GetPayroll(true, true, false) - 300000;
    // A floor well below the payroll; a club sent far under it could not call its players back up.
    rules->SalaryFloor = rules->SalaryCap - 7000000;
    w.club->regularSeasonSalaryCap = rules->SalaryCap;
    ASSERT_LT(w.club->GetSalaryCapSpare(false), 0);
    const int before = w.club->GetActiveRosterCount();
    w.club->rosterChanged = true;
    const QDate day(2020, 11, 10);
    w.advanceOn(day);

    int down = 0;
    for (const CPlayer* player : g_PlayerList)
        if (player && !player->retired && player->FranchiseId == w.club->id && player->teamId == w.farm1->id)
            ++down;
    EXPECT_GE(down, 1);
    EXPECT_LE(down, 2) << "of " << before;
    EXPECT_GE(w.club->GetSalaryCapSpare(false), 0);
    EXPECT_GE(w.club->GetActiveRosterCount(), before - 2);
}

// The cap of the shipped leagues' kind: no buried relief, so a farm player counts nothing against the club's cap
// until he comes up, and then his whole hit.
LeagueRules* shippedCap(FarmDay& w)
{
    LeagueRules* rules = g_RulesList.at(w.world.league->m_nRulesIndex);
    rules->MinimumSalary = 550000;
    rules->BuriedCapRelief = -1;
    rules->SalaryFloor = 0;
    return rules;
}

// The club's players on contracts of their own, of three seasons at `salary` (the organisation's average-salary
// contracts, no fixed cap hit), exempt from waivers this season.
void threeSeasons(CPlayer* player, const CTeam* organisation, int32_t salary)
{
    player->WaiverSeason = 9998;
    if (!player->GetContract(false, false)) {
        player->AddContract();
        player->Contracts.last().Status = CONTRACT_STATUS_CURRENT;
    }
    Contract* contract = player->GetContract(false, false);
    contract->TeamId = organisation->id;
    contract->FixedCapHit = 0;
    contract->CurrentSeason = 0;
    for (int slot = 0; slot < 14; ++slot)
        contract->SetSalary(slot, 0, slot < 3 ? salary : -1);
}

// The roster check of a club that lost a forward, in the regular season: the farm forward it recalls, or the one
// on its reserve list (who counts nothing there), brings up his whole hit, so it recalls him only within the room
// left (the better but dearer one first), and with room for neither it recalls nobody (the place goes to the market
// or a tryout) rather than go over the cap.
TEST(ClubFarmDay, TheRosterCheckRecallsAForwardOnlyWithinTheRoomHisWholeHitNeeds)
{
    const struct {
        const char* name;
        int32_t room;
        bool dearOnReserve;  // else he plays for the first farm team, as the cheap one does
        bool dearUp;
        bool cheapUp;
    } rows[] = {
        {"room for the dear one", 5000000, false, true, false},
        {"room for the cheap one only", 1000000, false, false, true},
        {"room above the minimum salary, for neither", 580000, false, false, false},
        {"the dear one on the reserve list, room for him", 5000000, true, true, false},
        {"the dear one on the reserve list, room for the cheap one only", 1000000, true, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FarmDay w;
        LeagueRules* rules = shippedCap(w);
        rules->ActiveRoster = 22;  // the club's full roster: no filling up to 23 besides the missing forward
        for (CPlayer* player : w.world.rosterOf(w.club))
            threeSeasons(player, w.club, 1000000);
        ASSERT_TRUE(w.retireAForward());
        CPlayer* dear = w.prospect(row.dearOnReserve ? w.club : w.farm1, POSITION_CENTRE, 8.0, 26);
        CPlayer* cheap = w.prospect(w.farm1, POSITION_CENTRE, 6.5, 26);
        threeSeasons(dear, w.club, 4000000);
        threeSeasons(cheap, w.club, 600000);
        if (row.dearOnReserve) {
            w.club->RemoveFromRosterLists(dear);
            dear->RosterStatus = 3;
            ASSERT_EQ(roster::capHitOf(dear), 0) << "on the reserve list he counts nothing";
        }
        EXPECT_EQ(-dear->GetCapHitChangeOnAssignment(false), 4000000) << "up he brings his whole hit";
        rules->SalaryCap = w.club->GetPayroll(true, true, false) + row.room;
        w.club->regularSeasonSalaryCap = rules->SalaryCap;
        w.club->rosterChanged = true;
        const QDate day(2020, 11, 10);
        w.advanceOn(day);

        const bool dearUp = FarmDay::movedOn(dear, kPromoted, day, w.club) ||
                            FarmDay::movedOn(dear, QStringLiteral("From Reserve"), day, w.club);
        EXPECT_EQ(dearUp, row.dearUp);
        EXPECT_EQ(FarmDay::movedOn(cheap, kPromoted, day, w.club), row.cheapUp);
        EXPECT_GE(w.club->GetSalaryCapSpare(false), 0);
        int forwards = 0;
        for (const CPlayer* player : w.world.rosterOf(w.club))
            forwards += player->IsForward() && player->RosterStatus == 0 ? 1 : 0;
        EXPECT_EQ(forwards, int(w.world.league->m_nRosterForwards)) << "the place is filled, by a tryout if need be";
    }
}

// The cap room a club has for a player of a 4,000,000 hit, and whether it takes him then.
struct WholeHitRoom
{
    const char* name;
    int32_t room;
    bool taken;
};
const WholeHitRoom kWholeHitRooms[] = {
    {"room for him", 4500000, true},
    {"room for a fraction of him", 1000000, false},
};

// The farm balance of the 3rd calls up the farm's best only when the club can carry the whole hit he brings up:
// down there he counts nothing, which is no measure of what he costs the club.
TEST(ClubFarmDay, TheBalanceOfTheThirdCallsUpAFarmPlayerOnlyWhenTheCapTakesHisWholeHit)
{
    for (const WholeHitRoom& row : kWholeHitRooms) {
        SCOPED_TRACE(row.name);
        FarmDay w;
        w.settings.enable_development = true;
        LeagueRules* rules = shippedCap(w);
        for (CPlayer* player : w.world.rosterOf(w.club))
            threeSeasons(player, w.club, 1000000);
        CPlayer* best = w.prospect(w.farm1, POSITION_LEFT_WING, 8.0);
        threeSeasons(best, w.club, 4000000);
        rules->SalaryCap = w.club->GetPayroll(true, true, false) + row.room;
        w.club->regularSeasonSalaryCap = rules->SalaryCap;
        const QDate third(2020, 10, 3);
        w.advanceOn(third);

        EXPECT_EQ(FarmDay::movedOn(best, kPromoted, third, w.club), row.taken);
        EXPECT_GE(w.club->GetSalaryCapSpare(false), 0);
    }
}

// A computer club claims a rival's player off waivers only when its cap takes his whole hit: on his way to his own
// farm club he counts nothing where he stands, which is no measure of what he would cost the claimant.
TEST(ClubFarmDay, AComputerClubClaimsAWaivedPlayerOnlyWhenItsCapTakesHisWholeHit)
{
    for (const WholeHitRoom& row : kWholeHitRooms) {
        SCOPED_TRACE(row.name);
        FarmDay w;
        LeagueRules* rules = shippedCap(w);
        rules->UsesWaivers = true;
        rules->WaiverCounter = 5;
        CTeam* rival = w.world.teams.at(1);
        ASSERT_EQ(rival->leagueId, w.club->leagueId);
        rival->playerBudget = 400000000;  // money never stands in the way here
        for (CPlayer* player : w.world.rosterOf(rival)) {
            threeSeasons(player, rival, 1000000);
            player->PotentialRating = player->Ability;
        }
        for (CPlayer* player : w.world.rosterOf(w.club))
            threeSeasons(player, w.club, 1000000);
        CPlayer* waived = w.prospect(w.club, POSITION_CENTRE, 9.5, 22);
        threeSeasons(waived, w.club, 4000000);
        w.world.league->MoveOnWaiver(waived, 5, w.farm1->id);
        ASSERT_EQ(roster::capHitOf(waived), 0) << "on his way to the farm he counts nothing";
        int64_t rivalHits = 0;
        for (const CPlayer* player : g_PlayerList)
            if (player && !player->retired && player->FranchiseId == rival->id)
                rivalHits += roster::capHitOf(player);
        rules->SalaryCap = int32_t(rivalHits) + rival->CurrentCapPenalty() + row.room;
        w.club->regularSeasonSalaryCap = rival->regularSeasonSalaryCap = rules->SalaryCap;
        w.advanceOn(QDate(2020, 11, 10));

        EXPECT_EQ(rival->CheckWaiverForPlayer(waived->id), row.taken);
    }
}

// On the eve of the regular season the summer's cushion over the cap ends: a computer club within it but over the
// season's cap checks its roster that day and opens the season under the cap, instead of standing over it until
// the opening day's own check.
TEST(ClubFarmDay, OnTheEveOfTheSeasonAComputerClubOverTheCapGetsUnderIt)
{
    FarmDay w;
    w.setPhase(SEASON_PRESEASON);
    LeagueRules* rules = shippedCap(w);
    for (CPlayer* player : w.world.rosterOf(w.club))
        threeSeasons(player, w.club, 1000000);
    rules->SalaryCap = w.club->GetPayroll(true, true, false) - 800000;
    w.club->regularSeasonSalaryCap = rules->SalaryCap;
    ASSERT_GE(w.club->GetSalaryCapSpare(false), 0) << "within the summer's cushion";
    const QDate eve(2020, 10, 6);
    w.m_db->AddLeagueEvent(eve.addDays(1), 14, w.world.league->m_iId, "Regular Season Start", -1);
    w.advanceOn(eve);

    ASSERT_EQ(w.world.league->m_nSeasonPhase, SEASON_REGULAR);
    EXPECT_GE(w.club->GetSalaryCapSpare(false), 0);
}

}  // namespace
