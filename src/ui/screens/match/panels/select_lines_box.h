// SelectLinesBox: the line choice the coach makes at a break, with each unit's game and shift energy.
#pragma once

#include "ui/screens/match/panels/module.h"

#include <QtCore/QString>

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

protected:
    int m_forwardChoice = -1;
    int m_defenceChoice = -1;
};
