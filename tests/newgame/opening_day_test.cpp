// The validator of the opening world: the quick start the world-data tool wrote at build time is loaded with the
// program's loader and every table is held to the rules a new game relies on.
#include "database/database.h"
#include "engine/tactic.h"
#include "engine/tactic_template.h"
#include "world/world_lookups.h"
#include "newgame/playable_leagues.h"
#include "newgame/world_sources.h"
#include "support/saved_game_folder.h"
#include "support/scoped_globals.h"
#include "support/test_files.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_junior_structure.h"
#include "world/leagues/league_event.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/players/player_template.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QFileInfo>
#include <gtest/gtest.h>

#ifndef RKV_OPENING_DAY_DIR
#error "RKV_OPENING_DAY_DIR names the quick start the world-data tool writes"
#endif

namespace {

// RKV_OPENING_DAY_DIR must be a plain string literal fixed at compile time, since QStringLiteral
// accepts nothing else. The loader works on a copy of this folder, while the tests of world.dat,
// the pictures and the couplings read the folder itself.
QString builtFolderOpeningDay()
{
    return QStringLiteral(RKV_OPENING_DAY_DIR);
}

// The built folder loaded once for every test of the suite, through the loader of the quick starts.
class OpeningDay : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. It makes no assertion of its own: a failed
    // load is kept in the object's loaded and error members, and SetUp reports it. The tests share
    // this one world, so none of them may change it for those that follow.
    static void SetUpTestSuite()
    {
        s_world = new LoadedWorld;
    }
    // Deleting the world also puts the program's globals back, so this has to run after the last
    // test that reads g_TeamList and the other lists.
    static void TearDownTestSuite()
    {
        delete s_world;
        s_world = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running. The bodies therefore use
        // s_world->db and the loaded lists without asking again whether the load succeeded.
        ASSERT_TRUE(s_world->loaded) << qPrintable(s_world->error);
    }

    // Ties the life of the loaded game to the redirected globals. The constructor points them at
    // its own members and loads; the destructor closes the game and restores them. The
    // destructor's body runs before any member is destroyed, so state and gameSettings still exist
    // while the game closes.
    struct LoadedWorld
    {
        // The three previous pointers are saved in the initialiser list because the body
        // overwrites the globals at once. A failed copy leaves early with loaded false and db
        // null, a state the destructor can handle.
        LoadedWorld() : previousState(g_WorldState), previousGameSettings(g_GameSettings), previousDatabase(g_DATABASE)
        {
            // Both globals are redirected before the database object is made, so what the load
            // writes through them lands in this object's members and not in what was there before.
            g_WorldState = &state;
            g_GameSettings = &gameSettings;
            const QString quick = QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("quickstart_games"));
            // The loader reads its quick start under this folder name.
            if (!rkv_test::copyTestTree(builtFolderOpeningDay(), QDir(quick).filePath(QStringLiteral("Historical.quick")))) {
                error = QStringLiteral("%1 cannot be copied").arg(builtFolderOpeningDay());
                return;
            }
            // The database is made only after the copy is in place, and it becomes g_DATABASE
            // before LoadGame runs, so code that reaches for the global during the load finds this
            // same object.
            db = new DATABASE(QStringLiteral("Validator.lg"));
            g_DATABASE = db;
            loaded = db->LoadGame(true);
            // Taken whatever the result was, because SetUp prints it when loaded is false.
            error = db->LastError();
            // The world's date is read straight from the built file and not from the loaded state.
            // If the file cannot be opened, worldDate stays an invalid date, whose year is 0, and
            // the test of the starting date fails.
            QFile world(QDir(builtFolderOpeningDay()).filePath(QStringLiteral("world.dat")));
            if (world.open(QIODevice::ReadOnly)) {
                QDataStream in(&world);
                int32_t version = 0;
                int32_t hosts = 0;
                in >> version >> hosts;
                // The date lies behind a list of variable length, so each host number has to be
                // read to get past it. With two hosts, 4 bytes of version, 4 of count and 8 of
                // hosts come before the date. The status check ends the loop at the end of a short
                // file, however large the count claims to be.
                for (int32_t i = 0; i < hosts && in.status() == QDataStream::Ok; ++i) {
                    int32_t host = 0;
                    in >> host;
                }
                in >> worldDate;
            }
        }
        ~LoadedWorld()
        {
            // db is null when the copy failed. Otherwise the game is closed and deleted while the
            // globals still point at this object; restoring them first would make the closing work
            // on the wrong state.
            if (db) {
                db->CloseGame(false);
                delete db;
            }
            g_DATABASE = previousDatabase;
            g_WorldState = previousState;
            g_GameSettings = previousGameSettings;
        }

        // The order of declaration matters: members are built from top to bottom, so the folders
        // and settings are set up before the state and before the constructor's body asks for
        // baseFolder. They are destroyed in reverse, which leaves the folders until last.
        rkv_test::PrivateProgramFolders folders;
        rkv_test::ScopedSettings settings;
        WorldState state;
        GameSettings gameSettings;
        DATABASE* db = nullptr;
        bool loaded = false;
        QString error;
        QDate worldDate;
        WorldState* previousState;
        GameSettings* previousGameSettings;
        DATABASE* previousDatabase;
    };
    // Owned by the two suite functions above: null before the suite starts and again after it
    // ends.
    static LoadedWorld* s_world;

    // Takes a position in the list, which serves as a league id because TheLeaguesHaveTheirShapes
    // holds the two equal. The index must be in range, as at() does not tolerate another.
    static const CLeague& league(int i) { return *g_LeagueList.at(i); }
    // Scans the whole team list on each call and keeps its order. Inactive clubs are included, so
    // a caller that wants active clubs has to filter them itself. An unknown league id gives an
    // empty list.
    static QList<const CTeam*> clubsOf(int leagueId)
    {
        QList<const CTeam*> clubs;
        for (const CTeam* team : qAsConst(g_TeamList))
            if (team->leagueId == leagueId)
                clubs.append(team);
        return clubs;
    }
    // The clubs of each division slot 0-31 of the league.
    static QMap<int, int> divisionSizes(int leagueId)
    {
        // The subscript creates a missing entry as 0 before it is incremented, so the map holds
        // only slots that have at least one club. The comparison with the expected shapes relies
        // on this: an empty division must not appear as a slot with 0.
        QMap<int, int> sizes;
        for (const CTeam* team : clubsOf(leagueId))
            ++sizes[team->divisionIndex];
        return sizes;
    }
};

