// CSim: a shot the goalie stops: its record, then the freeze or the rebound and who takes it.
#include "engine/on_ice_sort.h"
#include "foundation/trace_log.h"
#include "engine/play_by_play_texts.h"
#include "engine/step_text.h"
#include "engine/shot_support.h"
#include "world/leagues/game.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cstring>
#include <iterator>

using namespace shots;

namespace {

constexpr uint16_t kNoMoreReboundShots = 3;  // shotPhase after a saved rebound shot
constexpr int kSaveTextRoom = 192;           // characters that most saves' texts fit in

double reboundDefence(const CPlayer* p)
{
    return p->GameAttributes[GAME_DEFENSIVE_READ] + 0.5 * p->GameAttributes[GAME_PUCKHANDLING];
}
double reboundAttackPresence(const CPlayer* p)
{
    return p->GameAttributes[GAME_PUCKHANDLING] + 0.5 * p->GameAttributes[GAME_BRAVERY];
}
double reboundAttack(const CPlayer* p)
{
    return p->GameAttributes[GAME_GETTING_OPEN] + 0.5 * p->GameAttributes[GAME_OFFENSIVE_READ];
}
double reboundDefencePresence(const CPlayer* p)
{
    return p->GameAttributes[GAME_CHECKING] + 0.5 * p->GameAttributes[GAME_DEFENSIVE_READ];
}

template <typename F>
double sumOf(const OnIceList& list, F value)
{
    double sum = 0.0;
    for (const CPlayer* p : list)
        sum += value(p);
    return sum;
}

// A slot of the kept skaters' table of ids.
unsigned idSlotOf(int32_t id)
{
    return unsigned((uint64_t(uint32_t(id)) * 0x9E3779B97F4A7C15ull) >> 56);
}

}  // namespace

void CSim::startShotEvent(uint16_t kind, int teamSide)
{
    eventScratch = GameEvent();
    eventScratch.m_nKind = kind;
    eventScratch.m_nTime = uint16_t(elapsedPeriodSeconds(clockSeconds, periodIndex + 1));
    eventScratch.m_nPeriod = uint16_t(periodIndex + 1);
    eventScratch.m_nSituation = uint16_t(overtimeCount);
    const CTeam* team = teamOf(teamSide);
    eventScratch.m_nTeamId = team ? uint16_t(team->GetId()) : uint16_t(0);
    eventScratch.m_nDetail3 = uint16_t(currentZone);
}

void CSim::appendShotEvent()
{
    if (game)
        recordEvent();
}

