// A tiny world in the global lists: two continents, three nations, four states, six cities and three regions.
#pragma once

class City;
class Continent;
class Nation;
class Region;
class State;

namespace rkv_test {

// Fills g_ContinentList, g_NationList, g_StateList, g_CityList and g_RegionList (which must be empty) and
// empties them again, deleting the records, when it goes away. Every record sits at the list position that
// the references of the others use:
//
//   continents  0 North America, 1 Europe
//   nations     0 Canada (id 10, CAN, 38,000,000)   1 The United States (id 20, USA, 330,000,000)
//               2 Sweden (id 30, SWE, 10,400,000)
//   states      0 Québec (id 100, QC, Canada)  1 Ontario (id 101, ON, Canada)
//               2 New York (id 200, NY, The United States)  3 Stockholm County (id 300, AB, Sweden)
//   cities      0 Montréal (QC)  1 Quebec City (QC)  2 Toronto (ON)  3 Buffalo (NY)  4 New York (NY)
//               5 Stockholm (AB)
//   regions     0 "IIHF members" (id 1: the three nations)
//               1 "Quebec" (id 2: made of states, state Québec, cities Montréal and Quebec City)
//               2 "North America" (id 3: Canada and the United States)
class MiniWorld
{
public:
    MiniWorld();
    ~MiniWorld();
    MiniWorld(const MiniWorld&) = delete;
    MiniWorld& operator=(const MiniWorld&) = delete;

    Continent* northAmerica;
    Continent* europe;
    Nation* canada;
    Nation* usa;
    Nation* sweden;
    State* quebec;
    State* ontario;
    State* newYork;
    State* stockholmCounty;
    City* montreal;
    City* quebecCity;
    City* toronto;
    City* buffalo;
    City* newYorkCity;
    City* stockholm;
    Region* iihf;
    Region* quebecRegion;
    Region* northAmericaRegion;
};

// Deletes and empties the five geography lists (also used by tests that fill them from files).
void clearGeography();

}  // namespace rkv_test
