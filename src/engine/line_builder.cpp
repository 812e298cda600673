// LineBuilder: pools, balance, youth weights, the candidate search and the blocks that fill every unit.
#include "engine/line_builder.h"

#include "engine/tactic.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/orders/player_ranking_orders.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/players/player_role_rating.h"
#include "world/players/player_template.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

const double kNoScore = -1000.0;

void removeFrom(std::vector<CPlayer*>& pool, const CPlayer* player)
{
    pool.erase(std::remove(pool.begin(), pool.end(), player), pool.end());
}

bool roleEligibleFor(const PlayerRole* role, int position)
{
    if (position >= POSITION_LEFT_WING && position <= POSITION_RIGHT_WING)
        return role->forward_position_flags[position - POSITION_LEFT_WING];
    if (position == POSITION_LEFT_DEFENCE || position == POSITION_RIGHT_DEFENCE)
        return role->defence_flag;
    return false;
}

bool roleFillsCategory(const PlayerRole* role, int32_t category)
{
    return int32_t(role->category_a) == category || int32_t(role->category_b) == category;
}

// What a role in a slot asks of every candidate alike: whether it may fill the slot, and the offset.
struct SlotRole
{
    bool usable;
    bool offsetSlot;
    double offset;
};

SlotRole slotRoleOf(const PlayerRole* role, bool freeRole, int32_t category, int specialTeams, double secondaryOffset)
{
    SlotRole entry{false, false, 0.0};
    if (!role || (!freeRole && !roleFillsCategory(role, category)))
        return entry;
    entry.usable = true;
    entry.offsetSlot = !freeRole && int32_t(role->category_b) == category;
    if (entry.offsetSlot)
        entry.offset =
            specialTeams >= 0 ? PlayerRole::GetSpecialTeamsOffset(role, specialTeams == 1) : secondaryOffset;
    return entry;
}

// The memo's counts, over every thread's builder.
std::atomic<uint64_t> memoBuilds{0};
std::atomic<uint64_t> memoKept{0};

}  // namespace

void LineupDraft::Clear()
{
    for (auto& list : players)
        std::fill(std::begin(list), std::end(list), nullptr);
    for (auto& list : roles)
        std::fill(std::begin(list), std::end(list), -1);
    shooterCount = 0;
}

LineBuilder::LineBuilder(bool keepAcrossBuilds, bool keepSlotBests)
    : m_slotBests(kSlotBestEntries),
      m_keepAcrossBuilds(keepAcrossBuilds),
      m_keepSlotBests(keepAcrossBuilds && keepSlotBests),
      m_values(kValueEntries),
      m_valueBuilds(kValueEntries, 0),
      m_factSlots(kFactSlots, 0)
{
    for (std::vector<CPlayer*>* pool : {&m_skaters, &m_forwards, &m_defence, &m_allForwards, &m_allDefence})
        pool->reserve(64);
    m_facts.reserve(64);
    m_slotPlans.reserve(kSlotPlans);
    m_lineupValues.reserve(64);
    if (m_keepAcrossBuilds) {
        m_keptPlayerSlots.assign(kKeptPlayerSlots, 0u);
        m_keptPlayers.reserve(kKeptPlayerSlots / 2);
        if (m_keepSlotBests) {
            m_keptBests.reset(new KeptSlotBest[kKeptBestEntries]);
            ForgetKeptBests();
        }
    }
}

LineBuilder& LineBuilder::Shared()
{
    // Not the slot bests: across the day's clubs their table saves no time and holds memory on every game thread.
    static thread_local LineBuilder builder(true);
    return builder;
}

bool LineBuilder::RoleShape::operator==(const RoleShape& other) const
{
    return present == other.present && id == other.id && key == other.key && threshold == other.threshold &&
           categories[0] == other.categories[0] && categories[1] == other.categories[1] &&
           std::equal(std::begin(flags), std::end(flags), std::begin(other.flags)) &&
           std::equal(std::begin(table), std::end(table), std::begin(other.table));
}

void LineBuilder::CheckRoleShapes()
{
    // A rating reads a role's key, threshold and requirement table (and its id, for the special-teams offset); a
    // slot plan its categories and position flags. Roles may be edited between builds, so they are compared at
    // each: on any difference every kept key is given anew.
    const int roleCount = g_PlayerRoleList.size();
    bool same = m_roleShapesVersion != 0 && m_roleShapes.size() == size_t(std::max(0, roleCount));
    if (m_roleShapes.size() != size_t(std::max(0, roleCount)))
        m_roleShapes.resize(size_t(std::max(0, roleCount)));
    for (int r = 0; r < roleCount; ++r) {
        RoleShape shape;
        if (const PlayerRole* role = g_PlayerRoleList.at(r)) {
            shape.present = true;
            shape.id = role->id;
            shape.key = role->key_attribute;
            shape.threshold = role->key_threshold;
            shape.categories[0] = role->category_a;
            shape.categories[1] = role->category_b;
            std::copy(std::begin(role->forward_position_flags), std::end(role->forward_position_flags), shape.flags);
            shape.flags[3] = role->defence_flag;
            std::copy(std::begin(role->attribute_table_b), std::end(role->attribute_table_b), shape.table);
        }
        if (!(shape == m_roleShapes[size_t(r)])) {
            m_roleShapes[size_t(r)] = shape;
            same = false;
        }
    }
    if (same)
        return;
    if (++m_roleShapesVersion == 0)
        m_roleShapesVersion = 1;
    // The roles' content as one number, the same on every thread's builder, for the clubs' memos.
    uint64_t hash = 0x84222325cbf29ce4ull ^ uint64_t(m_roleShapes.size());
    const auto mix = [&hash](uint64_t value) {
        hash = (hash ^ value) * 0x100000001b3ull;
        hash ^= hash >> 29;
    };
    for (const RoleShape& shape : m_roleShapes) {
        mix(uint64_t(shape.present) | uint64_t(uint32_t(shape.id)) << 8 | uint64_t(shape.key) << 40);
        mix(uint64_t(shape.threshold) | uint64_t(shape.categories[0]) << 16 | uint64_t(shape.categories[1]) << 32 |
            uint64_t(shape.flags[0]) << 48 | uint64_t(shape.flags[1]) << 49 | uint64_t(shape.flags[2]) << 50 |
            uint64_t(shape.flags[3]) << 51);
        for (const int32_t value : shape.table)
            mix(uint64_t(uint32_t(value)));
    }
    m_roleShapesHash = hash;
}

