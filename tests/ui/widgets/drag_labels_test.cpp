// The drag-and-drop labels offscreen: the texts their drags carry, the drops they take and the foreign ones they
// refuse, their clicks, and the position marker's hover.
#include "app/navigation/app_globals.h"
#include "app/navigation/screen_history.h"
#include "foundation/globals.h"
#include "support/fixture_world.h"
#include "support/widgets/connection_guard.h"
#include "ui/widgets/drag_labels.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The labels with the drag machinery stood in for: each started drag's text is kept.
template <typename Label>
class Recording : public Label
{
public:
    explicit Recording(QWidget* parent) : Label(parent) {}
    QStringList dragged;

protected:
    // Takes the place of running the drag, which would wait in a loop of its own for a real drop.
    // The text must be read first, because the mime data belongs to the drag and goes with it. The
    // drag is not executed here, so it is deleted by hand.
    void runDrag(QDrag* drag) override
    {
        dragged.append(drag->mimeData()->text());
        delete drag;
    }
};

// Sends the press straight to the widget. The position matters: the tests' later moves are near or
// far in relation to it.
void pressDragLabels(QWidget* w, Qt::MouseButton button, const QPoint& at)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// A move is not caused by a button, so the event's own button is NoButton and the held ones are
// passed as its button state. The position is in the widget's coordinates.
void move(QWidget* w, Qt::MouseButtons held, const QPoint& at)
{
    QMouseEvent event(QEvent::MouseMove, at, Qt::NoButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// The released button is the event's own button and is no longer among the held ones, hence
// NoButton for the state.
void releaseDragLabels(QWidget* w, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPoint(5, 5), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// Offers the label a drag; true when it takes it.
bool offer(QWidget* w, QMimeData& mime)
{
    // A drag event starts out ignored, so isAccepted() turns true only when a handler accepts it.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &enter);
    return enter.isAccepted();
}

// Offers the drag and drops it where it was taken (a drop reaches only the label that took the drag); true when
// the label takes the drop.
bool drop(QWidget* w, QMimeData& mime)
{
    if (!offer(w, mime))
        return false;
    QDropEvent event(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
    return event.isAccepted();
}

// The drop handlers themselves, for drops that no offer let through.
class ExposedSlot : public LineupLabel
{
public:
    using LineupLabel::LineupLabel;
    using LineupLabel::dropEvent;
};
// The using declaration makes the protected dropEvent public, so dropDirectly can call it without
// passing through QApplication's drag handling.
class ExposedZone : public ZoneLabel
{
public:
    using ZoneLabel::ZoneLabel;
    using ZoneLabel::dropEvent;
};

// Calls the handler of whichever exposed type the widget has. No handler runs for another kind of
// widget, so pass an ExposedSlot or an ExposedZone.
void dropDirectly(QWidget* w, QMimeData& mime)
{
    QDropEvent event(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    if (auto* slot = dynamic_cast<ExposedSlot*>(w))
        slot->dropEvent(&event);
    else if (auto* zone = dynamic_cast<ExposedZone*>(w))
        zone->dropEvent(&event);
    // The event begins as ignored, so this holds unless the handler took the foreign text. The
    // check sits here to cover each direct drop.
    EXPECT_FALSE(event.isAccepted());
}

// The caller owns the returned data; the tests hold it in a unique_ptr for as long as the events
// point to it.
QMimeData* plain(const QString& text)
{
    auto* mime = new QMimeData;
    mime->setText(text);
    return mime;
}

// Gives the tests a shown host, a world with players and a clean screen history. The labels are
// locals of the test bodies with the host as parent. They are destroyed when the body ends, before
// TearDown drops the host, so the host does not try to delete an object on the stack.
class DragLabels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QSignalSpy can record an argument only if its type name is known to the meta type
        // system. Without this the USHORT values of playerDroped and posDroped could not be read
        // back.
        qRegisterMetaType<USHORT>("USHORT");
        // Dropped player ids are checked against g_PlayerList, so the rosters must exist before
        // ids such as 5 and 6 can be taken.
        world.generateRosters();
        host = std::make_unique<QWidget>();
        host->setGeometry(0, 0, 600, 400);
        host->show();
    }
    void TearDown() override
    {
        host.reset();
        // The history test writes the global count and cursor; clearing them keeps those values
        // out of the next test.
        clearScreenHistory();
    }

    rkv_test::ConnectionGuard guard;
    rkv_test::FixtureWorld world{2};
    std::unique_ptr<QWidget> host;
};

}  // namespace

TEST_F(DragLabels, AMarkerAndAFilledSlotDragTheirTextsOnTheFirstSmallMove)
{
    Recording<PositionLabel> marker(host.get());
    marker.m_usLabel = 7;
    pressDragLabels(&marker, Qt::LeftButton, QPoint(10, 10));
    // One pixel from the press is enough. These labels start a drag on a small move, whereas the
    // usual Qt pattern waits until startDragDistance() is passed.
    move(&marker, Qt::LeftButton, QPoint(11, 10));
    EXPECT_EQ(marker.dragged, QStringList{QStringLiteral("7")});

    Recording<LineupLabel> slot(host.get());
    slot.m_usLabel = 4;
    slot.m_iPlayerId = 12;
    pressDragLabels(&slot, Qt::LeftButton, QPoint(10, 10));
    move(&slot, Qt::LeftButton, QPoint(10, 11));
    // The slot's text is 0, the player's id and the slot's label, so player 12 in slot 4 gives
    // 0/12/4. A receiving slot takes the middle part as the player.
    EXPECT_EQ(slot.dragged, QStringList{QStringLiteral("0/12/4")});
}

TEST_F(DragLabels, NoDragWithOtherButtonsFarMovesAnEmptySlotOrDraggingOff)
{
    // Lies beyond the start distance, so the move no longer counts as small. With a distance of
    // 10, far is 15 and the move lands at x 25 after a press at 10.
    const int far = QApplication::startDragDistance() + 5;
    Recording<PositionLabel> marker(host.get());
    pressDragLabels(&marker, Qt::LeftButton, QPoint(10, 10));
    move(&marker, Qt::LeftButton | Qt::RightButton, QPoint(11, 10));  // two buttons held
    move(&marker, Qt::LeftButton, QPoint(10 + far, 10));              // already far from the pressDragLabels
    move(&marker, Qt::NoButton, QPoint(11, 10));
    // This comes last because m_bDrag would block the earlier moves as well and hide whether their
    // own conditions stop them. The next move is the same one that starts a drag in the test
    // above.
    marker.m_bDrag = false;
    move(&marker, Qt::LeftButton, QPoint(11, 10));
    EXPECT_TRUE(marker.dragged.isEmpty());

    // The player id keeps its initial value, which stands for an empty slot.
    Recording<LineupLabel> empty(host.get());
    pressDragLabels(&empty, Qt::LeftButton, QPoint(10, 10));
    move(&empty, Qt::LeftButton, QPoint(11, 10));
    EXPECT_TRUE(empty.dragged.isEmpty()) << "an empty slot has nobody to drag";
}

TEST_F(DragLabels, ASlotTakesPlayersFromTablesAndSlotsAsPlainArrivals)
{
    LineupLabel slot(host.get());
    slot.m_usLabel = 2;
    // The starting player differs from both dropped ones, so each arrival shows as a change: 3,
    // then 5, then 6.
    slot.m_iPlayerId = 3;
    EXPECT_TRUE(slot.acceptDrops());
    QSignalSpy arrived(&slot, SIGNAL(playerDroped(USHORT)));

    std::unique_ptr<QMimeData> fromTable(plain(QStringLiteral("0/5")));
    // An offer by itself only asks for acceptance. The drop below makes its own offer again before
    // it sends the drop event.
    EXPECT_TRUE(offer(&slot, *fromTable));
    EXPECT_TRUE(drop(&slot, *fromTable));
    EXPECT_EQ(slot.m_iPlayerId, 5);

    std::unique_ptr<QMimeData> fromSlot(plain(QStringLiteral("0/6/4")));
    EXPECT_TRUE(drop(&slot, *fromSlot));
    EXPECT_EQ(slot.m_iPlayerId, 6);
    ASSERT_EQ(arrived.count(), 2);
    // The signal carries the label of the receiving slot, 2, and not the 4 that the text 0/6/4
    // gives for the slot it came from.
    EXPECT_EQ(arrived.at(1).at(0).value<USHORT>(), USHORT(2));
    EXPECT_EQ(arrived.at(0).at(0).value<USHORT>(), USHORT(2)) << "a drag between slots is a plain arrival";
}

TEST_F(DragLabels, ForeignTextAndOtherDataChangeNothingOnASlotOrAZone)
{
    ExposedSlot slot(host.get());
    slot.m_iPlayerId = 3;
    // The old player and label get values of their own, so a handler that stored them before it
    // had checked the text would be noticed at the end.
    slot.m_iPlayerIdOld = 8;
    slot.m_usLabelOld = 1;
    ExposedZone zone(host.get());
    zone.m_usLabel = 9;
    QSignalSpy arrived(&slot, SIGNAL(playerDroped(USHORT)));
    QSignalSpy placed(&zone, SIGNAL(posDroped(USHORT,USHORT)));

    // The list's size is the first index past its end: with 40 players the text is 0/40, while 39
    // is the last index.
    const QString beyond = QStringLiteral("0/%1").arg(g_PlayerList.size());
    for (const QString& text : {QStringLiteral("5/900/3"), QStringLiteral("abc"), QStringLiteral("0/-1"), beyond,
                                QStringLiteral("0/5/x"), QStringLiteral("7"), QString()}) {
        std::unique_ptr<QMimeData> mime(plain(text));
        EXPECT_FALSE(offer(&slot, *mime)) << text.toStdString();
        dropDirectly(&slot, *mime);
    }
    // A zone wants a bare position number. It refuses 0/5, which a slot takes, just as the slot
    // above refuses the 7 that a zone takes.
    for (const QString& text : {QStringLiteral("abc"), QStringLiteral("0/5"), QStringLiteral("-3"), QString()}) {
        std::unique_ptr<QMimeData> mime(plain(text));
        EXPECT_FALSE(offer(&zone, *mime)) << text.toStdString();
        dropDirectly(&zone, *mime);
    }
    // setHtml stores no plain text, so the data is refused although the markup contains a valid
    // player text.
    QMimeData html;
    html.setHtml(QStringLiteral("<b>0/5</b>"));
    EXPECT_FALSE(offer(&slot, html)) << "no plain text";
    EXPECT_FALSE(offer(&zone, html));
    dropDirectly(&slot, html);
    dropDirectly(&zone, html);

    EXPECT_EQ(slot.m_iPlayerId, 3);
    EXPECT_EQ(slot.m_iPlayerIdOld, 8);
    EXPECT_EQ(slot.m_usLabelOld, USHORT(1));
    EXPECT_EQ(arrived.count() + placed.count(), 0);
}

TEST_F(DragLabels, AZoneReportsTheDroppedPositionAndItsClicks)
{
    ZoneLabel zone(host.get());
    zone.m_usLabel = 9;
    EXPECT_TRUE(zone.acceptDrops());
    QSignalSpy placed(&zone, SIGNAL(posDroped(USHORT,USHORT)));
    QSignalSpy clicked(&zone, SIGNAL(labelClicked(USHORT)));
    std::unique_ptr<QMimeData> mime(plain(QStringLiteral("7")));
    EXPECT_TRUE(offer(&zone, *mime));
    EXPECT_TRUE(drop(&zone, *mime));
    ASSERT_EQ(placed.count(), 1);
    // The dropped position comes first and the zone's own label second. Both have the same type,
    // so swapped arguments would still compile.
    EXPECT_EQ(placed.at(0).at(0).value<USHORT>(), USHORT(7));
    EXPECT_EQ(placed.at(0).at(1).value<USHORT>(), USHORT(9));

    releaseDragLabels(&zone, Qt::LeftButton);
    releaseDragLabels(&zone, Qt::RightButton);
    releaseDragLabels(&zone, Qt::MiddleButton);
    // Three releases give two signals, so not every button counts as a click. No press is sent,
    // which shows that the release alone is enough.
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(DragLabels, ASlotsClicksClearHighlightAndStepTheHistory)
{
    LineupLabel slot(host.get());
    slot.m_usLabel = 3;
    QSignalSpy cleared(&slot, SIGNAL(clearLabel(USHORT)));
    QSignalSpy clicked(&slot, SIGNAL(labelClicked(USHORT)));
    QSignalSpy back(&slot, SIGNAL(BackSlotClicked()));
    QSignalSpy next(&slot, SIGNAL(NextSlotClicked()));

    releaseDragLabels(&slot, Qt::RightButton);
    releaseDragLabels(&slot, Qt::LeftButton);
    // With m_bClear off, a right click sends neither signal, so both counts stay at the one from
    // the first two releases.
    slot.m_bClear = false;
    releaseDragLabels(&slot, Qt::RightButton);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(clicked.count(), 1);

    // At the start of the history neither way is open.
    resetScreenHistory();
    releaseDragLabels(&slot, Qt::BackButton);
    releaseDragLabels(&slot, Qt::ForwardButton);
    EXPECT_EQ(back.count() + next.count(), 0);
    // With three entries, cursor 1 is the middle one. It has a screen on either side, so both ways
    // are open.
    g_HistoryCount = 3;
    g_HistoryCursor = 1;
    releaseDragLabels(&slot, Qt::BackButton);
    releaseDragLabels(&slot, Qt::ForwardButton);
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(next.count(), 1);
}

TEST_F(DragLabels, HoveringAMarkerAsksForItsPlayersCardAtTheMarker)
{
    PositionLabel marker(host.get());
    marker.setGeometry(40, 60, 20, 20);
    marker.m_iPlayerId = 4;
    QSignalSpy opened(&marker, SIGNAL(OpenPlayerPopup(int,bool)));
    QSignalSpy closed(&marker, SIGNAL(ClosePlayerPopup()));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&marker, &enter);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toInt(), 4);
    EXPECT_FALSE(opened.at(0).at(1).toBool());
    // The anchor is the marker's centre. QRect counts its last pixel, so x runs from 40 to 59 and
    // the integer half of 99 is 49; y gives 69 in the same way.
    EXPECT_EQ(g_PopupAnchor, QPoint(49, 69));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&marker, &leave);
    EXPECT_EQ(closed.count(), 1);
    // A marker gives drags but takes none.
    EXPECT_FALSE(marker.acceptDrops());
}
