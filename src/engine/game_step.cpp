// CSim: one game step: the dispatch by game state, the play step with its action resolver, the loose-puck
// contest, the clock and the splitting of the step's text into play-by-play lines.
#include "foundation/trace_log.h"
#include "engine/play_by_play_texts.h"
#include "engine/on_ice_sort.h"
#include "engine/rink_neighbours.h"
#include "engine/sim.h"
#include "foundation/random_generator.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/game_rating_event.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/texts/char_copy.h"
#include "world/texts/text_engine.h"


#include <algorithm>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

int roll()
{
    return int(100.0 * g_Random.rand() + 1.0);
}

int contestStrength(const CPlayer* player)
{
    return 2 * player->GameAttributes[GAME_STRENGTH] + player->GameAttributes[GAME_PUCKHANDLING] +
           player->GameAttributes[GAME_DETERMINATION];
}

int clampScore(double value)
{
    const int score = int(value);
    return score < 1 ? 1 : (score > 99 ? 99 : score);
}

// The place of the first '#' of text from from on (before size), -1 when there is none: the step's line breaks,
// looked for eight characters at a time where the processor can, without a call per search.
inline __attribute__((always_inline)) int nextHash(const QChar* text, int from, int size)
{
    const ushort* const chars = reinterpret_cast<const ushort*>(text);
    int at = from;
#if defined(__SSE2__)
    const __m128i hash = _mm_set1_epi16(short('#'));
    const auto maskAt = [&](int place) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + place));
        return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(block, hash)));
    };
    // Sixteen characters a turn, then the last eight (which may look again at some already looked at).
    for (; at + 16 <= size; at += 16) {
        const unsigned low = maskAt(at);
        const unsigned high = maskAt(at + 8);
        if ((low | high) != 0)
            return at + (low != 0 ? __builtin_ctz(low) : 16 + __builtin_ctz(high)) / 2;
    }
    if (at + 8 <= size) {
        if (const unsigned mask = maskAt(at))
            return at + __builtin_ctz(mask) / 2;
        at += 8;
    }
    if (at < size && size - from >= 8) {
        const int last = size - 8;
        if (const unsigned mask = maskAt(last))
            return last + __builtin_ctz(mask) / 2;
        return -1;
    }
#endif
    for (; at < size; ++at)
        if (chars[at] == ushort('#'))
            return at;
    return -1;
}

// Appends count characters to a step's line string, which is its own or null (openStepLine saw to it): room is
// taken once for a longer line than it ever held, and the characters and the size are written in place.
void appendToLine(QString& line, const QChar* text, int count)
{
    const int size = line.size();
    const int wanted = size + count;
    if (line.isNull() || line.capacity() < wanted)
        line.reserve(wanted < 120 ? 120 : 2 * wanted);
    QString::DataPtr& data = line.data_ptr();
    copyChars(reinterpret_cast<QChar*>(data->data()) + size, text, count);
    data->size = wanted;
    data->data()[wanted] = 0;
}

// An empty line of a step: an empty string, not a null one, as a piece of a split text is.
const QString kEmptyLine = QStringLiteral("");

uint16_t recoveryRatingEvent(int zone)
{
    if (zone >= 16 && zone <= 24)
        return 8;
    if (zone >= 10 && zone <= 15)
        return 19;
    return 18;
}

// The injury event kind a play step records after an action of this kind and shot outcome; -1 none. This and
// the next live beside the step so that its calls are made inline; the members answer for everyone else.
int32_t injuryEventKindAfter(int32_t kind, int32_t outcome)
{
    switch (kind) {
    case ActionKind::Shot:
        switch (outcome) {
        case SHOT_GOAL:
            return 0;
        case SHOT_SAVE:
            return 3;
        case SHOT_MISSED:
            return 2;
        case SHOT_BLOCKED:
            return 1;
        default:
            return -1;
        }
    case ActionKind::Fight:
        return 29;
    case ActionKind::Giveaway:
        return 4;
    case ActionKind::Takeaway:
        return 5;
    case ActionKind::Hit:
        return 6;
    case ActionKind::Offside:
        return 7;
    case ActionKind::FrozenPuck:
        return 9;
    case ActionKind::PuckOverGlass:
        return 8;
    case ActionKind::Icing:
        return 10;
    default:
        return -1;
    }
}

