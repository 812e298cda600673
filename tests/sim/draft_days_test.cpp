// The drafts and the league calendar over simulated days: two leagues sharing one entry draft (the order on the
// eve, every pick on the day by the holder of the slot's pick, the draft's end and its events a year on), the
// change of season dating next year's draft with a new class, an expansion draft with a loss limit, an initial
// draft, the manager who keeps the draft task, bad draft data; the season starts' eves (tactics, number requests,
// hot streaks), the deadline shift at the last game, the calendar's repetition and the missing-number letter.
#include "ai/trade_offer.h"
#include "database/database.h"
#include "engine/tactic.h"
#include "news/message.h"
#include "news/roster_letters.h"
#include "database/league_event_calendar.h"
#include "engine/sim.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "app/sim/window_continue_hooks.h"
#include "sim/continue_driver.h"
#include "sim/day_advance.h"
#include "sim/draft_days.h"
#include "sim/draft_runs.h"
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
#include "world/save_slot_index.h"
#include "world/teams/draft_pick.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

namespace {

using rkv_test::FixtureWorld;

QDate stateDateDraftDays()
{
    return g_WorldState->current_date;
}

const QDate kDraftDay(2021, 6, 25);

// Two playable leagues of four clubs with full rosters, each club with a general manager, sharing the entry draft
// of the first; thirty draft-age prospects without a club. The computer runs every club.
class DraftDays : public ::testing::Test
{
protected:
    DraftDays()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar()), m_previousManager(g_CurrentManagerIndex)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        g_SimScreenShown = false;
        m_db = new DATABASE(QStringLiteral("DraftDays.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
        g_PersonWorldServices.currentDate = &stateDateDraftDays;
        g_CurrentManagerIndex = -1;
        second = world.addLeague(4);
        for (CLeague* league : {world.league, second}) {
            league->m_bPlayable = true;
            league->m_dLevel = 1.0;
            league->m_FreeAgencyDate = QDate(2021, 7, 1);
            league->m_iDraftIndex = 0;
            league->m_nSeasonPhase = SEASON_OFFSEASON;
        }
        world.generateRosters(5);
        for (CTeam* team : world.teams) {
            team->playerBudget = 30000000;
            team->generalManagerId = addStaff(JOB_GENERAL_MANAGER, team)->id;
        }
        for (int i = 0; i < 30; ++i)
            prospects << addProspect(QDate(2003, 3, 1), i);

        draft = new Draft;
        draft->m_iId = 0;
        draft->m_sName = QStringLiteral("Shared Entry Draft");
        draft->m_nRounds = 2;
        draft->m_Date = kDraftDay;
        draft->m_nCutoffMonth = 9;
        draft->m_nCutoffDay = 15;
        draft->m_iMinimumAgeOne = 18;
        draft->m_iMaximumAgeOne = 19;
        g_DraftList << draft;
        for (CTeam* team : world.teams)
            team->InitDraftPicks(false);
        draft->PrepareDraftClass(world.league, second, nullptr);
        m_db->AddLeagueEvent(kDraftDay, 2, 0, "Shared Entry Draft", -1);
        m_db->AddLeagueEvent(kDraftDay, 2, 1, "Shared Entry Draft", -1);
        g_Random.seed(6565);
        g_Random.reload();
    }
    ~DraftDays() override
    {
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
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
        person->evaluateAbilities = person->evaluatePotential = 15;
        person->playerManagement = 10;
        g_PersonalList.append(person);
        return person;
    }
    CPlayer* addProspect(const QDate& born, int i)
    {
        CPlayer* player = world.addFictionalPlayer(nullptr, i % 5, i % 6, 5, 18);
        player->teamId = -1;
        player->FranchiseId = -1;
        player->birthDate = born;
        return player;
    }
    static void setDate(const QDate& date)
    {
        g_WorldState->current_date = date;
        g_WorldState->current_year = date.month() >= 7 ? date.year() : date.year() - 1;
    }
    // One day advance from the given date.
    static void advance(const QDate& date)
    {
        setDate(date);
        AdvanceWorldDate();
    }
    static int draftRowOf(const CPlayer* player, int32_t draftId, int year)
    {
        for (int row = 0; row < player->GetDraftHistoryCount(); ++row)
            if (player->GetDraftHistoryValue(row, 0) == draftId && player->GetDraftHistoryValue(row, 1) == year)
                return row;
        return -1;
    }
    QList<CPlayer*> draftedBy(const CTeam* team, int year) const
    {
        QList<CPlayer*> out;
        for (CPlayer* player : g_PlayerList) {
            const int row = player ? draftRowOf(player, draft->m_iId, year) : -1;
            if (row >= 0 && player->GetDraftHistoryValue(row, 4) == team->id)
                out << player;
        }
        return out;
    }
    int draftedCount(int year) const
    {
        int count = 0;
        for (const CTeam* team : world.teams)
            count += draftedBy(team, year).size();
        return count;
    }
    QList<LeagueEvent*> eventsOf(int32_t type) const
    {
        QList<LeagueEvent*> out;
        for (LeagueEvent* event : m_db->m_lLeagueEvents)
            if (event && event->type == type)
                out << event;
        return out;
    }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    DATABASE* m_db = nullptr;
    CLeague* second = nullptr;
    Draft* draft = nullptr;
    QList<CPlayer*> prospects;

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

TEST_F(DraftDays, TwoLeaguesShareOneEntryDraftHeldOnItsDay)
{
    ASSERT_EQ(draft->m_nPicksPerRound, 8);
    ASSERT_EQ(draft->m_lPool.size(), 30);
    CTeam* trader = world.teams.at(0);
    CTeam* holder = world.teams.at(1);
    CTeam* stranded = world.teams.at(2);
    CTeam* elsewhere = world.teams.at(5);  // a club of the second league
    trader->SetDraftPicksDirect(1, int16_t(holder->id));    // his second-round pick went to a rival
    stranded->SetDraftPicksDirect(0, int16_t(elsewhere->id));  // held by a club of another league

    // Two days before, nothing; on the eve the order of both leagues' clubs, for both rounds.
    advance(kDraftDay.addDays(-2));
    EXPECT_EQ(draft->GetOrderCount(), 0);
    advance(kDraftDay.addDays(-1));
    ASSERT_EQ(draft->GetOrderCount(), 16);
    EXPECT_EQ(draftedCount(2021), 0);

    advance(kDraftDay);
    EXPECT_TRUE(draft->m_bFinished);
    EXPECT_EQ(draftedCount(2021), 16);
    EXPECT_EQ(draftedBy(trader, 2021).size(), 1);
    EXPECT_EQ(draftedBy(holder, 2021).size(), 3);
    EXPECT_EQ(draftedBy(stranded, 2021).size(), 2);  // the other league's club did not pick for it
    EXPECT_EQ(draftedBy(elsewhere, 2021).size(), 2);
    for (const CTeam* team : world.teams)
        for (const CPlayer* player : draftedBy(team, 2021)) {
            EXPECT_EQ(player->GetLeagueRightsTeam(team->GetLeagueId()), team->id);
            EXPECT_FALSE(draft->m_lPool.contains(const_cast<CPlayer*>(player)));
        }
    // The undrafted are free in both leagues; the pick tables start a year on.
    int released = 0;
    for (const CPlayer* player : prospects)
        if (draftRowOf(player, 0, 2021) < 0) {
            ++released;
            EXPECT_EQ(player->GetLeagueRightsTeam(0), RIGHTS_RELEASED);
            EXPECT_EQ(player->GetLeagueRightsTeam(1), RIGHTS_RELEASED);
        }
    EXPECT_EQ(released, 14);
    EXPECT_EQ(trader->GetDraftPicks(0, DraftPick::Year), 2022);
    for (const LeagueEvent* event : eventsOf(2))
        EXPECT_EQ(event->date, QDate(2022, 6, 25)) << event->league;

    // Once done the draft is not held again, by either league.
    advance(kDraftDay);
    EXPECT_EQ(draftedCount(2021), 16);
}

// A player who belongs to a club of the draft's leagues is not drafted by another club, whichever way the class
// was drawn up: a historical game's class takes the world's players, whose young club players carry no draft row
// and so no rights; and a prospect of the class a club signs before the draft day is that club's from then on.
class DraftDaysClubPlayers : public DraftDays, public ::testing::WithParamInterface<int>
{
};

TEST_P(DraftDaysClubPlayers, AreNotDraftedByAnotherClub)
{
    const int mode = GetParam();
    g_WorldState->game_mode = uint16_t(mode);
    CTeam* own = world.teams.at(0);
    CTeam* signer = world.teams.at(5);  // a club of the second league
    CPlayer* young = world.addFictionalPlayer(own, 0, 5, 9, 18);
    young->birthDate = QDate(2003, 3, 1);
    young->DraftHistory.clear();
    ASSERT_EQ(young->GetLeagueRightsTeam(0), RIGHTS_NOBODY);
    if (mode == 2) {
        draft->m_lPool.clear();
        draft->createHistoricalDraftClass(world.league);
    }
    EXPECT_FALSE(draft->m_lPool.contains(young));
    // The best of the class signs with a club after the class was drawn up.
    CPlayer* signedSince = prospects.first();
    for (CPlayer* p : qAsConst(draft->m_lPool))
        if (p->PotentialRating > signedSince->PotentialRating)
            signedSince = p;
    ASSERT_TRUE(draft->m_lPool.contains(signedSince));
    signedSince->FranchiseId = signer->id;
    signedSince->teamId = signer->id;
    signer->AddToFranchiseRoster(signedSince);
    for (CTeam* team : world.teams)
        team->SetDraftListRank(signedSince, 1);

    advance(kDraftDay.addDays(-1));
    EXPECT_FALSE(draft->m_lPool.contains(signedSince));
    for (const CTeam* team : world.teams)
        EXPECT_FALSE(team->IsInDraftList(signedSince)) << team->id;
    advance(kDraftDay);
    ASSERT_TRUE(draft->m_bFinished);
    EXPECT_GT(draftedCount(2021), 0);
    for (const CPlayer* player : {young, signedSince}) {
        EXPECT_LT(draftRowOf(player, draft->m_iId, 2021), 0) << qPrintable(player->GetFullName());
        EXPECT_EQ(player->GetDraftHistoryCount(), 0);
    }
    EXPECT_EQ(young->FranchiseId, own->id);
    EXPECT_TRUE(own->franchiseRoster.contains(young));
    EXPECT_LT(young->GetLeagueRightsTeam(0), 0);
    EXPECT_EQ(signedSince->FranchiseId, signer->id);
    for (const CLeague* league : {world.league, second}) {
        const int32_t holder = signedSince->GetLeagueRightsTeam(league->m_iId);
        EXPECT_TRUE(holder < 0 || holder == signer->id) << holder;
    }
}

// A normal game's class (drawn up by the fixture) and a historical game's.
INSTANTIATE_TEST_SUITE_P(GameModes, DraftDaysClubPlayers, ::testing::Values(0, 2));

// The first league holds a second entry draft two days after the shared one, its pool drawn up beforehand like the
// first's: a prospect one of the league's clubs takes in the first draft (his rights are the club's now) leaves the
// second's pool and is not drafted again; one taken by a club of the other league only still may be.
TEST_F(DraftDays, AProspectTheFirstOfALeaguesTwoDraftsTakesLeavesTheSecondsPool)
{
    auto* later = new Draft;
    later->m_iId = 1;
    later->m_sName = QStringLiteral("Second Entry Draft");
    later->m_nRounds = 2;
    later->m_Date = kDraftDay.addDays(2);
    later->m_nCutoffMonth = 9;
    later->m_nCutoffDay = 15;
    later->m_iMinimumAgeOne = 18;
    later->m_iMaximumAgeOne = 19;
    g_DraftList << later;
    world.league->m_iSecondDraftIndex = later->m_iId;
    for (CTeam* team : world.teams)
        team->InitDraftPicks(false);
    later->PrepareDraftClass(world.league, nullptr, nullptr);
    ASSERT_EQ(later->m_lPool.size(), 30) << "both pools hold the whole class";

    advance(kDraftDay.addDays(-1));
    advance(kDraftDay);
    ASSERT_TRUE(draft->m_bFinished);
    int takenByTheLeague = 0;
    for (const CTeam* team : world.teams)
        for (CPlayer* player : draftedBy(team, 2021)) {
            const bool ownLeague = team->GetLeagueId() == world.league->m_iId;
            takenByTheLeague += ownLeague ? 1 : 0;
            EXPECT_EQ(later->m_lPool.contains(player), !ownLeague) << qPrintable(player->GetFullName());
        }
    ASSERT_EQ(takenByTheLeague, 8);

    advance(kDraftDay.addDays(1));
    advance(kDraftDay.addDays(2));
    ASSERT_TRUE(later->m_bFinished);
    int secondPicks = 0;
    for (const CPlayer* player : prospects) {
        if (draftRowOf(player, later->m_iId, 2021) < 0)
            continue;
        ++secondPicks;
        const int first = draftRowOf(player, draft->m_iId, 2021);
        const CTeam* firstClub = first >= 0 ? CTeam::get(player->GetDraftHistoryValue(first, 4)) : nullptr;
        EXPECT_FALSE(firstClub && firstClub->GetLeagueId() == world.league->m_iId)
            << qPrintable(player->GetFullName()) << " was drafted twice by the league";
    }
    EXPECT_EQ(secondPicks, 8);
}

// Offers waiting over the draft day name picks by their places in the tables, which the draft's end moves on by a
// season: the agreed offer for a club's 2022 first-round pick lapses instead of taking its 2023 pick after the
// draft; an offer without picks waits on.
TEST_F(DraftDays, AnOfferNamingAPickLapsesWhenTheDraftMovesThePickTablesOn)
{
    CTeam* buyer = world.teams.at(0);
    CTeam* holder = world.teams.at(1);
    ASSERT_EQ(DraftPick::At(holder->draftPicks, 2).year, 2022);
    ASSERT_EQ(DraftPick::At(holder->draftPicks, 2).round, 1);
    auto offerFor = [&](bool pick) {
        TradeOffer* offer = DATABASE::NewTradeOffer();
        offer->date = kDraftDay.addDays(-2);
        offer->proposerTeamId = buyer->id;
        offer->partnerTeamId = holder->id;
        offer->moneyFromProposer = 100000;
        if (pick)
            offer->AddPartnerPick(2, holder->id);
        else
            offer->partnerPlayers = {world.rosterOf(holder).first()->id};
        offer->status = TRADE_STATUS_AGREED;
        return offer;
    };
    TradeOffer* forPick = offerFor(true);
    TradeOffer* forPlayer = offerFor(false);
    advance(kDraftDay.addDays(-1));
    ASSERT_TRUE(forPick->IsOpen());
    advance(kDraftDay);
    ASSERT_TRUE(draft->m_bFinished);
    ASSERT_EQ(DraftPick::At(holder->draftPicks, 2).year, 2023);
    EXPECT_FALSE(forPick->IsOpen()) << "its pick's place names the 2023 pick now";
    EXPECT_EQ(forPlayer->status, TRADE_STATUS_AGREED);
    EXPECT_EQ(DraftPick::At(holder->draftPicks, 2).owner, holder->id);
}

// The manager's own offer for a pick, sent and still waiting for its answer, lapses with the draft as the
// computer's offers do, and he hears it once in a letter that names the partner and says why.
TEST_F(DraftDays, TheManagersWaitingOfferForAPickLapsesWithTheDraftAndALetterSaysSo)
{
    CTeam* own = world.teams.at(0);
    CTeam* holder = world.teams.at(1);
    CPersonal* manager = CPersonal::get(own->generalManagerId);
    ASSERT_NE(manager, nullptr);
    manager->humanManager = true;
    manager->aiTrades = false;
    own->humanTeam = true;
    g_CurrentManagerIndex = manager->id;
    TradeOffer* offer = DATABASE::NewTradeOffer();
    offer->date = kDraftDay.addDays(-2);
    offer->proposerTeamId = own->id;
    offer->partnerTeamId = holder->id;
    offer->moneyFromProposer = 100000;
    offer->AddPartnerPick(2, holder->id);
    offer->status = TRADE_STATUS_BY_HUMAN;
    offer->answerDelay = 30;
    advance(kDraftDay.addDays(-1));
    ASSERT_TRUE(offer->IsOpen());
    const int before = m_db->m_lMessages.size();
    advance(kDraftDay);
    ASSERT_TRUE(draft->m_bFinished);
    EXPECT_FALSE(offer->IsOpen());
    const QString title = QStringLiteral("Trade Proposal to %1: CANCELED!").arg(holder->GetFullName());
    auto letters = [&] {
        QStringList bodies;
        for (int i = before; i < m_db->m_lMessages.size(); ++i)
            if (const Message* m = m_db->m_lMessages.at(i); m && m->GetTitle() == title)
                bodies << m->GetBody();
        return bodies;
    };
    ASSERT_EQ(letters().size(), 1);
    const QString body = letters().first();
    EXPECT_TRUE(body.contains(QStringLiteral("The draft has been held"))) << body.toStdString();
    advance(kDraftDay.addDays(1));
    EXPECT_EQ(letters().size(), 1);
}

TEST_F(DraftDays, TheChangeOfSeasonDatesNextYearsDraftWithANewClass)
{
    for (int i = 0; i < 24; ++i)
        prospects << addProspect(QDate(2004, 3, 1), 30 + i);  // of age for next year's draft
    advance(kDraftDay.addDays(-1));
    advance(kDraftDay);
    ASSERT_TRUE(draft->m_bFinished);

    advance(QDate(2021, 7, 1));  // the first league's free-agency date
    EXPECT_EQ(draft->GetDate(), QDate(2022, 6, 25));
    EXPECT_FALSE(draft->m_bFinished);
    EXPECT_EQ(draft->m_nRound, 0);
    ASSERT_FALSE(draft->m_lPool.isEmpty());
    for (const CPlayer* player : draft->m_lPool)
        EXPECT_EQ(player->birthDate.year(), 2004);
    const LeagueEvent* event = m_db->FindLeagueEvent(2, 0, -1);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->date, QDate(2022, 6, 25));
    EXPECT_EQ(event->text, QStringLiteral("Shared Entry Draft"));

    advance(QDate(2022, 6, 24));
    advance(QDate(2022, 6, 25));
    EXPECT_TRUE(draft->m_bFinished);
    EXPECT_EQ(draftedCount(2022), 16);
}

TEST_F(DraftDays, ADraftItsManagerLeftOpenIsFinishedFromTheSlotHeReachedWhenItsDayEnds)
{
    CTeam* own = world.teams.at(3);
    auto* manager = addStaff(JOB_GENERAL_MANAGER, own);
    manager->humanManager = true;
    manager->aiDraft = false;
    own->generalManagerId = manager->id;
    own->humanTeam = true;
    g_CurrentManagerIndex = manager->id;
    advance(kDraftDay.addDays(-1));
    setDate(kDraftDay);

    // On the draft screen he passed the first three slots of the day; then he continued.
    for (int i = 0; i < 3; ++i)
        draft->NextPick(false);
    const int lettersBefore = m_db->m_lMessages.size();
    advance(kDraftDay);
    EXPECT_TRUE(draft->m_bFinished);
    // Sixteen slots, three passed on the screen: the computer made the other thirteen, his club's among them.
    EXPECT_EQ(draftedCount(2021), 13);
    EXPECT_FALSE(draftedBy(own, 2021).isEmpty());
    // The same end as on the screen: his letter, once, and the draft's events a year on.
    int concluded = 0;
    for (int i = lettersBefore; i < m_db->m_lMessages.size(); ++i)
        concluded += m_db->m_lMessages.at(i)->GetTitle().contains(QStringLiteral("is concluded")) ? 1 : 0;
    EXPECT_EQ(concluded, 1);
    const LeagueEvent* event = findLeagueEvent(m_db->m_lLeagueEvents, 2, 0, -1);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->date, kDraftDay.addYears(1));
    // The next day holds no second draft.
    advance(kDraftDay.addDays(1));
    EXPECT_EQ(draftedCount(2021), 13);
}

