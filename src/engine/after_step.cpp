// CSim: the bookkeeping after every step: penalty and misconduct clocks, energy and ice time, pair times,
// ejections, penalties ended by a goal or by time, the injury roll and goalie changes.
#include "engine/goalie_appearance.h"
#include "engine/player_bits.h"
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "world/game_settings.h"
#include "world/penalty_type.h"
#include "world/players/game_energy_cap.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/leagues/standings_order.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

constexpr int32_t kMisconductWaiting = 9999;
constexpr int32_t kMisconductSeconds = 600;
constexpr int32_t kLowestEnergy = -90;
constexpr int32_t kSecondHalfOfDoubleMinor = 120;

// The position each skater slot stands for; the extra attacker has none.
constexpr int kSlotPositions[CSim::kOnIceSlots] = {POSITION_LEFT_WING,     POSITION_CENTRE,
                                                   POSITION_RIGHT_WING,    POSITION_LEFT_DEFENCE,
                                                   POSITION_RIGHT_DEFENCE, -1};

bool homePowerPlay(int32_t s)
{
    return s == STRENGTH_5_ON_4 || s == STRENGTH_5_ON_3 || s == STRENGTH_4_ON_3;
}

bool awayPowerPlay(int32_t s)
{
    return s == STRENGTH_4_ON_5 || s == STRENGTH_3_ON_5 || s == STRENGTH_3_ON_4;
}

// Whether the side has the man advantage in the situation.
bool onPowerPlay(int side, int32_t s)
{
    return side == SIDE_HOME ? homePowerPlay(s) : awayPowerPlay(s);
}

bool isCountedMinor(const PenaltyType* type)
{
    return type && (type->kind == PENALTY_MINOR || type->kind == PENALTY_DOUBLE_MINOR);
}

bool isCounted(const PenaltyType* type)
{
    return isCountedMinor(type) || (type && type->kind == PENALTY_MAJOR);
}

// The seconds a player has to give or take back, kept within the 32-bit clocks.
int32_t lessBy(int32_t value, int32_t seconds, int32_t floor)
{
    const int64_t result = int64_t(value) - seconds;
    return result < floor ? floor : int32_t(result);
}

// One player's penalty and misconduct clocks after a step of s seconds; a misconduct waiting for its penalty to
// end does not run.
void runClocksOf(CPlayer* player, int32_t s)
{
    if (!player)
        return;
    int32_t& penalty = player->GameStateValueA;
    int32_t& misconduct = player->GameStateValueB;
    if (penalty > 0)
        penalty = lessBy(penalty, s, 0);
    if (misconduct != -1 && misconduct != kMisconductWaiting) {
        misconduct = lessBy(misconduct, s, 0);
        if (misconduct == 0)
            misconduct = -1;
    }
}

// What a release during play does to the strength situation: the situation after it, the unit codes of both
// sides (forwards, defence; -1 leaves a code alone) and whether a power play starts.
struct PlayRelease
{
    int32_t after;
    bool evenCodes;  // the codes are the even-strength ones, else the special-teams ones
    int32_t homeForwards, homeDefence, awayForwards, awayDefence;
    bool powerPlayStarts;
};

// The release of a home penalty (homeSide) or an away penalty in the situation; null when it must wait.
const PlayRelease* playRelease(bool homeSide, int32_t situation)
{
    static constexpr PlayRelease kHome[] = {
        {STRENGTH_5_ON_5, true, 0, 21, 0, 21, false},    // from 4 v 5
        {STRENGTH_4_ON_5, false, 8, 31, 4, 29, false},   // from 3 v 5
        {STRENGTH_4_ON_4, false, 13, 25, 13, 25, false}, // from 3 v 4
        {STRENGTH_5_ON_4, false, 4, 29, 8, 31, true},    // from 4 v 4
        {STRENGTH_4_ON_3, false, 17, 38, 19, 40, true},  // from 3 v 3
    };
    static constexpr PlayRelease kAway[] = {
        {STRENGTH_5_ON_5, true, 0, 21, 0, 21, false},    // from 5 v 4
        {STRENGTH_5_ON_4, false, 4, 29, 8, 31, false},   // from 5 v 3
        {STRENGTH_4_ON_4, false, 13, 25, 13, 25, false}, // from 4 v 3
        {STRENGTH_4_ON_5, false, 8, 31, 4, 29, true},    // from 4 v 4
        {STRENGTH_3_ON_4, false, 19, 40, 17, 38, true},  // from 3 v 3
    };
    if (homeSide) {
        switch (situation) {
        case STRENGTH_4_ON_5: return &kHome[0];
        case STRENGTH_3_ON_5: return &kHome[1];
        case STRENGTH_3_ON_4: return &kHome[2];
        case STRENGTH_4_ON_4: return &kHome[3];
        case STRENGTH_3_ON_3: return &kHome[4];
        default: return nullptr;
        }
    }
    switch (situation) {
    case STRENGTH_5_ON_4: return &kAway[0];
    case STRENGTH_5_ON_3: return &kAway[1];
    case STRENGTH_4_ON_3: return &kAway[2];
    case STRENGTH_4_ON_4: return &kAway[3];
    case STRENGTH_3_ON_3: return &kAway[4];
    default: return nullptr;
    }
}

// CPlayer::RestoreGameEnergy without the reset, with the cap given.
void restoreEnergy(CPlayer* player, int amount, int32_t cap)
{
    const int64_t raised = int64_t(player->GameEnergy) + amount;
    player->GameEnergy = int32_t(std::max<int64_t>(std::min<int64_t>(raised, cap), std::numeric_limits<int32_t>::min()));
}

// Adds a step's seconds of one kind to a skater's running game line and season line: the same 32-bit, wrapping
// sums as CPlayer::AddSkaterGameSeconds makes once the lines run.
void addStepSeconds(SkaterGameLine* line, SkaterSeasonLine* season, CPlayer::SkaterSeconds kind, int32_t seconds)
{
    const auto add = [seconds](int32_t& value) { value = int32_t(uint32_t(value) + uint32_t(seconds)); };
    switch (kind) {
    case CPlayer::SkaterSeconds::EvenStrength:
        add(line->timeOnIce);
        if (season)
            add(season->timeOnIce);
        break;
    case CPlayer::SkaterSeconds::PowerPlay:
        add(line->powerPlayTimeOnIce);
        if (season)
            add(season->powerPlayTimeOnIce);
        break;
    case CPlayer::SkaterSeconds::ShortHanded:
        add(line->shorthandedTimeOnIce);
        if (season)
            add(season->shorthandedTimeOnIce);
        break;
    case CPlayer::SkaterSeconds::Bench:
        add(line->extraValue);
        break;
    }
}

}  // namespace

// A goalie who comes in for the first time counts the game as played.
void countFirstAppearance(CPlayer* goalie)
{
    if (!goalie || goalie->GameRating != 0.0)
        return;
    goalie->GameRating = 50.0;
    if (goalie->GameGoalieSeasonLine)
        ++goalie->GameGoalieSeasonLine->gamesPlayed;
    if (goalie->GameGoalieLine)
        ++goalie->GameGoalieLine->gamesPlayed;
}

inline void CSim::addGoalieStepSeconds(int side, CPlayer* goalie, int32_t seconds)
{
    RunningGoalieLines& known = goalieLines[side == SIDE_HOME ? 0 : 1];
    // His key for the game reads only the game and his club, national team and team of the game; his lines were
    // running for that key when kept, and nothing but his own routines opens others.
    if (game && known.player == goalie && known.game == game && known.gameId == game->GetId() && known.line &&
        goalie->GameGoalieLine == known.line && goalie->GameGoalieSeasonLine == known.season &&
        known.teamId == goalie->teamId && known.gameTeam == goalie->GameTeam &&
        known.nationalTeam == goalie->NationalTeamIndex) {
        // The same 32-bit, wrapping sums as the routine's.
        const auto add = [seconds](int32_t& value) { value = int32_t(uint32_t(value) + uint32_t(seconds)); };
        if (known.season)
            add(known.season->timePlayed);
        add(known.line->timePlayed);
        return;
    }
    goalie->AddGoalieGameSeconds(seconds, game);
    if (game)
        known = RunningGoalieLines{goalie, game, game->GetId(), goalie->teamId, goalie->NationalTeamIndex,
                                   goalie->GameTeam, goalie->GameGoalieLine, goalie->GameGoalieSeasonLine};
}

