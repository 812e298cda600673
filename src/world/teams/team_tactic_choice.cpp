// The computer's choice of a club's tactic of one kind: the tactic its skaters fill best, weighed by how far it lies
// from its head coach's style.
#include "world/teams/team.h"
#include "world/teams/team_tactic_choice.h"

#include "engine/tactic.h"
#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_role.h"
#include "world/players/player_role_rating.h"

#include <QtCore/QList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kNoRating = -1000.0;

bool isForwardPosition(int position)
{
    return position >= POSITION_LEFT_WING && position <= POSITION_RIGHT_WING;
}

bool isDefencePosition(int position)
{
    return position == POSITION_LEFT_DEFENCE || position == POSITION_RIGHT_DEFENCE;
}

// A skater of the choice with the values his role ratings read and the positions his fits read, read once for every
// tactic and role the choice rates him in: nothing they come from changes while it runs.
struct Candidate
{
    const CPlayer* player = nullptr;
    const RoleRatingValues* values = nullptr;
    int natural = -1;                      // GetBestPosition
    int forwardInGroup[2] = {-1, -1};      // GetBestPositionInGroup(2 and 3, true)
    int forwardRatingInGroup[2] = {0, 0};  // GetBestPositionRatingInGroup(2 and 3, true)
    int defenceInGroup = -1;               // GetBestPositionInGroup(2, false)
    int defenceRatingInGroup = 0;          // GetBestPositionRatingInGroup(2, false)

    void readPositions()
    {
        natural = player->GetBestPosition();
        for (int rank : {2, 3}) {
            forwardInGroup[rank - 2] = player->GetBestPositionInGroup(rank, true);
            forwardRatingInGroup[rank - 2] = player->GetBestPositionRatingInGroup(rank, true);
        }
        defenceInGroup = player->GetBestPositionInGroup(2, false);
        defenceRatingInGroup = player->GetBestPositionRatingInGroup(2, false);
    }
};

// The position a role lets the player take in a forward slot, with the rating he plays it at; false when the
// role allows none of his natural, second and third forward positions.
bool forwardFit(const Candidate& candidate, const PlayerRole& role, int& rating)
{
    const int natural = candidate.natural;
    if (isForwardPosition(natural) && role.IsUsableIn(natural)) {
        rating = 20;
        return true;
    }
    for (int rank : {2, 3}) {
        const int position = candidate.forwardInGroup[rank - 2];
        if (isForwardPosition(position) && role.IsUsableIn(position)) {
            rating = candidate.forwardRatingInGroup[rank - 2];
            return true;
        }
    }
    return false;
}

// The same for a defence slot: his natural defence side, else his better other side.
bool defenceFit(const Candidate& candidate, const PlayerRole& role, int& rating)
{
    if (!role.defence_flag)
        return false;
    if (isDefencePosition(candidate.natural)) {
        rating = 20;
        return true;
    }
    const int position = candidate.defenceInGroup;
    if (!isDefencePosition(position))
        return false;
    rating = candidate.defenceRatingInGroup;
    return true;
}

// What a skater brings to a role in a forward or a defence slot with one raise, the same for every tactic the
// choice rates: whether the role fits him there, and his rating's parts that no tactic touches.
struct RoleFit
{
    enum State : uint8_t { Unknown = 0, NoFit, Fits };
    uint32_t choice = 0;  // the choice the entry was worked out in (RoleFits); 0 never
    State state = Unknown;
    int positionRating = 0;
    RoleRatingValues::RatingParts parts;
};

// The fits of one choice by candidate, role, slot kind and raise, worked out at their first use. The table keeps
// its storage between choices; an entry holds for the choice whose number it carries, so a new choice starts with
// every entry unknown without clearing them.
class RoleFits
{
public:
    void reset(size_t candidates, size_t roles)
    {
        m_roles = roles;
        if (++m_choice == 0) {  // after the count wraps, no entry may pass for one of this choice
            for (RoleFit& fit : m_fits)
                fit.choice = 0;
            m_choice = 1;
        }
        if (m_fits.size() < candidates * roles * 4)
            m_fits.resize(candidates * roles * 4);
    }
    // The entry, unknown unless worked out in this choice.
    RoleFit& at(size_t candidate, size_t role, bool forwardSlot, bool raised)
    {
        RoleFit& fit = m_fits[((candidate * m_roles + role) * 2 + (forwardSlot ? 1 : 0)) * 2 + (raised ? 1 : 0)];
        if (fit.choice != m_choice) {
            fit.choice = m_choice;
            fit.state = RoleFit::Unknown;
        }
        return fit;
    }

private:
    size_t m_roles = 0;
    uint32_t m_choice = 0;
    std::vector<RoleFit> m_fits;
};

