// The clubs' contract year over simulated days: the extension ladder and the junior game limit, the expiring list
// on the regular season's end, extensions outside the summer, attendance on 30 June, roles a week before the
// season and captains on its eve, a human club's renewed offers, the monthly signing queue and its save, and the
// national team's injured goalie; a capped club's unsigned draftees of high potential; a summer of free agency
// whose shortlist walks without an open need are passed over.
#include "ai/trade_offer.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "foundation/routine_clock.h"
#include "news/message.h"
#include "sim/club_routines.h"
#include "sim/day_advance.h"
#include "sim/expansion_protection_day.h"
#include "sim/signing_queue.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_contract_support.h"
#include "world/players/player_ratings.h"
#include "world/players/player_slots.h"
#include "world/save_slot_index.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/teams/rights_walk_memo.h"
#include "world/teams/team_roster_support.h"
#include "world/club_members.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using rkv_test::FixtureWorld;

// Lets every club's rights walk use only the given parts of what it keeps and of its sieve (all of them is the
// game's walk, none the plain walk that reads every player).
void useOfRightsWalks(const RightsWalkMemo::Uses& uses)
{
    for (CTeam* team : qAsConst(g_TeamList))
        if (team)
            team->RightsWalkKept(team->leagueId).uses = uses;
}

RightsWalkMemo::Uses rightsWalkUses(bool sieve, bool played, bool refused)
{
    RightsWalkMemo::Uses uses;
    uses.sieve = sieve;
    uses.played = played;
    uses.refused = refused;
    return uses;
}

// The entries the rights walks of the league's clubs kept: places of players who have played in the league, and of
// players refused before.
struct KeptEntries
{
    size_t played = 0;
    size_t refused = 0;
};

QDate stateDateContractYear()
{
    return g_WorldState->current_date;
}

// A senior league of four clubs with full rosters and a farm league of four, each farm club under one senior
// club; every club has an owner and a general manager; the computer runs every club.
class ContractYearDay : public ::testing::Test
{
protected:
    ContractYearDay()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar()), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        g_SimScreenShown = false;
        m_db = new DATABASE(QStringLiteral("ContractYear.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
        g_PersonWorldServices.currentDate = &stateDateContractYear;
        g_CurrentManagerIndex = -1;
        world.league->m_bPlayable = true;
        world.league->m_dLevel = 1.0;
        world.league->m_FreeAgencyDate = QDate(2021, 6, 30);
        farmLeague = world.addLeague(4);
        farmLeague->m_bPlayable = true;
        farmLeague->m_dLevel = 0.6;
        farmLeague->m_FreeAgencyDate = QDate(2021, 6, 30);
        world.generateRosters(5);
        for (int i = 0; i < 4; ++i)
            world.teams.at(4 + i)->parentTeams[0] = world.teams.at(i)->id;
        club = world.teams.at(0);
        for (CTeam* team : world.teams) {
            team->playerBudget = 30000000;
            team->staffBudget = 5000000;
            addStaff(JOB_TEAM_OWNER, team);
            team->generalManagerId = addStaff(JOB_GENERAL_MANAGER, team)->id;
        }
        g_Random.seed(6161);
        g_Random.reload();
    }
    ~ContractYearDay() override
    {
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
        }
        qDeleteAll(g_TradeOfferList);
        g_TradeOfferList.clear();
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

    CPersonal* addStaff(int job, CTeam* team)
    {
        auto* person = new CPersonal;
        person->id = g_PersonalList.size();
        person->job = job;
        person->teamId = team ? team->id : -1;
        person->reputation = 40;
        person->birthDate = FixtureWorld::kToday.addYears(-45);
        person->nation = CTeam::kNoNation;
        person->salary = team ? 100000 : 0;
        person->negotiating = 10;
        person->evaluateAbilities = person->evaluatePotential = 15;
        if (team)
            person->AddJobHistoryEntry(team->id, person->salary, 2015, 7, 1);
        g_PersonalList.append(person);
        return person;
    }
    Game* addGame(CLeague* league, const QDate& date, uint16_t type = GAME_REGULAR_SEASON)
    {
        auto* game = new Game;
        game->m_iId = league->m_lGames.size();
        game->m_Date = date;
        game->m_nHomeTeamId = uint16_t(world.teams.at(0)->id);
        game->m_nAwayTeamId = uint16_t(world.teams.at(1)->id);
        game->m_nType = type;
        league->m_lGames.append(game);
        return game;
    }
    QList<CPlayer*> organisation(const CTeam* team) const
    {
        QList<CPlayer*> out;
        for (CPlayer* player : g_PlayerList)
            if (player && !player->retired && player->FranchiseId == team->id)
                out << player;
        return out;
    }
    // Gives the player a current contract with the club that runs out after this season.
    void lastContractYear(CPlayer* player, const CTeam* team)
    {
        Contract* current = player->GetContract(false, false);
        if (!current) {
            player->AddContract();
            current = &player->Contracts.last();
        }
        current->TeamId = team->id;
        current->Status = CONTRACT_STATUS_CURRENT;
        current->Type = CONTRACT_TYPE_STANDARD;
        current->CurrentSeason = 0;
        for (int slot = 0; slot < Contract::kSlotCount; ++slot)
            for (int kind = 0; kind < 2; ++kind)
                current->SetSalary(slot, kind, slot == 0 ? 900000 : -1);
        for (int i = player->Contracts.size() - 1; i >= 0; --i)
            if (player->Contracts.at(i).Status == CONTRACT_STATUS_NEXT)
                player->Contracts.removeAt(i);
    }
    void setDate(const QDate& date) { g_WorldState->current_date = date; }
    // The summer of free agency: every league in its off-season.
    static void offseason()
    {
        for (CLeague* each : g_LeagueList)
            each->m_nSeasonPhase = SEASON_OFFSEASON;
    }
    // A free agent holding the club's open offer of 1,000,000 that he passed over (open, it holds its money), with
    // or without the mark of its making, and the club's need row waiting on it.
    CPlayer* freeAgentWithPassedOverOffer(bool markOfMaking)
    {
        CPlayer* player = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 5, 27);
        player->teamId = -1;
        player->FranchiseId = -1;
        player->Contracts.clear();
        player->AddContract();
        Contract& offer = player->Contracts.last();
        offer.TeamId = club->id;
        offer.Status = CONTRACT_STATUS_OFFER;
        offer.WillSign = false;
        offer.LastResponse = false;
        offer.ResponseFlag = markOfMaking;
        offer.SetSalary(0, 0, 1000000);
        offer.SetSalary(0, 1, 1000000);
        offer.Demand = 2000000;  // he wants more than the offer: the club takes it as turned down
        club->offeredMoneySum = 0;
        club->freeAgentNeeds = {POSITION_CENTRE, 98};
        club->freeAgentNeedRows = 1;
        club->freeAgentShortlist.clear();
        return player;
    }
    // The club loses two forwards for good, and plans its needs as free agency opens on 1 July with nobody worth
    // an offer in the pool; the top league's salary levels.
    void twoForwardsGoneAsFreeAgencyOpens()
    {
        league()->m_iSalaryAnchors[0] = 550000;
        league()->m_iSalaryAnchors[1] = 2200000;
        league()->m_iSalaryAnchors[2] = 5500000;
        league()->m_iSalaryAnchors[3] = 8700000;
        int gone = 0;
        for (CPlayer* player : organisation(club)) {
            if (gone == 2 || !player->IsForward())
                continue;
            club->RemoveFromRosterLists(player);
            club->franchiseRoster.removeOne(player);
            player->teamId = -1;
            player->FranchiseId = -1;
            player->Contracts.clear();
            player->retired = true;
            ++gone;
        }
        setDate(QDate(2020, 7, 1));
        club->KiPlanRosterNeeds(false);
    }
    // A good left winger without a club, asking the salary in the league.
    CPlayer* unattachedWinger(int32_t asking)
    {
        CPlayer* winger = world.addFictionalPlayer(nullptr, 0, POSITION_LEFT_WING, 5, 27);
        winger->teamId = -1;
        winger->FranchiseId = -1;
        winger->Contracts.clear();
        winger->Ability = winger->PotentialRating = 7.5;
        winger->ScoutingError = 0;
        winger->AskingSalaries = QList<int32_t>{asking};
        return winger;
    }
    CLeague* league() const { return world.league; }
    LeagueRules& rules() { return *world.rules; }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    DATABASE* m_db = nullptr;
    CLeague* farmLeague = nullptr;
    CTeam* club = nullptr;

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

TEST(ClubRoutinesCalendar, TheExtensionChanceRisesAsTheFilingDateNears)
{
    struct Row {
        int days;
        double chance;
    };
    const std::vector<Row> rows = {{400, 0.001}, {176, 0.001}, {175, 0.005}, {151, 0.005}, {150, 0.05},
                                   {101, 0.05},  {100, 0.1},   {76, 0.1},    {75, 0.25},   {61, 0.25},
                                   {60, 0.5},    {31, 0.5},    {30, 0.75},   {21, 0.75},   {20, 0.85},
                                   {16, 0.85},   {15, 0.9},    {11, 0.9},    {10, 0.95},   {1, 0.95},
                                   {0, 0.95}};
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(extensionChance(row.days), row.chance) << row.days << " days";
}

TEST_F(ContractYearDay, ATeenagerGoesBackToJuniorTheDayBeforeHeReachesTheGameLimit)
{
    CPlayer* teen = organisation(club).first();
    teen->birthDate = FixtureWorld::kToday.addYears(-19);
    teen->Position = POSITION_CENTRE;
    teen->Ability = 3.0;
    teen->PotentialRating = 3.0;
    struct Row {
        const char* name;
        int seasonGames;
        int careerGames;
        bool due;
    };
    const std::vector<Row> rows = {{"8 of 9: sent back", 8, 8, true},
                                   {"9 of 9: stays", 9, 9, false},
                                   {"7 of 9: not yet", 7, 7, false},
                                   {"over 18 career games: stays", 8, 19, false}};
    for (const Row& row : rows) {
        qDeleteAll(teen->SkaterStatLines);
        teen->SkaterStatLines.clear();
        qDeleteAll(teen->SkaterSeasonLines);
        teen->SkaterSeasonLines.clear();
        auto* game = new SkaterGameLine;
        game->leagueId = uint16_t(league()->m_iId);
        game->teamId = uint16_t(club->id);
        game->gameKind = GAME_REGULAR_SEASON;
        game->sequence = 9999;  // no game of the schedule: a regular-season line of the current season
        game->gamesPlayed = uint16_t(row.seasonGames);
        teen->SkaterStatLines.append(game);
        auto* season = new SkaterSeasonLine;
        season->leagueId = uint16_t(league()->m_iId);
        season->teamId = uint16_t(club->id);
        season->gameKind = GAME_REGULAR_SEASON;
        season->year = uint16_t(g_WorldState->current_year);
        season->gamesPlayed = uint16_t(row.careerGames);
        teen->SkaterSeasonLines.append(season);
        if (teen->CanBeAssignedToAffiliate()) {
            GTEST_SKIP() << "the fixture's teenager may go to an affiliate without waivers";
        }
        EXPECT_EQ(dueForJuniorReturn(*teen, *club, *league(), 9), row.due) << row.name;
    }
    EXPECT_FALSE(dueForJuniorReturn(*teen, *club, *league(), 0)) << "no limit";
}

TEST_F(ContractYearDay, TheExpiringListIsBuiltOnTheRegularSeasonsEndBestFirst)
{
    const QDate end(2021, 4, 10);
    addGame(league(), end.addDays(-20));
    addGame(league(), end);
    league()->m_nSeasonPhase = SEASON_REGULAR;
    QList<CPlayer*> due = organisation(club).mid(0, 3);
    const double abilities[] = {5.5, 8.0, 6.5};
    for (int i = 0; i < due.size(); ++i) {
        lastContractYear(due.at(i), club);
        due.at(i)->Ability = abilities[i];
        due.at(i)->PotentialRating = abilities[i];
    }
    club->expiringContracts.clear();
    setDate(end.addDays(-1));
    AdvanceWorldDate();
    EXPECT_TRUE(club->expiringContracts.isEmpty()) << "built only on the last regular-season day";
    AdvanceWorldDate();
    ASSERT_GE(club->expiringContracts.size(), 2);
    QList<int32_t> ours;
    for (int32_t id : club->expiringContracts)
        if (id == due.at(0)->id || id == due.at(1)->id || id == due.at(2)->id)
            ours << id;
    // The extension step may already have handled the head of the list on that day; the order stands.
    const QList<int32_t> bestFirst = {due.at(1)->id, due.at(2)->id, due.at(0)->id};
    EXPECT_EQ(ours, bestFirst.mid(bestFirst.size() - ours.size()));
    for (int i = 1; i < club->expiringContracts.size(); ++i) {
        const CPlayer* before = CPlayer::get(club->expiringContracts.at(i - 1));
        const CPlayer* after = CPlayer::get(club->expiringContracts.at(i));
        EXPECT_GE(before->GetPerceivedAbility(nullptr, nullptr), after->GetPerceivedAbility(nullptr, nullptr));
    }
}

TEST_F(ContractYearDay, ExtensionsRunOutsideTheSummerAndPassOverAPlayerInAnOpenTrade)
{
    league()->m_nSeasonPhase = SEASON_OFFSEASON;
    league()->m_FreeAgencyDate = QDate(2021, 6, 30);
    rules().ExtensionWindow = -12;
    QList<CPlayer*> due = organisation(club).mid(0, 4);
    for (CPlayer* player : due)
        lastContractYear(player, club);
    const auto listAll = [&] {
        club->expiringContracts.clear();
        for (CPlayer* player : due)
            club->expiringContracts << player->id;
    };
    // July and August: no extension work even on the last days before the filing date.
    listAll();
    setDate(QDate(2020, 7, 20));
    for (int d = 0; d < 20; ++d)
        AdvanceWorldDate();
    EXPECT_EQ(club->expiringContracts.size(), due.size()) << "nothing in July and August";

    // Ten days before the filing date the club works on its list nearly every day; the traded player keeps the
    // head of the list.
    auto* offer = new TradeOffer;
    offer->status = TRADE_STATUS_NEW;  // still being put together: nobody answers it
    offer->proposerTeamId = club->id;
    offer->partnerTeamId = world.teams.at(1)->id;
    offer->proposerPlayers << due.first()->id;
    offer->daysToConfirm = 60;
    offer->answerDelay = 60;
    g_TradeOfferList << offer;
    listAll();
    league()->m_nSeasonPhase = SEASON_REGULAR;
    setDate(QDate(2021, 6, 20));
    for (int d = 0; d < 8; ++d)
        AdvanceWorldDate();
    ASSERT_FALSE(club->expiringContracts.isEmpty());
    EXPECT_LT(club->expiringContracts.size(), due.size()) << "the list was worked on";
    if (g_TradeOfferList.contains(offer) && offer->ContainsPlayer(*due.first()) && offer->IsOpen()) {
        EXPECT_EQ(club->expiringContracts.first(), due.first()->id) << "the player in an open trade keeps his place";
    }
    for (CPlayer* player : due.mid(1)) {
        if (club->expiringContracts.contains(player->id))
            continue;
        // A handled player either signed his next contract or was let go; he never holds two next contracts.
        int next = 0;
        for (const Contract& contract : player->Contracts)
            next += contract.Status == CONTRACT_STATUS_NEXT ? 1 : 0;
        EXPECT_LE(next, 1);
    }

    // After the offer-sheet date of a league with offer sheets nothing more is done.
    rules().RestrictedFas = true;
    rules().OfferSheetDate = QDate(2021, 6, 1);
    listAll();
    setDate(QDate(2021, 6, 20));
    for (int d = 0; d < 5; ++d)
        AdvanceWorldDate();
    EXPECT_EQ(club->expiringContracts.size(), due.size()) << "after the offer-sheet date";
}

