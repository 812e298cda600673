// The roster screen's status line.
#include "app/roster/roster_status_line.h"

#include "app/roster/roster_view.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"
#include "world/teams/team_roster_support.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <limits>

namespace {

// These are free functions without a QObject `tr`, so the "RosterScreen" context is named here. It
// must match the context under which the translations are stored.
QString tr(const char* text)
{
    return QCoreApplication::translate("RosterScreen", text);
}

bool excluded(const CPlayer& player)
{
    return player.retired || player.IsSlotFree();
}

// Holds a 64-bit amount within the 32-bit range instead of letting the cast change its value:
// 3,000,000,000 becomes 2,147,483,647.
int32_t clampedMoney(int64_t amount)
{
    return int32_t(std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The limits and money of a club in its league, as the active-roster and farm-team lines show them.
void fillClubLimits(RosterStatusValues& v, const CTeam& club)
{
    const CLeague* league = CLeague::get(club.GetLeagueId());
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    // A `SalaryCap` of 0 means no cap. The flag decides both which payroll is added up and whether
    // the cap is shown as a number or as "None".
    const bool capped = rules && rules->SalaryCap > 0;
    v.activeRoster = club.GetActiveRosterCount();
    // Both 0 and 99 or more mean that no active-roster maximum is counted. The flag later picks
    // the text with the "Active Roster" part; with 23 it is shown, with 99 it is not.
    v.countsActiveRoster = rules && rules->ActiveRoster > 0 && rules->ActiveRoster < 99;
    // Rules that keep no roster maximum (0) show none, as college and junior A leagues do.
    if (!rules || rules->ActiveRoster == 0 ||
        (league && (league->m_iLeagueType == LEAGUE_COLLEGE || league->m_iLeagueType == LEAGUE_JUNIOR_A)))
        v.rosterMax = QStringLiteral("-");
    else
        v.rosterMax = QString::number(rules->ActiveRoster);
    // Under a cap the cap hits the cap counts; without one the season's salaries of the players under contract
    // with the club, the figures its lists show (the club's expenses still to pay this season are the finances').
    const int64_t payroll = int64_t(capped ? club.GetPayroll(true, true, false) : clubContractSalaries(club));
    // The cap penalty is added with or without a cap. The sum is made in 64 bits and clamped only
    // afterwards.
    v.payroll = moneyToString(clampedMoney(payroll + club.CurrentCapPenalty()));
    // The league's cap, as its letters tell it: the cap of today (the club's in-season cap, the off-season
    // allowance over the league's) and the room under it stand on Finances and the money boxes.
    v.cap = capped ? moneyToString(rules->SalaryCap) : tr("None");
    v.floor = rules && rules->SalaryFloor > 0 ? moneyToString(rules->SalaryFloor) : tr("None");
    v.dressedMax = rules ? QString::number(rules->DressedList) : QStringLiteral("-");
    // Without rules the limit is 99, which `rosterStatusText` reads as no limit, so the foreigner
    // part is left out. The prospect minimum of 0 below does the same for the "Under" part.
    v.foreignerLimit = rules ? roster::foreignerLimitOf(club, league, rules) : 99;
    v.prospectAge = rules ? rules->ProspectsAge : 0;
    v.prospectMinimum = rules ? rules->MinProspects : 0;
}

}  // namespace

// Walks the whole player list rather than the listed players, so the count doesn't depend on the
// filter or on what the table shows. Each player must pass the exclusions first and then play for
// the club itself or for a team whose parent it is.
int rosterCountedContracts(const CTeam& team)
{
    int count = 0;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || excluded(*player) || player->GetFranchiseId() != team.GetId() || player->GetTryoutContract())
            continue;
        // Both conditions are needed: a player on waivers with another `WaiverClaimTeam` value
        // still counts, and so does one with -2 who is not on waivers.
        if (player->WaiverClaimTeam == -2 && player->IsOnWaivers())
            continue;
        // The lookup may give null for a player without a team, hence the test before
        // `IsParentTeam`.
        const CTeam* playsFor = CTeam::get(player->GetTeamId());
        if (player->GetTeamId() == team.GetId() || (playsFor && playsFor->IsParentTeam(team.GetId())))
            ++count;
    }
    return count;
}

