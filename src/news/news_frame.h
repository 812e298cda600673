// The frame the text-category news generators share: the objects handed to the text engine, the stamped
// news item or letter, title and body from two categories, and the lookups of a club's league and manager.
#pragma once

#include <QtCore/QString>
#include <cstdint>

class CLeague;
class CPersonal;
class CTeam;
class Message;

// The (object, kind) pairs handed to the text engine, at most six, in the order they were added.
class TextObjects
{
public:
    TextObjects();
    // A seventh pair is ignored: the text engine takes six.
    TextObjects& add(const void* object, int32_t kind);
    // The filled text of one variant of the category about these objects.
    QString text(int32_t category) const;

private:
    static constexpr int kPairs = 6;
    const void* m_objects[kPairs];
    int32_t m_kinds[kPairs];
    int m_count = 0;
};

// A news item dated today with the generator's category, delivery, news level and sender.
Message* newNewsItem(int32_t category, int32_t delivery, uint8_t level, int32_t senderKind, int32_t senderId);
// A personal letter dated today to the manager, with its category, sender and answer code.
Message* newLetter(const CPersonal& recipient, int32_t category, int32_t senderKind, int32_t senderId,
                   int32_t action);
// Title, then body, from the two categories about the same objects; the body's category is recorded as the
// message's textId when asked.
void setCategoryTexts(Message& message, int32_t title, int32_t body, const TextObjects& objects,
                      bool recordTextId);
// The trace line of a generator that sent nothing: "<generator> - <reason>", written while tracing is on.
void traceNewsNotSent(const char* generator, const QString& reason);

// The league a club plays in; null without club or league.
CLeague* leagueOfClub(const CTeam* club);
// The club's general manager (CTeam::GetGeneralManager); null when it has none.
CPersonal* managerOfClub(const CTeam* club);
