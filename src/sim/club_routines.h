// The clubs' routines calendar of the day advance: which of a club's own routines run today, in their order.
#pragma once

#include <cstdint>

class CLeague;
class CPlayer;
class CTeam;
struct DayContext;

// The daily chance that a computer club works on its expiring contracts, by the days left until its league's
// free-agent filing date (a date already past counts as 0 days).
double extensionChance(int daysToFiling);

// Whether a teenager of a top-level club is sent back to his junior club today, the day before his games of
// the season reach the rules' junior game limit (0: none): he has limit - 1 games this season in the league, at
// most twice the limit in his career there, a perceived ability of at most 6.5, and cannot be sent to an
// affiliate without waivers.
bool dueForJuniorReturn(CPlayer& player, const CTeam& club, const CLeague& league, uint16_t gameLimit);

// One club's routines of the day, in their fixed order (the club is active and its league is the club's).
void runClubRoutines(CTeam& club, CLeague& league, const DayContext& day);
