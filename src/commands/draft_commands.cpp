// The user's commands on his club's draft list.
#include "commands/draft_commands.h"

#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace commands {

// Carries out the manager's draft choices directly on the club's lists and the player's contract,
// and answers each with a CommandResult. The lists hold pointers to the players, not copies. Only
// a removal that finds nobody and draft terms without a contract are refused.
CommandResult addToDraftList(CTeam& club, CPlayer& player)
{
    club.draftList.append(&player);
    return CommandResult::done();
}

CommandResult removeFromDraftList(CTeam& club, CPlayer& player)
{
    if (!club.draftList.removeOne(&player))
        return CommandResult::refused(QCoreApplication::translate("DraftCommands", "He is not on the draft list."));
    return CommandResult::done();
}

CommandResult setDraftListRank(CTeam& club, CPlayer& player, int rank)
{
    club.SetDraftListRank(&player, rank);
    return CommandResult::done();
}

CommandResult clearDraftList(CTeam& club)
{
    club.draftList.clear();
    return CommandResult::done();
}

CommandResult protectPlayer(CTeam& club, CPlayer& player, bool confirmed)
{
    if (!club.IsProtected(&player))
        club.protectedList.append(&player);
    // The flag is cleared on a confirmed call even when the player was protected already.
    if (confirmed)
        club.workingFlag2 = false;
    return CommandResult::done();
}

CommandResult setDraftPickTerms(CPlayer& player, int seasons, int32_t salary, int32_t minorSalary)
{
    Contract* contract = player.GetContract(false, false);
    if (contract)
        for (int slot = 0; slot < Contract::kSlotCount; ++slot) {
            // With 3 seasons, slots 0 to 2 get the salaries and the remaining ones -1, so no older
            // terms survive.
            contract->SetSalary(slot, 0, slot < seasons ? salary : -1);
            contract->SetSalary(slot, 1, slot < seasons ? minorSalary : -1);
        }
    // Reset before the refusal below, so it happens even without a contract.
    player.StoredValueB = 0;
    if (!contract)
        return CommandResult::refused(QCoreApplication::translate("DraftCommands", "He has no contract."));
    return CommandResult::done();
}

}  // namespace commands
