// Completing a loaded saved game: national-team pools, default pictures and tactic knowledge.
#include "database/load_completion.h"

#include "foundation/trace_log.h"
#include "world/teams/scout_report.h"

#include "database/database.h"
#include "foundation/chelper.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_slots.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QMap>

#include <array>

namespace {

// The fewest candidates a pool is topped up to in each group. A pool with 7 goalies has 3 made for
// it; one with 12 has none made and none taken away.
constexpr int kPoolGoalies = 10;
constexpr int kPoolDefencemen = 20;
constexpr int kPoolForwards = 30;

bool isPoolCandidate(const CPlayer& player)
{
    return player.InUse && !player.retired && !player.IsSlotFree();
}

// The candidates of the national teams' pools by pool team and birth year: goalies, defencemen and forwards.
using PoolCounts = std::array<int, 3>;
using PoolsByTeam = QHash<int32_t, QMap<int, PoolCounts>>;

// Files a candidate under his pool team and birth year; a key seen for the first time starts with
// three zero counts. Birth years are kept rather than ages so that teams with different age limits
// can sum the same counts.
void countPoolCandidate(PoolsByTeam& pools, const CPlayer& player)
{
    if (!isPoolCandidate(player))
        return;
    PoolCounts& counts = pools[player.NationalTeamIndex][player.birthDate.year()];
    if (player.Position == POSITION_GOALIE)
        ++counts[0];
    else if (player.IsDefenceman())
        ++counts[1];
    else
        ++counts[2];
}

}  // namespace

void topUpNationalTeamPools()
{
    const int year = GetCurrentYear();
    // The players are counted once, by pool and birth year, rather than once a team; each player made for a pool
    // joins the counts that the teams after it read, as a count of every player at each team found him.
    PoolsByTeam pools;
    for (const CPlayer* player : qAsConst(g_PlayerList))
        if (player)
            countPoolCandidate(pools, *player);
    for (CTeam* team : qAsConst(g_NationalTeamList)) {
        if (!team || team->nationId >= 9999)
            continue;
        const bool senior = team->ageLimit >= 99;
        // A junior team draws on the pool of its first parent team, so it shares candidates with
        // the senior side, and players made for one can count for the other.
        const int32_t poolTeam = senior ? team->id : team->parentTeams[0];
        int goalies = 0;
        int defencemen = 0;
        int forwards = 0;
        // Looked up without inserting: a pool nobody belongs to leaves the three sums at zero. The
        // iterator is done with before any player is made, since counting him may insert into the
        // hash.
        const auto pool = pools.constFind(poolTeam);
        if (pool != pools.constEnd())
            for (auto born = pool->constBegin(); born != pool->constEnd(); ++born) {
                // Age here is the plain difference of years: in 2024 a limit of 20 takes those
                // born in 2004 and passes over those born in 2003.
                if (year - born.key() > team->ageLimit)
                    continue;
                goalies += born.value()[0];
                defencemen += born.value()[1];
                forwards += born.value()[2];
            }
        const Nation* nation = Nation::get(team->nationId);
        // Junior players are asked for one year below the limit, 19 for a limit of 20, to fall
        // within the team's own count.
        const int32_t age = senior ? 20 : int32_t(team->ageLimit) - 1;
        auto generate = [&](int32_t position) {
            CPlayer* made = takePlayerSlot();
            made->GenerateFictionalPlayer(nullptr, nation, position, 0, QString(), QString(), age);
            // The loops below raise only this team's sums; this adds him to the shared counts that
            // later teams read.
            countPoolCandidate(pools, *made);
        };
        for (; goalies < kPoolGoalies; ++goalies)
            generate(POSITION_GOALIE);
        for (; defencemen < kPoolDefencemen; ++defencemen)
            generate(g_Random.rand() < 0.5 ? POSITION_RIGHT_DEFENCE : POSITION_LEFT_DEFENCE);
        for (; forwards < kPoolForwards; ++forwards) {
            int32_t position = POSITION_LEFT_WING;
            if (g_Random.rand() < 0.33)
                position = POSITION_CENTRE;
            else if (g_Random.rand() < 0.66)
                position = POSITION_RIGHT_WING;
            generate(position);
        }
    }
}

void loadDefaultPictures(const DATABASE& db)
{
    if (!g_CHelper)
        return;
    const auto path = [](const QDir* folder) { return folder ? folder->path() : QString(); };
    g_CHelper->LoadDefaultPictures(path(db.m_pPlayerPicsDir), path(db.m_pPersonnelPicsDir));
}

// Only empty knowledge is filled in, so what a human club has already learned is kept.
void initHumanTacticKnowledge()
{
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->IsHumanControlled() && team->tacticFamiliarity.isEmpty())
            team->InitTacticKnowledge();
}

void releaseComputerManagersOfHumanTeams()
{
    const int32_t season = g_WorldState ? g_WorldState->current_year : 0;
    for (CTeam* team : g_TeamList) {
        if (!team || !team->humanTeam)
            continue;
        CPersonal* gm = CPersonal::get(team->generalManagerId);
        // A human manager keeps the post, and a club whose manager id finds nobody is left as it
        // is.
        if (!gm || gm->humanManager)
            continue;
        gm->teamId = -1;
        gm->contractYears = 0;
        gm->salary = 0;
        // The record is marked only if one exists for this club, league and season; none is made
        // here.
        if (StaffSeasonRecord* record = gm->FindSeasonRecord(team->GetLeagueId(), -1, team->id, season, 1))
            record->fired = true;
        gm->CloseJobHistoryEntry();
        // Without a human staff member at the club the post is left open rather than naming a man who left.
        team->generalManagerId = -1;
        // The first human staff member in list order takes the post. The man just released cannot
        // be picked again, as he is not a human manager.
        for (const CPersonal* staff : g_PersonalList)
            if (staff && staff->humanManager && staff->GetTeamId() == team->id) {
                team->generalManagerId = staff->id;
                break;
            }
    }
}

void dropOrphanScoutReports()
{
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player)
            continue;
        bool dropped = false;
        // Walked from the end so that taking a report out does not shift those still to be looked
        // at.
        for (int i = player->ScoutReports.size() - 1; i >= 0; --i) {
            const ScoutReport* report = player->ScoutReports.at(i);
            const bool teamMissing = report && report->teamId != -1 && !CTeam::get(report->teamId);
            const bool otherPlayer = report && report->playerId != -1 && report->playerId != player->id;
            // An id of -1 passes either test, while a null entry falls through and is removed too.
            if (report && !teamMissing && !otherPlayer)
                continue;
            if (g_trace_mode)
                writeTraceLine(QStringLiteral("Load Scouting Reports - report of team %1 on player %2 -> NULL ")
                                   .arg(report ? report->teamId : -1)
                                   .arg(report ? report->playerId : -1));
            delete player->ScoutReports.takeAt(i);
            dropped = true;
        }
        // Each report stores its own place in the list, so the places are renumbered after a
        // removal: with the second of three dropped, the third goes from index 2 to 1. Null
        // entries are gone by now, so each one left can be written to.
        if (dropped)
            for (int i = 0; i < player->ScoutReports.size(); ++i)
                player->ScoutReports.at(i)->reportIndex = i;
    }
}

void dropStaleWaiverClaims()
{
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team)
            continue;
        const CLeague* league = CLeague::get(team->leagueId);
        // Claims are overwritten in place with -1, which keeps the other claims in their
        // positions. A club without a league loses every claim it has.
        for (int32_t& claim : team->waiverClaims)
            if (claim >= 0 && (!league || !league->HasWaiverEntry(claim)))
                claim = -1;
    }
}