// Fills only what the text of the chosen kind needs and leaves the rest at the defaults. All-Star
// and national teams return early, before any league or rules are read. A view that matches no
// branch keeps the kind `Plain`, whose text uses the listed count alone.
RosterStatusValues rosterStatusValues(const CTeam* team, int view, const QList<CPlayer*>& listed)
{
    RosterStatusValues v;
    v.listed = listed.size();
    if (!team)
        return v;
    if (team->teamType == TEAM_TYPE_ALL_STAR) {
        v.kind = RosterStatusValues::AllStar;
        return v;
    }
    if (team->teamType == TEAM_TYPE_NATIONAL) {
        v.kind = RosterStatusValues::National;
        // Counts the team's own roster, not the listed players, so the goalie and skater numbers
        // stay the same when the view shows the candidates.
        for (const CPlayer* player : team->nationalRoster)
            if (player)
                ++(player->IsSkater() ? v.skaters : v.goalies);
        return v;
    }
    const CLeague* league = CLeague::get(team->GetLeagueId());
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    // Foreigners and prospects are judged against the team on view, also when a farm team's roster
    // is listed. The farm text prints neither, so these two counts reach the screen only in the
    // active-roster view.
    for (const CPlayer* player : listed) {
        if (!player)
            continue;
        if (player->Dressed)
            ++v.dressed;
        if (league && league->IsPlayerForeigner(player, team))
            ++v.foreigners;
        if (team->IsProspect(player))
            ++v.prospects;
    }
    if (view == ROSTER_VIEW_ACTIVE) {
        v.kind = RosterStatusValues::Active;
        fillClubLimits(v, *team);
    } else if (view >= 0) {
        v.kind = RosterStatusValues::Farm;
        // When the id names no team the columns show "-". `countsActiveRoster` stays false, so the
        // shorter farm text is used and no active-roster figure appears.
        if (const CTeam* farm = CTeam::get(view))
            fillClubLimits(v, *farm);
        else
            v.rosterMax = v.dressedMax = v.payroll = v.cap = v.floor = QStringLiteral("-");
    } else if (view == ROSTER_VIEW_CONTRACTS) {
        v.kind = RosterStatusValues::Contracts;
        v.counted = rosterCountedContracts(*team);
        v.limit = rules && rules->ContractMaximum != 0 ? QString::number(rules->ContractMaximum) : QStringLiteral("-");
    } else if (view == ROSTER_VIEW_PROTECTED) {
        v.kind = RosterStatusValues::Protected;
        // Null entries and tryout contracts are left out here, so this count can be lower than
        // `listed`.
        for (CPlayer* player : listed)
            if (player && !player->GetTryoutContract())
                ++v.counted;
        v.limit = rules && rules->PlayerProtectedList != 0 ? QString::number(rules->PlayerProtectedList)
                                                           : QStringLiteral("-");
    }
    return v;
}

