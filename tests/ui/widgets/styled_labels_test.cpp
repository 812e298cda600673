// The styled labels that do something: mouse links, click signals, the titled box, the team-coloured header and
// the faded logo.
#include "app/navigation/app_globals.h"
#include "support/fixture_world.h"
#include "support/scoped_globals.h"
#include "support/widgets/connection_guard.h"
#include "ui/widgets/styled_labels.h"
#include "world/teams/team.h"

#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives labels on a shown host with mouse events or direct calls and checks the signals, child
// labels, style sheets or pixels that come out. The mouse tests attach their signal spies before
// the first event, since a spy records nothing from earlier. The header test also depends on the
// settings and on g_CurrentTeam, which it changes between calls to setStyle. The host is built
// anew for each test and deletes the children that are still on it.
class StyledLabels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 400, 300);
        host->show();
    }
    void TearDown() override { host.reset(); }

    rkv_test::ConnectionGuard guard;
    std::unique_ptr<QWidget> host;
};

TEST_F(StyledLabels, ClickableLabelsOpenTheirLinksByMouseOnly)
{
    // The host is the parent of these three and deletes them in TearDown.
    auto* click = new StandartLabelClick(host.get());
    auto* noPadding = new StandartLabelClickNoPadding(host.get());
    auto* calendar = new StandartLabelClickCalendar(host.get());
    for (QLabel* label : {static_cast<QLabel*>(click), static_cast<QLabel*>(noPadding), static_cast<QLabel*>(calendar)})
        EXPECT_EQ(label->textInteractionFlags(), Qt::LinksAccessibleByMouse) << label->metaObject()->className();

    // A click on a link reaches the owner through linkActivated.
    click->setGeometry(0, 0, 300, 30);
    click->setText(QStringLiteral("<a href=\"player#7\">Sam Tallis</a>"));
    click->show();
    QSignalSpy link(click, SIGNAL(linkActivated(QString)));
    QSignalSpy clicked(click, SIGNAL(labelClicked()));
    const QPoint onLink(5, click->height() / 2);
    // Qt activates a link on the release, and only if the press was on the same link, so both
    // events go to one point.
    QTest::mousePress(click, Qt::LeftButton, Qt::NoModifier, onLink);
    QTest::mouseRelease(click, Qt::LeftButton, Qt::NoModifier, onLink);
    ASSERT_EQ(link.size(), 1);
    EXPECT_EQ(link.at(0).at(0).toString(), QStringLiteral("player#7"));
    EXPECT_TRUE(clicked.isEmpty()) << "labelClicked is only a relay";
}

TEST_F(StyledLabels, AButtonLabelTellsLeftFromRightAndIgnoresOtherButtons)
{
    BasicButtonLabel label(host.get());
    label.setGeometry(0, 0, 50, 20);
    label.show();
    QSignalSpy left(&label, SIGNAL(labelClicked()));
    QSignalSpy right(&label, SIGNAL(labelRightClicked()));
    struct Case
    {
        Qt::MouseButton button;
        int left, right;
    };
    // The spies are not cleared between rounds, so the counts add up: left gives 1 and 0, right
    // raises the second to 1, and the middle button leaves both at 1.
    for (const Case c : {Case{Qt::LeftButton, 1, 0}, Case{Qt::RightButton, 1, 1}, Case{Qt::MiddleButton, 1, 1}}) {
        QTest::mouseClick(&label, c.button);
        EXPECT_EQ(left.size(), c.left) << c.button;
        EXPECT_EQ(right.size(), c.right) << c.button;
    }
}

