// A computer-run club's compliance buyout of its worst-value contract and its entries on the league's trading
// block, with the standings fifth and the strong-position test they read.
#include "world/teams/team_roster_support.h"

#include "news/text_category_news.h"
#include "world/club_members.h"
#include "world/game_settings.h"
#include "world/leagues/standings_order.h"
#include "world/person_services.h"
#include "world/players/player_contract_support.h"

namespace {

using namespace roster;

constexpr int kSeniorLeague = -1;
constexpr int kMostListed = 6;
constexpr int kMonth = 31;
constexpr int32_t kNoCap = 99999999;

const Contract* currentContract(const CPlayer* player)
{
    return player->GetContract(false, false);
}

int32_t capHitOfContract(const CPlayer* player, const Contract* contract)
{
    return contract ? int32_t(contract->GetCapHit(player, true, false, false, false, true)) : 0;
}

// Seasons with the club in league play, and the average game rating of last season's line with it when he
// played more than a season's games there (0 when none).
struct ClubSeasons
{
    int seasons = 0;
    double lastSeasonRating = 0.0;
};

template <typename Line>
void countSeasons(const QList<Line*>& lines, int32_t clubId, int currentYear, int gamesPerTeam, ClubSeasons& out)
{
    for (const Line* line : lines) {
        if (!line || line->teamId != clubId || line->competitionId != -1)
            continue;
        ++out.seasons;
        if (line->year + 1 == currentYear && line->gamesPlayed > gamesPerTeam)
            out.lastSeasonRating = line->gameRating / line->gamesPlayed;
    }
}

// Higher is a worse deal for the club: long, expensive contracts of weak, older players without a title.
double buyoutScore(const CTeam& club, const CLeague* league, const LeagueRules* rules, CPlayer* player)
{
    const Contract* contract = currentContract(player);
    if (!contract)
        return 0.0;
    ClubSeasons seasons;
    const int year = today().year();
    const int gamesPerTeam = rules ? rules->GetGamesPerTeam() : 0;
    if (player->Position == POSITION_GOALIE)
        countSeasons(player->GoalieSeasonLines, club.id, year, gamesPerTeam, seasons);
    else
        countSeasons(player->SkaterSeasonLines, club.id, year, gamesPerTeam, seasons);
    double score = double(contract->GetYearsLeft()) * 500000.0 + capHitOfContract(player, contract) +
                   seasons.seasons * 100000.0;
    if (player->id == club.captain)
        score -= 2000000.0;
    else if (player->id == club.firstAlternateCaptain || player->id == club.secondAlternateCaptain)
        score -= 500000.0;
    score += (7.0 - player->GetPerceivedAbility(&club, league)) * 3000000.0;
    if (seasons.lastSeasonRating > 0.0)
        score += (90.0 - seasons.lastSeasonRating) * 100000.0;
    score -= (30.0 - player->GetAge()) * 200000.0;
    if (contract->IsTwoWay())
        score -= 5000000.0;
    if (player->Role == 13)
        score -= 2000000.0;
    return score;
}

}  // namespace

void CTeam::KiBuyOutContract()
{
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    QList<CPlayer*> roster;
    for (CPlayer* player : qAsConst(franchiseRoster)) {
        if (!player)
            continue;
        player->sortValue = buyoutScore(*this, league, rules, player);
        roster.append(player);
    }
    sortDescending(roster);
    if (roster.isEmpty())
        return;
    // Only the worst deal is looked at: when he may not go, nobody goes.
    CPlayer* worst = roster.first();
    const Contract* contract = currentContract(worst);
    if (worst->sortValue < 3000000.0 || worst->GetPerceivedAbility(this, league) >= 7.5 || !contract ||
        contract->GetRemainingValue() > 40000000)
        return;
    ReleasePlayer(worst, false);
    PostComplianceBuyoutNews(worst, this);
}

