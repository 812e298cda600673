// Post-game line chemistry: new partners from the team-mates a player shared the ice with, and stronger
// partnerships by the result and both players' Teamplayer.
#include "engine/sim.h"

#include "foundation/deferred_work.h"
#include "foundation/random_generator.h"
#include "world/leagues/game.h"
#include "world/players/player.h"

#include <QtCore/QVarLengthArray>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kChemistrySlots = 10;
constexpr int kLastEstablished = 5;  // entries 0-5 established partners, 6-9 candidates

struct Partner {
    CPlayer* player = nullptr;
    int weight = 0;
};

// A raw draw scaled into [0, 1).
double unitDraw()
{
    return double(g_Random.randInt()) / 4294967296.0;
}

bool inDefenceGroup(const CPlayer* player)
{
    return player->Position <= 2;
}

int entryIndexOf(const QVector<ChemistryEntry>& list, const CPlayer* partner, int from, int to)
{
    for (int i = from; i <= to && i < list.size(); ++i)
        if (list.at(i).LineMate == partner)
            return i;
    return -1;
}

// A side's dressed players bound the lists, so they stay in the arrays' own room and no game allocates here.
using PartnerList = QVarLengthArray<Partner, 32>;
using KeptList = QVarLengthArray<const CPlayer*, 16>;

// Heaviest first, equal weights in the order found. An insertion sort gives exactly the stable order
// std::stable_sort gives, without the scratch buffer the latter allocates for every call.
void sortByWeight(PartnerList& list)
{
    const auto heavier = [](const Partner& a, const Partner& b) { return a.weight > b.weight; };
    if (list.size() > 64) {
        std::stable_sort(list.begin(), list.end(), heavier);
        return;
    }
    for (int i = 1; i < list.size(); ++i) {
        const Partner moving = list[i];
        int j = i;
        for (; j > 0 && heavier(moving, list[j - 1]); --j)
            list[j] = list[j - 1];
        list[j] = moving;
    }
}

// The walk over one candidate list; wanted[0] defence-group places, wanted[1] forward-group places.
void takeCandidates(QVector<ChemistryEntry>& chemistry, const PartnerList& candidates, int wanted[2], int& k,
                    KeptList& kept)
{
    for (const Partner& candidate : candidates) {
        if (wanted[0] == 0 && wanted[1] == 0)
            return;
        CPlayer* r = candidate.player;
        int& groupWants = wanted[inDefenceGroup(r) ? 0 : 1];
        if (groupWants == 0)
            continue;
        if (entryIndexOf(chemistry, r, 0, kLastEstablished) >= 0)
            continue;
        if (entryIndexOf(chemistry, r, kLastEstablished + 1, kChemistrySlots - 1) >= 0) {
            kept.append(r);
            --groupWants;
            continue;
        }
        int i = chemistry.size() - 1 - k;
        while (i > kLastEstablished && kept.contains(chemistry.at(i).LineMate)) {
            --i;
            ++k;
        }
        if (i <= kLastEstablished)
            continue;
        const double roll = unitDraw() * 100.0 + 1.0;
        if (roll < double((9 - k) * 10 - chemistry.at(i).Value))
            chemistry[i] = ChemistryEntry{r, 10};
        --groupWants;
        ++k;
    }
}

// Highest value first within entries from..to, equal values in their order: the stable order, sorted in a copy
// of the block (at most the ten slots) by insertion and written back.
void sortBlock(QVector<ChemistryEntry>& chemistry, int from, int to)
{
    const int count = to - from + 1;
    // A block already in order is what the sort gives back: nothing to write.
    bool ordered = true;
    for (int i = from + 1; i < from + count && ordered; ++i)
        ordered = !(chemistry.at(i).Value > chemistry.at(i - 1).Value);
    if (ordered)
        return;
    ChemistryEntry block[kChemistrySlots];
    for (int i = 0; i < count; ++i) {
        const ChemistryEntry moving = chemistry.at(from + i);
        int j = i;
        for (; j > 0 && moving.Value > block[j - 1].Value; --j)
            block[j] = block[j - 1];
        block[j] = moving;
    }
    for (int i = 0; i < count; ++i)
        chemistry[from + i] = block[i];
}