void CSim::creditIceCounter(int side, bool onIce, int counter, int goalCounter)
{
    statDelta.Clear();
    const int offset = onIce ? 0 : kOffIce;
    statDelta.extraCountersC[counter + offset] = 1;
    if (goalCounter >= 0)
        statDelta.extraCountersC[goalCounter + offset] = 1;
    // The delta holds one or two counters: where a skater's running lines are known (the bench records kept by
    // dressed place), those counters and the delta's rating sums go straight to his two lines, as his routine adds
    // them; the delta's other fields are zero and change nothing.
    const int first = counter + offset;
    const int second = goalCounter >= 0 && goalCounter + offset != first ? goalCounter + offset : -1;
    // Which of the two counters each line has, worked out once for the walk.
    const auto within = [](int index, int size) { return index >= 0 && index < size ? index : -1; };
    constexpr int kSeasonCounters = int(std::size(SkaterSeasonLine().extraCountersC));
    constexpr int kLineCounters = int(std::size(SkaterGameLine().extraCountersC));
    const int seasonFirst = within(first, kSeasonCounters);
    const int seasonSecond = within(second, kSeasonCounters);
    const int lineFirst = within(first, kLineCounters);
    const int lineSecond = within(second, kLineCounters);
    // The delta is not written during the walk: its rating sums are read once.
    const double rating = statDelta.gameRating;
    const double ratingFirst = statDelta.ratingDoubles[0];
    const double ratingSecond = statDelta.ratingDoubles[1];
    const int32_t gameId = game ? game->GetId() : -1;
    const auto addCounter = [](uint16_t& value) { value = uint16_t(value + 1); };
    // A season line and a game line take the same credit, each at its own counter places.
    const auto addTo = [&](auto& lines, int first, int second) {
        if (first >= 0)
            addCounter(lines.extraCountersC[first]);
        if (second >= 0)
            addCounter(lines.extraCountersC[second]);
        lines.gameRating += rating;
        lines.ratingDoubles[0] += ratingFirst;
        lines.ratingDoubles[1] += ratingSecond;
    };
    const auto addToLines = [&](SkaterGameLine* line, SkaterSeasonLine* season) {
        if (season)
            addTo(*season, seasonFirst, seasonSecond);
        addTo(*line, lineFirst, lineSecond);
    };
    const auto credit = [&](CPlayer* player, int place) {
        RunningSkaterLines* known = game && place >= 0 && place < kBenchLinePlaces ? &benchLines[place] : nullptr;
        if (!known || known->player != player || known->game != game || known->gameId != gameId ||
            !known->line || player->GameSkaterLine != known->line || player->GameSkaterSeasonLine != known->season) {
            player->AddSkaterGameStats(statDelta, game);
            if (known)
                *known = RunningSkaterLines{player, game, game->GetId(), player->GameSkaterLine,
                                            player->GameSkaterSeasonLine};
            return;
        }
        addToLines(known->line, known->season);
    };
    const OnIceList& ice = stepOnIce[side];
    if (onIce) {
        // An on-ice skater's place in the dressed list, as the sheet copy remembers it.
        for (CPlayer* player : ice) {
            const DressedPlace& known = dressedPlaces[playerTableEntry(player)];
            const bool placed = game && known.player == player && known.place >= 0 &&
                                known.place < game->m_lPlayers.size() && game->m_lPlayers.at(known.place) == player;
            credit(player, placed ? known.place : -1);
        }
        return;
    }
    if (!game)
        return;
    // The ids of the side's skaters on the ice, read once for the walk over the dressed list, with a mask of their
    // low six bits: a dressed skater whose bit is clear is not among them, and only the others are compared.
    int32_t iceIds[kOnIceSlots];
    uint64_t iceIdBits = 0;
    const int iceCount = ice.size();
    const bool fewOnIce = iceCount <= kOnIceSlots;
    if (fewOnIce) {
        for (int i = 0; i < iceCount; ++i) {
            iceIds[i] = ice[i]->GetId();
            iceIdBits |= uint64_t(1) << (uint32_t(iceIds[i]) & 63u);
        }
    }
    const auto onIceById = [&](const CPlayer* player) {
        const int32_t id = player->GetId();
        return fewOnIce ? ((iceIdBits >> (uint32_t(id) & 63u)) & 1u) != 0 &&
                              std::find(iceIds, iceIds + iceCount, id) != iceIds + iceCount
                        : std::any_of(ice.begin(), ice.end(), [id](const CPlayer* other) { return other->GetId() == id; });
    };
    const QList<CPlayer*>& dressed = game->m_lPlayers;
    const int count = dressed.size();
    // The delta's rating sums are +0.0 (cleared above): a kept skater's lines take only its counters.
    const auto isPlusZero = [](double value) {
        const double zero = 0.0;
        return std::memcmp(&value, &zero, sizeof value) == 0;
    };
    const bool zeroSums = isPlusZero(rating) && isPlusZero(ratingFirst) && isPlusZero(ratingSecond);
    const auto isSideSkater = [](const CPlayer* player, int ofSide) {
        return player && (player->GameIsHome ? SIDE_HOME : SIDE_AWAY) == ofSide && player->Position != 0;
    };
    if (holdIceSeconds && count <= SideSkaterPlaces::kPlaces) {
        SideSkaterPlaces& kept = sideSkaterPlaces;
        const void* data = count > 0 ? static_cast<const void*>(&dressed.at(0)) : nullptr;
        if (kept.game != game || kept.gameId != gameId || kept.dressedData != data || kept.dressedCount != count) {
            settleOffIceCounts();  // to the lines of the places as they were kept
            kept.count[SIDE_HOME] = kept.count[SIDE_AWAY] = 0;
            std::fill(&kept.lines[0][0], &kept.lines[0][0] + 2 * SideSkaterPlaces::kPlaces, nullptr);
            for (int place = 0; place < count; ++place) {
                const CPlayer* player = dressed.at(place);
                for (int ofSide : {SIDE_HOME, SIDE_AWAY})
                    if (isSideSkater(player, ofSide))
                        kept.places[ofSide][kept.count[ofSide]++] = int16_t(place);
            }
            for (int ofSide : {SIDE_HOME, SIDE_AWAY}) {
                std::fill(std::begin(kept.indexOfId[ofSide]), std::end(kept.indexOfId[ofSide]), int16_t(-1));
                std::fill(std::begin(kept.onIce[ofSide]), std::end(kept.onIce[ofSide]), uint64_t(0));
                kept.idsDistinct[ofSide] = true;
                for (int i = 0; i < kept.count[ofSide] && kept.idsDistinct[ofSide]; ++i) {
                    const int32_t id = dressed.at(kept.places[ofSide][i])->GetId();
                    kept.ids[ofSide][i] = id;
                    unsigned slot = idSlotOf(id);
                    while (kept.indexOfId[ofSide][slot] >= 0 && kept.ids[ofSide][kept.indexOfId[ofSide][slot]] != id)
                        slot = (slot + 1) & (SideSkaterPlaces::kIdSlots - 1);
                    if (kept.indexOfId[ofSide][slot] >= 0)
                        kept.idsDistinct[ofSide] = false;  // two kept skaters of one id
                    else
                        kept.indexOfId[ofSide][slot] = int16_t(i);
                }
            }
            kept.game = game;
            kept.gameId = gameId;
            kept.dressedData = data;
            kept.dressedCount = count;
        }
        const int16_t* places = kept.places[side];
        const CPlayer** keptPlayers = kept.players[side];
        SkaterGameLine** keptLines = kept.lines[side];
        SkaterSeasonLine** keptSeasons = kept.seasons[side];
        const int skaters = kept.count[side];
        // Held counts: in playGameSteps' own loop, for the off-ice counters alone (none of them a season line's,
        // the sums +0.0) and a side whose skaters' ids tell them apart. Inside that loop nothing writes a kept
        // skater's game line pointer (his lines were found running for his key, which reads his club, national
        // team and team of the game and the game, none of which the loop changes; only post-game and the world's
        // routines let them go) nor the dressed list, his side, position or id, and nothing reads the off-ice
        // counters; the counters are 16-bit sums, which a held count added later makes the same.
        constexpr int kHeldFirst = SHOTS_FOR + kOffIce;
        const auto heldCounter = [](int index) {
            return index >= kHeldFirst && index < kHeldFirst + SideSkaterPlaces::kHeldCounters;
        };
        const bool holdCounts = benchRestHeld && zeroSums && seasonFirst < 0 && seasonSecond < 0 &&
                                heldCounter(lineFirst) && (lineSecond < 0 || heldCounter(lineSecond)) &&
                                kept.idsDistinct[side];
        if (!holdCounts)
            settleOffIceCounts(side);
        uint64_t now[SideSkaterPlaces::kPlaces / 64] = {};
        if (holdCounts) {
            // The kept skaters on the ice now: those whose id is an on-ice player's, as onIceById tells them.
            for (const CPlayer* player : ice) {
                const int32_t id = player->GetId();
                for (unsigned slot = idSlotOf(id);; slot = (slot + 1) & (SideSkaterPlaces::kIdSlots - 1)) {
                    const int index = kept.indexOfId[side][slot];
                    if (index < 0)
                        break;
                    if (kept.ids[side][index] == id) {
                        now[index >> 6] |= uint64_t(1) << (index & 63);
                        break;
                    }
                }
            }
            uint16_t* tally = kept.tally[side];
            for (int word = 0; word < SideSkaterPlaces::kPlaces / 64; ++word) {
                const uint64_t heldBits = kept.held[side][word];
                // A held skater back on the ice is given what he is owed; one who left it owes from now on.
                for (uint64_t joined = now[word] & ~kept.onIce[side][word] & heldBits; joined; joined &= joined - 1) {
                    const int index = word * 64 + __builtin_ctzll(joined);
                    uint16_t* counters = keptLines[index]->extraCountersC + kHeldFirst;
                    for (int k = 0; k < SideSkaterPlaces::kHeldCounters; ++k)
                        counters[k] = uint16_t(counters[k] + uint16_t(tally[k] - kept.since[side][index][k]));
                }
                for (uint64_t left = kept.onIce[side][word] & ~now[word] & heldBits; left; left &= left - 1) {
                    const int index = word * 64 + __builtin_ctzll(left);
                    std::copy(tally, tally + SideSkaterPlaces::kHeldCounters, kept.since[side][index]);
                }
                kept.onIce[side][word] = now[word];
            }
            // Every held skater off the ice takes this credit.
            tally[lineFirst - kHeldFirst] = uint16_t(tally[lineFirst - kHeldFirst] + 1);
            if (lineSecond >= 0)
                tally[lineSecond - kHeldFirst] = uint16_t(tally[lineSecond - kHeldFirst] + 1);
        }
        // A kept skater's credit, in dressed order; held and on-ice skaters are passed over by the walk itself.
        const auto creditSkater = [&](int i) {
            const int place = places[i];
            CPlayer* player = dressed.at(place);
            if (!holdCounts && onIceById(player))
                return;
            // The lines taken at his last credit were then his running lines of this game (the places are kept for
            // one game only); while he points at both, they still are, and the credit goes to them as below.
            SkaterGameLine* line = keptLines[i];
            if (line && keptPlayers[i] == player && player->GameSkaterLine == line &&
                player->GameSkaterSeasonLine == keptSeasons[i]) {
                if (zeroSums) {
                    // The credit that kept these lines added the same +0.0 sums to each of their rating sums, and
                    // x + 0.0 is never -0.0 nor a signalling NaN: it is a sum that adding +0.0 gives back bit for
                    // bit. The sums are written only by adding to them (the lines' adders), and a sum of such a
                    // value and any other is such a value again; so while the lines are kept the zero sums change
                    // nothing and only the counters move.
                    if (lineFirst >= 0)
                        addCounter(line->extraCountersC[lineFirst]);
                    if (lineSecond >= 0)
                        addCounter(line->extraCountersC[lineSecond]);
                    if (SkaterSeasonLine* season = keptSeasons[i]) {
                        if (seasonFirst >= 0)
                            addCounter(season->extraCountersC[seasonFirst]);
                        if (seasonSecond >= 0)
                            addCounter(season->extraCountersC[seasonSecond]);
                    }
                } else {
                    addToLines(line, keptSeasons[i]);
                }
                if (holdCounts) {
                    kept.held[side][i >> 6] |= uint64_t(1) << (i & 63);
                    std::copy(kept.tally[side], kept.tally[side] + SideSkaterPlaces::kHeldCounters,
                              kept.since[side][i]);
                }
                return;
            }
            credit(player, place);
            const RunningSkaterLines* known = place < kBenchLinePlaces ? &benchLines[place] : nullptr;
            // Kept after a credit of +0.0 sums only (see above).
            const bool held = zeroSums && known && known->player == player && known->game == game &&
                              known->gameId == gameId && known->line && player->GameSkaterLine == known->line &&
                              player->GameSkaterSeasonLine == known->season;
            keptPlayers[i] = held ? player : nullptr;
            keptLines[i] = held ? known->line : nullptr;
            keptSeasons[i] = held ? known->season : nullptr;
            if (held && holdCounts) {
                // He has this credit: he owes from the tally that counts it.
                kept.held[side][i >> 6] |= uint64_t(1) << (i & 63);
                std::copy(kept.tally[side], kept.tally[side] + SideSkaterPlaces::kHeldCounters, kept.since[side][i]);
            }
        };
        if (holdCounts) {
            // Only the skaters neither held nor on the ice are walked, in dressed order.
            for (int word = 0; word * 64 < skaters; ++word) {
                const int inWord = std::min(64, skaters - word * 64);
                const uint64_t valid = inWord == 64 ? ~uint64_t(0) : (uint64_t(1) << inWord) - 1;
                for (uint64_t loose = valid & ~(kept.held[side][word] | now[word]); loose; loose &= loose - 1)
                    creditSkater(word * 64 + __builtin_ctzll(loose));
            }
        } else {
            for (int i = 0; i < skaters; ++i)
                creditSkater(i);
        }
        return;
    }
    settleOffIceCounts();  // none are held outside the loop's kept places
    for (int place = 0; place < count; ++place) {
        CPlayer* player = dressed.at(place);
        if (isSideSkater(player, side) && !onIceById(player))
            credit(player, place);
    }
}

