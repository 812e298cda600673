// The import of a master database: the tables in their order, the national teams, the league-keyed rules, the
// cities of regions and nations, and the penalty types of every league.
#include "master_import.h"

#include "master_game_tables.h"
#include "master_records.h"
#include "master_stream.h"

#include "database/database.h"
#include "database/name_table_import.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/trace_log.h"
#include "newgame/game_initialiser.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/penalty_file.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <algorithm>

namespace master {

namespace {

QString tr(const char* text)
{
    // The texts are looked up under the context "MasterImport", so translations have to be stored
    // under that name to be found.
    return QCoreApplication::translate("MasterImport", text);
}

void trace(const QString& text)
{
    // Callers build their text before this test, so with tracing off just the write is saved.
    if (g_trace_mode)
        writeTraceLine(QString(), text);
}

// Our master data's leagues for each league-keyed rule, by abbreviation; a rule no row names is taken by no
// league (our master data has no mixed-nation league, no feeder league and no league signing without terms)
// unless a ScopedRuleLeague names one.
struct RuleLeague
{
    LeagueRule rule;
    const char* abbreviation;
};
// A rule may have several rows, as MajorJunior has. leagueOfRule() answers with the first of them,
// so their order matters there, while leagueTakesRule() accepts each one.
const RuleLeague kRuleLeagues[] = {
    {LeagueRule::OpenRoster, "RIL"},
    {LeagueRule::EastWestAllStars, "SHU"},
    {LeagueRule::ClubNationFromCity, "SHU"},
    {LeagueRule::NoEntryLevelContracts, "SHU"},
    {LeagueRule::MajorJunior, "PJHL"},
    {LeagueRule::MajorJunior, "LJL"},
    {LeagueRule::MajorJunior, "GLJL"},
    {LeagueRule::MinorOptionContracts, "RIL"},
    {LeagueRule::HistoricalFirst, "DHA"},
    {LeagueRule::HistoricalSecond, "CPL"},
    {LeagueRule::MajorJuniorWest, "PJHL"},
    {LeagueRule::MajorJuniorCentral, "GLJL"},
    {LeagueRule::MajorJuniorEast, "LJL"},
};

// The fix-ups of a national team whose full name holds the key: where it draws its players from, its age limit
// and whether it leaves out the nations that field a team of their own. Nations and regions are found by name
// in the master data (-1: none).
struct NationalTeamRow
{
    // Searched for as a case-sensitive part of the full name, while `region` and `nation` must
    // equal a name in the master data exactly.
    const char* key;
    const char* region;
    const char* nation;
    uint16_t ageLimit;
    bool excludesListed;
};
const NationalTeamRow kNationalTeamRows[] = {
    {"Canada", nullptr, "Canada", 99, false},   {"States", nullptr, "The United States", 99, false},
    {"Sweden", nullptr, "Sweden", 99, false},   {"Finland", nullptr, "Finland", 99, false},
    {"Russia", nullptr, "Russia", 99, false},   {"Czech", nullptr, "Czech Republic", 99, false},
    {"Europe", "Europe", nullptr, 99, true},    {"North", "North America", nullptr, 23, false},
};

template <class T>
int32_t positionByName(const QList<T*>& list, const char* name)
{
    // A row without a region or nation passes nullptr, which is answered like a name that isn't
    // found.
    if (!name)
        return -1;
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i) && list.at(i)->name == QLatin1String(name))
            return i;
    return -1;
}

