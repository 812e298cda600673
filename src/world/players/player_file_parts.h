// The active players' file as the save writes it: its bytes in parts, never copied into one block.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <vector>

class CPlayer;

// The bytes writePlayersFile writes into memory, as parts to be written one after the other: a long career's
// records are encoded in parts on threads of their own. `previousBytes`, the size of the file the list was last
// written to (0: none), gives each part its room at once. False when a record could not be encoded.
bool encodePlayersFileParts(const QList<CPlayer*>& players, std::vector<QByteArray>& parts, qint64 previousBytes = 0);
