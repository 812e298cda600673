// The typed questions' objects, texts, hire check and draft demands.
#include "app/dialogs/question_texts.h"

#include "app/navigation/app_globals.h"
#include "database/database.h"
#include "foundation/globals.h"
#include "foundation/number_text.h"
#include "foundation/random_generator.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/players/player_contract_support.h"
#include "world/teams/team.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Looks the text up in the "QuestionDialog" translation context. Under another context name
// existing translations would not be found and the source text would be shown.
QString tr(const char* text)
{
    return QCoreApplication::translate("QuestionDialog", text);
}

}  // namespace

// Resolves the subject's ids to objects; each of them may be null, so callers test what they need.
// A negative league id gives null without a lookup, and the club stays null when there is no
// current manager.
DraftQuestionObjects draftQuestionObjects(const DialogSubject& subject)
{
    DraftQuestionObjects objects;
    objects.player = CPlayer::get(subject.player);
    objects.draft = Draft::get(subject.draft);
    objects.league = subject.league < 0 ? nullptr : CLeague::get(subject.league);
    if (const CPersonal* manager = CPersonal::get(g_CurrentManagerIndex))
        objects.team = CTeam::get(manager->teamId);
    return objects;
}

// Only the player is required here; a null league or club is handed on to the salary calculation.
int32_t draftPickSalaryDemand(int type, const DraftQuestionObjects& objects)
{
    if (!objects.player)
        return 0;
    const bool entryTerms = type == QUESTION_PICK_PLAYER_FOR_YEARS;
    return roundMoney(objects.player->CalculateSalaryValue(objects.league, objects.team, true, false, entryTerms),
                      true);
}

// Draws from g_Random, so two calls with the same salary can differ; draftPickYearsDemand stores
// the result for that reason. With x = 3 a draw of 2.4 gives 2.4 + 1.0 = 3.4, truncated to 3
// years. Without a league x stays 8 and no rule limits the length.
uint16_t drawnContractDraftLength(const CLeague* league, int32_t salary)
{
    double x = 8.0;
    // The lower salary level is tested first, since a salary below it is also below the top level
    // and would otherwise get the wider draw.
    if (league && salary < contracts::salaryLevel(*league, 3))
        x = 3.0;
    else if (league && salary < contracts::salaryLevel(*league, 4))
        x = 5.0;
    int years = int(std::trunc(g_Random.randScaled(x) + 1.0));
    const LeagueRules* rules = league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
    // A rules record without a longest contract sets no limit; the length stays at least one season.
    if (rules && rules->MaxContractYearsOwn > 0 && years > rules->MaxContractYearsOwn)
        years = rules->MaxContractYearsOwn;
    // The lower bound also keeps the result from being 0, which in StoredValueB means that no
    // demand was made yet.
    return uint16_t(std::max(years, 1));
}

// Changes the player on the first call and only reads him afterwards, so a later call with another
// salary still returns the first length.
uint16_t draftPickYearsDemand(const DraftQuestionObjects& objects, int32_t salary)
{
    CPlayer* player = objects.player;
    if (!player)
        return 0;
    // The demand lives in the player record, so every later question about him quotes the same length.
    if (player->StoredValueB != 0)
        return player->StoredValueB;
    // The fixed length for everyone who fails one of the two tests. A player of 22 with an ability
    // of 8.0 gets 3 years; at 23 the same player gets a draw.
    uint16_t years = 3;
    if (player->GetAge() > 22 && player->GetPerceivedAbility(objects.team, objects.league) >= 7.0)
        years = drawnContractDraftLength(objects.league, salary);
    // Stored before returning, so that reopening the question does not draw again.
    player->StoredValueB = years;
    return player->StoredValueB;
}

