// The job market's rules: the list of available jobs and an owner's opening offer.
#include "app/office/job_market.h"

#include "app/navigation/app_globals.h"
#include "commands/staff_commands.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "world/leagues/league.h"
#include "world/personal.h"
#include "world/job_application.h"
#include "news/inbox_answer_kinds.h"
#include "news/message.h"
#include "world/teams/team.h"

#include <QtCore/QSet>
#include <algorithm>
#include <cmath>

namespace {

bool lessByLeagueThenName(const JobOfferRow& a, const JobOfferRow& b)
{
    if (a.league != b.league)
        return a.league < b.league;
    if (a.team != b.team)
        return a.team < b.team;
    // The id decides between rows whose league and club names are both equal. std::sort is not
    // stable, so without this last key such rows could change places from one call to the next.
    return a.teamId < b.teamId;
}

// The clubs whose job offer letters in the manager's inbox still wait for him: a club keeps its post open for him
// (its open-job flag) while its offer stands, and the list names it whatever his reputation or former club, as the
// letter does.
QSet<int32_t> clubsOfferingTheirPost(int32_t managerIndex)
{
    QSet<int32_t> clubs;
    // A manager outside the staff list comes in with index -1. Leaving here keeps him from
    // matching a link that happens to carry -1 as its person.
    if (!g_DATABASE || managerIndex < 0)
        return clubs;
    for (const MessageLink* link : qAsConst(g_DATABASE->m_lMessageLinks)) {
        // The link tells who received the letter and whether he deleted it; the message tells what
        // kind of letter it is and who sent it. Both have to be looked at, and a deleted letter no
        // longer holds the post for him.
        if (!link || link->deleted || link->personId != managerIndex)
            continue;
        const Message* m = g_DATABASE->GetMessage(link->messageId);
        // senderId is read as a club id only when the sender is a team, so the senderKind test
        // must stay in front of the insert. Several letters of one club leave one entry in the
        // set.
        if (m && m->action == letterAction(InboxAnswerKind::JobOffer) && m->senderKind == SenderTeam)
            clubs.insert(m->senderId);
    }
    return clubs;
}

int32_t truncMoney(double amount)
{
    // The clamp comes before the cast because converting a double outside the int32_t range is
    // undefined in C++. The fraction is dropped towards zero, so 1234.9 becomes 1234.
    return int32_t(std::trunc(std::clamp(amount, double(INT32_MIN), double(INT32_MAX))));
}

}  // namespace

QVector<JobOfferRow> availableJobs(const CPersonal* manager)
{
    QVector<JobOfferRow> rows;
    if (!manager)
        return rows;
    // The club's person in charge is an index of the staff list.
    const int32_t managerIndex = g_PersonalList.indexOf(const_cast<CPersonal*>(manager));
    // The job history is one flat list with kJobHistoryRowLength values per job, so the division
    // gives the number of jobs and the last job is row history - 1. Its value 0 is the club id;
    // without any job lastClub is -1.
    const int history = manager->jobHistory.size() / CPersonal::kJobHistoryRowLength;
    const int32_t lastClub = history > 0 ? manager->GetJobHistoryValue(history - 1, 0) : -1;
    // A commissioner gets the clubs of playable leagues without regard to letters, so the walk
    // over the message links is spared for him.
    const QSet<int32_t> offering = manager->commissionerMode ? QSet<int32_t>() : clubsOfferingTheirPost(managerIndex);
    for (const CTeam* team : qAsConst(g_TeamList)) {
        if (!team || !team->IsActive())
            continue;
        const CLeague* league = CLeague::get(team->GetLeagueId());
        if (!league)
            continue;
        bool listed = false;
        if (manager->commissionerMode && league->m_bPlayable) {
            listed = true;
        } else if (team->gmOfferFlag && league->m_bPlayable && offering.contains(team->id) &&
                   team->GetGeneralManager() != managerIndex) {
            listed = true;
        } else {
            // The ordinary case asks for everything at once: an owner who exists, an open post,
            // enough reputation, a playable league, and neither his present nor his latest club.
            // The letter case above drops the tests of owner, reputation and latest club but keeps
            // the open post. A commissioner's unplayable league falls through to here and is
            // turned down by m_bPlayable.
            listed = CPersonal::get(team->GetOwner()) && team->gmOfferFlag &&
                     manager->reputation >= league->GetRequiredReputation() && league->m_bPlayable &&
                     team->GetGeneralManager() != managerIndex && team->id != lastClub;
        }
        if (!listed)
            continue;
        rows.append({team->id, league->m_iId, team->GetFullName(-1), league->GetName(), team->GetOwnerGoalText()});
    }
    std::sort(rows.begin(), rows.end(), lessByLeagueThenName);
    return rows;
}

