// The built program's default skin for widget tests that draw without the program's start-up.
#pragma once

#include <QtCore/QString>

namespace rkv_test {

// The default skin folder of the built program's data folder.
QString builtSkinFolder();

// Installs that skin as the program does: its button templates read, its style sheet on the application. False,
// with nothing installed, when the templates or the sheet cannot be read.
bool installBuiltSkin();

}  // namespace rkv_test