void CSim::settleOffIceCounts(int side)
{
    SideSkaterPlaces& kept = sideSkaterPlaces;
    constexpr int kHeldFirst = SHOTS_FOR + kOffIce;
    for (int ofSide : {SIDE_HOME, SIDE_AWAY}) {
        if (side >= 0 && ofSide != side)
            continue;
        const uint16_t* tally = kept.tally[ofSide];
        for (int word = 0; word < SideSkaterPlaces::kPlaces / 64; ++word) {
            // A held skater on the ice owes nothing: he was given his counts when he was found there.
            for (uint64_t owing = kept.held[ofSide][word] & ~kept.onIce[ofSide][word]; owing; owing &= owing - 1) {
                const int index = word * 64 + __builtin_ctzll(owing);
                uint16_t* counters = kept.lines[ofSide][index]->extraCountersC + kHeldFirst;
                for (int k = 0; k < SideSkaterPlaces::kHeldCounters; ++k)
                    counters[k] = uint16_t(counters[k] + uint16_t(tally[k] - kept.since[ofSide][index][k]));
            }
            kept.held[ofSide][word] = 0;
        }
    }
}

void CSim::creditShotForAndAgainst(int shootingSide, int forCounter, int againstCounter, int goalFor,
                                   int goalAgainst)
{
    creditIceCounter(shootingSide, true, forCounter, goalFor);
    creditIceCounter(shootingSide, false, forCounter, goalFor);
    creditIceCounter(1 - shootingSide, true, againstCounter, goalAgainst);
    creditIceCounter(1 - shootingSide, false, againstCounter, goalAgainst);
}