OpeningDay::LoadedWorld* OpeningDay::s_world = nullptr;

}  // namespace

TEST_F(OpeningDay, TheGeographyKeepsTheRulesOfItsSources)
{
    // The loaded lists are checked with the same rules as the sources they came from.
    WorldGeography view;
    // The view receives copies of the lists, but the pointers in them lead to the same objects
    // that the global lists hold. Nothing is duplicated and the check sees the loaded world
    // itself.
    view.continents = g_ContinentList;
    view.nations = g_NationList;
    view.states = g_StateList;
    view.cities = g_CityList;
    view.regions = g_RegionList;
    const QList<SourceProblem> problems = checkWorldGeography(view, QString());
    // The view is emptied before it goes out of scope, so its end cannot touch objects that the
    // global lists still use. Clearing affects the view's own lists and leaves the global ones
    // full.
    view.continents.clear();
    view.nations.clear();
    view.states.clear();
    view.cities.clear();
    view.regions.clear();
    QStringList lines;
    for (const SourceProblem& problem : problems)
        lines << problem.text();
    // The joined text shows each broken rule in a single run, where a bare count would need
    // another run for every correction.
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(lines.join(QLatin1Char('\n')));

    QStringList continents;
    for (const Continent* continent : qAsConst(g_ContinentList))
        continents << continent->GetName();
    EXPECT_TRUE(continents.contains(QStringLiteral("Europe")));
    EXPECT_TRUE(continents.contains(QStringLiteral("North America")));
    // Guards the two fixed positions below, of which 201 is the highest. The positions matter and
    // not just the names, because leagues and regions refer to nations by index: the first league
    // stores 201 as its nation.
    ASSERT_GE(g_NationList.size(), 202);
    EXPECT_EQ(g_NationList.at(174)->GetName(), QStringLiteral("Canada"));
    EXPECT_EQ(g_NationList.at(201)->GetName(), QStringLiteral("The United States"));
    bool quebecFound = false;
    // The state is sought by its id, not its position. The flag stays false both when the id is
    // missing and when the name differs, and the accented letter shows that the text came through
    // the file's encoding unharmed.
    for (const State* state : qAsConst(g_StateList))
        if (state->id == 679)
            quebecFound = state->name == QStringLiteral("Québec");
    EXPECT_TRUE(quebecFound);
    // Region 21 is the one the first league names as its own, so it has to cover both nations, 174
    // and 201.
    const Region* topArea = nullptr;
    for (const Region* region : qAsConst(g_RegionList))
        if (region->id == 21)
            topArea = region;
    ASSERT_NE(topArea, nullptr);
    EXPECT_TRUE(topArea->ContainsNationIndex(174));
    EXPECT_TRUE(topArea->ContainsNationIndex(201));
}

TEST_F(OpeningDay, TheWorldStartsInTheSummerOf2017BeforeThePreseason)
{
    // Together the three checks allow 1 July to 31 August 2017. An invalid date counts as earlier
    // than any valid one and would pass the second check, but it fails this one and the last.
    EXPECT_EQ(s_world->worldDate.year(), 2017);
    EXPECT_LT(s_world->worldDate, QDate(2017, 9, 1));
    EXPECT_GE(s_world->worldDate, QDate(2017, 7, 1));
}

TEST_F(OpeningDay, EveryArchetypeIsFoundByItsName)
{
    static const char* const kNames[] = {
        "StaPuc Goaltender", "StaNon Goaltender", "HybPuc Goaltender", "HybNon Goaltender", "ButPuc Goaltender",
        "ButNon Goaltender", "TecTwo Defenceman", "TecOff Defenceman", "TecDef Defenceman", "PhyTwo Defenceman",
        "PhyOff Defenceman", "PhyDef Defenceman", "Enf Defenceman", "BalTwo Defenceman", "BalOff Defenceman",
        "BalDef Defenceman", "TecTwo Centre", "TecOffPla Centre", "TecOffGoa Centre", "TecOffBal Centre",
        "TecChe Centre", "PhyTwo Centre", "PhyOffPla Centre", "PhyOffGoa Centre", "PhyOffBal Centre",
        "PhyChe Centre", "Enf Centre", "BalTwo Centre", "BalOffPla Centre", "BalOffGoa Centre", "BalOffBal Centre",
        "BalChe Centre", "TecTwo Winger", "TecOffPla Winger", "TecOffGoa Winger", "TecOffBal Winger",
        "TecChe Winger", "PhyTwo Winger", "PhyOffPla Winger", "PhyOffGoa Winger", "PhyOffBal Winger",
        "PhyChe Winger", "Enf Winger", "BalTwo Winger", "BalOffPla Winger", "BalOffGoa Winger", "BalOffBal Winger",
        "BalChe Winger"};
    // The names above are 6 goaltenders, 10 defencemen, 16 centres and 16 wingers, 48 in all. As
    // each must lead to a template of exactly its own name, the equal count also shows that the
    // list has no further template.
    EXPECT_EQ(g_PlayerTemplateList.size(), 48);
    for (const char* name : kNames) {
        const int index = findPlayerTemplateByName(QString::fromLatin1(name));
        ASSERT_LT(index, g_PlayerTemplateList.size()) << name;
        // The look-up takes the first name that contains the text: each must lead to its own template.
        EXPECT_EQ(g_PlayerTemplateList.at(index)->name, QString::fromLatin1(name));
        const PlayerTemplate* t = g_PlayerTemplateList.at(index);
        EXPECT_EQ(t->IsGoalie(), QString::fromLatin1(name).contains(QLatin1String("Goaltender"))) << name;
        // Goalies are built as goalies, skaters as skaters.
        EXPECT_EQ(t->GetGoalieRating() > t->GetGroupThreeRating(), t->IsGoalie()) << name;
    }
}

