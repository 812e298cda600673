// League money figures the club's money routines read: salary levels and the national TV money.
#pragma once

#include <cstdint>

class CLeague;

// Entries of CLeague::m_iSalaryAnchors read by the club routines.
constexpr int kMinimumSalaryAnchor = 0;
constexpr int kAverageSalaryAnchor = 1;
constexpr int kHighSalaryAnchor = 3;

// The league's national TV money for a season: its national TV deal money (CLeague::m_iSharedRevenue).
int32_t leagueNationalTvMoney(const CLeague& league);

class CPlayer;
// The yearly buyout compensation of a player's current contract: trunc(remaining major salaries x 0.67 /
// (2 x years left)); 0 without years left or player (team_compensation.cpp).
int32_t GetPlayerCompensationValue(const CPlayer* player);
