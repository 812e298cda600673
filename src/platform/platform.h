// What the program needs of the operating system beyond Qt: opening files and web addresses.
#pragma once

#include <QtCore/QUrl>
#include <functional>

namespace platform {

// Opens a file or web address with the desktop's default handler. Tests replace the handler.
using OpenUrlHandler = std::function<bool(const QUrl&)>;
bool openUrl(const QUrl& url);
OpenUrlHandler setOpenUrlHandler(OpenUrlHandler handler);  // returns the previous handler

}  // namespace platform