QStringList CSim::afterStep(bool noInjuries)
{
    if (gameState == GAME_STATE_SHOOTOUT || gameState == GAME_STATE_SHOOTOUT_DECIDED)
        return QStringList();
    const int32_t s = stepSeconds;

    periodShotDifference = computePeriodShotDifference();
    // A clock walk that lists nobody for the game and dressed list it was made for runs no clock.
    const ClockWalk& walk = clockWalk;
    if (!(benchRestHeld && walk.fresh && walk.count == 0 && game && walk.game == game &&
          walk.gameId == game->GetId() && walk.dressedCount == game->m_lPlayers.size() &&
          walk.dressedData == (walk.dressedCount > 0 ? static_cast<const void*>(&game->m_lPlayers.at(0)) : nullptr)))
        runPenaltyClocks(s);
    restOffIce(s);
    creditOnIce(s);

    if (homeGoalie)
        addGoalieStepSeconds(SIDE_HOME, homeGoalie, s);
    if (awayGoalie)
        addGoalieStepSeconds(SIDE_AWAY, awayGoalie, s);

    // The work below that is seldom due is entered only when its flag or list says so: each routine does nothing
    // without it.
    if (!misconductPlayers.isEmpty()) {
        for (CPlayer* player : misconductPlayers) {
            if (!player)
                continue;
            player->GameStateValueB = kMisconductWaiting;
            removeFromIce(player);
            fullChangeDue = true;
        }
        misconductPlayers.clear();
    }

    if (!gameMisconductPlayers.isEmpty()) {
        for (CPlayer* player : gameMisconductPlayers) {
            if (!player)
                continue;
            player->outOfGame = true;
            removeFromIce(player);
            fullChangeDue = true;
            takeOutOfGameLines(player);
        }
        computeTeamRatings();
        computeRatingDifferences();
        gameMisconductPlayers.clear();
    }

    if (homePenaltyRelease)
        releaseOnPowerPlayGoal(true);
    if (awayPenaltyRelease)
        releaseOnPowerPlayGoal(false);

    // A penalty that ends starts no power play: the chance was counted once, when the penalty was called. A side
    // without records has none to end.
    if (!homePenalties.isEmpty())
        expirePenalties(true);
    if (!awayPenalties.isEmpty())
        expirePenalties(false);

    rollStepInjury(noInjuries);

    if (homeGoalieChangeRequested)
        changeRequestedGoalie(true);
    if (awayGoalieChangeRequested)
        changeRequestedGoalie(false);
    return QStringList();
}

// Whether a step would move the player's clocks: a penalty with seconds left, or a misconduct running. Neither
// moves again until a clock is set, and every such set inside the step loop marks the clock walk stale.
bool clocksRun(const CPlayer* player)
{
    return player && (player->GameStateValueA > 0 ||
                      (player->GameStateValueB != -1 && player->GameStateValueB != kMisconductWaiting));
}

void CSim::runPenaltyClocks(int32_t s)
{
    if (!game)
        return;
    const QList<CPlayer*>& dressed = game->m_lPlayers;
    const int count = dressed.size();
    const void* data = count > 0 ? static_cast<const void*>(&dressed.at(0)) : nullptr;
    ClockWalk& walk = clockWalk;
    if (benchRestHeld && walk.fresh && walk.game == game && walk.gameId == game->GetId() && walk.dressedData == data &&
        walk.dressedCount == count) {
        // Every other dressed place's clocks stand still: running them would change nothing.
        int kept = 0;
        for (int i = 0; i < walk.count; ++i) {
            const int place = walk.places[i];
            CPlayer* player = dressed.at(place);
            runClocksOf(player, s);
            if (clocksRun(player))
                walk.places[kept++] = int16_t(place);
        }
        walk.count = kept;
        return;
    }
    walk.fresh = false;
    // Nearly every player has neither clock (both -1, all bits set): two players at a time are passed over with
    // one test, and only a pair with a clock or a missing player is looked at one by one.
    int place = 0;
    for (; place + 1 < count; place += 2) {
        const CPlayer* first = dressed.at(place);
        const CPlayer* second = dressed.at(place + 1);
        if (first && second &&
            (first->GameStateValueA & first->GameStateValueB & second->GameStateValueA & second->GameStateValueB) == -1)
            continue;
        runClocksOf(dressed.at(place), s);
        runClocksOf(dressed.at(place + 1), s);
    }
    if (place < count)
        runClocksOf(dressed.at(place), s);
    if (!benchRestHeld || count > ClockWalk::kPlaces)
        return;
    // The places whose clocks still run after this step, in dressed order (a player dressed twice is run twice).
    walk.count = 0;
    for (int i = 0; i < count; ++i)
        if (clocksRun(dressed.at(i)))
            walk.places[walk.count++] = int16_t(i);
    walk.game = game;
    walk.gameId = game->GetId();
    walk.dressedData = data;
    walk.dressedCount = count;
    walk.fresh = true;
}

inline bool CSim::runningLinesHold(const RunningSkaterLines& known, const CPlayer* player) const
{
    return game && known.player == player && known.game == game && known.gameId == game->GetId() && known.line &&
           player->GameSkaterLine == known.line && player->GameSkaterSeasonLine == known.season;
}

namespace {

// Calls f with each place whose bit is set, in dressed order.
template <typename F>
inline void forEachPlace(const uint64_t (&bits)[2], F&& f)
{
    for (int word = 0; word < 2; ++word)
        for (uint64_t left = bits[word]; left != 0; left &= left - 1)
            f(64 * word + __builtin_ctzll(left));
}

inline void setPlace(uint64_t (&bits)[2], int place)
{
    bits[place >> 6] |= uint64_t(1) << (place & 63);
}

inline void clearPlace(uint64_t (&bits)[2], int place)
{
    bits[place >> 6] &= ~(uint64_t(1) << (place & 63));
}

inline bool hasPlace(const uint64_t (&bits)[2], int place)
{
    return (bits[place >> 6] >> (place & 63)) & 1;
}

// Where the player's place is looked for first in the walk's table of places.
inline unsigned placeSlotOf(const CPlayer* player)
{
    return unsigned((uint64_t(reinterpret_cast<uintptr_t>(player)) * 0x9E3779B97F4A7C15ull) >> 56);
}

}  // namespace

namespace {

// Calls f with each pair of the places (a null place has none) in the order their records are kept: by the first
// place, then the second.
template <typename F>
inline void forEachPlacePair(CPlayer* const* places, F&& f)
{
    int pair = 0;
    for (int first = 0; first < CSim::kOnIceSlots; ++first) {
        if (!places[first])
            continue;
        for (int second = first + 1; second <= CSim::kOnIceSlots; ++second)
            if (places[second])
                f(pair++, places[first], places[second]);
    }
}

inline bool holdsPair(const PairTime& record, const CPlayer* a, const CPlayer* b)
{
    return (record.a == a && record.b == b) || (record.a == b && record.b == a);
}

// Where a set of places is looked for first in its side's table.
inline unsigned pairSetSlotOf(CPlayer* const* places)
{
    uint64_t mixed = 0;
    for (int i = 0; i <= CSim::kOnIceSlots; ++i)
        mixed = (mixed ^ uint64_t(reinterpret_cast<uintptr_t>(places[i]))) * 0x9E3779B97F4A7C15ull;
    return unsigned(mixed >> 57);
}

}  // namespace

namespace {

// Whether two runs of player addresses (on-ice slots, two to a pair of them) hold the same players: compared
// sixteen bytes at a time, as the credit and rest after every step ask of both sides' slots.
template <int kPairs>
inline bool samePointers(const CPlayer* const* a, const CPlayer* const* b)
{
    static_assert(sizeof(__m128i) == 2 * sizeof(CPlayer*), "two addresses to a compare");
    const auto* x = reinterpret_cast<const __m128i*>(a);
    const auto* y = reinterpret_cast<const __m128i*>(b);
    __m128i differ = _mm_setzero_si128();
    for (int i = 0; i < kPairs; ++i)
        differ = _mm_or_si128(differ, _mm_xor_si128(_mm_loadu_si128(x + i), _mm_loadu_si128(y + i)));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(differ, _mm_setzero_si128())) == 0xFFFF;
}

// Both sides' on-ice slots of two tables, each [side][slot] and given by its first slot.
inline bool sameSlots(const CPlayer* const* a, const CPlayer* const* b)
{
    static_assert(CSim::kOnIceSlots % 2 == 0, "a side's slots are whole pairs");
    return samePointers<CSim::kOnIceSlots>(a, b);
}

}  // namespace

// Written here, before its callers, so that the settles of one player at a time find his place without a call.
inline int CSim::BenchWalk::placeOfPlayer(const CPlayer* player) const
{
    for (unsigned slot = placeSlotOf(player);; slot = (slot + 1) & 255u) {
        const uint8_t place = placeOf[slot];
        if (place == kNoPlace)
            return -1;
        if (this->player[place] == player)
            return int(place);
    }
}

// Whether the walk stands as sorted: the same game, dressed list and on-ice slots.
inline bool CSim::benchWalkHolds() const
{
    const QList<CPlayer*>& dressed = game->m_lPlayers;
    const int count = dressed.size();
    const BenchWalk& walk = benchWalk;
    return walk.game == game && walk.gameId == game->GetId() && walk.dressedCount == count &&
           walk.dressedData == (count > 0 ? static_cast<const void*>(&dressed.at(0)) : nullptr) &&
           sameSlots(&playersOnIce[0][0], &walk.onIce[0][0]);
}

