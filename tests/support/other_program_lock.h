// Another running program that holds the system lock of a file until it ends, as a second copy of this program
// holds its game's or its user folder's lock file: the system's flock tool, which says "held" once it has the lock
// and ends when its input closes.
#pragma once

#include <QtCore/QProcess>
#include <QtCore/QString>

namespace rkv_test {

class OtherProgramLock
{
public:
    explicit OtherProgramLock(const QString& path)
    {
        m_process.start(QStringLiteral("flock"), {path, QStringLiteral("-c"), QStringLiteral("echo held; read line")});
        m_holds = m_process.waitForStarted(10000) && m_process.waitForReadyRead(10000) &&
                  m_process.readAll().startsWith("held");
    }
    ~OtherProgramLock() { end(); }
    OtherProgramLock(const OtherProgramLock&) = delete;
    OtherProgramLock& operator=(const OtherProgramLock&) = delete;

    bool holds() const { return m_holds; }
    // The program ends without removing its lock file, as a crash leaves it.
    void end()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

private:
    QProcess m_process;
    bool m_holds = false;
};

}  // namespace rkv_test