// A club whose picks all went elsewhere drafts nobody: the draft ends without the letter asking him to sign his
// picks.
TEST_F(DraftDays, AManagersClubWithoutAPickGetsNoLetterToSignItsPicks)
{
    CTeam* own = world.teams.at(3);
    auto* manager = addStaff(JOB_GENERAL_MANAGER, own);
    manager->humanManager = true;
    manager->aiDraft = false;
    own->generalManagerId = manager->id;
    own->humanTeam = true;
    g_CurrentManagerIndex = manager->id;
    advance(kDraftDay.addDays(-1));
    setDate(kDraftDay);
    for (int32_t& slot : draft->m_vOrder)
        if (slot == own->id)
            slot = world.teams.at(0)->id;
    const int lettersBefore = m_db->m_lMessages.size();
    advance(kDraftDay);
    EXPECT_TRUE(draft->m_bFinished);
    EXPECT_TRUE(draftedBy(own, 2021).isEmpty());
    EXPECT_FALSE(draftedBy(world.teams.at(0), 2021).isEmpty());
    for (int i = lettersBefore; i < m_db->m_lMessages.size(); ++i)
        EXPECT_FALSE(m_db->m_lMessages.at(i)->GetTitle().contains(QStringLiteral("is concluded")));
}

// A game begun on the draft day never saw the eve: the day builds the order the eve would have built (the lowest
// league's, over both leagues' clubs, in reverse standings) and holds the draft, instead of leaving it open for good.
// Begun there from a start, or from a save of that day loaded again.
class DraftDayWithoutEve : public DraftDays, public ::testing::WithParamInterface<bool>
{
protected:
    void reload()
    {
        ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        m_db = new DATABASE(QStringLiteral("DraftDays.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
        ASSERT_TRUE(m_db->LoadGame(false)) << m_db->LastError().toStdString();
        world.relinkWorld();
        ASSERT_EQ(g_DraftList.size(), 1);
        draft = g_DraftList.first();
    }
};

TEST_P(DraftDayWithoutEve, BuildsTheEvesOrderAndHoldsTheDraft)
{
    Draft eve = *draft;
    eve.buildDraftOrder(world.league, second, nullptr);
    ASSERT_EQ(eve.GetOrderCount(), 16);
    setDate(kDraftDay);
    if (GetParam()) {
        reload();
        if (HasFatalFailure())
            return;
    }
    ASSERT_EQ(draft->GetOrderCount(), 0);
    ASSERT_FALSE(draft->m_bFinished);
    advance(kDraftDay);
    EXPECT_EQ(draft->m_vOrder, eve.m_vOrder);
    EXPECT_TRUE(draft->m_bFinished);
    EXPECT_EQ(draftedCount(2021), 16);
    for (const LeagueEvent* event : eventsOf(2))
        EXPECT_EQ(event->date, QDate(2022, 6, 25)) << event->league;
}

INSTANTIATE_TEST_SUITE_P(BegunOrLoaded, DraftDayWithoutEve, ::testing::Bool());

TEST_F(DraftDays, BadOrderEntriesAreSkippedAndADraftWithoutClubsHoldsNoDraft)
{
    // No active club in the draft's leagues: no order to build, no picks, the draft stays open.
    for (CTeam* team : world.teams)
        team->active = false;
    advance(kDraftDay);
    EXPECT_EQ(draft->GetOrderCount(), 0);
    EXPECT_FALSE(draft->m_bFinished);
    EXPECT_EQ(draftedCount(2021), 0);
    for (CTeam* team : world.teams)
        team->active = true;

    // Slots naming no club, a removed player in the pool, a draft id naming nothing.
    draft->m_vOrder = QVector<int32_t>(16, -1);
    draft->m_vOrder[0] = world.teams.at(0)->id;
    draft->m_vOrder[9] = 999;
    prospects.first()->SetSlotFree(true);
    EXPECT_EQ(world.teams.at(0)->KiMakeDraftPick(42), nullptr);
    advance(kDraftDay);
    EXPECT_TRUE(draft->m_bFinished);
    EXPECT_EQ(draftedCount(2021), 1);
    EXPECT_EQ(draft->m_nRound, 2);
}

TEST_F(DraftDays, AnExpansionDraftStopsTakingFromAClubAtItsLossLimit)
{
    CTeam* newClub = world.teams.at(3);
    newClub->SetExpansionTeam(true);
    newClub->playerBudget = 200000000;  // money for every player it may take
    CTeam* strong = world.teams.at(0);
    for (CPlayer* player : world.rosterOf(strong))
        player->Ability = 9.5;  // the best of the league: every pick would come from this club
    auto* expansion = new Draft;
    expansion->m_iId = 1;
    expansion->m_sName = QStringLiteral("Expansion Draft");
    expansion->m_bExpansionDraft = true;
    expansion->m_iExpansionLeagueId = 0;
    expansion->m_nRounds = 4;
    expansion->m_nGoalieRounds = 1;
    expansion->m_nDefenceRounds = 1;
    expansion->m_nForwardRounds = 2;
    expansion->m_nMaxPlayersPerTeam = 2;
    expansion->m_Date = QDate(2021, 6, 28);
    g_DraftList << expansion;
    for (int i = 0; i < 3; ++i)
        for (CPlayer* player : world.rosterOf(world.teams.at(i))) {
            expansion->m_lPool << player;
            // Signed with his club two summers ago, for two more seasons.
            player->Contracts.clear();
            player->AddContract();
            Contract& contract = player->Contracts.last();
            contract.TeamId = world.teams.at(i)->id;
            contract.Status = CONTRACT_STATUS_CURRENT;
            contract.CurrentSeason = 0;
            contract.CreatedDate = QDate(2019, 7, 2);
            for (int slot = 0; slot < Contract::kSlotCount; ++slot)
                contract.SetSalary(slot, 0, slot < 2 ? 900000 : -1);
        }
    expansion->buildDraftOrder(world.league, nullptr, nullptr);
    ASSERT_EQ(expansion->GetOrderCount(), 4);
    m_db->AddLeagueEvent(expansion->m_Date, 8, 0, "Expansion Draft", -1);
    const int before = world.rosterOf(newClub).size();

    advance(expansion->m_Date);
    EXPECT_TRUE(expansion->m_bFinished);
    int taken = 0;
    for (int i = 0; i < 3; ++i) {
        int lost = 0;
        for (const CPlayer* player : g_PlayerList)
            if (player && draftRowOf(player, 1, 2021) >= 0 &&
                player->GetDraftHistoryValue(draftRowOf(player, 1, 2021), 6) == world.teams.at(i)->id)
                ++lost;
        EXPECT_LE(lost, 2) << i;
        taken += lost;
    }
    EXPECT_EQ(taken, 4);
    EXPECT_EQ(world.rosterOf(newClub).size(), before + 4);
    int strongLost = 0;
    for (const CPlayer* player : g_PlayerList)
        if (player && player->FranchiseId == newClub->id && draftRowOf(player, 1, 2021) >= 0 &&
            player->GetDraftHistoryValue(draftRowOf(player, 1, 2021), 6) == strong->id)
            ++strongLost;
    EXPECT_EQ(strongLost, 2);
    EXPECT_FALSE(newClub->IsExpansionTeam());
    // Each pick's contract moved whole: his former club keeps its entry, ended, and the copy that carries on is the
    // new club's from the draft day, on the same terms.
    for (const CPlayer* player : g_PlayerList) {
        const int row = player ? draftRowOf(player, 1, 2021) : -1;
        if (row < 0)
            continue;
        SCOPED_TRACE(player->id);
        const int32_t former = player->GetDraftHistoryValue(row, 6);
        const Contract* current = player->GetContract(false, false);
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->TeamId, newClub->id);
        EXPECT_EQ(current->CreatedDate, expansion->m_Date);
        const Contract* ended = nullptr;
        for (const Contract& contract : player->Contracts)
            if (contract.Status == CONTRACT_STATUS_ENDED && contract.TeamId == former)
                ended = &contract;
        ASSERT_NE(ended, nullptr) << "the former club's entry is kept";
        EXPECT_EQ(ended->CreatedDate, QDate(2019, 7, 2));
        EXPECT_EQ(ended->Salaries, current->Salaries);
        EXPECT_EQ(ended->SlotCount, current->SlotCount);
        EXPECT_EQ(&player->Contracts.last(), current) << "the copy is the newest entry";
    }
}

TEST_F(DraftDays, AnInitialDraftFillsTheNewLeaguesRostersAndSignsEveryPick)
{
    // The second league's clubs start empty; their players are the pool.
    LeagueRules* rules = LeagueRules::get(second->m_nRulesIndex);
    ASSERT_TRUE(rules);
    rules->ActiveRoster = 22;
    rules->MinimumAge = 18;
    rules->MaximumAge = 45;
    auto* initial = new Draft;
    initial->m_iId = 1;
    initial->m_sName = QStringLiteral("Initial Draft");
    initial->m_bInitialDraft = true;
    initial->m_nRounds = 10;
    initial->m_Date = QDate(2021, 6, 28);
    g_DraftList << initial;
    second->m_iInitialDraftIndex = 1;
    for (int i = 4; i < 8; ++i) {
        CTeam* club = world.teams.at(i);
        for (CPlayer* player : world.rosterOf(club)) {
            player->teamId = -1;
            player->FranchiseId = -1;
            player->Contracts.clear();
            initial->m_lPool << player;
        }
        club->franchiseRoster.clear();
        club->playerBudget = 60000000;
    }
    initial->buildDraftOrder(second, nullptr, nullptr);
    initial->m_nPicksPerRound = 4;
    ASSERT_EQ(initial->GetOrderCount(), 40);
    m_db->AddLeagueEvent(initial->m_Date, 9, 1, "Initial Draft", -1);

    advance(initial->m_Date);
    EXPECT_TRUE(initial->m_bFinished);
    for (int i = 4; i < 8; ++i) {
        const CTeam* club = world.teams.at(i);
        const QList<CPlayer*> roster = club->franchiseRoster;
        EXPECT_EQ(roster.size(), 10) << i;
        int goalies = 0;
        for (const CPlayer* player : roster) {
            goalies += player->IsSkater() ? 0 : 1;
            const Contract* contract = player->GetContract(false, false);
            ASSERT_TRUE(contract) << i;
            EXPECT_EQ(contract->TeamId, club->id);
            EXPECT_EQ(contract->GetSalary(0, 0), CTeam::RoundDraftSalary(contract->GetSalary(0, 0)));
            EXPECT_NE(player->JerseyNumber, 0);
            EXPECT_EQ(player->GetLeagueRightsTeam(second->m_iId), club->id);
        }
        EXPECT_GE(goalies, 1) << i;
    }
}

struct DraftDayHooks : WindowContinueHooks {
    void showMessage(const QString& title, const QString& text, const QString&) override
    {
        calls << title + QLatin1Char('|') + text;
    }
    void openDraftScreen() override { calls << QStringLiteral("draft screen"); }
    void dayDone(const QDate&) override { requestContinueStop(); }  // one day a run
    QStringList calls;
};

TEST_F(DraftDays, TheDraftDayWaitsWhileTheManagerHasAPickToMakeAndRunsOnOnceHisPicksAreMade)
{
    CTeam* own = world.teams.at(3);
    auto* manager = addStaff(JOB_GM_HEAD_COACH, own);
    manager->humanManager = true;
    manager->coachGames = false;
    manager->aiLineups = manager->aiRosterMoves = manager->aiTransactions = manager->aiTrades = true;
    manager->aiDraft = false;  // he keeps the draft
    manager->mayBeDismissed = false;
    own->generalManagerId = own->headCoachId = manager->id;
    own->humanTeam = true;
    g_CurrentManagerIndex = manager->id;
    g_HumanManagerList.append(manager);
    advance(kDraftDay.addDays(-1));
    ASSERT_GT(draft->GetOrderCount(), 0);

    // Every run of the day stops on the draft screen while a pick of his is to come: none drafts for him.
    for (int run = 0; run < 2; ++run) {
        DraftDayHooks hooks;
        const ContinueRun stopped = progressWorld(PROGRESS_DAY, hooks);
        EXPECT_EQ(stopped.daysSimulated, 0) << run;
        EXPECT_TRUE(hooks.calls.contains(QStringLiteral("draft screen"))) << qPrintable(hooks.calls.join(QLatin1Char('\n')));
        EXPECT_FALSE(draft->m_bFinished);
        EXPECT_TRUE(draftedBy(own, 2021).isEmpty());
    }

    // He makes his picks as the draft screen makes them (the computer's picks until his turn, then his own).
    const CLeague& league = *world.league;
    int guard = 0;
    while (!draftIsOver(*draft) && guard++ < 200) {
        CTeam* picking = draftPickingClub(*draft, league, DraftOwnerRule::Active);
        if (picking == own)
            own->KiMakeDraftPick(draft->m_iId);
        else if (picking)
            makeComputerPick(*draft, league, DraftOwnerRule::Active, false);
        draft->NextPick(false);
        bool left = false;
        for (int round = draft->m_nRound; round < int(draft->m_nRounds) && !left; ++round)
            for (int pick = round == draft->m_nRound ? draft->m_nPick : 0; pick < int(draft->m_nPicksPerRound); ++pick)
                left = left || draftSlotClub(*draft, league, round, pick, DraftOwnerRule::Active) == own;
        if (!left)
            break;
    }
    EXPECT_EQ(draftedBy(own, 2021).size(), 2);

    // He was told today: the day runs on, and the day's end picks for the other clubs.
    DraftDayHooks second;
    const ContinueRun ran = progressWorld(PROGRESS_DAY, second);
    EXPECT_EQ(ran.daysSimulated, 1) << qPrintable(second.calls.join(QLatin1Char('\n')));
    EXPECT_TRUE(draft->m_bFinished);
    EXPECT_EQ(draftedBy(own, 2021).size(), 2);
    EXPECT_EQ(g_WorldState->current_date, kDraftDay.addDays(1));
    g_HumanManagerList.clear();
}

// The manager who keeps the draft task and begins on the draft day (no eve in this game) is stopped on the draft
// screen with picks of his club to make: the order is there before he is asked, and nobody has drafted for him.
TEST_F(DraftDays, TheManagerBegunOnTheDraftDayFindsTheOrderAndHisPicksToMake)
{
    CTeam* own = world.teams.at(3);
    auto* manager = addStaff(JOB_GM_HEAD_COACH, own);
    manager->humanManager = true;
    manager->coachGames = false;
    manager->aiLineups = manager->aiRosterMoves = manager->aiTransactions = manager->aiTrades = true;
    manager->aiDraft = false;
    manager->mayBeDismissed = false;
    own->generalManagerId = own->headCoachId = manager->id;
    own->humanTeam = true;
    g_CurrentManagerIndex = manager->id;
    g_HumanManagerList.append(manager);
    setDate(kDraftDay);
    ASSERT_EQ(draft->GetOrderCount(), 0);

    for (int run = 0; run < 2; ++run) {
        DraftDayHooks hooks;
        const ContinueRun stopped = progressWorld(PROGRESS_DAY, hooks);
        EXPECT_EQ(stopped.daysSimulated, 0) << run;
        EXPECT_TRUE(hooks.calls.contains(QStringLiteral("draft screen")))
            << qPrintable(hooks.calls.join(QLatin1Char('\n')));
        EXPECT_EQ(draft->GetOrderCount(), 16) << run;
        EXPECT_FALSE(draft->m_bFinished);
        EXPECT_EQ(draftedCount(2021), 0);
    }
    g_HumanManagerList.clear();
}

// On his draft day a letter that waits for his answer does not end the run on the inbox: the draft screen opens,
// as long as a pick of his is to come, and the letter waits for the next run.
TEST_F(DraftDays, ALetterWaitingOnHisDraftDayLeavesTheRunOnTheDraftScreen)
{
    struct MailHooks : DraftDayHooks {
        void openLetter(int32_t messageId) override { calls << QStringLiteral("letter %1").arg(messageId); }
        void openManagerNews() override { calls << QStringLiteral("inbox"); }
    };
    CTeam* own = world.teams.at(3);
    auto* manager = addStaff(JOB_GM_HEAD_COACH, own);
    manager->humanManager = true;
    manager->coachGames = false;
    manager->aiLineups = manager->aiRosterMoves = manager->aiTransactions = manager->aiTrades = true;
    manager->aiDraft = false;
    manager->mayBeDismissed = false;
    own->generalManagerId = own->headCoachId = manager->id;
    own->humanTeam = true;
    g_CurrentManagerIndex = manager->id;
    g_HumanManagerList.append(manager);
    advance(kDraftDay.addDays(-1));
    ASSERT_EQ(g_WorldState->current_date, kDraftDay);
    PostNumbersNeededMessage(own, QStringLiteral("A player"));
    ASSERT_FALSE(m_db->m_lMessages.isEmpty());
    const int32_t letter = m_db->m_lMessages.last()->id;

    for (const int mode : {PROGRESS_MONTH, PROGRESS_CONTINUE}) {
        MailHooks hooks;
        const ContinueRun stopped = progressWorld(mode, hooks);
        const QString calls = hooks.calls.join(QLatin1Char('\n'));
        EXPECT_EQ(stopped.daysSimulated, 0) << mode;
        EXPECT_TRUE(hooks.calls.contains(QStringLiteral("draft screen"))) << mode << qPrintable(calls);
        EXPECT_FALSE(hooks.calls.contains(QStringLiteral("letter %1").arg(letter))) << mode << qPrintable(calls);
        EXPECT_FALSE(hooks.calls.contains(QStringLiteral("Attention!|You have unanswered mail that needs a response!")))
            << mode << qPrintable(calls);
        EXPECT_FALSE(draft->m_bFinished);
    }

    // Once his picks are made the letter stops the run as before.
    draft->m_bFinished = true;
    MailHooks after;
    progressWorld(PROGRESS_MONTH, after);
    EXPECT_TRUE(after.calls.contains(QStringLiteral("letter %1").arg(letter))) << qPrintable(after.calls.join(QLatin1Char('\n')));
    g_HumanManagerList.clear();
}

// ---- The league calendar of the day

class LeagueCalendarDays : public DraftDays
{
protected:
    LeagueCalendarDays()
    {
        world.readyForGames();
        own = world.teams.at(3);
        human = addStaff(JOB_GENERAL_MANAGER, own);
        human->humanManager = true;
        human->aiRosterMoves = false;
        own->generalManagerId = human->id;
        own->humanTeam = true;
        g_CurrentManagerIndex = human->id;
    }
    ~LeagueCalendarDays() override
    {
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
        }
    }
    QStringList titlesSince(int from) const
    {
        QStringList titles;
        for (int i = from; i < m_db->m_lMessages.size(); ++i)
            if (const Message* m = m_db->m_lMessages.at(i))
                titles << m->GetTitle();
        return titles;
    }
    LeagueEvent* addEvent(int32_t type, const QDate& date, int32_t league)
    {
        m_db->AddLeagueEvent(date, type, league, "event", -1);
        return m_db->m_lLeagueEvents.last();
    }
    CPersonal* human = nullptr;
    CTeam* own = nullptr;
};

