// The players' part of the change of season: season markers, junior placement, contracts moving on, retirements.
#include "sim/day_advance.h"

#include "foundation/trace_log.h"
#include "foundation/routine_clock.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "database/world_queries.h"
#include "news/storyline.h"
#include "world/city.h"
#include "world/injury_type.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/archived_player_moves.h"
#include "world/players/player.h"
#include "world/players/player_contract_support.h"
#include "world/players/retirement_batch.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVarLengthArray>
#include <algorithm>

namespace {

constexpr int32_t kContractEndsStoryline = 39;
constexpr int32_t kStarFreeAgentStoryline = 10;

QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

const City* cityAt(int32_t index)
{
    return index >= 0 && index < g_CityList.size() ? g_CityList.at(index) : nullptr;
}

bool hasCareerEndingInjury(const CPlayer& player)
{
    const int32_t injury = player.GetInjuryId();
    const InjuryType* type = injury >= 0 && injury < g_InjuryTypeList.size() ? g_InjuryTypeList.at(injury) : nullptr;
    return type && type->flag;
}

// Regular-season games of the season in the league: a goalie's from his goalie lines.
int seasonGames(CPlayer& player, int32_t leagueId)
{
    if (player.IsSkater()) {
        player.SumSkaterStats(leagueId, -1, -1, 1, -1);
        return player.SkaterTotals().GamesPlayed;
    }
    player.SumGoalieStats(leagueId, -1, -1, 1, -1);
    return player.GoalieTotals().GamesPlayed;
}

// Whether a season line of the season year shows him playing: a goalie's goalie lines, anybody else's skater
// lines (a goalie keeps no skater lines, so reading those alone would retire every unattached goalie).
bool hasSeasonLineOfYear(const CPlayer& player, int year)
{
    if (player.IsSkater()) {
        for (const SkaterSeasonLine* line : player.SkaterSeasonLines)
            if (line && line->year == year)
                return true;
        return false;
    }
    for (const GoalieSeasonLine* line : player.GoalieSeasonLines)
        if (line && line->year == year)
            return true;
    return false;
}

// Junior placement of a player without an organisation: a junior or college club of his nations whose rules
// admit his age, one of the nearest to his birth city by a draw, else the last such club of the world.
void placeOnJuniorClub(CPlayer& player)
{
    const int age = player.GetAge();
    const City* home = cityAt(player.birthCity);
    CTeam* fallback = nullptr;
    QVarLengthArray<std::pair<double, CTeam*>, 32> near;
    for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->active)
            continue;
        const CLeague* league = CLeague::get(team->leagueId);
        if (!league || league->m_iLeagueType < 0)
            continue;
        if (league->m_nNationIndex != player.nation && league->m_nNationIndex != player.secondNation)
            continue;
        if (league->m_iDraftIndex >= 0 || league->m_iSecondDraftIndex >= 0)
            continue;
        const LeagueRules* rules = contracts::rulesOfLeague(league);
        if (!rules || age < rules->MinimumAge || age > rules->MaximumAge)
            continue;
        fallback = team;
        const City* city = cityAt(team->cityId);
        if (city && home && !league->IsPlayerForeigner(&player, team))
            near.append({greatCircleDistance(home->latitude, home->longitude, city->latitude, city->longitude), team});
    }

    CTeam* club = nullptr;
    if (near.isEmpty()) {
        if (player.GetFranchiseId() == -1)
            club = fallback;
    } else {
        std::stable_sort(near.begin(), near.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const double u = g_Random.rand();
        const int n = near.size();
        int pick = 0;
        if (u > 0.93 && n >= 6)
            pick = 5;
        else if (u > 0.83 && n >= 5)
            pick = 4;
        else if (u > 0.75 && n >= 4)
            pick = 3;
        else if (u > 0.6 && n >= 3)
            pick = 2;
        else if (u > 0.4 && n >= 2)
            pick = 1;
        club = near[pick].second;
    }
    if (!club)
        return;

    const CLeague* league = CLeague::get(club->leagueId);
    player.teamId = club->id;
    player.FranchiseId = club->id;
    if (league->m_bPlayable)
        club->AddToFranchiseRoster(&player);
    // A club whose rules allow no length still signs him for one season: a contract without a season would
    // leave him on the roster without pay and end at once.
    const int years = league->m_iLeagueType == LEAGUE_EUROPEAN_JUNIOR
                          ? 4
                          : std::max<int>(1, club->GetMaxContractLength(&player, false, false));
    player.AddContract();
    player.Contracts.last().SetupJuniorContract(club->id, years);
    player.AddTransaction(TRANSACTION_SIGNING, player.id, -1, club->id, tr("New Free Agent"), -1);
}