bool CSim::sortBenchWalk()
{
    static_assert(kBenchWalkPlaces == 128, "the walk's places are two words of bits");
    const QList<CPlayer*>& dressed = game->m_lPlayers;
    const int count = dressed.size();
    const void* data = count > 0 ? static_cast<const void*>(&dressed.at(0)) : nullptr;
    BenchWalk& walk = benchWalk;
    const bool sameDressed =
        walk.game == game && walk.gameId == game->GetId() && walk.dressedData == data && walk.dressedCount == count;
    if (sameDressed && sameSlots(&playersOnIce[0][0], &walk.onIce[0][0]))
        return true;
    if (sameDressed && walk.patchable && benchRestHeld) {
        patchBenchWalk();
        return true;
    }
    // The held rest belongs to the bench being left: settled before the walk is sorted anew.
    settleBenchRest();
    walk.patchable = false;
    walk.bench[0] = walk.bench[1] = walk.ice[0] = walk.ice[1] = walk.held[0] = walk.held[1] = 0;
    walk.home[0] = walk.home[1] = 0;
    if (count > kBenchWalkPlaces) {
        walk.game = nullptr;
        return false;
    }
    const int32_t gameId = game->GetId();
    std::fill(std::begin(walk.placeOf), std::end(walk.placeOf), BenchWalk::kNoPlace);
    bool eachOnce = true;
    for (int place = 0; place < count; ++place) {
        CPlayer* player = dressed.at(place);
        if (!player || player->Position == POSITION_GOALIE)
            continue;
        walk.player[place] = player;
        if (player->GameIsHome)
            setPlace(walk.home, place);
        // At most 128 of the 256 entries are taken, so a free one is always found.
        unsigned slot = placeSlotOf(player);
        for (; walk.placeOf[slot] != BenchWalk::kNoPlace; slot = (slot + 1) & 255u)
            eachOnce = eachOnce && walk.player[walk.placeOf[slot]] != player;
        walk.placeOf[slot] = uint8_t(place);
        const CPlayer* const* sideSlots = playersOnIce[player->GameIsHome ? SIDE_HOME : SIDE_AWAY];
        if (std::find(sideSlots, sideSlots + kOnIceSlots, player) != sideSlots + kOnIceSlots)
            setPlace(walk.ice, place);
        else
            openBenchPlace(place, player, gameId);
    }
    walk.game = game;
    walk.gameId = game->GetId();
    walk.dressedData = data;
    walk.dressedCount = count;
    walk.patchable = benchRestHeld && eachOnce;
    std::copy(&playersOnIce[0][0], &playersOnIce[0][0] + 2 * kOnIceSlots, &walk.onIce[0][0]);
    return true;
}

inline void CSim::openBenchPlace(int place, CPlayer* player, int32_t gameId)
{
    BenchWalk& walk = benchWalk;
    setPlace(walk.bench, place);
    walk.benchLine[place] = nullptr;
    walk.benchSeason[place] = nullptr;
    // Inside the step loop a skater whose place's record holds his running lines is held from this step on
    // (runningLinesHold with the game's id read once); the others go step by step until theirs run.
    const RunningSkaterLines* known = place < kBenchLinePlaces ? &benchLines[place] : nullptr;
    if (benchRestHeld && known && known->player == player && known->game == game && known->gameId == gameId &&
        known->line && player->GameSkaterLine == known->line && player->GameSkaterSeasonLine == known->season) {
        walk.benchLine[place] = known->line;
        walk.benchSeason[place] = known->season;
        setPlace(walk.held, place);
        walk.heldSince[place] = benchRestClock;
    }
}

void CSim::patchBenchWalk()
{
    // As before a sort: the held rest of the bench that was is settled (nothing is pending after a line change).
    settleBenchRest();
    BenchWalk& walk = benchWalk;
    const int32_t gameId = game->GetId();
    // A sort lists a skater by his own side's slots: he moves when he joined or left those. Found in the walk,
    // he is dressed, so safe to read.
    const auto moves = [&](const CPlayer* player, int side) {
        const int place = walk.placeOfPlayer(player);
        if (place < 0)
            return -1;
        const CPlayer* listed = walk.player[place];
        return (listed->GameIsHome ? SIDE_HOME : SIDE_AWAY) == side ? place : -1;
    };
    const auto among = [](const CPlayer* const* listed, const CPlayer* player) {
        for (int k = 0; k < kOnIceSlots; ++k)
            if (listed[k] == player)
                return true;
        return false;
    };
    for (int side = 0; side < 2; ++side) {
        const CPlayer* const* now = playersOnIce[side];
        const CPlayer* const* was = walk.onIce[side];
        // A side whose slots all hold whom they held moves nobody (most changes are one side's).
        if (std::equal(now, now + kOnIceSlots, was))
            continue;
        // Each slot's list as bits: a player whose bit is clear is not in it.
        uint64_t nowBits = 0;
        uint64_t wasBits = 0;
        for (int k = 0; k < kOnIceSlots; ++k) {
            nowBits |= now[k] ? engine::playerBit(now[k]) : 0;
            wasBits |= was[k] ? engine::playerBit(was[k]) : 0;
        }
        // The slots taken as sets: one moved between slots stays; one in two slots moves once (the second time
        // his place is found moved already).
        for (int k = 0; k < kOnIceSlots; ++k) {
            if (now[k] == was[k])
                continue;
            const CPlayer* in = now[k];
            if (in && ((wasBits & engine::playerBit(in)) == 0 || !among(was, in))) {
                // Settled above: his held rest is given, and he is held no more.
                const int place = moves(in, side);
                if (place >= 0 && hasPlace(walk.bench, place)) {
                    clearPlace(walk.bench, place);
                    clearPlace(walk.held, place);
                    setPlace(walk.ice, place);
                }
            }
            const CPlayer* out = was[k];
            if (out && ((nowBits & engine::playerBit(out)) == 0 || !among(now, out))) {
                const int place = moves(out, side);
                if (place >= 0 && hasPlace(walk.ice, place)) {
                    clearPlace(walk.ice, place);
                    openBenchPlace(place, walk.player[place], gameId);
                }
            }
        }
    }
    std::copy(&playersOnIce[0][0], &playersOnIce[0][0] + 2 * kOnIceSlots, &walk.onIce[0][0]);
}

void CSim::restOffIce(int32_t s)
{
    if (!game)
        return;
    // A stoppage rests every skater; a bench skater's step and stoppage rest are one rise up to his cap: neither
    // moves the cap, and min(min(e + s, cap) + r, cap) is min(e + s + r, cap) for any rest r of zero or more.
    const int stoppageRest = gameState == GAME_STATE_FACEOFF ? (penaltyCalled ? 20 : 10) : 0;
    // The running game, read once: nothing in the walk changes it.
    const Game* const running = game;
    const int32_t runningId = running->GetId();
    const auto restOnBench = [&](CPlayer* player, int place) {
        if (place < kBenchLinePlaces) {
            RunningSkaterLines& known = benchLines[place];
            // runningLinesHold with the running game read once.
            if (known.player == player && known.game == running && known.gameId == runningId && known.line &&
                player->GameSkaterLine == known.line && player->GameSkaterSeasonLine == known.season) {
                // The same sum as the player's routine: 32-bit, wrapping.
                known.line->extraValue = int32_t(uint32_t(known.line->extraValue) + uint32_t(s));
            } else {
                addSkaterStepSeconds(player, int(CPlayer::SkaterSeconds::Bench), s);
                known = RunningSkaterLines{player, game, game->GetId(), player->GameSkaterLine,
                                           player->GameSkaterSeasonLine};
            }
        } else {
            addSkaterStepSeconds(player, int(CPlayer::SkaterSeconds::Bench), s);
        }
        restoreEnergy(player, s + stoppageRest, gameEnergyCap(*player));
    };
    if (benchWalkHolds() || sortBenchWalk()) {
        BenchWalk& walk = benchWalk;
        // The skaters on the ice and those on the bench touch nothing of each other, so the two groups are
        // rested one after the other; the bench keeps its dressed order, as its lines are opened in it.
        // CPlayer::RestoreGameEnergy without the reset, written in place.
        if (stoppageRest != 0)
            forEachPlace(walk.ice, [&](int place) {
                CPlayer* player = walk.player[place];
                restoreEnergy(player, stoppageRest, gameEnergyCap(*player));
            });
        const int amount = s + stoppageRest;
        if (benchRestHeld && s >= 0 && amount >= 0) {
            BenchWalk::RestClock& clock = benchRestClock;
            const BenchWalk::RestClock before = clock;
            clock.rest += amount;
            clock.seconds += uint32_t(s);
            ++clock.steps;
            if ((walk.bench[0] & ~walk.held[0]) != 0 || (walk.bench[1] & ~walk.held[1]) != 0)
                restLooseBench(s, amount, before);
            if (walk.held[0] != 0 || walk.held[1] != 0)
                benchRestPending = true;
            return;
        }
        // A step that cannot be held (a rest below zero would not add up) comes after the held ones.
        settleBenchRest();
        forEachPlace(walk.bench, [&](int place) {
            CPlayer* player = walk.player[place];
            SkaterGameLine* line = walk.benchLine[place];
            if (line && player->GameSkaterLine == line && player->GameSkaterSeasonLine == walk.benchSeason[place]) {
                line->extraValue = int32_t(uint32_t(line->extraValue) + uint32_t(s));
                restoreEnergy(player, s + stoppageRest, gameEnergyCap(*player));
                return;
            }
            restOnBench(player, place);
            if (place < kBenchLinePlaces && runningLinesHold(benchLines[place], player)) {
                walk.benchLine[place] = benchLines[place].line;
                walk.benchSeason[place] = benchLines[place].season;
            }
        });
        return;
    }
    settleBenchRest();
    const QList<CPlayer*>& dressed = running->m_lPlayers;
    const int count = dressed.size();
    for (int place = 0; place < count; ++place) {
        CPlayer* player = dressed.at(place);
        if (!player || player->Position == POSITION_GOALIE)
            continue;
        const CPlayer* const* sideSlots = playersOnIce[player->GameIsHome ? SIDE_HOME : SIDE_AWAY];
        if (sideSlots[0] == player || sideSlots[1] == player || sideSlots[2] == player || sideSlots[3] == player ||
            sideSlots[4] == player || sideSlots[5] == player) {
            if (stoppageRest != 0)
                player->RestoreGameEnergy(stoppageRest, false);
            continue;
        }
        restOnBench(player, place);
    }
}

