// The human manager's contract with a club: the offered contracts and the change of job.
#include "world/job_application.h"

#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "news/achievements.h"
#include "news/league_news.h"
#include "news/message.h"
#include "news/text_category_news.h"
#include "world/game_settings.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/staff_day_places.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/scout_report.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <algorithm>
#include <cmath>

namespace {

// Works out the three contracts a club offers the human manager and carries out the one he takes.
// Building the offers leaves club and manager as they are; accepting one changes both. A move runs
// in a fixed order: the new club's staff is dismissed, he leaves his former club, which hires
// successors, then the scouting reports, news and subscriptions follow, and only after them is he
// entered as general manager. A post is held from two sides, by the person's teamId and by the
// club's generalManagerId or headCoachId, so a change to one needs the other.
QString tr(const char* text)
{
    // The context and the English text together are the lookup key of a translation; changing
    // either one loses the translated text.
    return QCoreApplication::translate("ApplyForJobDialog", text);
}

int32_t staffIndex(const CPersonal& person)
{
    // The place doubles as the staff id: AcceptJobContract compares it with generalManagerId and
    // headCoachId and stores it in them.
    return CPersonal::placeOf(&person);
}

bool wonRunningPlayoffs(const CLeague& league, const CTeam& club)
{
    const CTournament* playoffs = league.GetPlayoffTournament();
    return playoffs && playoffs->GetChampion() == club.id;
}

// The club's former general manager or head coach leaves with his contract.
void releaseFromClub(CPersonal& person)
{
    person.teamId = -1;
    person.salary = 0;
    person.contractYears = 0;
}

// A club without its general manager (or head coach) hires one; a hire taken from another club leaves that club
// to hire in turn, until a hire leaves no post open. A club met twice (damaged farm links) keeps its post open.
void hireGeneralManagers(CTeam& first)
{
    // If A hires from B, B from C and C from A, the chain stops when A comes up again; without the
    // set it could run in a circle for ever.
    QSet<const CTeam*> served{&first};
    CTeam* next = first.KiHireGeneralManager(true);
    while (next && !served.contains(next)) {
        served.insert(next);
        next = next->KiHireGeneralManager(true);
    }
}

void hireHeadCoaches(CTeam& first)
{
    QSet<const CTeam*> served{&first};
    CTeam* next = first.KiHireHeadCoach();
    while (next && !served.contains(next)) {
        served.insert(next);
        next = next->KiHireHeadCoach();
    }
}

// How often the club's scout looks at a player: four times at his own organisation or club, else one to three.
int scoutingPasses(const CPlayer& player, const CTeam& club, bool newReport)
{
    // A parent club's player counts as close only for a new report; a later one gets the drawn
    // number. A close player uses no random number, so a change here also shifts the draws that
    // follow.
    const bool close = club.id == player.GetFranchiseId() || club.id == player.teamId ||
                       (newReport && club.IsParentTeam(player.GetFranchiseId()));
    return close ? 4 : 1 + int(g_Random.randScaled(3.0));
}

}  // namespace

