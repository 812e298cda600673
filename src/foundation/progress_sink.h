// Where long core work (a new game, a save) reports its steps: the window shows them, tests record them.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// Work that reports through a sink leaves the event loop to it: a window behind this interface runs the loop in
// update() (pumpProgressEvents, below).
class ProgressSink
{
public:
    virtual ~ProgressSink() = default;
    // A run of `maximum` steps begins.
    virtual void open(int maximum) = 0;
    // Step `step` of the run, with its text for the user.
    virtual void update(int step, const QString& text) = 0;
    // The run is over (also after a failure).
    virtual void close() = 0;
};

// Runs the event loop from inside long work on the window's thread, so that a step's progress shows and the window
// answers, but at most once in kProgressPumpMilliseconds: each run repaints what the steps changed, and a progress
// dialog's shadowed panel takes several milliseconds to paint, more than most of a load's or a save's steps take
// to run. The texts and values of the steps between are set all the same and show with the next run. Does nothing
// off the application's thread or without an application.
void pumpProgressEvents();
constexpr int kProgressPumpMilliseconds = 40;
// The milliseconds pumpProgressEvents measures its pace by (a steady clock unless a test sets one; null sets the
// steady clock back).
void setProgressPumpClock(std::function<int64_t()> clock);

// Reports nowhere.
class NullProgressSink final : public ProgressSink
{
public:
    void open(int) override {}
    void update(int, const QString&) override {}
    void close() override {}
};

// Keeps every report, in order, for tests and traces.
class RecordingProgressSink final : public ProgressSink
{
public:
    struct Step
    {
        int step;
        QString text;
    };
    void open(int maximum) override;
    void update(int step, const QString& text) override;
    void close() override;

    std::vector<int> opened;   // the maximum of every run, in order
    std::vector<Step> steps;   // every update, in order
    int closed = 0;            // how many runs were closed
    // The texts of the updates, in order.
    QStringList texts() const;
};

// Hands every report to three functions: a window's progress signals, for one.
class CallbackProgressSink final : public ProgressSink
{
public:
    CallbackProgressSink(std::function<void(int)> onOpen, std::function<void(int, const QString&)> onUpdate,
                         std::function<void()> onClose)
        : m_open(std::move(onOpen)), m_update(std::move(onUpdate)), m_close(std::move(onClose))
    {
    }
    void open(int maximum) override
    {
        if (m_open)
            m_open(maximum);
    }
    void update(int step, const QString& text) override
    {
        if (m_update)
            m_update(step, text);
    }
    void close() override
    {
        if (m_close)
            m_close();
    }

private:
    std::function<void(int)> m_open;
    std::function<void(int, const QString&)> m_update;
    std::function<void()> m_close;
};

// The program-wide null sink, for callers that show no progress.
ProgressSink& nullProgressSink();
