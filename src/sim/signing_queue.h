// The computer clubs' in-season signings: the month's queue of club turns and the day's turns from it.
#pragma once

#include <QtCore/QVector>
#include <cstdint>

class CLeague;

// On a month's first day (outside July and August): the clubs that may sign (active, a playable league whose
// regular season has not ended, no parent club, a general manager), ordered by their manager's negotiating and
// judgement times their league's level, three times over; the daily quota spreads the queue over the month's
// first third, at least one turn a day while the queue holds entries.
void buildSigningQueue();
// Every day outside July and August: the next clubs of the queue get one turn each, signing at most one player
// better than their weakest of his group, within their contract maximum, cap and money.
void runQueuedSignings();

// Whether a day's turns pass over the released players of no organisation they cannot take from their abilities
// read once for the day (on unless turned off; off, every one is read): a test compares the days both ways.
void setSigningTurnCeilingsKept(bool kept);
// The places, in list order, of the players released in the league whom a turn may take up without holding them
// (those of no organisation and those under contract with a club of a league the league signs freely from): the
// turn reads these and its club's own lists, and passes over every other released player unread.
QVector<int32_t> signingTurnReleasedPlaces(const CLeague& league);

// What the turns have met since the program started, for reports: the places they walked, those they passed over
// unread (as refused before among the rights the club holds, and by the day's ceilings among the released players),
// and the released players of no organisation they read.
struct SigningTurnCounts
{
    uint64_t places = 0;
    uint64_t passedRefused = 0;
    uint64_t passedByCeiling = 0;
    uint64_t releasedRead = 0;
};
SigningTurnCounts signingTurnCounts();