unsigned partnerSlotOf(const CPlayer* player)
{
    return unsigned((uint64_t(reinterpret_cast<uintptr_t>(player)) * 0x9E3779B97F4A7C15ull) >> 56);
}

}  // namespace

bool CSim::PairPartners::build(const QVector<PairTime>& pairs, int side)
{
    static_assert(kSlots == 256, "a slot is the top eight bits of the player's hash");
    std::fill(std::begin(player[side]), std::end(player[side]), nullptr);
    const auto bucketOf = [&](const CPlayer* of) -> int {
        for (unsigned slot = partnerSlotOf(of), probes = 0; probes < kSlots; slot = (slot + 1) & (kSlots - 1), ++probes) {
            if (player[side][slot] == of)
                return int(slot);
            if (!player[side][slot]) {
                player[side][slot] = of;
                head[side][slot] = tail[side][slot] = -1;
                return int(slot);
            }
        }
        return -1;
    };
    const auto append = [&](const CPlayer* of, CPlayer* partner, int32_t seconds) {
        const int slot = bucketOf(of);
        if (slot < 0 || used[side] >= kEntries)
            return false;
        const int entry = side * kEntries + used[side]++;
        entries[entry] = Entry{partner, seconds, -1};
        if (tail[side][slot] < 0)
            head[side][slot] = int16_t(entry);
        else
            entries[tail[side][slot]].next = int16_t(entry);
        tail[side][slot] = int16_t(entry);
        return true;
    };
    used[side] = 0;
    // The list's order is each player's order: a pair's second player is his first's partner, and the first the
    // second's unless they are the same player; a pair short of a player is nobody's.
    for (const PairTime& pair : pairs) {
        if (!pair.a || !pair.b)
            continue;
        if (!append(pair.a, pair.b, pair.seconds) || (pair.b != pair.a && !append(pair.b, pair.a, pair.seconds)))
            return false;
    }
    return true;
}

void CSim::keepPairPartners()
{
    pairPartners.kept = true;
    pairPartners.ready[0] = pairPartners.ready[1] = false;
    pairPartners.tried[0] = pairPartners.tried[1] = false;
}

void CSim::forgetPairPartners()
{
    pairPartners.kept = false;
    pairPartners.ready[0] = pairPartners.ready[1] = false;
    pairPartners.tried[0] = pairPartners.tried[1] = false;
}

