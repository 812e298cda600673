// The drag-and-drop labels of the lines editors and the tactics rink: position markers, rink zones and line-up slots.
#pragma once

#include <QtCore/QPoint>
#include <QtWidgets/QLabel>

class QDrag;
class QMimeData;
typedef unsigned short USHORT;

// The three labels speak plain text ("text/plain"): a marker drags "<position>", a slot "0/<player>/<slot>", a
// player table "0/<player>". A target takes only the forms meant for it; any other drag, foreign text above all,
// is not accepted and changes nothing. The owning screen does the editing; the labels report what arrived where.

// A draggable marker of one tactical position on the rink; hovering it shows the card of the player in it.
class PositionLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PositionLabel(QWidget* parent = nullptr);

    USHORT m_usLabel = 0;   // the position it stands for; the owner sets it
    bool m_bDrag = true;    // dragging allowed
    int m_iPlayerId = -1;   // the player in the position; the owner sets it
    QPoint m_dragStartPos;  // where the left button went down

signals:
    // Relayed by the owners; the marker never emits it itself.
    void labelClicked(USHORT label);
    void OpenPlayerPopup(int player_id, bool retired = false);
    void ClosePlayerPopup();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Runs a prepared drag (copy action); tests stand in for it.
    virtual void runDrag(QDrag* drag);
};

// A zone of the rink drawing that takes a dropped position marker.
class ZoneLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ZoneLabel(QWidget* parent = nullptr);

    USHORT m_usLabel = 0;  // the zone number; the owner sets it

signals:
    void labelClicked(USHORT label);
    void posDroped(USHORT labelFrom, USHORT labelTo);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// One slot of a line in the lines editors: a player is dragged in from a player table or another slot, dragged
// out, cleared with a right click and clicked to be highlighted.
class LineupLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LineupLabel(QWidget* parent = nullptr);

    USHORT m_usLabel = 0;     // the slot number; the owner sets it
    USHORT m_usLabelOld = 0;  // the slot a player came from in the last change
    int m_iPlayerId = -1;     // the player in the slot, -1 empty; the owner sets it when it fills the slot
    int m_iPlayerIdOld = -1;  // the player in the slot before the last change
    bool m_bDrag = true;      // dragging out allowed
    bool m_bClear = true;     // a right click clears
    QPoint m_dragStartPos;
    // The picture and texts of the player in the slot, filled and placed by the owning editor; the fifth is
    // right-aligned.
    QLabel* m_parts[5] = {};
    // The goalie's heat: up to five flames (or one cold icon) from the right edge and the tool tip, for the
    // player in the slot; the editors call it for the goalie slots after filling them.
    void ShowHeatLevel();
    QLabel* heatIcon(int i) const { return i >= 0 && i < 5 ? m_heatIcons[i] : nullptr; }

signals:
    void labelClicked(USHORT label);
    // A player arrived (from a table or another slot: every drag the program starts is a plain arrival); the
    // editor reads m_iPlayerId.
    void playerDroped(USHORT label);
    void clearLabel(USHORT label);
    void BackSlotClicked();
    void NextSlotClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    virtual void runDrag(QDrag* drag);

private:
    QLabel* m_heatIcons[5] = {};
};
