// The start screen's rules: the first-update message, CONTINUE, the layout, the caption styles and the logo strip.
#include "app/navigation/app_globals.h"
#include "app/start/start_screen_rules.h"
#include "support/scoped_globals.h"
#include "support/test_environment.h"
#include "support/test_files.h"

#include <QtCore/QDir>
#include <QtCore/QSet>
#include <gtest/gtest.h>

namespace {

// Both texts are compared whole, so the markup, the line breaks and the blanks at the joins of the
// split literals are part of what is checked.
const QString kSizeWarning = QStringLiteral(
    "Your screen does not meet the minimum requirements of 1280 * 768. The game will NOT work. If possible, choose a "
    "higher screen resolution or check if you can reduce your zoom level. Then try again.<br> <br>");
const QString kHeader = QStringLiteral("<b>Your game may be slow:</b><br> <br>");

}  // namespace

TEST(StartScreenRules, FirstMessageByWindowSizeAndSwitches)
{
    struct Case
    {
        const char* what;
        StartScreenSwitches switches;
        uint16_t width, height;
        StartScreenNotice notice;
        QString text;
    };
    const StartScreenSwitches none;
    // The expected texts show the order of the four switches: debug mode, debug trace mode, face
    // debug output, developer tools.
    const StartScreenSwitches all{true, true, true, true};
    // "debugmode" also sets trace mode, with "enabledevelopertools" beside it.
    const StartScreenSwitches debugAndTools{true, true, false, true};
    const StartScreenSwitches faceDebug{false, false, true, false};
    // The size is judged before the switches: with all four set, 1279 pixels of width still give
    // nothing but the size warning. The limits themselves are allowed, so 1280 * 768 passes, and
    // 65535 is the largest value the 16-bit width and height can hold.
    const Case cases[] = {
        {"smallest sound window, no switch", none, 1280, 768, StartScreenNotice::None, QString()},
        {"large window, no switch", none, 65535, 65535, StartScreenNotice::None, QString()},
        {"one pixel too narrow", all, 1279, 1024, StartScreenNotice::SizeWarning, kSizeWarning},
        {"one pixel too low", all, 1920, 767, StartScreenNotice::SizeWarning, kSizeWarning},
        {"too small without switches", none, 1024, 576, StartScreenNotice::SizeWarning, kSizeWarning},
        {"debug and developer tools", debugAndTools, 1440, 900, StartScreenNotice::SwitchNotes,
         kHeader + QStringLiteral(" - Debug mode is active.<br> - Debug trace mode is active.<br> - Developer tools "
                                  "are enabled.<br>")},
        {"face debug alone", faceDebug, 1280, 768, StartScreenNotice::SwitchNotes,
         kHeader + QStringLiteral(" - Facegen debug output mode is active.<br>")},
    };
    for (const Case& c : cases) {
        const StartScreenMessage m = startScreenFirstMessage(c.switches, c.width, c.height);
        EXPECT_EQ(m.notice, c.notice) << c.what;
        EXPECT_EQ(m.text, c.text) << c.what;
    }
    EXPECT_EQ(startScreenMessageTitle(), QStringLiteral("Attention!"));
    EXPECT_EQ(startScreenMessageButton(), QStringLiteral("OK"));
}

TEST(StartScreenRules, FirstUpdateIsTakenOncePerRun)
{
    // Taking the first update clears the global flag, so the second call gets false. The flag is
    // set by hand first, because an earlier test may have taken it, and set again at the end for
    // the tests that follow.
    g_bStartScreenFirstUpdate = true;
    EXPECT_TRUE(takeStartScreenFirstUpdate());
    EXPECT_FALSE(takeStartScreenFirstUpdate());
    EXPECT_FALSE(g_bStartScreenFirstUpdate);
    g_bStartScreenFirstUpdate = true;
}