TEST_F(LeagueCalendarDays, StartsOnOneDayRunOnlyThePreseasonStepsAndAGeneralManagerGetsTheComputersTactics)
{
    const QDate start(2021, 9, 20);
    addEvent(12, start, 0);
    addEvent(14, start, 0);
    CTeam* computer = world.teams.at(0);
    for (CTeam* team : {computer, own})
        team->offenceTactic = team->defenceTactic = team->powerPlayTactic = team->penaltyKillTactic = nullptr;
    CPlayer* goalie = nullptr;
    for (CPlayer* player : world.rosterOf(computer))
        if (!player->IsSkater())
            goalie = player;
    ASSERT_TRUE(goalie);
    goalie->StreakCounter = 3;
    computer->injuryDays = 40;

    advance(start.addDays(-1));
    EXPECT_EQ(world.league->m_nSeasonPhase, SEASON_PRESEASON);
    EXPECT_EQ(goalie->StreakCounter, 2);  // the pre-season's own step, not the regular season's besides
    EXPECT_EQ(computer->injuryDays, 40);  // the regular season's eve steps did not run
    EXPECT_EQ(computer->offenceTactic, CTactic::get(computer->KiChooseTactic(0)));
    EXPECT_NE(computer->offenceTactic, nullptr);
    EXPECT_NE(own->offenceTactic, nullptr);  // only the general manager: the computer chooses

    // A manager who also coaches keeps his own choice.
    world.league->m_nSeasonPhase = SEASON_OFFSEASON;
    human->job = JOB_GM_HEAD_COACH;
    own->offenceTactic = nullptr;
    addEvent(12, QDate(2021, 9, 22), 0);
    advance(QDate(2021, 9, 21));
    EXPECT_EQ(own->offenceTactic, nullptr);
}

