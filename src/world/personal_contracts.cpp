// A staff member's pay: his salary demand, the daily salary, a human manager's contract talks with a club's owner
// and the acknowledgement of the job offers he accepted.
#include "world/personal.h"

#include "foundation/trace_log.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "news/inbox_answer_kinds.h"
#include "news/message.h"
#include "world/leagues/league.h"
#include "world/person_services.h"
#include "world/players/calendar_day.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Texts are looked up in the fixed context "QObject", so a translation filed under another context
// is not found and the English text comes back.
QString tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// The divisor is 2 to the 32nd, so an unsigned 32-bit draw lands in the range from 0 up to, but
// not including, 1.
double unitRandom()
{
    return double(g_Random.randInt()) / 4294967296.0;
}

int32_t clampToInt32(double value)
{
    // Written as a negation so that a NaN, which fails every comparison, also ends as 0 and never
    // reaches the cast below.
    if (!(value > 0.0))
        return 0;
    // The upper bound is tested before the cast because converting a double outside the int32_t
    // range is undefined. Fractions are dropped: 1234.9 gives 1234.
    return value >= double(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                  : int32_t(std::trunc(value));
}

// The salary step of a scout (or, with `coach`, of an assistant coach or trainer) for his reputation band.
int32_t reputationStep(uint16_t reputation, bool coach)
{
    static const int32_t kScout[10] = {50, 75, 100, 150, 250, 300, 450, 600, 750, 1000};
    static const int32_t kCoach[10] = {100, 150, 200, 300, 500, 750, 1000, 1500, 2000, 2500};
    // Ten points make a band and everything from 90 up shares the last one, which keeps the index
    // inside both tables. Reputation 47 falls in band 4: 250 for a scout, 500 for a coach.
    const int band = std::min<int>(reputation / 10, 9);
    return coach ? kCoach[band] : kScout[band];
}

// A talk round's values that mean "no demand yet", out of reach of any real demand.
constexpr int32_t kNoDemandSalary = 10000001;
constexpr uint16_t kNoDemandYears = 9999;

}  // namespace

// Works out a yearly salary from the league's money, the person's job and his reputation. Each
// call draws new random numbers, so two calls for the same person can differ; keep the result
// instead of asking again.
int32_t CPersonal::GetSalaryDemand(const CLeague* league) const
{
    if (!league) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("GetSalaryDemand - League -> NULL "));
        return 0;
    }
    const double r1 = unitRandom();
    const int32_t salaryBase = league->m_iFinancialValueA;
    const int32_t salaryReference = league->m_iFinancialValueB;
    double base = 0.0;
    double reference = 0.0;
    if (salaryReference > 0) {
        base = salaryBase * (0.7 + 0.4 * r1);
        reference = salaryReference;
    } else {
        // Without a reference salary, a twentieth of the average team budget stands in. A budget
        // of 40,000,000 gives a reference of 2,000,000 and a base between 1,000,000 and 1,400,000.
        const int32_t averageBudget = league->GetAverageTeamBudget();
        base = double(averageBudget / 20) * (0.5 + 0.2 * r1);
        reference = averageBudget / 20.0;
    }

    double demand = 0.0;
    switch (job) {
    // Managers and head coaches reach the full reference when their reputation equals 90 times the
    // league's level: at level 0.5 that takes 45, while the same 45 at level 1.0 earns half of it.
    // The base is the floor, so a reputation of 0 still yields a salary.
    case JOB_GM_HEAD_COACH:
    case JOB_GENERAL_MANAGER:
    case JOB_HEAD_COACH:
        // A league without a level would divide by zero: its staff ask the base.
        demand = league->m_dLevel > 0.0 ? std::trunc(reference * reputation / (league->m_dLevel * 90.0)) : 0.0;
        if (base > demand)
            demand = std::trunc(base);
        break;
    case JOB_SCOUT:
    case JOB_ASSISTANT_COACH:
    case JOB_TRAINER: {
        const bool coach = job != JOB_SCOUT;
        // The share is the minimum these jobs are measured against. With a base of 1,000,000 a
        // scout's share is 50,000; if his reputation step pays less, the demand becomes 500 times
        // a newly drawn factor that starts at 90, so it may end a little under the share itself.
        const double share = (coach ? 0.1 : 0.05) * base;
        demand = double(reputationStep(reputation, coach)) * (std::trunc(g_Random.randScaled(20.0)) + 90.0);
        if (share > demand)
            demand = (std::trunc(g_Random.randScaled(20.0)) + 90.0) * double(clampToInt32(share) / 100);
        break;
    }
    default:
        demand = 0.0;  // owners and commissioners draw no salary
        break;
    }
    return roundMoney(clampToInt32(demand), true);
}

