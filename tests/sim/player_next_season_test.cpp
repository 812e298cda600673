// The players at the change of season, run by the day advance on the free-agency date: contracts move on, slide,
// hand over or end with the rights kept or not, juniors are placed, veterans retire, offers close; a save keeps it.
// Through it, a signing and a release, each player's contracts in force and the lists by contract club stay what a
// walk over every contract finds.
#include "database/database.h"
#include "database/league_event_calendar.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/message.h"
#include "sim/day_advance.h"
#include "engine/sim.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "world/city.h"
#include "world/club_members.h"
#include "world/game_settings.h"
#include "world/leagues/award.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/save_slot_index.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using rkv_test::FixtureWorld;

constexpr int32_t kMillion = 1000000;

class PlayerNextSeasonTest : public ::testing::Test
{
protected:
    PlayerNextSeasonTest()
        : m_previousSim(g_CSim), m_previousSettings(g_GameSettings), m_previousIndex(g_SaveSlotIndex),
          m_previousCalendar(leagueEventCalendar())
    {
        g_CSim = &sim;
        g_GameSettings = &settings;
        g_SaveSlotIndex = &m_index;
        m_programSettings.settings.rolling_saves = 0;
        settings.autosave_frequency = 4;
        open();

        senior = world.league;
        senior->m_bPlayable = true;
        seniorRules = world.rules;
        seniorRules->LeagueRights = true;
        seniorRules->FreeAgents = true;
        seniorRules->QualifyingOfferRule = 1;  // one and a half times his average salary
        seniorRules->RestrictedAge = 99;
        seniorRules->ContractSeasonMinGames = 10;
        const int32_t levels[4] = {500000, kMillion, 2 * kMillion, 4 * kMillion};
        for (int i = 0; i < 4; ++i)
            senior->m_iSalaryAnchors[i] = levels[i];

        junior = world.addLeague(2);
        junior->m_iLeagueType = LEAGUE_MAJOR_JUNIOR;
        junior->m_nNationIndex = 0;  // Canada
        junior->m_iDraftIndex = junior->m_iSecondDraftIndex = -1;
        juniorRules = g_RulesList.at(junior->GetRulesIndex());
        juniorRules->MinimumAge = 15;
        juniorRules->MaximumAge = 20;
        juniorNear = world.teams.at(4);
        juniorNoCity = world.teams.at(5);
        juniorNear->cityId = g_CityList.indexOf(world.cities.at(0));
        juniorNoCity->cityId = -1;  // the last junior club of the list: the fallback

        season = g_WorldState->current_year;
        g_Random.seed(5705);
        g_Random.reload();
    }
    ~PlayerNextSeasonTest() override
    {
        m_db->CloseGame(false);
        world.relinkWorld();
        delete m_db;
        g_DATABASE = nullptr;
        setLeagueEventCalendar(m_previousCalendar);
        g_SaveSlotIndex = m_previousIndex;
        g_GameSettings = m_previousSettings;
        g_CSim = m_previousSim;
    }

    void open()
    {
        m_db = new DATABASE(QStringLiteral("NextSeason.lg"));
        g_DATABASE = m_db;
        m_db->CreateGameFolders();
        setLeagueEventCalendar(&m_db->m_lLeagueEvents);
    }

    // A skater (or a goalie) of the club, born on 1 January of the year, on its rosters.
    CPlayer* addPlayer(CTeam* club, int birthYear, int position = POSITION_CENTRE)
    {
        CPlayer* player = world.addFictionalPlayer(club, 0, position, 5, 25);
        player->birthDate = QDate(birthYear, 1, 1);
        player->UnrestrictedAtEnd = false;
        player->InjuryId = -1;
        if (club)
            player->SetLeagueRightsTeam(club->leagueId, club->id);
        return player;
    }

    // A contract of the given status with the club, one salary per season.
    static Contract& giveContract(CPlayer& player, const CTeam& club, const QList<int32_t>& salaries,
                                  uint16_t status = CONTRACT_STATUS_CURRENT, uint16_t type = CONTRACT_TYPE_STANDARD)
    {
        player.AddContract();
        Contract& contract = player.Contracts.last();
        contract.TeamId = club.id;
        contract.Status = status;
        contract.Type = type;
        for (int slot = 0; slot < salaries.size(); ++slot) {
            contract.SetSalary(slot, 0, salaries.at(slot));
            contract.SetSalary(slot, 1, salaries.at(slot));
        }
        return contract;
    }

