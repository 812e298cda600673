// The record books after a game: single-game records, and the season and career leaderboards per competition
// and club.
#include "engine/sim.h"

#include "world/leagues/game.h"
#include "world/players/player.h"
#include "world/record_book.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <algorithm>

// Single-game records keep their figure in `extra` and the holder's club in `opponent`; `value` is the
// tournament key of the book. Season leaderboard holders keep the season in value_a and the figure in value_b.

namespace {

int saves(const GoalieGameLine& line)
{
    return int(line.shotsAgainst) - int(line.goalsAgainst);
}

bool isDefenceman(const CPlayer* player)
{
    return player->Position == 1 || player->Position == 2;
}

int singleGameValue(int category, const CPlayer* player)
{
    const GoalieGameLine* g = player->GameGoalieLine;
    if (g && player->Position == 0 && (category == 9 || category == 22))
        return category == 9 ? saves(*g) : g->goalsAgainst;
    const SkaterGameLine* s = player->GameSkaterLine;
    if (!s)
        return 0;
    switch (category) {
    case 0: return s->goals;
    case 1: return s->assists;
    case 2: return s->goals + s->assists;
    case 3: return s->powerPlayGoals;
    case 4: return s->shorthandedGoals;
    case 5: return isDefenceman(player) ? s->goals : 0;
    case 6: return isDefenceman(player) ? s->assists : 0;
    case 7: return isDefenceman(player) ? s->goals + s->assists : 0;
    case 8: return s->penaltyMinutes;
    case 10: return s->shotsOnGoal;
    case 11: return s->extraCountersD[0];
    case 12: return s->shotsBlocked;
    case 13: return s->hits;
    case 14: return s->takeaways;
    case 15: return s->giveaways;
    case 16: return s->extraCountersD[1];
    case 17: return s->timeOnIce + s->powerPlayTimeOnIce + s->shorthandedTimeOnIce;
    case 18: return s->powerPlayTimeOnIce;
    case 19: return s->shorthandedTimeOnIce;
    case 20: return s->faceoffsWon;
    case 21: return int(s->faceoffs) - int(s->faceoffsWon);
    case 23: return s->plusMinus;
    case 24: return -s->plusMinus;
    default: return 0;  // 9 and 22 are goalie figures
    }
}

// Whether the game line shows what a leaderboard category counts.
bool offeredToBoard(int category, const CPlayer* player)
{
    const SkaterGameLine* s = player->GameSkaterLine;
    const GoalieGameLine* g = player->GameGoalieLine;
    if (category <= 9 && !s)
        return false;
    if (category >= 10 && !g)
        return false;
    switch (category) {
    case 0: return s->goals > 0;
    case 1: return s->assists > 0;
    case 2: return s->goals > 0 || s->assists > 0;
    case 3: return s->plusMinus > 0;
    case 4: return s->faceoffsWon > 0;
    case 5: return s->hits > 0;
    case 6: return s->penaltyMinutes > 0;
    case 7: return s->powerPlayGoals > 0;
    case 8: return s->shorthandedGoals > 0;
    case 9: return s->gamesPlayed > 0;
    case 10: return g->wins > 0;
    case 11: return g->losses > 0;
    case 12: return g->shutouts > 0;
    case 13: return g->timePlayed > 0;
    case 14: return saves(*g) > 0;
    case 15: return g->gamesPlayed > 0;
    default: return false;
    }
}

// Whether the game lowered the player's figure in a category that the boards' offer leaves out: a plus/minus below
// even, and a goalie's save percentage from a game of goals against and no save. A holder whose figure fell is
// offered to the boards that hold him, so that his entry shows his figure and not the best it once was (a career
// leader of +415 whose career stands at +414).
bool loweredOnBoard(int category, const CPlayer* player)
{
    const SkaterGameLine* s = player->GameSkaterLine;
    const GoalieGameLine* g = player->GameGoalieLine;
    if (category == 3)
        return s && s->plusMinus < 0;
    if (category == kSavePercentageBoardKind)
        return g && saves(*g) == 0 && g->goalsAgainst > 0;
    return false;
}

// The figure of a category from the player's totals just summed; the goalie averages need a minimum of games.
int32_t boardValue(int category, const CPlayer* player, int minimumGoalieGames)
{
    const SkaterTotals& s = player->SkaterTotals();
    const GoalieTotals& g = player->GoalieTotals();
    switch (category) {
    case 0: return s.Goals;
    case 1: return s.Assists;
    case 2: return s.Points;
    case 3: return s.PlusMinus;
    case 4: return s.FaceoffsWon;
    case 5: return s.Hits;
    case 6: return s.PenaltyMinutes;
    case 7: return s.PowerPlayGoals;
    case 8: return s.ShorthandedGoals;
    case 9: return s.GamesPlayed;
    case 10: return g.Wins;
    case 11: return g.Losses;
    case 12: return g.Shutouts;
    case kGoalsAgainstAverageBoardKind:
        return g.GamesPlayed >= minimumGoalieGames ? int32_t(g.GoalsAgainstAverage * 1000.0) : kNoGoalsAgainstAverage;
    case kSavePercentageBoardKind:
        return g.GamesPlayed >= minimumGoalieGames ? int32_t(g.SavePercentage * 10000.0) : 0;
    case 15: return g.GamesPlayed;
    default: return 0;
    }
}

bool enterable(int category, int32_t value)
{
    if (category == kGoalsAgainstAverageBoardKind)
        return value < kNoGoalsAgainstAverage;
    if (category == kSavePercentageBoardKind)
        return value > 0;
    return true;
}

bool better(int category, int32_t a, int32_t b)
{
    return category == kGoalsAgainstAverageBoardKind ? a < b : a > b;
}

int32_t currentSeason()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

// Whether the board holds an entry of the player its traits name.
template <class Holder, class Traits>
bool holdsOwn(const QList<Holder>& holders, const Traits& traits)
{
    return std::any_of(holders.cbegin(), holders.cend(), [&](const Holder& h) { return traits.isOwn(h); });
}

// The walk shared by both kinds of leaderboard, from the last entry upwards. Holder access goes through the
// board's traits: its figure, whether an entry is the player's own, and a new entry.
template <class Holder, class Traits>
void placeOnBoard(QList<Holder>& holders, int category, int32_t value, const Traits& traits)
{
    const int last = holders.size() - 1;
    if (last < 0)
        return;
    const auto setOwn = [&] {
        for (Holder& holder : holders) {
            if (traits.isOwn(holder)) {
                traits.setValue(holder, value);
                return true;
            }
        }
        return false;
    };
    // A player the board already holds has his entry's value set, whatever it is, and the entry moves to its place
    // at once: the walk below takes the last entry for the lowest, and a holder whose figure fell, below the last
    // entry too, keeps his entry with the figure he now has.
    if (setOwn()) {
        std::stable_sort(holders.begin(), holders.end(), [&](const Holder& a, const Holder& b) {
            return better(category, traits.value(a), traits.value(b));
        });
        return;
    }
    auto place = [&](int k) {
        // Once placed by this walk, every later placing finds his new entry and only rewrites its value.
        if (setOwn())
            return;
        const bool wasEmpty = traits.value(holders.at(k)) == emptyBoardValue(category);
        for (int i = last; i > k; --i)
            holders[i] = holders.at(i - 1);
        holders[k] = traits.make(value);
        if (wasEmpty)
            std::stable_sort(holders.begin(), holders.end(), [&](const Holder& a, const Holder& b) {
                return better(category, traits.value(a), traits.value(b));
            });
    };
    const int32_t lastValue = traits.value(holders.at(last));
    if (better(category, lastValue, value))
        return;
    if (better(category, value, lastValue))
        place(last);
    for (int k = last - 1; k >= 0; --k) {
        if (better(category, traits.value(holders.at(k)), value))
            place(k);
    }
}

// The offer of a player's game to a board, shared by both kinds: when his game shows the board's figure, or lowered
// the figure of a holder of the board, his figure in the board's scope (summed by `sum`, within the goalie minimum)
// is placed on it.
// A board offered a place is left for the day's sort to put in order again.
template <class Board, class Traits, class Sum>
void offerToBoard(Board& board, const CPlayer* player, const Traits& traits, int minimumGoalieGames, Sum sum)
{
    const int category = board.kind;
    const bool offered =
        offeredToBoard(category, player) || (loweredOnBoard(category, player) && holdsOwn(board.holders, traits));
    if (!offered)
        return;
    sum();
    const int32_t value = boardValue(category, player, minimumGoalieGames);
    if (!enterable(category, value))
        return;
    board.sorted = false;
    placeOnBoard(board.holders, category, value, traits);
}

}  // namespace

