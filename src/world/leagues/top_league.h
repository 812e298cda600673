// The world's top league: the active league with the smallest sum of its five level values.
#pragma once

class CLeague;

// The first of equal leagues wins; a sum of 9999 or more never does; null when no league qualifies.
CLeague* findTopLeague();
