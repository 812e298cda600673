// CTournament: promotion and relegation between two leagues, the decisions at a relegation round's end and the
// exchange of the marked clubs at the change of season.
#include "world/tournaments/tournament.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/achievements.h"
#include "world/game_settings.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/orders/tournament_orders.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <algorithm>
#include <cmath>

namespace {

// Follows the current manager to his club and gives null when there is no manager.
CTeam* humanClub()
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    return manager ? CTeam::get(manager->GetTeamId()) : nullptr;
}

void grantGoingUp(const CTeam* team, const char* key)
{
    // The null test on the team matters because humanClub() can be null too, and two nulls would
    // compare equal.
    if (team && team == humanClub())
        GrantAchievement(32, QLatin1String(key));
}

bool challengeOfNormalGame()
{
    return g_GameSettings && g_GameSettings->challenge_mode && g_WorldState && g_WorldState->game_mode == 0;
}

bool inLeague(const CTeam* team, int32_t leagueId)
{
    return team && team->GetLeagueId() == leagueId;
}

bool playable(int32_t leagueId)
{
    const CLeague* league = CLeague::get(leagueId);
    return league && league->m_bPlayable;
}

// Tryouts end with the relegation round; a club of a league without rosters keeps no organisation list.
void tidyParticipants(const QList<CTeam*>& teams)
{
    for (CTeam* team : teams) {
        if (!team)
            continue;
        team->EndTryouts();
        if (!playable(team->GetLeagueId()))
            team->franchiseRoster.clear();
    }
}

// A series' winner and loser once one side has the wins it needs; null while it is open.
bool seriesDecided(const TournamentSeries& series, int winsNeeded)
{
    return series.m_pTeam1 && series.m_pTeam2 && (series.m_iWins1 >= winsNeeded || series.m_iWins2 >= winsNeeded);
}

// These relegation types are decided by series; RemarkRelegatedTeams sends the others to the
// table, apart from 96.
bool typeIn30s(int32_t type)
{
    return type == 30 || type == 34 || type == 37;
}

// Marks the pair for the exchange if the lower-league club won. When the upper-league club wins,
// nobody moves and no flag is touched. An empty key marks without granting an achievement.
void markSeries(const TournamentSeries& series, int32_t upperLeague, const char* key, bool grantInChallengeOnly)
{
    CTeam* winner = series.Winner();
    CTeam* loser = series.Loser();
    if (!winner || !loser || inLeague(winner, upperLeague))
        return;
    // Both flags belong together: ExchangeRelegatedTeams needs one marked club from each league to
    // form a pair.
    winner->changesLeague = true;
    loser->changesLeague = true;
    if (*key && (!grantInChallengeOnly || challengeOfNormalGame()))
        grantGoingUp(winner, key);
}

// The players of `from` held by `to` join `to`: the club moves up and its owner keeps them at home.
void bringHome(CTeam& from, CTeam& to)
{
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->IsSlotFree() || player->GetTeamId() != from.id ||
            player->GetFranchiseId() != to.id)
            continue;
        // The player leaves the old club's lists before his team id changes; the transaction
        // therefore gets both club ids explicitly.
        from.RemoveFromRosterLists(player);
        player->teamId = to.id;
        player->AddTransaction(10, player->id, from.id, to.id, QStringLiteral("Player Promoted"), 0);
    }
}

// Zero stands for "none found yet" and is also the answer for a league without a positive budget,
// so it puts no floor under the promoted club.
int32_t lowestBudgetOf(int32_t leagueId)
{
    int32_t lowest = 0;
    for (const CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->GetLeagueId() == leagueId && team->playerBudget > 0 &&
            (lowest == 0 || team->playerBudget < lowest))
            lowest = team->playerBudget;
    return lowest;
}

