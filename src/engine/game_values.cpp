// CSim: the game sheet, the lasting store of the players' game values, its copy back and an injury's toll on it.
#include "engine/sim.h"
#include "world/leagues/game.h"
#include "world/injury_type.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Sheet indexes 1 to 32 hold the game values from Screening to Fighting in their own order; 33 holds Bravery.
constexpr int kLastRunIndex = GAME_FIGHTING + 1;
constexpr int kBraveryIndex = 33;
static_assert(kLastRunIndex == 32, "the sheet's run of game values ends with Fighting at index 32");
static_assert(kBraveryIndex == CSim::kGameSheetValues, "Bravery closes the sheet row");
static_assert(GAME_SCREENING == 0, "sheet index i holds game value i - 1 along the run");
static_assert(sizeof(CSim::SheetImage) == 128, "the images lie a power of two apart");

// The values an injury to a body region lowers: region 1 arms, 2 legs, 3 torso, 4 head.
constexpr int kSkaterRegionValues[4][5] = {
    {GAME_SHOOTING_ACCURACY, GAME_PUCKHANDLING, GAME_PASSING, GAME_FACEOFFS, GAME_STICKCHECKING},
    {GAME_ACCELERATION, GAME_AGILITY, GAME_SPEED, GAME_SHOT_BLOCKING, GAME_GETTING_OPEN},
    {GAME_STAMINA, GAME_BALANCE, GAME_STRENGTH, GAME_CHECKING, GAME_HITTING},
    {GAME_OFFENSIVE_READ, GAME_DEFENSIVE_READ, GAME_BRAVERY, GAME_FIGHTING, GAME_SCREENING},
};
constexpr int kGoalieRegionValues[4][2] = {
    {GAME_BLOCKER, GAME_GLOVE},
    {GAME_LOW_SHOTS, GAME_G_SKATING},
    {GAME_REFLEXES, GAME_RECOVERY},
    {GAME_G_POSITIONING, GAME_G_PASSING},
};

uint16_t toGameValue(int32_t value)
{
    return uint16_t(std::clamp<int32_t>(value, 0, 0xFFFF));
}

}  // namespace

int CSim::gameSheetIndex(int gameAttribute)
{
    if (gameAttribute >= GAME_SCREENING && gameAttribute <= GAME_FIGHTING)
        return gameAttribute + 1;
    return gameAttribute == GAME_BRAVERY ? kBraveryIndex : -1;
}

int CSim::gameAttributeOfSheetIndex(int sheetIndex)
{
    if (sheetIndex >= 1 && sheetIndex <= kLastRunIndex)
        return sheetIndex - 1;
    return sheetIndex == kBraveryIndex ? GAME_BRAVERY : -1;
}

void CSim::lowerSheetValue(QVector<int32_t>& row, int index, int amount)
{
    if (index < 1 || index >= row.size())
        return;
    row[index] = std::max(1, row[index] - amount);
}

void CSim::markGameSheetChanged()
{
    gameSheetChanged = true;
    // Without the kept copies the sheet's rows are its own again, written in place; an image whose block could
    // then be freed and used again must not be trusted, so each goes with its copy.
    for (int place = 0; place < kSheetImages; ++place) {
        if (!sheetImages[place].source)
            continue;
        sheetImages[place].source = nullptr;
        sheetImageRows[place] = QVector<int32_t>();  // not clear(), which would give the shared row a block first
    }
}

void CSim::buildGameSheet()
{
    markGameSheetChanged();
    gameSheet.clear();
    std::fill(std::begin(dressedPlaces), std::end(dressedPlaces), DressedPlace());
    std::fill(std::begin(runningSkaterLines), std::end(runningSkaterLines), RunningSkaterLines());
    std::fill(std::begin(benchLines), std::end(benchLines), RunningSkaterLines());
    for (auto& side : iceLines)
        std::fill(std::begin(side), std::end(side), RunningSkaterLines());
    benchWalk.game = nullptr;
    forgetPairStepPlaces();
    if (!game)
        return;
    gameSheet.reserve(game->m_lPlayers.size());
    for (const CPlayer* player : qAsConst(game->m_lPlayers)) {
        if (!player)
            continue;
        QVector<int32_t> row(kGameSheetRowSize);
        int32_t* values = row.data();
        values[0] = player->GetId();
        // The run holds Screening to Fighting in their own order (gameAttributeOfSheetIndex), then Bravery.
        for (int index = 1; index <= kLastRunIndex; ++index)
            values[index] = player->GameAttributes[index - 1];
        values[kBraveryIndex] = player->GameAttributes[GAME_BRAVERY];
        gameSheet.append(std::move(row));
    }
    for (const CPlayer* player : qAsConst(game->m_lPlayers)) {
        if (!player)
            continue;
        if (const InjuryType* type = InjuryType::get(player->InjuryId))
            applyInjuryToGameSheet(player, *type);
    }
}

