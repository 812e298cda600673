// The finance page's figures of one club: budget, owner, market, expenses, salary cap, arena and broadcasting.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CLeague;
class CPersonal;
class CTeam;
class Game;

// One value field of the page, found by its object name.
struct FinanceValue
{
    const char* objectName;
    QString text;
    // +1 green, -1 red, 0 plain: every refresh writes the colour too, so a value that becomes 0 loses the
    // colour it had.
    int tone = 0;
};

// The played home games of a club in its league's schedule and its playoffs, each game counted once.
struct HomeGameTotals
{
    int games = 0;
    int64_t attendance = 0;
    int64_t gate = 0;
    int64_t concessions = 0;
    int64_t luxuryBoxes = 0;
    int64_t merchandising = 0;
    // The average attendance rounded half away from zero; -1 without a home game yet.
    int64_t averageAttendance() const;
};
HomeGameTotals homeGameTotals(const CLeague& league, const CTeam& team);

struct FinanceSheet
{
    // Every value field, in the page's order; "-" where there is nothing to show. Without a club, a league or a
    // manager in control every field reads "-".
    QVector<FinanceValue> values;
    // The captions that follow the league's rules: "Cap Hit"/"Salary" and "Cap Hit Penalties"/"Compensation".
    QString capHitCaption;
    QString penaltiesCaption;
    // The owner's nation for the flag field; -1 none.
    int32_t ownerNation = -1;
    const FinanceValue* find(const char* objectName) const;
};

// The page for `team`, seen by `manager` (the budget rank shows on his own club only).
FinanceSheet financeSheet(const CTeam* team, const CPersonal* manager);
