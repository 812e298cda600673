// The world-data tool's build: the tables in their pinned order, the quick start written beside its final place
// and renamed into it only when complete.
#include "world_data.h"

#include "world_pictures.h"

#include "database/database.h"
#include "database/league_event_calendar.h"
#include "database/name_table_import.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "newgame/playable_leagues.h"
#include "newgame/quickstart/world_completion.h"
#include "source_rows.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/players/player_template.h"
#include "world/nation.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <algorithm>

namespace world_data {

namespace {

QString quickStartName(const Options& options)
{
    return options.historical ? QStringLiteral("Historical") : QStringLiteral("OpeningDay");
}

// The default database files every table of the build reads from the custom-data folder.
bool copyDatabaseFiles(const QString& from, const QString& to, SourceProblem& problem)
{
    if (!QDir().mkpath(to)) {
        problem = {to, 0, QStringLiteral("cannot be made")};
        return false;
    }
    for (const QString& name : QDir(from).entryList(QDir::Files, QDir::Name)) {
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name))) {
            problem = {name, 0, QStringLiteral("cannot be copied")};
            return false;
        }
    }
    return true;
}

// The face-group weights of the name ethnicities ("ethnicities.txt": a header, then id, name and five weights).
bool readEthnicities(const QString& databaseFolder, SourceProblem& problem)
{
    SourceRows rows(problem);
    if (!rows.open(databaseFolder, QStringLiteral("ethnicities.txt"),
                   {"id", "name", "african", "east_asian", "south_asian", "european", "latin"}))
        return false;
    g_EthnicityList.clear();
    for (int r = 0; r < rows.count(); ++r) {
        QVector<uint16_t> weights(5);
        int sum = 0;
        int column = 0;
        for (const char* name : {"african", "east_asian", "south_asian", "european", "latin"}) {
            if (!rows.field(r, name, 0, 1000, weights[column]))
                return false;
            sum += weights[column++];
        }
        if (!rows.field(r, "id", r, r, column))
            return false;
        if (sum != 1000)
            return rows.fail(r, QStringLiteral("the five weights sum to %1, not 1000").arg(sum));
        g_EthnicityList.append(weights);
    }
    return true;
}

// Hands the records of the geography to the program's lists (the lists own them from now on).
void adoptGeography(WorldGeography& geography)
{
    g_ContinentList = geography.continents;
    g_NationList = geography.nations;
    g_StateList = geography.states;
    g_CityList = geography.cities;
    g_RegionList = geography.regions;
    geography.continents.clear();
    geography.nations.clear();
    geography.states.clear();
    geography.cities.clear();
    geography.regions.clear();
}

bool firstProblem(const QList<SourceProblem>& problems, SourceProblem& problem)
{
    if (problems.isEmpty())
        return true;
    problem = problems.first();
    return false;
}

// The program-wide objects the build works with, put back as they were when it ends.
class BuildScope
{
public:
    BuildScope(const QString& root, const QString& quickStartName)
        : m_folders(g_FolderList), m_state(g_WorldState), m_settings(g_GameSettings), m_database(g_DATABASE)
    {
        static const char* const names[DUDA_FOLDER_COUNT] = {"app", "app/data", "prefs", "user", "custom",
                                                             "user/saved_games"};
        g_FolderList.clear();
        for (const char* name : names) {
            const QString path = QDir(root).filePath(QLatin1String(name));
            QDir().mkpath(path);
            g_FolderList.append(path);
        }
        state.current_date = openingDate();
        state.current_year = openingDate().year();
        state.start_year = uint16_t(openingDate().year());
        g_WorldState = &state;
        g_GameSettings = &settings;
        database = new DATABASE(quickStartName);
        g_DATABASE = database;
        m_services = g_PersonWorldServices;
        g_PersonWorldServices.currentDate = &openingDate;
        m_calendar = leagueEventCalendar();
        setLeagueEventCalendar(&database->m_lLeagueEvents);
    }
    ~BuildScope()
    {
        database->CloseGame(false);
        clearWorldLists();
        setLeagueEventCalendar(m_calendar);
        g_PersonWorldServices = m_services;
        delete database;
        g_DATABASE = m_database;
        g_WorldState = m_state;
        g_GameSettings = m_settings;
        g_FolderList = m_folders;
    }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

    WorldState state;
    GameSettings settings;
    DATABASE* database = nullptr;

private:
    QStringList m_folders;
    WorldState* m_state;
    GameSettings* m_settings;
    DATABASE* m_database;
    QList<LeagueEvent*>* m_calendar = nullptr;
    PersonWorldServices m_services;
};

