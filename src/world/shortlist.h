// Shortlist: a manager's named list of players, and the player-id lists that staff records store.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <cstdint>

class QDataStream;

// Players are held by id (their index in g_PlayerList, -1 for an empty entry): the player record is
// not part of this library yet, and an id stays valid across the save and load of the lists.
class Shortlist
{
public:
    Shortlist() = default;
    explicit Shortlist(const QString& shortlistName) : name(shortlistName) {}

    // The name, then the player ids as a player-id list (below).
    void Load(QDataStream& in);
    void Save(QDataStream& out) const;

    QString name;
    QList<int32_t> players;  // order of insertion; a player may appear more than once
};

// True when the id names an entry of g_PlayerList that holds a player.
bool isKnownPlayerId(int32_t id);

// While it lives, readPlayerIdList on this thread keeps every id it reads, g_PlayerList unread: a record read on a
// thread of its own while the players are read has its lists sifted with keepKnownPlayerIds once they are.
class AnyPlayerIdsScope
{
public:
    AnyPlayerIdsScope();
    ~AnyPlayerIdsScope();
    AnyPlayerIdsScope(const AnyPlayerIdsScope&) = delete;
    AnyPlayerIdsScope& operator=(const AnyPlayerIdsScope&) = delete;

private:
    bool m_outer;
};

// Drops the ids that isKnownPlayerId refuses, the others in their order: what readPlayerIdList would have kept.
void keepKnownPlayerIds(QList<int32_t>& ids);

// An int32 count and that many int32 player ids. The reader keeps only the ids of known players (so the
// list can come back shorter) and never trusts the count beyond the bytes the stream still holds.
void readPlayerIdList(QDataStream& in, QList<int32_t>& ids);
void writePlayerIdList(QDataStream& out, const QList<int32_t>& ids);
