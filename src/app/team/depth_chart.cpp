// The depth chart's columns, the prospects and the owned picks.
#include "app/team/depth_chart.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/draft_pick.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>
#include <utility>

namespace {

// Sorts a club's players into depth chart columns and a prospects list, and collects the draft
// picks it owns. Both player lists walk the global player list, keep the members, and pass through
// sortBest before they are cut, so the rows that fall off are the lowest rated. The picks come
// from the pick tables of the league's clubs instead, where each entry names its present owner.
// All results are built afresh on each call.
template <typename Value>
void sortBest(QList<CPlayer*>& players, Value value)
{
    QVector<std::pair<double, CPlayer*>> keyed;
    keyed.reserve(players.size());
    for (CPlayer* p : qAsConst(players))
        keyed.append({value(*p), p});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first > b.first;
        return a.second->GetLastName() < b.second->GetLastName();
    });
    players.clear();
    for (const auto& k : qAsConst(keyed))
        players.append(k.second);
}

}  // namespace

bool isDepthChartMember(const CPlayer& player, const CTeam& team)
{
    return player.GetFranchiseId() == team.id || player.GetLeagueRightsTeam(team.GetLeagueId()) == team.id;
}

QString depthChartPlayerLink(const CPlayer& player, const CTeam& team)
{
    const char* style = nullptr;
    // The order of the tests decides the colour: a player of the club with roster status 3 fails
    // the first test and turns blue if the club is also his franchise.
    if (player.GetTeamId() == team.id && player.RosterStatus != 3)
        style = " style=\"color: green;text-decoration:none;font-weight:bold\">";
    else if (player.GetFranchiseId() == team.id)
        style = " style=\"color: #3399ff;text-decoration:none;font-weight:bold\">";
    else
        style = " style=\"color: #ff4d4d;text-decoration:none;font-weight:bold\">";
    // The style text brings the ">" that closes the opening tag, so nothing may be put between it
    // and the name.
    return QStringLiteral("<a href=Player#%1").arg(player.id) + QLatin1String(style) + player.GetFullName() +
           QStringLiteral("</a>");
}

std::array<QList<CPlayer*>, 5> depthChartColumns(const CTeam& team)
{
    std::array<QList<CPlayer*>, 5> columns;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || !isDepthChartMember(*player, team))
            continue;
        // A player who matches none of the cases below keeps -1 and is left out of the chart.
        int column = -1;
        if (player->Position == POSITION_GOALIE)
            column = 0;
        else if (player->Position == POSITION_LEFT_DEFENCE || player->Position == POSITION_RIGHT_DEFENCE)
            column = 1;
        else {
            // Forwards go by their best position, not their listed one: a listed centre who is
            // best on the right wing lands in column 4. Goalies and defencemen were already placed
            // by the listed position.
            const int best = player->GetBestPosition();
            if (best >= POSITION_LEFT_WING && best <= POSITION_RIGHT_WING)
                column = best == POSITION_LEFT_WING ? 2 : best == POSITION_CENTRE ? 3 : 4;
        }
        if (column >= 0)
            columns[size_t(column)].append(player);
    }
    for (QList<CPlayer*>& list : columns) {
        sortBest(list, [](const CPlayer& p) { return p.GetPerceivedAbility(nullptr, nullptr); });
        // The cut must follow the sort: of 27 players the last 7 are dropped.
        while (list.size() > kDepthChartRows)
            list.removeLast();
    }
    return columns;
}

QList<CPlayer*> depthChartProspects(const CTeam& team)
{
    // A rookie of the league is a prospect while he is young: a veteran who has not played in the league (back
    // from the farm or from abroad, where the league sets no rookie age) is a rookie, not a prospect.
    const int season = g_WorldState ? g_WorldState->current_year : 0;
    QList<CPlayer*> prospects;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && isDepthChartMember(*player, team) && player->GetAgeAtSeptember15(season) <= kProspectAge &&
            player->IsRookie(team.GetLeagueId()))
            prospects.append(player);
    // The potential as the human manager's club sees it: its own report when it holds one.
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const CTeam* seen = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
    // The lambda declares no return type, so the report's value and the fallback must keep the
    // same type. Without a manager's club the fallback is called with a null club.
    sortBest(prospects, [seen](const CPlayer& p) {
        if (seen)
            if (const ScoutReport* report = seen->GetScoutReport(&p))
                return report->perceivedPotential;
        return p.GetPerceivedPotential(seen, nullptr);
    });
    while (prospects.size() > kDepthChartRows)
        prospects.removeLast();
    return prospects;
}

QVector<DepthChartPick> depthChartPicks(const CTeam& team)
{
    QVector<DepthChartPick> picks;
    const CLeague* league = CLeague::get(team.GetLeagueId());
    const Draft* draft = league && league->m_iDraftIndex >= 0 ? Draft::get(league->m_iDraftIndex) : nullptr;
    if (!draft)
        return picks;
    // The slot counts on through the seasons, season * rounds + round from 0: with 7 rounds, the
    // third round of the second season is slot 9.
    int k = 0;
    for (int season = 0; season < 3; ++season)
        for (int round = 0; round < draft->m_nRounds; ++round, ++k)
            for (const CTeam* club : qAsConst(g_TeamList)) {
                if (!club || !club->active || club->GetLeagueId() != team.GetLeagueId())
                    continue;
                // The size test comes first, so a club with a shorter table is skipped before its
                // slot is read. Value 2 of a slot is compared as the pick's owner.
                if (k >= club->draftPicks.size() / DraftPick::kValuesPerPick || club->GetDraftPicks(k, 2) != team.id)
                    continue;
                const uint16_t year = uint16_t(club->GetDraftPicks(k, 0));
                // The used check takes the round counted from 0 and the club whose table holds the
                // pick, not the present owner.
                if (draft->IsPickUsed(uint16_t(round), club->id, year))
                    continue;
                DepthChartPick pick;
                // Every table of the league has the same slots: slot k is the same season and round in each.
                pick.year = year;
                pick.round = club->GetDraftPicks(k, 1);
                pick.firstOwner = club->GetFullName(-1);
                pick.slot = k;
                pick.firstOwnerId = club->id;
                picks.append(pick);
            }
    return picks;
}