// Checks the world's couplings table (every abbreviation a league of the world) and puts it in the quick start.
bool copyLeagueCouplings(const QString& sourceFolder, const QString& quickStart, SourceProblem& problem)
{
    const QString name = QLatin1String(PlayableLeagues::kCouplingsFileName);
    const QString source = QDir(sourceFolder).filePath(name);
    PlayableLeagues::Couplings table;
    QString error;
    if (!PlayableLeagues::readCouplings(source, table, error)) {
        problem = {name, 0, error};
        return false;
    }
    QStringList named = table.locked;
    for (const QStringList& group : qAsConst(table.together))
        named += group;
    for (const PlayableLeagues::CouplingRow& row : qAsConst(table.rows))
        named += row.triggers + row.follow;
    for (const QString& abbreviation : qAsConst(named)) {
        const bool known = std::any_of(g_LeagueList.cbegin(), g_LeagueList.cend(), [&](const CLeague* league) {
            return league && league->GetAbbreviation() == abbreviation;
        });
        if (!known) {
            problem = {name, 0, QStringLiteral("\"%1\" is no league of the world").arg(abbreviation)};
            return false;
        }
    }
    const QString target = QDir(quickStart).filePath(name);
    QFile::remove(target);
    if (!QFile::copy(source, target)) {
        problem = {target, 0, QStringLiteral("cannot be written")};
        return false;
    }
    return true;
}

bool buildInScope(const Options& options, BuildScope& scope, SourceProblem& problem)
{
    const QString custom = baseFolder(DUDA_CUST_DATA);
    const QString database = QDir(custom).filePath(QStringLiteral("database"));
    if (!copyDatabaseFiles(QDir(options.defaultDataFolder).filePath(QStringLiteral("database")), database, problem))
        return false;

    // The sources are checked whole before anything is built from them.
    WorldGeography geography;
    if (!readWorldGeography(options.sourceFolder, geography, problem))
        return false;
    if (!firstProblem(checkWorldGeography(geography, QDir(options.sourceFolder).filePath(QStringLiteral("flags"))),
                      problem) ||
        !firstProblem(checkDefaultDatabase(database, &geography), problem))
        return false;

    g_Random.seed(options.seed);
    adoptGeography(geography);
    if (!importNameTableFrom(database)) {
        problem = {QStringLiteral("first_names.txt"), 0, QStringLiteral("the name files cannot be read")};
        return false;
    }
    QList<uint16_t> kinds;
    if (!readEthnicities(database, problem) || !readPlayerTemplates(options.sourceFolder, problem) ||
        !readPlayerRoles(options.sourceFolder, problem) || !readTactics(options.sourceFolder, problem) ||
        !readTacticTemplates(options.sourceFolder, problem) || !readInjuryTypes(options.sourceFolder, problem))
        return false;
    const QString quickStart = quickStartName(options);
    if (options.historical) {
        if (!readHistoricalWorld(options, scope.state, problem))
            return false;
        if (!scope.database->SaveQuickStart(quickStart, QStringLiteral("Our hockey history, 1917-2016"))) {
            problem = {quickStart + QStringLiteral(".quick"), 0, scope.database->LastError()};
            return false;
        }
        QString error;
        if (options.pictures && !options.smallVariant &&
            !writeHistoricalGraphics(
                QDir(custom).filePath(QStringLiteral("quickstart_games/%1.quick/graphics").arg(quickStart)), &error)) {
            problem = {QStringLiteral("graphics"), 0, error};
            return false;
        }
        // The challenges of the history go with it. They stay in the quick start: the user's own
        // "hist_challenges.dat" keeps his completions, which an installed copy would overwrite.
        return options.smallVariant ||
               writeHistoricalChallenges(options.sourceFolder,
                                         QDir(custom).filePath(QStringLiteral("quickstart_games/%1.quick/hist_challenges.dat")
                                                                   .arg(quickStart)),
                                         problem);
    }
    if (!readLeagues(options.sourceFolder, kinds, problem) ||
        !readLeagueRules(options.sourceFolder, kinds, problem) || !readArenas(options.sourceFolder, problem) ||
        !readClubs(options.sourceFolder, kinds, problem) || !readTournaments(options.sourceFolder, problem) ||
        !readDrafts(options.sourceFolder, problem))
        return false;

    // The leagues abroad have no rating levels of their kind: they take the top league's less their gaps, as a
    // quick start built from the master database gets them, or their players would be weighed against nothing
    // (their rosters' stars, their contract demands, the signings from them).
    master::fillLeagueLevels();
    fillClubs();
    createNationalTeams();
    // Last, so the draws of every table before them stay as they were.
    if (!readCentralScouts(options.sourceFolder, problem))
        return false;

    // The season ahead: each playable league's schedule and dated events, then the empty record books.
    for (CLeague* league : qAsConst(g_LeagueList))
        league->CreateSeasonEvents(false);
    DATABASE::CreateRecordBooks(true);

    // The opening day's clubs can pay their season; the master databases written below keep the drawn budgets,
    // which the starts made from them set again on their own roads.
    const QHash<CTeam*, QPair<int32_t, int32_t>> drawnBudgets = coverSeasonSalaries();
    if (!scope.database->SaveQuickStart(quickStart, QStringLiteral("Opening Day %1").arg(openingDate().year()))) {
        problem = {quickStart + QStringLiteral(".quick"), 0, scope.database->LastError()};
        return false;
    }
    for (auto it = drawnBudgets.cbegin(); it != drawnBudgets.cend(); ++it) {
        it.key()->playerBudget = it.value().first;
        it.key()->staffBudget = it.value().second;
    }
    // The world's own table of leagues that follow each other in the playable-leagues choice.
    if (!copyLeagueCouplings(options.sourceFolder,
                             QDir(custom).filePath(QStringLiteral("quickstart_games/%1.quick").arg(quickStart)),
                             problem))
        return false;
    // The world's own pictures: league and club logos, jerseys, helmets, trophies and awards.
    const QString graphics = QDir(custom).filePath(
        QStringLiteral("quickstart_games/%1.quick/graphics").arg(quickStart));
    QString error;
    if (options.pictures && !world_pictures::writeWorldGraphics(graphics, &error)) {
        problem = {QStringLiteral("graphics"), 0, error};
        return false;
    }
    // Last: the smaller database changes the references of the records it keeps. The history joins the first
    // one for the historical start; it is built after the opening world is written, which it cannot change.
    if (options.masterFolder.isEmpty())
        return true;
    HistoricalPart history;
    return buildHistoricalPart(options, scope.state, history, problem) &&
           writeMasterDatabases(QDir(baseFolder(DUDA_APP_DATA)).filePath(QStringLiteral("database")), kinds, history,
                                problem);
}

