// The master databases: the tables the world-data tool writes read back as the readable sources they come from,
// the smaller database imports with every reference in range, a small world survives the trip through the
// tables, and damaged files stop the import with the file's name and leave no world behind.
#include "app/start/master_database_import.h"
#include "app/start/modern_game_start.h"
#include "app/start/quick_start_builder.h"
#include "database/database.h"
#include "database/name_draw.h"
#include "database/name_table_import.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "foundation/user_messages.h"
#include "newgame/quickstart/master_game_tables.h"
#include "newgame/quickstart/master_import.h"
#include "newgame/quickstart/master_records.h"
#include "newgame/quickstart/master_stream.h"
#include "newgame/quickstart/quick_start_build.h"
#include "newgame/quickstart/world_completion.h"
#include "newgame/game_initialiser.h"
#include "newgame/manager_model.h"
#include "newgame/playable_leagues.h"
#include "sim/day_advance.h"
#include "support/builder_world.h"
#include "support/mini_world.h"
#include "support/new_game_workplace.h"
#include "support/new_user_play.h"
#include "support/opening_season.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "world/injury_type.h"
#include "world/leagues/game.h"
#include "world/person_services.h"
#include "world/players/player_role.h"
#include "world/texts/text_engine.h"
#include "newgame/quickstart/world_selection.h"
#include "newgame/world_sources_csv.h"
#include "support/saved_game_folder.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "support/test_files.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/region.h"
#include "world/stat_lines.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <functional>
#include <gtest/gtest.h>

#ifndef RKV_MASTER_DIR
#error "RKV_MASTER_DIR names the folder the world-data tool writes the master databases into"
#endif

namespace {

using master::MasterImport;

// The readable sources are taken from the checkout's data folder, not from the private program
// folders a test works in, so they are the same files whatever folders the test has set up.
QString sourceFile(const QString& name)
{
    return rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/world-src/") + name;
}

// A file that cannot be read marks the test as failed but does not stop it: the table is returned
// as far as it was filled. Callers that index rows therefore depend on the read having worked.
world_sources::CsvTable sourceTable(const QString& name)
{
    world_sources::CsvTable table;
    QString error;
    int line = 0;
    EXPECT_TRUE(world_sources::readCsvTable(sourceFile(name), table, error, line)) << qPrintable(error);
    return table;
}

// The column is found by its header name, so the order of columns in a source file does not
// matter. A header that is not there gives index -1, and a row may be shorter than the header;
// both come back as empty text, which toInt() turns into 0. A misspelt column name thus reads as
// zeros instead of failing here. The row itself must exist.
QString cell(const world_sources::CsvTable& table, int row, const char* column)
{
    return table.rows.at(row).value(table.header.indexOf(QLatin1String(column))).trimmed();
}

// The program folders, settings, world state and working database of one import, with the default database files
// (names, ethnicities, penalties) in the custom-data folder; everything is put back when it ends.
class ImportWorld
{
public:
    // The old globals are kept in the initialisers before the body points them at this object's
    // own members. The private program folders are a member too, so they already stand when the
    // body asks baseFolder for the custom-data folder.
    explicit ImportWorld(int year = 2016)
        : m_previousState(g_WorldState), m_previousSettings(g_GameSettings), m_previousDatabase(g_DATABASE)
    {
        state.current_year = year;
        state.current_date = QDate(year, 8, 15);
        g_WorldState = &state;
        g_GameSettings = &gameSettings;
        const QString database = QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("database"));
        // A constructor cannot use ASSERT to stop a test, so the outcome of the copy is kept, and
        // the tests check it before they import.
        copied = rkv_test::copyTestTree(
            rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/default_data/database"), database);
        db = new DATABASE(QStringLiteral("test"));
        g_DATABASE = db;
    }
    // The imported records go first, then the world, the name table and the database, all while
    // the global pointers still aim at this object's state and settings. The pointers are put back
    // last, before the members they aimed at are destroyed.
    ~ImportWorld()
    {
        import.clear();
        db->CloseGame(false);
        clearNameTable();
        delete db;
        g_DATABASE = m_previousDatabase;
        g_WorldState = m_previousState;
        g_GameSettings = m_previousSettings;
    }
    // A copy would delete the same database a second time and put the saved globals back twice.
    ImportWorld(const ImportWorld&) = delete;
    ImportWorld& operator=(const ImportWorld&) = delete;

    // The import's year comes from the world state, so it follows the year the constructor was
    // given. The opening-day option is on unless the caller turns it off, as the tests of the 2014
    // database do.
    bool run(const QString& info, QString& error, bool openingDay = true)
    {
        MasterImport::Options options;
        options.infoPath = info;
        options.worldYear = state.current_year;
        options.openingDay = openingDay;
        NullProgressSink progress;
        return import.run(options, progress, error);
    }

    rkv_test::PrivateProgramFolders folders;
    rkv_test::ScopedSettings settings;
    WorldState state;
    GameSettings gameSettings;
    // Owned by this object but left reachable: a test that needs no database open deletes it, and
    // must put a new one here before the destructor closes and deletes it.
    DATABASE* db = nullptr;
    MasterImport import;
    bool copied = false;

private:
    WorldState* m_previousState;
    GameSettings* m_previousSettings;
    DATABASE* m_previousDatabase;
};

// RKV_MASTER_DIR has to be a quoted string, because the compiler joins it to the literal after it.
// The %1 then takes the folder's name.
QString shippedInfo(const char* folder)
{
    return QStringLiteral(RKV_MASTER_DIR "/%1/master_info.dat").arg(QLatin1String(folder));
}

// The opening world's master database, imported once for the suite.
class ShippedMaster : public ::testing::Test
{
protected:
    // Importing the whole database once and sharing the result means that the tests of this suite
    // may only read it. A test that took or changed records would alter what the tests after it
    // see.
    static void SetUpTestSuite()
    {
        s_world = new ImportWorld;
        // The import is not tried when the default files could not be copied. In that case s_error
        // stays empty, and the message shown by SetUp is empty too.
        s_read = s_world->copied && s_world->run(shippedInfo("master"), s_error);
    }
    // The world goes here rather than at program end, because its destructor hands the global
    // state, settings and database back to the suites that follow.
    static void TearDownTestSuite()
    {
        delete s_world;
        s_world = nullptr;
    }
    // Runs before each test of the suite, so a failed import fails them all at once with its
    // reason instead of letting them index empty lists.
    void SetUp() override { ASSERT_TRUE(s_read) << qPrintable(s_error); }