TEST(StartScreenRules, ContinueOnlyForAFolderInsideTheSavedGames)
{
    rkv_test::ScopedProgramFolders folders;
    const QString saved = folders.folder(DUDA_SAVEDGAMES);
    ASSERT_FALSE(saved.isEmpty());
    // A real folder, a plain file and a folder outside are created first. The refused names below
    // that point to them therefore fail because of what they are or where they lead, not because
    // nothing is there.
    ASSERT_TRUE(QDir(saved).mkpath(QStringLiteral("Season One")));
    ASSERT_TRUE(rkv_test::writeTestFile(saved + QStringLiteral("/a file"), "not a game"));
    // A folder beside the saved games that a crafted name could reach.
    ASSERT_TRUE(QDir(saved).mkpath(QStringLiteral("../outside")));

    struct Case
    {
        const char* lastGame;
        const char* savedGames;  // nullptr: the real saved-games folder
        bool available;
    };
    // "." leads to the saved-games folder itself and ".." to its parent. Both exist, so an
    // existence test alone would let them through. The outside folder is tried with both kinds of
    // slash, since Windows accepts the backslash as a separator as well.
    const Case cases[] = {
        {"Season One", nullptr, true},
        {"", nullptr, false},
        {"Deleted Game", nullptr, false},
        {"a file", nullptr, false},
        {".", nullptr, false},
        {"..", nullptr, false},
        {"../outside", nullptr, false},
        {"..\\outside", nullptr, false},
        {"Season One", "", false},
    };
    for (const Case& c : cases) {
        // A null pointer and an empty string mean different things in the table: null stands for
        // the real folder, while "" is passed on and must give false even for a valid game name.
        const QString base = c.savedGames ? QString::fromLatin1(c.savedGames) : saved;
        EXPECT_EQ(continueGameAvailable(QString::fromLatin1(c.lastGame), base), c.available) << c.lastGame;
    }

    // The program's own settings and folders.
    rkv_test::ScopedSettings settings;
    // The form without arguments takes the name from the settings and the folder from the
    // program's folders. Deleting the game while the name stays stored turns the answer to false,
    // so the disk is looked at again on each call.
    settings.settings.last_game = QStringLiteral("Season One");
    EXPECT_TRUE(continueGameAvailable());
    ASSERT_TRUE(QDir(saved + QStringLiteral("/Season One")).removeRecursively());
    EXPECT_FALSE(continueGameAvailable());
}

TEST(StartScreenRules, LayoutSwitchesAtNineHundredPixels)
{
    struct Case
    {
        int h;
        bool tall;
        int pageTop, stripTop, secondRow, legalTop, productLogoTop;
    };
    // The expected numbers are written as the sums behind them. At 899 half the height is 449 in
    // whole numbers, so the page starts at 449 - 245 = 204; one pixel more switches to the tall
    // layout and it starts at 450 - 260 = 190.
    const Case cases[] = {
        {899, false, 449 - 245, 899 - 166, 42, 84, 449 - 245 - 85},
        {900, true, 450 - 260, 900 - 221, 50, 107, 450 - 260 - 100},
        {768, false, 384 - 245, 768 - 166, 42, 84, 384 - 245 - 85},
    };
    for (const Case& c : cases) {
        const StartScreenGeometry g = startScreenGeometry(1440, c.h);
        EXPECT_EQ(g.tall, c.tall) << c.h;
        // The page is 950 pixels wide and centred, so its left edge is half the window width less
        // 475, and it has the same size in both layouts.
        EXPECT_EQ(g.page, QRect(720 - 475, c.pageTop, 950, 460)) << c.h;
        EXPECT_EQ(g.logoStrip.top(), c.stripTop) << c.h;
        EXPECT_EQ(g.secondRowTop, c.secondRow) << c.h;
        EXPECT_EQ(g.legalText.top(), c.legalTop) << c.h;
        EXPECT_EQ(g.productLogo.top(), c.productLogoTop) << c.h;
        // Logo 15 is the first of the second row. That row starts 25 pixels further left than the
        // first one, at 120 instead of 145.
        EXPECT_EQ(g.clubLogos[15].topLeft(), QPoint(120, c.secondRow)) << c.h;
    }
    const StartScreenGeometry g = startScreenGeometry(1280, 768);
    // Logos 0 to 14 fill the first row and 15 to 30 the second, each 63 pixels after the one
    // before. Logo 14 stands at 145 + 63 * 14 = 1027 and logo 30 at 120 + 63 * 15 = 1065.
    EXPECT_EQ(g.clubLogos[0], QRect(145, 0, 42, 42));
    EXPECT_EQ(g.clubLogos[14], QRect(145 + 63 * 14, 0, 42, 42));
    EXPECT_EQ(g.clubLogos[30], QRect(120 + 63 * 15, 42, 42, 42));
    EXPECT_EQ(g.westernConference, QRect(0, 18, 90, 65));
    EXPECT_EQ(g.easternConference, QRect(1130, 18, 90, 65));
    // The links are placed from the middle of the window, 640 here. Separator 2 covers x 833 to
    // 837 and link 3 begins at 838, so they touch without sharing a pixel.
    EXPECT_EQ(g.links[0], QRect(640 - 387, 5, 190, 30));
    EXPECT_EQ(g.links[3], QRect(640 + 198, 5, 190, 30));
    EXPECT_EQ(g.separators[2], QRect(640 + 193, 5, 5, 30));
    EXPECT_EQ(g.makerLogo, QRect(1280 - 105, 5, 30, 31));
}

