// OnlineLink: the program's online client, built at start-up when a service address is set, its tick and the
// answers the user should read.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <memory>

class OnlineClient;
class QTimer;

// The shell owns one; the start screen's login strip listens to it.
class OnlineLink : public QObject
{
    Q_OBJECT

public:
    explicit OnlineLink(QObject* parent = nullptr);
    ~OnlineLink() override;

    // Builds the client, only with a service address set: without one the program runs without the online
    // account and the start screen builds no login strip. A second call keeps the client there is.
    void start();
    // Ticks the client every 500 ms from now on.
    void startTicking();
    // The online client; null without a service address.
    OnlineClient* client() const { return m_client.get(); }
    // One tick of the client, when there is one.
    void tick();

signals:
    // The client's state changed (connected, logged in or out).
    void connected();
    // The online client handled an answer the user should read (a refusal, a registration, a forced logout).
    void outcome(QString text);

private:
    std::unique_ptr<OnlineClient> m_client;
    QTimer* m_timer = nullptr;
};