TEST_F(OpeningDay, ThirtyTwoRolesInTheEnginesOrder)
{
    EXPECT_EQ(g_iPlayerRoleFileVersion, 3);
    ASSERT_EQ(g_PlayerRoleList.size(), 32);
    for (int i = 0; i < 32; ++i) {
        const PlayerRole* role = g_PlayerRoleList.at(i);
        // Tactics name their roles by numbers from 0 to 31, so a role's id has to be its place in
        // the list; a role out of order would silently change what those tactics ask for.
        EXPECT_EQ(role->id, i);
        EXPECT_FALSE(role->name.isEmpty());
        const bool forward = role->forward_position_flags[0] || role->forward_position_flags[1] ||
                             role->forward_position_flags[2];
        EXPECT_TRUE(forward || role->defence_flag) << i;
        // Forward roles first, then the defence roles; the last role may be given anywhere.
        if (i < 20) {
            // Positions 0 to 19 must be forward roles alone and 20 to 30 defence roles alone.
            // Position 31 falls through both branches, so it needs just one of the flags and may
            // carry both.
            EXPECT_TRUE(forward && !role->defence_flag) << i;
        } else if (i < 31) {
            EXPECT_TRUE(role->defence_flag && !forward) << i;
        }
    }
}

TEST_F(OpeningDay, TacticsOfEveryKindUseTheRolesCategories)
{
    // Collects what the roles offer under either of their two categories, as the set against which
    // the tactics' demands are checked.
    QSet<int32_t> categories;
    for (const PlayerRole* role : qAsConst(g_PlayerRoleList)) {
        categories.insert(role->category_a);
        categories.insert(role->category_b);
    }
    bool styled[4] = {};
    int perKind[4] = {};
    for (const CTactic* tactic : qAsConst(g_TacticList)) {
        // Both bounds are fatal because the type is used next as an index into two arrays of four.
        ASSERT_GE(tactic->tacticType, 0);
        ASSERT_LE(tactic->tacticType, 3);
        ++perKind[tactic->tacticType];
        // Stays true once a tactic of this kind has a positive style2. A kind may therefore
        // contain tactics without one, but not consist of them alone.
        styled[tactic->tacticType] = styled[tactic->tacticType] || tactic->style2 > 0;
        // An empty unit would ask for nothing, and a category that no role carries could not be
        // met by any player's role. Both are reported with the tactic's name.
        for (const QList<int32_t>& unit : tactic->unitCategories) {
            EXPECT_FALSE(unit.isEmpty()) << qPrintable(tactic->name);
            for (int32_t category : unit)
                EXPECT_TRUE(categories.contains(category)) << qPrintable(tactic->name) << " " << category;
        }
        for (const QList<int32_t>* roles : {&tactic->idealRoles, &tactic->suitableRoles})
            for (int32_t role : *roles) {
                EXPECT_GE(role, 0);
                EXPECT_LT(role, 32);
            }
    }
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_GT(perKind[kind], 0) << kind;
        EXPECT_TRUE(styled[kind]) << kind;
    }
}

TEST_F(OpeningDay, TacticTemplatesAreOfTheCurrentVersion)
{
    ASSERT_FALSE(g_TacticTemplateList.isEmpty());
    for (const TacticTemplate* t : qAsConst(g_TacticTemplateList)) {
        EXPECT_EQ(t->templateVersion, 11);
        EXPECT_EQ(t->tag, QStringLiteral("rkv3_tactic_template"));
        EXPECT_TRUE(t->IsCurrentVersion());
        EXPECT_FALSE(t->name.isEmpty());
        // Every per-line choice lies within its editor's range.
        for (int line = 0; line < TacticTemplate::kLineCount; ++line) {
            // The settings are a flat array in which each per-line choice takes kLineCount
            // neighbouring entries. The named constant is the place of the first line and adding
            // line reaches the others, so a new line or setting must keep these blocks together.
            EXPECT_LE(t->settings[TacticTemplate::LINE_ZONE_ENTRY + line], 2);
            EXPECT_LE(t->settings[TacticTemplate::LINE_CHECKING_EFFORT + line], 4);
        }
    }
}

TEST_F(OpeningDay, EveryOccasionCanDrawAnInjuryInAndAwayFromGames)
{
    ASSERT_FALSE(g_InjuryTypeList.isEmpty());
    // The occasions are indexed 0 to 5 here but printed as 1 to 6 in the failure messages, hence
    // the occasion + 1 below.
    for (int occasion = 0; occasion < 6; ++occasion) {
        bool inGame = false;
        bool away = false;
        for (const InjuryType* type : qAsConst(g_InjuryTypeList)) {
            // A type with weight 0 cannot be drawn on this occasion and proves nothing for it. Of
            // the others, class 5 counts as an injury away from games and every other class as one
            // in a game; the conditional picks which flag is set.
            if (type->occasion_weights[occasion] == 0)
                continue;
            (type->injury_class == 5 ? away : inGame) = true;
        }
        EXPECT_TRUE(inGame) << occasion + 1;
        EXPECT_TRUE(away) << occasion + 1;
    }
    for (const InjuryType* type : qAsConst(g_InjuryTypeList)) {
        EXPECT_LE(type->body_part, 4) << qPrintable(type->name);
        // Equal bounds are allowed and stand for an injury of fixed length; reversed ones would
        // leave no range to draw from.
        EXPECT_LE(type->min_days, type->max_days) << qPrintable(type->name);
        EXPECT_LE(type->injury_class, 5) << qPrintable(type->name);
    }
}

