// The day advance's development work: the players' month-end reset, the clubs' monthly and training-camp
// development, the human club's development, adjustment and cleared-waivers letters and the staff reminders.
#include "sim/development_day.h"
#include "foundation/routine_clock.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "news/roster_letters.h"
#include "news/text_category_news.h"
#include "sim/day_advance.h"
#include "sim/player_development.h"
#include "world/face_holders.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/leagues/preseason_eve.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QSet>
#include <algorithm>

namespace {

constexpr uint16_t kHistoricalGame = 2;
constexpr int kCampPasses = 4;

// The concern kinds of a player still settling in at a new club.
constexpr uint16_t kSlightAdjustment = 32;
constexpr uint16_t kSomeAdjustment = 33;
constexpr uint16_t kHeavyAdjustment = 34;

bool lastDayOfMonth(const QDate& today)
{
    return today.isValid() && today.day() == today.daysInMonth();
}

uint16_t gameMode()
{
    return g_WorldState ? g_WorldState->game_mode : 0;
}

bool historicalOwnDevelopment()
{
    return gameMode() == kHistoricalGame && g_GameSettings && g_GameSettings->hist_development == 1;
}

// The club's players for its development: in a played league its organisation's players who play for it, its
// own roster first and then each parent's; elsewhere every player who plays for it.
QList<CPlayer*> developmentList(CTeam& club, const CLeague& league, PlayersByClub& others, bool& othersBuilt)
{
    QList<CPlayer*> players;
    if (!league.m_bPlayable) {
        if (!othersBuilt) {
            others = playersByClub();
            othersBuilt = true;
        }
        return others.value(club.id);
    }
    QSet<const CPlayer*> seen;
    auto addFrom = [&](const CTeam& roster) {
        for (CPlayer* player : roster.franchiseRoster)
            if (player && player->GetTeamId() == club.id && !seen.contains(player)) {
                seen.insert(player);
                players.append(player);
            }
    };
    addFrom(club);
    for (const CTeam* parent : club.GetParentTeams())
        if (parent)
            addFrom(*parent);
    return players;
}

}  // namespace

PlayersByClub playersByClub()
{
    PlayersByClub byClub;
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (player && !player->IsSlotFree() && !player->retired && player->GetTeamId() >= 0)
            byClub[player->GetTeamId()].append(player);
    return byClub;
}

bool clubDevelopsToday(const CLeague& league, const QDate& today)
{
    if (!developmentSwitchedOn(true) || !today.isValid())
        return false;
    if (today == preseasonEveDate(&league, today))
        return true;
    return lastDayOfMonth(today) && (today.month() < 6 || today.month() > 8);
}

void developClub(CTeam& club, const CLeague& league, const QDate& today, PlayersByClub& others, bool& othersBuilt)
{
    RKV_TIME_ROUTINE("developClub");
    if (!clubDevelopsToday(league, today))
        return;
    const bool onEve = today == preseasonEveDate(&league, today);
    if (league.m_bPlayable && club.IsAiControlled(TASK_TRAINING))
        club.KiAssignTrainingFocus();
    QList<CPlayer*> players = developmentList(club, league, others, othersBuilt);
    if (onEve) {
        // A player who was in another league's camp this season does not train in a second one.
        players.erase(std::remove_if(players.begin(), players.end(), [](const CPlayer* p) { return p->SeasonFlag; }),
                      players.end());
        for (CPlayer* player : qAsConst(players))
            player->SeasonFlag = true;
    }
    if (players.isEmpty())
        return;
    const int passes = onEve ? kCampPasses : 1;
    for (int pass = 0; pass < passes; ++pass) {
        club.CalculateTrainingFactors(players);
        developPlayers(players, &club);
    }
}

void postAdjustmentReport(CTeam& club, const QDate& today)
{
    RKV_TIME_ROUTINE("postAdjustmentReport");
    if (today.day() != 2 || !club.IsHumanControlled())
        return;
    QList<CPlayer*> serious, adjusting, rapid;
    QSet<const CPlayer*> seen;
    auto sort = [&](CPlayer* player) {
        if (!player || seen.contains(player))
            return;
        seen.insert(player);
        if (player->HasHappinessModifier(kHeavyAdjustment))
            serious.append(player);
        else if (player->HasHappinessModifier(kSomeAdjustment))
            adjusting.append(player);
        else if (player->HasHappinessModifier(kSlightAdjustment))
            rapid.append(player);
    };
    for (CPlayer* player : qAsConst(club.franchiseRoster))
        sort(player);
    for (const CTeam* parent : club.GetParentTeams())
        if (parent)
            for (CPlayer* player : parent->franchiseRoster)
                if (player && player->GetTeamId() == club.id)
                    sort(player);
    if (!serious.isEmpty() || !adjusting.isEmpty() || !rapid.isEmpty())
        PostNewPlayersReportMessage(&club, serious, adjusting, rapid);
}

