// OnlineClient: the program's client of the online account service: connecting on a 500 ms tick, giving up after
// 20 seconds, login (optionally remembered), logout, registration and the two log events, with listeners.
#pragma once

#include "services/online_backend.h"
#include "ui/online/service_kit.h"

#include <QtCore/QList>

#include <cstdint>
#include <functional>
#include <vector>

enum ONLINE_BACKEND_LISTENER_ACTIONS
{
    ONLINE_BACKEND_STATE_CHANGED = 0,  // enabled, available, authenticated or connecting changed
    ONLINE_BACKEND_RESPONSE_ADDED = 1  // a record was appended to the responses
};

class OnlineClient : public OnlineBackend
{
public:
    using Clock = std::function<uint32_t()>;  // milliseconds, 32 bits, differences taken unsigned
    using Listener = std::function<void(ONLINE_BACKEND_LISTENER_ACTIONS)>;

    // Connects to the address ("host:port", a loopback address only) and keeps the login in "app.cfg" of the
    // store folder. Without a clock the system's millisecond counter is used.
    OnlineClient(const QString& address, const QString& storeFolder, Clock clock = Clock());
    ~OnlineClient() override;

    // Every 500 ms: runs the kit, gives up after 20 seconds without the service, notices a lost login.
    void Tick();
    void AddListener(Listener listener);
    bool Login(const QString& userName, const QString& password, bool remember);
    bool Logout(bool forced);
    bool Register(const QString& userName, const QString& mail, const QString& password);
    bool AddSeason(const EventAttributes& attributes);
    bool AwardAchievement(const QString& id);
    bool AwardAchievementById(int index);
    QString GetDisplayName() const;

    // OnlineBackend.
    bool isConnecting() const override { return m_connecting; }
    bool isAvailable() const override { return m_available; }
    bool isAuthenticated() const override { return m_authenticated; }
    QString displayName() const override { return GetDisplayName(); }
    bool login(const QString& userName, const QString& password, bool remember) override
    {
        return Login(userName, password, remember);
    }
    bool logout(bool forced) override { return Logout(forced); }
    void awardAchievement(const QString& achievementIndex) override;
    void sendRegistration(const QString& userName, const QString& mail, const QByteArray& digest) override;
    bool addSeason(const EventAttributes& attributes) override { return AddSeason(attributes); }

    bool isEnabled() const { return m_enabled; }
    bool rememberLogin() const { return m_rememberLogin; }
    const QList<OnlineResponse>& responses() const { return m_responses; }
    ServiceKit& kit() { return m_kit; }

    // The texts a refused registration is told by, from the service's error object.
    static QString registrationErrorMessage(const QJsonObject& errors);

private:
    void OnAvailable(bool value);
    void OnAuthenticationResponse(const ServiceResponse& response);
    void OnRegistrationResponse(const ServiceResponse& response);
    void OnLogEventResponse(const ServiceResponse& response);
    void OnStateChanged();
    void NotifyListeners(ONLINE_BACKEND_LISTENER_ACTIONS action);
    void append(const OnlineResponse& record);
    bool sendRegistrationText(const QString& userName, const QString& mail, const QString& passwordText);
    void sendLogEvent(const QJsonObject& request);
    uint32_t now() const;
    void trace(const QString& message) const;

    ServiceKit m_kit;
    bool m_connecting = false;
    bool m_available = false;
    bool m_authenticated = false;
    bool m_rememberLogin = false;
    bool m_enabled = true;
    uint32_t m_connectionStart = 0;
    uint32_t m_lastTick = 0;
    ServiceKitPlatform m_platform;
    QList<OnlineResponse> m_responses;
    std::vector<Listener> m_listeners;
    QString m_displayName;
    Clock m_clock;
};

// Fits a service text into the client's messages: at most 255 characters, a longer text cut with "...".
QString cutServiceText(const QString& text);