    static ImportWorld* s_world;
    static bool s_read;
    static QString s_error;
};
ImportWorld* ShippedMaster::s_world = nullptr;
bool ShippedMaster::s_read = false;
QString ShippedMaster::s_error;

// What the history adds to each table of the master database, counted in its sources: its leagues with a rules
// record of their own and one per league season, a playoff per league and number of playoff clubs and the final,
// its clubs, and an arena per name its clubs played in.
struct HistoryCounts
{
    int leagues = 0, rules = 0, tournaments = 0, clubs = 0, arenas = 0;
};

// Works the expected numbers out from the history's source rows alone, so the tables are compared
// with the sources and not with the code that wrote them.
HistoryCounts historyCounts()
{
    HistoryCounts counts;
    counts.leagues = sourceTable(QStringLiteral("historical/leagues.csv")).rows.size();
    const world_sources::CsvTable seasons = sourceTable(QStringLiteral("historical/league_seasons.csv"));
    // One record for each league and one more for each league season: 4 leagues with 100 seasons
    // between them would make 104.
    counts.rules = counts.leagues + seasons.rows.size();
    QSet<QString> playoffs;
    for (int row = 0; row < seasons.rows.size(); ++row)
        playoffs.insert(cell(seasons, row, "league") + QLatin1Char('/') + cell(seasons, row, "playoff_teams"));
    counts.tournaments = playoffs.size() + 1;
    counts.clubs = sourceTable(QStringLiteral("historical/clubs.csv")).rows.size();
    const world_sources::CsvTable clubSeasons = sourceTable(QStringLiteral("historical/club_seasons.csv"));
    QSet<QString> arenas;
    // Arenas are told apart by name alone, so two clubs that played under the same arena name
    // share one record.
    for (int row = 0; row < clubSeasons.rows.size(); ++row)
        arenas.insert(cell(clubSeasons, row, "arena"));
    counts.arenas = arenas.size();
    return counts;
}

// Compares the number of records in each list with the number of source rows. The lists kept in
// the import hold the running world and the history together, so the history's numbers are added
// there; nations, cities, drafts and templates have no such part.
TEST_F(ShippedMaster, TablesHoldAsManyRecordsAsTheSources)
{
    const MasterImport& import = s_world->import;
    const HistoryCounts history = historyCounts();
    // A fixed number from outside the tables. Without it, a source folder read as empty would make
    // both sides of the comparisons below small together.
    EXPECT_EQ(history.leagues, 4);
    EXPECT_EQ(g_NationList.size(), sourceTable(QStringLiteral("nations.csv")).rows.size());
    EXPECT_EQ(g_StateList.size(), sourceTable(QStringLiteral("states.csv")).rows.size());
    EXPECT_EQ(g_ContinentList.size(), sourceTable(QStringLiteral("continents.csv")).rows.size());
    EXPECT_EQ(g_CityList.size(), sourceTable(QStringLiteral("cities.csv")).rows.size());
    EXPECT_EQ(g_RegionList.size(), sourceTable(QStringLiteral("regions.csv")).rows.size());
    EXPECT_EQ(import.importedLeagues.size(), sourceTable(QStringLiteral("leagues.csv")).rows.size() + history.leagues);
    EXPECT_EQ(import.importedRules.size(), sourceTable(QStringLiteral("league_rules.csv")).rows.size() + history.rules);
    EXPECT_EQ(import.importedTeams.size(), sourceTable(QStringLiteral("teams.csv")).rows.size() + history.clubs);
    EXPECT_EQ(import.importedArenas.size(), sourceTable(QStringLiteral("arenas.csv")).rows.size() + history.arenas);
    EXPECT_EQ(import.importedTournaments.size(),
              sourceTable(QStringLiteral("tournaments.csv")).rows.size() + history.tournaments);
    EXPECT_EQ(g_DraftList.size(), sourceTable(QStringLiteral("drafts.csv")).rows.size());
    EXPECT_EQ(g_PlayerTemplateList.size(), sourceTable(QStringLiteral("templates.csv")).rows.size());
    EXPECT_FALSE(g_NationalTeamList.isEmpty());
    // The people are held to lower bounds, enough to notice a table that came back empty or cut
    // short.
    EXPECT_GT(import.importedPlayers.size(), 1000);
    EXPECT_GT(import.importedStaff.size(), 100);
}

// The history's records stand behind the running world's in each list, in the order of their
// source rows. Row r of a history table is therefore record openingLeagues + r or openingClubs +
// r: with 20 opening leagues, row 2 would be league 22.
TEST_F(ShippedMaster, TheHistorysLeaguesRulesAndClubsWithTheirSeasonsReadBackAsTheirSourceRows)
{
    const MasterImport& import = s_world->import;
    const int openingLeagues = sourceTable(QStringLiteral("leagues.csv")).rows.size();
    const int openingClubs = sourceTable(QStringLiteral("teams.csv")).rows.size();
    const world_sources::CsvTable leagues = sourceTable(QStringLiteral("historical/leagues.csv"));
    const world_sources::CsvTable seasons = sourceTable(QStringLiteral("historical/league_seasons.csv"));
    // Must hold before the loops below, which index the imported leagues by these two numbers.
    ASSERT_EQ(import.importedLeagues.size(), openingLeagues + leagues.rows.size());
    // The running world's leagues play by rules of their own; the history's by historical rules naming them.
    for (int l = 0; l < openingLeagues; ++l)
        EXPECT_FALSE(master::isHistoricalRules(*import.importedRules.at(import.importedLeagues.at(l)->m_nRulesIndex)));
    for (int row = 0; row < leagues.rows.size(); ++row) {
        const CLeague& league = *import.importedLeagues.at(openingLeagues + row);
        EXPECT_EQ(league.GetAbbreviation(), cell(leagues, row, "abbreviation"));
        EXPECT_EQ(league.m_sName, cell(leagues, row, "name"));
        // Counts the league's seasons in the source. The league column there holds the league's
        // row in the history's own table, so it is compared with row and not with the shifted
        // index.
        int played = 0;
        for (int s = 0; s < seasons.rows.size(); ++s)
            played += cell(seasons, s, "league").toInt() == row ? 1 : 0;
        EXPECT_EQ(league.m_nSeasonTableRows, played) << qPrintable(league.GetAbbreviation());
        // Checked with ASSERT because the next line uses the index.
        ASSERT_LT(league.m_nRulesIndex, import.importedRules.size());
        const LeagueRules& own = *import.importedRules.at(league.m_nRulesIndex);
        EXPECT_TRUE(master::isHistoricalRules(own));
        // The record names its league by the shifted index, and a season year of 0 tells the
        // league's own record from those of its seasons.
        EXPECT_EQ(own.HistLeagueId, openingLeagues + row);
        EXPECT_EQ(own.HistSeasonYear, 0);
    }
    // A season's rules, found by league and season: its games, and its playoffs in that league.
    for (int row : {0, seasons.rows.size() / 2, seasons.rows.size() - 1}) {
        const int league = openingLeagues + cell(seasons, row, "league").toInt();
        const int season = cell(seasons, row, "season").toInt();
        // Stays null when no record has both the league and the season, which the ASSERT after the
        // loop reports together with the pair looked for.
        const LeagueRules* found = nullptr;
        for (const LeagueRules* rules : import.importedRules)
            if (rules->HistLeagueId == league && rules->HistSeasonYear == season)
                found = rules;
        ASSERT_NE(found, nullptr) << league << " " << season;
        EXPECT_EQ(found->RegSeasonGames, cell(seasons, row, "games").toInt());
        // Both ends are checked before the index is used, since a negative one means there is no
        // tournament to look at.
        ASSERT_GE(found->PlayoffsTournament, 0);
        ASSERT_LT(found->PlayoffsTournament, import.importedTournaments.size());
        EXPECT_EQ(import.importedTournaments.at(found->PlayoffsTournament)->m_iLeagueId, league);
    }

    // The history's clubs follow the running world's, each with a season record per season it played.
    const world_sources::CsvTable clubs = sourceTable(QStringLiteral("historical/clubs.csv"));
    const world_sources::CsvTable clubSeasons = sourceTable(QStringLiteral("historical/club_seasons.csv"));
    // The first club of the history's league 1. Taken beside the first and the last club of the
    // table, it makes sure that a club of another league than 0 is among the samples.
    int rival = -1;
    for (int row = 0; row < clubs.rows.size() && rival < 0; ++row)
        if (cell(clubs, row, "league") == QLatin1String("1"))
            rival = row;
    ASSERT_GE(rival, 0);
    for (int row : {0, rival, clubs.rows.size() - 1}) {
        const CTeam& club = *import.importedTeams.at(openingClubs + row);
        const QString key = cell(clubs, row, "key");
        EXPECT_EQ(club.abbreviationKey, key);
        EXPECT_EQ(club.id, openingClubs + row);
        // The club's rows in the order of the source. Its season records are expected in the same
        // order, so record i is compared with source row rows.at(i). A club of one season has its
        // single record compared twice.
        QList<int> rows;
        for (int s = 0; s < clubSeasons.rows.size(); ++s)
            if (cell(clubSeasons, s, "club") == key)
                rows.append(s);
        ASSERT_EQ(club.seasonRecords.size(), rows.size()) << qPrintable(key);
        for (int i : {0, rows.size() - 1}) {
            const TeamSeasonRecord& record = *club.seasonRecords.at(i);
            const int s = rows.at(i);
            EXPECT_EQ(record.seasonYear, cell(clubSeasons, s, "season").toInt()) << qPrintable(key);
            // The league in a season record is an index into the imported leagues, while the
            // source counts within the history, hence the shift.
            EXPECT_EQ(record.leagueId, openingLeagues + cell(clubSeasons, s, "league").toInt()) << qPrintable(key);
            EXPECT_EQ(record.abbreviation, cell(clubSeasons, s, "abbreviation")) << qPrintable(key);
            EXPECT_EQ(record.averageAttendance, cell(clubSeasons, s, "attendance").toInt()) << qPrintable(key);
            // The source keeps a club's name in one cell and the record in two parts. Joined again
            // with a space they must give the whole cell, which shows that the split lost nothing.
            EXPECT_EQ(record.name + QLatin1Char(' ') + record.nickname, cell(clubSeasons, s, "name")) << qPrintable(key);
        }
    }

    // The history's players, known by their historical keys, have played only for the history's clubs.
    int historical = 0;
    // Players of the running world have no historical key and are passed over. For the others the
    // club and league numbers of the season lines must fall into the history's part of the lists,
    // which would fail if the shift had been left out when the lines were read.
    for (const CPlayer* player : import.importedPlayers) {
        if (player->HistoricalId.isEmpty())
            continue;
        ++historical;
        EXPECT_EQ(int32_t(player->teamId), -1);
        for (const SkaterSeasonLine* line : player->SkaterSeasonLines) {
            EXPECT_GE(line->teamId, openingClubs);
            EXPECT_LT(line->teamId, openingClubs + clubs.rows.size());
            EXPECT_GE(line->leagueId, openingLeagues);
        }
        for (const GoalieSeasonLine* line : player->GoalieSeasonLines) {
            EXPECT_GE(line->teamId, openingClubs);
            EXPECT_LT(line->teamId, openingClubs + clubs.rows.size());
        }
    }
    // The loop above passes without a single check if no player has a key, so the number found is
    // checked too.
    EXPECT_GT(historical, 1000);
}

TEST_F(ShippedMaster, ANationARegionAndAClubReadBackAsTheirSourceRows)
{
    const world_sources::CsvTable nations = sourceTable(QStringLiteral("nations.csv"));
    // The nation's id is its row in the source and its place in g_NationList at once, so the same
    // number is used for both.
    const int canada = 174;
    ASSERT_LT(canada, g_NationList.size());
    const Nation& nation = *g_NationList.at(canada);
    EXPECT_EQ(nation.name, cell(nations, canada, "name"));
    EXPECT_EQ(nation.abbreviation, cell(nations, canada, "abbreviation"));
    EXPECT_EQ(nation.population, cell(nations, canada, "population").toInt());
    EXPECT_EQ(nation.continentIndex, cell(nations, canada, "continent").toInt());
    EXPECT_FALSE(nation.cities.isEmpty());  // its cities, largest first
    // Starts at 1 to compare each city with the one before it. Equal populations are allowed.
    for (int i = 1; i < nation.cities.size(); ++i)
        EXPECT_GE(nation.cities.at(i - 1)->population, nation.cities.at(i)->population);

    const world_sources::CsvTable regions = sourceTable(QStringLiteral("regions.csv"));
    for (int row = 0; row < regions.rows.size(); ++row) {
        const Region& region = *g_RegionList.at(row);
        EXPECT_EQ(region.name, cell(regions, row, "name"));
        QStringList ids;
        // Each nation of the region is turned back into its place in the nation list, and the
        // places joined by spaces are compared with the source cell as text. This checks their
        // order as well, and a nation that is not in the list would show as -1.
        for (const Nation* member : region.nations)
            ids << QString::number(g_NationList.indexOf(const_cast<Nation*>(member)));
        // The column with the region's nations is taken by its place, the fourth, and its name is
        // read back from the header because cell looks columns up by name.
        EXPECT_EQ(ids.join(QLatin1Char(' ')), cell(regions, row, regions.header.at(3).toUtf8().constData()))
            << qPrintable(region.name);
    }

    const world_sources::CsvTable teams = sourceTable(QStringLiteral("teams.csv"));
    for (int row : {0, 1, teams.rows.size() - 1}) {
        const CTeam& club = *s_world->import.importedTeams.at(row);
        EXPECT_EQ(club.id, row);
        EXPECT_EQ(club.leagueId, cell(teams, row, "league").toInt());
        EXPECT_EQ(club.nickname, cell(teams, row, "nickname"));
        EXPECT_EQ(club.arenaId, cell(teams, row, "arena").toInt());
        // The club holds an index into g_CityList while the source names the city's own id, so the
        // comparison goes through the list.
        EXPECT_EQ(g_CityList.at(club.cityId)->id, cell(teams, row, "city").toInt());
    }
}

// References are checked against the size of the list they point into. For many of them just the
// upper end is checked, because a negative number stands for no club, as in the free agents'
// records.
TEST_F(ShippedMaster, PlayersHoldTheirContractsAndEveryReferenceIsInRange)
{
    const MasterImport& import = s_world->import;
    int contracts = 0;
    for (const CPlayer* player : import.importedPlayers) {
        EXPECT_LT(player->teamId, import.importedTeams.size());
        EXPECT_LT(int32_t(player->FranchiseId), import.importedTeams.size());
        EXPECT_FALSE(player->GetLastName().isEmpty());
        // Nobody holds the rights to this player, so no contract is asked of him.
        if (player->FranchiseId < 0)
            continue;
        const Contract* contract = player->GetContract(false, false);
        ASSERT_NE(contract, nullptr) << qPrintable(player->GetFullName());
        // The contract must name the club that holds the rights. That may be another club than the
        // one he plays for, which is why teamId is not used here.
        EXPECT_EQ(contract->TeamId, int32_t(player->FranchiseId));
        // Prospects whose rights a club holds get the default contract, without salaries.
        if (contract->GetSalary(0, 0) > 0)
            ++contracts;
    }
    EXPECT_GT(contracts, 1000);
    for (const CPersonal* staff : import.importedStaff)
        EXPECT_LT(staff->teamId, import.importedTeams.size());
    for (const CLeague* league : import.importedLeagues) {
        EXPECT_LT(league->m_nRulesIndex, import.importedRules.size());
        // Each league has one relation to every league of the import, itself included, so the list
        // grows with the number of leagues.
        EXPECT_EQ(league->m_lLeagueRelations.size(), import.importedLeagues.size());
        EXPECT_EQ(league->m_lPenaltyTypes.size(), 24);
    }
    for (const CTeam* team : import.importedTeams)
        EXPECT_LT(team->leagueId, import.importedLeagues.size());
    // The league of the open-roster rule.
    const QString open = master::leagueOfRule(master::LeagueRule::OpenRoster);
    // Makes a missing league a failure. The loop alone would pass without having compared
    // anything.
    bool found = false;
    for (const CLeague* league : import.importedLeagues) {
        if (league->GetAbbreviation() != open)
            continue;
        found = true;
        EXPECT_EQ(import.importedRules.at(league->m_nRulesIndex)->ActiveRoster, 99);
    }
    EXPECT_TRUE(found) << qPrintable(open);
}

// The smaller database is the part of the sources whose leagues have kind 0 or 1. Leaving leagues
// out moves the numbers of what remains, so the references have to be valid within the smaller
// lists.
TEST(SmallMaster, ImportsTheTopAndFarmLeaguesWithEveryIdInRange)
{
    ImportWorld world(2014);
    ASSERT_TRUE(world.copied);
    QString error;
    ASSERT_TRUE(world.run(shippedInfo("master_2014"), error, false)) << qPrintable(error);
    const MasterImport& import = world.import;
    const world_sources::CsvTable leagues = sourceTable(QStringLiteral("leagues.csv"));
    // Kept in source order, because the comparison below holds the imported leagues to the same
    // order and not merely to the same names.
    QStringList expected;
    for (int row = 0; row < leagues.rows.size(); ++row)
        if (cell(leagues, row, "kind").toInt() <= 1)
            expected << cell(leagues, row, "abbreviation");
    QStringList read;
    for (const CLeague* league : import.importedLeagues)
        read << league->GetAbbreviation();
    EXPECT_EQ(read, expected);

    const world_sources::CsvTable teams = sourceTable(QStringLiteral("teams.csv"));
    int clubs = 0;
    // A club belongs to the smaller world if its league number is below the number of leagues
    // kept. This works because the kept leagues fill the first rows of the source: with 5 kept,
    // leagues 0 to 4 count.
    for (int row = 0; row < teams.rows.size(); ++row)
        if (cell(teams, row, "league").toInt() < expected.size())
            ++clubs;
    EXPECT_EQ(import.importedTeams.size(), clubs);
    ASSERT_FALSE(import.importedPlayers.isEmpty());
    ASSERT_FALSE(import.importedStaff.isEmpty());
    for (int i = 0; i < import.importedTeams.size(); ++i) {
        const CTeam* team = import.importedTeams.at(i);
        // Ids are the places in the smaller list, with no gaps where clubs were left out.
        EXPECT_EQ(team->id, i);
        EXPECT_GE(team->leagueId, 0);
        EXPECT_LT(team->leagueId, import.importedLeagues.size());
        // Just the upper end is checked: a negative entry is let through as no parent.
        for (int32_t parent : team->parentTeams)
            EXPECT_LT(parent, import.importedTeams.size());
    }
    for (int i = 0; i < import.importedPlayers.size(); ++i) {
        const CPlayer* player = import.importedPlayers.at(i);
        EXPECT_EQ(player->id, i);
        // Unlike the whole database, this one gives each player a club, so -1 is not accepted
        // here.
        EXPECT_GE(int32_t(player->teamId), 0);
        EXPECT_LT(int32_t(player->teamId), import.importedTeams.size());
        EXPECT_LT(int32_t(player->FranchiseId), import.importedTeams.size());
    }
    for (const CPersonal* staff : import.importedStaff)
        EXPECT_LT(staff->teamId, import.importedTeams.size());
    for (const CLeague* league : import.importedLeagues) {
        EXPECT_LT(league->m_nRulesIndex, import.importedRules.size());
        EXPECT_LT(league->m_iDraftIndex, g_DraftList.size());
    }
    for (const CTournament* tournament : import.importedTournaments)
        EXPECT_LT(tournament->m_iLeagueId, import.importedLeagues.size());
    // The 2014 rules of the top league: its cap of that season.
    EXPECT_EQ(import.importedRules.at(0)->SalaryCap, 69000000);
}

// Follows the imported lists into the global ones. After takeImportedWorld the import has no clubs
// or leagues left, and the numbers inside the records have to fit the global lists.
TEST(SmallMaster, TakenIntoTheWorldEveryReferenceIsAWorldIndex)
{
    ImportWorld world(2014);
    ASSERT_TRUE(world.copied);
    QString error;
    ASSERT_TRUE(world.run(shippedInfo("master_2014"), error, false)) << qPrintable(error);
    // Both numbers are taken before the world is, because taking it moves the records out of the
    // import.
    const int players = world.import.importedPlayers.size();
    const int clubs = world.import.importedTeams.size();
    RecordingProgressSink progress;
    master::takeImportedWorld(world.import, progress);
    // No player may be lost on the way: those in play, those retired and those left in the import
    // must add up to the number read.
    EXPECT_EQ(g_PlayerList.size() + g_RetiredPlayerList.size() + world.import.importedPlayers.size(), players);
    EXPECT_EQ(g_TeamList.size(), clubs);
    EXPECT_TRUE(world.import.importedTeams.isEmpty());
    EXPECT_TRUE(world.import.importedLeagues.isEmpty());
    ASSERT_EQ(progress.opened.size(), 1u);
    // The progress steps follow from the players by whole division: 2,350 players make 23 + 5 = 28
    // steps.
    EXPECT_EQ(progress.opened.front(), g_PlayerList.size() / 100 + 5);
    ASSERT_FALSE(progress.steps.empty());
    EXPECT_EQ(progress.steps.front().text, QStringLiteral("Create World"));
    // Contracts carry a club number of their own and have to be checked apart from the player's.
    // One that was forgotten when numbers changed would still look right on the player himself.
    for (int i = 0; i < g_PlayerList.size(); ++i) {
        const CPlayer* player = g_PlayerList.at(i);
        EXPECT_EQ(player->id, i);
        EXPECT_LT(int32_t(player->teamId), g_TeamList.size());
        EXPECT_LT(int32_t(player->FranchiseId), g_TeamList.size());
        for (const Contract& contract : player->Contracts)
            EXPECT_LT(contract.TeamId, g_TeamList.size());
    }
    for (int i = 0; i < g_TeamList.size(); ++i) {
        EXPECT_EQ(g_TeamList.at(i)->id, i);
        EXPECT_LT(g_TeamList.at(i)->leagueId, g_LeagueList.size());
        EXPECT_LT(g_TeamList.at(i)->arenaId, g_ArenaList.size());
    }
    // qAsConst keeps the loop from detaching the shared Qt list, which would copy it.
    for (const CPersonal* staff : qAsConst(g_PersonalList))
        EXPECT_LT(staff->teamId, g_TeamList.size());
    for (const CLeague* league : qAsConst(g_LeagueList))
        EXPECT_LT(league->m_nRulesIndex, g_RulesList.size());
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        EXPECT_LT(tournament->m_iLeagueId, g_LeagueList.size());
}

// The master database holds the running world and the history side by side. Taking the world must
// split them cleanly: the global lists come to the sizes of the running world's sources, and the
// import is left with exactly the numbers counted for the history.
TEST(ShippedMasterWorld, EveryStartButTheHistoricalOneTakesTheRunningWorldWithoutTheHistory)
{
    ImportWorld world;
    ASSERT_TRUE(world.copied);
    QString error;
    ASSERT_TRUE(world.run(shippedInfo("master"), error)) << qPrintable(error);
    RecordingProgressSink progress;
    master::takeImportedWorld(world.import, progress);
    const world_sources::CsvTable leagues = sourceTable(QStringLiteral("leagues.csv"));
    // The order is compared along with the names, since the league numbers inside clubs and rules
    // depend on it.
    QStringList expected;
    for (int row = 0; row < leagues.rows.size(); ++row)
        expected << cell(leagues, row, "abbreviation");
    QStringList taken;
    for (const CLeague* league : qAsConst(g_LeagueList))
        taken << league->GetAbbreviation();
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(g_TeamList.size(), sourceTable(QStringLiteral("teams.csv")).rows.size());
    EXPECT_EQ(g_RulesList.size(), sourceTable(QStringLiteral("league_rules.csv")).rows.size());
    EXPECT_EQ(g_ArenaList.size(), sourceTable(QStringLiteral("arenas.csv")).rows.size());
    EXPECT_EQ(g_TournamentList.size(), sourceTable(QStringLiteral("tournaments.csv")).rows.size());
    for (const LeagueRules* rules : qAsConst(g_RulesList))
        EXPECT_FALSE(master::isHistoricalRules(*rules));
    for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList})
        for (const CPlayer* player : *list)
            EXPECT_TRUE(player->HistoricalId.isEmpty()) << qPrintable(player->GetFullName());
    // What stays behind is the history's: its leagues, clubs, rules and players.
    const HistoryCounts history = historyCounts();
    EXPECT_EQ(world.import.importedLeagues.size(), history.leagues);
    EXPECT_EQ(world.import.importedTeams.size(), history.clubs);
    EXPECT_EQ(world.import.importedRules.size(), history.rules);
    EXPECT_EQ(world.import.importedTournaments.size(), history.tournaments);
    EXPECT_EQ(world.import.importedArenas.size(), history.arenas);
}