void swapInGames(CLeague* league, int32_t from, int32_t to)
{
    if (!league)
        return;
    for (Game* game : qAsConst(league->m_lGames)) {
        if (!game)
            continue;
        // At most one side of a game is rewritten, so the new id cannot land on both sides.
        if (game->m_nHomeTeamId == from)
            game->m_nHomeTeamId = uint16_t(to);
        else if (game->m_nAwayTeamId == from)
            game->m_nAwayTeamId = uint16_t(to);
    }
}

// X goes down from `upper` to `lower`, Y comes up.
void exchange(CTeam& down, CTeam& up, CLeague* upper, CLeague* lower)
{
    // The slots of the relegated club are kept here because they are overwritten before the
    // promoted club takes them over.
    const int32_t conference = down.conferenceIndex;
    const int32_t division = down.divisionIndex;
    up.ClearLines();
    // A club cannot stay a farm team of an owner it now plays against, so these links are cut.
    // This has to happen while both clubs still carry their old league ids: if the owner is the
    // relegated club itself, it would no longer pass the upper-league test afterwards.
    for (int32_t& parent : up.parentTeams) {
        CTeam* owner = parent >= 0 ? CTeam::get(parent) : nullptr;
        if (!owner || !inLeague(owner, upper->m_iId))
            continue;
        bringHome(up, *owner);
        parent = -1;
    }
    // The opposite case: farm teams in the league the relegated club is about to enter return its
    // players and lose their link to it.
    for (CTeam* farm : down.GetFarmTeams(false)) {
        if (!farm || !lower || !inLeague(farm, lower->m_iId))
            continue;
        bringHome(*farm, down);
        for (int32_t& parent : farm->parentTeams)
            if (parent == down.id) {
                parent = -1;
                break;
            }
    }

    down.leagueId = lower ? lower->m_iId : down.leagueId;
    down.conferenceIndex = up.conferenceIndex;
    down.divisionIndex = up.divisionIndex;
    // Half the budget plus a random 1 to 10 percent, given a rand() from 0 up to but excluding 1.
    // From 10,000,000 and a draw of 7 this makes 5,000,000 + 50,000 * 7 = 5,350,000. Dividing by
    // 100 first drops the remainder but keeps the product small.
    const int32_t half = int32_t(std::trunc(down.playerBudget * 0.5));
    down.playerBudget = half + (half / 100) * int32_t(std::trunc(10.0 * g_Random.rand() + 1.0));
    down.ownersGoal = 0;
    down.changesLeague = false;
    // A human manager does not follow his club into a league that is not playable.
    if (down.humanTeam && lower && !lower->m_bPlayable)
        down.FireGeneralManager();

    // Taken after the relegated club has left the league and before the promoted one joins, so
    // neither budget influences the floor.
    const int32_t lowest = lowestBudgetOf(upper->m_iId);
    up.leagueId = upper->m_iId;
    up.conferenceIndex = conference;
    up.divisionIndex = division;
    // At least the lowest budget of the new league, then 1 to 5 percent on top. A budget of
    // 2,000,000 becomes 3,000,000; with a floor of 4,000,000 and a draw of 3 it ends at 4,120,000.
    int32_t raised = std::max(int32_t(std::trunc(up.playerBudget * 1.5)), lowest);
    up.playerBudget = raised + (raised / 100) * int32_t(std::trunc(5.0 * g_Random.rand() + 1.0));
    up.ownersGoal = 4;
    up.changesLeague = false;
    // The shortfall is counted once: each hire fills one post.
    for (int n = up.CountScouts(); n < 5; ++n)
        up.KiHireStaff(JOB_SCOUT);
    // A club with one assistant coach runs through n = 1 and 2 and hires two.
    for (int n = up.CountAssistantCoaches(); n < 3; ++n)
        up.KiHireStaff(JOB_ASSISTANT_COACH);

    // Each club takes over the other's fixtures in its new league.
    swapInGames(upper, down.id, up.id);
    swapInGames(lower, up.id, down.id);

    // A club from a league without rosters has no organisation list to bring along, so it is
    // rebuilt from the player list.
    if (lower && !lower->m_bPlayable && upper->m_bPlayable) {
        up.franchiseRoster.clear();
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player || player->retired || player->IsSlotFree())
                continue;
            if (player->GetFranchiseId() == up.id) {
                up.AddToFranchiseRoster(player);
            } else if (player->GetTeamId() == up.id) {
                const CTeam* organisation = CTeam::get(player->GetFranchiseId());
                if (!organisation)
                    continue;
                bool farm = false;
                // A player on the club's team but owned elsewhere is added only if the club is
                // none of the owner's eight farm teams; a true farm player stays with his
                // organisation.
                for (int n = 1; n <= 8; ++n)
                    farm = farm || organisation->GetFarmTeam(n) == up.id;
                if (!farm)
                    up.AddToFranchiseRoster(player);
            }
        }
    }
}

}  // namespace

