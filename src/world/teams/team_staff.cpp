// Staff lookups of a team with their fallbacks, its staff money, and who runs the team: a human or the computer.
#include "world/teams/team.h"

#include "foundation/globals.h"
#include "world/club_members.h"
#include "world/players/contract.h"
#include "world/personal.h"
#include "world/players/player.h"

namespace {

CPersonal* staffAt(int32_t staffId)
{
    return staffId >= 0 && staffId < g_PersonalList.size() ? g_PersonalList.at(staffId) : nullptr;
}

bool outOfPlay(const CPersonal* person)
{
    return person->retired;
}

bool isHeadCoachJob(int32_t job)
{
    return job == JOB_GM_HEAD_COACH || job == JOB_HEAD_COACH;
}

// Whether a human manager keeps a task of a farm team for himself: the farm team's row in his delegation
// table holds a non-zero flag for each task he handles; the zero flags of a new row leave every task to the
// computer, and no row, no task of his.
bool handlesFarmTask(const CPersonal& manager, int32_t farmTeamId, int task)
{
    const int rowLength = CPersonal::kDelegationRowLength;
    if (task < 0 || task >= rowLength - 1)
        return false;
    for (int start = 0; start + rowLength <= manager.delegation.size(); start += rowLength)
        if (int32_t(manager.delegation.at(start)) == farmTeamId)
            return manager.delegation.at(start + 1 + task) != 0;
    return false;
}

// The manager's own-team settings: true when the computer handles the task.
bool computerHandlesOwnTask(const CPersonal& manager, int task)
{
    switch (task) {
    case TASK_LINEUPS:
        return manager.aiLineups;
    case TASK_ROSTER_MOVES:
        return manager.aiRosterMoves;
    case TASK_TRANSACTIONS:
        return manager.aiTransactions;
    case TASK_TRADES:
        return manager.aiTrades;
    case TASK_DRAFT:
        return manager.aiDraft;
    case TASK_SCOUTING:
        return manager.aiScouting;
    case TASK_TRAINING:
        return manager.aiTraining;
    default:
        return true;  // tactics and the rest stay with the computer's routines
    }
}

}  // namespace

int32_t CTeam::GetHeadCoach() const
{
    int32_t headCoach = -1;
    int32_t assistant = -1;
    int32_t scout = -1;
    // A national team's staff hold its posts through their national-team id; a club's head coach of the same id
    // is none of its own.
    for (const int32_t i : staffPlacesOfTeam(*this)) {
        const CPersonal* person = g_PersonalList.at(i);
        if (!person || !holdsStaffPostOf(*person, *this))
            continue;
        if (isHeadCoachJob(person->job))
            headCoach = i;
        else if (person->job == JOB_ASSISTANT_COACH)
            assistant = i;
        else if (person->job == JOB_SCOUT)
            scout = i;
    }
    if (headCoach >= 0)
        return headCoach;
    if (assistant >= 0 || scout >= 0) {
        const int32_t best = GetBestScout(true);
        if (best >= 0)
            return best;
        return assistant >= 0 ? assistant : scout;
    }
    const int32_t manager = GetGeneralManager();
    return manager >= 0 ? manager : GetBestScout(true);
}

int32_t CTeam::GetGeneralManager() const
{
    if (teamType == TEAM_TYPE_NATIONAL) {
        for (const int32_t i : staffPlacesOfNationalTeam(id)) {
            const CPersonal* person = g_PersonalList.at(i);
            if (person && !outOfPlay(person) && person->nationalTeamId == id &&
                (person->job == JOB_GENERAL_MANAGER || person->job == JOB_GM_HEAD_COACH))
                return i;
        }
        return -1;
    }
    if (generalManagerId >= 0)
        return generalManagerId;
    if (headCoachId >= 0)
        return headCoachId;
    int32_t scout = -1;
    for (const int32_t i : staffPlacesOfClub(id)) {
        const CPersonal* person = g_PersonalList.at(i);
        if (!person || person->teamId != id || outOfPlay(person))
            continue;
        if (gmOfferFlag) {
            // While the post waits for a human's answer, an assistant coach acts for him.
            if (person->job == JOB_ASSISTANT_COACH)
                return i;
        } else if (person->job == JOB_GM_HEAD_COACH || person->job == JOB_GENERAL_MANAGER ||
                   person->job == JOB_COMMISSIONER) {
            return i;
        }
        if (person->job == JOB_SCOUT)
            scout = i;
    }
    return scout;
}

