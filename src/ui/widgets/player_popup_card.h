// PlayerPopupLabel: the hover card of a player, with portrait, title, ratings, stars and his latest seasons.
#pragma once

#include <QtWidgets/QLabel>

class CPlayer;
class StandartLabelBlack;
class Table;

// The program has one card, a child of BaseScreen that it moves, fills and shows. Its children are built once
// and found again by object name; the four category values change their object names with every fill (their
// rating class), so the card holds them.
class PlayerPopupLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PlayerPopupLabel(QWidget* parent);

    // Refills everything for the player; no player leaves the card as it is. `retired`: he was looked up in the
    // retired list, which his id indexes (one who retired this season is in the active list until the rollover).
    void SetPlayer(CPlayer* player, bool retired = false);
    // The player shown, -1 before the first fill.
    int playerId() const { return m_playerId; }
    // Whether the player shown is one of the retired list (ids of the two lists overlap).
    bool showsRetired() const { return m_retired; }
    // The value label of category 0 to 3.
    StandartLabelBlack* categoryValue(int index) const;
    Table* seasonTable() const { return m_table; }

protected:
    // The pointer on the card itself has left the row that showed it: the card goes, so it never stays over what
    // the user wants to read.
    void enterEvent(QEvent* event) override;

private:
    int m_playerId = -1;
    bool m_retired = false;
    Table* m_table = nullptr;
    StandartLabelBlack* m_categoryValues[4] = {};
};
