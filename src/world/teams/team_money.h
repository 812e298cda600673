// League money figures the club's money routines read (salary levels, the national TV money) and the payroll the
// screens name.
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

class CTeam;
// The club's payroll as every screen and letter names it: this season's salaries of the players under contract
// with the club (not a tryout's), each at the rate his list shows. The days already paid are the expenses to date
// and the rest the remaining expenses; CTeam::GetPayroll(true, false, false) is their sum (team_payroll.cpp).
int32_t clubContractSalaries(const CTeam& club);
