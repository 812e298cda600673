// The small routines the day advance runs for every player: a day of salary, the monthly counters, the scouting
// error that shrinks with age, the weekly progress of other clubs' scouting, and the fixed order of a player's
// day.
#include "world/players/player.h"

#include "foundation/globals.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/players/calendar_day.h"
#include "world/players/player_contract_support.h"
#include "world/players/player_ratings.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"

#include <algorithm>
#include <cmath>

namespace {

// A report's level counts the scouting passes behind it; at the top level the report is fully scouted and is
// kept up week by week until it goes stale, which leaves it one level lower.
constexpr uint16_t kScoutReportFull = 4;

}  // namespace

void CPlayer::PayDailySalary()
{
    const Contract* contract = GetContract(false, false);
    CTeam* organisation = contracts::organisationOf(*this);
    if (!contract || !organisation)
        return;
    const int32_t salary = contract->GetSalary(contract->CurrentSeason, teamId == FranchiseId ? 0 : 1);
    const double day = double(salary) / double(calendarDayOf(contracts::today()).daysInYear);
    organisation->playerSalariesThisMonth += day;
    // The whole-number total drops each day's fraction.
    organisation->playerExpensesToDate = int32_t(std::trunc(double(organisation->playerExpensesToDate) + day));
}

void CPlayer::ResetMonthlyCounters(bool withFlags)
{
    if (withFlags) {
        Training.FirstFlags[0] = false;
        Training.FirstFlags[1] = false;
    }
    Training.LastFlags[1] = false;
    CareerFirstSeason = -1;
    CareerLastSeason = -1;
}

void CPlayer::ShrinkScoutingError()
{
    if (ScoutingError != 0) {
        static const int kSteps[] = {3, 3, 4, 4, 5, 6, 7};  // ages 21 to 27
        const int age = GetAge();
        const int step = age <= 18 ? 1 : age <= 20 ? 2 : age <= 27 ? kSteps[age - 21] : 0;
        ScoutingError = ScoutingError > 0 ? std::max(0, ScoutingError - step) : std::min(0, ScoutingError + step);
    }
    const double error = ScoutingError;
    for (ScoutReport* report : qAsConst(ScoutReports)) {
        if (!report)
            continue;
        for (double* value : {&report->abilityError, &report->potentialError}) {
            if (error < 0.0 ? *value < error : *value > error)
                *value = error;
        }
    }
}

void CPlayer::ProgressScoutReports()
{
    const CTeam* organisation = contracts::organisationOf(*this);
    const QDate today = contracts::today();
    for (ScoutReport* report : qAsConst(ScoutReports)) {
        // A fully scouted report of a club outside his organisation goes stale week by week.
        if (!report || report->level != kScoutReportFull)
            continue;
        const int32_t ownerId = report->teamId;
        const CTeam* owner = ownerId >= 0 && ownerId < g_TeamList.size() ? g_TeamList.at(ownerId) : nullptr;
        if (!owner || ownerId == FranchiseId || ownerId == teamId ||
            (organisation && organisation->IsParentTeam(ownerId)))
            continue;
        const qint64 weeks = report->updateDate.isValid() ? report->updateDate.daysTo(today) / 7 : 0;
        if (weeks <= 0 || !(g_Random.randScaled(100.0) < double(weeks)))
            continue;
        // The error grows away from 0, but never past his own scouting error.
        const double step = std::floor(g_Random.randScaled(20.0) + 0.5);
        const double limit = ScoutingError;
        double error = report->abilityError;
        if (error < 0.0) {
            error -= step;
            if (error < limit)
                error = limit;
        } else {
            error += step;
            if (error > limit)
                error = limit;
        }
        report->abilityError = error;
        double value = std::clamp(Ability + Ability / 100.0 * error, Ability - 0.5, Ability + 0.5);
        const CLeague* league = g_LeagueList.value(owner->leagueId, nullptr);
        if (league) {
            const uint16_t* q = league->m_nLevelGaps;
            value += player_ratings::leagueQualityAverage(Position == POSITION_GOALIE, q[RATING_MENTAL],
                                                          q[RATING_PHYSICAL], q[RATING_OFFENSE], q[RATING_DEFENSE],
                                                          q[RATING_GOALIE]) /
                     25.0 * 0.4;
        }
        report->perceivedAbility = value;
        if (report->perceivedPotential < value)
            report->perceivedPotential = value;
        report->level = kScoutReportFull - 1;
    }
}

ScoutReport* CPlayer::GetUnownedScoutReport() const
{
    for (ScoutReport* report : ScoutReports)
        if (report && report->teamId == -1)
            return report;
    return nullptr;
}

void CPlayer::RunDailyRoutines(const QDate& today, bool playable, DevelopmentReport* report)
{
    if (IsSlotFree() || retired)
        return;
    const CalendarDay day = calendarDayOf(today);  // a copy: the routines below may ask for another date
    if (day.month == 8 && day.dayOfMonth == 15)
        ExpireDraftRights(true);
    if (day.month % 3 == 1 && day.dayOfMonth == 1)
        RollMoveReluctance();
    // A club's asking fee is forgotten a month after the last bid was weighed.
    if (askingFee >= 1 && askingFeeDate.isValid() && askingFeeDate.addDays(30) < today)
        askingFee = 0;
    CTeam* club = contracts::clubOf(*this);
    const CLeague* league = contracts::leagueOfTeam(club);
    if (playable) {
        RecoverCondition();
        UpdateHappinessModifiers();
        // Each player's ice time is reviewed once a month in the regular season: even ids on the 7th, odd ids on
        // the 14th; players on the injury list are left alone.
        const int reviewDay = GetId() % 2 == 0 ? 7 : 14;
        if (day.dayOfMonth == reviewDay && RosterStatus != 1 && league && league->m_nSeasonPhase == SEASON_REGULAR)
            CheckIceTime();
    }
    RunDevelopmentDay(today, report);
    if (InjuryId >= 0 && !InjuryOnHold)
        UpdateInjury();
    // The injury list keeps him a minimum stay; after it a computer club takes him back with its roster moves,
    // and the human club's manager hears that he is ready. A player who healed on the active roster while a
    // stand-in played for him is back too: the stand-in goes back with the same moves.
    if (InjuredReserveDaysLeft > 0)
        --InjuredReserveDaysLeft;
    if (InjuredReserveDaysLeft == 0 && club && league && league->m_bPlayable && !club->returningPlayersFlag &&
        InjuryId < 0 && (RosterStatus == 1 || (RosterStatus == 0 && InjuryReplacement >= 0)) &&
        club->IsAiControlled(TASK_ROSTER_MOVES))
        club->returningPlayersFlag = true;
    if (report && club && club == report->humanClub && RosterStatus == 1 && InjuredReserveDaysLeft == 0 && InjuryId < 0)
        club->returnedPlayerToReport = id;
    if (FranchiseId >= 0)
        PayDailySalary();
    if (Position == POSITION_GOALIE)
        RecoverGoalieFreshness();
    AdvanceAbsences();
    // Other clubs' scouting moves on once a week, on Tuesdays, from September to May.
    if (day.dayOfWeek == Qt::Tuesday && (day.month >= 9 || day.month <= 5))
        ProgressScoutReports();
    // Last: a player retiring on 30 June leaves the active list. The draw is only held on 1 January and
    // 30 June, and DrawRetirement reads and changes nothing on any other day: the daily pass asks only then.
    if ((day.month == 1 && day.dayOfMonth == 1) || (day.month == 6 && day.dayOfMonth == 30))
        DrawRetirement(today);
}
