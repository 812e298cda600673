// The careers that hold season lines of a league or a club, of any season or of one, kept as the lines grow.
//
// The history boards ask this of every season in turn; reading every line of every career, active and retired, for
// each of them made the boards slower with every season played.
#pragma once

#include <QtCore/QList>
#include <cstdint>

class CPlayer;

namespace careerLines {

// The players of the career walk (forEachCareer: the active list's, then the retired list's), in its order, who
// hold a skater or goalie season line of the league (and year), or of the club (and year). The answer is exact:
// what a walk over every line of every career would find. What was learnt of each career is kept with the stamps
// of the player lists (playerLinesWorldStamp, playerLinesPlaceStamp) and the ends of each career's line lists, and
// read again for a career whose lines changed since (lines are appended as seasons and moves make them; a load, a
// new game, a retirement or a dropped record moves the stamps). `year` must lie within a line's range (0 to
// 65535), and the ids too; out of it the answer is empty, as no line can match.
QList<CPlayer*> ofLeague(int32_t leagueId);
QList<CPlayer*> ofLeagueSeason(int32_t leagueId, int32_t year);
QList<CPlayer*> ofClub(int32_t teamId);
QList<CPlayer*> ofClubSeason(int32_t teamId, int32_t year);
// ofClub with, for each player, whether the walk finds him in the retired list (archived).
QList<CPlayer*> ofClub(int32_t teamId, QList<bool>& archived);

// While one is held on a thread, the questions asked there bring what is kept up to the lists only once, at the
// first of them: for a board that asks of every season in turn and changes no lines in between.
class HeldLines
{
public:
    HeldLines();
    ~HeldLines();
    HeldLines(const HeldLines&) = delete;
    HeldLines& operator=(const HeldLines&) = delete;
};

}  // namespace careerLines