// A player traded away leaves the club's list of expiring contracts with the trade: the club's next day of extension
// work goes to its own player instead of passing over the one who left.
TEST_F(ContractYearDay, AfterATradeTheClubsNextExtensionTurnGoesToItsOwnPlayer)
{
    league()->m_nSeasonPhase = SEASON_REGULAR;
    rules().ExtensionWindow = -12;
    const QList<CPlayer*> due = organisation(club).mid(0, 2);
    ASSERT_EQ(due.size(), 2);
    CPlayer* traded = due.at(0);
    CPlayer* own = due.at(1);
    for (CPlayer* player : due)
        lastContractYear(player, club);
    club->expiringContracts = {traded->id, own->id};
    setDate(QDate(2021, 6, 20));

    TradeOffer* offer = DATABASE::NewTradeOffer();
    offer->date = g_WorldState->current_date;
    offer->proposerTeamId = club->id;
    offer->partnerTeamId = world.teams.at(1)->id;
    offer->proposerPlayers = {traded->id};
    offer->status = TRADE_STATUS_AGREED;
    offer->Execute();
    ASSERT_EQ(traded->FranchiseId, world.teams.at(1)->id);

    // Ten days before the filing date the club works on its list nearly every day: the first day it does, the
    // player it handles is its own.
    const QList<int32_t> afterTrade = club->expiringContracts;
    for (int d = 0; d < 8 && club->expiringContracts == afterTrade; ++d)
        AdvanceWorldDate();
    ASSERT_NE(club->expiringContracts, afterTrade) << "the club worked on its list";
    EXPECT_FALSE(club->expiringContracts.contains(own->id));
    EXPECT_FALSE(club->expiringContracts.contains(traded->id));
}

// A player traded after he signed his next contract comes with it: the club that takes him on does not open his
// contract talks again, so he never holds a second next contract (nor an open offer beside the one he signed).
TEST_F(ContractYearDay, APlayerTradedWithHisNextContractSignedIsNotOfferedASecond)
{
    league()->m_nSeasonPhase = SEASON_REGULAR;
    rules().ExtensionWindow = -12;
    CTeam* receiver = world.teams.at(1);
    CPlayer* traded = organisation(club).value(0);
    ASSERT_NE(traded, nullptr);
    lastContractYear(traded, club);
    // A player the club would extend: good, and restricted when his contract runs out.
    traded->Ability = 8.5;
    traded->PotentialRating = 8.5;
    traded->UnrestrictedAtEnd = false;
    traded->AddContract();
    Contract& signedNext = traded->Contracts.last();
    signedNext.TeamId = club->id;
    signedNext.Status = CONTRACT_STATUS_NEXT;
    signedNext.Type = CONTRACT_TYPE_STANDARD;
    for (int slot = 0; slot < Contract::kSlotCount; ++slot)
        for (int kind = 0; kind < 2; ++kind)
            signedNext.SetSalary(slot, kind, slot < 3 ? 1200000 : -1);
    setDate(QDate(2021, 6, 20));
    // A club with the money to extend him.
    rules().SalaryCap = 0;
    receiver->playerBudget = 400000000;
    for (int32_t& anchor : league()->m_iSalaryAnchors)
        anchor = 9000000;
    receiver->UpdateExpiringContracts();

    TradeOffer* offer = DATABASE::NewTradeOffer();
    offer->date = g_WorldState->current_date;
    offer->proposerTeamId = club->id;
    offer->partnerTeamId = receiver->id;
    offer->proposerPlayers = {traded->id};
    offer->status = TRADE_STATUS_AGREED;
    offer->Execute();
    ASSERT_EQ(traded->FranchiseId, receiver->id);
    EXPECT_FALSE(receiver->expiringContracts.contains(traded->id)) << "his next contract is signed";

    // Whatever the list holds, the club's extension turns over the next days leave his contracts as they came.
    if (!receiver->expiringContracts.contains(traded->id))
        receiver->expiringContracts.prepend(traded->id);
    for (int d = 0; d < 8 && receiver->expiringContracts.contains(traded->id); ++d)
        AdvanceWorldDate();
    ASSERT_FALSE(receiver->expiringContracts.contains(traded->id)) << "the club's turn came to him";
    int next = 0;
    int open = 0;
    for (const Contract& contract : traded->Contracts) {
        next += contract.Status == CONTRACT_STATUS_NEXT ? 1 : 0;
        open += contract.Status == CONTRACT_STATUS_OFFER ? 1 : 0;
    }
    EXPECT_EQ(next, 1);
    EXPECT_EQ(open, 0);
    const Contract* kept = traded->GetContract(true, false);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->TeamId, receiver->id);
    EXPECT_EQ(kept->GetSalary(0, 0), 1200000);
}

TEST_F(ContractYearDay, AttendanceMovesOnThirtiethOfJuneByTheWinShareAgainstPar)
{
    struct Row {
        const char* name;
        bool draws;
        int wins;
        int change;
    };
    const std::vector<Row> rows = {{"41 of 82 with draws", true, 41, 0},
                                   {"41 of 82 without draws", false, 41, -60},
                                   {"61 of 82 without draws", false, 61, 183}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        rules().OvertimeDraw = row.draws;
        club->currentStatLine = TeamStatLine();
        club->currentStatLine.regulationWins = uint16_t(row.wins);
        club->currentStatLine.regulationLosses = uint16_t(82 - row.wins);
        club->averageHomeAttendance = 15000;
        setDate(QDate(2021, 6, 29));
        AdvanceWorldDate();
        EXPECT_EQ(club->averageHomeAttendance, 15000) << "29 June";
        // The day's own steps do not touch the counters before the move.
        AdvanceWorldDate();
        EXPECT_EQ(club->averageHomeAttendance, 15000 + row.change);
    }
}

// The clubs draw up their summer's shortlist on 30 June, a day before the quarter's roll of the reluctance to move
// abroad: an unattached player must not still carry the reluctance he was given under contract by then.
TEST_F(ContractYearDay, AnUnattachedPlayersReluctanceToMoveIsRolledAgainWhenFreeAgencyOpens)
{
    CPlayer* freeAgent = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 8, 29, world.league);
    ASSERT_EQ(freeAgent->FranchiseId, -1);
    CPlayer* signedPlayer = club->franchiseRoster.first();
    ASSERT_NE(signedPlayer, nullptr);
    for (CPlayer* player : {freeAgent, signedPlayer}) {
        player->Loyalty = 5;
        player->Adaptability = 10;
        player->MoveReluctance = 150;
    }
    setDate(QDate(2021, 6, 29));
    AdvanceWorldDate();
    EXPECT_EQ(freeAgent->MoveReluctance, 150) << "29 June";
    AdvanceWorldDate();
    ASSERT_FALSE(freeAgent->retired);
    EXPECT_EQ(freeAgent->FranchiseId, -1);
    // Without a club the roll has no random part: 2 x (loyalty - adaptability + 20) + happiness / 5.
    EXPECT_EQ(freeAgent->MoveReluctance, 2 * (5 - 10 + 20) + std::lround(freeAgent->happiness / 5.0));
    EXPECT_LT(freeAgent->MoveReluctance, 100) << "he would talk to a club on another continent";
    EXPECT_EQ(signedPlayer->MoveReluctance, 150) << "a player under contract keeps his until 1 July";
}

TEST_F(ContractYearDay, RolesAWeekBeforeTheSeasonAndCaptainsOnItsEveForComputerClubsOnly)
{
    const QDate opening(2020, 10, 8);
    addGame(league(), opening);
    CTeam* flagged = world.teams.at(1);
    flagged->humanTeam = true;  // a club a human holds, the computer running its tasks
    for (CTeam* team : {club, flagged})
        for (CPlayer* player : organisation(team))
            if (player->Position == POSITION_GOALIE)
                player->Role = 0;
    setDate(opening.addDays(-8));
    AdvanceWorldDate();
    for (CPlayer* player : organisation(club)) {
        if (player->Position == POSITION_GOALIE) {
            EXPECT_EQ(player->Role, 0) << "eight days before";
        }
    }
    AdvanceWorldDate();  // seven days before
    int starters = 0;
    for (CPlayer* player : organisation(club))
        if (player->Position == POSITION_GOALIE && player->teamId == club->id) {
            EXPECT_TRUE(player->Role == 13 || player->Role == 14);
            starters += player->Role == 13 ? 1 : 0;
        }
    EXPECT_EQ(starters, 1);
    for (CPlayer* player : organisation(flagged)) {
        if (player->Position == POSITION_GOALIE) {
            EXPECT_EQ(player->Role, 0) << "no roles for a club with its human flag";
        }
    }

    // The pre-season starts on 1 September: the computer names its captains on the eve.
    addLeagueEvent(m_db->m_lLeagueEvents, QDate(2020, 9, 1), 12, league()->m_iId, QStringLiteral("Pre-Season"), -1);
    club->captain = club->firstAlternateCaptain = club->secondAlternateCaptain = -1;
    setDate(QDate(2020, 8, 30));
    AdvanceWorldDate();
    EXPECT_EQ(club->captain, -1) << "two days before";
    AdvanceWorldDate();
    EXPECT_GE(club->captain, 0) << "on the eve";
}

// A pass over the clubs asks each league's calendar once per event type and day: every answer, asked again or
// not, is the calendar's own, and the next day's pass answers from the calendar as it then stands.
TEST_F(ContractYearDay, APassOverTheClubsAnswersAsTheLeagueCalendarDoes)
{
    LeagueEvent* preseason =
        addLeagueEvent(m_db->m_lLeagueEvents, QDate(2020, 9, 1), 12, league()->m_iId, QStringLiteral("Pre-Season"), -1);
    addLeagueEvent(m_db->m_lLeagueEvents, QDate(2020, 8, 31), 14, farmLeague->m_iId, QStringLiteral("Season"), -1);
    LeagueEvent* protection =
        addLeagueEvent(m_db->m_lLeagueEvents, QDate(2020, 8, 31), 7, league()->m_iId, QStringLiteral("Lists"), -1);
    const auto expectCalendarAnswers = [&](LeagueDatesOfPass& pass) {
        for (const CLeague* asked : {league(), farmLeague}) {
            for (int ask = 0; ask < 2; ++ask) {
                for (const int32_t type : {7, 12, 14})
                    for (const bool tomorrow : {false, true})
                        EXPECT_EQ(pass.eventDay(*asked, type, tomorrow),
                                  m_db->IsLeagueEventDay(type, asked->m_iId, tomorrow))
                            << "league " << asked->m_iId << ", type " << type << ", tomorrow " << tomorrow;
                EXPECT_EQ(pass.protectionDeadline(*asked, stateDateContractYear()), protectionDeadlineDay(*asked, stateDateContractYear()))
                    << "league " << asked->m_iId;
            }
        }
    };
    setDate(QDate(2020, 8, 31));
    LeagueDatesOfPass eve;
    expectCalendarAnswers(eve);
    EXPECT_TRUE(eve.eventDay(*league(), 12, true));
    EXPECT_FALSE(eve.eventDay(*league(), 12, false));
    EXPECT_TRUE(eve.protectionDeadline(*league(), stateDateContractYear()));

    // The next day, with the deadline moved to it and the pre-season a day later.
    setDate(QDate(2020, 9, 1));
    protection->date = QDate(2020, 9, 1);
    preseason->date = QDate(2020, 9, 2);
    LeagueDatesOfPass nextDay;
    expectCalendarAnswers(nextDay);
    EXPECT_TRUE(nextDay.protectionDeadline(*league(), stateDateContractYear()));
    EXPECT_TRUE(nextDay.eventDay(*league(), 12, true));
    EXPECT_FALSE(nextDay.eventDay(*farmLeague, 14, false));
}

TEST_F(ContractYearDay, AHumanClubsCaptainsLetterComesOnThePreseasonsFirstDay)
{
    CPersonal* manager = addStaff(JOB_GM_HEAD_COACH, club);
    manager->humanManager = true;
    manager->aiRosterMoves = manager->aiTransactions = false;
    club->generalManagerId = manager->id;
    club->humanTeam = true;
    g_CurrentManagerIndex = manager->id;
    club->captain = club->firstAlternateCaptain = club->secondAlternateCaptain = -1;
    addLeagueEvent(m_db->m_lLeagueEvents, QDate(2020, 9, 1), 12, league()->m_iId, QStringLiteral("Pre-Season"), -1);
    const auto letters = [&] {
        int n = 0;
        for (const Message* m : qAsConst(m_db->m_lMessages))
            n += m && m->GetTitle() == QStringLiteral("Please set your Captains") ? 1 : 0;
        return n;
    };
    setDate(QDate(2020, 8, 31));
    AdvanceWorldDate();
    EXPECT_EQ(letters(), 0) << "not on the eve";
    EXPECT_EQ(club->captain, -1) << "the manager names his own captains";
    AdvanceWorldDate();
    EXPECT_EQ(letters(), 1) << "the pre-season starts today, as the letter says";
}

TEST_F(ContractYearDay, AHumanClubsOffersReopenOnTheirDaysAndEachIsCountedOnce)
{
    CPersonal* manager = addStaff(JOB_GM_HEAD_COACH, club);
    manager->humanManager = true;
    manager->aiRosterMoves = manager->aiTransactions = false;
    club->generalManagerId = manager->id;
    club->humanTeam = true;
    g_CurrentManagerIndex = manager->id;
    QList<CPlayer*> due = organisation(club).mid(0, 2);
    for (CPlayer* player : due)
        lastContractYear(player, club);
    const auto addOffer = [&](CPlayer* player, uint16_t status, uint16_t roundsLeft) {
        player->AddContract();
        Contract& offer = player->Contracts.last();
        offer.TeamId = club->id;
        offer.Status = status;
        offer.RoundsLeft = roundsLeft;
        offer.Demand = 1200000;
        offer.SetSalary(0, 0, 1000000);
        offer.SetSalary(0, 1, 1000000);
        return player->Contracts.size() - 1;
    };
    const int declined = addOffer(due.at(0), CONTRACT_STATUS_DECLINED, 0);
    const int lapsed = addOffer(due.at(1), CONTRACT_STATUS_OFFER, 0);
    club->offeredMoneySum = 1000000;  // the lapsed offer still holds its money
    setDate(QDate(2020, 7, 30));
    AdvanceWorldDate();
    EXPECT_EQ(due.at(0)->Contracts.at(declined).Status, CONTRACT_STATUS_DECLINED) << "30 July";
    AdvanceWorldDate();  // 31 July
    for (CPlayer* player : due) {
        const Contract& offer = player->Contracts.at(player == due.at(0) ? declined : lapsed);
        EXPECT_EQ(offer.Status, CONTRACT_STATUS_OFFER);
        EXPECT_GE(offer.RoundsLeft, 6);  // 7 to 12 days, one of them counted down by the answers of the day
        EXPECT_LE(offer.RoundsLeft, 12);
    }
    // The manager hears of each offer put before its player again, once.
    for (CPlayer* player : due) {
        int letters = 0;
        for (const Message* m : qAsConst(m_db->m_lMessages))
            if (m && m->textId == 247 && m->recipientId == manager->id &&
                std::find(std::begin(m->playerIds), std::end(m->playerIds), player->id) != std::end(m->playerIds))
                ++letters;
        EXPECT_EQ(letters, 1) << qPrintable(player->GetFullName());
    }
    // The declined offer's money comes back into the open offers; the lapsed one's never left.
    EXPECT_LE(club->offeredMoneySum, 2000000);
    EXPECT_GE(club->offeredMoneySum, 0);

    // A club with its human flag gets no roster-check markers and no roles.
    const QDate opening(2020, 10, 8);
    addGame(league(), opening);
    rules().SalaryCap = 80000000;
    for (int d : {20, 13, 7, 6}) {
        setDate(opening.addDays(-d));
        club->rosterChanged = false;
        AdvanceWorldDate();
        EXPECT_FALSE(club->rosterChanged) << d << " days before the season";
    }
}

