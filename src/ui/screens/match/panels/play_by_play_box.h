// PlayByPlayBox: the live game's highlights column, one row per event of the game and per stoppage.
#pragma once

#include "ui/screens/match/panels/module.h"

#include <QtCore/QString>

class PlayByPlayBox : public Module
{
    Q_OBJECT

public:
    // Two-step panel: the screen sets the geometry, then calls createBox.
    explicit PlayByPlayBox(QWidget* parent);

    // The number of the game's events already shown.
    int eventsShown() const { return m_eventsShown; }

signals:
    void showRinkFlags();
    void openLabelLink(QString link);

public slots:
    void createBox();
    void updateHighlights();
    void addHighlights();
    void addStoppage(int type);

protected:
    int m_eventsShown = 0;
};
