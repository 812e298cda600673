// The program-wide rule that tells whether a request has a receiver yet.
#include "foundation/request_receivers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

namespace {

RequestReceiverRule& rule()
{
    static RequestReceiverRule installed;
    return installed;
}

}  // namespace

void setRequestReceiverRule(RequestReceiverRule r)
{
    rule() = std::move(r);
}

bool requestHasReceiver(RequestSender sender, const char* signature)
{
    if (!signature || !rule())
        return true;
    return rule()(sender, QMetaObject::normalizedSignature(signature));
}

QString requestNotAvailableText()
{
    return QCoreApplication::translate("RequestReceivers", "Not available yet");
}
