// The day advance's league upkeep and award days: the finalists two days after the regular season, and the winners
// five days later for a league that plays no playoffs.
#pragma once

class QDate;

void runSeasonAwardDays(const QDate& today);
// The leagues' other upkeep of the day, before the waivers: a 1919 historical story from February to April,
// the top leagues' compliance buyouts (the release-day eve's news the day before, the next date ten years on)
// and the rating levels on 1 January.
void runLeagueUpkeepSteps(const QDate& today);
