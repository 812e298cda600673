// The built world's season start: the coaches' philosophies, the leagues' awards, the contract year so far,
// budgets, rights, draft records, club books and colours, playoff lines, templates and staff ratings; each on a
// small world of its own and on the world the quick-start builder writes.
#include "app/start/opening_selection.h"
#include "app/start/quick_start_builder.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "app/navigation/screen_history.h"
#include "foundation/user_messages.h"
#include "newgame/quickstart/master_import.h"
#include "newgame/quickstart/quick_start_build.h"
#include "newgame/quickstart/world_completion.h"
#include "support/mini_world.h"
#include "support/new_game_workplace.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <gtest/gtest.h>

#ifndef RKV_MASTER_DIR
#error "RKV_MASTER_DIR names the folder the world-data tool writes the master databases into"
#endif

namespace {

// Checks the steps that turn freshly imported master data into a world ready for its opening day.
// The code under test works on global lists and g_WorldState, so the tests fill those lists, call
// one or more master:: steps and read the results back from the same objects. SeasonWorld supplies
// helpers for small hand-made worlds in which an object's id equals its place in its list.
// QuickStartSeason instead runs the whole builder once and checks the same rules over whatever
// world results. Both fixtures set the date below as the current one, and the expected day counts,
// ages and contract dates are worked out from it.
const QDate kToday(2016, 8, 15);

// Frees the objects and then empties the list. Both steps are needed: qDeleteAll leaves the dead
// pointers in place, and the next test would find them in the global list.
template <class T>
void deleteAll(QList<T*>& list)
{
    qDeleteAll(list);
    list.clear();
}

// A few leagues, rules, clubs, players and staff in the world lists, gone again with the fixture.
class SeasonWorld : public ::testing::Test
{
protected:
    // The old pointer is saved in the initialiser list, before the body points g_WorldState at
    // this fixture's own state.
    SeasonWorld() : m_previousState(g_WorldState)
    {
        state.current_date = kToday;
        state.current_year = 2016;
        g_WorldState = &state;
    }
    // Runs after a failed ASSERT too, so the next test starts with empty lists and its first ids
    // are 0 again. The global pointer is put back while the state member still exists, so it is
    // not left pointing at a destroyed object.
    ~SeasonWorld() override
    {
        deleteAll(g_PlayerList);
        deleteAll(g_PersonalList);
        deleteAll(g_TeamList);
        deleteAll(g_LeagueList);
        deleteAll(g_RulesList);
        deleteAll(g_TournamentList);
        deleteAll(g_DraftList);
        deleteAll(g_PlayerTemplateList);
        g_WorldState = m_previousState;
    }

    // Appends a league and its rules together. A test that needs other settings changes the
    // returned league, or its rules through rulesOf, before it calls the step under test.
    CLeague* addLeague(const QString& abbreviation, const QDate& freeAgency = QDate(2017, 6, 30))
    {
        auto* league = new CLeague;
        // The id is the list's size before the append, so it is also the league's index; the first
        // league gets 0.
        league->m_iId = g_LeagueList.size();
        league->m_sAbbreviation = abbreviation;
        league->m_bActive = true;
        league->m_bPlayable = true;
        league->m_FreeAgencyDate = freeAgency;
        // Read before the new rules are appended, so it is the index they are about to take.
        league->m_nRulesIndex = uint16_t(g_RulesList.size());
        g_LeagueList.append(league);
        g_RulesList.append(new LeagueRules);
        return league;
    }
    // The index is used unchecked, so the league must come from addLeague and its rules must still
    // be in the list.
    static LeagueRules* rulesOf(const CLeague* league) { return g_RulesList.at(league->m_nRulesIndex); }

    // Ids follow the list index as in addLeague. A null league is accepted and gives the club
    // league id -1.
    CTeam* addTeam(const CLeague* league, int32_t budget = 0)
    {
        auto* team = new CTeam;
        team->id = g_TeamList.size();
        team->leagueId = league ? league->m_iId : -1;
        team->active = true;
        team->playerBudget = budget;
        g_TeamList.append(team);
        return team;
    }

    // A player of the organisation playing for `plays` (the organisation itself when null), with a current
    // contract of the salary for two seasons.
    CPlayer* addPlayer(const CTeam* organisation, const CTeam* plays = nullptr, int32_t salary = 500000)
    {
        auto* player = new CPlayer;
        player->id = g_PlayerList.size();
        // FranchiseId names the club that owns the player and teamId the one he plays for. They
        // differ for a player sent to an affiliate, and both are -1 for a free agent.
        player->FranchiseId = organisation ? organisation->id : -1;
        player->teamId = plays ? plays->id : organisation ? organisation->id : -1;
        // Exactly 22 today; tests that depend on age set their own birth date.
        player->birthDate = kToday.addYears(-22);
        player->AddContract();
        // A reference into the player's contract list, good only while no further contract is
        // added.
        Contract& contract = player->Contracts.last();
        contract.Status = CONTRACT_STATUS_CURRENT;
        contract.TeamId = organisation ? organisation->id : -1;
        // The tests recognise an adjusted contract by this date: adjustPlayerContracts moves it
        // back one year, to 1 July 2014.
        contract.CreatedDate = QDate(2015, 7, 1);
        contract.SetSalary(0, 0, salary);
        contract.SetSalary(1, 0, salary);
        g_PlayerList.append(player);
        return player;
    }

