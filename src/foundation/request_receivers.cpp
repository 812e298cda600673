// The tool tip of an entry whose road is not open.
#include "foundation/request_receivers.h"

#include <QtCore/QCoreApplication>

QString requestNotAvailableText()
{
    return QCoreApplication::translate("RequestReceivers", "Not available yet");
}