void WriteJobChangeScoutingReports(CTeam& club, const JobChangeProgress& progress)
{
    const int count = g_PlayerList.size();
    // With 250 players the maximum is 2 and the steps reported are 0, 1 and 2.
    if (progress.open)
        progress.open(count / 100);
    const QString text = tr("Create Scouting Reports");
    for (int i = 0; i < count; ++i) {
        if (i % 100 == 0 && progress.step)
            progress.step(i / 100, text);
        CPlayer* player = g_PlayerList.at(i);
        if (!player || player->retired || player->playerFlag || player->GetFranchiseId() < 0)
            continue;
        const CTeam* organisation = CTeam::get(player->GetFranchiseId());
        // A player counts by the club that holds him (GetFranchiseId), not by the one in his
        // teamId.
        if (!organisation ||
            (organisation->GetLeagueId() != club.GetLeagueId() && !club.IsParentTeam(organisation->id)))
            continue;
        CPersonal* scout = CPersonal::get(club.GetBestScout(true));
        if (!scout)
            continue;
        if (ScoutReport* report = club.GetScoutReport(player)) {
            const int passes = scoutingPasses(*player, club, false);
            for (int n = 0; n < passes; ++n)
                report->GenerateText(player, &club, scout, false, true);
            continue;
        }
        auto* report = new ScoutReport;
        report->teamId = club.id;
        report->playerId = player->id;
        player->ScoutReports.append(report);
        // Taken after the append, so it is the report's own position in the player's list.
        report->reportIndex = player->ScoutReports.size() - 1;
        const int passes = scoutingPasses(*player, club, true);
        // Only the first look at a new report passes true here; the looks at an existing report
        // all pass false.
        for (int n = 0; n < passes; ++n)
            report->GenerateText(player, &club, scout, n == 0, true);
    }
    // Starts only when the first walk has written its texts. It has none of that walk's filters,
    // so a report the club already had on a retired player or one from another league is included.
    for (CPlayer* player : qAsConst(g_PlayerList))
        if (ScoutReport* report = player ? club.GetScoutReport(player) : nullptr)
            report->GenerateComparisonText();
}

namespace {

// "The Grand Tour": a manager of the top leagues of nine nations.
void checkGrandTour(const CPersonal& manager)
{
    const bool open = g_GameSettings && g_GameSettings->achievements_enabled && g_WorldState &&
                      g_WorldState->game_mode == 0;
    // Index 26 exists only when there are at least 27 achievements.
    if (!open || AchievementCount() <= 26)
        return;
    QSet<int32_t> leagues;
    for (const StaffSeasonRecord* record : manager.seasonRecords)
        if (record)
            leagues.insert(record->leagueId);
    // Each of these league ids needs at least one season record, in any order; a single missing
    // one ends the check.
    for (int32_t league : {2, 3, 4, 5, 6, 7, 9, 15, 16})
        if (!leagues.contains(league))
            return;
    const CAchievements* achievement = AchievementAt(26);
    if (achievement && !achievement->achieved)
        GrantAchievement(26, QStringLiteral("ACHI_THE_GRAND_TOUR"));
}

}  // namespace

int32_t JobStaffMoney(const CTeam& club)
{
    // Widening the first operand makes the whole subtraction 64-bit, and the clamp keeps the
    // result within int32_t. A budget of 1,000,000 with 200,000 owed and a payroll of 900,000
    // gives -100,000, returned as 2,000.
    const int64_t money = int64_t(club.staffBudget) - club.staffCompensation - club.GetStaffPayroll();
    return int32_t(std::clamp<int64_t>(money, 2000, INT32_MAX));
}

JobContractOptions BuildJobContractOptions(const CPersonal& manager, const CTeam& club)
{
    JobContractOptions offer;
    const CLeague* league = CLeague::get(club.GetLeagueId());
    int32_t demand = manager.GetSalaryDemand(league);
    // For example, a demand of 500,000 against a budget of 1,000,000 is cut to 450,000. If only
    // 400,000 is left for staff, the next cut makes it 380,000, and the other two offers are
    // 361,000 and 342,000 before rounding.
    if (double(demand) > 0.45 * club.staffBudget)
        demand = int32_t(std::trunc(0.45 * club.staffBudget));
    // The club's money for staff counts as at least 2,000: a club that owes more than its budget holds still
    // offers a small salary, never a negative one.
    const int32_t available = JobStaffMoney(club);
    if (available < demand)
        demand = int32_t(std::trunc(0.95 * available));
    // The 45 % cap follows the budget itself, so a budget below zero would pull the demand below
    // zero too.
    demand = std::max(0, demand);
    offer.options[0].salary = demand;
    offer.options[1].salary = roundMoney(int32_t(std::trunc(demand * 0.95)), true);
    offer.options[2].salary = roundMoney(int32_t(std::trunc(demand * 0.9)), true);

    int bonus = 0;
    const double level = league ? league->m_dLevel : 0.0;
    // With a level of 0.8, a draw of 0.5 gives 40, so a reputation of 40 is just enough. Without a
    // league the product is 0, and any reputation from 0 up earns the bonus.
    if (g_Random.rand() * level * 100.0 <= manager.reputation)
        ++bonus;
    if (league && wonRunningPlayoffs(*league, club))
        ++bonus;
    const QDate latestStart = manager.GetLatestJobStart();
    const int currentYear = g_WorldState ? g_WorldState->current_year : worldCurrentDate().year();
    // Compares calendar years, not days. Without a valid start date the year counts as 0, so the
    // bonus holds.
    if (currentYear - (latestStart.isValid() ? latestStart.year() : 0) >= 3)
        ++bonus;
    // Two bonuses, for example, turn 1, 2 and 3 seasons into 3, 4 and 5.
    for (int i = 0; i < 3; ++i)
        offer.options[i].seasons = i + 1 + bonus;
    return offer;
}

