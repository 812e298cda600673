// A small world played on day by day through three changes of season: it keeps its players (a yearly class of new
// prospects comes in where no junior club takes generated youngsters, in the places the retired left), its
// players' mean ability, up or down, its clubs' full rosters and its national team's pool of unattached players.
#include "ai/trade_history.h"
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "world/game_settings.h"
#include "world/players/contract.h"
#include "world/club_members.h"
#include "sim/signing_queue.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace {


using rkv_test::FixtureWorld;

// What the world holds at a moment.
struct WorldCount {
    int active = 0;           // players neither removed nor retired
    int emptyPlaces = 0;      // removed players' places in the list
    int places = 0;           // the list's length
    int shortClubs = 0;       // clubs with fewer players than a full lineup (18 skaters and 2 goalies)
};

// The mean ability of the skaters who play for the given clubs.
double meanSkaterAbility(const QList<CTeam*>& clubs)
{
    double sum = 0.0;
    int count = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree() && !player->retired && player->IsSkater() &&
            std::any_of(clubs.cbegin(), clubs.cend(), [&](const CTeam* club) { return club->id == player->teamId; })) {
            sum += player->Ability;
            ++count;
        }
    return count ? sum / count : 0.0;
}

WorldCount countWorld(const QList<CTeam*>& clubs)
{
    WorldCount count;
    count.places = g_PlayerList.size();
    QHash<int32_t, int> roster;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree()) {
            ++count.emptyPlaces;
            continue;
        }
        if (player->retired)
            continue;
        ++count.active;
        if (player->teamId >= 0)
            ++roster[player->teamId];
    }
    for (const CTeam* club : clubs)
        count.shortClubs += roster.value(club->id) < 20;
    return count;
}

class WorldSeasonsTest : public ::testing::Test
{
protected:
    WorldSeasonsTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousCalendar(leagueEventCalendar()),
          m_previousDatabase(g_DATABASE)
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_DATABASE = &db;
        settings.autosave_frequency = 4;
        settings.player_peak_age = 24;
        settings.physical_peak_age = 23;
        setLeagueEventCalendar(&db.m_lLeagueEvents);
        g_WorldState->game_mode = 0;
        world.league->m_bPlayable = true;
        world.league->m_dLevel = 1.0;
        world.rules->RegSeasonGames = 0;  // no schedule: the world's days go on without games
        // The league's entry draft: the yearly class of new players comes in through it.
        draft = new Draft;
        draft->m_iId = 0;
        draft->m_sName = QStringLiteral("Fixture Entry Draft");
        draft->m_nRounds = 2;
        draft->m_Date = QDate(2021, 6, 25);
        g_DraftList << draft;
        world.league->m_iDraftIndex = 0;
    }
    ~WorldSeasonsTest() override
    {
        g_NationalTeamList.removeAll(&national);
        g_DraftList.removeAll(draft);
        delete draft;
        // The trades the computer made and the players who retired into the archive on the way.
        qDeleteAll(g_TradeHistoryList);
        g_TradeHistoryList.clear();
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
        for (CLeague* league : g_LeagueList) {
            qDeleteAll(league->m_lGames);
            league->m_lGames.clear();
        }
        for (CTournament* tournament : g_TournamentList)
            qDeleteAll(tournament->m_lGames);
        qDeleteAll(g_TournamentList);
        g_TournamentList.clear();
        db.ClearMessages();
        qDeleteAll(db.m_lLeagueEvents);
        db.m_lLeagueEvents.clear();
        qDeleteAll(g_PersonalList);
        g_PersonalList.clear();
        setLeagueEventCalendar(m_previousCalendar);
        g_DATABASE = m_previousDatabase;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    // The day advance on the days that age, develop, retire and renew the players, up to the morning of `until`:
    // every month's last day (the development days; the last of August is the pre-season's eve), 1 January and
    // 30 June (the retirement draws) and 1 July, the change of season on the league's free-agency date.
    void advanceUntil(const QDate& until)
    {
        QDate day = g_WorldState->current_date;
        while (day < until) {
            const bool monthEnd = day.day() == day.daysInMonth();
            const bool newYear = day.month() == 1 && day.day() == 1;
            const bool change = day.month() == 7 && day.day() == 1;
            if (monthEnd || newYear || change) {
                world.league->m_FreeAgencyDate = QDate(day.year(), 7, 1);
                g_WorldState->current_date = day;
                AdvanceWorldDate();
                ASSERT_EQ(g_WorldState->current_date, day.addDays(1)) << "the day advance moves the date on";
            }
            day = day.addDays(1);
        }
        g_WorldState->current_date = until;
    }

    FixtureWorld world{4};
    CSim sim;
    GameSettings settings;
    DATABASE db{QString()};
    Draft* draft = nullptr;
    CTeam national;  // a senior national team whose pool nobody of the clubs fills

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    QList<LeagueEvent*>* m_previousCalendar;
    DATABASE* m_previousDatabase;
};

