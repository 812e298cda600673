// The season's award rules: the three finalists of a league award and the winners of league and tournament awards.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class Award;
class CLeague;
class CPlayer;
class CTournament;

// While one lives, the league award rules read who played in a league's season once per league, not once per
// award: for a loop over awards, during which no game is played and no season line changes. The players are read
// afresh for the first award of each league and again once the scope has ended.
class AwardSeasonPlayersScope
{
public:
    AwardSeasonPlayersScope();
    ~AwardSeasonPlayersScope();
    AwardSeasonPlayersScope(const AwardSeasonPlayersScope&) = delete;
    AwardSeasonPlayersScope& operator=(const AwardSeasonPlayersScope&) = delete;
};

// Names up to three finalists of a league award, best first, once per award and season; posts the finalists'
// letter when all three places are filled. Kinds without finalists do nothing.
void computeAwardNominees(Award* award, CLeague* league);
// Records the winner or winners of one award for the season that ends (a league's award with the league, a
// tournament's with the tournament), once per award and season, with the news and the players' reactions.
void computeAwardWinners(Award* award, CLeague* league, CTournament* tournament);
// The kind's enumerator name as the trace lines write it ("AWARDS_TYPE_MVP").
QString awardTypeName(uint16_t type);
// Whether the award already holds a nominee (or a winner) row of the season.
bool awardHasNominees(const Award& award, int32_t season);
bool awardHasWinners(const Award& award, int32_t season);

namespace award_rules {

// The players of the world list who played in the league's current season (a season line of the league and year),
// in list order: kept for the league while an AwardSeasonPlayersScope lives.
QList<CPlayer*> PlayersOfLeagueSeason(const CLeague& league);

// The regular-season games a dedication candidate needs: three quarters of the games per team, cut.
int32_t DedicationGamesNeeded(int32_t gamesPerTeam);
// 40 when the award's winners table holds an earlier win of the person, however many; else 0.
int32_t PastWinnerPenalty(const Award& award, int32_t personId);

// The dedication score's adjustments: +20 for each injury of more than 60 days in the window (the year before
// until June, two years before from July), -40 once for a past winner.
int32_t DedicationInjuryBonus(const CPlayer& player, int32_t calendarYear);
// The picks of the playoff and tournament MVPs from skaters sorted best first: forwards and defencemen are
// taken until at least three forwards and two defencemen (playoffs) or the moment the counts are exactly three
// and two (tournament, which may run through the whole list). Returns how many skaters were taken.
int32_t CountMvpSkaterPicks(const QString& positions, bool tournament);

}  // namespace award_rules
