// The local account service: the program started and stopped, its port, and its control road.
#include "support/widgets/local_account_service.h"

#include "services/online_backend.h"

#include <QtCore/QJsonDocument>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

namespace rkv_test {

namespace {
constexpr int kWaitMs = 10000;  // a bound for a dead service, never reached while it works
}

LocalAccountService::~LocalAccountService()
{
    stop();
}

// Waits for the child process to announce itself: success needs a first output line such as "port
// 5123" with a number other than 0. Blocks the calling thread meanwhile, so no event loop is
// needed.
bool LocalAccountService::start()
{
    m_process.setProgram(QStringLiteral(RKV_ACCOUNT_SERVICE));
    // Keeps what the service writes to its error stream out of the line parsed below.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start();
    if (!m_process.waitForStarted(kWaitMs)) {
        m_error = QStringLiteral("the service did not start: ") + m_process.errorString();
        return false;
    }
    // Output may arrive in pieces, so the loop waits until a whole line is buffered; kWaitMs
    // bounds each wait, not their sum.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(kWaitMs)) {
            m_error = QStringLiteral("the service printed no port");
            return false;
        }
    }
    const QByteArray line = m_process.readLine().trimmed();
    if (!line.startsWith("port ")) {
        m_error = QString::fromUtf8(line);
        return false;
    }
    // For "port 5123", mid(5) leaves "5123"; text that is no number converts to 0 and makes
    // start() return false.
    m_port = quint16(line.mid(5).toUInt());
    return m_port != 0;
}

void LocalAccountService::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks first and forces only after the wait runs out; the second wait lets the killed process
    // end before m_process can be destroyed.
    m_process.terminate();
    if (!m_process.waitForFinished(kWaitMs)) {
        m_process.kill();
        m_process.waitForFinished(kWaitMs);
    }
}

QJsonObject LocalAccountService::control(const QJsonObject& request)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    if (!socket.waitForConnected(kWaitMs))
        return QJsonObject();
    QJsonObject body = request;
    // Replaces any requestId the caller set; a constant is enough because each connection carries
    // a single request.
    body.insert(QStringLiteral("requestId"), 1);
    // Compact JSON contains no line breaks, so the added newline marks the end of the request; the
    // answer is likewise read as one line.
    socket.write(QJsonDocument(body).toJson(QJsonDocument::Compact) + '\n');
    socket.waitForBytesWritten(kWaitMs);
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(kWaitMs))
            return QJsonObject();
    return QJsonDocument::fromJson(socket.readLine()).object();
}

bool LocalAccountService::addUser(const QString& user, const QString& typedPassword, const QString& mail)
{
    QJsonObject request;
    request.insert(QStringLiteral("request"), QStringLiteral("addUser"));
    request.insert(QStringLiteral("userName"), user);
    request.insert(QStringLiteral("password"), onlinePasswordText(onlinePasswordDigest(typedPassword)));
    request.insert(QStringLiteral("email"), mail);
    return !control(request).isEmpty();
}

quint16 LocalAccountService::unusedPort()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port. The number has to be read before close(), since a
    // closed server reports 0.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace rkv_test
