// ServiceKitPlatform: the client's name towards the service, the kit's trace lines and the kept values.
#include "ui/online/service_kit.h"

#include "foundation/config_file.h"
#include "foundation/trace_log.h"

const char* const kOnlineDisplayNameKey = "online.displayname";
const char* const kOnlineUserIdKey = "online.userid";
const char* const kOnlineAuthTokenKey = "online.authtoken";

ServiceKitPlatform::ServiceKitPlatform(const QString& storeFolder) : m_folder(storeFolder)
{
    m_authToken = loadValue(QLatin1String(kOnlineAuthTokenKey));
    m_userId = loadValue(QLatin1String(kOnlineUserIdKey));
}

QString ServiceKitPlatform::sdkName()
{
    return QStringLiteral("Rinkvale service kit 1.0");
}

QString ServiceKitPlatform::platformName()
{
    return QStringLiteral("Desktop");
}

void ServiceKitPlatform::debugMessage(const QString& message) const
{
    if (!debugOutput || !g_trace_mode)
        return;
    if (message.contains(QLatin1String("callback")) || message.contains(QLatin1String("request")))
        return;
    writeTraceLine(QStringLiteral("online backend - kit"), message);
}

void ServiceKitPlatform::storeValue(const QString& key, const QString& value)
{
    if (m_folder.isEmpty()) {
        m_runValues[key] = value;
        return;
    }
    writeConfigValue(m_folder, key, value);
}

QString ServiceKitPlatform::loadValue(const QString& key) const
{
    if (m_folder.isEmpty()) {
        auto it = m_runValues.find(key);
        return it == m_runValues.end() ? QString() : it->second;
    }
    QString value;
    readConfigValue(m_folder, QStringLiteral("app.cfg"), key, value);
    return value;
}

void ServiceKitPlatform::acceptLogin(const QString& token, const QString& userId)
{
    m_authToken = token;
    m_userId = userId;
    if (m_remember) {
        storeValue(QLatin1String(kOnlineAuthTokenKey), token);
        storeValue(QLatin1String(kOnlineUserIdKey), userId);
    }
}

void ServiceKitPlatform::forgetLogin()
{
    m_authToken.clear();
    m_userId.clear();
    storeValue(QLatin1String(kOnlineAuthTokenKey), QString());
    storeValue(QLatin1String(kOnlineUserIdKey), QString());
}
