// CTeam: the computer's training focus for the club's players and every player's training factors.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/club_members.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/players/player.h"

#include <algorithm>

namespace {

// Picks which players of a club train which group of ratings, and works out how strongly each
// player's training counts. KiAssignTrainingFocus ranks the club's skaters and goalies and sets
// flags in Training.FirstFlags; CalculateTrainingFactors later reads those flags, together with
// the club's coaches, and writes TrainingFactors. The flags are the only link between the two, so
// they must be settled before the factors are calculated. The group values index both arrays, so
// their order cannot change on one side alone. The extra picks draw from the shared g_Random,
// which makes the order of the calls part of the result.
enum Group { MENTAL = 0, PHYSICAL = 1, OFFENCE = 2, DEFENCE = 3, GOALIE = 4 };

bool isGoalie(const CPlayer* player)
{
    return player->Position == 0;
}

// Highest key first; equal keys by last name, then by id, so the order never depends on the list's history.
void sortByKey(QList<CPlayer*>& list, int (*key)(const CPlayer*), bool byName)
{
    std::stable_sort(list.begin(), list.end(), [&](const CPlayer* a, const CPlayer* b) {
        const int ka = key(a);
        const int kb = key(b);
        if (ka != kb)
            return ka > kb;
        if (byName) {
            // This comparison is case-sensitive and takes no account of the locale, so the order
            // is the same on every machine.
            const int names = QString::compare(a->GetLastName(), b->GetLastName());
            if (names != 0)
                return names < 0;
        }
        return a->id < b->id;
    });
}

int mentalKey(const CPlayer* p) { return p->GetMentalRating(false); }
int physicalKey(const CPlayer* p) { return p->GetPhysicalRating(false); }
// Room to grow: a potential of 80 with a rating of 65.7 gives 80 - 65 = 15. A player already above
// his potential gets a negative key and sorts to the end.
int offenceKey(const CPlayer* p) { return p->OffensivePotential - int(p->GetOffensiveRating(false)); }
int defenceKey(const CPlayer* p) { return p->DefensivePotential - int(p->GetDefensiveRating(false)); }
int goalieKey(const CPlayer* p) { return p->GetGoalieRating(false); }

// k = 1 to 10 further players of the candidates, each drawn at random, get the group's flag.
void extraPicks(QList<CPlayer*>& candidates, int group)
{
    // A draw of 0.37 gives int(4.7) = 4 picks. This draw is made even when there are no
    // candidates, so the generator still moves on by one.
    const int k = int(10.0 * g_Random.rand() + 1.0);
    for (int picks = 0; picks < k && !candidates.isEmpty(); ++picks) {
        // The upper bound keeps the index inside the list should the draw be exactly 1.
        const int i = std::min(int(g_Random.rand() * candidates.size()), candidates.size() - 1);
        candidates.at(i)->Training.FirstFlags[group] = true;
        // A picked player leaves the list, so each pick reaches a different one.
        candidates.removeAt(i);
    }
}

// The best, the worst and the second worst get the group; the draw picks among the third to the fourth worst.
void ratingFocus(QList<CPlayer*>& skaters, int group, int (*key)(const CPlayer*))
{
    // This reorders the caller's own list. Later steps do not mind, because each of them sorts
    // again by its own key.
    sortByKey(skaters, key, true);
    const int n = skaters.size();
    // With one skater the indices are 0, 0 and -1, so the range check is what keeps short lists
    // from being read out of bounds.
    for (int i : {0, n - 1, n - 2})
        if (i >= 0 && i < n)
            skaters.at(i)->Training.FirstFlags[group] = true;
    QList<CPlayer*> candidates;
    // With ten skaters this takes indices 2 to 6, leaving out the second best and the third worst
    // as well as the three already flagged. Below six skaters there are no candidates.
    for (int i = 2; i <= n - 4; ++i)
        candidates.append(skaters.at(i));
    extraPicks(candidates, group);
}

// The first, third and fifth by room to grow get the group, then the draw picks among the rest.
void growthFocus(const QList<CPlayer*>& skaters, int group, int (*key)(const CPlayer*))
{
    // Works on a copy because the loop below removes players, and the caller still needs the full
    // list for the next group.
    QList<CPlayer*> candidates = skaters;
    sortByKey(candidates, key, false);
    for (int i = 0; i < 3 && candidates.size() > i; ++i) {
        candidates.at(i)->Training.FirstFlags[group] = true;
        // Each removal moves the rest up by one while i also advances, so indices 0, 1 and 2 hit
        // the original places 0, 2 and 4. The second and fourth stay available for the draw.
        candidates.removeAt(i);
    }
    extraPicks(candidates, group);
}

void bestGoalieFocus(QList<CPlayer*> goalies, int group, int (*key)(const CPlayer*))
{
    sortByKey(goalies, key, false);
    if (!goalies.isEmpty())
        goalies.first()->Training.FirstFlags[group] = true;
}

}  // namespace