// Whether the resolver of the kind records the injury event kind itself.
bool resolverRecordsInjuryEventKind(int32_t kind)
{
    return kind == ActionKind::Penalty || kind == ActionKind::Pass || kind == ActionKind::Move ||
           kind == ActionKind::DumpIn || kind == ActionKind::Clear;
}

}  // namespace

int32_t CSim::injuryEventKindForAction(int32_t kind, int32_t outcome)
{
    return injuryEventKindAfter(kind, outcome);
}

bool CSim::resolverSetsInjuryEventKind(int32_t kind)
{
    return resolverRecordsInjuryEventKind(kind);
}

QString CSim::actionKindName(int32_t kind)
{
    static const char* const names[ActionKind::Count] = {
        "SHOT",    "PENALTY",     "FIGHT",           "GIVEAWAY", "TAKEAWAY", "HIT",     "",     "OFFSIDE",
        "FROZEN PUCK", "PUCK OVER GLASS", "PASS", "MOVE",     "DUMP IN", "CLEAR", "ICING"};
    if (kind < 0)
        return tr("LOOSE PUCK");
    if (kind >= ActionKind::Count || kind == ActionKind::NoAction)
        return QString();
    return tr(names[kind]);
}

const QStringList& CSim::gameStep()
{
    // An empty list (every step with texts off) is left as it is: its erase would still detach it and call the
    // list's out-of-line remove for nothing.
    const auto dropLines = [this] {
        if (!stepLines.isEmpty())
            stepLines.erase(stepLines.begin(), stepLines.end());
    };
    // Emptied in place, keeping its storage; a text already empty (every step with texts off) is left as it is.
    if (!stepText.isEmpty())
        stepText.resize(0);
    stepLineCount = 0;
    stepLinesOpen = false;
    shotOutcome = SHOT_NONE;
    penalizedPlayer = nullptr;
    stepPenaltyType = nullptr;

    if (clockSeconds == 0) {
        dropLines();
        clockOut();
        return stepLines;
    }

    followGamePlans();
    // A faceoff or play step whose lines are kept writes them over the last step's, in the list's own strings, and
    // finishStepLines drops those left over; every other step starts from an empty list.
    if (!keepLines || (gameState != GAME_STATE_FACEOFF && gameState != GAME_STATE_PLAY))
        dropLines();
    switch (gameState) {
    case GAME_STATE_PERIOD_START:
        periodStart();
        break;
    case GAME_STATE_SHOOTOUT:
        shootoutAttempt();
        break;
    case GAME_STATE_FACEOFF:
        stepLinesOpen = keepLines;  // the resolver writes its lines where they go
        appendStepText(resolveFaceoff());
        if (keepLines)  // dropped lines are not handed on: no call at every step of a simulated game
            finishStepLines();
        break;
    case GAME_STATE_PLAY:
        playStep();
        break;
    default:
        break;
    }

    advanceClock();
    return stepLines;
}

void CSim::advanceClock()
{
    int32_t& clock = decidedClock != -1 ? decidedClock : clockSeconds;
    if (clock - stepSeconds < 0) {
        stepSeconds = clock;
        clock = 0;
    } else {
        clock -= stepSeconds;
    }
}

void CSim::playStep()
{
    stepLinesOpen = keepLines;  // the resolvers write their lines where they go
    stepPossession = possessionSide;
    previousZone = currentZone;
    previousPuckCarrier = puckCarrier;

    perStepAdjustments();

    checkTurnoverFactor = checkTakeawayFactor = checkShotFactor = 1.0;
    riskTurnoverFactor = riskTakeawayFactor = riskShotFactor = 1.0;
    computeRatingDifferences();
    applyInGameAdjustments(stepPossession);
    applyStepRoleEffects();
    applyTeamStrategy(SIDE_HOME);
    applyTeamStrategy(SIDE_AWAY);

    injuryEventKind = -1;

    if (!loosePuck) {
        actionPlayer = nullptr;
        actionPlayer = chooseActionPlayer(stepPossession);
        if (g_Random.rand() <= 0.15 * tempoFactor)
            ++stepSeconds;
        currentActionKind = chooseActionKind(stepPossession, puckCarrier, actionPlayer);
        playAction(currentActionKind);
        if (!resolverRecordsInjuryEventKind(currentActionKind))
            injuryEventKind = injuryEventKindAfter(currentActionKind, shotOutcome);
        lastActionKind = currentActionKind;
    }

    if (loosePuck)
        loosePuckContest();

    copyGameSheetBackAfterStep();
    if (keepLines)
        finishStepLines();

    if ((currentZone < 1 || currentZone > kZoneCount) && g_trace_mode)
        writeTraceLine(QString(), QStringLiteral("Match Engine - Puck out of zone index!"));
}

