// The player profile's back/next history entry: its seven values and the order in which they are stored.
#pragma once

#include <QtCore/QList>
#include <QtCore/QVariant>
#include <cstdint>

struct ScreenHistoryEntry;

// The profile's pages are 0 to 7; any other page index fills no page.
constexpr int kPlayerProfilePageCount = 8;
bool isPlayerProfilePage(int page);

// What the profile keeps across a visit to another screen.
struct PlayerProfileState
{
    int playerId = -1;            // in the retired list with `retired`, else in the active list; -1 none
    bool retired = false;
    int page = 0;
    uint16_t careerView = 0;      // 0 basic, 1 expanded 1, 2 expanded 2
    uint16_t careerGameType = 1;  // 1 regular season, 5 playoffs, 4 pre-season, 2 All-Star game, 10 international
    int historyView = 0;          // 0 complete history, 1 transactions, 2 awards, 3 injuries
    // The list the page's Previous and Next step through, as browseListKeys() gives it (empty: none kept).
    QList<int32_t> browse;

    bool operator==(const PlayerProfileState& o) const;
};

// The seven values in their stored order: player id, retired flag, page, career view, career game type, history
// view (the 16-bit values widened to int), and the browse list's keys (a list of ints).
QList<QVariant> packPlayerProfileState(const PlayerProfileState& state);
// The same values read back. A value that is missing or no number reads as 0, except the player id, which then
// names nobody (-1), and the career game type, which then is the regular season (1); the two 16-bit values are cut
// to 16 bits. A browse list that is missing or no list reads as none, and its keys that are no numbers are left out.
PlayerProfileState unpackPlayerProfileState(const ScreenHistoryEntry& entry);
