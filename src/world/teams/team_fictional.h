// Pieces of the fictional clubs' set-up that work on given draws, so that callers and tests can feed them.
#pragma once

#include <QtCore/QList>

#include <cstdint>
#include <functional>

class CTeam;

// The money of a new fictional club by its league's tier (0 top, 1 farm league, 2 third league; any other
// tier sets nothing), each figure from the next value of `draw` (uniform on [0, 1]) in the set-up's order:
// market, fans, player budget, attendance (tier 2: the player budget alone).
void setFictionalClubMoney(CTeam& team, uint16_t leagueTier, const std::function<double()>& draw);

// How many players the club's generated roster holds; 0 without its league or rules.
uint16_t fictionalRosterSize(const CTeam& club);

// The quality tier (1 to 6) of the k-th generated player (from 0) of a position (0 goalie, 1-5 skaters); in
// normal mode from the next values of `draw` (a goalie's first, then the shift), in prospect mode without any.
uint16_t fictionalQualityTier(int position, int k, bool prospectMode, const std::function<double()>& draw);

// The nations of the active clubs of the club's league, {nation index, percentage} in order of first
// appearance, the percentages adding up to 100; clubs without a nation are left out.
struct FictionalNationShare {
    int32_t nation;
    int32_t count;
    int32_t percentage;
};
QList<FictionalNationShare> fictionalNationShares(const CTeam& club);