void CSim::playAction(int32_t kind)
{
    switch (kind) {
    case ActionKind::Shot:
        shotPhase = SHOT_PHASE_FIRST;
        appendStepText(resolveShot(stepPossession, false));
        if (shotPhase == SHOT_PHASE_FIRST)
            shotPhase = SHOT_PHASE_DONE;
        // The save decides whether a rebound shot follows in the same step.
        while (shotPhase == SHOT_PHASE_REBOUND)
            appendStepText(resolveShot(stepPossession, true));
        break;
    case ActionKind::Penalty:
        appendStepText(resolvePenalty(stepPossession));
        break;
    case ActionKind::Fight:
        appendStepText(resolveFight());
        break;
    case ActionKind::Giveaway:
        appendStepText(resolveGiveaway());
        break;
    case ActionKind::Takeaway:
        appendStepText(resolveTakeaway());
        break;
    case ActionKind::Hit:
        appendStepText(resolveHit(stepPossession));
        break;
    case ActionKind::Offside:
        appendStepText(resolveOffside());
        break;
    case ActionKind::FrozenPuck:
        appendStepText(resolveFrozenPuck());
        break;
    case ActionKind::PuckOverGlass:
        appendStepText(resolvePuckOverGlass());
        break;
    case ActionKind::Pass:
        appendStepText(resolvePass(stepPossession));
        break;
    case ActionKind::Move:
        appendStepText(resolveMove(stepPossession));
        break;
    case ActionKind::DumpIn:
        appendStepText(resolveDumpIn(stepPossession));
        break;
    case ActionKind::Clear:
        appendStepText(resolveClear(stepPossession));
        break;
    case ActionKind::Icing:
        appendStepText(resolveIcing());
        break;
    default:
        break;  // no action this step
    }
}

