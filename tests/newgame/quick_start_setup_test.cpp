// The quick-start builder's set-up of clubs, rules, leagues, players and scouting regions: on the world built from
// the shipped master database, and case by case on small worlds.
#include "app/start/modern_game_start.h"
#include "app/start/quick_start_builder.h"
#include "database/database.h"
#include "database/name_table_import.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "newgame/quickstart/master_import.h"
#include "newgame/quickstart/quick_start_build.h"
#include "newgame/quickstart/world_completion.h"
#include "support/builder_world.h"
#include "support/mini_world.h"
#include "support/new_game_workplace.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "world/city.h"
#include "world/injury_type.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/players/player_template.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/texts/text_engine.h"
#include "world/world_state.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

#ifndef RKV_MASTER_DIR
#error "RKV_MASTER_DIR names the folder of the master databases the world-data tool writes"
#endif

namespace {

// Matched letter for letter against region names. The order counts too: the last test expects new
// ids to be handed out along this array, with "Quebec" third and "Rest of World" last keeping the
// ids they already have.
const char* const kScoutingNames[] = {"Ontario",       "Western Canada", "Quebec",        "Atlantic Canada",
                                      "Eastern USA",   "Midwest USA",    "Western USA",   "Nordic Europe",
                                      "Former USSR",   "Centr. Europe",  "Western and Southern Europe",
                                      "Rest of World"};

// The opening-day quick start built once from the whole shipped master database; the world stays open.
class BuiltOpeningDay : public ::testing::Test
{
protected:
    // Runs once for the suite, because building from the whole master database is too much to
    // repeat for each test. A failed build is only recorded here; SetUp turns it into a test
    // failure that carries the error text.
    static void SetUpTestSuite()
    {
        s_world = new World;
        s_built = s_world->build(s_error);
    }
    static void TearDownTestSuite()
    {
        delete s_world;
        s_world = nullptr;
    }
    // A fatal failure in SetUp makes googletest skip the test body, so the tests below may read
    // the world lists without checking again that the build succeeded.
    void SetUp() override { ASSERT_TRUE(s_built) << qPrintable(s_error); }

    // Holds what one build needs for as long as its result is looked at. Members are constructed
    // in order of declaration, so the workplace exists before the constructor body fills its state
    // and copies files, and it is destroyed last, after the import and the two sinks.
    struct World
    {
        World()
        {
            // The date puts the build in the season that starts in 2016. The rules test relies on
            // it: a deadline in July or later must lie in 2016, an earlier month in 2017.
            workplace.state.current_year = 2016;
            workplace.state.current_date = QDate(2016, 8, 15);
            workplace.state.start_year = 2016;
            // The target path comes from baseFolder, so the copy has to wait until the workplace
            // member is there. A constructor can't return a result, so the outcome is kept in a
            // flag that build() looks at first.
            copied = rkv_test::copyTestTree(
                rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/default_data/database"),
                QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("database")));
        }
        // The import is emptied before the builder's world is cleared, and both happen in the
        // destructor body, while the workplace member still stands.
        ~World()
        {
            import.clear();
            rkv_test::clearBuilderWorld();
        }
        bool build(QString& error)
        {
            if (!copied) {
                error = QStringLiteral("the default database was not copied");
                return false;
            }
            // Each build starts the global generator from the same seed, so random choices drawn
            // from it don't depend on which tests ran earlier in the process.
            g_Random.seed(125);
            QuickStartBuildRequest request;
            request.kind = master::QuickStartKind::OpeningDay;
            // The folder macro must be a plain string literal: the preprocessor leaves two
            // literals side by side and the compiler joins them into one path.
            request.infoPath = QStringLiteral(RKV_MASTER_DIR "/master/master_info.dat");
            return buildQuickStart(request, import, progress, messages, &error);
        }

        rkv_test::NewGameWorkplace workplace;
        bool copied = false;
        master::MasterImport import;
        NullProgressSink progress;
        RecordingUserMessages messages;
    };

    // Static, because googletest makes a new fixture object for each test, and the world has to
    // outlive them.
    static World* s_world;
    static bool s_built;
    static QString s_error;
};

BuiltOpeningDay::World* BuiltOpeningDay::s_world = nullptr;
bool BuiltOpeningDay::s_built = false;
QString BuiltOpeningDay::s_error;

// Walks the built clubs and sends each active one with a league down one of two branches: the
// nation of its city when its league takes the ClubNationFromCity rule, otherwise the nation and
// region of the league. The small-world test of setClubNationsAndRegions covers the edge cases one
// by one.
TEST_F(BuiltOpeningDay, ClubsTakeTheirLeaguesNationOrTheirCitysInTheLeagueOfSeveralNations)
{
    int byCity = 0;
    int byLeague = 0;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        const CLeague* league = CLeague::get(team->leagueId);
        // Inactive clubs and clubs without a league are passed over, since the expected nation and
        // region are derived from the league.
        if (!team->active || !league)
            continue;
        if (master::leagueTakesRule(master::LeagueRule::ClubNationFromCity, league->GetAbbreviation())) {
            const City* city = City::get(team->cityId);
            ASSERT_NE(city, nullptr) << qPrintable(team->name);
            EXPECT_EQ(int32_t(team->nationId), city->GetNationIndex()) << qPrintable(team->name);
            // -1 stands for no region: a league whose clubs come from several nations can't lend
            // them its own.
            EXPECT_EQ(team->representedRegionId, -1);
            ++byCity;
        } else {
            EXPECT_EQ(team->nationId, league->GetNationIndex()) << qPrintable(team->name);
            EXPECT_EQ(team->representedRegionId, league->GetRegionIndex()) << qPrintable(team->name);
            ++byLeague;
        }
        for (int32_t parent : team->parentTeams) {
            const CTeam* named = CTeam::get(parent);
            // A slot may hold an id that names no club; the lookup then gives null and that is
            // accepted. Only a parent that exists and is inactive counts as a failure, which
            // matches what clearInactiveParentClubs is expected to do in the small world, where
            // the unknown id 77 stays.
            EXPECT_TRUE(!named || named->active) << qPrintable(team->name) << " keeps an inactive parent";
        }
    }
    std::printf("[ figures  ] %d leagues, %d clubs, %d players; %d clubs by city, %d by league\n",
                int(g_LeagueList.size()), int(g_TeamList.size()), int(g_PlayerList.size()), byCity, byLeague);
    // Without these two counts the loop would pass even if one of the branches had never been
    // entered.
    EXPECT_GT(byCity, 0) << "the league of clubs from several nations is in the shipped master data";
    EXPECT_GT(byLeague, 0);
}

// Goes from each league to its rules by index, so rules shared by several leagues would be
// checked, and counted in the printed figures, once for each league.
TEST_F(BuiltOpeningDay, RulesHoldTheirExemptionAndEntryLevelTablesAndDatesOfThisSeason)
{
    int waivers = 0;
    int entryLevel = 0;
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        const LeagueRules* rules = LeagueRules::get(league->m_nRulesIndex);
        ASSERT_NE(rules, nullptr);
        // The row counts follow the flags both ways: eight waiver rows and nine entry-level rows
        // where the flag is set, and zero rows where it isn't.
        EXPECT_EQ(rules->WaiverYearsRows, rules->UsesWaivers ? 8 : 0) << qPrintable(league->GetAbbreviation());
        EXPECT_EQ(rules->WaiverGamesRows, rules->UsesWaivers ? 8 : 0);
        EXPECT_EQ(rules->EntryLevelRows, rules->EntryLevelContracts ? 9 : 0);
        if (rules->UsesWaivers) {
            ++waivers;
            EXPECT_TRUE(rules->WaiverYearsInForce && rules->WaiverGamesInForce);
            // The waiver tables are flat lists with three values to a row. mid(0, 3) is therefore
            // the first row, and mid(21, 3) is row 7, the last of eight, because 7 * 3 = 21.
            EXPECT_EQ(rules->WaiverYearsTable.mid(0, 3), (QVector<uint16_t>{18, 5, 6}));
            EXPECT_EQ(rules->WaiverGamesTable.mid(21, 3), (QVector<uint16_t>{25, 60, 60}));
        }
        if (rules->EntryLevelContracts) {
            ++entryLevel;
            // Row 8 is the last of the nine entry-level rows. Its column 0 holds the age, 25, and
            // column 1 the years for that age: 3 when a variant is set, 1 when the variant is 0.
            EXPECT_EQ(rules->GetEntryLevelValue(8, 0), 25);
            EXPECT_EQ(rules->GetEntryLevelValue(8, 1), rules->EntryLevelVariant != 0 ? 3 : 1);
        }
        // A season runs from July to June, so with a start in 2016 a deadline of 15 March has to
        // read 2017 and one of 1 August 2016. Rules without a deadline hold an invalid date and
        // are skipped.
        for (const QDate& deadline : {rules->TradingDeadlineDate, rules->TransferDeadlineDate})
            if (deadline.isValid()) {
                EXPECT_EQ(deadline.year(), deadline.month() >= 7 ? 2016 : 2017) << qPrintable(deadline.toString());
            }
        // Only leagues in use with a free-agency date of their own pass their dates on to the
        // rules, so the seven days between offer sheets and free agency are asked of those alone.
        if (league->m_bActive && league->m_FreeAgencyDate.isValid()) {
            EXPECT_EQ(rules->OfferSheetDate.daysTo(rules->FreeAgencyDate), 7) << qPrintable(league->GetAbbreviation());
        }
    }
    EXPECT_GT(waivers, 0);
    std::printf("[ figures  ] %d rules with waivers, %d with entry-level contracts\n", waivers, entryLevel);
}