// Reads a whole table: each record created, appended and read; false with the file's problem on any failure.
template <class T, class Read>
bool readTable(const QString& info, const char* word, int64_t minBytes, QList<T*>& into, QString& error,
               Read read)
{
    TableReader table(info, word, minBytes);
    if (!table.open()) {
        error = table.error();
        return false;
    }
    // Counts what the list already holds, since records are appended and not replaced.
    into.reserve(into.size() + table.count());
    for (int32_t i = 0; i < table.count(); ++i) {
        auto* record = new T;
        // Appended before it is read, so the list owns the record from the start and a failed one
        // is deleted with the others by clear(). The league callback also relies on this: during
        // the first record, importedLeagues.first() is that record itself.
        into.append(record);
        read(table.stream(), *record, i);
        if (!table.recordRead(i)) {
            error = table.error();
            return false;
        }
    }
    // A table can still be refused here, after its last record was read.
    if (!table.finish()) {
        error = table.error();
        return false;
    }
    return true;
}

template <class T>
void deleteAll(QList<T*>& list)
{
    qDeleteAll(list);
    list.clear();
}

}  // namespace

namespace {

// The rows of the living ScopedRuleLeague objects, by their key.
struct AddedRuleLeague
{
    // Tells apart two rows with the same rule and league, so each object takes back its own.
    int key;
    LeagueRule rule;
    QString abbreviation;
};
QList<AddedRuleLeague>& addedRuleLeagues()
{
    // A static inside the function exists from the first call on, so an object built during static
    // initialisation finds the list ready.
    static QList<AddedRuleLeague> rows;
    return rows;
}

}  // namespace

QString leagueOfRule(LeagueRule rule)
{
    // The fixed rows come first, so an added row answers just for a rule that has no fixed one.
    // For MajorJunior the answer stays "PJHL" whatever is added.
    for (const RuleLeague& row : kRuleLeagues)
        if (row.rule == rule)
            return QLatin1String(row.abbreviation);
    for (const AddedRuleLeague& row : qAsConst(addedRuleLeagues()))
        if (row.rule == rule)
            return row.abbreviation;
    return QString();
}

bool leagueTakesRule(LeagueRule rule, const QString& abbreviation)
{
    // Tested up front, so a league without an abbreviation takes no rule even if an added row has
    // an empty one too.
    if (abbreviation.isEmpty())
        return false;
    for (const RuleLeague& row : kRuleLeagues)
        if (row.rule == rule && abbreviation == QLatin1String(row.abbreviation))
            return true;
    for (const AddedRuleLeague& row : qAsConst(addedRuleLeagues()))
        if (row.rule == rule && abbreviation == row.abbreviation)
            return true;
    return false;
}

ScopedRuleLeague::ScopedRuleLeague(LeagueRule rule, const QString& abbreviation)
{
    // Keys start at 1 and are not handed out again after an object goes.
    static int nextKey = 0;
    m_key = ++nextKey;
    addedRuleLeagues().append({m_key, rule, abbreviation});
}

ScopedRuleLeague::~ScopedRuleLeague()
{
    // Found by key and not by position, because rows of other objects may have come or gone since;
    // the objects can end in any order.
    QList<AddedRuleLeague>& rows = addedRuleLeagues();
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).key == m_key) {
            rows.removeAt(i);
            return;
        }
}

bool isHistoricalRules(const LeagueRules& rules)
{
    // Every value but -1 counts as historical, position 0 of the league list included.
    return rules.HistLeagueId != -1;
}

MasterImport::~MasterImport()
{
    // While m_filledWorld is set, this empties the world's global lists too, so a world that uses
    // them needs the object alive.
    clear();
}

void MasterImport::clear()
{
    // The object's own lists go in every case, the world's lists just when run() has started to
    // fill them. Destroying an importer that never ran therefore leaves the current world alone.
    deleteAll(importedTeams);
    deleteAll(importedLeagues);
    deleteAll(importedArenas);
    deleteAll(importedPlayers);
    deleteAll(importedStaff);
    deleteAll(importedRules);
    deleteAll(importedTournaments);
    excludedPlayers.clear();
    listedStaff.clear();
    // Empty slots make CheckString() leave texts as they are.
    for (QString& slot : letterSlots)
        slot.clear();
    if (!m_filledWorld)
        return;
    // What the import put in the world's lists.
    deleteAll(g_NationalTeamList);
    deleteAll(g_PlayerTemplateList);
    deleteAll(g_DraftList);
    deleteAll(g_RegionList);
    deleteAll(g_CityList);
    deleteAll(g_ContinentList);
    deleteAll(g_StateList);
    deleteAll(g_NationList);
    clearGameTables();
    g_EthnicityList.clear();
    // Reset, so a second clear() does not empty lists that something else has filled since.
    // g_NameTable is not emptied here, and the next run uses it as it stands.
    m_filledWorld = false;
}

