// The start screen's online account without widgets: which view the login strip shows, the profile page's address,
// the registration form's checks and the outcome line the user reads after each answer.
#pragma once

#include "services/online_backend.h"

#include <QtCore/QString>
#include <QtCore/QUrl>

enum class LoginPanelView
{
    NotConnected,  // only the status line
    LoggedOut,     // register link, user name, password, remember me, Login
    LoggedIn       // the profile button with the display name, Logout
};

struct LoginPanelState
{
    LoginPanelView view = LoginPanelView::NotConnected;
    QString status;  // the status line's text in the not-connected view
};

// The view for the client's flags.
LoginPanelState loginPanelState(bool connecting, bool available, bool authenticated);

// The profile page: the base address followed by the display name, percent-encoded. Empty (nothing to open) without
// a base address or a name.
QUrl onlineProfileAddress(const QString& base, const QString& displayName);
// The build's profile base address (RKV_PROFILE_URL).
QString onlineProfileBase();

// The registration form as typed.
struct RegistrationEntries
{
    QString userName;
    QString mail;
    QString mailConfirmation;
    QString password;
    QString passwordConfirmation;
};

// Why the form cannot be sent (the dialog stays open and says it), or empty when it can. Nothing is changed in the
// entries: the password goes as typed.
QString registrationProblem(const RegistrationEntries& entries, bool serviceAvailable);

// The line the start screen shows for one answer of the service: the refusal's message, "Registered: ..." for a
// registration, the forced logout; empty for answers the strip's view already shows.
QString onlineOutcomeText(const OnlineResponse& response);

// The service address from the program's key file ("online_service" in "app.cfg" of the folder); empty: none set,
// and the program runs without the online account.
QString onlineServiceAddress(const QString& preferencesFolder);