// Checks what settlePlayerContractsAndOrigins must leave behind on the full data: a birth nation
// and city that exist, draft rows without clubs that are gone, and loans written into the
// contract.
TEST_F(BuiltOpeningDay, PlayersAreBornSomewhereAndTheirDraftRowsNameNoClubThatIsGone)
{
    int loaned = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        EXPECT_NE(Nation::get(player->nation), nullptr) << qPrintable(player->GetFullName());
        EXPECT_NE(City::get(player->birthCity), nullptr) << qPrintable(player->GetFullName());
        for (int row = 0; row < player->GetDraftHistoryCount(); ++row) {
            // Column 4 of a draft row is the club that drafted the player. An id that names no
            // club is accepted; a club that is found must be active and belong to a league.
            const CTeam* drafting = CTeam::get(player->GetDraftHistoryValue(row, 4));
            EXPECT_TRUE(!drafting || (drafting->active && drafting->leagueId >= 0))
                << qPrintable(player->GetFullName());
        }
        // A major-junior player held by a senior organisation plays there on loan: his contract names the club.
        const CTeam* club = CTeam::get(player->teamId);
        const Contract* contract = player->GetContract(false, false);
        // The order of the conditions matters, because club and contract are tested for null
        // before they are read. What remains is a player whose organisation exists by id, differs
        // from the club he plays for, and whose club is in a major-junior league.
        if (club && contract && int32_t(player->FranchiseId) >= 0 && player->FranchiseId != player->teamId &&
            master::leagueTakesRule(master::LeagueRule::MajorJunior,
                                    CLeague::get(club->leagueId)->GetAbbreviation())) {
            // If the organisation is among the club's parents, the player is simply with an
            // affiliate and his contract needs no loan entry. The loan is expected only when no
            // parent slot matches.
            bool affiliate = false;
            for (int32_t parent : club->parentTeams)
                affiliate = affiliate || parent == player->FranchiseId;
            if (!affiliate) {
                EXPECT_EQ(contract->JuniorTeamId, club->id) << qPrintable(player->GetFullName());
                ++loaned;
            }
        }
    }
    std::printf("[ figures  ] %d major-junior players on loan from their organisation\n", loaned);
}

// Checks the result of fillLeagueLevels on the shipped data, where levels the master record leaves
// at zero are derived from the first league in the list.
TEST_F(BuiltOpeningDay, EveryLeagueInUseHasEveryRatingLevelAndTheEuropeanOnesTheTopLeaguesBounds)
{
    // The first league in the list is the reference for the others, so its position matters and
    // not its name.
    const CLeague* top = g_LeagueList.first();
    int european = 0;
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        if (!league->m_bActive)
            continue;
        for (int group = RATING_MENTAL; group <= RATING_GOALIE; ++group) {
            SCOPED_TRACE(testing::Message() << qPrintable(league->GetAbbreviation()) << ", group " << group);
            // Zero marks a level that the record left open, so a level above zero shows that it
            // was either given or filled in. Both loops run over consecutive enum values with the
            // ends included.
            for (int column = RATING_MIN; column <= RATING_MAX; ++column)
                EXPECT_GT(league->GetRatingLevel(group, column), 0) << "column " << column;
            EXPECT_LE(league->GetRatingLevel(group, RATING_MIN), league->GetRatingLevel(group, RATING_MAX));
        }
        // The leagues abroad carry neither levels nor gaps in the master data: the top league's bounds, their own
        // averages.
        static const QStringList abroad = {"SES", "LHS", "SHU", "BIL", "AHC", "RIL", "THL"};
        if (abroad.contains(league->GetAbbreviation())) {
            ++european;
            // RATING_AVERAGE is left out of the compared columns on purpose, because these leagues
            // have averages of their own and only the other three must equal the first league's.
            for (int group = RATING_MENTAL; group <= RATING_GOALIE; ++group)
                for (int column : {RATING_MIN, RATING_GOOD, RATING_MAX})
                    EXPECT_EQ(league->GetRatingLevel(group, column), top->GetRatingLevel(group, column))
                        << qPrintable(league->GetAbbreviation()) << ", group " << group << ", column " << column;
        }
    }
    // The counter sits behind the check for leagues in use, so the test also fails if one of the
    // seven abbreviations is absent or its league is inactive.
    EXPECT_EQ(european, 7);
}

