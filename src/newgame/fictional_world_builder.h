// The fictional world builder: a world of up to three levels built step by step from plain values, then a new game.
#pragma once

#include <QtCore/QPair>

#include "newgame/league_structure.h"
#include "newgame/rules_limits.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <cstdint>

class CLeague;
class CTeam;
class CTournament;
class LeagueRules;
class Nation;
class ProgressSink;
class Region;
class UserMessages;

// What the first page of a level chooses.
struct FictionalLevelValues
{
    // The level as the quick start holds it; otherwise a custom league built from `leagues[0]`.
    bool defaultStructure = true;
    // First, second and third league of the level (only the default junior level has three).
    LeagueStructure leagues[3];
    bool holdAmateurDraft = true;
    bool useInitialDraft = false;
    bool useRealPlayers = true;
    bool schedulePlayoffs = true;
    uint16_t startYear = 2017;
    // A custom league's nation (an index in g_NationList) and region (a region id, -1 none), name and
    // abbreviation.
    int32_t nationId = -1;
    int32_t regionId = -1;
    QString leagueName;
    QString leagueAbbreviation;
};

// One row of the club table; an empty text or a negative number keeps what the club has.
struct FictionalTeamRow
{
    QString name;
    QString nickname;
    QString abbreviation;
    QString city;  // as City::GetNameWithState writes it
    int market = -1;  // 0-5
    int fans = -1;    // 0-4
    QString arena;
    int arenaCapacity = -1;
};

// The naming page of a level; an empty text keeps the current name.
struct FictionalNames
{
    QString leagueNames[3];
    QString conferenceNames[3][3];
    // Editor rows 0-8 name the division slots 0, 1, 2, 4, 5, 6, 8, 9, 10.
    QString divisionNames[3][9];
    QMap<int32_t, FictionalTeamRow> teams;  // by the club's index in g_TeamList
};

// The parent club chosen for each farm club (club index -> parent team id, -1 none).
using FictionalParents = QMap<int32_t, int32_t>;

// The playoffs of a level built by hand.
struct FictionalPlayoffs
{
    QString name;
    QString roundNames[4];  // round of sixteen, quarter-finals, semi-finals, final
    int32_t type = 2;
    uint8_t bestOf[4] = {4, 4, 4, 4};  // 1 best of 1 .. 4 best of 7, same round order
};

// The rules page of a level: the limits of its leagues, the game rules of each league and the playoffs.
struct FictionalRules
{
    RulesLimits limits;
    GameRuleValues game[3];  // first, second and third league of the level
    FictionalPlayoffs playoffs;
};

// What a step ended with: success, or the text the user is shown (nothing of the step was built then).
struct FictionalStepResult
{
    bool ok = false;
    QString error;
    static FictionalStepResult success() { return {true, QString()}; }
    static FictionalStepResult failure(const QString& text) { return {false, text}; }
};

// The wizard's world builder. Each call is one press of the page's forward button on a level (0 top league,
// 1 farm league, 2 junior level); the world grows in the program-wide lists. The world must hold the base data
// of the quick start (nations, cities, regions, templates, tactics, names) and nothing of a game.
class FictionalWorldBuilder
{
public:
    // Where the clubs, rules and people of the default levels come from, where the game folder is made, and
    // where progress and messages go (both must outlive the builder).
    FictionalWorldBuilder(const QString& quickStartFolder, const QString& savedGamesFolder, ProgressSink& progress,
                          UserMessages& messages);

    // Step 0: the level's league or leagues, rules, clubs and arenas.
    FictionalStepResult createLevel(const FictionalLevelValues& values);
    // Step 1: names of leagues, conferences, divisions and the club rows; the leagues' entry drafts.
    FictionalStepResult applyNames(const FictionalNames& values);
    // Step 2 (farm level only): each farm club's parent.
    FictionalStepResult applyParents(const FictionalParents& values);
    // Step 3: playoffs, schedule sizes, limits and game rules of the level's leagues.
    FictionalStepResult applyRules(const FictionalRules& values);
    // What the rules page shows first for the level: the values of its rules.
    FictionalRules currentRules() const;
    // Adds the next level (after step 3): back to step 0 one level down.
    FictionalStepResult addLevel();
    // Step 5: checks the typed game name, makes the game's working folder (it takes the game's name with the first
    // save, DATABASE::BuildInWorkFolder) and the game, its staff and players, drafts, calendars and events. A name
    // error is shown and returned; nothing is created then.
    FictionalStepResult createGame(const QString& typedName);
    // Step 6: the missing staff of every club, the concern table and record books; the world is ready for the
    // manager creation, which `handOver` says how to open (directly after a name error on the way).
    enum class HandOver { CloseStartDialog, OpenCreateManagerDialog };
    FictionalStepResult finish(HandOver* handOver = nullptr);

