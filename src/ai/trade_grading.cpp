// How a club grades an offer: trades on the 0-10 scale with the refusal reasons and their texts, transfer bids
// on the 1-9 scale, the scout's appraisal line and the scout's remarks on the other club.
#include "ai/trade_offer.h"

#include "foundation/trace_log.h"
#include "ai/trade_support.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "world/game_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// Counted from RoleDate, which a trade or transfer sets to the current day, so a player just
// acquired counts as new for this long.
constexpr int kNewPlayerDays = 120;

QString tr(const char* text)
{
    return QCoreApplication::translate("TradeOffer", text);
}

QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

CTeam* clubAt(int32_t id)
{
    return id >= 0 && id < g_TeamList.size() ? g_TeamList.at(id) : nullptr;
}

CPlayer* playerAt(int32_t id)
{
    return id >= 0 && id < g_PlayerList.size() ? g_PlayerList.at(id) : nullptr;
}

CLeague* leagueOf(const CTeam* team)
{
    return team && team->leagueId >= 0 && team->leagueId < g_LeagueList.size() ? g_LeagueList.at(team->leagueId)
                                                                               : nullptr;
}

LeagueRules* rulesOf(const CLeague* league)
{
    return league && league->m_nRulesIndex < g_RulesList.size() ? g_RulesList.at(league->m_nRulesIndex) : nullptr;
}

Draft* draftAt(int32_t index)
{
    return index >= 0 && index < g_DraftList.size() ? g_DraftList.at(index) : nullptr;
}

// The Negotiating rating of the person who runs the club (its general manager); 0 without one.
double negotiating(const CTeam* team)
{
    if (!team)
        return 0.0;
    const int32_t manager = team->GetGeneralManager();
    const CPersonal* person = manager >= 0 && manager < g_PersonalList.size() ? g_PersonalList.at(manager) : nullptr;
    return person ? double(person->negotiating) : 0.0;
}

bool hasManager(const CTeam* team)
{
    return team && team->GetGeneralManager() >= 0;
}

bool joinedLately(const CPlayer& player)
{
    // A date after today counts as joined lately as well.
    return player.RoleDate.isValid() && player.RoleDate.daysTo(today()) <= kNewPlayerDays;
}

// The money term of a side's package, on the ability scale.
double moneyValue(int32_t money, const CLeague* league)
{
    if (money <= 0 || !league)
        return 0.0;
    // Picks the bracket by the lower anchor and scales by the upper one. With anchors of 1, 2, 3
    // and 4 million, 3.5 million gives 3.5 * 7 / 4 = 6.125 and 2.5 million gives 2.5 * 6.75 / 3 =
    // 5.625. A bracket whose divisor is 0 is passed over for the next lower one, and 8.5 is the
    // ceiling.
    const double f1 = league->m_iSalaryAnchors[4];
    const double f2 = league->m_iSalaryAnchors[5];
    const double f3 = league->m_iSalaryAnchors[6];
    const double f4 = league->m_iSalaryAnchors[7];
    double x = 0.0;
    if (money > f3 && f4 > 0)
        x = money * 7.0 / f4;
    else if (money > f2 && f3 > 0)
        x = money * 6.75 / f3;
    else if (money > f1 && f2 > 0)
        x = money * 6.25 / f2;
    else if (f1 > 0)
        x = money * 5.75 / f1;
    return std::min(8.5, x);
}

enum ItemKind { PROPOSER_PLAYER = 0, PARTNER_PLAYER, PROPOSER_RIGHT, PARTNER_RIGHT };

// The settings by which the four kinds of persons differ in valueItem: c1 and c2 weigh ability
// against salary, f1 the potential of those under 20 and f2 that of ages 20 to 24.
struct ItemFactors
{
    double c1, c2;
    double f1[3];  // by standing tier 2, 0, other
    double f2[3];
    bool negotiatorBonus;
};

// Rows follow the order of ItemKind, which is used as the index. The rows for rights have zeros
// for c1 and c2, as the salary step is skipped for them.
const ItemFactors kItemFactors[4] = {
    {0.02, 1.15, {0.9, 0.98, 0.94}, {0.85, 0.9, 0.9}, false},
    {0.05, 1.25, {0.85, 0.98, 0.94}, {0.75, 0.85, 0.85}, true},
    {0.0, 0.0, {0.9, 0.9, 0.95}, {0.9, 0.95, 1.0}, false},
    {0.0, 0.0, {0.5, 0.9, 0.7}, {0.25, 0.75, 0.5}, true},
};

