// StatsBox: both teams' figures of the running game side by side, twelve statistics from goals to penalty minutes.
#pragma once

#include "ui/screens/match/panels/module.h"

class Table;

class StatsBox : public Module
{
    Q_OBJECT

public:
    // Two-step panel; no screen places one.
    explicit StatsBox(QWidget* parent);

    Table* table() const { return m_pTable; }

public slots:
    void createBox();
    void updateBox();

private:
    Table* m_pTable = nullptr;
};