void CSim::restLooseBench(int32_t s, int amount, const BenchWalk::RestClock& before)
{
    BenchWalk& walk = benchWalk;
    const BenchWalk::RestClock& clock = benchRestClock;
    // A skater is held once his bench line and season line run for the game (the walk's entry, or his place's
    // record, holds them): his step is then only the sum and the capped rise, both kept for later. Until then his
    // step opens his lines as before, in walk order.
    const uint64_t loose[2] = {walk.bench[0] & ~walk.held[0], walk.bench[1] & ~walk.held[1]};
    forEachPlace(loose, [&](int place) {
        CPlayer* player = walk.player[place];
        const auto linesRun = [&]() {
            if (walk.benchLine[place] && player->GameSkaterLine == walk.benchLine[place] &&
                player->GameSkaterSeasonLine == walk.benchSeason[place])
                return true;
            if (place < kBenchLinePlaces && runningLinesHold(benchLines[place], player)) {
                walk.benchLine[place] = benchLines[place].line;
                walk.benchSeason[place] = benchLines[place].season;
                return true;
            }
            return false;
        };
        if (linesRun()) {
            setPlace(walk.held, place);
            walk.heldSince[place] = before;
            return;
        }
        if (place < kBenchLinePlaces) {
            addSkaterStepSeconds(player, int(CPlayer::SkaterSeconds::Bench), s);
            benchLines[place] =
                RunningSkaterLines{player, game, game->GetId(), player->GameSkaterLine, player->GameSkaterSeasonLine};
        } else {
            addSkaterStepSeconds(player, int(CPlayer::SkaterSeconds::Bench), s);
        }
        restoreEnergy(player, amount, gameEnergyCap(*player));
        if (linesRun()) {
            setPlace(walk.held, place);
            walk.heldSince[place] = clock;
        }
    });
}

inline void CSim::settleHeldPlace(int place)
{
    BenchWalk& walk = benchWalk;
    const BenchWalk::RestClock& clock = benchRestClock;
    BenchWalk::RestClock& since = walk.heldSince[place];
    if (since.steps == clock.steps)
        return;
    // Nothing in the loop opens other lines for a skater whose lines run: the held seconds are this line's.
    SkaterGameLine* line = walk.benchLine[place];
    line->extraValue = int32_t(uint32_t(line->extraValue) + (clock.seconds - since.seconds));
    // restoreEnergy with the summed rest, which may be wider than one step's. The clock only runs on by rests of
    // zero or more, so the sum is never below his energy, nor below the lowest 32-bit value restoreEnergy keeps it
    // above: only the cap is left to apply.
    CPlayer* player = walk.player[place];
    const int64_t raised = int64_t(player->GameEnergy) + (clock.rest - since.rest);
    player->GameEnergy = int32_t(std::min<int64_t>(raised, gameEnergyCap(*player)));
    since = clock;
}

void CSim::settleHeldBenchRest()
{
    benchRestPending = false;
    forEachPlace(benchWalk.held, [this](int place) { settleHeldPlace(place); });
}

void CSim::settleHeldRestOf(const CPlayer* player)
{
    // Each held skater's steps are his own: settling one of them early is the same as settling all. Only a walk
    // patched in place keeps its table of places (it is sorted in this loop, each player dressed once).
    if (!benchWalk.patchable) {
        settleHeldBenchRest();
        return;
    }
    const int place = benchWalk.placeOfPlayer(player);
    if (place >= 0 && hasPlace(benchWalk.held, place))
        settleHeldPlace(place);
}

void CSim::beginBenchRestHold()
{
    // The clock only ever runs on: a reading taken in any earlier frame still measures the steps since.
    settleBenchRest();
    benchRestHeld = true;
    // Clocks may have been set from outside since the last loop: the first step walks every dressed player.
    clockWalk.fresh = false;
    // So may positions, sides and dressed places: the walk is sorted afresh before it is patched.
    benchWalk.patchable = false;
}

void CSim::endBenchRestHold()
{
    settleBenchRest();
    benchRestHeld = false;
    clockWalk.fresh = false;
    // Outside the loop every bench skater is rested step by step again, and the walk is sorted at each change.
    BenchWalk& walk = benchWalk;
    walk.held[0] = walk.held[1] = 0;
    walk.patchable = false;
    // The next game's line-up writes the lists in place: the change driver's copies of them let go first.
    releaseGroupListCopies();
}

void CSim::settleHeldBenchRestOfSide(int side)
{
    if (!benchRestPending)
        return;
    const BenchWalk& walk = benchWalk;
    const bool home = side == SIDE_HOME;
    const uint64_t places[2] = {walk.held[0] & (home ? walk.home[0] : ~walk.home[0]),
                                walk.held[1] & (home ? walk.home[1] : ~walk.home[1])};
    forEachPlace(places, [this](int place) { settleHeldPlace(place); });
}

CSim::BenchRestFrame::BenchRestFrame(CSim& sim) : m_sim(sim)
{
    m_sim.beginBenchRestHold();
}

CSim::BenchRestFrame::~BenchRestFrame()
{
    m_sim.endBenchRestHold();
}

void CSim::creditNewPairPlaces(int side, int32_t s)
{
    // Each side's pairs in the order of their first place, then their second, the goalie last: the order in
    // which new pairs join the list.
    const int sideIndex = side == SIDE_HOME ? 0 : 1;
    QVector<PairTime>& pairs = side == SIDE_HOME ? homePairTimes : awayPairTimes;
    PairStepPlaces& last = pairStepPlaces[sideIndex];
    CPlayer* places[kOnIceSlots + 1];
    std::copy(playersOnIce[side], playersOnIce[side] + kOnIceSlots, places);
    places[kOnIceSlots] = goalieOf(side);
    PairShiftSets& kept = pairShiftSets[sideIndex];
    const bool keepSets = holdIceSeconds && game;
    if (kept.count > 0 && (!keepSets || kept.data != pairs.constData() || kept.size != pairs.size()))
        settlePairShiftSets(side);
    if (kept.current >= 0) {
        // The set leaving the ice holds its seconds; it has held none since it took the ice (they were pending).
        kept.sets[kept.current].heldSeconds = last.pendingSeconds;
        last.pendingSeconds = 0;
        kept.current = -1;
    } else {
        settleCurrentPairTimes(side);
    }
    if (keepSets && kept.count > 0) {
        const int found = findPairShiftSet(side, places);
        if (found >= 0) {
            // Its pairs stand where they were found: this step's seconds join the ones it held.
            PairShiftSet& set = kept.sets[found];
            std::copy(set.records, set.records + set.recordCount, last.records);
            last.recordCount = set.recordCount;
            last.pendingSeconds = set.heldSeconds + uint32_t(s);
            set.heldSeconds = 0;
            std::copy(std::begin(places), std::end(places), std::begin(last.places));
            last.listSize = pairs.size();
            ++pairPlacesWrites[sideIndex];
            kept.current = found;
            return;
        }
    }
    // The dressed place of each player, where the sheet copy last found him; -1 where it is not known.
    int dressed[kOnIceSlots + 1];
    for (int i = 0; i <= kOnIceSlots; ++i) {
        const DressedPlace& known = dressedPlaces[playerTableEntry(places[i])];
        dressed[i] = places[i] && known.player == places[i] && known.place >= 0 && known.place < kPairDressedPlaces
                         ? known.place
                         : -1;
    }
    const int(*known)[kOnIceSlots + 1] = pairPlaceCache[sideIndex];
    int16_t(*byPlayers)[kPairDressedPlaces] = pairPlaceByPlayers[sideIndex];
    PairTime* listed = pairs.data();
    int count = pairs.size();
    // A remembered place holds the pair's record when it holds the pair: each pair stands in the list once, at the
    // place where the table of pairs found it or appended it.
    const bool indexed = pairIndex[sideIndex].data == listed && pairIndex[sideIndex].size == count;
    const auto holds = [&](int place, const CPlayer* a, const CPlayer* b) {
        if (place < 0 || place >= count)
            return false;
        const PairTime& record = listed[place];
        return (record.a == a && record.b == b) || (record.a == b && record.b == a);
    };
    int pair = 0;
    for (int first = 0; first < kOnIceSlots; ++first) {
        CPlayer* a = places[first];
        if (!a)
            continue;
        const int firstPlace = dressed[first];
        for (int second = first + 1; second <= kOnIceSlots; ++second) {
            CPlayer* b = places[second];
            if (!b)
                continue;
            const bool byPlace = firstPlace >= 0 && dressed[second] >= 0;
            int place = byPlace && indexed ? byPlayers[firstPlace][dressed[second]] : -1;
            if (!holds(place, a, b)) {
                place = known[first][second];
                if (!holds(place, a, b)) {
                    addPairTimeOfPlaces(side, first, second, a, b, s);  // searches the list and may add to it
                    listed = pairs.data();
                    count = pairs.size();
                    place = known[first][second];  // the place it was found at or appended to
                    if (byPlace && place <= std::numeric_limits<int16_t>::max())
                        byPlayers[firstPlace][dressed[second]] = int16_t(place);
                    last.records[pair++] = place;
                    continue;
                }
            }
            listed[place].seconds += s;
            last.records[pair++] = place;
        }
    }
    std::copy(std::begin(places), std::end(places), std::begin(last.places));
    last.recordCount = pair;
    last.listSize = count;
    ++pairPlacesWrites[sideIndex];
    if (!keepSets)
        return;
    if (kept.count < PairShiftSets::kSets) {
        unsigned slot = pairSetSlotOf(places);
        while (kept.setAt[slot] != 0)
            slot = (slot + 1) & (PairShiftSets::kSlots - 1);
        kept.setAt[slot] = uint8_t(kept.count + 1);
        PairShiftSet& set = kept.sets[kept.count];
        std::copy(std::begin(places), std::end(places), std::begin(set.places));
        std::copy(last.records, last.records + pair, set.records);
        set.recordCount = pair;
        set.heldSeconds = 0;
        kept.current = kept.count++;
    }
    kept.data = pairs.constData();
    kept.size = count;
}

