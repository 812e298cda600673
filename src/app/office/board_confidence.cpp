// The owner confidence page's figures, read from the manager in control, his club and its owner.
#include "app/office/board_confidence.h"

#include "app/staff/staff_contract_terms.h"
#include "database/database.h"
#include "foundation/display_words.h"
#include "foundation/number_text.h"
#include "world/city.h"
#include "world/leagues/league.h"
#include "world/nation.h"
#include "world/person_services.h"
#include "world/personal.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// Builds the owner confidence page in stages. Every text starts as "-", the contract part is
// filled once the manager's club is found, and the owner and job security part once that club's
// owner is found. A missing club or owner returns the sheet as filled so far, so a club without an
// owner still shows its contract and season goal.
QString tr(const char* text)
{
    return QCoreApplication::translate("BoardConfidenceScreen", text);
}

constexpr uint16_t kNoNation = 9999;

}  // namespace

int managerContractEndYear(const CPersonal& manager, const QDate& today)
{
    const CTeam* team = CTeam::get(manager.teamId);
    // Without a club the league argument is null. A negative year becomes 0, which
    // boardConfidenceSheet tests to leave "-" in place.
    const int year = StaffContractExpiryYear(manager, team ? CLeague::get(team->GetLeagueId()) : nullptr, today);
    return year < 0 ? 0 : year;
}

int jobSecurityStep(int confidence)
{
    // Integer division puts five points on one step: 37 gives 7 and 100 gives 20. The clamp lifts
    // 0 to 4 up to step 1.
    return std::clamp(confidence / 5, 1, 20);
}

BoardConfidenceSheet boardConfidenceSheet(const CPersonal* manager, int currentYear)
{
    BoardConfidenceSheet sheet;
    const QString none = tr("-");
    // The two bar names and the nation index are not in this list; they keep their empty and -1
    // defaults until an owner is found.
    for (QString* field : {&sheet.team, &sheet.salary, &sheet.signedThrough, &sheet.name, &sheet.age,
                           &sheet.dateOfBirth, &sheet.city, &sheet.nationInfo, &sheet.job, &sheet.reputation,
                           &sheet.patience, &sheet.seasonObjective})
        *field = none;
    const CTeam* team = manager ? CTeam::get(manager->teamId) : nullptr;
    if (!team)
        return sheet;
    sheet.team = team->GetFullName(currentYear);
    sheet.salary = moneyToString(manager->salary);
    if (const int end = managerContractEndYear(*manager, worldCurrentDate()))
        sheet.signedThrough = QString::number(end);
    sheet.seasonObjective = team->GetOwnerGoalText();

    const CPersonal* owner = CPersonal::get(team->GetOwner());
    if (!owner)
        return sheet;
    sheet.hasOwner = true;
    sheet.name = owner->GetFullName();
    sheet.age = QString::number(owner->GetAge());
    sheet.dateOfBirth = owner->GetBirthDateText();
    if (owner->birthCity >= 0)
        if (const City* city = City::get(owner->birthCity))
            sheet.city = city->GetFullName();
    // The flag index and the abbreviation are set together, so the page never shows one without
    // the other.
    if (owner->GetNationIndex() != kNoNation)
        if (const Nation* nation = Nation::get(owner->GetNationIndex())) {
            sheet.nation = owner->GetNationIndex();
            sheet.nationInfo = nation->GetAbbreviation();
        }
    sheet.job = owner->GetJobText();
    sheet.reputation = reputationText(int16_t(owner->reputation), false);
    sheet.patienceBar = ratingBarName(owner->patience);
    sheet.patience = QString::number(owner->patience);
    // Patience goes to its bar as it is, but confidence must first be brought down to a step.
    sheet.securityBar = ratingBarName(jobSecurityStep(owner->confidence));
    // A field the world leaves empty (an owner without a name) reads "-" like a missing one.
    for (QString* field : {&sheet.name, &sheet.dateOfBirth, &sheet.city, &sheet.job, &sheet.reputation})
        if (field->trimmed().isEmpty())
            *field = none;
    return sheet;
}
