// A historical game's expansion drafts, prepared at the change of season for the clubs entering a league.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QSet>

// The clubs entering league 0 (and league 1's entrant of 1974) draft players from the clubs already there, on
// 2 July after their protection lists of 1 July.
class HistoricalExpansionDrafts
{
public:
    // Before the yearly world import: which clubs each league holds, so that the clubs entering it are known.
    void noteLeagueClubs();
    // After the new season's ratings, before the season year moves on: when the ending season is one before an
    // expansion of our history and the game holds expansion drafts, that year's draft of the league is dated
    // 2 July, its entrants marked, its order built and its two calendar events added.
    void prepare();

private:
    QHash<int, QSet<int>> m_clubsBefore;  // league id -> club ids active in it before the import
    bool m_noted = false;
};