void CSim::creditOnIce(int32_t s)
{
    const int32_t situation = strengthSituation;
    // Inside the step loop a side's seconds are held while its shift goes on (iceShifts); shifts belong to the game
    // they were started in.
    const bool hold = holdIceSeconds && game;
    if (hold && (iceShiftGame != game || iceShiftGameId != game->GetId())) {
        settleIceSeconds();
        iceShiftGame = game;
        iceShiftGameId = game->GetId();
    }
    const bool even = isEvenStrength(situation);
    const uint32_t positionSeconds = uint32_t(std::max(s, 0));
    // The sides one after the other: what a step does to one skater (his lines, his position store, his energy and
    // endurance) reads and writes only his own records, and a side's pair times only its own list, so neither the
    // order of the skaters nor that of the sides matters.
    for (int side = 0; side < 2; ++side) {
        const int kind = even                           ? int(CPlayer::SkaterSeconds::EvenStrength)
                         : onPowerPlay(side, situation) ? int(CPlayer::SkaterSeconds::PowerPlay)
                                                        : int(CPlayer::SkaterSeconds::ShortHanded);
        IceShift& shift = iceShifts[side];
        PairStepPlaces& pairPlaces = pairStepPlaces[side == SIDE_HOME ? 0 : 1];
        CPlayer* const* onIce = playersOnIce[side];
        // One pass lowers the energy and endurance of the side's skaters; when the shift may go on (held seconds of
        // the same kind, the same skaters in the same slots), the same pass sees whether each is still on the
        // shift's lines. Every difference leaves a bit set in `moved`.
        // lessBy with the step widened once for the side.
        const int64_t step = s;
        const auto lower = [step](CPlayer* player) {
            player->GameEnergy = int32_t(std::max<int64_t>(int64_t(player->GameEnergy) - step, kLowestEnergy));
            player->GameEnduranceLeft = uint16_t(std::max<int64_t>(int64_t(player->GameEnduranceLeft) - step, 0));
        };
        const bool sameSkaters =
            hold && shift.kind == kind && samePointers<CSim::kOnIceSlots / 2>(onIce, shift.players);
        uintptr_t moved = sameSkaters ? 0 : 1;
        if (sameSkaters) {
            for (int slot = 0; slot < kOnIceSlots; ++slot) {
                CPlayer* player = onIce[slot];
                if (!player)
                    continue;
                moved |= (reinterpret_cast<uintptr_t>(player->GameSkaterLine) ^
                          reinterpret_cast<uintptr_t>(shift.lines[slot])) |
                         (reinterpret_cast<uintptr_t>(player->GameSkaterSeasonLine) ^
                          reinterpret_cast<uintptr_t>(shift.seasons[slot]));
                lower(player);
            }
        } else {
            for (int slot = 0; slot < kOnIceSlots; ++slot)
                if (CPlayer* player = onIce[slot])
                    lower(player);
        }
        // The pair times: the same players in the same places and a list that has neither grown nor shrunk keep
        // the same records, credited when the shift ends. A held shift's skaters are those of the last step; its
        // start set the pair places to them, and while no pair places were written since, they still hold them.
        const bool held = moved == 0;
        if (pairPlaces.listSize == (side == SIDE_HOME ? homePairTimes : awayPairTimes).size() &&
            goalieOf(side) == pairPlaces.places[kOnIceSlots] &&
            ((held && shift.pairPlacesWrite == pairPlacesWrites[side == SIDE_HOME ? 0 : 1]) ||
             samePointers<CSim::kOnIceSlots / 2>(onIce, pairPlaces.places)))
            pairPlaces.pendingSeconds += uint32_t(s);
        else
            creditNewPairPlaces(side, s);
        if (held) {
            // Below 0xFFFF plus one step the position sum cannot wrap, and where it stops it stops as the 16-bit
            // store would.
            shift.seconds += uint32_t(s);
            shift.positionSeconds = std::min<uint32_t>(shift.positionSeconds + positionSeconds, 0xFFFF);
            continue;
        }
        creditIceStep(side, kind, s, hold);
    }
}

void CSim::creditIceStep(int side, int kind, int32_t s, bool hold)
{
    // A skater's seconds go to the lines kept at his place in the dressed list, as the sheet copy remembers the
    // place; otherwise through the table of running lines.
    const auto addSeconds = [this](CPlayer* player, int side, int slot, CPlayer::SkaterSeconds kind, int32_t seconds) {
        // A unit stays on the ice for many steps: the lines found for a slot's player are kept at the slot, and
        // while they still are his running lines the seconds go straight to them.
        RunningSkaterLines& atSlot = iceLines[side][slot];
        if (runningLinesHold(atSlot, player)) {
            addStepSeconds(atSlot.line, atSlot.season, kind, seconds);
            return;
        }
        const DressedPlace& placed = dressedPlaces[playerTableEntry(player)];
        const int place = game && placed.player == player && placed.place >= 0 && placed.place < kBenchLinePlaces &&
                                  placed.place < game->m_lPlayers.size() &&
                                  game->m_lPlayers.at(placed.place) == player
                              ? placed.place
                              : -1;
        if (place < 0) {
            addSkaterStepSeconds(player, int(kind), seconds);
        } else {
            RunningSkaterLines& known = benchLines[place];
            if (runningLinesHold(known, player)) {
                addStepSeconds(known.line, known.season, kind, seconds);
            } else {
                addSkaterStepSeconds(player, int(kind), seconds);
                known = RunningSkaterLines{player, game, game->GetId(), player->GameSkaterLine,
                                           player->GameSkaterSeasonLine};
            }
        }
        if (game)
            atSlot = RunningSkaterLines{player, game, game->GetId(), player->GameSkaterLine,
                                        player->GameSkaterSeasonLine};
    };
    IceShift& shift = iceShifts[side];
    // The shift that ends is settled; it is cleared below unless a new one is written over every field of it.
    const bool ended = shift.kind >= 0;
    if (ended)
        settleIceShift(shift);
    const bool even = kind == int(CPlayer::SkaterSeconds::EvenStrength);
    const uint32_t positionSeconds = uint32_t(std::max(s, 0));
    if (hold && game) {
        // When every skater's running lines are known at his slot or his dressed place, the shift starts held with
        // this step in it: what startIceShift would take after the step went in skater by skater, the seconds one
        // sum more (the 32-bit sums wrap; the position seconds are at least zero, so the capped sum is the same).
        RunningSkaterLines* found[kOnIceSlots] = {};
        bool known = true;
        for (int slot = 0; slot < kOnIceSlots && known; ++slot) {
            CPlayer* player = playersOnIce[side][slot];
            if (!player)
                continue;
            RunningSkaterLines& atSlot = iceLines[side][slot];
            if (runningLinesHold(atSlot, player)) {
                found[slot] = &atSlot;
                continue;
            }
            const DressedPlace& placed = dressedPlaces[playerTableEntry(player)];
            const int place = placed.player == player && placed.place >= 0 && placed.place < kBenchLinePlaces &&
                                      placed.place < game->m_lPlayers.size() &&
                                      game->m_lPlayers.at(placed.place) == player
                                  ? placed.place
                                  : -1;
            if (place >= 0 && runningLinesHold(benchLines[place], player))
                found[slot] = &benchLines[place];
            else
                known = false;
        }
        if (known) {
            for (int slot = 0; slot < kOnIceSlots; ++slot) {
                CPlayer* player = playersOnIce[side][slot];
                shift.players[slot] = player;
                shift.lines[slot] = player ? player->GameSkaterLine : nullptr;
                shift.seasons[slot] = player ? player->GameSkaterSeasonLine : nullptr;
                const int position = kSlotPositions[slot];
                shift.positionIndex[slot] =
                    int8_t(player && even && position >= 0 && position != player->Position ? position * 2 + 1 : -1);
                if (player && found[slot] != &iceLines[side][slot])
                    iceLines[side][slot] = *found[slot];
            }
            shift.kind = kind;
            shift.seconds = uint32_t(s);
            shift.positionSeconds = std::min<uint32_t>(positionSeconds, 0xFFFF);
            shift.pairPlacesWrite = pairPlacesWrites[side == SIDE_HOME ? 0 : 1];
            return;
        }
    }
    if (ended)
        shift = IceShift();
    CPlayer* const* onIce = playersOnIce[side];
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
        CPlayer* player = onIce[slot];
        if (!player)
            continue;
        addSeconds(player, side, slot, CPlayer::SkaterSeconds(kind), s);
        const int position = kSlotPositions[slot];
        if (even && position >= 0 && position != player->Position) {
            // The seconds at the position, as CPlayer::SetPositionRating keeps them: only in a store the
            // player has; seconds beyond its 16 bits stay at its top.
            QVector<uint16_t>& ratings = player->PositionRatings;
            const int index = position * 2 + 1;
            if (index < ratings.size()) {
                const uint32_t seconds = uint32_t(ratings.at(index)) + positionSeconds;
                ratings[index] = uint16_t(std::min<uint32_t>(seconds, 0xFFFF));
            }
        }
    }
    if (hold)
        startIceShift(side, kind);
}