bool CTournament::IsRelegationType(int32_t type)
{
    static const int32_t kTypes[] = {25, 27, 30, 32, 34, 37, 39, 85, 92, 94, 96};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

void CTournament::DecideRelegationByTable()
{
    const CLeague* upper = CLeague::get(m_iLeagueId);
    const LeagueRules* rules = upper ? LeagueRules::get(upper->m_nRulesIndex) : nullptr;
    // Without a league or rules there are no places: the first loop does nothing and the second
    // clears the flags of all teams.
    const int places = rules ? int(rules->RelegationTeams) : 0;
    QList<CTeam*> table;
    for (CTeam* team : qAsConst(m_lParticipants))
        if (team)
            table.append(team);
    const int season = g_WorldState ? g_WorldState->current_year : -1;
    for (CTeam* team : qAsConst(table))
        team->SumCompetitionRecords(m_iKey, 0, season);
    std::stable_sort(table.begin(), table.end(), LessByGroupTable);
    int climbers = 0;
    for (int i = 0; i < std::min(places, int(table.size())); ++i) {
        CTeam* team = table.at(i);
        // Sets the flag both ways, so an upper-league club among the places loses a mark left from
        // an earlier run.
        team->changesLeague = !inLeague(team, m_iLeagueId);
        if (team->changesLeague) {
            ++climbers;
            grantGoingUp(team, "ACHI_GOING_UP 3");
        }
    }
    // As many upper-league clubs go down, from the bottom of the table, as lower-league clubs reached the top.
    for (int i = int(table.size()) - 1; i >= places && i >= 0; --i) {
        CTeam* team = table.at(i);
        // With 2 places and a table of lower, upper, lower, upper, one club climbs. The last team
        // goes down and uses up the count, and the third stays unmarked.
        team->changesLeague = climbers > 0 && inLeague(team, m_iLeagueId);
        if (team->changesLeague)
            --climbers;
    }
    tidyParticipants(table);
}

// False means the round goes on. An undecided series gets its next game, and no club is marked
// until all series with two teams are decided. Outside round 1 there is nothing to do and the
// answer is true.
bool CTournament::DecideRelegationSemiFinals()
{
    if (m_iCurrentRound != 1)
        return true;
    const int wins = GetRoundFormat(1);
    bool open = false;
    for (const TournamentSeries& series : qAsConst(m_lRound1))
        if (!seriesDecided(series, wins) && series.m_pTeam1 && series.m_pTeam2) {
            open = true;
            ScheduleNextSeriesGame(series.m_pTeam1->id, series.m_pTeam2->id);
        }
    if (open)
        return false;
    for (const TournamentSeries& series : qAsConst(m_lRound1))
        markSeries(series, m_iLeagueId, "ACHI_GOING_UP 2", true);
    tidyParticipants(m_lParticipants);
    return true;
}

bool CTournament::DecideRelegationSeries()
{
    QList<TournamentSeries>* round = m_iCurrentRound == 1 ? &m_lRound1 : m_iCurrentRound == 0 ? &m_lRound0 : nullptr;
    if (!round)
        return true;
    const int wins = GetRoundFormat(m_iCurrentRound);
    bool open = false;
    for (const TournamentSeries& series : qAsConst(*round)) {
        // A pairing that lacks a team is skipped and does not hold the round open.
        if (seriesDecided(series, wins) || !series.m_pTeam1 || !series.m_pTeam2)
            continue;
        open = true;
        // In round 0 the teams are passed in a fixed order; only round 1 looks up who hosted last.
        if (m_iCurrentRound == 0) {
            ScheduleNextSeriesGame(series.m_pTeam1->id, series.m_pTeam2->id);
            continue;
        }
        // Home ice alternates: the last played game of the pair tells who hosted last.
        for (int g = m_lGames.size() - 1; g >= 0; --g) {
            const Game* game = m_lGames.at(g);
            if (!game || !game->m_bPlayed)
                continue;
            // If the second team hosted the last game, the first is passed as host now, and the
            // other way round below. The pair needs a played game in m_lGames for the next to be
            // scheduled here.
            if (game->m_nHomeTeamId == series.m_pTeam2->id && game->m_nAwayTeamId == series.m_pTeam1->id) {
                ScheduleNextSeriesGame(series.m_pTeam1->id, series.m_pTeam2->id);
                break;
            }
            if (game->m_nAwayTeamId == series.m_pTeam2->id && game->m_nHomeTeamId == series.m_pTeam1->id) {
                ScheduleNextSeriesGame(series.m_pTeam2->id, series.m_pTeam1->id);
                break;
            }
        }
    }
    if (open)
        return false;
    for (const TournamentSeries& series : qAsConst(*round))
        markSeries(series, m_iLeagueId, "ACHI_GOING_UP", true);
    for (CTeam* team : qAsConst(m_lParticipants))
        if (team && !playable(team->GetLeagueId()))
            team->franchiseRoster.clear();
    return true;
}

// Sets the flags again from the stored results. Table types repeat the whole decision; series
// types go through both rounds and mark only decided pairings.
void CTournament::RemarkRelegatedTeams()
{
    if (!IsRelegationType(m_iType) || m_iType == 96)
        return;
    if (!typeIn30s(m_iType)) {
        DecideRelegationByTable();
        return;
    }
    for (const QList<TournamentSeries>* round : {&m_lRound1, &m_lRound0}) {
        // Each round has its own number of wins needed, so the format is read per list.
        const int wins = GetRoundFormat(round == &m_lRound1 ? 1 : 0);
        for (const TournamentSeries& series : *round)
            if (seriesDecided(series, wins))
                markSeries(series, m_iLeagueId, "", false);
    }
}

void CTournament::ExchangeRelegatedTeams()
{
    CLeague* upper = CLeague::get(m_iLeagueId);
    CLeague* lower = CLeague::get(m_iSecondLeagueId);
    QList<CTeam*> candidates = m_lParticipants;
    // When the participant list is empty, the two teams of the final pairing stand in for it.
    if (candidates.isEmpty() && !m_lRound0.isEmpty()) {
        if (m_lRound0.first().m_pTeam1)
            candidates.append(m_lRound0.first().m_pTeam1);
        if (m_lRound0.first().m_pTeam2)
            candidates.append(m_lRound0.first().m_pTeam2);
    }
    // A relegation without both leagues moves nobody.
    if (!upper || !lower)
        return;
    const QList<CTeam*> v = candidates;
    for (CTeam* down : v) {
        if (!down)
            continue;
        // A marked upper-league club is paired with the first marked lower-league club in list
        // order. exchange() clears both flags, and this check relies on it: a promoted club met
        // later in the loop is now in the upper league and would otherwise be sent down again.
        if (down->changesLeague && inLeague(down, upper->m_iId)) {
            for (CTeam* up : v)
                if (up && up != down && up->changesLeague && inLeague(up, lower->m_iId)) {
                    exchange(*down, *up, upper, lower);
                    break;
                }
        }
        down->EndTryouts();
        // Tested after the exchange, so the league the club now belongs to decides whether it
        // keeps its organisation list.
        if (!playable(down->GetLeagueId()))
            down->franchiseRoster.clear();
    }
}
