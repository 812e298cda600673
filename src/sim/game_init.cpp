// CSim::initGame: the second set-up step of a game, which loads the competition's values, the record books,
// the tuning, the period clock and the crowd, then dresses the players and puts the opening line-up on the ice.
#include "engine/sim.h"

#include "foundation/globals.h"
#include "world/arena.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/record_book.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <cmath>

namespace {

// Lengths of the blocks that copyBlock takes from the record lists, counted in entries from the
// first match.
constexpr int kGameRecordBlock = 25;
constexpr int kBoardBlock = 16;

// The block of a scope in a record list: the first matching entry and those after it, never past the end.
template <typename Entry, typename Match>
void copyBlock(const QList<Entry*>& list, int length, Match match, QList<Entry*>& out)
{
    out.clear();
    for (int i = 0; i < list.size(); ++i) {
        if (!list.at(i) || !match(*list.at(i)))
            continue;
        // Only the first entry is tested; the ones after it are taken by position, null ones
        // included. The entries of one scope must therefore lie together in the list. With 30
        // entries, a first match at index 20 and a length of 25, ten are copied.
        for (int j = i; j < list.size() && j < i + length; ++j)
            out.append(list.at(j));
        return;
    }
}

uint16_t levelFromSetting(uint16_t value)
{
    // Divides by 50 and rounds halves up: 74 gives 1, 75 gives 2 and 1000 gives 20.
    return uint16_t(std::floor(value / 50.0 + 0.5));
}

// The id serves as the index into g_ArenaList. An id out of range gives null, and the entry itself
// may be null too, so callers check the result.
const Arena* arenaAt(int32_t id)
{
    return id >= 0 && id < g_ArenaList.size() ? g_ArenaList.at(id) : nullptr;
}

}  // namespace