// A free agent's offer the club's computer puts before him again is seen by every routine that looks for his open
// offers, even when those routines had already passed it over while it stood declined.
TEST_F(ContractYearDay, AFreeAgentsReopenedOfferIsSeenByTheLookupsThatHadPassedItOver)
{
    CPersonal* manager = addStaff(JOB_GM_HEAD_COACH, club);
    manager->humanManager = true;
    manager->aiRosterMoves = false;
    manager->aiTransactions = true;
    club->generalManagerId = manager->id;
    club->humanTeam = true;
    g_CurrentManagerIndex = manager->id;
    CPlayer* player = organisation(world.teams.at(1)).last();
    for (Contract& contract : player->Contracts)
        contract.Status = CONTRACT_STATUS_ENDED;
    player->FranchiseId = -1;
    player->AddContract();
    const int index = player->Contracts.size() - 1;
    Contract& offer = player->Contracts.last();
    offer.TeamId = club->id;
    offer.Status = CONTRACT_STATUS_DECLINED;
    offer.Demand = 900000;
    offer.SetSalary(0, 0, 800000);
    offer.SetSalary(0, 1, 800000);
    ASSERT_EQ(player->FirstLiveContract(), player->Contracts.size()) << "nothing binds him yet";

    // Put again, the offer is in force for the lookups that start at his first live contract.
    club->ReopenRejectedOffers();
    ASSERT_EQ(player->Contracts.at(index).Status, CONTRACT_STATUS_OFFER);
    EXPECT_LE(player->FirstLiveContract(), index);
    EXPECT_EQ(club->GetContractOffer(player->id), index);
    EXPECT_TRUE(club->HasOpenContractOffer());

    // On its day (the 10th) the day's routines put it again and he answers it: he signs with the club.
    player->Contracts[index].Status = CONTRACT_STATUS_DECLINED;
    EXPECT_EQ(club->GetContractOffer(player->id), -1);
    setDate(QDate(2020, 8, 10));
    AdvanceWorldDate();
    EXPECT_EQ(player->GetContract(false, false), &player->Contracts.at(index));
    EXPECT_EQ(player->Contracts.at(index).TeamId, club->id);
}

TEST_F(ContractYearDay, TheLeaguesTicketPriceFollowsItsPlayedGamesDayByDay)
{
    setDate(QDate(2020, 11, 2));
    // Before any game is played the league keeps its price.
    league()->m_dTicketPrice = 25.0;
    Game* first = addGame(league(), QDate(2020, 11, 20));
    Game* second = addGame(league(), QDate(2020, 11, 21));
    AdvanceWorldDate();
    EXPECT_DOUBLE_EQ(league()->m_dTicketPrice, 25.0);

    // Two played games at the prices of their home clubs; the game not played yet does not count.
    first->m_bPlayed = true;
    first->m_dTicketPrice = 30.0;
    second->m_dTicketPrice = 90.0;
    Game* third = addGame(league(), QDate(2020, 11, 1));
    third->m_bPlayed = true;
    third->m_dTicketPrice = 50.0;
    AdvanceWorldDate();
    EXPECT_DOUBLE_EQ(league()->m_dTicketPrice, 40.0);
    // A game played where no tickets were sold keeps no price and is not counted as one of 0.
    addGame(league(), QDate(2020, 11, 1))->m_bPlayed = true;
    AdvanceWorldDate();
    EXPECT_DOUBLE_EQ(league()->m_dTicketPrice, 40.0);
}

TEST_F(ContractYearDay, AGoodUnhappyPlayerWhoWillNotExtendIsTheLeaguesNewsOnceTheSeasonIsOver)
{
    league()->m_nSeasonPhase = SEASON_OFFSEASON;
    rules().ExtensionWindow = -12;
    rules().RestrictedFas = false;
    addGame(league(), QDate(2021, 6, 24))->m_bPlayed = true;  // the regular season's last game
    ASSERT_EQ(league()->GetRegularSeasonEnd(), QDate(2021, 6, 24));
    CPlayer* star = organisation(club).first();
    lastContractYear(star, club);
    star->UnrestrictedAtEnd = true;
    star->happiness = 10;  // never content
    star->Ability = 9.0;
    star->ScoutingError = 0;
    ASSERT_GT(star->GetPerceivedAbility(club, league()), 7.0);
    const auto keyContractNews = [&] {
        int n = 0;
        for (const Message* m : qAsConst(m_db->m_lMessages))
            if (m && m->textId == 229 &&
                std::find(std::begin(m->playerIds), std::end(m->playerIds), star->id) != std::end(m->playerIds))
                ++n;
        return n;
    };
    // Before the season's end his case is settled without news; after it the league hears of it, once.
    for (const QDate& date : {QDate(2021, 6, 14), QDate(2021, 6, 25)}) {
        club->expiringContracts = {star->id};
        setDate(date);
        for (int d = 0; d < 8 && !club->expiringContracts.isEmpty(); ++d)
            AdvanceWorldDate();
        EXPECT_TRUE(club->expiringContracts.isEmpty()) << "his case was settled by " << qPrintable(date.toString());
        EXPECT_EQ(keyContractNews(), date.day() == 14 ? 0 : 1) << qPrintable(date.toString());
    }
}

TEST_F(ContractYearDay, TheSigningQueueHoldsEveryClubThreeTimesAndTakesATurnADay)
{
    const QDate first(2020, 11, 1);
    addGame(league(), QDate(2021, 4, 1));
    addGame(farmLeague, QDate(2021, 4, 1));
    setDate(first);
    buildSigningQueue();
    // Farm clubs sign through their parents: the four senior clubs, three times over, 12 entries in 30 days.
    ASSERT_EQ(g_WorldState->signing_queue.size(), 12);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g_WorldState->signing_queue.at(i), g_WorldState->signing_queue.at(i + 4));
        EXPECT_EQ(g_WorldState->signing_queue.at(i), g_WorldState->signing_queue.at(i + 8));
    }
    EXPECT_EQ(g_WorldState->signing_quota, 1) << "a queue shorter than the month still gets a turn a day";

    // The queue is worked off day by day from the 1st, never in July or August.
    g_WorldState->signing_queue.clear();
    setDate(first);
    AdvanceWorldDate();
    EXPECT_EQ(g_WorldState->signing_queue.size(), 11);
    AdvanceWorldDate();
    EXPECT_EQ(g_WorldState->signing_queue.size(), 10);
    setDate(QDate(2020, 8, 1));
    const QList<int32_t> waiting = g_WorldState->signing_queue;
    AdvanceWorldDate();
    EXPECT_EQ(g_WorldState->signing_queue, waiting) << "August waits";
}

TEST_F(ContractYearDay, TwentyClubsInAThirtyDayMonthTakeSixTurnsADay)
{
    CLeague* big = world.addLeague(16);
    big->m_bPlayable = true;
    big->m_dLevel = 0.8;
    for (int i = world.teams.size() - 16; i < world.teams.size(); ++i)
        world.teams.at(i)->generalManagerId = addStaff(JOB_GENERAL_MANAGER, world.teams.at(i))->id;
    addGame(league(), QDate(2021, 4, 1));
    addGame(big, QDate(2021, 4, 1));
    setDate(QDate(2020, 11, 1));
    buildSigningQueue();
    EXPECT_EQ(g_WorldState->signing_queue.size(), 60);
    EXPECT_EQ(g_WorldState->signing_quota, 6);
    // The top league's clubs come first: a higher level gives a higher priority.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(CTeam::get(g_WorldState->signing_queue.at(i))->GetLeagueId(), league()->m_iId);
    for (int d = 0; d < 10; ++d)
        runQueuedSignings();
    EXPECT_TRUE(g_WorldState->signing_queue.isEmpty()) << "empty after the 10th";
}

TEST_F(ContractYearDay, AClubAtItsContractMaximumSignsNobodyAndTheSalaryLimitIsStrict)
{
    addGame(league(), QDate(2021, 4, 1));
    setDate(QDate(2020, 11, 1));
    rules().ContractMaximum = uint16_t(organisation(club).size() + 1);
    CPlayer* free = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 9, 26);
    free->FranchiseId = -1;
    free->teamId = -1;
    free->SetLeagueRightsTeam(league()->m_iId, -2);
    g_WorldState->signing_queue = {club->id};
    g_WorldState->signing_quota = 1;
    runQueuedSignings();
    EXPECT_NE(free->FranchiseId, club->id) << "one place left is no place";
    EXPECT_TRUE(g_WorldState->signing_queue.isEmpty());
    EXPECT_FALSE(club->rosterChanged);
}

// A turn reads the club's organisation, the players whose rights it holds and those released to any club of its
// league; a player on all three lists is counted once against the contract maximum, so two places left are room to sign.
TEST_F(ContractYearDay, APlayerOnEachOfATurnsListsIsCountedOnceAgainstTheContractMaximum)
{
    addGame(league(), QDate(2021, 4, 1));
    setDate(QDate(2020, 11, 1));
    const QList<CPlayer*> members = organisation(club);
    ASSERT_FALSE(members.isEmpty());
    for (const bool onEveryList : {false, true}) {
        SCOPED_TRACE(onEveryList);
        CPlayer* member = members.first();
        member->SetLeagueRightsTeam(league()->m_iId, onEveryList ? club->id : RIGHTS_NOBODY);
        member->SetLeagueRightsTeam(farmLeague->m_iId, onEveryList ? RIGHTS_RELEASED : RIGHTS_NOBODY);
        rules().ContractMaximum = uint16_t(organisation(club).size() + 2);
        CPlayer* free = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 9, 26);
        free->FranchiseId = -1;
        free->teamId = -1;
        free->SetLeagueRightsTeam(league()->m_iId, RIGHTS_RELEASED);
        club->offeredMoneySum = 0;
        g_WorldState->signing_queue = {club->id};
        g_WorldState->signing_quota = 1;
        runQueuedSignings();
        EXPECT_EQ(free->FranchiseId, club->id) << "two places left";
    }
}

// Released rights open a player to the clubs of the league that released them only: a turn passes over the better
// player released in another league, takes the one released in its own, and takes one released elsewhere whose
// rights in its league the club holds.
TEST_F(ContractYearDay, ATurnTakesOnlyPlayersReleasedInItsClubsLeague)
{
    addGame(league(), QDate(2021, 4, 1));
    setDate(QDate(2020, 11, 1));
    const auto unattached = [&](int ability) {
        CPlayer* player = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, ability, 26);
        player->FranchiseId = -1;
        player->teamId = -1;
        return player;
    };
    const struct {
        const char* what;
        bool releasedHere;
        bool heldHere;
        bool signed_;
    } cases[] = {
        {"released in another league only", false, false, false},
        {"released in the club's league as well", true, false, true},
        {"released elsewhere, his rights here the club's", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rules().ContractMaximum = uint16_t(organisation(club).size() + 2);
        CPlayer* player = unattached(9);
        player->SetLeagueRightsTeam(farmLeague->m_iId, RIGHTS_RELEASED);
        if (c.releasedHere)
            player->SetLeagueRightsTeam(league()->m_iId, RIGHTS_RELEASED);
        if (c.heldHere)
            player->SetLeagueRightsTeam(league()->m_iId, club->id);
        club->offeredMoneySum = 0;
        g_WorldState->signing_queue = {club->id};
        g_WorldState->signing_quota = 1;
        runQueuedSignings();
        EXPECT_EQ(player->FranchiseId == club->id, c.signed_);
        if (player->FranchiseId == club->id)
            player->LeagueRights.clear();
        else
            player->SetLeagueRightsTeam(farmLeague->m_iId, RIGHTS_NOBODY);
    }
}

TEST_F(ContractYearDay, TheQueueIsSavedWithTheWorldAndCleanedOfUnknownClubs)
{
    g_WorldState->signing_queue = {2, 0, 1};
    g_WorldState->signing_quota = 3;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        ASSERT_TRUE(m_db->WriteWorld(out));
    }
    g_WorldState->signing_queue.clear();
    g_WorldState->signing_quota = 0;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        ASSERT_TRUE(m_db->ReadWorld(in, false));
    }
    EXPECT_EQ(g_WorldState->signing_queue, (QList<int32_t>{2, 0, 1}));
    EXPECT_EQ(g_WorldState->signing_quota, 3);

    g_WorldState->signing_queue = {-4, 1, 9999, 3, int32_t(g_TeamList.size())};
    g_WorldState->DropUnknownSigningClubs(g_TeamList.size());
    EXPECT_EQ(g_WorldState->signing_queue, (QList<int32_t>{1, 3}));
}

TEST_F(ContractYearDay, LoansReturnAndTryoutsEndAtTheChangeOfSeason)
{
    const QDate change(2021, 6, 30);
    league()->m_FreeAgencyDate = change;
    CTeam* other = world.teams.at(2);
    CPlayer* loaned = organisation(club).at(3);
    loaned->teamId = other->id;  // on loan to a club of his own league
    setDate(change);
    AdvanceWorldDate();
    EXPECT_NE(loaned->teamId, other->id) << "back from the loan";
    bool told = false;
    for (const PlayerTransaction& t : loaned->Transactions)
        told = told || (t.Text == QStringLiteral("Returned from Loan") && t.ToTeamId == club->id);
    EXPECT_TRUE(told);
    EXPECT_EQ(loaned->FranchiseId, club->id);
}

TEST_F(ContractYearDay, AnInjuredNationalGoalieIsReplacedOnlyInARunningTournament)
{
    auto* national = new CTeam;
    national->id = 0;
    national->teamType = TEAM_TYPE_NATIONAL;
    national->nationId = 0;
    g_NationalTeamList.append(national);
    auto* tournament = new CTournament;
    tournament->m_iType = TOURNAMENT_FIRST_NATIONAL;
    tournament->m_lParticipants.append(national);
    g_TournamentList.append(tournament);
    CPlayer* injured = nullptr;
    for (CPlayer* player : organisation(club))
        if (player->Position == POSITION_GOALIE)
            injured = player;
    ASSERT_NE(injured, nullptr);
    injured->InjuryId = 0;
    injured->InjuryRecovering = false;
    injured->InjuryDaysLeft = 30;
    injured->RosterStatus = 5;
    national->nationalRoster.append(injured);
    setDate(QDate(2021, 2, 10));
    tournament->m_dateStart = QDate(2021, 2, 12);
    AdvanceWorldDate();
    EXPECT_TRUE(national->IsOnNationalRoster(injured)) << "before the tournament starts he stays";
    tournament->m_dateStart = QDate(2021, 2, 9);
    AdvanceWorldDate();
    EXPECT_FALSE(national->IsOnNationalRoster(injured)) << "replaced in the running tournament";
    g_NationalTeamList.clear();
    delete national;
    g_TournamentList.removeAll(tournament);
    delete tournament;
}

}  // namespace

namespace {

// The rows of a club's needs table as {position, class} pairs.
QList<QPair<int32_t, int32_t>> needRows(const CTeam& team)
{
    QList<QPair<int32_t, int32_t>> rows;
    for (int row = 0; row < team.freeAgentNeedRows; ++row)
        rows << qMakePair(team.GetFreeAgentNeed(uint16_t(row), 0), team.GetFreeAgentNeed(uint16_t(row), 1));
    return rows;
}

TEST_F(ContractYearDay, TheNeedsTableStartsWithTheMissingStartersAndAFarmOnlyAddsDepth)
{
    CTeam* farm = world.teams.at(4);
    for (CTeam* team : {club, farm})
        team->UpdateActiveRoster(false);
    ASSERT_FALSE(club->rosterGoalies.isEmpty());

    // No goalie at all: two goalie rows, the first a starter's.
    const QList<CPlayer*> goalies = club->rosterGoalies;
    club->rosterGoalies.clear();
    club->KiPlanRosterNeeds(true);
    QList<QPair<int32_t, int32_t>> rows = needRows(*club);
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows.at(0), qMakePair(int32_t(POSITION_GOALIE), int32_t(2)));
    EXPECT_EQ(rows.at(1), qMakePair(int32_t(POSITION_GOALIE), int32_t(0)));
    club->rosterGoalies = goalies;