int tierColumn(uint16_t tier)
{
    // Translates the tier into the column order of f1 and f2: 2 is column 0, 0 is column 1 and the
    // rest share column 2.
    return tier == 2 ? 0 : (tier == 0 ? 1 : 2);
}

// One player or right as the judging club T sees him; keeper: the best goalie of the side receiving him.
double valueItem(const CPlayer& player, ItemKind kind, const CTeam& judge, double keeper, double n)
{
    const ItemFactors& f = kItemFactors[kind];
    const bool isPlayer = kind == PROPOSER_PLAYER || kind == PARTNER_PLAYER;
    const CLeague* league = leagueOf(&judge);
    const LeagueRules* rules = rulesOf(league);
    double v = player.GetPerceivedAbility(&judge, nullptr);
    const double p = player.GetPerceivedPotential(&judge, nullptr);
    const Contract* contract = player.GetContract(false, false);
    const bool expiring = contract && contract->GetYearsLeft() == 1 && player.UnrestrictedAtEnd;

    if (isPlayer && contract && league) {
        // Goalies are measured as if they earned 1.3 times their salary, so 1,000,000 counts as
        // 1,300,000 and may fall into a higher step.
        const double salary = std::trunc(contract->GetAverageSalary(false) * (player.Position == 0 ? 1.3 : 1.0));
        const double* l = nullptr;
        const double levels[4] = {double(league->m_iSalaryAnchors[0]), double(league->m_iSalaryAnchors[1]),
                                  double(league->m_iSalaryAnchors[2]), double(league->m_iSalaryAnchors[3])};
        l = levels;
        // The ability that a salary stands for, from 4 below the lowest anchor up to 9 at the
        // highest. The step to 8 begins halfway between the two upper anchors.
        double step = 4.0;
        if (salary >= l[3])
            step = 9.0;
        else if (salary >= (l[2] + l[3]) / 2.0)
            step = 8.0;
        else if (salary >= l[2])
            step = 7.0;
        else if (salary >= l[1])
            step = 6.0;
        else if (salary >= l[0])
            step = 5.0;
        const double years = contract->GetYearsLeft();
        // More ability than the pay suggests is worth more the longer the contract runs: a
        // partner's player at 7 with step 6 and three years gains 1 * 3 * 0.05 = 0.15. Less
        // ability costs: a proposer's player at 5 with the same step and term loses 3 / 12 + 1.15
        // * 5 / 6, about 1.21.
        if (v > step)
            v += (v - step) * years * f.c1;
        else if (v < step)
            v -= years / 12.0 + f.c2 * v / step;
    }
    if (isPlayer && player.Position == 0) {
        // A goalie loses value by the whole points he is behind the receiver's best remaining one.
        // Against 8.0 a goalie of 6.5 loses 1, and a gap below one point costs nothing.
        const double x = std::trunc(keeper - v);
        if (x > 0)
            v -= x;
    }
    const int seasonYear = g_WorldState ? g_WorldState->current_year : today().year();
    // Age is taken on 1 January of the season's year, so a birthday during the season doesn't
    // change a player's value.
    const int age = player.GetAgeAt(QDate(seasonYear, 1, 1));
    if (rules && rules->MaximumAge > 0) {
        if (age == rules->MaximumAge)
            v -= rules->OveragePlayers == 0 ? 0.75 : 1.0;
        else if (age == rules->MaximumAge - 1)
            v -= 0.5;
    }
    if (isPlayer) {
        const int playerPeak = g_GameSettings ? g_GameSettings->player_peak_age : 24;
        const int physicalPeak = g_GameSettings ? g_GameSettings->physical_peak_age : 23;
        // A tenth of a point is lost for each year past a personal peak. With the fallback ages 24
        // and 23 and Aging 10 the peak is (10 + 24 + 23 + 13) / 3 = 23.3, so a player of 30 loses
        // about 0.67. Before the peak nothing is added.
        const double x = (age - (int(player.Aging) + playerPeak + physicalPeak + 13) / 3.0) * 0.1;
        if (x > 0)
            v -= x;
        if (expiring)
            v -= 0.25;
    }
    // Part of the gap between ability and potential is credited to players up to 24. For a
    // partner's player of 18 with 5 now and 8 to come, a judge of tier 2 in a senior league adds 3
    // * 0.85 = 2.55. Other leagues credit half of that under 20 and a quarter from 20 to 24.
    const int column = tierColumn(judge.competitiveTier);
    const bool senior = league && league->m_iLeagueType == -1;
    if (age < 20 && p > v)
        v += (p - v) * f.f1[column] * (senior ? 1.0 : 0.5);
    else if (age >= 20 && age <= 24 && p > v)
        v += (p - v) * f.f2[column] * (senior ? 1.0 : 0.25);
    // Comes on top of the 0.25 above. Taken after the growth step, it doesn't widen the gap to
    // potential that was credited there.
    if (isPlayer && expiring)
        v -= 0.4;
    // The discount starts with a jump: 50 costs nothing, 49 costs 51 / 500 = 0.102 and 0 costs
    // 0.2.
    if (player.happiness < 50)
        v -= (100 - player.happiness) / 500.0;
    if (player.InjuryId >= 0) {
        if (player.InjuryDaysLeft > 84)
            v -= 0.75;
        else if (player.InjuryDaysLeft > 28)
            v -= 0.25;
        if (trade_ai::hasCareerEndingInjury(player))
            v = 0.0;
    }
    // Extra weight for outstanding potential at whatever age: 9.0 adds a full point.
    if (isPlayer && p > 8.5)
        v += 2.0 * (p - 8.5);
    if (f.negotiatorBonus)
        v += n / 50.0;
    return v;
}

