// The players of a league's season: who holds a season line of the league and year, read past the earlier seasons.
#pragma once

#include <QtCore/QList>
#include <cstdint>

class CPlayer;

// The players of the player list who hold a season line of the league and year (CPlayer::PlayedInLeagueSeason), in
// list order. The lines of earlier years that lead each player's lists, found by an earlier call for the same year,
// are not read again: the award rules and the season's leader boards ask this of every league, and a career's lines
// pile up season by season. `year` 0 (any season) reads every line.
QList<CPlayer*> playersOfLeagueSeason(int32_t leagueId, int32_t year);