QString JobContractOptionText(const JobContractOption& option, bool first)
{
    if (first && option.seasons <= 1)
        return tr("%1 for 1 season").arg(moneyToString(option.salary));
    return tr("%1 for %2 seasons").arg(moneyToString(option.salary)).arg(option.seasons);
}

JobContractOutcome AcceptJobContract(CPersonal& manager, CTeam& club, int32_t messageId,
                                     const JobContractOption& option, const JobChangeProgress& progress)
{
    const int32_t me = staffIndex(manager);
    // Checked before anything is changed, so None leaves the letter open as well.
    if (me < 0)
        return JobContractOutcome::None;
    if (messageId >= 0 && g_DATABASE)
        if (MessageLink* link = g_DATABASE->FindMessageLink(messageId, me))
            link->done = true;

    const int32_t salary = option.salary;
    const int32_t seasons = option.seasons;
    CLeague* league = CLeague::get(club.GetLeagueId());
    CPersonal* owner = CPersonal::get(club.GetOwner());
    const bool bothJobs = manager.job == JOB_GM_HEAD_COACH;
    // Kept from before the move: once teamId is set to the new club, the same comparison would
    // give false and the later steps for a new job would be skipped.
    const bool teamChanged = manager.teamId != club.id;
    bool oneManagesAndCoaches = false;

    if (!teamChanged) {
        manager.salary = salary;
        // A renewed contract is stored one higher than the seasons offered: 2 seasons become 3. A
        // new job takes its count from ContractYearsSignedToday instead.
        manager.contractYears = uint16_t(seasons + 1);
        PostJobApplicationNews(&club, &manager);
    } else {
        // Read before the dismissals, which can clear either id. It is also true when both posts
        // are empty.
        oneManagesAndCoaches = club.generalManagerId == club.headCoachId;
        const int32_t gmId = club.generalManagerId;
        CPersonal* gm = gmId != me ? CPersonal::get(gmId) : nullptr;
        if (gm) {
            PostStaffFiredNews(&club, gm, true);
            releaseFromClub(*gm);
            // His job there is over: a history left open would run on beside his next one.
            gm->CloseJobHistoryEntry();
            club.RemoveStaffMember(gmId);
        }
        const int32_t coachId = club.headCoachId;
        CPersonal* coach = coachId != me ? CPersonal::get(coachId) : nullptr;
        // Unless the manager holds both jobs, a separate head coach keeps his post.
        if (bothJobs && coach) {
            coach->teamId = -1;
            if (club.headCoachId == coachId)
                club.headCoachId = -1;
            if (club.generalManagerId == coachId)
                club.generalManagerId = -1;
            // When one person held both posts, the general manager's branch has already ended his
            // contract and history, so that is not repeated.
            if (coach != gm) {
                coach->salary = 0;
                coach->contractYears = 0;
                const int32_t season = g_WorldState ? g_WorldState->current_year : 0;
                if (StaffSeasonRecord* record = coach->FindSeasonRecord(club.GetLeagueId(), -1, club.id, season, 1))
                    record->fired = true;
                coach->CloseJobHistoryEntry();
            }
            club.RemoveStaffMember(coachId);
        }

        // His former club runs on without him: the computer hires his successors.
        if (CTeam* former = CTeam::get(manager.teamId)) {
            // Also true when the post was empty, so the former club then looks for a head coach
            // too. A coach other than the manager stays.
            const bool coachedThere = former->headCoachId == me || former->headCoachId < 0;
            if (former->generalManagerId == me)
                former->generalManagerId = -1;
            if (former->headCoachId == me)
                former->headCoachId = -1;
            former->RemoveStaffMember(me);
            // Cleared before the hiring starts, so he no longer belongs to the club that is
            // looking for his successor.
            manager.teamId = -1;
            manager.CloseJobHistoryEntry();
            hireGeneralManagers(*former);
            former->humanTeam = false;
            if (coachedThere)
                hireHeadCoaches(*former);
        }

        manager.teamId = club.id;
        staff_day_places::noteClubGiven(manager);
        if (owner)
            owner->confidence = 70;
        club.gmOfferFlag = false;
        // Scout jobs are given out before WriteJobChangeScoutingReports asks for the club's best
        // scout.
        club.KiAssignScoutJobs();
        club.humanTeam = true;
        WriteJobChangeScoutingReports(club, progress);
        manager.contractYears = CPersonal::ContractYearsSignedToday(&club, seasons);
        manager.salary = salary;
        PostManagerHiredNews(&club, &manager, league);
        PostLeagueRulesNews(league, &club, &manager);
        const bool all[8] = {true, true, true, true, true, true, true, true};
        if (league)
            manager.AddLeagueSubscription(league->m_iId, all);
        manager.AddTeamSubscription(club.id, all);
        // WriteJobChangeScoutingReports opens and steps the progress but does not close it; that
        // is left to its caller.
        if (progress.close)
            progress.close();
    }

    if (teamChanged) {
        const QDate today = worldCurrentDate();
        // The entry for his former job was closed above, before this one is added.
        manager.AddJobHistoryEntry(club.id, salary, today.year(), today.month(), today.day());
        // If he takes only the manager's job from someone who also coached, that person is gone
        // and the coach's post becomes empty. Otherwise the present head coach stays.
        if (bothJobs)
            club.headCoachId = me;
        else if (oneManagesAndCoaches)
            club.headCoachId = -1;
        club.generalManagerId = me;
        // A club of the computer keeps no tactic familiarity; the human's new club learns its tactics from its
        // head coach now, as the other hiring roads do (a later load would otherwise give it a list the game
        // played on lacks).
        if (club.tacticFamiliarity.isEmpty())
            club.InitTacticKnowledge();
    }
    // Runs for a renewal as well as a new job, so no old offer or round of talks with the owner
    // carries over.
    if (owner) {
        owner->offerSalary = 0;
        owner->offerYears = 0;
        owner->talkRoundsLeft = 0;
        owner->dealAgreed = false;
    }
    manager.lastDemandSalary = 0;
    manager.lastDemandYears = 0;

    // Counted afresh from the staff list, where the manager already stands with his new salary.
    int32_t payroll = 0;
    for (const CPersonal* person : qAsConst(g_PersonalList))
        if (person && person->teamId == club.id)
            payroll += person->salary;
    // With a budget of 1,000,000, a payroll of 950,000 and 100,000 owed, the balance is -50,000;
    // the budget grows by 150,000 and leaves 100,000.
    if (club.staffBudget - payroll - club.staffCompensation < 0)
        club.staffBudget += 50000 + club.staffCompensation;

    manager.AcknowledgeHiredMessages();
    manager.RebuildDelegation();
    checkGrandTour(manager);
    return teamChanged ? JobContractOutcome::NewJob : JobContractOutcome::Renegotiated;
}
