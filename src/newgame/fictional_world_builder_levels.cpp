// The fictional world builder's first step of a level: its leagues, rules, clubs and arenas, taken from the quick
// start or built by hand.
#include "newgame/fictional_world_builder.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/random_generator.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/region.h"
#include "world/teams/team.h"
#include "world/teams/team_files.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cmath>
#include <functional>

namespace {

// Fixes the translation context to "QObject" for these free functions, so the same literal must
// exist under that context in the translation files.
QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// Reads one world file of the quick start with its reader; false with a message naming the file when it is
// missing or damaged.
bool readQuickStartFile(const QString& folder, const QString& fileName, const std::function<bool(QDataStream&)>& read,
                        QString& error)
{
    QFile file(QDir(folder).filePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        error = tr("The quick start is damaged: %1 is missing.").arg(fileName);
        return false;
    }
    QDataStream in(&file);
    // Both tests are needed: the reader reports records it rejects, while the stream status
    // catches data that ended early even if the reader returned true.
    if (!read(in) || in.status() != QDataStream::Ok) {
        error = tr("The quick start is damaged: %1 could not be read.").arg(fileName);
        return false;
    }
    return true;
}

// The record version of the quick start's "players.dat" (its first value), which the league and tournament
// records' game lists follow; the current version when the file cannot be read.
int quickStartPlayerFileVersion(const QString& folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("players.dat")));
    // Starts at the current version, so a players.dat that cannot be opened raises no error here
    // and the level can still be read.
    int32_t version = g_iPlayerFileVersion;
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in >> version;
    }
    return version;
}

// Entries can be null because take() empties the slot of a league that joined the world. The loop
// skips those and deleting null does nothing, so just the leagues still owned by the list are
// destroyed.
void discardLeagues(QList<CLeague*>& leagues)
{
    for (CLeague* league : leagues)
        if (league)
            league->ClearSchedule();
    qDeleteAll(leagues);
    leagues.clear();
}

void discardTournaments(QList<CTournament*>& tournaments)
{
    // Null slots belong to tournaments that takeJuniorLevel moved to baseTournaments; the ones
    // left over are emptied of their games and then deleted.
    for (CTournament* tournament : tournaments)
        if (tournament)
            tournament->ClearGames();
    qDeleteAll(tournaments);
    tournaments.clear();
}

// What a league taken from the quick start leaves behind: its schedule and the lists the quick start filled.
void clearTakenLeague(CLeague& league)
{
    league.ClearSchedule();
    league.m_lTradingBlock.clear();
    league.m_vSeasonTable.clear();
    // The row count is kept beside the table, so both have to be reset together.
    league.m_nSeasonTableRows = 0;
}

// The quick start's files of one level, read whole before anything joins the world.
struct QuickStartLevel
{
    // The lists own whatever they still hold. The same position in leagues and rules describes one
    // league, and for that reason taken entries are set to null instead of being removed.
    QList<CLeague*> leagues;
    QList<LeagueRules*> rules;
    QList<CTeam*> teams;
    QList<Arena*> arenas;
    QList<CTournament*> tournaments;

    // Runs on every way out of the take functions, success or failure, and frees the records that
    // the world did not take.
    ~QuickStartLevel()
    {
        discardLeagues(leagues);
        qDeleteAll(rules);
        qDeleteAll(teams);
        qDeleteAll(arenas);
        discardTournaments(tournaments);
    }