void MasterImport::CheckString(QString& text) const
{
    static const char* const kLetters[12] = {"N", "n", "R", "r", "C", "c", "E", "e", "U", "u", "D", "c"};
    // Slot i holds the text that stands for letter i of the table. Empty slots must be skipped:
    // QString::replace() with an empty search text would insert the letter around every character.
    // The slots run in order, so a later one works on the result of the earlier ones.
    for (int i = 0; i < 12; ++i)
        if (!letterSlots[i].isEmpty())
            text.replace(letterSlots[i], QLatin1String(kLetters[i]));
}

bool MasterImport::run(const Options& options, ProgressSink& progress, QString& error)
{
    clear();
    // Set before anything is read, so that after a failure halfway the clear() below also empties
    // the global lists.
    m_filledWorld = true;
    m_historical = options.historical;
    const bool read = readTables(options, progress, error);
    // Closed on success and failure alike, before the result is looked at.
    progress.close();
    if (!read) {
        trace(QStringLiteral("Master database import failed: %1").arg(error));
        // Takes away the partly filled lists; `error` keeps the reason for the caller.
        clear();
    }
    return read;
}

// The order of the tables matters: regions collect cities already read, national teams look up
// regions and nations by name, rules hand values to leagues, and tournaments point at teams. Each
// failure returns at once and leaves the lists partly filled, which run() then clears.
bool MasterImport::readTables(const Options& options, ProgressSink& progress, QString& error)
{
    const QString info = options.infoPath;
    Info described;
    if (!readInfo(info, described, error))
        return false;
    // First, as every world's: the clubs made below start from the first tactics.
    if (!readGameTables(info, error))
        return false;

    // The face groups of the name ethnicities, read by the game's own reader.
    g_EthnicityList += GameInitialiser::readEthnicityFile(
        QDir(baseFolder(DUDA_CUST_DATA)).filePath(QStringLiteral("database/ethnicities.txt")));
    // The steps reported below run from 1 to 24 and stay within this range.
    progress.open(25);
    progress.update(1, tr("Create Nations"));
    trace(options.openingDay ? QStringLiteral("Import Opening Day") : QStringLiteral("Inport Current"));
    // Names kept from an earlier import are used again; the files are read when the table is
    // empty.
    if (g_NameTable.isEmpty() && !ImportNameTable()) {
        error = QStringLiteral("first_names.txt or names.txt cannot be read");
        return false;
    }
    // The context keeps a pointer to this index, so both live on the stack until the last table is
    // read.
    NameIndex names;
    RecordContext context;
    context.worldYear = options.worldYear;
    context.openingDay = options.openingDay;
    context.historical = options.historical;
    context.names = &names;

    if (!readTable(info, "nations", kMinNationBytes, g_NationList, error,
                   [](Stream& s, Nation& n, int32_t i) {
                       transferNation(s, n);
                       // The position in the list, which is also what moveNationalTeams() stores
                       // as a team's nation.
                       n.index = i;
                   }))
        return false;
    progress.update(2, tr("Create States"));
    if (!readTable(info, "states", kMinStateBytes, g_StateList, error,
                   [](Stream& s, State& st, int32_t) { transferState(s, st); }))
        return false;
    progress.update(4, tr("Create Continents"));
    if (!readTable(info, "continents", kMinContinentBytes, g_ContinentList, error,
                   [](Stream& s, Continent& c, int32_t) { transferContinent(s, c); }))
        return false;
    progress.update(6, tr("Create Cities"));
    if (!readTable(info, "cities", kMinCityBytes, g_CityList, error, [](Stream& s, City& c, int32_t i) {
            transferCity(s, c);
            c.index = i;
        }))
        return false;
    progress.update(6, tr("Create Regions"));
    if (!readTable(info, "regions", kMinRegionBytes, g_RegionList, error, [](Stream& s, Region& r, int32_t i) {
            transferRegion(s, r);
            trace(QStringLiteral("%1 -> %2 (%3)").arg(i).arg(r.name).arg(r.id));
        }))
        return false;
    for (Region* region : qAsConst(g_RegionList)) {
        // Each region tests every city, so a city that two regions contain is listed in both. The
        // pointers are borrowed: g_CityList owns the cities.
        for (City* city : qAsConst(g_CityList))
            if (city && region->ContainsCity(*city))
                region->cities.append(city);
        trace(tr("%1: Num Cities %2").arg(region->name).arg(region->cities.size()));
    }

    progress.update(8, tr("Create Leagues"));
    {
        // Opened for its count alone, which the context needs before the first league record is
        // read. If it can't be opened the count is 0, and the readTable() that follows reports the
        // failure. The braces close the probe before that second opening.
        TableReader probe(info, "leagues", kMinLeagueBytes);
        context.leagueCount = probe.open() ? probe.count() : 0;
    }
    if (!readTable(info, "leagues", kMinLeagueBytes, importedLeagues, error,
                   [&](Stream& s, CLeague& league, int32_t) {
                       // The context is shared by all records, so the percentage starts from 100
                       // for each league and a value from the one before does not carry over.
                       context.salaryPercent = 100;
                       transferLeague(s, league, context);
                       // A salary level the record leaves at 0 follows from the first league's.
                       const CLeague* first = importedLeagues.first();
                       // The first league has nobody to follow and keeps its zeros. For the others
                       // the division comes before the multiplication, which keeps the product
                       // small and drops the part below 100: an anchor of 1234567 at 40 percent
                       // gives 12345 * 40 = 493800.
                       if (first != &league)
                           for (int i = 0; i < 4; ++i)
                               if (league.m_iSalaryAnchors[i] == 0)
                                   league.m_iSalaryAnchors[i] =
                                       int32_t(context.salaryPercent) * (first->m_iSalaryAnchors[i] / 100);
                   }))
        return false;

    progress.update(12, tr("Create Teams"));
    if (!readTable(info, "teams", kMinTeamBytes, importedTeams, error,
                   [&](Stream& s, CTeam& team, int32_t) { transferTeam(s, team, context); }))
        return false;
    // Has to come after nations and regions, which it searches, and before players, staff and
    // tournaments, which are given the shortened team list. Removing teams later would shift the
    // positions by which tournament participants are found.
    moveNationalTeams();
    trace(tr("Num Teams Start: %1").arg(importedTeams.size()));

    progress.update(20, tr("Create Players"));
    deleteAll(importedPlayers);
    // The letter slots: the letters of fixed records of the player table, where the table holds them.
    auto harvest = [this](int32_t position, const CPlayer& p) {
        const QString first = p.GetFirstName(), last = p.GetLastName();
        // Cuts n characters at `at`, then n2 characters at `at2`, counted in what the first cut
        // left. With 0, 5, 1, 2 the text "abcdefgh" becomes "fgh" and then "f". A position past
        // the end removes nothing.
        auto lowerOf = [](QString text, int at, int n, int at2, int n2) {
            text.remove(at, n);
            if (n2 > 0)
                text.remove(at2, n2);
            return text;
        };
        // Fills a pair of slots, the capital at the even number and the small letter right after
        // it, as the letter table of CheckString() expects.
        auto set = [this](int upper, const QString& lower) {
            letterSlots[upper + 1] = lower;
            letterSlots[upper] = lower.toUpper();
        };
        // The numbers are record positions counted from 0, so adding or dropping a record ahead of
        // them changes which player is used. A shorter table leaves the slots empty.
        switch (position) {
        case 20032: set(0, lowerOf(last, 0, 5, 1, 2)); break;
        case 18118:
            set(2, lowerOf(first, 0, 2, 1, 1));
            set(4, lowerOf(last, 0, 2, 1, 2));
            break;
        case 18019: set(6, lowerOf(first, 0, 3, 1, 1)); break;
        case 18127: set(8, lowerOf(last, 0, 4, 1, 3)); break;
        case 17396: letterSlots[10] = lowerOf(last, 1, 5, 0, 0); break;
        case 17419: letterSlots[11] = lowerOf(last, 0, 7, 0, 0); break;
        // Leaves before the trace, which would otherwise write a line for every player.
        default: return;
        }
        trace(QStringLiteral("%1 -> %2 %3").arg(position).arg(first, last));
    };
    if (!readTable(info, "player", kMinPlayerBytes, importedPlayers, error,
                   [&](Stream& s, CPlayer& p, int32_t i) {
                       // Both flags are cleared for each record, or one player's flag would pass
                       // to the players after him.
                       context.excluded = false;
                       context.hallOfFame = false;
                       transferPlayer(s, p, context, importedTeams);
                       // One entry for each player, in the same order, so entry i belongs to
                       // importedPlayers.at(i).
                       excludedPlayers.append(context.excluded);
                       if (context.hallOfFame)
                           g_HallOfFame.AddInductee(p.id);
                       // A historical import leaves the letter slots empty, and CheckString() then
                       // changes nothing.
                       if (!options.historical)
                           harvest(i, p);
                   }))
        return false;
    trace(tr("Num Players Start 1: %1").arg(importedPlayers.size()));

    progress.update(20, tr("Create Templates"));
    if (!readTable(info, "template", kMinTemplateBytes, g_PlayerTemplateList, error,
                   [](Stream& s, PlayerTemplate& t, int32_t) { transferTemplate(s, t); }))
        return false;
    trace(QStringLiteral("Teamplates finished"));

    progress.update(23, tr("Create Rules"));
    if (!readTable(info, "rules", kMinRulesBytes, importedRules, error, [&](Stream& s, LeagueRules& r, int32_t) {
            transferRules(s, r);
            // The engine's targets go to the first league that plays by these rules.
            for (CLeague* league : qAsConst(importedLeagues)) {
                // Compares the league's index with RulesId, whereas applyLeagueRules() and
                // settleHistoricalRules() use that index as a position in importedRules. The two
                // readings agree as long as each record's RulesId equals its position.
                if (int32_t(league->m_nRulesIndex) == r.RulesId) {
                    league->SetGoalsPerGame(r.GoalsPerGame);
                    league->SetPenaltiesPerGame(r.PenaltiesPerGame);
                    league->SetAssistsPerGoal(r.AssistsPerGoal);
                    league->SetFightsPerGame(r.FightsPerGame);
                    break;
                }
            }
            // Replaces the cap just read, so it must follow transferRules(). It touches the record
            // with RulesId 0 alone, and not on an opening day import.
            if (!options.openingDay && r.RulesId == 0 && options.worldYear == 2014)
                r.SalaryCap = 69000000;
        }))
        return false;
    trace(QStringLiteral("Rules finished"));
    // Waits for the whole rules table, since a league may point at any record of it.
    applyLeagueRules();

    progress.update(24, tr("Create Drafts"));
    if (!readTable(info, "draft", kMinDraftBytes, g_DraftList, error,
                   [](Stream& s, Draft& d, int32_t) { transferDraft(s, d); }))
        return false;
    trace(QStringLiteral("Drafts finished"));
    progress.update(24, tr("Create Arenas"));
    if (!readTable(info, "arenas", kMinArenaBytes, importedArenas, error,
                   [](Stream& s, Arena& a, int32_t) { transferArena(s, a); }))
        return false;
    trace(QStringLiteral("Arenas finished"));
    progress.update(24, tr("Create Personal"));
    if (!readTable(info, "staff", kMinStaffBytes, importedStaff, error, [&](Stream& s, CPersonal& m, int32_t) {
            // Starts as true for each person, so a false left by the record before has no effect;
            // listedStaff then runs parallel to importedStaff.
            context.listed = true;
            transferStaff(s, m, context, importedTeams);
            listedStaff.append(context.listed);
        }))
        return false;
    trace(QStringLiteral("Personnel finished"));
    if (!readTable(info, "tournament", kMinTournamentBytes, importedTournaments, error,
                   [&](Stream& s, CTournament& t, int32_t) {
                       transferTournament(s, t, context);
                       // Positions outside the team list are dropped, so a tournament can end up
                       // with fewer participants than its record names. The pointers are borrowed
                       // from importedTeams.
                       for (int32_t participant : context.participants)
                           if (participant >= 0 && participant < importedTeams.size())
                               t.m_lParticipants.append(importedTeams.at(participant));
                       // This date and the values for type 40 are set after transferTournament(),
                       // so they win over those of the record. The type 40 date moves with the
                       // world year: 2015 gives 17 September 2015.
                       if (t.m_iType == 38)
                           t.m_dateStart = QDate(2016, 5, 17);
                       if (t.m_iType == 40) {
                           t.m_dateStart = QDate(options.worldYear, 9, 17);
                           t.m_iCurrentRound = 9;
                           t.m_iFirstRound = 9;
                           // The rules of the last rules record (none read: the tournament keeps its own).
                           if (!importedRules.isEmpty())
                               t.m_iRulesId = importedRules.last()->RulesId;
                       }
                   }))
        return false;
    trace(QStringLiteral("Tournaments finished"));
    // Can't run beside applyLeagueRules(), because it also looks up leagues through the
    // tournaments.
    settleHistoricalRules();

    finishGeography();

    // Every league its own copies of the penalty types.
    const QVector<PenaltyType> penalties = readPenaltyFile(penaltyFilePath());
    // Each league gets its own objects, so changing a type in one league leaves the others alone.
    // An empty list adds nothing and does not fail the import.
    for (CLeague* league : qAsConst(importedLeagues))
        for (const PenaltyType& type : penalties)
            league->m_lPenaltyTypes.append(new PenaltyType(type));
    trace(QStringLiteral("Injuries finished"));
    return true;
}

