// Shortlist and the player-id lists of the staff record: their stream forms.
#include "world/shortlist.h"

#include "foundation/globals.h"
#include "foundation/stream_utils.h"

#include <QtCore/QDataStream>
#include <algorithm>

namespace {
thread_local bool t_anyPlayerIds = false;
}  // namespace

bool isKnownPlayerId(int32_t id)
{
    return id >= 0 && id < g_PlayerList.size() && g_PlayerList.at(id) != nullptr;
}

AnyPlayerIdsScope::AnyPlayerIdsScope() : m_outer(t_anyPlayerIds)
{
    t_anyPlayerIds = true;
}

AnyPlayerIdsScope::~AnyPlayerIdsScope()
{
    t_anyPlayerIds = m_outer;
}

void keepKnownPlayerIds(QList<int32_t>& ids)
{
    // Looked over without writing first: a list's begin() copies it when shared (an empty list always is), and a
    // long career's staff hold tens of thousands of such lists, nearly all of them whole.
    const QList<int32_t>& read = ids;
    const auto unknown = std::find_if(read.begin(), read.end(), [](int32_t id) { return !isKnownPlayerId(id); });
    if (unknown == read.end())
        return;
    const int first = int(unknown - read.begin());
    ids.erase(std::remove_if(ids.begin() + first, ids.end(), [](int32_t id) { return !isKnownPlayerId(id); }),
              ids.end());
}

void readPlayerIdList(QDataStream& in, QList<int32_t>& ids)
{
    const int32_t count = readCount(in, 4);
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = -1;
        in >> id;
        if (!streamOk(in))
            break;
        if (t_anyPlayerIds || isKnownPlayerId(id))
            ids.append(id);
    }
}

void writePlayerIdList(QDataStream& out, const QList<int32_t>& ids)
{
    out << int32_t(ids.size());
    for (int32_t id : ids)
        out << (id < 0 ? int32_t(-1) : id);
}

void Shortlist::Load(QDataStream& in)
{
    in >> name;
    readPlayerIdList(in, players);
}

void Shortlist::Save(QDataStream& out) const
{
    out << name;
    writePlayerIdList(out, players);
}
