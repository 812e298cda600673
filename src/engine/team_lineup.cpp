// CTeam::aiBuildLineup: the line builder run on a team's stored lines.
#include "engine/line_builder.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace {

// Each club's lineup memo. A club's lineup is built on one thread at a time (the day's game threads prepare
// clubs that share nothing), so only the look-up is guarded.
LineupMemo& memoOf(const CTeam& team)
{
    static std::mutex lock;
    static std::unordered_map<const CTeam*, std::unique_ptr<LineupMemo>> memos;
    const std::lock_guard<std::mutex> guard(lock);
    std::unique_ptr<LineupMemo>& memo = memos[&team];
    if (!memo)
        memo = std::make_unique<LineupMemo>();
    return *memo;
}

}  // namespace

void CTeam::aiBuildLineup()
{
    for (int list = 0; list < TeamLineSet::ListCount; ++list)
        if (list != TeamLineSet::Shootout)
            lines.lists[list].fill(-1);

    std::vector<CPlayer*> goalies;
    std::vector<CPlayer*> skaters;
    const auto take = [&](CPlayer* player) {
        (player->Position == POSITION_GOALIE ? goalies : skaters).push_back(player);
    };
    if (teamType == TEAM_TYPE_CLUB) {
        const auto fromRoster = [&](const QList<CPlayer*>& roster) {
            for (CPlayer* player : roster)
                if (player && player->GetTeamId() == id && player->RosterStatus == 0 && player->Dressed)
                    take(player);
        };
        fromRoster(franchiseRoster);
        for (const CTeam* parent : GetParentTeams())
            fromRoster(parent->franchiseRoster);
    } else if (teamType == TEAM_TYPE_ALL_STAR || teamType == TEAM_TYPE_NATIONAL) {
        for (CPlayer* player : nationalRoster)
            if (player && (player->Position == POSITION_GOALIE || player->IsGameAvailable()))
                take(player);
    }

    for (CPlayer* goalie : goalies)
        goalie->sortValue = goalie->GetLineupValue(false, 0);
    std::sort(goalies.begin(), goalies.end(), LessBySortValueDesc);
    int named = 0;
    for (CPlayer* goalie : goalies) {
        if (named == 2)
            break;
        if (teamType == TEAM_TYPE_NATIONAL && !goalie->IsGameAvailable())
            continue;
        lines.lists[TeamLineSet::Goalies][named++] = goalie->id;
    }

    LineBuilder::Setup setup;
    setup.team = this;
    setup.offence = offenceTactic;
    setup.defence = defenceTactic;
    setup.powerPlay = powerPlayTactic;
    setup.penaltyKill = penaltyKillTactic;
    setup.league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    setup.gameType = 0;
    // One builder serves every build: its tables are large to set up and tell one build's entries from another's,
    // and it keeps each candidate's slot bests from build to build while all they are made from stands.
    LineupDraft draft;
    draft.Clear();
    // The club's last lines are kept while all they were built from stands.
    LineBuilder::Shared().Build(setup, skaters, draft, &memoOf(*this));

    for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list) {
        if (list == TeamLineSet::Goalies)
            continue;
        const int length = list == TeamLineSet::Shootout ? draft.shooterCount : TeamLineSet::Length(list);
        for (int i = 0; i < length; ++i)
            lines.lists[list][i] = draft.players[list][i] ? draft.players[list][i]->id : -1;
    }
    for (int list = TeamLineSet::kPlayerListCount; list < TeamLineSet::ListCount; ++list)
        for (int i = 0; i < TeamLineSet::Length(list); ++i)
            lines.lists[list][i] = draft.roles[list][i];

    iceTimeTargets();
}
