// Closing one club's season ahead of its league: the record the league's own close of the season then keeps.
#pragma once

class CLeague;
class CTeam;
class TeamSeasonRecord;

// Appends the team's record of the season that ends (the year before today's), built as the league's close of
// the season builds it, unless its latest record is of that season already; either way that record. The champion
// mark is the league's playoff champion. The league's close later finds it and adds no second one.
TeamSeasonRecord* closeTeamSeasonEarly(CLeague& league, CTeam& team);
