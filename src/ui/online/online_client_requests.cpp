// OnlineClient: login, logout, registration and the log events, with the handling of their answers.
#include "ui/online/online_client.h"

#include "foundation/version.h"

#include <QtCore/QJsonArray>

namespace {

const char* const kInvalidResponse = "The response was invalid! Please try again.";

// The first key of an error object and its value. The kit's object keeps its keys in sorted order; the service
// sends one key per error, so the first key is the service's first.
bool firstError(const QJsonObject& errors, QString& key, QJsonValue& value)
{
    if (errors.isEmpty())
        return false;
    key = errors.begin().key();
    value = errors.begin().value();
    return true;
}

}  // namespace

QString OnlineClient::registrationErrorMessage(const QJsonObject& errors)
{
    QString key;
    QJsonValue value;
    if (!firstError(errors, key, value) || !value.isString())
        return QLatin1String(kInvalidResponse);
    const QString text = value.toString();
    if (key == QLatin1String("EMAIL"))
        return text == QLatin1String("ALREADYINUSE") ? QStringLiteral("E-Mail already in use!")
                                                     : QStringLiteral("E-Mail is invalid!");
    if (key == QLatin1String("USERNAME"))
        return text == QLatin1String("TAKEN")
                   ? QStringLiteral("The Username is already in use!")
                   : QStringLiteral("The username is invalid!\nYou can only use the alphabet, numbers, the minus "
                                    "sign and the underscore.");
    return QStringLiteral("The request was invalid. Please try again!");
}

bool OnlineClient::Login(const QString& userName, const QString& password, bool remember)
{
    if (!m_available) {
        trace(QStringLiteral("Can not login. Not connected!"));
        return false;
    }
    m_rememberLogin = remember;
    m_platform.setRememberLogin(remember);
    const QString derived = onlinePasswordText(onlinePasswordDigest(password));
    trace(QStringLiteral("Trying to login..."));
    QJsonObject scriptData;
    scriptData.insert(QStringLiteral("game"), QStringLiteral("rkv4"));
    scriptData.insert(QStringLiteral("version_build"), kVersionBuild);
    QJsonObject request;
    request.insert(QStringLiteral("request"), QStringLiteral("login"));
    request.insert(QStringLiteral("userName"), userName);
    request.insert(QStringLiteral("password"), derived);
    request.insert(QStringLiteral("scriptData"), scriptData);
    m_kit.send(request, [this](const ServiceResponse& r) { OnAuthenticationResponse(r); },
               m_platform.requestTimeOut());
    return true;
}

void OnlineClient::OnAuthenticationResponse(const ServiceResponse& response)
{
    trace(QStringLiteral("auth_request_response start"));
    OnlineResponse record;
    record.name = QStringLiteral("login");
    const QString name = response.text("displayName");
    if (response.hasErrors()) {
        record.failed = true;
        QString key;
        QJsonValue value;
        firstError(response.errors(), key, value);
        if (key == QLatin1String("TIMEOUT"))
            record.message = QStringLiteral("The online service did not answer in time. Please try again.");
        else if (key == QLatin1String("DETAILS") && value.toString() == QLatin1String("UNRECOGNISED"))
            record.message = QStringLiteral("The user name or the password is wrong.");
        else if (key == QLatin1String("REPLY"))
            record.message = QLatin1String(kInvalidResponse);
        else
            record.message = cutServiceText(QStringLiteral("Could not login: %1").arg(response.errorText()));
        trace(QStringLiteral("Could not login: %1").arg(response.errorText()));
    } else if (name.isEmpty() || !m_kit.isAuthenticated()) {
        // An answer without the display name or the login token logs nobody in.
        record.failed = true;
        record.message = QLatin1String(kInvalidResponse);
        m_platform.forgetLogin();
        trace(QStringLiteral("Could not login: the answer lacks its fields"));
    } else {
        m_displayName = name;
        if (m_rememberLogin)
            m_platform.storeValue(QLatin1String(kOnlineDisplayNameKey), name);
        m_authenticated = true;
        OnStateChanged();
        trace(QStringLiteral("Login successful. Name: %1").arg(name));
    }
    append(record);
    trace(QStringLiteral("auth_request_response end"));
}

bool OnlineClient::Logout(bool forced)
{
    if (!m_authenticated) {
        trace(QStringLiteral("Can not logout while not logged in :)"));
        return false;
    }
    trace(QStringLiteral("Logout..."));
    m_authenticated = false;
    m_displayName.clear();
    OnStateChanged();
    m_platform.storeValue(QLatin1String(kOnlineDisplayNameKey), QString());
    m_platform.forgetLogin();
    OnlineResponse record;
    record.name = QStringLiteral("logout");
    if (forced)
        record.value = QStringLiteral("forced");
    append(record);
    return true;
}

