// The local account service the online tests run against: JSON lines over TCP on 127.0.0.1, any free port (printed
// as "port N" on its first line). It keeps its accounts in memory and answers login, registration and the two log
// events like the real service, with a few user names that misbehave on purpose.
#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <cstdio>

namespace {

// Runs a small account server for tests as a process of its own. main() opens the port, prints it
// and enters the event loop; from then on socket signals drive everything. Each complete line is
// parsed as one JSON request and handed to handle(), which picks the branch by the "request" field
// and writes the reply on the same connection. Accounts, tokens, sessions and logged events live
// in maps shared by all connections and vanish with the process. A token outlives its connection,
// while a session belongs to one socket.
struct Account
{
    QString password;
    QString mail;
};

class AccountService : public QObject
{
public:
    // Port 0 lets the system pick a free port, so port() has a meaningful value only after this
    // has succeeded.
    bool listen()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] { accept(); });
        return m_server.listen(QHostAddress::LocalHost, 0);
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    void accept()
    {
        // One newConnection signal may stand for several waiting clients, so the queue is drained
        // until it returns null.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // Sessions are keyed by the socket pointer, so the entry must go before the socket
                // does; otherwise endSession could write to a deleted socket. deleteLater is used
                // because this runs inside one of the socket's own signals.
                m_sessions.remove(socket);
                socket->deleteLater();
            });
        }
    }

    static void send(QTcpSocket* socket, const QJsonObject& object)
    {
        // Compact JSON contains no line breaks, so the added newline reliably marks the end of the
        // message.
        socket->write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
    }

    // Echoes the request's id so that the client can match reply to request. When the request has
    // none, the inserted value is undefined and Qt leaves the key out.
    static QJsonObject answer(const QJsonObject& request)
    {
        QJsonObject reply;
        reply.insert(QStringLiteral("requestId"), request.value(QStringLiteral("requestId")));
        return reply;
    }

    // The value is a QJsonValue because some errors carry a number instead of a text, as the
    // "numbered" user does with 5.
    static QJsonObject error(const QJsonObject& request, const QString& key, const QJsonValue& value)
    {
        QJsonObject reply = answer(request);
        QJsonObject e;
        e.insert(key, value);
        reply.insert(QStringLiteral("error"), e);
        return reply;
    }

    void read(QTcpSocket* socket)
    {
        // One readyRead can bring several lines or only part of one. The loop handles every
        // complete line and leaves the rest buffered until more data arrives. A line that is not a
        // JSON object becomes an empty object, matches no request kind and gets no reply.
        while (socket->canReadLine()) {
            const QJsonObject request = QJsonDocument::fromJson(socket->readLine()).object();
            handle(socket, request);
        }
    }

    void handle(QTcpSocket* socket, const QJsonObject& request)
    {
        const QString kind = request.value(QStringLiteral("request")).toString();
        const QString user = request.value(QStringLiteral("userName")).toString();
        if (kind == QLatin1String("hello")) {
            const QString token = request.value(QStringLiteral("authToken")).toString();
            // A token from an earlier login restores the session on a new connection. An unknown
            // or empty token is not an error: the reply just says false, and a session this socket
            // already has is left as it is.
            const bool known = !token.isEmpty() && m_tokens.contains(token);
            if (known)
                m_sessions[socket] = m_tokens.value(token);
            QJsonObject reply;
            reply.insert(QStringLiteral("hello"), true);
            reply.insert(QStringLiteral("authenticated"), known);
            send(socket, reply);
        } else if (kind == QLatin1String("login")) {
            login(socket, request, user);
        } else if (kind == QLatin1String("register")) {
            registration(socket, request, user);
        } else if (kind == QLatin1String("logEvent")) {
            const QString key = request.value(QStringLiteral("eventKey")).toString();
            QJsonObject script;
            script.insert(QStringLiteral("eventKey"), key);
            // Without a session the client gets an error and nothing is recorded, but the event
            // key is still echoed below in both cases.
            QJsonObject reply = m_sessions.contains(socket)
                                    ? answer(request)
                                    : error(request, QStringLiteral("AUTH"), QStringLiteral("NOT_LOGGED_IN"));
            if (m_sessions.contains(socket)) {
                QJsonObject event = request;
                // The event is stored as it was sent, except that the request id is dropped and
                // the session's user is added, so the "events" request can show who logged it.
                event.remove(QStringLiteral("requestId"));
                event.insert(QStringLiteral("account"), m_sessions.value(socket));
                m_events.append(event);
            }
            reply.insert(QStringLiteral("scriptData"), script);
            send(socket, reply);
        } else if (kind == QLatin1String("addUser")) {
            // Test setup that skips the checks of registration() and overwrites an existing
            // account of that name. The address is read from the top level here, not from
            // "scriptData".
            m_accounts[user] = Account{request.value(QStringLiteral("password")).toString(),
                                       request.value(QStringLiteral("email")).toString()};
            send(socket, answer(request));
        } else if (kind == QLatin1String("endSession")) {
            // The service ends the user's sessions: his connections are told and his tokens no longer count.
            for (auto it = m_tokens.begin(); it != m_tokens.end();)
                it = it.value() == user ? m_tokens.erase(it) : it + 1;
            for (auto it = m_sessions.begin(); it != m_sessions.end();) {
                // The push carries no request id, as it answers nothing. Only the session entry is
                // removed; the socket stays open and can log in again. If the requester is itself
                // such a session, it receives this push before its answer.
                if (it.value() == user) {
                    QJsonObject push;
                    push.insert(QStringLiteral("message"), QStringLiteral("sessionEnded"));
                    send(it.key(), push);
                    it = m_sessions.erase(it);
                } else {
                    ++it;
                }
            }
            send(socket, answer(request));
        } else if (kind == QLatin1String("events")) {
            QJsonObject reply = answer(request);
            reply.insert(QStringLiteral("events"), m_events);
            send(socket, reply);
        } else if (kind == QLatin1String("accounts")) {
            QJsonObject reply = answer(request);
            QJsonObject accounts;
            for (auto it = m_accounts.begin(); it != m_accounts.end(); ++it)
                accounts.insert(it.key(), it.value().password);
            reply.insert(QStringLiteral("accounts"), accounts);
            send(socket, reply);
        } else if (kind == QLatin1String("quit")) {
            send(socket, answer(request));
            // Writes are buffered until the event loop runs, and quit() ends that loop, so the
            // answer is pushed out first.
            socket->flush();
            QCoreApplication::quit();
        }
    }

    void login(QTcpSocket* socket, const QJsonObject& request, const QString& user)
    {
        // The special names are tested before the account lookup, so they need no account and any
        // password will do. "bare" gets a success without token or name, and "silent" gets no
        // reply at all, which lets a test reach the client's timeout.
        if (user == QLatin1String("garbled")) {
            socket->write("this is not a JSON answer\n");
            return;
        }
        if (user == QLatin1String("bare")) {
            send(socket, answer(request));
            return;
        }
        if (user == QLatin1String("silent"))
            return;
        if (user == QLatin1String("talker")) {
            send(socket, error(request, QStringLiteral("DETAILS"), QString(2000, QLatin1Char('x'))));
            return;
        }
        const auto account = m_accounts.constFind(user);
        // An unknown user and a wrong password give the same error. A session the socket already
        // had is kept.
        if (account == m_accounts.constEnd() ||
            account->password != request.value(QStringLiteral("password")).toString()) {
            send(socket, error(request, QStringLiteral("DETAILS"), QStringLiteral("UNRECOGNISED")));
            return;
        }
        // The counter is shared by all users and makes each token unique: if u1 logs in twice in a
        // row on a fresh service, the tokens are token-u1-1 and token-u1-2. Both stay valid until
        // endSession removes them.
        const QString token = QStringLiteral("token-%1-%2").arg(user).arg(++m_tokenCount);
        m_tokens[token] = user;
        m_sessions[socket] = user;
        QJsonObject reply = answer(request);
        reply.insert(QStringLiteral("displayName"), user);
        reply.insert(QStringLiteral("authToken"), token);
        reply.insert(QStringLiteral("userId"), QStringLiteral("user-") + user);
        send(socket, reply);
    }

    // Creates an account but no session or token, so the client must log in afterwards. The checks
    // run in a fixed order and the first failure is the only one reported: a taken name with a bad
    // address yields TAKEN.
    void registration(QTcpSocket* socket, const QJsonObject& request, const QString& user)
    {
        const QString mail =
            request.value(QStringLiteral("scriptData")).toObject().value(QStringLiteral("email")).toString();
        static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_-]+$"));
        if (user == QLatin1String("numbered")) {
            send(socket, error(request, QStringLiteral("USERNAME"), 5));
            return;
        }
        if (user == QLatin1String("oddity")) {
            send(socket, error(request, QStringLiteral("PASSWORD"), QStringLiteral("WEAK")));
            return;
        }
        if (user == QLatin1String("talker")) {
            send(socket, error(request, QStringLiteral("DETAILS"), QString(2000, QLatin1Char('x'))));
            return;
        }
        if (!allowed.match(user).hasMatch()) {
            send(socket, error(request, QStringLiteral("USERNAME"), QStringLiteral("INVALID")));
            return;
        }
        if (m_accounts.contains(user)) {
            send(socket, error(request, QStringLiteral("USERNAME"), QStringLiteral("TAKEN")));
            return;
        }
        if (!mail.contains(QLatin1Char('@'))) {
            send(socket, error(request, QStringLiteral("EMAIL"), QStringLiteral("INVALID")));
            return;
        }
        // The map is keyed by user name, so finding a used address takes a scan. The comparison is
        // exact, including upper and lower case.
        for (const Account& a : m_accounts)
            if (a.mail == mail) {
                send(socket, error(request, QStringLiteral("EMAIL"), QStringLiteral("ALREADYINUSE")));
                return;
            }
        m_accounts[user] = Account{request.value(QStringLiteral("password")).toString(), mail};
        QJsonObject reply = answer(request);
        reply.insert(QStringLiteral("displayName"), user);
        if (user != QLatin1String("quiet")) {  // "quiet" is answered without the address
            QJsonObject script;
            script.insert(QStringLiteral("email"), mail);
            reply.insert(QStringLiteral("scriptData"), script);
        }
        send(socket, reply);
    }

    QTcpServer m_server;
    QMap<QString, Account> m_accounts;
    QMap<QString, QString> m_tokens;          // token -> user
    QMap<QTcpSocket*, QString> m_sessions;    // logged-in connections
    QJsonArray m_events;
    int m_tokenCount = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    AccountService service;
    if (!service.listen()) {
        std::fprintf(stdout, "failed\n");
        return 1;
    }
    std::fprintf(stdout, "port %u\n", unsigned(service.port()));
    // Output to a pipe is usually buffered, and exec() does not return until quit, so without the
    // flush a waiting parent process might not see the port.
    std::fflush(stdout);
    return app.exec();
}
