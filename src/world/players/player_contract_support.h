// Lookups shared by the player's contract and eligibility routines: a club's league and rules, his
// organisation and the world's date and season year. Ids outside their lists give null.
#pragma once

#include "world/leagues/league.h"
#include "world/leagues/league_rules.h"
#include "world/players/player.h"
#include "world/teams/team.h"
#include "world/world_state.h"

#include <QtCore/QDate>

namespace contracts {

// Entries of CLeague::m_iSalaryAnchors: the four salary levels (a poor, an average, a good and a star player's
// salary), the typical salaries of a good and a top player from the second set, and the six rising offer-sheet
// compensation brackets kept behind them.
constexpr int kSalaryLevel1 = 0;
constexpr int kTypicalSalaryGood = 6;
constexpr int kTypicalSalaryTop = 7;
constexpr int kFirstOfferSheetBracket = 8;
constexpr int kOfferSheetBrackets = 6;

// Salary level 1 to 4 of the league.
inline int32_t salaryLevel(const CLeague& league, int level)
{
    return league.m_iSalaryAnchors[kSalaryLevel1 + level - 1];
}

// The name of the continent of a nation (by index); empty when nation or continent is missing.
QString continentNameOfNation(int32_t nationIndex);
// The nation index of a league (9999 none).
inline int32_t nationOfLeague(const CLeague& league)
{
    return league.m_nNationIndex;
}

inline CLeague* leagueOfTeam(const CTeam* team)
{
    return team ? CLeague::get(team->GetLeagueId()) : nullptr;
}

inline LeagueRules* rulesOfLeague(const CLeague* league)
{
    return league ? LeagueRules::get(league->GetRulesIndex()) : nullptr;
}

inline LeagueRules* rulesOfTeam(const CTeam* team)
{
    return rulesOfLeague(leagueOfTeam(team));
}

inline CTeam* organisationOf(const CPlayer& player)
{
    return CTeam::get(player.FranchiseId);
}

inline CTeam* clubOf(const CPlayer& player)
{
    return CTeam::get(player.teamId);
}

inline QDate today()
{
    return g_WorldState ? g_WorldState->current_date : QDate();
}

inline int seasonYear()
{
    return g_WorldState ? g_WorldState->current_year : 0;
}

// The world's game mode: 0 standard, 1 the other non-standard mode, 2 historical.
inline uint16_t gameMode()
{
    return g_WorldState ? g_WorldState->game_mode : 0;
}

// The league's own default contract length (0 none); leagues of this world carry none, so contract lengths come
// from the players' wishes and the demand table.
inline int defaultContractLength(const CLeague&)
{
    return 0;
}

// The year of the world date minus his birth year.
inline int ageByDateYear(const CPlayer& player)
{
    return today().year() - player.birthDate.year();
}

}  // namespace contracts

// The draft picks an offer sheet's average salary costs under the league's six brackets (no contract: none);
// empty, with a trace line, without a league.
QString getOfferSheetCompensationText(const CLeague* league, const Contract* contract);
