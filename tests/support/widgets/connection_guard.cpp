// The message handler that turns a broken signal connection into a test failure.
#include "support/widgets/connection_guard.h"

#include <QtCore/QString>
#include <gtest/gtest.h>

namespace rkv_test {

namespace {

QtMessageHandler g_chained = nullptr;

void failOnBrokenConnections(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("No such signal")) || message.contains(QLatin1String("No such slot")) ||
        message.contains(QLatin1String("Incompatible sender/receiver arguments")))
        ADD_FAILURE() << "Qt: " << message.toStdString();
    if (g_chained)
        g_chained(type, context, message);
}

}  // namespace

ConnectionGuard::ConnectionGuard() : m_previous(qInstallMessageHandler(failOnBrokenConnections))
{
    // A guard inside another guard chains to what the outer one chained to.
    if (m_previous != failOnBrokenConnections)
        g_chained = m_previous;
}

ConnectionGuard::~ConnectionGuard()
{
    qInstallMessageHandler(m_previous);
    if (m_previous != failOnBrokenConnections)
        g_chained = nullptr;
}

}  // namespace rkv_test
