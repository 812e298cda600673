// OnlineClient: construction, the tick, the state changes and the listeners.
#include "ui/online/online_client.h"

#include "foundation/trace_log.h"

#include <QtCore/QElapsedTimer>

namespace {

uint32_t systemMilliseconds()
{
    static QElapsedTimer since;
    if (!since.isValid())
        since.start();
    return uint32_t(since.elapsed());
}

constexpr uint32_t kGiveUpAfterMs = 20000;
constexpr uint32_t kLongGapMs = 2000;

}  // namespace

QString cutServiceText(const QString& text)
{
    constexpr int kLongest = 255;
    if (text.size() <= kLongest)
        return text;
    return text.left(kLongest - 3) + QStringLiteral("...");
}

OnlineClient::OnlineClient(const QString& address, const QString& storeFolder, Clock clock)
    : m_kit(address), m_platform(storeFolder), m_clock(std::move(clock))
{
    m_lastTick = now();
    trace(QStringLiteral("Online backend is trying to connect...\t"));
    m_kit.setAvailableCallback([this](bool value) { OnAvailable(value); });
    trace(QStringLiteral("GS initialize"));
    if (!m_kit.refusal().isEmpty()) {
        // Only a service on this machine is ever asked: another address is refused and the client gives up.
        trace(m_kit.refusal());
        m_kit.shutdown();
        m_enabled = false;
        return;
    }
    m_connectionStart = now();
    m_connecting = true;
    m_kit.initialise(&m_platform);
}

OnlineClient::~OnlineClient()
{
    m_kit.shutdown();
}

uint32_t OnlineClient::now() const
{
    return m_clock ? m_clock() : systemMilliseconds();
}

void OnlineClient::trace(const QString& message) const
{
    if (g_trace_mode)
        writeTraceLine(QStringLiteral("online backend"), cutServiceText(message));
}

void OnlineClient::Tick()
{
    if (!m_enabled)
        return;
    const uint32_t time = now();
    const uint32_t elapsed = time - m_lastTick;
    m_kit.update(float(elapsed) / 1000.0f);
    if (!m_enabled)
        return;
    // A long gap between ticks (the event loop was busy) does not count toward the connection limit. Once the
    // service was reached the start stays 0: moving it then would arm the limit for a later reconnection.
    if (elapsed > kLongGapMs && m_connectionStart != 0)
        m_connectionStart += elapsed;
    if (m_connecting && !m_kit.isAvailable() && m_connectionStart != 0 &&
        time - m_connectionStart > elapsed + kGiveUpAfterMs) {
        trace(QStringLiteral("Could not create a connection after 20s. Disconnecting forever..."));
        m_kit.shutdown();
        m_enabled = false;
        m_connecting = false;
        OnStateChanged();
        return;
    }
    if (m_authenticated && !m_kit.isAuthenticated() && m_available) {
        trace(QStringLiteral("Forced logout..."));
        Logout(true);
    }
    m_lastTick = time;
}

void OnlineClient::AddListener(Listener listener)
{
    m_listeners.push_back(std::move(listener));
}

void OnlineClient::NotifyListeners(ONLINE_BACKEND_LISTENER_ACTIONS action)
{
    // The count is read again after each call: a listener added meanwhile is called in the same pass.
    for (size_t i = 0; i < m_listeners.size(); ++i) {
        Listener listener = m_listeners[i];
        listener(action);
    }
}

void OnlineClient::OnStateChanged()
{
    auto flag = [](bool on) { return on ? QStringLiteral("t") : QStringLiteral("f"); };
    trace(QStringLiteral("State change to %1/%2/%3").arg(flag(m_enabled), flag(m_available), flag(m_authenticated)));
    NotifyListeners(ONLINE_BACKEND_STATE_CHANGED);
}

void OnlineClient::append(const OnlineResponse& record)
{
    m_responses.append(record);
    NotifyListeners(ONLINE_BACKEND_RESPONSE_ADDED);
}

void OnlineClient::OnAvailable(bool value)
{
    trace(QStringLiteral("GSAvailable"));
    m_available = value;
    m_connectionStart = 0;
    m_connecting = !value;
    if (m_kit.isAuthenticated() && !m_authenticated) {
        trace(QStringLiteral("Reauth successful..."));
        m_displayName = m_platform.loadValue(QLatin1String(kOnlineDisplayNameKey));
        m_authenticated = true;
        OnlineResponse record;
        record.name = QStringLiteral("login");
        record.value = QStringLiteral("reauth");
        append(record);
    }
    OnStateChanged();
}

QString OnlineClient::GetDisplayName() const
{
    return m_authenticated ? m_displayName : QString();
}
