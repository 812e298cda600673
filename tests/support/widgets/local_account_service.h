// The local account service for the online tests: started on 127.0.0.1 on a free port, stopped with the object.
#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QString>

namespace rkv_test {

class LocalAccountService
{
public:
    LocalAccountService() = default;
    ~LocalAccountService();

    // Starts the service program and reads its port; false (with the reason in error()) when it did not start.
    bool start();
    void stop();
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    quint16 port() const { return m_port; }
    QString error() const { return m_error; }

    // One request of the service's control road (its own connection); the answer, empty when none came.
    QJsonObject control(const QJsonObject& request);
    // An account the service knows, with the password as the client sends it for the typed one.
    bool addUser(const QString& user, const QString& typedPassword, const QString& mail);

    // A port on 127.0.0.1 where nothing listens.
    static quint16 unusedPort();

private:
    QProcess m_process;
    quint16 m_port = 0;
    QString m_error;
};

}  // namespace rkv_test