TEST_F(LeagueCalendarDays, TheRegularSeasonsEveCoolsHotStreaksAndHearsNumberRequests)
{
    const QDate start(2021, 10, 5);
    addEvent(14, start, 0);
    QList<CPlayer*> goalies;
    for (CPlayer* player : world.rosterOf(world.teams.at(1)))
        if (!player->IsSkater())
            goalies << player;
    ASSERT_EQ(goalies.size(), 2);
    goalies[0]->StreakCounter = 2;
    goalies[1]->StreakCounter = 0;
    // Two forwards wearing an unusual number: one of a computer club whose manager grants every request, one of
    // the human club.
    world.teams.at(1)->injuryDays = 40;
    CPersonal* generous = CPersonal::get(world.teams.at(1)->generalManagerId);
    generous->playerManagement = 21;
    CPlayer* asking = world.rosterOf(world.teams.at(1)).last();
    CPlayer* ownAsking = world.rosterOf(own).last();
    for (CPlayer* player : {asking, ownAsking}) {
        ASSERT_TRUE(player->IsForward());
        player->JerseyNumber = 77;
        player->PreferredNumber = 8;
        for (CPlayer* mate : world.rosterOf(CTeam::get(player->teamId)))
            if (mate != player && mate->JerseyNumber == 8)
                mate->JerseyNumber = 0;
    }
    const int messages = m_db->m_lMessages.size();

    advance(start.addDays(-1));
    EXPECT_EQ(world.league->m_nSeasonPhase, SEASON_REGULAR);
    EXPECT_EQ(goalies[0]->StreakCounter, 1);
    EXPECT_EQ(goalies[1]->StreakCounter, 0);
    EXPECT_EQ(world.teams.at(1)->injuryDays, 0);
    EXPECT_EQ(asking->JerseyNumber, 8);
    EXPECT_EQ(ownAsking->JerseyNumber, 77);  // the manager decides himself
    EXPECT_TRUE(titlesSince(messages).contains(QStringLiteral("Players Need to be Assigned Numbers")));
}