    static void addSkaterLine(CPlayer& player, int year, const CTeam& club)
    {
        auto* line = new SkaterSeasonLine;
        line->year = uint16_t(year);
        line->teamId = uint16_t(club.id);
        line->leagueId = uint16_t(club.leagueId);
        line->gamesPlayed = 40;
        player.SkaterSeasonLines.append(line);
    }

    static void addGoalieLine(CPlayer& player, int year, const CTeam& club)
    {
        auto* line = new GoalieSeasonLine;
        line->year = uint16_t(year);
        line->teamId = uint16_t(club.id);
        line->leagueId = uint16_t(club.leagueId);
        line->gamesPlayed = 30;
        player.GoalieSeasonLines.append(line);
    }

    // Runs the day of the change of season.
    void changeSeason()
    {
        for (CLeague* league : qAsConst(g_LeagueList))
            league->m_FreeAgencyDate = g_WorldState->current_date;
        AdvanceWorldDate();
        ASSERT_EQ(g_WorldState->current_year, season + 1) << "the change of season ran";
    }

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

    CTeam* club(int i) const { return world.teams.at(i); }

    FixtureWorld world;
    CSim sim;
    GameSettings settings;
    CLeague* senior = nullptr;
    CLeague* junior = nullptr;
    LeagueRules* seniorRules = nullptr;
    LeagueRules* juniorRules = nullptr;
    CTeam* juniorNear = nullptr;
    CTeam* juniorNoCity = nullptr;
    int season = 0;

private:
    CSim* m_previousSim;
    GameSettings* m_previousSettings;
    SaveSlotIndex* m_previousIndex;
    QList<LeagueEvent*>* m_previousCalendar;
    rkv_test::ScopedProgramFolders m_folders;
    rkv_test::ScopedSettings m_programSettings;
    SaveSlotIndex m_index;
    DATABASE* m_db = nullptr;
};

TEST_F(PlayerNextSeasonTest, ContractsMoveOnSlideForShortJuniorsAndASaveKeepsEverySeason)
{
    seniorRules->ContractSeasonMinGames = 0;
    CPlayer* veteran = addPlayer(club(0), season - 27);
    giveContract(*veteran, *club(0), {kMillion, 2 * kMillion, 3 * kMillion});
    addSkaterLine(*veteran, season, *club(0));
    // The slide rule: fewer than 10 games and no farm club to make them up.
    seniorRules->ContractSeasonMinGames = 10;
    CPlayer* teenager = addPlayer(club(1), season - 19);  // 19 on 15 September
    giveContract(*teenager, *club(1), {900000, 900000, 900000});
    CPlayer* twenty = addPlayer(club(1), season - 20);
    giveContract(*twenty, *club(1), {900000, 900000, 900000});
    const int32_t veteranId = veteran->id, teenagerId = teenager->id, twentyId = twenty->id;

    changeSeason();
    struct Case {
        const char* who;
        int32_t id;
        uint16_t season;
        int32_t salary;
    };
    const Case cases[] = {{"three-season contract", veteranId, 1, 2 * kMillion},
                          {"19 and short of games: the season slides", teenagerId, 0, 900000},
                          {"20: the season counts", twentyId, 1, 900000}};
    for (const Case& c : cases) {
        const CPlayer* player = g_PlayerList.at(c.id);
        const Contract* contract = player->GetContract(false, false);
        ASSERT_NE(contract, nullptr) << c.who;
        EXPECT_EQ(contract->CurrentSeason, c.season) << c.who;
        EXPECT_EQ(player->GetCurrentSalary(false, false), c.salary) << c.who;
    }

    saveCloseAndLoad();
    for (const Case& c : cases) {
        const Contract* contract = g_PlayerList.at(c.id)->GetContract(false, false);
        ASSERT_NE(contract, nullptr) << c.who;
        EXPECT_EQ(contract->CurrentSeason, c.season) << c.who << " after loading";
        EXPECT_EQ(g_PlayerList.at(c.id)->GetCurrentSalary(false, false), c.salary) << c.who << " after loading";
    }
}