void LineBuilder::ReadForMemo(const std::vector<CPlayer*>& skaters)
{
    // Everything a build reads, as the values it reads: of the setup, the club's weights, the tactics' styles and
    // unit categories, the roles (their shapes, as CheckRoleShapes compares them) and the templates' count; the
    // forwards and defencemen as the balance left them, in order; of each candidate, in order, who he is, his
    // position ratings and best position, what his ratings are made of (RoleRatingValues::Source) and whether his
    // template is a forward's. The lineup values the picks read only through the balance's order.
    std::vector<uint64_t>& read = m_read;
    read.clear();
    const auto bits = [](double value) {
        uint64_t word;
        std::memcpy(&word, &value, sizeof(word));
        return word;
    };
    read.push_back(reinterpret_cast<uintptr_t>(m_setup.team));
    read.push_back(reinterpret_cast<uintptr_t>(m_setup.league));
    read.push_back(uint64_t(m_setup.gameType) | uint64_t(m_prospectRule) << 16 |
                   uint64_t(m_setup.team ? m_setup.team->teamType : 0) << 20);
    read.push_back(bits(m_youthWeight));
    read.push_back(bits(m_prospectWeight));
    read.push_back(m_roleShapesHash);
    read.push_back(uint64_t(uint32_t(g_PlayerRoleList.size())) | uint64_t(uint32_t(g_PlayerTemplateList.size())) << 32);
    for (const CTactic* tactic : {m_setup.offence, m_setup.defence, m_setup.powerPlay, m_setup.penaltyKill}) {
        read.push_back(reinterpret_cast<uintptr_t>(tactic));
        if (!tactic)
            continue;
        read.push_back(tactic->style1);
        for (const QList<int32_t>& categories : tactic->unitCategories) {
            read.push_back(uint64_t(categories.size()));
            for (const int32_t category : categories)
                read.push_back(uint32_t(category));
        }
    }
    read.push_back(skaters.size());
    for (const std::vector<CPlayer*>* pool : {&m_allForwards, &m_allDefence}) {
        read.push_back(pool->size());
        for (const CPlayer* player : *pool)
            read.push_back(reinterpret_cast<uintptr_t>(player));
    }
    for (const CPlayer* player : skaters) {
        read.push_back(reinterpret_cast<uintptr_t>(player));
        read.push_back(uint64_t(uint32_t(player->id)) | uint64_t(uint16_t(player->Position)) << 32 |
                       uint64_t(uint16_t(player->TemplateIndex)) << 48);
        const int index = player->TemplateIndex;
        read.push_back(index >= 0 && index < g_PlayerTemplateList.size() && g_PlayerTemplateList.at(index) &&
                       g_PlayerTemplateList.at(index)->IsForward());
        // Read by the build's ReadFacts already (and his source by KeptKeyOf, for one with a key).
        const CandidateFacts& facts = FactsOf(player);
        for (int p = 0; p < 6; p += 2)
            read.push_back(uint64_t(uint32_t(facts.positionRating[p])) |
                           uint64_t(uint32_t(facts.positionRating[p + 1])) << 32);
        read.push_back(uint32_t(facts.positions[RULE_FORWARD].best));
        RoleRatingValues::Source unkept;
        if (!facts.source)
            RoleRatingValues::ReadSource(*player, m_setup.league, facts.weight, unkept);
        const RoleRatingValues::Source& source = facts.source ? *facts.source : unkept;
        for (int a = 0; a < 41; a += 4) {
            uint64_t word = 0;
            for (int k = 0; k < 4 && a + k < 41; ++k)
                word |= uint64_t(source.attributes[a + k]) << (16 * k);
            read.push_back(word);
        }
        read.push_back(uint64_t(source.age) | uint64_t(source.league) << 16 | uint64_t(source.leagueGaps[0]) << 32 |
                       uint64_t(source.leagueGaps[1]) << 48);
        read.push_back(uint64_t(source.leagueGaps[2]) | uint64_t(source.leagueGaps[3]) << 16 |
                       uint64_t(source.leagueGaps[4]) << 32);
        read.push_back(uint64_t(uint32_t(source.position)) | uint64_t(uint32_t(source.potentials[0])) << 32);
        read.push_back(uint64_t(uint32_t(source.potentials[1])));
        read.push_back(source.youthWeightBits);
    }
}

LineBuilder::MemoCounts LineBuilder::Counts()
{
    return {memoBuilds.load(std::memory_order_relaxed), memoKept.load(std::memory_order_relaxed)};
}

uint32_t LineBuilder::KeptKeyOf(CandidateFacts& facts)
{
    if (!m_keepAcrossBuilds || facts.index < 0)
        return 0;
    constexpr size_t kMask = kKeptPlayerSlots - 1;
    size_t slot = (reinterpret_cast<uintptr_t>(facts.player) >> 4) & kMask;
    while (m_keptPlayerSlots[slot] != 0 && m_keptPlayers[m_keptPlayerSlots[slot] - 1].player != facts.player)
        slot = (slot + 1) & kMask;
    if (m_keptPlayerSlots[slot] == 0) {
        if (m_keptPlayers.size() >= kKeptPlayerSlots / 2)
            return 0;  // kept below half full, so a search always meets an empty slot
        m_keptPlayers.emplace_back();
        m_keptPlayers.back().player = facts.player;
        m_keptPlayerSlots[slot] = uint32_t(m_keptPlayers.size());
    }
    KeptPlayer& kept = m_keptPlayers[m_keptPlayerSlots[slot] - 1];
    RoleRatingValues::Source source;
    RoleRatingValues::ReadSource(*facts.player, m_setup.league, facts.weight, source);
    const auto samePositions = [](const CandidatePositions& a, const CandidatePositions& b) {
        return a.best == b.best && a.inGroup[0] == b.inGroup[0] && a.inGroup[1] == b.inGroup[1] &&
               a.ratingInGroup[0] == b.ratingInGroup[0] && a.ratingInGroup[1] == b.ratingInGroup[1];
    };
    bool same = kept.key != 0 && kept.roleShapes == m_roleShapesVersion && kept.source == source &&
                std::equal(std::begin(kept.positionRating), std::end(kept.positionRating),
                           std::begin(facts.positionRating));
    for (int rule = 0; same && rule < 3; ++rule)
        same = samePositions(kept.positions[rule], facts.positions[rule]);
    if (!same) {
        kept.source = source;
        std::copy(std::begin(facts.positions), std::end(facts.positions), kept.positions);
        std::copy(std::begin(facts.positionRating), std::end(facts.positionRating), kept.positionRating);
        kept.roleShapes = m_roleShapesVersion;
        kept.key = ++m_lastKeptKey;  // Build starts afresh long before the count could wrap
    }
    // m_keptPlayers never grows past its first room, so the entry stays where it is.
    facts.source = &kept.source;
    return kept.key;
}

uint64_t LineBuilder::KeptTerms(const Pick& pick, int passIndex, const SlotPlan& plan, int32_t category)
{
    // BestInSlot reads the plan's roles and, past them, the roles by the pick's free-role flag, category, special
    // teams and offset; the plan was made from the same, which is checked rather than assumed. Of the tactic it
    // reads the style (through the weights), of the pick the side and the duty; the rule and the positions (first
    // pass) or the position (second pass) are in SlotBestOf's code, added at kKeptCodeShift.
    const CTactic* tactic = pick.passes[passIndex].tactic;
    const bool freeRole = pick.passes[passIndex].unit < 0;
    const bool half = pick.secondaryOffset == 0.5;
    if (plan.category != category || plan.freeRole != freeRole || plan.specialTeams != pick.specialTeams ||
        std::signbit(pick.secondaryOffset) || !(pick.secondaryOffset == 0.0 || half) ||
        std::signbit(plan.secondaryOffset) || plan.secondaryOffset != pick.secondaryOffset || pick.mode < 0 ||
        pick.mode > 3 || pick.specialTeams < -1 || pick.specialTeams > 2)
        return kNoKeptTerms;
    return uint64_t(uint32_t(category)) | uint64_t(tactic ? tactic->style1 : 0) << 32 |
           uint64_t(tactic ? 1 : 0) << 48 | uint64_t(pick.mode) << 49 | uint64_t(pick.faceoff ? 1 : 0) << 51 |
           uint64_t(freeRole ? 1 : 0) << 52 | uint64_t(pick.specialTeams + 1) << 53 | uint64_t(half ? 1 : 0) << 55;
}

LineBuilder::SlotBest LineBuilder::KeptBestInSlot(const SlotAsk& ask, const SlotPlan& plan, int32_t category,
                                                  uint64_t terms)
{
    const uint32_t player = ask.facts->keptKey;
    if (player == 0 || terms == kNoKeptTerms || !m_keepSlotBests)
        return BestInSlot(ask, plan, category);
    KeptSlotBest* set = KeptSetOf(player, terms);
    for (int i = 0; i < 4; ++i)
        if (set[i].player == player && set[i].terms == terms)
            return SlotBest{set[i].score, set[i].role, set[i].position};
    const SlotBest best = BestInSlot(ask, plan, category);
    Keep(set, KeptSlotBest{terms, best.score, player, int16_t(best.role), int8_t(best.position)});
    return best;
}

void LineBuilder::ForgetKeptBests()
{
    // Only the key tells an empty entry, and nothing else of one is read: a stride of key stores, not a sweep of the
    // table's six megabytes, which was a tenth of a short run's preparation.
    KeptSlotBest* const entries = m_keptBests.get();
    for (size_t set = 0; set < kKeptBestEntries; set += 4) {
        entries[set].player = 0;
        entries[set + 1].player = 0;
        entries[set + 2].player = 0;
        entries[set + 3].player = 0;
    }
}

LineBuilder::KeptSlotBest* LineBuilder::KeptSetOf(uint32_t player, uint64_t terms)
{
    // Every bit of the terms and the key stirred into the set's number (the code and the style sit high).
    uint64_t hash = terms ^ (uint64_t(player) * 0x9e3779b97f4a7c15ull);
    hash = (hash ^ (hash >> 33)) * 0xff51afd7ed558ccdull;
    hash = (hash ^ (hash >> 33)) * 0xc4ceb9fe1a85ec53ull;
    return &m_keptBests[size_t(hash >> 32) % (kKeptBestEntries / 4) * 4];
}

