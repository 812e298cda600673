// CTeam::KiMakeDraftPick: the pick a computer club makes in an entry, initial or expansion draft.
#include "world/teams/team.h"

#include "database/world_queries.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "foundation/trace_log.h"
#include "news/achievements.h"
#include "news/text_category_news.h"
#include "world/game_settings.h"
#include "world/injury_type.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/nation.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/region.h"
#include "world/city.h"
#include "world/club_members.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr uint8_t kDraftedTransaction = 3;
constexpr int kHistoricalMode = 2;
// A new club's players date back to the start of the role year.
constexpr int kExpansionRoleDays = 121;
// The achievement of a manager one of whose players is drafted in the world's first league.
constexpr int kBigLeagueAchievement = 45;

QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

// One fresh uniform draw in [0, 1], both ends possible.
double uniform()
{
    return double(g_Random.randInt()) / 4294967295.0;
}

// An injury alone does not count; its type must also carry the flag. A player with an InjuryId
// below 0 has no injury type to look up.
bool careerEnding(const CPlayer& player)
{
    const InjuryType* type = player.InjuryId >= 0 ? InjuryType::get(player.InjuryId) : nullptr;
    return type && type->flag;
}

// Lists walked here can hold null, freed or retired entries, so this check comes before a player's
// other data is used.
bool usable(const CPlayer* player)
{
    return player && !player->IsSlotFree() && !player->retired;
}

// Higher score first; equal scores by name.
void rankBySortValue(QList<CPlayer*>& players)
{
    // The sort reads sortValue, a scratch field on the player that the next ranking overwrites, so
    // it must be filled for the whole list just before the call.
    std::stable_sort(players.begin(), players.end(), [](const CPlayer* a, const CPlayer* b) {
        if (a->sortValue != b->sortValue)
            return a->sortValue > b->sortValue;
        return a->GetFullName() < b->GetFullName();
    });
}

// Takes the player out of the pool and out of the clubs' own lists for this draft, so that he
// cannot be picked again. It changes the pool, so a caller must not be walking that list itself;
// the pick methods walk a copy or a list of their own.
void removeEverywhere(Draft& draft, CPlayer& player)
{
    draft.m_lPool.removeAll(&player);
    for (CTeam* team : qAsConst(g_TeamList))
        if (team)
            team->RemoveFromDraftList(&player, &draft);
}

void countByListedPosition(const QList<CPlayer*>& players, int& goalies, int& defence, int& forwards)
{
    goalies = defence = forwards = 0;
    for (const CPlayer* player : players) {
        if (!usable(player))
            continue;
        if (!player->IsSkater())
            ++goalies;
        else if (player->IsDefenceman())
            ++defence;
        else
            ++forwards;
    }
}

// A league value of 0 means that none is set, and the fallback applies.
int rosterTarget(uint16_t value, int fallback)
{
    return value > 0 ? int(value) : fallback;
}

// ---- Entry draft

bool fromArea(const CPlayer& player, const Region* region, const CLeague& league)
{
    // With a region, one of the three nations inside it is enough. Without a region the first
    // nation alone is compared with the league's, and a player with no nation counts as local.
    if (region) {
        for (uint16_t nation : {player.nation, player.secondNation, player.thirdNation})
            if (nation != CTeam::kNoNation && region->ContainsNationIndex(nation))
                return true;
        return false;
    }
    return player.nation == CTeam::kNoNation || player.nation == league.GetNationIndex();
}

// Picks the club's scout with the highest evaluatePotential among those whose first assignment
// covers the birth city. Without such a scout, or without a known birth city, the general manager
// judges; the caller also copes with a null result.
const CPersonal* judgeOf(const CTeam& club, const CPlayer& player)
{
    const CPersonal* best = nullptr;
    const City* birthCity = player.birthCity >= 0 && player.birthCity < g_CityList.size()
                                ? g_CityList.at(player.birthCity)
                                : nullptr;
    // The club's staff places hold every staff member of the club in list order, so the first best scout is the
    // one a walk of the whole staff list finds.
    if (birthCity)
        for (const int32_t place : staffPlacesOfClub(club.id)) {
            const CPersonal* staff = g_PersonalList.at(place);
            if (!staff || staff->teamId != club.id || staff->job != JOB_SCOUT)
                continue;
            const Region* region = Region::find(int32_t(staff->GetScoutingAssignmentValue(0, 0)));
            if (region && region->ContainsCity(*birthCity) &&
                (!best || staff->evaluatePotential > best->evaluatePotential))
                best = staff;
        }
    return best ? best : CPersonal::get(club.GetGeneralManager());
}