// A contract signed once the league's regular season was over (June's draft picks and free agents) is for the
// coming season: the change of season spends none of its years, and a one-year contract signed then is not over
// before it has begun. One signed before the season's last game spends its first year as any other.
TEST_F(PlayerNextSeasonTest, AContractSignedAfterTheRegularSeasonIsForTheComingSeason)
{
    seniorRules->ContractSeasonMinGames = 0;
    auto* lastGame = new Game;  // the league's own: its schedule goes at the change of season
    lastGame->m_Date = QDate(2020, 4, 5);
    lastGame->m_nType = GAME_REGULAR_SEASON;
    senior->m_lGames.append(lastGame);
    struct Case {
        const char* who;
        QDate signedOn;
        QList<int32_t> salaries;
        bool stillUnderContract;
        uint16_t seasonAfter;
    };
    const Case cases[] = {
        {"three years signed in June", QDate(2020, 6, 20), {kMillion, kMillion, kMillion}, true, 0},
        {"one year signed in June", QDate(2020, 6, 20), {kMillion}, true, 0},
        {"three years signed in March", QDate(2020, 3, 20), {kMillion, kMillion, kMillion}, true, 1},
        {"one year signed in March", QDate(2020, 3, 20), {kMillion}, false, 0},
    };
    QList<int32_t> ids;
    for (const Case& c : cases) {
        CPlayer* player = addPlayer(club(0), season - 22);
        giveContract(*player, *club(0), c.salaries).CreatedDate = c.signedOn;
        ids << player->id;
    }
    changeSeason();
    for (int i = 0; i < ids.size(); ++i) {
        const Case& c = cases[i];
        const CPlayer* player = g_PlayerList.at(ids.at(i));
        const Contract* contract = player->GetContract(false, false);
        EXPECT_EQ(contract != nullptr, c.stillUnderContract) << c.who;
        if (contract) {
            EXPECT_EQ(contract->CurrentSeason, c.seasonAfter) << c.who;
            EXPECT_EQ(player->FranchiseId, club(0)->id) << c.who;
        }
    }
    // The change of season cleared the old schedule, its last game with it.
}

TEST_F(PlayerNextSeasonTest, ANextContractElsewhereMovesThePlayer)
{
    seniorRules->ContractSeasonMinGames = 0;
    CPlayer* player = addPlayer(club(0), season - 28);
    giveContract(*player, *club(0), {kMillion});
    giveContract(*player, *club(2), {3 * kMillion, 3 * kMillion}, CONTRACT_STATUS_NEXT);
    club(0)->captain = player->id;

    changeSeason();
    EXPECT_EQ(player->FranchiseId, club(2)->id);
    EXPECT_EQ(player->teamId, club(2)->id);
    const Contract* current = player->GetContract(false, false);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->TeamId, club(2)->id);
    EXPECT_EQ(current->CurrentSeason, 0);
    EXPECT_EQ(player->GetCurrentSalary(false, false), 3 * kMillion);
    EXPECT_EQ(player->GetLeagueRightsTeam(senior->GetId()), club(2)->id);
    EXPECT_TRUE(club(2)->franchiseRoster.contains(player));
    EXPECT_FALSE(club(0)->franchiseRoster.contains(player));
    EXPECT_NE(club(0)->captain, player->id);
    ASSERT_FALSE(player->Transactions.isEmpty());
    EXPECT_EQ(player->Transactions.last().Text, QStringLiteral("New FA"));
    EXPECT_EQ(player->Transactions.last().FromTeamId, club(0)->id);
    EXPECT_EQ(player->Transactions.last().ToTeamId, club(2)->id);
}

TEST_F(PlayerNextSeasonTest, ExpiringContractsKeepTheRightsByTheComputersRuleAndTheHumansQualifyingOffer)
{
    seniorRules->ContractSeasonMinGames = 0;
    club(1)->humanTeam = true;
    // The computer: expected ability 4.0 below the first salary level, 9.0 at the fourth.
    CPlayer* cheap = addPlayer(club(0), season - 26);
    giveContract(*cheap, *club(0), {100000});
    CPlayer* star = addPlayer(club(0), season - 26);
    giveContract(*star, *club(0), {5 * kMillion});
    for (const CPlayer* p : {cheap, star}) {
        const double seen = p->GetPerceivedAbility(club(0), senior);
        ASSERT_GT(seen, 0.9 * 4.0);
        ASSERT_LE(seen, 0.9 * 9.0);
    }
    // The human club: an offer of 1.5 times the average salary qualifies, less does not.
    CPlayer* qualified = addPlayer(club(1), season - 26);
    giveContract(*qualified, *club(1), {kMillion});
    giveContract(*qualified, *club(1), {1500000}, CONTRACT_STATUS_DECLINED);
    CPlayer* unqualified = addPlayer(club(1), season - 26);
    giveContract(*unqualified, *club(1), {kMillion});
    giveContract(*unqualified, *club(1), {1400000}, CONTRACT_STATUS_DECLINED);

    changeSeason();
    struct Case {
        const char* who;
        const CPlayer* player;
        int32_t rightsTeam;
    };
    const Case cases[] = {{"computer, cheap", cheap, club(0)->id},
                          {"computer, paid as a star", star, RIGHTS_RELEASED},
                          {"human, qualifying offer", qualified, club(1)->id},
                          {"human, offer below it", unqualified, RIGHTS_RELEASED}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.player->FranchiseId, -1) << c.who;
        EXPECT_EQ(c.player->GetContract(false, false), nullptr) << c.who;
        EXPECT_EQ(c.player->GetLeagueRightsTeam(senior->GetId()), c.rightsTeam) << c.who;
    }
}

