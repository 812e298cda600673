// Linux implementations of the platform layer.
#include "platform/platform.h"

#include <QtGui/QDesktopServices>

namespace platform {

namespace {
// Opens addresses through one shared, replaceable handler, which starts as the desktop's own
// opener and is built on first use.
OpenUrlHandler& handlerSlot()
{
    static OpenUrlHandler handler = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return handler;
}
}  // namespace

bool openUrl(const QUrl& url)
{
    const OpenUrlHandler& handler = handlerSlot();
    return handler ? handler(url) : false;
}

OpenUrlHandler setOpenUrlHandler(OpenUrlHandler handler)
{
    // An empty handler may be set too: openUrl() then returns false.
    OpenUrlHandler previous = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return previous;
}

}  // namespace platform
