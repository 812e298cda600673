// ContractList's walk for the first tryout contract, and the plain walks its kept answers must agree with.
#include "world/players/contract_list.h"

int ContractList::firstTryout() const
{
    // The walk goes over every contract he ever had (an ended one takes the tryout type again when its tryout slot
    // is reused), so its answer is kept until a contract anywhere takes the type or a tryout is copied, or his own
    // tryout is made or renewed, or his list is reshaped. The kept index is checked before it is given: a contract
    // that left the type fails it.
    const uint64_t stamp = g_tryoutTypeChanges.load(std::memory_order_relaxed) & (~uint64_t(0) >> 16);
    const uint64_t kept = m_tryoutKept.load(std::memory_order_relaxed);
    const int count = m_list.size();
    if (kept != kTryoutUnknown && (kept >> 16) == stamp) {
        const int index = int(kept & 0xffff) - 1;
        if (index < 0)
            return -1;
        if (index < count && m_list.at(index).Type == CONTRACT_TYPE_TRYOUT)
            return index;
    }
    const int found = firstTryoutPlainly();
    if (found < 0xffff)
        m_tryoutKept.store((stamp << 16) | uint64_t(found + 1), std::memory_order_relaxed);
    return found;
}

void ContractList::renewTryout(Contract& contract)
{
    const OwnTryoutChange own;
    contract.Type = CONTRACT_TYPE_TRYOUT;
    m_tryoutKept.store(kTryoutUnknown, std::memory_order_relaxed);
}

int ContractList::firstUnendedPlainly() const
{
    int first = 0;
    while (first < m_list.size() && (m_list.at(first).Status == CONTRACT_STATUS_ENDED ||
                                     m_list.at(first).Status == CONTRACT_STATUS_WITHDRAWN))
        ++first;
    return first;
}

int ContractList::firstTryoutPlainly() const
{
    for (int i = 0; i < m_list.size(); ++i)
        if (m_list.at(i).Type == CONTRACT_TYPE_TRYOUT)
            return i;
    return -1;
}
