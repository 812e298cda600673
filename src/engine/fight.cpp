// CSim: the FIGHT action: the pairing of two fighters, a fight with fighting majors, roughing minors or a stoppage
// without a penalty; the pieces the scuffle after a hit shares with it.
#include "engine/play_by_play_texts.h"
#include "engine/step_text.h"
#include "engine/penalty_phrases.h"
#include "engine/sim.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/game_rating_event.h"
#include "world/penalty_type.h"
#include "world/players/player.h"
#include "world/players/player_game_attributes.h"
#include "world/stat_lines.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The pointer is read unchecked, so callers pass only fighters that pairFighters has set.
int value(const CPlayer* p, int attribute)
{
    return p->GameAttributes[attribute];
}

// The centre column of the rink, where a scuffle ends with the puck over the glass.
bool centreColumn(int32_t zone)
{
    // The range test comes first, so zoneLane is asked only about zones from 1 to kZoneCount.
    return zone >= 1 && zone <= CSim::kZoneCount && CSim::zoneLane(zone) == 1;
}

// Sheet column of the Fighting value: the player id comes first.
constexpr int kFightingColumn = GAME_FIGHTING + 1;

}  // namespace

// Returns false, with both fighters null, when either side has nobody in stepOnIce. The two lists
// are re-sorted in place and stay that way, so code running later in the step finds them in
// pickKey order. Their entries must not be null.
bool CSim::pairFighters(CPlayer*& homeFighter, CPlayer*& awayFighter)
{
    homeFighter = nullptr;
    awayFighter = nullptr;
    for (OnIceList& list : stepOnIce) {
        for (CPlayer* player : list)
            player->pickKey = value(player, GAME_AGGRESSION) + value(player, GAME_FIGHTING);
        std::sort(list.begin(), list.end(), LessBySortKeysDesc);
    }
    OnIceList& home = stepOnIce[SIDE_HOME];
    OnIceList& away = stepOnIce[SIDE_AWAY];
    if (home.isEmpty() || away.isEmpty())
        return false;
    // The random choice between the top two needs two players on both sides. If one side is down
    // to a single man, the other side sends its highest key too, without a draw.
    if (home.size() > 1 && away.size() > 1) {
        for (OnIceList* list : {&home, &away}) {
            // The leader's draw is scaled by 10 and the runner-up's by 5, so the second man can
            // still step in. Keys 30 and 28 with draws 1.0 and 4.0 give 32 and 33, and the second
            // fights; a tie also goes to him.
            const double x = g_Random.randScaled(10.0) + list->at(0)->pickKey + 1;
            const double y = g_Random.randScaled(5.0) + list->at(1)->pickKey + 1;
            (list == &home ? homeFighter : awayFighter) = y < x ? list->at(0) : list->at(1);
        }
    } else {
        homeFighter = home.first();
        awayFighter = away.first();
    }
    return true;
}

QString CSim::stoppageWithoutPenalty()
{
    // The zone is tested before the resolver runs, and the action kind is written after it, so the
    // kind set here is the one that stands.
    if (centreColumn(currentZone)) {
        QString text = resolvePuckOverGlass();
        currentActionKind = ActionKind::PuckOverGlass;
        return text;
    }
    QString text = resolveFrozenPuck();
    currentActionKind = ActionKind::FrozenPuck;
    return text;
}

void CSim::lowerSheetFighting(const CPlayer* fighter)
{
    markGameSheetChanged();
    for (QVector<int32_t>& row : gameSheet) {
        if (row.size() <= kFightingColumn || row.first() != fighter->GetId())
            continue;
        // The value never ends below 1: 12 becomes 8, 5 becomes 1, and 3 becomes 1 as well.
        row[kFightingColumn] = row[kFightingColumn] <= 4 ? 1 : row[kFightingColumn] - 4;
    }
}

QString CSim::roughingMinors(CPlayer* homeFighter, CPlayer* awayFighter, bool withText)
{
    const int32_t typeId = findPenaltyType(100, 0);
    const PenaltyType* type = penaltyTypeAt(typeId);
    StepText text(*this);
    for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
        CPlayer* fighter = side == SIDE_HOME ? homeFighter : awayFighter;
        if (type)
            recordPenaltyEvent(side, typeId, fighter, nullptr);
        fighter->UpdateGameRating(GAME_EVENT_PENALISED_FIRST);
        // Only the home pass writes text, so the call is announced once and names the home
        // fighter, although both men are penalised.
        if (withText && side == SIDE_HOME && textOn) {
            text += pbpLine504(game, nullptr);
            if (type) {
                text += QLatin1Char('#');
                text += phrase("We have a ");
                if (const char* length = minutesPhrase(type->minutes))
                    text += phrase(length);
                text += phrase("penalty to ");
                text += fighter->GetLastName();
                text += phrase(" for ");
                text += type->name.toLower();
            }
            text += QLatin1Char('#');
            text += phrase("And we'll have a faceoff.");
        }
        // A missing type, or a stored 9999, counts as 2 minutes. A stored 0 is kept and then adds
        // nothing to the counter below.
        const uint16_t pim = !type || type->pim == 9999 ? uint16_t(2) : type->pim;
        // The delta is a scratch member shared with other credits, so it is emptied first or old
        // counts would be added again.
        statDelta.Clear();
        statDelta.penaltyMinutes = pim;
        statDelta.extraCountersC[0] = pim == 0 ? 0 : 1;
        fighter->AddSkaterGameStats(statDelta, game);
        // Without a roughing type there is nothing the box could serve nor a type to record.
        if (type) {
            appendShotEvent();
            addPendingPenalty(side == SIDE_HOME, fighter->GetId(), typeId, -1);
        }
    }
    puckCarrier = nullptr;
    lastPasser = nullptr;
    secondLastPasser = nullptr;
    return text;
}

