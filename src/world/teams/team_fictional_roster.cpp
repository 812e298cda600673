// Filling the clubs of a new fictional world: generated players, a complete staff, payrolls within the means and the coaching slots.
#include "world/teams/team.h"
#include "world/teams/team_fictional.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/name_table.h"
#include "world/nation.h"
#include "world/orders/staff_orders.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/state.h"

#include <QtCore/QList>

#include <algorithm>
#include <cmath>

namespace {

// Position 0 is the goalie and 1 to 5 are the skaters. The table of counts in FillFictionalRoster
// has one share per position and must change along with this number.
constexpr int kPositionCount = 6;
// Roster size of a club whose rules set no limit at all, and the least a junior or college club gets.
constexpr int kUnlimitedRosterSize = 30;

// Cuts towards zero, so 2.875 becomes 2 and a percentage draw of 66.9 becomes 66. The value has to
// fit into 32 bits, as the conversion is undefined beyond that.
int32_t truncated(double value)
{
    return int32_t(std::trunc(value));
}

const LeagueRules* rulesOfLeague(const CLeague* league)
{
    return league ? LeagueRules::get(league->m_nRulesIndex) : nullptr;
}

// A senior club's room: the active roster and the contract maximum, each only when it is a limit (an active
// roster of 0 and a contract maximum of 0 or 99 and more are none). -1 when neither limits.
int seniorRoom(const LeagueRules& rules)
{
    // An active roster of 23 with 50 contracts gives 23, 0 with 50 gives 50, and 0 with 99 gives
    // -1, which fictionalRosterSize replaces by kUnlimitedRosterSize.
    const bool rosterLimit = rules.ActiveRoster > 0;
    const bool contractLimit = rules.ContractMaximum > 0 && rules.ContractMaximum < 99;
    if (rosterLimit && contractLimit)
        return std::min<int>(rules.ActiveRoster, rules.ContractMaximum);
    if (rosterLimit)
        return rules.ActiveRoster;
    if (contractLimit)
        return rules.ContractMaximum;
    return -1;
}

}  // namespace

// A senior club's size includes the room of its first farm team, so one generated roster can serve
// both. A limit of 23 and a farm team without limits give 23 + 30 = 53.
uint16_t fictionalRosterSize(const CTeam& club)
{
    const CLeague* found = CLeague::get(club.leagueId);
    const LeagueRules* foundRules = rulesOfLeague(found);
    if (!found || !foundRules)
        return 0;
    const CLeague& league = *found;
    const LeagueRules& rules = *foundRules;
    int n = 0;
    if (league.m_iLeagueType == LEAGUE_SENIOR) {
        const int own = seniorRoom(rules);
        n = own >= 0 ? own : kUnlimitedRosterSize;
        if (const CTeam* farm = CTeam::get(club.GetFarmTeam(1))) {
            const LeagueRules* farmRules = rulesOfLeague(CLeague::get(farm->leagueId));
            if (farmRules) {
                const int room = seniorRoom(*farmRules);
                n += room >= 0 ? room : kUnlimitedRosterSize;
            }
        }
    } else {
        n = std::max<int>(rules.ActiveRoster, kUnlimitedRosterSize);
    }
    // In a world with a single league every club gets ten players more, so 30 becomes 40.
    if (g_LeagueList.size() == 1)
        n += 10;
    return uint16_t(n);
}

// Counts clubs and not players. The list is empty when no active club of the league has a nation,
// and the users of the shares have to cope with that.
QList<FictionalNationShare> fictionalNationShares(const CTeam& club)
{
    QList<FictionalNationShare> shares;
    int32_t total = 0;
    for (const CTeam* team : g_TeamList) {
        if (!team || !team->active || team->leagueId != club.leagueId)
            continue;
        const Nation* nation = team->GetNation();
        if (!nation)
            continue;
        ++total;
        auto found = std::find_if(shares.begin(), shares.end(),
                                  [nation](const FictionalNationShare& share) { return share.nation == nation->index; });
        if (found != shares.end())
            ++found->count;
        else
            shares.append({nation->index, 1, 0});
    }
    int32_t sum = 0;
    for (FictionalNationShare& share : shares) {
        // The division cannot meet a zero total, because every entry in the list has raised it. It
        // drops the fractions: three nations with one club each get 33 apiece, and the last one
        // then takes the missing 1 and ends at 34.
        share.percentage = share.count * 100 / total;
        sum += share.percentage;
    }
    if (!shares.isEmpty())
        shares.last().percentage += 100 - sum;
    return shares;
}

