// The rule the list orders share for missing elements.
#pragma once

namespace orders {

// The answer of an order for a pair in which one element or both are missing: a missing element goes after
// every present one, and two missing elements tie, so that the order stays a strict weak order.
inline bool missingGoesLast(const void* a, const void* b)
{
    return a && !b;
}

}  // namespace orders
