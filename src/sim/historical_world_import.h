// A historical game's yearly world at the change of season: leagues that start and fold, the clubs of the new
// season from the historical data, the folded league's players, the new season's rules, playoffs and final.
#pragma once

#include <cstdint>

struct DayContext;

// What one change of season of a historical game did to the world.
struct HistoricalYearReport
{
    bool ran = false;          // a historical game (mode 2) crossed into a season
    bool clubsRead = false;    // the historical club data was read
    int32_t startedLeague = -1;
    int32_t foldedLeague = -1;
    int left = 0;       // clubs that play no more
    int renamed = 0;    // clubs under a new name or nickname
    int moved = 0;      // clubs in another city
    int entered = 0;    // clubs that came back into play or joined the world
    int dispersed = 0;  // players of a folded league given to their new clubs
};

// The yearly world steps of a historical game (game mode 2), run inside the change of season before the players
// move into the next season; season s is the world's season year, the new one s + 1. In order: the leagues that
// start (1916 and 1971: league 1) or fold (1925: league 2, 1978: league 1) with their clubs, players and staff;
// every league's undrafted rights; the new season's conference and division names; the clubs of "teams.dat" of
// the historical quick start, read once (leaving clubs, new names, new cities, colours, entering clubs with
// their staff); the folded league's players to the clubs the history names; the news of a starting league; each
// league's rules, first draft, playoffs and trading deadline of the new season; the final between leagues 0 and
// 2; the record books of a starting league and of the clubs that joined. An unreadable club file leaves the
// club import out with a trace line and a letter to the manager. Any other game mode is left alone.
HistoricalYearReport runHistoricalWorldYear(const DayContext& day);

// The history has reached its present: league 0 gets an entry draft of its own when it has none ("%1 Draft"
// with its abbreviation, 9 rounds, its clubs' pick tables refilled), dated 20 June of the new season with its
// calendar event. Returns whether a draft was made.
bool giveTopLeagueItsOwnDraft();