// Takes the game, league, tournament, teams and rules already stored in the simulation and derives
// the game's starting state from them. League and tournament may each be missing, and most steps
// choose their source by which of them is present and by the game type. The few resets at the top
// take effect even without a game; everything after them needs one.
void CSim::initGame()
{
    coachAdvantageCache = 0;
    tally = EventTally();  // the counts start again with the new game's events
    // Every game starts with the puck where a fresh simulation has it, whatever the game before it ended with:
    // otherwise a game played after a load (which resets the simulation) would play differently.
    possessionSide = SIDE_HOME;
    stepPossession = SIDE_HOME;
    if (!game)
        return;
    const uint16_t type = game->GetType();

    // Competition values.
    if (league) {
        // The league comes first: when both a league and a tournament are set, these levels come
        // from the league and the tournament's settings are not read.
        leagueOffenceLevel = league->GetOffenseAverage();
        leagueDefenceLevel = league->GetDefenseAverage();
        leagueGoalieLevel = league->GetGoalieAverage();
        leaguePhysicalLevel = league->GetPhysicalAverage();
        leagueMentalLevel = league->GetMentalAverage();
        fightValue = league->m_nReservedLevel;
        defenceRangeLevel = league->m_nDefenceShootingRange;
        forwardRangeLevel = league->m_nForwardShootingRange;
        defencePairCount = league->m_nLines;
        penaltyTypes.append(league->m_lPenaltyTypes);
    } else {
        if (tournament) {
            const uint16_t* settings = tournament->m_iEngineSetting;
            // The settings are read by position, in an order that differs from the league's fields
            // above. Only the first five are scaled down to levels; the others are used as stored.
            leagueOffenceLevel = levelFromSetting(settings[0]);
            leagueMentalLevel = levelFromSetting(settings[1]);
            leaguePhysicalLevel = levelFromSetting(settings[2]);
            leagueDefenceLevel = levelFromSetting(settings[3]);
            leagueGoalieLevel = levelFromSetting(settings[4]);
            fightValue = settings[6];
            defenceRangeLevel = settings[10];
            forwardRangeLevel = settings[11];
            defencePairCount = settings[12];
        }
        // A tournament carries no penalty types in this step, so a game without a league borrows
        // those of the first league in the list.
        if (!g_LeagueList.isEmpty() && g_LeagueList.first())
            penaltyTypes.append(g_LeagueList.first()->m_lPenaltyTypes);
    }

    // The first leg of a tie decided on total goals, or the carry-over into the second leg.
    if (tournament && tournament->IsTotalGoalsRound(tournament->m_iCurrentRound)) {
        const Game* firstLeg = nullptr;
        for (const Game* other : tournament->m_lGames) {
            // The first leg is a played game of the same round with home and away swapped; the
            // game being set up is itself excluded.
            if (other && other != game && other->m_bPlayed && other->m_iRound == game->m_iRound &&
                other->m_nHomeTeamId == game->m_nAwayTeamId && other->m_nAwayTeamId == game->m_nHomeTeamId) {
                firstLeg = other;
                break;
            }
        }
        if (firstLeg) {
            // The sides are crossed because the teams changed venue. If the first leg ended 3-1
            // for its home team, that team is now the visitor: home starts with 1 and away with 3.
            homeAggregateGoals = firstLeg->m_nAwayGoals;
            awayAggregateGoals = firstLeg->m_nHomeGoals;
        } else {
            firstLegOfTotalGoals = true;
        }
    }

    // Record books of the competition and the two teams; the entries' value holds the tournament key.
    gameLists.clear();
    const RecordLists& books = g_RecordLists;
    // A local copy, because a lambda cannot capture a member by value on its own.
    const CLeague* gameLeague = league;
    const int32_t key = tournament ? tournament->m_iKey : game->m_iTournamentId;
    const auto byLeague = [gameLeague](const auto& entry) { return entry.league == gameLeague; };
    const auto byKey = [key](const auto& entry) { return entry.value == key; };
    const auto byTeam = [](const CTeam* team) { return [team](const auto& entry) { return entry.team == team; }; };
    const auto byTeamAndKey = [key](const CTeam* team) {
        return [team, key](const auto& entry) { return entry.team == team && entry.value == key; };
    };
    // In gameLists.records, places 0 and 1 hold the competition's blocks, 2 and 3 the home team's,
    // 4 and 5 the away team's; the boards use 0, 1 and 2 in the same order. The lists receive
    // pointers to the entries of g_RecordLists, not copies, so a change made through them reaches
    // the record books. Pre-season and all-star games match no branch and load nothing.
    if (type == GAME_REGULAR_SEASON && gameLeague) {
        copyBlock(books.gameRecords[0], kGameRecordBlock, byLeague, gameLists.records[0]);
        copyBlock(books.gameRecords[1], kGameRecordBlock, byLeague, gameLists.records[1]);
        copyBlock(books.gameRecords[5], kGameRecordBlock, byTeam(homeTeam), gameLists.records[2]);
        copyBlock(books.gameRecords[6], kGameRecordBlock, byTeam(homeTeam), gameLists.records[3]);
        copyBlock(books.gameRecords[5], kGameRecordBlock, byTeam(awayTeam), gameLists.records[4]);
        copyBlock(books.gameRecords[6], kGameRecordBlock, byTeam(awayTeam), gameLists.records[5]);
        copyBlock(books.boards[0], kBoardBlock, byLeague, gameLists.careerBoards[0]);
        copyBlock(books.boards[2], kBoardBlock, byTeam(homeTeam), gameLists.careerBoards[1]);
        copyBlock(books.boards[2], kBoardBlock, byTeam(awayTeam), gameLists.careerBoards[2]);
        copyBlock(books.boards2[0], kBoardBlock, byLeague, gameLists.seasonBoards[0]);
        copyBlock(books.boards2[2], kBoardBlock, byTeam(homeTeam), gameLists.seasonBoards[1]);
        copyBlock(books.boards2[2], kBoardBlock, byTeam(awayTeam), gameLists.seasonBoards[2]);
    } else if (type == GAME_PLAYOFFS || type == GAME_RELEGATION) {
        // These books are separated by tournament key, so a team's block must match both the team
        // and the key.
        copyBlock(books.gameRecords[2], kGameRecordBlock, byKey, gameLists.records[0]);
        copyBlock(books.gameRecords[3], kGameRecordBlock, byKey, gameLists.records[1]);
        copyBlock(books.gameRecords[7], kGameRecordBlock, byTeamAndKey(homeTeam), gameLists.records[2]);
        copyBlock(books.gameRecords[8], kGameRecordBlock, byTeamAndKey(homeTeam), gameLists.records[3]);
        copyBlock(books.gameRecords[7], kGameRecordBlock, byTeamAndKey(awayTeam), gameLists.records[4]);
        copyBlock(books.gameRecords[8], kGameRecordBlock, byTeamAndKey(awayTeam), gameLists.records[5]);
        copyBlock(books.boards[1], kBoardBlock, byKey, gameLists.careerBoards[0]);
        copyBlock(books.boards[3], kBoardBlock, byTeamAndKey(homeTeam), gameLists.careerBoards[1]);
        copyBlock(books.boards[3], kBoardBlock, byTeamAndKey(awayTeam), gameLists.careerBoards[2]);
        copyBlock(books.boards2[1], kBoardBlock, byKey, gameLists.seasonBoards[0]);
        copyBlock(books.boards2[3], kBoardBlock, byTeamAndKey(homeTeam), gameLists.seasonBoards[1]);
        copyBlock(books.boards2[3], kBoardBlock, byTeamAndKey(awayTeam), gameLists.seasonBoards[2]);
    } else if (type == GAME_NATIONAL_TOURNAMENT) {
        // Just one record list per scope is loaded here, into places 0, 2 and 4, and no boards.
        // The team blocks are matched by team alone, whatever the key.
        copyBlock(books.gameRecords[4], kGameRecordBlock, byKey, gameLists.records[0]);
        copyBlock(books.gameRecords[9], kGameRecordBlock, byTeam(homeTeam), gameLists.records[2]);
        copyBlock(books.gameRecords[9], kGameRecordBlock, byTeam(awayTeam), gameLists.records[4]);
    }

    // Tuning of the engine.
    const double* targets = nullptr;
    // A national tournament game takes the tournament's targets even when a league is set. An
    // all-star game with a league gets no targets here, since its tuning is set separately below.
    // When no source fits, the tuning values stay as they are.
    if (league && type != GAME_ALL_STAR && type != GAME_NATIONAL_TOURNAMENT)
        targets = league->m_dEngineTargets;
    else if ((!league || type == GAME_NATIONAL_TOURNAMENT) && tournament)
        targets = tournament->m_dEngineTarget;
    if (league && type == GAME_ALL_STAR) {
        setAllStarTuningValues();
        for (double& value : extraTuningValues)
            value = 0.0;
    } else if (targets) {
        // The order of this table is the mapping: targets[0] goes to saveWeightClose and
        // targets[21] to penaltiesPerGame. Reordering or inserting a name shifts every later
        // value. With the three extra values after them, the source array must hold at least 25
        // numbers.
        double* const named[22] = {&saveWeightClose,  &saveWeightMedium,  &saveWeightLong,    &goalWeightClose,
                                   &goalWeightMedium, &goalWeightLong,    &missWeightClose,   &missWeightMedium,
                                   &missWeightLong,   &blockWeightClose,  &blockWeightMedium, &blockWeightLong,
                                   &reboundSaveWeight, &reboundGoalWeight, &reboundMissWeight, &shotTuning,
                                   &fightsPerGame,    &giveawayTuning,    &takeawayTuning,    &hitTuning,
                                   &stoppageTuning,   &penaltiesPerGame};
        for (int i = 0; i < 22; ++i)
            *named[i] = targets[i];
        for (int i = 0; i < 3; ++i)
            extraTuningValues[i] = targets[22 + i];
    }

    // What the human-managed teams have learned, the away team first.
    updateTacticFamiliarity(awayTeam);
    updateTacticFamiliarity(homeTeam);

    // Skaters in overtime: the playoff value outside a group stage for the games decided like playoffs.
    const bool groupStage = tournament && tournament->m_iCurrentRound == ROUND_GROUP_STAGE;
    // The group stage is tested first, so a game of playoff type played in a group stage still
    // gets the ordinary overtime value. Without rules, or for another type, overtimeSkaters keeps
    // its value.
    if (leagueRules) {
        if (type == GAME_REGULAR_SEASON || type == GAME_PRESEASON || type == GAME_ALL_STAR || groupStage)
            overtimeSkaters = leagueRules->SkaterOvertime;
        else if (type == GAME_NATIONAL_TOURNAMENT || type == GAME_PLAYOFFS || type == GAME_RELEGATION)
            overtimeSkaters = leagueRules->SkaterOvertimePO;
    }

    // The crowd: livelier in the games that matter and in a full arena.
    game->CalculateAttendance();
    // The deductions for game type and for empty seats add up: a regular-season game in a
    // half-full arena lowers the level by 40.
    if (type == GAME_REGULAR_SEASON || type == GAME_PRESEASON || type == GAME_NATIONAL_TOURNAMENT ||
        type == GAME_ALL_STAR)
        crowdLevel -= 20;
    const Arena* arena = arenaAt(game->m_iArenaId);
    // The game's own arena has priority; the home team's serves when the game names none that can
    // be found.
    if (!arena && homeTeam)
        arena = arenaAt(homeTeam->arenaId);
    if (arena && arena->capacity > 0) {
        // The casts keep the fraction, and the capacity check above prevents a division by zero.
        // An attendance of 9000 in an arena for 15000 gives 0.6 and costs 10; anything above 0.9
        // costs nothing.
        const double share = double(game->m_iAttendance) / double(arena->capacity);
        if (share <= 0.5)
            crowdLevel -= 20;
        else if (share <= 0.7)
            crowdLevel -= 10;
        else if (share <= 0.9)
            crowdLevel -= 5;
    }

    // The period clock.
    const int32_t periodLength = leagueRules ? int32_t(leagueRules->PeriodLength) * 60 : 0;
    // The rules give the length in minutes and the clock runs in seconds: 20 becomes 1200. Without
    // rules both values are 0.
    clockSeconds = periodLength;
    periodSeconds = periodLength;
    decidedClock = -1;

    // Comes after the steps above, so the levels, tuning, record lists and clock already belong to
    // this game when the players are set up.
    setUpGamePlayers();
    reserveGameRoom();
}
