// CTeam: the team's games in its league schedule and in its league's tournaments.
#include "world/teams/team.h"
#include "world/teams/team_coming_games.h"
#include "world/teams/team_recent_games.h"

#include "foundation/globals.h"
#include "world/arena.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/orders/calendar_orders.h"
#include "world/person_services.h"
#include "world/tournaments/tournament.h"
#include "world/tournaments/tournaments_by_league.h"
#include "world/world_state.h"

#include <QtCore/QVarLengthArray>
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

bool playsIn(const Game* game, int32_t teamId)
{
    return game && (game->GetHomeTeamId() == teamId || game->GetAwayTeamId() == teamId);
}

// The latest date of a tournament's games when every one of them is played (a finished edition, whose games no
// longer move), an invalid date otherwise. The world keeps every past edition of its tournaments, so a walk of a
// league's games that takes them all grows season by season; the walks below pass over an edition whose games all
// lie on or before the dates they ask about. Kept per thread (the day's games read it on several threads) by the
// games list it was read from; an edition still being played is read afresh each time.
QDate finishedThrough(const CTournament& tournament)
{
    struct Kept {
        uint64_t instance = 0;
        int32_t id = -1;
        int size = -1;
        const Game* first = nullptr;
        const Game* last = nullptr;
        QDate through;
    };
    static thread_local std::unordered_map<const CTournament*, Kept> kept;
    const QList<Game*>& games = tournament.m_lGames;
    const int size = games.size();
    const Game* first = size ? games.first() : nullptr;
    const Game* last = size ? games.last() : nullptr;
    Kept& entry = kept[&tournament];
    if (entry.instance == tournament.m_nInstance && entry.id == tournament.m_iId && entry.size == size && entry.first == first && entry.last == last &&
        entry.through.isValid())
        return entry.through;
    QDate through;
    for (const Game* game : games) {
        if (!game)
            continue;
        if (!game->m_bPlayed)
            return QDate();
        if (!through.isValid() || game->GetDate() > through)
            through = game->GetDate();
    }
    entry = Kept{tournament.m_nInstance, tournament.m_iId, size, first, last, through};
    return through;
}

// What a league's editions answer a walk of its games, kept per thread and league: the editions still being played
// when it was taken (each walk reads them afresh, as one may finish at any game), and the finished ones by the date
// of their last game, the latest first, so that a walk reads only the finished editions its `passOver` does not
// pass over rather than every past edition of the league. Taken again when the league's list was taken again or an
// edition's game list was added to or cleared; a finished edition's games are all played and no longer move.
struct LeagueEditions {
    bool taken = false;
    uint64_t generation = 0;
    uint64_t gamesChanges = 0;
    std::vector<int> open;                      // positions in the league's list, in order
    std::vector<std::pair<QDate, int>> finished;  // (date of the last game, position), the latest first
};

LeagueEditions& editionsOf(int32_t leagueId, const std::vector<CTournament*>& list)
{
    static thread_local std::vector<LeagueEditions> kept;
    static thread_local LeagueEditions far;  // a damaged file's huge league id
    const uint64_t generation = tournaments_by_league::generation();
    const uint64_t gamesChanges = tournaments_by_league::gamesChanges();
    constexpr int32_t kDirect = 4096;
    if (leagueId < kDirect && size_t(leagueId) >= kept.size())
        kept.resize(size_t(leagueId) + 1);
    LeagueEditions& editions = leagueId < kDirect ? kept[size_t(leagueId)] : far;
    if (editions.taken && editions.generation == generation && editions.gamesChanges == gamesChanges &&
        leagueId < kDirect)
        return editions;
    editions.taken = true;
    editions.generation = generation;
    editions.gamesChanges = gamesChanges;
    editions.open.clear();
    editions.finished.clear();
    for (int position = 0; position < int(list.size()); ++position) {
        const CTournament* tournament = list[size_t(position)];
        if (!tournament || tournament->m_iLeagueId != leagueId)
            continue;
        const QDate through = finishedThrough(*tournament);
        if (through.isValid())
            editions.finished.emplace_back(through, position);
        else
            editions.open.push_back(position);
    }
    std::stable_sort(editions.finished.begin(), editions.finished.end(),
                     [](const std::pair<QDate, int>& a, const std::pair<QDate, int>& b) { return a.first > b.first; });
    return editions;
}

