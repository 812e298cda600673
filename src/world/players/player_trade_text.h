// The row a player or his rights make in a trade offer's side table.
#pragma once

#include <QtCore/QString>

class CPlayer;

// "%1 - Pos: %2 - Age: %3 - Contract: %4 - Length: %5" (name, position, age, this season's salary, seasons left);
// with rights the same after "Rights: ".
QString playerTradeListText(const CPlayer& player, bool rights);
