// "retired.dat": the retired players' records, written in the compact form of the record codec.
#pragma once

#include <QtCore/QList>
#include <cstdint>

class CPlayer;
class QDataStream;

// The file version of "retired.dat" in the compact form. Its frame (version, count) is followed by the record
// version of the fields the records hold (CPlayer::kRecordVersion when written); the records hold the stream
// form's values in the same order, in fewer bytes. Files of versions 0 to CPlayer::kRecordVersion hold records in
// the stream form, as "players.dat" does; readPlayersFile reads both.
constexpr int32_t kCompactRetiredFileVersion = 100;

// Writes the retired list in the compact form.
bool writeRetiredPlayersFile(QDataStream& out, const QList<CPlayer*>& players);
