// The world's yearly routines of the day advance: youth placement, college rights, allegiance switches,
// naturalisation and the national-team job offers.
#pragma once

// 2 November of a normal game: young players without a club join a youth club of their age near home.
// Returns the number placed.
int placeYouthPlayers();
// 11 November: promising European-junior and Junior-A players bound for college get rights with a college club.
// Returns the number of rights given.
int assignCollegeRights();
// 1 August of a normal game: players whose recent club seasons were all in their second (or third) nation may
// play for it; the switches are announced. Returns the number switched.
int switchNationalTeamAllegiances();
// 1 January of a normal game: players long at clubs of a foreign nation may gain its citizenship; announced.
// Returns the number naturalised.
int naturalisePlayers();
// 1 July: the human manager may be offered a national team, for one tournament (Canada, the United States) or
// for good. Returns the number of offers.
int offerNationalTeamJobs();