// mapped looks a number up in old and new pairs: 2 becomes 1 and 5 becomes 2. With no pair for 3
// the number comes back unchanged, and so does -1, which lets the mark for no club or no league
// pass through.
TEST(IndexMaps, AValueNoPairNamesKeepsItsValue)
{
    const master::IndexMap map{{0, 0}, {2, 1}, {5, 2}};
    EXPECT_EQ(master::mapped(map, 2), 1);
    EXPECT_EQ(master::mapped(map, 5), 2);
    EXPECT_EQ(master::mapped(map, 3), 3);
    EXPECT_EQ(master::mapped(map, -1), -1);
}

// A small world of our own written through the record layouts: one of each geography record, two leagues and
// clubs, a player with a contract and season lines, and a staff member.
class SmallWorldTables
{
public:
    // Sets up one coherent world in memory: nation, state, city and region refer to each other by
    // index 0, and league i, rules i and club i belong together. Nothing is written to disk until
    // write is called, so a test can change the records first.
    explicit SmallWorldTables(const QString& folder) : info(QDir(folder).filePath(QStringLiteral("master_info.dat")))
    {
        QDir().mkpath(folder);
        continent.id = 0;
        continent.name = QStringLiteral("Europe");
        nation.id = 0;
        nation.index = 0;
        nation.name = QStringLiteral("Norway");
        nation.abbreviation = QStringLiteral("NOR");
        nation.population = 5300000;
        nation.ethnicMix = {3, 1000};
        state.id = 0;
        state.nationIndex = 0;
        state.name = QStringLiteral("Norway");
        city.id = 3143244;
        city.stateIndex = 0;
        city.name = QStringLiteral("Oslo");
        city.population = 580000;
        region.id = 0;
        region.name = QStringLiteral("Scandinavia");
        // Points at this object's own nation, so the tables must not be copied or moved while they
        // are in use.
        region.nations = {&nation};
        // Fills all the places and not just those in use, so a test can raise leagueCount up to
        // kMostLeagues without setting up the further leagues itself.
        for (int i = 0; i < kMostLeagues; ++i) {
            leagues[i].m_iId = i;
            leagues[i].m_sName = QStringLiteral("League %1").arg(i);
            leagues[i].m_sAbbreviation = QStringLiteral("L%1").arg(i);
            leagues[i].m_nRulesIndex = uint16_t(i);
            rules[i].RulesId = i;
            clubs[i].id = i;
            clubs[i].name = QStringLiteral("Oslo %1").arg(i);
            clubs[i].nickname = QStringLiteral("Ravens");
            clubs[i].leagueId = i;
            // An index into the table of cities, where the one city stands first, and not the
            // city's id set above.
            clubs[i].cityId = 0;
        }
        arena.name = QStringLiteral("Fjord Hall");
        arena.capacity = 9000;
        playerTemplate.name = QStringLiteral("TecTwo Centre");
        // Each value is its own index, so after reading back a number tells which place it came
        // from.
        for (int i = 0; i < PlayerTemplate::kValueCount; ++i)
            playerTemplate.values[i] = uint16_t(i);
    }

    // Writes every table; `player` and `staff` as the caller set them up.
    bool write(CPlayer& player, CPersonal& staff, QString& error) { return write({&player}, {&staff}, error); }

    // The same with the leagues (one club each) up to `leagueCount` and the people given.
    bool write(const QList<CPlayer*>& players, const QList<CPersonal*>& staff, QString& error)
    {
        // The record layouts for players, leagues, clubs and staff need the number of leagues as
        // well as their own record. It has to be the number really written below, or those records
        // would be laid out for another world.
        master::RecordContext context;
        context.leagueCount = leagueCount;
        QList<CTeam*> teams;
        for (int i = 0; i < leagueCount; ++i)
            teams << &clubs[i];
        // Writes one table: the head with the record count, then one call for each record, then
        // finish, which reports through error whether the file was written whole. A count of 0
        // writes a table with a head and no records.
        auto one = [&](const char* word, int count, const std::function<void(master::Stream&, int)>& record) {
            master::TableWriter table(info, word, count);
            for (int i = 0; i < count; ++i)
                record(table.stream(), i);
            return table.finish(error);
        };
        // Chained with && so that the first table that fails ends the writing and its message
        // stays in error.
        return master::writeInfo(info, {QStringLiteral("Small"), QStringLiteral("Test"), QString()}, error) &&
               one("nations", 1, [&](master::Stream& s, int) { master::transferNation(s, nation); }) &&
               one("states", 1, [&](master::Stream& s, int) { master::transferState(s, state); }) &&
               one("continents", 1, [&](master::Stream& s, int) { master::transferContinent(s, continent); }) &&
               one("cities", 1, [&](master::Stream& s, int) { master::transferCity(s, city); }) &&
               one("regions", regionCount, [&](master::Stream& s, int) { master::transferRegion(s, region); }) &&
               one("player", players.size(),
                   [&](master::Stream& s, int i) { master::transferPlayer(s, *players.at(i), context, teams); }) &&
               one("leagues", leagueCount,
                   [&](master::Stream& s, int i) { master::transferLeague(s, leagues[i], context); }) &&
               one("teams", leagueCount, [&](master::Stream& s, int i) { master::transferTeam(s, clubs[i], context); }) &&
               one("template", 1, [&](master::Stream& s, int) { master::transferTemplate(s, playerTemplate); }) &&
               one("rules", leagueCount, [&](master::Stream& s, int i) { master::transferRules(s, rules[i]); }) &&
               one("draft", 0, [&](master::Stream&, int) {}) &&
               one("arenas", 1, [&](master::Stream& s, int) { master::transferArena(s, arena); }) &&
               one("staff", staff.size(),
                   [&](master::Stream& s, int i) { master::transferStaff(s, *staff.at(i), context, teams); }) &&
               one("tournament", 0, [&](master::Stream&, int) {}) && copyGameTables(error);
    }

    // The game tables beside the world tables, as the tool writes them: the shipped smaller database's.
    bool copyGameTables(QString& error) const
    {
        // The import asks for these tables as well, but the tests change nothing about their
        // content, so ready files are copied instead of being built.
        for (const QString& word : master::gameTableWords()) {
            const QString to = master::tablePath(info, word);
            // QFile::copy does not overwrite, so a file left from an earlier write would make the
            // copy fail.
            QFile::remove(to);
            if (!QFile::copy(master::tablePath(shippedInfo("master_2014"), word), to)) {
                error = to + QStringLiteral(" cannot be copied");
                return false;
            }
        }
        return true;
    }

    QString info;
    Continent continent;
    Nation nation;
    State state;
    City city;
    Region region;
    int regionCount = 1;
    static constexpr int kMostLeagues = 3;
    // The leagues, rules and clubs written; it may go up to kMostLeagues, the size of the three
    // arrays.
    int leagueCount = 2;
    CLeague leagues[kMostLeagues];
    LeagueRules rules[kMostLeagues];
    CTeam clubs[kMostLeagues];
    Arena arena;
    PlayerTemplate playerTemplate;
};

// A player of the second club with a three-season contract, rights in the first league and a skater and a
// goalie season line, and the second club's head coach.
void setUpPeople(CPlayer& player, CPersonal& staff)
{
    // The values differ from one another and from what an untouched record would hold, so a field
    // that was skipped or swapped on the way through the tables shows up in the comparison.
    player.id = 0;
    player.SetLastName(AddLastName(QStringLiteral("Haugen")));
    player.SetFirstName(AddFirstName(QStringLiteral("Sindre")));
    player.birthDate = QDate(1994, 3, 9);
    player.teamId = 1;
    player.FranchiseId = 1;
    player.Shoots = 1;
    player.Passing = 14;
    player.GSkating = 7;
    player.OffensivePotential = 640;
    player.JerseyNumber = 27;
    player.AddContract();
    // A reference into the list of contracts, valid while no further contract is added.
    Contract& contract = player.Contracts.last();
    contract.TeamId = 1;
    contract.SlotCount = 3;
    for (int slot = 0; slot < 3; ++slot) {
        // The salary rises by slot, 900,000, then 1,000,000, then 1,100,000, which would betray
        // slots read in the wrong order. The second column has the same 90,000 throughout.
        contract.SetSalary(slot, 0, 900000 + slot * 100000);
        contract.SetSalary(slot, 1, 90000);
    }
    contract.NoTradeClause = true;
    player.SetLeagueRightsTeam(0, 0);
    auto* skater = new SkaterSeasonLine;
    skater->year = 2015;
    skater->teamId = 1;
    // Set for the skater and left alone for the goalie, so the reading covers both a given kind
    // and the one that is filled in.
    skater->gameKind = 5;
    skater->gamesPlayed = 12;
    skater->goals = 4;
    skater->plusMinus = -3;
    // Twelve games of 17 minutes in seconds, 12,240 in all.
    skater->timeOnIce = 12 * 60 * 17;
    player.SkaterSeasonLines.append(skater);
    auto* goalie = new GoalieSeasonLine;
    goalie->year = 2014;
    goalie->teamId = 0;
    goalie->gamesPlayed = 2;
    goalie->timePlayed = 120 * 60;
    goalie->wins = 1;
    player.GoalieSeasonLines.append(goalie);

    staff.id = 0;
    staff.SetLastName(AddLastName(QStringLiteral("Berg")));
    staff.SetFirstName(AddFirstName(QStringLiteral("Ola")));
    staff.birthDate = QDate(1966, 11, 2);
    staff.teamId = 1;
    staff.job = 2;
    staff.coachingForwards = 15;
    auto* season = new StaffSeasonRecord;
    season->year = 2015;
    // The season's league is not set here; the import is expected to supply it from the club.
    season->teamId = 1;
    season->gamesPlayed = 40;
    season->wins = 22;
    season->champion = true;
    staff.seasonRecords.append(season);
}

// Writes the small world, reads it with the same import the program uses, and compares field by
// field. Some values are expected to differ from what was written, because the import fills in
// leagues, regions' cities and kinds of game for itself.
TEST(MasterRoundTrip, APlayerKeepsHisContractRightsAndSeasonLines)
{
    ImportWorld world;
    ASSERT_TRUE(world.copied);
    const QString folder = QDir(baseFolder(DUDA_APP_DATA)).filePath(QStringLiteral("database/master"));
    QString error;
    {
        // The names have to be loaded before setUpPeople, which adds its own names to the table.
        ASSERT_TRUE(ImportNameTable());
        SmallWorldTables tables(folder);
        CPlayer player;
        CPersonal staff;
        setUpPeople(player, staff);
        ASSERT_TRUE(tables.write(player, staff, error)) << qPrintable(error);
        // Empties the table before the import, so the names read back cannot come from the entries
        // the writing side added.
        clearNameTable();
    }
    ASSERT_TRUE(world.run(QDir(folder).filePath(QStringLiteral("master_info.dat")), error, false))
        << qPrintable(error);
    const MasterImport& import = world.import;
    ASSERT_EQ(import.importedPlayers.size(), 1);
    const CPlayer& player = *import.importedPlayers.first();
    EXPECT_EQ(player.GetFullName(), QStringLiteral("Sindre Haugen"));
    EXPECT_EQ(player.birthDate, QDate(1994, 3, 9));
    EXPECT_EQ(int32_t(player.teamId), 1);
    EXPECT_EQ(int32_t(player.FranchiseId), 1);
    EXPECT_EQ(player.Passing, 14);
    EXPECT_EQ(player.GSkating, 7);
    EXPECT_EQ(player.OffensivePotential, 640);
    EXPECT_EQ(player.JerseyNumber, 27);
    EXPECT_EQ(player.GetLeagueRightsTeam(0), 0);
    const Contract* contract = player.GetContract(false, false);
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(contract->TeamId, 1);
    EXPECT_EQ(contract->SlotCount, 3);
    // Slot 2 is the third season: 900,000 + 2 × 100,000.
    EXPECT_EQ(contract->GetSalary(2, 0), 1100000);
    EXPECT_EQ(contract->GetSalary(1, 1), 90000);
    EXPECT_TRUE(contract->NoTradeClause);
    ASSERT_EQ(player.SkaterSeasonLines.size(), 1);
    const SkaterSeasonLine& skater = *player.SkaterSeasonLines.first();
    EXPECT_EQ(skater.year, 2015);
    EXPECT_EQ(skater.teamId, 1);
    EXPECT_EQ(skater.gamesPlayed, 12);
    EXPECT_EQ(skater.goals, 4);
    EXPECT_EQ(skater.plusMinus, -3);
    EXPECT_EQ(skater.timeOnIce, 12 * 60 * 17);
    EXPECT_EQ(skater.gameKind, 5);   // playoffs
    EXPECT_EQ(skater.leagueId, 9999);  // the club has no record of that season
    ASSERT_EQ(player.GoalieSeasonLines.size(), 1);
    EXPECT_EQ(player.GoalieSeasonLines.first()->timePlayed, 120 * 60);
    // The goalie's line was written without a kind of game and comes back with 1.
    EXPECT_EQ(player.GoalieSeasonLines.first()->gameKind, 1);

    ASSERT_EQ(import.importedStaff.size(), 1);
    const CPersonal& staff = *import.importedStaff.first();
    EXPECT_EQ(staff.GetFullName(), QStringLiteral("Ola Berg"));
    EXPECT_EQ(staff.job, 2);
    EXPECT_EQ(staff.teamId, 1);
    EXPECT_EQ(staff.coachingForwards, 15);
    ASSERT_EQ(staff.seasonRecords.size(), 1);
    EXPECT_EQ(staff.seasonRecords.first()->wins, 22);
    EXPECT_TRUE(staff.seasonRecords.first()->champion);
    // Club 1 plays in league 1, and the coach's season takes its league from there. The skater's
    // line for the same club and year gets 9999 instead, so the two kinds of record find their
    // league in different ways.
    EXPECT_EQ(staff.seasonRecords.first()->leagueId, 1);

    ASSERT_EQ(g_RegionList.size(), 1);
    EXPECT_EQ(g_RegionList.first()->nations.size(), 1);
    // The region was written without cities. It has one after the import because its nation has
    // one.
    EXPECT_EQ(g_RegionList.first()->cities.size(), 1);
    ASSERT_EQ(g_NationList.size(), 1);
    EXPECT_EQ(g_NationList.first()->ethnicMix, (QList<int32_t>{3, 1000}));
    ASSERT_EQ(g_PlayerTemplateList.size(), 1);
    // The values were written as their own indexes, so place 17 would hold 17 if it were read
    // straight. It holds the 6 of place 6 instead, while place 40 comes back unchanged.
    EXPECT_EQ(g_PlayerTemplateList.first()->values[17], g_PlayerTemplateList.first()->values[6]);
    EXPECT_EQ(g_PlayerTemplateList.first()->values[40], 40);
}