    // The working folder the game made by createGame is built in until its first save.
    const QString& gameFolder() const { return m_gameFolder; }

    // The wizard's state.
    int currentStep = 0;
    uint16_t leagueLevel = 0;
    bool defaultStructure[3] = {true, true, true};
    bool customStructure = false;
    uint16_t numConferences[3] = {};
    uint16_t numDivisions[3] = {};
    uint16_t numberOfGames[3] = {};
    uint16_t numberOfInterConfGames[3] = {};
    uint16_t numberOfInterDivGames[3] = {};
    QList<int> teamsPerGroup[3];
    bool holdAmateurDraft = true;
    bool schedulePlayoffs = true;
    bool useInitialDraft = false;
    bool useRealPlayers = true;
    uint16_t startYear = 2017;
    bool careerMode = true;
    bool creationFailed = false;
    CLeague* editedLeague = nullptr;
    CLeague* baseLeague = nullptr;
    CLeague* levelLeagues[3] = {};
    LeagueRules* levelRules[3] = {};
    LeagueRules* baseRules = nullptr;
    Nation* selectedNation = nullptr;
    Region* selectedRegion = nullptr;
    CTournament* playoffTournament = nullptr;
    // Pairs (team id in the quick start, new team id) of every club taken from the quick start.
    QList<int32_t> teamIdMap;
    // Playoffs and cup kept from the quick start for the default junior level (not in the world until step 3).
    QList<CTournament*> baseTournaments;
    // The first index in g_TeamList of each level's clubs (-1 while the level is not built).
    int32_t levelFirstTeam[3] = {-1, -1, -1};

    ~FictionalWorldBuilder();
    FictionalWorldBuilder(const FictionalWorldBuilder&) = delete;
    FictionalWorldBuilder& operator=(const FictionalWorldBuilder&) = delete;

private:
    // Step 0 branches (fictional_world_builder_levels.cpp).
    FictionalStepResult takeTopLevel();
    FictionalStepResult takeFarmLevel();
    FictionalStepResult takeJuniorLevel();
    FictionalStepResult buildCustomLevel(const FictionalLevelValues& values);
    int32_t chooseCity(const CLeague& league) const;
    void takeOverTeam(CTeam* team, int32_t budgetLevel);
    // Takes the active clubs of the quick-start league into `league` until the teams list holds `limit` clubs.
    void takeTeams(QList<CTeam*>& read, int32_t storedLeagueId, const CLeague& league, int limit, int32_t budgetLevel);
    // The new id of a club taken from the quick start under that id; -1 when it was not taken.
    int32_t newTeamId(int32_t storedId) const;
    // The leagues of the level (editedLeague, then the second and third of levelLeagues when present).
    QList<CLeague*> leaguesOfLevel() const;
    bool belongsToLevel(const CTeam& team) const;
    // The structure of the level's first league as its first page set it.
    LeagueStructure firstLeagueStructure() const;

    // Game creation (fictional_world_builder_game.cpp).
    FictionalStepResult makeGameFolderAndDatabase(const QString& typedName);
    FictionalStepResult createStaffAndPlayers();
    void takeQuickStartStaff(const QList<class CPersonal*>& staff);
    void takeQuickStartPlayers(const QList<class CPlayer*>& players);
    void generateTeamPlayers(CTeam& team, int& counter, bool generate);
    void prepareSeason();

    QString m_quickStartFolder;
    QString m_savedGamesFolder;
    ProgressSink& m_progress;
    UserMessages& m_messages;
    QString m_gameFolder;
    // The logo files of the clubs the names step renamed, before and after: the logo is found by the club's name,
    // so the game's copy of the quick start's pictures gets the logo under the new name too.
    QList<QPair<QString, QString>> m_renamedLogos;
};
