// The release of players' rules: excess counts, title and status lines, the listed players and the releases.
#include "app/contracts/release_players.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/teams/team_money.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("RemovePlayersScreen", text);
}

// A foreigner maximum of this value or more counts as no limit; the foreigners count then stays at
// its default of 0.
constexpr int kNoForeignerCap = 99;

int countOrganisation(const CTeam& club)
{
    return int(club.CountOrganisationPlayers());
}

}  // namespace

// Negative results are kept as room left. With a contract maximum of 50, 48 players and 4 open
// offers give 2 to release, while 45 and 2 give -3. Open offers count because each may still
// become a contract.
ReleaseCounts releaseCounts(const CTeam& club, const LeagueRules& rules)
{
    ReleaseCounts counts;
    if (rules.MaxForeignPlayers < kNoForeignerCap)
        counts.foreigners = int(club.CountActiveForeigners()) - int(rules.MaxForeignPlayers);
    if (rules.ContractMaximum != 0)
        counts.players = countOrganisation(club) + int(club.CountOpenContractOffers()) - int(rules.ContractMaximum);
    return counts;
}

QString releaseLine(const ReleaseCounts& counts)
{
    const int f = counts.foreigners;
    const int p = counts.players;
    if (f < 1 && p < 1)
        return tr("Your roster is correct.");
    QString text = QStringLiteral("RELEASE: ");
    if (f < 1)
        return text + QStringLiteral("%1 players").arg(p);
    if (p < 1)
        return text + QStringLiteral("%1 foreigners").arg(f);
    // A released foreigner is also a released player, so the larger number covers both limits: 3
    // players and 2 foreigners over give "3 players (2 foreigners)", 1 and 4 give "4 players (4
    // foreigners)".
    return text + QStringLiteral("%1 players (%2 foreigners)").arg(std::max(p, f)).arg(f);
}

QString releaseStatusLine(int listed, const CTeam& club, const LeagueRules& rules)
{
    const bool cap = rules.SalaryCap > 0;
    // Under a cap the cap hits; without one the season's salaries, the payroll Finances names.
    const int32_t payroll = cap ? club.GetPayroll(true, true, false) : clubContractSalaries(club);
    // The compensation is added on either basis, with or without a cap.
    const QString pay = moneyToString(payroll + club.GetPlayerCompensation());
    const QString capText = cap ? moneyToString(rules.SalaryCap) : tr("None");
    const QString floor = rules.SalaryFloor > 0 ? moneyToString(rules.SalaryFloor) : tr("None");
    // A separate pattern is needed because arg() fills the lowest-numbered placeholder left. The
    // integers go in first and the three money texts then take the remaining ones in order, so
    // adding a placeholder means renumbering and keeping the calls in step.
    if (rules.ContractMaximum == 0)
        return tr("Number of players: %1 -   Salary: %2  ( Salary Cap: %3 / Floor: %4)")
            .arg(listed)
            .arg(pay, capText, floor);
    return tr("Number of players: %1 / %2 -   Salary: %3  ( Salary Cap: %4 / Floor: %5 )")
        .arg(listed)
        .arg(rules.ContractMaximum)
        .arg(pay, capText, floor);
}

QList<CPlayer*> releasablePlayers(const CTeam& club, const std::function<bool(const CPlayer&)>& filter)
{
    QList<CPlayer*> players;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        // The players the contract maximum counts: the organisation's, tryouts left out.
        if (!player || player->IsSlotFree() || player->retired || player->FranchiseId != club.GetId())
            continue;
        if (player->HasTryoutContract())
            continue;
        // Calling an empty std::function throws, so a missing filter has to be tested for and lets
        // everyone pass.
        if (!filter || filter(*player))
            players.append(player);
    }
    return players;
}

bool mayReleaseFor(const CTeam* club)
{
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    // The null tests come first, so no club or no current manager simply means no permission.
    return club && manager && manager->teamId == club->GetId();
}

bool releaseClubPlayer(CTeam& club, CPlayer* player)
{
    // Rebuilds the list at the moment of release, so a player who has left, retired or moved to a
    // tryout contract since the screen was filled is turned down here.
    if (!player || !releasablePlayers(club).contains(player))
        return false;
    club.ReleasePlayer(player, false);
    return true;
}

// The number is the difference between the releasable players before and after, so the first count
// must be taken before the releases. It is 0 when nobody had to go.
int releaseByAssistant(CTeam& club)
{
    const int before = releasablePlayers(club).size();
    club.KiReleaseExcessContracts();
    return before - releasablePlayers(club).size();
}
