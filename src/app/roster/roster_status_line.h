// The roster screen's status line: the counts of the listed players against the limits of the team's league, and
// its text for each kind of team and view.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class CPlayer;
class CTeam;

struct RosterStatusValues
{
    enum Kind {
        AllStar,     // "Number of players: %1"
        National,    // goalies and skaters of the team's own roster
        Active,      // a club's active roster (view -1)
        Farm,        // a farm team's roster (a view of 0 or more)
        Contracts,   // view -2: counted contracts against the contract maximum
        Protected,   // view -11: players without a tryout contract against the protected-list maximum
        Plain        // any other view: "Number of players: %1"
    };
    Kind kind = Plain;
    int listed = 0;                  // N
    bool countsActiveRoster = false; // the rules keep an active-roster maximum
    int activeRoster = 0;            // A
    QString rosterMax;               // R: a number, "-" in college and junior A leagues, without rules or a maximum (0)
    QString payroll;                 // Pay
    QString cap;                     // Cap, "None" without a salary cap
    QString floor;                   // Floor, "None" without a salary floor
    int dressed = 0;                 // D
    QString dressedMax;              // DM, "-" without rules
    int foreigners = 0;              // F
    int foreignerLimit = 99;         // FL; 99 or more: no limit, the foreigner part is left out
    int prospectAge = 0;             // UA
    int prospects = 0;               // P
    int prospectMinimum = 0;         // PM; 0: the "Under" part is left out
    int goalies = 0;
    int skaters = 0;
    int counted = 0;                 // contracts (-2) or players without a tryout contract (-11)
    QString limit;                   // the contract or protected-list maximum, "-" without rules or one (0)
};

// The values for the team (g_CurrentTeam's kind of team) in a view over the listed players. The farm-team views
// read the farm team, its league and rules, the dressed count stays that of the listed players.
RosterStatusValues rosterStatusValues(const CTeam* team, int view, const QList<CPlayer*>& listed);
// The text of the values, exactly as the screen shows it.
QString rosterStatusText(const RosterStatusValues& values);

// The contracts that count against an organisation's contract maximum: active players of the organisation
// without a tryout contract, not put on waivers by their own club, who play for the club or a farm team of it.
int rosterCountedContracts(const CTeam& team);