    // Reads the files in a fixed order and stops at the first that fails, leaving its message in
    // error. Records read before the failure stay in the lists until the destructor frees them.
    bool read(const QString& folder, bool withTournaments, QString& error)
    {
        // Has to be known before leagues.dat is read, since the game lists inside the league
        // records are laid out by the player file's version.
        const int playerVersion = quickStartPlayerFileVersion(folder);
        int32_t leagueVersion = CLeague::kFileVersion;
        const int32_t year = g_WorldState ? g_WorldState->current_year : 2017;
        // The lambdas capture leagueVersion by reference, so the value that reading leagues.dat
        // stores is the one the tournaments reader receives later in the chain. The global league
        // version is assigned by the last operand, so it changes only once every wanted file has
        // been read; the comma expression yields true to keep the chain's result.
        return readQuickStartFile(folder, QStringLiteral("leagues.dat"),
                                  [&](QDataStream& in) {
                                      return readLeaguesFile(in, leagues, playerVersion, &leagueVersion);
                                  },
                                  error) &&
               readQuickStartFile(folder, QStringLiteral("rules.dat"),
                                  [&](QDataStream& in) { return readLeagueRulesFile(in, rules, year, &g_iRulesFileVersion); },
                                  error) &&
               readQuickStartFile(folder, QStringLiteral("teams.dat"),
                                  [&](QDataStream& in) { return readTeamFile(in, teams, kTeamsFile, &g_iTeamFileVersion); },
                                  error) &&
               readQuickStartFile(folder, QStringLiteral("arenas.dat"),
                                  [&](QDataStream& in) { return readArenasFile(in, arenas); }, error) &&
               (!withTournaments ||
                readQuickStartFile(folder, QStringLiteral("tournaments.dat"),
                                   [&](QDataStream& in) {
                                       // Tournament records depend on two other files' versions,
                                       // so this step must stay behind the reading of leagues.dat.
                                       return readTournamentsFile(in, tournaments, leagueVersion, playerVersion,
                                                                  &g_iTournamentFileVersion);
                                   },
                                   error)) &&
               (g_iLeagueFileVersion = leagueVersion, true);
    }

    // Hands ownership of one entry to the caller. A position outside the list gives null, the same
    // answer as an entry already taken, so callers need a single test.
    template <typename T>
    static T* take(QList<T*>& list, int index)
    {
        if (index < 0 || index >= list.size())
            return nullptr;
        T* item = list.at(index);
        // Nulling the slot keeps the other positions unchanged and stops the destructor from
        // deleting the item.
        list[index] = nullptr;
        return item;
    }
};

// Takes the arenas of the clubs from `firstTeam` on (up to `limit` arenas in the list, 0 none) and numbers
// clubs' arena ids and arenas by their place in the arenas list from `firstArena` on.
void takeArenas(QList<Arena*>& read, int32_t firstTeam, int32_t firstArena, int limit)
{
    // Stored ids in the order the arenas are taken. Entry k ends up at firstArena + k in the world
    // list, which holds as long as firstArena is the list's size at the time of the call.
    QList<int32_t> storedIds;
    for (Arena*& arena : read) {
        // The limit counts the whole world list, not this call's arenas: with 31 arenas present, a
        // limit of 62 leaves room for 31 more.
        if (limit > 0 && g_ArenaList.size() >= limit)
            break;
        bool used = false;
        for (int t = firstTeam; t < g_TeamList.size() && !used; ++t)
            used = g_TeamList.at(t) && g_TeamList.at(t)->arenaId == int32_t(arena->id);
        // An arena that no new club plays in stays in the read list and is deleted with it.
        if (!used)
            continue;
        storedIds.append(arena->id);
        g_ArenaList.append(arena);
        arena = nullptr;
    }
    // A separate pass, because the matching above compares stored ids and would go wrong if some
    // clubs already had new ones. With firstArena 31 and stored ids 40 and 7, a club with arena 7
    // is at k = 1 and gets 32. Clubs sharing an arena get the same new id, and a club whose arena
    // was not taken gets -1.
    for (int t = firstTeam; t < g_TeamList.size(); ++t) {
        CTeam* team = g_TeamList.at(t);
        const int k = team ? storedIds.indexOf(team->arenaId) : -1;
        if (team)
            team->arenaId = k >= 0 ? firstArena + k : -1;
    }
    for (int a = firstArena; a < g_ArenaList.size(); ++a)
        g_ArenaList.at(a)->id = uint16_t(a);
}

// Takes the league and the rules record at that position of the quick start into the world; false, with
// nothing taken, when the files hold none there.
bool takeLeagueAndRules(QuickStartLevel& read, int position, CLeague*& league, LeagueRules*& rules)
{
    league = QuickStartLevel::take(read.leagues, position);
    rules = QuickStartLevel::take(read.rules, position);
    // Both slots have been emptied by now, so the destructor of the read level can no longer free
    // a lone half of the pair; it has to be deleted here. The references are then nulled so the
    // caller's members do not keep a dangling pointer.
    if (!league || !rules) {
        delete rules;
        if (league) {
            league->ClearSchedule();
            delete league;
        }
        league = nullptr;
        rules = nullptr;
        return false;
    }
    // The id is the list size before the append, which makes it equal to the league's index. The
    // rules record follows the same pattern, and the league finds its rules through that index.
    league->m_iId = g_LeagueList.size();
    g_LeagueList.append(league);
    clearTakenLeague(*league);
    rules->RulesId = g_RulesList.size();
    g_RulesList.append(rules);
    league->m_nRulesIndex = uint16_t(rules->RulesId);
    return true;
}

