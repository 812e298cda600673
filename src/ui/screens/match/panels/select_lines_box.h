// SelectLinesBox: the line choice the coach makes at a break, with each unit's game and shift energy, and a notice
// when the choice waits for five on five.
#pragma once

#include "ui/screens/match/panels/module.h"

#include <QtCore/QString>

class QButtonGroup;
class QLabel;

class SelectLinesBox : public Module
{
    Q_OBJECT

public:
    // Two-step panel: the screen sets the geometry, then calls createBox.
    explicit SelectLinesBox(QWidget* parent);

    // The user's choice for the next shift: forward line and defence pair, -1 for none.
    int forwardChoice() const { return m_forwardChoice; }
    int defenceChoice() const { return m_defenceChoice; }

signals:
    void openLabelLink(QString link);

public slots:
    void createBox();
    void updateLines();
    void disableCheckboxes(bool disabled);

public:
    // True: the home team's units (engine side 1); false: the away team's (side 0).
    bool showsHomeSide() const { return m_showsHomeSide; }

protected:
    int m_forwardChoice = -1;
    int m_defenceChoice = -1;

private:
    // One player slot: the name label "Lineup" + slot with its game and shift fatigue bars and their frames.
    void addSlot(const QString& slot, int x, int y, int width);

    QButtonGroup* m_forwardGroup = nullptr;
    QButtonGroup* m_defenceGroup = nullptr;
    // Below the pairs: away from five on five, that the choice goes on only there (hidden at five on five).
    QLabel* m_notice = nullptr;
    bool m_showsHomeSide = true;
};