void LineBuilder::Keep(KeptSlotBest* set, const KeptSlotBest& entry)
{
    int victim = -1;
    for (int i = 0; i < 4 && victim < 0; ++i)
        if (set[i].player == 0)
            victim = i;
    if (victim < 0)
        victim = int(m_keptVictim++ & 3u);
    set[victim] = entry;
}

double LineBuilder::LineRating(const CandidateFacts& facts, int role, const CTactic* tactic)
{
    const uint32_t player = facts.keptKey;
    if (player == 0 || role < 0 || !m_keepSlotBests)
        return RoleRating(ScoreRow(facts, ContextOf(tactic, 0, false)), facts, role, false, 0.0, 20, tactic, 0,
                          false);
    // Of the tactic a rating reads only the weights, made of whether there is one and its style.
    const uint64_t terms = uint64_t(uint32_t(role)) | uint64_t(tactic ? tactic->style1 : 0) << 32 |
                           uint64_t(tactic ? 1 : 0) << 48 | kLineRatingCode << kKeptCodeShift;
    KeptSlotBest* set = KeptSetOf(player, terms);
    for (int i = 0; i < 4; ++i)
        if (set[i].player == player && set[i].terms == terms)
            return set[i].score;
    const double score =
        RoleRating(ScoreRow(facts, ContextOf(tactic, 0, false)), facts, role, false, 0.0, 20, tactic, 0, false);
    Keep(set, KeptSlotBest{terms, score, player, int16_t(-1), int8_t(-1)});
    return score;
}

LineBuilder::CandidateFacts& LineBuilder::ReadFacts(const CPlayer* player)
{
    // Kept below half full, so a search always meets an empty slot; past that a candidate is read into the
    // spare entry at the end each time he is asked for.
    constexpr size_t kMostFacts = kFactSlots / 2;
    size_t slot = (reinterpret_cast<uintptr_t>(player) >> 4) % kFactSlots;
    while (m_factSlots[slot] != 0) {
        CandidateFacts& facts = m_facts[m_factSlots[slot] - 1];
        if (facts.player == player)
            return facts;
        slot = (slot + 1) % kFactSlots;
    }
    if (m_facts.size() < kMostFacts) {
        m_facts.emplace_back();
        m_factSlots[slot] = uint16_t(m_facts.size());
    } else if (m_facts.size() == kMostFacts) {
        m_facts.emplace_back();  // the spare entry, never found by a search
    }
    const size_t index = std::min(m_facts.size(), kMostFacts + 1) - 1;
    CandidateFacts& facts = m_facts[index];
    facts.player = player;
    facts.index = index < kMostFacts ? int(index) : -1;
    facts.weight = Weight(player);
    for (int p = 0; p < 6; ++p)
        facts.positionRating[p] = player->GetPositionRating(uint16_t(p), 0);
    const int best = BestPositionOf(player, facts.positionRating);
    facts.positions[RULE_NONE] = PositionsOf(RULE_NONE, best, facts.positionRating);
    facts.positions[RULE_FORWARD] = PositionsOf(RULE_FORWARD, best, facts.positionRating);
    facts.positions[RULE_DEFENCE] = PositionsOf(RULE_DEFENCE, best, facts.positionRating);
    facts.source = nullptr;
    facts.keptKey = KeptKeyOf(facts);
    return facts;
}

inline const LineBuilder::CandidateFacts& LineBuilder::FactsOf(const CPlayer* player)
{
    return ReadFacts(player);
}

int LineBuilder::ContextOf(const CTactic* tactic, int side, bool faceoff)
{
    for (int i = 0; i < m_contextCount; ++i) {
        const RatingContext& context = m_contexts[i];
        if (context.tactic == tactic && context.side == side && context.faceoff == faceoff)
            return i;
    }
    if (m_contextCount == kContexts)
        return -1;
    m_contexts[m_contextCount] = RatingContext{tactic, side, faceoff, RoleRatingValues::WeightsOf(tactic)};
    return m_contextCount++;
}

inline LineBuilder::ScoreEntry* LineBuilder::ScoreRow(const CandidateFacts& facts, int context)
{
    if (facts.index < 0 || context < 0 || m_scoreRoles == 0)
        return nullptr;
    const size_t first = (size_t(facts.index) * kContexts + size_t(context)) * m_scoreRoles * 4;
    return first + m_scoreRoles * 4 <= m_scores.size() ? &m_scores[first] : nullptr;
}

inline double LineBuilder::RoleRating(ScoreEntry* row, const CandidateFacts& facts, int role, bool offsetSlot,
                                      double offset, int positionFit, const CTactic* tactic, int side, bool faceoff)
{
    // The row stands for the candidate (and so the player and his weight), the tactic, side and duty; the place in
    // it for the role, the offset slot and whether the fit is 20 (a role's fit is 20 at the candidate's best
    // position and his rating at another, and the picks of a unit ask for both by turns). What may still differ at
    // one place, the offset and the fit, is compared.
    if (row && size_t(role) < m_scoreRoles) {
        ScoreEntry& entry = row[(size_t(role) * 2 + (offsetSlot ? 1 : 0)) * 2 + (positionFit == 20 ? 0 : 1)];
        if (entry.build == m_build && entry.positionFit == positionFit && entry.offset == offset)
            return entry.score;
        entry.score = RateDirect(facts, role, offsetSlot, offset, positionFit, tactic, side, faceoff);
        entry.offset = offset;
        entry.positionFit = positionFit;
        entry.build = m_build;
        return entry.score;
    }
    return RateDirect(facts, role, offsetSlot, offset, positionFit, tactic, side, faceoff);
}

double LineBuilder::RateDirect(const CandidateFacts& facts, int role, bool offsetSlot, double offset, int positionFit,
                               const CTactic* tactic, int side, bool faceoff)
{
    // The values are read only for parts not yet kept (ValuesOf gives none past the table: he is rated directly).
    if (facts.index < 0 || size_t(facts.index) >= m_values.size())
        return facts.player->GetRoleRating(m_setup.league, uint16_t(role), offset, positionFit, tactic, side, faceoff,
                                           false, facts.weight);
    // values->Rating(role, offset, positionFit, tactic, side, faceoff), from parts shared between tactics.
    const int variant = side == 1 ? 0 : 1;
    const size_t at =
        ((((size_t(facts.index) * 2 + size_t(variant)) * 2 + (faceoff ? 1 : 0)) * m_scoreRoles + size_t(role)) * 2 +
         (offsetSlot ? 1 : 0)) *
            2 +
        (positionFit == 20 ? 0 : 1);
    // Past the parts table he is rated directly: the values are read for bases only (ValuesOf), which Parts does
    // not take.
    if (size_t(role) >= m_scoreRoles || at >= m_parts.size())
        return facts.player->GetRoleRating(m_setup.league, uint16_t(role), offset, positionFit, tactic, side, faceoff,
                                           false, facts.weight);
    const RoleRatingValues* values = ValuesOf(facts);
    return RateFromKept(m_parts[at], m_free[size_t(facts.index) * m_scoreRoles + size_t(role)], *values, role, offset,
                        positionFit, side, faceoff, RoleRatingValues::WeightsOf(tactic));
}

const RoleRatingValues::PreparedRole& LineBuilder::PrepareRole(int role)
{
    // A role prepared in an earlier build is kept when its table is as it was then (roles may be edited between
    // builds, never during one); one never prepared (build 0) is prepared.
    RoleRatingValues::PreparedRole& prepared = m_prepared[size_t(role)];
    if (m_preparedBuilds[size_t(role)] == 0 || !RoleRatingValues::Holds(uint16_t(role), prepared))
        RoleRatingValues::Prepare(uint16_t(role), prepared);
    m_preparedBuilds[size_t(role)] = m_build;
    return prepared;
}

inline const RoleRatingValues::PreparedRole& LineBuilder::PreparedOf(int role)
{
    if (m_preparedBuilds[size_t(role)] == m_build)
        return m_prepared[size_t(role)];
    return PrepareRole(role);
}

