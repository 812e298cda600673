// The coach's letters to the human manager about a player's progress at a new position.
#include "news/position_news.h"

#include "world/texts/text_engine.h"
#include "news/message.h"
#include "world/personal.h"
#include "world/players/player.h"

namespace {

// Position names for positions 1 to 5: capitalised for the title, lower case for the body.
QString positionName(int position, bool title)
{
    static const char* const kTitle[] = {"Left Defence", "Right Defence", "Left Wing", "Center", "Right Wing"};
    static const char* const kBody[] = {"left defence", "right defence", "left wing", "center", "right wing"};
    if (position < 1 || position > 5)
        return QString();
    return QString::fromLatin1((title ? kTitle : kBody)[position - 1]);
}

void postPositionLetter(CPlayer* player, CPersonal* manager, int position, int32_t titleCategory,
                        int32_t bodyCategory)
{
    if (!player || !manager)
        return;
    const QString titleName = positionName(position, true);
    const QString bodyName = positionName(position, false);
    auto* m = new Message;
    m->StampPersonal(manager);
    m->senderKind = SenderStaff;  // the coach, shown without a staff record
    m->senderId = -1;
    m->SetTitle(categoryText(titleCategory, player, TEXT_KIND_PERSON, &titleName, TEXT_KIND_STRING));
    m->SetBody(categoryText(bodyCategory, player, TEXT_KIND_PERSON, &bodyName, TEXT_KIND_STRING));
    DeliverMessage(m, false);
}

}  // namespace

void PostPositionProgressMessage(CPlayer* player, CPersonal* manager, int position)
{
    postPositionLetter(player, manager, position, 585, 586);
}

void PostPositionMasteredMessage(CPlayer* player, CPersonal* manager, int position)
{
    postPositionLetter(player, manager, position, 587, 588);
}