    // A missing forward fills the rarest of the three forward slots.
    QList<CPlayer*> forwards = club->rosterForwards;
    QList<CPlayer*> kept;
    int rightWings = 0;
    for (CPlayer* player : forwards) {
        const bool right = player->GetBestPosition() == POSITION_RIGHT_WING;
        if (right && rightWings++ >= 1)
            continue;  // one right wing only: the rarest slot
        kept << player;
    }
    club->rosterForwards = kept;
    const int missing = int(league()->m_nRosterForwards) - kept.size();
    club->KiPlanRosterNeeds(true);
    rows = needRows(*club);
    if (missing >= 1) {
        bool rightWingRow = false;
        for (const auto& row : rows)
            rightWingRow = rightWingRow || (row.first == POSITION_RIGHT_WING && row.second == 2);
        EXPECT_TRUE(rightWingRow) << "the first missing forward is a right wing";
    }
    club->rosterForwards = forwards;

    // A farm club's skater rows are depth rows, never a starter's.
    farm->rosterDefencemen.clear();
    farm->KiPlanRosterNeeds(true);
    rows = needRows(*farm);
    ASSERT_FALSE(rows.isEmpty());
    for (const auto& row : rows) {
        if (row.first != POSITION_GOALIE) {
            EXPECT_LT(row.second, 2) << "position " << row.first;
        }
    }
}

namespace {

// Scales a goalie's goalie skills (and their ceiling) so that he stays as weak through the change of season.
void weakenGoalie(CPlayer& goalie, double factor)
{
    for (const player_ratings::AttributeSlot& slot : player_ratings::kGoalie)
        goalie.*slot.field = uint16_t(goalie.*slot.field * factor);
    goalie.GoaliePotential = uint16_t(goalie.GoaliePotential * factor);
    goalie.ScoutingError = 0;
    goalie.UpdateAbilityRating(false);
}

}  // namespace

// A computer club whose backup goalie is far below the league's backups opens free agency wanting a goalie and
// signs the free agent who is better; a club whose goalies are as good as the league's wants none.
TEST_F(ContractYearDay, AClubWithAGoalieFarBelowTheLeaguesSignsABetterOneWhenFreeAgencyOpens)
{
    const int32_t levels[] = {550000, 2200000, 5500000, 8700000};
    for (int i = 0; i < 4; ++i)
        league()->m_iSalaryAnchors[i] = levels[i];
    rules().MinimumSalary = 500000;
    CTeam* other = world.teams.at(1);
    ASSERT_EQ(other->leagueId, club->leagueId);
    for (CTeam* team : {club, other}) {
        team->UpdateActiveRoster(false);
        ASSERT_EQ(team->rosterGoalies.size(), 2);
    }
    CPlayer* backup = club->rosterGoalies.at(1);
    if (backup->GetPerceivedAbility(club, league()) > club->rosterGoalies.at(0)->GetPerceivedAbility(club, league()))
        backup = club->rosterGoalies.at(0);
    weakenGoalie(*backup, 0.55);
    const double backupAbility = backup->GetPerceivedAbility(club, league());

    CPlayer* agent = world.addFictionalPlayer(nullptr, 0, POSITION_GOALIE, 6, 27);
    agent->teamId = -1;
    agent->FranchiseId = -1;
    agent->Contracts.clear();
    agent->ScoutingError = 0;
    ASSERT_GT(agent->GetPerceivedAbility(club, league()), backupAbility + 1.0);

    setDate(QDate(2021, 6, 30));
    AdvanceWorldDate();
    ASSERT_EQ(g_WorldState->current_date, QDate(2021, 7, 1));
    // His asking, set on the new season's first day, is one the club can pay.
    agent->AskingSalaries.clear();
    for (int l = 0; l < g_LeagueList.size(); ++l)
        agent->AskingSalaries << 700000;
    const auto wantsGoalie = [](const CTeam& team) {
        for (const auto& row : needRows(team))
            if (row.first == POSITION_GOALIE)
                return true;
        return false;
    };
    EXPECT_TRUE(wantsGoalie(*club)) << "backup " << backupAbility;
    EXPECT_FALSE(wantsGoalie(*other));

    while (g_WorldState->current_date < QDate(2021, 8, 15))
        AdvanceWorldDate();
    EXPECT_EQ(agent->FranchiseId, club->id) << "the better free agent signed";
    EXPECT_TRUE(club->rosterGoalies.contains(agent));
    EXPECT_EQ(other->rosterGoalies.size(), 2) << "a club with a pair as good as the league's signs no goalie";
}

TEST_F(ContractYearDay, ALaterBetterWaiverClaimReplacesTheEarlierOne)
{
    league()->m_nSeasonPhase = SEASON_REGULAR;
    rules().UsesWaivers = true;
    rules().ContractMaximum = 99;
    CTeam* other = world.teams.at(1);
    QList<CPlayer*> offered;
    for (CPlayer* player : organisation(other))
        if (player->Position == POSITION_GOALIE)
            offered << player;
    ASSERT_GE(offered.size(), 2);
    // Two goalies on the list, the second far better than the first and than the club's own.
    offered.at(0)->Ability = 9.0;
    offered.at(0)->PotentialRating = 9.0;
    offered.at(1)->Ability = 10.0;
    offered.at(1)->PotentialRating = 10.0;
    for (CPlayer* player : organisation(club))
        if (player->Position == POSITION_GOALIE)
            player->Ability = player->PotentialRating = 2.0;
    league()->m_vWaivers = {offered.at(0)->id, 5, offered.at(1)->id, 5};
    league()->m_nWaiverCount = 2;
    club->waiverClaims.fill(-1, CTeam::kWaiverClaimSlots);
    club->KiClaimWaivers();
    EXPECT_FALSE(club->waiverClaims.contains(offered.at(0)->id)) << "the earlier claim gave way";
    EXPECT_TRUE(club->waiverClaims.contains(offered.at(1)->id));
    league()->m_vWaivers.clear();
    league()->m_nWaiverCount = 0;
}

TEST_F(ContractYearDay, AnOffSeasonOfFreeAgencySignsWithinTheClubsLimitsAndNobodyTwice)
{
    league()->m_nSeasonPhase = SEASON_OFFSEASON;
    farmLeague->m_nSeasonPhase = SEASON_OFFSEASON;
    league()->m_FreeAgencyDate = QDate(2021, 6, 30);
    addGame(league(), QDate(2020, 10, 10));
    addGame(farmLeague, QDate(2020, 10, 10));
    // The league's salary levels price the free agents.
    const int32_t levels[] = {550000, 2200000, 5500000, 8700000};
    for (int i = 0; i < 4; ++i)
        league()->m_iSalaryAnchors[i] = levels[i];
    rules().MinimumSalary = 500000;
    QList<CPlayer*> agents;
    for (int i = 0; i < 24; ++i) {
        CPlayer* agent = world.addFictionalPlayer(nullptr, 0, -1, 6, 27);
        agent->FranchiseId = -1;
        agent->teamId = -1;
        agent->AskingSalaries.clear();
        for (int l = 0; l < g_LeagueList.size(); ++l)
            agent->AskingSalaries << 700000;
        agents << agent;
    }
    // Club 0 loses a goalie and two defencemen: its needs table has starters' rows to fill.
    int released = 0;
    for (CPlayer* player : organisation(club)) {
        const bool goalie = player->Position == POSITION_GOALIE;
        if ((goalie && released == 0) || (!goalie && player->IsDefenceman() && released < 3 && released > 0)) {
            club->ReleasePlayer(player, false);
            ++released;
        }
    }
    for (CTeam* team : world.teams)
        if (!team->HasParentTeam())
            team->KiPlanRosterNeeds(false);
    setDate(QDate(2020, 7, 1));
    while (g_WorldState->current_date < QDate(2020, 9, 1))
        AdvanceWorldDate();
    EXPECT_EQ(g_WorldState->current_date, QDate(2020, 9, 1));
    int signedAgents = 0;
    for (const CPlayer* agent : agents) {
        if (agent->FranchiseId < 0)
            continue;
        ++signedAgents;
        const Contract* contract = agent->GetContract(false, false);
        ASSERT_NE(contract, nullptr) << "a signed free agent holds his contract";
        EXPECT_EQ(contract->TeamId, agent->FranchiseId);
    }
    EXPECT_GT(signedAgents, 0) << "the computer clubs signed free agents in July and August";
    for (const CPlayer* player : g_PlayerList) {
        if (!player || player->retired)
            continue;
        int organisations = 0;
        for (const CTeam* team : world.teams)
            organisations += team->franchiseRoster.contains(const_cast<CPlayer*>(player)) ? 1 : 0;
        EXPECT_LE(organisations, 1) << "player " << player->id << " in two organisations";
        int current = 0;
        for (const Contract& contract : player->Contracts)
            current += contract.Status == CONTRACT_STATUS_CURRENT ? 1 : 0;
        EXPECT_LE(current, 1) << "player " << player->id << " holds two current contracts";
    }
    for (const CTeam* team : world.teams) {
        EXPECT_GE(team->offeredMoneySum, 0) << team->id;
        if (rules().ActiveRoster > 0 && rules().ActiveRoster < 99 && team->GetLeagueId() == league()->m_iId) {
            EXPECT_LE(organisation(team).size(), 99);
        }
    }
}

// The summer of free agency above, played through AdvanceWorldDate with a club that lost a goalie and two defencemen
// and 24 free agents worth listing: what it leaves, contract by contract, with the generator's place and how often
// the clubs made offers from their shortlists.
class OffSeasonOfFreeAgency : public ContractYearDay
{
public:
    void TestBody() override {}

    struct Left
    {
        std::vector<int64_t> contracts;  // player, club, status and first salary of every contract
        std::vector<uint32_t> generator;  // the generator's words, then the count it has left
        int64_t offerRoutines = 0;
        int signedAgents = 0;
        int idleWalks = 0;          // days a club's walk of a kind found no need row of its kind open
        int idleWalksOffering = 0;  // of those, the ones where a need row is found for some position
    };

    Left play()
    {
        league()->m_nSeasonPhase = SEASON_OFFSEASON;
        farmLeague->m_nSeasonPhase = SEASON_OFFSEASON;
        league()->m_FreeAgencyDate = QDate(2021, 6, 30);
        addGame(league(), QDate(2020, 10, 10));
        addGame(farmLeague, QDate(2020, 10, 10));
        const int32_t levels[] = {550000, 2200000, 5500000, 8700000};
        for (int i = 0; i < 4; ++i)
            league()->m_iSalaryAnchors[i] = levels[i];
        rules().MinimumSalary = 500000;
        QList<CPlayer*> agents;
        for (int i = 0; i < 24; ++i) {
            CPlayer* agent = world.addFictionalPlayer(nullptr, 0, -1, 6, 27);
            agent->FranchiseId = -1;
            agent->teamId = -1;
            agent->AskingSalaries.clear();
            for (int l = 0; l < g_LeagueList.size(); ++l)
                agent->AskingSalaries << 700000;
            agents << agent;
        }
        int released = 0;
        for (CPlayer* player : organisation(club)) {
            const bool goalie = player->Position == POSITION_GOALIE;
            if ((goalie && released == 0) || (!goalie && player->IsDefenceman() && released < 3 && released > 0)) {
                club->ReleasePlayer(player, false);
                ++released;
            }
        }
        for (CTeam* team : world.teams)
            if (!team->HasParentTeam())
                team->KiPlanRosterNeeds(false);
        routine_clock::clear();
        setDate(QDate(2020, 7, 1));
        Left left;
        while (g_WorldState->current_date < QDate(2020, 9, 1)) {
            AdvanceWorldDate();
            // A walk of the offers is passed over where HasOpenFreeAgentNeed finds no row of its kind open: then
            // FindFreeAgentNeed, which the walk asks for each listed player, finds none for any position.
            for (const CTeam* team : qAsConst(world.teams))
                for (const int16_t minCount : {int16_t(0), int16_t(2)}) {
                    if (team->freeAgentShortlist.isEmpty() || team->HasOpenFreeAgentNeed(minCount))
                        continue;
                    ++left.idleWalks;
                    for (int16_t position = POSITION_GOALIE; position <= POSITION_RIGHT_WING; ++position)
                        if (team->FindFreeAgentNeed(position, minCount) >= 0 || team->FindFreeAgentNeed(-1, minCount) >= 0)
                            ++left.idleWalksOffering;
                }
        }
        for (const routine_clock::Routine& routine : routine_clock::routines())
            if (routine.name && std::strcmp(routine.name, "CTeam::KiMakeFreeAgentOffers") == 0)
                left.offerRoutines = routine.calls;
        for (const CPlayer* agent : qAsConst(agents))
            left.signedAgents += agent->FranchiseId >= 0;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            if (player)
                for (const Contract& contract : player->Contracts)
                    left.contracts.insert(left.contracts.end(), {player->id, contract.TeamId, contract.Status,
                                                                 contract.GetSalary(contract.CurrentSeason, 0)});
        uint32_t words[RandomGenerator::N];
        int32_t remaining = 0;
        g_Random.getState(words, remaining);
        left.generator.assign(std::begin(words), std::end(words));
        left.generator.push_back(uint32_t(remaining));
        return left;
    }
};

// The clubs' free-agent offers pass over a shortlist walk when no need row of its kind is open: the plain reading of
// every entry would find no row for any of them. The summer makes offers and signings, and walks are passed over as
// the needs fill.
TEST(ShortlistIdleWalks, AWalkPassedOverWouldFindNoNeedRowForAnyEntry)
{
    OffSeasonOfFreeAgency::Left left;
    {
        OffSeasonOfFreeAgency run;
        left = run.play();
    }
    EXPECT_GT(left.offerRoutines, 0) << "the clubs made offers from their shortlists";
    EXPECT_GT(left.signedAgents, 0) << "free agents signed";
    EXPECT_GT(left.idleWalks, 0) << "walks found no need row open while their shortlists held entries";
    EXPECT_EQ(left.idleWalksOffering, 0) << "a walk passed over would have offered nobody";
}

}  // namespace

namespace {

TEST_F(ContractYearDay, ARightsPlayerIsListedForAnOfferOnlyWithRoomAndMoney)
{
    rules().EntryLevelContracts = false;
    rules().SalaryCap = 0;
    rules().ContractMaximum = 0;
    CPlayer* prospect = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 9, 20);
    prospect->FranchiseId = -1;
    prospect->teamId = -1;
    prospect->SetLeagueRightsTeam(league()->m_iId, club->id);
    club->storedPlayerList2 = {prospect};
    struct Row {
        const char* name;
        int32_t offeredMoney;   // money tied up in open offers
        int contractMaximum;    // 0: no limit
        bool listed;
    };
    const std::vector<Row> rows = {
        {"money and room", 0, 0, true},
        {"money under 7.5 percent of the budget", 29000000, 0, false},
        {"a full contract list whose weakest has more potential", 0, -1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        club->freeAgentShortlist.clear();
        club->freeAgentNeeds.clear();
        club->freeAgentNeedRows = 0;
        club->offeredMoneySum = row.offeredMoney;
        QList<CPlayer*> contracted;
        club->GetContractedPlayers(contracted);
        rules().ContractMaximum = row.contractMaximum < 0 ? uint16_t(contracted.size()) : uint16_t(row.contractMaximum);
        if (row.contractMaximum < 0)
            for (CPlayer* own : contracted)
                own->Ability = own->PotentialRating = 12.0;  // everyone under contract is worth more
        club->KiSignRightsPlayers();
        EXPECT_EQ(!club->freeAgentShortlist.isEmpty() && club->freeAgentShortlist.first() == prospect, row.listed);
        if (row.listed) {
            ASSERT_GE(club->freeAgentNeedRows, 1);
            EXPECT_EQ(club->GetFreeAgentNeed(0, 0), prospect->GetBestPosition());
            EXPECT_EQ(club->GetFreeAgentNeed(0, 1), 0);
        }
    }
    club->offeredMoneySum = 0;
}

}  // namespace