double bestKeeper(const CTeam* team, const QVector<int32_t>& leaving, const CTeam& judge)
{
    double best = 0.0;
    if (!team)
        return best;
    // Leaves out the goalies who would go in this deal, and sees the others through the judge's
    // eyes. Without a goalie the result is 0, and valueItem then takes no discount.
    for (const CPlayer* player : team->franchiseRoster)
        if (player && player->Position == 0 && !leaving.contains(player->id))
            best = std::max(best, player->GetPerceivedAbility(&judge, nullptr));
    return best;
}

// Sums up one side of a deal while remembering its best single item and whether that is a person.
// counted holds persons only, as picks are entered without it.
struct Package
{
    double total = 0.0;
    double largest = 0.0;
    bool largestIsPerson = false;
    int counted = 0;
    int32_t newPlayer = -1;

    void add(double value, bool person)
    {
        total += value;
        // On equal values the earlier item stays the largest, so a pick entered first keeps the
        // weight for picks.
        if (value > largest) {
            largest = value;
            largestIsPerson = person;
        }
    }
    // Favours one strong item over several average ones: persons worth 7 and 5 give 3 * 7 + 5 =
    // 26, while two worth 6 give 24 from the same total.
    double weighted() const { return (largestIsPerson ? 3.0 : 2.9) * largest + (total - largest); }
};

// Adds the persons of a side; returns false when one fails the judge's age checks (the total is then 0).
void addPersons(Package& package, const QVector<int32_t>& ids, ItemKind kind, const CTeam& judge,
                const CTeam* giver, double keeper, double n)
{
    const bool isPlayer = kind == PROPOSER_PLAYER || kind == PARTNER_PLAYER;
    for (int32_t id : ids) {
        const CPlayer* player = playerAt(id);
        if (!player)
            continue;
        // A player without a running contract fails like one outside the judge's age limits.
        // Rights are checked against the upper age limit only.
        const bool refused = isPlayer ? (!judge.KiCheckPlayerMinMaxAge(player, false, false) ||
                                         !player->GetContract(false, false))
                                      : !judge.KiCheckPlayerMaxAge(player);
        if (refused) {
            package.total = 0.0;
            return;
        }
        // Noted on both sides, but the grade refuses only for the side whose players the judging
        // club would give up. With several newcomers the last one is named.
        if (isPlayer && giver && joinedLately(*player))
            package.newPlayer = player->id;
        package.add(valueItem(*player, kind, judge, keeper, n), true);
        ++package.counted;
    }
}