TEST_F(WorldSeasonsTest, ThreeChangesOfSeasonKeepThePlayersTheirAbilityAndFullRosters)
{
    // A played junior league of two clubs (ages 16 to 19, rosters of 24) beside the senior one: its players leave
    // it when they outgrow it, and no generic junior club takes a generated intake.
    CLeague* junior = world.addLeague(2);
    junior->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
    LeagueRules* juniorRules = g_RulesList.at(junior->m_nRulesIndex);
    juniorRules->MinimumAge = 16;
    juniorRules->MaximumAge = 19;
    juniorRules->ActiveRoster = 24;
    juniorRules->RegSeasonGames = 0;
    // The free staff pool the change of season keeps full, full already.
    for (const auto& [job, count] : {std::pair<int32_t, int>{JOB_GENERAL_MANAGER, 50}, {JOB_HEAD_COACH, 50},
                                     {JOB_ASSISTANT_COACH, 75}, {JOB_SCOUT, 75}})
        for (int n = 0; n < count; ++n) {
            auto* person = new CPersonal;
            person->id = g_PersonalList.size();
            g_PersonalList.append(person);
            person->CreateFictionalStaff(job, -1, nullptr);
        }
    world.generateRosters(5);
    // Japan's senior national team: no club player is Japanese, so its whole pool is the unattached players the
    // new game made for it, and the 1 January draw retires them year after year.
    national.id = g_NationalTeamList.size();
    national.teamType = TEAM_TYPE_NATIONAL;
    national.nationId = uint16_t(FixtureWorld::nationIndex(world.japan));
    national.ageLimit = 99;
    g_NationalTeamList << &national;
    const auto poolOf = [&] {
        int pool = 0;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            pool += player && !player->IsSlotFree() && !player->retired && player->NationalTeamIndex == national.id;
        return pool;
    };
    for (CTeam* club : world.teams.mid(4)) {
        for (CPlayer* player : world.rosterOf(club)) {
            // A junior contract to the season he outgrows the league.
            const int age = g_WorldState->current_year - player->birthDate.year();
            player->AddContract();
            player->Contracts.last().SetupJuniorContract(club->id, std::max(1, 20 - age));
        }
    }
    const WorldCount start = countWorld(world.teams);
    // The senior clubs' skaters' mean ability, which neither runs up nor falls faster than ageing takes it.
    const QList<CTeam*> seniorClubs = world.teams.mid(0, 4);
    const double startAbility = meanSkaterAbility(seniorClubs);
    // The young skaters (23 or younger) as they stand: their skills' decline has not begun by 26, so they keep
    // their ability (the fixture plays no games, so nobody grows by ice time either).
    QHash<const CPlayer*, std::pair<QDate, double>> young;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree() && !player->retired && player->IsSkater() && player->GetAge() <= 23)
            young.insert(player, {player->birthDate, player->Ability});
    ASSERT_GT(young.size(), 10);
    ASSERT_EQ(start.shortClubs, 0);
    ASSERT_GT(start.active, 80);
    ASSERT_EQ(poolOf(), 0) << "the national team's pool starts empty";

    for (int change = 0; change < 3; ++change) {
        SCOPED_TRACE(change);
        const QDate changeDay(2021 + change, 7, 1);
        advanceUntil(changeDay);
        const WorldCount before = countWorld(world.teams);
        QHash<const CPlayer*, QDate> there;  // a place reused for a new player is told apart by the birth date
        for (const CPlayer* player : qAsConst(g_PlayerList))
            if (player && !player->IsSlotFree() && !player->retired)
                there.insert(player, player->birthDate);
        advanceUntil(changeDay.addDays(1));
        const WorldCount after = countWorld(world.teams);
        int newcomers = 0;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            if (player && !player->IsSlotFree() && !player->retired &&
                (!there.contains(player) || there.value(player) != player->birthDate))
                ++newcomers;
        std::printf("change %d: %d active, %d new, %d places (%d empty), %d short clubs, senior skaters' ability "
                    "%.2f (%.2f at the start)\n",
                    change, after.active, newcomers, after.places, after.emptyPlaces, after.shortClubs,
                    meanSkaterAbility(seniorClubs), startAbility);
        EXPECT_GT(newcomers, 0) << "a class of new prospects comes in at the change of season";
        EXPECT_TRUE(after.places == before.places || after.emptyPlaces == 0)
            << "new players take the places the retired left before the list grows: " << before.places << " -> "
            << after.places << " places, " << after.emptyPlaces << " empty";
        EXPECT_GE(after.active, 0.9 * start.active) << "players leave the world no faster than they come";
        double moved = 0.0;
        int stayed = 0;
        for (auto it = young.cbegin(); it != young.cend(); ++it)
            if (!it.key()->IsSlotFree() && !it.key()->retired && it.key()->birthDate == it.value().first) {
                moved += it.key()->Ability - it.value().second;
                ++stayed;
            }
        ASSERT_GT(stayed, 0);
        EXPECT_GE(moved / stayed, -0.1) << "the young skaters keep their ability: their decline has not begun";
        EXPECT_LE(moved / stayed, 0.4 * (change + 1))
            << "the young skaters grow no faster than development carries them: at most 0.4 a season on the mean";
        EXPECT_EQ(after.shortClubs, 0) << "every club keeps a full lineup";
        // The fixture plays no games and its days are only the ageing and season days, so the senior clubs keep
        // their skaters, who age: the mean may fall as the ageing decline takes it (about a quarter a season at
        // their level), not faster, and never rise.
        const double seniorAbility = meanSkaterAbility(seniorClubs);
        EXPECT_LE(seniorAbility, startAbility + 0.1) << "the senior clubs' skaters' ability does not run up";
        EXPECT_GE(seniorAbility, startAbility - 0.3 * (change + 1))
            << "the senior clubs' skaters' ability falls no faster than their ageing takes it";
        EXPECT_GE(poolOf(), 60) << "the national team's pool is full again for the new season";
    }
}

