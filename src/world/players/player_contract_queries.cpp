// What a player's contracts say now: cap hit, salary, cap room freed by a send-down, remaining money, the last
// ended contract and the short text of a contract made on a date; and whether he would sign with a club at all.
#include "world/players/player.h"

#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "world/continent.h"
#include "world/nation.h"
#include "world/players/player_contract_support.h"
#include "world/teams/signing_club_facts.h"
#include "world/teams/team_money.h"

#include <QtCore/QCoreApplication>
#include <cmath>

namespace {

QString trText(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

}  // namespace

int32_t CPlayer::GetCurrentCapHit(uint16_t mode) const
{
    const Contract* contract = GetContract(false, false);
    if (!contract)
        return 0;
    const bool fromSalaries = mode == 2 ? teamId == FranchiseId : mode != 0;
    return int32_t(contract->GetCapHit(this, fromSalaries, false, false, false, true));
}

// What the cap payroll counts for him with the club and down with an affiliate, each as the payroll itself counts
// it (an averaged contract counts all its seasons' mean, and with no buried relief in the rules a player down there
// counts nothing): a quotient of the contract's total by its years left was no cap hit at all, and told a recall of a
// dear player as costing a fraction of the minimum salary.
int32_t CPlayer::GetCapHitChangeOnAssignment(bool sendDown) const
{
    const Contract* contract = GetContract(false, false);
    const LeagueRules* rules = contracts::rulesOfTeam(contracts::organisationOf(*this));
    if (!contract || !rules)
        return 0;
    const int64_t withClub = int64_t(contract->GetCapHitWithClub());
    const int64_t buried = int64_t(contract->GetBuriedCapHit());
    return int32_t(sendDown ? withClub - buried : buried - withClub);
}

int32_t CPlayer::GetCurrentSalary(bool nextSeason, bool majorOnly) const
{
    const Contract* contract = GetContract(false, false);
    if (!contract)
        return 0;
    const int slot = contract->CurrentSeason + (nextSeason ? 1 : 0);
    // A slot without a salary holds -1: nothing is paid for it.
    const int32_t major = std::max<int32_t>(0, contract->GetSalary(slot, 0));
    if (teamId == FranchiseId)
        return major;
    const int32_t minor = contract->GetSalary(slot, 1);
    if (!majorOnly && minor > 0 && contract->IsTwoWay())
        return minor;
    return major;
}

int32_t CPlayer::GetRemainingContractValue() const
{
    const Contract* contract = GetContract(false, false);
    if (!contract)
        return 0;
    int32_t sum = 0;
    for (int slot = contract->CurrentSeason; slot < contract->SlotCount; ++slot) {
        const int32_t salary = contract->GetSalary(slot, 0);
        if (salary >= 0)
            sum += salary;
    }
    return sum;
}

const Contract* CPlayer::GetLastEndedContract() const
{
    const Contract* last = nullptr;
    const QDate floor(1900, 1, 1);
    for (const Contract& contract : Contracts) {
        if (contract.Status != CONTRACT_STATUS_ENDED || !contract.EndDate.isValid() || contract.EndDate <= floor)
            continue;
        if (!last || contract.EndDate > last->EndDate)
            last = &contract;
    }
    return last;
}

QString CPlayer::GetContractSummaryText(const QDate& date) const
{
    for (const Contract& contract : Contracts) {
        if (contract.Status > CONTRACT_STATUS_ENDED || contract.CreatedDate != date)
            continue;
        const QString money = moneyToString(contract.GetAverageSalary(false));
        const uint16_t length = contract.GetLength();
        if (length < 2)
            return trText("(%1, 1 year)").arg(money);
        return trText("(%1, %2 years)").arg(money).arg(length);
    }
    return QString();
}

bool CPlayer::IsWillingToSignWith(const CTeam* team) const
{
    return team && IsWillingToSignWith(SigningClubFacts::of(*team));
}

bool CPlayer::IsWillingToSignWith(const SigningClubFacts& club) const
{
    const CLeague* league = club.club.league;
    if (!league)
        return false;
    const Nation* clubNation = club.nation;
    const Continent* clubContinent = club.continent;
    // Within the continent of the club he plays for he goes anywhere.
    if (const CTeam* current = contracts::clubOf(*this)) {
        const Nation* currentNation = current->GetNation();
        if (clubContinent && currentNation && Continent::get(currentNation->continentIndex) == clubContinent)
            return true;
    }
    int reluctance = MoveReluctance;
    const QLatin1String northAmerica("North America");
    const bool junior = JuniorStatus == JUNIOR_STATUS_COLLEGE || JuniorStatus == JUNIOR_STATUS_MAJOR_JUNIOR;
    // His continent's name is looked up only for a college or major junior player, the only ones it matters for.
    const QString ownContinent = junior ? contracts::continentNameOfNation(nation) : QString();
    if (junior && !ownContinent.isEmpty() && ownContinent != northAmerica) {
        if (GetAge() >= 20) {
            if (clubContinent && clubContinent->GetName() == northAmerica)
                reluctance -= 20;
        } else if (IsJuniorStatusCompatible(league)) {
            reluctance -= 40;
        }
    }
    const int score =
        int(std::trunc(std::max(0.0, 5.0 * (GetPerceivedAbility(nullptr, nullptr) - 10.0 * league->m_dLevel)) + reluctance));
    if (score >= 100)
        return false;
    // His own nation's club: the club's nation stands first in the list at his nation's place. The place is
    // looked at before the list is searched for the club's nation, which most players' nation is not.
    if (clubNation && nation < g_NationList.size() && g_NationList.at(nation) == clubNation &&
        g_NationList.indexOf(const_cast<Nation*>(clubNation)) == int32_t(nation))
        return true;
    return score < league->GetRatingPoints();
}