TEST_F(PlayerNextSeasonTest, JuniorsOverNextYearsAgeLoseTheirContractAndUnattachedYoungstersArePlaced)
{
    // Born in season - 20: 21 next season, over the junior rules' 20.
    CPlayer* drafted = addPlayer(juniorNear, season - 20);
    giveContract(*drafted, *juniorNear, {3000, 3000, 3000}, CONTRACT_STATUS_CURRENT, CONTRACT_TYPE_JUNIOR);
    drafted->SetLeagueRightsTeam(senior->GetId(), club(0)->id);
    CPlayer* undrafted = addPlayer(juniorNear, season - 20);
    giveContract(*undrafted, *juniorNear, {3000, 3000, 3000}, CONTRACT_STATUS_CURRENT, CONTRACT_TYPE_JUNIOR);
    undrafted->LeagueRights.clear();
    // Unattached sixteen-year-olds: one born in the city of a junior club, one without a birth city.
    CPlayer* local = addPlayer(nullptr, season - 16);
    local->birthCity = g_CityList.indexOf(world.cities.at(0));
    local->nation = local->secondNation = 0;
    local->PlacementMarker = 0;
    CPlayer* homeless = addPlayer(nullptr, season - 16);
    homeless->birthCity = -1;
    homeless->nation = homeless->secondNation = 0;
    homeless->PlacementMarker = 0;
    CPlayer* unmarked = addPlayer(nullptr, season - 16);
    unmarked->nation = 0;

    changeSeason();
    EXPECT_EQ(drafted->GetContract(false, false), nullptr);
    EXPECT_EQ(drafted->FranchiseId, -1);
    EXPECT_FALSE(drafted->retired) << "a club still holds his rights";
    EXPECT_TRUE(undrafted->retired) << "aged out with nobody holding his rights";

    struct Case {
        const char* who;
        const CPlayer* player;
        const CTeam* club;
    };
    const Case cases[] = {{"born near a junior club", local, juniorNear},
                          {"no birth city: the fallback club", homeless, juniorNoCity}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.player->FranchiseId, c.club->id) << c.who;
        EXPECT_EQ(c.player->teamId, c.club->id) << c.who;
        const Contract* contract = c.player->GetContract(false, false);
        ASSERT_NE(contract, nullptr) << c.who;
        EXPECT_EQ(contract->Type, CONTRACT_TYPE_JUNIOR) << c.who;
        EXPECT_EQ(contract->TeamId, c.club->id) << c.who;
        EXPECT_GE(contract->GetYearsLeft(), 1) << c.who;
        ASSERT_FALSE(c.player->Transactions.isEmpty()) << c.who;
        EXPECT_EQ(c.player->Transactions.last().Text, QStringLiteral("New Free Agent")) << c.who;
    }
    EXPECT_EQ(unmarked->FranchiseId, -1) << "only a marked player is placed";
}

TEST_F(PlayerNextSeasonTest, UnattachedVeteransRetireOnlyWithoutASeasonLineGoaliesByTheirGoalieLines)
{
    CPlayer* skaterPlayed = addPlayer(nullptr, season - 33);
    addSkaterLine(*skaterPlayed, season, *club(0));
    CPlayer* skaterIdle = addPlayer(nullptr, season - 33);
    addSkaterLine(*skaterIdle, season - 1, *club(0));
    CPlayer* goaliePlayed = addPlayer(nullptr, season - 33, POSITION_GOALIE);
    addGoalieLine(*goaliePlayed, season, *club(0));
    CPlayer* goalieIdle = addPlayer(nullptr, season - 33, POSITION_GOALIE);
    addGoalieLine(*goalieIdle, season - 1, *club(0));
    // Retired on another day of the season: the change of season archives him.
    CPlayer* retiredEarlier = addPlayer(nullptr, season - 36);
    addSkaterLine(*retiredEarlier, season, *club(0));
    retiredEarlier->retired = true;
    const int32_t retiredEarlierId = retiredEarlier->id;

    changeSeason();
    EXPECT_FALSE(skaterPlayed->retired);
    EXPECT_TRUE(skaterIdle->retired);
    EXPECT_FALSE(goaliePlayed->retired) << "a goalie's season is in his goalie lines";
    EXPECT_TRUE(goalieIdle->retired);
    EXPECT_TRUE(g_RetiredPlayerList.contains(retiredEarlier));
    EXPECT_NE(g_PlayerList.at(retiredEarlierId), retiredEarlier);
    EXPECT_TRUE(g_PlayerList.at(retiredEarlierId)->IsSlotFree());
    EXPECT_FALSE(g_RetiredPlayerList.contains(skaterIdle)) << "retired today: archived at the next change";
}

