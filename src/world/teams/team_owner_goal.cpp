// CTeam: the owner's season goal in words, as the board letters and the texts name it.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"

#include <QtCore/QCoreApplication>

namespace {

QString tr(const char* text)
{
    // The context is fixed to "QObject", so translations of these texts must be filed under that
    // name.
    return QCoreApplication::translate("QObject", text);
}

// One named slot is enough; empty names mark unused slots.
bool hasConferenceOrDivision(const CLeague* league)
{
    if (!league)
        return false;
    for (int i = 0; i < CLeague::kConferenceSlots; ++i)
        if (!league->GetConferenceName(i).isEmpty())
            return true;
    for (int i = 0; i < CLeague::kDivisionSlots; ++i)
        if (!league->GetDivisionName(i).isEmpty())
            return true;
    return false;
}

}  // namespace

QString CTeam::GetOwnerGoalText() const
{
    const CLeague* league = leagueId >= 0 && leagueId < g_LeagueList.size() ? g_LeagueList.at(leagueId) : nullptr;
    const LeagueRules* rules =
        league && league->GetRulesIndex() < g_RulesList.size() ? g_RulesList.at(league->GetRulesIndex()) : nullptr;
    // Missing league or rules count as no playoffs, so goal 1 then reads "Upper Third".
    const bool playoffs = rules && rules->PlayoffsTournament >= 0;
    switch (ownersGoal) {
    case 0: return tr("Championship");
    case 1: return playoffs ? tr("Playoffs") : tr("Upper Third");
    case 2: return playoffs ? tr("Playoff Race") : tr("Upper Half");
    // Staying up is a goal only where a relegation league is set. Elsewhere goal 4 reads as goal
    // 3: "Rebuild" with conferences or divisions, else "Avoid The Bottom Quarter".
    case 4:
        if (rules && rules->RelegationLeague >= 0)
            return tr("Stay In The League");
        [[fallthrough]];
    case 3: return hasConferenceOrDivision(league) ? tr("Rebuild") : tr("Avoid The Bottom Quarter");
    // A goal outside 0 to 4 gives an empty text.
    default: return QString();
    }
}
