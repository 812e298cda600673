// The start screen's rules: first-update message, CONTINUE, geometry, caption styles, texts and logo strip.
#include "app/start/start_screen_rules.h"

#include "app/navigation/app_globals.h"
#include "foundation/program_switches.h"
#include "services/shell_utilities.h"
#include "foundation/trace_log.h"
#include "foundation/version.h"
#include "foundation/globals.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

const char* const kContext = "StartScreen";

// The year this build was released, for the version line and the notice under the logos.
constexpr int kReleaseYear = 2026;

}  // namespace

// ---- First update --------------------------------------------------------------------------------------------

StartScreenSwitches currentStartScreenSwitches()
{
    StartScreenSwitches s;
    s.debug = g_bDebug;
    s.trace = g_trace_mode;
    s.faceDebug = g_bDebugFacegen;
    s.developerTools = g_bDeveloperTools;
    return s;
}

StartScreenMessage startScreenFirstMessage(const StartScreenSwitches& switches, uint16_t windowWidth,
                                           uint16_t windowHeight)
{
    StartScreenMessage message;
    if (windowWidth < kMinimumWindowWidth || windowHeight < kMinimumWindowHeight) {
        // The notes would be lost in front of a window the screens do not fit: the warning stands alone.
        message.notice = StartScreenNotice::SizeWarning;
        message.text = QStringLiteral(
            "Your screen does not meet the minimum requirements of 1280 * 768. The game will NOT work. If possible, "
            "choose a higher screen resolution or check if you can reduce your zoom level. Then try again.<br> <br>");
        return message;
    }
    const struct
    {
        bool on;
        const char* note;
    } notes[] = {
        {switches.debug, QT_TRANSLATE_NOOP("StartScreen", " - Debug mode is active.")},
        {switches.trace, QT_TRANSLATE_NOOP("StartScreen", " - Debug trace mode is active.")},
        {switches.faceDebug, QT_TRANSLATE_NOOP("StartScreen", " - Facegen debug output mode is active.")},
        {switches.developerTools, QT_TRANSLATE_NOOP("StartScreen", " - Developer tools are enabled.")},
    };
    QString text;
    for (const auto& n : notes) {
        if (n.on)
            text += QCoreApplication::translate(kContext, n.note) + QStringLiteral("<br>");
    }
    if (text.isEmpty())
        return message;
    message.notice = StartScreenNotice::SwitchNotes;
    message.text = QStringLiteral("<b>Your game may be slow:</b><br> <br>") + text;
    return message;
}

QString startScreenMessageTitle()
{
    return QCoreApplication::translate(kContext, "Attention!");
}

QString startScreenMessageButton()
{
    return QCoreApplication::translate(kContext, "OK");
}

bool takeStartScreenFirstUpdate()
{
    const bool first = g_bStartScreenFirstUpdate;
    g_bStartScreenFirstUpdate = false;
    return first;
}

// ---- CONTINUE --------------------------------------------------------------------------------------------------

bool continueGameAvailable(const QString& lastGame, const QString& savedGamesFolder)
{
    if (lastGame.isEmpty() || savedGamesFolder.isEmpty())
        return false;
    // The name comes from the settings file: it must name a folder inside the saved games, not one elsewhere.
    if (lastGame.contains(QLatin1Char('/')) || lastGame.contains(QLatin1Char('\\')) ||
        lastGame == QLatin1String(".") || lastGame == QLatin1String(".."))
        return false;
    const QFileInfo folder(QDir(savedGamesFolder).filePath(lastGame));
    return folder.isDir() && folder.isExecutable();
}

bool continueGameAvailable()
{
    return continueGameAvailable(lastGameName(), baseFolder(DUDA_SAVEDGAMES));
}

// ---- Geometry --------------------------------------------------------------------------------------------------

