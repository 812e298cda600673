// The salary obligations screen's rows without widgets: a club's players grouped into forwards, defencemen and
// goalies with what each is owed (salaries or cap hits) over the next ten seasons, the group and roster totals, the
// buyouts, the organisation's other players, the club total and in cap-hit mode the cap space.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>
#include <cstdint>

class CPlayer;
class CTeam;

constexpr int kObligationSeasons = 10;

struct SalaryObligationRow
{
    bool total = false;      // a total row: its label and an amount in every season column
    QString label;           // player rows: position, name and free-agent mark; total rows: the untranslated label
    int32_t playerId = -1;   // -1 for total rows
    QVector<int64_t> amounts = QVector<int64_t>(kObligationSeasons + 1, 0);
    QVector<bool> shown = QVector<bool>(kObligationSeasons, false);  // player rows: the seasons with an amount
};

// The rows of the club, in screen order. A club without league or league rules has none. capHits: the yearly cap
// hit of each contract (each addition to a total cut to a whole number) and, in a league with a cap, the two
// cap-space rows.
QVector<SalaryObligationRow> salaryObligationRows(const CTeam* team, bool capHits);
// A cap hit added to a season's total: the sum is cut to a whole number at each addition, so three cap hits of
// 1,500,000.6 make 1,500,000, 3,000,000 and 4,500,000 (each shown cut to 1,500,000), never 4,500,001.
int64_t addCapHitToTotal(int64_t total, double capHit);
// The "%1/%2" season headers from the current year.
QVector<QString> salaryObligationHeaders(int currentYear);