// Follows the scouting regions from the lists in memory to the file on disk. The lookups by name
// rest on the first check, that no region name occurs twice.
TEST_F(BuiltOpeningDay, TwelveScoutingRegionsFollowTheMastersAndCoverTheirStates)
{
    ASSERT_GE(g_RegionList.size(), 12);
    // A player sees each name once: the master's regions of those names became the scouting regions.
    QHash<QString, int> named;
    for (const Region* region : qAsConst(g_RegionList))
        ++named[region->name];
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << qPrintable(it.key()) << " listed " << it.value() << " times";
    QHash<QString, const Region*> made;
    QSet<int32_t> ids;
    for (int i = 0; i < 12; ++i) {
        // Found by exact name, and asserted before use. Because each of the twelve is found here,
        // the later made.value(...) calls can't return the null pointer that QHash gives for an
        // unknown key.
        const Region* region = nullptr;
        for (const Region* r : qAsConst(g_RegionList))
            if (r->name == QLatin1String(kScoutingNames[i]))
                region = r;
        ASSERT_NE(region, nullptr) << kScoutingNames[i];
        // A scouting region covers its area by states, so it has the flag set and its list of
        // nations empty.
        EXPECT_TRUE(region->byStates);
        EXPECT_EQ(region->GetNationCount(), 0);
        EXPECT_FALSE(region->states.isEmpty()) << qPrintable(region->name);
        EXPECT_FALSE(region->cities.isEmpty()) << qPrintable(region->name);
        made.insert(region->name, region);
        ids.insert(region->id);
    }
    // The set drops duplicates, so a size of twelve proves that no two scouting regions share an
    // id. The order lists below refer to regions by these ids.
    ASSERT_EQ(ids.size(), 12);
    for (const Region* region : qAsConst(made)) {
        // Lists A and C name twelve entries each. List B has no common length, which is why it is
        // checked only for known ids here and for its 14 entries in the case of Quebec.
        EXPECT_EQ(region->regionListA.size(), 12);
        EXPECT_EQ(region->regionListC.size(), 12);
        for (const QList<uint16_t>* list : {&region->regionListA, &region->regionListB, &region->regionListC})
            for (uint16_t id : *list)
                EXPECT_TRUE(ids.contains(id)) << qPrintable(region->name) << " lists " << id;
    }
    EXPECT_EQ(made.value("Ontario")->regionListA.first(), made.value("Western Canada")->id);
    // The Rest of World region starts its order with itself, whereas Ontario starts with a
    // neighbour.
    EXPECT_EQ(made.value("Rest of World")->regionListA.first(), made.value("Rest of World")->id);
    EXPECT_EQ(made.value("Quebec")->regionListB.size(), 14) << "the Quebec order looks at Western Canada twice";
    // Every state of the United States lies in exactly one of the three regions of that country.
    const Nation* usa = nullptr;
    for (const Nation* nation : qAsConst(g_NationList))
        if (nation->name == QLatin1String("The United States"))
            usa = nation;
    ASSERT_NE(usa, nullptr);
    // Counts how many of the three regions hold the state. A count of 0 would be a gap in the
    // coverage and 2 an overlap, and both fail.
    for (const State* state : qAsConst(g_StateList)) {
        if (state->nationIndex != usa->index)
            continue;
        int holders = 0;
        // The const_cast is there because the region's list holds non-const pointers. contains()
        // only compares the addresses, so the state isn't changed.
        for (const char* name : {"Eastern USA", "Midwest USA", "Western USA"})
            holders += made.value(QLatin1String(name))->states.contains(const_cast<State*>(state)) ? 1 : 0;
        EXPECT_EQ(holders, 1) << qPrintable(state->name);
        EXPECT_FALSE(made.value("Rest of World")->ContainsState(*state)) << qPrintable(state->name);
    }
    // The rest of the world reaches Europe as well.
    bool swedish = false;
    for (const State* state : made.value("Rest of World")->states)
        swedish = swedish || Nation::get(state->nationIndex)->name == QLatin1String("Sweden");
    EXPECT_TRUE(swedish);
    // Goes from the city to its state by index, which shows that the region's cities were picked
    // from the state of that name and not from the whole nation.
    for (const City* city : made.value("Ontario")->cities)
        EXPECT_EQ(State::get(city->stateIndex)->name, QStringLiteral("Ontario"));

    // The quick start written holds them as made.
    QFile file(QDir(rkv_test::NewGameWorkplace::quickStartFolder()).filePath(QStringLiteral("regions.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    // The regions read from the file are new objects, separate from those in g_RegionList, and
    // this test deletes them at the end.
    QList<Region*> written;
    ASSERT_TRUE(readRegionsFile(in, written));
    // Asserted, because the loop below uses one index for both lists. The regions must also come
    // back in the order in which they stand in the world.
    ASSERT_EQ(written.size(), g_RegionList.size());
    for (int i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written.at(i)->name, g_RegionList.at(i)->name);
        EXPECT_EQ(written.at(i)->byStates, g_RegionList.at(i)->byStates) << qPrintable(written.at(i)->name);
        // List B is compared value by value; states and cities are compared by their number.
        EXPECT_EQ(written.at(i)->regionListB, g_RegionList.at(i)->regionListB);
        EXPECT_EQ(written.at(i)->states.size(), g_RegionList.at(i)->states.size());
        EXPECT_EQ(written.at(i)->cities.size(), g_RegionList.at(i)->cities.size());
    }
    qDeleteAll(written);
}

// The whole shipped master database built while leagues of it take the rules no league of ours takes: a feeder
// league with parents and one without, a league of clubs from several nations, a league signing without terms.
class OpeningDayWithOtherRules : public BuiltOpeningDay
{
protected:
    // This suite builds its own world, under its rules.
    static void SetUpTestSuite() {}
    // googletest finds the suite functions by name on the fixture class. These empty ones hide the
    // inherited pair, so the shared world is neither built nor deleted on behalf of this suite.
    static void TearDownTestSuite() {}
    // The inherited SetUp asserts the result of the shared build, which says nothing about the
    // world this suite makes for itself.
    void SetUp() override {}
};

// Hands rules to four leagues, builds the whole world, checks clubs and players in memory, then
// starts a game from the written quick start and checks that the same facts survive the round
// trip.
TEST_F(OpeningDayWithOtherRules, FeederMixedNationAndNoTermsLeaguesStillGiveAWholeWorld)
{
    const QString withParents = QStringLiteral("FHL");
    const QString withoutParents = QStringLiteral("SJS");
    const QString severalNations = QStringLiteral("AHC");
    const QString noTerms = QStringLiteral("PJHL");
    // A rule holds only while its scoped object lives, so all four are named locals made before
    // the build. The world is declared after them and is therefore destroyed first, with the rules
    // still in force.
    const master::ScopedRuleLeague feeder(master::LeagueRule::AffiliateFeeder, withParents);
    const master::ScopedRuleLeague parentlessFeeder(master::LeagueRule::AffiliateFeeder, withoutParents);
    const master::ScopedRuleLeague mixed(master::LeagueRule::MixedNationClubs, severalNations);
    const master::ScopedRuleLeague terms(master::LeagueRule::JuniorNoTeamTerms, noTerms);
    World world;
    QString error;
    ASSERT_TRUE(world.build(error)) << qPrintable(error);
    EXPECT_TRUE(QFileInfo::exists(
        QDir(rkv_test::NewGameWorkplace::quickStartFolder()).filePath(QStringLiteral("players.dat"))));

    QHash<QString, int> clubs;
    QHash<QString, int> players;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        const CLeague* league = CLeague::get(team->leagueId);
        if (!team->active || !league)
            continue;
        // operator[] starts a new abbreviation at zero, so the number of active clubs for each
        // league builds up here and is compared again after the world has been loaded.
        ++clubs[league->GetAbbreviation()];
        if (league->GetAbbreviation() == severalNations) {
            EXPECT_EQ(team->nationId, CTeam::kNoNation) << qPrintable(team->name);
            EXPECT_EQ(team->representedRegionId, league->GetRegionIndex()) << qPrintable(team->name);
        }
    }
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        const CTeam* club = CTeam::get(player->teamId);
        // The condition covers a player without a club as well as one at an inactive club; both
        // end with a null league and are skipped.
        const CLeague* league = club && club->active ? CLeague::get(club->leagueId) : nullptr;
        if (!league)
            continue;
        const QString abbreviation = league->GetAbbreviation();
        // Players of the league of several nations are not looked at, because its rule concerns
        // the nation and region of the clubs.
        if (abbreviation != withParents && abbreviation != withoutParents && abbreviation != noTerms)
            continue;
        ++players[abbreviation];
        // Nobody of these clubs is left without an organisation or a contract with it.
        const CTeam* organisation = CTeam::get(player->FranchiseId);
        // Asserted and not merely expected, since the organisation is dereferenced in the next
        // lines. The same goes for the contract.
        ASSERT_NE(organisation, nullptr) << qPrintable(player->GetFullName()) << " of " << qPrintable(abbreviation);
        EXPECT_TRUE(organisation->active) << qPrintable(player->GetFullName());
        const Contract* contract = player->GetContract(false, false);
        ASSERT_NE(contract, nullptr) << qPrintable(player->GetFullName());
        EXPECT_EQ(contract->TeamId, organisation->id) << qPrintable(player->GetFullName());
    }
    // These counts make sure that each of the four abbreviations was really met; otherwise the
    // loops above would have checked nothing for it.
    for (const QString& abbreviation : {withParents, withoutParents, severalNations, noTerms})
        EXPECT_GT(clubs.value(abbreviation), 0) << qPrintable(abbreviation) << " is in the built world";
    for (const QString& abbreviation : {withParents, withoutParents, noTerms})
        EXPECT_GT(players.value(abbreviation), 0) << qPrintable(abbreviation);
    std::printf("[ figures  ] players of %s %d, %s %d, %s %d; clubs of %s %d\n", qPrintable(withParents),
                players.value(withParents), qPrintable(withoutParents), players.value(withoutParents),
                qPrintable(noTerms), players.value(noTerms), qPrintable(severalNations), clubs.value(severalNations));

    // A new game by the modern road reads the world back as written.
    g_DATABASE->CloseGame(false);
    // The import is emptied once the game is closed and before the new one starts, so the checks
    // below look at what was loaded from disk and not at what the build left in memory.
    world.import.clear();
    ModernGameStart start;
    start.typedName = QStringLiteral("Other Rules");
    start.quickStartName = QStringLiteral("OpeningDay.quick");
    const ModernGameStarted started = startModernGame(start, world.progress, world.messages);
    ASSERT_TRUE(started.ok) << qPrintable(started.error);
    int severalNationsClubs = 0;
    for (const CTeam* team : qAsConst(g_TeamList)) {
        const CLeague* league = CLeague::get(team->leagueId);
        if (team->active && league && league->GetAbbreviation() == severalNations) {
            EXPECT_EQ(team->nationId, CTeam::kNoNation) << qPrintable(team->name);
            ++severalNationsClubs;
        }
    }
    // Comparing with the count taken before the reload shows that no club of this league was lost,
    // gained or made inactive on the way through the files.
    EXPECT_EQ(severalNationsClubs, clubs.value(severalNations));
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        const CTeam* club = CTeam::get(player->teamId);
        const CLeague* league = club && club->active ? CLeague::get(club->leagueId) : nullptr;
        // Only the feeder league without parents is checked again: its players belong to the
        // feeder club itself, and that link has to be found again by id after loading.
        if (league && league->GetAbbreviation() == withoutParents) {
            EXPECT_NE(CTeam::get(player->FranchiseId), nullptr) << qPrintable(player->GetFullName());
        }
    }
}