// The roles that may fill a slot of each unit category, in role order, with whether they fill it through their
// secondary category (the raise): the same for every tactic of a choice (nothing edits a role while it runs), so
// found once per category asked for instead of in a walk over every role for each slot.
class CategoryRoles
{
public:
    struct Entry
    {
        int role;
        bool raised;
    };
    void reset() { m_count = 0; }
    const std::vector<Entry>& of(int32_t code)
    {
        for (size_t i = 0; i < m_count; ++i)
            if (m_lists[i].code == code)
                return m_lists[i].entries;
        if (m_count == m_lists.size())
            m_lists.emplace_back();
        List& list = m_lists[m_count++];
        list.code = code;
        list.entries.clear();
        for (int r = 0; r < g_PlayerRoleList.size(); ++r) {
            const PlayerRole* role = g_PlayerRoleList.at(r);
            if (!role || (int32_t(role->category_a) != code && int32_t(role->category_b) != code))
                continue;
            list.entries.push_back(Entry{r, int32_t(role->category_b) == code});
        }
        return list.entries;
    }

private:
    struct List
    {
        int32_t code = 0;
        std::vector<Entry> entries;
    };
    std::vector<List> m_lists;  // the first m_count are this choice's; kept between choices for their storage
    size_t m_count = 0;
};

// The best rating each skater reaches in the roles that may fill a slot of one unit category and kind under one
// tactic style, with the first of those roles (in the category's role order) that gives it, worked out at its first
// use in a choice. A slot's pick walks the roles and, inside, its pool, and takes the first that rates strictly
// higher than every one before: that is the skater of the pool with the greatest of these bests, the smaller first
// role and then the earlier pool place deciding between equals, and his rating is that best to the last bit. The
// bests are the same for every slot and tactic with that category, kind and style (a rating reads nothing else of the
// tactic), so the roles are walked once per skater and key instead of once per slot.
class SlotBests
{
public:
    struct Best
    {
        bool found = false;  // a role fits him with a rating above kNoRating
        int role = 0;        // the first role giving it: its place in CategoryRoles::of(code)
        double rating = kNoRating;
    };
    struct Table
    {
        int32_t code = 0;
        bool forwardSlot = false;
        RoleRatingValues::TacticWeights weights;
        std::vector<Best> bests;     // by candidate place
        std::vector<uint8_t> known;  // by candidate place
    };

    void reset(size_t candidates)
    {
        m_count = 0;
        m_candidates = candidates;
    }
    Table& of(int32_t code, bool forwardSlot, const RoleRatingValues::TacticWeights& weights)
    {
        for (size_t i = 0; i < m_count; ++i) {
            Table& table = m_tables[i];
            if (table.code == code && table.forwardSlot == forwardSlot && sameWeights(table.weights, weights))
                return table;
        }
        if (m_count == m_tables.size())
            m_tables.emplace_back();
        Table& table = m_tables[m_count++];
        table.code = code;
        table.forwardSlot = forwardSlot;
        table.weights = weights;
        table.bests.resize(m_candidates);
        table.known.assign(m_candidates, 0);
        return table;
    }

private:
    // Bit for bit, so that two styles whose weights compare equal but differ in a zero's sign never share a table.
    static bool sameWeights(const RoleRatingValues::TacticWeights& a, const RoleRatingValues::TacticWeights& b)
    {
        return a.styled == b.styled && std::memcmp(&a.offensive, &b.offensive, sizeof a.offensive) == 0 &&
               std::memcmp(&a.defensive, &b.defensive, sizeof a.defensive) == 0;
    }

    std::vector<Table> m_tables;  // the first m_count are this choice's; kept between choices for their storage
    size_t m_count = 0;
    size_t m_candidates = 0;
};