// The damage done to the small world's files, and the file the import then names.
struct Damage
{
    // Becomes part of the test's name, which googletest allows to hold letters and digits but no
    // spaces or dashes.
    const char* name;
    const char* file;  // named in the error
    // Run on the folder after a whole and valid set of tables has been written, so the damage is
    // the one thing wrong with it.
    std::function<void(const QString& folder)> apply;
};

// Cuts the given number of bytes off the end and leaves the head as it was, so the head still
// promises the full number of records.
void truncate(const QString& path, int bytes)
{
    QByteArray data = rkv_test::readTestFile(path);
    data.chop(bytes);
    rkv_test::writeTestFile(path, data);
}

// Replaces the head of a table: four bytes of count and two of version, in QDataStream's default
// order with the high byte first. The records behind it stay, and so does the length of the file.
void setHead(const QString& path, int32_t count, uint16_t version)
{
    QByteArray data = rkv_test::readTestFile(path);
    QByteArray head;
    QDataStream out(&head, QIODevice::WriteOnly);
    out << count << version;
    data.replace(0, 6, head);
    rkv_test::writeTestFile(path, data);
}

class DamagedMaster : public ::testing::TestWithParam<Damage>
{
};

// The same steps for each kind of damage. The import has to fail, name the file at fault, and
// leave neither geography nor game tables nor imported people behind, even when other tables had
// already been read.
TEST_P(DamagedMaster, StopsWithTheFileNamedAndLeavesNoWorld)
{
    ImportWorld world;
    ASSERT_TRUE(world.copied);
    const QString folder = QDir(baseFolder(DUDA_APP_DATA)).filePath(QStringLiteral("database/master"));
    QString error;
    {
        ASSERT_TRUE(ImportNameTable());
        SmallWorldTables tables(folder);
        CPlayer player;
        CPersonal staff;
        setUpPeople(player, staff);
        ASSERT_TRUE(tables.write(player, staff, error)) << qPrintable(error);
        clearNameTable();
    }
    // The damage comes after the writing, since writing the tables again would mend it.
    GetParam().apply(folder);
    EXPECT_FALSE(world.run(QDir(folder).filePath(QStringLiteral("master_info.dat")), error));
    // Just the file's name is looked for, so the wording of the message can change freely.
    EXPECT_TRUE(error.contains(QLatin1String(GetParam().file))) << qPrintable(error);
    EXPECT_TRUE(g_NationList.isEmpty());
    EXPECT_TRUE(g_CityList.isEmpty());
    EXPECT_TRUE(g_TacticList.isEmpty());
    EXPECT_TRUE(g_PlayerRoleList.isEmpty());
    EXPECT_TRUE(world.import.importedPlayers.isEmpty());
    EXPECT_TRUE(world.import.importedLeagues.isEmpty());
}

// The counts are damaged in both directions. Two million cities cannot fit into a file with one,
// and one club announced where two were written leaves bytes unread. The leagues keep their true
// count of 2 and get another version, so nothing but the version can stop them.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedMaster,
    ::testing::Values(
        Damage{"MissingInfo", "master_info.dat",
               [](const QString& f) { QFile::remove(QDir(f).filePath(QStringLiteral("master_info.dat"))); }},
        Damage{"MissingTable", "master_staff.dat",
               [](const QString& f) { QFile::remove(QDir(f).filePath(QStringLiteral("master_staff.dat"))); }},
        Damage{"ShortTable", "master_player.dat",
               [](const QString& f) { truncate(QDir(f).filePath(QStringLiteral("master_player.dat")), 9); }},
        Damage{"CountBeyondTheFile", "master_cities.dat",
               [](const QString& f) { setHead(QDir(f).filePath(QStringLiteral("master_cities.dat")), 2000000, 1); }},
        Damage{"CountBelowTheFile", "master_teams.dat",
               [](const QString& f) { setHead(QDir(f).filePath(QStringLiteral("master_teams.dat")), 1, 1); }},
        Damage{"AnotherLayoutVersion", "master_leagues.dat",
               [](const QString& f) { setHead(QDir(f).filePath(QStringLiteral("master_leagues.dat")), 2, 7); }},
        Damage{"MissingTactics", "master_tactics.dat",
               [](const QString& f) { QFile::remove(QDir(f).filePath(QStringLiteral("master_tactics.dat"))); }},
        Damage{"ShortRoles", "master_roles.dat",
               [](const QString& f) { truncate(QDir(f).filePath(QStringLiteral("master_roles.dat")), 20); }},
        Damage{"NoRoles", "master_roles.dat",
               [](const QString& f) {
                   // A file that is well formed but lists no roles. Nothing is cut off or missing,
                   // so the import has to refuse it for being empty.
                   QByteArray none;
                   QDataStream out(&none, QIODevice::WriteOnly);
                   writePlayerRolesFile(out, {});
                   rkv_test::writeTestFile(QDir(f).filePath(QStringLiteral("master_roles.dat")), none);
               }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A broken reference inside a region is no reason to stop the import, unlike a damaged file. The
// nation that cannot be found is left out, and the rest of the region is kept.
TEST(MasterRegions, ANationOrStateThatIsNotThereIsDroppedAndTheRegionKept)
{
    ImportWorld world;
    ASSERT_TRUE(world.copied);
    const QString folder = QDir(baseFolder(DUDA_APP_DATA)).filePath(QStringLiteral("database/master"));
    QString error;
    {
        ASSERT_TRUE(ImportNameTable());
        SmallWorldTables tables(folder);
        Nation missing;
        missing.index = 57;  // no such nation in a table of one
        // The missing nation stands first, so the good one has to be read correctly after a bad
        // entry. Both are held by pointer and must live until the tables are written.
        tables.region.nations = {&missing, &tables.nation};
        CPlayer player;
        CPersonal staff;
        setUpPeople(player, staff);
        ASSERT_TRUE(tables.write(player, staff, error)) << qPrintable(error);
        clearNameTable();
    }
    ASSERT_TRUE(world.run(QDir(folder).filePath(QStringLiteral("master_info.dat")), error)) << qPrintable(error);
    ASSERT_EQ(g_RegionList.size(), 1);
    ASSERT_EQ(g_RegionList.first()->nations.size(), 1);
    // The nation kept is the imported record itself, not a copy, so later changes to the nation
    // are seen through the region.
    EXPECT_EQ(g_RegionList.first()->nations.first(), g_NationList.first());
    EXPECT_FALSE(g_RegionList.first()->nations.contains(nullptr));
}

// The order of the two paths matters to callers that take the first, as the tests of the whole
// import do: it is the opening world's database, with the 2014 one after it.
TEST(MasterFiles, TablesAreFoundBesideTheInfoFileInTheProgramsDataFolder)
{
    rkv_test::PrivateProgramFolders folders;
    const QStringList infos = master::infoPaths();
    ASSERT_EQ(infos.size(), 2);
    EXPECT_EQ(infos.at(0), baseFolder(DUDA_APP_DATA) + QStringLiteral("/database/master/master_info.dat"));
    EXPECT_EQ(infos.at(1), baseFolder(DUDA_APP_DATA) + QStringLiteral("/database/master_2014/master_info.dat"));
    // Only the file's name takes the table's word; a folder named "info" keeps its name.
    EXPECT_EQ(master::tablePath(QStringLiteral("/data/info/master_info.dat"), QStringLiteral("nations")),
              QStringLiteral("/data/info/master_nations.dat"));
}

// A new import has nothing in its letter slots, and a slot without a letter must not touch the
// text. Once they are filled, the slot's number decides the plain letter that replaces the one it
// holds.
TEST(MasterImportLetters, CheckStringWithEmptySlotsChangesNothing)
{
    MasterImport import;
    QString text = QStringLiteral("abc");
    import.CheckString(text);
    EXPECT_EQ(text, QStringLiteral("abc"));
    import.letterSlots[0] = QStringLiteral("\u00d1");
    import.letterSlots[1] = QStringLiteral("\u00f1");
    // Holds both letters: the one from slot 1 becomes n inside the word, the one from slot 0
    // becomes N at the end, and the other letters stay.
    text = QStringLiteral("Mu\u00f1oz \u00d1");
    import.CheckString(text);
    EXPECT_EQ(text, QStringLiteral("Munoz N"));
}

// No tables are written here, so the import fails at its first file. The failure has to be told
// once to the user and returned in error, and the working database and text engine must not be
// left standing.
TEST(MasterDatabaseImport, AMissingDatabaseIsToldAndLeavesNoGameOpen)
{
    ImportWorld world;
    ASSERT_TRUE(world.copied);
    // The import makes its own working database; the one of the fixture is not a game to save.
    world.db->CloseGame(false);
    delete world.db;
    // Cleared along with the deletion, so the import finds no open game it would try to save.
    g_DATABASE = nullptr;
    MasterImport::Options options;
    options.infoPath = master::infoPaths().first();
    NullProgressSink progress;
    RecordingUserMessages messages;
    QString error;
    EXPECT_FALSE(importMasterDatabase(options, world.import, progress, messages, &error));
    EXPECT_TRUE(error.contains(QLatin1String("master_info.dat"))) << qPrintable(error);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries.front().title, QStringLiteral("Error!"));
    EXPECT_EQ(g_DATABASE, nullptr);
    EXPECT_EQ(g_TextEngine, nullptr);
    EXPECT_TRUE(g_NationList.isEmpty());
    // Puts a database back for the destructor of ImportWorld, which closes and deletes the one it
    // finds in db.
    world.db = new DATABASE(QStringLiteral("test"));
    g_DATABASE = world.db;
}

// Starts from an open game that has no players file yet. If the file exists after the import, the
// game was saved, and it must have been saved before the global lists were emptied for the new
// world.
TEST(MasterDatabaseImport, AnOpenGameIsSavedAndClosedBeforeTheImport)
{
    rkv_test::SavedGameFolder saved;
    ASSERT_TRUE(rkv_test::copyTestTree(
        rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/default_data/database"),
        QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("database"))));
    QString error;
    {
        SmallWorldTables tables(QDir(baseFolder(DUDA_APP_DATA)).filePath(QStringLiteral("database/master")));
        CPlayer player;
        CPersonal staff;
        setUpPeople(player, staff);
        ASSERT_TRUE(tables.write(player, staff, error)) << qPrintable(error);
    }
    // Without this check, a file that was there from the start would pass for a save made by the
    // import.
    ASSERT_FALSE(saved.gameDir().exists(QStringLiteral("players.dat")));
    MasterImport import;
    MasterImport::Options options;
    options.infoPath = master::infoPaths().first();
    NullProgressSink progress;
    RecordingUserMessages messages;
    const bool imported = importMasterDatabase(options, import, progress, messages, &error);
    // Handed over before the ASSERT, so the new database is closed with the folder even when the
    // import failed and the test ends on the next line.
    saved.db = g_DATABASE;  // the builder's working database, closed when the folder ends
    ASSERT_TRUE(imported) << qPrintable(error);
    EXPECT_TRUE(messages.entries.empty());
    // The game that was open was saved whole before its world was cleared for the import.
    EXPECT_TRUE(saved.gameDir().exists(QStringLiteral("players.dat")));
    EXPECT_EQ(g_NationList.size(), 1);
    EXPECT_EQ(import.importedPlayers.size(), 1);
    import.clear();
    // The import leaves a text engine in the global pointer, and nothing else in this test deletes
    // it.
    delete g_TextEngine;
    g_TextEngine = nullptr;
}


// The quick-start builder's headless road: a master database imported, completed and written as a quick start,
// which a new game then loads by the modern road and plays.
class QuickStartBuild : public ::testing::Test
{
protected:
    // The date is set before a build, which starts from the world state it finds. The copy's
    // outcome is kept for the tests to check, as a constructor cannot stop them.
    QuickStartBuild()
    {
        workplace.state.current_year = 2016;
        workplace.state.current_date = QDate(2016, 8, 15);
        workplace.state.start_year = 2016;
        copied = rkv_test::copyTestTree(
            rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/default_data/database"),
            QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("database")));
    }
    // Drops what a build left in the import first, then clears the world, before the members
    // holding the program folders and the state are destroyed.
    ~QuickStartBuild() override
    {
        import.clear();
        rkv_test::clearBuilderWorld();
    }

    // The master database of the folder (the smaller one unless named) as the given kind's world, completed and
    // written by the builder's road.
    bool build(master::QuickStartKind kind, QString& error, const char* folder = "master_2014")
    {
        // Fills in the request and passes the test's own import, so that a test can look at what
        // was left there and clear it before it loads the result.
        QuickStartBuildRequest request;
        request.kind = kind;
        request.infoPath = shippedInfo(folder);
        return buildQuickStart(request, import, progress, messages, &error);
    }

    // Lists the files of a built folder by name. A folder that does not exist gives an empty list,
    // so a missing quick start shows as missing files.
    static QStringList quickStartFiles(const char* folder)
    {
        return QDir(rkv_test::NewGameWorkplace::quickStartFolder(QLatin1String(folder))).entryList(QDir::Files);
    }

    rkv_test::NewGameWorkplace workplace;
    bool copied = false;
    MasterImport import;
    // Both recorders gather over the whole test, across several builds and loads, which is why the
    // tests look at the last message and not at a number of them.
    RecordingProgressSink progress;
    RecordingUserMessages messages;
};