void CSim::startIceShift(int side, int kind)
{
    // The step was credited to the side's skaters one by one; their next steps are held once every one's lines
    // run. Nothing inside the step loop moves a player's position or the size of his position store, so the
    // place of his seconds at the slot's position is found once per shift.
    IceShift& shift = iceShifts[side];
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
        CPlayer* player = playersOnIce[side][slot];
        if (player && !runningLinesHold(iceLines[side][slot], player))
            return;
    }
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
        CPlayer* player = playersOnIce[side][slot];
        shift.players[slot] = player;
        shift.lines[slot] = player ? player->GameSkaterLine : nullptr;
        shift.seasons[slot] = player ? player->GameSkaterSeasonLine : nullptr;
        const int position = kSlotPositions[slot];
        shift.positionIndex[slot] =
            int8_t(player && kind == int(CPlayer::SkaterSeconds::EvenStrength) && position >= 0 &&
                           position != player->Position
                       ? position * 2 + 1
                       : -1);
    }
    shift.kind = kind;
    shift.seconds = 0;
    shift.positionSeconds = 0;
    // This step's pair credit, made before, left the pair places as the ice stands.
    shift.pairPlacesWrite = pairPlacesWrites[side == SIDE_HOME ? 0 : 1];
}

void CSim::settleIceShift(IceShift& shift)
{
    const uint32_t seconds = shift.seconds;
    const uint32_t atPosition = shift.positionSeconds;
    shift.seconds = 0;
    shift.positionSeconds = 0;
    if (shift.kind < 0)
        return;
    if (seconds != 0) {
        // addStepSeconds with its kind looked up once for the shift: the same 32-bit, wrapping sums.
        int32_t SkaterGameLine::*onLine = &SkaterGameLine::timeOnIce;
        int32_t SkaterSeasonLine::*onSeason = &SkaterSeasonLine::timeOnIce;
        switch (CPlayer::SkaterSeconds(shift.kind)) {
        case CPlayer::SkaterSeconds::EvenStrength:
            break;
        case CPlayer::SkaterSeconds::PowerPlay:
            onLine = &SkaterGameLine::powerPlayTimeOnIce;
            onSeason = &SkaterSeasonLine::powerPlayTimeOnIce;
            break;
        case CPlayer::SkaterSeconds::ShortHanded:
            onLine = &SkaterGameLine::shorthandedTimeOnIce;
            onSeason = &SkaterSeasonLine::shorthandedTimeOnIce;
            break;
        case CPlayer::SkaterSeconds::Bench:
            onLine = &SkaterGameLine::extraValue;
            onSeason = nullptr;
            break;
        }
        for (int slot = 0; slot < kOnIceSlots; ++slot) {
            if (!shift.players[slot])
                continue;
            int32_t& value = shift.lines[slot]->*onLine;
            value = int32_t(uint32_t(value) + seconds);
            if (SkaterSeasonLine* season = shift.seasons[slot]; season && onSeason) {
                int32_t& total = season->*onSeason;
                total = int32_t(uint32_t(total) + seconds);
            }
        }
    }
    // Most shifts have every skater at his own position (every place -1, all bits set): nothing to add there.
    static_assert(sizeof(shift.positionIndex) == 6, "the six places are read as one word");
    uint64_t places = 0;
    std::memcpy(&places, shift.positionIndex, sizeof(shift.positionIndex));
    if (atPosition == 0 || places == 0xFFFFFFFFFFFFull)
        return;
    for (int slot = 0; slot < kOnIceSlots; ++slot) {
        CPlayer* player = shift.players[slot];
        const int index = shift.positionIndex[slot];
        if (!player || index < 0)
            continue;
        QVector<uint16_t>& ratings = player->PositionRatings;
        if (index < ratings.size()) {
            const uint32_t sum = uint32_t(ratings.at(index)) + atPosition;
            ratings[index] = uint16_t(std::min<uint32_t>(sum, 0xFFFF));
        }
    }
}

void CSim::settleIceSeconds()
{
    for (IceShift& shift : iceShifts) {
        settleIceShift(shift);
        shift = IceShift();
    }
    iceShiftGame = nullptr;
    iceShiftGameId = -1;
}

void CSim::settleIceSecondsOf(const CPlayer* player)
{
    if (!holdIceSeconds || !player)
        return;
    for (IceShift& shift : iceShifts) {
        // A shift settled since its last step holds nothing.
        if (shift.seconds == 0 && shift.positionSeconds == 0)
            continue;
        static_assert(kOnIceSlots == 6, "the six slots are compared one by one");
        const CPlayer* const* in = shift.players;
        if (in[0] == player || in[1] == player || in[2] == player || in[3] == player || in[4] == player ||
            in[5] == player)
            settleIceShift(shift);
    }
}

void CSim::releaseIceSeconds()
{
    settleIceSeconds();
    settleOffIceCounts();
    settlePairShiftSets(SIDE_HOME);
    settlePairShiftSets(SIDE_AWAY);
    holdIceSeconds = false;
    sideSkaterPlaces.game = nullptr;  // what the loop's skater places stand on may change before the next loop
}

void CSim::holdLiveStep()
{
    // A paused hold goes on only if what it stands on is as it was at the pause.
    resumeLiveHold();
    // While the hold lasts nothing but the ticks' own engine routines runs, and none of them moves a position.
    if (liveHold)
        return;
    // The first held tick since the game was last settled: a writer may have moved positions since, so the places
    // of the shifts' position seconds are found anew.
    for (IceShift& shift : iceShifts) {
        // Only seconds at even strength count at a position: another kind's places are all -1 whatever the
        // positions are.
        if (shift.kind != int(CPlayer::SkaterSeconds::EvenStrength))
            continue;
        for (int slot = 0; slot < kOnIceSlots; ++slot) {
            const CPlayer* player = shift.players[slot];
            const int position = kSlotPositions[slot];
            const int8_t index =
                int8_t(player && shift.kind == int(CPlayer::SkaterSeconds::EvenStrength) && position >= 0 &&
                               position != player->Position
                           ? position * 2 + 1
                           : -1);
            if (index != shift.positionIndex[slot]) {
                // What it holds was earned at the places it started with; the next step starts a new one.
                settleIceShift(shift);
                shift = IceShift();
                break;
            }
        }
    }
    // It starts holding as the loop does when it starts; what a pause notes is noted anew.
    liveHold = true;
    livePauseMarkCurrent = false;
    holdIceSeconds = true;
    beginBenchRestHold();
}

bool CSim::livePauseMarkHolds() const
{
    const LivePauseMark& mark = livePauseMark;
    if (!game || mark.game != game || mark.gameId != game->GetId())
        return false;
    const QList<CPlayer*>& dressed = game->m_lPlayers;
    const int count = dressed.size();
    if (mark.dressedCount != count || count > kBenchWalkPlaces ||
        mark.dressedData != (count > 0 ? static_cast<const void*>(&dressed.at(0)) : nullptr))
        return false;
    // The list's own storage, unchanged since the pause (its address and size are).
    const CPlayer* const* players = count > 0 ? &dressed.at(0) : nullptr;
    for (int place = 0; place < count; ++place) {
        const LivePauseMark::Place& was = mark.places[place];
        const CPlayer* player = players[place];
        if (player != was.player)
            return false;
        if (player && (player->GameSkaterLine != was.line || player->GameSkaterSeasonLine != was.season ||
                       player->Position != was.position || (player->GameIsHome != 0) != was.home))
            return false;
    }
    return true;
}

void CSim::pauseLiveHold()
{
    liveHoldPaused = false;
    if (!liveHold)
        return;
    const int count = game ? game->m_lPlayers.size() : 0;
    if (!game || count > kBenchWalkPlaces) {
        settleLiveStep();
        return;
    }
    // What the paused screen's panels read: the time on ice and the energies of both sides.
    for (IceShift& shift : iceShifts)
        settleIceShift(shift);
    settleBenchRest();
    liveHoldPaused = true;
    if (livePauseMarkCurrent)
        return;
    LivePauseMark& mark = livePauseMark;
    const QList<CPlayer*>& dressed = game->m_lPlayers;
    mark.game = game;
    mark.gameId = game->GetId();
    mark.dressedCount = count;
    mark.dressedData = count > 0 ? static_cast<const void*>(&dressed.at(0)) : nullptr;
    const CPlayer* const* players = count > 0 ? &dressed.at(0) : nullptr;
    for (int place = 0; place < count; ++place) {
        const CPlayer* player = players[place];
        LivePauseMark::Place& noted = mark.places[place];
        noted.player = player;
        if (!player)
            continue;
        noted.line = player->GameSkaterLine;
        noted.season = player->GameSkaterSeasonLine;
        noted.position = player->Position;
        noted.home = player->GameIsHome != 0;
    }
    livePauseMarkCurrent = true;
}

void CSim::resumeLiveHold()
{
    if (!liveHoldPaused)
        return;
    liveHoldPaused = false;
    // Something the walks stand on was written while play waited without settling first: what is held is given
    // (the time on ice and the rest were given at the pause) and the next tick holds afresh.
    if (liveHold && !livePauseMarkHolds())
        settleLiveStep();  // also ends the hold, and with it the mark
}

