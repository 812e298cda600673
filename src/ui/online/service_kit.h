// ServiceKit: our small client kit for the account service (JSON lines over TCP to a loopback address), with its
// platform binding that names the client and keeps the login between runs.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The keys the platform keeps in the program's key file ("app.cfg" of the preferences folder).
extern const char* const kOnlineDisplayNameKey;  // "online.displayname"
extern const char* const kOnlineUserIdKey;       // "online.userid"
extern const char* const kOnlineAuthTokenKey;    // "online.authtoken"

// The platform binding: who the client is, how long a request may wait, and the values kept between runs. The
// login token is held here; with the remember flag on a successful login also goes into the store.
class ServiceKitPlatform
{
public:
    // The store is "app.cfg" of the folder; an empty folder keeps values for this run only.
    explicit ServiceKitPlatform(const QString& storeFolder);
    virtual ~ServiceKitPlatform() = default;

    static QString sdkName();       // "Rinkvale service kit 1.0"
    static QString platformName();  // "Desktop"
    QString credential() const { return QStringLiteral("client_rkv4"); }
    double requestTimeOut() const { return 10.0; }

    // Kit messages reach the trace log only with the switch and trace mode on, and never the chatty ones.
    void debugMessage(const QString& message) const;
    bool debugOutput = false;

    void setRememberLogin(bool remember) { m_remember = remember; }
    bool rememberLogin() const { return m_remember; }

    // The store; a key never stored loads as an empty text. Storing an empty token forgets the login.
    void storeValue(const QString& key, const QString& value);
    QString loadValue(const QString& key) const;

    QString authToken() const { return m_authToken; }
    QString userId() const { return m_userId; }
    // A login the service accepted: kept for the run, and in the store when remembered.
    void acceptLogin(const QString& token, const QString& userId);
    // The service ended the session or refused the token: forgotten for the run and in the store.
    void forgetLogin();

private:
    QString m_folder;
    std::map<QString, QString> m_runValues;  // without a store folder
    bool m_remember = false;
    QString m_authToken;
    QString m_userId;
};

// One answer of the service, as the kit hands it to a request's callback.
class ServiceResponse
{
public:
    ServiceResponse() = default;
    explicit ServiceResponse(QJsonObject body) : m_body(std::move(body)) {}
    const QJsonObject& body() const { return m_body; }
    bool hasErrors() const;
    QJsonObject errors() const;
    // The error object as compact JSON text (empty without one).
    QString errorText() const;
    QJsonObject scriptData() const;
    // A text field of the body; empty when missing or not a text.
    QString text(const char* key) const;

private:
    QJsonObject m_body;
};

class ServiceKit
{
public:
    using AvailableCallback = std::function<void(bool)>;
    using ResponseCallback = std::function<void(const ServiceResponse&)>;

    // The address is "host:port"; only a loopback host is accepted (see refusal()).
    explicit ServiceKit(const QString& address);
    ~ServiceKit();
    ServiceKit(const ServiceKit&) = delete;
    ServiceKit& operator=(const ServiceKit&) = delete;

    // Why the address was refused (not a loopback address, no port); empty when it is usable.
    QString refusal() const { return m_refusal; }

    void setAvailableCallback(AvailableCallback callback) { m_onAvailable = std::move(callback); }
    // Starts connecting (on the kit's own thread); nothing is reported before the first update.
    void initialise(ServiceKitPlatform* platform);
    // Delivers what arrived since the last update, every callback on the calling thread; requests past their
    // time-out get a time-out error and a later answer to them is dropped.
    void update(float seconds);
    // No connection and no callback afterwards.
    void shutdown();

    bool isAvailable() const { return m_available; }
    // Available and holding a login token (from this run or remembered from an earlier one).
    bool isAuthenticated() const;

    // Sends the request (its "request" field names it); the callback gets exactly one answer.
    void send(QJsonObject request, ResponseCallback callback, double timeOutSeconds);

    // For tests: waits at most the milliseconds until something arrived from the connection thread.
    bool waitForIncoming(int milliseconds);
    int pendingRequests() const { return int(m_pending.size()); }

private:
    struct Incoming
    {
        bool linkLost = false;
        QByteArray line;
    };
    struct Pending
    {
        ResponseCallback callback;
        double deadline = 0;
    };
    void run();
    void handleLine(const QByteArray& line);
    void deliver(int requestId, const ServiceResponse& response);

    QString m_refusal;
    QString m_host;
    quint16 m_port = 0;
    ServiceKitPlatform* m_platform = nullptr;
    AvailableCallback m_onAvailable;
    bool m_available = false;
    bool m_shutDown = false;
    double m_time = 0;
    int m_nextId = 1;
    std::map<int, Pending> m_pending;  // by request id, oldest first

    // Shared with the connection thread.
    std::mutex m_mutex;
    std::condition_variable m_wake;      // the connection thread: stop or something to send
    std::condition_variable m_arrived;   // waitForIncoming
    std::vector<Incoming> m_inbox;
    std::vector<QByteArray> m_outbox;
    QByteArray m_helloToken;
    bool m_stop = false;
    std::unique_ptr<std::thread> m_thread;
};