bool OnlineClient::Register(const QString& userName, const QString& mail, const QString& password)
{
    return sendRegistrationText(userName, mail, onlinePasswordText(onlinePasswordDigest(password)));
}

void OnlineClient::sendRegistration(const QString& userName, const QString& mail, const QByteArray& digest)
{
    sendRegistrationText(userName, mail, onlinePasswordText(digest));
}

bool OnlineClient::sendRegistrationText(const QString& userName, const QString& mail, const QString& passwordText)
{
    if (!m_available) {
        trace(QStringLiteral("Can not register. Not connected!"));
        return false;
    }
    trace(QStringLiteral("Trying to register..."));
    QJsonObject scriptData;
    scriptData.insert(QStringLiteral("email"), mail);
    QJsonObject request;
    request.insert(QStringLiteral("request"), QStringLiteral("register"));
    request.insert(QStringLiteral("displayName"), userName);
    request.insert(QStringLiteral("password"), passwordText);
    request.insert(QStringLiteral("userName"), userName);
    request.insert(QStringLiteral("scriptData"), scriptData);
    m_kit.send(request, [this](const ServiceResponse& r) { OnRegistrationResponse(r); }, m_platform.requestTimeOut());
    return true;
}

void OnlineClient::OnRegistrationResponse(const ServiceResponse& response)
{
    OnlineResponse record;
    record.name = QStringLiteral("register");
    if (response.hasErrors()) {
        record.failed = true;
        const QJsonObject errors = response.errors();
        if (errors.contains(QStringLiteral("TIMEOUT")))
            record.message = QStringLiteral("The online service did not answer in time. Please try again.");
        else
            record.message = registrationErrorMessage(errors);
        trace(QStringLiteral("Could not register: %1").arg(response.errorText()));
    } else {
        // Every answer gives a record: one without the address still tells the user he is registered.
        record.value = response.scriptData().value(QStringLiteral("email")).toString();
        trace(QStringLiteral("Registration successful. Name: %1").arg(response.text("displayName")));
    }
    append(record);
}

void OnlineClient::sendLogEvent(const QJsonObject& request)
{
    m_kit.send(request, [this](const ServiceResponse& r) { OnLogEventResponse(r); }, m_platform.requestTimeOut());
}

bool OnlineClient::AddSeason(const EventAttributes& attributes)
{
    if (!m_authenticated) {
        trace(QStringLiteral("Can not add season data. Not connected or logged in!"));
        return false;
    }
    QJsonObject request;
    request.insert(QStringLiteral("request"), QStringLiteral("logEvent"));
    request.insert(QStringLiteral("eventKey"), QStringLiteral("rkv4_addSeason"));
    for (auto it = attributes.texts.begin(); it != attributes.texts.end(); ++it)
        request.insert(it.key(), it.value());
    for (auto it = attributes.integers.begin(); it != attributes.integers.end(); ++it)
        request.insert(it.key(), it.value());
    for (auto it = attributes.reals.begin(); it != attributes.reals.end(); ++it)
        request.insert(it.key(), it.value());
    for (auto it = attributes.flags.begin(); it != attributes.flags.end(); ++it)
        request.insert(it.key(), it.value() ? 1 : 0);
    sendLogEvent(request);
    return true;
}

bool OnlineClient::AwardAchievement(const QString& id)
{
    if (!m_authenticated) {
        trace(QStringLiteral("Can not award achievement. Not connected or logged in!"));
        return false;
    }
    QJsonObject request;
    request.insert(QStringLiteral("request"), QStringLiteral("logEvent"));
    request.insert(QStringLiteral("eventKey"), QStringLiteral("rkv4_awardAchievement"));
    request.insert(QStringLiteral("achievement"), QStringLiteral("rkv4_") + id);
    sendLogEvent(request);
    return true;
}

bool OnlineClient::AwardAchievementById(int index)
{
    return AwardAchievement(QString::number(index));
}

void OnlineClient::awardAchievement(const QString& achievementIndex)
{
    AwardAchievement(achievementIndex);
}

void OnlineClient::OnLogEventResponse(const ServiceResponse& response)
{
    trace(QStringLiteral("log_event_request_response start"));
    OnlineResponse record;
    const QJsonObject script = response.scriptData();
    if (script.contains(QStringLiteral("eventKey"))) {
        record.name = script.value(QStringLiteral("eventKey")).toString();
        if (response.hasErrors()) {
            record.failed = true;
            record.message = cutServiceText(response.errorText());
            trace(QStringLiteral("Could not %1: %2").arg(record.name, response.errorText()));
        } else {
            trace(QStringLiteral("%1 successful.").arg(record.name));
        }
    } else if (response.hasErrors()) {
        record.failed = true;
        record.message = cutServiceText(response.errorText());
    }
    append(record);
    trace(QStringLiteral("log_event_request_response end"));
}