TEST_F(OpeningDay, TheLeaguesHaveTheirShapes)
{
    // The shapes below reach up to league 13, so at least 14 leagues must exist before league() is
    // called with those numbers.
    ASSERT_GE(g_LeagueList.size(), 14);
    ASSERT_EQ(g_RulesList.size(), g_LeagueList.size());
    for (int i = 0; i < g_LeagueList.size(); ++i) {
        EXPECT_EQ(league(i).GetId(), i);
        // League and rules lists run in parallel: league i uses rules i. The shape check below
        // depends on it when it looks up the rules by the league's own number.
        EXPECT_EQ(league(i).GetRulesIndex(), i);
        EXPECT_FALSE(league(i).m_lPenaltyTypes.isEmpty()) << i;
    }
    // What one league is expected to look like. The division map is compared as a whole, so an
    // extra slot, a missing one or a club in the wrong division each make the comparison fail.
    struct Shape
    {
        int league;
        int clubs;
        int games;
        QMap<int, int> divisions;  // slot: clubs
        int32_t leagueType;
    };
    // Slots 0 to 3 belong to the first conference and 4 to 7 to the second, which is why
    // two-conference leagues skip from 1 to 4. The sizes have to add up to the number of clubs: 8
    // + 8 + 8 + 7 = 31 for the first league.
    const Shape shapes[] = {
        {0, 31, 82, {{0, 8}, {1, 8}, {4, 8}, {5, 7}}, LEAGUE_SENIOR},
        {1, 30, 76, {{0, 8}, {1, 7}, {4, 8}, {5, 7}}, LEAGUE_SENIOR},
        {11, 20, 68, {{0, 5}, {1, 5}, {4, 5}, {5, 5}}, LEAGUE_MAJOR_JUNIOR},
        {12, 22, 72, {{0, 6}, {1, 6}, {4, 5}, {5, 5}}, LEAGUE_MAJOR_JUNIOR},
        {13, 18, 68, {{0, 6}, {1, 6}, {2, 6}}, LEAGUE_MAJOR_JUNIOR},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.league);
        EXPECT_EQ(clubsOf(shape.league).size(), shape.clubs);
        EXPECT_EQ(g_RulesList.at(shape.league)->RegSeasonGames, shape.games);
        EXPECT_EQ(divisionSizes(shape.league), shape.divisions);
        EXPECT_EQ(league(shape.league).m_iLeagueType, shape.leagueType);
        for (const CTeam* team : clubsOf(shape.league)) {
            EXPECT_FALSE(league(shape.league).GetDivisionName(team->divisionIndex).isEmpty());
            // Four division slots make a conference, so slot 1 gives 1 / 4 = 0 and slot 5 gives 5
            // / 4 = 1. Among these shapes the one with three divisions has no conferences, and its
            // clubs carry -1.
            EXPECT_EQ(team->conferenceIndex, shape.divisions.size() == 3 ? -1 : team->divisionIndex / 4);
        }
    }
    EXPECT_EQ(league(0).GetNationId(), 201);
    EXPECT_EQ(league(0).m_iRegionId, 21);
    EXPECT_EQ(league(0).m_nConferenceGames, 3);
    EXPECT_EQ(league(0).m_nDivisionGames, 2);
    EXPECT_EQ(league(0).GetNumberOfConferences(), 2);
    EXPECT_EQ(league(13).GetNumberOfConferences(), 0);
    // The major-junior leagues, with players up to 20, belong to the junior structure; no other league does.
    for (const CLeague* each : qAsConst(g_LeagueList)) {
        const int32_t limit = g_RulesList.at(each->m_nRulesIndex)->MaximumAge;
        const bool junior = each->m_iId >= 11 && each->m_iId <= 13;
        // Compared as equals, so the test fails both when a major-junior league is left out of the
        // structure and when another league slips into it.
        EXPECT_EQ(HasJuniorStructure(*each), junior) << each->m_iId;
        if (junior) {
            EXPECT_TRUE((limit >= 14 && limit <= 16) || (limit >= 17 && limit <= 20)) << limit;
        }
    }

    // Every kind of league the game handles occurs, and one league is not played game by game.
    QSet<int32_t> kinds;
    // Becomes true with the first league that is not playable, so the world may have more than one
    // of them.
    bool notPlayed = false;
    for (const CLeague* each : qAsConst(g_LeagueList)) {
        kinds.insert(each->m_iLeagueType);
        notPlayed = notPlayed || !each->m_bPlayable;
    }
    for (int32_t kind : {LEAGUE_SENIOR, LEAGUE_MAJOR_JUNIOR, LEAGUE_EUROPEAN_JUNIOR, LEAGUE_COLLEGE})
        EXPECT_TRUE(kinds.contains(kind)) << kind;
    EXPECT_TRUE(notPlayed);
}

TEST_F(OpeningDay, ClubsResolveTheirPlacesAndFarmClubsTheirParents)
{
    ASSERT_FALSE(g_TeamList.isEmpty());
    QSet<QString> abbreviations;
    QSet<QString> keys;
    QSet<int32_t> arenas;
    for (int i = 0; i < g_TeamList.size(); ++i) {
        const CTeam* team = g_TeamList.at(i);
        SCOPED_TRACE(qPrintable(team->name));
        // Clubs are referred to by list position throughout, as in parentTeams and a player's
        // FranchiseId, so the id must equal the place. Inserting a club in the middle would
        // redirect all those references.
        EXPECT_EQ(team->id, i);
        // The ranges are fatal checks because the ids are used as list positions right after, here
        // and in other tests of the suite.
        ASSERT_GE(team->leagueId, 0);
        ASSERT_LT(team->leagueId, g_LeagueList.size());
        ASSERT_GE(team->cityId, 0);
        ASSERT_LT(team->cityId, g_CityList.size());
        ASSERT_GE(team->arenaId, 0);
        ASSERT_LT(team->arenaId, g_ArenaList.size());
        EXPECT_FALSE(g_ArenaList.at(team->arenaId)->name.isEmpty());
        // Each club needs an arena of its own. This and the two look-ups below come before their
        // inserts, as a value that was already entered would find itself and count as a duplicate.
        EXPECT_FALSE(arenas.contains(team->arenaId));
        arenas.insert(team->arenaId);
        EXPECT_FALSE(team->abbreviation.isEmpty());
        EXPECT_FALSE(abbreviations.contains(team->abbreviation)) << qPrintable(team->abbreviation);
        EXPECT_FALSE(keys.contains(team->abbreviationKey)) << qPrintable(team->abbreviationKey);
        abbreviations.insert(team->abbreviation);
        keys.insert(team->abbreviationKey);
        EXPECT_FALSE(team->nickname.contains(QLatin1Char(',')));
        // League 1 holds the farm clubs: the first parent of each must be a club of league 0. The
        // bounds come first because a club without a parent would otherwise be looked up at an
        // invalid position.
        if (team->leagueId == 1) {
            const int32_t parent = team->parentTeams[0];
            ASSERT_GE(parent, 0);
            ASSERT_LT(parent, g_TeamList.size());
            EXPECT_EQ(g_TeamList.at(parent)->leagueId, 0);
        }
    }
    for (int i = 0; i < g_ArenaList.size(); ++i)
        EXPECT_EQ(g_ArenaList.at(i)->id, i);
    // Older pickers never chose the last city of the list: no club or national team may depend on it.
    const int32_t lastCity = g_CityList.size() - 1;
    for (const QList<CTeam*>* teams : {&g_TeamList, &g_NationalTeamList})
        for (const CTeam* team : *teams)
            EXPECT_NE(team->cityId, lastCity) << qPrintable(team->name);
    // The size thresholds read real populations.
    for (const Nation* nation : qAsConst(g_NationList))
        EXPECT_GT(nation->GetPopulation(), 0) << qPrintable(nation->name);
}

