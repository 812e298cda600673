// The process's peak resident memory, for the benchmarks that report it beside their times.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>

namespace rkv_bench {

// The process's peak resident memory in kB ("VmHWM"); 0 where the system does not tell.
inline double peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    return 0.0;
}

}  // namespace rkv_bench