// The pick number a pick would be by its holder's standing: teams + 1 - position.
int projectedPickNumber(CTeam* holder)
{
    CLeague* league = leagueOf(holder);
    const LeagueRules* rules = rulesOf(league);
    if (!league)
        return 9999;
    const int gamesPerTeam = rules ? rules->GetGamesPerTeam() : 0;
    league->CalculateStandings(-1, -1, 1, holder->GetGamesPlayed() < gamesPerTeam / 4.0);
    // The weakest club picks first: in a league of 30 the club in 30th place gets number 1 and the
    // leader gets 30. The 9999 above stands for a club without a league.
    return int(league->GetNumberOfTeams(-1, -1)) + 1 - int(holder->GetStandingsPosition());
}

bool isHighFirstRounder(const QVector<int32_t>& picks, int i, int& number, int& year)
{
    CTeam* holder = clubAt(picks.at(i + 1));
    if (!holder || holder->GetDraftPicks(picks.at(i), DraftPick::Round) != 1)
        return false;
    number = projectedPickNumber(holder);
    year = holder->GetDraftPicks(picks.at(i), DraftPick::Year);
    const CLeague* league = leagueOf(holder);
    const double teams = league ? league->GetNumberOfTeams(-1, -1) : 0;
    // Strictly below 30 percent of the league, so numbers 1 to 8 are high among 30 teams. number
    // and year are filled only for a first-round pick, so callers set them beforehand.
    return number < 0.3 * teams;
}

// Protects a high first-round pick of the partner: the first one found decides, and an offer
// without one passes. It needs a high pick in return, and then either an earlier one of the same
// year, a second high pick with one close enough, or a good young player.
bool highPickRuleHolds(const TradeOffer& offer, const CTeam& judge)
{
    for (int i = 0; i + 1 < offer.partnerPicks.size(); i += 2) {
        int n = 0;
        int year = 0;
        if (!isHighFirstRounder(offer.partnerPicks, i, n, year))
            continue;
        if (n >= 9999 || year >= 9999)
            return true;
        QList<QPair<int, int>> high;
        for (int j = 0; j + 1 < offer.proposerPicks.size(); j += 2) {
            int number = 0;
            int pickYear = 0;
            if (isHighFirstRounder(offer.proposerPicks, j, number, pickYear))
                high.append({number, pickYear});
        }
        // With no high pick coming back the rule fails at once; the young player further down
        // can't make up for that.
        if (high.isEmpty())
            return false;
        if (high.first().first < n && high.first().second == year)
            return true;
        if (high.size() > 1) {
            // With two or more high picks offered, one of the same year up to four places later is
            // enough: for number 3 that means number 7 or better.
            for (const auto& entry : high)
                if (entry.first <= n + 4 && entry.second == year)
                    return true;
        }
        // The ability asked for rises with the value of the pick: more than (10 - 2) * 0.5 + 4.5 =
        // 8.5 for number 2, but just more than 5.5 for number 8.
        for (int32_t id : offer.proposerPlayers) {
            const CPlayer* player = playerAt(id);
            if (player && player->GetAge() <= 25 &&
                player->GetPerceivedAbility(&judge, nullptr) > (10 - n) * 0.5 + 4.5)
                return true;
        }
        return false;
    }
    return true;
}

struct SalarySums
{
    int64_t salary = 0;
    int64_t capHit = 0;
    int64_t injuredCapHit = 0;
};

SalarySums salarySums(const QVector<int32_t>& ids)
{
    SalarySums sums;
    for (int32_t id : ids) {
        const CPlayer* player = playerAt(id);
        if (!player)
            continue;
        sums.salary += player->GetCurrentSalary(false, false);
        const Contract* contract = player->GetContract(false, false);
        // A player without a contract adds no cap hit. The share of those with RosterStatus 1 is
        // summed separately for the cap floor check.
        const int64_t hit = contract ? int64_t(contract->GetCapHit(player, true, false, false, false, true)) : 0;
        sums.capHit += hit;
        if (player->RosterStatus == 1)
            sums.injuredCapHit += hit;
    }
    return sums;
}

