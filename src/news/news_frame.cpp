// The frame the text-category news generators share.
#include "news/news_frame.h"

#include "foundation/trace_log.h"
#include "database/database.h"
#include "world/leagues/league.h"
#include "world/texts/text_engine.h"
#include "news/message.h"
#include "world/personal.h"
#include "world/teams/team.h"

// Holds the steps the news generators have in common: collecting objects for the text engine,
// creating a stamped message, filling its texts and tracing why nothing was sent. The constructor
// empties all six pairs because text() passes all of them, used or not. A message from newNewsItem
// or newLetter belongs to the caller until it goes to DeliverMessage. The two club lookups accept
// a null club.
TextObjects::TextObjects()
{
    for (int i = 0; i < kPairs; ++i) {
        m_objects[i] = nullptr;
        m_kinds[i] = TEXT_KIND_NONE;
    }
}

TextObjects& TextObjects::add(const void* object, int32_t kind)
{
    if (m_count < kPairs) {
        // Only the pointer is kept, so the object must live until the last text() call. Returning
        // the collector itself lets calls be chained.
        m_objects[m_count] = object;
        m_kinds[m_count] = kind;
        ++m_count;
    }
    return *this;
}

QString TextObjects::text(int32_t category) const
{
    return categoryText(category, m_objects[0], m_kinds[0], m_objects[1], m_kinds[1], m_objects[2], m_kinds[2],
                        m_objects[3], m_kinds[3], m_objects[4], m_kinds[4], m_objects[5], m_kinds[5]);
}

Message* newNewsItem(int32_t category, int32_t delivery, uint8_t level, int32_t senderKind, int32_t senderId)
{
    auto* m = new Message;
    m->StampNews(category, delivery, level);
    m->senderKind = senderKind;
    m->senderId = senderId;
    return m;
}

Message* newLetter(const CPersonal& recipient, int32_t category, int32_t senderKind, int32_t senderId,
                   int32_t action)
{
    auto* m = new Message;
    // The stamp sets category 0, so it has to run before the caller's category is stored.
    m->StampPersonal(&recipient);
    m->category = category;
    m->senderKind = senderKind;
    m->senderId = senderId;
    m->action = action;
    return m;
}

void setCategoryTexts(Message& message, int32_t title, int32_t body, const TextObjects& objects,
                      bool recordTextId)
{
    // With title category 567 and body category 568, 568 is recorded; without the flag textId
    // stays as it was.
    if (recordTextId)
        message.textId = body;
    message.SetTitle(objects.text(title));
    message.SetBody(objects.text(body));
}

void traceNewsNotSent(const char* generator, const QString& reason)
{
    if (g_trace_mode)
        writeTraceLine(QString::fromLatin1(generator) + QStringLiteral(" - ") + reason);
}

CLeague* leagueOfClub(const CTeam* club)
{
    return club ? CLeague::get(club->GetLeagueId()) : nullptr;
}

CPersonal* managerOfClub(const CTeam* club)
{
    return club ? CPersonal::get(club->GetGeneralManager()) : nullptr;
}
