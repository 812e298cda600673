// The coach's position-progress messages; until the inbox delivery exists they are noted in the trace log.
#include "news/position_news.h"

#include "app/trace_log.h"
#include "world/personal.h"
#include "world/players/player.h"

namespace {

void notePositionMessage(const char* kind, const CPlayer* player, const CPersonal* manager, int position)
{
    if (!g_trace_mode || !player || !manager)
        return;
    writeTraceLine(QString::fromLatin1(kind),
                   QStringLiteral("%1 position %2 manager %3 ")
                       .arg(player->GetFullName())
                       .arg(position)
                       .arg(manager->GetId()));
}

}  // namespace

void PostPositionProgressMessage(CPlayer* player, CPersonal* manager, int position)
{
    notePositionMessage("PostPositionProgressMessage", player, manager, position);
}

void PostPositionMasteredMessage(CPlayer* player, CPersonal* manager, int position)
{
    notePositionMessage("PostPositionMasteredMessage", player, manager, position);
}
