// ServiceKit: the connection thread, the requests and their answers, delivered on the caller's thread.
#include "ui/online/service_kit.h"

#include "foundation/trace_log.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpSocket>

#include <chrono>

namespace {

constexpr int kConnectWaitMs = 1000;   // one connection attempt
constexpr int kRetryWaitMs = 1000;     // between attempts
constexpr int kReadWaitMs = 50;        // the thread looks for requests to send this often
constexpr int kLongestLine = 1 << 20;  // a longer answer is not one of ours

QByteArray jsonLine(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

ServiceResponse errorResponse(const char* key, const char* value)
{
    QJsonObject error;
    error.insert(QLatin1String(key), QLatin1String(value));
    QJsonObject body;
    body.insert(QStringLiteral("error"), error);
    return ServiceResponse(body);
}

}  // namespace

bool ServiceResponse::hasErrors() const
{
    return m_body.value(QStringLiteral("error")).isObject();
}

QJsonObject ServiceResponse::errors() const
{
    return m_body.value(QStringLiteral("error")).toObject();
}

QString ServiceResponse::errorText() const
{
    if (!hasErrors())
        return QString();
    return QString::fromUtf8(QJsonDocument(errors()).toJson(QJsonDocument::Compact));
}

QJsonObject ServiceResponse::scriptData() const
{
    return m_body.value(QStringLiteral("scriptData")).toObject();
}

QString ServiceResponse::text(const char* key) const
{
    return m_body.value(QLatin1String(key)).toString();
}

ServiceKit::ServiceKit(const QString& address)
{
    const int colon = address.lastIndexOf(QLatin1Char(':'));
    bool portOk = false;
    const uint port = colon > 0 ? address.mid(colon + 1).toUInt(&portOk) : 0;
    QString host = colon > 0 ? address.left(colon).trimmed() : address.trimmed();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        host = QStringLiteral("127.0.0.1");
    const QHostAddress parsed(host);
    if (parsed.isNull() || !parsed.isLoopback())
        m_refusal = QStringLiteral("The service address \"%1\" is not a loopback address.").arg(address.left(80));
    else if (!portOk || port == 0 || port > 65535)
        m_refusal = QStringLiteral("The service address \"%1\" names no port.").arg(address.left(80));
    else {
        m_host = parsed.toString();
        m_port = quint16(port);
    }
}

ServiceKit::~ServiceKit()
{
    shutdown();
}

void ServiceKit::initialise(ServiceKitPlatform* platform)
{
    m_platform = platform;
    if (!m_refusal.isEmpty() || m_shutDown || m_thread)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_helloToken = platform ? platform->authToken().toUtf8() : QByteArray();
    }
    m_thread = std::make_unique<std::thread>([this] { run(); });
}

void ServiceKit::shutdown()
{
    m_shutDown = true;
    m_available = false;
    m_pending.clear();
    if (m_thread) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread->join();
        m_thread.reset();
    }
}

bool ServiceKit::isAuthenticated() const
{
    return m_available && m_platform && !m_platform->authToken().isEmpty();
}

void ServiceKit::send(QJsonObject request, ResponseCallback callback, double timeOutSeconds)
{
    if (m_shutDown || !m_thread)
        return;
    const int id = m_nextId++;
    request.insert(QStringLiteral("requestId"), id);
    m_pending[id] = Pending{std::move(callback), m_time + timeOutSeconds};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_outbox.push_back(jsonLine(request));
    }
    m_wake.notify_all();
}

bool ServiceKit::waitForIncoming(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_arrived.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return !m_inbox.empty(); });
}

void ServiceKit::update(float seconds)
{
    if (m_shutDown)
        return;
    if (seconds > 0)
        m_time += seconds;
    std::vector<Incoming> arrived;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        arrived.swap(m_inbox);
    }
    for (const Incoming& in : arrived) {
        if (m_shutDown)
            return;
        if (in.linkLost) {
            if (m_available) {
                m_available = false;
                if (m_onAvailable)
                    m_onAvailable(false);
            }
            continue;
        }
        handleLine(in.line);
    }
    // Requests past their time-out are answered with a time-out error; a later answer finds no request.
    std::vector<int> late;
    for (const auto& entry : m_pending)
        if (m_time > entry.second.deadline)
            late.push_back(entry.first);
    for (int id : late)
        deliver(id, errorResponse("TIMEOUT", "The service did not answer in time."));
}