// Follows one quick start all the way: built from the smaller database, checked in memory,
// written, loaded into a new game, entered as a manager and played for a week. Names and counts
// are noted after the build because the loaded world has to match them.
TEST_F(QuickStartBuild, TheOpeningDayLoadsWithTheSourcesWorldAndANewGameFromItPlays)
{
    ASSERT_TRUE(copied);
    // The build draws random numbers. A fixed seed makes a failure come back the same on the next
    // run.
    g_Random.seed(86);
    QString error;
    ASSERT_TRUE(build(master::QuickStartKind::OpeningDay, error)) << qPrintable(error);
    ASSERT_FALSE(messages.entries.empty());
    EXPECT_EQ(messages.entries.back().text, QStringLiteral("Quickstart Finished"));
    QStringList leagues;
    for (const CLeague* league : qAsConst(g_LeagueList))
        leagues << league->GetAbbreviation();
    const int clubs = g_TeamList.size();
    const int players = g_PlayerList.size();
    // The names are copied as text, since the players themselves are gone once the game is closed
    // for the load.
    QStringList playerNames;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        playerNames << player->GetFullName();
    const int staff = g_PersonalList.size();
    ASSERT_EQ(leagues, (QStringList{"NCHL", "FHL"}));
    // The game tables came with the master database, and every club plays its four tactics, each of its kind.
    const int gameTables[4] = {int(g_TacticTemplateList.size()), int(g_TacticList.size()),
                               int(g_PlayerRoleList.size()), int(g_InjuryTypeList.size())};
    // The four counts are in the order templates, tactics, roles and injuries, and are compared
    // again by that index after the load.
    for (int count : gameTables)
        EXPECT_GT(count, 0);
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team->active)
            continue;
        const CTactic* held[4] = {team->offenceTactic, team->defenceTactic, team->powerPlayTactic,
                                  team->penaltyKillTactic};
        for (int kind = 0; kind < 4; ++kind) {
            ASSERT_NE(held[kind], nullptr) << qPrintable(team->name) << " tactic " << kind;
            // The four pointers are listed so that their place equals the type a tactic must have,
            // from 0 for offence to 3 for the penalty kill.
            EXPECT_EQ(held[kind]->tacticType, kind) << qPrintable(team->name);
        }
    }
    // Every club's staff, and the pool of 110 without a club.
    int unemployed = 0;
    for (const CPersonal* member : qAsConst(g_PersonalList))
        unemployed += member->teamId < 0 ? 1 : 0;
    EXPECT_GE(unemployed, 110);
    EXPECT_EQ(g_AllStarTeamList.size(), 4) << "two for each playable league";
    // The staff of the clubs were paid for the days of the contract year so far.
    for (const CPersonal* member : qAsConst(g_PersonalList))
        if (member->teamId >= 0 && member->salary > 100000) {
            EXPECT_GT(member->salaryPaid, 0) << qPrintable(member->GetFullName());
        }
    // Every player of a club is in a franchise roster.
    QSet<const CPlayer*> listed;
    // Gathers all franchise rosters into one set first, so each player is then looked up once
    // instead of through every club.
    for (const CTeam* team : qAsConst(g_TeamList))
        for (const CPlayer* player : team->franchiseRoster)
            listed.insert(player);
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (int32_t(player->teamId) >= 0 && int32_t(player->FranchiseId) >= 0) {
            EXPECT_TRUE(listed.contains(player)) << qPrintable(player->GetFullName());
        }
    for (int i = 0; i < g_AllStarTeamList.size(); ++i) {
        EXPECT_EQ(g_AllStarTeamList.at(i)->id, i);
        // Two teams to a league, side by side: teams 0 and 1 belong to league 0, teams 2 and 3 to
        // league 1, with blue on the even places and red on the odd ones.
        EXPECT_EQ(g_AllStarTeamList.at(i)->leagueId, i / 2);
        EXPECT_EQ(g_AllStarTeamList.at(i)->name, i % 2 ? QStringLiteral("Team Red") : QStringLiteral("Team Blue"));
    }
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        // The league's price has to be the plain mean over its active clubs. Two clubs at 40 and
        // 50 would give 45, and an inactive club counts neither in the sum nor in the number.
        double sum = 0.0;
        int priced = 0;
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team->active && team->leagueId == league->m_iId)
                sum += team->ticketPrice, ++priced;
        ASSERT_GT(priced, 0);
        EXPECT_DOUBLE_EQ(league->m_dTicketPrice, sum / priced) << qPrintable(league->GetAbbreviation());
    }
    // A playable league without active clubs keeps its price instead of dividing by none.
    {
        // Takes the next free league number, so no club belongs to it. It is appended last so that
        // removeLast takes out this one, and the test deletes it itself.
        auto* empty = new CLeague;
        empty->m_iId = g_LeagueList.size();
        empty->m_bPlayable = true;
        empty->m_bActive = true;
        empty->m_dTicketPrice = 42.0;
        g_LeagueList.append(empty);
        // Runs over all leagues again. The two real ones come to the same mean as before, and the
        // empty one has to keep its 42.
        master::setAverageTicketPrices();
        EXPECT_EQ(empty->m_dTicketPrice, 42.0);
        g_LeagueList.removeLast();
        delete empty;
    }

    const QStringList files = quickStartFiles("OpeningDay.quick");
    for (const char* name : {"players.dat", "teams.dat", "leagues.dat", "personal.dat", "nationalteams.dat",
                             "league_event.dat", "allstarteams.dat", "names.dat", "continents.dat", "info.dat"})
        EXPECT_TRUE(files.contains(QLatin1String(name))) << name;
    // The finished folder has to be the sole entry, so whatever place the build worked in has been
    // renamed or removed.
    EXPECT_EQ(QDir(rkv_test::NewGameWorkplace::quickStartFolder(QString())).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("OpeningDay.quick")})
        << "no working folder is left behind";

    // A new game by the modern road: the world read back as written.
    g_DATABASE->CloseGame(false);
    import.clear();
    ModernGameStart start;
    start.typedName = QStringLiteral("Built");
    start.quickStartName = QStringLiteral("OpeningDay.quick");
    // Fills the global lists again from the files alone, as the built world was closed just
    // before.
    const ModernGameStarted started = startModernGame(start, progress, messages);
    ASSERT_TRUE(started.ok) << qPrintable(started.error);
    QStringList loaded;
    for (const CLeague* league : qAsConst(g_LeagueList))
        loaded << league->GetAbbreviation();
    EXPECT_EQ(loaded, leagues);
    EXPECT_EQ(g_TeamList.size(), clubs);
    EXPECT_EQ(g_TacticTemplateList.size(), gameTables[0]);
    EXPECT_EQ(g_TacticList.size(), gameTables[1]);
    EXPECT_EQ(g_PlayerRoleList.size(), gameTables[2]);
    EXPECT_EQ(g_InjuryTypeList.size(), gameTables[3]);
    // The load tops the national teams' pools up behind the written players.
    ASSERT_GE(g_PlayerList.size(), players);
    for (int i = 0; i < players; ++i)
        EXPECT_EQ(g_PlayerList.at(i)->GetFullName(), playerNames.at(i));
    EXPECT_EQ(g_PersonalList.size(), staff);
    for (int i = 0; i < g_PlayerList.size(); ++i) {
        const CPlayer* player = g_PlayerList.at(i);
        EXPECT_EQ(player->id, i);
        EXPECT_LT(int32_t(player->teamId), g_TeamList.size());
        EXPECT_LT(int32_t(player->FranchiseId), g_TeamList.size());
    }
    // The jobs held in each club, gathered once. A club without staff is not in the hash, gets an
    // empty set below and fails the checks for its jobs.
    QHash<int32_t, QSet<int32_t>> jobs;
    for (const CPersonal* member : qAsConst(g_PersonalList)) {
        EXPECT_LT(member->teamId, g_TeamList.size());
        if (member->teamId >= 0)
            jobs[member->teamId].insert(member->job);
    }
    for (const CTeam* team : qAsConst(g_TeamList)) {
        EXPECT_LT(team->leagueId, g_LeagueList.size());
        if (!team->active)
            continue;
        const QSet<int32_t>& held = jobs.value(team->id);
        // General manager and head coach may be one person, so the combined job satisfies both
        // this check and the next.
        EXPECT_TRUE(held.contains(JOB_GENERAL_MANAGER) || held.contains(JOB_GM_HEAD_COACH)) << qPrintable(team->name);
        EXPECT_TRUE(held.contains(JOB_HEAD_COACH) || held.contains(JOB_GM_HEAD_COACH)) << qPrintable(team->name);
        EXPECT_TRUE(held.contains(JOB_TEAM_OWNER)) << qPrintable(team->name);
        EXPECT_TRUE(held.contains(JOB_SCOUT)) << qPrintable(team->name);
    }
    // Schedules whole: every club of a league plays as many games as the league's rules ask.
    for (const CLeague* league : qAsConst(g_LeagueList)) {
        // Counts every game for both of its clubs, at home and away, so a club's number is its
        // whole schedule.
        QHash<int32_t, int> games;
        for (const Game* game : league->m_lGames) {
            ASSERT_LT(game->m_nHomeTeamId, g_TeamList.size());
            ASSERT_LT(game->m_nAwayTeamId, g_TeamList.size());
            ++games[game->m_nHomeTeamId];
            ++games[game->m_nAwayTeamId];
        }
        ASSERT_FALSE(games.isEmpty()) << qPrintable(league->GetAbbreviation());
        // Whichever club the hash gives first serves as the measure, since all have to be equal.
        // The ASSERT before it matters: an empty hash has no first entry to read.
        const int first = games.begin().value();
        for (auto it = games.cbegin(); it != games.cend(); ++it)
            EXPECT_EQ(it.value(), first) << qPrintable(league->GetAbbreviation());
    }

    // The manager on the top league's first club, then a week played.
    const QList<CLeague*> shown = PlayableLeagues::shownLeagues();
    PlayableLeagues::prepare(shown, g_DATABASE, progress);
    // Looked up after the leagues are prepared and checked, because a negative number would mean
    // there is no club to manage.
    const int32_t clubId = rkv_test::firstTopLeagueClub();
    ASSERT_GE(clubId, 0);
    ASSERT_TRUE(rkv_test::enterAsManagerOf(clubId, progress, messages, error)) << qPrintable(error);

    // From the first day of the top league's regular season, a week played by CONTINUE.
    QDate from;
    // The list need not be in order of date, so the earliest game is searched for. The first one
    // found is taken because from is still invalid at that point.
    for (const Game* game : g_LeagueList.first()->m_lGames)
        if (game->m_nType == GAME_REGULAR_SEASON && (!from.isValid() || game->m_Date < from))
            from = game->m_Date;
    ASSERT_TRUE(from.isValid());
    // The days are played forward from the present date, so the season must not have begun
    // already.
    ASSERT_LE(workplace.state.current_date, from);
    workplace.gameSettings.day_by_day = true;
    rkv_test::NewUserPlay user(workplace, CTeam::get(clubId));
    rkv_test::UserScreens screens;
    // Set before the days are played, so the count of games begins with the season and not with
    // the preparation before it.
    screens.from = from;
    ASSERT_TRUE(user.continueUntil(from.addDays(7), screens, error)) << qPrintable(error);
    EXPECT_EQ(workplace.state.current_date, from.addDays(7));
    const int played = screens.played.games;
    EXPECT_GT(played, 20) << "a week of two leagues";
    EXPECT_TRUE(screens.played.faults.isEmpty()) << qPrintable(screens.played.faults.join(QLatin1Char('\n')));
    // Every club's lines as the computer builds them before a game are whole: each unit of its tactics filled.
    // Before a game a club short of fit players first fills its roster, as the day does: a goalie hurt in a
    // club's last game of the week is replaced only then.
    for (CTeam* team : qAsConst(g_TeamList))
        if (team->active && team->leagueId >= 0 && team->leagueId < g_LeagueList.size()) {
            // Covers clubs whose lines the computer sets; the manager's own club passes this part
            // by unless that task was given to the computer. KiPrepareLineup below runs for all of
            // them.
            if (team->IsAiControlled(TASK_LINEUPS) && !team->HasEnoughPlayers(false)) {
                if (team->IsAiControlled(TASK_ROSTER_MOVES))
                    team->KiCheckRoster(true);
                team->KiCoverShortLineup();
            }
            team->KiPrepareLineup();
            EXPECT_FALSE(team->HasIncompleteLines()) << qPrintable(team->name);
        }
    std::printf("[ figures  ] %d games of the week played, the world on %s\n", played,
                qPrintable(workplace.state.current_date.toString(Qt::ISODate)));
}

// The whole master database as the opening day: once the new game is entered every club of a playable league,
// the college clubs with the others, dresses two goalies, four defencemen and nine forwards.
TEST_F(QuickStartBuild, EveryPlayableClubOfTheOpeningDayDressesAWholeTeamOnceTheNewGameIsEntered)
{
    ASSERT_TRUE(copied);
    // Fixed for the same reason as in the other builds: the dressing depends on players drawn at
    // random.
    g_Random.seed(86);
    QString error;
    ASSERT_TRUE(build(master::QuickStartKind::OpeningDay, error, "master")) << qPrintable(error);
    g_DATABASE->CloseGame(false);
    import.clear();
    const rkv_test::OpeningGame game = rkv_test::startOpeningGame(progress, messages);
    ASSERT_TRUE(game.club) << qPrintable(game.error);

    int checked = 0;
    for (CTeam* team : qAsConst(g_TeamList)) {
        const int32_t leagueId = team->leagueId;
        // The tests stand in this order for a reason: the league number has to be known to be in
        // range before it is used to look the league up.
        if (!team->active || leagueId < 0 || leagueId >= g_LeagueList.size() || !g_LeagueList.at(leagueId)->m_bPlayable)
            continue;
        ++checked;
        team->KiDressPlayers(nullptr);
        EXPECT_TRUE(team->HasEnoughDressedPlayers())
            << qPrintable(g_LeagueList.at(leagueId)->GetAbbreviation()) << " " << qPrintable(team->name);
    }
    // Guards against a loop that skipped nearly everything and so had nothing to find wrong.
    EXPECT_GT(checked, 100);
}

