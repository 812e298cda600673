// DATABASE: what a storyline article does to the players, staff and teams bound in its slots.
#include "database/database.h"

#include "foundation/trace_log.h"
#include "foundation/globals.h"
#include "news/storyline.h"
#include "world/players/contract.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cstdlib>

namespace {

CTeam* teamAt(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

CLeague* leagueAt(int32_t id)
{
    return id >= 0 && id < g_LeagueList.size() ? g_LeagueList.at(id) : nullptr;
}

// Positions of ArticleEffects::player_modifiers, in the order they are applied.
enum ModifierRow {
    ROW_INTELLIGENCE,
    ROW_LEADER,
    ROW_WORK_ETHIC,
    ROW_GREED,
    ROW_LOYALTY,
    ROW_PLAY_FOR_WINNER,
    ROW_SPEED,
    ROW_DEFENSE,
    ROW_STAMINA,
    ROW_CONTROL,
    ROW_MOVEMENT,
    ROW_VELOCITY,
    ROW_CONTACT,
    ROW_POWER,
    ROW_EYE,
    ROW_COUNT
};

// The ratings a modifier row moves for a skater and for a goalie, in the order they are changed. Intelligence,
// work ethic and desire to win are not ratings of this game's players: those rows move nothing.
struct ModifierTargets {
    std::initializer_list<uint16_t CPlayer::*> skater;
    std::initializer_list<uint16_t CPlayer::*> goalie;
};

const ModifierTargets& targetsOf(int row)
{
    static const ModifierTargets rows[ROW_COUNT] = {
        {{}, {}},
        {{&CPlayer::Leadership}, {&CPlayer::Leadership}},
        {{}, {}},
        {{&CPlayer::Greed}, {&CPlayer::Greed}},
        {{&CPlayer::Loyalty}, {&CPlayer::Loyalty}},
        {{}, {}},
        {{&CPlayer::Speed}, {&CPlayer::Reflexes}},
        {{&CPlayer::Checking, &CPlayer::DefensiveRead, &CPlayer::Faceoffs, &CPlayer::Hitting, &CPlayer::Stickchecking,
          &CPlayer::Positioning, &CPlayer::ShotBlocking},
         {&CPlayer::Blocker, &CPlayer::Glove, &CPlayer::LowShots, &CPlayer::GPassing, &CPlayer::GPokecheck,
          &CPlayer::GPositioning, &CPlayer::GPuckhandling, &CPlayer::Rebound, &CPlayer::Recovery, &CPlayer::Reflexes,
          &CPlayer::GSkating}},
        {{&CPlayer::Stamina}, {&CPlayer::GoalieStamina}},
        {{&CPlayer::Balance}, {&CPlayer::Rebound}},
        {{&CPlayer::Agility}, {&CPlayer::Recovery}},
        {{&CPlayer::Acceleration}, {&CPlayer::GSkating}},
        {{&CPlayer::Checking}, {&CPlayer::GPokecheck}},
        {{&CPlayer::Strength}, {&CPlayer::Aggression}},
        {{&CPlayer::OffensiveRead}, {&CPlayer::GPuckhandling}},
    };
    return rows[row];
}

void applyPlayerModifiers(CPlayer& player, const ArticleEffects& effects)
{
    const bool goalie = player.Position == POSITION_GOALIE;
    for (int row = 0; row < ROW_COUNT; ++row) {
        const int modifier = effects.player_modifiers[row];
        if (modifier == 0)
            continue;
        const ModifierTargets& targets = targetsOf(row);
        const std::initializer_list<uint16_t CPlayer::*>& ratings = goalie ? targets.goalie : targets.skater;
        if (ratings.size() == 0 && g_trace_mode)
            writeTraceLine(QStringLiteral("ApplyArticleEffects - modifier %1 has no rating to change").arg(row));
        for (uint16_t CPlayer::*rating : ratings)
            player.*rating = uint16_t(applyStorylineModifier(player.*rating, modifier, 20));
    }
}

// The player-only effects, in the order a story expects them: injury, retirement, trading block, release,
// no-trade clause, ratings.
void applyPlayerEffects(CPlayer& player, const ArticleEffects& effects)
{
    if (effects.injury && g_GameSettings && g_GameSettings->enable_injuries)
        player.InjureByTypeName(effects.injury_description, uint16_t(effects.injury_length));
    if (effects.retirement) {
        // The day advance lets the computer rework the roster he leaves.
        if (CTeam* current = teamAt(player.teamId))
            current->rosterChanged = true;
        player.Retire();
    }
    if (effects.trading_block) {
        // His organisation, which may be the parent of the club he plays for, puts him on the block.
        CTeam* franchise = teamAt(player.GetFranchiseId());
        if (franchise && franchise->IsAiControlled(TASK_TRANSACTIONS)) {
            if (CLeague* league = leagueAt(franchise->GetLeagueId()))
                league->AddFromTradingBlock(&player);
        }
    }
    if (effects.released) {
        CTeam* franchise = teamAt(player.GetFranchiseId());
        CTeam* current = teamAt(player.teamId);  // before the release clears it
        if (franchise && franchise->IsAiControlled(TASK_TRANSACTIONS)) {
            franchise->ReleasePlayer(&player, false);
            if (current)
                current->rosterChanged = true;
        }
    }
    if (effects.waives_ntc) {
        if (Contract* contract = player.GetContract(false, false))
            contract->NoTradeClause = false;
    }
    applyPlayerModifiers(player, effects);
}

// w + w * 5 % per point of the modifier, rounded half away from zero; kept within the field's range.
uint16_t changedWeight(uint16_t weight, int modifier)
{
    const int scaled = int(weight) * modifier;  // 20ths of the change
    const int change = (std::abs(scaled) + 10) / 20 * (scaled < 0 ? -1 : 1);
    return uint16_t(std::min(65535, std::max(0, int(weight) + change)));
}

}  // namespace

void DATABASE::ApplyArticleEffects()
{
    const STORYLINE_ENGINE* engine = m_pStorylineEngine;
    if (!engine || !engine->current_effects)
        return;
    const ArticleEffects& effects = *engine->current_effects;

    if (auto* team = static_cast<CTeam*>(engine->current_team)) {
        // Fan interest has no counterpart in a team record; it is left alone.
        if (effects.fan_loyalty != 0)
            team->fans = uint16_t(applyStorylineModifier(team->fans, effects.fan_loyalty, 7));
        if (effects.market_size != 0)
            team->market = uint16_t(applyStorylineModifier(team->market, effects.market_size, 20));
    }

    if (!engine->current_person)
        return;
    const bool isPlayer = engine->current_person_kind == SRK_PLAYER;
    CPerson* person = isPlayer ? static_cast<CPerson*>(static_cast<CPlayer*>(engine->current_person))
                               : static_cast<CPerson*>(static_cast<CPersonal*>(engine->current_person));
    if (isPlayer)
        applyPlayerEffects(*static_cast<CPlayer*>(engine->current_person), effects);

    if (effects.weight != 0)
        person->weight = changedWeight(person->weight, effects.weight);

    if (!isPlayer && effects.retirement) {
        auto* staff = static_cast<CPersonal*>(engine->current_person);
        CTeam* team = teamAt(staff->teamId);
        if (staff->job == JOB_HEAD_COACH && team) {
            team->RemoveStaffMember(staff->id);
            team->AddStaffCompensation(staff->id);  // from his salary, so before it is cleared
            staff->teamId = -1;
            staff->salary = 0;
        }
    }
}
