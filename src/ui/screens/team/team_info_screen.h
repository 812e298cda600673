// TeamInfoScreen: the card over the current screen that sums up the club on view: league, money, arena and
// affiliations, with a "Roster" button to that club's roster.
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
};
