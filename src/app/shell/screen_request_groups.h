// The named groups of screen requests that several screens' connection rows share (the strips' openers, the
// history pair, the deals), for BaseScreen::connectRequests.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

namespace screen_requests {

inline std::vector<const char*> leagueStrip()
{
    return {"openStandingsScreen(bool)", "openLeagueHomeScreen(bool)", "openLeagueInfoScreen(bool)",
            "openLeagueEventsScreen(bool)", "openLeagueRosterScreen(bool,int)"};
}

inline std::vector<const char*> officeStrip()
{
    return {"openFinanceScreen(bool)", "openScoutingScreen(bool)", "openStaffScreen(bool)",
            "openPossibleFreeAgentsScreen(bool)", "openTeamTransactionsScreen(bool)"};
}

inline std::vector<const char*> squadStrip()
{
    return {"openStaffScreen(bool)",     "openRosterScreen(bool,int,int)", "openLineupScreen(bool,USHORT)",
            "openTacticScreen(bool)",    "openFinanceScreen(bool)",        "openScoutingScreen(bool)"};
}

inline std::vector<const char*> historyPair()
{
    return {"openTeamHistoryCareerScreen(bool)", "openTeamHistorySeasonScreen(bool,int)"};
}

inline std::vector<const char*> deals()
{
    return {"openOfferContractScreen(bool)", "openTradeOfferScreen(bool)"};
}

// A group without one of its requests (the screen's own, say).
inline std::vector<const char*> without(std::vector<const char*> group, const char* signature)
{
    group.erase(std::remove_if(group.begin(), group.end(),
                               [signature](const char* s) { return std::strcmp(s, signature) == 0; }),
                group.end());
    return group;
}

// Groups and single requests one after another.
inline std::vector<const char*> join(std::initializer_list<std::vector<const char*>> parts)
{
    std::vector<const char*> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace screen_requests
