// The day advance's award days of the leagues: the finalists two days after the regular season, and the winners
// five days later for a league that plays no playoffs.
#pragma once

class QDate;

void runSeasonAwardDays(const QDate& today);