// --- Small worlds, step by step

// Leagues, clubs, rules, drafts and players in the world lists for one test, deleted again after it.
class SmallWorld : public ::testing::Test
{
protected:
    // The fixture owns whatever its helpers and tests append to these lists, so a test must not
    // delete an object and leave it listed. Each list is emptied right after its objects are
    // deleted, so that the next test starts at index 0, on which the ids and the case tables
    // depend.
    ~SmallWorld() override
    {
        for (CPlayer* player : qAsConst(g_PlayerList))
            delete player;
        g_PlayerList.clear();
        qDeleteAll(g_TeamList);
        g_TeamList.clear();
        qDeleteAll(g_LeagueList);
        g_LeagueList.clear();
        qDeleteAll(g_RulesList);
        g_RulesList.clear();
        qDeleteAll(g_DraftList);
        g_DraftList.clear();
    }

    // Creates an active league together with its own rules. The id is the position in the list, so
    // leagues have to be appended in order and not removed during a test.
    CLeague* league(const char* abbreviation, bool playable, uint16_t nation, int32_t region)
    {
        auto* l = new CLeague;
        l->m_iId = g_LeagueList.size();
        l->m_sAbbreviation = QLatin1String(abbreviation);
        l->m_bPlayable = playable;
        l->m_bActive = true;
        l->m_nNationIndex = nation;
        l->m_iRegionId = region;
        // Read before the rules are appended: with an empty list the league gets index 0, and the
        // new LeagueRules lands exactly there. Swapping the two steps would make the league point
        // one past its rules.
        l->m_nRulesIndex = uint16_t(g_RulesList.size());
        // -1 means that the league has no draft; a test that needs one appends it to g_DraftList
        // and sets the index itself.
        l->m_iDraftIndex = -1;
        l->m_iSecondDraftIndex = -1;
        g_LeagueList.append(l);
        g_RulesList.append(new LeagueRules);
        return l;
    }
    // The id is the list position, so the first club of a test is 0. Tests use this to match
    // g_TeamList with their case tables. A null league gives a club outside the leagues, with id
    // -1.
    CTeam* club(const CLeague* in, int32_t city = 0, bool active = true)
    {
        auto* t = new CTeam;
        t->id = g_TeamList.size();
        t->leagueId = in ? in->m_iId : -1;
        t->cityId = city;
        t->active = active;
        g_TeamList.append(t);
        return t;
    }
    // Null for either club gives -1, meaning none. Nation 0 and city 0 are valid in the small
    // geography, so the origin step has nothing to fill in unless a test changes them.
    CPlayer* player(const CTeam* club, const CTeam* organisation, QDate born = QDate(1995, 3, 1))
    {
        auto* p = new CPlayer;
        p->id = g_PlayerList.size();
        p->teamId = club ? club->id : -1;
        p->FranchiseId = organisation ? organisation->id : -1;
        p->birthDate = born;
        p->nation = 0;
        p->birthCity = 0;
        g_PlayerList.append(p);
        return p;
    }
    // A running contract with the organisation that pays in each of its years.
    static Contract& payingContract(CPlayer& p, int years)
    {
        // AddContract appends, so the last index is the new contract. The returned reference
        // points into the player's own list and shouldn't be kept across another AddContract.
        p.AddContract();
        Contract& c = *p.GetContractAt(uint16_t(p.Contracts.size() - 1));
        // Copies the organisation from the player, which therefore has to be set before this
        // helper is called.
        c.TeamId = p.FranchiseId;
        c.Status = CONTRACT_STATUS_CURRENT;
        // Fills both salary columns for each year: with two years, slots 0 and 1 hold 900000 and
        // 90000. Tests recognise an untouched contract by these amounts and a cleared one by -1.
        for (int slot = 0; slot < years; ++slot) {
            c.SetSalary(slot, 0, 900000);
            c.SetSalary(slot, 1, 90000);
        }
        c.FixedCapHit = 900000;
        return c;
    }

    rkv_test::NewGameWorkplace workplace;
    rkv_test::MiniWorld geography;
};

// Runs setClubNationsAndRegions once over four clubs. Clubs are appended in the order of the
// table, so case i is the club at index i.
TEST_F(SmallWorld, ClubsTakeTheirNationAndRegionByTheirLeaguesRule)
{
    const CLeague* severalNations = league("SHU", true, 2, 0);
    const CLeague* national = league("NCHL", true, 1, 2);
    struct Case
    {
        const CLeague* league;
        int32_t city;
        bool active;
        uint16_t nation;
        int32_t region;
    };
    const Case cases[] = {
        {severalNations, 2, true, 0, -1},       // Toronto: Canada, no region
        {severalNations, 99, true, 9999, 7},    // no such city: kept
        {national, 2, true, 1, 2},              // the league's nation and region
        {national, 2, false, 9999, 7},          // an inactive club is left alone
    };
    for (const Case& c : cases) {
        CTeam* t = club(c.league, c.city, c.active);
        // No nation and region 7 are starting marks that differ from the results of the cases that
        // change, so a club that was left alone can be told from one that was set. The 9999 in the
        // table is the value of kNoNation.
        t->nationId = CTeam::kNoNation;
        t->representedRegionId = 7;
    }
    master::setClubNationsAndRegions();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(g_TeamList.at(i)->nationId, cases[i].nation) << i;
        EXPECT_EQ(g_TeamList.at(i)->representedRegionId, cases[i].region) << i;
    }
}

// The four cases are the combinations of the two flags. The deadlines stand on both sides of the
// season's turn: 30 June 2009 must become 2017, while 1 July 2009, one day later in the year, must
// become 2016.
TEST_F(SmallWorld, RulesGetTheirTablesByTheirFlagsAndDeadlinesMoveIntoTheSeason)
{
    struct Case
    {
        bool waivers;
        bool entryLevel;
        uint16_t variant;
        int waiverRows;
        int entryRows;
        // The years read from row 8, column 1. Without an entry-level table the lookup gives 0;
        // with one it gives 1 for variant 0 and 3 for variant 1.
        uint16_t yearsAt25;
    };
    const Case cases[] = {
        {false, false, 0, 0, 0, 0},
        {true, false, 0, 8, 0, 0},
        {false, true, 0, 0, 9, 1},
        {true, true, 1, 8, 9, 3},
    };
    for (const Case& c : cases) {
        // Appended without a league, so the list holds just these rules and index i matches case
        // i.
        auto* rules = new LeagueRules;
        rules->UsesWaivers = c.waivers;
        rules->EntryLevelContracts = c.entryLevel;
        rules->EntryLevelVariant = c.variant;
        rules->TradingDeadlineDate = QDate(2009, 6, 30);
        rules->TransferDeadlineDate = QDate(2009, 7, 1);
        g_RulesList.append(rules);
    }
    master::completeLeagueRules(2016);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const LeagueRules& r = *g_RulesList.at(i);
        EXPECT_EQ(r.WaiverYearsRows, cases[i].waiverRows) << i;
        EXPECT_EQ(r.WaiverGamesRows, cases[i].waiverRows) << i;
        EXPECT_EQ(r.WaiverYearsInForce, cases[i].waivers) << i;
        EXPECT_EQ(r.EntryLevelRows, cases[i].entryRows) << i;
        EXPECT_EQ(r.GetEntryLevelValue(8, 1), cases[i].yearsAt25) << i;
        EXPECT_EQ(r.TradingDeadlineDate, QDate(2017, 6, 30)) << "June is in the next year";
        EXPECT_EQ(r.TransferDeadlineDate, QDate(2016, 7, 1)) << "July stays in the season's year";
    }
}

