// Contract stream form (one layout; it has never changed).
#include "world/players/contract.h"
#include "world/players/contract_record.h"

#include "foundation/stream_utils.h"

#include <QtCore/QDataStream>
#include <algorithm>
#include <QtCore/QMutex>
#include <QtCore/QSet>

QVector<int32_t> sharedSalaryTable(const QVector<int32_t>& table)
{
    // Loads and archives ask from the main thread; the guard keeps the set safe from any other, as the
    // transaction texts' set is.
    static QMutex guard;
    static QSet<QVector<int32_t>> tables;
    static int pruneAt = 4096;
    const QMutexLocker lock(&guard);
    auto found = tables.constFind(table);
    if (found != tables.constEnd())
        return *found;
    if (tables.size() >= pruneAt) {
        for (auto it = tables.begin(); it != tables.end();) {
            if (it->isDetached())
                it = tables.erase(it);
            else
                ++it;
        }
        pruneAt = std::max(4096, 2 * tables.size());
    }
    return *tables.insert(table);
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
    return readContractRecord(in, *this);
}