TEST_F(StyledLabels, TheBoxTitleLivesInItsHeaderChild)
{
    BackgroundLabel box(host.get(), QStringLiteral("Standings"));
    BackgroundLabelTransparent bracket(host.get(), QStringLiteral("Round 1"));
    auto* title = box.findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Standings"));
    EXPECT_EQ(title->geometry(), QRect(0, 5, 1000, 20));
    EXPECT_EQ(bracket.findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"))->width(), 350);
    // The title pointer found earlier is read again below, so SetTitle has to change that child
    // and not put a new one in its place.
    box.SetTitle(QStringLiteral("Leaders"));
    EXPECT_EQ(title->text(), QStringLiteral("Leaders"));

    // Without its title child the box stays as it is.
    delete title;
    // A deleted child leaves its parent's list, so the lookup by name finds nothing. SetTitle must
    // cope with that and must not create a new title.
    box.SetTitle(QStringLiteral("Ignored"));
    EXPECT_EQ(box.findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")), nullptr);
}

TEST_F(StyledLabels, TheHeaderTakesTheColoursOfTheTeamOnViewWhileTeamColoursAreOn)
{
    rkv_test::FixtureWorld world(2);
    rkv_test::ScopedSettings settings;
    // The lower-case marker in the comment is not a marker: the replacement is case-sensitive.
    settings.settings.style_header_team_color = QStringLiteral(
        "QLabel { background: [BACKGROUND]; color: [TEXTCOLOR]; border-color: [BACKGROUND]; } /* [background] */");
    // The arg call with two values fills both places of %1 in one pass, so the background colour
    // appears twice, as in the template.
    auto sheetIn = [](const char* background, const char* text) {
        return QStringLiteral("QLabel { background: %1; color: %2; border-color: %1; } /* [background] */")
            .arg(QLatin1String(background), QLatin1String(text));
    };
    CTeam* home = world.teams.at(0);
    CTeam* away = world.teams.at(1);
    home->primaryColour = QColor(0x12, 0x34, 0x56);
    home->textColour = QColor(0xff, 0xee, 0x00);
    away->primaryColour = QColor(0xab, 0x00, 0x01);
    away->textColour = QColor(0x00, 0x00, 0x00);
    // This global outlives the test, so its value is kept and put back at the end.
    const int32_t previousTeam = g_CurrentTeam;

    HeaderLabel header(host.get());
    g_CurrentTeam = -1;
    header.setStyle();
    EXPECT_TRUE(header.styleSheet().isEmpty()) << "no team on view";

    g_CurrentTeam = home->id;
    QMetaObject::invokeMethod(&header, "setStyle");  // the slot also runs without an argument
    EXPECT_EQ(header.styleSheet(), sheetIn("#123456", "#ffee00"));
    // g_CurrentTeam still names the home team here, so this shows that a team passed in goes
    // before the one on view.
    header.setStyle(away);
    EXPECT_EQ(header.styleSheet(), sheetIn("#ab0001", "#000000"));

    // Switched off, the last team's look stays until the screen is built again.
    settings.settings.team_colors = false;
    // With the home team on view, a header that still restyled itself would turn to #123456; the
    // away colours show that the call changed nothing.
    g_CurrentTeam = home->id;
    header.setStyle();
    EXPECT_EQ(header.styleSheet(), sheetIn("#ab0001", "#000000"));

    // A template without markers is applied as it is.
    settings.settings.team_colors = true;
    settings.settings.style_header_team_color = QStringLiteral("QLabel { font-weight: bold; }");
    header.setStyle(home);
    EXPECT_EQ(header.styleSheet(), QStringLiteral("QLabel { font-weight: bold; }"));

    // The skin's own template marks text and border the way the table headers do: every marker is filled.
    home->secondaryColour = QColor(0x65, 0x43, 0x21);
    // [TEXT] takes the text colour and [BORDER] the secondary colour, here #654321.
    settings.settings.style_header_team_color =
        QStringLiteral("QLabel { background-color: [BACKGROUND]; color: [TEXT]; border-bottom: 2px solid [BORDER]; }");
    header.setStyle(home);
    EXPECT_EQ(header.styleSheet(),
              QStringLiteral("QLabel { background-color: #123456; color: #ffee00; border-bottom: 2px solid #654321; }"));

    // The checks above are all EXPECT, which do not leave the function on a failure, so this line
    // is still reached.
    g_CurrentTeam = previousTeam;
}

TEST_F(StyledLabels, TheLogoIsShownFadedOnATransparentGround)
{
    QImage logo(8, 4, QImage::Format_ARGB32);
    logo.fill(QColor(200, 40, 40, 255));
    // One clear pixel in an opaque picture shows whether the label paints a ground behind the
    // logo.
    logo.setPixel(0, 0, qRgba(0, 0, 0, 0));
    LogoLabel label(host.get());
    label.SetFadedLogo(QPixmap::fromImage(logo));
    // A pixmap may hold another pixel format, so the image is converted before single pixels are
    // read.
    const QImage shown = label.pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), logo.size());
    // 255 * 0.15 is 38.25, so an alpha from 37 to 40 passes; the margin leaves room for rounding.
    EXPECT_NEAR(qAlpha(shown.pixel(3, 2)), 255 * 0.15, 2);
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
}

}  // namespace