TEST_F(SmallWorld, ALeapDayDeadlineKeepsADateInTheSeason)
{
    struct Case
    {
        QDate deadline;
        int32_t worldYear;
        QDate moved;
    };
    // February belongs to the second year of the season, so world year 2016 leads to 2017, where
    // 29 February doesn't exist and the 28th is taken. World year 2015 leads to the leap year
    // 2016, which keeps the 29th. A deadline on the 28th stays there even when the new year is a
    // leap year.
    const Case cases[] = {
        {QDate(2012, 2, 29), 2016, QDate(2017, 2, 28)},  // the season's second year has no leap day
        {QDate(2012, 2, 29), 2015, QDate(2016, 2, 29)},
        {QDate(2013, 2, 28), 2015, QDate(2016, 2, 28)},
    };
    for (const Case& c : cases) {
        auto* rules = new LeagueRules;
        rules->TradingDeadlineDate = c.deadline;
        rules->TransferDeadlineDate = c.deadline;
        g_RulesList.append(rules);
        master::completeLeagueRules(c.worldYear);
        EXPECT_EQ(rules->TradingDeadlineDate, c.moved) << c.worldYear;
        EXPECT_EQ(rules->TransferDeadlineDate, c.moved) << c.worldYear;
        // The rules are removed after each case, because completeLeagueRules works through the
        // whole list and would move the earlier cases again with the next case's year.
        qDeleteAll(g_RulesList);
        g_RulesList.clear();
    }
}

// Covers two separate steps: settleLeagueLevelsAndRulesDates, which derives the dates of the rules
// from the league, and clearInactiveParentClubs, which empties parent slots.
TEST_F(SmallWorld, LeaguesInUseSetTheirRulesDatesAndParentSlotsOfInactiveClubsEmpty)
{
    CLeague* top = league("NCHL", true, 1, 2);
    top->m_FreeAgencyDate = QDate(2017, 6, 30);
    CLeague* unused = league("FHL", true, 1, 2);
    unused->m_bActive = false;
    master::settleLeagueLevelsAndRulesDates();
    // From the league's 30 June the rules get two dates: offer sheets 14 days earlier, on the
    // 16th, and free agency 7 days earlier, on the 23rd. That is the distance of seven days
    // checked on the built world.
    EXPECT_EQ(g_RulesList.at(0)->OfferSheetDate, QDate(2017, 6, 16));
    EXPECT_EQ(g_RulesList.at(0)->FreeAgencyDate, QDate(2017, 6, 23));
    // The second league isn't in use, so its rules keep their invalid date.
    EXPECT_FALSE(g_RulesList.at(1)->OfferSheetDate.isValid());

    CTeam* parent = club(top);
    CTeam* gone = club(top, 0, false);
    CTeam* farm = club(top);
    // One slot for each outcome: an active parent stays, an inactive one becomes -1, and an id
    // without a club is left as it is.
    farm->parentTeams[0] = parent->id;
    farm->parentTeams[1] = gone->id;
    farm->parentTeams[2] = 77;  // names no club: nothing to look at
    master::clearInactiveParentClubs();
    EXPECT_EQ(farm->parentTeams[0], parent->id);
    EXPECT_EQ(farm->parentTeams[1], -1);
    EXPECT_EQ(farm->parentTeams[2], 77);
}

TEST_F(SmallWorld, ALevelTheRecordLeavesAtNoneLiesTheLeaguesGapBelowTheFirstLeagues)
{
    // Created first, because the first league in the list is the one the others take their levels
    // from.
    CLeague* top = league("NCHL", true, 1, 2);
    // Gives each level its own value, so a mix-up of group or column shows. The index is 4 * group
    // + column: the goalies' maximum has index 4 * 4 + 3 = 19 and the value 500 + 190 = 690.
    for (int i = 0; i < CLeague::kRatingLevelCount; ++i)
        top->m_nRatingLevels[i] = uint16_t(500 + 10 * i);
    CLeague* junior = league("SJS", true, 1, 2);
    // One gap for each rating group, in the order mental, physical, offense, defense, goalie.
    const uint16_t gaps[5] = {125, 100, 75, 50, 175};
    std::copy(std::begin(gaps), std::end(gaps), junior->m_nLevelGaps);
    junior->SetRatingLevel(RATING_DEFENSE, RATING_GOOD, 333);  // a level of its own stays
    CLeague* european = league("SES", false, 1, 2);  // no gaps: the first league's levels
    CLeague* unused = league("THL", false, 1, 2);
    unused->m_bActive = false;
    master::fillLeagueLevels();

    struct Case
    {
        int group;
        int column;
        uint16_t junior;
        uint16_t european;
    };
    // A junior level is the first league's value less the gap of the group, for example 690 - 175
    // = 515 for the goalies' maximum. The minimum of offense and of goalies is the exception: the
    // junior league takes 580 and 660 without the gap.
    const Case cases[] = {
        {RATING_MENTAL, RATING_MIN, 500 - 125, 500},     {RATING_MENTAL, RATING_MAX, 530 - 125, 530},
        {RATING_PHYSICAL, RATING_MIN, 540 - 100, 540},   {RATING_PHYSICAL, RATING_GOOD, 560 - 100, 560},
        {RATING_OFFENSE, RATING_MIN, 580, 580},          {RATING_OFFENSE, RATING_AVERAGE, 590 - 75, 590},
        {RATING_DEFENSE, RATING_GOOD, 333, 640},         {RATING_DEFENSE, RATING_MAX, 650 - 50, 650},
        {RATING_GOALIE, RATING_MIN, 660, 660},           {RATING_GOALIE, RATING_MAX, 690 - 175, 690},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << ", column " << c.column);
        EXPECT_EQ(junior->GetRatingLevel(c.group, c.column), c.junior);
        EXPECT_EQ(european->GetRatingLevel(c.group, c.column), c.european);
        EXPECT_EQ(unused->GetRatingLevel(c.group, c.column), 0) << "a league not in use keeps its record";
        // The reference league must come out unchanged, or leagues filled after it would be
        // measured against shifted values.
        EXPECT_EQ(top->GetRatingLevel(c.group, c.column), 500 + 10 * (4 * c.group + c.column));
    }
}

// Sets up four players of one organisation who differ only in where they play: an affiliate, a
// major-junior club, an unrelated club, and no club at all. The expected outcome is decided by
// that place alone.
TEST_F(SmallWorld, APlayerAwayFromHisOrganisationIsTakenOverUnlessAMajorJuniorClubHasHimOnLoan)
{
    const CLeague* top = league("NCHL", true, 1, 2);
    const CLeague* junior = league("PJHL", true, 0, -1);
    CTeam* organisation = club(top);
    CTeam* other = club(top);
    CTeam* farm = club(top);
    // This parent link is all that separates the farm club from the other club of the same league:
    // its player stays with the organisation, while the other club takes its player over.
    farm->parentTeams[0] = organisation->id;
    CTeam* juniorClub = club(junior);
    CPlayer* affiliate = player(farm, organisation);
    payingContract(*affiliate, 2);
    CPlayer* onLoan = player(juniorClub, organisation);
    payingContract(*onLoan, 2);
    CPlayer* takenOver = player(other, organisation);
    payingContract(*takenOver, 2);
    CPlayer* noClub = player(nullptr, organisation);
    payingContract(*noClub, 1);

    // The sink is needed for this one call only. Dereferencing the unique_ptr gives an lvalue that
    // can bind to a non-const reference, and the temporary lives until the statement ends.
    master::settlePlayerContractsAndOrigins(*std::make_unique<NullProgressSink>());

    EXPECT_EQ(int32_t(affiliate->FranchiseId), organisation->id);
    EXPECT_EQ(affiliate->GetContract(false, false)->GetAverageSalary(false), 900000) << "his contract is kept";
    EXPECT_EQ(affiliate->GetContract(false, false)->JuniorTeamId, -1);
    EXPECT_EQ(int32_t(onLoan->FranchiseId), organisation->id);
    // The loan is written into the existing contract, which stays with the organisation and names
    // the junior club; no second contract is made.
    EXPECT_EQ(onLoan->GetContract(false, false)->JuniorTeamId, juniorClub->id);
    EXPECT_EQ(onLoan->GetContract(false, false)->JuniorReturnAge, 0);
    EXPECT_EQ(int32_t(takenOver->FranchiseId), other->id);
    // The old organisation's contract no longer pays him; he was given a new one with the club.
    bool oldCleared = false;
    for (int i = 0; i < takenOver->Contracts.size(); ++i) {
        const Contract* c = takenOver->GetContractAt(uint16_t(i));
        // A cleared contract is recognised by three signs together: no cap hit, no salary in the
        // first year, and the new club as its team, so nothing in it points to the old
        // organisation any more.
        if (c->FixedCapHit == -1 && c->TeamId == other->id && c->GetSalary(0, 0) == -1)
            oldCleared = true;
    }
    EXPECT_TRUE(oldCleared);
    ASSERT_EQ(takenOver->Contracts.size(), 2) << "a new contract with the club that took him over";
    EXPECT_EQ(takenOver->Contracts.first().Status, CONTRACT_STATUS_ENDED);
    // Compares addresses, so the current contract must be the last entry itself and not merely one
    // with equal values.
    EXPECT_EQ(takenOver->GetContract(false, false), &takenOver->Contracts.last());
    EXPECT_EQ(takenOver->Contracts.last().TeamId, other->id);
    EXPECT_EQ(affiliate->Contracts.size(), 1);
    EXPECT_EQ(onLoan->Contracts.size(), 1);
    EXPECT_EQ(int32_t(noClub->teamId), organisation->id) << "a player of no club plays for his organisation";
}