namespace {

// A top club holding the rights of a junior it drafted, who is under contract with a junior club: over the days of
// the summer window it signs him when its league may sign from his, never when the relation forbids it or
// outside the window.
TEST_F(ContractYearDay, AClubSignsTheJuniorItDraftedInTheSummerWindowWhenItsLeagueMaySignFromHis)
{
    rules().EntryLevelContracts = true;
    rules().SalaryCap = 0;
    rules().ContractMaximum = 0;
    CLeague* junior = world.addLeague(1);
    junior->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
    junior->m_dLevel = 0.3;
    CTeam* juniorClub = world.teams.last();
    while (league()->m_lLeagueRelations.size() <= junior->m_iId)
        league()->m_lLeagueRelations.append(0);
    struct Row {
        const char* name;
        int32_t relation;  // the top league's toward the junior league
        QDate from;
        bool signs;
    };
    const std::vector<Row> rows = {
        {"no relation: never", 0, QDate(2020, 7, 20), false},
        {"the summer window, inside it", RELATION_SIGNING_WINDOW, QDate(2020, 7, 20), true},
        {"the summer window, after it", RELATION_SIGNING_WINDOW, QDate(2020, 9, 10), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPlayer* prospect = world.addFictionalPlayer(juniorClub, 0, POSITION_CENTRE, 10, 18, junior);
        ASSERT_EQ(prospect->FranchiseId, juniorClub->id);
        if (!prospect->GetContract(false, false)) {
            prospect->AddContract();
            Contract& contract = prospect->Contracts.last();
            contract.TeamId = juniorClub->id;
            contract.Status = CONTRACT_STATUS_CURRENT;
            contract.CurrentSeason = 0;
            for (int slot = 0; slot < 3; ++slot)
                for (int kind = 0; kind < 2; ++kind)
                    contract.SetSalary(slot, kind, 3000);
        }
        prospect->SetLeagueRightsTeam(league()->m_iId, club->id);
        club->storedPlayerList2 = {prospect};
        league()->m_lLeagueRelations[junior->m_iId] = row.relation;
        setDate(row.from);
        for (int d = 0; d < 5; ++d)
            AdvanceWorldDate();
        EXPECT_EQ(prospect->FranchiseId == club->id, row.signs);
        if (prospect->FranchiseId != club->id) {
            EXPECT_EQ(prospect->FranchiseId, juniorClub->id) << "he stays with his junior club";
        }
    }
}

TEST_F(ContractYearDay, TheShortlistTakesAStarAskingMoreThanOneAndAHalfTimesTheThirdSalaryLevel)
{
    // The league's four salary levels, counted from the first: the third is a good player's 5.5 M, the fourth a
    // star's 8.7 M. A free agent is left off the shortlist from 1.5 times the fourth (13.05 M) on, not the third.
    const int32_t levels[] = {550000, 2200000, 5500000, 8700000};
    for (int i = 0; i < 4; ++i)
        league()->m_iSalaryAnchors[i] = levels[i];
    rules().SalaryCap = 0;
    club->playerBudget = 400000000;  // money never stands in the way here
    CPlayer* star = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 10, 27);
    star->FranchiseId = -1;
    star->teamId = -1;
    star->Ability = star->PotentialRating = 9.9;
    for (const int32_t demand : {8000000, 9000000}) {
        SCOPED_TRACE(demand);
        star->AskingSalaries.clear();
        for (int l = 0; l < g_LeagueList.size(); ++l)
            star->AskingSalaries << demand;
        ASSERT_GE(star->CalculateSalaryValue(league(), club, true, false, false) * 1.15, demand)
            << "the star is worth his demand, so only the salary levels decide";
        club->KiPlanRosterNeeds(true);
        EXPECT_TRUE(club->freeAgentShortlist.contains(star));
    }
}

// The shortlist is sorted from the players who pass its checks: the best value first, equal values by last name,
// first name and id, whatever the order of the player list; a free agent valued under 5.5 is not listed.
TEST_F(ContractYearDay, TheShortlistIsTheBestValueFirstAndEqualValuesGoByName)
{
    const int32_t levels[] = {550000, 2200000, 5500000, 8700000};
    for (int i = 0; i < 4; ++i)
        league()->m_iSalaryAnchors[i] = levels[i];
    rules().SalaryCap = 0;
    club->playerBudget = 400000000;
    QList<CPlayer*> agents;
    for (const double ability : {6.5, 7.0, 5.0, 7.0, 6.5, 7.0}) {
        CPlayer* agent = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 7, 27);
        agent->FranchiseId = -1;
        agent->teamId = -1;
        agent->Contracts.clear();
        agent->Ability = agent->PotentialRating = ability;
        agent->ScoutingError = 0;
        agent->AskingSalaries.clear();
        for (int l = 0; l < g_LeagueList.size(); ++l)
            agent->AskingSalaries << 600000;
        agents << agent;
    }
    club->KiPlanRosterNeeds(true);
    QList<CPlayer*> listed;
    for (CPlayer* player : qAsConst(club->freeAgentShortlist))
        if (agents.contains(player))
            listed << player;
    QList<CPlayer*> expected = agents;
    expected.removeAt(2);  // valued 5.0
    std::sort(expected.begin(), expected.end(), [&](const CPlayer* a, const CPlayer* b) {
        const double va = a->GetPerceivedAbility(club, league()), vb = b->GetPerceivedAbility(club, league());
        if (va != vb)
            return va > vb;
        if (a->GetLastName() != b->GetLastName())
            return a->GetLastName() < b->GetLastName();
        if (a->GetFirstName() != b->GetFirstName())
            return a->GetFirstName() < b->GetFirstName();
        return a->id < b->id;
    });
    ASSERT_EQ(listed.size(), 5) << "every free agent worth an offer is listed, the one valued 5.0 not";
    EXPECT_EQ(listed, expected);
    EXPECT_GT(listed.first()->Ability, listed.last()->Ability);
}

// A free agent has passed the club's offer over; open, it still holds its money: the club's review closes it as
// turned down and gives the money back once, and the need row it waited on is open again.
TEST_F(ContractYearDay, ATurnedDownOfferGivesItsMoneyBackOnceAndFreesItsNeedRow)
{
    CPlayer* agent = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 6, 27);
    agent->FranchiseId = -1;
    agent->teamId = -1;
    agent->AddContract();
    Contract& offer = agent->Contracts.last();
    offer.TeamId = club->id;
    offer.Status = CONTRACT_STATUS_OFFER;
    offer.Demand = 2000000;  // he asks for more than the club offers
    offer.ResponseFlag = false;
    offer.WillSign = false;
    offer.SetSalary(0, 0, 1000000);
    offer.SetSalary(0, 1, 1000000);
    const int index = agent->Contracts.size() - 1;
    club->offeredMoneySum = 1000000;  // the open offer holds its money
    club->freeAgentNeeds = {agent->GetBestPosition(), 2 + 98};  // the row waits on his answer
    club->freeAgentNeedRows = 1;
    ASSERT_TRUE(club->HasOpenContractOffer());
    club->KiSignFreeAgents();
    EXPECT_EQ(agent->Contracts.at(index).Status, CONTRACT_STATUS_DECLINED);
    EXPECT_EQ(club->offeredMoneySum, 0) << "the money came back once, not a second time";
    ASSERT_GE(club->freeAgentNeedRows, 1);
    EXPECT_EQ(club->GetFreeAgentNeed(0, 1) % 98, 2) << "the row is open again (or taken by a new offer)";
    EXPECT_FALSE(agent->Contracts.at(index).Status == CONTRACT_STATUS_OFFER);
}

// At the change of season a capped club signs its unsigned draftees of high promise: a potential above 8 signs,
// one of exactly 8 does not.
TEST_F(ContractYearDay, ADrafteeAboveEightInPotentialSignsAndOneOfEightDoesNot)
{
    rules().SalaryCap = 200000000;
    CPlayer* promising = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 9, 19);
    CPlayer* plain = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 9, 19);
    for (CPlayer* draftee : {promising, plain}) {
        draftee->FranchiseId = -1;
        draftee->teamId = -1;
        draftee->ScoutingError = 0;
        draftee->Ability = 6.0;
        draftee->SetLeagueRightsTeam(league()->m_iId, club->id);
    }
    promising->PotentialRating = 9.0;
    plain->PotentialRating = 8.0;
    ASSERT_GT(promising->GetPerceivedPotential(club, league()), 8.0);
    ASSERT_FALSE(plain->GetPerceivedPotential(club, league()) > 8.0);
    club->KiSignDraftees();
    EXPECT_EQ(promising->GetFranchiseId(), club->id);
    EXPECT_EQ(plain->GetFranchiseId(), -1);
    EXPECT_FALSE(plain->HasContractOffer());
}

}  // namespace

namespace {

// Another club's restricted free agent in July: the computer club lists him for an offer sheet when it plans its
// needs, sends the sheet on the next July day, he accepts it after his days, and the club holding his rights
// matches it when it values him and has the money, else lets him go to the offering club.
TEST_F(ContractYearDay, AComputerClubsOfferSheetIsMatchedOrNotByTheClubHoldingTheRights)
{
    league()->m_nSeasonPhase = SEASON_OFFSEASON;
    farmLeague->m_nSeasonPhase = SEASON_OFFSEASON;
    addGame(league(), QDate(2020, 10, 10));
    addGame(farmLeague, QDate(2020, 10, 10));
    rules().RestrictedFas = true;
    rules().SalaryCap = 0;
    rules().MinimumSalary = 500000;
    const int32_t levels[] = {550000, 2200000, 5500000, 8700000};
    for (int i = 0; i < 4; ++i)
        league()->m_iSalaryAnchors[i] = levels[i];
    for (int i = contracts::kFirstOfferSheetBracket; i < contracts::kFirstOfferSheetBracket + 6; ++i)
        league()->m_iSalaryAnchors[i] = 90000000;  // no sheet here costs draft picks
    CTeam* holder = world.teams.at(1);
    for (CPersonal* person : g_PersonalList)
        if (person && person->job == JOB_TEAM_OWNER && person->teamId == club->id)
            person->financialPatience = 40;  // the owner always lets the club go after a sheet
    struct Row {
        const char* name;
        int32_t holderBudget;
        bool matched;
    };
    const std::vector<Row> rows = {{"the holder has the money and matches", 80000000, true},
                                   {"the holder cannot pay and lets him go", 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        club->playerBudget = 80000000;
        holder->playerBudget = row.holderBudget;
        CPlayer* restricted = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 9, 24);
        restricted->FranchiseId = -1;
        restricted->teamId = -1;
        restricted->ScoutingError = 0;
        restricted->SetLeagueRightsTeam(league()->m_iId, holder->id);
        restricted->JuniorTeamLeague = league()->m_iId;  // he played for the holder last season
        ASSERT_TRUE(restricted->IsRestrictedByOtherTeam(club));
        const int32_t worth = restricted->CalculateSalaryValue(league(), club, true, false, false);
        restricted->AskingSalaries.clear();
        for (int l = 0; l < g_LeagueList.size(); ++l)
            restricted->AskingSalaries << int32_t(0.9 * worth);
        setDate(QDate(2020, 7, 1));
        club->KiPlanRosterNeeds(false);
        ASSERT_TRUE(club->offerSheetReady);
        ASSERT_EQ(club->offerSheetTargetCount, 1);
        EXPECT_EQ(club->offerSheetTargets.at(0), restricted->id);
        EXPECT_GE(club->offerSheetTargets.at(1), restricted->AskingSalaries.at(league()->m_iId));
        if (club->freeAgentNeedRows == 0) {  // the day's free agency runs for a club with needs
            club->freeAgentNeeds = {POSITION_CENTRE, 0};
            club->freeAgentNeedRows = 1;
        }
        const int32_t amount = club->offerSheetTargets.at(1);
        // The sheet goes out on the first July day; a top-league sheet of that size is answered at once, another
        // after his days.
        AdvanceWorldDate();
        EXPECT_EQ(club->offerSheetTargetCount, 0) << "a row whose sheet went out leaves the list";
        for (int day = 0; day < 10 && restricted->FranchiseId < 0; ++day)
            AdvanceWorldDate();
        EXPECT_EQ(restricted->FranchiseId, row.matched ? holder->id : club->id);
        const Contract* contract = restricted->GetContract(false, false);
        ASSERT_NE(contract, nullptr);
        EXPECT_EQ(contract->TeamId, restricted->FranchiseId);
        // On the sheet's terms, whoever signs him.
        EXPECT_LE(contract->GetSalary(contract->CurrentSeason, 0), amount);
        EXPECT_GE(contract->GetSalary(contract->CurrentSeason, 0), restricted->AskingSalaries.at(league()->m_iId));
        int current = 0;
        for (const Contract& c : restricted->Contracts)
            current += c.Status == CONTRACT_STATUS_CURRENT ? 1 : 0;
        EXPECT_EQ(current, 1);
        EXPECT_GE(club->offeredMoneySum, 0);
        EXPECT_GE(holder->offeredMoneySum, 0);
    }
}

// A sheet he asks more than: each July day of the club's free agency costs the row one attempt, and with none left
// it leaves the list, so its amount is no longer set aside; a row naming no player leaves at once.
TEST_F(ContractYearDay, AnOfferSheetRowBelowHisAskingLosesAnAttemptADayAndThenLeavesTheList)
{
    league()->m_nSeasonPhase = SEASON_OFFSEASON;
    farmLeague->m_nSeasonPhase = SEASON_OFFSEASON;
    addGame(league(), QDate(2020, 10, 10));
    addGame(farmLeague, QDate(2020, 10, 10));
    rules().RestrictedFas = true;
    rules().SalaryCap = 0;
    club->playerBudget = 80000000;
    CPlayer* restricted = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 9, 24);
    restricted->FranchiseId = -1;
    restricted->teamId = -1;
    restricted->SetLeagueRightsTeam(league()->m_iId, world.teams.at(1)->id);
    restricted->JuniorTeamLeague = league()->m_iId;
    restricted->AskingSalaries.clear();
    for (int l = 0; l < g_LeagueList.size(); ++l)
        restricted->AskingSalaries << 9000000;
    club->offerSheetReady = true;
    club->offerSheetTargets = {restricted->id, 1000000, 3, 999999, 1000000, 3};
    club->offerSheetTargetCount = 2;
    // A goalie's need keeps the club's free agency running; with no shortlist nobody else is offered anything.
    club->freeAgentNeeds = {POSITION_GOALIE, 0};
    club->freeAgentNeedRows = 1;
    club->freeAgentShortlist.clear();
    setDate(QDate(2020, 7, 1));
    const int32_t expected[] = {2, 1};
    for (int32_t attempts : expected) {
        AdvanceWorldDate();
        ASSERT_EQ(club->offerSheetTargetCount, 1) << "the row of nobody leaves at once";
        EXPECT_EQ(club->offerSheetTargets, QList<int32_t>({restricted->id, 1000000, attempts}));
        EXPECT_FALSE(restricted->HasContractOffer());
    }
    AdvanceWorldDate();
    EXPECT_EQ(club->offerSheetTargetCount, 0);
    EXPECT_TRUE(club->offerSheetTargets.isEmpty());
    EXPECT_FALSE(restricted->HasContractOffer());
}