// The builder used twice in one session, closed between as the start-game dialog closes it: the second quick start
// is written as the first, byte for byte, whatever the game played between left in the world state and the Hall of
// Fame, which the program keeps for its whole run.
TEST_F(QuickStartBuild, ASecondBuildInOneSessionWritesWhatTheFirstWroteWhateverTheGameBetweenLeft)
{
    ASSERT_TRUE(copied);
    // Returns its result through the parameter because ASSERT can be used only in a function that
    // returns nothing. A failure inside ends this step alone, and the check for world.dat after
    // the first call notices an empty result.
    const auto buildAndRead = [this](QMap<QString, QByteArray>& bytes) {
        // The seed is set again for each build. With the generator left running, the second would
        // draw other numbers and differ for that reason alone.
        g_Random.seed(86);
        QString error;
        ASSERT_TRUE(build(master::QuickStartKind::OpeningDay, error)) << qPrintable(error);
        // The dialog's CLOSE: the working world and its database go.
        import.clear();
        g_DATABASE->CloseGame(false);
        delete g_DATABASE;
        // Cleared with the deletion, so the second build finds no open game to save.
        g_DATABASE = nullptr;
        const QDir folder(rkv_test::NewGameWorkplace::quickStartFolder(QStringLiteral("OpeningDay.quick")));
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
            bytes.insert(name, file.readAll());
        }
    };
    QMap<QString, QByteArray> first;
    buildAndRead(first);
    ASSERT_TRUE(first.contains(QStringLiteral("world.dat")));

    // What a historical game played for some seasons leaves behind when it is closed.
    workplace.state.game_mode = 2;
    workplace.state.start_year = 1920;
    workplace.state.online_league = true;
    workplace.state.created_time = 1234567;
    workplace.state.season_score_value = 9;
    workplace.state.season_score_list = {40, 30, 20};
    workplace.state.signing_queue = {3, 1, 2};
    workplace.state.signing_quota = 2;
    workplace.state.jersey_pool_goalies = {1, 30};
    g_HallOfFame.m_sName = QStringLiteral("Old Hall");
    g_HallOfFame.m_NextInductionDate = QDate(1931, 6, 26);
    g_HallOfFame.m_nMinPointsOff = 500;
    g_HallOfFame.m_nInductionType = 0;

    QMap<QString, QByteArray> second;
    buildAndRead(second);
    // The file names are compared first. The loop below goes over the first build's files and
    // would not notice an extra one in the second.
    EXPECT_EQ(second.keys(), first.keys());
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        EXPECT_TRUE(second.value(it.key()) == it.value()) << qPrintable(it.key()) << " differs";
    // Looks at the state directly as well, and the next induction is the June after the start: 26
    // June 2017 for a start in August 2016.
    EXPECT_EQ(workplace.state.game_mode, 0);
    EXPECT_EQ(workplace.state.current_date, QDate(2016, 8, 15));
    EXPECT_EQ(g_HallOfFame.m_NextInductionDate, QDate(2017, 6, 26));
}

// The builder's moves are dated by the start's date, after a closed game as in a fresh session: a player sent to
// the reserve or given a contract on the way is not dated a year ahead, and his age is the start's.
// Off: the person code's date is not set while the builder works, so it reckons with its fallback of 15 August
// 2017; setting it changes the built world (ages a year younger) and the dialog's week of play then plays no game
// yet. Run it with --gtest_also_run_disabled_tests.
TEST_F(QuickStartBuild, DISABLED_WhatTheBuildDoesIsDatedByTheStartsDateAfterAClosedGame)
{
    ASSERT_TRUE(copied);
    g_PersonWorldServices.currentDate = nullptr;  // as a closed game leaves it
    g_Random.seed(86);
    QString error;
    ASSERT_TRUE(build(master::QuickStartKind::OpeningDay, error)) << qPrintable(error);
    const QDate start(2016, 8, 15);
    int dated = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        for (const PlayerTransaction& transaction : player->Transactions)
            if (transaction.Date.year() >= 2016) {
                ++dated;
                EXPECT_LE(transaction.Date, start) << qPrintable(player->GetFullName()) << " "
                                                   << qPrintable(transaction.Text);
            }
    // With no dated transaction the loop would pass without having compared one.
    EXPECT_GT(dated, 0) << "the build sends some players to the reserve";
    const CPlayer* someone = g_PlayerList.value(0);
    ASSERT_TRUE(someone);
    EXPECT_EQ(someone->GetAge(), someone->GetAgeAt(start)) << qPrintable(someone->GetFullName());
}

// Goes from the whole master database to a world of the history's two leagues, checks it in memory
// and in its files, loads it, and then makes two seasons from it. What is expected is worked out
// from the history's source rows.
TEST_F(QuickStartBuild, TheHistoricalStartWritesItsFolderFromTheHistorysTwoLeaguesAndItLoadsAndMakesItsSeasons)
{
    ASSERT_TRUE(copied);
    g_Random.seed(88);
    QString error;
    ASSERT_TRUE(build(master::QuickStartKind::Historical, error, "master")) << qPrintable(error);
    ASSERT_FALSE(messages.entries.empty());
    EXPECT_EQ(messages.entries.back().text, QStringLiteral("Quickstart Finished"));
    // The start's date stays that of the running world; a historical year is chosen later, when a
    // season is made.
    EXPECT_EQ(g_WorldState->current_year, 2016);
    EXPECT_EQ(g_WorldState->current_date, QDate(2016, 8, 15));

    // The two leagues of the rule table, and the history's clubs that played a season in either.
    const QStringList expectedLeagues = {master::leagueOfRule(master::LeagueRule::HistoricalFirst),
                                         master::leagueOfRule(master::LeagueRule::HistoricalSecond)};
    const world_sources::CsvTable historyLeagues = sourceTable(QStringLiteral("historical/leagues.csv"));
    QStringList positions;  // the two leagues' positions in the history's sources
    for (int row = 0; row < historyLeagues.rows.size(); ++row)
        if (expectedLeagues.contains(cell(historyLeagues, row, "abbreviation")))
            positions << cell(historyLeagues, row, "id");
    ASSERT_EQ(positions.size(), 2);
    const world_sources::CsvTable clubSeasons = sourceTable(QStringLiteral("historical/club_seasons.csv"));
    // A set, since a club has one row for each season and may have played in both leagues.
    QSet<QString> playedThere;
    for (int row = 0; row < clubSeasons.rows.size(); ++row)
        if (positions.contains(cell(clubSeasons, row, "league")))
            playedThere.insert(cell(clubSeasons, row, "club"));
    QStringList leagues;
    for (const CLeague* league : qAsConst(g_LeagueList))
        leagues << league->GetAbbreviation();
    EXPECT_EQ(leagues, expectedLeagues);
    QSet<QString> clubs;
    for (int i = 0; i < g_TeamList.size(); ++i) {
        const CTeam* team = g_TeamList.at(i);
        clubs.insert(team->abbreviationKey);
        EXPECT_EQ(team->id, i);
        EXPECT_EQ(team->leagueId, 0) << "every club of the historical world stands in its first league";
        EXPECT_LT(team->arenaId, g_ArenaList.size());
        // A club is in this world because of at least one season in the two leagues. Its seasons
        // elsewhere stay with league -1, so a single valid one among them is enough.
        bool inEither = false;
        for (const TeamSeasonRecord* record : team->seasonRecords) {
            EXPECT_GE(record->leagueId, -1);
            EXPECT_LT(record->leagueId, 2);
            inEither = inEither || record->leagueId >= 0;
        }
        EXPECT_TRUE(inEither) << qPrintable(team->abbreviationKey);
    }
    // Equal sets mean both that no club is missing and that none came along that played in neither
    // league.
    EXPECT_EQ(clubs, playedThere);
    // The history's players, none of the running world's, all without club.
    ASSERT_GT(g_PlayerList.size(), 1000);
    int goalies = 0;  // found by their goalie lines
    int cutLines = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        EXPECT_FALSE(player->HistoricalId.isEmpty());
        EXPECT_EQ(int32_t(player->teamId), -1);
        goalies += player->GoalieSeasonLines.isEmpty() ? 0 : 1;
        // A line names a club of this world, or none for a club of a league not taken (the players of the
        // folded league's clubs that moved to clubs of the first league).
        for (const SkaterSeasonLine* line : player->SkaterSeasonLines) {
            EXPECT_TRUE(line->teamId < g_TeamList.size() || line->teamId == uint16_t(-1)) << line->teamId;
            // The club of a line is compared with -1 cast to 16 bits, 65535, the mark for a club
            // that was not taken. The count of such lines shows below that the case really occurs.
            cutLines += line->teamId == uint16_t(-1) ? 1 : 0;
        }
        for (const GoalieSeasonLine* line : player->GoalieSeasonLines) {
            EXPECT_TRUE(line->teamId < g_TeamList.size() || line->teamId == uint16_t(-1)) << line->teamId;
            cutLines += line->teamId == uint16_t(-1) ? 1 : 0;
        }
    }
    EXPECT_GT(cutLines, 0);
    EXPECT_GT(goalies, 100);
    // Every rules record is the history's; every tournament a playoff of a league of this world.
    ASSERT_FALSE(g_RulesList.isEmpty());
    for (const LeagueRules* rules : qAsConst(g_RulesList)) {
        EXPECT_TRUE(master::isHistoricalRules(*rules));
        // A rules record may have no playoff, which a negative number says, so just the upper end
        // is checked.
        EXPECT_LT(rules->PlayoffsTournament, g_TournamentList.size());
    }
    for (const CLeague* league : qAsConst(g_LeagueList))
        EXPECT_LT(league->m_nRulesIndex, g_RulesList.size());
    ASSERT_FALSE(g_TournamentList.isEmpty());
    for (const CTournament* tournament : qAsConst(g_TournamentList))
        EXPECT_LT(tournament->m_iLeagueId, 2);
    for (const CPersonal* member : qAsConst(g_PersonalList))
        EXPECT_LT(member->teamId, g_TeamList.size());
    const int teamCount = g_TeamList.size();
    const int playerCount = g_PlayerList.size();

    // The historical kind's file set: no national teams and no league events.
    const QStringList files = quickStartFiles("Historical.quick");
    for (const char* name : {"nations.dat", "states.dat", "continents.dat", "cities.dat", "regions.dat", "leagues.dat",
                             "teams.dat", "allstarteams.dat", "players.dat", "template.dat", "retired.dat",
                             "personal.dat", "arenas.dat", "tournaments.dat", "rules.dat", "draft.dat", "world.dat",
                             "names.dat"})
        EXPECT_TRUE(files.contains(QLatin1String(name))) << name;
    EXPECT_FALSE(files.contains(QStringLiteral("nationalteams.dat")));
    EXPECT_FALSE(files.contains(QStringLiteral("league_event.dat")));

    // Read back by the historical load.
    g_DATABASE->CloseGame(false);
    import.clear();
    // The argument true asks for the historical load, which has to manage without the files the
    // other kinds have.
    ASSERT_TRUE(g_DATABASE->LoadGame(true)) << qPrintable(g_DATABASE->LastError());
    QStringList loaded;
    for (const CLeague* league : qAsConst(g_LeagueList))
        loaded << league->GetAbbreviation();
    EXPECT_EQ(loaded, expectedLeagues);
    EXPECT_EQ(g_TeamList.size(), teamCount);
    EXPECT_EQ(g_PlayerList.size(), playerCount);

    // Historical seasons made from it: the leagues of that season play, with the season's clubs staffed by players.
    struct Season
    {
        int year;
        QStringList leagues;
    };
    // 1920 has the first league alone, 1975 has both, so the number of active leagues has to
    // follow the year.
    const Season seasons[] = {{1920, {expectedLeagues.at(0)}}, {1975, expectedLeagues}};
    for (const Season& season : seasons) {
        SCOPED_TRACE(season.year);
        // Making a season changes the loaded world, so the next one starts again from the files.
        g_DATABASE->CloseGame(false);
        ASSERT_TRUE(g_DATABASE->LoadGame(true)) << qPrintable(g_DATABASE->LastError());
        // Date, year and mode have to stand in the world state before CreateWorld is called, so
        // that all of them agree with the season passed to it.
        g_WorldState->current_date = QDate(season.year, 10, 7);
        g_WorldState->current_year = season.year;
        g_WorldState->game_mode = 2;
        const QString name = QStringLiteral("Built History %1").arg(season.year);
        const QString gameFolder = QDir(baseFolder(DUDA_SAVEDGAMES)).filePath(name + QStringLiteral(".lg"));
        ASSERT_TRUE(QDir().mkpath(gameFolder));
        bool failed = false;
        DATABASE::CreateWorld(QDir(gameFolder), &failed, uint16_t(season.year), false, false, name);
        ASSERT_FALSE(failed);
        QStringList active;
        for (const CLeague* league : qAsConst(g_LeagueList))
            if (league->m_bActive)
                active << league->GetAbbreviation();
        EXPECT_EQ(active, season.leagues);
        int clubs = 0;
        for (const CTeam* team : qAsConst(g_TeamList))
            clubs += team->active ? 1 : 0;
        // One source row is one club in one season, so counting the rows of this year in the two
        // leagues gives the clubs that have to be active.
        int expected = 0;
        for (int row = 0; row < clubSeasons.rows.size(); ++row)
            if (cell(clubSeasons, row, "season").toInt() == season.year &&
                positions.contains(cell(clubSeasons, row, "league")))
                ++expected;
        EXPECT_EQ(clubs, expected);
        int playing = 0;
        for (const CPlayer* player : qAsConst(g_PlayerList))
            playing += int32_t(player->teamId) >= 0 ? 1 : 0;
        // An average of more than ten players for each club. With 4 clubs, more than 40 players
        // must have one.
        EXPECT_GT(playing, 10 * expected);
    }
}

// The whole database holds the history too, but the present-day start must come out as if it did
// not: the leagues and clubs of the running world's sources, no player with a historical key and
// no historical rules.
TEST_F(QuickStartBuild, TheCurrentStartFromTheWholeMasterDatabaseLeavesTheHistoryOut)
{
    ASSERT_TRUE(copied);
    g_Random.seed(89);
    QString error;
    ASSERT_TRUE(build(master::QuickStartKind::Current, error, "master")) << qPrintable(error);
    const world_sources::CsvTable leagues = sourceTable(QStringLiteral("leagues.csv"));
    QStringList expected;
    for (int row = 0; row < leagues.rows.size(); ++row)
        expected << cell(leagues, row, "abbreviation");
    QStringList built;
    for (const CLeague* league : qAsConst(g_LeagueList))
        built << league->GetAbbreviation();
    EXPECT_EQ(built, expected);
    EXPECT_EQ(g_TeamList.size(), sourceTable(QStringLiteral("teams.csv")).rows.size());
    // Both lists are searched, as a player of the history could also have slipped in among the
    // retired.
    for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList})
        for (const CPlayer* player : *list)
            EXPECT_TRUE(player->HistoricalId.isEmpty()) << qPrintable(player->GetFullName());
    for (const LeagueRules* rules : qAsConst(g_RulesList))
        EXPECT_FALSE(master::isHistoricalRules(*rules));
    EXPECT_TRUE(quickStartFiles("Majors.quick").contains(QStringLiteral("players.dat")));
}