inline double LineBuilder::RateFromKept(PartsEntry& kept, FreeEntry& free, const RoleRatingValues& values, int role,
                                        double offset, int positionFit, int side, bool faceoff,
                                        const RoleRatingValues::TacticWeights& weights)
{
    // values.Parts(role, offset, positionFit, side, faceoff) combined with the weights, from the role prepared once
    // per build: its base kept for these terms, its free averages for the candidate and role. An unknown role is
    // rated -1000, as Combine rates its parts.
    const RoleRatingValues::PreparedRole& prepared = PreparedOf(role);
    if (!prepared.known)
        return -1000.0;
    if (kept.build != m_build || kept.positionFit != positionFit || !(kept.offset == offset)) {
        kept.base = values.BaseOf(prepared, offset, positionFit, side, faceoff);
        kept.offset = offset;
        kept.positionFit = positionFit;
        kept.build = m_build;
    }
    if (free.build != m_build) {
        free.free = values.FreeOf(prepared);
        free.build = m_build;
    }
    return RoleRatingValues::Combine(kept.base, free.free, weights);
}

double LineBuilder::RateAt(const SlotAsk& ask, size_t place, int role, double offset, int positionFit)
{
    ScoreEntry& entry = ask.row[place];
    // The values are read at the candidate's first rating in the build (ValuesOf keeps them for the rest of it): a
    // candidate whose slot bests are all kept from earlier builds is not read at all. A parts row is only kept for
    // a candidate whose values the table keeps (PartsRow).
    if (!ask.values)
        ask.values = ValuesOf(*ask.facts);
    entry.score = RateFromKept(ask.parts[place], ask.free[role], *ask.values, role, offset, positionFit,
                               ask.pick->mode,
                               ask.pick->faceoff, *ask.weights);
    entry.offset = offset;
    entry.positionFit = positionFit;
    entry.build = m_build;
    return entry.score;
}

inline LineBuilder::PartsEntry* LineBuilder::PartsRow(const CandidateFacts& facts, int side, bool faceoff)
{
    // RateDirect's index with role, offset slot and fit taken out: ((row * roles + role) * 2 + offset slot) * 2 +
    // fit is row * roles * 4 plus the score row's place. Kept only where RateDirect would keep every role's parts.
    if (facts.index < 0 || size_t(facts.index) >= m_values.size() || m_scoreRoles == 0)
        return nullptr;
    const int variant = side == 1 ? 0 : 1;
    const size_t first = ((size_t(facts.index) * 2 + size_t(variant)) * 2 + (faceoff ? 1 : 0)) * m_scoreRoles * 4;
    return first + m_scoreRoles * 4 <= m_parts.size() ? &m_parts[first] : nullptr;
}

inline double LineBuilder::KeptRating(const SlotAsk& ask, int role, bool offsetSlot, double offset, int positionFit)
{
    // RoleRating's look-up in the score row, then RateDirect's in the parts row at the same place; the caller
    // checked that the role is within both rows.
    const size_t place = (size_t(role) * 2 + (offsetSlot ? 1 : 0)) * 2 + (positionFit == 20 ? 0 : 1);
    const ScoreEntry& entry = ask.row[place];
    if (entry.build == m_build && entry.positionFit == positionFit && entry.offset == offset)
        return entry.score;
    return RateAt(ask, place, role, offset, positionFit);
}

const RoleRatingValues* LineBuilder::ValuesOf(const CandidateFacts& facts)
{
    // Nothing the values are read from changes while a build runs, and a candidate's place stands for him (and his
    // weight) through the build.
    if (facts.index < 0 || size_t(facts.index) >= m_values.size())
        return nullptr;
    RoleRatingValues& values = m_values[size_t(facts.index)];
    if (m_valueBuilds[size_t(facts.index)] != m_build) {
        values.ReadForBases(*facts.player, m_setup.league, facts.weight);
        m_valueBuilds[size_t(facts.index)] = m_build;
    }
    return &values;
}

void LineBuilder::ForgetSlotPlans()
{
    m_slotPlans.clear();
    std::fill(std::begin(m_planSlots), std::end(m_planSlots), uint8_t(0));
}

int LineBuilder::DefenceTarget(int n)
{
    if (n == 5 || n == 6)
        return 2;
    if (n >= 7 && n <= 9)
        return 3;
    if (n >= 10 && n <= 13)
        return 4;
    if (n == 14)
        return 5;
    if (n >= 15 && n <= 18)
        return 6;
    if (n == 19)
        return 7;
    if (n >= 20 && n <= 23)
        return 8;
    if (n == 24)
        return 9;
    return 10;
}

double LineBuilder::Weight(const CPlayer* player) const
{
    if (m_prospectRule && player->GetTeamId() != player->GetFranchiseId())
        return m_prospectWeight;
    return m_youthWeight;
}

void LineBuilder::ClearMarks()
{
    std::fill(std::begin(m_positionMarks), std::end(m_positionMarks), false);
    for (auto& marks : m_categoryMarks)
        std::fill(std::begin(marks), std::end(marks), false);
}

int LineBuilder::BestPositionOf(const CPlayer* player, const int (&positionRating)[6])
{
    // CPlayer::GetBestPosition over the ratings already read: the first of his positions with the highest rating
    // above 0. A player with more positions than the six is asked himself.
    const int rows = player->PositionCount;
    if (rows > 6)
        return player->GetBestPosition();
    int best = -1;
    int bestRating = 0;
    for (int row = 0; row < rows; ++row) {
        if (positionRating[row] > bestRating) {
            bestRating = positionRating[row];
            best = row;
        }
    }
    return best;
}

LineBuilder::CandidatePositions LineBuilder::PositionsOf(Rule rule, int best, const int (&positionRating)[6])
{
    // GetBestPositionInGroup and GetBestPositionRatingInGroup (modes 2 and 3) over the ratings already read: mode 2
    // the highest rating under 20 of the group, mode 3 (forwards only) the lowest; the first found on a tie.
    CandidatePositions positions;
    if (rule == RULE_NONE)
        return positions;
    const bool forwards = rule == RULE_FORWARD;
    positions.best = best;
    const int first = forwards ? POSITION_LEFT_WING : POSITION_LEFT_DEFENCE;
    const int last = forwards ? POSITION_RIGHT_WING : POSITION_RIGHT_DEFENCE;
    int position = 0;
    int rating = 0;
    for (int p = first; p <= last; ++p) {
        const int r = positionRating[p];
        if (r != 20 && r > rating) {
            position = p;
            rating = r;
        }
    }
    positions.inGroup[0] = position;
    positions.ratingInGroup[0] = rating;
    if (forwards) {
        position = 20;
        rating = 20;
        for (int p = first; p <= last; ++p) {
            const int r = positionRating[p];
            if (r != 20 && r < rating) {
                position = p;
                rating = r;
            }
        }
        positions.inGroup[1] = position;
        positions.ratingInGroup[1] = rating;
    }
    return positions;
}

bool LineBuilder::PositionFor(Rule rule, const CandidatePositions& positions, unsigned usable, int& position,
                              int& ratingArgument)
{
    if (rule == RULE_NONE) {
        position = -1;
        ratingArgument = 20;
        return true;
    }
    const auto usableAt = [usable](int p) { return unsigned(p) < 6 && (usable >> p & 1u) != 0; };
    if (usableAt(positions.best)) {
        position = positions.best;
        ratingArgument = 20;
        return true;
    }
    for (int mode : {2, 3}) {
        if (mode == 3 && rule != RULE_FORWARD)
            break;
        if (usableAt(positions.inGroup[mode - 2])) {
            position = positions.inGroup[mode - 2];
            ratingArgument = positions.ratingInGroup[mode - 2];
            return true;
        }
    }
    return false;
}