// The ability a computer club expects for the average salary in a league of these salary levels.
double expectedAbility(const CLeague& league, int32_t salary)
{
    const int32_t s1 = contracts::salaryLevel(league, 1);
    const int32_t s2 = contracts::salaryLevel(league, 2);
    const int32_t s3 = contracts::salaryLevel(league, 3);
    const int32_t s4 = contracts::salaryLevel(league, 4);
    if (salary >= s4)
        return 9.0;
    if (salary >= (s3 + s4) / 2)
        return 8.0;
    if (salary >= (s3 + s4) / 4)
        return 7.5;
    if (salary >= s3)
        return 7.0;
    if (salary >= s2)
        return 6.0;
    if (salary >= s1)
        return 5.0;
    return 4.0;
}

// The signed next contract takes over with another club: he leaves his organisation for it.
void moveToNextContractClub(CPlayer& player, CTeam* organisation, CTeam* next)
{
    if (CTeam* club = contracts::clubOf(player)) {
        club->RemoveFromLines(player.id);
        club->RemoveCaptain(player.id);
        club->RemoveFromRosterLists(&player);
    }
    player.RemoveFromFranchiseRoster();
    if (organisation && organisation != next)
        organisation->expiringContracts.removeAll(player.id);
    const CLeague* oldLeague = contracts::leagueOfTeam(organisation);
    const CLeague* newLeague = contracts::leagueOfTeam(next);
    if (oldLeague && oldLeague != newLeague)
        player.SetLeagueRightsTeam(oldLeague->GetId(), RIGHTS_RELEASED);
    player.teamId = next->id;
    player.FranchiseId = next->id;
    player.RosterStatus = 0;
    player.Dressed = false;
    if (newLeague)
        player.SetLeagueRightsTeam(newLeague->GetId(), next->id);
    next->AddToFranchiseRoster(&player);
    player.AddTransaction(TRANSACTION_SIGNING, player.id, organisation ? organisation->id : -1, next->id,
                          tr("New FA"), -1);
    player.ResetAbsences();
}

// Whether the player's rights stay with his organisation when his contract runs out.
bool keepsRights(CPlayer& player, const Contract& current, const CTeam& organisation, const CLeague* playedLeague)
{
    if (!organisation.humanTeam) {
        const CLeague* league = playedLeague ? playedLeague : contracts::leagueOfTeam(&organisation);
        if (!league)
            return false;
        int32_t salary = current.GetAverageSalary(false);
        if (!player.IsSkater())
            salary = int32_t(double(salary) * 1.3);
        return player.GetPerceivedAbility(contracts::clubOf(player), playedLeague) >
               0.9 * expectedAbility(*league, salary);
    }
    // A human club keeps him with an offer at least as high as his qualifying offer.
    const int32_t qualifying = player.GetQualifyingOffer(contracts::leagueOfTeam(&organisation));
    for (const Contract& offer : qAsConst(player.Contracts))
        if (offer.TeamId == organisation.id &&
            (offer.Status == CONTRACT_STATUS_DECLINED || offer.Status == CONTRACT_STATUS_OFFER) &&
            offer.GetAverageSalary(false) >= qualifying)
            return true;
    return false;
}

