// ContractList: a player's contracts in list order, with what his walks over them keep from one call to the next.
#pragma once

#include "world/players/contract.h"

#include <QtCore/QVector>

#include <atomic>
#include <cstdint>
#include <utility>

// His ended contracts stay with him as his history and grow season by season, so the walks for a contract still in
// force or for his tryout keep what they found: how many ended or withdrawn contracts lead the list, and where his
// first contract of the tryout type lies. Both are kept here beside the list they describe, and every member that
// removes or clears contracts forgets them, so no reader sees an answer about a list that has since changed shape.
// A contract edited in place keeps the list's shape: an ended or withdrawn contract never binds again, so the count
// stays a lower bound, and the tryout index is checked against its contract's type (and the count of tryout-type
// changes, g_tryoutTypeChanges) before it is given.
class ContractList
{
public:
    using value_type = Contract;
    using iterator = Contract*;
    using const_iterator = const Contract*;

    ContractList() = default;
    ContractList(const ContractList& other)
        : m_list(other.m_list),
          m_endedLead(other.m_endedLead.load(std::memory_order_relaxed)),
          m_tryoutKept(other.m_tryoutKept.load(std::memory_order_relaxed))
    {
    }
    ContractList& operator=(const ContractList& other)
    {
        m_list = other.m_list;
        m_endedLead.store(other.m_endedLead.load(std::memory_order_relaxed), std::memory_order_relaxed);
        m_tryoutKept.store(other.m_tryoutKept.load(std::memory_order_relaxed), std::memory_order_relaxed);
        return *this;
    }

    // Reading.
    int size() const { return m_list.size(); }
    bool isEmpty() const { return m_list.isEmpty(); }
    int capacity() const { return m_list.capacity(); }
    const Contract& at(int i) const { return m_list.at(i); }
    const Contract& operator[](int i) const { return m_list[i]; }
    const Contract& first() const { return m_list.first(); }
    const Contract& last() const { return m_list.last(); }
    const Contract* constData() const { return m_list.constData(); }
    const Contract* begin() const { return m_list.begin(); }
    const Contract* end() const { return m_list.end(); }
    const Contract* cbegin() const { return m_list.cbegin(); }
    const Contract* cend() const { return m_list.cend(); }
    const QVector<Contract>& list() const { return m_list; }

    // One contract edited where it lies: the list keeps its shape.
    Contract& operator[](int i) { return m_list[i]; }
    Contract& first() { return m_list.first(); }
    Contract& last() { return m_list.last(); }
    Contract* data() { return m_list.data(); }
    Contract* begin() { return m_list.begin(); }
    Contract* end() { return m_list.end(); }

    // Appending keeps the count of the ended ones that lead; a contract of the tryout type may be his first.
    void append(const Contract& contract)
    {
        m_list.append(contract);
        noteAppended();
    }
    void append(Contract&& contract)
    {
        m_list.append(std::move(contract));
        noteAppended();
    }
    // Removing or clearing reshapes the list: both kept answers go.
    void removeAt(int i)
    {
        m_list.removeAt(i);
        forget();
    }
    void removeLast()
    {
        m_list.removeLast();
        forget();
    }
    void clear()
    {
        m_list.clear();
        forget();
    }
    // Trades lists with another, each with the answers kept of it.
    void swap(ContractList& other)
    {
        m_list.swap(other.m_list);
        const int lead = m_endedLead.load(std::memory_order_relaxed);
        m_endedLead.store(other.m_endedLead.load(std::memory_order_relaxed), std::memory_order_relaxed);
        other.m_endedLead.store(lead, std::memory_order_relaxed);
        const uint64_t tryout = m_tryoutKept.load(std::memory_order_relaxed);
        m_tryoutKept.store(other.m_tryoutKept.load(std::memory_order_relaxed), std::memory_order_relaxed);
        other.m_tryoutKept.store(tryout, std::memory_order_relaxed);
    }
    // The same contracts at the same places in other room.
    void reserve(int size) { m_list.reserve(size); }
    void squeeze() { m_list.squeeze(); }

    // The index past the ended and withdrawn contracts that lead the list: a declined offer from here on may be
    // reopened, so every contract that binds him now or may bind him later is at this index or after it.
    int firstUnended() const
    {
        const int count = m_list.size();
        const int known = m_endedLead.load(std::memory_order_relaxed);
        int first = known < count ? known : count;
        while (first < count && (m_list.at(first).Status == CONTRACT_STATUS_ENDED ||
                                 m_list.at(first).Status == CONTRACT_STATUS_WITHDRAWN))
            ++first;
        // Written only when it moved: the day's games read the players on several threads.
        if (first > known)
            m_endedLead.store(first, std::memory_order_relaxed);
        return first;
    }
    // The index of his first contract that binds or may bind him (current, next, offered, a tryout agreement or any
    // status but ended, withdrawn and declined), size() when none does. A declined offer is passed over but not
    // counted in the kept lead, since the club or the user may reopen it.
    int firstLive() const
    {
        const int count = m_list.size();
        int first = firstUnended();
        while (first < count && m_list.at(first).Status == CONTRACT_STATUS_DECLINED)
            ++first;
        return first;
    }
    // The index of his first contract of the tryout type, -1 when he holds none (contract_list.cpp).
    int firstTryout() const;
    // Gives one of his own contracts (a released tryout's) the tryout type again: only his own kept answer goes,
    // nobody else's contracts changed.
    void renewTryout(Contract& contract);

    // The same walks done plainly, over every contract, without the kept answers: what they must give.
    int firstUnendedPlainly() const;
    int firstTryoutPlainly() const;

    // For read-ahead hints: the lead as last found (no walk) and where the kept answers lie.
    int keptEndedLead() const { return m_endedLead.load(std::memory_order_relaxed); }
    const void* keptAnswers() const { return &m_endedLead; }

private:
    static constexpr uint64_t kTryoutUnknown = ~uint64_t(0);

    void noteAppended()
    {
        if (m_list.constLast().Type == CONTRACT_TYPE_TRYOUT)
            m_tryoutKept.store(kTryoutUnknown, std::memory_order_relaxed);
    }
    void forget()
    {
        m_endedLead.store(0, std::memory_order_relaxed);
        m_tryoutKept.store(kTryoutUnknown, std::memory_order_relaxed);
    }

    QVector<Contract> m_list;
    // How many contracts that no longer bind him lead the list, as firstUnended last found them (a lower bound).
    // Read by the day's games on several threads, hence atomic.
    mutable std::atomic<int> m_endedLead{0};
    // The index of his first contract of the tryout type as his last walk for it found it, beside the count of
    // tryout-type changes it stood for: bits 16 and up the count, the low bits the index plus one (0: none).
    mutable std::atomic<uint64_t> m_tryoutKept{kTryoutUnknown};
};
