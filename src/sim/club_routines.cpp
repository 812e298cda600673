// The clubs' routines calendar of the day advance: for each club, which of its own routines run today (by the
// date, the season phase, who runs the club and its league's rules), in their fixed order.
#include "sim/club_routines.h"
#include "foundation/routine_clock.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "news/draft_news.h"
#include "news/roster_letters.h"
#include "sim/club_farm_routines.h"
#include "sim/day_advance.h"
#include "sim/expansion_protection_day.h"
#include "world/leagues/draft.h"
#include "world/leagues/game.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/leagues/top_league.h"
#include "world/orders/player_ranking_orders.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/in_season_cap.h"
#include "world/world_state.h"

#include <algorithm>

namespace {

// League calendar events the routines are bound to.
constexpr int32_t kPreseasonStartEvent = 12;
constexpr int32_t kRegularSeasonStartEvent = 14;

bool eventToday(int32_t type, const CLeague& league, bool tomorrow = false)
{
    return g_DATABASE && g_DATABASE->IsLeagueEventDay(type, league.m_iId, tomorrow);
}

void returnJuniorsBeforeGameLimit(CTeam& club, const CLeague& league, const LeagueRules* rules)
{
    if (league.m_dLevel != 1.0 || club.IsHumanControlled() || !rules || rules->ContractSeasonMinGames == 0)
        return;
    const QList<CPlayer*> roster = club.franchiseRoster;  // a return shortens the roster
    for (CPlayer* player : roster)
        if (player && dueForJuniorReturn(*player, club, league, rules->ContractSeasonMinGames) &&
            player->SendDown(&club))
            club.rosterChanged = true;
}

// On the day its league's regular season ends the manager hears which of his players' contracts run out with the
// season and who renews them: himself (the continue driver stops to open the list) or the assistant he has
// handed the transactions to.
void tellExpiringContracts(CTeam& club, bool transactionsByComputer)
{
    club.UpdateExpiringContracts();
    QList<CPlayer*> players;
    for (const int32_t playerId : qAsConst(club.expiringContracts))
        if (CPlayer* player = CPlayer::get(playerId))
            players.append(player);
    if (players.isEmpty())
        return;
    PostExpiringContractsMessage(&club, players, transactionsByComputer);
    if (!transactionsByComputer)
        club.extensionsOpen = true;
}

// The computer's transactions: waivers, the expiring list, extensions and free agency.
void runTransactions(CTeam& club, CLeague& league, const LeagueRules* rules, const QDate& today,
                     LeagueDatesOfPass& dates)
{
    RKV_TIME_ROUTINE("runTransactions");
    const uint16_t phase = league.m_nSeasonPhase;
    if (rules && rules->UsesWaivers && (phase == SEASON_REGULAR || phase == SEASON_PLAYOFFS))
        club.KiClaimWaivers();
    if (today == dates.regularSeasonEnd(league))
        club.UpdateExpiringContracts();
    QDate extensionDate;
    club.GetContractExtensionDate(extensionDate);
    const bool beforeOfferSheets = !rules || !rules->RestrictedFas || !rules->OfferSheetDate.isValid() ||
                                   today < rules->OfferSheetDate;
    if (phase != SEASON_PLAYOFFS && today.month() != 7 && today.month() != 8 && extensionDate.isValid() &&
        extensionDate <= today && beforeOfferSheets) {
        const int days = std::max<int64_t>(0, today.daysTo(league.m_FreeAgencyDate));
        if (g_Random.rand() < extensionChance(days))
            club.KiExtendContracts();
    }
    if (phase == SEASON_OFFSEASON && today.month() >= 7 && league.m_iLeagueType == LEAGUE_SENIOR) {
        if (club.HasParentTeam() && today.month() == 7 && today.day() == 7)
            club.KiPlanRosterNeeds(false);
        if (club.HasOpenContractOffer()) {
            club.KiSignFreeAgents();
        } else if (club.freeAgentNeedRows > 0) {
            // The shortlist drawn when free agency opened holds who was affordable then; the players released
            // since, and those whose asking has fallen over the summer to what the club can pay, are not on it.
            // A club with no offer out looks at its roster and the pool again twice a month, so one left with
            // holes and room is not kept from the market for the rest of the summer.
            if (!club.HasParentTeam() && (today.day() == 1 || today.day() == 15) &&
                !(today.month() == 7 && today.day() == 1))
                club.KiPlanRosterNeeds(false);
            bool anyOpen = false;
            for (int row = 0; row < club.freeAgentNeedRows; ++row)
                anyOpen = anyOpen || club.GetFreeAgentNeed(uint16_t(row), 1) < 98;
            if (!anyOpen) {
                // Every need waits on an answer that will not come: any two skaters will do.
                club.freeAgentNeeds = {-1, 2};
                club.freeAgentNeedRows = 1;
            }
            club.KiMakeFreeAgentOffers();
        }
    }
}

void postDraftRanking(CTeam& club, const CLeague& league, const QDate& today)
{
    if (!g_WorldState || g_WorldState->game_mode == 2 || !club.humanTeam || today.day() != 1 ||
        (today.month() != 1 && today.month() != 6))
        return;
    Draft* draft = Draft::get(league.m_iDraftIndex);
    const int32_t coach = club.GetAssistantCoach();
    if (!draft || coach < 0)
        return;
    const int32_t scout = club.GetBestScout(false);
    CPersonal* sender = CPersonal::get(scout >= 0 ? scout : coach);
    if (!sender)
        return;
    QList<CPlayer*> ranking = draft->m_lPool;
    ranking.removeAll(nullptr);
    std::stable_sort(ranking.begin(), ranking.end(), LessByPerceivedPotentialDesc);
    PostDraftRankingNews(&club, sender, draft->m_iId, ranking.mid(0, draft->m_nPicksPerRound));
}

}  // namespace

