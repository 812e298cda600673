// The news and inbox letters about a player's injury: the injury itself, setbacks, recovery stages and healing.
#pragma once

#include <QtCore/QString>

class CPersonal;
class CPlayer;
class CTeam;
class Game;

// A player got hurt: his side's club, the opposing club (null outside a game), the game (null outside a
// game), whether the body area stays undisclosed, and a text the caller adds (may be empty).
void PostInjuryNews(CPlayer* player, CTeam* side, CTeam* opponent, const Game* game, bool undisclosed,
                    const QString& text);

// Letters to the manager of a human-run club about his injured player.
void PostInjurySetbackMessage(CPlayer* player, CPersonal* manager);
void PostInjuryHealedMessage(CPlayer* player, CPersonal* manager);
void PostRecoveryStage4Message(CPlayer* player, CPersonal* manager);
void PostRecoveryStage3Message(CPlayer* player, CPersonal* manager);
void PostRecoveryStage2Message(CPlayer* player, CPersonal* manager);
void PostRecoveryStage1Message(CPlayer* player, CPersonal* manager);