CPlayer* CSim::gameSheetPlayer(int rowIndex, int32_t playerId) const
{
    // The rows follow the dressed list, so the row's own place finds the player without a search.
    if (game) {
        const QList<CPlayer*>& dressed = game->m_lPlayers;
        if (rowIndex < dressed.size() && dressed.at(rowIndex) && dressed.at(rowIndex)->GetId() == playerId)
            return dressed.at(rowIndex);
        for (CPlayer* player : dressed)
            if (player && player->GetId() == playerId)
                return player;
    }
    return CPlayer::get(playerId);
}

QVector<int32_t>* CSim::gameSheetRowOf(const CPlayer* player)
{
    if (!player)
        return nullptr;
    // The row itself is read through constFirst: a row still kept by its image is not given a block of its own
    // unless it is written.
    for (QVector<int32_t>& row : gameSheet)
        if (!row.isEmpty() && row.constFirst() == player->GetId())
            return &row;
    return nullptr;
}

namespace {

// Writes a sheet row's values into the player's game values. Inline in the step's copy back, so that the lists
// it walks are not read again after every row.
[[gnu::always_inline]] inline void copySheetRow(const int32_t* values, CPlayer* player)
{
    // The run of sheet values lies in the order of the game values from Screening on, one place later.
    uint16_t* attributes = player->GameAttributes;
    // Sheet values nearly always lie from 0 to 32766: such a run is copied as it is, eight values at a time where
    // the processor can; any value outside sends the row through the clamp.
#if defined(__SSE2__)
    static_assert(kLastRunIndex == 32, "the run is four groups of eight");
    // The signed pack keeps a value from 0 to 32766 as it is and turns any other into 32767 or a value with the top
    // bit set. So the packed run is stored at once, and a saturating add of 1 then shows a top bit wherever a value
    // was not kept; such a row (a rare 32767 among them) is written again through the clamp, which gives a kept
    // value the same as the pack, before anything reads the values.
    const auto packed = [values](int group) {
        return _mm_packs_epi32(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + 1 + 8 * group)),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + 5 + 8 * group)));
    };
    __m128i groups[4];
    for (int i = 0; i < 4; ++i) {
        groups[i] = packed(i);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(attributes + 8 * i), groups[i]);
    }
    const __m128i one = _mm_set1_epi16(1);
    const __m128i notKept = _mm_or_si128(_mm_or_si128(_mm_adds_epu16(groups[0], one), _mm_adds_epu16(groups[1], one)),
                                         _mm_or_si128(_mm_adds_epu16(groups[2], one), _mm_adds_epu16(groups[3], one)));
    if ((_mm_movemask_epi8(notKept) & 0xAAAA) != 0) {
        for (int index = 1; index <= kLastRunIndex; ++index)
            attributes[index - 1] = toGameValue(values[index]);
    }
#else
    for (int index = 1; index <= kLastRunIndex; ++index)
        attributes[index - 1] = toGameValue(values[index]);
#endif
    attributes[GAME_BRAVERY] = toGameValue(values[kBraveryIndex]);
    attributes[GAME_TEAMPLAYER] = player->Teamplayer;
    attributes[GAME_PASS_SHOOT_TENDENCY] = player->PassShootTendency;
}

// The player's first row, found without writing the sheet (gameSheetRowOf's search, read only).
const QVector<int32_t>* firstSheetRowOf(const QVector<QVector<int32_t>>& sheet, const CPlayer* player)
{
    for (const QVector<int32_t>& row : sheet)
        if (!row.isEmpty() && row.constFirst() == player->GetId())
            return &row;
    return nullptr;
}

// The first place of a player in the dressed list, as QList::indexOf finds it, four places a turn: the step's
// copy searches for a player whose kept place no longer holds him.
int firstPlaceOf(const QList<CPlayer*>& dressed, const CPlayer* player)
{
    const int count = dressed.size();
    if (count == 0)
        return -1;
    // A list of pointers holds them side by side in its own array.
    static_assert(!QTypeInfo<CPlayer*>::isLarge && !QTypeInfo<CPlayer*>::isStatic, "the list holds the pointers in place");
    const CPlayer* const* listed = &dressed.at(0);
    int place = 0;
    for (; place + 4 <= count; place += 4) {
        if (listed[place] == player)
            return place;
        if (listed[place + 1] == player)
            return place + 1;
        if (listed[place + 2] == player)
            return place + 2;
        if (listed[place + 3] == player)
            return place + 3;
    }
    for (; place < count; ++place)
        if (listed[place] == player)
            return place;
    return -1;
}