void MasterImport::moveNationalTeams()
{
    // The position advances for clubs only. When a national team is taken out, the next team
    // slides into position i and must be looked at there.
    for (int i = 0; i < importedTeams.size();) {
        CTeam* team = importedTeams.at(i);
        if (team->teamType != TEAM_TYPE_NATIONAL) {
            ++i;
            continue;
        }
        if (const CTeam* first = importedTeams.first()) {
            team->primaryColour = first->primaryColour;
            team->secondaryColour = first->secondaryColour;
            team->textColour = first->textColour;
        }
        // The id is the team's coming position in g_NationalTeamList, so it has to be taken before
        // the append: the first team gets 0.
        team->id = g_NationalTeamList.size();
        const QString fullName = team->GetFullName();
        // The loop doesn't stop at a match, so the last matching row wins: a name with both
        // "Czech" and "Europe" ends with the values of "Europe". A team that matches no row keeps
        // what its record gave it.
        for (const NationalTeamRow& row : kNationalTeamRows) {
            if (!fullName.contains(QLatin1String(row.key)))
                continue;
            const int32_t region = positionByName(g_RegionList, row.region);
            const int32_t nation = positionByName(g_NationList, row.nation);
            // The region is stored by its id but the nation by its position in g_NationList; each
            // has its own value for none, -1 and kNoNation.
            team->representedRegionId = region >= 0 ? g_RegionList.at(region)->id : -1;
            team->nationId = nation >= 0 ? uint16_t(nation) : CTeam::kNoNation;
            team->ageLimit = row.ageLimit;
            team->ownTeamExclusion = row.excludesListed;
        }
        // Ownership passes to the world's list. removeAt() drops just the pointer, so the team
        // isn't deleted twice.
        g_NationalTeamList.append(team);
        importedTeams.removeAt(i);
    }
}

