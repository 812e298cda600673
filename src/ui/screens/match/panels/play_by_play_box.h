// PlayByPlayBox: the live game's highlights column, one row per event of the game and per stoppage.
#pragma once

#include "ui/screens/match/panels/module.h"

#include <QtCore/QString>

class GameEvent;
class QLabel;
class QScrollArea;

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

public:
    // The scroll area and the tall label that holds the rows; null before createBox.
    QScrollArea* scrollArea() const { return m_area; }
    QLabel* content() const { return m_content; }

protected:
    int m_eventsShown = 0;

private:
    int rowWidth() const;
    void addEventRow(const GameEvent* event);
    // Sizes the content label to the rows, makes it the area's widget and scrolls to the newest row.
    void showContent();

    int m_nextTop = 0;
    QScrollArea* m_area = nullptr;
    QLabel* m_content = nullptr;
};
