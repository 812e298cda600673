// Taking the imported records into the world and rewriting their references to the world's indexes.
#include "world_selection.h"

#include "master_import.h"
#include "master_records.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/progress_sink.h"
#include "foundation/trace_log.h"
#include "world/arena.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/staff_departures.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/draft_pick.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/tournaments/tournaments_by_league.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <algorithm>

namespace master {

namespace {

// Moves imported records into the world's global lists, then rewrites the references between them
// from old import positions to new list indexes. takeImportedWorld runs the two halves in order:
// selectImportedWorld cleans links, decides what is taken and records pairs of old position and
// new index, and remapWorldIds rewrites the references through those maps. Between the halves the
// records already sit in the world's lists but still name each other by old positions. The
// rewriting must run once only, because old and new numbers share one range: with the pairs (2,1)
// and (3,2), a second pass would turn a 3 that became 2 into 1.
void trace(const QString& text)
{
    if (g_trace_mode)
        writeTraceLine(QString(), text);
}

QString tr(const char* text)
{
    // The context name is part of the lookup key for translations, so changing it here would leave
    // these texts untranslated.
    return QCoreApplication::translate("MasterImport", text);
}

// Widens the field to int32_t for the lookup and narrows the result back to the field's own type,
// so one helper serves 16-bit and 32-bit references. A value no pair names is written back as it
// was, which keeps a -1 for "none" intact.
template <class T>
void remapField(const IndexMap& map, T& field)
{
    field = T(mapped(map, int32_t(field)));
}

// The table is flat, with kValuesPerPick numbers for each pick. The loop starts at the owner's
// offset and steps by whole picks, so the other numbers of a pick are never taken for club
// positions.
void remapPickOwners(const IndexMap& teams, QVector<int16_t>& table)
{
    for (int at = DraftPick::Owner; at < table.size(); at += DraftPick::kValuesPerPick)
        remapField(teams, table[at]);
}

// A season line's club and league. In the historical world a line of a club or league it did not take (a
// folded league's club whose players moved on) names none (-1) rather than another record by its old position.
template <class Line>
void remapLines(const IndexMaps& maps, const QList<Line*>& lines)
{
    for (Line* line : lines) {
        if (maps.historical) {
            // The cast stores the -1 for "none" as 65535 in the unsigned 16-bit field, so a reader
            // has to compare with that value or cast back.
            line->teamId = uint16_t(mappedOr(maps.teams, line->teamId, -1));
            line->leagueId = uint16_t(mappedOr(maps.leagues, line->leagueId, -1));
        } else {
            remapField(maps.teams, line->teamId);
            remapField(maps.leagues, line->leagueId);
        }
    }
}

// The references every player, active or retired, holds: clubs and leagues of his lines, draft rows and rights.
void remapPlayer(const IndexMaps& maps, CPlayer& p, bool active)
{
    remapField(maps.teams, p.personValue2);
    remapField(maps.teams, p.personValue4);
    // A retired player had teamId and FranchiseId set to -1 when he was selected, so there is no
    // club left to translate. His contracts and rights are not rewritten either and keep old
    // positions.
    if (active) {
        remapField(maps.teams, p.personValue3);
        p.teamId = mapped(maps.teams, p.teamId);
        p.FranchiseId = mapped(maps.teams, p.FranchiseId);
        for (Contract& contract : p.Contracts)
            remapField(maps.teams, contract.TeamId);
        for (LeagueRightsEntry& entry : p.LeagueRights) {
            remapField(maps.teams, entry.TeamId);
            remapField(maps.leagues, entry.LeagueId);
        }
    }
    // Rows of seven numbers laid end to end; the fifth and the seventh are clubs. The bound admits
    // complete rows only: with 10 numbers, row 0 is rewritten and the three left over are not
    // touched.
    for (int row = 0; row + 6 < p.DraftHistory.size(); row += 7) {
        remapField(maps.teams, p.DraftHistory[row + 4]);
        remapField(maps.teams, p.DraftHistory[row + 6]);
    }
    remapLines(maps, p.SkaterSeasonLines);
    remapLines(maps, p.GoalieSeasonLines);
}

// Positions of the imported records that belong to the history: the leagues playing by historical rules, their
// clubs and tournaments, and the arenas that only those clubs name.
struct HistoricalRecords
{
    QSet<int> leagues, teams, tournaments, arenas;
};

// Must run while the import's lists are still complete, because the sets hold positions in them
// and the lookups follow rule, league and club positions from one list into another.
HistoricalRecords findHistoricalRecords(const MasterImport& import)
{
    HistoricalRecords history;
    for (int l = 0; l < import.importedLeagues.size(); ++l) {
        const int rules = import.importedLeagues.at(l)->m_nRulesIndex;
        // The league's rules index is still a position in the import's rules list here. One past
        // the end of that list leaves the league out of the history.
        if (rules < import.importedRules.size() && isHistoricalRules(*import.importedRules.at(rules)))
            history.leagues.insert(l);
    }
    // Without a historical league the sets stay empty, so the selection holds back no league,
    // club, tournament or arena as history.
    if (history.leagues.isEmpty())
        return history;
    QSet<int> otherArenas;
    for (int t = 0; t < import.importedTeams.size(); ++t) {
        const CTeam* team = import.importedTeams.at(t);
        // A club without a league (-1) is in no historical league, so it counts with the running
        // world's clubs and its arena is claimed for them.
        if (!history.leagues.contains(team->leagueId)) {
            otherArenas.insert(team->arenaId);
            continue;
        }
        history.teams.insert(t);
        history.arenas.insert(team->arenaId);
        // A historical club also brings the arenas its past seasons name, not just its current
        // one.
        for (const TeamSeasonRecord* record : qAsConst(team->seasonRecords))
            history.arenas.insert(record->storedId2);
    }
    for (int t = 0; t < import.importedTournaments.size(); ++t) {
        const CTournament* tournament = import.importedTournaments.at(t);
        if (history.leagues.contains(tournament->m_iLeagueId))
            history.tournaments.insert(t);
        else
            for (int32_t arena : tournament->m_iArenaId)
                otherArenas.insert(arena);
    }
    // Subtracted after both loops, since a later club or tournament may still claim an arena. If
    // historical clubs name arenas 4 and 7 and a running club plays in 7, only 4 stays with the
    // history.
    history.arenas.subtract(otherArenas);
    return history;
}

}  // namespace

// Relies on the map being sorted by old position, as the selection builds it by walking each list
// upwards. With the pairs (0,0), (2,1), (3,2), the value 2 gives 1, while 1 and -1 match no pair
// and come back unchanged. The result alone therefore does not tell a new index from an unmatched
// old position; mappedOr does.
int32_t mapped(const IndexMap& map, int32_t value)
{
    // The pairs are in ascending old position: the first pair of that old position is found by halving.
    const auto at = std::lower_bound(map.cbegin(), map.cend(), value,
                                     [](const QPair<int32_t, int32_t>& pair, int32_t v) { return pair.first < v; });
    return at != map.cend() && at->first == value ? at->second : value;
}

int32_t mappedOr(const IndexMap& map, int32_t value, int32_t unmatched)
{
    // Same search as in mapped, but a miss gives the caller's own marker. With the pairs (0,0) and
    // (2,1), the value 1 gives -1 when -1 is passed as unmatched.
    const auto at = std::lower_bound(map.cbegin(), map.cend(), value,
                                     [](const QPair<int32_t, int32_t>& pair, int32_t v) { return pair.first < v; });
    return at != map.cend() && at->first == value ? at->second : unmatched;
}

int takeImportedWorld(MasterImport& import, ProgressSink& progress)
{
    trace(QStringLiteral("Continue Slot League DB"));
    // The selection comes before the progress run is opened because the number of steps depends on
    // how many players it put into g_PlayerList.
    const IndexMaps maps = selectImportedWorld(import);
    progress.open(g_PlayerList.size() / 100 + 5);
    progress.update(1, tr("Create World"));
    const int counter = remapWorldIds(maps, progress);
    progress.close();
    return counter;
}

IndexMaps selectImportedWorld(MasterImport& import)
{
    // Both counts are taken before any list shrinks. They bound old positions, which the links
    // below still hold.
    const int teamCount = import.importedTeams.size();
    const int leagueCount = import.importedLeagues.size();
    trace(QStringLiteral("001"));
    // Comes before the staff pass, which reads the active flag to decide whose club link is cut.
    for (CTeam* team : qAsConst(import.importedTeams))
        if (team->leagueId == -1)
            team->active = false;
    trace(QStringLiteral("002"));
    for (int i = 0; i < import.importedStaff.size(); ++i) {
        CPersonal* staff = import.importedStaff.at(i);
        const int32_t t = staff->teamId;
        if (t >= 0 && t < teamCount && (!import.importedTeams.at(t)->active || import.importedTeams.at(t)->leagueId == -1))
            staff->teamId = -1;
        // A position past the end of the club list would match no pair later and could pass for a
        // new index, so it is cut here.
        if (t >= teamCount) {
            trace(QStringLiteral("%1: team -> %2").arg(i).arg(t));
            staff->teamId = -1;
        }
    }
    trace(QStringLiteral("003"));
    // False for -1, for a position out of range and for an empty slot, so a caller can pass a raw
    // link without checking it first.
    auto leagueUnused = [&](int32_t v) {
        return v >= 0 && v < leagueCount && import.importedLeagues.at(v) && !import.importedLeagues.at(v)->m_bActive;
    };
    for (CTeam* team : qAsConst(import.importedTeams)) {
        for (int list = 0; list < 4; ++list) {
            QVector<int32_t>& rows = team->weightedLeagueLists[list];
            // The rows are pairs with the league first and a number belonging to it second. The
            // second condition guards against a row count larger than the list: with 5 numbers,
            // rows 0 and 1 are visited and row 2 is not, as its second number would be at index 5.
            for (int r = 0; r < team->weightedLeagueRowCounts[list] && 2 * r + 1 < rows.size(); ++r) {
                if (leagueUnused(rows.at(2 * r))) {
                    rows[2 * r] = -1;
                    rows[2 * r + 1] = 0;
                }
            }
        }
        // Comes after the lists of the same club, and leaves it in the state of a club without
        // league, which the player pass below looks for.
        if (team->active && leagueUnused(team->leagueId)) {
            team->leagueId = -1;
            team->active = false;
        }
    }
    trace(QStringLiteral("004"));
    IndexMaps maps;
    // A plain table instead of pairs: each old position has a slot, and -1 remains where an arena
    // is not taken.
    maps.arenas = QVector<int32_t>(import.importedArenas.size(), -1);
    // The historical start has a selection of its own and returns here; what follows applies to
    // the other starts.
    if (import.historicalStart()) {
        maps.historical = true;
        selectHistoricalWorld(import, maps);
        return maps;
    }

    // The history's leagues, with their clubs, playoffs, rules, players and the arenas only their clubs play in,
    // belong to the historical start alone.
    const HistoricalRecords history = findHistoricalRecords(import);

    // Players: not excluded and not named with an underscore (a placeholder of the master data).
    QList<CPlayer*> keptPlayers;
    // Kept in step with keptPlayers: the flag at a position belongs to the player at the same
    // position, so both lists must be appended and skipped together.
    QList<bool> keptExcluded;
    for (int old = 0; old < import.importedPlayers.size(); ++old) {
        CPlayer* player = import.importedPlayers.at(old);
        const bool excluded = import.excludedPlayers.value(old);
        // A player with a non-empty HistoricalId stays in the import, as does one whose first or
        // last name contains an underscore.
        if (excluded || !player->HistoricalId.isEmpty() ||
            QStringLiteral("%1 %2").arg(player->GetFirstName(), player->GetLastName()).contains(QLatin1Char('_'))) {
            keptPlayers.append(player);
            keptExcluded.append(excluded);
            continue;
        }
        // FranchiseId is still an old position here, so this pass has to run before importedTeams
        // is replaced by the clubs left behind. A player whose franchise lost its league becomes
        // free and his current contract gets status 2.
        const int32_t o = player->FranchiseId;
        if (o >= 0 && o < teamCount && import.importedTeams.at(o)->leagueId == -1) {
            player->teamId = -1;
            player->FranchiseId = -1;
            if (Contract* contract = player->GetContract(false, false))
                contract->Status = 2;
        }
        if (!player->retired) {
            // The list size before the append is the new index. Starting from an empty list, with
            // old position 1 held back, the positions 0, 2 and 3 give the pairs (0,0), (2,1) and
            // (3,2).
            maps.players.append({old, g_PlayerList.size()});
            player->id = g_PlayerList.size();
            g_PlayerList.append(player);
        } else {
            maps.retiredPlayers.append({old, g_RetiredPlayerList.size()});
            player->id = g_RetiredPlayerList.size();
            player->InRetiredList = 1;
            player->FranchiseId = -1;
            player->teamId = -1;
            // Both contracts, the current and the next one, get status 2. The loop runs once for
            // each and skips one that does not exist.
            for (bool next : {false, true})
                if (Contract* contract = player->GetContract(next, false))
                    contract->Status = 2;
            g_RetiredPlayerList.append(player);
        }
    }
    import.importedPlayers = keptPlayers;
    import.excludedPlayers = keptExcluded;

    QList<CTeam*> keptTeams;
    for (int old = 0; old < import.importedTeams.size(); ++old) {
        CTeam* team = import.importedTeams.at(old);
        if (history.teams.contains(old)) {
            keptTeams.append(team);
            continue;
        }
        // The map entry, the id and the append must agree, so the size is read for the first two
        // before the club is added.
        maps.teams.append({old, g_TeamList.size()});
        team->id = g_TeamList.size();
        g_TeamList.append(team);
    }
    import.importedTeams = keptTeams;
    QList<Arena*> keptArenas;
    for (int old = 0; old < import.importedArenas.size(); ++old) {
        Arena* arena = import.importedArenas.at(old);
        if (history.arenas.contains(old)) {
            keptArenas.append(arena);
            continue;
        }
        maps.arenas[old] = g_ArenaList.size();
        arena->id = uint16_t(g_ArenaList.size());
        g_ArenaList.append(arena);
    }
    import.importedArenas = keptArenas;
    QList<CTournament*> keptTournaments;
    for (int old = 0; old < import.importedTournaments.size(); ++old) {
        CTournament* tournament = import.importedTournaments.at(old);
        if (history.tournaments.contains(old)) {
            keptTournaments.append(tournament);
            continue;
        }
        maps.tournaments.append({old, g_TournamentList.size()});
        tournament->m_iId = g_TournamentList.size();
        g_TournamentList.append(tournament);
    }
    import.importedTournaments = keptTournaments;
    QList<CPersonal*> keptStaff;
    QList<bool> keptListed;
    for (int old = 0; old < import.importedStaff.size(); ++old) {
        CPersonal* staff = import.importedStaff.at(old);
        // A staff member without a flag of his own counts as listed. No map is built for staff, as
        // nothing in the rewriting refers to them by position.
        if (!import.listedStaff.value(old, true)) {
            keptStaff.append(staff);
            keptListed.append(false);
            continue;
        }
        staff->id = g_PersonalList.size();
        g_PersonalList.append(staff);
    }
    import.importedStaff = keptStaff;
    import.listedStaff = keptListed;
    QList<CLeague*> keptLeagues;
    for (int old = 0; old < import.importedLeagues.size(); ++old) {
        CLeague* league = import.importedLeagues.at(old);
        if (history.leagues.contains(old)) {
            keptLeagues.append(league);
            continue;
        }
        maps.leagues.append({old, g_LeagueList.size()});
        league->m_iId = g_LeagueList.size();
        // An inactive league still enters the world, so references to it stay valid, but it cannot
        // be chosen for play.
        if (!league->m_bActive)
            league->m_bPlayable = false;
        g_LeagueList.append(league);
    }
    import.importedLeagues = keptLeagues;
    QList<LeagueRules*> keptRules;
    for (int old = 0; old < import.importedRules.size(); ++old) {
        LeagueRules* rules = import.importedRules.at(old);
        if (isHistoricalRules(*rules)) {
            keptRules.append(rules);
            continue;
        }
        maps.rules.append({old, g_RulesList.size()});
        rules->RulesId = g_RulesList.size();
        g_RulesList.append(rules);
    }
    import.importedRules = keptRules;
    import.releaseWorld();
    trace(tr("Num Players: %1").arg(g_PlayerList.size()));
    return maps;
}

int remapWorldIds(const IndexMaps& maps, ProgressSink& progress)
{
    trace(QStringLiteral("----Adjust Hall of Fame-----------------------------------------"));
    // Each member from the database's numbering to the new world's, once.
    for (int row = 0; row < g_HallOfFame.MemberCount(); ++row) {
        const int32_t old = g_HallOfFame.GetMemberId(row);
        // The search stops at the first match, so a number already rewritten is not matched again
        // by a later pair. A member that no pair names keeps his old number. The list holds two
        // numbers per member, with the id first.
        for (const QPair<int32_t, int32_t>& pair : maps.retiredPlayers) {
            if (pair.first != old)
                continue;
            g_HallOfFame.m_lInductees[2 * row] = pair.second;
            trace(QStringLiteral("old: %1, new: %2").arg(pair.first).arg(pair.second));
            break;
        }
    }
    trace(QStringLiteral("----Adjust Leagues-----------------------------------------"));
    const int leagues = g_LeagueList.size();
    for (CLeague* league : qAsConst(g_LeagueList)) {
        // The relations are indexed by league position, so here the entries move rather than
        // change value. With the pairs (0,0), (2,1), (3,2) and the relations 5, 9, 7, 8, the table
        // becomes 5, 7, 8. A separate table is filled first so that no entry is overwritten before
        // it is read.
        QVector<int32_t> table(leagues, 0);
        for (const QPair<int32_t, int32_t>& pair : maps.leagues)
            if (pair.first < league->m_lLeagueRelations.size() && pair.second < leagues)
                table[pair.second] = league->m_lLeagueRelations.at(pair.first);
        for (int i = 0; i < leagues && i < league->m_lLeagueRelations.size(); ++i)
            league->m_lLeagueRelations[i] = table.at(i);
        remapField(maps.rules, league->m_nRulesIndex);
    }
    trace(QStringLiteral("----Adjust Teams-----------------------------------------"));
    for (CTeam* team : qAsConst(g_TeamList)) {
        for (int32_t& parent : team->parentTeams)
            remapField(maps.teams, parent);
        remapPickOwners(maps.teams, team->draftPicks);
        remapPickOwners(maps.teams, team->draftTwoPicks);
        // The range check leaves -1 alone; an arena that was not taken turns into -1 through the
        // table.
        if (team->arenaId >= 0 && team->arenaId < maps.arenas.size())
            team->arenaId = maps.arenas.at(team->arenaId);
        // In the historical world this is already the new index 0. It stays 0, because a new index
        // never exceeds its old position and so old position 0 can only map to 0.
        remapField(maps.leagues, team->leagueId);
        for (TeamSeasonRecord* record : qAsConst(team->seasonRecords)) {
            // A historical season in a league the world did not take names no league of it.
            if (maps.historical)
                record->leagueId = mappedOr(maps.leagues, record->leagueId, -1);
            else
                remapField(maps.leagues, record->leagueId);
        }
        for (QVector<int32_t>& rows : team->weightedLeagueLists)
            for (int r = 0; r + 1 < rows.size(); r += 2)
                remapField(maps.leagues, rows[r]);
    }
    trace(QStringLiteral("----Adjust Tournament-----------------------------------------"));
    for (CTournament* tournament : qAsConst(g_TournamentList)) {
        if (maps.historical)
            tournaments_by_league::setLeague(*tournament, mappedOr(maps.leagues, tournament->m_iLeagueId, -1));
        else
            remapField(maps.leagues, tournament->m_iLeagueId);
        remapField(maps.leagues, tournament->m_iSecondLeagueId);
        remapField(maps.tournaments, tournament->m_iLinkedTournamentId);
        remapField(maps.rules, tournament->m_iRulesId);
    }
    trace(QStringLiteral("----Adjust Rules-----------------------------------------"));
    for (LeagueRules* rules : qAsConst(g_RulesList)) {
        remapField(maps.leagues, rules->RelegationLeague);
        remapField(maps.leagues, rules->OwnerLeague);
        remapField(maps.tournaments, rules->PlayoffsTournament);
        // A negative value is a marker rather than a position and is left as it is. A league that
        // was not taken becomes the unsettled marker instead of keeping a number that now belongs
        // to another league.
        if (rules->HistLeagueId >= 0)
            rules->HistLeagueId = mappedOr(maps.leagues, rules->HistLeagueId, kHistoricalLeagueUnsettled);
    }
    trace(QStringLiteral("----Adjust Drafts-----------------------------------------"));
    for (Draft* draft : qAsConst(g_DraftList))
        remapField(maps.leagues, draft->m_iExpansionLeagueId);
    progress.update(3, tr("Create World 2"));
    trace(QStringLiteral("----Adjust Player Retired-----------------------------------------"));
    int counter = 0;
    // One progress step for each 200 players, the first at index 0.
    for (int x = 0; x < g_RetiredPlayerList.size(); ++x) {
        if (x % 200 == 0)
            progress.update(++counter, tr("Create World"));
        remapPlayer(maps, *g_RetiredPlayerList.at(x), false);
    }
    trace(QStringLiteral("----Adjust Personnel-----------------------------------------"));
    for (CPersonal* staff : qAsConst(g_PersonalList)) {
        staff->teamId = mapped(maps.teams, staff->teamId);
        for (StaffSeasonRecord* record : qAsConst(staff->seasonRecords)) {
            if (!record)
                continue;
            remapField(maps.teams, record->teamId);
            remapField(maps.leagues, record->leagueId);
        }
        // Job rows are eight numbers long and begin with the club; the other seven are not
        // translated.
        for (int row = 0; row < staff->jobHistory.size(); row += 8)
            remapField(maps.teams, staff->jobHistory[row]);
        noteJobHistoriesChanged();
        remapField(maps.teams, staff->personValue2);
        remapField(maps.teams, staff->personValue3);
        remapField(maps.teams, staff->personValue4);
        // Looked up among the retired players only, so the result is an index into
        // g_RetiredPlayerList and not into g_PlayerList.
        remapField(maps.retiredPlayers, staff->formerPlayerId);
    }
    trace(QStringLiteral("----Adjust Player-----------------------------------------"));
    // Restarts behind the step shown before the retired players. With 450 active players the steps
    // fall at 0, 200 and 400, and 6 is returned; with none, 3.
    counter = 3;
    for (int x = 0; x < g_PlayerList.size(); ++x) {
        if (x % 200 == 0)
            progress.update(++counter, tr("Create World"));
        remapPlayer(maps, *g_PlayerList.at(x), true);
    }
    return counter;
}

}  // namespace master
