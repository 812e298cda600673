// Screen requests in tests: navigators that record what is asked for, and what a failed comparison prints.
#pragma once

#include "app/navigation/screen_request.h"

#include <QtCore/QList>
#include <ostream>

inline void PrintTo(const ScreenRequest& request, std::ostream* os)
{
    *os << request.describe().toStdString();
}

inline void PrintTo(ScreenId screen, std::ostream* os)
{
    *os << "screen " << screenNumber(screen);
}

// A navigator that records the requests and opens nothing; installed while it lives, the one before it back
// afterwards.
class RecordingScreenNavigator : public ScreenNavigator
{
public:
    RecordingScreenNavigator() : m_before(installScreenNavigator(this)) {}
    ~RecordingScreenNavigator() override
    {
        if (screenNavigator() == this)
            installScreenNavigator(m_before);
    }
    void navigate(const ScreenRequest& request) override { requests.append(request); }
    bool canOpen(ScreenId screen) const override { return !m_before || m_before->canOpen(screen); }

    // The requests in their order; `last` is a request of no screen when there was none.
    QList<ScreenRequest> requests;
    ScreenRequest last() const { return requests.isEmpty() ? ScreenRequest() : requests.last(); }
    int count(ScreenId screen) const
    {
        int n = 0;
        for (const ScreenRequest& r : requests)
            n += r.screen == screen ? 1 : 0;
        return n;
    }
    void clear() { requests.clear(); }

protected:
    ScreenNavigator* before() const { return m_before; }

private:
    ScreenNavigator* m_before = nullptr;
};

// Records the requests as they are asked and passes each on to the navigator it replaced (the shell), so the
// screens still open; the top bar's hand-back of a request once it has built the strip is not recorded again.
class PassingScreenNavigator : public RecordingScreenNavigator
{
public:
    void navigate(const ScreenRequest& request) override
    {
        if (m_depth == 0)
            RecordingScreenNavigator::navigate(request);
        ++m_depth;
        if (before())
            before()->navigate(request);
        --m_depth;
    }

private:
    int m_depth = 0;
};