namespace {

// The staff questions' texts and check; false (with the question saying why) when an object is missing.
bool staffQuestion(int type, int32_t staff, QuestionTexts& texts)
{
    // The checks below run in the order in which later lines rely on them: manager and club first,
    // then the staff member, whose fields are read without another test.
    const StaffQuestionObjects objects = staffQuestionObjects(g_CurrentManagerIndex, staff);
    if (!objects.manager || !objects.team) {
        texts.question = tr("You do not manage a club.");
        return false;
    }
    if (!objects.staff) {
        texts.question = tr("No staff member is selected.");
        return false;
    }
    // Compares the indices and covers hiring as well as releasing.
    if (objects.staffIndex == objects.managerIndex) {
        texts.question = tr("You cannot hire or release yourself.");
        return false;
    }
    // Only a release needs the staff member to work for the manager's club; a hire may concern
    // someone from elsewhere.
    if (isStaffReleaseQuestion(type) && objects.staff->teamId != objects.team->id) {
        texts.question = tr("%1 does not work for your club.").arg(objects.staff->GetFullName());
        return false;
    }

    // A release ends here, so hasHireCheck stays false and the cost and money fields keep their
    // defaults.
    if (isStaffReleaseQuestion(type)) {
        texts.question = tr("Release %1 and pay %2.")
                             .arg(objects.staff->GetFullName(), moneyToString(GetStaffCompensation(objects.staffIndex)));
        return true;
    }

    // Asked once and used for the text, the quoted salary and the cost. A second call could give
    // another figure, and the manager would pay something else than he read.
    const int32_t demand = objects.staff->GetSalaryDemand(objects.league);
    texts.quotedSalary = demand;
    // The head coach question uses two lines: line1 for the hire, and the question line for
    // releasing the present coach. The second stays empty when there is no head coach or when the
    // manager holds the GM and head coach job himself.
    if (type == QUESTION_HIRE_HEAD_COACH) {
        texts.line1 = tr("Hire %1 with a yearly salary of %2 ").arg(objects.staff->GetShortName(), moneyToString(demand));
        if (objects.manager->job != JOB_GM_HEAD_COACH && objects.headCoach)
            texts.question = tr("and release %1 and pay a compensation of %2 ")
                                 .arg(objects.headCoach->GetShortName(),
                                      moneyToString(GetStaffCompensation(objects.headCoachIndex)));
    } else if (type == QUESTION_HIRE_SCOUT) {
        texts.question =
            tr("Hire %1 as scout (Yearly Salary: %2).").arg(objects.staff->GetFullName(), moneyToString(demand));
    } else {
        texts.question = tr("Hire %1 as assistant coach (Yearly Salary: %2).")
                             .arg(objects.staff->GetFullName(), moneyToString(demand));
    }
    // Reached by the three hire types only. The cost is worked out from the same demand the text
    // quotes, then held against the club's remaining staff money.
    texts.hasHireCheck = true;
    texts.hireCost = staffHireCost(type, objects, demand);
    texts.moneyRemaining = objects.team->GetStaffMoneyRemaining();
    texts.hirePasses = hireCheckPasses(texts.moneyRemaining, texts.hireCost);
    return true;
}

// Returns false only without a player. Protecting a player and picking in an ordinary draft need
// just his name; a pick in an initial draft goes on to the salary and, for type
// QUESTION_PICK_PLAYER_FOR_YEARS, to the contract length.
bool draftQuestion(int type, const DialogSubject& subject, QuestionTexts& texts)
{
    const DraftQuestionObjects objects = draftQuestionObjects(subject);
    if (!objects.player) {
        texts.question = tr("No player is selected.");
        return false;
    }
    const QString name = objects.player->GetFullName();
    if (type == QUESTION_PROTECT_PLAYER) {
        texts.question = tr("Do you want to protect %1?").arg(name);
        return true;
    }
    // Picks of a draft whose players join with a contract (the initial draft of a new league) carry a demand.
    if (!objects.draft || !objects.draft->m_bInitialDraft) {
        texts.question = tr("Do you want to pick %1?").arg(name);
        return true;
    }
    const int32_t salary = draftPickSalaryDemand(type, objects);
    // Returns before the length is asked for, so this type leaves the player's stored demand
    // untouched.
    if (type == QUESTION_PICK_PLAYER) {
        texts.question = tr("%1 demands a yearly salary of %2.").arg(name, moneyToString(salary));
        return true;
    }
    // The salary has to be known first, because it decides how wide the draw for the length is.
    const uint16_t years = draftPickYearsDemand(objects, salary);
    // Only the wording differs: a length of 1 is written as "the next year" without a number.
    if (years <= 1)
        texts.question = tr("%1 demands a yearly salary of %2 over the next year.").arg(name, moneyToString(salary));
    else
        texts.question = tr("%1 demands a yearly salary of %2 over the next %3 years.")
                             .arg(name, moneyToString(salary))
                             .arg(years);
    return true;
}

}  // namespace