// The fight counts in the statistics even when no penalty type is found; only the minutes, the
// event and the pending penalty depend on the type.
void CSim::creditFightMajor(CPlayer* fighter, int side, int32_t typeId, bool won)
{
    const PenaltyType* type = penaltyTypeAt(typeId);
    statDelta.Clear();
    // The fighting type's credited minutes: five by its kind's standard.
    statDelta.penaltyMinutes = !type ? 0 : type->CreditedMinutes();
    statDelta.extraCountersC[1] = 1;
    statDelta.fights = 1;
    if (won)
        statDelta.fightsWon = 1;
    fighter->AddSkaterGameStats(statDelta, game);
    if (type) {
        appendShotEvent();
        addPendingPenalty(side == SIDE_HOME, fighter->GetId(), typeId, -1);
    }
    // Winner and loser alike lose Fighting on the sheet.
    lowerSheetFighting(fighter);
}

QString CSim::resolveFight()
{
    // The seconds are added before the pairing, so they pass even when no two fighters are found.
    stepSeconds += 2;
    CPlayer* home = nullptr;
    CPlayer* away = nullptr;
    if (!pairFighters(home, away))
        return QString();

    // Home adds 2 and away 1, a small home edge. With Fighting 12 and a draw of 3.5 on both sides
    // the scores are 17 and 16.
    const int homeScore = int(g_Random.randScaled(10.0) + value(home, GAME_FIGHTING) + 2);
    const int awayScore = int(g_Random.randScaled(10.0) + value(away, GAME_FIGHTING) + 1);

    const int homeFighting = value(home, GAME_FIGHTING);
    const int awayFighting = value(away, GAME_FIGHTING);
    const int m = std::min(value(home, GAME_AGGRESSION) + homeFighting, value(away, GAME_AGGRESSION) + awayFighting);
    const int d = std::abs(homeFighting - awayFighting);
    bool calledOff = false;
    // The lower of the two sums decides, so one calm player is enough. When this roll fails, the
    // mismatch test below still gets its chance.
    if (m < 29 && g_Random.rand() <= 0.4) {
        calledOff = true;
    } else {
        const int weak = int(leaguePhysicalLevel) - 3;
        // The wider the gap, the likelier the fight is called off: a gap of 5 needs a draw under
        // 4.
        if ((homeFighting < weak || awayFighting < weak) && g_Random.randScaled(8.0) + 1.0 < d)
            calledOff = true;
    }

    StepText text(*this);
    if (calledOff) {
        const int calmer = std::min(value(home, GAME_AGGRESSION), value(away, GAME_AGGRESSION));
        // With a lower Aggression of 15, a draw of 5 makes 16 and play just stops, while a draw of
        // 3 makes 14 and leads to minors.
        if (g_Random.randScaled(10.0) + 11.0 > calmer)
            return stoppageWithoutPenalty();
        penaltyCalled = true;
        gameState = GAME_STATE_FACEOFF;
        moveToPenaltyFaceoff(false);
        playDetail = 6;
        return roughingMinors(home, away, true);
    }

    penaltyCalled = true;
    gameState = GAME_STATE_FACEOFF;
    moveToPenaltyFaceoff(false);
    if (textOn)
        text += pbpLine510(game, home, away);
    const int32_t typeId = findPenaltyType(PENALTY_FIGHT, 0);
    const bool hasType = penaltyTypeAt(typeId) != nullptr;

    for (int side : {int(SIDE_HOME), int(SIDE_AWAY)}) {
        CPlayer* fighter = side == SIDE_HOME ? home : away;
        CPlayer* opponent = side == SIDE_HOME ? away : home;
        const int own = side == SIDE_HOME ? homeScore : awayScore;
        const int other = side == SIDE_HOME ? awayScore : homeScore;
        if (hasType)
            recordPenaltyEvent(side, typeId, fighter, nullptr);
        // A win needs a lead of at least 3: 17 against 14 wins, 17 against 15 is a draw and leaves
        // both ratings alone.
        const bool won = own > other + 2;
        if (won) {
            fighter->UpdateGameRating(GAME_EVENT_FIGHT_WON);
            if (textOn) {
                text += QLatin1Char('#');
                text += pbpLine511(game, fighter, opponent);
            }
        } else if (other > own + 2) {
            fighter->UpdateGameRating(GAME_EVENT_FIGHT_LOST);
        } else if (textOn) {
            text += QLatin1Char('#');
            text += pbpLine516(game, fighter, opponent);
        }
        creditFightMajor(fighter, side, typeId, won);
    }

    puckCarrier = nullptr;
    lastPasser = nullptr;
    secondLastPasser = nullptr;
    if (textOn) {
        text += QLatin1Char('#');
        text += phrase("And we'll have a faceoff.");
    }
    return text;
}
