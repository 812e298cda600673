// One kept copy of each equal value that many records hold (texts, tables), shared through Qt's implicit sharing.
#pragma once

#include <QtCore/QMutex>
#include <QtCore/QSet>
#include <algorithm>
#include <iterator>

// A long history holds the same few values tens of thousands of times: its records take the kept copy of each
// instead of one of their own. With `pruneFrom` above 0, the copies no record holds any more are let go whenever the
// set has grown to twice its size after the last letting go (and at least to `pruneFrom`). The guard keeps the set
// safe from any thread: a day's games record from several. The set is kept in shards by the values' hash, each with a
// guard of its own: a load reads the records of its files on a dozen threads at once, each asking for the kept copies
// of tens of thousands of different values, and one guard for all made them wait on each other more than they read.
template <class T>
class SharedValues
{
public:
    explicit SharedValues(int pruneFrom)
    {
        const int each = pruneFrom > 0 ? std::max(1, pruneFrom / int(kShards)) : 0;
        for (Shard& shard : m_shards) {
            shard.pruneFrom = each;
            shard.pruneAt = each;
        }
    }
    SharedValues(const SharedValues&) = delete;
    SharedValues& operator=(const SharedValues&) = delete;

    // The kept copy of a value equal to `value`, which is kept as it is when there is none yet.
    T share(const T& value)
    {
        Shard& shard = m_shards[qHash(value) % kShards];
        const QMutexLocker lock(&shard.guard);
        const auto found = shard.values.constFind(value);
        if (found != shard.values.constEnd())
            return *found;
        if (shard.pruneFrom > 0 && shard.values.size() >= shard.pruneAt) {
            for (auto it = shard.values.begin(); it != shard.values.end();)
                it = it->isDetached() ? shard.values.erase(it) : std::next(it);
            shard.pruneAt = std::max(shard.pruneFrom, 2 * int(shard.values.size()));
        }
        return *shard.values.insert(value);
    }

    // The kept copies (for checks).
    int size() const
    {
        int count = 0;
        for (const Shard& shard : m_shards) {
            const QMutexLocker lock(&shard.guard);
            count += shard.values.size();
        }
        return count;
    }

private:
    static constexpr unsigned kShards = 32;
    struct alignas(64) Shard {
        mutable QMutex guard;
        QSet<T> values;
        int pruneFrom = 0;
        int pruneAt = 0;
    };
    Shard m_shards[kShards];
};

// A thread's own memo in front of a SharedValues set while it reads many records: the kept copies the set gave it are
// found again without the set's guard, which the threads reading records beside it take too. Each value is the kept
// copy the set gives: while the memo holds a copy, the set keeps it too.
template <class T>
class SharedValuesNearby
{
public:
    explicit SharedValuesNearby(SharedValues<T>& values) : m_values(values) {}
    SharedValuesNearby(const SharedValuesNearby&) = delete;
    SharedValuesNearby& operator=(const SharedValuesNearby&) = delete;

    T share(const T& value)
    {
        const auto found = m_kept.constFind(value);
        if (found != m_kept.constEnd())
            return *found;
        return *m_kept.insert(m_values.share(value));
    }

private:
    SharedValues<T>& m_values;
    QSet<T> m_kept;
};
