// The jersey number dialogs' rules without widgets: the number labels, the players of the human club who wait for
// a number or ask for another one, and for the first pending player how much he wants his number and the numbers
// the manager may give him. Giving a number and the reactions to it are the numbers' commands
// (commands/jersey_numbers.h).
#pragma once

#include "commands/jersey_numbers.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class CPlayer;
class CTeam;

// "#07", "#23"; with `desired` "Desired Number (#07)".
QString jerseyNumberLabel(uint16_t number, bool desired = false);

// The players without a number, each with his desired number (the club's collector).
QList<CPlayer*> playersWithoutNumber(const CTeam& club);
// The view of the first of the pending players; draws for the preference. Empty (no player) when none is pending.
AssignNumberView assignNumberView(const CTeam& club, const QList<CPlayer*>& pending);

// The players' standing requests for another number (the club's collector).
QList<CPlayer*> numberChangeRequests(const CTeam& club);
QString numberChangeQuestion(const CPlayer& player);