// The value a club sees in each pick of an offer's pick list (pairs of pick index and holding club), from the
// round the holder's table gives it; picks of a missing club or draft are passed over.
template <typename Use>
void forEachPickValue(CLeague& league, const QVector<int32_t>& picks, Draft* which, bool second,
                      CTeam* seenBy, Use use)
{
    for (int i = 0; i + 1 < picks.size(); i += 2) {
        CTeam* holder = clubAt(picks.at(i + 1));
        if (!holder || !which)
            continue;
        const int round = second ? holder->GetDraftTwoPicks(picks.at(i), DraftPick::Round)
                                 : holder->GetDraftPicks(picks.at(i), DraftPick::Round);
        // The round is raised to at least 0 before the cast, as a negative value would turn into a
        // very large unsigned one.
        use(league.GetDraftPickValue(uint16_t(std::max(round, 0)), seenBy, which));
    }
}

}  // namespace

// Builds the worth of both packages as r for the proposer's and g for the partner's, compares them
// for a grade, and lets salary limits overrule it. The judge is normally the partner; mirror is
// set when a computer proposer judges a human club's answer, as scoutAppraisalText does. The
// refusal reason is written into the offer on the way.
uint16_t gradeTradeOffer(CTeam* team, TradeOffer* offer, bool mirror)
{
    if (!team || !offer) {
        writeTraceLine(QStringLiteral("gradeTradeOffer -> NULL "));
        return 0;
    }
    const CTeam& judge = *team;
    CTeam* proposer = clubAt(offer->proposerTeamId);
    CTeam* partner = clubAt(offer->partnerTeamId);
    CLeague* league = leagueOf(team);
    Draft* draft = league ? draftAt(league->m_iDraftIndex) : nullptr;
    Draft* secondDraft = league ? draftAt(league->m_iSecondDraftIndex) : nullptr;
    const double n = negotiating(team);

    // The proposer's package.
    Package give;
    if (draft && league) {
        QVector<double> weights;
        // A pick value of 7.5 weighs 1 + 2 * 2 = 5. Values up to 5.6 all weigh 1.2, so no pick is
        // worthless.
        const auto weigh = [&weights](double v) { weights.append(1.0 + 2.0 * std::max(v - 5.5, 0.1)); };
        forEachPickValue(*league, offer->proposerPicks, draft, false, proposer, weigh);
        forEachPickValue(*league, offer->proposerSecondPicks, secondDraft, true, proposer, weigh);
        std::sort(weights.begin(), weights.end(), std::greater<double>());
        // The proposer's picks fade from the best one down: weights of 5 and 3 count as 5 + 0.75 *
        // 3 = 7.25. Sorting first is what gives the best one full weight.
        for (int i = 0; i < weights.size(); ++i)
            give.total += i == 0 ? weights.at(0) : std::pow(0.75, i) * weights.at(i);
        // Set directly, so the picks have to come before the persons; placed later it would
        // overwrite a larger person.
        if (!weights.isEmpty())
            give.largest = weights.first();
    }
    addPersons(give, offer->proposerPlayers, PROPOSER_PLAYER, judge, proposer,
               bestKeeper(team, offer->partnerPlayers, judge), n);
    addPersons(give, offer->proposerRights, PROPOSER_RIGHT, judge, proposer, 0.0, n);
    const CLeague* moneyLeague = league;
    double r = give.weighted() + moneyValue(offer->moneyFromProposer, moneyLeague);

    // The partner's package.
    Package get;
    if (draft && league) {
        // The partner's picks count in full without fading, and a good negotiator adds n / 50 to
        // each, so the judge rates his own picks higher than those offered.
        const auto value = [&get, n](double v) { get.add(1.0 + 2.0 * std::max(v - 5.5, 0.1) + n / 50.0, false); };
        forEachPickValue(*league, offer->partnerPicks, draft, false, team, value);
        forEachPickValue(*league, offer->partnerSecondPicks, secondDraft, true, team, value);
    }
    addPersons(get, offer->partnerPlayers, PARTNER_PLAYER, judge, partner,
               bestKeeper(proposer, offer->proposerPlayers, judge), n);
    addPersons(get, offer->partnerRights, PARTNER_RIGHT, judge, partner, 0.0, n);
    double g = get.weighted() + moneyValue(offer->moneyFromPartner, moneyLeague);

    // Counts persons only. If the proposer sends two for one, d is 1 and the partner's side grows
    // by 6 plus n / 50, so extra bodies alone don't buy a better player. In the other direction r
    // grows by 6 for each person.
    const int d = give.counted - get.counted;
    if (d > 0) {
        g += 6.0 * d;
        g += n / 50.0;
    } else if (d < 0) {
        r += 6.0 * -d;
    }
    // A computer club's manager raises the price by his skill, 0.5 at a rating of 10. The line
    // below gives a computer proposer the same help on his side.
    if (!judge.humanTeam && hasManager(team))
        g += n / 20.0;
    if (proposer && !proposer->humanTeam && hasManager(proposer))
        r += negotiating(proposer) / 20.0;

    const bool highPickOk = !draft || highPickRuleHolds(*offer, judge);
    int32_t partnersNewPlayer = get.newPlayer;
    // Seen from the proposer, what he gives and what he gets change places, and so does the side
    // whose new player must not leave.
    if (mirror) {
        std::swap(r, g);
        partnersNewPlayer = give.newPlayer;
    }

    // 6 stays when r is at least g but not more than 1.2 times as large. With g = 10, r = 10 gives
    // 6, 9 gives 5 and 8 gives 4. The outright refusals are tested among the first branches, so a
    // new player is named even when the offer is poor as well.
    uint16_t grade = 6;
    int32_t reason = TRADE_REASON_NONE;
    if (partnersNewPlayer >= 0) {
        grade = 0;
        reason = TRADE_REASON_NEW_PLAYER;
        offer->refusedPlayerId = partnersNewPlayer;
    } else if (g > 2.0 * r) {
        grade = 0;
        reason = TRADE_REASON_NOT_INTERESTING;
    } else if (!highPickOk) {
        grade = 0;
        reason = TRADE_REASON_HIGH_PICK;
    } else if (g > 1.75 * r) {
        grade = 1;
    } else if (g > 1.5 * r) {
        grade = 2;
    } else if (g > 1.25 * r) {
        grade = 3;
    } else if (g > 1.15 * r) {
        grade = 4;
    } else if (g > r) {
        grade = 5;
    } else if (r > 1.75 * g) {
        grade = 10;
    } else if (r > 1.5 * g) {
        grade = 9;
    } else if (r > 1.35 * g) {
        grade = 8;
    } else if (r > 1.2 * g) {
        grade = 7;
    }

    // The salary the judging club would take on.
    SalarySums incoming = salarySums(offer->proposerPlayers);
    SalarySums outgoing = salarySums(offer->partnerPlayers);
    // The sums start from the partner's view, who receives the proposer's players. A proposer who
    // judges gets them the other way round.
    if (mirror || team == proposer)
        std::swap(incoming, outgoing);
    const int64_t s = incoming.salary - outgoing.salary;
    const int64_t c = incoming.capHit - outgoing.capHit;
    const int64_t c1 = incoming.injuredCapHit - outgoing.injuredCapHit;
    const LeagueRules* rules = rulesOf(league);
    // Money limits come after the comparison and overrule it, so even a grade of 10 becomes 0.
    // When several limits are broken, the last one tested gives the reason.
    if (s > 0 && s > team->GetAvailableMoneyFas(true)) {
        grade = 0;
        reason = TRADE_REASON_SALARY;
    }
    if (rules && rules->SalaryCap >= 1 && c > 0 && c > team->GetSalaryCapSpare(true)) {
        grade = 0;
        reason = TRADE_REASON_SALARY;
    }
    // Only a deal that lowers the cap hit can break the floor. With a payroll of 50 million, a
    // floor of 48 and 3 million less, the club would stand at 47 and refuses.
    if (rules && rules->SalaryFloor >= 1 && c < 0 && team->GetPayroll(true, true, false) + c1 + c < rules->SalaryFloor) {
        grade = 0;
        reason = TRADE_REASON_CAP_FLOOR;
    }
    // Written on each grading, so a reason left from an earlier one is replaced, by none if the
    // offer holds up.
    offer->rejectionReason = reason;
    return grade;
}