// Tests two clean-ups within one call: rights held by nobody are released once the player is too
// old for the league's draft, and draft rows that name an inactive club are removed.
TEST_F(SmallWorld, RightsNobodyHoldsGoPastTheDraftsAgeAndRowsOfGoneClubsLeaveTheHistory)
{
    CLeague* top = league("NCHL", true, 1, 2);
    auto* draft = new Draft;
    draft->m_Date = QDate(2017, 6, 25);
    // Age is counted on the cut-off day, 15 September 2017, and not on the day of the draft. A
    // player born on 1 March 1996 is 21 by then and above the maximum of 20; one born on 1 October
    // 1996 is still 20.
    draft->m_nCutoffMonth = 9;
    draft->m_nCutoffDay = 15;
    draft->m_iMaximumAgeOne = 20;
    draft->m_nNationOne = 9999;
    draft->m_iRegionOne = -1;
    g_DraftList.append(draft);
    // The helper leaves a league without a draft, so it is linked here to the first entry of
    // g_DraftList.
    top->m_iDraftIndex = 0;
    const CTeam* active = club(top);
    const CTeam* gone = club(top, 0, false);
    struct Case
    {
        QDate born;
        // The holder 0 in the table is the id of the active club, which is the first one created
        // in this test.
        int32_t holder;
        int32_t after;
    };
    const Case cases[] = {
        {QDate(1996, 3, 1), RIGHTS_NOBODY, RIGHTS_RELEASED},  // 21 on the draft's cut-off
        {QDate(1996, 3, 1), 0, 0},                            // a club holds them: kept
        {QDate(1996, 10, 1), RIGHTS_NOBODY, RIGHTS_NOBODY},   // born after the cut-off day: still 20
        {QDate(1998, 3, 1), RIGHTS_NOBODY, RIGHTS_NOBODY},
    };
    for (const Case& c : cases) {
        CPlayer* p = player(nullptr, nullptr, c.born);
        if (c.holder != RIGHTS_NOBODY)
            p->SetLeagueRightsTeam(top->m_iId, c.holder);
    }
    CPlayer* drafted = player(nullptr, nullptr, QDate(1998, 3, 1));
    // Two rows of the gone club stand next to each other, so a removal that skips the row moving
    // up into the freed place would leave one behind. Column 6 names the gone club in each row, to
    // show that a surviving row only loses that reference.
    for (int32_t team : {gone->id, gone->id, active->id}) {
        drafted->AddDraftHistoryRow();
        const int row = drafted->GetDraftHistoryCount() - 1;
        drafted->SetDraftRecordValue(row, 4, team);
        drafted->SetDraftRecordValue(row, 6, gone->id);
    }

    master::settlePlayerContractsAndOrigins(*std::make_unique<NullProgressSink>());

    // The players of the cases were appended before the drafted one, so their list index equals
    // the case index.
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(g_PlayerList.at(i)->GetLeagueRightsTeam(top->m_iId), cases[i].after) << i;
    ASSERT_EQ(drafted->GetDraftHistoryCount(), 1) << "both rows of the club that is gone";
    EXPECT_EQ(drafted->GetDraftHistoryValue(0, 4), active->id);
    EXPECT_EQ(drafted->GetDraftHistoryValue(0, 6), -1);
}

// Each of the four players lacks something different, which shows the order of sources: a known
// city gives the nation, a known nation gives the city, then the club decides, and a free agent
// falls back on the region's cities.
TEST_F(SmallWorld, APlayerWithoutNationOrCityIsBornWhereHisClubOrTheFreeAgentsRegionSays)
{
    const CLeague* swedish = league("SES", true, 2, -1);
    const CTeam* swedishClub = club(swedish);
    CPlayer* ofClub = player(swedishClub, nullptr);
    CPlayer* freeAgent = player(nullptr, nullptr);
    CPlayer* cityOnly = player(nullptr, nullptr);
    CPlayer* nationOnly = player(nullptr, nullptr);
    // Toronto lies in nation 0 and Buffalo in nation 1, so a free agent may end up in either. The
    // checks below therefore accept both nations, but ask that the nation fits the city.
    geography.northAmericaRegion->cities = {geography.toronto, geography.buffalo};
    for (CPlayer* p : {ofClub, freeAgent, cityOnly})
        p->nation = 9999, p->birthCity = -1;
    cityOnly->birthCity = 3;  // Buffalo
    // Keeps nation 0 from the helper and loses only the city, so the city found for him must lie
    // in that nation.
    nationOnly->birthCity = -1;
    master::settlePlayerContractsAndOrigins(*std::make_unique<NullProgressSink>());
    EXPECT_EQ(ofClub->nation, 2);
    EXPECT_EQ(City::get(ofClub->birthCity), geography.stockholm);
    ASSERT_NE(City::get(freeAgent->birthCity), nullptr);
    EXPECT_TRUE(freeAgent->nation == 0 || freeAgent->nation == 1) << "born in the United States or Canada";
    EXPECT_EQ(freeAgent->nation, uint16_t(City::get(freeAgent->birthCity)->GetNationIndex()));
    EXPECT_EQ(cityOnly->nation, 1);
    EXPECT_EQ(cityOnly->birthCity, 3);
    EXPECT_NE(City::get(nationOnly->birthCity), nullptr);
    EXPECT_EQ(City::get(nationOnly->birthCity)->GetNationIndex(), 0);

    // Without that region a free agent stays without.
    geography.northAmericaRegion->name = QStringLiteral("Elsewhere");
    // Made after the region was renamed, since the players above already have their origin and
    // would show nothing.
    CPlayer* unplaced = player(nullptr, nullptr);
    unplaced->nation = 9999;
    unplaced->birthCity = -1;
    master::settlePlayerContractsAndOrigins(*std::make_unique<NullProgressSink>());
    EXPECT_EQ(unplaced->birthCity, -1);
    EXPECT_EQ(unplaced->nation, 9999);
}