double extensionChance(int daysToFiling)
{
    struct Step {
        int aboveDays;
        double chance;
    };
    static const Step kSteps[] = {{175, 0.001}, {150, 0.005}, {100, 0.05}, {75, 0.1}, {60, 0.25},
                                  {30, 0.5},    {20, 0.75},   {15, 0.85},  {10, 0.9}};
    for (const Step& step : kSteps)
        if (daysToFiling > step.aboveDays)
            return step.chance;
    return 0.95;
}

bool dueForJuniorReturn(CPlayer& player, const CTeam& club, const CLeague& league, uint16_t gameLimit)
{
    if (gameLimit == 0 || player.retired || player.GetAge() > 19 || player.FranchiseId != club.id ||
        player.GetPerceivedAbility(&club, &league) > 6.5 || player.CanBeAssignedToAffiliate())
        return false;
    const bool goalie = player.Position == POSITION_GOALIE;
    int season;
    int career;
    if (goalie) {
        player.SumGoalieStats(league.m_iId, -1, -1, 1, -1);
        season = player.GoalieTotals().GamesPlayed;
        player.SumCareerGoalieStats(league.m_iId, GAME_REGULAR_SEASON, -1, -1);
        career = player.GoalieTotals().GamesPlayed;
    } else {
        player.SumSkaterStats(league.m_iId, -1, -1, 1, -1);
        season = player.SkaterTotals().GamesPlayed;
        player.SumCareerSkaterStats(league.m_iId, GAME_REGULAR_SEASON, -1, -1);
        career = player.SkaterTotals().GamesPlayed;
    }
    return season == int(gameLimit) - 1 && career <= 2 * int(gameLimit);
}

QDate LeagueDatesOfPass::once(const CLeague& league, Date Dates::*date, QDate (CLeague::*read)() const)
{
    Date& kept = m_dates[&league].*date;
    if (!kept.known) {
        kept.value = (league.*read)();
        kept.known = true;
    }
    return kept.value;
}

bool LeagueDatesOfPass::eventDay(const CLeague& league, int32_t type, bool tomorrow)
{
    QVarLengthArray<EventAnswer, 4>& answers = m_dates[&league].events;
    for (const EventAnswer& answer : qAsConst(answers))
        if (answer.type == type && answer.tomorrow == tomorrow)
            return answer.day;
    const bool day = eventToday(type, league, tomorrow);
    answers.append({type, tomorrow, day});
    return day;
}

bool LeagueDatesOfPass::protectionDeadline(const CLeague& league, const QDate& today)
{
    int8_t& kept = m_dates[&league].protectionDeadline;
    if (kept < 0)
        kept = protectionDeadlineDay(league, today) ? 1 : 0;
    return kept == 1;
}

QDate LeagueDatesOfPass::regularSeasonEnd(const CLeague& league)
{
    return once(league, &Dates::regularSeasonEnd, &CLeague::GetRegularSeasonEnd);
}

QDate LeagueDatesOfPass::regularSeasonStart(const CLeague& league)
{
    return once(league, &Dates::regularSeasonStart, &CLeague::GetRegularSeasonStart);
}

QDate LeagueDatesOfPass::seasonEnd(const CLeague& league)
{
    return once(league, &Dates::seasonEnd, &CLeague::GetSeasonEndDate);
}

void runClubRoutines(CTeam& club, CLeague& league, const DayContext& day)
{
    LeagueDatesOfPass dates;
    runClubRoutines(club, league, day, dates);
}