// Books one day of salary, so it must run once for each day of the calendar. 365,000 a year in a
// 365-day year adds 1,000. The person's own total grows even when his teamId names no club.
void CPersonal::PayDailySalary()
{
    CTeam* team = CTeam::get(teamId);
    const QDate today = g_WorldState ? g_WorldState->current_date : worldCurrentDate();
    const double day = double(salary) / double(calendarDayOf(today).daysInYear);  // the day's parts are kept
    if (team)
        team->staffSalariesThisMonth += day;
    // The whole-number total drops each day's fraction.
    salaryPaid = clampToInt32(double(salaryPaid) + day);
}

// One round of talks, called on the owner's side. The offer, the agreement flag and the rounds
// left live in this object, while the previous demand is kept on the current manager. An opening
// call comes first, then one call per demand; the returned text is for display and dealAgreed
// carries the outcome.
QString CPersonal::NegotiateJob(int32_t demandedSalary, uint16_t demandedYears, bool opening, bool repeat)
{
    CPersonal* manager = CPersonal::get(g_CurrentManagerIndex);
    if (!manager) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("NegotiateJob - Manager -> NULL "));
        return QString();
    }
    // Reads the offer when it is called, not when it is defined, so after the owner has moved it
    // shows the new figures.
    const auto offerText = [this] {
        return tr("A yearly salary of %1 and a contract length of %2 year(s).")
            .arg(moneyToString(offerSalary))
            .arg(offerYears);
    };

    QString answer;
    if (!opening && demandedSalary == offerSalary && demandedYears == offerYears)
        dealAgreed = true;

    // Tested before everything else, which also keeps the decrements further down from taking the
    // counter below 0.
    if (talkRoundsLeft == 0) {
        answer = tr("I'm not interested in further negotiations!");
    } else if (dealAgreed) {
        answer = tr("Ok, let's make a deal!");
    } else if (opening) {
        answer = teamId == manager->teamId && teamId >= 0
                     ? tr("I think we should continue the successful work. Let's negotiate a new contract.")
                     : tr("Thank you very much for your interest in the job.");
        answer += QStringLiteral("\n");
        answer += tr("I can offer a yearly salary of: %1 and a contract length of %2 year(s).")
                      .arg(moneyToString(offerSalary))
                      .arg(offerYears);
    } else if (repeat) {
        if (demandedSalary == offerSalary && demandedYears == offerYears) {
            dealAgreed = true;
            answer = tr("Ok, let's make a deal!");
        } else {
            answer = tr("Here is my counter offer:") + QStringLiteral("\n") + offerText();
        }
    } else if (demandedSalary > manager->lastDemandSalary) {
        // Asking for more than last time costs a round and leaves the offer where it was, whatever
        // length was asked.
        answer = tr("Your last demand was smaller!") + QStringLiteral("\n") +
                 tr("Here is my offer again: A yearly salary of %1 and a contract length of %2 year(s).")
                     .arg(moneyToString(offerSalary))
                     .arg(offerYears);
        --talkRoundsLeft;
    } else if (demandedSalary == manager->lastDemandSalary && demandedYears == manager->lastDemandYears) {
        // Repeating the previous demand unchanged is free: neither the offer nor the number of
        // rounds moves.
        answer = tr("Here is my offer again: A yearly salary of %1 and a contract length of %2 year(s).")
                     .arg(moneyToString(offerSalary))
                     .arg(offerYears);
    } else {
        // The owner moves: first on the length, and only when the length stays on the money.
        bool raised = false, reduced = false, insist = false;
        // Remembered to tell whether the length moved. In one round the owner gives way either by
        // one year or with money, not both.
        const uint16_t yearsBefore = offerYears;
        if (offerYears < demandedYears) {
            if (unitRandom() < 0.4 && offerYears < 10) {
                ++offerYears;
                raised = true;
            }
            // The gap is measured again after the move: an offer of 2 years raised to 3 against a
            // demand of 4 still counts as insisting. From here on insist means exactly that the
            // lengths differ.
            insist = offerYears < demandedYears;
        } else if (offerYears > demandedYears) {
            if (unitRandom() < 0.4 && offerYears > 1) {
                --offerYears;
                reduced = true;
            }
            insist = offerYears > demandedYears;
        }
        if (offerYears == yearsBefore) {
            const int k = 3 + int(std::trunc(g_Random.randScaled(5.0)));
            // The raise is k whole percent of the offer, computed in 64 bits so that a large
            // salary cannot overflow. With k at 5, an offer of 200,000 becomes 210,000 before
            // rounding.
            const int64_t raisedSalary = int64_t(offerSalary) + int64_t(k) * (offerSalary / 100);
            int32_t next = roundMoney(clampToInt32(double(raisedSalary)), true);
            // Rounding, or an offer under 100 whose hundredth is 0, can swallow the raise. The
            // flat 10,000 then makes sure the offer still moves.
            if (next <= offerSalary)
                next = clampToInt32(double(offerSalary) + 10000.0);
            offerSalary = next;
        }
        // The owner does not pay more than was asked once the length is settled: 210,000 against a
        // demand of 205,000 drops to 205,000. While the length is disputed the higher offer
        // stands.
        if (offerSalary > demandedSalary && !insist)
            offerSalary = demandedSalary;
        if (offerSalary == demandedSalary && offerYears == demandedYears) {
            dealAgreed = true;
            answer = tr("Ok, let's make a deal!");
        } else {
            if (offerSalary < demandedSalary && !insist)
                answer = tr("Your salary demand is too high.<br>");
            else if (offerSalary >= demandedSalary && insist)
                answer = offerYears > demandedYears ? tr("The salary is ok, but I want a longer contract.<br>")
                                                    : tr("The salary is ok, I prefer a shorter contract duration.<br>");
            if (reduced)
                answer += tr("<br>Ok, I will reduce the contract duration. ");
            else if (raised)
                answer += tr("<br>Ok, I will raise the contract duration. ");
            else if (offerYears == demandedYears)
                answer += tr("<br>Ok, I will add some money. ");
            else
                answer += tr("<br>Ok, I will add some money but I insist on the contract length. ");
            answer += tr("Here is my counter offer:") + QStringLiteral("<br>") + offerText();
            --talkRoundsLeft;
        }
    }

    if (opening) {
        // An opening carries no demand, so both values are set out of reach. Otherwise the first
        // real demand could be taken for a raise or a repetition of one from earlier talks.
        manager->lastDemandSalary = kNoDemandSalary;
        manager->lastDemandYears = kNoDemandYears;
    } else {
        manager->lastDemandSalary = demandedSalary;
        manager->lastDemandYears = demandedYears;
    }
    return answer;
}

