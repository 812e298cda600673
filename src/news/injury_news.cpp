// The injury news and letters; until the inbox delivery exists they are noted in the trace log.
#include "news/injury_news.h"

#include "app/trace_log.h"
#include "world/leagues/game.h"
#include "world/personal.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

void noteInjuryLetter(const char* kind, const CPlayer* player, const CPersonal* manager)
{
    if (!g_trace_mode || !player)
        return;
    writeTraceLine(QString::fromLatin1(kind), QStringLiteral("%1 manager %2 ")
                                                  .arg(player->GetFullName())
                                                  .arg(manager ? manager->GetId() : -1));
}

}  // namespace

void PostInjuryNews(CPlayer* player, CTeam* side, CTeam* opponent, const Game* game, bool undisclosed,
                    const QString& text)
{
    if (!g_trace_mode || !player)
        return;
    writeTraceLine(QStringLiteral("PostInjuryNews"),
                   QStringLiteral("%1 team %2 opponent %3 game %4 undisclosed %5 %6")
                       .arg(player->GetFullName())
                       .arg(side ? side->GetId() : -1)
                       .arg(opponent ? opponent->GetId() : -1)
                       .arg(game ? game->GetId() : -1)
                       .arg(undisclosed ? 1 : 0)
                       .arg(text));
}

void PostInjurySetbackMessage(CPlayer* player, CPersonal* manager)
{
    noteInjuryLetter("PostInjurySetbackMessage", player, manager);
}

void PostInjuryHealedMessage(CPlayer* player, CPersonal* manager)
{
    noteInjuryLetter("PostInjuryHealedMessage", player, manager);
}

void PostRecoveryStage4Message(CPlayer* player, CPersonal* manager)
{
    noteInjuryLetter("PostRecoveryStage4Message", player, manager);
}

void PostRecoveryStage3Message(CPlayer* player, CPersonal* manager)
{
    noteInjuryLetter("PostRecoveryStage3Message", player, manager);
}

void PostRecoveryStage2Message(CPlayer* player, CPersonal* manager)
{
    noteInjuryLetter("PostRecoveryStage2Message", player, manager);
}

void PostRecoveryStage1Message(CPlayer* player, CPersonal* manager)
{
    noteInjuryLetter("PostRecoveryStage1Message", player, manager);
}