StartScreenGeometry startScreenGeometry(int w, int h)
{
    StartScreenGeometry g;
    g.tall = h >= 900;
    g.pageTop = h / 2 - (g.tall ? 260 : 245);
    const int cx = w / 2;

    g.topStrip = QRect(0, 0, w, 50);
    g.bottomStrip = QRect(0, h - 42, w, 40);
    // The strip ends above the bottom strip: on a short screen it has only the room between the two.
    const int stripTop = h - (g.tall ? 221 : 166);
    const int stripHeight = g.tall ? 161 : 124;
    g.logoStrip = QRect(cx - 610, stripTop, 1220, stripHeight);
    g.page = QRect(cx - 475, g.pageTop, 950, 460);
    g.productLogo = QRect(cx - 475, g.pageTop - (g.tall ? 100 : 85), 330, 78);
    g.versionLine = QRect(30, 15, 400, 22);

    for (int i = 0; i < 4; ++i)
        g.links[i] = QRect(cx - 387 + 195 * i, 5, 190, 30);
    for (int i = 0; i < 3; ++i)
        g.separators[i] = QRect(cx - 197 + 195 * i, 5, 5, 30);
    g.makerLogo = QRect(w - 105, 5, 30, 31);
    g.databasePartnerLogo = QRect(w - 183, 10, 53, 20);
    g.partnerLogo = QRect(w - 248, 5, 40, 33);

    // The second row starts where the first ends on a short screen, so no two logos cover each other.
    g.secondRowTop = g.tall ? 50 : 42;
    g.westernConference = QRect(0, 161 / 2 - 62, 90, 65);
    g.easternConference = QRect(1220 - 90, 161 / 2 - 62, 90, 65);
    for (int k = 0; k < kStartClubCount; ++k) {
        // Fifteen logos in the first row, sixteen in the second, shifted half a step to the left.
        g.clubLogos[k] = k < 15 ? QRect(145 + 63 * k, 0, 42, 42) : QRect(120 + 63 * (k - 15), g.secondRowTop, 42, 42);
    }
    // The notice goes below the logos and the conference pictures, inside the strip.
    g.legalText = g.tall ? QRect(0, g.secondRowTop + 57, 1220, 50) : QRect(0, g.secondRowTop + 42, 1220, 40);
    return g;
}

// ---- Caption styles --------------------------------------------------------------------------------------------

QString startCaptionStyle(StartCaption caption, bool hovered, bool enabled)
{
    const char* colour = hovered ? "black" : "#FEFEF4";
    int size = 28;
    const char* weight = "bold";
    switch (caption) {
    case StartCaption::Bold:
        break;
    case StartCaption::Light:
        weight = "200";
        break;
    case StartCaption::Small:
        size = 14;
        break;
    case StartCaption::RegisterLink:
        size = 14;
        if (hovered)
            colour = "#faba14";
        break;
    }
    // A disabled entry looks disabled whatever the pointer does, big captions as well as small ones: white
    // captions on an entry that cannot be chosen would promise what it does not do.
    if (!enabled && caption != StartCaption::RegisterLink)
        colour = "#404244";
    return QStringLiteral(
               "QLabel {background-color: transparent; color: %1; font-family: Roboto; font-size: %2px; "
               "font-weight: %3;}")
        .arg(QLatin1String(colour))
        .arg(size)
        .arg(QLatin1String(weight));
}

// ---- Texts -----------------------------------------------------------------------------------------------------

QString startScreenVersionLine()
{
    return QStringLiteral("Version: %1.%2 Build %3, released in %4")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionBuild)
        .arg(kReleaseYear);
}

QString startScreenLegalText()
{
    return QStringLiteral(
               "All clubs, leagues, logos and people in Rinkvale are fictional. Any resemblance to real clubs, "
               "leagues or persons is coincidental.<br>%1 %2 Tallgrove. All rights reserved.")
        .arg(QChar(0x00A9))
        .arg(kReleaseYear);
}

// ---- Logo strip ------------------------------------------------------------------------------------------------

QString startScreenLogoFolder()
{
    const QString data = baseFolder(DUDA_APP_DATA);
    if (data.isEmpty())
        return QString();
    return data + QStringLiteral("/skins/default/entry_screen");
}
