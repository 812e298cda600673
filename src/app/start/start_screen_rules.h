// What the start screen decides without widgets: the message of its first update, whether CONTINUE is offered,
// its geometry, the caption styles of its menu, its texts and the clubs of its logo strip.
#pragma once

#include "app/start/start_screen_clubs.h"

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <cstdint>

// ---- First update --------------------------------------------------------------------------------------------

// The switches whose notes the first update lists.
struct StartScreenSwitches
{
    bool debug = false;           // "debugmode"
    bool trace = false;           // trace mode, from the switches or the settings
    bool faceDebug = false;       // "debugfacegen"
    bool developerTools = false;  // "enable_developer_tools" / "enabledevelopertools"
};

// The program's switches as they are now.
StartScreenSwitches currentStartScreenSwitches();

// The smallest window the screens are laid out for.
constexpr uint16_t kMinimumWindowWidth = 1280;
constexpr uint16_t kMinimumWindowHeight = 768;

enum class StartScreenNotice { None, SwitchNotes, SizeWarning };

struct StartScreenMessage
{
    StartScreenNotice notice = StartScreenNotice::None;
    QString text;  // empty for None
};

// The message of the start screen's first update: the size warning alone when the window is smaller than
// 1280 x 768, else the notes of the active switches under a header, else nothing.
StartScreenMessage startScreenFirstMessage(const StartScreenSwitches& switches, uint16_t windowWidth,
                                           uint16_t windowHeight);

// The title and button of the dialog that shows the message.
QString startScreenMessageTitle();   // "Attention!"
QString startScreenMessageButton();  // "OK"

// True once per run: the first call clears g_bStartScreenFirstUpdate and answers true, later calls answer false.
bool takeStartScreenFirstUpdate();

// ---- CONTINUE --------------------------------------------------------------------------------------------------

// Whether the last game can be continued: its name is a plain folder name (no separators, not "." or "..") and that
// folder can be entered under the saved-games folder. An empty name or saved-games folder answers false.
bool continueGameAvailable(const QString& lastGame, const QString& savedGamesFolder);

// The same for the settings' last game and the program's saved-games folder.
bool continueGameAvailable();

// ---- Geometry --------------------------------------------------------------------------------------------------

// Where the start screen's fixed parts go for a content area of width w and height h; pages share one rectangle.
struct StartScreenGeometry
{
    bool tall = false;  // h is 900 or more
    int pageTop = 0;
    QRect topStrip;
    QRect bottomStrip;
    QRect logoStrip;
    QRect page;
    QRect productLogo;
    QRect versionLine;  // in the top strip

    // In the bottom strip: the four links with the three separators between them, and the three logos.
    QRect links[4];
    QRect separators[3];
    QRect makerLogo;
    QRect databasePartnerLogo;
    QRect partnerLogo;

    // In the logo strip.
    int secondRowTop = 0;
    QRect westernConference;
    QRect easternConference;
    QRect clubLogos[kStartClubCount];  // in the order of startScreenClubs()
    QRect legalText;
};

StartScreenGeometry startScreenGeometry(int w, int h);

// ---- Caption styles --------------------------------------------------------------------------------------------

enum class StartCaption { Bold, Light, Small, RegisterLink };

// The style sheet of a menu caption: white normally, black while the pointer is over its entry; the captions of a
// disabled entry are grey whatever the pointer does; the register link turns yellow under the pointer.
QString startCaptionStyle(StartCaption caption, bool hovered, bool enabled = true);

// ---- Texts -----------------------------------------------------------------------------------------------------

// "Version: 4.0 Build 35, " and the release notice.
QString startScreenVersionLine();

// The notice under the club logos: the clubs and leagues are fictional (rich text).
QString startScreenLegalText();

// ---- Logo strip ------------------------------------------------------------------------------------------------
// The clubs and their file names: app/start/start_screen_clubs.h.

// The folder the strip's pictures come from: "skins/default/entry_screen" of the program data, whatever the skin.
QString startScreenLogoFolder();