// Shows the two questions apart: leagueOfRule names one league, the table's own before scoped ones
// and an earlier scoped one before a later one, while leagueTakesRule accepts each league that
// holds the rule at the moment.
TEST(RuleLeagues, AScopedLeagueTakesTheRuleWhileItLivesAfterTheTablesOwn)
{
    using master::LeagueRule;
    const QString tableFirst = master::leagueOfRule(LeagueRule::MajorJunior);
    ASSERT_FALSE(tableFirst.isEmpty());
    EXPECT_TRUE(master::leagueOfRule(LeagueRule::AffiliateFeeder).isEmpty()) << "no league of ours is a feeder";
    {
        const master::ScopedRuleLeague feeder(LeagueRule::AffiliateFeeder, QStringLiteral("DFL"));
        {
            // The inner scope ends before the outer one, so the checks after it show that only the
            // inner leagues lose their rule while DFL keeps it.
            const master::ScopedRuleLeague second(LeagueRule::AffiliateFeeder, QStringLiteral("EFL"));
            const master::ScopedRuleLeague junior(LeagueRule::MajorJunior, QStringLiteral("XJL"));
            EXPECT_EQ(master::leagueOfRule(LeagueRule::AffiliateFeeder), QStringLiteral("DFL"));
            EXPECT_TRUE(master::leagueTakesRule(LeagueRule::AffiliateFeeder, QStringLiteral("EFL")));
            EXPECT_EQ(master::leagueOfRule(LeagueRule::MajorJunior), tableFirst) << "the table's league comes first";
            EXPECT_TRUE(master::leagueTakesRule(LeagueRule::MajorJunior, QStringLiteral("XJL")));
            EXPECT_FALSE(master::leagueTakesRule(LeagueRule::MixedNationClubs, QStringLiteral("DFL")));
        }
        EXPECT_TRUE(master::leagueTakesRule(LeagueRule::AffiliateFeeder, QStringLiteral("DFL")));
        EXPECT_FALSE(master::leagueTakesRule(LeagueRule::AffiliateFeeder, QStringLiteral("EFL")));
        EXPECT_FALSE(master::leagueTakesRule(LeagueRule::MajorJunior, QStringLiteral("XJL")));
    }
    EXPECT_TRUE(master::leagueOfRule(LeagueRule::AffiliateFeeder).isEmpty());
    EXPECT_FALSE(master::leagueTakesRule(LeagueRule::AffiliateFeeder, QString()));
}

// --- Rules no league of our master data takes, each given to a league of the small world

TEST_F(SmallWorld, AFeederClubsPlayersGoToItsParentsSevenEachAndStayWithoutOne)
{
    // The rule is taken before the leagues are created and lasts to the end of the test; without
    // it DFL would be an ordinary league.
    const master::ScopedRuleLeague feederRule(master::LeagueRule::AffiliateFeeder, QStringLiteral("DFL"));
    const CLeague* top = league("NCHL", true, 1, 2);
    const CLeague* feederLeague = league("DFL", false, 1, 2);
    const CTeam* first = club(top);
    const CTeam* second = club(top);
    const CTeam* gone = club(top, 0, false);
    constexpr int32_t kNone = -1;
    constexpr int32_t kNoSuchClub = 77;
    struct Case
    {
        const char* what;
        int32_t slot0;
        int32_t slot1;
        // Players without a contract come first in the list, so the result shows that moving them
        // doesn't use up the seven places of a parent.
        int withoutContract;  // listed first
        int withContract;
        int toFirst;
        int toSecond;
        int kept;
    };
    // With 16 players and two parents, 7 go to each and 2 stay. In the last case the two players
    // without a contract go to the first parent as well, then 7 of the 8 with one, which makes 9
    // and leaves 1.
    const Case cases[] = {
        {"two parents", first->id, second->id, 0, 16, 7, 7, 2},
        {"one parent", first->id, kNone, 0, 10, 7, 0, 3},
        {"no parent", kNone, kNone, 0, 5, 0, 0, 5},
        {"a parent that is gone", gone->id, kNone, 0, 5, 0, 0, 5},
        {"a slot naming no club", kNoSuchClub, kNone, 0, 5, 0, 0, 5},
        {"only the second slot", kNone, second->id, 0, 9, 0, 7, 2},
        {"players without a contract do not count", first->id, kNone, 2, 8, 9, 0, 1},
    };
    QList<CTeam*> feeders;
    QSet<const CPlayer*> contractless;
    for (const Case& c : cases) {
        CTeam* feeder = club(feederLeague);
        feeder->parentTeams[0] = c.slot0;
        feeder->parentTeams[1] = c.slot1;
        feeders.append(feeder);
        for (int i = 0; i < c.withoutContract + c.withContract; ++i) {
            CPlayer* p = player(feeder, feeder, QDate(1999, 3, 1));
            if (i >= c.withoutContract)
                payingContract(*p, 2);
            else
                contractless.insert(p);
        }
    }

    // As the builder runs them: parents that are gone are emptied first.
    master::clearInactiveParentClubs();
    // Must follow clearInactiveParentClubs: the case with the inactive parent expects its slot to
    // be empty by now, so that the players stay with the feeder.
    master::moveFeederPlayersToParents();

    for (int k = 0; k < int(std::size(cases)); ++k) {
        const Case& c = cases[k];
        int toFirst = 0;
        int toSecond = 0;
        int kept = 0;
        for (const CPlayer* p : qAsConst(g_PlayerList)) {
            // Players are sorted by the club they play for, which the move leaves alone; only
            // their organisation changes.
            if (int32_t(p->teamId) != feeders.at(k)->id)
                continue;
            const int32_t organisation = p->FranchiseId;
            EXPECT_NE(CTeam::get(organisation), nullptr) << c.what << ": a player without organisation";
            const Contract* contract = p->GetContract(false, false);
            ASSERT_NE(contract, nullptr) << c.what;
            EXPECT_EQ(contract->TeamId, organisation) << c.what << ": his contract is with his organisation";
            if (organisation == feeders.at(k)->id) {
                ++kept;
                EXPECT_EQ(contract->GetSalary(0, 0), 900000) << c.what << ": a kept player's contract is his own";
                continue;
            }
            toFirst += organisation == first->id ? 1 : 0;
            toSecond += organisation == second->id ? 1 : 0;
            // A moved player who had a contract now has a standard one at 10000 in both years, in
            // place of the 900000 and 90000 set up before. Players who came without a contract are
            // only checked for having one with their new organisation.
            if (!contractless.contains(p)) {
                EXPECT_EQ(contract->Type, CONTRACT_TYPE_STANDARD) << c.what;
                EXPECT_EQ(contract->GetSalary(0, 0), 10000) << c.what;
                EXPECT_EQ(contract->GetSalary(1, 1), 10000) << c.what;
            }
        }
        EXPECT_EQ(toFirst, c.toFirst) << c.what;
        EXPECT_EQ(toSecond, c.toSecond) << c.what;
        EXPECT_EQ(kept, c.kept) << c.what;
    }
}

// Runs the same step twice, without and with the MixedNationClubs rule, to show that the rule
// makes the difference and not the data of the league.
TEST_F(SmallWorld, ClubsOfALeagueOfSeveralNationsHaveNoNationAndTheLeaguesRegion)
{
    const CLeague* withRegion = league("EHA", true, 2, 1);
    // Shares the abbreviation of the league above, so the rule covers both. Its region id 9 names
    // no region in the small world.
    const CLeague* withoutRegion = league("EHA", true, 2, 9);
    const CLeague* national = league("SES", true, 2, 0);
    CTeam* inRegion = club(withRegion);
    CTeam* regionless = club(withoutRegion);
    CTeam* swedish = club(national);
    for (CTeam* t : {inRegion, regionless, swedish}) {
        t->nationId = 0;
        t->representedRegionId = 7;
    }
    {
        // No league takes the rule: the league's nation and region, whatever the abbreviation.
        master::setClubNationsAndRegions();
        EXPECT_EQ(inRegion->nationId, 2);
        EXPECT_EQ(inRegion->representedRegionId, 1);
    }
    const master::ScopedRuleLeague mixed(master::LeagueRule::MixedNationClubs, QStringLiteral("EHA"));
    // The marks are set again, because the first run has already written nations and regions that
    // could pass for results of the second.
    for (CTeam* t : {inRegion, regionless, swedish}) {
        t->nationId = 0;
        t->representedRegionId = 7;
    }
    master::setClubNationsAndRegions();
    EXPECT_EQ(inRegion->nationId, CTeam::kNoNation);
    EXPECT_EQ(inRegion->representedRegionId, 1);
    EXPECT_EQ(regionless->nationId, CTeam::kNoNation);
    EXPECT_EQ(regionless->representedRegionId, 7) << "a region the world lacks is not taken";
    EXPECT_EQ(swedish->nationId, 2);
    EXPECT_EQ(swedish->representedRegionId, 0);
}