double CSim::bestAccelerationOnIce(int side)
{
    OnIceList& list = stepOnIce[side];
    for (CPlayer* player : list)
        player->pickKey = player->GameAttributes[GAME_ACCELERATION];
    engine::sortBySortKeysDesc(list);
    return list.isEmpty() ? 0.0 : double(list.first()->pickKey);
}

PbpLine CSim::saveLine(const CPlayer* goalie, bool breakaway, bool deke) const
{
    if (!breakaway)
        return pbpLine422(game, puckCarrier, goalie);
    return deke ? pbpLine469(game, puckCarrier, goalie) : pbpLine467(game, puckCarrier, goalie);
}

QString CSim::resolveSave(int s, uint16_t type, bool breakaway, bool deke)
{
    const int a = s;
    const int d = 1 - s;
    CPlayer* const goalie = goalieOf(d);
    CPlayer* const shooter = puckCarrier;

    saveRollAboveHalf = false;
    if (playDetail == 0)
        playDetail = 4;
    else if (playDetail == 11)
        playDetail2 = 15;
    else if (playDetail == 12)
        playDetail2 = 16;
    else if (playDetail == 23)
        playDetail2 = 26;
    // Written lines get room for the save's several lines at once.
    StepText text(*this);
    if (textOn && keepLines)
        text.reserve(kSaveTextRoom);

    // The shot on goal, for the shooter, the goalie and the skaters of both teams.
    if (!shooter) {
        if (g_trace_mode)
            writeTraceLine(QString(), QStringLiteral("GAME - Action Player not set!"));
    } else {
        startShotEvent(1, a);
        eventScratch.m_nSubKind = goalie ? 1 : 5;
        eventScratch.m_iPlayer1 = shooter->GetId();
        statDelta.Clear();
        statDelta.shotsOnGoal = 1;
        shooter->AddSkaterGameStats(statDelta, game);
        const Strength strength = strengthOf(strengthSituation, a);
        if (strength == EVEN)
            creditShotForAndAgainst(a, SHOTS_FOR, SHOTS_AGAINST);
        else
            eventScratch.m_nSubKind = uint16_t((strength == POWER_PLAY ? 2 : 3) + (goalie ? 0 : 4));
        if (goalie) {
            if (periodIndex >= 0 && periodIndex <= 2)
                goalie->UpdateGameRating(41);
            else if (periodIndex == 3)
                goalie->UpdateGameRating(42);
            goalieStatDelta = GoalieGameLine();
            goalieStatDelta.shotsAgainst = 1;
            goalie->AddGoalieGameStats(goalieStatDelta, game, true);
            eventScratch.m_iGoalieId = goalie->GetId();
        }
        const ShotPoint point = pickShotLocation(type, breakaway);
        eventScratch.m_nDetail1 = uint16_t(point.x);
        eventScratch.m_nDetail2 = uint16_t(point.y);
        appendShotEvent();
    }

    const int r1 = roll();
    const int hold = (goalie ? goalie->GameAttributes[GAME_REBOUND] : 0) + 45;

    if (r1 <= 20) {
        // The goalie freezes the puck.
        const int r2 = roll();
        saveRollAboveHalf = r2 > 50;
        if (r2 > 50) {
            stepSeconds += 2;
            if (goalie)
                goalie->UpdateGameRating(45);
            roll();  // a further draw whose outcome is always the freeze
        } else if (goalie) {
            goalie->UpdateGameRating(51);
        }
        const bool right = isRightSide();
        lastPasser = nullptr;
        secondLastPasser = nullptr;
        puckCarrier = nullptr;
        gameState = GAME_STATE_FACEOFF;
        currentZone = right ? 21 : 19;
        const bool held = r2 <= 50;
        if (playDetail == 4)
            playDetail = held ? 17 : 20;
        else if (playDetail == 11)
            playDetail2 = held ? 18 : 21;
        else if (playDetail == 12)
            playDetail2 = held ? 19 : 22;
        else if (playDetail == 23)
            playDetail2 = 27;
        if (textOn) {
            text += saveLine(goalie, breakaway, deke);
            text += QLatin1Char('#');
            text += held ? pbpLine423(game, nullptr, goalie) : pbpLine424(game, nullptr, goalie);
            text += QStringLiteral("#\u00a7\u00a7");
            text += phrase("And we'll have a faceoff.");
        }
        return text;
    }

    // A rebound: controlled by the goalie's hold value or loose, then contested in front of the net.
    const bool controlled = r1 <= hold;
    if (goalie)
        goalie->UpdateGameRating(controlled ? 44 : 50);
    const double b1 = controlled ? 50.0 + (goalie ? goalie->GameAttributes[GAME_TEAMPLAYER] : 0) : 40.0;
    const double b2 = controlled ? 50.0 : 60.0;

    const int z100 = roll();
    const int zone = z100 <= 50 ? 20 : z100 <= 70 ? 19 : z100 <= 90 ? 21 : z100 <= 95 ? 22 : 24;
    currentZone = zone;

    OnIceList attIn, attAround, defIn, defAround;
    playersInAndAround(a, zone, attIn, attAround);
    playersInAndAround(d, zone, defIn, defAround);
    CPlayer* const attFallback = attIn.isEmpty() && attAround.isEmpty() ? nearestPlayer(a, zone) : nullptr;
    CPlayer* const defFallback = defIn.isEmpty() && defAround.isEmpty() ? nearestPlayer(d, zone) : nullptr;

    double s1 = b1 + sumOf(defIn, reboundDefence) + 0.5 * sumOf(defAround, reboundDefence) -
                sumOf(attIn, reboundAttackPresence) - 0.5 * sumOf(attAround, reboundAttackPresence);
    const double best = stepOnIce[a].isEmpty() ? 0.0 : bestAccelerationOnIce(a);
    if (!stepOnIce[d].isEmpty())
        bestAccelerationOnIce(d);
    s1 -= best;
    const double s2 = b2 + sumOf(attIn, reboundAttack) + 0.5 * sumOf(attAround, reboundAttack) -
                      sumOf(defIn, reboundDefencePresence) - 0.5 * sumOf(defAround, reboundDefencePresence) + best;

    int chemistry = 0;
    if (goalie) {
        for (int slot : {3, 4}) {
            if (const CPlayer* defender = playersOnIce[d][slot])
                chemistry += goalie->GetLineChemistry(defender);
        }
    }
    const int t1 = clampShare(s1 + s1 * (chemistry - 100) / 1000.0, 15, 80);
    const int t2 = clampShare(s2, 15, 80);

    if (textOn)
        text += saveLine(goalie, breakaway, deke);
    const int r = roll();
    stepSeconds += 1;

    if (r <= t1) {
        // The defence clears it and has the puck.
        shotOutcome = SHOT_REBOUND_WON;
        lastPasser = nullptr;
        secondLastPasser = nullptr;
        CPlayer* const winner = defFallback ? defFallback : chooseRecoveringPlayer(defIn, defAround, false);
        puckCarrier = winner;
        mirrorZone();
        possessionSide = possessionSide == 1 ? 0 : 1;
        if (winner)
            winner->UpdateGameRating(recoveryRatingCode(currentZone));
        if (textOn) {
            text += QLatin1Char('#');
            text += pbpLine426(game, winner, goalie);
        }
        return text;
    }

    if (r <= t1 + t2) {
        // The attack keeps it and may shoot again at once.
        shotOutcome = SHOT_REBOUND_WON;
        CPlayer* const winner = attFallback ? attFallback : chooseRecoveringPlayer(attIn, attAround, true);
        if (winner)
            winner->UpdateGameRating(recoveryRatingCode(currentZone));
        const double goalieRebound = goalie ? goalie->GameAttributes[GAME_REBOUND] : 0;
        double chance = ((leagueGoalieLevel - goalieRebound) / 100.0 + 1.0) * 5.0 *
                        (reboundSaveWeight + reboundGoalWeight + reboundMissWeight) /
                        (saveWeightClose + saveWeightMedium + saveWeightLong);
        const double u = g_Random.rand();
        if (breakaway || shotPhase == SHOT_PHASE_DONE) {
            chance = -1.0;
            if (shotPhase == SHOT_PHASE_DONE)
                shotPhase = kNoMoreReboundShots;
        }
        if (textOn) {
            text += QLatin1Char('#');
            text += pbpLine427(game, winner, goalie);
        }
        const bool reboundShot = chance >= u;
        if (reboundShot)
            playDetail = 23;
        if (winner != shooter) {
            if (secondLastPasser == winner)
                secondLastPasser = nullptr;
            if (lastPasser == winner)
                lastPasser = nullptr;
            secondLastPasser = lastPasser;
            lastPasser = shooter;
            puckCarrier = winner;
        }
        if (reboundShot) {
            stepSeconds += 1;
            shotPhase = SHOT_PHASE_REBOUND;
        }
        return text;
    }

    // Nobody controls it.
    lastPasser = nullptr;
    secondLastPasser = nullptr;
    puckCarrier = nullptr;
    loosePuck = true;
    shotType = -1;
    if (textOn) {
        text += QStringLiteral("#\u00a7\u00a7");
        text += pbpLine428(game, nullptr, goalie);
    }
    return text;
}
