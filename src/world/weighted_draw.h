// The guard shared by the weighted draws of the world records.
#pragma once

// A weighted draw takes r = truncate(total x rand) and the first entry whose running total exceeds r. Because
// rand can give exactly 1.0, r can equal the total, which no running total exceeds; that draw belongs to the
// last unit of weight instead of choosing nothing.
template <class T>
T limitDrawToTotal(T r, T total)
{
    return (total > T(0) && r >= total) ? total - T(1) : r;
}