namespace {

const Nation* distributionPick(const QList<FictionalNationShare>& shares)
{
    // A value from 0 to 99 is matched against the running sum. With shares of 60 and 40, a draw of
    // 59 takes the first nation and 60 the second. Without shares the result is null, though a
    // random number has been used all the same.
    const int32_t r = truncated(100.0 * g_Random.rand());
    int32_t running = 0;
    for (const FictionalNationShare& share : shares) {
        running += share.percentage;
        if (r < running)
            return g_NationList.value(share.nation, nullptr);
    }
    return nullptr;
}

double nationalityWeight(const Nation& nation)
{
    return nation.GetTalentShare(Nation::kNationWeightPosition);
}

// A nation drawn by nationality weight among those that qualify; null when the draw takes none.
template <class Qualifies>
const Nation* worldPick(Qualifies qualifies)
{
    // Both passes must use the same filter, or the target would not fit the running sum.
    double total = 0.0;
    for (const Nation* nation : g_NationList)
        if (nation && qualifies(*nation))
            total += nationalityWeight(*nation);
    const double target = total * g_Random.rand();
    double running = 0.0;
    for (const Nation* nation : g_NationList) {
        if (!nation || !qualifies(*nation))
            continue;
        running += nationalityWeight(*nation);
        // The strict comparison keeps a nation of weight zero from being taken. With weights 2, 1
        // and 1 and a draw of 0.5 the target is 2, so the first nation is passed over and the
        // second, at 3, is taken. If nothing qualifies, total and target are 0 and no nation is
        // found.
        if (running > target)
            return nation;
    }
    return nullptr;
}

const Nation* drawPlayerNation(const CTeam& club, const CLeague& league, const LeagueRules& rules,
                               const QList<FictionalNationShare>& shares)
{
    // In 67 of 100 cases the nation follows the league's own clubs, and no further chance is drawn
    // except the one for the nation itself.
    if (truncated(100.0 * g_Random.rand()) < 67)
        return distributionPick(shares);
    const double p = 100.0 * g_Random.rand();
    // With no dressed players there is no share of foreigners to speak of: the ratio counts as 0.
    double q = 0.0;
    if (rules.DressedList > 0) {
        const Nation* clubNation = club.GetNation();
        const uint16_t limit = rules.GetForeignPlayerLimitForNations(league.GetNationId(), clubNation ? clubNation->id : -1);
        q = (double(limit) - double(rules.DressedList)) / double(rules.DressedList);
    }
    if (q > p)
        return distributionPick(shares);
    const Nation* picked = nullptr;
    // Values from 90 to 99 open the draw to every nation with a positive weight, apart from a
    // tenth of them that return to the league's distribution. The other ninety in a hundred stay
    // with nations above the small weight limit and with more than a million people.
    if (truncated(100.0 * g_Random.rand()) > 89) {
        if (truncated(100.0 * g_Random.rand()) > 89)
            return distributionPick(shares);
        picked = worldPick([](const Nation& nation) { return nationalityWeight(nation) > 0.0; });
    } else {
        picked = worldPick([](const Nation& nation) {
            return nationalityWeight(nation) > 0.0002 && nation.population > 1000000;
        });
    }
    // Falls back on the league's distribution when the world draw finds nobody. That can be null
    // too if no club has a nation, so the caller may receive null.
    return picked ? picked : distributionPick(shares);
}

// Positive years make him younger. The 29th of February may not exist in the new year: born on 29
// February 2004 and moved by 1, the date is invalid and addYears gives 28 February 2005.
void moveBirthYear(CPlayer& player, int years)
{
    const QDate born = player.birthDate;
    const QDate moved(born.year() + years, born.month(), born.day());
    player.birthDate = moved.isValid() ? moved : born.addYears(years);
}

// Sets a salary kind (0 major, 1 minor) in every season of the contract. The fit works on the first season's
// figures; the later seasons follow, so that the contract stays level and its cap hit (the average over its
// seasons) moves as far as the first season did.
void setSalaryInEverySeason(Contract& contract, int kind, int32_t value)
{
    // The first season is always written. A later one is written only if its major salary is not
    // negative, even when the minor salary is being set, so seasons outside the contract stay
    // untouched.
    for (int slot = 0; slot < Contract::kSlotCount; ++slot)
        if (slot == 0 || contract.GetSalary(slot, 0) >= 0)
            contract.SetSalary(slot, kind, value);
}

// Every player of the franchise roster whose organisation is the club he plays for, with his current contract.
template <class Visit>
void forEachOwnContract(const CTeam& club, Visit visit)
{
    // Players of the organisation who play for another club, such as a farm team, are passed over,
    // and so are those without a current contract.
    for (CPlayer* player : club.franchiseRoster) {
        if (!player || player->FranchiseId != player->teamId)
            continue;
        if (Contract* contract = player->GetContract(false, false))
            visit(*contract);
    }
}

}  // namespace