// Writes a row's image into the player's game values: what copySheetRow gives for the row it was made from.
[[gnu::always_inline]] inline void copySheetImage(const CSim::SheetImage& image, CPlayer* player)
{
    static_assert(sizeof(image.run) == kLastRunIndex * sizeof(uint16_t), "the image holds the whole run");
    std::memcpy(player->GameAttributes, image.run, sizeof(image.run));
    player->GameAttributes[GAME_BRAVERY] = image.bravery;
    player->GameAttributes[GAME_TEAMPLAYER] = player->Teamplayer;
    player->GameAttributes[GAME_PASS_SHOOT_TENDENCY] = player->PassShootTendency;
}

}  // namespace

void CSim::copyGameSheetBack()
{
    settleBenchRest();
    gameSheetChanged = false;
    const int rows = gameSheet.size();
    const QList<CPlayer*>* dressed = game ? &game->m_lPlayers : nullptr;
    for (int i = 0; i < rows; ++i) {
        const QVector<int32_t>& row = gameSheet.at(i);
        if (row.size() < kGameSheetRowSize)
            continue;
        const int32_t* values = row.constData();
        // The rows follow the dressed list: the player at the row's own place is the one nearly always.
        CPlayer* player = dressed && i < dressed->size() ? dressed->at(i) : nullptr;
        const bool atOwnPlace = player && player->GetId() == values[0];
        if (!atOwnPlace)
            player = gameSheetPlayer(i, values[0]);
        if (!player)
            continue;
        copySheetRow(values, player);
        // The row at its player's place is imaged as the step's copy would image it, so that the steps after a
        // change of the sheet find the images at once. An image is read only for a player whose first place is
        // its place, so one made at a later place of a player listed twice is never read.
        if (atOwnPlace && i < kSheetImages)
            keepSheetImage(i, row, player);
    }
}

void CSim::copyGameSheetBackAfterStep()
{
    if (gameSheetChanged || !game) {
        copyGameSheetBack();
        return;
    }
    const OnIceList& home = stepOnIce[SIDE_HOME];
    const OnIceList& away = stepOnIce[SIDE_AWAY];
    constexpr int kWalked = 2 * kOnIceSlots + 2;
    if (home.size() + away.size() + 2 > kWalked) {
        // Longer lists than the ice holds: every player by the whole rule.
        for (const OnIceList* list : {&home, &away})
            for (CPlayer* player : *list)
                restoreByTheRule(player, dressedPlaces[playerTableEntry(player)]);
        for (CPlayer* goalie : {homeGoalie, awayGoalie})
            if (goalie)
                restoreByTheRule(goalie, dressedPlaces[playerTableEntry(goalie)]);
        return;
    }
    // Nothing below changes the dressed list or the sheet's layout (the rows copied write game values only), so
    // their sizes and first elements are read once for the whole copy.
    const QList<CPlayer*>& dressed = game->m_lPlayers;
    const size_t keptPlaces = size_t(std::min({dressed.size(), gameSheet.size(), int(kSheetImages)}));
    CPlayer* const* const dressedAt = keptPlaces ? &dressed.at(0) : nullptr;
    const QVector<int32_t>* const sheetRows = gameSheet.constData();
    const DressedPlace* const places = dressedPlaces;
    const SheetImage* const images = sheetImages;
    // The players whose kept place or image no longer holds go by the whole rule once the others are copied:
    // each copy writes only its own player's values, and the rule's work (a search, a new image at his own place,
    // his own entry) changes nothing another player's kept copy reads, so the order of the two kinds does not
    // matter. With the rule's calls out of the walk, the walk's values stay in registers.
    CPlayer* missed[kWalked];
    CPlayer** missedEnd = missed;
    const auto restore = [&](CPlayer* player) {
        // Nearly always his kept place still holds him and the row there is still the one imaged at it: what the
        // whole rule then gives (that place without a search, the image at it), found with fewer checks.
        // His entry, or its neighbour when a player who shares his entry has put him out of it.
        const DressedPlace* known = places + playerTableEntry(player);
        if (__builtin_expect(known->player != player, 0)) {
            known = places + ((known - places) ^ 1);
            if (known->player != player) {
                *missedEnd++ = player;
                return;
            }
        }
        const size_t keptPlace = uint32_t(known->place);  // a place below 0 comes out above every kept place
        if (__builtin_expect(keptPlace < keptPlaces && dressedAt[keptPlace] == player, 1)) {
            const SheetImage& image = images[keptPlace];
            if (__builtin_expect(image.id == player->GetId() && image.source == sheetRows[keptPlace].constData(), 1)) {
                copySheetImage(image, player);
                return;
            }
        }
        *missedEnd++ = player;
    };
    for (CPlayer* player : home)
        restore(player);
    for (CPlayer* player : away)
        restore(player);
    if (homeGoalie)
        restore(homeGoalie);
    if (awayGoalie)
        restore(awayGoalie);
    for (CPlayer** player = missed; player != missedEnd; ++player)
        restoreByTheRule(*player, dressedPlaces[playerTableEntry(*player)]);
}