// The judge reads a hidden surprise right, is misled by it, or sees nothing; without a surprise, one player in a
// hundred is over- or underrated at random.
double scoutingNoise(const CTeam& club, const CPlayer& player)
{
    if (player.PotentialSurprise != 0) {
        const CPersonal* judge = judgeOf(club, player);
        const double rating = judge ? double(judge->evaluatePotential) : 0.0;
        const bool positive = player.PotentialSurprise == 1;
        // Each test takes a fresh draw. A rating of 10 reads the surprise right in 22.5 percent of
        // cases (draw below 0.225); of the rest, 52.5 percent are misled (draw above 0.475), about
        // 41 percent overall. A missing judge rates 0, so the first test cannot pass and the
        // second always does.
        if (1.0 + 40.0 * uniform() < rating)
            return positive ? uniform() : -uniform();
        if (1.0 + 40.0 * uniform() > 2.0 * rating)
            return positive ? -uniform() : uniform();
        return 0.0;
    }
    if (randomInRange(1, 100) == 1) {
        // A second draw from 31 to 69 still leaves the player rated as he is.
        const int second = randomInRange(1, 100);
        if (second <= 30)
            return uniform();
        if (second >= 70)
            return -uniform();
    }
    return 0.0;
}

bool passedOverByHistory(const CPlayer& player)
{
    // The rule holds in the historical mode before 1990 and nowhere else. All three nations are
    // looked at before the answer, because a North American second or third nation lifts it.
    // Nations are matched by exact name, so renaming one takes it out of the rule.
    if (!g_WorldState || g_WorldState->game_mode != kHistoricalMode || today().year() >= 1990)
        return false;
    bool eastern = false;
    bool northAmerican = false;
    for (uint16_t index : {player.nation, player.secondNation, player.thirdNation}) {
        const Nation* nation = index != CTeam::kNoNation ? Nation::get(index) : nullptr;
        if (!nation)
            continue;
        const QString name = nation->GetName();
        eastern = eastern || name == QLatin1String("Russia") || name == QLatin1String("Czech Republic") ||
                  name == QLatin1String("Slovakia");
        northAmerican =
            northAmerican || name == QLatin1String("Canada") || name == QLatin1String("The United States");
    }
    return eastern && !northAmerican;
}

// A held player loses value as he nears the maximum age. With potential 8 and a maximum of 20, a
// player of the organisation is worth 8 at 18, 6 at 19, 4 at 20 and 0 from 21 on; one whose rights
// alone are held is worth 6.4 at 19 and 6 at 20.
double ageScaledValue(const CPlayer& player, double potential, int maxAge, bool organisation)
{
    const int age = player.GetAge();
    if (age > maxAge)
        return 0.0;
    if (age == maxAge)
        return potential * (organisation ? 0.5 : 0.75);
    if (age == maxAge - 1)
        return potential * (organisation ? 0.75 : 0.8);
    return potential;
}

void renounceRights(CTeam& club, CPlayer& player, int32_t leagueId)
{
    player.SetLeagueRightsTeam(leagueId, RIGHTS_RELEASED);
    PostDraftRightsReleasedNews(&player, &club);
}