void CSim::loosePuckContest()
{
    const int attacking = stepPossession == SIDE_HOME ? SIDE_HOME : SIDE_AWAY;
    const int defending = 1 - attacking;
    stepSeconds += 2;

    // The side on the power play that had the puck gets the better chance at it.
    int wA = 40;
    int wD = 40;
    const int32_t s = strengthSituation;
    if (attacking == SIDE_HOME) {
        if (s == STRENGTH_5_ON_4 || s == STRENGTH_4_ON_3) {
            wA = 45;
            wD = 35;
        } else if (s == STRENGTH_5_ON_3) {
            wA = 50;
            wD = 30;
        }
    } else {
        if (s == STRENGTH_4_ON_5 || s == STRENGTH_3_ON_4) {
            wA = 45;
            wD = 35;
        } else if (s == STRENGTH_3_ON_5) {
            wA = 50;
            wD = 30;
        }
    }

    // Each side's man for the puck: the fastest by speed and acceleration of its players in the puck's zone, else
    // of those around it, else the nearest. The fastest is the one the picker order puts first among them, listed
    // in slot order in the zone and by zone, then slot, around it: the earliest of those nobody comes before.
    // Each player of the group looked at gets his picker key, as the picker gives it; the group is found in the
    // same walk over the slots that sets them, not listed first.
    const auto contender = [this](int side, double& factor) -> CPlayer* {
        CPlayer* const* const onIce = playersOnIce[side];
        const uint16_t* const zones = playerZones[side];
        const int zone = currentZone;
        const auto keyed = [](CPlayer* player) {
            player->pickKey = player->GameAttributes[GAME_SPEED] + player->GameAttributes[GAME_ACCELERATION];
        };
        CPlayer* fastest = nullptr;
        for (int slot = 0; slot < kOnIceSlots; ++slot) {
            CPlayer* const player = onIce[slot];
            if (!player || int(zones[slot]) != zone)
                continue;
            keyed(player);
            if (!fastest || engine::beforeBySortKeysDesc(player, fastest))
                fastest = player;
        }
        if (fastest)
            return fastest;
        const uint32_t neighbours = rink::neighbourMask(zone);
        int fastestZone = 0;
        for (int slot = 0; slot < kOnIceSlots; ++slot) {
            CPlayer* const player = onIce[slot];
            const int z = zones[slot];
            if (!player || !rink::inMask(neighbours, z))
                continue;
            keyed(player);
            if (!fastest || engine::beforeBySortKeysDesc(player, fastest) ||
                (!engine::beforeBySortKeysDesc(fastest, player) && z < fastestZone)) {
                fastest = player;
                fastestZone = z;
            }
        }
        if (fastest) {
            factor = 0.75;
            return fastest;
        }
        factor = 0.5;
        return nearestPlayer(side, zone);
    };
    CPlayer* candidate[2] = {nullptr, nullptr};
    double factor[2] = {1.0, 1.0};
    for (int side : {attacking, defending})
        candidate[side] = contender(side, factor[side]);
    CPlayer* const a = candidate[attacking];
    CPlayer* const d = candidate[defending];
    if (!a || !d)
        return;  // nobody to contest it: the puck stays loose

    const double fA = factor[attacking];
    const double fD = factor[defending];
    const int strengthA = contestStrength(a);
    const int strengthD = contestStrength(d);
    const int defendingScore =
        clampScore(wD + fD * (strengthD + d->GameAttributes[GAME_ACCELERATION]) - fA * strengthA);
    const int attackingScore =
        clampScore(wA + fA * (strengthA + a->GameAttributes[GAME_ACCELERATION]) - fD * strengthD);

    const int r = roll();
    CPlayer* taker = nullptr;
    CPlayer* other = nullptr;
    bool defenceTook = false;
    if (r <= defendingScore) {
        injuryEventKind = 23;
        puckCarrier = d;
        possessionSide = uint8_t(defending);
        loosePuck = false;
        mirrorZone();
        taker = d;
        other = a;
        defenceTook = true;
    } else if (r > defendingScore + attackingScore) {
        injuryEventKind = 25;
        // The whole-game driver drops every line, so it asks for none.
        if (!keepLines)
            return;
        breakStepLineUnlessEmpty();
        appendStepText(QStringLiteral("||"));
        appendStepText(phrase("The puck is still loose!"));
        return;
    } else {
        injuryEventKind = 24;
        puckCarrier = a;
        loosePuck = false;
        taker = a;
        other = d;
    }
    taker->UpdateGameRating(recoveryRatingEvent(currentZone));
    if (!lastPasser)
        lastPasser = chooseLastPasser(possessionSide);

    if (!textOn)
        return;
    breakStepLineUnlessEmpty();  // (the lines dropped, nothing is written)
    switch (lastActionKind) {
    case ActionKind::Hit:
        writeStepLine(pbpLine498(game, taker, other));
        return;
    case ActionKind::Pass:
        writeStepLine(pbpLine499(game, taker, other));
        return;
    case ActionKind::DumpIn:
        writeStepLine(pbpLine500(game, taker, other));
        return;
    case ActionKind::Clear:
        writeStepLine(pbpLine501(game, taker, other));
        return;
    case ActionKind::Shot:
        if (shotOutcome == SHOT_MISSED) {
            writeStepLine(pbpLine502(game, taker, other));
            return;
        }
        if (shotOutcome == SHOT_BLOCKED) {
            writeStepLine(pbpLine496(game, taker, other));
            return;
        }
        if (shotOutcome == SHOT_REBOUND_WON) {
            writeStepLine(pbpLine497(game, taker, other));
            return;
        }
        break;
    default:
        break;
    }
    // The generic text opens the contest on its first line and names the winner on the second.
    const QString generic = pbpText253(game, taker, other);
    const int first = generic.indexOf(QLatin1Char('#'));
    if (first < 0) {
        if (!defenceTook)
            appendStepText(QStringLiteral("§§"));
        appendStepText(generic);
        return;
    }
    const int second = generic.indexOf(QLatin1Char('#'), first + 1);
    appendStepText(QStringLiteral("§§"));
    appendStepChars(generic.constData(), first);
    if (keepLines)
        breakStepLine();  // the '#' between the two lines
    appendStepChars(generic.constData() + first + 1, (second < 0 ? generic.size() : second) - first - 1);
}

void CSim::splitStepText()
{
    stepLineCount = 0;  // the lines written from the list's first
    appendStepText(stepText);
    finishStepLines();
}

void CSim::openStepLineElsewhere(int line)
{
    if (line >= stepLines.size()) {
        // A string the list let go of at an earlier step, with its room, else a new one.
        if (stepLineSpares.isEmpty()) {
            stepLines.append(kEmptyLine);
            return;
        }
        stepLines.append(stepLineSpares.last());
        stepLineSpares.removeLast();
        if (emptyStepLineInPlace(line))
            return;
    }
    stepLines[line] = kEmptyLine;  // a reader still holds it from an earlier step (or it never had room of its own)
}

