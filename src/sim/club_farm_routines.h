// The day advance's farm steps of a club (the farm balance, the send-downs, the weekly farm exchange) and the
// computer's trading block.
#pragma once

class CLeague;
class CTeam;
class QDate;

// For a club of a playable league: on its computer's transactions, without a parent club, the farm balance on
// the 3rd and the send-downs on the 21st in the regular season when players develop, and the balance on 10
// and 25 July and August whatever the season.
void runClubFarmBalance(CTeam& club, const CLeague& league, const QDate& today);
// For a club of a playable league whose computer runs its transactions and trades, in a league that allows
// trades: on one day in twenty, drawn, and always on 2 July, the club lists its players on the trading block.
void runClubTradingBlock(CTeam& club, const CLeague& league, const QDate& today);
// On Wednesdays outside the off-season, for a club whose computer moves its roster: the exchange of
// prospects between its farm teams.
void runWeeklyFarmExchange(CTeam& club, const CLeague& league, const QDate& today);
