// What the program needs of the operating system beyond Qt: tick count, the C runtime's 15-bit rand, folders, opening files.
#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds since the system started, wrapping at 2^32 like the Windows tick count.
uint32_t tickCount();

// The standard library generator of the start-up: values 0 to 32767 whatever the C library's RAND_MAX.
constexpr int kCrtRandMax = 32767;
void crtSrand(uint32_t seed);
int crtRand();

// The user's documents folder and the per-user application configuration folder.
QString documentsFolder();
QString appDataFolder();

// Opens a file or web address with the desktop's default handler. Tests replace the handler.
using OpenUrlHandler = std::function<bool(const QUrl&)>;
bool openUrl(const QUrl& url);
bool openLocalFile(const QString& path);
OpenUrlHandler setOpenUrlHandler(OpenUrlHandler handler);  // returns the previous handler

}  // namespace platform