// Frees a place on the reserve list for a pick of this potential; false when the club keeps everyone.
bool makeReserveRoom(CTeam& club, const CLeague& league, const LeagueRules* rules, double pickPotential)
{
    // A limit of 99 stands for rules without a maximum age and switches off the second stage
    // below.
    const int maxAge = rules && rules->MaximumAge > 0 ? rules->MaximumAge : 99;
    // The first stage weighs the pick against the club's weakest player alone. The pick must be
    // strictly better, so on equal values the club keeps what it has.
    if (CPlayer* weakest = club.GetWeakestRightsPlayer()) {
        const bool organisation = weakest->FranchiseId == club.id;
        const double value =
            ageScaledValue(*weakest, weakest->GetPerceivedPotential(&club, &league), maxAge, organisation);
        if (pickPotential > value) {
            if (organisation)
                club.ReleasePlayer(weakest, false);
            else
                renounceRights(club, *weakest, league.m_iId);
            return true;
        }
    }
    if (maxAge >= 99)
        return false;
    // The second stage looks at players exactly at the maximum age. They are gathered first, so
    // that giving them up does not disturb the walk over the player list, and are tried from the
    // lowest PotentialOverall up.
    QList<CPlayer*> held;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (usable(player) && player->GetLeagueRightsTeam(league.m_iId) == club.id)
            held.append(player);
    std::stable_sort(held.begin(), held.end(), [](const CPlayer* a, const CPlayer* b) {
        if (a->PotentialOverall != b->PotentialOverall)
            return a->PotentialOverall < b->PotentialOverall;
        return a->GetFullName() < b->GetFullName();
    });
    bool freed = false;
    for (CPlayer* player : qAsConst(held)) {
        if (player->GetAge() != maxAge || !(player->GetPerceivedPotential(&club, &league) * 0.8 < pickPotential))
            continue;
        freed = true;
        // Renouncing one player's rights ends the walk, while releases of the organisation's own
        // players go on down the list.
        if (player->FranchiseId != club.id) {
            renounceRights(club, *player, league.m_iId);
            break;
        }
        club.ReleasePlayer(player, false);
    }
    return freed;
}