// The players with an open offer from the club, or whose rights the team holds, among the places given.
std::vector<int32_t> offeredAmong(const std::vector<int32_t>& places, int32_t club)
{
    std::vector<int32_t> offered;
    for (const int32_t place : places) {
        const CPlayer* player = g_PlayerList.at(place);
        if (!player || player->IsSlotFree())
            continue;
        for (const Contract& contract : player->LiveContracts())
            if (contract.TeamId == club && contract.Status == CONTRACT_STATUS_OFFER) {
                offered.push_back(place);
                break;
            }
    }
    return offered;
}

std::vector<int32_t> rightsInLeagueAmong(const std::vector<int32_t>& places, int32_t team, int32_t leagueId)
{
    std::vector<int32_t> held;
    for (const int32_t place : places) {
        const CPlayer* player = g_PlayerList.at(place);
        if (player && !player->IsSlotFree() && player->GetLeagueRightsTeam(leagueId) == team)
            held.push_back(place);
    }
    return held;
}

std::vector<int32_t> rightsAmong(const std::vector<int32_t>& places, int32_t team)
{
    std::vector<int32_t> held;
    for (const int32_t place : places) {
        const CPlayer* player = g_PlayerList.at(place);
        if (player && !player->IsSlotFree())
            for (const LeagueRightsEntry& entry : player->LeagueRights)
                if (entry.TeamId == team) {
                    held.push_back(place);
                    break;
                }
    }
    return held;
}

std::vector<int32_t> everyPlace()
{
    std::vector<int32_t> places;
    for (int i = 0; i < g_PlayerList.size(); ++i)
        places.push_back(i);
    return places;
}