uint16_t gradeMoneyOffer(TradeOffer* offer, bool quiet)
{
    CPlayer* player = offer ? playerAt(offer->mainPlayerId) : nullptr;
    if (!player) {
        writeTraceLine(QStringLiteral("gradeMoneyOffer - Player -> NULL "));
        return 1;
    }
    const CTeam* seller = clubAt(offer->partnerTeamId);
    const double n = negotiating(seller);
    // Money going back to the buyer is subtracted, so the net bid is compared with the asking fee.
    // At a fee of 1,000,000 a bid of 650,000 grades 2, the exact fee 6 and 1,300,000 grades 7.
    const double b = double(offer->moneyFromProposer) - offer->moneyFromPartner;
    const double a = player->askingFee;
    uint16_t grade = 6;
    if (b < 0.5 * a)
        grade = 1;
    else if (b < 0.7 * a)
        grade = 2;
    else if (b < 0.8 * a)
        grade = 3;
    else if (b < 0.9 * a)
        grade = 4;
    else if (b < a)
        grade = 5;
    else if (b > 1.7 * a)
        grade = 9;
    else if (b > 1.5 * a)
        grade = 8;
    else if (b > 1.2 * a)
        grade = 7;
    // Each bid below the fee raises the price: with a negotiating rating of 10 the second one
    // passes 0.5 + 0.4 = 0.9 to the valuation. The new fee is taken only up to the ceiling set for
    // the offer. The quiet call from the scout's appraisal leaves count and fee alone.
    if (!quiet && b < a) {
        ++offer->bidCount;
        const int32_t ask = player->GetTransferValue(seller, n / 20.0 + offer->bidCount * 0.2);
        if (ask <= offer->bidCeiling)
            player->askingFee = ask;
    }
    player->askingFeeDate = today();
    return grade;
}

