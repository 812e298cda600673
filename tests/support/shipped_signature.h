// The shipped world's result signature: one hash of every game played so far and of the world's state.
#pragma once

#include <QtCore/QStringList>
#include <cstdint>

namespace rkv_test {

// What the open world holds, folded into one 64-bit FNV-1a hash of the stored forms: every played game of every
// league and tournament (its result, box score and events), every player's record with his game and season
// lines, every club's record and its running totals, every staff member's record, and the world's date.
// Any change to what the days draw or record moves the value; a change of speed only leaves it.
uint64_t worldSignature();

// The players the contract lists miss: each player in play who plays for a club that neither its contract list nor
// a parent club's holds, and each one under contract with a club whose contract list lacks him; a line each,
// empty when the lists hold everyone. The roster queries of the day read the lists instead of every player.
QStringList contractListGaps();

// How many games of the leagues and tournaments are played, for the reports beside the signature.
int playedGameCount();

}  // namespace rkv_test