TEST_F(OpeningDay, EveryPlayedLeagueHasItsSeasonAheadOfTheWorldDate)
{
    const QList<LeagueEvent*>& events = s_world->db->m_lLeagueEvents;
    for (const CLeague* each : qAsConst(g_LeagueList)) {
        // A league that is not played game by game, or is not active, is not required to have a
        // calendar and is passed over.
        if (!each->m_bPlayable || !each->IsActive())
            continue;
        SCOPED_TRACE(qPrintable(each->GetName()));
        // Both dates start invalid, and the scan fills them from event types 12 and 14, the starts
        // of the preseason and the regular season. If a league has several events of one type, the
        // last in the list counts; if it has none, the date stays invalid and the check after the
        // loop fails.
        QDate preseason;
        QDate regularSeason;
        for (const LeagueEvent* event : events) {
            if (!event || event->league != each->GetId())
                continue;
            if (event->type == 12)
                preseason = event->date;
            if (event->type == 14)
                regularSeason = event->date;
        }
        ASSERT_TRUE(preseason.isValid());
        ASSERT_TRUE(regularSeason.isValid());
        EXPECT_GT(preseason, s_world->worldDate);
        EXPECT_LT(preseason, regularSeason);
        // Every club plays the rules' number of games, half of them at home.
        QMap<int, int> games;
        // Every game adds to two clubs in the first map but to the home club alone in the second.
        // A club that never appears reads as 0 from value() and fails against the rules' number.
        QMap<int, int> home;
        for (const Game* game : each->m_lGames) {
            ++games[game->m_nHomeTeamId];
            ++games[game->m_nAwayTeamId];
            ++home[game->m_nHomeTeamId];
            EXPECT_GE(game->m_Date, regularSeason);
        }
        const int perClub = g_RulesList.at(each->GetRulesIndex())->GetGamesPerTeam();
        for (const CTeam* team : clubsOf(each->GetId())) {
            EXPECT_EQ(games.value(team->id), perClub) << qPrintable(team->name);
            // One game either way is allowed: with 82 games the half is 41 and 40 to 42 home games
            // pass, with 68 it is 34 and 33 to 35 pass. The division drops the remainder of an odd
            // number of games, which the tolerance also covers.
            EXPECT_NEAR(home.value(team->id), perClub / 2, 1) << qPrintable(team->name);
        }
    }
}

TEST_F(OpeningDay, PlayoffsJuniorCupAndEntryDraftsAreInPlace)
{
    ASSERT_GE(g_TournamentList.size(), 6);
    // Positions 2, 3 and 4 are the major junior playoffs, then the junior cup of their champions.
    const int juniorLeagues[] = {11, 12, 13};
    // The link is checked from both ends: tournament 2 + k names its league, and that league's
    // rules name the tournament. So 2 goes with league 11, 3 with 12 and 4 with 13.
    for (int k = 0; k < 3; ++k) {
        const CTournament* playoffs = g_TournamentList.at(2 + k);
        EXPECT_EQ(playoffs->m_iLeagueId, juniorLeagues[k]);
        EXPECT_EQ(g_RulesList.at(juniorLeagues[k])->PlayoffsTournament, 2 + k);
    }
    const CTournament* cup = nullptr;
    // The cup is recognised by its type, 38, and the search ends at the first match. It starts at
    // position 5 because the three playoffs take up the places before it.
    for (int i = 5; i < g_TournamentList.size() && !cup; ++i)
        if (g_TournamentList.at(i)->m_iType == 38)
            cup = g_TournamentList.at(i);
    ASSERT_NE(cup, nullptr);
    // The lists are compared in order, so the three playoffs must stand as 2, 3, 4 and not merely
    // be present.
    EXPECT_EQ(cup->m_lSubTournaments, (QList<int32_t>{2, 3, 4}));
    ASSERT_NE(cup->m_pHostTeam, nullptr);
    EXPECT_TRUE(cup->IncludesLeague(cup->m_pHostTeam->leagueId));
    EXPECT_GT(cup->m_dateStart, s_world->worldDate);

    QSet<int32_t> keys;
    for (int i = 0; i < g_TournamentList.size(); ++i) {
        const CTournament* t = g_TournamentList.at(i);
        EXPECT_EQ(t->m_iId, i);
        EXPECT_FALSE(keys.contains(t->m_iKey));
        keys.insert(t->m_iKey);
        EXPECT_FALSE(t->m_sName.isEmpty());
    }
    // Every league played game by game has its own playoffs, and they start after the world's date.
    for (const CLeague* each : qAsConst(g_LeagueList)) {
        if (!each->m_bPlayable)
            continue;
        // The rules carry the tournament's list position. A negative value would mean no playoffs,
        // so the range is checked before the look-up, and the tournament must then name the same
        // league in return.
        const int32_t id = g_RulesList.at(each->GetRulesIndex())->PlayoffsTournament;
        ASSERT_GE(id, 0) << qPrintable(each->GetName());
        ASSERT_LT(id, g_TournamentList.size());
        EXPECT_EQ(g_TournamentList.at(id)->m_iLeagueId, each->GetId());
        EXPECT_GT(g_TournamentList.at(id)->m_dateStart, s_world->worldDate) << qPrintable(each->GetName());
    }

    // The top league and the major junior leagues hold entry drafts after the world's date.
    for (int leagueId : {0, 11, 12, 13}) {
        const int32_t index = league(leagueId).m_iDraftIndex;
        ASSERT_GE(index, 0) << leagueId;
        ASSERT_LT(index, g_DraftList.size());
        const Draft* draft = g_DraftList.at(index);
        EXPECT_EQ(draft->m_iId, index);
        EXPECT_GT(draft->GetDate(), s_world->worldDate);
        // One pick per club and round: 31 for the first league, then 20, 22 and 18. Adding a club
        // to one of these leagues therefore also means changing its draft.
        EXPECT_EQ(draft->m_nPicksPerRound, clubsOf(leagueId).size());
        EXPECT_GT(draft->m_nRounds, 0);
    }
}