// The first player of a position is the best, and the following ones start lower. Prospect mode
// returns before any draw, so it does not advance the random sequence.
uint16_t fictionalQualityTier(int position, int k, bool prospectMode, const std::function<double()>& draw)
{
    if (prospectMode)
        return k == 0 ? 2 : 1;
    int tier = 0;
    if (position == 0) {
        const int best = draw() < 0.5 ? 5 : 4;
        tier = std::max(best - k, 1);
    } else {
        // Skaters start at 5, 4, 3, 2 and 1, and everyone after the fifth starts at 1.
        tier = k < 5 ? 5 - k : 1;
    }
    // A quarter of the players go up one tier and about a quarter go down one, but not below 1.
    // The third skater starts at 3 and ends at 2, 3 or 4; only a start at 5 can reach 6.
    const double v = draw();
    if (v < 0.25)
        ++tier;
    else if (v > 0.75 && tier > 1)
        --tier;
    return uint16_t(tier);
}

// Every player is generated in the same way, and the mode then decides how far he is tied to the
// club: prospects get draft rights entries only, the players of a senior club before an initial
// draft are left free, and all others get a contract, the club and a place on its franchise
// roster.
void CTeam::FillFictionalRoster(bool initialDraft, bool prospectMode)
{
    CLeague* league = CLeague::get(leagueId);
    const LeagueRules* rules = rulesOfLeague(league);
    if (!league || !rules)
        return;
    const bool senior = league->m_iLeagueType == LEAGUE_SENIOR;

    const uint16_t n = fictionalRosterSize(*this);
    // The shares add up to 1, so cutting the fractions can leave places over but never fill too
    // many. For 23 players the counts are 3, 2, 2, 4, 4 and 4, which makes 19, and the loop below
    // draws positions for the other 4.
    uint16_t counts[kPositionCount] = {uint16_t(truncated(0.15 * n)),  uint16_t(truncated(0.125 * n)),
                                       uint16_t(truncated(0.125 * n)), uint16_t(truncated(0.2 * n)),
                                       uint16_t(truncated(0.2 * n)),   uint16_t(truncated(0.2 * n))};
    int assigned = 0;
    for (uint16_t count : counts)
        assigned += count;
    for (int place = assigned; place < n; ++place) {
        const double u = g_Random.rand();
        const int position = u < 0.1 ? 0 : u < 0.25 ? 1 : u < 0.4 ? 2 : u < 0.6 ? 5 : u < 0.8 ? 4 : 3;
        ++counts[position];
    }

    const QList<FictionalNationShare> shares = fictionalNationShares(*this);
    Nation* clubNation = GetNation();
    uint16_t foreigners = 0;
    for (int position = 0; position < kPositionCount; ++position) {
        // The index within the position sets the quality, so each position has its own strongest
        // player and its own tail.
        for (int k = 0; k < counts[position]; ++k) {
            const uint16_t tier = fictionalQualityTier(position, k, prospectMode, [] { return g_Random.rand(); });
            const Nation* nation = drawPlayerNation(*this, *league, *rules, shares);

            auto* player = new CPlayer;
            // The id is the length of the list before he is appended, so it equals his index
            // there. The list keeps the new object; nothing here deletes it.
            player->id = g_PlayerList.size();
            g_PlayerList.append(player);
            player->GenerateFictionalPlayer(league, nation, position, tier, QString(), QString(), 0);

            if (prospectMode) {
                if (!senior) {
                    const int age = player->GetAge();
                    const int maximum = rules->MaximumAge;
                    // Brings a player who is slightly too old for a league other than a senior one
                    // back to its maximum: with a maximum of 19, an age of 20 is moved by one year
                    // and 21 by two.
                    if (age > maximum + 1)
                        moveBirthYear(*player, 2);
                    else if (age > maximum)
                        moveBirthYear(*player, 1);
                }
                // In each league with a draft index the rights entry is set to -2 instead of a
                // club's id, as he belongs to no club yet.
                for (const CLeague* each : g_LeagueList)
                    if (each && each->m_iDraftIndex >= 0)
                        player->SetLeagueRightsTeam(each->m_iId, -2);
                continue;
            }
            // He remains in the global player list without a contract or club from this function,
            // so that the draft can hand him out.
            if (initialDraft && senior)
                continue;

            player->GenerateFictionalContract(this);
            player->teamId = id;
            player->FranchiseId = id;
            if (rules->UsesPlayerRights())
                player->SetLeagueRightsTeam(league->m_iId, id);
            AddToFranchiseRoster(player);
            if (!league->IsPlayerForeigner(player, this))
                continue;
            // The count includes those who are then given the club's nation, so with a limit of 3
            // the fourth foreigner and every later one are changed.
            ++foreigners;
            // Beyond the limit he becomes one of the club's own; a club without a nation has none to give.
            if (foreigners > rules->GetForeignPlayerLimit() && clubNation) {
                player->nation = uint16_t(clubNation->index);
                player->birthCity = clubNation->PickRandomCity(false);
            }
        }
    }
}

