// The small hockey world of fixture_world.h: geography, names, templates, roles, one league and its rosters.
#include "support/fixture_world.h"

#include "ai/trade_offer.h"
#include "engine/tactic.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/achievements.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/penalty_type.h"
#include "world/person_services.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/players/player_template.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QStringList>
#include <QtCore/QCoreApplication>
#include <QtCore/QtAlgorithms>
#include <stdexcept>

namespace rkv_test {

// Builds a small world directly in the program's global lists and takes it down again. The
// constructor demands empty lists, then adds geography, names, templates, roles and one league in
// that order, because later objects find earlier ones by their place in a list. The fixture keeps
// its own pointers beside the global lists, and relinkWorld reads them anew after those lists have
// been refilled. Rosters and game rules are separate steps: generateRosters comes before
// readyForGames, whose rating levels are taken from the players present. The destructor empties
// what the constructor filled, so that another world can follow.
const QDate FixtureWorld::kToday(2020, 8, 15);

namespace {

// Plugged into g_PersonWorldServices as the source of the current date. It returns the constant,
// so moving current_date in the world state on does not change what it answers.
QDate fixtureToday()
{
    return FixtureWorld::kToday;
}


// Per nation: its names, people, state, two cities and names of its people (its name kind is its index).
struct NationRow {
    const char* name;
    const char* abbreviation;
    // Index into g_ContinentList, so it depends on the order in which the constructor appends the
    // continents: 0 North America, 1 Europe, 2 Asia.
    uint16_t continent;
    int32_t population;
    const char* state;
    const char* cities[2];
    // In the order of `cities`. Their sum becomes the state's population, for example 2800000 +
    // 1000000 = 3800000 for Ontario.
    int32_t cityPopulations[2];
    QStringList firstNames;
    QStringList lastNames;
};

// The row number serves as nation index, state index, name kind and row of kTalentWeights at once,
// so reordering the rows means reordering the weights and the named nation pointers too. The index
// is not checked; callers stay below kNationCount.
const NationRow& nationRow(int i)
{
    static const NationRow rows[] = {
        {"Canada", "CAN", 0, 38000000, "Ontario", {"Toronto", "Ottawa"}, {2800000, 1000000},
         {"Owen", "Liam", "Nathan", "Brayden", "Logan", "Ethan"},
         {"Tremblay", "Gagnon", "Roy", "Smith", "MacDonald", "Campbell"}},
        {"The United States", "USA", 0, 330000000, "Minnesota", {"Minneapolis", "Duluth"}, {430000, 86000},
         {"Jake", "Tyler", "Patrick", "Zach", "Ryan", "Cole"},
         {"Johnson", "Miller", "Anderson", "Peterson", "Walker", "Bennett"}},
        {"Sweden", "SWE", 1, 10400000, "Stockholm County", {"Stockholm", "Södertälje"}, {975000, 72000},
         {"Erik", "Johan", "Anders", "Lars", "Peter", "Oskar"},
         {"Andersson", "Lindqvist", "Karlsson", "Nilsson", "Berg", "Holm"}},
        {"Finland", "FIN", 1, 5500000, "Uusimaa", {"Helsinki", "Espoo"}, {650000, 290000},
         {"Juha", "Mikko", "Antti", "Ville", "Janne", "Timo"},
         {"Virtanen", "Korhonen", "Makinen", "Nieminen", "Hamalainen", "Heikkinen"}},
        {"Japan", "JPN", 2, 125000000, "Hokkaido", {"Sapporo", "Kushiro"}, {1970000, 165000},
         {"Yuto", "Haruto", "Sota", "Riku", "Takumi", "Kenta"},
         {"Sato", "Suzuki", "Takahashi", "Tanaka", "Watanabe", "Ito"}},
    };
    return rows[i];
}
// Must equal the number of rows above, which the compiler does not check. The loops over nations,
// the spread of clubs over cities and the choice of foreign players all count with it.
constexpr int kNationCount = 5;

// Talent weights of levels 1 to 10: common low talent, rare high talent; the hockey nations a little richer.
const double kTalentWeights[kNationCount][10] = {
    {30, 22, 16, 11, 8, 5, 4, 2, 1.5, 0.5},
    {30, 22, 16, 11, 8, 5, 4, 2, 1.5, 0.5},
    {34, 22, 15, 10, 8, 5, 3, 2, 0.7, 0.3},
    {34, 22, 15, 10, 8, 5, 3, 2, 0.7, 0.3},
    {60, 20, 10, 5, 3, 1, 0.6, 0.3, 0.1, 0},
};

// Enters one name in the table and, by the same pointer, in the list of its kind. The kind's
// weight sum grows by the entry's own weight of 1, so six names give a sum of 6; a different
// weight has to change both places.
void addName(const QString& text, int kind, bool first)
{
    auto* entry = new NameEntry;
    entry->name = text;
    entry->kind = kind;
    entry->isFirstName = first;
    entry->weight = 1;
    // The id is the entry's place in the table. With the placeholder at 0 and six first and six
    // last names per kind, "Owen" gets 1, "Tremblay" 7 and "Jake" 13.
    entry->id = g_NameTable.size();
    g_NameTable.append(entry);
    (first ? g_FirstNamesByKind : g_LastNamesByKind)[kind].append(entry);
    (first ? g_FirstNameWeightSums : g_LastNameWeightSums)[kind] += 1;
}

void buildNameTable()
{
    clearNameTable();
    // Entry 0 stands for "no name" in the name ids, so a placeholder fills it.
    auto* placeholder = new NameEntry;
    // The placeholder is in the table only, not in a list by kind or a weight sum, so a choice
    // among the names of a kind cannot land on it.
    placeholder->excluded = true;
    g_NameTable.append(placeholder);
    for (int kind = 0; kind < kNationCount; ++kind) {
        for (const QString& name : nationRow(kind).firstNames)
            addName(name, kind, true);
        for (const QString& name : nationRow(kind).lastNames)
            addName(name, kind, false);
        // Rows are appended in step with the kinds, so a row's number equals its name kind only
        // when the list starts out empty.
        g_EthnicityList.append(QVector<uint16_t>{200, 200, 200, 200, 200});
    }
}

// Attribute targets of an archetype, derived from the words of its name: 10 everywhere, the style and lean
// words raising their groups. Value numbers as "template.dat" lays them out (see player_ratings.h).
PlayerTemplate* makeTemplate(const QString& name)
{
    // Later assignments overwrite earlier ones, so the order of the steps decides the result.
    // "TecOffPla Centre" starts at 10 everywhere, gets 12 in 35-41, then 13 in 36-41, which leaves
    // 35 at 12, and last 14 in 29.
    auto* t = new PlayerTemplate;
    t->name = name;
    // Value numbers start at 1 and include kValueCount itself.
    for (int n = 1; n <= PlayerTemplate::kValueCount; ++n)
        t->SetValue(n, 10);
    // The whole word is tested because skater styles such as "TecOffGoa" contain its first three
    // letters.
    const bool goalie = name.contains(QLatin1String("Goaltender"));
    const auto setRange = [t](int first, int last, uint16_t value) {
        for (int n = first; n <= last; ++n)
            t->SetValue(n, value);
    };
    // Goalie values: 25, 42-50 and 52; skaters carry low ones and goalies low skater values.
    const uint16_t goalieValue = goalie ? 13 : 2;
    t->SetValue(25, goalieValue);
    setRange(42, 50, goalieValue);
    t->SetValue(52, goalieValue);
    if (goalie) {
        setRange(28, 41, 4);
        // Both single values lie inside the range 42-50, so they have to be set after it. "ButPuc
        // Goaltender" ends with 16 in 48 and 49 and 13 in the rest; "HybNon Goaltender" keeps 13
        // throughout.
        if (name.startsWith(QLatin1String("But")))
            t->SetValue(49, 16);  // low shots
        if (name.contains(QLatin1String("Puc")))
            t->SetValue(48, 16);  // puck handling
        // Goalies leave here, so none of the skater words below can raise their values.
        return t;
    }
    if (name.startsWith(QLatin1String("Tec")))
        setRange(35, 41, 12);  // offence
    if (name.startsWith(QLatin1String("Phy")))
        setRange(18, 24, 12);  // physical
    if (name.startsWith(QLatin1String("Enf"))) {
        t->SetValue(24, 18);  // fighting
        t->SetValue(7, 16);   // aggression
    }
    if (name.contains(QLatin1String("Off")))
        setRange(36, 41, 13);
    // "Defenceman" contains "Def" as well, so each defenceman template gets 13 here, whatever its
    // style.
    if (name.contains(QLatin1String("Def")) || name.contains(QLatin1String("Che")))
        setRange(28, 34, 13);
    // Value 29 lies inside the range 28-34, so this follows it: "TecChe Centre" gets 13 in the
    // range and then 14 in 29.
    if (name.contains(QLatin1String("Centre")))
        t->SetValue(29, 14);  // faceoffs
    return t;
}

// Makes 48 templates: 6 goalies, 10 defencemen and 16 styles each for centres and wingers. The
// names are input and not mere labels, since makeTemplate reads the values out of their words; a
// word it does not look for, such as "Bal" or "Two", changes nothing.
void buildTemplates()
{
    QStringList names = {QStringLiteral("StaPuc Goaltender"), QStringLiteral("StaNon Goaltender"),
                         QStringLiteral("HybPuc Goaltender"), QStringLiteral("HybNon Goaltender"),
                         QStringLiteral("ButPuc Goaltender"), QStringLiteral("ButNon Goaltender")};
    for (const char* style : {"TecTwo", "TecOff", "TecDef", "PhyTwo", "PhyOff", "PhyDef", "Enf", "BalTwo",
                              "BalOff", "BalDef"})
        names << QString::fromLatin1(style) + QStringLiteral(" Defenceman");
    for (const char* position : {" Centre", " Winger"}) {
        for (const char* style : {"TecTwo", "TecOffPla", "TecOffGoa", "TecOffBal", "TecChe", "PhyTwo", "PhyOffPla",
                                  "PhyOffGoa", "PhyOffBal", "PhyChe", "Enf", "BalTwo", "BalOffPla", "BalOffGoa",
                                  "BalOffBal", "BalChe"})
            names << QString::fromLatin1(style) + QString::fromLatin1(position);
    }
    for (const QString& name : names)
        g_PlayerTemplateList.append(makeTemplate(name));
}

// Ids 0 to 19 are forward roles and 20 to 31 defence roles, with each id equal to its place in the
// list when that starts empty. Key attributes run from 0 to 20 and wrap: role 20 has 20, role 21
// has 0 and role 31 has 10.
void buildRoles()
{
    for (int id = 0; id < 32; ++id) {
        auto* role = new PlayerRole;
        role->id = id;
        const bool forward = id < 20;
        role->name = QStringLiteral("%1 role %2").arg(forward ? QStringLiteral("Forward") : QStringLiteral("Defence"))
                         .arg(id);
        role->forward_position_flags[0] = role->forward_position_flags[1] = role->forward_position_flags[2] = forward;
        role->defence_flag = !forward;
        role->key_attribute = uint16_t(id % 21);
        role->key_threshold = 10;
        g_PlayerRoleList.append(role);
    }
}

// Three 20-minute periods, overtime and shoot-out, 18 skaters and 2 goalies dressed, penalty types and the
// engine's rating levels from the league's own players.
void readyLeagueForGames(CLeague& league, LeagueRules& rules)
{
    // The rules are written anew on every call, so values a test wants to differ have to be set
    // after readyForGames.
    rules.PeriodLength = 20;
    rules.PeriodLengthPO = 20;
    rules.EligibleSkater = 18;
    rules.EligibleGoalies = 2;
    // Five minutes of sudden-death three-on-three, then a three-round shoot-out.
    rules.SkaterOvertime = 3;
    rules.LengthOvertime = 5;
    rules.SuddenDeath = true;
    rules.PenaltyShots = 3;
    rules.OvertimeDraw = false;
    // The PO values differ from those above: five skaters, 20 minutes and no penalty shots. A draw
    // is ruled out in both sets.
    rules.SkaterOvertimePO = 5;
    rules.LengthOvertimePO = 20;
    rules.SuddenDeathPO = true;
    rules.PenaltyShotsPO = 0;
    rules.OvertimeDrawPO = false;
    // The league's fight value: how firmly it keeps fighting down (0 lets every skater fight as he likes).
    league.m_nReservedLevel = 600;
    // The rating levels the engine measures players against come from the league's own players.
    league.CalculateRatingLevels();
    // Only an empty list is filled, so a second call adds no duplicates and penalty types a league
    // already has are kept.
    if (league.m_lPenaltyTypes.isEmpty()) {
        struct Row {
            const char* name;
            uint16_t kind;
            uint16_t minutes;
            uint16_t pim;
            // Stored as the type's firstFlag. It is true for the minors and the double minor and
            // false for the other kinds.
            bool endsOnGoal;
            // Relative weights, not percentages. The even column adds up to 98, of which hooking
            // holds 20 and fighting 1.
            double even, shortHanded, powerPlay;
        };
        static const Row kTypes[] = {
            {"Hooking", PENALTY_MINOR, 2, 2, true, 20, 15, 20},
            {"Tripping", PENALTY_MINOR, 2, 2, true, 20, 15, 20},
            {"Holding", PENALTY_MINOR, 2, 2, true, 15, 10, 15},
            {"Slashing", PENALTY_MINOR, 2, 2, true, 12, 10, 12},
            {"Interference", PENALTY_MINOR, 2, 2, true, 15, 10, 15},
            {"Roughing", PENALTY_MINOR, 2, 2, true, 10, 10, 10},
            {"Boarding", PENALTY_MAJOR, 5, 5, false, 1, 1, 1},
            {"Misconduct", PENALTY_MISCONDUCT, 10, 10, false, 1, 1, 1},
            {"Game Misconduct", PENALTY_GAME, 10, 10, false, 1, 1, 1},
            {"Fighting", PENALTY_FIGHT, 5, 5, false, 1, 1, 1},
            {"High-sticking", PENALTY_DOUBLE_MINOR, 4, 4, true, 1, 1, 1},
            {"Match Penalty", PENALTY_MATCH_MISCONDUCT, 5, 5, false, 1, 1, 1},
        };
        for (const Row& row : kTypes) {
            auto* type = new PenaltyType;
            // Taken before the append, so the id is the type's index in this league's list.
            type->id = league.m_lPenaltyTypes.size();
            type->name = QString::fromLatin1(row.name);
            type->kind = row.kind;
            type->minutes = row.minutes;
            type->pim = row.pim;
            type->firstFlag = row.endsOnGoal;
            type->evenWeight = row.even;
            type->shortHandedWeight = row.shortHanded;
            type->powerPlayWeight = row.powerPlay;
            league.m_lPenaltyTypes.append(type);
        }
    }
}

}  // namespace

// Qt allows one application object per process, so an existing one is used and m_app stays empty.
// QCoreApplication keeps a reference to argc, so argc and argv must outlive this object.
FixtureApplication::FixtureApplication(int& argc, char** argv)
{
    if (QCoreApplication::instance())
        return;
    m_app = std::make_unique<QCoreApplication>(argc, argv);
}

// m_app owns an application only if the constructor made it, so one created elsewhere is left
// alone.
FixtureApplication::~FixtureApplication() = default;

// The former g_WorldState is remembered before anything changes, for the destructor to put back.
FixtureWorld::FixtureWorld(int teamCount, uint32_t seed) : m_state(new WorldState), m_previousState(g_WorldState)
{
    // Objects left from another world would shift the indexes that serve as ids here, and the
    // destructor would delete them along with its own.
    if (!g_ContinentList.isEmpty() || !g_NationList.isEmpty() || !g_StateList.isEmpty() || !g_CityList.isEmpty() ||
        !g_RegionList.isEmpty() || !g_LeagueList.isEmpty() || !g_RulesList.isEmpty() || !g_TeamList.isEmpty() ||
        !g_PlayerList.isEmpty() || !g_PlayerTemplateList.isEmpty() || !g_PlayerRoleList.isEmpty() ||
        !g_NationalTeamList.isEmpty()) {
        // No destructor runs for an object whose constructor throws, so the state is freed by
        // hand. No global has been changed yet at this point.
        delete m_state;
        throw std::logic_error("FixtureWorld needs empty world lists");
    }
    m_state->current_date = kToday;
    m_state->current_year = kToday.year();
    m_state->start_year = uint16_t(kToday.year());
    g_WorldState = m_state;
    g_PersonWorldServices.currentDate = &fixtureToday;
    // Seeded before the world is built, so the numbers later drawn from g_Random follow from the
    // seed.
    g_Random.seed(seed);
    g_Random.reload();

    for (const char* name : {"North America", "Europe", "Asia"}) {
        auto* c = new Continent;
        c->id = uint16_t(g_ContinentList.size());
        c->name = QString::fromUtf8(name);
        g_ContinentList.append(c);
        continents.append(c);
    }

    int32_t cityId = 1000;
    for (int i = 0; i < kNationCount; ++i) {
        const NationRow& row = nationRow(i);
        auto* nation = new Nation;
        // Id and index differ on purpose of lookups: Sweden has id 30 but index 2, and the lists
        // are addressed by index.
        nation->id = 10 * (i + 1);
        nation->index = i;
        nation->name = QString::fromUtf8(row.name);
        nation->abbreviation = QString::fromLatin1(row.abbreviation);
        nation->continentIndex = row.continent;
        nation->population = row.population;
        // A single pair, name kind i with a share of 100, so the people of a nation get names of
        // their own kind only. The state below repeats it.
        nation->ethnicMix = {i, 100};
        nation->ethnicPairCount = 1;
        // Each row of weights adds up to 100; Japan's last entry is 0, so it has no share at level
        // 10.
        for (int level = 0; level < 10; ++level)
            nation->talentShares[level] = kTalentWeights[i][level];
        g_NationList.append(nation);
        nations.append(nation);

        auto* state = new State;
        state->id = 100 + i;
        state->nationIndex = i;
        state->name = QString::fromUtf8(row.state);
        state->abbreviation = state->name.left(2).toUpper();
        state->population = row.cityPopulations[0] + row.cityPopulations[1];
        state->ethnicMix = {i, 100};
        state->ethnicPairCount = 1;
        g_StateList.append(state);
        states.append(state);

        for (int c = 0; c < 2; ++c) {
            auto* city = new City;
            city->index = g_CityList.size();
            city->id = cityId++;
            // The state was appended just above, so the last index is its own. Helsinki thus gets
            // index 6, id 1006 and state index 3.
            city->stateIndex = g_StateList.size() - 1;
            city->name = QString::fromUtf8(row.cities[c]);
            city->population = row.cityPopulations[c];
            g_CityList.append(city);
            nation->cities.append(city);
            cities.append(city);
        }
    }
    // These names hold only while the rows of nationRow keep their order.
    canada = nations.at(0);
    usa = nations.at(1);
    sweden = nations.at(2);
    finland = nations.at(3);
    japan = nations.at(4);

    iihf = new Region;
    iihf->id = 1;
    iihf->name = QStringLiteral("IIHF Members");
    // Regions share the nation pointers; g_NationList is the list through which the destructor
    // deletes the nations.
    iihf->nations = nations;
    g_RegionList.append(iihf);
    scandinavia = new Region;
    scandinavia->id = 2;
    scandinavia->name = QStringLiteral("Scandinavia");
    scandinavia->nations = {sweden, finland};
    g_RegionList.append(scandinavia);

    buildNameTable();
    buildTemplates();
    buildRoles();

    // Clubs are placed in cities, so the league comes after the geography. Both lists were empty
    // before, so the first entries are the ones just made.
    addLeague(teamCount);
    rules = g_RulesList.first();
    league = g_LeagueList.first();
}

// Adds a league with its own rules and clubs, also to a world already in use. The members `league`
// and `rules` keep pointing to the first league, while `teams` gathers the clubs of all leagues
// added here. A count of 0 gives a league without clubs.
CLeague* FixtureWorld::addLeague(int teamCount)
{
    const int id = g_LeagueList.size();
    auto* leagueRules = new LeagueRules;
    leagueRules->RegSeasonGames = 82;
    g_RulesList.append(leagueRules);
    auto* added = new CLeague;
    added->m_iId = id;
    added->m_bActive = true;
    added->m_bPlayable = true;
    added->m_sName = id == 0 ? QStringLiteral("Fixture Hockey League") : QStringLiteral("Fixture League %1").arg(id + 1);
    added->m_sAbbreviation = id == 0 ? QStringLiteral("FHL") : QStringLiteral("FL%1").arg(id + 1);
    added->m_nRulesIndex = uint16_t(g_RulesList.size() - 1);
    added->m_dLevel = 1.0;
    added->m_iLeagueType = LEAGUE_SENIOR;
    // 9999 stands for no nation, as in nationIndex().
    added->m_nNationIndex = 9999;
    added->m_iRegionId = -1;
    g_LeagueList.append(added);

    for (int n = 0; n < teamCount; ++n) {
        // Numbered across leagues: with four clubs in the first league, the second one starts at
        // id 4, "Team 5" and "T05".
        const int i = g_TeamList.size();
        auto* team = new CTeam;
        team->id = i;
        team->leagueId = added->m_iId;
        // Steps through every second city, then shifts by one after five clubs: clubs 0 to 4 get
        // cities 0, 2, 4, 6, 8 and clubs 5 to 9 get 1, 3, 5, 7, 9. The first ten clubs thus have
        // different cities; club 10 shares city 2. Despite its name, cityId holds the index and
        // not the id counted from 1000.
        team->cityId = cities.at((2 * i + i / kNationCount) % cities.size())->index;
        team->name = g_CityList.at(team->cityId)->name;
        team->nickname = QStringLiteral("Team %1").arg(i + 1);
        team->abbreviation = QStringLiteral("T%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        g_TeamList.append(team);
        teams.append(team);
    }
    return added;
}

// Needed once the global lists hold new objects, since the fixture's pointers still name the old
// ones. It relies on the lists having the constructor's order; value() gives null where a list is
// too short.
void FixtureWorld::relinkWorld()
{
    continents = g_ContinentList;
    nations = g_NationList;
    canada = nations.value(0);
    usa = nations.value(1);
    sweden = nations.value(2);
    finland = nations.value(3);
    japan = nations.value(4);
    states = g_StateList;
    cities = g_CityList;
    iihf = g_RegionList.value(0);
    scandinavia = g_RegionList.value(1);
    rules = g_RulesList.value(0);
    league = g_LeagueList.value(0);
    teams = g_TeamList;
    // From here on the fixture's list covers every tactic in the program, and the destructor
    // deletes them all.
    tactics = g_TacticList;
}

void FixtureWorld::readyForGames()
{
    for (CLeague* each : qAsConst(g_LeagueList))
        readyLeagueForGames(*each, *g_RulesList.at(each->m_nRulesIndex));
    // Tactics made or relinked earlier are used again. They must then stand in the order of their
    // kinds, because the clubs below pick them by the TACTIC_ constants as indexes.
    if (tactics.isEmpty()) {
        for (int kind = 0; kind < 4; ++kind) {
            auto* tactic = new CTactic;
            tactic->id = g_TacticList.size();
            tactic->tacticType = kind;
            // Every unit slot asks for any role category.
            for (auto& list : tactic->unitCategories)
                list = kind == TACTIC_PENALTY_KILL ? QList<int32_t>{0, 0, 0, 0} : QList<int32_t>{0, 0, 0, 0, 0};
            tactics.append(tactic);
            g_TacticList.append(tactic);
        }
    }
    // All clubs share the same four tactics, so changing one through a club changes it for every
    // club.
    for (CTeam* club : teams) {
        club->offenceTactic = tactics.at(TACTIC_OFFENCE);
        club->defenceTactic = tactics.at(TACTIC_DEFENCE);
        club->powerPlayTactic = tactics.at(TACTIC_POWER_PLAY);
        club->penaltyKillTactic = tactics.at(TACTIC_PENALTY_KILL);
    }
}

FixtureWorld::~FixtureWorld()
{
    // The notices of achievements and challenges reached in this world go with it, as with a world the program
    // closes: the next test's runs would stop on them.
    g_NewAchievementQueue.clear();
    g_CompletedChallengeQueue.clear();
    // Taken out one by one, because the global list may hold tactics the fixture does not own;
    // those stay.
    for (CTactic* tactic : qAsConst(tactics))
        g_TacticList.removeOne(tactic);
    qDeleteAll(tactics);
    // The trade offers of the world's days (a proposal's letter names its offer by its place in the list, so the
    // list owns them until the world goes).
    qDeleteAll(g_TradeOfferList);
    g_TradeOfferList.clear();
    // From here the lists go in the reverse of the order in which they were filled. Each is
    // cleared after its objects are deleted, as a leftover pointer would make the next
    // FixtureWorld throw.
    qDeleteAll(g_PlayerList);
    g_PlayerList.clear();
    qDeleteAll(g_TeamList);
    g_TeamList.clear();
    qDeleteAll(g_LeagueList);
    g_LeagueList.clear();
    qDeleteAll(g_RulesList);
    g_RulesList.clear();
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
    g_PersonWorldServices.currentDate = nullptr;
    // The global pointer is moved back before the state is deleted, so it never points to freed
    // memory.
    g_WorldState = m_previousState;
    delete m_state;
}

// Gives the place in g_NationList, not the id: 2 for Sweden, not 30. For null it gives 9999, which
// addFictionalPlayer looks up as no nation.
int FixtureWorld::nationIndex(const Nation* nation)
{
    return nation ? nation->index : 9999;
}

CPlayer* FixtureWorld::addFictionalPlayer(CTeam* team, int nationIndex, int position, int quality, int age,
                                          CLeague* playerLeague)
{
    auto* player = new CPlayer;
    // Equals the player's place in g_PlayerList, which holds as long as nothing is removed from
    // that list.
    player->id = g_PlayerList.size();
    g_PlayerList.append(player);
    player->GenerateFictionalPlayer(playerLeague, g_NationList.value(nationIndex, nullptr), position,
                                    uint16_t(quality), QString(), QString(), age);
    // Without a club the player is only in g_PlayerList, and the caller sets his team fields if
    // they matter.
    if (team) {
        player->teamId = team->id;
        player->FranchiseId = team->id;
        team->franchiseRoster.append(player);
        // Sorted by the position the generated player really has, not by the argument. He joins
        // the franchise roster and exactly one of the three position lists.
        if (player->Position == POSITION_GOALIE)
            team->rosterGoalies.append(player);
        else if (player->IsDefenceman())
            team->rosterDefencemen.append(player);
        else
            team->rosterForwards.append(player);
    }
    return player;
}

void FixtureWorld::generateRosters(int quality)
{
    generateRosters(QList<int>{quality});
}

// Qualities go round the clubs in list order: {7, 3} gives three clubs 7, 3 and 7, and an empty
// list gives each 5. Players are added to whatever a club already has, so a second call enlarges
// the rosters.
void FixtureWorld::generateRosters(const QList<int>& qualities)
{
    static const int kForwardCycle[3] = {POSITION_CENTRE, POSITION_LEFT_WING, POSITION_RIGHT_WING};
    for (CTeam* team : teams) {
        const int quality = qualities.isEmpty() ? 5 : qualities.at(teams.indexOf(team) % qualities.size());
        const City* city = g_CityList.at(team->cityId);
        const int home = g_StateList.at(city->stateIndex)->nationIndex;
        // Each club takes the roster targets of its own league, and its players are generated for it.
        CLeague* own = g_LeagueList.value(team->leagueId, league);
        int n = 0;
        // Every fifth player is a foreigner, counted through goalies, defencemen and forwards
        // together. The offset runs from 1 to 4 and so never leads back home: for a Canadian club,
        // players 4, 9, 14 and 19 come from nations 1, 2, 3 and 4, and player 24 from nation 1
        // again.
        const auto nextNation = [&]() {
            const int i = n++;
            return i % 5 == 4 ? (home + 1 + (i / 5) % (kNationCount - 1)) % kNationCount : home;
        };
        for (int i = 0; i < own->m_nRosterGoalies; ++i)
            addFictionalPlayer(team, nextNation(), POSITION_GOALIE, quality, 0, own);
        // Sides alternate from the left, so an odd number gives one more left defenceman.
        for (int i = 0; i < own->m_nRosterDefencemen; ++i)
            addFictionalPlayer(team, nextNation(), i % 2 ? POSITION_RIGHT_DEFENCE : POSITION_LEFT_DEFENCE, quality,
                               0, own);
        for (int i = 0; i < own->m_nRosterForwards; ++i)
            addFictionalPlayer(team, nextNation(), kForwardCycle[i % 3], quality, 0, own);
    }
}

// Covers every player of the world, those without a club included; null entries are skipped.
void FixtureWorld::restADay()
{
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player) {
            player->RecoverCondition();
            player->RecoverGoalieFreshness();
        }
}

// Searches the whole player list by teamId instead of reading the club's roster lists, so it shows
// where the players themselves say they belong. The order is that of g_PlayerList, and a null team
// gives an empty list.
QList<CPlayer*> FixtureWorld::rosterOf(const CTeam* team) const
{
    QList<CPlayer*> roster;
    for (CPlayer* player : g_PlayerList) {
        if (player && team && player->teamId == team->id)
            roster.append(player);
    }
    return roster;
}

}  // namespace rkv_test