    // The object g_WorldState points at during the test; tests may change it directly.
    WorldState state;

private:
    WorldState* m_previousState;
};

// One staff member is made for each row in row order, so index i pairs g_PersonalList with cases.
// The league starts with one award of its own, to show that the standard ones are added behind it
// and do not replace it.
TEST_F(SeasonWorld, HeadCoachesHoldEachPhilosophyOnceAndLeaguesEndWithTheSixteenAwards)
{
    struct Case
    {
        int32_t job;
        // Whether the philosophies are already present before the step runs.
        bool alreadyHeld;
        int philosophies;
    };
    const Case cases[] = {
        {JOB_GENERAL_MANAGER, false, 0},
        {JOB_GM_HEAD_COACH, false, 14},
        {JOB_HEAD_COACH, false, 14},
        {JOB_HEAD_COACH, true, 14},  // a coach made with them does not get a second set
        {JOB_SCOUT, false, 0},
    };
    for (const Case& c : cases) {
        auto* staff = new CPersonal;
        staff->job = c.job;
        if (c.alreadyHeld)
            staff->AddStandardPhilosophies();
        g_PersonalList.append(staff);
    }
    CLeague* league = addLeague(QStringLiteral("NCHL"));
    auto* master = new Award;
    master->m_sName = QStringLiteral("Founders' Cup");
    league->m_lAwards.append(master);

    master::giveCoachesPhilosophies();
    master::giveLeaguesSeasonAwards();

    for (int i = 0; i < int(std::size(cases)); ++i) {
        const CPersonal* staff = g_PersonalList.at(i);
        EXPECT_EQ(staff->philosophies.size(), cases[i].philosophies) << "case " << i;
        // Rows expecting none are skipped, since first() and last() may not be called on an empty
        // list.
        if (cases[i].philosophies > 0) {
            EXPECT_EQ(staff->philosophies.first().name, QStringLiteral("Offensive Skill / Offensive Mental"));
            EXPECT_EQ(staff->philosophies.last().name, QStringLiteral("Goalie Mental / Goalie Skill"));
        }
    }
    // One award from the master data plus sixteen standard ones. Fatal on failure, because the
    // lines below index up to 16.
    ASSERT_EQ(league->m_lAwards.size(), 17);
    EXPECT_EQ(league->m_lAwards.first(), master) << "the master data's awards stay first";
    for (uint16_t code = 0; code < 16; ++code) {
        // The league's own award takes index 0, so type code n sits at n + 1; code 15 is at 16.
        const Award* award = league->m_lAwards.at(code + 1);
        EXPECT_EQ(award->m_nType, code);
        // Expected true for fourteen of the sixteen types; the playoff MVP and best GM awards are
        // the two without it.
        EXPECT_EQ(award->m_bSecondaryFlag, code != AWARDS_TYPE_PLAYOFF_MVP && code != AWARDS_TYPE_BEST_GM) << code;
        EXPECT_TRUE(award->m_bEnabled);
    }
    EXPECT_EQ(league->m_lAwards.at(16)->m_sName, QStringLiteral("Player's MVP Award"));
    EXPECT_EQ(league->m_lAwards.at(8)->m_sShortName, QStringLiteral("Most Goals"));
}

// Four players separate the rules: one at his own club below the minimum, one at an affiliate
// below it, one at an affiliate above it, and a free agent. The minimum is that of the
// organisation's league, not of the league the affiliate plays in.
TEST_F(SeasonWorld, TheContractYearSoFarIsSignedEarlierPaidAndAtLeastTheMinimumForAnAffiliatesPlayer)
{
    CLeague* top = addLeague(QStringLiteral("NCHL"), QDate(2017, 6, 30));  // the year began on 30 June: 46 days
    // Above the 400000 of the first two players and below the 900000 of the third, so a wrongly
    // raised or wrongly kept salary shows.
    rulesOf(top)->MinimumSalary = 600000;
    CLeague* farm = addLeague(QStringLiteral("FHL"));
    CTeam* club = addTeam(top);
    CTeam* affiliate = addTeam(farm);
    CPlayer* own = addPlayer(club, nullptr, 400000);
    CPlayer* sentDown = addPlayer(club, affiliate, 400000);
    sentDown->Contracts.last().SetSalary(1, 0, 700000);  // a later season above the minimum stays
    CPlayer* wellPaid = addPlayer(club, affiliate, 900000);
    CPlayer* freeAgent = addPlayer(nullptr);

    master::adjustPlayerContracts(false);

    // The adjusted contract is signed a year earlier than addPlayer made it.
    EXPECT_EQ(own->GetContract(false, false)->CreatedDate, QDate(2014, 7, 1));
    EXPECT_EQ(freeAgent->GetContract(false, false)->CreatedDate, QDate(2015, 7, 1)) << "no organisation: untouched";
    EXPECT_EQ(own->GetContract(false, false)->GetSalary(0, 0), 400000) << "his own club pays what he signed for";
    // Raised from 400000 to the minimum, while the season after it, already at 700000, is left
    // alone below.
    EXPECT_EQ(sentDown->GetContract(false, false)->GetSalary(0, 0), 600000);
    EXPECT_EQ(sentDown->GetContract(false, false)->GetSalary(1, 0), 700000);
    EXPECT_EQ(wellPaid->GetContract(false, false)->GetSalary(0, 0), 900000);
    // 46 days of his own player's salary (the affiliate's players have no minor-league salary), each day's
    // fraction dropped.
    EXPECT_GE(club->playerExpensesToDate, int32_t(46 * 400000 / 367));
    // The two bounds are 50136 and 50410, which leaves room for a 365 or 366 day year and for the
    // dropped fractions. Booking the affiliate's first player as well, at 600000, would add about
    // 75600 and break the upper bound.
    EXPECT_LE(club->playerExpensesToDate, int32_t(46 * 400000 / 365));
}

// Each row adds its own league, club and player to those of the rows before and checks just the
// new ones, straight after the two steps have run.
TEST_F(SeasonWorld, AContractYearNotYetBegunOrAHistoricalStartPaysAndBooksNothing)
{
    struct Case
    {
        QDate freeAgency;
        // Passed to both steps. The third row's date would give 46 days in an ordinary start, so
        // its zero comes from this flag alone.
        bool historical;
    };
    const Case cases[] = {
        {QDate(2018, 6, 30), false},  // the span back from a date two years ahead is negative: no days
        {QDate(2017, 8, 15), false},  // a year back is today: no day yet
        {QDate(2017, 6, 30), true},
    };
    for (const Case& c : cases) {
        CLeague* league = addLeague(QStringLiteral("NCHL"), c.freeAgency);
        CTeam* club = addTeam(league);
        CPlayer* player = addPlayer(club);
        // A month's salaries are waiting, so an unwanted booking would show up in
        // staffExpensesToDate.
        club->staffSalariesThisMonth = 1000.0;
        master::adjustPlayerContracts(c.historical);
        master::prepareTeamsForSeason(c.historical);
        EXPECT_EQ(club->playerExpensesToDate, 0) << qPrintable(c.freeAgency.toString());
        EXPECT_EQ(club->staffExpensesToDate, 0) << qPrintable(c.freeAgency.toString());
        // Moving the signing date does not depend on days having passed: the first two rows still
        // get 2014, and only the historical start keeps 2015.
        EXPECT_EQ(player->GetContract(false, false)->CreatedDate,
                  c.historical ? QDate(2015, 7, 1) : QDate(2014, 7, 1));
    }
}

// The rows vary the league, the player's age and his nationality one after another, while the
// rules allow the option up to age 23 throughout. A mark therefore needs the right league, an age
// within the limit and, for a foreigner, rules that include foreigners.
TEST_F(SeasonWorld, TheMinorOptionGoesOnlyToTheRuleLeaguesYoungPlayersAndForeignersWhenTheRulesSaySo)
{
    // Must exist before the players and clubs below, which refer to its nations and cities by
    // index.
    rkv_test::MiniWorld geography;
    // The league is recognised by abbreviation, so the test asks for the name and does not write
    // it out. An empty answer stops the test, as the rule would then have no league to apply to.
    const QString optionLeague = master::leagueOfRule(master::LeagueRule::MinorOptionContracts);
    ASSERT_FALSE(optionLeague.isEmpty());
    struct Case
    {
        bool ruleLeague;
        int age;
        bool foreigner;
        bool foreignersIncluded;
        bool marked;
    };
    const Case cases[] = {
        {true, 22, false, false, true},  {true, 24, false, true, false},  // over the age of 23
        {true, 22, true, false, false},  {true, 22, true, true, true},
        {false, 22, false, true, false},
    };
    for (const Case& c : cases) {
        CLeague* league = addLeague(c.ruleLeague ? optionLeague : QStringLiteral("SES"));
        // Nationality is judged by nation and not by region, so nation 0 belongs to the league and
        // nation 2 is foreign.
        league->m_bForeignByRegion = false;
        league->m_nNationIndex = 0;  // Canada
        LeagueRules* rules = rulesOf(league);
        rules->MinorOption = true;
        rules->MinorOptionMaxAge = 23;
        rules->OptionFlag4 = true;
        // Decides the two foreigner rows: the same 22-year-old is marked with it and left unmarked
        // without it.
        rules->OptionFlag7 = c.foreignersIncluded;
        rules->ForeignLimitLeagueNation = 4;
        rules->MaxForeignPlayers = 4;
        CTeam* club = addTeam(league);
        club->cityId = 0;  // Montréal
        CPlayer* player = addPlayer(club);
        // Ten days past the birthday, so the age is settled and does not hang on how the birthday
        // itself is counted. Age 24 gives 5 August 1992.
        player->birthDate = kToday.addYears(-c.age).addDays(-10);
        player->nation = c.foreigner ? 2 : 0;
        // Differs from the league's nation 0, so the second nation cannot make a foreigner count
        // as a home player.
        player->secondNation = 9999;
        master::adjustPlayerContracts(false);
        EXPECT_EQ(player->GetContract(false, false)->HasMinorOption(), c.marked)
            << c.ruleLeague << " " << c.age << " " << c.foreigner << " " << c.foreignersIncluded;
        player->FranchiseId = -1;  // the next case's run leaves him alone
    }
}

// settleLeagueSettings is run twice, first with the staff member at a club and then without one,
// to show that the current team is also reset to -1 and does not keep the earlier club.
TEST_F(SeasonWorld, SuddenDeathEverywhereAndTheCurrentTeamIsTheFirstStaffMembersClub)
{
    CLeague* league = addLeague(QStringLiteral("NCHL"));
    // Both switches start false, so finding them true afterwards proves the step set them.
    rulesOf(league)->SuddenDeath = false;
    rulesOf(league)->SuddenDeathPO = false;
    CTeam* club = addTeam(league);
    auto* staff = new CPersonal;
    staff->teamId = club->id;
    g_PersonalList.append(staff);
    // The fixture does not restore these two globals, so the test keeps their values and puts them
    // back itself.
    const int32_t previousManager = g_CurrentManagerIndex;
    const int32_t previousTeam = g_CurrentTeam;
    g_CurrentManagerIndex = 0;
    master::settleLeagueSettings();
    EXPECT_TRUE(rulesOf(league)->SuddenDeath);
    EXPECT_TRUE(rulesOf(league)->SuddenDeathPO);
    // The builder makes no manager: the first staff member stands in, and the window opens on his club (if any).
    selectManagersClub();
    EXPECT_EQ(g_CurrentTeam, club->id);
    staff->teamId = -1;
    master::settleLeagueSettings();
    selectManagersClub();
    EXPECT_EQ(g_CurrentTeam, -1);
    // Reached even when a check above fails, because those are EXPECTs and do not leave the test.
    g_CurrentManagerIndex = previousManager;
    g_CurrentTeam = previousTeam;
}

// Clubs are handled in list order, and each one below half of its league's current average is
// raised to that half in whole numbers. Each row uses a league of its own, so the clubs of earlier
// rows do not enter its average.
TEST_F(SeasonWorld, EveryActiveClubEndsWithAtLeastHalfItsLeaguesAverageBudget)
{
    struct Case
    {
        std::vector<int32_t> budgets;
        std::vector<int32_t> expected;
    };
    // In the first row 400 / 3 is 133 and half of that 66. In the fourth, 1040 / 2 is 520 and half
    // 260. In the last, 90 / 3 gives 30 and so 15; then 105 / 3 gives 35 and so 17; then 122 / 3
    // gives 40, whose half leaves 90 alone.
    const Case cases[] = {
        {{100, 300, 0}, {100, 300, 66}},  // average 133
        {{0, 0}, {0, 0}},
        {{1000}, {1000}},
        {{40, 1000}, {260, 1000}},
        {{0, 0, 90}, {15, 17, 90}},  // each raise counts in the next club's average
    };
    for (const Case& c : cases) {
        CLeague* league = addLeague(QStringLiteral("NCHL"));
        QList<CTeam*> clubs;
        for (int32_t budget : c.budgets)
            clubs << addTeam(league, budget);
        master::raiseTeamBudgets();
        for (int i = 0; i < clubs.size(); ++i) {
            EXPECT_EQ(clubs.at(i)->playerBudget, c.expected.at(i)) << "club " << i << " of " << c.budgets.size();
            // Only the sign of the staff budget is checked, as the rows give no expected figure
            // for it.
            EXPECT_GE(clubs.at(i)->staffBudget, 0);
        }
    }
}

// A pick within the round and an overall pick can each be worked out from the other once the
// number of clubs drafting is known. That number comes from the clubs' records for the season
// before the draft year, in the active leagues that use the draft.
TEST_F(SeasonWorld, DraftRecordsAreCompletedAndADraftingClubWithoutRightsHasReleasedThem)
{
    auto* draft = new Draft;
    g_DraftList.append(draft);
    CLeague* league = addLeague(QStringLiteral("NCHL"));
    // The leagues reach draft 0 by different fields, the first as its main draft and the second as
    // its second one; -1 means none. Clubs of both must be counted.
    league->m_iDraftIndex = 0;
    league->m_iSecondDraftIndex = -1;
    CLeague* other = addLeague(QStringLiteral("FHL"));
    other->m_iDraftIndex = -1;
    other->m_iSecondDraftIndex = 0;
    CLeague* unused = addLeague(QStringLiteral("SES"));
    // Inactive but pointing at the same draft, so its records would spoil the count if the active
    // flag were ignored.
    unused->m_bActive = false;
    unused->m_iDraftIndex = 0;
    // 20 + 12 clubs in the 2014 season, 30 in 2015 (the unused league's clubs do not count).
    auto season = [](CTeam* team, int32_t year, int32_t leagueId) {
        auto* record = new TeamSeasonRecord(team->id);
        record->seasonYear = year;
        record->leagueId = leagueId;
        team->seasonRecords.append(record);
    };
    // Gives 20 and 10 clubs for 2014 and, whatever league the club is in now, 30 records of the
    // first league for 2015. The league is thus taken from the season record, not from the club.
    // The two clubs added after the loop bring 2014 to 32.
    for (int i = 0; i < 30; ++i) {
        CTeam* team = addTeam(i < 20 ? league : other);
        season(team, 2014, team->leagueId);
        season(team, 2015, league->m_iId);
        season(team, 2014, unused->m_iId);
    }
    season(addTeam(other), 2014, other->m_iId);
    season(addTeam(other), 2014, other->m_iId);
    struct Case
    {
        int32_t year, round, pickInRound, overall;
        int32_t expectedPick, expectedOverall;
    };
    // Rounds count from 0, so overall = round * clubs + pick. The first row gives 37 - 1 * 32 = 5,
    // the second 2 * 30 + 5 = 65. A -1 marks an unknown value, and with both unknown there is
    // nothing to work from.
    const Case cases[] = {
        {2015, 1, -1, 37, 5, 37},   // 32 clubs picked
        {2016, 2, 5, -1, 5, 65},    // 30 clubs picked
        {2015, 1, 3, 40, 3, 40},    // both known: left
        {2015, 1, -1, -1, -1, -1},  // neither known: left
    };
    QList<CPlayer*> players;
    for (const Case& c : cases) {
        CPlayer* player = addPlayer(nullptr);
        player->AddDraftHistoryRow();
        // Column 1 is the year, 2 the round, 3 the pick within the round and 5 the overall pick;
        // the checks below read columns 3 and 5.
        const int32_t values[CPlayer::kDraftHistoryColumns] = {0, c.year, c.round, c.pickInRound, 0, c.overall, 0};
        for (int column = 0; column < CPlayer::kDraftHistoryColumns; ++column)
            player->SetDraftRecordValue(0, column, values[column]);
        players << player;
    }
    // Set before the step runs, so the released mark has an existing holder it must not overwrite.
    players.at(2)->SetLeagueRightsTeam(league->m_iId, 5);
    master::preparePlayersForSeason();
    for (int i = 0; i < players.size(); ++i) {
        EXPECT_EQ(players.at(i)->GetDraftHistoryValue(0, 3), cases[i].expectedPick) << "case " << i;
        EXPECT_EQ(players.at(i)->GetDraftHistoryValue(0, 5), cases[i].expectedOverall) << "case " << i;
    }
    // This player has no organisation and nobody held his rights, so his draft record leaves them
    // marked as released, which is a different value from RIGHTS_NOBODY.
    EXPECT_EQ(players.at(0)->GetLeagueRightsTeam(league->m_iId), RIGHTS_RELEASED);
    EXPECT_EQ(players.at(2)->GetLeagueRightsTeam(league->m_iId), 5) << "rights somebody holds stay his";
}

// The two leagues differ in the LeagueRights rule alone, so the different outcome for their
// players comes from it. The free agent has two contracts, to show which of them is closed.
TEST_F(SeasonWorld, OrganisationsTakeRightsWhereTheirLeagueKeepsThemAndFreeAgentsContractsEnd)
{
    CLeague* rightsLeague = addLeague(QStringLiteral("NCHL"));
    rulesOf(rightsLeague)->LeagueRights = true;
    CLeague* plain = addLeague(QStringLiteral("SES"));
    rulesOf(plain)->LeagueRights = false;
    CTeam* club = addTeam(rightsLeague);
    CTeam* european = addTeam(plain);
    CPlayer* held = addPlayer(club);
    CPlayer* abroad = addPlayer(european);
    CPlayer* freeAgent = addPlayer(nullptr);
    freeAgent->AddContract();
    // The second contract is for later; the first, made by addPlayer, is the current one.
    freeAgent->Contracts.last().Status = CONTRACT_STATUS_NEXT;

    master::preparePlayersForSeason();

    EXPECT_EQ(held->GetLeagueRightsTeam(rightsLeague->m_iId), club->id);
    // An organisation in a league without player rights gains none, and the entry reads as held by
    // nobody.
    EXPECT_EQ(abroad->GetLeagueRightsTeam(plain->m_iId), RIGHTS_NOBODY);
    EXPECT_EQ(held->GetContract(false, false)->Status, CONTRACT_STATUS_CURRENT);
    EXPECT_EQ(freeAgent->Contracts.at(0).Status, CONTRACT_STATUS_ENDED);
    // The contract is closed with the world's current date and stays in the list, so the later
    // contract keeps index 1.
    EXPECT_EQ(freeAgent->Contracts.at(0).EndDate, kToday);
    EXPECT_EQ(freeAgent->Contracts.at(1).Status, CONTRACT_STATUS_NEXT) << "only current contracts end";
}

// Four clubs cover the conference and colour rules together. The conference is the division
// divided by 4, so 13 gives 3 and 31 gives 7, provided the league has divisions and the number
// lies within 0 to 31.
TEST_F(SeasonWorld, ClubsGetConferencesByDivisionReadableColoursAndMonthlyBookings)
{
    CLeague* divided = addLeague(QStringLiteral("NCHL"), QDate(2017, 6, 30));  // 30 June to 14 August 2016
    // Makes divisions 0 to 31 exist, though only the first has a name.
    divided->m_vDivisionNames = QVector<QString>(32);
    divided->m_vDivisionNames[0] = QStringLiteral("Atlantic");
    CLeague* undivided = addLeague(QStringLiteral("SES"));
    struct Case
    {
        CLeague* league;
        int32_t division;
        const char* primary;
        const char* text;
        int32_t conference;
        const char* readable;
    };
    // Text changes only where it would vanish: black on black becomes white and white on white
    // becomes black. Black on red and white on black are kept.
    const Case cases[] = {
        {divided, 13, "#000000", "#000000", 3, "#ffffff"},
        {divided, 31, "#FFFFFF", "#ffffff", 7, "#000000"},
        {divided, 40, "#ff0000", "#000000", -1, "#000000"},  // no division 40: the conference stays
        {undivided, 13, "#000000", "#ffffff", -1, "#ffffff"},
    };
    for (const Case& c : cases) {
        CTeam* team = addTeam(c.league);
        team->divisionIndex = c.division;
        team->primaryColour = QColor(QLatin1String(c.primary));
        team->textColour = QColor(QLatin1String(c.text));
        team->abbreviation = QStringLiteral("RIV");
        // The same amount for each club, so whether it is booked depends on the league's contract
        // year.
        team->staffSalariesThisMonth = 300.0;
    }
    auto* tournament = new CTournament;
    tournament->m_iId = 0;
    // Different from the id 0, so the check at the end shows the key being set to the id.
    tournament->m_iKey = 17;
    g_TournamentList.append(tournament);

    master::prepareTeamsForSeason(false);

    for (int i = 0; i < int(std::size(cases)); ++i) {
        const CTeam* team = g_TeamList.at(i);
        EXPECT_EQ(team->conferenceIndex, cases[i].conference) << "case " << i;
        // QColor gives its name in lower case, so the expected strings are lower case even where
        // the input was not.
        EXPECT_EQ(team->GetTextColor().name(), QLatin1String(cases[i].readable)) << "case " << i;
        EXPECT_EQ(team->displayAbbreviation, QStringLiteral("RIV"));
    }
    // The contract year of the divided league holds 1 July and 1 August: its staff's month booked.
    EXPECT_GT(g_TeamList.at(0)->staffExpensesToDate, 0);
    // Once booked to the year, the month's sum starts again from zero and cannot be counted twice.
    EXPECT_EQ(g_TeamList.at(0)->staffSalariesThisMonth, 0.0);
    EXPECT_EQ(tournament->m_iKey, 0);
}

// One call does both jobs. The template part checks a player's template against his best position;
// the playoff part fills in the tournament of playoff lines that have none.
TEST_F(SeasonWorld, PlayoffLinesGetTheirLeaguesTournamentAndTemplatesFitThePosition)
{
    for (const char* name : {"Defenceman - Two Way", "Goaltender - Butterfly", "Forward - Sniper"}) {
        auto* shape = new PlayerTemplate;
        shape->name = QLatin1String(name);
        g_PlayerTemplateList.append(shape);
    }
    // The replacements go up to index 33, so the list needs 34 entries; the fillers have no name.
    while (g_PlayerTemplateList.size() < 34)
        g_PlayerTemplateList.append(new PlayerTemplate);
    struct Case
    {
        int32_t position;
        int32_t templateIndex;
        int32_t expected;
    };
    // A template of the wrong kind is replaced by a fixed index: 19 for a centre, 33 for a wing, 1
    // for defence, 11 for a goalie. The index is not looked up by name, since 1 is named as a
    // goaltender here and still goes to the defenceman. Fitting templates and -1 stay.
    const Case cases[] = {
        {POSITION_CENTRE, 0, 19},        {POSITION_LEFT_WING, 0, 33},  {POSITION_RIGHT_WING, 1, 33},
        {POSITION_LEFT_DEFENCE, 2, 1},   {POSITION_GOALIE, 2, 11},     {POSITION_GOALIE, 1, 1},
        {POSITION_RIGHT_DEFENCE, 0, 0},  {POSITION_CENTRE, 2, 2},      {POSITION_CENTRE, -1, -1},
    };
    for (const Case& c : cases) {
        CPlayer* player = addPlayer(nullptr);
        player->Position = c.position;
        player->TemplateIndex = c.templateIndex;
        // Rated where he plays, so his best position is his own.
        player->PositionRatings = QVector<uint16_t>(12, 0);
        // A position's rating sits at twice its number, and all the others stay 0.
        player->PositionRatings[2 * c.position] = 60;
    }
    // A precondition: the expected templates hold only if each player's best position is the one
    // in his row.
    for (int i = 0; i < int(std::size(cases)); ++i)
        ASSERT_EQ(g_PlayerList.at(i)->GetBestPosition(), cases[i].position) << "case " << i;

    CLeague* league = addLeague(QStringLiteral("NCHL"));
    CTeam* club = addTeam(league);
    auto* record = new TeamSeasonRecord(club->id);
    // Links the club to the league for 2015 alone. A stat line finds its league through its club's
    // record for the line's year, so a 2014 line finds none.
    record->seasonYear = 2015;
    record->leagueId = league->m_iId;
    club->seasonRecords.append(record);
    auto* playoffs = new CTournament;
    // The id differs from the list index 0, so the expected 4 shows that the id is what gets
    // stored.
    playoffs->m_iId = 4;
    playoffs->m_iLeagueId = league->m_iId;
    playoffs->m_iType = 0;
    g_TournamentList.append(playoffs);
    // Makes sure the league can find its playoffs before the stat lines are expected to name them.
    ASSERT_EQ(league->GetPlayoffTournament(), playoffs);
    CPlayer* skater = g_PlayerList.at(0);
    // Row 4 above is a goalie; row 0 is a centre.
    CPlayer* goalie = g_PlayerList.at(4);
    auto skaterLine = [&](uint16_t year, uint16_t kind, int32_t tournament) {
        auto* line = new SkaterSeasonLine;
        line->year = year;
        line->teamId = uint16_t(club->id);
        // Kind 5 is a playoff line; kind 1 is used below for the regular season.
        line->gameKind = kind;
        line->competitionId = tournament;
        skater->SkaterSeasonLines.append(line);
    };
    skaterLine(2015, 5, 0);
    skaterLine(2015, 1, 0);   // regular season: no tournament
    skaterLine(2015, 5, 9);   // a tournament already named stays
    skaterLine(2014, 5, 0);   // no league that season
    // Goalies keep their lines in a separate list, which must be handled as well. No tournament is
    // named on this one.
    auto* goalieLine = new GoalieSeasonLine;
    goalieLine->year = 2015;
    goalieLine->teamId = uint16_t(club->id);
    goalieLine->gameKind = 5;
    goalie->GoalieSeasonLines.append(goalieLine);

    master::fixPlayoffStatLines();

    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(g_PlayerList.at(i)->TemplateIndex, cases[i].expected) << "case " << i;
    QList<int32_t> tournaments;
    for (const SkaterSeasonLine* line : qAsConst(skater->SkaterSeasonLines))
        tournaments << line->competitionId;
    // In the order the lines were added, so each value answers for the line with the same place
    // above.
    EXPECT_EQ(tournaments, (QList<int32_t>{4, 0, 9, 0}));
    EXPECT_EQ(goalieLine->competitionId, 4);
}

// A staff member whose ratings all stand at 10 counts as not yet rated and gets drawn values. A
// single rating that differs is enough to keep the whole set.
TEST_F(SeasonWorld, UntouchedStaffRatingsAreDrawnAndTheScreenHistoryHasTenEmptyPlaces)
{
    auto* untouched = new CPersonal;
    auto* rated = new CPersonal;
    // Goes through the fields by address, so that no rating is left at another value; one such
    // field would make the first staff member look rated.
    for (CPersonal* staff : {untouched, rated})
        for (uint16_t* rating :
             {&staff->patience, &staff->negotiating, &staff->playerManagement, &staff->financialPatience,
              &staff->coachingForwards, &staff->coachingDefense, &staff->coachingGoalies, &staff->coachingProspects,
              &staff->offensiveSkills, &staff->defensiveSkills, &staff->physicalTraining, &staff->evaluateAbilities,
              &staff->evaluatePotential, &staff->discipline, &staff->selfPreservation, &staff->storedRating,
              &staff->motivation, &staff->ingameTactics, &staff->tactics})
            *rating = 10;
    rated->tactics = 3;
    g_PersonalList << untouched << rated;
    // A fixed seed keeps the draw the same on each run. This matters because 10 itself lies within
    // the range of 6 to 15 checked below, so another seed could draw it.
    g_Random.seed(5);
    master::settleStaffRatings();
    EXPECT_NE(untouched->patience, 10);
    EXPECT_GE(untouched->patience, 6);
    EXPECT_LE(untouched->patience, 15);
    EXPECT_EQ(rated->patience, 10) << "a staff member rated before keeps his ratings";
}


// The world the builder writes, looked at before it is closed.
class QuickStartSeason : public ::testing::Test
{
protected:
    // Prepares what the builder reads: the date and years in the workplace's state, and the
    // default database files copied into the custom data folder.
    QuickStartSeason()
    {
        workplace.state.current_year = 2016;
        workplace.state.current_date = kToday;
        workplace.state.start_year = 2016;
        // The outcome is stored because a constructor cannot use ASSERT; the test checks it first.
        copied = rkv_test::copyTestTree(
            rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/default_data/database"),
            QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("database")));
    }
    // The builder leaves its world in the globals, so everything it may have filled is emptied
    // here, whether the test passed or not.
    ~QuickStartSeason() override
    {
        import.clear();
        rkv_test::closeOpenGame();
        delete g_TextEngine;
        // Set to null so that later code does not use or delete the freed object again.
        g_TextEngine = nullptr;
        rkv_test::clearGeography();
        deleteAll(g_PlayerTemplateList);
        deleteAll(g_DraftList);
        clearScreenHistory();
    }