void CSim::GameRecordBooks::clear()
{
    for (auto& list : records)
        list.clear();
    for (auto& list : careerBoards)
        list.clear();
    for (auto& list : seasonBoards)
        list.clear();
}

void CSim::updateSingleGameRecord(GameRecordEntry* record, CPlayer* player)
{
    if (!record || !player)
        return;
    const int value = singleGameValue(record->kind, player);
    if (record->extra >= value)
        return;
    record->player = player;
    record->opponent = player->GameIsHome ? homeTeam : awayTeam;
    record->date = game ? game->GetDate() : QDate();
    record->extra = value;
}

void CSim::checkSingleGameRecords(CPlayer* player)
{
    if (!game || !player)
        return;
    const int type = game->m_nType;
    const bool home = player->GameIsHome;
    auto offer = [&](int slot) {
        for (GameRecordEntry* record : gameLists.records[slot - 1])
            updateSingleGameRecord(record, player);
    };
    if (type == GAME_NATIONAL_TOURNAMENT) {
        offer(1);
        offer(home ? 3 : 5);
        return;
    }
    if (type != GAME_REGULAR_SEASON && type != GAME_PLAYOFFS && type != GAME_RELEGATION)
        return;
    offer(1);
    offer(home ? 3 : 5);
    if (player->IsRookie(game->m_iLeagueId)) {
        offer(2);
        offer(home ? 4 : 6);
    }
}

