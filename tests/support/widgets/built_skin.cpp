// The built program's default skin for widget tests that draw without the program's start-up.
#include "support/widgets/built_skin.h"

#include "services/skin_style.h"
#include "support/test_environment.h"

#include <QtWidgets/QApplication>

namespace rkv_test {

QString builtSkinFolder()
{
    return ProgramEnvironment::builtProgramFolder() + QStringLiteral("/data/skins/default");
}

bool installBuiltSkin()
{
    const QString skin = builtSkinFolder();
    if (!readSubButtonFile(skin))
        return false;
    const QString sheet = loadStyleSheet(skin);
    if (sheet.isEmpty())
        return false;
    qApp->setStyleSheet(sheet);
    return true;
}

}  // namespace rkv_test