void runClubRoutines(CTeam& club, CLeague& league, const DayContext& day, LeagueDatesOfPass& dates)
{
    const QDate& today = day.today;
    const LeagueRules* rules = LeagueRules::get(league.m_nRulesIndex);
    const bool transactionsByComputer = club.IsAiControlled(TASK_TRANSACTIONS);
    if (league.m_bPlayable) {
        returnJuniorsBeforeGameLimit(club, league, rules);
        if (!league.m_lGames.isEmpty() && league.m_lGames.first() && today == league.m_lGames.first()->m_Date) {
            club.transferTargets.clear();
            club.transferTargetCount = 0;
        }
        if (rules && rules->HasSalaryCap() && league.m_nSeasonPhase == SEASON_REGULAR)
            updateInSeasonCap(club, dates.regularSeasonStart(league), dates.regularSeasonEnd(league));
        if (club.returningPlayersFlag) {
            club.KiPlaceReturningPlayers(false);
            club.returningPlayersFlag = false;
        }
        // The manager's scouts start the season's work afresh when he leaves scouting to the computer.
        if (&club == day.human.team && club.IsAiControlled(TASK_SCOUTING) && today.month() == 9 && today.day() == 2) {
            club.ClearScoutAssignments();
            club.KiAssignScoutJobs();
        }
        club.CountDownSigningWindows();
        // Month-end salaries are booked for every club after this pass (dayClubRoutines).
        if (!transactionsByComputer) {
            QDate extensionDate;
            if (club.GetContractExtensionDate(extensionDate) == today)
                club.extensionsOpen = true;
            if (rules && rules->OfferSheetDate.isValid() && today == rules->OfferSheetDate)
                club.offerSheetsOpen = true;
        }
        if (club.IsAiControlled(TASK_ROSTER_MOVES) &&
            ((rules && rules->SeasonCalendarDate.isValid() && today == rules->SeasonCalendarDate.addDays(-2)) ||
             dates.eventDay(league, kRegularSeasonStartEvent, false)))
            club.rosterChanged = true;
        if (club.humanTeam) {
            if (const CLeague* top = findTopLeague()) {
                if ((today.month() == 7 && today.day() == 31) || eventToday(kPreseasonStartEvent, *top) ||
                    eventToday(kRegularSeasonStartEvent, *top) || today == top->GetRegularSeasonEnd())
                    club.ReopenExpiringOffers();
                if (today.day() == 10 || today.day() == 25)
                    club.ReopenRejectedOffers();
            }
        }
        if (club.humanTeam && today == dates.regularSeasonEnd(league))
            tellExpiringContracts(club, transactionsByComputer);
        if (transactionsByComputer)
            runTransactions(club, league, rules, today, dates);
        runClubFarmBalance(club, league, today);  // the 3rd and the 21st in season, the 10th and the 25th in summer
        // Protection lists: on the deadline every club but the manager's names the players tomorrow's expansion
        // draft may not take (the manager's own list is his, or the continue driver's).
        if (&club != day.human.team)
            protectBeforeExpansionDraft(club, league, today, dates.protectionDeadline(league, today));
        runClubTradingBlock(club, league, today);  // about one day in twenty, and 2 July
        const bool seniorClosedDays = league.m_iLeagueType == LEAGUE_SENIOR &&
                                      (today.month() == 6 || (today.month() == 7 && today.day() <= 14));
        if (!club.storedPlayerList2.isEmpty() && transactionsByComputer && !seniorClosedDays) {
            if (!club.HasOpenContractOffer()) {
                const int r = int(g_Random.rand() * 100.0);
                if (r < 75 || league.m_iLeagueType == LEAGUE_SENIOR)
                    club.KiSignRightsPlayers();
            }
            if (league.m_iLeagueType != LEAGUE_SENIOR && today.month() == 8) {
                const int r = int(g_Random.rand() * 100.0);
                if (r < 75)
                    club.KiRecruitJuniors();
            }
        }
        if (today.month() == 6 && today.day() == 30)
            club.UpdateAverageAttendance();
        // A week after the league's season the owner reviews his staff.
        if (today == dates.seasonEnd(league).addDays(7))
            club.KiReviewManagement();
        if (!club.humanTeam) {
            const int64_t toStart = today.daysTo(dates.regularSeasonStart(league));
            if (rules && rules->HasSalaryCap() && (toStart == 6 || toStart == 13 || toStart == 20))
                club.rosterChanged = true;
            if (toStart == 7) {
                club.KiAssignGoalieRoles();
                club.KiAssignRosterRoles();
            }
        }
    }
    postDraftRanking(club, league, today);
    if (league.m_bPlayable && rules && rules->ActiveRoster == 99 && today.day() == 5)
        club.KiSendDownSurplus();
    // The computer names its captains on the pre-season's eve; the manager is asked on its first day, as the
    // letter says.
    if (club.IsAiControlled(TASK_ROSTER_MOVES)) {
        if (dates.eventDay(league, kPreseasonStartEvent, true))
            club.KiAssignCaptains(true, false);
    } else if (club.humanTeam && dates.eventDay(league, kPreseasonStartEvent, false) &&
               (club.captain < 0 || club.firstAlternateCaptain < 0 || club.secondAlternateCaptain < 0)) {
        PostSetCaptainsMessage(&club, &league);
    }
}