TEST_F(LeagueCalendarDays, APlayerWithoutANumberIsNamedInTheManagersLetter)
{
    own->AssignTeamJerseyNumbers();
    for (const CPlayer* player : world.rosterOf(own))
        ASSERT_NE(player->JerseyNumber, 0);
    const int messages = m_db->m_lMessages.size();
    advance(QDate(2021, 8, 10));
    EXPECT_FALSE(titlesSince(messages).contains(QStringLiteral("Players Need to be Assigned Numbers")));
    CPlayer* newcomer = world.rosterOf(own).first();
    newcomer->JerseyNumber = 0;
    advance(QDate(2021, 8, 11));
    ASSERT_TRUE(titlesSince(messages).contains(QStringLiteral("Players Need to be Assigned Numbers")));
    EXPECT_TRUE(m_db->m_lMessages.last()->GetBody().contains(newcomer->GetLinkHtml(0)));
}

TEST_F(LeagueCalendarDays, TheDeadlinesMoveAYearOnAtTheLastGameAndTheCalendarRepeats)
{
    const QDate last(2022, 4, 10);
    auto* game = new Game;
    game->m_Date = last;
    game->m_nHomeTeamId = uint16_t(world.teams.at(0)->id);
    game->m_nAwayTeamId = uint16_t(world.teams.at(1)->id);
    game->m_bPlayed = true;
    world.league->m_lGames << game;
    world.rules->TradingDeadlineDate = QDate(2022, 2, 28);
    world.rules->TransferDeadlineDate = QDate(2022, 1, 31);
    QList<LeagueEvent*> repeated;
    for (int32_t type : {12, 14, 25, 10})
        repeated << addEvent(type, last, 0);
    LeagueEvent* everyLeague = addEvent(25, last, -1);
    LeagueEvent* draftEvent = addEvent(2, last, 0);

    advance(last.addDays(-1));
    EXPECT_EQ(world.rules->TradingDeadlineDate, QDate(2022, 2, 28));
    advance(last);
    EXPECT_EQ(world.rules->TradingDeadlineDate, QDate(2023, 2, 28));
    EXPECT_EQ(world.rules->TransferDeadlineDate, QDate(2023, 1, 31));
    for (const LeagueEvent* event : repeated)
        EXPECT_EQ(event->date, QDate(2023, 4, 10)) << event->type;
    EXPECT_EQ(everyLeague->date, last);
    EXPECT_EQ(draftEvent->date, last);
}

}  // namespace