// The editions of the whole tournament list not finished when last taken, in list order, kept per thread as a
// league's are: the walks for a club's or a national team's next games read only these, each afresh.
template <typename Read>
void forEachOpenEdition(Read read)
{
    struct Kept {
        bool taken = false;
        uint64_t generation = 0;
        uint64_t gamesChanges = 0;
        std::vector<int> open;
    };
    static thread_local Kept kept;
    const uint64_t generation = tournaments_by_league::generation();
    const uint64_t gamesChanges = tournaments_by_league::gamesChanges();
    if (!kept.taken || kept.generation != generation || kept.gamesChanges != gamesChanges) {
        kept.taken = true;
        kept.generation = generation;
        kept.gamesChanges = gamesChanges;
        kept.open.clear();
        for (int position = 0; position < g_TournamentList.size(); ++position) {
            const CTournament* tournament = g_TournamentList.at(position);
            if (tournament && !finishedThrough(*tournament).isValid())
                kept.open.push_back(position);
        }
    }
    for (const int position : kept.open) {
        const CTournament* tournament = g_TournamentList.value(position);
        if (tournament && !finishedThrough(*tournament).isValid())
            read(*tournament);
    }
}

// The league's schedule first, then every tournament of the league, in list order (read from the league's own
// list). `passOver` says of a finished tournament, by the date of its last game, that none of its games can change
// what the walk finds. It must pass over every earlier date of one it passes over, and once it passes over a date
// it must go on doing so for the rest of the walk (what it compares with only moves later as games are visited):
// then the finished editions it passes over when the walk reaches the tournaments are all it would pass over one by
// one, and only the rest are read, in their place among the editions being played.
template <typename Visit, typename PassOver>
void forEachGameOfLeague(int32_t leagueId, Visit visit, PassOver passOver)
{
    const CLeague* league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    if (!league)
        return;
    for (const Game* game : league->m_lGames)
        visit(game);
    const std::vector<CTournament*>& list = tournaments_by_league::of(leagueId);
    if (list.empty())
        return;
    const LeagueEditions& editions = editionsOf(leagueId, list);
    // The finished editions not passed over now, in list order.
    QVarLengthArray<std::pair<int, QDate>, 16> finishedToRead;
    for (const std::pair<QDate, int>& edition : editions.finished) {
        if (passOver(edition.first))
            break;
        finishedToRead.append({edition.second, edition.first});
    }
    std::sort(finishedToRead.begin(), finishedToRead.end(),
              [](const std::pair<int, QDate>& a, const std::pair<int, QDate>& b) { return a.first < b.first; });
    const auto readGames = [&](const CTournament& tournament) {
        for (const Game* game : tournament.m_lGames)
            visit(game);
    };
    size_t open = 0;
    int finished = 0;
    while (open < editions.open.size() || finished < finishedToRead.size()) {
        const bool openFirst =
            finished == finishedToRead.size() ||
            (open < editions.open.size() && editions.open[open] < finishedToRead[finished].first);
        if (openFirst) {
            const CTournament& tournament = *list[size_t(editions.open[open++])];
            const QDate through = finishedThrough(tournament);
            if (!through.isValid() || !passOver(through))
                readGames(tournament);
        } else {
            const std::pair<int, QDate>& edition = finishedToRead[finished++];
            // What it compares with may have moved past this edition since.
            if (!passOver(edition.second))
                readGames(*list[size_t(edition.first)]);
        }
    }
}

}  // namespace

uint16_t CTeam::CountGamesSince(const QDate& date) const
{
    const QDate today = worldCurrentDate();
    uint16_t count = 0;
    forEachGameOfLeague(
        leagueId,
        [&](const Game* game) {
            if (playsIn(game, id) && game->GetDate() > date && game->GetDate() < today)
                ++count;
        },
        [&](const QDate& through) { return through <= date; });
    return count;
}

Game* CTeam::GetLastGame() const
{
    const Game* last = nullptr;
    // A later game replaces the one found only when it is dated after it.
    forEachGameOfLeague(
        leagueId,
        [&](const Game* game) {
            if (playsIn(game, id) && game->m_bPlayed && (!last || game->GetDate() > last->GetDate()))
                last = game;
        },
        [&](const QDate& through) { return last && through <= last->GetDate(); });
    return const_cast<Game*>(last);
}

void teamGamesSinceAndLastGame(const CTeam& team, const QDate& date, uint16_t& count, Game*& last)
{
    const QDate today = worldCurrentDate();
    uint16_t since = 0;
    const Game* latest = nullptr;
    const int32_t id = team.GetId();
    forEachGameOfLeague(
        team.GetLeagueId(),
        [&](const Game* game) {
            if (!playsIn(game, id))
                return;
            if (game->GetDate() > date && game->GetDate() < today)
                ++since;
            if (game->m_bPlayed && (!latest || game->GetDate() > latest->GetDate()))
                latest = game;
        },
        [&](const QDate& through) { return through <= date && latest && through <= latest->GetDate(); });
    count = since;
    last = const_cast<Game*>(latest);
}