// Day by day over two changes of season and the free agency after them, the clubs' offers come and go; after every
// day each club's open offers and the players whose rights it holds, read through the lists by contract and by
// rights, are those a walk over every player finds, and so is whether the club has an offer out; and the players a
// club's signing turn reads are all in the lists it reads them from.
TEST_F(WorldSeasonsTest, TheListsByContractAndByRightsFindWhatAWalkOverEveryPlayerFindsDayByDay)
{
    world.generateRosters(5);
    for (CTeam* club : qAsConst(world.teams))
        for (CPlayer* player : world.rosterOf(club))
            player->GenerateFictionalContract(club);
    // Some players whose rights another club holds.
    for (int i = 0; i < 4; ++i)
        world.rosterOf(world.teams.at(i)).first()->SetLeagueRightsTeam(world.league->m_iId,
                                                                      world.teams.at((i + 1) % 4)->id);
    int checksWithOffers = 0;
    long releasedSeen = 0;  // players released in the league, counted at every check
    long turnReleasedSeen = 0;  // of them those a signing turn may take up, counted at every check
    long withoutOrganisationSeen = 0;  // players of no organisation, counted at every check
    const auto checkLists = [&] {
        bool anyOffer = false;
        // The list of players of no organisation is the one a walk finds.
        std::vector<int32_t> withoutOrganisation;
        for (const int32_t place : everyPlace())
            if (const CPlayer* player = g_PlayerList.at(place); player && player->FranchiseId < 0)
                withoutOrganisation.push_back(place);
        const ClubPlaces unattached = playerPlacesWithoutOrganisation();
        EXPECT_EQ(std::vector<int32_t>(unattached.begin(), unattached.end()), withoutOrganisation);
        withoutOrganisationSeen += long(withoutOrganisation.size());
        for (const CTeam* club : qAsConst(world.teams)) {
            const ClubPlaces byContract = playerPlacesWithContractOf(club->id);
            const ClubPlaces byRights = playerPlacesWithRightsOf(club->id);
            const std::vector<int32_t> offered = offeredAmong(everyPlace(), club->id);
            EXPECT_EQ(offeredAmong(std::vector<int32_t>(byContract.begin(), byContract.end()), club->id), offered)
                << club->id;
            EXPECT_EQ(club->HasOpenContractOffer(), !offered.empty()) << club->id;
            EXPECT_EQ(rightsAmong(std::vector<int32_t>(byRights.begin(), byRights.end()), club->id),
                      rightsAmong(everyPlace(), club->id))
                << club->id;
            // The list by rights in the club's league finds every player whose rights there it holds.
            const int32_t leagueId = world.league->m_iId;
            const ClubPlaces inLeague = playerPlacesWithRightsOf(club->id, leagueId);
            EXPECT_EQ(rightsInLeagueAmong(std::vector<int32_t>(inLeague.begin(), inLeague.end()), club->id, leagueId),
                      rightsInLeagueAmong(everyPlace(), club->id, leagueId))
                << club->id;
            // A club's signing turn reads its own players and those whose rights in its league it holds or that
            // are released there: its organisation, its rights in the league and the league's released rights
            // hold every one of them.
            const ClubPlaces own = playerPlacesOfOrganisation(club->id);
            const QVector<int32_t> ownOrHeld = unitedPlaces(own, inLeague);
            const QVector<int32_t> read =
                unitedPlaces(ClubPlaces(ownOrHeld, 0, ownOrHeld.size()), playerPlacesReleasedIn(leagueId));
            std::vector<int32_t> walked;
            for (const int32_t place : everyPlace()) {
                const CPlayer* player = g_PlayerList.at(place);
                if (!player || player->IsSlotFree() || player->retired)
                    continue;
                const int32_t holder = player->GetLeagueRightsTeam(leagueId);
                if (player->FranchiseId == club->id || holder == club->id || holder == RIGHTS_RELEASED)
                    walked.push_back(place);
            }
            EXPECT_TRUE(std::includes(read.cbegin(), read.cend(), walked.cbegin(), walked.cend())) << club->id;
            // The turn passes a player it finds only among those released in the league as one who can only be
            // open to the club: every player of its organisation or whose rights in the league it holds is in its
            // own lists.
            std::vector<int32_t> ownOrHolder;
            for (const int32_t place : walked) {
                const CPlayer* player = g_PlayerList.at(place);
                if (player->FranchiseId == club->id || player->GetLeagueRightsTeam(leagueId) == club->id)
                    ownOrHolder.push_back(place);
            }
            EXPECT_TRUE(std::includes(ownOrHeld.cbegin(), ownOrHeld.cend(), ownOrHolder.cbegin(), ownOrHolder.cend()))
                << club->id;
            // Of the players released in the league the turn reads only those it may take up without holding them:
            // every one of no organisation, and where the league signs freely from a club's league every one of
            // that club, with and without such a league; the rest it passed over unread.
            const auto turnReleasedHoldsEveryOpenPlayer = [&](const char* what) {
                const QVector<int32_t> open = signingTurnReleasedPlaces(*world.league);
                std::vector<int32_t> expected;
                for (const int32_t place : walked) {
                    const CPlayer* player = g_PlayerList.at(place);
                    const CTeam* organisation = CTeam::get(player->FranchiseId);
                    if (player->GetLeagueRightsTeam(leagueId) == RIGHTS_RELEASED &&
                        (player->FranchiseId < 0 ||
                         (organisation && world.league->m_lLeagueRelations.value(organisation->GetLeagueId(), 0) ==
                                              RELATION_FREE_SIGNING)))
                        expected.push_back(place);
                }
                EXPECT_TRUE(std::includes(open.cbegin(), open.cend(), expected.cbegin(), expected.cend()))
                    << club->id << ' ' << what;
                const ClubPlaces releasedIn = playerPlacesReleasedIn(leagueId);
                EXPECT_TRUE(std::includes(releasedIn.begin(), releasedIn.end(), open.cbegin(), open.cend()))
                    << club->id << ' ' << what;
                turnReleasedSeen += long(expected.size());
            };
            turnReleasedHoldsEveryOpenPlayer("no league signs freely");
            const QList<int32_t> relations = world.league->m_lLeagueRelations;
            while (world.league->m_lLeagueRelations.size() <= leagueId)
                world.league->m_lLeagueRelations.append(0);
            world.league->m_lLeagueRelations[leagueId] = RELATION_FREE_SIGNING;
            turnReleasedHoldsEveryOpenPlayer("the league signs freely from itself");
            world.league->m_lLeagueRelations = relations;
            // A junior club's recruiting reads only the list of those released in its league: it holds them all.
            const ClubPlaces releasedList = playerPlacesReleasedIn(leagueId);
            std::vector<int32_t> released;
            for (const int32_t place : walked)
                if (g_PlayerList.at(place)->GetLeagueRightsTeam(leagueId) == RIGHTS_RELEASED)
                    released.push_back(place);
            EXPECT_TRUE(std::includes(releasedList.begin(), releasedList.end(), released.cbegin(), released.cend()))
                << club->id;
            releasedSeen += std::count_if(walked.cbegin(), walked.cend(), [&](int32_t place) {
                return g_PlayerList.at(place)->GetLeagueRightsTeam(leagueId) == RIGHTS_RELEASED;
            });
            anyOffer = anyOffer || !offered.empty();
        }
        checksWithOffers += anyOffer;
    };
    for (int change = 0; change < 2; ++change) {
        SCOPED_TRACE(change);
        const QDate changeDay(2021 + change, 7, 1);
        advanceUntil(changeDay.addDays(-3));
        // Each club lets four players go before free agency: the clubs have holes to fill and the pool players
        // to fill them with.
        for (CTeam* club : qAsConst(world.teams)) {
            const QList<CPlayer*> roster = world.rosterOf(club);
            for (int i = 0; i < 4 && i < roster.size(); ++i)
                roster.at(roster.size() - 1 - i)->Release(true, false);
        }
        for (QDate day = changeDay.addDays(-3); day < changeDay.addDays(30); day = day.addDays(1)) {
            SCOPED_TRACE(qPrintable(day.toString(Qt::ISODate)));
            world.league->m_FreeAgencyDate = QDate(day.year(), 7, 1);
            g_WorldState->current_date = day;
            // In free agency each club offers a free agent a contract, as an offer made on the manager's screen
            // stands: the player answers in the days that follow.
            if (day >= changeDay)
                for (CTeam* club : qAsConst(world.teams))
                    for (CPlayer* player : qAsConst(g_PlayerList))
                        if (player && !player->IsSlotFree() && !player->retired && player->teamId < 0 &&
                            player->FranchiseId < 0 && club->GetContractOffer(player->id) < 0) {
                            player->AddContract();
                            Contract& offer = player->Contracts.last();
                            offer.TeamId = club->id;
                            offer.Status = CONTRACT_STATUS_OFFER;
                            offer.CreatedDate = day;
                            offer.DaysUntilAnswer = 3;
                            offer.RoundsLeft = 3;
                            offer.SetSalary(0, 0, 900000);
                            offer.SetSalary(0, 1, 900000);
                            break;
                        }
            checkLists();  // with the day's offers made
            AdvanceWorldDate();
            checkLists();  // with the players' answers and the clubs' own routines of the day
        }
    }
    EXPECT_GT(checksWithOffers, 0) << "the clubs made offers in free agency";
    EXPECT_GT(releasedSeen, 0) << "some players' rights in the league were released";
    EXPECT_GT(turnReleasedSeen, 0) << "some released players were open to a signing turn";
    EXPECT_GT(withoutOrganisationSeen, 0) << "some players were of no organisation";
}