// Checks a side effect of setClubNationsAndRegions: with the rule taken, the area gains the nation
// if it lacks it. Both regions are counted in each case, so an addition to the wrong one shows as
// well.
TEST_F(SmallWorld, TheAreaOfTheLeagueOfSeveralNationsTakesInItsNationOnce)
{
    // The area is the region of id 45, the nation the one of id 100 (Sweden here).
    geography.sweden->id = 100;
    struct Case
    {
        const char* what;
        bool ruleTaken;
        Region* area;
        int iihfNations;
        int northAmericaNations;
    };
    const Case cases[] = {
        {"no league takes the rule", false, geography.northAmericaRegion, 3, 2},
        {"the area lacks the nation", true, geography.northAmericaRegion, 3, 3},
        {"the area lists it already", true, geography.iihf, 3, 2},
        {"no area", true, nullptr, 3, 2},
    };
    club(league("EHA", true, 2, 1));
    for (const Case& c : cases) {
        // The ids are set back in each round, since the case before may have left id 45 on one of
        // the regions. The North American nations are restored too, because one case adds a third.
        geography.iihf->id = 1;
        geography.northAmericaRegion->id = 3;
        geography.northAmericaRegion->nations = {geography.canada, geography.usa};
        if (c.area)
            c.area->id = 45;
        // A pointer lets a case go without the rule, and it drops the rule at the end of the
        // round, before the next case begins.
        std::unique_ptr<master::ScopedRuleLeague> mixed;
        if (c.ruleTaken)
            mixed = std::make_unique<master::ScopedRuleLeague>(master::LeagueRule::MixedNationClubs,
                                                               QStringLiteral("EHA"));
        master::setClubNationsAndRegions();
        master::setClubNationsAndRegions();  // a second run adds nothing more
        EXPECT_EQ(geography.iihf->nations.size(), c.iihfNations) << c.what;
        EXPECT_EQ(geography.northAmericaRegion->nations.size(), c.northAmericaNations) << c.what;
    }
}

// The three players have the same organisation, birth date and no contract, so the kind of
// contract they receive depends only on the club they play for.
TEST_F(SmallWorld, APlayerOfAClubSigningWithoutTermsGetsAJuniorContractFromHisOrganisation)
{
    const master::ScopedRuleLeague terms(master::LeagueRule::JuniorNoTeamTerms, QStringLiteral("JTL"));
    CLeague* top = league("NCHL", true, 1, 2);
    top->m_iLeagueType = LEAGUE_SENIOR;
    const CLeague* withoutTerms = league("JTL", true, 1, 2);
    const CLeague* farm = league("FHL", true, 1, 2);
    CTeam* organisation = club(top);
    CTeam* termsClub = club(withoutTerms);
    CTeam* farmClub = club(farm);
    // Both clubs are affiliates of the organisation, so neither takes its player over. That leaves
    // the rule of the JTL league as the only difference between them.
    for (CTeam* affiliate : {termsClub, farmClub})
        affiliate->parentTeams[0] = organisation->id;
    struct Case
    {
        const CTeam* playsFor;
        bool junior;
    };
    const Case cases[] = {{termsClub, true}, {farmClub, false}, {organisation, false}};
    for (const Case& c : cases)
        player(c.playsFor, organisation, QDate(1997, 3, 1));

    master::settlePlayerContractsAndOrigins(*std::make_unique<NullProgressSink>());

    for (int i = 0; i < int(std::size(cases)); ++i) {
        const CPlayer* p = g_PlayerList.at(i);
        EXPECT_EQ(int32_t(p->FranchiseId), organisation->id) << i;
        const Contract* contract = p->GetContract(false, false);
        ASSERT_NE(contract, nullptr) << i;
        EXPECT_EQ(contract->TeamId, organisation->id) << i;
        EXPECT_EQ(contract->Type == CONTRACT_TYPE_JUNIOR, cases[i].junior) << i;
    }
}

// Works on 41 regions with ids equal to their list positions, two of which already bear the name
// of a scouting region, and checks ids, places, order lists, states and cities after
// addScoutingRegions.
TEST(QuickStartScoutingRegions, TakeTheFreeIdsOrTheirNamesakesPlaceAndTheStatesOfTheirSources)
{
    rkv_test::MiniWorld geography;
    // Regions 0 to 40, "Quebec" (1) and "Rest of World" (40) among them: the ten others take 41 to 50.
    geography.iihf->id = 0;
    geography.quebecRegion->id = 1;
    geography.northAmericaRegion->id = 2;
    for (int id = 3; id <= 40; ++id) {
        auto* filler = new Region;
        filler->id = id;
        filler->name = QStringLiteral("Filler %1").arg(id);
        g_RegionList.append(filler);
    }
    // A master region of the scouting region's own name is its source; Sweden has states, the rest are named.
    auto* rest = new Region;
    rest->id = 40;
    // The last filler, id 40, gives way to this region. It is deleted here and its slot
    // overwritten below, so the list keeps its length: three regions of the small world plus 38
    // others.
    delete g_RegionList.last();
    rest->name = QStringLiteral("Rest of World");
    rest->nations.append(geography.sweden);
    g_RegionList.replace(g_RegionList.size() - 1, rest);
    const int before = g_RegionList.size();
    ASSERT_EQ(before, 41);

    master::addScoutingRegions();

    // Each name once: the two namesakes are the scouting regions now, at their places and with their ids.
    ASSERT_EQ(g_RegionList.size(), before + 10);
    QHash<QString, const Region*> made;
    for (const Region* region : qAsConst(g_RegionList))
        if (std::find(std::begin(kScoutingNames), std::end(kScoutingNames), region->name) != std::end(kScoutingNames)) {
            EXPECT_FALSE(made.contains(region->name)) << qPrintable(region->name) << " listed twice";
            made.insert(region->name, region);
        }
    ASSERT_EQ(made.size(), 12);
    // Compares pointers: the existing object itself was turned into the scouting region, so
    // whatever refers to it stays valid.
    EXPECT_EQ(made.value("Quebec"), geography.quebecRegion);
    EXPECT_EQ(made.value("Rest of World"), rest);
    EXPECT_EQ(g_RegionList.at(1), geography.quebecRegion);
    EXPECT_EQ(g_RegionList.at(40), rest);
    QSet<int32_t> ids;
    // Counts up only for regions that are not namesakes. Ontario gets 41 and Western Canada 42,
    // Quebec keeps 1, Atlantic Canada continues with 43, and the last new region reaches 50.
    int fresh = 41;
    for (const char* name : kScoutingNames) {
        const Region* region = made.value(QLatin1String(name));
        EXPECT_TRUE(region->byStates) << name;
        EXPECT_EQ(region->GetNationCount(), 0) << name;
        if (region != geography.quebecRegion && region != rest) {
            EXPECT_EQ(region->id, fresh++) << name;
        }
        ids.insert(region->id);
    }
    EXPECT_EQ(ids, (QSet<int32_t>{41, 42, 1, 43, 44, 45, 46, 47, 48, 49, 50, 40}));
    for (const Region* region : qAsConst(made))
        for (const QList<uint16_t>* list : {&region->regionListA, &region->regionListB, &region->regionListC})
            for (uint16_t id : *list)
                EXPECT_TRUE(ids.contains(id)) << qPrintable(region->name) << " lists " << id;
    EXPECT_EQ(made.value("Ontario")->regionListA.first(), 42) << "Western Canada first";
    EXPECT_EQ(made.value("Rest of World")->regionListA.first(), 40) << "itself first, by its kept id";
    // No master region "Ontario": no states, but the state of that name still gives its city.
    EXPECT_TRUE(made.value("Ontario")->states.isEmpty());
    EXPECT_EQ(made.value("Ontario")->cities, (QList<City*>{geography.toronto}));
    // The namesake read as its own source: the same state and its cities once, not appended to the old ones.
    EXPECT_EQ(made.value("Quebec")->states, (QList<State*>{geography.quebec}));
    // QList compares element by element, so this checks the order of the cities as well as the
    // absence of duplicates.
    EXPECT_EQ(made.value("Quebec")->cities, (QList<City*>{geography.montreal, geography.quebecCity}));
    // The rest of the world: Sweden's state, reached from the master region and the nations left over, once.
    EXPECT_EQ(made.value("Rest of World")->states, (QList<State*>{geography.stockholmCounty}));
    EXPECT_EQ(made.value("Rest of World")->cities, (QList<City*>{geography.stockholm}));
    EXPECT_TRUE(made.value("Eastern USA")->states.isEmpty()) << "no region of the United States in this world";
}

}  // namespace
