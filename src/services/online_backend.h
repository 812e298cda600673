// The seam of the online account service: the program asks it whether the user is signed in and reports earned
// achievements through it. Without a service (the pointer null) or while signed out nothing is sent.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

class OnlineBackend
{
public:
    virtual ~OnlineBackend() = default;

    // The service kit reports the service as reachable.
    virtual bool isAvailable() const { return false; }
    // The user is signed in to his account.
    virtual bool isAuthenticated() const { return false; }
    // Logs the achievement (its index as a decimal text) for the signed-in account.
    virtual void awardAchievement(const QString& /*achievementIndex*/) {}
    // Sends a registration; the password arrives only as its digest. The answer comes later, to the client.
    virtual void sendRegistration(const QString& /*userName*/, const QString& /*mail*/, const QByteArray& /*digest*/) {}
};

// The one online client; null while the program runs without one.
extern OnlineBackend* ONLINE_BACKEND;

// Reports an achievement when a client exists and the user is signed in; false when nothing was sent.
bool reportAchievementOnline(int achievementIndex);
// Asks for an account: false, with the trace line "Can not register. Not connected!", while no service is
// available; otherwise the registration is sent (the password never in plain) and true.
bool requestOnlineRegistration(const QString& userName, const QString& mail, const QString& password);