void CSim::settleLiveStep()
{
    liveHoldPaused = false;
    if (!liveHold)
        return;
    // What releaseIceSeconds gives, the shifts going on with nothing held. Sets of pair places are held only once
    // a change made one.
    for (IceShift& shift : iceShifts)
        settleIceShift(shift);
    settleOffIceCounts();
    for (int side : {SIDE_HOME, SIDE_AWAY}) {
        const PairShiftSets& sets = pairShiftSets[side == SIDE_HOME ? 0 : 1];
        if (sets.count > 0 || sets.current >= 0 || sets.data || sets.size != -1)
            settlePairShiftSets(side);
    }
    endBenchRestHold();
    holdIceSeconds = false;
    sideSkaterPlaces.game = nullptr;  // what the held skater places stand on may change before the next hold
    liveHold = false;
    livePauseMarkCurrent = false;
}

uint32_t CSim::heldIceSecondsOf(const CPlayer* player) const
{
    if (!liveHold || !player)
        return 0;
    uint32_t held = 0;
    for (const IceShift& shift : iceShifts) {
        // As settleIceShift adds them: to the line each slot's skater had when the shift started, of its kind.
        if (shift.seconds == 0 || shift.kind < 0 || shift.kind == int(CPlayer::SkaterSeconds::Bench))
            continue;
        for (int slot = 0; slot < kOnIceSlots; ++slot)
            if (shift.players[slot] == player && shift.lines[slot] && shift.lines[slot] == player->GameSkaterLine)
                held += shift.seconds;
    }
    return held;
}

void CSim::settleLiveReads(int iceSide, int benchSide)
{
    if (!liveHold)
        return;
    if (iceSide == SIDE_HOME || iceSide == SIDE_AWAY)
        settleIceShift(iceShifts[iceSide]);
    if (benchSide == SIDE_HOME || benchSide == SIDE_AWAY)
        settleHeldBenchRestOfSide(benchSide);
}

void CSim::settlePairTimes(int side)
{
    settlePairShiftSets(side);
    settleCurrentPairTimes(side);
}

void CSim::settleCurrentPairTimes(int side)
{
    PairStepPlaces& last = pairStepPlaces[side == SIDE_HOME ? 0 : 1];
    const uint32_t pending = last.pendingSeconds;
    last.pendingSeconds = 0;
    QVector<PairTime>& pairs = side == SIDE_HOME ? homePairTimes : awayPairTimes;
    if (pending == 0)
        return;
    // The records of the places' pairs; the same 32-bit, wrapping sum as step by step. The list may have been
    // written from elsewhere since (grown, edited or put in anew): a record takes the seconds where it still holds
    // its pair, as it would have taken them step by step; a record gone with its list has none to take.
    const int count = pairs.size();
    forEachPlacePair(last.places, [&](int pair, const CPlayer* a, const CPlayer* b) {
        if (pair >= last.recordCount)
            return;
        const int place = last.records[pair];
        if (place < count && holdsPair(pairs.at(place), a, b)) {
            PairTime& record = pairs[place];
            record.seconds = int32_t(uint32_t(record.seconds) + pending);
        }
    });
}

int CSim::findPairShiftSet(int side, CPlayer* const* places) const
{
    static_assert(PairShiftSets::kSlots == 128 && PairShiftSets::kSets < PairShiftSets::kSlots,
                  "a slot comes of the top seven bits, and a probe always ends at an empty one");
    const PairShiftSets& kept = pairShiftSets[side == SIDE_HOME ? 0 : 1];
    for (unsigned slot = pairSetSlotOf(places);; slot = (slot + 1) & (PairShiftSets::kSlots - 1)) {
        const int entry = kept.setAt[slot];
        if (entry == 0)
            return -1;
        if (std::equal(places, places + kOnIceSlots + 1, kept.sets[entry - 1].places))
            return entry - 1;
    }
}

void CSim::settlePairShiftSets(int side)
{
    PairShiftSets& kept = pairShiftSets[side == SIDE_HOME ? 0 : 1];
    if (kept.count > 0) {
        QVector<PairTime>& pairs = side == SIDE_HOME ? homePairTimes : awayPairTimes;
        const int count = pairs.size();
        const bool asLeft = kept.data == pairs.constData() && kept.size == count;
        for (int i = 0; i < kept.count; ++i) {
            PairShiftSet& set = kept.sets[i];
            const uint32_t held = set.heldSeconds;
            set.heldSeconds = 0;
            if (held == 0)
                continue;
            // The same 32-bit, wrapping sums as step by step.
            if (asLeft) {
                PairTime* listed = pairs.data();
                for (int pair = 0; pair < set.recordCount; ++pair) {
                    PairTime& record = listed[set.records[pair]];
                    record.seconds = int32_t(uint32_t(record.seconds) + held);
                }
                continue;
            }
            // Written from elsewhere: only a record that still holds its pair is the one the seconds were for.
            forEachPlacePair(set.places, [&](int pair, const CPlayer* a, const CPlayer* b) {
                const int place = set.records[pair];
                if (place < count && holdsPair(pairs.at(place), a, b)) {
                    PairTime& record = pairs[place];
                    record.seconds = int32_t(uint32_t(record.seconds) + held);
                }
            });
        }
    }
    kept.count = 0;
    std::fill(std::begin(kept.setAt), std::end(kept.setAt), uint8_t(0));
    kept.current = -1;
    kept.data = nullptr;
    kept.size = -1;
}

void CSim::forgetPairStepPlaces()
{
    for (PairShiftSets& kept : pairShiftSets) {
        for (int i = 0; i < kept.count; ++i)
            kept.sets[i].heldSeconds = 0;  // the list they were held for is gone
    }
    settlePairShiftSets(SIDE_HOME);
    settlePairShiftSets(SIDE_AWAY);
    std::fill(std::begin(pairStepPlaces), std::end(pairStepPlaces), PairStepPlaces());
    ++pairPlacesWrites[0];
    ++pairPlacesWrites[1];
}

void CSim::addSkaterStepSeconds(CPlayer* player, int kind, int32_t seconds)
{
    const auto secondsKind = CPlayer::SkaterSeconds(kind);
    // The player's entry is one of four neighbours of his place in the table, else the first free one of them.
    const int entry = playerTableEntry(player);
    RunningSkaterLines* found = nullptr;
    for (int probe = 0; probe < 4 && !found; ++probe) {
        RunningSkaterLines& candidate = runningSkaterLines[(entry + probe) % kRunningSkaterLines];
        if (candidate.player == player)
            found = &candidate;
    }
    for (int probe = 0; probe < 4 && !found; ++probe) {
        RunningSkaterLines& candidate = runningSkaterLines[(entry + probe) % kRunningSkaterLines];
        if (!candidate.player)
            found = &candidate;
    }
    RunningSkaterLines& known = found ? *found : runningSkaterLines[entry];
    if (!runningLinesHold(known, player)) {
        player->AddSkaterGameSeconds(secondsKind, seconds, game);
        if (game)
            known = RunningSkaterLines{player, game, game->GetId(), player->GameSkaterLine, player->GameSkaterSeasonLine};
        return;
    }
    addStepSeconds(known.line, known.season, secondsKind, seconds);
}

void CSim::addPairTime(int side, CPlayer* a, CPlayer* b, int32_t seconds)
{
    QVector<PairTime>& pairs = side == SIDE_HOME ? homePairTimes : awayPairTimes;
    for (PairTime& pair : pairs) {
        if ((pair.a == a && pair.b == b) || (pair.a == b && pair.b == a)) {
            pair.seconds += seconds;
            return;
        }
    }
    PairTime pair;
    pair.a = a;
    pair.b = b;
    pair.seconds = seconds;
    pairs.append(pair);
}

void CSim::addPairTimeOfPlaces(int side, int first, int second, CPlayer* a, CPlayer* b, int32_t seconds)
{
    QVector<PairTime>& pairs = side == SIDE_HOME ? homePairTimes : awayPairTimes;
    const auto samePair = [a, b](const PairTime& pair) {
        return (pair.a == a && pair.b == b) || (pair.a == b && pair.b == a);
    };
    // Each pair stands in the list once, so a remembered place is the pair's whenever it still holds it: first the
    // place of the pair of on-ice places, then the table of pairs by their players, then a search.
    const int sideIndex = side == SIDE_HOME ? 0 : 1;
    int& cached = pairPlaceCache[sideIndex][first][second];
    const int count = pairs.size();
    const PairTime* listed = pairs.constData();
    if (cached >= 0 && cached < count && samePair(listed[cached])) {
        pairs.data()[cached].seconds += seconds;
        return;
    }
    const auto append = [&] {
        PairTime pair;
        pair.a = a;
        pair.b = b;
        pair.seconds = seconds;
        pairs.append(pair);  // at the place remembered
    };
    constexpr int kMask = kPairPlacesByPlayers - 1;
    static_assert((kPairPlacesByPlayers & kMask) == 0, "the pair table is probed by a mask");
    const auto slotOf = [](const CPlayer* x, const CPlayer* y) {
        const uintptr_t mixed = (reinterpret_cast<uintptr_t>(x) ^ reinterpret_cast<uintptr_t>(y)) >> 4;
        return int((mixed ^ (mixed >> 11)) & kMask);
    };
    // At most half full, so that every probe ends soon at an empty slot.
    if (count < kPairPlacesByPlayers / 2) {
        PairIndex& index = pairIndex[sideIndex];
        if (index.data != listed || index.size != count) {
            // Built from the list in its order: a pair listed twice is found at its first place, as by a search.
            // The places remembered by players may stand for another list: they are forgotten.
            std::fill(std::begin(index.places), std::end(index.places), -1);
            std::fill(&pairPlaceByPlayers[sideIndex][0][0],
                      &pairPlaceByPlayers[sideIndex][0][0] + kPairDressedPlaces * kPairDressedPlaces, int16_t(-1));
            for (int place = 0; place < count; ++place) {
                const PairTime& pair = listed[place];
                for (int probe = slotOf(pair.a, pair.b);; probe = (probe + 1) & kMask) {
                    const int held = index.places[probe];
                    if (held < 0) {
                        index.places[probe] = place;
                        break;
                    }
                    const PairTime& other = listed[held];
                    if ((other.a == pair.a && other.b == pair.b) || (other.a == pair.b && other.b == pair.a))
                        break;
                }
            }
        }
        for (int probe = slotOf(a, b);; probe = (probe + 1) & kMask) {
            const int held = index.places[probe];
            if (held < 0) {
                // A new pair: every listed pair is in the table, so the list need not be searched.
                index.places[probe] = count;
                cached = count;
                append();
                index.data = pairs.constData();
                index.size = pairs.size();
                return;
            }
            if (samePair(listed[held])) {
                cached = held;
                pairs.data()[held].seconds += seconds;
                index.data = pairs.constData();
                return;
            }
        }
    }
    for (cached = 0; cached < count; ++cached) {
        if (samePair(listed[cached])) {
            pairs.data()[cached].seconds += seconds;
            return;
        }
    }
    // A new pair: the search above went through the whole list, so it is appended without searching again.
    append();
}

