// The leaderboards of leagues and tournaments: players ordered by one statistic code over a season or a career.
#pragma once

#include <QtCore/QList>
#include <cstdint>

class CLeague;
class CPlayer;

namespace leaders {

// The fewest games a league leaderboard asks for: the played games per active team P gives 0 when P is 0,
// P / 3 up to 30 and 25 above.
int32_t MinimumGames(int32_t playedGames, int32_t teams);
// The league's own minimum from its played schedule and its active teams.
int32_t MinimumGamesOfLeague(const CLeague& league);
// Orders the players by the code's statistic read from their summed totals (skater codes 501-533, goalie
// codes 601-614); equal values by last name, then by id, so the order never depends on the list's order.
// Codes without an order keep the list as it is.
void SortByCode(QList<CPlayer*>& players, int32_t code);
// Whether the code has an order (a value to sort by).
bool HasOrder(int32_t code);
// Orders the players by `valueOf` their statistic for the code, highest first (lowest for 613, the goals-against
// average); equal points go to more goals, then to fewer games; then last name and id settle the order.
void SortByValue(QList<CPlayer*>& players, int32_t code, double (*valueOf)(const CPlayer&, int32_t));

}  // namespace leaders