// The skater's best in a slot's roles (SlotBests), from his fits and rating parts in each.
const SlotBests::Best& slotBestOf(SlotBests::Table& table, size_t place, const std::vector<Candidate>& candidates,
                                  RoleFits& fits, CategoryRoles& categoryRoles)
{
    SlotBests::Best& best = table.bests[place];
    if (table.known[place])
        return best;
    table.known[place] = 1;
    best = SlotBests::Best{};
    const std::vector<CategoryRoles::Entry>& entries = categoryRoles.of(table.code);
    for (size_t i = 0; i < entries.size(); ++i) {
        const CategoryRoles::Entry& entry = entries[i];
        const int r = entry.role;
        RoleFit& fit = fits.at(place, size_t(r), table.forwardSlot, entry.raised);
        if (fit.state == RoleFit::Unknown) {
            const Candidate& candidate = candidates[place];
            const PlayerRole& role = *g_PlayerRoleList.at(r);
            const bool fits = table.forwardSlot ? forwardFit(candidate, role, fit.positionRating)
                                                : defenceFit(candidate, role, fit.positionRating);
            fit.state = fits ? RoleFit::Fits : RoleFit::NoFit;
            if (fits)
                fit.parts = candidate.values->Parts(uint16_t(r), entry.raised ? 2.0 : 0.0, fit.positionRating, 0, false);
        }
        if (fit.state == RoleFit::NoFit)
            continue;
        // CPlayer::GetRoleRating(league, r, raise, positionRating, &tactic, 0, false, false, 0.0).
        const double rating = RoleRatingValues::Combine(fit.parts, table.weights);
        if (rating > best.rating) {
            best.rating = rating;
            best.role = int(i);
            best.found = true;
        }
    }
    return best;
}

// The total of one tactic: each slot of its units takes the best-fitting skater left in his pool (places in
// `candidates`).
double rosterFit(const CTactic& tactic, int category, const std::vector<Candidate>& candidates,
                 const std::vector<int>& allForwards, const std::vector<int>& allDefence, RoleFits& fits,
                 CategoryRoles& categoryRoles, SlotBests& slotBests)
{
    // Each tactic starts from the whole pools; the copies keep their storage between tactics and choices.
    thread_local std::vector<int> forwards;
    thread_local std::vector<int> defence;
    forwards.assign(allForwards.begin(), allForwards.end());
    defence.assign(allDefence.begin(), allDefence.end());
    const RoleRatingValues::TacticWeights weights = RoleRatingValues::WeightsOf(&tactic);
    const int forwardSlots = category == TACTIC_PENALTY_KILL ? 2 : 3;
    const int units = category == TACTIC_POWER_PLAY ? 2 : 3;
    double total = kNoRating;
    for (int unit = 0; unit < units; ++unit) {
        const double unitFactor = unit == 0 ? 1.0 : unit == 1 ? 0.8 : 0.6;
        const QList<int32_t>& unitSlots = tactic.unitCategories[unit];
        for (int slot = 0; slot < unitSlots.size(); ++slot) {
            const bool forwardSlot = slot < forwardSlots;
            std::vector<int>& pool = forwardSlot ? forwards : defence;
            const int32_t code = unitSlots.at(slot);
            SlotBests::Table& table = slotBests.of(code, forwardSlot, weights);
            double best = kNoRating;
            int bestRole = 0;
            int bestPlayer = -1;
            for (size_t p = 0; p < pool.size(); ++p) {
                const SlotBests::Best& his = slotBestOf(table, size_t(pool[p]), candidates, fits, categoryRoles);
                if (!his.found)
                    continue;
                if (his.rating > best || (his.rating == best && his.role < bestRole)) {
                    best = his.rating;
                    bestRole = his.role;
                    bestPlayer = int(p);
                }
            }
            if (bestPlayer < 0 || !(best > kNoRating))
                continue;
            double value = best * unitFactor;
            if (unit == 0 && category != TACTIC_DEFENCE)
                value *= 1.5;
            if (unit == 2 && forwardSlot && category == TACTIC_PENALTY_KILL)
                value *= 0.75;
            total = total == kNoRating ? value : total + value;
            pool.erase(pool.begin() + bestPlayer);
        }
    }
    return total;
}

}  // namespace