void CTeam::CreateFictionalTeamStaff()
{
    // A job is listed once for each person wanted. The four assistants match the four posts that
    // AssignCoachingStaff fills, so each can have a post of his own.
    static const int32_t kJobs[] = {JOB_GENERAL_MANAGER, JOB_TEAM_OWNER,      JOB_SCOUT,           JOB_SCOUT,
                                    JOB_SCOUT,           JOB_HEAD_COACH,      JOB_ASSISTANT_COACH, JOB_ASSISTANT_COACH,
                                    JOB_ASSISTANT_COACH, JOB_ASSISTANT_COACH};
    // The staff are of the club's nation when its city names one.
    const City* city = cityId >= 0 ? g_CityList.value(cityId, nullptr) : nullptr;
    const State* state = city ? city->GetState() : nullptr;
    const int32_t localNation = state ? state->nationIndex : -1;
    const bool hasLocalNation = localNation >= 0 && localNation != kNoNation && localNation < g_NationList.size();
    for (int32_t job : kJobs) {
        CPersonal* person = CPersonal::AppendFictionalStaff(job, id);
        if (hasLocalNation) {
            // The nation is set before the name is drawn again, because GenerateWorldPersonName is
            // given nothing but the person.
            person->nation = uint16_t(localNation);
            GenerateWorldPersonName(person);
        }
    }
}