// The players holding a contract with the club past the ended ones that lead their lists, in list order.
std::vector<int32_t> holdersOf(int32_t club)
{
    std::vector<int32_t> holders;
    for (int place = 0; place < g_PlayerList.size(); ++place) {
        const CPlayer* player = g_PlayerList.at(place);
        if (!player)
            continue;
        for (int i = player->FirstUnendedContract(); i < player->Contracts.size(); ++i)
            if (player->Contracts.at(i).TeamId == club) {
                holders.push_back(place);
                break;
            }
    }
    return holders;
}

// What a run of free agency left: every player's contracts, club by club, with their status and first salary.
struct ContractsLeft {
    std::vector<int64_t> contracts;
    int offersMade = 0;
    int signings = 0;  // free agents of the eve of free agency holding a current contract at its end
    int released = 0;  // players whose rights in the league were released, counted after every day
    bool operator==(const ContractsLeft& other) const { return contracts == other.contracts; }
};

// The fixture world's free agency played day by day; the lists by contract club and by rights read after every day
// hold every player a walk finds holding a contract with the club, or its rights.
class FreeAgencyRun : public WorldSeasonsTest
{
public:
    void TestBody() override {}

    ContractsLeft play()
    {
        notePlayerPlaceReplaced();  // the lists of a world tested before are not this world's
        ContractsLeft left;
        world.generateRosters(5);
        for (CTeam* club : qAsConst(world.teams))
            for (CPlayer* player : world.rosterOf(club))
                player->GenerateFictionalContract(club);
        const QDate changeDay(2021, 7, 1);
        g_WorldState->current_date = changeDay.addDays(-2);
        for (CTeam* club : qAsConst(world.teams)) {
            const QList<CPlayer*> roster = world.rosterOf(club);
            for (int i = 0; i < 4 && i < roster.size(); ++i)
                roster.at(roster.size() - 1 - i)->Release(true, false);
        }
        std::vector<const CPlayer*> freeAgents;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            if (player && !player->IsSlotFree() && !player->retired && player->teamId < 0 && player->FranchiseId < 0)
                freeAgents.push_back(player);
        for (QDate day = changeDay.addDays(-2); day < changeDay.addDays(12); day = day.addDays(1)) {
            SCOPED_TRACE(qPrintable(day.toString(Qt::ISODate)));
            world.league->m_FreeAgencyDate = changeDay;
            g_WorldState->current_date = day;
            // Each club offers a free agent a contract and reads at once whether it has an offer out, as a
            // club's signing turn does.
            if (day >= changeDay)
                for (CTeam* club : qAsConst(world.teams))
                    for (CPlayer* player : qAsConst(g_PlayerList))
                        if (player && !player->IsSlotFree() && !player->retired && player->teamId < 0 &&
                            player->FranchiseId < 0 && club->GetContractOffer(player->id) < 0) {
                            player->SetNewContractOfferIni(club->id);
                            player->Contracts.last().SetSalary(0, 0, 900000);
                            player->Contracts.last().SetSalary(0, 1, 900000);
                            player->Contracts.last().DaysUntilAnswer = 2;
                            ++left.offersMade;
                            EXPECT_TRUE(club->HasOpenContractOffer()) << club->id;
                            break;
                        }
            AdvanceWorldDate();
            for (const CTeam* club : qAsConst(world.teams)) {
                const ClubPlaces kept = playerPlacesWithContractOf(club->id);
                const QVector<int32_t> now = playerPlacesWithContractOfNow(club->id);
                EXPECT_TRUE(std::includes(kept.begin(), kept.end(), now.cbegin(), now.cend())) << club->id;
                const std::vector<int32_t> read(kept.begin(), kept.end());
                EXPECT_TRUE(std::is_sorted(read.cbegin(), read.cend())) << club->id;
                EXPECT_TRUE(std::adjacent_find(read.cbegin(), read.cend()) == read.cend()) << club->id;
                const std::vector<int32_t> walked = holdersOf(club->id);
                EXPECT_TRUE(std::includes(read.cbegin(), read.cend(), walked.cbegin(), walked.cend())) << club->id;
                // The lists by rights, kept through the releases and signings of the day, find the rights a walk
                // finds: the club's anywhere, in its league, and the players released there.
                const int32_t leagueId = world.league->m_iId;
                const ClubPlaces byRights = playerPlacesWithRightsOf(club->id);
                EXPECT_EQ(rightsAmong(std::vector<int32_t>(byRights.begin(), byRights.end()), club->id),
                          rightsAmong(everyPlace(), club->id))
                    << club->id;
                const ClubPlaces inLeague = playerPlacesWithRightsOf(club->id, leagueId);
                EXPECT_EQ(rightsInLeagueAmong(std::vector<int32_t>(inLeague.begin(), inLeague.end()), club->id,
                                              leagueId),
                          rightsInLeagueAmong(everyPlace(), club->id, leagueId))
                    << club->id;
            }
            const ClubPlaces released = playerPlacesReleasedIn(world.league->m_iId);
            const std::vector<int32_t> releasedRead(released.begin(), released.end());
            const std::vector<int32_t> releasedWalked = rightsInLeagueAmong(everyPlace(), RIGHTS_RELEASED,
                                                                            world.league->m_iId);
            EXPECT_TRUE(std::includes(releasedRead.cbegin(), releasedRead.cend(), releasedWalked.cbegin(),
                                      releasedWalked.cend()));
            left.released += int(releasedWalked.size());
        }
        for (const CPlayer* player : freeAgents)
            left.signings += player->GetContract(false, false) != nullptr;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            if (player)
                for (const Contract& contract : player->Contracts)
                    left.contracts.insert(left.contracts.end(),
                                          {player->id, contract.TeamId, contract.Status,
                                           contract.GetSalary(contract.CurrentSeason, 0)});
        return left;
    }
};