// The switch sets the header and the fixed questions; the staff and draft types then get their
// lines from staffQuestion or draftQuestion. The header is therefore set even when an object is
// missing and the question only says so.
QuestionTexts questionTexts(int type, const QString& callerText, const DialogSubject& subject)
{
    QuestionTexts texts;
    switch (type) {
    case QUESTION_HIRE_HEAD_COACH:
        texts.header = tr("Hire a new Head Coach");
        break;
    case QUESTION_RELEASE_HEAD_COACH:
        texts.header = tr("Release your Head Coach");
        break;
    case QUESTION_HIRE_SCOUT:
        texts.header = tr("Hire a new Scout");
        break;
    case QUESTION_RELEASE_SCOUT:
        texts.header = tr("Release a Scout");
        break;
    case QUESTION_HIRE_ASSISTANT:
        texts.header = tr("Hire a new Assistant Coach");
        break;
    case QUESTION_RELEASE_ASSISTANT:
        texts.header = tr("Release an Assistant Coach");
        break;
    case QUESTION_RESIGN:
        texts.header = tr("Resign?");
        texts.question = tr("Do you want to resign from your current team?");
        break;
    case QUESTION_DELETE_TOURNAMENT: {
        texts.header = tr("Delete Tournament?");
        const CTournament* tournament = CTournament::get(subject.tournament);
        // The name without its year words, and without the blank those leave at its end.
        texts.question = tournament
                             ? tr("Do you really want to delete the %1?").arg(tournament->GetNameWithoutYear().trimmed())
                             : QStringLiteral("Tournament -> NULL");
        break;
    }
    // Both pick types share the header; draftQuestion words the question by type.
    case QUESTION_PICK_PLAYER:
    case QUESTION_PICK_PLAYER_FOR_YEARS:
        texts.header = tr("Pick Player?");
        break;
    case QUESTION_PROTECT_PLAYER:
        texts.header = tr("Protect Player?");
        break;
    case QUESTION_DELETE_SAVE:
        texts.header = tr("Delete Save?");
        texts.question = tr("Do you want to delete this Saved Game?");
        break;
    case QUESTION_DELETE_ALL_MESSAGES:
        texts.header = tr("Delete all Messages?");
        texts.question = tr("Do you want to delete all messages?");
        break;
    case QUESTION_FINISH_GAME:
        texts.header = tr("Finish Game?");
        texts.question = tr("Are you sure you want to sim to the end of the game?");
        break;
    case QUESTION_OFFER_SHEET:
        texts.header = tr("Offer Sheet Compensation");
        texts.question = callerText;
        break;
    case QUESTION_STOP_PICKING:
        texts.header = tr("Stop Picking");
        texts.question = tr("Are you sure you want to stop picking and finish the draft?");
        break;
    case QUESTION_RETIRE:
        texts.header = tr("RETIREMENT");
        texts.question = tr("Do you want to finish your career and retire?");
        break;
    case QUESTION_RESIGN_NATIONAL_TEAM:
        texts.header = tr("Resign?");
        texts.question = tr("Do you want to resign from your current national team?");
        break;
    default:
        // Type 4 and unknown types ask nothing; OK then only refreshes and closes.
        break;
    }
    // The helpers return true when their objects were found, hence the negation. Types outside
    // both groups keep missing at false.
    if (isStaffHireQuestion(type) || isStaffReleaseQuestion(type))
        texts.missing = !staffQuestion(type, subject.staff, texts);
    else if (type == QUESTION_PICK_PLAYER || type == QUESTION_PICK_PLAYER_FOR_YEARS || type == QUESTION_PROTECT_PLAYER)
        texts.missing = !draftQuestion(type, subject, texts);
    return texts;
}