// A free agent passed over the computer club's offer for a better one in the summer: the offer stays open, no
// longer standing, and holds its money until it closes. When the club's day reviews its offers and closes it, the
// money comes back once: its sum of offered money is nothing again instead of going below it.
TEST_F(ContractYearDay, AnOfferPassedOverInTheSummerGivesItsMoneyBackOnceWhenTheClubClosesIt)
{
    offseason();
    CPlayer* player = freeAgentWithPassedOverOffer(false);
    ASSERT_TRUE(club->HasOpenContractOffer());

    setDate(QDate(2020, 7, 15));
    AdvanceWorldDate();

    EXPECT_EQ(player->Contracts.last().Status, CONTRACT_STATUS_DECLINED);
    EXPECT_EQ(club->GetFreeAgentNeed(0, 1), 0) << "the need is open again";
    EXPECT_EQ(club->offeredMoneySum, 0);
}

// What a club holds back for its open offers follows the offers as they stand: a sum that had drifted below
// nothing (the club saw money it did not have) or stayed above it after its offers closed is put right by the
// day, and the money the club has to spend is what it would be with nothing offered.
TEST_F(ContractYearDay, TheMoneyHeldForOffersIsWhatTheOpenOffersPay)
{
    struct Case {
        const char* what;
        int32_t drifted;
    };
    const Case cases[] = {
        {"below nothing", -5000000},
        {"left after its offers closed", 3000000},
    };
    setDate(QDate(2020, 11, 2));
    for (const Case& c : cases) {
        CTeam* team = world.teams.at(1);
        for (CPlayer* player : qAsConst(g_PlayerList))
            if (player) {
                for (const Contract& contract : player->Contracts)
                    ASSERT_FALSE(contract.Status == CONTRACT_STATUS_OFFER && contract.TeamId == team->id) << c.what;
            }
        team->offeredMoneySum = 0;
        const int32_t money = team->GetAvailableMoneyFas(true);
        team->offeredMoneySum = c.drifted;
        AdvanceWorldDate();
        EXPECT_EQ(team->offeredMoneySum, 0) << c.what;
        EXPECT_LE(team->GetAvailableMoneyFas(true), money) << c.what;
    }
}

// A club left with holes and room after free agency opened: a good player released after its shortlist was drawn
// is not on it. Twice a month a club with no offer out draws its needs and shortlist again from the pool as it
// stands, so by the 15th it has made him an offer (or signed him) instead of passing the summer without one.
TEST_F(ContractYearDay, AClubWithHolesAndRoomGoesBackToThePoolLaterInTheSummer)
{
    offseason();
    rules().SalaryCap = 0;
    rules().LeagueRights = false;
    rules().MinimumSalary = 500000;
    twoForwardsGoneAsFreeAgencyOpens();
    ASSERT_GT(club->freeAgentNeedRows, 0);

    // Released on 10 July: a good winger asking what the club can pay.
    CPlayer* released = unattachedWinger(1000000);
    ASSERT_FALSE(club->freeAgentShortlist.contains(released));
    ASSERT_GE(club->FindFreeAgentNeed(int16_t(released->GetBestPosition()), 2), 0) << "he fills a hole";

    bool offered = false;
    for (QDate day(2020, 7, 11); day <= QDate(2020, 7, 16) && !offered; day = day.addDays(1)) {
        setDate(day);
        AdvanceWorldDate();
        offered = club->GetContractOffer(released->id) >= 0 || released->FranchiseId == club->id;
    }
    EXPECT_TRUE(offered);
}

// The same club with holes and room, and the same good winger without a club, but picked by another club of the
// league in its entry draft: while that club holds his draft rights nobody else of the league offers for him or
// signs him, although the league's rules keep no rights of players whose contracts end; once his rights are
// released he is anybody's.
TEST_F(ContractYearDay, AnotherClubsDraftPickIsNotSignedAwayWhileItsDraftRightsHold)
{
    offseason();
    rules().SalaryCap = 0;
    rules().LeagueRights = false;
    rules().MinimumSalary = 500000;
    auto* draft = new Draft;
    draft->m_iId = g_DraftList.size();
    g_DraftList.append(draft);
    league()->m_iDraftIndex = draft->m_iId;
    twoForwardsGoneAsFreeAgencyOpens();
    ASSERT_GT(club->freeAgentNeedRows, 0);
    const CTeam* drafter = world.teams.at(1);

    struct Case {
        const char* name;
        bool rightsHeld;
    };
    for (const Case c : {Case{"his draft rights held", true}, Case{"his draft rights released", false}}) {
        SCOPED_TRACE(c.name);
        CPlayer* pick = unattachedWinger(1000000);
        pick->AddDraftHistoryRow();
        const int row = pick->GetDraftHistoryCount() - 1;
        const int32_t values[CPlayer::kDraftHistoryColumns] = {draft->m_iId, 2020, 1, 3, drafter->id, 35, -1};
        for (int column = 0; column < CPlayer::kDraftHistoryColumns; ++column)
            pick->SetDraftRecordValue(row, column, values[column]);
        pick->SetLeagueRightsTeam(league()->GetId(), c.rightsHeld ? drafter->id : RIGHTS_RELEASED);
        EXPECT_EQ(pick->DraftRightsHolder(*league()), c.rightsHeld ? drafter->id : -1);
        EXPECT_EQ(pick->IsSignableBy(club->id, -1), !c.rightsHeld);
        EXPECT_TRUE(pick->IsSignableBy(drafter->id, -1)) << "the drafting club may sign him";

        bool taken = false;
        for (QDate day(2020, 7, 11); day <= QDate(2020, 7, 16) && !taken; day = day.addDays(1)) {
            setDate(day);
            AdvanceWorldDate();
            taken = club->GetContractOffer(pick->id) >= 0 || pick->FranchiseId == club->id;
        }
        EXPECT_EQ(taken, !c.rightsHeld);
        if (c.rightsHeld) {
            EXPECT_TRUE(pick->FranchiseId < 0 || pick->FranchiseId == drafter->id) << "signed by his drafting club, if at all";
            EXPECT_EQ(pick->GetLeagueRightsTeam(league()->GetId()), pick->FranchiseId < 0 ? drafter->id : pick->FranchiseId);
        }
    }
    league()->m_iDraftIndex = -1;
    g_DraftList.removeAll(draft);
    delete draft;
}

// An offer the player passed over that still carries the mark of the day it was made is spared one review of the
// club's offers, then counts as turned down: the need is open again and the club can go back to the market. Kept
// for ever, the mark held the offer open all summer, and the club, with an offer out, made no other.
TEST_F(ContractYearDay, APassedOverOfferWithTheMarkOfItsMakingIsTurnedDownAtTheSecondReview)
{
    offseason();
    CPlayer* player = freeAgentWithPassedOverOffer(true);

    setDate(QDate(2020, 7, 15));
    AdvanceWorldDate();
    EXPECT_EQ(player->Contracts.last().Status, CONTRACT_STATUS_OFFER) << "spared the first review";
    EXPECT_FALSE(player->Contracts.last().ResponseFlag);
    setDate(QDate(2020, 7, 16));
    AdvanceWorldDate();
    EXPECT_EQ(player->Contracts.last().Status, CONTRACT_STATUS_DECLINED);
    EXPECT_EQ(club->GetFreeAgentNeed(0, 1), 0) << "the need is open again";
    EXPECT_FALSE(club->HasOpenContractOffer());
}

// Under a cap, the cap room decides whom a club lists for its holes, not the money it has left: a winger asking
// more than a thin budget leaves, but well within the room under the cap, is on the list the club draws again
// on the 15th, and what it can pay him is weighed when it makes the offer.
TEST_F(ContractYearDay, UnderACapTheShortlistIsBoundByTheCapRoomNotTheMoneyLeft)
{
    offseason();
    rules().SalaryCap = 80000000;
    rules().LeagueRights = false;
    rules().MinimumSalary = 500000;
    rules().ActiveRoster = 40;  // free places on the roster
    twoForwardsGoneAsFreeAgencyOpens();
    ASSERT_GT(club->freeAgentNeedRows, 0);

    CPlayer* winger = unattachedWinger(1300000);
    // The summer's spending has left about 1,000,000 of the budget.
    club->playerExpensesToDate += club->GetAvailableMoneyFas(true) - 1000000;
    ASSERT_LT(club->GetAvailableMoneyFas(true), 1300000);
    ASSERT_GT(club->GetSalaryCap(false, false) - club->GetPayroll(true, true, false), 10000000);

    setDate(QDate(2020, 7, 15));
    AdvanceWorldDate();
    // Short of money, the club offers what a place of its roster is worth on average, which meets his asking.
    EXPECT_TRUE(club->GetContractOffer(winger->id) >= 0 || winger->FranchiseId == club->id);
}

}  // namespace

namespace {

// The change of season of a manager who has handed his transactions and roster moves to his assistant: the
// assistant renews expiring players in the spring and fills the roster and the payroll from the free agents in
// the summer, as a computer-run club does; the manager hears whose contracts end.
TEST_F(ContractYearDay, AnAssistantWithTheTransactionsRenewsAndFillsOverTheChangeOfSeason)
{
    CPersonal* manager = addStaff(JOB_GM_HEAD_COACH, club);
    manager->humanManager = true;
    manager->aiRosterMoves = manager->aiTransactions = manager->aiLineups = true;
    club->generalManagerId = manager->id;
    club->humanTeam = true;
    g_CurrentManagerIndex = manager->id;
    const int32_t levels[] = {550000, 2200000, 5500000, 8700000};
    for (int i = 0; i < 4; ++i)
        league()->m_iSalaryAnchors[i] = levels[i];
    rules().MinimumSalary = 500000;
    rules().SalaryCap = 80000000;
    rules().SalaryFloor = 40000000;
    const int rosterBefore = organisation(club).size();
    // Nine of his players are in the last year of their contracts, as on the first run's 1 July.
    const QList<CPlayer*> due = organisation(club).mid(0, 9);
    for (CPlayer* player : due)
        lastContractYear(player, club);
    for (int i = 0; i < 30; ++i) {
        CPlayer* agent = world.addFictionalPlayer(nullptr, 0, -1, 6, 27);
        agent->FranchiseId = -1;
        agent->teamId = -1;
        agent->AskingSalaries.clear();
        for (int l = 0; l < g_LeagueList.size(); ++l)
            agent->AskingSalaries << 1500000;
    }
    addGame(league(), QDate(2021, 4, 10));  // the regular season's last day
    addGame(farmLeague, QDate(2021, 4, 10));
    setDate(QDate(2021, 1, 5));
    while (g_WorldState->current_date < QDate(2021, 9, 20))
        AdvanceWorldDate();

    int letters = 0;
    for (const Message* m : qAsConst(m_db->m_lMessages))
        if (m && m->recipientId == manager->id && m->GetTitle() == QStringLiteral("Expiring Contracts")) {
            ++letters;
            EXPECT_TRUE(m->GetBody().contains(QStringLiteral("handed the club's transactions to your assistant")));
            for (const CPlayer* player : due)
                EXPECT_TRUE(m->GetBody().contains(player->GetFullName())) << qPrintable(player->GetFullName());
        }
    EXPECT_EQ(letters, 1);
    int renewed = 0;
    for (const CPlayer* player : due)
        renewed += player->FranchiseId == club->id ? 1 : 0;
    EXPECT_GE(renewed, 5) << "the assistant keeps most of them";
    EXPECT_GE(int(organisation(club).size()), rosterBefore) << "and fills the roster again";
    EXPECT_GE(club->GetPayroll(true, true, false), rules().SalaryFloor) << "up to the floor";
}

}  // namespace

namespace {

// A free agent the manager signs after his league's last game and before the change of season is signed for the
// coming season: his one-year contract does not run out at the change, a longer one loses no season, and a
// contract signed during the season runs out as before.
TEST_F(ContractYearDay, AContractSignedAfterTheSeasonsLastGameStartsWithTheComingSeason)
{
    CPersonal* manager = addStaff(JOB_GM_HEAD_COACH, club);
    manager->humanManager = true;
    manager->aiRosterMoves = manager->aiLineups = true;
    club->generalManagerId = manager->id;
    club->humanTeam = true;
    g_CurrentManagerIndex = manager->id;
    rules().MinimumSalary = 550000;
    addGame(league(), QDate(2021, 4, 10));  // the season's last game
    addGame(farmLeague, QDate(2021, 4, 10));
    offseason();
    const auto signFreeAgent = [&](int years, const QDate& on) {
        CPlayer* agent = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 7, 27);
        agent->FranchiseId = -1;
        agent->teamId = -1;
        agent->Contracts.clear();
        agent->SetNewContractOfferIni(club->id);
        Contract& offer = agent->Contracts.last();
        for (int slot = 0; slot < years; ++slot) {
            offer.SetSalary(slot, 0, 4000000);
            offer.SetSalary(slot, 1, 4000000);
        }
        setDate(on);
        agent->SignWithTeam(&offer, true, false);
        return agent;
    };
    CPlayer* inSeason = signFreeAgent(1, QDate(2021, 3, 1));
    CPlayer* oneYear = signFreeAgent(1, QDate(2021, 6, 20));
    CPlayer* threeYears = signFreeAgent(3, QDate(2021, 6, 20));
    for (const CPlayer* player : {inSeason, oneYear, threeYears})
        ASSERT_EQ(player->FranchiseId, club->id);
    setDate(QDate(2021, 6, 20));
    const QDate change = league()->m_FreeAgencyDate;
    while (g_WorldState->current_date <= change)
        AdvanceWorldDate();
    ASSERT_EQ(g_WorldState->current_date, QDate(2021, 7, 1));
    EXPECT_NE(inSeason->FranchiseId, club->id) << "a contract of the season just ended runs out";
    const struct
    {
        const char* name;
        const CPlayer* player;
        int years;
    } kept[] = {{"one year", oneYear, 1}, {"three years", threeYears, 3}};
    for (const auto& k : kept) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(k.player->FranchiseId, club->id);
        const Contract* contract = k.player->GetContract(false, false);
        ASSERT_NE(contract, nullptr);
        EXPECT_EQ(contract->GetYearsLeft(), k.years);
        EXPECT_EQ(contract->GetSalary(contract->CurrentSeason, 0), 4000000);
    }
}