// Scores the whole pool, then takes the best ranked player who passes the tests, or else the
// fallback. No pick is made when neither exists or when the reserve list is full and the club
// keeps everyone.
void makeEntryPick(CTeam& club, Draft& draft, CLeague& league)
{
    const LeagueRules* rules = LeagueRules::get(league.m_nRulesIndex);
    // Clubs of a senior league skip the needs below and take the best player whatever his
    // position.
    const bool junior = league.m_iLeagueType != LEAGUE_SENIOR;
    int needGoalies = 0, needDefence = 0, needForwards = 0;
    if (junior) {
        club.UpdateActiveRoster(true);
        QList<CPlayer*> organisation;
        // Only counted, so the order of the checks is free: the cheap club checks go before the contract walk.
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            if (!usable(player))
                continue;
            const bool own = player->FranchiseId == club.id;
            // Rights count just for a player who belongs to no organisation, so one owned by
            // another club is not taken for this club's.
            const bool rights = player->FranchiseId < 0 && player->GetLeagueRightsTeam(league.m_iId) == club.id;
            if ((!own && !rights) || player->HasTryoutContract())
                continue;
            const Contract* current = player->GetContract(false, false);
            if (current && current->GetYearsLeft() < 2 && !player->GetContract(true, false))
                continue;
            organisation.append(player);
        }
        int goalies = 0, defence = 0, forwards = 0;
        countByListedPosition(organisation, goalies, defence, forwards);
        // The targets lie 2, 3 and 4 above the roster sizes. With no league value set and three
        // goalies held, 2 + 2 - 3 leaves one goalie wanted; 0 or less means the position is
        // filled.
        needGoalies = rosterTarget(league.m_nRosterGoalies, 2) + 2 - goalies;
        needDefence = rosterTarget(league.m_nRosterDefencemen, 7) + 3 - defence;
        needForwards = rosterTarget(league.m_nRosterForwards, 13) + 4 - forwards;
    }

    // The club's home region goes before the league's. If neither is found, fromArea compares
    // nations instead.
    const Region* preferred = Region::find(club.homeRegionId);
    if (!preferred)
        preferred = Region::find(league.GetRegionIndex());
    QList<CPlayer*> ranking;
    ranking.reserve(draft.m_lPool.size());
    // The club's factor for each position, asked once per position of this pick: it counts the club's drafted
    // players of the position, and nothing in the ranking (ratings read, the noise's draws, the keys written)
    // changes that list or their positions.
    constexpr int kKeptPositions = 16;
    double positionFactors[kKeptPositions];
    bool factorKnown[kKeptPositions] = {};
    const auto positionFactor = [&](int position) {
        // A position outside the table is asked for directly, which keeps the array index in
        // range.
        if (position < 0 || position >= kKeptPositions)
            return club.GetDraftPositionFactor(position);
        if (!factorKnown[position]) {
            positionFactors[position] = club.GetDraftPositionFactor(position);
            factorKnown[position] = true;
        }
        return positionFactors[position];
    };
    for (CPlayer* player : qAsConst(draft.m_lPool)) {
        if (!usable(player))
            continue;  // a pool entry naming a removed player
        double score = player->GetPerceivedPotential(&club, &league) * positionFactor(player->GetBestPosition());
        // Each point of localStaffPreference takes 5 percent off a player from elsewhere: a score
        // of 8 with a preference of 4 falls by 1.6 to 6.4.
        if (club.localStaffPreference != 0 && !fromArea(*player, preferred, league))
            score -= score / 100.0 * club.localStaffPreference * 5.0;
        // The noise is added last, so neither the position factor nor the deduction scales it.
        score += scoutingNoise(club, *player);
        player->sortValue = score;
        ranking.append(player);
    }
    rankBySortValue(ranking);

    // Goalies can be the fallback just in the last quarter of the draft: with 8 rounds, once
    // m_nRound is above 6.
    const bool goalieFallback = double(draft.m_nRound) > 0.75 * double(draft.m_nRounds);
    CPlayer* fallback = nullptr;
    CPlayer* chosen = nullptr;
    for (CPlayer* player : qAsConst(ranking)) {
        // The fallback is noted before the tests below, so it is the best ranked skater even if he
        // fills no need.
        if (!fallback && (player->IsSkater() || goalieFallback))
            fallback = player;
        if (junior) {
            if (!player->IsJuniorStatusCompatible(&league))
                continue;
            const bool fills = (player->GetBestPosition() == POSITION_GOALIE && needGoalies > 0) ||
                               (player->IsDefenceman() && needDefence > 0) ||
                               (player->IsForward() && needForwards > 0);
            if (!fills)
                continue;
        }
        if (passedOverByHistory(*player) || careerEnding(*player))
            continue;
        chosen = player;
        break;
    }
    if (!chosen)
        chosen = fallback;
    if (!chosen)
        return;

    // Rules without a reserve-list limit (0) leave room for every pick.
    const bool limited = rules && rules->PlayerProtectedList != 0;
    // Room has to be found before the selection is applied. If the club gives up nobody for this
    // player, the method returns with no pick made.
    if (limited && !club.HasProtectedListRoom(1) &&
        !makeReserveRoom(club, league, rules, chosen->GetPerceivedPotential(&club, &league)))
        return;
    chosen->ApplyDraftSelection(&draft, &club);
    const CTeam* playsFor = CTeam::get(chosen->teamId);
    // The club that counts is the one the player's teamId names after the selection, which must be
    // under human control. The achieved test keeps the award from being granted twice.
    if (g_GameSettings && g_GameSettings->achievements_enabled && g_WorldState && g_WorldState->game_mode == 0 &&
        league.m_iId == 0 && playsFor && playsFor->IsHumanControlled()) {
        const CAchievements* achievement = AchievementAt(kBigLeagueAchievement);
        if (achievement && !achievement->achieved)
            GrantAchievement(kBigLeagueAchievement, QStringLiteral("ACHI_MY_BOYS_GONNA_PLAY_IN_THE_BIG_LEAGUE"));
    }
}

// ---- Initial draft

double adjustedPotential(const CPlayer& player, const CTeam& club, const CLeague& league)
{
    // Each year past 30 costs 0.1, so a 35-year-old with a potential of 7.0 is rated 6.5.
    return player.GetPerceivedPotential(&club, &league) - std::max(0.0, (player.GetAge() - 30) / 10.0);
}

