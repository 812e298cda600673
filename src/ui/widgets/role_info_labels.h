// The role cards and tactic cards of the role and tactic pickers.
#pragma once

#include <QtWidgets/QLabel>

typedef unsigned short USHORT;

class CPlayer;
class CTactic;

// One role card: the role's name, description and effect, the player's rating in it, a frame for selected,
// secondary or primary, and the strips that mark a role countering the opponent's tactic.
class RoleInfoLabel : public QLabel
{
    Q_OBJECT

public:
    explicit RoleInfoLabel(QWidget* parent = nullptr);

    int roleId = -1;
    bool taken = false;        // listed for its secondary category: the red frame
    bool showCounter = false;  // the in-game picker's countering strips
    USHORT category = 9999;
    int position = -1;         // the position the rating is taken at; 20 the full rating

signals:
    void labelClicked();

public slots:
    void SetRole(CPlayer* p, USHORT role, bool active, CTactic* ta, CTactic* ta_opp, USHORT max);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
    QLabel* m_rating = nullptr;
    QLabel* m_major = nullptr;
    QLabel* m_minor = nullptr;
};

// A clickable tactic card; the picker fills it. `tactic` is the index of its tactic in the tactic list.
class TacticInfoLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TacticInfoLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    int tactic = -1;

signals:
    void labelClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
