// The about box's version line and notice lines.
#include "app/start/about_text.h"

#include "foundation/version.h"

#include <QtCore/QCoreApplication>

// Supplies the about box's texts, looked up in the AboutDialog translation context on each call,
// so a change of language shows the next time they are asked for. The version line embeds the
// notice, so rewording one changes both.
QString aboutNotice()
{
    return QCoreApplication::translate("AboutDialog", "made by the Rinkvale team");
}

QString aboutVersionLine()
{
    // Both values go in at once, so a "%2" inside the version text would not be replaced.
    return QCoreApplication::translate("AboutDialog", "Version %1, %2").arg(versionText(), aboutNotice());
}

QStringList aboutDetailLines()
{
    return {QCoreApplication::translate("AboutDialog", "Rinkvale 4, an ice-hockey management game."),
            QCoreApplication::translate("AboutDialog",
                                        "Every club, league and person in the game is fictional."),
            QCoreApplication::translate("AboutDialog",
                                        "Built with Qt 5 and set in the Roboto and DejaVu fonts. The credits on the "
                                        "start screen name the people and packages behind it.")};
}
