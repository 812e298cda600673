// The league history awards table without widgets: the award groups' columns, and per season the winner of each
// column with his figures of that season.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CLeague;
class CTournament;

// The groups of the combo box, in its order; the tournament table has its own four columns.
constexpr int kAwardGroupCount = 4;
constexpr int kTournamentAwardGroup = -1;
// The combo texts (untranslated).
const char* awardGroupName(int group);

struct AwardHistoryRow
{
    int32_t season = 0;
    QString seasonLabel;      // "2016/17" for a league, the year for a tournament
    QVector<QString> cells;   // one per award column: the winner's link, "<br>", his figures, "<br>"; empty for none
};

struct AwardHistoryTable
{
    bool shown = false;      // false: nothing to show (no league or tournament, a group outside 0 to 3)
    QVector<QString> titles;        // per award column: the award's name, "NO AWARD" when not in use, empty when none
    QVector<QString> descriptions;  // per award column: "(" + its description + ")", empty when none
    QList<AwardHistoryRow> rows;    // ascending seasons; only seasons in which some award of the list has a winner
};

// The groups the league's award history offers, ascending: those with a winner of one of their awards in some
// season; while no award of the league has a winner yet, those with an award the league gives; group 0 when
// neither names one (no page of empty columns is offered beside a page of winners).
QVector<int> awardGroupsOffered(const CLeague* league);
// The group a page asked for shows, or the first offered one when the league offers it not.
int offeredAwardGroup(const CLeague* league, int group);

// The table of the league's group, or (league null) of the tournament's awards. The winners' totals are summed in
// their player objects, as the career screens do.
AwardHistoryTable awardHistoryTable(const CLeague* league, const CTournament* tournament, int group);