// The contract steps of a player of a playable league; true when he aged out of his junior league.
bool moveContractsOn(CPlayer& player, CTeam* organisation, const CLeague& league, const LeagueRules& rules,
                     bool shortOfGames, bool fits)
{
    Contract* current = player.GetContract(false, false);
    if (!current) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Set Player Next Season - Contract -> NULL"), QString());
        return false;
    }
    const QDate today = contracts::today();
    const int yearsLeft = current->GetYearsLeft();
    // A contract signed once the league's regular season was over is for the coming season (June's draft picks
    // and free agents): the change of season spends none of its years.
    // (The season's end is looked up only for the few contracts made this spring.)
    if (fits && current->CurrentSeason == 0 && current->Type != CONTRACT_TYPE_JUNIOR && current->CreatedDate.isValid() &&
        current->CreatedDate <= today && current->CreatedDate > today.addMonths(-6)) {
        const QDate seasonEnd = league.GetRegularSeasonEnd();
        if (seasonEnd.year() > 1900 && current->CreatedDate > seasonEnd)
            return false;
    }
    if (yearsLeft >= 2 && fits) {
        if (!shortOfGames)
            ++current->CurrentSeason;
        return false;
    }
    if (yearsLeft < 2 && fits && shortOfGames)
        return false;

    Contract* next = player.GetContract(true, false);
    if (current->Type == CONTRACT_TYPE_JUNIOR) {
        if (next) {
            current->Status = CONTRACT_STATUS_ENDED;
            current->EndDate = today;
            next->Status = CONTRACT_STATUS_CURRENT;
            next->CurrentSeason = 0;
            return false;
        }
        player.Release(false, league.m_iLeagueType == LEAGUE_SENIOR && rules.UsesPlayerRights());
        return league.m_bPlayable && league.m_iLeagueType >= 0 && !fits;
    }

    CTeam* nextClub = next ? CTeam::get(next->TeamId) : nullptr;
    if (next && !nextClub) {
        // A next contract with a club that is gone cannot take over: it ends, and the current one runs out.
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Set Player Next Season - Next Contract Team -> NULL "),
                           QString::number(next->TeamId));
        next->Status = CONTRACT_STATUS_ENDED;
        next->EndDate = today;
        next = nullptr;
    }
    if (yearsLeft == 1 && next) {
        current->Status = CONTRACT_STATUS_ENDED;
        current->EndDate = today;
        next->Status = CONTRACT_STATUS_CURRENT;
        next->CurrentSeason = 0;
        player.UpdateUnrestrictedStatus(*next);
        if (nextClub->id != player.GetFranchiseId())
            moveToNextContractClub(player, organisation, nextClub);
        return false;
    }

    // The contract runs out.
    CLeague* playedLeague = player.GetTeamLeague();
    const bool playable = playedLeague && playedLeague->m_bPlayable;
    if (playable && g_DATABASE)
        g_DATABASE->TriggerStoryline(kContractEndsStoryline, playedLeague, &player, SOT_PLAYER);
    if (player.UnrestrictedAtEnd) {
        player.Release(false, false);
        if (playable && g_DATABASE && player.GetPerceivedAbility(nullptr, nullptr) > 7.5)
            g_DATABASE->TriggerStoryline(kStarFreeAgentStoryline, playedLeague, &player, SOT_PLAYER);
    } else if (organisation) {
        const bool keep = keepsRights(player, *current, *organisation, playedLeague);
        player.Release(false, keep);
    }
    return false;
}

// Steps 4 to 6 for a player with an organisation; true when he aged out of his junior league.
bool carryOrganisationPlayer(CPlayer& player, CTeam* organisation)
{
    CLeague* league = contracts::leagueOfTeam(organisation);
    const LeagueRules* rules = contracts::rulesOfLeague(league);
    if (!league || !league->m_bPlayable)
        return false;
    if (!rules) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("Set Player Next Season - Rules -> NULL "), QString::number(league->GetId()));
        return false;
    }
    const int year = contracts::seasonYear();
    int games = seasonGames(player, league->GetId());

    if (contracts::gameMode() != 2) {
        const int perTeam = rules->GetGamesPerTeam();
        if (player.IsSkater()) {
            if (player.GetAge() < 31 && !player.AgingGrowthStopped && games >= 0.95 * perTeam) {
                const int r = int(g_Random.randScaled(100.0));
                if (r < int((30 - int(player.Aging)) * 1.25) && player.Aging < 20)
                    ++player.Aging;
                if (player.Aging > 17 && g_Random.rand() < 0.5)
                    player.AgingGrowthStopped = true;
            }
        } else if (games >= 0.6 * perTeam) {
            const int r = int(g_Random.rand() * 100.0);
            if (r < int((30 - int(player.Aging)) * 2.5) && player.Aging < 20)
                ++player.Aging;
        }
    }

    bool shortOfGames = false;
    const int minimum = rules->ContractSeasonMinGames;
    if (minimum != 0 && games < minimum) {
        for (int n = 1; n <= 2 && games < minimum; ++n) {
            const CTeam* farm = CTeam::get(organisation->GetFarmTeam(n));
            if (!farm)
                break;
            games += seasonGames(player, farm->leagueId);
        }
        shortOfGames = games < minimum && player.GetAgeAtSeptember15(year) <= 19;
    }

    bool fits = true;
    if (const Contract* current = player.GetContract(false, false)) {
        const LeagueRules* contractRules = contracts::rulesOfTeam(CTeam::get(current->TeamId));
        if (contractRules)
            fits = year + 1 - player.birthDate.year() <= contractRules->MaximumAge;
    }

    const bool agedOut = moveContractsOn(player, organisation, *league, *rules, shortOfGames, fits);
    player.UpdateJuniorTeamLeague(league);
    return agedOut;
}

bool holdsNoRights(const CPlayer& player)
{
    for (const LeagueRightsEntry& entry : player.LeagueRights)
        if (entry.TeamId != RIGHTS_NOBODY)
            return false;
    return true;
}

