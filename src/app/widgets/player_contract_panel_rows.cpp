// The contract box's rows: contracted club, salary, cap hit, expiry with a renewal, waivers, free agency, minor option.
#include "app/widgets/player_contract_panel_rows.h"

#include "database/database.h"
#include "foundation/number_text.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <algorithm>
#include <limits>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PlayerContractLabel", text);
}

// The waiver season of a player whose exemption has not been worked out.
constexpr uint16_t kNoWaiverSeason = 9999;
// Where a league has no valid season-change day, its season ends in June.
constexpr int kDefaultSeasonEndMonth = 6;

const CLeague* leagueOf(const CTeam* team)
{
    return team ? CLeague::get(team->GetLeagueId()) : nullptr;
}

const LeagueRules* rulesOf(const CLeague* league)
{
    return league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
}

int seasonEndMonth(const CLeague& league)
{
    return league.m_FreeAgencyDate.isValid() ? league.m_FreeAgencyDate.month() : kDefaultSeasonEndMonth;
}

// Whole dollars, truncated; a damaged figure beyond the money range is held at its edge.
int32_t wholeDollars(double amount)
{
    const double low = double(std::numeric_limits<int32_t>::min());
    const double high = double(std::numeric_limits<int32_t>::max());
    return int32_t(std::clamp(amount, low, high));
}

QString waiverText(const CPlayer& player)
{
    // Working out the waiver status fills in his exemption season on first use; nothing else of him changes.
    const bool eligible = const_cast<CPlayer&>(player).IsWaiverEligible(true, false);
    if (player.WaiverSeason < kNoWaiverSeason)
        return (eligible ? tr("Yes (%1)") : tr("No (%1)")).arg(player.WaiverSeason);
    return eligible ? tr("Yes") : tr("No");
}

QString freeAgentTypeText(const CPlayer& player, const Contract* renewal, const LeagueRules* organisationRules)
{
    const QString unrestricted = tr("Unrestricted FA");
    const QString restricted = tr("Restricted FA");
    if (organisationRules) {
        if (!organisationRules->HasRestrictedFreeAgents())
            return tr("-");
        // The rules of his organisation's league, whose rules his contract falls under, not those of the club he
        // plays for.
        if (renewal)
            return int(renewal->GetYearsLeft()) + 1 + int(player.GetAge()) > int(organisationRules->RestrictedAge)
                       ? unrestricted
                       : restricted;
        return player.UnrestrictedAtEnd ? unrestricted : restricted;
    }
    const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    const CLeague* managerLeague = manager ? leagueOf(CTeam::get(manager->GetTeamId())) : nullptr;
    const LeagueRules* managerRules = rulesOf(managerLeague);
    if (!managerRules || !managerRules->HasRestrictedFreeAgents())
        return tr("-");
    return player.UnrestrictedAtEnd && player.GetLeagueRightsTeam(managerLeague->GetId()) < 0 ? unrestricted
                                                                                                 : restricted;
}

}  // namespace

int contractExpiryYear(const Contract& contract, const QDate& today, int seasonEndMonth)
{
    const int years = int(contract.GetYearsLeft());
    return today.year() + (today.month() > seasonEndMonth ? years : years - 1);
}

QString contractExpiryText(const Contract& contract, const Contract* renewal, const QDate& today, int seasonEndMonth)
{
    const int end = contractExpiryYear(contract, today, seasonEndMonth);
    QString text = QString::number(end);
    if (renewal)
        text += tr(", Renewed: ") + QString::number(end + int(renewal->GetYearsLeft()));
    return text;
}

ContractPanelRows contractPanelRows(const CPlayer* player, bool retired)
{
    ContractPanelRows rows;
    if (!player)
        return rows;
    const bool contracted = player->id >= 0 && !retired;
    const Contract* contract = contracted ? player->GetContract(false, true) : nullptr;
    const Contract* renewal = contracted ? player->GetContract(true, false) : nullptr;

    const CTeam* organisation = CTeam::get(player->FranchiseId);
    const CTeam* club = CTeam::get(player->teamId);
    const CLeague* league = leagueOf(club ? club : organisation);
    const LeagueRules* organisationRules = rulesOf(leagueOf(organisation));

    if (contract) {
        // A contract whose club has gone names nobody.
        const CTeam* contractClub = CTeam::get(contract->GetTeamId());
        rows.team = contractClub ? contractClub->GetLinkText(false, false, false, false) : tr("-");
        rows.salary = moneyToString(player->GetCurrentSalary(false, false));
    } else {
        rows.team = retired ? tr("Retired") : tr("Free Agent");
        rows.salary = tr("-");
    }

    rows.capHit = contract && organisationRules && organisationRules->GetSalaryCap() > 0
                      ? moneyToString(wholeDollars(contract->GetCapHit(player, true, false, false, false, false)))
                      : tr("-");
    rows.expiry = contract && league ? contractExpiryText(*contract, renewal, GetCurrentDate(), seasonEndMonth(*league))
                                     : tr("-");
    rows.waiver = organisation ? waiverText(*player) : tr("-");
    // A retired player will not be a free agent of any kind.
    rows.freeAgentType = retired ? tr("-") : freeAgentTypeText(*player, renewal, organisationRules);

    rows.minorOptionShown = organisationRules && organisationRules->MinorOption;
    if (rows.minorOptionShown)
        rows.minorOption = contract && contract->HasMinorOption() ? tr("Yes") : tr("No");
    return rows;
}