void CSim::breakStepLine()
{
    if (stepLineCount == 0)
        openStepLine();
    openStepLine();
}

void CSim::appendStepChars(const QChar* text, int size)
{
    // The whole-game driver drops every line (its texts are chosen, with their draws, but not written).
    if (!keepLines || size <= 0)
        return;
    if (stepLineCount == 0)
        openStepLine();
    for (int from = 0;;) {
        const int hash = nextHash(text, from, size);
        const int end = hash < 0 ? size : hash;
        if (end > from)
            appendToLine(stepLines[stepLineCount - 1], text + from, end - from);
        if (hash < 0)
            return;
        openStepLine();
        from = hash + 1;
    }
}

void CSim::writeStepLine(const PbpLine& line)
{
    // The text engine's own road where the lines are not this step's to keep (another game is playing on this
    // thread, or none) or there is no text engine: the same text, gathered first.
    if (!keepLines || playingSim() != this || !g_TextEngine) {
        appendStepText(line.text());
        return;
    }
    if (line.category == 244 || line.category == 245)
        appendStepText(phrase("Faceoff: "));
    if (stepLineCount == 0)
        openStepLine();
    QString& text = stepLines[stepLineCount - 1];
    const int at = text.size();
    g_TextEngine->appendCategoryText(line.category, line.objects, line.kinds, line.persons, text);
    const int size = text.size();
    // A '#' in what was written (a template's own line break, or one in a name) opens the next line: what follows
    // it is taken off this line and written on as the step's text.
    const int hash = nextHash(text.constData(), at, size);
    if (hash < 0)
        return;
    const QString rest(text.constData() + hash, size - hash);
    text.truncate(hash);
    appendStepText(rest);
}

const QString& CSim::phrase(const char* source) const
{
    PhraseTable& table = phrases;
    if (table.game != game) {
        std::fill(std::begin(table.sources), std::end(table.sources), nullptr);
        table.used = 0;
        table.game = game;
    }
    const uintptr_t key = reinterpret_cast<uintptr_t>(source);
    constexpr unsigned kMask = PhraseTable::kPlaces - 1;
    static_assert((PhraseTable::kPlaces & kMask) == 0, "the places are a power of two");
    for (unsigned place = unsigned(key ^ (key >> 7)) & kMask;; place = (place + 1) & kMask) {
        const char* const held = table.sources[place];
        if (held == source)
            return table.texts[place];
        if (!held) {
            // At most three quarters of the places are taken, so a search always ends at a free one.
            if (4 * (table.used + 1) > 3 * PhraseTable::kPlaces)
                break;
            ++table.used;
            table.sources[place] = source;
            table.texts[place] = tr(source);
            return table.texts[place];
        }
    }
    QString& spare = table.spares[table.nextSpare];
    table.nextSpare = (table.nextSpare + 1) % PhraseTable::kSpares;
    spare = tr(source);
    return spare;
}

void CSim::settleStepLines()
{
    if (stepLineCount == 0) {
        // A step without text still hands back its one (null) line.
        if (stepLines.isEmpty())
            stepLines.append(QString());
        else
            stepLines[0] = QString();
        stepLineCount = 1;
    }
    // The last step's lines beyond this one's, their strings kept for a later step unless a reader holds them.
    const int size = stepLines.size();
    if (size > stepLineCount) {
        for (int line = stepLineCount; line < size; ++line)
            if (stepLines.at(line).isDetached())
                stepLineSpares.append(stepLines.at(line));
        stepLines.erase(stepLines.begin() + stepLineCount, stepLines.end());
    }
}

namespace {

// The texts' source of the running match: the game this thread plays, while one is played.
bool runningMatchState(TextMatchState& state)
{
    const CSim* sim = playingSim();
    if (!sim || !sim->game)
        return false;
    state = sim->textMatchState();
    return true;
}

// Installed with the engine: wherever games are played, their texts read them.
[[maybe_unused]] const bool g_matchSourceInstalled = (g_TextMatchSource = &runningMatchState, true);

}  // namespace

TextMatchState CSim::textMatchState() const
{
    // The 16-bit value of condition 46 and the two clubs' flags of condition 47 are kept by no rule of the game:
    // they stay 0 and clear.
    TextMatchState state;
    state.previousZone = previousZone;
    state.currentZone = currentZone;
    state.saveResolution = saveRollAboveHalf;
    state.homeWonLastFaceoff = faceoffWinnerSide == SIDE_HOME;
    return state;
}