TEST(StartScreenRules, LayoutFitsEveryWindowFromTheSmallestSoundSize)
{
    // 899 and 900 lie on either side of the height at which the layout switches, so both layouts
    // are tried at the narrowest width.
    const QSize sizes[] = {{1280, 768}, {1366, 768}, {1280, 899}, {1280, 900}, {1440, 900}, {1920, 1080},
                           {2560, 1440}};
    for (const QSize& s : sizes) {
        const StartScreenGeometry g = startScreenGeometry(s.width(), s.height());
        const QRect screen(0, 0, s.width(), s.height());
        const QString at = QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
        // The screen's own boxes stay inside it and apart from each other.
        const QRect boxes[] = {g.topStrip, g.bottomStrip, g.logoStrip, g.page, g.productLogo};
        // Starting j at i + 1 compares each pair once and never a box with itself. The 5 in both
        // loops is the length of the boxes array and has to change with it.
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(screen.contains(boxes[i])) << at.toStdString() << " box " << i;
            for (int j = i + 1; j < 5; ++j)
                EXPECT_FALSE(boxes[i].intersects(boxes[j])) << at.toStdString() << " boxes " << i << ", " << j;
        }
        // The strips' children stay inside their strips and apart from each other.
        const QRect strip(QPoint(0, 0), g.logoStrip.size());
        QVector<QRect> logos = {g.westernConference, g.easternConference, g.legalText};
        for (const QRect& r : g.clubLogos)
            logos.append(r);
        QVector<QRect> bottom = {g.makerLogo, g.databasePartnerLogo, g.partnerLogo};
        for (const QRect& r : g.links)
            bottom.append(r);
        for (const QRect& r : g.separators)
            bottom.append(r);
        const struct
        {
            QRect parent;
            QVector<QRect> children;
        } groups[] = {{strip, logos}, {QRect(QPoint(0, 0), g.bottomStrip.size()), bottom}};
        for (const auto& group : groups) {
            for (int i = 0; i < group.children.size(); ++i) {
                EXPECT_TRUE(group.parent.contains(group.children[i])) << at.toStdString() << " child " << i;
                for (int j = i + 1; j < group.children.size(); ++j)
                    EXPECT_FALSE(group.children[i].intersects(group.children[j]))
                        << at.toStdString() << " children " << i << ", " << j;
            }
        }
    }
}