void CSim::sumForScope(CPlayer* player, int scope, bool career)
{
    if (summedPlayer == player && summedScope == scope && summedCareer == career)
        return;
    summedPlayer = player;
    summedScope = scope;
    summedCareer = career;
    const bool inTournament = scope == SCOPE_TOURNAMENT || scope == SCOPE_CLUB_IN_TOURNAMENT;
    const int32_t kind = !inTournament ? 1 : game->m_nType == GAME_RELEGATION ? 8 : 5;
    const int32_t league = scope == SCOPE_LEAGUE ? game->m_iLeagueId : -1;
    const int32_t team = scope == SCOPE_CLUB || scope == SCOPE_CLUB_IN_TOURNAMENT ? player->teamId : -1;
    const int32_t competition = inTournament ? game->m_iTournamentId : -1;
    if (career) {
        player->SumCareerSkaterStats(league, kind, team, competition);
        player->SumCareerGoalieStats(league, kind, team, competition);
    } else {
        player->SumSkaterSeasonStats(currentSeason(), league, team, kind, competition);
        player->SumGoalieSeasonStats(currentSeason(), league, team, kind, competition);
    }
}

void CSim::updateCareerLeaderboard(RecordBoardEntry* board, CPlayer* player, int scope)
{
    if (!board || !player)
        return;
    CTeam* club = player->GameIsHome ? homeTeam : awayTeam;
    struct Traits {
        CPlayer* player;
        CTeam* club;
        int32_t value(const RecordHolder& h) const { return h.value; }
        void setValue(RecordHolder& h, int32_t v) const { h.value = v; }
        bool isOwn(const RecordHolder& h) const { return h.player == player; }
        RecordHolder make(int32_t v) const { return RecordHolder{player, club, v}; }
    };
    offerToBoard(*board, player, Traits{player, club}, kCareerAverageBoardGames,
                 [&] { sumForScope(player, scope, true); });
}

void CSim::updateSeasonLeaderboard(RecordBoardEntry2* board, CPlayer* player, int scope)
{
    if (!board || !player)
        return;
    CTeam* club = player->GameIsHome ? homeTeam : awayTeam;
    struct Traits {
        CPlayer* player;
        CTeam* club;
        int32_t season;
        int32_t value(const RecordHolder2& h) const { return h.value_b; }
        void setValue(RecordHolder2& h, int32_t v) const { h.value_b = v; }
        bool isOwn(const RecordHolder2& h) const { return h.player == player && h.value_a == season; }
        RecordHolder2 make(int32_t v) const { return RecordHolder2{player, club, season, v}; }
    };
    offerToBoard(*board, player, Traits{player, club, currentSeason()}, kSeasonAverageBoardGames,
                 [&] { sumForScope(player, scope, false); });
}

void CSim::checkCareerLeaderboards(CPlayer* player)
{
    if (!game || !player)
        return;
    const int type = game->m_nType;
    const bool tournamentGame = type == GAME_PLAYOFFS || type == GAME_RELEGATION;
    if (type != GAME_REGULAR_SEASON && !tournamentGame)
        return;
    summedPlayer = nullptr;  // his lines changed since the last game
    for (RecordBoardEntry* board : gameLists.careerBoards[0])
        updateCareerLeaderboard(board, player, tournamentGame ? SCOPE_TOURNAMENT : SCOPE_LEAGUE);
    for (RecordBoardEntry* board : gameLists.careerBoards[player->GameIsHome ? 1 : 2])
        updateCareerLeaderboard(board, player, tournamentGame ? SCOPE_CLUB_IN_TOURNAMENT : SCOPE_CLUB);
}

void CSim::checkSeasonLeaderboards(CPlayer* player)
{
    if (!game || !player)
        return;
    const int type = game->m_nType;
    const bool tournamentGame = type == GAME_PLAYOFFS || type == GAME_RELEGATION;
    if (type != GAME_REGULAR_SEASON && !tournamentGame)
        return;
    summedPlayer = nullptr;
    for (RecordBoardEntry2* board : gameLists.seasonBoards[0])
        updateSeasonLeaderboard(board, player, tournamentGame ? SCOPE_TOURNAMENT : SCOPE_LEAGUE);
    for (RecordBoardEntry2* board : gameLists.seasonBoards[player->GameIsHome ? 1 : 2])
        updateSeasonLeaderboard(board, player, tournamentGame ? SCOPE_CLUB_IN_TOURNAMENT : SCOPE_CLUB);
}