// A letter or news item written about a man who retired during the season (a farewell) names him by his place in
// the active list; the change of season archives him and a new player may take that place. From then on the item
// opens the retiree's page: its player slot and its link name his retired record; an item about someone else is
// left as it was.
TEST_F(PlayerNextSeasonTest, AFarewellWrittenBeforeTheArchiveOpensTheRetireesPageAfterIt)
{
    CPlayer* veteran = addPlayer(nullptr, season - 36);
    addSkaterLine(*veteran, season, *club(0));
    veteran->retired = true;  // retired on another day of the season
    CPlayer* active = addPlayer(club(1), season - 25);
    addSkaterLine(*active, season, *club(1));
    const int32_t activePlace = veteran->id;
    const auto newsAbout = [&](CPlayer* player, const QString& title) {
        auto* item = new Message;
        item->delivery = DeliverToAll;
        item->date = g_WorldState->current_date;
        item->AddPlayer(player->id);
        item->SetTitle(title);
        item->SetBody(QStringLiteral("After many seasons, ") + player->GetLinkHtml(LINK_FULL_NAME) +
                      QStringLiteral(" said goodbye. ") + player->GetLinkHtml(LINK_FULL_NAME | LINK_CAREER));
        g_DATABASE->DeliverMessage(item, 0);
        return item;
    };
    Message* farewell = newsAbout(veteran, QStringLiteral("A farewell"));
    Message* other = newsAbout(active, QStringLiteral("Another story"));
    const QString otherBody = other->GetBody();

    changeSeason();

    ASSERT_TRUE(g_RetiredPlayerList.contains(veteran));
    const int32_t retiredPlace = veteran->id;
    EXPECT_EQ(farewell->playerIds[0], -(retiredPlace + 2)) << "the retired player's slot value";
    const QString body = farewell->GetBody();
    EXPECT_FALSE(body.contains(QStringLiteral("href=player#%1 ").arg(activePlace))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("href=player_retired#%1 ").arg(retiredPlace))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("href=player_career_retired#%1 ").arg(retiredPlace)))
        << body.toStdString();
    EXPECT_TRUE(body.contains(veteran->GetFullName()));
    EXPECT_EQ(other->playerIds[0], active->id);
    EXPECT_EQ(other->GetBody(), otherBody);
    EXPECT_EQ(CPlayer::getRetired(retiredPlace), veteran) << "what the link opens";
}

// The change's retirements leave the clubs' stored and draft lists once its players are done, and its archives find
// each player's award rows by one index of them: afterwards the lists hold the others in their order, and every
// award row of an archived player names his retired id as a walk over every row would have it, the rows of others,
// of the staff's awards and those already moved left alone.
TEST_F(PlayerNextSeasonTest, TheChangesRetirementsAndArchivesLeaveTheClubsListsAndTheAwardRowsAsOneByOne)
{
    QList<CPlayer*> archived;
    for (int i = 0; i < 2; ++i) {
        CPlayer* earlier = addPlayer(nullptr, season - 36 - i);  // retired on another day of the season
        addSkaterLine(*earlier, season, *club(0));
        earlier->retired = true;
        archived << earlier;
    }
    CPlayer* idle = addPlayer(nullptr, season - 33);  // retires today: no line of the season
    addSkaterLine(*idle, season - 1, *club(0));
    CPlayer* active = addPlayer(club(1), season - 25);
    addSkaterLine(*active, season, *club(1));
    club(2)->storedPlayerList2 = {idle, active, idle};
    club(2)->draftList = {active, idle};
    club(3)->storedPlayerList3 = {idle};
    const int32_t first = archived.at(0)->id;
    const int32_t second = archived.at(1)->id;

    auto* mvp = new Award;
    mvp->m_nType = AWARDS_TYPE_MVP;
    mvp->AddWinner(season - 3, first);
    mvp->AddWinner(season - 2, active->id);
    mvp->AddWinner(season - 1, second);
    mvp->AddWinner(season - 5, first);
    mvp->m_lWinners[3 * Award::kRowValues + 3] = 1;  // a retired-list id that is his place's number
    mvp->AddNominee(season - 1, second);
    mvp->AddNominee(season - 1, first);
    auto* manager = new Award;
    manager->m_nType = AWARDS_TYPE_BEST_GM;
    manager->AddWinner(season - 1, second);
    senior->m_lAwards << mvp << manager;

    changeSeason();

    EXPECT_TRUE(idle->retired);
    EXPECT_EQ(club(2)->storedPlayerList2, QList<CPlayer*>{active});
    EXPECT_EQ(club(2)->draftList, QList<CPlayer*>{active});
    EXPECT_TRUE(club(3)->storedPlayerList3.isEmpty());
    ASSERT_TRUE(g_RetiredPlayerList.contains(archived.at(0)));
    ASSERT_TRUE(g_RetiredPlayerList.contains(archived.at(1)));
    const int32_t firstRetired = archived.at(0)->id;
    const int32_t secondRetired = archived.at(1)->id;
    const QList<int32_t> winners = {-1, season - 3, firstRetired, 1, -1, season - 2, active->id, 0,
                                    -1, season - 1, secondRetired, 1, -1, season - 5, first, 1};
    EXPECT_EQ(mvp->m_lWinners, winners);
    EXPECT_EQ(mvp->m_lNominees, (QList<int32_t>{-1, season - 1, secondRetired, 1, -1, season - 1, firstRetired, 1}));
    EXPECT_EQ(manager->m_lWinners, (QList<int32_t>{-1, season - 1, second, 0})) << "the staff's awards stay";
}