Game* CTeam::GetTodaysGame() const
{
    if (!g_WorldState)
        return nullptr;
    const QDate today = g_WorldState->current_date;
    const Game* found = nullptr;
    auto take = [&](const Game* game) {
        if (!found && playsIn(game, id) && !game->m_bPlayed && game->GetDate() == today)
            found = game;
    };
    if (teamType == TEAM_TYPE_NATIONAL) {
        // A finished edition has no game to come.
        forEachOpenEdition([&](const CTournament& tournament) {
            if (tournament.IsNationalTeamTournament() && tournament.IsRunning())
                for (const Game* game : tournament.m_lGames)
                    take(game);
        });
        return const_cast<Game*>(found);
    }
    // A finished edition has no game to come.
    forEachGameOfLeague(leagueId, take, [](const QDate&) { return true; });
    // A lower league's club plays its promotion round in the tournament of the league above.
    const CLeague* league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    if (!found && league)
        if (const CTournament* promotion = league->GetPromotionTournament())
            for (const Game* game : promotion->m_lGames)
                take(game);
    return const_cast<Game*>(found);
}

Game* CTeam::GetNextGame() const
{
    const Game* next = nullptr;
    auto take = [&](const Game* game) {
        if (playsIn(game, id) && !game->m_bPlayed && (!next || game->GetDate() < next->GetDate()))
            next = game;
    };
    if (teamType == TEAM_TYPE_NATIONAL) {
        forEachOpenEdition([&](const CTournament& tournament) {
            if (tournament.IsNationalTeamTournament())
                for (const Game* game : tournament.m_lGames)
                    take(game);
        });
        return const_cast<Game*>(next);
    }
    const CLeague* league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    if (league)
        for (const Game* game : league->m_lGames)
            take(game);
    // Any other competition of the club (its league's playoffs, a club tournament, the promotion round of the
    // league above) only replaces a strictly earlier game; a finished edition has none to come.
    forEachOpenEdition([&](const CTournament& tournament) {
        if (!tournament.IsNationalTeamTournament())
            for (const Game* game : tournament.m_lGames)
                take(game);
    });
    return const_cast<Game*>(next);
}

int32_t CTeam::CountSellouts(bool home) const
{
    const CLeague* league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    if (!league)
        return 0;
    int32_t sellouts = 0;
    for (const Game* game : league->m_lGames) {
        if (!game || !game->m_bPlayed || game->m_nType != GAME_REGULAR_SEASON)
            continue;
        if ((home ? game->m_nHomeTeamId : game->m_nAwayTeamId) != id)
            continue;
        // The game's own arena, else its home club's.
        const Arena* arena = game->m_iArenaId != -1 ? g_ArenaList.value(game->m_iArenaId, nullptr) : nullptr;
        if (!arena) {
            const CTeam* host = g_TeamList.value(game->m_nHomeTeamId, nullptr);
            arena = host ? g_ArenaList.value(host->arenaId, nullptr) : nullptr;
        }
        if (arena && game->m_iAttendance == arena->capacity)
            ++sellouts;
    }
    return sellouts;
}

uint16_t CTeam::FindSeasonLeague(int year) const
{
    for (int i = seasonRecords.size() - 1; i >= 0; --i) {
        const TeamSeasonRecord* record = seasonRecords.at(i);
        if (record && record->seasonYear == year)
            return uint16_t(record->leagueId);
    }
    return 9999;
}

uint16_t CTeam::CountChampionships() const
{
    if (leagueId < 0 || leagueId >= g_LeagueList.size() || !g_LeagueList.at(leagueId))
        return 0;
    uint16_t titles = 0;
    for (const TeamSeasonRecord* record : seasonRecords)
        if (record && record->leagueId == leagueId && record->champion)
            ++titles;
    return titles;
}

QList<Game*> teamComingGames(const CTeam* team, int limit)
{
    if (!team)
        return {};
    const int32_t id = team->id;
    const QDate today = worldCurrentDate();
    QList<Game*> games;
    auto take = [&](const Game* game) {
        if (playsIn(game, id) && !game->m_bPlayed && game->GetDate() >= today)
            games.append(const_cast<Game*>(game));
    };
    if (team->teamType == TEAM_TYPE_NATIONAL) {
        // National teams play only in national-team tournaments, whose team ids index the national-team list.
        forEachOpenEdition([&](const CTournament& tournament) {
            if (tournament.IsNationalTeamTournament())
                for (const Game* game : tournament.m_lGames)
                    take(game);
        });
    } else {
        forEachGameOfLeague(team->leagueId, take, [](const QDate&) { return true; });  // none to come in a finished one
    }
    std::stable_sort(games.begin(), games.end(), LessByGameDate);
    if (limit >= 0 && games.size() > limit)
        games.erase(games.begin() + limit, games.end());
    return games;
}

Game* teamNextGame(const CTeam* team)
{
    const QList<Game*> games = teamComingGames(team, 1);
    return games.isEmpty() ? nullptr : games.first();
}
