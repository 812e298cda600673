// Game texts: the scoring summary of a played game, a player's game line and win-loss record texts.
#include "foundation/game_texts.h"

QString buildGameSummaryText(const Game&) { return QString(); }
QString buildPlayerGameLine(const Game&, const CPlayer&) { return QString(); }
QString ConvertHomeAwayRecordToString(const CLeague*, uint16_t, uint16_t, uint16_t, uint16_t) { return QString(); }
