// The historical start's world taken from the import: the history's two leagues and what belongs to them.
#include "world_selection.h"

#include "master_import.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "world/arena.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>

namespace master {

namespace {

void trace(const QString& text)
{
    if (g_trace_mode)
        writeTraceLine(QString(), text);
}

// Takes the records that pass into the world list (each gets its new index), leaving the others in `imported`.
template <class T, class Keep, class Taken>
void takeInto(QList<T*>& imported, QList<T*>& world, Keep keep, Taken taken)
{
    QList<T*> left;
    for (int old = 0; old < imported.size(); ++old) {
        T* record = imported.at(old);
        if (!keep(record, old)) {
            left.append(record);
            continue;
        }
        taken(record, old, int32_t(world.size()));
        world.append(record);
    }
    imported = left;
}

}  // namespace

void selectHistoricalWorld(MasterImport& import, IndexMaps& maps)
{
    g_HallOfFame.m_lInductees.clear();
    g_HallOfFame.m_nInducteeCount = 0;
    trace(QStringLiteral("005"));

    // The two leagues, by the abbreviations of the rule table; their old positions decide which clubs come.
    const QString first = leagueOfRule(LeagueRule::HistoricalFirst);
    const QString second = leagueOfRule(LeagueRule::HistoricalSecond);
    QSet<int32_t> leaguePositions;
    takeInto(
        import.importedLeagues, g_LeagueList,
        [&](CLeague* league, int) { return league->GetAbbreviation() == first || league->GetAbbreviation() == second; },
        [&](CLeague* league, int old, int32_t now) {
            league->m_iId = now;
            maps.leagues.append({old, now});
            leaguePositions.insert(old);
        });
    trace(QStringLiteral("006"));

    takeInto(
        import.importedRules, g_RulesList, [](LeagueRules* rules, int) { return isHistoricalRules(*rules); },
        [&](LeagueRules* rules, int old, int32_t now) {
            rules->RulesId = now;
            maps.rules.append({old, now});
        });
    trace(QStringLiteral("007"));

    // A club that played a season in either league; its master id is the id the import gave it.
    QSet<int32_t> masterIds;
    QSet<CTeam*> takenTeams;
    takeInto(
        import.importedTeams, g_TeamList,
        [&](CTeam* team, int) {
            for (const TeamSeasonRecord* record : qAsConst(team->seasonRecords))
                if (record && record->seasonYear != 0 && leaguePositions.contains(record->leagueId))
                    return true;
            return false;
        },
        [&](CTeam* team, int old, int32_t now) {
            team->databaseId = team->id;
            masterIds.insert(team->id);
            takenTeams.insert(team);
            team->id = now;
            maps.teams.append({old, now});
        });
    trace(QStringLiteral("008"));

    // The playoffs the taken rules name (the rules of the running world name tournaments of its own leagues,
    // whose clubs are not in this world). A tournament keeps only the clubs of this world.
    QSet<int32_t> playoffs;
    for (const LeagueRules* rules : qAsConst(g_RulesList))
        playoffs.insert(rules->PlayoffsTournament);
    takeInto(
        import.importedTournaments, g_TournamentList,
        [&](CTournament*, int old) { return playoffs.contains(old); },
        [&](CTournament* tournament, int old, int32_t now) {
            tournament->m_iId = now;
            maps.tournaments.append({old, now});
            for (int i = tournament->m_lParticipants.size() - 1; i >= 0; --i)
                if (!takenTeams.contains(tournament->m_lParticipants.at(i)))
                    tournament->m_lParticipants.removeAt(i);
        });

    trace(QCoreApplication::translate("MasterImport", "Num Players Start 2: %1").arg(import.importedPlayers.size()));
    // A player of those clubs: a skater's or a goalie's season line names one of them. He comes without club.
    QList<bool> leftExcluded;
    QList<CPlayer*> leftPlayers;
    for (int old = 0; old < import.importedPlayers.size(); ++old) {
        CPlayer* player = import.importedPlayers.at(old);
        const bool excluded = import.excludedPlayers.value(old);
        bool played = false;
        for (const SkaterSeasonLine* line : qAsConst(player->SkaterSeasonLines))
            played = played || masterIds.contains(line->teamId);
        for (const GoalieSeasonLine* line : qAsConst(player->GoalieSeasonLines))
            played = played || masterIds.contains(line->teamId);
        if (excluded || !played) {
            leftPlayers.append(player);
            leftExcluded.append(excluded);
            continue;
        }
        player->id = g_PlayerList.size();
        player->teamId = -1;
        player->FranchiseId = -1;
        g_PlayerList.append(player);
    }
    import.importedPlayers = leftPlayers;
    import.excludedPlayers = leftExcluded;
    trace(QCoreApplication::translate("MasterImport", "Num Players: %1").arg(g_PlayerList.size()));

    for (int old = 0; old < import.importedArenas.size(); ++old) {
        Arena* arena = import.importedArenas.at(old);
        maps.arenas[old] = g_ArenaList.size();
        arena->id = uint16_t(g_ArenaList.size());
        g_ArenaList.append(arena);
    }
    import.importedArenas.clear();

    // The listed staff; one of a club this world did not take is free (his old club's position would name
    // another club of this world).
    QList<CPersonal*> leftStaff;
    QList<bool> leftListed;
    for (int old = 0; old < import.importedStaff.size(); ++old) {
        CPersonal* staff = import.importedStaff.at(old);
        if (!import.listedStaff.value(old, true)) {
            leftStaff.append(staff);
            leftListed.append(false);
            continue;
        }
        if (mappedOr(maps.teams, staff->teamId, -1) < 0)
            staff->teamId = -1;
        staff->id = g_PersonalList.size();
        g_PersonalList.append(staff);
    }
    import.importedStaff = leftStaff;
    import.listedStaff = leftListed;

    for (int i = 0; i < g_TeamList.size(); ++i) {
        g_TeamList.at(i)->id = i;
        g_TeamList.at(i)->leagueId = 0;
    }
    import.releaseWorld();
}

}  // namespace master