const LineBuilder::SlotPlan& LineBuilder::SlotPlanOf(bool freeRole, int32_t category, int specialTeams,
                                                     double secondaryOffset)
{
    uint64_t offsetBits = 0;
    std::memcpy(&offsetBits, &secondaryOffset, sizeof(offsetBits));
    uint64_t hash = (uint64_t(uint32_t(category)) | uint64_t(uint32_t(specialTeams + 1) & 0xffu) << 32 |
                     uint64_t(freeRole ? 1 : 0) << 40) ^
                    offsetBits;
    hash = (hash ^ (hash >> 29)) * 0xbf58476d1ce4e5b9ull;
    size_t at = size_t(hash >> 40) & (kPlanSlots - 1);
    for (; m_planSlots[at] != 0; at = (at + 1) & (kPlanSlots - 1)) {
        const SlotPlan& plan = m_slotPlans[m_planSlots[at] - 1u];
        if (plan.freeRole == freeRole && plan.category == category && plan.specialTeams == specialTeams &&
            plan.secondaryOffset == secondaryOffset)
            return plan;
    }
    SlotPlan* plan = &m_sparePlan;  // past kSlotPlans a plan is worked out each time it is asked for
    if (m_slotPlans.size() < kSlotPlans) {
        m_slotPlans.emplace_back();
        plan = &m_slotPlans.back();
        m_planSlots[at] = uint8_t(m_slotPlans.size());
    }
    plan->category = category;
    plan->freeRole = freeRole;
    plan->specialTeams = specialTeams;
    plan->secondaryOffset = secondaryOffset;
    plan->count = 0;
    const int roleCount = g_PlayerRoleList.size();
    for (int r = 0; r < roleCount && r < kPlannedRoles; ++r) {
        const SlotRole entry = slotRoleOf(g_PlayerRoleList.at(r), freeRole, category, specialTeams, secondaryOffset);
        if (!entry.usable)
            continue;
        plan->role[plan->count] = uint8_t(r);
        plan->fits[plan->count] = uint8_t(RoleFits(r));
        plan->offsetSlot[plan->count] = entry.offsetSlot;
        plan->offset[plan->count] = entry.offset;
        ++plan->count;
    }
    return *plan;
}

void LineBuilder::ReadRows(const SlotAsk& ask)
{
    ask.rowsRead = true;
    ask.row = ScoreRow(*ask.facts, ask.context);
    if (ask.row) {
        ask.parts = PartsRow(*ask.facts, ask.pick->mode, ask.pick->faceoff);
        ask.weights = &m_contexts[ask.context].weights;
        if (ask.parts)
            ask.free = &m_free[size_t(ask.facts->index) * m_scoreRoles];
    }
}

LineBuilder::SlotBest LineBuilder::BestInSlot(const SlotAsk& ask, const SlotPlan& plan, int32_t category)
{
    if (!ask.rowsRead)
        ReadRows(ask);
    const Pick& pick = *ask.pick;
    const Pass& pass = pick.passes[ask.second ? 1 : 0];
    const CandidateFacts& facts = *ask.facts;
    SlotBest best{kNoScore, -1, -1};
    // The first pass's position and rating argument for the positions a role may take, kept for the next role:
    // most roles of a slot may take the same ones.
    unsigned lastUsable = ~0u;
    bool lastPlaced = false;
    int lastPosition = -1;
    int lastArgument = 20;
    // The candidate's rating in role r with the slot's offset, kept when it beats the best so far; a role he has no
    // position for is passed over.
    const auto rate = [&](int r, unsigned fits, bool offsetSlot, double offset) {
        int position = ask.secondPosition;
        int ratingArgument = 20;
        if (ask.second) {
            if (unsigned(position) >= 6 || (fits >> position & 1u) == 0)
                return;
            ratingArgument = ask.secondArgument;
        } else {
            const unsigned usable = ask.open & fits;
            if (usable != lastUsable) {
                lastUsable = usable;
                lastPlaced = PositionFor(pick.rule, facts.positions[pick.rule], usable, lastPosition, lastArgument);
            }
            if (!lastPlaced)
                return;
            position = lastPosition;
            ratingArgument = lastArgument;
        }
        const double score =
            ask.parts && unsigned(r) < m_scoreRoles
                ? KeptRating(ask, r, offsetSlot, offset, ratingArgument)
                : RoleRating(ask.row, facts, r, offsetSlot, offset, ratingArgument, pass.tactic, pick.mode, pick.faceoff);
        if (score > best.score)
            best = SlotBest{score, r, position};
    };
    // The usable planned roles, then any role beyond the plan: all in role order.
    for (int k = 0; k < plan.count; ++k)
        rate(plan.role[k], plan.fits[k], plan.offsetSlot[k], plan.offset[k]);
    const int roleCount = g_PlayerRoleList.size();
    for (int r = kPlannedRoles; r < roleCount; ++r) {
        const SlotRole entry =
            slotRoleOf(g_PlayerRoleList.at(r), pass.unit < 0, category, pick.specialTeams, pick.secondaryOffset);
        if (entry.usable)
            rate(r, RoleFits(r), entry.offsetSlot, entry.offset);
    }
    return best;
}

inline LineBuilder::SlotBest LineBuilder::SlotBestOf(const SlotAsk& ask, const SlotPlan& plan, int32_t category,
                                                     uint32_t key, int code, uint64_t keptTerms)
{
    // The slot's best is a pure function of the candidate, the rating context (tactic, side, duty), the slot plan
    // and, in the first pass, the rule and the positions still open (through PositionFor), in the second the
    // position the first pass gave him (his fit there is his position rating): all fixed for a build but the
    // last, which is part of the key. So the picks of a unit and the units that share a slot's category ask for a
    // kept answer.
    constexpr size_t kMask = kSlotBestEntries - 1;
    size_t at = size_t((key * 2654435761u) >> 20) & kMask;
    while (m_slotBests[at].build == m_build) {
        const SlotBestEntry& entry = m_slotBests[at];
        if (entry.key == key)
            return SlotBest{entry.score, entry.role, entry.position};
        at = (at + 1) & kMask;
    }
    const SlotBest best = KeptBestInSlot(
        ask, plan, category,
        keptTerms == kNoKeptTerms || unsigned(code) >= 128u ? kNoKeptTerms : keptTerms | uint64_t(code) << kKeptCodeShift);
    // Kept below half full, so a search always meets an entry of another build; past that it is worked out again.
    if (m_slotBestCount < kSlotBestEntries / 2) {
        m_slotBests[at] = SlotBestEntry{key, m_build, best.score, int16_t(best.role), int8_t(best.position)};
        ++m_slotBestCount;
    }
    return best;
}

