// The source tree as the layout tests read it: files, the checkout's folder and the code with its comments and
// literals blanked.
#pragma once

#include <QtCore/QString>

namespace rkv_layout {

QString readFile(const QString& path);
bool writeFile(const QString& path, const QString& text);
// The checkout's root folder (the one that holds src/ and the README).
QString checkoutFolder();
// The text with its comments, string and character literals blanked, its line breaks kept.
QString codeOnly(const QString& text);

}  // namespace rkv_layout
