// The careers that hold season lines of a league or a club, of any season or of one.
//
// The history boards ask this of every season in turn; reading every line of every career, active and retired, for
// each of them made the boards slower with every season played. Under a hold the answers come from an index built
// at the first question, which the hold's end lets go of: nothing stays in memory once the board is shown.
#pragma once

#include <QtCore/QList>
#include <cstdint>

class CPlayer;

namespace careerLines {

// The players of the career walk (forEachCareer: the active list's, then the retired list's), in its order, who
// hold a skater or goalie season line of the league (and year), or of the club (and year). Without a hold on the
// thread each question is one walk over the careers; under one, the index answers it. Either way the answer is what
// a walk over every line of every career finds as the lines stood when it was built. `year` must lie within a
// line's range (0 to 65535), and the ids too; out of it the answer is empty, as no line can match.
QList<CPlayer*> ofLeague(int32_t leagueId);
QList<CPlayer*> ofLeagueSeason(int32_t leagueId, int32_t year);
QList<CPlayer*> ofClub(int32_t teamId);
QList<CPlayer*> ofClubSeason(int32_t teamId, int32_t year);
// ofClub with, for each player, whether the walk finds him in the retired list (archived).
QList<CPlayer*> ofClub(int32_t teamId, QList<bool>& archived);

// Held on a thread over a board's questions (which change no lines in between): the first question under the
// outermost hold takes the careers as they stand, the first question of each league or club its lines' keys, and
// the end of that hold frees it all.
class HeldLines
{
public:
    HeldLines();
    ~HeldLines();
    HeldLines(const HeldLines&) = delete;
    HeldLines& operator=(const HeldLines&) = delete;
};

// Whether this thread holds a built index now (none is left once the outermost hold has ended).
bool heldIndexBuilt();

}  // namespace careerLines