void CTeam::KiUpdateTradingBlock()
{
    CLeague* league = leagueOf(this);
    const LeagueRules* rules = rulesOf(league);
    if (!league || !rules || !rules->Trading)
        return;
    // 1. The organisation's entries come off the block, tryout players' excepted.
    for (CPlayer* player : QList<CPlayer*>(league->m_lTradingBlock))
        if (player && player->FranchiseId == id && !player->HasTryoutContract())
            league->RemoveFromTradingBlock(player);

    // 2-5. Free places on a dressed lineup, cap space, cap trouble, days to the deadline, standings fifth.
    UpdateActiveRoster(true);
    // The strong positions, which put spare players on the block, are those of the roster as it is today.
    UpdatePositionStrengths();
    const int dressedPlaces = int(rules->EligibleSkater) + rules->EligibleGoalies;
    const int freePlaces = dressedPlaces - (rosterForwards.size() + rosterDefencemen.size() + rosterGoalies.size());
    const int32_t capSpace = rules->SalaryCap < 1
                                 ? kNoCap
                                 : GetSalaryCap(true, true) - CurrentCapPenalty() - GetPayroll(true, true, false);
    const int32_t secondLevel = contracts::salaryLevel(*league, 2);
    const int32_t highLevel = contracts::salaryLevel(*league, 3);
    bool capTrouble = (freePlaces >= 0 && capSpace < secondLevel) || (freePlaces >= -3 && capSpace < 0);
    const qint64 daysToDeadline = today().daysTo(rules->TradingDeadlineDate);
    // A passed deadline counts as one far away, as an unsigned day count would.
    const bool monthOrMore = daysToDeadline < 0 || daysToDeadline >= kMonth;
    const uint16_t tier = GetStandingsQuintile();
    const bool senior = league->m_iLeagueType == kSeniorLeague;
    const int peakAge = g_GameSettings ? int(g_GameSettings->player_peak_age) : 24;
    const int averageLevel = league->m_nAbilityLevels[1];

    // 6. Candidates, weakest first.
    QList<CPlayer*> candidates;
    for (const int32_t place : playerPlacesOfOrganisation(id)) {
        CPlayer* player = g_PlayerList.at(place);
        if (!player || player->retired || player->FranchiseId != id || player->HasTryoutContract())
            continue;
        if (player->id == captain || player->id == firstAlternateCaptain || player->id == secondAlternateCaptain ||
            player->TradedThisSeason || (player->Position == POSITION_GOALIE && !senior))
            continue;
        const Contract* contract = currentContract(player);
        if (!contract)
            continue;
        const bool settled = contract->CreatedDate.isValid() && contract->CreatedDate.daysTo(today()) > 200;
        if (!settled && int(player->Overall) >= averageLevel - 50)
            continue;
        player->sortValue = player->Overall;
        candidates.append(player);
    }
    sortAscending(candidates);

    // 7. The walk: the first rule that holds lists him.
    if (league->m_nSeasonPhase == SEASON_PLAYOFFS)
        return;
    int listed = 0;
    int expensiveListed = 0;
    for (CPlayer* player : qAsConst(candidates)) {
        if (listed >= kMostListed)
            break;
        if (player->InRetiredList || (player->Position == POSITION_GOALIE && player->Dressed))
            continue;
        const bool healthy = player->InjuryId < 0;
        const bool ownRoster = player->teamId == id;
        const int age = player->GetAge();
        const int32_t capHit = capHitOfContract(player, currentContract(player));
        const bool strong = IsPositionStrong(player->GetBestPosition());
        const bool coreRole = player->SecondRole == 1 || player->SecondRole == 2;
        bool list = false;
        if (capTrouble && capHit > highLevel) {
            list = true;
            // Two expensive players on the block are enough to answer the cap.
            if (++expensiveListed >= 2)
                capTrouble = false;
        } else if (monthOrMore) {
            if (senior) {
                if (ownRoster)
                    list = healthy && ((age > peakAge && !player->Dressed) ||
                                       (player->Position != POSITION_GOALIE && age > peakAge + 2 &&
                                        player->GetLineNumber() > 2 && capHit > 1.75 * secondLevel));
                else
                    list = healthy && age > peakAge;
            } else {
                list = healthy && ((player->Dressed && !ownRoster && strong) || !player->Dressed ||
                                   (!coreRole && strong));
            }
        } else if (tier == 4) {
            const auto ruleS = [&]() {
                const bool lastYear = player->GetContractYearsLeft(true) <= 1 && !player->GetContract(true, false);
                return healthy && ((!player->Dressed && age > 30) ||
                                   (lastYear && age >= peakAge && capHit > highLevel) ||
                                   (age > 31 && capHit > highLevel));
            };
            if (senior)
                list = ownRoster ? ruleS() : (healthy && (age > peakAge || strong)) || ruleS();
            else
                list = healthy && ((player->Dressed && !coreRole && strong) || !player->Dressed ||
                                   player->GetContractYearsLeft(true) <= 1);
        } else {
            if (senior)
                list = !ownRoster && healthy && (age > peakAge || strong);
            else
                list = healthy && ((player->Dressed && !coreRole && strong) || !player->Dressed);
        }
        if (!list)
            continue;
        league->AddFromTradingBlock(player);
        ++listed;
    }
}

uint16_t CTeam::GetStandingsQuintile(bool seasonEnd) const
{
    const CLeague* league = leagueOf(this);
    if (!league)
        return 5;
    QList<CTeam*> group;
    for (CTeam* team : qAsConst(g_TeamList))
        if (team && team->active && team->leagueId == leagueId && team->conferenceIndex == conferenceIndex)
            group.append(team);
    if (seasonEnd)
        SortBySeasonEndStandings(group, StandingsByPercentage(*league), worldCurrentDate().year() - 1);
    else
        std::stable_sort(group.begin(), group.end(), GetStandingsOrder(*league, false));
    // Counted from 0, so that the first fifth of the places (1 to n/5) is the top fifth: counted from 1, the
    // leader of a five-club conference would never be in it.
    const int index = group.indexOf(const_cast<CTeam*>(this));
    const double place = index < 0 ? 99.0 : index;
    const double n = group.size();
    if (place < 0.2 * n)
        return 1;
    if (place < 0.4 * n)
        return 2;
    if (place < 0.6 * n)
        return 3;
    return place < 0.8 * n ? 4 : 5;
}

bool CTeam::IsPositionStrong(int position) const
{
    return position >= 0 && position < 6 && positionStrengths[position] == 2;
}
