// The shell's own trace lines: a message with an empty context, written only in trace mode.
#pragma once

#include <QtCore/QString>

void traceMessage(const QString& message);