void signInitialPick(CTeam& club, Draft& draft, CLeague& league, const LeagueRules* rules, CPlayer& player,
                     int32_t value, int openSlots)
{
    club.AssignJerseyNumber(&player);
    player.ApplyDraftSelection(&draft, &club);
    club.AddToFranchiseRoster(&player);
    const int32_t salary = CTeam::RoundDraftSalary(value);
    const int32_t l3 = league.m_iSalaryAnchors[2];
    const int32_t l4 = league.m_iSalaryAnchors[3];
    const int32_t minimum = rules ? rules->MinimumSalary : 0;
    // The rules keep no two-way percentage of the minor salary: the minimum-salary shares apply.
    const int percent = 0;
    const int age = player.GetAge();
    // Three years is the length for players under 23 and for those paid less in the minors; the
    // other branch draws its own.
    int length = 3;
    int32_t minor = 0;
    // From 23 on, a perceived ability below 7.0 brings a minor salary of a fifth of the minimum,
    // and better players earn the same in both places. Under 23 it is 22/37 of the minimum, for
    // example 440,000 of 740,000.
    if (age >= 23 && player.GetPerceivedAbility(&club, &league) < 7.0) {
        minor = percent > 0 ? int32_t(salary / 100.0 * percent) : int32_t(0.2 * minimum);
    } else if (age >= 23) {
        // The higher the salary bracket, the wider the range the length is drawn from. The lowest
        // gives 1 to 3 years, and 4 just on a draw of exactly 1.
        if (salary >= l4)
            length = 1 + int(g_Random.randScaled(8.0));
        else if (salary >= l3)
            length = 1 + int(g_Random.randScaled(5.0));
        else
            length = int(1.0 + 3.0 * uniform());
        minor = salary;
    } else {
        minor = percent > 0 ? int32_t(salary / 100.0 * percent) : int32_t(minimum * 22.0 / 37.0);
    }
    if (rules && rules->MaxContractYearsOther > 0)
        length = std::min(length, int(rules->MaxContractYearsOther));
    // The floor comes after the cap, so a contract lasts at least one year.
    length = std::max(length, 1);
    // With a minimum age of 18, players up to 21 sign entry-level contracts where the rules have
    // them.
    const bool entry = rules && rules->EntryLevelContracts && age <= rules->MinimumAge + 3;
    player.CreateNewContract(true, uint16_t(length), !entry, true);
    if (Contract* contract = player.GetContract(false, false)) {
        contract->TeamId = club.id;
        if (entry)
            contract->Type = CONTRACT_TYPE_ENTRY_LEVEL;
        // Slots past the length are set to -1 to mark seasons without pay; code that adds up
        // salaries, as makeInitialPick does, raises them to 0.
        for (int slot = 0; slot < contract->SlotCount; ++slot) {
            contract->SetSalary(slot, 0, slot < length ? salary : -1);
            contract->SetSalary(slot, 1, slot < length ? minor : -1);
        }
        if (rules && rules->RestrictedFas)
            player.UpdateUnrestrictedStatus(*contract);
    }
    if (!club.storedPlayerList2.contains(&player))
        club.storedPlayerList2.append(&player);
    if (!club.storedPlayerList3.contains(&player))
        club.storedPlayerList3.append(&player);
    player.WithdrawContractOffers();
    player.CancelTradeOffers(QCoreApplication::translate("TradeOffer", "%1 has been drafted by the %2.")
                                   .arg(player.GetFullName(), club.GetFullName()),
                            false);
    removeEverywhere(draft, player);

    // The new player is already on the franchise roster, so he is counted too: with a target of 2,
    // the third goalie is the surplus one.
    int goalies = 0, defence = 0, forwards = 0;
    countByListedPosition(club.franchiseRoster, goalies, defence, forwards);
    const bool goalieSurplus = !player.IsSkater() && goalies > rosterTarget(league.m_nRosterGoalies, 2);
    // openSlots was counted before this pick, so 0 means he has no place. He then plays for the
    // farm team, or gets RosterStatus 3 if there is none, and still belongs to this club.
    if (openSlots <= 0 || goalieSurplus) {
        if (CTeam* farm = CTeam::get(club.GetFarmTeam(0)))
            player.teamId = farm->id;
        else
            player.RosterStatus = 3;
    }
}