void carryIntoNextSeason(CPlayer& player)
{
    player.WaiverFlags[0] = false;  // claimed off waivers this season
    player.TradedThisSeason = false;
    player.SeasonFlag = false;  // developed in this season's camp
    player.StreakCounter = 0;   // the goalie's hot streak
    player.PendingCount = 0;
    player.IceTimeCounter = 0;
    player.ShrinkScoutingError();
    player.RedrawGrowthRates();

    bool agedOut = false;
    CTeam* organisation = contracts::organisationOf(player);
    if (!organisation) {
        if (player.PlacementMarker >= 0)
            placeOnJuniorClub(player);
    } else {
        agedOut = carryOrganisationPlayer(player, organisation);
    }

    player.CalculateOverallRating(false);
    player.UpdateAbilityRating(false);
    player.ReleaseSeasonGameLines();

    const int year = contracts::seasonYear();
    bool retiredNow = false;
    if (!player.IsSlotFree() && !player.retired) {
        const bool healthy = player.GetInjuryId() == -1;
        if (agedOut && holdsNoRights(player)) {
            player.Retire();
            retiredNow = true;
        } else if (hasCareerEndingInjury(player)) {
            player.Retire();
            retiredNow = true;
        } else if (healthy && player.GetAge() > 32 && !contracts::organisationOf(player) &&
                   !hasSeasonLineOfYear(player, year)) {
            player.Retire();
            retiredNow = true;
        }
    }
    if (player.retired && !player.IsSlotFree() && !retiredNow)
        player.ArchiveRetiredPlayer(nullptr, false);

    player.PurgeContractOffers();

    if (!player.IsSlotFree() && !player.retired) {
        player.ExpireDraftRights(false);
        if (player.GetAge() >= 30) {
            if (player.Ambition >= 3) {
                const int r = int(g_Random.rand() * 15.0 + 1.0);
                if (player.Professionalism < r)
                    --player.Ambition;
            }
            if (player.Greed >= 3) {
                const int r = int(1.0 + g_Random.rand() * 50.0);
                if (r <= player.Professionalism)
                    --player.Greed;
            }
        }
    }

    if (!player.retired) {
        // The computer's open offers close, and their money comes back to the clubs.
        for (Contract& offer : player.LiveContracts()) {
            if (offer.Status != CONTRACT_STATUS_OFFER)
                continue;
            CTeam* club = CTeam::get(offer.TeamId);
            if (!club || !club->IsAiControlled(TASK_TRANSACTIONS))
                continue;
            offer.Status = CONTRACT_STATUS_WITHDRAWN;
            club->offeredMoneySum -= std::max<int32_t>(0, offer.GetSalary(0, 0));
        }
    }

    if (const CTeam* club = contracts::organisationOf(player))
        if (club->leagueId == 0 && contracts::gameMode() != 1)
            player.UpdateWaiverSeason(year + 1);
}

}  // namespace

void setPlayerNextSeason()
{
    // By index: archiving a retired player puts a placeholder into his slot of the list.
    {
        // The change's retirements take their players out of the clubs' stored and draft lists once, at the walk's
        // end, and not one walk of every club's lists a retirement: those lists keep every unsigned draftee of a
        // long career, and nothing of a player's next season reads them. No award is given meanwhile: the players
        // archived find their award rows by one index of them.
        const RetirementBatch retirements;
        const ArchiveRun archives;
        for (int i = 0; i < g_PlayerList.size(); ++i)
            if (CPlayer* player = g_PlayerList.at(i))
                carryIntoNextSeason(*player);
    }
    // The season's letters and news about the men archived (today and on the season's last day) open their
    // retired pages from now on, not the new players who take their places in the active list.
    {
        RKV_TIME_ROUTINE("season change: messages pointed at the archived players");
        if (g_DATABASE)
            g_DATABASE->PointMessagesAtArchivedPlayers(archivedPlayerMoves());
        archivedPlayerMoves().clear();
    }
    // The season's game lines go for the players archived during it too, as every active player's do: kept, each
    // archived record would carry the games of its last season for as long as the world lives.
    RKV_TIME_ROUTINE("season change: setPlayerNextSeason's archived game lines and wishes to leave");
    for (CPlayer* player : qAsConst(g_RetiredPlayerList))
        if (player && (!player->SkaterStatLines.isEmpty() || !player->GoalieStatLines.isEmpty()))
            player->ReleaseSeasonGameLines();
    // Once a year each player decides anew whether he would leave his club.
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree() && !player->retired)
            player->RollWillingToLeave();
}
