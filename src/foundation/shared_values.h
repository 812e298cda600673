// One kept copy of each equal value that many records hold (texts, tables), shared through Qt's implicit sharing.
#pragma once

#include <QtCore/QMutex>
#include <QtCore/QSet>
#include <algorithm>
#include <iterator>

// A long history holds the same few values tens of thousands of times: its records take the kept copy of each
// instead of one of their own. With `pruneFrom` above 0, the copies no record holds any more are let go whenever the
// set has grown to twice its size after the last letting go (and at least to `pruneFrom`). The guard keeps the set
// safe from any thread: a day's games record from several.
template <class T>
class SharedValues
{
public:
    explicit SharedValues(int pruneFrom) : m_pruneFrom(pruneFrom), m_pruneAt(pruneFrom) {}
    SharedValues(const SharedValues&) = delete;
    SharedValues& operator=(const SharedValues&) = delete;

    // The kept copy of a value equal to `value`, which is kept as it is when there is none yet.
    T share(const T& value)
    {
        const QMutexLocker lock(&m_guard);
        const auto found = m_values.constFind(value);
        if (found != m_values.constEnd())
            return *found;
        if (m_pruneFrom > 0 && m_values.size() >= m_pruneAt) {
            for (auto it = m_values.begin(); it != m_values.end();)
                it = it->isDetached() ? m_values.erase(it) : std::next(it);
            m_pruneAt = std::max(m_pruneFrom, 2 * int(m_values.size()));
        }
        return *m_values.insert(value);
    }

private:
    QMutex m_guard;
    QSet<T> m_values;
    const int m_pruneFrom;
    int m_pruneAt;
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
