// The draft log's rules without a window: the default season, the season choices, the players a league drafted in
// a season (active and retired) and the rows of its draft-details view, numbered and sorted by the pick shown.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class CLeague;
class CPlayer;
class Draft;

// The world's season year in a historical game, or in a world of its own when the draft is the league's own;
// otherwise the year of today's date.
int draftLogDefaultSeason(const Draft* draft, const CLeague* league);

struct DraftLogSeason
{
    QString text;  // "%1/%2"
    int value = 0;
};
// Every past season in the league's season table (from 1900), then the current one.
QList<DraftLogSeason> draftLogSeasons(const CLeague* league);
// The entry for the season (or the season before it, moving the season there); the first entry otherwise.
int draftLogSeasonIndex(const QList<DraftLogSeason>& seasons, int& season);

struct DraftLogEntry
{
    CPlayer* player = nullptr;
    int row = -1;      // his draft-history row of the pick
    bool retired = false;
};
// The shown draft's picks of the season, or every draft of the league but its expansion drafts (a 1972 draft only
// when shown) when there is no draft or a historical game shows an entry draft. Rows naming a removed draft count
// for the league's drafts only when that draft still exists.
QList<DraftLogEntry> draftLogPlayers(const Draft* draft, const CLeague* league, int season);

struct DraftLogRow
{
    int pick = 0;   // the overall pick as shown: round × the draft's picks per round + pick + 1
    int round = 0;
    QString player;
    QString position;
    int age = 0;
    QString draftedBy;  // "-" when the club is gone
    QString draftName;
    int playerId = -1;
    bool retired = false;
};
// The rows, sorted by the pick shown, then by round and player id (a strict weak order).
QList<DraftLogRow> draftLogRows(const QList<DraftLogEntry>& entries);
bool draftLogRowBefore(const DraftLogRow& a, const DraftLogRow& b);
