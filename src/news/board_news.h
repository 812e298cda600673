// The owner's letters to his general manager about the board's confidence in him.
#pragma once

#include <QtCore/QString>
#include <cstdint>

class CPersonal;
class CTeam;

// The monthly "Board Confidence Update" letter to the club's general manager (the manager): the owner's view of
// the season so far (standingBand 1 best to 5 worst, against the club's current goal), of the last month's
// record (monthBand and the record text "W-L-R") and of the manager in the long run (the owner's confidence).
// onCourse tells whether the club is on course for its goal. A missing manager, club or owner sends nothing
// (with a trace line).
void PostMonthlyBoardUpdate(CPersonal* manager, CTeam* club, uint16_t standingBand, uint16_t monthBand,
                            const QString& record, bool onCourse);

// The owner's long-term paragraph for a verdict of 1 (best) to 5 and his confidence (0 to 100): %1 in its text
// stands for the owner, %2 for the club.
QString boardLongTermText(uint16_t verdict, int confidence);