int32_t CSim::pairTime(int side, const CPlayer* a, const CPlayer* b) const
{
    const QVector<PairTime>& pairs = side == SIDE_HOME ? homePairTimes : awayPairTimes;
    const PairStepPlaces& last = pairStepPlaces[side == SIDE_HOME ? 0 : 1];
    for (int place = 0; place < pairs.size(); ++place) {
        const PairTime& pair = pairs.at(place);
        if (!((pair.a == a && pair.b == b) || (pair.a == b && pair.b == a)))
            continue;
        // The running shift's seconds are added to its records only when it ends.
        uint32_t seconds = uint32_t(pair.seconds);
        if (last.pendingSeconds != 0)
            forEachPlacePair(last.places, [&](int at, const CPlayer* first, const CPlayer* second) {
                if (at < last.recordCount && last.records[at] == place && holdsPair(pair, first, second))
                    seconds += last.pendingSeconds;
            });
        // So are those the sets of places held, as settling them would give them.
        const PairShiftSets& kept = pairShiftSets[side == SIDE_HOME ? 0 : 1];
        const bool asLeft = kept.data == pairs.constData() && kept.size == pairs.size();
        for (int i = 0; i < kept.count; ++i) {
            const PairShiftSet& set = kept.sets[i];
            if (set.heldSeconds == 0)
                continue;
            forEachPlacePair(set.places, [&](int at, const CPlayer* first, const CPlayer* second) {
                if (set.records[at] == place && (asLeft || holdsPair(pair, first, second)))
                    seconds += set.heldSeconds;
            });
        }
        return int32_t(seconds);
    }
    return 0;
}

void CSim::releaseOnPowerPlayGoal(bool homeSide)
{
    bool& release = homeSide ? homePenaltyRelease : awayPenaltyRelease;
    if (!release)
        return;
    // The flag answers one goal: it is spent whether or not a penalty could end.
    release = false;
    if ((homeSide ? homeMinorsInBox : awayMinorsInBox) == 0)
        return;
    for (const PendingPenalty& record : homeSide ? homePenalties : awayPenalties) {
        if (record.inBox != 1)
            continue;
        CPlayer* serving = CPlayer::get(record.servingPlayerId);
        if (!serving || !serving->penaltyEndsOnGoal || serving->GameStateValueA <= 0)
            continue;
        const PenaltyType* type = penaltyTypes.value(record.penaltyTypeId, nullptr);
        if (!isCountedMinor(type))
            continue;
        if (type->kind == PENALTY_DOUBLE_MINOR && serving->GameStateValueA > kSecondHalfOfDoubleMinor) {
            // Its second half goes on as the same power play: the chance was counted when it was called.
            serving->GameStateValueA = kSecondHalfOfDoubleMinor;
        } else {
            serving->GameStateValueA = 0;
        }
        if (CPlayer* offender = CPlayer::get(record.deferredMisconductPlayerId)) {
            offender->GameStateValueB = kMisconductSeconds;
            clocksStarted();
        }
        return;
    }
}

bool CSim::expirePenalties(bool homeSide)
{
    QVector<PendingPenalty>& records = homeSide ? homePenalties : awayPenalties;
    int32_t& minors = homeSide ? homeMinorsInBox : awayMinorsInBox;
    int32_t& majors = homeSide ? homeMajorsInBox : awayMajorsInBox;
    bool powerPlayStarted = false;
    int i = 0;
    while (i < records.size()) {
        const PendingPenalty record = records.at(i);
        CPlayer* serving = CPlayer::get(record.servingPlayerId);
        if (record.inBox != 1 || !serving || serving->GameStateValueA != 0) {
            ++i;
            continue;
        }
        if (gameState != GAME_STATE_FACEOFF) {
            // During play only a counted penalty ends, and only where the table knows the new situation.
            const PlayRelease* change = isCounted(penaltyTypes.value(record.penaltyTypeId, nullptr))
                                            ? playRelease(homeSide, strengthSituation)
                                            : nullptr;
            if (!change) {
                ++i;
                continue;
            }
            returnFromPenaltyBox(serving, homeSide);
            strengthSituation = change->after;
            const int first = change->evenCodes ? UNIT_CODE_EVEN_FORWARDS : UNIT_CODE_SPECIAL_FORWARDS;
            homeUnitCodes[first] = change->homeForwards;
            homeUnitCodes[first + 1] = change->homeDefence;
            awayUnitCodes[first] = change->awayForwards;
            awayUnitCodes[first + 1] = change->awayDefence;
            powerPlayStarted = powerPlayStarted || change->powerPlayStarts;
        }
        serving->GameStateValueA = -1;
        // Every record he was serving ends with his clock; each gives its place in the box back.
        for (const PendingPenalty& served : records) {
            if (served.inBox != 1 || served.servingPlayerId != record.servingPlayerId)
                continue;
            if (CPlayer* offender = CPlayer::get(served.deferredMisconductPlayerId)) {
                offender->GameStateValueB = kMisconductSeconds;
                clocksStarted();
            }
            const PenaltyType* type = penaltyTypes.value(served.penaltyTypeId, nullptr);
            if (isCountedMinor(type))
                minors = std::max(0, minors - 1);
            else if (type && type->kind == PENALTY_MAJOR)
                majors = std::max(0, majors - 1);
        }
        removePenaltyEntries(homeSide, record.servingPlayerId);
        i = 0;  // records before this one may have gone with it, and the situation may have moved on
    }
    return powerPlayStarted;
}

const PenaltyType* CSim::servedPenaltyType(bool homeSide, int32_t playerId) const
{
    const QVector<PendingPenalty>& records = homeSide ? homePenalties : awayPenalties;
    for (int i = records.size() - 1; i >= 0; --i)
        if (records.at(i).servingPlayerId == playerId)
            return penaltyTypes.value(records.at(i).penaltyTypeId, nullptr);
    return nullptr;
}

void CSim::removePenaltyEntries(bool homeSide, int32_t playerId)
{
    QVector<PendingPenalty>& records = homeSide ? homePenalties : awayPenalties;
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [playerId](const PendingPenalty& record) {
                                     return record.inBox == 1 && record.servingPlayerId == playerId;
                                 }),
                  records.end());
}

void CSim::returnFromPenaltyBox(CPlayer* player, bool homeSide)
{
    if (!player)
        return;
    settleBenchRest();
    const int side = homeSide ? SIDE_HOME : SIDE_AWAY;
    CPlayer** own = playersOnIce[side];
    CPlayer** other = playersOnIce[1 - side];
    const int32_t s = strengthSituation;
    // Back into a 4-on-3 or 5-on-3 style unit: beside the centre when there is one, else at centre.
    const auto intoGap = [own, player]() { own[own[1] ? 4 : 1] = player; };
    switch (s) {
    case STRENGTH_4_ON_4:
        own[2] = player;
        break;
    case STRENGTH_3_ON_3:
        own[4] = player;
        other[4] = other[1];
        other[1] = nullptr;
        break;
    case STRENGTH_5_ON_4:
        if (!homeSide)
            own[2] = player;
        break;
    case STRENGTH_5_ON_3:
    case STRENGTH_4_ON_3:
        if (!homeSide)
            intoGap();
        break;
    case STRENGTH_4_ON_5:
        if (homeSide)
            own[2] = player;
        break;
    case STRENGTH_3_ON_5:
    case STRENGTH_3_ON_4:
        if (homeSide)
            intoGap();
        break;
    default:
        break;
    }
}

void CSim::changeRequestedGoalie(bool homeSide)
{
    bool& requested = homeSide ? homeGoalieChangeRequested : awayGoalieChangeRequested;
    CPlayer*& goalie = homeSide ? homeGoalie : awayGoalie;
    CPlayer*& backup = homeSide ? homeBackupGoalie : awayBackupGoalie;
    if (!requested || !goalie || !backup)
        return;  // kept for a later step
    std::swap(goalie, backup);
    countFirstAppearance(goalie);
    requested = false;
}
