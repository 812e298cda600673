// PlayerRole: constructor defaults and the "player_roles.dat" record and file streams.
#include "world/players/player_role.h"

#include "foundation/stream_utils.h"
#include "foundation/trace_log.h"
#include "world/world_file_frame.h"

#include <QtCore/QDataStream>

namespace {

// Stored order of slots 0 to 20 of both attribute tables.
constexpr int kSlotFileOrder[PlayerRole::kStoredSlots] = {1,  6,  2,  3,  0,  4,  5,  7,  13, 8, 9,
                                                          12, 10, 11, 14, 15, 16, 20, 17, 18, 19};

// Smallest record any version can have: id, empty name, both tables, four flags, category_a, empty
// description and the two key values (the dropped lists of old files add to it, the newer texts too).
constexpr int64_t kMinRecordBytes = 4 + 4 + 2 * 4 * PlayerRole::kStoredSlots + 4 + 2 + 4 + 2 + 2;

void traceRoleFailure(const QString& what)
{
    worldFileFailure(QStringLiteral("player_roles.dat"), what);
}

}  // namespace

// Both attribute tables start all zero. Making a role moves the change count twice, once through
// its id and once through tableChangeCount_.
PlayerRole::PlayerRole()
    : id(0),
      name(QStringLiteral("Screener")),
      description(QStringLiteral("Role Descriptions")),
      effect(QStringLiteral("Role Effect")),
      key_attribute(0),
      key_threshold(0),
      attribute_table_b{},
      forward_position_flags{false, false, false},
      defence_flag(false),
      category_a(0),
      category_b(0),
      attribute_table_a{}
{
}

void PlayerRole::setEffect(int slot, int32_t change)
{
    // A slot outside the 40 entries of the effect table is ignored, and the change count stays
    // where it was.
    if (slot < 0 || slot >= 40)
        return;
    attribute_table_a[slot] = change;
    // Comes after the write and counts even when the new value equals the old one.
    countChange();
}

bool PlayerRole::Load(QDataStream& in, int32_t recordVersion)
{
    // Checked before the first read, so a refused version leaves the role untouched; the status
    // set here marks the stream as failed for the caller too.
    if (recordVersion < 0 || recordVersion > kCurrentRecordVersion) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }

    int32_t readId = 0;
    in >> readId >> name;
    id = readId;  // counts the change of the table too
    // The first stored value goes to slot 1, the second to slot 6 and the fifth to slot 0. Slots
    // from 21 up are not in the file and keep what they held.
    for (int slot : kSlotFileOrder)
        in >> attribute_table_a[slot];
    for (int slot : kSlotFileOrder)
        in >> attribute_table_b[slot];
    in >> forward_position_flags[2] >> forward_position_flags[1] >> forward_position_flags[0] >> defence_flag;

    // Versions 0 to 2 carried two lists and a value that nothing uses any more.
    if (recordVersion < 3) {
        // Each list is a count followed by that many 32-bit values. They must be read past, or
        // category_a and all that follows would be taken from the wrong bytes.
        for (int list = 0; list < 2; ++list) {
            const int32_t count = readCount(in, 4);
            int32_t dropped = 0;
            for (int32_t i = 0; i < count; ++i)
                in >> dropped;
        }
        uint16_t droppedValue = 0;
        in >> droppedValue;
    }

    in >> category_a >> description >> key_attribute >> key_threshold;
    // A version 0 record has no effect text, so a newly made role keeps the constructor's;
    // likewise category_b stays 0 for versions 0 and 1.
    if (recordVersion > 0)
        in >> effect;
    if (recordVersion > 1)
        in >> category_b;

    // The stream is checked once, at the end, so on false the role may already be partly
    // overwritten.
    return streamOk(in);
}

bool PlayerRole::Save(QDataStream& out) const
{
    // The order of the writes must match what Load reads for the current version; a change to one
    // needs the same change in the other.
    out << id << name;
    for (int slot : kSlotFileOrder)
        out << attribute_table_a[slot];
    for (int slot : kSlotFileOrder)
        out << attribute_table_b[slot];
    out << forward_position_flags[2] << forward_position_flags[1] << forward_position_flags[0] << defence_flag;
    out << category_a << description << key_attribute << key_threshold;
    out << effect;
    out << category_b;
    return streamOk(out);
}

bool readPlayerRolesFile(QDataStream& in, QList<PlayerRole*>& roles, int32_t* recordVersion)
{
    // Cleared first, so that every failing return below leaves 0 with the caller.
    if (recordVersion)
        *recordVersion = 0;
    int32_t version = 0;
    in >> version;
    if (!streamOk(in)) {
        traceRoleFailure(QStringLiteral("the file holds no record version"));
        return false;
    }
    if (version < 0 || version > PlayerRole::kCurrentRecordVersion) {
        in.setStatus(QDataStream::ReadCorruptData);
        traceRoleFailure(QStringLiteral("unknown record version %1").arg(version));
        return false;
    }
    const int32_t count = readCount(in, kMinRecordBytes);
    if (!streamOk(in)) {
        traceRoleFailure(QStringLiteral("damaged record count"));
        return false;
    }

    // Roles gather here first, so a failure partway leaves the caller's list as it was.
    QList<PlayerRole*> read;
    for (int32_t i = 0; i < count; ++i) {
        auto* role = new PlayerRole;
        // Appended before loading, so that qDeleteAll also frees the role whose record failed.
        read.append(role);
        if (!role->Load(in, version)) {
            qDeleteAll(read);
            traceRoleFailure(QStringLiteral("the file ends inside its %1 records").arg(count));
            return false;
        }
    }
    // From here the caller's list holds the only pointers to the new roles.
    roles.append(read);
    if (recordVersion)
        *recordVersion = version;
    return true;
}

bool writePlayerRolesFile(QDataStream& out, const QList<PlayerRole*>& roles)
{
    return writeFramedRecords(out, roles, PlayerRole::kCurrentRecordVersion);
}

bool PlayerRole::IsUsableIn(int kind) const
{
    switch (kind) {
    case -1:
        return true;
    case 1:
    case 2:
        return defence_flag;
    case 3:
    case 4:
    case 5:
        // Kinds 3, 4 and 5 map to flags 0, 1 and 2.
        return forward_position_flags[kind - 3];
    default:
        return false;
    }
}

double PlayerRole::GetSpecialTeamsOffset(const PlayerRole* role, bool powerPlay)
{
    // Lean scores (power play, penalty kill) by role id.
    static const struct { int first, second; } kLean[32] = {
        {1, 4}, {3, 4}, {4, 3}, {3, 2}, {2, 4}, {1, 5}, {2, 5}, {3, 3}, {5, 1}, {4, 3}, {4, 3},
        {2, 5}, {1, 5}, {2, 4}, {5, 1}, {3, 4}, {3, 3}, {2, 5}, {1, 5}, {5, 1}, {5, 1}, {2, 4},
        {5, 2}, {5, 1}, {4, 3}, {2, 4}, {2, 4}, {4, 2}, {2, 3}, {2, 5}, {5, 1}, {3, 4}};
    // A null role or an id outside the table keeps both scores at 0, which counts as no lean and
    // gives 1.25.
    int first = 0, second = 0;
    if (role && role->id >= 0 && role->id < 32) {
        first = kLean[role->id].first;
        second = kLean[role->id].second;
    }
    // Role id 0 scores 1 and 4: on the power play 1 > 4 fails and the result is 0.5, on the
    // penalty kill 1 < 4 holds and it is 2.0.
    if (powerPlay ? first > second : first < second)
        return 2.0;
    return first == second ? 1.25 : 0.5;
}
