// The owner's letters to his general manager about the board's confidence in him.
#pragma once

#include <QtCore/QString>
#include <cstdint>

class CPersonal;
class CTeam;

// The monthly "Board Confidence Update" letter to the club's general manager (the manager): the owner's view of
// the season so far (standingBand 1 best to 5 worst, against the club's current goal), of the last month's
// record (monthBand and the record text "W-L-R") and of the manager in the long run (the owner's confidence).
// onCourse tells whether the club is on course for its goal. A missing manager or club sends nothing (with a
// trace line); a club without an owner gets the letter from the board, without the owner's long-term view.
void PostMonthlyBoardUpdate(CPersonal* manager, CTeam* club, uint16_t standingBand, uint16_t monthBand,
                            const QString& record, bool onCourse);

// The owner's long-term paragraph for a verdict of 1 (best) to 5 and his confidence (0 to 100): %1 in its text
// stands for the owner, %2 for the club.
QString boardLongTermText(uint16_t verdict, int confidence);

// The end-of-season "Board Confidence Update" letter to the human manager of the club: the objective of the season
// that ended (goal, 0 Championship .. 4 Stay In The League) judged against the club's playoff run or standings,
// the owner's long-term view, then the new season's objective, budget, deadline and salary frame. A club without
// an owner gets the letter from the board, without the owner's long-term view. A missing manager or club sends
// nothing.
void PostSeasonBoardReview(CPersonal* manager, CTeam* club, uint16_t goal);

// The band (1 best to 5 worst) of a standings rank (from 1) among that many clubs: the fifth of the list the rank
// lies in, a rank on a boundary falling into the worse band.
uint16_t boardStandingsBand(int rank, int clubs);
// The owner's person link, or "The board" for a club without an owner.
QString boardOwnerName(const CPersonal* owner);
