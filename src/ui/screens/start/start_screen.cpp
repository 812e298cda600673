// StartScreen: construction of the strips, the logo strip and the pages, and the first update.
#include "ui/screens/start/start_screen.h"

#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "app/navigation/screen_request.h"
#include "app/navigation/screen_table.h"
#include "app/start/start_screen_rules.h"
#include "foundation/globals.h"
#include "foundation/skin_paths.h"
#include "ui/faces/face_system.h"
#include "ui/screens/start/off_screen_rendering_widget.h"
#include "ui/widgets/buttons.h"

#include <QtCore/QFileInfo>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// A file of the skin in use; empty without a data folder.
QString skinFile(const QString& name)
{
    // The folder is tested first because the skin path alone would still give a non-empty string.
    // The empty result makes setPicture leave its label untouched.
    return baseFolder(DUDA_APP_DATA).isEmpty() ? QString() : skinPath() + name;
}

// The parent owns the label, and the box is in the parent's coordinates. Object names need not be
// unique: the separators and the club logos share theirs.
QLabel* makeLabel(QWidget* parent, const char* objectName, const QRect& box)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setGeometry(box);
    return label;
}

}  // namespace

// The order matters: the strips and pages are made first, because the build methods called
// afterwards put their controls into them.
StartScreen::StartScreen(QWidget* parent) : ScreenBase(parent, ScreenId::Start)
{
    setObjectName(QStringLiteral("StartScreen"));
    setAutoFillBackground(true);
    const int w = g_ContentWidth, h = g_ContentHeight;
    // This has to come before the build methods: buildBottomLinks and buildLogoStrip work out
    // their geometry again from width() and height(), which must already be the content area's
    // size.
    setGeometry(g_ContentX, g_ContentY, w, h);
    const StartScreenGeometry g = startScreenGeometry(w, h);

    m_top = makeLabel(this, "start_menu_top", g.topStrip);
    m_bottom = makeLabel(this, "start_menu_bottom", g.bottomStrip);
    m_logos = makeLabel(this, "start_menu_logos", g.logoStrip);
    // The names follow the order of Page, since m_pages is indexed with int(Page). Two names occur
    // twice, so a page is found through its index, not its object name.
    const char* const pageNames[5] = {"start_menu_bg", "start_menu_bg", "startscreen_achievements_label",
                                      "startscreen_achievements_label", "start_settings_bg"};
    for (int i = 0; i < 5; ++i) {
        m_pages[i] = makeLabel(this, pageNames[i], g.page);
        // Page::Menu is 0, so only the first label starts visible; this sets up the rule that one
        // page shows at a time.
        m_pages[i]->setVisible(i == int(Page::Menu));
    }
    m_productLogo = makeLabel(this, "start_menu_logo", g.productLogo);
    setPicture(m_productLogo, skinFile(QStringLiteral("start_menu_logo.png")));
    QLabel* version = makeLabel(m_top, "version_number", g.versionLine);
    version->setText(startScreenVersionLine());

    buildLoginStrip();
    buildBottomLinks();
    buildLogoStrip();
    buildMenuPage();
    buildSettingsPage();
    buildRecordPage(m_pages[int(Page::Achievements)], tr("ACHIEVEMENTS"));
    buildRecordPage(m_pages[int(Page::Rankings)], tr("RANKINGS"));
    buildAchievementsPage();
    buildRankingsPage();
    // The customization page carries nothing: its menu entry is never enabled.
    m_bottom->raise();
}

// Nothing is deleted by hand: the labels are children of the screen or of its strips, and Qt
// deletes them along with it.
StartScreen::~StartScreen() = default;

void StartScreen::setPicture(QLabel* label, const QString& path)
{
    const QPixmap picture(path);
    // QPixmap is null for a missing or unreadable file. Returning here keeps whatever the label
    // already had, and a missing picture never stops the screen from being built.
    if (path.isEmpty() || picture.isNull())
        return;
    label->setPixmap(picture);
    // The picture is stretched to the label's box, without keeping its proportions.
    label->setScaledContents(true);
}