TEST_F(OpeningDay, TheTopLeagueKeepsACentralScoutingBureauOfTenScouts)
{
    // Six scouts over the regions of Canada and the United States, four over those of Europe; no club employs
    // them, and they scout as a club's scouts do.
    const QList<int32_t> regions = {12, 13, 14, 15, 16, 17, 8, 9, 10, 11};
    const QList<CPersonal*>& scouts = league(0).m_lCentralScouts;
    // The sizes must agree first, because the loop uses one index for both lists: scout i covers
    // region i of the list above, and the order counts.
    ASSERT_EQ(scouts.size(), regions.size());
    for (int i = 0; i < scouts.size(); ++i) {
        const CPersonal* scout = scouts.at(i);
        ASSERT_NE(scout, nullptr);
        SCOPED_TRACE(i);
        EXPECT_EQ(scout->job, JOB_SCOUT);
        EXPECT_EQ(scout->teamId, -1);
        EXPECT_EQ(scout->scoutingRegionId, regions.at(i));
        EXPECT_FALSE(scout->hasAssignment) << "he takes the bureau's assignment on his first working day";
        EXPECT_GE(scout->evaluateAbilities, 10);
        EXPECT_GE(scout->evaluatePotential, 10);
        EXPECT_FALSE(scout->GetFullName().isEmpty());
        // contains() expects a pointer to a non-const object, hence the cast; the scout is not
        // changed. The comparison is by pointer, so it tells whether this very record was also put
        // among the general staff.
        EXPECT_FALSE(g_PersonalList.contains(const_cast<CPersonal*>(scout))) << "the bureau's staff, no club's";
    }
    // The other leagues rank no draft class of their own.
    for (int i = 1; i < g_LeagueList.size(); ++i)
        EXPECT_TRUE(league(i).m_lCentralScouts.isEmpty()) << i;
}

TEST_F(OpeningDay, TheWorldsPicturesComeWithIt)
{
    // The pictures are looked for in the built folder. A subfolder that does not exist gives an
    // empty listing, so it fails the counts below like an empty one. Team logos must match the
    // number of teams exactly, while league logos may be more numerous.
    const QDir graphics(QDir(builtFolderOpeningDay()).filePath(QStringLiteral("graphics")));
    const QStringList pngs{QStringLiteral("*.png")};
    // One logo for every club, national and All-Star team and every league; jerseys, trophies and award
    // pictures beside them.
    EXPECT_EQ(QDir(graphics.filePath(QStringLiteral("logo_teams"))).entryList(pngs, QDir::Files).size(),
              g_TeamList.size() + g_NationalTeamList.size() + g_AllStarTeamList.size());
    EXPECT_GE(QDir(graphics.filePath(QStringLiteral("logo_leagues"))).entryList(pngs, QDir::Files).size(),
              g_LeagueList.size());
    for (const char* folder : {"jersey_pics", "trophy_pics", "award_pics"})
        EXPECT_FALSE(QDir(graphics.filePath(QLatin1String(folder))).entryList(pngs, QDir::Files).isEmpty()) << folder;
}

// The playable-leagues choice of this world couples its own leagues, not the standard table's.
TEST_F(OpeningDay, ItsOwnLeagueCouplingsComeWithIt)
{
    PlayableLeagues::Couplings table;
    QString error;
    // Checked apart from the reading, so a file that was never written is told from one that
    // cannot be understood.
    ASSERT_TRUE(QFileInfo::exists(QDir(builtFolderOpeningDay()).filePath(QLatin1String(PlayableLeagues::kCouplingsFileName))));
    ASSERT_TRUE(PlayableLeagues::worldCouplings(builtFolderOpeningDay(), table, error)) << error.toStdString();
    EXPECT_EQ(PlayableLeagues::coupledAbbreviations(QStringLiteral("LJL"), false, table),
              QStringList({QStringLiteral("PJHL"), QStringLiteral("GLJL")}));
    // An abbreviation that this world's table does not couple with anything gives an empty list,
    // which shows that no entry was taken from elsewhere.
    EXPECT_TRUE(PlayableLeagues::coupledAbbreviations(QStringLiteral("WHL"), false, table).isEmpty());
}

TEST_F(OpeningDay, EveryClubHasItsStaffInPlace)
{
    // The staff is grouped by club in one pass, so the loop over the clubs need not scan the whole
    // personnel list again for each. People with a negative teamId work for no club and stay out.
    QMap<int32_t, QList<const CPersonal*>> staffOf;
    for (const CPersonal* person : qAsConst(g_PersonalList)) {
        ASSERT_NE(person, nullptr);
        // Staff as the new-game builder takes them: a staff record, neither removed nor retired.
        EXPECT_TRUE(person->storedFlag1) << person->id;
        EXPECT_FALSE(person->playerFlag) << person->id;
        EXPECT_FALSE(person->retired) << person->id;
        if (person->teamId >= 0)
            staffOf[person->teamId].append(person);
    }
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team->active)
            continue;
        SCOPED_TRACE(qPrintable(team->name));
        QMap<int32_t, int> jobs;
        for (const CPersonal* person : staffOf.value(team->id))
            ++jobs[person->job];
        // The counts are exact, so a second head coach fails just as a missing one does; a job
        // nobody holds reads as 0. Together these jobs make 10 people for each active club.
        EXPECT_EQ(jobs.value(JOB_GENERAL_MANAGER), 1);
        EXPECT_EQ(jobs.value(JOB_TEAM_OWNER), 1);
        EXPECT_EQ(jobs.value(JOB_HEAD_COACH), 1);
        EXPECT_EQ(jobs.value(JOB_SCOUT), 3);
        EXPECT_EQ(jobs.value(JOB_ASSISTANT_COACH), 4);
        // The club stores its manager and coaches as positions in the personnel list. value()
        // returns the null default for a position outside the list, so an unfilled post ends in a
        // failed check and not in an invalid access.
        const CPersonal* manager = g_PersonalList.value(team->generalManagerId, nullptr);
        const CPersonal* coach = g_PersonalList.value(team->headCoachId, nullptr);
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(coach, nullptr);
        EXPECT_EQ(manager->teamId, team->id);
        EXPECT_EQ(coach->job, JOB_HEAD_COACH);
        // The coaching posts are held by the club's own coaches.
        for (CoachingStaffSlot slot : {COACH_SLOT_GOALIE, COACH_SLOT_OFFENSIVE, COACH_SLOT_DEFENSIVE, COACH_SLOT_SKILL}) {
            const CPersonal* holder = g_PersonalList.value(team->coachingStaffSlots[slot], nullptr);
            ASSERT_NE(holder, nullptr) << slot;
            EXPECT_EQ(holder->teamId, team->id) << slot;
        }
    }
}