void postClearedWaivers(CTeam& club)
{
    RKV_TIME_ROUTINE("postClearedWaivers");
    // Names of players who have left the list (released, retired, gone) are forgotten.
    club.clearedWaiversNamed.erase(
        std::remove_if(club.clearedWaiversNamed.begin(), club.clearedWaiversNamed.end(),
                       [&club](int32_t id) {
                           return std::none_of(club.storedPlayerList4.cbegin(), club.storedPlayerList4.cend(),
                                               [id](const CPlayer* p) { return p && p->id == id; });
                       }),
        club.clearedWaiversNamed.end());
    if (!club.humanTeam || club.storedPlayerList4.isEmpty())
        return;
    // The list stays for the release dialog; the letter names each player once.
    QList<CPlayer*> fresh;
    for (CPlayer* player : qAsConst(club.storedPlayerList4))
        if (player && !club.clearedWaiversNamed.contains(player->id)) {
            fresh.append(player);
            club.clearedWaiversNamed.append(player->id);
        }
    if (!fresh.isEmpty())
        PostClearedWaiversMessage(&club, fresh);
}

void chooseMonthlyGoalieRotation(CTeam& club, const QDate& today)
{
    RKV_TIME_ROUTINE("chooseMonthlyGoalieRotation");
    if (today.day() != 1)
        return;
    if (!club.humanTeam || club.IsAiControlled(TASK_LINEUPS) || (g_GameSettings && g_GameSettings->goalie_start))
        club.KiChooseGoalieRotation();
}

void postStaffContractReminder(CPersonal& person, const QDate& today)
{
    // Most members are not in their contract's last year: they are passed over before the routine's clock, which
    // would cost more than the test.
    if (person.contractYears != 1 || person.job == JOB_TEAM_OWNER)
        return;
    // Nor do the letters concern anybody but a human manager and the staff of a human club: the others (the free
    // men among them, whose pools grow with the career) are passed over before the clock too.
    CTeam* club = CTeam::get(person.teamId);
    if (!club || (!person.humanManager && !club->humanTeam))
        return;
    RKV_TIME_ROUTINE("postStaffContractReminder");
    const CLeague* league = CLeague::get(club->GetLeagueId());
    if (!league || !league->m_FreeAgencyDate.isValid())
        return;
    const qint64 daysBefore = today.daysTo(league->m_FreeAgencyDate);
    if (person.humanManager) {
        if (daysBefore == 25)
            PostManagerExtensionOfferMessage(club, &person);
    } else if (club->humanTeam && daysBefore == 20) {
        PostStaffExtensionRequestMessage(club, &person);
    }
}

// The phases of AdvanceWorldDate that are wholly development work.

void dayPersonUpkeep(DayContext&)
{
    RKV_TIME_ROUTINE("dayPersonUpkeep");
    // Only a person with a face has one to age: the index of those who hold one, not every staff member ever kept
    // and every player, in the same order.
    face_holders::forEachInListOrder([](CPerson& person) { person.AgeFace(); });
}

void dayMonthEndReset(DayContext& day)
{
    RKV_TIME_ROUTINE("dayMonthEndReset");
    const QDate& today = day.today;
    if (lastDayOfMonth(today)) {
        const bool collectUnattached = historicalOwnDevelopment();
        for (CPlayer* player : qAsConst(g_PlayerList)) {
            if (!player)
                continue;
            // Today's development refills the list, so the report shows this month-end's growth.
            player->MonthlyAttributeGains.clear();
            if (player->IsSlotFree() || player->retired)
                continue;
            const CTeam* club = CTeam::get(player->GetTeamId());
            // The computer sets the programmes again; a human manager's own choice stays.
            if (!club || club->IsAiControlled(TASK_TRAINING))
                std::fill(std::begin(player->Training.FirstFlags), std::end(player->Training.FirstFlags), false);
            player->ResetMonthlyCounters(false);
            if (collectUnattached && player->GetFranchiseId() == -1)
                day.unattachedHistoricalPlayers.append(player);
            if (player->GetAge() <= 20)
                player->GrowTaller();
        }
    }
    const bool positionDay = (today.month() == 3 || today.month() == 12) && today.day() == 5;
    const bool juniorDay = today.month() == 6 && today.day() == 1;
    if (!positionDay && !juniorDay)
        return;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->IsSlotFree() || player->retired)
            continue;
        if (positionDay) {
            const CTeam* club = CTeam::get(player->GetTeamId());
            const CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
            if (league && !league->m_bPlayable)
                player->TrainPositions();
        }
        if (juniorDay && player->JuniorStatus == JUNIOR_STATUS_COLLEGE && player->GetAge() >= 18 &&
            player->GetAge() <= 21)
            player->JuniorTeamLeague = -1;
    }
}

void dayUnattachedHistoricalDevelopment(DayContext& day)
{
    RKV_TIME_ROUTINE("dayUnattachedHistoricalDevelopment");
    if (!lastDayOfMonth(day.today) || !historicalOwnDevelopment()) {
        day.unattachedHistoricalPlayers.clear();
        return;
    }
    if (!day.unattachedHistoricalPlayers.isEmpty())
        developPlayers(day.unattachedHistoricalPlayers, nullptr);
    day.unattachedHistoricalPlayers.clear();
}

void dayDevelopmentReport(DayContext& day)
{
    RKV_TIME_ROUTINE("dayDevelopmentReport");
    if (!day.human.team || (day.developmentLines.isEmpty() && day.declineLines.isEmpty()))
        return;
    const CLeague* league = CLeague::get(day.human.team->GetLeagueId());
    const QDate eve = preseasonEveDate(league, day.today);
    PostDevelopmentReportMessage(day.human.team, day.developmentLines, day.declineLines,
                                 eve.isValid() && eve == day.today);
}