void StartScreen::buildBottomLinks()
{
    const StartScreenGeometry g = startScreenGeometry(width(), height());
    // QT_TR_NOOP only marks the texts for translation; tr() in the loop translates them when the
    // button is made. The row number also picks the box in g.links, so reordering rows moves the
    // links.
    const struct
    {
        const char* text;
        void (StartScreen::*target)();
    } links[4] = {
        {QT_TR_NOOP("WEBSITE"), &StartScreen::openWebpage},
        {QT_TR_NOOP("FORUMS"), &StartScreen::openForum},
        {QT_TR_NOOP("MANUAL"), &StartScreen::openManual},
        {QT_TR_NOOP("CREDITS"), &StartScreen::ShowCredits},
    };
    for (int i = 0; i < 4; ++i) {
        auto* link = new QPushButton(tr(links[i].text), m_bottom);
        link->setObjectName(QStringLiteral("start_screen_small"));
        link->setGeometry(g.links[i]);
        link->setFlat(true);
        link->setCursor(Qt::PointingHandCursor);
        connect(link, &QPushButton::clicked, this, links[i].target);
        // Four links have three gaps: a separator follows links 0, 1 and 2, and none follows the
        // last.
        if (i < 3) {
            QLabel* line = makeLabel(m_bottom, "startscreen_line", g.separators[i]);
            line->setText(QStringLiteral("/"));
            line->setAlignment(Qt::AlignCenter);
        }
    }
    setPicture(makeLabel(m_bottom, "tgrvdev_logo", g.makerLogo), skinFile(QStringLiteral("maker_logo.png")));
    setPicture(makeLabel(m_bottom, "eliteprospect_logo", g.databasePartnerLogo),
               skinFile(QStringLiteral("database_partner_logo.png")));
    setPicture(makeLabel(m_bottom, "quillon_logo", g.partnerLogo), skinFile(QStringLiteral("partner_logo.png")));
}

void StartScreen::buildLogoStrip()
{
    const StartScreenGeometry g = startScreenGeometry(width(), height());
    // Always the default skin's pictures, whatever skin is in use.
    const QString folder = startScreenLogoFolder();
    auto picture = [&](const char* objectName, const QRect& box, const QString& file, const QString& tip) {
        QLabel* label = makeLabel(m_logos, objectName, box);
        // Without a logo folder the path is empty, so the label stays blank but still gets its
        // tooltip.
        setPicture(label, folder.isEmpty() ? QString() : folder + QLatin1Char('/') + file);
        label->setToolTip(tip);
    };
    picture("western_conference", g.westernConference, westernConferencePicture(), tr("Western Conference"));
    picture("eastern_conference", g.easternConference, easternConferencePicture(), tr("Eastern Conference"));
    const QStringList& clubs = startScreenClubs();
    // Both limits are needed: the count bounds the boxes and size() bounds the list. With three
    // clubs, k runs from 0 to 2 and no further label is made.
    for (int k = 0; k < kStartClubCount && k < clubs.size(); ++k)
        picture("club_logo", g.clubLogos[k], startScreenLogoFileName(clubs[k]), clubs[k]);

    QLabel* legal = makeLabel(m_logos, "legal_text", g.legalText);
    legal->setWordWrap(true);
    legal->setTextFormat(Qt::RichText);
    legal->setAlignment(Qt::AlignCenter);
    legal->setText(startScreenLegalText());
}

void StartScreen::updateScreen()
{
    // Whatever page was open, the menu is what a refreshed start screen shows: one page at a time.
    ShowStartMenu();
    // This check comes after ShowStartMenu, so later updates still return to the menu but skip the
    // message.
    if (!takeStartScreenFirstUpdate())
        return;
    const StartScreenMessage message =
        startScreenFirstMessage(currentStartScreenSwitches(), g_WindowWidth, g_WindowHeight);
    if (message.notice == StartScreenNotice::None)
        return;
    showLongMessageDialog(startScreenMessageTitle(), message.text, startScreenMessageButton());
}

void StartScreen::ShowCredits()
{
    openScreen(ScreenRequest::credits());
}

void StartScreen::openOffScreenRenderingWidget()
{
    // The window is the parent of the face system's rendering device; without a face system there is none to make.
    if (!g_MyFaceGen)
        return;
    // Only one rendering window exists at a time. The old one is deleted and the global cleared
    // before the next is constructed, so nothing reached meanwhile finds a dangling pointer.
    if (g_OffScreenRenderingWidget) {
        g_OffScreenRenderingWidget->close();
        delete g_OffScreenRenderingWidget;
        g_OffScreenRenderingWidget = nullptr;
    }
    // It has no parent, so it is a window of its own and is not deleted with the start screen; the
    // global pointer keeps hold of it.
    auto* window = new OffScreenRenderingWidget;
    g_OffScreenRenderingWidget = window;
    window->setGeometry(50, 50, 1152, 512);
    // The attribute must be set before show(): Qt then treats the widget as shown without putting
    // it on the screen.
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
}