void MasterImport::applyLeagueRules()
{
    const QString open = leagueOfRule(LeagueRule::OpenRoster);
    for (CLeague* league : qAsConst(importedLeagues)) {
        if (league->GetAbbreviation() != open)
            continue;
        const int rules = league->m_nRulesIndex;
        // An index past the end of the table changes nothing. The roster size is written to the
        // rules record itself, so other leagues that share the record get 99 as well.
        if (rules < importedRules.size()) {
            importedRules.at(rules)->ActiveRoster = 99;
            league->m_nReserved13 = 1;  // the average contract length
            trace(QStringLiteral("%1 Roster Size -> 99 / Avr Contract Length -> 1").arg(open));
        }
        // Stops at the first league with the abbreviation, whether or not its rules were found.
        break;
    }
}

void MasterImport::settleHistoricalRules()
{
    // A league's own rules name that league; a season's rules the league of their playoffs.
    for (int i = 0; i < importedRules.size(); ++i) {
        LeagueRules* rules = importedRules.at(i);
        // Records that already name a league, or hold another value than this marker, are left
        // alone.
        if (rules->HistLeagueId != kHistoricalLeagueUnsettled)
            continue;
        // The test for a negative id also ends the search, so the first league wins: for rules 3,
        // a league at position 5 with rules index 3 sets 5.
        for (int l = 0; l < importedLeagues.size() && rules->HistLeagueId < 0; ++l)
            if (int(importedLeagues.at(l)->m_nRulesIndex) == i)
                rules->HistLeagueId = l;
        const int32_t playoffs = rules->PlayoffsTournament;
        // The second way, for rules no league points at: with PlayoffsTournament 12 and a league
        // id of 2 in that tournament, the rules get league 2. Both positions are checked against
        // their lists first.
        if (rules->HistLeagueId < 0 && playoffs >= 0 && playoffs < importedTournaments.size()) {
            const int32_t league = importedTournaments.at(playoffs)->m_iLeagueId;
            if (league >= 0 && league < importedLeagues.size())
                rules->HistLeagueId = league;
        }
        // Not a failure of the import: the record keeps its marker and the trace tells which one
        // it is.
        if (rules->HistLeagueId < 0)
            trace(QStringLiteral("Historical rules %1 name no league").arg(i));
    }
}

void MasterImport::finishGeography()
{
    for (int i = 0; i < g_CityList.size(); ++i)
        g_CityList.at(i)->index = i;
    // Each nation's cities, largest first, through each city's state; a city whose state or nation is not in
    // the lists stays out of every nation.
    for (City* city : qAsConst(g_CityList)) {
        const State* state = State::get(city->stateIndex);
        Nation* nation = state ? Nation::get(state->nationIndex) : nullptr;
        if (!nation) {
            trace(QStringLiteral("City %1 names no state or nation").arg(city->name));
            continue;
        }
        // Borrowed as well: the nation lists the city, g_CityList deletes it.
        nation->cities.append(city);
    }
    // Sorted once all cities are handed out. The stable sort keeps cities of equal population in
    // the order of g_CityList, so the result is the same on each import.
    for (Nation* nation : qAsConst(g_NationList))
        std::stable_sort(nation->cities.begin(), nation->cities.end(),
                         [](const City* a, const City* b) { return a->population > b->population; });
}

}  // namespace master
