// The orders of nation and city lists: by name, by world ranking points and by population.
#pragma once

class City;
class Nation;

// Less-than predicates: true when a goes before b; strict weak orders. A null element goes after every record
// and ties with other null elements.

// The name by UTF-16 code units, a leading "The " (capital T, these four characters) left out of both names.
bool LessByNationName(const Nation* a, const Nation* b);
// The most ranking points of the current season year first.
bool LessByRankingPoints(const Nation* a, const Nation* b);
// The greater population first.
bool LessByCityPopulation(const City* a, const City* b);