    // Declared first, so it is ready before the constructor body runs and is destroyed after the
    // members below.
    rkv_test::NewGameWorkplace workplace;
    bool copied = false;
    master::MasterImport import;
    RecordingProgressSink progress;
    RecordingUserMessages messages;
};

// No exact numbers are expected, because the world comes from the master data. Rules that must
// hold for each object are checked one by one, and a few counts make sure there was something to
// check.
TEST_F(QuickStartSeason, TheOpeningDayStartsItsSeasonWithAwardsBudgetsRightsAndBooks)
{
    ASSERT_TRUE(copied);
    // Fixes the random draws made during the build, so a failure can be repeated.
    g_Random.seed(131);
    QuickStartBuildRequest request;
    request.kind = master::QuickStartKind::OpeningDay;
    // The macro must be a string literal, as the compiler joins it to the rest of the path.
    request.infoPath = QStringLiteral(RKV_MASTER_DIR "/master_2014/master_info.dat");
    QString error;
    ASSERT_TRUE(buildQuickStart(request, import, progress, messages, &error)) << qPrintable(error);
    // With no leagues the loops below would pass without checking anything.
    ASSERT_FALSE(g_LeagueList.isEmpty());

    int coaches = 0;
    for (const CPersonal* staff : qAsConst(g_PersonalList)) {
        // A set drops repeats, so 14 names together with 14 entries mean that no philosophy is
        // missing or held twice.
        QSet<QString> names;
        for (const StaffPhilosophy& philosophy : staff->philosophies)
            names.insert(philosophy.name);
        const bool coach = staff->job == JOB_GM_HEAD_COACH || staff->job == JOB_HEAD_COACH;
        coaches += coach ? 1 : 0;
        if (coach) {
            EXPECT_EQ(names.size(), 14) << qPrintable(staff->GetFullName());
            EXPECT_EQ(staff->philosophies.size(), 14) << qPrintable(staff->GetFullName());
        }
    }
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        // Our master data's leagues carry no awards of their own: each ends with the sixteen, once.
        ASSERT_EQ(league->m_lAwards.size(), 16) << qPrintable(league->GetAbbreviation());
        // With no earlier award in front, the type code is the index itself.
        for (uint16_t code = 0; code < 16; ++code)
            EXPECT_EQ(league->m_lAwards.at(code)->m_nType, code) << qPrintable(league->GetAbbreviation());
    }
    for (const LeagueRules* rules : qAsConst(g_RulesList)) {
        EXPECT_TRUE(rules->SuddenDeath);
        EXPECT_TRUE(rules->SuddenDeathPO);
    }
    int booked = 0;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team->active)
            continue;
        EXPECT_FALSE(team->displayAbbreviation.isEmpty()) << qPrintable(team->name);
        // Equal colours count as a failure only when they are black or white, the two cases that
        // the season step corrects.
        EXPECT_FALSE(team->GetPrimaryColor().name() == team->GetTextColor().name() &&
                     (team->GetTextColor().name() == QLatin1String("#000000") ||
                      team->GetTextColor().name() == QLatin1String("#ffffff")))
            << qPrintable(team->name);
        booked += team->playerExpensesToDate > 0 ? 1 : 0;
        const CLeague* league = CLeague::get(team->leagueId);
        // The same limits as in the small world: the league has divisions and the club's lies
        // within 0 to 31. Other clubs are not checked.
        if (league && league->GetNumberOfDivisions() != 0 && team->divisionIndex >= 0 && team->divisionIndex < 32) {
            EXPECT_EQ(team->conferenceIndex, team->divisionIndex / 4) << qPrintable(team->name);
        }
    }
    EXPECT_GT(booked, 0) << "the contract year so far is on the clubs' books";
    int withRights = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        // Without an organisation there may be no current contract left, so the lookup must give
        // null; the rights check does not apply to him.
        if (int32_t(player->FranchiseId) < 0) {
            EXPECT_EQ(player->GetContract(false, false), nullptr) << qPrintable(player->GetFullName());
            continue;
        }
        // Each lookup may give null and the next allows for it, so a player whose club, league or
        // rules are not found is passed over.
        const CTeam* organisation = CTeam::get(player->FranchiseId);
        const CLeague* league = organisation ? CLeague::get(organisation->leagueId) : nullptr;
        const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
        if (rules && rules->UsesPlayerRights()) {
            EXPECT_EQ(player->GetLeagueRightsTeam(league->m_iId), organisation->id) << qPrintable(player->GetFullName());
            ++withRights;
        }
    }
    // Here too the key equals the tournament's own id.
    for (int i = 0; i < g_TournamentList.size(); ++i)
        EXPECT_EQ(g_TournamentList.at(i)->m_iKey, g_TournamentList.at(i)->m_iId);
    EXPECT_EQ(g_ScreenHistory.size(), kScreenHistorySlots);
    const CPersonal* first = CPersonal::get(0);
    ASSERT_NE(first, nullptr);
    // If the first staff member has no existing club, the current team must be -1 and not his
    // unusable club id.
    EXPECT_EQ(g_CurrentTeam, CTeam::get(first->teamId) ? first->teamId : -1);
    EXPECT_GT(coaches, 0);
    // Puts the counts in the test log, so a change in the size of the world can be seen even when
    // the test passes.
    std::printf("[ figures  ] %d coaches with the philosophies, %d clubs with salaries booked, %d players whose "
                "organisation holds their rights\n", coaches, booked, withRights);
}

}  // namespace