const char* const kMasterFolders[] = {"master", "master_2014"};

}  // namespace

void clearWorldLists()
{
    qDeleteAll(g_PlayerList);
    g_PlayerList.clear();
    qDeleteAll(g_PersonalList);
    g_PersonalList.clear();
    qDeleteAll(g_AllStarTeamList);
    g_AllStarTeamList.clear();
    qDeleteAll(g_NationalTeamList);
    g_NationalTeamList.clear();
    qDeleteAll(g_DraftList);
    g_DraftList.clear();
    qDeleteAll(g_TournamentList);
    g_TournamentList.clear();
    qDeleteAll(g_TeamList);
    g_TeamList.clear();
    qDeleteAll(g_ArenaList);
    g_ArenaList.clear();
    qDeleteAll(g_LeagueList);
    g_LeagueList.clear();
    qDeleteAll(g_RulesList);
    g_RulesList.clear();
    qDeleteAll(g_InjuryTypeList);
    g_InjuryTypeList.clear();
    qDeleteAll(g_TacticTemplateList);
    g_TacticTemplateList.clear();
    qDeleteAll(g_TacticList);
    g_TacticList.clear();
    qDeleteAll(g_PlayerRoleList);
    g_PlayerRoleList.clear();
    qDeleteAll(g_PlayerTemplateList);
    g_PlayerTemplateList.clear();
    clearNameTable();
    g_EthnicityList.clear();
    qDeleteAll(g_RegionList);
    g_RegionList.clear();
    qDeleteAll(g_CityList);
    g_CityList.clear();
    qDeleteAll(g_StateList);
    g_StateList.clear();
    qDeleteAll(g_NationList);
    g_NationList.clear();
    qDeleteAll(g_ContinentList);
    g_ContinentList.clear();
}

bool buildOpeningDay(const Options& options, SourceProblem& problem)
{
    const QFileInfo output(options.outputFolder);
    const QDir parent = output.absoluteDir();
    if (!QDir().mkpath(parent.absolutePath())) {
        problem = {parent.absolutePath(), 0, QStringLiteral("cannot be made")};
        return false;
    }
    // Everything is built below a folder beside the output; the output takes its name only when whole.
    const QString staging = parent.filePath(QStringLiteral(".%1.building").arg(output.fileName()));
    QDir(staging).removeRecursively();
    bool built = false;
    {
        BuildScope scope(staging, quickStartName(options));
        built = buildInScope(options, scope, problem);
    }
    const QString written =
        QDir(staging).filePath(QStringLiteral("custom/quickstart_games/%1.quick").arg(quickStartName(options)));
    if (built) {
        QDir(output.absoluteFilePath()).removeRecursively();
        if (!QDir().rename(written, output.absoluteFilePath())) {
            problem = {output.absoluteFilePath(), 0, QStringLiteral("cannot be put in place")};
            built = false;
        }
    }
    // The master databases take their places the same way, each only when all were written.
    if (built && !options.masterFolder.isEmpty()) {
        const QDir target(options.masterFolder);
        for (const char* name : kMasterFolders) {
            const QString from = QDir(staging).filePath(QStringLiteral("app/data/database/%1").arg(QLatin1String(name)));
            const QString to = target.filePath(QLatin1String(name));
            QDir(to).removeRecursively();
            if (!QDir().mkpath(target.absolutePath()) || !QDir().rename(from, to)) {
                problem = {to, 0, QStringLiteral("cannot be put in place")};
                built = false;
                break;
            }
        }
    }
    QDir(staging).removeRecursively();
    return built;
}

}  // namespace world_data