TEST_F(OpeningDay, EveryClubIcesALegalRosterUnderContract)
{
    // Players are collected under the club they play for, which may be a farm club and not the
    // organisation that holds their contract. The roster sizes further down are therefore those of
    // the team on the ice.
    QMap<int32_t, QList<const CPlayer*>> playingFor;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        ASSERT_NE(player, nullptr);
        EXPECT_FALSE(player->retired);
        // A negative FranchiseId marks a player without an organisation. He needs no contract and
        // counts for no club's roster.
        if (player->FranchiseId < 0)
            continue;
        ASSERT_LT(player->FranchiseId, g_TeamList.size());
        const CTeam* organisation = g_TeamList.at(player->FranchiseId);
        // Every player of an organisation is under contract with it (a tryout contract counts: the roster check
        // signs tryouts where players are missing) and plays for it or one of its farm clubs.
        const Contract* contract = player->GetContract(false, true);
        ASSERT_NE(contract, nullptr) << player->id << " of " << qPrintable(organisation->name) << " playing for "
                                     << player->teamId << " with " << player->Contracts.size() << " contracts";
        EXPECT_EQ(contract->GetTeamId(), organisation->id) << player->id;
        const CTeam* club = g_TeamList.value(player->teamId, nullptr);
        ASSERT_NE(club, nullptr) << player->id;
        // One step down is allowed: a player of organisation 5 may play for club 5 or for a club
        // whose first parent is 5. A club further removed would fail.
        EXPECT_TRUE(club == organisation || club->parentTeams[0] == organisation->id) << player->id;
        const LeagueRules* rules = g_RulesList.at(league(organisation->leagueId).GetRulesIndex());
        if (rules->UsesPlayerRights()) {
            EXPECT_EQ(player->GetLeagueRightsTeam(organisation->leagueId), organisation->id) << player->id;
        }
        // Only roster status 0 counts towards the club's strength, so players with another status
        // can neither fill its minimum nor push it over its limit.
        if (player->RosterStatus == 0)
            playingFor[club->id].append(player);
    }
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team->active)
            continue;
        SCOPED_TRACE(qPrintable(team->name));
        // Position 0 is a goalie, 1 and 2 are defencemen and anything higher is a forward, which
        // gives the three groups in that order.
        int groups[3] = {};
        for (const CPlayer* player : playingFor.value(team->id))
            ++groups[player->Position == 0 ? 0 : player->Position <= 2 ? 1 : 2];
        // Enough to dress a team: two goalies, four defencemen, nine forwards.
        EXPECT_GE(groups[0], 2);
        EXPECT_GE(groups[1], 4);
        EXPECT_GE(groups[2], 9);
        const LeagueRules* rules = g_RulesList.at(league(team->leagueId).GetRulesIndex());
        // The upper limit is tested where the league is playable and sets one; an ActiveRoster of
        // 0 is treated as no limit.
        if (league(team->leagueId).m_bPlayable && rules->ActiveRoster > 0) {
            EXPECT_LE(playingFor.value(team->id).size(), int(rules->ActiveRoster));
        }
    }
}

TEST_F(OpeningDay, TopLeaguePlayersCarryTheirDraftAndProspectsWaitForTheirs)
{
    int drafted = 0;
    int prospects = 0;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
        const CTeam* organisation = g_TeamList.value(player->FranchiseId, nullptr);
        // Players of a top-league organisation without a draft entry are passed over. For the
        // others the first entry is read by field: 0 holds the draft, 1 the year and 4 the club,
        // which must be the one he belongs to now.
        if (organisation && organisation->leagueId == 0 && player->GetDraftHistoryCount() > 0) {
            ++drafted;
            EXPECT_EQ(player->GetDraftHistoryValue(0, 0), league(0).m_iDraftIndex);
            EXPECT_LE(player->GetDraftHistoryValue(0, 1), s_world->worldDate.year());
            EXPECT_EQ(player->GetDraftHistoryValue(0, 4), organisation->id);
        }
        // A prospect here is a player without an organisation whose rights value for league 0 is
        // exactly -2.
        if (player->FranchiseId < 0 && player->GetLeagueRightsTeam(0) == -2)
            ++prospects;
    }
    // Without these two counts the test would pass on a world where no player met the conditions
    // above.
    EXPECT_GT(drafted, 0);
    EXPECT_GT(prospects, 0);
    // Every club of a league with an entry draft holds its own picks.
    for (int leagueId : {0, 11, 12, 13})
        for (const CTeam* team : clubsOf(leagueId))
            EXPECT_FALSE(team->draftPicks.isEmpty()) << qPrintable(team->name);
}

TEST_F(OpeningDay, NationalTeamsAndAllStarTeamsStandReady)
{
    static const char* const kNations[] = {"Canada", "The United States", "Russia", "Sweden", "Finland",
                                           "Czech Republic", "Slovakia", "Switzerland", "Germany", "Latvia",
                                           "Denmark", "Kazakhstan", "Japan", "China", "South Korea", "Italy",
                                           "Poland", "Scotland", "Wales", "Ireland", "Northern Ireland"};
    // Keyed by the nation's name, so that the fixed list and the IIHF members below can be looked
    // up alike. The name is taken from the nation the team points to, not from the team itself.
    QMap<QString, const CTeam*> byNation;
    for (int i = 0; i < g_NationalTeamList.size(); ++i) {
        const CTeam* team = g_NationalTeamList.at(i);
        EXPECT_EQ(team->id, i);
        EXPECT_EQ(team->teamType, TEAM_TYPE_NATIONAL);
        ASSERT_LT(team->nationId, g_NationList.size());
        EXPECT_GE(team->nationalTeamCategory, 0);
        EXPECT_LE(team->nationalTeamCategory, 5);
        EXPECT_EQ(team->abbreviation, g_NationList.at(team->nationId)->abbreviation);
        byNation.insert(g_NationList.at(team->nationId)->name, team);
    }
    for (const char* name : kNations)
        EXPECT_TRUE(byNation.contains(QString::fromUtf8(name))) << name;
    for (const Nation* nation : qAsConst(g_NationList))
        if (nation->IsIihfMember()) {
            EXPECT_TRUE(byNation.contains(nation->name)) << qPrintable(nation->name);
        }

    ASSERT_EQ(g_AllStarTeamList.size(), 2);
    const char* const names[] = {"Team Blue", "Team Red"};
    for (int i = 0; i < 2; ++i) {
        const CTeam* team = g_AllStarTeamList.at(i);
        EXPECT_EQ(team->id, i);
        EXPECT_EQ(team->name, QLatin1String(names[i]));
        EXPECT_EQ(team->teamType, TEAM_TYPE_ALL_STAR);
        EXPECT_EQ(team->leagueId, 0);
        EXPECT_TRUE(team->primaryColour.isValid());
    }
}

