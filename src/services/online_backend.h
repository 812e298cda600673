// The seam of the online account service: the program asks it whether the user is signed in, logs in and out,
// registers, and reports seasons and earned achievements through it. Without a service (the pointer null) or
// while signed out nothing is sent.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <cstdint>

// The attributes of one log event, by name.
struct EventAttributes
{
    QMap<QString, int32_t> integers;
    QMap<QString, bool> flags;
    QMap<QString, double> reals;
    QMap<QString, QString> texts;
};

// One answer or login event the client handled.
struct OnlineResponse
{
    QString name;     // "login", "logout", "register", or the event key of a log event
    QString value;    // "reauth", "forced", the e-mail address of a registration, else empty
    bool failed = false;
    QString message;  // what the user is told about a refused request
};

class OnlineBackend
{
public:
    virtual ~OnlineBackend() = default;

    // Still trying to reach the service (first connection or after losing it).
    virtual bool isConnecting() const { return false; }
    // The service kit reports the service as reachable.
    virtual bool isAvailable() const { return false; }
    // The user is signed in to his account.
    virtual bool isAuthenticated() const { return false; }
    // The signed-in user's display name; empty while signed out.
    virtual QString displayName() const { return QString(); }
    // Sends a login with the password as typed (only its digest leaves the program); false when not sent.
    virtual bool login(const QString& /*userName*/, const QString& /*password*/, bool /*remember*/) { return false; }
    // Logs out (forced: not asked for by the user); false while nobody is signed in.
    virtual bool logout(bool /*forced*/) { return false; }
    // Logs the achievement (its index as a decimal text) for the signed-in account.
    virtual void awardAchievement(const QString& /*achievementIndex*/) {}
    // Sends a registration; the password arrives only as its digest. The answer comes later, to the client.
    virtual void sendRegistration(const QString& /*userName*/, const QString& /*mail*/, const QByteArray& /*digest*/) {}
    // Sends a manager's season; false when not signed in.
    virtual bool addSeason(const EventAttributes& /*attributes*/) { return false; }
};

// The one online client; null while the program runs without one.
extern OnlineBackend* ONLINE_BACKEND;

// Reports an achievement when a client exists and the user is signed in; false when nothing was sent.
bool reportAchievementOnline(int achievementIndex);
// Asks for an account: false, with the trace line "Can not register. Not connected!", while no service is
// available; otherwise the registration is sent (the password never in plain) and true.
bool requestOnlineRegistration(const QString& userName, const QString& mail, const QString& password);

// The digest the service knows a password by: SHA-256 of the build's salt followed by the typed password's bytes.
// The password goes as typed: no blanks removed or merged.
QByteArray onlinePasswordDigest(const QString& password);
// The digest's Base64 text, which is what the service receives as the password.
QString onlinePasswordText(const QByteArray& digest);
