// The news and inbox letters about a player's injury: the injury itself, setbacks, recovery stages and healing.
#pragma once

#include <QtCore/QString>
#include <QtCore/QVector>

class CPersonal;
class CPlayer;
class CTeam;
class Game;

// A player got hurt: his side's club, the opposing club (null outside a game), the game (null outside a
// game), whether the body area stays undisclosed, and a text the caller adds (may be empty).
void PostInjuryNews(CPlayer* player, CTeam* side, CTeam* opponent, const Game* game, bool undisclosed,
                    const QString& text);

// The injury news of a game being played waits in that game's own list while a hold on it stands: a day's games
// are played at once on several threads, and the news texts and the message list belong to the whole world, so
// the day posts each game's news (PostHeldInjuryNews) in the schedule's order once its games are played.
struct HeldInjuryNews {
    CPlayer* player = nullptr;
    CTeam* side = nullptr;
    CTeam* opponent = nullptr;
    const Game* game = nullptr;
    bool undisclosed = false;
};
class ScopedInjuryNewsHold
{
public:
    explicit ScopedInjuryNewsHold(QVector<HeldInjuryNews>& list);
    ~ScopedInjuryNewsHold();
    ScopedInjuryNewsHold(const ScopedInjuryNewsHold&) = delete;
    ScopedInjuryNewsHold& operator=(const ScopedInjuryNewsHold&) = delete;

private:
    QVector<HeldInjuryNews>* previous;
};
// Posts the held news in the order it was held and empties the list.
void PostHeldInjuryNews(QVector<HeldInjuryNews>& list);

// Letters to the manager of a human-run club about his injured player.
void PostInjurySetbackMessage(CPlayer* player, CPersonal* manager);
void PostInjuryHealedMessage(CPlayer* player, CPersonal* manager);
void PostRecoveryStage4Message(CPlayer* player, CPersonal* manager);
void PostRecoveryStage3Message(CPlayer* player, CPersonal* manager);
void PostRecoveryStage2Message(CPlayer* player, CPersonal* manager);
void PostRecoveryStage1Message(CPlayer* player, CPersonal* manager);
