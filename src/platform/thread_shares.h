// A run of work shared among a few threads of its own, each taking one share of the items.
#pragma once

#include <algorithm>
#include <cstddef>
#include <future>
#include <system_error>
#include <vector>

namespace platform {

// Calls `work(from, to)` for shares of the items [0, count), each of `perThread` items at least, on up to
// `mostThreads` threads (the calling one among them), and returns once every share is done. A share whose thread
// cannot be started is worked on the calling thread.
template <class Work>
void shareAmongThreads(size_t count, size_t perThread, size_t mostThreads, const Work& work)
{
    const size_t parts =
        std::min(std::max<size_t>(1, mostThreads), std::max<size_t>(1, count / std::max<size_t>(1, perThread)));
    std::vector<std::future<void>> others;
    for (size_t k = 1; k < parts; ++k) {
        try {
            others.push_back(std::async(std::launch::async, [&work, from = count * k / parts,
                                                              to = count * (k + 1) / parts] { work(from, to); }));
        } catch (const std::system_error&) {
            break;
        }
    }
    work(0, count / parts);
    work(count * (others.size() + 1) / parts, count);  // the shares no thread could be started for, if any
    for (std::future<void>& other : others)
        other.get();
}

}  // namespace platform
