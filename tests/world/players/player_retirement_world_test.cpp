// Retirement end to end on the fixture world: a veteran the computer would send down for cap room retires on
// 30 June instead, leaves every place that could still pick him, and is archived at once; the histories name
// him in the retired list, also after a save and load. A few retiring players start a staff career.
#include "ai/trade_history.h"
#include "ai/trade_offer.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/message.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "support/world_date_hook.h"
#include "world/game_settings.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/save_slot_index.h"
#include "world/shortlist.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using rkv_test::FixtureWorld;

// Booked as the charge for each of the three seasons the contract covers. The salary set beside it
// is 2,000,000, so a charge built from salaries instead of FixedCapHit would show in the cap
// check.
constexpr int32_t kCapHit = 1500000;
constexpr int32_t kOffer = 800000;

// Adds one season to the player's career. `number` goes into tailValues[0], the jersey number worn
// that season, and 0 stands for none. Goals are the only scoring set here, so they alone must
// carry a player over a points bar.
SkaterSeasonLine* addLine(CPlayer* player, uint16_t year, const CTeam* team, uint16_t games, uint16_t goals,
                          uint16_t number)
{
    auto* line = new SkaterSeasonLine;
    line->year = year;
    line->teamId = uint16_t(team->id);
    line->leagueId = uint16_t(team->leagueId);
    line->gameKind = 1;
    line->competitionId = -1;
    line->gamesPlayed = games;
    line->goals = goals;
    line->plusMinus = int16_t(games / 2);
    line->tailValues[0] = number;
    player->SkaterSeasonLines.append(line);
    return line;
}

