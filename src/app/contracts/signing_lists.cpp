// The upcoming free agents and unsigned draftees of a club, and the column set and sort column restored from history.
#include "app/contracts/signing_lists.h"

#include "foundation/globals.h"
#include "world/players/contract.h"
#include "world/players/player.h"
#include "world/stat_lines.h"
#include "world/teams/team.h"

namespace {

// One template serves both the skater and the goalie season lines. The line's team id is converted
// to a signed 32-bit value so that it compares with the club's id in the same type.
template <class Line>
bool hasLineWith(const QList<Line*>& lines, int32_t teamId)
{
    for (const Line* line : lines)
        if (line && int32_t(line->teamId) == teamId)
            return true;
    return false;
}

bool passes(const PlayerListFilter& filter, const CPlayer& player)
{
    return !filter || filter(player);
}

}  // namespace

QList<CPlayer*> upcomingFreeAgents(const CTeam& club, const PlayerListFilter& filter)
{
    QList<CPlayer*> out;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->FranchiseId != club.id)
            continue;
        const Contract* current = player->GetContract(false, false);
        // Exactly one year left is required, so a contract with 0 or 2 years does not qualify, and
        // a next contract already in place rules the player out.
        if (!current || current->GetYearsLeft() != 1 || player->GetContract(true, false))
            continue;
        if (passes(filter, *player))
            out << player;
    }
    return out;
}

QList<CPlayer*> unsignedDraftees(const CTeam& club, const PlayerListFilter& filter)
{
    QList<CPlayer*> out;
    // Without a league there are no league rights to ask about, so the scan is skipped.
    if (club.GetLeagueId() < 0)
        return out;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
        if (!player || player->retired || player->FranchiseId == club.id)
            continue;
        if (player->GetLeagueRightsTeam(club.GetLeagueId()) != club.id)
            continue;
        // Only the lines for the player's own role are searched; a single line with this club,
        // from any season, takes him off the list.
        const bool playedHere = player->IsSkater() ? hasLineWith(player->SkaterSeasonLines, club.id)
                                                   : hasLineWith(player->GoalieSeasonLines, club.id);
        if (!playedHere && passes(filter, *player))
            out << player;
    }
    return out;
}

uint16_t restoredColumnSet(int stored, bool ratingsHidden)
{
    // The range is checked before the narrowing: 65542 would otherwise pass the ratings test below
    // and then be cut to 6, one of the sets that test is meant to hide.
    if (stored < 0 || stored > 0xFFFF)
        return 0;
    if (ratingsHidden && stored >= 6 && stored <= 10)
        return 0;
    return uint16_t(stored);
}

int restoredSortColumn(int stored)
{
    // A value written as 16 unsigned bits reads back as 65535 for -1.
    if (stored == 0xFFFF)
        return -1;
    // Anything below -1 also becomes -1. Larger values pass through without being compared with
    // the number of columns in a table.
    return stored < -1 ? -1 : stored;
}