LineBuilder::Winner LineBuilder::RunPick(const Pick& pick)
{
    Winner winner;
    double bestTotal = kNoScore;

    // The slots of each pass with their categories and plans, worked out once per pick.
    constexpr int kPlannedSlots = 5;
    int slotList[2][kPlannedSlots];
    int32_t slotCategory[2][kPlannedSlots];
    const SlotPlan* slotPlan[2][kPlannedSlots];
    uint64_t slotTerms[2][kPlannedSlots];
    int slotCount[2] = {0, 0};
    for (int passIndex = 0; passIndex < pick.passCount; ++passIndex) {
        const Pass& pass = pick.passes[passIndex];
        const bool freeRole = pass.unit < 0;
        const int firstSlot = freeRole ? 0 : pass.firstSlot;
        const int lastSlot = freeRole ? 0 : pass.lastSlot;
        for (int s = firstSlot; s <= lastSlot && slotCount[passIndex] < kPlannedSlots; ++s) {
            int32_t category = -1;
            if (!freeRole) {
                category = pass.tactic ? pass.tactic->UnitCategory(pass.unit, s) : -1;
                if (category < 0 || m_categoryMarks[passIndex][s])
                    continue;
            }
            const int at = slotCount[passIndex]++;
            slotList[passIndex][at] = s;
            slotCategory[passIndex][at] = category;
            slotPlan[passIndex][at] = &SlotPlanOf(freeRole, category, pick.specialTeams, pick.secondaryOffset);
            slotTerms[passIndex][at] =
                m_keepAcrossBuilds ? KeptTerms(pick, passIndex, *slotPlan[passIndex][at], category) : kNoKeptTerms;
        }
    }

    // The positions a role may take in this pick: those of the rule's group that no earlier pick of the unit took.
    unsigned open = 0;
    if (pick.rule == RULE_FORWARD)
        open = 1u << POSITION_LEFT_WING | 1u << POSITION_CENTRE | 1u << POSITION_RIGHT_WING;
    else if (pick.rule == RULE_DEFENCE)
        open = 1u << POSITION_LEFT_DEFENCE | 1u << POSITION_RIGHT_DEFENCE;
    for (int p = 0; p < 6; ++p)
        if (m_positionMarks[p])
            open &= ~(1u << p);
    int passContext[2] = {-1, -1};
    for (int passIndex = 0; passIndex < pick.passCount; ++passIndex)
        passContext[passIndex] = ContextOf(pick.passes[passIndex].tactic, pick.mode, pick.faceoff);

    // A slot's bests are kept for the build under a key of the candidate's place, the context, the plan and the code
    // (the rule and the open positions, or the second pass's position): ((place * kContexts + context) * kSlotPlans +
    // plan) * 103 + code, summed here from its candidate's and its slot's parts. The spare plan stands for another
    // plan at each asking and is kept under none, nor is a slot without a context.
    constexpr uint32_t kPlaceStep = uint32_t(kContexts) * uint32_t(kSlotPlans) * 103u;
    uint32_t slotKey[2][kPlannedSlots];
    bool slotKept[2][kPlannedSlots];
    for (int passIndex = 0; passIndex < pick.passCount; ++passIndex) {
        for (int at = 0; at < slotCount[passIndex]; ++at) {
            const SlotPlan* plan = slotPlan[passIndex][at];
            const size_t planIndex = plan == &m_sparePlan ? kSlotPlans : size_t(plan - m_slotPlans.data());
            slotKept[passIndex][at] = passContext[passIndex] >= 0 && planIndex < m_slotPlans.size();
            slotKey[passIndex][at] = (uint32_t(passContext[passIndex]) * uint32_t(kSlotPlans) + uint32_t(planIndex)) * 103u;
        }
    }
    // The first pass's code, and whether its open positions fit in it.
    const int firstCode = int(pick.rule) * 32 + int((open >> 1) & 31u);
    const bool firstKept = (open & ~0x3eu) == 0;

    for (CPlayer* candidate : *pick.pool) {
        const CandidateFacts& facts = FactsOf(candidate);
        Winner found;
        found.player = candidate;
        double total = 0.0;
        for (int passIndex = 0; passIndex < pick.passCount; ++passIndex) {
            const bool second = passIndex == 1;
            const bool freeRole = pick.passes[passIndex].unit < 0;
            SlotAsk ask;
            ask.pick = &pick;
            ask.facts = &facts;
            ask.context = passContext[passIndex];
            ask.second = second;
            ask.open = open;
            ask.secondPosition = second ? found.position : -1;
            ask.secondArgument = !second || found.position < 0 ? 20
                                 : found.position < 6       ? facts.positionRating[found.position]
                                                            : candidate->GetPositionRating(uint16_t(found.position), 0);
            const int code = second ? 96 + ask.secondPosition + 1 : firstCode;
            const bool askKept =
                facts.index >= 0 && ask.secondPosition >= -1 && ask.secondPosition <= 5 && (second || firstKept);
            const uint32_t candidateKey = uint32_t(facts.index) * kPlaceStep + uint32_t(code);
            // The first found among equal ratings is kept, over the slots in order as within each slot: the best of
            // the slots' bests is the best of all their roles.
            double best = kNoScore;
            for (int at = 0; at < slotCount[passIndex]; ++at) {
                const SlotPlan& plan = *slotPlan[passIndex][at];
                const int32_t category = slotCategory[passIndex][at];
                const SlotBest slot =
                    askKept && slotKept[passIndex][at]
                        ? SlotBestOf(ask, plan, category, candidateKey + slotKey[passIndex][at], code,
                                     slotTerms[passIndex][at])
                        : BestInSlot(ask, plan, category);
                if (slot.score > best) {
                    best = slot.score;
                    found.roles[passIndex] = slot.role;
                    found.categorySlots[passIndex] = freeRole ? -1 : slotList[passIndex][at];
                    if (!second)
                        found.position = slot.position;
                }
            }
            total += best;
        }
        if (total > bestTotal) {
            bestTotal = total;
            winner = found;
        }
    }
    return winner;
}

void LineBuilder::Mark(const Pick& pick, const Winner& winner)
{
    if (winner.position >= 0)
        m_positionMarks[winner.position] = true;
    for (int i = 0; i < pick.passCount; ++i)
        if (winner.categorySlots[i] >= 0)
            m_categoryMarks[i][winner.categorySlots[i]] = true;
    removeFrom(*pick.pool, winner.player);
}

void LineBuilder::Build(const Setup& setup, const std::vector<CPlayer*>& skaters, LineupDraft& out, LineupMemo* memo)
{
    const RoleRequirementsHeld rolesHeld;  // a build edits no role
    m_setup = setup;
    if (++m_build == 0) {  // after the count wraps, no entry may pass for one of this build
        for (ScoreEntry& entry : m_scores)
            entry.build = 0;
        for (PartsEntry& entry : m_parts)
            entry.build = 0;
        for (FreeEntry& entry : m_free)
            entry.build = 0;
        std::fill(m_preparedBuilds.begin(), m_preparedBuilds.end(), 0u);
        std::fill(m_valueBuilds.begin(), m_valueBuilds.end(), 0u);
        for (SlotBestEntry& entry : m_slotBests)
            entry.build = 0;
        m_build = 1;
    }
    if (m_keepAcrossBuilds) {
        // Before the candidates' keys could run out, every kept key and best is forgotten.
        if (m_lastKeptKey > 0xF0000000u) {
            if (m_keepSlotBests)
                ForgetKeptBests();
            for (KeptPlayer& kept : m_keptPlayers)
                kept.key = 0;
            m_lastKeptKey = 0;
        }
        CheckRoleShapes();
    }
    const CTeam* team = setup.team;
    m_skaters.assign(skaters.begin(), skaters.end());
    m_lineupValues.assign(m_skaters.size(), std::numeric_limits<double>::quiet_NaN());
    for (size_t i = 0; i < m_skaters.size(); ++i)
        if (m_skaters[i]->Position >= POSITION_LEFT_DEFENCE)
            m_lineupValues[i] = m_skaters[i]->GetLineupValue(false, setup.gameType);

    // Youth weights.
    const bool club = team && team->teamType == TEAM_TYPE_CLUB;
    m_youthWeight = 0.0;
    if (club)
        m_youthWeight = team->ambitionLevel == 0 ? 0.4 : team->ambitionLevel == 2 ? 0.0 : 0.2;
    const uint16_t prospectMode = team ? team->prospectWeightMode : 2;
    m_prospectWeight = prospectMode == 0 ? 1.0 : prospectMode == 2 ? 0.0 : 0.6;
    m_prospectRule = club && team->HasParentTeam();

    // Balance of forwards and defencemen.
    const int target = DefenceTarget(int(uint16_t(m_skaters.size())));
    m_forwards.clear();
    m_defence.clear();
    for (size_t i = 0; i < m_skaters.size(); ++i) {
        CPlayer* player = m_skaters[i];
        if (player->Position < POSITION_LEFT_DEFENCE)
            continue;
        player->sortValue = m_lineupValues[i];
        (player->Position <= POSITION_RIGHT_DEFENCE ? m_defence : m_forwards).push_back(player);
    }
    const auto move = [](std::vector<CPlayer*>& from, std::vector<CPlayer*>& to, int count,
                         std::initializer_list<int> positions) {
        std::sort(from.begin(), from.end(), LessBySortValueAsc);
        int moved = 0;
        for (int t = 15; t >= 1 && moved < count; --t) {
            for (size_t i = 0; i < from.size() && moved < count;) {
                int rating = 0;
                for (int p : positions)
                    rating = std::max(rating, int(from[i]->GetPositionRating(uint16_t(p), 0)));
                if (rating >= t) {
                    to.push_back(from[i]);
                    from.erase(from.begin() + long(i));
                    ++moved;
                } else {
                    ++i;
                }
            }
        }
    };
    if (int(m_defence.size()) > target)
        move(m_defence, m_forwards, int(m_defence.size()) - target,
             {POSITION_LEFT_WING, POSITION_CENTRE, POSITION_RIGHT_WING});
    else if (int(m_defence.size()) < target)
        move(m_forwards, m_defence, target - int(m_defence.size()), {POSITION_LEFT_DEFENCE, POSITION_RIGHT_DEFENCE});
    m_allForwards = m_forwards;
    m_allDefence = m_defence;

    std::fill(m_factSlots.begin(), m_factSlots.end(), uint16_t(0));
    m_facts.clear();
    for (const CPlayer* player : m_skaters)
        ReadFacts(player);

    // The club's last lines, when this build reads all that one read: the same lines, the extra attackers and the
    // shootout made anew (they read the lineup values, which a game moves).
    bool remember = false;
    if (memo && m_keepAcrossBuilds) {
        ReadForMemo(skaters);
        memoBuilds.fetch_add(1, std::memory_order_relaxed);
        if (memo->read == m_read) {
            memoKept.fetch_add(1, std::memory_order_relaxed);
            for (int list = 0; list < TeamLineSet::kPlayerListCount; ++list)
                if (list != TeamLineSet::Shootout && list != TeamLineSet::ExtraAttackers)
                    std::copy(std::begin(memo->draft.players[list]), std::end(memo->draft.players[list]),
                              out.players[list]);
            for (int list = 0; list < TeamLineSet::ListCount; ++list)
                std::copy(std::begin(memo->draft.roles[list]), std::end(memo->draft.roles[list]), out.roles[list]);
            BuildExtraAttackers(out);
            BuildShooters(out);
            return;
        }
        remember = true;
    }

    // The ratings table covers the candidates read so far and every role; its entries of earlier builds carry
    // their build's number, so none is taken for one of this build.
    m_contextCount = 0;
    if (!m_keepAcrossBuilds || m_slotPlansShapes != m_roleShapesVersion || m_slotPlans.size() > kSlotPlans / 2) {
        ForgetSlotPlans();
        m_slotPlansShapes = m_keepAcrossBuilds ? m_roleShapesVersion : 0;
    }
    m_slotBestCount = 0;
    const int roleCount = g_PlayerRoleList.size();
    m_scoreRoles = size_t(std::max(0, roleCount));
    m_roleFits.assign(m_scoreRoles, 0);
    for (int r = 0; r < roleCount; ++r) {
        const PlayerRole* role = g_PlayerRoleList.at(r);
        for (int p = 0; role && p < 6; ++p)
            if (roleEligibleFor(role, p))
                m_roleFits[size_t(r)] |= uint8_t(1u << p);
    }
    const size_t scoreEntries = m_facts.size() * kContexts * m_scoreRoles * 4;
    if (m_scores.size() < scoreEntries)
        m_scores.resize(scoreEntries);
    const size_t partsEntries = m_facts.size() * 4 * m_scoreRoles * 4;
    if (m_parts.size() < partsEntries)
        m_parts.resize(partsEntries);
    if (m_free.size() < kValueEntries * m_scoreRoles)
        m_free.resize(kValueEntries * m_scoreRoles);
    if (m_prepared.size() < m_scoreRoles) {
        m_prepared.resize(m_scoreRoles);
        m_preparedBuilds.resize(m_scoreRoles, 0u);
    }

    BuildEvenStrength(out);
    m_forwards = m_allForwards;
    m_defence = m_allDefence;
    BuildPowerPlay(out);
    BuildPenaltyKill(out);
    if (remember) {
        memo->read.swap(m_read);
        memo->draft = out;
    }
    BuildExtraAttackers(out);
    BuildShooters(out);
}

