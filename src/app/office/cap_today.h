// The salary cap a club is held to today and its room under it, as every screen that shows them counts them.
#pragma once

#include <cstdint>

class CTeam;

struct CapToday
{
    // Whether the club's league has a salary cap; without one the other fields are empty.
    bool capped = false;
    // The cap of today: the club's in-season cap in the regular season, else the league's with the off-season
    // cushion of 10 %.
    int32_t cap = 0;
    // The room under it that the game enforces (CTeam::GetSalaryCapSpare(false)): the cap of today less the
    // organisation's cap hits and this season's buy-outs and retained salaries; the day's stop over the cap and the
    // completion of a trade are checked against it.
    int32_t room = 0;
};

CapToday capTodayOf(const CTeam& club);