void CSim::updateLineChemistry(CPlayer* p)
{
    if (!p || !game)
        return;
    settlePairTimes(p->GameIsHome ? SIDE_HOME : SIDE_AWAY);
    QVector<ChemistryEntry>& chemistry = p->LineChemistry;
    while (chemistry.size() < kChemistrySlots)
        chemistry.append(ChemistryEntry());

    PartnerList first;
    PartnerList second;
    const QVector<PairTime>& pairs = p->GameIsHome ? homePairTimes : awayPairTimes;
    const int side = p->GameIsHome ? 0 : 1;
    PairPartners& partners = pairPartners;
    if (p->Position != 0 && partners.kept && !partners.tried[side]) {
        // The list is settled above and nothing writes it while the partners are kept (the game's end asks each
        // dressed player in turn): one walk over it serves every player of the side.
        partners.tried[side] = true;
        partners.ready[side] = partners.build(pairs, side);
    }
    if (p->Position != 0 && partners.kept && partners.ready[side]) {
        int slot = -1;
        for (unsigned at = partnerSlotOf(p), probes = 0; probes < PairPartners::kSlots;
             at = (at + 1) & (PairPartners::kSlots - 1), ++probes) {
            if (partners.player[side][at] == p) {
                slot = int(at);
                break;
            }
            if (!partners.player[side][at])
                break;
        }
        for (int entry = slot >= 0 ? partners.head[side][slot] : -1; entry >= 0; entry = partners.entries[entry].next)
            first.append(Partner{partners.entries[entry].partner, partners.entries[entry].seconds});
    } else if (p->Position != 0) {
        for (const PairTime& pair : pairs) {
            if (pair.a == p && pair.b)
                first.append(Partner{pair.b, pair.seconds});
            else if (pair.b == p && pair.a)
                first.append(Partner{pair.a, pair.seconds});
        }
    } else {
        for (CPlayer* q : game->m_lPlayers) {
            if (!q || q == p || q->Position == 0 || bool(q->GameIsHome) != bool(p->GameIsHome) || !q->GameSkaterLine)
                continue;
            const SkaterGameLine& line = *q->GameSkaterLine;
            if (inDefenceGroup(q)) {
                // On-ice shots for and against (the fifth and sixth counters after the shifts).
                const int a = line.extraCountersC[4];
                const int b = line.extraCountersC[5];
                const int weight = a == 0 && b == 0
                                       ? 0
                                       : qRound(double(b) / (a + b) + line.timeOnIce + line.shorthandedTimeOnIce);
                first.append(Partner{q, weight});
            } else {
                second.append(Partner{q, line.shorthandedTimeOnIce});
            }
        }
    }
    sortByWeight(first);
    sortByWeight(second);

    int wanted[2] = {1, 3};
    if (p->Position == 0)
        wanted[0] = 3, wanted[1] = 0;
    else if (inDefenceGroup(p))
        wanted[0] = 2, wanted[1] = 2;
    int k = 0;
    KeptList kept;
    takeCandidates(chemistry, first, wanted, k, kept);
    if (p->Position == 0) {
        int forwardWanted[2] = {0, 1};  // a goalie takes at most one forward per game
        takeCandidates(chemistry, second, forwardWanted, k, kept);
    }

    const int homeGoals = game->m_nHomeGoals;
    const int awayGoals = game->m_nAwayGoals;
    const int own = p->GameIsHome ? homeGoals : awayGoals;
    const int other = p->GameIsHome ? awayGoals : homeGoals;
    int strength = 80;
    if (own > other)
        strength = 40;
    else if (own == other || (other - own == 1 && (overtimeCount != 0 || wentToShootout)))
        strength = 60;
    const int bonus = game->m_nType == GAME_PRESEASON || game->m_nType == GAME_NATIONAL_TOURNAMENT ? 20 : 0;

    for (ChemistryEntry& entry : chemistry) {
        CPlayer* r = entry.LineMate;
        // A partner from another club may be in a game of the day still being played: it ends first, so his
        // line reads the same whichever thread played it.
        if (r && r->teamId != p->teamId)
            awaitGameOfClub(r->teamId);
        if (!r || !r->GameSkaterLine || !p->GameSkaterLine || r->GameSkaterLine->timeOnIce < 300 ||
            p->GameSkaterLine->timeOnIce < 300)
            continue;
        const double x = strength * unitDraw() + 1.0 - bonus;
        if (x > double(p->Teamplayer + r->Teamplayer))
            continue;
        if (entry.Value <= 50) {
            ++entry.Value;
            continue;
        }
        const int twice = 2 * entry.Value;
        if (int(unitDraw() * 100.0 + 1.0) > twice && int(unitDraw() * 100.0 + 1.0) > twice)
            ++entry.Value;
    }

    sortBlock(chemistry, 0, kLastEstablished);
    sortBlock(chemistry, kLastEstablished + 1, kChemistrySlots - 1);
    while (chemistry.at(kLastEstablished + 1).Value > chemistry.at(kLastEstablished).Value) {
        std::swap(chemistry[kLastEstablished], chemistry[kLastEstablished + 1]);
        sortBlock(chemistry, 0, kLastEstablished);
        sortBlock(chemistry, kLastEstablished + 1, kChemistrySlots - 1);
    }
}