// For files that read without error but hold no league or rules record at the wanted position.
FictionalStepResult damagedLeagues()
{
    return FictionalStepResult::failure(tr("The quick start is damaged: %1 could not be read.").arg("leagues.dat"));
}

}  // namespace

// Checks the request, copies its values into the builder, then lets one of four functions fill the
// world lists for the current level: 0 top, 1 farm, 2 junior, or a level built by hand. The step
// advances only on success, so a failed call leaves currentStep at 0.
FictionalStepResult FictionalWorldBuilder::createLevel(const FictionalLevelValues& values)
{
    if (currentStep != 0)
        return FictionalStepResult::failure(tr("The level has been created already."));
    if (leagueLevel > 2)
        return FictionalStepResult::failure(tr("A world has three levels at most."));
    const bool useDefault = values.defaultStructure;
    const LeagueStructure& first = values.leagues[0];
    // Applies to all the league structures, even when the default structure is used and their team
    // counts build nothing.
    for (const LeagueStructure& league : values.leagues)
        for (int count : league.teamsPerGroup)
            if (count < 0 || count > 200)
                return FictionalStepResult::failure(tr("Invalid number of teams!"));
    if (!useDefault && !first.isBuildable())
        return FictionalStepResult::failure(tr("Invalid number of teams!"));

    defaultStructure[leagueLevel] = useDefault;
    customStructure = !useDefault;
    for (int i = 0; i < 3; ++i) {
        numConferences[i] = values.leagues[i].numConferences;
        numDivisions[i] = values.leagues[i].numDivisions;
        numberOfGames[i] = values.leagues[i].numberOfGames;
        numberOfInterConfGames[i] = values.leagues[i].numberOfInterConfGames;
        numberOfInterDivGames[i] = values.leagues[i].numberOfInterDivGames;
        teamsPerGroup[i] = values.leagues[i].teamsPerGroup;
    }

    // A farm league built by hand needs one club for every top-league club.
    if (leagueLevel == 1 && customStructure) {
        // The sum runs over all groups of the farm league: for a top league of 31 clubs, groups of
        // 8, 8, 8 and 7 pass, while four groups of 8 make 32 and are refused.
        uint16_t sum = 0;
        for (int count : teamsPerGroup[0])
            sum = uint16_t(sum + count);
        const uint16_t topTeams = g_LeagueList.isEmpty() ? 0 : g_LeagueList.first()->GetNumberOfTeams(-1, -1);
        if (sum != topTeams)
            return FictionalStepResult::failure(
                tr("The farm league needs %1 teams, one for each team of the top league.").arg(topTeams));
    }

    m_progress.open(teamsPerGroup[0].size());
    m_progress.update(0, tr("Create Teams ..."));
    holdAmateurDraft = values.holdAmateurDraft;
    useInitialDraft = values.useInitialDraft;
    useRealPlayers = values.useRealPlayers;
    startYear = values.startYear;
    schedulePlayoffs = values.schedulePlayoffs;

    // Must be noted before any club is appended, as it is the index the level's first club will
    // get. A failed build sets it back to -1.
    levelFirstTeam[leagueLevel] = g_TeamList.size();
    FictionalStepResult result;
    const bool shippedLevel = useDefault && defaultStructure[leagueLevel];
    if (shippedLevel && leagueLevel == 0)
        result = takeTopLevel();
    else if (shippedLevel && leagueLevel == 1)
        result = takeFarmLevel();
    else if (shippedLevel && leagueLevel == 2)
        result = takeJuniorLevel();
    else
        result = buildCustomLevel(values);
    if (!result.ok) {
        levelFirstTeam[leagueLevel] = -1;
        m_progress.close();
        return result;
    }
    // A level taken as the quick start holds it plays its leagues' own seasons (82 games in the top league, 76 in
    // the farm league, 68 and 72 in the junior leagues), whatever game counts the values carried.
    if (shippedLevel)
        for (int k = 0; k < 3; ++k)
            if (const LeagueRules* own = levelRules[k]) {
                // Copied from the rules into the builder first, so that the write-back below puts
                // the same numbers into the first league's rules instead of the caller's counts.
                numberOfGames[k] = own->RegSeasonGames;
                numberOfInterConfGames[k] = own->InterConferenceGames;
                numberOfInterDivGames[k] = own->InterDivisionGames;
            }

    // For a level built by hand, this is where the requested game counts replace the defaults that
    // SetDefaultsForType gave the rules.
    if (LeagueRules* rules = levelRules[0]) {
        rules->RegSeasonGames = numberOfGames[0];
        rules->InterConferenceGames = numberOfInterConfGames[0];
        rules->InterDivisionGames = numberOfInterDivGames[0];
    }
    // The pages after the first edit the level's (first) league.
    if (leagueLevel == 0)
        editedLeague = baseLeague;
    else
        editedLeague = CLeague::get(leagueLevel);
    // From here on a second call is refused by the first check.
    currentStep = 1;
    m_progress.close();
    return FictionalStepResult::success();
}

