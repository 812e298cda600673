// Linux implementations of the platform layer.
#include "platform/platform.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QDesktopServices>
#include <ctime>

namespace platform {

uint32_t tickCount()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint32_t(uint64_t(ts.tv_sec) * 1000u + uint64_t(ts.tv_nsec) / 1000000u);
}

namespace {
uint32_t g_crtState = 1;

OpenUrlHandler& handlerSlot()
{
    static OpenUrlHandler handler = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return handler;
}
}  // namespace

void crtSrand(uint32_t seed)
{
    g_crtState = seed;
}

int crtRand()
{
    // The classic linear congruential generator of the Windows C runtime, kept so shuffles behave alike.
    g_crtState = g_crtState * 214013u + 2531011u;
    return int((g_crtState >> 16) & 0x7FFFu);
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

bool openUrl(const QUrl& url)
{
    const OpenUrlHandler& handler = handlerSlot();
    return handler ? handler(url) : false;
}

bool openLocalFile(const QString& path)
{
    return openUrl(QUrl::fromLocalFile(path));
}

OpenUrlHandler setOpenUrlHandler(OpenUrlHandler handler)
{
    OpenUrlHandler previous = std::move(handlerSlot());
    handlerSlot() = std::move(handler);
    return previous;
}

}  // namespace platform
