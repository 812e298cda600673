// Fails the running test on Qt's "No such signal"/"No such slot" warnings (and on connections between
// signatures that do not fit) while it lives (the previous message
// handler still sees every message).
#pragma once

#include <QtCore/QtGlobal>

namespace rkv_test {

class ConnectionGuard
{
public:
    ConnectionGuard();
    ~ConnectionGuard();
    ConnectionGuard(const ConnectionGuard&) = delete;
    ConnectionGuard& operator=(const ConnectionGuard&) = delete;

private:
    QtMessageHandler m_previous;
};

}  // namespace rkv_test