void CSim::restoreByTheRule(CPlayer* player, DressedPlace& known)
{
    const QList<CPlayer*>& dressed = game->m_lPlayers;
    const int dressedCount = dressed.size();
    const QList<CPlayer*>::const_iterator dressedAt = dressed.cbegin();
    const int rows = gameSheet.size();
    const QVector<int32_t>* sheetRows = gameSheet.constData();
    const int imagedRows = std::min(rows, int(kSheetImages));
    // The first place that holds him, as a search of the list finds it. The search is kept in his entry; two
    // players of a game that share an entry would otherwise search at every step they are both on the ice, so the
    // one a search puts out of the entry is kept in its neighbour and taken from there while it still holds.
    const auto holds = [&](const DressedPlace& entry) {
        return entry.player == player && entry.place >= 0 && entry.place < dressedCount &&
               dressedAt[entry.place] == player;
    };
    int place = known.place;
    if (!holds(known)) {
        DressedPlace& neighbour = dressedPlaces[playerTableEntry(player) ^ 1];
        if (holds(neighbour)) {
            place = neighbour.place;
        } else {
            if (known.player && known.player != player)
                neighbour = known;
            known.player = player;
            known.place = place = firstPlaceOf(dressed, player);
        }
    }
    // His row stands at his place in the dressed list unless the sheet was laid out otherwise. The image of that
    // row is its copy while the row's values are the block it was made from (the image's id is the row's first
    // value, and only a full row is imaged).
    if (place >= 0 && place < imagedRows) {
        const SheetImage& image = sheetImages[place];
        if (image.id == player->GetId() && image.source == sheetRows[place].constData()) {
            copySheetImage(image, player);
            return;
        }
    }
    const QVector<int32_t>* row = place >= 0 && place < rows ? sheetRows + place : nullptr;
    if (!row || row->isEmpty() || row->constFirst() != player->GetId())
        row = firstSheetRowOf(gameSheet, player);
    if (!row || row->size() < kGameSheetRowSize)
        return;
    copySheetRow(row->constData(), player);
    if (place >= 0 && place < imagedRows && row == sheetRows + place)
        keepSheetImage(place, *row, player);
}

void CSim::keepSheetImage(int place, const QVector<int32_t>& row, const CPlayer* player)
{
    // copySheetRow has just written the row's values, clamped, into the run and Bravery; the two values it writes
    // after them lie outside the run, so the run is still the row's.
    static_assert(GAME_BRAVERY > GAME_FIGHTING && GAME_TEAMPLAYER > GAME_FIGHTING &&
                      GAME_PASS_SHOOT_TENDENCY > GAME_FIGHTING,
                  "the values copied after the run lie outside it");
    SheetImage& image = sheetImages[place];
    sheetImageRows[place] = row;
    std::memcpy(image.run, player->GameAttributes, sizeof(image.run));
    image.bravery = player->GameAttributes[GAME_BRAVERY];
    image.id = row.constFirst();
    image.source = sheetImageRows[place].constData();
}

void CSim::applyInjuryToGameSheet(const CPlayer* player, const InjuryType& injuryType)
{
    if (!player || injuryType.body_part < 1 || injuryType.body_part > 4)
        return;
    const int region = injuryType.body_part - 1;
    const int amount = player->InjuryStage;
    markGameSheetChanged();
    for (QVector<int32_t>& row : gameSheet) {
        if (row.isEmpty() || row.first() != player->GetId())
            continue;
        if (player->IsSkater()) {
            for (int value : kSkaterRegionValues[region])
                lowerSheetValue(row, gameSheetIndex(value), amount);
        } else {
            for (int value : kGoalieRegionValues[region])
                lowerSheetValue(row, gameSheetIndex(value), amount);
        }
    }
}