// A free agency of offers and signings made through the players' contract routines and the clubs' own: the
// lists by contract club kept through them hold every player with a contract there, as a walk over every player
// finds them.
TEST(ContractClubListsKeptTest, OffersAndSigningsKeepTheListsByContractClubAsAWalkFindsThem)
{
    ContractsLeft kept;
    {
        FreeAgencyRun run;
        kept = run.play();
    }
    EXPECT_GT(kept.offersMade, 0) << "the clubs made offers";
    EXPECT_GT(kept.signings, 0) << "free agents signed";
    EXPECT_GT(kept.released, 0) << "rights in the league were released";
    EXPECT_FALSE(kept.contracts.empty());
}

// The index of the player's first contract of the tryout type, by a walk over all of them; -1 without one.
int walkedTryout(const CPlayer& player)
{
    for (int i = 0; i < player.Contracts.size(); ++i)
        if (player.Contracts.at(i).Type == CONTRACT_TYPE_TRYOUT)
            return i;
    return -1;
}

// Day by day, with clubs signing players on tryouts, releasing them and reusing an ended tryout's contract as a new
// tryout, every player's tryout contract as his kept index gives it is the one a walk over every contract he ever
// had finds.
TEST_F(WorldSeasonsTest, TheTryoutContractKeptIsTheOneAWalkOverEveryContractFindsDayByDay)
{
    world.generateRosters(5);
    for (CTeam* club : qAsConst(world.teams))
        for (CPlayer* player : world.rosterOf(club))
            player->GenerateFictionalContract(club);
    // Free agents, some of whom leave the list on the way.
    for (CTeam* club : qAsConst(world.teams)) {
        const QList<CPlayer*> roster = world.rosterOf(club);
        for (int i = 0; i < 2 && i < roster.size(); ++i)
            roster.at(i)->Release(true, false);
    }
    int tryoutsSeen = 0;
    int reusedSeen = 0;
    int tryoutPlacesTaken = 0;  // tryouts made in a freed place rather than at the list's end
    const auto checkTryouts = [&] {
        for (const CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player)
                continue;
            const int walked = walkedTryout(*player);
            EXPECT_EQ(player->HasTryoutContract(), walked >= 0) << player->id;
            EXPECT_EQ(player->GetContract(false, true),
                      walked >= 0 ? &player->Contracts.at(walked) : player->GetContract(false, false))
                << player->id;
            EXPECT_EQ(const_cast<CPlayer*>(player)->GetTryoutContract(),
                      walked >= 0 ? &const_cast<CPlayer*>(player)->Contracts[walked] : nullptr)
                << player->id;
            tryoutsSeen += walked >= 0;
        }
    };
    QDate day(2021, 10, 1);
    g_WorldState->current_date = day;
    checkTryouts();
    for (int n = 0; n < 24; ++n, day = day.addDays(1)) {
        SCOPED_TRACE(qPrintable(day.toString(Qt::ISODate)));
        world.league->m_FreeAgencyDate = QDate(day.year() + 1, 7, 1);
        g_WorldState->current_date = day;
        CTeam* club = world.teams.at((n / 3) % world.teams.size());
        switch (n % 3) {
        case 0: {
            // A club brings in a new player on a tryout, in the first free place of the list a walk finds (the
            // list's end without one).
            int firstFree = g_PlayerList.size();
            for (int i = 0; i < g_PlayerList.size() && firstFree == g_PlayerList.size(); ++i)
                if (g_PlayerList.at(i) && g_PlayerList.at(i)->IsSlotFree())
                    firstFree = i;
            club->CreateTryoutPlayer(n % 2 == 0 ? POSITION_CENTRE : POSITION_LEFT_DEFENCE, false);
            ASSERT_LT(firstFree, g_PlayerList.size());
            const CPlayer* made = g_PlayerList.at(firstFree);
            EXPECT_FALSE(made->IsSlotFree());
            EXPECT_EQ(made->id, firstFree);
            const Contract* tryout = made->GetContract(false, true);
            EXPECT_TRUE(tryout && tryout->Type == CONTRACT_TYPE_TRYOUT && tryout->TeamId == club->id)
                << "the tryout took the first free place";
            tryoutPlacesTaken += firstFree < g_PlayerList.size() - 1;
            break;
        }
        case 1:
            // A free agent early in the list leaves it: his place is the first free one again.
            for (CPlayer* player : qAsConst(g_PlayerList))
                if (player && !player->IsSlotFree() && !player->retired && player->teamId < 0 &&
                    player->FranchiseId < 0 && !player->HasTryoutContract()) {
                    player->Recycle();
                    break;
                }
            // A tryout ends with a release: the contract stays with him, ended, as a released tryout.
            for (CPlayer* player : qAsConst(g_PlayerList))
                if (player && !player->IsSlotFree() && !player->retired && player->teamId >= 0 &&
                    player->HasTryoutContract()) {
                    player->Release(true, false);
                    break;
                }
            break;
        default:
            // A released tryout's slot is reused: his ended contract takes the tryout type again, as a club's
            // tryout signing does with it.
            for (CPlayer* player : qAsConst(g_PlayerList))
                if (player && !player->IsSlotFree() && !player->retired && !player->HasTryoutContract())
                    if (Contract* ended = [&]() -> Contract* {
                            for (Contract& contract : player->Contracts)
                                if (contract.Type == CONTRACT_TYPE_RELEASED_TRYOUT)
                                    return &contract;
                            return nullptr;
                        }()) {
                        ended->Type = CONTRACT_TYPE_TRYOUT;
                        ++reusedSeen;
                        break;
                    }
            break;
        }
        checkTryouts();
        AdvanceWorldDate();
        checkTryouts();
    }
    EXPECT_GT(tryoutsSeen, 0) << "players held tryout contracts";
    EXPECT_GT(reusedSeen, 0) << "an ended tryout was reused";
    EXPECT_GT(tryoutPlacesTaken, 0) << "a tryout took a place another player had left";
}

}  // namespace