// Marks this person's open pop-up links to job offer letters as done. The messages stay as they
// are; just the link between message and person changes, so other recipients are unaffected.
void CPersonal::AcknowledgeHiredMessages()
{
    if (!g_DATABASE)
        return;
    const int32_t myId = placeOf(this);
    if (myId < 0)
        return;
    for (const Message* message : qAsConst(g_DATABASE->m_lMessages)) {
        if (!message || message->action != letterAction(InboxAnswerKind::JobOffer))
            continue;
        // The hook may be unset, in which case no message counts as deleted here.
        if (g_MessageRecordHooks.isDeleted && g_MessageRecordHooks.isDeleted(*message))
            continue;
        MessageLink* link = g_DATABASE->FindMessageLink(message->id, myId);
        if (link && !link->deleted && link->popUp && !link->done)
            link->done = true;
    }
}

uint16_t CPersonal::ContractYearsSignedToday(const CTeam* club, int32_t seasons)
{
    const CLeague* league = club ? CLeague::get(club->GetLeagueId()) : nullptr;
    // The season year turns at the change of season; until then a date of the new calendar year lies in the
    // season's second half.
    const QDate today = g_WorldState ? g_WorldState->current_date : QDate();
    // The date is valid only when g_WorldState exists, so the isValid test must stay ahead of the
    // read of current_year.
    const bool seasonPlayedOut = league && league->m_nSeasonPhase == SEASON_OFFSEASON && today.isValid() &&
                                 today.year() > g_WorldState->current_year;
    // Two seasons signed in the off-season of season year 2030, with the calendar already in 2031,
    // are stored as 3, because the season just played still counts as one. A length of 0 stays 0,
    // and a negative one is clamped to 0.
    const int32_t years = seasons + (seasonPlayedOut && seasons > 0 ? 1 : 0);
    return uint16_t(std::clamp<int32_t>(years, 0, std::numeric_limits<uint16_t>::max()));
}