// A junior club's recruiting reads the players released in its league who play for another club of a generic junior
// league. Day by day through the day advance, with players released, signed and moved meanwhile, the cut holds
// every one of them a walk over every player finds, lies within the league's released list and holds nobody else.
TEST_F(ContractYearDay, AJuniorClubsRecruitsAreEveryReleasedPlayerOfAnotherGenericJuniorClubDayByDay)
{
    farmLeague->m_bGeneric = true;
    farmLeague->m_iLeagueType = LEAGUE_JUNIOR_A;
    addGame(league(), QDate(2021, 4, 1));
    setDate(QDate(2020, 10, 28));
    // Half the farm clubs' players released in both leagues, and free agents released there, whom no cut holds.
    for (int i = 4; i < 8; ++i) {
        const QList<CPlayer*> members = organisation(world.teams.at(i));
        for (int n = 0; n < members.size(); n += 2) {
            members.at(n)->SetLeagueRightsTeam(league()->m_iId, RIGHTS_RELEASED);
            members.at(n)->SetLeagueRightsTeam(farmLeague->m_iId, RIGHTS_RELEASED);
        }
    }
    for (int i = 0; i < 6; ++i) {
        CPlayer* free = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 5, 19);
        free->FranchiseId = -1;
        free->teamId = -1;
        free->SetLeagueRightsTeam(league()->m_iId, RIGHTS_RELEASED);
    }
    const auto juniorClub = [](int32_t clubId, const CTeam* recruiting) {
        const CTeam* other = roster::clubAt(clubId);
        const CLeague* own = roster::leagueOf(other);
        return other && other != recruiting && own && own->m_bGeneric && own->m_iLeagueType != LEAGUE_SENIOR;
    };
    long found = 0;
    for (int day = 0; day < 12; ++day) {
        SCOPED_TRACE(qPrintable(stateDateContractYear().toString(Qt::ISODate)));
        // A player moved between the clubs, as a trade or a loan moves him.
        if (day == 4) {
            const QList<CPlayer*> members = organisation(world.teams.at(5));
            ASSERT_FALSE(members.isEmpty());
            setPlayerClub(*members.first(), world.teams.at(1)->id);
        }
        for (const CTeam* team : qAsConst(world.teams))
            for (const CLeague* inLeague : {static_cast<const CLeague*>(league()),
                                            static_cast<const CLeague*>(farmLeague)}) {
                const QVector<int32_t> cut = roster::juniorRecruitPlaces(*team, *inLeague);
                std::vector<int32_t> walked;
                for (int place = 0; place < g_PlayerList.size(); ++place) {
                    const CPlayer* player = g_PlayerList.at(place);
                    if (player && !player->IsSlotFree() && !player->retired &&
                        player->GetLeagueRightsTeam(inLeague->m_iId) == RIGHTS_RELEASED &&
                        juniorClub(player->teamId, team))
                        walked.push_back(place);
                }
                EXPECT_TRUE(std::includes(cut.cbegin(), cut.cend(), walked.cbegin(), walked.cend())) << team->id;
                const ClubPlaces released = playerPlacesReleasedIn(inLeague->m_iId);
                EXPECT_TRUE(std::includes(released.begin(), released.end(), cut.cbegin(), cut.cend())) << team->id;
                for (const int32_t place : cut)
                    EXPECT_TRUE(juniorClub(g_PlayerList.at(place)->teamId, team)) << team->id << ' ' << place;
                found += long(walked.size());
            }
        AdvanceWorldDate();
    }
    EXPECT_GT(found, 0) << "some released players played for a generic junior club";
}

// The signing turns of some November days, played through the day advance, with free agents of every ability
// released in the league, retired players among the released, and prospects whose rights the clubs hold under
// contract with other clubs' farm clubs and with their own.
class SigningDaysRun : public ContractYearDay
{
public:
    void TestBody() override {}

    // Every player's organisation and contract count after each day; `signings` counts the free agents signed.
    // `levelGaps` raise the league's quality above the farm league's, and with it what its clubs perceive of every
    // player: a free agent too weak for the farm league's clubs may then be one the league's clubs sign.
    // `signedBelowFarmBar` counts the free agents signed whose ability with the most a scout can add to it is below
    // the bar for a player without a contract in a league of no quality.
    std::vector<int64_t> play(bool ceilingsKept, int& signings, bool passRefused = true, uint16_t levelGaps = 0,
                              int* signedBelowFarmBar = nullptr)
    {
        setSigningTurnCeilingsKept(ceilingsKept);
        std::fill(std::begin(league()->m_nLevelGaps), std::end(league()->m_nLevelGaps), levelGaps);
        // The league's clubs are weaker for it, so that their weakest are below the farm league's bar: a free agent
        // between the two bars is one they may sign.
        // Their scouts differ too: the first club's keep all of a free agent's error, the others' almost none.
        if (levelGaps > 0)
            for (int c = 0; c < 4; ++c) {
                world.teams.at(c)->abilityScoutingLevel = c == 0 ? 0 : 39;
                for (CPlayer* player : world.teams.at(c)->franchiseRoster)
                    if (player)
                        player->Ability = std::max(1.0, player->Ability - 3.5);
            }
        RightsWalkMemo::Uses uses;
        uses.refused = passRefused;
        useOfRightsWalks(uses);
        for (int c = 0; c < 4; ++c) {
            CTeam* team = world.teams.at(c);
            for (int i = 0; i < 3; ++i) {
                CTeam* farm = world.teams.at(4 + (i == 2 ? c : (c + 1) % 4));
                CPlayer* prospect = world.addFictionalPlayer(farm, 0, POSITION_LEFT_WING + i % 3, 7 + i, 20);
                lastContractYear(prospect, farm);
                if (i == 1)
                    prospect->Contracts.clear();  // under contract with the farm club's organisation, none current
                prospect->PotentialRating = 11.0;
                prospect->SetLeagueRightsTeam(league()->m_iId, team->id);
                team->storedPlayerList2 << prospect;
            }
        }
        addGame(league(), QDate(2021, 4, 1));
        setDate(QDate(2020, 10, 31));
        QList<CPlayer*> agents;
        for (int i = 0; i < 24; ++i) {
            const int position = i % 6 == 0 ? POSITION_GOALIE : POSITION_LEFT_DEFENCE + i % 5;
            CPlayer* free = world.addFictionalPlayer(nullptr, 0, position, 2 + i % 8, 22 + i % 9);
            free->FranchiseId = -1;
            free->teamId = -1;
            free->SetLeagueRightsTeam(league()->m_iId, RIGHTS_RELEASED);
            // Of a higher league, free agents only the first club's scouts see above its bar for a player without
            // a contract.
            if (levelGaps > 0) {
                free->Ability = 5.2 + 0.1 * (i % 3);
                free->ScoutingError = 8;
            }
            if (i % 8 == 7)
                free->retired = true;
            else
                agents << free;
        }
        for (CTeam* team : qAsConst(world.teams))
            team->offeredMoneySum = 0;
        std::vector<int64_t> days;
        for (int day = 0; day < 14; ++day) {
            AdvanceWorldDate();
            for (const CPlayer* player : qAsConst(g_PlayerList))
                if (player)
                    days.push_back(int64_t(player->FranchiseId) * 1000 + player->Contracts.size());
        }
        signings = int(std::count_if(agents.cbegin(), agents.cend(),
                                     [](const CPlayer* player) { return player->FranchiseId >= 0; }));
        if (signedBelowFarmBar)
            *signedBelowFarmBar = int(std::count_if(agents.cbegin(), agents.cend(), [](const CPlayer* player) {
                return player->FranchiseId >= 0 &&
                       player->Ability + player_ratings::kPerceivedAbilityErrorMost < 7.5;
            }));
        setSigningTurnCeilingsKept(true);
        return days;
    }
};

// The turns pass over the released free agents below their group's weakest, or without a contract below 7.5,
// from their abilities read once a day: day by day they sign and leave exactly whom reading every one signs and
// leaves, and some are signed.
TEST(SigningDays, PassingOverTheFreeAgentsATurnCannotTakeSignsWhomReadingEveryOneSigns)
{
    int keptSignings = 0;
    int readSignings = 0;
    std::vector<int64_t> kept;
    std::vector<int64_t> read;
    {
        SigningDaysRun run;
        kept = run.play(true, keptSignings);
    }
    {
        SigningDaysRun run;
        read = run.play(false, readSignings, false);
    }
    EXPECT_EQ(kept, read);
    EXPECT_EQ(keptSignings, readSignings);
    EXPECT_GT(keptSignings, 0) << "the turns signed some free agents";
}

// The turns of a league of higher quality than another perceive more in every player: the free agents its clubs
// may sign include some the other league's clubs cannot, and those are read by its turns, not passed over for the
// weaker league's bar. Day by day the turns sign and leave exactly whom reading every one signs and leaves.
TEST(SigningDays, PassingOverTheFreeAgentsOfALeagueOfHigherQualitySignsWhomReadingEveryOneSigns)
{
    int keptSignings = 0;
    int readSignings = 0;
    int keptBelowFarmBar = 0;
    int readBelowFarmBar = 0;
    std::vector<int64_t> kept;
    std::vector<int64_t> read;
    {
        SigningDaysRun run;
        kept = run.play(true, keptSignings, true, 125, &keptBelowFarmBar);
    }
    {
        SigningDaysRun run;
        read = run.play(false, readSignings, false, 125, &readBelowFarmBar);
    }
    EXPECT_EQ(kept, read);
    EXPECT_EQ(keptSignings, readSignings);
    EXPECT_EQ(keptBelowFarmBar, readBelowFarmBar);
    EXPECT_GT(readBelowFarmBar, 0) << "the league's clubs signed free agents the farm league's could not";
}

// The turns pass over, unread, the prospects whose rights the club holds and whom its rights signings found under
// contract with an organisation that keeps them from the club, while that holds: day by day they sign and leave
// exactly whom reading every one signs and leaves.
TEST(SigningDays, PassingOverTheRightsPlayersRefusedBeforeSignsWhomReadingEveryOneSigns)
{
    int passingSignings = 0;
    int readSignings = 0;
    std::vector<int64_t> passing;
    std::vector<int64_t> read;
    const uint64_t passedBefore = signingTurnCounts().passedRefused;
    {
        SigningDaysRun run;
        passing = run.play(true, passingSignings, true);
    }
    const uint64_t passed = signingTurnCounts().passedRefused - passedBefore;
    {
        SigningDaysRun run;
        read = run.play(true, readSignings, false);
    }
    EXPECT_EQ(passing, read);
    EXPECT_EQ(passingSignings, readSignings);
    EXPECT_EQ(signingTurnCounts().passedRefused - passedBefore, passed) << "the plain turns read every one";
    EXPECT_GT(passed, 0u) << "the turns passed over the prospects refused before";
}

}  // namespace

namespace {

// A season line of the league for the player, as a game of it would have left.
void playedInLeague(CPlayer& player, const CTeam& team, int32_t leagueId)
{
    auto* line = new SkaterSeasonLine;
    line->year = 2020;
    line->teamId = uint16_t(team.id);
    line->leagueId = uint16_t(leagueId);
    line->gameKind = 1;
    line->gamesPlayed = 40;
    player.SkaterSeasonLines.append(line);
}

class RightsSigningRun : public ContractYearDay
{
public:
    void TestBody() override {}