// Moves salaries by a tenth per round, first down while the club is beyond its means, then up
// towards the salary floor. Each round covers all own contracts, even if the aim is reached
// halfway, so the result can overshoot slightly.
void CTeam::FitFictionalPayroll()
{
    const LeagueRules* rules = rulesOfLeague(CLeague::get(leagueId));
    if (!rules)
        return;
    const int64_t money = GetAvailableMoneyFas(true);
    const int64_t payrollNow = int64_t(GetPayroll(true, true, false)) + CurrentCapPenalty();
    // Without a cap only the money limits the payroll.
    const int64_t room = rules->HasSalaryCap() ? std::min<int64_t>(GetSalaryCap(false, true) - payrollNow, money) : money;

    // Only a negative room gives something to cut. With 5 million left under the cap but 1 million
    // of debt, the smaller figure counts and the deficit is 1 million.
    int64_t deficit = -room;
    while (deficit > 0) {
        bool lowered = false;
        forEachOwnContract(*this, [&](Contract& contract) {
            const int32_t before = contract.GetSalary(0, 0);
            const int32_t after = std::max(truncated(0.9 * before), rules->MinimumSalary);
            // The minor salary may not end above the lowered major one: 1000 and 950 both become
            // 900, while a minor salary of 100 stays.
            if (contract.GetSalary(0, 1) > after)
                setSalaryInEverySeason(contract, 1, after);
            setSalaryInEverySeason(contract, 0, after);
            deficit += int64_t(after) - before;
            lowered = lowered || after < before;
        });
        // Once a whole round lowers nobody, for instance with everybody at the minimum, the loop
        // has to stop even though a deficit remains; otherwise it would never end.
        if (!lowered)
            break;
    }

    // Aims a tenth above the floor: a floor of 50,000 gives a target of 55,000, and a payroll of
    // 52,000 leaves a gap of 3,000.
    int64_t gap = int64_t(truncated(1.1 * rules->GetSalaryFloor())) - payrollNow;
    while (gap > 0) {
        bool raised = false;
        forEachOwnContract(*this, [&](Contract& contract) {
            const int32_t before = contract.GetSalary(0, 0);
            int32_t after = truncated(1.1 * before);
            // An entry-level salary rises only to its maximum but is never cut by this step. With
            // a maximum of 925, a salary of 900 goes to 925 instead of 990, and one of 950 stays
            // at 950.
            if (contract.Type == CONTRACT_TYPE_ENTRY_LEVEL && rules->GetEntryLevelMax() > 0)
                after = std::max(before, std::min(after, rules->GetEntryLevelMax()));
            const int32_t minor = contract.GetSalary(0, 1);
            setSalaryInEverySeason(contract, 0, after);
            // A contract that paid the same at both levels keeps doing so; a lower minor salary is
            // left alone.
            if (minor == before && minor < after)
                setSalaryInEverySeason(contract, 1, after);
            gap += int64_t(before) - after;
            raised = raised || after > before;
        });
        // Ends the loop when no salary can rise any more, be it for lack of contracts, because of
        // the entry-level maximum, or because a tenth of a tiny salary is cut away.
        if (!raised)
            break;
    }
}

// Posts are filled in the order goalie, offensive, defensive, skill, and an assistant who has one
// is out of the first round. An earlier post therefore gets the better choice. The second round
// fills what is left with repeated assistants or the head coach.
void CTeam::AssignCoachingStaff()
{
    QList<CPersonal*> assistants;
    for (CPersonal* person : g_PersonalList)
        if (person && person->teamId == id && person->job == JOB_ASSISTANT_COACH)
            assistants.append(person);
    // A copy taken before the first round removes people, since the second round chooses among all
    // assistants again.
    const QList<CPersonal*> all = assistants;

    struct Post {
        CoachingStaffSlot slot;
        bool (*before)(const CPersonal*, const CPersonal*);
    };
    // The skill coach: the best physical trainer, equal ratings in name order.
    const auto byPhysicalTraining = [](const CPersonal* a, const CPersonal* b) {
        if (a->physicalTraining != b->physicalTraining)
            return a->physicalTraining > b->physicalTraining;
        return a->GetLastName() < b->GetLastName();
    };
    const Post posts[] = {{COACH_SLOT_GOALIE, LessByGoalieCoaching},
                          {COACH_SLOT_OFFENSIVE, LessByOffenceCoaching},
                          {COACH_SLOT_DEFENSIVE, LessByDefenceCoaching},
                          {COACH_SLOT_SKILL, byPhysicalTraining}};
    // Takes the list by value, so the sorting does not disturb the caller's order. The list must
    // not be empty, because first() needs an element; both callers test that.
    const auto best = [](QList<CPersonal*> list, const Post& post) {
        std::stable_sort(list.begin(), list.end(), post.before);
        return list.first();
    };

    // Only the goalie post is given to the head coach here; the other three reach him through the
    // last loop, as far as they are open.
    if (assistants.isEmpty()) {
        coachingStaffSlots[COACH_SLOT_GOALIE] = headCoachId;
    } else {
        for (const Post& post : posts) {
            if (assistants.isEmpty())
                break;
            CPersonal* chosen = best(assistants, post);
            coachingStaffSlots[post.slot] = chosen->id;
            assistants.removeOne(chosen);
        }
    }
    // Posts still open take the best assistant again (one may hold several), or the head coach.
    for (const Post& post : posts) {
        // The goalie post has been set in either branch above. Elsewhere -1 marks an open post, so
        // one that already held somebody before this call keeps him. With two assistants, the
        // defensive and skill posts are the ones usually filled here.
        if (post.slot == COACH_SLOT_GOALIE || coachingStaffSlots[post.slot] != -1)
            continue;
        coachingStaffSlots[post.slot] = all.isEmpty() ? headCoachId : best(all, post)->id;
    }
}