// A retired player archived at the change of season is summed by the honours of the numbers he wore, and a former
// player already in the archive by a history page the day before; once the day is done neither keeps a side record
// of totals, an active player's stays, and a new sum of the archived player reads what it read before.
TEST_F(PlayerNextSeasonTest, RetiredPlayersKeepNoTotalsOnceTheChangeOfSeasonIsDone)
{
    CPlayer* retiredEarlier = addPlayer(nullptr, season - 36);
    addSkaterLine(*retiredEarlier, season - 1, *club(0));
    addSkaterLine(*retiredEarlier, season, *club(0));
    for (SkaterSeasonLine* line : retiredEarlier->SkaterSeasonLines) {
        line->goals = 30;
        line->assists = 25;
        line->tailValues[0] = 19;  // the number he wore: the club considers honouring it when he is archived
    }
    retiredEarlier->retired = true;

    // Already archived before: a former goalie with a season of the club, summed as a history page sums him.
    CPlayer* formerGoalie = addPlayer(nullptr, season - 50, POSITION_GOALIE);
    addGoalieLine(*formerGoalie, season - 10, *club(0));
    formerGoalie->retired = true;
    formerGoalie->SumCareerGoalieStats(-1, 1, -1, -1);
    EXPECT_TRUE(formerGoalie->HoldsTotals());
    formerGoalie->ArchiveRetiredPlayer(club(0), false);
    ASSERT_TRUE(g_RetiredPlayerList.contains(formerGoalie));
    EXPECT_FALSE(formerGoalie->HoldsTotals()) << "archiving lets go of the sums of his active years";
    formerGoalie->SumCareerGoalieStats(-1, 1, club(0)->id, -1);
    EXPECT_TRUE(formerGoalie->HoldsTotals());
    EXPECT_EQ(formerGoalie->GoalieTotals().GamesPlayed, 30);

    // An active player summed as a game's record books sum him, and one whose sum finds nothing.
    CPlayer* active = addPlayer(club(1), season - 25);
    addSkaterLine(*active, season, *club(1));
    active->SumCareerSkaterStats(-1, 1, -1, -1);
    CPlayer* newcomer = addPlayer(club(1), season - 18);
    newcomer->SumCareerSkaterStats(-1, 1, -1, -1);
    EXPECT_TRUE(active->HoldsTotals());
    EXPECT_FALSE(newcomer->HoldsTotals()) << "a sum that adds no line makes no side record";
    EXPECT_EQ(newcomer->SkaterTotals().GamesPlayed, 0);
    EXPECT_EQ(newcomer->SkaterTotals().Additions, 0u);

    const uint64_t madeBefore = CPlayer::RetiredTotalsMade();
    changeSeason();
    ASSERT_TRUE(g_RetiredPlayerList.contains(retiredEarlier));
    EXPECT_GT(CPlayer::RetiredTotalsMade(), madeBefore) << "the archived player's numbers were weighed by his sums";
    for (const CPlayer* player : qAsConst(g_RetiredPlayerList))
        EXPECT_FALSE(player->HoldsTotals()) << player->GetFullName().toStdString() << " kept his totals";
    EXPECT_EQ(retiredEarlier->SkaterTotals().GamesPlayed, 0) << "a player holding none reads empty totals";
    EXPECT_TRUE(active->HoldsTotals()) << "an active player keeps his side record for the next game";

    // Summed again, the archived player reads his career as before.
    retiredEarlier->SumCareerSkaterStats(club(0)->leagueId, 1, club(0)->id, -1);
    EXPECT_EQ(retiredEarlier->SkaterTotals().GamesPlayed, 80);
    EXPECT_EQ(retiredEarlier->SkaterTotals().Goals, 60);
    EXPECT_EQ(retiredEarlier->SkaterTotals().Points, 110);
    EXPECT_EQ(retiredEarlier->SkaterTotals().Year, season);
    formerGoalie->SumCareerGoalieStats(-1, 1, club(0)->id, -1);
    EXPECT_EQ(formerGoalie->GoalieTotals().GamesPlayed, 30);
    CPlayer::ReleaseRetiredPlayersTotals();
    EXPECT_FALSE(retiredEarlier->HoldsTotals());
    EXPECT_FALSE(formerGoalie->HoldsTotals());
}

