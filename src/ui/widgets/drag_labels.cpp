// The drag-and-drop labels: drags started on the first small move after a left press, drops read strictly.
#include "ui/widgets/drag_labels.h"
#include "ui/widgets/text_drag.h"

#include "app/navigation/app_globals.h"
#include "app/widgets/drag_payloads.h"
#include "app/tactics/heat_level.h"
#include "database/database.h"
#include "world/players/player.h"
#include "app/navigation/screen_history.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

namespace {

// Missing mime data and a drag without text both read as an empty string, so the enter and drop
// handlers can pass the result straight to their reader.
QString plainText(const QMimeData* mime)
{
    return mime && mime->hasText() ? mime->text() : QString();
}

// A drag starts on the first move with only the left button held, while the pointer is still near the press.
bool startsDrag(const QMouseEvent* event, bool allowed, const QPoint& pressedAt)
{
    // buttons() is the whole set of held buttons, so left and right held together do not compare
    // equal and start nothing.
    if (!allowed || event->buttons() != Qt::LeftButton)
        return false;
    // With a start distance of 10, a press at (10,10) and a move to (12,13) give 5 and start the
    // drag; a first move to (20,15) gives 15 and does not.
    return (event->pos() - pressedAt).manhattanLength() < QApplication::startDragDistance();
}

}  // namespace

// --- PositionLabel

PositionLabel::PositionLabel(QWidget* parent) : QLabel(parent) {}

void PositionLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_bDrag)
        m_dragStartPos = event->pos();
}

void PositionLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (startsDrag(event, m_bDrag, m_dragStartPos))
        runDrag(makeTextDrag(this, positionDragText(m_usLabel)));
}

// Left empty on purpose of effect: the event stays accepted, so a release on a marker does not
// travel on to the widget beneath it.
void PositionLabel::mouseReleaseEvent(QMouseEvent*) {}

void PositionLabel::enterEvent(QEvent* event)
{
    // The card opens beside the marker, in the coordinates of the rink drawing it sits on.
    g_PopupAnchor = geometry().center();
    // Sent after the anchor is set, so a directly connected slot reads this marker's place and not
    // the last one's. An empty position sends its -1 as it is.
    emit OpenPlayerPopup(m_iPlayerId, false);
    QLabel::enterEvent(event);
}

void PositionLabel::leaveEvent(QEvent* event)
{
    emit ClosePlayerPopup();
    QLabel::leaveEvent(event);
}

void PositionLabel::runDrag(QDrag* drag)
{
    // exec returns only when the drag has ended, so the mouse handler that started it waits here.
    drag->exec(Qt::CopyAction);
}

// --- ZoneLabel

ZoneLabel::ZoneLabel(QWidget* parent) : QLabel(parent)
{
    setAcceptDrops(true);
}

void ZoneLabel::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only to a widget that accepted the enter, so a text refused here never
    // reaches dropEvent.
    if (readPositionDrop(plainText(event->mimeData())))
        event->acceptProposedAction();
}

void ZoneLabel::dropEvent(QDropEvent* event)
{
    const std::optional<USHORT> from = readPositionDrop(plainText(event->mimeData()));
    // Tests whether a position was read, not its value: a position 0 from the reader would still
    // count.
    if (!from) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The zone changes nothing itself; it only reports which marker landed on which zone.
    emit posDroped(*from, m_usLabel);
}

void ZoneLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        emit labelClicked(m_usLabel);
}

// --- LineupLabel

LineupLabel::LineupLabel(QWidget* parent) : QLabel(parent)
{
    setAcceptDrops(true);
    // The loop variable is a reference to the pointer, so the new labels land in m_parts. They are
    // children of the slot, and Qt deletes them with it.
    for (QLabel*& part : m_parts) {
        part = new QLabel(this);
        part->setScaledContents(true);
    }
    m_parts[4]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void LineupLabel::ShowHeatLevel()
{
    // The five icons are made on the first call and reused. All are hidden first, so going from
    // four flames to two leaves no old ones standing.
    for (QLabel*& icon : m_heatIcons) {
        if (!icon) {
            icon = new QLabel(this);
            icon->setObjectName(QStringLiteral("heat_icon"));
            icon->setScaledContents(true);
        }
        icon->hide();
    }
    const CPlayer* player = m_iPlayerId >= 0 ? CPlayer::get(m_iPlayerId) : nullptr;
    if (!player) {
        setToolTip(QString());
        return;
    }
    const int level = player->StreakCounter;
    const int flames = heatLevelFlames(level);
    const QPixmap picture = QPixmap::fromImage(flames > 0 ? player->GetHotStatusIcon() : player->GetColdStatusIcon());
    // Without flames a single cold icon is shown. The flame count must not exceed five, the size
    // of m_heatIcons.
    const int shown = flames > 0 ? flames : 1;
    for (int i = 0; i < shown; ++i) {
        // In a slot 100 wide the icons start at x 83, 66, 49 and so on, a pixel apart. The places
        // follow the present width, so a resized slot needs another call.
        m_heatIcons[i]->setGeometry(width() - 17 * (i + 1), 2, 16, 16);
        m_heatIcons[i]->setPixmap(picture);
        m_heatIcons[i]->show();
    }
    setToolTip(heatLevelToolTip(level));
}

void LineupLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_bDrag)
        m_dragStartPos = event->pos();
}

void LineupLabel::mouseMoveEvent(QMouseEvent* event)
{
    // An empty slot has nobody to drag out.
    if (m_iPlayerId >= 0 && startsDrag(event, m_bDrag, m_dragStartPos))
        runDrag(makeTextDrag(this, lineupDragText(m_iPlayerId, m_usLabel)));
}

void LineupLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && m_bClear)
        emit clearLabel(m_usLabel);
    else if (event->button() == Qt::LeftButton)
        emit labelClicked(m_usLabel);
    // button() names the one button released, so a release sends at most one signal, and the
    // history buttons send theirs only when there is a step to take.
    if (event->button() == Qt::BackButton && canGoBackInHistory())
        emit BackSlotClicked();
    else if (event->button() == Qt::ForwardButton && canGoForwardInHistory())
        emit NextSlotClicked();
}

void LineupLabel::dragEnterEvent(QDragEnterEvent* event)
{
    if (readLineupDrop(plainText(event->mimeData())))
        event->acceptProposedAction();
}

void LineupLabel::dropEvent(QDropEvent* event)
{
    const std::optional<LineupDrop> drop = readLineupDrop(plainText(event->mimeData()));
    if (!drop) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Stored before the signal, because the editor reads m_iPlayerId in its handler. The previous
    // id is overwritten and m_iPlayerIdOld is not touched here.
    m_iPlayerId = drop->playerId;
    emit playerDroped(m_usLabel);
}

void LineupLabel::runDrag(QDrag* drag)
{
    drag->exec(Qt::CopyAction);
}
