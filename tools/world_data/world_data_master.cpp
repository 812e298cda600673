// The world-data tool's master databases: the built world written as the opening world's master database, then
// cut down to its top and farm leagues and written as the smaller one.
#include "world_data.h"

#include "foundation/globals.h"
#include "newgame/quickstart/master_game_tables.h"
#include "newgame/quickstart/master_records.h"
#include "newgame/quickstart/master_stream.h"
#include "world/arena.h"
#include "world/city.h"
#include "world/continent.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/stat_lines.h"
#include "world/players/player.h"
#include "world/players/player_template.h"
#include "world/region.h"
#include "world/state.h"
#include "world/teams/draft_pick.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QSet>

namespace world_data {

namespace {

// Writes one table of a database: the header gets the record count up front, then the callback
// transfers the records in list order, so a record's place in the list is its position in the
// table. The loop checks no errors; a failure shows when finish() is called, and the problem then
// carries the table's word in place of a file name.
template <class T, class Write>
bool writeTable(const QString& info, const char* word, const QList<T*>& list, SourceProblem& problem, Write write)
{
    master::TableWriter table(info, word, list.size());
    for (T* record : list)
        write(table.stream(), *record);
    QString error;
    if (!table.finish(error)) {
        problem = {QLatin1String(word), 0, error};
        return false;
    }
    return true;
}

// The records one master database holds, each at its position in its table.
struct MasterWorld
{
    // The defaults copy lists of pointers, not the records behind them. Adding to or replacing a
    // list here leaves the global list as it was, but changing a record through it changes the one
    // world in memory.
    QList<CLeague*> leagues = g_LeagueList;
    QList<CTeam*> teams = g_TeamList;  // the clubs; the national teams follow them in the table
    QList<LeagueRules*> rules = g_RulesList;
    QList<Draft*> drafts = g_DraftList;
    QList<CTournament*> tournaments = g_TournamentList;
    QList<CPlayer*> players = g_PlayerList;
    QList<CPersonal*> staff = g_PersonalList;
    QList<Arena*> arenas = g_ArenaList;
};

// The history's records after the opening world's in each table: every reference they hold between themselves
// moved by the counts of the records before them. The history has no entry drafts in the master database.
void appendHistory(MasterWorld& world, HistoricalPart& history)
{
    // The counts must be taken before the lists grow at the end of this function, since they are
    // the offsets for the history's positions. With 3 opening leagues, the history's league 0
    // becomes 3 and its league 1 becomes 4.
    const int32_t leagues = world.leagues.size(), rules = world.rules.size(), teams = world.teams.size(),
                  tournaments = world.tournaments.size(), arenas = world.arenas.size(), players = world.players.size();
    // Negative values mean no reference and stay as they are; adding the offset to -1 would make
    // it point at the last opening record. The records are changed in place, so a second run over
    // the same history would move them twice.
    auto moved = [](int32_t value, int32_t by) { return value >= 0 ? value + by : value; };
    // A pick takes kValuesPerPick values in a flat table. The loop starts at the owner's place in
    // the first pick and steps a whole pick at a time, so the other values stay untouched.
    auto movePicks = [&](QVector<int16_t>& table) {
        for (int at = DraftPick::Owner; at < table.size(); at += DraftPick::kValuesPerPick)
            table[at] = int16_t(moved(table.at(at), teams));
    };
    for (CLeague* l : qAsConst(history.leagues)) {
        l->m_iId = moved(l->m_iId, leagues);
        // This index is unsigned and has no negative "none" value, so the offset is added without
        // the check in moved().
        l->m_nRulesIndex = uint16_t(l->m_nRulesIndex + rules);
        l->m_iParentLeagueId = moved(l->m_iParentLeagueId, leagues);
        l->m_iDraftIndex = -1;
        l->m_iSecondDraftIndex = -1;
        // The relations are indexed by league position, so zeros are put in front for the opening
        // leagues. With 2 opening leagues, a history list of 5, 7 becomes 0, 0, 5, 7, and the old
        // values again stand at their leagues' new positions.
        QList<int32_t> relations;
        for (int32_t i = 0; i < leagues; ++i)
            relations.append(0);
        l->m_lLeagueRelations = relations + l->m_lLeagueRelations;
    }
    for (LeagueRules* r : qAsConst(history.rules)) {
        r->RulesId = moved(r->RulesId, rules);
        r->PlayoffsTournament = moved(r->PlayoffsTournament, tournaments);
        r->RelegationLeague = moved(r->RelegationLeague, leagues);
        r->OwnerLeague = moved(r->OwnerLeague, leagues);
        r->HistLeagueId = moved(r->HistLeagueId, leagues);
    }
    for (CTournament* t : qAsConst(history.tournaments)) {
        t->m_iId = moved(t->m_iId, tournaments);
        t->m_iLeagueId = moved(t->m_iLeagueId, leagues);
        t->m_iSecondLeagueId = moved(t->m_iSecondLeagueId, leagues);
        t->m_iLinkedTournamentId = moved(t->m_iLinkedTournamentId, tournaments);
        t->m_iRulesId = moved(t->m_iRulesId, rules);
        for (int32_t& arena : t->m_iArenaId)
            arena = moved(arena, arenas);
    }
    for (CTeam* t : qAsConst(history.teams)) {
        t->id = moved(t->id, teams);
        t->leagueId = moved(t->leagueId, leagues);
        t->arenaId = moved(t->arenaId, arenas);
        for (int32_t& parent : t->parentTeams)
            parent = moved(parent, teams);
        // These lists hold pairs whose first value is a league position; the second is left alone.
        // The row + 1 test keeps an odd value at the end from being taken for a pair.
        for (QVector<int32_t>& list : t->weightedLeagueLists)
            for (int row = 0; row + 1 < list.size(); row += 2)
                list[row] = moved(list.at(row), leagues);
        movePicks(t->draftPicks);
        movePicks(t->draftTwoPicks);
        for (TeamSeasonRecord* record : qAsConst(t->seasonRecords)) {
            record->leagueId = moved(record->leagueId, leagues);
            record->storedId2 = moved(record->storedId2, arenas);  // the season's arena
        }
    }
    for (Arena* a : qAsConst(history.arenas))
        a->id = uint16_t(a->id + arenas);
    for (CPlayer* p : qAsConst(history.players)) {
        p->id = moved(p->id, players);
        p->teamId = moved(p->teamId, teams);
        p->FranchiseId = moved(p->FranchiseId, teams);
        for (Contract& contract : p->Contracts)
            contract.TeamId = moved(contract.TeamId, teams);
        // The draft history is a flat list of seven values a row, with club positions at places 4
        // and 6. For 14 values the loop changes 4 and 6, then 11 and 13; an incomplete last row is
        // skipped.
        for (int row = 0; row + 6 < p->DraftHistory.size(); row += 7) {
            p->DraftHistory[row + 4] = moved(p->DraftHistory.at(row + 4), teams);
            p->DraftHistory[row + 6] = moved(p->DraftHistory.at(row + 6), teams);
        }
        for (SkaterSeasonLine* line : qAsConst(p->SkaterSeasonLines)) {
            // The season lines keep club and league as unsigned 16-bit numbers, so there is no
            // negative value to leave out and the offset is added directly.
            line->teamId = uint16_t(line->teamId + teams);
            line->leagueId = uint16_t(line->leagueId + leagues);
        }
        for (GoalieSeasonLine* line : qAsConst(p->GoalieSeasonLines)) {
            line->teamId = uint16_t(line->teamId + teams);
            line->leagueId = uint16_t(line->leagueId + leagues);
        }
    }
    // Appending comes last and in the history's own order, which is what makes the offsets above
    // come true. The history's lists still hold the same pointers afterwards.
    world.leagues += history.leagues;
    world.rules += history.rules;
    world.tournaments += history.tournaments;
    world.teams += history.teams;
    world.arenas += history.arenas;
    world.players += history.players;
}

// Writes one complete database into the folder, making the folder if needed: the description
// first, then the game tables, then the world's tables. It stops at the first failure and reports
// it in problem; what was written before that stays on disk.
bool writeDatabase(const QString& folder, const master::Info& description, const MasterWorld& world,
                   SourceProblem& problem)
{
    if (!QDir().mkpath(folder)) {
        problem = {folder, 0, QStringLiteral("cannot be made")};
        return false;
    }
    const QString info = QDir(folder).filePath(QStringLiteral("master_info.dat"));
    QString error;
    if (!master::writeInfo(info, description, error)) {
        problem = {info, 0, error};
        return false;
    }
    // The league count is that of the database being written, not of the global list, so the
    // enlarged and the cut-down world each get their own number.
    master::RecordContext context;
    context.worldYear = openingDate().year();
    context.leagueCount = world.leagues.size();
    // The national teams are added to a local copy. The player and staff transfers below are given
    // world.teams, which holds the clubs alone.
    QList<CTeam*> teams = world.teams;
    teams += g_NationalTeamList;
    // The game's tactics, roles and injuries go with the world, so that a world built from it plays.
    if (!master::writeGameTables(info, error)) {
        problem = {info, 0, error};
        return false;
    }
    // The && chain runs from left to right and ends at the first table that fails, so problem
    // names that table and no later one is started.
    return writeTable(info, "nations", g_NationList, problem,
                      [](master::Stream& s, Nation& n) { master::transferNation(s, n); }) &&
           writeTable(info, "states", g_StateList, problem,
                      [](master::Stream& s, State& st) { master::transferState(s, st); }) &&
           writeTable(info, "continents", g_ContinentList, problem,
                      [](master::Stream& s, Continent& c) { master::transferContinent(s, c); }) &&
           writeTable(info, "cities", g_CityList, problem,
                      [](master::Stream& s, City& c) { master::transferCity(s, c); }) &&
           writeTable(info, "regions", g_RegionList, problem,
                      [](master::Stream& s, Region& r) { master::transferRegion(s, r); }) &&
           writeTable(info, "player", world.players, problem,
                      [&](master::Stream& s, CPlayer& p) { master::transferPlayer(s, p, context, world.teams); }) &&
           writeTable(info, "leagues", world.leagues, problem,
                      [&](master::Stream& s, CLeague& l) { master::transferLeague(s, l, context); }) &&
           writeTable(info, "teams", teams, problem,
                      [&](master::Stream& s, CTeam& t) { master::transferTeam(s, t, context); }) &&
           writeTable(info, "template", g_PlayerTemplateList, problem,
                      [](master::Stream& s, PlayerTemplate& t) { master::transferTemplate(s, t); }) &&
           writeTable(info, "rules", world.rules, problem,
                      [](master::Stream& s, LeagueRules& r) { master::transferRules(s, r); }) &&
           writeTable(info, "draft", world.drafts, problem,
                      [](master::Stream& s, Draft& d) { master::transferDraft(s, d); }) &&
           writeTable(info, "arenas", world.arenas, problem,
                      [](master::Stream& s, Arena& a) { master::transferArena(s, a); }) &&
           writeTable(info, "staff", world.staff, problem,
                      [&](master::Stream& s, CPersonal& m) { master::transferStaff(s, m, context, world.teams); }) &&
           writeTable(info, "tournament", world.tournaments, problem,
                      [&](master::Stream& s, CTournament& t) { master::transferTournament(s, t, context); });
}

// Old position to new, -1 for a record left out.
using Remap = QHash<int32_t, int32_t>;

// A negative reference passes through unchanged, while a reference to a record left out becomes
// -1. With old 4 mapped to 1, 4 gives 1, 3 gives -1 if it was dropped, and -1 stays -1.
int32_t remapped(const Remap& map, int32_t old)
{
    return old < 0 ? old : map.value(old, -1);
}

// The records of the list that pass; the map tells where each kept one went.
template <class T, class Keep>
QList<T*> keepOnly(const QList<T*>& list, Remap& map, Keep keep)
{
    // Kept records stay in their old order and close up the gaps. If positions 1 and 3 of five
    // pass, the map holds 1 to 0 and 3 to 1. The new list shares the records with the old one.
    QList<T*> kept;
    for (int i = 0; i < list.size(); ++i) {
        if (keep(list.at(i), i)) {
            map.insert(i, kept.size());
            kept.append(list.at(i));
        }
    }
    return kept;
}

// The world cut down to the leagues of the set-up kinds top and farm: their clubs, the people of those clubs,
// their rules, drafts and tournaments, every reference moved to the new positions. The world's lists keep every
// record (they are emptied when the build ends); only the kept records' references change.
MasterWorld cutToLeagues(const QList<uint16_t>& kinds)
{
    // Starts with the full global lists and replaces them one by one, except the arenas. That list
    // stays whole, so the clubs' arena references need no new positions.
    MasterWorld world;
    // The order of the filters matters: clubs and tournaments are chosen through leagueMap, people
    // through teamMap. All filters must also run before the loops below, because they compare old
    // positions that those loops overwrite. The map named unused only satisfies keepOnly; nothing
    // looks up players or staff by it.
    Remap leagueMap, teamMap, rulesMap, draftMap, tournamentMap, unused;
    // The kinds run parallel to the global league list, one for each position. A league beyond the
    // end of kinds is left out.
    world.leagues = keepOnly(g_LeagueList, leagueMap,
                             [&](CLeague*, int at) { return at < kinds.size() && kinds.at(at) <= 1; });
    world.teams = keepOnly(g_TeamList, teamMap, [&](CTeam* t, int) { return leagueMap.contains(t->leagueId); });
    // Rules and drafts are kept because a kept league points at them. A league without a draft may
    // put -1 into the set, which does no harm since positions start at 0.
    QSet<int32_t> rulesKept, draftsKept;
    for (CLeague* l : qAsConst(world.leagues)) {
        rulesKept.insert(l->m_nRulesIndex);
        draftsKept.insert(l->m_iDraftIndex);
        draftsKept.insert(l->m_iSecondDraftIndex);
    }
    world.rules = keepOnly(g_RulesList, rulesMap, [&](LeagueRules*, int at) { return rulesKept.contains(at); });
    world.drafts = keepOnly(g_DraftList, draftMap, [&](Draft*, int at) { return draftsKept.contains(at); });
    world.tournaments = keepOnly(g_TournamentList, tournamentMap,
                                 [&](CTournament* t, int) { return leagueMap.contains(t->m_iLeagueId); });
    // Having no club counts as kept here, so that a missing second reference does not rule a
    // person out.
    auto inKept = [&](int32_t team) { return team < 0 || teamMap.contains(team); };
    // A player needs at least one club reference, and neither may point to a club left out. Club
    // kept with franchise -1 stays; both -1 goes; club kept but franchise dropped also goes.
    world.players = keepOnly(g_PlayerList, unused, [&](CPlayer* p, int) {
        return (p->teamId >= 0 || p->FranchiseId >= 0) && inKept(p->teamId) && inKept(p->FranchiseId);
    });
    // Unlike players, staff without a club are kept; only those whose club was left out are
    // dropped.
    world.staff = keepOnly(g_PersonalList, unused, [&](CPersonal* m, int) { return inKept(m->teamId); });

    for (int i = 0; i < world.leagues.size(); ++i) {
        CLeague* l = world.leagues.at(i);
        // A record's id equals its position in its table, so ids are renumbered along with the
        // references.
        l->m_iId = i;
        l->m_iParentLeagueId = remapped(leagueMap, l->m_iParentLeagueId);
        l->m_nRulesIndex = uint16_t(remapped(rulesMap, l->m_nRulesIndex));
        l->m_iDraftIndex = remapped(draftMap, l->m_iDraftIndex);
        l->m_iSecondDraftIndex = remapped(draftMap, l->m_iSecondDraftIndex);
        // The list is rebuilt because its index is the league's old position. If leagues 0 and 2
        // of three are kept, relations 4, 0, 7 become 4, 7, in the same order as the new league
        // table.
        QList<int32_t> relations;
        for (int old = 0; old < l->m_lLeagueRelations.size(); ++old)
            if (leagueMap.contains(old))
                relations.append(l->m_lLeagueRelations.at(old));
        l->m_lLeagueRelations = relations;
    }
    // The same walk over the pick tables as in appendHistory, but through the map: a pick whose
    // owner was left out gets owner -1.
    auto remapPicks = [&](QVector<int16_t>& table) {
        for (int at = DraftPick::Owner; at < table.size(); at += DraftPick::kValuesPerPick)
            table[at] = int16_t(remapped(teamMap, table.at(at)));
    };
    for (int i = 0; i < world.teams.size(); ++i) {
        CTeam* t = world.teams.at(i);
        t->id = i;
        t->leagueId = remapped(leagueMap, t->leagueId);
        for (int32_t& parent : t->parentTeams)
            parent = remapped(teamMap, parent);
        for (QVector<int32_t>& list : t->weightedLeagueLists)
            for (int row = 0; row + 1 < list.size(); row += 2)
                list[row] = remapped(leagueMap, list.at(row));
        remapPicks(t->draftPicks);
        remapPicks(t->draftTwoPicks);
    }
    for (int i = 0; i < world.rules.size(); ++i) {
        LeagueRules* r = world.rules.at(i);
        r->RulesId = i;
        // Becomes -1 when the tournament belongs to a league that was left out.
        r->PlayoffsTournament = remapped(tournamentMap, r->PlayoffsTournament);
        r->RelegationLeague = remapped(leagueMap, r->RelegationLeague);
    }
    for (int i = 0; i < world.drafts.size(); ++i)
        world.drafts.at(i)->m_iId = i;
    for (int i = 0; i < world.tournaments.size(); ++i) {
        CTournament* t = world.tournaments.at(i);
        t->m_iId = i;
        t->m_iLeagueId = remapped(leagueMap, t->m_iLeagueId);
        t->m_iSecondLeagueId = remapped(leagueMap, t->m_iSecondLeagueId);
        t->m_iRulesId = remapped(rulesMap, t->m_iRulesId);
    }
    for (int i = 0; i < world.players.size(); ++i) {
        CPlayer* p = world.players.at(i);
        p->id = i;
        p->teamId = remapped(teamMap, p->teamId);
        p->FranchiseId = remapped(teamMap, p->FranchiseId);
        for (Contract& contract : p->Contracts)
            contract.TeamId = remapped(teamMap, contract.TeamId);
        // Rights in leagues left out are dropped altogether. In a kept league the entry stays even
        // if its club is gone, with the club set to -1.
        QList<LeagueRightsEntry> rights;
        for (LeagueRightsEntry entry : qAsConst(p->LeagueRights)) {
            if (!leagueMap.contains(entry.LeagueId))
                continue;
            entry.LeagueId = leagueMap.value(entry.LeagueId);
            entry.TeamId = entry.TeamId >= 0 ? remapped(teamMap, entry.TeamId) : entry.TeamId;
            rights.append(entry);
        }
        p->LeagueRights = rights;
        // Their past: the seasons and drafts of the leagues left out would name clubs that are not there.
        qDeleteAll(p->SkaterSeasonLines);
        // qDeleteAll frees the lines but leaves their pointers in the list, so the list must be
        // cleared too. The player is still in the global list, so the past is gone there as well.
        p->SkaterSeasonLines.clear();
        qDeleteAll(p->GoalieSeasonLines);
        p->GoalieSeasonLines.clear();
        p->DraftHistory.clear();
        p->DraftHistoryCount = 0;
    }
    for (int i = 0; i < world.staff.size(); ++i) {
        CPersonal* m = world.staff.at(i);
        m->id = i;
        m->teamId = remapped(teamMap, m->teamId);
        qDeleteAll(m->seasonRecords);
        m->seasonRecords.clear();
    }
    return world;
}

}  // namespace

// Writes both databases, each into its own folder below the given one. Afterwards the history's
// records carry moved positions and the world's kept records carry the small database's positions,
// so nothing that relies on the old positions may follow.
bool writeMasterDatabases(const QString& folder, const QList<uint16_t>& kinds, HistoricalPart& history,
                          SourceProblem& problem)
{
    const master::Info opening{QStringLiteral("Opening Day"), QStringLiteral("Rinkvale"),
                               QStringLiteral("The opening world: every league, club, player and staff member, "
                                              "and our hockey history's leagues and clubs.")};
    // The full database must be written before cutToLeagues runs, since the cut renumbers the
    // shared records and deletes season lines. If this write fails, the function returns before
    // the cut.
    MasterWorld whole;
    appendHistory(whole, history);
    if (!writeDatabase(QDir(folder).filePath(QStringLiteral("master")), opening, whole, problem))
        return false;
    const master::Info small{QStringLiteral("Opening Day, top and farm leagues"), QStringLiteral("Rinkvale"),
                             QStringLiteral("The top league and its farm league with their clubs and people.")};
    // The cut starts from the global lists, to which the history was never added, so the smaller
    // database holds opening-world records only.
    return writeDatabase(QDir(folder).filePath(QStringLiteral("master_2014")), small, cutToLeagues(kinds), problem);
}

}  // namespace world_data
