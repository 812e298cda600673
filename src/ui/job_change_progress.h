// The progress of a change of job as the window shows it, through the signals of the dialog or screen that runs it.
#pragma once

#include "world/job_application.h"

#include <QtCore/QCoreApplication>

// Opening, stepping and closing the progress bar go out as the source's OpenProgressBar, UpdateProgressBar and
// CloseProgressBar; after the first two the event loop runs (without user input), so that the bar is painted.
template <class Source>
JobChangeProgress relayedJobChangeProgress(Source* source)
{
    JobChangeProgress progress;
    progress.open = [source](int max) {
        emit source->OpenProgressBar(max);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    progress.step = [source](int step, const QString& desc) {
        emit source->UpdateProgressBar(step, desc);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    progress.close = [source]() { emit source->CloseProgressBar(); };
    return progress;
}
