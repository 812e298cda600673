// The draft log's rules without a window: the default season, the season choices and the players a league drafted
// in a season (active and retired), each with the draft-history row of his pick.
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
// The entries' players for the player table, each with his draft-history row in his list rank (the table's order).
QList<CPlayer*> draftLogTablePlayers(const QList<DraftLogEntry>& entries);
