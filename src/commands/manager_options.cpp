// The manager's options: the writes behind every control of the options page, and the settings as they stand.
#include "commands/manager_options.h"

#include "world/news_subscription.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <algorithm>

namespace {

// Turns control ids and task names into writes on the manager's record and runs the club work that
// follows from them. The lookups in the unnamed namespace pick the field, row or list, and the
// readers and setters of stops, tasks, farm clubs and subscriptions go through them, so both sides
// agree on where a setting lives. The own club's task flags are true when the assistant does the
// work, while a farm club's delegation items are 1 when the manager does it himself.
bool* stopFlag(CPersonal& manager, int id)
{
    switch (AutoPlayStop(id)) {
    case AutoPlayStop::Injury: return &manager.breakOnInjury;
    case AutoPlayStop::DayToDayInjury: return &manager.breakOnDayToDayInjury;
    case AutoPlayStop::InjuryListReturn: return &manager.breakOnInjuryListReturn;
    case AutoPlayStop::PersonalMessage: return &manager.breakOnPersonalMessage;
    case AutoPlayStop::TradeProposal: return &manager.breakOnTradeProposal;
    }
    return nullptr;
}

// The computer's flag of the task (true: the assistant runs it).
bool& assistantFlag(CPersonal& manager, ClubTask task)
{
    switch (task) {
    case ClubTask::Scouting: return manager.aiScouting;
    case ClubTask::Training: return manager.aiTraining;
    case ClubTask::Lineups: return manager.aiLineups;
    case ClubTask::RosterMoves: return manager.aiRosterMoves;
    case ClubTask::Transactions: return manager.aiTransactions;
    case ClubTask::Trades: return manager.aiTrades;
    case ClubTask::Draft: return manager.aiDraft;
    }
    return manager.aiDraft;
}

// The delegation items a farm club's switch sets: lineups, tactics, roster moves, transactions and training.
constexpr int kFarmTaskItems[] = {1 + TASK_LINEUPS, 1 + TASK_TACTICS, 1 + TASK_ROSTER_MOVES, 1 + TASK_TRANSACTIONS,
                                  1 + TASK_TRAINING};

// The delegation list is flat: a row is a farm club's id followed by its task items, so the item
// of task T sits at start + 1 + T. The result is the index where the row starts, not a row number,
// or -1; an incomplete row at the end is not read.
int farmBlock(const CPersonal& manager, int32_t farmId)
{
    const int row = CPersonal::kDelegationRowLength;
    for (int start = 0; start + row <= manager.delegation.size(); start += row)
        if (int32_t(manager.delegation.at(start)) == farmId)
            return start;
    return -1;
}

QList<NewsSubscription*>* subscriptionList(CPersonal& manager, int kind)
{
    switch (kind) {
    case 0: return &manager.leagueSubscriptions;
    case 1: return &manager.teamSubscriptions;
    case 2: return &manager.tournamentSubscriptions;
    default: return nullptr;
    }
}

}  // namespace

bool autoPlayStop(const CPersonal& manager, int id)
{
    // The cast only lets this reader share the setter's lookup; nothing is written through the
    // pointer.
    const bool* flag = stopFlag(const_cast<CPersonal&>(manager), id);
    return flag && *flag;
}

bool setAutoPlayStop(CPersonal& manager, int id, bool on)
{
    bool* flag = stopFlag(manager, id);
    if (!flag)
        return false;
    *flag = on;
    return true;
}

bool runsTaskHimself(const CPersonal& manager, ClubTask task)
{
    return !assistantFlag(const_cast<CPersonal&>(manager), task);
}

void setRunsTaskHimself(CPersonal& manager, ClubTask task, bool himself)
{
    assistantFlag(manager, task) = !himself;
    if (himself)
        return;
    // The flag is already written here, so a manager without a club keeps his choice and only the
    // follow-up is skipped.
    CTeam* club = CTeam::get(manager.teamId);
    if (!club)
        return;
    if (task == ClubTask::Training)
        club->KiAssignTraining(false);
    else if (task == ClubTask::Transactions)
        club->WithdrawOpenOffers();
}

void handScoutingToAssistant(const CPersonal& manager)
{
    CTeam* club = CTeam::get(manager.teamId);
    if (club && club->IsAiControlled(TASK_SCOUTING))
        club->KiAssignScoutJobs();
}

bool runsFarmClub(const CPersonal& manager, const CTeam& farm)
{
    const int start = farmBlock(manager, farm.id);
    // One item answers for the whole switch, because setRunsFarmClub writes its five items
    // together; a club without a row counts as not run by the manager.
    return start >= 0 && manager.delegation.at(start + 1 + TASK_TRANSACTIONS) != 0;
}

void setRunsFarmClub(CPersonal& manager, CTeam& farm, bool himself)
{
    int start = farmBlock(manager, farm.id);
    if (start < 0) {
        // The old size is the new row's start: after two rows of length L it is 2L. The id and L -
        // 1 zeros keep the list in whole rows, which farmBlock's stepping relies on.
        start = manager.delegation.size();
        manager.delegation.append(uint16_t(farm.id));
        for (int i = 1; i < CPersonal::kDelegationRowLength; ++i)
            manager.delegation.append(0);
    }
    for (int item : kFarmTaskItems)
        manager.delegation[start + item] = himself ? 1 : 0;
    // The club is asked who runs the task, after the items are written; `himself` alone does not
    // decide the follow-ups.
    if (farm.IsAiControlled(TASK_TRANSACTIONS))
        farm.WithdrawOpenOffers();
    if (farm.IsAiControlled(TASK_TRAINING))
        farm.KiAssignTraining(true);
}

bool removeSubscription(CPersonal& manager, int kind, int32_t id)
{
    QList<NewsSubscription*>* list = subscriptionList(manager, kind);
    if (!list)
        return false;
    for (int i = 0; i < list->size(); ++i)
        if (list->at(i) && list->at(i)->subscribedId == id) {
            // takeAt unlinks the entry before delete frees it, so the list keeps no dangling
            // pointer. Returning at once also leaves the loop, whose later indices have shifted.
            delete list->takeAt(i);
            return true;
        }
    return false;
}

bool writeSubscription(CPersonal& manager, int kind, int32_t id, const bool flags[8], bool add)
{
    QList<NewsSubscription*>* list = subscriptionList(manager, kind);
    if (!list)
        return false;
    for (NewsSubscription* s : *list)
        if (s && s->subscribedId == id) {
            // Replaces the categories in place, so a false flag switches its category off.
            std::copy(flags, flags + NewsSubscription::kCategoryCount, s->categoryFlags);
            return true;
        }
    if (!add)
        return false;
    list->append(new NewsSubscription(id, flags));
    return true;
}

bool applyPasswordChoice(CPersonal& manager, bool usePassword, const QString& first, const QString& second)
{
    if (!usePassword) {
        // Must be read before the clearing below wipes the old state; with the option already off
        // and no verifier stored, the result is false.
        const bool changed = manager.usePassword || !manager.passwordVerifier.isEmpty();
        manager.SetPassword(QString());
        manager.usePassword = false;
        return changed;
    }
    if (first.isEmpty() || first != second)
        return false;
    manager.SetPassword(first);
    manager.usePassword = true;
    return true;
}