    // Three weeks of the regular season with clubs holding the rights of prospects: free ones, ones under contract
    // with another club's farm club, ones who have played in the league, and the clubs' own players. On the way a
    // prospect plays his first game in the league, the rights to one move to another club, one under contract
    // elsewhere is released by his club, a club makes a transfer agreement for one under contract elsewhere, one's
    // contract elsewhere takes a clause ending it for the league, one moves to a club of his rights holder's
    // organisation and a place is set free and taken by a new prospect. Every player's organisation, contract count
    // and rights holder after each day, and each club's shortlist head; `signings` counts the prospects the clubs
    // signed and `kept` the most entries the league's clubs' walks kept on a day. The walks use `uses` of what they
    // keep.
    std::vector<int64_t> play(const RightsWalkMemo::Uses& uses, bool fullLists, int& signings, KeptEntries& kept)
    {
        useOfRightsWalks(uses);
        rules().EntryLevelContracts = true;
        rules().SalaryCap = 0;
        addGame(league(), QDate(2021, 4, 1));
        setDate(QDate(2020, 11, 1));
        for (CLeague* each : g_LeagueList)
            each->m_nSeasonPhase = SEASON_REGULAR;
        QList<CPlayer*> prospects;
        for (int c = 0; c < 4; ++c) {
            CTeam* team = world.teams.at(c);
            CTeam* otherFarm = world.teams.at(4 + (c + 1) % 4);
            for (int i = 0; i < 9; ++i) {
                const int position = i % 5 == 0 ? POSITION_GOALIE : POSITION_LEFT_DEFENCE + i % 5;
                const bool underContract = i % 3 != 0;
                CPlayer* player = world.addFictionalPlayer(underContract ? otherFarm : nullptr, 0, position,
                                                           6 + (i + c) % 5, 19 + i % 4);
                if (!underContract) {
                    player->FranchiseId = -1;
                    player->teamId = -1;
                    player->Contracts.clear();
                }
                player->PotentialRating = 9.0 + (i % 3);
                player->SetLeagueRightsTeam(league()->m_iId, team->id);
                if (i == 8)
                    playedInLeague(*player, *team, league()->m_iId);
                team->storedPlayerList2 << player;
                prospects << player;
            }
            for (CPlayer* own : organisation(team))
                if (own->GetBestPosition() == POSITION_CENTRE)
                    own->SetLeagueRightsTeam(league()->m_iId, team->id);
            team->offeredMoneySum = 0;
            if (fullLists) {
                QList<CPlayer*> contracted;
                team->GetContractedPlayers(contracted);
                rules().ContractMaximum = uint16_t(contracted.size());
            }
        }
        CPlayer* firstGameLater = prospects.at(9);    // club 1's, free
        CPlayer* movedLater = prospects.at(18 + 3);   // club 2's, free
        CPlayer* releasedLater = prospects.at(27 + 1);  // club 3's, under contract with club 0's farm club
        CPlayer* reusedLater = prospects.at(2);       // club 0's, under contract elsewhere
        CPlayer* agreedLater = prospects.at(9 + 4);   // club 1's, under contract with club 2's farm club
        CPlayer* clauseLater = prospects.at(18 + 5);  // club 2's, under contract with club 3's farm club
        CPlayer* joinsLater = prospects.at(27 + 7);   // club 3's, under contract with club 0's farm club
        std::vector<int64_t> days;
        for (int day = 0; day < 21; ++day) {
            if (day == 5)
                playedInLeague(*firstGameLater, *world.teams.at(1), league()->m_iId);
            if (day == 6 && agreedLater->FranchiseId >= 0 && agreedLater->FranchiseId != world.teams.at(1)->id)
                world.teams.at(1)->AddTransferAgreement(agreedLater->id, 0);
            if (day == 7 && clauseLater->FranchiseId >= 0 && clauseLater->FranchiseId != world.teams.at(2)->id) {
                if (Contract* current = clauseLater->GetContract(false, false))
                    current->TerminationLeague = league()->m_iId;
            }
            if (day == 9 && joinsLater->FranchiseId >= 0 && joinsLater->FranchiseId != world.teams.at(3)->id)
                setPlayerOrganisation(*joinsLater, world.teams.at(7)->id);  // club 3's farm club
            if (day == 8)
                movedLater->SetLeagueRightsTeam(league()->m_iId, world.teams.at(3)->id);
            if (day == 10 && releasedLater->FranchiseId >= 0 && releasedLater->FranchiseId != 3) {
                if (CTeam* holder = CTeam::get(releasedLater->teamId))
                    holder->ReleasePlayer(releasedLater, true);
            }
            if (day == 12 && reusedLater->FranchiseId != world.teams.at(0)->id) {
                // The place is set free and taken by a new prospect of club 0, free and of high potential.
                reusedLater->SetLeagueRightsTeam(league()->m_iId, RIGHTS_NOBODY);
                reusedLater->SetSlotFree(true);
                reusedLater->retired = true;
                CPlayer* fresh = takePlayerSlot();
                EXPECT_EQ(fresh, reusedLater) << "the freed place is taken again";
                fresh->GenerateFictionalPlayer(nullptr, 0, POSITION_CENTRE, 0, QString(), QString(), 20);
                fresh->FranchiseId = -1;
                fresh->teamId = -1;
                fresh->Contracts.clear();
                fresh->Ability = 8.0;
                fresh->PotentialRating = 12.0;
                fresh->ScoutingError = 0;
                fresh->SetLeagueRightsTeam(league()->m_iId, world.teams.at(0)->id);
            }
            AdvanceWorldDate();
            KeptEntries today;
            for (int c = 0; c < 4; ++c)
                if (const RightsWalkMemo* memo = world.teams.at(c)->m_rightsWalkKept.get()) {
                    today.played += memo->played.size();
                    today.refused += memo->refused.size();
                }
            kept.played = std::max(kept.played, today.played);
            kept.refused = std::max(kept.refused, today.refused);
            for (const CTeam* team : qAsConst(world.teams))
                days.push_back(team->freeAgentShortlist.isEmpty() ? -1 : team->freeAgentShortlist.first()->id);
            for (const CPlayer* player : qAsConst(g_PlayerList))
                if (player)
                    days.push_back((int64_t(player->FranchiseId) * 1000 + player->Contracts.size()) * 1000 +
                                   player->GetLeagueRightsTeam(league()->m_iId));
            days.push_back(int64_t(g_Random.rand() * 1e9));
        }
        signings = int(std::count_if(prospects.cbegin(), prospects.cend(), [](const CPlayer* player) {
            return !player->IsSlotFree() && player->FranchiseId >= 0 && player->FranchiseId < 4;
        }));
        return days;
    }
};

// Sieving out the players under contract elsewhere whom a club may not sign before their ratings are read, the
// clubs' signings of rights players give, day by day, exactly what reading every candidate gives: with room on the
// contract lists and with full lists (whose turns release their weakest for a better candidate).
TEST(SigningRightsDays, SievingOutThePlayersAClubMayNotSignSignsWhomReadingEveryCandidateSigns)
{
    for (const bool fullLists : {false, true}) {
        SCOPED_TRACE(fullLists ? "full contract lists" : "room on the lists");
        int sievedSignings = 0;
        int readSignings = 0;
        KeptEntries sievedKept;
        KeptEntries readKept;
        std::vector<int64_t> sieved;
        std::vector<int64_t> read;
        {
            RightsSigningRun run;
            sieved = run.play(rightsWalkUses(true, true, true), fullLists, sievedSignings, sievedKept);
        }
        {
            RightsSigningRun run;
            read = run.play(rightsWalkUses(false, true, true), fullLists, readSignings, readKept);
        }
        EXPECT_EQ(sieved, read);
        EXPECT_EQ(sievedSignings, readSignings);
        // Only the sieve takes the players it refused plainly for their contract elsewhere.
        EXPECT_EQ(readKept.refused, 0u) << "the plain walk keeps no refusal";
        EXPECT_GT(sievedKept.refused, 0u) << "the sieve passed over the players under contract elsewhere";
        if (!fullLists) {
            EXPECT_GT(sievedSignings, 0) << "the clubs signed some prospects";
        }
    }
}

// Passing over, unread, the places found before to hold a player who has played in the league, the clubs' signings
// of rights players give, day by day, exactly what reading every record gives: a prospect who plays his first game
// on the way, rights that move, a place set free and taken again.
TEST(SigningRightsDays, PassingOverThePlayersWhoPlayedInTheLeagueSignsWhomReadingEveryRecordSigns)
{
    for (const bool fullLists : {false, true}) {
        SCOPED_TRACE(fullLists ? "full contract lists" : "room on the lists");
        int passingSignings = 0;
        int readSignings = 0;
        KeptEntries passingKept;
        KeptEntries readKept;
        std::vector<int64_t> passing;
        std::vector<int64_t> read;
        {
            RightsSigningRun run;
            passing = run.play(rightsWalkUses(true, true, true), fullLists, passingSignings, passingKept);
        }
        {
            RightsSigningRun run;
            read = run.play(rightsWalkUses(true, false, true), fullLists, readSignings, readKept);
        }
        EXPECT_EQ(passing, read);
        EXPECT_EQ(passingSignings, readSignings);
        EXPECT_GT(passingKept.played, 0u) << "the walks kept the players who played in the league to pass over";
    }
}

// Passing over, unread, the places found before to hold a player refused for his contract elsewhere, the clubs'
// signings of rights players give, day by day, exactly what reading every record gives: one such player released by
// his club, one for whom his rights holder makes a transfer agreement, one whose contract takes a clause ending it
// for the league, one who moves to his rights holder's farm club, a place set free and taken again.
TEST(SigningRightsDays, PassingOverThePlayersRefusedBeforeSignsWhomReadingEveryRecordSigns)
{
    for (const bool fullLists : {false, true}) {
        SCOPED_TRACE(fullLists ? "full contract lists" : "room on the lists");
        int passingSignings = 0;
        int readSignings = 0;
        KeptEntries passingKept;
        KeptEntries readKept;
        std::vector<int64_t> passing;
        std::vector<int64_t> read;
        {
            RightsSigningRun run;
            passing = run.play(rightsWalkUses(true, true, true), fullLists, passingSignings, passingKept);
        }
        {
            RightsSigningRun run;
            read = run.play(rightsWalkUses(true, true, false), fullLists, readSignings, readKept);
        }
        EXPECT_EQ(passing, read);
        EXPECT_EQ(passingSignings, readSignings);
        if (!fullLists) {
            EXPECT_GT(passingKept.refused, 0u) << "the walks kept the players refused before to pass over";
        }
    }
}

// A place passed over because its player has played in the league is read again once it holds another player: the
// new prospect there is the club's pick.
TEST_F(ContractYearDay, ARightsPlaceTakenByANewProspectIsReadAgain)
{
    rules().EntryLevelContracts = false;
    rules().SalaryCap = 0;
    rules().ContractMaximum = 0;
    CPlayer* veteran = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 9, 24);
    veteran->FranchiseId = -1;
    veteran->teamId = -1;
    veteran->Contracts.clear();
    veteran->PotentialRating = 11.0;
    veteran->ScoutingError = 0;
    veteran->SetLeagueRightsTeam(league()->m_iId, club->id);
    playedInLeague(*veteran, *club, league()->m_iId);
    club->storedPlayerList2 = {veteran};
    club->offeredMoneySum = 0;
    const auto pick = [&]() {
        club->freeAgentShortlist.clear();
        club->freeAgentNeeds.clear();
        club->freeAgentNeedRows = 0;
        club->KiSignRightsPlayers();
        return club->freeAgentShortlist.isEmpty() ? nullptr : club->freeAgentShortlist.first();
    };
    const auto keptPlayed = [&]() { return club->RightsWalkKept(league()->m_iId).played; };
    EXPECT_EQ(pick(), nullptr) << "a player who has played in the league is no candidate";
    ASSERT_EQ(keptPlayed().size(), 1u) << "his place is kept for the next walk to pass over";
    EXPECT_EQ(keptPlayed().front().place, veteran->id);
    EXPECT_EQ(pick(), nullptr);
    EXPECT_EQ(keptPlayed().size(), 1u);

    // His place is set free and taken by a prospect of the club's rights who has not played in the league.
    veteran->SetLeagueRightsTeam(league()->m_iId, RIGHTS_NOBODY);
    veteran->SetSlotFree(true);
    veteran->retired = true;
    CPlayer* fresh = takePlayerSlot();
    ASSERT_EQ(fresh, veteran) << "the freed place is taken again";
    fresh->GenerateFictionalPlayer(nullptr, 0, POSITION_CENTRE, 0, QString(), QString(), 20);
    fresh->FranchiseId = -1;
    fresh->teamId = -1;
    fresh->Contracts.clear();
    fresh->Ability = 8.0;
    fresh->PotentialRating = 12.0;
    fresh->ScoutingError = 0;
    fresh->SetLeagueRightsTeam(league()->m_iId, club->id);
    ASSERT_FALSE(fresh->HasPlayedInLeague(league()->m_iId));
    EXPECT_EQ(pick(), fresh) << "the new player at the place is read and is the pick";
    EXPECT_TRUE(keptPlayed().empty()) << "the place's stamp moved with its new player";
}

// A prospect under contract elsewhere whom the club may not sign is passed over unread by its next walks only while
// that holds: the club's transfer agreement for him, in the summer a clause of his contract ending it for the club's
// league, or the opening of the summer window for a league that lets its players go inside it, makes him its pick at
// the next walk.
TEST_F(ContractYearDay, AProspectRefusedBeforeIsReadAgainOnceTheClubMaySignHim)
{
    rules().EntryLevelContracts = false;
    rules().SalaryCap = 0;
    rules().ContractMaximum = 0;
    for (CLeague* each : g_LeagueList)
        each->m_nSeasonPhase = SEASON_OFFSEASON;
    setDate(QDate(2021, 5, 20));
    CTeam* otherFarm = world.teams.at(5);
    club->offeredMoneySum = 0;
    const auto pick = [&]() {
        club->freeAgentShortlist.clear();
        club->freeAgentNeeds.clear();
        club->freeAgentNeedRows = 0;
        club->KiSignRightsPlayers();
        return club->freeAgentShortlist.isEmpty() ? nullptr : club->freeAgentShortlist.first();
    };
    const auto relationWithFarmLeague = [&](int32_t relation) {
        while (league()->m_lLeagueRelations.size() <= farmLeague->m_iId)
            league()->m_lLeagueRelations.append(0);
        league()->m_lLeagueRelations[farmLeague->m_iId] = relation;
    };
    const struct
    {
        const char* change;
        std::function<void()> before;
        std::function<void(CPlayer&)> make;
    } cases[] = {
        {"a transfer agreement", nullptr, [&](CPlayer& prospect) { club->AddTransferAgreement(prospect.id, 0); }},
        {"a clause ending his contract for the league", nullptr,
         [&](CPlayer& prospect) {
             Contract* current = prospect.GetContract(false, false);
             ASSERT_NE(current, nullptr);
             current->TerminationLeague = league()->m_iId;
         }},
        {"the summer window opening", [&]() { relationWithFarmLeague(RELATION_SIGNING_WINDOW); },
         [&](CPlayer&) { setDate(QDate(2021, 6, 23)); }},
    };
    CPlayer* previous = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        if (previous)
            previous->SetLeagueRightsTeam(league()->m_iId, RIGHTS_NOBODY);
        if (c.before)
            c.before();
        CPlayer* prospect = world.addFictionalPlayer(otherFarm, 0, POSITION_CENTRE, 9, 20);
        lastContractYear(prospect, otherFarm);
        prospect->PotentialRating = 11.0;
        prospect->ScoutingError = 0;
        prospect->SetLeagueRightsTeam(league()->m_iId, club->id);
        club->storedPlayerList2 = {prospect};
        previous = prospect;
        ASSERT_FALSE(club->CanSignPlayer(prospect, false)) << "his contract elsewhere keeps him from the club";
        const auto keptRefused = [&]() { return club->RightsWalkKept(league()->m_iId).refused; };
        EXPECT_EQ(pick(), nullptr);
        ASSERT_EQ(keptRefused().size(), 1u) << "his refusal is kept for the next walk to pass over";
        EXPECT_EQ(keptRefused().front().place, prospect->id);
        EXPECT_EQ(pick(), nullptr);
        EXPECT_EQ(keptRefused().size(), 1u);
        c.make(*prospect);
        ASSERT_TRUE(club->CanSignPlayer(prospect, false));
        EXPECT_EQ(pick(), prospect) << "read again, he is the pick";
        EXPECT_TRUE(keptRefused().empty());
    }
}

// A prospect under contract elsewhere whom the club may not sign is never its pick, sieved or not; released by his
// club he is its pick at once.
TEST_F(ContractYearDay, AProspectUnderContractElsewhereIsPickedOnlyOnceHisClubReleasesHim)
{
    rules().EntryLevelContracts = false;
    rules().SalaryCap = 0;
    rules().ContractMaximum = 0;
    CTeam* otherFarm = world.teams.at(5);
    CPlayer* prospect = world.addFictionalPlayer(otherFarm, 0, POSITION_CENTRE, 9, 20);
    prospect->PotentialRating = 11.0;
    prospect->SetLeagueRightsTeam(league()->m_iId, club->id);
    club->storedPlayerList2 = {prospect};
    club->offeredMoneySum = 0;
    ASSERT_GE(prospect->FranchiseId, 0);
    ASSERT_NE(prospect->FranchiseId, club->id);
    ASSERT_FALSE(club->CanSignPlayer(prospect, false)) << "his contract elsewhere keeps him from the club";
    RightsWalkMemo::Uses& uses = club->RightsWalkKept(league()->m_iId).uses;
    const auto keptRefused = [&]() { return club->RightsWalkKept(league()->m_iId).refused.size(); };
    const auto listed = [&](bool sieved) {
        uses = rightsWalkUses(sieved, true, sieved);
        club->freeAgentShortlist.clear();
        club->freeAgentNeeds.clear();
        club->freeAgentNeedRows = 0;
        club->KiSignRightsPlayers();
        uses = RightsWalkMemo::Uses();
        return !club->freeAgentShortlist.isEmpty() && club->freeAgentShortlist.first() == prospect;
    };
    EXPECT_FALSE(listed(true));
    EXPECT_EQ(keptRefused(), 1u) << "passed over before his ratings are read, and kept so";
    EXPECT_FALSE(listed(false));
    otherFarm->ReleasePlayer(prospect, true);
    ASSERT_LT(prospect->FranchiseId, 0);
    EXPECT_TRUE(listed(true)) << "a free prospect of the club's rights is its pick";
    EXPECT_EQ(keptRefused(), 0u);
    EXPECT_TRUE(listed(false));
}

// A college player under contract elsewhere whose stay at college is not yet rolled is asked whether the club may
// sign him only where the plain walk asks: the roll is a draw, so a better prospect signed first leaves him, and the
// draws, as they were.
TEST_F(ContractYearDay, TheSieveLeavesACollegePlayersUnrolledStayToTheTurn)
{
    rules().EntryLevelContracts = false;
    rules().SalaryCap = 0;
    rules().ContractMaximum = 0;
    // Players of the farm league, a college league here, are free for the club's league to sign: the checks go on
    // to his college stay.
    farmLeague->m_iLeagueType = LEAGUE_COLLEGE;
    while (league()->m_lLeagueRelations.size() <= farmLeague->m_iId)
        league()->m_lLeagueRelations << 0;
    league()->m_lLeagueRelations[farmLeague->m_iId] = RELATION_FREE_SIGNING;
    CTeam* otherFarm = world.teams.at(5);
    CPlayer* student = world.addFictionalPlayer(otherFarm, 0, POSITION_CENTRE, 8, 20);
    student->PotentialRating = 9.0;
    student->JuniorStatus = JUNIOR_STATUS_COLLEGE;
    student->SetLeagueRightsTeam(league()->m_iId, club->id);
    CPlayer* best = world.addFictionalPlayer(nullptr, 0, POSITION_CENTRE, 9, 20);
    best->FranchiseId = -1;
    best->teamId = -1;
    best->Contracts.clear();
    best->PotentialRating = 12.0;
    best->ScoutingError = 0;
    best->SetLeagueRightsTeam(league()->m_iId, club->id);
    club->storedPlayerList2 = {student, best};
    club->offeredMoneySum = 0;
    ASSERT_NE(student->FranchiseId, club->id);
    const auto turn = [&](bool sieved) {
        student->JuniorValue = -1;
        g_Random.seed(777);
        g_Random.reload();
        club->RightsWalkKept(league()->m_iId).uses = rightsWalkUses(sieved, true, sieved);
        club->freeAgentShortlist.clear();
        club->freeAgentNeeds.clear();
        club->freeAgentNeedRows = 0;
        club->KiSignRightsPlayers();
        club->RightsWalkKept(league()->m_iId).uses = RightsWalkMemo::Uses();
        EXPECT_FALSE(club->freeAgentShortlist.isEmpty());
        const CPlayer* pick = club->freeAgentShortlist.isEmpty() ? nullptr : club->freeAgentShortlist.first();
        return std::make_tuple(pick, student->JuniorValue, g_Random.randInt());
    };
    const auto plain = turn(false);
    const auto sieved = turn(true);
    EXPECT_EQ(std::get<0>(plain), best) << "the better prospect is the pick";
    EXPECT_EQ(std::get<1>(plain), -1) << "the plain turn never asks about the student";
    EXPECT_EQ(sieved, plain);
    // Asked outright, the checks roll his stay.
    student->JuniorValue = -1;
    (void)club->CanSignPlayer(student, false);
    EXPECT_NE(student->JuniorValue, -1) << "asking whether he may be signed rolls his stay";
}

}  // namespace