void LineBuilder::BuildEvenStrength(LineupDraft& out)
{
    const int lines = std::min(4, int(m_forwards.size() + 2) / 3);
    auto& forwards = out.players[TeamLineSet::Forwards];
    auto& forwardOffence = out.roles[TeamLineSet::ForwardOffensiveRoles];
    auto& forwardDefence = out.roles[TeamLineSet::ForwardDefensiveRoles];
    for (int k = 0; k < 4; ++k) {
        if (k == 3 && lines < 4)
            break;
        ClearMarks();
        Pick pick;
        pick.pool = &m_forwards;
        pick.passCount = 2;
        pick.rule = RULE_FORWARD;
        if (k < 3) {
            pick.passes[0] = {m_setup.offence, k, 0, 2};
            pick.passes[1] = {m_setup.defence, k, 0, 2};
            pick.secondaryOffset = 0.5;
            pick.mode = 0;
        } else {
            pick.passes[0] = {m_setup.offence, -1, 0, -1};
            pick.passes[1] = {m_setup.defence, -1, 0, -1};
            pick.mode = 1;
        }
        for (int n = 0; n < 3; ++n) {
            const Winner winner = RunPick(pick);
            if (!winner.player)
                break;
            const int slot = 3 * k + winner.position - POSITION_LEFT_WING;
            forwards[slot] = winner.player;
            forwardOffence[slot] = winner.roles[0];
            forwardDefence[slot] = winner.roles[1];
            Mark(pick, winner);
        }
    }

    const int pairs = std::min(4, int(m_defence.size() + 1) / 2);
    auto& defence = out.players[TeamLineSet::Defence];
    auto& defenceOffence = out.roles[TeamLineSet::DefenceOffensiveRoles];
    auto& defenceDefence = out.roles[TeamLineSet::DefenceDefensiveRoles];
    for (int k = 0; k < 4; ++k) {
        if (k == 3 && pairs < 4)
            break;
        ClearMarks();
        Pick pick;
        pick.pool = &m_defence;
        pick.passCount = 2;
        pick.rule = RULE_DEFENCE;
        if (k < 3) {
            pick.passes[0] = {m_setup.offence, k, 3, 4};
            pick.passes[1] = {m_setup.defence, k, 3, 4};
            pick.secondaryOffset = 0.5;
            pick.mode = 0;
        } else {
            pick.passes[0] = {m_setup.offence, -1, 0, -1};
            pick.passes[1] = {m_setup.defence, -1, 0, -1};
            pick.mode = 2;
        }
        for (int n = 0; n < 2; ++n) {
            const Winner winner = RunPick(pick);
            if (!winner.player)
                break;
            const int slot = 2 * k + winner.position - POSITION_LEFT_DEFENCE;
            defence[slot] = winner.player;
            defenceOffence[slot] = winner.roles[0];
            defenceDefence[slot] = winner.roles[1];
            Mark(pick, winner);
        }
        // A pair the defencemen cannot complete (an odd number of them) takes the best dressed skater who plays in
        // no line or pair yet, as a coach sends a spare forward back: AI LINES then gives the pairs the manager's
        // lineup check asks for, wherever the club dressed a skater to spare.
        for (int side = 0; side < 2; ++side) {
            const int slot = 2 * k + side;
            if (defence[slot])
                continue;
            std::vector<CPlayer*> others;
            for (CPlayer* player : m_skaters)
                if (std::find(std::begin(forwards), std::end(forwards), player) == std::end(forwards) &&
                    std::find(std::begin(defence), std::end(defence), player) == std::end(defence))
                    others.push_back(player);
            pick.pool = &others;
            pick.rule = RULE_NONE;
            const Winner winner = RunPick(pick);
            if (!winner.player)
                break;
            defence[slot] = winner.player;
            defenceOffence[slot] = winner.roles[0];
            defenceDefence[slot] = winner.roles[1];
            Mark(pick, winner);
        }
    }

    // Four-on-four forwards from lines 1 and 2.
    auto& four = out.players[TeamLineSet::FourOnFour];
    auto& fourOffence = out.roles[TeamLineSet::FourOnFourOffensiveRoles];
    auto& fourDefence = out.roles[TeamLineSet::FourOnFourDefensiveRoles];
    // A missing role counts well below any rated one, so such a forward comes last but can still play.
    const double kMissingRole = -100.0;
    for (int s = 0; s < 4; ++s) {
        double best = kNoScore;
        int bestSlot = -1;
        for (int i = 0; i < 6; ++i) {
            CPlayer* player = forwards[i];
            if (!player || std::find(std::begin(four), std::end(four), player) != std::end(four))
                continue;
            const CandidateFacts& facts = FactsOf(player);
            const int offensiveRole = forwardOffence[i];
            const int defensiveRole = forwardDefence[i];
            double score = offensiveRole >= 0 ? LineRating(facts, offensiveRole, m_setup.offence) : kMissingRole;
            score += defensiveRole >= 0 ? LineRating(facts, defensiveRole, m_setup.defence) : kMissingRole;
            if (score > best) {
                best = score;
                bestSlot = i;
            }
        }
        if (bestSlot < 0)
            continue;
        const int to = s < 2 ? s : s + 2;
        four[to] = forwards[bestSlot];
        fourOffence[to] = forwardOffence[bestSlot];
        fourDefence[to] = forwardDefence[bestSlot];
    }
    for (int first : {0, 4}) {
        if (four[first] && four[first + 1] && four[first]->Faceoffs > four[first + 1]->Faceoffs) {
            std::swap(four[first], four[first + 1]);
            std::swap(fourOffence[first], fourOffence[first + 1]);
            std::swap(fourDefence[first], fourDefence[first + 1]);
        }
    }
    const int fromDefence[4][2] = {{2, 0}, {3, 1}, {6, 2}, {7, 3}};
    for (const auto& pair : fromDefence) {
        four[pair[0]] = defence[pair[1]];
        fourOffence[pair[0]] = defenceOffence[pair[1]];
        fourDefence[pair[0]] = defenceDefence[pair[1]];
    }
    const int fromFour[6] = {0, 1, 2, 4, 5, 3};
    for (int i = 0; i < 6; ++i) {
        out.players[TeamLineSet::ThreeOnThree][i] = four[fromFour[i]];
        out.roles[TeamLineSet::ThreeOnThreeOffensiveRoles][i] = fourOffence[fromFour[i]];
        out.roles[TeamLineSet::ThreeOnThreeDefensiveRoles][i] = fourDefence[fromFour[i]];
    }
}