TEST(StartScreenRules, CaptionStylesByStateOfTheEntry)
{
    // Each arg() call replaces the lowest marker still left, so colour, size and weight must be
    // given in exactly this order.
    const QString pattern = QStringLiteral(
        "QLabel {background-color: transparent; color: %1; font-family: Roboto; font-size: %2px; font-weight: %3;}");
    struct Case
    {
        StartCaption caption;
        bool hovered, enabled;
        const char* colour;
        int size;
        const char* weight;
    };
    // Being disabled outranks hovering: a disabled entry is #404244 with or without the pointer on
    // it. An enabled entry turns black when hovered, except the register link, which turns
    // #faba14. Size and weight depend on the caption alone.
    const Case cases[] = {
        {StartCaption::Bold, false, true, "#FEFEF4", 28, "bold"},
        {StartCaption::Bold, true, true, "black", 28, "bold"},
        {StartCaption::Light, false, true, "#FEFEF4", 28, "200"},
        {StartCaption::Light, true, true, "black", 28, "200"},
        {StartCaption::Small, false, true, "#FEFEF4", 14, "bold"},
        {StartCaption::Small, true, true, "black", 14, "bold"},
        {StartCaption::Small, false, false, "#404244", 14, "bold"},
        {StartCaption::Small, true, false, "#404244", 14, "bold"},
        {StartCaption::Bold, false, false, "#404244", 28, "bold"},
        {StartCaption::Light, true, false, "#404244", 28, "200"},
        {StartCaption::RegisterLink, false, true, "#FEFEF4", 14, "bold"},
        {StartCaption::RegisterLink, true, true, "#faba14", 14, "bold"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(startCaptionStyle(c.caption, c.hovered, c.enabled),
                  pattern.arg(QLatin1String(c.colour)).arg(c.size).arg(QLatin1String(c.weight)))
            << int(c.caption) << c.hovered << c.enabled;
    }
}

TEST(StartScreenRules, LogoStripClubsAndTheirFiles)
{
    const QStringList& clubs = startScreenClubs();
    ASSERT_EQ(clubs.size(), kStartClubCount);
    // Sorting a copy and comparing it with the list shows that the clubs are already in
    // alphabetical order.
    QStringList sorted = clubs;
    sorted.sort();
    EXPECT_EQ(clubs, sorted);
    // A set drops duplicates, so its size reaches the number of clubs only if each club has a file
    // name of its own. Two clubs sharing a picture would make the count below too small.
    QSet<QString> files;
    for (const QString& club : clubs) {
        const QString file = startScreenLogoFileName(club);
        EXPECT_FALSE(file.contains(QLatin1Char(' '))) << file.toStdString();
        files.insert(file);
    }
    EXPECT_EQ(files.size(), kStartClubCount);
    // Letters become lower case, and the dot and the blank each turn into an underscore, which is
    // why "St. " gives two of them in a row.
    EXPECT_EQ(startScreenLogoFileName(QStringLiteral("St. Paul Frostbiters")), QStringLiteral("st__paul_frostbiters.png"));
    EXPECT_EQ(startScreenLogoFileName(QStringLiteral("Albany Ironclads")), QStringLiteral("albany_ironclads.png"));
    EXPECT_EQ(westernConferencePicture(), QStringLiteral("western_conference.png"));
    EXPECT_EQ(easternConferencePicture(), QStringLiteral("eastern_conference.png"));

    EXPECT_TRUE(startScreenLegalText().contains(QChar(0x00A9)));
    EXPECT_TRUE(startScreenLegalText().contains(QLatin1String("fictional")));
    // Just the beginning is compared, which leaves out whatever follows the comma.
    EXPECT_TRUE(startScreenVersionLine().startsWith(QLatin1String("Version: 4.0 Build 35, ")));

    // The folders are replaced before the logo folder is asked for, so both sides of the
    // comparison use the same application data folder.
    rkv_test::ScopedProgramFolders folders;
    EXPECT_EQ(startScreenLogoFolder(), folders.folder(DUDA_APP_DATA) + QStringLiteral("/skins/default/entry_screen"));
}