QString TradeOffer::GetRejectionText(const CTeam* team) const
{
    // Turns the reason stored by the last grading or by a refusal after the deadline into a
    // sentence. An offer without a reason gives an empty text.
    switch (rejectionReason) {
    case TRADE_REASON_NOT_INTERESTING:
        return tr("The offer is not interesting and it is no basis for negotiations!");
    case TRADE_REASON_SALARY:
        // With a club given the sentence speaks about it by name, otherwise the club speaks for
        // itself.
        return team ? tr("%1 can't add this much salary to the payroll.").arg(team->GetFullName())
                    : tr("We can't add so much money to our payroll.");
    case TRADE_REASON_PLAYER:
        if (proposerPlayers.isEmpty())
            return QString();
        return proposerPlayers.size() == 1 ? tr("We are not interested in the offered player.")
                                           : tr("We are not interested in the offered players.");
    case TRADE_REASON_CAP_FLOOR:
        return tr("We would be below the cap floor if we made this trade, so we have to get some salary back in "
                  "return.");
    case TRADE_REASON_NEW_PLAYER: {
        const CPlayer* player = playerAt(refusedPlayerId);
        return player ? tr("We don't want to move %1, since he hasn't been with us very long.").arg(player->GetFullName())
                      : QString();
    }
    case TRADE_REASON_HIGH_PICK:
        return tr("We're not willing to move a high draft pick that cheaply.");
    case TRADE_REASON_DEADLINE:
        return isTrade ? tr("The trading deadline has passed, so we cannot make this trade.")
                       : tr("The transfer deadline has passed, so we cannot make this transfer.");
    default:
        return QString();
    }
}