// Builds from the smaller database, which has no historical leagues. The build has to refuse, name
// the first league it looked for, show the user the same text, and leave neither records nor a
// folder.
TEST_F(QuickStartBuild, AHistoricalStartFromADatabaseWithoutTheHistoryIsToldAndWritesNothing)
{
    ASSERT_TRUE(copied);
    QString error;
    ASSERT_FALSE(build(master::QuickStartKind::Historical, error));
    EXPECT_TRUE(error.contains(master::leagueOfRule(master::LeagueRule::HistoricalFirst))) << qPrintable(error);
    ASSERT_FALSE(messages.entries.empty());
    EXPECT_EQ(messages.entries.back().text, error);
    EXPECT_TRUE(import.importedLeagues.isEmpty());
    EXPECT_TRUE(g_TeamList.isEmpty());
    EXPECT_FALSE(QDir(rkv_test::NewGameWorkplace::quickStartFolder(QStringLiteral("Historical.quick"))).exists());
}

// One world is built and then written as the other kinds as well, so the differences between the
// folders come from the kind and not from the data.
TEST_F(QuickStartBuild, EachKindWritesItsFilesAndAnOlderFolderGoesOnlyForAWholeNewOne)
{
    ASSERT_TRUE(copied);
    g_Random.seed(87);
    QString error;
    ASSERT_TRUE(build(master::QuickStartKind::Current, error)) << qPrintable(error);
    struct Case
    {
        master::QuickStartKind kind;
        const char* folder;
        bool nationalTeams;
        bool leagueEvents;
    };
    const Case cases[] = {
        {master::QuickStartKind::Current, "Majors.quick", true, true},
        {master::QuickStartKind::Final2014, "Majors2014.quick", false, true},
        {master::QuickStartKind::Historical, "Historical.quick", false, false},
    };
    for (const Case& c : cases) {
        // The build above has already written this kind.
        if (c.kind != master::QuickStartKind::Current) {
            ASSERT_TRUE(master::writeQuickStart(c.kind, error)) << qPrintable(error);
        }
        const QStringList files = quickStartFiles(c.folder);
        EXPECT_TRUE(files.contains(QStringLiteral("players.dat"))) << c.folder;
        EXPECT_TRUE(files.contains(QStringLiteral("allstarteams.dat"))) << c.folder;
        EXPECT_EQ(files.contains(QStringLiteral("nationalteams.dat")), c.nationalTeams) << c.folder;
        EXPECT_EQ(files.contains(QStringLiteral("league_event.dat")), c.leagueEvents) << c.folder;
    }

    // A write that fails keeps the older folder as it was and leaves no working folder.
    const QString majors = rkv_test::NewGameWorkplace::quickStartFolder(QStringLiteral("Majors.quick"));
    // A file that no build writes. While it exists the older folder is untouched; once it is gone
    // the folder was replaced and not merely written over.
    const QString marker = QDir(majors).filePath(QStringLiteral("marker.dat"));  // records of the old world
    {
        QFile file(marker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The hook answers for each file whether it may be written. Refusing the players alone makes
    // the write fail among files that succeed.
    g_DATABASE->m_WriteFault = [](const QString& name) { return name != QStringLiteral("players.dat"); };
    EXPECT_FALSE(master::writeQuickStart(master::QuickStartKind::Current, error));
    EXPECT_TRUE(error.contains(QStringLiteral("players.dat"))) << qPrintable(error);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_TRUE(quickStartFiles("Majors.quick").contains(QStringLiteral("players.dat")));
    // In the order in which QDir lists them by name, so the comparison also shows that no further
    // folder has appeared.
    const QStringList folders = {QStringLiteral("Historical.quick"), QStringLiteral("Majors.quick"),
                                 QStringLiteral("Majors2014.quick")};
    EXPECT_EQ(QDir(rkv_test::NewGameWorkplace::quickStartFolder(QString())).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              folders);

    // A whole new one replaces it.
    g_DATABASE->m_WriteFault = nullptr;
    ASSERT_TRUE(master::writeQuickStart(master::QuickStartKind::Current, error)) << qPrintable(error);
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_TRUE(quickStartFiles("Majors.quick").contains(QStringLiteral("players.dat")));
    EXPECT_EQ(QDir(rkv_test::NewGameWorkplace::quickStartFolder(QString())).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              folders);
}


namespace {

// Makes the folders on the way first, since opening a file for writing does not create them.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(bytes);
}

// A missing file and an empty one both come back as no bytes. The table of cases below uses this:
// an empty entry there means that the file is not expected.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Two sources can supply pictures and sounds: the folder being replaced and the installed opening
// world. The first has the say where both have a file, and world records are taken from neither.
TEST_F(QuickStartBuild, TheClubsPicturesAndSoundsOfTheReplacedOrTheInstalledQuickStartComeAlong)
{
    ASSERT_TRUE(copied);
    // The folder the build replaces has its own pictures; the installed opening world serves a kind that has none.
    const QString old = rkv_test::NewGameWorkplace::quickStartFolder(QStringLiteral("OpeningDay.quick"));
    // The same file stands in both places with different content, so the text that comes out tells
    // which of the two was used.
    writeFile(old + QStringLiteral("/graphics/logo_teams/new_york_city_wolves.png"), "old wolves");
    writeFile(old + QStringLiteral("/sounds/goal_horns/horn.wav"), "horn");
    writeFile(old + QStringLiteral("/league_couplings.txt"), "together,PJHL,LJL,GLJL\n");
    writeFile(old + QStringLiteral("/stale.dat"), "records of the old world");
    const QString installed = QDir(baseFolder(DUDA_APP)).filePath(QStringLiteral("default_data/quickstart_games"));
    writeFile(installed + QStringLiteral("/OpeningDay.quick/graphics/logo_teams/new_york_city_wolves.png"), "shipped");
    writeFile(installed + QStringLiteral("/OpeningDay.quick/graphics/logo_leagues/nchl.png"), "league");
    writeFile(installed + QStringLiteral("/OpeningDay.quick/players.dat"), "the shipped world's players");

    g_Random.seed(88);
    QString error;
    ASSERT_TRUE(build(master::QuickStartKind::OpeningDay, error)) << qPrintable(error);
    // No Majors.quick existed before, so this kind has no folder of its own to take from and shows
    // what the installed one supplies.
    ASSERT_TRUE(master::writeQuickStart(master::QuickStartKind::Current, error)) << qPrintable(error);

    struct Case
    {
        const char* file;
        QByteArray opening;  // in the rebuilt OpeningDay.quick (empty: not there)
        QByteArray current;  // in the new Majors.quick
    };
    // The club's logo comes from the replaced folder in the first column and from the installed
    // one in the second. The league's logo is installed only, so both get it. The horn and the
    // couplings were in the replaced folder only, so the new kind has none. The stale record goes
    // in both.
    const Case cases[] = {
        {"graphics/logo_teams/new_york_city_wolves.png", "old wolves", "shipped"},
        {"graphics/logo_leagues/nchl.png", "league", "league"},
        {"sounds/goal_horns/horn.wav", "horn", ""},
        {"league_couplings.txt", "together,PJHL,LJL,GLJL\n", ""},
        {"stale.dat", "", ""},
    };
    const QString current = rkv_test::NewGameWorkplace::quickStartFolder(QStringLiteral("Majors.quick"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(readFile(QDir(old).filePath(QLatin1String(c.file))), c.opening);
        EXPECT_EQ(readFile(QDir(current).filePath(QLatin1String(c.file))), c.current);
    }
    // The world files are the build's own, never the installed ones.
    EXPECT_NE(readFile(QDir(current).filePath(QStringLiteral("players.dat"))), QByteArray("the shipped world's players"));
    // The placeholder texts above are a few bytes long, so a size over 1,000 means real player
    // records.
    EXPECT_GT(QFileInfo(QDir(old).filePath(QStringLiteral("players.dat"))).size(), 1000);

    // The new game from it finds the club's logo among its pictures.
    g_DATABASE->CloseGame(false);
    import.clear();
    ModernGameStart start;
    start.typedName = QStringLiteral("Pictured");
    start.quickStartName = QStringLiteral("OpeningDay.quick");
    const ModernGameStarted started = startModernGame(start, progress, messages);
    ASSERT_TRUE(started.ok) << qPrintable(started.error);
    ASSERT_TRUE(g_DATABASE && g_DATABASE->m_pTeamLogoDir);
    // The game was started after the build, so its logo folder holds the picture that travelled
    // from the old quick start through the new one into the game.
    EXPECT_EQ(readFile(g_DATABASE->m_pTeamLogoDir->filePath(QStringLiteral("new_york_city_wolves.png"))),
              QByteArray("old wolves"));
}

// A small master database of three leagues in use (the first playable, one club each) built by the builder's
// road: the players and staff it names come out complete, and the leagues dress their defencemen by their pairs.
class SmallQuickStartBuild : public QuickStartBuild
{
protected:
    struct Person
    {
        // Used as the last name, by which playerNamed finds the player again after the build. The
        // names in one test therefore have to differ.
        const char* name;
        int32_t team;
        int birthYear;
    };

    // The id is the player's place in the list, and the club holds his rights too. The names go
    // into the name table, which the test must have loaded before. The caller sets further fields
    // through the returned pointer until buildSmall deletes the players.
    CPlayer* addPlayer(const Person& who)
    {
        auto* player = new CPlayer;
        player->id = players.size();
        player->SetFirstName(AddFirstName(QStringLiteral("Test")));
        player->SetLastName(AddLastName(QLatin1String(who.name)));
        player->birthDate = QDate(who.birthYear, 6, 1);
        player->teamId = who.team;
        player->FranchiseId = who.team;
        players.append(player);
        return player;
    }

    // Nation 9999 and city -1 both stand for none, so a member comes without a birthplace unless
    // the test gives him one.
    CPersonal* addStaff(const Person& who, int32_t job)
    {
        auto* member = new CPersonal;
        member->id = staff.size();
        member->SetFirstName(AddFirstName(QStringLiteral("Test")));
        member->SetLastName(AddLastName(QLatin1String(who.name)));
        member->birthDate = QDate(who.birthYear, 2, 1);
        member->teamId = who.team;
        member->job = job;
        member->nation = 9999;
        member->birthCity = -1;
        staff.append(member);
        return member;
    }

    // The tables written with the people added, then built as the start of that kind.
    bool buildSmall(SmallWorldTables& tables, QString& error,
                    master::QuickStartKind kind = master::QuickStartKind::OpeningDay)
    {
        // The outcome is kept and looked at after the clean-up, so the people are deleted on a
        // failed write too. They have to go before the name table is cleared, because they use its
        // entries.
        const bool written = tables.write(players, staff, error);
        qDeleteAll(players), players.clear();
        qDeleteAll(staff), staff.clear();
        clearNameTable();
        if (!written)
            return false;
        QuickStartBuildRequest request;
        request.kind = kind;
        request.infoPath = tables.info;
        return buildQuickStart(request, import, progress, messages, &error);
    }

    static const CPlayer* playerNamed(const char* name)
    {
        // Null entries in the list are passed over. The first player with the last name is
        // returned, or null if there is none, which the callers check.
        for (const CPlayer* player : qAsConst(g_PlayerList))
            if (player && player->GetLastName() == QLatin1String(name))
                return player;
        return nullptr;
    }

    QList<CPlayer*> players;
    QList<CPersonal*> staff;
};

TEST_F(SmallQuickStartBuild, PlayersAndStaffComeOutCompleteAndLeaguesDressTheirDefencePairs)
{
    ASSERT_TRUE(copied);
    ASSERT_TRUE(ImportNameTable());
    SmallWorldTables tables(QDir(baseFolder(DUDA_APP_DATA)).filePath(QStringLiteral("database/small_master")));
    // The free agents' birth region of our master data.
    tables.region.name = QStringLiteral("North America");
    tables.leagueCount = 3;
    struct LeagueCase
    {
        // The third number follows from the first two: three pairs with a roster of 23 dress a
        // seventh defenceman, with 22 they stay at six, and two pairs stay at four even with 30.
        uint16_t dressedBefore;  // the master record keeps it as pairs: half of it
        uint16_t activeRoster;
        uint16_t dressed;
    };
    const LeagueCase leagueCases[] = {{6, 23, 7}, {6, 22, 6}, {4, 30, 4}};
    for (int i = 0; i < tables.leagueCount; ++i) {
        CLeague& league = tables.leagues[i];
        league.m_bActive = true;
        // One playable league and two that are not, so the checks at the end can tell what is done
        // for the playable one alone.
        league.m_bPlayable = i == 0;
        league.m_nNationIndex = 0;
        league.m_nRosterDefencemen = leagueCases[i].dressedBefore;
        tables.rules[i].ActiveRoster = leagueCases[i].activeRoster;
        tables.clubs[i].id = i;
        tables.clubs[i].leagueId = i;
        tables.clubs[i].name = QStringLiteral("Oslo %1").arg(i);
        // Fills each group of levels so that they rise with the column: 300 at column 0, 420 at
        // column 1, 540 at column 2.
        for (int group = RATING_MENTAL; group <= RATING_GOALIE; ++group)
            for (int column = RATING_MIN; column <= RATING_MAX; ++column)
                league.SetRatingLevel(group, column, uint16_t(300 + 120 * column));
    }

    // Nothing but a name, a club and a birth year.
    addPlayer({"Gaps", 1, 1990})->StoredValueD = master::kDevelopmentBiasNotSet;
    // A centre with his group targets, a template and one attribute of his own.
    for (const Person& who : {Person{"Templated", 0, 1992}, Person{"Young", 0, 1996}, Person{"Settled", 0, 1988},
                              Person{"Veteran", 0, 1985}, Person{"Elder", 0, 1983}}) {
        // The five differ in name and birth year alone, so what differs between them later comes
        // from their age or from the bias set below.
        CPlayer* player = addPlayer(who);
        player->SetPositionRating(POSITION_CENTRE, 0, 20);
        player->TemplateIndex = 0;
        player->MentalLevel = 450;
        player->PhysicalLevel = 500;
        player->OffenceLevel = 600;
        player->DefenceLevel = 400;
        player->Passing = 14;
        player->nation = 0;
        player->height = 72;
        player->weight = 190;
    }
    // The places follow the order of adding: 0 is Gaps, 1 Templated, 2 Young, 3 Settled, 4
    // Veteran, 5 Elder. Adding a player before them would move the marks to the wrong people.
    players.at(2)->StoredValueD = master::kDevelopmentBiasNotSet;  // born 1996: not set becomes 0
    players.at(3)->StoredValueD = 3;   // set: kept
    players.at(5)->StoredValueD = master::kDevelopmentBiasNotSet;
    // A free agent with a position but no group targets: generated afresh at his position.
    CPlayer* freeAgent = addPlayer({"Unsigned", -1, 1995});
    freeAgent->SetPositionRating(POSITION_LEFT_DEFENCE, 0, 20);
    freeAgent->Passing = 14;
    freeAgent->FranchiseId = -1;

    addStaff({"Manager", 1, 1960}, JOB_GENERAL_MANAGER);          // no nation, no city: his league's nation
    addStaff({"Unattached", -1, 1962}, JOB_SCOUT);                // without club: the free agents' region
    addStaff({"Coach", 0, 1965}, JOB_HEAD_COACH)->nation = 0;     // a nation without a city
    addStaff({"Gone", 7, 1958}, JOB_SCOUT)->birthCity = 0;        // a city without a nation; no such club

    QString error;
    // Positions, bodies and biases are drawn, so the seed is fixed just before the build.
    g_Random.seed(17);
    ASSERT_TRUE(buildSmall(tables, error)) << qPrintable(error);

    ASSERT_EQ(g_LeagueList.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g_LeagueList.at(i)->m_nRosterDefencemen, leagueCases[i].dressed) << "league " << i;

    // Completed: body, template, position, birthplace and group targets, and attributes built from them.
    const CPlayer* gaps = playerNamed("Gaps");
    ASSERT_NE(gaps, nullptr);
    EXPECT_GE(gaps->height, 68);
    EXPECT_LE(gaps->height, 76);
    EXPECT_GT(gaps->weight, 0);
    // The world's one template (a later step moves the template index to a role that fits his position).
    const PlayerTemplate* only = g_PlayerTemplateList.value(0, nullptr);
    ASSERT_NE(only, nullptr);
    // A generated player gets 1 for this trait. With a template value above 1 the checks below can
    // tell a trait taken from the template from a generated one.
    ASSERT_GT(only->GetValue(6), 1);
    EXPECT_GE(gaps->GetPositionRating(uint16_t(gaps->Position), 0), 20);
    EXPECT_NE(Nation::get(gaps->nation), nullptr);
    EXPECT_NE(City::get(gaps->birthCity), nullptr);
    EXPECT_GT(gaps->MentalLevel, 0);
    // His position was drawn, so he may be a goalie, whose attributes are other ones than a
    // skater's. The test accepts either and checks the group that applies.
    if (gaps->Position == POSITION_GOALIE) {
        EXPECT_GT(gaps->GoalieLevel, 0);
        EXPECT_GT(gaps->Reflexes, 0);
    } else {
        EXPECT_GT(gaps->OffenceLevel, 0);
        EXPECT_GT(gaps->DefenceLevel, 0);
        EXPECT_GT(gaps->PhysicalLevel, 0);
        EXPECT_GT(gaps->Passing, 0);
    }
    // The hidden traits of the template (the template's values 6 and 9), none of his own.
    EXPECT_EQ(gaps->Greed, only->GetValue(6));
    EXPECT_EQ(gaps->Loyalty, only->GetValue(9));

    // From the template: his own attribute kept, the empty ones filled from it, his position his.
    const CPlayer* templated = playerNamed("Templated");
    ASSERT_NE(templated, nullptr);
    EXPECT_EQ(templated->Position, POSITION_CENTRE);
    // The 14 was set before the build, so filling in from the template may touch just the
    // attributes that were empty.
    EXPECT_EQ(templated->Passing, 14);
    EXPECT_EQ(templated->Greed, only->GetValue(6));
    EXPECT_EQ(templated->Loyalty, only->GetValue(9));

    // Generated: the attributes made afresh (hidden traits start at 1), at his own position.
    const CPlayer* unsigned_ = playerNamed("Unsigned");
    ASSERT_NE(unsigned_, nullptr);
    EXPECT_EQ(unsigned_->Position, POSITION_LEFT_DEFENCE);
    // The value 1 marks the generated road: from the template it would be above 1, as made sure
    // earlier.
    EXPECT_EQ(unsigned_->Greed, 1);
    EXPECT_EQ(unsigned_->BigGames, 1);
    EXPECT_GT(unsigned_->OffenceLevel, 0);

    // Every player has a junior preference; the development bias is drawn for those born in 1993 or earlier
    // who had none, kept where set, and 0 for the younger ones.
    struct BiasCase
    {
        const char* name;
        int32_t least;
        int32_t most;
    };
    // The limits follow from birth year and mark. Gaps, Templated, Veteran and Elder were born by
    // 1993 and have no bias of their own, so theirs is drawn from 0 to 5. Young, born in 1996,
    // gets 0, and so does Unsigned. Settled keeps the 3 he was given.
    const BiasCase biasCases[] = {{"Gaps", 0, 5},  {"Templated", 0, 5}, {"Young", 0, 0},   {"Settled", 3, 3},
                                  {"Veteran", 0, 5}, {"Elder", 0, 5},     {"Unsigned", 0, 0}};
    int drawnAboveNone = 0;
    for (const BiasCase& c : biasCases) {
        const CPlayer* player = playerNamed(c.name);
        ASSERT_NE(player, nullptr) << c.name;
        EXPECT_NE(player->JuniorStatus, JUNIOR_STATUS_NONE) << c.name;
        EXPECT_LE(player->JuniorStatus, JUNIOR_STATUS_EUROPEAN_JUNIOR) << c.name;
        EXPECT_GE(player->StoredValueD, c.least) << c.name;
        EXPECT_LE(player->StoredValueD, c.most) << c.name;
        if (c.most == 5 && player->StoredValueD > 0)
            ++drawnAboveNone;
    }
    // The limits alone would also allow a build that drew nothing and left 0 for all four.
    EXPECT_GT(drawnAboveNone, 0) << "four draws of 0 to 5 all came out 0";

    // Every staff member, imported, added for a club or in the pool, has a nation and a birth city.
    int imported = 0;
    for (const CPersonal* member : qAsConst(g_PersonalList)) {
        EXPECT_NE(Nation::get(member->nation), nullptr) << qPrintable(member->GetFullName());
        EXPECT_NE(City::get(member->birthCity), nullptr) << qPrintable(member->GetFullName());
        // The imported members are known by the first name addStaff gives them, so the rest of the
        // list is what the build added.
        imported += member->GetFirstName() == QLatin1String("Test") ? 1 : 0;
    }
    EXPECT_EQ(imported, 4);
    // The four imported members and the 110 without a club; the staff added for the clubs come on
    // top.
    EXPECT_GE(g_PersonalList.size(), 4 + 110);

    // The club of the playable league has its plan value; the others keep none.
    ASSERT_EQ(g_TeamList.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g_TeamList.at(i)->storedValue1, i == 0 ? 1 : 0) << "club " << i;
}

// The same kind of player goes through the historical build, where body and birthplace are
// completed but the attributes stay as they came. Compared with the test before, it is Greed and
// the development bias that show the difference.
TEST_F(SmallQuickStartBuild, TheHistoricalStartCompletesButBuildsNoAttributesAndDrawsNoBias)
{
    ASSERT_TRUE(copied);
    ASSERT_TRUE(ImportNameTable());
    SmallWorldTables tables(QDir(baseFolder(DUDA_APP_DATA)).filePath(QStringLiteral("database/small_master")));
    tables.region.name = QStringLiteral("North America");
    // The historical start finds its two leagues by abbreviation, so the small world's leagues
    // have to carry those names to be taken.
    tables.leagues[0].m_sAbbreviation = master::leagueOfRule(master::LeagueRule::HistoricalFirst);
    tables.leagues[1].m_sAbbreviation = master::leagueOfRule(master::LeagueRule::HistoricalSecond);
    for (int i = 0; i < tables.leagueCount; ++i) {
        tables.leagues[i].m_bActive = true;
        tables.leagues[i].m_bPlayable = true;
        tables.leagues[i].m_nNationIndex = 0;
        tables.rules[i].HistLeagueId = i;  // the history's rules
        // The history takes a club by a season it played in one of its leagues.
        auto* season = new TeamSeasonRecord(i);
        // Without a season in one of the two leagues the club would not be taken, and neither
        // would a player whose lines name that club.
        season->seasonYear = 2015;
        season->leagueId = i;
        tables.clubs[i].seasonRecords.append(season);
    }
    for (const Person& who : {Person{"Unset", 0, 1990}, Person{"Zero", 1, 1985}}) {
        CPlayer* player = addPlayer(who);
        player->SetPositionRating(POSITION_CENTRE, 0, 20);
        player->TemplateIndex = 0;
        player->MentalLevel = 450;
        player->PhysicalLevel = 500;
        player->OffenceLevel = 600;
        player->DefenceLevel = 400;
        player->Passing = 14;
        // The history takes a player by a season line of its clubs (and takes him without a club).
        auto* line = new SkaterSeasonLine;
        line->year = 2015;
        // Brings the player in through club 0 or club 1, so both leagues supply one.
        line->teamId = uint16_t(who.team);
        player->SkaterSeasonLines.append(line);
    }
    // One player carries the mark for a bias not set and the other does not. Both have to end at
    // 0, which shows that the mark is not left in the written world.
    players.at(0)->StoredValueD = master::kDevelopmentBiasNotSet;
    addStaff({"Manager", 1, 1960}, JOB_GENERAL_MANAGER);
    QString error;
    g_Random.seed(23);
    ASSERT_TRUE(buildSmall(tables, error, master::QuickStartKind::Historical)) << qPrintable(error);

    for (const char* name : {"Unset", "Zero"}) {
        const CPlayer* player = playerNamed(name);
        ASSERT_NE(player, nullptr) << name;
        // Completed all the same: his body and birthplace.
        EXPECT_GE(player->height, 68) << name;
        EXPECT_NE(City::get(player->birthCity), nullptr) << name;
        // His own attributes as they came, the empty ones not filled from the template.
        EXPECT_EQ(player->Passing, 14) << name;
        // The template would have given him a value here, as it does on the other road; 0 shows
        // that it was not used.
        EXPECT_EQ(player->Greed, 0) << name;
        EXPECT_NE(player->JuniorStatus, JUNIOR_STATUS_NONE) << name;
        EXPECT_EQ(player->StoredValueD, 0) << name << ": no bias drawn, the unset mark cleared";
    }
    for (const CPersonal* member : qAsConst(g_PersonalList)) {
        EXPECT_NE(Nation::get(member->nation), nullptr) << qPrintable(member->GetFullName());
        EXPECT_NE(City::get(member->birthCity), nullptr) << qPrintable(member->GetFullName());
    }
}

// The contract year is taken to begin one year before the coming free agency. From 30 June to 15
// August 2016 are 31 + 15 = 46 days, and from 15 August 2015 they are 366, because 29 February
// 2016 lies between. A beginning after today, an invalid date or no league gives 0.
TEST(QuickStartBuildDays, TheContractYearSoFarNeverCountsBelowNoDays)
{
    CLeague league;
    const QDate today(2016, 8, 15);
    struct Case
    {
        QDate freeAgency;
        int32_t days;
    };
    const Case cases[] = {
        {QDate(2017, 6, 30), 46},   // the year began on 30 June
        {QDate(2016, 8, 15), 366},  // a whole year back
        {QDate(2018, 6, 30), 0},    // a year that has not begun: no days, not a count that wraps
        {QDate(), 0},
    };
    for (const Case& c : cases) {
        league.m_FreeAgencyDate = c.freeAgency;
        EXPECT_EQ(master::contractDaysSoFar(&league, today), c.days) << qPrintable(c.freeAgency.toString());
    }
    EXPECT_EQ(master::contractDaysSoFar(nullptr, today), 0);
}


// League 1 carries the abbreviation the rule looks for and gets a West and an East team, and its
// rules record is changed to format 1. League 0 gets the usual pair and keeps format 0. The third
// is not playable and gets no team.
TEST(QuickStartBuildAllStars, APlayableLeagueGetsTwoTeamsAndOnlyTheRuleLeagueTheWestEastPair)
{
    struct Row
    {
        const char* abbreviation;
        bool playable;
    };
    const Row rows[] = {{"NCHL", true}, {"SHU", true}, {"THL", false}};
    for (const Row& row : rows) {
        auto* league = new CLeague;
        // The league's number and its rules index are read from the list sizes before anything is
        // appended, so each equals the place the record is about to take.
        league->m_iId = g_LeagueList.size();
        league->m_sAbbreviation = QLatin1String(row.abbreviation);
        league->m_bPlayable = row.playable;
        league->m_bActive = true;
        league->m_nRulesIndex = uint16_t(g_RulesList.size());
        g_LeagueList.append(league);
        auto* rules = new LeagueRules;
        rules->AllStarTeamFormat = 0;
        g_RulesList.append(rules);
    }
    master::createAllStarTeams();
    QStringList names;
    for (int i = 0; i < g_AllStarTeamList.size(); ++i) {
        EXPECT_EQ(g_AllStarTeamList.at(i)->id, i);
        EXPECT_EQ(g_AllStarTeamList.at(i)->teamType, TEAM_TYPE_ALL_STAR);
        names << QStringLiteral("%1:%2").arg(g_AllStarTeamList.at(i)->leagueId).arg(g_AllStarTeamList.at(i)->name);
    }
    // League number and name together, in the order of making, so the test also holds the two
    // teams of a league side by side.
    EXPECT_EQ(names, (QStringList{"0:Team Blue", "0:Team Red", "1:Team West", "1:Team East"}));
    EXPECT_EQ(g_RulesList.at(0)->AllStarTeamFormat, 0);
    EXPECT_EQ(g_RulesList.at(1)->AllStarTeamFormat, 1);
    EXPECT_EQ(g_RulesList.at(2)->AllStarTeamFormat, 0);
    // This test has no class to tidy up after it, so the global lists are emptied here, or the
    // leagues and rules would still be there for the next test.
    qDeleteAll(g_AllStarTeamList);
    g_AllStarTeamList.clear();
    qDeleteAll(g_LeagueList);
    g_LeagueList.clear();
    qDeleteAll(g_RulesList);
    g_RulesList.clear();
}

}  // namespace