// What a walk over every contract of every player finds: the places of the players holding a current, next or
// offered contract with the club, and each player's first current and next contract.
std::vector<int32_t> placesWithContractByWalk(int32_t clubId)
{
    std::vector<int32_t> places;
    for (int i = 0; i < g_PlayerList.size(); ++i) {
        const CPlayer* player = g_PlayerList.at(i);
        if (!player)
            continue;
        for (const Contract& contract : player->Contracts)
            if (contract.TeamId == clubId &&
                (contract.Status == CONTRACT_STATUS_CURRENT || contract.Status == CONTRACT_STATUS_NEXT ||
                 contract.Status == CONTRACT_STATUS_OFFER)) {
                places.push_back(i);
                break;
            }
    }
    return places;
}

const Contract* firstByWalk(const CPlayer& player, uint16_t status)
{
    for (const Contract& contract : player.Contracts)
        if (contract.Status == status)
            return &contract;
    return nullptr;
}

// The kept lists by contract club and each player's contracts in force against the walk: a kept list may hold a
// player who held a contract with the club when it was taken, never lack one who holds one now.
void expectContractsAsTheWalkFindsThem(const FixtureWorld& world, const char* when)
{
    for (const CTeam* club : world.teams) {
        const std::vector<int32_t> walked = placesWithContractByWalk(club->id);
        std::vector<int32_t> kept;
        for (const int32_t place : playerPlacesWithContractOf(club->id)) {
            if (std::find(walked.begin(), walked.end(), place) != walked.end())
                kept.push_back(place);
        }
        EXPECT_EQ(kept, walked) << when << ": club " << club->id;
    }
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        EXPECT_EQ(player->GetContract(false, false), firstByWalk(*player, CONTRACT_STATUS_CURRENT))
            << when << ": player " << player->id;
        EXPECT_EQ(player->GetContract(true, false), firstByWalk(*player, CONTRACT_STATUS_NEXT))
            << when << ": player " << player->id;
        for (int i = 0; i < player->FirstLiveContract(); ++i) {
            const uint16_t status = player->Contracts.at(i).Status;
            EXPECT_TRUE(status == CONTRACT_STATUS_ENDED || status == CONTRACT_STATUS_WITHDRAWN ||
                        status == CONTRACT_STATUS_DECLINED)
                << when << ": player " << player->id << " contract " << i;
        }
    }
}