// Moves a club into the world list, gives it its index there as id and strips what belonged to the
// quick start's own season. The caller sets the club's league and empties its slot in the read
// list, or the club would be deleted along with that list.
void FictionalWorldBuilder::takeOverTeam(CTeam* team, int32_t budgetLevel)
{
    const int32_t storedId = team->id;
    g_TeamList.append(team);
    // The map is a flat list of pairs, stored id then new id, the second half being appended at
    // the end of this function. A club stored as 45 that becomes number 31 adds 45 and 31, so
    // nothing between the two appends may add to the map.
    teamIdMap.append(storedId);
    team->id = g_TeamList.size() - 1;
    team->franchiseRoster.clear();
    team->rosterGoalies.clear();
    team->rosterDefencemen.clear();
    team->rosterForwards.clear();
    team->capPenalties = QVector<int32_t>(CTeam::kCapPenaltySeasons, 0);
    // The club owns its season records and clear() alone would drop the pointers without freeing
    // them.
    qDeleteAll(team->seasonRecords);
    team->seasonRecords.clear();
    team->generalManagerId = -1;
    team->headCoachId = -1;
    // The quick start's past: the names it had in earlier seasons.
    team->storedValue12 = 0;
    team->storedTextList.clear();
    if (useRealPlayers) {
        const double r = g_Random.rand();
        const double m = team->market;
        const double f = team->fans;
        switch (budgetLevel) {
        case 0:
            // With market 10, fans 10 and r = 0.5 this gives 40,000,000 + 1,000,000 + 70,000,000 =
            // 111,000,000. The same club on budget level 1 gets 20,000,000 + 2,500,000 +
            // 18,000,000 = 40,500,000.
            team->playerBudget = int32_t(std::trunc((m + f) * 2000000.0 + r * 2000000.0)) + 70000000;
            break;
        case 1:
            team->playerBudget = int32_t(std::trunc((m + f) * 1000000.0 + r * 5000000.0)) + 18000000;
            break;
        default:
            // Market and fans play no part at this level: r = 0.5 gives 10,000 + 130,000 =
            // 140,000.
            team->playerBudget = int32_t(std::trunc(r * 20000.0)) + 130000;
            break;
        }
    }
    teamIdMap.append(team->id);
}


// Takes active clubs of one stored league in file order until the world list holds limit clubs,
// counting those of earlier levels.
void FictionalWorldBuilder::takeTeams(QList<CTeam*>& read, int32_t storedLeagueId, const CLeague& league, int limit,
                                      int32_t budgetLevel)
{
    for (CTeam*& team : read) {
        if (g_TeamList.size() >= limit)
            break;
        if (!team || team->leagueId != storedLeagueId || !team->active)
            continue;
        // Replaces the stored league id only after the filter above has compared it; the two
        // numberings are independent.
        team->leagueId = league.m_iId;
        takeOverTeam(team, budgetLevel);
        team = nullptr;
    }
}

FictionalStepResult FictionalWorldBuilder::takeTopLevel()
{
    QuickStartLevel read;
    QString error;
    if (!read.read(m_quickStartFolder, false, error))
        return FictionalStepResult::failure(error);
    CLeague* league = nullptr;
    if (!takeLeagueAndRules(read, 0, league, levelRules[0]))
        return damagedLeagues();
    baseLeague = league;
    league->m_nTradeFrequency = 0;
    // Noted before the clubs join, so takeArenas looks at this level's clubs and no others.
    const int32_t firstTeam = g_TeamList.size();
    takeTeams(read.teams, 0, *league, 31, 0);
    takeArenas(read.arenas, firstTeam, g_ArenaList.size(), 31);
    return FictionalStepResult::success();
}

