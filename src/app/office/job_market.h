// The manager's job market: the clubs whose general manager's post he may take, and a club owner's offer.
#pragma once

#include "world/job_application.h"

#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CLeague;
class CPersonal;
class CTeam;

// One row of the available jobs list.
struct JobOfferRow
{
    int32_t teamId = -1;
    int32_t leagueId = -1;
    QString team;
    QString league;
    QString objective;
};

// The clubs the manager may apply to, by league name, then club name (both compared case-sensitively). In
// commissioner mode every active club of a playable league; otherwise the open posts of playable leagues whose
// required reputation he reaches, leaving out a club without an owner, the club he runs and the club of his
// latest job; a club whose job offer letter to him waits in his inbox is listed while its post stays open for him,
// whatever his reputation or former club. Clubs without a league are never listed; no manager, no rows.
QVector<JobOfferRow> availableJobs(const CPersonal* manager);

// The owner's opening offer. Salary: at the manager's own club his salary raised by the owner's confidence
// (above 85 by 19 %, 76-85 by 9 %, 66-75 by 5 %, 51-65 by 3 %); elsewhere 95 % of his demand for the league,
// raised by 10, 7 or 4 % when his reputation passes the league's required one by more than 60, 40 or 20, and
// held to 80 % of the owner's club's money for staff (counted as at least 2,000); rounded up.
int32_t ownerOfferSalary(const CPersonal& owner, const CPersonal& manager, const CLeague* league);

struct OwnerOffer
{
    int32_t salary = 0;
    uint16_t years = 0;
    uint16_t mood = 0;
};
// The whole opening offer; draws twice from g_Random (length, then mood).
OwnerOffer drawOwnerOffer(const CPersonal& owner, const CPersonal& manager, const CLeague* league);

// Makes the owner's offer when none is pending and keeps it until it is accepted: true when an offer was made
// now. Writes the owner's offer salary, length and mood and clears his deal flag.
bool ensureOwnerOffer(CPersonal& owner, const CPersonal& manager, const CLeague* league);

// The manager takes the club's contract (AcceptJobContract) and the window shows his club: any outcome but None
// makes the club its selection.
JobContractOutcome takeJobContract(CPersonal& manager, CTeam& club, int32_t messageId, const JobContractOption& option,
                                   const JobChangeProgress& progress = {});
