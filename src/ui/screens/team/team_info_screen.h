// TeamInfoScreen: the card over the current screen that sums up the club on view: league, money, arena and
// affiliations, with a "Roster" button to that club's roster; a click beside its panel or Escape closes it.
#pragma once

#include <QtWidgets/QWidget>

class TeamInfoScreen : public QWidget
{
    Q_OBJECT

public:
    // The card of the club of that id.
    TeamInfoScreen(QWidget* parent, int club);

public slots:
    void openRosterWorldSlot();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The card covers the content area: a click beside its panel, or Escape, closes it, as the screen beneath
    // is wanted again.
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
