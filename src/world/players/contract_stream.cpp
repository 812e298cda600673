// Contract stream form (one layout; it has never changed).
#include "world/players/contract.h"
#include "world/players/contract_record.h"

#include "foundation/stream_utils.h"

#include "foundation/shared_values.h"

#include <QtCore/QDataStream>

namespace {

// Contracts are saved and loaded through the record templates, while equal salary tables are
// shared through one set, built on first use. A thread holding a SalaryTablesNearby asks its own
// memo first.
SharedValues<QVector<int32_t>>& salaryTables()
{
    static SharedValues<QVector<int32_t>> tables(4096);
    return tables;
}

thread_local SharedValuesNearby<QVector<int32_t>>* t_nearbyTables = nullptr;

}  // namespace

QVector<int32_t> sharedSalaryTable(const QVector<int32_t>& table)
{
    return t_nearbyTables ? t_nearbyTables->share(table) : salaryTables().share(table);
}

SalaryTablesNearby::SalaryTablesNearby()
{
    // A nested instance leaves m_nearby null, so its destructor does not cut off the outer one's
    // memo.
    if (t_nearbyTables)
        return;
    m_nearby = std::make_unique<SharedValuesNearby<QVector<int32_t>>>(salaryTables());
    t_nearbyTables = m_nearby.get();
}

SalaryTablesNearby::~SalaryTablesNearby()
{
    // Cleared before the member is destroyed, so the thread's pointer never outlives its memo.
    if (m_nearby)
        t_nearbyTables = nullptr;
}

QDataStream& operator>>(QDataStream& in, ContractClubIdField& field)
{
    qint32 value = -1;
    in >> value;
    field = value;
    return in;
}

QDataStream& operator<<(QDataStream& out, const ContractClubIdField& field)
{
    return out << qint32(field.value());
}

QDataStream& operator>>(QDataStream& in, ContractTypeField& field)
{
    quint16 value = CONTRACT_TYPE_STANDARD;
    in >> value;
    // Assigned rather than read in place, so that the field counts the type change.
    field = value;
    return in;
}

QDataStream& operator<<(QDataStream& out, const ContractTypeField& field)
{
    return out << quint16(field);
}

bool Contract::Save(QDataStream& out) const
{
    writeContractRecord(out, *this);
    return streamOk(out);
}

bool Contract::Load(QDataStream& in)
{
    // Fields are filled as they are read, so false can leave this contract partly overwritten.
    return readContractRecord(in, *this);
}