TEST_F(OpeningDay, TheSeasonsStartEventsCarryTheirNames)
{
    const QList<LeagueEvent*>& events = s_world->db->m_lLeagueEvents;
    for (const CLeague* each : qAsConst(g_LeagueList)) {
        if (!each->m_bPlayable || !each->IsActive())
            continue;
        SCOPED_TRACE(qPrintable(each->GetName()));
        // Holds the text of each event type that still lies ahead of the world's date. A missing
        // event reads as an empty text and fails the comparison, so the two names also prove that
        // the events exist.
        QMap<int32_t, QString> named;
        for (const LeagueEvent* event : events)
            if (event && event->league == each->GetId() && event->date > s_world->worldDate)
                named.insert(event->type, event->text);
        EXPECT_EQ(named.value(12), QStringLiteral("Preseason Start"));
        EXPECT_EQ(named.value(14), QStringLiteral("Regular Season Start"));
    }
}

namespace {

TEST_F(OpeningDay, EveryPlayedLeagueDressesPaysAndDecidesItsGames)
{
    for (const CLeague* each : qAsConst(g_LeagueList)) {
        SCOPED_TRACE(qPrintable(each->m_sAbbreviation));
        // The loop passes over no league: one that is not played game by game must have complete
        // rules too.
        const LeagueRules& rules = *g_RulesList.at(each->m_nRulesIndex);
        // Two goalies and the skaters of three or four lines, within the active roster.
        EXPECT_EQ(rules.EligibleGoalies, 2);
        EXPECT_GE(rules.EligibleSkater, 15);
        // The dressed list is the sum of both groups, so with the smallest number of skaters it is
        // 15 + 2 = 17. The next two checks extend the chain: dressed players fit in the active
        // roster, and the active roster fits within the contract maximum.
        EXPECT_EQ(rules.DressedList, rules.EligibleSkater + rules.EligibleGoalies);
        EXPECT_GE(rules.ActiveRoster, rules.DressedList);
        EXPECT_GE(rules.ContractMaximum, rules.ActiveRoster);
        EXPECT_GE(each->m_nRosterForwards + each->m_nRosterDefencemen, 15);
        // A win is worth more than a loss, and a regular-season tie is settled unless the rules keep it.
        EXPECT_GT(rules.PointsWin, rules.PointsLossOvertime);
        EXPECT_GT(rules.PointsWinOvertime, rules.PointsLossOvertime);
        EXPECT_GT(rules.LengthOvertime, 0);
        // Either a shoot-out decides a game still level after overtime, or the rules must accept
        // the draw. With neither, such a game would have no result.
        EXPECT_TRUE(rules.PenaltyShots > 0 || rules.OvertimeDraw);
        // A playoff game always finds its winner.
        EXPECT_GT(rules.LengthOvertimePO, 0);
        EXPECT_FALSE(rules.OvertimeDrawPO);
        // A senior league pays real salaries from its lowest level up.
        if (each->m_iLeagueType == LEAGUE_SENIOR) {
            // The first of the four salary anchors is the league's minimum salary itself, and each
            // later one must be strictly higher. A change to the minimum therefore has to be made
            // in both places.
            EXPECT_GT(rules.MinimumSalary, 0);
            EXPECT_EQ(each->m_iSalaryAnchors[0], rules.MinimumSalary);
            for (int level = 1; level < 4; ++level)
                EXPECT_GT(each->m_iSalaryAnchors[level], each->m_iSalaryAnchors[level - 1]);
        }
    }
    EXPECT_GT(g_RulesList.at(0)->SalaryCap, g_RulesList.at(0)->SalaryFloor);
    EXPECT_GT(g_RulesList.at(0)->SalaryFloor, 0);
    // The top league settles level games by a shoot-out: its standings end with the shoot-out record.
    QList<QString> headers;
    g_LeagueList.at(0)->GetStandingsHeaders(headers, -1, -1);
    // last() must not be called on an empty list, so this check is fatal.
    ASSERT_FALSE(headers.isEmpty());
    EXPECT_EQ(headers.last(), QStringLiteral("S/O"));
}

TEST_F(OpeningDay, EveryClubIsDressedWithLinesAndNumbersForItsFirstGame)
{
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team->active || !league(team->leagueId).m_bPlayable)
            continue;
        SCOPED_TRACE(qPrintable(team->name));
        const LeagueRules& rules = *g_RulesList.at(league(team->leagueId).GetRulesIndex());
        int goalies = 0;
        int skaters = 0;
        QSet<uint16_t> numbers;
        for (const CPlayer* player : qAsConst(g_PlayerList)) {
            // Chosen by the club he plays for, with no regard to roster status, so jersey numbers
            // must be unique among all players assigned to the team and not just the dressed ones.
            if (player->teamId != team->id)
                continue;
            EXPECT_GE(player->JerseyNumber, 1) << qPrintable(player->GetFullName());
            EXPECT_LE(player->JerseyNumber, 98) << qPrintable(player->GetFullName());
            EXPECT_FALSE(numbers.contains(player->JerseyNumber)) << "two players wear " << player->JerseyNumber;
            numbers.insert(player->JerseyNumber);
            // The conditional yields the counter itself, so the increment goes to goalies for
            // position 0 and to skaters for the rest. Both totals must then match the rules
            // exactly: one player too many fails as well.
            if (player->Dressed)
                ++(player->Position == 0 ? goalies : skaters);
        }
        EXPECT_EQ(goalies, rules.EligibleGoalies);
        EXPECT_EQ(skaters, rules.EligibleSkater);
        EXPECT_TRUE(team->HasEnoughDressedPlayers());
        // Within the league's contract maximum, so that no manager starts with a roster to cut.
        EXPECT_TRUE(team->HasContractRoom(0, false));
        // The first line and the first defence pair are set, and the starting goalie.
        for (uint16_t slot = 0; slot < 3; ++slot)
            EXPECT_GE(team->GetForwardSlot(slot), 0) << slot;
        for (uint16_t slot = 0; slot < 2; ++slot)
            EXPECT_GE(team->GetDefenceSlot(slot), 0) << slot;
    }
}

}  // namespace