void LineBuilder::RebuildPointPool(const LineupDraft& out, std::initializer_list<int> pointSlots)
{
    m_defence.clear();
    for (CPlayer* player : m_allDefence) {
        bool placed = false;
        for (int slot : pointSlots)
            placed = placed || out.players[TeamLineSet::PowerPlay5on4][slot] == player;
        if (!placed)
            m_defence.push_back(player);
    }
}

void LineBuilder::BuildPowerPlay(LineupDraft& out)
{
    auto& pp = out.players[TeamLineSet::PowerPlay5on4];
    auto& ppRoles = out.roles[TeamLineSet::PowerPlay5on4Roles];
    for (int unit = 0; unit < 2; ++unit) {
        ClearMarks();
        Pick pick;
        pick.pool = &m_forwards;
        pick.passes[0] = {m_setup.powerPlay, unit, 0, 2};
        pick.rule = RULE_FORWARD;
        pick.specialTeams = 1;
        for (int n = 0; n < 3; ++n) {
            const Winner winner = RunPick(pick);
            if (!winner.player)
                break;
            const int slot = 5 * unit + winner.position - POSITION_LEFT_WING;
            pp[slot] = winner.player;
            ppRoles[slot] = winner.roles[0];
            Mark(pick, winner);
        }
    }
    m_defence.insert(m_defence.end(), m_forwards.begin(), m_forwards.end());

    for (int unit = 0; unit < 2; ++unit) {
        const int left = 5 * unit + 3;
        const int right = left + 1;
        if (unit == 1)
            RebuildPointPool(out, {3, 4});
        ClearMarks();
        Pick pick;
        pick.pool = &m_defence;
        pick.passes[0] = {m_setup.powerPlay, unit, 3, 4};
        pick.rule = RULE_NONE;
        pick.specialTeams = 1;
        for (int n = 0; n < 2; ++n) {
            const Winner winner = RunPick(pick);
            if (!winner.player)
                break;
            int slot;
            if (pp[left])
                slot = right;
            else if (pp[right])
                slot = left;
            else
                slot = winner.player->IsDefenceman() ? right : left;
            pp[slot] = winner.player;
            ppRoles[slot] = winner.roles[0];
            Mark(pick, winner);
            // A point on the left sends the forwards that joined the pool back out of it.
            if (slot == left) {
                if (unit == 0)
                    RebuildPointPool(out, {3, 4});
                else
                    RebuildPointPool(out, {3, 4, 8, 9});
            }
        }
    }

    for (int i = 0; i < 10; ++i) {
        out.players[TeamLineSet::PowerPlay5on3][i] = pp[i];
        out.roles[TeamLineSet::PowerPlay5on3Roles][i] = ppRoles[i];
    }
    const int fromFive[8] = {0, 1, 3, 4, 5, 6, 8, 9};
    for (int i = 0; i < 8; ++i) {
        out.players[TeamLineSet::PowerPlay4on3][i] = pp[fromFive[i]];
        out.roles[TeamLineSet::PowerPlay4on3Roles][i] = ppRoles[fromFive[i]];
    }
}

void LineBuilder::BuildPenaltyKill(LineupDraft& out)
{
    auto& pk = out.players[TeamLineSet::PenaltyKill4on5];
    auto& pkRoles = out.roles[TeamLineSet::PenaltyKill4on5Roles];
    m_forwards = m_allForwards;
    for (int unit = 0; unit < 3; ++unit) {
        ClearMarks();
        Pick pick;
        pick.pool = &m_forwards;
        pick.passes[0] = {m_setup.penaltyKill, unit, 0, 1};
        pick.rule = RULE_NONE;
        pick.specialTeams = 0;
        pick.faceoff = true;
        const int first = 4 * unit;
        for (int n = 0; n < 2; ++n) {
            const Winner winner = RunPick(pick);
            if (!winner.player)
                break;
            pk[first + n] = winner.player;
            pkRoles[first + n] = winner.roles[0];
            Mark(pick, winner);
        }
        if (pk[first] && pk[first + 1] && pk[first]->Faceoffs > pk[first + 1]->Faceoffs) {
            std::swap(pk[first], pk[first + 1]);
            std::swap(pkRoles[first], pkRoles[first + 1]);
        }
    }
    m_defence = m_allDefence;
    for (int unit = 0; unit < 3; ++unit) {
        ClearMarks();
        Pick pick;
        pick.pool = &m_defence;
        pick.passes[0] = {m_setup.penaltyKill, unit, 2, 3};
        pick.rule = RULE_DEFENCE;
        pick.specialTeams = 0;
        for (int n = 0; n < 2; ++n) {
            const Winner winner = RunPick(pick);
            if (!winner.player)
                break;
            const int slot = 4 * unit + 2 + winner.position - POSITION_LEFT_DEFENCE;
            pk[slot] = winner.player;
            pkRoles[slot] = winner.roles[0];
            Mark(pick, winner);
        }
        // A club with fewer defencemen than the units' six slots sends the best of its skaters who kill no
        // penalty yet back into a slot still empty, as a coach does: left empty, the unit would go short-handed
        // twice over, and AI LINES could never complete the lines the manager's lineup check asks for.
        for (int side = 0; side < 2; ++side) {
            const int slot = 4 * unit + 2 + side;
            if (pk[slot])
                continue;
            std::vector<CPlayer*> others;
            for (CPlayer* player : m_skaters)
                if (std::find(std::begin(pk), std::end(pk), player) == std::end(pk))
                    others.push_back(player);
            pick.pool = &others;
            pick.rule = RULE_NONE;
            const Winner winner = RunPick(pick);
            if (!winner.player)
                break;
            pk[slot] = winner.player;
            pkRoles[slot] = winner.roles[0];
            Mark(pick, winner);
        }
    }
    const int fromFour[6] = {1, 2, 3, 5, 6, 7};
    for (int i = 0; i < 6; ++i) {
        for (int list : {int(TeamLineSet::PenaltyKill3on5), int(TeamLineSet::PenaltyKill3on4)})
            out.players[list][i] = pk[fromFour[i]];
        out.roles[TeamLineSet::PenaltyKill3on5Roles][i] = pkRoles[fromFour[i]];
        out.roles[TeamLineSet::PenaltyKill3on4Roles][i] = pkRoles[fromFour[i]];
    }
}

void LineBuilder::BuildExtraAttackers(LineupDraft& out)
{
    for (size_t i = 0; i < m_skaters.size(); ++i) {
        CPlayer* player = m_skaters[i];
        // The value the balance read, unless it passed over the player.
        player->sortValue = i < m_lineupValues.size() && !std::isnan(m_lineupValues[i])
                                ? m_lineupValues[i]
                                : player->GetLineupValue(false, m_setup.gameType);
        const int index = player->TemplateIndex;
        if (index >= 0 && index < g_PlayerTemplateList.size() && g_PlayerTemplateList.at(index) &&
            g_PlayerTemplateList.at(index)->IsForward())
            player->sortValue += 2.0;
    }
    std::sort(m_skaters.begin(), m_skaters.end(), LessBySortValueDesc);
    for (int i = 0; i < 2 && i < int(m_skaters.size()); ++i)
        out.players[TeamLineSet::ExtraAttackers][i] = m_skaters[i];
}

void LineBuilder::BuildShooters(LineupDraft& out)
{
    for (CPlayer* player : m_skaters) {
        const int draw = int(1.0 + g_Random.randScaled(10.0));
        player->sortValue = double(player->Agility + player->ShootingAccuracy + player->Puckhandling + draw);
    }
    std::sort(m_skaters.begin(), m_skaters.end(), LessBySortValueDesc);
    out.shooterCount = std::min(5, int(m_skaters.size()));
    for (int i = 0; i < out.shooterCount; ++i)
        out.players[TeamLineSet::Shootout][i] = m_skaters[i];
}
