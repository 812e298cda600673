// The texts of a contract the player lists show: its type with the leagues it covers, and its termination clause's league.
#include "world/players/contract.h"

#include "world/leagues/league.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Contract", text);
}

QString typeName(uint16_t type)
{
    switch (type) {
    case CONTRACT_TYPE_STANDARD: return tr("Standard");
    case CONTRACT_TYPE_ENTRY_LEVEL: return tr("Entry Level");
    case CONTRACT_TYPE_JUNIOR: return tr("Junior");
    case CONTRACT_TYPE_TRYOUT: return tr("Tryout");
    default: return QString();
    }
}

const CLeague* leagueOf(const CTeam* team)
{
    return team ? CLeague::get(team->GetLeagueId()) : nullptr;
}

// The leagues an organisation contract of a farm club covers besides its own: the parent's league and those of
// the parent's other organisation farm clubs at the farm club's level or above, the highest level first.
QList<const CLeague*> organisationLeagues(const CTeam& club, const CLeague& league)
{
    QList<const CLeague*> leagues;
    const QList<CTeam*> parents = club.GetParentTeams();
    const CTeam* parent = parents.isEmpty() ? nullptr : parents.first();
    if (!parent)
        return leagues;
    if (const CLeague* own = leagueOf(parent))
        leagues.append(own);
    for (int n = 1; n <= 4; ++n) {
        const CTeam* farm = CTeam::get(parent->GetFarmTeam(n));
        if (!farm)
            break;
        const CLeague* farmLeague = leagueOf(farm);
        if (farmLeague && farm != &club && farm->organisationContractFlag && farmLeague->m_dLevel >= league.m_dLevel)
            leagues.append(farmLeague);
    }
    std::stable_sort(leagues.begin(), leagues.end(),
                     [](const CLeague* a, const CLeague* b) { return a->m_dLevel > b->m_dLevel; });
    return leagues;
}

}  // namespace

QString Contract::GetTypeText() const
{
    QString text = typeName(Type);
    const CTeam* club = CTeam::get(TeamId);
    const CLeague* league = leagueOf(club);
    if (!league)
        return text;
    if (club->organisationContractFlag && club->HasParentTeam()) {
        text += QStringLiteral(" (") + league->GetAbbreviation();
        for (const CLeague* other : organisationLeagues(*club, *league))
            text += QStringLiteral("/") + other->GetAbbreviation();
        return text + QStringLiteral(")");
    }
    if (IsTwoWay()) {
        const CLeague* first = leagueOf(CTeam::get(club->GetFarmTeam(1)));
        const CLeague* second = first ? leagueOf(CTeam::get(club->GetFarmTeam(2))) : nullptr;
        if (first && second)
            return text + QStringLiteral(" (%1/%2/%3)").arg(league->GetAbbreviation(), first->GetAbbreviation(),
                                                            second->GetAbbreviation());
        if (first)
            return text + QStringLiteral(" (%1/%2)").arg(league->GetAbbreviation(), first->GetAbbreviation());
    }
    return text + QStringLiteral(" (%1)").arg(league->GetAbbreviation());
}

QString Contract::GetLeagueName() const
{
    const CLeague* league = TerminationLeague == -1 ? nullptr : CLeague::get(TerminationLeague);
    return league ? league->GetName() : tr("None");
}