namespace {

// What the choices of one club's tactics share: its pooled skaters with their values and positions, the fits and
// roles worked out so far, and the coach's style terms. Nothing of it depends on the kind of tactic chosen.
struct ClubChoice
{
    std::vector<Candidate> candidates;
    std::vector<int> forwards;
    std::vector<int> defence;
    const CPersonal* coach = nullptr;
    int offsetA = 0;
    int offsetB = 0;
};

// Reads the club's available skaters and resets the tables, for one or more choices made while no role, player
// or staff member changes.
void readClubChoice(const CTeam& team, ClubChoice& choice, RoleFits& fits, CategoryRoles& categoryRoles,
                    SlotBests& slotBests)
{
    const CLeague* league = CLeague::get(team.leagueId);
    // The values of each pooled skater, in storage kept between choices (each entry is large).
    thread_local std::vector<RoleRatingValues> values;
    for (CPlayer* player : team.franchiseRoster) {
        if (!player || player->teamId != team.id)
            continue;
        const bool available = player->RosterStatus == 0 || player->RosterStatus == 5 ||
                               (player->RosterStatus == 1 && player->InjuryDaysLeft < 91);
        if (!available)
            continue;
        const bool forward = isForwardPosition(player->Position);
        if (!forward && !isDefencePosition(player->Position))
            continue;
        (forward ? choice.forwards : choice.defence).push_back(int(choice.candidates.size()));
        choice.candidates.emplace_back();
        choice.candidates.back().player = player;
    }
    if (values.size() < choice.candidates.size())
        values.resize(choice.candidates.size());
    for (size_t i = 0; i < choice.candidates.size(); ++i) {
        values[i].Read(*choice.candidates[i].player, league, 0.0);
        choice.candidates[i].values = &values[i];
        choice.candidates[i].readPositions();
    }

    // A skater's fit and rating parts in a role are the same for every tactic rated: worked out once.
    fits.reset(choice.candidates.size(), size_t(std::max(0, int(g_PlayerRoleList.size()))));
    categoryRoles.reset();
    slotBests.reset(choice.candidates.size());

    choice.coach = CPersonal::get(team.headCoachId);
    const LeagueRules* rules = league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
    choice.offsetA = (rules ? rules->OffensiveStyleOffset : 0) + team.tacticStyleWeights[0];
    choice.offsetB = (rules ? rules->PhysicalStyleOffset : 0) + team.tacticStyleWeights[1];
}

// The club's best tactic of one kind (CTeam::KiChooseTactic).
int32_t bestTactic(const ClubChoice& choice, int category, RoleFits& fits, CategoryRoles& categoryRoles,
                   SlotBests& slotBests)
{
    double best = kNoRating;
    int32_t bestIndex = -1;
    for (int t = 0; t < g_TacticList.size(); ++t) {
        const CTactic* tactic = g_TacticList.at(t);
        if (!tactic || tactic->tacticType != category)
            continue;
        const double total =
            rosterFit(*tactic, category, choice.candidates, choice.forwards, choice.defence, fits, categoryRoles,
                      slotBests);
        // A definition the roster fills in no slot is no choice at all, however its style suits the coach.
        if (!(total > kNoRating))
            continue;
        double score = total;
        if (const CPersonal* coach = choice.coach) {
            const int a = choice.offsetA + int(coach->offensivePreference) - int(tactic->style1);
            const int b = choice.offsetB + int(coach->physicalPreference) - int(tactic->style2);
            const int d = std::abs(a) + std::abs(b);
            // A coach far from a style scores it 0, never below: a negative factor would turn the worst fit
            // into the best.
            score = total * std::max(0.0, 1.0 - d * 0.125);
        }
        if (score > best) {
            best = score;
            bestIndex = t;
        }
    }
    return bestIndex;
}

thread_local RoleFits t_fits;
thread_local CategoryRoles t_categoryRoles;
thread_local SlotBests t_slotBests;

}  // namespace

int32_t CTeam::KiChooseTactic(int category) const
{
    const RoleRequirementsHeld rolesHeld;  // the choice edits no role
    ClubChoice choice;
    readClubChoice(*this, choice, t_fits, t_categoryRoles, t_slotBests);
    return bestTactic(choice, category, t_fits, t_categoryRoles, t_slotBests);
}

void chooseTacticsOfEveryKind(const CTeam& team, int32_t (&chosen)[4])
{
    // Each KiChooseTactic(kind) from one reading of the club: the choices read nothing any of them changes.
    const RoleRequirementsHeld rolesHeld;
    ClubChoice choice;
    readClubChoice(team, choice, t_fits, t_categoryRoles, t_slotBests);
    for (int category = 0; category < 4; ++category)
        chosen[category] = bestTactic(choice, category, t_fits, t_categoryRoles, t_slotBests);
}
