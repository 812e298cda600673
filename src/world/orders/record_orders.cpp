// The orders of record-book holders by their record value.
#include "world/orders/record_orders.h"

#include "world/record_book.h"

bool LessByRecordValue12Desc(const RecordHolder& a, const RecordHolder& b)
{
    // The strict comparison makes equal values tie; with >= each would go before the other, which
    // std::sort does not allow.
    return a.value > b.value;
}

bool LessByRecordValue12Asc(const RecordHolder& a, const RecordHolder& b)
{
    return a.value < b.value;
}

bool LessByRecordValue16Desc(const RecordHolder2& a, const RecordHolder2& b)
{
    return a.value_b > b.value_b;
}

bool LessByRecordValue16Asc(const RecordHolder2& a, const RecordHolder2& b)
{
    // 12 goes before 15; two 12s tie.
    return a.value_b < b.value_b;
}
