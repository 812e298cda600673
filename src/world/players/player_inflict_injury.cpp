// CPlayer: a new injury chosen by situation and proneness, the injury history and the conditioning value.
#include "world/players/player.h"

#include "foundation/deferred_work.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/injury_news.h"
#include "world/leagues/game.h"
#include "world/injury_type.h"
#include "world/person_services.h"
#include "world/players/player_injury_support.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cmath>

namespace {

// Injury types whose recovery phase begins at once carry their first stage (1-4); serious ones this value.
constexpr uint16_t kSeriousInjuryStage = 5;
constexpr int kSituationCount = 6;
// From this proneness on a body area draws more than its type's weight.
constexpr uint16_t kWeightProneness = 13;
constexpr uint16_t kMaxProneness = 20;

int nearest(double x)
{
    return int(std::floor(x + 0.5));
}

// How often the type enters the candidate list for this situation; 0 keeps it out.
int candidateWeight(CPlayer& player, const InjuryType& type, uint16_t situation, bool startsRecovering)
{
    const bool serious = type.injury_class == kSeriousInjuryStage;
    if (startsRecovering ? type.injury_class > 4 : !serious)
        return 0;
    if (situation < 1 || situation > kSituationCount)
        return 0;
    int w = type.occasion_weights[situation - 1];
    if (w == 0)
        return 0;
    const uint16_t* area = bodyAreaProneness(player, type.body_part);
    if (area && *area > kWeightProneness)
        w = w - kWeightProneness + *area;
    if (type.body_part == 1)
        w = nearest(0.8 * w);
    else if (type.body_part == 2)
        w = nearest(1.1 * w);
    return std::max(0, w);
}

}  // namespace

bool CPlayer::Injure(uint16_t situation, const Game* game, bool startsRecovering)
{
    // 1-3: the candidate list holds each type as often as its weight; one draw picks an entry of it.
    int total = 0;
    for (const InjuryType* type : qAsConst(g_InjuryTypeList)) {
        if (type)
            total += candidateWeight(*this, *type, situation, startsRecovering);
    }
    if (total == 0)
        return false;
    const int pick = std::min(total - 1, int(total * g_Random.rand()));
    int typeIndex = -1;
    for (int i = 0, seen = 0; i < g_InjuryTypeList.size(); ++i) {
        const InjuryType* type = g_InjuryTypeList.at(i);
        if (!type)
            continue;
        seen += candidateWeight(*this, *type, situation, startsRecovering);
        if (pick < seen) {
            typeIndex = i;
            break;
        }
    }
    const InjuryType& type = *g_InjuryTypeList.at(typeIndex);

    // 4: the days, lengthened towards the longest for an injury-prone player.
    const int minDays = type.min_days;
    const int maxDays = type.max_days;
    int days = int(minDays + (maxDays - minDays + 1) * g_Random.rand());
    const int c = int(20 * g_Random.rand() + 1);
    if (c < InjuryProneness)
        days += (maxDays - days) / 2;
    days = std::clamp(days, 0, 0xFFFF);

    // 5: a running injury that lasts at least as long stays, unless it is recovering and this one is serious.
    if (injuryTypeAt(InjuryId) && InjuryDaysLeft >= days && !(InjuryRecovering && !startsRecovering))
        return false;

    // 6
    const QDate today = worldCurrentDate();
    InjuryId = typeIndex;
    InjuryDaysLeft = uint16_t(days);
    InjuryDate = today;
    AddInjuryHistoryEntry(today, typeIndex, days);
    InjuryRecovering = startsRecovering;
    InjuryStage = type.injury_class;

    // 7: a long injury makes him more prone.
    if (days > 30) {
        const int n = (days + 9) / 10;
        const int c1 = int(100 * g_Random.rand() + 1);
        if (c1 <= 10 * n && InjuryProneness < kMaxProneness)
            ++InjuryProneness;
        const int c2 = int(100 * g_Random.rand() + 1);
        uint16_t* area = bodyAreaProneness(*this, type.body_part);
        if (c2 <= 15 * n && area && *area < kMaxProneness)
            ++*area;
    }

    // 8
    CTeam* club = playerClub(*this);
    if (club) {
        club->injuryDays = uint16_t(std::min<int64_t>(int64_t(club->injuryDays) + days, 65535));  // a 16-bit total stops at its top instead of wrapping to a small one
        club->injuryFlag = true;
        club->injuredPlayerToReport = GetId();
    }

    // 9-10
    if (isInjuryNewsworthy(*this, club, days)) {
        CTeam* side = club;
        CTeam* opponent = nullptr;
        if (game) {
            CTeam* home = teamOfGame(*game, game->GetHomeTeamId());
            CTeam* away = teamOfGame(*game, game->GetAwayTeamId());
            side = GameIsHome ? home : away;
            opponent = GameIsHome ? away : home;
        }
        const bool head = type.body_part == 0;
        doOrDefer([this, side, opponent, game, head] { PostInjuryNews(this, side, opponent, game, head, QString()); });
    }
    return true;
}

void CPlayer::AddInjuryHistoryEntry(const QDate& date, int32_t injuryType, int32_t days)
{
    InjuryHistory << injuryType << days << date.year() << date.month() << date.day();
    ++InjuryHistoryCount;
}

uint16_t CPlayer::GetConditioning() const
{
    return uint16_t((std::max(1, 20 - InjuryProneness / 10) + Stamina) / 2);
}
