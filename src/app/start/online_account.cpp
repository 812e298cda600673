// The start screen's online account: panel views, the profile address, registration checks and outcome lines.
#include "app/start/online_account.h"

#include "foundation/config_file.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

#ifndef RKV_PROFILE_URL
// Turns the online client's flags, form entries and answers into what the start screen shows; the
// functions keep no account state and report a problem as text, with an empty string for none.
// Without a profile address from the build this empty one applies, and onlineProfileAddress then
// yields no page.
#define RKV_PROFILE_URL ""
#endif

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("OnlineAccount", text);
}

}  // namespace

// Availability is tested first: without the service, authenticated has no effect and the view
// stays NotConnected.
LoginPanelState loginPanelState(bool connecting, bool available, bool authenticated)
{
    LoginPanelState state;
    if (!available) {
        // These two texts stand as they are, untranslated.
        state.status = connecting ? QStringLiteral("Trying to connect to online services...")
                                  : QStringLiteral("Could not connect to the online services!");
        return state;
    }
    state.view = authenticated ? LoginPanelView::LoggedIn : LoginPanelView::LoggedOut;
    return state;
}

// RKV_PROFILE_URL must be defined as a quoted literal, since QStringLiteral takes nothing else.
QString onlineProfileBase()
{
    return QStringLiteral(RKV_PROFILE_URL);
}

// The name is appended without a separator, so the base must bring its own closing slash. Encoding
// turns "A/B C" into "A%2FB%20C", which keeps the name within one path segment.
QUrl onlineProfileAddress(const QString& base, const QString& displayName)
{
    if (base.isEmpty() || displayName.isEmpty())
        return QUrl();
    const QUrl address(base + QString::fromLatin1(QUrl::toPercentEncoding(displayName)), QUrl::StrictMode);
    const QString scheme = address.scheme();
    if (!address.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QUrl();
    return address;
}

// The first problem found is the one returned, so the order of the checks decides what the user
// reads.
QString registrationProblem(const RegistrationEntries& e, bool serviceAvailable)
{
    if (!serviceAvailable)
        return tr("The online service cannot be reached. Please try again later.");
    if (e.userName.isEmpty() || e.mail.isEmpty() || e.password.isEmpty())
        return tr("Please fill in the user name, the e-mail address and the password.");
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!allowed.match(e.userName).hasMatch())
        return tr("The user name may only use A-Z, a-z, 0-9, - and _.");
    if (e.mail != e.mailConfirmation)
        return tr("The e-mail address and its confirmation differ.");
    if (e.password != e.passwordConfirmation)
        return tr("The password and its confirmation differ.");
    return QString();
}

// Failure is tested before the answer's name, so a refused registration never reads as a success.
QString onlineOutcomeText(const OnlineResponse& r)
{
    if (r.failed)
        return r.message.isEmpty() ? tr("The online service refused the request.") : r.message;
    if (r.name == QLatin1String("register"))
        return r.value.isEmpty() ? tr("Registered. You can log in now.")
                                 : tr("Registered as %1. You can log in now.").arg(r.value);
    if (r.name == QLatin1String("logout") && r.value == QLatin1String("forced"))
        return tr("The online service ended your session.");
    return QString();
}

QString onlineServiceAddress(const QString& preferencesFolder)
{
    QString address;
    if (!preferencesFolder.isEmpty())
        readConfigValue(preferencesFolder, QStringLiteral("app.cfg"), QStringLiteral("online_service"), address);
    return address;
}