QString scoutAppraisalText(int32_t offerId)
{
    TradeOffer* offer = TradeOffer::get(offerId);
    if (!offer)
        return QString();
    CTeam* partner = clubAt(offer->partnerTeamId);
    CTeam* proposer = clubAt(offer->proposerTeamId);
    // The appraisal predicts a computer club's answer, so there is nothing to say between two
    // human clubs.
    if (!partner || !proposer || (partner->humanTeam && proposer->humanTeam))
        return QString();
    uint16_t grade = 0;
    // The computer side is the one graded: the partner directly, or the proposer with the sides
    // mirrored. Grading a trade also refreshes the rejection reason stored in the offer.
    if (offer->isTrade)
        grade = !partner->humanTeam ? gradeTradeOffer(partner, offer, false) : gradeTradeOffer(proposer, offer, true);
    else
        grade = gradeMoneyOffer(offer, true);
    QString sentence;
    // 0 and 10 come up for trades only, as money bids are graded from 1 to 9. Grade 5 sounds
    // balanced here, but a computer club accepts from 6.
    if (grade == 0)
        sentence = tr("They will never accept this offer!");
    else if (grade <= 3)
        sentence = tr("It's hardly likely that they will accept this offer.");
    else if (grade == 4)
        sentence = tr("Maybe I am wrong, but I don't think that they will accept this offer.");
    else if (grade == 5)
        sentence = tr("I think this is a well balanced offer.");
    else if (grade == 6)
        sentence = tr("I think that they will probably accept this offer.");
    else if (grade <= 8)
        sentence = tr("It's very likely that they will accept this offer.");
    else if (grade == 9)
        sentence = tr("I'm sure that they will accept this offer.");
    else if (grade == 10)
        sentence = tr("I think we're offering way too much!");
    return tr("Scout appraisal: ") + sentence;
}

QString CTeam::GetTradeOfferInfoText(const CTeam* club, int32_t scoutIndex, TradeOffer* offer) const
{
    if (!club || !offer)
        return QString();
    const CPersonal* scout = scoutIndex >= 0 && scoutIndex < g_PersonalList.size() ? g_PersonalList.at(scoutIndex)
                                                                                   : nullptr;
    if (offer->isTrade) {
        const QString weakness = club->GetWeakPositionText();
        // Compared as translated text, so it holds only while GetWeakPositionText returns this
        // same wording for a club without a weakness.
        const bool none = weakness == tr("none.");
        // A club without scouts still hears the view, from its scouting staff as a whole.
        QString text;
        if (!scout)
            text = none ? tr("Your scouts think that the %1 have no real weakness").arg(club->GetFullName())
                        : tr("Your scouts think that the %1 have a weakness at %2").arg(club->GetFullName(), weakness);
        else
            text = none ? tr("Your scout %1 thinks that the %2 have no real weakness")
                              .arg(scout->GetFullName(), club->GetFullName())
                        : tr("Your Scout %1 thinks that the %2 have a weakness at %3")
                              .arg(scout->GetFullName(), club->GetFullName(), weakness);
        text += QStringLiteral("<br><br>");
        const LeagueRules* rules = rulesOf(leagueOf(club));
        // The payroll and budget line is added only in leagues whose age limit is above 20;
        // without rules it is left out.
        if (rules && rules->MaximumAge > 20)
            text += tr("%1's current total payroll is %2 and as rumor has it a budget of %3.")
                        .arg(club->GetName(), moneyToString(clubContractSalaries(*club)),
                             moneyToString(club->playerBudget));
        return text;
    }
    CPlayer* player = playerAt(offer->mainPlayerId);
    if (!player)
        return QString();
    const CTeam* seller = clubAt(player->GetTeamId());
    if (!seller && g_trace_mode)
        writeTraceLine(QStringLiteral("Trade Offer Info Text - League -> NULL "));
    const int32_t managerIndex = seller ? seller->GetGeneralManager() : -1;
    const CPersonal* manager =
        managerIndex >= 0 && managerIndex < g_PersonalList.size() ? g_PersonalList.at(managerIndex) : nullptr;
    // Only the first enquiry sets a price; later ones keep fee and ceiling. The ceiling is 1.2 to
    // 1.4 times the fee, so 1,000,000 with u = 0.5 gives 1,300,000 before rounding.
    // gradeMoneyOffer lets the fee climb no higher than this.
    if (player->askingFee == 0) {
        player->askingFee = player->GetTransferValue(seller, negotiating(seller) / 20.0);
        const double u = double(g_Random.randInt()) / 4294967295.0;
        offer->bidCeiling = roundMoney(int32_t((1.2 + 0.2 * u) * player->askingFee), true);
    }
    // The manager names the ceiling, not the lower asking fee against which the bid is graded.
    return tr("%1: We want %2 for %3.")
        .arg(manager ? manager->GetFullName() : QString(), moneyToString(offer->bidCeiling), player->GetFullName());
}