FictionalStepResult FictionalWorldBuilder::takeFarmLevel()
{
    QuickStartLevel read;
    QString error;
    if (!read.read(m_quickStartFolder, false, error))
        return FictionalStepResult::failure(error);
    // On this level the league goes into levelLeagues and baseLeague is left alone, so it still
    // points to the top league.
    if (!takeLeagueAndRules(read, 1, levelLeagues[0], levelRules[0]))
        return damagedLeagues();
    const int32_t firstTeam = g_TeamList.size();
    // The limit of 62 covers both levels: 31 top clubs already in the list leave room for 31 farm
    // clubs.
    takeTeams(read.teams, 1, *levelLeagues[0], 62, 1);
    takeArenas(read.arenas, firstTeam, g_ArenaList.size(), 62);

    // Parent clubs named by their quick-start ids get their new ids; a club keeps one parent.
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team)
            continue;
        // A value of -1 means no parent and is kept. The loop covers the whole world list, so
        // top-league clubs pass through it as well.
        if (team->parentTeams[0] > -1)
            team->parentTeams[0] = newTeamId(team->parentTeams[0]);
        for (int slot = 1; slot < CTeam::kParentSlots; ++slot)
            team->parentTeams[slot] = -1;
    }
    return FictionalStepResult::success();
}

FictionalStepResult FictionalWorldBuilder::takeJuniorLevel()
{
    QuickStartLevel read;
    QString error;
    if (!read.read(m_quickStartFolder, true, error))
        return FictionalStepResult::failure(error);

    QList<int32_t> storedLeagueIds;
    for (int k = 0; k < 3; ++k) {
        // The stored id has to be read before the league is taken, because taking it overwrites
        // m_iId with the new index. value() returns null past the end of the list, which guards
        // the at() call.
        const int32_t storedId = read.leagues.value(11 + k) ? read.leagues.at(11 + k)->m_iId : -1;
        if (!takeLeagueAndRules(read, 11 + k, levelLeagues[k], levelRules[k])) {
            // The placeholder keeps this list in step with levelLeagues, so index k means the same
            // league in both. The second and third leagues may be absent; without the first, the
            // level fails.
            storedLeagueIds.append(-1);
            continue;
        }
        storedLeagueIds.append(storedId);
        levelLeagues[k]->m_nTradeFrequency = 0;
    }
    if (!levelLeagues[0])
        return damagedLeagues();

    for (int i = 0; i < read.tournaments.size(); ++i) {
        CTournament* tournament = read.tournaments.at(i);
        // Selected by position in the file or by type. The pointer moves to baseTournaments and
        // its slot is nulled, so the destructor deletes just the rest.
        if (tournament && (i == 2 || i == 3 || i == 4 || tournament->m_iType == 38)) {
            baseTournaments.append(tournament);
            read.tournaments[i] = nullptr;
        }
    }

    const int32_t firstTeam = g_TeamList.size();
    for (CTeam*& team : read.teams) {
        if (!team || !team->active)
            continue;
        const int k = storedLeagueIds.indexOf(team->leagueId);
        // The test for a negative league id matters because a club with -1 would otherwise match a
        // placeholder. With stored ids 20, -1 and 22, a club of league 22 gives k = 2 and joins
        // levelLeagues[2].
        if (k < 0 || !levelLeagues[k] || team->leagueId < 0)
            continue;
        team->leagueId = levelLeagues[k]->m_iId;
        takeOverTeam(team, 2);
        team = nullptr;
    }
    // Numbered from the level's own first club and arena, wherever the levels above ended.
    takeArenas(read.arenas, firstTeam, g_ArenaList.size(), 0);
    return FictionalStepResult::success();
}

