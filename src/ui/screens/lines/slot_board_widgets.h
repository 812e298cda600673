// The lines editors' shared parts: the slot board's role and ice-time boxes, its builder, the tactics pages.
#pragma once

#include "app/lines/game_lineup_rules.h"
#include "ui/widgets/spin_boxes.h"

#include <QtCore/QVector>
#include <functional>
#include <QtWidgets/QLabel>

class BackgroundLabel;
class BasicButtonLabel;
class CTactic;
class CPlayer;
class CTeam;
class ComboBox;
class LineupLabel;
class QRect;

typedef unsigned short USHORT;

// The tactical role under one slot: the kind of line, the slot it stands under and, for forward lines and defence
// pairs, whether it is the role under the offensive tactic.
class RoleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit RoleLabel(QWidget* parent = nullptr);

    USHORT line = 0;
    USHORT spot = 0;
    bool offensive = true;

signals:
    void labelClicked();
    void labelRightClicked();

public slots:
    // Shows the role `role` (an index into the role list) of player `p` in the slot: its name, for the manager's
    // own team the rating "%1/%2" at position `pos` capped at `max`, and during a game (`opteam` given) the strip
    // of a role that counters the other side's tactic. `tactical_advantage` is not used.
    void SetRole(CPlayer* p, USHORT role, CTeam* team, CTeam* opteam, USHORT tactic_type, bool tactical_advantage,
                 USHORT pos, USHORT max);
    void SetRole(CPlayer* p, USHORT role, CTeam* team, CTeam* opteam, USHORT tactic_type, bool tactical_advantage,
                 USHORT pos);

public:
    QLabel* nameLabel() const { return m_name; }
    QLabel* ratingLabel() const { return m_rating; }
    QLabel* majorStrip() const { return m_major; }
    QLabel* minorStrip() const { return m_minor; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_name = nullptr;
    QLabel* m_rating = nullptr;
    QLabel* m_major = nullptr;
    QLabel* m_minor = nullptr;
};


// The number box of one ice-time target; `index` is the target it edits (0 to 41), also its object name.
class IcetimeSpinBox : public SpinBox
{
    Q_OBJECT

public:
    explicit IcetimeSpinBox(QWidget* parent = nullptr) : SpinBox(parent) {}

    int index = -1;
};

// The widgets of a board, which the builder creates empty and unconnected; the screen fills and wires them.
struct SlotBoard {
    // By family (LineUnitFamily), in slot order.
    QVector<LineupLabel*> slotLabels[LINE_UNIT_FAMILY_COUNT];
    // Forwards offensive and defensive row, defence offensive and defensive row, then one list per special unit
    // kind in the order of the role boxes' `line` 2 to 7.
    QVector<RoleLabel*> roleBoxes[10];
    QVector<QLabel*> lineNumbers;
    QVector<IcetimeSpinBox*> iceTimeBoxes;  // by index 0 to 41
};

// Builds every family's slots ("lineupDrop", drops, drags and clears off), the role boxes under them, the line
// numbers, the column captions and the 42 ice-time boxes into the unit panels (by SlotBoardPanel), laid out by
// each panel's width.
void buildSlotBoard(QWidget* const panels[SLOT_BOARD_PANEL_COUNT], SlotBoard& board);
// The role-box list of a family's first role row; -1 for the families without roles.
int firstRoleListOf(int family);
// Fills every role box of a board: the player of each box's slot comes from `playerAt`, the role index (anything
// outside the role list for none) from `roleAt`; `opponent`, the other team of the running game, only during one.
void showRoleBoxes(const SlotBoard& board, CTeam* team, CTeam* opponent,
                   const std::function<CPlayer*(int family, int slot)>& playerAt,
                   const std::function<int(int kind, int slot, bool offensive)>& roleAt);

// A titled unit panel of the lines editors. The title child is as wide as the panel (hidden when the title is
// empty), so that it neither shows an empty caption nor reaches past a narrow panel.
BackgroundLabel* slotBoardPanel(QWidget* parent, const QString& title, const QRect& place, const char* name);

// The global tactics rows both editors show (headings, captions with their tooltips, one combo a setting named after
// it) on `content`, the combos `width` - 235 wide; texts translated in `context`. The combos in row order.
QList<ComboBox*> buildGlobalTacticRows(QWidget* content, int width, const char* context);

// The tactics pane both editors show: three pages (even strength, power play, shorthanded), each a scroll area at
// `place` inside `pane`, with the tactic names, descriptions and styles of the four tactics in force. The tactic
// names are clickable labels named "TacticName", "TacticNameDef", "TacticNamePP" and "TacticNamePK", with "Ingame"
// after "TacticName" in the game's editor (`game`); captions translated in `context`.
struct TacticInfoPages {
    QWidget* pages[3] = {};
    QList<BasicButtonLabel*> names;  // offense, defense, power play, penalty kill
};
TacticInfoPages buildTacticInfoPages(QWidget* pane, const QRect& place, bool game, const char* context);
// Shows the page of the editor's view (power play and penalty killing their own, every other view the even-strength
// page) and writes the four tactics (offense, defense, power play, penalty kill) into their blocks; a missing tactic
// leaves its block as it was, a style value outside its texts that value.
void showTacticInfoPages(const TacticInfoPages& pages, int view, const CTactic* const tactics[4]);
