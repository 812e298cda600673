// The computer's choice of a club's captain and alternate captains.
#include "world/teams/team_roster_support.h"

#include "foundation/date_parts.h"
#include "world/club_members.h"

// Fills the three posts of a club, captain and first and second alternate, from one ranking of its
// players, either afresh or just where a post holds -1, the mark of a vacancy. Both methods work
// on the same three id fields and tell the affected players through happiness modifiers.
// PromoteCaptains first moves the alternates up and then calls KiAssignCaptains for the posts
// still vacant, so the moves have to come before the ranking.
void CTeam::KiAssignCaptains(bool keepBonus, bool fillOnly)
{
    const auto playerAt = [](int32_t playerId) -> CPlayer* {
        return playerId >= 0 && playerId < g_PlayerList.size() ? g_PlayerList.at(playerId) : nullptr;
    };
    if (!fillOnly) {
        // The old holders are read before a post is overwritten. They get kind 7, 6 or 5 even when
        // the ranking below hands them the same post again.
        const int32_t holders[3] = {captain, firstAlternateCaptain, secondAlternateCaptain};
        const uint16_t kinds[3] = {7, 6, 5};
        for (int i = 0; i < 3; ++i)
            if (CPlayer* holder = playerAt(holders[i]); holder && holder->IsGameAvailable())
                holder->AddHappinessModifier(kinds[i], 9999);
    }
    CPlayer* best[3] = {nullptr, nullptr, nullptr};
    // Scores start at 0 and are compared strictly, so a player needs more than 0 to be placed at
    // all.
    int32_t scores[3] = {0, 0, 0};
    const int32_t year = g_WorldState ? g_WorldState->current_date.year() : 0;
    const auto consider = [&](CPlayer* player) {
        if (!player || player->retired || player->teamId != id || player->GetBestPosition() == 0)
            return;
        const int32_t playerId = player->id;
        // When filling vacancies the present holders stay out of the ranking, which keeps one
        // player from getting two posts.
        if (fillOnly && (playerId == captain || playerId == firstAlternateCaptain || playerId == secondAlternateCaptain))
            return;
        // Leadership dominates, one point of it weighing as much as 50 of Overall. Leadership 10,
        // Overall 70 and age 23 give 500 + 70 - 20 = 550, and 585 for the sitting captain with
        // keepBonus.
        int32_t score = int32_t(player->Leadership) * 50 + player->Overall;
        if (year - date_parts::yearOf(player->birthDate) < 25)
            score -= 20;
        if (keepBonus) {
            if (playerId == captain)
                score += 35;
            else if (playerId == firstAlternateCaptain)
                score += 20;
            else if (playerId == secondAlternateCaptain)
                score += 10;
        }
        if (score > scores[0]) {
            // The lower places are shifted from the bottom up, so none is overwritten before it is
            // copied.
            best[2] = best[1], scores[2] = scores[1];
            best[1] = best[0], scores[1] = scores[0];
            best[0] = player, scores[0] = score;
        } else if (score > scores[1]) {
            best[2] = best[1], scores[2] = scores[1];
            best[1] = player, scores[1] = score;
        } else if (score > scores[2]) {
            best[2] = player, scores[2] = score;
        }
    };
    // Only the club's players can score: they are walked in list order from the lists by club (every player whose
    // club is this one, so the first of equal scores found stays the same); nothing in the walk changes a club. An
    // id below 0 is no club of those lists, so its players are looked for in the whole list.
    if (id >= 0) {
        for (const int32_t place : playerPlacesOfClub(id))
            consider(g_PlayerList.at(place));
    } else {
        for (CPlayer* player : qAsConst(g_PlayerList))
            consider(player);
    }
    const auto give = [](int32_t& post, CPlayer* player, uint16_t kind) {
        post = player ? player->id : -1;
        if (player)
            player->AddHappinessModifier(kind, 9999);
    };
    if (!fillOnly) {
        give(captain, best[0], 10);
        give(firstAlternateCaptain, best[1], 9);
        give(secondAlternateCaptain, best[2], 8);
        return;
    }
    // Vacancies take the candidates in order of rank: with the captain and the second alternate
    // missing, best[0] becomes captain and best[1], not best[2], second alternate.
    if (captain == -1) {
        give(captain, best[0], 10);
        if (firstAlternateCaptain == -1) {
            give(firstAlternateCaptain, best[1], 9);
            if (secondAlternateCaptain == -1)
                give(secondAlternateCaptain, best[2], 8);
        } else if (secondAlternateCaptain == -1) {
            give(secondAlternateCaptain, best[1], 8);
        }
    } else if (firstAlternateCaptain == -1) {
        give(firstAlternateCaptain, best[0], 9);
        if (secondAlternateCaptain == -1)
            give(secondAlternateCaptain, best[1], 8);
    } else if (secondAlternateCaptain == -1) {
        give(secondAlternateCaptain, best[0], 8);
    }
}

void CTeam::PromoteCaptains()
{
    const auto playerAt = [](int32_t playerId) -> CPlayer* {
        return playerId >= 0 && playerId < g_PlayerList.size() ? g_PlayerList.at(playerId) : nullptr;
    };
    // With captain -1, first alternate 12 and second 30, the two steps leave 12, 30 and -1, and
    // the call below fills the last post.
    if (captain == -1) {
        captain = firstAlternateCaptain;
        if (CPlayer* moved = playerAt(captain))
            moved->AddHappinessModifier(10, 9999);
        firstAlternateCaptain = -1;
    }
    if (firstAlternateCaptain == -1) {
        firstAlternateCaptain = secondAlternateCaptain;
        if (CPlayer* moved = playerAt(firstAlternateCaptain))
            moved->AddHappinessModifier(9, 9999);
        secondAlternateCaptain = -1;
    }
    if (captain == -1 || firstAlternateCaptain == -1 || secondAlternateCaptain == -1)
        KiAssignCaptains(true, true);
}