void makeInitialPick(CTeam& club, Draft& draft, CLeague& league)
{
    const LeagueRules* rules = LeagueRules::get(league.m_nRulesIndex);
    const int rounds = draft.m_nRounds;
    int goalies = 0, defence = 0, forwards = 0;
    countByListedPosition(club.franchiseRoster, goalies, defence, forwards);
    // The quotas split the rounds into a tenth, three tenths and six tenths, rounded up: 24 rounds
    // give 3 goalies, 8 defencemen and 15 forwards, less those already held.
    int quotaGoalies = int(std::ceil(0.1 * rounds)) - goalies;
    int quotaDefence = int(std::ceil(0.3 * rounds)) - defence;
    int quotaForwards = int(std::ceil(0.6 * rounds)) - forwards;
    // A club still without a goalie once m_nRound reaches 5 has its other quotas set to 0, so
    // nobody but a goalie can be taken below.
    if (goalies == 0 && draft.m_nRound >= 5)
        quotaDefence = quotaForwards = 0;

    const int activeRoster = rules ? int(rules->ActiveRoster) : 0;
    double budgetLeft = club.playerBudget;
    int index = 0;
    for (const CPlayer* player : qAsConst(club.franchiseRoster)) {
        if (!usable(player))
            continue;
        // The first players in roster order, up to the active roster's size, are charged their
        // full salary and the rest their minor salary. A negative entry counts as 0.
        if (const Contract* contract = player->GetContract(false, false))
            budgetLeft -= std::max(0, contract->GetSalary(0, index < activeRoster ? 0 : 1));
        ++index;
    }
    const int openSlots = std::max(0, activeRoster - index);
    const double l1 = league.m_iSalaryAnchors[0];
    const double l2 = league.m_iSalaryAnchors[1];
    double money = 0.85 * budgetLeft;
    if (rules && rules->SalaryCap >= 1)
        money = std::min(money, double(club.GetSalaryCapSpare(true)));
    // Holds back four times l1 and, for each open slot, the midpoint of l1 and l2. With money 40,
    // l1 = 1, l2 = 3 and 10 open slots, 40 - 4 - 20 = 16 is left for this pick.
    double most = money - 4.0 * l1 - openSlots * (l1 + (l2 - l1) / 2.0);
    // While slots are open the ceiling never falls below that midpoint, so a club short of money
    // can still bid for modest players.
    if (openSlots >= 1)
        most = std::max(most, l1 + (l2 - l1) / 2.0);

    // The walk uses a copy, since signing a player removes him from the draft's pool. The pool is
    // not ranked here: the first player in its order who fits is taken.
    const QList<CPlayer*> pool = draft.m_lPool;
    for (int i = 0; i < pool.size(); ++i) {
        CPlayer* player = pool.at(i);
        if (!usable(player) || careerEnding(*player))
            continue;
        const int32_t value = player->CalculateSalaryValue(&league, &club, true, false, false);
        if (!(value < budgetLeft) || value > most)
            continue;
        const bool defenceFits = player->IsDefenceman() && quotaDefence > 0;
        const bool forwardFits = player->IsForward() && quotaForwards > 0;
        bool take = false;
        if (quotaGoalies <= 0) {
            take = player->IsSkater() && (defenceFits || forwardFits);
        } else if (player->GetBestPosition() != POSITION_GOALIE) {
            take = defenceFits || forwardFits;
        } else if (goalies == 0) {
            take = true;
        } else {
            // A further goalie must be at least 1.0 better than some player later in the pool: 7.5
            // becomes 6.5 and passes once a later player rates 6.5 or less. The last one in the
            // pool has nobody to beat and is not taken.
            const double own = adjustedPotential(*player, club, league) - 1.0;
            for (int j = i + 1; j < pool.size() && !take; ++j)
                take = usable(pool.at(j)) && own >= adjustedPotential(*pool.at(j), club, league);
        }
        if (take) {
            signInitialPick(club, draft, league, rules, *player, value, openSlots);
            return;
        }
    }
}

// ---- Expansion draft