void ServiceKit::deliver(int requestId, const ServiceResponse& response)
{
    auto it = m_pending.find(requestId);
    if (it == m_pending.end())
        return;
    ResponseCallback callback = std::move(it->second.callback);
    m_pending.erase(it);
    if (callback)
        callback(response);
}

void ServiceKit::handleLine(const QByteArray& line)
{
    QJsonParseError problem;
    const QJsonDocument document = QJsonDocument::fromJson(line, &problem);
    if (problem.error != QJsonParseError::NoError || !document.isObject()) {
        // The service answers in order: a line that is no JSON object is the oldest request's answer.
        if (m_platform)
            m_platform->debugMessage(QStringLiteral("the service sent a line that is not JSON"));
        if (!m_pending.empty())
            deliver(m_pending.begin()->first, errorResponse("REPLY", "NOT_JSON"));
        return;
    }
    const QJsonObject body = document.object();
    if (body.contains(QStringLiteral("hello"))) {
        if (!body.value(QStringLiteral("authenticated")).toBool() && m_platform &&
            !m_platform->authToken().isEmpty())
            m_platform->forgetLogin();
        if (!m_available) {
            m_available = true;
            if (m_onAvailable)
                m_onAvailable(true);
        }
        return;
    }
    if (body.value(QStringLiteral("message")).toString() == QLatin1String("sessionEnded")) {
        if (m_platform)
            m_platform->forgetLogin();
        return;
    }
    const int id = body.value(QStringLiteral("requestId")).toInt(0);
    auto it = m_pending.find(id);
    if (it == m_pending.end() || m_time > it->second.deadline) {
        if (m_platform)
            m_platform->debugMessage(QStringLiteral("an answer without a waiting request was dropped"));
        return;
    }
    const ServiceResponse response(body);
    const QString token = response.text("authToken");
    if (!response.hasErrors() && !token.isEmpty() && m_platform) {
        m_platform->acceptLogin(token, response.text("userId"));
        std::lock_guard<std::mutex> lock(m_mutex);
        m_helloToken = token.toUtf8();
    }
    deliver(id, response);
}

void ServiceKit::run()
{
    QTcpSocket socket;
    bool connected = false;
    QByteArray partial;
    auto push = [this](Incoming in) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_inbox.push_back(std::move(in));
        }
        m_arrived.notify_all();
    };
    auto stopping = [this] {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stop;
    };
    while (!stopping()) {
        if (!connected) {
            socket.abort();
            socket.connectToHost(m_host, m_port);
            if (!socket.waitForConnected(kConnectWaitMs)) {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait_for(lock, std::chrono::milliseconds(kRetryWaitMs), [this] { return m_stop; });
                continue;
            }
            connected = true;
            partial.clear();
            QJsonObject hello;
            hello.insert(QStringLiteral("request"), QStringLiteral("hello"));
            hello.insert(QStringLiteral("credential"), QStringLiteral("client_rkv4"));
            hello.insert(QStringLiteral("platform"), ServiceKitPlatform::platformName());
            hello.insert(QStringLiteral("sdk"), ServiceKitPlatform::sdkName());
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                hello.insert(QStringLiteral("authToken"), QString::fromUtf8(m_helloToken));
            }
            socket.write(jsonLine(hello));
        }
        std::vector<QByteArray> outgoing;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            outgoing.swap(m_outbox);
        }
        for (const QByteArray& line : outgoing)
            socket.write(line);
        if (socket.bytesToWrite() > 0)
            socket.waitForBytesWritten(kConnectWaitMs);
        if (socket.bytesAvailable() > 0 || socket.waitForReadyRead(kReadWaitMs)) {
            partial += socket.readAll();
            int end;
            while ((end = partial.indexOf('\n')) >= 0) {
                push(Incoming{false, partial.left(end)});
                partial.remove(0, end + 1);
            }
            if (partial.size() > kLongestLine) {
                push(Incoming{false, QByteArray("-")});  // answered as not JSON
                partial.clear();
            }
        }
        if (socket.state() != QAbstractSocket::ConnectedState) {
            connected = false;
            push(Incoming{true, QByteArray()});
        }
    }
    socket.abort();
}