// Swaps the program's global simulation, settings, save index, calendar and database for its own
// and puts the first four back at the end. The constructor opens a database, fills the rosters and
// stops the clock on 30 June 2021; a test then arranges a player, seeds the generator last and
// triggers the retirement. Because g_DATABASE and the calendar point into m_db, replacing m_db has
// to go through open().
class RetirementWorldTest : public ::testing::Test
{
protected:
    RetirementWorldTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar())
    {
        // The old pointers were already stored by the initialiser list, which runs before this
        // body; assigning a global any earlier would make the destructor restore the fixture's own
        // object.
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        g_SimScreenShown = false;
        open();
        world.generateRosters();
        world.readyForGames();
        club = world.teams.at(0);
        other = world.teams.at(1);
        // A farm club in a league of its own, and the retirement day.
        CLeague* minor = world.addLeague(1);
        minor->m_dLevel = 0.5;
        // Read after addLeague, so that last() is the club of the new league and not one of the
        // main league's.
        farm = world.teams.last();
        farm->parentTeams[0] = club->id;
        g_WorldState->current_date = QDate(2021, 6, 30);
        g_WorldState->current_year = 2020;
        // A global counter that outlives a test, so it is zeroed here and again in the destructor;
        // the staff career test expects exactly 1.
        StaffFromRetiredPlayers = 0;
    }
    ~RetirementWorldTest() override
    {
        // The game is closed while g_DATABASE still points at m_db, and the world is relinked
        // before the object goes. saveCloseAndLoad keeps the same order.
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        g_DATABASE = nullptr;
        StaffFromRetiredPlayers = 0;
        setLeagueEventCalendar(m_previousCalendar);
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    // Used for the first start and again for the reload. The file name stays the same, so the
    // second database finds what the first one saved, and the calendar pointer moves to the new
    // object's list.
    void open()
    {
        m_db = new DATABASE(QStringLiteral("Retirement.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
        // Storylines draw from the generator too; these tests count the retirement's own draws.
        m_db->m_bStorylinesOn = false;
    }

    // Takes the world through a file and back. Treat pointers to players, clubs and history
    // entries from before the call as dead: copy the ids and names needed first, then look the
    // objects up again in the global lists. The ASSERT macros require the void return type, and a
    // failing one leaves this helper, not the test that called it.
    void saveCloseAndLoad()
    {
        ASSERT_TRUE(m_db->SaveGame()) << m_db->LastError().toStdString();
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        open();
        ASSERT_TRUE(m_db->LoadGame(false)) << m_db->LastError().toStdString();
        world.relinkWorld();
    }

    // The messages whose body came from the text category.
    int messagesOfCategory(int32_t category) const
    {
        // Callers take this count before and after an action and compare the difference, so
        // messages already in the list do no harm.
        int count = 0;
        for (const Message* message : qAsConst(m_db->m_lMessages))
            if (message && message->textId == category)
                ++count;
        return count;
    }

    // A seed whose draw after `earlier` draws gives a retiring player of 22 or more his staff career (or, with
    // false, not).
    static uint32_t seedForStaffCareer(bool career, int earlier)
    {
        // Tries seeds from 1 upwards until one fits. The career needs a draw below 2/150, about
        // 0.0133: 0.01 gives 1.5 and passes, 0.02 gives 3.0 and does not. With true, roughly one
        // seed in 75 fits, so the search is short either way.
        for (uint32_t seed = 1;; ++seed) {
            // A generator of its own keeps the search from advancing g_Random. It is prepared by
            // the same seed and reload pair as in seed(), without which the prediction would not
            // carry over to the real draws.
            RandomGenerator probe;
            probe.seed(seed);
            probe.reload();
            // Steps over the draws the tested code makes before the career draw. If that code
            // gains or loses a draw, the caller's `earlier` must change with it.
            for (int i = 0; i < earlier; ++i)
                probe.randInt();
            if ((150.0 * probe.rand() < 2.0) == career)
                return seed;
        }
    }
    static void seed(uint32_t value)
    {
        g_Random.seed(value);
        g_Random.reload();
    }

    // Declared first, hence destroyed last: the destructor body and the other members can still
    // rely on the world.
    FixtureWorld world;
    rkv_test::WorldDateHook hook;
    CSim sim;
    GameSettings settings;
    CTeam* club = nullptr;
    CTeam* other = nullptr;
    CTeam* farm = nullptr;
    DATABASE* m_db = nullptr;

private:
    // Members are built before the constructor body runs, so the scoped folders are in place when
    // open() creates the game folders.
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    SaveSlotIndex m_index;
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
};

// Places the veteran everywhere the game could refer to him, mostly beside a teammate who must
// stay, so that clearing a whole list would fail as surely as forgetting one. After the one call
// under test, each place is checked, and the histories are read again from a saved game.
TEST_F(RetirementWorldTest, AVeteranTheComputerWouldSendDownRetiresAndIsArchivedOnThirtiethJune)
{
    CPlayer* veteran = club->rosterForwards.first();
    CPlayer* teammate = club->rosterForwards.at(1);
    const int32_t oldId = veteran->id;
    const int retiredBefore = g_RetiredPlayerList.size();
    veteran->birthDate = QDate(1985, 3, 1);  // 36
    veteran->Ambition = 20;                  // with 900 top-level games he always retires
    veteran->Position = POSITION_CENTRE;
    veteran->GrowthRates[2] = 0.05;  // his development's state, which the archive lets go
    // His career: a first season that never counts, three with the club (no number, then 17, then 9) and one
    // with the other club; 82 games a season put the club's bars at 902 games and 984 and 1230 points.
    addLine(veteran, 2009, club, 20, 5, 0);
    // Seasons 2010 to 2012 give 910 games and 1500 goals for the club, just past the bar of 902
    // games and well past 1230 points. The next line does the same for the other club with 950 and
    // 1300.
    addLine(veteran, 2010, club, 310, 500, 0);
    addLine(veteran, 2011, club, 300, 500, 17);
    addLine(veteran, 2012, club, 300, 500, 9);
    addLine(veteran, 2013, other, 950, 1300, 44);
    CPlayer* wearer17 = club->rosterForwards.at(2);
    // An active player in the number about to be retired, to show that he has to give it up.
    wearer17->JerseyNumber = 17;

    // Contracts: the current one carries its cap charge past a retirement, a signed extension, an open offer.
    veteran->AddContract();
    // This reference is used only until the next AddContract, since appending may move the
    // elements. The three contracts are checked later by index 0, 1 and 2, so the order in which
    // they are added matters.
    Contract& current = veteran->Contracts.last();
    current.TeamId = club->id;
    current.Status = CONTRACT_STATUS_CURRENT;
    for (int slot = 0; slot < 3; ++slot)
        current.SetSalary(slot, 0, 2000000);
    current.FixedCapHit = kCapHit;
    current.RetirementCapCharge = true;
    veteran->AddContract();
    veteran->Contracts.last().TeamId = club->id;
    veteran->Contracts.last().Status = CONTRACT_STATUS_NEXT;
    veteran->AddContract();
    veteran->Contracts.last().TeamId = other->id;
    veteran->Contracts.last().Status = CONTRACT_STATUS_OFFER;
    veteran->Contracts.last().SetSalary(0, 0, kOffer);
    // Set by hand to match the one open offer, so withdrawing it must bring the sum to exactly 0.
    other->offeredMoneySum = kOffer;
    // A copy by value, which keeps the old figures when the club's own list changes.
    const QVector<int32_t> capBefore = club->capPenalties;
    veteran->AddTransaction(TRANSACTION_SIGNING, oldId, -1, club->id, QString(), -1);

    // Every place that could still pick him.
    veteran->SetLeagueRightsTeam(world.league->m_iId, club->id);
    club->captain = oldId;
    club->firstAlternateCaptain = teammate->id;
    club->SetLineSlot(TeamLineSet::Forwards, oldId, 0);
    club->SetLineSlot(TeamLineSet::Forwards, teammate->id, 1);
    club->expiringContracts = {teammate->id, oldId};
    club->storedPlayerList1 = {veteran};
    other->storedPlayerList4 = {veteran, teammate};
    world.league->m_lTradingBlock = {teammate, veteran};
    // Two proposed offers, of which only the first names the veteran. He stands among the
    // partner's rights, not among the players, so the search has to cover that list too.
    auto* withHim = new TradeOffer;
    withHim->status = TRADE_STATUS_PROPOSED;
    withHim->partnerRights = {oldId};
    auto* without = new TradeOffer;
    without->status = TRADE_STATUS_PROPOSED;
    without->proposerPlayers = {teammate->id};
    g_TradeOfferList << withHim << without;
    auto* draft = new Draft;
    draft->m_lPool = {teammate, veteran};
    g_DraftList << draft;
    other->draftList = {veteran};
    auto* scout = new CPersonal;
    // The id is the index the scout will have in the list, so it must be taken before he is
    // appended.
    scout->id = g_PersonalList.size();
    scout->job = JOB_SCOUT;
    scout->scoutCandidates = {teammate->id, oldId, wearer17->id};
    // Points at the third candidate. Once the veteran at index 1 is removed, that candidate stands
    // at index 1, and the position must drop from 2 to 1 to stay with him.
    scout->scoutingPosition = 2;
    scout->scoutedPlayers = {oldId};
    scout->CreateShortlist(QStringLiteral("Targets"));
    scout->AddToShortlist(0, veteran);
    g_PersonalList << scout;
    auto* allStars = new CTeam;
    allStars->id = 0;
    allStars->nationalRoster = {veteran};
    g_AllStarTeamList << allStars;

    // The histories that name him.
    auto* trade = new TradeHistoryEntry;
    trade->id = 0;
    trade->teamA = other->id;
    trade->teamB = club->id;
    // He went to team B and the teammate to team A. Only his id may move to the retired list of
    // the same side; the teammate's stays where it is.
    trade->playersToB = {oldId};
    trade->playersToA = {teammate->id};
    g_TradeHistoryList << trade;
    auto* mvp = new Award;
    mvp->m_nType = AWARDS_TYPE_MVP;
    mvp->AddWinner(2012, oldId);
    mvp->AddNominee(2012, teammate->id);
    auto* manager = new Award;
    manager->m_nType = AWARDS_TYPE_BEST_GM;
    // The same number as in the MVP award, but here it does not stand for a player. A replacement
    // that went by the number alone would wrongly rewrite this row.
    manager->AddWinner(2012, oldId);
    // These two are appended last, in this order; after the reload the MVP award is found again as
    // the last but one.
    world.league->m_lAwards << mvp << manager;

    // The retirement decision draws once, then the archive's staff draw.
    seed(seedForStaffCareer(false, 1));
    int32_t over = 1000000;
    const int staffBefore = g_PersonalList.size();
    ASSERT_TRUE(club->KiRemoveForCapRoom(veteran, over));

    // Retired and archived at once.
    EXPECT_TRUE(veteran->retired);
    EXPECT_EQ(veteran->RetirementDate, QDate(2021, 6, 30));
    // The list has to have grown by one before it is read at newId. The size before the retirement
    // is the index of the appended entry, and that index becomes his new id.
    ASSERT_EQ(g_RetiredPlayerList.size(), retiredBefore + 1);
    const int32_t newId = retiredBefore;
    EXPECT_EQ(g_RetiredPlayerList.at(newId), veteran);
    EXPECT_EQ(veteran->id, newId);
    EXPECT_TRUE(veteran->InRetiredList);
    EXPECT_EQ(veteran->teamId, -1);
    EXPECT_EQ(veteran->FranchiseId, -1);
    for (double rate : veteran->GrowthRates)
        EXPECT_EQ(rate, 0.0);  // he develops no more
    // Players are found by their index in g_PlayerList, so his place is not closed up: a free
    // placeholder with the old id takes it and the ids of the others stay valid.
    const CPlayer* placeholder = g_PlayerList.at(oldId);
    EXPECT_NE(placeholder, veteran);
    EXPECT_TRUE(placeholder->IsSlotFree());
    EXPECT_EQ(placeholder->id, oldId);
    EXPECT_EQ(g_PersonalList.size(), staffBefore);

    // Off every roster, line, list, offer, pool and block; the teammates stay.
    for (const QList<CPlayer*>* list : {&club->rosterForwards, &club->franchiseRoster, &club->storedPlayerList1,
                                        &other->storedPlayerList4, &world.league->m_lTradingBlock, &draft->m_lPool,
                                        &other->draftList, &allStars->nationalRoster})
        EXPECT_FALSE(list->contains(veteran));
    EXPECT_TRUE(club->rosterForwards.contains(teammate));
    EXPECT_EQ(world.league->m_lTradingBlock, QList<CPlayer*>{teammate});
    EXPECT_EQ(draft->m_lPool, QList<CPlayer*>{teammate});
    EXPECT_EQ(other->storedPlayerList4, QList<CPlayer*>{teammate});
    EXPECT_EQ(club->captain, -1);
    EXPECT_EQ(club->firstAlternateCaptain, teammate->id);
    // A line slot is emptied with -1 and the others do not move up, so the teammate remains in
    // slot 1. The expiring contracts below are a plain list and do close up.
    EXPECT_EQ(club->GetForwardSlot(0), -1);
    EXPECT_EQ(club->GetForwardSlot(1), teammate->id);
    EXPECT_EQ(club->expiringContracts, QList<int32_t>{teammate->id});
    EXPECT_EQ(withHim->status, TRADE_STATUS_CLOSED);
    EXPECT_EQ(without->status, TRADE_STATUS_PROPOSED);
    EXPECT_EQ(scout->scoutCandidates, (QList<int32_t>{teammate->id, wearer17->id}));
    EXPECT_EQ(scout->scoutingPosition, 1);
    EXPECT_TRUE(scout->scoutedPlayers.isEmpty());
    EXPECT_FALSE(scout->IsOnShortlist(veteran, -1));
    EXPECT_TRUE(veteran->LeagueRights.isEmpty());
    EXPECT_TRUE(veteran->ScoutReports.isEmpty());

    // Contracts end, the offer is withdrawn with its money back, and three seasons of cap charge are booked.
    EXPECT_EQ(veteran->Contracts.at(0).Status, CONTRACT_STATUS_ENDED);
    EXPECT_EQ(veteran->Contracts.at(1).Status, CONTRACT_STATUS_ENDED);
    EXPECT_EQ(veteran->Contracts.at(2).Status, CONTRACT_STATUS_WITHDRAWN);
    EXPECT_EQ(other->offeredMoneySum, 0);
    // Each of the first three seasons rises by 1,500,000 over its earlier figure, and later
    // seasons must not change. Comparing with the copy allows for penalties already booked.
    for (int season = 0; season < capBefore.size(); ++season)
        EXPECT_EQ(club->capPenalties.at(season), capBefore.at(season) + (season < 3 ? kCapHit : 0))
            << "season " << season;

    // Histories: the trade, his transactions and the award rows name his retired id; the general manager's
    // award is left alone. On 30 June the archive records the retirement, not Retire itself.
    EXPECT_TRUE(trade->playersToB.isEmpty());
    EXPECT_EQ(trade->retiredToB, QList<int32_t>{newId});
    EXPECT_EQ(trade->playersToA, QList<int32_t>{teammate->id});
    EXPECT_EQ(veteran->Transactions.first().PersonId, newId);
    int retirements = 0;
    for (const PlayerTransaction& t : qAsConst(veteran->Transactions)) {
        EXPECT_NE(t.Kind, TRANSACTION_RETIREMENT);
        if (t.Kind == TRANSACTION_RETIREMENT_ARCHIVED) {
            ++retirements;
            EXPECT_EQ(t.PersonId, newId);
            // He has no club any more, so the transaction must carry the club he retired from, not
            // his present teamId of -1.
            EXPECT_EQ(t.ToTeamId, club->id);
        }
    }
    EXPECT_EQ(retirements, 1);
    // In an award row, field 2 holds the person's id and field 3 is 1 when that id belongs to the
    // retired list. Both must change together, or the id would be looked up among the active
    // players.
    EXPECT_EQ(mvp->GetWinnerValue(0, 2), newId);
    EXPECT_EQ(mvp->GetWinnerValue(0, 3), 1);
    EXPECT_EQ(mvp->GetNomineeValue(0, 2), teammate->id);
    EXPECT_EQ(manager->GetWinnerValue(0, 2), oldId);
    EXPECT_EQ(manager->GetWinnerValue(0, 3), 0);

    // Each club he wore a number for was asked once, with the first number he wore there.
    ASSERT_EQ(club->retiredNumbers.size(), 1);
    // 17 and not 9: the 2010 season without a number is passed over and 2011 is the first with
    // one.
    EXPECT_EQ(club->retiredNumbers.first().number, 17);
    EXPECT_EQ(club->retiredNumbers.first().Person(), veteran);
    EXPECT_NE(wearer17->JerseyNumber, 17);
    ASSERT_EQ(other->retiredNumbers.size(), 1);
    EXPECT_EQ(other->retiredNumbers.first().number, 44);
    EXPECT_TRUE(farm->retiredNumbers.isEmpty());

    // Copied now, because the objects behind these pointers do not survive the reload.
    const QString name = veteran->GetFullName();
    const int32_t teammateId = teammate->id;
    saveCloseAndLoad();

    CPlayer* loaded = CPlayer::getRetired(newId);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetFullName(), name);
    EXPECT_TRUE(CPlayer::get(oldId)->IsSlotFree());
    ASSERT_EQ(g_TradeHistoryList.size(), 1);
    EXPECT_EQ(g_TradeHistoryList.first()->retiredToB, QList<int32_t>{newId});
    EXPECT_EQ(g_TradeHistoryList.first()->playersToA, QList<int32_t>{teammateId});
    EXPECT_EQ(loaded->Transactions.first().PersonId, newId);
    const Award* loadedMvp = g_LeagueList.first()->m_lAwards.at(g_LeagueList.first()->m_lAwards.size() - 2);
    EXPECT_EQ(loadedMvp->GetWinnerValue(0, 2), newId);
    EXPECT_EQ(loadedMvp->GetWinnerValue(0, 3), 1);
    ASSERT_EQ(g_TeamList.first()->retiredNumbers.size(), 1);
    // The retired number must lead to the newly loaded object, which shows that its reference to
    // the retired list came through the file.
    EXPECT_EQ(g_TeamList.first()->retiredNumbers.first().Person(), loaded);
}

// The ratings of the staff member made from the player, from consecutive draws in the order of the table.
struct ExpectedStaff
{
    // In the order the ratings are drawn. The last two are the scouting ratings, which the test
    // checks apart because the job can raise them.
    uint16_t values[14];
};

// Works out the ratings from 18 consecutive draws beginning at u[k], so u needs at least k + 18
// entries. With Leadership 14, level 1 and draws of 0.5, the first value is 14 + 25 = 39 and the
// second 4 + 5 * 2 = 14.
ExpectedStaff staffFromDraws(const CPlayer& player, double level, const std::vector<double>& u, size_t k)
{
    const auto rating = [&player](int position) { return double(player.GetPositionRating(uint16_t(position), 0)); };
    const double f = std::max({rating(POSITION_LEFT_WING), rating(POSITION_CENTRE), rating(POSITION_RIGHT_WING)});
    const double d = std::max(rating(POSITION_LEFT_DEFENCE), rating(POSITION_RIGHT_DEFENCE));
    const auto t = [](double x) { return uint16_t(std::trunc(x)); };
    ExpectedStaff e{};
    e.values[0] = t(player.Leadership + 50.0 * level * u[k]);
    e.values[1] = t(4.0 + 5.0 * (u[k + 1] + u[k + 2] + u[k + 3] + u[k + 4]));
    e.values[2] = t(1.0 + 15.0 * u[k + 5]);
    // Leadership is an integer, so the division drops the remainder: 14 / 3 + 1 gives 5, and the
    // draw adds less than 10.
    e.values[3] = std::min<uint16_t>(20, t(player.Leadership / 3 + 1 + 10.0 * u[k + 6]));
    e.values[4] = t(2.0 + 5.0 * u[k + 7] + 5.0 * u[k + 8]);
    e.values[5] = std::min<uint16_t>(20, t(11.0 + 0.5 * f * u[k + 9]));
    // Truncated first, then capped: the cap takes hold once half the best forward rating times the
    // draw reaches 10.
    e.values[6] = std::min<uint16_t>(20, t(11.0 + 0.5 * d * u[k + 10]));
    e.values[7] = t(6.0 + 0.5 * rating(POSITION_GOALIE) * u[k + 11]);
    e.values[8] = t(1.0 + 15.0 * u[k + 12]);
    // The potential is rounded before the draw multiplies it. 900 / 160 is 5.625 and counts as 6,
    // so the result lies from 6 to 11; for the defensive 500 the factor is 3.
    e.values[9] = t(6.0 + std::round(player.OffensivePotential / 160.0) * u[k + 13]);
    e.values[10] = t(6.0 + std::round(player.DefensivePotential / 160.0) * u[k + 14]);
    e.values[11] = t(1.0 + 15.0 * u[k + 15]);
    e.values[12] = t(1.0 + 15.0 * level * u[k + 16]);
    e.values[13] = t(1.0 + 15.0 * level * u[k + 17]);
    return e;
}

TEST_F(RetirementWorldTest, ARetiringPlayerOfTwentyTwoOrMoreMayBecomeAScoutOrAssistantCoach)
{
    struct Case
    {
        const char* name;
        int age;
        bool career;
    };
    // Both cases run in one world and in this order: the second expects the counter still at 1
    // from the first, and nobody added.
    const Case cases[] = {
        {"22 with the staff draw", 22, true},
        {"21 never, whatever the draw", 21, false},
    };
    // No earlier draw to skip: the test calls Retire() itself, so the career draw is the first
    // one.
    const uint32_t careerSeed = seedForStaffCareer(true, 0);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CPlayer* player = world.addFictionalPlayer(club, 0, POSITION_CENTRE, 6, 30);
        player->birthDate = QDate(2021 - k.age, 1, 1);
        player->Leadership = 14;
        player->OffensivePotential = 900;
        player->DefensivePotential = 500;
        player->Ability = 9.0;
        player->ScoutingError = 0;
        addLine(player, 2019, club, 40, 10, 0);
        addLine(player, 2020, club, 40, 10, 0);
        const int32_t oldId = player->id;
        const int staffBefore = g_PersonalList.size();
        const int notableBefore = messagesOfCategory(59);
        const int staffNewsBefore = messagesOfCategory(320);
        // Seeded after the player is made and the counts are taken, so that nothing in the setup
        // uses up the career draw.
        seed(careerSeed);
        std::vector<double> u;
        {
            // Reads ahead on a copy, which leaves g_Random at the start for Retire().
            RandomGenerator copy = g_Random;
            for (int i = 0; i < 4000; ++i)
                u.push_back(copy.rand());
        }

        player->Retire();

        ASSERT_TRUE(player->InRetiredList);
        EXPECT_EQ(g_PlayerList.at(oldId)->IsSlotFree(), true);
        if (!k.career) {
            EXPECT_EQ(g_PersonalList.size(), staffBefore);
            EXPECT_EQ(StaffFromRetiredPlayers, 1);  // from the first case
            EXPECT_EQ(messagesOfCategory(59), notableBefore + 1);
            EXPECT_EQ(messagesOfCategory(320), staffNewsBefore);
            continue;
        }
        ASSERT_EQ(g_PersonalList.size(), staffBefore + 1);
        EXPECT_EQ(StaffFromRetiredPlayers, 1);
        const CPersonal* staff = g_PersonalList.last();
        EXPECT_EQ(staff->id, staffBefore);
        // Retire() has already given the player his new id, so the staff member refers to the
        // retired list and not to the old slot.
        EXPECT_EQ(staff->formerPlayerId, player->id);
        EXPECT_EQ(staff->GetFullName(), player->GetFullName());
        EXPECT_EQ(staff->birthDate, player->birthDate);
        EXPECT_EQ(staff->nation, player->nation);
        EXPECT_EQ(staff->teamId, -1);
        // The staff news replaces the notable-retirement news.
        EXPECT_EQ(messagesOfCategory(320), staffNewsBefore + 1);
        EXPECT_EQ(messagesOfCategory(59), notableBefore);

        // The ratings follow the table from consecutive draws after the staff member was generated.
        bool found = false;
        // How many draws the making of the staff member takes is not fixed here, so each starting
        // point is tried until the ratings match. Index 0 was the career draw, and the margin of
        // 20 keeps the 18 draws within the vector.
        for (size_t offset = 1; offset + 20 < u.size() && !found; ++offset) {
            const ExpectedStaff e = staffFromDraws(*player, 1.0, u, offset);
            // Must follow the order of ExpectedStaff. The two zeros only fill the places of the
            // scouting ratings, and the comparison below stops after 12 values.
            const uint16_t got[14] = {staff->reputation,       staff->patience,        staff->negotiating,
                                      staff->playerManagement, staff->financialPatience, staff->coachingForwards,
                                      staff->coachingDefense,  staff->coachingGoalies, staff->coachingProspects,
                                      staff->offensiveSkills,  staff->defensiveSkills, staff->physicalTraining,
                                      uint16_t(0),             uint16_t(0)};
            found = std::equal(e.values, e.values + 12, got);
            if (!found)
                continue;
            // The job follows from scouting against the two best coaching ratings; a scout sees at least 10.
            uint16_t coaching[4] = {e.values[6], e.values[5], e.values[7], e.values[8]};
            std::sort(coaching, coaching + 4);
            // After the ascending sort the two best coaching ratings are at 3 and 2. Scouting
            // ratings of 9 and 8 against coaching of 15 and 14 give 17 < 29, an assistant coach
            // who keeps 9 and 8. A tie makes a scout, whose 9 would become 10.
            if (e.values[12] + e.values[13] < coaching[3] + coaching[2]) {
                EXPECT_EQ(staff->job, JOB_ASSISTANT_COACH);
                EXPECT_EQ(staff->evaluateAbilities, e.values[12]);
                EXPECT_EQ(staff->evaluatePotential, e.values[13]);
            } else {
                EXPECT_EQ(staff->job, JOB_SCOUT);
                EXPECT_EQ(staff->evaluateAbilities, std::max<uint16_t>(10, e.values[12]));
                EXPECT_EQ(staff->evaluatePotential, std::max<uint16_t>(10, e.values[13]));
            }
        }
        // Without a match the job checks in the loop never ran, so this line keeps the test from
        // passing without them.
        EXPECT_TRUE(found) << "no run of draws gives these ratings";
        EXPECT_LE(staff->coachingForwards, 20);
        EXPECT_LE(staff->coachingDefense, 20);
    }
}

}  // namespace