void takeExpansionPlayer(CTeam& club, Draft& draft, CPlayer& player, CTeam& former)
{
    // The history row is added first, since its index is the new count less one.
    player.AddDraftHistoryRow();
    const int row = player.GetDraftHistoryCount() - 1;
    // The sixth value numbers the pick across the whole draft: m_nRound 2 with 30 picks a round
    // and pick 5 gives 65. The last one names the club he came from.
    const int32_t values[CPlayer::kDraftHistoryColumns] = {
        draft.m_iId,          today().year(), draft.m_nRound, draft.m_nPick, club.id,
        int32_t(draft.m_nRound) * draft.m_nPicksPerRound + draft.m_nPick, former.id};
    for (int column = 0; column < CPlayer::kDraftHistoryColumns; ++column)
        player.SetDraftRecordValue(row, column, values[column]);
    // He may play for another club than the one that owns him, so both are cleared of his line
    // places and captaincy.
    if (CTeam* playedFor = CTeam::get(player.teamId)) {
        playedFor->RemoveFromLines(player.id);
        playedFor->RemoveCaptain(player.id);
    }
    former.RemoveFromLines(player.id);
    former.RemoveCaptain(player.id);
    former.workingFlag2 = true;
    former.franchiseRoster.removeAll(&player);
    if (CTeam* playedFor = CTeam::get(player.teamId))
        playedFor->RemoveFromRosterLists(&player);
    if (CLeague* league = CLeague::get(former.leagueId))
        league->RemoveFromTradingBlock(&player);
    // The removals above find the old club through teamId, so they must come before it is
    // overwritten here.
    player.FranchiseId = club.id;
    player.teamId = club.id;
    club.AssignJerseyNumber(&player);
    player.RoleDate = today().addDays(-kExpansionRoleDays);
    player.SetLeagueRightsTeam(club.leagueId, club.id);
    club.AddToFranchiseRoster(&player);
    player.CarryContractTo(club.id, today());
    player.RosterStatus = 0;
    if (!club.storedPlayerList2.contains(&player))
        club.storedPlayerList2.append(&player);
    if (!club.storedPlayerList3.contains(&player))
        club.storedPlayerList3.append(&player);
    player.AddTransaction(kDraftedTransaction, player.id, former.id, club.id, QString(), -1);
    player.WithdrawContractOffers();
    player.CancelTradeOffers(QCoreApplication::translate("TradeOffer", "%1 has been drafted by the %2.")
                                   .arg(player.GetFullName(), club.GetFullName()),
                            false);
    removeEverywhere(draft, player);
}

