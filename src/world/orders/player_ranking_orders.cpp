// The orders with which the world ranks players: by their own values, by the sort keys a routine fills, by a statistic.
#include "world/orders/player_ranking_orders.h"

#include "world/orders/order_support.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <cmath>

namespace {

// Three-way steps of an order: negative when a goes first, positive when b does, 0 on a tie.

template <class T>
int greaterFirst(T a, T b)
{
    // Meant for the integer keys. Two doubles pick the overload below, since a plain function wins
    // over a template on an equal match. Two floats would match this template better and so miss
    // the NaN rule; a new key of that type should be returned as a double.
    return a > b ? -1 : (b > a ? 1 : 0);
}

template <class T>
int smallerFirst(T a, T b)
{
    return greaterFirst(b, a);
}

// Doubles: a NaN goes after every number in either direction (a plain comparison would tie it with every number
// and so break the order's transitivity); two NaNs tie.
int nanLast(double a, double b)
{
    const bool nanA = std::isnan(a), nanB = std::isnan(b);
    // Callers come here with at least one NaN, so equal flags mean that both are. With a NaN and b
    // 5.0 the answer is 1, so b goes first.
    return nanA == nanB ? 0 : (nanA ? 1 : -1);
}

int greaterFirst(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return nanLast(a, b);
    return a > b ? -1 : (b > a ? 1 : 0);
}

// Not written as greaterFirst(b, a) like the template: swapping the arguments would also swap the
// answer of nanLast and send NaN to the front.
int smallerFirst(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return nanLast(a, b);
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool lastNameBefore(const CPerson& a, const CPerson& b)
{
    // This is the last key of the orders that use it. Two players with the same last name get
    // false both ways and tie.
    return a.GetLastName() < b.GetLastName();
}

// A key order of two players with a last-name tie-break: `step` gives the three-way answer of the keys.
template <class Step>
bool keysThenLastName(const CPlayer* a, const CPlayer* b, Step step)
{
    // The missing players must be settled before `step` runs, because it takes references to both.
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    const int c = step(*a, *b);
    // With the overall rating, the greater first, 80 against 75 gives -1 and so true. 75 against
    // 75 gives 0, and the last names decide.
    return c != 0 ? c < 0 : lastNameBefore(*a, *b);
}

template <class Key>
bool greaterThenLastName(const CPlayer* a, const CPlayer* b, Key key)
{
    // The return type of `key` selects the comparison: a double key goes through the NaN-aware
    // overload, an integer key through the template. Both calls use the same `key`, so the two
    // types agree.
    return keysThenLastName(a, b, [&key](const CPlayer& x, const CPlayer& y) { return greaterFirst(key(x), key(y)); });
}

template <class Key>
bool smallerThenLastName(const CPlayer* a, const CPlayer* b, Key key)
{
    return keysThenLastName(a, b, [&key](const CPlayer& x, const CPlayer& y) { return smallerFirst(key(x), key(y)); });
}

double perceivedAbility(const CPlayer& p)
{
    // A named function rather than a lambda, so that the ascending and the descending order share
    // one definition of the key.
    return p.GetPerceivedAbility(nullptr, nullptr);
}

double perceivedPotential(const CPlayer& p)
{
    return p.GetPerceivedPotential(nullptr, nullptr);
}

// The report level the human manager's club has on the player: 0 without a manager, a club or a report.
int humanClubReportLevel(const CPlayer& player)
{
    // Each lookup depends on the one before and is skipped when that gave null. The chain runs
    // again for each player of each comparison, so the current manager, his club and its reports
    // must not change while a list is being sorted.
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const CTeam* club = manager ? CTeam::get(manager->GetTeamId()) : nullptr;
    const ScoutReport* report = club ? club->GetScoutReport(&player) : nullptr;
    return report ? int(report->level) : 0;
}

}  // namespace

// ---- By a player's own values ----

bool LessByPerceivedAbilityAsc(const CPlayer* a, const CPlayer* b)
{
    return smallerThenLastName(a, b, perceivedAbility);
}

bool LessByPerceivedAbilityDesc(const CPlayer* a, const CPlayer* b)
{
    return greaterThenLastName(a, b, perceivedAbility);
}

bool LessByPerceivedPotentialAsc(const CPlayer* a, const CPlayer* b)
{
    return smallerThenLastName(a, b, perceivedPotential);
}

bool LessByPerceivedPotentialDesc(const CPlayer* a, const CPlayer* b)
{
    return greaterThenLastName(a, b, perceivedPotential);
}

bool LessByOverallRatingDesc(const CPlayer* a, const CPlayer* b)
{
    return greaterThenLastName(a, b, [](const CPlayer& p) { return p.Overall; });
}

bool LessByOverallRatingAsc(const CPlayer* a, const CPlayer* b)
{
    return smallerThenLastName(a, b, [](const CPlayer& p) { return p.Overall; });
}

bool LessByPotentialRatingAsc(const CPlayer* a, const CPlayer* b)
{
    return smallerThenLastName(a, b, [](const CPlayer& p) { return p.PotentialOverall; });
}

bool LessByPotentialRatingDesc(const CPlayer* a, const CPlayer* b)
{
    return greaterThenLastName(a, b, [](const CPlayer& p) { return p.PotentialOverall; });
}

bool LessByPhysicalRating(const CPlayer* a, const CPlayer* b)
{
    return greaterThenLastName(a, b, [](const CPlayer& p) { return p.GetPhysicalRating(false); });
}

bool LessByMentalRating(const CPlayer* a, const CPlayer* b)
{
    return greaterThenLastName(a, b, [](const CPlayer& p) { return p.GetMentalRating(false); });
}

bool LessByAge(const CPlayer* a, const CPlayer* b)
{
    return smallerThenLastName(a, b, [](const CPlayer& p) { return p.GetAge(); });
}

bool LessByPosition(const CPlayer* a, const CPlayer* b)
{
    return smallerThenLastName(a, b, [](const CPlayer& p) { return p.Position; });
}

bool LessByLastName(const CPerson* a, const CPerson* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return lastNameBefore(*a, *b);
}

bool LessByFullName(const CPerson* a, const CPerson* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    return a->GetFullName() < b->GetFullName();
}

bool LessByScoutReport(const CPlayer* a, const CPlayer* b)
{
    // A missing player counts as an unreported one of true ability 0.0, wherever that puts him.
    const int levelA = a ? humanClubReportLevel(*a) : 0;
    const int levelB = b ? humanClubReportLevel(*b) : 0;
    // There is no missingGoesLast here, so an empty entry can stand in the middle: it goes before
    // a player with a level 2 report, and after an unreported player of ability 50.0.
    if (const int c = smallerFirst(levelA, levelB))
        return c < 0;
    // The 0.0 in the conditional makes both arguments double, which brings in the overload that
    // puts NaN last.
    return greaterFirst(a ? a->Ability : 0.0, b ? b->Ability : 0.0) < 0;
}

// ---- By the scratch keys ----

bool LessBySortKeysDesc(const CPlayer* a, const CPlayer* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    // The body runs on a non-zero answer only; a tie on the first key falls through to the second.
    if (const int c = greaterFirst(a->pickKey, b->pickKey))
        return c < 0;
    return a->pickTieKey > b->pickTieKey;
}

bool LessBySortKeysAsc(const CPlayer* a, const CPlayer* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    if (const int c = smallerFirst(a->pickKey, b->pickKey))
        return c < 0;
    // Players equal on both keys get false in either direction, so their order is left to the
    // sort.
    return a->pickTieKey < b->pickTieKey;
}

bool LessBySortKeyAndValue(const CPlayer* a, const CPlayer* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    if (const int c = greaterFirst(a->pickKey, b->pickKey))
        return c < 0;
    // Uses sortValue as the second key where LessBySortKeysDesc uses pickTieKey, so the calling
    // routine must have filled sortValue as well.
    return greaterFirst(a->sortValue, b->sortValue) < 0;
}

bool LessBySortValueDesc(const CPlayer* a, const CPlayer* b)
{
    return greaterThenLastName(a, b, [](const CPlayer& p) { return p.sortValue; });
}

bool LessBySortValueAsc(const CPlayer* a, const CPlayer* b)
{
    return smallerThenLastName(a, b, [](const CPlayer& p) { return p.sortValue; });
}

bool LessBySecondSortValue(const CPlayer* a, const CPlayer* b)
{
    return greaterThenLastName(a, b, [](const CPlayer& p) { return p.secondSortValue; });
}

bool LessByHallOfFameVotes(const CPlayer* a, const CPlayer* b)
{
    if (!a || !b)
        return orders::missingGoesLast(a, b);
    // pickKey plays no part here; the votes are expected in pickTieKey.
    if (const int c = greaterFirst(a->pickTieKey, b->pickTieKey))
        return c < 0;
    // On equal votes "Bob Stone" goes before "Adam Stone", the reverse of the name tie-break of
    // the other orders.
    return a->GetFullName() > b->GetFullName();
}

// ---- By a season statistic ----

#define RKV_STAT_ORDER(name, key)                                                 \
    bool name(const CPlayer* a, const CPlayer* b)                                 \
    {                                                                             \
        return greaterThenLastName(a, b, [](const CPlayer& p) { return p.key; }); \
    }

// The second argument is pasted behind `p.`, so it must be a member expression of CPlayer. The
// macro puts the greater value first for each entry, losses and goals against included. An order
// with another direction or more keys needs a function of its own, as the goals-against average
// and the skater points have below.
RKV_STAT_ORDER(LessBySkaterFaceoffs, SkaterTotals().Faceoffs)
RKV_STAT_ORDER(LessBySkaterFaceoffsWon, SkaterTotals().FaceoffsWon)
RKV_STAT_ORDER(LessBySkaterShotsBlocked, SkaterTotals().ShotsBlocked)
RKV_STAT_ORDER(LessBySkaterPlusMinus, SkaterTotals().PlusMinus)
RKV_STAT_ORDER(LessBySkaterPenaltyMinutes, SkaterTotals().PenaltyMinutes)
RKV_STAT_ORDER(LessBySkaterHits, SkaterTotals().Hits)
RKV_STAT_ORDER(LessBySkaterFightsWon, SkaterTotals().FightsWon)
RKV_STAT_ORDER(LessBySkaterGoals, SkaterTotals().Goals)
RKV_STAT_ORDER(LessBySkaterAssists, SkaterTotals().Assists)
RKV_STAT_ORDER(LessBySkaterGamesPlayed, SkaterTotals().GamesPlayed)
RKV_STAT_ORDER(LessBySkaterShots, SkaterTotals().Shots)
RKV_STAT_ORDER(LessBySkaterTimeOnIce, SkaterTotals().AverageTimeOnIce)
RKV_STAT_ORDER(LessBySkaterPowerPlayGoals, SkaterTotals().PowerPlayGoals)
RKV_STAT_ORDER(LessBySkaterShortHandedGoals, SkaterTotals().ShorthandedGoals)
RKV_STAT_ORDER(LessBySkaterWinningGoals, SkaterTotals().GameWinningGoals)
RKV_STAT_ORDER(LessByGoalieWins, GoalieTotals().Wins)
RKV_STAT_ORDER(LessByGoalieLosses, GoalieTotals().Losses)
RKV_STAT_ORDER(LessByGoalieTiesOvertimeLosses, GoalieTotals().TiesOrOvertimeLosses)
RKV_STAT_ORDER(LessByGoalieTimeOnIce, GoalieTotals().TimePlayed)
RKV_STAT_ORDER(LessByGoalieGoalsAgainst, GoalieTotals().GoalsAgainst)
RKV_STAT_ORDER(LessByGoalieSaves, GoalieTotals().Saves)
RKV_STAT_ORDER(LessByGoalieShutouts, GoalieTotals().Shutouts)
RKV_STAT_ORDER(LessByGoalieGoals, GoalieTotals().Goals)
RKV_STAT_ORDER(LessByGoalieAssists, GoalieTotals().Assists)
RKV_STAT_ORDER(LessByGoaliePenaltyMinutes, GoalieTotals().PenaltyMinutes)
RKV_STAT_ORDER(LessByGoalieGamesPlayed, GoalieTotals().GamesPlayed)
RKV_STAT_ORDER(LessByGoaliePoints, GoalieTotals().Points)
RKV_STAT_ORDER(LessByGoalieSavePercentage, GoalieTotals().SavePercentage)

#undef RKV_STAT_ORDER

bool LessBySkaterPoints(const CPlayer* a, const CPlayer* b)
{
    return keysThenLastName(a, b, [](const CPlayer& x, const CPlayer& y) {
        // With 50 points each, 22 goals go before 20. With the goals equal too, 60 games go before
        // 70, and only then does the last name count.
        if (const int c = greaterFirst(x.SkaterTotals().Points, y.SkaterTotals().Points))
            return c;
        if (const int c = greaterFirst(x.SkaterTotals().Goals, y.SkaterTotals().Goals))
            return c;
        // The direction changes here: the same points and goals in fewer games rank higher.
        return smallerFirst(x.SkaterTotals().GamesPlayed, y.SkaterTotals().GamesPlayed);
    });
}

bool LessBySkaterPowerPlayPoints(const CPlayer* a, const CPlayer* b)
{
    return greaterThenLastName(a, b, [](const CPlayer& p) {
        // The operands are added as int and the sum is then reduced to 16 bits, so 12 + 15 gives
        // 27, while a sum of 65536 would count as 0.
        return uint16_t(p.SkaterTotals().PowerPlayGoals + p.SkaterTotals().PowerPlayAssists);
    });
}

bool LessBySkaterShortHandedPoints(const CPlayer* a, const CPlayer* b)
{
    return greaterThenLastName(a, b, [](const CPlayer& p) {
        return uint16_t(p.SkaterTotals().ShorthandedGoals + p.SkaterTotals().ShorthandedAssists);
    });
}

bool LessByGoalieGoalsAgainstAverage(const CPlayer* a, const CPlayer* b)
{
    // An average of 1.85 goes before 2.40, and 0 before both. A NaN average still goes last.
    return smallerThenLastName(a, b, [](const CPlayer& p) { return p.GoalieTotals().GoalsAgainstAverage; });
}

// ---- By code ----

PlayerOrder StatCodeOrder(int code)
{
    // The numbering has gaps: 503, for example, reaches the default and gives null. A caller has
    // to test the result before sorting with it, since a null function pointer cannot be called.
    switch (code) {
    case 501: return LessBySkaterFaceoffs;
    case 502: return LessBySkaterFaceoffsWon;
    case 509: return LessBySkaterShotsBlocked;
    case 510: return LessBySkaterPlusMinus;
    case 511: return LessBySkaterPenaltyMinutes;
    case 512: return LessBySkaterHits;
    case 516: return LessBySkaterFightsWon;
    case 518: return LessBySkaterGoals;
    case 519: return LessBySkaterAssists;
    case 520: return LessBySkaterGamesPlayed;
    case 521: return LessBySkaterPoints;
    case 522: return LessBySkaterPowerPlayPoints;
    case 523: return LessBySkaterShortHandedPoints;
    case 524: return LessBySkaterShots;
    case 526: return LessBySkaterTimeOnIce;
    case 528: return LessBySkaterPowerPlayGoals;
    case 529: return LessBySkaterShortHandedGoals;
    case 530: return LessBySkaterWinningGoals;
    case 601: return LessByGoalieWins;
    case 602: return LessByGoalieLosses;
    case 603: return LessByGoalieTiesOvertimeLosses;
    case 604: return LessByGoalieTimeOnIce;
    case 605: return LessByGoalieGoalsAgainst;
    case 606: return LessByGoalieSaves;
    case 607: return LessByGoalieShutouts;
    case 608: return LessByGoalieGoals;
    case 609: return LessByGoalieAssists;
    case 610: return LessByGoaliePenaltyMinutes;
    case 611: return LessByGoalieGamesPlayed;
    case 612: return LessByGoaliePoints;
    case 613: return LessByGoalieGoalsAgainstAverage;
    case 614: return LessByGoalieSavePercentage;
    default: return nullptr;
    }
}

PlayerOrder LeadersOrder(LeadersRoutine routine, int code)
{
    // Both ends belong to the range. StatCodeOrder has no case for these codes, so the routines
    // that support them must test this flag before asking it.
    const bool sortKeyCode = code >= 800 && code <= 809;
    switch (routine) {
    case LeadersRoutine::CareerLeaders:
        return sortKeyCode ? LessBySortKeysDesc : StatCodeOrder(code);
    case LeadersRoutine::TournamentAllTimeLeaders:
        // Must come before the general answer, because StatCodeOrder does know both codes and
        // would return an order for them.
        if (code == 613 || code == 614)
            return nullptr;
        return sortKeyCode ? LessBySortKeysDesc : StatCodeOrder(code);
    case LeadersRoutine::SeasonLeaders:
        // The sort-key codes get no special treatment here: 805 goes to StatCodeOrder and comes
        // back as null.
        return code == 520 ? nullptr : StatCodeOrder(code);
    case LeadersRoutine::TeamSeasonLeaderboard:
        switch (code) {
        // This list narrows what StatCodeOrder offers: 501 has an order there but gives null for
        // this routine. A code newly added to StatCodeOrder stays unsorted here until it is listed
        // too.
        case 502: case 510: case 511: case 512: case 518: case 519: case 520: case 521:
        case 528: case 529: case 601: case 602: case 607: case 611: case 613: case 614:
            return StatCodeOrder(code);
        default:
            return nullptr;
        }
    }
    // The four enumerators have all returned by now; this answers a value cast from some other
    // number.
    return nullptr;
}
