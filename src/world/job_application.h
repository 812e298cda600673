// The human manager's contract with a club: the three contracts a club offers him, and taking one of them, either
// a new job (with everything a change of job sets off) or a new contract with the club he works for.
#pragma once

#include <QtCore/QString>
#include <cstdint>
#include <functional>

class CPersonal;
class CTeam;

// One contract: a yearly salary for a number of seasons.
struct JobContractOption
{
    int32_t salary = 0;
    int32_t seasons = 0;
};

struct JobContractOptions
{
    JobContractOption options[3];
};

// The money the club has for staff: its staff budget less owed compensation and staff payroll, counted as at
// least 2,000.
int32_t JobStaffMoney(const CTeam& club);

// The contracts the club offers the manager. The first salary is his demand for the club's league, cut to 45 % of
// the club's staff budget and, when the staff money left (JobStaffMoney) is smaller, to 95 % of that; the others
// are 95 % and 90 % of it. Lengths 1, 2 and 3 seasons, each one longer for every bonus that holds: a draw of the
// league's level against his reputation, the club as the running playoffs' champion, three years or more since
// his latest job began (always, without a job history). Draws from g_Random.
JobContractOptions BuildJobContractOptions(const CPersonal& manager, const CTeam& club);

// "$500,000 for 1 season" (the first option of one season or less) or "$475,000 for 2 seasons".
QString JobContractOptionText(const JobContractOption& option, bool first);

// The long work of a new job (the scouting reports on a new club's players) reports through these; each may be
// empty. `step` is called every 100 players so that a window stays alive.
struct JobChangeProgress
{
    std::function<void(int maximum)> open;
    std::function<void(int step, const QString& text)> step;
    std::function<void()> close;
};

// The scouting reports of a change of job: the club's best scout reports on the players of its league and of its
// parent clubs (four looks at its own organisation's players and at a new report of a parent club's, one to three
// at the others), then every report of the club gets its comparison text. Walks the player list twice.
void WriteJobChangeScoutingReports(CTeam& club, const JobChangeProgress& progress = {});

// What taking a contract did.
enum class JobContractOutcome {
    None,         // no manager or no club: nothing changed
    Renegotiated, // he works for the club already: a new contract
    NewJob,       // he moved to the club
};

// The manager takes `option` with the club; `messageId` (1 or more) is the inbox letter the answer closes, -1
// none. A new job dismisses the club's general manager (and its head coach when he holds both jobs), lets his
// former club (run by the computer again) hire replacements, makes him the club's general manager (and head
// coach), writes the club's scouting reports, the news and the league's rules letter, subscribes him to the news
// of the club and its league, records the job and closes his other job offers. Any outcome but None leaves him at
// the club, which the window then makes its selection.
JobContractOutcome AcceptJobContract(CPersonal& manager, CTeam& club, int32_t messageId,
                                     const JobContractOption& option, const JobChangeProgress& progress = {});
