// A players file in the stream form every earlier build wrote ("players.dat" until the compact form, "retired.dat"
// before it), for the tests of the saves and files those builds left.
#pragma once

#include "world/players/player.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>
#include <QtCore/QList>

namespace rkv_test {

// The frame (the record version, the count) and every record in list order, an empty place as a default record.
inline bool writeStreamFormPlayersFile(QDataStream& out, const QList<CPlayer*>& players)
{
    writeWorldFileFrame(out, CPlayer::kRecordVersion, players.size());
    return writeWorldRecords(out, players);
}

// The bytes of that file.
inline qint64 streamBytesOfPlayers(const QList<CPlayer*>& players)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    writeStreamFormPlayersFile(out, players);
    return bytes.size();
}

}  // namespace rkv_test
