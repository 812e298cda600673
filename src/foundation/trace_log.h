// The trace log: dated lines in "debug/rkv_trace.txt", kept in memory until the file is open.
#pragma once

#include <QtCore/QString>

// Set by the "debugmode" and "tracemode" switches or the stored setting; callers log only while it is on.
extern bool g_trace_mode;

bool writeTraceLine(const QString& first, const QString& second = QString());

// Opens (truncating) the trace file and writes the lines that waited in memory. False when it cannot be opened.
bool openTraceFile(const QString& path);
void closeTraceFile();

// The lines still waiting for the file (for tests and for the start-up report).
int pendingTraceLineCount();

// "rkv_trace.txt" in the "debug" folder of the custom-data folder.
QString traceFilePath();
// Opens the trace file of this run when debug or trace mode is on, creating the "debug" folder; the waiting lines
// go first. False when no file was opened.
bool startTraceFile();
