// TextLabel offscreen: hovering player links asks for the card, other targets close it, a right click on a player
// link asks for the player menu, and a left click only raises anchorClicked.
#include "app/navigation/app_globals.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "ui/widgets/text_label.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextCursor>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Sends mouse events to a label that shows linked text and checks which signals it raises and
// which globals it sets. The link target carries a kind and an id, such as player#3, and the id
// must name an entry of the list of players or of retired players. Hovering answers through the
// popup signals and g_PopupAnchor, a right click through openContextMenu and g_SelectedPlayerId.
// The fixture fills both lists before the label exists, and onText finds the link after each new
// text.
class TextLabels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.generateRosters();
        retired = new CPlayer;
        // The id is also the index in the retired list, so the only entry there is number 0.
        retired->id = 0;
        retired->retired = true;
        g_RetiredPlayerList.append(retired);
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 600, 400);
        host->show();
        label = new TextLabel(host.get());
        // The label stands away from the host's corner, so a popup position left in the label's
        // own coordinates would differ from one in the parent's.
        label->setGeometry(30, 40, 500, 200);
        label->show();
        g_SelectedPlayerId = -1;
    }
    void TearDown() override
    {
        host.reset();
        // The fixture added the retired player, so it deletes him here; the list is cleared next
        // so that no dangling pointer stays in the global.
        qDeleteAll(g_RetiredPlayerList);
        g_RetiredPlayerList.clear();
        g_SelectedPlayerId = -1;
    }
    // The middle of the first character of the text: where its link is.
    QPoint onText() const
    {
        // cursorRect gives viewport coordinates, which is what the events below need. The result
        // holds for the current text and must be taken again after setHtml.
        QTextCursor cursor(label->document());
        cursor.setPosition(1);
        return label->cursorRect(cursor).center();
    }
    void hover(const QPoint& at)
    {
        QMouseEvent event(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label->viewport(), &event);
    }
    // No press comes first, so what this triggers hangs on the release alone.
    void release(Qt::MouseButton button, const QPoint& at)
    {
        QMouseEvent event(QEvent::MouseButtonRelease, at, button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label->viewport(), &event);
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::FixtureWorld world{2};
    CPlayer* retired = nullptr;
    std::unique_ptr<QWidget> host;
    TextLabel* label = nullptr;
};

}  // namespace

TEST_F(TextLabels, HoveringALinkOpensThePlayersCardOrClosesIt)
{
    QSignalSpy opened(label, SIGNAL(OpenPlayerPopup(int,bool)));
    QSignalSpy closed(label, SIGNAL(ClosePlayerPopup()));
    struct Case
    {
        QString target;
        int id;  // -1: the card closes
        bool retired;
    };
    // Valid ids run from 0 to the list size minus 1. The player targets -1 and size lie just
    // outside both ends, and the team link has a number but is no player.
    const Case cases[] = {
        {QStringLiteral("player#3"), 3, false},
        {QStringLiteral("player_retired#0"), 0, true},
        {QStringLiteral("player#-1"), -1, false},
        {QStringLiteral("team#4"), -1, false},
        {QStringLiteral("player#%1").arg(g_PlayerList.size()), -1, false},
    };
    for (const Case& c : cases) {
        // One label serves all cases, so earlier signals are dropped before each count.
        opened.clear();
        closed.clear();
        label->setHtml(QStringLiteral("<a href=\"%1\">Linked name</a> and more").arg(c.target));
        const QPoint at = onText();
        hover(at);
        if (c.id < 0) {
            EXPECT_EQ(opened.count(), 0) << c.target.toStdString();
            EXPECT_EQ(closed.count(), 1) << c.target.toStdString();
            continue;
        }
        ASSERT_EQ(opened.count(), 1) << c.target.toStdString();
        EXPECT_EQ(opened.at(0).at(0).toInt(), c.id);
        EXPECT_EQ(opened.at(0).at(1).toBool(), c.retired);
        EXPECT_EQ(g_PopupAnchor, label->viewport()->mapTo(host.get(), at)) << "in the parent's coordinates";
    }

    // Plain text under the pointer closes the card.
    label->setHtml(QStringLiteral("no links at all"));
    closed.clear();
    hover(onText());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(TextLabels, ARightClickOnAPlayerLinkAsksForThePlayerMenu)
{
    QSignalSpy menu(label, SIGNAL(openContextMenu()));
    label->setHtml(QStringLiteral("<a href=\"player#5\">Linked name</a> and more"));
    // The player must be selected by the time the menu is asked for, as the signal carries no id
    // of its own.
    release(Qt::RightButton, onText());
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(g_SelectedPlayerId, 5);

    // Plain text, other links, other buttons and ids that name nobody do nothing.
    g_SelectedPlayerId = -1;
    // The text is still the valid link to player 5, so only the button is wrong here.
    release(Qt::MiddleButton, onText());
    for (const QString& html : {QStringLiteral("plain words only"), QStringLiteral("<a href=\"team#5\">Club</a>"),
                                QStringLiteral("<a href=\"player_retired#0\">Old</a>"),
                                QStringLiteral("<a href=\"player#-4\">Nobody</a>"),
                                QStringLiteral("<a href=\"player#%1\">Nobody</a>").arg(g_PlayerList.size())}) {
        // A retired player's link opens the card on hovering but asks for no menu. The id just
        // past the end is refused as well, so the selection stays at -1.
        label->setHtml(html);
        release(Qt::RightButton, onText());
    }
    EXPECT_EQ(menu.count(), 1);
    EXPECT_EQ(g_SelectedPlayerId, -1);
}

TEST_F(TextLabels, ALeftClickOnALinkOnlyRaisesAnchorClicked)
{
    EXPECT_FALSE(label->openLinks());
    EXPECT_FALSE(label->openExternalLinks());
    QSignalSpy clicked(label, SIGNAL(anchorClicked(QUrl)));
    QSignalSpy menu(label, SIGNAL(openContextMenu()));
    label->setHtml(QStringLiteral("<a href=\"player#5\">Linked name</a> and more"));
    // QTextBrowser activates a link through a press and a release, so a full click is sent here.
    QTest::mouseClick(label->viewport(), Qt::LeftButton, Qt::NoModifier, onText());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toUrl().toString(), QStringLiteral("player#5"));
    EXPECT_EQ(menu.count(), 0);
    // Following the link would set the source and replace the text, so an empty source and the old
    // words show that the view stayed where it was.
    EXPECT_TRUE(label->source().isEmpty()) << "the view follows no link itself";
    EXPECT_TRUE(label->toPlainText().startsWith(QStringLiteral("Linked name")));
}