void CTeam::KiAssignTrainingFocus()
{
    QList<CPlayer*> skaters;
    QList<CPlayer*> goalies;
    auto collect = [&](const CTeam* organisation) {
        for (CPlayer* player : organisation->franchiseRoster) {
            // Only players whose current club is this one count, whichever organisation's roster
            // lists them.
            if (!player || player->teamId != id || player->RosterStatus != 0)
                continue;
            (isGoalie(player) ? goalies : skaters).append(player);
        }
    };
    // Players of this club may stand on a parent team's franchise roster instead of its own, so
    // the parents' rosters are searched too.
    collect(this);
    for (const CTeam* parent : GetParentTeams())
        if (parent)
            collect(parent);

    // Flags are only set here, not cleared, so flags from before the call remain.
    ratingFocus(skaters, MENTAL, mentalKey);
    ratingFocus(skaters, PHYSICAL, physicalKey);
    growthFocus(skaters, OFFENCE, offenceKey);
    growthFocus(skaters, DEFENCE, defenceKey);
    bestGoalieFocus(goalies, GOALIE, goalieKey);
    // Goalies are ranked for the mental group apart from the skaters, and one goalie may win both
    // flags.
    bestGoalieFocus(goalies, MENTAL, mentalKey);
}

void CTeam::CalculateTrainingFactors(QList<CPlayer*> players)
{
    int m = 0, mg = 0, p = 0, o = 0, d = 0, gk = 0;
    for (const CPlayer* player : qAsConst(players)) {
        if (!player)
            continue;
        const bool* f = player->Training.FirstFlags;
        // Mental training is counted separately for goalies and skaters because each side gets its
        // own share below.
        if (f[MENTAL])
            ++(isGoalie(player) ? mg : m);
        p += f[PHYSICAL] ? 1 : 0;
        o += f[OFFENCE] ? 1 : 0;
        d += f[DEFENCE] ? 1 : 0;
        gk += f[GOALIE] ? 1 : 0;
    }
    const CLeague* league = CLeague::get(leagueId);
    const bool playable = league && league->m_bPlayable;
    // In a league that is not playable these ratings of 10 stand in for the coaches and the shares
    // stay 0.
    int forwardRating = 10, defenceRating = 10, goalieRating = 10;
    uint16_t cm = 0, cmg = 0, cp = 0, co = 0, cd = 0, cg = 0;
    if (playable) {
        forwardRating = defenceRating = goalieRating = 0;
        const auto takeCoach = [&](const CPersonal* person) {
            if (!person || person->teamId != id ||
                (person->job != JOB_GM_HEAD_COACH && person->job != JOB_HEAD_COACH && person->job != JOB_ASSISTANT_COACH))
                return;
            // A head coach counts two points less than an assistant: skills of 16 give 14, so an
            // assistant with 15 sets the rating.
            const int less = person->job == JOB_ASSISTANT_COACH ? 0 : 2;
            forwardRating = std::max(forwardRating, int(person->offensiveSkills) - less);
            defenceRating = std::max(defenceRating, int(person->defensiveSkills) - less);
            goalieRating = std::max(goalieRating, int(person->coachingGoalies) - less);
        };
        // The best of the club's coaches, from its kept staff list: it holds every staff member of the club, and the
        // maxima do not depend on the order. Ids below 0 have no kept list, so such a team walks every member.
        if (id >= 0) {
            for (const int32_t place : staffPlacesOfClub(id))
                takeCoach(g_PersonalList.at(place));
        } else {
            for (const CPersonal* person : qAsConst(g_PersonalList))
                takeCoach(person);
        }
        // Whole-number division with a ceiling of 20: a capacity of 100 over 7 players gives 14,
        // over 3 players 20. The callers' checks for a count above 0 prevent a division by zero.
        auto capped = [](int capacity, int count) { return uint16_t(std::min(capacity / count, 20)); };
        const int mental = GetPlayerManagementValue();
        if (m > 0)
            cm = capped(mental, m);
        // For goalies the count only decides whether there is a share at all; the divisor is a
        // fixed 5.
        if (mg > 0)
            cmg = capped(mental, 5);
        if (p > 0)
            cp = capped(GetPhysicalCoachingValue(), p);
        if (o > 0)
            co = capped(GetOffensiveCoachingValue(), o);
        if (d > 0)
            cd = capped(GetDefensiveCoachingValue(), d);
        if (gk > 0)
            cg = capped(GetGoalieCoachingValue(), 5);
    }
    for (CPlayer* player : qAsConst(players)) {
        if (!player)
            continue;
        const bool* f = player->Training.FirstFlags;
        int b = 0;
        if (playable)
            b = int(f[MENTAL]) + int(f[PHYSICAL]) + int(f[OFFENCE]) + int(f[DEFENCE]) + int(f[GOALIE]);
        // A player trained in several groups splits each share among them; without a flag the
        // divisor must still be 1.
        const int divisor = b > 1 ? b : 1;
        const int rating = isGoalie(player) ? goalieRating : player->Position >= 3 ? forwardRating : defenceRating;
        // A rating of 14, Coachability 15 and Ambition 12 give 1 + 0.07 + 42 / 600 = 1.14.
        const double base = 1.0 + rating / 200.0 + (2.0 * player->Coachability + player->Ambition) / 600.0;
        // The share is divided in whole numbers: 14 over 3 groups is 4, which adds 0.04 to the
        // base.
        auto factor = [&](uint16_t capacity) { return (capacity / divisor) / 100.0 + base; };
        // Only the groups of the player's own kind are written; his other factors keep their old
        // values.
        if (isGoalie(player)) {
            player->TrainingFactors[MENTAL] = factor(cmg);
            player->TrainingFactors[GOALIE] = factor(cg);
        } else {
            player->TrainingFactors[MENTAL] = factor(cm);
            player->TrainingFactors[PHYSICAL] = factor(cp);
            player->TrainingFactors[OFFENCE] = factor(co);
            player->TrainingFactors[DEFENCE] = factor(cd);
        }
    }
}