int32_t ownerOfferSalary(const CPersonal& owner, const CPersonal& manager, const CLeague* league)
{
    int32_t salary = 0;
    if (manager.teamId == owner.teamId) {
        const int c = owner.confidence;
        // Tested from the highest threshold down, so the first one passed decides. A salary of
        // 100,000 with confidence 80 goes past 75 but not 85 and becomes about 109,000. This
        // branch has no limit from the club's money.
        const double factor = c > 85 ? 1.19 : c > 75 ? 1.09 : c > 65 ? 1.05 : c > 50 ? 1.03 : 1.0;
        salary = truncMoney(manager.salary * factor);
    } else {
        const int r = manager.reputation;
        // Without a league the required reputation counts as 0, so the manager's own reputation is
        // what passes 20, 40 or 60 below.
        const int q = league ? league->GetRequiredReputation() : 0;
        // The raise works on the sum already cut to 95 %. A demand of 200,000 gives 190,000, and a
        // reputation 45 above the required one makes that about 203,300.
        salary = truncMoney(manager.GetSalaryDemand(league) * 0.95);
        if (r > q + 60)
            salary = truncMoney(salary * 1.1);
        else if (r > q + 40)
            salary = truncMoney(salary * 1.07);
        else if (r > q + 20)
            salary = truncMoney(salary * 1.04);
        const CTeam* club = CTeam::get(owner.teamId);
        const int32_t available = club ? JobStaffMoney(*club) : 2000;
        // The limit comes after the raise, so a high reputation cannot lift the offer over it.
        // With 200,000 available no more than 160,000 is offered; an owner whose club is not found
        // offers at most 1,600 before the final rounding.
        if (salary > available * 0.8)
            salary = truncMoney(available * 0.8);
    }
    // Should the limit fall below zero, the salary is lifted to 0 before it is rounded.
    return roundMoney(std::max(0, salary), true);
}

OwnerOffer drawOwnerOffer(const CPersonal& owner, const CPersonal& manager, const CLeague* league)
{
    OwnerOffer offer;
    offer.salary = ownerOfferSalary(owner, manager, league);
    const int r = manager.reputation;
    const int q = league ? league->GetRequiredReputation() : 0;
    const int v = int(std::trunc(10.0 * g_Random.rand()));
    // A draw below 0.5 gives v below 5 and a base of three years, otherwise two. The extra year
    // needs a lead of more than 50 on the long contract but only more than 40 on the short one.
    offer.years = v < 5 ? uint16_t(3 + (r > q + 50 ? 1 : 0)) : uint16_t(2 + (r > q + 40 ? 1 : 0));
    // Each comparison that holds adds 1. A draw of 0.5 gives 3 + 1 = 4, and a reputation 45 above
    // the required one passes two thresholds, which makes 6. This draw must stay behind the one
    // for the length, or the same random sequence yields other offers.
    offer.mood = uint16_t(3 + int(std::trunc(3.0 * g_Random.rand())) + (r > q + 20) + (r > q + 40) + (r > q + 60));
    return offer;
}

bool ensureOwnerOffer(CPersonal& owner, const CPersonal& manager, const CLeague* league)
{
    // A salary other than 0 marks a pending offer. Returning before the draw keeps its terms
    // unchanged when the talks are opened again and uses up no random numbers.
    if (owner.offerSalary != 0)
        return false;
    const OwnerOffer offer = drawOwnerOffer(owner, manager, league);
    (void)commands::openOwnerTalks(owner, offer.salary, offer.years, offer.mood);  // never refused
    return true;
}

JobContractOutcome takeJobContract(CPersonal& manager, CTeam& club, int32_t messageId, const JobContractOption& option,
                                   const JobChangeProgress& progress)
{
    const JobContractOutcome outcome = AcceptJobContract(manager, club, messageId, option, progress);
    // The selection moves only after the contract call has reported its outcome; with None the
    // window stays on the club it showed before.
    if (outcome != JobContractOutcome::None)
        g_CurrentTeam = club.id;
    return outcome;
}