TEST_F(PlayerNextSeasonTest, ContractsInForceAndTheListsByContractClubFollowSigningsTheChangeOfSeasonAndReleases)
{
    seniorRules->ContractSeasonMinGames = 0;
    // A player with ended contracts behind him and one that expires; one whose next contract is elsewhere; one
    // with a declined offer before his contract and an open one; a free agent to be signed.
    CPlayer* expiring = addPlayer(club(0), season - 29);
    giveContract(*expiring, *club(1), {kMillion}, CONTRACT_STATUS_ENDED);
    giveContract(*expiring, *club(2), {kMillion}, CONTRACT_STATUS_DECLINED);
    giveContract(*expiring, *club(0), {kMillion});
    CPlayer* moving = addPlayer(club(0), season - 27);
    giveContract(*moving, *club(3), {kMillion}, CONTRACT_STATUS_ENDED);
    giveContract(*moving, *club(0), {kMillion});
    giveContract(*moving, *club(2), {2 * kMillion, 2 * kMillion}, CONTRACT_STATUS_NEXT);
    CPlayer* offered = addPlayer(club(1), season - 25);
    giveContract(*offered, *club(2), {kMillion}, CONTRACT_STATUS_DECLINED);  // purged at the change of season
    giveContract(*offered, *club(1), {kMillion, kMillion, kMillion});
    Contract& offer = giveContract(*offered, *club(3), {700000, 700000}, CONTRACT_STATUS_OFFER);
    offer.WillSign = true;
    offer.DaysUntilAnswer = 30;
    CPlayer* freeAgent = addPlayer(nullptr, season - 24);
    giveContract(*freeAgent, *club(2), {kMillion}, CONTRACT_STATUS_ENDED);
    // Every list and every player's contracts are read once, so that what is kept from here is what is checked.
    expectContractsAsTheWalkFindsThem(world, "before the change of season");

    changeSeason();
    EXPECT_EQ(moving->GetContract(false, false) ? int32_t(moving->GetContract(false, false)->TeamId) : -1,
              club(2)->id);
    EXPECT_EQ(offered->GetContract(false, false) ? int32_t(offered->GetContract(false, false)->TeamId) : -1,
              club(1)->id);
    expectContractsAsTheWalkFindsThem(world, "after the change of season");

    // He signs the offer the club made him.
    Contract& signing = giveContract(*freeAgent, *club(3), {800000, 800000}, CONTRACT_STATUS_OFFER);
    signing.WillSign = true;
    expectContractsAsTheWalkFindsThem(world, "after an offer");
    freeAgent->SignWithTeam(&signing, true, false);
    ASSERT_NE(freeAgent->GetContract(false, false), nullptr) << "the signing made a contract";
    EXPECT_EQ(freeAgent->GetContract(false, false)->TeamId, club(3)->id);
    expectContractsAsTheWalkFindsThem(world, "after a signing");

    club(1)->ReleasePlayer(offered, false);
    EXPECT_EQ(offered->GetContract(false, false), nullptr) << "the release ended his contract";
    expectContractsAsTheWalkFindsThem(world, "after a release");

    saveCloseAndLoad();
    expectContractsAsTheWalkFindsThem(world, "after loading");
}

TEST_F(PlayerNextSeasonTest, TheComputersOpenOffersCloseAndTheirMoneyComesBack)
{
    seniorRules->ContractSeasonMinGames = 0;
    CPlayer* player = addPlayer(club(0), season - 25);
    giveContract(*player, *club(0), {kMillion, kMillion, kMillion});
    Contract& offer = giveContract(*player, *club(3), {700000, 700000}, CONTRACT_STATUS_OFFER);
    offer.WillSign = true;
    offer.OwnOrganisation = false;
    offer.DaysUntilAnswer = 30;
    club(3)->offeredMoneySum = 700000;

    changeSeason();
    int open = 0, closed = 0;
    for (const Contract& c : qAsConst(player->Contracts))
        if (c.TeamId == club(3)->id)
            (c.Status == CONTRACT_STATUS_OFFER ? open : c.Status == CONTRACT_STATUS_WITHDRAWN ? closed : open) += 1;
    EXPECT_EQ(open, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(club(3)->offeredMoneySum, 0);
    EXPECT_EQ(player->FranchiseId, club(0)->id);
}

}  // namespace

namespace {

TEST_F(PlayerNextSeasonTest, BadInputLosesNoContractAndCrashesNothing)
{
    seniorRules->ContractSeasonMinGames = 0;
    // A next contract with a club that is gone: not switched to; both contracts stay on his record, ended.
    CPlayer* orphaned = addPlayer(club(0), season - 27);
    giveContract(*orphaned, *club(0), {kMillion});
    giveContract(*orphaned, *club(0), {2 * kMillion}, CONTRACT_STATUS_NEXT).TeamId = 9999;
    // A birth city outside the city list: no nearest club, so the fallback.
    CPlayer* lost = addPlayer(nullptr, season - 16);
    lost->nation = 0;
    lost->birthCity = 1 << 20;
    lost->PlacementMarker = 0;
    // A club whose league is gone: his steps that need it are skipped.
    CPlayer* stray = addPlayer(club(3), season - 25);
    giveContract(*stray, *club(3), {kMillion, kMillion});
    club(3)->leagueId = 77;

    changeSeason();
    EXPECT_EQ(orphaned->FranchiseId, -1);
    ASSERT_EQ(orphaned->Contracts.size(), 2);
    for (const Contract& c : qAsConst(orphaned->Contracts))
        EXPECT_EQ(c.Status, CONTRACT_STATUS_ENDED);
    EXPECT_EQ(lost->FranchiseId, juniorNoCity->id);
    ASSERT_NE(stray->GetContract(false, false), nullptr);
    EXPECT_EQ(stray->GetContract(false, false)->CurrentSeason, 0) << "no league: no contract step";
    club(3)->leagueId = senior->GetId();
}

}  // namespace