int32_t CTeam::GetOwner() const
{
    for (const int32_t i : staffPlacesOfTeam(*this)) {
        const CPersonal* person = g_PersonalList.at(i);
        if (person && holdsStaffPostOf(*person, *this) && person->job == JOB_TEAM_OWNER)
            return i;
    }
    return -1;
}

int32_t CTeam::GetAssistantCoach() const
{
    for (const int32_t i : staffPlacesOfTeam(*this)) {
        const CPersonal* person = g_PersonalList.at(i);
        if (person && holdsStaffPostOf(*person, *this) && person->job == JOB_ASSISTANT_COACH)
            return i;
    }
    return -1;
}

int32_t CTeam::GetBestScout(bool byAbility) const
{
    int32_t best = -1;
    int bestRating = -1;
    for (const int32_t i : staffPlacesOfTeam(*this)) {
        const CPersonal* person = g_PersonalList.at(i);
        if (!person || !holdsStaffPostOf(*person, *this) || person->job != JOB_SCOUT || person->staffRetired)
            continue;
        const int rating = byAbility ? person->evaluateAbilities : person->evaluatePotential;
        if (rating > bestRating) {
            bestRating = rating;
            best = i;
        }
    }
    return best;
}

void CTeam::RemoveStaffMember(int32_t staffId)
{
    for (int32_t& slot : coachingStaffSlots)
        if (slot == staffId)
            slot = -1;
}

int32_t CTeam::GetStaffPayroll() const
{
    int32_t payrollSum = 0;
    for (const int32_t i : staffPlacesOfTeam(*this)) {
        const CPersonal* person = g_PersonalList.at(i);
        if (person && holdsStaffPostOf(*person, *this))
            payrollSum += person->salary;
    }
    return payrollSum;
}

int32_t GetStaffCompensation(int32_t staffId)
{
    const CPersonal* person = staffId >= 0 && staffId < g_PersonalList.size() ? g_PersonalList.at(staffId) : nullptr;
    return person ? int32_t(person->salary * 0.25) : 0;
}

int32_t CTeam::AddStaffCompensation(int32_t staffId)
{
    const int32_t amount = GetStaffCompensation(staffId);
    staffCompensation += amount;
    return amount;
}

int32_t CTeam::GetStaffMoneyRemaining() const
{
    return staffBudget - staffCompensation - GetStaffPayroll();
}

bool CTeam::IsHumanControlled() const
{
    if (teamType == TEAM_TYPE_NATIONAL) {
        for (const int32_t i : staffPlacesOfNationalTeam(id)) {
            const CPersonal* person = g_PersonalList.at(i);
            if (person && person->nationalTeamId == id && person->humanManager)
                return true;
        }
        return false;
    }
    if (teamType != TEAM_TYPE_CLUB)
        return false;
    const CPersonal* manager = staffAt(GetGeneralManager());
    return manager && manager->humanManager;
}

bool CTeam::IsAiControlled(int task) const
{
    const CPersonal* manager = staffAt(generalManagerId);
    if (manager && manager->humanManager)
        return computerHandlesOwnTask(*manager, task);
    // The parents as GetParentTeams lists them, read in place: the question is asked many times a day per club.
    for (const int32_t parentId : parentTeams) {
        const CTeam* parent = teamAt(g_TeamList, parentId);
        if (!parent)
            continue;
        const CPersonal* parentManager = staffAt(parent->GetGeneralManager());
        if (parentManager && parentManager->humanManager && handlesFarmTask(*parentManager, id, task))
            return false;
    }
    return true;
}

void CTeam::WithdrawOpenOffers()
{
    if (!IsAiControlled(TASK_TRANSACTIONS))
        return;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired)
            continue;
        for (Contract& contract : player->Contracts)
            // An offer the player has already picked is left for him to sign.
            if (contract.TeamId == id && contract.Status == CONTRACT_STATUS_OFFER && !contract.ChosenOffer) {
                contract.Status = CONTRACT_STATUS_DECLINED;
                offeredMoneySum -= qMax(0, contract.GetSalary(0, 0));
            }
    }
}
