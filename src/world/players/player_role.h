// PlayerRole: a tactical role a skater can fill on a line, with its stream format ("player_roles.dat").
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <atomic>
#include <cstdint>

class QDataStream;

class PlayerRole
{
public:
    // The record version this code writes; older files (0 to 2) are read as well.
    static constexpr int32_t kCurrentRecordVersion = 3;
    // Slots 0 to 20 of both attribute tables are stored.
    static constexpr int kStoredSlots = 21;

    PlayerRole();

    // Reads one record laid out as files of recordVersion hold it. Items past the end of the stream come
    // out zero, false or empty. False when the stream ran short or was damaged, or when recordVersion is not
    // one this code knows (nothing is read then); the file reader below writes the trace line.
    bool Load(QDataStream& in, int32_t recordVersion);
    // Writes the newest layout. False only when the stream refused the data.
    bool Save(QDataStream& out) const;

    // Whether a line slot of the kind may use the role: kind -1 always; 1 and 2 (defence) the defence flag;
    // 3, 4 and 5 (left wing, centre, right wing) the matching forward flag; any other kind never.
    bool IsUsableIn(int kind) const;

    // The requirement offset of a special-teams slot the role fills through its secondary category: 2.0 when
    // the role leans to the side asked for (power play or penalty kill), 1.25 when it has no lean, else 0.5.
    static double GetSpecialTeamsOffset(const PlayerRole* role, bool powerPlay);

    // What the role does to the game values of the player who fills it, by slot (0 to 39); written only through
    // setEffect, the record reader and the making or copying of a role, each of which moves the count below.
    const int32_t (&effectTable() const)[40] { return attribute_table_a; }
    void setEffect(int slot, int32_t change);
    // Counts the changes of any role's effect table or id since the program started (the making, copying and
    // reading of a role count as changes): what is worked out from the tables and ids may be kept while the
    // count stands.
    static uint64_t changes() { return s_changes.load(std::memory_order_relaxed); }

    // The role's number, read as an int32_t. Each write moves the count of changes: the game step keeps what it
    // chose by the ids of the roles on the ice, and this is how it learns that one of them was written.
    class Id
    {
    public:
        explicit Id(int32_t value = 0) : m_value(value) { countChange(); }
        Id(const Id&) = default;  // copied with its role, whose copy counts
        Id& operator=(const Id& other) { return *this = other.m_value; }
        Id& operator=(int32_t value)
        {
            m_value = value;
            countChange();
            return *this;
        }
        operator int32_t() const { return m_value; }

    private:
        int32_t m_value;
    };
    Id id;
    QString name;
    QString description;
    QString effect;
    uint16_t key_attribute;
    uint16_t key_threshold;
    int32_t attribute_table_b[30];
    bool forward_position_flags[3];  // position codes 3, 4 and 5
    bool defence_flag;
    uint16_t category_a;
    uint16_t category_b;

private:
    static void countChange() { s_changes.fetch_add(1, std::memory_order_relaxed); }
    // Counts the making and every copy of a role: the copied table is a change of the role written to.
    struct TableChangeCount
    {
        TableChangeCount() { countChange(); }
        TableChangeCount(const TableChangeCount&) { countChange(); }
        TableChangeCount& operator=(const TableChangeCount&)
        {
            countChange();
            return *this;
        }
    };

    inline static std::atomic<uint64_t> s_changes{0};
    int32_t attribute_table_a[40];
    TableChangeCount tableChangeCount_;
};

// Reads a whole "player_roles.dat" stream (record version, count, records) and appends the roles to `roles`.
// On a short, damaged or future-version stream nothing is appended, a trace line is written and the result is
// false. The record version read is handed back through recordVersion when given (0 on failure).
bool readPlayerRolesFile(QDataStream& in, QList<PlayerRole*>& roles, int32_t* recordVersion = nullptr);
// Writes the roles as "player_roles.dat" in the newest layout.
bool writePlayerRolesFile(QDataStream& out, const QList<PlayerRole*>& roles);
