// The game plan screen's rules: editability, the choices, the texts and the storing of the plan.
#include "app/tactics/game_plan_rules.h"

#include "engine/game_plan.h"
#include "engine/tactic_template.h"
#include "foundation/globals.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

bool tacticsEditable(const CTeam* team, const CPersonal* manager)
{
    if (!team || !manager)
        return false;
    // National team ids and club ids are separate numberings, so this case returns at once and
    // never falls through to the club comparison, where an equal number would match the wrong
    // team.
    if (team->teamType == TEAM_TYPE_NATIONAL)
        return manager->nationalTeamId >= 0 && team->id == manager->nationalTeamId;
    // A manager without a club leaves here, so a negative id is never compared with a team's id or
    // its parent teams.
    if (manager->GetTeamId() < 0)
        return false;
    return manager->GetTeamId() == team->GetId() || team->IsParentTeam(manager->GetTeamId());
}

QList<QPair<QString, int>> gamePlanChoices()
{
    QList<QPair<QString, int>> choices;
    choices.append({QCoreApplication::translate("GamePlan", " - "), int(kNoPlanTemplate)});
    // qAsConst keeps the loop from detaching the shared list. Null entries are skipped, as are
    // templates that are not of the current version.
    for (const TacticTemplate* each : qAsConst(g_TacticTemplateList))
        if (each && each->IsCurrentVersion())
            choices.append({each->name, each->id});
    return choices;
}

QString gamePlanPartText(int part)
{
    static const char* const kParts[] = {"1st Period", "2nd Period", "3rd Period (1st Half)",
                                         "3rd Period (2nd Half) / OT"};
    return part >= 0 && part < 4 ? QCoreApplication::translate("GamePlan", kParts[part]) : QString();
}

QString gamePlanSituationText(int situation)
{
    static const char* const kSituations[] = {"2 or more goals up", "1 goal up", "Even", "1 goal down",
                                              "2 or more goals down"};
    return situation >= 0 && situation < 5 ? QCoreApplication::translate("GamePlan", kSituations[situation])
                                           : QString();
}

void storeGamePlanChoices(CTeam& team, const QList<int>& choices)
{
    for (int i = 0; i < 20 && i < choices.size(); ++i) {
        const int choice = choices.at(i);
        // The range check makes the narrowing lossless: -1 would otherwise be stored as 65535. The
        // " - " choice, 9999, passes and is stored like a template id.
        if (choice >= 0 && choice <= 0xFFFF)
            setGamePlanEntry(team, i, uint16_t(choice));
    }
}
