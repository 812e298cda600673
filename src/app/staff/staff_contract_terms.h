// What the staff signing dialog and the staff pages show of a staff contract: the terms a staff member names a
// club, the checks before them, and the one rule that turns a contract's years into its last year. The signing
// itself is the staff command's (commands/staff_contract.h).
#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

class CLeague;
class CPersonal;
class CTeam;

// Why the terms are not offered, or that they are.
enum class StaffTermsState {
    Offered,        // three contracts to choose from
    NotInterested,  // his reputation is above the club's league
    CannotAfford,   // his demand is above the club's free staff money
    Missing,        // no staff member, club or league
};

// The three contracts he names (salary per year and seasons), with the dialog's texts.
struct StaffContractTerms {
    StaffTermsState state = StaffTermsState::Missing;
    int32_t demand = 0;
    int32_t salaries[3] = {0, 0, 0};
    int32_t seasons[3] = {0, 0, 0};
    QString heading;  // "Signing not Possible!" or "%1 demands one of the following contracts:"
    QString message;  // the refusal's line; empty when the contracts are offered
    QStringList optionTexts;  // "%1 for 1 season" / "%1 for %2 seasons", three when offered
    bool offered() const { return state == StaffTermsState::Offered; }
};

// The money the club has for one more staff salary: its staff budget less the compensation it owes and the
// yearly salaries of its staff. A member who already works for the club has his own salary left out, since a
// renewal replaces it.
int32_t StaffMoneyForContract(const CTeam& team, const CPersonal* member);

// Whether he is not interested in the club's league: his reputation above the league's level × 100 in a league
// below the top level.
bool IsStaffNotInterested(const CPersonal& member, const CLeague& league);

// The three salaries of a demand: the demand, and 95 % and 90 % of it rounded up to the money step.
void StaffContractSalaries(int32_t demand, int32_t out[3]);

// The option texts of three contracts: the first "%1 for 1 season" at one season or less, else "%1 for %2 seasons".
QStringList StaffContractOptionTexts(const int32_t salaries[3], const int32_t seasons[3]);

// His terms for the club. Draws from the program-wide generator: his salary demand (CPersonal::GetSalaryDemand)
// and, when the terms are offered, one uniform draw for the reputation bonus of a season more. A second season
// more when the club is the champion of its league's running playoffs.
StaffContractTerms StaffContractTermsFor(const CPersonal& member, const CTeam& team);

// The month a staff contract of the league ends: the month before its free-agency day (June for the usual 1 July),
// June without a league or a valid day.
int StaffContractEndMonth(const CLeague* league);

// The last year of his contract on `today`: the current year plus the years left when the league's contract month
// is earlier than today's month, one year less otherwise. -1 ("-") without a team or without years left.
int StaffContractExpiryYear(const CPersonal& member, const CLeague* league, const QDate& today);