// Returns the club that lost a player, or null when just rights changed hands or nobody was taken.
CTeam* makeExpansionPick(CTeam& club, Draft& draft, CLeague& league)
{
    const LeagueRules* rules = LeagueRules::get(league.m_nRulesIndex);
    int goalies = 0, defence = 0, forwards = 0;
    countByListedPosition(club.franchiseRoster, goalies, defence, forwards);
    const int needGoalies = rosterTarget(league.m_nRosterGoalies, 2) - goalies;
    const int needDefence = rosterTarget(league.m_nRosterDefencemen, 7) - defence;
    const int needForwards = rosterTarget(league.m_nRosterForwards, 13) - forwards;

    double money = club.GetAvailableMoneyFas(false);
    if (rules && rules->SalaryCap >= 1)
        money = std::min(money, double(rules->SalaryCap));
    const double l1 = league.m_iSalaryAnchors[0];
    const double l2 = league.m_iSalaryAnchors[1];
    double limit = money < 10.0 * l2 ? l2 : (money < 10.0 * l1 ? std::min(l2, 1.7 * l1) : money);
    // m_nRound counts from 0 and r from 1, to compare with the numbers of rounds set aside for
    // each position.
    const int r = draft.m_nRound + 1;
    const int g = draft.m_nGoalieRounds, d = draft.m_nDefenceRounds, f = draft.m_nForwardRounds;
    if ((r <= g && goalies == 0) || (r > g && r <= g + d && defence < 3))
        limit = l2;

    QList<CPlayer*> candidates;
    for (CPlayer* player : qAsConst(draft.m_lPool)) {
        if (!usable(player))
            continue;
        const bool goalie = player->GetBestPosition() == POSITION_GOALIE;
        const bool defenceman = player->IsDefenceman();
        const bool forward = player->IsForward();
        bool fits = false;
        // With 3, 8 and 14 rounds set aside, rounds 1 to 3 go to goalies, 4 to 11 to defencemen
        // and 12 to 25 to forwards. Later rounds fill open needs, and once defence and forwards
        // are full any skater fits. Goalies can come up there just when no rounds were set aside
        // for them.
        if (r <= g)
            fits = goalie && player->GetCurrentSalary(false, true) < limit;
        else if (r <= g + d)
            fits = defenceman;
        else if (r <= g + d + f)
            fits = forward;
        else if (g == 0)
            fits = (goalie && needGoalies > 0) || (defenceman && needDefence > 0) || (forward && needForwards > 0) ||
                   (player->IsSkater() && needDefence <= 0 && needForwards <= 0);
        else
            fits = (defenceman && needDefence > 0) || (forward && needForwards > 0) ||
                   (player->IsSkater() && needDefence < 1 && needForwards < 1);
        if (!fits)
            continue;
        player->sortValue = player->GetPerceivedAbility(&club, &league);
        candidates.append(player);
    }
    rankBySortValue(candidates);

    for (CPlayer* player : qAsConst(candidates)) {
        if (careerEnding(*player) || player->InjuryDaysLeft > 60)
            continue;
        CTeam* former = CTeam::get(player->FranchiseId);
        const Contract* contract = player->GetContract(false, false);
        // A player without a contract costs nothing against the money.
        const double capHit = contract ? contract->GetCapHit(player, true, false, false, false, true) : 0.0;
        // A player owned by a club of this league moves over with his contract, provided the cap
        // hit is affordable. If it is not, the walk goes on to the next candidate.
        if (former && former->leagueId == league.m_iId && capHit <= money) {
            takeExpansionPlayer(club, draft, *player, *former);
            return former;
        }
        const int32_t holder = player->GetLeagueRightsTeam(league.m_iId);
        // The other case is a player whose rights are held in this league but who belongs to no
        // club of it. The rights alone pass to this club, without a contract or a roster place,
        // and the history row names the former holder.
        if (holder >= 0 && (!former || former->leagueId != league.m_iId)) {
            player->AddDraftHistoryRow();
            const int row = player->GetDraftHistoryCount() - 1;
            const int32_t values[CPlayer::kDraftHistoryColumns] = {
                draft.m_iId,          today().year(), draft.m_nRound, draft.m_nPick, club.id,
                int32_t(draft.m_nRound) * draft.m_nPicksPerRound + draft.m_nPick, holder};
            for (int column = 0; column < CPlayer::kDraftHistoryColumns; ++column)
                player->SetDraftRecordValue(row, column, values[column]);
            player->SetLeagueRightsTeam(league.m_iId, club.id);
            removeEverywhere(draft, *player);
            return nullptr;
        }
    }
    return nullptr;
}

}  // namespace

// Rounds a salary up to a step that grows with its size: 123,456 becomes 125,000 and 1,234,567
// becomes 1,240,000. Values of 0 or less come back unchanged.
int32_t CTeam::RoundDraftSalary(int32_t value)
{
    if (value <= 0)
        return value;
    const int64_t step = value < 10000 ? 50 : value < 100000 ? 500 : value < 1000000 ? 5000 : 10000;
    // The sum is formed in 64 bits, because adding the step close to the 32-bit limit would
    // overflow; the result is then capped at that limit.
    const int64_t rounded = (int64_t(value) + step - 1) / step * step;
    return int32_t(std::min<int64_t>(rounded, std::numeric_limits<int32_t>::max()));
}

// Hands the pick to the method for the kind of draft. A null result does not mean failure: initial
// and entry drafts return it after a successful pick too.
CTeam* CTeam::KiMakeDraftPick(int32_t draftId)
{
    Draft* draft = Draft::get(draftId);
    if (!draft) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("KiMakeDraftPick - Draft -> NULL "));
        return nullptr;
    }
    CLeague* league = CLeague::get(leagueId);
    if (!league)
        return nullptr;
    // The initial draft is tested first, so a draft with both flags set is handled as an initial
    // one.
    if (draft->m_bInitialDraft) {
        makeInitialPick(*this, *draft, *league);
        return nullptr;
    }
    if (draft->m_bExpansionDraft)
        return makeExpansionPick(*this, *draft, *league);
    makeEntryPick(*this, *draft, *league);
    return nullptr;
}