// Draws a city for a new club from the selected region, or from the nation when no region is set,
// so buildCustomLevel must set both before calling it. A farm league in the same nation and region
// as the base league gets -1, meaning no city is chosen here.
int32_t FictionalWorldBuilder::chooseCity(const CLeague& league) const
{
    if (leagueLevel == 1 && baseLeague && league.m_nNationIndex == baseLeague->m_nNationIndex &&
        league.m_iRegionId == baseLeague->m_iRegionId)
        return -1;
    int32_t pick = -1;
    // The rules loosen as draws fail: the first nine pass true to PickRandomCity and later ones
    // false, and up to draw 30 a city that already has a club is refused. From draw 31 on, clubs
    // may share a city.
    for (int n = 1; n <= 50; ++n) {
        pick = selectedRegion ? selectedRegion->PickRandomCity(n < 10) : selectedNation->PickRandomCity(n < 10);
        // Accepts indexes from 0 to the list size minus 2, so the last city entry is not accepted.
        if (pick <= -1 || pick >= g_CityList.size() - 1)
            continue;
        bool taken = false;
        if (n <= 30)
            for (const CTeam* team : qAsConst(g_TeamList))
                if (team && team->cityId == pick) {
                    taken = true;
                    break;
                }
        if (!taken)
            break;
    }
    return pick;
}

FictionalStepResult FictionalWorldBuilder::buildCustomLevel(const FictionalLevelValues& values)
{
    Nation* nation = Nation::get(values.nationId);
    if (!nation)
        return FictionalStepResult::failure(tr("Invalid nation!"));
    // simplified() trims the ends and collapses inner whitespace, so a name of blanks alone is
    // refused below. These checks come before anything is added to the world.
    const QString name = values.leagueName.simplified();
    const QString abbreviation = values.leagueAbbreviation.simplified();
    if (name.isEmpty() || abbreviation.isEmpty())
        return FictionalStepResult::failure(tr("Invalid league name!"));
    selectedNation = nation;
    // A region that is not found is treated like none: the league is set up with -1 and cities
    // come from the whole nation.
    selectedRegion = values.regionId >= 0 ? Region::find(values.regionId) : nullptr;

    auto* league = new CLeague;
    league->m_iId = g_LeagueList.size();
    g_LeagueList.append(league);
    editedLeague = league;
    league->SetUpFictionalLeague(uint16_t(values.nationId), selectedRegion ? values.regionId : -1, name, abbreviation,
                                 leagueLevel);

    auto* rules = new LeagueRules;
    rules->RulesId = g_RulesList.size();
    g_RulesList.append(rules);
    levelRules[0] = rules;
    levelLeagues[0] = nullptr;
    if (rules->SetDefaultsForType(leagueLevel)) {
        league->SetGoalsPerGame(rules->GoalsPerGame);
        league->SetPenaltiesPerGame(rules->PenaltiesPerGame);
        league->SetAssistsPerGoal(rules->AssistsPerGoal);
        league->SetFightsPerGame(rules->FightsPerGame);
    }
    rules->LeagueRights = holdAmateurDraft;
    league->m_nRulesIndex = uint16_t(rules->RulesId);
    // Set before the clubs are made, as chooseCity compares the new league with it. For the first
    // league of a world it is the league just added.
    baseLeague = g_LeagueList.first();

    // Conference and division names are set in a pass of their own, so the league is fully named
    // before the first club is set up with it. An empty name leaves the league's existing one in
    // place.
    for (const StructureGroup& group : groupLayout(firstLeagueStructure())) {
        if (!group.conferenceName.isEmpty())
            league->SetConferenceName(uint16_t(group.conference), group.conferenceName);
        if (!group.divisionName.isEmpty())
            league->SetDivisionName(uint16_t(group.divisionSlot), group.divisionName);
    }
    for (const StructureGroup& group : groupLayout(firstLeagueStructure())) {
        for (int t = 0; t < group.teams; ++t) {
            m_progress.update(t, tr("Create Teams ..."));
            // Chosen before the club joins the list, so the search for taken cities sees only the
            // clubs made earlier.
            const int32_t city = chooseCity(*league);
            auto* team = new CTeam;
            team->id = g_TeamList.size();
            g_TeamList.append(team);
            team->SetupFictionalTeam(city, league, group.conference, group.divisionSlot, leagueLevel);
            auto* arena = new Arena;
            arena->id = uint16_t(g_ArenaList.size());
            g_ArenaList.append(arena);
            // Reads the club's abbreviation, attendance, market and fans, so it has to follow
            // SetupFictionalTeam.
            arena->SetUpForTeam(team->abbreviation, team->averageHomeAttendance, team->market, team->fans, leagueLevel);
            // Named after the club's home ("Riverton Arena"): the abbreviation's "RIV Arena" reads as a code.
            if (!team->name.trimmed().isEmpty())
                arena->name = QStringLiteral("%1 Arena").arg(team->name);
            team->arenaId = arena->id;
        }
    }
    return FictionalStepResult::success();
}