// The placeholders are numbered by the order of the arguments, not by their place in the sentence,
// so %6 may stand before %4. When a text changes, its numbers and its argument list must be kept
// in step.
QString rosterStatusText(const RosterStatusValues& v)
{
    const QString n = QString::number(v.listed);
    const QString d = QString::number(v.dressed);
    // A limit of 99 or more hides the foreigner part: 98 is shown, 99 is not.
    const bool foreigners = v.foreignerLimit < 99;
    const bool prospects = v.prospectMinimum > 0;
    const QString fl = QString::number(v.foreignerLimit);
    const QString ua = QString::number(v.prospectAge);
    const QString p = QString::number(v.prospects);
    const QString pm = QString::number(v.prospectMinimum);
    const QString f = QString::number(v.foreigners);
    switch (v.kind) {
    case RosterStatusValues::AllStar:
    case RosterStatusValues::Plain:
        return tr("Number of players: %1").arg(n);
    case RosterStatusValues::National:
        // The 3 and 20 are fixed parts of the text; only the two counts are filled in.
        return tr("Goalies: %1 / 3, Skaters: %2 / 20").arg(v.goalies).arg(v.skaters);
    case RosterStatusValues::Contracts:
    case RosterStatusValues::Protected:
        return tr("Number of players: %1 / %2").arg(v.counted).arg(v.limit);
    case RosterStatusValues::Farm:
        if (v.countsActiveRoster)
            return QStringLiteral("Number of players: %1 - Active Roster: %2 / %3 (Dressed: %6 / %8)  -   Salary: %4  "
                                  "(Team Salary Cap: %5 / Floor: %7 )")
                .arg(n, QString::number(v.activeRoster), v.rosterMax, v.payroll, v.cap, d, v.floor, v.dressedMax);
        return QStringLiteral("Number of players: %1 / %2 (Dressed: %5 / %7)  -   Salary: %3  (Team Salary Cap: %4 / "
                              "Floor: %6 )")
            .arg(n, v.rosterMax, v.payroll, v.cap, d, v.floor, v.dressedMax);
    // Only the active roster goes on to the code below, which picks one of eight texts: with or
    // without the active-roster count, the foreigner part and the prospect part.
    case RosterStatusValues::Active:
        break;
    }
    if (v.countsActiveRoster) {
        const QString a = QString::number(v.activeRoster);
        // One `arg` call takes at most nine strings, so the rest follow in a second call. That
        // call fills the lowest numbers still left: here %10 to %13 get the foreigner limit, the
        // age, the prospects and their minimum.
        if (foreigners && prospects)
            return tr("Number of players: %1 - Active Roster: %2 / %3 (Dressed: %6 / %8) (Foreigner: %9 / %10) "
                      "(Under %11: %12 / Minimum %13) -   Salary: %4  (Team Salary Cap: %5 / Floor: %7)")
                .arg(n, a, v.rosterMax, v.payroll, v.cap, d, v.floor, v.dressedMax, f)
                .arg(fl, ua, p, pm);
        if (foreigners)
            return tr("Number of players: %1 - Active Roster: %2 / %3 (Dressed: %6 / %8) (Foreigner: %9 / %10) -   "
                      "Salary: %4  (Team Salary Cap: %5 / Floor: %7)")
                .arg(n, a, v.rosterMax, v.payroll, v.cap, d, v.floor, v.dressedMax, f)
                .arg(fl);
        // Without the foreigner part the numbers move up: the age takes %9, the prospects %10 and
        // the minimum %11.
        if (prospects)
            return tr("Number of players: %1 - Active Roster: %2 / %3 (Dressed: %6 / %8) (Under %9: %10 / Minimum "
                      "%11) -   Salary: %4  (Team Salary Cap: %5 / Floor: %7)")
                .arg(n, a, v.rosterMax, v.payroll, v.cap, d, v.floor, v.dressedMax, ua)
                .arg(p, pm);
        return tr("Number of players: %1 - Active Roster: %2 / %3 (Dressed: %6 / %8)  -   Salary: %4  (Team Salary "
                  "Cap: %5 / Floor: %7)")
            .arg(n, a, v.rosterMax, v.payroll, v.cap, d, v.floor, v.dressedMax);
    }
    // These four texts lack the active-roster figure, so each later number is one lower than
    // above: the roster maximum is %2 instead of %3 and the payroll %3 instead of %4.
    if (foreigners && prospects)
        return tr("Number of players: %1 / %2 (Dressed: %5 / %7) (Foreigner: %8 / %9) (Under %10: %11 / Minimum %12) "
                  "-   Salary: %3  (Team Salary Cap: %4 / Floor: %6 )")
            .arg(n, v.rosterMax, v.payroll, v.cap, d, v.floor, v.dressedMax, f, fl)
            .arg(ua, p, pm);
    if (foreigners)
        return tr("Number of players: %1 / %2 (Dressed: %5 / %7) (Foreigner: %8 / %9) -   Salary: %3  (Team Salary "
                  "Cap: %4 / Floor: %6 )")
            .arg(n, v.rosterMax, v.payroll, v.cap, d, v.floor, v.dressedMax, f, fl);
    // The age is %8 here and the prospects %9, which fills the first call; the minimum is left for
    // %10.
    if (prospects)
        return tr("Number of players: %1 / %2 (Dressed: %5 / %7) (Under %8: %9 / Minimum %10) -   Salary: %3  (Team "
                  "Salary Cap: %4 / Floor: %6 )")
            .arg(n, v.rosterMax, v.payroll, v.cap, d, v.floor, v.dressedMax, ua, p)
            .arg(pm);
    return tr("Number of players: %1 / %2 (Dressed: %5 / %7)  -   Salary: %3  (Team Salary Cap: %4 / Floor: %6 )")
        .arg(n, v.rosterMax, v.payroll, v.cap, d, v.floor, v.dressedMax);
}
